#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class rasKeyObj;
class vgbKeyObj;

// Raster page fields (rfp) of a page or of a template's pages; ordered by page, then top to
// bottom, left to right (positions less than a point apart count as equal) and number, or with
// the order flag by page and number alone.
class RasterPageFieldSelector : public ZTSelector2 {
public:
    static constexpr int32_t kReadOnlyPageStore = 4666;
    static constexpr int32_t kEditingPageStore = 4667;

    explicit RasterPageFieldSelector(const rasKeyObj &page);
    explicit RasterPageFieldSelector(const vgbKeyObj &docTemplate);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t orderFlag = 0;
    int32_t includeDeleted = 0;

private:
    int32_t m_page = -1;
    int32_t m_template = -1;
};
