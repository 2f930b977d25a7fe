// A row class described by a column list at run time, for the statement tests: each column
// has a cell with a member of every column type, and ColumnAddress gives the matching one.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"

#include <cstdint>
#include <vector>

namespace dbtest {

// The name is a borrowed pointer, so it has to outlive the rows; the tests pass string literals.
struct ColumnDef {
    int32_t flags;
    int32_t type;
    const char *name;
};

// Just the member that matches the column's type is used; the others keep their defaults.
struct RowCell {
    int16_t s = 0;
    int32_t i = 0;
    double d = 0.0;
    ZTString str;
    ZTDatum date;
    ZTBinary bin;
    ZTMemo memo;
    ZTNumber num;
    ZTWString wstr;
};

class TestRow : public ZTDataSet2 {
public:
    // The cells are sized from m_columns, because the parameter has already been moved from. This
    // needs m_columns to be declared before m_cells, since members are initialised in declaration
    // order.
    TestRow(int32_t classId, const char *table, std::vector<ColumnDef> columns)
        : m_classId(classId), m_table(table), m_columns(std::move(columns)), m_cells(m_columns.size()) {}
    TestRow(const TestRow &other) = default;

    int32_t GetClassId() const override { return m_classId; }
    TestRow *Clone() const override { return new TestRow(*this); }
    // Gives a row with the same class, table and columns but fresh cells, whereas Clone also
    // copies the values.
    ZTDataSet2 *NewInstance() const override { return new TestRow(m_classId, m_table, m_columns); }
    const char *TableName() const override { return m_table; }
    int32_t ColumnCount() const override { return static_cast<int32_t>(m_columns.size()); }
    int32_t ColumnType(int32_t i) const override { return Has(i) ? m_columns[size_t(i)].type : 0; }
    ZTString ColumnName(int32_t i) const override { return Has(i) ? ZTString(m_columns[size_t(i)].name) : ZTString(); }
    int16_t ColumnFlags(int32_t i) const override { return Has(i) ? int16_t(m_columns[size_t(i)].flags) : int16_t(0); }
    // The address is untyped, so the caller must read it by ColumnType. An index out of range
    // gives null.
    void *ColumnAddress(int32_t i) const override {
        if (!Has(i))
            return nullptr;
        const RowCell &c = m_cells[size_t(i)];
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
            // The cast comes before the type is lost: a reader that expects a ZTBlob must get the
            // address of that base part.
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

    // An index out of range throws here, unlike in the column methods, which answer with 0, null
    // or an empty name.
    RowCell &At(int32_t i) { return m_cells.at(size_t(i)); }
    const RowCell &At(int32_t i) const { return m_cells.at(size_t(i)); }

private:
    bool Has(int32_t i) const { return i >= 0 && i < ColumnCount(); }

    int32_t m_classId;
    const char *m_table;
    std::vector<ColumnDef> m_columns;
    std::vector<RowCell> m_cells;
};

} // namespace dbtest
