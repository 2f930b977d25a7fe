/*
 * Checks how a list of field texts folds into one sum, average, minimum or maximum, which values
 * the counts report as left out, and how those counts become a warning. Folding fills a
 * FieldAggregateCounts and the warning text reads one, but the tests keep the two steps apart: the
 * warning cases set their counts by hand. Texts are narrowed first so that they compare with plain
 * string literals.
 */
#include "modules/fields/FieldAggregates.h"

#include <gtest/gtest.h>

#include <string>

namespace FieldAggregatesTest {

// Casts each UTF-16 unit to one char, so just ASCII survives unchanged; the expected texts here
// are all ASCII.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetAt(i));
    return out;
}

std::vector<ZTWString> Values(std::initializer_list<const char16_t *> texts) {
    std::vector<ZTWString> out;
    for (const char16_t *t : texts)
        out.emplace_back(t);
    return out;
}

// Empty values stay out of the divisor: the average of "3" and "" is 3, not 1.5. Folding rewrites
// the number, so "0042" and "0008" give "50", while a list of one value skips the fold: "0042"
// keeps its zeros and numeric stays 0.
TEST(FieldAggregates, FoldsDigitsOnlyValues) {
    const struct {
        FieldAggregate function;
        std::vector<ZTWString> values;
        const char *out;
        int32_t empty, notNumeric, numeric;
    } cases[] = {
        {FieldAggregate::Sum, Values({u"1999", u"1"}), "2000", 0, 0, 2},
        {FieldAggregate::Average, Values({u"1", u"2"}), "1.5", 0, 0, 2},
        {FieldAggregate::Average, Values({u"3", u""}), "3", 1, 0, 1},
        {FieldAggregate::Min, Values({u"300", u"20", u""}), "20", 1, 0, 2},
        {FieldAggregate::Max, Values({u"300", u"20", u"301"}), "301", 0, 0, 3},
        {FieldAggregate::Max, Values({u"0", u"0"}), "0", 0, 0, 2},
        {FieldAggregate::Min, Values({u"0", u"7"}), "0", 0, 0, 2},
        // Signs, points and commas are never numeric.
        {FieldAggregate::Sum, Values({u"12,50", u"-3", u"1.5", u"4"}), "4", 0, 3, 1},
        {FieldAggregate::Sum, Values({u"a", u""}), "", 1, 1, 0},
        {FieldAggregate::Sum, Values({u"0042", u"0008"}), "50", 0, 0, 2},
        // One value stands as it is, or takes no part.
        {FieldAggregate::Sum, Values({u"0042"}), "0042", 0, 0, 0},
        {FieldAggregate::Max, Values({u"12,50"}), "", 0, 1, 0},
        {FieldAggregate::Min, Values({u""}), "", 1, 0, 0},
        {FieldAggregate::Sum, Values({}), "", 0, 0, 0},
    };
    for (const auto &c : cases) {
        // New counts for each case, so no case sees the numbers of the one before.
        FieldAggregateCounts counts;
        EXPECT_EQ(Narrow(FoldFieldValues(c.function, c.values, counts)), c.out) << c.out;
        EXPECT_EQ(counts.empty, c.empty) << c.out;
        EXPECT_EQ(counts.notNumeric, c.notNumeric) << c.out;
        EXPECT_EQ(counts.numeric, c.numeric) << c.out;
    }
}

TEST(FieldAggregates, FixedTextsLoseTrailingZeros) {
    EXPECT_EQ(Narrow(TrimmedFixedText(1999.0)), "1999");
    EXPECT_EQ(Narrow(TrimmedFixedText(12.5)), "12.5");
    EXPECT_EQ(Narrow(TrimmedFixedText(0.0)), "0");
    EXPECT_EQ(Narrow(TrimmedFixedText(-0.0)), "0");
    EXPECT_EQ(Narrow(TrimmedFixedText(1.0 / 3.0)), "0.333333");
    EXPECT_EQ(Narrow(TrimmedFixedText(2.2250738585072014e-308)), "0");
    EXPECT_EQ(Narrow(TrimmedFixedText(-2.25)), "-2.25");
}

// Case matters: "Sum" is refused. The variable starts as Sum, so Average and Max can come from
// nowhere but the lookup.
TEST(FieldAggregates, NamesAreExact) {
    FieldAggregate function = FieldAggregate::Sum;
    EXPECT_TRUE(FieldAggregateByName(ZTWString(u"average"), function));
    EXPECT_EQ(function, FieldAggregate::Average);
    EXPECT_TRUE(FieldAggregateByName(ZTWString(u"max"), function));
    EXPECT_EQ(function, FieldAggregate::Max);
    EXPECT_FALSE(FieldAggregateByName(ZTWString(u"Sum"), function));
    EXPECT_FALSE(FieldAggregateByName(ZTWString(u"count"), function));
}

// The flag adds "undefined fields" without a number. The parts keep a fixed order, undefined,
// empty, not numeric, and with nothing to report the text is empty. The plural stays for a count
// of one.
TEST(FieldAggregates, TheWarningNamesWhatTookNoPart) {
    FieldAggregateCounts counts;
    EXPECT_EQ(Narrow(FieldAggregateWarning(ZTWString(u"sum"), false, counts)), "");
    counts.empty = 2;
    EXPECT_EQ(Narrow(FieldAggregateWarning(ZTWString(u"sum"), true, counts)),
              "WARNING: Script function sum problems: undefined fields, 2 empty fields");
    counts.empty = 1;
    EXPECT_EQ(Narrow(FieldAggregateWarning(ZTWString(u"min"), false, counts)),
              "WARNING: Script function min problems: 1 empty fields");
    // Clears the empty count set above, which would otherwise add its own part to the text.
    counts = FieldAggregateCounts();
    counts.notNumeric = 1;
    EXPECT_EQ(Narrow(FieldAggregateWarning(ZTWString(u"sum"), false, counts)),
              "WARNING: Script function sum problems: 1 not numeric fields");
    counts.empty = 3;
    EXPECT_EQ(Narrow(FieldAggregateWarning(ZTWString(u"max"), true, counts)),
              "WARNING: Script function max problems: undefined fields, 3 empty fields, 1 not numeric fields");
}

} // namespace FieldAggregatesTest
