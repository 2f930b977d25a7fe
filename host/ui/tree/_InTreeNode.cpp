#include "host/ui/tree/_InTreeNode.h"

#include "base/core/object/ZTErrors.h"

_InTreeNode::~_InTreeNode() {
    m_icon.Release();
    m_icon.Detach();
}

int32_t _InTreeNode::AddChild(int32_t key, int32_t index) {
    if (m_children.Find(key) >= 0)
        return ZTErr::HSH_DUPKEY;
    return index < 0 || index >= m_children.GetCount() ? m_children.Add(key) : m_children.InsertAt(index, key);
}

void _InTreeNode::SetIcon(const ZTBitMapRef &icon) {
    if (icon.GetBitMap() == m_icon.GetBitMap())
        return;
    m_icon.Release();
    m_icon.Detach();
    if (icon.GetBitMap())
        m_icon.Attach(icon.GetBitMap());
}
