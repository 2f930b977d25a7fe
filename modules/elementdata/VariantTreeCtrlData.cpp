/*
 * Shows variant types and their groups as a tree and keeps the chosen type keys apart from the
 * rows that display them. Load has the loader fetch the nodes, rebuilds the tree and marks the
 * preselection; CollectSelection goes the other way and turns selected rows into type keys.
 * m_selectedKeys holds the latest choice, m_fixedKeys the keys that CollectSelection adds whatever
 * is selected. Rows are found by walking expanded branches, so a type in a closed branch has no
 * row to select.
 */
#include "modules/elementdata/VariantTreeCtrlData.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/kvtData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/BmpStore.h"
#include "modules/elementdata/VariantTreeLoader.h"

namespace variant_tree_ctrl {

constexpr int32_t kRootRow = 0;

// Adds to what keys already holds and drops repeats, which lets Load put the preselection on top
// of the fixed keys: fixed 3 with preselected 3 and 8 gives 3, 8.
int32_t AddKeysOf(const ZTObjArr &list, ZTKeyArr &keys) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const kvtKeyObj *>(list.GetAt(i)))
            if (const int32_t rc = keys.AddUnique(key->kvtkeyi))
                return rc;
    return 0;
}

} // namespace variant_tree_ctrl

namespace vtc = variant_tree_ctrl;

VariantTreeCtrlData::VariantTreeCtrlData(ZTObjHashTable *nodes, VariantTreeLoader *loader)
    : ZTObjTreeCtrl(nodes, loader), m_loader(loader) {}

int32_t VariantTreeCtrlData::Load(const ktyKeyObj &catalogType, const cltKeyObj &cluster, const ZTObjArr &offered,
                                  const ZTObjArr &preselected, const ZTObjArr &fixed) {
    m_catalogType = catalogType;
    m_fixedKeys.FreeBlock();
    int32_t rc = m_loader ? m_loader->Load(catalogType, cluster, offered) : 0;
    // A failed load still shows what did load.
    const int32_t rebuilt = Rebuild(0, 1);
    if (rc == 0)
        rc = rebuilt;
    if (rc == 0)
        rc = vtc::AddKeysOf(fixed, m_fixedKeys);
    if (rc == 0 && preselected.GetCount() > 0) {
        ZTKeyArr keys;
        rc = keys.CopyFrom(m_fixedKeys);
        if (rc == 0)
            rc = vtc::AddKeysOf(preselected, keys);
        if (rc != 0)
            return rc;
        if (ZTTreeLB2 *tree = GetTree()) {
            // The row for all variants has to be open before SelectTypeNodes runs, because
            // FindTypeNodes does not descend into collapsed rows.
            for (int32_t i = 0; i < tree->GetChildCount(vtc::kRootRow); ++i) {
                const ZTDataSet2 *key = GetItemKey(tree->GetChild(vtc::kRootRow, i));
                if (key && key->GetClassId() == VariantTreeLoader::kAllVariantsClass) {
                    ZTObjArr open;
                    if (open.Add(*key) == 0)
                        ZTDiscard(ExpandKeys(open), "a branch that does not open shows no selection");
                    break;
                }
            }
        }
        rc = m_selectedKeys.CopyFrom(keys);
        SelectTypeNodes(keys, vtc::kRootRow);
    }
    return rc;
}

VariantTreeCtrlData::~VariantTreeCtrlData() = default;

const ZTBitMapRef *VariantTreeCtrlData::LoadIcon(int32_t resourceNumber) {
    return m_pictures.Get(resourceNumber);
}

// Appends to rows without clearing them, so the recursion gathers into one list. A type row is
// matched but not entered; other rows are entered if open, even without a key.
int32_t VariantTreeCtrlData::FindTypeNodes(const ZTKeyArr &keys, int32_t parentRow, ZTKeyArr &rows) {
    ZTTreeLB2 *tree = GetTree();
    if (!tree || keys.GetCount() == 0)
        return 0;
    for (int32_t i = 0; i < tree->GetChildCount(parentRow); ++i) {
        const int32_t row = tree->GetChild(parentRow, i);
        const ZTDataSet2 *key = GetItemKey(row);
        if (key && key->GetClassId() == VariantTreeKvtKey::kClassId) {
            if (keys.Find(static_cast<const VariantTreeKvtKey *>(key)->kvtkeyi) >= 0)
                ZTDiscard(rows.Add(row), "a row that cannot be listed is not selected");
        } else if (tree->GetChildCount(row) > 0 && tree->IsExpanded(row)) {
            ZTDiscard(FindTypeNodes(keys, row, rows), "the search answers 0");
        }
    }
    return 0;
}

void VariantTreeCtrlData::SelectTypeNodes(const ZTKeyArr &keys, int32_t parentRow) {
    ZTTreeLB2 *tree = GetTree();
    if (!tree)
        return;
    // The matches are gathered before the first is selected. Earlier selections stay, so a caller
    // wanting a fresh start deselects first, as SetSelectedKeys does.
    ZTKeyArr rows;
    ZTDiscard(FindTypeNodes(keys, parentRow, rows), "the search answers 0");
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        tree->SetNodeSelected(rows.GetAt(i), 1);
}

void VariantTreeCtrlData::CollectSelection(ZTKeyArr *rows) {
    ZTTreeLB2 *tree = GetTree();
    if (!tree)
        return;
    ZTKeyArr keys;
    int32_t rc = 0;
    const int32_t count = tree->GetSelectedNodeCount();
    for (int32_t i = 0; rc == 0 && i < count; ++i) {
        const int32_t row = tree->GetSelectedNode(i);
        const ZTDataSet2 *key = row == -1 ? nullptr : GetItemKey(row);
        if (!key)
            continue;
        if (key->GetClassId() == VariantTreeKvtKey::kClassId) {
            rc = keys.AddUnique(static_cast<const VariantTreeKvtKey *>(key)->kvtkeyi);
        } else if (m_loader) {
            // A group counts as all the types the loader finds below it, and the union drops
            // repeats: type 5 selected together with a group of 5 and 9 gives 5, 9.
            ZTKeyArr below;
            rc = m_loader->CollectVariantKeys(*key, below);
            if (rc == 0)
                rc = keys.SetUnion(keys, below);
        }
    }
    if (rc == 0 && m_fixedKeys.GetCount() > 0)
        rc = keys.SetUnion(keys, m_fixedKeys);
    // Stored only once the whole set is complete; after an error in gathering, the previous choice
    // and the caller's rows stay as they were.
    if (rc == 0)
        rc = m_selectedKeys.CopyFrom(keys);
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    if (rows) {
        rows->FreeBlock();
        ZTDiscard(FindTypeNodes(keys, vtc::kRootRow, *rows), "the search answers 0");
    }
}

// A selected type row gives -1, the value row also starts with, so the caller sees "no group" in
// one form.
int32_t VariantTreeCtrlData::GetSingleSelectedGroupNode() {
    int32_t row = -1;
    const ZTDataSet2 *key = SingleSelectedKey(&row);
    return key && key->GetClassId() == VariantTreeKvtKey::kClassId ? -1 : row;
}

// Looks at direct children only, unlike FindTypeNodes, and empties rows even if there is no tree.
void VariantTreeCtrlData::GetTypeNodesUnder(int32_t row, ZTKeyArr &rows) {
    rows.FreeBlock();
    ZTTreeLB2 *tree = GetTree();
    if (!tree)
        return;
    for (int32_t i = 0; i < tree->GetChildCount(row); ++i) {
        const int32_t child = tree->GetChild(row, i);
        const ZTDataSet2 *key = GetItemKey(child);
        if (key && key->GetClassId() == VariantTreeKvtKey::kClassId)
            ZTDiscard(rows.Add(child), "a row that cannot be listed is left out");
    }
}

int32_t VariantTreeCtrlData::SetSelectedKeys(const ZTKeyArr &keys) {
    if (ZTTreeLB2 *tree = GetTree()) {
        tree->DeselectAll();
        SelectTypeNodes(keys, vtc::kRootRow);
    }
    // The keys are kept in full, including those whose rows lie in a closed branch and could not
    // be selected.
    return m_selectedKeys.CopyFrom(keys);
}
