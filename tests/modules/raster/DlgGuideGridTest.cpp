// The guide-grid dialog on the headless host, run modally by a script: OK only for a valid grid,
// "All sides equal" carrying the top margin into the other three and locking them, a stored row
// shown in millimetres with its columns by width, and the values taken back on OK only.
#include "modules/raster/grids/DlgGuideGrid.h"

#include "base/core/container/LBArray2.h"
#include "datamodel/grdData.h"
#include "ix/core/IxPlugin.h"
#include "modules/raster/grids/GridViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_guide_grid_test {

using D = DlgGuideGrid;
using uidialoghost::Click;
using uidialoghost::Enabled;
using uidialoghost::TextOf;

class DlgGuideGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, GridViewResources());
        ASSERT_EQ(others.Add(ZTWString(u"Thirds"), 14700801), 0);
    }
    uidialoghost::AppDialogHost host;
    LBArray2 others;
};

TEST_F(DlgGuideGridTest, ANewGridNeedsAnOwnNameAndColumnsAndTakesEqualSidesFromTheTop) {
    D dialog;
    ASSERT_EQ(dialog.SetOtherNames(others), 0);
    std::vector<bool> ok, bottomOpen;
    std::u16string outer, outerTyped, columnCount, width;
    host.Step([&](IWindow *window) {
        width = TextOf(window, view_guide_grid::kEdit);
        columnCount = TextOf(window, view_guide_grid::kColumnCount);
        ok.push_back(Enabled(window, 0x602)); // no name
        // Open while the input is not valid, a side typed with equal sides follows the top.
        hostsim::user::Type(window, view_guide_grid::kOuterEdit, u"9");
        outerTyped = TextOf(window, view_guide_grid::kOuterEdit);
        hostsim::user::Type(window, view_guide_grid::kNameEdit, u"Thirds");
        ok.push_back(Enabled(window, 0x602)); // another grid's name
        hostsim::user::Type(window, view_guide_grid::kNameEdit, u"Three columns");
        ok.push_back(Enabled(window, 0x602)); // no column and no row
        // A cleared row gives its columns by width; by number they count.
        hostsim::user::Type(window, view_guide_grid::kColumnCount, u"3");
        ok.push_back(Enabled(window, 0x602));
        hostsim::user::Click(window, view_guide_grid::kColumnsByNumber);
        hostsim::user::Type(window, view_guide_grid::kColumnCount, u"32768");
        ok.push_back(Enabled(window, 0x602)); // would not fit when stored
        hostsim::user::Type(window, view_guide_grid::kColumnCount, u"3");
        ok.push_back(Enabled(window, 0x602));
        bottomOpen.push_back(Enabled(window, view_guide_grid::kBottomEdit));
        // A new grid's margins are all 0, so the sides start equal: the top goes everywhere.
        hostsim::user::Type(window, view_guide_grid::kTopEdit, u"12,7");
        outer = TextOf(window, view_guide_grid::kOuterEdit);
        hostsim::user::Click(window, view_guide_grid::kAllSidesEqual);
        bottomOpen.push_back(Enabled(window, view_guide_grid::kBottomEdit));
        hostsim::user::Type(window, view_guide_grid::kBottomEdit, u"-1");
        ok.push_back(Enabled(window, 0x602)); // a margin below 0
        bottomOpen.push_back(Enabled(window, view_guide_grid::kBottomEdit));
        hostsim::user::Type(window, view_guide_grid::kBottomEdit, u"5");
        hostsim::user::Type(window, view_guide_grid::kRowGap, u"1");
        ok.push_back(Enabled(window, 0x602));
        Click(window, 0x602);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetResult(), 0x602);
    EXPECT_EQ(width, u"0.00");
    EXPECT_EQ(columnCount, u"1");
    EXPECT_EQ(ok, (std::vector<bool>{false, false, false, false, false, true, false, true}));
    EXPECT_EQ(bottomOpen, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(outer, u"12.70");
    EXPECT_EQ(outerTyped, u"0.00");
    grdData row;
    dialog.GetGrid(row);
    EXPECT_EQ(std::u16string(row.grdbezc.GetText()), u"Three columns");
    EXPECT_EQ(row.grdhfgs, 1);
    EXPECT_EQ(row.grdhori, 3 * 65536);
    EXPECT_EQ(row.grdvfgs, 0) << "rows by height, as a cleared row has them";
    EXPECT_EQ(row.grdveri, 0);
    // 12.7 mm are 36 pt; 5 mm and 1 mm in 16.16 points.
    EXPECT_EQ(row.grdmati, 36 * 65536);
    EXPECT_EQ(row.grdmaoi, 36 * 65536);
    EXPECT_EQ(row.grdmaii, 36 * 65536);
    EXPECT_EQ(row.grdmabi, 928857) << "14.1732 pt";
    EXPECT_EQ(row.grdvgai, 185771) << "2.8346 pt";
    EXPECT_FALSE(dialog.ReadUserGuideLines());
}

TEST_F(DlgGuideGridTest, AStoredGridShowsItsColumnsByWidthInMillimetresAndCancelKeepsItsRow) {
    grdData stored;
    stored.grdkeyi = 14700802;
    stored.grdbezc = ZTWString(u"Narrow");
    stored.grdhfgs = 0;
    stored.grdhori = 100 * 65536;
    stored.grdhgai = 10 * 65536;
    stored.grdmati = stored.grdmabi = 40 * 65536;
    stored.grdmaii = 20 * 65536;
    stored.grdmaoi = 40 * 65536;
    stored.grdvglc = ZTWString(u"6553600,1");
    for (const int32_t button : {0x602, 0x603}) {
        SCOPED_TRACE(button);
        D dialog(stored);
        ASSERT_EQ(dialog.SetOtherNames(others), 0);
        std::vector<std::u16string> shown;
        bool readLines = false, equal = true, widthChosen = false;
        host.Step([&](IWindow *window) {
            for (int32_t widget : {view_guide_grid::kNameEdit, view_guide_grid::kEdit, view_guide_grid::kColumnCount,
                                   view_guide_grid::kGapEdit, view_guide_grid::kInnerEdit})
                shown.push_back(TextOf(window, widget));
            widthChosen = Enabled(window, view_guide_grid::kEdit);
            readLines = Enabled(window, 0x602);
            // The unequal margins leave the sides apart; the columns switch to a count of 4.
            hostsim::user::Click(window, view_guide_grid::kColumnsByNumber);
            hostsim::user::Type(window, view_guide_grid::kColumnCount, u"4");
            hostsim::user::Choose(window, view_guide_grid::kColumnGapUnit, 2);
            hostsim::user::Type(window, view_guide_grid::kGapEdit, u"12");
            hostsim::user::Click(window, view_guide_grid::kReadLines);
            equal = Enabled(window, view_guide_grid::kInnerEdit);
            Click(window, button);
        });
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(shown, (std::vector<std::u16string>{u"Narrow", u"35.28", u"1", u"3.53", u"7.06"}));
        EXPECT_TRUE(widthChosen);
        EXPECT_TRUE(readLines) << "valid as stored";
        EXPECT_TRUE(equal) << "the inner margin stays open";
        if (button == 0x603)
            continue;
        grdData row;
        dialog.GetGrid(row);
        EXPECT_EQ(row.grdkeyi, 14700802);
        EXPECT_EQ(row.grdhfgs, 1);
        EXPECT_EQ(row.grdhori, 4 * 65536);
        EXPECT_EQ(row.grdhgai, 12 * 65536) << "typed in points";
        // The margins come back from their edits' two decimals of millimetres.
        EXPECT_NEAR(row.grdmaii / 65536.0, 20, 0.02);
        EXPECT_NEAR(row.grdmaoi / 65536.0, 40, 0.02);
        EXPECT_FALSE(dialog.ReadUserGuideLines()) << "the stored lines made it checked; the click cleared it";
    }
}

} // namespace dlg_guide_grid_test
