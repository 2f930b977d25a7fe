// The rows of a created table object: head and foot lines of the format, the logical table's
// rows over the side-by-side blocks, and the cells of every row with their spans and values.
#include "base/core/object/ZTErrors.h"
#include "host/values/records/PlhMark.h"
#include "tables/builder/TMRow3.h"
#include "tables/builder/TREle3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/creator/TabObjColumnInfos.h"
#include "tables/creator/TabTxtPlainParams.h"
#include "tables/creator/TableObjCreator.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/data/TableErrors.h"
#include "tables/format/TabObjFmtCell.h"
#include "tables/format/TabObjFmtCellGroup.h"
#include "tables/format/TabObjFmtLine.h"
#include "tables/format/TabObjFmtListSep.h"
#include "tables/format/TableObjFormat.h"

#include <new>

namespace {

// BestCellGroup may answer with a group made for other neighbours or with none. Only an exact
// match on both sides counts as a fit, so a null group is false.
bool MatchesKeys(const TabObjFmtCellGroup *group, int32_t previous, int32_t next) {
    return group && group->PreviousKey == previous && group->NextKey == next;
}

// The span of a cell that starts at column, cut so that it ends before the limit.
int32_t CutSpan(int32_t span, int32_t column, int32_t limit) {
    // A span counts the columns beyond the first. From column 3 with limit 6 at most 2 fit, so a
    // span of 5 becomes 2 and a span of 1 stays.
    if (column >= limit || span < 0)
        return 0;
    return span < limit - column - 1 ? span : limit - column - 1;
}

} // namespace

// Puts a finished cell into Cells together with one covered cell for every other place of its
// span. With joins of 2 across and 1 down that is 5 covered cells, each naming this cell as its
// anchor. Set both joins before the call.
int32_t TableObjCreator::EnterCell(TabObjCreaCell *cell) {
    const int32_t h = cell->HorizontalJoin > 0 ? cell->HorizontalJoin : 0;
    const int32_t u = cell->VerticalJoin > 0 ? cell->VerticalJoin : 0;
    for (int32_t dy = 0; dy <= u; ++dy)
        for (int32_t dx = 0; dx <= h; ++dx) {
            if (dy == 0 && dx == 0)
                continue;
            auto *covered = new (std::nothrow) TabObjCreaCell(cell->Row + dy, cell->Column + dx);
            if (!covered)
                return ZTErr::ALLOCERR;
            covered->AnchorRow = cell->Row;
            covered->AnchorColumn = cell->Column;
            if (int32_t rc = Cells.Insert(covered)) {
                delete covered;
                return rc;
            }
        }
    // The anchor goes in last, so after any error it is not in Cells and the caller still has to
    // delete it.
    return Cells.Insert(cell);
}

// Makes the span over the given cell reach rows further down and columns further right, counted
// from that cell and not from its anchor. Where no cell stands there is nothing to extend, and
// that is no error.
int32_t TableObjCreator::ExtendSpan(int32_t row, int32_t column, int32_t rows, int32_t columns) {
    TabObjCreaCell *cell = FindCell(row, column);
    if (!cell)
        return 0;
    int32_t anchorRow = row, anchorColumn = column;
    // For a covered cell this leads to the anchor, since only the anchor's joins describe the
    // span.
    cell->GetAnchor(anchorRow, anchorColumn);
    TabObjCreaCell *anchor = FindCell(anchorRow, anchorColumn);
    if (!anchor)
        return 0;
    // Joins only grow. For an anchor in row 4, extending its covered cell in row 5 by one row asks
    // for a VerticalJoin of 5 + 1 - 4 = 2; a larger join would stay.
    if (anchor->HorizontalJoin < column + columns - anchorColumn)
        anchor->HorizontalJoin = column + columns - anchorColumn;
    if (anchor->VerticalJoin < row + rows - anchorRow)
        anchor->VerticalJoin = row + rows - anchorRow;
    for (int32_t y = anchorRow; y <= anchorRow + anchor->VerticalJoin; ++y)
        for (int32_t x = anchorColumn; x <= anchorColumn + anchor->HorizontalJoin; ++x) {
            // The whole rectangle is walked, because a new row must be covered over the full
            // width. Places already taken, the anchor's among them, are left alone.
            if (FindCell(y, x))
                continue;
            auto *covered = new (std::nothrow) TabObjCreaCell(y, x);
            if (!covered)
                return ZTErr::ALLOCERR;
            covered->AnchorRow = anchorRow;
            covered->AnchorColumn = anchorColumn;
            if (int32_t rc = Cells.Insert(covered)) {
                delete covered;
                return rc;
            }
        }
    return 0;
}

// Fills a place for which neither the format nor the data has a cell. The column's settings are
// applied after the defaults, so they take precedence.
int32_t TableObjCreator::PlaceDefaultCell(int32_t row, int32_t column) {
    auto *cell = new (std::nothrow) TabObjCreaCell(row, column);
    if (!cell)
        return ZTErr::ALLOCERR;
    cell->SetDefault();
    if (const TCObjCol *entry = GetColumn(column))
        cell->SetFromColumn(*entry);
    const int32_t rc = EnterCell(cell);
    if (rc != 0)
        delete cell;
    return rc;
}

// Serves the dry run started by MakeColumns. Adding only new ids keeps a field from being listed
// twice, and a column outside the table is passed over without error.
int32_t TableObjCreator::CollectFields(int32_t column, const TabObjFmtCell &cell) {
    if (column < 0 || column >= Columns.GetCount())
        return 0;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < cell.FieldIds.GetCount(); ++i)
        rc = Columns[column].Fields.AddUnique(cell.GetFieldId(i).FieldId);
    return rc;
}

// Places one format cell that takes no data and moves column past it. In a dry run column moves in
// the same way, so that the collected fields land in the columns the real cells will have.
int32_t TableObjCreator::PlaceFormatCell(const TabObjFmtCell &cell, int32_t row, int32_t &column, int32_t variant,
                                         int32_t contextKey, int32_t limit, int32_t &spare, bool collect) {
    int32_t rc = 0;
    if (!cell.CoveredVertically && cell.ColumnSpan != TabObjFmtCell::kSpanCovered) {
        int32_t span = cell.ColumnSpan;
        // The first cell with a pending span takes all the spare columns of the group; a later one
        // gets 0.
        if (span == TabObjFmtCell::kSpanPending) {
            span = spare;
            spare = 0;
        }
        span = CutSpan(span, column, limit);
        if (collect) {
            rc = CollectFields(column, cell);
        } else {
            auto *made = new (std::nothrow) TabObjCreaCell(row, column);
            if (!made)
                return ZTErr::ALLOCERR;
            rc = made->SetFromFormatCell(cell, variant, true);
            made->ContextKey = contextKey;
            made->HorizontalJoin = span;
            if (rc == 0)
                rc = EnterCell(made);
            // Both a failed setup and a failed EnterCell leave the cell outside Cells, so it is
            // deleted here.
            if (rc != 0)
                delete made;
        }
        column += 1 + span;
        return rc;
    }
    // A covered format cell gets no cell of its own. The cell above, or the one to the left, is
    // stretched over this place instead; for a cell covered both ways both are done, the upper one
    // first.
    if (!collect && cell.CoveredVertically)
        rc = ExtendSpan(row - 1, column, 1, 0);
    if (!collect && rc == 0 && cell.ColumnSpan == TabObjFmtCell::kSpanCovered)
        rc = ExtendSpan(row, column - 1, 0, 1);
    ++column;
    return rc;
}

// Walks the elements from first to end alongside the format cells of the group and fills the table
// columns from column up to limit. Either side may run out first: surplus elements get default
// cells or join the last cell, surplus format cells are placed without data, and what remains is
// filled with default cells.
int32_t TableObjCreator::PlaceGroupCells(const TMRow3 &source, int32_t first, int32_t end,
                                         const TabObjFmtCellGroup *group, int32_t variant, int32_t limit, int32_t row,
                                         int32_t &column, bool collect) {
    // The group widths may come from the sample row, which can have more elements than this row.
    if (end > source.GetCellCount())
        end = source.GetCellCount();
    bool misfit = false;
    int32_t rc = 0;
    int32_t a = first;
    // True for a body row that does not start with a group row cell. It decides below whether a
    // last fixed cell may be repeated.
    const bool list = source.BodyRow != 0 && !(a < end && source.GetCell(a)->GroupRowCell);
    const int32_t key = group ? group->Key : (a < end ? source.GetCell(a)->DominantGroup : -1);
    int32_t spare = 0;
    bool spansToLimit = false;
    const TabObjFmtCell *format = nullptr;
    int32_t nextFormat = 0;
    const int32_t formatCount = group ? group->Cells.GetCount() : 0;
    // Gives no cell at an insert position, so the element there gets a default cell and the format
    // cell waits for the next column. It reads the current value of column, so column must be
    // moved on before the call. On failure format keeps its old value and the callers clear it.
    auto takeNext = [&]() {
        if (nextFormat < formatCount && !IsInsertPosition(column)) {
            format = group->GetCell(nextFormat++);
            return true;
        }
        return false;
    };
    if (group) {
        TabFieldIdArr ids;
        for (int32_t e = a; rc == 0 && e < end; ++e)
            if (!source.GetCell(e)->IsEmpty())
                rc = ids.Add(TableFieldId(source.GetCell(e)->FieldId, source.GetCell(e)->LineId,
                                          source.GetCell(e)->ColumnLineId));
        if (rc != 0)
            return rc;
        // Different fields only mark a misfit; the cells are placed all the same.
        if (!group->FieldIdsMatch(ids))
            misfit = true;
        // Columns the group's cells leave free up to the limit: limit 6, column 0 and width 4
        // leave 2, which go to the first cell with a pending span.
        spare = limit - column - group->GetWidth();
        if (spare < 0)
            spare = 0;
        if (a < end && source.GetCell(a)->IsEmpty())
            a = source.NextCell(a, false);
        (void)takeNext();
    } else if (a < end && source.GetCell(a)->GroupRowCell) {
        // Without a format a group row cell stretches over the whole group: from column 0 with
        // limit 5 its span is 4.
        spansToLimit = true;
    }

    int32_t at = a;
    TabObjCreaCell *current = nullptr;
    // Stays true while several elements share one cell, so that the cell is made only for the
    // first of them. fieldIndex counts the fields already filled in it.
    bool started = false;
    int32_t fieldIndex = 0;
    // Also runs on without elements while a format cell is pending, so that its closing work below
    // is done.
    while (rc == 0 && (at < end || format)) {
        // Fixed cells, and field cells whose column goes at the end.
        while (rc == 0 && format && column < limit && (format->FieldIds.GetCount() == 0 || IsRemovedColumn(column))) {
            // A field cell in a column due for removal is placed without data, so the next element
            // meets the field cell it belongs to.
            rc = PlaceFormatCell(*format, row, column, variant, key, limit, spare, collect);
            // Once the elements are used up outside a list row, the last cell is kept and placed
            // again until the limit is reached. In a list row it is cleared, and default cells
            // fill the rest.
            if (!takeNext() && (at < end || list))
                format = nullptr;
        }
        if (rc != 0)
            break;
        if (at < end) {
            const TREle3 &element = *source.GetCell(at);
            // Covers elements in inserted columns as well as those left after the last format
            // cell.
            if (group && !format && !element.IsEmpty())
                misfit = true;
            if (!started) {
                int32_t span = 0;
                if (format) {
                    span = format->ColumnSpan;
                    if (span == TabObjFmtCell::kSpanPending) {
                        span = spare;
                        spare = 0;
                    }
                    span = CutSpan(span, column, limit);
                } else if (spansToLimit) {
                    span = CutSpan(limit - column - 1, column, limit);
                }
                current = nullptr;
                if (collect) {
                    if (format)
                        rc = CollectFields(column, *format);
                    else if (!element.IsEmpty() && column < Columns.GetCount())
                        rc = Columns[column].Fields.AddUnique(element.FieldId);
                } else {
                    current = new (std::nothrow) TabObjCreaCell(row, column);
                    if (!current)
                        return ZTErr::ALLOCERR;
                    if (format)
                        rc = current->SetFromFormatCell(*format, variant, false);
                    else
                        current->SetDefault();
                    // The span has to be set before EnterCell, which reads it to make the covered
                    // cells.
                    current->HorizontalJoin = span;
                    current->SetFromElement(element);
                    if (rc == 0)
                        rc = EnterCell(current);
                    if (rc != 0) {
                        // The cell is not in Cells yet; errors after this point must not delete
                        // it, as Cells then holds it.
                        delete current;
                        return rc;
                    }
                }
                column += 1 + span;
                started = true;
            }
            if (!collect && current) {
                // May find nothing; then the separator of the data source is used between the
                // values.
                const TabObjFmtListSep *separator =
                    format ? format->BestListSep(element.FieldId, element.LineId) : nullptr;
                PlhMarkArr marks;
                ZTWStrArr texts;
                rc = element.GetMarks(marks);
                if (rc == 0)
                    rc = element.GetMarkTexts(texts, false);
                ZTWString before;
                // The format's fixed text that stands before this field. Without a format,
                // elements that share a cell are kept apart by a space.
                if (format)
                    before = format->GetText(fieldIndex);
                else if (current->Placeholders.GetCount() > 0 && !element.IsEmpty())
                    before = u" ";
                // An element with several marks is a list. Its start is the index the next
                // placeholder will get, so a cell that already has 2 placeholders notes 2.
                if (rc == 0 && marks.GetCount() > 1)
                    rc = current->ListStarts.Add(current->Placeholders.GetCount());
                if (marks.GetCount() == 0 && !element.IsEmpty())
                    current->DataFlag = 0;
                // With three marks the text in before precedes the first value and the separator
                // precedes the second and third. A mark without a matching text gets an empty
                // value.
                for (int32_t j = 0; rc == 0 && j < marks.GetCount(); ++j) {
                    const ZTWString value = j < texts.GetCount() ? texts.GetAt(j) : ZTWString();
                    rc = current->AddPlaceholder(element, marks.GetAt(j), value, before, j);
                    // A learned separator is aic text already; the data source's is plain.
                    before = separator ? separator->SeparatorText : AicPlainText(element.GetSeparatorText());
                }
                // Without marks no placeholder carries the fixed text, so it is added by itself.
                if (rc == 0 && marks.GetCount() == 0)
                    rc = current->AppendText(before);
            }
            if (rc != 0)
                break;
            // While format cells are left, NextCell picks the next element; after that the
            // elements are taken one by one.
            at = nextFormat < formatCount ? source.NextCell(at, false) : at + 1;
            ++fieldIndex;
            // The cell is complete once all its fields are filled. With two fields, texts 0 and 1
            // went before them and text 2 is added now as the closing text.
            if (!format || fieldIndex >= format->FieldIds.GetCount()) {
                if (format && !collect && current)
                    rc = current->AppendText(format->GetText(fieldIndex));
                if (!takeNext())
                    format = nullptr;
                fieldIndex = 0;
                // At the limit the current cell stays open, so further elements are added to it
                // instead of running into the next group. Three elements without a format on two
                // columns put the second and third into one cell.
                if (column < limit) {
                    started = false;
                    current = nullptr;
                }
            }
        } else if (format) {
            // The elements ran out inside the cells of the group.
            if (fieldIndex > 0 && !collect)
                misfit = true;
            // One fixed text per field left; the text after the last field closes a complete cell only.
            for (int32_t i = fieldIndex; rc == 0 && current && !collect && i < format->FieldIds.GetCount(); ++i)
                rc = current->AppendText(format->GetText(i));
            // The remaining cells of the group still appear, such as fixed texts after the data.
            // One with fields is a misfit even if no column is left for it.
            while (rc == 0 && nextFormat < formatCount) {
                const TabObjFmtCell *further = group->GetCell(nextFormat++);
                if (further->FieldIds.GetCount() > 0)
                    misfit = true;
                if (column < limit)
                    rc = PlaceFormatCell(*further, row, column, variant, key, limit, spare, collect);
            }
            format = nullptr;
        }
    }
    // Brings column exactly up to the limit, where the next group starts; a dry run only counts.
    while (rc == 0 && column < limit) {
        if (!collect)
            rc = PlaceDefaultCell(row, column);
        ++column;
    }
    if (rc != 0)
        return rc;
    return misfit && !collect && !PreferredFormat ? TableErr::FORMAT_NOTFIT : 0;
}

// Places one logical row as one block of table row row. column comes in at the start of the block
// and leaves at its end, so the callers place blocks side by side by calling again with the same
// variable.
int32_t TableObjCreator::PlaceRowCells(const TMRow3 &source, int32_t row, int32_t variant, bool nextBlock,
                                       int32_t &column, bool collect) {
    const TableObjFormat *chosen = GetChosenFormat();
    const TabObjFmtLine *line = chosen ? chosen->FindBodyLine(source.LastLineId) : nullptr;
    int32_t previous = -3;
    // Being past the first column means that another block stands to the left, which also changes
    // the left neighbour's key from -3 to -2.
    if (column > TitleColumn) {
        // The block before this one ends at the cell on the left.
        if (!collect) {
            if (TabObjCreaCell *left = FindCell(row, column - 1)) {
                int32_t r = row, c = column - 1;
                left->GetAnchor(r, c);
                TabObjCreaCell *anchor = FindCell(r, c);
                // A cell reaching down from an earlier row is not marked, as it belongs to that
                // row.
                if (anchor && anchor->Row == row)
                    anchor->BlockEnd = 1;
            }
        }
        previous = -2;
    }
    // A row without records borrows only the grouping of the sample row; the elements placed are
    // its own.
    const TMRow3 *shape = &source;
    if (!source.HasRecords() && TableRows) {
        const int32_t sample = TableRows->FindSampleRow();
        if (sample >= 0)
            shape = TableRows->GetRow(sample);
    }
    TabObjCInfoArr infos;
    TabObjCGrpInfoArr groups;
    int32_t rc = BuildColumnInfosFromRow(*shape, 0, infos);
    if (rc == 0)
        rc = BuildColumnGroups(infos, groups);
    bool misfit = false;
    int32_t first = 0;
    const bool mapped = chosen || source.ShowsGroupFields();
    for (int32_t g = 0; rc == 0 && g < groups.GetCount(); ++g) {
        const int32_t key = groups[g].ContextKey;
        const int32_t width = groups[g].ColumnCount;
        // The last group has the next block as its right neighbour (-2) or the edge of the table
        // (-1).
        const int32_t next = g + 1 < groups.GetCount() ? groups[g + 1].ContextKey : (nextBlock ? -2 : -1);
        int32_t limit = column + width;
        if (mapped) {
            // The group reaches as far as its columns do in the first block.
            const int32_t diff = GetMappedColumn(first + width) - GetMappedColumn(first);
            // A group with key -1, or one for which the map gives no width, runs to the end of the
            // table.
            limit = key == -1 || diff <= 0 ? GetColumnCount() : column + diff;
        }
        const TabObjFmtCellGroup *cells = line ? line->BestCellGroup(key, previous, next) : nullptr;
        if (line && !MatchesKeys(cells, previous, next))
            misfit = true;
        rc = PlaceGroupCells(source, first, first + width, cells, variant, limit, row, column, collect);
        // Noted here so that the remaining groups are still placed.
        if (rc == TableErr::FORMAT_NOTFIT) {
            misfit = true;
            rc = 0;
        }
        previous = key;
        first += width;
    }
    if (rc != 0)
        return rc;
    return misfit && !collect && !PreferredFormat ? TableErr::FORMAT_NOTFIT : 0;
}

// Fills a head or foot row, which has no data, from the format line alone. It relies on
// ColumnGroups covering all blocks and on their ColumnCount being table widths, as MakeColumns
// leaves them.
int32_t TableObjCreator::PlaceLineCells(const TabObjFmtLine &line, int32_t row) {
    bool misfit = false;
    int32_t rc = 0;
    int32_t column = TitleColumn;
    for (int32_t g = 0; rc == 0 && ColumnGroups && g < ColumnGroups->GetCount(); ++g) {
        const TabObjCGrpInfo &info = (*ColumnGroups)[g];
        const int32_t end = column + info.ColumnCount;
        const TabObjFmtCellGroup *cells = line.BestCellGroup(info.ContextKey, info.PreviousKey, info.NextKey);
        if (!MatchesKeys(cells, info.PreviousKey, info.NextKey))
            misfit = true;
        int32_t spare = 0;
        if (cells) {
            spare = end - column - cells->GetWidth();
            if (spare < 0)
                spare = 0;
        }
        for (int32_t i = 0; rc == 0 && cells && i < cells->Cells.GetCount() && column < end; ++i) {
            // The format has no cell for an inserted column, so it gets a default one before the
            // next format cell is placed.
            while (rc == 0 && column < end && IsInsertPosition(column))
                rc = PlaceDefaultCell(row, column++);
            if (rc == 0 && column < end)
                rc = PlaceFormatCell(*cells->GetCell(i), row, column, 0, cells->Key, end, spare, false);
        }
        // Also fills a whole group for which the line has no cells, so that the next group starts
        // in its right column.
        while (rc == 0 && column < end)
            rc = PlaceDefaultCell(row, column++);
    }
    if (rc != 0)
        return rc;
    return misfit && !PreferredFormat ? TableErr::FORMAT_NOTFIT : 0;
}

// With a format the head lines make the head; without one there is at most a title row, and none
// if the titles go into a column.
int32_t TableObjCreator::MakeHeadRows() {
    const TableObjFormat *chosen = GetChosenFormat();
    int32_t rc = 0;
    bool misfit = false;
    if (chosen) {
        for (int32_t i = 0; rc == 0 && i < chosen->HeadLines.GetCount(); ++i) {
            const TabObjFmtLine *line = chosen->GetHeadLine(i);
            TCObjRow entry;
            entry.Set(nullptr, line, 0);
            rc = Rows.Add(entry);
            if (rc == 0)
                rc = PlaceLineCells(*line, Rows.GetCount() - 1);
            if (rc == TableErr::FORMAT_NOTFIT) {
                misfit = true;
                rc = 0;
            }
        }
    } else if (TitleMode != 0 && !TitleColumn) {
        rc = MakeTitleRow();
    }
    if (rc != 0)
        return rc;
    return misfit && !PreferredFormat ? TableErr::FORMAT_NOTFIT : 0;
}

// Turns the logical rows into table rows. A run of body rows is spread over the blocks, a group
// row is placed once, and any other row is repeated in each block.
int32_t TableObjCreator::MakeBodyRows() {
    if (!TableRows || TableRows->FindSampleRow() < 0)
        return TableErr::NOPARAMS;
    const TableObjFormat *chosen = GetChosenFormat();
    const int32_t count = TableRows->GetCount();
    const int32_t blocks = BlockCount > 0 ? BlockCount : 1;
    // A negative block value can have this bit set too, but it goes with a single block, where
    // both orders are the same.
    const bool rowFirst = (FormatBlockValue & 0x10000) != 0;
    bool misfit = false;
    int32_t rc = 0;
    int32_t previousKey = 0;
    bool havePrevious = false;
    int32_t runCounter = 0;
    bool inRun = false;
    int32_t runEnd = 0, perBlock = 0, rowsLeft = 0;
    for (int32_t i = 0; rc == 0 && i < count;) {
        const TMRow3 &source = *TableRows->GetRow(i);
        const int32_t lineId = source.LastLineId;
        const TabObjFmtLine *line = chosen ? chosen->FindBodyLine(lineId) : nullptr;
        if (chosen && !line)
            misfit = true;
        // The first row gets 2, even if it is also the last, and the last gets 3. The alternation
        // below never replaces these two.
        int32_t variant = i == 0 ? 2 : (i == count - 1 ? 3 : 0);
        // Every second row of a run of equal body rows, from the third on, alternates.
        if (source.BodyRow && havePrevious && lineId == previousKey) {
            // The counter is 0 at the second row of a run and 1 at the third, so rows three, five
            // and so on get variant 1. It also moves on where 2 or 3 is kept.
            if (runCounter % 2 == 1 && variant == 0)
                variant = 1;
            ++runCounter;
        } else {
            runCounter = 0;
        }
        previousKey = lineId;
        havePrevious = true;

        TCObjRow entry;
        entry.Set(&source, line, variant);
        rc = Rows.Add(entry);
        if (rc != 0)
            break;
        const int32_t row = Rows.GetCount() - 1;
        int32_t column = TitleColumn;
        // Shares column between the blocks of a row, and notes a misfit without stopping the rows
        // that follow.
        auto place = [&](const TMRow3 &cells, bool nextBlock) {
            int32_t result = PlaceRowCells(cells, row, variant, nextBlock, column, false);
            if (result == TableErr::FORMAT_NOTFIT) {
                misfit = true;
                result = 0;
            }
            return result;
        };
        if (source.BodyRow) {
            if (!inRun) {
                int32_t length = 0;
                while (i + length < count && TableRows->GetRow(i + length)->BodyRow)
                    ++length;
                // Rounded up, so that 7 body rows in 3 blocks take 3 table rows.
                perBlock = (length + blocks - 1) / blocks;
                runEnd = i + length;
                rowsLeft = perBlock;
                inRun = true;
            }
            const int32_t step = rowFirst ? 1 : perBlock;
            for (int32_t b = 0; rc == 0 && b < blocks; ++b) {
                // For 7 rows in 3 blocks the step of 3 gives table rows 0 3 6, then 1 4, then 2 5.
                // Row first, the step of 1 gives 0 1 2, then 3 4 5, then 6.
                const int32_t s = b * step + i;
                if (s >= runEnd)
                    break;
                // A next block is announced only if it has a row of the run, otherwise this block
                // counts as the last.
                rc = place(*TableRows->GetRow(s), HasNextBlock(b) && s + step < runEnd);
            }
            if (--rowsLeft <= 0) {
                // Going down the blocks, i has only passed the rows of the first block, while the
                // others were shown beside them. Jumping to the end of the run keeps them from
                // appearing twice.
                i = runEnd;
                inRun = false;
            } else {
                i += rowFirst ? blocks : 1;
            }
        } else if (source.GroupRow) {
            rc = place(source, false);
            ++i;
        } else {
            for (int32_t b = 0; rc == 0 && b < blocks; ++b)
                rc = place(source, HasNextBlock(b));
            ++i;
        }
    }
    if (rc != 0)
        return rc;
    return misfit && !PreferredFormat ? TableErr::FORMAT_NOTFIT : 0;
}

// Without a format there are no foot rows. Each line adds exactly one row, so base + i is the
// index of the row just added.
int32_t TableObjCreator::MakeFootRows() {
    const TableObjFormat *chosen = GetChosenFormat();
    if (!chosen)
        return 0;
    int32_t rc = 0;
    bool misfit = false;
    const int32_t base = Rows.GetCount();
    for (int32_t i = 0; rc == 0 && i < chosen->FootLines.GetCount(); ++i) {
        const TabObjFmtLine *line = chosen->FootLines.GetItem(i);
        TCObjRow entry;
        entry.Set(nullptr, line, 0);
        rc = Rows.Add(entry);
        if (rc == 0)
            rc = PlaceLineCells(*line, base + i);
        if (rc == TableErr::FORMAT_NOTFIT) {
            misfit = true;
            rc = 0;
        }
    }
    if (rc != 0)
        return rc;
    return misfit && !PreferredFormat ? TableErr::FORMAT_NOTFIT : 0;
}
