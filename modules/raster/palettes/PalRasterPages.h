// "Page layouts": the tree of a document template's folders and page layouts above the list of
// the selected page layout's raster fields, with the actions on them. Page layouts and folders
// are dragged out of the tree onto documents and onto the tree's folders.
#pragma once

#include "app/contracts/RasterPageContext.h"
#include "data/views/PalRasterPages.h"
#include "host/values/InPlugInIds.h"
#include "modules/raster/palettes/PageLayoutButtons.h"
#include "modules/raster/palettes/RasterLayoutPalette.h"
#include "modules/raster/palettes/RasterPaletteSettings.h"
#include "modules/raster/lists/RfpListData.h"

#include <cstdint>

class IxListBox;
class IxSplitBar;
class IxUIDRef;
class dpgKeyObj;

class PalRasterPages : public RasterLayoutPalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalRasterPages;
    static constexpr int32_t kResourceId = view_pal_raster_pages::kView;
    static constexpr int32_t kParentWindowId = 4009;
    static constexpr int32_t kTitleTextId = 0xE90001;
    static constexpr int32_t kConfigId = 39;
    static constexpr int32_t kTree = view_pal_raster_pages::kPanel;
    // Drag payloads: a page layout, a folder of page layouts.
    static constexpr int32_t kDragPageLayout = 18;
    static constexpr int32_t kDragFolder = 20;
    static constexpr int32_t kMinPaletteHeight = 250;
    static constexpr int32_t kHiddenListTreeHeight = 221;

    // The module places and deletes page layouts; null leaves those actions without effect.
    PalRasterPages(IModuleApp &app, ModRaster *module);
    ~PalRasterPages() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void UpdateControls() override;
    void OnActivate() override;
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalRasterPages"); }

    // Each does nothing and answers 0 while the palette is hidden.
    [[nodiscard]] int32_t ShowTemplateDocument(const vgbKeyObj &docTemplate, int32_t edit, int32_t force) override;
    [[nodiscard]] int32_t Reload(int32_t force) override;
    [[nodiscard]] int32_t RefreshFieldList(int32_t force);
    [[nodiscard]] int32_t TakeContext(const RasterPageContext &context);
    // The fields' keys become the context's fields and their placed items the front document's
    // selection; the context then goes out, at once when sendNow is set, else at the next idle.
    [[nodiscard]] int32_t SetSelectedFields(const ZTObjArr &fields, int32_t sendNow);

    // Edit and duplicate need the template's own working data; each ends with the raster
    // module's result (the read and the update reach the palette again by message 1070).
    [[nodiscard]] int32_t EditPageLayout(const rasKeyObj &layout);
    [[nodiscard]] int32_t ReadPageLayout(const hirKeyObj &folder);
    [[nodiscard]] int32_t UpdatePageLayoutFromDoc(const rasKeyObj &layout);
    [[nodiscard]] int32_t DuplicatePageLayout(const hirKeyObj &folder, const rasKeyObj &layout);
    [[nodiscard]] int32_t PutPageLayoutIntoDoc(const rasKeyObj &layout);
    // Through the documents module onto the database document's page; layout 0 takes the page's
    // layout off. Nothing without the module.
    [[nodiscard]] int32_t AssignPageLayout(const rasKeyObj &layout, const dpgKeyObj &page);
    // An overview of the page layout drawn into a new document; overview (may be null) learns it.
    [[nodiscard]] int32_t PrintPageLayout(const rasKeyObj &layout, IxUIDRef *overview = nullptr);
    [[nodiscard]] int32_t DeletePageLayout(const rasKeyObj &layout);

    void ToggleFieldList();
    bool IsFieldListShown() const { return m_settings.showFieldList; }

    const RasterPageContext &GetContext() const { return m_context; }
    RasterPagesTreeCtrlData *GetTreeControl() const { return static_cast<RasterPagesTreeCtrlData *>(m_treeControl); }
    RfpListData &GetFieldList() { return m_fields; }
    const PageLayoutButtons::Buttons &GetButtons() const { return m_buttonStates; }

private:
    // The palette is made before the login: the tree and list take the session's factory anew.
    void TakeFactory();
    bool SelectedLayoutKey(int32_t &key) override;
    void SelectedLayoutFolder(hirKeyObj &folder) override;
    [[nodiscard]] int32_t MoveLayoutIntoFolder(HierarchyMgr &hierarchies, const hirKeyObj &target,
                                               int32_t key) override;
    const vgbKeyObj &ShownTemplate() const override { return m_context.m_templateKey; }
    int32_t ShownEditFlag() const override { return m_context.m_templateFlag; }
    // The front document is marked modified whether or not the folder went.
    void FolderDeleted(int32_t rc) override;
    // A database document's facts: the current document page's row, its place and spread, and
    // the user's right to apply the assigned page layouts.
    void DatabaseDocumentFacts(const IxUIDRef &document, PageLayoutButtons::Facts &facts) const;
    void ContextFromSelection(bool keepFolder);
    void SelectionChanged() override;
    // The template document's current page facts: a current page, the double-page test, and
    // whether its spread can be read (nothing selected, a placed element layout on it).
    void CurrentPageFacts(const IxUIDRef &document, PageLayoutButtons::Facts &facts) const;
    [[nodiscard]] int32_t RunButton(int32_t widgetId) override;

    IxListBox *m_list = nullptr;
    IxSplitBar *m_split = nullptr;
    RfpListData m_fields;
    RasterPageContext m_context;
    PageLayoutsSettings m_settings;
    // Set by loading the settings: the next arrangement takes the stored tree height.
    int32_t m_firstLayout = 0;
    PageLayoutButtons::Buttons m_buttonStates;
};
