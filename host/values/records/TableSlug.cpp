#include "host/values/records/TableSlug.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/values/records/TableMatrixMaker.h"

TableSlug::TableSlug(int32_t selfld, int32_t selkey, int32_t tbmkeyi, int32_t tbfkeyi, int32_t wrapjoin, int32_t selext,
                     const ZTWString &seltext, ZTStruct *matrix)
    : TableRecord(selfld, selkey, tbmkeyi, tbfkeyi, wrapjoin, selext, seltext) {
    if (matrix && this->matrix)
        ZTDiscard(CopyTableMatrix(*this->matrix, *matrix),
                  "a copy cannot report; a matrix it cannot copy is left empty");
}

TableSlug::TableSlug(const TableSlug &other) : TableSlug() {
    *this = other;
}

TableSlug &TableSlug::operator=(const TableSlug &other) {
    if (this == &other)
        return *this;
    CopyKeys(other);
    if (matrix && other.matrix)
        ZTDiscard(CopyTableMatrix(*matrix, *other.matrix),
                  "a copy cannot report; a matrix it cannot copy is left empty");
    return *this;
}
