/*
 * Gives palettes with a tree of folders and layouts their shared behaviour: following the front
 * document, running buttons, editing folders and dragging. A derived palette supplies the shown
 * template, the selected layout and the move of a layout, while m_kinds tells which payloads and
 * folder kind apply. Folder edits run in a fixed order: the hierarchy changes first, the tree is
 * rebuilt or reloaded next, and the front document is marked modified last. A drag travels as a
 * KeyMessage from GetDragData through DragOver to Drop, which hands its key to FileIntoFolder.
 */
#include "modules/raster/palettes/RasterLayoutPalette.h"

#include "app/core/KeyMessage.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/raster/palettes/RasterFolders.h"

namespace raster_layout_palette {

constexpr int32_t kDeleteQuestion = 0x6001B;
// The box type whose host class is the feedback over a folder.
constexpr int32_t kBoxFeedback = 3;

} // namespace raster_layout_palette

namespace rlp = raster_layout_palette;

RasterLayoutPalette::RasterLayoutPalette(IModuleApp &app, ModRaster *module, int32_t windowId, int32_t resourceId,
                                         int32_t parentWindowId, int32_t titleTextId, int32_t configId,
                                         const TreeKinds &kinds)
    : PalBasePalette(app, windowId, resourceId, parentWindowId, titleTextId, configId), m_module(module),
      m_kinds(kinds) {}

// The tree loses its model before the controller, loader and node table go.
RasterLayoutPalette::~RasterLayoutPalette() {
    if (m_tree)
        m_tree->SetController(nullptr);
    delete m_treeControl;
    delete m_loader;
    delete m_nodes;
}

DataModelFactory *RasterLayoutPalette::Factory() const {
    return GetApp().GetDataModelFactory();
}

// False also when no folder is selected or no loader exists, so TreeEvent then treats a double
// click as a wish to edit.
bool RasterLayoutPalette::SelectedFolderHasChildren() const {
    hirKeyObj folder;
    if (!m_treeControl || !m_treeControl->GetSelectedFolder(folder))
        return false;
    ZTObjGroup group(folder);
    return m_loader && m_loader->HasChildren(group) == 1;
}

// True means that there is a front document, not that it has a template: when neither lookup finds
// one, docTemplate stays 0 and callers must test the key. isTemplate is set only when the document
// is itself the template, not when it merely refers to one.
bool RasterLayoutPalette::FrontDocument(IxUIDRef &document, vgbKeyObj &docTemplate, bool &isTemplate) const {
    docTemplate = vgbKeyObj();
    isTemplate = false;
    if (IxDocUtils::GetFrontDocument(document) != 1 || document.IsNull())
        return false;
    if (DocTemplate *own = LoadVgbOfObject(Factory(), document)) {
        docTemplate = own->GetKey();
        isTemplate = true;
    } else {
        ZTDiscard(GetDocVgbKey(Factory(), document, docTemplate), "a document without template shows no tree");
    }
    return true;
}

int32_t RasterLayoutPalette::ShowFrontTemplate() {
    Front front;
    // The edit flag follows from the document: 1 when the template itself is in front, 0 for a
    // document that refers to it.
    if (FrontDocument(front) && front.docTemplate.vgbkeyi != 0)
        return ShowTemplateDocument(front.docTemplate, front.isTemplate ? 1 : 0, 1);
    return 0;
}

void RasterLayoutPalette::MarkFrontDirty() const {
    IxUIDRef front;
    if (IxDocUtils::GetFrontDocument(front) == 1)
        IxDocUtils::SetFrontDocDirty(front, 1);
}

bool RasterLayoutPalette::MakeButtons(const Button *buttons, int32_t count) {
    if (MakePaletteButtons(this, std::span<const Button>(buttons, static_cast<std::size_t>(count)), m_buttons))
        return true;
    IxErrorAlert(ZTErr::ALLOCERR);
    return false;
}

void RasterLayoutPalette::ShowButtonIcons(const Button *buttons, int32_t count) {
    ShowPaletteButtonPictures(std::span<const Button>(buttons, static_cast<std::size_t>(count)), m_buttons);
}

// Two results are kept apart. False means the widget row could not be built and rc is untouched;
// true means the menu call was made and rc holds its outcome.
bool RasterLayoutPalette::CreateActionMenu(const Button *buttons, int32_t count, IxPaletteConfig &config, int32_t right,
                                           int32_t &bottom, int32_t &rc) {
    ZTKeyArr row;
    for (int32_t i = 0; i < count; ++i)
        if (row.Add(buttons[i].widget) != 0)
            return false;
    rc = IxPalleteUtils::CreatePaletteMenu(this, row, config, right, bottom);
    return true;
}

void RasterLayoutPalette::RunButtonShowingError(int32_t widgetId) {
    if (const int32_t rc = RunButton(widgetId))
        IxErrorAlert(rc);
}

// A double click on a folder that has children runs no button; on a layout or a childless folder
// it runs editButton.
void RasterLayoutPalette::TreeEvent(int32_t event, int32_t editButton) {
    if (event == kSelectionChanged)
        SelectionChanged();
    else if (event == kDoubleClick && !SelectedFolderHasChildren())
        RunButtonShowingError(editButton);
}

void RasterLayoutPalette::AttachControls(std::initializer_list<IxControl *> controls) {
    // Stops at the first control that fails, so one alert appears and the controls after it stay
    // unattached.
    for (IxControl *control : controls)
        if (const int32_t rc = control->Attach()) {
            IxErrorAlert(rc);
            return;
        }
}

void RasterLayoutPalette::AttachTreeController() {
    if (m_tree)
        m_tree->SetController(m_treeControl);
}

// The default marks the document only after success; a derived palette may override this, as
// PalRasterPages does.
void RasterLayoutPalette::FolderDeleted(int32_t rc) {
    if (rc == 0)
        MarkFrontDirty();
}

int32_t RasterLayoutPalette::DeleteFolder(const hirKeyObj &folder) {
    // Declining returns 0, the same as success, so the caller shows no error.
    if (IxModalAlert(GetTextById(rlp::kDeleteQuestion), IxAlertYes | IxAlertNo, 1, IxAlertYes) != IxAlertYes)
        return 0;
    int32_t rc = HierarchyMgr(Factory()).DeleteHierarchy(folder);
    if (rc == 0 && m_treeControl)
        rc = m_treeControl->Rebuild(1, 1);
    FolderDeleted(rc);
    // Runs after a failure too, so the buttons are set anew whatever the outcome.
    UpdateControls();
    return rc;
}

int32_t RasterLayoutPalette::EditFolderName(const hirKeyObj &folder) {
    if (!m_treeControl || ShownEditFlag() == 0)
        return 0;
    bool renamed = false;
    int32_t rc =
        RasterFolders::RenameFolder(Factory(), ShownTemplate(), ShownEditFlag(), m_kinds.folderKind, folder, renamed);
    // The rebuild's result is stored in rc inside the condition, so a failed rebuild is returned
    // and the document is not marked. A cancelled dialog leaves renamed false and skips both
    // steps.
    if (rc == 0 && renamed && (rc = m_treeControl->Rebuild(1, 1)) == 0)
        MarkFrontDirty();
    return rc;
}

int32_t RasterLayoutPalette::NewFolder() {
    if (!m_treeControl)
        return 0;
    hirKeyObj parent;
    // With a folder selected the new one goes below it; otherwise the derived palette names the
    // selected layout's folder. If the key stays 0, the folder is made at the top level.
    if (!m_treeControl->GetSelectedFolder(parent))
        SelectedLayoutFolder(parent);
    hirKeyObj made;
    int32_t rc =
        RasterFolders::NewFolder(Factory(), ShownTemplate(), ShownEditFlag(), m_kinds.folderKind, parent, made);
    if (rc == 0 && made.hirkeyi != 0 && (rc = Reload(1)) == 0)
        MarkFrontDirty();
    return rc;
}

// Answers 1 only when a payload was written. A layout travels with one key, a folder with both
// parts of its hierarchy key.
int32_t RasterLayoutPalette::GetDragData(int32_t source, IxStorageWriter &data) {
    if (source != m_kinds.treeId || !m_treeControl)
        return 0;
    hirKeyObj folder;
    int32_t layout = 0;
    if (SelectedLayoutKey(layout)) {
        KeyMessage message(m_kinds.layoutPayload, layout);
        return data.Write(message) == 0 ? 1 : 0;
    }
    if (m_treeControl->GetSelectedFolder(folder)) {
        KeyMessage message(m_kinds.folderPayload, folder.hirkeyi, folder.hirvarkeyi);
        return data.Write(message) == 0 ? 1 : 0;
    }
    return 0;
}

// Judges the payload type alone; whether the point lies on a folder is tested by DragOver and
// Drop.
int32_t RasterLayoutPalette::CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) {
    (void)target;
    return data.GetType() == m_kinds.layoutPayload || data.GetType() == m_kinds.folderPayload ? 1 : 0;
}

bool RasterLayoutPalette::FolderAt(const ZTRealPoint &point, hirKeyObj &folder, int32_t &node) const {
    folder = hirKeyObj();
    node = -1;
    if (!m_tree || !m_treeControl)
        return false;
    int32_t left = 0, top = 0;
    m_tree->GetPosition(left, top);
    // The tree expects a point relative to its own corner: with the tree at left 20, an x of 120
    // becomes 100.
    node = m_tree->GetNodeAtPoint(point.x - left, point.y - top);
    const ZTDataSet2 *key = node < 0 ? nullptr : m_treeControl->GetItemKey(node);
    // The class id is compared before the cast, so a node of another kind gives null and the point
    // counts as no folder. node then still holds the node that was hit, so callers go by the
    // return value.
    const auto *found =
        key && key->GetClassId() == RasterTreeKinds::kFolder ? dynamic_cast<const hirKeyObj *>(key) : nullptr;
    if (!found)
        return false;
    folder = *found;
    return true;
}

int32_t RasterLayoutPalette::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    Front front;
    hirKeyObj folder;
    int32_t node = -1;
    if (!FrontDocument(front) || !front.isTemplate || !CanAcceptDrag(point, data) || !FolderAt(point, folder, node))
        return 0;
    // FolderAt has succeeded by now, which guarantees that m_tree is set and node is a folder.
    m_tree->SetDropNode(node);
    cursor = IxLayObjUtils::GetBoxClassId(rlp::kBoxFeedback);
    return 1;
}

void RasterLayoutPalette::DragLeave(IxStorageReader &data) {
    (void)data;
    // A drop node of -1 stands for no highlight, so the tree is touched only when one is showing.
    if (m_tree && m_tree->GetDropNode() != -1)
        m_tree->SetDropNode(-1);
}

int32_t RasterLayoutPalette::FileIntoFolder(int32_t type, int32_t key, const hirKeyObj &target) {
    HierarchyMgr hierarchies(Factory());
    int32_t rc = 0;
    if (type == m_kinds.layoutPayload) {
        rc = MoveLayoutIntoFolder(hierarchies, target, key);
    } else {
        // A folder dropped on itself ends here with 0, without a move, a reload or a modified
        // mark.
        if (key == target.hirkeyi)
            return 0;
        rc = hierarchies.MoveHierarchy(hirKeyObj(key, target.hirvarkeyi), target);
    }
    if (rc == 0)
        rc = Reload(1);
    if (rc == 0)
        MarkFrontDirty();
    return rc;
}

void RasterLayoutPalette::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    // Clears the folder highlight first, so it goes even when the payload is refused or the read
    // fails.
    DragLeave(data);
    const int32_t type = data.GetType();
    if (type != m_kinds.layoutPayload && type != m_kinds.folderPayload)
        return;
    KeyMessage message(type);
    int32_t rc = data.Read(message);
    hirKeyObj folder;
    int32_t node = -1;
    // A drop beside the folders leaves rc at 0 and ends silently; only a failed read or a failed
    // filing raises the alert.
    if (rc == 0 && FolderAt(point, folder, node))
        rc = FileIntoFolder(type, message.m_key, folder);
    if (rc != 0)
        IxErrorAlert(rc);
}
