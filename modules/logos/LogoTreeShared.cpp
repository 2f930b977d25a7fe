/*
 * Does the work both logo trees share without knowing their node types: it reaches stored groups
 * through a key table and list items through predicates and callbacks. In search mode the loaders
 * read children back from groups an earlier build left in the table; a normal load ends in
 * AdoptLoaded, which either hands the children over or undoes the load. The tree controllers use
 * the remaining functions to find, expand and reload items. Nothing here keeps state between
 * calls; tables, groups and trees belong to the caller.
 */
#include "modules/logos/LogoTreeShared.h"

#include "app/core/ModLogoPtr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTObjGroupLoader.h"
#include "base/core/list/ZTObjTreeCtrl.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "modules/logos/ModLogo.h"

namespace logo_tree_shared {

int32_t CopyStoredChildren(ZTObjHashTable *nodes, ZTObjGroup &group) {
    // The caller may load into another group than the stored one.
    const ZTDataSet2 *key = group.GetKey();
    ZTObjGroup *stored = nodes && key ? static_cast<ZTObjGroup *>(nodes->Find(*key)) : nullptr;
    // No stored group is not an error, the group just gets nothing. When the stored group is the
    // one being loaded, it already has its children and must not be copied onto itself.
    return stored && stored != &group ? group.CopyChildren(stored->GetChildren()) : 0;
}

int32_t StoredHasChildren(ZTObjHashTable *nodes, ZTObjGroup &group) {
    // The key is dereferenced unchecked, so with a table the group must have one.
    ZTObjGroup *stored = nodes ? static_cast<ZTObjGroup *>(nodes->Find(*group.GetKey())) : nullptr;
    return (stored ? stored : &group)->GetChildren().GetCount() > 0 ? 1 : 0;
}

int32_t AdoptLoaded(ZTObjGroupLoader &loader, ZTObjHashTable *nodes, ZTObjGroup &group, LBObjArr &children,
                    int32_t rc) {
    if (rc == 0)
        return group.AdoptChildren(children);
    // Nothing half-built stays in the tree.
    ZTDiscard(loader.ReleaseGroup(group), "the load's own error is the one to report");
    // Each child's key is needed to find its table entry, so the entries have to go before
    // DeleteAll empties the list.
    for (int32_t i = 0; i < children.GetCount(); ++i)
        if (const ZTDataSet2 *child = children.GetDataSet(i); child && nodes)
            nodes->Remove(*child);
    children.DeleteAll();
    group.Clear();
    return rc;
}

int32_t SameSearchResults(const ZTObjArr &found, const ZTObjArr &logos) {
    if (logos.GetCount() != found.GetCount())
        return 0;
    const ZTDataSetKeyComparator byKey;
    // Order does not matter. With equal counts, looking up one side is enough as long as found
    // holds no key twice.
    for (int32_t i = 0; i < found.GetCount(); ++i)
        if (logos.FindWith(*found.GetAt(i), &byKey) < 0)
            return 0;
    return 1;
}

int32_t AddNamedVariants(LBObjArr &variants, const std::function<int32_t(const lvaKeyObj &, const ZTWString &)> &add) {
    // Sorting reorders the caller's own list and goes by the bare name, since the suffix is added
    // later, in the loop.
    variants.SortByName(1);
    ModLogoPtr handle;
    IModLogo *module = handle.Get();
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        const auto *variant = dynamic_cast<const lvaKeyObj *>(variants.GetDataSet(i));
        if (!variant)
            continue;
        ZTWString name = variants.GetName(i);
        if (variant->lvakvtkeyi != 0 && module)
            name += module->GetVariantTypeSuffix(variant->lvakvtkeyi);
        rc = add(*variant, name);
    }
    return rc;
}

std::vector<size_t> PathsThrough(const std::vector<std::vector<int32_t>> &paths, size_t depth, int32_t logo,
                                 const std::vector<size_t> &selected) {
    std::vector<size_t> below;
    // The result holds indexes into paths, not positions in selected. With paths {5,7}, {5,9} and
    // {5}, all selected, depth 1 and logo 7 give {0}: the second goes through 9, the third ends
    // before that depth.
    for (size_t p : selected)
        if (paths[p].size() > depth && paths[p][depth] == logo)
            below.push_back(p);
    return below;
}

int32_t SingleSelected(ZTTreeLB2 *tree) {
    return tree && tree->GetSelectedNodeCount() == 1 ? tree->GetSelectedNode(0) : -1;
}

void Expand(ZTTreeLB2 *tree, int32_t item) {
    // The test for item > 0 also drops the -1 that SingleSelected returns.
    if (tree && item > 0 && !tree->IsExpanded(item))
        tree->ExpandNode(item);
}

void CollectItems(ZTTreeLB2 &tree, int32_t start, int32_t recursive, ZTKeyArr &items,
                  const std::function<bool(int32_t)> &matches) {
    const int32_t count = tree.GetChildCount(start);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t child = tree.GetChild(start, i);
        if (matches(child) && items.Find(child) < 0)
            ZTDiscard(items.Add(child), "short of memory fewer items are found");
        // The descent does not depend on the child matching, so matches below a non-matching item
        // are found too.
        if (recursive && tree.GetChildCount(child) > 0)
            CollectItems(tree, child, 1, items, matches);
    }
}

void ReloadLogos(ZTObjTreeCtrl &ctrl, const ZTObjArr &logos,
                 const std::function<void(const lgoKeyObj &, ZTKeyArr &)> &find) {
    ZTTreeLB2 *tree = ctrl.GetTree();
    if (!tree)
        return;
    for (int32_t i = 0; i < logos.GetCount(); ++i) {
        // A fresh list for each logo: find runs again after the previous logo's branches were
        // reloaded and so sees the tree as it is now.
        ZTKeyArr items;
        find(*static_cast<const lgoKeyObj *>(logos.GetAt(i)), items);
        for (int32_t n = 0; n < items.GetCount(); ++n)
            if (const ZTDataSet2 *key = ctrl.GetItemKey(items.GetAt(n))) {
                // A copy: the reload may replace the item's key.
                ZTDataSet2 *copy = key->Clone();
                if (copy)
                    ZTDiscard(ctrl.Reload(tree, items.GetAt(n), *copy, 0),
                              "a branch that fails to reload shows its old state");
                delete copy;
            }
    }
}

} // namespace logo_tree_shared
