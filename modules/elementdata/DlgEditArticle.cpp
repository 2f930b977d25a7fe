#include "modules/elementdata/DlgEditArticle.h"

#include <new>

PalEditArticleProperty::PalEditArticleProperty(int32_t dialogId, DataModelFactory *factory, const lanKeyObj *language,
                                               artData *row)
    : RowPropertyPage(kWindowId, kResourceId, dialogId, kTitleTextId, factory, language, row) {}

PalEditArticleListData *PalEditArticleProperty::MakeData() {
    return new (std::nothrow) PalEditArticleListData(m_factory, m_language, m_row);
}

int32_t PalEditArticleProperty::IsEveryMandatoryFilled() {
    if (m_data)
        return m_data->IsComplete();
    return m_row && !m_row->artbezc.IsEmpty() ? 1 : 0;
}

DlgEditArticle::DlgEditArticle(DataModelFactory *factory)
    : RowEditDialog(kWindowId, kResourceId, kTitleTextId, factory) {}

DlgEditArticle::~DlgEditArticle() = default;
