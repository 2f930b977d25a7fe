// Image rights: the rules that combine the user's permission bits with the image's state, run
// with a rights core that answers the real predicates on chosen permission words, and the group
// visibility of images on the demo database (data/demo/B7_images.sql) for the editor.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bldData.h"
#include "datamodel/btyData.h"
#include "managers/domain/image/ImageRightsMgrImpl.h"
#include "managers/impl/IRightsMgr.h"
#include "managers/proxies/ImageRightsMgr.h"
#include "managers/objects/UserRights.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace image_rights_mgr_test {

// Bits of mask 1 by their number.
constexpr uint32_t B(int bit) {
    return 1u << bit;
}
constexpr uint32_t kAll = 0xFFFFFFFFu;
constexpr int32_t kNoPermission = 0xF0002, kProtected = 0xF0033, kLocked = 0xF0034;

// The rights core with the user's permission words set by the test; the predicates are the real ones.
class WordRights : public domaindoubles::Double<IRightsMgr> {
public:
    using Double::Double;
    int32_t CheckGlobalRight(RightsPredicate pred, const int32_t *data) override {
        return pred ? pred(record, NoStatusRecord, data) : 0;
    }
    int32_t IsInAllClusters() override { return treeFlag; }

    int32_t record[kRightsWordCount] = {};
    int32_t treeFlag = 0;
};

// The image rights manager with a fresh rights core double before each test.
template <class Session> class ImageRightsSession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        if (this->HasFatalFailure())
            return;
        mgr = this->template MadeManager<ImageRightsMgrImpl>(ImageRightsMgrImpl::kInterfaceId);
        ASSERT_NE(mgr, nullptr);
        rights = new WordRights(this->factory);
        ASSERT_EQ(domaindoubles::ReplaceManager(this->factory, IRightsMgr::kInterfaceId, rights), 0);
    }
    // Masks 0 to 2 of the user's record.
    void Masks(uint32_t mask0, uint32_t mask1, uint32_t mask2 = 0) {
        rights->record[1] = int32_t(mask0);
        rights->record[2] = int32_t(mask1);
        rights->record[3] = int32_t(mask2);
    }

    ImageRightsMgrImpl *mgr = nullptr;
    WordRights *rights = nullptr;
};

// The rules only read the images, the manager keeps nothing between calls and each test brings
// its own rights core: one login serves the suite.
class ImageRightsMgrTest : public ImageRightsSession<demosession::SharedEditorSession> {};

// Renames a table at its end, so it takes a database of its own.
class ImageRightsMgrBrokenTest : public ImageRightsSession<demosession::EditorSession> {};

// One rule case: the user's mask 1, the image state and the expected reason (0: allowed).
struct Case {
    const char *name;
    uint32_t mask1;
    int32_t prot, locked, own;
    int32_t reason;
};

TEST_F(ImageRightsMgrTest, CheckInOfOwnAndForeignImages) {
    struct CheckIn {
        Case c;
        int32_t over, first, second;
    };
    const CheckIn cases[] = {
        // The owner is refused only for a lock on the image he replaces, whatever his bits.
        {{"own locked over existing", kAll, 0, 1, 1, kLocked}, 1, 0, 1},
        {{"own locked as new variant", 0, 1, 1, 1, 0}, 0, 0, 1},
        {{"first check without bit 7", B(0) | B(8), 0, 0, 0, kNoPermission}, 1, 1, 0},
        {{"first check locked", B(7), 0, 1, 0, kLocked}, 1, 1, 0},
        {{"second check without bit 8", B(0), 0, 0, 0, kNoPermission}, 1, 0, 1},
        {{"second check with bit 8, locked", B(8), 0, 1, 0, kLocked}, 1, 0, 1},
        {{"second check protected", B(8), 1, 0, 0, kProtected}, 1, 0, 1},
        {{"second check protected, bit 7", B(7), 1, 0, 0, 0}, 1, 0, 1},
        {{"new variant without bit 0", B(8), 0, 0, 0, kNoPermission}, 0, 0, 1},
        {{"new variant protected", B(0), 1, 0, 0, kProtected}, 0, 0, 1},
        {{"new variant", B(0), 0, 1, 0, 0}, 0, 0, 1},
    };
    for (const CheckIn &k : cases) {
        SCOPED_TRACE(k.c.name);
        Masks(0, k.c.mask1);
        int32_t reason = -1;
        EXPECT_EQ(mgr->MayCheckinImage(k.c.prot, k.c.locked, k.c.own, k.over, k.first, k.second, &reason),
                  k.c.reason == 0 ? 1 : 0);
        EXPECT_EQ(reason, k.c.reason);
    }
}

TEST_F(ImageRightsMgrTest, CheckOut) {
    struct CheckOut {
        Case c;
        int32_t first, second;
    };
    const CheckOut cases[] = {
        // A protected foreign image is refused for its type before anything else.
        {{"protected foreign, locked", B(0) | B(1), 1, 1, 0, kProtected}, 1, 1},
        {{"protected own, locked", 0, 1, 1, 1, kLocked}, 1, 0},
        {{"first check without bit 7", B(0) | B(1) | B(8), 0, 0, 0, kNoPermission}, 1, 0},
        {{"second check, bit 1 alone", B(1), 0, 0, 0, kNoPermission}, 0, 1},
        {{"second check, bits 1 and 8", B(1) | B(8), 0, 1, 0, 0}, 0, 1},
        {{"second check without bit 1", B(0) | B(7) | B(8), 0, 0, 0, kNoPermission}, 0, 1},
        {{"first check with bit 7, locked", B(7), 0, 1, 0, kLocked}, 1, 0},
    };
    for (const CheckOut &k : cases) {
        SCOPED_TRACE(k.c.name);
        Masks(0, k.c.mask1);
        int32_t reason = -1;
        EXPECT_EQ(mgr->MayCheckoutImage(k.c.prot, k.c.locked, k.c.own, k.first, k.second, &reason),
                  k.c.reason == 0 ? 1 : 0);
        EXPECT_EQ(reason, k.c.reason);
    }
}

TEST_F(ImageRightsMgrTest, UpdateDeleteExportCopyAddImport) {
    enum Op { Update, Delete, Export, Copy, Add, Import };
    struct Rule {
        Op op;
        Case c;
    };
    const Rule rules[] = {
        {Update, {"own locked image", 0, 1, 1, 1, 0}},
        {Update, {"no bit 8", B(0), 0, 0, 0, kNoPermission}},
        {Update, {"protected", B(8), 1, 0, 0, kProtected}},
        {Update, {"locked", B(8), 0, 1, 0, kLocked}},
        {Update, {"bit 7 alone", B(7), 1, 0, 0, 0}},
        {Delete, {"no bit 2", B(0), 0, 0, 0, kNoPermission}},
        {Delete, {"protected", B(2), 1, 0, 0, kProtected}},
        // Even the owner cannot delete a locked image.
        {Delete, {"own locked", 0, 1, 1, 1, kLocked}},
        {Delete, {"bit 2", B(2), 0, 0, 0, 0}},
        {Export, {"no bit 1", B(0), 0, 0, 0, kNoPermission}},
        {Export, {"protected with bit 1", B(1), 1, 0, 0, kProtected}},
        {Export, {"own protected", 0, 1, 0, 1, 0}},
        {Copy, {"no bit 6", B(0), 0, 0, 0, kNoPermission}},
        {Copy, {"own", 0, 0, 0, 1, 0}},
        {Copy, {"bit 6", B(6), 0, 0, 0, 0}},
        {Add, {"no bit 0", B(8), 0, 0, 0, kNoPermission}},
        {Add, {"protected with bit 0", B(0), 1, 0, 0, kProtected}},
        {Add, {"protected with bit 7", B(7), 1, 0, 0, 0}},
        {Import, {"no bit 0", B(1), 0, 0, 0, kNoPermission}},
        {Import, {"bit 7", B(7), 0, 0, 0, 0}},
    };
    for (const Rule &r : rules) {
        const Case &c = r.c;
        SCOPED_TRACE(std::to_string(r.op) + " " + c.name);
        Masks(0, c.mask1);
        int32_t reason = -1;
        int32_t allowed = -1;
        switch (r.op) {
        case Update:
            allowed = mgr->MayUpdateImage(c.prot, c.locked, c.own, &reason);
            break;
        case Delete:
            allowed = mgr->MayDeleteImage(c.prot, c.locked, c.own, &reason);
            break;
        case Export:
            allowed = mgr->MayExportImage(c.prot, c.own, &reason);
            break;
        case Copy:
            allowed = mgr->MayCopyImage(c.own, &reason);
            break;
        case Add:
            allowed = mgr->MayAddImageVariant(c.prot, &reason);
            break;
        case Import:
            allowed = mgr->MayImportImage(&reason);
            break;
        }
        EXPECT_EQ(allowed, c.reason == 0 ? 1 : 0);
        EXPECT_EQ(reason, c.reason);
    }
    // The reason is optional.
    Masks(0, 0);
    EXPECT_EQ(mgr->MayImportImage(nullptr), 0);
}

TEST_F(ImageRightsMgrTest, EditAndThePlainPermissions) {
    const Case cases[] = {
        {"bit 11", B(11), 0, 0, 0, 0},
        {"bit 11, locked", B(11), 0, 1, 0, 1},
        {"bit 4, locked", B(4), 0, 1, 0, 0},
        {"bit 4, protected", B(4), 1, 0, 0, 1},
        {"own, locked, protected", 0, 1, 1, 1, 0},
        {"nothing", B(0), 0, 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Masks(0, c.mask1);
        EXPECT_EQ(mgr->MayEditImage(c.prot, c.locked, c.own), c.reason ? 0 : 1);
    }
    Masks(0x400, B(4) | B(7), 0x10);
    EXPECT_EQ(mgr->MayEditImagePriv(), 1);
    EXPECT_EQ(mgr->MayUseProtectedImageType(), 1);
    EXPECT_EQ(mgr->MaySeeAllImages(), 1);
    EXPECT_EQ(mgr->MayAdminImages(), 1);
    Masks(~0x400u, ~(B(4) | B(7)), ~0x10u);
    EXPECT_EQ(mgr->MayEditImagePriv(), 0);
    EXPECT_EQ(mgr->MayUseProtectedImageType(), 0);
    EXPECT_EQ(mgr->MaySeeAllImages(), 0);
    EXPECT_EQ(mgr->MayAdminImages(), 0);
    // The tree takes both the user's flag and mask 2 bit 24.
    Masks(0, 0, 0x1000000);
    EXPECT_EQ(mgr->MayEditImageTree(), 0);
    rights->treeFlag = 1;
    EXPECT_EQ(ImageRightsMgr(factory).MayEditImageTree(), 1);
    Masks(0, 0, ~0x1000000u);
    EXPECT_EQ(mgr->MayEditImageTree(), 0);
}

constexpr int32_t kPlain = 14900801, kHidden = 14900806, kHiddenEmpty = 14900807, kForeignGroup = 14900808,
                  kOwnGroup = 14900809, kTyped = 14900810;
constexpr int32_t kImageType = 14900950;

std::vector<int32_t> KeysOf(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(static_cast<const bldKeyObj *>(keys.GetAt(i))->bldkeyi);
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(ImageRightsMgrTest, GroupsHiddenFlagsAndTypesDecideVisibility) {
    ZTObjArr noTypes;
    ZTObjArr types;
    types.AddOwned(nullptr);
    types.Add(btyKeyObj(kImageType));
    struct Case {
        int32_t image;
        int32_t plain, seeAll, typed;
    };
    const Case cases[] = {
        {kPlain, 1, 1, 1},
        {kHidden, 0, 1, 0},
        // An empty hidden flag hides the image from a user who may not see all.
        {kHiddenEmpty, 0, 1, 0},
        {kForeignGroup, 0, 0, 0},
        {kOwnGroup, 1, 1, 1},
        {kTyped, 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.image);
        Masks(0, 0, 0);
        EXPECT_EQ(mgr->MaySeeImage(c.image, noTypes), c.plain);
        EXPECT_EQ(mgr->MaySeeImage(c.image, types), c.typed);
        Masks(0, 0, 0x10);
        EXPECT_EQ(mgr->MaySeeImage(c.image, noTypes), c.seeAll);
    }
}

TEST_F(ImageRightsMgrBrokenTest, VisibleImagesAcrossListsOfAThousand) {
    ZTKeyArr keys;
    for (int32_t i = 0; i < 1000; ++i)
        keys.Add(20000000 + i);
    for (int32_t key : {kPlain, kHidden, kHiddenEmpty, kForeignGroup, kOwnGroup, kTyped})
        keys.Add(key);
    ZTObjArr types;
    types.Add(btyKeyObj(kImageType));
    ZTObjArr visible;
    Masks(0, 0, 0);
    // Here an empty hidden flag passes.
    EXPECT_EQ(mgr->GetVisibleImages(keys, ZTObjArr(), visible), 1);
    EXPECT_EQ(KeysOf(visible), (std::vector<int32_t>{kPlain, kHiddenEmpty, kOwnGroup}));
    ZTObjArr all;
    Masks(0, 0, 0x10);
    EXPECT_EQ(mgr->GetVisibleImages(keys, types, all), 1);
    EXPECT_EQ(KeysOf(all), (std::vector<int32_t>{kPlain, kHidden, kHiddenEmpty, kOwnGroup, kTyped}));
    ZTKeyArr foreign;
    foreign.Add(kForeignGroup);
    ZTObjArr none;
    EXPECT_EQ(mgr->GetVisibleImages(foreign, types, none), 0);
    EXPECT_EQ(none.GetCount(), 0);
    // A failing query answers 0.
    Sql("ALTER TABLE obz RENAME TO obz_gone");
    ZTObjArr failed;
    EXPECT_EQ(mgr->GetVisibleImages(keys, types, failed), 0);
    EXPECT_EQ(mgr->MaySeeImage(kPlain, types), 0);
}

TEST_F(ImageRightsMgrTest, EditInClusterByGroupsOfKindFive) {
    ZTObjArr types;
    Masks(0, 0, 0);
    EXPECT_EQ(mgr->MayEditImageInCluster(kForeignGroup, types), 1);
    EXPECT_EQ(mgr->MayEditImageInCluster(kOwnGroup, types), 0);
    // No hidden test here.
    EXPECT_EQ(mgr->MayEditImageInCluster(kHidden, types), 1);
    Masks(0x400, 0, 0);
    EXPECT_EQ(mgr->MayEditImageInCluster(kOwnGroup, types), 1);
}

} // namespace image_rights_mgr_test
