// The host implementation of the framework's table object: an in-memory copy of a host table
// with its rows, columns and cells on a regular grid (the cell of column c and row r at index
// c + r x column count), cell spans, the text of every cell as a story thread, the table
// attributes and the plug-in's slugs. It never calls the host.
//
// A cell with a span is the anchor of a merged area that extends right and down from it; the
// cells inside the area keep their grid positions but are hidden. Accessors by index, column
// and row are checked against the grid, and spans are cut at its edges, so a stored table
// cannot lead a walk past the arrays.
#pragma once

#include "base/core/stream/ZTBufPtrArr2.h"
#include "base/core/string/ZTWString.h"
#include "host/values/text/InTableCellArr.h"
#include "host/values/text/InTableColArr.h"
#include "host/values/text/InTableRowArr.h"
#include "host/values/text/IxTabObjInStruct.h"
#include "ix/objects/IIxTabObj.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxImplFamily.h"
#include "ix/objects/IxInlineObjFactory.h"

#include <cstdint>

class IxAttribute;
class IxStorageData;
class IxStory;
class InColorData;
class InGradientData;
class InStoryThread;
class ZTBuffer;
class ZTKeyArr;
class ZTStruct;

class IxTabObjInImpl : public IIxTabObj {
public:
    static constexpr double kDefaultSize = 20.0;
    // The name attribute that holds the table style.
    static constexpr int32_t kStyleNameAttribute = 0xB63F;

    IxTabObjInImpl();
    // Copies stop at the first element that cannot be made.
    IxTabObjInImpl(const IxTabObjInImpl &other);
    ~IxTabObjInImpl() override;
    IxTabObjInImpl &operator=(const IxTabObjInImpl &other);
    bool operator==(const IxTabObjInImpl &other) const;
    bool operator!=(const IxTabObjInImpl &other) const { return !(*this == other); }

    // A new empty table object for the handle; null when memory fails.
    static IxTabObjInImpl *New();

    // The inline object's slots.
    int32_t Clear() override;
    bool IsEmpty() const override;
    ZTStruct *GetData() override { return &value; }
    int32_t GetLibType() const override { return IxHostKind::Host; }

    // The table object's slots.
    double GetWidth() override;
    double GetHeight() override;
    double GetDefaultColumnWidth() override { return kDefaultSize; }
    double GetDefaultRowHeight() override { return kDefaultSize; }
    // 0.0 outside the grid; the setters do nothing there.
    double GetColumnWidth(int32_t column) override;
    int32_t SetColumnWidth(int32_t column, double width) override;
    double GetRowHeight(int32_t row) override;
    int32_t SetRowHeight(int32_t row, double height) override;
    int32_t Build(int32_t columns, int32_t rows, double columnWidth, double rowHeight) override;
    int32_t GetRowCount() override { return rows.GetCount(); }
    int32_t CanInsertRow(int32_t position) override;
    int32_t DeleteRow(int32_t row) override;
    int32_t CanDeleteRow(int32_t row) override;
    int32_t InsertRowAt(int32_t row, double height) override;
    int32_t GetColumnCount() override { return columns.GetCount(); }
    int32_t CanInsertColumn(int32_t position) override;
    int32_t DeleteColumn(int32_t column) override;
    int32_t CanDeleteColumn(int32_t column) override;
    int32_t InsertColumnAt(int32_t column, double width) override;
    int32_t GetCellType(int32_t column, int32_t row) override;
    int32_t GetCellStory(int32_t column, int32_t row, IxStory &story) override;
    int32_t SetCellStory(int32_t column, int32_t row, const IxStory &story) override;
    int32_t IsCellFree(int32_t column, int32_t row) override;
    int32_t GetMergedColumns(int32_t column, ZTKeyArr &group) override;
    int32_t GetMergedRows(int32_t row, ZTKeyArr &group) override;
    int32_t GetCellSpan(int32_t column, int32_t row, int32_t &firstColumn, int32_t &firstRow, int32_t &lastColumn,
                        int32_t &lastRow) override;
    int32_t CanMergeCells(int32_t column, int32_t row, int32_t columnCount, int32_t rowCount) override;
    int32_t MergeCells(int32_t column, int32_t row, int32_t columnCount, int32_t rowCount) override;
    int32_t UnmergeCell(int32_t column, int32_t row) override;
    int32_t CanMoveColumn(int32_t from, int32_t to) override;
    int32_t MoveColumn(int32_t from, int32_t to, int32_t &newIndex) override;
    int32_t CanMoveRow(int32_t from, int32_t to) override;
    int32_t MoveRow(int32_t from, int32_t to, int32_t &newIndex) override;
    int32_t GetSlug(IxStorageData &data) override;
    int32_t SetSlug(IxStorageData &data) override;
    void *GetReserved(void *, void *) override { return nullptr; }

    // Replaces the table by a fresh grid: the columns, the rows (kind 0) and one empty cell
    // per position. On a failure the table is cleared again and the code returned.
    [[nodiscard]] int32_t Create(int32_t columnCount, int32_t rowCount, double columnWidth, double rowHeight);

    // Cells: null outside the cells or the grid.
    InTableCell *GetCell(int32_t index) const;
    InTableCell *GetCellAt(int32_t column, int32_t row) const;
    int32_t GetCellIndex(int32_t column, int32_t row) const { return column + row * columns.GetCount(); }
    // The cell's text; 0, and nothing outside the grid. The slots above do the same through a
    // story handle of the host kind and leave one of another kind alone.
    int32_t GetCellThread(int32_t column, int32_t row, InStoryThread &thread) const;
    [[nodiscard]] int32_t SetCellThread(int32_t column, int32_t row, const InStoryThread &thread);

    // Table attributes: the first with the id, or null; setters as the cells' (an attribute of
    // another class under the id is left as it is).
    IxAttribute *FindAttribute(int32_t id) const;
    [[nodiscard]] int32_t SetShortAttribute(int32_t id, int16_t value);
    [[nodiscard]] int32_t SetLongAttribute(int32_t id, int32_t value);
    [[nodiscard]] int32_t SetRealAttribute(int32_t id, double value);
    [[nodiscard]] int32_t SetColorAttribute(int32_t id, const ZTWString &name, const InColorData &color);
    [[nodiscard]] int32_t SetGradientAttribute(int32_t id, const ZTWString &name, const InGradientData &gradient);
    [[nodiscard]] int32_t SetTintColorAttribute(int32_t id, const ZTWString &name, double tint);
    [[nodiscard]] int32_t SetNameAttribute(int32_t id, const ZTWString &name, int32_t number);
    // Empty without the style attribute.
    ZTWString GetStyleName() const;
    [[nodiscard]] int32_t SetStyleName(const ZTWString &name);

    int32_t CountRowsOfKind(int16_t kind) const;

    // Slugs: one buffer per storage type. GetSlugAt is null outside the list; AddSlugBuffer
    // appends without any check and takes the buffer on success only.
    int32_t GetSlugCount() const { return slugs.GetCount(); }
    ZTBuffer *GetSlugAt(int32_t index) const;
    [[nodiscard]] int32_t AddSlugBuffer(ZTBuffer *buffer);
    // The index of the slug of the storage type, -1 when none; a buffer that does not parse
    // counts as another type.
    int32_t FindSlug(int32_t storageType) const;

    // The columns (rows) that no cell border separates from the given one in any row
    // (column): those in exactly the same merged areas as it, sorted, itself included.
    int32_t GetColumnTieGroup(int32_t column, ZTKeyArr &group);
    int32_t GetRowTieGroup(int32_t row, ZTKeyArr &group);
    // Builds here a copy of the source in which tied rows and tied columns become one, with
    // their heights and widths added and the spans of the visible cells shrunk to match.
    [[nodiscard]] int32_t CopyCompacted(IxTabObjInImpl &source);

    IxTabObjInStruct value;
    InTableRowArr rows;
    InTableColArr columns;
    InTableCellArr cells;
    IxAttributeArr attributes;
    ZTBufPtrArr2 slugs;

private:
    // One cell per grid position: what every change by column and row needs.
    bool IsWholeGrid() const;
    bool IsInGrid(int32_t column, int32_t row) const;
    // The group of one axis: the positions tied to start through merged areas.
    int32_t GetGroup(bool byColumn, int32_t start, ZTKeyArr &group);
    int32_t GetTieGroup(bool byColumn, int32_t start, ZTKeyArr &group);
    bool CanMove(bool byColumn, int32_t from, int32_t to);
    int32_t Move(bool byColumn, int32_t from, int32_t to, int32_t &newIndex);
    int32_t CopyFrom(const IxTabObjInImpl &other);
};

// What start-up gives the inline-object factory for host tables (inline kind 2).
IxInlineObjFactory::Routines IxTabObjInImplInlineRoutines();
// What start-up gives the table handle for the host kind: empty tables, and copy and
// comparison by the table value.
IxImplFamily<IIxTabObj> IxTabObjInImplFamily();
