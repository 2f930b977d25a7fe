/*
 * Keeps a logo tree list box in step with its context and translates between item numbers and
 * logo, variant and cluster keys. Context and search results go to the loader first and a rebuild
 * follows, because the new nodes come from the loader. Item 0 is the root; with more than one
 * cluster in the context the items below it are clusters, otherwise logos, and the walks along
 * logo paths allow for both shapes. Items below a node exist once it is expanded, so reaching a
 * deep logo means expanding its path from the top.
 */
#include "modules/logos/LogoTreeCtrlData.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/LogoTreeLogoKey.h"
#include "datamodel/LogoTreeLvaKey.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "db/ZTObjArrPtrArr.h"
#include "ix/core/IxAlert.h"
#include "managers/objects/LLogo.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/logos/LogoTreeLoader.h"
#include "modules/logos/LogoTreeShared.h"

#include <vector>

namespace logo_tree_ctrl_data {

// A missing key counts as class 0, so the result of GetItemKey can be passed on untested.
int32_t ClassOfNode(const ZTDataSet2 *key) {
    return key ? key->GetClassId() : 0;
}

// The class id is compared before the static_cast, so a node of another kind gives null and not a
// wrongly typed pointer.
const cltKeyObj *AsCluster(const ZTDataSet2 *key) {
    return ClassOfNode(key) == StandardLogoNodes::kCluster ? static_cast<const cltKeyObj *>(key) : nullptr;
}

// Compares the lists as sets, whatever their order. Both directions are needed because of
// duplicates: {3,3} and {3,4} have equal counts and each key of the first is in the second, but 4
// is missing from the first.
bool SameKeys(const ZTObjArr &a, const ZTObjArr &b) {
    if (a.GetCount() != b.GetCount())
        return false;
    const ZTDataSetKeyComparator byKey;
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (b.FindWith(*a.GetAt(i), &byKey) < 0 || a.FindWith(*b.GetAt(i), &byKey) < 0)
            return false;
    return true;
}

// An empty path, or a first key that is no logo key, gives 0.
int32_t FirstLogoOf(const ZTObjArr &path) {
    const auto *key = path.GetCount() > 0 ? dynamic_cast<const lgoKeyObj *>(path.GetAt(0)) : nullptr;
    return key ? key->lgokeyi : 0;
}

} // namespace logo_tree_ctrl_data

using namespace logo_tree_ctrl_data;

LogoTreeCtrlData::LogoTreeCtrlData(IModuleApp *app, ZTObjHashTable *nodes, LogoTreeLoader *loader)
    : LogoTreeCtrlBase(nodes, loader), m_app(app), m_loader(loader) {}

LogoTreeCtrlData::~LogoTreeCtrlData() = default;

// With catalog type 0 the loader has no children for the root, and with the found logos gone there
// are no search paths either, so the rebuild leaves an empty tree.
void LogoTreeCtrlData::Reset() {
    if (m_loader) {
        ZTDiscard(m_loader->SetSearchResults(ZTObjArr(), 1), "an empty list copies without memory");
        m_loader->SetContext(ktyKeyObj(0), ZTObjArr(), kvtKeyObj(0));
    }
    ZTDiscard(Rebuild(0, 1), "an empty tree is what is left either way");
}

int32_t LogoTreeCtrlData::SetContext(const ktyKeyObj &catalogType, const ZTObjArr &clusters,
                                     const kvtKeyObj &variantType, int32_t force) {
    // Has to be worked out before the members are overwritten below; it decides later whether the
    // selection is carried over.
    const bool typeChanged = catalogType.ktykeyi != m_catalogType.ktykeyi;
    if (!force && !typeChanged && variantType.kvtkeyi == m_variantType.kvtkeyi && SameKeys(clusters, m_clusters))
        return 0;
    if (m_loader)
        m_loader->SetContext(catalogType, clusters, variantType);
    m_catalogType.ktykeyi = catalogType.ktykeyi;
    m_variantType.kvtkeyi = variantType.kvtkeyi;
    // A caller may pass m_clusters itself, and then there is nothing to copy.
    if (&clusters != &m_clusters && m_clusters.CopyFrom(clusters) != 0)
        m_clusters.Reset(0);

    // Must run before Rebuild, while the old items can still be asked for. The selection is
    // carried over within one catalog type; after a change of type the tree starts without one.
    Selection selection;
    bool wasExpanded = false;
    if (!typeChanged) {
        RememberSelection(selection);
        if (selection.haveLogo && GetTree())
            wasExpanded = GetTree()->IsExpanded(SingleSelected()) != 0;
    }
    // After a failure the remembered keys go back to 0, so a repeated call with the same nonzero
    // keys counts as a change and tries again, where the early return above would otherwise report
    // success.
    if (const int32_t rc = Rebuild(0, force ? 1 : 0); rc != 0) {
        m_catalogType.ktykeyi = 0;
        m_variantType.kvtkeyi = 0;
        return rc;
    }
    if (!GetTree() || !(selection.haveLogo || selection.haveVariant))
        return 0;
    // The search for the old selection starts at the root, or at its cluster node if that is still
    // there. The cluster is expanded first so that its logos exist as items; a cluster key of -1
    // means none was remembered.
    int32_t item = 0;
    if (selection.cluster.cltkeyi != -1)
        if (const int32_t found = FindClusterItem(selection.cluster); found >= 0) {
            Expand(found);
            item = found;
        }
    ReselectBelow(selection, item, wasExpanded);
    return 0;
}

void LogoTreeCtrlData::GetSearchResults(ZTObjArr &logos) const {
    logos.Reset(0);
    if (m_loader)
        ZTDiscard(m_loader->GetSearchResults(logos), "short of memory the list stays empty");
}

// If the loader can't take the list, its error is returned and the tree is not rebuilt.
int32_t LogoTreeCtrlData::SetSearchResults(const ZTObjArr &logos, int32_t shortest) {
    if (!m_loader || m_loader->HasSameSearchResults(logos))
        return 0;
    if (const int32_t rc = m_loader->SetSearchResults(logos, shortest); rc != 0)
        return rc;
    return Rebuild(0, 1);
}

// Expands the tree along the paths to the found logos and selects the end of each path in turn. As
// each path clears the selection before setting its own, the last one handled stays selected. With
// onlyOne a single path is handled.
int32_t LogoTreeCtrlData::ExpandSearchResults(int32_t onlyOne) {
    ZTObjArr found;
    GetSearchResults(found);
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (found.GetCount() == 0 || !factory || !GetTree())
        return 0;
    ClientLogoMgr logos(factory);
    ZTObjArrPtrArr paths;
    // The loader's flag, as the tree was built with it.
    if (const int32_t rc = logos.GetLogoPathsOfLogos(found, m_loader->GetShortestPathFlag(), paths); rc != 0)
        return rc;
    const int32_t firstFound = static_cast<const lgoKeyObj *>(found.GetAt(0))->lgokeyi;
    // With one path wanted: the shortest of those ending at the first found logo.
    int32_t chosen = -1;
    // On equal length the earlier path stays. With 12 as first found logo and the paths 5-9-12 and
    // 7-12, the second is chosen, having two keys against three. If no path ends at that logo,
    // chosen stays -1 and the loop below skips them all.
    for (int32_t p = 0; onlyOne && p < paths.GetCount(); ++p) {
        const ZTObjArr *path = paths.GetList(p);
        const auto *last =
            path && path->GetCount() > 0 ? dynamic_cast<const lgoKeyObj *>(path->GetAt(path->GetCount() - 1)) : nullptr;
        if (last && last->lgokeyi == firstFound && (chosen < 0 || path->GetCount() < paths.GetList(chosen)->GetCount()))
            chosen = p;
    }
    for (int32_t p = 0; p < paths.GetCount(); ++p) {
        if (onlyOne && p != chosen)
            continue;
        const ZTObjArr *path = paths.GetList(p);
        if (!path || path->GetCount() == 0)
            continue;
        std::vector<std::pair<int32_t, int32_t>> steps; // (kind, key)
        // The cluster step is added under the same condition under which the loader builds a
        // cluster level. The cluster is that of the path's top logo, not of the found one.
        if (m_clusters.GetCount() > 1) {
            LLogo *top = logos.GetLogo(lgoKeyObj(FirstLogoOf(*path)));
            if (!top)
                return VESKNGERR_LGO_NOTFOUND;
            steps.emplace_back(StandardLogoNodes::kCluster, top->GetClusterKey().cltkeyi);
        }
        for (int32_t i = 0; i < path->GetCount(); ++i)
            steps.emplace_back(StandardLogoNodes::kLogo, static_cast<const lgoKeyObj *>(path->GetAt(i))->lgokeyi);
        // Each step's item exists once its parent is expanded.
        int32_t item = 0, last = -1;
        // Looks for each step among the direct children of the item before it. The kind is
        // compared along with the key, as a cluster and a logo can have the same number. A step
        // that isn't found ends the walk, and the deepest item reached is selected instead.
        for (const auto &[kind, key] : steps) {
            int32_t next = -1;
            const int32_t count = GetTree()->GetChildCount(item);
            for (int32_t c = 0; c < count && next < 0; ++c) {
                const int32_t child = GetTree()->GetChild(item, c);
                const ZTDataSet2 *childKey = GetItemKey(child);
                if (kind == StandardLogoNodes::kLogo ? (AsLogo(childKey) && AsLogo(childKey)->lgokeyi == key)
                                                     : (AsCluster(childKey) && AsCluster(childKey)->cltkeyi == key))
                    next = child;
            }
            if (next < 0)
                break;
            last = next;
            item = next;
            Expand(item);
        }
        if (last > 0) {
            GetTree()->DeselectAll();
            GetTree()->SetNodeSelected(last, 1);
            GetTree()->ShowNode(last);
        }
    }
    return 0;
}

// The return value tells whether a cluster is selected; a key of 0 doesn't, because the global
// node has that key too.
int32_t LogoTreeCtrlData::GetSelectedCluster(cltKeyObj &cluster) {
    cluster.cltkeyi = 0;
    const int32_t item = SingleSelected();
    const cltKeyObj *selected = item > 0 ? AsCluster(GetItemKey(item)) : nullptr;
    if (!selected)
        return 0;
    cluster.cltkeyi = selected->cltkeyi;
    return 1;
}

// A logo selected at several places in the tree is listed once for each. If adding fails, the user
// is alerted and the list emptied, so a partial selection is not passed on.
int32_t LogoTreeCtrlData::GetSelectedLogos(ZTObjArr &logos) {
    logos.Reset(0);
    ZTTreeLB2 *tree = GetTree();
    for (int32_t i = 0; tree && i < tree->GetSelectedNodeCount(); ++i)
        if (const LogoTreeLogoKey *logo = AsLogo(GetItemKey(tree->GetSelectedNode(i))))
            if (const int32_t rc = logos.Add(lgoKeyObj(logo->lgokeyi)); rc != 0) {
                IxErrorAlert(rc);
                logos.Reset(0);
                return 0;
            }
    return logos.GetCount() > 0 ? 1 : 0;
}

// When logos is given it runs parallel to variants: entry i is the logo above variant i, or 0 if
// the parent item is no logo. If either list can't grow, both are emptied so that they stay the
// same length.
int32_t LogoTreeCtrlData::GetSelectedVariants(ZTObjArr &variants, ZTObjArr *logos) {
    variants.Reset(0);
    if (logos)
        logos->Reset(0);
    ZTTreeLB2 *tree = GetTree();
    for (int32_t i = 0; tree && i < tree->GetSelectedNodeCount(); ++i) {
        const int32_t item = tree->GetSelectedNode(i);
        const LogoTreeLvaKey *variant = AsVariant(GetItemKey(item));
        if (!variant)
            continue;
        int32_t rc = variants.Add(lvaKeyObj(variant->lvakeyi, variant->lvakvtkeyi));
        if (rc == 0 && logos) {
            const LogoTreeLogoKey *above = AsLogo(GetItemKey(tree->GetParent(item)));
            rc = logos->Add(lgoKeyObj(above ? above->lgokeyi : 0));
        }
        if (rc != 0) {
            IxErrorAlert(rc);
            variants.Reset(0);
            if (logos)
                logos->Reset(0);
            return 0;
        }
    }
    return variants.GetCount() > 0 ? 1 : 0;
}

// A sole cluster in the context is the answer whatever is selected. With several, the cluster of
// the selected logo, or of the logo with the selected variant, comes first, then a selected
// cluster node. The key -1 means none, since 0 stands for the global cluster.
cltKeyObj LogoTreeCtrlData::GetCurrentCluster() {
    if (m_clusters.GetCount() == 0)
        return cltKeyObj(-1);
    if (m_clusters.GetCount() == 1)
        return cltKeyObj(static_cast<const cltKeyObj *>(m_clusters.GetAt(0))->cltkeyi);
    lgoKeyObj logo;
    lvaKeyObj variant;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (GetSelectedLogoOrVariant(logo, variant) && logo.lgokeyi != 0 && factory)
        if (LLogo *held = ClientLogoMgr(factory).GetLogo(logo))
            return held->GetClusterKey();
    cltKeyObj cluster;
    return GetSelectedCluster(cluster) ? cluster : cltKeyObj(-1);
}

// Cluster nodes are found directly below the root, so one level is searched. The result is -1 when
// there is no such node, which callers must tell apart from item 0, the root.
int32_t LogoTreeCtrlData::FindClusterItem(const cltKeyObj &cluster) {
    ZTTreeLB2 *tree = GetTree();
    if (!tree || cluster.cltkeyi == -1)
        return -1;
    const int32_t count = tree->GetChildCount(0);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t child = tree->GetChild(0, i);
        const cltKeyObj *key = AsCluster(GetItemKey(child));
        if (key && key->cltkeyi == cluster.cltkeyi)
            return child;
    }
    return -1;
}

// Key 0 clears the selection. A logo that isn't found leaves the present selection alone, which is
// why the items are collected before DeselectAll.
void LogoTreeCtrlData::SelectLogo(const lgoKeyObj &logo) {
    ZTTreeLB2 *tree = GetTree();
    if (!tree)
        return;
    if (logo.lgokeyi == 0) {
        tree->DeselectAll();
        return;
    }
    ZTKeyArr items;
    FindLogoItems(logo, items, 0, 1);
    if (items.GetCount() == 0)
        return;
    tree->DeselectAll();
    for (int32_t i = 0; i < items.GetCount(); ++i)
        tree->SetNodeSelected(items.GetAt(i), 1);
}

// Collects the items of all the variants first and replaces the selection once, so that several
// variants end up selected together. If none is found the selection stays.
void LogoTreeCtrlData::SelectVariants(const ZTObjArr &variants) {
    ZTTreeLB2 *tree = GetTree();
    if (!tree)
        return;
    ZTKeyArr items;
    for (int32_t i = 0; i < variants.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const lvaKeyObj *>(variants.GetAt(i)))
            FindVariantItems(*key, items, 0, 1);
    if (items.GetCount() == 0)
        return;
    tree->DeselectAll();
    for (int32_t i = 0; i < items.GetCount(); ++i)
        tree->SetNodeSelected(items.GetAt(i), 1);
}

// Logo 0 asks for the cluster node itself, and shortest is then not used.
void LogoTreeCtrlData::ShowLogo(const lgoKeyObj &logo, const cltKeyObj &cluster, int32_t shortest, int32_t select) {
    ZTTreeLB2 *tree = GetTree();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!tree || !factory)
        return;
    if (logo.lgokeyi == 0) {
        if (const int32_t item = FindClusterItem(cluster); item >= 0) {
            Expand(item);
            if (select) {
                tree->DeselectAll();
                tree->SetNodeSelected(item, 1);
            }
        }
        return;
    }
    ClientLogoMgr logos(factory);
    ZTObjArrPtrArr paths;
    if (logos.GetLogoPaths(logo, shortest, paths) != 0)
        return;
    for (int32_t p = 0; p < paths.GetCount(); ++p) {
        const ZTObjArr *path = paths.GetList(p);
        if (!path)
            continue;
        // Starts at the cluster node if there is a cluster level and the node is found, else at
        // the root.
        int32_t item = 0, last = -1;
        if (m_clusters.GetCount() > 1)
            if (LLogo *top = logos.GetLogo(lgoKeyObj(FirstLogoOf(*path))))
                if (const int32_t found = FindClusterItem(top->GetClusterKey()); found >= 0) {
                    Expand(found);
                    item = found;
                }
        for (int32_t i = 0; i < path->GetCount(); ++i) {
            ZTKeyArr items;
            FindLogoItems(*static_cast<const lgoKeyObj *>(path->GetAt(i)), items, item, 0);
            // A path key without an item is passed over, and the next one is looked for below the
            // same parent.
            if (items.GetCount() == 0)
                continue;
            last = items.GetAt(0);
            // The last logo of the path is not expanded, just the ones leading to it.
            if (i + 1 < path->GetCount()) {
                Expand(last);
                item = last;
            }
        }
        if (select && last > 0) {
            tree->DeselectAll();
            tree->SetNodeSelected(last, 1);
        }
    }
}

// The key is set to 0 when the item is no logo, so an old value in the caller's object doesn't
// survive.
int32_t LogoTreeCtrlData::GetLogoOfItem(int32_t item, lgoKeyObj &logo) const {
    const LogoNode *key = GetTree() ? AsLogo(GetItemKey(item)) : nullptr;
    logo.lgokeyi = key ? key->lgokeyi : 0;
    return key ? 1 : 0;
}
