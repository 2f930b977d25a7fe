/*
 * Keeps a tree of keyed nodes together with a flat list of the keys on display, so that a row
 * number leads to a node without walking the tree. Adding, removing, expanding and collapsing
 * update both step by step: m_rows is kept to nodes whose ancestors are all expanded, and the
 * root, which has no row, is handled apart. Once the rows are changed, the provider is asked to
 * lay out and repaint. Selection calls go on to the provider by key, after the path to a node to
 * be selected has been opened.
 */
#include "host/ui/tree/_InTreeLB.h"

#include "base/core/list/ZTTreeLB2Controller.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/ui/tree/IInTreeCtrlDataProvider.h"

_InTreeLB::_InTreeLB(IInTreeCtrlDataProvider *provider)
    : m_provider(provider), m_nodes(101), m_root(ZTWString(), 0, -1) {
    // ExpandNode works only on nodes with a row, so the root is opened here. AddNode gives rows
    // only under an expanded parent; top-level nodes would otherwise stay hidden.
    m_root.SetExpanded(1);
    (void)m_nodes.Insert(&m_root);
}

// Members are destroyed in reverse order of declaration, m_root before m_nodes, so the table must
// let go of the root while both still exist.
_InTreeLB::~_InTreeLB() {
    SetController(nullptr);
    // The root is a member, not the table's to delete.
    (void)m_nodes.Detach(&m_root);
}

_InTreeNode *_InTreeLB::FindNode(int32_t key) const {
    return static_cast<_InTreeNode *>(m_nodes.Find(key));
}

void _InTreeLB::Relayout() {
    if (!m_provider)
        return;
    m_provider->Relayout();
    m_provider->InvalidateArea();
}

void _InTreeLB::InvalidateArea() {
    if (m_provider)
        m_provider->InvalidateArea();
}

// A negative position means the top; one at or past the end appends, so callers may pass the row
// count.
void _InTreeLB::InsertRow(int32_t key, int32_t position) {
    if (position < 0)
        position = 0;
    if (position >= m_rows.GetCount())
        (void)m_rows.Add(key);
    else
        ZTDiscard(m_rows.InsertAt(position, key), "without memory the row is not shown");
}

// The row a new last child of parent goes before: the row of the first following sibling met
// walking up from the parent; the end of the rows when there is none.
int32_t _InTreeLB::NextSiblingRow(const _InTreeNode &parent) {
    // With rows 1, 3, 2, where 3 is a child of 1 and 2 follows 1 at the top level, a new last
    // child of 1 gets row 2, the row of its next sibling, and lands after 3.
    const _InTreeNode *p = &parent;
    while (p->GetParentKey() != -1) {
        const _InTreeNode *g = FindNode(p->GetParentKey());
        if (!g)
            break;
        const int32_t at = g->IndexOfChild(p->GetKey());
        if (at >= 0 && at + 1 < g->GetChildCount()) {
            const int32_t row = GetRowOfKey(g->GetChildAt(at + 1));
            if (row >= 0)
                return row;
        }
        p = g;
    }
    return m_rows.GetCount();
}

// Returns the new key, or -1 for an unknown parent or a failed insert. Keys count up from 1 and
// are not handed out again after a removal.
int32_t _InTreeLB::AddNode(const ZTWString &text, int32_t parentKey, int32_t index, int32_t kind, int64_t value,
                           int32_t, int32_t expandable) {
    _InTreeNode *parent = FindNode(parentKey);
    if (!parent)
        return -1;
    const int32_t key = ++m_lastKey;
    auto *node = new _InTreeNode(text, key, parentKey);
    node->SetKind(kind);
    node->SetValue(value);
    node->SetExpandable(expandable);
    // The parent learns of the child further down, so a failed insert leaves only the node itself
    // to undo.
    if (m_nodes.Insert(node) != 0) {
        delete node;
        return -1;
    }
    bool shown = false;
    // The position is found before AddChild, while the child at index is still the one to go in
    // front of. With children 5 and 6 on rows 2 and 3, index 1 gives row 3 and 6 moves to row 4.
    if ((parentKey == 0 || IsVisible(parentKey)) && parent->IsExpanded()) {
        int32_t position;
        if (index != -1 && index >= 0 && index < parent->GetChildCount())
            position = GetRowOfKey(parent->GetChildAt(index));
        else
            position = NextSiblingRow(*parent);
        InsertRow(key, position);
        shown = true;
    }
    (void)parent->AddChild(key, index);
    // While m_updating is set the row is inserted without a layout, so adding many nodes does not
    // cost one layout each.
    if (shown && !m_updating)
        Relayout();
    return key;
}

int32_t _InTreeLB::IsExpandable(int32_t key) {
    const _InTreeNode *node = FindNode(key);
    return node ? node->IsExpandable() : 0;
}

void _InTreeLB::SetExpandable(int32_t key, int32_t flag) {
    _InTreeNode *node = FindNode(key);
    if (!node)
        return;
    node->SetExpandable(flag);
    if (IsVisible(key))
        InvalidateArea();
}

// Asks for no repaint, unlike SetNodeText; the icon shows with the next one.
void _InTreeLB::SetNodeIcon(int32_t key, const ZTBitMapRef &bitmap) {
    if (_InTreeNode *node = FindNode(key))
        node->SetIcon(bitmap);
}

// Appends to keys, descendants before their parent: if 1 has children 2 and 3, and 2 has child 4,
// a deep call on 1 gives 4, 2, 3.
void _InTreeLB::CollectDescendants(const _InTreeNode &node, ZTKeyArr &keys, int32_t deep) {
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        const int32_t child = node.GetChildAt(i);
        if (deep)
            if (const _InTreeNode *c = FindNode(child))
                CollectDescendants(*c, keys, deep);
        (void)keys.Add(child);
    }
}

// A nonzero quiet leaves the provider's selection and layout alone; nodes and rows go either way.
void _InTreeLB::RemoveChildren(int32_t key, int32_t quiet) {
    _InTreeNode *node = FindNode(key);
    if (!node)
        return;
    ZTKeyArr all;
    // The whole list is gathered before the first removal, because the walk needs the nodes still
    // in the table.
    CollectDescendants(*node, all, 1);
    bool rowRemoved = false;
    for (int32_t i = 0; i < all.GetCount(); ++i) {
        const int32_t k = all.GetAt(i);
        m_nodes.Remove(k);
        if (!quiet && m_provider && m_provider->IsNodeSelected(k))
            m_provider->SelectNode(k, 0, 0);
        const int32_t row = GetRowOfKey(k);
        if (row >= 0) {
            RemoveRow(row);
            rowRemoved = true;
        }
    }
    node->ClearChildren();
    if (rowRemoved && !quiet)
        Relayout();
}

void _InTreeLB::RemoveNode(int32_t key) {
    _InTreeNode *node = FindNode(key);
    if (!node)
        return;
    RemoveChildren(key, 0);
    // The root is part of the tree itself: it loses its children only.
    if (node == &m_root)
        return;
    // The parent key is read from the node, so this comes before the node leaves the table.
    if (_InTreeNode *parent = FindNode(node->GetParentKey()))
        parent->RemoveChild(key);
    const int32_t row = GetRowOfKey(key);
    if (row >= 0)
        RemoveRow(row);
    m_nodes.Remove(key);
    if (m_provider && m_provider->IsNodeSelected(key))
        m_provider->SelectNode(key, 0, 0);
    Relayout();
}

int32_t _InTreeLB::GetChildCount(int32_t key) {
    const _InTreeNode *node = FindNode(key);
    return node ? node->GetChildCount() : 0;
}

// An index past the end or an unknown key gives -1, but a negative index on a known node gives 0.
int32_t _InTreeLB::GetChild(int32_t key, int32_t index) {
    const _InTreeNode *node = FindNode(key);
    if (!node || index >= node->GetChildCount())
        return -1;
    return index < 0 ? 0 : node->GetChildAt(index);
}

// Returns the number of direct children even for a deep call: two children, one with three of its
// own, fill keys with five entries and return 2.
int32_t _InTreeLB::GetChildren(int32_t key, ZTKeyArr &keys, int32_t deep) {
    keys.FreeBlock();
    const _InTreeNode *node = FindNode(key);
    if (!node)
        return 0;
    CollectDescendants(*node, keys, deep);
    return node->GetChildCount();
}

int32_t _InTreeLB::GetChildIndex(int32_t key) {
    const _InTreeNode *node = FindNode(key);
    const _InTreeNode *parent = node ? FindNode(node->GetParentKey()) : nullptr;
    return parent ? parent->IndexOfChild(key) : -1;
}

int32_t _InTreeLB::GetParent(int32_t key) {
    const _InTreeNode *node = FindNode(key);
    return node ? node->GetParentKey() : -1;
}

// Top-level nodes are level 1 and their children level 2; the root and unknown keys give 0.
int32_t _InTreeLB::GetLevel(int32_t key) {
    int32_t level = 0;
    for (const _InTreeNode *node = key == 0 || key == -1 ? nullptr : FindNode(key); node;) {
        ++level;
        const int32_t parent = node->GetParentKey();
        node = parent == 0 || parent == -1 ? nullptr : FindNode(parent);
    }
    return level;
}

// A node does not count as its own descendant.
bool _InTreeLB::IsDescendantOf(int32_t key, int32_t ancestor) {
    const _InTreeNode *node = FindNode(key);
    // The parent chain is finite: keys only grow and a node's parent is older.
    while (node && node->GetParentKey() != -1) {
        if (node->GetParentKey() == ancestor)
            return true;
        node = FindNode(node->GetParentKey());
    }
    return false;
}

int32_t _InTreeLB::ShowsExpander(int32_t key) {
    const _InTreeNode *node = FindNode(key);
    return node && (node->IsExpandable() || node->GetChildCount() > 0) ? 1 : 0;
}

// The layout comes first so that scrolling works with the current rows.
void _InTreeLB::ShowNode(int32_t key) {
    Relayout();
    if (m_provider)
        m_provider->ScrollToNode(key);
}

void _InTreeLB::SetNodeText(int32_t key, const ZTWString &text) {
    _InTreeNode *node = FindNode(key);
    if (!node)
        return;
    node->SetText(text);
    if (IsVisible(key))
        InvalidateArea();
}

ZTWString _InTreeLB::GetNodeText(int32_t key) {
    const _InTreeNode *node = FindNode(key);
    return node ? node->GetText() : ZTWString();
}

void _InTreeLB::SetNodeValue(int32_t key, int64_t value) {
    if (_InTreeNode *node = FindNode(key))
        node->SetValue(value);
}

// An unknown key reads as 0, just like a stored 0.
int64_t _InTreeLB::GetNodeValue(int32_t key) {
    const _InTreeNode *node = FindNode(key);
    return node ? node->GetValue() : 0;
}

void _InTreeLB::SetNodeKind(int32_t key, int32_t kind) {
    if (_InTreeNode *node = FindNode(key))
        node->SetKind(kind);
}

int32_t _InTreeLB::GetNodeKind(int32_t key) {
    const _InTreeNode *node = FindNode(key);
    return node ? node->GetKind() : 0;
}

void _InTreeLB::FindNodesOfKind(int32_t kind, ZTKeyArr &keys) {
    keys.FreeBlock();
    // First and Next move the table's own cursor; saving it keeps a walk already under way in a
    // caller intact.
    m_nodes.SaveCursor();
    for (ZTHashObj *obj = m_nodes.First(); obj; obj = m_nodes.Next()) {
        const auto *node = static_cast<const _InTreeNode *>(obj);
        if (node->GetKind() == kind)
            (void)keys.Add(node->GetKey());
    }
    m_nodes.RestoreCursor();
}

// The search follows the order of CollectDescendants, so a matching descendant is found before its
// matching parent.
int32_t _InTreeLB::FindDescendantOfKind(int32_t kind, int32_t key) {
    ZTKeyArr all;
    (void)GetChildren(key, all, 1);
    for (int32_t i = 0; i < all.GetCount(); ++i)
        if (GetNodeKind(all.GetAt(i)) == kind)
            return all.GetAt(i);
    return -1;
}

// Opens every collapsed ancestor from the top down, then the node itself.
void _InTreeLB::ExpandPath(int32_t key) {
    const _InTreeNode *node = FindNode(key);
    if (!node)
        return;
    // ExpandNode ignores a node without a row, so the ancestors must be opened first to give this
    // one its row.
    if (key != 0 && !IsVisible(key))
        ExpandPath(node->GetParentKey());
    ExpandNode(key);
}

void _InTreeLB::SetNodeSelected(int32_t key, int32_t select) {
    if (!m_provider)
        return;
    if (!select) {
        if (m_provider->IsNodeSelected(key))
            m_provider->SelectNode(key, 0, 0);
        return;
    }
    const _InTreeNode *node = FindNode(key);
    if (!node || node == &m_root)
        return;
    // Checking the parent is enough: nodes are expanded only while they have a row, and collapsing
    // an ancestor clears the flag all the way down.
    const _InTreeNode *parent = FindNode(node->GetParentKey());
    if (parent && !parent->IsExpanded())
        ExpandPath(parent->GetKey());
    if (!m_multiSelect)
        DeselectAll();
    m_provider->SelectNode(key, 1, 0);
    ShowNode(key);
}

int32_t _InTreeLB::IsNodeSelected(int32_t key) {
    return m_provider ? m_provider->IsNodeSelected(key) : 0;
}

int32_t _InTreeLB::GetSelectedNodeCount() {
    return m_provider ? m_provider->GetSelectedNodeCount() : 0;
}

int32_t _InTreeLB::GetSelectedNode(int32_t index) {
    return m_provider ? m_provider->GetSelectedNode(index) : -1;
}

void _InTreeLB::DeselectAll() {
    if (!m_provider)
        return;
    // The keys are copied first, since deselecting shrinks the list that GetSelectedNode indexes.
    ZTKeyArr keys;
    for (int32_t i = 0; i < m_provider->GetSelectedNodeCount(); ++i)
        (void)keys.Add(m_provider->GetSelectedNode(i));
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        m_provider->SelectNode(keys.GetAt(i), 0, 0);
}

void _InTreeLB::ExpandNode(int32_t key) {
    _InTreeNode *node = FindNode(key);
    if (!node)
        return;
    // Nodes the controller adds from NodeExpanded get their rows without a layout each; the single
    // one at the end covers them.
    m_updating = 1;
    const int32_t row = GetRowOfKey(key);
    if (row >= 0 && !node->IsExpanded()) {
        node->SetExpanded(1);
        // Collapsing also closes the descendants, so each child takes one row here: for a node on
        // row 3, two children go to rows 4 and 5.
        for (int32_t i = 0; i < node->GetChildCount(); ++i)
            if (GetRowOfKey(node->GetChildAt(i)) < 0)
                InsertRow(node->GetChildAt(i), row + 1 + i);
        if (m_controller)
            m_controller->NodeExpanded(this, key);
    }
    m_updating = 0;
    Relayout();
}

// Clears the flag in the whole subtree, so opening the node again shows just its direct children.
void _InTreeLB::CollapseSubtree(_InTreeNode &node) {
    node.SetExpanded(0);
    for (int32_t i = 0; i < node.GetChildCount(); ++i) {
        const int32_t child = node.GetChildAt(i);
        if (_InTreeNode *c = FindNode(child))
            CollapseSubtree(*c);
        const int32_t row = GetRowOfKey(child);
        if (row >= 0)
            RemoveRow(row);
    }
}

void _InTreeLB::CollapseNode(int32_t key) {
    _InTreeNode *node = FindNode(key);
    if (!node)
        return;
    m_updating = 1;
    // The controller hears only of a real change, after the rows are gone; a node already closed
    // just gets a layout.
    if (node->IsExpanded()) {
        CollapseSubtree(*node);
        if (m_controller)
            m_controller->NodeCollapsed(this, key);
    }
    m_updating = 0;
    Relayout();
}

// Starts below the root, which stays expanded so that the top-level rows remain. The controller is
// not told.
void _InTreeLB::CollapseAll() {
    for (int32_t i = 0; i < m_root.GetChildCount(); ++i)
        if (_InTreeNode *top = FindNode(m_root.GetChildAt(i)); top && top->IsExpanded())
            CollapseSubtree(*top);
    Relayout();
}

int32_t _InTreeLB::IsExpanded(int32_t key) {
    const _InTreeNode *node = FindNode(key);
    return node ? node->IsExpanded() : 0;
}
