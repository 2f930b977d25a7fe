// The clipping path of a Photoshop image as integer polygons in the pixels of the current
// image, one per subpath.
#include "base/geometry/bitmap/IMBmp.h"

#include <cstring>

#include "base/geometry/PolygonArr.h"
#include "base/geometry/ZTBezier.h"
#include "base/geometry/ZTPolygon.h"
#include "base/geometry/bitmap/ImageResource.h"
#include "platform/sys/Memory.h"

namespace {

constexpr double kFixedOne = 16777216.0;
constexpr int32_t kFlattenSteps = 16;

int32_t Scale(int32_t value, double factor) {
    return static_cast<int32_t>(value * factor + 0.5);
}

ZTPair ScalePoint(const ZTPair &p, double sx, double sy) {
    return ZTPair(Scale(p.x, sx), Scale(p.y, sy));
}

// Whether a, b and c lie on one line, in exact integer arithmetic.
bool Collinear(const ZTPair &a, const ZTPair &b, const ZTPair &c) {
    return static_cast<int64_t>(a.y - b.y) * (b.x - c.x) == static_cast<int64_t>(b.y - c.y) * (a.x - b.x);
}

// Drops the inner points of straight runs, walking backwards; the ends stay.
void RemoveCollinear(ZTPolygon &piece) {
    int32_t c = piece.GetCount() - 1;
    for (int32_t b = piece.GetCount() - 2; b >= 1; --b) {
        if (Collinear(piece.GetPoint(b - 1), piece.GetPoint(b), piece.GetPoint(c))) {
            piece.RemovePoint(b);
            --c;
        } else {
            c = b;
        }
    }
}

} // namespace

bool IMBmp::HasClippingPath() {
    if (!m_resources || !IsValid())
        return false;
    for (int32_t i = 0; i < m_resources->GetCount(); ++i) {
        const ImageResource *r = m_resources->GetAt(i);
        if (r && r->GetId() == IMAGE_RESOURCE_CLIPPING_PATH_NAME)
            return true;
    }
    return false;
}

void IMBmp::GetClippingPolygons(PolygonArr &out) {
    out.SetSize(0);
    if (!HasClippingPath())
        return;

    int32_t width = 0, height = 0;
    GetSize(width, height);
    const double sx = width / kFixedOne;
    const double sy = height / kFixedOne;

    // The name stored in the last name resource; it chooses the path.
    const ImageResource *nameResource = nullptr;
    for (int32_t i = 0; i < m_resources->GetCount(); ++i) {
        const ImageResource *r = m_resources->GetAt(i);
        if (r && r->GetId() == IMAGE_RESOURCE_CLIPPING_PATH_NAME)
            nameResource = r;
    }
    const int32_t dataSize = nameResource->GetDataSize();
    if (dataSize < 1)
        return;
    const uint8_t *name = nameResource->GetData() + 1;
    const int32_t nameLength = nameResource->GetData()[0];
    // A name longer than its resource names no path.
    if (nameLength == 0 || nameLength > dataSize - 1)
        return;

    ZTBezier bezier;
    for (int32_t i = 0; i < m_resources->GetCount(); ++i) {
        const ImageResource *r = m_resources->GetAt(i);
        if (!r || !r->block || r->block[6] != nameLength || std::memcmp(r->block + 7, name, nameLength) != 0)
            continue;
        const int32_t subpaths = r->CountSubpaths();
        for (int32_t k = 0; k < subpaths; ++k) {
            ZTPolygon *polygon = nullptr;
            const int32_t segments = r->GetSegmentCount(k);
            for (int32_t l = 0; l < segments; ++l) {
                ZTPair start, end, control1, control2;
                if (!r->GetSegment(k, l, start, end, control1, control2))
                    break; // the knots stop short of their count
                if (!polygon && !(polygon = psys::New<ZTPolygon>()))
                    return;
                ZTPolygon piece;
                if (bezier.Flatten(piece, ScalePoint(start, sx, sy), ScalePoint(end, sx, sy),
                                   ScalePoint(control1, sx, sy), ScalePoint(control2, sx, sy), kFlattenSteps) != 0)
                    break;
                RemoveCollinear(piece);
                // The point a segment shares with the one before is dropped.
                if (polygon->GetCount() > 0 && piece.GetCount() > 1 &&
                    Collinear(polygon->GetPoint(polygon->GetCount() - 1), piece.GetPoint(0), piece.GetPoint(1)))
                    piece.RemovePoint(0);
                if (polygon->InsertPoints(piece, -1) != 0)
                    break;
            }
            if (polygon && (polygon->GetCount() < 3 || out.Add(polygon) != 0))
                psys::Delete(polygon);
        }
    }
}

int32_t IMBmp::ClipWithColor(int32_t red, int32_t green, int32_t blue) {
    (void)red, (void)green, (void)blue;
    return 0;
}
