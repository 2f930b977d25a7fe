// The page range of a new document: the ranges its catalogue leaves free, and whether the two
// page edits of the new-document dialog name a range the document can be made on.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTObjArr;

namespace newdocumentpages {

// The host's largest working page number and its largest page count.
constexpr int32_t kLastWorkingPage = 999999;
constexpr int32_t kMaxPageCount = 9999;

// The free ranges between the documents' page ranges (dokData rows of one catalogue), from page 1
// to 999999: firsts and lasts receive them index by index. Documents sharing a first page count
// once, as the first of them read. 0 or the arrays' error.
[[nodiscard]] int32_t FreePageRanges(const ZTObjArr &documents, ZTKeyArr &firsts, ZTKeyArr &lasts);

// A free range as the list shows it: the working-page label, then " first - last".
ZTWString RangeText(const ZTWString &label, int32_t first, int32_t last);

enum class PageCheck {
    Valid,         // two page numbers, first at most last, within the host's limits
    BeyondLimit,   // a number above the host's limits: the user is told
    Incomplete,    // an edit empty, not a number, page 0, or first after last
};

// What the two edits say; first and last receive the numbers when Valid. A document needs both
// pages: an empty or non-numeric edit is never taken for page 0.
PageCheck CheckPages(const ZTWString &firstText, const ZTWString &lastText, int32_t &first, int32_t &last);

} // namespace newdocumentpages
