#include "host/values/records/TableMark.h"

#include "host/values/records/TableMatrixMaker.h"
#include "host/values/records/TableRecordIO.h"

TableMark::TableMark(int32_t selfld, int32_t tbmkeyi, int32_t tbfkeyi, int32_t wrapjoin, int32_t selext,
                     const ZTWString *text, ZTStruct *matrix)
    : IxStorageData(kStorageType), selfld(selfld), selkey(-1), tbmkeyi(tbmkeyi), tbfkeyi(tbfkeyi), wrapjoin(wrapjoin),
      selext(selext), matrix(NewTableMatrix()) {
    if (text)
        seltext = *text;
    if (tbmkeyi == -1) {
        this->tbfkeyi = -1;
        if (matrix && this->matrix)
            (void)CopyTableMatrix(*this->matrix, *matrix);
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
    selfld = other.selfld;
    selkey = other.selkey;
    tbmkeyi = other.tbmkeyi;
    tbfkeyi = other.tbfkeyi;
    wrapjoin = other.wrapjoin;
    selext = other.selext;
    seltext = other.seltext;
    if (tbmkeyi == -1) {
        tbfkeyi = -1;
        if (matrix && other.matrix)
            (void)CopyTableMatrix(*matrix, *other.matrix);
    } else if (matrix) {
        (void)matrix->Clear();
    }
}

TableMark::~TableMark() {
    delete matrix;
}

bool TableMark::operator==(const TableMark &other) const {
    return TableRecordIO::Equal(*this, other);
}

bool TableMark::IsDefault() const {
    return tbmkeyi == 0;
}

int32_t TableMark::ReadMembers(IxReader &reader) {
    return TableRecordIO::Read(*this, reader);
}

int32_t TableMark::WriteMembers(IxWriter &writer) {
    return TableRecordIO::Write(*this, writer);
}

int32_t TableMark::WriteAttributes(IXMLAttrWriter &target) const {
    return TableRecordIO::WriteAttributes(*this, target);
}

void TableMark::ReadAttributes(IXMLAttrReader &source) {
    TableRecordIO::ReadAttributes(*this, source);
}
