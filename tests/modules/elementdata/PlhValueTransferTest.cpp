// Writing the palette's value text into one column of an element row, by the column's type: a
// number that does not fit the column is refused and the row keeps its value.
#include "modules/elementdata/PlhValueTransfer.h"

#include "base/core/object/ZTErrors.h"
#include "datamodel/proData.h"

#include <gtest/gtest.h>

#include <string>

namespace plh_value_transfer_test {

TEST(PlhValueTransferTest, NumbersAreReadIntoTheColumnsWidthAndRefusedWhenTheyDoNotFit) {
    const struct {
        const char *column;
        const char16_t *text;
        int32_t rc;
        int64_t after; // the column's value afterwards; it starts at 3
    } cases[] = {
        {"propnrs", u"12", 0, 12},
        {"propnrs", u"-32768", 0, -32768},
        {"propnrs", u"32767", 0, 32767},
        {"propnrs", u"32768", ZTErr::FLT_VALRANGE, 3},
        {"propnrs", u"70000", ZTErr::FLT_VALRANGE, 3},
        {"propnrs", u" 7 crates", 0, 7}, // read as the C library reads it: the leading number
        {"propnrs", u"", 0, 0},          // an empty value clears the number
        {"propnrs", u"many", ZTErr::NUM_CONVERR, 3},
        {"prosnei", u"2147483647", 0, 2147483647},
        {"prosnei", u"-2147483648", 0, -2147483648LL},
        {"prosnei", u"3000000000", ZTErr::FLT_VALRANGE, 3},
        {"prosnei", u"-2147483649", ZTErr::FLT_VALRANGE, 3},
        {"prosnei", u"99999999999999999999", ZTErr::FLT_VALRANGE, 3},
        {"prosnei", u"+41", 0, 41},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + std::to_string(c.after));
        proData row;
        row.Clear();
        row.propnrs = 3;
        row.prosnei = 3;
        const int32_t column = row.FindColumn(c.column);
        ASSERT_GE(column, 0);
        EXPECT_EQ(plhvalue::WriteTextToColumn(row, column, ZTWString(c.text)), c.rc);
        const int64_t now = std::string(c.column) == "propnrs" ? row.propnrs : row.prosnei;
        EXPECT_EQ(now, c.after);
    }
}

TEST(PlhValueTransferTest, TextsDecimalsAndDatesGoThroughTheRowAndAFailedReadingChangesNothing) {
    proData row;
    row.Clear();
    row.probezc = u"Pears";
    row.proaraf = 1.5;
    EXPECT_EQ(plhvalue::WriteTextToColumn(row, row.FindColumn("probezc"), ZTWString(u"Neu")), 0);
    EXPECT_EQ(std::u16string(row.probezc.GetText()), u"Neu");
    EXPECT_EQ(plhvalue::WriteTextToColumn(row, row.FindColumn("proaraf"), ZTWString(u"2.25")), 0);
    EXPECT_DOUBLE_EQ(row.proaraf, 2.25);
    EXPECT_NE(plhvalue::WriteTextToColumn(row, row.FindColumn("proaraf"), ZTWString(u"wide")), 0);
    EXPECT_DOUBLE_EQ(row.proaraf, 2.25) << "the row's own reading would have cleared it";
    // Outside the row: nothing happens.
    EXPECT_EQ(plhvalue::WriteTextToColumn(row, -1, ZTWString(u"1")), 0);
    EXPECT_EQ(plhvalue::WriteTextToColumn(row, row.ColumnCount(), ZTWString(u"1")), 0);
    EXPECT_EQ(std::u16string(row.probezc.GetText()), u"Neu");
}

} // namespace plh_value_transfer_test
