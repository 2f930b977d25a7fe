/*
 * Supplies the child nodes of a logo tree, either level by level while browsing or as a whole from
 * the paths to the found logos. Each node is put both into its parent's child list and into the
 * shared node table, and the group of a node is looked up in that table by its key. Logo and
 * variant keys carry their own node number and that of the parent, which keeps several places of
 * one logo apart. Cluster nodes have no number, so logos directly below the root or a cluster have
 * parent number 0. Context and search results must be set before the tree is loaded.
 */
#include "modules/logos/LogoTreeLoader.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/LogoTreeLogoKey.h"
#include "datamodel/LogoTreeLvaKey.h"
#include "datamodel/cltData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "db/ZTObjArrPtrArr.h"
#include "managers/objects/LLogo.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/logos/LogoTreeShared.h"

#include <algorithm>
#include <new>

namespace logo_tree_loader {

int32_t LogoAt(const ZTObjArr &keys, int32_t i) {
    const auto *key = dynamic_cast<const lgoKeyObj *>(keys.GetAt(i));
    return key ? key->lgokeyi : 0;
}

// Anything that is no cluster key, null included, gives 0, the key of the global cluster.
int32_t FirstInt(const ZTDataSet2 *key) {
    const auto *cluster = dynamic_cast<const cltKeyObj *>(key);
    return cluster ? cluster->cltkeyi : 0;
}

} // namespace logo_tree_loader

using namespace logo_tree_loader;

LogoTreeLoader::LogoTreeLoader(IModuleApp *app, ZTObjHashTable *nodes) : LogoTreeLoaderBase(app, nodes) {}

LogoTreeLoader::~LogoTreeLoader() = default;

ZTWString LogoTreeLoader::GlobalNodeText() {
    ZTWString text(u"<");
    text += GetTextById(kGlobalText);
    text += ZTWString(u">");
    return text;
}

// Found logos belong to one catalog type and are dropped when it changes; other clusters or
// another variant type leave them in place.
void LogoTreeLoader::SetContext(const ktyKeyObj &catalogType, const ZTObjArr &clusters,
                                const kvtKeyObj &variantType) {
    if (catalogType.ktykeyi != m_catalogType.ktykeyi)
        m_found.Reset(0);
    m_catalogType.ktykeyi = catalogType.ktykeyi;
    if (&clusters != &m_clusters && m_clusters.CopyFrom(clusters) != 0)
        m_clusters.Reset(0);
    m_variantType.kvtkeyi = variantType.kvtkeyi;
}

// The flag is kept beside the list because the paths are looked up later, here in LoadSearchRoot
// and in the controller, and both must use the same value to get the same paths.
int32_t LogoTreeLoader::SetSearchResults(const ZTObjArr &logos, int32_t shortest) {
    m_shortest = shortest;
    return m_found.CopyFrom(logos);
}

// Numbers given out start at kFirstNodeNumber, so 0 can't be mistaken for a logo node.
int32_t LogoTreeLoader::NodeNumberOf(const ZTDataSet2 *key) {
    const auto *logo = KindOf(key) == kLogo ? static_cast<const LogoTreeLogoKey *>(key) : nullptr;
    return logo ? logo->nodeNumber : 0;
}

// The node number is what the caller is looking for, so the table can't be asked by key and is
// walked from end to end. The walk uses the table's own cursor; the loop body must not start
// another one or change the table.
const LogoTreeLogoKey *LogoTreeLoader::FindLogoNode(int32_t logo, int32_t parentNumber) {
    if (!m_nodes)
        return nullptr;
    for (ZTHashObj *entry = m_nodes->First(); entry; entry = m_nodes->Next()) {
        const auto *key = dynamic_cast<const LogoTreeLogoKey *>(static_cast<_ZTObjHNode *>(entry)->GetKey());
        if (key && key->lgokeyi == logo && key->parentNumber == parentNumber)
            return key;
    }
    return nullptr;
}

// The variant type is part of the match, besides the variant and the parent node.
const LogoTreeLvaKey *LogoTreeLoader::FindVariantNode(int32_t variant, int32_t variantType, int32_t parentNumber) {
    if (!m_nodes)
        return nullptr;
    for (ZTHashObj *entry = m_nodes->First(); entry; entry = m_nodes->Next()) {
        const auto *key = dynamic_cast<const LogoTreeLvaKey *>(static_cast<_ZTObjHNode *>(entry)->GetKey());
        if (key && key->lvakeyi == variant && key->lvakvtkeyi == variantType && key->parentNumber == parentNumber)
            return key;
    }
    return nullptr;
}

int32_t LogoTreeLoader::AddRegistered(LBObjArr &children, const ZTWString &name, const ZTDataSet2 &key) {
    return ZTObjGroup::AddChildNode(m_nodes, children, name, key);
}

// Logo 7 linked below the nodes 100 and 104 gets two keys, say number 105 with parent 100 and 106
// with parent 104. Loading the children of 100 again with reuse finds 105 and keeps it, so the
// node remains the same one for the tree.
int32_t LogoTreeLoader::AddLogo(LBObjArr &children, const ZTWString &name, int32_t logo, int32_t parentNumber,
                                bool reuse) {
    if (const LogoTreeLogoKey *found = reuse ? FindLogoNode(logo, parentNumber) : nullptr) {
        // Copied before the table is touched again.
        const LogoTreeLogoKey again(*found);
        return AddRegistered(children, name, again);
    }
    LogoTreeLogoKey key;
    key.lgokeyi = logo;
    key.nodeNumber = m_nextNode++;
    key.parentNumber = parentNumber;
    return AddRegistered(children, name, key);
}

// Stops at the first failure; the nodes added until then stay in children for the caller to deal
// with.
int32_t LogoTreeLoader::AddLogoNames(LBObjArr &children, const LBArray2 &names, int32_t parentNumber) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < names.GetCount(); ++i)
        rc = AddLogo(children, *names.GetTextAt(i), names.GetKeyAt(i), parentNumber, true);
    return rc;
}

// Appends the logo's variants of the current variant type. Without a factory it adds none and
// reports success.
int32_t LogoTreeLoader::AddVariants(LBObjArr &children, int32_t logo, int32_t parentNumber) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    LBObjArr variants;
    int32_t rc = ClientLogoMgr(factory).FillLogoVariantObjListOfType(lgoKeyObj(logo), m_variantType, variants);
    if (rc != 0)
        return rc;
    return logo_tree_shared::AddNamedVariants(variants, [&](const lvaKeyObj &variant, const ZTWString &name) {
        if (const LogoTreeLvaKey *found = FindVariantNode(variant.lvakeyi, variant.lvakvtkeyi, parentNumber)) {
            const LogoTreeLvaKey again(*found);
            return AddRegistered(children, name, again);
        }
        // Variants draw on the same counter as logos, so no number is given out twice between the
        // two kinds.
        LogoTreeLvaKey key;
        key.lvakeyi = variant.lvakeyi;
        key.lvakvtkeyi = variant.lvakvtkeyi;
        key.nodeNumber = m_nextNode++;
        key.parentNumber = parentNumber;
        return AddRegistered(children, name, key);
    });
}

// Cluster 0 is answered from the fixed text without asking the cluster manager.
int32_t LogoTreeLoader::ClusterName(int32_t cluster, ZTWString &name) {
    if (cluster == 0) {
        name = GlobalNodeText();
        return 0;
    }
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    cltData row;
    const int32_t rc = ClientCluMgr(factory).LoadByKey(cltKeyObj(cluster), row);
    if (rc == 0)
        name = row.cltbezc;
    return rc;
}

// With globalFirst the global cluster is held back from the sort and then moved to the top, so the
// caller must not sort the list again. Without it, it is added and sorted like the others.
int32_t LogoTreeLoader::AddClusterNodes(LBObjArr &children, const std::vector<int32_t> &clusters, bool globalFirst) {
    int32_t rc = 0;
    bool global = false;
    for (size_t i = 0; rc == 0 && i < clusters.size(); ++i) {
        if (clusters[i] == 0 && globalFirst) {
            global = true;
            continue;
        }
        ZTWString name;
        rc = ClusterName(clusters[i], name);
        if (rc == 0)
            rc = AddRegistered(children, name, cltKeyObj(clusters[i]));
    }
    children.SortByName(1);
    if (rc == 0 && global) {
        const cltKeyObj key(0);
        if ((rc = AddRegistered(children, GlobalNodeText(), key)) == 0) {
            // Added last, shown first.
            for (int32_t i = children.GetCount() - 1; rc == 0 && i > 0; --i)
                rc = children.Swap(i, i - 1);
        }
    }
    return rc;
}

// Loads one level, the direct children of key. What stands below the root depends on the context:
// several clusters give cluster nodes, a single one gives its top-level logos without a node for
// itself, and none gives the top-level logos of the whole catalog type.
int32_t LogoTreeLoader::LoadBrowsing(const ZTDataSet2 *key, LBObjArr &children) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ClientLogoMgr logos(factory);
    LBArray2 names;
    int32_t rc = 0;
    switch (KindOf(key)) {
    case kRoot:
        if (m_catalogType.ktykeyi == 0)
            return 0;
        if (m_clusters.GetCount() > 1) {
            std::vector<int32_t> clusters;
            for (int32_t i = 0; i < m_clusters.GetCount(); ++i)
                clusters.push_back(FirstInt(dynamic_cast<const ZTDataSet2 *>(m_clusters.GetAt(i))));
            return AddClusterNodes(children, clusters, true);
        }
        rc = m_clusters.GetCount() == 1
                 ? logos.FillClusterTopLogoNames(
                       m_catalogType, cltKeyObj(FirstInt(dynamic_cast<const ZTDataSet2 *>(m_clusters.GetAt(0)))),
                       names)
                 : logos.FillTopLogoNames(m_catalogType, names);
        if (rc == 0)
            rc = AddLogoNames(children, names, 0);
        children.SortByName(1);
        return rc;
    case kCluster:
        rc = logos.FillClusterTopLogoNames(m_catalogType, cltKeyObj(FirstInt(key)), names);
        if (rc == 0)
            rc = AddLogoNames(children, names, 0);
        children.SortByName(1);
        return rc;
    case kLogo: {
        const auto *logo = static_cast<const LogoTreeLogoKey *>(key);
        rc = logos.FillSubLogoNames(lgoKeyObj(logo->lgokeyi), names);
        if (rc == 0)
            rc = AddLogoNames(children, names, logo->nodeNumber);
        // Sorted before the variants are appended, as a sort afterwards would mix them in among
        // the sub-logos.
        children.SortByName(1);
        if (rc == 0) {
            // Sub-logos first, then the variants in an order of their own.
            LBObjArr variants;
            rc = AddVariants(variants, logo->lgokeyi, logo->nodeNumber);
            for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i)
                rc = children.Add(variants.GetName(i), *variants.GetDataSet(i));
        }
        return rc;
    }
    default:
        return 0;
    }
}

// An unknown logo is an error here, and it ends the building of the search tree. Without a factory
// the outputs are left as they are and the result is 0.
int32_t LogoTreeLoader::ReadLogoName(int32_t logo, ZTWString &name, int32_t *cluster) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    LLogo *held = ClientLogoMgr(factory).GetLogo(lgoKeyObj(logo));
    if (!held)
        return VESKNGERR_LGO_NOTFOUND;
    name = held->GetData().lgobezc;
    if (cluster)
        *cluster = held->GetClusterKey().cltkeyi;
    return 0;
}

// Fetches the paths of the found logos and builds the tree from them, not just the first level.
// The key lists are first turned into plain numbers, with the top-level logo at index 0; empty
// paths are dropped, so path[0] can be read below without a test.
int32_t LogoTreeLoader::LoadSearchRoot(LBObjArr &children) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory || !m_nodes)
        return 0;
    ZTObjArrPtrArr found;
    int32_t rc = ClientLogoMgr(factory).GetLogoPathsOfLogos(m_found, m_shortest, found);
    std::vector<Path> paths;
    for (int32_t i = 0; rc == 0 && i < found.GetCount(); ++i) {
        Path path;
        if (const ZTObjArr *keys = found.GetList(i))
            for (int32_t n = 0; n < keys->GetCount(); ++n)
                path.push_back(LogoAt(*keys, n));
        if (!path.empty())
            paths.push_back(std::move(path));
    }
    if (rc != 0)
        return rc;

    // No cluster level: the first logos of the paths become the children of the root, each once
    // however many paths begin with it. Reuse is off, so each gets a fresh node number.
    if (m_clusters.GetCount() < 2) {
        std::vector<int32_t> tops;
        for (const Path &path : paths) {
            if (std::find(tops.begin(), tops.end(), path[0]) != tops.end())
                continue;
            tops.push_back(path[0]);
            ZTWString name;
            if ((rc = ReadLogoName(path[0], name)) != 0 || (rc = AddLogo(children, name, path[0], 0, false)) != 0)
                return rc;
        }
        rc = BuildSearchTops(children, paths);
    } else {
        std::vector<int32_t> clusters;
        // Runs parallel to paths: entry p is the cluster of the top logo of path p.
        std::vector<int32_t> clusterOfPath;
        for (const Path &path : paths) {
            ZTWString name;
            int32_t cluster = 0;
            if ((rc = ReadLogoName(path[0], name, &cluster)) != 0)
                return rc;
            clusterOfPath.push_back(cluster);
            if (std::find(clusters.begin(), clusters.end(), cluster) == clusters.end())
                clusters.push_back(cluster);
        }
        // Here the global node takes its place among the names.
        if ((rc = AddClusterNodes(children, clusters, false)) != 0)
            return rc;
        // Each cluster node gets the indices of its own paths. With path clusters 3, 0, 3 the node
        // of cluster 3 continues with paths 0 and 2 and the global node with path 1.
        for (int32_t i = 0; rc == 0 && i < children.GetCount(); ++i) {
            auto *group = static_cast<ZTObjGroup *>(m_nodes->Find(*children.GetDataSet(i)));
            const int32_t cluster = FirstInt(children.GetDataSet(i));
            std::vector<size_t> selected;
            for (size_t p = 0; p < paths.size(); ++p)
                if (clusterOfPath[p] == cluster)
                    selected.push_back(p);
            if (group)
                rc = BuildSearchLevel(*group, paths, 0, selected);
        }
    }
    children.SortByName(1);
    return rc;
}

// Fills group with the logos that the selected paths have at index depth, then does the same for
// each of them one level deeper. For the paths 1-4-9, 1-5 and 1-4-8 the group of logo 1 at depth 1
// gets 4 and 5; logo 4 continues with the first and third path and gets 8 and 9 in name order.
int32_t LogoTreeLoader::BuildSearchLevel(ZTObjGroup &group, const std::vector<Path> &paths, size_t depth,
                                         const std::vector<size_t> &selected) {
    const int32_t parentNumber = NodeNumberOf(group.GetKey());
    LBArray2 candidates;
    int32_t rc = 0;
    for (size_t p : selected) {
        // A path that ended further up adds nothing at this depth, and a logo shared by several
        // paths is listed once. This also ends the recursion, as a level without candidates has
        // nothing to go down into.
        if (paths[p].size() <= depth || candidates.FindKey(paths[p][depth]) >= 0)
            continue;
        ZTWString name;
        if ((rc = ReadLogoName(paths[p][depth], name)) != 0 || (rc = candidates.Add(name, paths[p][depth])) != 0)
            return rc;
    }
    if ((rc = candidates.SortByText(1)) != 0)
        return rc;
    LBObjArr children;
    rc = AddLogoNames(children, candidates, parentNumber);
    // Logo nodes show their variants in a search too, after the sub-logos; a cluster has none. The
    // end of a path is visited as well, which is how the found logo gets its variants.
    if (rc == 0 && KindOf(group.GetKey()) == kLogo)
        rc = AddVariants(children, static_cast<const LogoTreeLogoKey *>(group.GetKey())->lgokeyi, parentNumber);
    if (rc != 0) {
        children.DeleteAll();
        return rc;
    }
    // The children must belong to the group before the recursion, which reads them back through
    // GetChildren.
    if ((rc = group.AdoptChildren(children)) != 0)
        return rc;
    for (int32_t c = 0; rc == 0 && c < candidates.GetCount(); ++c) {
        const int32_t logo = candidates.GetKeyAt(c);
        const std::vector<size_t> below = logo_tree_shared::PathsThrough(paths, depth, logo, selected);
        const LBObjArr &shown = group.GetChildren();
        for (int32_t i = 0; i < shown.GetCount(); ++i) {
            const auto *key = dynamic_cast<const LogoTreeLogoKey *>(shown.GetDataSet(i));
            if (!key || key->lgokeyi != logo)
                continue;
            // The table is asked with the full key of the child shown, node number included, so
            // the group filled is the one at this place and not another node of the same logo.
            if (auto *child = static_cast<ZTObjGroup *>(m_nodes->Find(*key)))
                rc = BuildSearchLevel(*child, paths, depth + 1, below);
            break;
        }
    }
    return rc;
}

// Takes the whole subtree out of the table, deepest nodes first. A child's group is reached
// through its table entry, so what lies below it has to go before the entry does.
int32_t LogoTreeLoader::ReleaseGroup(ZTObjGroup &group) {
    LBObjArr &children = group.GetChildren();
    int32_t rc = 0;
    for (int32_t i = 0; i < children.GetCount(); ++i) {
        const ZTDataSet2 *key = children.GetDataSet(i);
        if (!key || !m_nodes)
            continue;
        if (auto *child = static_cast<ZTObjGroup *>(m_nodes->Find(*key)); child && rc == 0)
            rc = ReleaseGroup(*child);
        m_nodes->Remove(*key);
        if (rc != 0)
            break;
    }
    // Comes last because the keys used for Remove are read from this child list.
    group.Clear();
    return rc;
}

// Asks for the cluster's top-level logos in the current catalog type. A failed query counts as no
// children, since the result has no room for an error.
int32_t LogoTreeLoader::OtherHasChildren(const ZTDataSet2 *key) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (KindOf(key) != kCluster)
        return 0;
    ZTObjArr logos;
    return factory && ClientLogoMgr(factory).GetClusterTopLogos(m_catalogType, cltKeyObj(FirstInt(key)), logos) == 0 &&
                   logos.GetCount() > 0
               ? 1
               : 0;
}

// Sub-logos are enough for a yes; variants are asked about when there are none. A logo that can't
// be found counts as having no children, unlike in ReadLogoName, where it is an error.
int32_t LogoTreeLoader::LogoHasChildren(const LogoTreeLogoKey &key) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ClientLogoMgr logos(factory);
    const lgoKeyObj logo(key.lgokeyi);
    LLogo *held = logos.GetLogo(logo);
    if (!held)
        return 0;
    return held->GetSubLogoKeys().GetCount() > 0 ? 1 : (logos.HasVariants(logo) ? 1 : 0);
}
