// A table object read back from a document as templates: the aic texts of the table, of every
// row and column and of every cell position, with the table's own numbers as tokens, so that a
// new table can be written in the document table's looks.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "tables/document/_TabObjDocCellTable.h"

#include <cstdint>

class PlhMark;
class PlhMarkArr;

class TabObjDocData {
public:
    TabObjDocData() = default;
    TabObjDocData(const TabObjDocData &) = delete;
    TabObjDocData &operator=(const TabObjDocData &) = delete;
    ~TabObjDocData() = default;

    void Clear();
    // Enters the cell and, before it, one covered position for every other place of its span.
    // The record owns the cell on success; on failure the caller deletes it (covered positions
    // entered before the failure stay).
    [[nodiscard]] int32_t AddCell(TabObjDocCell *cell);
    TabObjDocCell *FindCell(int32_t row, int32_t column) const;

    // Indices are the caller's to keep in range.
    ZTWString GetRowFormat(int32_t i) const { return RowFormats[i]; }
    ZTWString GetColumnFormat(int32_t i) const { return ColumnFormats[i]; }
    ZTWString GetRowBoundary(int32_t i) const { return RowBoundaries[i]; }
    ZTWString GetColumnBoundary(int32_t i) const { return ColumnBoundaries[i]; }

    int32_t GetRowCount() const { return RowFormats.GetCount(); }
    int32_t GetColumnCount() const { return ColumnFormats.GetCount(); }
    int32_t GetBodyRowCount() const { return GetRowCount() - HeadRowCount - FootRowCount; }

    bool RowHasPlaceholders(int32_t row) const;
    // The marks of the row's cells left to right that have a placeholder type.
    [[nodiscard]] int32_t CollectRowPlaceholders(int32_t row, PlhMarkArr &marks) const;
    // Overwrites the index-th placeholder of the row, counted across its cells left to right.
    void SetRowPlaceholder(int32_t row, int32_t index, const PlhMark &mark);
    ZTWString Dump() const;

    int32_t HeadRowCount = 0;
    int32_t FootRowCount = 0;
    ZTWString TableTag;
    ZTWStrArr RowFormats;
    ZTWStrArr RowBoundaries;
    ZTWStrArr ColumnFormats;
    ZTWStrArr ColumnBoundaries;
    _TabObjDocCellTable Cells;
};
