// The placement order's element answers from the login's managers: the elements cached for the
// open document in its variant, their writes through the element table and the element cache,
// and the extents as the caller measures them on the document (the application's element-extent
// function).
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "modules/sections/zereder/ElePlacementElements.h"

#include <cstdint>
#include <functional>

class ZTUnknown;

class ElePlacementMgrElements : public ElePlacementElements {
public:
    using ExtentFunction = std::function<int32_t(int32_t prokeyi, ZTRealRect &extent)>;

    // factory: the login's data-model factory (not owned); keys: the elements of the document's
    // variant file, in their order.
    ElePlacementMgrElements(ZTUnknown *factory, int32_t kavkeyi, const ZTKeyArr &keys, ExtentFunction extent);

    [[nodiscard]] int32_t GetElementKeys(ZTKeyArr &keys) override;
    [[nodiscard]] int32_t GetElement(int32_t prokeyi, proData &row, int32_t &found) override;
    [[nodiscard]] int32_t GetExtent(int32_t prokeyi, ZTRealRect &extent) override;
    [[nodiscard]] int32_t GetSubElements(int32_t prokeyi, ZTKeyArr &keys) override;
    [[nodiscard]] int32_t UpdateElementRow(const proData &row, int32_t &changed) override;
    [[nodiscard]] int32_t WriteElementRow(const proData &row) override;

private:
    ZTUnknown *m_factory;
    int32_t m_kavkeyi;
    ZTKeyArr m_keys;
    ExtentFunction m_extent;
};
