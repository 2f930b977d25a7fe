// The element list's own order: a header click sorts the rows by the column, numbers by value and
// texts ignoring case, with the first element of the whole-sequence kind kept on top; rows may be
// moved only while the list is in position order.
#include "modules/elementlists/ElementListBoxData.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

namespace element_list_sorting {

// Read "as an integer": leading blanks, a sign and the leading digits; no digits count 0. The ID
// with its check digit has up to 11 digits, so 64 bits; longer runs stop at the largest value.
int64_t LeadingInteger(const ZTWString &text) {
    const char16_t *c = text.GetText();
    if (!c)
        return 0;
    while (*c == u' ' || *c == u'\t')
        ++c;
    bool negative = false;
    if (*c == u'-' || *c == u'+')
        negative = *c++ == u'-';
    int64_t value = 0;
    for (; *c >= u'0' && *c <= u'9'; ++c) {
        const int digit = *c - u'0';
        if (value > (std::numeric_limits<int64_t>::max() - digit) / 10) {
            value = std::numeric_limits<int64_t>::max();
            break;
        }
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

bool IsNumericColumn(int32_t column) {
    return column == ElementListBoxData::kPositionOrder || column == ElementListBoxData::kPositionNumber ||
           column == ElementListBoxData::kPageFrom || column == ElementListBoxData::kPageTo ||
           column == ElementListBoxData::kRasterField || column == ElementListBoxData::kId;
}

bool IsTextColumn(int32_t column) {
    switch (column) {
    case ElementListBoxData::kName:
    case ElementListBoxData::kType:
    case ElementListBoxData::kModifiedOn:
    case ElementListBoxData::kElementLayout:
    case ElementListBoxData::kInfo:
    case ElementListBoxData::kModified:
    case ElementListBoxData::kArticle:
    case ElementListBoxData::kReferences:
        return true;
    default:
        return column >= ElementListBoxData::kFirstField && column <= ElementListBoxData::kLastField;
    }
}

} // namespace element_list_sorting

using namespace element_list_sorting;

int64_t ElementListBoxData::ReadCellInteger(const ZTWString &text) {
    return LeadingInteger(text);
}

void ElementListBoxData::Resort() {
    if (m_keepGivenOrder || m_configured.GetCount() > 0 || GetColumnCount() == 0)
        return;
    ZTObjArr selected;
    ZTDiscard(GetSelectedElementKeys(selected), "an empty selection is selected again as empty");
    SortByColumn(GetColumnIdAt(GetSortColumn() >= 0 ? GetSortColumn() : 0));
    SelectElements(selected);
}

void ElementListBoxData::SortByColumn(int32_t column) {
    if (column < 0)
        return;
    const int32_t count = m_elements.GetCount();
    DataModelFactory *factory = Factory();
    std::vector<int32_t> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // Only a sorted order turns round when descending; the other columns keep the rows' order.
    bool ordered = true;
    if (IsNumericColumn(column)) {
        // The position number sorts by the position order; equal values keep the ID order.
        const int32_t by = column == kPositionNumber ? kPositionOrder : column;
        std::vector<int64_t> values(order.size()), ids(order.size());
        for (int32_t i = 0; i < count; ++i) {
            values[size_t(i)] = LeadingInteger(GetCellText(by, i));
            ids[size_t(i)] = by == kPositionOrder ? LeadingInteger(GetCellText(kId, i)) : 0;
        }
        std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
            if (values[size_t(a)] != values[size_t(b)])
                return values[size_t(a)] < values[size_t(b)];
            return ids[size_t(a)] < ids[size_t(b)];
        });
    } else if (column == kLinkedOffer) {
        // Sorted by the words the list has always shown for it; an unreadable element sorts empty.
        if (count >= 2) {
            ClientElementMgr manager(factory);
            std::vector<ZTWString> texts;
            texts.reserve(order.size());
            for (int32_t i = 0; i < count; ++i) {
                const Element *element = factory ? manager.FindElement(GetRowElementKey(i), 0) : nullptr;
                ZTKeyArr linked;
                if (element)
                    ZTDiscard(element->GetMarkerKeys(linked), "no copy shows no linked offer");
                texts.push_back(!element ? ZTWString() : linked.GetCount() > 0 ? ZTWString(u"ja") : ZTWString(u"nein"));
            }
            std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
                return texts[size_t(a)].CompareNoCase(texts[size_t(b)]) < 0;
            });
        }
    } else if (IsTextColumn(column)) {
        std::vector<ZTWString> texts;
        texts.reserve(order.size());
        for (int32_t i = 0; i < count; ++i)
            texts.push_back(GetCellText(column, i));
        std::stable_sort(order.begin(), order.end(),
                         [&](int32_t a, int32_t b) { return texts[size_t(a)].CompareNoCase(texts[size_t(b)]) < 0; });
    } else {
        ordered = false;
    }
    if (ordered && m_sortDescending)
        std::reverse(order.begin(), order.end());
    // The first element of the whole-sequence kind goes to the top.
    if (factory && count >= 2) {
        ClientElementMgr manager(factory);
        for (size_t i = 0; i < order.size(); ++i) {
            const Element *element = manager.FindElement(GetRowElementKey(order[i]), 0);
            if (!element || !element->IsKindTwo())
                continue;
            std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(i),
                        order.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            break;
        }
    }
    ZTObjArr sorted;
    for (const int32_t row : order)
        if (sorted.Add(GetRowElementKey(row)) != 0)
            return;
    ZTDiscard(m_elements.CopyFrom(sorted), "the rows stay in their order when the copy fails");
    Redraw();
}

int32_t ElementListBoxData::CanMoveRows() {
    const int32_t column = GetColumnIdAt(GetSortColumn() >= 0 ? GetSortColumn() : 0);
    if (column != kPositionOrder && column != kPositionNumber)
        return 0;
    ZTObjArr selected;
    if (GetSelectedElementKeys(selected) == 0)
        return 0;
    DataModelFactory *factory = Factory();
    if (!factory)
        return 1;
    ClientElementMgr manager(factory);
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const Element *element = manager.FindElement(static_cast<const proKeyObj &>(*selected.GetAt(i)), 0);
        if (element && element->IsKindTwo())
            return 0;
    }
    return 1;
}
