/*
 * Tests a box implementation that maps the numeric codes of the general box interface for flags,
 * strings and doubles onto a store of numbered attributes. The two numberings differ, so the tests
 * set a value through the interface and look it up in the store, which they reach from a handle
 * through IxBoxXpImpl::Of. The fixture installs the implementation family that gives handles of
 * type 2 this class. The last test covers geometry, copying and the stored form.
 */
#include "interchange/xp/objects/IxBoxXpImpl.h"

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxBox.h"
#include "tests/interchange/xp/XpStreamBytes.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace IxBoxXpImplTest {

using xp_stream_bytes::Hex;
using xp_stream_bytes::ReadHex;

using testsupport::W;

// Number of the attribute whose single byte describes the arrowheads at both ends of a line.
constexpr int32_t kEndCaps = 15;

class IxBoxXpImplTest : public ::testing::Test {
protected:
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> m_family{IxBoxXPressSlot, IxBoxXpImplFamily()};
};

TEST_F(IxBoxXpImplTest, ArrowheadsSwitchTheEndCaps) {
    struct Case {
        int32_t code;
        uint8_t before;
        int16_t on;
        uint8_t after;
    };
    // The byte is 0 for no arrowhead and 5 for both. Values 2 and 4 have just the end of code 7, 1
    // and 3 just the end of code 8. Switching 7 on turns 1 into 5, and switching it off turns 5
    // back into 1. An end that is already on keeps its value, so 4 stays 4, but once 4 has become
    // 5, switching 8 off gives 2.
    const Case cases[] = {
        {7, 1, 1, 5}, {7, 3, 1, 5}, {7, 0, 1, 2}, {7, 4, 1, 4}, {7, 2, 0, 0}, {7, 5, 0, 1}, {7, 1, 0, 1},
        {8, 2, 1, 5}, {8, 4, 1, 5}, {8, 0, 1, 1}, {8, 3, 1, 3}, {8, 3, 0, 0}, {8, 5, 0, 2}, {8, 2, 0, 2},
    };
    for (const Case &c : cases) {
        IxBoxXpImpl box;
        ASSERT_EQ(0, box.GetBox().GetAttributes().SetChar(kEndCaps, c.before));
        ASSERT_EQ(0, box.SetFlag(c.code, &c.on));
        // A start value outside 0 to 5 shows that GetChar really wrote the result.
        uint8_t caps = 99;
        ASSERT_EQ(0, box.GetBox().GetAttributes().GetChar(kEndCaps, caps));
        EXPECT_EQ(c.after, caps) << "code " << c.code << " from " << int(c.before) << " on " << c.on;
    }

    IxBox handle(2);
    ASSERT_NE(nullptr, IxBoxXpImpl::Of(handle));
    const int16_t on = 1;
    const int16_t off = 0;
    // The same through a handle: from 0 the byte goes to 1, then 5, then 2, so code 8 reads as off
    // and code 7 as on.
    ASSERT_EQ(0, handle.SetFlag(8, &on));
    ASSERT_EQ(0, handle.SetFlag(7, &on));
    ASSERT_EQ(0, handle.SetFlag(8, &off));
    int16_t value = -1;
    ASSERT_EQ(0, handle.GetFlag(8, value));
    EXPECT_EQ(0, value);
    ASSERT_EQ(0, handle.GetFlag(7, value));
    EXPECT_EQ(1, value);
}

TEST_F(IxBoxXpImplTest, ColoursNamesAndShares) {
    IxBox box(2);
    // The 16-bit value of the colour codes is never taken for a text pointer.
    const int16_t flag = 1;
    XpAttributeStorage &attrs = IxBoxXpImpl::Of(box)->GetBox().GetAttributes();
    ASSERT_EQ(0, box.SetFlag(2, &flag));
    ASSERT_EQ(0, box.SetFlag(4, &flag));
    EXPECT_TRUE(attrs.IsEmpty()) << "the colour codes of SetFlag change nothing";
    ASSERT_EQ(0, box.SetString(2, W("Red")));
    ZTWString name;
    ASSERT_EQ(0, box.GetString(2, name));
    EXPECT_TRUE(name == W("Red"));
    // Attribute 13 is the frame's none flag and must move together with the colour in attribute
    // 18: 0 while there is a name, 1 once the empty name has removed it.
    uint8_t none = 9;
    ASSERT_EQ(0, attrs.GetChar(13, none));
    EXPECT_EQ(0, none);
    ASSERT_EQ(0, box.SetString(2, ZTWString()));
    EXPECT_EQ(nullptr, attrs.Find(18)) << "an empty name removes the frame colour";
    ASSERT_EQ(0, attrs.GetChar(13, none));
    EXPECT_EQ(1, none);

    ASSERT_EQ(0, box.SetString(4, W("Blue")));
    ASSERT_EQ(0, box.GetString(4, name));
    EXPECT_TRUE(name == W("Blue"));
    ASSERT_EQ(0, attrs.GetChar(2, none));
    EXPECT_EQ(0, none) << "a fill colour clears the fill none flag";
    // The variable still holds "Blue", so the call must empty it and not just return 0.
    ASSERT_EQ(0, box.GetString(3, name)) << "a code without a string";
    EXPECT_TRUE(name.IsEmpty());

    // Code 5 takes a percentage and stores a fraction: 50 becomes 0.5 in attribute 59 and is read
    // back as 50. Code 1 passes its 2.5 through unscaled.
    const double half = 50.0;
    ASSERT_EQ(0, box.SetDouble(5, &half));
    double stored = 0;
    ASSERT_EQ(0, attrs.GetDouble(59, stored));
    EXPECT_DOUBLE_EQ(0.5, stored);
    double share = 0;
    ASSERT_EQ(0, box.GetDouble(5, share));
    EXPECT_DOUBLE_EQ(50.0, share);
    const double width = 2.5;
    ASSERT_EQ(0, box.SetDouble(1, &width));
    ASSERT_EQ(0, box.GetDouble(1, share));
    EXPECT_DOUBLE_EQ(2.5, share) << "a width is not a share";
    // For code 9, GetDouble returns 0 and leaves the variable alone, whereas GetString empties its
    // result for a code without a string.
    double untouched = 7.0;
    ASSERT_EQ(0, box.GetDouble(9, untouched));
    EXPECT_DOUBLE_EQ(7.0, untouched);
}

TEST_F(IxBoxXpImplTest, WrapFlipsAndInsets) {
    IxBox box(2);
    XpAttributeStorage &attrs = IxBoxXpImpl::Of(box)->GetBox().GetAttributes();
    ASSERT_EQ(0, attrs.SetChar(27, 2));
    // Callers must set the variable before asking for flag 11, since the return code is 0 whether
    // or not a value is written.
    int16_t wrap = 5;
    ASSERT_EQ(0, box.GetFlag(11, wrap));
    EXPECT_EQ(5, wrap) << "a wrap other than none leaves the caller's value";
    const int16_t noWrap = 0;
    ASSERT_EQ(0, box.SetFlag(11, &noWrap));
    ASSERT_EQ(0, box.GetFlag(11, wrap));
    EXPECT_EQ(0, wrap);

    const int16_t flip = 1;
    ASSERT_EQ(0, box.SetFlag(14, &flip));
    EXPECT_EQ(1, box.IsFlippedHorizontal());
    EXPECT_EQ(0, box.IsFlippedVertical());

    // The arguments run top, left, bottom, right, but codes 17 to 20 read top, left, right,
    // bottom, so 3.0 and 4.0 change places in the expected values.
    ASSERT_EQ(0, box.SetTextInset(1.0, 2.0, 3.0, 4.0));
    double inset = 0;
    const double expected[] = {1.0, 2.0, 4.0, 3.0}; // top, left, right, bottom
    for (int32_t code = 17; code <= 20; ++code) {
        ASSERT_EQ(0, box.GetDouble(code, inset));
        EXPECT_DOUBLE_EQ(expected[code - 17], inset) << code;
    }
    // Writing the four insets alone is not enough: attributes 1030 and 1010 must be raised to 1 as
    // well.
    uint8_t varied = 0;
    ASSERT_EQ(0, attrs.GetChar(1030, varied));
    EXPECT_EQ(1, varied);
    ASSERT_EQ(0, attrs.GetChar(1010, varied));
    EXPECT_EQ(1, varied);
}

TEST_F(IxBoxXpImplTest, GeometryHandleCopyAndStoredForm) {
    IxBox box(2);
    EXPECT_EQ(1, box.IsEmpty());
    ASSERT_EQ(0, box.SetShape(ZTRealRect(10, 20, 110, 70), 1, 1));
    EXPECT_EQ(0, box.IsEmpty());
    EXPECT_EQ(1, box.IsRectangle());
    box.SetName(W("Layer 2"));
    EXPECT_TRUE(box.GetName() == W("Layer 2"));
    box.MoveBy(ZTRealPoint(5, 5), 0);
    ZTRealRect moved;
    // Taken after the move, so the copy is compared with the moved position and not with the
    // rectangle given to SetShape.
    box.GetBounds(moved);

    IxBox copy(box);
    EXPECT_EQ(1, copy.IsEqual(box));
    ZTRealRect bounds;
    copy.GetBounds(bounds);
    EXPECT_DOUBLE_EQ(moved.left, bounds.left);
    EXPECT_DOUBLE_EQ(moved.top, bounds.top);
    // Resizing the copy must leave the original alone. If both handles shared one implementation,
    // they would still compare equal.
    copy.SetSize(10, 10);
    EXPECT_EQ(0, copy.IsEqual(box));

    IxBoxXpImpl *impl = IxBoxXpImpl::Of(box);
    const std::string bytes = Hex(*impl->GetData());
    // The record of a whole layout object does contain these bytes; that of a single box must not.
    EXPECT_EQ(std::string::npos, bytes.find("58 50 52 45 53 53")) << "no model name in a box's record";
    IxBoxXpImpl back;
    ASSERT_EQ(0, ReadHex(*back.GetData(), bytes));
    EXPECT_TRUE(back.IsEqual(*impl));
    // Comparing the bytes as well would show a stored difference that IsEqual does not look at.
    EXPECT_EQ(bytes, Hex(*back.GetData()));
    ASSERT_EQ(0, box.Clear());
    EXPECT_EQ(1, box.IsEmpty());
}

} // namespace IxBoxXpImplTest
