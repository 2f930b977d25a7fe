// The asset class on the recording cursor: statement texts and binds, names and parts bound with
// their LIKE wildcards escaped, the refusal of any caller statement but a select of asset keys,
// and a failing lock query that answers with its error.
#include "base/core/container/LBArray2.h"
#include "base/core/value/ZTDatumArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bldData.h"
#include "managers/sql/SimpleBldMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace simple_bld_mgr_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

// Runs SimpleBldMgr against a cursor that records every statement with its binds and answers from
// queued replies, so texts, order and error handling are checked without a database. A reply has
// to be queued before the call that consumes it, and a statement with no reply left finds no rows.
// The first test walks a table of calls with their expected texts; the others look at single
// rules, such as cutting long key lists, refusing statements and keeping or clearing output on
// failure. This constant is the part that both lock statements share.
const std::string kLockHead = "SELECT 1 FROM bld WHERE bldkeyi = :1 AND EXISTS ( SELECT /*+ ORDERED */ 1 FROM bvw, kom, "
                              "pro, dok, wob, sta WHERE bld.bldkeyi = bvwbldkeyi AND bvwtyps = 0 AND bvwobjkeyi = "
                              "komkeyi AND bvwkavkeyi = komkavkeyi AND ";

TEST(SimpleBldMgrTest, StatementTextsAndBinds) {
    // Both lists run in the order of execution: sql has one text per statement, and binds has one
    // list per statement, sorted by marker number. An entry of Strings{} demands that the
    // statement binds nothing, while an empty outer list would check nothing at all.
    struct Case {
        const char *name;
        std::function<int32_t(SimpleBldMgr &)> run;
        Strings sql;
        std::vector<Strings> binds;
    };
    // Taking the columns from bldData keeps the expected texts in step with the row class when a
    // column is added.
    const std::string all = ColumnList(bldData(), "bld");
    // The lambdas below capture these outputs by reference, and several cases share them. Their
    // contents are not checked here, only the statements.
    ZTObjArr rows;
    ZTKeyArr keys;
    bldData row;
    int32_t unique = -1;
    // For MakeUniqueFileName the path, the extension and an existing number are cut before the
    // search: C:\img\o'k_1#7.tif becomes o'k_1, the underscore is escaped, and #% is added, which
    // gives o'k\_1#%. The apostrophe stays single because the name is bound and not written into
    // the text.
    ZTWString name;
    LBArray2 names;
    ZTKeyArr two;
    two.Add(1);
    two.Add(2);
    // The lock statements test one bit of starc3i with MOD( starc3i, 2 * :2 ) >= :2, where :2 is
    // 8. A value of 12 gives 12 MOD 16 = 12, so the bit is set; 23 gives 7, so it is not. Both
    // statements must appear, since the first finds no row here and the second check then has to
    // run.
    const std::vector<Case> cases = {
        {"LoadByKeys", [&](SimpleBldMgr &m) { return m.LoadByKeys(two, rows); },
         {"SELECT " + all + " FROM bld WHERE bldkeyi IN ( 1, 2 )"}, {Strings{}}},
        {"LoadByFileName escapes the name", [&](SimpleBldMgr &m) {
             // No reply is queued, so the load ends with its not-found error; the wrapper returns
             // 0 to satisfy the check shared by all cases. Only the last extension is cut:
             // 50%_off.v2.tif is searched as 50\%\_off.v2.% and keeps its inner dot.
             m.LoadByFileName(ZTWString(u"50%_off.v2.tif"), row);
             return 0;
         },
         {"SELECT " + all + " FROM bld WHERE bldfnmc like :1 ESCAPE '\\'"}, {{"text '50\\%\\_off.v2.%'"}}},
        {"LoadNamesByKeys", [&](SimpleBldMgr &m) { return m.LoadNamesByKeys(two, names); },
         {"SELECT bld.bldkeyi, bld.bldbezc FROM bld WHERE bldkeyi IN ( 1, 2 )"}, {Strings{}}},
        {"LoadKeysByChecksum", [&](SimpleBldMgr &m) { return m.LoadKeysByChecksum(-77, keys); },
         {"SELECT bldkeyi FROM bld WHERE (blddels is NULL OR blddels = 0) AND bldchki = -77"}, {Strings{}}},
        {"LoadChildKeys", [&](SimpleBldMgr &m) { return m.LoadChildKeys(bldKeyObj(5), keys); },
         {"SELECT bldkeyi FROM bld WHERE (blddels is NULL OR blddels = 0) AND bldbldkeyi = :1"}, {{"int 5"}}},
        {"DetachChildren", [&](SimpleBldMgr &m) { return m.DetachChildren(bldKeyObj(5)); },
         {"UPDATE bld SET bldbldkeyi = 0 WHERE bldbldkeyi = 5"}, {Strings{}}},
        {"IsFileNameUnique upper-cases through the back end's function",
         [&](SimpleBldMgr &m) { return m.IsFileNameUnique(ZTWString(u"Photo.tif"), unique, 5); },
         {"SELECT bldkeyi FROM bld WHERE upper( bldfnmc ) = :1"}, {{"text 'PHOTO.TIF'"}}},
        {"MakeUniqueFileName binds the escaped base name",
         [&](SimpleBldMgr &m) { return m.MakeUniqueFileName(ZTWString(u"C:\\img\\o'k_1#7.tif"), name); },
         {"SELECT bldfnmc FROM bld WHERE bldfnmc LIKE :1 ESCAPE '\\'"}, {{"text 'o'k\\_1#%'"}}},
        {"IsLockedByWorkflowStatus runs both checks", [&](SimpleBldMgr &m) { return m.IsLockedByWorkflowStatus(bldKeyObj(5)); },
         {kLockHead + "( (kompfls = 0 AND doksnei <= prosnli AND doksnli >= prosnei AND komplas = 1 AND komdokkeyi = "
                      "dokkeyi) OR (komifls = 1 AND kompfls = 1 AND doksnei <= prosnli AND doksnli >= prosnei) ) AND "
                      "komprokeyi = prokeyi AND (komkavkeyi = prokavkeyi OR komkavkeyi = 0) AND prokavkeyi IS NOT NULL "
                      "AND prokavkeyi = dokkavkeyi AND wobobjkeyi = dokkeyi AND (wobvarkeyi = dokkavkeyi OR wobvarkeyi = "
                      "0) AND wobtyps = 150 AND wobstakeys = stakeys AND wobabpkeyi = staabpkeyi AND MOD( starc3i, 2 * "
                      ":2 ) >= :2 )",
          kLockHead + "komprokeyi = prokeyi AND (komkavkeyi = prokavkeyi OR komkavkeyi = 0) AND prokavkeyi IS NOT NULL "
                      "AND NOT EXISTS (SELECT 1 FROM dok WHERE pro.prokavkeyi = dokkavkeyi AND doksnei <= prosnli AND "
                      "doksnli >= prosnei) AND wobobjkeyi = prokeyi AND (wobvarkeyi = prokavkeyi OR wobvarkeyi = 0) AND "
                      "wobtyps = 170 AND wobstakeys = stakeys AND wobabpkeyi = staabpkeyi AND MOD( starc3i, 2 * :2 ) >= "
                      ":2)"},
         {{"int 5", "int 8"}, {"int 5", "int 8"}}},
        {"FindKeysByPatterns binds every part", [&](SimpleBldMgr &m) {
             // Markers :1 and :2 belong to the user and the object type, so the parts start at :3
             // although they stand first in the text. The user's marker occurs three times but is
             // bound once. Within a part the percent sign is escaped, and the wildcards around it
             // are added afterwards: 100% becomes %100\%%.
             ZTWStrArr parts;
             parts.Add(ZTWString(u"it's"));
             parts.Add(ZTWString(u"100%"));
             return m.FindKeysByPatterns(parts, ZTWString(u"ann"), keys);
         },
         {"SELECT bldkeyi FROM bld WHERE ( bldfnmc LIKE :3 ESCAPE '\\' OR bldfnmc LIKE :4 ESCAPE '\\' ) AND ( ( ( NOT "
          "EXISTS ( SELECT 1 FROM bcz WHERE bczbnunamc = :1 ) ) OR ( NOT EXISTS ( SELECT 1 FROM clt WHERE cltkeyi NOT IN "
          "( SELECT bczcltkeyi FROM bcz WHERE bczbnunamc = :1 ) ) ) ) OR bldkeyi IN ( SELECT oczobjkeyi FROM ocz WHERE "
          "ocztyps = :2 AND oczcltkeyi IN ( SELECT bczcltkeyi FROM bcz WHERE bczbnunamc = :1 ) ) )"},
         {{"text 'ann'", "short 140", "text '%it's%'", "text '%100\\%%'"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new cursor for each case makes the recorded statements start at index 0.
        RecordingCursor recording;
        SimpleBldMgr mgr(&recording, nullptr);
        EXPECT_EQ(c.run(mgr), 0);
        // This has to be an ASSERT, because the loop below indexes the recorded statements and
        // would run past the end if one were absent.
        ASSERT_EQ(recording.Texts(), c.sql);
        for (size_t i = 0; i < c.binds.size(); ++i)
            EXPECT_EQ(recording.statements[i].binds, c.binds[i]);
    }
}

// A name without an extension, an empty user or no parts run nothing.
TEST(SimpleBldMgrTest, InputsThatFindNothingRunNothing) {
    RecordingCursor cursor;
    SimpleBldMgr mgr(&cursor, nullptr);
    bldData row;
    // The old key 9 makes it visible that a search that finds nothing still clears the row.
    row.bldkeyi = 9;
    EXPECT_EQ(mgr.LoadByFileName(ZTWString(u"photo"), row), VESKNGERR_BLD_NOT_IN_DB);
    EXPECT_EQ(row.bldkeyi, 0);
    ZTWStrArr parts;
    ZTKeyArr keys;
    // As with the row above, this old entry must be gone after the call, even though no statement
    // runs.
    keys.Add(3);
    EXPECT_EQ(mgr.FindKeysByPatterns(parts, ZTWString(u"ann"), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    // With a part present, the empty user is the only reason left for running nothing.
    parts.Add(ZTWString(u"sea"));
    EXPECT_EQ(mgr.FindKeysByPatterns(parts, ZTWString(), keys), 0);
    EXPECT_TRUE(cursor.statements.empty());
}

// 2,500 keys make three statements of at most 1000 keys; rows with key 0 are dropped.
TEST(SimpleBldMgrTest, LoadByKeysCutsListsAndSkipsEmptyKeys) {
    RecordingCursor cursor;
    Row empty(static_cast<size_t>(bldData().ColumnCount()));
    empty[0] = int64_t{0};
    Row real = empty;
    real[0] = int64_t{17};
    // Only the first of the three statements gets this reply; the other two find no rows. The
    // single row that remains is therefore the one with key 17, and the row with key 0 was
    // dropped.
    cursor.Queue(Reply{{real, empty}});
    SimpleBldMgr mgr(&cursor, nullptr);
    ZTKeyArr keys;
    for (int32_t i = 1; i <= 2500; ++i)
        keys.Add(i);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByKeys(keys, rows), 0);
    EXPECT_EQ(cursor.statements.size(), 3u);
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<bldData *>(rows.GetAt(0))->bldkeyi, 17);
}

// Only a select of asset keys whose conditions compare bld columns with the date markers is
// compiled; anything else is refused before the cursor sees it.
TEST(SimpleBldMgrTest, CallerStatementsAreLimitedToAssetKeySelects) {
    struct Case {
        const char16_t *sql;
        bool accepted;
    };
    // The accepted texts show that letter case is ignored, that a WHERE clause is optional and
    // that IS NULL is allowed. Comparing a bld column is not enough: bldkeyi = 1 is refused
    // because its right side is a literal and not a date marker.
    const std::vector<Case> cases = {
        {u"SELECT bldkeyi FROM bld WHERE blddlad >= :1 AND ( bldused < :2 OR bldused IS NULL )", true},
        {u"SELECT BLDKEYI from BLD", true},
        {u"SELECT bldkeyi FROM bld WHERE bldfnmc = 'x'", false},
        {u"SELECT bldkeyi FROM bld; DELETE FROM bld", false},
        {u"SELECT bldkeyi FROM bld WHERE bldkeyi IN ( SELECT bnukeyi FROM bnu )", false},
        {u"SELECT bnupswc FROM bnu", false},
        {u"SELECT bldkeyi FROM bld WHERE blddlad >= :3", false},
        {u"SELECT bldkeyi FROM bld WHERE blddlad >= :1 -- comment", false},
        {u"SELECT bldkeyi FROM bld WHERE ( blddlad >= :1", false},
        {u"SELECT bldkeyi FROM bld WHERE", false},
        {u"SELECT bldkeyi FROM bld WHERE bldkeyi = 1", false},
        {u"SELECT bldkeyi FROM bld UNION SELECT bldkeyi FROM bld", false},
    };
    // Two dates cover the markers :1 and :2, so the case with :3 names a date that does not exist.
    ZTDatumArr dates;
    dates.Add(ZTDatum());
    dates.Add(ZTDatum());
    for (const Case &c : cases) {
        SCOPED_TRACE(ZTWStringToUTF8(ZTWString(c.sql)).GetText());
        RecordingCursor cursor;
        // The reply is queued for refused texts too. If one of them ran, key 4 would turn up in
        // the list.
        cursor.Queue(Reply{{Row{int64_t{4}}}});
        SimpleBldMgr mgr(&cursor, nullptr);
        ZTKeyArr keys;
        // This load appends where the other key loads start with an empty list: an accepted text
        // brings the count to 2, a refused one leaves it at 1.
        keys.Add(1);
        const int32_t rc = mgr.LoadKeysByStatement(ZTWString(c.sql), dates, keys);
        if (c.accepted) {
            EXPECT_EQ(rc, 0);
            ASSERT_EQ(cursor.statements.size(), 1u);
            // Both dates are bound whatever the text uses, even for the accepted select that has
            // no marker.
            EXPECT_EQ(cursor.statements[0].binds.size(), 2u);
            EXPECT_EQ(keys.GetCount(), 2);
        } else {
            EXPECT_EQ(rc, ZTErr::SQL_CMDINVAL);
            EXPECT_TRUE(cursor.statements.empty());
            EXPECT_EQ(keys.GetCount(), 1);
        }
    }
}

// A lock query that fails answers with its error, never with "not locked".
// The child and checksum key lists keep the keys read before a failing fetch, with its error.
TEST(SimpleBldMgrTest, KeyListsKeepTheKeysReadBeforeAFailure) {
    const std::vector<std::pair<const char *, std::function<int32_t(SimpleBldMgr &, ZTKeyArr &)>>> loads = {
        {"LoadChildKeys", [](SimpleBldMgr &m, ZTKeyArr &keys) { return m.LoadChildKeys(bldKeyObj(5), keys); }},
        {"LoadKeysByChecksum", [](SimpleBldMgr &m, ZTKeyArr &keys) { return m.LoadKeysByChecksum(77, keys); }},
    };
    for (const auto &[name, load] : loads) {
        SCOPED_TRACE(name);
        RecordingCursor cursor;
        Reply failing{{Row{int64_t{11}}, Row{int64_t{12}}, Row{int64_t{13}}}};
        // The fetch count starts at 0, so 2 means that 11 and 12 are read and the fetch of 13
        // fails.
        failing.failAtFetch = 2;
        failing.fetchError = ZTErr::SQL_SYNTAX;
        cursor.Queue(failing);
        SimpleBldMgr mgr(&cursor, nullptr);
        ZTKeyArr keys;
        keys.Add(99); // emptied first
        EXPECT_EQ(load(mgr, keys), ZTErr::SQL_SYNTAX);
        ASSERT_EQ(keys.GetCount(), 2);
        EXPECT_EQ(keys.GetAt(0), 11);
        EXPECT_EQ(keys.GetAt(1), 12);
    }
}

TEST(SimpleBldMgrTest, FailingLockQueryAnswersWithItsError) {
    RecordingCursor cursor;
    Reply failing;
    failing.executeError = ZTErr::SQL_SYNTAX;
    // The empty reply lets the first check pass as not locked, so that the error strikes the
    // second one. Without it the failure would already end the first check and the second would go
    // untested.
    cursor.Queue(Reply{});
    cursor.Queue(failing);
    SimpleBldMgr mgr(&cursor, nullptr);
    EXPECT_EQ(mgr.IsLockedByWorkflowStatus(bldKeyObj(5)), ZTErr::SQL_SYNTAX);

    RecordingCursor locked;
    // One row from the first check settles the answer as 1, and the second statement is not sent.
    locked.Queue(Reply{{Row{int64_t{1}}}});
    SimpleBldMgr lockedMgr(&locked, nullptr);
    EXPECT_EQ(lockedMgr.IsLockedByWorkflowStatus(bldKeyObj(5)), 1);
    EXPECT_EQ(locked.statements.size(), 1u);
}

} // namespace simple_bld_mgr_test
