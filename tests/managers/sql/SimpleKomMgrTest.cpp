// The component class on the recording cursor: statement texts and binds, the variant
// conditions per element, the flag update over pair lists, the choice of the deletion list,
// the refusals before any statement, and a class that never touches the object cache.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "datamodel/proData.h"
#include "managers/sql/SimpleKomMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace simple_kom_mgr_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

// Runs SimpleKomMgr on a RecordingCursor, which keeps the text and binds of the statements it is
// given and answers them from queued replies, so nothing here depends on stored rows. Replies are
// handed out in the order of the statements, which means a test must queue them before the call
// and in the order the method will ask for them. A statement with no reply queued still succeeds.
// The tests then compare the return code with the recorded texts, binds and transaction events,
// and use a fresh cursor and manager wherever earlier statements would disturb the counts.
const std::string kAllI = ColumnList(komData());
// Statement texts are compared character by character, so both spellings are needed: the list
// loads with an index hint name bare columns, while LoadVariantsByKey and LoadByProKeys prefix
// them with the table.
const std::string kAllA = ColumnList(komData(), "kom");

// The row has the full width of komData because the loads select its whole column list. Key and
// variant must stay the first two columns for the positions 0 and 1 to be right.
Row KomRow(int64_t key, int64_t variant) {
    Row row(static_cast<size_t>(komData().ColumnCount()));
    row[0] = key;
    row[1] = variant;
    return row;
}

ZTKeyArr Ints(std::initializer_list<int32_t> values) {
    ZTKeyArr keys;
    for (int32_t v : values)
        keys.Add(v);
    return keys;
}

TEST(SimpleKomMgrTest, StatementTextsAndBinds) {
    // The lists sql and binds run in parallel: binds[i] holds the values of the statement sql[i].
    // A case that binds nothing still needs an empty entry for its statement.
    struct Case {
        const char *name;
        std::function<int32_t(SimpleKomMgr &)> run;
        Strings sql;
        std::vector<Strings> binds;
        // Only the counting cases set a reply, since they need a row to read the number from; the
        // others do with the empty default.
        Reply reply = {};
    };
    // The lambdas below capture these two by reference, so they have to outlive the case table.
    // Their contents are not checked here, only the statements.
    ZTObjArr out;
    int32_t count = 0;
    // For variant 0 this is the whole statement. For variant 7 the same text is continued with a
    // condition that takes a master row only if its element has no undeleted pro row left.
    const std::string unplace = "UPDATE kom SET komplas = 2, komdokkeyi = 0 WHERE komprokeyi = :1 AND komplas = 1";
    const std::vector<Case> cases = {
        {"LoadVariantsByKey",
         [&](SimpleKomMgr &m) { return m.LoadVariantsByKey(komKeyObj(60, 7), out); },
         {"SELECT " + kAllA + " FROM kom WHERE komkeyi = :1"},
         {{"int 60"}}},
        {"LoadByProList for every variant",
         [&](SimpleKomMgr &m) {
             // Variant 0 drops the variant condition altogether instead of asking for komkavkeyi =
             // 0. The element keys are written into the text, so no bind remains.
             return m.LoadByProList(Ints({5, 6}), 0, out);
         },
         {"SELECT /*+ INDEX(kom kom_i2) */ " + kAllI + " FROM kom WHERE komprokeyi IN ( 5, 6 )"},
         {Strings{}}},
        {"LoadByProList in a variant",
         [&](SimpleKomMgr &m) { return m.LoadByProList(Ints({5}), 7, out); },
         {"SELECT /*+ INDEX(kom kom_i2) */ " + kAllI +
          " FROM kom WHERE komprokeyi IN ( 5 ) AND ( komkavkeyi = :1 OR komkavkeyi = 0 )"},
         {{"int 7"}}},
        {"LoadByKeyList in a variant",
         [&](SimpleKomMgr &m) { return m.LoadByKeyList(Ints({60}), 7, out); },
         {"SELECT /*+ INDEX(kom PK_KOM) */ " + kAllI +
          " FROM kom WHERE komkeyi IN ( 60 ) AND ( komkavkeyi = :1 OR komkavkeyi = 0 )"},
         {{"int 7"}}},
        {"CountByKyp",
         [&](SimpleKomMgr &m) { return m.CountByKyp(kypKeyObj(9, 0), count); },
         {"SELECT COUNT(*) FROM kom WHERE komkypkeyi = :1"},
         {{"int 9"}},
         Reply{{Row{int64_t{2}}}}},
        {"CountPlacedByPro",
         [&](SimpleKomMgr &m) { return m.CountPlacedByPro(proKeyObj(5, 7), count); },
         {"SELECT COUNT(*) FROM kom WHERE komprokeyi = :1 AND ( komkavkeyi = :2 OR komkavkeyi = 0 ) AND komdokkeyi "
          "!= 0"},
         {{"int 5", "int 7"}},
         Reply{{Row{int64_t{2}}}}},
        {"UnplaceByPro for every variant",
         [&](SimpleKomMgr &m) { return m.UnplaceByPro(proKeyObj(5, 0)); },
         {unplace},
         {{"int 5"}}},
        {"UnplaceByPro in a variant",
         [&](SimpleKomMgr &m) { return m.UnplaceByPro(proKeyObj(5, 7)); },
         {unplace + " AND ( komkavkeyi = :2 OR komkavkeyi = 0 AND NOT EXISTS ( SELECT 1 FROM pro WHERE prokeyi = "
                    "kom.komprokeyi AND prodels = 0 ) )"},
         {{"int 5", "int 7"}}},
        {"UnplaceByDok",
         [&](SimpleKomMgr &m) { return m.UnplaceByDok(dokKeyObj(50, 7)); },
         {"UPDATE kom SET komplas = 2, komdokkeyi = 0 WHERE komdokkeyi = :1 AND ( komkavkeyi = :2 OR NOT EXISTS ( "
          "SELECT 1 FROM dok WHERE dokkeyi = :1 ) )"},
         {{"int 50", "int 7"}}},
        // Element 5 asked in variants 7 and 0 reads variants 0 and 7; element 6 only the master.
        {"LoadByProKeys",
         [&](SimpleKomMgr &m) {
             ZTObjArr keys;
             keys.Add(proKeyObj(5, 7));
             keys.Add(proKeyObj(6, 0));
             // The second key for element 5 comes after element 6, so grouping cannot lean on
             // neighbouring keys: three keys still give two statements, one per element. The
             // variants 7 and 0 come out sorted as ( 0, 7 ), and a lone 0 is written with =
             // instead of IN.
             keys.Add(proKeyObj(5, 0));
             return m.LoadByProKeys(keys, out);
         },
         {"SELECT " + kAllA + " FROM kom WHERE komprokeyi = :1 AND komkavkeyi IN ( 0, 7 )",
          "SELECT " + kAllA + " FROM kom WHERE komprokeyi = :1 AND komkavkeyi = 0"},
         {{"int 5"}, {"int 6"}}},
        {"SetIrfs",
         [&](SimpleKomMgr &m) {
             ZTObjArr keys;
             keys.Add(komKeyObj(60, 7));
             // Flag 5 is bound as short 1, so the method reduces the value to yes or no before
             // writing it.
             return m.SetIrfs(keys, 5);
         },
         {"UPDATE kom SET komirfs = :1 WHERE ( komkeyi, komkavkeyi ) IN ( ( 60, 7 ) )"},
         {{"short 1"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor recording;
        recording.Queue(c.reply);
        SimpleKomMgr mgr(&recording, nullptr);
        EXPECT_EQ(c.run(mgr), 0);
        // This has to stop the case on a mismatch, because the loop below indexes the recorded
        // statements by the expected count.
        ASSERT_EQ(recording.Texts(), c.sql);
        // The loop is bounded by the expected binds, so a statement without an entry in the case
        // would go unchecked.
        for (size_t i = 0; i < c.binds.size(); ++i)
            EXPECT_EQ(recording.statements[i].binds, c.binds[i]);
    }
}

// Pairs go 999 to a statement: 2,500 keys make three updates of 999, 999 and 502 keys.
TEST(SimpleKomMgrTest, FlagUpdateCutsPairListsAtTheLimitOfTwoColumnKeys) {
    RecordingCursor cursor;
    SimpleKomMgr mgr(&cursor, nullptr);
    ZTObjArr keys;
    for (int32_t i = 1; i <= 2500; ++i)
        keys.Add(komKeyObj(i, 7));
    ASSERT_EQ(mgr.SetIrfs(keys, 0), 0);
    ASSERT_EQ(cursor.statements.size(), 3u);
    const std::vector<size_t> sizes = {999, 999, 502};
    int32_t first = 1;
    for (size_t s = 0; s < 3; ++s) {
        const std::string &sql = cursor.statements[s].sql;
        // The column pair in front of IN has a comma of its own, so the text is cut there before
        // commas are counted. For 999 keys that leaves 999 commas inside pairs and 998 between
        // them, 1,997 in all; for 502 keys it is 1,003.
        const std::string list = sql.substr(sql.find(" IN "));
        // Two columns per key: one comma inside each pair and one between pairs.
        EXPECT_EQ(static_cast<size_t>(std::count(list.begin(), list.end(), ',')), sizes[s] * 2 - 1);
        // The first keys must be 1, 1000 and 1999. Together with the sizes this shows that no key
        // is lost or sent twice at a cut.
        EXPECT_NE(sql.find("IN ( ( " + std::to_string(first) + ", 7 )"), std::string::npos);
        EXPECT_EQ(cursor.statements[s].binds, Strings{"short 0"});
        first += static_cast<int32_t>(sizes[s]);
    }
    cursor.statements.clear();
    // An empty key list is a success without a statement; an IN list with nothing in it would not
    // be valid Oracle SQL.
    EXPECT_EQ(mgr.SetIrfs(ZTObjArr(), 1), 0);
    EXPECT_TRUE(cursor.statements.empty());
}

// The deletion runs the all-variants list for variant 0 or a component with one row, the
// one-variant list for a component with several rows, and nothing for one without rows.
TEST(SimpleKomMgrTest, DeleteCascadeChoosesItsListByTheRowsOfTheComponent) {
    const std::string countSql = "SELECT /*+ INDEX(kom PK_KOM) */ count(*) FROM kom WHERE komkeyi = :1";
    struct Case {
        const char *name;
        int32_t variant;
        int64_t rows; // -1: no count is made
        size_t deletes;
        const char *last;
    };
    // Eleven deletes are the whole-component list and ten the one-variant list. With the count in
    // front, "only row" records 12 statements, "one of three" 11 and "no row" just the count.
    const std::vector<Case> cases = {
        {"master", 0, -1, 11, "DELETE /*+ INDEX(kom PK_KOM) */ FROM kom WHERE komkeyi = :1"},
        {"only row", 7, 1, 11, "DELETE /*+ INDEX(kom PK_KOM) */ FROM kom WHERE komkeyi = :1"},
        {"one of three", 7, 3, 10, "DELETE FROM kom WHERE komkeyi = :1 AND komkavkeyi = :2"},
        {"no row", 7, 0, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor cursor;
        // Queued only when a count is expected; for the master case the first delete would
        // otherwise receive this reply.
        if (c.rows >= 0)
            cursor.Queue(Reply{{Row{c.rows}}});
        SimpleKomMgr mgr(&cursor, nullptr);
        ASSERT_EQ(mgr.DeleteCascade(60, c.variant), 0);
        const size_t counted = c.rows >= 0 ? 1 : 0;
        ASSERT_EQ(cursor.statements.size(), counted + c.deletes);
        if (counted) {
            EXPECT_EQ(cursor.statements[0].sql, countSql);
        }
        // Without rows no delete runs, so there is no last delete to compare.
        if (c.last) {
            EXPECT_EQ(cursor.statements.back().sql, c.last);
        }
        // The article assignments go only with the whole component.
        bool kaz = false;
        for (const auto &s : cursor.statements)
            kaz = kaz || s.sql.find("FROM kaz") != std::string::npos;
        EXPECT_EQ(kaz, c.deletes == 11);
    }
}

// Two refusals with different causes: a row without an element is turned down although a cursor is
// there, and a write without a cursor reports the lost connection. Neither may leave keys or
// statements behind in the first half.
TEST(SimpleKomMgrTest, InsertsWithoutElementAndWritesWithoutConnectionAreRefused) {
    RecordingCursor cursor;
    SimpleKomMgr mgr(&cursor, nullptr);
    komData row;
    row.komkavkeyi = 7;
    ZTObjArr keys;
    ZTObjArr variants;
    variants.Add(kavKeyObj(7));
    EXPECT_EQ(mgr.InsertChecked(row), VESKNGERR_PRO_NOT_IN_DB);
    EXPECT_EQ(mgr.InsertReturningKey(row, keys), VESKNGERR_PRO_NOT_IN_DB);
    EXPECT_EQ(mgr.InsertForVariants(row, variants, keys), VESKNGERR_PRO_NOT_IN_DB);
    EXPECT_TRUE(cursor.statements.empty());
    EXPECT_EQ(keys.GetCount(), 0);

    SimpleKomMgr offline(nullptr, nullptr);
    // With the element filled in, the missing connection is the only reason left for the inserts
    // to fail.
    row.komprokeyi = 5;
    ZTObjArr komKeys;
    komKeys.Add(komKeyObj(60, 7));
    const std::vector<std::pair<const char *, std::function<int32_t()>>> writes = {
        {"InsertChecked", [&] { return offline.InsertChecked(row); }},
        {"InsertReturningKey", [&] { return offline.InsertReturningKey(row, keys); }},
        {"InsertForVariants", [&] { return offline.InsertForVariants(row, variants, keys); }},
        {"UnplaceByPro", [&] { return offline.UnplaceByPro(proKeyObj(5, 7)); }},
        {"UnplaceByDok", [&] { return offline.UnplaceByDok(dokKeyObj(50, 7)); }},
        {"SetIrfs", [&] { return offline.SetIrfs(komKeys, 1); }},
        {"DeleteCascade", [&] { return offline.DeleteCascade(60, 7); }},
        {"DeleteCascadeMany", [&] { return offline.DeleteCascadeMany(komKeys); }},
    };
    for (const auto &[name, run] : writes)
        EXPECT_EQ(run(), ZTErr::SQL_DISCON) << name;
    ZTObjArr out(komData{});
    EXPECT_EQ(offline.LoadByProKeys(komKeys, out), 0);
    EXPECT_EQ(out.GetCount(), 0);
}

// The class is built without the cache whatever it is given: loads read the database and
// nothing is merged.
TEST(SimpleKomMgrTest, NeverUsesTheObjectCache) {
    RecordingCursor cursor;
    ZTObjHashTable cache;
    komData cached;
    cached.komkeyi = 60;
    cached.komkavkeyi = 7;
    ASSERT_EQ(cache.Add(komKeyObj(60, 7), cached.Clone()), 0);
    // One reply for each of the first two loads. The second includes variant 8, which the cache
    // does not hold.
    cursor.Queue(Reply{{KomRow(60, 7)}});
    cursor.Queue(Reply{{KomRow(60, 7), KomRow(60, 8)}});
    SimpleKomMgr mgr(&cursor, &cache);
    komData row;
    ASSERT_EQ(mgr.LoadByKey(komKeyObj(60, 7), row), 0);
    // Component 60 in variant 7 lies in the cache, so a cache hit would have left this at 0
    // statements.
    EXPECT_EQ(cursor.statements.size(), 1u);
    ZTObjArr out;
    ASSERT_EQ(mgr.LoadVariantsByKey(komKeyObj(60, 7), out), 0);
    EXPECT_EQ(out.GetCount(), 2);
    // Merging the loaded rows would have added variant 8 and made this 2.
    EXPECT_EQ(cache.GetCount(), 1);
    cursor.Queue(Reply{});
    // A load by key that finds no row is an error of its own, not a success with an untouched row.
    EXPECT_EQ(mgr.LoadByKey(komKeyObj(61, 7), row), VESKNGERR_KOM_NOT_IN_DB);
}

// A failing statement of the list rolls back what the list did, unless the caller holds the
// transaction: then the caller decides.
TEST(SimpleKomMgrTest, DeleteCascadeRunsAsAUnit) {
    for (const bool callerTransaction : {false, true}) {
        SCOPED_TRACE(callerTransaction ? "inside the caller's transaction" : "autocommit");
        RecordingCursor cursor;
        if (callerTransaction) {
            // BeginWork records a BEGIN itself, so in this pass the single BEGIN expected below is
            // the caller's and DeleteCascade adds no event.
            ASSERT_EQ(cursor.BeginWork(), 0);
        }
        Reply failing;
        failing.executeError = ZTErr::DB_ORAERR;
        // Variant 0 makes no count, so these four replies serve the first four deletes and the
        // fifth delete fails. Five recorded statements then show that the rest of the list is not
        // run.
        for (int i = 0; i < 4; ++i)
            cursor.Queue(Reply{});
        cursor.Queue(failing);
        SimpleKomMgr mgr(&cursor, nullptr);
        EXPECT_EQ(mgr.DeleteCascade(60, 0), ZTErr::DB_ORAERR);
        EXPECT_EQ(cursor.statements.size(), 5u);
        EXPECT_EQ(cursor.events, callerTransaction ? Strings{"BEGIN"} : (Strings{"BEGIN", "ROLLBACK"}));
    }
    RecordingCursor cursor;
    SimpleKomMgr mgr(&cursor, nullptr);
    ASSERT_EQ(mgr.DeleteCascade(60, 0), 0);
    EXPECT_EQ(cursor.events, (Strings{"BEGIN", "COMMIT"}));
}

} // namespace simple_kom_mgr_test
