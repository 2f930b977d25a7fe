#include "host/values/records/TableSlug.h"

#include "host/values/records/TableMatrixMaker.h"
#include "host/values/records/TableRecordIO.h"

TableSlug::TableSlug(int32_t selfld, int32_t selkey, int32_t tbmkeyi, int32_t tbfkeyi, int32_t wrapjoin, int32_t selext,
                     const ZTWString &seltext, ZTStruct *matrix)
    : IxStorageData(kStorageType), selfld(selfld), selkey(selkey), tbmkeyi(tbmkeyi), tbfkeyi(tbfkeyi),
      wrapjoin(wrapjoin), selext(selext), seltext(seltext), matrix(NewTableMatrix()) {
    if (matrix && this->matrix)
        (void)CopyTableMatrix(*this->matrix, *matrix);
}

TableSlug::TableSlug(const TableSlug &other) : TableSlug() {
    *this = other;
}

TableSlug &TableSlug::operator=(const TableSlug &other) {
    if (this == &other)
        return *this;
    selfld = other.selfld;
    selkey = other.selkey;
    tbmkeyi = other.tbmkeyi;
    tbfkeyi = other.tbfkeyi;
    wrapjoin = other.wrapjoin;
    selext = other.selext;
    seltext = other.seltext;
    if (matrix && other.matrix)
        (void)CopyTableMatrix(*matrix, *other.matrix);
    return *this;
}

TableSlug::~TableSlug() {
    delete matrix;
}

bool TableSlug::operator==(const TableSlug &other) const {
    return TableRecordIO::Equal(*this, other);
}

bool TableSlug::IsDefault() const {
    return tbmkeyi == 0;
}

int32_t TableSlug::ReadMembers(IxReader &reader) {
    return TableRecordIO::Read(*this, reader);
}

int32_t TableSlug::WriteMembers(IxWriter &writer) {
    return TableRecordIO::Write(*this, writer);
}

int32_t TableSlug::WriteAttributes(IXMLAttrWriter &target) const {
    return TableRecordIO::WriteAttributes(*this, target);
}

void TableSlug::ReadAttributes(IXMLAttrReader &source) {
    TableRecordIO::ReadAttributes(*this, source);
}
