/*
 * Runs a palette in which files are dragged from a file tree onto a light table and from there
 * previewed, removed or imported. CreateControls makes the controls, InitControls joins them to
 * their models, and OnShow fills the tree the first time. A button's event goes through RunButton,
 * after which UpdateControls works out afresh from the model which buttons are enabled.
 * GetDragData notes in m_dragFromTree where a drag began, DragOver reads it and Drop clears it.
 * The controls draw from models the palette owns, so they are detached before a model goes.
 */
#include "modules/picturesui/palettes/PalImageImport.h"

#include "app/core/LBArrayMessage.h"
#include "app/core/ModPictUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/PalPreview.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/file/ZTFileTreeLoader.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxImageList.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxTreeCtrl.h"
#include "app/contracts/IModPictUI.h"
#include "modules/picturesui/ModPictUIImportHook.h"

#include <climits>
#include <new>

namespace vesk::modPict {

namespace pal_image_import {

// The upper half of a text id; the number is or-ed into the lower 16 bits, so 1048 becomes 394264.
constexpr int32_t kImportLabels = 6 << 16;
constexpr int32_t kImportNodeBuckets = 101;
// Used twice, for enabling the preview button and as the bound of the loop in ShowPreviews.
constexpr int32_t kImportMaxPreview = 10;
constexpr int32_t kImportDropBox = 3;

// CreateControlsOrFail reads id and text, InitControls the icon. The icon is found by index, so
// m_buttons has to keep the order of this table.
struct ImportButtonRow {
    int32_t id;
    int32_t text;
    int32_t icon;
};
// In the order of creation and of the button bar.
constexpr ImportButtonRow kImportButtons[] = {
    {view_pal_image_import::kUpdateTreeId, kImportLabels | 1048, 23110},
    {view_pal_image_import::kRemoveId, kImportLabels | 1049, 23095},
    {view_pal_image_import::kSelectAllId, kImportLabels | 1046, 23085},
    {view_pal_image_import::kDeselectAllId, kImportLabels | 1047, 23105},
    {view_pal_image_import::kPreviewId, kImportLabels | 1045, 23005},
    {view_pal_image_import::kImportId, kImportLabels | 1043, 23045},
};

// Ties a class of tree node to its icon; MakeTree enters the pairs in the controller.
struct NodeIcon {
    int32_t nodeClass;
    int32_t icon;
};
constexpr NodeIcon kImportNodeIcons[] = {{3, 20065}, {4, 20050}, {5, 20070}, {6, 20075}};

void GiveBack(ZTBitMapRef &bitmap) {
    bitmap.Release();
    bitmap.Detach();
}

} // namespace pal_image_import

using namespace pal_image_import;

// Depends on its three arguments alone. With 11 of 20 files selected, remove, select all and
// deselect all are on and preview is off, as 11 is over the limit; import is on only with a login.
ImportButtonStates ImportButtonsFor(int32_t selected, int32_t listed, bool loggedIn) {
    ImportButtonStates states;
    states.remove = selected > 0;
    states.selectAll = listed > 0;
    states.deselectAll = selected > 0;
    states.preview = selected >= 1 && selected <= kImportMaxPreview;
    states.import = loggedIn && selected > 0;
    return states;
}

// Works out the panes for a new window size from where they stand now. The tops stay, and the
// heights reach down to the window's lower edge: tops of 24 in a height of 400 give a tree and a
// list 376 high. The tree and the bar keep their place and the list takes the rest of the width,
// unless that gets too narrow.
ImportPaneFrames ImportPanesFor(const ImportPaneStart &s, int32_t width, int32_t height) {
    ImportPaneFrames f;
    f.treeWidth = s.treeWidth;
    f.treeHeight = height - s.treeTop;
    f.listX = s.listLeft;
    f.listWidth = width - s.listLeft;
    f.listHeight = height - s.listTop;
    f.barX = s.barX;
    // kNarrowestList covers the bar and the list together. Taking 100 for it as an example, with a
    // bar 5 wide, the list at 185 and a width of 240, the list would get 55, less than 95. So the
    // bar moves to 140, the tree becomes 140 wide, and the list starts at 145 with a width of 95,
    // ending at 240 again.
    if (width - s.listLeft < PalImageImport::kNarrowestList - s.barWidth) {
        f.treeWidth = width - PalImageImport::kNarrowestList;
        f.listX = width + s.barWidth - PalImageImport::kNarrowestList;
        f.listWidth = PalImageImport::kNarrowestList - s.barWidth;
        f.barX = width - PalImageImport::kNarrowestList;
    }
    f.barHeight = height - s.barTop;
    return f;
}

PalImageImport::PalImageImport(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId), m_appImpl(app) {}

PalImageImport::~PalImageImport() {
    // The controls go with the window; they must not draw from models already gone.
    if (m_list)
        m_list->SetData(nullptr);
    if (m_tree)
        m_tree->SetController(nullptr);
    // The controller was built on the loader and the node table, and the loader on the table, so
    // they go in the reverse order.
    m_controller.reset();
    m_loader.reset();
    m_nodes.reset();
}

void PalImageImport::CreateControls() {
    if (const int32_t rc = CreateControlsOrFail())
        IxErrorAlert(rc);
}

// All controls are made first and attached afterwards, the tree and the list last. An error ends
// the work midway and leaves the later pointers unset, which is why the other methods test them
// before use.
int32_t PalImageImport::CreateControlsOrFail() {
    // Keeps the indexes in step with kImportButtons if the controls are made again.
    m_buttons.clear();
    m_tree = new (std::nothrow) IxTreeCtrl(this, view_pal_image_import::kTreeId);
    if (!m_tree)
        return ZTErr::ALLOCERR;
    m_list = new (std::nothrow) IxImageList(this, view_pal_image_import::kListId);
    if (!m_list)
        return ZTErr::ALLOCERR;
    for (const ImportButtonRow &row : kImportButtons) {
        auto *button = new (std::nothrow) IxImageButton(this, row.id, row.text, -1);
        if (!button)
            return ZTErr::ALLOCERR;
        m_buttons.push_back(button);
    }
    m_splitBar = new (std::nothrow) IxSplitBar(this, view_pal_image_import::kSplitBarId);
    if (!m_splitBar)
        return ZTErr::ALLOCERR;
    for (IxImageButton *button : m_buttons)
        if (const int32_t rc = button->Attach())
            return rc;
    if (const int32_t rc = m_splitBar->Attach())
        return rc;
    // Several files and folders at once go onto the light table.
    m_tree->SetMultiSelect(1);
    if (const int32_t rc = m_tree->Attach())
        return rc;
    return m_list->Attach();
}

void PalImageImport::InitControls() {
    if (m_splitBar)
        m_splitBar->SetRange(kNarrowestList, kNarrowestList);
    if (m_list)
        m_list->SetData(&m_model);
    // Bounded by the buttons that exist, which are fewer than the table's rows when creation
    // stopped early.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->SetValue(kImportButtons[i].icon);
    m_model.Clear();
    if (const int32_t rc = MakeTree())
        IxErrorAlert(rc);
}

// Builds the tree's model from nothing, replacing an earlier one. The tree lets go of the old
// controller first, so it is never left with a deleted one.
int32_t PalImageImport::MakeTree() {
    if (m_tree)
        m_tree->SetController(nullptr);
    m_controller.reset();
    m_loader.reset();
    // Each step passes null on when the one before it failed, so the single test of the controller
    // covers all three allocations.
    m_nodes.reset(new (std::nothrow) ZTObjHashTable(kImportNodeBuckets));
    m_loader.reset(m_nodes ? new (std::nothrow) ZTFileTreeLoader(m_nodes.get()) : nullptr);
    m_controller.reset(m_loader ? new (std::nothrow) PalImageImportFileTreeCtrlData(m_nodes.get(), m_loader.get())
                                : nullptr);
    if (!m_controller)
        return ZTErr::ALLOCERR;
    // The icons are entered before the tree gets the controller; if one fails, the tree stays
    // without a controller.
    for (const NodeIcon &icon : kImportNodeIcons)
        if (const int32_t rc = m_controller->AddNodeIcon(icon.nodeClass, icon.icon))
            return rc;
    if (m_tree)
        m_tree->SetController(m_controller.get());
    return 0;
}

// Thumbnails are square. The size is cut to 16 bits, so it has to lie between 0 and 65535.
void PalImageImport::SetThumbSize(int32_t size) {
    const auto side = static_cast<uint16_t>(size);
    m_model.SetItemWidth(side);
    m_model.SetItemHeight(side);
}

void PalImageImport::OnShow() {
    if (m_shownOnce)
        return;
    // Set before the work, so a tree that could not be filled is not tried again at each showing;
    // the update button is the way to repeat it.
    m_shownOnce = true;
    // Files already on the light table keep the tree from being built here.
    if (m_model.GetCount() == 0)
        if (const int32_t rc = UpdateTree())
            IxErrorAlert(rc);
}

int32_t PalImageImport::UpdateTree() {
    return m_controller ? m_controller->Rebuild(1, 1) : 0;
}

// Has to run after whatever changes the selection or the number of listed files, since the buttons
// do not follow the model by themselves. Updating the tree is possible in every state.
void PalImageImport::UpdateControls() {
    ZTKeyArr selected;
    ZTDiscard(m_model.GetSelectedFileKeys(selected), "an unreadable selection enables nothing");
    const ImportButtonStates states =
        ImportButtonsFor(selected.GetCount(), m_model.GetCount(), m_appImpl.IsLoggedIn() != 0);
    EnableControl(view_pal_image_import::kUpdateTreeId, 1);
    EnableControl(view_pal_image_import::kRemoveId, states.remove);
    EnableControl(view_pal_image_import::kSelectAllId, states.selectAll);
    EnableControl(view_pal_image_import::kDeselectAllId, states.deselectAll);
    EnableControl(view_pal_image_import::kPreviewId, states.preview);
    EnableControl(view_pal_image_import::kImportId, states.import);
}

void PalImageImport::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    // The ids go in the order of the button bar. If one cannot be added, the palette is left as it
    // is.
    ZTKeyArr buttons;
    for (const ImportButtonRow &row : kImportButtons)
        if (buttons.Add(row.id) != 0)
            return;
    int32_t controlsTop = 0;
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, buttons, config, width, controlsTop)) {
        IxErrorAlert(rc);
        return;
    }
    if (!m_tree || !m_list || !m_splitBar)
        return;
    // The present places are read from the controls on each call, so a split the user has dragged
    // is the starting point for the next resize.
    ImportPaneStart start;
    int32_t treeX = 0, unusedHeight = 0;
    m_tree->GetPosition(treeX, start.treeTop);
    m_tree->GetSize(start.treeWidth, unusedHeight);
    m_list->GetPosition(start.listLeft, start.listTop);
    m_splitBar->GetPosition(start.barX, start.barTop);
    m_splitBar->GetSize(start.barWidth, unusedHeight);
    const ImportPaneFrames f = ImportPanesFor(start, width, height);
    m_tree->SetSize(f.treeWidth, f.treeHeight);
    m_list->MoveTo(f.listX, start.listTop);
    m_list->SetSize(f.listWidth, f.listHeight);
    m_splitBar->MoveTo(f.barX, start.barTop);
    m_splitBar->SetSize(start.barWidth, f.barHeight);
}

// The bar's left edge becomes the tree's width, which fits because the tree begins at the left
// edge of the palette. With the bar at 200, 5 wide, and the list ending at 420, the tree is 200
// wide and the list runs from 205 with a width of 215.
void PalImageImport::SplitterMoved(int32_t x, int32_t y, int32_t width, int32_t height) {
    (void)y;
    (void)height;
    if (!m_tree || !m_list)
        return;
    int32_t treeWidth = 0, treeHeight = 0;
    m_tree->GetSize(treeWidth, treeHeight);
    m_tree->SetSize(x, treeHeight);
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    // Read before MoveTo, because the list's right edge has to stay where it was.
    m_list->GetFrame(left, top, right, bottom);
    m_list->MoveTo(x + width, top);
    m_list->SetSize(right - (x + width), bottom - top);
}

void PalImageImport::OnControlEvent(int32_t widgetId, int32_t event) {
    if (widgetId == view_pal_image_import::kSplitBarId) {
        if (!m_splitBar)
            return;
        int32_t x = 0, y = 0, w = 0, h = 0;
        m_splitBar->GetPosition(x, y);
        m_splitBar->GetSize(w, h);
        SplitterMoved(x, y, w, h);
        return;
    }
    // A click in the list or the tree runs no command; it may have changed the selection, so the
    // buttons are brought up to date.
    if (widgetId == view_pal_image_import::kListId || widgetId == view_pal_image_import::kTreeId) {
        UpdateControls();
        return;
    }
    (void)event;
    // A command the user cancelled is no error to show. The buttons are updated in either case, as
    // a command may have done part of its work before failing.
    if (const int32_t rc = RunButton(widgetId); rc != 0 && rc != ZTErr::CMDCANC)
        IxErrorAlert(rc);
    UpdateControls();
}

// An id without a case gives 0, so events of other widgets pass without an alert.
int32_t PalImageImport::RunButton(int32_t widgetId) {
    switch (widgetId) {
    case view_pal_image_import::kUpdateTreeId:
        return UpdateTree();
    case view_pal_image_import::kRemoveId: {
        ZTKeyArr keys;
        if (const int32_t rc = m_model.GetSelectedFileKeys(keys))
            return rc;
        return m_model.RemoveFiles(keys);
    }
    case view_pal_image_import::kSelectAllId: {
        ZTKeyArr keys;
        if (const int32_t rc = m_model.GetFileKeys(keys))
            return rc;
        return m_model.SelectFiles(keys);
    }
    case view_pal_image_import::kDeselectAllId:
        // Selecting an empty set of keys is how the selection is cleared.
        return m_model.SelectFiles(ZTKeyArr());
    case view_pal_image_import::kPreviewId:
        return ShowPreviews();
    case view_pal_image_import::kImportId:
        return ImportSelected();
    default:
        return 0;
    }
}

// Adds to the paths the caller passes and does not clear them. A key without a path is skipped, so
// fewer paths than selected files may come back.
int32_t PalImageImport::GetSelectedPaths(std::vector<ZTWPath> &paths) {
    // The paths come from the light table, so a drag noted earlier as coming from the tree no
    // longer counts.
    m_dragFromTree = 0;
    ZTKeyArr keys;
    if (const int32_t rc = m_model.GetSelectedFileKeys(keys))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        ZTWString text;
        if (m_model.GetPath(keys.GetAt(i), text) && !text.IsEmpty())
            paths.emplace_back(text, ZTWPath::PLATFORM_PATH_TYPE);
    }
    return 0;
}

// Opens a preview for each selected file, up to ten. A file that has no path, or for which no
// palette is found, is passed over; an error in loading or showing ends the loop and is returned.
int32_t PalImageImport::ShowPreviews() {
    ZTKeyArr keys;
    if (const int32_t rc = m_model.GetSelectedFileKeys(keys))
        return rc;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount() && i < kImportMaxPreview; ++i) {
        const int32_t key = keys.GetAt(i);
        ZTWString text;
        if (!m_model.GetPath(key, text) || text.IsEmpty())
            continue;
        // A file already in a preview is brought to the front there instead of being loaded into a
        // second one.
        if (const int32_t shown = FindPreviewShowing(key, 0, kFilePreview); shown >= 0) {
            if (PalPreview *palette = FindPreview(shown))
                palette->ShowPanel();
            continue;
        }
        PalPreview *palette = FindPreview(NextPreviewNumber());
        if (!palette)
            continue;
        const ZTWPath path(text, ZTWPath::PLATFORM_PATH_TYPE);
        // The file's header is looked at first: a file too large is shown by its thumbnail.
        ZTBitMapRef bitmap;
        int32_t size = 0;
        ZTWPath sized(path);
        // A file whose size cannot be read is treated like one that is too large: it is not
        // loaded, and the thumbnail stands in.
        if (sized.GetSize(size) == 0 && size <= ImageFileListData::kLargestReadFile)
            rc = BitmapLoadFile(path, &bitmap);
        // The thumbnail replaces a bitmap that was not loaded or came back empty. A load that
        // failed with a code does not get here.
        if (rc == 0 && bitmap.IsEmpty()) {
            GiveBack(bitmap);
            ZTDiscard(m_model.GetThumbnail(key, bitmap), "a listed key");
        }
        // With neither a bitmap nor a thumbnail nothing is shown, and the loop goes on to the next
        // file.
        if (rc == 0 && !bitmap.IsEmpty())
            rc = palette->ShowBitmap(key, 0, kFilePreview, bitmap, path.GetPartText(INT_MAX, 0), 0, 0);
        // Reached on success and on error, so a loaded bitmap is given back before the loop ends.
        GiveBack(bitmap);
    }
    return rc;
}

int32_t PalImageImport::ImportSelected() {
    std::vector<ZTWPath> paths;
    if (const int32_t rc = GetSelectedPaths(paths))
        return rc;
    // An empty selection and a missing module both give 0, so neither brings up an alert.
    if (paths.empty())
        return 0;
    ModPictUIPtr handle;
    auto *module = handle.Get();
    if (!module)
        return 0;
    return module->ImportImageFiles(paths, nullptr, nullptr, 0);
}

// Returns 1 only when the files were written to the drag data. An empty selection gives 0 quietly;
// an error is shown here and gives 0 as well.
int32_t PalImageImport::GetDragData(int32_t source, IxStorageWriter &data) {
    LBArray2 files;
    int32_t rc = 0;
    if (source == view_pal_image_import::kTreeId && m_controller && m_tree) {
        ZTKeyArr nodes;
        m_tree->GetSelectedNodes(nodes);
        if (nodes.GetCount() == 0)
            return 0;
        // Set only once there are selected nodes. DragOver refuses the light table's own files by
        // this flag, as the data type is the same for both sources.
        m_dragFromTree = 1;
        rc = m_controller->CollectSelectedFiles(files);
    } else if (source == view_pal_image_import::kListId) {
        m_dragFromTree = 0;
        ZTKeyArr keys;
        rc = m_model.GetSelectedFileKeys(keys);
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
            ZTWString text;
            if (m_model.GetPath(keys.GetAt(i), text))
                rc = files.Add(text, keys.GetAt(i));
        }
    } else {
        return 0;
    }
    if (rc == 0 && files.GetCount() > 0) {
        LBArrayMessage message(kFilesDrag, files);
        rc = data.Write(message);
        if (rc == 0)
            return 1;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}

bool PalImageImport::OverList(const ZTRealPoint &point) {
    return m_list && FindControlAt(point.x, point.y) == view_pal_image_import::kListId;
}

// Both have to hold: the pointer is over the light table, and the data is of the type GetDragData
// writes.
int32_t PalImageImport::CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) {
    return OverList(target) && data.GetType() == kFilesDrag ? 1 : 0;
}

// Entries come only from the tree: the list's own entries dragged back are refused.
int32_t PalImageImport::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    if (CanAcceptDrag(point, data) == 0 || m_dragFromTree == 0)
        return 0;
    // The cursor is changed only for an accepted drag; otherwise the caller's value stays.
    cursor = IxLayObjUtils::GetBoxClassId(kImportDropBox);
    return 1;
}

void PalImageImport::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    if (CanAcceptDrag(point, data) == 0)
        return;
    LBArrayMessage files(kFilesDrag);
    int32_t rc = data.Read(files);
    // The message gives (path, node key); the light table takes (node key, path) the same way.
    if (rc == 0)
        rc = m_model.AddFiles(files.m_list, 0);
    // Cleared after a failed read as well, so the flag does not outlive its drag.
    m_dragFromTree = 0;
    UpdateControls();
    if (rc != 0)
        IxErrorAlert(rc);
}

// Gives null when memory runs out, since the allocation does not throw.
IxPallete *CreateImageImportPalette(IModuleApp &app) {
    return new (std::nothrow) PalImageImport(app);
}

} // namespace vesk::modPict

// Lets code that knows only IxPallete create and control this palette. The two later routines test
// the class first, so a call with a different palette does nothing.
ModPictUIImport ImageImportRoutines() {
    ModPictUIImport routines;
    routines.makeImageImport = vesk::modPict::CreateImageImportPalette;
    routines.setThumbSize = [](IxPallete &palette, int32_t size) {
        if (auto *import = dynamic_cast<vesk::modPict::PalImageImport *>(&palette))
            import->SetThumbSize(size);
    };
    routines.refreshList = [](IxPallete &palette) {
        if (auto *import = dynamic_cast<vesk::modPict::PalImageImport *>(&palette))
            import->RefreshList();
    };
    return routines;
}
