// Helpers shared by the generated table classes (of the data model and of the database layer's
// own tables); nothing else includes this.
#pragma once

#include "db/ZTTableDesc.h"

#include <cstddef>

#include <cstdint>

class ZTDataSet2;

namespace ztdm {

// Builds a column record by field name, so that the generated tables do not depend on the
// order of the record's fields.
constexpr ZTColumnDesc Column(const char *name, int32_t type, int32_t length, int16_t flags) {
    ZTColumnDesc column{};
    column.name = name;
    column.type = type;
    column.length = length;
    column.flags = flags;
    return column;
}

// The number of leading key columns of a description.
template <std::size_t N> constexpr int32_t KeyCount(const ZTColumnDesc (&columns)[N]) {
    int32_t n = 0;
    while (static_cast<std::size_t>(n) < N && (columns[n].flags & ZTColumnFlags::Key))
        ++n;
    return n;
}

// Column i of the first count columns; an index outside them reads as an empty record
// (type 0, no name) rather than past the table.
inline const ZTColumnDesc &ColumnAt(const ZTTableDesc &desc, int32_t count, int32_t i) {
    static constexpr ZTColumnDesc kNone = Column("", 0, 0, 0);
    return i >= 0 && i < count ? desc.columns[i] : kNone;
}

// A cleared object of the source's class assigned from the source; null when memory is
// exhausted or the copy fails.
template <class T> T *CloneRecord(const T &source) {
    T *copy = new T;
    if (copy && (*copy = source) != 0) {
        delete copy;
        copy = nullptr;
    }
    return copy;
}

} // namespace ztdm
