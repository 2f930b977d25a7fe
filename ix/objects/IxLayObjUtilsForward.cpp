// The host's item hierarchy, stacking and geometry as the framework passes them on.
#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

namespace ix_lay_obj_utils_forward {

// Without the host nothing can be changed.
constexpr int32_t kNoHost = 0x70019;

} // namespace ix_lay_obj_utils_forward

int32_t IxLayObjUtils::IsGroup(const IxUIDRef &item) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.isGroup)
        return host.isGroup(item);
    return 0;
}

int32_t IxLayObjUtils::IsInline(const IxUIDRef &item) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.isInline)
        return host.isInline(item);
    return 0;
}

int32_t IxLayObjUtils::IsPathText(const IxUIDRef &item) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.isPathText)
        return host.isPathText(item);
    return 0;
}

IxUIDRef IxLayObjUtils::GetParentGroup(const IxUIDRef &item) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.getParentGroup)
        return host.getParentGroup(item);
    return IxUIDRef();
}

void IxLayObjUtils::GetEnclosingGroups(const IxUIDRef &item, IxUIDRefList &groups) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.getEnclosingGroups) {
        host.getEnclosingGroups(item, groups);
        return;
    }
    groups.SetSize(0);
}

void IxLayObjUtils::GetOutermostItems(const IxUIDRefList &items, IxUIDRefList &out) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.getOutermostItems) {
        host.getOutermostItems(items, out);
        return;
    }
    out.SetSize(0);
}

void IxLayObjUtils::GetAnchorFrame(IxUIDRef &frame, const IxUIDRef &item, int32_t &position) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.getAnchorFrame) {
        host.getAnchorFrame(frame, item, position);
        return;
    }
    frame.Clear();
}

int32_t IxLayObjUtils::GetDocumentItems(const IxUIDRef &document, IxUIDRefList &out, int32_t option) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.getDocumentItems)
        return host.getDocumentItems(document, out, option);
    out.SetSize(0);
    return 0;
}

int32_t IxLayObjUtils::GetSpreadItems(const IxUIDRef &spread, IxUIDRefList &out, int32_t option) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.getSpreadItems)
        return host.getSpreadItems(spread, out, option);
    out.SetSize(0);
    return 0;
}

int32_t IxLayObjUtils::GetPageItems(const IxUIDRefList &pages, IxUIDRefList &out, int32_t option) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.getPageItems)
        return host.getPageItems(pages, out, option);
    out.SetSize(0);
    return 0;
}

int32_t IxLayObjUtils::GetInlineItems(const IxUIDRef &story, int32_t first, int32_t last, IxUIDRefList &out,
                                      int32_t expand) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.getInlineItems)
        return host.getInlineItems(story, first, last, out, expand);
    out.SetSize(0);
    return 0;
}

int32_t IxLayObjUtils::GroupItems(const IxUIDRefList &items, IxUIDRef *group) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.groupItems)
        return host.groupItems(items, group);
    if (group)
        group->Clear();
    return ix_lay_obj_utils_forward::kNoHost;
}

int32_t IxLayObjUtils::UngroupItem(const IxUIDRef &group, IxUIDRefList *members) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.ungroupItem)
        return host.ungroupItem(group, members);
    if (members)
        members->SetSize(0);
    return ix_lay_obj_utils_forward::kNoHost;
}

int32_t IxLayObjUtils::RemoveItems(const IxUIDRefList &items) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.removeItems)
        return host.removeItems(items);
    return ix_lay_obj_utils_forward::kNoHost;
}

int32_t IxLayObjUtils::GetStackPositionAbove(const IxUIDRefList &items) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.getStackPositionAbove)
        return host.getStackPositionAbove(items);
    return 0;
}

int32_t IxLayObjUtils::GetStackPosition(const IxUIDRef &item) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.getStackPosition)
        return host.getStackPosition(item);
    return 0;
}

void IxLayObjUtils::GetNextInStack(IxUIDRef &next, const IxUIDRef &item) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.getNextInStack) {
        host.getNextInStack(next, item);
        return;
    }
    next.Clear();
}

int32_t IxLayObjUtils::GetBackmostPerSpread(const IxUIDRefList &items, IxUIDRefList &out) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.getBackmostPerSpread)
        return host.getBackmostPerSpread(items, out);
    out.SetSize(0);
    return ix_lay_obj_utils_forward::kNoHost;
}

int32_t IxLayObjUtils::GetItemsAtPoint(const IxUIDRef &spread, double x, double y, int32_t kind, IxUIDRefList &out) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.getItemsAtPoint)
        return host.getItemsAtPoint(spread, x, y, kind, out);
    out.SetSize(0);
    return 0;
}

int32_t IxLayObjUtils::GetGeometryBounds(const IxUIDRef &item, ZTRealRect &bounds) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.getGeometryBounds)
        return host.getGeometryBounds(item, bounds);
    bounds = ZTRealRect();
    return 0;
}

double IxLayObjUtils::GetRotation(const IxUIDRef &item) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.getRotation)
        return host.getRotation(item);
    return 0.0;
}

int32_t IxLayObjUtils::SetSize(const IxUIDRef &item, double width, double height) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.setSize)
        return host.setSize(item, width, height);
    return ix_lay_obj_utils_forward::kNoHost;
}

int32_t IxLayObjUtils::MoveTo(const IxUIDRef &item, double x, double y) {
    const IxLayObjUtilsHost &host = IxLayObjUtilsHostSlot.Get();
    if (host.moveTo)
        return host.moveTo(item, x, y);
    return ix_lay_obj_utils_forward::kNoHost;
}
