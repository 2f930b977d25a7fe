// Reals as the hexadecimal text of their two halves, and back bit for bit.
#include "ix/objects/IxHexNumbers.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace ix_hex_numbers_test {

using testsupport::S;

// Comparing bits is stricter than ==, which takes 0.0 and -0.0 for equal and would miss a lost
// sign.
uint64_t Bits(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST(IxHexNumbersTest, RealsWriteTheirHalvesInLowerCaseWithoutLeadingZerosAndReadBack) {
    // The high half comes first. 12.0 is 1.5 times 2 to the power 3: the exponent field is 1023 +
    // 3 = 0x402 and the fraction .5 adds the digit 8, giving 40280000 and a low half of 0.
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {12.0, "40280000 0"}, {-1.0, "bff00000 0"},
        {0.0, "0 0"},         {100.0, "40590000 0"},
        {0.5, "3fe00000 0"},  {0.1, "3fb99999 9999999a"},
        {-0.0, "80000000 0"}, {std::numeric_limits<double>::denorm_min(), "0 1"},
    };
    for (const auto &c : cases) {
        ZTString text;
        EXPECT_EQ(S(DoubleToHex(text, c.value)), c.text) << c.value;
        EXPECT_EQ(Bits(HexToDouble(ZTString(c.text))), Bits(c.value)) << c.text;
    }
}

TEST(IxHexNumbersTest, UpperCaseDigitsReadAsLowerCase) {
    EXPECT_EQ(HexToDouble(ZTString("BFF00000 0")), -1.0);
    EXPECT_EQ(HexToInt(ZTString("7FfFfFfF")), 0x7fffffffu);
    EXPECT_EQ(HexToInt(ZTString("ffffffff")), 0xffffffffu);
    EXPECT_EQ(HexToInt(ZTString("0")), 0u);
    EXPECT_EQ(HexToInt(ZTString("")), 0u);
}

TEST(IxHexNumbersTest, TheNumberEndsAtTheFirstCharacterThatIsNoDigit) {
    EXPECT_EQ(HexToInt(ZTString("1a-2")), 0x1au);
    // Without a leading digit the result is 0, the same as for the text "0", so bad input can't be
    // recognised from the value.
    EXPECT_EQ(HexToInt(ZTString("g1")), 0u);
    // Without a blank there is no low half.
    EXPECT_EQ(HexToDouble(ZTString("40280000")), 12.0);
    EXPECT_EQ(HexToDouble(ZTString("")), 0.0);
    // NaN is unequal to itself, so EXPECT_EQ could not check this one.
    EXPECT_TRUE(std::isnan(HexToDouble(ZTString("7ff80000 0"))));
}

} // namespace ix_hex_numbers_test
