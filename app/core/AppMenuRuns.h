// What the application menu's items of feature modules run where one call of the module's
// contract does not say it: each takes the module and the front document (null without one) and
// answers an error to show, or 0.
#pragma once

#include <cstdint>

class IModDokuUI;
class IModPict;
class IxUIDRef;

// The status of the file the front document was opened from; nothing for a document of no file.
[[nodiscard]] int32_t ChangeFrontDocumentStatus(IModDokuUI &documents, const IxUIDRef *front);
// Hides the shown asset keys of the front document or shows them, then flips the module's flag
// (which the item's text follows at the next build); without a front document only the flag.
[[nodiscard]] int32_t ToggleAssetKeys(IModPict &pictures, const IxUIDRef *front);
