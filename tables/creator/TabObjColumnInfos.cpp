/*
 * Describes table columns one by one and joins them into groups. Both info builders walk the
 * columns, carry the keys of the last cell that counted, and write a run's keys back once the next
 * key shows that the run has ended. BuildColumnGroups then walks the finished infos in the same
 * way and records each run's width and its neighbours' keys. All three loops make one pass beyond
 * the last column, with key -1, to close the last run.
 */
#include "tables/creator/TabObjColumnInfos.h"

#include "base/core/container/ZTKeyArr.h"
#include "tables/builder/TMRow3.h"
#include "tables/builder/TREle3.h"
#include "tables/creator/TableObjCreator.h"

namespace {

// The map's entry for i when it has one that is 0 or more, else i.
int32_t Mapped(const ZTKeyArr *map, int32_t i) {
    // With a map of 0, 2, index 1 gives 2 and index 5, past its end, gives 5.
    if (map && i < map->GetCount() && map->GetAt(i) >= 0)
        return map->GetAt(i);
    return i;
}

} // namespace

int32_t BuildColumnInfosFromRow(const TMRow3 &row, int32_t blockCount, TabObjCInfoArr &infos) {
    const int32_t cells = row.GetCellCount();
    // Only an empty array gets new infos with field and line ids. One already filled keeps its
    // size and ids and has just its group members rewritten.
    const bool fresh = infos.GetCount() == 0;
    int32_t rc = 0;
    for (int32_t j = 0; fresh && rc == 0 && j < cells; ++j)
        rc = infos.Add(TabObjCInfo());
    const int32_t count = infos.GetCount();
    bool first = true;
    int32_t start = 0;
    int32_t key = 0, context = -1, body = 0;
    int32_t current = 0, currentContext = -1, flag = 0;
    // The pass at j = cells, or at the end of a shorter info array, closes the last run.
    for (int32_t j = 0; rc == 0 && j <= cells && j <= count; ++j) {
        if (j < cells && j < count) {
            const TREle3 *cell = row.GetCell(j);
            // An empty cell keeps the keys of the position before it.
            if (cell && !cell->IsEmpty()) {
                key = cell->ColumnGroupKey;
                context = cell->DominantGroup;
                body = cell->BodyCell;
                if (fresh)
                    rc = infos[j].AddLineId(cell->ColumnLineId);
                if (fresh && rc == 0)
                    rc = infos[j].AddField(cell->FieldId);
            }
        } else {
            key = -1;
            context = -1;
            body = 0;
        }
        // Keys 5, 5, an empty cell and 7 give infos 0 to 2 the key 5 and info 3 the key 7.
        if (first || key != current) {
            for (int32_t k = start; !first && k < j; ++k) {
                infos[k].GroupingKey = current;
                infos[k].ContextKey = currentContext;
                infos[k].Body = flag;
                infos[k].BlockEnd = 0;
            }
            first = false;
            start = j;
            current = key;
            currentContext = context;
            flag = 0;
        }
        // One body cell is enough to mark its whole run as body. This follows the check above, so
        // a new run starts with its own cell.
        if (body)
            flag = 1;
    }
    const int32_t n = infos.GetCount();
    // Three columns in three blocks give nine infos, with block ends at 2 and 5.
    for (int32_t block = 1, b = 0; rc == 0 && block < blockCount; ++block) {
        for (int32_t k = 0; rc == 0 && k < n; ++k) {
            // A separate copy, because adding to the array may move the element being copied.
            const TabObjCInfo copy(infos[b + k]);
            rc = infos.Add(copy);
        }
        b += n;
        // Set only after the block has been copied, so the copy starts without an end and the last
        // block keeps none.
        if (rc == 0 && n > 0)
            infos[b - 1].BlockEnd = 1;
    }
    return rc;
}

int32_t BuildColumnInfosFromTable(const TableObjCreator &creator, int32_t row, TabObjCInfoArr &infos,
                                  const ZTKeyArr *columnMap) {
    const int32_t columns = creator.GetColumnCount();
    const bool fresh = infos.GetCount() == 0;
    int32_t rc = 0;
    if (fresh) {
        // The last entry of a map is the number of infos, so the map must hold the end boundary as
        // well as the column starts.
        const int32_t wanted =
            columnMap && columnMap->GetCount() > 0 ? columnMap->GetAt(columnMap->GetCount() - 1) : columns;
        for (int32_t j = 0; rc == 0 && j < wanted; ++j)
            rc = infos.Add(TabObjCInfo());
    }
    bool first = true;
    int32_t nextUnset = 0;
    int32_t key = 0, context = -1, flagged = 0, blockEnd = 0;
    int32_t current = 0, currentContext = -1, flag = 0, endSeen = 0;
    for (int32_t j = 0; rc == 0 && j <= columns; ++j) {
        const int32_t target = Mapped(columnMap, j);
        // Cleared for each column, since a cell that does not count must not repeat the end of the
        // one before.
        blockEnd = 0;
        if (j < columns) {
            const TabObjCreaCell *cell = creator.FindCell(row, j);
            // Cells with a placeholder or made without data count; the others keep the keys.
            if (cell && (cell->Placeholders.GetCount() > 0 || cell->DataFlag == 0)) {
                key = cell->GroupingKey;
                context = cell->ContextKey;
                flagged = cell->Flagged;
                blockEnd = cell->BlockEnd;
                for (int32_t k = 0; fresh && rc == 0 && k < cell->FieldIds.GetCount(); ++k) {
                    if (target < 0 || target >= infos.GetCount())
                        break;
                    rc = infos[target].AddLineId(cell->FieldIds[k].ColumnLineId);
                    if (rc == 0)
                        rc = infos[target].AddField(cell->FieldIds[k].FieldId);
                }
            }
        } else {
            key = -1;
            context = -1;
            flagged = 0;
        }
        // A block end closes the run even if the key stays the same, which keeps equal groups of
        // neighbouring blocks apart.
        if (first || key != current || endSeen) {
            if (!first) {
                const int32_t end = target < infos.GetCount() ? target : infos.GetCount();
                // Positions the map leaps over belong to the run before them: with map 0, 2, 3 and
                // keys 4, 9, infos 0 and 1 get 4 and info 2 gets 9.
                for (int32_t k = nextUnset; k < end; ++k) {
                    infos[k].GroupingKey = current;
                    infos[k].ContextKey = currentContext;
                    infos[k].Body = flag;
                }
                if (end > nextUnset)
                    infos[end - 1].BlockEnd = endSeen;
                if (end > nextUnset)
                    nextUnset = end;
            }
            first = false;
            current = key;
            currentContext = context;
            flag = 0;
            endSeen = 0;
        }
        if (flagged)
            flag = 1;
        // Noted after the check, so the ending column still belongs to its run, which closes on
        // the next pass.
        if (blockEnd)
            endSeen = 1;
    }
    return rc;
}

int32_t BuildColumnGroups(const TabObjCInfoArr &infos, TabObjCGrpInfoArr &groups, const ZTKeyArr *columnMap) {
    groups.SetSize(0);
    const int32_t count = infos.GetCount();
    int32_t current = -1, currentContext = 0, currentBody = 0, previous = -3, lastEnd = 0;
    bool endedBlock = false;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i <= count; ++i) {
        const bool taken = i < count;
        const int32_t key = taken ? infos[i].GroupingKey : -1;
        const int32_t context = taken ? infos[i].ContextKey : -1;
        const int32_t body = taken ? infos[i].Body : 0;
        if (key != current || endedBlock) {
            const int32_t boundary = Mapped(columnMap, i);
            // A run without width on the mapped columns gives no group, but its key is still
            // passed over. At i = 0 without a map this also keeps the starting values from
            // becoming a group.
            if (boundary > lastEnd) {
                TabObjCGrpInfo group;
                group.ContextKey = currentContext;
                group.PreviousKey = previous;
                // Contexts 1, 1, 2 in two blocks give four groups with previous keys -3, 1, -2, 1
                // and next keys 2, -2, 2, -1.
                group.NextKey = endedBlock && taken ? -2 : context;
                group.GroupingKey = current;
                group.Body = currentBody;
                group.ColumnCount = boundary - lastEnd;
                rc = groups.Add(group);
                previous = endedBlock ? -2 : currentContext;
                lastEnd = boundary;
            }
            current = key;
            currentContext = context;
            currentBody = body;
        }
        // Read on the next pass, where it tells that the info before ended a block.
        endedBlock = taken && infos[i].BlockEnd != 0;
    }
    return rc;
}
