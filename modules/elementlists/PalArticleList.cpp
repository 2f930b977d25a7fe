#include "modules/elementlists/PalArticleList.h"
#include "modules/elementlists/InfoListPaletteLayout.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/IModEleArtData.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModEleArtDataPtr.h"
#include "app/core/PlhMessage.h"
#include "app/contracts/IModuleApp.h"
#include "base/io/config/ZTWConfig.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/artData.h"
#include "datamodel/atyData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/elementlists/ArticleListBoxData.h"

#include <new>


PalArticleList::PalArticleList(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId), m_appImpl(app) {}

// The list lets go of its model before the model goes.
PalArticleList::~PalArticleList() {
    if (m_list)
        m_list->SetListData(nullptr);
}

void PalArticleList::CreateControls() {
    m_list = new (std::nothrow) IxListBox(this, kList);
    m_button = m_list ? new (std::nothrow) IxImageButton(this, kEditButton, kEditTip, kEditAction) : nullptr;
    const int32_t rc = m_button ? AttachControls({m_list, m_button}) : ZTErr::ALLOCERR;
    if (rc != 0) {
        m_list = nullptr;
        m_button = nullptr;
        IxErrorAlert(rc);
        return;
    }
    m_list->SetDisplayParams(kOneArticleText, kArticlesText);
}

void PalArticleList::InitControls() {
    m_model.reset(new (std::nothrow) ArticleListBoxData(m_appImpl));
    if (!m_model) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    if (const int32_t rc = m_model->DefineColumns()) {
        IxErrorAlert(rc);
        return;
    }
    if (m_list)
        m_list->SetListData(m_model.get());
    if (m_button)
        m_button->SetValue(kEditPicture);
}

void PalArticleList::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    if (widgetId == kEditButton) {
        rc = EditArticle();
    } else if (widgetId == kList && event == kListDoubleClick) {
        if (!info_list_palette::OutsideEditing(m_appImpl.GetDataModelFactory()))
            rc = EditArticle();
    } else if (widgetId == kList) {
        ZTObjArr articles;
        ZTDiscard(GetSelectedArticles(articles), "no selection makes no article current");
        // The context module tells the other palettes when the articles changed.
        if (ModContextPtr context; context)
            context->SetArticles(articles, 1);
        UpdateButtons();
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalArticleList::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    ZTKeyArr buttons;
    if (buttons.Add(kEditButton) != 0)
        return;
    info_list_palette::LayOutButtonsAndList(this, buttons, config, width, height, m_list);
}

void PalArticleList::LoadSettings(ZTWConfig &config) {
    info_list_palette::LoadListLayout(m_model.get(), config);
}

void PalArticleList::SaveSettings(ZTWConfig &config) {
    info_list_palette::SaveListLayout(m_model.get(), config);
}

void PalArticleList::SetElements(const ZTObjArr &elements) {
    if (!m_model)
        return;
    // An element missing from the cache (one being made) lists what could be read, untold.
    ZTDiscard(m_model->SetElements(elements), "the list shows what it could read");
    if (IsShown())
        UpdateButtons();
}

void PalArticleList::ShowElement(const proKeyObj &element) {
    if (!m_model)
        return;
    const ZTObjArr &listed = m_model->GetElements();
    if (listed.GetCount() == 1) {
        const auto *one = dynamic_cast<const proKeyObj *>(listed.GetAt(0));
        if (one && one->prokeyi == element.prokeyi && one->prokavkeyi == element.prokavkeyi)
            return;
    }
    ZTObjArr elements;
    if (const int32_t rc = elements.Add(element)) {
        IxErrorAlert(rc);
        return;
    }
    SetElements(elements);
}

void PalArticleList::Refresh() {
    if (!m_model)
        return;
    ZTObjArr elements;
    if (elements.CopyFrom(m_model->GetElements()) != 0)
        return;
    ZTDiscard(m_model->SetElements(elements), "the list shows what it could read");
    UpdateButtons();
}

void PalArticleList::SelectArticles(const ZTObjArr &articles) {
    if (!m_model)
        return;
    m_model->SelectArticles(articles);
    if (IsShown())
        UpdateButtons();
}

void PalArticleList::SelectArticle(const artKeyObj &article) {
    if (!m_model)
        return;
    ZTObjArr selected;
    if (GetSelectedArticles(selected) && selected.GetCount() == 1) {
        const auto *one = dynamic_cast<const artKeyObj *>(selected.GetAt(0));
        if (one && one->artkeyi == article.artkeyi && one->artkavkeyi == article.artkavkeyi)
            return;
    }
    m_model->SelectArticle(article);
    if (IsShown())
        UpdateButtons();
}

bool PalArticleList::GetSelectedArticles(ZTObjArr &articles) const {
    articles.Reset(0);
    return m_model && m_model->GetSelectedArticles(articles, nullptr);
}

int32_t PalArticleList::EditArticle() {
    IxUIDRef front;
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    if (!m_model || !factory || !IxDocUtils::GetFrontDocument(front) || !GetFrontDocDbContextByDokSlug(factory))
        return 0;
    ZTObjArr selected;
    ModEleArtDataPtr module;
    if (!GetSelectedArticles(selected) || selected.GetCount() != 1 || !module)
        return 0;
    return module->EditArticle(front, m_model->GetLanguageKey(), static_cast<const artKeyObj &>(*selected.GetAt(0)));
}

void PalArticleList::UpdateButtons() {
    if (!m_button || !IsShown())
        return;
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    ZTObjArr selected;
    int32_t enable = !info_list_palette::OutsideEditing(factory) && GetSelectedArticles(selected) && selected.GetCount() == 1;
    if (enable && factory) {
        const Article *article =
            ClientArticleMgr(factory).FindArticle(static_cast<const artKeyObj &>(*selected.GetAt(0)), 0);
        const ArticleType *type = article ? article->GetArticleType() : nullptr;
        if (type && !ClientRightsMgr(factory).MayEditArticleType(type->GetKey()))
            enable = 0;
    }
    m_button->Enable(enable);
}

void PalArticleList::SetDisplayMode(int32_t mode) {
    if (m_model)
        m_model->SetDisplayMode(mode);
}

void PalArticleList::SetLanguageContext(const LanguageContext &context) {
    if (m_model)
        m_model->SetLanguageContext(context);
}

bool PalArticleList::FillDragMessage(int32_t listRow, int32_t column, PlhMessage &message) {
    const int32_t row = info_list_palette::PlaceholderDragRow(m_appImpl.GetDataModelFactory(), listRow, column);
    return m_model && row >= 0 && m_model->FillPlaceholderMessage(row, column, message);
}

int32_t PalArticleList::GetDragData(int32_t source, IxStorageWriter &data) {
    if (source != kList)
        return 0;
    return info_list_palette::WriteCurrentCellDrag(
        m_list, kPlaceholderDrag, data,
        [this](int32_t row, int32_t column, PlhMessage &message) { return FillDragMessage(row, column, message); });
}
