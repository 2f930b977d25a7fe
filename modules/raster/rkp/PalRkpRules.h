// The element-layout editor's "Rules" tab: the placement rules of the selected raster component
// in the order they apply, each bound to a component template of the tree beside the list, and
// the check of the template's version. With several components of the component's category the
// page only says that no rules are allowed.
#pragma once

#include "data/views/Rules.h"
#include "ix/window/IxPallete.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>
#include <functional>
#include <memory>

class DataModelFactory;
class IxListBox;
class IxTreeCtrl;
class KypTreeCtrlData;
class KypTreeLoader;
class RasterElementEdit;
class RuleListData;
class ZTObjArr;
class ZTObjHashTable;
class rkpData;

class PalRkpRules : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalRkpRules, kResourceId = view_rules::kView,
                             kTitleTextId = 0x82002A;
    static constexpr int32_t kEditorWindowId = inid::kWindowDlgEditRasterElement;
    static constexpr int32_t kTree = view_rules::kTemplatesPanel;
    // rkpflgi: check the component template's version when the rules are applied.
    static constexpr int32_t kCheckVersionBit = 0x4000;

    // What the page asks of the editor: its rows and the catalogue type's rules (pruData, by
    // name).
    struct Editor {
        RasterElementEdit *edit = nullptr;
        DataModelFactory *factory = nullptr;
        std::function<int32_t(ZTObjArr &rules)> rules;
    };

    explicit PalRkpRules(Editor editor);
    ~PalRkpRules() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalRkpRules"); }

    // The row (not owned) becomes the current component: its rules, the tree of its category.
    void SetComponent(rkpData *row);
    // The list and the tree share the width beside the split bar, the buttons stay below them.
    void Resize(int32_t width, int32_t height);
    // The split bar's new frame: the list ends at it, the tree and its title start after it.
    void OnSplitterMoved(int32_t x, int32_t y, int32_t width, int32_t height);
    RuleListData *GetList() const { return m_rules.get(); }
    KypTreeCtrlData *GetTreeControl() const { return m_treeControl.get(); }

private:
    int32_t SelectedRow() const;
    void Select(int32_t row);
    [[nodiscard]] int32_t RunButton(int32_t widgetId);
    // The single template selected in the tree; 0 without one.
    int32_t SelectedTemplate() const;

    Editor m_editor;
    rkpData *m_row = nullptr;
    IxListBox *m_list = nullptr;
    IxTreeCtrl *m_tree = nullptr;
    std::unique_ptr<ZTObjHashTable> m_nodes;
    std::unique_ptr<KypTreeLoader> m_loader;
    std::unique_ptr<KypTreeCtrlData> m_treeControl;
    std::unique_ptr<RuleListData> m_rules;
    bool m_controls = false;
};
