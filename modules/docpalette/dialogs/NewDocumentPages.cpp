/*
 * Works out the gaps that a catalogue's taken page ranges leave, writes a gap as text for display,
 * and judges the two page numbers a user types. The functions share no state, only the limit
 * kLastWorkingPage. CheckPages tests typed numbers against the limits alone, not against the
 * ranges FreePageRanges found.
 */
#include "modules/docpalette/dialogs/NewDocumentPages.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace newdocumentpages {

int32_t FreePageRanges(const ZTObjArr &documents, ZTKeyArr &firsts, ZTKeyArr &lasts) {
    firsts.FreeBlock();
    lasts.FreeBlock();
    std::vector<std::pair<int32_t, int32_t>> used;
    for (int32_t i = 0; i < documents.GetCount(); ++i) {
        const auto *row = dynamic_cast<const dokData *>(documents.GetAt(i));
        if (!row)
            continue;
        const bool seen = std::any_of(used.begin(), used.end(), [&](const auto &r) { return r.first == row->doksnei; });
        if (!seen)
            used.emplace_back(row->doksnei, row->doksnli);
    }
    // The walk below only moves forward from start, so the ranges have to ascend by first page.
    std::stable_sort(used.begin(), used.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    int32_t start = 1;
    auto add = [&](int32_t first, int32_t last) {
        int32_t rc = firsts.Add(first);
        return rc ? rc : lasts.Add(last);
    };
    // Taken ranges 5-8 and 20-24 give 1-4, 9-19 and 25-999999; a range that begins exactly at
    // start leaves no gap before it.
    for (const auto &[first, last] : used) {
        if (first > start)
            if (const int32_t rc = add(start, first - 1))
                return rc;
        start = last + 1;
    }
    if (start <= kLastWorkingPage)
        return add(start, kLastWorkingPage);
    return 0;
}

ZTWString RangeText(const ZTWString &label, int32_t first, int32_t last) {
    ZTWString range;
    range.Format(u" %lu - %lu", static_cast<unsigned long>(first), static_cast<unsigned long>(last));
    ZTWString text(label);
    text += range;
    return text;
}

namespace {

// -1 for an empty text or one with anything but digits; a number beyond the limits is capped
// above them.
int64_t PageNumber(const ZTWString &text) {
    if (text.GetLength() == 0)
        return -1;
    int64_t value = 0;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetText()[i];
        if (c < u'0' || c > u'9')
            return -1;
        // Capping at each digit keeps the product within int64_t however long the text is:
        // "99999999999" ends as INT32_MAX.
        value = std::min<int64_t>(value * 10 + (c - u'0'), INT32_MAX);
    }
    return value;
}

} // namespace

PageCheck CheckPages(const ZTWString &firstText, const ZTWString &lastText, int32_t &first, int32_t &last) {
    const int64_t a = PageNumber(firstText), b = PageNumber(lastText);
    // Tested before completeness, so 1000000 beside an empty last edit is BeyondLimit. The last
    // page may go up to 999999 + 9999 = 1009998.
    if ((a >= 0 && a > kLastWorkingPage) || (b >= 0 && b > kLastWorkingPage + kMaxPageCount))
        return PageCheck::BeyondLimit;
    if (a <= 0 || b <= 0 || a > b)
        return PageCheck::Incomplete;
    first = static_cast<int32_t>(a);
    last = static_cast<int32_t>(b);
    return PageCheck::Valid;
}

} // namespace newdocumentpages
