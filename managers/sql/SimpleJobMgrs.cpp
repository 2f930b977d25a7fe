// The job operations that do not fit one idiom: the job-key lists of 200 a statement, and the
// recipients (afn) and attachments (aat) of a job, which have no key of their own and are
// selected, inserted and deleted through their job column.
#include "managers/sql/SimpleAatMgr.h"
#include "managers/sql/SimpleAfnMgr.h"
#include "managers/sql/SimpleAufMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_job_mgrs {

constexpr int32_t kJobChunk = 200;
constexpr char kJobList[] = "<JOBKEYLIST>";

// The rows of a job part table whose job column holds the job's key: generic statement 7.
template <class Row, int32_t Row::*JobColumn>
int32_t LoadOfJob(GenericDBMgr &mgr, const aufKeyObj &job, ZTObjArr &rows) {
    Row pattern;
    pattern.*JobColumn = job.aufkeyi;
    return mgr.LoadMatching(pattern, rows);
}

// Every row of the job goes, by generic statement 6 on the job column alone. The cache holds
// no rows of these tables (they have no key to be found by), so it is not involved.
template <class Row, int32_t Row::*JobColumn> int32_t DeleteOfJob(GenericDBMgr &mgr, const aufKeyObj &job) {
    if (job.aufkeyi == 0)
        return VESKNGERR_AUF_NOT_IN_DB;
    if (!mgr.GetAccess())
        return 0;
    Row pattern;
    pattern.*JobColumn = job.aufkeyi;
    return DeleteMatchingDataSets(pattern, mgr.GetAccess());
}

// The rows inserted one by one in array order; the first refused or failed row ends the run. The
// rows go in together or not at all: a transaction of its own unless the caller holds one.
template <class Row, class Mgr> int32_t InsertAll(Mgr &mgr, const ZTObjArr &rows) {
    SqlTransaction transaction(mgr.GetAccess());
    int32_t rc = transaction.Begin();
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const Row *>(rows.GetAt(i));
        rc = row && row->GetClassId() == Row::kClassId ? mgr.InsertChecked(*row) : ZTErr::SQL_TYPMIS;
    }
    return transaction.End(rc);
}

} // namespace simple_job_mgrs

using namespace simple_job_mgrs;

// --- SimpleAufMgr

int32_t SimpleAufMgr::LoadByKeys(const ZTObjArr &jobs, ZTObjArr &rows) {
    aufData row;
    return SqlLoadRowsByKeyText(*this, row, "SELECT %A FROM %T WHERE aufkeyi IN (<JOBKEYLIST>)", kJobList, jobs,
                                kJobChunk, rows);
}

// --- SimpleAfnMgr

int32_t SimpleAfnMgr::LoadByJobs(const ZTObjArr &jobs, ZTObjArr &rows) {
    afnData row;
    return SqlLoadRowsByKeyText(*this, row, "SELECT %A FROM %T WHERE afnaufkeyi IN (<JOBKEYLIST>)", kJobList, jobs,
                                kJobChunk, rows);
}

int32_t SimpleAfnMgr::LoadByJob(const aufKeyObj &job, ZTObjArr &rows) {
    return LoadOfJob<afnData, &afnData::afnaufkeyi>(*this, job, rows);
}

int32_t SimpleAfnMgr::InsertMany(const ZTObjArr &rows) {
    return InsertAll<afnData>(*this, rows);
}

int32_t SimpleAfnMgr::DeleteByJob(const aufKeyObj &job) {
    return DeleteOfJob<afnData, &afnData::afnaufkeyi>(*this, job);
}

// --- SimpleAatMgr

int32_t SimpleAatMgr::LoadByJobs(const ZTObjArr &jobs, ZTObjArr &rows) {
    aatData row;
    return SqlLoadRowsByKeyText(*this, row, "SELECT %A FROM %T WHERE aataufkeyi IN (<JOBKEYLIST>)", kJobList, jobs,
                                kJobChunk, rows);
}

int32_t SimpleAatMgr::LoadByJob(const aufKeyObj &job, ZTObjArr &rows) {
    return LoadOfJob<aatData, &aatData::aataufkeyi>(*this, job, rows);
}

int32_t SimpleAatMgr::InsertMany(const ZTObjArr &rows) {
    return InsertAll<aatData>(*this, rows);
}

int32_t SimpleAatMgr::DeleteByJob(const aufKeyObj &job) {
    return DeleteOfJob<aatData, &aatData::aataufkeyi>(*this, job);
}
