/*
 * Keeps the items of a tree control in step with groups that a loader fills on demand. Attach
 * makes the root group and loads the top level; after that, expanding an item leads through
 * NodeExpanded to Reload, and ReloadItems does the work. An item's value is a raw pointer to a key
 * clone that the controller must delete, so RemoveSubtree and DropItems free the keys before the
 * tree removes the items. Items and map depend on each other: a reload does nothing for a key that
 * has no group.
 */
#include "base/core/list/ZTObjTreeCtrl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTObjGroupLoader.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"

#include <new>

constinit ZTHookSlot<ZTTreeIconLoader> ZTTreeIconLoaderSlot("ZTTreeIconLoaderSlot");

namespace zt_obj_tree_ctrl {

bool Contains(const ZTObjArr &keys, const ZTDataSet2 &key) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (key.Compare(*keys.GetAt(i)) == 0)
            return true;
    return false;
}

ZTObjGroup *GroupOf(ZTObjHashTable *groups, const ZTDataSet2 &key) {
    return groups ? static_cast<ZTObjGroup *>(groups->Find(key)) : nullptr;
}

} // namespace zt_obj_tree_ctrl

ZTObjTreeCtrl::ZTObjTreeCtrl(ZTObjHashTable *groups, ZTObjGroupLoader *loader) : m_groups(groups), m_loader(loader) {}

ZTObjTreeCtrl::~ZTObjTreeCtrl() {
    // SetController(nullptr) calls back into Detach, which frees the keys and clears m_tree. The
    // other branch handles a tree whose current controller is not this one. During destruction the
    // virtual call reaches this class's Detach, not an override in a derived class.
    if (m_tree && m_tree->GetController() == this)
        m_tree->SetController(nullptr);
    else if (m_tree)
        Detach(m_tree);
}

ZTDataSet2 *ZTObjTreeCtrl::ItemKey(ZTTreeLB2 *tree, int32_t item) {
    // A value of 0, which AddNode is given for a new item, reads back as null: no key yet.
    return reinterpret_cast<ZTDataSet2 *>(static_cast<intptr_t>(tree->GetNodeValue(item)));
}

void ZTObjTreeCtrl::SetItemKey(ZTTreeLB2 *tree, int32_t item, ZTDataSet2 *key) {
    // The previous pointer is overwritten without being deleted, so the caller has to fetch it
    // with ItemKey first and delete it.
    tree->SetNodeValue(item, static_cast<int64_t>(reinterpret_cast<intptr_t>(key)));
    tree->SetNodeKind(item, key ? key->HashValue() : 0);
}

const ZTDataSet2 *ZTObjTreeCtrl::GetItemKey(int32_t item) const {
    return m_tree ? ItemKey(m_tree, item) : nullptr;
}

const ZTDataSet2 *ZTObjTreeCtrl::SingleSelectedKey(int32_t *item) const {
    if (!m_tree || m_tree->GetSelectedNodeCount() != 1)
        return nullptr;
    const int32_t selected = m_tree->GetSelectedNode(0);
    // Written even when the selected item has no key and the result is null.
    if (item)
        *item = selected;
    return GetItemKey(selected);
}

void ZTObjTreeCtrl::Attach(ZTTreeLB2 *tree) {
    m_tree = tree;
    m_attachResult = tree ? Rebuild(0, 0) : 0;
}

void ZTObjTreeCtrl::Detach(ZTTreeLB2 *tree) {
    if (!tree || tree != m_tree)
        return;
    (void)RemoveSubtree(tree, 0, m_rootKey, 0);
    // The map is emptied after RemoveSubtree, which still looks groups up in it to release them.
    if (m_groups)
        m_groups->Clear();
    m_tree = nullptr;
}

void ZTObjTreeCtrl::NodeExpanded(ZTTreeLB2 *tree, int32_t item) {
    // m_expandingQuietly is non-zero while a reload itself expands an item; loading here as well
    // would nest a second reload in the first.
    if (!tree || tree != m_tree || m_expandingQuietly)
        return;
    const ZTDataSet2 *key = ItemKey(tree, item);
    if (key)
        (void)Reload(tree, item, *key, 0);
    else if (item == 0)
        (void)Reload(tree, 0, m_rootKey, 0);
}

const ZTBitMapRef *ZTObjTreeCtrl::LoadIcon(int32_t resourceNumber) {
    const ZTTreeIconLoader load = ZTTreeIconLoaderSlot.Get();
    return load ? load(resourceNumber) : nullptr;
}

const ZTBitMapRef *ZTObjTreeCtrl::GetNodeIcon(const ZTDataSet2 &key) {
    const int32_t classId = key.GetClassId();
    if (const ZTBitMapRef *icon = m_icons.Find(classId))
        return icon;
    const int32_t resource = m_icons.TakeRegistration(classId);
    if (resource < 0)
        return nullptr;
    const ZTBitMapRef *icon = LoadIcon(resource);
    if (icon && m_icons.Store(classId, icon) != 0)
        return nullptr;
    return icon;
}

int32_t ZTObjTreeCtrl::Rebuild(int32_t deep, int32_t clearFirst) {
    if (!m_tree || !m_groups)
        return 0;
    if (clearFirst)
        if (const int32_t rc = RemoveSubtree(m_tree, 0, m_rootKey, 0))
            return rc;
    m_groups->Clear();
    // Reload returns 0 without loading anything when the root key has no group, so the group is
    // added first.
    auto *root = new (std::nothrow) ZTObjGroup(m_rootKey);
    if (!root || !root->GetKey()) {
        delete root;
        return ZTErr::ALLOCERR;
    }
    if (const int32_t rc = m_groups->Add(m_rootKey, root)) {
        delete root;
        return rc;
    }
    return Reload(m_tree, 0, m_rootKey, deep);
}

void ZTObjTreeCtrl::ExpandQuietly(ZTTreeLB2 *tree, int32_t item) {
    ++m_expandingQuietly;
    tree->ExpandNode(item);
    --m_expandingQuietly;
}

// Reload (tree t, item p, key k):
// 1. Only for the attached tree, and only for a key that has a group in the map.
// 2. The keys of the expanded items below p (any depth) are collected, to keep them expanded.
// 3. The loader loads the children into a working group, which takes the stored group's parent.
// 4. Child j reuses the item at position j under p or gets a new one at the end. Its group gets
//    k as parent and answers has-children. A reused item whose key or has-children answer
//    differs loses its subtree; its old key is deleted. The groups of an old key that is still
//    among the children are kept, since another item shows that key now. The item then takes a
//    clone of the key, the answer, the name and the icon. A child that was expanded is expanded
//    and reloaded (so are all children with deep, which is not passed on); one that was not is
//    collapsed.
// 5. Surplus items at the end go; the groups below them are released when their keys are not
//    among the children.
// 6. The stored group takes the loaded children over.
// A loader error stops the reload and leaves the items done so far in place.
int32_t ZTObjTreeCtrl::Reload(ZTTreeLB2 *tree, int32_t item, const ZTDataSet2 &key, int32_t deep) {
    if (!tree || tree != m_tree)
        return 0;
    ZTObjArr expanded;
    // Collected once, before any item changes, so that subtrees dropped during the reload can be
    // reopened at each level of the recursion.
    CollectExpanded(tree, item, nullptr, &expanded);
    return ReloadItems(tree, item, key, deep, expanded);
}

int32_t ZTObjTreeCtrl::ReloadItems(ZTTreeLB2 *tree, int32_t item, const ZTDataSet2 &key, int32_t deep,
                                   const ZTObjArr &expanded) {
    ZTObjGroup *stored = zt_obj_tree_ctrl::GroupOf(m_groups, key);
    if (!stored || !m_loader)
        return 0;
    // The loader fills a separate group, so a failed load leaves the stored child list and the
    // items as they were.
    ZTObjGroup work(key);
    if (!work.GetKey())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = work.SetParentKey(stored->GetParentKey()))
        return rc;
    if (const int32_t rc = m_loader->LoadChildren(work))
        return rc;

    LBObjArr &children = work.GetChildren();
    const int32_t n = children.GetCount();
    int32_t rc = 0;
    // Example with items A, B, C and loaded children B, C: item 0 loses A and the groups below it
    // and becomes B. Item 1 still holds B, which is among the children, so only the items below it
    // go and it becomes C. The third item is surplus and goes, but C's groups stay.
    for (int32_t j = 0; j < n && rc == 0; ++j) {
        const ZTDataSet2 *childKey = children.GetDataSet(j);
        if (!childKey)
            continue;
        int32_t child = tree->GetChild(item, j);
        // Key 0 is the invisible root, so it cannot be a child and counts as no item at this
        // position.
        if (child <= 0) {
            // With n = 3 and no items yet, the first two adds run with updating set and the third
            // without, so layout waits for the last add.
            tree->SetUpdating(j + 1 < n ? 1 : 0);
            child = tree->AddNode(children.GetName(j), item, -1, 0, 0, 0, 0);
            if (child < 0) {
                rc = ZTErr::ALLOCERR;
                break;
            }
        }
        int32_t hasChildren = 0;
        if (ZTObjGroup *group = zt_obj_tree_ctrl::GroupOf(m_groups, *childKey)) {
            if ((rc = group->SetParentKey(&key)) != 0)
                break;
            // Reduced to 0 or 1 because it is compared with IsExpandable below.
            hasChildren = m_loader->HasChildren(*group) ? 1 : 0;
        }
        if (ZTDataSet2 *old = ItemKey(tree, child)) {
            if (old->Compare(*childKey) == 0) {
                if (tree->IsExpandable(child) != hasChildren)
                    rc = RemoveSubtree(tree, child, *old, 1);
            } else if (children.FindKey(*old) >= 0) {
                // The key moved to another position: its groups serve the item that shows it.
                DropItems(tree, child);
            } else {
                rc = RemoveSubtree(tree, child, *old, 1);
            }
            // Cleared before the delete so that the item holds no dangling pointer if the reload
            // stops here or the clone fails.
            SetItemKey(tree, child, nullptr);
            delete old;
            if (rc)
                break;
        }
        ZTDataSet2 *clone = childKey->Clone();
        if (!clone) {
            rc = ZTErr::ALLOCERR;
            break;
        }
        SetItemKey(tree, child, clone);
        tree->SetExpandable(child, hasChildren);
        tree->SetNodeText(child, children.GetName(j));
        if (const ZTBitMapRef *icon = GetNodeIcon(*childKey))
            tree->SetNodeIcon(child, *icon);
        // Openness follows the key, not the item: if A was open at position 0 and now comes at
        // position 1, the item at position 1 is opened.
        const bool wasExpanded = zt_obj_tree_ctrl::Contains(expanded, *childKey);
        if (wasExpanded && !tree->IsExpanded(child))
            ExpandQuietly(tree, child);
        if (wasExpanded || deep)
            rc = ReloadItems(tree, child, *childKey, 0, expanded);
        if (!wasExpanded && tree->IsExpanded(child))
            tree->CollapseNode(child);
    }
    // Also reached after a break, which may have left updating set.
    tree->SetUpdating(0);
    if (rc)
        return rc;

    while (tree->GetChildCount(item) > n) {
        const int32_t last = tree->GetChild(item, tree->GetChildCount(item) - 1);
        if (last <= 0)
            break;
        if (ZTDataSet2 *old = ItemKey(tree, last)) {
            // After a first error the surplus items and their keys still go, but no further group
            // is released.
            if (children.FindKey(*old) < 0 && rc == 0)
                rc = RemoveSubtree(tree, last, *old, 1);
            SetItemKey(tree, last, nullptr);
            delete old;
        }
        DropItems(tree, last);
        tree->RemoveNode(last);
    }
    if (rc)
        return rc;
    // Looked up again because loading and releasing may have changed the map since stored was
    // read.
    if (ZTObjGroup *group = zt_obj_tree_ctrl::GroupOf(m_groups, key))
        (void)group->AdoptChildren(children);
    return 0;
}

int32_t ZTObjTreeCtrl::RemoveSubtree(ZTTreeLB2 *tree, int32_t item, const ZTDataSet2 &key, int32_t releaseSelf) {
    if (!tree)
        return 0;
    int32_t rc = 0;
    const int32_t count = tree->GetChildCount(item);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t child = tree->GetChild(item, i);
        ZTDataSet2 *childKey = child > 0 ? ItemKey(tree, child) : nullptr;
        if (!childKey)
            continue;
        // Passes 0 because this loop releases the child's group itself right afterwards, so deeper
        // groups are released first.
        const int32_t sub = RemoveSubtree(tree, child, *childKey, 0);
        // An error stops the releasing but not the loop, so the remaining keys are still deleted.
        if (rc == 0)
            rc = sub;
        if (rc == 0 && m_loader)
            if (ZTObjGroup *group = zt_obj_tree_ctrl::GroupOf(m_groups, *childKey))
                rc = m_loader->ReleaseGroup(*group);
        SetItemKey(tree, child, nullptr);
        delete childKey;
    }
    if (releaseSelf && rc == 0 && m_loader)
        if (ZTObjGroup *group = zt_obj_tree_ctrl::GroupOf(m_groups, key))
            rc = m_loader->ReleaseGroup(*group);
    // The direct children are removed after the loop, so the indexes given to GetChild stay valid
    // while it runs.
    tree->RemoveChildren(item, 1);
    return rc;
}

void ZTObjTreeCtrl::DropItems(ZTTreeLB2 *tree, int32_t item) {
    ZTKeyArr below;
    CollectItems(tree, item, below);
    for (int32_t i = 0; i < below.GetCount(); ++i) {
        delete ItemKey(tree, below.GetAt(i));
        SetItemKey(tree, below.GetAt(i), nullptr);
    }
    tree->RemoveChildren(item, 1);
}

void ZTObjTreeCtrl::CollectExpanded(ZTTreeLB2 *tree, int32_t item, ZTKeyArr *items, ZTObjArr *keys) {
    const int32_t count = tree->GetChildCount(item);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t child = tree->GetChild(item, i);
        // A collapsed item ends the descent, so an open item beneath a collapsed one is not
        // reported.
        if (child <= 0 || !tree->IsExpanded(child))
            continue;
        if (items)
            (void)items->Add(child);
        if (keys)
            if (const ZTDataSet2 *key = ItemKey(tree, child))
                (void)keys->Add(*key);
        CollectExpanded(tree, child, items, keys);
    }
}

void ZTObjTreeCtrl::CollectItems(ZTTreeLB2 *tree, int32_t item, ZTKeyArr &items) {
    const int32_t count = tree->GetChildCount(item);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t child = tree->GetChild(item, i);
        if (child <= 0)
            continue;
        (void)items.Add(child);
        CollectItems(tree, child, items);
    }
}

void ZTObjTreeCtrl::GetExpandedItems(ZTKeyArr &items) {
    items.FreeBlock();
    if (m_tree)
        CollectExpanded(m_tree, 0, &items, nullptr);
}

int32_t ZTObjTreeCtrl::GetExpandedKeys(ZTObjArr &keys) {
    keys.Reset(0);
    if (m_tree)
        CollectExpanded(m_tree, 0, nullptr, &keys);
    return keys.GetCount();
}

int32_t ZTObjTreeCtrl::IsAnyExpanded(const ZTObjArr &keys) {
    ZTKeyArr items;
    // FindItems returns 0 without a tree, so m_tree is not null in the loop below.
    if (!FindItems(keys, items))
        return 0;
    for (int32_t i = 0; i < items.GetCount(); ++i)
        if (m_tree->IsExpanded(items.GetAt(i)))
            return 1;
    return 0;
}

int32_t ZTObjTreeCtrl::FindItems(const ZTObjArr &keys, ZTKeyArr &items) {
    items.FreeBlock();
    if (!m_tree)
        return 0;
    ZTKeyArr all;
    // Loaded items beneath collapsed ones are included. Each is compared with the keys in turn:
    // 200 items and 5 keys take up to 1000 comparisons.
    CollectItems(m_tree, 0, all);
    for (int32_t i = 0; i < all.GetCount(); ++i)
        if (const ZTDataSet2 *key = ItemKey(m_tree, all.GetAt(i)); key && zt_obj_tree_ctrl::Contains(keys, *key))
            (void)items.Add(all.GetAt(i));
    return items.GetCount() > 0 ? 1 : 0;
}

int32_t ZTObjTreeCtrl::SelectKeys(const ZTObjArr &keys) {
    if (!m_tree)
        return 0;
    m_tree->DeselectAll();
    ZTKeyArr items;
    (void)FindItems(keys, items);
    for (int32_t i = 0; i < items.GetCount(); ++i)
        m_tree->SetNodeSelected(items.GetAt(i), 1);
    return m_tree->GetSelectedNodeCount() > 0 ? 1 : 0;
}

int32_t ZTObjTreeCtrl::ExpandKeys(const ZTObjArr &keys, int32_t collapseFirst) {
    if (!m_tree)
        return 0;
    if (collapseFirst)
        m_tree->CollapseAll();
    // The lookup happens once, before anything is expanded, so keys of children that load only
    // during the loop are not found.
    ZTKeyArr items;
    (void)FindItems(keys, items);
    int32_t any = 0;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        m_tree->ExpandNode(items.GetAt(i));
        if (m_tree->IsExpanded(items.GetAt(i)))
            any = 1;
    }
    return any;
}

int32_t ZTObjTreeCtrl::SelectPath(const ZTObjArr &path, ZTKeyArr *items) {
    if (items)
        items->FreeBlock();
    if (!m_tree)
        return 0;
    // For a path A, B, C where B has no child C, A and B are expanded, B is selected, items
    // receives A and B, and the result is 0.
    int32_t parent = 0;
    int32_t found = -1;
    int32_t matched = 0;
    for (int32_t p = 0; p < path.GetCount(); ++p) {
        const auto &wanted = static_cast<const ZTDataSet2 &>(*path.GetAt(p));
        int32_t hit = -1;
        for (int32_t i = 0; i < m_tree->GetChildCount(parent) && hit < 0; ++i) {
            const int32_t child = m_tree->GetChild(parent, i);
            if (const ZTDataSet2 *key = child > 0 ? ItemKey(m_tree, child) : nullptr; key && key->Compare(wanted) == 0)
                hit = child;
        }
        if (hit < 0)
            break;
        found = hit;
        ++matched;
        if (items)
            (void)items->Add(hit);
        if (p + 1 < path.GetCount() && !m_tree->IsExpanded(hit))
            m_tree->ExpandNode(hit);
        parent = hit;
    }
    // found is still -1 when the path is empty or its first key is missing; the old selection then
    // remains.
    if (found > 0) {
        m_tree->DeselectAll();
        m_tree->SetNodeSelected(found, 1);
    }
    return matched == path.GetCount() && matched > 0 ? 1 : 0;
}

int32_t ZTObjTreeCtrl::GetPathKeys(const ZTDataSet2 &key, ZTObjArr &path) {
    path.Reset(0);
    const ZTDataSet2 *at = &key;
    // A parent chain longer than the map would be a cycle.
    for (int32_t steps = 0; at && at->Compare(m_rootKey) != 0; ++steps) {
        if (m_groups && steps > m_groups->GetCount())
            break;
        if (const int32_t rc = path.InsertAt(0, *at))
            return rc;
        const ZTObjGroup *group = zt_obj_tree_ctrl::GroupOf(m_groups, *at);
        at = group ? group->GetParentKey() : nullptr;
    }
    return 0;
}
