/*
 * Checks that an image list item passes each setter on to an implementation it creates and owns.
 * The fake host makes a FakeItem that records the values, and a live counter shows that the item
 * destroys it. Without a host the same setters do nothing and the line height is 0.
 */
#include "ix/window/IxImageListItem.h"

#include <gtest/gtest.h>

#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDrawPrimitive.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/objects/IxRgbColor.h"
#include "tests/support/ScopedSlot.h"

namespace ix_image_list_item_test {

// Records what the item stores into its implementation.
class FakeItem : public ZTDrawPrimitive {
public:
    void Draw(InCustomGraphicsPort &) override {}
    void Reset() override {}
    int32_t IsDefault() const override { return 0; }
    ZTDrawPrimitive *Clone() const override { return nullptr; }

    // Starting at -1 tells a value that was never stored from a stored 0.
    int32_t selected = -1, markerKind = -1, crossedOut = -1, badge = -1;
    // Kept only to compare addresses; the fake takes no share in the bitmap.
    ZTBitMap *bitmap = nullptr;
    ZTWString caption;
    int32_t lineCount = -1;
    ZTWString lastLine;
    IxRgbColor colour;
};

// Goes up on create and down on destroy, so it must be back at 0 once no item is left.
int g_live = 0;

FakeItem &Fake(ZTDrawPrimitive *p) {
    // The cast holds because the create routine below makes nothing but FakeItem objects.
    return *static_cast<FakeItem *>(p);
}

IxImageListItemHost FakeHost() {
    IxImageListItemHost h;
    h.create = []() -> ZTDrawPrimitive * {
        ++g_live;
        return new FakeItem;
    };
    h.destroy = [](ZTDrawPrimitive *p) {
        --g_live;
        delete p;
    };
    h.setSelected = [](ZTDrawPrimitive *p, int32_t v) { Fake(p).selected = v; };
    h.setBitmap = [](ZTDrawPrimitive *p, const ZTBitMapRef &b) { Fake(p).bitmap = b.GetBitMap(); };
    h.setCaption = [](ZTDrawPrimitive *p, const ZTWString &c) { Fake(p).caption = c; };
    h.setTextLines = [](ZTDrawPrimitive *p, const ZTWStrArr &l) {
        Fake(p).lineCount = l.GetCount();
        // An empty array has no last line; without this check the index would be -1.
        if (l.GetCount() > 0)
            Fake(p).lastLine = l[l.GetCount() - 1];
    };
    h.setMarkerKind = [](ZTDrawPrimitive *p, int32_t v) { Fake(p).markerKind = v; };
    h.setMarkerColor = [](ZTDrawPrimitive *p, const IxRgbColor &c) { Fake(p).colour = c; };
    h.setCrossedOut = [](ZTDrawPrimitive *p, int32_t v) { Fake(p).crossedOut = v; };
    h.setBadgeId = [](ZTDrawPrimitive *p, int32_t v) { Fake(p).badge = v; };
    h.getLineHeight = [](ZTDrawPrimitive *) { return 12; };
    return h;
}

TEST(IxImageListItemTest, SettersStoreIntoTheImplementationWhichTheItemOwns) {
    testsupport::ScopedSlot<IxImageListItemHost> slot{IxImageListItemHostSlot, FakeHost};
    ZTBitMap *picture = new ZTBitMap;
    ZTBitMapRef ref;
    ref.Attach(picture);
    {
        // The scope ends the item before the counter is checked and before the test lets go of its
        // bitmap reference.
        IxImageListItem item;
        ASSERT_NE(item.GetImpl(), nullptr);
        EXPECT_EQ(g_live, 1);
        ZTWStrArr lines;
        ASSERT_EQ(lines.Add(ZTWString(u"one")), 0);
        ASSERT_EQ(lines.Add(ZTWString(u"two")), 0);
        item.SetSelected(1);
        item.SetBitmap(ref);
        item.SetCaption(ZTWString(u"Cap"));
        item.SetTextLines(lines);
        item.SetMarkerKind(3);
        item.SetMarkerColor(IxRgbColor(int32_t(255), int32_t(0), int32_t(0)));
        item.SetCrossedOut(1);
        item.SetBadgeId(4711);
        const FakeItem &f = Fake(item.GetImpl());
        EXPECT_EQ(f.selected, 1);
        EXPECT_EQ(f.bitmap, picture);
        EXPECT_EQ(f.caption.Compare(u"Cap"), 0);
        EXPECT_EQ(f.lineCount, 2);
        EXPECT_EQ(f.lastLine.Compare(u"two"), 0);
        EXPECT_EQ(f.markerKind, 3);
        // The colour was set from whole numbers on a scale of 255 and must equal the one given as
        // fractions: 255 corresponds to 1.0.
        EXPECT_EQ(f.colour, IxRgbColor(1.0, 0.0, 0.0));
        EXPECT_EQ(f.crossedOut, 1);
        EXPECT_EQ(f.badge, 4711);
        EXPECT_EQ(item.GetLineHeight(), 12);
    }
    EXPECT_EQ(g_live, 0);
    ref.Release();
}

TEST(IxImageListItemTest, WithoutImplementationSettersAreSilent) {
    // The slot is set up without a routine table, so the item has nothing to create its
    // implementation with.
    testsupport::ScopedSlot<IxImageListItemHost> slot{IxImageListItemHostSlot};
    IxImageListItem item;
    EXPECT_EQ(item.GetImpl(), nullptr);
    item.SetSelected(1);
    item.SetCaption(ZTWString(u"x"));
    item.SetBadgeId(1);
    // The fake's 12 would appear here if a routine were still reached.
    EXPECT_EQ(item.GetLineHeight(), 0);
}

} // namespace ix_image_list_item_test
