/*
 * Splits a table's records into nested groups, with one tree for the vertical criteria and one for
 * the horizontal ones, and answers questions about those groups. SetData has to come before
 * SetRecords, because it empties the records; BuildLevel then runs for ascending levels. From a
 * sub table criterion on, the levels are built inside the sub tables, so queries handle a table's
 * own levels and hand the deeper ones down. CountCriterionFields turns the built levels into the
 * row and column counts that Build relies on, and TruncateLevels cuts inner levels off while the
 * outer ones stay.
 */
#include "tables/builder/_TBTableData3.h"

#include "base/core/object/ZTErrors.h"
#include "tables/builder/TableBuilder3.h"
#include "tables/data/TableData3.h"
#include "tables/matrix/LineId.h"
#include "tables/matrix/TableMatrix3.h"

#include <new>

namespace tbtabledata {
// The keys of a that are in b, in a's order: the representative of a group stays the first of
// its records.
int32_t IntersectKeys(const ZTKeyArr &a, const ZTKeyArr &b, ZTKeyArr &out) {
    // out is emptied before a and b are read, so it must be a list of its own.
    out.FreeBlock();
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (b.Find(a.GetAt(i)) >= 0)
            if (int32_t rc = out.Add(a.GetAt(i)))
                return rc;
    return 0;
}
} // namespace tbtabledata

using tbtabledata::IntersectKeys;

// LastLevel starts at FirstLevel although no tree exists yet; null trees are what tells that
// nothing was built.
_TBTableData3::_TBTableData3(TableBuilder3 *builder, uint16_t level, int32_t rowBand, int32_t columnBand)
    : Builder(builder), FirstLevel(level), LastLevel(level), RowBand(rowBand), ColumnBand(columnBand) {}

_TBTableData3::~_TBTableData3() {
    Reset();
}

TableMatrix3 &_TBTableData3::Matrix() const {
    return Builder->GetMatrix();
}

// LastLevel is cut to the criteria the matrix has: with LastLevel 4 and 3 criteria the result is
// 2. Without criteria it is -1, and loops from FirstLevel up to it do not run.
int32_t _TBTableData3::LastLevelIndex() const {
    if (LastLevel == 0xFFFF)
        return -1;
    const int32_t count = Matrix().GetCriterionCount();
    return LastLevel < count ? LastLevel : count - 1;
}

bool _TBTableData3::IsVertical(int32_t criterion) const {
    return HasFlag(criterion, _FieldEntry3::Vertical);
}

bool _TBTableData3::HasFlag(int32_t criterion, uint32_t flag) const {
    const _TabCrit3 *c = Matrix().GetCriterionAt(static_cast<uint16_t>(criterion));
    return c && c->Has(flag);
}

// Fields before the marker go to header rows or left columns, fields after it to footer rows or
// right columns. With five fields and the marker at 2, fields 0 and 1 come before the body, 3 and
// 4 after it.
int32_t _TBTableData3::BodyMarker(int32_t criterion) const {
    const int32_t count = Matrix().GetCriterionFieldCount(static_cast<uint16_t>(criterion));
    const int32_t at = Matrix().FindCriterionField(static_cast<uint16_t>(criterion), _FieldEntry3::TableBody);
    // A list without the marker has every field before the body.
    return at < 0 ? count : at;
}

void _TBTableData3::DeleteSubTables() {
    SubTables.Clear();
    HasSubTables = 0;
}

void _TBTableData3::Reset() {
    delete RowTree;
    RowTree = nullptr;
    delete ColumnTree;
    ColumnTree = nullptr;
    LastLevel = FirstLevel;
    LeftColumnCount = RightColumnCount = HeaderRowCount = FooterRowCount = 0;
    WidestGroupRowCrit = -1;
    FirstPlainBodyRow = 0;
    DeleteSubTables();
    Rows.SetSize(0);
    Columns.SetSize(0);
    ColumnFields.SetSize(0);
}

void _TBTableData3::SetData(TableData3 *data) {
    Reset();
    Data = data;
    Records.FreeBlock();
}

// Trees and sub tables were derived from the old records, so they go before the new keys are
// copied in.
int32_t _TBTableData3::SetRecords(const ZTKeyArr &keys) {
    Reset();
    return Records.CopyFrom(keys);
}

// All sub tables of one row band share a hash key, so the entries under rowBand are walked until
// the column band fits too. Null means that the pair has no sub table.
_TBTableData3 *_TBTableData3::FindSubTable(int32_t rowBand, int32_t columnBand) const {
    auto &table = const_cast<ZTHashTable &>(SubTables);
    for (ZTHashObj *obj = table.FindFirst(rowBand); obj; obj = table.FindNext(rowBand)) {
        auto *sub = static_cast<_TBTableData3 *>(obj);
        if (sub->ColumnBand == columnBand)
            return sub;
    }
    return nullptr;
}

// The pointer leads into Rows or Columns and must not be kept across the next Reset or Build.
TBDInfo3 *_TBTableData3::GetInfo(int32_t index, bool rows) {
    _TBDInfoArr3 &list = rows ? Rows : Columns;
    return index >= 0 && index < list.GetCount() ? &list[index] : nullptr;
}

int32_t _TBTableData3::GetColumnFieldId(int32_t k) const {
    return k >= 0 && k < ColumnFields.GetCount() ? ColumnFields[k].FieldId : 0;
}

// A row with Body 0, such as a group row, ends the run: the flags 0 1 1 0 1 give 2.
int32_t _TBTableData3::GetLongestBodyRowRun() const {
    int32_t longest = 0;
    int32_t run = 0;
    for (int32_t i = 0; i < Rows.GetCount(); ++i) {
        run = Rows[i].Body != 0 ? run + 1 : 0;
        if (run > longest)
            longest = run;
    }
    return longest;
}

// --- Group trees ----------------------------------------------------------------------------

int32_t _TBTableData3::BuildLevel(uint16_t level) {
    // Levels must arrive in ascending order, since each one hangs its groups under the leaves of
    // the levels before it.
    TableMatrix3 &matrix = Matrix();
    if (level >= matrix.GetCriterionCount())
        return 0;
    int32_t rc = 0;
    // The split comes before the level itself is built, so the bands are the leaves of the earlier
    // levels: two row leaves and three column leaves give six sub tables. A sub table starts at
    // this level, and the test against FirstLevel keeps it from splitting again at the same
    // criterion.
    if (!HasSubTables && level > FirstLevel && HasFlag(level, _FieldEntry3::SubTable)) {
        const int32_t rows = GetLeafCount(RowTree);
        const int32_t columns = GetLeafCount(ColumnTree);
        for (int32_t i = 0; rc == 0 && i < rows; ++i)
            for (int32_t j = 0; rc == 0 && j < columns; ++j) {
                ZTKeyArr rowRecords, columnRecords, cell;
                rc = GetLeafRecords(RowTree, i, rowRecords);
                // A negative result means that there is no such leaf; its records are then empty,
                // and the cell with them.
                if (rc < 0)
                    rc = 0;
                if (rc == 0 && (rc = GetLeafRecords(ColumnTree, j, columnRecords)) < 0)
                    rc = 0;
                if (rc == 0)
                    rc = IntersectKeys(rowRecords, columnRecords, cell);
                if (rc != 0)
                    break;
                auto *sub = new (std::nothrow) _TBTableData3(Builder, level, i, j);
                if (!sub) {
                    rc = ZTErr::ALLOCERR;
                    break;
                }
                sub->SetData(Data);
                rc = sub->SetRecords(cell);
                if (rc == 0)
                    rc = SubTables.Insert(sub);
                // A sub table that did not get into the hash table still belongs to this loop.
                if (rc != 0)
                    delete sub;
            }
        if (rc != 0)
            return rc;
        HasSubTables = 1;
    }
    // After the split a level goes to every sub table, while this table's trees and LastLevel stay
    // at the level before it.
    if (HasSubTables) {
        for (ZTHashObj *obj = SubTables.First(); obj; obj = SubTables.Next())
            if ((rc = static_cast<_TBTableData3 *>(obj)->BuildLevel(level)) != 0)
                return rc;
        return 0;
    }
    TBGroupNode3 *&tree = IsVertical(level) ? RowTree : ColumnTree;
    if (!tree) {
        tree = new (std::nothrow) TBGroupNode3(level);
        if (!tree)
            return ZTErr::ALLOCERR;
    }
    return BuildTreeLevel(tree, level, Records);
}

// Goes down to the nodes of the wanted level, creating them under the present leaves if needed,
// and groups the records there. Keys gets one representative record per group, and Lists[i] the
// records whose field equals that of Keys[i].
int32_t _TBTableData3::BuildTreeLevel(TBGroupNode3 *node, uint16_t level, const ZTKeyArr &records) {
    int32_t rc = 0;
    if (node->Level == level) {
        const _FieldEntry3 &crit = Matrix().GetCriterion(level);
        rc = Data->GetDistinctRecords(records, node->Keys, crit.FieldId);
        // Groups can be ordered by another field of their representatives, with the sign giving
        // the direction: SortKey -7 sorts by field 7 and then reverses. This has to precede the
        // filling of Lists, which follows the order of Keys.
        if (rc == 0 && node->GetKeyCount() >= 2 && crit.SortKey != 0 && crit.SortKey != crit.FieldId) {
            rc = Data->SortRecords(node->Keys, AbsFieldId(crit.SortKey));
            if (rc == 0 && crit.SortKey < 0)
                node->Keys.Reverse();
        }
        if (rc == 0)
            rc = node->MakeLists(node->GetKeyCount());
        for (int32_t i = 0; rc == 0 && i < node->GetKeyCount(); ++i)
            rc = Data->GetEqualRecords(records, node->Lists[i], crit.FieldId, node->Keys.GetAt(i));
    } else {
        // One child per key, because child i groups only the records of group i.
        if (node->ChildCount == 0)
            rc = node->MakeChildren(node->GetKeyCount(), level);
        for (int32_t i = 0; rc == 0 && i < node->ChildCount; ++i)
            rc = BuildTreeLevel(&node->Children[i], level, node->Lists[i]);
    }
    LastLevel = level;
    return rc;
}

// A missing tree counts as one leaf, since its axis is then a single band with all records. A tree
// without keys has no leaf.
uint16_t _TBTableData3::GetLeafCount(const TBGroupNode3 *node) const {
    if (!node)
        return 1;
    if (node->ChildCount == 0)
        return static_cast<uint16_t>(node->GetKeyCount());
    uint16_t count = 0;
    for (int32_t i = 0; i < node->ChildCount; ++i)
        count = static_cast<uint16_t>(count + GetLeafCount(&node->Children[i]));
    return count;
}

int32_t _TBTableData3::GetLeafRecords(const TBGroupNode3 *node, int32_t index, ZTKeyArr &records) const {
    if (!node)
        return records.CopyFrom(Records);
    if (node->ChildCount == 0) {
        if (index >= 0 && index < node->GetKeyCount())
            return records.CopyFrom(node->Lists[index]);
        records.FreeBlock();
        return -node->GetKeyCount();
    }
    // A miss returns minus the leaves of that child, which shifts the index for the next one. With
    // children of 2 and 3 leaves, index 3 misses the first with -2 and is found as index 1 of the
    // second; index 7 ends as -5.
    int32_t passed = 0;
    for (int32_t i = 0; i < node->ChildCount; ++i) {
        const int32_t rc = GetLeafRecords(&node->Children[i], index - passed, records);
        if (rc >= 0)
            return rc;
        passed -= rc;
    }
    return -passed;
}

// Counts one row per leaf, plus one per group of a criterion with extra rows: a leaf node with 3
// such keys gives 6 if there are body fields, else 3. Further body lines and sub table rows are
// not included.
int32_t _TBTableData3::GetRowCapacity(const TBGroupNode3 *node) const {
    const bool body = Matrix().GetBodyFieldCount() > 0;
    if (!node)
        return body ? 1 : 0;
    const bool extra = HasFlag(node->Level, _FieldEntry3::ExtraRows);
    if (node->ChildCount == 0)
        return node->GetKeyCount() * (extra && body ? 2 : 1);
    int32_t capacity = 0;
    for (int32_t i = 0; i < node->ChildCount; ++i)
        capacity += GetRowCapacity(&node->Children[i]) + (extra ? 1 : 0);
    return capacity;
}

void _TBTableData3::TruncateTree(TBGroupNode3 *node, uint16_t level) {
    if (node->ChildCount == 0)
        return;
    // The children of a node are made with one common level, so the first speaks for all. Without
    // them the node is a leaf again, and its keys and lists are still there to build on.
    if (node->Children[0].Level >= level) {
        node->DeleteChildren();
        return;
    }
    for (int32_t i = 0; i < node->ChildCount; ++i)
        TruncateTree(&node->Children[i], level);
}

void _TBTableData3::TruncateLevels(uint16_t level) {
    const int32_t last = LastLevel == 0xFFFF ? -1 : LastLevel;
    // Sub tables start right after this table's last level. With LastLevel 2, a cut at 3 removes
    // them whole, while a cut at 5 is passed on and shortens them from within.
    if (level <= last + 1)
        DeleteSubTables();
    if (level > last) {
        for (ZTHashObj *obj = SubTables.First(); obj; obj = SubTables.Next())
            static_cast<_TBTableData3 *>(obj)->TruncateLevels(level);
        return;
    }
    for (TBGroupNode3 **tree : {&RowTree, &ColumnTree}) {
        if (!*tree)
            continue;
        if ((*tree)->Level >= level) {
            delete *tree;
            *tree = nullptr;
        } else {
            TruncateTree(*tree, level);
        }
    }
    LastLevel = level == 0 ? 0xFFFF : static_cast<uint16_t>(level - 1);
}

// The walk ends at the first node for which visit returns true; a missing tree or level gives
// false.
template <class Visit> bool _TBTableData3::VisitNodesAt(const TBGroupNode3 *node, uint16_t level, Visit &&visit) const {
    if (!node)
        return false;
    if (node->Level == level)
        return visit(*node);
    for (int32_t i = 0; i < node->ChildCount; ++i)
        if (VisitNodesAt(&node->Children[i], level, visit))
            return true;
    return false;
}

// True if some group node of the level has two or more keys, or, with a field given, if their
// representatives differ in that field. A failed lookup counts as no variation.
bool _TBTableData3::LevelHasVariation(uint16_t level, int32_t fieldId) {
    if (level < FirstLevel || static_cast<int32_t>(level) > LastLevelIndex()) {
        for (ZTHashObj *obj = SubTables.First(); obj; obj = SubTables.Next())
            if (static_cast<_TBTableData3 *>(obj)->LevelHasVariation(level, fieldId))
                return true;
        return false;
    }
    const TBGroupNode3 *tree = IsVertical(level) ? RowTree : ColumnTree;
    return VisitNodesAt(tree, level, [&](const TBGroupNode3 &node) {
        if (node.GetKeyCount() < 2)
            return false;
        if (fieldId == 0)
            return true;
        ZTKeyArr distinct;
        return Data->GetDistinctRecords(node.Keys, distinct, fieldId) == 0 && distinct.GetCount() >= 2;
    });
}

// A field depends on the level if it has a single value within each group. A failed lookup counts
// as varying, so an error leads to false here.
bool _TBTableData3::IsDependentField(uint16_t level, int32_t fieldId) {
    if (fieldId == 0)
        return true;
    if (level < FirstLevel || static_cast<int32_t>(level) > LastLevelIndex()) {
        for (ZTHashObj *obj = SubTables.First(); obj; obj = SubTables.Next())
            if (!static_cast<_TBTableData3 *>(obj)->IsDependentField(level, fieldId))
                return false;
        return true;
    }
    const TBGroupNode3 *tree = IsVertical(level) ? RowTree : ColumnTree;
    // The visit stops at the first group in which the field varies.
    const bool varies = VisitNodesAt(tree, level, [&](const TBGroupNode3 &node) {
        for (int32_t i = 0; i < node.ListCount; ++i) {
            ZTKeyArr distinct;
            if (Data->GetDistinctRecords(node.Lists[i], distinct, fieldId) != 0 || distinct.GetCount() >= 2)
                return true;
        }
        return false;
    });
    return !varies;
}

// Moves a field from candidates to found as soon as one cell holds two different values of it. The
// sub tables work on the same shrinking list, so a moved field is not tested again and the search
// stops once the list is empty.
int32_t _TBTableData3::CollectCellListFields(ZTKeyArr &candidates, ZTKeyArr &found) {
    int32_t rc = 0;
    if (HasSubTables) {
        for (ZTHashObj *obj = SubTables.First(); rc == 0 && obj && candidates.GetCount() > 0; obj = SubTables.Next()) {
            ZTKeyArr fromSub;
            rc = static_cast<_TBTableData3 *>(obj)->CollectCellListFields(candidates, fromSub);
            for (int32_t i = 0; rc == 0 && i < fromSub.GetCount(); ++i)
                rc = found.Add(fromSub.GetAt(i));
        }
        return rc;
    }
    // The axis with fewer leaves runs outside, which saves fetching record lists: 3 row leaves and
    // 50 column leaves need 3 outer fetches instead of 50.
    const int32_t rowLeaves = GetLeafCount(RowTree);
    const int32_t columnLeaves = GetLeafCount(ColumnTree);
    const TBGroupNode3 *outer = rowLeaves < columnLeaves ? RowTree : ColumnTree;
    const TBGroupNode3 *inner = rowLeaves < columnLeaves ? ColumnTree : RowTree;
    const int32_t outerLeaves = rowLeaves < columnLeaves ? rowLeaves : columnLeaves;
    const int32_t innerLeaves = rowLeaves < columnLeaves ? columnLeaves : rowLeaves;
    bool innerMet = false;
    for (int32_t o = 0; rc == 0 && o < outerLeaves && candidates.GetCount() > 0; ++o) {
        ZTKeyArr outerRecords;
        if ((rc = GetLeafRecords(outer, o, outerRecords)) < 0)
            rc = 0;
        // A cell is a part of both leaves, so a leaf with at most one record cannot give a cell
        // with two values.
        if (rc != 0 || outerRecords.GetCount() <= 1)
            continue;
        for (int32_t n = 0; rc == 0 && n < innerLeaves && candidates.GetCount() > 0; ++n) {
            ZTKeyArr innerRecords, cell;
            if ((rc = GetLeafRecords(inner, n, innerRecords)) < 0)
                rc = 0;
            if (rc != 0 || innerRecords.GetCount() <= 1)
                continue;
            innerMet = true;
            rc = IntersectKeys(outerRecords, innerRecords, cell);
            if (rc != 0 || cell.GetCount() <= 1)
                continue;
            // Runs from the back so that RemoveAt does not shift the candidates still to be
            // tested.
            for (int32_t c = candidates.GetCount() - 1; rc == 0 && c >= 0; --c) {
                ZTKeyArr distinct;
                rc = Data->GetDistinctRecords(cell, distinct, candidates.GetAt(c));
                if (rc == 0 && distinct.GetCount() > 1) {
                    rc = found.Add(candidates.GetAt(c));
                    candidates.RemoveAt(c);
                }
            }
        }
        // This pass saw no inner leaf with two records, and the other outer leaves would meet the
        // same inner ones.
        if (!innerMet)
            break;
    }
    return rc;
}

void _TBTableData3::CountCriterionFields() {
    for (ZTHashObj *obj = SubTables.First(); obj; obj = SubTables.Next())
        static_cast<_TBTableData3 *>(obj)->CountCriterionFields();
    LeftColumnCount = RightColumnCount = HeaderRowCount = FooterRowCount = 0;
    WidestGroupRowCrit = LastVerticalCrit = LastHorizontalCrit = -1;
    int32_t widest = 0;
    TableMatrix3 &matrix = Matrix();
    for (int32_t i = FirstLevel; i <= LastLevelIndex(); ++i) {
        const int32_t d = matrix.GetCriterionFieldCount(static_cast<uint16_t>(i));
        const int32_t b = BodyMarker(i);
        // Five fields with the marker at 2 leave two after it; without a marker b equals d, and
        // the -1 is raised to 0.
        const int32_t after = d - b - 1 > 0 ? d - b - 1 : 0;
        // These fields stand in group rows and add no side columns, so only the widest criterion
        // is remembered, the outermost on a tie.
        if (IsVertical(i) && HasFlag(i, _FieldEntry3::ExtraRows)) {
            if (d > widest) {
                widest = d;
                WidestGroupRowCrit = static_cast<int16_t>(i);
            }
            LastVerticalCrit = static_cast<int16_t>(i);
        } else if (IsVertical(i)) {
            LeftColumnCount = static_cast<uint16_t>(LeftColumnCount + b);
            RightColumnCount = static_cast<uint16_t>(RightColumnCount + after);
            LastVerticalCrit = static_cast<int16_t>(i);
        } else {
            HeaderRowCount = static_cast<uint16_t>(HeaderRowCount + b);
            FooterRowCount = static_cast<uint16_t>(FooterRowCount + after);
            LastHorizontalCrit = static_cast<int16_t>(i);
        }
    }
}

// Compares just the rows that both tables have, and a row without a line id fits any other: tables
// of 3 and 5 rows match if the first 3 agree.
bool _TBTableData3::SameRowLayout(const _TBTableData3 &other) const {
    const int32_t n = Rows.GetCount() < other.Rows.GetCount() ? Rows.GetCount() : other.Rows.GetCount();
    for (int32_t k = 0; k < n; ++k) {
        const int32_t a = Rows[k].FirstLineId;
        const int32_t b = other.Rows[k].FirstLineId;
        if (a != b && a != kNoLineId && b != kNoLineId)
            return false;
    }
    return true;
}

bool _TBTableData3::SameColumnLayout(const _TBTableData3 &other) const {
    const int32_t n = Columns.GetCount() < other.Columns.GetCount() ? Columns.GetCount() : other.Columns.GetCount();
    for (int32_t k = 0; k < n; ++k) {
        const int32_t a = Columns[k].FirstLineId;
        const int32_t b = other.Columns[k].FirstLineId;
        if (a != b && a != kNoLineId && b != kNoLineId)
            return false;
    }
    return true;
}

bool _TBTableData3::IsHomogeneous() const {
    if (!HasSubTables)
        return true;
    auto &table = const_cast<ZTHashTable &>(SubTables);
    // The walk below moves the table's cursor, so the position of a caller stepping through
    // SubTables is put back afterwards.
    table.SaveCursor();
    bool every = true;
    for (ZTHashObj *obj = table.First(); every && obj; obj = table.Next())
        every = static_cast<_TBTableData3 *>(obj)->IsHomogeneous();
    table.RestoreCursor();
    if (!every)
        return false;
    const int32_t rows = GetLeafCount(RowTree);
    const int32_t columns = GetLeafCount(ColumnTree);
    // Sub tables side by side share their rows, so row layouts are compared. Halving links each
    // column band to band 0 without trying all pairs: 5 bands give 0-3 and 1-4, then 0-2, then
    // 0-1.
    for (int32_t i = 0; i < rows; ++i)
        for (int32_t b = columns; b > 1; b = (b + 1) / 2) {
            const int32_t a = (b + 1) / 2;
            for (int32_t j = 0; j < b / 2; ++j) {
                const _TBTableData3 *x = FindSubTable(i, j);
                const _TBTableData3 *y = FindSubTable(i, a + j);
                if (x && y && !x->SameRowLayout(*y))
                    return false;
            }
        }
    // Sub tables above one another share their columns, so the same halving runs over the row
    // bands with the column layouts.
    for (int32_t j = 0; j < columns; ++j)
        for (int32_t b = rows; b > 1; b = (b + 1) / 2) {
            const int32_t a = (b + 1) / 2;
            for (int32_t i = 0; i < b / 2; ++i) {
                const _TBTableData3 *x = FindSubTable(i, j);
                const _TBTableData3 *y = FindSubTable(a + i, j);
                if (x && y && !x->SameColumnLayout(*y))
                    return false;
            }
        }
    return true;
}
