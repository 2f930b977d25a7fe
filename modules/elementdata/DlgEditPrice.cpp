/*
 * Ties the price dialog to its property page: DlgEditPrice holds the language key, the price row
 * and the value rows, and MakePage passes their addresses on, so these members must outlive the
 * page that works on them.
 */
#include "modules/elementdata/DlgEditPrice.h"

#include <new>

PalEditPriceProperty::PalEditPriceProperty(int32_t dialogId, DataModelFactory *factory, const lanKeyObj *language,
                                           prsData *row, ZTObjArr *values)
    : RowPropertyPage(kWindowId, kResourceId, dialogId, kTitleTextId, factory, language, row), m_values(values) {}

PalEditPriceListData *PalEditPriceProperty::MakeData() {
    return new (std::nothrow) PalEditPriceListData(m_factory, m_language, m_row, m_values);
}

DlgEditPrice::DlgEditPrice(DataModelFactory *factory)
    : DlgEditPropertyFrame(kWindowId, kResourceId, kTitleTextId), language(0), m_factory(factory) {
    row.Clear();
}

DlgEditPrice::~DlgEditPrice() = default;

PalEditProperty *DlgEditPrice::MakePage() {
    // Null when memory runs out.
    return new (std::nothrow) PalEditPriceProperty(kWindowId, m_factory, &language, &row, &values);
}
