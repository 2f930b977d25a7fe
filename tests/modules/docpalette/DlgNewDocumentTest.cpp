// The new-document dialog on the demo database in the headless host: the spring flyer's free
// page ranges, its template, work plans and variants, the page edits that keep OK disabled (an
// empty or non-numeric page, a page beyond the host's limit, which is told), a mandatory document
// field, and the record OK writes.
#include "modules/docpalette/dialogs/DlgNewDocument.h"
#include "modules/docpalette/dialogs/DocDialogViews.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/ui/UserActions.h"
#include "app/ui/DlgSelect.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dlg_new_document_test {

// The alert hook is a plain function pointer that cannot capture the fixture, so the count has to
// live outside it.
int32_t g_alerts = 0;
int32_t CountAlert(const ZTWString &, const ZTWString &, int16_t, int16_t, int16_t) {
    ++g_alerts;
    return 0;
}

class DlgNewDocumentTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, DocDialogViewResources());
        // The spring flyer's own template, and three document fields of its catalogue type: a
        // mandatory text (flag 8), an optional one, and one of no type.
        Sql("UPDATE kat SET katvgbkeyi = 20 WHERE katkeyi = 10");
        // The third field carries flag 8 as well but has type 0. If it counted as mandatory, OK
        // would stay disabled even after the first field is filled.
        Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens) VALUES "
            "(1, 0, 'dokvf1c', 0, 'Campaign', 1, 8, 40), (1, 0, 'dokvf2c', 0, 'Note', 1, 0, 40), "
            "(1, 0, 'dokvf3c', 0, 'Unused', 0, 8, 40)");
        // The counter outlives a single test, so each one starts it again from zero.
        g_alerts = 0;
    }
    uidialoghost::AppDialogHost ui;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &CountAlert};
};

TEST_F(DlgNewDocumentTest, OnlyAValidPageRangeAndTheMandatoryFieldEnableOkAndOkWritesTheRecord) {
    std::vector<std::string> ranges, labels;
    std::u16string shownTemplate, firstShown, lastShown;
    std::vector<std::pair<std::string, bool>> ok;
    int32_t alertsAtLimit = -1;
    ui.Step([&](IWindow *window) {
        // The dialog is created only after this step has been set up, so the step finds it by its
        // window id. The cast gives null for a missing window as well as for one of another type.
        auto *dialog =
            dynamic_cast<DlgNewDocument *>(IxWindowManager::Get()->FindWindow(DlgNewDocument::kWindowId));
        ASSERT_NE(dialog, nullptr);
        PalNewDocumentGeneral *general = dialog->GetGeneral();
        ASSERT_NE(general, nullptr);
        // The two arrays run in parallel: the same index gives the first and the last page of one
        // free range.
        for (int32_t i = 0; i < general->GetRangeFirsts().GetCount(); ++i)
            ranges.push_back(std::to_string(general->GetRangeFirsts().GetAt(i)) + "-" +
                             std::to_string(general->GetRangeLasts().GetAt(i)));
        // These texts are read before anything is typed, so they show what the dialog itself
        // filled in.
        shownTemplate = uidialoghost::TextOf(window, PalNewDocumentGeneral::kTemplate);
        firstShown = uidialoghost::TextOf(window, PalNewDocumentGeneral::kFirstPage);
        lastShown = uidialoghost::TextOf(window, PalNewDocumentGeneral::kLastPage);
        for (int32_t i = 0; i < 3; ++i)
            labels.push_back(testsupport::Narrow(
                ZTWString(uidialoghost::TextOf(window, PalNewDocumentUserFields::kFirstLabel + i).c_str())));
        auto state = [&](const std::string &what) {
            ok.emplace_back(what, uidialoghost::Enabled(window, uitesthooks::kOk));
        };
        // The pages are already valid here: the next state but for the filled field is enabled
        // without any page edit. The empty field alone keeps OK disabled.
        state("mandatory field empty");
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_new_document::kRiderId, 1));
        hostsim::user::Type(window, PalNewDocumentUserFields::kFirstEdit, u"Spring sale");
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_new_document::kRiderId, 0));
        state("as opened");
        hostsim::user::Type(window, PalNewDocumentGeneral::kFirstPage, u"");
        state("empty first page");
        // The text starts with a valid page number, so reading only its leading digits would
        // wrongly accept it.
        hostsim::user::Type(window, PalNewDocumentGeneral::kFirstPage, u"7x");
        state("letters");
        // Alerts raised by the earlier bad entries must not count towards the limit, so the
        // counter restarts just before the number is typed.
        g_alerts = 0;
        // One more than 999999, the end of the last free range.
        hostsim::user::Type(window, PalNewDocumentGeneral::kFirstPage, u"1000000");
        alertsAtLimit = g_alerts;
        state("beyond the limit");
        hostsim::user::Type(window, PalNewDocumentGeneral::kFirstPage, u"8");
        // The state is taken only once both pages are set. 8 to 11 lies within the free range 7 to
        // 11 and ends exactly on its last page.
        hostsim::user::Type(window, PalNewDocumentGeneral::kLastPage, u"11");
        state("8 to 11");
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    DlgNewDocument dialog(&ui.app);
    // This is a reference into the dialog, so the keys set here reach it before it opens, and the
    // same object shows the written record afterwards.
    DocParam &params = dialog.GetParams();
    params._nKtyKey = 1;
    params._nKatKey = 10;
    params._nStrKey = 2481;
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    // Page 12 lies in neither range, so it splits the free pages in two; the upper range runs on
    // to the limit.
    EXPECT_EQ(ranges, (std::vector<std::string>{"7-11", "13-999999"}));
    EXPECT_EQ(shownTemplate, u"Flyer A4");
    EXPECT_EQ(firstShown, u"7");
    EXPECT_EQ(lastShown, u"7");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0], "Campaign(*)") << "not optional";
    EXPECT_EQ(labels[1], "Note");
    EXPECT_NE(labels[2], "Unused") << "a field of no type is not defined";
    EXPECT_EQ(ok, (std::vector<std::pair<std::string, bool>>{{"mandatory field empty", false},
                                                              {"as opened", true},
                                                              {"empty first page", false},
                                                              {"letters", false},
                                                              {"beyond the limit", false},
                                                              {"8 to 11", true}}));
    EXPECT_GT(alertsAtLimit, 0) << "the limit is told";
    ASSERT_EQ(dialog.IsConfirmed(), 1);
    EXPECT_EQ(params._nFirstPage, 8);
    EXPECT_EQ(params._nLastPage, 11);
    EXPECT_EQ(params._nVgbKey, 20);
    EXPECT_EQ(params._nAbpKey, 12900001) << "the first of the work plans by name";
    EXPECT_EQ(params._nKavKey, 100) << "the first of the variants by name";
    EXPECT_EQ(params._nStrKey, 2481) << "the section the caller brought";
    // The record has ten values although only three fields are defined. Value 0 belongs to
    // dokvf1c, value 2 to dokvf3c, and so on.
    ASSERT_EQ(params._aFieldValues.GetCount(), 10);
    EXPECT_EQ(testsupport::Narrow(params._aFieldValues.GetAt(0)), "Spring sale");
    // The field without a type is written as an empty text.
    EXPECT_EQ(testsupport::Narrow(params._aFieldValues.GetAt(2)), "");
}

// A catalogue of a cluster lists its cluster's templates without the special ones, then every
// template of its catalogue type without cluster, the special one among them.
TEST_F(DlgNewDocumentTest, TheTemplatesWithoutClusterFollowTheClustersOnesSpecialOnesIncluded) {
    // Three cases differ here: 22 is special without a cluster and is listed, 23 is special within
    // cluster 7 and is left out, and 20 and 21 are listed. Being special therefore decides only
    // among the cluster's own templates.
    Sql("UPDATE kat SET katcltkeyi = 7 WHERE katkeyi = 10");
    Sql("UPDATE vgb SET vgbcltkeyi = 0 WHERE vgbkeyi = 22");
    Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES "
        "(23, 1, 7, 'Cluster special', 1, NULL, 1)");
    std::vector<int32_t> keys;
    ui.Step([&](IWindow *window) {
        auto *dialog = dynamic_cast<DlgNewDocument *>(IxWindowManager::Get()->FindWindow(DlgNewDocument::kWindowId));
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->GetGeneral(), nullptr);
        const LBArray2 &templates = dialog->GetGeneral()->GetTemplates();
        for (int32_t i = 0; i < templates.GetCount(); ++i)
            keys.push_back(templates.GetKeyAt(i));
        // The list has been read by now, so the dialog can be left without filling the mandatory
        // field.
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    DlgNewDocument dialog(&ui.app);
    DocParam &params = dialog.GetParams();
    params._nKtyKey = 1;
    params._nKatKey = 10;
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    // Sorting makes this a check of which templates are listed, whatever their order. A template
    // listed twice would still fail it.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<int32_t>{20, 21, 22}));
}

// Menu fields: one of several values, chosen in the selection dialog and written with the texts
// their items insert; one of a single value, which writes its default item's text.
TEST_F(DlgNewDocumentTest, MenuFieldsWriteTheTextsTheirChosenItemsInsert) {
    // The name is what the menu shows, while the short text is what gets written. Beta is marked
    // as the default item, so a field of one value that nobody touches writes "b".
    Sql("INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mninums, mnibezc, mniinhc, mnidfgs) VALUES "
        "(990001, 0, 990, 1, 'Alpha', 'a', 0), (990002, 0, 990, 2, 'Beta', 'b', 1), "
        "(990003, 0, 990, 3, 'Gamma', 'c', 0)");
    // Both fields use menu 990; flag 512 on the first is what allows several values.
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens) VALUES "
        "(1, 0, 'dokvf4c', 990, 'Regions', 1, 512, 40), (1, 0, 'dokvf5c', 990, 'Region', 1, 0, 40)");
    std::u16string joined;
    bool regionEditShown = true;
    // Left, top, right and bottom of a control of the fields page.
    using Frame = std::vector<int32_t>;
    // A control that is not found gives a frame of zeros, whose width of 0 then fails the width
    // checks below.
    const auto frameOf = [](int32_t id) {
        IxWindow *page = IxWindowManager::Get()->FindWindow(PalNewDocumentUserFields::kWindowId);
        IxControl *control = page ? page->GetControlManager().FindControl(id) : nullptr;
        Frame f(4, 0);
        if (control)
            control->GetFrame(f[0], f[1], f[2], f[3]);
        return f;
    };
    Frame regionsPopup, regionsEdit, regionPopup, regionEdit, campaignEdit, campaignButton;
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_new_document::kRiderId, 1));
        // Control ids run in step with the fields, so dokvf4c is at offset 3 and dokvf5c at offset
        // 4.
        regionsPopup = frameOf(PalNewDocumentUserFields::kFirstPopup + 3);
        regionsEdit = frameOf(PalNewDocumentUserFields::kFirstEdit + 3);
        regionPopup = frameOf(PalNewDocumentUserFields::kFirstPopup + 4);
        regionEdit = frameOf(PalNewDocumentUserFields::kFirstEdit + 4);
        campaignEdit = frameOf(PalNewDocumentUserFields::kFirstEdit);
        campaignButton = frameOf(PalNewDocumentUserFields::kFirstButton);
        // The mandatory text from SetUp applies here too; without it OK would stay disabled.
        hostsim::user::Type(window, PalNewDocumentUserFields::kFirstEdit, u"Spring sale");
        regionEditShown = uidialoghost::Shown(window, PalNewDocumentUserFields::kFirstEdit + 4);
        // Alpha, Beta, Gamma and the entry that opens the choice of several.
        ASSERT_TRUE(hostsim::user::Choose(window, PalNewDocumentUserFields::kFirstPopup + 3, 3));
        // The choice of several runs in a dialog of its own, handled by the second step. It has
        // closed by the time Choose returns, so the joined text can be read at once.
        joined = uidialoghost::TextOf(window, PalNewDocumentUserFields::kFirstEdit + 3);
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_new_document::kRiderId, 0));
        hostsim::user::Type(window, PalNewDocumentGeneral::kLastPage, u"11");
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    // This step serves the selection dialog opened from within the first one. Row 0 and, with Ctrl
    // to keep it selected, row 2 are Alpha and Gamma, which gives "a, c".
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_dlg_select::kList});
        screen.ClickRow(view_dlg_select::kList, 0);
        screen.CtrlClickRow(view_dlg_select::kList, 2);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    DlgNewDocument dialog(&ui.app);
    DocParam &params = dialog.GetParams();
    params._nKtyKey = 1;
    params._nKatKey = 10;
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    EXPECT_EQ(joined, u"a, c");
    // The menu of several values shares its row with its edit: the popup half as wide less 10,
    // the edit as wide at the right end; the menu of one value keeps its width. The long text
    // has its "..." button at the end of its shortened edit.
    const int32_t popupWidth = regionPopup[2] - regionPopup[0];
    // Half the width less 10 has to stay above zero: a width of 20 would leave nothing, while 200
    // leaves 90 for each of the two controls.
    ASSERT_GT(popupWidth, 20);
    EXPECT_EQ(regionsPopup[0], regionPopup[0]);
    EXPECT_EQ(regionsPopup[2] - regionsPopup[0], popupWidth / 2 - 10);
    EXPECT_EQ(regionsEdit[2], regionEdit[2]) << "the edit's right edge is kept";
    EXPECT_EQ(regionsEdit[2] - regionsEdit[0], popupWidth / 2 - 10);
    const int32_t buttonWidth = campaignButton[2] - campaignButton[0];
    ASSERT_GT(buttonWidth, 0);
    // The edit of the one-value menu is hidden but keeps its full frame, so it serves as the
    // measure for the shortened one.
    EXPECT_EQ(campaignEdit[2] - campaignEdit[0], regionEdit[2] - regionEdit[0] - buttonWidth);
    EXPECT_EQ(campaignButton[0], campaignEdit[2]);
    EXPECT_EQ(campaignButton[1], campaignEdit[1]);
    EXPECT_FALSE(regionEditShown) << "a menu of one value has no edit";
    ASSERT_EQ(dialog.IsConfirmed(), 1);
    ASSERT_EQ(params._aFieldValues.GetCount(), 10);
    EXPECT_EQ(testsupport::Narrow(params._aFieldValues.GetAt(3)), "a, c");
    // Nothing was chosen for this field; the text comes from its default item.
    EXPECT_EQ(testsupport::Narrow(params._aFieldValues.GetAt(4)), "b");
    EXPECT_EQ(params._nStrKey, 0) << "no section brought, none chosen";
}

} // namespace dlg_new_document_test
