/*
 * Builds a polygon from contours and works out whether it is simple, how its contours nest and
 * what area it covers. Contours are appended through AppendCopy, which makes this polygon their
 * owner; the two AddContour variants then go through Appended, which sets simplicity and nesting
 * back to unknown. GetArea needs nSimple to be 1, so CheckSimple, MarkSimple or one of the
 * constructors that sets it must come first. Holes subtract from the area only after
 * ComputeNesting, which ranks contours with GetWindingNumber and turns them to match their level.
 */
#include "base/geometry/ZTRealPolygon.h"

#include <initializer_list>

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/string/ZTString.h"
#include "base/geometry/PolygonArr.h"
#include "base/geometry/ZTGeoConstants.h"
#include "base/geometry/ZTGeoPrimitives.h"
#include "base/geometry/ZTPolygon.h"
#include "base/geometry/ZTPolygonOps.h"
#include "base/geometry/ZTRealSegment.h"
#include "platform/sys/Memory.h"

namespace {
// The list of ZTString lets callers mix literals and converted numbers, each piece becoming a
// ZTString before the join.
ZTString Cat(std::initializer_list<ZTString> pieces) {
    ZTString text;
    for (const ZTString &piece : pieces)
        text += piece;
    return text;
}

void Trace(ZTWriter *trace, const ZTString &text) {
    if (trace)
        trace->WriteString(text);
}

const char kWind[] = "ZTRealPolygon::GetWindingNumber(): ";

void TraceWind(ZTWriter *trace, const char *event, int32_t wind) {
    // Checked here as well as in Trace so that no string is built when nothing is traced.
    if (!trace)
        return;
    trace->WriteString(Cat({kWind, event, ", nWind = ", ZTStringFromInt(static_cast<int16_t>(wind)), "\n"}));
}
} // namespace

ZTRealPolygon::ZTRealPolygon(const ZTRealPolygon &other) : ZTRealContourArr() {
    Assign(other);
}

ZTRealPolygon &ZTRealPolygon::operator=(const ZTRealPolygon &other) {
    Assign(other);
    return *this;
}

// The analysis is taken from the contour's cached fields without a new Analyse, so those fields
// must be current. A lone contour has nothing around it, hence level 0 and valid nesting.
ZTRealPolygon::ZTRealPolygon(const ZTRealContour &contour) {
    int32_t index;
    int32_t rc = AppendCopy(contour, &index);
    if (rc != 0) {
        nError = rc;
        return;
    }
    GetAt(index).nNestingLevel = 0;
    nSimple = contour.nSimple;
    bRect = contour.bRect;
    bNestingValid = 1;
    iLeftContour = 0;
    aBoundRect = contour.aBoundRect;
}

ZTRealPolygon::ZTRealPolygon(const ZTRealRect &rect) {
    ZTRealContour contour(this, rect);
    int32_t rc = contour.nError;
    int32_t index;
    if (rc == 0)
        rc = AppendCopy(contour, &index);
    if (rc != 0) {
        nError = rc;
        return;
    }
    GetAt(index).nNestingLevel = 0;
    aBoundRect = rect;
    nSimple = 1;
    bRect = 1;
    iLeftContour = 0;
    bNestingValid = 1;
}

ZTRealPolygon::ZTRealPolygon(const PolygonArr &polygons) {
    // Stands in for null entries, which then go through the same constructor and error check as
    // any other polygon.
    const ZTPolygon empty;
    for (int32_t i = 0; i < polygons.GetCount(); ++i) {
        const ZTPolygon *p = polygons.GetAt(i);
        ZTRealContour contour(this, p ? *p : empty);
        int32_t rc = contour.nError;
        if (rc == 0)
            rc = AppendCopy(contour, nullptr);
        if (rc != 0) {
            nError = rc;
            return;
        }
    }
    // Simplicity and nesting stay unknown here; only the rectangle flag and the bounds are
    // derived.
    bRect = GetCount() == 1 && GetAt(0).bRect ? 1 : 0;
    ComputeBounds();
}

ZTRealPolygon::~ZTRealPolygon() {
    SetSize(0);
}

// The contour copy brings its source's owner along, so pPolygon is redirected here. A failed
// append leaves no partial contour behind: a copy whose vertex count differs from the source is
// removed and reported as ALLOCERR.
int32_t ZTRealPolygon::AppendCopy(const ZTRealContour &contour, int32_t *index) {
    // Read before the append: the contour may live in this polygon's own block.
    const int32_t vertices = contour.GetCount();
    int32_t at = -1;
    int32_t rc = Add(contour, &at);
    if (rc == 0 && GetAt(at).GetCount() != vertices) {
        // The vertex copy ran out of memory; the array cannot tell.
        RemoveAt(at);
        rc = ZTErr::ALLOCERR;
    }
    if (rc != 0)
        return rc;
    GetAt(at).pPolygon = this;
    if (index)
        *index = at;
    return 0;
}

void ZTRealPolygon::Reset() {
    SetSize(0);
    aBoundRect.SetZero();
    nSimple = -1;
    bRect = 0;
    iLeftContour = 0;
    bNestingValid = 0;
    nError = 0;
}

int32_t ZTRealPolygon::Assign(const ZTRealPolygon &other) {
    // Without this test the SetSize(0) below would empty the source too.
    if (&other == this)
        return 0;
    SetSize(0);
    for (int32_t i = 0; i < other.GetCount(); ++i) {
        int32_t rc = AppendCopy(other.GetAt(i), nullptr);
        if (rc != 0) {
            nError = rc;
            return rc;
        }
    }
    aBoundRect = other.aBoundRect;
    nSimple = other.nSimple;
    bRect = other.bRect;
    iLeftContour = other.iLeftContour;
    bNestingValid = other.bNestingValid;
    nError = other.nError;
    return 0;
}

// Compares by index, so the same outline stored from a different start vertex, or the same
// contours in another order, is unequal. Flags, bounds and levels play no part.
bool ZTRealPolygon::IsEqual(const ZTRealPolygon &other) const {
    if (GetCount() != other.GetCount())
        return false;
    for (int32_t c = 0; c < GetCount(); ++c) {
        const ZTRealContour &a = GetAt(c);
        const ZTRealContour &b = other.GetAt(c);
        if (a.GetCount() != b.GetCount())
            return false;
        for (int32_t i = 0; i < a.GetCount(); ++i) {
            if (a[i] != b[i])
                return false;
        }
    }
    return true;
}

void ZTRealPolygon::ComputeBounds() {
    if (GetCount() == 0) {
        aBoundRect.SetZero();
        return;
    }
    aBoundRect = GetAt(0).aBoundRect;
    iLeftContour = 0;
    for (int32_t c = 1; c < GetCount(); ++c) {
        const ZTRealRect &r = GetAt(c).aBoundRect;
        // The strict comparison keeps the earlier contour on a tie: lefts of 3, 1, 1 give
        // iLeftContour 1.
        if (r.left < aBoundRect.left) {
            aBoundRect.left = r.left;
            iLeftContour = c;
        }
        if (r.top < aBoundRect.top)
            aBoundRect.top = r.top;
        if (r.bottom > aBoundRect.bottom)
            aBoundRect.bottom = r.bottom;
        if (r.right > aBoundRect.right)
            aBoundRect.right = r.right;
    }
}

int32_t ZTRealPolygon::AddContour(const ZTRealContour &contour) {
    int32_t index;
    int32_t rc = AppendCopy(contour, &index);
    if (rc != 0) {
        nError = rc;
        return rc;
    }
    return Appended(index);
}

int32_t ZTRealPolygon::AddContourTaking(ZTRealContour &contour) {
    // An empty contour, then the points and fields moved in.
    int32_t index;
    // The append comes first, so if it fails the caller's contour still has its points. The
    // contour is used again after the append, so it must not be an item of this polygon, whose
    // block may have moved.
    int32_t rc = AppendCopy(ZTRealContour(), &index);
    if (rc != 0) {
        nError = rc;
        return rc;
    }
    ZTRealContour &cell = GetAt(index);
    cell.TakeFrom(contour);
    // TakeFrom copies the owner field as well, so it is set again afterwards.
    cell.pPolygon = this;
    return Appended(index);
}

int32_t ZTRealPolygon::Appended(int32_t index) {
    ZTRealContour &copy = GetAt(index);
    copy.Analyse();
    // The level came along from the source and says nothing about the place in this polygon.
    copy.nNestingLevel = -1;
    bRect = GetCount() == 1 && copy.bRect ? 1 : 0;
    nSimple = -1;
    bNestingValid = 0;
    if (GetCount() == 1) {
        // The first contour replaces the rectangle outright, so bounds left from earlier contents
        // do not leak in.
        aBoundRect = copy.aBoundRect;
        iLeftContour = 0;
    } else {
        // Must precede the Union, which lowers aBoundRect.left to the new contour's left and would
        // make this test fail.
        if (copy.aBoundRect.left < aBoundRect.left)
            iLeftContour = index;
        aBoundRect.Union(copy.aBoundRect);
    }
    return 0;
}

void ZTRealPolygon::CheckSimple(ZTWriter *trace) {
    nError = 0;
    bool allSimple = true;
    // Stops at the first error or the first contour that is not simple, since one is enough to
    // decide. Contours with a known answer are not tested again.
    for (int32_t c = 0; c < GetCount() && nError == 0 && allSimple; ++c) {
        ZTRealContour &contour = GetAt(c);
        if (contour.nSimple == -1) {
            contour.CheckSimple(nullptr);
            nError = contour.nError;
        }
        allSimple = contour.nSimple == 1;
    }
    bool found = false;
    // Contours simple by themselves may still cross one another, which is tested here for the
    // whole set.
    if (nError == 0 && allSimple)
        nError = PolygonSelfIntersects(*this, true, nullptr, &found, trace);
    // After an error nSimple keeps its former value; nError tells the caller that it was not
    // renewed.
    if (nError == 0)
        nSimple = allSimple && !found ? 1 : 0;
}

// Takes the caller's word without testing. The contours are marked too because GetArea asks each
// of them, and a contour refuses unless its own nSimple is 1.
int32_t ZTRealPolygon::MarkSimple(bool computeNesting, ZTWriter *trace) {
    nSimple = 1;
    for (int32_t c = 0; c < GetCount(); ++c)
        GetAt(c).nSimple = 1;
    return computeNesting ? ComputeNesting(trace) : 0;
}

int32_t ZTRealPolygon::MakeSimple(ZTWriter *trace) {
    if (nSimple == 1)
        return 0;
    for (int32_t c = 0; c < GetCount(); ++c) {
        if (!GetAt(c).bForward) {
            GetAt(c).Reverse();
            // Reversed holes no longer follow the nesting, should the resolution fail.
            bNestingValid = 0;
        }
    }
    // The result is collected in a separate polygon, and the contours here are replaced only on
    // success. Assign then makes copies owned by this polygon.
    ZTRealPolygon resolved;
    int32_t rc = PolygonSelfIntersects(*this, false, &resolved, nullptr, trace);
    if (rc == 0) {
        Reset();
        rc = Assign(resolved);
    }
    nError = rc;
    return rc;
}

int32_t ZTRealPolygon::ComputeNesting(ZTWriter *trace) {
    // Code that changes or turns contours must clear this flag, as Appended and MakeSimple do, or
    // the old levels stay.
    if (bNestingValid)
        return 0;
    const int32_t count = GetCount();
    for (int32_t c = 0; c < count; ++c)
        GetAt(c).nNestingLevel = -1;
    int32_t remaining = count;
    // Each pass gives its level to the contours that no remaining contour encloses. With an
    // outline, a hole and an island all running forward, pass 0 counts 0, 1 and 2, so only the
    // outline gets level 0; pass 1 ignores it and takes the hole, pass 2 the island.
    for (int16_t level = 0; remaining > 0; ++level) {
        int32_t assigned = 0;
        for (int32_t c = 0; c < count; ++c) {
            ZTRealContour &contour = GetAt(c);
            if (contour.nNestingLevel == -1 && GetWindingNumber(contour, level, trace) == 0) {
                contour.nNestingLevel = level;
                ++assigned;
                --remaining;
            }
        }
        // Rightmost vertices at one x (within the tolerance) can leave a pass empty; the
        // remaining contours then share this level so that the passes end.
        if (assigned == 0 || level == INT16_MAX) {
            for (int32_t c = 0; c < count; ++c) {
                if (GetAt(c).nNestingLevel == -1)
                    GetAt(c).nNestingLevel = level;
            }
            remaining = 0;
        }
    }
    bNestingValid = 1;
    for (int32_t c = 0; c < count; ++c) {
        ZTRealContour &contour = GetAt(c);
        const bool even = contour.nNestingLevel % 2 == 0;
        // Turns a contour when it is even but backward, or odd but forward. This waits until all
        // levels are set because turning one would change the signs counted in later passes.
        if (even != (contour.bForward != 0))
            contour.Reverse();
    }
    return 0;
}

// With y down, an edge going up to the right of the point counts +1 and one going down counts -1.
// For the forward rectangle (0,0), (0,10), (10,10), (10,0) and the point (4,5), the right edge
// runs up and gives 1, while the left edge lies behind the point and adds nothing.
int16_t ZTRealPolygon::GetWindingNumber(const ZTRealContour &contour, int16_t level, ZTWriter *trace) const {
    // GetVertex needs a vertex; returning 0 also lets ComputeNesting place an empty contour in its
    // first pass.
    if (contour.GetCount() == 0)
        return 0;
    const ZTRealPoint p = contour.GetVertex(contour.iRightVertex);
    const double fY0 = p.y;
    int32_t nWind = 0;
    for (int32_t s = 0; s < GetCount(); ++s) {
        const ZTRealContour &other = GetAt(s);
        if (&other == &contour)
            continue;
        // Contours given the current level still count, so the outcome of a pass does not depend
        // on contour order.
        if (other.nNestingLevel >= 0 && other.nNestingLevel < level)
            continue;
        const ZTRealRect &r = other.aBoundRect;
        // The rectangle must reach at least as far right as the point and extend past its y by the
        // tolerance both ways. The left side needs no test: a closed outline wholly to the right
        // is crossed both ways and sums to 0.
        if (!(p.x <= r.right && r.top <= fY0 - kGeoTolerance && fY0 + kGeoTolerance <= r.bottom))
            continue;
        // Tested before the call because the text would otherwise be built for each contour even
        // without a writer.
        if (trace) {
            Trace(trace, Cat({kWind, "fY0 = ", ZTStringFromDouble(fY0), "\n"}));
            ZTString line;
            line.Format("ZTRealPolygon::GetWindingNumber(): intersecting with contour with bounds (l, t, r, b): "
                        "%f, %f, %f, %f\n",
                        r.left, r.top, r.right, r.bottom);
            Trace(trace, line);
        }
        const int32_t n = other.GetCount();
        for (int32_t j = 0; j < n; ++j) {
            const ZTRealPoint &v1 = other.GetVertex(j);
            const ZTRealPoint &v2 = other.GetVertex(j + 1);
            const double fY1 = v1.y;
            const double fY2 = v2.y;
            if (trace) {
                Trace(trace, Cat({kWind, "iEdge = ", ZTStringFromLong(j), ", fY1 = ", ZTStringFromDouble(fY1),
                                  ", fY2 = ", ZTStringFromDouble(fY2), "\n"}));
            }
            // A horizontal edge runs along the ray and cannot cross it; its neighbours decide.
            if (fY1 == fY2)
                continue;
            // The sign is relative to the edge's direction, so upward edges are tested for below 0
            // and downward ones for above 0. Exactly 0 counts for neither.
            const double fOffLine = GetSideOfLine(p, ZTRealSegment(v1, v2));
            double fY3 = other.GetVertex(j + 2).y;
            // If the next edge is horizontal, one vertex further shows which way the outline
            // leaves the ray.
            if (fY3 == fY2)
                fY3 = other.GetVertex(j + 3).y;
            if (trace) {
                Trace(trace, Cat({kWind, "iEdge = ", ZTStringFromLong(j), ", fY3 = ", ZTStringFromDouble(fY3),
                                  ", fOffLine = ", ZTStringFromDouble(fOffLine), "\n"}));
            }
            // An edge that ends on the ray counts only when the outline turns back to the
            // side it came from; the next edge then counts with the opposite sign.
            if (fY1 == fY0) {
                if (fY2 < fY0 && fOffLine < 0.0) {
                    ++nWind;
                    TraceWind(trace, "start pt at same y-pos as fY0, fY2 < fV0, fOffLine < 0", nWind);
                } else if (fY2 > fY0 && fOffLine > 0.0) {
                    --nWind;
                    TraceWind(trace, "start pt at same y-pos as fY0, fY2 > fV0, fOffLine > 0", nWind);
                }
            } else if (fY1 > fY0) {
                // With fY0 = 10 and the edges right of the point, heights 15, 10, 5 count nothing
                // here and +1 on the next edge, one crossing in all. Heights 15, 10, 15 count +1
                // here and -1 on the next edge, so a mere touch sums to 0.
                if ((fY2 < fY0 || (fY2 == fY0 && fY3 > fY0)) && fOffLine < 0.0) {
                    ++nWind;
                    TraceWind(trace, "start pt below fY0, fY2 < fV0, fOffLine < 0", nWind);
                }
            } else {
                if ((fY2 > fY0 || (fY2 == fY0 && fY3 < fY0)) && fOffLine > 0.0) {
                    --nWind;
                    TraceWind(trace, "start pt above fY0, fY2 > fV0, fOffLine > 0", nWind);
                }
            }
        }
    }
    return static_cast<int16_t>(nWind);
}

int32_t ZTRealPolygon::GetArea(double &area) {
    area = 0.0;
    if (nSimple != 1)
        return ZTErr::REALGEO_POLYNOTSIMPLE;
    // Height times width, whichever way the vertices run: left 1, top 2, right 5, bottom 9 gives 7
    // * 4 = 28.
    if (bRect) {
        area = (aBoundRect.bottom - aBoundRect.top) * (aBoundRect.right - aBoundRect.left);
        return 0;
    }
    // Summed apart so that area stays 0 if a contour fails. A forward outline of 100 and a
    // backward hole of 20 give 100 - 20 = 80.
    double sum = 0.0;
    for (int32_t c = 0; c < GetCount(); ++c) {
        double part;
        int32_t rc = GetAt(c).GetArea(part);
        if (rc != 0)
            return rc;
        sum += part;
    }
    area = sum;
    return 0;
}

// Shifting everything alike leaves simplicity, nesting and the leftmost contour as they were, so
// only coordinates change.
void ZTRealPolygon::Translate(const ZTRealPoint &offset) {
    for (int32_t c = 0; c < GetCount(); ++c)
        GetAt(c).Translate(offset);
    aBoundRect.left += offset.x;
    aBoundRect.right += offset.x;
    aBoundRect.top += offset.y;
    aBoundRect.bottom += offset.y;
}

int32_t ZTRealPolygon::ToIntPolygons(PolygonArr &out) const {
    out.SetSize(0);
    for (int32_t c = 0; c < GetCount(); ++c) {
        ZTPolygon *polygon = psys::New<ZTPolygon>();
        int32_t rc = polygon ? GetAt(c).ToIntPolygon(*polygon) : ZTErr::ALLOCERR;
        if (rc == 0)
            rc = out.Add(polygon);
        if (rc != 0) {
            // The polygon belongs to this loop until Add succeeds, so a failure deletes it here.
            // Emptying the output gives the caller either all contours or none.
            psys::Delete(polygon);
            out.SetSize(0);
            return rc;
        }
    }
    return 0;
}
