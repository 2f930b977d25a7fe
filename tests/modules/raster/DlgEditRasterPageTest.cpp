// The page-layout and element-layout dialogs on the headless host, run modally by a script: the fields of the page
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
#include "modules/raster/editing/RasterPageEdit.h"
#include "modules/raster/editors/DlgEditRasterElement.h"
#include "modules/raster/editing/RasterElementEdit.h"
#include "modules/raster/lists/RkpNamesListData.h"
#include "modules/raster/editing/RkpBasicOptions.h"
#include "modules/raster/rkp/PalRkpBasic.h"
#include "modules/raster/rkp/RkpPageViews.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "datamodel/vgbData.h"
#include "base/core/value/ZTTagStream.h"
#include "platform/hostsim/ui/UserActions.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "tests/managers/support/ShippedTexts.h"
#include "modules/raster/ModRaster.h"
#include "ix/objects/IxUIDRef.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_edit_raster_page_test {

using D = DlgEditRasterPage;
using uidialoghost::Click;
using uidialoghost::Enabled;
using uidialoghost::Shown;

using testsupport::Narrow;

// Runs the two layout editors modally and checks what reaches the edit object each was built on. A
// test queues a script with host.Step, then calls DoModal, which runs the script against the open
// window; the script has to end with a click on 0x602 or 0x603, the OK and Cancel buttons, so that
// DoModal returns. Scripts note what they see in locals captured by reference, and the test
// compares these after the dialog has closed. The fixture supplies a filled page layout, while the
// element-layout tests build their own host and edit object.
class DlgEditRasterPageTest : public ::testing::Test {
protected:
    void SetUp() override { Fill({1, 2, 12}); }
    // Page layout 301, a double page of the fields numbered so, on side 0.
    void Fill(std::vector<int16_t> numbers) {
        // Fill returns void because the ASSERT macros leave the function with a plain return. A
        // fatal failure here also keeps the test body from running, since it happens within SetUp.
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, RasterEditorViewResources());
        // A reference into the edit object: the assignments below change its row directly, with no
        // call to hand the row back.
        rasData &row = edit.GetPageLayout();
        row.raskeyi = 301;
        row.rasbezc = ZTWString(u"Offer page");
        row.rastyps = 2;
        // Starts with a bit other than the one the dialog sets, so that 4 turning into 5 shows
        // both the added flag and the kept one.
        row.rasflgi = 4;
        ZTObjArr rows;
        for (int16_t number : numbers) {
            rfpData field;
            field.rfpraskeyi = 301;
            field.rfprfns = number;
            ASSERT_EQ(rows.Add(field), 0);
        }
        // A repeated number is accepted here as well; it is the dialog that holds it against OK.
        ASSERT_EQ(edit.SetFields(rows), 0);
        ZTKeyArr types;
        for (int32_t type : {2, 3})
            ASSERT_EQ(types.Add(type), 0);
        ASSERT_EQ(edit.SetOfferedTypes(types), 0);
        LBArray2 others;
        // The title that the OK test types to get a clash.
        ASSERT_EQ(others.Add(ZTWString(u"Right page"), 14700601), 0);
        ASSERT_EQ(edit.SetOtherTitles(others), 0);
        edit.SetEditMode(1);
    }
    // Reads the numbers from the list inside the edit object, in list order, so it works while the
    // dialog is open and after it has closed.
    std::vector<int16_t> Numbers() {
        std::vector<int16_t> out;
        for (int32_t i = 0; i < edit.GetList().GetFieldCount(); ++i)
            out.push_back(edit.GetList().GetField(i).rfprfns);
        return out;
    }

    // Members are built in this order and destroyed in reverse, so the host is there before the
    // edit object and outlives it.
    uidialoghost::AppDialogHost host;
    RasterPageEdit edit{nullptr};
};

// OK is sampled six times: on opening, with the title of another layout, with an own title, after
// the flag is clicked, with the second page type and with the first one again.
TEST_F(DlgEditRasterPageTest, OkNeedsAnOwnTitleAndNumbersHeldOnceAndTakesTheControlsBack) {
    std::vector<int16_t> listed;
    std::vector<bool> ok;
    // Both start at the opposite of what is expected, so a script that did not run would fail the
    // test.
    bool applyShown = true, listShown = false;
    D dialog(edit, nullptr);
    host.Step([&](IWindow *window) {
        listed = Numbers();
        listShown = Shown(window, view_edit_raster_page::kPanel);
        applyShown = Shown(window, view_edit_raster_page::kApply);
        ok.push_back(Enabled(window, 0x602));
        hostsim::user::Type(window, view_edit_raster_page::kTitleEdit, u"Right page");
        ok.push_back(Enabled(window, 0x602));
        hostsim::user::Type(window, view_edit_raster_page::kTitleEdit, u"Sale page");
        ok.push_back(Enabled(window, 0x602));
        hostsim::user::Click(window, view_edit_raster_page::kApplyElementLayoutsOfPageLayout);
        ok.push_back(Enabled(window, 0x602));
        EXPECT_TRUE(hostsim::user::Choose(window, view_edit_raster_page::kPageTypePopup, 1));
        // Any page without a current page shows no field: OK goes off.
        ok.push_back(Enabled(window, 0x602));
        // Going back to the first type brings the fields back and OK with them; the click below
        // needs the button enabled, and the row is expected to keep type 2.
        EXPECT_TRUE(hostsim::user::Choose(window, view_edit_raster_page::kPageTypePopup, 0));
        ok.push_back(Enabled(window, 0x602));
        Click(window, 0x602);
    });
    // The return value only tells whether the dialog could be run; the button that closed it comes
    // from GetResult.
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

// Both the title and the flag are changed before Cancel, so the row would show either of them if
// the dialog wrote it without an OK.
TEST_F(DlgEditRasterPageTest, CancelLeavesTheRowAsItWas) {
    D dialog(edit, nullptr);
    host.Step([&](IWindow *window) {
        hostsim::user::Type(window, view_edit_raster_page::kTitleEdit, u"Other");
        hostsim::user::Click(window, view_edit_raster_page::kApplyElementLayoutsOfPageLayout);
        Click(window, 0x603);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetResult(), 0x603);
    EXPECT_EQ(Narrow(edit.GetPageLayout().rasbezc), "Offer page");
    EXPECT_EQ(edit.GetPageLayout().rasflgi, 4);
}

// Opened for a copy, the dialog's window is titled so.
TEST_F(DlgEditRasterPageTest, ACopyOpensTheDialogUnderItsOwnTitle) {
    // The title is compared as English text, so the shipped messages have to be loaded first, and
    // the local keeps them for both runs.
    const shippedtexts::ShippedMessages english(3, 30011);
    ASSERT_EQ(english.loaded, 0);
    std::vector<std::string> titles;
    const auto shownTitle = [&titles](IWindow *window) {
        // The title is read through an interface of the window; where that is absent, a marker
        // text is recorded instead of using a null pointer, and the last comparison fails with it.
        InterfacePtr<IWindowTitle> shown(window, IWindowTitle::kDefaultIID);
        titles.push_back(shown ? Narrow(testsupport::W(shown->GetTitle().GetUTF16())) : "no title");
        Click(window, 0x603);
    };
    // Starts at -1, a value neither outcome is expected to give, so the 0 after Cancel shows that
    // the call wrote it.
    int32_t accepted = -1;
    host.Step(shownTitle);
    ASSERT_EQ(RunRasterPageDialog(nullptr, edit, IxUIDRef(), accepted), 0);
    EXPECT_EQ(accepted, 0);
    // The same edit object is opened a second time with only the title changed, so the difference
    // between the two windows comes from this call. The script is queued anew for the second run.
    edit.SetDialogTitle(ModRaster::kTextDuplicateTitle);
    host.Step(shownTitle);
    ASSERT_EQ(RunRasterPageDialog(nullptr, edit, IxUIDRef(), accepted), 0);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_NE(titles[0], "Duplicate page layout");
    EXPECT_EQ(titles[1], "Duplicate page layout");
}

// The field list's column layout comes from the dialog's section of the user's settings and goes
// back there when the dialog closes.
TEST_F(DlgEditRasterPageTest, TheFieldListsColumnLayoutIsReadFromAndWrittenToTheSettings) {
    testsupport::TempFolder folder{"vesk-raster-page-dialog"};
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/ZI6.ini").c_str());
    UiIniConfig settings(ini);
    // The hook finds the settings through this pointer, which has to be set before the dialog
    // opens and refers to a local of this test.
    uitesthooks::SettingsInUse() = &settings;
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    // The section is state of the ini object, and the dialog works on the same object through the
    // settings. It is therefore set again before each later access instead of being relied on.
    ini.m_section = ZTString("DlgEditRasterPage");
    // SetString reports success with a value other than 0, unlike the calls in this test that
    // return 0 for it.
    ASSERT_NE(ini.SetString("Order1", "0"), 0);
    ASSERT_NE(ini.SetString("Width1", "77"), 0);

    int32_t shownWidth = 0;
    D dialog(edit, nullptr);
    host.Step([&](IWindow *window) {
        shownWidth = edit.GetList().GetColumnWidth(RfpNamesListData::kNumber);
        ini.m_section = ZTString("DlgEditRasterPage");
        // Overwrites the stored width while the dialog is open. It opened with 77, the file now
        // says 5 and the list is set to 90, so a final 90 can only come from a write after this
        // point, and it comes even though the dialog is cancelled.
        EXPECT_NE(ini.SetString("Width1", "5"), 0);
        // The grid's report of a column border dragged to 90.
        edit.GetList().SetColumnWidth(RfpNamesListData::kNumber, 90);
        Click(window, 0x603);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    // Cleared before the settings object goes out of scope; otherwise the pointer would outlive it
    // and reach into later tests.
    uitesthooks::SettingsInUse() = nullptr;
    EXPECT_EQ(shownWidth, 77);
    ini.m_section = ZTString("DlgEditRasterPage");
    ZTString stored;
    ini.GetString("Width1", stored, "");
    EXPECT_STREQ(stored.GetText(), "90") << "the closing dialog writes its layout back";
}

// Vertical positions and button states of one opened dialog, so that two openings can be compared
// by their differences instead of by fixed coordinates.
struct DialogLayout {
    int32_t listTop = 0, okTop = 0, cancelTop = 0, height = 0;
    // True by default, so that the false expected of the compact dialog has to come from a real
    // reading.
    bool ok = true, apply = true;
    // After the host's report that the window was hidden.
    std::vector<int32_t> hidden;
};

// Opens the dialog on the given edit object, measures it, hides it, measures again, shows it once
// more and cancels, which leaves the edit object usable for the caller.
DialogLayout OpenAndMeasure(uidialoghost::AppDialogHost &host, RasterPageEdit &edit) {
    DialogLayout out;
    D dialog(edit, nullptr);
    host.Step([&](IWindow *window) {
        int32_t l = 0, r = 0, b = 0, width = 0;
        // Takes the target as a parameter because the same dialog is measured twice. The left,
        // right, bottom and width values are only needed as out arguments and are overwritten each
        // time.
        const auto measure = [&](DialogLayout &into) {
            dialog.GetControlManager().FindControl(view_edit_raster_page::kPanel)->GetFrame(l, into.listTop, r, b);
            dialog.GetControlManager().FindControl(dialog.GetOkButtonId())->GetFrame(l, into.okTop, r, b);
            dialog.GetControlManager().FindControl(dialog.GetCancelButtonId())->GetFrame(l, into.cancelTop, r, b);
            dialog.GetSize(width, into.height);
        };
        measure(out);
        DialogLayout hidden;
        dialog.OnDeactivate();
        measure(hidden);
        // The order is list, OK, Cancel, height; the comparison in the test lists its values the
        // same way.
        out.hidden = {hidden.listTop, hidden.okTop, hidden.cancelTop, hidden.height};
        // The dialog is brought back before the buttons are read and clicked, so their states
        // belong to the shown dialog and not to the hidden one.
        dialog.OnActivate();
        out.ok = Enabled(window, 0x602);
        out.apply = Enabled(window, view_edit_raster_page::kApply);
        Click(window, 0x603);
    });
    // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(dialog.DoModal(), 0);
    return out;
}

// A page layout without fields opens with the buttons where the list would stand, the window
// shorter by as much; nothing can be confirmed.
TEST_F(DlgEditRasterPageTest, APageLayoutWithoutFieldsOpensCompactWithOkOff) {
    const DialogLayout full = OpenAndMeasure(host, edit);
    RasterPageEdit empty{nullptr};
    // Title and type are filled in so that the absent fields are what keeps OK off.
    empty.GetPageLayout().rasbezc = ZTWString(u"Blank page");
    empty.GetPageLayout().rastyps = 2;
    ZTKeyArr types;
    ASSERT_EQ(types.Add(2), 0);
    ASSERT_EQ(empty.SetOfferedTypes(types), 0);
    empty.SetEditMode(1);
    const DialogLayout compact = OpenAndMeasure(host, empty);
    // The distance the buttons move up. With a list at 100 and OK at 300 it is 200: in the compact
    // dialog OK stands at 100 and the list at 300, while Cancel and the window's height are 200
    // less.
    const int32_t d = full.okTop - full.listTop;
    // With a distance of 0 the comparisons below would also hold for a dialog that had not moved
    // anything.
    ASSERT_GT(d, 0);
    EXPECT_EQ(compact.okTop, full.listTop);
    EXPECT_EQ(compact.listTop, full.okTop);
    EXPECT_EQ(compact.cancelTop, full.cancelTop - d);
    EXPECT_EQ(compact.height, full.height - d);
    EXPECT_EQ(compact.hidden, (std::vector<int32_t>{full.listTop, full.okTop, full.cancelTop, full.height}))
        << "the hide puts the first layout back";
    EXPECT_TRUE(full.ok);
    EXPECT_FALSE(compact.ok) << "no fields";
    EXPECT_FALSE(compact.apply);
}

class DlgEditRasterPageRepeatedTest : public DlgEditRasterPageTest {
protected:
    // Replaces the base SetUp without calling it, so Fill runs once and the fields are not added
    // on top of the first set.
    void SetUp() override { Fill({1, 2, 2}); }
};

TEST_F(DlgEditRasterPageRepeatedTest, FieldsHandedInWithOneNumberTwiceKeepOkOffUntilRenumbered) {
    std::vector<bool> ok;
    D dialog(edit, nullptr);
    host.Step([&](IWindow *window) {
        ok.push_back(Enabled(window, 0x602));
        RfpNamesListData &list = edit.GetList();
        // Row 2 is the third one, counted from 0, and holds the second 2; as 5 it leaves 1, 2 and
        // 5. OK is read only after the title has been typed as well, so the dialog has handled
        // input of its own by then.
        EXPECT_EQ(list.SetCellText(RfpNamesListData::kNumber, list.GetRowKey(2), ZTWString(u"5")), 0);
        hostsim::user::Type(window, view_edit_raster_page::kTitleEdit, u"Sale page");
        ok.push_back(Enabled(window, 0x602));
        Click(window, 0x602);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(ok, (std::vector<bool>{false, true}));
    EXPECT_EQ(Numbers(), (std::vector<int16_t>{1, 2, 5}));
}

// The element-layout editor: the name and offsets keep OK off until they can be stored, the
// offsets' units convert the typed numbers, the Basic tab edits the selected component's row, and
// OK hands everything back; without rule-based placement and autopopulation only Basic and Logos
// are offered.
TEST(DlgEditRasterElementTest, TheNameOffsetsUnitsAndBasicTabReachTheRowsOnOk) {
    uidialoghost::AppDialogHost host;
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, RasterEditorViewResources());
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, RkpPageViewResources());
    ZTObjArr rows;
    // Two rows, so that the edit of the first can be checked against a second one that has to stay
    // untouched.
    for (int32_t category : {14700011, 14700012}) {
        rkpData row;
        row.rkprakkeyi = category;
        ASSERT_EQ(rows.Add(row), 0);
    }
    RasterElementEdit edit(nullptr, vgbKeyObj(14700100), rows);
    LBArray2 others;
    ASSERT_EQ(others.Add(ZTWString(u"zebra"), 14700201), 0);
    ASSERT_EQ(edit.SetOtherNames(others), 0);
    using E = DlgEditRasterElement;
    DlgEditRasterElement dialog(edit, nullptr);
    std::vector<std::pair<std::string, bool>> ok;
    std::vector<std::string> x;
    int32_t tabs = 0;
    host.Step([&](IWindow *window) {
        // Without a tab control the count becomes -1 and the comparison after the dialog fails,
        // instead of a null pointer being used.
        tabs = dialog.GetRider() ? dialog.GetRider()->GetTabCount() : -1;
        // Records OK under a label after each typed name, so a mismatch names the input that
        // caused it. The last name typed is a valid one, which leaves the offsets as the only
        // reason for OK to go off later.
        const auto name = [&](const std::u16string &text, const char *label) {
            hostsim::user::Type(window, E::kName, text);
            ok.emplace_back(label, Enabled(window, 0x602));
        };
        name(u"", "empty");
        name(u"zebra", "another's");
        // Names are compared with their case, so this one counts as different from the existing
        // zebra. The two long names that follow test both sides of the limit: 80 characters pass,
        // 81 do not.
        name(u"Zebra", "another's in other case");
        name(std::u16string(81, u'x'), "81 characters");
        name(std::u16string(80, u'x'), "80 characters");
        name(u"Offer", "Offer");
        hostsim::user::Type(window, E::kX, u"25,4");
        // 25.4 mm are 1 inch or 72 points, so the same offset reads 1.000, 72.000 and then 25.400
        // again. A comma is accepted in typing, while the field shows a point. Unit 0 comes last
        // because the 12,5 typed below is meant in millimetres.
        for (int32_t unit : {1, 2, 0}) {
            EXPECT_TRUE(hostsim::user::Choose(window, E::kXUnit, unit));
            x.push_back(Narrow(ZTWString(uidialoghost::TextOf(window, E::kX).c_str())));
        }
        hostsim::user::Type(window, E::kX, u"12,5");
        // 40000 pt has no 16.16 form: OK stays off until the offset can be stored.
        hostsim::user::Type(window, E::kY, u"40000");
        EXPECT_TRUE(hostsim::user::Choose(window, E::kYUnit, 2));
        ok.emplace_back("40000 pt", Enabled(window, 0x602));
        // The unit stays at points, so 3 is stored as 3 * 65536 = 196608 in 16.16.
        hostsim::user::Type(window, E::kY, u"3");
        ok.emplace_back("3 pt", Enabled(window, 0x602));
        Click(window, E::kLayoutProtected);
        // The first component arranged from the top right downwards.
        Click(window, view_pal_rkp_basic::kArrangeMatchingComponents);
        Click(window, view_pal_rkp_basic::kAlignVerticalTopRight);
        Click(window, 0x602);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    ASSERT_EQ(dialog.GetResult(), 0x602);
    EXPECT_EQ(tabs, 2);
    EXPECT_EQ(ok, (std::vector<std::pair<std::string, bool>>{{"empty", false},
                                                             {"another's", false},
                                                             {"another's in other case", true},
                                                             {"81 characters", false},
                                                             {"80 characters", true},
                                                             {"Offer", true},
                                                             {"40000 pt", false},
                                                             {"3 pt", true}}));
    EXPECT_EQ(x, (std::vector<std::string>{"1.000", "72.000", "25.400"}));
    rafData layout;
    ASSERT_EQ(edit.TakeElementLayout(layout), 0);
    EXPECT_EQ(Narrow(layout.rafbezc), "Offer");
    // 12.5 mm * 72 / 25.4 are about 35.433 points, converted here by the same fixed-point function
    // instead of being written out as a number.
    EXPECT_EQ(layout.rafhofi, DoubleToFixed(12.5 * 72.0 / 25.4)) << "12,5 mm";
    EXPECT_EQ(layout.rafvofi, 3 * 65536);
    // Only the bits of the mask are compared, so other flags in the row do not matter to the test.
    EXPECT_EQ(edit.GetElementLayout().rafbfls & RasterElementEdit::kLayoutProtectedOnly,
              RasterElementEdit::kLayoutProtectedOnly);
    ZTObjArr taken;
    ASSERT_EQ(edit.GetComponents(taken), 0);
    // Stops the test on a wrong count, since the rows at 0 and 1 are used below without a further
    // check.
    ASSERT_EQ(taken.GetCount(), 2);
    const auto &first = *static_cast<const rkpData *>(taken.GetAt(0));
    EXPECT_EQ(first.rkpkeyi, -1) << "a temporary key";
    EXPECT_EQ(first.rkpftys, 2) << "one column";
    EXPECT_EQ(first.rkpflgi & (RkpBasicOptions::kRightToLeft | RkpBasicOptions::kEdgeRight),
              RkpBasicOptions::kRightToLeft | RkpBasicOptions::kEdgeRight);
    EXPECT_EQ(static_cast<const rkpData *>(taken.GetAt(1))->rkpftys, 0) << "the other row is left alone";
}

TEST(DlgEditRasterElementTest, CancelTakesNothing) {
    uidialoghost::AppDialogHost host;
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, RasterEditorViewResources());
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, RkpPageViewResources());
    // Built from a stored layout with an empty component list, where the test before starts from a
    // key and two components.
    rafData stored;
    stored.rafkeyi = 14700201;
    stored.rafbezc = ZTWString(u"zebra");
    stored.rafhofi = 72 * 65536;
    RasterElementEdit edit(nullptr, stored, ZTObjArr(), rkpKeyObj(0));
    std::string shownName, shownX;
    DlgEditRasterElement dialog(edit, nullptr);
    host.Step([&](IWindow *window) {
        // The shown values are read before anything is typed. They prove that the stored row
        // reached the controls, without which an unchanged row after Cancel would say little.
        shownName = Narrow(ZTWString(uidialoghost::TextOf(window, DlgEditRasterElement::kName).c_str()));
        shownX = Narrow(ZTWString(uidialoghost::TextOf(window, DlgEditRasterElement::kX).c_str()));
        hostsim::user::Type(window, DlgEditRasterElement::kName, u"Other");
        Click(window, 0x603);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetResult(), 0x603);
    EXPECT_EQ(shownName, "zebra");
    EXPECT_EQ(shownX, "25.400") << "72 pt in millimetres";
    EXPECT_EQ(Narrow(edit.GetElementLayout().rafbezc), "zebra");
}

// The component list's column layout comes from the editor's section of the user's settings, under
// the list's name, and goes back there when the editor closes.
TEST(DlgEditRasterElementTest, TheComponentListsColumnLayoutIsReadFromAndWrittenToTheSettings) {
    uidialoghost::AppDialogHost host;
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, RasterEditorViewResources());
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, RkpPageViewResources());
    testsupport::TempFolder folder{"vesk-raster-element-dialog"};
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/ZI6.ini").c_str());
    UiIniConfig settings(ini);
    uitesthooks::SettingsInUse() = &settings;
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    ini.m_section = ZTString("DlgEditRasterElement");
    // The keys carry the list's class name in front, unlike the plain Order1 and Width1 of the
    // page dialog.
    ASSERT_NE(ini.SetString("RkpNamesListDataOrder1", "0"), 0);
    ASSERT_NE(ini.SetString("RkpNamesListDataWidth1", "77"), 0);

    ZTObjArr rows;
    rkpData row;
    row.rkprakkeyi = 14700011;
    ASSERT_EQ(rows.Add(row), 0);
    RasterElementEdit edit(nullptr, vgbKeyObj(14700100), rows);
    int32_t shownWidth = 0;
    DlgEditRasterElement dialog(edit, nullptr);
    host.Step([&](IWindow *window) {
        shownWidth = edit.GetList().GetColumnWidth(RkpNamesListData::kNumber);
        ini.m_section = ZTString("DlgEditRasterElement");
        // The same sequence as for the page dialog: 77 is read on opening, 5 is put in its place,
        // and the 90 found at the end must have been written after that.
        EXPECT_NE(ini.SetString("RkpNamesListDataWidth1", "5"), 0);
        // The grid's report of a column border dragged to 90.
        edit.GetList().SetColumnWidth(RkpNamesListData::kNumber, 90);
        Click(window, 0x603);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    // The pointer refers to a local of this test and has to be cleared before that local is
    // destroyed.
    uitesthooks::SettingsInUse() = nullptr;
    EXPECT_EQ(shownWidth, 77);
    ini.m_section = ZTString("DlgEditRasterElement");
    ZTString stored;
    ini.GetString("RkpNamesListDataWidth1", stored, "");
    EXPECT_STREQ(stored.GetText(), "90") << "the closing editor writes its layout back";
}

} // namespace dlg_edit_raster_page_test
