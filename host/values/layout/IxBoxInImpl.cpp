/*
 * Implements the host's box interface on top of one InPageItem, m_item. The shape makers clear the
 * item and build its paths around the frame's own origin, with the transform placing them, so
 * attributes, layer and content settings belong after SetRect, SetShape or CreateLine. The image
 * has a second matrix that places it inside the frame; FitContent, SetImageScale and CenterImageAt
 * work on it. Numbered codes select the value in the getters and setters, and an unknown code
 * changes nothing and returns 0. IxBoxInImplFamily hands out the create, assign and compare
 * functions.
 */
#include "host/values/layout/IxBoxInImpl.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTUtf8.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InPath.h"
#include "host/values/graphics/InPathPoint.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/storage/IxBldSlug.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <new>

namespace ix_box_in_impl {

// The handle's value codes.
constexpr int32_t kStrokeWeight = 1;
constexpr int32_t kStrokeColor = 2;
constexpr int32_t kStrokeTint = 3;
constexpr int32_t kFillColor = 4;
constexpr int32_t kPictureTint = 5;
constexpr int32_t kTransparency = 6;
constexpr int32_t kLineStart = 7;
constexpr int32_t kLineEnd = 8;
constexpr int32_t kImagePath = 9;
constexpr int32_t kVerticalJustification = 10;
constexpr int32_t kTextWrap = 11;
constexpr int32_t kImageBoundsRelative = 12;
constexpr int32_t kImageVersion = 13;
// The layer a placed box goes onto (by name); an empty name leaves the choice to the placing.
constexpr int32_t kLayerName = 14;

// The host's attribute ids behind them.
constexpr int32_t kAttrLineStart = 0x6E71;
constexpr int32_t kAttrLineEnd = 0x6E72;
constexpr int32_t kAttrTransparency = 0x10816;
// The line-end implementation that draws an arrow head.
constexpr int32_t kArrowImplementation = 0x5A08;

constexpr double kPointsPerMillimetre = 2.834645669291339;
constexpr double kDefaultResolution = 72.0;
constexpr double kOvalHandle = 3.6;
constexpr double kTriangleWidening = 1.1560693641618498;
constexpr int16_t kSmoothAnchor = 0;

// The colours of the numbered swatches; index 0 names "[None]" without colour.
struct Swatch {
    const char16_t *name;
    double c, m, y, k;
};
// The index into this table is the number SetColorByIndex takes, so the order of the rows is part
// of the interface. Components run from 0 to 1, not in percent as in the names.
constexpr Swatch kSwatches[] = {
    {u"[None]", 0, 0, 0, 0},
    {u"Black", 0, 0, 0, 1},
    {u"C=0 M=100 Y=0 K=0", 0, 1, 0, 0},
    {u"C=0 M=0 Y=100 K=0", 0, 0, 1, 0},
    {u"C=100 M=0 Y=0 K=0", 1, 0, 0, 0},
    {u"C=100 M=100 Y=100 K=0", 1, 1, 1, 0},
};

InPathPoint MakePoint(int16_t type, double lx, double ly, double ax, double ay, double rx, double ry) {
    InPathPoint point;
    point.SetAnchorType(type);
    point.SetLeftDirection(ZTRealPoint(lx, ly));
    point.SetAnchor(ZTRealPoint(ax, ay));
    point.SetRightDirection(ZTRealPoint(rx, ry));
    return point;
}

InPathPoint Corner(double x, double y) {
    return MakePoint(InPathPoint::kStraightAnchor, x, y, x, y, x, y);
}

// Appends the points in order; the first failure is returned, the points so far stay.
int32_t AddPoints(InPath &path, const InPathPoint *points, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        if (int32_t rc = path.AddPoint(points[i]))
            return rc;
    return 0;
}

// The paths of the geometry in inner coordinates; zero without paths.
int32_t InnerBounds(const InPathGeometry &geometry, ZTRealRect &bounds) {
    bounds.SetZero();
    for (int32_t i = 0; i < geometry.GetPathCount(); ++i) {
        ZTRealRect one;
        if (int32_t rc = geometry.GetPath(i).GetBounds(one))
            return rc;
        // The first path sets the bounds as they are. Merging it with the zero rectangle would
        // pull the origin in: a path from 10 to 20 would report 0 to 20.
        if (i == 0) {
            bounds = one;
            continue;
        }
        bounds.top = std::min(bounds.top, one.top);
        bounds.left = std::min(bounds.left, one.left);
        bounds.bottom = std::max(bounds.bottom, one.bottom);
        bounds.right = std::max(bounds.right, one.right);
    }
    return 0;
}

ZTRealPoint Scaled(const ZTRealPoint &point, double sx, double sy) {
    return ZTRealPoint(point.x * sx, point.y * sy);
}

void ScalePaths(InPathGeometry &geometry, double sx, double sy) {
    for (int32_t i = 0; i < geometry.GetPathCount(); ++i) {
        InPath &path = geometry.GetPath(i);
        for (int32_t j = 0; j < path.GetPointCount(); ++j) {
            InPathPoint &point = path.GetPoint(j);
            point.SetLeftDirection(Scaled(point.GetLeftDirection(), sx, sy));
            point.SetAnchor(Scaled(point.GetAnchor(), sx, sy));
            point.SetRightDirection(Scaled(point.GetRightDirection(), sx, sy));
        }
    }
}

void SetTranslation(InMatrix &matrix, double x, double y) {
    matrix.SetXTranslation(x);
    matrix.SetYTranslation(y);
}

void SetScale(InMatrix &matrix, double x, double y) {
    matrix.SetXScale(x);
    matrix.SetYScale(y);
}

double Resolution(double dpi) {
    return dpi > 0.0 ? dpi : kDefaultResolution;
}

IIxBox *CreateBoxImpl() {
    return IxBoxInImpl::New();
}

int32_t AssignBoxImpl(IIxBox &target, const IIxBox &source) {
    IxBoxInImpl &to = static_cast<IxBoxInImpl &>(target);
    (void)to.Clear();
    to.GetPageItem() = static_cast<const IxBoxInImpl &>(source).GetPageItem();
    return 0;
}

int32_t DifferBoxImpl(const IIxBox &a, const IIxBox &b) {
    return static_cast<const IxBoxInImpl &>(a).GetPageItem() != static_cast<const IxBoxInImpl &>(b).GetPageItem() ? 1
                                                                                                                  : 0;
}

} // namespace ix_box_in_impl

using namespace ix_box_in_impl;

IxBoxInImpl::IxBoxInImpl() : m_value(*this) {}

IxBoxInImpl::~IxBoxInImpl() = default;

IxBoxInImpl *IxBoxInImpl::New() {
    return new (std::nothrow) IxBoxInImpl();
}

// The library type is asked first and the cast confirms it, so a box without an implementation or
// with another kind gives null.
IxBoxInImpl *IxBoxInImpl::Of(const IxBox &box) {
    IIxBox *impl = box.GetImpl();
    return impl && impl->GetLibType() == IxHostKind::Host ? dynamic_cast<IxBoxInImpl *>(impl) : nullptr;
}

int32_t IxBoxInImpl::Clear() {
    const InPageItem empty;
    m_item = empty;
    return 0;
}

bool IxBoxInImpl::IsEmpty() const {
    const InPageItem empty;
    return m_item == empty;
}

int32_t IxBoxInImpl::SetRect(const ZTRealPoint &topLeft, const ZTRealPoint &bottomRight) {
    const ZTRealRect rect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    return SetShape(rect, 0, kRectangle);
}

// The start point becomes the frame's translation and the path runs from the origin to the
// difference. A line from (10, 20) to (40, 60) is stored as translation (10, 20) with points (0,
// 0) and (30, 40).
int32_t IxBoxInImpl::CreateLine(const ZTRealPoint &start, const ZTRealPoint &end) {
    (void)Clear();
    InMatrix matrix = m_item.geometry.GetTransform();
    SetTranslation(matrix, start.x, start.y);
    m_item.geometry.SetTransform(matrix);
    InPath path;
    const InPathPoint points[] = {Corner(0.0, 0.0), Corner(end.x - start.x, end.y - start.y)};
    if (int32_t rc = AddPoints(path, points, 2))
        return rc;
    path.SetOpen(true);
    return m_item.geometry.AddPath(path);
}

// Replaces the whole item by one shape and its content kind. The path is laid out around (0, 0),
// so a rectangle from 100 to 180 across gets the x translation 140 and corners at -40 and 40.
int32_t IxBoxInImpl::SetShape(const ZTRealRect &rect, int16_t contentKind, int16_t shape) {
    (void)Clear();
    const double w = rect.right - rect.left;
    const double h = rect.bottom - rect.top;
    InMatrix matrix = m_item.geometry.GetTransform();
    // The frame's centre sits on the rectangle's centre.
    SetTranslation(matrix, rect.left + w / 2.0, rect.top + h / 2.0);
    m_item.geometry.SetTransform(matrix);

    InPath path;
    int32_t rc = 0;
    if (shape == kRectangle) {
        const InPathPoint points[] = {Corner(-w / 2, -h / 2), Corner(-w / 2, h / 2), Corner(w / 2, h / 2),
                                      Corner(w / 2, -h / 2)};
        rc = AddPoints(path, points, 4);
    } else if (shape == kOval) {
        // A handle is the full width or height over 3.6: at a width of 100 it is about 27.8 long,
        // or 0.556 of the half axis, close to the 0.552 usual for a quarter circle drawn as one
        // cubic curve.
        const double dx = w / kOvalHandle;
        const double dy = h / kOvalHandle;
        const InPathPoint points[] = {
            MakePoint(kSmoothAnchor, -dx, h / 2, 0, h / 2, dx, h / 2),
            MakePoint(kSmoothAnchor, w / 2, dy, w / 2, 0, w / 2, -dy),
            MakePoint(kSmoothAnchor, dx, -h / 2, 0, -h / 2, -dx, -h / 2),
            MakePoint(kSmoothAnchor, -w / 2, -dy, -w / 2, 0, -w / 2, dy),
        };
        rc = AddPoints(path, points, 4);
    } else if (shape == kTriangle) {
        // The base is wider than the rectangle: at a width of 100 it runs from about -57.8 to
        // 57.8, while the tip stays in the middle of the top edge.
        const double half = kTriangleWidening * w / 2;
        const InPathPoint points[] = {Corner(-half, h / 2), Corner(0, -h / 2), Corner(half, h / 2)};
        rc = AddPoints(path, points, 3);
    }
    if (rc == 0)
        rc = m_item.geometry.AddPath(path);
    if (rc != 0)
        return rc;

    if (contentKind == kTextContent) {
        InTextColumnSizer &columns = m_item.textFrame.columns;
        // With a fixed column width the frame gets one column, narrower than the frame by four
        // gutters: 200 wide with a gutter of 12 gives 152.
        if (columns.fixedColumnWidth != 0) {
            columns.columnCount = 1;
            columns.columnWidth = w - 4.0 * columns.gutterWidth;
        }
        m_item.contentType = 2;
    } else if (contentKind == kGraphicContent) {
        InImageItem &image = m_item.imageItem;
        image.GetClipSettings().SetUnset();
        ZTRealRect bounds;
        if ((rc = m_item.geometry.GetBounds(bounds)) != 0)
            return rc;
        const InMatrix &frame = m_item.geometry.GetTransform();
        // GetBounds answers in the coordinates outside the frame, so the frame's translation is
        // taken off again. With the left edge at 100 and the translation at 140 the image starts
        // at -40, the inner left edge.
        SetTranslation(image.GetImageMatrix(), bounds.left - frame.GetXTranslation(),
                       bounds.top - frame.GetYTranslation());
        image.SetBounds(ZTRealRect(0.0, 0.0, w, h));
        m_item.contentType = 1;
    } else {
        m_item.contentType = 0;
    }
    return 0;
}

// Places the image inside the frame, or for Stretch fits the frame around the image. It settles
// the image size, levels the image matrix and then sets scale and translation by mode. The result
// is 0 in each case, also when nothing could be fitted.
int32_t IxBoxInImpl::FitContent(uint32_t mode, double imageWidth, double imageHeight) {
    ZTRealRect frame;
    if (InnerBounds(m_item.geometry, frame) != 0)
        return 0;
    const double fw = frame.right - frame.left;
    const double fh = frame.bottom - frame.top;
    // Nothing fits into a frame without area; the scales below would divide by zero.
    if (!(fw > 0.0) || !(fh > 0.0))
        return 0;

    InImageItem &image = m_item.imageItem;
    ZTRealRect bounds = image.GetBounds();
    // Stored bounds win over the size passed in; that size steps in only when right and bottom are
    // both 0. Given 300 by 200, bounds of zero become (0, 0, 300, 200). With neither a size nor
    // bounds, the fallback below is 100 by 100.
    if (bounds.bottom == 0.0 && bounds.right == 0.0 && imageWidth > 0.0 && imageHeight > 0.0) {
        bounds.bottom = imageHeight;
        bounds.right = imageWidth;
    }
    if (imageWidth == 0.0 && imageHeight == 0.0 && bounds.bottom > 0.0 && bounds.right > 0.0) {
        imageWidth = bounds.right;
        imageHeight = bounds.bottom;
    }
    if (imageWidth <= 0.0 || imageHeight <= 0.0) {
        imageWidth = imageHeight = 100.0;
        bounds = ZTRealRect(0.0, 0.0, 100.0, 100.0);
    }
    image.SetBounds(bounds);
    InMatrix &matrix = image.GetImageMatrix();
    // The scales below hold for an upright image, so an earlier rotation or skew is dropped, also
    // for a mode that then changes nothing else.
    matrix.SetRotationAngle(0.0);
    matrix.SetSkewAngle(0.0);

    const double iw = bounds.right - bounds.left;
    const double ih = bounds.bottom - bounds.top;
    const double l = bounds.left;
    const double t = bounds.top;
    // An image without area has no proportion to keep.
    const bool scalable = iw > 0.0 && ih > 0.0;
    switch (mode) {
    case IxFitMode::Stretch:
        if (!scalable)
            break;
        // Stretch changes the frame's paths, not the image: a frame 200 wide around an image 100
        // wide shrinks by 0.5 and the image keeps scale 1. The paths scale about the inner origin,
        // so the bounds are read again before the image is aligned to them.
        ScalePaths(m_item.geometry, iw / fw, ih / fh);
        if (InnerBounds(m_item.geometry, frame) != 0)
            break;
        SetScale(matrix, 1.0, 1.0);
        SetTranslation(matrix, frame.left - l, frame.top - t);
        break;
    case IxFitMode::Proportional:
    case IxFitMode::Proportional2: {
        if (!scalable)
            break;
        const double sy = fh / ih;
        const double sx = fw / iw;
        // The smaller factor wins, so the whole image stays inside, and the spare room is split in
        // half. A frame of 200 by 100 with an image of 100 by 100 has sy 1 and sx 2; the scale is
        // 1 and dx is (200 - 100) / 2 = 50.
        double scale = sy;
        double dx = 0.0;
        double dy = 0.0;
        if (sy > sx) {
            scale = sx;
            dy = (fh - ih * sx) / 2.0;
        } else {
            dx = (fw - sy * iw) / 2.0;
        }
        // The image's own left and top are scaled by the matrix too, so they are subtracted at
        // their scaled size.
        SetTranslation(matrix, frame.left - l * scale + dx, frame.top - t * scale + dy);
        SetScale(matrix, scale, scale);
        break;
    }
    case IxFitMode::Fill: {
        if (!scalable)
            break;
        // The larger factor covers the frame completely. In a frame of 200 by 100, an image of 100
        // by 100 gets scale 2 and reaches 100 beyond the bottom, since it is aligned at the top
        // left.
        const double scale = std::max(fh / ih, fw / iw);
        SetTranslation(matrix, frame.left - l * scale, frame.top - t * scale);
        SetScale(matrix, scale, scale);
        break;
    }
    case IxFitMode::CenterNatural:
        SetScale(matrix, 1.0, 1.0);
        // The margin turns negative for an image larger than the frame, which then overhangs
        // equally on both sides: (100 - 160) / 2 = -30.
        SetTranslation(matrix, frame.left - l + (fw - iw) / 2.0, frame.top - t + (fh - ih) / 2.0);
        break;
    case IxFitMode::TopLeftNatural:
        SetScale(matrix, 1.0, 1.0);
        SetTranslation(matrix, frame.left - l, frame.top - t);
        break;
    default:
        break;
    }
    return 0;
}

// The scale reported is the product of both matrices: frame 0.5 and image 2 give 1. SetImageScale
// sets the image's factor alone.
void IxBoxInImpl::GetImageScale(double &x, double &y) {
    const InMatrix &frame = m_item.geometry.GetTransform();
    const InMatrix &image = m_item.imageItem.GetImageMatrix();
    x = frame.GetXScale() * image.GetXScale();
    y = frame.GetYScale() * image.GetYScale();
}

void IxBoxInImpl::SetImageScale(double x, double y, double imageWidth, double imageHeight) {
    InImageItem &image = m_item.imageItem;
    ZTRealRect bounds = image.GetBounds();
    IxBldSlug slug;
    // The size passed in counts only for an item that has an IxBldSlug; otherwise the present
    // bounds are the size to scale. Bounds 100 wide with x 0.5 then end 50 to the right of their
    // left edge.
    if (!m_item.GetSlug(slug)) {
        imageWidth = bounds.right - bounds.left;
        imageHeight = bounds.bottom - bounds.top;
    }
    SetScale(image.GetImageMatrix(), x, y);
    bounds.bottom = bounds.top + y * imageHeight;
    bounds.right = bounds.left + x * imageWidth;
    image.SetBounds(bounds);
}

void IxBoxInImpl::GetImageOffset(double &x, double &y) {
    const InMatrix &image = m_item.imageItem.GetImageMatrix();
    x = image.GetXTranslation();
    y = image.GetYTranslation();
}

void IxBoxInImpl::CenterImageAt(double x, double y, int32_t pixelWidth, int32_t pixelHeight, double xResolution,
                                double yResolution) {
    InImageItem &image = m_item.imageItem;
    const ZTRealRect &current = image.GetBounds();
    double width = current.right - current.left;
    double height = current.bottom - current.top;
    IxBldSlug slug;
    if (m_item.GetSlug(slug)) {
        // Pixels become millimetres and then points: 300 pixels at 150 per inch are 50.8 mm or 144
        // points. Without the slug the present size stays and the pixel arguments do not count.
        width = pixelWidth * 25.4 / Resolution(xResolution) * kPointsPerMillimetre;
        height = pixelHeight * 25.4 / Resolution(yResolution) * kPointsPerMillimetre;
    }
    SetTranslation(image.GetImageMatrix(), x - width / 2.0, y - height / 2.0);
    image.SetBounds(ZTRealRect(x, y, x + width, y + height));
}

void IxBoxInImpl::GetBounds(ZTRealRect &bounds, int32_t *pageIndex) {
    (void)m_item.GetBounds(bounds, false);
    if (pageIndex)
        *pageIndex = m_item.GetPage();
}

void IxBoxInImpl::SetSize(double width, double height) {
    ZTDiscard(m_item.ResizeTo(width, height), "the handle's setter reports nothing; a size not set stays the old one");
}

int32_t IxBoxInImpl::GetFlag(int32_t code, int16_t &value) {
    switch (code) {
    case kLineStart:
    case kLineEnd: {
        int32_t implementation = 0;
        (void)(code == kLineStart ? m_item.attributes.GetLineEndStart(&implementation)
                                  : m_item.attributes.GetLineEndEnd(&implementation));
        value = implementation == kArrowImplementation ? 1 : 0;
        return 0;
    }
    case kTextWrap:
        // Only "no wrap" is reported; any other wrap leaves the caller's value.
        if (m_item.standOff.IsEmpty())
            value = 0;
        return 0;
    case kImageBoundsRelative:
        value = m_item.imageItem.IsBoundsRelative() ? 1 : 0;
        return 0;
    case kImageVersion:
        value = m_item.imageItem.GetVersion() != 0 ? 1 : 0;
        return 0;
    default:
        return 0;
    }
}

int32_t IxBoxInImpl::GetString(int32_t code, ZTWString &value) {
    switch (code) {
    case kStrokeColor:
        if (!m_item.attributes.GetStrokeColor(value))
            value = ZTWString();
        return 0;
    case kFillColor:
        if (!m_item.attributes.GetFillColor(value))
            value = ZTWString();
        return 0;
    case kImagePath:
        value = ZTWStringFromUTF8(m_item.imageItem.GetFilePath());
        return 0;
    default:
        return 0;
    }
}

int32_t IxBoxInImpl::GetDouble(int32_t code, double &value) {
    switch (code) {
    case kStrokeWeight:
        (void)m_item.attributes.GetStrokeWeight(&value);
        return 0;
    case kStrokeTint:
        (void)m_item.attributes.GetStrokeTint(&value);
        return 0;
    case kPictureTint:
        (void)m_item.attributes.GetFillTint(&value);
        return 0;
    case kTransparency:
        (void)m_item.transparencyAttributes.GetDoubleAttribute(kAttrTransparency, &value);
        return 0;
    default:
        return 0;
    }
}

int32_t IxBoxInImpl::SetColorByName(bool stroke, const ZTWString &name) {
    return stroke ? m_item.attributes.SetStrokeColor(name) : m_item.attributes.SetFillColor(name);
}

// The number picks a row of kSwatches, 0 to 5; any other changes nothing and returns 0. Number 2
// sets the name C=0 M=100 Y=0 K=0 with the CMYK values 0, 1, 0, 0.
int32_t IxBoxInImpl::SetColorByIndex(bool stroke, int16_t index) {
    if (index < 0 || index >= static_cast<int16_t>(std::size(kSwatches)))
        return 0;
    const Swatch &swatch = kSwatches[index];
    const ZTWString name(swatch.name);
    if (index == 0)
        return SetColorByName(stroke, name);
    InColorData color;
    color.SetColorSpace(InColorData::kSpaceCMYK);
    for (double component : {swatch.c, swatch.m, swatch.y, swatch.k})
        if (int32_t rc = color.AddValue(component))
            return rc;
    return stroke ? m_item.attributes.SetStrokeColor(name, color) : m_item.attributes.SetFillColor(name, color);
}

int32_t IxBoxInImpl::SetFlag(int32_t code, const int16_t *value) {
    if (!value)
        return 0;
    switch (code) {
    // Here the colour codes take a swatch number; in SetString the same codes take a name.
    case kStrokeColor:
    case kFillColor:
        return SetColorByIndex(code == kStrokeColor, *value);
    case kLineStart:
        // Only exactly 1 sets the arrow; any other number, 2 as well as 0, sets implementation 0.
        return m_item.attributes.SetLineEndStart(*value == 1 ? kArrowImplementation : 0);
    case kLineEnd:
        return m_item.attributes.SetLineEndEnd(*value == 1 ? kArrowImplementation : 0);
    case kVerticalJustification:
        m_item.textFrame.verticalJustification = *value;
        return 0;
    // A wrap can be removed this way but not made: a value other than 0 leaves the item as it is.
    case kTextWrap:
        if (*value == 0)
            (void)m_item.standOff.Clear();
        return 0;
    case kImageBoundsRelative:
        m_item.imageItem.SetBoundsRelative(*value != 0);
        return 0;
    case kImageVersion:
        m_item.imageItem.SetVersion(*value);
        return 0;
    default:
        return 0;
    }
}

int32_t IxBoxInImpl::SetString(int32_t code, const ZTWString &value) {
    switch (code) {
    case kStrokeColor:
    case kFillColor:
        return SetColorByName(code == kStrokeColor, value);
    case kImagePath:
        m_item.imageItem.SetFilePath(ZTWStringToUTF8(value));
        return 0;
    case kLayerName:
        m_item.layer = value;
        return 0;
    default:
        return 0;
    }
}

int32_t IxBoxInImpl::SetDouble(int32_t code, const double *value) {
    if (!value)
        return 0;
    switch (code) {
    case kStrokeWeight:
        return m_item.attributes.SetStrokeWeight(*value);
    case kStrokeTint:
        return m_item.attributes.SetStrokeTint(*value);
    case kPictureTint:
        return m_item.attributes.SetFillTint(*value);
    case kTransparency:
        return m_item.transparencyAttributes.SetDoubleAttribute(kAttrTransparency, *value);
    default:
        return 0;
    }
}

// The parameters come as top, left, bottom, right, not in the order of the ZTRealRect constructor,
// so the sides are set by name.
int32_t IxBoxInImpl::SetTextInset(double top, double left, double bottom, double right) {
    ZTRealRect &sides = m_item.textFrame.inset.sides;
    sides.top = top;
    sides.left = left;
    sides.bottom = bottom;
    sides.right = right;
    return 0;
}

// Judges the path in inner coordinates, so a rotated frame still counts as a rectangle. It takes
// one closed path of four straight anchors without effective corner rounding and compares
// coordinates exactly, without a tolerance.
int32_t IxBoxInImpl::IsRectangle() {
    const InPathGeometry &geometry = m_item.geometry;
    if (geometry.GetPathCount() != 1)
        return 0;
    const InPath &path = geometry.GetPath(0);
    if (path.IsOpen() || path.GetPointCount() != 4)
        return 0;
    for (int32_t i = 0; i < 4; ++i)
        if (path.GetPoint(i).GetAnchorType() != InPathPoint::kStraightAnchor)
            return 0;
    int32_t corner = 0;
    double radius = 0.0;
    if (m_item.attributes.GetCornerImplementation(&corner) && corner != 0 &&
        m_item.attributes.GetCornerRadius(&radius) && radius != 0.0)
        return 0;
    const ZTRealPoint &p0 = path.GetPoint(0).GetAnchor();
    const ZTRealPoint &p1 = path.GetPoint(1).GetAnchor();
    const ZTRealPoint &p2 = path.GetPoint(2).GetAnchor();
    const ZTRealPoint &p3 = path.GetPoint(3).GetAnchor();
    // The two patterns are the two ways round from the first corner: down starts along a vertical
    // side, across along a horizontal one. For (-50, -25), (-50, 25), (50, 25), (50, -25), as
    // SetShape builds them, down holds.
    const bool down = p0.x == p1.x && p1.y == p2.y && p2.x == p3.x && p3.y == p0.y;
    const bool across = p0.y == p1.y && p1.x == p2.x && p2.y == p3.y && p3.x == p0.x;
    return down || across ? 1 : 0;
}

ZTWString IxBoxInImpl::GetName() {
    const ZTWString own = m_item.GetBoxName();
    if (!own.IsEmpty())
        return own;
    // Members keep their own boxes' rule: the first name found, depth first.
    for (int32_t i = 0; i < m_item.members.GetCount(); ++i) {
        // GetName works on a box, so the member is copied into a temporary one to search its own
        // members in turn. Nested items are not searched.
        IxBoxInImpl member;
        member.m_item = *m_item.members.GetAt(i);
        ZTWString name = member.GetName();
        if (!name.IsEmpty())
            return name;
    }
    return ZTWString();
}

// Tells whether the image has a negative y scale and is turned into the given range of degrees;
// high itself is outside.
int16_t IxBoxInImpl::IsFlippedIn(double low, bool lowIncluded, double high) const {
    const InMatrix &matrix = m_item.imageItem.GetImageMatrix();
    // fmod keeps the sign, so a negative angle is lifted by one turn: -170 becomes 190, which lies
    // in the range of IsFlippedVertical.
    double angle = std::fmod(matrix.GetRotationAngle(), 360.0);
    if (angle < 0.0)
        angle += 360.0;
    if (angle == 0.0 || !(matrix.GetYScale() < 0.0))
        return 0;
    const bool above = lowIncluded ? angle >= low : angle > low;
    return above && angle < high ? 1 : 0;
}

int16_t IxBoxInImpl::IsFlippedVertical() {
    return IsFlippedIn(180.0, true, 270.0);
}

int16_t IxBoxInImpl::IsFlippedHorizontal() {
    return IsFlippedIn(0.0, false, 90.0);
}

// Bundles the three functions that create, assign and compare a box through IIxBox, so that its
// user needs no knowledge of this class.
IxImplFamily<IIxBox> IxBoxInImplFamily() {
    IxImplFamily<IIxBox> family;
    family.create = ix_box_in_impl::CreateBoxImpl;
    family.assign = ix_box_in_impl::AssignBoxImpl;
    family.differ = ix_box_in_impl::DifferBoxImpl;
    return family;
}
