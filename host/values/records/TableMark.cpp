/*
 * Builds and copies table marks, in which the embedded matrix counts only while tbmkeyi is -1. In
 * that case tbfkeyi is forced to -1 and the matrix is copied; otherwise a copy clears the target's
 * matrix. Copy constructor and assignment share AssignMembers, and the assignment alone also takes
 * over the base's stored record.
 */
#include "host/values/records/TableMark.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/values/records/TableMatrixMaker.h"

TableMark::TableMark(int32_t selfld, int32_t tbmkeyi, int32_t tbfkeyi, int32_t wrapjoin, int32_t selext,
                     const ZTWString *text, ZTStruct *matrix)
    : TableRecord(selfld, -1, tbmkeyi, tbfkeyi, wrapjoin, selext, text ? *text : ZTWString()) {
    if (tbmkeyi == -1) {
        this->tbfkeyi = -1;
        if (matrix && this->matrix)
            ZTDiscard(CopyTableMatrix(*this->matrix, *matrix),
                      "a copy cannot report; a matrix it cannot copy is left empty");
    }
}

TableMark::TableMark(const TableMark &other) : TableMark() {
    AssignMembers(other);
}

TableMark &TableMark::operator=(const TableMark &other) {
    if (this == &other)
        return *this;
    IxStorageData::operator=(other);
    AssignMembers(other);
    return *this;
}

void TableMark::AssignMembers(const TableMark &other) {
    // Has to come first, as the test below reads the tbmkeyi just copied.
    CopyKeys(other);
    if (tbmkeyi == -1) {
        tbfkeyi = -1;
        if (matrix && other.matrix)
            ZTDiscard(CopyTableMatrix(*matrix, *other.matrix),
                      "a copy cannot report; a matrix it cannot copy is left empty");
    } else if (matrix) {
        (void)matrix->Clear();
    }
}
