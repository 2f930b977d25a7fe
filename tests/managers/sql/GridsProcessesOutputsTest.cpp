// The grid, external-process and document-variant output classes on the recording cursor: the
// process search by a bound pattern that reads nothing for an empty one and keeps its rows out of
// the object cache, the grid checks that read nothing, and the job's output rows marked done.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aquData.h"
#include "datamodel/dfzData.h"
#include "datamodel/eprData.h"
#include "datamodel/grdData.h"
#include "datamodel/ktyData.h"
#include "managers/sql/SimpleDfzMgr.h"
#include "managers/sql/SimpleEprMgr.h"
#include "managers/sql/SimpleGrdMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/CacheCount.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grids_processes_outputs_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;

Row Process(int64_t key, const char *name) {
    Row row{key, int64_t(0), std::string(name)};
    const eprData shape;
    while (static_cast<int32_t>(row.size()) < shape.ColumnCount())
        row.emplace_back(std::monostate());
    return row;
}

TEST(GridsProcessesOutputsTest, StatementTextsAndBinds) {
    const std::string epr = ColumnList(eprData(), "epr");
    ZTObjArr out;
    const std::vector<mgrtest::StatementCase> cases = {
        {"epr LoadByName",
         [&](RecordingCursor &c) { return SimpleEprMgr(&c, nullptr).LoadByName(ZTWString(u"O'B%"), out); },
         {"SELECT " + epr + " FROM epr WHERE eprbezc like :1"},
         {{"text 'O'B%'"}}},
        {"epr LoadAllKeys",
         [&](RecordingCursor &c) { return SimpleEprMgr(&c, nullptr).LoadAllKeys(out); },
         {"SELECT " + epr + " FROM epr"},
         {{}}},
        {"epr LoadByName with an empty pattern reads nothing",
         [&](RecordingCursor &c) { return SimpleEprMgr(&c, nullptr).LoadByName(ZTWString(), out); },
         {},
         {}},
        {"grd DeleteByKty",
         [](RecordingCursor &c) { return SimpleGrdMgr(&c, nullptr).DeleteByKty(ktyKeyObj(4)); },
         {"DELETE FROM grd WHERE grdktykeyi = :1"},
         {{"int 4"}}},
        {"grd DeleteByKty of no project type leaves the grids without one",
         [](RecordingCursor &c) { return SimpleGrdMgr(&c, nullptr).DeleteByKty(ktyKeyObj(0)); },
         {},
         {}},
        {"grd InsertChecked without project type",
         [](RecordingCursor &c) { return SimpleGrdMgr(&c, nullptr).InsertChecked(grdData()); },
         {},
         {},
         VESKNGERR_KTY_NOT_IN_DB},
        {"grd InsertCheckedReturningKey without project type",
         [&](RecordingCursor &c) { return SimpleGrdMgr(&c, nullptr).InsertCheckedReturningKey(grdData(), out); },
         {},
         {},
         VESKNGERR_KTY_NOT_IN_DB},
        {"dfz SetDoneByAqu of no job changes nothing",
         [](RecordingCursor &c) { return SimpleDfzMgr(&c, nullptr).SetDoneByAqu(aquKeyObj(0), ZTWString(u"a")); },
         {},
         {}},
    };
    mgrtest::ExpectStatements(cases);
}

// The process search keeps its rows out of the object cache; the full load merges them.
TEST(GridsProcessesOutputsTest, ProcessSearchLeavesTheCacheAlone) {
    ZTObjHashTable cache;
    RecordingCursor cursor;
    cursor.Queue(Reply{{Process(5, "O'Brien"), Process(6, "Other")}});
    ZTObjArr rows;
    ASSERT_EQ(SimpleEprMgr(&cursor, &cache).LoadByName(ZTWString(u"O%"), rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(mgrtest::CachedRowsOf(&cache, "epr"), 0);
    cursor.Queue(Reply{{Process(5, "O'Brien"), Process(6, "Other")}});
    ASSERT_EQ(SimpleEprMgr(&cursor, &cache).LoadAll(rows), 0);
    EXPECT_EQ(mgrtest::CachedRowsOf(&cache, "epr"), 2);
}

// Grids deleted with their project type leave the object cache too: a later read by key finds
// no grid instead of the deleted one.
TEST(GridsProcessesOutputsTest, GridsDeletedByProjectTypeLeaveTheCache) {
    ZTObjHashTable cache;
    RecordingCursor cursor;
    Row grid{int64_t(5), int64_t(4), std::string("Four columns")};
    while (static_cast<int32_t>(grid.size()) < grdData().ColumnCount())
        grid.emplace_back(std::monostate());
    cursor.Queue(Reply{{grid}});
    grdData row;
    ASSERT_EQ(SimpleGrdMgr(&cursor, &cache).LoadByKey(grdKeyObj(5), row), 0);
    EXPECT_EQ(mgrtest::CachedRowsOf(&cache, "grd"), 1);
    cursor.Queue(Reply{{}, 0, 0, -1, 0, 1});
    ASSERT_EQ(SimpleGrdMgr(&cursor, &cache).DeleteByKty(ktyKeyObj(4)), 0);
    EXPECT_EQ(mgrtest::CachedRowsOf(&cache, "grd"), 0);
    EXPECT_EQ(SimpleGrdMgr(&cursor, &cache).LoadByKey(grdKeyObj(5), row), VESKNGERR_GRD_NOT_IN_DB);
    EXPECT_EQ(cursor.statements.size(), 3u);
}

// Every output row of the job gets status 1, the file name and the server's date, all bound.
TEST(GridsProcessesOutputsTest, OutputRowsOfAJobMarkedDone) {
    RecordingCursor cursor;
    ASSERT_EQ(SimpleDfzMgr(&cursor, nullptr).SetDoneByAqu(aquKeyObj(7), ZTWString(u"north's cover.pdf")), 0);
    ASSERT_FALSE(cursor.statements.empty());
    const mgrtest::Statement &update = cursor.statements.back();
    EXPECT_EQ(update.sql, "UPDATE dfz SET dfzstas = 1, dfzfnac =:2, dfzdrdd =:3 WHERE dfzaqukeyi = :1");
    ASSERT_EQ(update.binds.size(), 3u);
    EXPECT_EQ(update.binds[0], "int 7");
    EXPECT_EQ(update.binds[1], "text 'north's cover.pdf'");
    EXPECT_EQ(update.binds[2].rfind("date ", 0), 0u) << update.binds[2];
}

} // namespace grids_processes_outputs_test
