// Before a document file of another host release or an XPress-style file is opened: the user is
// asked whether to convert it. The host's own saved files of the running release, and files of
// no known kind, are opened without a question.
#pragma once

#include <cstdint>

class DataModelFactory;

// format: the file's format number (IxDocUtils::GetFileFormatVersion). 0 when the file may be
// opened: no question for its format, noQuestion set, or the user said Yes; else the refusal
// code of the format ("cannot open" of its release), for a caller to end the open with.
[[nodiscard]] int32_t ConfirmDocumentConversion(DataModelFactory *factory, int32_t format, int32_t noQuestion);
