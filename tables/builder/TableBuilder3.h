// The table builder: applies a table matrix to the records a data source selected for one
// element and lays out the physical rows and columns of the table. The table module and the
// matrix editor each own one.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "tables/matrix/TableMatrix3.h"

#include <cstdint>

class TableData3;
class _TBTableData3;

class TableBuilder3 {
public:
    TableBuilder3();
    ~TableBuilder3();
    TableBuilder3(const TableBuilder3 &) = delete;
    TableBuilder3 &operator=(const TableBuilder3 &) = delete;

    // Unbinds the data source and forgets the field names and the table.
    void Reset();
    // Clears the working matrix and the laid-out table; the records stay.
    void ResetTable();
    // Binds the data source, takes its field names and selects all its records.
    [[nodiscard]] int32_t SetData(TableData3 *data);
    // The records of the selection field's value (all for field or value 0); 0xC0007 when none.
    [[nodiscard]] int32_t SelectRecords(int32_t fieldId, int32_t valueId);

    // Replaces criterion i and every criterion after it, then builds its level.
    [[nodiscard]] int32_t SetCriterion(uint16_t index, const _FieldEntry3 &entry);
    [[nodiscard]] int32_t SetCriterionFields(uint16_t index, const ZTKeyArr &fieldIds);
    [[nodiscard]] int32_t SetBodyFields(const ZTKeyArr &fieldIds);
    // Lays the table out from the levels built so far.
    [[nodiscard]] int32_t Build();

    // The field names with the builder's own entries 0, -1 and -2.
    const LBArray2 &GetFieldNames() const { return m_fieldNames; }
    // The name of a field id; a list form's name is the list text with the base field's name.
    void GetFieldName(ZTWString &name, int32_t fieldId) const;

    int32_t GetRowCount() const;
    int32_t GetColumnCount() const;
    int32_t GetColumnFieldCount() const;
    int32_t GetRowTreeTopCount() const;
    int32_t GetColumnTreeTopCount() const;
    int32_t GetLongestBodyRowRun() const;
    int32_t GetColumnFieldId(int32_t k) const;

    TableMatrix3 &GetMatrix() { return m_matrix; }
    TableData3 *GetData() const { return m_data; }
    _TBTableData3 *GetRoot() const { return m_root; }

private:
    TableData3 *m_data = nullptr;
    TableMatrix3 m_matrix;
    LBArray2 m_fieldNames;
    ZTWString m_listText;
    ZTWString m_ascendingText;
    ZTWString m_descendingText;
    _TBTableData3 *m_root = nullptr;
};
