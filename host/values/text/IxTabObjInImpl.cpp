/*
 * Keeps a table as three owning arrays, rows, columns and row-major cells, with a list of
 * attributes and a list of slug buffers. A merged area lives in its top-left cell, the anchor,
 * whose spans say how far it reaches; the covered cells stay in the array, so the cell count
 * remains columns times rows. Inserting, deleting, merging and moving do nothing unless that count
 * holds, and they keep spans and text threads in step with the arrays. Moving and compacting first
 * work out which rows or columns hang together through merged areas.
 */
#include "host/values/text/IxTabObjInImpl.h"

#include "base/core/container/ZTEquList2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "host/values/AsInImpl.h"
#include "host/values/text/InTableAttributes.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IIxStory.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/storage/IxStorageData.h"
#include "platform/sys/Memory.h"

#include <new>

namespace IxTabObjInImplStory {
// The thread behind a story handle of the host kind; null for another kind or none.
InStoryThread *ThreadOf(const IxStory &story) {
    // The returned pointer leads into the story's own implementation, so it is good only while the
    // story keeps that. The story is const but its thread is writable, which GetCellStory needs.
    IxStoryInImpl *impl = AsInImpl<IxStoryInImpl>(story.GetImpl());
    return impl ? &impl->GetStory().GetThread() : nullptr;
}
} // namespace IxTabObjInImplStory

namespace IxTabObjInImplGrid {
// Puts the elements of one axis into a new order: position i gets the element that was at
// order[i]. Elements sit at base + i * stride; swaps keep the array's ownership as it is.
void ApplyOrder(ZTPtrArr &array, int32_t base, int32_t stride, const ZTKeyArr &order, ZTKeyArr &at, ZTKeyArr &where) {
    // at[i] names the original element now at position i, and where[e] the position element e now
    // has, so each swap must update both. For order 2, 0, 1 over A, B, C, step 0 swaps positions 0
    // and 2 to give C, B, A; step 1 finds A at position 2 and swaps it to 1, giving C, A, B; step
    // 2 finds B in place.
    const int32_t n = order.GetCount();
    // The caller lends both maps so that a run over many rows or columns can use them again; each
    // call starts them afresh.
    at.FreeBlock();
    where.FreeBlock();
    for (int32_t i = 0; i < n; ++i) {
        if (at.Add(i) != 0 || where.Add(i) != 0)
            return;
    }
    for (int32_t i = 0; i < n; ++i) {
        const int32_t wanted = order.GetAt(i);
        const int32_t p = where.GetAt(wanted);
        if (p == i)
            continue;
        // As order holds each index once, the wanted element is not among those already placed, so
        // p lies above i and no settled position is disturbed.
        array.Swap(base + i * stride, base + p * stride);
        const int32_t displaced = at.GetAt(i);
        at.SetAt(i, wanted);
        at.SetAt(p, displaced);
        where.SetAt(wanted, i);
        where.SetAt(displaced, p);
    }
}

// Appends first .. last (inclusive) to order.
int32_t AddRange(ZTKeyArr &order, int32_t first, int32_t last) {
    // A last below first adds nothing, which Move needs for empty stretches such as 0 .. -1 when
    // the target group starts the table.
    for (int32_t i = first; i <= last; ++i)
        if (int32_t rc = order.Add(i))
            return rc;
    return 0;
}
} // namespace IxTabObjInImplGrid

IxTabObjInImpl::IxTabObjInImpl() : value(*this) {}

// The value member is handed the new object, as in the default constructor, and is not taken from
// other; the table data comes through CopyFrom.
IxTabObjInImpl::IxTabObjInImpl(const IxTabObjInImpl &other) : IIxTabObj(), value(*this) {
    (void)CopyFrom(other);
}

IxTabObjInImpl::~IxTabObjInImpl() = default;

IxTabObjInImpl &IxTabObjInImpl::operator=(const IxTabObjInImpl &other) {
    // CopyFrom clears this table before it reads the other, so without this test assigning a table
    // to itself would wipe it.
    if (this != &other)
        (void)CopyFrom(other);
    return *this;
}

// Copies deeply: each row, column, cell and slug buffer is a new object. The first error ends the
// copy and is returned, with what was copied so far left in this table.
int32_t IxTabObjInImpl::CopyFrom(const IxTabObjInImpl &other) {
    Clear();
    for (int32_t i = 0; i < other.rows.GetCount(); ++i) {
        InTableRow *row = psys::New<InTableRow>(*other.rows.GetAt(i));
        if (!row)
            return ZTErr::ALLOCERR;
        // Until Add succeeds the new row belongs to this method; afterwards the array owns it.
        // Columns and cells below follow the same rule.
        if (int32_t rc = rows.Add(row)) {
            psys::Delete(row);
            return rc;
        }
    }
    for (int32_t i = 0; i < other.columns.GetCount(); ++i) {
        InTableCol *column = psys::New<InTableCol>(*other.columns.GetAt(i));
        if (!column)
            return ZTErr::ALLOCERR;
        if (int32_t rc = columns.Add(column)) {
            psys::Delete(column);
            return rc;
        }
    }
    for (int32_t i = 0; i < other.cells.GetCount(); ++i) {
        InTableCell *cell = psys::New<InTableCell>(*other.cells.GetAt(i));
        if (!cell)
            return ZTErr::ALLOCERR;
        if (int32_t rc = cells.Add(cell)) {
            psys::Delete(cell);
            return rc;
        }
    }
    if (int32_t rc = InTableAttributes::Copy(attributes, other.attributes))
        return rc;
    for (int32_t i = 0; i < other.slugs.GetCount(); ++i) {
        // Slug buffers come from plain new and go back with delete, while rows, columns and cells
        // go through psys; the pairs must not be mixed.
        ZTBuffer *buffer = new (std::nothrow) ZTBuffer(*other.slugs.GetBuffer(i));
        if (!buffer)
            return ZTErr::ALLOCERR;
        if (int32_t rc = slugs.Add(buffer)) {
            delete buffer;
            return rc;
        }
    }
    return 0;
}

// Rows, columns, cells and slugs must match one by one in the same order. Comparing the counts
// first lets the loops index both sides with one range.
bool IxTabObjInImpl::operator==(const IxTabObjInImpl &other) const {
    if (rows.GetCount() != other.rows.GetCount() || columns.GetCount() != other.columns.GetCount() ||
        cells.GetCount() != other.cells.GetCount() || attributes.GetCount() != other.attributes.GetCount() ||
        slugs.GetCount() != other.slugs.GetCount())
        return false;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (*rows.GetAt(i) != *other.rows.GetAt(i))
            return false;
    for (int32_t i = 0; i < columns.GetCount(); ++i)
        if (*columns.GetAt(i) != *other.columns.GetAt(i))
            return false;
    for (int32_t i = 0; i < cells.GetCount(); ++i)
        if (*cells.GetAt(i) != *other.cells.GetAt(i))
            return false;
    if (!InTableAttributes::Equal(attributes, other.attributes))
        return false;
    for (int32_t i = 0; i < slugs.GetCount(); ++i)
        if (*slugs.GetBuffer(i) != *other.slugs.GetBuffer(i))
            return false;
    return true;
}

IxTabObjInImpl *IxTabObjInImpl::New() {
    return new (std::nothrow) IxTabObjInImpl();
}

// The copy and equals routines cast without asking for the type, so they must be handed only
// IxTabObjInImpl objects.
IxInlineObjFactory::Routines IxTabObjInImplInlineRoutines() {
    IxInlineObjFactory::Routines routines;
    routines.create = []() -> IIxInlineObj * { return IxTabObjInImpl::New(); };
    routines.copy = [](const IIxInlineObj &source) -> IIxInlineObj * {
        return new (std::nothrow) IxTabObjInImpl(static_cast<const IxTabObjInImpl &>(source));
    };
    routines.equals = [](const IIxInlineObj &a, const IIxInlineObj &b) {
        return static_cast<const IxTabObjInImpl &>(a) == static_cast<const IxTabObjInImpl &>(b);
    };
    return routines;
}

// Empties all five arrays together: clearing only some would upset the cell count or carry old
// attributes and slugs over into the next content.
int32_t IxTabObjInImpl::Clear() {
    rows.DeleteAll();
    columns.DeleteAll();
    cells.DeleteAll();
    attributes.SetSize(0);
    slugs.SetSize(0);
    return 0;
}

// A table with columns but no rows, or with nothing but attributes or slugs, does not count as
// empty.
bool IxTabObjInImpl::IsEmpty() const {
    return rows.GetCount() == 0 && columns.GetCount() == 0 && cells.GetCount() == 0 && attributes.GetCount() == 0 &&
           slugs.GetCount() == 0;
}

// The product is taken in 64 bits: 70000 columns by 70000 rows make 4900000000 cells, too many for
// 32 bits. A table with no rows, columns or cells passes as whole.
bool IxTabObjInImpl::IsWholeGrid() const {
    return int64_t(cells.GetCount()) == int64_t(columns.GetCount()) * rows.GetCount();
}

bool IxTabObjInImpl::IsInGrid(int32_t column, int32_t row) const {
    return column >= 0 && column < columns.GetCount() && row >= 0 && row < rows.GetCount();
}

double IxTabObjInImpl::GetWidth() {
    double total = 0.0;
    for (int32_t i = 0; i < columns.GetCount(); ++i)
        total += columns.GetAt(i)->width;
    return total;
}

double IxTabObjInImpl::GetHeight() {
    double total = 0.0;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        total += rows.GetAt(i)->height;
    return total;
}

// An index outside the table reads as 0.0, and the setters for widths and heights ignore such an
// index and return 0, the same as for success.
double IxTabObjInImpl::GetColumnWidth(int32_t column) {
    return column >= 0 && column < columns.GetCount() ? columns.GetAt(column)->width : 0.0;
}

int32_t IxTabObjInImpl::SetColumnWidth(int32_t column, double width) {
    return column >= 0 && column < columns.GetCount() ? columns.GetAt(column)->SetWidth(width) : 0;
}

double IxTabObjInImpl::GetRowHeight(int32_t row) {
    return row >= 0 && row < rows.GetCount() ? rows.GetAt(row)->height : 0.0;
}

int32_t IxTabObjInImpl::SetRowHeight(int32_t row, double height) {
    return row >= 0 && row < rows.GetCount() ? rows.GetAt(row)->SetHeight(height) : 0;
}

int32_t IxTabObjInImpl::Build(int32_t columnCount, int32_t rowCount, double columnWidth, double rowHeight) {
    return Create(columnCount, rowCount, columnWidth, rowHeight);
}

// Replaces whatever the table held. Columns and rows come first because the cell count is worked
// out from them: 3 columns and 2 rows give 6 cells. A zero or negative count skips its loop, so
// there are then no cells. After a failure everything is cleared, so no half-built grid remains.
int32_t IxTabObjInImpl::Create(int32_t columnCount, int32_t rowCount, double columnWidth, double rowHeight) {
    Clear();
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < columnCount; ++i) {
        InTableCol *column = psys::New<InTableCol>(columnWidth);
        rc = column ? columns.Add(column) : ZTErr::ALLOCERR;
        if (rc != 0)
            psys::Delete(column);
    }
    for (int32_t i = 0; rc == 0 && i < rowCount; ++i) {
        InTableRow *row = psys::New<InTableRow>(rowHeight, int16_t(0));
        rc = row ? rows.Add(row) : ZTErr::ALLOCERR;
        if (rc != 0)
            psys::Delete(row);
    }
    const int64_t cellCount = int64_t(columns.GetCount()) * rows.GetCount();
    for (int64_t i = 0; rc == 0 && i < cellCount; ++i) {
        InTableCell *cell = psys::New<InTableCell>();
        rc = cell ? cells.Add(cell) : ZTErr::ALLOCERR;
        if (rc != 0)
            psys::Delete(cell);
    }
    if (rc != 0)
        Clear();
    return rc;
}

// A row consists of one cell per column, so a table without columns can take none. The position
// plays no part.
int32_t IxTabObjInImpl::CanInsertRow(int32_t) {
    return columns.GetCount() > 0;
}

// Says yes even for an index outside the table; DeleteRow makes the range check itself.
int32_t IxTabObjInImpl::CanDeleteRow(int32_t) {
    return 1;
}

// Mirrors CanInsertRow. As each insertion needs the other axis to be there already, an empty table
// can take neither and has to be filled by Create or by a copy.
int32_t IxTabObjInImpl::CanInsertColumn(int32_t) {
    return rows.GetCount() > 0;
}

int32_t IxTabObjInImpl::CanDeleteColumn(int32_t) {
    return 1;
}

// Shortens the areas that reach down over the row, passes on those anchored in it, and only then
// drops its cells, since the span steps need the old indexes. A row outside the table or a grid
// that is not whole changes nothing and returns 0.
int32_t IxTabObjInImpl::DeleteRow(int32_t row) {
    const int32_t columnCount = columns.GetCount();
    if (!IsWholeGrid() || row < 0 || row >= rows.GetCount())
        return 0;
    // Areas from above that reach over the row lose it.
    for (int32_t c = 0; c < columnCount; ++c)
        for (int32_t k = 0; k < row; ++k) {
            // An area anchored at row 1 with rowSpan 3 covers rows 1 to 3; deleting row 2 gives 2
            // < 1 + 3, so the span drops to 2.
            InTableCell *cell = GetCellAt(c, k);
            if (!cell)
                continue;
            if (row < k + cell->rowSpan)
                --cell->rowSpan;
        }
    // An anchor in the row hands its area on to the cell below it.
    for (int32_t c = columnCount - 1; c >= 0; --c) {
        InTableCell *anchor = GetCellAt(c, row);
        InTableCell *below = GetCellAt(c, row + 1);
        // With a rowSpan of 3 the cell below becomes the anchor of the 2 rows that remain, with
        // the same thread and columnSpan. With a rowSpan of 1, or in the last row, there is
        // nothing to hand on and the thread goes with its cell.
        if (anchor->rowSpan >= 2 && below) {
            below->thread = anchor->thread;
            if (anchor->columnSpan > 1)
                below->columnSpan = anchor->columnSpan;
            below->rowSpan = anchor->rowSpan - 1;
        }
    }
    for (int32_t c = columnCount - 1; c >= 0; --c)
        cells.DeleteAt(GetCellIndex(c, row));
    rows.DeleteAt(row);
    return 0;
}

// Follows the steps of DeleteRow with the axes exchanged: an area anchored in the column with
// columnSpan 3 passes to the cell on its right with columnSpan 2 and an unchanged rowSpan.
int32_t IxTabObjInImpl::DeleteColumn(int32_t column) {
    const int32_t rowCount = rows.GetCount();
    if (!IsWholeGrid() || column < 0 || column >= columns.GetCount())
        return 0;
    for (int32_t r = 0; r < rowCount; ++r)
        for (int32_t i = 0; i < column; ++i) {
            InTableCell *cell = GetCellAt(i, r);
            if (!cell)
                continue;
            if (column < i + cell->columnSpan)
                --cell->columnSpan;
        }
    for (int32_t r = rowCount - 1; r >= 0; --r) {
        InTableCell *anchor = GetCellAt(column, r);
        InTableCell *right = GetCellAt(column + 1, r);
        if (anchor->columnSpan >= 2 && right) {
            right->thread = anchor->thread;
            if (anchor->rowSpan > 1)
                right->rowSpan = anchor->rowSpan;
            right->columnSpan = anchor->columnSpan - 1;
        }
    }
    // Last row first, so that the indexes still to come stay put.
    for (int32_t r = rowCount - 1; r >= 0; --r)
        cells.DeleteAt(GetCellIndex(column, r));
    // The column leaves its array after its cells, because a cell's index is worked out with the
    // column count; a smaller count would point at the wrong cells.
    columns.DeleteAt(column);
    return 0;
}

// The cells go in before the row itself, so until the last step the array holds more cells than
// columns times rows, and the second loop indexes it by hand. A row below 0 inserts at the top and
// one past the end appends.
int32_t IxTabObjInImpl::InsertRowAt(int32_t row, double height) {
    const int32_t rowCount = rows.GetCount();
    const int32_t columnCount = columns.GetCount();
    if (row > rowCount)
        row = rowCount;
    if (row < 0)
        row = 0;
    if (!IsWholeGrid() || !CanInsertRow(row))
        return 0;
    // Areas from above that reach past the insertion point grow over the new row. One over rows 1
    // and 2 grows for an insertion at 2, as 2 < 1 + 2, but not at 3.
    for (int32_t c = 0; c < columnCount; ++c)
        for (int32_t k = 0; k < row; ++k) {
            InTableCell *cell = GetCellAt(c, k);
            if (!cell)
                continue;
            if (row < k + cell->rowSpan)
                ++cell->rowSpan;
        }
    for (int32_t c = 0; c < columnCount; ++c) {
        InTableCell *cell = psys::New<InTableCell>();
        if (!cell)
            return ZTErr::ALLOCERR;
        // With 4 columns, the new cell for column 1 of row 2 goes to 1 + 2 * 4 = 9. The old cell
        // of that column is then at 9 + 1 + 1 = 11, behind two new cells and the old column 0.
        const int32_t index = c + row * columnCount;
        if (int32_t rc = cells.InsertAt(index, cell)) {
            psys::Delete(cell);
            return rc;
        }
        // The new cell in front of an anchor becomes the anchor, so that the area keeps its
        // text at its top-left corner.
        // The old row now starts behind the c + 1 new cells.
        InTableCell *old = row < rowCount ? cells.GetAt(index + 1 + c) : nullptr;
        if (old && old->HasSpan()) {
            // Inserting directly above an area thus enlarges it instead of pushing it down: a
            // rowSpan of 2 becomes 3, counted from the new cell. The old anchor must turn into a
            // plain covered cell, or two anchors would claim the same place.
            cell->columnSpan = old->columnSpan;
            cell->rowSpan = old->rowSpan + 1;
            cell->thread = old->thread;
            old->columnSpan = 1;
            old->rowSpan = 1;
            old->thread.Clear();
        }
    }
    // The new row takes the kind of the row it pushes down, or kind 0 at the end. A height of 0.0
    // asks for the default size.
    const int16_t kind = row < rowCount ? rows.GetAt(row)->rowKind : int16_t(0);
    InTableRow *newRow = psys::New<InTableRow>(height == 0.0 ? kDefaultSize : height, kind);
    if (!newRow)
        return ZTErr::ALLOCERR;
    if (int32_t rc = rows.InsertAt(row, newRow)) {
        psys::Delete(newRow);
        return rc;
    }
    return 0;
}

// Works as InsertRowAt does with the axes exchanged, including the limits on the index and the
// areas that grow or get a new anchor.
int32_t IxTabObjInImpl::InsertColumnAt(int32_t column, double width) {
    const int32_t rowCount = rows.GetCount();
    const int32_t columnCount = columns.GetCount();
    if (column > columnCount)
        column = columnCount;
    if (column < 0)
        column = 0;
    if (!IsWholeGrid() || !CanInsertColumn(column))
        return 0;
    for (int32_t r = 0; r < rowCount; ++r)
        for (int32_t i = 0; i < column; ++i) {
            InTableCell *cell = GetCellAt(i, r);
            if (!cell)
                continue;
            // An area over columns 0 to 2 grows for an insertion at 1 or 2; at 3 the test 3 < 0 +
            // 3 fails and it stays.
            if (column < i + cell->columnSpan)
                ++cell->columnSpan;
        }
    // Last row first: the rows above keep their indexes while a row gets its cell.
    for (int32_t r = rowCount - 1; r >= 0; --r) {
        InTableCell *cell = psys::New<InTableCell>();
        if (!cell)
            return ZTErr::ALLOCERR;
        const int32_t index = column + r * columnCount;
        if (int32_t rc = cells.InsertAt(index, cell)) {
            psys::Delete(cell);
            return rc;
        }
        // Only this row and the ones below have their new cell so far, so the pushed cell sits
        // directly behind the new one, without the extra offset that InsertRowAt needs.
        InTableCell *old = column < columnCount ? cells.GetAt(index + 1) : nullptr;
        if (old && old->HasSpan()) {
            cell->rowSpan = old->rowSpan;
            cell->columnSpan = old->columnSpan + 1;
            cell->thread = old->thread;
            old->columnSpan = 1;
            old->rowSpan = 1;
            old->thread.Clear();
        }
    }
    // A width of 0.0 asks for the default size. The grid is whole again only once this column is
    // in its array.
    InTableCol *newColumn = psys::New<InTableCol>(width == 0.0 ? kDefaultSize : width);
    if (!newColumn)
        return ZTErr::ALLOCERR;
    if (int32_t rc = columns.InsertAt(column, newColumn)) {
        psys::Delete(newColumn);
        return rc;
    }
    return 0;
}

int32_t IxTabObjInImpl::GetCellType(int32_t, int32_t) {
    return 1;
}

InTableCell *IxTabObjInImpl::GetCell(int32_t index) const {
    return index >= 0 && index < cells.GetCount() ? cells.GetAt(index) : nullptr;
}

// Checks column and row separately, not just the final index: with 3 columns, column 3 of row 0
// would otherwise land on column 0 of row 1.
InTableCell *IxTabObjInImpl::GetCellAt(int32_t column, int32_t row) const {
    return IsInGrid(column, row) ? GetCell(GetCellIndex(column, row)) : nullptr;
}

// Outside the table the caller's thread keeps its old value and the result is still 0, so the
// result does not tell whether a cell was found.
int32_t IxTabObjInImpl::GetCellThread(int32_t column, int32_t row, InStoryThread &thread) const {
    if (const InTableCell *cell = GetCellAt(column, row))
        thread = cell->thread;
    return 0;
}

// Writes to exactly the cell asked for; a covered cell is not redirected to its anchor.
int32_t IxTabObjInImpl::SetCellThread(int32_t column, int32_t row, const InStoryThread &thread) {
    if (InTableCell *cell = GetCellAt(column, row))
        cell->thread = thread;
    return 0;
}

// Gives 1 when no other cell's area covers this one, so an anchor is free itself; a position
// outside the table is not. Areas reach only right and down from their anchor, so it is enough to
// look at the cells above and to the left.
int32_t IxTabObjInImpl::IsCellFree(int32_t column, int32_t row) {
    if (!GetCellAt(column, row))
        return 0;
    for (int32_t i = 0; i <= column; ++i)
        for (int32_t j = 0; j <= row; ++j) {
            if (i == column && j == row)
                continue;
            const InTableCell *cell = GetCellAt(i, j);
            if (!cell)
                continue;
            if (cell->HasSpan() && column < i + cell->columnSpan && row < j + cell->rowSpan)
                return 0;
        }
    return 1;
}

// Returns 1 with the corners of the merged area over the cell. Otherwise it returns 0 and all four
// corners name the cell itself, which GetTieGroup relies on. The search starts at the cell and
// runs up each column, then one column left, so an anchor finds itself first.
int32_t IxTabObjInImpl::GetCellSpan(int32_t column, int32_t row, int32_t &firstColumn, int32_t &firstRow,
                                    int32_t &lastColumn, int32_t &lastRow) {
    firstColumn = lastColumn = column;
    firstRow = lastRow = row;
    if (!IsInGrid(column, row))
        return 0;
    for (int32_t i = column; i >= 0; --i)
        for (int32_t j = row; j >= 0; --j) {
            const InTableCell *cell = GetCellAt(i, j);
            if (!cell)
                continue;
            // With an anchor at column 1, row 0 that spans 3 columns and 2 rows, the cell at
            // column 2, row 1 passes, as 2 < 4 and 1 < 2. The last column is 1 + 3 - 1 = 3, or 2
            // if the table has just 3 columns.
            if (cell->HasSpan() && column < i + cell->columnSpan && row < j + cell->rowSpan) {
                firstColumn = i;
                firstRow = j;
                // Cut at the grid's edge: a stored span may claim more than the table holds.
                const int64_t last = int64_t(i) + cell->columnSpan - 1;
                lastColumn = last < columns.GetCount() ? int32_t(last) : columns.GetCount() - 1;
                const int64_t lastR = int64_t(j) + cell->rowSpan - 1;
                lastRow = lastR < rows.GetCount() ? int32_t(lastR) : rows.GetCount() - 1;
                return 1;
            }
        }
    return 0;
}

// Collects the columns or rows tied to start through merged areas, directly or by way of others.
// If one area covers columns 1 and 2 and another columns 2 and 3, start 1 brings in 2, and walking
// 2 brings in 3. Each area adds an unbroken run that touches the group, so the sorted result has
// no gaps, and Move depends on that.
int32_t IxTabObjInImpl::GetGroup(bool byColumn, int32_t start, ZTKeyArr &group) {
    group.FreeBlock();
    if (int32_t rc = group.Add(start))
        return rc;
    const int32_t count = byColumn ? columns.GetCount() : rows.GetCount();
    const int32_t across = byColumn ? rows.GetCount() : columns.GetCount();
    // A start outside the table gives a group that holds just that index.
    if (start < 0 || start >= count)
        return 0;
    // The group grows while it is walked.
    for (int32_t g = 0; g < group.GetCount(); ++g) {
        const int32_t at = group.GetAt(g);
        for (int32_t k = 0; k < across; ++k) {
            int32_t fc = 0, fr = 0, lc = 0, lr = 0;
            if (!(byColumn ? GetCellSpan(at, k, fc, fr, lc, lr) : GetCellSpan(k, at, fc, fr, lc, lr)))
                continue;
            const int32_t first = byColumn ? fc : fr;
            const int32_t last = byColumn ? lc : lr;
            // Indexes already in the group are left out; otherwise each step would add its area
            // again and the walk would never end.
            for (int32_t x = first; x <= last; ++x)
                if (group.Find(x) < 0)
                    if (int32_t rc = group.Add(x))
                        return rc;
        }
    }
    group.Sort();
    return 0;
}

// Gives 1 only when the column is tied to at least one other. An error from GetGroup comes out as
// 0 too.
int32_t IxTabObjInImpl::GetMergedColumns(int32_t column, ZTKeyArr &group) {
    return GetGroup(true, column, group) == 0 && group.GetCount() > 1;
}

int32_t IxTabObjInImpl::GetMergedRows(int32_t row, ZTKeyArr &group) {
    return GetGroup(false, row, group) == 0 && group.GetCount() > 1;
}

// Refuses a single cell, a range that leaves the table, one that touches an area merged before and
// one that mixes row kinds, so a merge creates no overlapping areas.
int32_t IxTabObjInImpl::CanMergeCells(int32_t column, int32_t row, int32_t columnCount, int32_t rowCount) {
    if (columnCount <= 0 || rowCount <= 0 || (columnCount == 1 && rowCount == 1))
        return 0;
    // Summed in 64 bits because the end could overflow 32. Once this has passed, the plain sums in
    // the loops below stay within the table's counts.
    if (column < 0 || row < 0 || int64_t(column) + columnCount > columns.GetCount() ||
        int64_t(row) + rowCount > rows.GetCount())
        return 0;
    if (!IsWholeGrid() || !IsCellFree(column, row))
        return 0;
    for (int32_t c = column; c < column + columnCount; ++c)
        for (int32_t r = row; r < row + rowCount; ++r) {
            int32_t fc = 0, fr = 0, lc = 0, lr = 0;
            if (GetCellSpan(c, r, fc, fr, lc, lr))
                return 0;
        }
    const int16_t kind = rows.GetAt(row)->rowKind;
    for (int32_t r = row + 1; r < row + rowCount; ++r)
        if (rows.GetAt(r)->rowKind != kind)
            return 0;
    return 1;
}

// The anchor keeps its content, while each other cell of the range goes through Clear. A refused
// range returns 0 just as a finished merge does, so a caller who must know asks CanMergeCells
// first.
int32_t IxTabObjInImpl::MergeCells(int32_t column, int32_t row, int32_t columnCount, int32_t rowCount) {
    if (!CanMergeCells(column, row, columnCount, rowCount))
        return 0;
    for (int32_t c = column; c < column + columnCount; ++c)
        for (int32_t r = row; r < row + rowCount; ++r)
            if (c != column || r != row)
                GetCellAt(c, r)->Clear();
    InTableCell *anchor = GetCellAt(column, row);
    anchor->columnSpan = columnCount;
    anchor->rowSpan = rowCount;
    return 0;
}

// Any cell of the area will do, not just the anchor. Only the spans are reset: the thread stays in
// the former anchor and is not shared out.
int32_t IxTabObjInImpl::UnmergeCell(int32_t column, int32_t row) {
    if (!IsInGrid(column, row))
        return 0;
    // Only the area that covers the cell comes apart; an area above or to the left that
    // merely shares its column or its row stays as it is.
    for (int32_t i = column; i >= 0; --i)
        for (int32_t j = row; j >= 0; --j) {
            InTableCell *cell = GetCellAt(i, j);
            if (!cell)
                continue;
            if (cell->HasSpan() && column < i + cell->columnSpan && row < j + cell->rowSpan) {
                cell->columnSpan = 1;
                cell->rowSpan = 1;
                return 0;
            }
        }
    return 0;
}

// Both indexes must lie in the table and their groups must have no member in common. Moving a
// column onto itself, or onto one merged with it, is refused that way.
bool IxTabObjInImpl::CanMove(bool byColumn, int32_t from, int32_t to) {
    const int32_t count = byColumn ? columns.GetCount() : rows.GetCount();
    if (!IsWholeGrid() || from < 0 || from >= count || to < 0 || to >= count)
        return false;
    ZTKeyArr a;
    ZTKeyArr b;
    if (GetGroup(byColumn, from, a) != 0 || GetGroup(byColumn, to, b) != 0)
        return false;
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (b.Find(a.GetAt(i)) >= 0)
            return false;
    return true;
}

int32_t IxTabObjInImpl::CanMoveColumn(int32_t from, int32_t to) {
    return CanMove(true, from, to);
}

int32_t IxTabObjInImpl::CanMoveRow(int32_t from, int32_t to) {
    return CanMove(false, from, to);
}

// Moves the whole group of from past the whole group of to, so that no merged area is torn apart.
// The new order is worked out in full before an array is touched. A refused move returns 0 with
// newIndex equal to from.
int32_t IxTabObjInImpl::Move(bool byColumn, int32_t from, int32_t to, int32_t &newIndex) {
    using namespace IxTabObjInImplGrid;
    newIndex = from;
    if (!CanMove(byColumn, from, to))
        return 0;
    ZTKeyArr a;
    ZTKeyArr b;
    if (int32_t rc = GetGroup(byColumn, from, a))
        return rc;
    if (int32_t rc = GetGroup(byColumn, to, b))
        return rc;
    const int32_t count = byColumn ? columns.GetCount() : rows.GetCount();
    const int32_t aFirst = a.GetAt(0), aLast = a.GetAt(a.GetCount() - 1);
    const int32_t bFirst = b.GetAt(0), bLast = b.GetAt(b.GetCount() - 1);
    ZTKeyArr order;
    int32_t rc = 0;
    if (from >= to) {
        // Moving back, the group lands in front of the target group. With 5 plain columns, from 3
        // and to 1 give the order 0, 3, 1, 2, 4 and newIndex 1.
        rc = AddRange(order, 0, bFirst - 1);
        if (rc == 0)
            rc = AddRange(order, aFirst, aLast);
        if (rc == 0)
            rc = AddRange(order, bFirst, aFirst - 1);
        if (rc == 0)
            rc = AddRange(order, aLast + 1, count - 1);
        newIndex = bFirst;
    } else {
        // Moving forward, the group lands behind the target group. With 5 plain columns, from 1
        // and to 3 give the order 0, 2, 3, 1, 4 and newIndex 3 - 1 + 1 = 3.
        rc = AddRange(order, 0, aFirst - 1);
        if (rc == 0)
            rc = AddRange(order, aLast + 1, bFirst - 1);
        if (rc == 0)
            rc = AddRange(order, bFirst, bLast);
        if (rc == 0)
            rc = AddRange(order, aFirst, aLast);
        if (rc == 0)
            rc = AddRange(order, bLast + 1, count - 1);
        newIndex = bLast - a.GetCount() + 1;
    }
    // ApplyOrder looks up its maps with the values in order and needs each index there once, so an
    // order that is not complete stops here, before an element moves.
    if (rc != 0 || order.GetCount() != count) {
        newIndex = from;
        return rc != 0 ? rc : ZTErr::ALLOCERR;
    }
    // So far newIndex is the group's first position; this adds the place of from within the group.
    // With columns 1 and 2 merged, moving 2 to 4 among 5 gives the order 0, 3, 4, 1, 2, a group
    // start of 3 and a result of 4.
    newIndex += a.Find(from);
    ZTKeyArr at;
    ZTKeyArr where;
    const int32_t columnCount = columns.GetCount();
    // The cells must follow their columns or rows. Those of one row lie side by side, so the
    // stride is 1; those of one column lie columnCount apart. Spans travel inside the cells.
    if (byColumn) {
        ApplyOrder(columns, 0, 1, order, at, where);
        for (int32_t r = 0; r < rows.GetCount(); ++r)
            ApplyOrder(cells, r * columnCount, 1, order, at, where);
    } else {
        ApplyOrder(rows, 0, 1, order, at, where);
        for (int32_t c = 0; c < columnCount; ++c)
            ApplyOrder(cells, c, columnCount, order, at, where);
    }
    return 0;
}

int32_t IxTabObjInImpl::MoveColumn(int32_t from, int32_t to, int32_t &newIndex) {
    return Move(true, from, to, newIndex);
}

int32_t IxTabObjInImpl::MoveRow(int32_t from, int32_t to, int32_t &newIndex) {
    return Move(false, from, to, newIndex);
}

int32_t IxTabObjInImpl::FindSlug(int32_t storageType) const {
    return IxStorageData::FindSlug(slugs, storageType);
}

// The storage object does the work in both directions: it reads itself from the table's slugs here
// and writes itself into them in SetSlug.
int32_t IxTabObjInImpl::GetSlug(IxStorageData &data) {
    return data.ReadFromSlugs(slugs);
}

int32_t IxTabObjInImpl::SetSlug(IxStorageData &data) {
    return data.WriteToSlugs(slugs);
}

// Hands out the list's own buffer, not a copy, and null for an index outside the list.
ZTBuffer *IxTabObjInImpl::GetSlugAt(int32_t index) const {
    return index >= 0 && index < slugs.GetCount() ? slugs.GetBuffer(index) : nullptr;
}

// On success the list takes over the buffer; after an error it is still the caller's to delete, as
// in CopyFrom.
int32_t IxTabObjInImpl::AddSlugBuffer(ZTBuffer *buffer) {
    return slugs.Add(buffer);
}

IxAttribute *IxTabObjInImpl::FindAttribute(int32_t id) const {
    return InTableAttributes::Find(attributes, id);
}

// This setter and those that follow work on the table's own attribute list and pass on the code
// from InTableAttributes unchanged.
int32_t IxTabObjInImpl::SetShortAttribute(int32_t id, int16_t value) {
    return InTableAttributes::SetShort(attributes, id, value);
}

int32_t IxTabObjInImpl::SetLongAttribute(int32_t id, int32_t value) {
    return InTableAttributes::SetLong(attributes, id, value);
}

int32_t IxTabObjInImpl::SetRealAttribute(int32_t id, double value) {
    return InTableAttributes::SetReal(attributes, id, value);
}

int32_t IxTabObjInImpl::SetColorAttribute(int32_t id, const ZTWString &name, const InColorData &color) {
    return InTableAttributes::SetColor(attributes, id, name, color);
}

int32_t IxTabObjInImpl::SetGradientAttribute(int32_t id, const ZTWString &name, const InGradientData &gradient) {
    return InTableAttributes::SetGradient(attributes, id, name, gradient);
}

int32_t IxTabObjInImpl::SetTintColorAttribute(int32_t id, const ZTWString &name, double tint) {
    return InTableAttributes::SetTintColor(attributes, id, name, tint);
}

int32_t IxTabObjInImpl::SetNameAttribute(int32_t id, const ZTWString &name, int32_t number) {
    return InTableAttributes::SetName(attributes, id, name, number);
}

ZTWString IxTabObjInImpl::GetStyleName() const {
    const IxAttribute *found = FindAttribute(kStyleNameAttribute);
    // The type is tested first because the cast itself checks nothing. A missing attribute and one
    // of another type both give an empty name.
    if (found && found->GetType() == IxAttributeType::IdName)
        return static_cast<const IxAttributeIdName *>(found)->GetName();
    return ZTWString();
}

int32_t IxTabObjInImpl::SetStyleName(const ZTWString &name) {
    return SetNameAttribute(kStyleNameAttribute, name, 0);
}

int32_t IxTabObjInImpl::CountRowsOfKind(int16_t kind) const {
    int32_t n = 0;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (rows.GetAt(i)->rowKind == kind)
            ++n;
    return n;
}

// Unlike GetGroup, this looks only at the cells that cross start and does not walk on from the
// indexes they bring in. Each cell adds the run it covers as one set: if column 1 is merged with 2
// in row 0 and plain in row 1, one set holds 1 and 2 and the next only 1. After Partition, the set
// with start is the group.
int32_t IxTabObjInImpl::GetTieGroup(bool byColumn, int32_t start, ZTKeyArr &group) {
    group.FreeBlock();
    const int32_t count = byColumn ? columns.GetCount() : rows.GetCount();
    const int32_t across = byColumn ? rows.GetCount() : columns.GetCount();
    if (start < 0 || start >= count)
        return group.Add(start);
    ZTEquList2 sets;
    for (int32_t k = 0; k < across; ++k) {
        int32_t fc = 0, fr = 0, lc = 0, lr = 0;
        // The result can be ignored: for a cell that is not merged the corners name the cell, so
        // its set is start alone.
        if (byColumn)
            GetCellSpan(start, k, fc, fr, lc, lr);
        else
            GetCellSpan(k, start, fc, fr, lc, lr);
        ZTKeyArr set;
        if (int32_t rc = IxTabObjInImplGrid::AddRange(set, byColumn ? fc : fr, byColumn ? lc : lr))
            return rc;
        if (int32_t rc = sets.Add(set))
            return rc;
    }
    if (int32_t rc = sets.Partition())
        return rc;
    if (const ZTKeyArr *tied = sets.FindSet(start))
        return group.AssignKeys(*tied);
    // A start found in no set, as in a table with nothing across, is a group of its own.
    return group.Add(start);
}

int32_t IxTabObjInImpl::GetColumnTieGroup(int32_t column, ZTKeyArr &group) {
    return GetTieGroup(true, column, group);
}

int32_t IxTabObjInImpl::GetRowTieGroup(int32_t row, ZTKeyArr &group) {
    return GetTieGroup(false, row, group);
}

// Rebuilds the source here with each tie group folded into its first row or column, which takes on
// the sizes of the others. Ties and spans are read from the source throughout, so they do not
// depend on how far this table has grown.
int32_t IxTabObjInImpl::CopyCompacted(IxTabObjInImpl &source) {
    Clear();
    if (&source == this)
        return 0;
    // kept[i] is 1 for a row (column) that stays and takes the sizes of its tie group.
    ZTKeyArr keptRows;
    ZTKeyArr keptColumns;
    ZTKeyArr group;
    for (int32_t r = 0; r < source.rows.GetCount(); ++r)
        if (int32_t rc = keptRows.Add(1))
            return rc;
    for (int32_t c = 0; c < source.columns.GetCount(); ++c)
        if (int32_t rc = keptColumns.Add(1))
            return rc;
    for (int32_t r = 0; r < source.rows.GetCount(); ++r) {
        if (!keptRows.GetAt(r))
            continue;
        InTableRow *row = psys::New<InTableRow>(*source.rows.GetAt(r));
        if (!row)
            return ZTErr::ALLOCERR;
        if (int32_t rc = rows.Add(row)) {
            psys::Delete(row);
            return rc;
        }
        if (int32_t rc = source.GetRowTieGroup(r, group))
            return rc;
        for (int32_t g = 0; g < group.GetCount(); ++g) {
            const int32_t other = group.GetAt(g);
            // The copied height already includes row r, and a row folded earlier must not count
            // twice. Rows of 10 and 20 that are tied become one row of 30.
            if (other != r && keptRows.IsValidIndex(other) && keptRows.GetAt(other)) {
                row->height += source.rows.GetAt(other)->height;
                keptRows.SetAt(other, 0);
            }
        }
    }
    for (int32_t c = 0; c < source.columns.GetCount(); ++c) {
        if (!keptColumns.GetAt(c))
            continue;
        InTableCol *column = psys::New<InTableCol>(*source.columns.GetAt(c));
        if (!column)
            return ZTErr::ALLOCERR;
        if (int32_t rc = columns.Add(column)) {
            psys::Delete(column);
            return rc;
        }
        // Columns fold in the same way by width, independently of the rows.
        if (int32_t rc = source.GetColumnTieGroup(c, group))
            return rc;
        for (int32_t g = 0; g < group.GetCount(); ++g) {
            const int32_t other = group.GetAt(g);
            if (other != c && keptColumns.IsValidIndex(other) && keptColumns.GetAt(other)) {
                column->width += source.columns.GetAt(other)->width;
                keptColumns.SetAt(other, 0);
            }
        }
    }
    // Only cells where a kept row meets a kept column are copied. Taking the rows outside and the
    // columns inside makes plain Add calls produce the row-major order.
    for (int32_t r = 0; r < source.rows.GetCount(); ++r) {
        if (!keptRows.GetAt(r))
            continue;
        for (int32_t c = 0; c < source.columns.GetCount(); ++c) {
            if (!keptColumns.GetAt(c))
                continue;
            const InTableCell *from = source.GetCellAt(c, r);
            InTableCell *cell = from ? psys::New<InTableCell>(*from) : psys::New<InTableCell>();
            if (!cell)
                return ZTErr::ALLOCERR;
            // A visible cell spans only what stays of its columns and rows: the folded ones
            // of each tie group are gone.
            if (from && source.IsCellFree(c, r)) {
                // A span of 3 from column 1 ends before column 4; if column 2 was folded, the
                // copy's span drops to 2. The loops also stop at the source's edge, so the part of
                // a span beyond it is not reduced.
                const int64_t columnEnd = int64_t(c) + from->columnSpan;
                const int64_t rowEnd = int64_t(r) + from->rowSpan;
                for (int32_t k = c + 1; k < columnEnd && k < source.columns.GetCount(); ++k)
                    if (!keptColumns.GetAt(k))
                        --cell->columnSpan;
                for (int32_t k = r + 1; k < rowEnd && k < source.rows.GetCount(); ++k)
                    if (!keptRows.GetAt(k))
                        --cell->rowSpan;
            }
            if (int32_t rc = cells.Add(cell)) {
                psys::Delete(cell);
                return rc;
            }
        }
    }
    if (int32_t rc = InTableAttributes::Copy(attributes, source.attributes))
        return rc;
    for (int32_t i = 0; i < source.slugs.GetCount(); ++i) {
        ZTBuffer *buffer = new (std::nothrow) ZTBuffer(*source.slugs.GetBuffer(i));
        if (!buffer)
            return ZTErr::ALLOCERR;
        if (int32_t rc = slugs.Add(buffer)) {
            delete buffer;
            return rc;
        }
    }
    return 0;
}

// Puts the cell's thread into the story, which must already have an implementation of the host
// kind. With another kind, or a cell outside the table, the story stays as it is and the result is
// still 0.
int32_t IxTabObjInImpl::GetCellStory(int32_t column, int32_t row, IxStory &story) {
    InStoryThread *thread = IxTabObjInImplStory::ThreadOf(story);
    const InTableCell *cell = GetCellAt(column, row);
    if (thread && cell && GetCellType(column, row) == 1)
        *thread = cell->thread;
    return 0;
}

// Goes the opposite way under the same conditions: the story's thread replaces that of exactly
// this cell, even if a merged area covers it.
int32_t IxTabObjInImpl::SetCellStory(int32_t column, int32_t row, const IxStory &story) {
    const InStoryThread *thread = IxTabObjInImplStory::ThreadOf(story);
    InTableCell *cell = GetCellAt(column, row);
    if (thread && cell && GetCellType(column, row) == 1)
        cell->thread = *thread;
    return 0;
}

namespace IxTabObjInImplFamilyRoutines {
IIxTabObj *Create() {
    return IxTabObjInImpl::New();
}

int32_t Assign(IIxTabObj &target, const IIxTabObj &source) {
    static_cast<IxTabObjInImpl &>(target) = static_cast<const IxTabObjInImpl &>(source);
    return 0;
}

// The answer is the reverse of the equals routine for inline objects: 1 means that the tables
// differ.
int32_t Differ(const IIxTabObj &a, const IIxTabObj &b) {
    return static_cast<const IxTabObjInImpl &>(a) != static_cast<const IxTabObjInImpl &>(b) ? 1 : 0;
}
} // namespace IxTabObjInImplFamilyRoutines

// Lets general code handle tables as IIxTabObj. Assign and Differ cast both arguments unchecked,
// so the family is only for tables of this class.
IxImplFamily<IIxTabObj> IxTabObjInImplFamily() {
    IxImplFamily<IIxTabObj> family;
    family.create = IxTabObjInImplFamilyRoutines::Create;
    family.assign = IxTabObjInImplFamilyRoutines::Assign;
    family.differ = IxTabObjInImplFamilyRoutines::Differ;
    return family;
}
