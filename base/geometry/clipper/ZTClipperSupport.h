// Small helpers shared by the phases of the polygon clipper.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPolygon.h"

namespace clipper_detail {

inline ZTString Cat(std::initializer_list<ZTString> pieces) {
    ZTString text;
    for (const ZTString &piece : pieces)
        text += piece;
    return text;
}

inline bool IsSide(int32_t status) {
    return status == 1 || status == 2;
}

// Inside becomes outside and the other way round.
inline int32_t OppositeSide(int32_t status) {
    return status == 1 ? 2 : 1;
}

// Even-odd crossing count of a ray from p toward +x over the edges of the contour, with no
// edge skipped: a nearly horizontal edge counts like any other.
inline bool InsideContour(const ZTRealPoint &p, const ZTRealContour &contour) {
    bool inside = false;
    const int32_t n = contour.GetCount();
    for (int32_t i = 0, j = n - 1; i < n; j = i++) {
        const ZTRealPoint &a = contour[i];
        const ZTRealPoint &b = contour[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// The same over every contour of the polygon.
inline bool InsideContours(const ZTRealPoint &p, const ZTRealPolygon &polygon) {
    bool inside = false;
    for (int32_t c = 0; c < polygon.GetCount(); ++c) {
        if (InsideContour(p, polygon.GetAt(c)))
            inside = !inside;
    }
    return inside;
}

// Leaves the place of an inconsistent graph with the error handler, when there is one.
inline int32_t ReportInternalError(const char *where) {
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->SetErrorText(where, ZTErr::REALGEO_CLIP_INTERNALERR);
    return ZTErr::REALGEO_CLIP_INTERNALERR;
}

} // namespace clipper_detail
