// The cells of a laid-out table and its logical table.
#include "base/core/object/ZTErrors.h"
#include "tables/builder/TMRow3.h"
#include "tables/builder/TREle3.h"
#include "tables/builder/TableBuilder3.h"
#include "tables/builder/_TBTableData3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/data/TableData3.h"
#include "tables/matrix/LineId.h"
#include "tables/matrix/TableMatrix3.h"

#include <new>
#include <vector>

namespace tbtablecells {
// An index outside the refs gives null, which is no error: Intersect treats a null list as no
// restriction, and GetCell as no list from that side.
const ZTKeyArr *RefRecords(const TBDInfo3 &info, int32_t criterion) {
    return criterion >= 0 && criterion < info.Refs.GetCount() ? info.Refs[criterion].Records : nullptr;
}

// Zero covers both an out-of-range criterion and a key that is zero. GetCell then leaves the field
// out of a group, left-hand or header cell, and FillRows raises the row's kind.
int32_t RefKey(const TBDInfo3 &info, int32_t criterion) {
    return criterion >= 0 && criterion < info.Refs.GetCount() ? info.Refs[criterion].Key : 0;
}

// The keys of both lists, in a's order; a missing list restricts nothing.
int32_t Intersect(const ZTKeyArr *a, const ZTKeyArr *b, ZTKeyArr &out) {
    // The result is emptied before the scan, so it must not be one of the inputs. With a = {4, 7,
    // 9} and b = {9, 4} it becomes {4, 9}; with a missing, b is taken whole; with both missing it
    // stays empty.
    out.FreeBlock();
    const ZTKeyArr *scan = a ? a : b;
    const ZTKeyArr *other = a ? b : nullptr;
    for (int32_t i = 0; scan && i < scan->GetCount(); ++i)
        if (!other || other->Find(scan->GetAt(i)) >= 0)
            if (int32_t rc = out.Add(scan->GetAt(i)))
                return rc;
    return 0;
}
} // namespace tbtablecells

using tbtablecells::RefKey;
using tbtablecells::RefRecords;

// Resolves a position in stages: a body crossing goes to its sub-table if the table has any;
// otherwise the row's and the column's record lists are chosen, the matrix names the field, and
// the matching records go into the cell. A position without content also returns 0, so callers
// must look at FieldId and Records rather than at the result. With byColumnField, c counts in
// ColumnFields and is mapped to its column first.
int32_t _TBTableData3::GetCell(int32_t r, int32_t c, TREle3 &cell, bool byColumnField) {
    cell.Clear();
    bool templateCell = false;
    if (r < 0 || r >= Rows.GetCount()) {
        // A row outside the table borrows the first plain body row: the cell keeps that row's
        // field and line ids, while its record lists are deleted before returning.
        r = FirstPlainBodyRow;
        templateCell = true;
        if (r >= Rows.GetCount())
            return 0;
    }
    if (c < 0 || c >= ColumnFields.GetCount())
        return 0;
    TableMatrix3 &matrix = Matrix();
    const TBDInfo3 &row = Rows[r];
    const int32_t columnIndex = byColumnField ? ColumnFields[c].Column : c;
    const TBDInfo3 *column = columnIndex >= 0 && columnIndex < Columns.GetCount() ? &Columns[columnIndex] : nullptr;
    const int32_t subPosition = byColumnField ? ColumnFields[c].Line : (column ? column->Line : 0);
    const bool groupRow = row.GroupRowLevel != -1;
    const bool bodyColumn = column && column->Body;
    const int32_t columnLine = column ? column->Line : 0;

    if (HasSubTables && row.Body && bodyColumn) {
        _TBTableData3 *sub = FindSubTable(row.Band, column->Band);
        if (!sub)
            return 0;
        const int32_t limit = byColumnField ? sub->GetColumnFieldCount() : sub->GetColumnCount();
        // The column's line can lie past the end of this sub-table. The sub-table in the band the
        // column names for this case then supplies the ids, and the records that come with it are
        // deleted below, since they belong to another row band.
        if (subPosition >= limit) {
            templateCell = true;
            sub = FindSubTable(byColumnField ? column->ColumnFieldBand : column->SubTableBand, column->Band);
            if (!sub)
                return 0;
        }
        int32_t rc = sub->GetCell(row.Line, subPosition, cell, byColumnField);
        if (!groupRow || c == 0)
            cell.ColumnLineId = column->FirstLineId;
        cell.BodyCell = 1;
        // Walks back to the first column of the band and adds its key to the sub-table's own, so
        // every cell of the band is shifted by the same amount: an outer 300 and an inner 100 give
        // 400.
        int32_t first = columnIndex;
        while (first > 0 && Columns[first - 1].Body && Columns[first - 1].Band == column->Band)
            --first;
        cell.ColumnGroupKey += Columns[first].ColumnGroupKey;
        if (templateCell)
            cell.Records.DeleteLists();
        return rc;
    }

    int32_t usable = byColumnField ? ColumnFields.GetCount() : Columns.GetCount();
    const int32_t level = groupRow ? row.GroupRowLevel : -1;
    // On the first line of a group row, only as many positions can hold a field as its criterion
    // has fields. Positions beyond that return at the check below with their group key set but no
    // field and no records.
    if (groupRow && row.Line == 0)
        usable = matrix.GetCriterionFieldCount(static_cast<uint16_t>(level));
    if (!groupRow)
        cell.ColumnLineId = column ? column->FirstLineId : kNoLineId;
    cell.BodyCell = !groupRow && bodyColumn ? 1 : 0;
    // Group-row cells share one key. A header cell's key follows the running number of the
    // column's ref for that criterion, so Running 0 gives 100 and Running 2 gives 300; other cells
    // take the key stored with the column.
    if (groupRow)
        cell.ColumnGroupKey = 5;
    else if (!row.Body && bodyColumn && row.Criterion < column->Refs.GetCount())
        cell.ColumnGroupKey = 100 * (column->Refs[row.Criterion].Running + 1);
    else
        cell.ColumnGroupKey = column ? column->ColumnGroupKey : 0;
    if (c >= usable)
        return 0;

    // Picks the row's side of the crossing. Without a vertical criterion the whole record set
    // qualifies; otherwise a body column uses the last vertical criterion, and a column beside the
    // body uses its own. With sub-tables, only the first line of a band supplies a list here.
    const ZTKeyArr *rowRecords = nullptr;
    if (groupRow) {
        rowRecords = RefRecords(row, level);
    } else if (row.Body && (!HasSubTables || row.Line == 0)) {
        if (LastVerticalCrit < 0)
            rowRecords = &Records;
        else if (bodyColumn)
            rowRecords = RefRecords(row, LastVerticalCrit);
        else if (column && row.Line == 0)
            rowRecords = RefRecords(row, column->Criterion);
    }
    // The column's side mirrors this: the last horizontal criterion decides for body rows, while a
    // header row uses its own criterion and only on the column's first line.
    const ZTKeyArr *columnRecords = nullptr;
    if (bodyColumn && !groupRow && (!HasSubTables || columnLine == 0)) {
        if (LastHorizontalCrit < 0)
            columnRecords = &Records;
        else if (row.Body)
            columnRecords = RefRecords(*column, LastHorizontalCrit);
        else if (columnLine == 0)
            columnRecords = RefRecords(*column, row.Criterion);
    }

    int32_t fieldId = 0;
    int32_t lineId = kNoLineId;
    int32_t listSort = 0;
    uint32_t flags = 0;
    bool shown = false;
    ZTKeyArr records;
    int32_t rc = 0;
    if (rowRecords || columnRecords) {
        if (groupRow) {
            const auto crit = static_cast<uint16_t>(level);
            fieldId = matrix.GetCriterionFieldAt(crit, static_cast<uint16_t>(c));
            matrix.GetCriterionFieldSort(crit, static_cast<uint16_t>(c), listSort, flags);
            lineId = matrix.GetCriterionLineId(crit, static_cast<int16_t>(c));
            if (rowRecords)
                rc = records.CopyFrom(*rowRecords);
            cell.GroupRowCell = 1;
            cell.MoreFields = c + 1 < matrix.GetCriterionFieldCount(crit) ? 1 : 0;
            shown = RefKey(row, level) != 0;
        } else if (row.Body && bodyColumn) {
            int16_t index = 0;
            fieldId =
                matrix.GetBodyFieldAtCell(static_cast<int16_t>(row.Line), static_cast<int16_t>(columnLine), index);
            // A field id of 0 means that nothing stands at this crossing; shown then stays false
            // and no record list is made.
            if (fieldId != 0) {
                lineId = matrix.GetBodyLineId(static_cast<int16_t>(row.Line), static_cast<int16_t>(columnLine));
                matrix.GetBodyFieldSort(static_cast<uint16_t>(index), listSort, flags);
                rc = tbtablecells::Intersect(rowRecords, columnRecords, records);
                shown = true;
            }
        } else if (row.Body && column && row.Line == 0) {
            const auto crit = static_cast<uint16_t>(column->Criterion);
            fieldId = column->FieldId;
            matrix.GetCriterionFieldSort(crit, static_cast<uint16_t>(column->Field), listSort, flags);
            lineId = matrix.GetCriterionLineId(crit, column->Field);
            if (rowRecords)
                rc = records.CopyFrom(*rowRecords);
            shown = RefKey(row, column->Criterion) != 0;
        } else if (!row.Body && bodyColumn && columnLine == 0) {
            const auto crit = static_cast<uint16_t>(row.Criterion);
            fieldId = row.FieldId;
            matrix.GetCriterionFieldSort(crit, static_cast<uint16_t>(row.Field), listSort, flags);
            lineId = matrix.GetCriterionLineId(crit, row.Field);
            if (columnRecords)
                rc = records.CopyFrom(*columnRecords);
            shown = RefKey(*column, row.Criterion) != 0;
        }
    }
    if (rc == 0 && shown) {
        // Ids below -2 stand for a list of values: the cell gets one record list for each distinct
        // value of the base field, where an ordinary field gets a single list of all its records.
        if (fieldId < -2) {
            const int32_t base = ListFieldBase(fieldId);
            fieldId = base;
            cell.List = 1;
            ZTKeyArr values;
            rc = Data->GetDistinctRecords(records, values, base);
            // The magnitude of listSort names the sort field and its sign the direction. With base
            // 7, a listSort of -7 only reverses the values, while -9 sorts them by field 9 and
            // then reverses them. Fewer than two values need no ordering.
            if (rc == 0 && listSort != 0 && values.GetCount() >= 2) {
                if (AbsFieldId(listSort) != base)
                    rc = Data->SortRecords(values, AbsFieldId(listSort));
                if (rc == 0 && listSort < 0)
                    values.Reverse();
            }
            for (int32_t i = 0; rc == 0 && i < values.GetCount(); ++i) {
                auto *list = new (std::nothrow) ZTKeyArr();
                if (!list) {
                    rc = ZTErr::ALLOCERR;
                    break;
                }
                rc = Data->GetEqualRecords(records, *list, base, values.GetAt(i));
                if (rc == 0)
                    list->Sort();
                // AddList disposes of the list itself when it fails, so it may be deleted here
                // only if it was never handed over.
                if (rc == 0)
                    rc = cell.Records.AddList(list);
                else
                    delete list;
            }
        } else {
            auto *list = new (std::nothrow) ZTKeyArr();
            rc = list ? list->CopyFrom(records) : ZTErr::ALLOCERR;
            if (rc == 0)
                list->Sort();
            rc = rc == 0 ? cell.Records.AddList(list) : (delete list, rc);
        }
    } else if (!shown) {
        fieldId = 0;
    }
    if (rc == 0) {
        // The line id is dropped together with the field, so a blank cell does not claim a matrix
        // line. A column line id that is still unset, as on group rows, falls back to the cell's
        // own line.
        if (fieldId == 0)
            lineId = kNoLineId;
        cell.FieldId = fieldId;
        cell.LineId = lineId;
        if (cell.ColumnLineId == kNoLineId)
            cell.ColumnLineId = lineId;
    }
    if (templateCell)
        cell.Records.DeleteLists();
    return rc;
}

// Appends the row's cells to target and reports in count how many were added, which the outer
// table needs to know how many of its columns a sub-table has covered. A row index outside the
// table adds nothing and is no error.
int32_t _TBTableData3::FillRowCells(int32_t r, TMRow3 &target, int32_t &count) {
    count = 0;
    if (r < 0 || r >= Rows.GetCount())
        return 0;
    const TBDInfo3 &row = Rows[r];
    auto resolve = [&](int32_t column) {
        auto *cell = new (std::nothrow) TREle3(Data);
        if (!cell)
            return ZTErr::ALLOCERR;
        int32_t rc = GetCell(r, column, *cell, false);
        if (rc != 0) {
            delete cell;
            return rc;
        }
        rc = target.AddCell(cell);
        if (rc == 0)
            ++count;
        return rc;
    };
    int32_t rc = 0;
    if (HasSubTables && row.Body) {
        for (int32_t c = 0; rc == 0 && c < Columns.GetCount();) {
            const TBDInfo3 &column = Columns[c];
            if (column.Body && column.Line == 0) {
                _TBTableData3 *sub = FindSubTable(row.Band, column.Band);
                int32_t added = 0;
                if (sub) {
                    // The sub-table appends straight to target, so the cells from this index on
                    // are its own. They are marked as body cells here because the inner table may
                    // have resolved them as its headers or left-hand columns.
                    const int32_t before = target.GetCellCount();
                    rc = sub->FillRowCells(row.Line, target, added);
                    for (int32_t k = before; k < target.GetCellCount(); ++k) {
                        target.GetCell(k)->BodyCell = 1;
                        if (k == before)
                            target.GetCell(k)->ColumnLineId = column.FirstLineId;
                    }
                }
                if (rc == 0 && added > 0) {
                    count += added;
                    // Skips the columns the sub-table has filled, but no more than its extent. If
                    // 3 cells were added for an extent of 5, c moves on by 3 and the other 2
                    // columns are resolved singly; the minimum of 1 keeps the loop moving.
                    const int32_t covered = added < column.SubTableExtent ? added : column.SubTableExtent;
                    c += covered > 0 ? covered : 1;
                    continue;
                }
            }
            if (rc == 0)
                rc = resolve(c);
            ++c;
        }
        return rc;
    }
    const bool groupRow = row.GroupRowLevel != -1;
    const int32_t n =
        groupRow ? Matrix().GetCriterionFieldCount(static_cast<uint16_t>(row.GroupRowLevel)) : Columns.GetCount();
    for (int32_t c = 0; rc == 0 && c < n; ++c)
        rc = resolve(c);
    // Pads a group row with empty cells up to the column count: a criterion with 2 fields in a
    // table of 6 columns gets 4 of them.
    for (int32_t c = n; rc == 0 && groupRow && c < Columns.GetCount(); ++c) {
        rc = target.AddCell(new (std::nothrow) TREle3(Data));
        if (rc == 0)
            ++count;
    }
    return rc;
}

int32_t _TBTableData3::FillRows(_TMRowArr3 &table) {
    table.ColumnCount = Columns.GetCount();
    table.LeftColumnCount = LeftColumnCount;
    table.RightColumnCount = RightColumnCount;
    table.RowTreeTopCount = GetRowTreeTopCount();
    table.ColumnTreeTopCount = GetColumnTreeTopCount();
    const int32_t h = HeaderRowCount;
    const int32_t f = FooterRowCount;
    const int32_t n = Rows.GetCount();
    // The vertical criteria that stand in the body rows.
    std::vector<int32_t> plainVertical;
    for (int32_t i = FirstLevel; i <= LastLevelIndex(); ++i)
        if (IsVertical(i) && !HasFlag(i, _FieldEntry3::ExtraRows))
            plainVertical.push_back(i);
    const int32_t v = static_cast<int32_t>(plainVertical.size());
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < n; ++i) {
        const TBDInfo3 &row = Rows[i];
        // Kinds are numbered in blocks: headers, footers, body rows, group rows. With h = 2, f = 1
        // and v = 2, headers are 0 and 1, the footer is 2, a body row is 3 plus the number of
        // plain vertical criteria whose key is zero, and a group row of level 1 is 6.
        int32_t kind = 0;
        if (i < h) {
            kind = i;
        } else if (i >= n - f) {
            kind = h + (i - (n - f));
        } else if (row.GroupRowLevel != -1) {
            kind = h + f + v + row.GroupRowLevel;
        } else {
            kind = h + f;
            if (RowTree && (!HasSubTables || row.Line == 0))
                for (int32_t crit : plainVertical)
                    if (RefKey(row, crit) == 0)
                        ++kind;
        }
        auto *target = new (std::nothrow) TMRow3(kind);
        if (!target)
            return ZTErr::ALLOCERR;
        target->BodyRow = row.Body;
        target->LastLineId = row.LastLineId;
        target->FirstLineId = row.FirstLineId;
        target->GroupRow = row.GroupRowLevel != -1 ? 1 : 0;
        // The row joins the table before its cells are made, so a failure while filling leaves it
        // owned by the table and nothing leaks.
        if ((rc = table.AddRow(target)) != 0)
            return rc;
        int32_t count = 0;
        rc = FillRowCells(i, *target, count);
    }
    return rc;
}
