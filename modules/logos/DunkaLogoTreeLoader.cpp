/*
 * Supplies the nodes of a logo tree from ClientDunkaLogoMgr, either level by level while browsing
 * or as the branches that lead to found logos. EnsureLoaded brings a logo's content into the
 * manager once and notes it in m_loaded; ReleaseGroup removes the note so that the next expansion
 * reads again. AddLogos and AddVariants turn keys into child nodes for both ways of loading.
 * Without a data model factory the methods mostly deliver nothing and report no error.
 */
#include "modules/logos/DunkaLogoTreeLoader.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/lvaData.h"
#include "managers/objects/DunkaLogo.h"
#include "managers/proxies/ClientDunkaLogoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/logos/LogoTreeShared.h"

#include <algorithm>

namespace dunka_logo_tree_loader {

// Null and keys of another class give 0, since dynamic_cast turns both into null.
int32_t DunkaLogoOf(const ZTDataSet2 *key) {
    const auto *logo = dynamic_cast<const DunkaLogoKeyObj *>(key);
    return logo ? logo->nCatID : 0;
}

// Gives the position or -1. An entry that is no logo key counts as logo 0, so the lists should
// hold logo keys only.
int32_t FindLogoIn(const ZTObjArr &keys, int32_t logo) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (DunkaLogoOf(dynamic_cast<const ZTDataSet2 *>(keys.GetAt(i))) == logo)
            return i;
    return -1;
}

// The arrays inside belong to the caller, and emptying the list does not delete them; SetSize then
// removes the pointers that have become invalid.
void FreeDunkaPaths(ZTPtrArr &paths) {
    for (int32_t i = 0; i < paths.GetCount(); ++i)
        delete static_cast<ZTObjArr *>(paths.GetAt(i));
    paths.SetSize(0);
}

} // namespace dunka_logo_tree_loader

using namespace dunka_logo_tree_loader;

DunkaLogoTreeLoader::DunkaLogoTreeLoader(IModuleApp *app, ZTObjHashTable *nodes) : LogoTreeLoaderBase(app, nodes) {}

DunkaLogoTreeLoader::~DunkaLogoTreeLoader() = default;

// A type other than 0 is just stored. Type 0 also clears the nodes, the search results, the loaded
// marks and the remembered root.
void DunkaLogoTreeLoader::SetCatalogType(const ktyKeyObj &catalogType) {
    m_catalogType.ktykeyi = catalogType.ktykeyi;
    if (catalogType.ktykeyi != 0)
        return;
    // Only this tree's nodes go: the table is shared with the standard tree.
    if (m_nodes) {
        // The keys are gathered first and removed afterwards, because removing entries during the
        // First/Next walk would disturb it.
        ZTObjArr keys;
        for (ZTHashObj *entry = m_nodes->First(); entry; entry = m_nodes->Next()) {
            const ZTObject *key = static_cast<_ZTObjHNode *>(entry)->GetKey();
            const auto *set = dynamic_cast<const ZTDataSet2 *>(key);
            if (set && (KindOf(set) == kLogo || KindOf(set) == kVariant))
                ZTDiscard(keys.Add(*set), "short of memory a node stays until the next reset");
        }
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            m_nodes->Remove(*keys.GetAt(i));
    }
    m_found.Reset(0);
    m_loaded.Reset(0);
    // -1 means not yet known and makes GetRootKey ask the manager again.
    m_root = DunkaLogoKeyObj(-1);
}

int32_t DunkaLogoTreeLoader::SetSearchResults(const ZTObjArr &logos) {
    return m_found.CopyFrom(logos);
}

// Asks the manager once and then answers from m_root. A failed request leaves -1 in place, so the
// next call tries again; without a factory root becomes -1 and the result is still 0.
int32_t DunkaLogoTreeLoader::GetRootKey(DunkaLogoKeyObj &root) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (m_root.nCatID == -1 && factory) {
        DunkaLogoKeyObj found;
        if (const int32_t rc = ClientDunkaLogoMgr(factory).GetSymbolRootKey(found))
            return rc;
        m_root = found;
    }
    root = m_root;
    return 0;
}

bool DunkaLogoTreeLoader::IsLoaded(int32_t logo) const {
    return FindLogoIn(m_loaded, logo) >= 0;
}

void DunkaLogoTreeLoader::ForgetLoaded(int32_t logo) {
    const int32_t at = FindLogoIn(m_loaded, logo);
    if (at >= 0)
        m_loaded.DeleteAt(at);
}

// Returns 0 at once for a logo that is already loaded. The root is filled by LoadVLFolders, any
// other logo by its sub-logos and then its variants.
int32_t DunkaLogoTreeLoader::EnsureLoaded(const DunkaLogoKeyObj &logo) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory || IsLoaded(logo.nCatID))
        return 0;
    ClientDunkaLogoMgr logos(factory);
    DunkaLogoKeyObj root;
    int32_t rc = GetRootKey(root);
    if (rc == 0 && logo.nCatID == root.nCatID)
        rc = logos.LoadVLFolders(logo);
    else if (rc == 0 && (rc = logos.LoadChildLogos(logo)) == 0)
        rc = logos.LoadLogoVariants(logo);
    // Noted only after every part was read, so a failed load is repeated on the next call.
    return rc == 0 ? m_loaded.Add(logo) : rc;
}

// Turns the manager's key lists into plain numbers, one vector per path. paths is emptied first,
// so without a factory or without logos the caller gets an empty list and not old content.
int32_t DunkaLogoTreeLoader::GetPaths(const ZTObjArr &logos, std::vector<std::vector<int32_t>> &paths) {
    paths.clear();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    DunkaLogoKeyObj root;
    int32_t rc = factory ? GetRootKey(root) : 0;
    if (!factory || rc != 0 || logos.GetCount() == 0)
        return rc;
    ZTPtrArr found;
    rc = ClientDunkaLogoMgr(factory).GetPathsToRoot(logos, root, found);
    for (int32_t i = 0; rc == 0 && i < found.GetCount(); ++i) {
        Path path;
        if (const auto *keys = static_cast<const ZTObjArr *>(found.GetAt(i)))
            for (int32_t n = 0; n < keys->GetCount(); ++n)
                path.push_back(DunkaLogoOf(dynamic_cast<const ZTDataSet2 *>(keys->GetAt(n))));
        // Empty paths are dropped here, which is why LoadSearchRoot may read path[0] untested.
        if (!path.empty())
            paths.push_back(std::move(path));
    }
    // Reached after a failure too, since the manager may already have delivered some arrays by
    // then.
    FreeDunkaPaths(found);
    return rc;
}

// Collects names and keys, sorts them and only then creates nodes, so the children appear by name
// and an unknown logo ends the call before any node exists.
int32_t DunkaLogoTreeLoader::AddLogos(LBObjArr &children, const ZTObjArr &logos, bool byType) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ClientDunkaLogoMgr manager(factory);
    LBObjArr list;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < logos.GetCount(); ++i) {
        const DunkaLogoKeyObj key(DunkaLogoOf(dynamic_cast<const ZTDataSet2 *>(logos.GetAt(i))));
        const DunkaLogo *logo = manager.FindLogo(key);
        if (!logo)
            return VESKNGERR_LGO_NOTFOUND;
        // Below the root the logos of another project type stay out.
        const int32_t type = logo->GetCatalogTypeKey().ktykeyi;
        // With type 3 set, logos of type 3 and those of type 0 are shown while one of type 5 is
        // left out. Only the level below the root asks for this filter.
        if (byType && type != 0 && type != m_catalogType.ktykeyi)
            continue;
        rc = list.Add(logo->GetName(), key);
    }
    list.SortByName(1);
    for (int32_t i = 0; rc == 0 && i < list.GetCount(); ++i)
        rc = ZTObjGroup::AddChildNode(m_nodes, children, list.GetName(i), *list.GetDataSet(i));
    return rc;
}

int32_t DunkaLogoTreeLoader::AddVariants(LBObjArr &children, int32_t logo) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    LBObjArr variants;
    int32_t rc = ClientDunkaLogoMgr(factory).FillLogoVariantObjList(DunkaLogoKeyObj(logo), variants);
    if (rc != 0)
        return rc;
    // The callback makes one node for each variant and name it is given, with a key built from
    // nothing but the variant key and its type.
    return logo_tree_shared::AddNamedVariants(variants, [&](const lvaKeyObj &variant, const ZTWString &name) {
        return ZTObjGroup::AddChildNode(m_nodes, children, name, lvaKeyObj(variant.lvakeyi, variant.lvakvtkeyi));
    });
}

// Gives one level of children for the key. Each step runs only if the one before returned 0, and
// the logo has to be loaded before its child keys are asked for.
int32_t DunkaLogoTreeLoader::LoadBrowsing(const ZTDataSet2 *key, LBObjArr &children) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ClientDunkaLogoMgr logos(factory);
    ZTObjArr below;
    int32_t rc = 0;
    switch (KindOf(key)) {
    case kRoot: {
        // Without a project type the tree is empty, and the manager is not asked.
        if (m_catalogType.ktykeyi == 0)
            return 0;
        DunkaLogoKeyObj root;
        if ((rc = GetRootKey(root)) == 0 && (rc = EnsureLoaded(root)) == 0 &&
            (rc = logos.GetChildLogoKeys(root, below)) == 0)
            rc = AddLogos(children, below, true);
        return rc;
    }
    case kLogo: {
        const DunkaLogoKeyObj logo(DunkaLogoOf(key));
        // Sub-logos are added before the variants, so they come first in the branch.
        if ((rc = EnsureLoaded(logo)) == 0 && (rc = logos.GetChildLogoKeys(logo, below)) == 0 &&
            (rc = AddLogos(children, below, false)) == 0)
            rc = AddVariants(children, logo.nCatID);
        return rc;
    }
    default:
        return 0;
    }
}

// Shows the first logo of each path once: the paths 4-9, 4-11 and 6 give the top nodes 4 and 6.
// The levels below them are built from the same paths.
int32_t DunkaLogoTreeLoader::LoadSearchRoot(LBObjArr &children) {
    std::vector<Path> paths;
    int32_t rc = GetPaths(m_found, paths);
    if (rc != 0 || !m_nodes)
        return rc;
    ZTObjArr tops;
    for (const Path &path : paths)
        if (FindLogoIn(tops, path[0]) < 0 && (rc = tops.Add(DunkaLogoKeyObj(path[0]))) != 0)
            return rc;
    if ((rc = AddLogos(children, tops, false)) != 0)
        return rc;
    return BuildSearchTops(children, paths);
}

// Builds the branch below one found path step and calls itself for the next. selected holds the
// indexes of the paths that run through this group, and depth is the position in them where its
// children stand. For the paths 4-9 and 4-11, group 4 at depth 1 gets the sub-logos 9 and 11;
// below 9 only the first path remains, and it ends at depth 2.
int32_t DunkaLogoTreeLoader::BuildSearchLevel(ZTObjGroup &group, const std::vector<Path> &paths, size_t depth,
                                              const std::vector<size_t> &selected) {
    const DunkaLogoKeyObj own(DunkaLogoOf(group.GetKey()));
    ZTObjArr candidates;
    int32_t rc = 0;
    for (size_t p : selected) {
        // Skips paths that end at this group and sub-logos that an earlier path already brought
        // in.
        if (paths[p].size() <= depth || FindLogoIn(candidates, paths[p][depth]) >= 0)
            continue;
        // The group's logo names its sub-logos once they are in the cache.
        if (candidates.GetCount() == 0 && (rc = EnsureLoaded(own)) != 0)
            return rc;
        if ((rc = candidates.Add(DunkaLogoKeyObj(paths[p][depth]))) != 0)
            return rc;
    }
    LBObjArr children;
    rc = AddLogos(children, candidates, false);
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // Where all paths end, EnsureLoaded was not called above, so just the variants are read. The
    // logo is not marked as loaded, because its sub-logos are still missing.
    if (rc == 0 && factory && !IsLoaded(own.nCatID))
        rc = ClientDunkaLogoMgr(factory).LoadLogoVariants(own);
    if (rc == 0)
        rc = AddVariants(children, own.nCatID);
    if (rc != 0) {
        // The group has not taken the children yet, so they are cleaned up here.
        children.DeleteAll();
        return rc;
    }
    if ((rc = group.AdoptChildren(children)) != 0)
        return rc;
    const LBObjArr &shown = group.GetChildren();
    for (int32_t i = 0; rc == 0 && i < shown.GetCount(); ++i) {
        // Variants have no level below them; only logos are followed further.
        if (KindOf(shown.GetDataSet(i)) != kLogo)
            continue;
        const int32_t logo = DunkaLogoOf(shown.GetDataSet(i));
        const std::vector<size_t> below = logo_tree_shared::PathsThrough(paths, depth, logo, selected);
        // The list holds names and keys, the group itself lives in the node table and is found
        // there by its key.
        if (auto *child = static_cast<ZTObjGroup *>(m_nodes->Find(*shown.GetDataSet(i))))
            rc = BuildSearchLevel(*child, paths, depth + 1, below);
    }
    return rc;
}

// The mark is removed even if releasing the nodes failed; that result is still returned.
int32_t DunkaLogoTreeLoader::ReleaseGroup(ZTObjGroup &group) {
    const int32_t rc = ZTObjGroup::ReleaseChildNodes(m_nodes, group);
    // Expanded again, the branch is read from the manager again.
    const ZTDataSet2 *key = group.GetKey();
    if (KindOf(key) == kLogo)
        ForgetLoaded(DunkaLogoOf(key));
    else if (KindOf(key) == kRoot)
        ForgetLoaded(m_root.nCatID);
    return rc;
}

// Has to load the logo to know, but the load is noted, so expanding it afterwards does not read it
// again. A failure counts as no children.
int32_t DunkaLogoTreeLoader::LogoHasChildren(const DunkaLogoKeyObj &key) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    const DunkaLogoKeyObj logo(key.nCatID);
    if (!factory || EnsureLoaded(logo) != 0)
        return 0;
    ClientDunkaLogoMgr logos(factory);
    ZTObjArr keys;
    if (logos.GetChildLogoKeys(logo, keys) == 0 && keys.GetCount() > 0)
        return 1;
    // Asked only when there are no sub-logos, because a logo with variants alone can be expanded
    // too.
    return logos.GetLogoVariantKeys(logo, keys) == 0 && keys.GetCount() > 0 ? 1 : 0;
}
