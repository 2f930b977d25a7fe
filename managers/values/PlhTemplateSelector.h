#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class ZTDataSet2;
class kvtKeyObj;

// Placeholder templates of a document template, optionally of one variant type (then only
// templates made for that type); -1 criteria take no part. By hash.
class PlhTemplateSelector : public ZTSelector2 {
public:
    explicit PlhTemplateSelector(const ZTDataSet2 &docTemplate);
    PlhTemplateSelector(const ZTDataSet2 &docTemplate, const kvtKeyObj &variantType);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t includeDeleted = 0;

private:
    int32_t m_template;
    int32_t m_variantType = -1;
};
