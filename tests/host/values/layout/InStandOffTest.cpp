// Text wrap: nothing is written without a mode; offsets, contour and options otherwise.
#include "host/values/layout/InAnchoredObjectData.h"
#include "host/values/layout/InStandOff.h"
#include "tests/host/values/ValueBytes.h"

#include <gtest/gtest.h>

namespace in_stand_off_test {

using valuebytes::ReadHex;
using valuebytes::RoundTrip;
using valuebytes::WriteHex;

TEST(InStandOffTest, WithoutAModeNothingIsWrittenAndTheWrapIsEmpty) {
    InStandOff wrap;
    wrap.offsets = ZTRealRect(1.0, 2.0, 3.0, 4.0);
    wrap.form = 2;
    // The mode decides whether anything is written or counts as set, but operator== also looks at
    // the other fields; so this wrap is empty and still differs from a default one.
    EXPECT_EQ(WriteHex(wrap), "6f ff");
    EXPECT_TRUE(wrap.IsEmpty());
    EXPECT_FALSE(wrap == InStandOff());
    EXPECT_EQ(wrap.Clear(), 0);
    EXPECT_TRUE(wrap == InStandOff());
}

TEST(InStandOffTest, AModeWritesItselfAlwaysAndTheRestWhenSet) {
    InStandOff wrap;
    wrap.mode = 0;
    // 0 is a real mode, distinct from an unset one, so it is written.
    EXPECT_EQ(WriteHex(wrap), "25 15 00 00 6f ff");
    EXPECT_FALSE(wrap.IsEmpty());
    wrap.mode = 3;
    wrap.form = 1;
    wrap.offsets = ZTRealRect(0.0, 6.0, 0.0, 1.5);
    wrap.wrapOption2 = 2;
    wrap.wrapFlag = 1;
    // Reals go out as text: 45 18 00 02 36 2e is a length of 2 and the characters 6 and point.
    // Left and right are 0 and are left out.
    EXPECT_EQ(WriteHex(wrap), "25 15 00 03 25 16 00 01 45 18 00 02 36 2e 45 1a 00 03 31 2e 35 "
                              "25 1d 00 02 25 1e 00 01 6f ff");
    int32_t rc = -1;
    InStandOff back = RoundTrip(wrap, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(back == wrap);
}

TEST(InAnchoredObjectDataTest, EachSettingHasItsMemberAndReadsBack) {
    InAnchoredObjectData data;
    EXPECT_TRUE(data.IsEmpty());
    EXPECT_EQ(WriteHex(data), "6f ff");
    data.settings[0] = 1;
    data.settings[7] = -1;
    data.offsetX = 6.0;
    data.realSetting = 1.5;
    data.lastSettings[1] = 2;
    // The settings are numbered on from 2d, so settings[7] lands at 2d + 7 = 34 and its -1 goes
    // out as ff ff.
    EXPECT_EQ(WriteHex(data), "21 2d 00 01 21 34 ff ff 41 35 00 02 36 2e 41 37 00 03 31 2e 35 21 39 00 02 6f ff");
    int32_t rc = -1;
    InAnchoredObjectData back = RoundTrip(data, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(back == data);
    back.offsetY = 0.5;
    EXPECT_FALSE(back == data);
    EXPECT_EQ(back.Clear(), 0);
    EXPECT_TRUE(back.IsEmpty());
}

} // namespace in_stand_off_test
