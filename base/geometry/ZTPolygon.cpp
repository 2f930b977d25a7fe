/*
 * Edits an integer point list through the inherited array, with index -1 standing for the end.
 * Adding and inserting pass the array's error code back, and an insertion that fails part way
 * keeps the points already placed.
 */
#include "base/geometry/ZTPolygon.h"

#include <cstdint>

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"

ZTPolygon::ZTPolygon(const ZTPolygon &other) : ZTPairArr() {
    CopyFrom(other);
}

ZTPair ZTPolygon::GetPoint(int32_t index) const {
    if (index < 0 || index >= GetCount())
        return ZTPair();
    return GetAt(index);
}

int32_t ZTPolygon::InsertPoint(const ZTPair &point, int32_t index) {
    if (index == -1 || index >= GetCount())
        return Add(point);
    return InsertAt(index, point);
}

int32_t ZTPolygon::InsertPoints(const ZTPolygon &other, int32_t index) {
    // Summed in 64 bits, because two large counts could overflow 32.
    if (int64_t(GetCount()) + other.GetCount() > INT32_MAX)
        return ZTErr::ALLOCERR;
    // Inserting a polygon into itself reads from a snapshot of its points.
    if (&other == this) {
        ZTPolygon copy(other);
        // The copy constructor returns no code, so a failed copy shows only in its count.
        if (copy.GetCount() != other.GetCount())
            return ZTErr::ALLOCERR;
        return InsertPoints(copy, index);
    }
    const int32_t n = other.GetCount();
    for (int32_t i = 0; i < n; ++i) {
        int32_t rc = InsertPoint(other.GetAt(i), index);
        if (rc != 0)
            return rc;
        // Moving on keeps the order: points P and Q inserted at 1 land at 1 and 2.
        if (index != -1)
            ++index;
    }
    return 0;
}

int32_t ZTPolygon::RemovePoint(int32_t index) {
    if (GetCount() == 0)
        return 0;
    if (index == -1)
        index = GetCount() - 1;
    if (index >= 0 && index < GetCount())
        RemoveAt(index);
    return 0;
}

int32_t ZTPolygon::Close() {
    if (GetCount() < 2 || IsClosed())
        return 0;
    // Taken by value, so that growth of the array inside Add cannot disturb it.
    const ZTPair first = GetAt(0);
    return Add(first);
}

bool ZTPolygon::IsClosed() const {
    return GetCount() >= 2 && GetAt(GetCount() - 1) == GetAt(0);
}

void ZTPolygon::Clear() {
    SetSize(0);
}

int32_t ZTPolygon::CopyFrom(const ZTPolygon &other) {
    return ZTDynArr2::CopyFrom(other);
}
