/*
 * Shows the image folders in two trees side by side and lets the user move, copy, create and
 * delete entries by button, double click or drag. Selections are read through Pick, and each
 * command builds a short-lived ModuleTreeStore, over which ImageTreeEdits carries out the edit
 * through the pictures user-interface module. The store's Rebuild leads back into the dialog,
 * which reads both trees again and restores their selections. InitControls must have built both
 * trees before events or drags are handled; m_ready records that. Key 0 stands for the top level
 * as a target and for nothing where a selection is tested.
 */
#include "modules/picturesui/dialogs/DlgEditImageTree.h"

#include "app/core/KeyMessage.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/bldData.h"
#include "datamodel/hirData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxImageView.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/contracts/IModPictUI.h"
#include "modules/picturesui/models/ImageTreeSources.h"
#include "modules/picturesui/models/ImageTreeCtrlData.h"
#include "modules/picturesui/models/ImageTreeLoader.h"

#include <functional>
#include <new>
#include <utility>

namespace vesk::modPict {

namespace dlg_edit_image_tree {

// Puts the group number 185 in the upper 16 bits and the entry in the lower: Text(3) is 12124163.
constexpr int32_t Text(int32_t id) {
    return (185 << 16) | id;
}
constexpr int32_t kNodeBuckets = 101;
// The hierarchy manager's set of nodes the browser edits.
constexpr int32_t kCacheSelector = 1;
// The events of the trees that the dialog acts on; others only change which tree was used last.
constexpr int32_t kSelectionChanged = 1, kDoubleClick = 4;
constexpr int32_t kPreviewSide = 100;

// The edits as the pictures user-interface module saves them, the trees read again after each.
class ModuleTreeStore final : public ImageTreeStore {
public:
    // Keeps the module by reference and the rebuild as a callback into the dialog. The store must
    // not outlive either, which holds because each edit makes its own on the stack.
    ModuleTreeStore(IModPictUI &module, DataModelFactory *factory, std::function<int32_t()> rebuild)
        : m_module(module), m_factory(factory), m_rebuild(std::move(rebuild)) {}

    // Answers -1 for a folder that is not found or when there is no factory, which keeps that case
    // apart from key 0.
    int32_t ParentOf(int32_t folder) override {
        HierarchyTree *node =
            m_factory ? HierarchyMgr(m_factory).FindHierarchy(hirKeyObj(folder, 0), kCacheSelector) : nullptr;
        return node ? node->GetData().hirhirkeyi : -1;
    }
    int32_t AddImageToFolder(int32_t image, int32_t folder) override {
        return m_module.AssignImageToFolder(image, hirKeyObj(folder, 0), kCacheSelector);
    }
    int32_t RemoveImageFromFolder(int32_t image, int32_t folder) override {
        return m_module.RemoveImageFromFolder(image, hirKeyObj(folder, 0), kCacheSelector);
    }
    int32_t MoveImageFolder(int32_t folder, int32_t target) override {
        return m_module.MoveImageFolder(hirKeyObj(folder, 0), hirKeyObj(target, 0), kCacheSelector);
    }
    // The new folder's key is received only because the call needs somewhere to put it; it is not
    // passed on to the edit.
    int32_t CreateImageFolder(int32_t parent) override {
        hirKeyObj created;
        return m_module.CreateImageFolder(hirKeyObj(parent, 0), kCacheSelector, created);
    }
    int32_t DeleteImageFolder(int32_t folder) override {
        return m_module.DeleteImageFolder(hirKeyObj(folder, 0), kCacheSelector);
    }
    // Only an explicit Yes counts as consent; any other answer refuses the deletion.
    bool ConfirmDelete() override {
        return IxModalAlert(GetTextById(ImageTreeEdits::kDeleteQuestion), IxAlertYes | IxAlertNo, 0, IxAlertNo) ==
               IxAlertYes;
    }
    void TellIntoItself() override {
        ZTDiscard(IxModalAlert(GetTextById(ImageTreeEdits::kIntoItselfText), IxAlertOk, 0, IxAlertOk),
                  "OK is the only answer");
    }
    // Runs the dialog's own Rebuild, so a failure to read the trees again comes back through the
    // edit that asked for it.
    int32_t Rebuild() override { return m_rebuild(); }

private:
    IModPictUI &m_module;
    DataModelFactory *m_factory;
    std::function<int32_t()> m_rebuild;
};

IModPictUI *Module() {
    ModPictUIPtr handle;
    return handle.Get();
}

} // namespace dlg_edit_image_tree

namespace det = dlg_edit_image_tree;

DlgEditImageTree::DlgEditImageTree(IModuleApp &app) : IxDialog(kWindowId, kResourceId, kTitleText, 0), m_app(app) {}

DlgEditImageTree::~DlgEditImageTree() {
    // The trees let go of their controllers before the controllers go.
    for (Tree &tree : m_trees) {
        if (tree.control && tree.controller)
            tree.control->SetController(nullptr);
        // The preview bitmaps are let go for both sides, including a side whose tree was never
        // completed.
        tree.bitmap.Release();
        tree.bitmap.Detach();
    }
}

// Members are assigned only after every control exists and is attached. On a failure the dialog is
// ended and they stay null, which InitControls recognises by m_close.
void DlgEditImageTree::CreateControls() {
    auto *instruction = new (std::nothrow) IxStaticText(this, view_edit_image_tree::kSelectAnAssetFolder, det::Text(3));
    auto *left = new (std::nothrow) IxTreeCtrl(this, view_edit_image_tree::kSelectAnAssetFolderPanel);
    auto *right = new (std::nothrow) IxTreeCtrl(this, view_edit_image_tree::kPanel);
    auto *move = new (std::nothrow) IxButton(this, view_edit_image_tree::kMove, det::Text(5));
    auto *copy = new (std::nothrow) IxButton(this, view_edit_image_tree::kCopy, det::Text(6));
    auto *leftBox = new (std::nothrow) IxCheckBox(this, view_edit_image_tree::kPreview, det::Text(7));
    auto *leftPreview = new (std::nothrow) IxImageView(this, view_edit_image_tree::kLeftPreview);
    auto *rightBox = new (std::nothrow) IxCheckBox(this, view_edit_image_tree::kRightPreviewBox, det::Text(7));
    auto *rightPreview = new (std::nothrow) IxImageView(this, view_edit_image_tree::kRightPreview);
    auto *toTop = new (std::nothrow) IxButton(this, view_edit_image_tree::kMoveToTopLevel, det::Text(8));
    auto *newFolder = new (std::nothrow) IxButton(this, view_edit_image_tree::kNewFolder, det::Text(9));
    auto *deleteFolder = new (std::nothrow) IxButton(this, view_edit_image_tree::kDeleteFolder, det::Text(10));
    auto *close = new (std::nothrow) IxButton(this, GetOkButtonId(), det::Text(2));
    if (!instruction || !left || !right || !move || !copy || !leftBox || !leftPreview || !rightBox || !rightPreview ||
        !toTop || !newFolder || !deleteFolder || !close) {
        IxErrorAlert(ZTErr::ALLOCERR);
        EndDialog();
        return;
    }
    if (AttachControls({instruction, left, right, move, copy, leftBox, leftPreview, rightBox, rightPreview, toTop,
                        newFolder, deleteFolder, close})) {
        EndDialog();
        return;
    }
    m_instruction = instruction;
    m_trees[kLeft].control = left;
    m_trees[kRight].control = right;
    m_trees[kLeft].previewBox = leftBox;
    m_trees[kRight].previewBox = rightBox;
    m_trees[kLeft].preview = leftPreview;
    m_trees[kRight].preview = rightPreview;
    m_move = move;
    m_copy = copy;
    m_toTop = toTop;
    m_newFolder = newFolder;
    m_deleteFolder = deleteFolder;
    m_close = close;
}

// Builds one side's chain: source, loader, group loader and controller, each working on the one
// before, with the node table shared by the last two. Each step is made only if the previous one
// succeeded, so the single test of the controller covers all five allocations.
int32_t DlgEditImageTree::MakeTree(Tree &tree) {
    tree.nodes.reset(new (std::nothrow) ZTObjHashTable(det::kNodeBuckets));
    tree.source.reset(tree.nodes ? new (std::nothrow) HierarchyImageTreeSource(m_app) : nullptr);
    tree.loader.reset(tree.source ? new (std::nothrow) ImageTreeLoader(*tree.source) : nullptr);
    tree.groups.reset(tree.loader ? new (std::nothrow) ImageTreeGroupLoader(*tree.loader, tree.nodes.get()) : nullptr);
    tree.controller.reset(tree.groups ? new (std::nothrow) ImageTreeCtrlData(tree.nodes.get(), tree.groups.get())
                                      : nullptr);
    if (!tree.controller)
        return ZTErr::ALLOCERR;
    // Icons and path source have to be in place before SetController, which starts building nodes
    // at once.
    int32_t rc = tree.controller->AddNodeIcon(kTreeFolderClass, ImageTreeCtrlData::kFolderIcon);
    if (rc == 0)
        rc = tree.controller->AddNodeIcon(kTreeImageClass, ImageTreeCtrlData::kImageIcon);
    if (rc == 0) {
        tree.controller->SetPathSource(tree.source.get());
        // Handing the controller over builds the tree's first level.
        tree.control->SetController(tree.controller.get());
        // SetController's own call is not checked, so a failure to build the first level is picked
        // up here.
        rc = tree.controller->GetAttachResult();
    }
    // Set only after the first level has been built, so it bears on later loads such as those of
    // Rebuild.
    tree.loader->SetKeepState(true);
    return rc;
}

// Builds both trees and only then opens the dialog to events. A failure on the first side skips
// the second, shows the error and ends the dialog.
void DlgEditImageTree::InitControls() {
    if (!m_close)
        return;
    int32_t rc = 0;
    for (Tree &tree : m_trees)
        if (rc == 0)
            rc = MakeTree(tree);
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    // Must come before UpdateControls below, which does nothing while this is false; the event and
    // drag handlers test it as well.
    m_ready = true;
    // Nothing has been picked yet, so both previews start blank even where the box is ticked.
    for (int32_t side : {kLeft, kRight}) {
        m_trees[side].previewBox->SetChecked(m_trees[side].shown ? 1 : 0);
        UpdatePreview(0, side);
    }
    UpdateControls();
}

void DlgEditImageTree::LoadSettings(ZTWConfig &config) {
    int32_t value = 0;
    m_trees[kLeft].shown = config.GetBool("ShowSrcPreview", value, 0) && value;
    value = 0;
    m_trees[kRight].shown = config.GetBool("ShowDestPreview", value, 0) && value;
}

void DlgEditImageTree::SaveSettings(ZTWConfig &config) {
    ZTDiscard(config.SetBool(ZTWString(u"ShowSrcPreview"), m_trees[kLeft].shown ? 1 : 0), "a setting not kept");
    ZTDiscard(config.SetBool(ZTWString(u"ShowDestPreview"), m_trees[kRight].shown ? 1 : 0), "a setting not kept");
}

// Reads one tree's selection. The count is reported as it is, but folder, image and parent are
// filled only for exactly one selected node. Callers that test a key therefore also refuse a
// multiple selection, with no check of their own.
DlgEditImageTree::Picked DlgEditImageTree::Pick(int32_t side) const {
    Picked picked;
    const Tree &tree = m_trees[side];
    if (!tree.control || !tree.controller)
        return picked;
    ZTKeyArr items;
    tree.control->GetSelectedNodes(items);
    picked.count = items.GetCount();
    if (picked.count != 1)
        return picked;
    const ZTDataSet2 *key = tree.controller->GetItemKey(items.GetAt(0));
    // The type of the key tells folders from images: a hirKeyObj is a folder, a bldKeyObj an
    // image. Any other key leaves only the count filled in.
    if (const auto *folder = dynamic_cast<const hirKeyObj *>(key))
        picked.folder = folder->hirkeyi;
    else if (const auto *image = dynamic_cast<const bldKeyObj *>(key))
        picked.image = image->bldkeyi;
    else
        return picked;
    // The path runs from the top level down to the node itself; the read answers 0 when it has it.
    ZTObjArr path;
    // The parent is the last entry but one. For folder 5, folder 9, image 40 the path has three
    // entries and entry 1 gives parent 9. A node on the top level has a path of one entry and
    // keeps the default parent.
    if (tree.controller->GetPathKeys(*key, path) == 0 && path.GetCount() >= 2)
        if (const auto *parent = dynamic_cast<const hirKeyObj *>(path.GetAt(path.GetCount() - 2)))
            picked.parent = parent->hirkeyi;
    return picked;
}

// Gathers both selections into one record and lets EvaluateImageTreeButtons decide, so the rules
// for the buttons live in one place. The left tree supplies what is acted on, the right tree only
// the target folder.
void DlgEditImageTree::UpdateControls() {
    if (!m_ready)
        return;
    const Picked left = Pick(kLeft), right = Pick(kRight);
    ImageTreeSelection selection;
    selection.leftCount = left.count;
    selection.leftImage = left.image;
    selection.leftFolder = left.folder;
    selection.leftParent = left.parent;
    selection.rightFolder = right.folder;
    // The tree used last also counts, which is why OnControlEvent records it before coming here.
    selection.rightClickedLast = m_lastTree == kRight;
    const ImageTreeButtons buttons = EvaluateImageTreeButtons(selection);
    m_move->Enable(buttons.move ? 1 : 0);
    m_copy->Enable(buttons.copy ? 1 : 0);
    m_toTop->Enable(buttons.toTop ? 1 : 0);
    // The button for the top level changes its caption to text 11 when pressing it would take the
    // image out of its folder.
    m_toTop->SetText(GetTextById(det::Text(buttons.toTopRemovesImage ? 11 : 8)));
    m_newFolder->Enable(buttons.newFolder ? 1 : 0);
    m_deleteFolder->Enable(buttons.deleteFolder ? 1 : 0);
}

// Moves whatever is selected on the left to the target, where 0 means the top level. An image also
// needs its present parent, since it can lie in several folders and must leave the right one; a
// folder goes by its key alone. Without a single selected node nothing happens and the answer is
// 0.
int32_t DlgEditImageTree::MoveSelection(int32_t target) {
    const Picked left = Pick(kLeft);
    if (left.image != 0)
        return MoveImage(left.image, target, left.parent);
    if (left.folder != 0)
        return MoveFolder(left.folder, target);
    return 0;
}

// Translates each control's event into one command and collects its result in rc. The error is
// shown once at the end, and the buttons are then worked out again because a command may have
// changed the trees and their selections.
void DlgEditImageTree::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_ready)
        return;
    int32_t rc = 0;
    switch (widgetId) {
    case view_edit_image_tree::kSelectAnAssetFolderPanel:
        if (event == det::kSelectionChanged)
            rc = ShowPreview(Pick(kLeft).image, kLeft);
        else if (event == det::kDoubleClick && Pick(kRight).folder != 0)
            rc = MoveSelection(Pick(kRight).folder);
        // Recorded whatever the event was and even if the command failed, since a click in the
        // tree is what counts.
        m_lastTree = kLeft;
        break;
    case view_edit_image_tree::kPanel:
        if (event == det::kSelectionChanged)
            rc = ShowPreview(Pick(kRight).image, kRight);
        m_lastTree = kRight;
        break;
    case view_edit_image_tree::kMove:
        // The test is needed: passing 0 on to MoveSelection would send the selection to the top
        // level instead of doing nothing.
        if (const int32_t target = Pick(kRight).folder)
            rc = MoveSelection(target);
        break;
    case view_edit_image_tree::kCopy:
        // Copying is for images; a folder selected on the left is ignored.
        if (const Picked left = Pick(kLeft); left.image != 0 && Pick(kRight).folder != 0)
            rc = CopyImage(left.image, Pick(kRight).folder);
        break;
    case view_edit_image_tree::kPreview:
    case view_edit_image_tree::kRightPreviewBox: {
        const int32_t side = widgetId == view_edit_image_tree::kPreview ? kLeft : kRight;
        m_trees[side].shown = m_trees[side].previewBox->IsChecked() != 0;
        // The bitmap has been loaded by ShowPreview regardless of the box, so ticking it shows the
        // picture without another read.
        UpdatePreview(m_trees[side].shown ? 1 : 0, side);
        break;
    }
    case view_edit_image_tree::kMoveToTopLevel:
        rc = MoveSelection(0);
        break;
    case view_edit_image_tree::kNewFolder:
        // No check for a selected folder here, unlike deletion below: without one, Pick's default
        // key goes through as the parent.
        rc = NewFolder(Pick(kLeft).folder);
        break;
    case view_edit_image_tree::kDeleteFolder:
        if (const int32_t folder = Pick(kLeft).folder)
            rc = DeleteFolder(folder);
        break;
    // Events of other controls leave early and do not refresh the buttons.
    default:
        return;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

// Reads both trees again after an edit and puts each selection back. If the left side fails, the
// right side is left as it is and the failure is returned.
int32_t DlgEditImageTree::Rebuild() {
    int32_t rc = 0;
    for (int32_t side : {kLeft, kRight}) {
        Tree &tree = m_trees[side];
        if (rc != 0 || !tree.controller)
            continue;
        // The folder or image selected before is selected again where it now lies.
        const Picked picked = Pick(side);
        // The selection had to be picked before this call, because the rebuild replaces the nodes
        // that Pick looks up. Keys survive it, so they are what the reselection uses.
        rc = tree.controller->Rebuild(1, 0);
        if (rc == 0 && picked.folder != 0)
            ZTDiscard(tree.controller->SelectFolder(picked.folder), "a folder gone is selected no more");
        else if (rc == 0 && picked.image != 0)
            ZTDiscard(tree.controller->SelectImage(picked.image), "an image out of every folder is selected no more");
    }
    return rc;
}

// The pattern for all five edit methods: find the module, wrap it in a store, and let
// ImageTreeEdits do the work. The lambda holds this, which is fine because the store is gone when
// the call returns. Without the module nothing happens and the answer is 0, so no error is shown.
int32_t DlgEditImageTree::MoveImage(int32_t image, int32_t target, int32_t source) {
    IModPictUI *module = det::Module();
    if (!module)
        return 0;
    det::ModuleTreeStore store(*module, m_app.GetDataModelFactory(), [this] { return Rebuild(); });
    return ImageTreeEdits(store).MoveImage(image, target, source);
}

// Takes no source folder, unlike MoveImage, because the image is to stay where it already lies.
int32_t DlgEditImageTree::CopyImage(int32_t image, int32_t target) {
    IModPictUI *module = det::Module();
    if (!module)
        return 0;
    det::ModuleTreeStore store(*module, m_app.GetDataModelFactory(), [this] { return Rebuild(); });
    return ImageTreeEdits(store).CopyImage(image, target);
}

// A target of 0 arrives here from the button for the top level; folders dropped on a tree always
// come with a real folder key.
int32_t DlgEditImageTree::MoveFolder(int32_t folder, int32_t target) {
    IModPictUI *module = det::Module();
    if (!module)
        return 0;
    det::ModuleTreeStore store(*module, m_app.GetDataModelFactory(), [this] { return Rebuild(); });
    return ImageTreeEdits(store).MoveFolder(folder, target);
}

int32_t DlgEditImageTree::NewFolder(int32_t parent) {
    IModPictUI *module = det::Module();
    if (!module)
        return 0;
    det::ModuleTreeStore store(*module, m_app.GetDataModelFactory(), [this] { return Rebuild(); });
    return ImageTreeEdits(store).NewFolder(parent);
}

int32_t DlgEditImageTree::DeleteFolder(int32_t folder) {
    IModPictUI *module = det::Module();
    if (!module)
        return 0;
    det::ModuleTreeStore store(*module, m_app.GetDataModelFactory(), [this] { return Rebuild(); });
    return ImageTreeEdits(store).DeleteFolder(folder);
}

// Loads the image's preview for one side, even while the box is off, so that it is ready when the
// box is ticked. An image of 0, as for a selected folder, leaves no bitmap and blanks the view.
int32_t DlgEditImageTree::ShowPreview(int32_t image, int32_t side) {
    Tree &tree = m_trees[side];
    // The old bitmap goes first, so a failed load shows an empty preview and not the picture of
    // the previous selection.
    tree.bitmap.Release();
    tree.bitmap.Detach();
    int32_t rc = 0;
    if (image != 0)
        if (ModPictPtr pictures; pictures)
            rc = pictures->GetPreviewBitmap(image, tree.bitmap);
    tree.previewImage = image;
    if (tree.shown)
        UpdatePreview(1, side);
    return rc;
}

// Draws the side's loaded bitmap or blanks the view. It does not change the shown flag, so OnOk
// can blank the previews without altering what SaveSettings stores.
void DlgEditImageTree::UpdatePreview(int32_t show, int32_t side) {
    Tree &tree = m_trees[side];
    if (!tree.preview)
        return;
    int32_t w = 0, h = 0;
    if (!tree.bitmap.IsEmpty())
        tree.bitmap.GetSize(w, h);
    int32_t width = det::kPreviewSide, height = det::kPreviewSide;
    if (show && (w != 0 || h != 0)) {
        // Width and height go in as the 100 by 100 box and come back fitted to the picture.
        FitImageTreePreview(w, h, width, height);
        tree.preview->SetSize(width, height);
        tree.preview->SetImage(tree.bitmap);
        return;
    }
    // An earlier picture may have shrunk the view, so the blank one gets the full square back.
    tree.preview->SetSize(width, height);
    tree.preview->SetImageId(0);
}

// Writes the single selected node of the tree the drag started from, and answers 1 only when the
// write succeeded. An image takes its parent along as the second key: image 40 in folder 9 is
// written as (40, 9). Drop uses that key to know which folder the image leaves.
int32_t DlgEditImageTree::GetDragData(int32_t source, IxStorageWriter &data) {
    if (!m_ready ||
        (source != view_edit_image_tree::kSelectAnAssetFolderPanel && source != view_edit_image_tree::kPanel))
        return 0;
    const Picked picked = Pick(source == view_edit_image_tree::kSelectAnAssetFolderPanel ? kLeft : kRight);
    if (picked.count != 1)
        return 0;
    if (picked.folder != 0) {
        KeyMessage folder(kFolderDrag, picked.folder, 0);
        return data.Write(folder) == 0 ? 1 : 0;
    }
    if (picked.image == 0)
        return 0;
    KeyMessage image(kImageDrag, picked.image, picked.parent);
    return data.Write(image) == 0 ? 1 : 0;
}

// Judges the payload alone and ignores the point; whether a folder lies beneath is for FolderAt to
// find out.
int32_t DlgEditImageTree::CanAcceptDrag(const ZTRealPoint &, IxStorageReader &data) {
    return m_ready && (data.GetType() == kImageDrag || data.GetType() == kFolderDrag) ? 1 : 0;
}

// Looks for a folder under the point, in the tree named by first and then in the other. It answers
// the folder's key, or 0 with side and node left untouched. The expression 1 - first relies on the
// two sides being numbered 0 and 1.
int32_t DlgEditImageTree::FolderAt(const ZTRealPoint &point, int32_t first, int32_t &side, int32_t &node) const {
    for (const int32_t at : {first, 1 - first}) {
        const Tree &tree = m_trees[at];
        if (!tree.control || !tree.controller)
            continue;
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        tree.control->GetFrame(left, top, right, bottom);
        // Left and top belong to the frame, right and bottom do not, so trees that touch never
        // both claim the shared edge.
        if (point.x < left || point.x >= right || point.y < top || point.y >= bottom)
            continue;
        // The tree expects a point counted from its own corner: for a frame at (200, 50), the
        // point (230, 90) becomes (30, 40).
        const int32_t item = tree.control->GetNodeAtPoint(point.x - left, point.y - top);
        // Images are never drop targets.
        const auto *folder = item > 0 ? dynamic_cast<const hirKeyObj *>(tree.controller->GetItemKey(item)) : nullptr;
        if (!folder)
            continue;
        side = at;
        node = item;
        return folder->hirkeyi;
    }
    return 0;
}

int32_t DlgEditImageTree::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &) {
    if (CanAcceptDrag(point, data) == 0)
        return 0;
    int32_t side = 0, node = 0;
    const int32_t folder = FolderAt(point, kLeft, side, node);
    // Both trees are set on each move, so the highlight disappears from one as the pointer crosses
    // to the other; node 0 means no highlight.
    for (int32_t at : {kLeft, kRight})
        if (m_trees[at].control)
            m_trees[at].control->SetDropNode(folder != 0 && at == side ? node : 0);
    return folder != 0 ? 1 : 0;
}

void DlgEditImageTree::DragLeave(IxStorageReader &) {
    for (Tree &tree : m_trees)
        if (tree.control)
            tree.control->SetDropNode(0);
}

// Carries out a drop on a folder as a move or a copy. The target is worked out afresh from the
// point and does not depend on the last highlight.
void DlgEditImageTree::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    if (CanAcceptDrag(point, data) == 0)
        return;
    int32_t side = 0, node = 0;
    const int32_t target = FolderAt(point, kRight, side, node);
    // Clears the highlights before the early return and before the edit, whose rebuild replaces
    // the nodes they refer to.
    DragLeave(data);
    if (target == 0)
        return;
    KeyMessage dropped(data.GetType());
    int32_t rc = data.Read(dropped);
    // Folders always move. An image dropped with its parent key moves out of that folder: (40, 9)
    // leaves folder 9. With a second key of 0 there is no folder to leave, so (40, 0) is copied
    // into the target.
    if (rc == 0 && data.GetType() == kFolderDrag)
        rc = MoveFolder(dropped.m_key, target);
    else if (rc == 0 && dropped.m_secondKey != 0)
        rc = MoveImage(dropped.m_key, target, dropped.m_secondKey);
    else if (rc == 0)
        rc = CopyImage(dropped.m_key, target);
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

// Takes the bitmaps off both views before the dialog closes, ahead of the destructor releasing
// them.
void DlgEditImageTree::OnOk() {
    for (int32_t side : {kLeft, kRight})
        UpdatePreview(0, side);
    EndDialog();
}

} // namespace vesk::modPict
