// A user without the global right and without the right to see all jobs at the desk, with the
// plug-in in the headless host: the administrator's login moved onto a clerk's role in the test's
// copy and in the job server's database (put back at the end). The developer's switch and a search
// filter naming another user stand in the user's own INI file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/DlgError.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/PostedMessageLog.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace jobs_rights_host_test {

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;
constexpr WidgetID kAlertText = 0xAD516, kAlertOk = 0x602;

// The jobs palette and its buttons in the order the palette makes them.
constexpr WidgetID kJobs = 0xAD4E4, kJobList = 0xAD515, kJobFilter = 0xAD520;
constexpr WidgetID kButtons[11] = {0xAD516, 0xAD517, 0xAD518, 0xAD519, 0xAD51A, 0xAD51B,
                                   0xAD51F, 0xAD51D, 0xAD51E, 0xAD522, 0xAD51C};
constexpr WidgetID kOpenAt = 3;
// The image browser and its thumbnail list.
constexpr WidgetID kBrowser = 0xAD4CF, kImageList = 0xAD529;

// The clerk: word 1 without the global right's bits (0x6), word 2 without "MaySeeAllJobs" and
// "MayEditAllJobs", word 3 with the right to make jobs.
const char *const kClerkRights =
    "INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (33009001, 'Job clerk', 249, 15, "
    "536870912, 0);"
    "DELETE FROM brz WHERE brzbnunamc = 'ADMIN';"
    "INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('ADMIN', 33009001);";
// A job of hers in work, sent to her, with one image attached; one in work in the cover's workflow
// that another user sent her.
const char *const kClerkJob =
    "INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, "
    "aufstas, auftyps, aufcons) VALUES (33009101, 0, 0, 51, 'ADMIN', '', 0, 'Sort the kettles', 2, 1, 0);"
    "INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (33009101, 0, 0, "
    "'ADMIN', 0, 0);"
    "INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES (33009101, 140, 4101, 0, "
    "'Kettle');"
    "INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, "
    "aufstas, auftyps, aufcons) VALUES (33009102, 0, 70, 51, 'EDITOR', '', 0, 'Check the cover texts', 2, 1, 0);"
    "INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (33009102, 0, 0, "
    "'ADMIN', 0, 0);"
    // One of hers with the kettle and the patio document (two folio versions, two layout variants
    // with a file) attached: Open asks which.
    "INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, "
    "aufstas, auftyps, aufcons) VALUES (33009104, 0, 0, 51, 'ADMIN', '', 0, 'Place the kettle', 2, 1, 0);"
    "INSERT INTO afn (afnaufkeyi, afnrolkeyi, afnagrkeyi, afnbnunamc, afnpros, afnflgi) VALUES (33009104, 0, 0, "
    "'ADMIN', 0, 0);"
    "INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES (33009104, 140, 4101, 0, "
    "'Kettle');"
    "INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES (33009104, 150, 15380101, "
    "8600011, 'Patio');";

// Two open marks on the cover of her workflow job's document: a graphics correction (kind 1) and
// a rectangle (kind 6).
const char *const kCoverMarks =
    "INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, korpoyi, "
    "korshas, korsyms, korflfs) VALUES (33009401, 0, 62, 160, 0, 'Cover picture', 1, 0, 0, 1, 1, 0), (33009402, 0, "
    "62, 160, 100, 'Cover frame', 2, 0, 0, 1, 6, 0);";
constexpr int32_t kMarkColumnWidth = 20;
// A new job of hers, not yet in work.
const char *const kClerkNewJob =
    "INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, "
    "aufstas, auftyps, aufcons) VALUES (33009103, 0, 0, 51, 'ADMIN', '', 0, 'Label the kettles', 0, 1, 0);";
// A hundred more new jobs of hers, for the export's waiting message.
const char *const kManyJobs =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
    "INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, aufendstas, aufbezc, "
    "aufstas, auftyps, aufcons) SELECT 33009200 + i, 0, 0, 51, 'ADMIN', '', 0, 'Stack job ' || i || CASE i WHEN 100 "
    "THEN char(9) || 'with a tab' || char(13) || 'and a return' ELSE '' END, 1, 1, 0 FROM n;";
const char *const kDropManyJobs = "DELETE FROM auf WHERE aufkeyi BETWEEN 33009201 AND 33009300;";

class JobsRightsHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        testsupport::RunSql(m_database, std::string(kClerkRights) + kClerkJob + kCoverMarks + MoreSql());
        // The job server learns of her rights only later in the test.
        m_serverRoles = testsupport::QueryText(ServerDatabase(),
                                               "SELECT group_concat('(''ADMIN'', ' || brzrolkeyi || ')') FROM brz "
                                               "WHERE brzbnunamc = 'ADMIN'");
        ASSERT_FALSE(m_serverRoles.empty());
        testsupport::RunSql(ServerDatabase(), kClerkJob);
        m_serverChanged = true;
        host = plugintest::StartDeskHost(folder, m_env);
        std::vector<testsupport::ProfileIniValue> settings = {{"PalDebug", "Active", "y"},
                                                              {"PalJobList", "CurrentFilter", "13"},
                                                              {"DlgSearchJob", "JobFilterRecipients", "BOB,EDITOR"}};
        // Her list layout: ID and Title, then the nine correction columns, the others behind.
        const auto column = [&settings](int32_t id, int32_t position, int32_t width) {
            settings.push_back({"PalJobList", "JobListBoxDataOrder" + std::to_string(id), std::to_string(position)});
            settings.push_back({"PalJobList", "JobListBoxDataWidth" + std::to_string(id), std::to_string(width)});
        };
        column(1, 0, 60);
        column(2, 1, 130);
        for (int32_t kind = 0; kind < 9; ++kind)
            column(300 + kind, 2 + kind, kMarkColumnWidth);
        // Then project, working pages and, just out of view, the due date.
        column(102, 11, 70);
        column(103, 12, 70);
        column(12, 13, 110);
        MoreSettings(settings);
        plugintest::WriteDeskProfile(folder, m_database, s_standin, kUser, kPassword, settings);
        // The login tells the clerk once that her document changes are not saved.
        host->ScriptDo([this](IWindow *alert) {
            m_loginTold = psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kAlertText));
            hostsim::user::Click(alert, kAlertOk);
        });
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        for (int i = 0; i < 4; ++i)
            host->RunIdle(kIdleStep);
    }
    void TearDown() override {
        plugintest::EndDeskSession(host, nullptr, m_env);
        // The job server's database is every test's of this program: the administrator's roles back.
        if (m_serverChanged)
            testsupport::RunSql(
                ServerDatabase(),
                "DELETE FROM brz WHERE brzbnunamc = 'ADMIN';"
                "INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES " +
                    m_serverRoles +
                    ";"
                    "DELETE FROM rol WHERE rolkeyi = 33009001;"
                    "DELETE FROM aat WHERE aataufkeyi IN (33009101, 33009104); DELETE FROM afn WHERE afnaufkeyi IN "
                    "(33009101, 33009102, 33009104); DELETE FROM auf WHERE aufkeyi IN (33009101, 33009102, 33009103, "
                    "33009104);" +
                    kDropManyJobs);
    }
    // What a fixture of its own adds to the client's database copy and to her settings file
    // before the login.
    virtual std::string MoreSql() const { return ""; }
    virtual void MoreSettings(std::vector<testsupport::ProfileIniValue> &) const {}
    std::string ServerDatabase() const { return s_standin.Folder() + "/users.db"; }
    std::vector<std::string> Drawn(WidgetID panel, WidgetID id) {
        std::vector<std::string> texts;
        for (const std::u16string &text : host->DrawnTextsInPanel(panel, id))
            texts.push_back(psys::Utf16ToUtf8(text));
        return texts;
    }
    std::vector<std::string> Entries(WidgetID panel, WidgetID id) {
        std::vector<std::string> names;
        InterfacePtr<IStringListControlData> items(host->PanelWidget(panel, id), IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            names.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
        return names;
    }
    std::string Buttons() {
        std::string on;
        for (const WidgetID id : kButtons) {
            IControlView *view = host->PanelWidget(kJobs, id);
            on += view && view->IsEnabled() ? '1' : '0';
        }
        return on;
    }
    // The value of a key in a section of the user's settings file; "unset" when it has none.
    std::string Setting(const std::string &section, const std::string &key) {
        std::ifstream ini(testsupport::TestProfile(folder.Local("profile")).IniFile());
        bool inSection = false;
        for (std::string line; std::getline(ini, line);) {
            line = line.substr(0, line.find_last_not_of('\r') + 1);
            if (!line.empty() && line[0] == '[')
                inSection = line == "[" + section + "]";
            else if (inSection && line.rfind(key + "=", 0) == 0)
                return line.substr(key.size() + 1);
        }
        return "unset";
    }
    static bool Holds(const std::vector<std::string> &texts, const std::string &text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    testsupport::TempFolder folder{"vesk-jobs-rights-host"};
    std::string m_database;
    bool m_serverChanged = false;
    std::string m_loginTold;
    std::string m_serverRoles;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
};

// The developer's switch alone makes neither the debug palette nor the settings dialog's
// Configuration tab. The jobs palette offers only the user's own filters; the search filter of the
// edited INI is asked for the user's own jobs, and the server lists no one else's under any filter.
// Her job search names only her as recipient and searches each due filter by its code. The
// buttons enable by the selection and the user's rights, and "Open" on a job whose one
// attachment is an image shows it in the image browser; with a document beside it the open form
// takes the image alone. A job another user sent her is neither
// deleted (the palette refuses) nor set to done (the job server refuses). An export into a folder
// that does not exist is told.
TEST_F(JobsRightsHostTest, WithoutTheRightsTheSwitchOpensNoConfigurationAndTheJobListStaysTheUsers) {
    constexpr WidgetID kDebugPalette = 0xAD4E2, kSettingsTabs = 0xAD591, kCancel = 0x603;
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(m_loginTold, "You are not permitted to edit documents. Changes will not be saved.");
    EXPECT_EQ(host->Panel(kDebugPalette), nullptr) << "the switch without the global right";
    std::vector<std::u16string> titles;
    host->ScriptDo([&](IWindow *window) {
        titles = hostsim::user::DrawnTexts(window, kSettingsTabs);
        hostsim::user::Click(window, kCancel);
    });
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Configuration..."))
        << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(titles, (std::vector<std::u16string>{u"General", u"Folder", u"Asset", u"Highlight", u"Components",
                                                   u"Change notification", u"Configuration"}))
        << "the tabs, then the list's column title";

    // The palette comes up on the user's filter of the INI file, which names other users as
    // recipients. The job server still takes her for one who sees all jobs: the palette itself
    // asks for her own.
    host->ShowPanel(kJobs);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->IsPanelShown(kJobs)) << host->DumpPanels();
    const std::vector<std::string> filtered = Drawn(kJobs, kJobList);
    EXPECT_TRUE(Holds(filtered, "Sort the kettles")) << ::testing::PrintToString(filtered);
    EXPECT_FALSE(Holds(filtered, "Proof the garden p...")) << "sent to BOB: " << ::testing::PrintToString(filtered);
    EXPECT_FALSE(Holds(filtered, "Check the prices")) << ::testing::PrintToString(filtered);
    EXPECT_EQ(Entries(kJobs, kJobFilter),
              (std::vector<std::string>{"My jobs", "My current open jobs", "My jobs due today", "My overdue jobs",
                                        "My jobs of the selected objects",
                                        "My jobs of the selected objects (with attachments)", "Jobs submitted by me",
                                        "User defined filter"}));

    // Once the job server knows her rights too, "My jobs" lists her own and none of the others.
    testsupport::RunSql(ServerDatabase(), kClerkRights);
    ASSERT_TRUE(host->ChooseInPanel(kJobs, kJobFilter, 0));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> rows = Drawn(kJobs, kJobList);
    EXPECT_TRUE(Holds(rows, "Sort the kettles")) << ::testing::PrintToString(rows);
    EXPECT_TRUE(Holds(rows, "Retouch the chairs")) << ::testing::PrintToString(rows);
    EXPECT_FALSE(Holds(rows, "Check the prices")) << ::testing::PrintToString(rows);
    EXPECT_FALSE(Holds(rows, "Proof the garden p...")) << ::testing::PrintToString(rows);

    // Her own search: the recipients are her own name whatever the settings named, and she may not
    // choose others; each due filter is searched by its code, on the job server's clock pinned to
    // 2027-01-02 10:00 UTC: the kettles start tomorrow and are due today, the cover texts were
    // due yesterday.
    {
        constexpr WidgetID kRecipientsShown = 0xAD56F, kChooseRecipients = 0xAD572, kChooseSubmitters = 0xAD58B,
                           kSearchTabs = 0xAD567, kOk = 0x602;
        struct ServerClock {
            servicestest::SuiteStandin &standin;
            ~ServerClock() { standin->Control("soap jobs-clock=0"); }
        } serverClock{s_standin};
        ASSERT_EQ(s_standin->Control("soap jobs-clock=1798884000"), "ok\n");
        testsupport::RunSql(ServerDatabase(),
                            "UPDATE auf SET aufvond = '2027-01-03 08:00:00', aufbisd = '2027-01-02 18:00:00' WHERE "
                            "aufkeyi = 33009101; UPDATE auf SET aufbisd = '2027-01-01 12:00:00' WHERE aufkeyi = "
                            "33009102;");
        const struct {
            WidgetID radio;
            bool kettles, cover;
            const char *name;
        } dues[] = {
            {0xAD583, false, true, "current open"}, {0xAD584, false, true, "overdue"},
            {0xAD585, true, false, "due today"},    {0xAD586, true, false, "future"},
        };
        // Each opening shows the due radio of the search before, read back from the settings.
        std::vector<WidgetID> shownAtOpen;
        for (const auto &due : dues) {
            std::string recipients = "unread";
            bool mayChooseRecipients = true, mayChooseSubmitters = false;
            host->ScriptDo([&](IWindow *dialog) {
                for (WidgetID radio = 0xAD582; radio <= 0xAD586; ++radio) {
                    InterfacePtr<ITriStateControlData> on(hostsim::user::Find(dialog, radio),
                                                          ITriStateControlData::kDefaultIID);
                    if (on && on->IsSelected())
                        shownAtOpen.push_back(radio);
                }
                ASSERT_TRUE(hostsim::user::Click(dialog, due.radio));
                ASSERT_TRUE(hostsim::user::SelectTab(dialog, kSearchTabs, 1));
                recipients = psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, kRecipientsShown));
                IControlView *chooseRecipients = hostsim::user::Find(dialog, kChooseRecipients);
                IControlView *chooseSubmitters = hostsim::user::Find(dialog, kChooseSubmitters);
                mayChooseRecipients = chooseRecipients && chooseRecipients->IsEnabled();
                mayChooseSubmitters = chooseSubmitters && chooseSubmitters->IsEnabled();
                hostsim::user::Click(dialog, kOk);
            });
            const std::vector<std::string> filters = Entries(kJobs, kJobFilter);
            ASSERT_TRUE(host->ChooseInPanel(kJobs, kJobFilter, static_cast<int32_t>(filters.size()) - 1));
            host->RunIdle(kIdleStep);
            ASSERT_EQ(host->CountScriptSteps(), 0u) << due.name;
            EXPECT_EQ(recipients, "ADMIN") << due.name;
            EXPECT_FALSE(mayChooseRecipients) << due.name;
            EXPECT_TRUE(mayChooseSubmitters) << due.name;
            const std::vector<std::string> found = Drawn(kJobs, kJobList);
            EXPECT_EQ(Holds(found, "Sort the kettles"), due.kettles) << due.name << ::testing::PrintToString(found);
            EXPECT_EQ(Holds(found, "Check the cover texts"), due.cover) << due.name << ::testing::PrintToString(found);
        }
        ASSERT_TRUE(host->ChooseInPanel(kJobs, kJobFilter, 0));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(shownAtOpen, (std::vector<WidgetID>{0xAD582, 0xAD583, 0xAD584, 0xAD585}))
            << "all jobs first: the settings named no due filter";
        // The search kept her own name in the dialog's section.
        EXPECT_EQ(Setting("DlgSearchJob", "JobFilterRecipients"), "ADMIN");
    }

    // The correction markers in their columns of the cover job's row, in the markers' colour: the
    // graphics correction's filled square in the second correction column, the rectangle's
    // outline five columns right of it; no other row has one.
    {
        IControlView *jobsShown = host->Panel(kJobs);
        ASSERT_NE(jobsShown, nullptr);
        host->Drawing().AddWindow(jobsShown);
        jobsShown->Invalidate();
        host->RunUpdatePass();
        const std::vector<hostsim::ui::DrawOp> ops = host->TakeDrawing(jobsShown);
        host->Drawing().RemoveWindow(jobsShown);
        struct Mark {
            std::string shape;
            double left, top;
        };
        std::vector<Mark> marks;
        std::map<std::string, double> rowTop; // a text's baseline
        std::vector<double> colour;
        std::function<void(const std::vector<hostsim::ui::DrawOp> &)> walk = [&](const auto &list) {
            for (const hostsim::ui::DrawOp &op : list) {
                if (op.name == "setrgbcolor")
                    colour = op.values;
                const bool markColour = colour.size() == 3 && std::abs(colour[0] - 226 / 255.0) < 0.01 &&
                                        colour[1] < 0.01 && std::abs(colour[2] - 122 / 255.0) < 0.01;
                if (markColour && op.values.size() == 4 && (op.name == "rectfill" || op.name == "rectstroke")) {
                    const double w = op.values[2] - op.values[0], h = op.values[3] - op.values[1];
                    const std::string shape = op.name + " " + std::to_string(int(w)) + "x" + std::to_string(int(h));
                    if (!(op.name == "rectstroke" && w == 8 && h == 8)) // the square's own edge
                        marks.push_back({shape, op.values[0], op.values[1]});
                }
                if (op.name == "show" && op.values.size() >= 2)
                    rowTop.emplace(psys::Utf16ToUtf8(op.text), op.values[1]);
                walk(op.nested);
            }
        };
        walk(ops);
        ASSERT_EQ(marks.size(), 2u) << ::testing::PrintToString(rows);
        // Each centred in its cell: the correction columns start after ID (60) and Title (130).
        const auto cellOf = [](const Mark &mark, double width) {
            return (mark.left - (kMarkColumnWidth - width) / 2 - 190) / kMarkColumnWidth;
        };
        EXPECT_EQ(marks[0].shape, "rectfill 8x8");
        EXPECT_NEAR(cellOf(marks[0], 8), 1, 0.05) << marks[0].left;
        EXPECT_EQ(marks[1].shape, "rectstroke 12x8");
        EXPECT_NEAR(cellOf(marks[1], 12), 6, 0.05) << marks[1].left;
        // In the cover job's row: the first line of text drawn below the marker's top is that row's.
        for (const Mark &mark : marks) {
            double below = 1e9;
            for (const auto &[text, top] : rowTop)
                if (top > mark.top && top < below)
                    below = top;
            EXPECT_DOUBLE_EQ(below, rowTop["Check the cover texts"]) << mark.shape << " at " << mark.top;
        }
    }

    // New, duplicate, edit, open, update, done, assets, back, document jobs, export, delete.
    struct Case {
        const char16_t *job;
        const char *buttons;
        const char *why;
    };
    const Case cases[] = {
        {nullptr, "10001000010", "nothing chosen: new, update, export"},
        {u"Sort the kettles", "11111110011", "her own job in work with one image attached"},
        {u"Check the cover texts", "10101100111",
         "sent to her by another user in the cover's workflow: no duplicate, its document's jobs"},
        {u"Crop the chairs", "10101000011", "a workflow job: no duplicate without the right; no state to finish"},
    };
    EXPECT_EQ(Buttons(), cases[0].buttons) << cases[0].why;
    for (const Case &c : cases) {
        if (!c.job)
            continue;
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, c.job)) << ::testing::PrintToString(rows);
        host->RunIdle(kIdleStep);
        EXPECT_EQ(Buttons(), c.buttons) << c.why;
    }

    // "All jobs of the document" on the job of the cover's workflow lists that document's jobs,
    // hers only; "Back" turns on and the button itself off. "Back" brings her "My jobs" again and
    // turns off.
    constexpr int32_t kBackAt = 7, kDocumentJobsAt = 8;
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"Check the cover texts"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kJobs, kButtons[kDocumentJobsAt]));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> documentJobs = Drawn(kJobs, kJobList);
    EXPECT_TRUE(Holds(documentJobs, "Check the cover texts")) << ::testing::PrintToString(documentJobs);
    for (const char *other : {"Sort the kettles", "Retouch the chairs", "Check the prices", "Proof the cover"})
        EXPECT_FALSE(Holds(documentJobs, other)) << other << ": another document's or EDITOR's";
    const std::string documentButtons = Buttons();
    EXPECT_EQ(documentButtons[kBackAt], '1') << documentButtons;
    EXPECT_EQ(documentButtons[kDocumentJobsAt], '0') << documentButtons;
    ASSERT_TRUE(host->ClickInPanel(kJobs, kButtons[kBackAt]));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(Drawn(kJobs, kJobList), rows);
    InterfacePtr<IListSelection> chosenFilter(host->PanelWidget(kJobs, kJobFilter), IListSelection::kDefaultIID);
    ASSERT_TRUE(chosenFilter);
    EXPECT_EQ(chosenFilter->GetSelected(), 0) << "My jobs";
    EXPECT_EQ(Buttons()[kBackAt], '0') << "no previous filter kept";

    // Open on the job whose only attachment is an image: the image browser shows it.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"Sort the kettles"));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kJobs, kButtons[kOpenAt]));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(host->IsPanelShown(kBrowser)) << host->DumpPanels();
    const std::vector<std::string> shown = Drawn(kBrowser, kImageList);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const std::string &t) {
        return t.find("Kettle") != std::string::npos;
    })) << ::testing::PrintToString(shown);
    // "Show assets on light table" shows the job's images in the browser as well.
    constexpr int32_t kAssetsAt = 6;
    host->HidePanel(kBrowser);
    ASSERT_FALSE(host->IsPanelShown(kBrowser));
    ASSERT_TRUE(host->ClickInPanel(kJobs, kButtons[kAssetsAt]));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(host->IsPanelShown(kBrowser)) << host->DumpPanels();
    const std::vector<std::string> assets = Drawn(kBrowser, kImageList);
    EXPECT_TRUE(std::any_of(assets.begin(), assets.end(), [](const std::string &t) {
        return t.find("Kettle") != std::string::npos;
    })) << ::testing::PrintToString(assets);

    // Open on the job with the kettle and a document: the document offers its folio versions and
    // its layout variants, the standard one with its bullet; the form becomes valid when the
    // kettle alone is chosen, OK shows it in the image browser, and the form keeps the asset.
    host->HidePanel(kBrowser);
    ASSERT_FALSE(host->IsPanelShown(kBrowser));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"Place the kettle"));
    host->RunIdle(kIdleStep);
    constexpr WidgetID kAttachmentTree = 0xAD57E, kFolios = 0xAD578, kLayouts = 0xAD57B, kOpenOk = 0x602;
    std::vector<std::string> attached, folios, layouts;
    bool okBefore = true, okForDocument = true, okForAsset = false;
    host->ScriptDo([&](IWindow *dialog) {
        const auto items = [&](WidgetID id, std::vector<std::string> &names) {
            InterfacePtr<IStringListControlData> list(hostsim::user::Find(dialog, id),
                                                      IStringListControlData::kDefaultIID);
            for (int32_t i = 0; list && i < list->Length(); ++i)
                names.push_back(psys::Utf16ToUtf8(list->GetString(i).GetUTF16()));
        };
        IControlView *ok = hostsim::user::Find(dialog, kOpenOk);
        okBefore = ok && ok->IsEnabled();
        for (const std::u16string &text : hostsim::user::DrawnTexts(dialog, kAttachmentTree))
            attached.push_back(psys::Utf16ToUtf8(text));
        for (const std::string &label : attached)
            if (label != "Kettle")
                ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kAttachmentTree, psys::Utf8ToUtf16(label)));
        items(kFolios, folios);
        items(kLayouts, layouts);
        okForDocument = ok && ok->IsEnabled();
        ASSERT_TRUE(hostsim::user::ClickDrawnText(dialog, kAttachmentTree, u"Kettle"));
        okForAsset = ok && ok->IsEnabled();
        hostsim::user::Click(dialog, kOpenOk);
    });
    ASSERT_TRUE(host->ClickInPanel(kJobs, kButtons[kOpenAt]));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the open form came up";
    EXPECT_TRUE(Holds(attached, "Kettle")) << ::testing::PrintToString(attached);
    EXPECT_EQ(attached.size(), 2u) << ::testing::PrintToString(attached);
    EXPECT_FALSE(okBefore) << "two attachments, nothing chosen";
    EXPECT_EQ(folios, (std::vector<std::string>{"Select...", "Main", "Reprint"}));
    EXPECT_EQ(layouts, (std::vector<std::string>{"Select...", "Print \u2022", "Web"}))
        << "the variant without a file is not offered";
    EXPECT_FALSE(okForDocument) << "the document, nothing chosen";
    EXPECT_TRUE(okForAsset) << "the asset alone is a complete choice";
    EXPECT_TRUE(host->IsPanelShown(kBrowser)) << host->DumpPanels();
    EXPECT_EQ(Setting("PalJobAttachmentOpen", "Objtyp"), "15");
    EXPECT_EQ(Setting("PalJobAttachmentOpen", "Pickeyi"), "4101");

    // The job another user sent her: the palette refuses to delete it; set to done passes the
    // palette's checks, and the job server refuses it with its fault, writing nothing.
    std::vector<std::string> told;
    const auto answer = [&] {
        host->ScriptDo([&](IWindow *alert) {
            told.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kAlertText)));
            hostsim::user::Click(alert, kAlertOk);
        });
    };
    constexpr int32_t kUpdateAt = 4, kDoneAt = 5, kDeleteAt = 10;
    for (const int32_t button : {kDeleteAt, kDoneAt}) {
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"Check the cover texts"));
        host->RunIdle(kIdleStep);
        answer();
        answer();
        ASSERT_TRUE(host->ClickInPanel(kJobs, kButtons[button]));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the question and the refusal";
    }
    // Her own job in work that the job server does not let her finish: the palette says so and
    // asks the server to finish nothing.
    {
        struct FinishableAgain {
            servicestest::SuiteStandin &standin;
            ~FinishableAgain() { standin->Control("soap jobs-unfinishable="); }
        } finishableAgain{s_standin};
        ASSERT_EQ(s_standin->Control("soap jobs-unfinishable=33009101"), "ok\n");
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"Sort the kettles"));
        host->RunIdle(kIdleStep);
        ASSERT_EQ(s_standin->Control("soap clear"), "ok\n");
        answer();
        answer();
        ASSERT_TRUE(host->ClickInPanel(kJobs, kButtons[kDoneAt]));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the question and the refusal";
        const std::string calls = s_standin->Control("soap calls");
        EXPECT_NE(calls.find("JobsExtService.maySetToDone("), std::string::npos) << calls;
        EXPECT_EQ(calls.find("setJobsToDone"), std::string::npos) << calls;
        EXPECT_TRUE(Holds(Drawn(kJobs, kJobList), "Sort the kettles"));
    }
    EXPECT_EQ(told, (std::vector<std::string>{
                        "Are you sure you want to delete the job?",
                        "You do not have permission to carry out this function.", "Do you want to set the job to done?",
                        "SOAP Web service error. : faultcode: \"ns1:VWSError_10\", faultstring: \"the user ADMIN may "
                        "not edit job 33009102\"",
                        "Do you want to set the job to done?", "You are not allowed to set the selected jobs to done."}));
    // The list exported into a folder that does not exist: the palette says so.
    constexpr int32_t kExportAt = 9;
    answer();
    host->AnswerSaveFile(folder.Local("missing/jobs.txt"));
    ASSERT_TRUE(host->ClickInPanel(kJobs, kButtons[kExportAt]));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the export's failure was told";
    ASSERT_EQ(told.size(), 7u);
    EXPECT_EQ(told[6], "Error on opening") << "the export's failure";
    EXPECT_FALSE(std::filesystem::exists(folder.Local("missing")));
    EXPECT_EQ(testsupport::QueryText(ServerDatabase(), "SELECT aufstas FROM auf WHERE aufkeyi = 33009102"), "2")
        << "neither deleted nor done";
    EXPECT_EQ(testsupport::QueryText(ServerDatabase(), "SELECT aufstas FROM auf WHERE aufkeyi = 33009101"), "2")
        << "not done where the server does not allow it";

    // With a hundred more jobs of hers "My jobs" is exported after a message that says how many
    // there are; the file has one line for each of them after the header. With 99 the export
    // says nothing.
    testsupport::RunSql(ServerDatabase(), kManyJobs);
    // Pages of 40 keep the searches few; the searches of the other tests take the short ones.
    struct ShortPagesAgain {
        servicestest::SuiteStandin &standin;
        ~ShortPagesAgain() { standin->Control("soap jobs-page-size=3"); }
    } shortPagesAgain{s_standin};
    ASSERT_EQ(s_standin->Control("soap jobs-page-size=40"), "ok\n");
    const auto exportLines = [&](const std::string &file) {
        host->AnswerSaveFile(file);
        EXPECT_TRUE(host->ClickInPanel(kJobs, kButtons[kExportAt]));
        host->RunIdle(kIdleStep);
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> lines;
        for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(text.substr(at, end - at));
        return lines;
    };
    std::vector<std::string> waited;
    host->ScriptDo([&](IWindow *alert) {
        waited.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kAlertText)));
        hostsim::user::Click(alert, kAlertOk);
    });
    const std::vector<std::string> many = exportLines(folder.Local("many.txt"));
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the waiting message";
    ASSERT_GE(many.size(), 101u);
    const size_t manyJobs = many.size() - 1;
    EXPECT_EQ(waited, std::vector<std::string>{"There are " + std::to_string(manyJobs) +
                                               " jobs to be exported. Please wait a moment!"});
    EXPECT_EQ(std::count_if(many.begin(), many.end(),
                            [](const std::string &line) { return line.find("\tStack job ") != std::string::npos; }),
              100);
    // A cell for each of the 37 columns and the 9 correction columns, each followed by a TAB; a
    // TAB or CR in a title is a blank, so no column moves.
    for (const std::string &line : many)
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 46) << line;
    EXPECT_EQ(std::count_if(many.begin(), many.end(),
                            [](const std::string &line) {
                                return line.find("\tStack job 100 with a tab and a return\t") != std::string::npos;
                            }),
              1);
    testsupport::RunSql(ServerDatabase(), "DELETE FROM auf WHERE aufkeyi BETWEEN 33009201 AND " +
                                              std::to_string(33009200 + manyJobs - 99) + ";");
    EXPECT_EQ(exportLines(folder.Local("fewer.txt")).size(), 100u) << "the header and 99 jobs";
    EXPECT_EQ(waited.size(), 1u) << "no message for 99";

    // With the short pages again, "Update" fetches the first three pages of her list; turning the
    // wheel down brings rows of later pages into view, which fetches them.
    ASSERT_EQ(s_standin->Control("soap jobs-page-size=3"), "ok\n");
    const auto pagesFetched = [&] {
        const std::string calls = s_standin->Control("soap calls");
        size_t pages = 0;
        for (size_t at = calls.find("JobsExtService.getJobsPaged("); at != std::string::npos;
             at = calls.find("JobsExtService.getJobsPaged(", at + 1))
            ++pages;
        return pages;
    };
    ASSERT_EQ(s_standin->Control("soap clear"), "ok\n");
    ASSERT_TRUE(host->ClickInPanel(kJobs, kButtons[kUpdateAt]));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(pagesFetched(), 3u);
    const std::vector<std::string> firstPages = Drawn(kJobs, kJobList);
    ASSERT_TRUE(host->TurnWheelInPanel(kJobs, kJobList, u"Sort the kettles", -9));
    host->RunIdle(kIdleStep);
    EXPECT_GT(pagesFetched(), 3u);
    EXPECT_LT(pagesFetched(), 34u) << "only the pages of the rows drawn";
    EXPECT_NE(Drawn(kJobs, kJobList), firstPages);

    // Reloaded in long pages with one more new job of hers, the list is complete at once: a click
    // on "Title" orders it on the client, with no search sent. Her job in work chosen with the new
    // one below it and set to done leaves the list, and the new one stays the chosen row.
    testsupport::RunSql(ServerDatabase(), kDropManyJobs);
    ASSERT_EQ(s_standin->Control("soap jobs-page-size=40"), "ok\n");
    for (const std::string &database : {m_database, ServerDatabase()})
        testsupport::RunSql(database, kClerkNewJob);
    ASSERT_TRUE(host->ClickInPanel(kJobs, kButtons[kUpdateAt]));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(s_standin->Control("soap clear"), "ok\n");
    ASSERT_TRUE(host->ClickHeaderCellInPanel(kJobs, kJobList, 1));
    host->RunIdle(kIdleStep);
    const std::string sortCalls = s_standin->Control("soap calls");
    EXPECT_EQ(sortCalls.find("preloadJobs"), std::string::npos) << sortCalls;
    EXPECT_EQ(sortCalls.find("getJobsPaged"), std::string::npos) << sortCalls;
    const std::vector<std::string> byTitle = Drawn(kJobs, kJobList);
    const auto at = [&](const char *title) {
        return std::find(byTitle.begin(), byTitle.end(), title) - byTitle.begin();
    };
    const std::vector<long> titleOrder = {at("Check the cover texts"), at("Crop the chairs"), at("Label the kettles"),
                                          at("Retouch the chairs"), at("Sort the kettles")};
    EXPECT_TRUE(std::is_sorted(titleOrder.begin(), titleOrder.end())) << ::testing::PrintToString(byTitle);
    EXPECT_LT(titleOrder.back(), static_cast<long>(byTitle.size())) << ::testing::PrintToString(byTitle);
    // Back in key order, where the new job comes after the one set to done.
    ASSERT_TRUE(host->ClickHeaderCellInPanel(kJobs, kJobList, 0));
    host->RunIdle(kIdleStep);
    // Each row is drawn as its key and its title, a document job's with its working pages (all of
    // these span pages), the rows before the header.
    const std::vector<std::string> byKey = Drawn(kJobs, kJobList);
    const auto rowsEnd = [](const std::vector<std::string> &cells) {
        return std::find(cells.begin(), cells.end(), "ID") - cells.begin();
    };
    ASSERT_EQ(rowsEnd(byKey), rowsEnd(byTitle)) << ::testing::PrintToString(byKey);
    std::vector<long> keys;
    for (long i = 0; i + 1 < rowsEnd(byKey); i += 2) {
        const std::string &key = byKey[static_cast<size_t>(i)];
        ASSERT_TRUE(!key.empty() && key.find_first_not_of("0123456789") == std::string::npos)
            << key << " in " << ::testing::PrintToString(byKey);
        keys.push_back(std::stol(key));
        if (i + 2 < rowsEnd(byKey) && byKey[static_cast<size_t>(i + 2)].find(" - ") != std::string::npos)
            ++i;
    }
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << ::testing::PrintToString(byKey);
    const long done = std::find(byKey.begin(), byKey.end(), "33009101") - byKey.begin();
    ASSERT_LE(done + 7, rowsEnd(byKey)) << ::testing::PrintToString(byKey);
    EXPECT_EQ(std::vector<std::string>(byKey.begin() + done, byKey.begin() + done + 7),
              (std::vector<std::string>{"33009101", "Sort the kettles", "33009102", "Check the cover texts", "1 - 2",
                                        "33009103", "Label the kettles"}));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"Sort the kettles"));
    ASSERT_TRUE(hostsim::user::ClickDrawnText(host->Panel(kJobs), kJobList, u"Label the kettles", 1, IEvent::kControl));
    host->RunIdle(kIdleStep);
    const std::vector<std::u16string> chosen = host->HighlightedTextsInPanel(kJobs, kJobList);
    ASSERT_EQ(std::count(chosen.begin(), chosen.end(), u"Sort the kettles"), 1) << ::testing::PrintToString(chosen);
    ASSERT_EQ(std::count(chosen.begin(), chosen.end(), u"Label the kettles"), 1) << ::testing::PrintToString(chosen);
    // Her job in work gets the cover attached, which EDITOR holds on the job server: set to done
    // tells of the locked document first; Cancel leaves the job in work, OK goes on.
    const std::string coverLock =
        testsupport::QueryText(ServerDatabase(), "SELECT COALESCE(doknlbc, '') FROM dok WHERE dokkeyi = 1000 AND "
                                                 "dokkavkeyi = 100");
    struct CoverFreeAgain {
        std::string database, lock;
        ~CoverFreeAgain() {
            testsupport::RunSql(database,
                                "UPDATE dok SET doknlbc = '" + lock + "' WHERE dokkeyi = 1000 AND dokkavkeyi = 100");
        }
    } coverFreeAgain{ServerDatabase(), coverLock};
    testsupport::RunSql(ServerDatabase(),
                        "INSERT INTO aat (aataufkeyi, aattyps, aatobjkeyi, aatvarkeyi, aattxtc) VALUES "
                        "(33009101, 150, 1000, 100, 'Cover'); UPDATE dok SET doknlbc = 'EDITOR' "
                        "WHERE dokkeyi = 1000 AND dokkavkeyi = 100;");
    std::vector<std::string> doneAsked, lockTold;
    constexpr WidgetID kCancelButton = 0x603;
    for (const WidgetID answer : {kCancelButton, kAlertOk}) {
        host->ScriptDo([&](IWindow *alert) {
            doneAsked.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kAlertText)));
            hostsim::user::Click(alert, kAlertOk);
        });
        host->ScriptDo([&lockTold, answer](IWindow *dialog) {
            lockTold.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, view_dlg_error::kMessageText)) +
                               " | " +
                               psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, view_dlg_error::kDetailsBox)));
            hostsim::user::Click(dialog, answer);
        });
        // The palette changes its own list: it asks the jobs module for no "jobs changed" message.
        constexpr int32_t kJobsChanged = 1076;
        plugintest::PostedMessageLog posted;
        ASSERT_TRUE(posted.Watching());
        ASSERT_TRUE(host->ClickInPanel(kJobs, kButtons[kDoneAt]));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the question and the locked document";
        EXPECT_EQ(posted.Count(kJobsChanged), 0) << ::testing::PrintToString(posted.Ids());
        if (answer == kCancelButton)
            EXPECT_EQ(testsupport::QueryText(ServerDatabase(), "SELECT aufstas FROM auf WHERE aufkeyi = 33009101"), "2")
                << "cancelled";
    }
    EXPECT_EQ(doneAsked, std::vector<std::string>(2, "Do you want to set the job to done?")) << "one of them in work";
    // The details box ends its lines with CR LF.
    const std::string lockText =
        "Some attached documents are currently in work. Status changes may affect the work. Do "
        "you want to continue? | Document 1000 (Cover) is locked by EDITOR.\r\n";
    EXPECT_EQ(lockTold, std::vector<std::string>(2, lockText));
    EXPECT_EQ(testsupport::QueryText(ServerDatabase(), "SELECT aufstas FROM auf WHERE aufkeyi = 33009101"), "3");
    EXPECT_FALSE(Holds(Drawn(kJobs, kJobList), "Sort the kettles"));
    const std::vector<std::u16string> kept = host->HighlightedTextsInPanel(kJobs, kJobList);
    EXPECT_EQ(std::count(kept.begin(), kept.end(), u"Label the kettles"), 1) << ::testing::PrintToString(kept);
    EXPECT_EQ(Buttons()[kDoneAt], '0') << "the new job is not in work";
    EXPECT_TRUE(host->TakeAlerts().empty());

    // Loaded again in title order, so that the server's order is not the IDs', her list orders
    // its IDs on the client as numbers: job 9 before job 10, both before her jobs of eight digits.
    struct ShortKeysGone {
        std::string database;
        ~ShortKeysGone() {
            testsupport::RunSql(database, "DELETE FROM auf WHERE aufkeyi IN (9, 10); DELETE FROM wob WHERE wobkeyi IN "
                                          "(33009501, 33009502); DELETE FROM dok WHERE dokkeyi IN (33009601, "
                                          "33009602)");
        }
    } shortKeysGone{ServerDatabase()};
    for (const std::string &database : {m_database, ServerDatabase()})
        testsupport::RunSql(database, "INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, "
                                      "auferlbnuc, aufendstas, aufbezc, aufstas, auftyps, aufcons) VALUES (9, 0, 0, "
                                      "51, 'ADMIN', '', 0, 'Key nine', 0, 1, 0), (10, 0, 0, 51, 'ADMIN', '', 0, 'Key "
                                      "ten', 0, 1, 0)");
    // On the job server they are document jobs whose due dates (as the server writes them) and
    // working pages order otherwise as text: job 10 on page 9 is due on 9 December, job 9 on
    // pages 10 to 12 on 10 December.
    testsupport::RunSql(ServerDatabase(),
                        "INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, doksnei, doksnli, dokvnrs, dokvgbkeyi) "
                        "VALUES (33009601, 100, 0, 9, 9, 1, 0), (33009602, 100, 0, 10, 12, 1, 0);"
                        "INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, "
                        "wobvarkeyi) VALUES (33009501, 5, 51, 0, 33009601, 150, 100), (33009502, 5, 51, 0, 33009602, "
                        "150, 100);"
                        "UPDATE auf SET aufwobkeyi = 33009501, aufbisd = '9.12.2026 09:00' WHERE aufkeyi = 10;"
                        "UPDATE auf SET aufwobkeyi = 33009502, aufbisd = '10.12.2026 09:00' WHERE aufkeyi = 9;");
    ASSERT_TRUE(host->ClickHeaderCellInPanel(kJobs, kJobList, 1));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(s_standin->Control("soap clear"), "ok\n");
    ASSERT_TRUE(host->ClickInPanel(kJobs, kButtons[kUpdateAt]));
    host->RunIdle(kIdleStep);
    const std::string titleLoad = s_standin->Control("soap calls");
    EXPECT_NE(titleLoad.find("preloadJobs"), std::string::npos) << titleLoad;
    ASSERT_EQ(s_standin->Control("soap clear"), "ok\n");
    ASSERT_TRUE(host->ClickHeaderCellInPanel(kJobs, kJobList, 0));
    host->RunIdle(kIdleStep);
    const std::string idSortCalls = s_standin->Control("soap calls");
    EXPECT_EQ(idSortCalls.find("preloadJobs"), std::string::npos) << idSortCalls;
    // The wheel turned down above keeps the list's first rows out of view.
    const std::vector<std::u16string> inView = host->DrawnTextsInPanel(kJobs, kJobList);
    ASSERT_FALSE(inView.empty());
    ASSERT_TRUE(host->TurnWheelInPanel(kJobs, kJobList, inView.front(), 9));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> byId = Drawn(kJobs, kJobList);
    const auto idAt = [&](const char *title) { return std::find(byId.begin(), byId.end(), title) - byId.begin(); };
    const std::vector<long> idOrder = {idAt("Key nine"), idAt("Key ten"), idAt("Label the kettles")};
    EXPECT_TRUE(std::is_sorted(idOrder.begin(), idOrder.end())) << ::testing::PrintToString(byId);
    EXPECT_LT(idOrder.back(), static_cast<long>(byId.size())) << ::testing::PrintToString(byId);

    // The correction columns narrowed bring the due dates into view. The complete list orders by
    // date: no due date first, then 9 December, 10 December, the cover's 1 January; descending
    // the other way round. By working pages as numbers. No search is sent for either.
    for (int32_t kind = 0; kind < 9; ++kind)
        ASSERT_TRUE(host->DragHeaderBorderInPanel(kJobs, kJobList, 2 + kind, 5 - kMarkColumnWidth));
    host->RunIdle(kIdleStep);
    const auto headerAt = [&](const std::string &title) {
        const std::vector<std::string> cells = Drawn(kJobs, kJobList);
        const auto header = std::find(cells.begin(), cells.end(), "ID");
        const auto cell =
            std::find_if(header, cells.end(), [&](const std::string &text) { return text.rfind(title, 0) == 0; });
        return cell == cells.end() ? -1 : static_cast<int32_t>(cell - header);
    };
    const int32_t dueHeader = headerAt("Due date"), pagesHeader = headerAt("Working");
    ASSERT_GE(dueHeader, 0) << ::testing::PrintToString(Drawn(kJobs, kJobList));
    ASSERT_GE(pagesHeader, 0) << ::testing::PrintToString(Drawn(kJobs, kJobList));
    ASSERT_EQ(s_standin->Control("soap clear"), "ok\n");
    const auto orderAfterClick = [&](int32_t header, const std::vector<const char *> &titles) {
        EXPECT_TRUE(host->ClickHeaderCellInPanel(kJobs, kJobList, header));
        host->RunIdle(kIdleStep);
        const std::vector<std::string> cells = Drawn(kJobs, kJobList);
        std::vector<long> at;
        for (const char *title : titles)
            at.push_back(std::find(cells.begin(), cells.end(), title) - cells.begin());
        EXPECT_LT(at.back(), static_cast<long>(cells.size())) << ::testing::PrintToString(cells);
        return std::is_sorted(at.begin(), at.end()) ? std::string("in order") : ::testing::PrintToString(cells);
    };
    EXPECT_EQ(orderAfterClick(dueHeader, {"Label the kettles", "Key ten", "Key nine", "Check the cover texts"}),
              "in order");
    EXPECT_EQ(orderAfterClick(dueHeader, {"Check the cover texts", "Key nine", "Key ten", "Label the kettles"}),
              "in order")
        << "descending";
    // Another column keeps the order descending: pages 10 to 12, 9, 3 to 4, 1 to 2, none.
    EXPECT_EQ(orderAfterClick(pagesHeader, {"Key nine", "Key ten", "Check the bathroom", "Check the cover texts",
                                            "Label the kettles"}),
              "in order");
    EXPECT_EQ(orderAfterClick(pagesHeader, {"Label the kettles", "Check the cover texts", "Key ten", "Key nine"}),
              "in order")
        << "ascending";
    const std::vector<std::string> byPages = Drawn(kJobs, kJobList);
    EXPECT_TRUE(Holds(byPages, "9") && Holds(byPages, "10 - 12")) << ::testing::PrintToString(byPages);
    const std::string clientSortCalls = s_standin->Control("soap calls");
    EXPECT_EQ(clientSortCalls.find("preloadJobs"), std::string::npos) << clientSortCalls;
    EXPECT_EQ(clientSortCalls.find("getJobsPaged"), std::string::npos) << clientSortCalls;
}

// The kettle in a work group of which she is no member: "Open" on the job whose only attachment
// it is tells her that she may not see the job's assets and leaves the image browser closed.
TEST_F(JobsRightsHostTest, OpeningAJobWhoseAssetsHerImageRightsHideSaysSoAndShowsNothing) {
    testsupport::RunSql(m_database,
                        "INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi) VALUES (4101, 4, 0, 33009900)");
    std::vector<std::string> told;
    host->ScriptDo([&](IWindow *alert) {
        told.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(alert, kAlertText)));
        hostsim::user::Click(alert, kAlertOk);
    });
    host->ShowPanel(kJobs);
    host->HidePanel(kBrowser);
    host->RunIdle(kIdleStep);
    ASSERT_FALSE(host->IsPanelShown(kBrowser));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"Sort the kettles"))
        << ::testing::PrintToString(Drawn(kJobs, kJobList));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kJobs, kButtons[kOpenAt]));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the message came up";
    EXPECT_EQ(told, std::vector<std::string>{"You are not allowed to see the assets attached to this job."});
    EXPECT_FALSE(host->IsPanelShown(kBrowser)) << host->DumpPanels();
}

// The first document field of the cover's project type translated into German and English, and
// the clerk's list showing that field's column right after the title, in English at the login.
class JobsFieldLanguageHostTest : public JobsRightsHostTest {
protected:
    static constexpr int32_t kFirstDocumentField = 105;
    std::string MoreSql() const override {
        return "INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc) VALUES "
               "(2, 1, 100, 'dokvf1c', 'Auflage'), (3, 1, 100, 'dokvf1c', 'Print run');";
    }
    void MoreSettings(std::vector<testsupport::ProfileIniValue> &settings) const override {
        // In place of the correction columns.
        settings.erase(std::remove_if(settings.begin(), settings.end(),
                                      [](const testsupport::ProfileIniValue &value) {
                                          return value.key.find("JobListBoxData") == 0 &&
                                                 value.key.find("30", value.key.size() - 3) != std::string::npos;
                                      }),
                       settings.end());
        settings.push_back({"General", "FieldLanguage", "3"});
        settings.push_back({"PalJobList", "JobListBoxDataOrder" + std::to_string(kFirstDocumentField), "2"});
        settings.push_back({"PalJobList", "JobListBoxDataWidth" + std::to_string(kFirstDocumentField), "90"});
    }
};

// The field language is the content language of every palette: the job list titles the column of
// the document field by the project type's translation in it; when she chooses German in the
// settings the titles are made anew in German, the field's from the project type of the job she
// chooses.
TEST_F(JobsFieldLanguageHostTest, TheJobListTitlesItsDocumentFieldInTheFieldLanguageAndFollowsAChange) {
    constexpr WidgetID kFieldLanguage = 0xAD53E, kOk = 0x602;
    host->ShowPanel(kJobs);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->IsPanelShown(kJobs)) << host->DumpPanels();
    ASSERT_TRUE(Holds(Drawn(kJobs, kJobList), "Check the cover texts"))
        << ::testing::PrintToString(Drawn(kJobs, kJobList));
    EXPECT_TRUE(Holds(Drawn(kJobs, kJobList), "Print run")) << ::testing::PrintToString(Drawn(kJobs, kJobList));

    std::vector<std::string> languages;
    host->ScriptDo([&](IWindow *dialog) {
        InterfacePtr<IStringListControlData> items(hostsim::user::Find(dialog, kFieldLanguage),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            languages.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
        const auto german = std::find(languages.begin(), languages.end(), "Deutsch");
        ASSERT_NE(german, languages.end()) << ::testing::PrintToString(languages);
        ASSERT_TRUE(hostsim::user::Choose(dialog, kFieldLanguage, int32_t(german - languages.begin())));
        hostsim::user::Click(dialog, kOk);
    });
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:Configuration..."))
        << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u);
    // Nothing chosen: no project type names the field.
    const std::vector<std::string> changed = Drawn(kJobs, kJobList);
    EXPECT_FALSE(Holds(changed, "Print run")) << ::testing::PrintToString(changed);
    EXPECT_TRUE(Holds(changed, "Check the cover texts")) << ::testing::PrintToString(changed);
    // The cover's job chosen: its project type's title in German.
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kJobs, kJobList, u"Check the cover texts"));
    host->RunIdle(kIdleStep);
    const std::vector<std::string> chosen = Drawn(kJobs, kJobList);
    EXPECT_TRUE(Holds(chosen, "Auflage")) << ::testing::PrintToString(chosen);
}

} // namespace jobs_rights_host_test
