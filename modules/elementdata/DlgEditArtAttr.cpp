#include "modules/elementdata/DlgEditArtAttr.h"

#include <new>

PalEditArtAttrProperty::PalEditArtAttrProperty(int32_t dialogId, DataModelFactory *factory, const lanKeyObj *language,
                                               aflData *row)
    : RowPropertyPage(kWindowId, kResourceId, dialogId, kTitleTextId, factory, language, row) {}

PalEditArtAttrListData *PalEditArtAttrProperty::MakeData() {
    return new (std::nothrow) PalEditArtAttrListData(m_factory, m_language, m_row);
}

DlgEditArtAttr::DlgEditArtAttr(DataModelFactory *factory)
    : RowEditDialog(kWindowId, kResourceId, kTitleTextId, factory) {}

DlgEditArtAttr::~DlgEditArtAttr() = default;
