#include "modules/elementdata/DlgEditPrice.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"

#include <new>

PalEditPriceProperty::PalEditPriceProperty(int32_t dialogId, DataModelFactory *factory, const lanKeyObj *language,
                                           prsData *row, ZTObjArr *values)
    : PalEditProperty(kWindowId, kResourceId, dialogId, kTitleTextId), m_factory(factory), m_language(language),
      m_row(row), m_values(values) {}

void PalEditPriceProperty::CreateControls() {
    ZTDiscard(CreateList(), "shown already; the page stays empty");
}

void PalEditPriceProperty::InitControls() {
    m_data.reset(new (std::nothrow) PalEditPriceListData(m_factory, m_language, m_row, m_values));
    ShowList(m_data.get(), m_data ? m_data->InitList() : ZTErr::ALLOCERR);
}

int32_t PalEditPriceProperty::IsEveryMandatoryFilled() {
    return m_data ? m_data->IsComplete() : 1;
}

DlgEditPrice::DlgEditPrice(DataModelFactory *factory)
    : DlgEditPropertyFrame(kWindowId, kResourceId, kTitleTextId), language(0), m_factory(factory) {
    row.Clear();
}

DlgEditPrice::~DlgEditPrice() = default;

PalEditProperty *DlgEditPrice::MakePage() {
    return new (std::nothrow) PalEditPriceProperty(kWindowId, m_factory, &language, &row, &values);
}
