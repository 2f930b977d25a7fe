/*
 * Keeps one row's cells, which the row owns and deletes, and answers questions about them by
 * scanning from left to right. Adjacent cells with the same ColumnGroupKey form a run, the unit
 * for counting and for the dominant group.
 */
#include "tables/builder/TMRow3.h"

#include "base/core/object/ZTErrors.h"
#include "tables/matrix/LineId.h"

#include <new>

TMRow3::TMRow3(int32_t kind) : Kind(kind) {}

TMRow3::~TMRow3() {
    DeleteCells(0, Cells.GetCount());
}

void TMRow3::DeleteCells(int32_t from, int32_t to) {
    if (to > Cells.GetCount())
        to = Cells.GetCount();
    // Going backwards keeps the indexes still to be removed valid.
    for (int32_t i = to - 1; i >= from && i >= 0; --i)
        delete static_cast<TREle3 *>(Cells.RemoveAt(i));
}

int32_t TMRow3::Assign(const TMRow3 &other) {
    if (&other == this)
        return 0;
    Kind = other.Kind;
    LastLineId = other.LastLineId;
    FirstLineId = other.FirstLineId;
    GroupRow = other.GroupRow;
    BodyRow = other.BodyRow;
    for (int32_t i = 0; i < other.GetCellCount(); ++i) {
        auto *cell = new (std::nothrow) TREle3(other.GetCell(i)->Data);
        int32_t rc = cell ? cell->Assign(*other.GetCell(i)) : ZTErr::ALLOCERR;
        if (rc != 0) {
            delete cell;
            return rc;
        }
        // AddCell has already deleted the cell when it fails, so it must not be deleted again
        // here; cells copied before stay in the row.
        if ((rc = AddCell(cell)) != 0)
            return rc;
    }
    return 0;
}

int32_t TMRow3::AddCell(TREle3 *cell) {
    if (!cell)
        return ZTErr::ALLOCERR;
    int32_t rc = Cells.Add(cell);
    if (rc != 0)
        delete cell;
    return rc;
}

// The search starts after index, so -1 includes the first cell; the cell count means none was
// found.
int32_t TMRow3::NextCell(int32_t index, bool needsRecords) const {
    for (int32_t i = index + 1; i < GetCellCount(); ++i) {
        const TREle3 *cell = GetCell(i);
        if (needsRecords ? cell->HasRecords() : !cell->IsEmpty())
            return i;
    }
    return GetCellCount();
}

bool TMRow3::HasRecords() const {
    for (int32_t i = 0; i < GetCellCount(); ++i)
        if (GetCell(i)->HasRecords())
            return true;
    return false;
}

bool TMRow3::ShowsGroupFields() const {
    if (GroupRow)
        return true;
    if (!BodyRow)
        return false;
    for (int32_t i = 0; i < GetCellCount(); ++i)
        if (GetCell(i)->GroupRowCell)
            return true;
    return false;
}

int32_t TMRow3::CountColumnGroups() const {
    int32_t runs = 0;
    bool any = false;
    int32_t key = 0;
    for (int32_t i = 0; i < GetCellCount(); ++i) {
        const TREle3 *cell = GetCell(i);
        if (cell->IsEmpty())
            continue;
        // Key 0 may be a real group, hence the separate flag for the first cell. Keys 5, 5, 8, 5
        // give 3 runs; empty cells neither count nor break a run.
        if (!any || cell->ColumnGroupKey != key)
            ++runs;
        any = true;
        key = cell->ColumnGroupKey;
    }
    return runs;
}

void TMRow3::SetDominantGroups() {
    int32_t start = 0;
    int32_t best = kNoLineId;
    for (int32_t i = 0; i <= GetCellCount(); ++i) {
        // The loop goes one step past the last cell to close the final run, and the end test comes
        // first so that GetCell is not asked for that index. With keys 1, 1, 2, step 2 writes
        // cells 0 and 1, step 3 writes cell 2. Closing precedes the comparison below, so a new
        // run's first cell counts towards its own best.
        if (i == GetCellCount() || (i > start && GetCell(i)->ColumnGroupKey != GetCell(start)->ColumnGroupKey)) {
            for (int32_t k = start; k < i; ++k)
                GetCell(k)->DominantGroup = best;
            best = kNoLineId;
            start = i;
        }
        if (i < GetCellCount()) {
            const int32_t group = LineIdGroup(GetCell(i)->ColumnLineId);
            if (CompareLineIds(group, best) > 0)
                best = group;
        }
    }
}
