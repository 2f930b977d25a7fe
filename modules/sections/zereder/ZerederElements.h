// What the component-area calculation asks of the elements: an element's row, its sub-elements
// and the elements assigned to it, in one catalogue variant. The document run hands the
// calculator the element manager's answers through this.
#pragma once

#include <cstdint>

class ZTKeyArr;
class proData;

class ZerederElements {
public:
    virtual ~ZerederElements() = default;
    // 0 with found 0 when the element does not exist in the variant.
    [[nodiscard]] virtual int32_t GetElement(int32_t prokeyi, int32_t kavkeyi, proData &row, int32_t &found) = 0;
    // The element keys, added to keys.
    [[nodiscard]] virtual int32_t GetSubElements(int32_t prokeyi, int32_t kavkeyi, ZTKeyArr &keys) = 0;
    [[nodiscard]] virtual int32_t GetAssignedElements(int32_t prokeyi, int32_t kavkeyi, ZTKeyArr &keys) = 0;
};
