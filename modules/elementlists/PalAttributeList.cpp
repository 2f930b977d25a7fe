/*
 * Shows the attributes of a set of articles and starts the actions that add, edit and delete them.
 * SetArticles keeps the article keys in m_articles besides giving them to the model, and Reload
 * feeds that stored copy in again when the data changed. Rows the user selects go to the context
 * module. RuleButtons works out from the current article, the selected rows, the front document
 * and the user's rights which of the three buttons can be used. The actions look up the front
 * document and the module again instead of relying on the button state.
 */
#include "modules/elementlists/PalAttributeList.h"
#include "modules/elementlists/InfoListPaletteLayout.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/IModEleArtData.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModEleArtDataPtr.h"
#include "app/core/PlhMessage.h"
#include "app/contracts/IModuleApp.h"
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

// The rows stand in the order in which RuleButtons fills enabled: new at 0, edit at 1, delete at
// 2. A row moved here has to be moved there too.
constexpr PalAttributeList::Button kButtons[] = {
    {{PalAttributeList::kNewButton, kNewTip, kNewAction, kNewPicture}, &PalAttributeList::NewAttribute},
    {{PalAttributeList::kEditButton, kEditTip, kEditAction, kEditPicture}, &PalAttributeList::EditAttribute},
    {{PalAttributeList::kDeleteButton, kDeleteTip, kDeleteAction, kDeletePicture}, &PalAttributeList::DeleteAttributes},
};

} // namespace pal_attribute_list

namespace pat = pal_attribute_list;

PalAttributeList::PalAttributeList(IModuleApp &app)
    : InfoListPalette(app, {pat::kOneAttributeText, pat::kAttributesText}, pat::kButtons) {}

PalAttributeList::~PalAttributeList() = default;

int32_t PalAttributeList::OnListDoubleClick() {
    // The double click stands for the edit button and is ignored while that button is disabled, so
    // the rights tested in RuleButtons hold for it as well. If the button cannot be found,
    // EditAttribute decides by its own tests.
    const IxImageButton *edit = GetButton(kEditButton);
    if (!info_list_palette::OutsideEditing(Factory()) && (!edit || edit->IsEnabled()))
        return EditAttribute();
    return 0;
}

void PalAttributeList::OnListSelection() {
    ZTObjArr attributes;
    // Without a model or a selection the context is told an empty list, which takes back the
    // attributes of the previous selection.
    if (m_model)
        ZTDiscard(m_model->GetSelectedRowKeys(&attributes), "no selection makes no attribute current");
    if (ModContextPtr context; context)
        context->SetAttributes(attributes);
    UpdateButtons();
}

void PalAttributeList::SetArticles(const ZTObjArr &articles) {
    if (!m_model)
        return;
    // The keys are kept before the model reads them, so Reload can try the same articles again
    // even when this reading fails. When the copy itself fails, the model is not touched and the
    // error is shown.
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
    // The model is given a separate copy, so m_articles stays the palette's own record whatever
    // the reading does.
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

bool PalAttributeList::RuleButtons(std::span<int32_t> enabled) {
    if (!m_model)
        return false;
    // The three answers start at 0 and stay there when a condition below fails, for example
    // without a factory, a loaded type or a document in front. The method still returns true then,
    // so the buttons are disabled; it returns false, with enabled untouched, only without a model.
    int32_t create = 0, edit = 0, erase = 0;
    DataModelFactory *factory = Factory();
    IxUIDRef front;
    dokKeyObj document;
    artKeyObj article;
    proKeyObj element;
    m_model->GetSelectedArticle(article, element);
    // An artkeyi of 0 means that there is no current article, and nothing is looked up.
    const Article *loaded = factory && article.artkeyi ? ClientArticleMgr(factory).FindArticle(article, 0) : nullptr;
    const ArticleType *type = loaded ? loaded->GetArticleType() : nullptr;
    if (type && !info_list_palette::OutsideEditing(factory) && IxDocUtils::GetFrontDocument(front) &&
        ReadDocKeyFromDokSlug(front, document) == 1) {
        ZTObjArr selected;
        ZTDiscard(m_model->GetSelectedRowKeys(&selected), "no selection is no row");
        ArticleRightsMgr rights(factory);
        create = rights.MayEditAttributes(document, 1, nullptr) != 0 ? 1 : 0;
        // The count comes first because the cast of GetAt(0) needs one key. Editing then takes two
        // rights, the one for the attribute's field type and the one for attributes in this
        // document.
        edit = selected.GetCount() == 1 &&
                       ClientRightsMgr(factory).MayEditFieldType(
                           ftyKeyObj(static_cast<const aflKeyObj &>(*selected.GetAt(0)).aflftykeyi)) != 0 &&
                       rights.MayEditAttributes(document, 0, nullptr) != 0
                   ? 1
                   : 0;
        // Attributes the article's type asks for stay.
        erase = create;
        // One mandatory attribute is enough to refuse the whole selection. With three rows of
        // which the second is mandatory, erase drops to 0 at i = 1 and the third is not looked at.
        for (int32_t i = 0; erase && i < selected.GetCount(); ++i) {
            int16_t mandatory = 0;
            const auto &attribute = static_cast<const aflKeyObj &>(*selected.GetAt(i));
            if (type->HasAttributeType(ftyKeyObj(attribute.aflftykeyi), &mandatory) && mandatory)
                erase = 0;
        }
    }
    enabled[0] = create;
    enabled[1] = edit;
    enabled[2] = erase;
    return true;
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
    // The attribute key carries its article (aflartkeyi, aflkavkeyi) and its field type
    // (aflftykeyi), so the edited article comes from the row itself and not from the model's
    // current article.
    const auto &attribute = static_cast<const aflKeyObj &>(*selected.GetAt(0));
    return module->EditAttribute(front, m_model->GetLanguageKey(),
                                 artKeyObj(attribute.aflartkeyi, attribute.aflkavkeyi),
                                 ftyKeyObj(attribute.aflftykeyi));
}

int32_t PalAttributeList::DeleteAttributes() {
    IxUIDRef front;
    ModEleArtDataPtr module;
    ZTObjArr selected;
    if (!m_model || !module || !IxDocUtils::GetFrontDocument(front) || !m_model->GetSelectedRowKeys(&selected) ||
        selected.GetCount() == 0)
        return 0;
    // The question comes after the selection is known to hold something, so nobody is asked about
    // deleting nothing. Any answer but Yes ends here with 0.
    if (IxModalAlert(GetTextById(kDeleteQuestion), IxAlertYes | IxAlertNo, 0, IxAlertNo) != IxAlertYes)
        return 0;
    artKeyObj article;
    proKeyObj element;
    m_model->GetSelectedArticle(article, element);
    return module->DeleteAttributes(front, article, selected);
}
