// The builder's record of one table: its records, its two group trees (rows from the vertical
// criteria, columns from the horizontal ones), its sub tables and its laid-out rows, columns and
// column field entries. The root table belongs to the builder; a Sub table criterion splits a
// table into one sub table per pair of row band and column band.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTHashObj.h"
#include "tables/builder/TBGroupNode3.h"
#include "tables/builder/_TBDInfoArr3.h"
#include "tables/builder/_TBDIterArr3.h"
#include "tables/builder/_TBMCInfoArr3.h"

#include <cstdint>

class TMRow3;
class TREle3;
class TableBuilder3;
class _TMRowArr3;
class TableData3;
class TableMatrix3;

class _TBTableData3 : public ZTHashObj {
public:
    _TBTableData3(TableBuilder3 *builder, uint16_t level, int32_t rowBand, int32_t columnBand);
    ~_TBTableData3() override;
    _TBTableData3(const _TBTableData3 &) = delete;
    _TBTableData3 &operator=(const _TBTableData3 &) = delete;

    // Sub tables are kept by their row band.
    int32_t Hash() const override { return RowBand; }

    // Trees, counts, sub tables, rows, columns and column fields go; the records stay.
    void Reset();
    void SetData(TableData3 *data);
    [[nodiscard]] int32_t SetRecords(const ZTKeyArr &keys);
    _TBTableData3 *FindSubTable(int32_t rowBand, int32_t columnBand) const;
    TBDInfo3 *GetInfo(int32_t index, bool rows);
    int32_t GetRowCount() const { return Rows.GetCount(); }
    int32_t GetColumnCount() const { return Columns.GetCount(); }
    int32_t GetColumnFieldCount() const { return ColumnFields.GetCount(); }
    int32_t GetRowTreeTopCount() const { return RowTree ? RowTree->GetKeyCount() : 0; }
    int32_t GetColumnTreeTopCount() const { return ColumnTree ? ColumnTree->GetKeyCount() : 0; }
    int32_t GetColumnFieldId(int32_t k) const;
    int32_t GetLongestBodyRowRun() const;

    // Group trees and sub tables.
    [[nodiscard]] int32_t BuildLevel(uint16_t level);
    [[nodiscard]] int32_t BuildTreeLevel(TBGroupNode3 *node, uint16_t level, const ZTKeyArr &records);
    uint16_t GetLeafCount(const TBGroupNode3 *node) const;
    // 0 found, minus the leaves passed when not found, a positive error.
    int32_t GetLeafRecords(const TBGroupNode3 *node, int32_t index, ZTKeyArr &records) const;
    int32_t GetRowCapacity(const TBGroupNode3 *node) const;
    void TruncateTree(TBGroupNode3 *node, uint16_t level);
    void TruncateLevels(uint16_t level);
    bool LevelHasVariation(uint16_t level, int32_t fieldId);
    bool IsDependentField(uint16_t level, int32_t fieldId);
    [[nodiscard]] int32_t CollectCellListFields(ZTKeyArr &candidates, ZTKeyArr &found);
    void CountCriterionFields();
    bool IsHomogeneous() const;
    bool SameRowLayout(const _TBTableData3 &other) const;
    bool SameColumnLayout(const _TBTableData3 &other) const;

    // Rows and columns.
    [[nodiscard]] int32_t Build();
    [[nodiscard]] int32_t InitCursors(_TBDIterArr3 &cursors, TBGroupNode3 *root) const;
    static bool CursorsAtStart(const _TBDIterArr3 &cursors, int32_t first);
    static bool CursorsAtEnd(const _TBDIterArr3 &cursors, int32_t first);
    static int32_t AdvanceCursors(_TBDIterArr3 &cursors);

    // Cells and the logical table.
    [[nodiscard]] int32_t GetCell(int32_t row, int32_t column, TREle3 &cell, bool byColumnField);
    [[nodiscard]] int32_t FillRowCells(int32_t row, TMRow3 &target, int32_t &count);
    [[nodiscard]] int32_t FillRows(_TMRowArr3 &table);

    TableBuilder3 *Builder;
    TableData3 *Data = nullptr;
    ZTKeyArr Records;
    uint16_t FirstLevel;
    // 0xFFFF once the levels were truncated at 0: no level is built then.
    uint16_t LastLevel;
    int32_t RowBand;
    int32_t ColumnBand;
    TBGroupNode3 *RowTree = nullptr;
    TBGroupNode3 *ColumnTree = nullptr;
    uint16_t LeftColumnCount = 0;
    uint16_t RightColumnCount = 0;
    uint16_t HeaderRowCount = 0;
    uint16_t FooterRowCount = 0;
    int16_t WidestGroupRowCrit = -1;
    uint16_t FirstPlainBodyRow = 0;
    int16_t LastVerticalCrit = -1;
    int16_t LastHorizontalCrit = -1;
    int32_t HasSubTables = 0;
    ZTHashTable SubTables;
    _TBDInfoArr3 Rows;
    _TBDInfoArr3 Columns;
    _TBMCInfoArr3 ColumnFields;

private:
    TableMatrix3 &Matrix() const;
    // The last level index that names a criterion of the matrix, -1 when none is built.
    int32_t LastLevelIndex() const;
    bool IsVertical(int32_t criterion) const;
    bool HasFlag(int32_t criterion, uint32_t flag) const;
    int32_t BodyMarker(int32_t criterion) const;
    void DeleteSubTables();
    template <class Visit> bool VisitNodesAt(const TBGroupNode3 *node, uint16_t level, Visit &&visit) const;
    int32_t AppendHeaderLike(TBDInfo3 &work, int32_t criterion, int32_t field, _TBDInfoArr3 &target);
    int32_t AppendColumn(TBDInfo3 &work, TBMCInfo3 &entry);
    int32_t BuildRows();
    int32_t BuildColumns();
};
