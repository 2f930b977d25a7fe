// "Page layouts": the tree of a document template's folders and page layouts above the list of
// the selected page layout's raster fields, with the actions on them. Page layouts and folders
// are dragged out of the tree onto documents and onto the tree's folders.
#pragma once

#include "app/contracts/RasterPageContext.h"
#include "app/ui/PalBasePalette.h"
#include "modules/raster/palettes/PageLayoutButtons.h"
#include "modules/raster/palettes/RasterPaletteSettings.h"
#include "modules/raster/palettes/RfpListData.h"

#include <cstdint>

class DataModelFactory;
class IxImageButton;
class IxListBox;
class IxSplitBar;
class IxTreeCtrl;
class IxUIDRef;
class ModRaster;
class RasterPagesTreeCtrlData;
class RasterPagesTreeLoader;
class ZTObjHashTable;

class PalRasterPages : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = 0xAD505;
    static constexpr int32_t kResourceId = 30061;
    static constexpr int32_t kParentWindowId = 4009;
    static constexpr int32_t kTitleTextId = 0xE90001;
    static constexpr int32_t kConfigId = 39;
    static constexpr int32_t kTree = 0xAD53B, kFields = 0xAD53F, kSplit = 0xAD53E, kNewFolder = 0xAD534,
                             kEdit = 0xAD535, kRead = 0xAD536, kPut = 0xAD537, kAssign = 0xAD538,
                             kApplyAssigned = 0xAD539, kDuplicate = 0xAD53D, kPrint = 0xAD53C, kDelete = 0xAD53A,
                             kToggleFields = 0xAD540;
    // Tree events: the selection changed; a double click on an item without children.
    static constexpr int32_t kSelectionChanged = 1, kDoubleClick = 4;
    // Drag payloads: a page layout, a folder of page layouts.
    static constexpr int32_t kDragPageLayout = 18, kDragFolder = 20;
    static constexpr int32_t kMinPaletteHeight = 250, kHiddenListTreeHeight = 221;

    // The module places and deletes page layouts; null leaves those actions without effect.
    PalRasterPages(VeskLayoutApp &app, ModRaster *module);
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

    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    void DragLeave(IxStorageReader &data) override;

    // Each does nothing and answers 0 while the palette is hidden.
    [[nodiscard]] int32_t ShowTemplateDocument(const vgbKeyObj &docTemplate, int32_t edit, int32_t force);
    [[nodiscard]] int32_t Reload(int32_t force);
    [[nodiscard]] int32_t RefreshFieldList(int32_t force);
    [[nodiscard]] int32_t TakeContext(const RasterPageContext &context);

    // Edit and duplicate need the template's own working data; each ends with the raster
    // module's result (the read and the update reach the palette again by message 1070).
    [[nodiscard]] int32_t EditPageLayout(const rasKeyObj &layout);
    [[nodiscard]] int32_t ReadPageLayout(const hirKeyObj &folder);
    [[nodiscard]] int32_t UpdatePageLayoutFromDoc(const rasKeyObj &layout);
    [[nodiscard]] int32_t DuplicatePageLayout(const hirKeyObj &folder, const rasKeyObj &layout);
    [[nodiscard]] int32_t PutPageLayoutIntoDoc(const rasKeyObj &layout);
    [[nodiscard]] int32_t DeletePageLayout(const rasKeyObj &layout);
    [[nodiscard]] int32_t DeleteFolder(const hirKeyObj &folder);
    // Below the selected folder, beside the selected page layout, or at the top.
    [[nodiscard]] int32_t NewFolder();
    // Only in the template's own working data.
    [[nodiscard]] int32_t EditFolderName(const hirKeyObj &folder);
    // The page layout filed into the folder, or the folder moved under it (never under itself).
    [[nodiscard]] int32_t FileIntoFolder(int32_t type, int32_t key, const hirKeyObj &target);

    void ToggleFieldList();
    bool IsFieldListShown() const { return m_settings.showFieldList; }

    const RasterPageContext &GetContext() const { return m_context; }
    RasterPagesTreeCtrlData *GetTreeControl() const { return m_treeControl; }
    IxTreeCtrl *GetTree() const { return m_tree; }
    RfpListData &GetFieldList() { return m_fields; }
    const PageLayoutButtons::Buttons &GetButtons() const { return m_buttonStates; }

private:
    DataModelFactory *Factory() const;
    // The palette is made before the login: the tree and list take the session's factory anew.
    void TakeFactory();
    // A selected folder with child folders or filed layouts: a double click only opens it.
    bool SelectedFolderHasChildren() const;
    // A database document's facts: the current document page's row, its place and spread, and
    // the user's right to apply the assigned page layouts.
    void DatabaseDocumentFacts(const IxUIDRef &document, PageLayoutButtons::Facts &facts) const;
    bool FrontDocument(IxUIDRef &document, vgbKeyObj &docTemplate, bool &isTemplate) const;
    void ContextFromSelection(bool keepFolder);
    void SelectionChanged();
    bool FolderAt(const ZTRealPoint &point, hirKeyObj &folder, int32_t &node) const;
    // The template document's current page facts: a current page, the double-page test, and
    // whether its spread can be read (nothing selected, a placed element layout on it).
    void CurrentPageFacts(const IxUIDRef &document, PageLayoutButtons::Facts &facts) const;
    [[nodiscard]] int32_t RunButton(int32_t widgetId);

    ModRaster *m_module;
    IxTreeCtrl *m_tree = nullptr;
    IxListBox *m_list = nullptr;
    IxSplitBar *m_split = nullptr;
    IxImageButton *m_buttons[10] = {};
    ZTObjHashTable *m_nodes = nullptr;
    RasterPagesTreeLoader *m_loader = nullptr;
    RasterPagesTreeCtrlData *m_treeControl = nullptr;
    RfpListData m_fields;
    RasterPageContext m_context;
    PageLayoutsSettings m_settings;
    // Set by loading the settings: the next arrangement takes the stored tree height.
    int32_t m_firstLayout = 0;
    PageLayoutButtons::Buttons m_buttonStates;
};
