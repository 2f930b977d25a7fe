// Creation order, the number of blocks, the choice of format, the fitting of the format's
// columns to the data's, the column entries and the titles.
#include "base/core/container/ZTKeyArrDiff.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "tables/builder/TMRow3.h"
#include "tables/builder/TREle3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/creator/TabObjColumnInfos.h"
#include "tables/creator/TabTxtPlainParams.h"
#include "tables/creator/TableObjCreator.h"
#include "tables/data/TableErrors.h"
#include "tables/format/TabObjFmtCell.h"
#include "tables/format/TabObjFmtCellGroup.h"
#include "tables/format/TabObjFmtColGroup.h"
#include "tables/format/TabObjFmtLine.h"
#include "tables/format/TableObjFormat.h"

#include <cstdint>
#include <limits>
#include <new>
#include <vector>

namespace {

// Starting miss count for a format that has no body line for the sample row. It loses against the
// count of a format that was really compared, and if both counts stay at it, MakeColumns drops the
// formats.
constexpr int64_t kNoFit = std::numeric_limits<int32_t>::max();

// The column group infos of one row laid out alone.
int32_t RowGroups(const TMRow3 &row, TabObjCGrpInfoArr &groups) {
    TabObjCInfoArr infos;
    int32_t rc = BuildColumnInfosFromRow(row, 0, infos);
    return rc != 0 ? rc : BuildColumnGroups(infos, groups);
}

// Callers come here only with a title mode other than 0, so every mode but 1 takes the alternative
// text. Sending that text through AicPlainText as well would treat its marks as plain characters.
ZTWString TitleText(const TREle3 &element, int32_t titleMode) {
    // Field names are plain texts; the other titles are aic text with marks already.
    return titleMode == 1 ? AicPlainText(element.GetFieldName()) : element.GetAltMarkText();
}

} // namespace

// Wraps CreateSteps to tell a misfit from a real failure. FORMAT_NOTFIT goes back to the caller
// but leaves m_failed at 0, because the table was still built; any other nonzero code is kept in
// m_failed.
int32_t TableObjCreator::Create(_TMRowArr3 *rows, const TableObjFormat *format, const TableObjFormat *preferredFormat,
                                int32_t blockValue, int32_t titleMode, bool titleColumnWanted) {
    const int32_t rc = CreateSteps(rows, format, preferredFormat, blockValue, titleMode, titleColumnWanted);
    m_failed = rc != 0 && rc != TableErr::FORMAT_NOTFIT ? rc : 0;
    return rc;
}

// The order of the steps matters. MakeColumns settles which format is used and fills Columns,
// ColumnGroups and ColumnMap, which the row steps read. Rows are then added from head to foot, and
// the title column and the removals work on finished rows.
int32_t TableObjCreator::CreateSteps(_TMRowArr3 *rows, const TableObjFormat *format,
                                     const TableObjFormat *preferredFormat, int32_t blockValue, int32_t titleMode,
                                     bool titleColumnWanted) {
    Reset();
    TitleMode = titleMode;
    TableRows = rows;
    Format = format;
    PreferredFormat = preferredFormat;
    if (!rows)
        return TableErr::NOPARAMS;
    // A format brings its own block count and overrides the caller's value; Format is asked before
    // PreferredFormat.
    if (format || preferredFormat)
        blockValue = format ? format->BlockCount : preferredFormat->BlockCount;
    // Kept before 0x10000 is taken off below, because MakeBodyRows reads that bit to choose the
    // order in which rows are spread over the blocks.
    FormatBlockValue = blockValue;

    int32_t rc = 0;
    int32_t blocks = 1;
    // A negative value is a wrap width, not a number of blocks: -3 with 8 top columns wraps the
    // body cells at 3 and leaves one block. A table already within the width is not wrapped.
    if (blockValue < 0) {
        const int32_t width = -blockValue;
        if (width < rows->ColumnTreeTopCount)
            rc = rows->WrapBodyCells(width);
    } else {
        // 0x10003 means 3 blocks with the order bit set. A value of 0, or one above the longest
        // body run, becomes the run length, as more blocks than body rows would stay empty: 5
        // blocks for a run of 3 become 3.
        int32_t value = blockValue > 0xFFFF ? blockValue - 0x10000 : blockValue;
        const int32_t run = rows->GetLongestBodyRun();
        if (value == 0 || value > run)
            value = run;
        // Without any body run the value is 0 here, and one block is still needed since later
        // steps loop over BlockCount.
        blocks = value > 0 ? value : 1;
    }
    // The limit comes before the cast, since 0x10000 cast to 16 bits would give 0 blocks.
    BlockCount = static_cast<uint16_t>(blocks > 0xFFFF ? 0xFFFF : blocks);
    if (rc != 0)
        return rc;

    if (!ColumnGroups) {
        ColumnGroups = new (std::nothrow) TabObjCGrpInfoArr;
        if (!ColumnGroups)
            return ZTErr::ALLOCERR;
    }

    // A misfit of the column, head or body step still makes the whole table.
    bool misfit = false;
    // Notes a misfit and turns it into 0, so that the following steps still run. Other codes pass
    // through unchanged and stop the sequence.
    auto step = [&](int32_t result) {
        if (result == TableErr::FORMAT_NOTFIT) {
            misfit = true;
            return 0;
        }
        return result;
    };
    rc = step(MakeColumns(titleColumnWanted));
    if (rc == 0)
        rc = step(MakeHeadRows());
    if (rc == 0)
        rc = step(MakeBodyRows());
    if (rc == 0)
        rc = MakeFootRows();
    // Column 0 was left free by the row steps, which start at TitleColumn, so it can be filled now
    // that the rows exist.
    if (rc == 0 && TitleColumn)
        rc = MakeTitleColumn();
    // The sorted list is walked from its end, so the rightmost column goes first. With 2 and 5
    // listed, removing 5 leaves 2 where it was, while removing 2 first would move 5 to 4.
    for (int32_t i = RemovedColumns.GetCount() - 1; rc == 0 && i >= 0; --i)
        RemoveColumn(RemovedColumns.GetAt(i));
    // MakeColumns has cleared the pointer of the format that lost, so a PreferredFormat still set
    // here is the one in use, and its misfits are not reported.
    if (rc == 0 && misfit && !PreferredFormat)
        rc = TableErr::FORMAT_NOTFIT;
    return rc;
}

// Compares the format's fields with those of the sample, group by group. The result is the number
// of data columns the format lacks, plus the lists of columns to insert and remove that
// MakeColumns and the row steps use later.
int32_t TableObjCreator::FitFormat(const TableObjFormat &format, const TMRow3 &sample, int64_t &misses) {
    misses = 0;
    // Each call starts the three lists afresh, so they describe only the format compared last.
    for (ZTKeyArr *keys : {&InsertedDataColumns, &InsertPositions, &RemovedColumns}) {
        keys->FreeBlock();
        keys->SetSorted(1);
    }
    // Positions can be worked out only if a format cell stands for one column and one field. With
    // cells of several fields or joined cells just the misses are counted and the lists stay
    // empty.
    const bool matchColumns = !format.HasMultiFieldCell() && !format.HasJoinedCell();
    // Without a body line the count stays 0, which would look like a perfect fit. MakeColumns
    // therefore checks for the line before it calls.
    const TabObjFmtLine *line = format.FindBodyLine(sample.LastLineId);
    if (!line)
        return 0;
    const TMRow3 *row = &sample;
    if (!row->HasRecords() && TableRows) {
        const int32_t at = TableRows->FindSampleRow();
        if (at >= 0)
            row = TableRows->GetRow(at);
    }
    TabObjCGrpInfoArr groups;
    int32_t rc = RowGroups(*row, groups);
    // The keys -3 and -1 stand for the left and right edge, as in PlaceRowCells. builderOffset
    // counts data columns and tableOffset counts finished table columns; the two drift apart as
    // soon as a format group is wider or narrower than its data.
    int32_t previous = -3, builderOffset = 0, tableOffset = 0;
    for (int32_t g = 0; rc == 0 && g < groups.GetCount(); ++g) {
        const int32_t key = groups[g].ContextKey;
        const int32_t width = groups[g].ColumnCount;
        const int32_t next = g + 1 < groups.GetCount() ? groups[g + 1].ContextKey : -1;
        const TabObjFmtCellGroup *cells = line->BestCellGroup(key, previous, next);
        if (!cells) {
            // No cells of the format suit this group, so all its columns are misses and keep their
            // data width in the table.
            misses += width;
            tableOffset += width;
        } else {
            // The script leads from the format's fields to the data's: an insert is a field only
            // the data has, a delete one only the format has. The vector elements runs parallel to
            // data and leads from a script entry back to its element.
            ZTKeyArr data, wanted, script;
            std::vector<int32_t> elements;
            for (int32_t e = builderOffset; rc == 0 && e < builderOffset + width && e < row->GetCellCount(); ++e) {
                const TREle3 *element = row->GetCell(e);
                if (element && !element->IsEmpty()) {
                    rc = data.Add(element->FieldId);
                    elements.push_back(e);
                }
            }
            TabFieldIdArr ids;
            if (rc == 0)
                rc = cells->CollectFieldIds(ids);
            for (int32_t i = 0; rc == 0 && i < ids.GetCount(); ++i)
                rc = wanted.Add(ids[i].FieldId);
            if (rc == 0)
                rc = ZTKeyArrDiff(wanted, data, script);
            if (rc != 0)
                break;
            // Only fields the format lacks count as misses. A format with surplus fields costs
            // nothing here, as their columns can be removed.
            for (int32_t i = 0; i < script.GetCount(); ++i)
                misses += script.GetAt(i) == ZTKEYDIFF_INSERT ? 1 : 0;
            int32_t inserted = 0;
            if (matchColumns) {
                // Cells with exactly one field stand for the format's entries of the script.
                std::vector<int32_t> fieldCells;
                for (int32_t c = 0; c < cells->Cells.GetCount(); ++c)
                    if (cells->GetCell(c)->FieldIds.GetCount() == 1)
                        fieldCells.push_back(c);
                size_t cell = 0, element = 0;
                for (int32_t i = 0; rc == 0 && i < script.GetCount(); ++i) {
                    // Fixed cells are passed over, so the position is that of the next field cell,
                    // or the end of the group when none is left.
                    const int32_t at = cell < fieldCells.size() ? fieldCells[cell] : cells->Cells.GetCount();
                    switch (script.GetAt(i)) {
                    case ZTKEYDIFF_DELETE:
                        // Positions include the columns inserted so far, because the removal
                        // happens on the finished table.
                        rc = RemovedColumns.AddUnique(tableOffset + at + inserted);
                        ++cell;
                        break;
                    case ZTKEYDIFF_INSERT:
                        // Example: format cells A, fixed text, B against data A, C, B. When A and
                        // B are kept, C is inserted before the cell of B, at position 2, and B
                        // moves to 3; the group is then 4 columns wide.
                        rc = InsertPositions.AddUnique(tableOffset + at + inserted);
                        if (rc == 0 && element < elements.size())
                            rc = InsertedDataColumns.AddUnique(elements[element]);
                        ++inserted;
                        ++element;
                        break;
                    default:
                        ++cell;
                        ++element;
                    }
                }
            }
            // Columns to be removed are still counted, as they exist until the end of CreateSteps.
            tableOffset += cells->Cells.GetCount() + inserted;
        }
        previous = key;
        builderOffset += width;
    }
    // The lists name table columns of the first block; every further block repeats them.
    for (ZTKeyArr *keys : {&InsertPositions, &RemovedColumns}) {
        // Works on a copy because AddUnique changes the list being repeated. tableOffset is now
        // the width of one block: position 2 with width 4 and 3 blocks gives 2, 6 and 10.
        // InsertedDataColumns needs no repeating, as MakeColumns looks it up modulo the number of
        // elements.
        const ZTKeyArr first(*keys);
        for (int32_t b = 1; rc == 0 && b < BlockCount; ++b)
            for (int32_t i = 0; rc == 0 && i < first.GetCount(); ++i)
                rc = keys->AddUnique(first.GetAt(i) + b * tableOffset);
    }
    return rc;
}

// Chooses between the two formats, settles the titles, then builds Columns for all blocks and
// ColumnMap for the first. ColumnMap leads from a data column to its table column and ends with
// one closing entry.
int32_t TableObjCreator::MakeColumns(bool titleColumnWanted) {
    const int32_t sampleIndex = TableRows->FindSampleRow();
    ColumnMap.FreeBlock();
    FormatDropped = 0;
    if (sampleIndex < 0)
        return TableErr::NOPARAMS;
    const TMRow3 &sample = *TableRows->GetRow(sampleIndex);
    const int32_t elements = sample.GetCellCount();

    TabObjCInfoArr infos;
    int32_t rc = BuildColumnInfosFromRow(sample, BlockCount, infos);
    if (rc == 0)
        rc = BuildColumnGroups(infos, *ColumnGroups);
    if (rc != 0)
        return rc;

    if (Format || PreferredFormat) {
        int64_t formatMisses = kNoFit, preferredMisses = kNoFit;
        if (Format && Format->FindBodyLine(sample.LastLineId))
            rc = FitFormat(*Format, sample, formatMisses);
        // Set when the three lists hold the preferred format's result, so that they are worked out
        // again if Format wins.
        bool preferredLast = false;
        if (rc == 0 && PreferredFormat && PreferredFormat->FindBodyLine(sample.LastLineId)) {
            rc = FitFormat(*PreferredFormat, sample, preferredMisses);
            preferredLast = true;
        }
        if (rc != 0)
            return rc;
        // On equal counts PreferredFormat wins, since Format must have strictly fewer misses. For
        // a row of 4 elements, 3 misses keep a format and 4 drop it.
        const int64_t least = formatMisses < preferredMisses ? formatMisses : preferredMisses;
        // A format fits when it misses fewer columns than the row has elements.
        if (least >= elements) {
            FormatDropped = 1;
            Format = nullptr;
            PreferredFormat = nullptr;
            // Lists left over from a dropped format would still insert and remove columns.
            InsertedDataColumns.FreeBlock();
            InsertPositions.FreeBlock();
            RemovedColumns.FreeBlock();
        } else if (formatMisses < preferredMisses) {
            PreferredFormat = nullptr;
            if (preferredLast)
                rc = FitFormat(*Format, sample, formatMisses);
        } else {
            Format = nullptr;
        }
        if (rc != 0)
            return rc;
    }
    const TableObjFormat *chosen = GetChosenFormat();

    if (chosen) {
        TableTag = chosen->TableBeginText;
        // The format's head lines take the place of titles.
        TitleMode = 0;
    } else {
        TableTag = AicTableBegin();
        // Titles fit only a side without a tree: a title column needs RowTreeTopCount 0, a title
        // row ColumnTreeTopCount 0. Otherwise the titles are switched off.
        if (TitleMode != 0 && titleColumnWanted) {
            if (TableRows->RowTreeTopCount == 0)
                TitleColumn = 1;
            else
                TitleMode = 0;
        } else if (TitleMode != 0 && TableRows->ColumnTreeTopCount != 0) {
            TitleMode = 0;
        }
    }

    bool misfit = false;
    bool blockEndPassed = false;
    int32_t builderOffset = 0;
    int32_t tableOffset = TitleColumn;
    int32_t firstBlockEnd = -1;
    for (int32_t g = 0; rc == 0 && g < ColumnGroups->GetCount(); ++g) {
        TabObjCGrpInfo &group = (*ColumnGroups)[g];
        const int32_t builderColumns = group.ColumnCount;
        const TabObjFmtColGroup *format =
            chosen ? chosen->BestColGroup(group.ContextKey, group.PreviousKey, group.NextKey) : nullptr;
        // A group made for other neighbours is still used for the columns, but it counts as a
        // misfit.
        if (chosen && (!format || format->PreviousKey != group.PreviousKey || format->NextKey != group.NextKey))
            misfit = true;
        if (format) {
            // The inserted data columns of the group, in the order of their insert positions.
            std::vector<int32_t> inserted;
            // The list holds element numbers of one row, so columns of further blocks are folded
            // back: with 4 elements, column 6 is looked up as 2. The test for 0 avoids a division
            // by zero.
            for (int32_t k = 0; k < builderColumns; ++k)
                if (InsertedDataColumns.Find(elements > 0 ? (builderOffset + k) % elements : 0) >= 0)
                    inserted.push_back(builderOffset + k);
            const int32_t width = format->Columns.GetCount() + static_cast<int32_t>(inserted.size());
            // Surplus data columns share the last table column of the group: 4 data columns on a
            // width of 2 map to offsets 0, 1, 1, 1. Mapping stops after the first block.
            for (int32_t k = 0; !blockEndPassed && rc == 0 && k < builderColumns; ++k)
                rc = ColumnMap.Add(tableOffset + (width > 0 ? (k < width ? k : width - 1) : 0));
            tableOffset += width;
            int32_t next = 0;
            size_t insertedUsed = 0;
            for (int32_t t = 0; rc == 0 && t < width; ++t) {
                const int32_t at = Columns.GetCount();
                TCObjCol column;
                if (IsInsertPosition(at) || next >= format->Columns.GetCount()) {
                    // An inserted column shows the data column it was inserted for.
                    const int32_t info = insertedUsed < inserted.size() ? inserted[insertedUsed++] : builderOffset + t;
                    if (info < infos.GetCount())
                        rc = column.SetDefault(infos[info]);
                } else {
                    // The flag marks the last column of a block that has another block to its
                    // right.
                    const bool last = t == width - 1 && group.NextKey == -2;
                    column.SetFromFormat(*format->GetColumn(next++), group.Body, group.GroupingKey, group.ContextKey,
                                         last ? 1 : 0);
                }
                if (rc == 0)
                    rc = Columns.Add(column);
            }
            // From here on the group holds its table width, which PlaceLineCells relies on. The
            // data width lives on in builderColumns for the step of builderOffset.
            group.ColumnCount = width;
        } else {
            for (int32_t k = 0; rc == 0 && k < builderColumns; ++k) {
                // The title column is added only further down, so the first data column has to
                // reckon with it already: it maps to 1 when Columns is still empty and TitleColumn
                // is 1.
                if (!blockEndPassed)
                    rc = ColumnMap.Add(Columns.GetCount() + (Columns.GetCount() == 0 ? TitleColumn : 0));
                TCObjCol column;
                if (rc == 0 && builderOffset + k < infos.GetCount())
                    rc = column.SetDefault(infos[builderOffset + k]);
                // The title column takes the first column's keys, without its fields.
                if (rc == 0 && TitleColumn && Columns.GetCount() == 0) {
                    rc = Columns.Add(column);
                    if (rc == 0)
                        Columns[0].Fields.FreeBlock();
                }
                if (rc == 0)
                    rc = Columns.Add(column);
            }
            tableOffset = Columns.GetCount();
        }
        // NextKey -2 marks the last group before another block. The first such group ends the
        // first block, and with it the mapping.
        if (group.NextKey == -2 && !blockEndPassed) {
            blockEndPassed = true;
            firstBlockEnd = tableOffset;
        }
        builderOffset += builderColumns;
    }
    if (rc != 0)
        return rc;
    if (firstBlockEnd < 0)
        firstBlockEnd = tableOffset;
    // Without a format the map is filled up to the full column count, one table column each.
    if (!chosen)
        while (rc == 0 && ColumnMap.GetCount() < TableRows->ColumnCount)
            rc = ColumnMap.Add(firstBlockEnd++);
    // The closing entry lets PlaceRowCells get the width of the last group as a difference of two
    // entries: three plain columns give 0, 1, 2 and the closing 3.
    if (rc == 0)
        rc = ColumnMap.Add(firstBlockEnd);

    // Without cells of several fields, the columns learn their fields from the sample row.
    const TabObjFmtLine *line = chosen ? chosen->FindBodyLine(sample.LastLineId) : nullptr;
    // A dry run of PlaceRowCells: with collect set it makes no cells and only adds field ids to
    // Columns, so the row number -1 is never used. The column runs on from block to block.
    if (rc == 0 && line && !line->HasMultiFieldCell()) {
        int32_t column = TitleColumn;
        for (int32_t b = 0; rc == 0 && b < BlockCount; ++b) {
            rc = PlaceRowCells(sample, -1, 0, HasNextBlock(b), column, true);
            if (rc == TableErr::FORMAT_NOTFIT)
                rc = 0;
        }
    }
    if (rc != 0)
        return rc;
    SampleRow = Rows.GetCount() + sampleIndex;
    return misfit && !PreferredFormat ? TableErr::FORMAT_NOTFIT : 0;
}

// Used only without a format and without a title column. It makes one row from the sample's
// elements, repeated for each block, with the column number running on across the blocks.
int32_t TableObjCreator::MakeTitleRow() {
    const int32_t sampleIndex = TableRows->FindSampleRow();
    if (sampleIndex < 0)
        return TableErr::NOPARAMS;
    const TMRow3 &sample = *TableRows->GetRow(sampleIndex);
    TCObjRow entry;
    entry.Set(nullptr, nullptr, 0);
    int32_t rc = Rows.Add(entry);
    const int32_t row = Rows.GetCount() - 1;
    int32_t column = 0;
    for (int32_t b = 0; rc == 0 && b < BlockCount; ++b)
        for (int32_t e = 0; rc == 0 && e < sample.GetCellCount(); ++e, ++column) {
            auto *cell = new (std::nothrow) TabObjCreaCell(row, column);
            if (!cell)
                return ZTErr::ALLOCERR;
            cell->SetDefault();
            if (const TCObjCol *entryColumn = GetColumn(column))
                cell->SetFromColumn(*entryColumn);
            rc = cell->AppendText(TitleText(*sample.GetCell(e), TitleMode));
            // Once EnterCell succeeds the cell belongs to Cells; until then it must be deleted
            // here.
            if (rc == 0)
                rc = EnterCell(cell);
            if (rc != 0)
                delete cell;
        }
    return rc;
}

// Title text for table row i comes from logical row i, and the loop ends with the shorter of the
// two lists.
int32_t TableObjCreator::MakeTitleColumn() {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < TableRows->GetCount() && i < Rows.GetCount(); ++i) {
        const TMRow3 &source = *TableRows->GetRow(i);
        auto *cell = new (std::nothrow) TabObjCreaCell(i, 0);
        if (!cell)
            return ZTErr::ALLOCERR;
        cell->SetDefault();
        if (const TCObjCol *column = GetColumn(0))
            cell->SetFromColumn(*column);
        // The first body cell of the row supplies the title. A row without one still gets its
        // cell, with no text added.
        for (int32_t e = 0; e < source.GetCellCount(); ++e)
            if (source.GetCell(e)->BodyCell) {
                rc = cell->AppendText(TitleText(*source.GetCell(e), TitleMode));
                break;
            }
        if (rc == 0)
            rc = EnterCell(cell);
        if (rc != 0)
            delete cell;
    }
    return rc;
}

// Cells carry their own column number and span, so taking out a column means renumbering the cells
// to its right and shortening those that cross it. A column out of range is ignored.
void TableObjCreator::RemoveColumn(int32_t x) {
    if (x < 0 || x >= Columns.GetCount())
        return;
    // Take every cell out, move and shrink the anchored ones, then cover their spans anew.
    std::vector<TabObjCreaCell *> cells;
    // The pointers are gathered first because detaching a cell during the walk would disturb First
    // and Next.
    for (ZTHashObj *obj = Cells.First(); obj; obj = Cells.Next())
        cells.push_back(static_cast<TabObjCreaCell *>(obj));
    std::vector<TabObjCreaCell *> anchors;
    for (TabObjCreaCell *cell : cells) {
        ZTDiscard(Cells.Detach(cell), "every cell detached here was taken from the table just above");
        // Covered cells are not moved but thrown away; EnterCell makes them again from the spans
        // of their anchors.
        if (cell->IsJoined()) {
            delete cell;
            continue;
        }
        const int32_t h = cell->HorizontalJoin > 0 ? cell->HorizontalJoin : 0;
        if (cell->Column == x && h == 0) {
            delete cell;
            continue;
        }
        // A cell in column 2 with a join of 2 covers 2 to 4; after column 3 is removed it covers 2
        // to 3. If x is its own first column it stays in place and only shrinks.
        if (cell->Column <= x && x <= cell->Column + h)
            cell->HorizontalJoin = h - 1;
        else if (cell->Column > x)
            --cell->Column;
        anchors.push_back(cell);
    }
    size_t i = 0;
    for (; i < anchors.size(); ++i)
        if (EnterCell(anchors[i]) != 0)
            break;
    // A cell that could not be entered, and those after it, belong to nobody but this method, so
    // they are deleted.
    for (; i < anchors.size(); ++i)
        delete anchors[i];
    Columns.RemoveAt(x);
}
