// The implementation interface behind a table handle: a grid of columns and rows with widths
// and heights, cells that may span, one story per cell, and stored data per storage type.
// Columns and rows count from 0; a cell is (column, row).
#pragma once

#include "ix/objects/IIxInlineObj.h"

#include <cstdint>

class IxStorageData;
class IxStory;
class ZTKeyArr;

class IIxTabObj : public IIxInlineObj {
public:
    // Slots 0-4 are the inline object's.
    // Slots 5-12.
    virtual double GetWidth() = 0;
    virtual double GetHeight() = 0;
    virtual double GetDefaultColumnWidth() = 0;
    virtual double GetDefaultRowHeight() = 0;
    virtual double GetColumnWidth(int32_t column) = 0;
    [[nodiscard]] virtual int32_t SetColumnWidth(int32_t column, double width) = 0;
    virtual double GetRowHeight(int32_t row) = 0;
    [[nodiscard]] virtual int32_t SetRowHeight(int32_t row, double height) = 0;
    // Slot 13: a fresh grid with one empty cell per place.
    [[nodiscard]] virtual int32_t Build(int32_t columns, int32_t rows, double columnWidth, double rowHeight) = 0;
    // Slots 14-18.
    virtual int32_t GetRowCount() = 0;
    virtual int32_t CanInsertRow(int32_t position) = 0;
    [[nodiscard]] virtual int32_t DeleteRow(int32_t row) = 0;
    virtual int32_t CanDeleteRow(int32_t row) = 0;
    [[nodiscard]] virtual int32_t InsertRowAt(int32_t row, double height) = 0;
    // Slots 19-23.
    virtual int32_t GetColumnCount() = 0;
    virtual int32_t CanInsertColumn(int32_t position) = 0;
    [[nodiscard]] virtual int32_t DeleteColumn(int32_t column) = 0;
    virtual int32_t CanDeleteColumn(int32_t column) = 0;
    [[nodiscard]] virtual int32_t InsertColumnAt(int32_t column, double width) = 0;
    // Slots 24-27.
    virtual int32_t GetCellType(int32_t column, int32_t row) = 0;
    [[nodiscard]] virtual int32_t GetCellStory(int32_t column, int32_t row, IxStory &story) = 0;
    [[nodiscard]] virtual int32_t SetCellStory(int32_t column, int32_t row, const IxStory &story) = 0;
    virtual int32_t IsCellFree(int32_t column, int32_t row) = 0;
    // Slots 28-33.
    [[nodiscard]] virtual int32_t GetMergedColumns(int32_t column, ZTKeyArr &columns) = 0;
    [[nodiscard]] virtual int32_t GetMergedRows(int32_t row, ZTKeyArr &rows) = 0;
    [[nodiscard]] virtual int32_t GetCellSpan(int32_t column, int32_t row, int32_t &firstColumn, int32_t &firstRow,
                                              int32_t &lastColumn, int32_t &lastRow) = 0;
    virtual int32_t CanMergeCells(int32_t column, int32_t row, int32_t columns, int32_t rows) = 0;
    [[nodiscard]] virtual int32_t MergeCells(int32_t column, int32_t row, int32_t columns, int32_t rows) = 0;
    [[nodiscard]] virtual int32_t UnmergeCell(int32_t column, int32_t row) = 0;
    // Slots 34-37.
    virtual int32_t CanMoveColumn(int32_t from, int32_t to) = 0;
    [[nodiscard]] virtual int32_t MoveColumn(int32_t from, int32_t to, int32_t &newIndex) = 0;
    virtual int32_t CanMoveRow(int32_t from, int32_t to) = 0;
    [[nodiscard]] virtual int32_t MoveRow(int32_t from, int32_t to, int32_t &newIndex) = 0;
    // Slots 38-39: the stored data of the data's type.
    [[nodiscard]] virtual int32_t GetSlug(IxStorageData &data) = 0;
    [[nodiscard]] virtual int32_t SetSlug(IxStorageData &data) = 0;
    // Slot 40: kept free; null.
    virtual void *GetReserved(void *a, void *b) = 0;
};
