// Path geometry onto page items by the set-path command, and what a line's path says.
#include "host/core/InLayObjUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/graphics/InPathGeometry.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace in_lay_obj_utils_paths {

PMPoint ToPM(const ZTRealPoint &p) {
    return PMPoint(p.x, p.y);
}

} // namespace in_lay_obj_utils_paths

// The paths are built on the command's own data, not on the item, so the item is untouched until
// the command is processed at the end. A geometry without paths would still run the command;
// ApplyGeometry does not call this for one.
int32_t InLayObjUtils::SetPathGeometry(const IxUIDRef &item, const InPathGeometry &geometry) {
    using namespace in_lay_obj_utils_paths;
    const UIDRef ref = IxUIDRefToUIDRef(item);
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_621A));
    if (!cmd)
        return InErr::UNKNOWN_ERROR;
    UIDList items(ref.GetDataBase());
    items.Append(ref.GetUID());
    cmd->SetItemList(items);
    HostInterfacePtr<IItemPathPoints> paths(QueryHostInterface(cmd.Get(), IItemPathPoints::kDefaultIID));
    if (!paths)
        return InErr::UNKNOWN_ERROR;
    for (int32_t i = 0; i < geometry.GetPathCount(); ++i) {
        const InPath &path = geometry.GetPath(i);
        const int32_t index = paths->NewPath(8);
        for (int32_t j = 0; j < path.GetPointCount(); ++j) {
            const InPathPoint &from = path.GetPoint(j);
            PMPathPoint point;
            point.ModifyAnchorType(from.GetAnchorType());
            point.SetLeftDirPoint(ToPM(from.GetLeftDirection()));
            point.SetAnchorPoint(ToPM(from.GetAnchor()));
            point.SetRightDirPoint(ToPM(from.GetRightDirection()));
            paths->AddPoint(index, point);
        }
        if (path.IsOpen())
            paths->EndPath(index);
        else
            paths->EndClosedPath(index);
    }
    return InCmdRunner::Process(cmd.Get(), 0);
}

// Path, matrix and position are applied in this order, and each step runs only when the one before
// gave 0. An item without the path points interface skips the path step and still gets its matrix
// and position.
int32_t InLayObjUtils::ApplyGeometry(const ZTRealPoint *position, const IxUIDRef &item,
                                     const InPathGeometry &geometry) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    int32_t rc = 0;
    if (geometry.GetPathCount() > 0) {
        HostInterfacePtr<IItemPathPoints> paths(InstantiateInterface(ref, IItemPathPoints::kDefaultIID));
        if (paths)
            rc = SetPathGeometry(item, geometry);
    }
    if (rc == 0)
        rc = SetItemMatrix(ref, geometry.GetTransform());
    if (rc == 0 && position) {
        // GetTransformOffset changes the point in place, so it is given a copy and the caller's
        // position stays as it was.
        ZTRealPoint at = *position;
        rc = geometry.GetTransformOffset(at);
        if (rc == 0)
            rc = SetItemPosition(ref, PMPoint(at.x, at.y));
    }
    return rc;
}

// The path gives only the direction; the numbers come from the bounds. With points (0, 10) and
// (50, 0) and bounds of left 100, top 200, right 150, bottom 210, x grows, so start.x is 100 and
// end.x 150; y falls, so start.y is 210 and end.y 200. Path 0 must have at least two points, which
// GetLineEndPoints checks before it calls here.
int32_t InLayObjUtils::GetLineEnds(const IxUIDRef &item, ZTRealPoint &start, ZTRealPoint &end) {
    HostInterfacePtr<IItemPathPoints> paths(InstantiateInterface(IxUIDRefToUIDRef(item), IItemPathPoints::kDefaultIID));
    if (!paths)
        return 0;
    ZTRealRect bounds;
    if (const int32_t rc = InLayoutUtils::GetItemBounds(item, bounds))
        return rc;
    const PMPoint p0 = paths->GetPathPoint(0, 0).GetAnchorPoint(), p1 = paths->GetPathPoint(0, 1).GetAnchorPoint();
    // A difference of no more than 1e-8 counts as not growing, so a vertical line takes the right
    // edge for its start.
    if (p1.X() - 1e-8 > p0.X()) {
        start.x = bounds.left;
        end.x = bounds.right;
    } else {
        start.x = bounds.right;
        end.x = bounds.left;
    }
    if (p1.Y() - 1e-8 > p0.Y()) {
        start.y = bounds.top;
        end.y = bounds.bottom;
    } else {
        start.y = bounds.bottom;
        end.y = bounds.top;
    }
    return 0;
}

// An item without path points is an error here, while GetLineEnds gives 0 for it. A closed first
// path or one with fewer than two points is an error too.
int32_t InLayObjUtils::GetLineEndPoints(const IxUIDRef &item, ZTRealPoint &start, ZTRealPoint &end) {
    HostInterfacePtr<IItemPathPoints> paths(InstantiateInterface(IxUIDRefToUIDRef(item), IItemPathPoints::kDefaultIID));
    if (!paths || paths->GetPathCount() < 1 || paths->GetPointCount(0) < 2 || !paths->IsPathOpen(0))
        return InErr::UNKNOWN_ERROR;
    return GetLineEnds(item, start, end);
}
