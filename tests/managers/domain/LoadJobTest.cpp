// The job loader on the demo database: jobs with their recipients, attachments and workflow
// objects, in that order of kinds; long key lists; nothing read for no keys; a failing read.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aatData.h"
#include "datamodel/afnData.h"
#include "datamodel/aufData.h"
#include "datamodel/wobData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/lifecycle/LoadJobMgrImpl.h"
#include "managers/proxies/LoadObjectMgr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace load_job_test {

// Runs the job loader through its LoadObjectMgr proxy and compares the rows it delivers with
// counts taken by SQL from the same database. Jobs builds the key list a load takes, while Tables
// and CountOf reduce the mixed result to table names, so that number and order of the rows can be
// checked without looking at their contents. The row list is output only: two tests put a leftover
// row in first to show that a load replaces the contents, and that a failed load leaves the list
// empty.
ZTObjArr Jobs(const std::vector<int32_t> &keys) {
    ZTObjArr out;
    for (int32_t key : keys)
        out.Add(aufKeyObj(key));
    return out;
}

// The table of each row, in row order.
std::vector<std::string> Tables(const ZTObjArr &rows) {
    std::vector<std::string> out;
    // An entry that is not a ZTDataSet2 is skipped, so the result can be shorter than rows and its
    // indexes need not match.
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const ZTDataSet2 *>(rows.GetAt(i)))
            out.emplace_back(row->TableName());
    return out;
}

int32_t CountOf(const ZTObjArr &rows, const std::string &table) {
    int32_t n = 0;
    for (const std::string &t : Tables(rows))
        n += t == table;
    return n;
}

class LoadJobTest : public demosession::EditorSession {
protected:
    int32_t Load(const ZTObjArr &keys, ZTObjArr &rows) {
        return LoadObjectMgr(ObjectModel(), objectlifecycle::kLoadJob).LoadObjects(keys, rows);
    }
    // fromWhere is all that follows FROM, so it may name several tables with their join condition,
    // as the wob count does.
    int Count(const std::string &fromWhere) { return std::stoi(Text("SELECT COUNT(*) FROM " + fromWhere)); }
};

TEST_F(LoadJobTest, DeliversTheJobsThenRecipientsAttachmentsAndWorkflowObjects) {
    ASSERT_NE(MadeManager<LoadJobMgrImpl>(objectlifecycle::kLoadJob), nullptr) << "made at login";
    ZTObjArr rows;
    // A leftover auf row: if the load appended instead of replacing, the auf count below would be
    // 5 and not 4.
    ASSERT_EQ(rows.Add(aufData()), 0);
    ASSERT_EQ(Load(Jobs({500, 501, 503, 8600701}), rows), 0) << log.All();

    const std::string jobs = "(500, 501, 503, 8600701)";
    EXPECT_EQ(CountOf(rows, "auf"), 4) << "the row there before is gone";
    EXPECT_EQ(CountOf(rows, "afn"), Count("afn WHERE afnaufkeyi IN " + jobs));
    EXPECT_EQ(CountOf(rows, "aat"), Count("aat WHERE aataufkeyi IN " + jobs));
    // The join gives one row per job that has a workflow object, so a wob row used by two of the
    // jobs counts twice.
    EXPECT_EQ(CountOf(rows, "wob"), Count("wob, auf WHERE aufwobkeyi = wobkeyi AND aufkeyi IN " + jobs));
    // The counts above would also agree at 0 and 0; these checks make sure that the demo jobs
    // really have rows of each kind.
    EXPECT_GT(CountOf(rows, "afn"), 0);
    EXPECT_GT(CountOf(rows, "aat"), 0);
    EXPECT_GT(CountOf(rows, "wob"), 0);

    // Grouped by kind, in the order the job manager builds from.
    const std::vector<std::string> kinds = {"auf", "afn", "aat", "wob"};
    // Collapses runs of the same table into one entry. A table that came back after another one
    // would add a fifth entry and fail the comparison.
    std::vector<std::string> seen;
    for (const std::string &table : Tables(rows))
        if (seen.empty() || seen.back() != table)
            seen.push_back(table);
    EXPECT_EQ(seen, kinds);

    // Only rows of the jobs asked for.
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        if (const auto *job = dynamic_cast<const aufData *>(rows.GetAt(i))) {
            EXPECT_TRUE(job->aufkeyi == 500 || job->aufkeyi == 501 || job->aufkeyi == 503 || job->aufkeyi == 8600701);
        }
        if (const auto *recipient = dynamic_cast<const afnData *>(rows.GetAt(i))) {
            // Job 502 lies between the requested 501 and 503, so a load by key range instead of by
            // key list would show up here.
            EXPECT_NE(recipient->afnaufkeyi, 502);
        }
        if (const auto *attachment = dynamic_cast<const aatData *>(rows.GetAt(i))) {
            EXPECT_NE(attachment->aataufkeyi, 502);
        }
    }
}

TEST_F(LoadJobTest, LongKeyListsFindJobsBeyondTheFirstStatement) {
    std::vector<int32_t> keys;
    for (int32_t k = 0; k < 450; ++k)
        keys.push_back(90000000 + k); // no such jobs
    // The two existing keys stand at places 451 and 452, behind 450 keys without a job, so they
    // are found only if the whole list is worked through.
    keys.push_back(8600701);
    keys.push_back(500);
    ZTObjArr rows;
    ASSERT_EQ(Load(Jobs(keys), rows), 0) << log.All();
    EXPECT_EQ(CountOf(rows, "auf"), 2);
    EXPECT_EQ(CountOf(rows, "afn"), Count("afn WHERE afnaufkeyi IN (500, 8600701)"));
}

TEST_F(LoadJobTest, NoKeysReadNothingAndAFailingReadEmptiesTheRows) {
    // Every read of recipients fails from here on.
    Sql("ALTER TABLE afn RENAME TO afn_gone");

    ZTObjArr rows;
    ASSERT_EQ(rows.Add(aufData()), 0);
    // With afn renamed, a read of recipients would return an error, so the 0 shows that an empty
    // key list does not get that far.
    EXPECT_EQ(Load(ZTObjArr(), rows), 0) << "no keys, no reads";
    EXPECT_EQ(rows.GetCount(), 0);

    // The load before emptied the list, so a row is put back; otherwise the count of 0 after the
    // failure would prove nothing.
    ASSERT_EQ(rows.Add(aufData()), 0);
    EXPECT_NE(Load(Jobs({500}), rows), 0);
    EXPECT_EQ(rows.GetCount(), 0) << "the jobs read before the failure are not delivered";
}

} // namespace load_job_test
