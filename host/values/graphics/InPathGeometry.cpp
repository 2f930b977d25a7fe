/*
 * Keeps copies of paths in their inner coordinates, together with one matrix and a rectangle that
 * stands in while there are no paths. Results in outer coordinates come from temporary or
 * handed-out copies that are transformed, so the stored paths stay as they were added. GetBounds
 * and GetTransformOffset rest on GetBoundsWithMatrix, and both CopyTransformedPaths forms rest on
 * CopyPaths. Comparing, clearing and streaming cover the rectangle too, even when paths make
 * GetBounds ignore it.
 */
#include "host/values/graphics/InPathGeometry.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "platform/sys/Memory.h"

#include <algorithm>

InPathGeometry::InPathGeometry() = default;

InPathGeometry::InPathGeometry(const InPathGeometry &other) : ZTStruct() {
    *this = other;
}

InPathGeometry::~InPathGeometry() = default;

InPathGeometry &InPathGeometry::operator=(const InPathGeometry &other) {
    // Without this test a self-assignment would delete the very paths that the loop below copies.
    if (this == &other)
        return *this;
    m_transform = other.m_transform;
    m_bounds = other.m_bounds;
    m_paths.DeleteAll();
    for (int32_t i = 0; i < other.m_paths.GetCount(); ++i)
        ZTDiscard(m_paths.AddCopy(*other.m_paths.GetAt(i)),
                  "a copy cannot report; without memory it has fewer elements");
    return *this;
}

int32_t InPathGeometry::Clear() {
    m_paths.DeleteAll();
    m_transform = InMatrix();
    m_bounds.SetZero();
    return 0;
}

bool InPathGeometry::IsEmpty() const {
    // A geometry without paths still counts as filled when its matrix or rectangle differs from
    // the default.
    return m_paths.GetCount() == 0 && m_transform == InMatrix() && m_bounds.IsZero();
}

bool InPathGeometry::operator==(const InPathGeometry &other) const {
    if (m_paths.GetCount() != other.m_paths.GetCount() || m_transform != other.m_transform ||
        m_bounds != other.m_bounds)
        return false;
    // The counts are equal here, so one index fits both lists; the same paths in another order
    // compare as different.
    for (int32_t i = 0; i < m_paths.GetCount(); ++i) {
        if (*m_paths.GetAt(i) != *other.m_paths.GetAt(i))
            return false;
    }
    return true;
}

int32_t InPathGeometry::AddPath(const InPath &path) {
    return m_paths.AddCopy(path);
}

int32_t InPathGeometry::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kPath: {
            // The id comes once for each path, so stream order becomes list order. Reading into a
            // local keeps a path that failed halfway out of the list.
            InPath path;
            const int32_t rc = reader.ReadStruct(path);
            return rc == 0 ? m_paths.AddCopy(path) : rc;
        }
        case kTransform:
            return reader.ReadStruct(m_transform);
        case kBoundsLeft:
            return reader.ReadDouble(m_bounds.left);
        case kBoundsTop:
            return reader.ReadDouble(m_bounds.top);
        case kBoundsRight:
            return reader.ReadDouble(m_bounds.right);
        case kBoundsBottom:
            return reader.ReadDouble(m_bounds.bottom);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InPathGeometry::WriteValues(ZTTagWriter &writer) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_paths.GetCount(); ++i)
        rc = writer.WriteStruct(kPath, *m_paths.GetAt(i));
    // A path that fails ends the writing before the transform and bounds, and its code is kept in
    // m_error as well as returned.
    if (rc != 0)
        return m_error = rc;
    InValueWriter out(writer);
    out.Struct(kTransform, m_transform);
    out.Rect(kBoundsLeft, m_bounds);
    return m_error = out.GetResult();
}

int32_t InPathGeometry::GetBoundsWithMatrix(const InMatrix &matrix, ZTRealRect &bounds) const {
    bounds.SetZero();
    for (int32_t i = 0; i < m_paths.GetCount(); ++i) {
        // Transform changes a path in place, so it works on a copy and the stored path keeps its
        // inner coordinates.
        InPath *copy = psys::New<InPath>(*m_paths.GetAt(i));
        if (!copy)
            return ZTErr::ALLOCERR;
        copy->Transform(matrix);
        ZTRealRect pathBounds;
        int32_t rc = copy->GetBounds(pathBounds);
        // Deleted before the result is checked, so the failure exit frees the copy too.
        psys::Delete(copy);
        if (rc != 0)
            return rc;
        // The first path replaces the zero rectangle instead of joining it: a path from 10 to 20
        // would otherwise get a left edge of 0.
        if (i == 0) {
            bounds = pathBounds;
        } else {
            // Paths spanning 10 to 20 and 15 to 40 across give left 10 and right 40.
            bounds.left = std::min(bounds.left, pathBounds.left);
            bounds.top = std::min(bounds.top, pathBounds.top);
            bounds.right = std::max(bounds.right, pathBounds.right);
            bounds.bottom = std::max(bounds.bottom, pathBounds.bottom);
        }
    }
    return 0;
}

int32_t InPathGeometry::GetBounds(ZTRealRect &bounds) const {
    if (m_paths.GetCount() == 0) {
        // The stored rectangle is handed out as it is, without the transform.
        bounds = m_bounds;
        return 0;
    }
    return GetBoundsWithMatrix(m_transform, bounds);
}

// Copies appended before a failure stay in the caller's list, so an error can leave it partly
// extended.
int32_t InPathGeometry::CopyPaths(InPathArr &paths, const InMatrix *extra) const {
    for (int32_t i = 0; i < m_paths.GetCount(); ++i) {
        InPath *copy = psys::New<InPath>(*m_paths.GetAt(i));
        if (!copy)
            return ZTErr::ALLOCERR;
        // The order matters: the extra matrix applies to coordinates that the transform has
        // already mapped.
        copy->Transform(m_transform);
        if (extra)
            copy->Transform(*extra);
        if (int32_t rc = paths.Add(copy)) {
            // The list has not taken the copy when Add fails, so it is released here.
            psys::Delete(copy);
            return rc;
        }
    }
    return 0;
}

int32_t InPathGeometry::CopyTransformedPaths(InPathArr &paths) const {
    return CopyPaths(paths, nullptr);
}

int32_t InPathGeometry::CopyTransformedPaths(InPathArr &paths, const InMatrix &extra) const {
    return CopyPaths(paths, &extra);
}

// Adds the offset to the point's present value, so the caller must set a starting value; an error
// leaves the point untouched.
int32_t InPathGeometry::GetTransformOffset(ZTRealPoint &point) const {
    if (m_paths.GetCount() > 0) {
        ZTRealRect inner, outer;
        // The default matrix yields the bounds before the geometry's own transform.
        if (int32_t rc = GetBoundsWithMatrix(InMatrix(), inner))
            return rc;
        if (int32_t rc = GetBounds(outer))
            return rc;
        double x = inner.left, y = inner.top;
        m_transform.TransformPoint(x, y);
        point.x += x - outer.left;
        point.y += y - outer.top;
        return 0;
    }
    // GetBounds would return this rectangle untransformed, so its corners are mapped here one by
    // one.
    const double corners[4][2] = {{m_bounds.left, m_bounds.top},
                                  {m_bounds.right, m_bounds.top},
                                  {m_bounds.right, m_bounds.bottom},
                                  {m_bounds.left, m_bounds.bottom}};
    double topLeftX = 0.0, topLeftY = 0.0, minX = 0.0, minY = 0.0;
    for (int i = 0; i < 4; ++i) {
        double x = corners[i][0], y = corners[i][1];
        m_transform.TransformPoint(x, y);
        if (i == 0) {
            // The minima start from a real corner; starting from 0 would be wrong when every
            // mapped coordinate is positive.
            topLeftX = minX = x;
            topLeftY = minY = y;
        } else {
            minX = std::min(minX, x);
            minY = std::min(minY, y);
        }
    }
    // A rectangle 10 wide and 20 high at the origin, under a transform taking (x, y) to (-y, x),
    // keeps its top-left at (0, 0) while the smallest x becomes -20, so the point moves by (20,
    // 0).
    point.x += topLeftX - minX;
    point.y += topLeftY - minY;
    return 0;
}
