/*
 * Turns a selection or a drag in the left logo tree into a stored link, move or copy at a logo of
 * the right tree. CreateControls makes the widgets, then InitControls gives each tree its own node
 * table, loader and controller and reads the public context fields, so the caller fills those
 * before the dialog starts. Button clicks pass through RunButton and drags through Drop; both end
 * in LinkLogo or CopyVariant, which write through ClientLogoMgr and then refresh both trees. The
 * touched logos also gather in changedLogos, which outlasts the single operation.
 */
#include "modules/logos/DlgLogoLogoLink.h"

#include "app/core/KeyMessage.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBlob.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/llzData.h"
#include "datamodel/lvaData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayObj.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/logos/LogoDragData.h"
#include "modules/logos/LogoTreeCtrlData.h"
#include "modules/logos/LogoTreeLoader.h"

#include <new>

namespace dlg_logo_logo_link {

constexpr int32_t kMoveText = 0x9B0003, kCloseText = 0x9B0002;
// kCopyText and kLinkText are two labels of the one copy button; OnControlEvent swaps them with
// the kind of the source selection.
constexpr int32_t kCopyText = (6 << 16) | 57, kLinkText = (6 << 16) | 58, kSameNameText = (6 << 16) | 379;
constexpr int32_t kNodeBuckets = 101, kLogoNode = 9046, kVariantNode = 9047, kLogoIcon = 20100, kVariantIcon = 20125;
constexpr int32_t kSelectionChanged = 1, kDropCursor = 3;

// Compares by key alone. An empty list gives false, which lets AddChanged keep each logo once per
// list.
bool Holds(const ZTObjArr &logos, int32_t key) {
    for (int32_t i = 0; i < logos.GetCount(); ++i)
        if (static_cast<const lgoKeyObj *>(logos.GetAt(i))->lgokeyi == key)
            return true;
    return false;
}

} // namespace dlg_logo_logo_link

using namespace dlg_logo_logo_link;

DlgLogoLogoLink::DlgLogoLogoLink(IModuleApp *app) : IxDialog(kWindowId, kResourceId, kTitleText, 0), m_app(app) {}

// The trees must let go of their controllers before these are deleted, or they would hold dangling
// pointers while the dialog is torn down.
DlgLogoLogoLink::~DlgLogoLogoLink() {
    if (m_source)
        m_source->SetController(nullptr);
    if (m_target)
        m_target->SetController(nullptr);
    // Reverse order of construction: the controller was built on the loader and the node table,
    // and the loader on the table, so the tables go last.
    delete m_sourceData;
    delete m_targetData;
    delete m_sourceLoader;
    delete m_targetLoader;
    delete m_sourceNodes;
    delete m_targetNodes;
    changedLogos.Reset(0);
}

void DlgLogoLogoLink::CreateControls() {
    m_source = new (std::nothrow) IxTreeCtrl(this, view_logo_logo_link::kPanel);
    m_target = new (std::nothrow) IxTreeCtrl(this, view_logo_logo_link::kTarget);
    m_move = new (std::nothrow) IxButton(this, view_logo_logo_link::kMove, kMoveText);
    m_copy = new (std::nothrow) IxButton(this, view_logo_logo_link::kCopy, kCopyText);
    auto *close = new (std::nothrow) IxButton(this, GetOkButtonId(), kCloseText);
    // The allocations are nothrow, so one test after all of them catches a failure of any.
    if (!m_source || !m_target || !m_move || !m_copy || !close) {
        IxErrorAlert(ZTErr::ALLOCERR);
        EndDialog();
        return;
    }
    if (AttachControls({m_source, m_target, m_move, m_copy, close}) != 0) {
        // Null trees tell InitControls to do nothing and the destructor that there is no tree to
        // detach a controller from.
        m_source = m_target = nullptr;
        EndDialog();
    }
}

// Builds both sides in the same way and then loads them with the same context. Any failure is
// reported once, at the end, and closes the dialog.
void DlgLogoLogoLink::InitControls() {
    if (!m_source || !m_target)
        return;
    int32_t rc = 0;
    for (int32_t side = 0; rc == 0 && side < 2; ++side) {
        // References to the members, so that whatever was allocated is already stored there when a
        // later step fails, and the destructor frees a half-built side.
        ZTObjHashTable *&nodes = side == 0 ? m_sourceNodes : m_targetNodes;
        LogoTreeLoader *&loader = side == 0 ? m_sourceLoader : m_targetLoader;
        LogoTreeCtrlData *&data = side == 0 ? m_sourceData : m_targetData;
        // Each allocation depends on the one before and passes a null on, so testing data alone
        // covers all three.
        nodes = new (std::nothrow) ZTObjHashTable(kNodeBuckets);
        loader = nodes ? new (std::nothrow) LogoTreeLoader(m_app, nodes) : nullptr;
        data = loader ? new (std::nothrow) LogoTreeCtrlData(m_app, nodes, loader) : nullptr;
        if (!data) {
            rc = ZTErr::ALLOCERR;
            break;
        }
        rc = data->AddNodeIcon(kLogoNode, kLogoIcon);
        if (rc == 0)
            rc = data->AddNodeIcon(kVariantNode, kVariantIcon);
        (side == 0 ? m_source : m_target)->SetController(data);
    }
    // Without a project type both trees keep their controllers but get no context.
    if (rc == 0 && treeProjectType.ktykeyi != 0) {
        ZTObjArr clusters;
        // -1 stands for no cluster: the list then stays empty and is passed on like that.
        if (cluster.cltkeyi != -1)
            rc = clusters.Add(cluster);
        if (rc == 0)
            rc = m_sourceData->SetContext(treeProjectType, clusters, treeVariantType, 1);
        if (rc == 0)
            rc = m_targetData->SetContext(treeProjectType, clusters, treeVariantType, 1);
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    UpdateControls();
}

// A null controller or a selection that is no logo gives the empty key, whose lgokeyi the callers
// compare with 0.
lgoKeyObj DlgLogoLogoLink::GetTargetLogo() {
    lgoKeyObj parent, logo;
    if (!m_targetData || !m_targetData->GetSelectedLogo(parent, logo))
        return lgoKeyObj();
    return logo;
}

// Move and copy are enabled together, only when the target would really be a new place for the
// source selection.
void DlgLogoLogoLink::UpdateControls() {
    if (!m_sourceData || !m_move || !m_copy)
        return;
    const lgoKeyObj target = GetTargetLogo();
    lgoKeyObj parent, logo;
    lvaKeyObj variant;
    ZTObjArr ancestors;
    bool on = false;
    if (m_sourceData->GetSelectedLogo(parent, logo)) {
        // With logo 12 selected below parent 5, target 12 would put the logo below itself and
        // target 5 is where it already is, so both buttons stay off; target 7 switches them on.
        on = target.lgokeyi != 0 && target.lgokeyi != logo.lgokeyi && target.lgokeyi != parent.lgokeyi;
    } else if (m_sourceData->GetSelectedVariant(variant, &ancestors) && ancestors.GetCount() > 0) {
        // The last ancestor is the logo that holds the variant; a target equal to it would change
        // nothing.
        const auto *owner = static_cast<const lgoKeyObj *>(ancestors.GetAt(ancestors.GetCount() - 1));
        on = target.lgokeyi != 0 && target.lgokeyi != owner->lgokeyi;
    }
    m_move->Enable(on ? 1 : 0);
    m_copy->Enable(on ? 1 : 0);
}

// Relies on OnControlEvent having checked m_sourceData, and on UpdateControls having disabled the
// buttons while no target is selected. A source selection that is neither variant nor logo does
// nothing and returns 0.
int32_t DlgLogoLogoLink::RunButton(int32_t move) {
    const lgoKeyObj target = GetTargetLogo();
    lvaKeyObj variant;
    if (m_sourceData->GetSelectedVariant(variant))
        return CopyVariant(variant, target, move);
    lgoKeyObj parent, logo;
    if (m_sourceData->GetSelectedLogo(parent, logo))
        return LinkLogo(logo, target, parent, move);
    return 0;
}

void DlgLogoLogoLink::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_sourceData)
        return;
    int32_t rc = 0;
    if (widgetId == view_logo_logo_link::kMove || widgetId == view_logo_logo_link::kCopy) {
        rc = RunButton(widgetId == view_logo_logo_link::kMove ? 1 : 0);
    } else if (widgetId == view_logo_logo_link::kPanel && event == kSelectionChanged) {
        lvaKeyObj variant;
        // A variant is duplicated but a logo only gets a further link, so the button's text
        // follows the selection.
        m_copy->SetText(GetTextById(m_sourceData->GetSelectedVariant(variant) ? kCopyText : kLinkText));
    }
    // Runs after every event, because a new selection in either tree, or a finished operation, can
    // change what the buttons may do.
    UpdateControls();
    if (rc != 0)
        IxErrorAlert(rc);
}

// Records a logo in two lists: step serves the refresh of this operation, changedLogos collects
// over the dialog's whole life. Running out of memory only costs a refresh, as the change itself
// is already stored.
void DlgLogoLogoLink::AddChanged(const lgoKeyObj &logo, ZTObjArr &step) {
    if (!Holds(step, logo.lgokeyi))
        ZTDiscard(step.Add(logo), "out of memory the tree refreshes less");
    if (!Holds(changedLogos, logo.lgokeyi))
        ZTDiscard(changedLogos.Add(logo), "out of memory the caller refreshes less");
}

// Both trees can show the same logo, so both are refreshed. An error in the source tree skips the
// target tree and is returned.
int32_t DlgLogoLogoLink::RefreshChanged(const ZTObjArr &step) {
    int32_t rc = m_sourceData ? m_sourceData->RefreshLogos(step) : 0;
    if (rc == 0 && m_targetData)
        rc = m_targetData->RefreshLogos(step);
    return rc;
}

// Moving logo 12 from parent 5 to target 7 adds the link 7-12, removes the link 5-12 and refreshes
// 7 and 5. Without move only the first link is made, and the logo then stands below both.
int32_t DlgLogoLogoLink::LinkLogo(const lgoKeyObj &logo, const lgoKeyObj &target, const lgoKeyObj &parent,
                                  int32_t move) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    ClientLogoMgr logos(factory);
    llzData link;
    link.llzlgokeyi = target.lgokeyi;
    link.llzsubkeyi = logo.lgokeyi;
    // The new link comes before the removal of the old one: if it fails, the logo still stands
    // where it was.
    if (const int32_t rc = logos.AddLogoLink(link))
        return rc;
    ZTObjArr step;
    AddChanged(target, step);
    if (move) {
        llzData old;
        old.llzlgokeyi = parent.lgokeyi;
        old.llzsubkeyi = logo.lgokeyi;
        if (const int32_t rc = logos.RemoveLogoLink(old))
            return rc;
        AddChanged(parent, step);
    }
    return RefreshChanged(step);
}

// Moving hands the variant to the target under its present key; copying creates new rows, type by
// type. A variant that already belongs to the target is left alone and returns 0.
int32_t DlgLogoLogoLink::CopyVariant(const lvaKeyObj &variant, const lgoKeyObj &target, int32_t move) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    ClientLogoMgr logos(factory);
    LLogoVariant *source = logos.GetLogoVariant(variant);
    if (!source)
        return VESKNGERR_LVA_NOTFOUND;
    const lgoKeyObj owner = source->GetLogoKey();
    if (owner.lgokeyi == target.lgokeyi)
        return 0;
    LBArray2 names;
    if (const int32_t rc = logos.FillLogoVariantNames(target, names))
        return rc;
    // Applies to moves as well as copies. The user has been told here, so 0 is returned to keep
    // the caller from showing a second alert.
    if (names.FindText(source->GetData().lvabezc) >= 0) {
        ZTDiscard(IxModalAlert(GetTextById(kSameNameText), IxAlertOk, 2, IxAlertOk), "told only");
        return 0;
    }
    ZTObjArr step;
    if (move) {
        if (const int32_t rc = logos.MoveLogoVariant(variant, target))
            return rc;
        AddChanged(target, step);
        // A move changes two logos, the one that gains the variant and the one that loses it; a
        // copy changes only the target.
        AddChanged(owner, step);
        return RefreshChanged(step);
    }
    ZTObjArr types;
    // A variant with a type is copied for each type in variantTypes, which the caller supplies;
    // one without a type has just the single version of type 0.
    if (variant.lvakvtkeyi != 0) {
        if (const int32_t rc = types.CopyFrom(variantTypes))
            return rc;
    } else if (const int32_t rc = types.Add(kvtKeyObj(0))) {
        return rc;
    }
    int32_t newKey = 0;
    for (int32_t i = 0; i < types.GetCount(); ++i) {
        const int32_t type = static_cast<const kvtKeyObj *>(types.GetAt(i))->kvtkeyi;
        LLogoVariant *typed = logos.GetLogoVariant(lvaKeyObj(variant.lvakeyi, type));
        if (!typed)
            return VESKNGERR_LVA_NOTFOUND;
        lvaData row = typed->GetData();
        // 0 in the first round, afterwards the key which that round produced. If the first copy
        // gets key 57, the row for the second type is written with 57 too, so both remain types of
        // one variant.
        row.lvakeyi = newKey;
        row.lvalgokeyi = target.lgokeyi;
        IxLayObj layout;
        if (!layout.GetData())
            return ZTErr::ALLOCERR;
        if (const int32_t rc = typed->ReadBlobObject(*layout.GetData()))
            return rc;
        ZTBitMapRef thumbnail;
        // A thumbnail that is absent or cannot be read does not stop the copy; a null pointer is
        // passed in its place.
        const bool withThumbnail = typed->GetThumbnail(thumbnail) == 0 && !thumbnail.IsEmpty();
        ZTKeyArr images;
        int32_t rc = typed->GetImageKeys(images);
        ZTObjArr created;
        if (rc == 0)
            rc = logos.CreateLogoVariantFromContent(target, row, *layout.GetData(), created, images,
                                                    withThumbnail ? &thumbnail : nullptr);
        thumbnail.Release();
        thumbnail.Detach();
        if (rc != 0)
            return rc;
        // Every type's copy shares the first copy's key.
        if (newKey == 0 && created.GetCount() > 0)
            newKey = static_cast<const lvaKeyObj *>(created.GetAt(0))->lvakeyi;
    }
    AddChanged(target, step);
    return RefreshChanged(step);
}

// Only the left tree can be dragged from. The result is 1 when a payload was written, and 0 when
// nothing suitable is selected or writing failed.
int32_t DlgLogoLogoLink::GetDragData(int32_t source, IxStorageWriter &data) {
    if (source != view_logo_logo_link::kPanel || !m_sourceData || !m_source)
        return 0;
    lvaKeyObj variant;
    if (m_sourceData->GetSelectedVariant(variant)) {
        LogoDragData payload(variant);
        return data.Write(payload) == 0 ? 1 : 0;
    }
    lgoKeyObj parent, logo;
    if (m_sourceData->GetSelectedLogo(parent, logo)) {
        // The parent travels along because a move has to remove exactly that link; Drop reads it
        // back as m_secondKey.
        KeyMessage payload(kDragLogo, logo.lgokeyi, parent.lgokeyi);
        return data.Write(payload) == 0 ? 1 : 0;
    }
    return 0;
}

// item is written only on a hit and may be null when the caller needs just the logo.
lgoKeyObj DlgLogoLogoLink::TargetAt(const ZTRealPoint &point, int32_t *item) {
    if (!m_target || !m_targetData)
        return lgoKeyObj();
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    m_target->GetFrame(left, top, right, bottom);
    // Left and top count as inside, right and bottom do not: with a frame from 300 to 600, x = 300
    // hits and x = 600 misses.
    if (point.x < left || point.x >= right || point.y < top || point.y >= bottom)
        return lgoKeyObj();
    // The tree expects coordinates relative to itself: x = 320 with left = 300 becomes 20.
    const int32_t at = m_target->GetNodeAtPoint(point.x - left, point.y - top);
    lgoKeyObj logo;
    if (at <= 0 || !m_targetData->GetLogoOfItem(at, logo))
        return lgoKeyObj();
    if (item)
        *item = at;
    return logo;
}

// Judges the payload's type only; whether there is a logo under the point is left to DragOver and
// Drop.
int32_t DlgLogoLogoLink::CanAcceptDrag(const ZTRealPoint &, IxStorageReader &data) {
    return data.GetType() == kDragLogo || data.GetType() == kDragVariant ? 1 : 0;
}

int32_t DlgLogoLogoLink::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    if (!CanAcceptDrag(point, data))
        return 0;
    int32_t item = 0;
    // Between or outside the nodes the earlier drop mark has to go, or it would stay on the last
    // logo passed.
    if (TargetAt(point, &item).lgokeyi == 0) {
        if (m_target)
            m_target->SetDropNode(0);
        return 0;
    }
    // m_target needs no test here, since TargetAt returns a logo only when the tree exists.
    m_target->SetDropNode(item);
    cursor = kDropCursor;
    return 1;
}

void DlgLogoLogoLink::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    if (!CanAcceptDrag(point, data))
        return;
    const lgoKeyObj target = TargetAt(point, nullptr);
    // The mark is cleared before the target is checked, so a drop beside the nodes leaves none
    // behind.
    if (m_target)
        m_target->SetDropNode(0);
    if (target.lgokeyi == 0)
        return;
    // Alt held copies (or links) instead of moving.
    const int32_t move = IxUtils::IsOptionKeyPressed() ? 0 : 1;
    int32_t rc = 0;
    if (data.GetType() == kDragVariant) {
        LogoDragData dragged;
        rc = data.Read(dragged);
        if (rc == 0)
            rc = CopyVariant(dragged.GetVariantKey(), target, move);
    } else {
        // CanAcceptDrag let only two types through, so this is the logo payload that GetDragData
        // wrote.
        KeyMessage dragged(kDragLogo);
        rc = data.Read(dragged);
        if (rc == 0)
            rc = LinkLogo(lgoKeyObj(dragged.m_key), target, lgoKeyObj(dragged.m_secondKey), move);
    }
    UpdateControls();
    if (rc != 0)
        IxErrorAlert(rc);
}

void DlgLogoLogoLink::DragLeave(IxStorageReader &) {
    if (m_target)
        m_target->SetDropNode(0);
}
