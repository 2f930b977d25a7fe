// The node store behind the tree control: every node by key in a hash table, the invisible root
// (key 0) and the keys of the visible rows in display order. Selection lives in the provider; the
// tree forwards to it and asks it to lay out and redraw.
#pragma once

#include <cstdint>

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/ZTTreeLB2.h"
#include "host/ui/tree/_InTreeNode.h"

class IInTreeCtrlDataProvider;

class _InTreeLB : public ZTTreeLB2 {
public:
    explicit _InTreeLB(IInTreeCtrlDataProvider *provider);
    ~_InTreeLB() override;

    int32_t AddNode(const ZTWString &text, int32_t parentKey, int32_t index, int32_t kind, int64_t value,
                    int32_t reserved, int32_t expandable) override;
    int32_t IsExpandable(int32_t key) override;
    void SetExpandable(int32_t key, int32_t flag) override;
    void SetNodeIcon(int32_t key, const ZTBitMapRef &bitmap) override;
    void RemoveNode(int32_t key) override;
    void RemoveChildren(int32_t key, int32_t quiet) override;
    int32_t GetChildCount(int32_t key) override;
    int32_t GetChild(int32_t key, int32_t index) override;
    int32_t GetChildren(int32_t key, ZTKeyArr &keys, int32_t deep) override;
    int32_t GetChildIndex(int32_t key) override;
    int32_t GetParent(int32_t key) override;
    int32_t GetLevel(int32_t key) override;
    void ShowNode(int32_t key) override;
    void SetNodeText(int32_t key, const ZTWString &text) override;
    ZTWString GetNodeText(int32_t key) override;
    void SetNodeValue(int32_t key, int64_t value) override;
    int64_t GetNodeValue(int32_t key) override;
    void SetNodeKind(int32_t key, int32_t kind) override;
    int32_t GetNodeKind(int32_t key) override;
    void FindNodesOfKind(int32_t kind, ZTKeyArr &keys) override;
    int32_t FindDescendantOfKind(int32_t kind, int32_t key) override;
    void SetNodeSelected(int32_t key, int32_t select) override;
    int32_t IsNodeSelected(int32_t key) override;
    int32_t GetSelectedNodeCount() override;
    int32_t GetSelectedNode(int32_t index) override;
    void DeselectAll() override;
    void SetAllowWithAncestors(int32_t flag) override { m_allowWithAncestors = flag; }
    int32_t GetAllowWithAncestors() override { return m_allowWithAncestors; }
    void SetAllowWithDescendants(int32_t flag) override { m_allowWithDescendants = flag; }
    int32_t GetAllowWithDescendants() override { return m_allowWithDescendants; }
    void SetMultiSelect(int32_t flag) override { m_multiSelect = flag; }
    int32_t GetMultiSelect() override { return m_multiSelect; }
    void SetSpareOption(int32_t flag) override { m_spareOption = flag; }
    int32_t GetSpareOption() override { return m_spareOption; }
    void ExpandNode(int32_t key) override;
    void CollapseNode(int32_t key) override;
    void CollapseAll() override;
    int32_t IsExpanded(int32_t key) override;
    void SetUpdating(int32_t flag) override { m_updating = flag; }
    virtual void SetAllowAnyParent(int32_t flag) { m_allowAnyParent = flag; }
    virtual int32_t GetAllowAnyParent() { return m_allowAnyParent; }
    virtual void SetSelectionEnabled(int32_t flag) { m_selectionEnabled = flag; }
    virtual int32_t GetSelectionEnabled() { return m_selectionEnabled; }
    virtual void SetClearOnEmptyClick(int32_t flag) { m_clearOnEmptyClick = flag; }
    virtual int32_t GetClearOnEmptyClick() { return m_clearOnEmptyClick; }

    // The visible rows, for the provider.
    int32_t GetRowCount() const { return m_rows.GetCount(); }
    // -1 when the row is not below the row count, 0 for a negative row.
    int32_t GetRowKey(int32_t row) const { return row >= m_rows.GetCount() ? -1 : m_rows.GetAt(row); }
    int32_t GetRowOfKey(int32_t key) const { return m_rows.Find(key); }
    void InsertRow(int32_t key, int32_t position);
    void RemoveRow(int32_t row) { m_rows.RemoveAt(row); }

    _InTreeNode *FindNode(int32_t key) const;
    // A node shows an expander when it is expandable or has children.
    int32_t ShowsExpander(int32_t key);
    // True when ancestor lies on the parent chain of key.
    bool IsDescendantOf(int32_t key, int32_t ancestor);

private:
    bool IsVisible(int32_t key) const { return m_rows.Find(key) >= 0; }
    void Relayout();
    void InvalidateArea();
    void CollectDescendants(const _InTreeNode &node, ZTKeyArr &keys, int32_t deep);
    void CollapseSubtree(_InTreeNode &node);
    void ExpandPath(int32_t key);
    int32_t NextSiblingRow(const _InTreeNode &parent);

    IInTreeCtrlDataProvider *m_provider;
    ZTHashTable m_nodes;
    int32_t m_lastKey = 0;
    _InTreeNode m_root;
    ZTKeyArr m_rows;
    int32_t m_multiSelect = 0;
    int32_t m_selectionEnabled = 1;
    int32_t m_clearOnEmptyClick = 1;
    int32_t m_allowWithDescendants = 1;
    int32_t m_allowAnyParent = 1;
    int32_t m_allowWithAncestors = 1;
    int32_t m_spareOption = 0;
    int32_t m_updating = 0;
};
