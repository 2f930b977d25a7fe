/*
 * Checks the image item: its stored bytes, comparison, checksum, default version and copying by
 * mask. FullItem supplies an item with its members filled, which the round-trip, copy and failure
 * tests share. Tests that compare literal bytes hold a CompactMode(0) first, since the switch
 * changes the encoding. The default version is shared by the process, so tests change it only
 * inside a DefaultVersion scope.
 */
#include "base/core/object/ZTErrors.h"
#include "host/values/graphics/InImageItem.h"
#include "ix/objects/IxSessionSettings.h"
#include "tests/host/values/ValueBytes.h"
#include "tests/support/ScopedSetting.h"

#include <gtest/gtest.h>

#include <string>

namespace InImageItemTest {

using namespace valuebytes;

// The session's default version for one scope, set as the pictures module sets it.
class DefaultVersion {
public:
    // The member m_saved is initialised before this body runs, so it captures the setting before
    // the new version replaces it.
    explicit DefaultVersion(int32_t version) { InImageItem::SetDefaultVersion(version); }

private:
    testsupport::ScopedSetting<int16_t> m_saved{IxSettings().imageItemVersion};
};

// Both direction points of a corner coincide with its anchor, so the sides have no curve handles.
InPath Triangle() {
    InPath path;
    const double corners[3][2] = {{0, 0}, {10, 0}, {5, 8}};
    for (const auto &c : corners) {
        InPathPoint point;
        point.SetAnchorType(InPathPoint::kStraightAnchor);
        point.SetAnchor(ZTRealPoint(c[0], c[1]));
        point.SetLeftDirection(point.GetAnchor());
        point.SetRightDirection(point.GetAnchor());
        EXPECT_EQ(0, path.AddPoint(point));
    }
    return path;
}

// Every member away from its default.
InImageItem FullItem() {
    // The round trip proves only what is set here: a new member of the item needs a value in this
    // function, or losing it in the stream would go unnoticed.
    InImageItem item;
    item.SetFilePath(ZTString("/images/a.tif"));
    item.GetImageMatrix().SetXScale(0.5);
    item.GetImageMatrix().SetXTranslation(-12.0);
    item.SetBounds(ZTRealRect(1, 2, 300, 200));
    item.GetClipSettings().clipType = 3;
    item.GetClipSettings().embeddedPathIndex = 2;
    EXPECT_EQ(0, item.GetClipPath().AddPath(Triangle()));
    item.GetContourWrap().contourType = 2;
    item.GetFitting().fittingType = 1;
    InGraphicLayer layer;
    layer.SetName(u"Text");
    layer.SetLayerId(9);
    layer.SetVisibility(1);
    EXPECT_EQ(0, item.GetGraphicLayers().AddLayer(layer));
    item.GetPDFPlacePrefs().pageNumber = 4;
    EXPECT_EQ(0, item.GetGraphicAttributes().SetFillTint(30.0));
    item.SetBoundsRelative(true);
    EXPECT_EQ(0, item.GetTransparencyAttributes().SetDoubleAttribute(0x10816, 50.0));
    item.SetObjectStyleName(u"Photo");
    return item;
}

TEST(InImageItemTest, DefaultItemWritesOnlyTheVersion) {
    CompactMode full(0);
    InImageItem item;
    EXPECT_TRUE(item.IsEmpty());
    EXPECT_EQ("20 0f 00 02 6f ff", WriteHex(item));
    InImageItem back;
    // Gives the target a path first, so equality with a new item shows that reading resets members
    // the stream does not mention.
    back.SetFilePath(ZTString("x"));
    ASSERT_EQ(0, ReadHex(back, "20 0f 00 02 6f ff"));
    EXPECT_EQ(item, back);
}

TEST(InImageItemTest, StoredForm) {
    CompactMode full(0);
    InImageItem item;
    item.SetFilePath(ZTString("a.tif"));
    item.SetBounds(ZTRealRect(3, 0, 0, 0));
    item.GetClipSettings().SetUnset();
    item.SetBoundsRelative(true);
    item.SetObjectStyleName(u"S");
    // Of the bounds only the side that is not zero is written, "3." under tag 3. The unset clip
    // settings appear as the nested value 60 07 holding a 16-bit -1 (ff ff). Tags 14, 15 and 17
    // are the relative flag, version 2 and the style name.
    const char *bytes = "50 01 00 05 61 2e 74 69 66 40 03 00 02 33 2e 60 07 24 b1 ff ff 6f ff "
                        "20 0e 00 01 20 0f 00 02 90 11 00 00 00 01 00 53 6f ff";
    EXPECT_EQ(bytes, WriteHex(item));
    InImageItem back;
    ASSERT_EQ(0, ReadHex(back, bytes));
    EXPECT_EQ(item, back);
    EXPECT_TRUE(back.GetClipSettings().IsUnset());
    EXPECT_TRUE(back.IsBoundsRelative());
}

TEST(InImageItemTest, EveryMemberRoundTrips) {
    InImageItem item = FullItem();
    InImageItem back;
    ASSERT_EQ(0, ReadHex(back, WriteHex(item)));
    EXPECT_EQ(item, back);
    EXPECT_EQ(1, back.GetClipPath().GetPathCount());
    EXPECT_EQ(9, back.GetGraphicLayers().GetLayer(0).GetLayerId());
    double tint = 0;
    EXPECT_TRUE(back.GetGraphicAttributes().GetFillTint(&tint));
    EXPECT_EQ(30.0, tint);

    // Each member counts in the comparison.
    InImageItem other = item;
    // Differs from "Photo" only in case, which is enough to make the items unequal.
    other.SetObjectStyleName(u"photo");
    EXPECT_NE(item, other);
    // Each case starts again from item, so exactly one change is under test.
    other = item;
    other.GetClipPath().GetPath(0).GetPoint(2).SetAnchor(ZTRealPoint(5, 8.5));
    EXPECT_NE(item, other);
    other = item;
    other.SetVersion(1);
    EXPECT_NE(item, other);

    // The nested layer's host id stays out of the item's checksum.
    other = item;
    other.GetGraphicLayers().GetLayer(0).SetLayerId(10);
    // The two items differ and still share a checksum, so equal checksums do not prove equal
    // items.
    EXPECT_NE(item, other);
    EXPECT_EQ(item.GetChecksum(), other.GetChecksum());
}

// Stores written with the compact switch on (short forms of zeros, small numbers and texts)
// read back the same.
TEST(InImageItemTest, CompactFormsRoundTrip) {
    InImageItem item = FullItem();
    std::string compact;
    {
        CompactMode on;
        compact = WriteHex(item);
    }
    InImageItem back;
    // The read runs after the compact scope has ended, so short forms must be understood without
    // that scope's setting.
    ASSERT_EQ(0, ReadHex(back, compact));
    EXPECT_EQ(item, back);
    CompactMode off(0);
    // Hex text grows by the same amount per byte, so comparing string lengths compares the byte
    // counts.
    EXPECT_LT(compact.size(), WriteHex(item).size());
}

TEST(InImageItemTest, DefaultVersionIsProcessWide) {
    CompactMode full(0);
    {
        DefaultVersion version(1);
        InImageItem item;
        EXPECT_EQ(1, item.GetVersion());
        EXPECT_EQ("20 0f 00 01 6f ff", WriteHex(item));
        // A stream without the version reads as the default of the moment.
        InImageItem back;
        ASSERT_EQ(0, ReadHex(back, "6f ff"));
        EXPECT_EQ(1, back.GetVersion());
        // An item made before keeps its version.
        InImageItem::SetDefaultVersion(0);
        // The version is fixed when an item is made; only the new item on the next line takes the
        // changed default.
        EXPECT_EQ(1, item.GetVersion());
        EXPECT_EQ(0, InImageItem().GetVersion());
    }
    const int32_t outOfRange[] = {-1, 3, 70000};
    for (int32_t value : outOfRange) {
        DefaultVersion version(value);
        // Values outside 0 to 2 fall back to 2, including 70000, which would not fit the 16-bit
        // setting.
        EXPECT_EQ(2, InImageItem::GetDefaultVersion()) << value;
    }
}

TEST(InImageItemTest, CopyValuesOnlyWithTheImageContentBit) {
    const InImageItem source = FullItem();
    InImageItem target;
    // The mask is 0x5, which lacks bit 0x2, so nothing is copied.
    target.CopyValues(source, 0x1 | 0x4);
    EXPECT_TRUE(target.IsEmpty());
    target.CopyValues(source, 0x2);
    EXPECT_EQ(source, target);
    InImageItem copy(source);
    EXPECT_EQ(source, copy);
}

TEST(InImageItemTest, CutNestedValueLeavesADefaultItem) {
    InImageItem item = FullItem();
    // The path "a" is read completely before the stream ends inside a nested clip path point. The
    // item must drop that path too, along with its earlier content.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(item, "50 01 00 01 61 60 08 60 01 60 02 20 01 00 02"));
    EXPECT_TRUE(item.IsEmpty());
    // The error stays on the item after the reset, and IsEmpty does not count it as content.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, item.GetError());
}

} // namespace InImageItemTest
