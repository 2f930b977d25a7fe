// The distribution options of a raster component and how a click keeps them apart.
#include "modules/raster/RasterDistribution.h"

#include <gtest/gtest.h>

#include <string>

namespace raster_distribution_test {

using namespace RasterDistribution;

TEST(RasterDistribution, AClickKeepsRepeatAndAcrossApartAndShrinkOnlyWithAcross) {
    constexpr int32_t kBasic = 0x4; // a bit of the basic page, never touched
    struct Case {
        std::string name;
        int32_t flags, option;
        bool checked;
        int16_t category;
        int32_t expected;
    } const cases[] = {
        {"repeat clears across and shrink", kBasic | kAcross | kShrink, kRepeat, true, 1, kBasic | kRepeat},
        {"across clears repeat", kRepeat, kAcross, true, 1, kAcross},
        {"across off clears shrink", kAcross | kShrink, kAcross, false, 2, 0},
        {"shrink needs across", 0, kShrink, true, 1, 0},
        {"shrink with across", kAcross, kShrink, true, 1, kAcross | kShrink},
        {"repeat off keeps the rest", kRepeat | kBasic, kRepeat, false, 1, kBasic},
        // An asset (3) offers only repeat; its stored bits stay as they are.
        {"asset: repeat keeps stored across", kAcross | kShrink, kRepeat, true, 3, kAcross | kShrink | kRepeat},
        {"asset: across cannot be clicked", 0, kAcross, true, 3, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Click(c.flags, c.option, c.checked, c.category), c.expected) << c.name;
}

TEST(RasterDistribution, WhatIsOfferedByCategoryType) {
    EXPECT_TRUE(OffersAcross(1));
    EXPECT_TRUE(OffersAcross(2));
    for (int16_t type : {0, 3, 4, 5})
        EXPECT_FALSE(OffersAcross(type)) << type;
    EXPECT_TRUE(ShrinkEnabled(kAcross, 1));
    EXPECT_FALSE(ShrinkEnabled(0, 1));
    EXPECT_FALSE(ShrinkEnabled(kAcross, 4)) << "a stored bit of a copy-text box is not offered";
}

} // namespace raster_distribution_test
