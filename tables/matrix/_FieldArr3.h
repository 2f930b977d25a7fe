// The field list of a table matrix: a criterion's dependent fields or the body fields. Body
// entries are arranged in lines: an entry after the first with the flag NewLine opens the next
// line.
#pragma once

#include "tables/matrix/_TFieldArr3.h"

#include <cstdint>

class ZTKeyArr;

class _FieldArr3 : public _TFieldArr3 {
public:
    _FieldArr3() = default;

    // Position of the last entry with that field id, -1 when none.
    int16_t FindField(int32_t fieldId) const;
    // Empties keys, then appends every field id in order.
    [[nodiscard]] int32_t GetIds(ZTKeyArr &keys) const;
    // Makes the field ids equal to ids, keeping sort key and flags of the entries that stay; more
    // than kMaxEntries ids is 0x70023 with the list unchanged.
    [[nodiscard]] int32_t SetIds(const ZTKeyArr &ids);
    // Number of lines and entries of the longest line; 0 and 0 when empty.
    void GetLayout(uint16_t &lines, uint16_t &longest) const;
    // The field at a line and a position, its entry's index in *index; 0 and the entry count
    // when there is none.
    int32_t GetFieldAtCell(int16_t line, int16_t position, int16_t *index = nullptr) const;
    // Appends an entry; 0x70023 once the list holds kMaxEntries.
    [[nodiscard]] int32_t Append(const _FieldEntry3 &entry);
    [[nodiscard]] int32_t CopyFrom(const _FieldArr3 &other) { return ZTDynArr2::CopyFrom(other); }
};
