// A table record described by a column list at run time, for the record base tests: each
// column has a cell with a member of every column type, and ColumnAddress gives the one that
// matches the column's type.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"
#include "tests/base/core/value/TestBlobs.h"

#include <cstdint>
#include <vector>

namespace recordtest {

// A blob column whose member is a TextBlob instead of a ZTBinary.
constexpr int32_t kTextBlobLength = -9;

struct ColumnDef {
    int32_t flags;
    int32_t type;
    const char *name;
    int32_t length = 0;
};

struct Cell {
    int16_t s = 0;
    int32_t i = 0;
    double d = 0.0;
    ZTString str;
    ZTDatum date;
    ZTBinary bin;
    blobtest::TextBlob text;
    ZTMemo memo;
    ZTNumber num;
    ZTWString wstr;
};

class DescribedRecord : public ZTDataSet2 {
public:
    DescribedRecord(int32_t classId, const char *table, std::vector<ColumnDef> columns)
        : m_classId(classId), m_table(table), m_columns(std::move(columns)), m_cells(m_columns.size()) {}
    DescribedRecord(const DescribedRecord &other) = default;

    int32_t GetClassId() const override { return m_classId; }
    DescribedRecord *Clone() const override { return new DescribedRecord(*this); }
    ZTDataSet2 *NewInstance() const override { return new DescribedRecord(m_classId, m_table, m_columns); }
    const char *TableName() const override { return m_table; }
    int32_t ColumnCount() const override { return static_cast<int32_t>(m_columns.size()); }
    int32_t ColumnType(int32_t i) const override { return m_columns[size_t(i)].type; }
    ZTString ColumnName(int32_t i) const override { return ZTString(m_columns[size_t(i)].name); }
    int16_t ColumnFlags(int32_t i) const override { return static_cast<int16_t>(m_columns[size_t(i)].flags); }
    int32_t ColumnLength(int32_t i) const override { return m_columns[size_t(i)].length; }
    void *ColumnAddress(int32_t i) const override {
        if (i < 0 || i >= ColumnCount())
            return nullptr;
        const Cell &c = m_cells[size_t(i)];
        switch (ColumnType(i)) {
        case 1:
            return MemberAddress(&c.s);
        case 2:
            return MemberAddress(&c.i);
        case 3:
        case 4:
            return MemberAddress(&c.d);
        case 5:
            return MemberAddress(&c.str);
        case 6:
        case 7:
        case 8:
            return MemberAddress(&c.date);
        case 9:
            if (m_columns[size_t(i)].length == kTextBlobLength)
                return MemberAddress(static_cast<const ZTBlob *>(&c.text));
            return MemberAddress(static_cast<const ZTBlob *>(&c.bin));
        case 10:
            return MemberAddress(&c.memo);
        case 12:
            return MemberAddress(&c.num);
        case 14:
            return MemberAddress(&c.wstr);
        default:
            return MemberAddress(&c.i);
        }
    }

    Cell &At(int32_t i) { return m_cells.at(size_t(i)); }
    const Cell &At(int32_t i) const { return m_cells.at(size_t(i)); }

private:
    int32_t m_classId;
    const char *m_table;
    std::vector<ColumnDef> m_columns;
    std::vector<Cell> m_cells;
};

// One column of every type the base knows, the first one the key.
enum MixedColumn : int32_t {
    kKey,
    kShort,
    kReal,
    kText8,
    kDateOnly,
    kTimeOnly,
    kDateTime,
    kBinary,
    kMemo,
    kNumber,
    kText,
    kReal3,
    kTextBlob,
    kMixedCount
};

inline std::vector<ColumnDef> MixedColumns() {
    return {
        {1, 2, "tstkeyi"},
        {0, 1, "tstnums"},
        {0, 4, "tstwertf"},
        {0, 5, "tstcodc"},
        {2, 6, "tstdatd"},
        {2, 7, "tstzeitd"},
        {0, 8, "tstaend"},
        {2, 9, "tstdatb"},
        {0, 10, "tstmemm"},
        {0, 12, "tstbetn"},
        {0, 14, "tstbezc", 250},
        {0, 3, "tstfakf"},
        {0, 9, "tsttxtb", kTextBlobLength},
    };
}

inline DescribedRecord MixedRecord(int32_t classId = 9001, const char *table = "tst") {
    return DescribedRecord(classId, table, MixedColumns());
}

} // namespace recordtest
