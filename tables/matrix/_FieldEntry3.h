// One field of a table matrix: a field id with its sort key and flags, held by value.
//
// Field ids: above 0 a data field; 0 an empty field; -1 the table-body marker among a
// criterion's dependent fields; -2 the builder's "empty field" entry; below -2 the list form of
// field f, stored as -(f + 2). Sort keys: +f ascending by f, -f descending, 0 none.
#pragma once

#include <cstdint>

struct _FieldEntry3 {
    // Body field flag.
    static constexpr uint32_t NewLine = 0x01;
    // Criterion flags, in the criterion's own entry.
    static constexpr uint32_t Repeat = 0x02;
    static constexpr uint32_t Behind = 0x04;
    static constexpr uint32_t Vertical = 0x10;
    static constexpr uint32_t Show = 0x20;
    static constexpr uint32_t ExtraRows = 0x40;
    static constexpr uint32_t SubTable = 0x80;

    // Field ids with a meaning of their own.
    static constexpr int32_t EmptyField = 0;
    static constexpr int32_t TableBody = -1;
    static constexpr int32_t EmptyFieldName = -2;

    int32_t FieldId = 0;
    int32_t SortKey = 0;
    uint32_t Flags = 0;

    bool operator==(const _FieldEntry3 &) const = default;
};

// Ids come from stored matrices, so the arithmetic wraps instead of overflowing; the ids at the
// ends of the range name no field either way.
// The base field of a list form (-(f + 2) gives f); every other id as it is.
constexpr int32_t ListFieldBase(int32_t id) {
    return id < -2 ? static_cast<int32_t>(0u - static_cast<uint32_t>(id) - 2u) : id;
}
// The list form of field f.
constexpr int32_t ListFieldOf(int32_t f) {
    return static_cast<int32_t>(0u - static_cast<uint32_t>(f) - 2u);
}
constexpr int32_t AbsFieldId(int32_t id) {
    return id < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(id)) : id;
}
