/*
 * Saves removed, changed and new rows, in that order, within one database transaction. SaveObjects
 * goes through SaveObjectsChecked with an empty list of loaded rows and no merge helper. A SaveRun
 * carries the user, the server time and the collected results through the passes. Status changes
 * of workflow objects wait in it until the transaction has ended successfully.
 */
#include "managers/domain/lifecycle/SaveObjectMgrImpl.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/staData.h"
#include "datamodel/wobData.h"
#include "managers/domain/lifecycle/SaveObjectPass.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/WorkflowObjectMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/GenericDBMgr.h"

#include <string>

namespace save_object_graph {

using saveobjects::Mode;
using saveobjects::SaveRun;

// Progress is shown for every tenth row, as "row/rows" and the share done in percent.
int32_t RowPass(SaveRun &run, ZTObjArr &rows, Mode mode, ZTNotify *notifier) {
    if (notifier) {
        notifier->Begin(0);
        notifier->Update("", 0);
    }
    const int32_t count = rows.GetCount();
    int32_t rc = 0;
    for (int32_t i = 0; i < count && rc == 0; ++i) {
        if (notifier && i % 10 == 0) {
            const std::string text = std::to_string(i) + "/" + std::to_string(count);
            // With 45 rows, row 20 shows 20/45 and 44 percent, as the division drops the
            // remainder. count cannot be 0 here, because the loop body runs only for i below it.
            notifier->Update(text.c_str(), int16_t(i * 100 / count));
        }
        auto *row = dynamic_cast<ZTDataSet2 *>(rows.GetAt(i));
        // An entry that is not a ZTDataSet2 stops the pass instead of being skipped.
        rc = row ? saveobjects::SaveRow(run, *row, mode) : ZTErr::SQL_NOUPD;
    }
    if (rc == 0)
        rc = saveobjects::FinishPass(run, rows, mode);
    // Runs after a failure too, so that each Begin is matched by an End.
    if (notifier)
        notifier->End();
    return rc;
}

// Elements and components go through their table managers, which take their dependent rows
// along; every other removal is deleted table by table in batches of keys.
int32_t DeleteRemovals(SaveRun &run, const ZTObjArr &removals) {
    // The removals are sorted before anything is deleted, so elements go first, then components,
    // then the rest, whatever order the caller used.
    ZTObjArr elements, components, others;
    int32_t rc = 0;
    for (int32_t i = 0; i < removals.GetCount() && rc == 0; ++i) {
        const ZTObject &removal = *removals.GetAt(i);
        if (dynamic_cast<const proKeyObj *>(&removal))
            rc = elements.Add(removal);
        else if (dynamic_cast<const komKeyObj *>(&removal))
            rc = components.Add(removal);
        else
            rc = others.Add(removal);
    }
    for (int32_t i = 0; i < elements.GetCount() && rc == 0; ++i)
        rc = ClientProMgr(run.context).DeleteElement(*static_cast<const proKeyObj *>(elements.GetAt(i)));
    if (rc == 0 && components.GetCount() > 0)
        rc = ClientKomMgr(run.context).DeleteCascadeMany(components);
    if (rc == 0 && others.GetCount() > 0)
        rc = GenericDBMgr(run.access, run.rowCache).DeleteMany(others, 1);
    return rc;
}

// The cast is unchecked, so statusChanges must hold only wobData rows. The first failure ends the
// loop, and statuses set before it are not taken back here.
int32_t ChangeStatuses(SaveRun &run) {
    int32_t rc = 0;
    for (int32_t i = 0; i < run.statusChanges.GetCount() && rc == 0; ++i) {
        const auto *row = static_cast<const wobData *>(run.statusChanges.GetAt(i));
        rc = WorkflowObjectMgr(run.context).SetStatus(wobKeyObj(row->wobkeyi), staKeyObj(row->wobstakeys));
    }
    return rc;
}

} // namespace save_object_graph

using namespace save_object_graph;

int32_t SaveObjectMgrImpl::SaveObjects(ZTObjArr &newRows, ZTObjArr &changedRows, ZTObjArr &removals) {
    const ZTObjArr none;
    return SaveObjectsChecked(newRows, changedRows, none, nullptr, removals);
}

int32_t SaveObjectMgrImpl::SaveObjectsChecked(ZTObjArr &newRows, ZTObjArr &changedRows, const ZTObjArr &loadedRows,
                                              IMergeObjectHelper *merge, ZTObjArr &removals) {
    DataBaseMgr database(Registry());
    DBTransaction *guard = database.NewTransaction();
    if (!guard)
        return ZTErr::ALLOCERR;
    int32_t rc = guard->Begin();

    SaveRun run;
    run.context = Registry();
    run.rowCache = Cache();
    run.access = GetSessionSQLAccess();
    run.loaded = &loadedRows;
    run.merge = merge;
    if (rc == 0) {
        database.GetUserName(run.user);
        // The server time is read once, so all passes of a save work with the same value.
        rc = database.GetServerDateTime(run.now);
    }
    // Deleting first lets a new row take a key that a removed row still held.
    if (rc == 0)
        rc = DeleteRemovals(run, removals);
    if (rc == 0)
        rc = RowPass(run, changedRows, Mode::Update, m_notifier);
    if (rc == 0)
        rc = RowPass(run, newRows, Mode::Insert, m_notifier);

    // The transaction is ended after a failure as well, with 1 as the second argument. The code of
    // the earlier failure is then kept, and the result of ending counts only if all went well
    // before.
    const int32_t ended = database.EndTransaction(guard, rc != 0 ? 1 : 0);
    if (rc == 0)
        rc = ended;
    // Only what is committed moves a workflow object on.
    if (rc == 0)
        rc = ChangeStatuses(run);
    // On success the caller finds the entries of run.missing in removals, in addition to the keys
    // it passed in.
    if (rc == 0)
        rc = removals.TakeAll(run.missing);
    return rc;
}
