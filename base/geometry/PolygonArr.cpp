/*
 * Adds ownership to a pointer array by deleting the polygons before their pointers are dropped.
 */
#include "base/geometry/PolygonArr.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

PolygonArr::~PolygonArr() {
    DeletePolygons();
}

void PolygonArr::DeletePolygons() {
    for (int32_t i = 0; i < GetCount(); ++i) {
        psys::Delete(GetAt(i));
        // The count does not change here, so the slots are nulled to leave no dangling pointers.
        m_items[i] = nullptr;
    }
}

void PolygonArr::SetSize(int32_t n) {
    DeletePolygons();
    ZTPtrArr::SetSize(n);
}

void PolygonArr::DeleteAt(int32_t i) {
    psys::Delete(static_cast<ZTPolygon *>(RemoveAt(i)));
}

int32_t PolygonArr::AppendCopies(const PolygonArr &source) {
    // Taken once, so appending an array to itself copies just the original entries.
    const int32_t n = source.GetCount();
    for (int32_t i = 0; i < n; ++i) {
        const ZTPolygon *src = source.GetAt(i);
        ZTPolygon *copy = psys::New<ZTPolygon>();
        if (!copy)
            return ZTErr::ALLOCERR;
        // A null source entry becomes an empty polygon, which keeps the positions aligned.
        int32_t rc = src ? copy->CopyFrom(*src) : 0;
        if (rc == 0)
            rc = Add(copy);
        if (rc != 0) {
            psys::Delete(copy);
            return rc;
        }
    }
    return 0;
}
