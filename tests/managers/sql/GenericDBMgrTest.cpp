// The generic SQL manager on the recording cursor: the exact statements of every operation, the
// binds in marker order, the object cache kept in step, and the refusals (no cursor for a write,
// a key or parent condition that would be empty).
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/afnData.h"
#include "datamodel/bkzData.h"
#include "datamodel/bldData.h"
#include "datamodel/rasData.h"
#include "datamodel/stbData.h"
#include "datamodel/zplData.h"
#include "managers/sql/GenericDBMgr.h"
#include "managers/sql/ProbeStbMgr.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace generic_dbmgr_test {

using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

// The expected SELECT texts are built with this list, and ZplRow lays out its values in the same
// order, so a new column means changing both.
const char kZplColumns[] = "zpl.zplkeyi, zpl.zplabpkeyi, zpl.zplbezc";

zplData Zpl(int32_t key, int32_t parent, const char16_t *name) {
    zplData row;
    row.zplkeyi = key;
    row.zplabpkeyi = parent;
    row.zplbezc = ZTWString(name);
    return row;
}

stbData Stb(int32_t key, int32_t number, const char16_t *name) {
    stbData row;
    row.stbkeyi = key;
    row.stbnumi = number;
    row.stbbezc = ZTWString(name);
    return row;
}

// Builds one reply row in the order of kZplColumns: key, parent, name. A value in another position
// would be loaded into the wrong member.
Row ZplRow(int64_t key, int64_t parent, const std::string &name) {
    return Row{key, parent, name};
}

// Google Test builds a new fixture object for each test, so recorded statements, prepared replies
// and cached rows do not carry over from one test to the next.
class GenericDBMgrTest : public ::testing::Test {
protected:
    RecordingCursor cursor;
    ZTObjHashTable cache;
};

// Each operation sends the default template of its kind, expanded for the row's table.
TEST_F(GenericDBMgrTest, OperationsSendTheDefaultTemplatesWithBindsInMarkerOrder) {
    // The binds are listed by marker number, not by position in the text. The zpl UPDATE names :2
    // and :3 before :1, yet the list starts with key 5 for :1, followed by 7 and 'North'.
    struct Case {
        const char *name;
        std::function<int32_t(GenericDBMgr &)> run;
        std::string sql;
        Strings binds;
    };
    // Key and parent differ, so a mix-up shows: the parent conditions must bind 7 and the key
    // conditions 5.
    const zplData row = Zpl(5, 7, u"North");
    // The row carries version 4 while UpdateWithVersion is called with 3. The SET part therefore
    // binds 4 as the new value, and the WHERE part holds the old version 3 as a literal. The
    // members left unset here are expected as 0 binds, so no column is skipped for lack of a
    // value.
    rasData ras;
    ras.raskeyi = 9;
    ras.rasvgbkeyi = 2;
    ras.rasbezc = ZTWString(u"Grid");
    ras.rasvnrs = 4;
    const std::vector<Case> cases = {
        {"LoadMatching",
         [&](GenericDBMgr &m) {
             ZTObjArr out;
             return m.LoadMatching(row, out);
         },
         std::string("SELECT ") + kZplColumns + " FROM zpl WHERE zplabpkeyi = :1",
         {"int 7"}},
        {"LoadByKey",
         [&](GenericDBMgr &m) {
             zplData r;
             return m.LoadByKey(zplKeyObj(5), r);
         },
         std::string("SELECT ") + kZplColumns + " FROM zpl WHERE zplkeyi = :1",
         {"int 5"}},
        {"Insert",
         [&](GenericDBMgr &m) {
             // A copy goes in, so nothing Insert does to its argument can reach the row that the
             // later cases share by reference.
             zplData r(row);
             return m.Insert(r, 0, 0);
         },
         "INSERT INTO zpl ( zplkeyi, zplabpkeyi, zplbezc ) VALUES ( :1, :2, :3 )",
         {"int 5", "int 7", "text 'North'"}},
        {"Update",
         [&](GenericDBMgr &m) { return m.Update(row); },
         "UPDATE zpl SET zplabpkeyi = :2, zplbezc = :3 WHERE zplkeyi = :1",
         {"int 5", "int 7", "text 'North'"}},
        {"UpdateWithVersion",
         [&](GenericDBMgr &m) { return m.UpdateWithVersion(ras, 3, 3); },
         "UPDATE ras SET rasvgbkeyi = :2, rasbezc = :3, rasvnrs = :4, rasszls = :5, rastyps = :6, rasflgi = :7 "
         "WHERE raskeyi = :1 AND rasvnrs = 3",
         {"int 9", "int 2", "text 'Grid'", "short 4", "short 0", "short 0", "int 0"}},
        {"DeleteMatching",
         [&](GenericDBMgr &m) { return m.DeleteMatching(row); },
         "DELETE FROM zpl WHERE zplabpkeyi = :1",
         {"int 7"}},
        {"DeleteByKey",
         [&](GenericDBMgr &m) { return m.DeleteByKey(zplKeyObj(5)); },
         "DELETE FROM zpl WHERE zplkeyi = :1",
         {"int 5"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor recording;
        // The manager gets no cache on purpose: with one, DeleteMatching sends a SELECT ahead of
        // its DELETE, and the count of one statement below would not hold.
        GenericDBMgr mgr(&recording, nullptr);
        EXPECT_EQ(c.run(mgr), 0);
        // This has to be an ASSERT, because the next lines index statements[0], which does not
        // exist if nothing was sent.
        ASSERT_EQ(recording.statements.size(), 1u);
        EXPECT_EQ(recording.statements[0].sql, c.sql);
        EXPECT_EQ(recording.statements[0].binds, c.binds);
    }
}

// Without a cursor a read looks like a search that found nothing, with return code 0 and cleared
// output, while a write has to report SQL_DISCON so that the caller does not take the change as
// stored.
TEST_F(GenericDBMgrTest, WithoutCursorReadsAnswerEmptyAndWritesReportNoConnection) {
    GenericDBMgr mgr(nullptr, &cache);
    zplData row = Zpl(5, 7, u"North");
    ZTObjArr out(row);
    EXPECT_EQ(mgr.LoadMatching(row, out), 0);
    EXPECT_EQ(out.GetCount(), 0);
    // The row starts with key 1, so the 0 expected below proves that LoadByKey cleared it and did
    // not merely leave it alone.
    zplData loaded = Zpl(1, 2, u"x");
    EXPECT_EQ(mgr.LoadByKey(zplKeyObj(5), loaded), 0);
    EXPECT_EQ(loaded.zplkeyi, 0);

    ZTObjArr keys;
    keys.Add(zplKeyObj(5));
    const std::vector<std::pair<const char *, std::function<int32_t()>>> writes = {
        {"Insert", [&] { return mgr.Insert(row, 1, 1); }},
        {"Update", [&] { return mgr.Update(row); }},
        {"UpdateWithVersion", [&] { return mgr.UpdateWithVersion(row, 2, 1); }},
        {"DeleteMatching", [&] { return mgr.DeleteMatching(row); }},
        {"DeleteByKey", [&] { return mgr.DeleteByKey(zplKeyObj(5)); }},
        {"NewKey", [&] { return mgr.NewKey(row, nullptr, 1); }},
        {"DeleteMany", [&] { return mgr.DeleteMany(keys, 1); }},
    };
    for (const auto &[name, run] : writes)
        EXPECT_EQ(run(), ZTErr::SQL_DISCON) << name;
    // The cache was passed in and Insert was tried with a filled row, so a count of 0 shows that a
    // write that never reached the database leaves no entry.
    EXPECT_EQ(cache.GetCount(), 0);
}

// Table afn has no key columns and stb no parent columns: "WHERE" with nothing after it must
// never reach the database, where a lenient expander would change every row.
TEST_F(GenericDBMgrTest, EmptyKeyOrParentConditionIsRefusedBeforeAnyStatement) {
    GenericDBMgr mgr(&cursor, &cache);
    afnData afn;
    // The filled member does not help: the refusal depends on the table having no key columns, not
    // on the values being zero.
    afn.afnaufkeyi = 3;
    stbData stb = Stb(1, 2, u"a");
    ZTObjArr out;
    ZTObjArr afnRows;
    afnRows.Add(afn);
    // The afn cases lack a key condition and the two stb cases lack a parent condition. DeleteMany
    // appears with both values of its second argument, because single deletes and IN lists build
    // their conditions differently.
    const std::vector<std::pair<const char *, std::function<int32_t()>>> cases = {
        {"Update", [&] { return mgr.Update(afn); }},
        {"UpdateWithVersion", [&] { return mgr.UpdateWithVersion(afn, 4, 1); }},
        {"DeleteByKey", [&] { return mgr.DeleteByKey(afn); }},
        {"DeleteMany", [&] { return mgr.DeleteMany(afnRows, 0); }},
        {"DeleteMany in lists", [&] { return mgr.DeleteMany(afnRows, 1); }},
        {"LoadByKey",
         [&] {
             afnData r;
             return mgr.LoadByKey(afn, r);
         }},
        {"DeleteMatching", [&] { return mgr.DeleteMatching(stb); }},
        {"LoadMatching", [&] { return mgr.LoadMatching(stb, out); }},
    };
    for (const auto &[name, run] : cases)
        EXPECT_EQ(run(), ZTErr::SQL_CMDINVAL) << name;
    // The return codes alone would not rule out a statement that was sent first and reported as
    // invalid afterwards, so the record itself must be empty.
    EXPECT_TRUE(cursor.statements.empty());
}

TEST_F(GenericDBMgrTest, LoadMatchingFillsRowsOfThePatternClassAndMergesThemIntoTheCache) {
    const std::string sql = std::string("SELECT ") + kZplColumns + " FROM zpl WHERE zplabpkeyi = :1";
    // On ties the reply to this exact statement text, whereas Queue, used in other tests, hands
    // replies out in the order of the statements. If the generated text changes, this reply no
    // longer applies.
    cursor.On(sql, Reply{{ZplRow(1, 7, "a"), ZplRow(2, 7, "b")}});
    GenericDBMgr mgr(&cursor, &cache);
    ZTObjArr out;
    // Only the parent 7 of the pattern enters the condition; its key 0 and empty name do not
    // narrow the search.
    ASSERT_EQ(mgr.LoadMatching(Zpl(0, 7, u""), out), 0);
    ASSERT_EQ(out.GetCount(), 2);
    // The cast is unchecked and relies on LoadMatching creating its rows in the class of the
    // pattern, here zplData.
    EXPECT_EQ(static_cast<zplData *>(out.GetAt(1))->zplkeyi, 2);
    EXPECT_EQ(static_cast<zplData *>(out.GetAt(1))->zplbezc, ZTWString(u"b"));
    EXPECT_EQ(cache.GetCount(), 2);
    EXPECT_NE(cache.Find(zplKeyObj(1)), nullptr);

    // Nothing found: 0, no element left behind.
    cursor.On(sql, Reply{});
    // The array still holds the two rows of the first call, so a count of 0 also proves that
    // LoadMatching empties its output before filling it.
    EXPECT_EQ(mgr.LoadMatching(Zpl(0, 7, u""), out), 0);
    EXPECT_EQ(out.GetCount(), 0);

    // A fetch that fails half-way: the code and no partial result.
    Reply failing{{ZplRow(1, 7, "a"), ZplRow(2, 7, "b"), ZplRow(3, 7, "c")}};
    failing.failAtFetch = 1;
    failing.fetchError = ZTErr::DB_ORAERR;
    cursor.On(sql, failing);
    // The rows read before the failure are dropped as well, so a caller never holds a part of the
    // list that could pass for the whole.
    EXPECT_EQ(mgr.LoadMatching(Zpl(0, 7, u""), out), ZTErr::DB_ORAERR);
    EXPECT_EQ(out.GetCount(), 0);
}

TEST_F(GenericDBMgrTest, LoadByKeyClearsTheRowWhenMissingAndIgnoresAKeyOfAnotherTable) {
    GenericDBMgr mgr(&cursor, &cache);
    // The row's key has the same number 4 as the stb key passed next, so only the table of the key
    // can be what makes the call leave the row alone.
    zplData row = Zpl(4, 4, u"old");
    EXPECT_EQ(mgr.LoadByKey(stbKeyObj(4), row), 0);
    EXPECT_EQ(row.zplkeyi, 4) << "a key of another table touches nothing";
    EXPECT_TRUE(cursor.statements.empty());

    // No reply was prepared, so the cursor delivers no row. The return code is still 0: a caller
    // recognises a missing row by the cleared key, not by the code.
    EXPECT_EQ(mgr.LoadByKey(zplKeyObj(4), row), 0);
    EXPECT_EQ(row.zplkeyi, 0);
    EXPECT_TRUE(row.zplbezc.IsEmpty());
    EXPECT_EQ(cache.GetCount(), 0);
}

TEST_F(GenericDBMgrTest, UpdatesThatChangeNoRowReportItAndLeaveTheCache) {
    GenericDBMgr mgr(&cursor, &cache);
    const zplData cached = Zpl(5, 7, u"before");
    ASSERT_EQ(mgr.CacheAdd(cached), 0);
    // This reply lets the statement run without error but change no row. It is queued twice, for
    // Update and UpdateWithVersion; the last Update finds the queue used up and gets the default
    // reply, which counts as a changed row.
    Reply none;
    none.rowsAffected = 0;
    cursor.Queue(none);
    cursor.Queue(none);
    EXPECT_EQ(mgr.Update(Zpl(5, 7, u"after")), ZTErr::SQL_NOUPD);
    rasData ras;
    ras.raskeyi = 5;
    // The statement filters on key and version together, so a row that is gone and a row with
    // another version both end in SQL_NOUPD and cannot be told apart by the code.
    EXPECT_EQ(mgr.UpdateWithVersion(ras, 3, 1), ZTErr::SQL_NOUPD);
    // The cache may follow only a change that the database confirmed. If it were written first, it
    // would now show "after" for a row that still holds "before".
    EXPECT_EQ(static_cast<zplData *>(cache.Find(zplKeyObj(5)))->zplbezc, ZTWString(u"before"));

    // One row changed: the cached copy shows the new values.
    EXPECT_EQ(mgr.Update(Zpl(5, 7, u"after")), 0);
    EXPECT_EQ(static_cast<zplData *>(cache.Find(zplKeyObj(5)))->zplbezc, ZTWString(u"after"));
}

TEST_F(GenericDBMgrTest, DeleteMatchingDropsTheDeletedRowsFromTheCache) {
    const std::string select = std::string("SELECT ") + kZplColumns + " FROM zpl WHERE zplabpkeyi = :1";
    cursor.On(select, Reply{{ZplRow(1, 7, "a"), ZplRow(2, 7, "b")}});
    GenericDBMgr mgr(&cursor, &cache);
    // Row 3 has parent 8, outside the deleted set, and so shows that only the matching entries are
    // dropped and not the whole table's.
    ASSERT_EQ(mgr.CacheAdd(Zpl(3, 8, u"other parent")), 0);
    ASSERT_EQ(mgr.DeleteMatching(Zpl(0, 7, u"")), 0);
    // The SELECT has to come first: the DELETE does not say which keys it removed, and after it
    // the rows could no longer be read.
    EXPECT_EQ(cursor.Texts(), (Strings{select, "DELETE FROM zpl WHERE zplabpkeyi = :1"}));
    EXPECT_EQ(cache.GetCount(), 1);
    EXPECT_NE(cache.Find(zplKeyObj(3)), nullptr);
}

TEST_F(GenericDBMgrTest, DeleteByKeyReturnsTheStatementResult) {
    GenericDBMgr mgr(&cursor, &cache);
    ASSERT_EQ(mgr.CacheAdd(Zpl(5, 7, u"kept")), 0);
    Reply failing;
    failing.executeError = ZTErr::DB_ORAERR;
    // Only the first delete fails. The same call repeated below gets the default reply and
    // succeeds, so the two outcomes differ in nothing but the database's answer.
    cursor.Queue(failing);
    EXPECT_EQ(mgr.DeleteByKey(zplKeyObj(5)), ZTErr::DB_ORAERR);
    EXPECT_NE(cache.Find(zplKeyObj(5)), nullptr) << "a failed delete keeps the cached row";
    EXPECT_EQ(mgr.DeleteByKey(zplKeyObj(5)), 0);
    EXPECT_EQ(cache.Find(zplKeyObj(5)), nullptr);
}

// The keys arrive as stb 1, zpl 2, stb 3, bld 4, zpl 5 and are grouped into stb (1, 3), zpl (2, 5)
// and bld (4). Tables keep the order of their first key, and keys keep their order within a group.
TEST_F(GenericDBMgrTest, DeleteManyRunsOneGroupPerTableInOrderOfFirstAppearance) {
    ZTObjArr keys;
    keys.Add(stbKeyObj(1));
    keys.Add(zplKeyObj(2));
    keys.Add(stbKeyObj(3));
    keys.Add(bldKeyObj(4));
    keys.Add(zplKeyObj(5));
    GenericDBMgr mgr(&cursor, &cache);
    ASSERT_EQ(mgr.DeleteMany(keys, 0), 0);
    EXPECT_EQ(cursor.Texts(), (Strings{"DELETE FROM stb WHERE stbkeyi = :1", "DELETE FROM stb WHERE stbkeyi = :1",
                                       "DELETE FROM zpl WHERE zplkeyi = :1", "DELETE FROM zpl WHERE zplkeyi = :1",
                                       "DELETE FROM bld WHERE bldkeyi = :1"}));
    // Indexes 1 and 3 are the second statements of the stb and zpl groups; their binds show that
    // each statement carries its own key and not the first one again.
    EXPECT_EQ(cursor.statements[1].binds, Strings{"int 3"});
    EXPECT_EQ(cursor.statements[3].binds, Strings{"int 5"});

    cursor.statements.clear();
    // With 1 as second argument each group becomes one statement, and the keys stand as literals
    // in its IN list instead of being bound.
    ASSERT_EQ(mgr.DeleteMany(keys, 1), 0);
    EXPECT_EQ(cursor.Texts(),
              (Strings{"DELETE FROM stb WHERE ( stbkeyi ) IN ( 1, 3 )", "DELETE FROM zpl WHERE ( zplkeyi ) IN ( 2, 5 )",
                       "DELETE FROM bld WHERE ( bldkeyi ) IN ( 4 )"}));
}

TEST_F(GenericDBMgrTest, DeleteManyInListsCutsSingleKeysAtOneThousandAndPairsAtNineHundredNinetyNine) {
    // The expected sizes follow from the cut: 2500 single keys give 1000, 1000 and 500, and 1000
    // pairs give 999 and a last statement with 1.
    struct Case {
        const char *name;
        std::function<void(ZTObjArr &)> fill;
        std::vector<size_t> itemsPerStatement;
    };
    const std::vector<Case> cases = {
        {"2500 single keys",
         [](ZTObjArr &k) {
             for (int32_t i = 1; i <= 2500; ++i)
                 k.Add(bldKeyObj(i));
         },
         {1000, 1000, 500}},
        {"1000 key pairs",
         [](ZTObjArr &k) {
             for (int32_t i = 1; i <= 1000; ++i)
                 k.Add(bkzKeyObj(i, i + 1));
         },
         {999, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor recording;
        GenericDBMgr mgr(&recording, nullptr);
        ZTObjArr keys;
        c.fill(keys);
        ASSERT_EQ(mgr.DeleteMany(keys, 1), 0);
        ASSERT_EQ(recording.statements.size(), c.itemsPerStatement.size());
        for (size_t i = 0; i < c.itemsPerStatement.size(); ++i) {
            const std::string &sql = recording.statements[i].sql;
            const bool pairs = sql.find("bkz") != std::string::npos;
            const std::string head = pairs ? "DELETE FROM bkz WHERE ( bkzbtykeyi, bkzktykeyi ) IN ( "
                                           : "DELETE FROM bld WHERE ( bldkeyi ) IN ( ";
            // Only the start of the text is compared, and the failure message is cut to 80
            // characters, because a statement can list up to a thousand items.
            EXPECT_EQ(sql.compare(0, head.size(), head), 0) << sql.substr(0, 80);
            // Items are separated by ", " (pairs also inside their parentheses).
            size_t commas = 0;
            for (size_t p = sql.find(", "); p != std::string::npos; p = sql.find(", ", p + 1))
                ++commas;
            // The column list of bkz adds one comma of its own, which the integer division
            // absorbs. For 999 pairs there are 1 + 999 + 998 = 1998 commas, and 1999 / 2 gives
            // 999; for one pair there are 2, and 3 / 2 gives 1.
            const size_t items = pairs ? (commas + 1) / 2 : commas + 1;
            EXPECT_EQ(items, c.itemsPerStatement[i]);
            EXPECT_TRUE(recording.statements[i].executed);
        }
    }
}

TEST_F(GenericDBMgrTest, CacheMergeReplacesInPlaceForTheTableClassAndKeepsAnotherClassTwin) {
    RecordingCursor recording;
    // This manager and the plain one below work on the same cache, so the different results come
    // from their merge behaviour alone.
    ProbeStbMgr stb(&recording, &cache);
    ASSERT_EQ(stb.CacheAdd(Stb(1, 10, u"first")), 0);
    // The address is kept to tell the two kinds of merge apart: an update in place leaves it
    // valid, a replacement does not.
    ZTObject *cached = cache.Find(stbKeyObj(1));
    ASSERT_NE(cached, nullptr);
    ASSERT_EQ(stb.CacheMerge(Stb(1, 11, u"second")), 0);
    EXPECT_EQ(cache.Find(stbKeyObj(1)), cached) << "the cached object keeps its identity";
    EXPECT_EQ(static_cast<stbData *>(cached)->stbnumi, 11);

    // The base behaviour replaces the object: a new copy under the same key.
    GenericDBMgr plain(&recording, &cache);
    // From here on the pointer in cached must not be used, since its object has been replaced; the
    // checks below look the entry up again.
    ASSERT_EQ(plain.CacheMerge(Stb(1, 12, u"third")), 0);
    ASSERT_NE(cache.Find(stbKeyObj(1)), nullptr);
    EXPECT_EQ(static_cast<stbData *>(cache.Find(stbKeyObj(1)))->stbnumi, 12);
    EXPECT_EQ(cache.GetCount(), 1);

    // CacheAdd keeps an existing entry.
    EXPECT_EQ(plain.CacheAdd(Stb(1, 13, u"fourth")), 0);
    EXPECT_EQ(static_cast<stbData *>(cache.Find(stbKeyObj(1)))->stbnumi, 12);

    ZTObjArr drop;
    drop.Add(stbKeyObj(1));
    // An element without a cache entry is passed over without an error, so the list may name more
    // than the cache holds.
    drop.Add(Stb(2, 0, u"a row matches no entry"));
    EXPECT_EQ(plain.CacheDropAll(drop), 0);
    EXPECT_EQ(cache.GetCount(), 0);
}

} // namespace generic_dbmgr_test
