// "Asset import": image files picked from the local drives in a file tree, collected on a light
// table by dragging files or folders onto it, previewed and handed to the asset import.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/io/file/ZTFileTreeCtrlData.h"
#include "base/io/file/ZTWPath.h"
#include "data/views/PalImageImport.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/BmpStore.h"
#include "modules/picturesui/ModPictUIImportHook.h"
#include "modules/picturesui/models/ImageFileListData.h"

#include <cstdint>
#include <memory>
#include <vector>

class IxImageButton;
class IxImageList;
class IxSplitBar;
class IxStorageReader;
class IxStorageWriter;
class IxTreeCtrl;
class IModuleApp;
class ZTFileTreeLoader;
class ZTObjHashTable;
class ZTRealPoint;

// The file tree's controller, whose node pictures come from the module's picture store.
class PalImageImportFileTreeCtrlData : public ZTFileTreeCtrlData {
public:
    PalImageImportFileTreeCtrlData(ZTObjHashTable *objects, ZTFileTreeLoader *loader)
        : ZTFileTreeCtrlData(objects, loader) {}
    const ZTBitMapRef *LoadIcon(int32_t resourceNumber) override { return m_pictures.Get(resourceNumber); }

private:
    BorrowedBitmaps m_pictures;
};

namespace vesk::modPict {

// What the buttons allow for n selected of c listed entries.
struct ImportButtonStates {
    bool remove = false;
    bool selectAll = false;
    bool deselectAll = false;
    bool preview = false;
    bool import = false;
};
ImportButtonStates ImportButtonsFor(int32_t selected, int32_t listed, bool loggedIn);

// Where tree, list and split bar go for a new palette size: the list keeps at least its narrowest
// width at the right edge.
struct ImportPaneFrames {
    int32_t treeWidth = 0, treeHeight = 0;
    int32_t listX = 0, listWidth = 0, listHeight = 0;
    int32_t barX = 0, barHeight = 0;
};
struct ImportPaneStart {
    int32_t treeTop = 0, treeWidth = 0;
    int32_t listLeft = 0, listTop = 0;
    int32_t barX = 0, barTop = 0, barWidth = 0;
};
ImportPaneFrames ImportPanesFor(const ImportPaneStart &start, int32_t width, int32_t height);

class PalImageImport : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalImageImport;
    static constexpr int32_t kResourceId = view_pal_image_import::kView;
    static constexpr int32_t kParentWindowId = 4002;
    static constexpr int32_t kTitleTextId = 0xD60001;
    static constexpr int32_t kConfigId = 7;

    // The drag payload of files (a key and a path each); not a slug type.
    static constexpr int32_t kFilesDrag = 7;
    // The preview palettes' kind of a file.
    static constexpr int16_t kFilePreview = 3;
    static constexpr int32_t kNarrowestList = 103;

    explicit PalImageImport(IModuleApp &app);
    ~PalImageImport() override;
    PalImageImport(const PalImageImport &) = delete;
    PalImageImport &operator=(const PalImageImport &) = delete;

    ZTWString GetClassName() override { return ZTWString(u"PalImageImport"); }
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnActivate() override { OnShow(); }
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;

    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;

    void SetThumbSize(int32_t size);
    void RefreshList() { m_model.Redraw(); }
    // The first showing with an empty light table builds the tree.
    void OnShow();
    void SplitterMoved(int32_t x, int32_t y, int32_t width, int32_t height);

    // The light table's paths of the selected entries, in selection order; clears the drag origin.
    [[nodiscard]] int32_t GetSelectedPaths(std::vector<ZTWPath> &paths);
    // The first ten selected files, each in a preview palette of its own.
    [[nodiscard]] int32_t ShowPreviews();
    [[nodiscard]] int32_t ImportSelected();
    [[nodiscard]] int32_t UpdateTree();

    ImageFileListData &GetModel() { return m_model; }
    PalImageImportFileTreeCtrlData *GetTreeController() const { return m_controller.get(); }

private:
    [[nodiscard]] int32_t CreateControlsOrFail();
    [[nodiscard]] int32_t MakeTree();
    [[nodiscard]] int32_t RunButton(int32_t widgetId);
    bool OverList(const ZTRealPoint &point);

    IModuleApp &m_appImpl;
    ImageFileListData m_model;
    std::unique_ptr<ZTObjHashTable> m_nodes;
    std::unique_ptr<ZTFileTreeLoader> m_loader;
    std::unique_ptr<PalImageImportFileTreeCtrlData> m_controller;
    // Owned by the window's control manager.
    IxTreeCtrl *m_tree = nullptr;
    IxImageList *m_list = nullptr;
    IxSplitBar *m_splitBar = nullptr;
    std::vector<IxImageButton *> m_buttons;
    // 1 while the running drag started in the tree.
    int32_t m_dragFromTree = 0;
    bool m_shownOnce = false;
};

// The palette, or null when memory is short.
IxPallete *CreateImageImportPalette(IModuleApp &app);

} // namespace vesk::modPict

// The routines of the pictures user-interface module's hook slot.
ModPictUIImport ImageImportRoutines();
