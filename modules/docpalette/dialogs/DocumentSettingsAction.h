// The document-settings item's road: the central configuration's component merge switch, the
// settings dialog of the front database document and its results handed to the documents module.
#pragma once

#include <cstdint>

class IxUIDRef;
class IModuleApp;

// 0 after a cancel or when the documents module hands the results on (its own result is not
// examined); the result of reading the central configuration or of running the dialog otherwise.
[[nodiscard]] int32_t RunDocumentSettings(IModuleApp &app, const IxUIDRef &document);
