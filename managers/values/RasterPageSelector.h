#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class vgbKeyObj;

// Raster pages (ras) of a template, or one page of it, by hash.
class RasterPageSelector : public ZTSelector2 {
public:
    explicit RasterPageSelector(const vgbKeyObj &docTemplate);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t page = -1;
    int32_t includeDeleted = 0;

private:
    int32_t m_template;
};
