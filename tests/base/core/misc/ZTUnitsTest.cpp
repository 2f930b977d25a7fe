/*
 * Checks the conversion of lengths between millimetres, inches and points, and the lookup of unit
 * names. A conversion changes the value in place and goes through points as the middle step. Both
 * functions return 0 on success and 1 or -1 to tell on which side a limit was passed.
 */
#include "base/core/misc/ZTUnits.h"

#include "base/core/string/ZTWString.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zt_units_test {

struct ConversionCase {
    int32_t from;
    int32_t to;
    double value;
    double expected;
    int32_t result;
};

TEST(ZTUnitsTest, ConvertLength) {
    // One inch is 72 points and one millimetre 2.83464567 points, so 10 mm give 28.3464567. On
    // overflow the sign of the result follows the value: -1e8 inches would be -7.2e9 points, which
    // returns -1.
    const ConversionCase cases[] = {
        {ZTUnitMillimetre, ZTUnitPoint, 10.0, 28.3464567, 0},
        {ZTUnitInch, ZTUnitMillimetre, 1.0, 72.0 / 2.83464567, 0},
        {ZTUnitInch, ZTUnitPoint, 2.0, 144.0, 0},
        {ZTUnitMillimetre, ZTUnitInch, 25.4, 25.4 * 2.83464567 / 72.0, 0},
        // From points the length enters the second step unchanged.
        {ZTUnitPoint, ZTUnitInch, 72.0, 1.0, 0},
        {ZTUnitPoint, ZTUnitMillimetre, 2.83464567, 1.0, 0},
        {ZTUnitPoint, ZTUnitPoint, 3e9, 3e9, 0},
        {ZTUnitMillimetre, ZTUnitMillimetre, -4.0, -4.0, 0},
        // Overflow in a step: the value becomes 0.
        {ZTUnitInch, ZTUnitPoint, 1e8, 0.0, 1},
        {ZTUnitInch, ZTUnitPoint, -1e8, 0.0, -1},
        {ZTUnitPoint, ZTUnitMillimetre, -1e10, 0.0, -1},
        // The first step overflows, the second comes back into range: still an overflow.
        {ZTUnitInch, ZTUnitMillimetre, 1e8, 0.0, 1},
    };
    for (const ConversionCase &c : cases) {
        double value = c.value;
        EXPECT_EQ(ConvertLength(c.from, c.to, value), c.result) << c.from << "->" << c.to << " " << c.value;
        // The tolerance grows with the expected value, about 3 for 3e9, and the added 1.0 keeps it
        // at 1e-9 where 0 is expected.
        EXPECT_NEAR(value, c.expected, 1e-9 * (1.0 + std::abs(c.expected))) << c.from << "->" << c.to;
    }
}

TEST(ZTUnitsTest, GetUnitName) {
    const struct {
        int32_t unit;
        const char16_t *name;
        int32_t result;
    } cases[] = {
        {ZTUnitMillimetre, u"mm", 0}, {ZTUnitInch, u"inch", 0}, {ZTUnitPoint, u"pt", 0}, {-1, u"", -1}, {3, u"", 1},
    };
    for (const auto &c : cases) {
        ZTWString name(u"old");
        // A unit below the range returns -1 and one above it 1; both must also clear the old name.
        EXPECT_EQ(GetUnitName(c.unit, name), c.result) << c.unit;
        EXPECT_TRUE(name.EqualsText(c.name)) << c.unit;
    }
}

} // namespace zt_units_test
