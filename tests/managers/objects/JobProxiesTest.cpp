// The job, recipient and attachment proxies on the demo database: jobs of a working plan and of
// a workflow object, recipients and attachments of jobs, a job's recipients replaced as a
// group; and the job proxy detached, cloned and released.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aatData.h"
#include "datamodel/abpData.h"
#include "datamodel/afnData.h"
#include "datamodel/aufData.h"
#include "datamodel/wobData.h"
#include "managers/proxies/ClientAatMgr.h"
#include "managers/proxies/ClientAfnMgr.h"
#include "managers/proxies/ClientAufMgr.h"
#include "managers/impl/IAufMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/support/SqlText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace job_proxies_test {

using demosession::BackEnd;
using demosession::S;
using demosession::W;

using mgrtest::SortedFirstKeys;

class JobProxiesTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        // The login below names this configuration, so it has to be added first.
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
};

TEST_F(JobProxiesTest, JobsOfPlansAndWorkflowObjects) {
    ClientAufMgr jobs(factory);
    ASSERT_TRUE(jobs.IsAttached());
    ZTObjArr keys;
    ASSERT_EQ(jobs.KeysByPlan(abpKeyObj(5), keys), 0) << log.All();
    EXPECT_EQ(SortedFirstKeys(keys), (std::vector<int32_t>{500, 501, 502}));
    // The same array is passed again without being emptied. Each call has to replace its contents,
    // or six keys would be found here instead of three.
    ASSERT_EQ(jobs.KeysByPlan2(abpKeyObj(5), keys), 0);
    EXPECT_EQ(SortedFirstKeys(keys), (std::vector<int32_t>{500, 501, 502}));
    // Job 502 belongs to the plan but drops out here, which sets this query apart from the two
    // before it.
    ASSERT_EQ(jobs.KeysByPlanType1(abpKeyObj(5), keys), 0) << log.All();
    EXPECT_EQ(SortedFirstKeys(keys), (std::vector<int32_t>{500, 501}));
    ASSERT_EQ(jobs.KeysByPlanAndStatus(abpKeyObj(5), 1, keys), 0);
    EXPECT_EQ(SortedFirstKeys(keys), (std::vector<int32_t>{501}));
    ASSERT_EQ(jobs.KeysByWorkflowObject(wobKeyObj(70), keys), 0);
    EXPECT_EQ(SortedFirstKeys(keys), (std::vector<int32_t>{500, 501}));
    // Starts at a value no count can have, so a result that was never written shows up.
    int32_t count = -1;
    ASSERT_EQ(jobs.CountByPlanAndStatus(abpKeyObj(6), 0, count), 0);
    EXPECT_EQ(count, 1);

    aufData job;
    ASSERT_EQ(jobs.LoadByKey(aufKeyObj(502), job), 0) << log.All();
    EXPECT_EQ(S(job.aufbezc), "Approve the inside pages");
    EXPECT_EQ(S(job.auferlbnuc), "LAYOUT");
    EXPECT_EQ(jobs.LoadByKey(aufKeyObj(599), job), VESKNGERR_AUF_NOT_IN_DB);

    // A job copied under a new key, then finished by an update.
    aufData copy;
    ASSERT_EQ(jobs.LoadByKey(aufKeyObj(500), copy), 0);
    // Key 0 lets the insert give the job a new key. The other fields stay as copied, among them
    // the link to workflow object 70.
    copy.aufkeyi = 0;
    copy.aufbezc = W("Proof the cover again");
    ASSERT_EQ(jobs.Insert(copy), 0) << log.All();
    // The caller's row is not told the new key, which is why the job is looked up through its
    // workflow object next.
    EXPECT_EQ(copy.aufkeyi, 0);
    ASSERT_EQ(jobs.KeysByWorkflowObject(wobKeyObj(70), keys), 0);
    const std::vector<int32_t> found = SortedFirstKeys(keys);
    // Must stop the test on a mismatch, because back() on an empty vector is undefined. The new
    // key is the highest and so stands last, after 500 and 501.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_GT(found.back(), 9000);
    aufData added;
    // The update works on the row read back, since the copy still carries key 0 and would not name
    // the new job.
    ASSERT_EQ(jobs.LoadByKey(aufKeyObj(found.back()), added), 0);
    added.auferlbnuc = W("EDITOR");
    added.aufstas = 2;
    ASSERT_EQ(jobs.Update(0, added), 0) << log.All();
    ZTObjArr wanted;
    wanted.Add(aufKeyObj(found.back()));
    wanted.Add(aufKeyObj(503));
    ZTObjArr rows;
    ASSERT_EQ(jobs.LoadByKeys(wanted, rows), 0) << log.All();
    ASSERT_EQ(rows.GetCount(), 2);
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const aufData *>(rows.GetAt(i));
        // The row is picked by its key because the order of the loaded rows is not taken for
        // granted.
        if (row->aufkeyi == found.back()) {
            EXPECT_EQ(S(row->auferlbnuc), "EDITOR");
        }
    }
}

TEST_F(JobProxiesTest, RecipientsAndAttachmentsOfJobs) {
    ClientAfnMgr recipients(factory);
    ClientAatMgr attachments(factory);
    ZTObjArr jobs;
    jobs.Add(aufKeyObj(500));
    jobs.Add(aufKeyObj(501));
    jobs.Add(aufKeyObj(503));
    ZTObjArr rows;
    ASSERT_EQ(recipients.LoadByJobs(jobs, rows), 0) << log.All();
    EXPECT_EQ(rows.GetCount(), 3);
    // The three recipient rows are still in the array. A count of two afterwards shows that
    // loading replaces them and does not append.
    ASSERT_EQ(attachments.LoadByJobs(jobs, rows), 0) << log.All();
    EXPECT_EQ(rows.GetCount(), 2);
    ASSERT_EQ(attachments.LoadByJob(aufKeyObj(500), rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(S(static_cast<const aatData *>(rows.GetAt(0))->aattxtc), "Cover");

    // The recipients of job 500 replaced: the old ones go, the new group goes in whole or not
    // at all, job 501 keeps its own.
    ASSERT_EQ(recipients.DeleteByJob(aufKeyObj(500)), 0) << log.All();
    afnData user;
    user.afnaufkeyi = 500;
    user.afnbnunamc = W("ADMIN");
    // Left as constructed, with no job key set, so it belongs to no stored job and makes the group
    // fail.
    afnData stray;
    ZTObjArr group;
    group.Add(user);
    group.Add(stray);
    // The valid row stands before the stray one, so finding no rows afterwards shows that it did
    // not stay behind when the group failed.
    EXPECT_EQ(recipients.InsertAll(group), VESKNGERR_AUF_NOT_IN_DB);
    ASSERT_EQ(recipients.LoadByJob(aufKeyObj(500), rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    // Takes out the stray row at index 1. The same valid row now goes in, so it was the stray one
    // that made the first try fail.
    group.DeleteAt(1);
    ASSERT_EQ(recipients.InsertAll(group), 0) << log.All();
    ASSERT_EQ(recipients.LoadByJob(aufKeyObj(500), rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(S(static_cast<const afnData *>(rows.GetAt(0))->afnbnunamc), "ADMIN");
    ASSERT_EQ(recipients.LoadByJob(aufKeyObj(501), rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);
    // Deleting for job key 0 is an error, not a delete that happens to find nothing.
    EXPECT_EQ(recipients.DeleteByJob(aufKeyObj(0)), VESKNGERR_AUF_NOT_IN_DB);
}

// Detached, every job operation says the manager is not there and reads nothing; a clone looks the manager up again
// and holds a reference of its own, which it gives back when it goes.
TEST_F(JobProxiesTest, DetachedAndClonedJobProxies) {
    // A factory in which no manager has been registered, so the proxy's lookup finds none. It is
    // declared before the proxy and therefore outlives it.
    DataModelFactory empty;
    ClientAufMgr detached(&empty);
    EXPECT_FALSE(detached.IsAttached());
    ZTObjArr out;
    // One key in the array and 7 in the count are marks: if they are unchanged after the calls,
    // the detached proxy has not touched its output arguments.
    out.Add(aufKeyObj(1));
    int32_t count = 7;
    aufData row;
    EXPECT_EQ(detached.KeysByPlan(abpKeyObj(5), out), VESKNGERR_MGR_NOT_AVAILABLE);
    EXPECT_EQ(detached.CountByPlanAndStatus(abpKeyObj(5), 0, count), VESKNGERR_MGR_NOT_AVAILABLE);
    EXPECT_EQ(detached.LoadByKey(aufKeyObj(500), row), VESKNGERR_MGR_NOT_AVAILABLE);
    EXPECT_EQ(detached.Insert(row), VESKNGERR_MGR_NOT_AVAILABLE);
    EXPECT_EQ(out.GetCount(), 1);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(detached.GetClassId(), 4872);

    // The lookup hands out a reference that the test has to give back at the end. It is already
    // part of the count taken next, so the checks below measure only what the proxies add.
    auto *impl = static_cast<IAufMgr *>(factory->GetManager(IAufMgr::kInterfaceId));
    ASSERT_NE(impl, nullptr);
    const int32_t before = impl->GetCount();
    {
        // The inner block ends the proxy's life before the last count is read. The count goes from
        // before to +1 with the proxy, +2 with the clone, back to +1 when the clone is deleted,
        // and to before when the block closes.
        ClientAufMgr proxy(factory);
        EXPECT_EQ(impl->GetCount(), before + 1);
        ZTObject *clone = proxy.Clone();
        ASSERT_NE(clone, nullptr);
        EXPECT_TRUE(static_cast<ClientAufMgr *>(clone)->IsAttached());
        EXPECT_EQ(impl->GetCount(), before + 2);
        ZTObjArr keys;
        EXPECT_EQ(static_cast<ClientAufMgr *>(clone)->KeysByPlanType1(abpKeyObj(5), keys), 0);
        EXPECT_EQ(keys.GetCount(), 2);
        // The clone belongs to the caller. Deleting it gives back its own reference only, and the
        // proxy it was made from keeps its one.
        delete clone;
        EXPECT_EQ(impl->GetCount(), before + 1);
    }
    EXPECT_EQ(impl->GetCount(), before);
    // Comes after the last GetCount, because the pointer is only sure to be valid while the test
    // holds this reference.
    impl->Release();
}

} // namespace job_proxies_test
