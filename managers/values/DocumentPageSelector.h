#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"

#include <cstdint>

class grdKeyObj;

// Pages of a document (dpg rows): of a document in a variant and grid, or one page of it, and
// of one spread (-1: every spread). The state of a page is not looked at. Ordered by spread and
// position on the spread.
class DocumentPageSelector : public ZTSelector2 {
public:
    DocumentPageSelector(const dokKeyObj &document, const grdKeyObj &grid, int16_t spread);
    DocumentPageSelector(const dpgKeyObj &page, int16_t spread);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

private:
    dokKeyObj m_document;
    dpgKeyObj m_page;
    int32_t m_grid;
    int16_t m_spread;
};
