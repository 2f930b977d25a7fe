// The save-variant-as item's road: the front database document of its catalogue's own project
// variant, saved first or its unsaved state kept, the new layout variant named in its dialog and
// made by the documents module.
#pragma once

#include <cstdint>

class IxUIDRef;
class IModuleApp;

// 0 when nothing is to be done, after a cancel, a failed save (which ends the item quietly) or
// once the documents module made the variant (it shows its own errors); the result of running
// the dialog otherwise.
[[nodiscard]] int32_t RunSaveVariantAs(IModuleApp &app, const IxUIDRef &document);
