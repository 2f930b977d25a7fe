/*
 * Fetches the children of a tree node when it is opened and tells beforehand whether a node can be
 * opened. LoadChildren picks a loader by the kind of the node's key; these ask the managers for
 * keys and names and add a node for each entry that is to be shown. HasChildren answers partly
 * from state the loaders leave behind: the root fills the project cache, a project type marks its
 * campaigns that hold projects, and the project lists mark projects with sections. The order from
 * the root downwards therefore matters, and a change in one loader can alter the answers for the
 * level below it.
 */
#include "modules/docpalette/OpenDocTreeLoader.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/LBObjArr.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "datamodel/hirData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "datamodel/saiData.h"
#include "datamodel/strData.h"
#include "datamodel/thrData.h"
#include "db/LongKeyObj.h"
#include "managers/objects/HierarchySelector.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientSaiMgr.h"
#include "managers/proxies/ClientStrMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/proxies/ThreadingTreeMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/values/ThreadingTree.h"

namespace open_doc_tree_loader {

// Top hierarchies of a project are of kind 3.
constexpr int16_t kProjectHierarchies = 3;

// A missing key gives 0, so callers can ask for the kind of an absent parent without a check of
// their own.
int32_t KindOf(const ZTDataSet2 *key) {
    return key ? key->GetClassId() : 0;
}

// Gives 0 for a missing key and for a class that is not listed. A new node kind needs a line here,
// or its loader would be called with key 0.
int32_t FirstValue(const ZTDataSet2 *key) {
    if (!key)
        return 0;
    if (const auto *k = dynamic_cast<const LongKeyObj *>(key))
        return k->keyi;
    if (const auto *k = dynamic_cast<const ktyKeyObj *>(key))
        return k->ktykeyi;
    if (const auto *k = dynamic_cast<const cltKeyObj *>(key))
        return k->cltkeyi;
    if (const auto *k = dynamic_cast<const saiKeyObj *>(key))
        return k->saikeyi;
    if (const auto *k = dynamic_cast<const katKeyObj *>(key))
        return k->katkeyi;
    if (const auto *k = dynamic_cast<const strKeyObj *>(key))
        return k->strkeyi;
    if (const auto *k = dynamic_cast<const hirKeyObj *>(key))
        return k->hirkeyi;
    if (const auto *k = dynamic_cast<const thrKeyObj *>(key))
        return k->thrkeyi;
    return 0;
}

ZTWString Enclosed(const char16_t *open, const ZTWString &name, const char16_t *close) {
    ZTWString out(open);
    out += name;
    out += close;
    return out;
}

} // namespace open_doc_tree_loader

using namespace open_doc_tree_loader;

OpenDocTreeLoader::OpenDocTreeLoader(IModuleApp *app, ZTObjHashTable *nodes) : ZTNodeTableLoader(nodes), m_app(app) {}

OpenDocTreeLoader::~OpenDocTreeLoader() = default;

// An empty result means that the project is hidden, and MakeProjectNodes then adds no node.
// Project "Alpha" in state 2 becomes "(Alpha)" with doneRight and is hidden without it. State 4 is
// hidden whatever the rights, and states outside 1 to 4 show the plain name.
ZTWString OpenDocTreeLoader::DecorateProject(const ZTWString &name, int32_t state, int32_t closedRight,
                                             int32_t doneRight, int32_t planningRight) {
    switch (state) {
    case 1:
        return closedRight ? Enclosed(u"[", name, u"]") : ZTWString();
    case 2:
        return doneRight ? Enclosed(u"(", name, u")") : ZTWString();
    case 3:
        return planningRight ? Enclosed(u"{", name, u"}") : ZTWString();
    case 4:
        return ZTWString();
    default:
        return name;
    }
}

// Returns 0 on each path. A missing application, section or entry shows only as value 0, so a flag
// that cannot be read counts as off.
int32_t OpenDocTreeLoader::ReadAdminFlag(const char *key, int32_t &value) {
    value = 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    ZTWConfig *central = nullptr;
    if (!factory || ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0 || !central)
        return 0;
    if (central->SetSectionA("Admin", 0) == 0)
        ZTDiscard(central->GetLong(key, value, 0), "absent: 0");
    return 0;
}

// A 0 leaves that field unchecked, and the remaining conditions must hold for the same project.
// CacheHolds(0, 5, 12) asks for a project in cluster 5 and campaign 12, whatever its type.
bool OpenDocTreeLoader::CacheHolds(int32_t projectType, int32_t cluster, int32_t campaign) const {
    for (int32_t i = 0; i < m_projects.GetCount(); ++i) {
        const auto *p = static_cast<const katData *>(m_projects.GetAt(i));
        if ((projectType == 0 || p->katktykeyi == projectType) && (cluster == 0 || p->katcltkeyi == cluster) &&
            (campaign == 0 || p->katsaikeyi == campaign))
            return true;
    }
    return false;
}

int32_t OpenDocTreeLoader::LoadChildren(ZTObjGroup &group) {
    // Also empties the project cache. Until the root is loaded again, CacheHolds finds nothing,
    // and campaigns below a cluster report no children.
    if (m_suppress) {
        m_projects.Reset(0);
        return 0;
    }
    const ZTDataSet2 *key = group.GetKey();
    const ZTDataSet2 *parent = group.GetParentKey();
    LBObjArr children;
    int32_t rc = 0;
    // Some kinds need their parent too: a cluster takes the project type from it, while an
    // all-projects node or a campaign checks whether it hangs below a cluster. A kind without a
    // case leaves the list empty with rc 0, so the node ends up without children.
    switch (KindOf(key)) {
    case kRoot:
        rc = LoadRoot(children);
        break;
    case kProjectType:
        rc = LoadProjectType(FirstValue(key), children);
        break;
    case kCluster:
        rc = LoadCluster(FirstValue(parent), FirstValue(key), children);
        break;
    case kAllProjects:
        rc = LoadAllProjects(FirstValue(key), KindOf(parent) == kCluster ? FirstValue(parent) : 0, children);
        break;
    case kCampaign:
        rc = LoadCampaign(parent, FirstValue(key), children);
        break;
    case kProject:
        rc = LoadProject(FirstValue(key), children);
        break;
    case kHierarchy:
        rc = LoadHierarchy(*key, children);
        break;
    case kThreadingTree:
        rc = LoadThreadingTree(*key, children);
        break;
    default:
        break;
    }
    // A failed list leaves the node with the children it had.
    if (rc != 0)
        return rc;
    group.Clear();
    return group.AdoptChildren(children);
}

// Shows a project type when the user may access all documents or has the type in the rights list,
// and in both cases only if IsKtyInWork agrees. Afterwards it fills the project cache for the
// types shown.
int32_t OpenDocTreeLoader::LoadRoot(LBObjArr &children) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    const lanKeyObj language(m_language);
    ZTObjArr types;
    int32_t rc = ClientKtyMgr(factory).LoadAllKeyNames(language, types);
    ClientRightsMgr rights(factory);
    // With access to all documents the rights list is not fetched and stays empty, which is why
    // the test in the loop asks for this flag first.
    const int32_t all = rc == 0 && DocumentRightsMgr(factory).MayAccessAllDocuments() != 0;
    LBObjArr visible;
    if (rc == 0 && !all)
        rc = rights.GetUserCatalogTypes(language, visible);
    ZTObjArr shown;
    for (int32_t i = 0; rc == 0 && i < types.GetCount(); ++i) {
        const auto *type = static_cast<const KeyNameData *>(types.GetAt(i));
        const ktyKeyObj key(type->_nKey);
        if ((all || visible.FindKey(key) >= 0) && rights.IsKtyInWork(key)) {
            // Collects the same keys as the nodes, so that the cache below is loaded for just
            // these types.
            rc = shown.Add(key);
            if (rc == 0)
                rc = AddNode(children, type->_aName, key);
        }
    }
    if (rc != 0)
        return rc;
    children.SortByName(1);
    // The campaign marks are derived from the project cache, so both are emptied together. Without
    // a shown type they stay empty.
    m_projects.Reset(0);
    m_campaignsWithProjects.FreeBlock();
    if (shown.GetCount() == 0)
        return 0;
    ZTWString user;
    DataBaseMgr(factory).GetUserName(user);
    // One load covers the shown types, so later checks for campaigns with projects need no further
    // query. An error here is returned to LoadChildren, which then does not take over the new root
    // nodes.
    return ClientKatMgr(factory).LoadVisibleByTypes(bnuKeyObj(user), shown, m_projects);
}

int32_t OpenDocTreeLoader::LoadProjectType(int32_t projectType, LBObjArr &children) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    // The flag is cleared before the read, so further project types use the value already held in
    // m_useClusters, even when the setting was absent.
    if (m_readClusterSetting) {
        m_readClusterSetting = 0;
        ZTDiscard(ReadAdminFlag("UseCluster", m_useClusters), "clusters stay off");
    }
    const ktyKeyObj type(projectType);
    int32_t rc = 0;
    // Clusters replace the campaign list: once a cluster node exists, the method returns before
    // the campaigns are loaded. A user without clusters for this type falls through to the
    // campaigns although the setting is on.
    if (m_useClusters) {
        ZTObjArr clusters;
        LBArray2 names;
        rc = ClientRightsMgr(factory).GetUserClusters(type, clusters);
        if (rc == 0 && clusters.GetCount() > 0)
            rc = ClientCatalogTypeMgr(factory).GetClusterNames(type, names);
        for (int32_t i = 0; rc == 0 && i < clusters.GetCount(); ++i) {
            const auto *cluster = static_cast<const cltKeyObj *>(clusters.GetAt(i));
            // A cluster without an entry in the name list is still added, with an empty text, so
            // its contents stay reachable.
            const int32_t at = names.FindKey(cluster->cltkeyi);
            const ZTWString *name = at >= 0 ? names.GetTextAt(at) : nullptr;
            rc = AddNode(children, name ? *name : ZTWString(), *cluster);
        }
        if (rc != 0) {
            children.DeleteAll();
            return rc;
        }
        children.SortByName(1);
        if (children.GetCount() > 0)
            return 0;
    }
    ZTObjArr campaigns;
    rc = ClientSaiMgr(factory).LoadKeyNamesForUser(type, campaigns);
    for (int32_t i = 0; rc == 0 && i < campaigns.GetCount(); ++i) {
        const auto *campaign = static_cast<const KeyNameData *>(campaigns.GetAt(i));
        // Sets or removes the mark that HasChildren reads for this campaign, so loading the type
        // again corrects old marks. If no cached project of type 3 belongs to campaign 12, the
        // mark goes and the node reports no children. The campaign itself is added either way.
        if (CacheHolds(projectType, 0, campaign->_nKey))
            rc = m_campaignsWithProjects.AddUnique(campaign->_nKey);
        else
            ZTDiscard(m_campaignsWithProjects.RemoveKey(campaign->_nKey), "always -1");
        if (rc == 0)
            rc = AddNode(children, campaign->_aName, saiKeyObj(campaign->_nKey));
    }
    if (rc != 0)
        return rc;
    // Sorting comes first because the all-projects node is put at position 0 and would otherwise
    // be sorted in among the campaigns.
    children.SortByName(1);
    return InsertAllProjects(projectType, children);
}

// Sets no campaign marks, unlike LoadProjectType. For campaigns below a cluster, HasChildren asks
// the project cache directly with the cluster's key.
int32_t OpenDocTreeLoader::LoadCluster(int32_t projectType, int32_t cluster, LBObjArr &children) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTObjArr campaigns;
    int32_t rc = ClientSaiMgr(factory).LoadKeyNamesByKtyClt(ktyKeyObj(projectType), cltKeyObj(cluster), campaigns);
    for (int32_t i = 0; rc == 0 && i < campaigns.GetCount(); ++i) {
        const auto *campaign = static_cast<const KeyNameData *>(campaigns.GetAt(i));
        rc = AddNode(children, campaign->_aName, saiKeyObj(campaign->_nKey));
    }
    if (rc != 0)
        return rc;
    children.SortByName(1);
    return InsertAllProjects(projectType, children);
}

int32_t OpenDocTreeLoader::InsertAllProjects(int32_t projectType, LBObjArr &children) {
    // The key carries the project type's value under the class id kAllProjects. For type 3 it
    // holds 3, which LoadChildren reads back as the type when the node is opened. The cluster is
    // not part of the key and has to come from the parent node.
    const LongKeyObj all(projectType, kAllProjects);
    // Any failure to register this node has always been told as a lack of memory.
    if (RegisterNode(all) != 0)
        return ZTErr::ALLOCERR;
    return children.InsertAt(0, GetTextById(kAllProjectsText), all);
}

int32_t OpenDocTreeLoader::LoadAllProjects(int32_t projectType, int32_t cluster, LBObjArr &children) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTObjArr projects;
    ZTKeyArr states, sections;
    ClientKatMgr catalogs(factory);
    // Below a cluster the query goes by the cluster alone, with campaign 0 where LoadCampaign
    // passes a real campaign key. Elsewhere it goes by the project type. The type is still handed
    // on in both cases, for the rights check in MakeProjectNodes.
    const int32_t rc = cluster != 0
                           ? catalogs.NamesByCluster(cltKeyObj(cluster), saiKeyObj(0), projects, states, sections)
                           : catalogs.VisibleNamesByType(ktyKeyObj(projectType), projects, states, sections);
    return rc != 0 ? rc : MakeProjectNodes(projectType, projects, states, sections, children);
}

// The campaign's key does not tell its project type, which MakeProjectNodes needs for the rights
// check. It comes from the parent directly, or from the cluster's row when the parent is a
// cluster. Below another parent it stays 0.
int32_t OpenDocTreeLoader::LoadCampaign(const ZTDataSet2 *parent, int32_t campaign, LBObjArr &children) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    int32_t projectType = 0, rc = 0;
    const int32_t cluster = KindOf(parent) == kCluster ? FirstValue(parent) : 0;
    if (KindOf(parent) == kProjectType) {
        projectType = FirstValue(parent);
    } else if (cluster != 0) {
        cltData row;
        rc = ClientCluMgr(factory).LoadByKey(cltKeyObj(cluster), row);
        projectType = row.cltktykeyi;
    }
    ZTObjArr projects;
    ZTKeyArr states, sections;
    ClientKatMgr catalogs(factory);
    // A failed load of the cluster row skips the query, and its error is returned.
    if (rc == 0)
        rc = cluster != 0 ? catalogs.NamesByCluster(cltKeyObj(cluster), saiKeyObj(campaign), projects, states, sections)
                          : catalogs.VisibleNamesBySai(saiKeyObj(campaign), projects, states, sections);
    return rc != 0 ? rc : MakeProjectNodes(projectType, projects, states, sections, children);
}

// The three lists run in parallel: entry i of states and sections belongs to project i. m_app is
// used without a check, so a caller must have obtained a factory from it first, as LoadAllProjects
// and LoadCampaign do.
int32_t OpenDocTreeLoader::MakeProjectNodes(int32_t projectType, const ZTObjArr &projects, const ZTKeyArr &states,
                                            const ZTKeyArr &sections, LBObjArr &children) {
    // Lists of different length cannot be matched by index, so no nodes are made and the result is
    // 0, as for an empty list.
    if (projects.GetCount() == 0 || states.GetCount() != projects.GetCount() ||
        sections.GetCount() != projects.GetCount())
        return 0;
    DataModelFactory *factory = m_app->GetDataModelFactory();
    ClientRightsMgr rights(factory);
    // This right opens closed and done projects together, without the single rights being asked.
    // Projects in planning still need their own right.
    const int32_t closedProjects = DocumentRightsMgr(factory).MayAccessAllDocuments2() != 0;
    const int32_t planning = rights.MaySeeCatalogsInPlanning() != 0;
    const int32_t closed = closedProjects || rights.MaySeeClosedCatalogs() != 0;
    const int32_t done = closedProjects || rights.MaySeeDoneCatalogs() != 0;
    LBObjArr visible;
    // For project type 0 no list is fetched, and the empty list then leaves no project out in the
    // loop below.
    int32_t rc = projectType != 0 ? rights.GetUserCatalogs(ktyKeyObj(projectType), visible) : 0;
    for (int32_t i = 0; rc == 0 && i < projects.GetCount(); ++i) {
        const auto *project = static_cast<const KeyNameData *>(projects.GetAt(i));
        // The mark is set before the rights and state checks, so it is kept for hidden projects
        // too. HasChildren uses it to answer for a project without a query.
        if (sections.GetAt(i) != 0)
            rc = m_withSections.AddUnique(project->_nKey);
        else
            ZTDiscard(m_withSections.RemoveKey(project->_nKey), "always -1");
        const katKeyObj key(project->_nKey);
        if (rc != 0 || (visible.GetCount() > 0 && visible.FindKey(key) < 0))
            continue;
        // The state decides last: a project that passed the rights list can still get an empty
        // text here and be left out.
        const ZTWString shown = DecorateProject(project->_aName, states.GetAt(i), closed, done, planning);
        if (!shown.IsEmpty())
            rc = AddNode(children, shown, key);
    }
    return rc;
}

// Lists the sections first and the hierarchies after them.
int32_t OpenDocTreeLoader::LoadProject(int32_t project, LBObjArr &children) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTObjArr sections;
    int32_t rc = ClientStrMgr(factory).LoadKeyNamesByKat(katKeyObj(project), sections);
    for (int32_t i = 0; rc == 0 && i < sections.GetCount(); ++i) {
        const auto *section = static_cast<const KeyNameData *>(sections.GetAt(i));
        rc = AddNode(children, section->_aName, strKeyObj(section->_nKey));
    }
    if (rc != 0)
        return rc;
    int32_t alphabetical = 0;
    ZTDiscard(ReadAdminFlag("SortSectionsAlphabetically", alphabetical), "by number");
    // Sorted before the hierarchies are added, so the sort touches the sections alone and the
    // hierarchies stay behind them. With the flag off, the sections keep the order in which they
    // were loaded.
    if (alphabetical)
        children.SortByName(1);
    HierarchySelector selector(katKeyObj(project), kProjectHierarchies, 0);
    ZTWString user;
    DataBaseMgr(factory).GetUserName(user);
    selector.SetUserName(user);
    LBObjArr hierarchies;
    HierarchyMgr manager(factory);
    // The hierarchies of the project are loaded first and then listed through the same manager
    // with the selector. HasChildren uses the same pair of calls, so a change to the selection
    // belongs in both places.
    rc = manager.LoadHierarchiesOfMaster(project, HierarchySelector::kCatalogMaster, kProjectHierarchies, 0);
    if (rc == 0)
        rc = manager.GetHierarchyEntries(selector, 0, hierarchies, 0);
    if (rc == 0)
        rc = AddNodes(children, hierarchies);
    return rc;
}

// Nested hierarchies come first, then the root threading trees, both in the order delivered, with
// no sort by name as LoadThreadingTree does. A key that is not a hirKeyObj gives no children and
// no error.
int32_t OpenDocTreeLoader::LoadHierarchy(const ZTDataSet2 &hierarchy, LBObjArr &children) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const auto *key = dynamic_cast<const hirKeyObj *>(&hierarchy);
    if (!factory || !key)
        return 0;
    LBObjArr nested;
    int32_t rc = HierarchyMgr(factory).GetChildEntries(*key, 0, nested, 0);
    if (rc == 0)
        rc = AddNodes(children, nested);
    ZTObjArr trees;
    if (rc == 0)
        rc = ThreadingTreeMgr(factory).GetRootTrees(hierarchy, trees, 1);
    // Entries that are not loaded ThreadingTree objects are skipped, since the node text is taken
    // from the tree's row.
    for (int32_t i = 0; rc == 0 && i < trees.GetCount(); ++i)
        if (const auto *tree = dynamic_cast<const ThreadingTree *>(trees.GetAt(i)))
            rc = AddNode(children, tree->GetRow().thrbezc, thrKeyObj(tree->GetRow().thrkeyi));
    return rc;
}

int32_t OpenDocTreeLoader::LoadThreadingTree(const ZTDataSet2 &tree, LBObjArr &children) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTObjArr trees;
    int32_t rc = ThreadingTreeMgr(factory).GetSubTrees(tree, trees);
    for (int32_t i = 0; rc == 0 && i < trees.GetCount(); ++i)
        if (const auto *child = dynamic_cast<const ThreadingTree *>(trees.GetAt(i)))
            rc = AddNode(children, child->GetRow().thrbezc, thrKeyObj(child->GetRow().thrkeyi));
    // After an error the sort is skipped, because LoadChildren does not use the list then.
    if (rc == 0)
        children.SortByName(1);
    return rc;
}

// Decides whether a node can be opened, without building its children. A failed query counts as no
// children, because the result has no room for an error.
int32_t OpenDocTreeLoader::HasChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    const ZTDataSet2 *parent = group.GetParentKey();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    switch (KindOf(key)) {
    case kRoot:
    case kProjectType:
    case kCluster:
    case kAllProjects:
        // These kinds answer 1 without a look at the data, so such a node may turn out empty when
        // it is opened.
        return 1;
    case kCampaign:
        // Directly below a project type the marks set by LoadProjectType decide. Below a cluster
        // the cache is searched: campaign 12 in cluster 5 can be opened if a cached project has
        // both keys. The type is passed as 0, since the cluster already narrows the search.
        if (KindOf(parent) == kProjectType)
            return m_campaignsWithProjects.Find(FirstValue(key)) >= 0 ? 1 : 0;
        if (KindOf(parent) == kCluster)
            return CacheHolds(0, FirstValue(parent), FirstValue(key)) ? 1 : 0;
        return 0;
    case kProject: {
        // The mark is tested first because it needs no query. A project without sections can still
        // have hierarchies, so a missing mark alone does not settle the answer.
        if (m_withSections.Find(FirstValue(key)) >= 0)
            return 1;
        if (!factory)
            return 0;
        HierarchySelector selector(katKeyObj(FirstValue(key)), kProjectHierarchies, 0);
        ZTObjArr hierarchies;
        HierarchyMgr manager(factory);
        // Asks for keys instead of entries, as only their number matters here. If the load fails,
        // the second call is not made and the answer is 0.
        return manager.LoadHierarchiesOfMaster(FirstValue(key), HierarchySelector::kCatalogMaster, kProjectHierarchies,
                                               0) == 0 &&
                       manager.GetHierarchyKeys(selector, 0, hierarchies, 0) == 0 && hierarchies.GetCount() > 0
                   ? 1
                   : 0;
    }
    case kHierarchy: {
        const auto *hierarchy = dynamic_cast<const hirKeyObj *>(key);
        if (!factory || !hierarchy)
            return 0;
        HierarchyMgr hierarchies(factory);
        ZTObjArr assigned;
        // Nested hierarchies and assignments are tried first, and one hit is enough. The root
        // trees are asked for only when both bring nothing.
        if (hierarchies.HasChildren(*hierarchy, 0) ||
            (hierarchies.GetAssignmentsOfHierarchy(*hierarchy, 0, assigned, 1) == 0 && assigned.GetCount() > 0))
            return 1;
        ZTObjArr trees;
        return ThreadingTreeMgr(factory).GetRootTrees(*key, trees, 0) == 0 && trees.GetCount() > 0 ? 1 : 0;
    }
    case kThreadingTree:
        // Without a factory the answer is 0, in line with LoadThreadingTree, which then adds no
        // nodes.
        return factory && ThreadingTreeMgr(factory).HasSubTrees(*key) ? 1 : 0;
    default:
        return 0;
    }
}
