/*
 * Fills the choice lists of the element browser and narrows them by the user's rights and
 * clusters. Init reads the cluster switch, the user name and the user's clusters, on which the
 * later filters depend, then loads the catalog types. Selecting a type takes a use of it at its
 * manager and loads its project records into m_records; campaigns, projects and variants follow
 * from these. LoadCampaigns runs LoadProjects, which in turn runs LoadProjectVariants, so a change
 * further up refreshes what lies below. Lists are sorted before their special entries go in front,
 * and one that fails while being built is emptied.
 */
#include "modules/browser/ElementBrowserCatalog.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/abpData.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/oczData.h"
#include "datamodel/saiData.h"
#include "datamodel/staData.h"
#include "datamodel/strData.h"
#include "managers/objects/Catalog.h"
#include "managers/proxies/ClientAbpMgr.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientOczMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientSaiMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/ClientStrMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/MenuInfoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/CatalogInfo.h"

#include <algorithm>
#include <set>
#include <vector>

namespace element_browser_catalog {

constexpr int32_t kAllText = (6 << 16) | 5;
constexpr int32_t kHeadVariantsText = (6 << 16) | 1853;
// The type under which LoadCampaigns requests cluster assignments; the oczobjkeyi of the rows it
// gets is matched with saikeyi.
constexpr int16_t kCampaignObjects = 4000;

// Must run before the special entries are inserted at index 0, otherwise they would be sorted in
// among the names.
int32_t SortByName(LBArray2 &list) {
    return list.SortByText(1);
}

// "<all>" first, only where there is a choice to make.
int32_t InsertAllEntry(LBArray2 &list) {
    // Key 0 marks the entry as no restriction. A list with one row keeps just that row.
    return list.GetCount() > 1 ? list.InsertAt(0, GetTextById(kAllText), 0) : 0;
}

int32_t InsertHeadVariantsEntry(LBArray2 &list) {
    return list.GetCount() > 1
               ? list.InsertAt(0, GetTextById(kHeadVariantsText), PalElementBrowserCatalog::kHeadVariants)
               : 0;
}

// One row is enough here, unlike for the other two entries, since taking none is already a second
// choice. GetCampaignKey relies on this entry being at index 0.
int32_t InsertNoneEntry(LBArray2 &list) {
    return list.GetCount() > 0 ? list.InsertAt(0, ZTWString(u" - "), 0) : 0;
}

} // namespace element_browser_catalog

using namespace element_browser_catalog;

PalElementBrowserCatalog::PalElementBrowserCatalog(IModuleApp &app) : m_app(app) {}

PalElementBrowserCatalog::~PalElementBrowserCatalog() = default;

// May be null; the methods here test it before they build a manager on it.
DataModelFactory *PalElementBrowserCatalog::Factory() const {
    return m_app.GetDataModelFactory();
}

// Open unless there is something to compare: with clusters switched off, a project without a
// cluster or a user without clusters, the answer is true.
bool PalElementBrowserCatalog::IsClusterOfUser(int32_t cluster) const {
    if (!m_useCluster || cluster == 0 || m_userClusters.GetCount() == 0)
        return true;
    return m_userClusters.Find(cluster) >= 0;
}

// With clusters switched off or no factory, the list is empty and the result 0, which
// IsCatalogTypeVisible takes as no restriction.
int32_t PalElementBrowserCatalog::GetCatalogTypeClusters(int32_t catalogType, ZTObjArr &clusters) {
    clusters.Reset(0);
    DataModelFactory *factory = Factory();
    if (!m_useCluster || !factory)
        return 0;
    return ClientCluMgr(factory).LoadKeysByKty(ktyKeyObj(catalogType), clusters);
}

// One common cluster is enough: a type in clusters 1 and 2 is visible to a user in 2 and 5. A type
// without clusters is visible, and so is any readable type for a user without them; a type whose
// clusters cannot be read is hidden.
bool PalElementBrowserCatalog::IsCatalogTypeVisible(int32_t catalogType) {
    if (!m_useCluster)
        return true;
    ZTObjArr clusters;
    if (GetCatalogTypeClusters(catalogType, clusters) != 0)
        return false;
    if (clusters.GetCount() == 0 || m_userClusters.GetCount() == 0)
        return true;
    for (int32_t i = 0; i < clusters.GetCount(); ++i)
        if (m_userClusters.Find(static_cast<const cltKeyObj *>(clusters.GetAt(i))->cltkeyi) >= 0)
            return true;
    return false;
}

int32_t PalElementBrowserCatalog::RemoveInvisibleCatalogTypes(ZTObjArr &catalogTypes) {
    if (!m_useCluster)
        return 0;
    // Runs from the end so that a deletion does not shift the entries still to be checked.
    for (int32_t i = catalogTypes.GetCount() - 1; i >= 0; --i)
        if (!IsCatalogTypeVisible(static_cast<const ktyKeyObj *>(catalogTypes.GetAt(i))->ktykeyi))
            catalogTypes.DeleteAt(i);
    return 0;
}

// The steps build on each other: the cluster switch decides whether the user's clusters are read,
// and the type list needs both of these and the user name. An unreadable configuration section
// does not stop the rest; its error is returned at the end, while a failure to load the types is
// not reported.
int32_t PalElementBrowserCatalog::Init() {
    DataModelFactory *factory = Factory();
    if (!factory)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    ZTWConfig *central = nullptr;
    const int32_t result = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
    if (result == 0 && central) {
        central->SetSectionA("Admin", 0);
        // A missing key leaves the flag as it was.
        int32_t flag = m_useCluster;
        ZTDiscard(central->GetBool("UseCluster", flag, m_useCluster), "the flag keeps its value when missing");
        m_useCluster = flag;
    }
    m_userName = ZTWString();
    m_userClusters.FreeBlock();
    DataBaseMgr(factory).GetUserName(m_userName);
    if (!m_userName.IsEmpty() && m_useCluster) {
        ZTObjArr clusters;
        if (ClientRightsMgr(factory).GetUserClusters(ktyKeyObj(), clusters) == 0)
            for (int32_t i = 0; i < clusters.GetCount(); ++i)
                if (m_userClusters.Add(static_cast<const cltKeyObj *>(clusters.GetAt(i))->cltkeyi))
                    break;
    }
    ZTDiscard(LoadCatalogTypes(), "an unreadable list stays empty, as the user sees");
    return result;
}

int32_t PalElementBrowserCatalog::LoadCatalogTypes() {
    m_types.Clear();
    DataModelFactory *factory = Factory();
    if (!factory)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    ClientKtyMgr types(factory);
    ZTObjArr keys;
    int32_t rc = types.LoadKeysByUser(bnuKeyObj(m_userName), keys);
    // A user without project types of his own sees them all.
    if (rc == 0 && keys.GetCount() == 0)
        rc = types.LoadAllKeys(keys);
    // Filtering the keys first saves loading rows that would be dropped. A type whose row cannot
    // be read is then left out without failing the list.
    if (rc == 0)
        rc = RemoveInvisibleCatalogTypes(keys);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        ktyData row;
        if (types.LoadByKey(*static_cast<const ktyKeyObj *>(keys.GetAt(i)), row) == 0)
            rc = m_types.Add(row.ktybezc, row.ktykeyi);
    }
    if (rc == 0)
        rc = SortByName(m_types);
    if (rc != 0) {
        m_types.Clear();
        return rc;
    }
    // m_typeIndex is kept, although the same index may name another type in the new list.
    // LoadCatalogType compares keys rather than indexes, so it notices this.
    return LoadCatalogType();
}

// An index outside the list gives 0, which the loaders take as no type selected.
int32_t PalElementBrowserCatalog::GetCatalogTypeKey() const {
    return m_typeIndex >= 0 && m_typeIndex < m_types.GetCount() ? m_types.GetKeyAt(m_typeIndex) : 0;
}

// Index 0 is the " - " entry, so it counts as no campaign, just like an index outside the list.
int32_t PalElementBrowserCatalog::GetCampaignKey() const {
    return m_campaignIndex > 0 && m_campaignIndex < m_campaigns.GetCount() ? m_campaigns.GetKeyAt(m_campaignIndex) : 0;
}

// Without a login the caller gets an empty list and no error, even if types are still loaded.
int32_t PalElementBrowserCatalog::GetCatalogTypes(LBArray2 &out) const {
    if (!m_app.IsLoggedIn()) {
        out.Clear();
        return 0;
    }
    return out.CopyFrom(m_types);
}

// A key that is not in the list selects the first type. If that is already the current one nothing
// is reloaded.
void PalElementBrowserCatalog::SelectCatalogType(int32_t catalogType) {
    if (m_types.GetCount() == 0)
        return;
    int32_t at = m_types.FindKey(catalogType);
    if (at < 0)
        at = 0;
    if (at == m_typeIndex)
        return;
    m_typeIndex = at;
    // Comes first because it fills m_records, from which LoadProjects builds its list. The last
    // LoadProjects also rebuilds the variants, so they end up matching the type at m_typeIndex.
    ZTDiscard(LoadCatalogType(), "the lists of a type that cannot be loaded stay empty");
    ZTDiscard(LoadCampaigns(), "an unreadable list stays empty");
    ZTDiscard(LoadProjectVariants(catalogType), "an unreadable list stays empty");
    ZTDiscard(LoadProjects(), "an unreadable list stays empty");
    ReloadMenus();
}

// Gives back the use taken by LoadCatalogType, at most once, since the flag is cleared whatever
// the manager answers. It goes by m_heldType because LoadCatalogType has already overwritten
// m_loadedType when it calls this.
void PalElementBrowserCatalog::ReleaseHeldType() {
    DataModelFactory *factory = Factory();
    if (m_typeHeld && factory)
        ZTDiscard(ClientCatalogTypeMgr(factory).ReleaseCatalogType(ktyKeyObj(m_heldType)),
                  "the type stays with its manager");
    m_typeHeld = false;
    m_heldType = 0;
}

// With index -1, SelectCatalogType sees a change for whatever type it gets. m_loadedType keeps its
// value, but the cleared held flag makes LoadCatalogType load even the same key again.
void PalElementBrowserCatalog::ResetCatalogType() {
    ReleaseHeldType();
    m_typeIndex = -1;
    m_records.Reset(0);
}

// Loading the type that is already held is a no-op, which keeps the use count at one. After a
// failed load the held flag is false, so the next call with the same key tries again.
int32_t PalElementBrowserCatalog::LoadCatalogType() {
    const int32_t key = GetCatalogTypeKey();
    if (key == m_loadedType && m_typeHeld)
        return 0;
    m_loadedType = key;
    if (key == 0)
        return 0;
    DataModelFactory *factory = Factory();
    if (!factory)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    // Each load adds a use: the type held before gives its use back first.
    ReleaseHeldType();
    // Emptied before the load so that a failure does not leave the projects of the previous type
    // on show.
    m_records.Reset(0);
    ClientCatalogTypeMgr types(factory);
    if (const int32_t rc = types.LoadCatalogType(ktyKeyObj(key), 0))
        return rc;
    m_typeHeld = true;
    m_heldType = key;
    return ClientRightsMgr(factory).GetUserCatalogInfos(ktyKeyObj(key), m_records);
}

// Lists the campaigns of the current type that are not reserved for other clusters, then rebuilds
// the projects, which depend on the chosen campaign.
int32_t PalElementBrowserCatalog::LoadCampaigns() {
    m_campaigns.Clear();
    const int32_t type = GetCatalogTypeKey();
    DataModelFactory *factory = Factory();
    int32_t rc = 0;
    if (type != 0 && factory) {
        ClientSaiMgr campaigns(factory);
        ZTObjArr keys, assignments;
        rc = campaigns.LoadKeysByKty(ktyKeyObj(type), keys);
        if (rc == 0)
            rc = ClientOczMgr(factory).LoadByType(kCampaignObjects, assignments);
        // A campaign can be in both sets, and then own wins. For a user in cluster 2, a campaign
        // assigned to 1 and 2 is shown, one assigned to 1 alone is hidden, and one without an
        // assignment is shown.
        std::set<int32_t> own, foreign;
        for (int32_t i = 0; rc == 0 && i < assignments.GetCount(); ++i) {
            const auto &row = *static_cast<const oczData *>(assignments.GetAt(i));
            (m_userClusters.Find(row.oczcltkeyi) >= 0 ? own : foreign).insert(row.oczobjkeyi);
        }
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
            saiData row;
            if (campaigns.LoadByKey(*static_cast<const saiKeyObj *>(keys.GetAt(i)), row) != 0)
                continue;
            // A campaign of another cluster only is hidden.
            if (assignments.GetCount() == 0 || own.count(row.saikeyi) || !foreign.count(row.saikeyi))
                rc = m_campaigns.Add(row.saibezc, row.saikeyi);
        }
        if (rc == 0)
            rc = SortByName(m_campaigns);
        if (rc == 0)
            rc = InsertNoneEntry(m_campaigns);
        if (rc != 0)
            m_campaigns.Clear();
    }
    // Runs even if the campaigns failed, so the project list matches the now empty campaign list.
    // The first error is the one returned.
    const int32_t projects = LoadProjects();
    return rc ? rc : projects;
}

// A catalogType of 0 stands for the current type. With no type at all the list is empty and the
// result is 0.
int32_t PalElementBrowserCatalog::LoadProjectVariants(int32_t catalogType) {
    m_variants.Clear();
    const int32_t type = catalogType ? catalogType : GetCatalogTypeKey();
    DataModelFactory *factory = Factory();
    if (type == 0 || !factory)
        return 0;
    int32_t rc = ClientCatalogTypeMgr(factory).GetVariantTypeNamesTranslated(ktyKeyObj(type), m_language, m_variants, 1);
    ClientRightsMgr rights(factory);
    // Goes from the end because removing an entry moves up those behind it; the first failed
    // removal ends the loop.
    for (int32_t i = m_variants.GetCount() - 1; rc == 0 && i >= 0; --i)
        if (!rights.IsKvtAssigned(kvtKeyObj(m_variants.GetKeyAt(i))))
            rc = LBArrayRemoveAt(m_variants, i);
    if (rc == 0)
        rc = SortByName(m_variants);
    // Both special entries go to index 0, so the one inserted last leads: all, head variants, then
    // the names. Two names become four rows; a single name stays alone, since neither entry is
    // added to it.
    if (rc == 0)
        rc = InsertHeadVariantsEntry(m_variants);
    if (rc == 0)
        rc = InsertAllEntry(m_variants);
    if (rc != 0)
        m_variants.Clear();
    return rc;
}

// Filters the records already in m_records, so another campaign needs no new request for projects.
// Rights are read on each call, and the campaign key comes from m_campaigns, which must therefore
// be loaded before.
int32_t PalElementBrowserCatalog::LoadProjects() {
    m_projects.Clear();
    const int32_t campaign = GetCampaignKey();
    const int32_t type = GetCatalogTypeKey();
    DataModelFactory *factory = Factory();
    int32_t rc = 0;
    if (type != 0 && factory) {
        ClientRightsMgr rights(factory);
        const bool planning = rights.MaySeeCatalogsInPlanning() != 0;
        // The right to every document also opens closed and done projects.
        const bool allDocuments = DocumentRightsMgr(factory).MayAccessAllDocuments() != 0;
        const bool closed = allDocuments || rights.MaySeeClosedCatalogs() != 0;
        const bool done = allDocuments || rights.MaySeeDoneCatalogs() != 0;
        for (int32_t i = 0; rc == 0 && i < m_records.GetCount(); ++i) {
            const auto &project = *static_cast<const CatalogInfo *>(m_records.GetAt(i));
            if (campaign != 0 && project.GetGroupKey() != campaign)
                continue;
            const int16_t state = project.GetStatus();
            // State 0 needs no right, and a state outside 0 to 3 is hidden. A user with the right
            // to all documents but not to planning sees states 0, 1 and 2, but not 3.
            const bool shown = state == 0 || (state == 1 && closed) || (state == 2 && done) || (state == 3 && planning);
            if (shown && IsClusterOfUser(project.GetClusterKey()))
                rc = m_projects.Add(project.GetName(), project.GetKey());
        }
        if (rc == 0)
            rc = SortByName(m_projects);
        if (rc == 0)
            rc = InsertAllEntry(m_projects);
        if (rc != 0)
            m_projects.Clear();
    }
    // The variants are rebuilt even when no project could be listed; an error from the projects
    // takes precedence over one from here.
    const int32_t variants = LoadProjectVariants(type);
    return rc ? rc : variants;
}

// The index is stored unchecked; GetCampaignKey turns one outside the list into no campaign, and
// the projects are then not narrowed.
int32_t PalElementBrowserCatalog::SelectCampaign(int32_t index) {
    m_campaignIndex = index;
    return LoadProjects();
}

int32_t PalElementBrowserCatalog::SelectCampaignByName(const ZTWString &name) {
    if (m_campaigns.GetCount() > 0) {
        // Without a match the " - " entry stays selected. Of several campaigns with the same name
        // the last one wins, as the loop does not stop at a match.
        m_campaignIndex = 0;
        for (int32_t i = 0; i < m_campaigns.GetCount(); ++i)
            if (*m_campaigns.GetTextAt(i) == name)
                m_campaignIndex = i;
    }
    return LoadProjects();
}

void PalElementBrowserCatalog::ReloadMenus() {
    if (DataModelFactory *factory = Factory())
        ZTDiscard(MenuInfoMgr(factory).LoadMenus(kvtKeyObj(0)), "the field menus then stay as they were");
}

// A plan whose row cannot be read is left out; a failure to get the keys or to add a row empties
// the list.
int32_t PalElementBrowserCatalog::LoadWorkingPlans() {
    m_plans.Clear();
    DataModelFactory *factory = Factory();
    if (!factory)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    ClientAbpMgr plans(factory);
    ZTObjArr keys;
    int32_t rc = plans.LoadAllKeys(keys);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        abpData row;
        if (plans.LoadByKey(*static_cast<const abpKeyObj *>(keys.GetAt(i)), row) == 0)
            rc = m_plans.Add(row.abpbezc, row.abpkeyi);
    }
    if (rc == 0)
        rc = SortByName(m_plans);
    if (rc == 0)
        rc = InsertAllEntry(m_plans);
    if (rc != 0)
        m_plans.Clear();
    return rc;
}

// Without a project the list is empty and the call succeeds, so the caller need not check for a
// selection first.
int32_t PalElementBrowserCatalog::GetSections(int32_t project, LBArray2 &out) {
    out.Clear();
    DataModelFactory *factory = Factory();
    if (project == 0 || !factory)
        return 0;
    ClientStrMgr sections(factory);
    ZTObjArr keys;
    int32_t rc = sections.LoadKeysByKat(katKeyObj(project), keys);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        strData row;
        if (sections.LoadByKey(*static_cast<const strKeyObj *>(keys.GetAt(i)), row) == 0)
            rc = out.Add(row.strbezc, row.strkeyi);
    }
    if (rc == 0)
        rc = SortByName(out);
    if (rc == 0)
        rc = InsertNoneEntry(out);
    if (rc != 0)
        out.Clear();
    return rc;
}

// Plan 0 asks for the statuses of all plans, where the same text can occur several times; such
// texts are merged into one row. No special entry is added.
int32_t PalElementBrowserCatalog::GetDocumentStatuses(int32_t plan, LBArray2 &out) {
    out.Clear();
    DataModelFactory *factory = Factory();
    if (!factory)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    ZTObjArr rows;
    ClientStaMgr statuses(factory);
    int32_t rc = plan != 0 ? statuses.LoadByAbp(abpKeyObj(plan), rows) : statuses.LoadAll(rows);
    // In ascending number, so that of equal texts the first status keeps its key.
    std::vector<const staData *> ordered;
    // These pointers refer to the objects in rows, so rows has to stay unchanged until the list is
    // built.
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        ordered.push_back(static_cast<const staData *>(rows.GetAt(i)));
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const staData *a, const staData *b) { return a->stanums < b->stanums; });
    // If statuses 10 and 20 share a text, 10 comes first and its stakeys is kept, while 20 finds
    // the text present and is skipped. The list is sorted by name only after this.
    for (const staData *row : ordered)
        if (rc == 0 && out.FindText(row->stabezc) < 0)
            rc = out.Add(row->stabezc, row->stakeys);
    if (rc == 0)
        rc = SortByName(out);
    if (rc != 0)
        out.Clear();
    return rc;
}

int32_t PalElementBrowserCatalog::GetFolioVersions(int32_t project, LBArray2 &out) {
    out.Clear();
    DataModelFactory *factory = Factory();
    if (project == 0 || !factory)
        return 0;
    ClientCatalogMgr catalogs(factory);
    // A catalog the manager already has is used as it is, and loading is tried only when it is not
    // found. If no catalog comes back in spite of success, the list stays empty and no error is
    // returned.
    Catalog *catalog = catalogs.FindCatalog(katKeyObj(project));
    int32_t rc = catalog ? 0 : catalogs.LoadCatalog(katKeyObj(project), &catalog);
    if (rc == 0 && catalog)
        rc = catalog->GetPaginationVariants(out);
    if (rc == 0)
        rc = SortByName(out);
    if (rc == 0)
        rc = InsertAllEntry(out);
    if (rc != 0)
        out.Clear();
    return rc;
}
