// The job classes run for real on the stand-in Oracle client: jobs of a working plan through
// their statuses, the copy insert under a drawn key, and recipients and attachments inserted as
// a group and deleted by job.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aatData.h"
#include "datamodel/abpData.h"
#include "datamodel/afnData.h"
#include "datamodel/aufData.h"
#include "datamodel/staData.h"
#include "datamodel/wobData.h"
#include "managers/sql/SimpleAatMgr.h"
#include "managers/sql/SimpleAfnMgr.h"
#include "managers/sql/SimpleAufMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/SqlText.h"

#include <gtest/gtest.h>

#include <vector>

namespace jobs_database_test {

using mgrtest::SortedFirstKeys;

class JobsDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void SetUp() override {
        SqlClassesDatabase::SetUp();
        if (HasFatalFailure())
            return;
        // Plans 1 and 2; statuses 11 and 12 belong to plan 1, status 21 to plan 2.
        Plan(1);
        Plan(2);
        Status(11, 1);
        Status(12, 1);
        Status(21, 2);
        Job(100, 11, 0, 1, 7);
        Job(101, 11, 1, 1, 7);
        Job(102, 12, 1, 2, 8);
        Job(103, 21, 1, 1, 9);
        Job(104, 21, 0, 2, 9);
    }

    void Plan(int32_t key) {
        abpData row;
        row.abpkeyi = key;
        Put(row);
    }
    void Status(int16_t key, int32_t plan) {
        staData row;
        row.stakeys = key;
        row.staabpkeyi = plan;
        Put(row);
    }
    void Job(int32_t key, int16_t status, int16_t state, int16_t type, int32_t wob) {
        aufData row;
        row.aufkeyi = key;
        row.aufstakeys = status;
        row.aufstas = state;
        row.auftyps = type;
        row.aufwobkeyi = wob;
        Put(row);
    }
};

TEST_F(JobsDatabaseTest, JobsOfAPlanThroughTheirStatuses) {
    SimpleAufMgr mgr(cursor.get(), nullptr);
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadKeysByAbp(abpKeyObj(1), keys), 0) << m_log.All();
    EXPECT_EQ(SortedFirstKeys(keys), (std::vector<int32_t>{100, 101, 102}));
    ASSERT_EQ(mgr.LoadKeysByAbpStatus(abpKeyObj(1), 1, keys), 0) << m_log.All();
    EXPECT_EQ(SortedFirstKeys(keys), (std::vector<int32_t>{101, 102}));
    // Type 1 and a status of the plan: not 102 (type 2), not 103 (another plan's status).
    ASSERT_EQ(mgr.LoadKeysOfType1ByAbp(abpKeyObj(1), keys), 0) << m_log.All();
    EXPECT_EQ(SortedFirstKeys(keys), (std::vector<int32_t>{100, 101}));
    int32_t count = -1;
    ASSERT_EQ(mgr.CountByAbpStatus(abpKeyObj(2), 1, count), 0) << m_log.All();
    EXPECT_EQ(count, 1);
    ASSERT_EQ(mgr.LoadKeysByWob(wobKeyObj(9), keys), 0) << m_log.All();
    EXPECT_EQ(SortedFirstKeys(keys), (std::vector<int32_t>{103, 104}));

    ZTObjArr jobs;
    jobs.Add(aufKeyObj(104));
    jobs.Add(aufKeyObj(100));
    jobs.Add(aufKeyObj(999));
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByKeys(jobs, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 2);
}

// The copy goes in under a drawn key, which the cache holds; the caller's row keeps key 0.
TEST_F(JobsDatabaseTest, InsertCopyDrawsAKeyForTheCopy) {
    ZTObjHashTable cache;
    SimpleAufMgr mgr(cursor.get(), &cache);
    aufData row;
    row.aufstakeys = 12;
    row.aufbezc = ZTWString(u"Proof pages 4-5");
    ASSERT_EQ(mgr.InsertCopy(row), 0) << m_log.All();
    EXPECT_EQ(row.aufkeyi, 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM auf"), 6);
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadKeysByAbpStatus(abpKeyObj(1), 0, keys), 0);
    const std::vector<int32_t> found = SortedFirstKeys(keys);
    ASSERT_EQ(found.size(), 2u);
    const int32_t drawn = found[0] == 100 ? found[1] : found[0];
    EXPECT_NE(drawn, 0);
    EXPECT_NE(cache.Find(aufKeyObj(drawn)), nullptr);
    aufData read;
    ASSERT_EQ(mgr.LoadByKey(aufKeyObj(drawn), read), 0);
    EXPECT_TRUE(read.aufbezc == row.aufbezc);
    EXPECT_EQ(mgr.LoadByKey(aufKeyObj(555), read), VESKNGERR_AUF_NOT_IN_DB);
}

// Recipients: inserted as a group (a refused row leaves none of the group behind), read per
// job and per job list, deleted per job without touching another job's.
TEST_F(JobsDatabaseTest, RecipientsByJob) {
    ZTObjHashTable cache;
    SimpleAfnMgr mgr(cursor.get(), &cache);
    auto recipient = [](int32_t job, int32_t role) {
        afnData row;
        row.afnaufkeyi = job;
        row.afnrolkeyi = role;
        return row;
    };
    ZTObjArr group;
    group.Add(recipient(100, 1));
    group.Add(recipient(0, 2));
    group.Add(recipient(100, 3));
    EXPECT_EQ(mgr.InsertMany(group), VESKNGERR_AUF_NOT_IN_DB);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM afn"), 0);

    group.DeleteAt(1);
    group.Add(recipient(101, 4));
    ASSERT_EQ(mgr.InsertMany(group), 0) << m_log.All();
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByJob(aufKeyObj(100), rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 2);
    ZTObjArr jobs;
    jobs.Add(aufKeyObj(100));
    jobs.Add(aufKeyObj(101));
    ASSERT_EQ(mgr.LoadByJobs(jobs, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 3);

    ASSERT_EQ(mgr.DeleteByJob(aufKeyObj(100)), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM afn WHERE afnaufkeyi = 100"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM afn WHERE afnaufkeyi = 101"), 1);
    // The key-wise update has no condition to go by and changes nothing.
    EXPECT_EQ(mgr.Update(recipient(101, 9)), ZTErr::SQL_CMDINVAL);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM afn WHERE afnrolkeyi = 4"), 1);
}

TEST_F(JobsDatabaseTest, AttachmentsByJob) {
    SimpleAatMgr mgr(cursor.get(), nullptr);
    aatData row;
    row.aataufkeyi = 102;
    row.aattyps = 150;
    row.aatobjkeyi = 1000;
    row.aatvarkeyi = 100;
    row.aattxtc = ZTWString(u"Cover");
    ASSERT_EQ(mgr.InsertChecked(row), 0) << m_log.All();
    row.aataufkeyi = 103;
    ASSERT_EQ(mgr.InsertChecked(row), 0) << m_log.All();
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByJob(aufKeyObj(102), rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_TRUE(static_cast<aatData *>(rows.GetAt(0))->aattxtc == ZTWString(u"Cover"));
    ASSERT_EQ(mgr.DeleteByJob(aufKeyObj(102)), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM aat"), 1);
    ZTObjArr all;
    all.Add(row);
    EXPECT_EQ(mgr.DeleteMany(all), ZTErr::SQL_CMDINVAL);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM aat"), 1);
}

} // namespace jobs_database_test
