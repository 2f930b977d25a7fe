/*
 * Holds a table as a row-by-row list of cells beside lists of rows, columns and the grid lines
 * around them, and edits, compares, stores and merges such tables. A merged area is no record of
 * its own: its top left cell, the origin, carries the width and height counted in cells, and the
 * covered cells stay in the list. FindMerge works out from those spans which area covers a cell,
 * and the checks for merging and moving lines build on it. Cell positions are computed from the
 * column count, so cells and columns must change in the right order. From the editing methods 0
 * means no error, not that something changed: DeleteRow, Merge and MoveLine also return it for a
 * request they turn down.
 */
#include "interchange/xp/tables/XpTable.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "interchange/xp/records/XpRecordReader.h"
#include "interchange/xp/records/XpRecordWriter.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxLayoutPosition.h"
#include "interchange/xp/texts/XpTexts.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxStorageData.h"

#include "platform/sys/Memory.h"

#include <algorithm>
#include <new>
#include <vector>

namespace xp_table {

// Appends a new copy of every record of one list to another; the first failure ends it.
template <class Arr> int32_t CopyList(Arr &to, const Arr &from) {
    return to.AssignRecords(from);
}

// Empties the target first, so after a failure it holds just the copies made up to that point.
int32_t CopyPositions(IxLayoutPositionArr &to, const IxLayoutPositionArr &from) {
    to.SetSize(0);
    for (int32_t i = 0; i < from.GetCount(); ++i) {
        auto *copy = new (std::nothrow) IxLayoutPosition(*from.GetPosition(i));
        if (!copy)
            return ZTErr::ALLOCERR;
        // The list takes the copy over only when Add succeeds; after a failed Add it still belongs
        // to this function and is deleted here.
        const int32_t rc = to.Add(copy);
        if (rc != 0) {
            delete copy;
            return rc;
        }
    }
    return 0;
}

// The old keys are dropped first, since Add appends and the new keys would otherwise follow them.
int32_t CopyKeys(ZTKeyArr &to, const ZTKeyArr &from) {
    to.FreeBlock();
    for (int32_t i = 0; i < from.GetCount(); ++i) {
        const int32_t rc = to.Add(from.GetAt(i));
        if (rc != 0)
            return rc;
    }
    return 0;
}

// A structural mismatch of a merge: the code with the text of detail as its explanation.
int32_t Mismatch(int32_t detail) {
    // Without a handler the explanation is lost, but the caller gets the same error code either
    // way.
    if (SubErrHand *handler = SubErrHand::GetInstance()) {
        ZTWString text;
        GetTextById(text, detail);
        handler->SetErrorText(ZTWideToString(text, 1000), IxErr::LAYDONTMATCH);
    }
    return IxErr::LAYDONTMATCH;
}

// Reads one repeated nested member into a new element (made with psys::New) appended to the list.
template <class Arr, class Record> int32_t ReadElement(Arr &list, Record *record, ZTTagReader &reader) {
    // The result of psys::New is passed in unchecked, so this step relies on AddRecord to answer a
    // null record with an error: the record is dereferenced right after it.
    const int32_t rc = list.AddRecord(record);
    if (rc != 0) {
        ZTDiscard(reader.SkipValue(),
                  "the error returned already ends the read; the skip only keeps the reader in step");
        return rc;
    }
    // The element is already in the list when its members are read, so one whose read fails stays
    // there and is owned by the list.
    return reader.ReadStruct(*record);
}

// The layout positions' list deletes with delete.
int32_t ReadPosition(IxLayoutPositionArr &list, ZTTagReader &reader) {
    auto *position = new (std::nothrow) IxLayoutPosition();
    if (!position) {
        ZTDiscard(reader.SkipValue(),
                  "the error returned already ends the read; the skip only keeps the reader in step");
        return ZTErr::ALLOCERR;
    }
    // Unlike in ReadElement, a failed Add leaves the new object with this function, which deletes
    // it before skipping the stored value.
    const int32_t rc = list.Add(position);
    if (rc != 0) {
        delete position;
        ZTDiscard(reader.SkipValue(),
                  "the error returned already ends the read; the skip only keeps the reader in step");
        return rc;
    }
    return reader.ReadStruct(*position);
}

// One more row or column of a span; a stored span at the limit stays there.
int32_t Grown(int32_t span) {
    // Spans can come from stored data, and adding 1 to INT32_MAX would be a signed overflow, which
    // is undefined.
    return span < INT32_MAX ? span + 1 : span;
}

// One less; the span of an area that loses a line.
int32_t Shrunk(int32_t span) {
    // The lower limit is guarded for the same reason; the span is not held at 1 here, so callers
    // decide when shrinking applies.
    return span > INT32_MIN ? span - 1 : span;
}

} // namespace xp_table

XpTable::XpTable() = default;

XpTable::~XpTable() = default;

int32_t XpTable::Assign(const XpTable &other) {
    // Needed because the lists are emptied before they are copied: assigning a table to itself
    // would otherwise lose its contents.
    if (this == &other)
        return 0;
    m_x = other.m_x;
    m_y = other.m_y;
    m_tabOrder = other.m_tabOrder;
    m_suppressOutput = other.m_suppressOutput;
    m_maintainGeometry = other.m_maintainGeometry;
    m_attributes.Assign(other.m_attributes);
    // The lists after one that fails stay empty, so a short copy is never taken for a whole one.
    m_rows.SetSize(0);
    m_rowGrids.SetSize(0);
    m_columns.SetSize(0);
    m_columnGrids.SetSize(0);
    m_cells.SetSize(0);
    m_positions.SetSize(0);
    m_firstKeys.FreeBlock();
    m_secondKeys.FreeBlock();
    int32_t rc = xp_table::CopyList(m_rows, other.m_rows);
    if (rc == 0)
        rc = xp_table::CopyList(m_rowGrids, other.m_rowGrids);
    if (rc == 0)
        rc = xp_table::CopyList(m_columns, other.m_columns);
    if (rc == 0)
        rc = xp_table::CopyList(m_columnGrids, other.m_columnGrids);
    if (rc == 0)
        rc = xp_table::CopyList(m_cells, other.m_cells);
    // A cell whose slugs could not all be copied counts as not copied.
    for (int32_t i = 0; rc == 0 && i < m_cells.GetCount(); ++i)
        if (m_cells.Get(i)->GetSlugCount() != other.m_cells.Get(i)->GetSlugCount())
            rc = ZTErr::ALLOCERR;
    if (rc == 0)
        rc = xp_table::CopyPositions(m_positions, other.m_positions);
    if (rc == 0)
        rc = xp_table::CopyKeys(m_firstKeys, other.m_firstKeys);
    if (rc == 0)
        rc = xp_table::CopyKeys(m_secondKeys, other.m_secondKeys);
    return rc;
}

bool XpTable::IsEqual(const XpTable &other) const {
    if (m_x != other.m_x || m_y != other.m_y || m_tabOrder != other.m_tabOrder ||
        m_suppressOutput != other.m_suppressOutput || m_maintainGeometry != other.m_maintainGeometry ||
        !m_attributes.IsEqual(other.m_attributes))
        return false;
    // Equal counts are settled first, so the loops below can use one index for both tables without
    // running past the end of the other's list.
    if (m_rows.GetCount() != other.m_rows.GetCount() || m_rowGrids.GetCount() != other.m_rowGrids.GetCount() ||
        m_columns.GetCount() != other.m_columns.GetCount() ||
        m_columnGrids.GetCount() != other.m_columnGrids.GetCount() || m_cells.GetCount() != other.m_cells.GetCount() ||
        m_positions.GetCount() != other.m_positions.GetCount() ||
        m_firstKeys.GetCount() != other.m_firstKeys.GetCount() ||
        m_secondKeys.GetCount() != other.m_secondKeys.GetCount())
        return false;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        if (!m_rows.Get(i)->Equals(*other.m_rows.Get(i)))
            return false;
    for (int32_t i = 0; i < m_columns.GetCount(); ++i)
        if (!m_columns.Get(i)->Equals(*other.m_columns.Get(i)))
            return false;
    for (int32_t i = 0; i < m_cells.GetCount(); ++i)
        if (!m_cells.Get(i)->Equals(*other.m_cells.Get(i)))
            return false;
    for (int32_t i = 0; i < m_positions.GetCount(); ++i)
        if (*m_positions.GetPosition(i) != *other.m_positions.GetPosition(i))
            return false;
    for (int32_t i = 0; i < m_firstKeys.GetCount(); ++i)
        if (m_firstKeys.GetAt(i) != other.m_firstKeys.GetAt(i))
            return false;
    for (int32_t i = 0; i < m_secondKeys.GetCount(); ++i)
        if (m_secondKeys.GetAt(i) != other.m_secondKeys.GetAt(i))
            return false;
    return true;
}

int32_t XpTable::Clear() {
    m_x = 0.0;
    m_y = 0.0;
    m_tabOrder = 0;
    m_suppressOutput = 0;
    m_maintainGeometry = 0;
    m_attributes.Clear();
    m_rows.SetSize(0);
    m_rowGrids.SetSize(0);
    m_columns.SetSize(0);
    m_columnGrids.SetSize(0);
    m_cells.SetSize(0);
    m_positions.SetSize(0);
    m_firstKeys.FreeBlock();
    m_secondKeys.FreeBlock();
    // The assignment resets m_error together with the data and yields 0, so callers need not test
    // the result.
    return m_error = 0;
}

// Empty means equal to a newly built table, not merely without cells: a position other than the
// default or a single key is enough to make this false.
bool XpTable::IsEmpty() const {
    return IsEqual(XpTable());
}

// Reads the members that WriteValues writes, under the same tag numbers; a tag added or changed in
// one method has to be changed in the other.
int32_t XpTable::ReadValues(ZTTagReader &reader) {
    return XpRecordReader::ReadMembers(*this, reader, [&](int16_t tag) -> int32_t {
        switch (tag) {
        case 1001:
            return reader.ReadDouble(m_x);
        case 1002:
            return reader.ReadDouble(m_y);
        case 1003:
            return reader.ReadByteValue(m_tabOrder);
        case 1004:
            return reader.ReadByteValue(m_suppressOutput);
        case 1005:
            return reader.ReadByteValue(m_maintainGeometry);
        case 1006:
            return reader.ReadStruct(m_attributes);
        // The tags of the lists occur once per element, and each occurrence appends one, so the
        // order in the stream becomes the order in the list. For the cells that order is their
        // place in the grid.
        case 1007:
            return xp_table::ReadElement(m_rows, psys::New<XpTableRow>(20.0, 0), reader);
        case 1008:
            return xp_table::ReadElement(m_rowGrids, psys::New<XpTableGrid>(1.0), reader);
        case 1009:
            return xp_table::ReadElement(m_columns, psys::New<XpTableCol>(20.0), reader);
        case 1010:
            return xp_table::ReadElement(m_columnGrids, psys::New<XpTableGrid>(1.0), reader);
        case 1011:
            return xp_table::ReadElement(m_cells, psys::New<XpTableCell>(), reader);
        case 1012:
            return xp_table::ReadPosition(m_positions, reader);
        // Both key lists share the reading code, and the tag picks the list. A key that cannot be
        // read is not added.
        case 1013:
        case 1014: {
            int32_t key = 0;
            int32_t rc = reader.ReadLong(key);
            if (rc == 0)
                rc = (tag == 1013 ? m_firstKeys : m_secondKeys).Add(key);
            return rc;
        }
        // Leaves the handling of a tag not listed here to ReadMembers.
        default:
            return XpRecordReader::kUnknownTag;
        }
    });
}

// The single writes are not checked one by one; the result of the whole comes from Finish. List
// elements go out one after another under the same tag, with no count before them.
int32_t XpTable::WriteValues(ZTTagWriter &writer) {
    XpRecordWriter out(writer);
    out.Double(1001, m_x);
    out.Double(1002, m_y);
    out.Byte(1003, m_tabOrder);
    out.Byte(1004, m_suppressOutput);
    out.Byte(1005, m_maintainGeometry);
    out.Struct(1006, m_attributes);
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        out.Struct(1007, *m_rows.Get(i));
    for (int32_t i = 0; i < m_rowGrids.GetCount(); ++i)
        out.Struct(1008, *m_rowGrids.Get(i));
    for (int32_t i = 0; i < m_columns.GetCount(); ++i)
        out.Struct(1009, *m_columns.Get(i));
    for (int32_t i = 0; i < m_columnGrids.GetCount(); ++i)
        out.Struct(1010, *m_columnGrids.Get(i));
    for (int32_t i = 0; i < m_cells.GetCount(); ++i)
        out.Struct(1011, *m_cells.Get(i));
    for (int32_t i = 0; i < m_positions.GetCount(); ++i)
        out.Struct(1012, *m_positions.GetPosition(i));
    for (int32_t i = 0; i < m_firstKeys.GetCount(); ++i)
        out.Long(1013, m_firstKeys.GetAt(i));
    for (int32_t i = 0; i < m_secondKeys.GetCount(); ++i)
        out.Long(1014, m_secondKeys.GetAt(i));
    return out.Finish(*this);
}

// Builds a plain grid with one more grid line than lines in each direction, for the outer edges.
// With 3 columns and 2 rows it makes 3 columns, 4 column grids, 2 rows, 3 row grids and 6 cells.
// The old contents go even when the sizes are then refused.
int32_t XpTable::Init(int32_t columns, int32_t rows, double columnWidth, double rowHeight) {
    Clear();
    // Multiplied in 64 bits, so that a product too large for the 32-bit list indexes is noticed
    // instead of wrapping round. 50000 by 50000 gives 2500000000 and is refused.
    const int64_t cells = int64_t(columns) * int64_t(rows);
    if (columns < 0 || rows < 0 || cells > INT32_MAX)
        return ZTErr::ALLOCERR;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < columns; ++i)
        rc = m_columns.AddRecord(psys::New<XpTableCol>(columnWidth));
    for (int32_t i = 0; rc == 0 && i <= columns; ++i)
        rc = m_columnGrids.AddRecord(psys::New<XpTableGrid>(1.0));
    for (int32_t i = 0; rc == 0 && i < rows; ++i)
        rc = m_rows.AddRecord(psys::New<XpTableRow>(rowHeight, 0));
    for (int32_t i = 0; rc == 0 && i <= rows; ++i)
        rc = m_rowGrids.AddRecord(psys::New<XpTableGrid>(1.0));
    for (int64_t i = 0; rc == 0 && i < cells; ++i)
        rc = m_cells.AddRecord(psys::New<XpTableCell>());
    // A grid made only in part would break the cell index arithmetic, so a failure leaves an empty
    // table.
    if (rc != 0)
        Clear();
    return rc;
}

// Works in a fixed order: spans are corrected while the old grid still stands, then the cells go,
// then the row and one grid line. A row outside the table changes nothing and returns 0.
int32_t XpTable::DeleteRow(int32_t row) {
    const int32_t rows = GetRowCount();
    const int32_t columns = GetColumnCount();
    if (row < 0 || row >= rows)
        return 0;
    // Areas from above that reach into the row lose it.
    for (int32_t c = 0; c < columns; ++c)
        for (int32_t k = 0; k < row; ++k)
            if (XpTableCell *cell = GetCellAt(c, k); cell && int64_t(k) + cell->GetHeight() > row)
                cell->SetHeight(xp_table::Shrunk(cell->GetHeight()));
    // An area starting in the row continues from the cell below.
    for (int32_t c = columns - 1; c >= 0; --c) {
        // With an origin of width 2 and height 3 in the deleted row, the cell below becomes an
        // origin of width 2 and height 2. In the last row there is no cell below, and GetCellAt
        // gives null.
        XpTableCell *cell = GetCellAt(c, row);
        XpTableCell *below = GetCellAt(c, row + 1);
        if (cell && below && cell->GetHeight() >= 2) {
            below->SetWidth(cell->GetWidth());
            below->SetHeight(xp_table::Shrunk(cell->GetHeight()));
        }
    }
    // Deleting from the last column to the first keeps the indexes of the cells still to be
    // deleted unchanged.
    for (int32_t c = columns - 1; c >= 0; --c)
        m_cells.DeleteItemAt(static_cast<int32_t>(CellIndex(c, row)));
    m_rows.DeleteItemAt(row);
    if (GetRowCount() > 0) {
        // The line after the row goes with it, except for the last row, where the line before it
        // goes so that the outer edge stays. With 3 rows and grids 0 to 3, deleting row 0 removes
        // grid 1 and deleting row 2 removes grid 2.
        m_rowGrids.DeleteItemAt(row < rows - 1 ? row + 1 : row);
    } else {
        // With no rows left there is nothing to frame, so the grid lines of both directions go.
        m_rowGrids.SetSize(0);
        m_columnGrids.SetSize(0);
    }
    return 0;
}

// Puts a row before the given one. A row past the end is appended and a negative one goes to the
// top, whereas DeleteRow ignores such values.
int32_t XpTable::InsertRow(int32_t row, double height) {
    const int32_t rows = GetRowCount();
    const int32_t columns = GetColumnCount();
    if (row > rows)
        row = rows;
    if (row < 0)
        row = 0;
    // Areas that start above and reach past the insertion point take in the new row. An origin in
    // row 1 with height 3 covers rows 1 to 3: inserting at 3 makes it 4 high, as 1 + 3 > 3, while
    // inserting at 4 leaves it alone.
    for (int32_t c = 0; c < columns; ++c)
        for (int32_t k = 0; k < row; ++k)
            if (XpTableCell *cell = GetCellAt(c, k); cell && int64_t(k) + cell->GetHeight() > row)
                cell->SetHeight(xp_table::Grown(cell->GetHeight()));
    // The cells of the row before anything moves: an origin there passes its area up.
    std::vector<XpTableCell *> old;
    // The pointers must be gathered beforehand: once the first new cell is in, the index of column
    // 1 in this row leads to the old cell of column 0. The catch turns a failed allocation of the
    // vector into an error code.
    try {
        for (int32_t c = 0; c < columns; ++c)
            old.push_back(row < rows ? GetCellAt(c, row) : nullptr);
    } catch (...) {
        return ZTErr::ALLOCERR;
    }
    for (int32_t c = 0; c < columns; ++c) {
        auto *cell = psys::New<XpTableCell>();
        if (!cell)
            return ZTErr::ALLOCERR;
        XpTableCell *origin = old[static_cast<std::size_t>(c)];
        // An area starting in the row that moves down grows upward over the new row. An origin of
        // width 2 and height 2 hands width 2 and height 3 to the new cell.
        if (origin && origin->IsMergeOrigin()) {
            cell->SetWidth(origin->GetWidth());
            cell->SetHeight(xp_table::Grown(origin->GetHeight()));
        }
        // Each insert moves the old cells on by one place, so after the last column the new cells
        // form a whole row in front of them.
        const int32_t rc = m_cells.InsertRecord(static_cast<int32_t>(CellIndex(c, row)), cell);
        if (rc != 0)
            return rc;
        // The old origin gives up its span only after the insert has succeeded; two origins would
        // otherwise claim the same cells.
        if (origin && origin->IsMergeOrigin()) {
            origin->SetWidth(1);
            origin->SetHeight(1);
        }
    }
    // The new row takes the type of the row it pushes down, because CanMerge accepts only rows of
    // one type. An appended row gets type 0.
    const uint8_t type = row < rows ? m_rows.Get(row)->GetType() : 0;
    // A height of 0.0 asks for the default of 20.0. A failed insert of the row also skips its grid
    // line.
    int32_t rc = m_rows.InsertRecord(row, psys::New<XpTableRow>(height == 0.0 ? 20.0 : height, type));
    if (rc == 0)
        rc = m_rowGrids.InsertRecord(row + 1, psys::New<XpTableGrid>(1.0));
    return rc;
}

// The counterpart of DeleteRow for columns: widths take the part of heights, and a column outside
// the table returns 0 with nothing changed.
int32_t XpTable::DeleteColumn(int32_t column) {
    const int32_t rows = GetRowCount();
    const int32_t columns = GetColumnCount();
    if (column < 0 || column >= columns)
        return 0;
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t k = 0; k < column; ++k)
            if (XpTableCell *cell = GetCellAt(k, r); cell && int64_t(k) + cell->GetWidth() > column)
                cell->SetWidth(xp_table::Shrunk(cell->GetWidth()));
    // An area that starts in the column moves its origin one cell to the right and loses one
    // column: width 3 becomes width 2, with the height kept.
    for (int32_t r = rows - 1; r >= 0; --r) {
        XpTableCell *cell = GetCellAt(column, r);
        XpTableCell *right = GetCellAt(column + 1, r);
        if (cell && right && cell->GetWidth() >= 2) {
            right->SetHeight(cell->GetHeight());
            right->SetWidth(xp_table::Shrunk(cell->GetWidth()));
        }
    }
    // The cells have to go before the column record does, since CellIndex multiplies by the
    // current column count. Going from the last row up keeps the remaining indexes valid.
    for (int32_t r = rows - 1; r >= 0; --r)
        m_cells.DeleteItemAt(static_cast<int32_t>(CellIndex(column, r)));
    m_columns.DeleteItemAt(column);
    if (GetColumnCount() > 0) {
        // As in DeleteRow, the line after the column goes, or the one before it for the last
        // column, so that the outer edge stays.
        m_columnGrids.DeleteItemAt(column < columns - 1 ? column + 1 : column);
    } else {
        m_rowGrids.SetSize(0);
        m_columnGrids.SetSize(0);
    }
    return 0;
}

// Column values are clamped as rows are in InsertRow, so one past the end is appended. Areas that
// start to the left and reach past the insertion point are widened first.
int32_t XpTable::InsertColumn(int32_t column, double width) {
    const int32_t rows = GetRowCount();
    const int32_t columns = GetColumnCount();
    if (column > columns)
        column = columns;
    if (column < 0)
        column = 0;
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t k = 0; k < column; ++k)
            if (XpTableCell *cell = GetCellAt(k, r); cell && int64_t(k) + cell->GetWidth() > column)
                cell->SetWidth(xp_table::Grown(cell->GetWidth()));
    // From the last row up, so that the indexes of the rows above stay those of the old grid.
    for (int32_t r = rows - 1; r >= 0; --r) {
        // Computed with the old column count. In a grid of 2 by 2 with cells A B C D, a new column
        // 1 goes in at index 3 and then at index 1, giving A, new, B, C, new, D.
        const int64_t index = int64_t(column) + int64_t(r) * columns;
        // For an appended column the index already belongs to the next row: with 3 columns, index
        // 3 is the first cell of row 1. That cell must not hand over its span, so there is no
        // origin then.
        XpTableCell *origin = column < columns ? GetCell(index) : nullptr;
        auto *cell = psys::New<XpTableCell>();
        if (!cell)
            return ZTErr::ALLOCERR;
        // An area starting in the column that moves right is taken over by the new cell, one
        // column wider; its old origin goes back to 1 by 1 once the insert has succeeded.
        if (origin && origin->IsMergeOrigin()) {
            cell->SetWidth(xp_table::Grown(origin->GetWidth()));
            cell->SetHeight(origin->GetHeight());
        }
        const int32_t rc = m_cells.InsertRecord(static_cast<int32_t>(index), cell);
        if (rc != 0)
            return rc;
        if (origin && origin->IsMergeOrigin()) {
            origin->SetWidth(1);
            origin->SetHeight(1);
        }
    }
    // The column record comes after all cells, so the column count stays that of the old grid
    // while the cells go in. A width of 0.0 stands for 20.0.
    int32_t rc = m_columns.InsertRecord(column, psys::New<XpTableCol>(width == 0.0 ? 20.0 : width));
    if (rc == 0)
        rc = m_columnGrids.InsertRecord(column + 1, psys::New<XpTableGrid>(1.0));
    return rc;
}

// Adds the grid lines to the columns, because they take up room too: 3 columns of 20.0 with 4
// lines of 1.0 make 64.0.
double XpTable::GetTotalWidth() const {
    double total = 0.0;
    for (int32_t i = 0; i < m_columns.GetCount(); ++i)
        total += m_columns.Get(i)->GetWidth();
    for (int32_t i = 0; i < m_columnGrids.GetCount(); ++i)
        total += m_columnGrids.Get(i)->GetWidth();
    return total;
}

// For a line between rows, GetWidth is its thickness and so counts towards the height.
double XpTable::GetTotalHeight() const {
    double total = 0.0;
    for (int32_t i = 0; i < m_rows.GetCount(); ++i)
        total += m_rows.Get(i)->GetHeight();
    for (int32_t i = 0; i < m_rowGrids.GetCount(); ++i)
        total += m_rowGrids.Get(i)->GetWidth();
    return total;
}

double XpTable::GetColumnWidth(int32_t column) const {
    const XpTableCol *col = m_columns.Get(column);
    return col ? col->GetWidth() : 0.0;
}

// When the list gives no such column the result is 0, as it is after a change, so it does not tell
// the caller whether the column exists.
int32_t XpTable::SetColumnWidth(int32_t column, double width) {
    XpTableCol *col = m_columns.Get(column);
    return col ? col->SetWidth(width) : 0;
}

double XpTable::GetRowHeight(int32_t row) const {
    const XpTableRow *record = m_rows.Get(row);
    return record ? record->GetHeight() : 0.0;
}

int32_t XpTable::SetRowHeight(int32_t row, double height) {
    XpTableRow *record = m_rows.Get(row);
    return record ? record->SetHeight(height) : 0;
}

// Cells lie row by row: with 4 columns, column 1 of row 2 is index 9. No range check is made, and
// 64 bits keep the product from overflowing.
int64_t XpTable::CellIndex(int32_t column, int32_t row) const {
    return int64_t(column) + int64_t(row) * GetColumnCount();
}

// Checked against the cells really present, because a table that was read in may hold fewer than
// its rows and columns call for.
XpTableCell *XpTable::GetCell(int64_t index) const {
    if (index < 0 || index >= m_cells.GetCount())
        return nullptr;
    return m_cells.Get(static_cast<int32_t>(index));
}

XpTableCell *XpTable::GetCellAt(int32_t column, int32_t row) const {
    // A column past the last would otherwise land in the next row.
    if (column < 0 || column >= GetColumnCount() || row < 0 || row >= GetRowCount())
        return nullptr;
    return GetCell(CellIndex(column, row));
}

// A position without a cell gives 0, which a caller cannot tell from a cell whose type is 0.
int16_t XpTable::GetCellKind(int32_t column, int32_t row) const {
    const XpTableCell *cell = GetCellAt(column, row);
    return cell ? cell->GetType() : 0;
}

// Searches from the start of the list and returns the first match; the cell still belongs to the
// table. Cells covered by a merge are found too, as Merge keeps their references.
XpTableCell *XpTable::FindCell(const IxUIDRef &ref) const {
    for (int32_t i = 0; i < m_cells.GetCount(); ++i)
        if (m_cells.Get(i)->GetRef() == ref)
            return m_cells.Get(i);
    return nullptr;
}

// A kind of -1 takes all cells, 1 the text cells and 2 the picture cells; another value leaves the
// list empty. The list is emptied first, and the references follow in grid order.
int32_t XpTable::CollectCellRefs(IxUIDRefList &out, int32_t kind) const {
    out.SetSize(0);
    for (int32_t i = 0; i < m_cells.GetCount(); ++i) {
        const XpTableCell *cell = m_cells.Get(i);
        if (kind == -1 || (kind == 1 && cell->IsTextCell()) || (kind == 2 && cell->IsPictureCell())) {
            const int32_t rc = out.Add(cell->GetRef());
            if (rc != 0)
                return rc;
        }
    }
    return 0;
}

int32_t XpTable::CollectAllCellRefs(IxUIDRefList &out) const {
    return CollectCellRefs(out, -1);
}

// Appends to the list without emptying it, unlike CollectCellRefs. The order is that of the cells,
// not that of refs.
int32_t XpTable::CollectCellRefsIn(const IxUIDRefList &refs, IxUIDRefList &out) const {
    for (int32_t i = 0; i < m_cells.GetCount(); ++i) {
        const IxUIDRef &ref = m_cells.Get(i)->GetRef();
        if (refs.Find(ref) >= 0) {
            const int32_t rc = out.Add(ref);
            if (rc != 0)
                return rc;
        }
    }
    return 0;
}

// Tells whether no area that starts in another cell covers this one. An area's origin lies above
// or to the left of what it covers, so only those cells are looked at. The cell itself is skipped,
// so an origin counts as free.
bool XpTable::IsFree(int32_t column, int32_t row) const {
    for (int32_t i = column; i >= 0; --i)
        for (int32_t j = row; j >= 0; --j) {
            if (i == column && j == row)
                continue;
            const XpTableCell *cell = GetCellAt(i, j);
            if (cell && cell->IsMergeOrigin() && int64_t(i) + cell->GetWidth() > column &&
                row < int64_t(j) + cell->GetHeight())
                return false;
        }
    return true;
}

// Searches from the cell itself upward and then to the left for an origin whose span reaches it.
// For an origin at column 1, row 2 with width 3 and height 2, asking for column 3, row 3 matches,
// as 1 + 3 > 3 and 3 < 2 + 2, and gives columns 1 to 3 and rows 2 to 3. Without an area the result
// is false and the four values describe the single cell.
bool XpTable::FindMerge(int32_t column, int32_t row, int32_t &originColumn, int32_t &originRow, int32_t &lastColumn,
                        int32_t &lastRow) const {
    originColumn = lastColumn = column;
    originRow = lastRow = row;
    for (int32_t i = column; i >= 0; --i)
        for (int32_t j = row; j >= 0; --j) {
            const XpTableCell *cell = GetCellAt(i, j);
            if (cell && cell->IsMergeOrigin() && int64_t(i) + cell->GetWidth() > column &&
                row < int64_t(j) + cell->GetHeight()) {
                originColumn = i;
                originRow = j;
                // A stored span may reach past the table: the area ends at its edge.
                lastColumn = static_cast<int32_t>(
                    std::min<int64_t>(int64_t(i) + cell->GetWidth() - 1, std::max(GetColumnCount() - 1, column)));
                // The edge is never taken as lying before the row asked for, so the range returned
                // contains that row in each case.
                lastRow = static_cast<int32_t>(
                    std::min<int64_t>(int64_t(j) + cell->GetHeight() - 1, std::max(GetRowCount() - 1, row)));
                return true;
            }
        }
    return false;
}

// The list includes the line itself, so only a count above 1 means that merges tie it to others. A
// failure to collect also gives false.
bool XpTable::GetMergedLines(bool columns, int32_t line, ZTKeyArr &out) const {
    return CollectMergedLines(columns, line, out) == 0 && out.GetCount() > 1;
}

// Finds the lines that can only move together. If one area spans columns 1 and 2 and another, in a
// different row, columns 2 and 3, then column 1 yields 1, 2 and 3. Each range added contains the
// line it was found from, so the result has no gaps.
int32_t XpTable::CollectMergedLines(bool columns, int32_t line, ZTKeyArr &out) const {
    out.FreeBlock();
    if (out.Add(line) != 0)
        return ZTErr::ALLOCERR;
    const int32_t across = columns ? GetRowCount() : GetColumnCount();
    // The list grows while it is walked: lines added here are examined in turn, which is how areas
    // linked through a shared line are reached.
    for (int32_t k = 0; k < out.GetCount(); ++k) {
        const int32_t current = out.GetAt(k);
        for (int32_t other = 0; other < across; ++other) {
            int32_t oc = 0, orow = 0, lc = 0, lr = 0;
            if (columns)
                FindMerge(current, other, oc, orow, lc, lr);
            else
                FindMerge(other, current, oc, orow, lc, lr);
            const int32_t first = columns ? oc : orow;
            const int32_t last = columns ? lc : lr;
            for (int32_t v = first; v <= last; ++v)
                if (out.AddUnique(v) != 0)
                    return ZTErr::ALLOCERR;
        }
    }
    // Lines are added in the order they are found; CheckLineMove and MoveLine read the first and
    // last entries as the bounds.
    out.Sort();
    return 0;
}

bool XpTable::GetMergedColumns(int32_t column, ZTKeyArr &out) const {
    return GetMergedLines(true, column, out);
}

bool XpTable::GetMergedRows(int32_t row, ZTKeyArr &out) const {
    return GetMergedLines(false, row, out);
}

// Accepts a rectangle of at least two cells that lies wholly in the table, touches no existing
// area and has rows of one type. An existing area has to be undone with Unmerge before its cells
// can be merged anew.
bool XpTable::CanMerge(int32_t column, int32_t row, int32_t columnCount, int32_t rowCount) const {
    if (columnCount <= 0 || rowCount <= 0 || (columnCount == 1 && rowCount == 1))
        return false;
    const int32_t columns = GetColumnCount();
    const int32_t rows = GetRowCount();
    // The 64-bit sums keep a huge count from wrapping round, and the loops below can then add in
    // 32 bits because the ends are known to lie inside the table.
    if (column < 0 || row < 0 || column >= columns || row >= rows || int64_t(column) + columnCount - 1 >= columns ||
        int64_t(row) + rowCount - 1 >= rows)
        return false;
    if (!IsFree(column, row))
        return false;
    int32_t oc = 0, orow = 0, lc = 0, lr = 0;
    for (int32_t c = column; c < column + columnCount; ++c)
        for (int32_t r = row; r < row + rowCount; ++r)
            if (!GetCellAt(c, r) || FindMerge(c, r, oc, orow, lc, lr))
                return false;
    const uint8_t type = m_rows.Get(row)->GetType();
    for (int32_t r = row; r < row + rowCount; ++r)
        if (m_rows.Get(r)->GetType() != type)
            return false;
    return true;
}

// A rectangle that CanMerge refuses leaves the table as it is and returns 0, so a caller who needs
// to know asks CanMerge first.
int32_t XpTable::Merge(int32_t column, int32_t row, int32_t columnCount, int32_t rowCount) {
    if (!CanMerge(column, row, columnCount, rowCount))
        return 0;
    for (int32_t c = column; c < column + columnCount; ++c)
        for (int32_t r = row; r < row + rowCount; ++r) {
            XpTableCell *cell = GetCellAt(c, r);
            if (c == column && r == row) {
                cell->SetWidth(columnCount);
                cell->SetHeight(rowCount);
            } else {
                // Covered cells are cleared but keep their place in the list and their reference,
                // which is copied out beforehand. Removing them would shift the index of the cells
                // behind them.
                const IxUIDRef ref = cell->GetRef();
                cell->Clear();
                cell->SetRef(ref);
            }
        }
    return 0;
}

int32_t XpTable::Unmerge(int32_t column, int32_t row) {
    // Only the area that covers the cell: an area elsewhere in the same rows or columns stays.
    int32_t oc = 0, orow = 0, lc = 0, lr = 0;
    // Any cell of the area will do, not just the origin. The covered cells become separate again
    // as Merge left them; their former contents do not come back.
    if (FindMerge(column, row, oc, orow, lc, lr)) {
        XpTableCell *origin = GetCellAt(oc, orow);
        origin->SetWidth(1);
        origin->SetHeight(1);
    }
    return 0;
}

bool XpTable::HasAllCells() const {
    return int64_t(GetColumnCount()) * GetRowCount() == GetCellCount();
}

// A move that is not possible is no error: the result is 0 and can stays false. When can is true,
// a and b hold the sorted groups of lines tied to from and to.
int32_t XpTable::CheckLineMove(bool columns, int32_t from, int32_t to, ZTKeyArr &a, ZTKeyArr &b, bool &can) const {
    can = false;
    const int32_t count = columns ? GetColumnCount() : GetRowCount();
    if (from < 0 || from >= count || to < 0 || to >= count || !HasAllCells())
        return 0;
    if (int32_t rc = CollectMergedLines(columns, from, a))
        return rc;
    if (int32_t rc = CollectMergedLines(columns, to, b))
        return rc;
    if (a.GetCount() == 0 || b.GetCount() == 0 || a.GetAt(0) < 0 || a.GetAt(a.GetCount() - 1) >= count)
        return 0;
    // A shared line means that the target lies in the group being moved. This also refuses from
    // equal to to.
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (b.Find(a.GetAt(i)) >= 0)
            return 0;
    can = true;
    return 0;
}

// An error while checking counts as not movable.
bool XpTable::CanMoveLine(bool columns, int32_t from, int32_t to) const {
    ZTKeyArr a;
    ZTKeyArr b;
    bool can = false;
    return CheckLineMove(columns, from, to, a, b, can) == 0 && can;
}

bool XpTable::CanMoveColumn(int32_t from, int32_t to) const {
    return CanMoveLine(true, from, to);
}

bool XpTable::CanMoveRow(int32_t from, int32_t to) const {
    return CanMoveLine(false, from, to);
}

// Moves the whole group tied to from before the group tied to to when going back, and behind it
// when going forward, so no area is torn apart. newIndex is written only after a move; a refusal
// returns 0 and leaves it alone.
int32_t XpTable::MoveLine(bool columns, int32_t from, int32_t to, int32_t &newIndex) {
    ZTKeyArr a;
    ZTKeyArr b;
    bool can = false;
    if (int32_t rc = CheckLineMove(columns, from, to, a, b, can))
        return rc;
    if (!can)
        return 0;
    const int32_t a1 = a.GetAt(0), a2 = a.GetAt(a.GetCount() - 1);
    const int32_t b1 = b.GetAt(0), b2 = b.GetAt(b.GetCount() - 1);
    const int32_t count = columns ? GetColumnCount() : GetRowCount();
    const int32_t across = columns ? GetRowCount() : GetColumnCount();
    std::vector<int32_t> order;
    std::vector<int32_t> cellOrder;
    try {
        auto run = [&order](int32_t first, int32_t last) {
            for (int32_t v = first; v <= last; ++v)
                order.push_back(v);
        };
        // The order lists, for each new place, the old index that goes there. With 5 single lines,
        // moving 3 to 1 gives 0, 3, 1, 2, 4.
        if (from >= to) {
            run(0, b1 - 1);
            run(a1, a2);
            run(b1, a1 - 1);
            run(a2 + 1, count - 1);
        } else {
            // Forward, the lines between the groups and the target group close up first. With 6
            // lines, 1 and 2 tied together, moving 2 to 4 gives 0, 3, 4, 1, 2, 5.
            run(0, a1 - 1);
            run(a2 + 1, b1 - 1);
            run(b1, b2);
            run(a1, a2);
            run(b2 + 1, count - 1);
        }
        // Cells stay in row order: for each new row, the columns of the old one (or the rows
        // in their new order, each whole).
        const int32_t columnCount = GetColumnCount();
        if (columns) {
            for (int32_t r = 0; r < across; ++r)
                for (int32_t c : order)
                    cellOrder.push_back(c + r * columnCount);
        } else {
            // With 2 columns and 3 rows, moving row 2 to 0 gives the row order 2, 0, 1 and so the
            // cell order 4, 5, 0, 1, 2, 3.
            for (int32_t r : order)
                for (int32_t c = 0; c < across; ++c)
                    cellOrder.push_back(c + r * columnCount);
        }
    } catch (...) {
        return ZTErr::ALLOCERR;
    }
    // Both new orders are made before either list changes and are then taken over by steps
    // that cannot fail, so a failure leaves cells and lines in their old order together.
    decltype(m_cells)::Order cellsInOrder;
    decltype(m_columns)::Order columnsInOrder;
    decltype(m_rows)::Order rowsInOrder;
    if (int32_t rc = m_cells.PrepareOrder(cellOrder, cellsInOrder))
        return rc;
    if (int32_t rc = columns ? m_columns.PrepareOrder(order, columnsInOrder) : m_rows.PrepareOrder(order, rowsInOrder))
        return rc;
    m_cells.ApplyOrder(cellsInOrder);
    if (columns)
        m_columns.ApplyOrder(columnsInOrder);
    else
        m_rows.ApplyOrder(rowsInOrder);
    const int32_t position = from - a1;
    newIndex = from >= to ? b1 + position : b2 - a.GetCount() + 1 + position;
    return 0;
}

int32_t XpTable::MoveColumn(int32_t from, int32_t to, int32_t &newIndex) {
    return MoveLine(true, from, to, newIndex);
}

int32_t XpTable::MoveRow(int32_t from, int32_t to, int32_t &newIndex) {
    return MoveLine(false, from, to, newIndex);
}

bool XpTable::GetCellSlug(const IxUIDRef &ref, IxStorageData &data) const {
    const XpTableCell *cell = FindCell(ref);
    return cell ? cell->GetSlug(data) : false;
}

// found separates a reference without a cell from a slug that was set, since both can return 0.
int32_t XpTable::SetCellSlug(const IxUIDRef &ref, IxStorageData &data, int32_t &found) {
    found = 0;
    XpTableCell *cell = FindCell(ref);
    if (!cell)
        return 0;
    found = 1;
    return cell->SetSlug(data);
}

// Takes over cell contents from a table of the same shape. Both tables must agree in rows, columns
// and, cell by cell, in type and span.
int32_t XpTable::MergeFrom(const XpTable &source, int32_t flags) {
    if (GetRowCount() != source.GetRowCount())
        return xp_table::Mismatch(XpErr::TABLE_ROWS_DIFFER);
    if (GetColumnCount() != source.GetColumnCount())
        return xp_table::Mismatch(XpErr::TABLE_COLUMNS_DIFFER);
    // A table that lacks cells of its grid cannot be matched cell by cell.
    if (!HasAllCells() || !source.HasAllCells())
        return ZTErr::SQL_BLSTRUCT;
    // Everything is compared in a pass of its own before anything is copied, so a mismatch in the
    // last cell still leaves this table unchanged. Equal column counts and full grids make the
    // same index the same position in both tables.
    for (int32_t i = 0; i < GetCellCount(); ++i) {
        const XpTableCell *cell = m_cells.Get(i);
        const XpTableCell *from = source.m_cells.Get(i);
        if (cell->GetType() != from->GetType())
            return xp_table::Mismatch(XpErr::CELL_TYPE_DIFFERS);
        if (cell->GetHeight() != from->GetHeight())
            return xp_table::Mismatch(XpErr::CELL_ROWS_DIFFER);
        if (cell->GetWidth() != from->GetWidth())
            return xp_table::Mismatch(XpErr::CELL_COLUMNS_DIFFER);
    }
    // flags is handed on to each cell unchanged, and the first error ends the copying.
    for (int32_t i = 0; i < GetCellCount(); ++i) {
        const int32_t rc = m_cells.Get(i)->CopyContentFrom(*source.m_cells.Get(i), flags);
        if (rc != 0)
            return rc;
    }
    return 0;
}
