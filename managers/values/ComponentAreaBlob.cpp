/*
 * Turns a list of polygons into a flat sequence of tagged members and back. Writing emits a start
 * member per polygon, then an x and a y per point. Reading gathers points in one open polygon,
 * which goes to the list when the next start or the end of the stream arrives. Both ReadValues and
 * SetPolygons drop the polygons held before.
 */
#include "managers/values/ComponentAreaBlob.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/geometry/PolygonArr.h"
#include "platform/sys/Memory.h"

namespace {
constexpr int16_t kPolygonStart = 0;
constexpr int16_t kPointX = 1;
constexpr int16_t kPointY = 2;

// A polygon of fewer than three points encloses nothing and is dropped; a kept one passes to
// the list. The current polygon is always handed over or deleted.
int32_t FinishPolygon(PolygonArr &polygons, ZTPolygon *&current) {
    // The caller's pointer is cleared first, so after any outcome it no longer refers to a polygon
    // that was handed over or deleted, and the cleanup in ReadValues cannot delete it a second
    // time.
    ZTPolygon *done = current;
    current = nullptr;
    if (!done)
        return 0;
    if (done->GetCount() < 3) {
        psys::Delete(done);
        return 0;
    }
    const int32_t rc = polygons.Add(done);
    // The list owns the polygon only once Add has succeeded.
    if (rc != 0)
        psys::Delete(done);
    return rc;
}
} // namespace

ComponentAreaBlob::~ComponentAreaBlob() {
    m_polygons.SetSize(0);
}

int32_t ComponentAreaBlob::Clear() {
    ZTStruct::Clear();
    SetError(0);
    m_polygons.SetSize(0);
    return 0;
}

int32_t ComponentAreaBlob::WriteValues(ZTTagWriter &writer) {
    SetError(0);
    for (int32_t i = 0; i < m_polygons.GetCount(); ++i) {
        const ZTPolygon *polygon = m_polygons.GetAt(i);
        // ReadValues skips this index and goes by stream order alone. A polygon without points
        // still writes its start member and is dropped on reading.
        if (int32_t rc = writer.WriteShort(kPolygonStart, static_cast<int16_t>(i)))
            return rc;
        for (int32_t p = 0; polygon && p < polygon->GetCount(); ++p) {
            const ZTPair &point = polygon->GetAt(p);
            if (int32_t rc = writer.WriteLong(kPointX, point.x))
                return rc;
            if (int32_t rc = writer.WriteLong(kPointY, point.y))
                return rc;
        }
    }
    return 0;
}

// Returns 1 on success and the error code otherwise, whereas the stored error is 0 on success.
int32_t ComponentAreaBlob::ReadValues(ZTTagReader &reader) {
    Clear();
    ZTPolygon *current = nullptr;
    // True between an x and its y. A start, a second x or a y out of turn is then reported as a
    // structure error.
    bool pending = false;
    ZTPair point;
    // Members of later writers are passed over, so their blobs stay readable.
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) -> int32_t {
        if (id == kPolygonStart) {
            int32_t read = reader.SkipValue();
            if (read == 0 && pending)
                read = ZTErr::SQL_BLSTRUCT;
            if (read == 0)
                read = FinishPolygon(m_polygons, current);
            if (read == 0) {
                current = psys::New<ZTPolygon>();
                if (!current)
                    read = ZTErr::ALLOCERR;
            }
            return read;
        }
        if (id == kPointX) {
            if (!current || pending)
                return ZTErr::SQL_BLSTRUCT;
            point = ZTPair(0, 0);
            const int32_t read = reader.ReadLong(point.x);
            pending = read == 0;
            return read;
        }
        if (id == kPointY) {
            if (!current || !pending)
                return ZTErr::SQL_BLSTRUCT;
            int32_t read = reader.ReadLong(point.y);
            if (read == 0)
                read = current->Add(point);
            pending = false;
            return read;
        }
        return ZTMemberLoop::kUnknownMember;
    });
    // The end of the stream counts as success; a point still pending is dropped.
    if (rc == 1)
        rc = 0;
    // No start member follows the last polygon, so it is finished here. Members 0, 1, 2, 1, 2 give
    // two points and thus no polygon.
    if (rc == 0) {
        rc = FinishPolygon(m_polygons, current);
    } else {
        psys::Delete(current);
    }
    SetError(rc);
    return rc == 0 ? 1 : rc;
}

// The argument must not be this object's own list, because Clear empties that before the copying
// begins.
int32_t ComponentAreaBlob::SetPolygons(const PolygonArr &polygons) {
    Clear();
    if (polygons.GetCount() == 0)
        return 0;
    return m_polygons.AppendCopies(polygons);
}
