#include "modules/elementdata/DlgEditPrice.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxListBox.h"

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
    const int32_t rc = m_data ? m_data->InitList() : ZTErr::ALLOCERR;
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    if (m_list)
        m_list->SetListData(m_data.get());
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
