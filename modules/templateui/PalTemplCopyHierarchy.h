// The element-layout and page-layout tabs of the copy-from-template dialog: the source template's
// layouts under their hierarchy nodes, moved into a flat list of layouts to copy, with the option
// to sort the copies into the destination's hierarchy.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTNodeTableLoader.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/vgbData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"
#include "modules/templateui/TemplCopyTrees.h"

#include <cstdint>

class IxButton;
class IxCheckBox;
class IxTreeCtrl;
class ZTDataSet2;
class ZTObjHashTable;
class ZTTreeLB2;
class ZTUnknown;

// The source tree's nodes: hierarchies of the kind (their sub-hierarchies, then their layouts by
// assignment number as text) and at the top the layouts not assigned anywhere.
class TemplCopyHierarchyTreeLoader : public ZTNodeTableLoader {
public:
    static constexpr int32_t kHierarchyClass = 3140;
    // None is owned.
    TemplCopyHierarchyTreeLoader(ZTUnknown *factory, int32_t objectClass, ZTObjHashTable *nodes,
                                 const ZTObjArr *exclusions);

    [[nodiscard]] int32_t LoadSource(const vgbKeyObj &source);
    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;
    [[nodiscard]] bool IsExcluded(int32_t layout) const;
    // The layout's key value and name; 0 when the template has no such layout.
    [[nodiscard]] int32_t GetObjectInfo(const ZTDataSet2 &key, int32_t &layout, ZTWString &name) const;
    // A key of the kind for every layout of the source.
    [[nodiscard]] int32_t AllKeys(ZTObjArr &keys) const;
    int32_t GetObjectCount() const { return m_objects.GetCount(); }
    // A key of the kind for the layout onto the list.
    [[nodiscard]] int32_t AddKey(int32_t layout, ZTObjArr &keys, int32_t *at) const;

private:
    [[nodiscard]] int32_t NameOf(int32_t layout, ZTWString &name) const;

    ZTUnknown *m_factory;
    int32_t m_objectClass;
    const ZTObjArr *m_exclusions;
    ZTObjArr m_objects;
    ZTObjArr m_hierarchies;
    ZTObjArr m_assignments;
};

class TemplCopyHierarchyTreeCtrlr : public TemplCopySourceTree {
public:
    TemplCopyHierarchyTreeCtrlr(ZTObjHashTable *nodes, ZTObjGroupLoader *loader) : TemplCopySourceTree(nodes, loader) {}
    // The keys of the selected layout nodes of the class (hierarchies are left out); 1 for any.
    [[nodiscard]] int32_t GetSelectedObjects(int32_t objectClass, ZTObjArr &keys);
};

// The flat list of chosen layouts: one top-level node per layout, its key value as tag.
class FlatHierarchyTreeCtrlr : public TemplCopyFlatList {
public:
    void SetIcon(const ZTBitMapRef *icon) { m_icon = icon; }
    [[nodiscard]] int32_t InsertSorted(int32_t layout, const ZTWString &name) {
        return InsertNode(layout, 0, name, m_icon);
    }
    [[nodiscard]] int32_t GetSelectedKeys(const TemplCopyHierarchyTreeLoader &loader, ZTObjArr &keys);

private:
    const ZTBitMapRef *m_icon = nullptr;
};

class PalTemplCopyHierarchy : public IxPallete {
public:
    static constexpr int32_t kElementLayoutsPanel = inid::kWindowPalTemplCopyElementLayouts,
                             kPageLayoutsPanel = inid::kWindowPalTemplCopyPageLayouts;
    static constexpr int32_t kDialogWindowId = inid::kWindowDlgCopyFromTemplate;
    static constexpr int32_t kElementLayoutClass = 3274, kPageLayoutClass = 3278;
    // Widgets from the kind's first id.
    static constexpr int32_t kAvailableLabel = 0, kSelectedLabel = 1, kSourceTree = 2, kFlatTree = 3, kAdd = 4,
                             kRemove = 5, kSelectAll = 6, kRemoveAll = 7, kSortBox = 8, kSortText = 9;
    static constexpr int32_t kDoubleClick = 4;

    // panelId selects the kind: element layouts or page layouts.
    PalTemplCopyHierarchy(ZTUnknown *factory, int32_t panelId);
    ~PalTemplCopyHierarchy() override;
    PalTemplCopyHierarchy(const PalTemplCopyHierarchy &) = delete;
    PalTemplCopyHierarchy &operator=(const PalTemplCopyHierarchy &) = delete;

    ZTWString GetClassName() override;
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;

    // A new template drops the choice; the same one changes nothing.
    [[nodiscard]] int32_t SetSourceTemplate(const vgbKeyObj &source);
    void Refresh();
    [[nodiscard]] int32_t AddToSelection(const ZTObjArr &keys);
    [[nodiscard]] int32_t RemoveFromSelection(const ZTObjArr &keys);
    [[nodiscard]] int32_t FindInSelection(int32_t layout) const;

    int32_t WidgetId(int32_t offset) const { return m_firstWidget + offset; }
    int32_t GetObjectClass() const { return m_objectClass; }
    // Read by the dialog at OK.
    const ZTObjArr &GetSelection() const { return m_selection; }
    int32_t GetSortFlag() const { return m_sort; }
    void SetSortFlag(int32_t on) { m_sort = on ? 1 : 0; }

private:
    void DropChoice();

    ZTUnknown *m_factory;
    int32_t m_objectClass, m_firstWidget, m_sortText, m_icon;
    vgbKeyObj m_source;
    int32_t m_sort = 0;
    IxTreeCtrl *m_sourceTree = nullptr;
    IxTreeCtrl *m_flatTree = nullptr;
    IxCheckBox *m_sortBox = nullptr;
    IxButton *m_buttons[4] = {};
    ZTObjArr m_selection;
    ZTObjHashTable *m_nodes = nullptr;
    TemplCopyHierarchyTreeLoader *m_loader = nullptr;
    TemplCopyHierarchyTreeCtrlr *m_treeCtrlr = nullptr;
    FlatHierarchyTreeCtrlr *m_flat = nullptr;
    // The object icon of the flat list's rows.
    ZTBitMapRef m_objectIcon;
};
