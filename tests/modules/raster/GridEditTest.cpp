// The guide-grid dialog's values without its window: what a new and a stored grid show, the
// validity that enables OK, "All sides equal", the numbers typed and the row taken back.
#include "modules/raster/GridEdit.h"

#include "app/ui/ConvertUnit.h"
#include "base/core/container/LBArray2.h"
#include "datamodel/grdData.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace grid_edit_test {

using testsupport::Narrow;

ZTWString W(const char16_t *text) {
    return ZTWString(text);
}

// Points as the grid row stores them, in 65536ths and rounded to the nearest: 12.5 becomes 819200.
// The result must stay below 32768 points to fit 32 bits.
int32_t Fixed(double points) {
    return static_cast<int32_t>(std::lround(points * 65536));
}

TEST(GridEdit, ANewGridOpensEmptyWithEqualSidesAndOkOff) {
    GridEdit edit;
    EXPECT_TRUE(edit.GetAllSidesEqual());
    EXPECT_EQ(Narrow(edit.GetMeasureText(GridEdit::kTop)), "0.00");
    EXPECT_EQ(edit.GetMeasureUnit(GridEdit::kTop), DialogUnits::kMillimetre);
    EXPECT_FALSE(edit.GetColumnsByNumber()) << "by width, as a zero grdhfgs says";
    EXPECT_EQ(Narrow(edit.GetMeasureText(GridEdit::kColumnWidth)), "0.00");
    EXPECT_EQ(Narrow(edit.GetColumnCount()), "1");
    EXPECT_FALSE(edit.IsValid());
    // The equal-sides switch is on, yet the other margins remain enabled as long as the input is
    // not valid. The last check of this test shows them disabled once it is.
    EXPECT_TRUE(edit.AreOtherMarginsEnabled());
    edit.SetName(W(u"Thirds"));
    EXPECT_FALSE(edit.IsValid()) << "no column or row above 0";
    // A name alone was not enough. Reading the user's guide lines replaces the need for a column
    // or row count above 0, so no count is typed here.
    edit.SetReadUserGuideLines(true);
    EXPECT_TRUE(edit.IsValid()) << "the document's own lines are enough";
    EXPECT_FALSE(edit.AreOtherMarginsEnabled()) << "equal sides, valid input";
}

TEST(GridEdit, ValidityOfNamesValuesAndTheirStoredRange) {
    LBArray2 others;
    // Stands for the names of the other grids; the case titled "Taken" has to collide with it.
    ASSERT_EQ(others.Add(W(u"Taken"), 7), 0);
    struct Case {
        std::string name;
        const char16_t *title;
        GridEdit::Measure measure;
        const char16_t *value;
        int32_t unit;
        const char16_t *columns;
        bool valid;
    } const cases[] = {
        {"three columns", u"Thirds", GridEdit::kTop, u"10", DialogUnits::kMillimetre, u"3", true},
        {"another grid's name", u"Taken", GridEdit::kTop, u"10", DialogUnits::kMillimetre, u"3", false},
        {"a name of 41 characters", u"12345678901234567890123456789012345678901", GridEdit::kTop, u"0",
         DialogUnits::kMillimetre, u"3", false},
        {"a negative margin", u"Thirds", GridEdit::kBottom, u"-1", DialogUnits::kMillimetre, u"3", false},
        {"a negative bleed", u"Thirds", GridEdit::kBleed, u"-1", DialogUnits::kMillimetre, u"3", true},
        {"a negative gap", u"Thirds", GridEdit::kColumnGap, u"-0,5", DialogUnits::kPoint, u"3", false},
        {"no columns and no rows", u"Thirds", GridEdit::kTop, u"0", DialogUnits::kMillimetre, u"0", false},
        // Stored x 65536 in 32 bits.
        {"32767 columns fit", u"Thirds", GridEdit::kTop, u"0", DialogUnits::kMillimetre, u"32767", true},
        {"32768 columns do not", u"Thirds", GridEdit::kTop, u"0", DialogUnits::kMillimetre, u"32768", false},
        {"a gap of 32767 pt fits", u"Thirds", GridEdit::kColumnGap, u"32767", DialogUnits::kPoint, u"3", true},
        {"a gap of 32768 pt does not", u"Thirds", GridEdit::kColumnGap, u"32768", DialogUnits::kPoint, u"3",
         false},
        {"a bleed of 500 inches does not", u"Thirds", GridEdit::kBleed, u"500", DialogUnits::kInch, u"3", false},
    };
    // The limits follow from the 32-bit storage: 32767 * 65536 = 2147418112 still fits, while
    // 32768 * 65536 = 2147483648 is one more than the largest value. The 500 inch bleed is 36000
    // points and so is too large as well, although a bleed, unlike a margin or gap, may be
    // negative.
    for (const Case &c : cases) {
        GridEdit edit;
        ASSERT_EQ(edit.SetOtherNames(others), 0);
        // A new grid starts with equal sides, where the other margins follow the top one. Switched
        // off, the bottom margin of a case is judged as a value of its own.
        edit.SetAllSidesEqual(false);
        edit.SetName(W(c.title));
        // Columns go by number so that the count typed next is what makes the grid valid; in the
        // case with "0" nothing else does.
        edit.SetColumnsByNumber(true);
        edit.SetColumnCount(W(c.columns));
        edit.SetMeasure(c.measure, W(c.value), c.unit);
        EXPECT_EQ(edit.IsValid(), c.valid) << c.name;
    }
}

TEST(GridEdit, NumbersTypedWithACommaOrNoNumberAtAll) {
    EXPECT_DOUBLE_EQ(GridEdit::ParseNumber(W(u"12,5")), 12.5);
    EXPECT_DOUBLE_EQ(GridEdit::ParseNumber(W(u"12.5")), 12.5);
    // Text without a number and empty text both read as 0, so a caller cannot tell them from a
    // typed zero.
    EXPECT_DOUBLE_EQ(GridEdit::ParseNumber(W(u"abc")), 0);
    EXPECT_DOUBLE_EQ(GridEdit::ParseNumber(W(u"")), 0);
    EXPECT_DOUBLE_EQ(GridEdit::ToPoints(W(u"1"), DialogUnits::kInch), 72);
}

TEST(GridEdit, EqualSidesTakeTheTopMarginAndOkStoresEveryValue) {
    GridEdit edit;
    edit.SetName(W(u"Thirds"));
    edit.SetMeasure(GridEdit::kTop, W(u"10"), DialogUnits::kMillimetre);
    // Just the top margin was typed; the other three must show both its number and its unit.
    for (GridEdit::Measure side : {GridEdit::kBottom, GridEdit::kOuter, GridEdit::kInner}) {
        EXPECT_EQ(Narrow(edit.GetMeasureText(side)), "10.00");
        EXPECT_EQ(edit.GetMeasureUnit(side), DialogUnits::kMillimetre);
    }
    // 10 mm are 28.3464567 points, which gives 1857713 after scaling and rounding. The checks
    // compare exactly, so the dialog has to use the same factor and rounding.
    const int32_t tenMillimetres = Fixed(10 * 2.83464567);
    // Read before TakeValues() is called: the margins reach the row as soon as the top one is set.
    EXPECT_EQ(edit.GetRow().grdmati, tenMillimetres) << "at once";
    EXPECT_EQ(edit.GetRow().grdmaoi, tenMillimetres);

    // Columns by width and rows by number, so that one row carries both ways of dividing the page.
    edit.SetColumnsByNumber(false);
    edit.SetMeasure(GridEdit::kColumnWidth, W(u"1"), DialogUnits::kInch);
    edit.SetRowsByNumber(true);
    edit.SetRowCount(W(u"3"));
    edit.SetMeasure(GridEdit::kRowGap, W(u"12,5"), DialogUnits::kPoint);
    ASSERT_TRUE(edit.IsValid());
    // Called after IsValid() has confirmed the input; the name and the division are checked in the
    // row after this step.
    edit.TakeValues();
    const grdData &row = edit.GetRow();
    EXPECT_EQ(Narrow(row.grdbezc), "Thirds");
    EXPECT_EQ(row.grdmabi, tenMillimetres);
    EXPECT_EQ(row.grdmaii, tenMillimetres);
    // The flag tells how grdhori is to be read. At 0 it is a width in points, here 1 inch = 72
    // points, stored as 4718592.
    EXPECT_EQ(row.grdhfgs, 0);
    EXPECT_EQ(row.grdhori, 72 * 65536);
    // At 1 the companion value is a count instead, scaled in the same way: 3 rows are stored as
    // 196608.
    EXPECT_EQ(row.grdvfgs, 1);
    EXPECT_EQ(row.grdveri, 3 * 65536);
    EXPECT_EQ(row.grdvgai, Fixed(12.5)) << "points stored as they are";

    // Reopened, the stored grid shows its rows by number and its width in millimetres.
    GridEdit again(row);
    // The stored value fills just the field its flag selects; the other shows its starting value,
    // "0.00" for the row height and "1" for the column count.
    EXPECT_TRUE(again.GetRowsByNumber());
    EXPECT_EQ(Narrow(again.GetRowCount()), "3");
    EXPECT_EQ(Narrow(again.GetMeasureText(GridEdit::kRowHeight)), "0.00");
    EXPECT_FALSE(again.GetColumnsByNumber());
    // Typed as 1 inch but shown as 25.40, because the row holds points and not the unit that was
    // typed.
    EXPECT_EQ(Narrow(again.GetMeasureText(GridEdit::kColumnWidth)), "25.40");
    EXPECT_EQ(Narrow(again.GetColumnCount()), "1");
    EXPECT_TRUE(again.GetAllSidesEqual());
    EXPECT_FALSE(again.ReadUserGuideLines());
}

} // namespace grid_edit_test
