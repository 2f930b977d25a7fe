// Import configurations, transfer service configurations and jobs on the stand-in Oracle
// client: name lists by kind, copies equal to the loaded rows, job key lists cut into
// statements of 1,000 keys, and the job insert with a drawn or given key.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/tscData.h"
#include "datamodel/tsjData.h"
#include "datamodel/untData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SimpleTscMgr.h"
#include "managers/sql/SimpleTsjMgr.h"
#include "managers/sql/SimpleUntMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace import_classes_test {

// Runs the managers for import configurations, transfer services and jobs against real tables, and
// checks the cutting of long key lists on a recording cursor that needs no database. The database
// tests share the fixture's cursor and log. Rows stored by Put or Insert are what the later loads
// of the same test read back, so the steps depend on their order.
class ImportClassesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {};

TEST_F(ImportClassesDatabaseTest, NamesByKindAndCopies) {
    ZTObjHashTable cache;
    SimpleUntMgr mgr(cursor.get(), &cache);
    LBArray2 names;
    // Kind -1 means no filter: the same call gives 0 names on the empty table, which is no error,
    // and 3 once the rows are in.
    ASSERT_EQ(mgr.LoadNames(names, -1), 0) << m_log.All();
    EXPECT_EQ(names.GetCount(), 0);
    // The kinds run 2, 1, 2, so the filter on kind 2 has to drop key 2 from the middle and keep 1
    // and 3.
    for (auto [key, kind, name] : {std::tuple{1, 2, u"Prices"}, std::tuple{2, 1, u"Articles"}, std::tuple{3, 2, u"Stock"}}) {
        untData row;
        row.untkeyi = key;
        row.untktykeyi = 3;
        row.untarts = static_cast<int16_t>(kind);
        row.untbezc = ZTWString(name);
        Put(row);
    }
    ASSERT_EQ(mgr.LoadNames(names, -1), 0);
    EXPECT_EQ(names.GetCount(), 3);
    ASSERT_EQ(mgr.LoadNames(names, 2), 0);
    ASSERT_EQ(names.GetCount(), 2);
    // No order of the names is promised here, hence the sort, and the lookup of Stock by key
    // instead of by position.
    std::vector<int32_t> keys = {names.GetKeyAt(0), names.GetKeyAt(1)};
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<int32_t>{1, 3}));
    const int32_t stock = names.FindKey(3);
    ASSERT_GE(stock, 0);
    EXPECT_EQ(*names.GetTextAt(stock), ZTWString(u"Stock"));

    ZTObjArr rows;
    ZTObjArr copies;
    ASSERT_EQ(mgr.LoadAll(rows), 0);
    ASSERT_EQ(mgr.LoadAllCopies(copies), 0);
    ASSERT_EQ(copies.GetCount(), rows.GetCount());
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        EXPECT_EQ(static_cast<untData *>(copies.GetAt(i))->untkeyi, static_cast<untData *>(rows.GetAt(i))->untkeyi);
    untData missing;
    EXPECT_EQ(mgr.LoadByKey(untKeyObj(9), missing), VESKNGERR_UNT_NOT_IN_DB);

    tscData tsc;
    tsc.tsckeyi = 4;
    tsc.tscsnmc = ZTWString(u"Nightly");
    Put(tsc);
    SimpleTscMgr services(cursor.get(), &cache);
    ASSERT_EQ(services.LoadNames(names), 0) << m_log.All();
    ASSERT_EQ(names.GetCount(), 1);
    EXPECT_EQ(*names.GetTextAt(0), ZTWString(u"Nightly"));
    EXPECT_EQ(services.LoadByKey(tscKeyObj(5), tsc), VESKNGERR_TSC_NOT_IN_DB);
}

TEST_F(ImportClassesDatabaseTest, JobsByKeyListsAndInsertedKeys) {
    SimpleTsjMgr mgr(cursor.get(), nullptr);
    tsjData row;
    row.tsjtsckeyi = 4;
    tsjKeyObj key;
    ASSERT_EQ(mgr.Insert(row, key, 1), 0) << m_log.All();
    EXPECT_NE(key.tsjkeyi, 0);
    EXPECT_EQ(row.tsjkeyi, 0);
    // With 0 as the last argument the row's own key is used; with 1 above, a key was drawn and
    // handed out through key only.
    row.tsjkeyi = 77;
    ASSERT_EQ(mgr.Insert(row, key, 0), 0);
    EXPECT_EQ(key.tsjkeyi, 77);

    tsjData missing;
    // The 5 is there to be cleared. An unknown job is no error, unlike an unknown unt or tsc row,
    // so a caller has to look for key 0.
    missing.tsjkeyi = 5;
    ASSERT_EQ(mgr.LoadByKey(tsjKeyObj(4242), missing), 0);
    EXPECT_EQ(missing.tsjkeyi, 0);

    ZTObjArr keys;
    keys.Add(tsjKeyObj(77));
    // A key of another class with the same number must neither fail the load nor add a second row.
    keys.Add(vgbKeyObj(77));
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByKeys(keys, rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<tsjData *>(rows.GetAt(0))->tsjtsckeyi, 4);
}

// 2,500 job keys go to the database in three statements of at most 1,000 keys.
TEST(ImportClassesTest, JobKeyListsAreCut) {
    mgrtest::RecordingCursor recording;
    SimpleTsjMgr mgr(&recording, nullptr);
    ZTObjArr keys;
    for (int32_t i = 1; i <= 2500; ++i)
        keys.Add(tsjKeyObj(i));
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByKeys(keys, rows), 0);
    ASSERT_EQ(recording.statements.size(), 3u);
    // Each statement starts at index * 1000 + 1. The comma in the searched text keeps "1" from
    // matching "1001".
    for (const auto &[index, first] : std::vector<std::pair<size_t, std::string>>{{0, "1"}, {1, "1001"}, {2, "2001"}})
        EXPECT_NE(recording.statements[index].sql.find("WHERE ( tsjkeyi ) IN ( " + first + ", "), std::string::npos);
}

} // namespace import_classes_test
