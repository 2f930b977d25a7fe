#include "modules/browser/DunkaNameComparator.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTItemArg.h"
#include "base/core/string/ZTWString.h"

#include <algorithm>

namespace {

int32_t FieldCount(const ZTWString &name) {
    const int32_t length = name.GetLength();
    if (length == 0)
        return 0;
    const char16_t *text = name.GetText();
    return 1 + static_cast<int32_t>(std::count(text, text + length, u'-'));
}

bool AllDigits(const ZTWString &part) {
    const char16_t *text = part.GetText();
    return std::all_of(text, text + part.GetLength(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// Digit runs of any length by value: a long part number must not wrap around.
int32_t CompareNumbers(const ZTWString &a, const ZTWString &b) {
    const char16_t *x = a.GetText(), *xEnd = x + a.GetLength();
    const char16_t *y = b.GetText(), *yEnd = y + b.GetLength();
    while (x != xEnd && *x == u'0')
        ++x;
    while (y != yEnd && *y == u'0')
        ++y;
    if (xEnd - x != yEnd - y)
        return xEnd - x < yEnd - y ? -1 : 1;
    for (; x != xEnd; ++x, ++y)
        if (*x != *y)
            return *x < *y ? -1 : 1;
    return 0;
}

} // namespace

int32_t DunkaNameComparator::CompareNames(const ZTWString &a, const ZTWString &b) {
    const int32_t passes = std::min(FieldCount(a), FieldCount(b));
    ZTWString restA = a, restB = b;
    int32_t result = 0;
    for (int32_t i = 0; i < passes && result == 0; ++i) {
        const bool last = i == passes - 1;
        const int32_t endA = last ? restA.GetLength() : restA.Find(u"-");
        const int32_t endB = last ? restB.GetLength() : restB.Find(u"-");
        const ZTWString partA = restA.Mid(0, endA), partB = restB.Mid(0, endB);
        if (AllDigits(partA) && AllDigits(partB))
            result = CompareNumbers(partA, partB);
        else
            result = partA.Upper().Compare(partB.Upper());
        if (!last) {
            restA.Delete(0, endA + 1);
            restB.Delete(0, endB + 1);
        }
    }
    return result;
}

int32_t DunkaNameComparator::Compare(const ZTObject *a, const ZTObject *b) const {
    return CompareNames(ZTItemOf<_LBEntry2>(a)->text, ZTItemOf<_LBEntry2>(b)->text);
}
