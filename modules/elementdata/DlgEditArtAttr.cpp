#include "modules/elementdata/DlgEditArtAttr.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"

#include <new>

PalEditArtAttrProperty::PalEditArtAttrProperty(int32_t dialogId, DataModelFactory *factory,
                                               const lanKeyObj *language, aflData *row)
    : PalEditProperty(kWindowId, kResourceId, dialogId, kTitleTextId), m_factory(factory), m_language(language),
      m_row(row) {}

void PalEditArtAttrProperty::CreateControls() {
    ZTDiscard(CreateList(), "shown already; the page stays empty");
}

void PalEditArtAttrProperty::InitControls() {
    m_data.reset(new (std::nothrow) PalEditArtAttrListData(m_factory, m_language, m_row));
    ShowList(m_data.get(), m_data ? m_data->InitList() : ZTErr::ALLOCERR);
}

int32_t PalEditArtAttrProperty::IsEveryMandatoryFilled() {
    return m_data ? m_data->IsComplete() : 1;
}

DlgEditArtAttr::DlgEditArtAttr(DataModelFactory *factory)
    : DlgEditPropertyFrame(kWindowId, kResourceId, kTitleTextId), language(0), m_factory(factory) {
    row.Clear();
}

DlgEditArtAttr::~DlgEditArtAttr() = default;

PalEditProperty *DlgEditArtAttr::MakePage() {
    return new (std::nothrow) PalEditArtAttrProperty(kWindowId, m_factory, &language, &row);
}
