// The element buttons over the tree that act on the selected elements through the element
// manager and the element module: the layout states, the split suggestions and similar elements.
#include "modules/elementlists/PalElementList.h"

#include "app/contracts/IModChangeNotification.h"
#include "app/contracts/IModElement.h"
#include "app/core/ModChangeNotificationPtr.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModElementPtr.h"
#include "app/core/PaletteHandles.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/elementlists/ElementListBoxData.h"
#include "modules/elementlists/ElementTreeCtrlData.h"
#include "modules/elementlists/PalInfoPalettes.h"

// These button handlers turn the tree selection into manager or module calls. They look up the
// data model factory, the front database document and the modules anew in every call, and a
// missing one ends the call quietly with 0. Such a 0 therefore does not tell the caller that
// anything was done. This helper answers true only with at least one element key in the array, so
// its callers read key 0 without a further test. Methods that change what the palette shows
// refresh it or update the buttons themselves.
bool PalElementList::SelectedTreeElements(ZTObjArr &elements) const {
    return m_treeData && m_treeData->GetSelectedNodeKeys(elements, ElementTreeCtrlData::kElementNode) &&
           elements.GetCount() > 0;
}

// The refresh runs in every case, also without a factory or a selection, and the manager's error
// goes back to the caller unshown.
int32_t PalElementList::ToggleLayoutReady() {
    DataModelFactory *factory = App().GetDataModelFactory();
    ZTObjArr elements;
    int32_t rc = 0;
    if (factory && SelectedTreeElements(elements))
        rc = ClientElementMgr(factory).ToggleElementMark(elements);
    // What was toggled before an error shows too.
    RefreshPalette(1, 0);
    return rc;
}

// Elements that do not load or do not carry the flag are passed over, so they are not marked
// changed for nothing. With three elements selected and the flag set on one, cleared ends at 1 and
// the palette refreshes once; with none set it does not refresh.
int32_t PalElementList::ResetLayoutSaved() {
    IxUIDRef front;
    DataModelFactory *factory = App().GetDataModelFactory();
    ZTObjArr elements;
    if (!factory || !IxDocUtils::GetFrontDocument(front) || !SelectedTreeElements(elements))
        return 0;
    ClientElementMgr manager(factory);
    int32_t cleared = 0;
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        Element *element = manager.FindElement(static_cast<const proKeyObj &>(*elements.GetAt(i)), 0);
        if (!element || !element->GetFlag10())
            continue;
        // The element marks itself changed, so the document's save writes it.
        element->SetFlag10(0);
        ++cleared;
    }
    if (cleared > 0)
        RefreshPalette(1, 0);
    return 0;
}

// The manager computes the suggestions for the whole document, whatever is selected. An error
// returns before anything is stored, so the list data keeps the suggestions it had.
int32_t PalElementList::SuggestElementSplits() {
    DataModelFactory *factory = App().GetDataModelFactory();
    Document *document = factory ? GetFrontDocDbContext(factory) : nullptr;
    if (!document)
        return 0;
    ZTKeyArr elements;
    if (const int32_t rc = ClientElementMgr(factory).SuggestSplitElements(document->GetDokKey(), elements))
        return rc;
    if (!m_elementListData)
        return 0;
    // The suggestions go into the element list's data even while the palette shows another detail
    // model; only the reload below depends on what is shown.
    m_elementListData->SetSplitSuggestions(elements);
    if (GetShownDetailModel() != m_elementListData)
        return 0;
    return m_elementListData->Load(document->GetDvfKey(), kavKeyObj(document->GetKavKeyValue()), 1);
}

// Only the first selected element is searched for. The button is enabled for exactly one, but this
// method does not check the count itself.
int32_t PalElementList::ShowSimilarElements() {
    DataModelFactory *factory = App().GetDataModelFactory();
    ZTObjArr elements;
    if (!factory || !GetFrontDocDbContext(factory) || !SelectedTreeElements(elements))
        return 0;
    ModElementPtr module;
    return module ? module->SearchSimilarElements(static_cast<const proKeyObj &>(*elements.GetAt(0))) : 0;
}

// Selected elements win over selected assignments: the article palette is reached only when no
// element node is selected.
int32_t PalElementList::ShowInfoPalette() {
    DataModelFactory *factory = App().GetDataModelFactory();
    if (!factory || !GetFrontDocDbContext(factory) || !m_treeData)
        return 0;
    ZTObjArr elements, assignments;
    if (SelectedTreeElements(elements)) {
        PalElementInfoPtr info;
        auto *palette = info ? dynamic_cast<PalElementInfo *>(info.Get()) : nullptr;
        // Every path in this block returns, so a missing element palette does not fall through to
        // the assignments.
        if (!palette)
            return 0;
        if (!palette->IsShown())
            palette->ShowPanel();
        palette->ShowElements(elements);
        return 0;
    }
    if (!m_treeData->GetSelectedNodeKeys(assignments, ElementTreeCtrlData::kAssignmentNode))
        return 0;
    ZTObjArr articles;
    // Each assignment key carries the article key and the variant key that together name its
    // article. All keys are collected before the palette is touched, so an error here leaves it as
    // it was.
    for (int32_t i = 0; i < assignments.GetCount(); ++i) {
        const auto &assignment = static_cast<const aezKeyObj &>(*assignments.GetAt(i));
        if (const int32_t rc = articles.Add(artKeyObj(assignment.aezartkeyi, assignment.aezkavkeyi)))
            return rc;
    }
    PalArticleInfoPtr info;
    auto *palette = info ? dynamic_cast<PalArticleInfo *>(info.Get()) : nullptr;
    // Without an article the palette is neither opened nor emptied.
    if (!palette || articles.GetCount() == 0)
        return 0;
    if (!palette->IsShown())
        palette->ShowPanel();
    palette->ShowArticles(articles);
    return 0;
}

int32_t PalElementList::ToggleSyncIfSameArticle() {
    DataModelFactory *factory = App().GetDataModelFactory();
    Document *document = factory ? GetFrontDocDbContext(factory) : nullptr;
    if (!document)
        return 0;
    // The state belongs to the document, not to the palette; UpdateElementButtons reads it again
    // to choose the icon of the sync button.
    document->SetLinkedOfferSyncPending(document->IsLinkedOfferSyncPending() ? 0 : 1);
    // Told once after the plug-in was loaded, whatever the state: the palette lives as long.
    if (!m_syncNoticeShown) {
        // Set before the modal alert, so a call arriving while the alert is open finds the notice
        // already told.
        m_syncNoticeShown = 1;
        ZTDiscard(IxModalAlert(GetTextById(kSyncNoticeText), IxAlertOk, 1, 1), "the notice only informs");
    }
    UpdateButtons();
    return 0;
}

// The front database document is only a condition here: the module receives nothing but the
// element keys.
int32_t PalElementList::ResetChangeLog() {
    DataModelFactory *factory = App().GetDataModelFactory();
    ZTObjArr elements;
    if (!factory || !GetFrontDocDbContext(factory) || !SelectedTreeElements(elements))
        return 0;
    // The module posts the refresh of the element palettes itself.
    ModChangeNotificationPtr changes;
    return changes ? changes->AcknowledgeChanges(elements) : 0;
}

int32_t PalElementList::ShowAllProjectElements() {
    ModElementPtr elements;
    return elements ? elements->ShowProjectElements() : 0;
}

int32_t PalElementList::ShowWebPreview() {
    // The handle lives in the if statement, so it stays valid for the whole call. Neither a
    // selection nor a document is needed.
    if (ModElementPtr module; module)
        ZTDiscard(module->ShowWebPreviewList(1), "showing the list always succeeds");
    return 0;
}
