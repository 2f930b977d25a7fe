/*
 * Filters attribute type rows by catalog type and optional exact name, and orders them by name or
 * by hash depending on orderColumn.
 */
#include "managers/values/AttributeTypeSelector.h"

#include "datamodel/ftyData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

AttributeTypeSelector::AttributeTypeSelector(int32_t catalogTypeKey) : m_catalogTypeKey(catalogTypeKey) {}

int32_t AttributeTypeSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    if (orderColumn == kOrderByName) {
        const ftyData *ra = SelectedRowOf<ftyData>(a);
        const ftyData *rb = SelectedRowOf<ftyData>(b);
        // Without both rows there are no names to compare, so the pair counts as equal.
        if (!ra || !rb)
            return 0;
        return SignOf(ra->ftybezc.Compare(rb->ftybezc));
    }
    // Any orderColumn other than 6 ends up here, including the default 0.
    return CompareObjectsByHash(a, b);
}

int32_t AttributeTypeSelector::Match(const ZTObject *obj) const {
    const ftyData *row = SelectedRowOf<ftyData>(obj);
    if (!row || !AnyOrEqual(m_catalogTypeKey, row->ftyktykeyi))
        return 0;
    // Exact units: no case folding.
    return name.GetLength() == 0 || ZTWStringEqual(name, row->ftybezc);
}
