#pragma once

#include "base/core/object/ZTSelector2.h"
#include "managers/objects/RasterComponent.h"

#include <cstdint>

class rafKeyObj;
class vgbKeyObj;

// Raster components of a template or of one element layout, leaving out deleted ones unless
// asked for them; ordered by number, then by key.
class RasterComponentSelector : public ZTSelector2 {
public:
    explicit RasterComponentSelector(const rafKeyObj &layout);
    explicit RasterComponentSelector(const vgbKeyObj &docTemplate);

    void SetIncludeDeleted(int32_t flag) { m_includeDeleted = flag; }

    int32_t Match(const ZTObject *obj) const override;
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_template = -1; // -1: any
    int32_t m_layout = -1;   // -1: any
    int32_t m_includeDeleted = 0;
};
