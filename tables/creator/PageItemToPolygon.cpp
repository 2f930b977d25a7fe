/*
 * Turns a page item into a flattened polygon, optionally cut down to the clipping path of its
 * image. The closed paths of the item are transformed and flattened into an outline; if clipping
 * applies, the clipping paths take the same route and either replace the outline or are
 * intersected with it. Errors travel up as nonzero codes, and the entry function then empties the
 * polygon, so callers never receive a half-built one. The logger is optional and does not
 * influence the result.
 */
#include "tables/creator/PageItemToPolygon.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/stream/ZTWriter.h"
#include "base/geometry/ZTPolygonOps.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPointArr.h"
#include "base/geometry/ZTRealPolygon.h"
#include "host/values/graphics/InMatrixArr.h"
#include "host/values/graphics/InPath.h"
#include "host/values/graphics/InPathArr.h"
#include "host/values/layout/InPageItem.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"

namespace page_item_to_polygon {

// Curved segments are cut into this many steps before thinning.
constexpr int32_t kFlattenSteps = 30;

void Log(ZTWriter *logger, const ZTString &line) {
    if (logger)
        ZTDiscard(logger->WriteString(line), "the trace log is a courtesy");
}

// The path moved by the leading matrix (when given), then by every matrix of the list, and
// flattened; contours of fewer than 3 points are left out.
int32_t AddFlattened(const InPath &source, const InMatrix *first, const InMatrixArr &transforms, double tolerance,
                     ZTRealPolygon &out, ZTRealContour *&made) {
    // made stays null with a result of 0 when the path is dropped as too small, so callers must
    // test it as well as the result. Otherwise it points into out and is good only until out
    // changes.
    made = nullptr;
    // The transforms are applied to a copy, leaving the item's own path untouched. Their order
    // matters, since matrix products do not commute.
    InPath path(source);
    if (first)
        path.Transform(*first);
    for (int32_t i = 0; i < transforms.GetCount(); ++i)
        path.Transform(*transforms.GetAt(i));
    ZTRealPointArr points;
    if (int32_t rc = path.ToPolygon(points, tolerance, kFlattenSteps))
        return rc;
    if (points.GetCount() <= 2)
        return 0;
    ZTRealContour contour(nullptr, points);
    if (contour.nError != 0 || contour.GetCount() <= 2)
        return 0;
    if (int32_t rc = out.AddContour(contour))
        return rc;
    made = &out.GetAt(out.GetCount() - 1);
    return 0;
}

// The fill is compared with the document's name for its swatch of no colour; without a host
// document the interchange's English name stands in for it.
bool HasNoFill(const IxUIDRef &document, const InPageItem &item) {
    // A fill that cannot be read or has an empty name counts as no fill.
    ZTWString name;
    if (!item.attributes.GetFillColor(name) || name.IsEmpty())
        return true;
    ZTWString none;
    if (IxDocUtils::GetNoneSwatchName(document, none) != 0 || none.IsEmpty())
        none = ZTWString(u"None");
    return name == none;
}

bool ImageClippingApplies(const InPageItem &item) {
    return item.GetContentKind() == 2 && item.imageItem.GetClipPath().GetPathCount() > 0;
}

void LogPolygon(ZTWriter *logger, const ZTRealPolygon &polygon) {
    for (int32_t c = 0; c < polygon.GetCount(); ++c) {
        const ZTRealContour &contour = polygon.GetAt(c);
        ZTString line;
        line.Format("\tContour %ld, %ld vertices, bRect = %d, bForward = %d\n", static_cast<long>(c),
                    static_cast<long>(contour.GetCount()), static_cast<int>(contour.bRect),
                    static_cast<int>(contour.bForward));
        Log(logger, line);
        for (int32_t v = 0; v < contour.GetCount(); ++v) {
            line.Format("\t\tVertex %ld: %f, %f\n", static_cast<long>(v), contour.GetVertex(v).x,
                        contour.GetVertex(v).y);
            Log(logger, line);
        }
    }
}

// Open paths enclose no area and are skipped, so an item made only of open paths yields an empty
// polygon without an error.
int32_t BuildOutline(const InPageItem &item, ZTRealPolygon &polygon, const InMatrixArr &transforms, double tolerance) {
    InPathArr paths;
    if (int32_t rc = item.GetPaths(paths))
        return rc;
    for (int32_t i = 0; i < paths.GetCount(); ++i) {
        if (paths.GetAt(i)->IsOpen())
            continue;
        ZTRealContour *made = nullptr;
        if (int32_t rc = AddFlattened(*paths.GetAt(i), nullptr, transforms, tolerance, polygon, made))
            return rc;
    }
    return 0;
}

int32_t BuildClipping(const InPageItem &item, ZTRealPolygon &clipping, const InMatrixArr &transforms, double tolerance,
                      ZTWriter *logger) {
    InPathArr paths;
    if (int32_t rc = item.imageItem.GetClipPath().CopyTransformedPaths(paths))
        return rc;
    // Unlike the outline, the clipping paths are first moved by the item's own matrix and only
    // then by the list, which brings both into the same coordinates.
    const InMatrix &own = item.geometry.GetTransform();
    for (int32_t i = 0; i < paths.GetCount(); ++i) {
        // Each path is flattened into a polygon of its own, so that it can be measured and
        // rejected before it reaches the clipping polygon. made points into it and ends with this
        // round of the loop.
        ZTRealPolygon flat;
        ZTRealContour *made = nullptr;
        if (int32_t rc = AddFlattened(*paths.GetAt(i), &own, transforms, tolerance, flat, made))
            return rc;
        if (!made)
            continue;
        if (logger) {
            Log(logger, ZTString("PageItemToPolygon(): clipping path\n"));
            for (int32_t k = 0; k < made->GetCount(); ++k) {
                ZTString line;
                line.Format("\tiVert = %ld: %f, %f\n", static_cast<long>(k), made->GetVertex(k).x,
                            made->GetVertex(k).y);
                Log(logger, line);
            }
        }
        // Slivers thinner than the tolerance would only cut the outline into noise.
        if (made->aBoundRect.Width() < tolerance || made->aBoundRect.Height() < tolerance)
            continue;
        if (int32_t rc = clipping.AddContour(*made))
            return rc;
        if (int32_t rc = clipping.ComputeNesting(nullptr))
            return rc;
    }
    return 0;
}

bool Within(const ZTRealRect &inner, const ZTRealRect &outer, double margin) {
    return inner.left >= outer.left - margin && inner.right <= outer.right + margin &&
           inner.top >= outer.top - margin && inner.bottom <= outer.bottom + margin;
}

int32_t Build(const IxUIDRef &document, const InPageItem &item, ZTRealPolygon &polygon, const InMatrixArr &transforms,
              double tolerance, int32_t useClipping, ZTWriter *logger) {
    if (int32_t rc = BuildOutline(item, polygon, transforms, tolerance))
        return rc;
    const InClipSettings &settings = item.imageItem.GetClipSettings();
    // Each of these cases leaves the plain outline as the result. A filled item keeps it because
    // the fill also shows outside the clipped image.
    if (!useClipping || !ImageClippingApplies(item) || !HasNoFill(document, item) || settings.GetClipType() == 0)
        return 0;
    ZTRealPolygon clipping;
    if (int32_t rc = BuildClipping(item, clipping, transforms, tolerance, logger))
        return rc;
    // If no clipping contour survived the size checks, the outline stands; intersecting it with
    // nothing would make the item vanish.
    if (clipping.GetCount() == 0)
        return 0;
    if (int32_t rc = clipping.MakeSimple(logger))
        return rc;
    if (int32_t rc = polygon.MakeSimple(logger))
        return rc;
    // Bounds are taken after MakeSimple, which may have changed the contours, and the test below
    // relies on them.
    clipping.ComputeBounds();
    polygon.ComputeBounds();
    // Comparing bounds is enough only because the outline is a rectangle. The clipping polygon
    // then replaces it without an intersection, even where it sticks out by up to 1 unit.
    if (polygon.bRect && Within(clipping.aBoundRect, polygon.aBoundRect, 1.0))
        return polygon.Assign(clipping);
    if (logger) {
        Log(logger, ZTString("PageItemToPolygon():\n"));
        Log(logger, ZTString("Box polygon\n"));
        LogPolygon(logger, polygon);
        Log(logger, ZTString("Clipping Path polygon\n"));
        LogPolygon(logger, clipping);
    }
    // The intersection goes into a separate polygon because polygon is still being read as an
    // input.
    ZTRealPolygon section;
    if (int32_t rc = PolygonSectUnionDiff(polygon, clipping, &section, nullptr, nullptr, logger))
        return rc;
    polygon.Reset();
    return polygon.Assign(section);
}

} // namespace page_item_to_polygon

int32_t PageItemToPolygon(const IxUIDRef &document, const InPageItem &item, ZTRealPolygon &polygon,
                          const InMatrixArr &transforms, double tolerance, int32_t useClipping, ZTWriter *logger) {
    polygon.Reset();
    // The tolerance also serves as the least width and height of a clipping contour, so a passed 0
    // would keep slivers; 0.25 becomes 1 and 2.5 stays.
    if (tolerance < 1.0)
        tolerance = 1.0;
    const int32_t rc = page_item_to_polygon::Build(document, item, polygon, transforms, tolerance, useClipping, logger);
    if (rc != 0)
        polygon.Reset();
    return rc;
}
