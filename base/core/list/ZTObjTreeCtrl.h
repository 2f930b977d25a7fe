// The controller between a tree list box and a tree of database objects: every item stands
// for a key object, the children of a node come from the loader when the node opens, and a
// reload updates the items in place (matched by position) so that open nodes stay open and
// unchanged items are not rebuilt. Per item the tree keeps the controller's clone of the key
// (as the item's value), the key's hash (as its kind) and the loader's has-children answer
// (as its expandable flag). The groups live in an object map shared with the loader.
#pragma once

#include <cstdint>

#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTDataTreeIcons.h"
#include "base/core/list/ZTTreeLB2Controller.h"
#include "base/core/misc/ZTHookSlot.h"

class ZTBitMapRef;
class ZTConfig;
class ZTDataSet2;
class ZTKeyArr;
class ZTObjArr;
class ZTObjGroupLoader;
class ZTObjHashTable;

// The module's icon of a resource number (its bitmap resource, else its PNG resource); null when
// it has neither. The bitmap layer fills the slot at start-up and keeps each loaded icon until the
// module unloads, so trees may keep the pointers.
using ZTTreeIconLoader = const ZTBitMapRef *(*)(int32_t resourceNumber);
extern ZTHookSlot<ZTTreeIconLoader> ZTTreeIconLoaderSlot;

class ZTObjTreeCtrl : public ZTTreeLB2Controller {
public:
    // Neither the map nor the loader is owned.
    ZTObjTreeCtrl(ZTObjHashTable *groups, ZTObjGroupLoader *loader);
    // Detaches from the tree when it is still this controller's.
    ~ZTObjTreeCtrl() override;

    // Builds the first level; its code stays readable through GetAttachResult.
    void Attach(ZTTreeLB2 *tree) override;
    // The code of the last attach's first build (0 before any).
    int32_t GetAttachResult() const { return m_attachResult; }
    // Removes every item with its key, empties the object map and forgets the tree.
    void Detach(ZTTreeLB2 *tree) override;
    // Loads the node's children (the root item without a key loads the top level).
    void NodeExpanded(ZTTreeLB2 *tree, int32_t item) override;
    // Collapsing keeps the loaded children.
    void NodeCollapsed(ZTTreeLB2 *, int32_t) override {}

    // The icon of the key's class id, loading a registered one on first use; null when none.
    virtual const ZTBitMapRef *GetNodeIcon(const ZTDataSet2 &key);
    // The module's icon resource through ZTTreeIconLoaderSlot; null when it cannot be loaded.
    virtual const ZTBitMapRef *LoadIcon(int32_t resourceNumber);
    // Registers an icon resource for the class id, unless it has an icon or a registration.
    int32_t AddNodeIcon(int32_t classId, int32_t resourceNumber) { return m_icons.Register(classId, resourceNumber); }
    // Keeps the icon for the class id unless one is kept; the caller keeps the icon alive.
    int32_t SetIcon(int32_t classId, const ZTBitMapRef *icon) { return m_icons.Store(classId, icon); }

    // With clearFirst, removes the items first; empties the map, makes the root group and loads
    // the top level (deep: every level). 0 without a tree.
    int32_t Rebuild(int32_t deep, int32_t clearFirst);
    // Brings the children of the item (key k) up to date with the loader; see the source.
    int32_t Reload(ZTTreeLB2 *tree, int32_t item, const ZTDataSet2 &key, int32_t deep);
    // Removes the items below the item with their keys, releasing their groups (and with
    // releaseSelf the group of the key). The first error; no group is released after it.
    int32_t RemoveSubtree(ZTTreeLB2 *tree, int32_t item, const ZTDataSet2 &key, int32_t releaseSelf);

    // The expanded items, depth first.
    void GetExpandedItems(ZTKeyArr &items);
    // Copies of the keys of the expanded items; their number.
    int32_t GetExpandedKeys(ZTObjArr &keys);
    // 1 when one of the keys belongs to an expanded item.
    int32_t IsAnyExpanded(const ZTObjArr &keys);
    // The items (any depth) whose key is in the list; non-zero when any.
    int32_t FindItems(const ZTObjArr &keys, ZTKeyArr &items);
    // Selects exactly the items whose key is in the list; 1 when any.
    int32_t SelectKeys(const ZTObjArr &keys);
    // Expands the items whose key is in the list, after collapsing the top level when asked;
    // 1 when any.
    int32_t ExpandKeys(const ZTObjArr &keys, int32_t collapseFirst = 0);
    // Walks the path from the top level, expanding each found item that more keys follow, and
    // selects the last found; the found items go to the output. 1 when the whole path was found.
    int32_t SelectPath(const ZTObjArr &path, ZTKeyArr *items);
    // The keys from the top level down to the key, through the groups' parent keys.
    int32_t GetPathKeys(const ZTDataSet2 &key, ZTObjArr &path);

    // The tree's state in the owner's settings (the selected path, say); nothing here.
    virtual void LoadState(ZTConfig &) {}
    virtual void SaveState(ZTConfig &) {}

    ZTTreeLB2 *GetTree() const { return m_tree; }
    // The controller's key of the item; null when it has none.
    const ZTDataSet2 *GetItemKey(int32_t item) const;
    // The key of the one selected item, which goes out; null (the item untouched) unless
    // exactly one item is selected.
    const ZTDataSet2 *SingleSelectedKey(int32_t *item = nullptr) const;
    const RootKeyObj &GetRootKey() const { return m_rootKey; }

private:
    static ZTDataSet2 *ItemKey(ZTTreeLB2 *tree, int32_t item);
    static void SetItemKey(ZTTreeLB2 *tree, int32_t item, ZTDataSet2 *key);
    int32_t ReloadItems(ZTTreeLB2 *tree, int32_t item, const ZTDataSet2 &key, int32_t deep, const ZTObjArr &expanded);
    // Removes the items below the item with their keys, releasing no group.
    void DropItems(ZTTreeLB2 *tree, int32_t item);
    // Expands without loading: the reload that asks for it loads itself.
    void ExpandQuietly(ZTTreeLB2 *tree, int32_t item);
    void CollectExpanded(ZTTreeLB2 *tree, int32_t item, ZTKeyArr *items, ZTObjArr *keys);
    void CollectItems(ZTTreeLB2 *tree, int32_t item, ZTKeyArr &items);

    ZTTreeLB2 *m_tree = nullptr;
    ZTObjHashTable *m_groups;
    ZTObjGroupLoader *m_loader;
    ZTDataTreeIcons m_icons;
    RootKeyObj m_rootKey{RootKeyObj::kTreeRoot};
    int32_t m_expandingQuietly = 0;
    int32_t m_attachResult = 0;
};
