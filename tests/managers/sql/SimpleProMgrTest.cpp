// The element queries and writes on the recording cursor: the exact statement texts with their
// binds, the cutting of key lists into IN lists, the page information of elements, the object
// cache on loads and deletions, and the outputs left empty when a step fails.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/ProSearchInfoData.h"
#include "datamodel/aufData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/prorefData.h"
#include "datamodel/rafData.h"
#include "datamodel/shoData.h"
#include "managers/sql/SimpleProMgr.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace simple_pro_mgr_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

// Expected column lists are built from proData itself, so a column added there changes the
// expected texts with it. This plain form serves the selects on pro alone; kAllA, made with the
// table name, serves the joins and the key pair loader.
const std::string kAllI = ColumnList(proData());
const std::string kAllA = ColumnList(proData(), "pro");

// Takes over the keys made with new by the caller and deletes each one. Base pointers let one
// helper serve proKeyObj and aufKeyObj alike. Add receives the object by reference just before the
// delete, so the list must not depend on the original.
ZTObjArr Keys(const std::vector<ZTDataSet2 *> &keys) {
    ZTObjArr out;
    for (ZTDataSet2 *k : keys) {
        out.Add(*k);
        delete k;
    }
    return out;
}

// Variant keys with consecutive numbers: Variants(10, 2) holds 10 and 11, and a count of 0 gives
// an empty list.
ZTObjArr Variants(int32_t first, int32_t count) {
    ZTObjArr out;
    for (int32_t i = 0; i < count; ++i)
        out.Add(kavKeyObj(first + i));
    return out;
}

// "( first, first + 1, ... )" as the IN-list builder writes it.
std::string IntList(int32_t first, int32_t count) {
    // The blanks matter because whole statement texts are compared. The first number follows a
    // blank, the others a comma and a blank, so IntList(10, 2) gives "( 10, 11 )".
    std::string text = "(";
    for (int32_t i = 0; i < count; ++i)
        text += (i == 0 ? " " : ", ") + std::to_string(first + i);
    return text + " )";
}

// A full-width row for loaders that select all columns of pro: one cell for each column, in the
// order of the select list. Only the first three cells are filled; the rest stay empty values.
Row ProRow(int64_t key, int64_t variant) {
    Row row(static_cast<size_t>(proData().ColumnCount()));
    row[0] = key;
    row[1] = variant;
    row[2] = int64_t{1};
    return row;
}

// Each test gets a fresh cursor and cache, so queued replies, recorded statements and cached rows
// never pass from one test to the next.
class SimpleProMgrTest : public ::testing::Test {
protected:
    RecordingCursor cursor;
    ZTObjHashTable cache;
};

// One table entry for each manager call: the call must return 0 and send exactly the listed texts
// and binds. Loaded rows are not looked at here. An entry without a reply also shows that an empty
// result is no error for that call.
TEST_F(SimpleProMgrTest, StatementTextsAndBinds) {
    // The sql list must match all statements of the run, so an additional statement fails the
    // case. binds holds one list for each statement; an empty inner list means that nothing was
    // bound, as when keys stand in the text.
    struct Case {
        const char *name;
        std::function<int32_t(SimpleProMgr &)> run;
        Strings sql;
        std::vector<Strings> binds;
        Reply reply = {};
    };
    // The range condition selects by overlap: an element on pages 1 to 3 is found for 3 to 9,
    // since 1 <= 9 and 3 >= 3. The end of the range is therefore bound before its start, giving 4,
    // 9, 3. The condition ends in a blank, so an added " AND" leaves two blanks in the expected
    // text.
    const std::string pageHead = "SELECT /*+ INDEX(pro pro_i2) */ ";
    const std::string pageCond = " FROM pro WHERE prokatkeyi = :1 AND prosnei <= :2 AND prosnli >= :3 ";
    const Strings pageBinds = {"int 4", "int 9", "int 3"};
    // The lambdas capture this list by reference and share it, so it has to outlive the cases.
    // What one case leaves in it is still there when the next one starts.
    ZTObjArr out;
    const std::vector<Case> cases = {
        {"LoadKeysByPageRange without variants",
         [&](SimpleProMgr &m) { return m.LoadKeysByPageRange(katKeyObj(4), ZTObjArr(), 3, 9, out); },
         {pageHead + "prokeyi, prokavkeyi" + pageCond},
         {pageBinds}},
        {"LoadByPageRange with variants",
         [&](SimpleProMgr &m) { return m.LoadByPageRange(katKeyObj(4), Variants(10, 2), 3, 9, out); },
         {pageHead + kAllI + pageCond + " AND prokavkeyi IN ( 10, 11 )"},
         {pageBinds}},
        {"LoadKeysByMasters sorted without repeats",
         [&](SimpleProMgr &m) {
             // The keys come as 8, 3, 8 with different variants. Only the element number counts
             // for a master, so the expected list is 3, 8: sorted, with the second 8 dropped.
             return m.LoadKeysByMasters(Keys({new proKeyObj(8, 1), new proKeyObj(3, 2), new proKeyObj(8, 2)}), out);
         },
         {"SELECT /*+ INDEX(pro pro_i6) */ prokeyi, prokavkeyi FROM pro WHERE protyps = 2 AND promaskeyi IN ( 3, 8 )"},
         {Strings{}}},
        {"CountByElementLayout",
         [&](SimpleProMgr &m) {
             // The reply supplies a count of 3, but n is local to the lambda and not compared; the
             // case covers the return code, text and bind.
             int32_t n = 0;
             return m.CountByElementLayout(rafKeyObj(12), n);
         },
         {"SELECT COUNT(*) FROM pro WHERE prorafkeyi = :1 "},
         {{"int 12"}},
         Reply{{Row{int64_t{3}}}}},
        {"LoadByJobs",
         [&](SimpleProMgr &m) {
             return m.LoadByJobs(Keys({new aufKeyObj(3), new aufKeyObj(4)}), out);
         },
         {"SELECT " + kAllA +
          " FROM pro, wob, auf WHERE wobobjkeyi = prokeyi AND wobvarkeyi = prokavkeyi AND wobkeyi = aufwobkeyi AND "
          "wobtyps = 170 AND aufkeyi IN ( 3, 4 )"},
         {Strings{}}},
        {"LoadVariantKeys",
         [&](SimpleProMgr &m) { return m.LoadVariantKeys(77, out); },
         {"SELECT pro.prokeyi, pro.prokavkeyi FROM pro WHERE prokeyi = :1 "},
         {{"int 77"}}},
        {"LoadKeysByElementKeys",
         [&](SimpleProMgr &m) {
             ZTKeyArr keys;
             keys.Add(5);
             keys.Add(6);
             return m.LoadKeysByElementKeys(keys, out);
         },
         {"SELECT /*+ INDEX(pro PK_PRO) */ prokeyi, prokavkeyi FROM pro WHERE prokeyi IN ( 5, 6 )"},
         {Strings{}}},
        {"LoadByElementKeys with a variant",
         [&](SimpleProMgr &m) {
             // The element keys are written into the list while the variant goes in as a bind, so
             // 7 becomes :1 although it follows the list.
             ZTKeyArr keys;
             keys.Add(5);
             return m.LoadByElementKeys(keys, 7, out);
         },
         {"SELECT /*+ INDEX(pro PK_PRO) */ " + kAllI + " FROM pro WHERE prokeyi IN ( 5 ) AND prokavkeyi = :1"},
         {{"int 7"}}},
        {"LoadByElementKeys for every variant",
         [&](SimpleProMgr &m) {
             // Variant 0 means no restriction: the condition on prokavkeyi and its bind both
             // disappear.
             ZTKeyArr keys;
             keys.Add(5);
             return m.LoadByElementKeys(keys, 0, out);
         },
         {"SELECT /*+ INDEX(pro PK_PRO) */ " + kAllI + " FROM pro WHERE prokeyi IN ( 5 )"},
         {Strings{}}},
        {"LoadByShop without variants",
         [&](SimpleProMgr &m) { return m.LoadByShop(shoKeyObj(21, 0), ZTObjArr(), out); },
         {"SELECT /*+ Ordered */ " + kAllA +
          " FROM psz, pro WHERE pszshokeyi = :1 AND prokeyi = pszprokeyi AND prokavkeyi = pszkavkeyi ORDER BY psznumi"},
         {{"int 21"}}},
        {"LoadByShop with variants",
         [&](SimpleProMgr &m) { return m.LoadByShop(shoKeyObj(21, 0), Variants(10, 1), out); },
         {"SELECT /*+ Ordered */ " + kAllA +
          " FROM psz, pro WHERE pszshokeyi = :1 AND prokeyi = pszprokeyi AND prokavkeyi = pszkavkeyi AND pszkavkeyi "
          "IN ( 10 ) ORDER BY psznumi"},
         {{"int 21"}}},
        {"LoadCatalogNames",
         [&](SimpleProMgr &m) {
             // Both columns of the key are needed here, so the list is made of pairs. The names
             // are then read through a subselect, which returns a catalogue once even if both
             // elements belong to it.
             return m.LoadCatalogNames(Keys({new proKeyObj(1, 10), new proKeyObj(2, 10)}), out);
         },
         {"SELECT katkeyi, katbezc FROM kat WHERE katkeyi IN ( SELECT prokatkeyi FROM pro WHERE ( prokeyi, prokavkeyi "
          ") IN ( ( 1, 10 ), ( 2, 10 ) ) )"},
         {Strings{}}},
        {"LoadVariantNames",
         [&](SimpleProMgr &m) { return m.LoadVariantNames(Keys({new proKeyObj(1, 10)}), out); },
         {"SELECT kavkeyi, kavbezc FROM kav WHERE kavkeyi IN ( SELECT prokavkeyi FROM pro WHERE ( prokeyi, prokavkeyi "
          ") IN ( ( 1, 10 ) ) )"},
         {Strings{}}},
        {"LoadElementTypeNames",
         [&](SimpleProMgr &m) { return m.LoadElementTypeNames(Keys({new proKeyObj(1, 10)}), out); },
         {"SELECT etykeyi, etybezc FROM ety WHERE etykeyi IN ( SELECT proetykeyi FROM pro WHERE ( prokeyi, prokavkeyi "
          ") IN ( ( 1, 10 ) ) )"},
         {Strings{}}},
        {"LoadByKeyPairs",
         [&](SimpleProMgr &m) { return m.LoadByKeyPairs(Keys({new proKeyObj(1, 10)}), out); },
         {"SELECT " + kAllA + " FROM pro WHERE ( prokeyi, prokavkeyi ) IN ( ( 1, 10 ) )"},
         {Strings{}}},
        {"LoadCopyOfMaster",
         [&](SimpleProMgr &m) {
             // The given element number is compared with promaskeyi, not prokeyi: 40 is the
             // master, and the row sought is its copy in variant 10.
             proData row;
             return m.LoadCopyOfMaster(proKeyObj(40, 10), row);
         },
         {"SELECT " + kAllI + " FROM pro WHERE promaskeyi = :1 AND prokavkeyi = :2 AND protyps = 2"},
         {{"int 40", "int 10"}}},
        {"ReadVersion",
         [&](SimpleProMgr &m) {
             int16_t version = 0;
             return m.ReadVersion(proKeyObj(40, 10), version);
         },
         {"SELECT provnrs FROM pro WHERE prokeyi = :1 AND prokavkeyi = :2"},
         {{"int 40", "int 10"}}},
        {"LoadSingleArticleSharers with a variant",
         [&](SimpleProMgr &m) {
             // Both NOT EXISTS parts demand a single aezartkeyi on each side. If 5 and 6 hold only
             // article 9 in variant 10, they form a pair; an element 7 with articles 9 and 10 is
             // left out, and so is 5 itself through the <> on aezprokeyi.
             ZTKeyArr keys;
             keys.Add(5);
             return m.LoadSingleArticleSharers(keys, 10, out);
         },
         {"SELECT /*+ Ordered */ p1.prokeyi, p1.prokavkeyi, p2.prokeyi FROM pro p1, aez a1, aez a2, pro p2 WHERE "
          "p1.prokeyi IN ( 5 ) AND p1.prokavkeyi = :1 AND a1.aezprokeyi = p1.prokeyi AND a1.aezkavkeyi = "
          "p1.prokavkeyi AND NOT EXISTS ( SELECT 1 FROM aez a3 WHERE a3.aezprokeyi = a1.aezprokeyi AND a3.aezkavkeyi "
          "= a1.aezkavkeyi AND a3.aezartkeyi <> a1.aezartkeyi ) AND a2.aezartkeyi = a1.aezartkeyi AND a2.aezkavkeyi "
          "= a1.aezkavkeyi AND a2.aezprokeyi <> a1.aezprokeyi AND p2.prokeyi = a2.aezprokeyi AND p2.prokavkeyi = "
          "a2.aezkavkeyi AND NOT EXISTS ( SELECT 1 FROM aez a4 WHERE a4.aezprokeyi = a2.aezprokeyi AND "
          "a4.aezkavkeyi = a2.aezkavkeyi AND a4.aezartkeyi <> a2.aezartkeyi )"},
         {{"int 10"}}},
        {"LoadKeysOfCatalog",
         [&](SimpleProMgr &m) { return m.LoadKeysOfCatalog(4, out); },
         {"SELECT prokeyi, MIN(prokavkeyi) FROM pro WHERE prokatkeyi = :1 GROUP BY prokeyi"},
         {{"int 4"}}},
        {"UpdateAreaValues",
         [&](SimpleProMgr &m) { return m.UpdateAreaValues(proKeyObj(40, 10), 1.5, 0.25); },
         {"UPDATE pro SET proaraf = :3, proarrf = :4 WHERE prokeyi = :1 AND prokavkeyi = :2"},
         {{"int 40", "int 10", "double 1.500000", "double 0.250000"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A cursor of its own for each case keeps the recorded statements of earlier cases out of
        // the comparison. The cache is shared by the whole table.
        RecordingCursor recording;
        recording.Queue(c.reply);
        SimpleProMgr mgr(&recording, &cache);
        EXPECT_EQ(c.run(mgr), 0);
        // This has to stop the case on a difference, because the loop below indexes the recorded
        // statements by the expected binds.
        ASSERT_EQ(recording.Texts(), c.sql);
        // The expected binds follow the marker numbers, not their place in the text:
        // UpdateAreaValues writes :3 and :4 first, yet 40 and 10 for :1 and :2 lead the list.
        for (size_t i = 0; i < c.binds.size(); ++i)
            EXPECT_EQ(recording.statements[i].binds, c.binds[i]);
    }
}

// 2,500 variant keys: three statements of 1000, 1000 and 500 keys, rows joined in chunk order.
TEST_F(SimpleProMgrTest, PageRangeCutsVariantKeysIntoListsOfAThousand) {
    // One reply for each expected statement, with elements 1, 2 and 3, so the order of the joined
    // rows shows which chunk each came from.
    for (int64_t element : {1, 2, 3})
        cursor.Queue(Reply{{ProRow(element, 10)}});
    // The manager is given no cache here; loading must work without one.
    SimpleProMgr mgr(&cursor, nullptr);
    ZTObjArr out;
    ASSERT_EQ(mgr.LoadByPageRange(katKeyObj(4), Variants(1, 2500), 1, 2, out), 0);
    ASSERT_EQ(cursor.statements.size(), 3u);
    const std::string head = "SELECT /*+ INDEX(pro pro_i2) */ " + kAllI +
                             " FROM pro WHERE prokatkeyi = :1 AND prosnei <= :2 AND prosnli >= :3  AND prokavkeyi IN ";
    // The cuts must neither skip nor repeat a key: 1 to 1000, 1001 to 2000, then 2001 to 2500. The
    // catalogue and page binds are the same text in each statement.
    EXPECT_EQ(cursor.statements[0].sql, head + IntList(1, 1000));
    EXPECT_EQ(cursor.statements[1].sql, head + IntList(1001, 1000));
    EXPECT_EQ(cursor.statements[2].sql, head + IntList(2001, 500));
    ASSERT_EQ(out.GetCount(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<proData *>(out.GetAt(i))->prokeyi, i + 1);
}

// The list loaders run nothing for an empty list and keep nothing when a later chunk fails.
TEST_F(SimpleProMgrTest, ListLoadersOnEmptyListsAndFailingChunks) {
    SimpleProMgr mgr(&cursor, &cache);
    ZTObjArr out(proData{});
    ZTKeyArr none;
    // Calls with nothing to look for. LoadKeysOfCatalog takes a number instead of a list, and its
    // catalogue key 0 is treated the same way.
    const std::vector<std::pair<const char *, std::function<int32_t()>>> empty = {
        {"LoadKeysByMasters", [&] { return mgr.LoadKeysByMasters(ZTObjArr(), out); }},
        {"LoadByJobs", [&] { return mgr.LoadByJobs(ZTObjArr(), out); }},
        {"LoadKeysByElementKeys", [&] { return mgr.LoadKeysByElementKeys(none, out); }},
        {"LoadByElementKeys", [&] { return mgr.LoadByElementKeys(none, 3, out); }},
        {"LoadCatalogNames", [&] { return mgr.LoadCatalogNames(ZTObjArr(), out); }},
        {"LoadPageInfo", [&] { return mgr.LoadPageInfo(ZTObjArr(), out); }},
        {"LoadByKeyPairs", [&] { return mgr.LoadByKeyPairs(ZTObjArr(), out); }},
        {"LoadSingleArticleSharers", [&] { return mgr.LoadSingleArticleSharers(none, 0, out); }},
        {"LoadKeysOfCatalog", [&] { return mgr.LoadKeysOfCatalog(0, out); }},
    };
    for (const auto &[name, run] : empty) {
        // A row is put in before each call, so a loader that returns early without clearing its
        // output fails the count below.
        out.Add(proData{});
        EXPECT_EQ(run(), 0) << name;
        EXPECT_EQ(out.GetCount(), 0) << name;
    }
    EXPECT_TRUE(cursor.statements.empty());

    // 1001 keys are one more than a list takes, which forces a second statement holding only key
    // 1001.
    ZTKeyArr keys;
    for (int32_t i = 1; i <= 1001; ++i)
        keys.Add(i);
    cursor.Queue(Reply{{ProRow(1, 10), ProRow(2, 10)}});
    // The second chunk has rows too but reports an error while fetching, so the failure comes
    // after the first chunk was read successfully.
    Reply failing{{ProRow(3, 10), ProRow(4, 10)}};
    failing.failAtFetch = 1;
    failing.fetchError = ZTErr::DB_ORAERR;
    cursor.Queue(failing);
    EXPECT_EQ(mgr.LoadByElementKeys(keys, 0, out), ZTErr::DB_ORAERR);
    // The two rows of the successful first chunk must go as well; a caller never gets a partial
    // result along with an error code.
    EXPECT_EQ(out.GetCount(), 0);
    EXPECT_EQ(cursor.statements.size(), 2u);
}

// Page information: the first document of each element counts; document pages become printed
// pages through the folio, or 0 without one; the last element carries over to the next chunk.
TEST_F(SimpleProMgrTest, PageInfoShiftsPagesByTheFolioAndKeepsTheFirstDocument) {
    // Builds a result row in the column order of the page information select. docFirst is the
    // first page of the document and printed the page number printed there; printed is a Value so
    // that it can be left empty.
    auto info = [](int64_t key, int64_t variant, const char *status, int64_t from, int64_t to, int64_t docFirst,
                   mgrtest::Value printed) {
        return Row{key, variant, std::string(status), from, to, std::string("A"), std::string("1"), docFirst, printed};
    };
    // Keys of two columns go 999 to a list: the second statement holds 1000 and 1001.
    ZTObjArr elements;
    // 1001 pairs are split into 999 and 2. With the limit of 1000 used for single keys, the second
    // list would hold only one pair.
    for (int32_t i = 1; i <= 1001; ++i)
        elements.Add(proKeyObj(i, 10));
    // Element 1 comes with two documents, and the second would give pages 10 and 11 (5 - 4 + 9 and
    // 6 - 4 + 9) if it were taken. Element 2 has no printed page number.
    cursor.Queue(Reply{{info(1, 10, "open", 5, 6, 1, int64_t{3}), info(1, 10, "done", 5, 6, 4, int64_t{9}),
                        info(2, 10, "open", 5, 6, 1, mgrtest::Value{}), info(999, 10, "open", 2, 2, 1, int64_t{1})}});
    // Element 999 ended the first reply and starts this one. It must be recognised as a repeat
    // although it comes from another statement, so its status stays "open".
    cursor.Queue(Reply{{info(999, 10, "again", 2, 2, 1, int64_t{1}), info(1000, 10, "open", 8, 9, 5, int64_t{5})}});
    SimpleProMgr mgr(&cursor, &cache);
    ZTObjArr out;
    ASSERT_EQ(mgr.LoadPageInfo(elements, out), 0);
    ASSERT_EQ(cursor.statements.size(), 2u);
    EXPECT_NE(cursor.statements[0].sql.find("WHERE ( prokeyi, prokavkeyi ) IN ( ( 1, 10 ), ( 2, 10 ), "),
              std::string::npos);
    EXPECT_NE(cursor.statements[1].sql.find("IN ( ( 1000, 10 ), ( 1001, 10 ) ) AND dokkatkeyi = prokatkeyi"),
              std::string::npos)
        << cursor.statements[1].sql;
    struct Expect {
        int32_t key;
        const char16_t *status;
        int32_t from;
        int32_t to;
    };
    // A page becomes page - docFirst + printed. Element 1 gives 5 - 1 + 3 = 7 and 6 - 1 + 3 = 8;
    // element 1000 gives 8 - 5 + 5 = 8 and 9. Without a printed number both pages are 0.
    const std::vector<Expect> expected = {
        {1, u"open", 7, 8}, {2, u"open", 0, 0}, {999, u"open", 2, 2}, {1000, u"open", 8, 9}};
    // Four entries for 1001 keys: an element for which no row comes back gets no entry, not an
    // empty one.
    ASSERT_EQ(out.GetCount(), static_cast<int32_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto *got = static_cast<ProSearchInfoData *>(out.GetAt(static_cast<int32_t>(i)));
        EXPECT_EQ(got->prokeyi, expected[i].key);
        EXPECT_EQ(got->stabez, ZTWString(expected[i].status));
        EXPECT_EQ(got->pagfrom, expected[i].from);
        EXPECT_EQ(got->pagto, expected[i].to);
    }
    // Page information is put together from a join, and none of it may end up in the object cache.
    EXPECT_EQ(cache.GetCount(), 0);
}

TEST_F(SimpleProMgrTest, LoadByKeyAnswersFromTheCacheOrReportsTheMissingElement) {
    proData cached;
    cached.prokeyi = 40;
    cached.prokavkeyi = 10;
    cached.probezc = ZTWString(u"Cached");
    // The cache receives a clone, not the local object, which would be gone at the end of the
    // test.
    ASSERT_EQ(cache.Add(proKeyObj(40, 10), cached.Clone()), 0);
    SimpleProMgr mgr(&cursor, &cache);
    proData row;
    EXPECT_EQ(mgr.LoadByKey(proKeyObj(40, 10), row), 0);
    EXPECT_EQ(row.probezc, ZTWString(u"Cached"));
    EXPECT_TRUE(cursor.statements.empty());

    // Nothing is cached or queued for element 41, so the manager has to ask the database once and
    // report the missing row as an error.
    EXPECT_EQ(mgr.LoadByKey(proKeyObj(41, 10), row), 0xE0023);
    // row still held element 40 from the hit above; a failed load must not leave those old values
    // behind.
    EXPECT_EQ(row.prokeyi, 0);
    EXPECT_EQ(cursor.statements.size(), 1u);
}

// A copy of a master: the first row only (the select is ended before the next statement), a
// cleared row when there is none.
TEST_F(SimpleProMgrTest, CopyOfMasterReadsOneRowAndEndsTheSelect) {
    // Two copies are offered, but only the first, 50, is taken.
    cursor.Queue(Reply{{ProRow(50, 10), ProRow(51, 10)}});
    SimpleProMgr mgr(&cursor, &cache);
    proData row;
    ASSERT_EQ(mgr.LoadCopyOfMaster(proKeyObj(40, 10), row), 0);
    EXPECT_EQ(row.prokeyi, 50);
    // The start value 5 makes the reset visible: without a row the version must become 0. The
    // return code stays 0, unlike LoadByKey, which reports a missing element as an error.
    int16_t version = 5;
    cursor.Queue(Reply{});
    EXPECT_EQ(mgr.ReadVersion(proKeyObj(40, 10), version), 0);
    EXPECT_EQ(version, 0);
    // row still holds copy 50 here, so the check for 0 shows that it is cleared when no copy
    // exists.
    cursor.Queue(Reply{});
    ASSERT_EQ(mgr.LoadCopyOfMaster(proKeyObj(40, 11), row), 0);
    EXPECT_EQ(row.prokeyi, 0);
}

// Deleting an element: with several variants only the given one (20 statements, two values),
// else every variant (23 statements, one value); either way its cached rows are dropped.
TEST_F(SimpleProMgrTest, DeleteCascadeChoosesTheListByTheNumberOfVariants) {
    // statements includes the leading count select. Of binds only the length is used below, to
    // decide whether the first delete must contain :2.
    struct Case {
        const char *name;
        int64_t variants;
        size_t statements;
        Strings binds;
        int32_t remaining; // cached rows of element 40 left
    };
    // With two variants only the cached row of variant 10 goes and the one of 11 stays. With one
    // variant the whole element is deleted, so both cached rows go, even the one the count did not
    // include.
    const std::vector<Case> cases = {{"two variants", 2, 1 + 20, {"int 40", "int 10"}, 1},
                                     {"one variant", 1, 1 + 23, {"int 40"}, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor recording;
        ZTObjHashTable rows;
        // Both cases start with cached rows for variants 10 and 11, so the difference in what
        // remains comes only from the count in the reply.
        for (int32_t variant : {10, 11}) {
            proData row;
            row.prokeyi = 40;
            row.prokavkeyi = variant;
            ASSERT_EQ(rows.Add(proKeyObj(40, variant), row.Clone()), 0);
        }
        // Answers the count select, which has to run first because its result chooses the list of
        // deletes.
        recording.Queue(Reply{{Row{c.variants}}});
        SimpleProMgr mgr(&recording, &rows);
        ASSERT_EQ(mgr.DeleteCascade(proKeyObj(40, 10)), 0);
        ASSERT_EQ(recording.statements.size(), c.statements);
        EXPECT_EQ(recording.statements[0].sql, "SELECT /*+ INDEX(pro pk_pro) */ count(*) FROM pro WHERE prokeyi = :1");
        EXPECT_EQ(recording.statements[1].sql.find(":2") != std::string::npos, c.binds.size() == 2);
        EXPECT_EQ(rows.GetCount(), c.remaining);
        EXPECT_EQ(rows.Find(proKeyObj(40, 10)), nullptr);
    }
    // Variant 0 stands for the whole element: no count. Cached rows of the tables the lists
    // delete from leave the cache; rows of other tables stay.
    komData component;
    // The component is tied to element 40 only by komprokeyi; its own cache key is 60, so it
    // cannot be found under the element's key.
    component.komkeyi = 60;
    component.komprokeyi = 40;
    ASSERT_EQ(cache.Add(komKeyObj(60, 0), component.Clone()), 0);
    kavData variant;
    variant.kavkeyi = 10;
    ASSERT_EQ(cache.Add(kavKeyObj(10), variant.Clone()), 0);
    SimpleProMgr mgr(&cursor, &cache);
    ASSERT_EQ(mgr.DeleteCascade(proKeyObj(40, 0)), 0);
    EXPECT_EQ(cache.Find(komKeyObj(60, 0)), nullptr);
    EXPECT_NE(cache.Find(kavKeyObj(10)), nullptr);
    // 23 and not 24: with variant 0 the list for all variants starts at once, without the count
    // select in front.
    EXPECT_EQ(cursor.statements.size(), 23u);
    EXPECT_EQ(cursor.statements.back().sql,
              "DELETE /*+ INDEX(wob wob_i2) */ FROM wob WHERE wobobjkeyi = :1 AND wobtyps = 170");
}

TEST_F(SimpleProMgrTest, WritesRefuseMissingParentsAndAMissingConnection) {
    // Each insert needs a catalogue and a variant. The row has only the variant at first, so all
    // three calls must report the missing catalogue, even the one that is given its variants as a
    // list.
    SimpleProMgr mgr(&cursor, &cache);
    proData row;
    row.prokavkeyi = 10;
    ZTObjArr keys;
    EXPECT_EQ(mgr.Insert(row), 0xE0016);
    EXPECT_EQ(mgr.InsertReturningKey(row, keys), 0xE0016);
    EXPECT_EQ(mgr.InsertIntoVariants(row, Variants(10, 2), keys), 0xE0016);
    // Now the other way round: the catalogue is set and the variant missing, which has a code of
    // its own.
    row.prokatkeyi = 4;
    row.prokavkeyi = 0;
    EXPECT_EQ(mgr.Insert(row), 0xE0017);
    // The parents are checked before anything is sent, so a refused insert leaves no partial write
    // and no keys in the output.
    EXPECT_TRUE(cursor.statements.empty());
    EXPECT_EQ(keys.GetCount(), 0);

    SimpleProMgr offline(nullptr, &cache);
    // The variant is set again so that the row has both parents and the missing connection is the
    // only reason left to refuse the insert.
    row.prokavkeyi = 10;
    EXPECT_EQ(offline.Insert(row), ZTErr::SQL_DISCON);
    EXPECT_EQ(offline.DeleteCascade(proKeyObj(40, 10)), ZTErr::SQL_DISCON);
    EXPECT_EQ(offline.DeleteAllVariantsCascade(40), ZTErr::SQL_DISCON);
    EXPECT_EQ(offline.UpdateAreaValues(proKeyObj(40, 10), 1.0, 2.0), ZTErr::SQL_DISCON);
}

} // namespace simple_pro_mgr_test
