/*
 * Keeps the rows of the logical table, picks the row that represents its column structure and
 * breaks wide rows into blocks. The array owns its rows, so whatever leaves it by RemoveAt has to
 * be deleted by the caller. Wrapping changes rows in place and appends the remainders, so row
 * indexes and counts taken earlier no longer describe the whole table afterwards.
 */
#include "tables/builder/_TMRowArr3.h"

#include "base/core/object/ZTErrors.h"
#include "tables/matrix/LineId.h"

#include <new>

void _TMRowArr3::DeleteAll() {
    for (int32_t i = 0; i < GetCount(); ++i)
        delete GetRow(i);
    SetSize(0);
}

// A null row is reported as an allocation error, so the result of a nothrow new can be passed in
// unchecked.
int32_t _TMRowArr3::AddRow(TMRow3 *row) {
    if (!row)
        return ZTErr::ALLOCERR;
    int32_t rc = Add(row);
    if (rc != 0)
        delete row;
    return rc;
}

void _TMRowArr3::SetDominantGroups() {
    for (int32_t i = 0; i < GetCount(); ++i)
        GetRow(i)->SetDominantGroups();
}

// The row with the most column groups wins. On a tie a body row beats a non-body row, then a row
// without group fields beats one with them, then the higher line id group of LastLineId decides; a
// full tie keeps the earlier row.
int32_t _TMRowArr3::FindSampleRow() const {
    int32_t best = -1;
    int32_t bestGroups = 0;
    for (int32_t i = 0; i < GetCount(); ++i) {
        const TMRow3 &row = *GetRow(i);
        const int32_t groups = row.CountColumnGroups();
        bool better = false;
        if (groups > bestGroups) {
            better = true;
        } else if (best >= 0 && groups == bestGroups && groups != 0) {
            const TMRow3 &b = *GetRow(best);
            if (row.BodyRow != b.BodyRow)
                better = !b.BodyRow;
            else if (row.ShowsGroupFields() != b.ShowsGroupFields())
                better = b.ShowsGroupFields();
            else
                better = CompareLineIds(LineIdGroup(row.LastLineId), LineIdGroup(b.LastLineId)) > 0;
        }
        if (better) {
            best = i;
            bestGroups = groups;
        }
    }
    return best;
}

int32_t _TMRowArr3::GetLongestBodyRun() const {
    int32_t longest = 0;
    int32_t run = 0;
    for (int32_t i = 0; i < GetCount(); ++i) {
        run = GetRow(i)->BodyRow ? run + 1 : 0;
        if (run > longest)
            longest = run;
    }
    return longest;
}

// Each pass cuts one block off the rows added by the pass before. With 2 left cells, 7 body cells
// of one column line, 1 right cell and n = 3, the row keeps 3 body cells, its copy takes 4, and
// the second pass splits those into 3 and 1. Left and right cells are repeated in each block.
int32_t _TMRowArr3::WrapBodyCells(int32_t n) {
    if (n <= 0)
        return 0;
    const int32_t original = GetCount();
    int32_t passStart = 0;
    int32_t passEnd = original;
    int32_t passes = 1;
    int32_t mostBlocks = 0;
    for (int32_t pass = 0; pass < passes; ++pass) {
        for (int32_t i = passStart; i < passEnd; ++i) {
            // The reference stays valid while AddRow grows the array, because the array holds
            // pointers.
            TMRow3 &row = *GetRow(i);
            if (row.GroupRow) {
                // Group rows are copied uncut, so that they also appear among the rows of the next
                // block.
                auto *copy = new (std::nothrow) TMRow3(row.Kind);
                int32_t rc = copy ? copy->Assign(row) : ZTErr::ALLOCERR;
                if (rc != 0) {
                    delete copy;
                    return rc;
                }
                if ((rc = AddRow(copy)) != 0)
                    return rc;
                continue;
            }
            int32_t s = -1, r = kNoLineId, k = 0, l = -1, e = row.GetCellCount();
            bool inRun = false;
            int32_t lastBody = -1;
            for (int32_t c = 0; c < row.GetCellCount(); ++c) {
                const TREle3 &cell = *row.GetCell(c);
                if (!cell.BodyCell) {
                    inRun = false;
                    continue;
                }
                if (!inRun && s < 0) {
                    s = c;
                    r = cell.ColumnLineId;
                }
                inRun = true;
                lastBody = c;
                // Only cells with the line id of the first body cell are counted, so n counts
                // repetitions of that column and a cut never falls between it and the cells
                // following it. l marks repetition n + 1.
                if (cell.ColumnLineId == r) {
                    if (k == n && l < 0)
                        l = c;
                    ++k;
                }
            }
            for (int32_t c = lastBody + 1; c < row.GetCellCount(); ++c)
                if (!row.GetCell(c)->BodyCell) {
                    e = c;
                    break;
                }
            if (k > n) {
                const int32_t blocks = (k - 1) / n;
                if (blocks > mostBlocks)
                    mostBlocks = blocks;
            }
            if (l > s && s >= 0) {
                auto *copy = new (std::nothrow) TMRow3(row.Kind);
                int32_t rc = copy ? copy->Assign(row) : ZTErr::ALLOCERR;
                if (rc != 0) {
                    delete copy;
                    return rc;
                }
                if ((rc = AddRow(copy)) != 0)
                    return rc;
                // The two ranges complement each other: the row loses the body cells from l on,
                // the copy those before l.
                row.DeleteCells(l, e);
                copy->DeleteCells(s, l);
            }
        }
        if (pass == 0)
            passes = mostBlocks > 0 ? mostBlocks : 1;
        passStart = passEnd;
        passEnd = GetCount();
    }
    // No row exceeded n, so the appended rows are mere copies of group rows and are removed again.
    if (mostBlocks == 0) {
        while (GetCount() > original)
            delete static_cast<TMRow3 *>(RemoveAt(GetCount() - 1));
    }
    return 0;
}
