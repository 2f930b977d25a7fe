// The element placement order of one document: its elements numbered in reading order per page
// column (top to bottom, then left to right), page elements with their fixed number, the
// sub-elements of a group element with 0 and the group element in its first sub-element's place;
// elements that get no place lose their number. Rows already written stay written on an error.
#pragma once

#include "base/core/misc/ZTRealRect.h"

#include <cstdint>

class ElePlacementElements;

class ElePlacementOrder {
public:
    // pageSpan: the document's last page minus its first; referenceWidth: the first page's width
    // of the last component-area run.
    ElePlacementOrder(ElePlacementElements &elements, int32_t kavkeyi, int32_t pageSpan, double referenceWidth,
                      int16_t percentThreshold, int32_t pageElementNumber);

    [[nodiscard]] int32_t Run();

    // The column, x and y of an extent; spreadFlag becomes 1 when an element of the first column
    // reaches beyond the threshold into the next one. Without a reference width every element
    // counts for column 0.
    static void Place(const ZTRealRect &extent, double referenceWidth, int16_t percentThreshold, int32_t pageSpan,
                      int16_t &column, int32_t &x, int32_t &y, int32_t &spreadFlag);

private:
    // The row with the number and a raised version, written and then taken over by the element.
    [[nodiscard]] int32_t Renumber(const class proData &row, int16_t number);

    ElePlacementElements &m_elements;
    int32_t m_kavkeyi;
    int32_t m_pageSpan;
    double m_referenceWidth;
    int16_t m_percentThreshold;
    int32_t m_pageElementNumber;
};
