// The image scanner over a host document: frames by the image key of their slug, the filter, and
// graphic frames without one.
#include "ix/storage/IxImageBoxScan.h"

#include <vector>

#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ScopedSlot.h"

namespace ix_image_box_scan_host_test {

using storagetest::StorageHost;

// Frames showing images 18, 17 and 17, one graphic frame without slug and a text frame.
class IxImageBoxScanHostTest : public testing::Test {
protected:
    void SetUp() override {
        doc = host.driver.NewDocument("images");
        ASSERT_NE(doc, nullptr);
        const UID layer = host.driver.LayerOf(doc);
        // The keys run 18, 17, 17 so that page order and key order differ and one key occurs
        // twice. images.size() counts the frames made so far and stacks them without overlap: 0 to
        // 50, 60 to 110, 120 to 170.
        for (int32_t key : {18, 17, 17}) {
            const UID frame =
                host.driver.Frame(doc, layer, PMRect(0, 60.0 * images.size(), 50, 50 + 60.0 * images.size()));
            IxBldSlug slug(key);
            ASSERT_EQ(InSlugUtils::WriteSlug(H(frame), slug), 0);
            images.push_back(frame);
        }
        bare = host.driver.Frame(doc, layer, PMRect(100, 0, 150, 50));
        // The text frame also stays without a slug, yet no expected list names it: having no slug
        // is not enough to be reported, the frame must be a graphic one.
        text = host.driver.TextFrame(doc, layer, PMRect(200, 0, 260, 24));
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    // Turns handles back into plain UIDs in list order, so that a comparison checks order and
    // duplicates as well as membership.
    std::vector<UID> UIDs(const IxUIDRefList &list) const {
        std::vector<UID> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(IxUIDRefToUIDRef(*list.GetAt(i)).GetUID());
        return out;
    }
    static std::vector<int32_t> Keys(const ZTKeyArr &keys) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(keys.GetAt(i));
        return out;
    }

    StorageHost host;
    // The scanner and the slug readers reach the host through these slots. They are declared after
    // host and so are destroyed before it.
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    IDataBase *doc = nullptr;
    std::vector<UID> images;
    UID bare = kInvalidUID, text = kInvalidUID;
};

TEST_F(IxImageBoxScanHostTest, FramesAreCollectedByImageKeyAndTheFilterKeepsOneKey) {
    struct Case {
        int32_t filter;
        std::vector<int32_t> keys;
        std::vector<UID> frames;
    };
    // Filter 0 takes any key: 17 and 18 come out ascending and once each, while the frames keep
    // page order. Filter 17 drops images[0]. Filter 99 matches nothing, but the bare frame is
    // still reported, since the filter does not touch that list.
    for (const Case &c : std::vector<Case>{
             {0, {17, 18}, {images[0], images[1], images[2]}}, {17, {17}, {images[1], images[2]}}, {99, {}, {}}}) {
        IxImageBoxScan scan(c.filter);
        // A second run starts afresh.
        for (int run = 0; run < 2; ++run)
            ASSERT_EQ(IxBoxScaner::Scan(scan, Doc()), 0) << c.filter;
        ZTKeyArr keys;
        IxUIDRefList frames, withoutSlug;
        ASSERT_EQ(scan.GetImageKeys(keys), 0);
        ASSERT_EQ(scan.GetImageFrames(frames), 0);
        ASSERT_EQ(scan.GetFramesWithoutSlug(withoutSlug), 0);
        EXPECT_EQ(Keys(keys), c.keys) << c.filter;
        EXPECT_EQ(UIDs(frames), c.frames) << c.filter;
        EXPECT_EQ(UIDs(withoutSlug), std::vector<UID>{bare}) << c.filter;
    }
}

TEST_F(IxImageBoxScanHostTest, AFailedWalkLeavesNothingCollected) {
    IxImageBoxScan scan;
    // This first run must succeed and fill the lists; without it the empty lists further down
    // would prove nothing.
    ASSERT_EQ(IxBoxScaner::Scan(scan, Doc()), 0);
    // With its slot emptied the walk cannot start, so the second run returns an error code.
    walk.Clear();
    EXPECT_EQ(IxBoxScaner::Scan(scan, Doc()), 0x70019);
    ZTKeyArr keys;
    IxUIDRefList frames, withoutSlug;
    ASSERT_EQ(scan.GetImageKeys(keys), 0);
    ASSERT_EQ(scan.GetImageFrames(frames), 0);
    ASSERT_EQ(scan.GetFramesWithoutSlug(withoutSlug), 0);
    // The three counts are summed because none can be negative: a total of 0 means that no list
    // kept results of the first run.
    EXPECT_EQ(keys.GetCount() + frames.GetCount() + withoutSlug.GetCount(), 0);
}

} // namespace ix_image_box_scan_host_test
