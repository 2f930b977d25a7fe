// The makers of the attribute classes that the layout models above the framework define
// (fonts, tabs, colours, gradients, strokes, nested styles, bullets, and the XPress-style
// values). Each is a slot that the model's library fills at start-up, one row of the start-up
// table per class; the factory answers 0x70019 for the type of an unfilled slot.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class IxAttribute;

// A new attribute of the class with the id, made with new (std::nothrow); null when memory
// fails.
using IxAttributeMaker = IxAttribute *(*)(int32_t id);

extern ZTHookSlot<IxAttributeMaker> InAttributeFontMakerSlot;            // type 1
extern ZTHookSlot<IxAttributeMaker> InAttributeTabsMakerSlot;            // type 7
extern ZTHookSlot<IxAttributeMaker> InAttributeColorMakerSlot;           // type 9
extern ZTHookSlot<IxAttributeMaker> InAttributeGradientMakerSlot;        // type 11
extern ZTHookSlot<IxAttributeMaker> InAttributeTableGradientMakerSlot;   // type 12
extern ZTHookSlot<IxAttributeMaker> XpAttributeTabSpecMakerSlot;         // type 13
extern ZTHookSlot<IxAttributeMaker> XpAttributeHiddenMakerSlot;          // type 14
extern ZTHookSlot<IxAttributeMaker> InAttributeDashStrokeMakerSlot;      // type 15
extern ZTHookSlot<IxAttributeMaker> InAttributeStripeStrokeMakerSlot;    // type 16
extern ZTHookSlot<IxAttributeMaker> InAttributeNestedStylesMakerSlot;    // type 17
extern ZTHookSlot<IxAttributeMaker> InAttributeDashedValuesMakerSlot;    // type 18
extern ZTHookSlot<IxAttributeMaker> XpAttributeColorMakerSlot;           // type 19
extern ZTHookSlot<IxAttributeMaker> InAttributeGradientStopsMakerSlot;   // type 20
extern ZTHookSlot<IxAttributeMaker> InAttributeBulletCharacterMakerSlot; // type 21

// The slot of a type made above the framework, null for the basic types and unknown codes.
const ZTHookSlot<IxAttributeMaker> *IxAttributeMakerSlotOf(int32_t type);
