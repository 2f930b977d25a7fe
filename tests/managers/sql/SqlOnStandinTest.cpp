// The generated SQL classes and the generic manager run for real: the Oracle back end on the
// stand-in client over SQLite, with the DDL generated from the schema data.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kvtData.h"
#include "datamodel/ohzData.h"
#include "datamodel/stbData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/GenericDBMgr.h"
#include "managers/sql/ProbeKvtMgr.h"
#include "managers/sql/ProbeOhzMgr.h"
#include "managers/sql/ProbeStbMgr.h"
#include "managers/sql/ProbeVgbMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "tests/managers/support/StandinDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sql_on_standin_test {

stbData Stb(int32_t key, int32_t number, const char16_t *name) {
    stbData row;
    row.stbkeyi = key;
    row.stbnumi = number;
    row.stbbezc = ZTWString(name);
    return row;
}

// Rows 1..n of table stb in one transaction on the file, numbered like their keys.
std::string StbRows(int32_t n) {
    std::string sql = "BEGIN;";
    for (int32_t k = 1; k <= n; ++k)
        sql += "INSERT INTO stb VALUES (" + std::to_string(k) + ", " + std::to_string(k) + ", 'r" + std::to_string(k) +
               "', 0);";
    return sql + "COMMIT;";
}

class SqlOnStandinTest : public mgrtest::StandinDatabase {
protected:
    ZTObjHashTable cache;
};

TEST_F(SqlOnStandinTest, InsertDrawsAKeyForACopyAndLeavesTheCallersRow) {
    ProbeStbMgr mgr(cursor, &cache);
    const stbData row = Stb(0, 5, u"first");
    ASSERT_EQ(mgr.Insert(row), 0);
    EXPECT_EQ(row.stbkeyi, 0);
    ASSERT_EQ(cache.GetCount(), 1);
    ASSERT_EQ(mgr.Insert(Stb(0, 6, u"second")), 0);
    const int64_t first = Number("SELECT stbkeyi FROM stb WHERE stbbezc = 'first'");
    const int64_t second = Number("SELECT stbkeyi FROM stb WHERE stbbezc = 'second'");
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    const ZTObject *cached = cache.Find(stbKeyObj(static_cast<int32_t>(first)));
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(static_cast<const stbData *>(cached)->stbnumi, 5);

    // Read back in a session with an empty cache.
    ZTObjHashTable fresh;
    ProbeStbMgr reader(cursor, &fresh);
    stbData loaded;
    ASSERT_EQ(reader.LoadByKey(stbKeyObj(static_cast<int32_t>(second)), loaded), 0);
    EXPECT_EQ(loaded.stbbezc, ZTWString(u"second"));

    // The same key again is refused.
    EXPECT_EQ(mgr.Insert(Stb(static_cast<int32_t>(first), 1, u"again")), ZTErr::SQL_NOUNIQ);
}

TEST_F(SqlOnStandinTest, UpdatesByKeyAndGuardedByTheVersion) {
    ProbeVgbMgr vgb(cursor, &cache);
    vgbData row;
    row.vgbkeyi = 40;
    row.vgbktykeyi = 1;
    row.vgbbezc = ZTWString(u"Group");
    row.vgbvnrs = 1;
    ASSERT_EQ(vgb.Insert(row), 0);
    const int16_t versionColumn = 5;
    ASSERT_EQ(row.ColumnName(versionColumn), ZTString("vgbvnrs"));

    // The saver raises the version and passes the old one as expected.
    row.vgbbezc = ZTWString(u"Renamed");
    row.vgbvnrs = 2;
    ASSERT_EQ(vgb.UpdateVersioned(row, versionColumn, 1), 0);
    EXPECT_EQ(Number("SELECT vgbvnrs FROM vgb WHERE vgbkeyi = 40"), 2);
    EXPECT_EQ(static_cast<vgbData *>(cache.Find(vgbKeyObj(40)))->vgbbezc, ZTWString(u"Renamed"));

    // Another session changed the row meanwhile: nothing is written, the cache keeps its copy.
    row.vgbbezc = ZTWString(u"Lost");
    row.vgbvnrs = 2;
    EXPECT_EQ(vgb.UpdateVersioned(row, versionColumn, 1), ZTErr::SQL_NOUPD);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM vgb WHERE vgbbezc = 'Renamed'"), 1);
    EXPECT_EQ(static_cast<vgbData *>(cache.Find(vgbKeyObj(40)))->vgbbezc, ZTWString(u"Renamed"));

    // The plain update of a row that is gone.
    ProbeStbMgr stb(cursor, &cache);
    EXPECT_EQ(stb.Update(0, Stb(999, 1, u"none")), ZTErr::SQL_NOUPD);
}

TEST_F(SqlOnStandinTest, ListsPastOneThousandKeysLoadAndDeleteEveryRow) {
    Sql(StbRows(2500));
    ProbeStbMgr mgr(cursor, &cache);
    ZTKeyArr keys;
    for (int32_t k = 2001; k >= 1; --k)
        keys.Add(k);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByKeys(keys, rows), 0);
    ASSERT_EQ(rows.GetCount(), 2001);
    // Chunk order (2001..1002, 1001..2, 1), each chunk sorted by its ORDER BY.
    EXPECT_EQ(static_cast<stbData *>(rows.GetAt(0))->stbkeyi, 1002);
    EXPECT_EQ(static_cast<stbData *>(rows.GetAt(999))->stbkeyi, 2001);
    EXPECT_EQ(static_cast<stbData *>(rows.GetAt(2000))->stbkeyi, 1);

    ZTObjArr doomed;
    for (int32_t k = 1; k <= 2500; k += 1)
        if (k != 1234)
            doomed.Add(stbKeyObj(k));
    GenericDBMgr generic(cursor, &cache);
    ASSERT_EQ(generic.DeleteMany(doomed, 1), 0);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM stb"), 1);
    EXPECT_EQ(Number("SELECT stbkeyi FROM stb"), 1234);
}

TEST_F(SqlOnStandinTest, TupleListsAndParentOperationsOnKeysOfSeveralColumns) {
    ProbeOhzMgr ohz(cursor, &cache);
    for (int32_t obj = 1; obj <= 3; ++obj) {
        ohzData row;
        row.ohzhirkeyi = 7;
        row.ohzvarkeyi = 8;
        row.ohzobjkeyi = obj;
        row.ohztyps = 170;
        ASSERT_EQ(ohz.Insert(row), 0);
    }
    ZTObjArr keys;
    keys.Add(ohzKeyObj(7, 8, 3, 170));
    keys.Add(ohzKeyObj(7, 8, 1, 170));
    keys.Add(ohzKeyObj(7, 8, 9, 170));
    ZTObjArr rows;
    ASSERT_EQ(ohz.LoadByKeyObjects(keys, rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);

    // Parent columns select and delete by pattern; the cache loses what was deleted.
    ProbeKvtMgr kvt(cursor, &cache);
    for (int32_t k = 1; k <= 3; ++k) {
        kvtData row;
        row.kvtkeyi = k;
        row.kvtktykeyi = k == 3 ? 2 : 1;
        row.kvtbezc = ZTWString(u"v");
        ASSERT_EQ(kvt.Insert(row), 0);
    }
    kvtData pattern;
    pattern.kvtktykeyi = 1;
    ZTObjArr found;
    ASSERT_EQ(kvt.LoadByKty(pattern, found), 0);
    EXPECT_EQ(found.GetCount(), 2);
    ASSERT_EQ(kvt.DeleteByKty(pattern), 0);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM kvt"), 1);
    EXPECT_EQ(cache.Find(kvtKeyObj(1)), nullptr);
    EXPECT_NE(cache.Find(kvtKeyObj(3)), nullptr);
}

// The Oracle cursor refuses a statement while a select has unread rows; the idioms end what
// they open, so the next statement always runs.
TEST_F(SqlOnStandinTest, IdiomsLeaveNoRowsPendingForTheNextStatement) {
    Sql(StbRows(3));
    ASSERT_EQ(cursor->Compile("SELECT stbkeyi FROM stb"), 0);
    ASSERT_EQ(cursor->Execute(0), 0);
    ASSERT_EQ(cursor->Fetch(0), 0);
    ProbeStbMgr mgr(cursor, &cache);
    int32_t count = 0;
    EXPECT_EQ(mgr.CountBetween(0, 10, count), ZTErr::SQL_RESPENDING);

    stbData row;
    ASSERT_EQ(mgr.LoadByKey(stbKeyObj(2), row), 0);
    ASSERT_EQ(mgr.CountBetween(0, 10, count), 0);
    EXPECT_EQ(count, 3);
    ZTObjArr names;
    ASSERT_EQ(mgr.LoadNames(0, names), 0);
    EXPECT_EQ(names.GetCount(), 3);
    ZTKeyArr numbers;
    ASSERT_EQ(mgr.LoadNumbers(numbers), 0);
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadKeysByName(ZTWString(u"r2"), keys), 0);
    EXPECT_EQ(keys.GetCount(), 1);
    int32_t changed = 0;
    ASSERT_EQ(mgr.Renumber(3, 30, changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Number("SELECT stbkeyi FROM stb WHERE stbnumi = 30"), 3);
}

} // namespace sql_on_standin_test

namespace sql_on_standin_test {

TEST_F(SqlOnStandinTest, InsertFormsThatHandTheDrawnKeyBack) {
    ProbeStbMgr mgr(cursor, &cache);
    ZTObjArr keys;
    ASSERT_EQ(mgr.InsertReturningKey(Stb(0, 1, u"returned"), keys), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    const int32_t drawn = static_cast<stbKeyObj *>(keys.GetAt(0))->stbkeyi;
    EXPECT_EQ(Number("SELECT stbkeyi FROM stb WHERE stbbezc = 'returned'"), drawn);

    stbData row = Stb(0, 2, u"in place");
    ASSERT_EQ(mgr.InsertInPlace(row), 0);
    EXPECT_NE(row.stbkeyi, 0);
    EXPECT_NE(row.stbkeyi, drawn);
    EXPECT_EQ(Number("SELECT stbkeyi FROM stb WHERE stbbezc = 'in place'"), row.stbkeyi);

    // A failed insert hands out no key.
    EXPECT_EQ(mgr.InsertReturningKey(Stb(drawn, 1, u"twice"), keys), ZTErr::SQL_NOUNIQ);
    EXPECT_EQ(keys.GetCount(), 1);
}

TEST_F(SqlOnStandinTest, RowLoopReadsNullColumnsAsEmptyStopsAtAFailingRowAndFreesTheCursor) {
    Sql("INSERT INTO stb VALUES (1, 5, 'one', 7); INSERT INTO stb VALUES (2, 70000, NULL, NULL);"
        "INSERT INTO stb VALUES (3, 6, 'three', NULL);");
    struct Read {
        int32_t key;
        int32_t number;
        ZTWString name;
        int16_t colour;
    };
    std::vector<Read> seen;
    const auto readAll = [&](SQLAccess *c) {
        Read r{-1, -1, ZTWString(u"unread"), -1};
        const int32_t rc = SqlReadColumns(c, r.key, r.number, r.name, r.colour);
        if (rc == 0)
            seen.push_back(r);
        return rc;
    };
    ASSERT_EQ(SqlEachRow(cursor, "SELECT stbkeyi, stbnumi, stbbezc, stbcoli FROM stb ORDER BY stbkeyi", {}, readAll),
              0);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].key, 2);
    EXPECT_EQ(seen[1].name, ZTWString());
    EXPECT_EQ(seen[1].colour, 0);
    EXPECT_EQ(seen[2].name, ZTWString(u"three"));
    EXPECT_EQ(seen[2].colour, 0);
    EXPECT_EQ(seen[0].colour, 7);

    // No row at all is success without a call.
    seen.clear();
    EXPECT_EQ(SqlEachRow(cursor, "SELECT stbkeyi, stbnumi, stbbezc, stbcoli FROM stb WHERE stbnumi = :1",
                         {SqlBind::Int(1, 99)}, readAll),
              0);
    EXPECT_TRUE(seen.empty());

    // The number of row 2 does not fit a short: the loop ends with the cursor's code after row 1,
    // and the cursor is free for the next statement although rows were left unread.
    std::vector<int32_t> keys;
    const int32_t rc = SqlEachRow(cursor, "SELECT stbkeyi, stbnumi FROM stb ORDER BY stbkeyi", {}, [&](SQLAccess *c) {
        int32_t key = 0;
        int16_t number = 0;
        const int32_t rc = SqlReadColumns(c, key, number);
        if (rc == 0)
            keys.push_back(key);
        return rc;
    });
    EXPECT_NE(rc, 0);
    EXPECT_EQ(keys, std::vector<int32_t>{1});
    int32_t count = 0;
    EXPECT_EQ(
        SqlEachRow(cursor, "SELECT COUNT(*) FROM stb", {}, [&](SQLAccess *c) { return SqlReadColumns(c, count); }), 0);
    EXPECT_EQ(count, 3);

    // A statement the database refuses ends the loop with its code before any row.
    EXPECT_NE(SqlEachRow(cursor, "SELECT nosuchcolumn FROM stb", {}, readAll), 0);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM stb"), 3);
}

} // namespace sql_on_standin_test
