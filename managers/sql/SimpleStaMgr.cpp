// The previous status of a working plan and the status of a workflow object.
#include "managers/sql/SimpleStaMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

// Finds the status that precedes a given one in its working plan, and loads the status a workflow
// object has. The first sorts the plan's statuses by number, steps back from a dependent status to
// its main one and answers the entry before that, filling only stakeys of previous. Having no
// predecessor is a success with an empty row, whereas an object without a status is an error.
int32_t SimpleStaMgr::GetPreviousStatus(const staKeyObj &key, staData &previous) {
    previous = staData();
    if (key.stakeys == 0)
        return 0;
    staData status;
    int32_t rc = LoadByKey(key, status);
    ZTObjArr plan;
    if (rc == 0)
        rc = LoadByWorkingPlan(abpKeyObj(status.staabpkeyi), plan);
    if (rc)
        return rc;
    // Status keys in number order.
    ZTKeyArr numbers;
    ZTKeyArr keys;
    for (int32_t i = 0; rc == 0 && i < plan.GetCount(); ++i) {
        const auto *row = static_cast<const staData *>(plan.GetAt(i));
        rc = numbers.Add(row->stanums);
        if (rc == 0)
            rc = keys.Add(row->stakeys);
    }
    if (rc)
        return rc;
    // Sorting the numbers carries the keys along, so an index in keys is a rank in the plan.
    numbers.Sort(&keys);
    int32_t position = -1;
    for (int32_t i = 0; position < 0 && i < keys.GetCount(); ++i)
        if (keys.GetAt(i) == status.stakeys)
            position = i;
    if (position < 0)
        return 0;
    int32_t main = position;
    // A nonzero stastakeys marks a status that hangs on another, so the walk goes down to the
    // nearest entry where it is 0. With keys 1, 2, 3, 4 in order and 3 and 4 dependent, status 4
    // leads to index 1, and the answer is key 1.
    if (status.stastakeys != 0) {
        main = -1;
        for (int32_t j = position - 1; j >= 0; --j) {
            staData candidate;
            rc = LoadByKey(staKeyObj(static_cast<int16_t>(keys.GetAt(j))), candidate);
            if (rc)
                return rc;
            if (candidate.stastakeys == 0) {
                main = j;
                break;
            }
        }
    }
    // Index 0 has nothing before it, and -1 means that no main status was found; both leave
    // previous empty.
    if (main > 0)
        previous.stakeys = static_cast<int16_t>(keys.GetAt(main - 1));
    return 0;
}

int32_t SimpleStaMgr::LoadStatusOfObject(int32_t object, int16_t type, int32_t variant, staData &row) {
    row = staData();
    if (!access)
        return 0;
    ZTObjArr found;
    staData model;
    const int32_t rc = SqlLoadRows(*this, model,
                                   "SELECT %A FROM wob, %T WHERE wobobjkeyi = :1 AND wobtyps = :2 AND wobvarkeyi = :3 "
                                   "AND stakeys = wobstakeys ",
                                   {SqlBind::Int(1, object), SqlBind::Short(2, type), SqlBind::Int(3, variant)}, found,
                                   SqlFlag::NoCache);
    if (rc)
        return rc;
    if (found.GetCount() == 0)
        return VESKNGERR_STA_NOT_IN_DB;
    row = *static_cast<const staData *>(found.GetAt(0));
    return 0;
}
