// The table builder: applies a table matrix to the records a data source selected for one
// element and lays out the physical rows and columns of the table. The table module and the
// matrix editor each own one.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "tables/matrix/TableMatrix3.h"

#include <cstdint>

class MCTableMatrix3;
class TREle3;
class TableData3;
class _TBTableData3;
class _TMRowArr3;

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
    // Every body field whose sort is no longer a choice loses it.
    void CheckBodyFieldSorts();

    // Applies the part of the source matrix that fits the data: strict stops at the first misfit
    // with 0xC0008; otherwise misfits are dropped and the result is 0xC0008 at the end. Sub tables
    // that do not line up cut the matrix there with 0xC000D.
    [[nodiscard]] int32_t ApplyMatrix(const TableMatrix3 &source, bool strict, bool acceptListBases);

    bool IsGroupFieldAllowed(uint16_t index, int32_t fieldId) const;
    bool IsCriterionFieldAllowed(uint16_t index, int32_t fieldId) const;

    // Choice lists of the matrix editor, (name, key), sorted by name ignoring case.
    [[nodiscard]] int32_t AddFieldChoice(int32_t fieldId, LBArray2 &list, bool ascendingAsZero) const;
    [[nodiscard]] int32_t GetGroupFieldChoices(uint16_t index, LBArray2 &list) const;
    [[nodiscard]] int32_t GetSortChoices(uint16_t index, LBArray2 &list, int32_t current) const;
    [[nodiscard]] int32_t GetCriterionFieldChoices(uint16_t index, LBArray2 &list) const;
    [[nodiscard]] int32_t CollectBodyFieldKeys();
    [[nodiscard]] int32_t GetBodyFieldChoices(LBArray2 &list);
    [[nodiscard]] int32_t GetListSortChoices(LBArray2 &list, int32_t listFieldId, int32_t current);
    [[nodiscard]] int32_t GetCriterionListSortChoices(LBArray2 &list, uint16_t index, int32_t listFieldId,
                                                      int32_t current) const;

    // One cell by row and column field entry; the cell is cleared first.
    [[nodiscard]] int32_t GetCell(int32_t row, int32_t columnField, TREle3 &cell) const;
    // The value text of that cell; empty when it cannot be resolved.
    void GetCellText(ZTWString &text, int32_t row, int32_t columnField) const;
    // The logical table, the caller's to delete; null on error.
    [[nodiscard]] int32_t BuildRows(_TMRowArr3 *&table) const;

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

    // The preview list of this builder, made on first request and kept by the builder. 0x70019
    // when it cannot be made (model null).
    [[nodiscard]] int32_t GetListModel(MCTableMatrix3 *&model);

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
    int32_t m_bodyKeysValid = 0;
    ZTKeyArr m_bodyListFields;
    ZTKeyArr m_bodySortFields;
    MCTableMatrix3 *m_listModel = nullptr;

    bool HasName(int32_t fieldId) const;
    bool InAnyCriterionList(int32_t fieldId) const;
    int32_t AddListSortEntries(LBArray2 &list, const ZTKeyArr &candidates, int32_t base, int32_t current) const;
};
