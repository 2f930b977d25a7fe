#include "modules/sections/zereder/ElePlacementOrder.h"

#include "base/core/container/ZTKeyArr.h"
#include "datamodel/proData.h"
#include "modules/sections/zereder/ElePlacement.h"
#include "modules/sections/zereder/ElePlacementArr.h"
#include "modules/sections/zereder/ElePlacementElements.h"
#include "modules/sections/zereder/ElePlacementSorter.h"

namespace ele_placement_order {

constexpr int16_t kPlacementGroupElement = 1;
constexpr int16_t kPlacementPageElement = 2;

void RemoveKey(ZTKeyArr &keys, int32_t key) {
    const int32_t i = keys.Find(key);
    if (i >= 0)
        keys.RemoveAt(i);
}

} // namespace ele_placement_order

using namespace ele_placement_order;

ElePlacementOrder::ElePlacementOrder(ElePlacementElements &elements, int32_t kavkeyi, int32_t pageSpan,
                                     double referenceWidth, int16_t percentThreshold, int32_t pageElementNumber)
    : m_elements(elements), m_kavkeyi(kavkeyi), m_pageSpan(pageSpan), m_referenceWidth(referenceWidth),
      m_percentThreshold(percentThreshold), m_pageElementNumber(pageElementNumber) {}

void ElePlacementOrder::Place(const ZTRealRect &extent, double referenceWidth, int16_t percentThreshold,
                              int32_t pageSpan, int16_t &column, int32_t &x, int32_t &y, int32_t &spreadFlag) {
    x = static_cast<int32_t>(extent.left + 0.5);
    y = static_cast<int32_t>(extent.top + 0.5);
    column = 0;
    if (referenceWidth <= 0.0)
        return;
    column = static_cast<int16_t>(extent.left / referenceWidth);
    const double threshold = percentThreshold > 0 ? percentThreshold * (extent.right - extent.left) / 100.0 : 0.0;
    // Only a part narrower than the threshold left in its column moves the element on.
    if (threshold > 0.0 && column < pageSpan && (column + 1) * referenceWidth - threshold < extent.left)
        ++column;
    if (column == 0 && static_cast<int16_t>((extent.right - threshold) / referenceWidth) > 0)
        spreadFlag = 1;
}

int32_t ElePlacementOrder::Renumber(const proData &row, int16_t number) {
    proData copy(row);
    copy.proapns = number;
    copy.provnrs = static_cast<int16_t>(copy.provnrs + 1);
    if (const int32_t rc = m_elements.WriteElementRow(copy); rc != 0)
        return rc;
    int32_t changed = 0;
    return m_elements.UpdateElementRow(copy, changed);
}

int32_t ElePlacementOrder::Run() {
    ZTKeyArr keys;
    if (const int32_t rc = m_elements.GetElementKeys(keys); rc != 0)
        return rc;
    if (keys.GetCount() == 0)
        return 0;
    ZTKeyArr remaining;
    if (const int32_t rc = remaining.CopyFrom(keys); rc != 0)
        return rc;
    ElePlacementArr placements;
    ZTKeyArr groups;
    int32_t spreadFlag = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t key = keys.GetAt(i);
        proData row;
        int32_t found = 0;
        if (const int32_t rc = m_elements.GetElement(key, row, found); rc != 0)
            return rc;
        if (!found)
            continue;
        if (row.protyps == kPlacementPageElement) {
            proData copy(row);
            copy.proapns = static_cast<int16_t>(m_pageElementNumber);
            int32_t changed = 0;
            int32_t rc = m_elements.UpdateElementRow(copy, changed);
            if (rc == 0 && changed)
                rc = m_elements.WriteElementRow(copy);
            if (rc != 0)
                return rc;
            RemoveKey(remaining, key);
            continue;
        }
        if (row.protyps == kPlacementGroupElement) {
            ZTKeyArr subElements;
            if (const int32_t rc = m_elements.GetSubElements(key, subElements); rc != 0)
                return rc;
            if (subElements.GetCount() > 0)
                if (const int32_t rc = groups.Add(key); rc != 0)
                    return rc;
        }
        ZTRealRect extent;
        if (const int32_t rc = m_elements.GetExtent(key, extent); rc != 0)
            return rc;
        if (extent.right - extent.left <= 0.0 || extent.bottom - extent.top <= 0.0)
            continue;
        int16_t column = 0;
        int32_t x = 0, y = 0;
        Place(extent, m_referenceWidth, m_percentThreshold, m_pageSpan, column, x, y, spreadFlag);
        if (const int32_t rc = placements.Add(ElePlacement(key, m_kavkeyi, column, x, y)); rc != 0)
            return rc;
    }
    if (placements.GetCount() > 0) {
        ElePlacementSorter sorter;
        if (const int32_t rc = placements.Sort(&sorter); rc != 0)
            return rc;
        for (int32_t g = 0; g < groups.GetCount(); ++g) {
            const int32_t group = groups.GetAt(g);
            ZTKeyArr subElements;
            if (const int32_t rc = m_elements.GetSubElements(group, subElements); rc != 0)
                return rc;
            int32_t first = -1, own = -1;
            for (int32_t i = 0; i < placements.GetCount(); ++i) {
                ElePlacement &item = placements.GetAt(i);
                if (item.prokeyi == group)
                    own = i;
                if (subElements.Find(item.prokeyi) >= 0) {
                    item.bGroupMember = 1;
                    if (first < 0)
                        first = i;
                }
            }
            // The group element takes the place of its first sub-element.
            if (first >= 0 && (own < 0 || own > first)) {
                const int16_t column = placements.GetAt(first).nColumn;
                if (own >= 0)
                    placements.RemoveAt(own);
                if (const int32_t rc = placements.InsertAt(first, ElePlacement(group, m_kavkeyi, column, 0, 0));
                    rc != 0)
                    return rc;
            }
        }
        int16_t counter = 0;
        int32_t highest = -1;
        for (int32_t i = 0; i < placements.GetCount(); ++i) {
            const ElePlacement item = placements.GetAt(i);
            RemoveKey(remaining, item.prokeyi);
            proData row;
            int32_t found = 0;
            if (const int32_t rc = m_elements.GetElement(item.prokeyi, row, found); rc != 0)
                return rc;
            if (!found || row.protyps == kPlacementPageElement)
                continue;
            int16_t number = 0;
            if (!item.bGroupMember) {
                if (spreadFlag) {
                    number = static_cast<int16_t>(counter + 1);
                } else if (item.nColumn > highest) {
                    number = 1;
                    highest = item.nColumn;
                } else {
                    number = static_cast<int16_t>(counter + 1);
                }
                counter = number;
            }
            if (number != row.proapns)
                if (const int32_t rc = Renumber(row, number); rc != 0)
                    return rc;
        }
    }
    // Also with nothing placed: an element without a place keeps no stale number.
    for (int32_t i = 0; i < remaining.GetCount(); ++i) {
        proData row;
        int32_t found = 0;
        if (const int32_t rc = m_elements.GetElement(remaining.GetAt(i), row, found); rc != 0)
            return rc;
        if (found && row.proapns != 0)
            if (const int32_t rc = Renumber(row, 0); rc != 0)
                return rc;
    }
    return 0;
}
