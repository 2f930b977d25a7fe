// The component-area calculation's element answers from the element manager of the login: the
// elements cached for the open documents, deleted ones included, and their sub-elements.
#pragma once

#include "modules/sections/zereder/ZerederElements.h"

#include <cstdint>

class ZTKeyArr;
class ZTUnknown;

// The keys of the element's sub-elements as the login's element manager lists them.
[[nodiscard]] int32_t ReadSubElementKeys(ZTUnknown *factory, int32_t prokeyi, int32_t kavkeyi, ZTKeyArr &keys);

class ZerederElementMgrSource : public ZerederElements {
public:
    // factory: the data-model factory of the login; not owned.
    explicit ZerederElementMgrSource(ZTUnknown *factory) : m_factory(factory) {}

    [[nodiscard]] int32_t GetElement(int32_t prokeyi, int32_t kavkeyi, proData &row, int32_t &found) override;
    [[nodiscard]] int32_t GetSubElements(int32_t prokeyi, int32_t kavkeyi, ZTKeyArr &keys) override;
    // The elements assigned to the element in the variant (its ppz rows as parent), in their order.
    [[nodiscard]] int32_t GetAssignedElements(int32_t prokeyi, int32_t kavkeyi, ZTKeyArr &keys) override;

private:
    ZTUnknown *m_factory;
};
