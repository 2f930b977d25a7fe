/*
 * Keeps a document table as a grid of cell positions, in which a spanning cell also fills the
 * places it covers with positions that point back to it. Row and column counts come from the
 * format arrays, so the row walks here reach just the columns that have a format. Those walks run
 * left to right and treat the placeholders of a row as one sequence that goes on from cell to
 * cell.
 */
#include "tables/document/TabObjDocData.h"

#include "base/core/object/ZTErrors.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/document/TabObjDocCell.h"

#include <new>

void TabObjDocData::Clear() {
    HeadRowCount = 0;
    FootRowCount = 0;
    TableTag = ZTWString();
    RowFormats.SetSize(0);
    RowBoundaries.SetSize(0);
    ColumnFormats.SetSize(0);
    ColumnBoundaries.SetSize(0);
    Cells.Clear();
}

// A cell at (2, 1) with HorJoin 1 and VerJoin 1 enters (2, 2), (3, 1) and (3, 2), and last itself.
// Entering it last means that a failure on a covered position leaves the cell with the caller.
int32_t TabObjDocData::AddCell(TabObjDocCell *cell) {
    for (int32_t i = 0; i <= cell->VerJoin; ++i) {
        for (int32_t j = 0; j <= cell->HorJoin; ++j) {
            if (i == 0 && j == 0)
                continue;
            auto *covered = new (std::nothrow) TabObjDocCell(cell->Row + i, cell->Column + j);
            if (!covered)
                return ZTErr::ALLOCERR;
            covered->AnchorRow = cell->Row;
            covered->AnchorColumn = cell->Column;
            if (int32_t rc = Cells.Insert(covered)) {
                delete covered;
                return rc;
            }
        }
    }
    return Cells.Insert(cell);
}

TabObjDocCell *TabObjDocData::FindCell(int32_t row, int32_t column) const {
    return Cells.FindCell(row, column);
}

bool TabObjDocData::RowHasPlaceholders(int32_t row) const {
    for (int32_t c = 0; c < GetColumnCount(); ++c) {
        const TabObjDocCell *cell = FindCell(row, c);
        if (cell && cell->GetPlaceholderCount() > 0)
            return true;
    }
    return false;
}

int32_t TabObjDocData::CollectRowPlaceholders(int32_t row, PlhMarkArr &marks) const {
    marks.SetSize(0);
    for (int32_t c = 0; c < GetColumnCount(); ++c) {
        const TabObjDocCell *cell = FindCell(row, c);
        if (!cell)
            continue;
        // Marks without a type are left out here, though RowHasPlaceholders and SetRowPlaceholder
        // count them. A row can therefore have placeholders and still give an empty list, and a
        // place in this list is not always the index to write to.
        for (int32_t p = 0; p < cell->GetPlaceholderCount(); ++p)
            if (cell->Placeholders[p].plhtype != 0)
                if (int32_t rc = marks.Add(cell->Placeholders[p]))
                    return rc;
    }
    return 0;
}

void TabObjDocData::SetRowPlaceholder(int32_t row, int32_t index, const PlhMark &mark) {
    for (int32_t c = 0; c < GetColumnCount(); ++c) {
        TabObjDocCell *cell = FindCell(row, c);
        if (!cell)
            continue;
        if (index < cell->GetPlaceholderCount()) {
            cell->SetPlaceholder(index, mark);
            return;
        }
        // With cells of 2, 0 and 3 placeholders, index 3 becomes 1 and hits the second mark of the
        // third cell. An index past the row's last mark changes nothing.
        index -= cell->GetPlaceholderCount();
    }
}

ZTWString TabObjDocData::Dump() const {
    ZTWString out(u"TabObjDocData:\nRows: ");
    out += ZTWStringFromInt(GetRowCount());
    out += u" Columns: ";
    out += ZTWStringFromInt(GetColumnCount());
    out += u" Headlines: ";
    out += ZTWStringFromInt(HeadRowCount);
    out += u" Footlines: ";
    out += ZTWStringFromInt(FootRowCount);
    out += u"\nTableTag: ";
    out += TableTag;
    for (int32_t i = 0; i < RowFormats.GetCount(); ++i) {
        out += u"\nRowFmt ";
        out += ZTWStringFromInt(i);
        out += u": ";
        out += RowFormats[i];
    }
    for (int32_t j = 0; j < ColumnFormats.GetCount(); ++j) {
        out += u"\nColFmt ";
        out += ZTWStringFromInt(j);
        out += u": ";
        out += ColumnFormats[j];
    }
    for (int32_t i = 0; i < GetRowCount(); ++i) {
        for (int32_t j = 0; j < GetColumnCount(); ++j) {
            out += u"\n";
            const TabObjDocCell *cell = FindCell(i, j);
            int32_t ar = -1;
            int32_t ac = -1;
            if (cell && !cell->IsJoined(ar, ac)) {
                out += cell->Dump();
                continue;
            }
            out += u"Cell ";
            out += ZTWStringFromInt(i);
            out += u", ";
            out += ZTWStringFromInt(j);
            out += cell ? u": <joined>" : u": <missing>";
        }
    }
    return out;
}
