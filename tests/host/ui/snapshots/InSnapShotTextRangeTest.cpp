// Text ranges of a story read into story values, placed as layout objects and drawn as JPEG
// snapshots in a temporary frame that is gone again afterwards.
#include <gtest/gtest.h>

#include <string>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/IZentBitmap.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "host/core/InStoryUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/InLayObjUtilsRoutines.h"
#include "host/ui/snapshots/InSnapShotUtils.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/io/Snapshots.h"
#include "tests/host/values/layout/PageItemFixtures.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace in_snapshot_text_range_test {

using testsupport::HostDriver;

struct Doc {
    Doc() {
        doc = host.NewDocument("textrange");
        frame = host.TextFrame(doc, host.LayerOf(doc), PMRect(100, 100, 160, 220));
        story = host.StoryOf(doc, frame);
        EXPECT_TRUE(host.SetStoryText(doc, story, u"Hello snapshot world"));
    }
    IxUIDRef Ref(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    // The spreads with their items, from the layout dump.
    std::string Spreads() {
        const std::string dump = host.Dump(doc);
        const size_t from = dump.find("  Spread");
        return dump.substr(from, dump.find("DocumentLayer") - from);
    }
    IxUIDRef Document() const { return Ref(doc->GetRootUID()); }
    std::u16string TextOf(const IxStory &value) const {
        const ZTWString text = value.GetText();
        return std::u16string(text.GetText() ? text.GetText() : u"", size_t(text.GetLength()));
    }
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxLayObjUtilsHost> placing{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    HostDriver host;
    IDataBase *doc = nullptr;
    UID frame = kInvalidUID, story = kInvalidUID;
};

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
        if (ref.GetImage())
            EXPECT_EQ(ref.GetImage()->GetPixels(pixels, false), 0);
        return pixels;
    }
    ZTBitMapRef ref;
};

TEST(InStoryUtilsTest, ARangeIsReadWithTheStorysFrames) {
    Doc t;
    struct Case {
        int32_t position, length;
        std::u16string text;
    };
    for (const Case &c : {Case{6, 8, u"snapshot"}, Case{15, -1, u"world"}, Case{0, 0, u""}, Case{18, 10, u"ld"}}) {
        IxStory value(1);
        ASSERT_EQ(value.AppendText(ZTWString(u"stale")), 0);
        ASSERT_EQ(InStoryUtils::ReadStoryRange(t.Ref(t.story), value, c.position, c.length, 0, nullptr), 0);
        EXPECT_EQ(t.TextOf(value), c.text) << c.position;
        IxUIDRefList frames;
        ASSERT_EQ(value.GetFrames(frames), 0);
        ASSERT_EQ(frames.GetCount(), 1);
        EXPECT_EQ(*frames.GetAt(0), t.Ref(t.frame));
    }
    IxStory other(2);
    EXPECT_EQ(InStoryUtils::ReadStoryRange(t.Ref(t.story), other, 0, 5, 0, nullptr), 0x90002);
}

TEST(InLayObjUtilsPutLayObjTest, ALayoutObjectsFrameArrivesWithItsStorysText) {
    Doc t;
    IxLayObj layObj(1);
    auto *impl = static_cast<IxLayObjInImpl *>(layObj.GetImpl());
    ASSERT_NE(impl, nullptr);
    ASSERT_EQ(impl->AddItemWithStory(pageitemfixtures::TextFrame(0, 0, 0, 0, 80, 40),
                                     pageitemfixtures::Story(u"placed text", {})),
              0);
    IxUIDRefList created;
    ASSERT_EQ(IxLayObjUtils::PutLayObj(t.Document(), layObj, 0, 1, ZTRealPoint(30, 40), nullptr, created), 0);
    ASSERT_EQ(created.GetCount(), 1);
    const UID item = IxUIDRefToUIDRef(*created.GetAt(0)).GetUID();
    EXPECT_EQ(t.host.StoryText(t.doc, t.host.StoryOf(t.doc, item)).substr(0, 11), u"placed text");

    // Without the host's placing nothing is placed.
    testsupport::ScopedSlot<IxLayObjUtilsHost> none(IxLayObjUtilsHostSlot);
    EXPECT_EQ(IxLayObjUtils::PutLayObj(t.Document(), layObj, 0, 1, ZTRealPoint(30, 40), nullptr, created), 0x70019);
    EXPECT_EQ(created.GetCount(), 0);
}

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
    ASSERT_EQ(a.GetSize(), b.GetSize());
    EXPECT_NE(std::string(reinterpret_cast<const char *>(a.GetData()), a.GetSize()),
              std::string(reinterpret_cast<const char *>(b.GetData()), b.GetSize()));
}

TEST(InSnapShotUtilsTextRangeTest, AStoryWithoutFrameGivesNoPicture) {
    Doc t;
    const UID lone = t.host.TextFrame(t.doc, t.host.LayerOf(t.doc), PMRect(300, 300, 340, 340));
    const UID loneStory = t.host.StoryOf(t.doc, lone);
    ASSERT_TRUE(t.host.Delete(t.doc, {lone}));
    Bitmap none;
    const size_t records = hostsim::Snapshots::Records().size();
    EXPECT_EQ(InSnapShotUtils::SnapshotTextRange(t.Ref(loneStory), 0, 5, none.ref), 0);
    EXPECT_EQ(none.Size(), std::make_pair(0, 0));
    EXPECT_EQ(hostsim::Snapshots::Records().size(), records);
}

} // namespace in_snapshot_text_range_test
