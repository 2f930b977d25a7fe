// The text form of an attribute, as dialogs show and edit it: a display name from the
// catalogue of the current host kind and the value as text (yes/no, flags, numbers with their
// unit). The richer attributes of the layout models give their own value text through the
// slots below, which the models' libraries fill at start-up.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class IxAttribute;
class ZTWString;

// The value text of an attribute of one of the model's own types (the name of a font, colour,
// gradient or stroke; a bullet's character code): 1 when the attribute is the model's, else 0.
using IxAttributeValueText = int32_t (*)(const IxAttribute &attribute, ZTWString &value);
// Takes the text as the value of an attribute of the model's (a colour's name): 1 when the
// attribute is the model's, else 0.
using IxAttributeSetValueText = int32_t (*)(IxAttribute &attribute, const ZTWString &text);

extern ZTHookSlot<IxAttributeValueText> InAttributeValueTextSlot;
extern ZTHookSlot<IxAttributeSetValueText> InAttributeSetValueTextSlot;
extern ZTHookSlot<IxAttributeValueText> XpAttributeValueTextSlot;

// The display name of the attribute ("Attribute %d" for an id the catalogue does not name) and
// its value as text. A non-zero mask shows a short or long value as "Yes" when it equals the
// mask or shares a bit with it, else "No". Always 0.
[[nodiscard]] int32_t AttributeToText(const IxAttribute &attribute, ZTWString &name, ZTWString &value, int32_t mask);
// The inverse for editing: sets the value from the text. Always 0.
[[nodiscard]] int32_t TextToAttribute(IxAttribute &attribute, const ZTWString &text, int32_t mask);
