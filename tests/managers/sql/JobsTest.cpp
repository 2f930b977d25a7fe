// The job classes on the recording cursor: statement texts and binds, the job-key lists of 200
// a statement, the inserts of recipients and attachments as one group, and the refusal of the
// key-wise writes of the two tables without key columns.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aatData.h"
#include "datamodel/abpData.h"
#include "datamodel/afnData.h"
#include "datamodel/aufData.h"
#include "datamodel/wobData.h"
#include "managers/sql/SimpleAatMgr.h"
#include "managers/sql/SimpleAfnMgr.h"
#include "managers/sql/SimpleAufMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace jobs_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

// A result row of n columns whose first column is key and the rest empty.
Row RowOf(int64_t key, int32_t n) {
    Row row(size_t(n), std::monostate{});
    row[0] = key;
    return row;
}

std::string KeyList(int32_t first, int32_t last) {
    std::string text;
    for (int32_t k = first; k <= last; ++k)
        text += (k > first ? "," : "") + std::to_string(k);
    return text;
}

TEST(JobsTest, StatementTextsAndBinds) {
    struct Case {
        const char *name;
        std::function<int32_t(RecordingCursor &)> run;
        Strings sql;
        std::vector<Strings> binds;
        int32_t rc = 0;
    };
    const std::string auf = ColumnList(aufData(), "auf");
    const std::string afn = ColumnList(afnData(), "afn");
    const std::string aat = ColumnList(aatData(), "aat");
    const std::string plan = " FROM auf, abp, sta WHERE abpkeyi = :1 AND ";
    ZTObjArr out;
    aufData row;
    int32_t count = -1;
    const std::vector<Case> cases = {
        {"LoadKeysByWob",
         [&](RecordingCursor &c) { return SimpleAufMgr(&c, nullptr).LoadKeysByWob(wobKeyObj(9), out); },
         {"SELECT " + auf + " FROM auf where aufwobkeyi = :1"},
         {{"int 9"}}},
        {"LoadKeysByAbpStatus",
         [&](RecordingCursor &c) { return SimpleAufMgr(&c, nullptr).LoadKeysByAbpStatus(abpKeyObj(4), 2, out); },
         {"SELECT " + auf + plan + "aufstas = :2 AND aufstakeys = stakeys AND staabpkeyi = abpkeyi "},
         {{"int 4", "short 2"}}},
        {"LoadKeysByAbp",
         [&](RecordingCursor &c) { return SimpleAufMgr(&c, nullptr).LoadKeysByAbp(abpKeyObj(4), out); },
         {"SELECT " + auf + plan + "aufstakeys = stakeys AND staabpkeyi = abpkeyi "},
         {{"int 4"}}},
        {"LoadKeysOfType1ByAbp",
         [&](RecordingCursor &c) { return SimpleAufMgr(&c, nullptr).LoadKeysOfType1ByAbp(abpKeyObj(4), out); },
         {"SELECT auf.aufkeyi" + plan + "aufstakeys = stakeys AND staabpkeyi = abpkeyi AND auftyps = 1"},
         {{"int 4"}}},
        {"CountByAbpStatus",
         [&](RecordingCursor &c) { return SimpleAufMgr(&c, nullptr).CountByAbpStatus(abpKeyObj(4), 3, count); },
         {"SELECT COUNT(*)" + plan + "aufstas = :2 AND aufstakeys = stakeys AND staabpkeyi = abpkeyi "},
         {{"int 4", "short 3"}}},
        {"LoadByKey",
         [&](RecordingCursor &c) { return SimpleAufMgr(&c, nullptr).LoadByKey(aufKeyObj(12), row); },
         {"SELECT " + auf + " FROM auf WHERE aufkeyi = :1"},
         {{"int 12"}},
         VESKNGERR_AUF_NOT_IN_DB},
        {"afn LoadByJob",
         [&](RecordingCursor &c) { return SimpleAfnMgr(&c, nullptr).LoadByJob(aufKeyObj(12), out); },
         {"SELECT " + afn + " FROM afn WHERE afnaufkeyi = :1"},
         {{"int 12"}}},
        {"aat LoadByJob",
         [&](RecordingCursor &c) { return SimpleAatMgr(&c, nullptr).LoadByJob(aufKeyObj(12), out); },
         {"SELECT " + aat + " FROM aat WHERE aataufkeyi = :1"},
         {{"int 12"}}},
        {"afn DeleteByJob",
         [&](RecordingCursor &c) { return SimpleAfnMgr(&c, nullptr).DeleteByJob(aufKeyObj(12)); },
         {"DELETE FROM afn WHERE afnaufkeyi = :1"},
         {{"int 12"}}},
        {"aat DeleteByJob",
         [&](RecordingCursor &c) { return SimpleAatMgr(&c, nullptr).DeleteByJob(aufKeyObj(12)); },
         {"DELETE FROM aat WHERE aataufkeyi = :1"},
         {{"int 12"}}},
        {"afn LoadByJobs",
         [&](RecordingCursor &c) {
             ZTObjArr jobs;
             jobs.Add(aufKeyObj(5));
             jobs.Add(aufKeyObj(6));
             jobs.Add(aufKeyObj(7));
             return SimpleAfnMgr(&c, nullptr).LoadByJobs(jobs, out);
         },
         {"SELECT " + afn + " FROM afn WHERE afnaufkeyi IN (5,6,7)"},
         {Strings{}}},
        {"aat LoadByJobs",
         [&](RecordingCursor &c) {
             ZTObjArr jobs;
             jobs.Add(aufKeyObj(5));
             return SimpleAatMgr(&c, nullptr).LoadByJobs(jobs, out);
         },
         {"SELECT " + aat + " FROM aat WHERE aataufkeyi IN (5)"},
         {Strings{}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor cursor;
        EXPECT_EQ(c.run(cursor), c.rc);
        ASSERT_EQ(cursor.Texts(), c.sql);
        for (size_t i = 0; i < c.binds.size(); ++i)
            EXPECT_EQ(cursor.statements[i].binds, c.binds[i]) << i;
    }
}

// The key loads hand out key objects of the rows, which also pass through the cache; the
// type-1 keys are read into key objects straight and leave the cache alone.
TEST(JobsTest, KeyLoadsAndTheCache) {
    const int32_t n = aufData().ColumnCount();
    ZTObjHashTable cache;
    RecordingCursor cursor;
    cursor.Queue(Reply{{RowOf(31, n), RowOf(32, n)}});
    ZTObjArr keys;
    ASSERT_EQ(SimpleAufMgr(&cursor, &cache).LoadKeysByAbp(abpKeyObj(4), keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(keys.GetAt(1)->GetClassId(), aufKeyObj::kClassId);
    EXPECT_EQ(static_cast<aufKeyObj *>(keys.GetAt(1))->aufkeyi, 32);
    EXPECT_NE(cache.Find(aufKeyObj(31)), nullptr);

    cursor.Queue(Reply{{Row{int64_t{41}}, Row{int64_t{42}}}});
    ASSERT_EQ(SimpleAufMgr(&cursor, &cache).LoadKeysOfType1ByAbp(abpKeyObj(4), keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(static_cast<aufKeyObj *>(keys.GetAt(0))->aufkeyi, 41);
    EXPECT_EQ(cache.Find(aufKeyObj(41)), nullptr);

    // A job that no row has.
    aufData row;
    row.aufkeyi = 77;
    EXPECT_EQ(SimpleAufMgr(&cursor, &cache).LoadByKey(aufKeyObj(77), row), VESKNGERR_AUF_NOT_IN_DB);
    EXPECT_EQ(row.aufkeyi, 0);
}

// 401 jobs: three statements of 200, 200 and 1 keys, and the rows of all three.
TEST(JobsTest, JobKeyListsOf200) {
    const int32_t n = aufData().ColumnCount();
    ZTObjArr jobs;
    for (int32_t k = 1; k <= 401; ++k)
        jobs.Add(aufKeyObj(k));
    RecordingCursor cursor;
    cursor.Queue(Reply{{RowOf(1, n), RowOf(2, n)}});
    cursor.Queue(Reply{{RowOf(201, n)}});
    cursor.Queue(Reply{{RowOf(401, n)}});
    ZTObjArr rows;
    ASSERT_EQ(SimpleAufMgr(&cursor, nullptr).LoadByKeys(jobs, rows), 0);
    const std::string head = "SELECT " + ColumnList(aufData(), "auf") + " FROM auf WHERE aufkeyi IN (";
    EXPECT_EQ(cursor.Texts(), (Strings{head + KeyList(1, 200) + ")", head + KeyList(201, 400) + ")", head + "401)"}));
    ASSERT_EQ(rows.GetCount(), 4);
    EXPECT_EQ(static_cast<aufData *>(rows.GetAt(3))->aufkeyi, 401);

    // No jobs: no statement, and what the array held is gone.
    cursor.statements.clear();
    ASSERT_EQ(SimpleAufMgr(&cursor, nullptr).LoadByKeys(ZTObjArr(), rows), 0);
    EXPECT_TRUE(cursor.statements.empty());
    EXPECT_EQ(rows.GetCount(), 0);
}

// A failing chunk ends the list; the rows of the chunks before it stay.
TEST(JobsTest, FailingChunkKeepsEarlierRows) {
    const int32_t n = afnData().ColumnCount();
    ZTObjArr jobs;
    for (int32_t k = 1; k <= 450; ++k)
        jobs.Add(aufKeyObj(k));
    RecordingCursor cursor;
    cursor.Queue(Reply{{RowOf(3, n), RowOf(4, n)}});
    Reply failing;
    failing.executeError = ZTErr::DB_ORAERR;
    cursor.Queue(failing);
    ZTObjArr rows;
    EXPECT_EQ(SimpleAfnMgr(&cursor, nullptr).LoadByJobs(jobs, rows), ZTErr::DB_ORAERR);
    EXPECT_EQ(cursor.statements.size(), 2u);
    EXPECT_EQ(rows.GetCount(), 2);
}

afnData Recipient(int32_t job, const char16_t *user) {
    afnData row;
    row.afnaufkeyi = job;
    row.afnbnunamc = ZTWString(user);
    return row;
}

// The rows of one call go in together: the refused second row ends the run before the third
// and takes the first back with it, unless the caller holds the transaction.
TEST(JobsTest, InsertManyIsOneGroup) {
    ZTObjArr rows;
    rows.Add(Recipient(5, u"anna"));
    rows.Add(Recipient(0, u"ben"));
    rows.Add(Recipient(5, u"carl"));
    {
        RecordingCursor cursor;
        EXPECT_EQ(SimpleAfnMgr(&cursor, nullptr).InsertMany(rows), VESKNGERR_AUF_NOT_IN_DB);
        ASSERT_EQ(cursor.statements.size(), 1u);
        EXPECT_EQ(cursor.statements[0].sql.rfind("INSERT INTO afn", 0), 0u);
        EXPECT_EQ(cursor.events, (Strings{"BEGIN", "ROLLBACK"}));
    }
    {
        RecordingCursor cursor;
        cursor.BeginWork();
        EXPECT_EQ(SimpleAfnMgr(&cursor, nullptr).InsertMany(rows), VESKNGERR_AUF_NOT_IN_DB);
        EXPECT_EQ(cursor.events, (Strings{"BEGIN"}));
    }
    rows.DeleteAt(1);
    {
        RecordingCursor cursor;
        ZTObjHashTable cache;
        EXPECT_EQ(SimpleAfnMgr(&cursor, &cache).InsertMany(rows), 0);
        EXPECT_EQ(cursor.statements.size(), 2u);
        EXPECT_EQ(cursor.events, (Strings{"BEGIN", "COMMIT"}));
        // Rows without a key have nothing to be found by in the cache.
        EXPECT_EQ(cache.GetCount(), 0);
    }
    // A row of another table is refused, not inserted as an attachment.
    {
        RecordingCursor cursor;
        EXPECT_EQ(SimpleAatMgr(&cursor, nullptr).InsertMany(rows), ZTErr::SQL_TYPMIS);
        EXPECT_TRUE(cursor.statements.empty());
        EXPECT_EQ(cursor.events, (Strings{"BEGIN", "ROLLBACK"}));
    }
}

// Without a key there is no key condition: the key-wise update and deletion are refused before
// any statement, never sent with an empty or dropped condition. A zero job is refused as well.
TEST(JobsTest, KeyWiseWritesOfKeylessTablesAreRefused) {
    RecordingCursor cursor;
    afnData recipient = Recipient(5, u"anna");
    aatData attachment;
    attachment.aataufkeyi = 5;
    ZTObjArr afnRows;
    afnRows.Add(recipient);
    ZTObjArr aatRows;
    aatRows.Add(attachment);
    EXPECT_EQ(SimpleAfnMgr(&cursor, nullptr).Update(recipient), ZTErr::SQL_CMDINVAL);
    EXPECT_EQ(SimpleAatMgr(&cursor, nullptr).Update(attachment), ZTErr::SQL_CMDINVAL);
    EXPECT_EQ(SimpleAfnMgr(&cursor, nullptr).DeleteMany(afnRows), ZTErr::SQL_CMDINVAL);
    EXPECT_EQ(SimpleAatMgr(&cursor, nullptr).DeleteMany(aatRows), ZTErr::SQL_CMDINVAL);
    EXPECT_EQ(SimpleAfnMgr(&cursor, nullptr).DeleteByJob(aufKeyObj(0)), VESKNGERR_AUF_NOT_IN_DB);
    EXPECT_EQ(SimpleAatMgr(&cursor, nullptr).DeleteByJob(aufKeyObj(0)), VESKNGERR_AUF_NOT_IN_DB);
    EXPECT_EQ(SimpleAatMgr(&cursor, nullptr).InsertChecked(aatData()), VESKNGERR_AUF_NOT_IN_DB);
    EXPECT_TRUE(cursor.statements.empty());
}

} // namespace jobs_test
