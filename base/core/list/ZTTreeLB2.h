// The abstract tree list box that tree controllers fill: nodes by key under parents, with text,
// icon, kind and a 64-bit user value (callers keep keys and pointers in it), expansion and
// selection. Key 0 is the invisible root.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"

class ZTBitMapRef;
class ZTKeyArr;
class ZTTreeLB2Controller;

class ZTTreeLB2 {
public:
    ZTTreeLB2() = default;
    virtual ~ZTTreeLB2() = default;
    ZTTreeLB2(const ZTTreeLB2 &) = delete;
    ZTTreeLB2 &operator=(const ZTTreeLB2 &) = delete;

    // The new key, -1 when the parent does not exist; index -1 appends.
    virtual int32_t AddNode(const ZTWString &text, int32_t parentKey, int32_t index, int32_t kind, int64_t value,
                            int32_t reserved, int32_t expandable) = 0;
    virtual int32_t IsExpandable(int32_t key) = 0;
    virtual void SetExpandable(int32_t key, int32_t flag) = 0;
    virtual void SetNodeIcon(int32_t key, const ZTBitMapRef &bitmap) = 0;
    virtual void RemoveNode(int32_t key) = 0;
    virtual void RemoveChildren(int32_t key, int32_t quiet) = 0;
    virtual int32_t GetChildCount(int32_t key) = 0;
    virtual int32_t GetChild(int32_t key, int32_t index) = 0;
    // With deep, each child comes after its own descendants.
    virtual int32_t GetChildren(int32_t, ZTKeyArr &, int32_t) { return 0; }
    virtual int32_t GetChildIndex(int32_t key) = 0;
    virtual int32_t GetParent(int32_t key) = 0;
    virtual int32_t GetLevel(int32_t key) = 0;
    virtual void ShowNode(int32_t key) = 0;
    virtual void SetNodeText(int32_t key, const ZTWString &text) = 0;
    virtual ZTWString GetNodeText(int32_t key) = 0;
    virtual void SetNodeValue(int32_t key, int64_t value) = 0;
    virtual int64_t GetNodeValue(int32_t key) = 0;
    virtual void SetNodeKind(int32_t key, int32_t kind) = 0;
    virtual int32_t GetNodeKind(int32_t key) = 0;
    virtual void FindNodesOfKind(int32_t kind, ZTKeyArr &keys) = 0;
    virtual int32_t FindDescendantOfKind(int32_t kind, int32_t key) = 0;
    virtual void SetNodeSelected(int32_t key, int32_t select) = 0;
    virtual int32_t IsNodeSelected(int32_t key) = 0;
    virtual int32_t GetSelectedNodeCount() = 0;
    virtual int32_t GetSelectedNode(int32_t index) = 0;
    virtual void DeselectAll() = 0;
    virtual void SetAllowWithAncestors(int32_t flag) = 0;
    virtual int32_t GetAllowWithAncestors() = 0;
    virtual void SetAllowWithDescendants(int32_t flag) = 0;
    virtual int32_t GetAllowWithDescendants() = 0;
    virtual void SetMultiSelect(int32_t flag) = 0;
    virtual int32_t GetMultiSelect() = 0;
    virtual void SetSpareOption(int32_t flag) = 0;
    virtual int32_t GetSpareOption() = 0;
    virtual void ExpandNode(int32_t key) = 0;
    virtual void CollapseNode(int32_t key) = 0;
    virtual void CollapseAll() = 0;
    virtual int32_t IsExpanded(int32_t key) = 0;
    // While set, adding nodes does not lay the tree out again.
    virtual void SetUpdating(int32_t) {}

    // Detaches the old controller, then attaches the new one.
    void SetController(ZTTreeLB2Controller *controller);
    ZTTreeLB2Controller *GetController() const { return m_controller; }

protected:
    ZTTreeLB2Controller *m_controller = nullptr;
};
