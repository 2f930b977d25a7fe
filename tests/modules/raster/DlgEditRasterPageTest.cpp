// The page-layout dialog on the headless host, run modally by a script: the fields of the page
// type with their numbers, OK kept off by a title another page layout has and by a repeated
// number, the controls taken back on OK and nothing on Cancel, Apply offered only for a placed
// page layout.
#include "modules/raster/editors/DlgEditRasterPage.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "ix/core/IxPlugin.h"
#include "modules/raster/editors/RasterEditorViews.h"
#include "modules/raster/editors/RasterPageEdit.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_edit_raster_page_test {

using D = DlgEditRasterPage;
using uidialoghost::Click;
using uidialoghost::Enabled;
using uidialoghost::Shown;

using testsupport::Narrow;

class DlgEditRasterPageTest : public ::testing::Test {
protected:
    void SetUp() override { Fill({1, 2, 12}); }
    // Page layout 301, a double page of the fields numbered so, on side 0.
    void Fill(std::vector<int16_t> numbers) {
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, RasterEditorViewResources());
        rasData &row = edit.GetPageLayout();
        row.raskeyi = 301;
        row.rasbezc = ZTWString(u"Offer page");
        row.rastyps = 2;
        row.rasflgi = 4;
        ZTObjArr rows;
        for (int16_t number : numbers) {
            rfpData field;
            field.rfpraskeyi = 301;
            field.rfprfns = number;
            ASSERT_EQ(rows.Add(field), 0);
        }
        ASSERT_EQ(edit.SetFields(rows), 0);
        ZTKeyArr types;
        for (int32_t type : {2, 3})
            ASSERT_EQ(types.Add(type), 0);
        ASSERT_EQ(edit.SetOfferedTypes(types), 0);
        LBArray2 others;
        ASSERT_EQ(others.Add(ZTWString(u"Right page"), 14700601), 0);
        ASSERT_EQ(edit.SetOtherTitles(others), 0);
        edit.SetEditMode(1);
    }
    std::vector<int16_t> Numbers() {
        std::vector<int16_t> out;
        for (int32_t i = 0; i < edit.GetList().GetFieldCount(); ++i)
            out.push_back(edit.GetList().GetField(i).rfprfns);
        return out;
    }

    uidialoghost::AppDialogHost host;
    RasterPageEdit edit{nullptr};
};

TEST_F(DlgEditRasterPageTest, OkNeedsAnOwnTitleAndNumbersHeldOnceAndTakesTheControlsBack) {
    std::vector<int16_t> listed;
    std::vector<bool> ok;
    bool applyShown = true, listShown = false;
    D dialog(edit, nullptr);
    host.Step([&](IWindow *window) {
        listed = Numbers();
        listShown = Shown(window, D::kFields);
        applyShown = Shown(window, D::kApply);
        ok.push_back(Enabled(window, 0x602));
        hostsim::user::Type(window, D::kTitle, u"Right page");
        ok.push_back(Enabled(window, 0x602));
        hostsim::user::Type(window, D::kTitle, u"Sale page");
        ok.push_back(Enabled(window, 0x602));
        hostsim::user::Click(window, D::kApplyLayouts);
        ok.push_back(Enabled(window, 0x602));
        EXPECT_TRUE(hostsim::user::Choose(window, D::kType, 1));
        // Any page without a current page shows no field: OK goes off.
        ok.push_back(Enabled(window, 0x602));
        EXPECT_TRUE(hostsim::user::Choose(window, D::kType, 0));
        ok.push_back(Enabled(window, 0x602));
        Click(window, 0x602);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetResult(), 0x602);
    EXPECT_TRUE(listShown);
    EXPECT_EQ(listed, (std::vector<int16_t>{1, 2, 12}));
    EXPECT_FALSE(applyShown) << "no placed page layout to apply to";
    EXPECT_EQ(ok, (std::vector<bool>{true, false, true, true, false, true}));
    EXPECT_EQ(Narrow(edit.GetPageLayout().rasbezc), "Sale page");
    EXPECT_EQ(edit.GetPageLayout().rastyps, 2);
    EXPECT_EQ(edit.GetPageLayout().rasflgi, 5) << "the flag added, the other bits kept";
}

TEST_F(DlgEditRasterPageTest, CancelLeavesTheRowAsItWas) {
    D dialog(edit, nullptr);
    host.Step([&](IWindow *window) {
        hostsim::user::Type(window, D::kTitle, u"Other");
        hostsim::user::Click(window, D::kApplyLayouts);
        Click(window, 0x603);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetResult(), 0x603);
    EXPECT_EQ(Narrow(edit.GetPageLayout().rasbezc), "Offer page");
    EXPECT_EQ(edit.GetPageLayout().rasflgi, 4);
}

class DlgEditRasterPageRepeatedTest : public DlgEditRasterPageTest {
protected:
    void SetUp() override { Fill({1, 2, 2}); }
};

TEST_F(DlgEditRasterPageRepeatedTest, FieldsHandedInWithOneNumberTwiceKeepOkOffUntilRenumbered) {
    std::vector<bool> ok;
    D dialog(edit, nullptr);
    host.Step([&](IWindow *window) {
        ok.push_back(Enabled(window, 0x602));
        RfpNamesListData &list = edit.GetList();
        EXPECT_EQ(list.SetCellText(RfpNamesListData::kNumber, list.GetRowKey(2), ZTWString(u"5")), 0);
        hostsim::user::Type(window, D::kTitle, u"Sale page");
        ok.push_back(Enabled(window, 0x602));
        Click(window, 0x602);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(ok, (std::vector<bool>{false, true}));
    EXPECT_EQ(Numbers(), (std::vector<int16_t>{1, 2, 5}));
}

} // namespace dlg_edit_raster_page_test
