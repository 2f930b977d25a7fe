#include "managers/values/ComponentAreaBlob.h"

#include "base/core/object/ZTErrors.h"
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
    ZTPolygon *done = current;
    current = nullptr;
    if (!done)
        return 0;
    if (done->GetCount() < 3) {
        psys::Delete(done);
        return 0;
    }
    const int32_t rc = polygons.Add(done);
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

int32_t ComponentAreaBlob::ReadValues(ZTTagReader &reader) {
    Clear();
    ZTPolygon *current = nullptr;
    bool pending = false;
    ZTPair point;
    int32_t rc = 0;
    for (;;) {
        int16_t id = 0;
        uint16_t textLength = 0;
        rc = reader.ReadTag(id, textLength);
        if (rc != 0)
            break;
        if (id == kPolygonStart) {
            rc = reader.SkipValue();
            if (rc == 0 && pending)
                rc = ZTErr::SQL_BLSTRUCT;
            if (rc == 0)
                rc = FinishPolygon(m_polygons, current);
            if (rc == 0) {
                current = psys::New<ZTPolygon>();
                if (!current)
                    rc = ZTErr::ALLOCERR;
            }
        } else if (id == kPointX) {
            if (!current || pending) {
                rc = ZTErr::SQL_BLSTRUCT;
            } else {
                point = ZTPair(0, 0);
                rc = reader.ReadLong(point.x);
                pending = rc == 0;
            }
        } else if (id == kPointY) {
            if (!current || !pending) {
                rc = ZTErr::SQL_BLSTRUCT;
            } else {
                rc = reader.ReadLong(point.y);
                if (rc == 0)
                    rc = current->Add(point);
                pending = false;
            }
        } else {
            // Members of later writers are passed over, so their blobs stay readable.
            rc = reader.SkipValue();
        }
        if (rc != 0)
            break;
    }
    // The end of the stream counts as success; a point still pending is dropped.
    if (rc == 1)
        rc = 0;
    if (rc == 0) {
        rc = FinishPolygon(m_polygons, current);
    } else {
        psys::Delete(current);
    }
    SetError(rc);
    return rc == 0 ? 1 : rc;
}

int32_t ComponentAreaBlob::SetPolygons(const PolygonArr &polygons) {
    Clear();
    if (polygons.GetCount() == 0)
        return 0;
    return m_polygons.AppendCopies(polygons);
}
