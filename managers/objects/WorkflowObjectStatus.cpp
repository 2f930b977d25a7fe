#include "managers/objects/WorkflowObjectStatus.h"

#include "base/core/value/ZTDatum.h"
#include "datamodel/jseData.h"
#include "datamodel/sjzData.h"
#include "managers/objects/NumberTexts.h"
#include "managers/objects/StatusNumComparator.h"
#include "managers/proxies/ClientJseMgr.h"
#include "managers/proxies/ClientSjzMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/DataBaseMgr.h"

bool WorkflowObjectStatus::IsInTime() const {
    DataBaseMgr database(GetContext());
    ZTDatum now;
    if (database.GetServerDateTime(now) != 0)
        return false;
    const wfsData &row = GetRow();
    if (row.wfsetsd.IsNull())
        return true;
    if (row.wfsetid.IsNull())
        return now <= row.wfsetsd;
    return row.wfsetid <= row.wfsetsd;
}

int32_t LoadStatusesByNumber(ZTUnknown *context, ZTObjArr &rows) {
    ClientStaMgr statuses(context);
    const int32_t rc = statuses.LoadAll(rows);
    if (rc == 0) {
        const StatusNumComparator byNumber;
        rows.Sort(&byNumber);
    }
    return rc;
}

int32_t LoadPlanStatuses(ZTUnknown *context, const abpKeyObj &plan, ZTObjArr &rows) {
    ClientStaMgr statuses(context);
    ZTObjArr keys;
    const int32_t rc = statuses.LoadKeysByAbp(plan, keys);
    staData row;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        // A status gone since the key query is skipped, not replaced by the one read before.
        row.Clear();
        if (statuses.LoadByKey(*static_cast<const staKeyObj *>(keys.GetAt(i)), row) != 0)
            continue;
        if (rows.Add(row) != 0)
            break;
    }
    const StatusNumComparator byNumber;
    rows.Sort(&byNumber);
    return rc;
}

int32_t LoadStatusJobSettings(ZTUnknown *context, const staKeyObj &status, ZTObjArr &keys, int16_t jobType) {
    keys.Reset(0);
    ClientSjzMgr assignments(context);
    ZTObjArr rows;
    int32_t rc = assignments.LoadBySta(rows, status);
    ClientJseMgr settings(context);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const jseKeyObj key(static_cast<const sjzData *>(rows.GetAt(i))->sjzjsekeyi);
        if (jobType != 0) {
            jseData setting;
            rc = settings.LoadJobSetting(key, setting);
            if (rc != 0 || setting.jsetyps != jobType)
                continue;
        }
        rc = keys.Add(key);
    }
    if (rc != 0)
        keys.Reset(0);
    return rc;
}
