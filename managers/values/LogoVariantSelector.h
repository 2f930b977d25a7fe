#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "managers/values/TextCriterion.h"

#include <cstdint>

class kvtKeyObj;
class ktyKeyObj;
class lgoKeyObj;
class lvaKeyObj;

// Logo variants by catalogue type (through their logo), logo, variant and variant type (a
// variant without a type passes every type); 0 criteria take no part. By hash.
class LogoVariantSelector : public ZTSelector2 {
public:
    LogoVariantSelector(const ktyKeyObj &catalogType, const lgoKeyObj &logo, const lvaKeyObj &variant,
                        const kvtKeyObj &variantType);
    LogoVariantSelector(const ktyKeyObj &catalogType, const TextCriterion &filter);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t includeDeleted = 0;

private:
    int32_t m_catalogType;
    int32_t m_logo = 0;
    int32_t m_variant = 0;
    int32_t m_variantType = 0;
    TextCriterion m_filter;
};
