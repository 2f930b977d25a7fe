// The component business object on rows of the demo database: its change state, the setters
// that mark it modified, placement, position and size in fixed point, the texts and values
// kept beside the row, and what it reaches through the managers: stacking orders, layout blob
// and thumbnail, image uses, article and component assignments in the stores of the object
// model.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/bvwData.h"
#include "datamodel/kazData.h"
#include "datamodel/komData.h"
#include "datamodel/tczData.h"
#include "managers/objects/CompArtAssignment.h"
#include "managers/objects/CompZOrder.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/LImageUse.h"
#include "managers/proxies/ObjectMgr.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lcomponent_test {

using demosession::S;
using demosession::W;

std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

ZTKeyArr Of(std::initializer_list<int32_t> values) {
    ZTKeyArr keys;
    for (int32_t v : values)
        keys.Add(v);
    return keys;
}

class LComponentTest : public domaindoubles::DomainSession {
protected:
    // The cached component of the demo database.
    LComponent &Component(int32_t komkeyi, int32_t komkavkeyi) {
        LComponent *component = doubles->components->FindComponent(komKeyObj(komkeyi, komkavkeyi), 1);
        EXPECT_NE(component, nullptr);
        return *component;
    }

    template <class T> T *Stored(int32_t store, const ZTObject &key) {
        ObjectMgr objects(doubles->model, store);
        return dynamic_cast<T *>(objects.Find(key));
    }
};

TEST_F(LComponentTest, ARowFromTheDatabaseIsUnchangedUntilSomethingDiffers) {
    LComponent &tag = Component(3002, 0);
    EXPECT_EQ(tag.GetState(), 1);
    EXPECT_EQ(S(tag.GetName()), "Rose price tag");
    EXPECT_TRUE(tag.IsVariantIndependent());
    EXPECT_EQ(tag.HashValue(), 3002);
    EXPECT_EQ(tag.GetClassId(), 4509);

    komData same = tag.GetData();
    EXPECT_EQ(tag.SetData(same, 0), 0);
    EXPECT_EQ(tag.GetState(), 1);

    komData renamed = tag.GetData();
    renamed.kombezc = W("Rose price tag, large");
    EXPECT_EQ(tag.SetData(renamed, 0), 0);
    EXPECT_EQ(tag.GetState(), 2);
    EXPECT_EQ(S(tag.GetSavedData().kombezc), "Rose price tag");

    // A row as just loaded makes the component unchanged again, even an equal one.
    EXPECT_EQ(tag.SetData(renamed, 1), 0);
    EXPECT_EQ(tag.GetState(), 1);
    EXPECT_EQ(S(tag.GetSavedData().kombezc), "Rose price tag, large");

    tag.SetName(W("Rose price tag, large"));
    EXPECT_EQ(tag.GetState(), 1);
    tag.SetNumber(4);
    EXPECT_EQ(tag.GetState(), 2);
}

TEST_F(LComponentTest, DeletionAndUndeletionBringBackTheStateTheFirstDeletionFound) {
    LComponent &headline = Component(3003, 100);
    headline.State().SetState(3);
    headline.SetDeleted(1);
    EXPECT_EQ(headline.GetState(), 4);
    // Deleted twice, undeleted once: the component is new again, not left deleted.
    headline.SetDeleted(1);
    EXPECT_EQ(headline.GetState(), 4);
    headline.SetDeleted(0);
    EXPECT_EQ(headline.GetState(), 3);
    // A setter leaves a new component new.
    headline.SetText(0, W("subtitle"));
    EXPECT_EQ(headline.GetState(), 3);
}

TEST_F(LComponentTest, PlacementFollowsTheDocumentKey) {
    struct Case {
        int16_t placement;
        int32_t document;
        int16_t removed;
        int32_t wantDocument;
        int16_t wantPlacement;
        int32_t wantState;
    };
    const Case cases[] = {
        {1, 0, -1, 0, 2, 2},       // taken out of a placed component: 2 by default
        {1, 0, 5, 0, 5, 2},        // or the given state
        {0, 0, -1, 0, 0, 2},       // not placed: the placement state stays
        {0, 1001, -1, 1001, 0, 1}, // the same document: nothing happens
        {0, 1000, -1, 1000, 1, 2}, // another document places it
    };
    for (const Case &c : cases) {
        komData row = Component(3002, 0).GetData();
        row.komplas = c.placement;
        LComponent component(doubles->model, row);
        EXPECT_EQ(component.SetDocument(c.document, c.removed), 0);
        EXPECT_EQ(component.GetData().komdokkeyi, c.wantDocument);
        EXPECT_EQ(component.GetPlacementState(), c.wantPlacement);
        EXPECT_EQ(component.GetState(), c.wantState) << c.document << " " << c.placement;
    }
}

TEST_F(LComponentTest, PositionAndSizeCompareInFixedPoint) {
    LComponent &tag = Component(3002, 0);
    double x, y, width, height;
    int16_t page;
    tag.GetPosition(x, y, page);
    tag.GetSize(width, height);
    EXPECT_EQ(x, 10.0);
    EXPECT_EQ(y, 20.0);
    EXPECT_EQ(page, 3);
    EXPECT_EQ(width, 50.0);
    EXPECT_EQ(height, 25.0);

    int32_t changed = 0;
    EXPECT_EQ(tag.SetPosition(10.000001, 20.0, 3, &changed), 0);
    EXPECT_EQ(tag.SetSize(50.0, 25.000001, &changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(tag.GetState(), 1);

    EXPECT_EQ(tag.SetPosition(10.0, 20.0, 4, &changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(tag.GetState(), 2);
    changed = 0;
    EXPECT_EQ(tag.SetSize(12.5, 25.0, &changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(tag.GetData().komwidi, 12 * 65536 + 32768);
}

TEST_F(LComponentTest, LinksTextsAndFlagsOfTheRow) {
    LComponent &tag = Component(3002, 0);
    EXPECT_TRUE(tag.IsKindOneUnlinked());
    tag.SetKindOneUnlinked(0);
    EXPECT_EQ(tag.GetLink(0), 1);
    EXPECT_FALSE(tag.IsKindOneUnlinked());
    tag.SetKindOneLink2(42);
    EXPECT_TRUE(tag.HasKindOneLink2());
    // Only a component of type 3 keeps an image key.
    tag.SetImageKey(4000);
    EXPECT_EQ(tag.GetImageKey(), 0);
    EXPECT_EQ(tag.GetLink(1), 42);
    EXPECT_EQ(tag.GetLink(4), 0);
    tag.SetLink(-1, 9);
    tag.SetText(2, W("ignored"));
    EXPECT_EQ(S(tag.GetText(2)), "");
    tag.SetText(1, W("second"));
    EXPECT_EQ(S(tag.GetText(1)), "second");

    tag.SetFlagBit2Clear(0);
    tag.SetFlagBit3(1);
    tag.SetFlagBit5(1);
    tag.SetFlagBit6(1);
    EXPECT_EQ(tag.GetData().komflgi, 4 | 8 | 32 | 64);
    EXPECT_FALSE(tag.IsFlagBit2Clear());
    tag.SetFlagBit2Clear(1);
    tag.SetFlagBit5(0);
    EXPECT_EQ(tag.GetData().komflgi, 8 | 64);
    tag.SetPflsClear(0);
    EXPECT_FALSE(tag.IsPflsClear());
    tag.SetIrfs(1);
    EXPECT_TRUE(tag.IsIrfsSet());

    komData image = tag.GetData();
    image.komtyps = 3;
    LComponent picture(doubles->model, image);
    picture.SetImageKey(4001);
    EXPECT_EQ(picture.GetImageKey(), 4001);
}

TEST_F(LComponentTest, PredecessorTextsAndTheValueCache) {
    LComponent &tag = Component(3002, 0);
    EXPECT_EQ(tag.SetPredecessorInfo(7, W("from 7"), W("seven"), W("second")), 0);
    EXPECT_EQ(tag.SetPredecessorInfo(7, W("again"), W("seven, again"), W("second")), 0);
    EXPECT_EQ(S(tag.GetPredecessorText()), "again");
    EXPECT_EQ(S(tag.GetPredecessorTextFor(7)), "seven, again");
    EXPECT_EQ(S(tag.GetPredecessorTextFor(8)), "-");

    int owner1 = 0, owner2 = 0;
    EXPECT_EQ(tag.LookupCachedValue(&owner1, 5), -1);
    EXPECT_EQ(tag.StoreCachedValue(&owner1, 5, 50), 0);
    EXPECT_EQ(tag.StoreCachedValue(&owner1, int64_t(1) << 40, 3), 0);
    EXPECT_EQ(tag.StoreCachedValue(&owner1, 1, 10), 0);
    EXPECT_EQ(tag.StoreCachedValue(&owner1, 5, 55), 0);
    EXPECT_EQ(tag.LookupCachedValue(&owner1, 1), 10);
    EXPECT_EQ(tag.LookupCachedValue(&owner1, 5), 55);
    EXPECT_EQ(tag.LookupCachedValue(&owner1, int64_t(1) << 40), 3);
    EXPECT_EQ(tag.LookupCachedValue(&owner2, 1), -1);
    EXPECT_EQ(tag.StoreCachedValue(&owner2, 2, 20), 0);
    EXPECT_EQ(tag.LookupCachedValue(&owner2, 2), 20);
    EXPECT_EQ(tag.LookupCachedValue(&owner1, 1), -1);
    EXPECT_EQ(tag.LookupCachedValue(&owner2, 1), -1);

    // A clone carries rows and state but neither the cache nor the predecessor texts.
    std::unique_ptr<LComponent> copy(static_cast<LComponent *>(tag.Clone()));
    EXPECT_EQ(copy->GetState(), tag.GetState());
    EXPECT_EQ(copy->LookupCachedValue(&owner2, 2), -1);
    EXPECT_EQ(S(copy->GetPredecessorTextFor(7)), "-");
}

TEST_F(LComponentTest, OrderFallsBackToTheOwnVariantTheOwnColumnAndLowerVariants) {
    LComponent &north = Component(3003, 101);
    // Nothing anywhere: 0.
    EXPECT_EQ(north.GetOrder(101), 0);
    gkoData base;
    base.gkokomkeyi = 3003;
    base.gkokavkeyi = 100;
    base.gkoordi = 5;
    ASSERT_EQ(doubles->components->RegisterComponentZOrder(base), 0);
    // The element's variant 100 lies below 101 and has an order.
    EXPECT_EQ(north.GetOrder(101), 5);
    // The variant asked for has none and 100 is above 99.
    EXPECT_EQ(north.GetOrder(99), 0);
    // A component's own order column when it has no entry.
    EXPECT_EQ(Component(3002, 0).GetOrder(101), 7);

    // An order for the component's own variant is stored in its row too.
    EXPECT_EQ(north.SetOrder(101, 9), 0);
    EXPECT_EQ(north.GetData().komordi, 9);
    EXPECT_EQ(north.GetOrder(101), 9);
    EXPECT_EQ(north.GetState(), 2);
    // The existing entry is changed in place and marked modified.
    CompZOrder *entry = doubles->components->FindComponentZOrder(3003, 100);
    ASSERT_NE(entry, nullptr);
    entry->MarkSaved(entry->GetData());
    EXPECT_EQ(north.SetOrder(100, 6), 0);
    EXPECT_EQ(entry->GetOrder(), 6);
    EXPECT_EQ(entry->GetState(), 2);
    EXPECT_EQ(north.GetData().komordi, 9);
}

TEST_F(LComponentTest, AnOrderForAVariantWithoutTheComponentChangesNothing) {
    LComponent &north = Component(3003, 101);
    EXPECT_EQ(north.SetOrder(102, 4), 0);
    EXPECT_EQ(doubles->components->registered, 0);
    EXPECT_EQ(north.GetState(), 1);

    // A failing registration is reported and leaves the row alone.
    doubles->components->registerError = 0x70019;
    ZTKeyArr variants = Of({100, 101});
    EXPECT_EQ(north.SetOrderForVariants(variants, 4), 0x70019);
    EXPECT_EQ(doubles->components->registered, 1);
    EXPECT_EQ(north.GetData().komordi, 0);
}

TEST_F(LComponentTest, LayoutBlobWritesAndLoads) {
    LComponent &tag = Component(3002, 0);
    ZTBinary layout;
    layout.SetData("layout", 6);
    // The stored checksum: nothing is written.
    EXPECT_EQ(tag.WriteLayoutBlob(layout, 77, 1), 0);
    EXPECT_EQ(doubles->blobs->writes, 0);
    EXPECT_EQ(tag.WriteLayoutBlob(layout, 78, 1), 0);
    EXPECT_EQ(doubles->blobs->writes, 1);
    EXPECT_EQ(doubles->blobs->lastExists, 1);
    EXPECT_EQ(tag.GetData().komchki, 78);

    ZTBinary read;
    EXPECT_EQ(tag.LoadLayoutBinary(read), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(read.GetData()), read.GetSize()), "layout");

    // A stored blob that is not cached yet is fetched once, then read.
    LComponent &headline = Component(3003, 100);
    ZTBinary stored;
    stored.SetData("stored", 6);
    doubles->blobs->stored[{3003, 2, 100}] = stored;
    ZTBinary blob;
    EXPECT_EQ(headline.LoadLayoutBlob(blob), 0);
    EXPECT_EQ(doubles->blobs->gets, 1);
    EXPECT_EQ(blob.GetSize(), 6u);
    // Without a stored row the fetch's code comes back.
    EXPECT_EQ(Component(3003, 101).LoadLayoutBinary(blob), 0xE003C);
    EXPECT_TRUE(blob.IsEmpty());

    // A new component's rows cannot exist yet.
    headline.State().SetState(3);
    doubles->blobs->writeError = 0x70019;
    EXPECT_EQ(headline.WriteLayoutBlob(layout, 5, 0), 0x70019);
    EXPECT_EQ(doubles->blobs->lastExists, 0);
    EXPECT_EQ(headline.GetData().komchki, 0);
}

TEST_F(LComponentTest, ThumbnailWritesAndLoads) {
    LComponent &tag = Component(3002, 0);
    ZTBitMapRef picture;
    picture.Attach(new ZTBitMap);
    const uint8_t gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 1,    0, 1, 0, 0x80, 0,    0, 0,
                           0,    0,    0xFF, 0xFF, 0xFF, 0x21, 0xF9, 4, 1, 0, 0,    0,    0, 0x2C,
                           0,    0,    0,    0,    1,    0,    1,    0, 0, 2, 2,    0x44, 1, 0};
    ASSERT_EQ(picture.GetBitMap()->LoadMemory(gif, sizeof gif), 0);
    ZTBinary layout;
    EXPECT_EQ(tag.WriteLayoutAndThumbnail(layout, picture, 0, 90, 1), 0);
    EXPECT_EQ(doubles->blobs->writes, 1);
    EXPECT_EQ(tag.GetData().komchki, 90);

    // The thumbnail manager keeps the picture written with its encoding: that picture comes back,
    // not decoded again; what the reference held before is released.
    ZTBitMapRef loaded;
    auto *earlier = new ZTBitMap;
    loaded.Attach(earlier);
    EXPECT_EQ(tag.LoadThumbnail(loaded), 0);
    ASSERT_NE(loaded.GetBitMap(), nullptr);
    EXPECT_EQ(loaded.GetBitMap(), picture.GetBitMap());
    EXPECT_EQ(picture.GetBitMap()->GetRefCount(), 3); // the caller's, the thumbnail's, loaded
    int32_t width = 0, height = 0;
    EXPECT_EQ(loaded.GetBitMap()->GetSize(width, height), 0);
    EXPECT_EQ(width, 1);
    EXPECT_EQ(height, 1);
    ZTBinary blob;
    EXPECT_EQ(tag.LoadThumbnailWithBlob(loaded, blob), 0);
    EXPECT_FALSE(blob.IsEmpty());
    EXPECT_EQ(loaded.GetBitMap(), picture.GetBitMap());
    EXPECT_EQ(picture.GetBitMap()->GetRefCount(), 3);
    loaded.Release();
    loaded.Detach();

    // Without a picture the default one (none set) comes back.
    ZTBitMapRef none;
    EXPECT_EQ(Component(3003, 100).LoadThumbnail(none), 0);
    EXPECT_EQ(none.GetBitMap(), nullptr);
    picture.Release();
}

TEST_F(LComponentTest, ImageUsesAreCreatedAndMarkedDeletedInTheirStore) {
    LComponent &headline = Component(3003, 100);
    headline.AddRef();
    ASSERT_EQ(headline.SetImageKeys(Of({4000, 4001})), 0);
    ZTKeyArr images;
    ASSERT_EQ(headline.GetImageKeys(images), 0);
    EXPECT_EQ(Keys(images).size(), 2u);
    auto *use = Stored<LImageUse>(4701, bvwKeyObj(3003, 0, 100, 4000));
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->GetState(), 3);
    EXPECT_EQ(use->GetCount(), 1);
    // The uses of the other variant's row are its own.
    ASSERT_EQ(Component(3003, 101).GetImageKeys(images), 0);
    EXPECT_EQ(images.GetCount(), 0);

    ASSERT_EQ(headline.SetImageKeys(Of({4001})), 0);
    ASSERT_EQ(headline.GetImageKeys(images), 0);
    EXPECT_EQ(Keys(images), std::vector<int32_t>{4001});
    EXPECT_EQ(use->GetState(), 4);
    headline.Release();
}

TEST_F(LComponentTest, ArticleAssignmentsKeepTheirOrderAndComeBackUndeleted) {
    LComponent &tag = Component(3002, 0);
    ASSERT_EQ(tag.SetArticleKeys(Of({9, 7})), 0);
    ZTKeyArr articles;
    ASSERT_EQ(tag.GetArticleKeys(articles), 0);
    EXPECT_EQ(Keys(articles), (std::vector<int32_t>{9, 7}));

    ASSERT_EQ(tag.SetArticleKeys(Of({7})), 0);
    ASSERT_EQ(tag.GetArticleKeys(articles), 0);
    EXPECT_EQ(Keys(articles), std::vector<int32_t>{7});
    auto *nine = Stored<CompArtAssignment>(4709, kazKeyObj(3002, 9, 0));
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->GetState(), 4);

    // Back in front: undeleted and renumbered; the other one moves to second place.
    ASSERT_EQ(tag.SetArticleKeys(Of({9, 7})), 0);
    EXPECT_EQ(nine->GetState(), 3);
    auto *seven = Stored<CompArtAssignment>(4709, kazKeyObj(3002, 7, 0));
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->GetNumber(), 2);
    ASSERT_EQ(tag.SetArticleKeys(Of({7, 9})), 0);
    ASSERT_EQ(tag.GetArticleKeys(articles), 0);
    EXPECT_EQ(Keys(articles), (std::vector<int32_t>{7, 9}));
}

TEST_F(LComponentTest, ComponentAssignmentsAreMadeRetextedAndRemoved) {
    LComponent &tag = Component(3002, 0);
    const komKeyObj headline(3003, 100);
    ASSERT_EQ(tag.SetComponentAssignment(headline, W("next")), 0);
    const tczKeyObj key(3002, 180, 100, 3003);
    auto *link = Stored<ComponentAssignment>(4712, key);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetState(), 3);
    EXPECT_EQ(S(link->GetText(0)), "next");

    ASSERT_EQ(tag.SetComponentAssignment(headline, W("after")), 0);
    EXPECT_EQ(S(link->GetText(0)), "after");

    // Kept targets stay; a removed new assignment is gone (state 0). The assignments are those
    // seen in the element's variant.
    ASSERT_EQ(tag.RemoveComponentAssignments(Of({3003}), proKeyObj(2001, 100)), 0);
    EXPECT_EQ(link->GetState(), 3);
    ASSERT_EQ(tag.RemoveComponentAssignments(Of({}), proKeyObj(2001, 101)), 0);
    EXPECT_EQ(link->GetState(), 3);
    ASSERT_EQ(tag.RemoveComponentAssignments(Of({}), proKeyObj(2001, 100)), 0);
    EXPECT_EQ(link->GetState(), 0);
    // Assigned again: the same object comes back.
    ASSERT_EQ(tag.SetComponentAssignment(headline, W("again")), 0);
    EXPECT_EQ(Stored<ComponentAssignment>(4712, key), link);
}

TEST_F(LComponentTest, WithoutManagersNothingIsCreatedAndTheOwnOrderHolds) {
    LComponent detached(nullptr, Component(3002, 0).GetData());
    EXPECT_EQ(detached.GetOrder(100), 7);
    EXPECT_EQ(detached.GetElement(100), nullptr);
    EXPECT_EQ(detached.SetImageKeys(Of({4000})), 0);
    EXPECT_EQ(detached.SetArticleKeys(Of({1})), 0);
    EXPECT_EQ(detached.SetComponentAssignment(komKeyObj(3003, 100), W("x")), 0);
    ZTKeyArr images;
    EXPECT_EQ(detached.GetImageKeys(images), 0);
    EXPECT_EQ(images.GetCount(), 0);
    EXPECT_EQ(detached.QueryInterface(4776), nullptr);
    EXPECT_EQ(detached.QueryInterface(4509), &detached);
}

} // namespace lcomponent_test
