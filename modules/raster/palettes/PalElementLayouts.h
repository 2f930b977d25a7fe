// "Element layouts": the tree of a document template's folders and element layouts, a preview
// of the selected layout's raster components and the list of its categories, with the actions
// new folder, edit, read from the document, place and delete. Layouts are dragged out of the
// tree onto documents and, with folders, onto the tree's folders.
#pragma once

#include "app/contracts/ElementLayoutContext.h"
#include "data/views/PalElementLayouts.h"
#include "host/values/InPlugInIds.h"
#include "modules/raster/palettes/ElementLayoutButtons.h"
#include "modules/raster/palettes/ElementLayoutPreview.h"
#include "modules/raster/palettes/RasterLayoutPalette.h"
#include "modules/raster/palettes/RasterPaletteSettings.h"
#include "modules/raster/lists/RkpListData.h"

#include <cstdint>
#include <memory>
#include <vector>

class IxListBox;
class IxPrimitiveView;
class IxSplitBar;
class IxUIDRef;

class PalElementLayouts : public RasterLayoutPalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalElementLayouts;
    static constexpr int32_t kResourceId = view_pal_element_layouts::kView;
    static constexpr int32_t kParentWindowId = 4009;
    static constexpr int32_t kTitleTextId = 0xE10001;
    static constexpr int32_t kConfigId = 38;
    static constexpr int32_t kTree = view_pal_element_layouts::kPanel;
    // Drag payloads: an element layout, a folder of element layouts.
    static constexpr int32_t kDragElementLayout = 17;
    static constexpr int32_t kDragFolder = 19;
    static constexpr int32_t kSplitHeight = 6;
    static constexpr int32_t kMinTreeHeight = 200;
    static constexpr int32_t kMinPaneHeight = 100;
    static constexpr int32_t kMinPaletteHeight = 450;

    // The module places and deletes layouts; null leaves those actions without effect.
    PalElementLayouts(IModuleApp &app, ModRaster *module);
    ~PalElementLayouts() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void UpdateControls() override;
    // The palette became visible: the front document's template and the category list.
    void OnActivate() override;
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalElementLayouts"); }

    // Each does nothing and answers 0 while the palette is hidden.
    [[nodiscard]] int32_t ShowTemplateDocument(const vgbKeyObj &docTemplate, int32_t edit, int32_t force) override;
    [[nodiscard]] int32_t Reload(int32_t force) override;
    [[nodiscard]] int32_t RefreshCategoryList(int32_t force);
    // Adopts the context the context module announced.
    [[nodiscard]] int32_t TakeContext(const ElementLayoutContext &context);

    // The actions; 0 also when their preconditions do not hold or the user says no.
    // In a template document the layout is placed; in a database document it is assigned to the
    // single current element by the components module, after 0x607CE when that element has
    // placed components and another layout.
    [[nodiscard]] int32_t ApplyElementLayout(const rafKeyObj &layout);
    // The stored layout in the editor; OK stores its rows, then its rules and relations. A failing
    // rule or relation store does not keep the rows from being stored: its code is answered after.
    [[nodiscard]] int32_t EditElementLayout(const rafKeyObj &layout);
    // The selected page items read as a new layout filed in the folder (or at the top), or the
    // selected layout rebuilt from them.
    [[nodiscard]] int32_t ReadElementLayout(const hirKeyObj &folder);
    [[nodiscard]] int32_t ReadElementLayoutAtTop();
    [[nodiscard]] int32_t UpdateElementLayoutFromDoc(const rafKeyObj &layout);
    static constexpr int32_t kTextUnplaceQuestion = 0x607CE;
    [[nodiscard]] int32_t DeleteElementLayout(const hirKeyObj &folder, const rafKeyObj &layout);

    // The selected layout's components as the preview drew them, and their bounds.
    [[nodiscard]] int32_t DrawPreview();
    const std::vector<PreviewPart> &GetPreviewParts() const { return m_previewParts; }
    const ZTRealRect &GetPreviewBounds() const { return m_previewBounds; }

    void TogglePreview();
    void ToggleCategoryList();
    bool IsPreviewShown() const { return m_settings.showPreview; }
    bool IsCategoryListShown() const { return m_settings.showCategoryList; }

    const ElementLayoutContext &GetContext() const { return m_context; }
    ElementLayoutsTreeCtrlData *GetTreeControl() const { return m_treeControl; }
    RkpListData &GetCategoryList() { return m_categories; }
    // What the buttons were last set from, for the tests and the tooltips.
    const ElementLayoutButtons::Buttons &GetButtons() const { return m_buttonStates; }

private:
    // The palette is made before the login: the tree and list take the session's factory anew.
    void TakeFactory();
    bool SelectedLayoutKey(int32_t &key) override;
    void SelectedLayoutFolder(hirKeyObj &folder) override;
    [[nodiscard]] int32_t MoveLayoutIntoFolder(HierarchyMgr &hierarchies, const hirKeyObj &target,
                                               int32_t key) override;
    const vgbKeyObj &ShownTemplate() const override { return m_context.m_templateKey; }
    int32_t ShownEditFlag() const override { return m_context.m_editFlag; }
    // Apply's facts in a database document: the current layout and product, the element and the
    // user's right in the document.
    void DatabaseDocumentFacts(const IxUIDRef &document, ElementLayoutButtons::Facts &facts) const;
    // The context's folder and layout from the tree's selection.
    void ContextFromSelection();
    void AnnounceContext();
    void SelectionChanged() override;
    void SetRanges();
    void MoveSplitBar(IxControl *upper, IxControl *lower, int32_t top);
    [[nodiscard]] int32_t RunButton(int32_t widgetId) override;

    IxSplitBar *m_upperSplit = nullptr;
    IxSplitBar *m_lowerSplit = nullptr;
    IxPrimitiveView *m_preview = nullptr;
    IxListBox *m_list = nullptr;
    RkpListData m_categories;
    ElementLayoutContext m_context;
    ElementLayoutsSettings m_settings;
    ElementLayoutButtons::Buttons m_buttonStates;
    std::vector<PreviewPart> m_previewParts;
    ZTRealRect m_previewBounds;
};
