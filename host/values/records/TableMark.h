// Table mark: an inline generated table, with the stream of the table slug. Unlike the slug,
// assignment also copies the stored record.
#pragma once

#include "host/values/records/TableRecord.h"

#include <cstdint>

class TableMark : public TableRecord<4> {
public:
    // selkey is -1. The text is copied when given; when tbmkeyi is -1, tbfkeyi becomes -1 and
    // the given matrix is copied.
    explicit TableMark(int32_t selfld = 0, int32_t tbmkeyi = 0, int32_t tbfkeyi = 0, int32_t wrapjoin = 0,
                       int32_t selext = -1, const ZTWString *text = nullptr, ZTStruct *matrix = nullptr);
    TableMark(const TableMark &other);
    // Copies the members, storage type and bytes; the matrix only with tbmkeyi -1, else it
    // is cleared.
    TableMark &operator=(const TableMark &other);

private:
    void AssignMembers(const TableMark &other);
};
