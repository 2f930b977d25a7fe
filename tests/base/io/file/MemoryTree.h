// A tree list box in memory for the tree controllers below the host: nodes with text, kind, value
// and expandable flag under parents, expansion that tells the controller, and a selection in the
// order the test makes it.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/list/ZTTreeLB2Controller.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace memorytree {

// Nodes are kept in one map by key. Key 0 is the root, which the constructor makes and RemoveNode
// refuses to take away. Each link is held twice, as the node's parent and in the parent's child
// list, so AddNode and RemoveNode must change both together. The overridden methods test a key
// with Has before they index the map, because operator[] would create a node for an unknown key.
class MemoryTree : public ZTTreeLB2 {
public:
    MemoryTree() { m_nodes[0] = Node{}; }
    // The controller is let go here, while the node map and the selection still exist, and not
    // later in the base destructor, when they are already gone.
    ~MemoryTree() override { SetController(nullptr); }

    // Returns the new key, or -1 when the parent is unknown. The unnamed argument has no effect.
    int32_t AddNode(const ZTWString &text, int32_t parent, int32_t index, int32_t kind, int64_t value, int32_t,
                    int32_t expandable) override {
        auto it = m_nodes.find(parent);
        if (it == m_nodes.end())
            return -1;
        // Keys only count up and are not reused, so the key of a removed node stays unknown to
        // Has.
        const int32_t key = m_next++;
        Node node;
        node.text = text;
        node.parent = parent;
        node.kind = kind;
        node.value = value;
        node.expandable = expandable;
        m_nodes[key] = node;
        auto &children = m_nodes[parent].children;
        // An index outside the list appends. With two children, index 1 puts the node between
        // them, while 2 or -1 puts it last.
        if (index < 0 || index >= int32_t(children.size()))
            children.push_back(key);
        else
            children.insert(children.begin() + index, key);
        return key;
    }
    int32_t IsExpandable(int32_t key) override { return Has(key) ? m_nodes[key].expandable : 0; }
    void SetExpandable(int32_t key, int32_t flag) override {
        if (Has(key))
            m_nodes[key].expandable = flag;
    }
    void SetNodeIcon(int32_t key, const ZTBitMapRef &bitmap) override {
        // Only the address is kept, so the bitmap must live as long as IconOf may be asked for it.
        if (Has(key))
            m_nodes[key].icon = &bitmap;
    }
    // The bitmap last set for the node; null when none.
    const ZTBitMapRef *IconOf(int32_t key) { return Has(key) ? m_nodes[key].icon : nullptr; }
    void RemoveNode(int32_t key) override {
        if (key == 0 || !Has(key))
            return;
        // Descendants go first, while this node is still in the map, because each child looks up
        // its parent's list to take itself out.
        RemoveChildren(key, 1);
        auto &siblings = m_nodes[m_nodes[key].parent].children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), key), siblings.end());
        // Without this the selection would go on counting a key that has no node.
        Deselect(key);
        m_nodes.erase(key);
    }
    void RemoveChildren(int32_t key, int32_t quiet) override {
        if (!Has(key))
            return;
        // This is a copy because RemoveNode erases each child from the node's own list, which
        // would invalidate a loop running over that list.
        const std::vector<int32_t> children = m_nodes[key].children;
        for (int32_t child : children)
            RemoveNode(child);
        (void)quiet;
    }
    int32_t GetChildCount(int32_t key) override { return Has(key) ? int32_t(m_nodes[key].children.size()) : 0; }
    // A negative index gives 0 before the key is even looked at; an unknown key or an index past
    // the end gives -1. With three children, 0 to 2 give their keys, 3 gives -1 and -1 gives 0.
    int32_t GetChild(int32_t key, int32_t index) override {
        if (index < 0)
            return 0;
        if (!Has(key) || index >= int32_t(m_nodes[key].children.size()))
            return -1;
        return m_nodes[key].children[size_t(index)];
    }
    int32_t GetChildIndex(int32_t key) override {
        if (!Has(key) || key == 0)
            return -1;
        const auto &siblings = m_nodes[m_nodes[key].parent].children;
        return int32_t(std::find(siblings.begin(), siblings.end(), key) - siblings.begin());
    }
    int32_t GetParent(int32_t key) override { return Has(key) && key != 0 ? m_nodes[key].parent : -1; }
    // Counts the steps up to the root: the root is at level 0, its children at 1, their children
    // at 2. An unknown key gives 0 as well.
    int32_t GetLevel(int32_t key) override {
        int32_t level = 0;
        for (int32_t at = key; at > 0 && Has(at); at = m_nodes[at].parent)
            ++level;
        return level;
    }
    void ShowNode(int32_t) override {}
    void SetNodeText(int32_t key, const ZTWString &text) override {
        if (Has(key))
            m_nodes[key].text = text;
    }
    ZTWString GetNodeText(int32_t key) override { return Has(key) ? m_nodes[key].text : ZTWString(); }
    void SetNodeValue(int32_t key, int64_t value) override {
        if (Has(key))
            m_nodes[key].value = value;
    }
    int64_t GetNodeValue(int32_t key) override { return Has(key) ? m_nodes[key].value : 0; }
    void SetNodeKind(int32_t key, int32_t kind) override {
        if (Has(key))
            m_nodes[key].kind = kind;
    }
    int32_t GetNodeKind(int32_t key) override { return Has(key) ? m_nodes[key].kind : 0; }
    void FindNodesOfKind(int32_t kind, ZTKeyArr &keys) override {
        keys.FreeBlock();
        // The map is walked in key order, so the keys come out in the order the nodes were added,
        // not in tree order. The root is skipped although its kind is 0.
        for (auto &[key, node] : m_nodes)
            if (key != 0 && node.kind == kind)
                (void)keys.Add(key);
    }
    int32_t FindDescendantOfKind(int32_t, int32_t) override { return -1; }
    void SetNodeSelected(int32_t key, int32_t select) override {
        // Taking the key out first keeps it from being listed twice, and selecting it again moves
        // it to the end: with 3 and 5 selected, selecting 3 gives 5, 3.
        Deselect(key);
        if (select && Has(key) && key != 0)
            m_selection.push_back(key);
    }
    int32_t IsNodeSelected(int32_t key) override {
        return std::find(m_selection.begin(), m_selection.end(), key) != m_selection.end() ? 1 : 0;
    }
    int32_t GetSelectedNodeCount() override { return int32_t(m_selection.size()); }
    int32_t GetSelectedNode(int32_t index) override {
        return index >= 0 && index < int32_t(m_selection.size()) ? m_selection[size_t(index)] : -1;
    }
    void DeselectAll() override { m_selection.clear(); }
    void SetAllowWithAncestors(int32_t flag) override { m_options[0] = flag; }
    int32_t GetAllowWithAncestors() override { return m_options[0]; }
    void SetAllowWithDescendants(int32_t flag) override { m_options[1] = flag; }
    int32_t GetAllowWithDescendants() override { return m_options[1]; }
    void SetMultiSelect(int32_t flag) override { m_options[2] = flag; }
    int32_t GetMultiSelect() override { return m_options[2]; }
    void SetSpareOption(int32_t flag) override { m_options[3] = flag; }
    int32_t GetSpareOption() override { return m_options[3]; }
    void ExpandNode(int32_t key) override {
        // The root may be expanded without being marked expandable. A node that is already open
        // returns here, so the controller hears of each opening once.
        if (!Has(key) || m_nodes[key].expanded || (key != 0 && !m_nodes[key].expandable))
            return;
        // The flag is set before the call, so a controller that asks IsExpanded, or expands the
        // same node again, finds it open.
        m_nodes[key].expanded = 1;
        if (m_controller)
            m_controller->NodeExpanded(this, key);
    }
    void CollapseNode(int32_t key) override {
        if (!Has(key) || !m_nodes[key].expanded)
            return;
        m_nodes[key].expanded = 0;
        if (m_controller)
            m_controller->NodeCollapsed(this, key);
    }
    void CollapseAll() override {
        // Clears the flags of the root's direct children without telling the controller; deeper
        // nodes keep theirs.
        for (int32_t child : m_nodes[0].children)
            m_nodes[child].expanded = 0;
    }
    int32_t IsExpanded(int32_t key) override { return Has(key) ? m_nodes[key].expanded : 0; }

    // The texts of the node's children, in order.
    std::vector<std::u16string> Texts(int32_t key) {
        std::vector<std::u16string> out;
        for (int32_t child : m_nodes[key].children)
            out.emplace_back(m_nodes[child].text.GetText(), size_t(m_nodes[child].text.GetLength()));
        return out;
    }
    // The child of the node with the text; -1 when none.
    int32_t ChildNamed(int32_t key, const std::u16string &text) {
        // Children are tried in order, so the first of several with the same text is returned.
        for (int32_t child : m_nodes[key].children)
            if (std::u16string(m_nodes[child].text.GetText(), size_t(m_nodes[child].text.GetLength())) == text)
                return child;
        return -1;
    }

private:
    struct Node {
        ZTWString text;
        int32_t parent = -1;
        int32_t kind = 0;
        int64_t value = 0;
        int32_t expandable = 0;
        int32_t expanded = 0;
        const ZTBitMapRef *icon = nullptr;
        std::vector<int32_t> children;
    };

    bool Has(int32_t key) const { return m_nodes.count(key) > 0; }
    void Deselect(int32_t key) {
        m_selection.erase(std::remove(m_selection.begin(), m_selection.end(), key), m_selection.end());
    }

    std::map<int32_t, Node> m_nodes;
    std::vector<int32_t> m_selection;
    int32_t m_next = 1;
    // In order: with ancestors, with descendants, multiple selection, spare. The values are only
    // stored and handed back; selecting nodes does not consult them.
    int32_t m_options[4] = {1, 1, 0, 0};
};

} // namespace memorytree
