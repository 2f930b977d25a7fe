// Page items resized so that a rotated item keeps its rotation and the corner it turns about.
#include "base/core/misc/ZTDiscard.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"

#include <cmath>

#include "host/core/HostInterfacePtr.h"
#include "host/core/InTransformArg.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/graphics/InPath.h"
#include "host/values/graphics/InPathGeometry.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_lay_obj_utils_set_size {

template <class U> U *Utility() {
    return static_cast<U *>(UtilsBoss::QueryUtils(U::kDefaultIID));
}

// Anchor type of a corner point.
constexpr int16_t kCorner = 2;
// Coordinates closer than this are one after turning and resizing.
constexpr double kRounding = 0.00001;

// One closed path of four corner points whose anchors make an axis-aligned rectangle in either
// winding, without rounded corners.
bool IsRectangle(const InPathGeometry &geometry, const InGraphicAttribute &attributes) {
    if (geometry.GetPathCount() != 1)
        return false;
    const InPath &path = geometry.GetPath(0);
    if (path.IsOpen() || path.GetPointCount() != 4)
        return false;
    for (int32_t i = 0; i < 4; ++i) {
        if (path.GetPoint(i).GetAnchorType() != kCorner)
            return false;
    }
    int32_t corner = 0;
    double radius = 0;
    if (attributes.GetCornerImplementation(&corner) && corner != 0 && attributes.GetCornerRadius(&radius) &&
        radius != 0)
        return false;
    const ZTRealPoint &p0 = path.GetPoint(0).GetAnchor(), &p1 = path.GetPoint(1).GetAnchor(),
                      &p2 = path.GetPoint(2).GetAnchor(), &p3 = path.GetPoint(3).GetAnchor();
    return (p0.x == p1.x && p1.y == p2.y && p2.x == p3.x && p3.y == p0.y) ||
           (p0.y == p1.y && p1.x == p2.x && p2.y == p3.y && p3.x == p0.x);
}

// The target takes the source's value when they differ by less than the rounding.
bool Snap(double &target, double source) {
    if (target == source || std::fabs(target - source) >= kRounding)
        return false;
    target = source;
    return true;
}

// Turning a rectangle back and forth leaves its corners a little off one another: they are put
// back on common edges and the path is written again when any moved.
int32_t RepairCorners(const IxUIDRef &item) {
    InPathGeometry geometry;
    if (const int32_t rc = InLayObjDocUtils::ReadGraphicItem(item, geometry, 0, 1))
        return rc;
    if (geometry.GetPathCount() < 1 || geometry.GetPath(0).GetPointCount() < 4)
        return 0;
    ZTRealPoint p[4];
    for (int32_t i = 0; i < 4; ++i)
        p[i] = geometry.GetPath(0).GetPoint(i).GetAnchor();
    bool changed = false;
    changed |= Snap(p[0].x, p[1].x);
    changed |= Snap(p[1].y, p[2].y);
    changed |= Snap(p[2].x, p[3].x);
    changed |= Snap(p[3].y, p[0].y);
    changed |= Snap(p[0].y, p[1].y);
    changed |= Snap(p[1].x, p[2].x);
    changed |= Snap(p[2].y, p[3].y);
    changed |= Snap(p[3].x, p[0].x);
    if (!changed)
        return 0;
    InPath path;
    for (const ZTRealPoint &anchor : p) {
        InPathPoint point;
        point.SetAnchorType(kCorner);
        point.SetAnchor(anchor);
        point.SetLeftDirection(anchor);
        point.SetRightDirection(anchor);
        if (const int32_t rc = path.AddPoint(point))
            return rc;
    }
    InPathGeometry repaired;
    repaired.SetTransform(geometry.GetTransform());
    if (const int32_t rc = repaired.AddPath(path))
        return rc;
    return InLayObjUtils::SetPathGeometry(item, repaired);
}

} // namespace in_lay_obj_utils_set_size

int32_t InLayObjDocUtils::SetSize(const IxUIDRef &item, double width, double height) {
    using namespace in_lay_obj_utils_set_size;
    const UIDRef ref = IxUIDRefToUIDRef(item);
    const double angle = GetRotationAngle(item);
    HostInterfacePtr<IItemBoundsRoutines> geometry(Utility<IItemBoundsRoutines>());
    if (!geometry)
        return InErr::UNKNOWN_ERROR;
    UIDList items(ref.GetDataBase());
    items.Append(ref.GetUID());
    const auto resize = [&] {
        PMRect bounds;
        geometry->GetItemBounds(bounds, ref, 1, PMMatrix());
        return geometry->ResizeItems(
            items, PMRect(bounds.Left(), bounds.Top(), bounds.Left() + width, bounds.Top() + height), 1, PMMatrix());
    };
    if (angle == 0)
        return resize();
    HostInterfacePtr<ITransformRoutines> transforms(Utility<ITransformRoutines>());
    if (!transforms)
        return InErr::UNKNOWN_ERROR;
    InPathGeometry outline;
    if (const int32_t rc = ReadGraphicItem(item, outline, 0, 1))
        return rc;
    InGraphicAttribute attributes;
    ZTDiscard(ReadGraphicAttributes(item, attributes, 2, nullptr),
              "a failed read clears the attributes; the outline alone decides");
    const bool rectangle = IsRectangle(outline, attributes);
    PMRect bounds;
    geometry->GetItemBounds(bounds, ref, 1, PMMatrix());
    // The corner stays where it is through both turns.
    const PMPoint corner(bounds.Left(), angle < 180 ? bounds.Top() : bounds.Bottom());
    const PMReferencePointArg about = InTransformArg::ReferencePoint(corner, PMMatrix());
    int32_t rc = transforms->TransformItems(items, InTransformArg::Rotation(angle), about);
    if (rc == 0)
        rc = resize();
    if (rc == 0)
        rc = transforms->TransformItems(items, InTransformArg::Rotation(-angle), about);
    if (rc == 0 && rectangle)
        rc = RepairCorners(item);
    return rc;
}
