/*
 * Builds, compares, stores and measures a shape made of several paths under one matrix. The three
 * Make functions share one helper that empties the target and fills it with a single path. The
 * stored points stay unmapped: GetBounds applies the matrix to a temporary copy of each path, and
 * GetTopLeft builds on that. Transform and Move change the stored points themselves, so their
 * effect comes before the matrix.
 */
#include "interchange/xp/boxes/XpPathGeometry.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"

XpPathGeometry::XpPathGeometry() = default;

XpPathGeometry::XpPathGeometry(const XpPathGeometry &other) : ZTStruct() {
    Assign(other);
}

XpPathGeometry::~XpPathGeometry() = default;

namespace {

// Clears first, so the old paths, matrix and flags are gone even when a later step fails. If a
// point cannot be added, out stays empty; if the path cannot be added, out has its flags but no
// path.
int32_t XpPathGeometryMake(XpPathGeometry &out, const ZTRealPoint *points, int32_t count, int32_t pointFlags,
                           int32_t pathFlags, int32_t geometryFlags) {
    out.Clear();
    XpPath path;
    path.SetFlags(pathFlags);
    for (int32_t i = 0; i < count; ++i) {
        if (const int32_t rc = path.AddPoint(XpPathPoint(pointFlags, points[i])))
            return rc;
    }
    out.SetFlags(geometryFlags);
    return out.AddPath(path);
}

} // namespace

int32_t XpPathGeometry::MakeLine(XpPathGeometry &out, const ZTRealPoint &start, const ZTRealPoint &end) {
    const ZTRealPoint points[] = {start, end};
    return XpPathGeometryMake(out, points, 2, 1, 0, 0);
}

int32_t XpPathGeometry::MakeRectangle(XpPathGeometry &out, const ZTRealRect &rect) {
    // Four corners are enough, because flattening a path joins the last point to the first.
    const ZTRealPoint points[] = {ZTRealPoint(rect.left, rect.top), ZTRealPoint(rect.right, rect.top),
                                  ZTRealPoint(rect.right, rect.bottom), ZTRealPoint(rect.left, rect.bottom)};
    return XpPathGeometryMake(out, points, 4, 1, 0, 0);
}

int32_t XpPathGeometry::MakeTriangle(XpPathGeometry &out, const ZTRealPoint &p1, const ZTRealPoint &p2,
                                     const ZTRealPoint &p3) {
    // Here p1 is repeated, so the joining segment from last to first has no length. The path flags
    // 0xE0 include XpPath::kCurves (0x20), so reading the path back keeps its direction points as
    // stored.
    const ZTRealPoint points[] = {p1, p2, p3, p1};
    return XpPathGeometryMake(out, points, 4, 0, 0xE0, 0x93E4);
}

XpPathGeometry &XpPathGeometry::Assign(const XpPathGeometry &other) {
    if (this != &other) {
        ZTDiscard(m_paths.AssignFrom(other.m_paths), "a copy has no result to give; one short of memory stays partial");
        m_matrix.Assign(other.m_matrix);
        m_flags = other.m_flags;
    }
    return *this;
}

bool XpPathGeometry::IsEqual(const XpPathGeometry &other) const {
    // The count is compared before the loop, which uses one index for both lists.
    if (m_paths.GetCount() != other.m_paths.GetCount() || !m_matrix.Equals(other.m_matrix) || m_flags != other.m_flags)
        return false;
    for (int32_t i = 0; i < m_paths.GetCount(); ++i) {
        if (!m_paths.GetItem(i)->IsEqual(*other.m_paths.GetItem(i)))
            return false;
    }
    return true;
}

int32_t XpPathGeometry::Clear() {
    m_paths.SetSize(0);
    m_matrix.Clear();
    m_flags = 0;
    return m_error = 0;
}

// A geometry without paths is still not empty when its flags or matrix are set.
bool XpPathGeometry::IsEmpty() const {
    return m_paths.GetCount() == 0 && m_matrix.IsEmpty() && m_flags == 0;
}

int32_t XpPathGeometry::ReadValues(ZTTagReader &reader) {
    return XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        switch (tag) {
        case 1:
            return XpRecordReader::ReadItem<XpPath>(reader, m_paths);
        case 2:
            return reader.ReadStruct(m_matrix);
        case 3:
            return reader.ReadLong(m_flags);
        default:
            return XpRecordReader::kUnknownTag;
        }
    });
}

int32_t XpPathGeometry::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    for (int32_t i = 0; i < m_paths.GetCount(); ++i)
        out.Struct(1, *m_paths.GetItem(i));
    out.Struct(2, m_matrix);
    out.Long(3, m_flags);
    return out.Finish(*this);
}

int32_t XpPathGeometry::AddPath(const XpPath &path) {
    return m_paths.AddCopy(path);
}

// The points take this matrix now and the geometry's own one later, in GetBounds.
void XpPathGeometry::Transform(const XpMatrix &matrix) {
    for (int32_t i = 0; i < m_paths.GetCount(); ++i)
        m_paths.GetItem(i)->Transform(matrix);
}

void XpPathGeometry::GetBounds(ZTRealRect &bounds) const {
    for (int32_t i = 0; i < m_paths.GetCount(); ++i) {
        // Maps a copy, so that measuring leaves the stored points alone and can be repeated with
        // the same result.
        XpPath mapped(*m_paths.GetItem(i));
        mapped.Transform(m_matrix);
        ZTRealRect one;
        mapped.GetBounds(one);
        // The first path replaces whatever the caller's rectangle held; only later paths are
        // united with it.
        if (i == 0)
            bounds = one;
        else
            bounds.Union(one);
    }
}

void XpPathGeometry::GetTopLeft(ZTRealPoint &point) const {
    ZTRealRect bounds;
    GetBounds(bounds);
    point = ZTRealPoint(bounds.left, bounds.top);
}

// The offset applies before the geometry's matrix: under a matrix that doubles x, a dx of 5 shifts
// the bounds by 10.
void XpPathGeometry::Move(double dx, double dy) {
    for (int32_t i = 0; i < m_paths.GetCount(); ++i)
        m_paths.GetItem(i)->Move(dx, dy);
}
