#include "modules/elementlists/PalAttributeList.h"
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
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/dokData.h"
#include "datamodel/ftyData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/proxies/ArticleRightsMgr.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/elementlists/AttributeListBoxData.h"

#include <new>

namespace pal_attribute_list {

// Tooltips (block 6), palette-set actions and pictures of the new, edit and delete buttons.
constexpr int32_t kNewTip = (6 << 16) | 948, kEditTip = (6 << 16) | 949, kDeleteTip = (6 << 16) | 950;
constexpr int32_t kNewAction = 10029, kEditAction = 10030, kDeleteAction = 10031;
constexpr int32_t kNewPicture = 23190, kEditPicture = 20000, kDeletePicture = 20005;
// "%lu attribute", "%lu attributes".
constexpr int32_t kOneAttributeText = (6 << 16) | 665, kAttributesText = (6 << 16) | 666;

} // namespace pal_attribute_list

namespace pat = pal_attribute_list;

PalAttributeList::PalAttributeList(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId), m_appImpl(app) {}

PalAttributeList::~PalAttributeList() {
    if (m_list)
        m_list->SetListData(nullptr);
}

IxImageButton *PalAttributeList::GetButton(int32_t widgetId) const {
    return widgetId == kNewButton ? m_new : widgetId == kEditButton ? m_edit : widgetId == kDeleteButton ? m_delete
                                                                                                          : nullptr;
}

void PalAttributeList::CreateControls() {
    m_list = new (std::nothrow) IxListBox(this, kList);
    m_new = m_list ? new (std::nothrow) IxImageButton(this, kNewButton, pat::kNewTip, pat::kNewAction) : nullptr;
    m_edit = m_new ? new (std::nothrow) IxImageButton(this, kEditButton, pat::kEditTip, pat::kEditAction) : nullptr;
    m_delete =
        m_edit ? new (std::nothrow) IxImageButton(this, kDeleteButton, pat::kDeleteTip, pat::kDeleteAction) : nullptr;
    const int32_t rc = m_delete ? AttachControls({m_list, m_new, m_edit, m_delete}) : ZTErr::ALLOCERR;
    if (rc != 0) {
        m_list = nullptr;
        m_new = m_edit = m_delete = nullptr;
        IxErrorAlert(rc);
        return;
    }
    m_list->SetDisplayParams(pat::kOneAttributeText, pat::kAttributesText);
}

void PalAttributeList::InitControls() {
    m_model.reset(new (std::nothrow) AttributeListBoxData(m_appImpl));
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
    if (m_new) {
        m_new->SetValue(pat::kNewPicture);
        m_edit->SetValue(pat::kEditPicture);
        m_delete->SetValue(pat::kDeletePicture);
    }
}

void PalAttributeList::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    if (widgetId == kList && event == kListDoubleClick) {
        if (!info_list_palette::OutsideEditing(m_appImpl.GetDataModelFactory()) && (!m_edit || m_edit->IsEnabled()))
            rc = EditAttribute();
    } else if (widgetId == kList) {
        ZTObjArr attributes;
        if (m_model)
            ZTDiscard(m_model->GetSelectedRowKeys(&attributes), "no selection makes no attribute current");
        if (ModContextPtr context; context)
            context->SetAttributes(attributes);
        UpdateButtons();
    } else if (widgetId == kNewButton) {
        rc = NewAttribute();
    } else if (widgetId == kEditButton) {
        rc = EditAttribute();
    } else if (widgetId == kDeleteButton) {
        rc = DeleteAttributes();
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalAttributeList::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    ZTKeyArr buttons;
    if (buttons.Add(kNewButton) != 0 || buttons.Add(kEditButton) != 0 || buttons.Add(kDeleteButton) != 0)
        return;
    info_list_palette::LayOutButtonsAndList(this, buttons, config, width, height, m_list);
}

void PalAttributeList::LoadSettings(ZTWConfig &config) {
    info_list_palette::LoadListLayout(m_model.get(), config);
}

void PalAttributeList::SaveSettings(ZTWConfig &config) {
    info_list_palette::SaveListLayout(m_model.get(), config);
}

void PalAttributeList::SetArticles(const ZTObjArr &articles) {
    if (!m_model)
        return;
    if (const int32_t rc = m_articles.CopyFrom(articles)) {
        IxErrorAlert(rc);
        return;
    }
    ZTDiscard(m_model->SetArticles(articles, proKeyObj()), "the list shows what it could read");
    if (IsShown())
        UpdateButtons();
}

void PalAttributeList::SelectAttributes(const ZTObjArr &attributes) {
    if (!m_model)
        return;
    m_model->SelectAttributes(attributes);
    if (IsShown())
        UpdateButtons();
}

void PalAttributeList::Reload() {
    if (!m_model)
        return;
    ZTObjArr articles;
    if (const int32_t rc = articles.CopyFrom(m_articles)) {
        IxErrorAlert(rc);
        return;
    }
    if (const int32_t rc = m_model->SetArticles(articles, proKeyObj()))
        IxErrorAlert(rc);
    if (IsShown())
        UpdateButtons();
}

void PalAttributeList::SetDisplayMode(int32_t mode) {
    if (m_model)
        m_model->SetDisplayMode(mode);
}

void PalAttributeList::SetLanguageContext(const LanguageContext &context) {
    if (m_model)
        m_model->SetLanguageContext(context);
}

void PalAttributeList::UpdateButtons() {
    if (!m_new || !m_model || !IsShown())
        return;
    int32_t create = 0, edit = 0, erase = 0;
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    IxUIDRef front;
    dokKeyObj document;
    artKeyObj article;
    proKeyObj element;
    m_model->GetSelectedArticle(article, element);
    const Article *loaded = factory && article.artkeyi ? ClientArticleMgr(factory).FindArticle(article, 0) : nullptr;
    const ArticleType *type = loaded ? loaded->GetArticleType() : nullptr;
    if (type && !info_list_palette::OutsideEditing(factory) && IxDocUtils::GetFrontDocument(front) &&
        ReadDocKeyFromDokSlug(front, document) == 1) {
        ZTObjArr selected;
        ZTDiscard(m_model->GetSelectedRowKeys(&selected), "no selection is no row");
        ArticleRightsMgr rights(factory);
        create = rights.MayEditAttributes(document, 1, nullptr) != 0 ? 1 : 0;
        edit = selected.GetCount() == 1 &&
                       ClientRightsMgr(factory).MayEditFieldType(
                           ftyKeyObj(static_cast<const aflKeyObj &>(*selected.GetAt(0)).aflftykeyi)) != 0 &&
                       rights.MayEditAttributes(document, 0, nullptr) != 0
                   ? 1
                   : 0;
        // Attributes the article's type asks for stay.
        erase = create;
        for (int32_t i = 0; erase && i < selected.GetCount(); ++i) {
            int16_t mandatory = 0;
            const auto &attribute = static_cast<const aflKeyObj &>(*selected.GetAt(i));
            if (type->HasAttributeType(ftyKeyObj(attribute.aflftykeyi), &mandatory) && mandatory)
                erase = 0;
        }
    }
    m_new->Enable(create);
    m_edit->Enable(edit);
    m_delete->Enable(erase);
}

int32_t PalAttributeList::NewAttribute() {
    IxUIDRef front;
    ModEleArtDataPtr module;
    if (!m_model || !module || !IxDocUtils::GetFrontDocument(front))
        return 0;
    artKeyObj article;
    proKeyObj element;
    m_model->GetSelectedArticle(article, element);
    return module->AddAttributes(front, article);
}

int32_t PalAttributeList::EditAttribute() {
    IxUIDRef front;
    ModEleArtDataPtr module;
    ZTObjArr selected;
    if (!m_model || !module || !IxDocUtils::GetFrontDocument(front) || !m_model->GetSelectedRowKeys(&selected) ||
        selected.GetCount() != 1)
        return 0;
    const auto &attribute = static_cast<const aflKeyObj &>(*selected.GetAt(0));
    return module->EditAttribute(front, m_model->GetLanguageKey(), artKeyObj(attribute.aflartkeyi, attribute.aflkavkeyi),
                                 ftyKeyObj(attribute.aflftykeyi));
}

int32_t PalAttributeList::DeleteAttributes() {
    IxUIDRef front;
    ModEleArtDataPtr module;
    ZTObjArr selected;
    if (!m_model || !module || !IxDocUtils::GetFrontDocument(front) || !m_model->GetSelectedRowKeys(&selected) ||
        selected.GetCount() == 0)
        return 0;
    if (IxModalAlert(GetTextById(kDeleteQuestion), IxAlertYes | IxAlertNo, 0, IxAlertNo) != IxAlertYes)
        return 0;
    artKeyObj article;
    proKeyObj element;
    m_model->GetSelectedArticle(article, element);
    return module->DeleteAttributes(front, article, selected);
}

bool PalAttributeList::FillDragMessage(int32_t listRow, int32_t column, PlhMessage &message) {
    const int32_t row = info_list_palette::PlaceholderDragRow(m_appImpl.GetDataModelFactory(), listRow, column);
    return m_model && row >= 0 && m_model->FillPlaceholderMessage(row, column, message);
}

int32_t PalAttributeList::GetDragData(int32_t source, IxStorageWriter &data) {
    if (source != kList)
        return 0;
    return info_list_palette::WriteCurrentCellDrag(
        m_list, kPlaceholderDrag, data,
        [this](int32_t row, int32_t column, PlhMessage &message) { return FillDragMessage(row, column, message); });
}
