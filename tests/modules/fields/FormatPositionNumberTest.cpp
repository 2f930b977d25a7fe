// The form the table generator's slot row asks for: letter mode 0, two letters above 26.
#include "managers/objects/PositionNumbers.h"

#include <gtest/gtest.h>

#include <string>

namespace FormatPositionNumberTest {

TEST(FormatPositionNumber, WritesNumbersAsDigitsOrLetters) {
    const struct {
        int32_t number, type, capitals;
        std::u16string text;
    } cases[] = {
        {0, 1, 1, u"-"},   {0, 7, 0, u"-"},   {3, 0, 1, u"3"},   {42, 3, 0, u"42"}, {1, 1, 1, u"A"},
        {26, 4, 1, u"Z"},  {27, 1, 1, u"AA"}, {28, 1, 1, u"AB"}, {28, 1, 0, u"ab"}, {52, 4, 1, u"AZ"},
        {53, 1, 1, u"BA"}, {5, 2, 1, u""},    {5, 5, 0, u""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(std::u16string(FormatPositionNumber(c.number, c.type, c.capitals, 0).GetText()), c.text)
            << c.number << " " << c.type;
}

} // namespace FormatPositionNumberTest
