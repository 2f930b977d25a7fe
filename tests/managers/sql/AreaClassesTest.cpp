// Component areas and element shares on the stand-in Oracle client: page ranges (checks,
// one-page ranges, each area once with its element, one component per share), deletes by
// component, element and variant, and deletes that report their result and leave no stale
// cached row behind.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/spzData.h"
#include "datamodel/srfData.h"
#include "managers/sql/SimpleSpzMgr.h"
#include "managers/sql/SimpleSrfMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace area_classes_test {

class AreaClassesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // Components 60 (element 5, all variants) and 61 (element 6, variant 7); areas 1 (60,
    // pages 1-2), 2 (61, page 3), 3 (60, page 9), all in variant 7; area 1 carries shares of
    // elements 5 and 6, area 2 of element 6.
    void Layout() {
        for (auto [key, variant, element] : {std::tuple{60, 0, 5}, std::tuple{61, 7, 6}}) {
            komData kom;
            kom.komkeyi = key;
            kom.komkavkeyi = variant;
            kom.komprokeyi = element;
            Put(kom);
        }
        for (auto [key, component, firstPage, lastPage] :
             {std::tuple{1, 60, 1, 2}, std::tuple{2, 61, 3, 3}, std::tuple{3, 60, 9, 9}}) {
            srfData srf;
            srf.srfkeyi = key;
            srf.srfkomkeyi = component;
            srf.srfkavkeyi = 7;
            srf.srfsnei = firstPage;
            srf.srfsnli = lastPage;
            Put(srf);
        }
        for (auto [element, area] : {std::pair{5, 1}, std::pair{6, 1}, std::pair{6, 2}}) {
            spzData spz;
            spz.spzprokeyi = element;
            spz.spzkavkeyi = 7;
            spz.spzsrfkeyi = area;
            Put(spz);
        }
    }
};

TEST_F(AreaClassesDatabaseTest, PageRanges) {
    Layout();
    ZTObjHashTable cache;
    SimpleSrfMgr srf(cursor.get(), &cache);
    ZTObjArr areas;
    ZTObjArr elements;
    EXPECT_EQ(srf.LoadByPageRange(kavKeyObj(7), 5, 4, areas, elements), VESKNGERR_PAGE_RANGE_INVALID);
    EXPECT_EQ(srf.LoadByPageRange(kavKeyObj(0), 1, 4, areas, elements), VESKNGERR_KAV_NOT_IN_DB);
    // Page 3 holds area 2 (element 6); element 6 also has a share in area 1: both areas, once.
    ASSERT_EQ(srf.LoadByPageRange(kavKeyObj(7), 3, 3, areas, elements), 0) << m_log.All();
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < areas.GetCount(); ++i)
        keys.push_back(static_cast<srfData *>(areas.GetAt(i))->srfkeyi);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(elements.GetCount(), 2);

    SimpleSpzMgr spz(cursor.get(), &cache);
    ZTObjArr shares;
    ZTKeyArr components;
    // Page 1 holds element 5's area only: its one share.
    ASSERT_EQ(spz.LoadByPageRange(kavKeyObj(7), 1, 1, shares, components), 0) << m_log.All();
    EXPECT_EQ(shares.GetCount(), 1);
    // Pages 1 to 3 hold elements 5 and 6: all three shares, component 60 once per share.
    ASSERT_EQ(spz.LoadByPageRange(kavKeyObj(7), 1, 3, shares, components), 0);
    EXPECT_EQ(shares.GetCount(), 3);
    std::vector<int32_t> owners;
    for (int32_t i = 0; i < components.GetCount(); ++i)
        owners.push_back(components.GetAt(i));
    std::sort(owners.begin(), owners.end());
    EXPECT_EQ(owners, (std::vector<int32_t>{60, 60, 61}));
}

TEST_F(AreaClassesDatabaseTest, DeletesByComponentElementAndRange) {
    Layout();
    ZTObjHashTable cache;
    SimpleSrfMgr srf(cursor.get(), &cache);
    srfData cached;
    ASSERT_EQ(srf.LoadByKey(srfKeyObj(3), cached), 0);
    ASSERT_EQ(srf.DeleteByPageRange(kavKeyObj(7), 9, 9), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM srf"), 2);
    ASSERT_EQ(srf.LoadByKey(srfKeyObj(3), cached), 0);
    EXPECT_EQ(cached.srfkeyi, 0);

    ASSERT_EQ(srf.DeleteByElement(proKeyObj(6, 8)), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM srf"), 2);
    ASSERT_EQ(srf.DeleteByElement(proKeyObj(6, 7)), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM srf"), 1);
    ASSERT_EQ(srf.DeleteByComponent(komKeyObj(60, 0)), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM srf"), 0);
    EXPECT_EQ(srf.DeleteByComponent(komKeyObj(0, 0)), VESKNGERR_KOM_NOT_IN_DB);

    SimpleSpzMgr spz(cursor.get(), &cache);
    ZTObjArr shares;
    ASSERT_EQ(spz.LoadByElement(proKeyObj(6, 0), shares), 0) << m_log.All();
    EXPECT_EQ(shares.GetCount(), 2);
    EXPECT_EQ(spz.Insert(spzData()), VESKNGERR_PRO_NOT_IN_DB);

    srfData area;
    area.srfkavkeyi = 7;
    srfKeyObj key(99);
    EXPECT_EQ(srf.InsertReturningKey(area, key), VESKNGERR_KOM_NOT_IN_DB);
    EXPECT_EQ(key.srfkeyi, 0);
    area.srfkomkeyi = 60;
    ASSERT_EQ(srf.InsertReturningKey(area, key), 0) << m_log.All();
    EXPECT_NE(key.srfkeyi, 0);
}

// A failing delete of a share is reported, not turned into success.
TEST(AreaClassesTest, ShareDeleteReportsAFailure) {
    mgrtest::RecordingCursor recording;
    mgrtest::Reply failing;
    failing.executeError = 0x7000A;
    recording.Queue(failing);
    SimpleSpzMgr spz(&recording, nullptr);
    EXPECT_EQ(spz.DeleteByKey(spzKeyObj(5, 7, 1)), 0x7000A);
}

} // namespace area_classes_test
