// Table slug: a generated table frame, its selection and table keys. When tbmkeyi is -1 the
// table's matrix travels in the slug instead of in the database.
#pragma once

#include "host/values/records/TableRecord.h"

#include <cstdint>

class TableSlug : public TableRecord<34> {
public:
    // The matrix is copied when given.
    explicit TableSlug(int32_t selfld = 0, int32_t selkey = -1, int32_t tbmkeyi = 0, int32_t tbfkeyi = 0,
                       int32_t wrapjoin = 0, int32_t selext = -1, const ZTWString &seltext = ZTWString(),
                       ZTStruct *matrix = nullptr);
    TableSlug(const TableSlug &other);
    // Copies the members; type and bytes stay.
    TableSlug &operator=(const TableSlug &other);
};
