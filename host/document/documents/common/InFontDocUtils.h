// The members of InFontUtils whose bodies need this library: they cannot sit below it.
#pragma once

#include "host/core/InFontUtils.h"

class InFontDocUtils : public InFontUtils {
public:
    // Families the document lacks (status 0x12) that the application has usable are renewed in the
    // document's font list, then the text styles and the stories' fonts are applied anew
    // (host/document/documents/styles/InFontDocUtilsRefresh.cpp). 0 when something needed is missing, or the
    // first error.
    [[nodiscard]] static int32_t RefreshDocumentFonts(const IxUIDRef &document);
};
