// The job, recipient and attachment managers in a real registry over the recording cursor: each
// is found under its interface id and runs its class's methods on the session cursor; the two
// plan-key operations of the job manager are one function.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aatData.h"
#include "datamodel/abpData.h"
#include "datamodel/afnData.h"
#include "datamodel/aufData.h"
#include "datamodel/wobData.h"
#include "managers/impl/IAatMgr.h"
#include "managers/impl/IAfnMgr.h"
#include "managers/impl/IAufMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace job_mgrs_test {

using mgrtest::Reply;
using mgrtest::Row;

// The job, recipient and attachment managers are run against a recording cursor to see which
// statement an operation starts with. Setup looks the three up once and stops on a missing one, so
// the tests use the pointers unchecked. One test walks a table of operations, another feeds equal
// replies to the two plan-key operations and compares their results, and the last one clones the
// managers.
class JobMgrsTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        // An assertion that fails in the base setup does not end this function, so the lookups
        // have to be skipped explicitly.
        if (HasFatalFailure())
            return;
        auf = Manager<IAufMgr>();
        afn = Manager<IAfnMgr>();
        aat = Manager<IAatMgr>();
        ASSERT_NE(auf, nullptr);
        ASSERT_NE(afn, nullptr);
        ASSERT_NE(aat, nullptr);
    }

    IAufMgr *auf = nullptr;
    IAfnMgr *afn = nullptr;
    IAatMgr *aat = nullptr;
};

TEST_F(JobMgrsTest, OperationsRunTheirClassMethods) {
    ZTObjArr out;
    ZTObjArr jobs;
    jobs.Add(aufKeyObj(5));
    aufData job;
    afnData recipient;
    // Recipient and attachment carry job key 5, the key the other job rows use as well.
    recipient.afnaufkeyi = 5;
    aatData attachment;
    attachment.aataufkeyi = 5;
    int32_t count = -1;
    struct Case {
        const char *name;
        std::function<int32_t()> run;
        // The beginning is compared, not a fragment anywhere, so a helper statement sent ahead of
        // the expected one would fail the row.
        std::string start; // of the first statement
        // Rows that expect success leave this out and get 0.
        int32_t rc = 0;
    };
    // Shared by the rows whose statement joins the plan and status tables; it stops where the
    // remaining conditions begin.
    const std::string plan = " FROM auf, abp, sta WHERE abpkeyi = :1 AND ";
    // Nothing is queued, so a load by key finds no row and must report VESKNGERR_AUF_NOT_IN_DB,
    // while the list loads and the count treat the same emptiness as success.
    const std::vector<Case> cases = {
        {"KeysByWorkflowObject", [&] { return auf->KeysByWorkflowObject(wobKeyObj(9), out); }, "SELECT auf.aufkeyi"},
        {"KeysByPlanAndStatus", [&] { return auf->KeysByPlanAndStatus(abpKeyObj(4), 1, out); }, "SELECT auf.aufkeyi"},
        {"KeysByPlanType1", [&] { return auf->KeysByPlanType1(abpKeyObj(4), out); }, "SELECT auf.aufkeyi" + plan},
        {"LoadByKeys", [&] { return auf->LoadByKeys(jobs, out); }, "SELECT auf.aufkeyi"},
        {"LoadByPlanAndStatus", [&] { return auf->LoadByPlanAndStatus(abpKeyObj(4), 1, out); }, "SELECT auf.aufkeyi"},
        {"CountByPlanAndStatus", [&] { return auf->CountByPlanAndStatus(abpKeyObj(4), 1, count); },
         "SELECT COUNT(*)" + plan},
        {"LoadByKey", [&] { return auf->LoadByKey(aufKeyObj(5), job); }, "SELECT auf.aufkeyi", VESKNGERR_AUF_NOT_IN_DB},
        {"Update",
         [&] {
             // The record is shared with the LoadByKey row, which ran before and found nothing, so
             // the key is set here just ahead of the update.
             job.aufkeyi = 5;
             return auf->Update(0, job);
         },
         "UPDATE auf SET "},
        {"afn LoadByJobs", [&] { return afn->LoadByJobs(jobs, out); }, "SELECT afn.afnaufkeyi"},
        {"afn LoadByJob", [&] { return afn->LoadByJob(aufKeyObj(5), out); }, "SELECT afn.afnaufkeyi"},
        {"afn Insert", [&] { return afn->Insert(recipient); }, "INSERT INTO afn"},
        {"afn DeleteByJob", [&] { return afn->DeleteByJob(aufKeyObj(5)); }, "DELETE FROM afn WHERE afnaufkeyi = :1"},
        {"aat LoadByJobs", [&] { return aat->LoadByJobs(jobs, out); }, "SELECT aat.aataufkeyi"},
        {"aat LoadByJob", [&] { return aat->LoadByJob(aufKeyObj(5), out); }, "SELECT aat.aataufkeyi"},
        {"aat Insert", [&] { return aat->Insert(attachment); }, "INSERT INTO aat"},
        {"aat InsertAll",
         [&] {
             ZTObjArr rows;
             rows.Add(attachment);
             return aat->InsertAll(rows);
         },
         "INSERT INTO aat"},
        {"aat DeleteByJob", [&] { return aat->DeleteByJob(aufKeyObj(5)); }, "DELETE FROM aat WHERE aataufkeyi = :1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cursor.statements.clear();
        EXPECT_EQ(c.run(), c.rc);
        // The next line reads element 0, so an operation that sent nothing has to end the test
        // here.
        ASSERT_FALSE(cursor.statements.empty());
        // Searching backwards from position 0 can match only at the very start: the result is 0
        // for a matching beginning and npos otherwise.
        EXPECT_EQ(cursor.statements[0].sql.rfind(c.start, 0), 0u) << cursor.statements[0].sql;
    }
}

// Operations 3 and 6 give the same keys for the same plan.
TEST_F(JobMgrsTest, BothPlanKeyOperationsGiveTheSameKeys) {
    const int32_t n = aufData().ColumnCount();
    // Builds a reply of full-width rows in which only the first cell, the job key, has a value.
    // The width comes from aufData, so the rows keep fitting when columns are added.
    auto rows = [n](std::vector<int64_t> keys) {
        Reply reply;
        for (int64_t k : keys) {
            Row row(size_t(n), std::monostate{});
            row[0] = k;
            reply.rows.push_back(row);
        }
        return reply;
    };
    cursor.Queue(rows({7, 3}));
    // Each operation consumes one reply, so the same rows are queued twice. With a single reply
    // the second operation would find no keys.
    cursor.Queue(rows({7, 3}));
    ZTObjArr first;
    ZTObjArr second;
    ASSERT_EQ(auf->KeysByPlan(abpKeyObj(4), first), 0);
    ASSERT_EQ(auf->KeysByPlan2(abpKeyObj(4), second), 0);
    ASSERT_EQ(cursor.statements.size(), 2u);
    // Equal text and equal binds show that both operations ask the same question; the equal
    // replies alone could not prove that.
    EXPECT_EQ(cursor.statements[0].sql, cursor.statements[1].sql);
    EXPECT_EQ(cursor.statements[0].binds, cursor.statements[1].binds);
    // Both counts are asserted first because the loop reads two entries from each list.
    ASSERT_EQ(first.GetCount(), 2);
    ASSERT_EQ(second.GetCount(), 2);
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_EQ(static_cast<aufKeyObj *>(first.GetAt(i))->aufkeyi,
                  static_cast<aufKeyObj *>(second.GetAt(i))->aufkeyi);
}

TEST_F(JobMgrsTest, ClonesAreNewManagersOfTheSameInterface) {
    for (ZTUnknown *m : std::vector<ZTUnknown *>{auf, afn, aat}) {
        ZTObject *clone = m->Clone();
        ASSERT_NE(clone, nullptr);
        EXPECT_NE(clone, m);
        // The clone must answer with the class id of its source, while the check above makes sure
        // it is a different object.
        EXPECT_EQ(clone->GetClassId(), m->GetClassId());
        // The clone belongs to the caller and is not in the registry, so the test has to delete
        // it.
        delete clone;
    }
    // The literal numbers catch a changed class id, which the comparison between clone and source
    // would not notice.
    EXPECT_EQ(auf->GetClassId(), 4872);
    EXPECT_EQ(afn->GetClassId(), 4867);
    EXPECT_EQ(aat->GetClassId(), 4862);
}

} // namespace job_mgrs_test
