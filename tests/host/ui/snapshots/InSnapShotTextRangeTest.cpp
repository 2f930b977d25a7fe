// Text ranges of a story drawn as JPEG snapshots in a temporary frame that is gone again
// afterwards.
#include <gtest/gtest.h>

#include <string>

#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/IZentBitmap.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "host/core/InUIDRefConvert.h"
#include "host/ui/snapshots/InSnapShotUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/io/Snapshots.h"
#include "tests/host/StoryRangeDoc.h"

namespace in_snapshot_text_range_test {

using Doc = hosttest::StoryRangeDoc;

// Draws character ranges of a story through SnapshotTextRange and checks the picture, the record
// the simulated host keeps of the export, and that the document ends as it began. Bitmap holds the
// reference the call fills, so a test can leave at any assertion and still give it back. The tests
// read the shared list of snapshot records: its last entry is the latest export, and an unchanged
// size means that nothing was drawn.
struct Bitmap {
    ~Bitmap() {
        ref.Release();
        ref.Detach();
    }
    std::pair<int32_t, int32_t> Size() const {
        int32_t w = 0, h = 0;
        ref.GetSize(w, h);
        return {w, h};
    }
    ZTBinary Pixels() const {
        ZTBinary pixels;
        // A reference without an image gives empty pixels, so a caller must compare sizes before
        // contents.
        if (ref.GetImage()) {
            EXPECT_EQ(ref.GetImage()->GetPixels(pixels, false), 0);
        }
        return pixels;
    }
    ZTBitMapRef ref;
};

TEST(InSnapShotUtilsTextRangeTest, ARangeIsDrawnInASquareFrameAsWideAsTheFirstFrameAndLeavesNothing) {
    Doc t;
    const std::string before = t.Spreads();
    Bitmap text, empty;
    ASSERT_EQ(InSnapShotUtils::SnapshotTextRange(t.Ref(t.story), 0, 14, text.ref), 0);
    const hostsim::SnapshotRecord r = hostsim::Snapshots::Records().back();
    EXPECT_NEAR(r.bounds.Width(), 60, 1e-6);
    EXPECT_NEAR(r.bounds.Height(), 60, 1e-6);
    EXPECT_EQ(r.desiredResolution, 72);
    ASSERT_EQ(r.drawn.size(), 1u);
    EXPECT_NE(r.drawn.front(), t.frame);
    // 72 dpi: a point a pixel.
    EXPECT_EQ(text.Size(), std::make_pair(60, 60));
    EXPECT_EQ(t.Spreads(), before);

    // The range's text is what is drawn: an empty range gives another picture.
    ASSERT_EQ(InSnapShotUtils::SnapshotTextRange(t.Ref(t.story), 0, 0, empty.ref), 0);
    EXPECT_EQ(empty.Size(), text.Size());
    const ZTBinary a = text.Pixels(), b = empty.Pixels();
    // Equal sizes come first: data of different length would differ anyway and prove nothing about
    // the text.
    ASSERT_EQ(a.GetSize(), b.GetSize());
    EXPECT_NE(std::string(reinterpret_cast<const char *>(a.GetData()), a.GetSize()),
              std::string(reinterpret_cast<const char *>(b.GetData()), b.GetSize()));
}

TEST(InSnapShotUtilsTextRangeTest, AStoryWithoutFrameGivesNoPicture) {
    Doc t;
    const UID lone = t.host.TextFrame(t.doc, t.host.LayerOf(t.doc), PMRect(300, 300, 340, 340));
    // The story is looked up through its frame, so this has to happen before the frame is deleted.
    const UID loneStory = t.host.StoryOf(t.doc, lone);
    ASSERT_TRUE(t.host.Delete(t.doc, {lone}));
    Bitmap none;
    const size_t records = hostsim::Snapshots::Records().size();
    EXPECT_EQ(InSnapShotUtils::SnapshotTextRange(t.Ref(loneStory), 0, 5, none.ref), 0);
    EXPECT_EQ(none.Size(), std::make_pair(0, 0));
    EXPECT_EQ(hostsim::Snapshots::Records().size(), records);
}

} // namespace in_snapshot_text_range_test
