// Position numbers written as digits or letters, and the numbers a sequence of numbering classes
// gets, with and without the configured lists of numbers to use and to skip.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "managers/objects/PositionNumbers.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace position_numbers_test {

using testsupport::Narrow;

TEST(PositionNumbers, FormattingByClass) {
    struct Case {
        int32_t number, numberingClass, uppercase, letterMode;
        const char *text;
    };
    const std::vector<Case> cases = {
        {0, 1, 1, 0, "-"},   {0, 0, 1, 0, "-"},   {5, 2, 1, 0, ""},     {5, 7, 1, 0, ""},     {12, 0, 1, 0, "12"},
        {12, 3, 0, 0, "12"}, {3, 1, 1, 0, "C"},   {3, 4, 0, 0, "c"},    {26, 1, 1, 0, "Z"},   {27, 1, 1, 0, "AA"},
        {52, 1, 1, 0, "AZ"}, {53, 1, 1, 0, "BA"}, {702, 1, 1, 0, "ZZ"}, {703, 1, 1, 0, "[A"}, {27, 1, 1, 1, "AA"},
        {28, 1, 1, 1, "BB"}, {52, 1, 0, 1, "zz"}, {53, 1, 1, 1, "AAA"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " class " << c.numberingClass << " mode " << c.letterMode);
        EXPECT_EQ(Narrow(FormatPositionNumber(c.number, c.numberingClass, c.uppercase, c.letterMode)), c.text);
    }
}

TEST(PositionNumbers, SequencesRestartByClass) {
    struct Case {
        std::vector<int32_t> classes;
        std::vector<int32_t> numbers;
    };
    const std::vector<Case> cases = {
        {{0, 0, 3, 0, 2, 1, 1, 4}, {1, 2, 1, 2, 0, 1, 2, 1}},
        {{2, 9, -1}, {0, 0, 0}},
        {{1, 0, 1, 0}, {1, 1, 2, 2}},
        {{}, {}},
    };
    for (const Case &c : cases) {
        ZTKeyArr classes;
        for (int32_t value : c.classes)
            ASSERT_EQ(classes.Add(value), 0);
        ZTKeyArr numbers;
        ASSERT_EQ(numbers.Add(99), 0); // emptied first
        // Without a session the configured lists are empty.
        ASSERT_EQ(AssignPositionNumbers(nullptr, classes, numbers, 0), 0);
        std::vector<int32_t> got;
        for (int32_t i = 0; i < numbers.GetCount(); ++i)
            got.push_back(numbers.GetAt(i));
        EXPECT_EQ(got, c.numbers);
    }
}

TEST(PositionNumbers, NumericStepsUseAndSkipTheLists) {
    struct Case {
        const char *positive, *negative;
        int steps;
        std::vector<int16_t> numbers;
    };
    const std::vector<Case> cases = {
        {"10,20", "", 3, {10, 20, 21}},
        {"", "2", 2, {1, 3}},
        {"", "2,3,5", 4, {1, 4, 6, 7}},
        {"10,20", "20,21", 3, {10, 22, 23}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.positive << " / " << c.negative);
        int16_t index = -1;
        int16_t number = 0;
        std::vector<int16_t> got;
        for (int i = 0; i < c.steps; ++i) {
            NextNumericPositionNumber(ZTString(c.positive), ZTString(c.negative), index, number);
            got.push_back(number);
        }
        EXPECT_EQ(got, c.numbers);
    }
}

TEST(PositionNumbers, LetterStepsSkipRefusedLetters) {
    struct Case {
        const char *negative;
        int32_t uppercase;
        std::vector<int16_t> numbers;
    };
    const std::vector<Case> cases = {
        {"b", 1, {1, 3}},
        {"B,c", 1, {1, 4}},
        {"", 1, {1, 2}},
        // Letters and entries are compared without regard to case.
        {"b", 0, {1, 3}},
        {"B", 0, {1, 3}},
        {"a,C", 0, {2, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.negative);
        int16_t number = 0;
        std::vector<int16_t> got;
        for (size_t i = 0; i < c.numbers.size(); ++i) {
            NextAlphaPositionNumber(ZTString(c.negative), number, c.uppercase, 0);
            got.push_back(number);
        }
        EXPECT_EQ(got, c.numbers);
    }
}

} // namespace position_numbers_test
