// The component-area manager on the demo database: loading the areas and shares of a page range
// into their caches and the lookups on them, unloading, setting share weights, and deleting the
// areas of a range with the element areas they fed.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/proData.h"
#include "managers/proxies/ClientComponentAreaMgr.h"
#include "managers/objects/Element.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/ComponentAreaSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace component_area_mgr_test {

using namespace componentareasession;

std::vector<int32_t> AreaKeys(const ZTObjArr &list) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        if (const auto *key = dynamic_cast<const srfKeyObj *>(list.GetAt(i)))
            out.push_back(key->srfkeyi);
        else if (const auto *area = dynamic_cast<const ComponentArea *>(list.GetAt(i)))
            out.push_back(area->GetKey().srfkeyi);
        else
            ADD_FAILURE() << "entry " << i << " is neither an area nor its key";
    }
    return out;
}

// "element/area" of each share of a list, in list order.
std::vector<std::string> ShareKeys(const ZTObjArr &list) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const auto *share = dynamic_cast<const ComponentAreaShare *>(list.GetAt(i));
        EXPECT_NE(share, nullptr) << "entry " << i;
        if (share)
            out.push_back(N(share->GetKey().spzprokeyi) + "/" + N(share->GetKey().spzsrfkeyi));
    }
    return out;
}

class ComponentAreaMgrTest : public ComponentAreaSession {
protected:
    void Load(int32_t variant = kBase, int32_t first = 1, int32_t last = 4) {
        ZTObjArr keys;
        ASSERT_EQ(areas->LoadComponentAreas(kavKeyObj(variant), first, last, keys), 0) << log.All();
    }
};

TEST_F(ComponentAreaMgrTest, LoadingARangeCachesTheAreasOfItsElementsAndTheirSharesInTheVariant) {
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(srfKeyObj(1)), 0);
    ASSERT_EQ(areas->LoadComponentAreas(kavKeyObj(kBase), 1, 4, keys), 0) << log.All();
    // Kettle's north area comes along with Kettle; Far's area lies off the range.
    std::vector<int32_t> loaded = AreaKeys(keys);
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(loaded, (std::vector<int32_t>{kKettleArea, kToasterArea, kMixerArea, kKettleNorthArea}));
    EXPECT_EQ(CachedArea(kFarArea), nullptr);
    const ComponentArea *mixer = CachedArea(kMixerArea);
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->GetArea(0), 600.0);
    EXPECT_EQ(mixer->IsExcluded(), 1);
    EXPECT_EQ(mixer->GetState().GetState(), 1);

    // Only the shares of the variant, each with its area's component and no pages.
    const ComponentAreaShare *shared = CachedShare(kToaster, kBase, kKettleArea);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetWeight(), 0.25);
    EXPECT_EQ(shared->GetComponentKey(), kKettlePicture);
    EXPECT_EQ(shared->GetFirstPage(), -1);
    EXPECT_EQ(shared->GetLastPage(), -1);
    EXPECT_EQ(CachedShare(kKettle, kNorth, kKettleNorthArea), nullptr);
    EXPECT_EQ(CachedShare(kFar, kBase, kFarArea), nullptr);
}

TEST_F(ComponentAreaMgrTest, LookupsHandOutCopiesInOrder) {
    Load();
    ZTObjArr shares;
    ASSERT_EQ(areas->SelectComponentShares(kavKeyObj(kBase), kKettlePicture, shares), 0);
    EXPECT_EQ(ShareKeys(shares),
              (std::vector<std::string>{N(kKettle) + "/" + N(kKettleArea), N(kToaster) + "/" + N(kKettleArea)}));
    EXPECT_NE(shares.GetAt(0), CachedShare(kKettle, kBase, kKettleArea)) << "a copy, not the cached share";
    ASSERT_EQ(areas->SelectComponentShares(kavKeyObj(kNorth), kKettlePicture, shares), 0);
    EXPECT_EQ(shares.GetCount(), 0);
    ASSERT_EQ(areas->SelectAreaShares(srfKeyObj(kToasterArea), shares), 0);
    EXPECT_EQ(ShareKeys(shares), (std::vector<std::string>{N(kToaster) + "/" + N(kToasterArea)}));

    ZTObjArr wanted, found;
    for (int32_t key : {kMixerArea, 14100499, kKettleArea})
        ASSERT_EQ(wanted.Add(srfKeyObj(key)), 0);
    ASSERT_EQ(areas->FindComponentAreas(wanted, found), 0);
    EXPECT_EQ(AreaKeys(found), (std::vector<int32_t>{kMixerArea, kKettleArea}));
    EXPECT_NE(found.GetAt(0), CachedArea(kMixerArea));

    // The proxy reaches the registered manager.
    ClientComponentAreaMgr proxy(model);
    EXPECT_EQ(proxy.FindComponentArea(srfKeyObj(kKettleArea)), CachedArea(kKettleArea));
}

TEST_F(ComponentAreaMgrTest, LoadingARangeTwiceFailsOnTheFirstCachedArea) {
    Load();
    ZTObjArr keys;
    EXPECT_EQ(areas->LoadComponentAreas(kavKeyObj(kBase), 1, 4, keys), 0x70020);
    EXPECT_EQ(keys.GetCount(), 0);
    ASSERT_NE(CachedArea(kKettleArea), nullptr) << "the areas loaded first stay";
}

TEST_F(ComponentAreaMgrTest, UnloadingARangeDropsItsAreasOfTheVariantWithTheirShares) {
    Load();
    ASSERT_EQ(areas->UnloadComponentAreas(kavKeyObj(kBase), 2, 2), 0);
    EXPECT_EQ(CachedArea(kToasterArea), nullptr);
    EXPECT_EQ(CachedArea(kMixerArea), nullptr);
    EXPECT_EQ(CachedShare(kToaster, kBase, kToasterArea), nullptr);
    EXPECT_EQ(CachedShare(kMixer, kBase, kMixerArea), nullptr);
    EXPECT_NE(CachedArea(kKettleArea), nullptr);
    EXPECT_NE(CachedArea(kKettleNorthArea), nullptr);
    EXPECT_NE(CachedShare(kToaster, kBase, kKettleArea), nullptr);
    // The database keeps everything.
    EXPECT_EQ(Count("srf WHERE srfkeyi = " + N(kToasterArea)), 1);
}

TEST_F(ComponentAreaMgrTest, ShareWeightsFollowTheDatabase) {
    Load();
    // The same weight writes nothing.
    ASSERT_EQ(areas->SetAreaShareWeight(srfKeyObj(kMixerArea), proKeyObj(kMixer, kBase), 1.0), 0);
    EXPECT_EQ(StoredShare(kMixer, kBase, kMixerArea), "1.0/0");
    EXPECT_EQ(CachedShare(kMixer, kBase, kMixerArea)->GetState().GetState(), 1);

    // Another weight is stored and counts as set by hand.
    ASSERT_EQ(areas->SetAreaShareWeight(srfKeyObj(kMixerArea), proKeyObj(kMixer, kBase), 0.75), 0) << log.All();
    EXPECT_EQ(StoredShare(kMixer, kBase, kMixerArea), "0.75/1");
    const ComponentAreaShare *mixer = CachedShare(kMixer, kBase, kMixerArea);
    EXPECT_EQ(mixer->GetWeight(), 0.75);
    EXPECT_EQ(mixer->GetRow().spzflgi, 1);
    EXPECT_EQ(mixer->GetState().GetState(), 2);

    // Weight 0 removes row and share.
    ASSERT_EQ(areas->SetAreaShareWeight(srfKeyObj(kToasterArea), proKeyObj(kToaster, kBase), 0.0), 0) << log.All();
    EXPECT_EQ(StoredShare(kToaster, kBase, kToasterArea), "");
    EXPECT_EQ(CachedShare(kToaster, kBase, kToasterArea), nullptr);

    // A new share of an area gets row and cached share, with the area's component.
    ASSERT_EQ(areas->SetAreaShareWeight(srfKeyObj(kToasterArea), proKeyObj(kBlender, kBase), 0.4), 0) << log.All();
    EXPECT_EQ(StoredShare(kBlender, kBase, kToasterArea), "0.4/1");
    const ComponentAreaShare *blender = CachedShare(kBlender, kBase, kToasterArea);
    ASSERT_NE(blender, nullptr);
    EXPECT_EQ(blender->GetComponentKey(), kToasterPicture);
    EXPECT_EQ(blender->GetFirstPage(), -1);

    // Nothing to do: no element, no area, or weight 0 for a share that does not exist.
    const int before = Count("spz");
    EXPECT_EQ(areas->SetAreaShareWeight(srfKeyObj(kToasterArea), proKeyObj(0, kBase), 0.5), 0);
    EXPECT_EQ(areas->SetAreaShareWeight(srfKeyObj(0), proKeyObj(kBlender, kBase), 0.5), 0);
    EXPECT_EQ(areas->SetAreaShareWeight(srfKeyObj(kMixerArea), proKeyObj(kBlender, kBase), 0.0), 0);
    EXPECT_EQ(Count("spz"), before);
}

TEST_F(ComponentAreaMgrTest, AShareThatCannotBeStoredIsNotCached) {
    // Not loaded: Kettle's share of its area is not cached, but its row exists, so the insert
    // fails on the key.
    EXPECT_NE(areas->SetAreaShareWeight(srfKeyObj(kKettleArea), proKeyObj(kKettle, kBase), 0.5), 0);
    EXPECT_EQ(CachedShare(kKettle, kBase, kKettleArea), nullptr);
    EXPECT_EQ(StoredShare(kKettle, kBase, kKettleArea), "1.0/0");
    // No share for an area that is not stored.
    EXPECT_EQ(areas->SetAreaShareWeight(srfKeyObj(14100499), proKeyObj(kKettle, kBase), 0.5), VESKNGERR_PRO_NOT_IN_DB);
    EXPECT_EQ(Count("spz WHERE spzsrfkeyi = 14100499"), 0);
}

TEST_F(ComponentAreaMgrTest, DeletingARangeResetsTheElementAreasOfTheCatalogueThere) {
    Load();
    CacheElement(kBlender, kBase);
    ASSERT_EQ(areas->DeleteComponentAreas(kavKeyObj(kBase), 2, 3), 0) << log.All();
    EXPECT_EQ(Count("srf WHERE srfkeyi IN (" + N(kToasterArea) + "," + N(kMixerArea) + ")"), 0);
    EXPECT_EQ(Count("spz WHERE spzsrfkeyi IN (" + N(kToasterArea) + "," + N(kMixerArea) + ")"), 0);
    EXPECT_EQ(Count("srf WHERE srfkeyi = " + N(kKettleArea)), 1);
    // Every element of the catalogue in the variant on pages 2 to 3, with areas or without.
    EXPECT_EQ(StoredAreas(kToaster, kBase), "0.0/0.0");
    EXPECT_EQ(StoredAreas(kMixer, kBase), "0.0/0.0");
    EXPECT_EQ(StoredAreas(kBlender, kBase), "0.0/0.0");
    EXPECT_EQ(StoredAreas(kKettle, kBase), "300.0/0.5");
    EXPECT_EQ(StoredAreas(kKettle, kNorth), "100.0/0.25");
    // The cached element keeps its values; the caches lose the deleted areas.
    EXPECT_EQ(elements->FindElement(proKeyObj(kBlender, kBase), 0)->GetAra(), 77.0);
    EXPECT_EQ(CachedArea(kToasterArea), nullptr);
    EXPECT_EQ(CachedShare(kMixer, kBase, kMixerArea), nullptr);
    EXPECT_NE(CachedArea(kKettleArea), nullptr);
}

TEST_F(ComponentAreaMgrTest, AFailingDeleteKeepsAreasSharesElementsAndCaches) {
    Load();
    Sql("CREATE TRIGGER refuse_blender BEFORE UPDATE OF proaraf ON pro WHEN NEW.prokeyi = " + N(kBlender) +
        " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    EXPECT_NE(areas->DeleteComponentAreas(kavKeyObj(kBase), 2, 3), 0);
    EXPECT_EQ(Count("srf WHERE srfkeyi IN (" + N(kToasterArea) + "," + N(kMixerArea) + ")"), 2);
    EXPECT_EQ(Count("spz WHERE spzsrfkeyi IN (" + N(kToasterArea) + "," + N(kMixerArea) + ")"), 2);
    EXPECT_EQ(StoredAreas(kToaster, kBase), "275.0/0.75");
    EXPECT_NE(CachedArea(kToasterArea), nullptr);
    EXPECT_NE(CachedShare(kMixer, kBase, kMixerArea), nullptr);
}

} // namespace component_area_mgr_test
