// Logos and logo variants of the demo database (keys 8700100 on): logos with their link lists
// as the logo manager fills them, the logo selector over them, the name criterion, the stored
// description and thumbnail of a variant (blobs kept by the blob stand-in, thumbnails by the real
// manager) and the image keys of a variant through the image-usage store; the edition's logo
// and its key.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/bvwData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lgoData.h"
#include "datamodel/llzData.h"
#include "datamodel/lvaData.h"
#include "datamodel/thnData.h"
#include "managers/objects/DunkaLogoKeyObj.h"
#include "managers/proxies/ClientLgoMgr.h"
#include "managers/proxies/ClientLlzMgr.h"
#include "managers/proxies/ClientLvaMgr.h"
#include "managers/impl/ILogoMgr.h"
#include "managers/objects/DunkaLogo.h"
#include "managers/objects/LImageUse.h"
#include "managers/objects/LLogo.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/search/LThumbnail.h"
#include "managers/values/LLogoSelector.h"
#include "managers/values/LogoVariantSelector.h"
#include "managers/values/TextCriterion.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace logos_test {

using Keys = std::vector<int32_t>;

constexpr int32_t kCatalogType = 8700010;
// In the demo data the folder contains both apple and pear, and pear is also a sub-logo of apple.
// Pear therefore has two parents, which the link and selector tests rely on.
constexpr int32_t kFolder = 8700100, kApple = 8700101, kPear = 8700102;
constexpr int32_t kAppleRed = 8700200, kPearPlain = 8700201;
constexpr int32_t kVariantType = 8700020;

// The cast is unchecked, so the list may hold nothing but logo keys. The order of the list is
// kept, and comparing two results directly also compares their order.
Keys LogoKeys(const ZTObjArr &keys) {
    Keys out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(static_cast<const lgoKeyObj *>(keys.GetAt(i))->lgokeyi);
    return out;
}

// This is for lists whose order does not matter. Unlike a set, a multiset still shows a key that
// was entered twice.
std::multiset<int32_t> Set(const Keys &keys) {
    return std::multiset<int32_t>(keys.begin(), keys.end());
}

// The logo manager of a later issue as far as the logo objects call it: logos from the logo
// store, the variant keys of a logo from the variant store; calls counted.
class LogoMgr : public domaindoubles::Double<ILogoMgr> {
public:
    using Double::Double;
    // The result is the object held by the store and not a copy, or null when the key is not
    // there.
    LLogo *GetLogo(const lgoKeyObj &key) override {
        ++logoCalls;
        ObjectMgr store(context, LLogo::kStoreId);
        return dynamic_cast<LLogo *>(store.Find(key));
    }
    int32_t GetLogoVariants(const lgoKeyObj &logo, ZTObjArr &keys) override {
        askedFor = logo.lgokeyi;
        ObjectMgr store(context, LLogoVariant::kStoreId);
        // The catalogue type is 0 and the last two keys are empty, so the logo key is the only
        // restriction.
        const int32_t rc = store.Select(LogoVariantSelector(ktyKeyObj(0), logo, lvaKeyObj(), kvtKeyObj()), keys, 1);
        // An error from the store takes precedence over the prepared answer. When the answer
        // itself is an error, the keys have already been filled.
        return rc ? rc : answer;
    }

    int32_t logoCalls = 0;
    int32_t askedFor = 0;
    int32_t answer = 0;
};

class LogosTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        // A fatal failure in the base SetUp only leaves that function. Without this check the next
        // line could use doubles that were never set up.
        if (HasFatalFailure())
            return;
        model = doubles->model;
        // The logos of the catalogue type in the logo store with their links, as the logo
        // manager loads them.
        ClientLgoMgr logos(factory);
        ObjectMgr store(model, LLogo::kStoreId);
        // All logos must be stored before the links are handed out, because a link whose logo
        // cannot be found is skipped without an error.
        for (int32_t key : {kFolder, kApple, kPear}) {
            lgoData row;
            ASSERT_EQ(logos.LoadByKey(lgoKeyObj(key), row), 0);
            ASSERT_EQ(store.Add(lgoKeyObj(key), new LLogo(model, row)), 0);
        }
        ZTObjArr links;
        ClientLlzMgr llz(factory);
        ASSERT_EQ(llz.LoadByKty(ktyKeyObj(kCatalogType), links), 0);
        // The four links are 0 to folder, folder to apple, folder to pear, and apple to pear.
        ASSERT_EQ(links.GetCount(), 4);
        for (int32_t i = 0; i < links.GetCount(); ++i) {
            const auto *link = static_cast<const llzData *>(links.GetAt(i));
            // No logo is stored under key 0, so the link from 0 to the folder adds nothing on this
            // side. The step below still records 0 as the folder's parent, which is how a
            // top-level folder is recognised.
            if (LLogo *logo = Logo(link->llzlgokeyi))
                logo->GetSubLogoKeys().Add(lgoKeyObj(link->llzsubkeyi));
            if (LLogo *sub = Logo(link->llzsubkeyi))
                sub->GetParentKeys().Add(lgoKeyObj(link->llzlgokeyi));
        }
    }

    // Registers the logo manager stand-in and puts the demo's variants into their store.
    LogoMgr *WithLogoMgr() {
        auto *logos = new LogoMgr(model);
        EXPECT_EQ(domaindoubles::ReplaceManager(factory, ILogoMgr::kInterfaceId, logos), 0);
        ObjectMgr store(model, LLogoVariant::kStoreId);
        // The last key is a variant without a logo, needed for the cases where no logo can be
        // found.
        for (int32_t key : {kAppleRed, kPearPlain, 8700202}) {
            std::unique_ptr<LLogoVariant> variant = Variant(key);
            // The key is copied before the pointer is released. The evaluation order of function
            // arguments is not fixed, so calling GetKey beside release() in one call could go
            // through a null pointer.
            const lvaKeyObj variantKey = variant->GetKey();
            EXPECT_EQ(store.Add(variantKey, variant.release()), 0);
        }
        return logos;
    }

    LLogo *Logo(int32_t key) {
        ObjectMgr store(model, LLogo::kStoreId);
        return dynamic_cast<LLogo *>(store.Find(lgoKeyObj(key)));
    }

    std::unique_ptr<LLogoVariant> Variant(int32_t key) {
        ClientLvaMgr rows(factory);
        lvaData row;
        EXPECT_EQ(rows.LoadByKey(lvaKeyObj(key, kVariantType), row), 0);
        // This catches a load that reports success but delivers a different row.
        EXPECT_EQ(row.lvakeyi, key);
        return std::make_unique<LLogoVariant>(model, row);
    }

    // The thumbnail the variant left in the editing thumbnail store; null when none.
    LThumbnail *Thumbnail(const LLogoVariant &variant) {
        ObjectMgr store(model, 4657);
        return dynamic_cast<LThumbnail *>(store.Find(variant.GetThumbnailKey()));
    }

    // Set in SetUp once the base session exists. The stores opened by the helpers and the objects
    // they build take it as their context.
    ZTUnknown *model = nullptr;
};

TEST_F(LogosTest, ALogoKeepsItsLinksAndCopiesThem) {
    LLogo *pear = Logo(kPear);
    ASSERT_NE(pear, nullptr);
    EXPECT_EQ(pear->GetClassId(), 4534);
    EXPECT_EQ(pear->HashValue(), kPear);
    EXPECT_EQ(pear->GetState(), 1);
    EXPECT_EQ(pear->GetClusterKey().cltkeyi, 8700151);
    EXPECT_EQ(Set(LogoKeys(pear->GetParentKeys())), (std::multiset<int32_t>{kFolder, kApple}));
    EXPECT_EQ(pear->GetSubLogoKeys().GetCount(), 0);
    EXPECT_EQ(Set(LogoKeys(Logo(kFolder)->GetSubLogoKeys())), (std::multiset<int32_t>{kApple, kPear}));
    EXPECT_EQ(LogoKeys(Logo(kFolder)->GetParentKeys()), (Keys{0})); // a top-level folder

    std::unique_ptr<ZTObject> clone(pear->Clone());
    auto *copy = dynamic_cast<LLogo *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetCount(), 0);
    EXPECT_EQ(LogoKeys(copy->GetParentKeys()), LogoKeys(pear->GetParentKeys()));
    // The loop compares addresses and not values. The copy must own separate key objects, so that
    // changing or destroying one logo leaves the other's list intact.
    for (int32_t i = 0; i < copy->GetParentKeys().GetCount(); ++i)
        EXPECT_NE(copy->GetParentKeys().GetAt(i), pear->GetParentKeys().GetAt(i));

    // Assignment replaces both lists and takes the state; to itself it changes nothing.
    LLogo *folder = Logo(kFolder);
    // Renaming puts the folder into state 2, which makes the state taken over by the assignment
    // visible.
    folder->SetName(ZTWString(u"Fruit"));
    copy->Assign(*folder);
    EXPECT_EQ(copy->GetKey().lgokeyi, kFolder);
    EXPECT_EQ(copy->GetData().lgobezc, ZTWString(u"Fruit"));
    EXPECT_EQ(LogoKeys(copy->GetSubLogoKeys()), LogoKeys(folder->GetSubLogoKeys()));
    EXPECT_EQ(LogoKeys(copy->GetParentKeys()), (Keys{0}));
    EXPECT_EQ(copy->GetState(), 2);
    // An assignment that emptied its lists before copying would lose both sub-logos here.
    copy->Assign(*copy);
    EXPECT_EQ(copy->GetSubLogoKeys().GetCount(), 2);
}

TEST_F(LogosTest, SetNameMarksOnlyARealChangeOfATrackedLogo) {
    LLogo *apple = Logo(kApple);
    apple->SetName(ZTWString(u"Apple"));
    EXPECT_EQ(apple->GetState(), 1);
    // The comparison of names is case-sensitive, so a different first letter alone counts as a
    // change.
    apple->SetName(ZTWString(u"apple"));
    EXPECT_EQ(apple->GetState(), 2);
    apple->SetName(ZTWString(u"Apples"));
    EXPECT_EQ(apple->GetState(), 2);
    EXPECT_EQ(apple->GetData().lgobezc, ZTWString(u"Apples"));

    LLogo *pear = Logo(kPear);
    // With tracking off the new name is still stored, but the state stays at 1.
    pear->SetTracking(0);
    pear->SetName(ZTWString(u"Pears"));
    EXPECT_EQ(pear->GetData().lgobezc, ZTWString(u"Pears"));
    EXPECT_EQ(pear->GetState(), 1);
}

TEST_F(LogosTest, TheLogoSelectorFindsSubLogosThroughTheParentList) {
    ObjectMgr store(model, LLogo::kStoreId);
    // The keys come back in the order selected and are compared as vectors, so these checks cover
    // the order too.
    auto select = [&](const LLogoSelector &selector) {
        ZTObjArr keys;
        EXPECT_EQ(store.Select(selector, keys, 1), 0);
        return LogoKeys(keys);
    };
    const ktyKeyObj type(kCatalogType);
    EXPECT_EQ(select(LLogoSelector(type, lgoKeyObj(kFolder))), (Keys{kApple, kPear}));
    // Pear is found under apple as well as under the folder, because the selector looks through
    // the whole parent list and not just its first entry.
    EXPECT_EQ(select(LLogoSelector(type, lgoKeyObj(kApple))), (Keys{kPear}));
    EXPECT_EQ(select(LLogoSelector(type, lgoKeyObj(kPear))), (Keys{}));
    TextCriterion name;
    name.Init();
    name.mode = TextCriterion::kEndsWith;
    name.pattern = ZTWString(u"LOGOS");
    name.ignoreCase = 1;
    EXPECT_EQ(select(LLogoSelector(type, name)), (Keys{kFolder}));
    // The selector is built again from the altered criterion. The capital pattern now fails, so
    // the match above came only from ignoring case.
    name.ignoreCase = 0;
    EXPECT_EQ(select(LLogoSelector(type, name)), (Keys{}));
}

// The mode tells the blob manager whether the content already exists. A loaded variant in state 1
// writes with mode 1 and becomes 2, while a new one in state 3 writes with mode 0 and stays 3,
// since it still has to be inserted.
TEST_F(LogosTest, AVariantWritesItsContentAsNewOnlyWhenItIsNew) {
    auto &blobs = *doubles->blobs;
    struct Case {
        int32_t key;
        int32_t state;
        int32_t mode;
        int32_t after;
    } cases[] = {{kAppleRed, 1, 1, 2}, {kPearPlain, 3, 0, 3}};
    for (const Case &c : cases) {
        auto variant = Variant(c.key);
        variant->State().SetState(c.state);
        ZTBinary content;
        ASSERT_EQ(content.SetData("logo", 4), 0);
        ASSERT_EQ(variant->WriteBlob(content), 0);
        EXPECT_EQ(blobs.lastExists, c.mode) << c.key;
        EXPECT_EQ(variant->GetState(), c.after) << c.key;
        EXPECT_EQ(blobs.loaded.count(domaindoubles::BlobMgr::Of(variant->GetBlobKey())), 1u) << c.key;

        // With the thumbnail: the same mode reaches the thumbnail manager, which records the
        // picture as a new or a changed row.
        ZTBitMapRef none;
        // This is the second write on the same variant. The first case is in state 2 by now and
        // must still use mode 1, so only state 3 may lead to mode 0.
        ASSERT_EQ(variant->WriteBlobAndThumbnail(content, none), 0);
        EXPECT_EQ(blobs.lastExists, c.mode) << c.key;
        LThumbnail *thumbnail = Thumbnail(*variant);
        ASSERT_NE(thumbnail, nullptr) << c.key;
        EXPECT_EQ(thumbnail->GetState().GetState(), c.mode ? 2 : 3) << c.key;
        EXPECT_EQ(variant->GetState(), c.after) << c.key;
    }
}

TEST_F(LogosTest, AFailedContentWriteChangesNothingAndStoresNoThumbnail) {
    auto &blobs = *doubles->blobs;
    blobs.writeError = 0xE0099;
    auto variant = Variant(kAppleRed);
    ZTBinary content;
    ASSERT_EQ(content.SetData("logo", 4), 0);
    ZTBitMapRef none;
    // The error comes back unchanged. The content is written before the thumbnail, so a failure
    // there has to end the call with no thumbnail stored and the state still 1.
    EXPECT_EQ(variant->WriteBlobAndThumbnail(content, none), 0xE0099);
    EXPECT_EQ(variant->WriteBlob(content), 0xE0099);
    EXPECT_EQ(variant->GetState(), 1);
    EXPECT_EQ(Thumbnail(*variant), nullptr);
}

TEST_F(LogosTest, ReadingTheContentLoadsABlobThatIsNotCachedOnce) {
    auto &blobs = *doubles->blobs;
    auto variant = Variant(kAppleRed);
    ZTBinary stored;
    ASSERT_EQ(stored.SetData("apple layout", 12), 0);
    // The content goes into the stored blobs and not the loaded ones, so the first read has to
    // fetch it. The 3 is the blob type a logo variant uses in its own blob key.
    blobs.stored[domaindoubles::BlobMgr::Of(bloKeyObj(kAppleRed, 3, kVariantType))] = stored;

    ZTBinary read;
    // The old three bytes must be replaced and not extended, so the size afterwards is 12 and not
    // 15.
    ASSERT_EQ(read.SetData("old", 3), 0);
    ASSERT_EQ(variant->ReadBlobBinary(read), 0);
    EXPECT_EQ(read.GetSize(), 12u);
    EXPECT_EQ(blobs.gets, 1);
    // The second read uses the other method, which shows that both go through the same cached
    // blob.
    ZTBinary again;
    ASSERT_EQ(variant->ReadBlobObject(again), 0);
    EXPECT_EQ(again.GetSize(), 12u);
    EXPECT_EQ(blobs.gets, 1); // cached now

    // A variant without stored content reports the blob manager's code, with the object empty.
    auto pear = Variant(kPearPlain);
    // The object still holds 12 bytes from the read above, so the size 0 shows that a failed read
    // clears it as well.
    EXPECT_EQ(pear->ReadBlobBinary(read), 0xE003C);
    EXPECT_EQ(read.GetSize(), 0u);
}

TEST_F(LogosTest, ImageKeysComeFromTheUsagesOfTheVariantAndAreCachedOnce) {
    ObjectMgr uses(model, 4701);
    // The store may already hold other uses, so the checks count what is added and not the total.
    const int32_t before = uses.GetCount();
    auto variant = Variant(kAppleRed);
    variant->AddRef();
    variant->AddRef();
    ZTKeyArr images;
    // The leftover entry must disappear: a call that only appended would return three keys and not
    // two.
    images.Add(1);
    ASSERT_EQ(variant->GetImageKeys(images), 0);
    // Only the logo-variant uses of this variant type.
    ASSERT_EQ(images.GetCount(), 2);
    EXPECT_EQ((std::set<int32_t>{images.GetAt(0), images.GetAt(1)}), (std::set<int32_t>{8700300, 8700301}));
    ASSERT_EQ(uses.GetCount(), before + 2);
    auto *use = dynamic_cast<LImageUse *>(uses.Find(bvwKeyObj(kAppleRed, 2, kVariantType, 8700300)));
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->GetCount(), 2); // raised by the variant's own count

    // The second call finds the uses already registered. It must neither add them again nor raise
    // their counts, which would otherwise grow to 4.
    ASSERT_EQ(variant->GetImageKeys(images), 0);
    EXPECT_EQ(images.GetCount(), 2);
    EXPECT_EQ(uses.GetCount(), before + 2);
    EXPECT_EQ(use->GetCount(), 2);

    auto pear = Variant(kPearPlain);
    ASSERT_EQ(pear->GetImageKeys(images), 0);
    // A variant without images is a success with an empty list, and the two keys from the earlier
    // call are gone.
    EXPECT_EQ(images.GetCount(), 0);
}

TEST_F(LogosTest, AVariantCopyKeepsRowTrackingAndState) {
    auto variant = Variant(kAppleRed);
    EXPECT_EQ(variant->GetClassId(), 4535);
    EXPECT_EQ(variant->HashValue(), kAppleRed);
    EXPECT_EQ(variant->GetLogoKey().lgokeyi, kApple);
    EXPECT_EQ(variant->GetBlobKey().blotyps, 3);
    EXPECT_EQ(variant->GetThumbnailKey().thntyps, 0);
    EXPECT_EQ(variant->GetThumbnailKey().thnkavkeyi, kVariantType);
    lvaData row = variant->GetData();
    variant->SetData(row);
    EXPECT_EQ(variant->GetState(), 1);
    row.lvabezc = ZTWString(u"Apple green");
    // Tracking is turned off before the row changes, so the new name is stored while the state
    // stays at 1.
    variant->SetTracking(0);
    variant->SetData(row);
    EXPECT_EQ(variant->GetState(), 1);
    std::unique_ptr<ZTObject> clone(variant->Clone());
    auto *copy = dynamic_cast<LLogoVariant *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetData().lvabezc, ZTWString(u"Apple green"));
    EXPECT_EQ(copy->GetTracking(), 0);
    // Changing the copy as well shows that its tracking flag really takes effect: the new row
    // leaves the state at 1.
    row.lvavnrs = 2;
    copy->SetData(row);
    EXPECT_EQ(copy->GetState(), 1);
}

TEST_F(LogosTest, TheLogoOfAVariantComesFromTheLogoManager) {
    // Without a logo manager there is no logo and the variant keys are not available.
    factory->GetRegistry()->Remove(ClassKeyObj(ILogoMgr::kInterfaceId));
    EXPECT_EQ(Variant(kAppleRed)->GetLogo(), nullptr);
    ZTObjArr keys;
    EXPECT_EQ(Logo(kApple)->GetLogoVariantKeys(keys), VESKNGERR_MGR_NOT_AVAILABLE);

    LogoMgr *logos = WithLogoMgr();
    // The cluster key is reached through the logo, so the variant without a logo yields 0 for
    // both.
    struct Case {
        int32_t variant;
        int32_t logo;
        int32_t cluster;
    } cases[] = {{kAppleRed, kApple, 8700150}, {kPearPlain, kPear, 8700151}, {8700202, 0, 0}};
    for (const Case &c : cases) {
        auto variant = Variant(c.variant);
        LLogo *logo = variant->GetLogo();
        EXPECT_EQ(logo ? logo->GetKey().lgokeyi : 0, c.logo) << c.variant;
        EXPECT_EQ(variant->GetLogoClusterKey(), c.cluster) << c.variant;
    }
    // A variant without a logo key does not ask.
    lvaData row = Variant(kAppleRed)->GetData();
    row.lvalgokeyi = 0;
    // The count is taken just before the call, because the cases above have already raised it.
    const int32_t calls = logos->logoCalls;
    EXPECT_EQ(LLogoVariant(model, row).GetLogo(), nullptr);
    EXPECT_EQ(logos->logoCalls, calls);

    // The variant selector finds the variants of a catalogue type through their logos.
    ObjectMgr variants(model, LLogoVariant::kStoreId);
    ASSERT_EQ(
        variants.Select(LogoVariantSelector(ktyKeyObj(kCatalogType), lgoKeyObj(), lvaKeyObj(), kvtKeyObj()), keys, 1),
        0);
    // Three variants are in the store, but 8700202 has no logo through which a catalogue type
    // could be found, so it is left out.
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(static_cast<const lvaKeyObj *>(keys.GetAt(0))->lvakeyi, kAppleRed);
    EXPECT_EQ(static_cast<const lvaKeyObj *>(keys.GetAt(1))->lvakeyi, kPearPlain);
}

TEST_F(LogosTest, TheVariantKeysOfALogoAreTheManagersAnswer) {
    LogoMgr *logos = WithLogoMgr();
    ZTObjArr keys;
    ASSERT_EQ(Logo(kPear)->GetLogoVariantKeys(keys), 0);
    EXPECT_EQ(logos->askedFor, kPear);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<const lvaKeyObj *>(keys.GetAt(0))->lvakeyi, kPearPlain);
    // A failing answer must reach the caller unchanged. The key checked afterwards shows that the
    // manager was really asked and that the code is its own.
    logos->answer = 0xE0098;
    EXPECT_EQ(Logo(kFolder)->GetLogoVariantKeys(keys), 0xE0098);
    EXPECT_EQ(logos->askedFor, kFolder);
}

TEST(DunkaLogoTest, TheKeyIsOneCatalogueIdColumn) {
    DunkaLogoKeyObj key(42);
    EXPECT_EQ(key.GetClassId(), 4579);
    EXPECT_EQ(key.HashValue(), 42);
    EXPECT_STREQ(key.TableName(), "DunkaLogoKeyObj");
    EXPECT_EQ(key.ColumnCount(), 1);
    EXPECT_EQ(key.ColumnType(0), 2);
    EXPECT_STREQ(key.ColumnName(0).GetText(), "nCatID");
    EXPECT_EQ(key.ColumnFlags(0), 1);
    EXPECT_EQ(key.ColumnLength(0), 0);
    EXPECT_TRUE(key.IsSameLogo(DunkaLogoKeyObj(42)));
    EXPECT_FALSE(key.IsSameLogo(DunkaLogoKeyObj(43)));
    EXPECT_TRUE(key.IsEqual(DunkaLogoKeyObj(42)));

    std::unique_ptr<ZTDataSet2> copy(key.Clone());
    EXPECT_EQ(static_cast<DunkaLogoKeyObj *>(copy.get())->nCatID, 42);
    // Clone above keeps the value 42, whereas NewInstance gives an object of the same class with
    // the key at 0.
    std::unique_ptr<ZTDataSet2> fresh(key.NewInstance());
    EXPECT_EQ(static_cast<DunkaLogoKeyObj *>(fresh.get())->nCatID, 0);
    DunkaLogoKeyObj other;
    other.Assign(key);
    EXPECT_EQ(other.nCatID, 42);
    other.Clear();
    EXPECT_EQ(other.nCatID, 0);
}

TEST(DunkaLogoTest, CopiesTakeEveryMemberAndAnswerForTheirOwnClass) {
    // The members all have different values, so two of them swapped during a copy would be
    // noticed. There is no context, which limits what QueryInterface can answer at the end.
    DunkaLogo logo(nullptr, DunkaLogoKeyObj(7), ZTWString(u"Seal"), DunkaLogoKeyObj(3), int16_t(-1), ktyKeyObj(64));
    logo.AddRef();
    EXPECT_EQ(logo.GetClassId(), 4578);
    EXPECT_EQ(logo.HashValue(), 7);
    EXPECT_EQ(logo.GetVisibility(), -1);
    std::unique_ptr<ZTObject> clone(logo.Clone());
    auto *copy = dynamic_cast<DunkaLogo *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetCount(), 0);
    EXPECT_EQ(copy->GetKey().nCatID, 7);
    EXPECT_EQ(copy->GetName(), ZTWString(u"Seal"));
    EXPECT_EQ(copy->GetParentKey().nCatID, 3);
    EXPECT_EQ(copy->GetCatalogTypeKey().ktykeyi, 64);

    DunkaLogo other(nullptr, DunkaLogoKeyObj(8), ZTWString(u"Stamp"), DunkaLogoKeyObj(0), int16_t(1), ktyKeyObj(65));
    other.Assign(logo);
    EXPECT_EQ(other.GetKey().nCatID, 7);
    EXPECT_EQ(other.GetVisibility(), -1);
    EXPECT_EQ(other.GetCatalogTypeKey().ktykeyi, 64);
    // Asked for its own class id, the object returns itself and raises its count, so the caller
    // receives a counted reference.
    EXPECT_EQ(other.QueryInterface(4578), &other);
    EXPECT_EQ(other.GetCount(), 1);
    EXPECT_EQ(other.QueryInterface(4579), nullptr); // no context
}

} // namespace logos_test
