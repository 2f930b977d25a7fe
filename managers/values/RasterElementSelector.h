#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class rafKeyObj;
class vgbKeyObj;

// Element layouts (raf) of a template or one layout, by hash.
class RasterElementSelector : public ZTSelector2 {
public:
    explicit RasterElementSelector(const rafKeyObj &layout);
    explicit RasterElementSelector(const vgbKeyObj &docTemplate);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t includeDeleted = 0;

private:
    int32_t m_layout = -1;
    int32_t m_template = -1;
};
