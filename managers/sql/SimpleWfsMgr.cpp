// The progress-entry operations of SimpleWfsMgr that do not fit one idiom: copies of the entries
// of a workflow object, their deletion, and the dates of the statuses before and at the current one.
#include "managers/sql/SimpleWfsMgr.h"

#include "base/core/value/ZTDatumArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/wfsData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <string>

namespace simple_wfs_mgr {

constexpr char kDelete[] = "DELETE FROM %T WHERE wfswobkeyi = :1";
// S1 is the status of the progress entry and S2 the present status of the object. Both must belong
// to the object's own wobabpkeyi, and the comparison of stanums leaves out entries for statuses
// behind the present one.
constexpr char kStateDates[] = "SELECT wfswobkeyi, wfsstakeys, wobstakeys, wfsetsd, wfsetid FROM %T, wob, sta S1, sta "
                               "S2 WHERE wfswobkeyi = wobkeyi AND wfsstakeys = S1.stakeys AND wobstakeys = S2.stakeys "
                               "AND S1.staabpkeyi = wobabpkeyi AND S2.staabpkeyi = wobabpkeyi AND S1.stanums <= "
                               "S2.stanums AND wobkeyi IN %IN_WOBKEY_LIST%";

// Gives 0 for a null pointer, for an object that is no ZTDataSet2 and for a first column of
// another type than SQL_BIND_INT, a short one included.
int32_t FirstColumn(const ZTObject *object) {
    const auto *key = dynamic_cast<const ZTDataSet2 *>(object);
    if (!key || key->ColumnCount() < 1 || key->ColumnType(0) != SQL_BIND_INT || !key->ColumnAddress(0))
        return 0;
    return *static_cast<const int32_t *>(key->ColumnAddress(0));
}

} // namespace simple_wfs_mgr

using namespace simple_wfs_mgr;

// The result is all or nothing: the entries are loaded into a local array first, and a failure in
// the load or in the copying leaves rows empty.
int32_t SimpleWfsMgr::LoadCopiesByWorkflowObject(const wobKeyObj &workflowObject, ZTObjArr &rows) {
    rows.Reset(0);
    ZTObjArr found;
    int32_t rc = LoadByWorkflowObject(workflowObject, found);
    if (rc == 0)
        rc = rows.AddCopies(found);
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleWfsMgr::DeleteByWorkflowObject(const wobKeyObj &workflowObject) {
    if (workflowObject.wobkeyi == 0)
        return VESKNGERR_WOB_NOT_IN_DB;
    wfsData row;
    // The trailing "wfs" makes SqlExecute drop the cached rows of that table, unless the database
    // reports that no row was deleted.
    return SqlExecute(*this, row, kDelete, {SqlBind::Int(1, workflowObject.wobkeyi)}, nullptr, "wfs");
}

// Both arrays run parallel to workflowObjects: index i in either belongs to object i. An object
// without a matching entry keeps the default ZTDatum.
int32_t SimpleWfsMgr::LoadStateDates(const ZTObjArr &workflowObjects, ZTDatumArr &earlierDates,
                                     ZTDatumArr &currentDates) {
    earlierDates.SetSize(0);
    currentDates.SetSize(0);
    if (!access || workflowObjects.GetCount() == 0)
        return 0;
    ZTKeyArr keys;
    int32_t rc = 0;
    for (int32_t i = 0; i < workflowObjects.GetCount() && rc == 0; ++i) {
        rc = earlierDates.Add(ZTDatum());
        if (rc == 0)
            rc = currentDates.Add(ZTDatum());
        if (rc == 0)
            rc = keys.Add(FirstColumn(workflowObjects.GetAt(i)));
    }
    ZTStrArr lists;
    if (rc == 0)
        rc = BuildIntInLists(keys, lists);
    const wfsData row;
    const std::string marker = "%IN_WOBKEY_LIST%";
    for (int32_t l = 0; l < lists.GetCount() && rc == 0; ++l) {
        std::string sql = kStateDates;
        const ZTString &list = lists.GetAt(l);
        // The marker has to stay in kStateDates, since replace throws when find reports npos.
        sql.replace(sql.find(marker), marker.size(), std::string(list.GetText(), list.GetLength()));
        rc = SqlEachRowFor(access, row, ZTString(sql.c_str()), {}, [&](SQLAccess *c) {
            int32_t object = 0;
            int16_t status = 0;
            int16_t current = 0;
            ZTDatum reached;
            ZTDatum finished;
            if (int32_t rc = SqlReadColumns(c, object, status, current, reached, finished))
                return rc;
            const int32_t j = keys.Find(object);
            if (j < 0)
                return 0;
            // An entry at the present status gives its wfsetsd. Of the others the latest wfsetid
            // wins: with statuses 10 and 20 finished on 3 and 7 May and 30 current, the earlier
            // date becomes 7 May.
            if (status == current)
                currentDates.SetAt(j, reached);
            else if (earlierDates.GetAt(j).IsNull() || finished.Compare(earlierDates.GetAt(j)) > 0)
                earlierDates.SetAt(j, finished);
            return 0;
        });
    }
    return rc;
}
