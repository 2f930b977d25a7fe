// The choice of a document template out of a catalogue type's template folders, as the document
// dialogs run it behind their template buttons. The library that holds the template dialogs fills
// the slot at start-up.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class DataModelFactory;
class ZTWString;

// Runs the chooser modally for the catalogue type and the cluster (0: none) with the template
// preselected; after OK chosen is 1 and templateKey the one chosen (0 when no template was
// picked), after Cancel chosen is 0 and the key stays. 0 or the dialog's result code.
using DocTemplateChooser = int32_t (*)(DataModelFactory *factory, int32_t catalogType, int32_t cluster,
                                       int32_t &templateKey, int32_t &chosen);

extern ZTHookSlot<DocTemplateChooser> DocTemplateChooserSlot;

// The slot's chooser, run as above; with the slot empty nothing is chosen and the result is 0.
[[nodiscard]] int32_t ChooseDocTemplate(DataModelFactory *factory, int32_t catalogType, int32_t cluster,
                                        int32_t &templateKey, int32_t &chosen);
// The chooser behind a dialog's template button: true after OK, with templateKey the chosen key
// and name its template's name (empty for no template); false after Cancel or a failure, which
// is shown, with the key kept.
[[nodiscard]] bool ChooseNamedDocTemplate(DataModelFactory &factory, int32_t catalogType, int32_t cluster,
                                          int32_t &templateKey, ZTWString &name);
