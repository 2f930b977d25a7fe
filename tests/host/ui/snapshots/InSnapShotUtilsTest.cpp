// JPEG snapshots of page items on the headless host: the resolution and scale, the items of one
// spread in stacking order over their background, lines widened by their stroke, and a failed
// export that leaves the bitmap alone.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/IZentBitmap.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/ui/snapshots/InSnapShotUtils.h"
#include "platform/hostsim/io/Snapshots.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "tests/host/ImageFiles.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace in_snapshot_utils_test {

using hostsim::Snapshots;
using testsupport::HostDriver;

// A bitmap reference that gives its bitmap back at the end.
struct Bitmap {
    // Runs also when an ASSERT leaves the test early, so no test has to give the bitmap back
    // itself.
    ~Bitmap() {
        ref.Release();
        ref.Detach();
    }
    std::pair<int32_t, int32_t> Size() const {
        int32_t w = 0, h = 0;
        ref.GetSize(w, h);
        return {w, h};
    }
    // The pixel's red, green and blue.
    std::vector<int> At(int32_t x, int32_t y) const {
        ZTBinary pixels;
        // A missing image or unreadable pixels give an empty vector, which Near turns down, so the
        // test fails instead of reading from an empty buffer.
        if (!ref.GetImage() || ref.GetImage()->GetPixels(pixels, false) != 0)
            return {};
        const auto [w, h] = Size();
        // The rows are read as packed, three bytes a pixel: in a picture 72 wide, pixel (36, 18)
        // starts at byte (18 * 72 + 36) * 3 = 3996. The coordinates are not checked, so they must
        // lie inside Size().
        const uint8_t *p = pixels.GetData() + (static_cast<size_t>(y) * static_cast<size_t>(w) + x) * 3;
        return {p[0], p[1], p[2]};
    }
    ZTBitMapRef ref;
};

// Allows 24 a channel, because JPEG does not keep colours exactly: an expected 179 takes 155 to
// 203. Only the first vector's length is checked, so the second must have three values.
bool Near(const std::vector<int> &a, const std::vector<int> &b) {
    if (a.size() != 3)
        return false;
    for (size_t i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > 24)
            return false;
    return true;
}

struct Layout {
    Layout() {
        doc = host.NewDocument("snapshots");
        second = host.AddSpread(doc, 1);
        blue = hostsim::Swatches::AddColor(doc, u"Blue", 5, {0, 0, 1});
        red = hostsim::Swatches::AddColor(doc, u"Red", 5, {1, 0, 0});
    }
    // The spread is an index, 0 for the document's first. With kInvalidUID the frame is left
    // without a fill of its own.
    UID Frame(const PMRect &bounds, UID fill, int32_t spread = 0) {
        const UID frame = host.Frame(doc, host.LayerOf(doc, spread), bounds);
        if (fill != kInvalidUID) {
            EXPECT_TRUE(hostsim::SetItemFill(doc, frame, fill, 100));
        }
        return frame;
    }
    IxUIDRef Ref(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    // The caller holds the list through the unique_ptr, so in a call such as
    // SnapshotItems(*t.List(...)) it lives until that whole expression is done.
    std::unique_ptr<IxUIDRefList> List(std::initializer_list<UID> uids) const {
        auto list = std::make_unique<IxUIDRefList>();
        for (UID u : uids)
            EXPECT_GE(list->Add(Ref(u)), 0);
        return list;
    }
    HostDriver host;
    IDataBase *doc = nullptr;
    UID second = kInvalidUID, blue = kInvalidUID, red = kInvalidUID;
};

TEST(InSnapShotUtilsTest, AnItemSnapshotHasTheResolutionAskedFor) {
    Layout t;
    const UID frame = t.Frame(PMRect(100, 100, 172, 136), t.blue);
    for (int32_t high : {0, 1}) {
        Bitmap bitmap;
        ASSERT_EQ(InSnapShotUtils::SnapshotItem(t.Ref(frame), bitmap.ref, high), 0);
        // The frame is 72 x 36 points: at 72 dpi that is a pixel a point, at 200 dpi 72 * 200 / 72
        // = 200 by 36 * 200 / 72 = 100.
        EXPECT_EQ(bitmap.Size(), high ? std::make_pair(200, 100) : std::make_pair(72, 36));
        EXPECT_TRUE(Near(bitmap.At(high ? 100 : 36, high ? 50 : 18), {0, 0, 255}));
        const hostsim::SnapshotRecord &r = Snapshots::Records().back();
        EXPECT_TRUE(r.itemForm);
        EXPECT_EQ(r.desiredResolution, high ? 200 : 72);
        EXPECT_EQ(r.minimumResolution, 72);
        EXPECT_EQ(r.drawingFlags, 2048);
        EXPECT_EQ(r.transparency, 2);
        EXPECT_EQ(r.value, 7);
        EXPECT_EQ(r.jpegExports, 1);
    }
}

TEST(InSnapShotUtilsTest, ItemsOfTheFirstItemsSpreadAreDrawnInStackingOrderOverTheirBackground) {
    Layout t;
    const UID back = t.Frame(PMRect(100, 100, 150, 150), t.blue);
    const UID front = t.Frame(PMRect(140, 100, 200, 150), t.red);
    // Unfilled, yet it counts for the bounds: it takes their bottom from 150 down to 170 and so
    // leaves background to probe beside it.
    const UID gap = t.Frame(PMRect(100, 160, 110, 170), kInvalidUID);
    // It lies on the second spread. The list below starts with front, which settles the spread, so
    // this one is left out although it comes second.
    const UID elsewhere = t.Frame(PMRect(100, 100, 120, 120), t.red, 1);
    Bitmap bitmap;
    ASSERT_EQ(InSnapShotUtils::SnapshotItems(*t.List({front, elsewhere, back, gap}), bitmap.ref, 0), 0);
    const hostsim::SnapshotRecord &r = Snapshots::Records().back();
    EXPECT_FALSE(r.itemForm);
    // The list named front before back; the drawing order comes from the document, lowest item
    // first.
    EXPECT_EQ(r.drawn, (std::vector<UID>{back, front, gap}));
    EXPECT_EQ(r.bounds, PMRect(100, 100, 200, 170));
    EXPECT_EQ(r.transparency, 2);
    // A pixel is a point counted from the bounds' top left corner. So (45, 25) is (145, 125), in
    // the overlap that runs from 140 to 150, (20, 25) lies on the back frame alone, and (50, 60)
    // is (150, 160), to the right of the unfilled frame.
    EXPECT_EQ(bitmap.Size(), std::make_pair(100, 70));
    // The front frame covers the back one where they overlap; the background is 30 % grey.
    EXPECT_TRUE(Near(bitmap.At(45, 25), {255, 0, 0}));
    EXPECT_TRUE(Near(bitmap.At(20, 25), {0, 0, 255}));
    EXPECT_TRUE(Near(bitmap.At(50, 60), {179, 179, 179}));

    // High: white background, 200 dpi, the high flags.
    Bitmap high;
    ASSERT_EQ(InSnapShotUtils::SnapshotItems(*t.List({back}), high.ref, 1), 0);
    // 50 points at 200 dpi are 50 * 200 / 72 = 138.9 pixels, which come out as 139.
    EXPECT_EQ(high.Size(), std::make_pair(139, 139));
    EXPECT_EQ(Snapshots::Records().back().transparency, 3);
    EXPECT_EQ(Snapshots::Records().back().flagC, 1);
    EXPECT_EQ(Snapshots::Records().back().flagD, 1);

    // Nothing to draw: no snapshot, the bitmap as it was.
    const size_t made = Snapshots::Records().size();
    EXPECT_EQ(InSnapShotUtils::SnapshotItems(IxUIDRefList(), bitmap.ref, 0), 0);
    EXPECT_EQ(Snapshots::Records().size(), made);
    EXPECT_EQ(bitmap.Size(), std::make_pair(100, 70));
}

TEST(InSnapShotUtilsTest, ALineIsWidenedByItsStrokeOrGivesNoPicture) {
    Layout t;
    // The bounds have no width, so without the widening there would be no pixels to draw.
    const UID line = t.Frame(PMRect(100, 100, 100, 200), kInvalidUID);
    ASSERT_EQ(InLayObjUtils::SetStrokeWeight(t.Ref(line), 2), 0);
    Bitmap bitmap;
    ASSERT_EQ(InSnapShotUtils::SnapshotItems(*t.List({line}), bitmap.ref, 0), 0);
    // The whole weight of 2 is added on either side, 100 - 2 to 100 + 2; the length stays 100 to
    // 200.
    EXPECT_EQ(Snapshots::Records().back().bounds, PMRect(98, 100, 102, 200));
    // The same line without stroke: 0 and nothing drawn.
    ASSERT_EQ(InLayObjUtils::SetStrokeWeight(t.Ref(line), 0), 0);
    const size_t made = Snapshots::Records().size();
    Bitmap none;
    EXPECT_EQ(InSnapShotUtils::SnapshotItems(*t.List({line}), none.ref, 0), 0);
    EXPECT_EQ(Snapshots::Records().size(), made);
    EXPECT_TRUE(none.ref.IsEmpty());
}

TEST(InSnapShotUtilsTest, ItemsAreClippedToTheirParentWhereverItLies) {
    // An image larger than its frame, the frame away from the origin: the picture is the part of
    // the image inside the frame, both measured on the pasteboard.
    Layout t;
    testsupport::TempFolder folder("snapclip");
    const std::string file = folder.Path() + "/large.tif";
    hosttest::WriteTiff(file, 160, 80, 72);
    const UID frame = t.Frame(PMRect(300, 200, 400, 250), kInvalidUID);
    std::string why;
    const UID image = hostsim::HostImages::MakeContent(t.doc, file, frame, why);
    ASSERT_NE(image, kInvalidUID) << why;
    ZTRealRect imageBounds;
    ASSERT_EQ(InLayoutUtils::GetItemBounds(t.Ref(image), imageBounds), 0);
    // The image must really reach past its frame, by 60 points to the right and 30 below, or the
    // clipped bounds further down would prove nothing.
    ASSERT_EQ(imageBounds, ZTRealRect(300, 200, 460, 280));
    Bitmap bitmap;
    ASSERT_EQ(InSnapShotUtils::SnapshotItems(*t.List({image}), bitmap.ref, 0), 0);
    EXPECT_EQ(Snapshots::Records().back().bounds, PMRect(300, 200, 400, 250));
    EXPECT_EQ(Snapshots::Records().back().drawn, std::vector<UID>{image});
    EXPECT_EQ(bitmap.Size(), std::make_pair(100, 50));
}

TEST(InSnapShotUtilsTest, AScaledSnapshotFitsTheLongSide) {
    Layout t;
    const UID frame = t.Frame(PMRect(100, 100, 400, 250), t.blue);
    Bitmap bitmap;
    ASSERT_EQ(InSnapShotUtils::SnapshotItemScaled(t.Ref(frame), 100, 1, bitmap.ref, 0), 0);
    const hostsim::SnapshotRecord &r = Snapshots::Records().back();
    // The divisor is one more than the long side of 300. The sizes below agree with a short side
    // of 151 counted the same way: 151 * 100 / 301 = 50.2 comes out as 51, and at 144 dpi twice
    // that, 100.3, as 101.
    EXPECT_DOUBLE_EQ(r.xScale, 100.0 / 301);
    EXPECT_DOUBLE_EQ(r.yScale, 100.0 / 301);
    EXPECT_EQ(r.desiredResolution, 72);
    EXPECT_EQ(r.drawingFlags, 4608);
    EXPECT_EQ(r.transparency, 3);
    EXPECT_EQ(r.value, 5);
    EXPECT_EQ(r.flagD, 1);
    EXPECT_EQ(r.drawn, std::vector<UID>{frame});
    EXPECT_EQ(bitmap.Size(), std::make_pair(100, 51));
    // At 144 dpi twice the pixels.
    Bitmap fine;
    ASSERT_EQ(InSnapShotUtils::SnapshotItemScaled(t.Ref(frame), 100, 1, fine.ref, 144), 0);
    EXPECT_EQ(fine.Size(), std::make_pair(200, 101));
}

TEST(InSnapShotUtilsTest, AFailedExportLeavesTheBitmapAsItWas) {
    Layout t;
    const UID frame = t.Frame(PMRect(100, 100, 172, 136), t.blue);
    Bitmap bitmap;
    ASSERT_EQ(InSnapShotUtils::SnapshotItem(t.Ref(frame), bitmap.ref, 0), 0);
    // Set only after the first snapshot, so the bitmap already holds 72 x 36 pixels. Had the high
    // export got through, the size would be 200 x 100.
    Snapshots::NextExportFails() = true;
    EXPECT_EQ(InSnapShotUtils::SnapshotItem(t.Ref(frame), bitmap.ref, 1), 0x90007);
    EXPECT_EQ(bitmap.Size(), std::make_pair(72, 36));
    // An item the host cannot measure: its error, no snapshot.
    EXPECT_NE(InSnapShotUtils::SnapshotItemScaled(t.Ref(9999), 100, 1, bitmap.ref, 0), 0);
}

} // namespace in_snapshot_utils_test
