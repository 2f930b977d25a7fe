/*
 * Rebuilds a source tree when its template changes and keeps the chosen objects as a flat,
 * name-ordered list of nodes directly under node 0. The flat list has no record besides the tree's
 * nodes, so without an attached tree it counts zero and its changes do nothing.
 */
#include "modules/templateui/TemplCopyTrees.h"

#include "base/core/list/ZTTreeLB2.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"

void TemplCopySourceTree::Attach(ZTTreeLB2 *tree) {
    if (tree) {
        tree->SetMultiSelect(1);
        tree->SetSpareOption(0);
    }
    ZTObjTreeCtrl::Attach(tree);
}

int32_t TemplCopySourceTree::SetSource(const vgbKeyObj &source, int32_t force) {
    if (source.vgbkeyi == m_shown.vgbkeyi && !force)
        return 0;
    m_shown = source;
    const int32_t rc = Rebuild(0, 1);
    // Forgetting the template lets the next unforced call for it try again instead of returning
    // early.
    if (rc != 0)
        m_shown = vgbKeyObj();
    return rc;
}

void TemplCopyFlatList::Attach(ZTTreeLB2 *tree) {
    m_tree = tree;
    if (tree) {
        tree->SetMultiSelect(1);
        tree->SetSpareOption(0);
    }
}

void TemplCopyFlatList::Detach(ZTTreeLB2 *tree) {
    if (tree == m_tree)
        m_tree = nullptr;
}

int32_t TemplCopyFlatList::GetCount() const {
    return m_tree ? m_tree->GetChildCount(0) : 0;
}

void TemplCopyFlatList::RemoveAll() {
    if (m_tree) {
        m_tree->DeselectAll();
        m_tree->RemoveChildren(0, 0);
    }
}

void TemplCopyFlatList::RemoveByTag(int32_t tag) {
    // Stops at the first hit: InsertNode keeps tags unique, and the indexes shift after a removal.
    for (int32_t i = 0; m_tree && i < m_tree->GetChildCount(0); ++i)
        if (const int32_t node = m_tree->GetChild(0, i); m_tree->GetNodeKind(node) == tag) {
            m_tree->RemoveNode(node);
            return;
        }
}

int32_t TemplCopyFlatList::InsertNode(int32_t tag, int64_t value, const ZTWString &name, const ZTBitMapRef *icon) {
    if (!m_tree)
        return 0;
    const int32_t count = m_tree->GetChildCount(0);
    int32_t at = -1;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t node = m_tree->GetChild(0, i);
        if (m_tree->GetNodeKind(node) == tag)
            return 0;
        // Adding "Blue" to Alpha, blue, Red notes position 2. The loop still runs on, because a
        // later node may carry the same tag.
        if (at < 0 && m_tree->GetNodeText(node).CompareNoCase(name) > 0)
            at = i;
    }
    const int32_t node = m_tree->AddNode(name, 0, at, tag, value, 0, 0);
    if (node < 0)
        return ZTErr::ALLOCERR;
    if (icon)
        m_tree->SetNodeIcon(node, *icon);
    return 0;
}
