// The image search by metadata and the asset, status and snapshot managers on the demo database
// through their proxies.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/abpData.h"
#include "datamodel/bldData.h"
#include "datamodel/btyData.h"
#include "datamodel/snpData.h"
#include "datamodel/staData.h"
#include "managers/impl/MetadataSearchCriterium.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientBtyMgr.h"
#include "managers/proxies/ClientSnpMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/MediaMetadataMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace asset_managers_demo_test {

using demosession::BackEnd;
using demosession::S;

// Every test logs in as EDITOR on a fresh demo session and calls the managers through proxies
// built on the session's factory. The expected keys and counts come from the demo rows, so a
// change to that data can break them. Where further rows would do no harm, the tests ask for a
// minimum count instead of an exact one. Search wraps the metadata search and sorts its result,
// which frees the comparisons from the order of the database.
class AssetManagersDemoTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }

    // The image keys found, sorted.
    std::vector<int32_t> Search(const ZTObjArr &criteria, std::vector<int32_t> typeKeys) {
        ZTObjArr types;
        for (int32_t k : typeKeys)
            types.Add(btyKeyObj(k));
        ZTObjArr found;
        // Without type keys the third argument is 1 and the search covers all types; with keys it
        // is 0 and the list decides. EXPECT is used because an ASSERT can't stand in a function
        // that returns a value.
        EXPECT_EQ(MediaMetadataMgr(factory).SearchImages(criteria, types, typeKeys.empty() ? 1 : 0, found), 0);
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < found.GetCount(); ++i)
            keys.push_back(static_cast<const bldKeyObj *>(found.GetAt(i))->bldkeyi);
        std::sort(keys.begin(), keys.end());
        return keys;
    }
};

TEST_F(AssetManagersDemoTest, MetadataSearchFindsImagesThatAreNotDeleted) {
    ZTObjArr criteria;
    criteria.Add(MetadataSearchCriterium(nullptr, ZTWString(u"amer"), ZTWString(u"nikon"),
                                         MetadataSearchCriterium::kContains, 1));
    // 4102 matches too but is marked deleted; 4103's flag is NULL.
    EXPECT_EQ(Search(criteria, {}), (std::vector<int32_t>{4101, 4103}));
    // The same criterion limited to type 32 loses 4101, which is of another type.
    EXPECT_EQ(Search(criteria, {32}), (std::vector<int32_t>{4103}));

    // Every criterion must hold; one without comparison changes nothing.
    criteria.Add(MetadataSearchCriterium(nullptr, ZTWString(u"Width"), ZTWString(u"x"), 0, 0));
    // Added to the criteria already there, so an image has to match the camera and the width. 4103
    // passes the first but not the second.
    criteria.Add(
        MetadataSearchCriterium(nullptr, ZTWString(u"Width"), ZTWString(u"5000"), MetadataSearchCriterium::kLess, 0));
    EXPECT_EQ(Search(criteria, {}), (std::vector<int32_t>{4101}));

    // A new list, since criteria add up. The whole value is compared here, and 4103, found by the
    // partial text before, no longer matches even though both types are allowed.
    ZTObjArr exact;
    exact.Add(MetadataSearchCriterium(nullptr, ZTWString(u"Camera"), ZTWString(u"Nikon D850"),
                                      MetadataSearchCriterium::kEqual, 0));
    EXPECT_EQ(Search(exact, {31, 32}), (std::vector<int32_t>{4101}));
}

TEST_F(AssetManagersDemoTest, AssetTypesAndImagesThroughTheirManagers) {
    ZTObjArr types;
    ASSERT_EQ(ClientBtyMgr(factory).LoadAll(types), 0);
    EXPECT_GE(types.GetCount(), 2);
    btyData type;
    ASSERT_EQ(ClientBtyMgr(factory).LoadByKey(btyKeyObj(32), type), 0);
    EXPECT_EQ(S(type.btybezc), "Mood picture");
    // A missing key is an error of its own and not a success with an empty row.
    EXPECT_EQ(ClientBtyMgr(factory).LoadByKey(btyKeyObj(99), type), VESKNGERR_BTY_NOT_IN_DB);

    ClientBldMgr images(factory);
    // Starts at -1, so that 0 and 1 are both seen to be written by the call.
    int32_t free = -1;
    // The return value only says whether the check ran; the answer is in free. The last argument
    // is the asset whose own name doesn't count, and 0 excludes none.
    ASSERT_EQ(images.IsFileNameFree(ZTWString(u"TULIPS.JPG"), free, 0), 0);
    EXPECT_EQ(free, 0);
    ASSERT_EQ(images.IsFileNameFree(ZTWString(u"TULIPS.JPG"), free, 4000), 0);
    EXPECT_EQ(free, 1) << "its own file name in another case";
    // A name another asset holds is not free, in any case.
    ASSERT_EQ(images.IsFileNameFree(ZTWString(u"kettle.jpg"), free, 16100001), 0);
    EXPECT_EQ(free, 0);
    // Asset 4101 holds this name itself, so it may keep it in another case.
    ASSERT_EQ(images.IsFileNameFree(ZTWString(u"KETTLE.JPG"), free, 4101), 0);
    EXPECT_EQ(free, 1);

    // Only a select of asset keys reaches the database; anything else is refused unrun.
    ZTKeyArr keys;
    // The text starts as a valid select but carries a second statement, which must be enough to
    // refuse it.
    EXPECT_NE(images.LoadKeysByStatement(ZTWString(u"SELECT bldkeyi FROM bld; DELETE FROM bld"), ZTDatumArr(), keys),
              0);
    // The condition is true for every row with a type key, so the statement is accepted with a
    // WHERE clause and still returns many assets.
    ASSERT_EQ(images.LoadKeysByStatement(ZTWString(u"SELECT bldkeyi FROM bld WHERE bldbtykeyi = bldbtykeyi"),
                                         ZTDatumArr(), keys),
              0);
    EXPECT_GE(keys.GetCount(), 5);
}

TEST_F(AssetManagersDemoTest, StatusesOfAPlanAndSnapshots) {
    ClientStaMgr statuses(factory);
    ZTObjArr rows;
    ASSERT_EQ(statuses.LoadByAbp(abpKeyObj(5), rows), 0);
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(static_cast<const staData *>(rows.GetAt(0))->stakeys, 51);
    EXPECT_EQ(static_cast<const staData *>(rows.GetAt(1))->stakeys, 52);
    // Preset to 7, so the 0 below shows that the call cleared the key. Having no previous status
    // is a success, not an error.
    staKeyObj previous(int16_t(7));
    ASSERT_EQ(statuses.FindPreviousStatus(staKeyObj(51), previous), 0);
    EXPECT_EQ(previous.stakeys, 0) << "the first status of its plan";

    ClientSnpMgr snapshots(factory);
    snpData drawn;
    drawn.snpobjkeyi = 1000;
    drawn.snptyps = 150;
    drawn.snpnumi = 1;
    // With 1 the manager draws a new key and writes it back into the row; the test needs it later
    // to recognise the snapshot.
    ASSERT_EQ(snapshots.Insert(drawn, 1), 0);
    EXPECT_GT(drawn.snpkeyi, 9000);
    snpData own;
    own.snpkeyi = 5;
    own.snpobjkeyi = 1000;
    own.snptyps = 150;
    own.snpnumi = 2;
    // With 0 the key set by the caller is kept, here 5.
    ASSERT_EQ(snapshots.Insert(own, 0), 0);
    EXPECT_EQ(own.snpkeyi, 5);

    snpData found;
    // Both snapshots share object and type, so only the number tells them apart: 2 finds the row
    // with key 5, 1 the one with the drawn key.
    ASSERT_EQ(snapshots.LoadByObjTypeNum(1000, 150, 2, found), 0);
    EXPECT_EQ(found.snpkeyi, 5);
    ASSERT_EQ(snapshots.LoadByObjTypeNum(1000, 150, 1, found), 0);
    EXPECT_EQ(found.snpkeyi, drawn.snpkeyi);
    EXPECT_EQ(snapshots.LoadByObjTypeNum(1000, 150, 3, found), VESKNGERR_SNP_NOT_IN_DB);
}

} // namespace asset_managers_demo_test
