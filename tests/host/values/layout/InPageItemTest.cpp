// Page items: the stored form member by member, kinds, slugs, geometry of leaves and groups,
// and the selective content copy.
#include "host/values/layout/InPageItem.h"

#include "base/core/stream/ZTBuffer.h"
#include "host/values/layout/InBoxNameInfoArr.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/host/values/layout/PageItemFixtures.h"
#include "tests/support/ScopedSetting.h"

#include <gtest/gtest.h>

#include <string>

namespace in_page_item_test {

using namespace pageitemfixtures;
using valuebytes::ReadHex;
using valuebytes::RoundTrip;
using valuebytes::WriteHex;

// Path bounds are sampled, so corners come out within rounding of where they were put.
void ExpectRect(const ZTRealRect &got, const ZTRealRect &want) {
    EXPECT_NEAR(got.left, want.left, 1e-9);
    EXPECT_NEAR(got.top, want.top, 1e-9);
    EXPECT_NEAR(got.right, want.right, 1e-9);
    EXPECT_NEAR(got.bottom, want.bottom, 1e-9);
}

// The administrator's switch for one scope.
class UndefBoxIsImage {
public:
    explicit UndefBoxIsImage(int32_t on) { IxLayObj::SetUndefBoxIsImage(on); }

private:
    testsupport::ScopedSetting<int32_t> m_saved{IxSettings().undefBoxIsImage};
};

struct BytesCase {
    const char *what;
    InPageItem (*make)();
    const char *hex;
};

// Tag 30 02 is member 2 with a four-byte value, 20 12 is member 0x12 with a two-byte value, 60
// opens a nested object and 6f ff closes the innermost open one. Page and layer are left out at
// their defaults, while the UID and the content type are written even when unset, as 0 and -1.
const BytesCase kBytes[] = {
    {"a default item: its UID and the content type", [] { return InPageItem(); },
     "30 02 00 00 00 00 20 12 ff ff 6f ff"},
    {"UID, page, layer, object style and content type",
     [] {
         // Page 3 becomes 30 09 00 00 00 03. The layer becomes 90 0a, a four-byte length of 1 and
         // the UTF-16 unit 00 4c; the style name has the same form under 90 11.
         InPageItem item;
         item.ref = IxUIDRef(0, 0x1234);
         item.page = 3;
         item.layer = ZTWString(u"L");
         item.objectStyleName = ZTWString(u"S");
         item.contentType = 2;
         return item;
     },
     "30 02 00 00 12 34 30 09 00 00 00 03 90 0a 00 00 00 01 00 4c 90 11 00 00 00 01 00 53 20 12 00 02 6f ff"},
    {"a slug as its bytes, a text wrap, a text on path",
     [] {
         // The slug goes out as 70 0c, a length of 12 and its raw bytes: type 4, text length 1,
         // the unit 00 41 and two zero bytes. Members are written by number, so text on path (08)
         // comes before the slug (0c) and the wrap (0e), whatever order they were set in.
         InPageItem item;
         IxBoxNameSlug name(ZTWString(u"A"), 0);
         EXPECT_EQ(item.SetSlug(name), 0);
         item.standOff.mode = 1;
         item.textOnPath.SetFrameRef(IxUIDRef(0, 7));
         return item;
     },
     "30 02 00 00 00 00 60 08 30 01 00 00 00 07 6f ff 70 0c 00 00 00 0c 00 00 00 04 00 00 00 01 00 41 00 00 "
     "60 0e 25 15 00 01 6f ff 20 12 ff ff 6f ff"},
    {"a group member and a nested item, each a whole item",
     [] {
         // A group member goes under 60 07 and a nested item under 60 10. Each carries its own 6f
         // ff, so the outer item's content type can still follow.
         InPageItem item;
         EXPECT_EQ(item.members.AddCopy(InPageItem()), 0);
         EXPECT_EQ(item.nestedItems.AddCopy(InPageItem()), 0);
         return item;
     },
     "30 02 00 00 00 00 60 07 30 02 00 00 00 00 20 12 ff ff 6f ff "
     "60 10 30 02 00 00 00 00 20 12 ff ff 6f ff 20 12 ff ff 6f ff"},
};

TEST(InPageItemTest, WritesItsMembersByteForByteAndReadsThemBack) {
    UndefBoxIsImage off(0);
    for (const BytesCase &c : kBytes) {
        SCOPED_TRACE(c.what);
        InPageItem item = c.make();
        EXPECT_EQ(WriteHex(item), c.hex);
        InPageItem back;
        EXPECT_EQ(ReadHex(back, c.hex), 0);
        EXPECT_TRUE(back == item);
        EXPECT_EQ(back.ref, item.ref);
        EXPECT_EQ(WriteHex(back), c.hex);
    }
}

TEST(InPageItemTest, AFullFrameRoundTripsAndItsChecksumIgnoresTheReference) {
    InPageItem item = Frame(9, 10, 20, 110, 70, 2);
    item.imageItem.SetFilePath(ZTString("pic.tif"));
    item.imageItem.GetImageMatrix().SetXScale(0.5);
    item.standOff.mode = 2;
    item.standOff.offsets = ZTRealRect(1, 2, 3, 4);
    item.layer = ZTWString(u"Bilder");
    IxBldSlug image(4711, 1);
    ASSERT_EQ(item.SetSlug(image), 0);
    int32_t rc = -1;
    InPageItem back = RoundTrip(item, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(back == item);
    EXPECT_EQ(back.ref, IxUIDRef(0, 9));
    InPageItem moved = item;
    moved.ref = IxUIDRef(0, 10);
    // Only the UID differs here, 9 against 10. The page then goes from 2 to 3 on the same copy,
    // which shows that the checksum does react to a stored value.
    EXPECT_EQ(moved.GetChecksum(), item.GetChecksum());
    moved.page = 3;
    EXPECT_NE(moved.GetChecksum(), item.GetChecksum());
}

TEST(InPageItemTest, AStoredUidWidensWithoutSign) {
    InPageItem item;
    // ff ff ff fe is taken as unsigned, so the 64-bit id is 4294967294 and not -2. The frame UID
    // in InTextFrame widens with its sign instead, so the two reads cannot share one conversion.
    ASSERT_EQ(ReadHex(item, "30 02 ff ff ff fe 20 12 00 01 6f ff"), 0);
    EXPECT_EQ(item.ref, IxUIDRef(0, 0xFFFFFFFEll));
}

TEST(InPageItemTest, AnItemWithoutContentTypeCountsAsGraphicFrameWhenTheSwitchSaysSo) {
    // Rows without 20 12 carry no content type. With the switch on and no text-frame data such an
    // item gets 1, otherwise it keeps -1; a stored 2 survives the switch.
    struct Case {
        int32_t undefBoxIsImage;
        const char *hex;
        int16_t contentType;
    } cases[] = {
        {1, "30 02 00 00 00 05 6f ff", 1},
        {0, "30 02 00 00 00 05 6f ff", -1},
        // With text-frame data (a frame reference) the type stays unknown.
        {1, "30 02 00 00 00 05 60 04 30 01 00 00 00 08 6f ff 6f ff", -1},
        // A stored type stays as it is.
        {1, "20 12 ff ff 60 04 30 01 00 00 00 08 6f ff 6f ff", -1},
        {1, "20 12 00 02 6f ff", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hex);
        // The switch must be set before the read: contentType is a plain field, so nothing looks
        // the setting up when it is checked.
        UndefBoxIsImage scope(c.undefBoxIsImage);
        InPageItem item;
        ASSERT_EQ(ReadHex(item, c.hex), 0);
        EXPECT_EQ(item.contentType, c.contentType);
    }
}

TEST(InPageItemTest, ACutStreamLeavesADefaultItem) {
    InPageItem item;
    // The stream ends after two of the page's four bytes. UID 5 was complete by then, yet the item
    // comes back empty with a null reference, so a failed read keeps nothing.
    EXPECT_EQ(ReadHex(item, "30 02 00 00 00 05 30 09 00 00"), 0x70035);
    EXPECT_TRUE(item.IsEmpty());
    EXPECT_TRUE(item.ref.IsNull());
}

TEST(InPageItemTest, KindsFollowTheContentWhereTheTypeIsNotEnough) {
    InPageItem text;
    text.contentType = 2;
    EXPECT_TRUE(text.IsTextFrame());
    EXPECT_FALSE(text.IsGraphicFrame());
    InPageItem graphic;
    graphic.contentType = 1;
    EXPECT_TRUE(graphic.IsGraphicFrame());
    EXPECT_FALSE(graphic.IsTextFrame());
    EXPECT_EQ(graphic.GetContentKind(), 0);
    InPageItem image;
    image.contentType = 2;
    // A file path outweighs content type 2: the item stops being a text frame, counts as a graphic
    // frame and reports kind 2 instead of 0.
    image.imageItem.SetFilePath(ZTString("a.tif"));
    EXPECT_FALSE(image.IsTextFrame());
    EXPECT_TRUE(image.IsGraphicFrame());
    EXPECT_EQ(image.GetContentKind(), 2);
    InPageItem frame = TextFrame(1, 2);
    // With type -1 the text-frame data decide and give kind 1. Adding a member then turns the same
    // item into kind 3, so members outweigh the text.
    frame.contentType = -1;
    EXPECT_TRUE(frame.IsTextFrame());
    EXPECT_EQ(frame.GetContentKind(), 1);
    ASSERT_EQ(frame.members.AddCopy(InPageItem()), 0);
    EXPECT_EQ(frame.GetContentKind(), 3);
}

TEST(InPageItemTest, OneSlugPerTypeReplacedOrRemovedInPlace) {
    InPageItem item;
    IxBldSlug image(1, 1);
    IxBoxNameSlug name(ZTWString(u"A"), 0);
    ASSERT_EQ(item.SetSlug(image), 0);
    ASSERT_EQ(item.SetSlug(name), 0);
    IxBldSlug other(2, 1);
    // Type 1 is the image slug and type 4 the box name. The second image slug overwrites the first
    // at index 0, so the count stays 2 and the name stays at index 1.
    ASSERT_EQ(item.SetSlug(other), 0);
    ASSERT_EQ(item.GetSlugCount(), 2);
    EXPECT_EQ(item.FindSlug(1), 0);
    EXPECT_EQ(item.FindSlug(4), 1);
    IxBldSlug read;
    ASSERT_TRUE(item.GetSlug(read));
    EXPECT_EQ(read.GetImageKey(), 2);
    EXPECT_EQ(item.GetBoxName().Compare(ZTWString(u"A")), 0);
    IxBldSlug empty;
    // An empty slug means removal. The name moves down from index 1 to 0, so an index from
    // FindSlug must not be kept across SetSlug.
    ASSERT_EQ(item.SetSlug(empty), 0);
    ASSERT_EQ(item.GetSlugCount(), 1);
    EXPECT_EQ(item.FindSlug(1), -1);
    EXPECT_EQ(item.FindSlug(4), 0);
    EXPECT_FALSE(item.GetSlug(read));
    // A buffer that is no storage data counts as another type.
    ZTBuffer *junk = new ZTBuffer();
    ASSERT_EQ(junk->SetSize(2), 0);
    ASSERT_EQ(item.AddSlugBuffer(junk), 0);
    EXPECT_EQ(item.FindSlug(4), 0);
    EXPECT_NE(item.GetSlugAt(1), nullptr);
    // With two slugs the valid indices are 0 and 1; one past the end gives null.
    EXPECT_EQ(item.GetSlugAt(2), nullptr);
}

TEST(InPageItemTest, CopyContentWithTextOnlyStillTakesSlugsAndContentType) {
    InPageItem target = Frame(1, 0, 0, 10, 10);
    ASSERT_EQ(target.attributes.SetFillTint(50.0), 0);
    target.objectStyleName = ZTWString(u"Mine");
    IxBldSlug mine(5, 1);
    ASSERT_EQ(target.SetSlug(mine), 0);
    InPageItem source = Frame(2, 50, 50, 60, 60);
    source.imageItem.SetFilePath(ZTString("b.tif"));
    source.objectStyleName = ZTWString(u"Theirs");
    source.contentType = 2;
    IxBoxNameSlug name(ZTWString(u"N"), 0);
    ASSERT_EQ(source.SetSlug(name), 0);
    const InPathGeometry geometry = target.geometry;
    // Bit 1 alone leaves image, style name, geometry and reference as they were. The slugs are
    // replaced as a set, not merged: the target's image slug goes and the source's name arrives.
    ASSERT_EQ(target.CopyContent(source, 1), 0);
    EXPECT_TRUE(target.imageItem.IsEmpty());
    EXPECT_EQ(target.objectStyleName.Compare(ZTWString(u"Mine")), 0);
    EXPECT_EQ(target.GetSlugCount(), 1);
    EXPECT_EQ(target.FindSlug(1), -1);
    EXPECT_EQ(target.GetBoxName().Compare(ZTWString(u"N")), 0);
    EXPECT_EQ(target.contentType, 2);
    EXPECT_TRUE(target.geometry == geometry);
    EXPECT_EQ(target.ref, IxUIDRef(0, 1));
    // 7 is bits 1, 2 and 4 together, which bring the style name, the attributes and the image as
    // well.
    ASSERT_EQ(target.CopyContent(source, 7), 0);
    EXPECT_EQ(target.objectStyleName.Compare(ZTWString(u"Theirs")), 0);
    EXPECT_TRUE(target.attributes == source.attributes);
    EXPECT_FALSE(target.imageItem.IsEmpty());
}

TEST(InPageItemTest, TheCopiedImageKeepsItsPlaceInTheFrame) {
    // The source image sits 5 right of and 3 below its frame's corner.
    InPageItem source = Frame(2, 100, 200, 150, 260);
    source.imageItem.SetFilePath(ZTString("b.tif"));
    source.imageItem.GetImageMatrix().SetXTranslation(105);
    source.imageItem.GetImageMatrix().SetYTranslation(203);
    InPageItem target = Frame(1, 10, 20, 60, 80);
    // The image's offset is (105 - 100, 203 - 200) = (5, 3); added to the target's corner (10, 20)
    // it gives (15, 23).
    ASSERT_EQ(target.CopyContent(source, InPageItem::kCopyImage), 0);
    EXPECT_NEAR(target.imageItem.GetImageMatrix().GetXTranslation(), 15.0, 1e-9);
    EXPECT_NEAR(target.imageItem.GetImageMatrix().GetYTranslation(), 23.0, 1e-9);
    // Under a scaled frame the place counts in unscaled units.
    InMatrix scaled;
    scaled.SetXScale(2.0);
    scaled.SetYScale(2.0);
    scaled.SetXTranslation(4.0);
    target.geometry.SetTransform(scaled);
    ASSERT_EQ(target.CopyContent(source, InPageItem::kCopyImage), 0);
    // Bounds left 24 = 2 * 10 + 4, unscaled left (24 - 4) / 2 = 10.
    EXPECT_NEAR(target.imageItem.GetImageMatrix().GetXTranslation(), 15.0, 1e-9);
    // Vertically the bounds start at 2 * 20 = 40, unscaled 40 / 2 = 20, and 20 + 3 = 23. The
    // second copy starts from the source matrix again, so nothing adds up from the first.
    EXPECT_NEAR(target.imageItem.GetImageMatrix().GetYTranslation(), 23.0, 1e-9);
}

TEST(InPageItemTest, AZeroFrameScaleLeavesTheCopiedImageWhereItWas) {
    InPageItem source = Frame(2, 100, 200, 150, 260);
    source.imageItem.SetFilePath(ZTString("b.tif"));
    source.imageItem.GetImageMatrix().SetXTranslation(105);
    source.imageItem.GetImageMatrix().SetYTranslation(203);
    InMatrix flat;
    flat.SetXScale(0.0);
    // Undoing this scale would divide by 0. Only the x scale is zero, yet y stays at 203 too: the
    // placing is skipped as a whole while the image is still copied.
    source.geometry.SetTransform(flat);
    InPageItem target = Frame(1, 10, 20, 60, 80);
    ASSERT_EQ(target.CopyContent(source, InPageItem::kCopyImage), 0);
    EXPECT_FALSE(target.imageItem.IsEmpty());
    EXPECT_EQ(target.imageItem.GetImageMatrix().GetXTranslation(), 105.0);
    EXPECT_EQ(target.imageItem.GetImageMatrix().GetYTranslation(), 203.0);
}

TEST(InPageItemTest, ResizeKeepsTheTopLeftCornerAndLeavesAFlatItemAlone) {
    InPageItem item = Frame(1, 10, 20, 60, 120);
    // The frame is 50 x 100, so the factors are 100 / 50 = 2 and 50 / 100 = 0.5. Scaling about
    // (10, 20) gives right 110 and bottom 70.
    ASSERT_EQ(item.ResizeTo(100, 50), 0);
    ZTRealRect bounds;
    ASSERT_EQ(item.GetBounds(bounds, false), 0);
    ExpectRect(bounds, ZTRealRect(10, 20, 110, 70));
    // A vertical line at x 0: no width at all.
    InPageItem line = Frame(2, 0, 20, 0, 120);
    const InPathGeometry before = line.geometry;
    // A width of 0 offers no factor to reach 100. The call still returns 0 and leaves the height
    // alone as well.
    ASSERT_EQ(line.ResizeTo(100, 50), 0);
    EXPECT_TRUE(line.geometry == before);
    ASSERT_EQ(line.GetBounds(bounds, false), 0);
    EXPECT_EQ(bounds.right - bounds.left, 0.0);
}

TEST(InPageItemTest, GroupsTakeTheirMembersPagesLayersAndBounds) {
    InPageItem group;
    group.ref = IxUIDRef(0, 1);
    InPageItem a = Frame(2, 0, 0, 10, 10, 4);
    InPageItem b = Frame(3, 20, 30, 40, 50, 3);
    b.layer = ZTWString(u"Text");
    ASSERT_EQ(group.members.AddCopy(a), 0);
    ASSERT_EQ(group.members.AddCopy(b), 0);
    // The group has no page or layer of its own yet, so both answers come from b: page 3 rather
    // than a's 4, and the only layer set here.
    EXPECT_EQ(group.GetPage(), 3);
    EXPECT_EQ(group.GetLayerName().Compare(ZTWString(u"Text")), 0);
    group.layer = ZTWString(u"Own");
    EXPECT_EQ(group.GetLayerName().Compare(ZTWString(u"Own")), 0);
    ZTRealRect bounds;
    ASSERT_EQ(group.GetBounds(bounds, false), 0);
    ExpectRect(bounds, ZTRealRect(0, 0, 40, 50));
    InMatrix shift;
    shift.SetXTranslation(100);
    group.geometry.SetTransform(shift);
    ASSERT_EQ(group.GetBounds(bounds, false), 0);
    ExpectRect(bounds, ZTRealRect(100, 0, 140, 50));
    ASSERT_EQ(group.GetBounds(bounds, true), 0);
    ExpectRect(bounds, ZTRealRect(100, 0, 140, 50));
    ZTRealPoint tl, tr, br, bl;
    ASSERT_EQ(group.GetCorners(tl, tr, br, bl, false), 0);
    EXPECT_NEAR(tl.x, 100.0, 1e-9);
    EXPECT_NEAR(br.y, 50.0, 1e-9);
    // The offset goes to the group's matrix and to every member's.
    group.MoveBy(ZTRealPoint(1, 2), 1);
    EXPECT_EQ(group.GetPage(), 4);
    EXPECT_EQ(group.geometry.GetTransform().GetXTranslation(), 101.0);
    EXPECT_EQ(group.members.GetAt(1)->geometry.GetTransform().GetYTranslation(), 2.0);
    ASSERT_EQ(group.GetBounds(bounds, false), 0);
    // Group and members each moved by (1, 2), so the bounds move by (2, 4): left 0 + 1 + 101 =
    // 102, top 0 + 2 + 2 = 4, right 40 + 1 + 101 = 142, bottom 50 + 2 + 2 = 54.
    ExpectRect(bounds, ZTRealRect(102, 4, 142, 54));
    group.SetPage(7);
    EXPECT_EQ(group.members.GetAt(0)->page, 7);
    // The search returns a pointer into the member list, not a copy, and looks only below the
    // group: its own UID 1 gives null.
    EXPECT_EQ(group.FindMember(IxUIDRef(0, 3)), group.members.GetAt(1));
    EXPECT_EQ(group.FindMember(IxUIDRef(0, 1)), nullptr);
}

TEST(InPageItemTest, CollectorsWalkMembersAndNestedItemsAsTheyShould) {
    InPageItem group;
    group.ref = IxUIDRef(0, 1);
    ASSERT_EQ(group.members.AddCopy(Named(TextFrame(2, 20), u"T")), 0);
    ASSERT_EQ(group.members.AddCopy(Named(Frame(3, 0, 0, 5, 5), u"G")), 0);
    InPageItem holder = Frame(4, 0, 0, 5, 5);
    ASSERT_EQ(holder.nestedItems.AddCopy(TextFrame(5, 21)), 0);
    ASSERT_EQ(group.members.AddCopy(holder), 0);
    // Kind -1 takes every kind, the group first and then its members. Nested item 5 is missing
    // from both the -1 row and the text row, because this walk follows members and not nested
    // items.
    struct Case {
        int32_t kind;
        std::initializer_list<int64_t> uids;
    } cases[] = {{-1, {1, 2, 3, 4}}, {1, {2}}, {2, {3, 4}}, {3, {1}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        IxUIDRefList refs;
        ASSERT_EQ(group.CollectRefs(refs, c.kind), 0);
        ASSERT_EQ(refs.GetCount(), int32_t(c.uids.size()));
        int32_t i = 0;
        for (int64_t uid : c.uids)
            EXPECT_EQ(*refs.GetAt(i++), IxUIDRef(0, uid));
    }
    IxUIDRefList frames;
    // 21 is the text frame's UID inside item 5. The story walk does enter nested items, and it
    // reports the item's UID 5, not the frame's 21.
    ASSERT_EQ(frames.Add(IxUIDRef(0, 21)), 0);
    IxUIDRefList shown;
    ASSERT_EQ(group.CollectRefsOfStory(frames, shown), 0);
    ASSERT_EQ(shown.GetCount(), 1);
    EXPECT_EQ(*shown.GetAt(0), IxUIDRef(0, 5));
    InBoxNameInfoArr names;
    // Filter 2 matches items 3 and 4, but the holder was given no name, so one entry is left.
    ASSERT_EQ(group.GetBoxNames(names, 2), 0);
    ASSERT_EQ(names.GetCount(), 1);
    EXPECT_EQ(names.GetAt(0).name.Compare(ZTWString(u"G")), 0);
    EXPECT_EQ(names.GetAt(0).ref, IxUIDRef(0, 3));
    EXPECT_EQ(names.FindByName(ZTWString(u"g")), nullptr);
}

} // namespace in_page_item_test
