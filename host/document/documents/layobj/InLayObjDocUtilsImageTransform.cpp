// The scale, offset and rotation of the image inside a graphic frame.
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/graphics/InImageItem.h"
#include "host/values/graphics/InPathGeometry.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace in_lay_obj_utils_image_transform {

// Reads, adjusts and writes back the matrix of the image in a graphic frame. Both setters read the
// image's values, change one part of the matrix in memory and hand it to ApplyImageMatrix, which
// puts it on the frame's first child and not on the frame itself. They answer 0 when they refuse
// the request and also when the image already has the values asked for. The rotation getter
// changes nothing and also answers 0 when the image cannot be read.
template <class I> I *Query(const UIDRef &ref) {
    return static_cast<I *>(InstantiateInterface(ref, I::kDefaultIID));
}

// The image matrix as read (its translation counting from the content's bounds' top-left corner)
// put on the frame's content; 0 when the frame holds none.
int32_t ApplyImageMatrix(const IxUIDRef &frame, InMatrix matrix) {
    const UIDRef frameRef = IxUIDRefToUIDRef(frame);
    HostInterfacePtr<IPageItemTree> tree(Query<IPageItemTree>(frameRef));
    if (!tree || tree->GetChildCount() < 1)
        return 0;
    UID child = kInvalidUID;
    tree->GetChildUID(child, 0);
    const UIDRef content(frameRef.GetDataBase(), child);
    if (HostInterfacePtr<IContentBoundsSource> bounds{Query<IContentBoundsSource>(content)}) {
        PMRect r;
        bounds->GetContentBounds(r);
        // The bounds' corner is taken off before writing: an offset of 10 with bounds that start
        // at 4 is written as 6. The matrix came in by value, so the caller's own keeps its 10.
        matrix.SetXTranslation(matrix.GetXTranslation() - r.Left());
        matrix.SetYTranslation(matrix.GetYTranslation() - r.Top());
    }
    return InLayObjUtils::SetItemMatrix(content, matrix);
}

} // namespace in_lay_obj_utils_image_transform

int32_t InLayObjDocUtils::SetImageScale(const IxUIDRef &frame, double sx, double sy) {
    using namespace in_lay_obj_utils_image_transform;
    if (sx < 0 || sy < 0 || IsGraphicFrame(frame) == 0)
        return 0;
    InImageItem image;
    if (const int32_t rc = ReadImageItem(frame, image, 0, nullptr))
        return rc;
    InPathGeometry geometry;
    if (const int32_t rc = ReadGraphicItem(frame, geometry, 0, 0))
        return rc;
    InMatrix &m = image.GetImageMatrix();
    // Read with inner 0, so this scale takes in the items that hold the frame as well as the
    // frame. The wanted scale is the product of both: for sx 1 in a frame scaled by 2, the image
    // gets 0.5.
    const InMatrix &f = geometry.GetTransform();
    if (m.GetXScale() * f.GetXScale() == sx && m.GetYScale() * f.GetYScale() == sy)
        return 0;
    // A frame without scale on an axis leaves nothing to divide by: that axis keeps its scale.
    if (f.GetXScale() != 0)
        m.SetXScale(sx / f.GetXScale());
    if (f.GetYScale() != 0)
        m.SetYScale(sy / f.GetYScale());
    return ApplyImageMatrix(frame, m);
}

int32_t InLayObjDocUtils::SetImageOffset(const IxUIDRef &frame, double dx, double dy) {
    using namespace in_lay_obj_utils_image_transform;
    InImageItem image;
    if (const int32_t rc = ReadImageItem(frame, image, 2, nullptr))
        return rc;
    InMatrix &m = image.GetImageMatrix();
    if (IsGraphicFrame(frame) == 0 || (m.GetXTranslation() == dx && m.GetYTranslation() == dy))
        return 0;
    m.SetXTranslation(dx);
    m.SetYTranslation(dy);
    return ApplyImageMatrix(frame, m);
}

double InLayObjDocUtils::GetImageRotation(const IxUIDRef &frame) {
    InImageItem image;
    if (ReadImageItem(frame, image, 2, nullptr) != 0)
        return 0;
    const InMatrix &m = image.GetImageMatrix();
    double a = m.GetRotationAngle();
    while (a < 0)
        a += 360;
    while (a >= 360)
        a -= 360;
    // Zero stays out of this, as 360 - 0 would leave the range of 0 up to 360 that the loops made.
    // With a Y scale of 0 or more, -30 has become 330 and is answered as 30. With a negative one,
    // 200 is answered as 20, while 90 stays 90.
    if (a != 0) {
        if (m.GetYScale() >= 0)
            a = 360 - a;
        else if (a >= 180 && a < 270)
            a -= 180;
    }
    return a;
}
