// The object creator: a logical table laid out as a table object, with a row and a column
// entry per table row and column and a cell per position, until the next creation. The table
// text is written from it by the tab-text conversion; the matcher and the format learner read it.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "tables/creator/TabObjCGrpInfoArr.h"
#include "tables/creator/TabObjCreaCell.h"
#include "tables/creator/_TCObjColArr.h"
#include "tables/creator/_TCObjRowArr.h"

#include <cstdint>

class PlhMark;
class PlhMarkArr;
class TMRow3;
class TabObjFmtCell;
class TabObjFmtCellGroup;
class TabObjFmtLine;
class TableObjFormat;
class _TMRowArr3;

class TableObjCreator {
public:
    TableObjCreator();
    ~TableObjCreator();
    TableObjCreator(const TableObjCreator &) = delete;
    TableObjCreator &operator=(const TableObjCreator &) = delete;

    void Reset();
    // The aic table element of the created table (without document root). After a creation that
    // failed (other than by a format that does not fit, whose table is complete) its code and no
    // text.
    [[nodiscard]] int32_t GetTableText(ZTWString &text) const;

    // The table owns the cell on success; on failure the caller deletes it.
    [[nodiscard]] int32_t AddCell(TabObjCreaCell *cell);

    int32_t GetRowCount() const { return Rows.GetCount(); }
    int32_t GetColumnCount() const { return Columns.GetCount(); }
    // Leading, and trailing, row entries that are neither body nor group rows; no foot rows
    // when every row is such.
    int32_t GetHeadRowCount() const;
    int32_t GetFootRowCount() const;
    // Null out of range.
    const TCObjRow *GetRow(int32_t i) const;
    const TCObjCol *GetColumn(int32_t i) const;
    TabObjCreaCell *FindCell(int32_t row, int32_t column) const;
    bool RowHasPlaceholders(int32_t row) const;
    // The row's placeholders left to right that carry a placeholder type.
    [[nodiscard]] int32_t CollectRowPlaceholders(int32_t row, PlhMarkArr &marks) const;
    // The row's placeholders paired one to one with the marks: 100 per equal pair, 1 per pair
    // the placeholder's alternatives hold; 0 when a pair is neither or either side has more.
    int32_t RowScore(int32_t row, const PlhMarkArr &marks) const;
    // From the column on, the first whose cell has a placeholder equal to the mark, else the
    // first with the mark among a placeholder's alternatives; -1 when none.
    int32_t FindColumnWithMark(int32_t row, const PlhMark &mark, int32_t fromColumn) const;
    int32_t IsWideRow(int32_t row) const;
    int32_t GetBodyRowFlag(int32_t row) const;
    // -1 beyond the map.
    int32_t GetMappedColumn(int32_t i) const;
    // Whether block i is followed by another block.
    bool HasNextBlock(int32_t i) const;

    uint16_t BlockCount = 1;
    // The block value of the format or the caller (bit 16: row-first distribution).
    int32_t FormatBlockValue = 1;
    // Not owned.
    const _TMRowArr3 *TableRows = nullptr;
    const TableObjFormat *Format = nullptr;
    const TableObjFormat *PreferredFormat = nullptr;
    int32_t SampleRow = -1;
    // Opens the table, with the tokens "%R", "%B", "%C", "%T", "%F".
    ZTWString TableTag;
    // Sorted.
    ZTKeyArr InsertedDataColumns;
    ZTKeyArr InsertPositions;
    ZTKeyArr RemovedColumns;
    // The table column of every builder column of the first block, and one past the end.
    ZTKeyArr ColumnMap;
    _TCObjColArr Columns;
    _TCObjRowArr Rows;
    // Every position, hashed by row; the table owns the cells. Lookups move its cursor only
    // for their own walk.
    mutable ZTHashTable Cells;
    int32_t FormatDropped = 0;
    // 0 no titles, 1 titles as plain texts, else titles as placeholders.
    int32_t TitleMode = 0;
    int32_t TitleColumn = 0;

    // Creation: the logical table laid out with the format, the preferred format winning when
    // both fit; a table the format does not fit is still made, with 0xC0009 when no preferred
    // format was given.
    [[nodiscard]] int32_t Create(_TMRowArr3 *rows, const TableObjFormat *format, const TableObjFormat *preferredFormat,
                                 int32_t blockValue, int32_t titleMode, bool titleColumnWanted);
    // The preferred format when set, else the format.
    const TableObjFormat *GetChosenFormat() const { return PreferredFormat ? PreferredFormat : Format; }
    // The column groups of the sample row, made on the first creation.
    TabObjCGrpInfoArr *ColumnGroups = nullptr;

private:
    [[nodiscard]] int32_t CreateSteps(_TMRowArr3 *rows, const TableObjFormat *format,
                                      const TableObjFormat *preferredFormat, int32_t blockValue, int32_t titleMode,
                                      bool titleColumnWanted);
    // The failure of the last creation that left no table to write; 0 otherwise.
    int32_t m_failed = 0;
    [[nodiscard]] int32_t MakeColumns(bool titleColumnWanted);
    [[nodiscard]] int32_t FitFormat(const TableObjFormat &format, const TMRow3 &sample, int64_t &misses);
    [[nodiscard]] int32_t MakeTitleRow();
    [[nodiscard]] int32_t MakeTitleColumn();
    void RemoveColumn(int32_t x);
    [[nodiscard]] int32_t MakeHeadRows();
    [[nodiscard]] int32_t MakeBodyRows();
    [[nodiscard]] int32_t MakeFootRows();
    [[nodiscard]] int32_t PlaceLineCells(const TabObjFmtLine &line, int32_t row);
    [[nodiscard]] int32_t PlaceRowCells(const TMRow3 &source, int32_t row, int32_t variant, bool nextBlock,
                                        int32_t &column, bool collect);
    [[nodiscard]] int32_t PlaceGroupCells(const TMRow3 &source, int32_t first, int32_t end,
                                          const TabObjFmtCellGroup *group, int32_t variant, int32_t limit, int32_t row,
                                          int32_t &column, bool collect);
    [[nodiscard]] int32_t PlaceFormatCell(const TabObjFmtCell &cell, int32_t row, int32_t &column, int32_t variant,
                                          int32_t contextKey, int32_t limit, int32_t &spare, bool collect);
    [[nodiscard]] int32_t PlaceDefaultCell(int32_t row, int32_t column);
    [[nodiscard]] int32_t ExtendSpan(int32_t row, int32_t column, int32_t rows, int32_t columns);
    // The cell and the positions its joins cover; the caller deletes the cell on failure.
    [[nodiscard]] int32_t EnterCell(TabObjCreaCell *cell);
    [[nodiscard]] int32_t CollectFields(int32_t column, const TabObjFmtCell &cell);
    bool IsInsertPosition(int32_t column) const { return InsertPositions.Find(column) >= 0; }
    bool IsRemovedColumn(int32_t column) const { return RemovedColumns.Find(column) >= 0; }
};
