/*
 * Ties the browser palettes to the session and answers questions about elements for other modules.
 * CreatePalettes makes the views, and ReadConfiguration then refreshes them and loads the cluster
 * setting, the user name and the user's clusters. FilterByUserClusters relies on that state, so it
 * filters correctly only after ReadConfiguration has run for the current user.
 * FilterByCatalogTypeRights asks for the rights on each call instead. NumberPositions is separate:
 * it runs a dialog, stores the new order and then brings the document up to date in fixed steps.
 */
#include "modules/browser/ModElement.h"

#include "app/contracts/ConfigData.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/ui/DocDbContext.h"
#include "modules/browser/AssignedThumbsMaker.h"
#include "base/core/container/ZTKeyArr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxDocDragManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/CatalogInfo.h"
#include "modules/compcmds/CmdUpdateAllCompsOrder.h"
#include "modules/compcmds/CmdUpdateElementPosSort.h"
#include "modules/browser/DlgPosNumber.h"
#include "modules/browser/ModElementDocDragReceiver.h"
#include "modules/browser/ModElementMsgEventReceiver.h"
#include "modules/browser/PalElementBrowser.h"
#include "modules/browser/PalWebPreviewList.h"
#include "modules/browser/SimilarElements.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"

#include <algorithm>
#include <new>

namespace mod_element_palettes {

// A palette window belongs to the window manager, which may have deleted it: it is used only
// while still listed there (by address). A view that is no window is the module's own.
template <class View> View *Live(View *view) {
    auto *window = dynamic_cast<IxWindow *>(view);
    if (!window)
        return view;
    if (IxWindowManager *windows = IxWindowManager::Get())
        for (int32_t i = 0; i < windows->GetCount(); ++i)
            if (windows->GetAt(i) == window)
                return view;
    return nullptr;
}

} // namespace mod_element_palettes

ModElement::ModElement(const ElementPaletteMakers &makers) : ModVeskLayoutBase(kModuleId), m_makers(makers) {}

ModElement::~ModElement() = default;

// Null without an application or without its factory; callers have to test it before they build a
// manager on it.
DataModelFactory *ModElement::Factory() const {
    IModuleApp *app = GetApp();
    return app ? app->GetDataModelFactory() : nullptr;
}

int32_t ModElement::IsAutomation() const {
    IModuleApp *app = GetApp();
    return app ? app->GetAutomationMode() : 0;
}

int32_t ModElement::Init() {
    // Outside automation mode only.
    return CreateListedReceivers();
}

// A palette that already exists is kept, so a repeated call makes only what is still absent.
// Without an application or in automation mode nothing is made and the result is 0.
int32_t ModElement::CreatePalettes() {
    IModuleApp *app = GetApp();
    if (!app || IsAutomation())
        return 0;
    if (m_makers.makeBrowser && !m_browser) {
        // Without memory for the browser the other two are still made.
        m_browser = m_makers.makeBrowser(*app);
        if (m_browser)
            if (const int32_t rc = m_browser->Create())
                return rc;
    }
    int32_t rc = 0;
    // An error from the thumbnails does not stop the web preview from being made, unlike an error
    // from the browser, which returns at once.
    if (m_makers.makeThumbnails && !m_thumbnails) {
        m_thumbnails = m_makers.makeThumbnails(*app);
        rc = m_thumbnails ? m_thumbnails->Create() : ZTErr::ALLOCERR;
    }
    if (m_makers.makeWebPreview && !m_webPreview) {
        m_webPreview = m_makers.makeWebPreview(*app);
        if (m_webPreview)
            rc = m_webPreview->Create();
    }
    return rc;
}

void ModElement::RefreshPalettes() {
    // 0 stands for no known setting; the thumbnails then keep the size they have and are only
    // reloaded.
    int16_t thumbSize = 0;
    if (Factory()) {
        if (ModConfigPtr config; config)
            if (const ConfigData *data = config->GetConfigData())
                thumbSize = data->ThumbSize;
    }
    if (ElementBrowserView *browser = mod_element_palettes::Live(m_browser))
        browser->UpdateButtonStates();
    if (WebPreviewListView *preview = mod_element_palettes::Live(m_webPreview))
        preview->UpdateControls();
    if (m_thumbnails) {
        if (thumbSize != 0)
            m_thumbnails->SetThumbnailSize(thumbSize);
        ZTDiscard(m_thumbnails->Reload(), "the palette shows its own load errors");
    }
}

int32_t ModElement::ReadConfiguration() {
    DataModelFactory *factory = Factory();
    // The factory is tested first, so CentralConfig is never built on null; without a factory the
    // palettes are still refreshed before the method ends.
    if (!factory || !CentralConfig(factory).IsCustomer(kEditionDunka))
        RefreshPalettes();
    if (!factory)
        return 0;
    ZTWConfig *central = nullptr;
    const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
    if (rc != 0 || !central) {
        // The previous session's cluster data stays.
        if (rc != 0)
            IxErrorAlert(rc);
        return 0;
    }
    central->SetSectionA("Admin", 0);
    int32_t useCluster = 0;
    central->GetLong("UseCluster", useCluster, 0);
    m_useCluster = useCluster;
    // The previous user's name, clusters and error are dropped before the new query. Otherwise
    // they would stay in force when clusters are switched off or the login name is empty.
    m_userName = ZTWString();
    m_userClusters.clear();
    m_clusterRightsError = 0;
    DataBaseMgr(factory).GetUserName(m_userName);
    if (!m_userName.IsEmpty() && m_useCluster) {
        ZTObjArr clusters;
        m_clusterRightsError = ClientRightsMgr(factory).GetUserClusters(ktyKeyObj(), clusters);
        // The list is filled only when the query succeeded. FilterByUserClusters compares these
        // values with kvtcltkeyi, so Hash has to give the cluster's key number here.
        for (int32_t i = 0; m_clusterRightsError == 0 && i < clusters.GetCount(); ++i)
            m_userClusters.push_back(clusters.GetAt(i)->Hash());
        if (m_clusterRightsError)
            m_userClusters.clear();
    }
    if (ElementBrowserView *browser = mod_element_palettes::Live(m_browser)) {
        browser->EnsureMinimumWidth();
        browser->InitCriteria();
    }
    return 0;
}

// Only the palettes are cleared. The user name and the clusters stay in the members until the next
// ReadConfiguration replaces them.
void ModElement::Logout() {
    if (ElementBrowserView *browser = mod_element_palettes::Live(m_browser)) {
        browser->ResetCriteria(1);
        browser->ClearAfterLogout();
    }
    RefreshPalettes();
}

int32_t ModElement::NumberPositions(const IxUIDRef &document) {
    DataModelFactory *factory = Factory();
    DlgPosNumber dialog;
    dialog.SetFactory(factory);
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // A cancelled dialog and one without changes both end here with 0, before anything is written.
    if (dialog.GetResult() != dialog.GetOkButtonId() || !dialog.HasChanges())
        return 0;
    // A front end document without a database document has no element order to store, so the
    // numbering ends without an error.
    Document *dbDocument = GetDocDbContextByDokSlug(factory, document);
    if (!dbDocument)
        return 0;
    const dvfKeyObj file = dbDocument->GetDvfKey();
    ZTKeyArr ordered;
    if (const int32_t rc = dialog.GetOrderedElementKeys(ordered))
        return rc;
    // The order goes to the manager before the commands run: they are handed only the application
    // and the variant file, not the order itself.
    if (const int32_t rc = ClientElementMgr(factory).SortDocumentElements(dbDocument->GetDokKey(), ZTKeyArr(), ordered))
        return rc;
    // Each step is a command of its own on the document: what ran stays done when a later one fails.
    auto *sort = new (std::nothrow) CmdUpdateElementPosSort(GetApp());
    if (!sort)
        return ZTErr::ALLOCERR;
    sort->SetVariantFile(file);
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, sort))
        return rc;
    // Without a field module this step is skipped and the numbering goes on; only an error from
    // the update itself ends it.
    if (ModFieldPtr fields; fields)
        if (const int32_t rc = fields->UpdateAllFields(document, *dbDocument, dbDocument->GetTemplate(), 0, 0x7FFFFFFF))
            return rc;
    auto *order = new (std::nothrow) CmdUpdateAllCompsOrder(GetApp());
    if (!order)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, order))
        return rc;
    // Reached only when every step succeeded; after an early return this method has neither marked
    // the document as modified nor redrawn it.
    IxDocUtils::SetModified(document, 1);
    IxDocUtils::RefreshDocument(document);
    return 0;
}

// The order of the conditions matters: the address is read in the second and tested in the third.
// No factory, a failed lookup and an empty address all give 0.
int32_t ModElement::HasSimilarElementService() {
    DataModelFactory *factory = Factory();
    ZTString address;
    return factory && similar_elements::ServiceAddress(*factory, address) == 0 && address.GetLength() > 0 ? 1 : 0;
}

// Follows the element's variant to its variant type and takes the cluster from there: variant 12
// of type 3, whose kvtcltkeyi is 8, gives cluster 8. A cluster of 0 with result 0 means that the
// element lies in none, that clusters are not in use or that the element has no catalog or variant
// key. On an error cluster stays 0 too, so the result has to be tested first.
int32_t ModElement::GetElementCluster(const proData &element, int32_t &cluster) {
    cluster = 0;
    DataModelFactory *factory = Factory();
    if (!m_useCluster || element.prokatkeyi == 0 || element.prokavkeyi == 0)
        return 0;
    if (!factory)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    // The row itself is not used further; the load makes an element whose catalog cannot be read
    // an error, and FilterByUserClusters removes such an element.
    katData catalog;
    if (const int32_t rc = ClientKatMgr(factory).LoadByKey(katKeyObj(element.prokatkeyi), catalog, 0))
        return rc;
    kavData variant;
    if (const int32_t rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(element.prokavkeyi), variant))
        return rc;
    // A variant of no variant type lies in no cluster.
    if (variant.kavkvtkeyi == 0)
        return 0;
    kvtData variantType;
    if (const int32_t rc = ClientKvtMgr(factory).LoadByKey(kvtKeyObj(variant.kavkvtkeyi), variantType))
        return rc;
    cluster = variantType.kvtcltkeyi;
    return 0;
}

// The error is tested before the empty list on purpose. ReadConfiguration clears m_userClusters
// when the rights query fails, so with the tests swapped a failure would look like a user without
// clusters and let every element through.
int32_t ModElement::FilterByUserClusters(ZTObjArr &elements) {
    if (!m_useCluster)
        return 0;
    // A failed rights query shows nothing rather than every cluster.
    if (m_clusterRightsError) {
        elements.Reset(0);
        return m_clusterRightsError;
    }
    // Without any cluster of the user's there is nothing to filter by.
    if (m_userClusters.empty())
        return 0;
    // Runs backwards because DeleteAt moves the later elements down; going forwards would skip the
    // one after each deletion.
    for (int32_t i = elements.GetCount() - 1; i >= 0; --i) {
        const auto *element = static_cast<const proData *>(elements.GetAt(i));
        int32_t cluster = 0;
        const bool known = element && GetElementCluster(*element, cluster) == 0;
        const bool member = std::find(m_userClusters.begin(), m_userClusters.end(), cluster) != m_userClusters.end();
        // An element whose cluster cannot be found out is removed, one in no cluster stays. With
        // the user's clusters 3 and 8, elements of cluster 8 or 0 stay and those of cluster 5 go.
        if (!known || (cluster != 0 && !member))
            elements.DeleteAt(i);
    }
    return 0;
}

// Keeps the elements whose catalog is among those the user may see for this catalog type. Each way
// out before the filtering empties the list, so a caller that overlooks the code shows too little
// rather than too much. A catalog type of 0 is no error: the list is emptied and the result is 0.
int32_t ModElement::FilterByCatalogTypeRights(const ktyKeyObj &catalogType, ZTObjArr &elements) {
    DataModelFactory *factory = Factory();
    if (catalogType.ktykeyi == 0 || !factory) {
        elements.Reset(0);
        return factory ? 0 : VESKNGERR_MGR_NOT_AVAILABLE;
    }
    ZTObjArr allowed;
    if (const int32_t rc = ClientRightsMgr(factory).GetUserCatalogInfos(catalogType, allowed)) {
        elements.Reset(0);
        return rc;
    }
    std::vector<int32_t> catalogs;
    for (int32_t i = 0; i < allowed.GetCount(); ++i)
        catalogs.push_back(static_cast<const CatalogInfo *>(allowed.GetAt(i))->GetKey());
    // No allowed project keeps no element.
    for (int32_t i = elements.GetCount() - 1; i >= 0; --i) {
        const auto *element = static_cast<const proData *>(elements.GetAt(i));
        if (!element || std::find(catalogs.begin(), catalogs.end(), element->prokatkeyi) == catalogs.end())
            elements.DeleteAt(i);
    }
    return 0;
}

// 0 stands for no variant: no browser, a failed query or an empty selection.
int32_t ModElement::GetBrowserGroupingKey() const {
    // The first selected element's variant, also when several are selected.
    ElementBrowserView *browser = mod_element_palettes::Live(m_browser);
    ZTObjArr keys;
    if (!browser || browser->GetSelectedElementKeys(keys) != 0 || keys.GetCount() == 0)
        return 0;
    return static_cast<const proKeyObj *>(keys.GetAt(0))->prokavkeyi;
}

void ModElement::ShowAssignedThumbnails(const proKeyObj &element) {
    if (m_thumbnails)
        m_thumbnails->SetElement(element);
}

void ModElement::OnLanguageChanged(const LanguageContext &language) {
    if (ElementBrowserView *browser = mod_element_palettes::Live(m_browser))
        browser->OnLanguageChanged(language);
}

// A missing web preview is no error; the call then does nothing.
int32_t ModElement::ShowWebPreviewList(int32_t show) {
    if (m_webPreview) {
        if (show)
            m_webPreview->ShowPanel();
        else
            m_webPreview->HidePanel();
    }
    return 0;
}

// The result is reversed from what the name suggests: 1 means that there are no bounds, 0 that
// bounds holds a usable rectangle. The rectangle is written in both cases.
int32_t ModElement::GetDragBounds(ZTRealRect &bounds) const {
    bounds = m_dragBounds;
    return m_dragBounds.IsZero() ? 1 : 0;
}

// The thumbnails' maker comes from a slot that is read here once, so it has to be filled before
// this call. If it is empty, CreatePalettes leaves that palette out. Without memory the result is
// null.
ModVeskLayoutBase *MakeModElement() {
    ElementPaletteMakers makers;
    makers.makeBrowser = &MakeElementBrowser;
    makers.makeWebPreview = &MakeWebPreviewList;
    makers.makeThumbnails = AssignedThumbsMakerSlot.Get();
    return new (std::nothrow) ModElement(makers);
}
