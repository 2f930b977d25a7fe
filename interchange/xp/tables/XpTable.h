// The table of an XPress-style table box or table object: a grid of rows and columns with a
// grid line before, between and after them, one cell per grid position in row order (the cell
// of column c and row r at c + r * columns), and merged areas whose top-left cell (the origin)
// carries the numbers of rows and columns it spans while the covered cells stay in the list.
// The editing operations keep the merged areas consistent. Stored as tagged values 1001-1014.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxLayoutPositionArr.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "interchange/xp/tables/XpTableCellArr.h"
#include "interchange/xp/tables/XpTableColArr.h"
#include "interchange/xp/tables/XpTableGridArr.h"
#include "interchange/xp/tables/XpTableRowArr.h"

#include <cstdint>

class IxStorageData;
class IxUIDRef;
class IxUIDRefList;
class ZTTagReader;
class ZTTagWriter;

class XpTable : public ZTStruct {
public:
    XpTable();
    ~XpTable() override;

    // A deep copy of every member. 0, or 0x70019 (or a list's error) when an element cannot
    // be copied; the copying ends there.
    [[nodiscard]] int32_t Assign(const XpTable &other);
    // Position, flags, attributes, the list lengths, then rows, columns, cells and layout
    // positions pairwise and the key values in order; grid lines count by their number only.
    bool IsEqual(const XpTable &other) const;

    // Equal to a new table.
    int32_t Clear() override;
    bool IsEmpty() const override;
    // Unknown tags are skipped; a failure clears the table and is returned.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // columns x rows cells with their columns, rows and grid lines; on failure the table is
    // cleared and the error returned.
    [[nodiscard]] int32_t Init(int32_t columns, int32_t rows, double columnWidth, double rowHeight);
    [[nodiscard]] int32_t DeleteRow(int32_t row);
    // A row beyond the last appends; height 0 means 20.
    [[nodiscard]] int32_t InsertRow(int32_t row, double height);
    [[nodiscard]] int32_t DeleteColumn(int32_t column);
    // A column beyond the last appends; width 0 means 20.
    [[nodiscard]] int32_t InsertColumn(int32_t column, double width);

    int32_t GetRowCount() const { return m_rows.GetCount(); }
    int32_t GetColumnCount() const { return m_columns.GetCount(); }
    int32_t GetCellCount() const { return m_cells.GetCount(); }
    XpTableRow *GetRow(int32_t row) const { return m_rows.Get(row); }
    XpTableCol *GetColumn(int32_t column) const { return m_columns.Get(column); }
    XpTableRowArr &GetRows() { return m_rows; }
    XpTableColArr &GetColumns() { return m_columns; }
    XpTableGridArr &GetRowGrids() { return m_rowGrids; }
    XpTableGridArr &GetColumnGrids() { return m_columnGrids; }
    const XpTableGridArr &GetRowGrids() const { return m_rowGrids; }
    const XpTableGridArr &GetColumnGrids() const { return m_columnGrids; }
    XpTableCellArr &GetCells() { return m_cells; }
    IxLayoutPositionArr &GetLayoutPositions() { return m_positions; }
    ZTKeyArr &GetFirstKeys() { return m_firstKeys; }
    ZTKeyArr &GetSecondKeys() { return m_secondKeys; }
    XpAttributeStorage &GetAttributes() { return m_attributes; }
    const XpAttributeStorage &GetAttributes() const { return m_attributes; }

    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    void SetPosition(double x, double y) {
        m_x = x;
        m_y = y;
    }
    uint8_t GetTabOrder() const { return m_tabOrder; }
    void SetTabOrder(uint8_t flag) { m_tabOrder = flag; }
    uint8_t GetSuppressOutput() const { return m_suppressOutput; }
    void SetSuppressOutput(uint8_t flag) { m_suppressOutput = flag; }
    uint8_t GetMaintainGeometry() const { return m_maintainGeometry; }
    void SetMaintainGeometry(uint8_t flag) { m_maintainGeometry = flag; }

    // Column widths plus the column grid lines' widths; row heights plus the row grid lines'.
    double GetTotalWidth() const;
    double GetTotalHeight() const;
    // 0 for an index outside the table; the setters ignore one.
    double GetColumnWidth(int32_t column) const;
    int32_t SetColumnWidth(int32_t column, double width);
    double GetRowHeight(int32_t row) const;
    int32_t SetRowHeight(int32_t row, double height);

    // column + row * columns, computed without overflow.
    int64_t CellIndex(int32_t column, int32_t row) const;
    // Null when the index is not one of the cells.
    XpTableCell *GetCell(int64_t index) const;
    // Null when the column or the row lies outside the table, or its cell is missing.
    XpTableCell *GetCellAt(int32_t column, int32_t row) const;
    // The cell's content kind, 0 without a cell.
    int16_t GetCellKind(int32_t column, int32_t row) const;
    XpTableCell *FindCell(const IxUIDRef &ref) const;
    // Empties the list, then the refs of the cells of the kind (-1 all, 1 text, 2 picture).
    [[nodiscard]] int32_t CollectCellRefs(IxUIDRefList &out, int32_t kind) const;
    [[nodiscard]] int32_t CollectAllCellRefs(IxUIDRefList &out) const;
    // Appends the refs of the cells that occur in refs.
    [[nodiscard]] int32_t CollectCellRefsIn(const IxUIDRefList &refs, IxUIDRefList &out) const;

    // False when a merged area other than one with its origin here covers the cell.
    bool IsFree(int32_t column, int32_t row) const;
    // The merged area covering the cell (its own when it is an origin): true and its origin and
    // last column and row; false and the cell itself when there is none.
    bool FindMerge(int32_t column, int32_t row, int32_t &originColumn, int32_t &originRow, int32_t &lastColumn,
                   int32_t &lastRow) const;
    // The smallest run of columns (rows) holding the column (row) that cuts no merged area,
    // ascending; true when it holds more than one.
    bool GetMergedColumns(int32_t column, ZTKeyArr &out) const;
    bool GetMergedRows(int32_t row, ZTKeyArr &out) const;
    bool CanMerge(int32_t column, int32_t row, int32_t columnCount, int32_t rowCount) const;
    // Nothing unless CanMerge; the covered cells are cleared but keep their refs. 0.
    int32_t Merge(int32_t column, int32_t row, int32_t columnCount, int32_t rowCount);
    // Dissolves the merged area that covers the cell. 0.
    int32_t Unmerge(int32_t column, int32_t row);

    bool CanMoveColumn(int32_t from, int32_t to) const;
    // Moves the column's group past the target's group; newIndex gets from's new index. 0
    // and nothing moved unless CanMoveColumn; an error leaves the table as it was.
    [[nodiscard]] int32_t MoveColumn(int32_t from, int32_t to, int32_t &newIndex);
    bool CanMoveRow(int32_t from, int32_t to) const;
    [[nodiscard]] int32_t MoveRow(int32_t from, int32_t to, int32_t &newIndex);

    // The slug of the first cell with the ref; false when no cell has it.
    bool GetCellSlug(const IxUIDRef &ref, IxStorageData &data) const;
    [[nodiscard]] int32_t SetCellSlug(const IxUIDRef &ref, IxStorageData &data, int32_t &found);

    // Copies the cells' content from a table of the same structure (rows, columns, and per
    // cell the kind and spans); a mismatch is 0xA000B with its detail text and changes no cell.
    [[nodiscard]] int32_t MergeFrom(const XpTable &source, int32_t flags);

private:
    // One cell per grid position.
    bool HasAllCells() const;
    // The group of a column or row along one axis.
    bool GetMergedLines(bool columns, int32_t line, ZTKeyArr &out) const;
    // The whole group, or 0x70019 when it cannot be held.
    [[nodiscard]] int32_t CollectMergedLines(bool columns, int32_t line, ZTKeyArr &out) const;
    // The groups of both lines and whether the move can be made; an error when a group cannot
    // be held (the move is then not made).
    [[nodiscard]] int32_t CheckLineMove(bool columns, int32_t from, int32_t to, ZTKeyArr &a, ZTKeyArr &b,
                                        bool &can) const;
    bool CanMoveLine(bool columns, int32_t from, int32_t to) const;
    int32_t MoveLine(bool columns, int32_t from, int32_t to, int32_t &newIndex);

    double m_x = 0.0;
    double m_y = 0.0;
    uint8_t m_tabOrder = 0;
    uint8_t m_suppressOutput = 0;
    uint8_t m_maintainGeometry = 0;
    XpAttributeStorage m_attributes;
    XpTableRowArr m_rows;
    XpTableGridArr m_rowGrids;
    XpTableColArr m_columns;
    XpTableGridArr m_columnGrids;
    XpTableCellArr m_cells;
    IxLayoutPositionArr m_positions;
    ZTKeyArr m_firstKeys;
    ZTKeyArr m_secondKeys;
};
