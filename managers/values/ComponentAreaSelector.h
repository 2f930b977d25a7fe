#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

// Page areas (srf) of one component in one variant that meet a page range.
class ComponentAreaSelector : public ZTSelector2 {
public:
    ComponentAreaSelector(int32_t variantKey, int32_t componentKey, int32_t firstPage, int32_t lastPage);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

private:
    int32_t m_variantKey;
    int32_t m_componentKey;
    int32_t m_firstPage;
    int32_t m_lastPage;
};
