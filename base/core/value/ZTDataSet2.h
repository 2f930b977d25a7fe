// Base of every table record (generated row and key classes). A derived class describes its
// columns (type, name, flags, length, member address) and its identity (class id, table
// name); this base turns that description into equality and ordering, hashing, clearing,
// text conversion, key comparison across classes of one table, change lists, column copies
// and a three-way merge. It adds no data member of its own.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ZTKeyArr;
class _CDSKeyInfo;

// Column type codes (the member that holds the value):
//   1 int16_t, 2 int32_t, 3 and 4 double, 5 ZTString, 6 date, 7 time, 8 date and time (ZTDatum),
//   9 a ZTBlob (ColumnAddress gives its ZTBlob part, which for a ZTBinary is the member itself),
//   10 ZTMemo, 12 ZTNumber, 14 ZTWString; 11 and 13 are unassigned and never touched.
// Flag bits read here: 0x1 key column, 0x8 holds the key of another table.
class ZTDataSet2 : public ZTObject {
public:
    ZTDataSet2();
    ZTDataSet2(const ZTDataSet2 &other);
    ZTDataSet2 &operator=(const ZTDataSet2 &) { return *this; }
    ~ZTDataSet2() override;
    const ZTDataSet2 *AsDataSet() const final { return this; }

    // Slot 4: same class id and equal columns.
    bool IsEqual(const ZTObject &other) const override;
    // Slot 5: by class id, then column count, then the columns in order.
    int32_t Compare(const ZTObject &other) const override;
    ZTDataSet2 *Clone() const override = 0;
    // Slot 7: the value of the hash column, -1 when there is none.
    int32_t HashValue() const override;

    virtual void Clear();                    // slot 8
    virtual void ClearKey();                 // slot 9
    virtual int32_t HashColumn() const;      // slot 10
    virtual const char *TableName() const;   // slot 11
    virtual int32_t ColumnCount() const = 0; // slot 12
    virtual int32_t ColumnType(int32_t i) const = 0;
    virtual ZTString ColumnName(int32_t i) const = 0;
    virtual int16_t ColumnFlags(int32_t i) const = 0;
    virtual int32_t ColumnLength(int32_t i) const;
    // Slot 17: the member holding column i, null for an index out of range. The caller may
    // write through it; MemberAddress helps a derived const implementation.
    virtual void *ColumnAddress(int32_t i) const = 0;
    virtual ZTDataSet2 *NewInstance() const = 0;
    // Slot 19: row classes give a new key object holding their key values.
    virtual ZTDataSet2 *NewKeyObj() const;
    virtual ZTString GetText(int32_t i) const;                  // slot 20
    virtual int32_t SetFromText(int32_t i, const char *text);   // slot 21
    virtual ZTWString GetWText(int32_t i) const;                // slot 22
    virtual int32_t SetValue(int32_t i, const ZTWString &text); // slot 23

    // Equal column count and every column of equal type and value; class ids are not looked at.
    bool IsEqual(const ZTDataSet2 &other) const;
    // Exact, case-sensitive; -1 when absent.
    int32_t FindColumn(const char *name) const;
    int32_t HasKey() const;
    int32_t GetKeyColumns(ZTKeyArr &out) const;
    // Three-way comparison of column i here with column j of the other record.
    int32_t CompareColumn(int32_t i, const ZTDataSet2 &other, int32_t j) const;
    // Equality for change detection: texts that differ only in their line breaks count as equal.
    int32_t ColumnEquals(int32_t i, const ZTDataSet2 &other, int32_t j) const;
    // The key information of this record's class, made on first use; null when out of memory.
    _CDSKeyInfo *GetKeyInfo() const;
    // Three-way comparison by key columns, also across classes that describe the same table.
    int32_t CompareKeys(const ZTDataSet2 &other) const;
    // "name=value, ..." of the key columns (of all columns when there is no key) for messages.
    ZTString DescribeKey() const;
    // Indexes of the columns that differ from the other record of the same class.
    int32_t GetChangedColumns(const ZTDataSet2 &other, ZTKeyArr &out, const ZTKeyArr *skip = nullptr) const;
    int32_t CopyColumns(const ZTDataSet2 &other, const ZTKeyArr &columns);
    // Applies to this record what `changed` changed against `ancestor`. Columns this record
    // changed differently are conflicts: 0x700CB, and without a conflicts list nothing is
    // applied; with one the other changes are applied and the conflicts listed.
    int32_t MergeChanges(const ZTDataSet2 &ancestor, const ZTDataSet2 &changed, const ZTKeyArr *ignore = nullptr,
                         ZTKeyArr *conflicts = nullptr);

    // Records alive in the process; the key registry lives while there is one.
    static int32_t GetLiveCount();
    static bool HasKeyRegistry();

protected:
    static void *MemberAddress(const void *member) { return const_cast<void *>(member); }
};
