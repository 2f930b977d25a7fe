// The free functions that find image frames in a host document by their image slug: all of
// them or those of one key, the frames without a slug beside them, and the distinct keys; none
// without the pictures module.
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ModPict.h"

#include "base/core/container/ZTKeyArr.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "tests/app/AppTestSession.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace pict_image_boxes_host_test {

using storagetest::StorageHost;

// Frames showing images 18, 17 and 17, a graphic frame without slug and a text frame.
class PictImageBoxesHostTest : public testing::Test {
protected:
    void SetUp() override {
        doc = host.driver.NewDocument("images");
        ASSERT_NE(doc, nullptr);
        const UID layer = host.driver.LayerOf(doc);
        double top = 0;
        // The tests rely on this order: images[0] shows 18, images[1] and images[2] show 17.
        for (int32_t key : {18, 17, 17}) {
            const UID frame = host.driver.Frame(doc, layer, PMRect(0, top, 50, top + 50));
            IxBldSlug slug(key, 2, 1);
            ASSERT_EQ(InSlugUtils::WriteSlug(H(frame), slug), 0);
            images.push_back(frame);
            // Tops of 0, 60 and 120 for frames 50 high keep them apart.
            top += 60;
        }
        // The same kind of frame as the three above, only without a slug. It is the one frame
        // expected in the list of those without slug; the text frame belongs in neither list.
        bare = host.driver.Frame(doc, layer, PMRect(100, 0, 150, 50));
        host.driver.TextFrame(doc, layer, PMRect(200, 0, 260, 24));
        // The module list is set before the session is filled in, and the module is made last,
        // when both are in place. TearDown undoes this in the opposite order.
        apptest::g_modules = &modules;
        session.emplace(IxSessionDataSlot, apptest::TestSessionData);
        new ModPict; // the session's module list owns it
    }
    void TearDown() override {
        // The session goes first, while the global pointer still names the module list. The list
        // itself is a member and lives on until the fixture is destroyed.
        session.reset();
        apptest::g_modules = nullptr;
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    // Turns handles into UIDs and keeps their order, so the comparisons below check the order of
    // the frames too.
    static std::vector<UID> UIDs(const IxUIDRefList &list) {
        std::vector<UID> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(IxUIDRefToUIDRef(*list.GetAt(i)).GetUID());
        return out;
    }

    StorageHost host;
    IxModuleManager modules;
    // Optional so that a test can end the session early. The reset in TearDown then finds it empty
    // and does nothing.
    std::optional<testsupport::ScopedSlot<IxSessionData>> session;
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    IDataBase *doc = nullptr;
    std::vector<UID> images;
    UID bare = kInvalidUID;
};

TEST_F(PictImageBoxesHostTest, TheImageFramesOfAKeyOrOfEveryKey) {
    IxUIDRefList all;
    // A null key pointer means no filter, so the frames of both keys come back.
    EXPECT_TRUE(PictGetImageBoxes(Doc(), all, nullptr));
    EXPECT_EQ(UIDs(all), images);
    const int32_t key = 17;
    IxUIDRefList some;
    EXPECT_TRUE(PictGetImageBoxes(Doc(), some, &key));
    EXPECT_EQ(UIDs(some), (std::vector<UID>{images[1], images[2]}));
    const int32_t other = 99;
    IxUIDRefList none;
    // No match gives false as well as an empty list.
    EXPECT_FALSE(PictGetImageBoxes(Doc(), none, &other));
    EXPECT_EQ(none.GetCount(), 0);
    IxUIDRefList nested;
    // The frames were all made straight on the layer, so the nested search has to give the same
    // three.
    EXPECT_TRUE(PictGetNestedImageBoxes(Doc(), nested));
    EXPECT_EQ(UIDs(nested), images);
}

TEST_F(PictImageBoxesHostTest, TheScanGivesTheFramesWithoutSlugAndTheDistinctKeys) {
    IxUIDRefList withSlug, withoutSlug;
    EXPECT_TRUE(PictScanImageBoxes(Doc(), withSlug, withoutSlug));
    EXPECT_EQ(UIDs(withSlug), images);
    // The text frame has no slug either, yet only the graphic frame is listed.
    EXPECT_EQ(UIDs(withoutSlug), std::vector<UID>{bare});
    ZTKeyArr keys;
    EXPECT_TRUE(PictGetImageKeys(Doc(), keys, 0));
    // Three frames showing 18, 17 and 17 give two keys: the repeated 17 counts once, and 17 comes
    // before 18 although the frame with 18 was made first.
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(keys.GetAt(0), 17);
    EXPECT_EQ(keys.GetAt(1), 18);

    // A walk that fails finds nothing.
    walk.Clear();
    IxUIDRefList failed;
    // The result is the same as for a key that no frame has, so a caller can't tell a failed walk
    // from an empty one by the return value.
    EXPECT_FALSE(PictGetImageBoxes(Doc(), failed, nullptr));
    EXPECT_EQ(failed.GetCount(), 0);
    ZTKeyArr noKeys;
    EXPECT_FALSE(PictGetImageKeys(Doc(), noKeys, 0));
}

TEST_F(PictImageBoxesHostTest, WithoutThePicturesModuleNoFrameIsFound) {
    // The routine slots stay filled, so the walk itself would still work; what is gone is the
    // session with its module.
    session.reset();
    IxUIDRefList boxes, withSlug, withoutSlug;
    EXPECT_FALSE(PictGetImageBoxes(Doc(), boxes, nullptr));
    EXPECT_FALSE(PictScanImageBoxes(Doc(), withSlug, withoutSlug));
    ZTKeyArr keys;
    EXPECT_FALSE(PictGetImageKeys(Doc(), keys, 0));
    // Counts are not negative, so a sum of 0 means that each of the four lists is empty.
    EXPECT_EQ(boxes.GetCount() + withSlug.GetCount() + withoutSlug.GetCount() + keys.GetCount(), 0);
}

} // namespace pict_image_boxes_host_test
