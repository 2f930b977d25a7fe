// The job search dialog on the demo database in the headless host: the due-filter buttons with
// their codes, the document criteria (a page that is no number keeps OK disabled and is never
// searched), the recipients of a user without "MaySeeAllJobs", and the caller's filter changed
// only on OK.
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "datamodel/JobUserCriteriumData.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "datamodel/katData.h"
#include "datamodel/kvtData.h"
#include "datamodel/staData.h"
#include "managers/objects/JobFilter.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/JobRightsMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/bnuData.h"
#include "modules/jobs/DlgSearchJob.h"
#include "modules/jobs/JobDialogViews.h"
#include "modules/jobs/PalSearchJobDate.h"
#include "modules/jobs/PalSearchJobDocument.h"
#include "modules/jobs/PalSearchJobUsers.h"
#include "app/ui/DlgSelect.h"
#include "tests/app/ui/SelectionUser.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/modules/jobs/JobTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dlg_search_job_test {

using Doc = PalSearchJobDocument;
using Users = PalSearchJobUsers;

// The result is also false when the query gives no tri-state interface, so false alone does not
// tell a button that is off from an id that names another kind of widget.
bool Selected(IWindow *window, WidgetID id) {
    InterfacePtr<ITriStateControlData> box(dialoghost::Widget(window, id), ITriStateControlData::kDefaultIID);
    return box && box->IsSelected();
}

// Narrows the widget's text so that the tests can collect it in plain std::string lists and
// compare these with literals in one go.
std::string Shown(IWindow *window, WidgetID id) {
    return testsupport::Narrow(ZTWString(uidialoghost::TextOf(window, id).c_str()));
}

// Logged in as the user the test names.
class DlgSearchJobTest : public demosession::DemoSession {
protected:
    // The configuration has to be added before LoginWith, which refers to it by the name "demo".
    // The return type must stay void because ASSERT_EQ returns from the function it stands in: a
    // failure ends Login, not the test that called it.
    void Login(const char *user, const char *password) {
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", user, password), 0) << log.All();
        // The rights as the application's login loads them.
        ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTStringToWide(user, 0))), 0) << log.All();
        // The dialogs are built on &ui.app, so the factory has to be set there before a test
        // constructs its DlgSearchJob. The same goes for the view resources below, which are
        // registered under the plug-in's id.
        ui.app.factory = &factory;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, JobDialogViewResources());
    }
    // Each test uses this host twice: Step queues the user's actions in advance, and ui.app is
    // handed to the dialog whose DoModal then runs them.
    uidialoghost::AppDialogHost ui;
    jobtests::JobTexts texts;
};

// The due mode wins over the options; a bound stored as no number is shown and searched as none.
TEST_F(DlgSearchJobTest, TheDueFilterAndTheDocumentCriteriaComeBackAsTheSearchTakesThem) {
    Login("ADMIN", "Admin-Pass1");
    // The right is a precondition of this test: it is why the stored recipient "EDITOR" is kept
    // and the button for choosing recipients is enabled further down.
    ASSERT_NE(JobRightsMgr(factory).MaySeeAllJobs(), 0) << "the administrator sees all jobs";
    JobFilter filter;
    // The two options disagree on purpose. Mode 2 alone has to decide, so "due today" must be the
    // selected button although statusOption is set as well.
    filter.dueMode = 2;
    filter.statusOption = 1;
    // One bound that is no page number and one that is: the dialog must show -2 as an empty field
    // and 4 as "4".
    filter.firstWorkingPage = -2;
    filter.firstFolio = 4;
    ASSERT_EQ(filter.recipients.Add(ZTWString(u"EDITOR")), 0);
    std::vector<std::string> seen;
    std::vector<std::pair<std::string, bool>> ok;
    // The step is only queued here and runs inside DoModal below. It captures the locals by
    // reference, so they have to live until DoModal has returned. A failed ASSERT inside it leaves
    // the lambda, not the test, which is why the collected values are compared again afterwards.
    ui.Step([&](IWindow *window) {
        auto state = [&](const std::string &what) {
            ok.emplace_back(what, uidialoghost::Enabled(window, uitesthooks::kOk));
        };
        // Read before the click on the next line, because this is the state that SetFilter
        // produced; after the click the future button would be the selected one.
        seen.push_back(Selected(window, view_pal_search_job_date::kJobsDueToday) ? "due today" : "not due today");
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_search_job_date::kFuture));
        // The rider's tabs are counted from 0: the due-filter buttons are on the tab the dialog
        // opens with, the users are on tab 1 and the document criteria on tab 2. Each tab is
        // selected before its widgets are read.
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_search_job::kRider, 1));
        seen.push_back(Shown(window, view_pal_search_job_users::kRecipientsEdit));
        seen.push_back(uidialoghost::Enabled(window, view_pal_search_job_users::kChooseRecipients) ? "may choose"
                                                                                                   : "may not choose");
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_search_job::kRider, 2));
        seen.push_back(Shown(window, view_pal_search_job_document::kFromEdit));
        seen.push_back(Shown(window, view_pal_search_job_document::kFirstFolio));
        seen.push_back(uidialoghost::Enabled(window, view_pal_search_job_document::kChooseStatuses) ? "statuses on"
                                                                                                    : "statuses off");
        namespace v = view_pal_search_job_document;
        // The eight labels are joined into one string with a bar after each, so a wrong order or
        // an empty label shows up in a single comparison.
        std::string labels;
        for (WidgetID id : {v::kWorkingPage, v::kFrom, v::kTo, v::kFolio, v::kFromLabel, v::kToLabel, v::kWorkingPlan,
                            v::kDocumentStatus})
            labels += Shown(window, id) + "|";
        seen.push_back(labels);
        state("as opened");
        // OK is recorded after each entry. "12a" must disable it, "007" must enable it again and
        // arrive in the filter as 7, and an empty upper bound is allowed and arrives as 0.
        hostsim::user::Type(window, view_pal_search_job_document::kFromEdit, u"12a");
        state("12a");
        hostsim::user::Type(window, view_pal_search_job_document::kFromEdit, u"007");
        state("007");
        hostsim::user::Type(window, view_pal_search_job_document::kToEdit, u"");
        state("empty");
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    // The labels take the application's texts (here German ones), not the English of the views.
    const char16_t *german[] = {u"Arbeitsseite:", u"Von:", u"Bis:",         u"Folio:",
                                u"Von:",          u"Bis:", u"Arbeitsplan:", u"Dokumentstatus:"};
    // The texts have to be in place before the dialog is constructed. They take the consecutive
    // ids 0x7D000E to 0x7D0015, in the same order in which the step above reads the label widgets;
    // the bound 8 has to match the array.
    for (int32_t i = 0; i < 8; ++i)
        ui.app.texts[0x7D000E + i] = german[i];
    DlgSearchJob dialog(&ui.app);
    dialog.SetFilter(&filter);
    // DoModal returns 0 after Cancel too, as the tests below rely on, so its value says only that
    // the dialog ran. Whether it ended with OK has to be asked of GetResult.
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    ASSERT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    EXPECT_EQ(seen,
              (std::vector<std::string>{"due today", "EDITOR", "may choose", "", "4", "statuses off",
                                        "Arbeitsseite:|Von:|Bis:|Folio:|Von:|Bis:|Arbeitsplan:|Dokumentstatus:|"}));
    EXPECT_EQ(ok, (std::vector<std::pair<std::string, bool>>{
                      {"as opened", true}, {"12a", false}, {"007", true}, {"empty", true}}));
    // The click on the future button replaced all that was stored: mode 2 became -1, statusOption
    // went from 1 to 0, and startDateOption is -1. Those three values together give search code 4
    // below.
    EXPECT_EQ(filter.dueMode, -1);
    EXPECT_EQ(filter.statusOption, 0);
    EXPECT_EQ(filter.startDateOption, -1);
    EXPECT_EQ(filter.firstWorkingPage, 7);
    EXPECT_EQ(filter.lastWorkingPage, 0);
    // The folio was shown but not typed into, so this checks that an untouched field goes through
    // the dialog unchanged.
    EXPECT_EQ(filter.firstFolio, 4);
    JobUserCriteriumData criteria;
    // The criteria carry the bounds as text, written from the numbers in the filter; the typed
    // "007" is therefore searched as "7".
    filter.ToCriterium(criteria);
    EXPECT_EQ(criteria.dueFilter, 4) << "future jobs";
    EXPECT_EQ(testsupport::Narrow(criteria.wpFrom), "7");
    EXPECT_EQ(testsupport::Narrow(criteria.folioFrom), "4");
    EXPECT_EQ(testsupport::Narrow(criteria.recipients), "EDITOR");
}

// The due-filter buttons read the options in the order that makes the search's code.
TEST_F(DlgSearchJobTest, EachFilterShowsTheButtonWhoseCodeItSearches) {
    Login("ADMIN", "Admin-Pass1");
    // One row holds the three options put into the filter, the button the dialog must select for
    // them, and the code ToCriterium must produce from the same options.
    struct Case {
        int32_t dueMode, statusOption, startDateOption;
        WidgetID shown;
        int16_t code;
    };
    // The order of the options shows in the rows. Row {2, 1, -1} is due today, since a set mode
    // beats statusOption 1. Without a mode, {-1, 1, 1} is the open jobs, but {-1, 1, -1} falls
    // back to all jobs with code 0, because statusOption 1 counts only together with
    // startDateOption 1.
    const std::vector<Case> cases = {{-1, -1, -1, view_pal_search_job_date::kAllJobs, 0},
                                     {-1, 1, 1, view_pal_search_job_date::kCurrentOpenJobs, 1},
                                     {3, -1, -1, view_pal_search_job_date::kOverdueJobs, 2},
                                     {2, 1, -1, view_pal_search_job_date::kJobsDueToday, 3},
                                     {-1, 0, -1, view_pal_search_job_date::kFuture, 4},
                                     {-1, 1, -1, view_pal_search_job_date::kAllJobs, 0}};
    for (const Case &c : cases) {
        JobFilter filter;
        filter.dueMode = c.dueMode;
        filter.statusOption = c.statusOption;
        filter.startDateOption = c.startDateOption;
        // Starts as false in each round, so a step that never ran fails the expectation instead of
        // passing on the previous row's result.
        bool shown = false;
        ui.Step([&](IWindow *window) {
            shown = Selected(window, c.shown);
            // Cancel keeps the dialog from writing to the filter. The code checked below then
            // comes from the options of the row itself and not from values the dialog stored.
            uidialoghost::Click(window, uitesthooks::kCancel);
        });
        DlgSearchJob dialog(&ui.app);
        dialog.SetFilter(&filter);
        ASSERT_EQ(dialog.DoModal(), 0) << log.All();
        JobUserCriteriumData criteria;
        filter.ToCriterium(criteria);
        EXPECT_TRUE(shown) << c.dueMode << "/" << c.statusOption << "/" << c.startDateOption;
        EXPECT_EQ(criteria.dueFilter, c.code) << c.dueMode << "/" << c.statusOption << "/" << c.startDateOption;
    }
}

// Without the right the recipients are the own name, whatever the filter brought; Cancel
// leaves the caller's filter as it was.
TEST_F(DlgSearchJobTest, AUserWhoMayNotSeeAllJobsSearchesOnlyTheirOwnJobs) {
    Login("EDITOR", "Editor-Pass2");
    ASSERT_EQ(JobRightsMgr(factory).MaySeeAllJobs(), 0) << "the editor sees only their own jobs";
    JobFilter filter;
    // A name other than the one logged in: it must survive Cancel, must not be shown in the
    // dialog, and must be replaced by "EDITOR" on OK.
    ASSERT_EQ(filter.recipients.Add(ZTWString(u"ADMIN")), 0);
    std::vector<std::string> seen;
    // Cancel has to come first. Both rounds share one filter, and after OK it already holds mode 3
    // and "EDITOR", so there would be no original state left to compare.
    for (const WidgetID button : {uitesthooks::kCancel, uitesthooks::kOk}) {
        ui.Step([&](IWindow *window) {
            ASSERT_TRUE(uidialoghost::Click(window, view_pal_search_job_date::kOverdueJobs));
            ASSERT_TRUE(hostsim::user::SelectTab(window, view_search_job::kRider, 1));
            seen.push_back(Shown(window, view_pal_search_job_users::kRecipientsEdit));
            seen.push_back(uidialoghost::Enabled(window, view_pal_search_job_users::kChooseRecipients)
                               ? "may choose"
                               : "may not choose");
            uidialoghost::Click(window, button);
        });
        // Each round gets a new dialog, so nothing clicked in the cancelled one can reach the
        // second round except through the shared filter.
        DlgSearchJob dialog(&ui.app);
        dialog.SetFilter(&filter);
        ASSERT_EQ(dialog.DoModal(), 0) << log.All();
        if (button == uitesthooks::kCancel) {
            EXPECT_EQ(filter.dueMode, -1) << "cancelled";
            ASSERT_EQ(filter.recipients.GetCount(), 1);
            EXPECT_EQ(testsupport::Narrow(filter.recipients.GetAt(0)), "ADMIN") << "cancelled";
        }
        // A count of 1 also means that this user's list has no "<all>" entry in front, unlike the
        // administrator's list, which the tests below read from index 1.
        if (auto *users = dialog.FindTab<PalSearchJobUsers>(Users::kWindowId))
            EXPECT_EQ(users->GetUsers().GetCount(), 1) << "only the own name";
    }
    // Two entries per round, and both rounds agree: the field shows the own name even while the
    // filter still says "ADMIN".
    EXPECT_EQ(seen, (std::vector<std::string>{"EDITOR", "may not choose", "EDITOR", "may not choose"}));
    EXPECT_EQ(filter.dueMode, 3);
    JobUserCriteriumData criteria;
    filter.ToCriterium(criteria);
    EXPECT_EQ(criteria.dueFilter, 2) << "overdue";
    EXPECT_EQ(testsupport::Narrow(criteria.recipients), "EDITOR");
}

// The filter of the last search comes back from the section "DlgSearchJob" when the job list
// opens the dialog again with an empty filter.
TEST_F(DlgSearchJobTest, TheLastFilterIsKeptInTheDialogsSettingsSection) {
    Login("ADMIN", "Admin-Pass1");
    // Declared before the ini object that uses a path in it. Locals are destroyed in reverse
    // order, so the folder goes last.
    testsupport::TempFolder folder{"vesk-job-search-dialog"};
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/ZI6.ini").c_str());
    UiIniConfig settings(ini);
    uitesthooks::SettingsInUse() = &settings;
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    std::vector<std::string> seen;
    // Round 0 enters a due filter and a folio bound; round 1 enters nothing, reads what the dialog
    // shows and confirms it.
    for (int32_t round = 0; round < 2; ++round) {
        ui.Step([&, round](IWindow *window) {
            if (round == 0) {
                ASSERT_TRUE(uidialoghost::Click(window, view_pal_search_job_date::kOverdueJobs));
                ASSERT_TRUE(hostsim::user::SelectTab(window, view_search_job::kRider, 2));
                hostsim::user::Type(window, view_pal_search_job_document::kLastFolio, u"12");
            } else {
                seen.push_back(Selected(window, view_pal_search_job_date::kOverdueJobs) ? "overdue" : "not overdue");
                ASSERT_TRUE(hostsim::user::SelectTab(window, view_search_job::kRider, 2));
                seen.push_back(Shown(window, view_pal_search_job_document::kLastFolio));
            }
            uidialoghost::Click(window, uitesthooks::kOk);
        });
        // A fresh filter in each round. In round 1 the mode 3 and the folio 12 can therefore come
        // only from what the first dialog left in the settings.
        JobFilter filter;
        DlgSearchJob dialog(&ui.app);
        dialog.SetFilter(&filter);
        ASSERT_EQ(dialog.DoModal(), 0) << log.All();
        EXPECT_EQ(filter.dueMode, 3) << round;
        EXPECT_EQ(filter.lastFolio, 12) << round;
    }
    // The hook keeps a plain pointer to the local settings object, which ends with this test.
    // Without the reset, later tests would find a dangling pointer.
    uitesthooks::SettingsInUse() = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{"overdue", "12"}));
    // GetString reads from the section named in m_section, so it is set first. The default is an
    // empty text, so a missing key fails the comparison with "3".
    ini.m_section = ZTString("DlgSearchJob");
    ZTString value;
    ini.GetString("JobFilterDueMode", value, "");
    EXPECT_STREQ(value.GetText(), "3") << "the filter's keys are in the section";
}

// The project type narrows campaigns and projects; back on "<all>" the project and variant
// choices are closed again.
TEST_F(DlgSearchJobTest, TheProjectTypeNarrowsTheCampaignsAndProjects) {
    Login("ADMIN", "Admin-Pass1");
    std::vector<std::string> projects, campaigns, seen;
    // The step is queued before the dialog exists. It captures this pointer by reference and so
    // sees the address assigned further down, just before DoModal.
    DlgSearchJob *dialog = nullptr;
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_search_job::kRider, 1));
        auto *tab = dialog->FindTab<PalSearchJobUsers>(Users::kWindowId);
        ASSERT_NE(tab, nullptr);
        seen.push_back(uidialoghost::Enabled(window, view_pal_search_job_users::kButton) ? "projects on"
                                                                                         : "projects off");
        // The position in the tab's list is used as the position in the popup. Index 0 is "<all>",
        // so a real type must be found above it.
        const int32_t at = tab->GetProjectTypes().FindText(ZTWString(u"Job demo catalogue"));
        ASSERT_GT(at, 0) << "after <all>";
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_search_job_users::kProjectTypePopup, at));
        // Both lists have to be copied while the type is still chosen; going back to entry 0 below
        // changes what they are narrowed to.
        for (int32_t i = 0; i < tab->GetProjectList().GetCount(); ++i)
            projects.push_back(testsupport::Narrow(*tab->GetProjectList().GetTextAt(i)));
        for (int32_t i = 0; i < tab->GetCampaigns().GetCount(); ++i)
            campaigns.push_back(testsupport::Narrow(*tab->GetCampaigns().GetTextAt(i)));
        seen.push_back(uidialoghost::Enabled(window, view_pal_search_job_users::kButton) ? "projects on"
                                                                                         : "projects off");
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_search_job_users::kProjectTypePopup, 0));
        seen.push_back(uidialoghost::Enabled(window, view_pal_search_job_users::kButton) ? "projects on"
                                                                                         : "projects off");
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    JobFilter filter;
    DlgSearchJob shown(&ui.app);
    dialog = &shown;
    shown.SetFilter(&filter);
    ASSERT_EQ(shown.DoModal(), 0) << log.All();
    EXPECT_EQ(seen, (std::vector<std::string>{"projects off", "projects on", "projects off"}));
    ASSERT_FALSE(projects.empty());
    EXPECT_EQ(projects.front(), "<all>");
    // Only "<all>" has a fixed place, at the front. The catalogue is searched for in the whole
    // list, so the order of the remaining projects is left open.
    EXPECT_NE(std::find(projects.begin(), projects.end(), "Summer catalogue"), projects.end());
    ASSERT_FALSE(campaigns.empty());
    EXPECT_EQ(campaigns.front(), "<all>");
    // With "<all>" chosen the type key is 0 and the list of projects is empty; that is how the
    // filter says "no restriction".
    EXPECT_EQ(filter.catalogType.ktykeyi, 0);
    EXPECT_EQ(filter.catalogs.GetCount(), 0) << "<all> searches no project list";
}

// What the user picks in a selection dialog: the rows with these texts (the first a click, the
// others Ctrl-clicks), then OK; the offered rows are kept.
hostsim::HostUI::DialogStep Pick(std::vector<std::string> texts, std::vector<std::string> &offered) {
    // The texts are copied into the step because it runs long after Pick has returned. The offered
    // rows go out through a reference, so the caller's vector has to outlive DoModal.
    return [texts, &offered](IWindow *window) {
        offered.clear();
        for (const std::u16string &row : selectionuser::Rows(window, view_dlg_select::kList))
            offered.push_back(testsupport::Narrow(ZTWString(row.c_str())));
        selectionuser::Screen screen(window, {view_dlg_select::kList});
        // A plain click starts a new selection and a Ctrl-click adds to it. With the rows "<all>",
        // "Autumn online" and "Autumn paper", picking the last two clicks row 1 and Ctrl-clicks
        // row 2, which leaves "<all>" unselected. With no texts OK confirms whatever the dialog
        // had preselected.
        for (size_t i = 0; i < texts.size(); ++i) {
            const auto at = std::find(offered.begin(), offered.end(), texts[i]);
            ASSERT_NE(at, offered.end()) << texts[i];
            if (i == 0)
                screen.ClickRow(view_dlg_select::kList, int32_t(at - offered.begin()));
            else
                screen.CtrlClickRow(view_dlg_select::kList, int32_t(at - offered.begin()));
        }
        uidialoghost::Click(window, uitesthooks::kOk);
    };
}

// The "..." buttons: every project of the type chosen is "<all>" (searched as no project list),
// one recipient stays that name, every user as submitters is "<all>"; the statuses are offered
// in the working plan's order and one of them is searched.
TEST_F(DlgSearchJobTest, TheSelectionDialogsGiveTheChoiceAndEveryEntryIsAll) {
    Login("ADMIN", "Admin-Pass1");
    std::vector<std::string> projectsOffered, recipientsOffered, submittersOffered, statusesOffered, shown;
    std::vector<std::string> allProjects, allUsers;
    DlgSearchJob *dialog = nullptr;
    // This outer step drives the search dialog. Each "..." button opens a selection dialog, which
    // takes the next queued step while the click is still running. The steps below must therefore
    // be queued in the order of the clicks: projects, recipients, submitters, statuses.
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_search_job::kRider, 1));
        auto *tab = dialog->FindTab<PalSearchJobUsers>(Users::kWindowId);
        ASSERT_NE(tab, nullptr);
        const int32_t at = tab->GetProjectTypes().FindText(ZTWString(u"Job demo catalogue"));
        ASSERT_GT(at, 0);
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_search_job_users::kProjectTypePopup, at));
        // Starts at 1 to leave out "<all>". The picks made from these lists then mark each single
        // entry, and the dialog itself has to recognise that this means all.
        for (int32_t i = 1; i < tab->GetProjectList().GetCount(); ++i)
            allProjects.push_back(testsupport::Narrow(*tab->GetProjectList().GetTextAt(i)));
        for (int32_t i = 1; i < tab->GetUsers().GetCount(); ++i)
            allUsers.push_back(testsupport::Narrow(*tab->GetUsers().GetTextAt(i)));
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_search_job_users::kButton));
        // The click returns only after the selection dialog has closed, so the field already shows
        // the choice made there.
        shown.push_back(Shown(window, view_pal_search_job_users::kProjectEdit));
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_search_job_users::kChooseRecipients));
        shown.push_back(Shown(window, view_pal_search_job_users::kRecipientsEdit));
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_search_job_users::kChooseSubmitters));
        shown.push_back(Shown(window, view_pal_search_job_users::kSubmittersEdit));
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_search_job::kRider, 2));
        auto *documents = dialog->FindTab<PalSearchJobDocument>(Doc::kWindowId);
        ASSERT_NE(documents, nullptr);
        const int32_t plan = documents->GetWorkingPlans().FindText(ZTWString(u"Flyer proofing"));
        ASSERT_GT(plan, 0);
        // Checked before a plan is chosen, so that the same check after the choice proves a
        // change.
        EXPECT_FALSE(uidialoghost::Enabled(window, view_pal_search_job_document::kDocumentStatusEdit));
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_search_job_document::kWorkingPlanPopup, plan));
        EXPECT_TRUE(uidialoghost::Enabled(window, view_pal_search_job_document::kDocumentStatusEdit))
            << "a chosen working plan enables its statuses";
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_search_job_document::kChooseStatuses));
        shown.push_back(Shown(window, view_pal_search_job_document::kDocumentStatusEdit));
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    // The projects' step picks whatever the list offers but "<all>", filled in once it runs.
    ui.Step([&](IWindow *window) { Pick(allProjects, projectsOffered)(window); });
    ui.Step(Pick({"EDITOR"}, recipientsOffered));
    ui.Step([&](IWindow *window) { Pick(allUsers, submittersOffered)(window); });
    ui.Step(Pick({"Approved"}, statusesOffered));
    JobFilter filter;
    DlgSearchJob shownDialog(&ui.app);
    dialog = &shownDialog;
    shownDialog.SetFilter(&filter);
    ASSERT_EQ(shownDialog.DoModal(), 0) << log.All();
    ASSERT_EQ(shownDialog.GetResult(), shownDialog.GetOkButtonId());
    ASSERT_FALSE(allProjects.empty());
    ASSERT_FALSE(projectsOffered.empty());
    EXPECT_EQ(projectsOffered.front(), "<all>");
    // The dialog offers one row more than was collected: the "<all>" that the loop above skipped.
    EXPECT_EQ(projectsOffered.size(), allProjects.size() + 1);
    ASSERT_FALSE(recipientsOffered.empty());
    EXPECT_EQ(recipientsOffered.front(), "<all>") << "the administrator may choose anyone";
    EXPECT_EQ(statusesOffered, (std::vector<std::string>{"<all>", "In proof", "Approved"}))
        << "the plan's order, not sorted";
    EXPECT_EQ(shown, (std::vector<std::string>{"<all>", "EDITOR", "<all>", "Approved"}));
    EXPECT_EQ(filter.catalogs.GetCount(), 0) << "every project is no project list";
    ASSERT_EQ(filter.recipients.GetCount(), 1);
    EXPECT_EQ(testsupport::Narrow(filter.recipients.GetAt(0)), "EDITOR");
    EXPECT_EQ(filter.submitters.GetCount(), 0) << "every user is no submitter list";
    EXPECT_EQ(filter.workingPlan.abpkeyi, 5);
    ASSERT_EQ(filter.objectStatuses.GetCount(), 1);
    // The list hands out its entries as a more general key type. The cast is not checked at run
    // time, so it relies on this list holding status keys.
    EXPECT_EQ(static_cast<const staKeyObj *>(filter.objectStatuses.GetAt(0))->stakeys, 52);
}

// The variants' "..." offers the project variants of the chosen projects under their own names,
// one per variant type; the summer catalogue's variant of no type is not offered beside "<all>"
// (its key would search every type). The field and the search take the variant types. Both of
// the autumn catalogue's variants are every entry, so "<all>".
TEST_F(DlgSearchJobTest, TheVariantsAreOfferedByTheChosenProjectsVariantsAndSearchedByTheirTypes) {
    // The web shop's name in English, the language the content falls back to.
    Sql("INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES (3, 15380161, "
        "110, 'kvtbezc', 'Online shop', '', '');");
    // The name inserted above has to be in the database before the translations are loaded below,
    // or the field could not show "Online shop".
    Login("ADMIN", "Admin-Pass1");
    // The translations as the application's login loads them.
    ASSERT_EQ(LanguageMgr(factory).LoadTranslations(nullptr), 0) << log.All();
    std::vector<std::string> everyProject, autumnBoth, autumnOne, projectsOffered, shown;
    DlgSearchJob *shownDialog = nullptr;
    // Four selection dialogs open from this step, in the order variants, projects, variants,
    // variants, and the four steps queued below answer them in that order.
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_search_job::kRider, 1));
        auto *tab = shownDialog->FindTab<PalSearchJobUsers>(Users::kWindowId);
        ASSERT_NE(tab, nullptr);
        const int32_t at = tab->GetProjectTypes().FindText(ZTWString(u"Job demo catalogue"));
        ASSERT_GT(at, 0);
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_search_job_users::kProjectTypePopup, at));
        // Clicked while no project is chosen yet, to see the variants offered for the whole type.
        // The step that answers it cancels, so the choice of variants stays as it was.
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_search_job_users::kChooseVariants));
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_search_job_users::kButton));
        shown.push_back(Shown(window, view_pal_search_job_users::kProjectEdit));
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_search_job_users::kChooseVariants));
        // Both variants were picked, which is every entry, so "<all>" is shown here. The next
        // round picks one, and the field then shows its type's name, "Online shop", not the row's
        // "Autumn online".
        shown.push_back(Shown(window, view_pal_search_job_users::kVariantsEdit));
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_search_job_users::kChooseVariants));
        shown.push_back(Shown(window, view_pal_search_job_users::kVariantsEdit));
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    ui.Step([&](IWindow *window) {
        for (const std::u16string &row : selectionuser::Rows(window, view_dlg_select::kList))
            everyProject.push_back(testsupport::Narrow(ZTWString(row.c_str())));
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    ui.Step(Pick({"Autumn catalogue"}, projectsOffered));
    ui.Step(Pick({"Autumn online", "Autumn paper"}, autumnBoth));
    ui.Step(Pick({"Autumn online"}, autumnOne));
    JobFilter filter;
    DlgSearchJob dialog(&ui.app);
    shownDialog = &dialog;
    dialog.SetFilter(&filter);
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    ASSERT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    // The same rows as for the autumn catalogue alone, since the summer catalogue's variant has no
    // type and adds no row.
    EXPECT_EQ(everyProject, (std::vector<std::string>{"<all>", "Autumn online", "Autumn paper"}));
    EXPECT_EQ(autumnBoth, (std::vector<std::string>{"<all>", "Autumn online", "Autumn paper"}));
    // The earlier choice of both variants must not change what is offered the next time.
    EXPECT_EQ(autumnOne, autumnBoth);
    EXPECT_EQ(shown, (std::vector<std::string>{"Autumn catalogue", "<all>", "Online shop"}))
        << "the field names the variant type in the content language";
    EXPECT_EQ(filter.catalogType.ktykeyi, 8600090);
    ASSERT_EQ(filter.catalogs.GetCount(), 1);
    EXPECT_EQ(static_cast<const katKeyObj *>(filter.catalogs.GetAt(0))->katkeyi, 15380002);
    ASSERT_EQ(filter.variantTypes.GetCount(), 1);
    // This is the key the inserted name belongs to: the search takes the variant type, although
    // the user picked a row named after the project's variant.
    EXPECT_EQ(static_cast<const kvtKeyObj *>(filter.variantTypes.GetAt(0))->kvtkeyi, 15380161);
}

// Without the right the user list is the own name only: choosing it as submitter is every
// entry, so "<all>".
TEST_F(DlgSearchJobTest, AUserWhoMayNotSeeAllJobsChoosingTheOwnNameAsSubmitterGetsAll) {
    Login("EDITOR", "Editor-Pass2");
    std::vector<std::string> offered;
    // A start value that matches neither "<all>" nor an empty field, so a step that ends early
    // cannot pass as a result.
    std::string submitters = "unread";
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_search_job::kRider, 1));
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_search_job_users::kChooseSubmitters));
        submitters = Shown(window, view_pal_search_job_users::kSubmittersEdit);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    ui.Step(Pick({"EDITOR"}, offered));
    JobFilter filter;
    // The filter starts with a submitter this user's list does not offer, so the empty list at the
    // end shows that OK replaced it.
    ASSERT_EQ(filter.submitters.Add(ZTWString(u"ADMIN")), 0);
    DlgSearchJob dialog(&ui.app);
    dialog.SetFilter(&filter);
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    // One row and no "<all>" in front of it. Picking one of one is the complete list, and so the
    // field shows "<all>" and the filter keeps no submitter.
    EXPECT_EQ(offered, std::vector<std::string>{"EDITOR"});
    EXPECT_EQ(submitters, "<all>");
    EXPECT_EQ(filter.submitters.GetCount(), 0);
}

// A user whose rights reach only the projects holding a document of theirs is offered only
// those projects of the type chosen, however many the type has.
TEST_F(DlgSearchJobTest, AUserWithoutTheGlobalRightIsOfferedOnlyTheProjectsOfTheirDocuments) {
    // A right of the editor's on the patio document of the summer catalogue.
    Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES "
        "(15380101, 150, 8600011, 0, 'EDITOR', 0, 2);");
    // Login also loads the user's rights, so the row above is inserted first.
    Login("EDITOR", "Editor-Pass2");
    std::vector<std::string> projects;
    DlgSearchJob *dialog = nullptr;
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_search_job::kRider, 1));
        auto *tab = dialog->FindTab<PalSearchJobUsers>(Users::kWindowId);
        ASSERT_NE(tab, nullptr);
        const int32_t at = tab->GetProjectTypes().FindText(ZTWString(u"Job demo catalogue"));
        ASSERT_GT(at, 0) << "after <all>";
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_search_job_users::kProjectTypePopup, at));
        // Read from index 0, with "<all>" included, so that the exact comparison below also fails
        // if a further project is offered.
        for (int32_t i = 0; i < tab->GetProjectList().GetCount(); ++i)
            projects.push_back(testsupport::Narrow(*tab->GetProjectList().GetTextAt(i)));
        // Only the offer matters here, so the dialog is cancelled and the filter is not looked at
        // afterwards.
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    JobFilter filter;
    DlgSearchJob shown(&ui.app);
    dialog = &shown;
    shown.SetFilter(&filter);
    ASSERT_EQ(shown.DoModal(), 0) << log.All();
    EXPECT_EQ(projects, (std::vector<std::string>{"<all>", "Summer catalogue"})) << "not the autumn catalogue";
}

} // namespace dlg_search_job_test
