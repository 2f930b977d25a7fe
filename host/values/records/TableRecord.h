// The record of a generated table's selection, what the table slug and the table mark both are:
// the members, their stream (TableRecordIO) and the embedded matrix the record owns. The two
// kinds differ in their storage type, their constructors and in what assignment copies.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/records/TableMatrixMaker.h"
#include "host/values/records/TableRecordIO.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class IXMLAttrReader;
class IXMLAttrWriter;
class IxReader;
class IxWriter;

template <int32_t Type> class TableRecord : public IxStorageData {
public:
    static constexpr int32_t kStorageType = Type;

    TableRecord(const TableRecord &) = delete;
    TableRecord &operator=(const TableRecord &) = delete;
    ~TableRecord() override { delete matrix; }

    bool operator==(const TableRecord &other) const { return TableRecordIO::Equal(*this, other); }
    bool operator!=(const TableRecord &other) const { return !(*this == other); }

    // No table: tbmkeyi 0.
    bool IsDefault() const override { return tbmkeyi == 0; }
    // A fresh slug and a fresh mark hold the same members.
    void ResetMembers() override { TableRecordIO::Reset(*this); }
    // Starts from the defaults, so nothing of an earlier record stays.
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override { return TableRecordIO::Read(*this, reader); }
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override { return TableRecordIO::Write(*this, writer); }
    [[nodiscard]] int32_t WriteAttributes(IXMLAttrWriter &target) const {
        return TableRecordIO::WriteAttributes(*this, target);
    }
    void ReadAttributes(IXMLAttrReader &source) { TableRecordIO::ReadAttributes(*this, source); }

    int32_t selfld;
    int32_t selkey;
    int32_t tbmkeyi;
    int32_t tbfkeyi;
    int32_t wrapjoin;
    // Stored only when selkey is -1.
    int32_t selext;
    // Stored only when selkey is -1 and selfld is not 0.
    ZTWString seltext;
    // The embedded TableMatrix3, owned; stored only when tbmkeyi is -1. Null only when it
    // could not be made.
    ZTStruct *matrix;

protected:
    TableRecord(int32_t selfld, int32_t selkey, int32_t tbmkeyi, int32_t tbfkeyi, int32_t wrapjoin, int32_t selext,
                const ZTWString &seltext)
        : IxStorageData(kStorageType), selfld(selfld), selkey(selkey), tbmkeyi(tbmkeyi), tbfkeyi(tbfkeyi),
          wrapjoin(wrapjoin), selext(selext), seltext(seltext), matrix(NewTableMatrix()) {}
    // Every member but the matrix.
    void CopyKeys(const TableRecord &other) {
        selfld = other.selfld;
        selkey = other.selkey;
        tbmkeyi = other.tbmkeyi;
        tbfkeyi = other.tbfkeyi;
        wrapjoin = other.wrapjoin;
        selext = other.selext;
        seltext = other.seltext;
    }
};
