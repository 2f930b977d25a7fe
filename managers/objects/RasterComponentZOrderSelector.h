#pragma once

#include "base/core/object/ZTSelector2.h"
#include "managers/objects/RasterComponent.h"

#include <cstdint>

class rafKeyObj;

// Raster components of one element layout in stacking order (0 stands for any).
class RasterComponentZOrderSelector : public ZTSelector2 {
public:
    explicit RasterComponentZOrderSelector(const rafKeyObj &layout);

    void SetIncludeDeleted(int32_t flag) { m_includeDeleted = flag; }

    int32_t Match(const ZTObject *obj) const override;
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_template = 0;
    int32_t m_layout = 0;
    int32_t m_includeDeleted = 0;
};
