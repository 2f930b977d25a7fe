/*
 * Drives the dialog through two sides that share one catalogue type, cluster and inactive flag,
 * each with its own node table, loader and tree controller. Buttons and double-clicks reach
 * MoveFrom through OnControlEvent while drops arrive in Drop, and both paths end in OnMoveTemplate
 * or OnMoveFolder, which hand the change to IModVgb and then reload both trees. Errors travel up
 * as return codes to the event handlers, which show them with IxErrorAlert. The type, cluster and
 * flag must be set before InitControls runs, because the header and the first load read them.
 * OnControlEvent and UpdateControls do nothing until both sides have their data object.
 */
#include "modules/templateui/DlgEditDocTemplateTree.h"

#include "app/core/KeyMessage.h"
#include "app/ui/ControlGeometry.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/window/IxControlManager.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/cltData.h"
#include "datamodel/hirData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "base/core/misc/ZTRealPoint.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/templateui/TreeHitTest.h"
#include "modules/templates/DocTemplateFolderTreeCtrlData.h"
#include "modules/templates/DocTemplateFolderTreeLoader.h"
#include "app/contracts/IModVgb.h"

#include <new>

namespace dlg_edit_doc_template_tree {

constexpr int32_t kNodeBuckets = 101, kDoubleClick = 4;
// The cursor of a drop the dialog takes.
// The host's feedback over a folder row: the box class of kind 3.
constexpr int32_t kDropFeedbackKind = 3;
// The upper 16 bits hold 258 and the lower 16 the text number, so (258 << 16) | 2 is 0x1020002.
constexpr int32_t kCloseText = (258 << 16) | 2, kIntroText = (258 << 16) | 3, kMoveRightText = (258 << 16) | 5,
                  kMoveLeftText = (258 << 16) | 6, kMoveToTopText = (258 << 16) | 7, kNewFolderText = (258 << 16) | 8,
                  kRenameFolderText = (258 << 16) | 9, kDeleteFolderText = (258 << 16) | 10;
constexpr int32_t kProjectTypeText = 0x6003D, kClusterText = 0x606C1, kNoneText = 0x60006,
                  kMoveIntoItselfText = 0x60378;

// The side's selection: a template with the folder holding it, else a folder with its parent.
struct Picked {
    vgbKeyObj docTemplate;
    // Filled only when a folder is selected; for a template the holding folder is in parent and
    // this keeps its default.
    hirKeyObj folder;
    hirKeyObj parent;
    // At most one of the two flags is set. With both false the side has nothing that can be moved,
    // and the keys must not be used.
    bool isTemplate = false;
    bool isFolder = false;
};

// Asks for a template first and for a folder only when there is none, so parent is the template's
// holder in one case and the folder's own parent in the other. Null data gives an empty result.
Picked PickedOf(DocTemplateFolderTreeCtrlData *data) {
    Picked picked;
    if (!data)
        return picked;
    picked.isTemplate = data->GetSelectedTemplate(picked.docTemplate, &picked.parent) == 1;
    if (!picked.isTemplate)
        picked.isFolder = data->GetSelectedFolder(picked.folder, &picked.parent) == 1;
    return picked;
}

// Counts rows as the tree control reports them, whatever their kind, where PickedOf describes a
// single item. A null tree gives 0 because the key list stays empty.
int32_t SelectedRows(const IxTreeCtrl *tree) {
    ZTKeyArr keys;
    if (tree)
        tree->GetSelectedNodes(keys);
    return keys.GetCount();
}

} // namespace dlg_edit_doc_template_tree

namespace dedt = dlg_edit_doc_template_tree;

// The cluster starts at -1, which makes ShowHeader leave the cluster out unless the caller sets
// one through Cluster(). Both pointers are only stored; the destructor doesn't delete them.
DlgEditDocTemplateTree::DlgEditDocTemplateTree(DataModelFactory *factory, IModVgb *templates)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 1), m_factory(factory), m_templates(templates), m_cluster(-1) {}

DlgEditDocTemplateTree::~DlgEditDocTemplateTree() {
    for (Side *side : {&m_left, &m_right}) {
        // The trees may outlive their controllers on the host's side.
        if (side->tree)
            side->tree->SetController(nullptr);
        // Deleted in the reverse order of MakeSide: the data object was given the loader and the
        // table, and the loader was given the table. Pieces that were never made are null, and
        // deleting null does nothing.
        delete side->data;
        delete side->loader;
        delete side->nodes;
    }
}

ZTWString DlgEditDocTemplateTree::GetClassName() {
    return ZTWString(u"DlgEditDocTemplateTree");
}

// Allocates every control without throwing and checks them together at the end, so there is one
// failure path for both allocation and attaching.
void DlgEditDocTemplateTree::CreateControls() {
    auto *intro = new (std::nothrow)
        IxStaticText(this, view_edit_doc_template_tree::kSelectADocumentTemplateOrATemplateFolder, dedt::kIntroText);
    // Created with text id 0 because its text depends on loaded data; ShowHeader sets it later.
    m_header = new (std::nothrow)
        IxStaticText(this, view_edit_doc_template_tree::kSelectADocumentTemplateOrATemplateFolderLabel, 0);
    m_left.tree = new (std::nothrow) IxTreeCtrl(this, view_edit_doc_template_tree::kPanel);
    m_right.tree = new (std::nothrow) IxTreeCtrl(this, view_edit_doc_template_tree::kRightTree);
    auto *right = new (std::nothrow) IxButton(this, view_edit_doc_template_tree::kButton, dedt::kMoveRightText);
    auto *left = new (std::nothrow) IxButton(this, view_edit_doc_template_tree::kMoveLeft, dedt::kMoveLeftText);
    auto *top = new (std::nothrow) IxButton(this, view_edit_doc_template_tree::kMoveToTopLevel, dedt::kMoveToTopText);
    auto *make = new (std::nothrow) IxButton(this, view_edit_doc_template_tree::kNewFolder, dedt::kNewFolderText);
    auto *rename =
        new (std::nothrow) IxButton(this, view_edit_doc_template_tree::kRenameFolder, dedt::kRenameFolderText);
    auto *remove =
        new (std::nothrow) IxButton(this, view_edit_doc_template_tree::kDeleteFolder, dedt::kDeleteFolderText);
    // Uses the dialog's own OK id, and OnResize finds the button again through the same
    // GetOkButtonId call.
    auto *close = new (std::nothrow) IxButton(this, GetOkButtonId(), dedt::kCloseText);
    int32_t rc =
        intro && m_header && m_left.tree && m_right.tree && right && left && top && make && rename && remove && close
            ? 0
            : ZTErr::ALLOCERR;
    if (rc == 0)
        rc =
            AttachControls({intro, m_header, m_left.tree, m_right.tree, right, left, top, make, rename, remove, close});
    // Clearing the members makes InitControls return at once and keeps the destructor from calling
    // into a tree of the failed set.
    if (rc != 0) {
        m_header = nullptr;
        m_left.tree = m_right.tree = nullptr;
        IxErrorAlert(rc);
        EndDialog();
    }
}

// Builds the table, then the loader on it, then the data object on both. A failed step leaves null
// for the steps after it, so testing side.data covers all three. What was made before a failure
// stays in the side for the destructor. The side's tree must exist.
int32_t DlgEditDocTemplateTree::MakeSide(Side &side) {
    side.nodes = new (std::nothrow) ZTObjHashTable(dedt::kNodeBuckets);
    side.loader = side.nodes ? new (std::nothrow) DocTemplateFolderTreeLoader(m_factory, side.nodes) : nullptr;
    side.data = side.loader ? new (std::nothrow) DocTemplateFolderTreeCtrlData(side.nodes, side.loader) : nullptr;
    if (!side.data)
        return ZTErr::ALLOCERR;
    // Both icons are registered before the tree gets its controller, and a failure here leaves the
    // tree without one.
    int32_t rc = side.data->AddNodeIcon(kFolderClass, kFolderIcon);
    if (rc == 0)
        rc = side.data->AddNodeIcon(kTemplateClass, kTemplateIcon);
    if (rc == 0)
        side.tree->SetController(side.data);
    return rc;
}

// Builds the line above the trees from the type's name and, if one applies, the cluster's. The
// text is set only after the loads have succeeded, so a failed load leaves the header as it was.
int32_t DlgEditDocTemplateTree::ShowHeader() {
    ktyData type;
    if (const int32_t rc = ClientKtyMgr(m_factory).LoadByKey(m_catalogType, type))
        return rc;
    ZTWString header = GetTextById(dedt::kProjectTypeText);
    header += u": ";
    header += type.ktybezc;
    // Three cases: -1 shows the type alone, 0 adds the cluster label with the text for none, and a
    // key such as 12 loads that cluster and adds its name.
    if (m_cluster.cltkeyi >= 0) {
        header += u", ";
        header += GetTextById(dedt::kClusterText);
        header += u": ";
        if (m_cluster.cltkeyi == 0) {
            header += GetTextById(dedt::kNoneText);
        } else {
            cltData cluster;
            if (const int32_t rc = ClientCluMgr(m_factory).LoadByKey(m_cluster, cluster))
                return rc;
            header += cluster.cltbezc;
        }
    }
    m_header->SetText(header);
    return 0;
}

// Fills the dialog in a fixed order: header, left side, right side, then the loads. The first
// error skips the remaining steps, is shown, and ends the dialog.
void DlgEditDocTemplateTree::InitControls() {
    if (!m_left.tree)
        return;
    // Without a factory the header stays empty and the rest of the setup still runs.
    int32_t rc = m_factory ? ShowHeader() : 0;
    if (rc == 0)
        rc = MakeSide(m_left);
    if (rc == 0)
        rc = MakeSide(m_right);
    // rc is tested inside the loop, so side.data is used only if both MakeSide calls succeeded,
    // and a failed left load stops the right one.
    for (Side *side : {&m_left, &m_right})
        if (rc == 0)
            rc = side->data->Load(m_catalogType.ktykeyi, m_cluster.cltkeyi, 0, m_showInactive, 0);
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
    }
}

// Loads both sides, since both show the same folders and a change made through one must appear in
// the other. It differs from the first load in passing 1 as the last argument. Both data pointers
// are used untested, so both sides must have been built.
int32_t DlgEditDocTemplateTree::Reload() {
    for (Side *side : {&m_left, &m_right})
        if (const int32_t rc = side->data->Load(m_catalogType.ktykeyi, m_cluster.cltkeyi, 0, m_showInactive, 1))
            return rc;
    return 0;
}

// Here 0 means that no folder is selected, while the move methods read 0 as the top level. A
// caller that must not move to the top level has to test the result first, as the left tree's
// double-click does.
int32_t DlgEditDocTemplateTree::SelectedFolderKey(Side &side) {
    hirKeyObj folder;
    return side.data && side.data->GetSelectedFolder(folder, nullptr) == 1 ? folder.hirkeyi : 0;
}

int32_t DlgEditDocTemplateTree::OnMoveTemplate(const vgbKeyObj &docTemplate, int32_t target, const hirKeyObj &holder) {
    // A template already in the target is left alone without a call or a reload: with holder 7 and
    // target 7 nothing happens, and the same goes for holder 0 and target 0, the top level.
    if (docTemplate.vgbkeyi == 0 || target == holder.hirkeyi || !m_templates)
        return 0;
    if (const int32_t rc = m_templates->MoveTemplateToFolder(docTemplate, hirKeyObj(target, 0), holder))
        return rc;
    return Reload();
}

int32_t DlgEditDocTemplateTree::OnMoveFolder(const hirKeyObj &folder, int32_t target) {
    if (folder.hirkeyi == 0 || !m_templates)
        return 0;
    // Moving a folder into itself is answered with a message and a result of 0, so the caller
    // shows no second alert. The test can't hit the top level, because a folder key of 0 has
    // already returned above.
    if (folder.hirkeyi == target) {
        ZTDiscard(IxModalAlert(GetTextById(dedt::kMoveIntoItselfText), IxAlertOk, 3, IxAlertOk), "OK alone");
        return 0;
    }
    if (const int32_t rc = m_templates->MoveTemplateFolder(folder, hirKeyObj(target, 0)))
        return rc;
    return Reload();
}

int32_t DlgEditDocTemplateTree::MoveFrom(Side &side, int32_t target) {
    // Held by value, so the keys stay valid while the move reloads the trees they were read from.
    const dedt::Picked picked = dedt::PickedOf(side.data);
    if (picked.isTemplate)
        return OnMoveTemplate(picked.docTemplate, target, picked.parent);
    if (picked.isFolder)
        return OnMoveFolder(picked.folder, target);
    return 0;
}

// Turns each button or tree event into one action and collects its result in rc. The arrow buttons
// and double-clicks take the other side's selected folder as target, while making, renaming and
// deleting folders work on the left selection only.
void DlgEditDocTemplateTree::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_left.data || !m_right.data)
        return;
    int32_t rc = 0;
    hirKeyObj folder;
    // False when a template is selected on the left, so rename and delete then do nothing and a
    // new folder would go to the top level.
    const bool leftFolder = m_left.data->GetSelectedFolder(folder, nullptr) == 1;
    switch (widgetId) {
    case view_edit_doc_template_tree::kButton:
        rc = MoveFrom(m_left, SelectedFolderKey(m_right));
        break;
    case view_edit_doc_template_tree::kMoveLeft:
        rc = MoveFrom(m_right, SelectedFolderKey(m_left));
        break;
    case view_edit_doc_template_tree::kMoveToTopLevel:
        rc = MoveFrom(m_left, 0);
        break;
    case view_edit_doc_template_tree::kPanel:
        // Without a folder on the right the target would be 0, the top level, so the double-click
        // is ignored in that case.
        if (event == dedt::kDoubleClick && SelectedFolderKey(m_right) != 0)
            rc = MoveFrom(m_left, SelectedFolderKey(m_right));
        break;
    case view_edit_doc_template_tree::kRightTree:
        if (event == dedt::kDoubleClick)
            rc = MoveFrom(m_right, SelectedFolderKey(m_left));
        break;
    case view_edit_doc_template_tree::kNewFolder:
        // The new folder goes below the left tree's selected folder, or to the top level (0) if
        // there is none. A nonzero rc skips the reload and is shown below.
        if (m_templates && (rc = m_templates->NewTemplateFolder(m_catalogType, m_cluster,
                                                                hirKeyObj(leftFolder ? folder.hirkeyi : 0, 0))) == 0)
            rc = Reload();
        break;
    case view_edit_doc_template_tree::kRenameFolder:
        if (leftFolder && m_templates && (rc = m_templates->RenameTemplateFolder(folder)) == 0)
            rc = Reload();
        break;
    case view_edit_doc_template_tree::kDeleteFolder:
        if (leftFolder && m_templates && (rc = m_templates->DeleteTemplateFolder(folder)) == 0)
            rc = Reload();
        break;
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    // Runs after a failure too, so the buttons follow the selection whichever case was taken.
    UpdateControls();
}

// Gives 0 for a point outside the tree, for a spot without a row and for a template row. The node
// is written only on success and may be null when the caller needs just the key.
int32_t DlgEditDocTemplateTree::FolderAt(Side &side, const ZTRealPoint &point, int32_t *node) const {
    if (!side.tree || !side.data || !TreeHoldsPoint(side.tree, point))
        return 0;
    const int32_t at = TreeNodeAtPoint(*side.tree, point);
    hirKeyObj folder;
    if (at <= 0 || side.data->GetFolderKeyAt(at, folder) != 1)
        return 0;
    if (node)
        *node = at;
    return folder.hirkeyi;
}

int32_t DlgEditDocTemplateTree::GetDragData(int32_t source, IxStorageWriter &data) {
    Side *side = source == view_edit_doc_template_tree::kPanel       ? &m_left
                 : source == view_edit_doc_template_tree::kRightTree ? &m_right
                                                                     : nullptr;
    // Needs exactly one row, because PickedOf yields one item and the message has room for one
    // item's keys.
    if (!side || !side->data || dedt::SelectedRows(side->tree) != 1)
        return 0;
    const dedt::Picked picked = dedt::PickedOf(side->data);
    if (!picked.isFolder && !picked.isTemplate)
        return 0;
    // Template 12 in folder 7 is written as type 25 with keys 12 and 7. Drop reads the second key
    // by type, as the holder for a template and as hirvarkeyi for a folder, so both places must
    // change together.
    KeyMessage message = picked.isFolder ? KeyMessage(kDragFolder, picked.folder.hirkeyi, picked.folder.hirvarkeyi)
                                         : KeyMessage(kDragTemplate, picked.docTemplate.vgbkeyi, picked.parent.hirkeyi);
    // The result can only say whether a drag starts, so a write error is shown here and reported
    // as no drag.
    if (const int32_t rc = data.Write(message); rc != 0) {
        IxErrorAlert(rc);
        return 0;
    }
    return 1;
}

int32_t DlgEditDocTemplateTree::CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) {
    (void)target;
    // Judges only the type of the data; whether the point lies on a folder row is decided in
    // DragOver and Drop.
    return data.GetType() == kDragTemplate || data.GetType() == kDragFolder ? 1 : 0;
}

void DlgEditDocTemplateTree::GetSizeLimits() {
    m_minWidth = 560;
    m_minHeight = 430;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void DlgEditDocTemplateTree::OnResize(int32_t width, int32_t height) {
    using namespace control_geometry;
    namespace v = view_edit_doc_template_tree;
    const IxControlManager &controls = GetControlManager();
    IxControl *intro = controls.FindControl(v::kSelectADocumentTemplateOrATemplateFolder);
    IxControl *left = controls.FindControl(v::kPanel), *right = controls.FindControl(v::kRightTree);
    IxControl *assign = controls.FindControl(v::kButton), *back = controls.FindControl(v::kMoveLeft);
    IxControl *top = controls.FindControl(v::kMoveToTopLevel), *close = controls.FindControl(GetOkButtonId());
    IxControl *folders[3] = {controls.FindControl(v::kNewFolder), controls.FindControl(v::kRenameFolder),
                             controls.FindControl(v::kDeleteFolder)};
    // One missing control stops the whole layout, since the positions depend on each other.
    if (!intro || !left || !right || !assign || !back || !top || !close || !folders[0] || !folders[1] || !folders[2])
        return;
    const int32_t introHeight = Height(intro), arrow = Width(assign);
    // The 50 taken off is the sum of side margins and gaps. For 860 by 600 with an arrow width of
    // 40 and an intro height of 30, each tree is (860 - 40 - 50) / 2 = 385 wide and 600 - 30 - 130
    // = 440 high, the arrows start at 410, and the right tree spans 460 to 845.
    const int32_t tree = (width - arrow - 50) / 2, treeHeight = height - introHeight - 130, third = (width - 50) / 3;
    intro->SetSize(width - X(intro), introHeight);
    left->SetSize(tree, treeHeight);
    assign->MoveTo(tree + 25, Y(assign));
    back->MoveTo(tree + 25, Y(back));
    right->MoveTo(tree + arrow + 35, Y(right));
    right->SetSize(tree, treeHeight);
    // This always comes to height - 65, as treeHeight already takes off the intro height and 130;
    // for a height of 600 it is 535.
    const int32_t row = introHeight + treeHeight + 65;
    // For a width of 860, third is 270 and the buttons start at 15, 295 and 575, which leaves gaps
    // of 10 and a right margin of 15.
    const int32_t xs[3] = {15, third + 25, 2 * third + 35};
    for (int32_t i = 0; i < 3; ++i) {
        folders[i]->MoveTo(xs[i], row);
        folders[i]->SetSize(third, Height(folders[i]));
    }
    top->MoveTo(15, height - 15 - Height(top));
    close->MoveTo(width - 2 * Width(close) - 25, height - 15 - Height(close));
}

int32_t DlgEditDocTemplateTree::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    if (data.GetType() != kDragTemplate && data.GetType() != kDragFolder)
        return 0;
    // A point outside the left tree is tried on the right one, and FolderAt then rejects it if
    // that tree doesn't hold it either.
    Side &side = TreeHoldsPoint(m_left.tree, point) ? m_left : m_right;
    int32_t node = 0;
    if (FolderAt(side, point, &node) == 0)
        return 0;
    side.tree->SetDropNode(node);
    cursor = IxLayObjUtils::GetBoxClassId(dedt::kDropFeedbackKind);
    return 1;
}

void DlgEditDocTemplateTree::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    const int32_t type = data.GetType();
    if (type != kDragTemplate && type != kDragFolder)
        return;
    int32_t target = FolderAt(m_right, point, nullptr);
    // 0 means no folder row in either tree, so a drop on empty space ends here instead of being
    // taken as a move to the top level.
    if (target == 0)
        target = FolderAt(m_left, point, nullptr);
    if (target == 0)
        return;
    // The message is created with the type found in the storage before it is read, and that same
    // type selects the move below.
    KeyMessage message(type);
    int32_t rc = data.Read(message);
    if (rc == 0)
        rc = type == kDragTemplate ? OnMoveTemplate(vgbKeyObj(message.m_key), target, hirKeyObj(message.m_secondKey, 0))
                                   : OnMoveFolder(hirKeyObj(message.m_key, message.m_secondKey), target);
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

void DlgEditDocTemplateTree::DragLeave(IxStorageReader &data) {
    (void)data;
    for (Side *side : {&m_left, &m_right})
        if (side->tree)
            side->tree->SetDropNode(0);
}

// There is nothing to save, because each change went to the module when it was made.
void DlgEditDocTemplateTree::OnOk() {
    EndDialog();
}

void DlgEditDocTemplateTree::UpdateControls() {
    if (!m_left.data || !m_right.data)
        return;
    const dedt::Picked left = dedt::PickedOf(m_left.data), right = dedt::PickedOf(m_right.data);
    const int32_t leftRows = dedt::SelectedRows(m_left.tree), rightRows = dedt::SelectedRows(m_right.tree);
    // A target folder is neither what moves nor the folder it already sits in.
    const auto fits = [](const dedt::Picked &target, const dedt::Picked &source) {
        // For a folder 7 that sits in 3, targets 7 and 3 are refused and 9 is accepted.
        return target.isFolder && target.folder.hirkeyi != source.folder.hirkeyi &&
               target.folder.hirkeyi != source.parent.hirkeyi;
    };
    // Needs only a selection. A template already at the top level keeps the button enabled, and
    // OnMoveTemplate then returns without a change.
    EnableControl(view_edit_doc_template_tree::kMoveToTopLevel, leftRows > 0 ? 1 : 0);
    EnableControl(view_edit_doc_template_tree::kButton, leftRows > 0 && fits(right, left) ? 1 : 0);
    EnableControl(view_edit_doc_template_tree::kMoveLeft, rightRows > 0 && fits(left, right) ? 1 : 0);
    // Stays enabled without a selection, since the new folder then goes to the top level; only a
    // selected template turns it off.
    EnableControl(view_edit_doc_template_tree::kNewFolder, left.isTemplate ? 0 : 1);
    EnableControl(view_edit_doc_template_tree::kRenameFolder, left.isFolder ? 1 : 0);
    EnableControl(view_edit_doc_template_tree::kDeleteFolder, left.isFolder ? 1 : 0);
}
