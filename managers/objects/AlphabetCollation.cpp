#include "managers/objects/AlphabetCollation.h"

#include "base/core/container/LBArray2.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTSortAlgo.h"

int32_t NextAlphabetGroup(const ZTWString &definition, ZTWString &group, int32_t start) {
    group.Empty();
    const int32_t dollar = definition.FindChar(u'$', start < 0 ? 0 : start);
    if (dollar < 0)
        return -1;
    const int32_t open = definition.FindChar(u'(', dollar);
    if (open < 0)
        return -1;
    const int32_t close = definition.FindChar(u')', open);
    if (close < 0)
        return -1;
    group = definition.Mid(open + 1, close - open - 1);
    return close;
}

int32_t BuildAlphabetTable(const ZTWString &definition, LBArray2 &table) {
    table.Reset(0);
    int32_t result = 0;
    ZTWString group;
    for (int32_t start = 0; (start = NextAlphabetGroup(definition, group, start)) > 0;) {
        for (int32_t k = 0; k < group.GetLength() && result == 0; ++k) {
            const int32_t unit = group.GetAt(k);
            if (table.FindKey(unit) < 0)
                result = table.Add(group, unit);
        }
    }
    return result;
}

int32_t CompareByAlphabet(const ZTWString &a, const ZTWString &b, const LBArray2 &table, int32_t strict) {
    int32_t result = 0;
    for (int32_t i = 0; result == 0 && i < a.GetLength() && i < b.GetLength(); ++i) {
        const char16_t ca = a.GetAt(i);
        const char16_t cb = b.GetAt(i);
        const int32_t pa = table.FindKey(ca);
        const int32_t pb = table.FindKey(cb);
        if (pa < 0 && pb < 0) {
            result = ca < cb ? -1 : (ca > cb ? 1 : 0);
        } else if (pa < 0) {
            result = -1;
        } else if (pb < 0) {
            result = 1;
        } else {
            const ZTWString &groupA = *table.GetTextAt(pa);
            const ZTWString &groupB = *table.GetTextAt(pb);
            const int32_t xb = groupA.FindChar(cb);
            const int32_t xa = groupB.FindChar(ca);
            if (xa < 0 || xb < 0)
                result = pa < pb ? -1 : (pa > pb ? 1 : 0);
            else if (strict)
                result = xa < xb ? -1 : (xa > xb ? 1 : 0);
        }
    }
    if (result == 0 && a.GetLength() != b.GetLength())
        result = a.GetLength() < b.GetLength() ? -1 : 1;
    return result;
}

void SortByAlphabet(LBArray2 &list, const LBArray2 &table, int32_t strict) {
    ZTSortAlgo::HeapSort(
        list.GetCount(),
        [&](int32_t x, int32_t y) { return CompareByAlphabet(*list.GetTextAt(x), *list.GetTextAt(y), table, strict); },
        [&](int32_t x, int32_t y) { list.Swap(x, y); });
}

void SortNamesByAlphabet(LBObjArr &list, const LBArray2 &table, int32_t strict) {
    ZTSortAlgo::HeapSort(
        list.GetCount(),
        [&](int32_t x, int32_t y) { return CompareByAlphabet(list.GetName(x), list.GetName(y), table, strict); },
        [&](int32_t x, int32_t y) { list.Swap(x, y); });
}
