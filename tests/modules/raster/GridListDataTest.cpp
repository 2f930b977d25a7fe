// The guide-grid list's cells: counts with two decimals, measures in millimetres whatever the
// ruler, "-" where a grid is given the other way and for the no-grid row.
#include "datamodel/grdData.h"
#include "modules/raster/model/RasterUnits.h"
#include "modules/raster/lists/GridListData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grid_list_test {

// A null grid stands for the no-grid row and is passed on as it is.
std::u16string Cell(int32_t column, const grdData *grid) {
    return std::u16string(GridListData::CellText(column, grid).GetText());
}

TEST(GridListDataTest, GridsShowTheirDivisionByCountOrByMeasureInMillimetres) {
    grdData byCount;
    byCount.grdbezc = ZTWString(u"Four columns");
    // With the flag at 1 grdhori is a count in 65536ths, so 4 * 65536 shows as "4.00" under
    // columns and "-" under column width.
    byCount.grdhfgs = 1;
    byCount.grdhori = 4 * 65536;
    // 2.83464567 points make a millimetre, so this offset must show as "5.00".
    byCount.grdhgai = RasterUnits::FromPoints(2.83464567 * 5);
    byCount.grdvfgs = 0;
    byCount.grdveri = RasterUnits::FromPoints(28.3464567);
    byCount.grdvgai = 0;
    byCount.grdpgli = RasterUnits::FromPoints(2.83464567 * 3);
    grdData byWidth;
    byWidth.grdhfgs = 0;
    byWidth.grdhori = RasterUnits::FromPoints(28.3464567);
    byWidth.grdvfgs = 1;
    // Three and a half rows, 229376 in 65536ths, prove that the fraction of a count is kept: the
    // cell shows "3.50".
    byWidth.grdveri = 3 * 65536 + 32768;

    struct Case {
        int32_t column;
        const grdData *grid;
        std::u16string text;
    };
    // Widths and heights carry " mm" in their text; offsets and the bleed guide are millimetres
    // too but show the bare number.
    const std::vector<Case> cases = {
        {GridListData::kName, &byCount, u"Four columns"},
        {GridListData::kColumns, &byCount, u"4.00"},
        {GridListData::kColumnWidth, &byCount, u"-"},
        {GridListData::kColumnOffset, &byCount, u"5.00"},
        {GridListData::kRows, &byCount, u"-"},
        {GridListData::kRowHeight, &byCount, u"10.00 mm"},
        {GridListData::kRowOffset, &byCount, u"0.00"},
        {GridListData::kBleedGuide, &byCount, u"3.00"},
        {GridListData::kColumns, &byWidth, u"-"},
        {GridListData::kColumnWidth, &byWidth, u"10.00 mm"},
        {GridListData::kRows, &byWidth, u"3.50"},
        {GridListData::kRowHeight, &byWidth, u"-"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Cell(c.column, c.grid), c.text) << "column " << c.column;
    // Walks the column ids by counting up, which needs them to be consecutive from kColumns to
    // kBleedGuide. The name column is left out of this check.
    for (int32_t column = GridListData::kColumns; column <= GridListData::kBleedGuide; ++column)
        EXPECT_EQ(Cell(column, nullptr), u"-") << "column " << column;
}

TEST(GridListDataTest, CreatingTheColumnsReportsAColumnThatCannotBeAdded) {
    GridListData fresh(nullptr);
    EXPECT_EQ(fresh.CreateColumns(), 0);
    EXPECT_EQ(fresh.GetColumnCount(), 8);

    // The name column is there already: its add fails while the seven after it succeed.
    GridListData clash(nullptr);
    // Takes the name column's id beforehand, so that CreateColumns() meets a duplicate at its
    // first column.
    ASSERT_EQ(clash.AddColumnWithTextId(GridListData::kName, 1, 0x60542, 100, 20708, 0), 0);
    // The error of the failed add must still be returned after later adds have succeeded, not be
    // overwritten by their 0.
    EXPECT_EQ(clash.CreateColumns(), 0x70020);
}

} // namespace grid_list_test
