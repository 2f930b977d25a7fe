// What the element placement order asks of the document's elements, all in the document's
// variant: the elements of its variant file, their rows and extents on the spread, the
// sub-elements of a group element, and the two writes of a changed row.
#pragma once

#include <cstdint>

class ZTKeyArr;
class ZTRealRect;
class proData;

class ElePlacementElements {
public:
    virtual ~ElePlacementElements() = default;
    // The element keys of the document's variant file, in their order, added to keys.
    [[nodiscard]] virtual int32_t GetElementKeys(ZTKeyArr &keys) = 0;
    // 0 with found 0 when the element does not exist.
    [[nodiscard]] virtual int32_t GetElement(int32_t prokeyi, proData &row, int32_t &found) = 0;
    // The bounds of the element's components on its spread: x from the left edge of the spread's
    // first page, y from the top of the page.
    [[nodiscard]] virtual int32_t GetExtent(int32_t prokeyi, ZTRealRect &extent) = 0;
    [[nodiscard]] virtual int32_t GetSubElements(int32_t prokeyi, ZTKeyArr &keys) = 0;
    // The cached element takes the row over; changed 1 when a column differed.
    [[nodiscard]] virtual int32_t UpdateElementRow(const proData &row, int32_t &changed) = 0;
    // The row written to the database.
    [[nodiscard]] virtual int32_t WriteElementRow(const proData &row) = 0;
};
