/*
 * Checks how a table column settles on the number of decimals its cells show, from the text
 * helpers up to the scan of whole columns. A TableDecimalScan works on an LComponent for one table
 * key and one separator; what Observe finds in a cell is read back through the component's
 * GetTableDecimals. Two negative results matter throughout: -1 means nothing has been worked out
 * yet, -2 means the field is not to be trimmed. A result of 0 or more goes to TruncateDecimals,
 * which cuts the cell text, and DecideColumnPrecision turns the stored places and a cell into the
 * next step.
 */
#include "modules/fields/TableDecimals.h"

#include "datamodel/komData.h"
#include "managers/objects/LComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TableDecimalsTest {

// Returns the characters as a std::u16string, so that the expectations compare content and can be
// set against literals.
std::u16string Text(const ZTWString &text) {
    return text.GetText();
}

TEST(TableDecimals, CountsDecimalsWithoutTrailingZerosAtTheGivenSeparator) {
    // Trailing zeros are dropped before counting: "1.250" has "250" behind the point, which leaves
    // "25" and so 2. A separator that does not occur gives 0, as for "12.50" counted at a comma.
    const struct {
        const char16_t *text;
        char16_t separator;
        int32_t count;
    } cases[] = {
        {u"12.50", u'.', 1}, {u"12.00", u'.', 0}, {u"12.", u'.', 0},   {u"12", u'.', 0}, {u"1.250", u'.', 2},
        {u"12.50", u',', 0}, {u"12,50", u',', 1}, {u"0,125", u',', 3}, {u"", u'.', 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CountSignificantDecimals(ZTWString(c.text), c.separator), c.count)
            << std::string(Text(ZTWString(c.text)).begin(), Text(ZTWString(c.text)).end());
}

TEST(TableDecimals, CutsAfterTheGivenPlaces) {
    // With 0 places the separator goes too, so "12.345" becomes "12" and not "12.". More places
    // than the text has do not pad it, and a negative count leaves it as it is, so -1 and -2 can
    // be passed on without cutting anything.
    const struct {
        const char16_t *text;
        int32_t places;
        char16_t separator;
        const char16_t *cut;
    } cases[] = {
        {u"12.345", 0, u'.', u"12"},     {u"12.345", 1, u'.', u"12.3"},    {u"12.345", 5, u'.', u"12.345"},
        {u"12.345", 3, u'.', u"12.345"}, {u"12.345", -1, u'.', u"12.345"}, {u"12.345", 1, u',', u"12.345"},
        {u"12,345", 2, u',', u"12,34"},  {u"12", 0, u'.', u"12"},
    };
    for (const auto &c : cases) {
        // TruncateDecimals changes its argument in place, so each case works on its own string.
        ZTWString text(c.text);
        TruncateDecimals(c.places, text, c.separator);
        EXPECT_EQ(Text(text), std::u16string(c.cut)) << c.places;
    }
}

TEST(TableDecimals, TheSeparatorOfAVariantTypeIsItsFirstCharacterOrAPoint) {
    EXPECT_EQ(FieldDecimalSeparatorOf(ZTWString(u"")), u'.');
    EXPECT_EQ(FieldDecimalSeparatorOf(ZTWString(u",")), u',');
    EXPECT_EQ(FieldDecimalSeparatorOf(ZTWString(u";x")), u';');
}

TEST(TableDecimals, NumbersHaveDigitsAndAtMostOneSeparator) {
    EXPECT_TRUE(ReadsAsNumber(ZTWString(u"12.5"), u'.'));
    EXPECT_TRUE(ReadsAsNumber(ZTWString(u"-3"), u'.'));
    EXPECT_TRUE(ReadsAsNumber(ZTWString(u"12,5"), u','));
    // The same text is a number at a comma and none at a point: a foreign separator counts as any
    // other character that is no digit.
    EXPECT_FALSE(ReadsAsNumber(ZTWString(u"12,5"), u'.'));
    EXPECT_FALSE(ReadsAsNumber(ZTWString(u"1.2.3"), u'.'));
    EXPECT_FALSE(ReadsAsNumber(ZTWString(u"-"), u'.'));
    EXPECT_FALSE(ReadsAsNumber(ZTWString(u""), u'.'));
    EXPECT_FALSE(ReadsAsNumber(ZTWString(u"S"), u'.'));
}

TEST(TableDecimals, TheStoredPlacesDecideWhetherTheTableIsScanned) {
    using Step = ColumnPrecisionStep;
    // The cell is looked at only once places are stored: "large" with -1 still gives Calculate.
    // With 1 place stored, "1.25" needs 2 and asks for a new scan, while "1.250" with 2 stored
    // fits because its zero does not count. In a type 1 field "large.5" is no number and so cannot
    // ask for one.
    const struct {
        int32_t places;
        int16_t type;
        const char16_t *text;
        Step step;
    } cases[] = {
        {-2, 3, u"1.25", Step::NoTrim},     {-1, 1, u"large", Step::Calculate}, {-1, 3, u"", Step::Calculate},
        {1, 3, u"1.25", Step::Recalculate}, {2, 3, u"1.25", Step::Keep},        {2, 3, u"1.250", Step::Keep},
        {0, 1, u"3.5", Step::Recalculate},  {0, 1, u"large.5", Step::Keep},     {0, 1, u"", Step::Keep},
        {0, 1, u"3", Step::Keep},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DecideColumnPrecision(c.places, c.type, ZTWString(c.text), u'.'), c.step) << c.places;
    // The id lies above the 32-bit range, so it must reach the text as a 64-bit value.
    EXPECT_EQ(Text(ColumnPrecisionLogLine(Step::Calculate, 5000000000LL)),
              u"Calculate minimum float precisions in table id = 5000000000");
    EXPECT_EQ(Text(ColumnPrecisionLogLine(Step::Recalculate, -3)),
              u"Recalculate minimum float precisions in table id = -3");
}

TEST(TableDecimals, CellsOfAScannedColumnShowTheSamePlaces) {
    // 1.500, 2.250 and 3: two places; the value without separator is not cut.
    LComponent component(nullptr, komData());
    TableDecimalScan scan(component, 101, u'.');
    const char16_t *cells[] = {u"1.500", u"2.250", u"3"};
    for (const char16_t *cell : cells)
        scan.Observe(7, true, 3, ZTWString(cell));
    const int32_t places = component.GetTableDecimals(101, 7);
    ASSERT_EQ(places, 2);
    std::vector<std::u16string> shown;
    for (const char16_t *cell : cells) {
        ZTWString text(cell);
        TruncateDecimals(places, text, u'.');
        shown.push_back(Text(text));
    }
    EXPECT_EQ(shown, (std::vector<std::u16string>{u"1.50", u"2.25", u"3"}));
}

class TableDecimalScanTest : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so no places worked out in one test are seen by the
    // next.
    LComponent component{nullptr, komData()};
};

TEST_F(TableDecimalScanTest, APriceColumnTakesTheMostPreciseValue) {
    TableDecimalScan scan(component, 101, u'.');
    for (const char16_t *cell : {u"1.5", u"2.25", u"3"})
        scan.Observe(7, true, 1, ZTWString(cell));
    EXPECT_EQ(component.GetTableDecimals(101, 7), 2);
    // Numeric cells leave the field open: a later cell with three decimals could still raise the
    // 2.
    EXPECT_FALSE(scan.IsDecided(7));
}

TEST_F(TableDecimalScanTest, ANonNumericCellDecidesTheFieldForGood) {
    TableDecimalScan scan(component, 101, u'.');
    scan.Observe(7, true, 1, ZTWString(u"large"));
    scan.Observe(7, true, 1, ZTWString(u"1.25"));
    EXPECT_EQ(component.GetTableDecimals(101, 7), -2);
    EXPECT_TRUE(scan.IsDecided(7));
    // A decimal field counts whatever its text, and an empty cell gives at least 0 places.
    scan.Observe(8, true, 3, ZTWString(u""));
    // The empty cell stores 0 and not -1, so the column counts as scanned; "4.125" then raises it
    // to 3.
    EXPECT_EQ(component.GetTableDecimals(101, 8), 0);
    scan.Observe(8, true, 3, ZTWString(u"4.125"));
    EXPECT_EQ(component.GetTableDecimals(101, 8), 3);
    // Without element or article the field is no data of the table.
    scan.Observe(9, false, 3, ZTWString(u"4.125"));
    EXPECT_EQ(component.GetTableDecimals(101, 9), -2);
    // A date or other type is not numeric.
    scan.Observe(10, true, 4, ZTWString(u"1.2"));
    EXPECT_EQ(component.GetTableDecimals(101, 10), -2);
}

TEST_F(TableDecimalScanTest, EachRequestCountsAtItsOwnSeparator) {
    // A template with a comma: 12.50 is no number there, 12,50 has one decimal.
    TableDecimalScan comma(component, 101, u',');
    comma.Observe(7, true, 1, ZTWString(u"12,50"));
    EXPECT_EQ(component.GetTableDecimals(101, 7), 1);
    comma.Observe(8, true, 1, ZTWString(u"12.50"));
    EXPECT_EQ(component.GetTableDecimals(101, 8), -2);
    // Another scan at a point in the same session is not touched by the first one's comma.
    LComponent other(nullptr, komData());
    TableDecimalScan point(other, 101, u'.');
    point.Observe(8, true, 1, ZTWString(u"12.50"));
    EXPECT_EQ(other.GetTableDecimals(101, 8), 1);
}

TEST_F(TableDecimalScanTest, TheCacheHoldsOneKeyAtATime) {
    component.SetTableDecimals(101, 7, 2);
    component.SetTableDecimals(101, 8, -2);
    EXPECT_EQ(component.GetTableDecimals(101, 7), 2);
    // Asking for another table key finds nothing and reads as -1, the same answer as for a field
    // of the held table that has no value.
    EXPECT_EQ(component.GetTableDecimals(102, 7), -1);
    EXPECT_EQ(component.GetTableDecimals(101, 9), -1);
    component.SetTableDecimals(102, 9, 1);
    EXPECT_EQ(component.GetTableDecimals(102, 9), 1);
    // Storing a value for table 102 has dropped those of 101, and field 7 of the new table does
    // not inherit the old 2.
    EXPECT_EQ(component.GetTableDecimals(101, 7), -1);
    EXPECT_EQ(component.GetTableDecimals(102, 7), -1);
    // A copy starts without worked-out values.
    LComponent copy(component);
    EXPECT_EQ(copy.GetTableDecimals(102, 9), -1);
}

} // namespace TableDecimalsTest
