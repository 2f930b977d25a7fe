// The host layout object: its stored stream, comparison, bounds, references, sizes, stories,
// slugs and names, and how the handles and story threads reach it.
#include "host/values/layout/IxLayObjInImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "host/values/layout/InObjectStyle.h"
#include "host/values/text/IxStoryInImpl.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "tests/host/values/ValueBytes.h"
#include "ix/objects/IxBox.h"
#include "tests/host/values/layout/PageItemBoxDouble.h"
#include "tests/host/values/layout/PageItemFixtures.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace ix_lay_obj_in_impl_test {

using namespace pageitemfixtures;
using valuebytes::ReadHex;
using valuebytes::WriteHex;

// The host models of every handle and inline object a layout object holds, as start-up
// fills them.
class HostModels {
public:
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> tables{IxTabObjHostSlot, IxTabObjInImplFamily};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> inlineLayObjs{IxLayObjInImplInlineSlot,
                                                                        IxLayObjInImplInlineRoutines};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> inlineTables{IxTabObjInImplInlineSlot,
                                                                       IxTabObjInImplInlineRoutines};
};

const char *const kMarker = "5f fe 00 08 49 4e 44 45 53 49 47 4e";

struct BytesCase {
    const char *what;
    void (*fill)(IxLayObjInImpl &);
    std::string hex;
};

TEST(IxLayObjInImplTest, StreamsItsMarkerThenItemsStoriesAnchoringAndStyles) {
    const BytesCase cases[] = {
        {"a new object: the marker alone", [](IxLayObjInImpl &) {}, std::string(kMarker) + " 6f ff"},
        {"one item",
         [](IxLayObjInImpl &lay) {
             InPageItem item;
             item.ref = IxUIDRef(0, 5);
             item.contentType = 1;
             ASSERT_EQ(lay.pageItems.AddCopy(item), 0);
         },
         std::string(kMarker) + " 60 01 30 02 00 00 00 05 20 12 00 01 6f ff 6f ff"},
        {"anchoring settings", [](IxLayObjInImpl &lay) { lay.anchoredData.settings[0] = 1; },
         std::string(kMarker) + " 60 03 21 2d 00 01 6f ff 6f ff"},
        {"two items in order",
         [](IxLayObjInImpl &lay) {
             InPageItem item;
             item.contentType = 1;
             item.ref = IxUIDRef(0, 2);
             ASSERT_EQ(lay.pageItems.AddCopy(item), 0);
             item.ref = IxUIDRef(0, 1);
             ASSERT_EQ(lay.pageItems.AddCopy(item), 0);
         },
         std::string(kMarker) + " 60 01 30 02 00 00 00 02 20 12 00 01 6f ff 60 01 30 02 00 00 00 01 20 12 00 01 6f ff" +
             " 6f ff"},
    };
    for (const BytesCase &c : cases) {
        SCOPED_TRACE(c.what);
        IxLayObjInImpl lay;
        c.fill(lay);
        EXPECT_EQ(WriteHex(lay.value), c.hex);
        IxLayObjInImpl back;
        ASSERT_EQ(ReadHex(back.value, c.hex), 0);
        EXPECT_TRUE(back == lay);
        EXPECT_EQ(WriteHex(back.value), c.hex);
    }
    IxLayObjInImpl empty;
    ASSERT_EQ(ReadHex(empty.value, std::string(kMarker) + " 6f ff"), 0);
    EXPECT_TRUE(empty.IsEmpty());
}

// A component's layout as the database keeps it: an image frame, a text frame whose story
// runs on into a second frame and holds an inline table and an anchored layout object, a
// group, an object style, text wrap and slugs.
class IxLayObjInImplStoreTest : public ::testing::Test, public HostModels {
protected:
    void SetUp() override {
        InPageItem image = Frame(10, 0, 0, 100, 80, 1);
        image.imageItem.SetFilePath(ZTString("C:\\Bilder\\a.tif"));
        image.imageItem.GetImageMatrix().SetXScale(0.25);
        image.objectStyleName = ZTWString(u"Bild");
        image.standOff.mode = 2;
        image.standOff.offsets = ZTRealRect(3, 3, 3, 3);
        IxBldSlug imageSlug(4711, 1);
        ASSERT_EQ(image.SetSlug(imageSlug), 0);
        ASSERT_EQ(lay.pageItems.AddCopy(image), 0);

        ASSERT_EQ(lay.pageItems.AddCopy(Named(TextFrame(11, 101, 0, 100, 100, 150), u"Text")), 0);
        ASSERT_EQ(lay.pageItems.AddCopy(Named(TextFrame(12, 102, 0, 160, 100, 210), u"Text")), 0);

        InPageItem group;
        group.ref = IxUIDRef(0, 13);
        ASSERT_EQ(group.members.AddCopy(Frame(14, 200, 0, 250, 50, 1)), 0);
        ASSERT_EQ(group.members.AddCopy(Frame(15, 260, 0, 300, 50, 1)), 0);
        ASSERT_EQ(lay.pageItems.AddCopy(group), 0);

        IxStory story(1);
        ASSERT_EQ(story.AppendText(ZTWString(u"Preis: ")), 0);
        IxTabObj table(1);
        ASSERT_EQ(table.Create(2, 2, 30.0, 12.0), 0);
        ASSERT_EQ(story.AppendTable(table), 0);
        IxLayObj anchored(1);
        ASSERT_NE(anchored.GetImpl(), nullptr);
        auto *inner = static_cast<IxLayObjInImpl *>(anchored.GetImpl());
        ASSERT_EQ(inner->pageItems.AddCopy(Frame(1, 0, 0, 10, 10)), 0);
        inner->anchoredData.offsetX = 2.0;
        ASSERT_EQ(story.AppendLayObj(anchored), 0);
        InStory value = static_cast<IxStoryInImpl *>(story.GetImpl())->GetStory();
        ASSERT_EQ(value.frames.Add(IxUIDRef(0, 101)), 0);
        ASSERT_EQ(value.frames.Add(IxUIDRef(0, 102)), 0);
        ASSERT_EQ(lay.stories.AddCopy(value), 0);

        lay.anchoredData.settings[2] = 3;
        lay.anchoredData.offsetY = -4.5;

        InObjectStyle style;
        style.name = ZTWString(u"Bild");
        ASSERT_EQ(lay.objectStyles.AddCopy(style), 0);
    }

    IxLayObjInImpl lay;
};

TEST_F(IxLayObjInImplStoreTest, TheStoredLayoutReadsBackEqualAndWritesTheSameBytes) {
    const std::string hex = WriteHex(lay.value);
    IxLayObjInImpl back;
    ASSERT_EQ(ReadHex(back.value, hex), 0);
    EXPECT_TRUE(back == lay);
    EXPECT_EQ(WriteHex(back.value), hex);
    ASSERT_EQ(back.pageItems.GetCount(), 4);
    EXPECT_EQ(back.pageItems.GetAt(3)->members.GetCount(), 2);
    EXPECT_EQ(back.GetStoryCount(), 1);
    EXPECT_EQ(back.stories.GetAt(0)->GetThread().GetTabObjCount(), 1);
    EXPECT_EQ(back.stories.GetAt(0)->GetThread().GetLayObjCount(), 1);
    IxLayObj inner(1);
    ASSERT_EQ(back.stories.GetAt(0)->GetThread().GetLayObj(0, inner), 0);
    EXPECT_EQ(static_cast<IxLayObjInImpl *>(inner.GetImpl())->anchoredData.offsetX, 2.0);
    EXPECT_EQ(back.GetName(IxUIDRef(0, 12)).Compare(ZTWString(u"Text")), 0);
    EXPECT_TRUE(back.anchoredData == lay.anchoredData);
    EXPECT_EQ(back.objectStyles.GetCount(), 1);
    EXPECT_EQ(back.pageItems.GetAt(0)->standOff.mode, 2);
    EXPECT_FALSE(back.IsEmpty());
    // A change anywhere makes them differ.
    back.pageItems.GetAt(3)->members.GetAt(1)->page = 2;
    EXPECT_TRUE(back != lay);
}

TEST_F(IxLayObjInImplStoreTest, ACutStreamLeavesTheObjectEmpty) {
    std::string hex = WriteHex(lay.value);
    hex.resize(hex.size() / 2);
    while (!hex.empty() && hex.back() == ' ')
        hex.pop_back();
    IxLayObjInImpl back;
    ASSERT_EQ(ReadHex(back.value, hex), 0x70035);
    EXPECT_TRUE(back.IsEmpty());
}

TEST_F(IxLayObjInImplStoreTest, HandlesAndStoryThreadsCarryTheObject) {
    IxLayObj handle(1);
    ASSERT_NE(handle.GetImpl(), nullptr);
    *static_cast<IxLayObjInImpl *>(handle.GetImpl()) = lay;
    IxLayObj copy(handle);
    EXPECT_EQ(copy != handle, 0);
    EXPECT_EQ(copy.GetStoryCount(), 1);
    EXPECT_EQ(copy.CountPageItems(-1), 6);
    IxStory story(1);
    ASSERT_EQ(story.AppendLayObj(handle), 0);
    IxLayObj out(1);
    ASSERT_EQ(story.GetInlineLayObj(0, out), 0);
    EXPECT_EQ(out != handle, 0);
    copy.SetSize(1, 1);
    ASSERT_EQ(copy.SetName(IxUIDRef(0, 10), ZTWString(u"Neu")), 0);
    EXPECT_EQ(copy != handle, 1);
}

TEST_F(IxLayObjInImplStoreTest, KindsListItemsAndImageSlugsComeFromGraphicLeaves) {
    struct Case {
        int32_t kind;
        std::initializer_list<int64_t> uids;
    } cases[] = {{-1, {10, 11, 12, 13, 14, 15}}, {1, {11, 12}}, {2, {10, 14, 15}}, {3, {13}}, {4, {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        IxUIDRefList refs;
        ASSERT_EQ(lay.GetPageItemRefs(refs, c.kind), 0);
        ASSERT_EQ(refs.GetCount(), int32_t(c.uids.size()));
        int32_t i = 0;
        for (int64_t uid : c.uids)
            EXPECT_EQ(*refs.GetAt(i++), IxUIDRef(0, uid));
        EXPECT_EQ(lay.CountPageItems(c.kind), int32_t(c.uids.size()));
    }
    IxBldSlug second(4711, 1);
    ASSERT_EQ(lay.SetSlug(IxUIDRef(0, 15), second), 0);
    IxBldSlug third(5, 1);
    ASSERT_EQ(lay.SetSlug(IxUIDRef(0, 14), third), 0);
    // A text frame's image slug does not count.
    ASSERT_EQ(lay.SetSlug(IxUIDRef(0, 11), third), 0);
    EXPECT_EQ(lay.CountSluggedItems(), 3);
    ZTKeyArr keys;
    ASSERT_EQ(lay.CollectSlugIds(keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(keys.GetAt(0), 4711);
    EXPECT_EQ(keys.GetAt(1), 5);
}

TEST_F(IxLayObjInImplStoreTest, SlugsAreSetReplacedAndRemovedByReference) {
    IxBoxNameSlug name(ZTWString(u"Kopf"), 0);
    ASSERT_EQ(lay.SetSlugOnAll(name), 0);
    EXPECT_EQ(lay.GetName(IxUIDRef(0, 14)).Compare(ZTWString(u"Kopf")), 0);
    EXPECT_EQ(lay.GetName(IxUIDRef(0, 13)).Compare(ZTWString(u"Kopf")), 0);
    IxBoxNameSlug other(ZTWString(u"Fuss"), 0);
    ASSERT_EQ(lay.SetSlug(IxUIDRef(0, 14), other), 0);
    EXPECT_EQ(lay.FindItem(IxUIDRef(0, 14))->GetSlugCount(), 1);
    IxBoxNameSlug read;
    EXPECT_EQ(lay.GetSlug(IxUIDRef(0, 14), read), 1);
    EXPECT_EQ(read.GetName().Compare(ZTWString(u"Fuss")), 0);
    IxBoxNameSlug empty;
    ASSERT_EQ(lay.SetSlug(IxUIDRef(0, 14), empty), 0);
    EXPECT_EQ(lay.GetSlug(IxUIDRef(0, 14), read), 0);
    EXPECT_TRUE(lay.GetName(IxUIDRef(0, 14)).IsEmpty());
    // An unknown reference does nothing.
    EXPECT_EQ(lay.SetSlug(IxUIDRef(0, 99), other), 0);
    EXPECT_EQ(lay.GetSlug(IxUIDRef(0, 99), read), 0);
    EXPECT_TRUE(lay.GetName(IxUIDRef(0, 99)).IsEmpty());
    IxBldSlug image;
    IxUIDRefList frames;
    ASSERT_EQ(lay.GetStoryFrames(0, frames), 0);
    ASSERT_EQ(frames.GetCount(), 2);
    EXPECT_EQ(*frames.GetAt(1), IxUIDRef(0, 12));
    IxBldSlug storySlug(77, 1);
    ASSERT_EQ(lay.SetSlugOnStoryFrames(0, storySlug), 0);
    EXPECT_EQ(lay.GetSlug(IxUIDRef(0, 12), image), 1);
    EXPECT_EQ(image.GetImageKey(), 77);
    ASSERT_EQ(lay.GetStoryFrames(1, frames), 0);
    EXPECT_EQ(frames.GetCount(), 0);
}

TEST_F(IxLayObjInImplStoreTest, StoriesGoToAndComeFromStoryHandles) {
    IxStory story(1);
    ASSERT_EQ(lay.GetStory(0, story), 0);
    const InStory &got = static_cast<IxStoryInImpl *>(story.GetImpl())->GetStory();
    EXPECT_TRUE(got == *lay.stories.GetAt(0));
    EXPECT_EQ(got.frames.GetCount(), 2);
    IxStory untouched(1);
    ASSERT_EQ(untouched.AppendText(ZTWString(u"bleibt")), 0);
    ASSERT_EQ(lay.GetStory(5, untouched), 0);
    EXPECT_EQ(TextOf(static_cast<IxStoryInImpl *>(untouched.GetImpl())->GetStory()), u"bleibt");
    ASSERT_EQ(lay.SetStory(0, untouched), 0);
    EXPECT_EQ(TextOf(*lay.stories.GetAt(0)), u"bleibt");
    EXPECT_EQ(lay.stories.GetAt(0)->frames.GetCount(), 2);
}

TEST(IxLayObjInImplTest, BoundsAreThoseOfTheLowestPage) {
    IxLayObjInImpl lay;
    ASSERT_EQ(lay.pageItems.AddCopy(Frame(1, 0, 0, 10, 10, 3)), 0);
    ASSERT_EQ(lay.pageItems.AddCopy(Frame(2, 50, 60, 70, 80, 2)), 0);
    ZTRealRect bounds;
    int32_t page = -1;
    lay.GetBounds(bounds, &page);
    EXPECT_EQ(page, 2);
    EXPECT_NEAR(bounds.left, 50, 1e-9);
    EXPECT_NEAR(bounds.bottom, 80, 1e-9);
    ASSERT_EQ(lay.pageItems.AddCopy(Frame(3, 20, 100, 30, 120, 2)), 0);
    lay.GetBounds(bounds, &page);
    EXPECT_NEAR(bounds.left, 20, 1e-9);
    EXPECT_NEAR(bounds.top, 60, 1e-9);
    EXPECT_NEAR(bounds.right, 70, 1e-9);
    EXPECT_NEAR(bounds.bottom, 120, 1e-9);
    ZTRealPoint origin;
    lay.GetOrigin(origin, nullptr);
    EXPECT_NEAR(origin.x, 20, 1e-9);
    EXPECT_NEAR(origin.y, 60, 1e-9);
    IxLayObjInImpl empty;
    empty.GetBounds(bounds, &page);
    EXPECT_TRUE(bounds.IsZero());
    EXPECT_EQ(page, 0);
}

TEST(IxLayObjInImplTest, NewReferencesAvoidThoseInUse) {
    IxLayObjInImpl lay;
    ASSERT_EQ(lay.pageItems.AddCopy(Frame(1, 0, 0, 1, 1)), 0);
    ASSERT_EQ(lay.pageItems.AddCopy(Frame(2, 0, 0, 1, 1)), 0);
    EXPECT_EQ(lay.NewItemRef(), IxUIDRef(0, 3));
    IxLayObjInImpl host;
    InPageItem a = Frame(0, 0, 0, 1, 1);
    a.ref = IxUIDRef(0x5000, 1000);
    ASSERT_EQ(host.pageItems.AddCopy(a), 0);
    a.ref = IxUIDRef(0x5000, 1001);
    ASSERT_EQ(host.pageItems.AddCopy(a), 0);
    EXPECT_EQ(host.NewItemRef(), IxUIDRef(0, 1));
    ASSERT_EQ(lay.pageItems.AddCopy(TextFrame(3, 1)), 0);
    EXPECT_EQ(lay.NewFrameRef(), IxUIDRef(0, 2));
    ASSERT_EQ(lay.AddItem(Frame(1, 0, 0, 1, 1)), 0);
    EXPECT_EQ(lay.pageItems.GetAt(3)->ref, IxUIDRef(0, 4));
    ASSERT_EQ(lay.AddItemWithStory(TextFrame(1, 1), Story(u"neu", {})), 0);
    EXPECT_EQ(lay.pageItems.GetAt(4)->ref, IxUIDRef(0, 5));
    EXPECT_EQ(lay.pageItems.GetAt(4)->textFrame.GetFrameRef(), IxUIDRef(0, 2));
    ASSERT_EQ(lay.GetStoryCount(), 1);
    EXPECT_EQ(*lay.stories.GetAt(0)->frames.GetAt(0), IxUIDRef(0, 2));
    EXPECT_EQ(lay.FindStoryOfItem(IxUIDRef(0, 5)), 0);
}

TEST(IxLayObjInImplTest, OnlyASingleSimpleItemIsResized) {
    struct Case {
        const char *what;
        void (*change)(IxLayObjInImpl &);
        bool resized;
    } cases[] = {
        {"a single plain item", [](IxLayObjInImpl &) {}, true},
        {"a rotated item",
         [](IxLayObjInImpl &lay) {
             InMatrix m;
             m.SetRotationAngle(90);
             lay.pageItems.GetAt(0)->geometry.SetTransform(m);
         },
         false},
        {"a scaled item",
         [](IxLayObjInImpl &lay) {
             InMatrix m;
             m.SetYScale(2);
             lay.pageItems.GetAt(0)->geometry.SetTransform(m);
         },
         false},
        {"a group",
         [](IxLayObjInImpl &lay) { ASSERT_EQ(lay.pageItems.GetAt(0)->members.AddCopy(Frame(9, 0, 0, 1, 1)), 0); },
         false},
        {"two items", [](IxLayObjInImpl &lay) { ASSERT_EQ(lay.pageItems.AddCopy(Frame(9, 0, 0, 1, 1)), 0); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        IxLayObjInImpl lay;
        ASSERT_EQ(lay.pageItems.AddCopy(Frame(1, 0, 0, 10, 10)), 0);
        c.change(lay);
        const IxLayObjInImpl before = lay;
        lay.SetSize(40, 20);
        EXPECT_EQ(lay != before, c.resized);
        if (c.resized) {
            ZTRealRect bounds;
            ASSERT_EQ(lay.pageItems.GetAt(0)->GetBounds(bounds, false), 0);
            EXPECT_NEAR(bounds.right, 40, 1e-9);
            EXPECT_NEAR(bounds.bottom, 20, 1e-9);
        }
    }
}

TEST(IxLayObjInImplTest, NamingOneThreadedFrameNamesTheOthers) {
    IxLayObjInImpl lay;
    ASSERT_EQ(lay.pageItems.AddCopy(TextFrame(1, 101)), 0);
    InPageItem group;
    group.ref = IxUIDRef(0, 2);
    ASSERT_EQ(group.members.AddCopy(TextFrame(3, 102)), 0);
    ASSERT_EQ(lay.pageItems.AddCopy(group), 0);
    ASSERT_EQ(lay.pageItems.AddCopy(TextFrame(4, 103)), 0);
    ASSERT_EQ(lay.pageItems.AddCopy(TextFrame(5, 104)), 0);
    ASSERT_EQ(lay.stories.AddCopy(Story(u"a", {104})), 0);
    ASSERT_EQ(lay.stories.AddCopy(Story(u"b", {101, 102, 103})), 0);
    ASSERT_EQ(lay.SetName(IxUIDRef(0, 3), ZTWString(u"Lauf")), 0);
    for (int64_t uid : {1, 3, 4})
        EXPECT_EQ(lay.GetName(IxUIDRef(0, uid)).Compare(ZTWString(u"Lauf")), 0) << uid;
    EXPECT_TRUE(lay.GetName(IxUIDRef(0, 5)).IsEmpty());
    // A group is not named.
    ASSERT_EQ(lay.SetName(IxUIDRef(0, 2), ZTWString(u"G")), 0);
    EXPECT_TRUE(lay.GetName(IxUIDRef(0, 2)).IsEmpty());
    IxUIDRefList frames;
    ASSERT_EQ(frames.Add(IxUIDRef(0, 103)), 0);
    ASSERT_EQ(frames.Add(IxUIDRef(0, 999)), 0);
    ASSERT_EQ(frames.Add(IxUIDRef(0, 102)), 0);
    lay.pageItems.GetAt(3 - 1)->textFrame.SetTextFrameRef(IxUIDRef(0, 7003));
    lay.pageItems.GetAt(1)->members.GetAt(0)->textFrame.SetTextFrameRef(IxUIDRef(0, 7002));
    IxUIDRefList paired;
    ASSERT_EQ(lay.MapFrameRefs(frames, paired), 0);
    ASSERT_EQ(paired.GetCount(), 2);
    EXPECT_EQ(*paired.GetAt(0), IxUIDRef(0, 7003));
    EXPECT_EQ(*paired.GetAt(1), IxUIDRef(0, 7002));
}

TEST(IxLayObjInImplTest, ATableGetsAFrameOfItsSizeAtTheCornerOfTheBounds) {
    HostModels models;
    IxLayObjInImpl lay;
    ASSERT_EQ(lay.pageItems.AddCopy(Frame(1, 30, 40, 100, 100, 2)), 0);
    IxTabObj table(1);
    ASSERT_EQ(table.Create(3, 2, 20.0, 10.0), 0);
    ASSERT_EQ(lay.AddTableFrame(table), 0);
    ASSERT_EQ(lay.pageItems.GetCount(), 2);
    const InPageItem &frame = *lay.pageItems.GetAt(1);
    EXPECT_TRUE(frame.IsTextFrame());
    EXPECT_EQ(frame.page, 2);
    ZTRealRect bounds;
    ASSERT_EQ(frame.GetBounds(bounds, false), 0);
    EXPECT_NEAR(bounds.left, 30, 1e-9);
    EXPECT_NEAR(bounds.top, 40, 1e-9);
    EXPECT_NEAR(bounds.right, 90, 1e-9);
    EXPECT_NEAR(bounds.bottom, 60, 1e-9);
    ASSERT_EQ(lay.GetStoryCount(), 1);
    EXPECT_EQ(lay.stories.GetAt(0)->GetThread().GetTabObjCount(), 1);
    EXPECT_EQ(lay.FindStoryOfItem(frame.ref), 0);
}

TEST_F(IxLayObjInImplStoreTest, BoxesCarryPageItemsInAndOut) {
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, pageitemboxdouble::Family};
    auto itemOf = [](IxBox &box) -> InPageItem & { return static_cast<pageitemboxdouble::Box *>(box.GetImpl())->item; };
    IxBox box(1);
    ASSERT_NE(box.GetImpl(), nullptr);
    ASSERT_EQ(lay.GetPageItem(IxUIDRef(0, 14), box), 0);
    EXPECT_TRUE(itemOf(box) == *lay.FindItem(IxUIDRef(0, 14)));
    ASSERT_EQ(lay.GetPageItemAt(1, box), 0);
    EXPECT_EQ(itemOf(box).ref, IxUIDRef(0, 11));
    // Out of range or unknown: the box stays as it is.
    ASSERT_EQ(lay.GetPageItemAt(6, box), 0);
    ASSERT_EQ(lay.GetPageItem(IxUIDRef(0, 99), box), 0);
    EXPECT_EQ(itemOf(box).ref, IxUIDRef(0, 11));

    // The box's item goes over the found one whole, its reference included.
    ASSERT_EQ(lay.GetPageItemAt(5, box), 0);
    itemOf(box).layer = ZTWString(u"Neu");
    ASSERT_EQ(lay.SetPageItemAt(5, box), 0);
    EXPECT_EQ(lay.FindItem(IxUIDRef(0, 15))->layer.Compare(ZTWString(u"Neu")), 0);
    ASSERT_EQ(lay.GetPageItem(IxUIDRef(0, 10), box), 0);
    itemOf(box).page = 9;
    ASSERT_EQ(lay.SetPageItem(IxUIDRef(0, 10), box), 0);
    EXPECT_EQ(lay.pageItems.GetAt(0)->page, 9);

    const int32_t before = lay.pageItems.GetCount();
    ASSERT_EQ(lay.AddBox(box), 0);
    ASSERT_EQ(lay.pageItems.GetCount(), before + 1);
    EXPECT_EQ(lay.pageItems.GetAt(before)->ref, IxUIDRef(0, 1));
    IxStory story(1);
    ASSERT_EQ(story.AppendText(ZTWString(u"Zusatz")), 0);
    itemOf(box) = TextFrame(0, 0);
    ASSERT_EQ(lay.AddFrame(box, story), 0);
    ASSERT_EQ(lay.GetStoryCount(), 2);
    const InPageItem &added = *lay.pageItems.GetAt(before + 1);
    EXPECT_EQ(added.ref, IxUIDRef(0, 2));
    EXPECT_EQ(lay.FindStoryOfItem(added.ref), 1);
    EXPECT_EQ(TextOf(*lay.stories.GetAt(1)), u"Zusatz");
    // A box of another kind is left out.
    IxBox other(2);
    EXPECT_EQ(lay.AddBox(other), 0);
    EXPECT_EQ(lay.pageItems.GetCount(), before + 2);
}

} // namespace ix_lay_obj_in_impl_test
