// The element search palette's results: the found rows kept for the projects the user may
// access, listed and sorted, the group tree built from them, the selection making the current
// element, and everything emptied after a logout.
#include "modules/browser/PalElementBrowser.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModElementPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "modules/browser/EleListBoxData.h"
#include "modules/browser/ModElement.h"
#include "modules/browser/ElementBrowserCatalog.h"
#include "managers/proxies/ClientSortingProMgr.h"
#include "managers/objects/Document.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/browser/ElementResults.h"
#include "modules/browser/ElementSearch.h"
#include "modules/browser/GroupElementsTreeCtrlData.h"

int32_t PalElementBrowser::FindElements() {
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    ModElementPtr elements;
    if (!factory || !elements || !m_catalog)
        return 0;
    ClientSortingProMgr manager(factory);
    if (!manager.IsAttached())
        return ZTErr::ALLOCERR;
    ZTObjArr rows;
    // Criteria that passed the check are the last search and the history's newest entry, as the
    // user set them, even when a row then turns out invalid or the search fails.
    if (element_search::CountUsableRows(m_criteria) > 0)
        StoreSearch();
    int32_t outcome = element_search::kNoCriteria;
    int32_t rc = element_search::FindElements(*factory, manager, *elements.Get(), m_criteria,
                                              m_catalog->GetCatalogTypeKey(), rows, outcome);
    // Nothing found keeps the earlier result; the user was told.
    if (rc == 0 && outcome == element_search::kSearched && rows.GetCount() > 0)
        rc = SetResultElements(rows);
    return rc;
}

int32_t PalElementBrowser::ShowProjectElements() {
    if (m_criteriaShown)
        ToggleCriteria();
    const int32_t rc = LoadProjectElements();
    m_currentElement = proKeyObj();
    m_componentsLoaded = 0;
    return rc ? rc : RefreshComponentDetails(1);
}

int32_t PalElementBrowser::LoadProjectElements() {
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    Document *document = factory ? GetFrontDocDbContext(factory) : nullptr;
    ModElementPtr elements;
    if (!document || !elements)
        return 0;
    ZTObjArr rows;
    const int32_t catalogType = m_catalog ? m_catalog->GetLoadedCatalogTypeKey() : 0;
    if (const int32_t rc = element_search::LoadProjectElements(*factory, *elements.Get(), document->GetKatKeyValue(),
                                                               catalogType, rows))
        return rc;
    // Nothing left keeps the earlier result; the user was told.
    return rows.GetCount() > 0 ? SetResultElements(rows) : 0;
}

int32_t PalElementBrowser::SetResultElements(const ZTObjArr &rows) {
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    int32_t rc = factory && m_resultData ? 0 : ZTErr::ALLOCERR;
    ZTObjArr keys;
    // Without a loaded project type every row stays.
    const int32_t catalogType = m_catalog ? m_catalog->GetLoadedCatalogTypeKey() : 0;
    if (rc == 0)
        rc = element_results::KeepAccessibleProjects(*factory, catalogType, rows, keys);
    if (rc == 0) {
        rc = m_resultData->SetElements(keys);
        if (rc == 0)
            m_resultData->Resort();
    }
    if (rc == 0 && m_treeData) {
        ZTObjArr none;
        rc = m_treeData->SelectElements(none);
        if (rc == 0)
            rc = RebuildGroupTree();
    }
    m_currentElement = proKeyObj();
    m_componentsLoaded = 0;
    return rc;
}

int32_t PalElementBrowser::RebuildGroupTree() {
    if (!m_resultData || !m_treeData)
        return 0;
    ZTObjPtrArr rows;
    LBArray2 names;
    if (m_resultData->GetLoadedElements(rows, names) == 0)
        ZTDiscard(m_treeData->SetElements(rows, names, 1), "the tree reports nothing back");
    return 0;
}

int32_t PalElementBrowser::OnResultSelection() {
    ZTObjPtrArr selected;
    int32_t rc = m_resultData->GetSelectedElements(selected);
    m_resultData->UpdateFreeFieldHeaders(selected);
    m_currentElement = selected.GetCount() == 1 ? m_resultData->GetCurrentElementKey() : proKeyObj();
    m_componentsLoaded = 0;
    if (ModElementPtr module; module)
        module->ShowAssignedThumbnails(m_currentElement);
    if (rc == 0)
        rc = RefreshComponentDetails(1);
    if (rc == 0 && m_treeData) {
        ZTObjArr keys;
        for (int32_t i = 0; rc == 0 && i < selected.GetCount(); ++i) {
            const auto *row = static_cast<const proData *>(selected.GetAt(i));
            rc = keys.Add(proKeyObj(row->prokeyi, row->prokavkeyi));
        }
        if (rc == 0)
            rc = m_treeData->SelectElements(keys);
    }
    return rc;
}

int32_t PalElementBrowser::GetSelectedElementKeys(ZTObjArr &keys) {
    keys.Reset(0);
    ZTObjPtrArr selected;
    if (!m_resultData || m_resultData->GetSelectedElements(selected) != 0)
        return 0;
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const auto *row = static_cast<const proData *>(selected.GetAt(i));
        if (const int32_t rc = keys.Add(proKeyObj(row->prokeyi, row->prokavkeyi))) {
            keys.Reset(0);
            return rc;
        }
    }
    return 0;
}

int32_t PalElementBrowser::OnTreeSelection() {
    if (!m_treeData || !m_resultData)
        return 0;
    // The nodes' elements without the members of selected groups: a group is one element here.
    ZTObjArr keys;
    int32_t rc = m_treeData->GetSelectedElementKeys(keys, 0);
    if (rc == 0)
        rc = m_resultData->SelectElements(keys);
    if (rc == 0) {
        m_currentElement = keys.GetCount() == 1 ? static_cast<const proKeyObj &>(*keys.GetAt(0)) : proKeyObj();
        m_componentsLoaded = 0;
        rc = RefreshComponentDetails(1);
    }
    if (ModElementPtr module; module)
        module->ShowAssignedThumbnails(m_currentElement);
    return rc;
}

void PalElementBrowser::ClearAfterLogout() {
    if (m_impl.IsLoggedIn()) {
        // Someone is logged in again: the list stays and only the buttons follow.
        if (IsShown())
            UpdateButtonStates();
        return;
    }
    if (m_resultData) {
        ZTObjArr none;
        ZTDiscard(m_resultData->SetElements(none), "an empty set cannot fail to be taken");
    }
    m_currentElement = proKeyObj();
    m_componentsLoaded = 0;
    ClearComponentDetails();
    if (RefreshComponentDetails(1) == 0)
        ZTDiscard(RebuildGroupTree(), "always 0");
    UpdateButtonStates();
}
