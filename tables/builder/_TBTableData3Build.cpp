// The layout of a table's rows and columns from its group trees.
#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTDiscard.h"
#include "tables/builder/TableBuilder3.h"
#include "tables/builder/_TBTableData3.h"
#include "tables/matrix/LineId.h"
#include "tables/matrix/TableMatrix3.h"

namespace tbtablebuild {
// Decides whether level k shows its value at the current leaf. With a group A over the leaves x, y
// and z, mode 0 shows A at x, mode 2 at z and mode 1 at all three; the innermost level is shown at
// every leaf. atStart has to be CursorsAtStart for k + 1.
bool Shown(const _TBDIterArr3 &cursors, int32_t k, bool atStart) {
    const TBDIter3 &c = cursors[k];
    return k == cursors.GetCount() - 1 || c.RepeatMode == 1 || (c.RepeatMode == 0 && atStart) ||
           (c.RepeatMode == 2 && _TBTableData3::CursorsAtEnd(cursors, k + 1));
}
} // namespace tbtablebuild

// Sets one cursor per level along the first children, from the root down to a leaf, so that each
// cursor stands on a child of the node before it.
int32_t _TBTableData3::InitCursors(_TBDIterArr3 &cursors, TBGroupNode3 *root) const {
    cursors.SetSize(0);
    // A missing tree still gets one cursor, but without a node, which is why the walks test Node
    // before using it.
    if (!root)
        return cursors.Add(TBDIter3());
    for (TBGroupNode3 *node = root; node; node = node->GetChild(0)) {
        TBDIter3 cursor;
        cursor.Node = node;
        cursor.ExtraRows = HasFlag(node->Level, _FieldEntry3::ExtraRows) ? 1 : 0;
        // Repeat wins over Behind if a criterion has both flags.
        cursor.RepeatMode = HasFlag(node->Level, _FieldEntry3::Repeat)   ? 1
                            : HasFlag(node->Level, _FieldEntry3::Behind) ? 2
                                                                         : 0;
        if (int32_t rc = cursors.Add(cursor))
            return rc;
    }
    return 0;
}

// With first past the last cursor the answer is true, here and in CursorsAtEnd: the innermost
// level has nothing below it that could be under way.
bool _TBTableData3::CursorsAtStart(const _TBDIterArr3 &cursors, int32_t first) {
    for (int32_t k = first; k < cursors.GetCount(); ++k)
        if (cursors[k].Position != 0)
            return false;
    return true;
}

bool _TBTableData3::CursorsAtEnd(const _TBDIterArr3 &cursors, int32_t first) {
    for (int32_t k = first; k < cursors.GetCount(); ++k)
        if (!cursors[k].AtLast())
            return false;
    return true;
}

// Works like a counter: the innermost cursor steps, and one that runs past its last key carries to
// the next outer one. With the outer cursor at 0 of 2 and the inner at the last of its keys, the
// outer moves to 1 and the inner starts over on child 1.
int32_t _TBTableData3::AdvanceCursors(_TBDIterArr3 &cursors) {
    for (int32_t k = cursors.GetCount() - 1; k >= 0; --k)
        if (!cursors[k].Advance())
            break;
    // Goes from the outside in, because an inner cursor takes its node from the new position of
    // the outer one. Once the outermost cursor is at its end nothing is set back, and the walks
    // stop.
    for (int32_t k = 1; k < cursors.GetCount(); ++k) {
        TBDIter3 &outer = cursors[k - 1];
        TBDIter3 &inner = cursors[k];
        if (inner.AtEnd() && !outer.AtEnd()) {
            inner.Clear();
            inner.Node = outer.Node ? outer.Node->GetChild(outer.Position) : nullptr;
        }
    }
    return 0;
}

// Changes only criterion, field and line ids, so the caller has to reset work before the first
// header or footer row.
int32_t _TBTableData3::AppendHeaderLike(TBDInfo3 &work, int32_t criterion, int32_t field, _TBDInfoArr3 &target) {
    TableMatrix3 &matrix = Matrix();
    work.Criterion = static_cast<int16_t>(criterion);
    work.Field = static_cast<int16_t>(field);
    work.FieldId = matrix.GetCriterionFieldAt(static_cast<uint16_t>(criterion), static_cast<uint16_t>(field));
    work.FirstLineId = work.LastLineId =
        matrix.GetCriterionLineId(static_cast<uint16_t>(criterion), static_cast<int16_t>(field));
    return target.Add(work);
}

int32_t _TBTableData3::AppendColumn(TBDInfo3 &work, TBMCInfo3 &entry) {
    // Taken before the column is added, so that it is the index of that very column. Entries later
    // added to ColumnFields alone keep the index of the last column.
    entry.Column = Columns.GetCount();
    int32_t rc = Columns.Add(work);
    if (rc == 0)
        rc = ColumnFields.Add(entry);
    return rc;
}

int32_t _TBTableData3::Build() {
    // Sub tables are laid out first, because BuildRows and BuildColumns read their finished rows
    // and columns.
    for (ZTHashObj *obj = SubTables.First(); obj; obj = SubTables.Next())
        ZTDiscard(static_cast<_TBTableData3 *>(obj)->Build(),
                  "a sub-table that cannot be built is left empty; the main table still builds");
    Rows.SetSize(GetRowCapacity(RowTree) + HeaderRowCount + FooterRowCount);
    const int32_t columns = GetLeafCount(ColumnTree) + LeftColumnCount + RightColumnCount;
    Columns.SetSize(columns);
    ColumnFields.SetSize(columns);
    if (FirstLevel >= Matrix().GetCriterionCount())
        return 0;
    int32_t rc = BuildRows();
    if (rc == 0)
        rc = BuildColumns();
    // The first plain body row: past the leading group rows, else the first footer row.
    const int32_t bodyEnd = Rows.GetCount() - FooterRowCount;
    // With 2 header rows and then 2 group rows the result is 4; with neither a plain body row nor
    // a footer it is 0.
    int32_t first = HeaderRowCount;
    while (first < bodyEnd && Rows[first].GroupRowLevel != -1)
        ++first;
    if (first >= bodyEnd)
        first = FooterRowCount > 0 ? bodyEnd : 0;
    FirstPlainBodyRow = static_cast<uint16_t>(first);
    return rc;
}

int32_t _TBTableData3::BuildRows() {
    TableMatrix3 &matrix = Matrix();
    const uint16_t criteria = matrix.GetCriterionCount();
    const int32_t last = LastLevelIndex();
    TBDInfo3 work;
    int32_t rc = work.Reset(criteria);
    uint16_t lines = 1, perLine = 1;
    // With sub tables the rows of a band come from them, so the body layout stays at one line.
    if (!HasSubTables)
        matrix.GetBodyLayout(lines, perLine);

    // Header rows.
    for (int32_t i = FirstLevel; rc == 0 && i <= last; ++i)
        if (!IsVertical(i))
            for (int32_t j = 0; rc == 0 && j < BodyMarker(i); ++j)
                rc = AppendHeaderLike(work, i, j, Rows);

    // Body rows, leaf by leaf through the row tree, with their group rows.
    _TBDIterArr3 cursors;
    // The header rows have left their criterion and field in work.
    if (rc == 0)
        rc = work.Reset(criteria);
    if (rc == 0)
        rc = InitCursors(cursors, RowTree);
    // Is 0 if an earlier step failed, so n is tested before cursors[0] is touched.
    const int32_t n = cursors.GetCount();
    // A group row refers to its own level and takes the line id of the criterion as a whole, field
    // -1. It leaves GroupRowLevel set, so the code after it has to put -1 back.
    auto groupRow = [&](const TBDIter3 &cursor) {
        const uint16_t level = cursor.Node->Level;
        work.ClearRefs(false);
        work.GroupRowLevel = static_cast<int16_t>(level);
        work.FirstLineId = work.LastLineId = matrix.GetCriterionLineId(level, -1);
        if (level < work.Refs.GetCount())
            work.Refs[level].Set(cursor);
        return Rows.Add(work);
    };
    while (rc == 0 && n > 0 && !cursors[0].AtEnd()) {
        // These still hold the values of the previous leaf.
        work.Line = work.SubTableBand = work.SubTableExtent = work.ColumnFieldBand = 0;
        // Leading group rows, outer levels first. A group gets its row at its first leaf, when all
        // deeper cursors are at their start.
        for (int32_t k = 0; rc == 0 && k < n; ++k) {
            const TBDIter3 &c = cursors[k];
            if (c.Node && c.ExtraRows && c.RepeatMode == 0 && CursorsAtStart(cursors, k + 1))
                rc = groupRow(c);
        }
        work.ClearRefs(false);
        work.GroupRowLevel = -1;
        work.FirstLineId = work.LastLineId = kNoLineId;
        // Group rows have Body 0 and so break a run in GetLongestBodyRowRun; the flag is cleared
        // again after the rows of the leaf.
        work.Body = 1;
        bool shown = false;
        // FirstLineId comes from the outermost level that begins at this leaf, LastLineId from the
        // outermost one shown. With levels 0 and 1, the first leaf of an outer group takes
        // FirstLineId from level 0, the second from level 1.
        for (int32_t k = 0; k < n; ++k) {
            const TBDIter3 &c = cursors[k];
            if (c.ExtraRows || !c.Node)
                continue;
            const uint16_t level = c.Node->Level;
            const bool atStart = CursorsAtStart(cursors, k + 1);
            if (work.FirstLineId == kNoLineId && atStart)
                work.FirstLineId = matrix.GetCriterionLineId(level, -1);
            if (level >= work.Refs.GetCount())
                continue;
            if (tbtablebuild::Shown(cursors, k, atStart)) {
                shown = true;
                if (work.LastLineId == kNoLineId)
                    work.LastLineId = matrix.GetCriterionLineId(level, -1);
                work.Refs[level].Set(c);
            } else {
                // The value is not shown here, but the reference still records where the cursor
                // stands.
                work.Refs[level].SetPosition(c);
            }
        }
        work.SetRef(cursors[n - 1]);
        bool appended = false;
        if (rc == 0 && shown) {
            rc = Rows.Add(work);
            appended = rc == 0;
        }
        if (rc == 0 && HasSubTables) {
            // The band gets as many rows as its longest sub table, the first one on a tie: with 2,
            // 5 and 5 rows the extent is 5 and SubTableBand is 1.
            const _TBTableData3 *widest = nullptr;
            const int32_t bands = GetLeafCount(ColumnTree);
            for (int32_t j = 0; j < bands; ++j) {
                const _TBTableData3 *sub = FindSubTable(work.Band, j);
                if (sub && (!widest || sub->GetRowCount() > widest->GetRowCount())) {
                    widest = sub;
                    work.SubTableBand = j;
                }
            }
            work.SubTableExtent = widest ? widest->GetRowCount() : 0;
            if (work.SubTableExtent > 0) {
                // The leaf's row was added before its sub table was known, so the completed record
                // replaces it.
                if (appended)
                    Rows[Rows.GetCount() - 1] = work;
                work.ClearRefs(true);
                for (int32_t k = appended ? 1 : 0; rc == 0 && k < work.SubTableExtent; ++k) {
                    const TBDInfo3 &row = widest->Rows[k];
                    work.Line = k;
                    work.GroupRowLevel = row.GroupRowLevel;
                    work.FirstLineId = row.FirstLineId;
                    work.LastLineId = row.LastLineId;
                    rc = Rows.Add(work);
                }
            }
        } else if (rc == 0) {
            for (int32_t k = appended ? 1 : 0; rc == 0 && k < lines; ++k) {
                work.Line = k;
                work.FirstLineId = work.LastLineId = MakeLineId(0, k + 1, 0);
                rc = Rows.Add(work);
            }
        }
        work.Body = 0;
        work.Line = 0;
        work.GroupRowLevel = -1;
        // Trailing group rows run from the inner levels to the outer, so that a group closes
        // before the one around it.
        for (int32_t k = n - 1; rc == 0 && k >= 0; --k) {
            const TBDIter3 &c = cursors[k];
            if (c.Node && c.ExtraRows && c.RepeatMode == 2 && CursorsAtEnd(cursors, k + 1))
                rc = groupRow(c);
        }
        work.GroupRowLevel = -1;
        ZTDiscard(AdvanceCursors(cursors), "advancing cursors always succeeds");
        // Band numbers the leaves in tree order, as GetLeafRecords counts them, and so matches the
        // bands that BuildLevel gave the sub tables.
        ++work.Band;
    }

    // Footer rows: the inner criteria's first.
    if (rc == 0)
        rc = work.Reset(criteria);
    // The reverse of the header order lets outer criteria enclose inner ones: horizontal levels 0
    // and 1 give headers 0, 1 and footers 1, 0.
    for (int32_t i = last; rc == 0 && i >= FirstLevel; --i)
        if (!IsVertical(i))
            for (int32_t j = BodyMarker(i) + 1; rc == 0 && j < matrix.GetCriterionFieldCount(static_cast<uint16_t>(i));
                 ++j)
                rc = AppendHeaderLike(work, i, j, Rows);
    return rc;
}

int32_t _TBTableData3::BuildColumns() {
    TableMatrix3 &matrix = Matrix();
    const uint16_t criteria = matrix.GetCriterionCount();
    const int32_t last = LastLevelIndex();
    uint16_t lines = 1, perLine = 1;
    if (!HasSubTables)
        matrix.GetBodyLayout(lines, perLine);
    // The first non-zero body field at a position, over the lines.
    auto bodyFieldAt = [&](int32_t position) {
        for (int32_t l = 0; l < lines; ++l) {
            int16_t index = 0;
            const int32_t f = matrix.GetBodyFieldAtCell(static_cast<int16_t>(l), static_cast<int16_t>(position), index);
            if (f != 0)
                return f;
        }
        return 0;
    };
    TBDInfo3 work;
    TBMCInfo3 entry;
    auto sideColumns = [&](int32_t key, bool left) {
        int32_t rc = work.Reset(criteria);
        for (int32_t step = 0; rc == 0 && step <= last - FirstLevel; ++step) {
            // With levels 2 to 4 the left side takes 2, 3, 4 and the right side 4, 3, 2, which
            // puts the outer criteria at the edges.
            const int32_t i = left ? FirstLevel + step : last - step;
            // The fields of criteria with extra rows stand in group rows; CountCriterionFields
            // counts no side columns for them either.
            if (!IsVertical(i) || HasFlag(i, _FieldEntry3::ExtraRows))
                continue;
            const int32_t marker = BodyMarker(i);
            const int32_t from = left ? 0 : marker + 1;
            const int32_t to = left ? marker : matrix.GetCriterionFieldCount(static_cast<uint16_t>(i));
            for (int32_t j = from; rc == 0 && j < to; ++j) {
                work.Criterion = static_cast<int16_t>(i);
                work.Field = static_cast<int16_t>(j);
                work.FieldId = matrix.GetCriterionFieldAt(static_cast<uint16_t>(i), static_cast<uint16_t>(j));
                work.FirstLineId = work.LastLineId =
                    matrix.GetCriterionLineId(static_cast<uint16_t>(i), static_cast<int16_t>(j));
                work.ColumnGroupKey = key;
                entry = TBMCInfo3{work.Band, 0, work.Line, work.FieldId};
                rc = AppendColumn(work, entry);
            }
        }
        return rc;
    };

    int32_t rc = sideColumns(1, true);

    // Body columns, leaf by leaf through the column tree.
    _TBDIterArr3 cursors;
    if (rc == 0)
        rc = work.Reset(criteria);
    work.Body = 1;
    if (rc == 0)
        rc = InitCursors(cursors, ColumnTree);
    const int32_t n = cursors.GetCount();
    // Column group keys are 1 for left columns, 10 for right ones, and from 100 up for the body,
    // where each leaf starts at a new hundred.
    int32_t base = 100;
    while (rc == 0 && n > 0 && !cursors[0].AtEnd()) {
        int32_t highest = base;
        work.Line = work.SubTableBand = work.SubTableExtent = work.ColumnFieldBand = 0;
        work.ClearRefs(false);
        work.FirstLineId = work.LastLineId = kNoLineId;
        work.ColumnGroupKey = base;
        entry.Band = work.Band;
        entry.FieldId = 0;
        bool shown = false;
        // Chooses line ids as BuildRows does, but keeps cursors with extra rows, since columns
        // have no group rows to stand in for them.
        for (int32_t k = 0; k < n; ++k) {
            const TBDIter3 &c = cursors[k];
            if (!c.Node)
                continue;
            const uint16_t level = c.Node->Level;
            const bool atStart = CursorsAtStart(cursors, k + 1);
            if (work.FirstLineId == kNoLineId && atStart)
                work.FirstLineId = matrix.GetCriterionLineId(level, -1);
            if (level >= work.Refs.GetCount())
                continue;
            if (tbtablebuild::Shown(cursors, k, atStart)) {
                shown = true;
                if (work.LastLineId == kNoLineId)
                    work.LastLineId = matrix.GetCriterionLineId(level, -1);
                work.Refs[level].Set(c);
            } else {
                work.Refs[level].SetPosition(c);
            }
        }
        bool appended = false;
        if (shown) {
            entry.FieldId = work.FieldId;
            entry.Line = work.Line;
            rc = AppendColumn(work, entry);
            appended = rc == 0;
        }
        if (rc == 0 && HasSubTables) {
            // ColumnFields can be longer than Columns, hence two picks: the columns come from the
            // sub table with the most columns, the entries beyond them from the one with the most
            // entries.
            const _TBTableData3 *widest = nullptr;
            const _TBTableData3 *fullest = nullptr;
            const int32_t bands = GetLeafCount(RowTree);
            for (int32_t i = 0; i < bands; ++i) {
                const _TBTableData3 *sub = FindSubTable(i, work.Band);
                if (!sub)
                    continue;
                if (!widest || sub->GetColumnCount() > widest->GetColumnCount()) {
                    widest = sub;
                    work.SubTableBand = i;
                }
                if (!fullest || sub->GetColumnFieldCount() > fullest->GetColumnFieldCount()) {
                    fullest = sub;
                    work.ColumnFieldBand = i;
                }
            }
            work.SubTableExtent = widest ? widest->GetColumnCount() : 0;
            if (work.SubTableExtent > 0) {
                // The leaf's column was added before the sub tables were looked at, so its record
                // and its field are brought up to date.
                if (appended) {
                    Columns[Columns.GetCount() - 1] = work;
                    ColumnFields[ColumnFields.GetCount() - 1].FieldId = widest->GetColumnFieldId(0);
                }
                work.ClearRefs(true);
                for (int32_t k = appended ? 1 : 0; rc == 0 && k < work.SubTableExtent; ++k) {
                    const TBDInfo3 *column = widest->Columns.GetCount() > k ? &widest->Columns[k] : nullptr;
                    work.Line = k;
                    work.FirstLineId = column ? column->FirstLineId : kNoLineId;
                    work.LastLineId = column ? column->LastLineId : kNoLineId;
                    // Moves the sub table's keys into the range of this leaf: with base 100, a
                    // left column's 1 becomes 101 and a body column's 100 becomes 200.
                    work.ColumnGroupKey = column ? column->ColumnGroupKey + base : base + 10000;
                    if (work.ColumnGroupKey > highest)
                        highest = work.ColumnGroupKey;
                    entry.FieldId = column ? widest->GetColumnFieldId(k) : 0;
                    entry.Line = k;
                    rc = AppendColumn(work, entry);
                }
                for (int32_t k = work.SubTableExtent; rc == 0 && fullest && k < fullest->GetColumnFieldCount(); ++k) {
                    ++entry.Line;
                    entry.FieldId = fullest->GetColumnFieldId(k);
                    rc = ColumnFields.Add(entry);
                }
            }
        } else if (rc == 0 && matrix.GetBodyFieldCount() > 0) {
            // A column already added for the leaf takes body position 0 itself; otherwise the loop
            // adds all positions.
            if (!appended)
                work.SetRef(cursors[n - 1]);
            else
                ColumnFields[ColumnFields.GetCount() - 1].FieldId = bodyFieldAt(0);
            for (int32_t k = appended ? 1 : 0; rc == 0 && k < perLine; ++k) {
                work.Line = k;
                work.FirstLineId = work.LastLineId = MakeLineId(0, k + 1, 0);
                entry.FieldId = bodyFieldAt(k);
                entry.Line = k;
                rc = AppendColumn(work, entry);
            }
        }
        ZTDiscard(AdvanceCursors(cursors), "advancing cursors always succeeds");
        ++work.Band;
        // The next hundred above the highest key used: 100 leads to 200, and 230 to 300.
        base = highest / 100 * 100 + 100;
    }

    if (rc == 0)
        rc = sideColumns(10, false);

    // The fields of the group rows, one per column field entry.
    if (rc == 0 && WidestGroupRowCrit >= 0) {
        entry.Band = work.Band;
        const int32_t count = matrix.GetCriterionFieldCount(static_cast<uint16_t>(WidestGroupRowCrit));
        // Group row fields use the entries already there, so just the rest is added: 4 entries and
        // 6 fields add fields 4 and 5.
        for (int32_t k = ColumnFields.GetCount(); rc == 0 && k < count; ++k) {
            ++entry.Line;
            entry.FieldId =
                matrix.GetCriterionFieldAt(static_cast<uint16_t>(WidestGroupRowCrit), static_cast<uint16_t>(k));
            rc = ColumnFields.Add(entry);
        }
    }
    // The entries need a column to stand on, so a table with nothing but group rows gets one.
    if (rc == 0 && Columns.GetCount() == 0 && ColumnFields.GetCount() > 0)
        rc = Columns.Add(work);
    return rc;
}
