// The element-layout editor's "Text rules" tab: for a component of a copy-text-box category, the
// copy-text templates of its component template and, for the selected one, the placement rules
// that apply to copy text made from it, in their order; a notice for other categories and for a
// category the layout holds twice.
#pragma once

#include "base/core/list/MCData2.h"
#include "data/views/TextRules.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class DataModelFactory;
class FTRuleListData;
class IxListBox;
class RasterElementEdit;
class ZTObjArr;
class rkpData;

// The copy-text templates assigned to a component template, by their keys.
class FTKypListData : public MCData2 {
public:
    explicit FTKypListData(DataModelFactory *factory);
    [[nodiscard]] int32_t Init();
    // The rows of the template's copy-text templates (assignments of kind 320) that can be read;
    // none for key 0. The manager's code.
    [[nodiscard]] int32_t Load(int32_t templateKey);
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The copy-text templates in the raster category of the single selected one, itself
    // included; 0 without rows or without a single selection.
    int32_t CountSameCategory();

private:
    DataModelFactory *m_factory;
    // Per row in row order: the template and its raster category.
    std::vector<std::pair<int32_t, int32_t>> m_categories;
};

class PalRkpFTRules : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalRkpFTRules, kResourceId = view_text_rules::kView,
                             kTitleTextId = 0x820034;
    static constexpr int32_t kEditorWindowId = inid::kWindowDlgEditRasterElement;
    static constexpr int32_t kCopyTextBoxCategory = 4;

    struct Editor {
        RasterElementEdit *edit = nullptr;
        DataModelFactory *factory = nullptr;
        std::function<int32_t(ZTObjArr &rules)> rules;
        std::function<int32_t()> categoryType;
    };

    explicit PalRkpFTRules(Editor editor);
    ~PalRkpFTRules() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalRkpFTRules"); }

    void SetComponent(rkpData *row);
    // The templates list and the rules list share the width beside the split bar, the buttons
    // stay below the rules list.
    void Resize(int32_t width, int32_t height);
    // The split bar's new frame: the templates list ends at it, the rules side starts after it.
    void OnSplitterMoved(int32_t x, int32_t y, int32_t width, int32_t height);
    FTRuleListData *GetRuleList() const { return m_rules.get(); }
    FTKypListData *GetTemplateList() const { return m_templates.get(); }

private:
    // The selected copy-text template's rules into the rules list.
    void ShowTemplateRules();
    int32_t SelectedRule() const;
    void SelectRule(int32_t row);

    Editor m_editor;
    rkpData *m_row = nullptr;
    IxListBox *m_templateBox = nullptr;
    IxListBox *m_ruleBox = nullptr;
    std::unique_ptr<FTKypListData> m_templates;
    std::unique_ptr<FTRuleListData> m_rules;
    bool m_controls = false;
};
