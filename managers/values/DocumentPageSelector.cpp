/*
 * Selects page rows by document and variant, single page, grid and spread, each test being skipped
 * when its criterion is unset. The constructor used decides which criteria are filled.
 */
#include "managers/values/DocumentPageSelector.h"

#include "datamodel/grdData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

DocumentPageSelector::DocumentPageSelector(const dokKeyObj &document, const grdKeyObj &grid, int16_t spread)
    : m_grid(grid.grdkeyi), m_spread(spread) {
    m_document = document;
}

DocumentPageSelector::DocumentPageSelector(const dpgKeyObj &page, int16_t spread) : m_grid(0), m_spread(spread) {
    m_page = page;
    m_document.dokkeyi = page.dpgdokkeyi;
    m_document.dokkavkeyi = page.dpgkavkeyi;
}

int32_t DocumentPageSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const dpgData *ra = SelectedRowOf<dpgData>(a);
    const dpgData *rb = SelectedRowOf<dpgData>(b);
    if (!ra || !rb)
        return 0;
    // The position counts only within one spread: spread 2, position 9 comes before spread 3,
    // position 1.
    if (ra->dpgspns != rb->dpgspns)
        return SignOf(int64_t{ra->dpgspns} - rb->dpgspns);
    return SignOf(int64_t{ra->dpgspos} - rb->dpgspos);
}

int32_t DocumentPageSelector::Match(const ZTObject *obj) const {
    const dpgData *row = SelectedRowOf<dpgData>(obj);
    if (!row)
        return 0;
    // This test needs both keys. With a variant of 0 it is skipped whole, and for a page criterion
    // the next test still compares the document.
    if (m_document.dokkeyi != 0 && m_document.dokkavkeyi != 0 &&
        (row->dpgdokkeyi != m_document.dokkeyi || row->dpgkavkeyi != m_document.dokkavkeyi))
        return 0;
    if (m_page.dpgdokkeyi != 0 && (row->dpgdokkeyi != m_page.dpgdokkeyi || row->dpgsnrs != m_page.dpgsnrs))
        return 0;
    if (m_grid != 0 && row->dpggrdkeyi != m_grid)
        return 0;
    // Spread 0 is an ordinary value here, so only -1 switches the test off.
    return m_spread == -1 || m_spread == row->dpgspns;
}
