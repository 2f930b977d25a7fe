#include "modules/elementdata/DlgEditArticle.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"

#include <new>

PalEditArticleProperty::PalEditArticleProperty(int32_t dialogId, DataModelFactory *factory,
                                               const lanKeyObj *language, artData *row)
    : PalEditProperty(kWindowId, kResourceId, dialogId, kTitleTextId), m_factory(factory), m_language(language),
      m_row(row) {}

void PalEditArticleProperty::CreateControls() {
    ZTDiscard(CreateList(), "shown already; the page stays empty");
}

void PalEditArticleProperty::InitControls() {
    m_data.reset(new (std::nothrow) PalEditArticleListData(m_factory, m_language, m_row));
    ShowList(m_data.get(), m_data ? m_data->InitList() : ZTErr::ALLOCERR);
}

int32_t PalEditArticleProperty::IsEveryMandatoryFilled() {
    if (m_data)
        return m_data->IsComplete();
    return m_row && !m_row->artbezc.IsEmpty() ? 1 : 0;
}

DlgEditArticle::DlgEditArticle(DataModelFactory *factory)
    : DlgEditPropertyFrame(kWindowId, kResourceId, kTitleTextId), language(0), m_factory(factory) {
    row.Clear();
}

DlgEditArticle::~DlgEditArticle() = default;

PalEditProperty *DlgEditArticle::MakePage() {
    return new (std::nothrow) PalEditArticleProperty(kWindowId, m_factory, &language, &row);
}
