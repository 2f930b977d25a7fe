// The page and job-setting classes on the recording cursor: statement texts and binds, the order
// clauses, the cluster list, and a failing existence check that answers with its error.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/grdData.h"
#include "datamodel/jseData.h"
#include "datamodel/rasData.h"
#include "managers/sql/SimpleDpgMgr.h"
#include "managers/sql/SimpleJseMgr.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pages_and_job_settings_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

TEST(PagesAndJobSettingsTest, StatementTextsAndBinds) {
    using Case = mgrtest::StatementCase;
    // The column lists are built from the data classes, so the expected texts follow when a class
    // gains or loses a column.
    const std::string dpg = ColumnList(dpgData(), "dpg");
    const std::string jse = ColumnList(jseData(), "jse");
    // The lambdas below capture these variables by reference, so they have to live until the cases
    // have run. What the calls leave in them is not compared; the statements are.
    ZTObjArr out;
    int32_t count = -1;
    // The cluster keys appear in the statement itself as "4,5", which is why the bind list of that
    // case is empty.
    ZTKeyArr clusters;
    clusters.Add(4);
    clusters.Add(5);
    // A case holds a name, the call, the expected texts and one bind list per statement, so a
    // statement without binds still needs an empty list. Texts are compared exactly, trailing
    // blanks included. ClearRaster writes the 0 into the text, while ClearGrid binds it as :1
    // ahead of the old grid 3. Document variant 0 drops the variant condition, leaving 50 as the
    // only bind. An empty cluster list selects all settings, not none, and sorts them by type
    // before name.
    const std::vector<Case> cases = {
        {"dpg LoadOfDocument in every variant",
         [&](RecordingCursor &c) { return SimpleDpgMgr(&c, nullptr).LoadOfDocument(dokKeyObj(50, 0), out); },
         {"SELECT /*+ INDEX(dpg PK_DPG) */ " + dpg + " FROM dpg WHERE dpgdokkeyi = :1"}, {{"int 50"}}},
        {"dpg CountOfRaster",
         [&](RecordingCursor &c) { return SimpleDpgMgr(&c, nullptr).CountOfRaster(rasKeyObj(8), count); },
         {"SELECT count(*) FROM dpg WHERE dpgraskeyi = :1"}, {{"int 8"}}},
        {"dpg LoadOfRaster",
         [&](RecordingCursor &c) { return SimpleDpgMgr(&c, nullptr).LoadOfRaster(rasKeyObj(8), out); },
         {"SELECT " + dpg + " FROM dpg WHERE dpgraskeyi = :1"}, {{"int 8"}}},
        {"dpg ClearRaster", [&](RecordingCursor &c) { return SimpleDpgMgr(&c, nullptr).ClearRaster(rasKeyObj(8)); },
         {"UPDATE dpg SET dpgraskeyi = 0 WHERE dpgraskeyi = :1 "}, {{"int 8"}}},
        {"dpg ClearGrid", [&](RecordingCursor &c) { return SimpleDpgMgr(&c, nullptr).ClearGrid(grdKeyObj(3)); },
         {"UPDATE dpg SET dpggrdkeyi = :1 WHERE dpggrdkeyi = :2"}, {{"int 0", "int 3"}}},
        {"dpg LoadKeysOfGrid",
         [&](RecordingCursor &c) { return SimpleDpgMgr(&c, nullptr).LoadKeysOfGrid(grdKeyObj(3), out); },
         {"SELECT DISTINCT " + dpg + " FROM dpg WHERE dpggrdkeyi = :1 "}, {{"int 3"}}},
        {"jse LoadByClusters",
         [&](RecordingCursor &c) { return SimpleJseMgr(&c, nullptr).LoadByClusters(clusters, out); },
         {"SELECT " + jse +
          " FROM ocz, jse WHERE oczcltkeyi IN ( 4,5 ) AND ocztyps = 3000 AND jsekeyi = oczobjkeyi ORDER BY jsebezc"},
         {Strings{}}},
        {"jse LoadByClusters without clusters",
         [&](RecordingCursor &c) { return SimpleJseMgr(&c, nullptr).LoadByClusters(ZTKeyArr(), out); },
         {"SELECT " + jse + " FROM jse ORDER BY jsetyps, jsebezc"}, {Strings{}}},
        {"jse LoadUnassigned", [&](RecordingCursor &c) { return SimpleJseMgr(&c, nullptr).LoadUnassigned(out); },
         {"SELECT " + jse +
          " FROM jse WHERE NOT EXISTS ( SELECT 1 FROM ocz WHERE ocztyps = 3000 AND oczobjkeyi = jse.jsekeyi ) ORDER BY "
          "jsebezc"},
         {Strings{}}},
        {"jse ExistsTypeAndName",
         [&](RecordingCursor &c) { return SimpleJseMgr(&c, nullptr).ExistsTypeAndName(2, ZTWString(u"Print")); },
         {"SELECT COUNT(*) FROM jse WHERE jsetyps = :1 AND jsebezc = :2"}, {{"short 2", "text 'Print'"}}},
    };
    mgrtest::ExpectStatements(cases);
}

TEST(PagesAndJobSettingsTest, KeysInTheChosenOrder) {
    // Order 9 stands for a number outside the known ones: the keys are still loaded, but without
    // an order clause. The blank after "jse" stays in that statement, so the expected text ends
    // with it.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {0, "ORDER BY jsekeyi"},
        {1, "ORDER BY jsebezc"},
        {2, "ORDER BY jsetyps, jsebezc"},
        {3, "ORDER BY jsewrkc, jsetyps, jsebezc"},
        {9, ""},
    };
    for (const auto &[order, clause] : cases) {
        // A new cursor for each case keeps the recorded texts down to the one statement being
        // compared.
        RecordingCursor cursor;
        cursor.Queue(Reply{{Row{int64_t{6}}, Row{int64_t{7}}}});
        ZTObjArr keys;
        // The list starts with one key, and the two rows make it three, so this load appends,
        // unlike loads that replace their list. Index 2 is then the second row, key 7.
        keys.Add(jseKeyObj(1));
        ASSERT_EQ(SimpleJseMgr(&cursor, nullptr).LoadKeysOrdered(keys, order), 0);
        EXPECT_EQ(cursor.Texts(), Strings{"SELECT jsekeyi FROM jse " + clause});
        ASSERT_EQ(keys.GetCount(), 3);
        // The cast relies on the list holding job-setting keys and not full rows, which matches
        // the single column selected.
        EXPECT_EQ(static_cast<jseKeyObj *>(keys.GetAt(2))->jsekeyi, 7);
    }
}

// A failing count is reported as the failure, not as "no such setting"; a found one gives 1.
TEST(PagesAndJobSettingsTest, ExistsTypeAndNameReportsFailures) {
    RecordingCursor failing;
    // The error is raised when the statement is executed, before there is a count to read.
    Reply error;
    error.executeError = ZTErr::SQL_SYNTAX;
    failing.Queue(error);
    // Error codes and the answer share one return value, so a caller should test for 1 and not
    // take any non-zero value as found.
    EXPECT_EQ(SimpleJseMgr(&failing, nullptr).ExistsTypeAndName(2, ZTWString(u"Print")), ZTErr::SQL_SYNTAX);
    RecordingCursor found;
    // A count of 2 must come back as 1: the method answers whether such a setting exists, not how
    // many there are.
    found.Queue(Reply{{Row{int64_t{2}}}});
    EXPECT_EQ(SimpleJseMgr(&found, nullptr).ExistsTypeAndName(2, ZTWString(u"Print")), 1);
}

} // namespace pages_and_job_settings_test
