// Page items resized so that a rotated item keeps its rotation and the corner it turns about.
#include "host/core/InLayObjUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InTransformArg.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_lay_obj_utils_set_size {

template <class U> U *Utility() {
    return static_cast<U *>(UtilsBoss::QueryUtils(U::kDefaultIID));
}

} // namespace in_lay_obj_utils_set_size

// An unrotated item is resized directly. A rotated one is turned by its angle, resized, and turned
// back by the negative angle, because width and height apply to the upright item and not to the
// box around a tilted one.
int32_t InLayObjUtils::SetSize(const IxUIDRef &item, double width, double height) {
    using namespace in_lay_obj_utils_set_size;
    const UIDRef ref = IxUIDRefToUIDRef(item);
    const double angle = GetRotationAngle(item);
    HostInterfacePtr<IUtils2C5A> geometry(Utility<IUtils2C5A>());
    if (!geometry)
        return 0x90002;
    UIDList items(ref.GetDataBase());
    items.Append(ref.GetUID());
    // The bounds are read inside the lambda because the first turn changes them. Left and top stay
    // fixed: from (10, 20), a width of 100 and a height of 50 give a right edge of 110 and a
    // bottom of 70.
    const auto resize = [&] {
        PMRect bounds;
        geometry->GetItemBounds(bounds, ref, 1, PMMatrix());
        return geometry->ResizeItems(
            items, PMRect(bounds.Left(), bounds.Top(), bounds.Left() + width, bounds.Top() + height), 1, PMMatrix());
    };
    // The transform utility is not needed here, so its absence cannot fail this case.
    if (angle == 0)
        return resize();
    HostInterfacePtr<IUtils2C59> transforms(Utility<IUtils2C59>());
    if (!transforms)
        return 0x90002;
    PMRect bounds;
    geometry->GetItemBounds(bounds, ref, 1, PMMatrix());
    // The corner stays where it is through both turns.
    const PMPoint corner(bounds.Left(), angle < 180 ? bounds.Top() : bounds.Bottom());
    // Computed once, before the first turn, and used for both. A reference point taken anew after
    // the resize could differ and move the item.
    const PMReferencePointArg about = InTransformArg::ReferencePoint(corner, PMMatrix());
    int32_t rc = transforms->TransformItems(items, InTransformArg::Rotation(angle), about);
    if (rc == 0)
        rc = resize();
    if (rc == 0)
        rc = transforms->TransformItems(items, InTransformArg::Rotation(-angle), about);
    return rc;
}
