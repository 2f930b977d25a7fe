// The idioms of the per-table SQL classes, run through generated probe classes on the recording
// cursor: exact statement texts after expansion, binds, out-array rules, cache use, IN-list
// chunks and the generic operations.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/VariantTreeKvtKey.h"
#include "datamodel/afnData.h"
#include "datamodel/kvtData.h"
#include "datamodel/stbData.h"
#include "managers/sql/ProbeAfnMgr.h"
#include "managers/sql/ProbeKvtMgr.h"
#include "managers/sql/ProbeStbMgr.h"
#include "managers/sql/ProbeStbPlainMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sql_idioms_test {

using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

// This is the column list of the stb table as it appears in the expected texts after expansion,
// each name qualified by its table. LoadFromNumber and LoadNames write their columns without the
// prefix, so their cases spell the whole text out.
const std::string kStbColumns = "stb.stbkeyi, stb.stbnumi, stb.stbbezc, stb.stbcoli";
// This text serves both as an expected statement and as the key under which a reply is registered
// with the cursor, so it has to match what LoadAll sends character for character.
const std::string kSelectAll = "SELECT " + kStbColumns + " FROM stb ORDER BY stbkeyi";

// The values stand in the order of kStbColumns, because columns are read by position: key, number,
// name, then stbcoli, which is 0 in every row built here. Reordering either side would put values
// into the wrong members.
Row StbRow(int64_t key, int64_t number, const std::string &name) {
    return Row{key, number, name, int64_t(0)};
}

// The fourth column, stbcoli, is not set here; tests that depend on it would have to set it on the
// returned row.
stbData Stb(int32_t key, int32_t number, const char16_t *name) {
    stbData row;
    row.stbkeyi = key;
    row.stbnumi = number;
    row.stbbezc = ZTWString(name);
    return row;
}

// The cast is unchecked, so the array must hold stbData objects and the index must exist. Tests
// that need the rows for certain assert the count first, which ends the test before a bad index is
// used.
int32_t KeyAt(const ZTObjArr &rows, int32_t i) {
    return static_cast<const stbData *>(rows.GetAt(i))->stbkeyi;
}

// GoogleTest builds a new fixture object for each test, so recorded statements, queued replies and
// cached rows do not carry over from one test to the next. Within one test they add up, which is
// why some tests clear the statements or use a second cache.
class SqlIdiomsTest : public ::testing::Test {
protected:
    RecordingCursor cursor;
    ZTObjHashTable cache;
};

// Each case calls one probe method and compares the one statement it sent with the full expected
// text and binds. No reply is scripted, and the methods still return 0, so only the statement side
// is under test here.
TEST_F(SqlIdiomsTest, OwnStatementsAreExpandedForTheTableAndBoundOncePerMarker) {
    struct Case {
        const char *name;
        std::function<int32_t(ProbeStbMgr &)> run;
        std::string sql;
        // Binds are listed by marker number, not by their place in the text. Renumber(5, 6) sends
        // "SET stbnumi = :2 WHERE stbnumi = :1" and is expected as "int 5", "int 6". A marker that
        // occurs twice, as :1 does in LoadNames, is bound once.
        Strings binds;
    };
    // The lambdas in the table capture these four by reference, so they must be declared before it
    // and live until the loop has run. The cases share them and do not look at what ends up in
    // them.
    ZTObjArr out;
    ZTKeyArr numbers;
    int32_t count = 0;
    int32_t changed = 0;
    const std::vector<Case> cases = {
        {"LoadRows", [&](ProbeStbMgr &m) { return m.LoadAll(out); }, kSelectAll, {}},
        {"LoadRows with a hint and a text",
         [&](ProbeStbMgr &m) { return m.LoadByName(ZTWString(u"Blue"), out); },
         "SELECT /*+ INDEX(stb stb_i2) */ " + kStbColumns + " FROM stb WHERE stbbezc = :1 ORDER BY stbkeyi",
         {"text 'Blue'"}},
        {"LoadRows naming its table",
         [&](ProbeStbMgr &m) { return m.LoadFromNumber(3, out); },
         "SELECT stbkeyi, stbnumi, stbbezc, stbcoli FROM stb WHERE stbnumi >= :1 ORDER BY stbkeyi",
         {"int 3"}},
        {"CountQuery",
         [&](ProbeStbMgr &m) { return m.CountBetween(2, 9, count); },
         "SELECT COUNT(*) FROM stb WHERE stbnumi BETWEEN :1 AND :2",
         {"int 2", "int 9"}},
        {"LoadKeyNames with a marker used twice",
         [&](ProbeStbMgr &m) { return m.LoadNames(4, out); },
         "SELECT stbkeyi, stbbezc FROM stb WHERE stbnumi = :1 OR :1 = 0 ORDER BY stbbezc",
         {"int 4"}},
        {"LoadIntColumn",
         [&](ProbeStbMgr &m) { return m.LoadNumbers(numbers); },
         "SELECT stbnumi FROM stb ORDER BY stbnumi",
         {}},
        {"ExecuteStatement with binds out of text order",
         [&](ProbeStbMgr &m) { return m.Renumber(5, 6, changed); },
         "UPDATE stb SET stbnumi = :2 WHERE stbnumi = :1",
         {"int 5", "int 6"}},
        {"ExecuteStatement binding a key column",
         [&](ProbeStbMgr &m) { return m.RenameByKey(stbKeyObj(8), ZTWString(u"x")); },
         "UPDATE stb SET stbbezc = :2 WHERE stbkeyi = :1",
         {"int 8", "text 'x'"}},
        {"hand-written over the idioms",
         [&](ProbeStbMgr &m) { return m.MoveColour(3); },
         "UPDATE stb SET stbcoli = :1 WHERE stbcoli <> :1",
         {"int 3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new cursor for each case keeps statements[0] the statement of that case. The size is
        // asserted before the index is used, so a method that sends nothing stops the test instead
        // of reading past the end.
        RecordingCursor recording;
        ProbeStbMgr mgr(&recording, &cache);
        EXPECT_EQ(c.run(mgr), 0);
        ASSERT_EQ(recording.statements.size(), 1u);
        EXPECT_EQ(recording.statements[0].sql, c.sql);
        EXPECT_EQ(recording.statements[0].binds, c.binds);
    }
}

TEST_F(SqlIdiomsTest, LoadRowsClonesRowsMergesThemAndEndsTheSelect) {
    // The reply is registered for a text, not queued for one use: it answers the LoadAll of the
    // caching class and later the same statement from the class without a cache.
    cursor.On(kSelectAll, Reply{{StbRow(1, 10, "a"), StbRow(2, 20, "b")}});
    ProbeStbMgr mgr(&cursor, &cache);
    // The array starts with a row of key 99, so a count of 2 afterwards shows that LoadAll emptied
    // it before adding rows 1 and 2.
    ZTObjArr out(Stb(99, 0, u"emptied first"));
    ASSERT_EQ(mgr.LoadAll(out), 0);
    ASSERT_EQ(out.GetCount(), 2);
    EXPECT_EQ(KeyAt(out, 0), 1);
    EXPECT_EQ(static_cast<stbData *>(out.GetAt(1))->stbbezc, ZTWString(u"b"));
    EXPECT_EQ(cache.GetCount(), 2);
    EXPECT_NE(cache.Find(stbKeyObj(2)), out.GetAt(1)) << "the caller owns copies, not the cached rows";
    EXPECT_EQ(cursor.endSelects, 1);

    // A class built without the cache leaves it alone.
    ZTObjHashTable other;
    // It is handed a cache of its own that starts empty, so a single row merged by mistake would
    // show in the count.
    ProbeStbPlainMgr plain(&cursor, &other);
    ASSERT_EQ(plain.LoadAll(out), 0);
    EXPECT_EQ(out.GetCount(), 2);
    EXPECT_EQ(other.GetCount(), 0);
}

TEST_F(SqlIdiomsTest, AFailingFetchLeavesTheOutArrayEmptyUnlessTheOperationKeepsRows) {
    Reply failing{{StbRow(1, 10, "a"), StbRow(2, 20, "b"), StbRow(3, 30, "c")}};
    // The fetch index counts from 0: with 2, the rows with keys 1 and 2 are delivered and the
    // third fetch fails, so key 3 is never seen.
    failing.failAtFetch = 2;
    failing.fetchError = ZTErr::DB_ORAERR;
    ProbeStbMgr mgr(&cursor, &cache);

    cursor.Queue(failing);
    ZTObjArr out;
    EXPECT_EQ(mgr.LoadAll(out), ZTErr::DB_ORAERR);
    EXPECT_EQ(out.GetCount(), 0);
    EXPECT_EQ(cache.GetCount(), 2) << "what was merged before the failure stays";

    // The appending loader keeps the caller's rows and those read before the failure, and
    // merges nothing.
    ZTObjHashTable untouched;
    ProbeStbMgr appending(&cursor, &untouched);
    // A queued reply is used up by one statement, so the failing one is queued again for the
    // second loader.
    cursor.Queue(failing);
    ZTObjArr kept(Stb(77, 0, u"caller's"));
    EXPECT_EQ(appending.LoadFromNumber(0, kept), ZTErr::DB_ORAERR);
    // The three rows are the caller's row 77 followed by the fetched rows 1 and 2. A caller of
    // this loader must therefore expect a partly filled array together with the error code.
    ASSERT_EQ(kept.GetCount(), 3);
    EXPECT_EQ(KeyAt(kept, 0), 77);
    EXPECT_EQ(KeyAt(kept, 2), 2);
    EXPECT_EQ(untouched.GetCount(), 0);
}

TEST_F(SqlIdiomsTest, GuardsAnswerWithoutAStatement) {
    ProbeStbMgr mgr(&cursor, &cache);
    // The row put in beforehand makes the clearing visible: an empty name gives result 0 and an
    // empty array, although no statement is run.
    ZTObjArr out(Stb(1, 1, u"x"));
    EXPECT_EQ(mgr.LoadByName(ZTWString(), out), 0);
    EXPECT_EQ(out.GetCount(), 0);
    // A key of 0 counts as no key, so the update is skipped and still reports 0. Callers can't
    // tell this from a successful update by the return value alone.
    EXPECT_EQ(mgr.RenameByKey(stbKeyObj(0), ZTWString(u"y")), 0);
    ZTKeyArr none;
    EXPECT_EQ(mgr.LoadByKeys(none, out), 0);
    EXPECT_TRUE(cursor.statements.empty());

    // Without a session: reads answer empty, the own write reports the missing connection.
    ProbeStbMgr detached(nullptr, &cache);
    // The guard above left the array empty, so a row is added again; otherwise the check after
    // LoadAll would pass even if nothing were cleared.
    out.Add(Stb(1, 1, u"x"));
    EXPECT_EQ(detached.LoadAll(out), 0);
    EXPECT_EQ(out.GetCount(), 0);
    // The counters start at 5, a value neither call should leave behind. Both are set to 0, but
    // CountBetween returns 0 while Renumber returns SQL_DISCON, so only the write tells its caller
    // that there is no connection.
    int32_t count = 5;
    EXPECT_EQ(detached.CountBetween(0, 1, count), 0);
    EXPECT_EQ(count, 0);
    int32_t changed = 5;
    EXPECT_EQ(detached.Renumber(1, 2, changed), ZTErr::SQL_DISCON);
    EXPECT_EQ(changed, 0);
}

TEST_F(SqlIdiomsTest, LoadKeysGivesKeyObjectsOfTheTwinsRows) {
    const std::string sql =
        "SELECT /*+ INDEX(stb stb_i2) */ " + kStbColumns + " FROM stb WHERE stbbezc = :1 ORDER BY stbkeyi";
    // The reply is tied to the text that LoadByName also sends, hint included. The key loader has
    // no statement of its own; it reads the full rows and gives back only their keys.
    cursor.On(sql, Reply{{StbRow(4, 1, "n"), StbRow(6, 1, "n")}});
    ProbeStbMgr mgr(&cursor, &cache);
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadKeysByName(ZTWString(u"n"), keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    // Data rows have a stbkeyi member too, so the class id is what shows that the array holds key
    // objects and not the rows themselves.
    EXPECT_EQ(keys.GetAt(0)->GetClassId(), stbKeyObj::kClassId);
    EXPECT_EQ(static_cast<stbKeyObj *>(keys.GetAt(1))->stbkeyi, 6);
}

TEST_F(SqlIdiomsTest, LoadOneAnswersFromTheCacheOrReportsTheTablesNotFoundCode) {
    ProbeStbMgr stb(&cursor, &cache);
    // The row goes straight into the cache, so the following LoadByKey can only have the name
    // "cached" from there.
    ASSERT_EQ(stb.CacheAdd(Stb(3, 30, u"cached")), 0);
    stbData row;
    ASSERT_EQ(stb.LoadByKey(stbKeyObj(3), row), 0);
    EXPECT_EQ(row.stbbezc, ZTWString(u"cached"));
    EXPECT_TRUE(cursor.statements.empty()) << "a cached key runs no statement";

    // A table without a not-found code: 0 and a cleared row.
    ASSERT_EQ(stb.LoadByKey(stbKeyObj(4), row), 0);
    // The row still held key 3 and its name from the call before. Zero and an empty name show that
    // a miss clears the caller's row and does not leave the old values next to a result of 0.
    EXPECT_EQ(row.stbkeyi, 0);
    EXPECT_TRUE(row.stbbezc.IsEmpty());
    EXPECT_EQ(cursor.statements.size(), 1u);

    // A table with one; a key object of another table reads nothing and gives the code too.
    ProbeKvtMgr kvt(&cursor, &cache);
    kvtData kvtRow;
    // The key is preset to 9 so that the 0 checked after the failed load proves the row was
    // cleared even when an error code is returned.
    kvtRow.kvtkeyi = 9;
    EXPECT_EQ(kvt.LoadByKey(kvtKeyObj(5), kvtRow), VESKNGERR_KVT_NOT_IN_DB);
    EXPECT_EQ(kvtRow.kvtkeyi, 0);
    // The two statements are the misses for stb key 4 and kvt key 5; the cached key 3 added none.
    // The count must still be 2 after the call with the foreign key class.
    EXPECT_EQ(cursor.statements.size(), 2u);
    // (The generated methods take only their own key class; the idiom itself is checked.)
    EXPECT_EQ(SqlLoadOne<kvtData>(kvt, stbKeyObj(5), kvtRow, VESKNGERR_KVT_NOT_IN_DB), VESKNGERR_KVT_NOT_IN_DB);
    EXPECT_EQ(cursor.statements.size(), 2u);

    // A row that exists comes from the database into the cache.
    cursor.Queue(Reply{{StbRow(7, 70, "read")}});
    ASSERT_EQ(stb.LoadByKey(stbKeyObj(7), row), 0);
    EXPECT_EQ(row.stbnumi, 70);
    // The load itself put the row into the cache, so a later load of key 7 would need no
    // statement.
    EXPECT_NE(cache.Find(stbKeyObj(7)), nullptr);
}

// Keys are written into the text as numbers, so a long list is split over several statements. The
// table covers a full chunk, one key more than a chunk, several chunks, and the smaller limit of
// the second loader.
TEST_F(SqlIdiomsTest, ListLoadersRunOneStatementPerChunkAndJoinTheRowsInChunkOrder) {
    struct Case {
        const char *name;
        int32_t keys;
        bool excepting; // the loader with a scalar bind and 200 keys a statement
        std::vector<int32_t> chunkSizes;
    };
    const std::vector<Case> cases = {
        {"exactly 1000", 1000, false, {1000}},
        {"1001", 1001, false, {1000, 1}},
        {"2001", 2001, false, {1000, 1000, 1}},
        {"450 at 200 a statement", 450, true, {200, 200, 50}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor recording;
        ZTKeyArr keys;
        for (int32_t k = 1; k <= c.keys; ++k)
            keys.Add(k);
        // Each chunk delivers one row: the first key of the chunk.
        int32_t first = 1;
        // One reply is queued per expected chunk, in order. For 2001 keys the rows carry the keys
        // 1, 1001 and 2001, so the order of the rows in the result shows the order in which the
        // chunks ran.
        for (int32_t size : c.chunkSizes) {
            recording.Queue(Reply{{StbRow(first, 0, "r")}});
            first += size;
        }
        ProbeStbMgr mgr(&recording, &cache);
        ZTObjArr out;
        ASSERT_EQ(c.excepting ? mgr.LoadByKeysExcept(keys, 3, out) : mgr.LoadByKeys(keys, out), 0);
        ASSERT_EQ(recording.statements.size(), c.chunkSizes.size());
        ASSERT_EQ(out.GetCount(), static_cast<int32_t>(c.chunkSizes.size()));
        first = 1;
        for (size_t i = 0; i < c.chunkSizes.size(); ++i) {
            const std::string &sql = recording.statements[i].sql;
            // This is the last key of the chunk. For 1001 keys, chunk 0 runs from 1 to 1000, and
            // chunk 1 has first and last both 1001.
            const int32_t last = first + c.chunkSizes[i] - 1;
            const std::string head = c.excepting
                                         ? "SELECT " + kStbColumns + " FROM stb WHERE stbnumi <> :1 AND stbkeyi IN ( "
                                         : "SELECT " + kStbColumns + " FROM stb WHERE stbkeyi IN ( ";
            // Only the loader without the scalar bind sorts, and its ORDER BY applies within one
            // statement. Across chunks the order comes from the chunks, so the result is sorted as
            // a whole only if the keys were given in ascending order.
            const std::string end = std::to_string(last) + " )" + (c.excepting ? "" : " ORDER BY stbkeyi");
            EXPECT_EQ(sql.compare(0, head.size(), head), 0) << sql.substr(0, 100);
            // The character after the first key tells whether the chunk has more keys: a comma
            // follows in a longer chunk, the blank before the closing bracket in a chunk of one,
            // as in "IN ( 1001 )".
            EXPECT_EQ(sql.substr(head.size(), std::to_string(first).size() + 1),
                      std::to_string(first) + (first == last ? " " : ","));
            EXPECT_EQ(sql.substr(sql.size() - end.size()), end);
            // The scalar value is bound again as :1 for each chunk, while the keys are never
            // bound. That is why the plain loader has no binds at all.
            EXPECT_EQ(recording.statements[i].binds, c.excepting ? Strings{"int 3"} : Strings{});
            EXPECT_EQ(KeyAt(out, static_cast<int32_t>(i)), first);
            first = last + 1;
        }
        EXPECT_EQ(cache.GetCount(), 0) << "list loaders bypass the cache";
    }
}

TEST_F(SqlIdiomsTest, ListLoaderOverKeyObjectsAndItsFailure) {
    ZTObjArr keys;
    keys.Add(stbKeyObj(3));
    keys.Add(stbKeyObj(5));
    cursor.Queue(Reply{{StbRow(3, 0, "a"), StbRow(5, 0, "b")}});
    ProbeStbMgr mgr(&cursor, &cache);
    ZTObjArr out;
    ASSERT_EQ(mgr.LoadByKeyObjects(keys, out), 0);
    // The keys come from the key objects in array order and are joined with a comma and a blank,
    // unlike SqlFillKeyList, which joins them with a comma alone.
    EXPECT_EQ(cursor.Texts(), Strings{"SELECT " + kStbColumns + " FROM stb WHERE stbkeyi IN ( 3, 5 )"});
    EXPECT_EQ(out.GetCount(), 2);

    Reply failing{{StbRow(3, 0, "a"), StbRow(5, 0, "b")}};
    // Row 3 is read before the second fetch fails, and the array still held two rows from the
    // successful call. It must end empty, so neither old nor partial rows reach the caller.
    failing.failAtFetch = 1;
    failing.fetchError = ZTErr::DB_ORAERR;
    cursor.Queue(failing);
    EXPECT_EQ(mgr.LoadByKeyObjects(keys, out), ZTErr::DB_ORAERR);
    EXPECT_EQ(out.GetCount(), 0);
}

TEST_F(SqlIdiomsTest, CountKeyNamesAndIntColumnReadTheirColumnsByPosition) {
    ProbeStbMgr mgr(&cursor, &cache);
    cursor.Queue(Reply{{Row{int64_t(42)}}});
    int32_t count = 0;
    ASSERT_EQ(mgr.CountBetween(1, 2, count), 0);
    EXPECT_EQ(count, 42);
    EXPECT_EQ(cursor.endSelects, 1);

    // The second row has a null name (monostate). It still yields an entry with its key, and the
    // name is simply empty.
    cursor.Queue(Reply{{Row{int64_t(5), std::string("Five")}, Row{int64_t(6), std::monostate{}}}});
    ZTObjArr names;
    ASSERT_EQ(mgr.LoadNames(0, names), 0);
    ASSERT_EQ(names.GetCount(), 2);
    const KeyNameData *first = static_cast<KeyNameData *>(names.GetAt(0));
    EXPECT_EQ(first->_nKey, 5);
    EXPECT_EQ(first->_aName, ZTWString(u"Five"));
    EXPECT_TRUE(static_cast<KeyNameData *>(names.GetAt(1))->_aName.IsEmpty());
    EXPECT_EQ(cache.GetCount(), 0);

    cursor.Queue(Reply{{Row{int64_t(3)}, Row{int64_t(8)}}});
    ZTKeyArr numbers;
    // The 99 shows that the number loader empties its array first: two values are expected
    // afterwards, not three.
    numbers.Add(99);
    ASSERT_EQ(mgr.LoadNumbers(numbers), 0);
    ASSERT_EQ(numbers.GetCount(), 2);
    EXPECT_EQ(numbers.GetAt(1), 8);

    // A hand-written key class derived from a generated one binds its column like its base.
    ProbeKvtMgr kvt(&cursor, &cache);
    VariantTreeKvtKey node;
    node.kvtkeyi = 12;
    cursor.Queue(Reply{{Row{int64_t(1)}}});
    ASSERT_EQ(kvt.CountVariantType(node, count), 0);
    EXPECT_EQ(cursor.statements.back().sql, "SELECT COUNT(*) FROM kvt WHERE kvtkeyi = :1");
    EXPECT_EQ(cursor.statements.back().binds, Strings{"int 12"});

    // A count that fails leaves 0, and the select is ended.
    Reply failing{{Row{int64_t(42)}}};
    // The very first fetch fails, so the 42 is never delivered. The counter still holds the 1 from
    // the kvt count, so the 0 checked at the end comes from the failing call itself.
    failing.failAtFetch = 0;
    failing.fetchError = ZTErr::DB_ORAERR;
    cursor.Queue(failing);
    EXPECT_EQ(mgr.CountBetween(1, 2, count), ZTErr::DB_ORAERR);
    EXPECT_EQ(count, 0);
}

TEST_F(SqlIdiomsTest, ExecuteStatementReportsTheRowsItChanged) {
    Reply three;
    three.rowsAffected = 3;
    cursor.Queue(three);
    ProbeStbMgr mgr(&cursor, &cache);
    int32_t changed = 0;
    ASSERT_EQ(mgr.Renumber(1, 2, changed), 0);
    EXPECT_EQ(changed, 3);

    Reply failing;
    // The statement fails when it is executed. The counter holds 3 from the first call, so the
    // expected 0 shows that an error does not leave an old row count standing.
    failing.executeError = ZTErr::DB_ORAERR;
    cursor.Queue(failing);
    EXPECT_EQ(mgr.Renumber(1, 2, changed), ZTErr::DB_ORAERR);
    EXPECT_EQ(changed, 0);
}

TEST_F(SqlIdiomsTest, GenericOperationsOfTheFrame) {
    ProbeStbMgr stb(&cursor, &cache);
    // Update ignores its int and runs template 4.
    ASSERT_EQ(stb.Update(12345, Stb(2, 20, u"b")), 0);
    EXPECT_EQ(cursor.statements.back().sql,
              "UPDATE stb SET stbnumi = :2, stbbezc = :3, stbcoli = :4 WHERE stbkeyi = :1");

    // Delete and DeleteQuiet both pass a failed delete on.
    Reply failing;
    failing.executeError = ZTErr::DB_ORAERR;
    cursor.Queue(failing);
    EXPECT_EQ(stb.Delete(stbKeyObj(2)), ZTErr::DB_ORAERR);
    // The failing reply is queued once more because the Delete before it used up the first. The
    // next DeleteQuiet finds no queued reply and succeeds.
    cursor.Queue(failing);
    EXPECT_EQ(stb.DeleteQuiet(stbKeyObj(2)), ZTErr::DB_ORAERR);
    EXPECT_EQ(stb.DeleteQuiet(stbKeyObj(2)), 0) << "deleting a missing row is no error";

    // DeleteMany deletes one statement per key.
    cursor.statements.clear();
    ZTObjArr keys;
    keys.Add(stbKeyObj(1));
    keys.Add(stbKeyObj(2));
    ASSERT_EQ(stb.DeleteMany(keys), 0);
    EXPECT_EQ(cursor.Texts(), (Strings{"DELETE FROM stb WHERE stbkeyi = :1", "DELETE FROM stb WHERE stbkeyi = :1"}));

    // InsertKeyed refuses a row without its project type before touching the database.
    cursor.statements.clear();
    ProbeKvtMgr kvt(&cursor, &cache);
    kvtData row;
    row.kvtkeyi = 4;
    EXPECT_EQ(kvt.Insert(row), VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_TRUE(cursor.statements.empty());

    // Tables without key columns: the generic writes by key are refused.
    ProbeAfnMgr afn(&cursor, &cache);
    afnData afnRow;
    EXPECT_EQ(afn.Update(afnRow), ZTErr::SQL_CMDINVAL);
    EXPECT_EQ(afn.Delete(afnRow), ZTErr::SQL_CMDINVAL);
    EXPECT_TRUE(cursor.statements.empty());
}

TEST_F(SqlIdiomsTest, TransactionBracketOwnsOnlyATransactionItBegan) {
    struct Case {
        const char *name;
        bool open;
        int32_t result;
        Strings events;
        int32_t returned;
    };
    const std::vector<Case> cases = {
        {"success commits", false, 0, {"BEGIN", "COMMIT"}, 0},
        {"failure rolls back", false, ZTErr::DB_ORAERR, {"BEGIN", "ROLLBACK"}, ZTErr::DB_ORAERR},
        {"inside the caller's transaction", true, ZTErr::DB_ORAERR, {}, ZTErr::DB_ORAERR},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor recording;
        // This flag stands for a transaction the caller already opened. Begin then records no
        // event, and End neither commits nor rolls back, even on an error; it returns the code so
        // that the owner of the transaction can decide.
        recording.inTransaction = c.open;
        SqlTransaction bracket(&recording);
        ASSERT_EQ(bracket.Begin(), 0);
        EXPECT_EQ(bracket.End(c.result), c.returned);
        EXPECT_EQ(recording.events, c.events);
    }
    // Without a cursor the bracket does nothing and reports 0 both times, so the missing
    // connection has to be noticed by the statements run inside it.
    SqlTransaction none(nullptr);
    EXPECT_EQ(none.Begin(), 0);
    EXPECT_EQ(none.End(0), 0);
}

} // namespace sql_idioms_test

namespace sql_idioms_test {

// Own UPDATE and DELETE statements may change many cached rows at once: the table's rows leave
// the cache when a row changed, other tables' rows stay.
TEST_F(SqlIdiomsTest, OwnUpdatesAndDeletesDropTheTablesCachedRows) {
    ProbeStbMgr mgr(&cursor, &cache);
    ProbeStbPlainMgr plain(&cursor, &cache);
    // The kvt row has the same key number, 1, as one of the stb rows, so the checks below also
    // show that rows are told apart by table and not by number alone.
    kvtData other;
    other.kvtkeyi = 1;
    ASSERT_EQ(mgr.CacheAdd(Stb(1, 5, u"a")), 0);
    ASSERT_EQ(mgr.CacheAdd(Stb(2, 5, u"b")), 0);
    ASSERT_EQ(mgr.CacheAdd(other), 0);

    Reply none;
    // The zero must be set explicitly. The second Renumber runs without a queued reply, and there
    // the cached rows are dropped, so the default counts as a change.
    none.rowsAffected = 0;
    cursor.Queue(none);
    int32_t changed = -1;
    ASSERT_EQ(mgr.Renumber(5, 6, changed), 0);
    EXPECT_EQ(cache.GetCount(), 3) << "nothing changed, nothing dropped";

    ASSERT_EQ(mgr.Renumber(5, 6, changed), 0);
    // Of the three cached rows, both stb rows are gone and the kvt row is left. The whole table is
    // dropped because the statement selects by stbnumi and does not say which keys it touched.
    EXPECT_EQ(cache.GetCount(), 1);
    EXPECT_NE(cache.Find(kvtKeyObj(1)), nullptr);
    stbData row;
    cursor.Queue(Reply{{StbRow(1, 6, "a")}});
    ASSERT_EQ(mgr.LoadByKey(stbKeyObj(1), row), 0);
    EXPECT_EQ(row.stbnumi, 6) << "read again from the database";

    // A statement on one row by its key drops that row only.
    ASSERT_EQ(mgr.CacheAdd(Stb(1, 6, u"a")), 0);
    ASSERT_EQ(mgr.CacheAdd(Stb(2, 6, u"b")), 0);
    // The WHERE names the primary key, so at most the row with key 1 can be out of date and row 2
    // may stay cached.
    ASSERT_EQ(mgr.RenameByKey(stbKeyObj(1), ZTWString(u"renamed")), 0);
    EXPECT_EQ(cache.Find(stbKeyObj(1)), nullptr);
    EXPECT_NE(cache.Find(stbKeyObj(2)), nullptr);

    // The hand-written statement drops through the same helper.
    EXPECT_EQ(SqlDropCachedRows(plain, "stb"), 0) << "a class without cache has nothing to drop";
    EXPECT_EQ(SqlDropCachedRows(mgr, "stb"), 0);
    EXPECT_EQ(cache.Find(stbKeyObj(1)), nullptr);
}

TEST(SqlChainGuardTest, AKeyMetTwiceStopsTheWalk) {
    // A parent chain 5 -> 9 -> 2 -> 9 ... as stored rows could hold it.
    const std::vector<int32_t> chain = {5, 9, 2, 9, 2};
    // The guard remembers the keys it was shown and refuses a repeat, so a walk over parent keys
    // ends even if the stored rows form a ring.
    SqlChainGuard guard("hir");
    size_t steps = 0;
    int32_t rc = 0;
    for (int32_t key : chain) {
        rc = guard.Visit(key);
        if (rc)
            break;
        ++steps;
    }
    // Keys 5, 9 and 2 are accepted and the second 9 is refused, so the loop breaks after three
    // counted steps.
    EXPECT_EQ(rc, ZTErr::HSH_DUPKEY);
    EXPECT_EQ(steps, 3u);
    // The keys are remembered per guard object: key 2 was met by the first guard and is accepted
    // here. Each walk therefore needs its own guard.
    SqlChainGuard fresh("hir");
    for (int32_t key : {1, 2, 3, 4})
        EXPECT_EQ(fresh.Visit(key), 0);
}

} // namespace sql_idioms_test

namespace sql_idioms_test {

TEST(SqlFillKeyListTest, EveryMarkerGetsTheKeysAndAnOverlongTextIsRefused) {
    ZTKeyArr keys;
    for (int32_t k : {7, 12, 3})
        keys.Add(k);
    // Both occurrences of the marker are filled with the same list, in array order and unsorted.
    // %A and %T stay as they are, so the text can still be expanded for a table afterwards.
    ZTString sql("SELECT %A FROM %T WHERE stbkeyi IN ( %IN% ) OR stbcoli IN ( %IN% )");
    ASSERT_EQ(SqlFillKeyList(sql, "%IN%", keys), 0);
    EXPECT_EQ(std::string(sql.GetText()), "SELECT %A FROM %T WHERE stbkeyi IN ( 7,12,3 ) OR stbcoli IN ( 7,12,3 )");

    // These are 10000 keys of seven digits, which with the commas make 79999 characters.
    ZTKeyArr many;
    for (int32_t k = 1000000; k < 1010000; ++k)
        many.Add(k);
    ZTString big("SELECT stbkeyi FROM stb WHERE stbkeyi IN ( %IN% )");
    EXPECT_EQ(SqlFillKeyList(big, "%IN%", many), ZTErr::ARR_OVERFL);
    // The refused text still has its marker, so a caller that gets the error holds the unfilled
    // statement and not one with a shortened key list.
    EXPECT_EQ(std::string(big.GetText()), "SELECT stbkeyi FROM stb WHERE stbkeyi IN ( %IN% )");
}

} // namespace sql_idioms_test

namespace sql_idioms_test {

// What a row loop did: its result, the first column of each row it was handed, and how often the
// cursor's select was ended.
struct LoopRun {
    int32_t rc;
    std::vector<int32_t> seen;
    int32_t endSelects;
};

LoopRun RunLoop(const Reply &reply, int32_t stopAtRow, int32_t stopCode) {
    RecordingCursor cursor;
    cursor.Queue(reply);
    LoopRun run{0, {}, 0};
    // The number of keys seen so far is also the index of the current row, counted from 0. With
    // stopAtRow 1 the first row is recorded, and the second returns stopCode before it is
    // recorded; -1 never matches, so the loop runs to its end.
    run.rc = SqlEachRow(&cursor, "SELECT a, b FROM t WHERE c = :1", {SqlBind::Int(1, 4)}, [&](SQLAccess *c) {
        int32_t key = 0;
        const int32_t rc = SqlReadColumns(c, key);
        if (rc == 0 && static_cast<int32_t>(run.seen.size()) == stopAtRow)
            return stopCode;
        run.seen.push_back(key);
        return rc;
    });
    run.endSelects = cursor.endSelects;
    // The text is recorded even when the reply makes the compile or execute step fail, so this
    // check holds for every case.
    EXPECT_EQ(cursor.Texts(), Strings{"SELECT a, b FROM t WHERE c = :1"});
    return run;
}

TEST(SqlRowLoopTest, TheFirstFailingStepEndsTheLoopAndTheSelectIsEndedOnEveryPath) {
    const std::vector<Row> rows = {Row{int64_t(1), int64_t(10)}, Row{int64_t(2), int64_t(20)},
                                   Row{int64_t(3), int64_t(30)}};
    struct Case {
        const char *name;
        Reply reply;
        int32_t stopAtRow; // the callback gives stopCode when handed this row
        int32_t stopCode;
        int32_t rc;
        std::vector<int32_t> seen;
    };
    // The code only has to differ from 0 and from kSqlEndOfRows; the loop must hand it back
    // unchanged.
    const int32_t failure = 0x70099;
    // The reply values are given by position: rows, compile error, execute error, index of the
    // failing fetch, fetch error. Both stopping cases see only row 1, but kSqlEndOfRows ends the
    // loop with result 0, while another code is returned as it is.
    const std::vector<Case> cases = {
        {"every row", Reply{rows}, -1, 0, 0, {1, 2, 3}},
        {"empty result", Reply{}, -1, 0, 0, {}},
        {"compile fails", Reply{rows, ZTErr::SQL_CMDINVAL}, -1, 0, ZTErr::SQL_CMDINVAL, {}},
        {"execute fails", Reply{rows, 0, ZTErr::SQL_NOUNIQ}, -1, 0, ZTErr::SQL_NOUNIQ, {}},
        {"fetch fails in the middle", Reply{rows, 0, 0, 1, ZTErr::SQL_TRUNCATED}, -1, 0, ZTErr::SQL_TRUNCATED, {1}},
        {"the row's own step fails in the middle", Reply{rows}, 1, failure, failure, {1}},
        {"the row's own step has seen enough", Reply{rows}, 1, kSqlEndOfRows, 0, {1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LoopRun run = RunLoop(c.reply, c.stopAtRow, c.stopCode);
        EXPECT_EQ(run.rc, c.rc);
        EXPECT_EQ(run.seen, c.seen);
        // The select is ended exactly once in each case, also when compiling or executing failed,
        // so a caller need not and should not end it again.
        EXPECT_EQ(run.endSelects, 1);
    }
}

TEST(SqlRowLoopTest, WithoutACursorNothingRunsAndTheResultSaysSo) {
    int32_t calls = 0;
    // The comma expression counts the call and returns 0, so the final check on the counter shows
    // that none of the loops called its step.
    const auto each = [&](SQLAccess *) { return ++calls, 0; };
    EXPECT_EQ(SqlEachRow(nullptr, "SELECT 1 FROM t", {}, each), ZTErr::SQL_DISCON);
    EXPECT_EQ(SqlEachRow(nullptr, ZTWString(u"SELECT 1 FROM t"), {}, each), ZTErr::SQL_DISCON);
    stbData row;
    EXPECT_EQ(SqlEachRowFor(nullptr, row, ZTString("SELECT %A FROM %T"), {}, each), ZTErr::SQL_DISCON);
    EXPECT_EQ(SqlEachRowInto(nullptr, row, ZTString("SELECT %A FROM %T"), {}, each), ZTErr::SQL_DISCON);
    // The fetch loop alone hands the earlier result back.
    EXPECT_EQ(SqlFetchEach(nullptr, 0x70042, each), 0x70042);
    EXPECT_EQ(calls, 0);
}

TEST(SqlRowLoopTest, RowsReadIntoADataSetAreSeenInOrderAndAFailureKeepsWhatCameBefore) {
    RecordingCursor cursor;
    Reply reply{{StbRow(1, 10, "a"), StbRow(2, 20, "b"), StbRow(3, 30, "c")}};
    reply.failAtFetch = 2;
    reply.fetchError = ZTErr::SQL_TRUNCATED;
    cursor.Queue(reply);
    stbData row;
    ZTObjArr out;
    // The same row object is refilled by each fetch. The array ends up with keys 1 and 2, so Add
    // must store a copy; keeping a pointer to the row would show the last values twice.
    const int32_t rc = SqlEachRowInto(&cursor, row, ZTString("SELECT %A FROM %T ORDER BY stbkeyi"), {},
                                      [&](SQLAccess *) { return out.Add(row); });
    EXPECT_EQ(rc, ZTErr::SQL_TRUNCATED);
    EXPECT_EQ(cursor.Texts(), Strings{kSelectAll});
    ASSERT_EQ(out.GetCount(), 2);
    EXPECT_EQ(KeyAt(out, 0), 1);
    EXPECT_EQ(KeyAt(out, 1), 2);
    EXPECT_EQ(static_cast<const stbData *>(out.GetAt(1))->stbbezc, ZTWString(u"b"));
    EXPECT_EQ(cursor.endSelects, 1);

    // Without a step of its own the loop only reads the rows; the last one stays in the data set.
    cursor.Queue(Reply{{StbRow(4, 40, "d"), StbRow(5, 50, "e")}});
    EXPECT_EQ(SqlEachRowInto(&cursor, row, ZTString("SELECT %A FROM %T ORDER BY stbkeyi"), {}), 0);
    // Each fetch overwrites the data set, so of keys 4 and 5 only the last remains.
    EXPECT_EQ(row.stbkeyi, 5);
    EXPECT_EQ(cursor.endSelects, 2);
}

TEST(SqlColumnReaderTest, ColumnsAreReadInOrderUpToTheFirstFailure) {
    RecordingCursor cursor;
    cursor.Queue(Reply{{Row{int64_t(7), std::string("seven"), int64_t(70000), int64_t(3)}}});
    ASSERT_EQ(SqlRunStatement(&cursor, "SELECT a, b, c, d FROM t", {}), 0);
    // SqlRunStatement only brings the statement to the point of fetching. The columns can be read
    // only after a row has been fetched.
    ASSERT_EQ(cursor.Fetch(0), 0);

    int32_t key = 0;
    ZTWString name;
    int32_t last = 0;
    // Each call in the chain reads the next column, and Skip passes over the 70000, so the fourth
    // value, 3, lands in last. Result gives the first error of the chain, or 0.
    EXPECT_EQ(SqlColumnReader(&cursor)(key)(name).Skip()(last).Result(), 0);
    EXPECT_EQ(key, 7);
    EXPECT_EQ(name, ZTWString(u"seven"));
    EXPECT_EQ(last, 3);

    // Column 2 does not fit a short: the columns before it keep their values, the ones after are
    // not read at all.
    int32_t first = -1;
    // A 16-bit integer ends at 32767, so the third value, 70000, is reported as SQL_TRUNCATED. The
    // variable behind it keeps its -1, so on an error only the targets before the failing one may
    // be used.
    int16_t narrow = -1;
    int32_t after = -1;
    EXPECT_EQ(SqlReadColumns(&cursor, first, name, narrow, after), ZTErr::SQL_TRUNCATED);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(after, -1);

    // A reader may start further on; past the last column is an error.
    int16_t fourth = 0;
    EXPECT_EQ(SqlColumnReader(&cursor, 3)(fourth).Result(), 0);
    EXPECT_EQ(fourth, 3);
    // Column indexes start at 0 and the row has four columns, so 3 is the last valid start and 4
    // gives SQL_OUTIDX.
    EXPECT_EQ(SqlColumnReader(&cursor, 4)(fourth).Result(), ZTErr::SQL_OUTIDX);
    // The statement was started without one of the row loops, which end the select themselves, so
    // the test has to end it.
    cursor.EndSelect();
}

TEST(SqlColumnReaderTest, EachIntHandsOverColumnZeroUntilAStepFails) {
    RecordingCursor cursor;
    cursor.Queue(Reply{{Row{int64_t(5)}, Row{int64_t(6)}, Row{int64_t(7)}}});
    ZTKeyArr seen;
    EXPECT_EQ(SqlEachInt(&cursor, ZTWString(u"SELECT k FROM t WHERE u = :1"), {SqlBind::Int(1, 2)},
                         [&](int32_t value) { return value == 7 ? ZTErr::HSH_DUPKEY : seen.Add(value); }),
              ZTErr::HSH_DUPKEY);
    ASSERT_EQ(seen.GetCount(), 2);
    EXPECT_EQ(seen.GetAt(1), 6);
    ASSERT_EQ(cursor.statements.size(), 1u);
    EXPECT_EQ(cursor.statements[0].binds, Strings{"int 2"});
    EXPECT_EQ(cursor.endSelects, 1);
}

} // namespace sql_idioms_test
