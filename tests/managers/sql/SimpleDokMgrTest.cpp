// The document selections on the recording cursor: statement texts with their binds (also with
// gaps in the marker numbers), the 200-pair and 200-job chunks written as literals, the key
// lists that bypass the cache, and outputs left empty when a later chunk fails.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/artData.h"
#include "datamodel/aufData.h"
#include "datamodel/bnuData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/pavData.h"
#include "datamodel/proData.h"
#include "datamodel/strData.h"
#include "managers/sql/SimpleDokMgr.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace simple_dok_mgr_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

// Checks which statements SimpleDokMgr sends for each document selection and what it does with the
// rows. A recording cursor keeps texts and binds and hands out queued replies in order, one for
// each statement, so a test that queues several depends on how the manager cuts its lists. The
// first test compares a table of calls with full texts; the later ones cover chunk limits, the
// cache, failures between chunks, and calls without a connection or with a zero key. This column
// list is shared by the expected texts.
const std::string kAllA = ColumnList(dokData(), "dok");

// Builds a reply row as wide as dokData, with document key and variant in the first two columns,
// which is where the loads read them. The third is fixed at 4 and the rest stay empty.
Row DokRow(int64_t key, int64_t variant) {
    Row row(static_cast<size_t>(dokData().ColumnCount()));
    row[0] = key;
    row[1] = variant;
    row[2] = int64_t{4};
    return row;
}

// Gives a user key with a name; a default bnuKeyObj stands for no user and leaves the object
// rights out of the statement.
bnuKeyObj User(const char16_t *name) {
    bnuKeyObj user;
    user.bnunamc = ZTWString(name);
    return user;
}

TEST(SimpleDokMgrTest, StatementTextsAndBinds) {
    // Each case pairs a call with its expected texts and, by statement, the binds in marker order.
    // Strings{} means that a statement must bind nothing, as with the literal lists.
    struct Case {
        const char *name;
        std::function<int32_t(SimpleDokMgr &)> run;
        Strings sql;
        std::vector<Strings> binds;
    };
    ZTObjArr out;
    // The bracket after IN stays open at the end of this text; either overlap or the case's own
    // ending closes it.
    const std::string sel = "SELECT " + kAllA +
                            " FROM dok WHERE ( dokkeyi, dokkavkeyi ) IN ( SELECT dokkeyi, "
                            "dokkavkeyi FROM dok, pro WHERE ";
    // Two page ranges overlap if neither ends before the other begins. An element on pages 2 to 4
    // meets a document on 4 to 5, since 5 >= 2 and 4 <= 4, but not one on 6 to 8, since 6 <= 4
    // fails.
    const std::string overlap = "AND ( dokkavkeyi = prokavkeyi ) AND ( doksnli >= prosnei AND doksnei <= prosnli ) )";
    // The trailing blank matters: optional conditions are appended directly, each starting with
    // AND and ending with a blank of its own.
    const std::string katHead = "SELECT /*+ INDEX(dok dok_i2) */ " + kAllA + " FROM dok WHERE ( dokkatkeyi = :1 ) ";
    // Binds follow the marker numbers, not the text: the page loads bind the two pages as :1 and
    // :2 and the variant or project as :3, although that condition comes first. A component with
    // variant 0 is a master, so its statement drops the variant condition and binds the key alone.
    const std::vector<Case> cases = {
        {"LoadByArt",
         [&](SimpleDokMgr &m) { return m.LoadByArt(artKeyObj(300, 7), out); },
         {sel +
          "( ( prokeyi, prokavkeyi ) IN ( SELECT aezprokeyi, aezkavkeyi FROM aez WHERE aezartkeyi = :1 AND "
          "aezkavkeyi = :2 ) ) " +
          overlap},
         {{"int 300", "int 7"}}},
        {"LoadByKom in a variant",
         [&](SimpleDokMgr &m) { return m.LoadByKom(komKeyObj(60, 7), out); },
         {sel +
          "( ( prokeyi, prokavkeyi ) IN ( SELECT komprokeyi, komkavkeyi FROM kom WHERE komkeyi = :1 AND "
          "komkavkeyi = :2 ) ) " +
          overlap},
         {{"int 60", "int 7"}}},
        {"LoadByKom of a master",
         [&](SimpleDokMgr &m) { return m.LoadByKom(komKeyObj(60, 0), out); },
         {sel + "( prokeyi IN ( SELECT komprokeyi FROM kom WHERE komkeyi = :1 ) ) " + overlap},
         {{"int 60"}}},
        {"LoadByPro",
         [&](SimpleDokMgr &m) { return m.LoadByPro(proKeyObj(5, 7), out); },
         {sel + "( prokeyi = :1 ) AND ( prokavkeyi = :2 ) AND ( dokkavkeyi = prokavkeyi )  AND ( doksnli >= prosnei "
                "AND doksnei <= prosnli ) )"},
         {{"int 5", "int 7"}}},
        {"LoadByKavPages",
         [&](SimpleDokMgr &m) { return m.LoadByKavPages(kavKeyObj(7), 3, 5, out); },
         {"SELECT DISTINCT " + kAllA +
          " FROM dok WHERE ( dokkavkeyi = :3 ) AND ( ( doksnli >= :1 AND doksnei <= :2 ) ) ORDER BY doksnei "},
         {{"int 3", "int 5", "int 7"}}},
        {"LoadByKatPages",
         [&](SimpleDokMgr &m) { return m.LoadByKatPages(katKeyObj(4), 3, 5, out); },
         {"SELECT DISTINCT /*+ INDEX(dok dok_i2) */ " + kAllA +
          " FROM dok WHERE ( dokkatkeyi = :3 ) AND ( ( doksnli >= :1 AND doksnei <= :2 ) ) ORDER BY doksnei "},
         {{"int 3", "int 5", "int 4"}}},
        {"LoadVariants",
         [&](SimpleDokMgr &m) { return m.LoadVariants(50, out); },
         {"SELECT DISTINCT " + kAllA + " FROM dok WHERE dokkeyi = :1 "},
         {{"int 50"}}},
        {"LoadByDva",
         [&](SimpleDokMgr &m) { return m.LoadByDva(dvaKeyObj(80), out); },
         {"SELECT " + kAllA +
          " FROM dok WHERE dokkeyi IN ( SELECT dvadokkeyi FROM dva WHERE dvakeyi = :1 ) AND EXISTS "
          "( SELECT 1 FROM kav WHERE kavkeyi = dok.dokkavkeyi )"},
         {{"int 80"}}},
        {"LoadByProAnyVariant",
         [&](SimpleDokMgr &m) { return m.LoadByProAnyVariant(5, out); },
         {"SELECT DISTINCT /*+ INDEX(dok dok_i2) */ " + kAllA +
          " FROM dok, pro WHERE ( prokeyi = :1 ) AND ( dokkatkeyi = prokatkeyi ) AND ( dokkavkeyi = prokavkeyi ) AND ( "
          "( doksnli >= prosnei AND doksnei <= prosnli ) ) ORDER BY doksnei "},
         {{"int 5"}}},
        {"LoadByKat by project alone",
         [&](SimpleDokMgr &m) {
             // Default key objects switch their conditions off, which leaves the project as the
             // only condition and the only bind.
             return m.LoadByKat(katKeyObj(4), strKeyObj(), bnuKeyObj(), pavKeyObj(), kavKeyObj(), 0, out);
         },
         {katHead},
         {{"int 4"}}},
        // Markers :1, :4 and :5 only: the positions between stay unbound.
        {"LoadByKat by pagination and variant",
         [&](SimpleDokMgr &m) {
             // Each optional condition owns a fixed number: structure :2, user :3, pagination :4,
             // variant :5. The numbers do not move up when a condition is left out, so positions 2
             // and 3 are recorded as unbound.
             return m.LoadByKat(katKeyObj(4), strKeyObj(), bnuKeyObj(), pavKeyObj(30), kavKeyObj(7), 0, out);
         },
         {katHead + "AND ( dokkeyi IN ( SELECT pagdokkeyi FROM pag WHERE pagpavkeyi = :4 ) ) AND ( dokkavkeyi = :5 ) "},
         {{"int 4", "unbound", "unbound", "int 30", "int 7"}}},
        {"LoadByKat for a user, by structure, ordered",
         [&](SimpleDokMgr &m) {
             // A user brings in the join with obz. DISTINCT is needed there, because a document
             // with one right for the user and another for a workgroup would otherwise come back
             // twice. Marker :3 occurs twice but is bound once.
             return m.LoadByKat(katKeyObj(4), strKeyObj(2), User(u"anna"), pavKeyObj(), kavKeyObj(), 1, out);
         },
         {"SELECT DISTINCT /*+ INDEX(dok dok_i2) */ " + kAllA +
          " FROM dok, obz WHERE dokkatkeyi = :1 AND dokkeyi = obzobjkeyi AND obztyps = 150 AND dokkavkeyi = obzvarkeyi "
          "AND ( obzbnunamc = :3 OR obzagrkeyi IN ( SELECT bazagrkeyi FROM baz WHERE bazbnunamc = :3 ) ) AND ( "
          "dokstrkeyi = :2 ) ORDER BY doksnei "},
         {{"int 4", "int 2", "text 'anna'"}}},
        {"LoadByArtList",
         [&](SimpleDokMgr &m) {
             ZTObjArr articles;
             articles.Add(artKeyObj(300, 7));
             articles.Add(artKeyObj(301, 7));
             return m.LoadByArtList(articles, out);
         },
         {sel +
          "( ( prokeyi, prokavkeyi ) IN ( SELECT aezprokeyi, aezkavkeyi FROM aez WHERE ( aezartkeyi, aezkavkeyi ) "
          "IN ((300,7),(301,7)) ) ) " +
          overlap},
         {Strings{}}},
        {"LoadByKeyList",
         [&](SimpleDokMgr &m) {
             ZTObjArr keys;
             keys.Add(dokKeyObj(50, 7));
             keys.Add(kavKeyObj(9)); // another class than the first: left out
             keys.Add(dokKeyObj(51, 7));
             return m.LoadByKeyList(keys, out);
         },
         {"SELECT " + kAllA + " FROM dok WHERE ( dokkeyi, dokkavkeyi ) IN ( ( 50, 7 ), ( 51, 7 ) )"},
         {Strings{}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor recording;
        SimpleDokMgr mgr(&recording, nullptr);
        EXPECT_EQ(c.run(mgr), 0);
        // The comparison of binds indexes the recorded statements, so a wrong number of them must
        // end the test here.
        ASSERT_EQ(recording.Texts(), c.sql);
        for (size_t i = 0; i < c.binds.size(); ++i)
            EXPECT_EQ(recording.statements[i].binds, c.binds[i]);
    }
}

// Literal lists go 200 to a statement: 201 element pairs make two statements, 450 jobs three.
TEST(SimpleDokMgrTest, LiteralListsGoTwoHundredToAStatement) {
    RecordingCursor cursor;
    // One reply is meant for each of the two statements. The two rows in the result show that the
    // chunks are collected and that the second does not replace the first.
    cursor.Queue(Reply{{DokRow(50, 7)}});
    cursor.Queue(Reply{{DokRow(51, 7)}});
    ZTObjHashTable cache;
    SimpleDokMgr mgr(&cursor, &cache);
    ZTObjArr elements;
    for (int32_t i = 1; i <= 201; ++i)
        elements.Add(proKeyObj(i, 7));
    ZTObjArr out;
    ASSERT_EQ(mgr.LoadByProList(elements, out), 0);
    ASSERT_EQ(cursor.statements.size(), 2u);
    // These three checks fix the cut: the first list runs from 1 to 200, and the second holds 201
    // alone.
    EXPECT_NE(cursor.statements[0].sql.find("IN ((1,7),(2,7),"), std::string::npos);
    EXPECT_NE(cursor.statements[0].sql.find(",(200,7)) )"), std::string::npos);
    EXPECT_NE(cursor.statements[1].sql.find("IN ((201,7)) )"), std::string::npos);
    EXPECT_EQ(out.GetCount(), 2);
    EXPECT_EQ(cache.GetCount(), 2); // these rows are merged

    // Clearing the record lets the job statements be counted from index 0 again; cursor, manager
    // and cache stay in use.
    cursor.statements.clear();
    ZTObjArr jobs;
    for (int32_t i = 1; i <= 450; ++i)
        jobs.Add(aufKeyObj(i));
    ASSERT_EQ(mgr.LoadByJobList(jobs, out), 0);
    ASSERT_EQ(cursor.statements.size(), 3u);
    const std::string head = "SELECT " + kAllA +
                             " FROM dok, wob, auf WHERE wobobjkeyi = dokkeyi AND wobvarkeyi = dokkavkeyi AND wobkeyi = "
                             "aufwobkeyi AND wobtyps = 150 AND aufkeyi IN (";
    EXPECT_EQ(cursor.statements[0].sql.rfind(head + "1,2,3,", 0), 0u);
    EXPECT_NE(cursor.statements[1].sql.find("(201,202,"), std::string::npos);
    EXPECT_NE(cursor.statements[2].sql.find(",450)"), std::string::npos);
    // Cutting off the head leaves only the job list, so commas between the columns are not
    // counted. The last chunk holds 401 to 450, which is 50 numbers with 49 commas between them.
    std::string last = cursor.statements[2].sql.substr(head.size());
    EXPECT_EQ(std::count(last.begin(), last.end(), ','), 49);

    cursor.statements.clear();
    // Empty lists succeed without a statement, which also avoids an IN with nothing between its
    // brackets.
    EXPECT_EQ(mgr.LoadByProList(ZTObjArr(), out), 0);
    EXPECT_EQ(mgr.LoadByJobList(ZTObjArr(), out), 0);
    EXPECT_TRUE(cursor.statements.empty());
}

// The key list bypasses the cache; a failure in a later chunk of any list load keeps nothing.
TEST(SimpleDokMgrTest, KeyListBypassesTheCacheAndLaterFailuresEmptyTheResult) {
    RecordingCursor cursor;
    ZTObjHashTable cache;
    SimpleDokMgr mgr(&cursor, &cache);
    ZTObjArr keys;
    // Two statements for 1000 keys mean a larger chunk than the 200 of the other lists, which
    // would need five. The count would hold for any chunk size from 500 to 999.
    for (int32_t i = 1; i <= 1000; ++i)
        keys.Add(dokKeyObj(i, 7));
    cursor.Queue(Reply{{DokRow(1, 7)}});
    cursor.Queue(Reply{{DokRow(1000, 7)}});
    ZTObjArr out;
    ASSERT_EQ(mgr.LoadByKeyList(keys, out), 0);
    EXPECT_EQ(cursor.statements.size(), 2u);
    EXPECT_EQ(out.GetCount(), 2);
    // The manager does have a cache, yet nothing is merged, in contrast to LoadByProList.
    EXPECT_EQ(cache.GetCount(), 0);

    struct Case {
        const char *name;
        std::function<int32_t(ZTObjArr &)> run;
    };
    ZTObjArr elements;
    ZTObjArr jobs;
    // 201 is the smallest count that goes beyond one chunk of 200 and so provides a second
    // statement that can fail. The key list above, with its 1000 entries, also needs two.
    for (int32_t i = 1; i <= 201; ++i) {
        elements.Add(proKeyObj(i, 7));
        jobs.Add(aufKeyObj(i));
    }
    const std::vector<Case> cases = {
        {"LoadByProList", [&](ZTObjArr &o) { return mgr.LoadByProList(elements, o); }},
        {"LoadByArtList", [&](ZTObjArr &o) { return mgr.LoadByArtList(elements, o); }},
        {"LoadByJobList", [&](ZTObjArr &o) { return mgr.LoadByJobList(jobs, o); }},
        {"LoadByKeyList", [&](ZTObjArr &o) { return mgr.LoadByKeyList(keys, o); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // This chunk succeeds, so its row has been read before the failure and must be discarded
        // again. Every case has to use up exactly two replies; otherwise the next one would start
        // with a leftover.
        cursor.Queue(Reply{{DokRow(1, 7)}});
        Reply failing{{DokRow(2, 7), DokRow(3, 7)}};
        // The fetch count starts at 0, so document 2 is still read and the fetch of document 3
        // fails. Rows from the finished chunk and from the broken one must both disappear.
        failing.failAtFetch = 1;
        failing.fetchError = ZTErr::DB_ORAERR;
        cursor.Queue(failing);
        ZTObjArr rows;
        EXPECT_EQ(c.run(rows), ZTErr::DB_ORAERR);
        EXPECT_EQ(rows.GetCount(), 0);
    }
}

TEST(SimpleDokMgrTest, KeyTwinsGiveDocumentKeysAndNothingRunsWithoutConnection) {
    RecordingCursor cursor;
    cursor.Queue(Reply{{DokRow(50, 7), DokRow(50, 8)}});
    SimpleDokMgr mgr(&cursor, nullptr);
    ZTObjArr keys;
    // The load turns the rows into key objects: the class id is that of dokKeyObj, and the variant
    // 8 comes from the second column.
    ASSERT_EQ(mgr.LoadVariantKeys(50, keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(keys.GetAt(1)->GetClassId(), dokKeyObj::kClassId);
    EXPECT_EQ(static_cast<dokKeyObj *>(keys.GetAt(1))->dokkavkeyi, 8);

    // Without a cursor the loads return 0 with an empty result, so a caller cannot tell this from
    // a selection that finds nothing.
    SimpleDokMgr offline(nullptr, nullptr);
    ZTObjArr out(dokData{});
    EXPECT_EQ(offline.LoadByKat(katKeyObj(4), strKeyObj(), User(u"anna"), pavKeyObj(), kavKeyObj(), 1, out), 0);
    EXPECT_EQ(out.GetCount(), 0);
    ZTObjArr elements;
    elements.Add(proKeyObj(1, 7));
    // The added row shows that the list load empties its output even when it cannot run.
    out.Add(dokData{});
    EXPECT_EQ(offline.LoadByProList(elements, out), 0);
    EXPECT_EQ(out.GetCount(), 0);

    // A zero document key names no document, whatever the variant: the row is cleared and
    // nothing is read.
    dokData row;
    // The row starts with a real key so that the clearing can be seen.
    row.dokkeyi = 50;
    row.dokkavkeyi = 7;
    // The cursor already holds the statement of LoadVariantKeys, so the check compares with this
    // count and not with zero.
    const size_t sent = cursor.statements.size();
    EXPECT_EQ(mgr.LoadByKey(dokKeyObj(0, 7), row), 0);
    EXPECT_EQ(row.dokkeyi, 0);
    EXPECT_EQ(row.dokkavkeyi, 0);
    EXPECT_EQ(cursor.statements.size(), sent);
}

} // namespace simple_dok_mgr_test
