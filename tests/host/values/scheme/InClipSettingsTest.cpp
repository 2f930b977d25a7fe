/*
 * Checks how the clipping settings are turned into a tagged byte stream and back. Members equal to
 * their defaults are left out, and the clipping type decides whether the others are written at
 * all. Each test sets public members directly, compares the hex, and uses a round trip or a read
 * to see what a receiver would get.
 */
#include "host/values/scheme/InClipSettings.h"

#include "tests/host/values/ValueBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace in_clip_settings_test {

using valuebytes::ReadHex;
using valuebytes::RoundTrip;
using valuebytes::WriteHex;

TEST(InClipSettingsTest, WithoutAClippingTypeOnlyTheTypeIsWritten) {
    InClipSettings c;
    // Type -1 means unset, which is different from 0, no clipping. It is written as ff ff, but
    // tolerance and threshold are dropped, so they come back as 0. GetClipType reports the unset
    // type as 0.
    c.clipType = -1;
    c.tolerance = 3.0;
    c.threshold = 20;
    EXPECT_EQ(WriteHex(c), "24 b1 ff ff 6f ff");
    InClipSettings back = RoundTrip(c);
    EXPECT_TRUE(back.IsUnset());
    EXPECT_FALSE(back.IsEmpty());
    EXPECT_EQ(back.tolerance, 0.0);
    EXPECT_EQ(back.threshold, 0);
    EXPECT_EQ(back.GetClipType(), 0);

    c.clipType = 0;
    EXPECT_EQ(WriteHex(c), "6f ff");
    // No clipping is empty whatever the rest holds.
    EXPECT_TRUE(c.IsEmpty());
}

TEST(InClipSettingsTest, AGivenTypeWritesTheMembersThatDifferFromTheirDefaults) {
    struct Case {
        std::function<void(InClipSettings &)> set;
        const char *hex;
    } cases[] = {
        {[](InClipSettings &c) { c.clipType = 3; }, "24 b1 00 03 6f ff"},
        {[](InClipSettings &c) {
             c.clipType = 3;
             // 128 fits one unsigned byte and is written as 80; the expected hex has a single byte
             // after the member number b4.
             c.threshold = 128;
             c.invert = 1;
             c.alphaIndex = 2;
         },
         "24 b1 00 03 14 b4 80 14 b5 01 24 b9 00 02 6f ff"},
        {[](InClipSettings &c) {
             c.clipType = 1;
             c.tolerance = 2.0;
             c.inset = -1.0;
             c.highResolution = 1;
             c.allowHoles = 1;
             c.restrictToFrame = 1;
             // Index 0 is written, as 24 ba 00 00, because the default is -1. Tolerance 2.0
             // travels as the two characters "2.".
             c.embeddedPathIndex = 0;
         },
         "24 b1 00 01 44 b2 00 02 32 2e 44 b3 00 03 2d 31 2e 14 b6 01 14 b7 01 14 b8 01 24 ba 00 00 6f ff"},
    };
    for (const auto &c : cases) {
        InClipSettings value;
        c.set(value);
        EXPECT_EQ(WriteHex(value), c.hex);
        EXPECT_EQ(RoundTrip(value), value) << c.hex;
    }
}

TEST(InClipSettingsTest, ByteMembersReadZeroExtendedAndSetUnsetClearsTheRest) {
    InClipSettings c;
    // The byte ff has to become 255; read as a signed byte it would be -1.
    EXPECT_EQ(ReadHex(c, "24 b1 00 03 14 b4 ff 6f ff"), 0);
    EXPECT_EQ(c.threshold, 255);
    EXPECT_EQ(c.GetClipType(), 3);
    c.inset = 4.0;
    c.SetUnset();
    EXPECT_TRUE(c.IsUnset());
    EXPECT_EQ(c.threshold, 0);
    EXPECT_EQ(c.inset, 0.0);
    // The two indexes go back to -1 and not to 0, since 0 is a valid index.
    EXPECT_EQ(c.alphaIndex, -1);
    EXPECT_EQ(c.embeddedPathIndex, -1);
}

} // namespace in_clip_settings_test
