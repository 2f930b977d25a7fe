/*
 * Lists the articles of a set of elements and lets the user edit one of them. Elements and
 * selections handed in from outside go to the list model, while rows the user selects go the other
 * way, to the context module; both paths end in the button update. GetSelectedArticles is the
 * common source for the selection, the double click, the button and the button rule. Editing needs
 * exactly one selected article, and the methods that work on m_model do nothing while there is
 * none.
 */
#include "modules/elementlists/PalArticleList.h"
#include "modules/elementlists/InfoListPaletteLayout.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/IModEleArtData.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModEleArtDataPtr.h"
#include "app/core/PlhMessage.h"
#include "app/contracts/IModuleApp.h"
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

namespace pal_article_list {

// RuleButtons writes its answers in the order of these rows, so row 0 and enabled[0] have to stay
// together.
constexpr PalArticleList::Button kButtons[] = {
    {{PalArticleList::kEditButton, PalArticleList::kEditTip, PalArticleList::kEditAction, PalArticleList::kEditPicture},
     &PalArticleList::EditArticle},
};

} // namespace pal_article_list

PalArticleList::PalArticleList(IModuleApp &app)
    : InfoListPalette(app, {kOneArticleText, kArticlesText}, pal_article_list::kButtons) {}

PalArticleList::~PalArticleList() = default;

int32_t PalArticleList::OnListDoubleClick() {
    return info_list_palette::OutsideEditing(Factory()) ? 0 : EditArticle();
}

void PalArticleList::OnListSelection() {
    ZTObjArr articles;
    // GetSelectedArticles empties the array first, so without a selection the context is handed an
    // empty list.
    ZTDiscard(GetSelectedArticles(articles), "no selection makes no article current");
    // The context module tells the other palettes when the articles changed.
    if (ModContextPtr context; context)
        context->SetArticles(articles, 1);
    UpdateButtons();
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
    // Listing the same single element again would only make the model read it anew. Both key parts
    // are compared: the same prokeyi with another prokavkeyi is another element and is listed.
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
    // The model gets a separate copy, so SetElements does not depend on the array that GetElements
    // answers with. When the copy fails the list stays as it is.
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
    // Only a selection of exactly this article counts as done. With articles A and B selected, a
    // call for A still goes on to the model, which then gets A alone.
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
    // Emptied even without a model, so that a caller does not read keys left from an earlier use
    // of the array.
    articles.Reset(0);
    return m_model && m_model->GetSelectedArticles(articles, nullptr);
}

int32_t PalArticleList::EditArticle() {
    IxUIDRef front;
    DataModelFactory *factory = Factory();
    if (!m_model || !factory || !IxDocUtils::GetFrontDocument(front) || !GetFrontDocDbContextByDokSlug(factory))
        return 0;
    ZTObjArr selected;
    ModEleArtDataPtr module;
    // The count test also protects the cast of GetAt(0) below, which needs one key to be there.
    if (!GetSelectedArticles(selected) || selected.GetCount() != 1 || !module)
        return 0;
    return module->EditArticle(front, m_model->GetLanguageKey(), static_cast<const artKeyObj &>(*selected.GetAt(0)));
}

bool PalArticleList::RuleButtons(std::span<int32_t> enabled) {
    DataModelFactory *factory = Factory();
    ZTObjArr selected;
    int32_t enable =
        !info_list_palette::OutsideEditing(factory) && GetSelectedArticles(selected) && selected.GetCount() == 1;
    // A set enable means that selected holds exactly one key, so GetAt(0) is valid here.
    if (enable && factory) {
        const Article *article =
            ClientArticleMgr(factory).FindArticle(static_cast<const artKeyObj &>(*selected.GetAt(0)), 0);
        const ArticleType *type = article ? article->GetArticleType() : nullptr;
        if (type && !ClientRightsMgr(factory).MayEditArticleType(type->GetKey()))
            enable = 0;
    }
    enabled[0] = enable;
    return true;
}
