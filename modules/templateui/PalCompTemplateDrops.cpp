// Templates and groups dropped onto the palette's tree: moved into the group under the point, or
// to the top level over the tree's free area.
#include "modules/templateui/PalCompTemplate.h"

#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/IModContext.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/kypData.h"
#include "datamodel/thiData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/CompTemplateDataProvider.h"

namespace pal_comp_template_drops {

// Decides where dragged templates and groups may land on the tree, and moves them in the store
// when they are dropped. DragOver and Drop share one hit test, DropTargetAt, which gives a group
// key, 0 for the top level or -1 for no target. Drop passes that target to DropOnto, which reads
// the payload by its type, moves templates itself and hands groups to MoveDroppedGroups. After a
// move the front document is marked changed, the tree is reloaded, and only then are the moved
// items selected. Accepting, hovering and dropping all need a template document in front.
constexpr int32_t kIntoChildText = 0x60379, kNameTakenText = 0x6037A;
// The box kind whose host class is the drop feedback.
constexpr int32_t kFeedbackBoxKind = 3;
// The free area ends this far before the tree's right and bottom edges (its scroll bars).
constexpr int32_t kScrollBarRoom = 15;

// The template key of the front document when it is a template document, else 0.
int32_t TemplateKeyInFront(IxUIDRef &front) {
    // A document that also yields a DokSlug gives 0 even when a VgbSlug was read. The caller's
    // front is filled on the way and is later used to mark that document changed.
    VgbSlug slug;
    DokSlug document;
    if (!IxDocUtils::GetFrontDocument(front) || IxSlugUtils::GetSlugUnchecked(front, slug) != 1 ||
        IxSlugUtils::GetSlugUnchecked(front, document) == 1)
        return 0;
    return slug.vgbkey;
}

// The three types here are the ones DropOnto has a branch for; a new drag type needs both places.
bool TakenType(int32_t type) {
    return type == PalCompTemplate::kDragTemplates || type == PalCompTemplate::kDragGroups ||
           type == PalCompTemplate::kDragGroupKey;
}

// The drop's target group becomes the context's group, with the moved templates as its selected
// ones when templates were dropped.
void TakeIntoContext(int32_t group, const ZTObjArr *templates) {
    ModContextPtr context;
    if (!context)
        return;
    // The context is read, changed in one field and written back, so its other fields keep their
    // values.
    CompTemplateContext current;
    context->GetCompTemplateContext(current);
    current.thiKey = thiKeyObj(group);
    context->SetCompTemplateContext(current);
    if (templates)
        context->SetCompTemplates(*templates);
}

void Tell(int32_t text) {
    ZTDiscard(IxModalAlert(GetTextById(text), IxAlertOk, 0, IxAlertOk), "a message with OK alone");
}

} // namespace pal_comp_template_drops

using namespace pal_comp_template_drops;

int32_t PalCompTemplate::FrontTemplateKey() {
    IxUIDRef front;
    return TemplateKeyInFront(front);
}

// The point is ignored: this answers only for the payload type and the front document, while
// DragOver tests the place.
int32_t PalCompTemplate::CanAcceptDrag(const ZTRealPoint &, IxStorageReader &data) {
    IxUIDRef front;
    return TakenType(data.GetType()) && TemplateKeyInFront(front) != 0 ? 1 : 0;
}

// The node is written only when the point is over a row, so callers must preset it; DragOver's 0
// stands for the free area.
int32_t PalCompTemplate::DropTargetAt(const ZTRealPoint &point, int32_t *node) const {
    if (!m_tree || !m_provider)
        return -1;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    m_tree->GetFrame(left, top, right, bottom);
    if (point.x < left || point.x >= right || point.y < top || point.y >= bottom)
        return -1;
    // The frame and the point share one coordinate system; the tree wants the point relative to
    // its own corner.
    const int32_t at = m_tree->GetNodeAtPoint(point.x - left, point.y - top);
    if (at > 0) {
        thiKeyObj group;
        if (m_provider->GetGroupKeyAt(at, group) != 1)
            return -1;
        if (node)
            *node = at;
        return group.thikeyi;
    }
    // With a frame from 0 to 200 across, x must lie above 0 and below 185 to count as the top
    // level.
    return point.x > left && point.x < right - kScrollBarRoom && point.y > top && point.y < bottom - kScrollBarRoom
               ? 0
               : -1;
}

int32_t PalCompTemplate::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    IxUIDRef front;
    if (!TakenType(data.GetType()) || TemplateKeyInFront(front) == 0)
        return 0;
    int32_t node = 0;
    if (DropTargetAt(point, &node) < 0)
        return 0;
    // The tree needs no null check here, since DropTargetAt gives -1 without one. Over the free
    // area the node is 0, which clears the highlight.
    m_tree->SetDropNode(node);
    cursor = IxLayObjUtils::GetBoxClassId(kFeedbackBoxKind);
    return 1;
}

void PalCompTemplate::DragLeave(IxStorageReader &) {
    if (m_tree)
        m_tree->SetDropNode(0);
}

void PalCompTemplate::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    IxUIDRef front;
    if (!TakenType(data.GetType()) || TemplateKeyInFront(front) == 0)
        return;
    // The highlight is cleared before the target is judged, so a drop that lands nowhere also
    // removes it.
    const int32_t target = DropTargetAt(point, nullptr);
    if (m_tree)
        m_tree->SetDropNode(0);
    if (target < 0)
        return;
    if (const int32_t rc = DropOnto(target, data))
        IxErrorAlert(rc);
}

int32_t PalCompTemplate::MoveDroppedGroups(int32_t target, const ZTObjArr &groups) {
    IxUIDRef front;
    const int32_t docTemplate = TemplateKeyInFront(front);
    ClientCompTemplateMgr manager(Factory());
    // Holds the groups already at the target level, whose names a dropped group must not repeat:
    // the target's subgroups, or the front template's root groups for target 0.
    LBArray2 siblings;
    if (const int32_t rc = target != 0 ? manager.ListSubfolderKeys(thiKeyObj(target), 1, siblings, 1)
                                       : manager.ListRootFolderKeys(vgbKeyObj(docTemplate), 1, siblings, 1))
        return rc;
    int32_t moved = 0, lastMoved = 0;
    ZTObjArr movedGroups;
    for (int32_t i = 0; i < groups.GetCount(); ++i) {
        const auto &group = *static_cast<const thiKeyObj *>(groups.GetAt(i));
        // A group dropped on itself is passed over silently, ahead of the ancestor test that would
        // show a message.
        if (group.thikeyi == target)
            continue;
        // Moving a group below itself would cut its branch off from the tree. A refused group is
        // skipped and the rest go on, whereas a manager error ends the loop.
        if (target != 0 && manager.IsFolderOrAncestor(group, thiKeyObj(target))) {
            Tell(kIntoChildText);
            continue;
        }
        const CompTemplateTree *found = manager.GetTemplateFolder(group, 1);
        if (!found)
            return VESKNGERR_THI_NOTFOUND;
        if (siblings.FindText(found->GetData().thibezc) >= 0) {
            Tell(kNameTakenText);
            continue;
        }
        if (const int32_t rc = manager.MoveTemplateFolder(group, thiKeyObj(target)))
            return rc;
        ++moved;
        lastMoved = group.thikeyi;
        if (const int32_t rc = movedGroups.Add(group))
            return rc;
    }
    IxDocUtils::SetFrontDocDirty(front, 1);
    const int32_t rc = Reload(1);
    // The moved groups shown where they went, selected alone.
    if (rc == 0 && m_provider)
        ZTDiscard(m_provider->SelectTemplates(ZTObjArr(), movedGroups), "groups not shown stay unselected");
    // Only a single moved group becomes the context's group; if three are dropped and one is
    // refused, moved is 2 and the context stays as it was.
    if (rc == 0 && moved == 1)
        TakeIntoContext(lastMoved, nullptr);
    return rc;
}

int32_t PalCompTemplate::DropOnto(int32_t group, IxStorageReader &data) {
    IxUIDRef front;
    if (!Factory() || TemplateKeyInFront(front) == 0)
        return 0;
    const int32_t type = data.GetType();
    if (type == kDragGroupKey) {
        KeyMessage one(kDragGroupKey);
        if (const int32_t rc = data.Read(one))
            return rc;
        // A single key is wrapped in a list of one so that it passes the same checks as several
        // groups.
        ZTObjArr groups;
        if (const int32_t rc = groups.Add(thiKeyObj(one.m_key)))
            return rc;
        return MoveDroppedGroups(group, groups);
    }
    // The type decides what the keys are: thiKeyObj for groups, kypKeyObj for templates. The casts
    // here and in MoveDroppedGroups rely on it.
    DataSetArrMessage payload(type);
    if (const int32_t rc = data.Read(payload))
        return rc;
    if (type == kDragGroups)
        return MoveDroppedGroups(group, payload.m_keys);
    if (type != kDragTemplates)
        return 0;
    ClientCompTemplateMgr manager(Factory());
    int32_t rc = 0, moved = 0;
    // Stops at the first error. If the third of five templates fails, moved is 2 and rc holds that
    // error.
    for (int32_t i = 0; i < payload.m_keys.GetCount() && rc == 0; ++i)
        if ((rc = manager.MoveCompTemplateToFolder(*static_cast<const kypKeyObj *>(payload.m_keys.GetAt(i)),
                                                   thiKeyObj(group))) == 0)
            ++moved;
    // Templates moved before an error are moved in the store: the document is marked changed
    // for them too, or closing it would not offer to keep them.
    if (moved > 0) {
        IxDocUtils::SetFrontDocDirty(front, 1);
        // The reload runs whatever rc is, but its result is taken only when the moves succeeded,
        // so an earlier move error is the one reported.
        if (const int32_t reloaded = Reload(1); rc == 0)
            rc = reloaded;
    }
    // Selection and context follow only a full success, because the payload's list would otherwise
    // include templates that were not moved.
    if (rc == 0 && moved > 0) {
        SelectTemplates(payload.m_keys);
        TakeIntoContext(group, &payload.m_keys);
    }
    return rc;
}
