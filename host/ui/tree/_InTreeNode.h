// One node of the tree list box: its children's keys in display order, text, key, parent, user
// value and kind, the expansion flags and a counted reference to its icon.
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"

class _InTreeNode : public ZTHashObj {
public:
    _InTreeNode(const ZTWString &text, int32_t key, int32_t parentKey)
        : m_text(text), m_key(key), m_parentKey(parentKey) {}
    ~_InTreeNode() override;
    _InTreeNode(const _InTreeNode &) = delete;
    _InTreeNode &operator=(const _InTreeNode &) = delete;

    int32_t Hash() const override { return m_key; }

    // Index -1 appends; 0x70020 when the key already is a child.
    int32_t AddChild(int32_t key, int32_t index);
    void RemoveChild(int32_t key) { (void)m_children.RemoveKey(key); }
    int32_t IndexOfChild(int32_t key) const { return m_children.Find(key); }
    int32_t GetChildCount() const { return m_children.GetCount(); }
    int32_t GetChildAt(int32_t index) const { return m_children.GetAt(index); }
    void ClearChildren() { m_children.FreeBlock(); }

    const ZTWString &GetText() const { return m_text; }
    void SetText(const ZTWString &text) { m_text = text; }
    int32_t GetKey() const { return m_key; }
    int32_t GetParentKey() const { return m_parentKey; }
    int64_t GetValue() const { return m_value; }
    void SetValue(int64_t value) { m_value = value; }
    int32_t GetKind() const { return m_kind; }
    void SetKind(int32_t kind) { m_kind = kind; }
    int32_t IsExpanded() const { return m_expanded; }
    void SetExpanded(int32_t flag) { m_expanded = flag; }
    int32_t IsExpandable() const { return m_expandable; }
    void SetExpandable(int32_t flag) { m_expandable = flag; }
    const ZTBitMapRef &GetIcon() const { return m_icon; }
    // Releases the old bitmap and counts the new one, unless both are the same.
    void SetIcon(const ZTBitMapRef &icon);

private:
    ZTKeyArr m_children;
    ZTWString m_text;
    int32_t m_key;
    int32_t m_parentKey;
    int64_t m_value = 0;
    int32_t m_kind = 0;
    int32_t m_expanded = 0;
    int32_t m_expandable = 0;
    ZTBitMapRef m_icon;
};
