// The handle of a table outside the host document. It owns one implementation of the current
// host kind or of a given kind, made by the layout model of that kind (IxTabObjHostSlot,
// IxTabObjXPressSlot); without implementation every operation answers 0 or does nothing and
// IsEmpty gives 1. A story argument of another kind is left alone (0).
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IIxTabObj.h"
#include "ix/objects/IxImplFamily.h"

#include <cstdint>

class IxStorageData;
class IxStory;
class ZTKeyArr;
class ZTStruct;

extern ZTHookSlot<IxImplFamily<IIxTabObj>> IxTabObjHostSlot;   // kind 1
extern ZTHookSlot<IxImplFamily<IIxTabObj>> IxTabObjXPressSlot; // kind 2

class IxTabObj {
public:
    // The current host kind.
    IxTabObj();
    explicit IxTabObj(int32_t kind);
    IxTabObj(const IxTabObj &other);
    IxTabObj &operator=(const IxTabObj &other);
    // Slot 0.
    virtual ~IxTabObj();
    // Slot 1.
    [[nodiscard]] virtual int32_t SetLibType(int32_t kind);
    // Slot 2.
    [[nodiscard]] virtual int32_t Clear();

    int32_t operator!=(const IxTabObj &other) const;
    int32_t GetLibType() const;
    IIxTabObj *GetImpl() const { return m_impl; }

    // A width or height of 0 takes the implementation's default; then Build.
    [[nodiscard]] int32_t Create(int32_t columns, int32_t rows, double columnWidth, double rowHeight);
    [[nodiscard]] int32_t InsertRow(int32_t index, double height);
    [[nodiscard]] int32_t InsertColumn(int32_t index, double width);

    int32_t IsEmpty() const;
    ZTStruct *GetData() const;
    double GetWidth() const;
    double GetHeight() const;
    double GetDefaultColumnWidth() const;
    double GetDefaultRowHeight() const;
    double GetColumnWidth(int32_t column) const;
    [[nodiscard]] int32_t SetColumnWidth(int32_t column, double width);
    double GetRowHeight(int32_t row) const;
    [[nodiscard]] int32_t SetRowHeight(int32_t row, double height);
    [[nodiscard]] int32_t Build(int32_t columns, int32_t rows, double columnWidth, double rowHeight);
    int32_t GetRowCount() const;
    int32_t CanInsertRow(int32_t position) const;
    [[nodiscard]] int32_t DeleteRow(int32_t row);
    int32_t CanDeleteRow(int32_t row) const;
    [[nodiscard]] int32_t InsertRowAt(int32_t row, double height);
    int32_t GetColumnCount() const;
    int32_t CanInsertColumn(int32_t position) const;
    [[nodiscard]] int32_t DeleteColumn(int32_t column);
    int32_t CanDeleteColumn(int32_t column) const;
    [[nodiscard]] int32_t InsertColumnAt(int32_t column, double width);
    int32_t GetCellType(int32_t column, int32_t row) const;
    [[nodiscard]] int32_t GetCellStory(int32_t column, int32_t row, IxStory &story) const;
    [[nodiscard]] int32_t SetCellStory(int32_t column, int32_t row, const IxStory &story);
    int32_t IsCellFree(int32_t column, int32_t row) const;
    // The list is emptied first.
    [[nodiscard]] int32_t GetMergedColumns(int32_t column, ZTKeyArr &columns) const;
    [[nodiscard]] int32_t GetMergedRows(int32_t row, ZTKeyArr &rows) const;
    [[nodiscard]] int32_t GetCellSpan(int32_t column, int32_t row, int32_t &firstColumn, int32_t &firstRow,
                                      int32_t &lastColumn, int32_t &lastRow) const;
    int32_t CanMergeCells(int32_t column, int32_t row, int32_t columns, int32_t rows) const;
    [[nodiscard]] int32_t MergeCells(int32_t column, int32_t row, int32_t columns, int32_t rows);
    [[nodiscard]] int32_t UnmergeCell(int32_t column, int32_t row);
    int32_t CanMoveColumn(int32_t from, int32_t to) const;
    [[nodiscard]] int32_t MoveColumn(int32_t from, int32_t to, int32_t &newIndex);
    int32_t CanMoveRow(int32_t from, int32_t to) const;
    [[nodiscard]] int32_t MoveRow(int32_t from, int32_t to, int32_t &newIndex);
    [[nodiscard]] int32_t GetSlug(IxStorageData &data) const;
    [[nodiscard]] int32_t SetSlug(IxStorageData &data);

private:
    IIxTabObj *m_impl = nullptr;
};
