/*
 * Moves component templates and groups between two trees of the same context, by button,
 * double-click or drop, through ClientCompTemplateMgr. Several items can be selected at once:
 * MoveSelection and DropItems pass them one by one to MoveTemplate and MoveGroup, and both trees
 * are reloaded after the last. A refused group move shows a message and counts as success, while
 * real errors come back as codes and are shown by the event handlers. Each side also keeps the
 * thumbnail of its selected template, which ShowTemplatePreview reads and ShowPreview shows or
 * hides. m_context must be set before InitControls, and m_changed becomes 1 once a move or a new
 * group has succeeded.
 */
#include "modules/templateui/DlgEditTemplateTree.h"

#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DlgEditText.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/kypData.h"
#include "datamodel/thiData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxImageView.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templateui/TreeHitTest.h"
#include "modules/templates/CompTemplateDataProvider.h"
#include "modules/templates/CompTemplateKinds.h"
#include "modules/templates/CompTemplateTreeLoader.h"

#include <new>

namespace dlg_edit_template_tree {

constexpr int32_t kNodeBuckets = 101, kDoubleClick = 4;
// 0xA1 in the upper 16 bits and the text number in the lower, so 0xA10005 is text 5 of block 161.
constexpr int32_t kCloseText = 0xA10002, kIntroText = 0xA10003, kMoveRightText = 0xA10005, kMoveLeftText = 0xA10006,
                  kPreviewText = 0xA10007, kMoveToTopText = 0xA10008, kNewGroupText = 0xA10009;
constexpr int32_t kNewGroupTitle = 0x602C5, kIntoItselfText = 0x60378, kIntoChildText = 0x60379,
                  kNameTakenText = 0x6037A;
constexpr int32_t kGroupNameLength = 40;
// The alert's icon of a refused move.
constexpr int32_t kRefusalIcon = 3;
// The box kind whose host class is the drop feedback.
constexpr int32_t kFeedbackBoxKind = 3;

// Pairs of node kind and icon id, which MakeSide registers for both trees. Kinds may share an
// icon, as the two with 20110 do.
constexpr int32_t kNodeIcons[][2] = {
    {comptemplatekinds::kGroup, 20050},       {comptemplatekinds::kLayoutObject, 20095},
    {comptemplatekinds::kAnyCopyText, 20110}, {comptemplatekinds::kCopyText, 20190},
    {comptemplatekinds::kTextWithBox, 20110}, {comptemplatekinds::kAsset, 20090},
    {comptemplatekinds::kLogo, 20125},        {comptemplatekinds::kTable, 20105},
};

struct Selection {
    // The casts in this file rely on templates holding kypKeyObj and the other three lists holding
    // thiKeyObj.
    ZTObjArr templates, groups, templateParents, groupParents;
};

// Null data leaves the four lists empty, and so callers need only look at the counts.
void SelectionOf(CompTemplateDataProvider *data, Selection &out) {
    if (data)
        ZTDiscard(data->GetTreeSelection(&out.templates, &out.groups, &out.templateParents, &out.groupParents),
                  "nothing selected is no error");
}

// The one list of accepted drag types, shared by CanAcceptDrag, DragOver and Drop so that they
// agree. DropItems needs a branch that fits each type named here.
bool Taken(int32_t type) {
    return type == DlgEditTemplateTree::kDragGroupKey || type == DlgEditTemplateTree::kDragTemplates ||
           type == DlgEditTemplateTree::kDragGroups;
}

// Callers return 0 after this, so a refusal isn't reported again as an error and the other items
// of a selection are still moved.
void Refuse(int32_t text) {
    ZTDiscard(IxModalAlert(GetTextById(text), IxAlertOk, kRefusalIcon, IxAlertOk), "a message with OK alone");
}

// The cast is unchecked: i must be below the list's count and the list must hold group keys.
int32_t GroupKeyOf(const ZTObjArr &list, int32_t i) {
    return static_cast<const thiKeyObj *>(list.GetAt(i))->thikeyi;
}

} // namespace dlg_edit_template_tree

namespace dett = dlg_edit_template_tree;

DlgEditTemplateTree::DlgEditTemplateTree(DataModelFactory *factory)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_factory(factory) {}

DlgEditTemplateTree::~DlgEditTemplateTree() {
    for (Side *side : {&m_source, &m_destination}) {
        // The trees may outlive their controllers on the host's side.
        if (side->tree)
            side->tree->SetController(nullptr);
        // The tree has lost its controller by now, so the thumbnail and the objects behind the
        // tree can go. The data object comes first because it was given the loader and the table,
        // and the table last because the loader was given it too.
        ClearBitmap(*side);
        delete side->data;
        delete side->loader;
        delete side->nodes;
    }
}

ZTWString DlgEditTemplateTree::GetClassName() {
    return ZTWString(u"DlgEditTemplateTree");
}

void DlgEditTemplateTree::CreateControls() {
    auto *intro = new (std::nothrow)
        IxStaticText(this, view_edit_template_tree::kSelectAComponentTemplateOrATemplateGroup, dett::kIntroText);
    m_source.tree =
        new (std::nothrow) IxTreeCtrl(this, view_edit_template_tree::kSelectAComponentTemplateOrATemplateGroupPanel);
    m_destination.tree = new (std::nothrow) IxTreeCtrl(this, view_edit_template_tree::kPanel);
    auto *right = new (std::nothrow) IxButton(this, view_edit_template_tree::kButton, dett::kMoveRightText);
    auto *left = new (std::nothrow) IxButton(this, view_edit_template_tree::kMoveLeft, dett::kMoveLeftText);
    m_source.box = new (std::nothrow) IxCheckBox(this, view_edit_template_tree::kPreview, dett::kPreviewText);
    m_source.preview = new (std::nothrow) IxImageView(this, view_edit_template_tree::kSourcePreview);
    m_destination.box =
        new (std::nothrow) IxCheckBox(this, view_edit_template_tree::kDestinationPreviewBox, dett::kPreviewText);
    m_destination.preview = new (std::nothrow) IxImageView(this, view_edit_template_tree::kDestinationPreview);
    auto *top = new (std::nothrow) IxButton(this, view_edit_template_tree::kMoveToTopLevel, dett::kMoveToTopText);
    auto *make = new (std::nothrow) IxButton(this, view_edit_template_tree::kNewGroup, dett::kNewGroupText);
    auto *close = new (std::nothrow) IxButton(this, GetOkButtonId(), dett::kCloseText);
    // A single null among the controls gives ALLOCERR, so AttachControls is never handed a null
    // pointer.
    int32_t rc = intro && m_source.tree && m_destination.tree && right && left && m_source.box && m_source.preview &&
                         m_destination.box && m_destination.preview && top && make && close
                     ? 0
                     : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = AttachControls({intro, m_source.tree, m_destination.tree, right, left, m_source.box, m_source.preview,
                             m_destination.box, m_destination.preview, top, make, close});
    if (rc != 0) {
        // The sides are emptied because later code tests these pointers: InitControls returns
        // without a source tree, and the preview and settings methods skip a missing box or view.
        for (Side *side : {&m_source, &m_destination}) {
            side->tree = nullptr;
            side->box = nullptr;
            side->preview = nullptr;
        }
        IxErrorAlert(rc);
        EndDialog();
    }
}

// Builds the table, the loader and the data object in that order, each needing the one before, so
// a single test of side.data covers them all. After a failure the finished pieces stay in the side
// and the destructor deletes them. The side's tree must exist.
int32_t DlgEditTemplateTree::MakeSide(Side &side) {
    side.nodes = new (std::nothrow) ZTObjHashTable(dett::kNodeBuckets);
    side.loader = side.nodes ? new (std::nothrow) CompTemplateTreeLoader(m_factory, side.nodes) : nullptr;
    side.data = side.loader ? new (std::nothrow) CompTemplateDataProvider(m_factory, side.nodes, side.loader) : nullptr;
    if (!side.data)
        return ZTErr::ALLOCERR;
    // The first icon that can't be registered ends the setup before the tree gets its controller.
    for (const auto &icon : dett::kNodeIcons)
        if (const int32_t rc = side.data->AddNodeIcon(icon[0], icon[1]))
            return rc;
    // Selecting several rows is why this dialog works with lists of keys and not with one picked
    // item.
    side.tree->SetMultiSelect(1);
    side.tree->SetController(side.data);
    return 0;
}

void DlgEditTemplateTree::InitControls() {
    if (!m_source.tree)
        return;
    int32_t rc = MakeSide(m_source);
    if (rc == 0)
        rc = MakeSide(m_destination);
    // The test of rc keeps side->data from being used when either MakeSide failed.
    for (Side *side : {&m_source, &m_destination})
        if (rc == 0)
            rc = side->data->ApplyContext(m_context, 0);
    // Runs even after an error, so both views start at the standard size with no image. It needs
    // only the view, not the data object.
    for (Side *side : {&m_source, &m_destination})
        ShowPreview(0, *side);
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
    }
}

// Applies the same context to both trees again, with 1 where the first load passes 0. Both sides
// must have been built, as the data pointers aren't tested.
int32_t DlgEditTemplateTree::Reload() {
    for (Side *side : {&m_source, &m_destination})
        if (const int32_t rc = side->data->ApplyContext(m_context, 1))
            return rc;
    return 0;
}

// Gives a key only when one group and nothing else is selected: group 7 alone gives 7, while two
// groups, or group 7 with a template, give 0. Callers must test for 0 before moving, because as a
// target 0 is the top level.
int32_t DlgEditTemplateTree::SingleGroup(Side &side) const {
    dett::Selection picked;
    dett::SelectionOf(side.data, picked);
    return picked.groups.GetCount() == 1 && picked.templates.GetCount() == 0 ? dett::GroupKeyOf(picked.groups, 0)
                                                                               : 0;
}

// Returns -1 when there is no single item or its parent isn't known, and not 0, since 0 is the key
// used for the top level. UpdateControls compares the result with a possible target.
int32_t DlgEditTemplateTree::ParentOfSingle(Side &side) const {
    dett::Selection picked;
    dett::SelectionOf(side.data, picked);
    const int32_t t = picked.templates.GetCount(), g = picked.groups.GetCount();
    if (g == 1 && t == 0 && picked.groupParents.GetCount() == 1)
        return dett::GroupKeyOf(picked.groupParents, 0);
    if (t == 1 && g == 0 && picked.templateParents.GetCount() == 1)
        return dett::GroupKeyOf(picked.templateParents, 0);
    return -1;
}

// Moves one template and leaves the reload to the caller, so that a list of templates causes one
// reload and not one for each.
int32_t DlgEditTemplateTree::MoveTemplate(const kypKeyObj &key, int32_t target) {
    ClientCompTemplateMgr manager(m_factory);
    const CompTemplate *found = manager.GetCompTemplate(key, 1, 0);
    if (!found)
        return VESKNGERR_KYP_NOTFOUND;
    // A template already in the target group counts as done: with kypthikeyi 5 and target 5
    // nothing is sent and m_changed keeps its value.
    if (found->GetData().kypthikeyi == target)
        return 0;
    if (const int32_t rc = manager.MoveCompTemplateToFolder(key, thiKeyObj(target)))
        return rc;
    m_changed = 1;
    return 0;
}

// Runs three checks before the move: the group itself, a group below it, and a name already
// present in the target. Each shows its own message and returns 0 with nothing changed.
int32_t DlgEditTemplateTree::MoveGroup(const thiKeyObj &group, int32_t target) {
    if (group.thikeyi == target) {
        dett::Refuse(dett::kIntoItselfText);
        return 0;
    }
    ClientCompTemplateMgr manager(m_factory);
    // If group 3 holds group 8, moving 3 into 8 would make each the ancestor of the other and cut
    // both off from the top level. Target 0 skips the test because the top level lies below no
    // group.
    if (target != 0 && manager.IsFolderOrAncestor(group, thiKeyObj(target))) {
        dett::Refuse(dett::kIntoChildText);
        return 0;
    }
    const CompTemplateTree *found = manager.GetTemplateFolder(group, 1);
    LBArray2 names;
    // Reads the names already present where the group is to go. The top level has no group key, so
    // its names are listed through the context's vgbKey.
    if (const int32_t rc = target != 0 ? manager.ListSubfolderKeys(thiKeyObj(target), 1, names, 1)
                                       : manager.ListRootFolderKeys(m_context.vgbKey, 1, names, 1))
        return rc;
    // If the group itself can't be read there is no name to compare, and the result of
    // MoveTemplateFolder decides.
    if (found && names.FindText(found->GetData().thibezc) >= 0) {
        dett::Refuse(dett::kNameTakenText);
        return 0;
    }
    if (const int32_t rc = manager.MoveTemplateFolder(group, thiKeyObj(target)))
        return rc;
    m_changed = 1;
    return 0;
}

// Moves the templates first, then the groups, from lists filled before the first move. Refused
// groups return 0 and don't stop the run; a real error ends it at once, and what was moved before
// it stays moved. The reload waits until the end, so the trees aren't rebuilt between items.
int32_t DlgEditTemplateTree::MoveSelection(Side &from, int32_t target) {
    dett::Selection picked;
    dett::SelectionOf(from.data, picked);
    for (int32_t i = 0; i < picked.templates.GetCount(); ++i)
        if (const int32_t rc = MoveTemplate(*static_cast<const kypKeyObj *>(picked.templates.GetAt(i)), target))
            return rc;
    for (int32_t i = 0; i < picked.groups.GetCount(); ++i)
        if (const int32_t rc = MoveGroup(*static_cast<const thiKeyObj *>(picked.groups.GetAt(i)), target))
            return rc;
    return Reload();
}

int32_t DlgEditTemplateTree::OnNewGroup() {
    dett::Selection picked;
    dett::SelectionOf(m_source.data, picked);
    // The new group goes below the one selected group; with none or several selected it goes to
    // the top level.
    const int32_t parent = picked.groups.GetCount() == 1 ? dett::GroupKeyOf(picked.groups, 0) : 0;
    ClientCompTemplateMgr manager(m_factory);
    LBArray2 names;
    if (const int32_t rc = parent != 0 ? manager.ListSubfolderKeys(thiKeyObj(parent), 1, names, 1)
                                       : manager.ListRootFolderKeys(m_context.vgbKey, 1, names, 1))
        return rc;
    DlgEditText dialog(DlgEditText::kTextMode);
    dialog.titleTextId = dett::kNewGroupTitle;
    dialog.maxLength = dett::kGroupNameLength;
    // The names already used under the chosen parent are handed over as forbidden before the
    // dialog opens.
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (const int32_t rc = dialog.forbidden.Add(*names.GetTextAt(i), names.GetKeyAt(i)))
            return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // A nonzero result of DoModal was an error; leaving by any button other than OK isn't one, so
    // this returns 0 without creating or reloading anything.
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    thiData row;
    // The context's key is stored for nested groups too, while thithikeyi alone says where the
    // group sits, with 0 for the top level.
    row.thivgbkeyi = m_context.vgbKey.vgbkeyi;
    row.thithikeyi = parent;
    row.thibezc = dialog.text;
    if (const int32_t rc = manager.CreateTemplateFolder(row))
        return rc;
    m_changed = 1;
    return Reload();
}

// Scales an image so that its longer side gets the full preview size and the shorter one follows
// in proportion. An image of 200 by 400 gets a width of 1000 * 200 / (10 * 400) = 50, and one of
// 400 by 200 gets a height of 50. A square image takes the second branch.
void DlgEditTemplateTree::FitPreview(int32_t width, int32_t height, int32_t &outWidth, int32_t &outHeight) {
    outWidth = outHeight = kPreviewSize;
    // Past this check at least one size is above 0. Each branch divides by the larger of the two,
    // so the divisor can't be 0.
    if (width <= 0 && height <= 0)
        return;
    if (10 * width < 10 * height)
        outWidth = 1000 * width / (10 * height);
    else
        outHeight = 1000 * height / (10 * width);
}

// Runs before each new thumbnail is read and in the destructor, so a side holds one thumbnail at
// most.
void DlgEditTemplateTree::ClearBitmap(Side &side) {
    side.bitmap.Release();
    side.bitmap.Detach();
}

// Only displays what side.bitmap already holds and reads nothing, which is why ticking or clearing
// a preview box needs no access to the manager.
void DlgEditTemplateTree::ShowPreview(int32_t show, Side &side) {
    if (!side.preview)
        return;
    int32_t width = 0, height = 0;
    side.bitmap.GetSize(width, height);
    int32_t w = kPreviewSize, h = kPreviewSize;
    // A bitmap of 0 by 0 counts as no image, so a ticked box without a thumbnail gives the empty
    // view at standard size.
    if (show && (width != 0 || height != 0)) {
        FitPreview(width, height, w, h);
        side.preview->SetSize(w, h);
        side.preview->SetImage(side.bitmap);
        return;
    }
    side.preview->SetSize(w, h);
    side.preview->SetImage(ZTBitMapRef());
}

// Replaces the side's thumbnail with that of the given template, where a key of 0 means no
// template. The thumbnail is read even while the box is unticked, so that ticking it later can
// show it. An error is returned only after the view has been brought up to date.
int32_t DlgEditTemplateTree::ShowTemplatePreview(const kypKeyObj &key, Side &side) {
    ClearBitmap(side);
    int32_t rc = 0;
    if (key.kypkeyi != 0) {
        CompTemplate *found = ClientCompTemplateMgr(m_factory).GetCompTemplate(key, 1, 0);
        if (!found)
            rc = VESKNGERR_KYP_NOTFOUND;
        else if (const int32_t read = found->ReadThumbnail(side.bitmap); read != VESKNGERR_BLO_NOTFOUND)
            rc = read;
    }
    // Blanks the view when the template has changed, before the new key is remembered; side.shown
    // still holds the previous one here.
    if (key.kypkeyi != side.shown.kypkeyi)
        ShowPreview(0, side);
    side.shown = key;
    ShowPreview(side.box && side.box->IsChecked() ? 1 : 0, side);
    return rc;
}

int32_t DlgEditTemplateTree::UpdatePreviewOf(Side &side) {
    dett::Selection picked;
    dett::SelectionOf(side.data, picked);
    // Only a template selected alone has a preview. Several rows, a group or an empty selection
    // pass a default key instead.
    const kypKeyObj key = picked.templates.GetCount() == 1 && picked.groups.GetCount() == 0
                              ? *static_cast<const kypKeyObj *>(picked.templates.GetAt(0))
                              : kypKeyObj();
    return ShowTemplatePreview(key, side);
}

void DlgEditTemplateTree::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_source.data || !m_destination.data)
        return;
    int32_t rc = 0;
    switch (widgetId) {
    case view_edit_template_tree::kSelectAComponentTemplateOrATemplateGroupPanel:
        // A double-click moves the selection into the other side's single group. Any other event
        // of the tree is taken as a possible change of selection and refreshes that side's
        // preview.
        if (event == dett::kDoubleClick) {
            // Both the test and the target: 0 means the other tree has no single group selected,
            // and then nothing moves.
            if (const int32_t into = SingleGroup(m_destination))
                rc = MoveSelection(m_source, into);
        } else {
            rc = UpdatePreviewOf(m_source);
        }
        break;
    case view_edit_template_tree::kPanel:
        if (event == dett::kDoubleClick) {
            if (const int32_t into = SingleGroup(m_source))
                rc = MoveSelection(m_destination, into);
        } else {
            rc = UpdatePreviewOf(m_destination);
        }
        break;
    case view_edit_template_tree::kButton:
        if (const int32_t into = SingleGroup(m_destination))
            rc = MoveSelection(m_source, into);
        break;
    case view_edit_template_tree::kMoveLeft:
        if (const int32_t into = SingleGroup(m_source))
            rc = MoveSelection(m_destination, into);
        break;
    case view_edit_template_tree::kPreview:
        // The box needs no null test, since a side gets its data only after CreateControls has
        // succeeded with all controls.
        ShowPreview(m_source.box->IsChecked(), m_source);
        break;
    case view_edit_template_tree::kDestinationPreviewBox:
        ShowPreview(m_destination.box->IsChecked(), m_destination);
        break;
    case view_edit_template_tree::kMoveToTopLevel:
        // Passes 0 directly, since here the top level is the intended target.
        rc = MoveSelection(m_source, 0);
        break;
    case view_edit_template_tree::kNewGroup:
        rc = OnNewGroup();
        break;
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    // Runs after errors and refusals too, because the selection may have changed in any case.
    UpdateControls();
}

// Returns -1 for a point without a group row, unlike SingleGroup with its 0, so that a row whose
// key is 0 can still be a target. Callers therefore test for less than 0. The node is written only
// on success.
int32_t DlgEditTemplateTree::GroupAt(Side &side, const ZTRealPoint &point, int32_t *node) const {
    if (!side.tree || !side.data || !TreeHoldsPoint(side.tree, point))
        return -1;
    const int32_t at = TreeNodeAtPoint(*side.tree, point);
    thiKeyObj group;
    if (at <= 0 || side.data->GetGroupKeyAt(at, group) != 1)
        return -1;
    if (node)
        *node = at;
    return group.thikeyi;
}

int32_t DlgEditTemplateTree::GetDragData(int32_t source, IxStorageWriter &data) {
    Side *side = source == view_edit_template_tree::kSelectAComponentTemplateOrATemplateGroupPanel ? &m_source
                 : source == view_edit_template_tree::kPanel                                       ? &m_destination
                                                                                                   : nullptr;
    if (!side || !side->data)
        return 0;
    dett::Selection picked;
    dett::SelectionOf(side->data, picked);
    const int32_t t = picked.templates.GetCount(), g = picked.groups.GetCount();
    int32_t rc = 0;
    // One group alone travels as a key message, and several groups or any number of templates as a
    // list. A mix of both, or an empty selection, starts no drag: 0 templates and 3 groups give
    // kDragGroups, 2 templates and 1 group give nothing.
    if (t == 0 && g == 1) {
        KeyMessage one(kDragGroupKey, dett::GroupKeyOf(picked.groups, 0));
        rc = data.Write(one);
    } else if ((t == 0 && g > 1) || (t > 0 && g == 0)) {
        // The same test picks the type and the list, and DropItems relies on that pairing when it
        // casts the keys.
        DataSetArrMessage list(t > 0 ? kDragTemplates : kDragGroups, t > 0 ? picked.templates : picked.groups);
        rc = data.Write(list);
    } else {
        return 0;
    }
    // The caller learns only whether a drag starts, so the write error is shown here.
    if (rc != 0) {
        IxErrorAlert(rc);
        return 0;
    }
    return 1;
}

int32_t DlgEditTemplateTree::CanAcceptDrag(const ZTRealPoint &, IxStorageReader &data) {
    return dett::Taken(data.GetType()) ? 1 : 0;
}

int32_t DlgEditTemplateTree::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    if (!dett::Taken(data.GetType()))
        return 0;
    // A point outside the source tree falls to the destination, where GroupAt rejects it if that
    // tree doesn't hold it either.
    Side &side = TreeHoldsPoint(m_source.tree, point) ? m_source : m_destination;
    int32_t node = 0;
    if (GroupAt(side, point, &node) < 0)
        return 0;
    side.tree->SetDropNode(node);
    cursor = IxLayObjUtils::GetBoxClassId(dett::kFeedbackBoxKind);
    return 1;
}

// Reads the dragged items and moves them one by one into the target. handled counts the items that
// were tried, including refused ones, and tells Drop whether a reload is worthwhile.
int32_t DlgEditTemplateTree::DropItems(int32_t target, IxStorageReader &data, int32_t &handled) {
    const int32_t type = data.GetType();
    if (type == kDragGroupKey) {
        KeyMessage one(kDragGroupKey);
        if (const int32_t rc = data.Read(one))
            return rc;
        ++handled;
        return MoveGroup(thiKeyObj(one.m_key), target);
    }
    DataSetArrMessage payload(type);
    if (const int32_t rc = data.Read(payload))
        return rc;
    // An empty list leaves handled at 0, and Drop then skips the reload.
    for (int32_t i = 0; i < payload.m_keys.GetCount(); ++i) {
        const ZTObject *key = payload.m_keys.GetAt(i);
        ++handled;
        // The message type alone decides which key class the cast assumes. The first error ends
        // the loop, and moves already made stay.
        if (const int32_t rc = type == kDragTemplates ? MoveTemplate(*static_cast<const kypKeyObj *>(key), target)
                                                      : MoveGroup(*static_cast<const thiKeyObj *>(key), target))
            return rc;
    }
    return 0;
}

void DlgEditTemplateTree::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    if (!dett::Taken(data.GetType()) || !m_source.data || !m_destination.data)
        return;
    // Both trees are tried, so items can also be dropped on a group of the tree they came from.
    int32_t target = GroupAt(m_destination, point, nullptr);
    if (target < 0)
        target = GroupAt(m_source, point, nullptr);
    // The marks are removed before the return below, so they go away even when the drop hits no
    // group.
    for (Side *side : {&m_source, &m_destination})
        side->tree->SetDropNode(0);
    if (target < 0)
        return;
    int32_t handled = 0;
    int32_t rc = DropItems(target, data, handled);
    if (rc == 0 && handled > 0)
        rc = Reload();
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

void DlgEditTemplateTree::DragLeave(IxStorageReader &) {
    for (Side *side : {&m_source, &m_destination})
        if (side->tree)
            side->tree->SetDropNode(0);
}

// Sets both boxes and views from the stored values, which default to 0. ShowPreview returns by
// itself when a view is missing, so only the box is tested here.
void DlgEditTemplateTree::LoadSettings(ZTWConfig &config) {
    int32_t source = 0, destination = 0;
    ZTDiscard(config.GetBool("ShowSrcPreview", source, 0), "a missing key leaves the preview off");
    ZTDiscard(config.GetBool("ShowDestPreview", destination, 0), "as above");
    const struct {
        Side *side;
        int32_t on;
    } sides[] = {{&m_source, source}, {&m_destination, destination}};
    for (const auto &entry : sides) {
        if (entry.side->box)
            entry.side->box->SetChecked(entry.on ? 1 : 0);
        ShowPreview(entry.on, *entry.side);
    }
}

// Writes the same two keys that LoadSettings reads, so they must be changed in both. A box that
// doesn't exist is stored as off.
void DlgEditTemplateTree::SaveSettings(ZTWConfig &config) {
    ZTDiscard(config.SetBool(ZTWString(u"ShowSrcPreview"), m_source.box && m_source.box->IsChecked() ? 1 : 0),
              "settings are kept as far as they go");
    ZTDiscard(config.SetBool(ZTWString(u"ShowDestPreview"),
                             m_destination.box && m_destination.box->IsChecked() ? 1 : 0),
              "as above");
}

void DlgEditTemplateTree::OnOk() {
    for (Side *side : {&m_source, &m_destination})
        if (side->preview) {
            side->preview->SetSize(kPreviewSize, kPreviewSize);
            // The views are given an empty image before the dialog ends, as the side's bitmap is
            // released later, in the destructor.
            side->preview->SetImage(ZTBitMapRef());
        }
    EndDialog();
}

void DlgEditTemplateTree::UpdateControls() {
    if (!m_source.data || !m_destination.data)
        return;
    dett::Selection source, destination;
    dett::SelectionOf(m_source.data, source);
    dett::SelectionOf(m_destination.data, destination);
    const bool sourceAny = source.templates.GetCount() + source.groups.GetCount() > 0;
    const bool destinationAny = destination.templates.GetCount() + destination.groups.GetCount() > 0;
    const int32_t sourceGroup = SingleGroup(m_source), destinationGroup = SingleGroup(m_destination);
    // With several items selected these are -1 and the single group above is 0, so the comparisons
    // below exclude nothing. MoveGroup then refuses unsuitable groups one at a time.
    const int32_t sourceParent = ParentOfSingle(m_source), destinationParent = ParentOfSingle(m_destination);
    EnableControl(view_edit_template_tree::kMoveToTopLevel, sourceAny ? 1 : 0);
    // The target must be a single group on the right that is neither the item to move nor its
    // present parent. For group 7 inside 3, targets 7 and 3 disable the button and 9 enables it.
    EnableControl(
        view_edit_template_tree::kButton,
        sourceAny && destinationGroup != 0 && destinationGroup != sourceGroup && destinationGroup != sourceParent ? 1
                                                                                                                  : 0);
    EnableControl(
        view_edit_template_tree::kMoveLeft,
        destinationAny && sourceGroup != 0 && sourceGroup != destinationGroup && sourceGroup != destinationParent ? 1
                                                                                                                  : 0);
    // At most one group and no template may be selected, so the new group's place is clear: below
    // that group, or at the top level.
    EnableControl(view_edit_template_tree::kNewGroup,
                  source.templates.GetCount() == 0 && source.groups.GetCount() <= 1 ? 1 : 0);
}
