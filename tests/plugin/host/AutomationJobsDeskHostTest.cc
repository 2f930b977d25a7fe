// The automation's jobs with the built plug-in in the headless host. The layout user's side, with
// the administrator logged in to a copy of the demo database: "Request PDF documents..." from the
// menu opens the document chooser with its chosen list and job-settings page, and the queue
// palette lists them in its nine columns, filters, deletes, unlocks and runs them and starts and
// stops the automation; the shop and certificate dialogs and the close of the front document,
// also with a queue that refuses a row. The automaton's side: its job palette counts down, lists the
// finished job and cancels a running one; its settings dialog. Only what the host holds, the log
// and the queue rows of the test's copy are looked at.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/HostTools.h"
#include "platform/hostsim/ui/HostTrackerMaker.h"
#include "platform/hostsim/ui/TrackerDriver.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/AutomationHostFixture.h"
#include "tests/plugin/host/ChooserDrag.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/DialogTexts.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/PostedMessageLog.h"
#include "tests/plugin/host/UnattendedHostEnv.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace automation_jobs_desk_host_test {

using testsupport::ScopedEnv;

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;

const std::u16string kMenuRoot = u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:";
// The chooser with its tree, list and tabs; the chosen list's page and the job-settings page.
constexpr WidgetID kChooser = 709378, kTabs = 710006;
constexpr WidgetID kChosenList = 709909, kSetting = 0xAD5CE;
constexpr WidgetID kOk = 0x602, kCancel = 0x603;
// The queue palette and its list.
constexpr WidgetID kQueuePalette = 0xAD52A, kUnlock = 0xAD551, kReload = 0xAD552, kDelete = 0xAD555,
                   kTypeFilter = 0xAD558, kQueueList = 0xAD559;

class AutomationJobsDeskHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        // The palette types in work for the administrator and the palette flyer's variants of a
        // variant type, through which the rights grant its documents; files for the inside and back
        // pages, each layout variant in the base variant only, with their working plans; no queue
        // rows. In this copy only.
        testsupport::RunSql(m_database,
                            "DELETE FROM aqu;"
                            "INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, "
                            "obzflgi) VALUES (24000001, 0, 0, 0, 'ADMIN', 0, 0), (24000002, 0, 0, 0, 'ADMIN', 0, 0);"
                            "INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES "
                            "(24000090, 24000001, 0, 0, 'Palette variants');"
                            "UPDATE kav SET kavkvtkeyi = 24000090 WHERE kavkatkeyi = 24000010;"
                            "DELETE FROM dvf WHERE dvfkeyi = 24000601;"
                            "INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfvnrs) VALUES "
                            "(24000650, 24000201, 24000011, 1), (24000651, 24000202, 24000011, 1);"
                            "UPDATE wob SET wobabpkeyi = 7100104 WHERE wobkeyi = 24000300;"
                            "INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, "
                            "wobvarkeyi) VALUES (24000302, 7100104, 2400, 0, 24000102, 150, 24000011);");
        if (const std::string more = MoreRows(); !more.empty())
            testsupport::RunSql(m_database, more);
        host = plugintest::StartDeskHost(folder, m_env);
        plugintest::WriteDeskProfile(folder, m_database, s_standin, kUser, kPassword, ProfileValues());
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        host->RunIdle(kIdleStep);
        host->RebuildMenus();
    }
    // The queue palette's list as the user widened it: each column in its place with its width.
    virtual std::vector<testsupport::ProfileIniValue> ProfileValues() const {
        std::vector<testsupport::ProfileIniValue> values;
        const int widths[] = {260, 500, 140, 80, 140, 60, 60, 100, 80};
        for (int column = 1; column <= 9; ++column) {
            values.push_back(
                {"PalEditAutomatJobs", "AutomatJobListOrder" + std::to_string(column), std::to_string(column - 1)});
            values.push_back({"PalEditAutomatJobs", "AutomatJobListWidth" + std::to_string(column),
                              std::to_string(widths[column - 1])});
        }
        return values;
    }
    // Rows a fixture adds to the copy before the login reads it.
    virtual std::string MoreRows() const { return {}; }
    void TearDown() override {
        host.reset();
        m_env.clear();
        testsupport::CloseSqlFile();
    }

    testsupport::TempFolder folder{"vesk-automation-jobs-desk"};
    std::string m_database;
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
};

// The texts an alert shows, and a click on its button of the given text.
std::string AlertTexts(IWindow *window) {
    return plugintest::DialogTexts(window);
}
bool ClickButtonNamed(IWindow *window, const std::string &name) {
    for (IControlView *widget : hostsim::ui::TreeOf(window ? window->GetDialogPanel() : nullptr)) {
        InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
        if (!data)
            continue;
        PMString text = data->GetString();
        text.Translate();
        if (text.GetUTF8String() == name)
            return hostsim::user::Click(window, widget->GetWidgetID());
    }
    return false;
}

// What the user saw in the chooser.
struct Seen {
    WidgetID dialog = 0;
    std::vector<std::u16string> listed, chosen, settings;
    hostsim::ui::DragOutcome drag;
    bool okAfter = false, png = false;
};

// The user opens the palette flyer in the chooser's tree, drags the project onto the chosen
// list, says Yes to the documents of all project variants, picks the job setting "Nightly PDF" on
// the settings page and presses OK: one PDF row per document in the queue, the cover in both of
// its project variants, with the setting, the document's layout variant and project variant and
// the user; no collecting row, as the check box stayed off. The dialog and the queue palette,
// which lists the rows and narrows them by job type, are written as PNG; its Delete and its
// Unlock of a row in work ask first. Chosen again in the base variant alone and collected, the
// documents get the collecting row.
TEST_F(AutomationJobsDeskHostTest, ThePdfJobDialogFromTheMenuQueuesOneRowPerChosenDocument) {
    // The cover's layout variant has a file in the north variant too: the project brings it
    // along, a document of another project variant.
    testsupport::RunSql(m_database,
                        "INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfvnrs) VALUES (24000601, "
                        "24000200, 24000012, 1);"
                        "INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, "
                        "wobvarkeyi) VALUES (24000303, 7100104, 2400, 0, 24000100, 150, 24000012);");
    const std::string menu = host->ListMenuBar();
    ASSERT_NE(menu.find("    Request PDF documents...\n"), std::string::npos) << menu;
    EXPECT_EQ(menu.find("Request export of shop data"), std::string::npos) << "the demo's shop switch is off";
    Seen seen;
    const std::string dialogPng = folder.Local("pdf-jobs.png");
    host->ScriptDo([&seen, &dialogPng, this](IWindow *window) {
        IControlView *panel = window ? window->GetDialogPanel() : nullptr;
        if (!panel)
            return;
        seen.dialog = panel->GetWidgetID();
        const plugintest::FlyerDrag flyer = plugintest::DragFlyerOntoChosenList(window);
        seen.drag = flyer.outcome;
        seen.listed = flyer.listed;
        seen.chosen = hostsim::user::DrawnTexts(panel, kChosenList);
        hostsim::user::SelectTab(window, kTabs, 1);
        InterfacePtr<IStringListControlData> items(hostsim::user::Find(window, kSetting),
                                                   IStringListControlData::kDefaultIID);
        int32_t nightly = -1;
        for (int32_t i = 0; items && i < items->Length(); ++i) {
            seen.settings.push_back(items->GetString(i).GetUTF16());
            if (seen.settings.back() == u"Nightly PDF")
                nightly = i;
        }
        if (nightly >= 0)
            hostsim::user::Choose(window, kSetting, nightly);
        seen.okAfter = hostsim::user::Find(window, kOk) && hostsim::user::Find(window, kOk)->IsEnabled();
        // What the user sees of the dialog, written as PNG.
        if (IPMUnknown *drawnWindow = host->UseDialogWindow()) {
            InterfacePtr<IControlView> dialogFrame(window, IControlView::kDefaultIID);
            panel->Invalidate();
            host->RunUpdatePass();
            const PMRect size = dialogFrame ? dialogFrame->GetFrame() : PMRect(0, 0, 600, 400);
            seen.png = hostsim::ui::WriteRecordingPNG(host->TakeDrawing(drawnWindow), int32_t(size.Width()),
                                                      int32_t(size.Height()), dialogPng);
        }
        hostsim::user::Click(window, seen.okAfter ? kOk : kCancel);
    });
    // The drop asks whether the documents of every project variant are meant; Yes, the default.
    std::string variantsQuestion;
    host->ScriptDo([&variantsQuestion](IWindow *window) {
        variantsQuestion = AlertTexts(window);
        hostsim::user::PressDefault(window);
    });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Automat jobs:Request PDF documents..."));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the chooser was not shown";
    const auto joined = [](const std::vector<std::u16string> &texts) {
        std::string out;
        for (const std::u16string &t : texts)
            out += psys::Utf16ToUtf8(t) + " | ";
        return out;
    };
    EXPECT_EQ(seen.dialog, kChooser);
    EXPECT_NE(variantsQuestion.find("Would you like to select document(s) of all project variants?"), std::string::npos)
        << variantsQuestion;
    EXPECT_TRUE(seen.drag.dropped) << joined(seen.listed);
    EXPECT_NE(std::find(seen.settings.begin(), seen.settings.end(), u"Nightly PDF"), seen.settings.end())
        << joined(seen.settings);
    EXPECT_TRUE(seen.okAfter) << joined(seen.chosen);
    EXPECT_TRUE(seen.png && std::filesystem::file_size(dialogPng) > 100u);
    EXPECT_EQ(testsupport::QueryText(m_database,
                                     "SELECT GROUP_CONCAT(aqujobs || '/' || aqujsekeyi || '/' || aqulf1i || '/' || "
                                     "aqulf2i || '/' || aqutf1c, ' ') FROM (SELECT * FROM aqu ORDER BY aqulf1i, "
                                     "aqulf2i)"),
              "11/1/24000200/24000011/ADMIN 11/1/24000200/24000012/ADMIN 11/1/24000201/24000011/ADMIN "
              "11/1/24000202/24000011/ADMIN");
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM aqu WHERE aqujobs = 18"), "0");

    // The queue palette lists the four rows by their keys.
    host->ShowPanel(kQueuePalette);
    host->RunIdle(kIdleStep);
    // Widened to show every column as the user's stored layout sizes them.
    ASSERT_TRUE(host->ResizePanel(kQueuePalette, 1500, 300));
    IControlView *palette = host->Panel(kQueuePalette);
    ASSERT_NE(palette, nullptr);
    host->Drawing().AddWindow(palette);
    palette->Invalidate();
    host->RunUpdatePass();
    const std::string keys = testsupport::QueryText(m_database, "SELECT GROUP_CONCAT(aqukeyi, ' ') FROM aqu");
    // How many of the rows' keys the palette's list draws.
    const auto listedKeys = [&] {
        const std::vector<std::u16string> shown = host->DrawnTextsInPanel(kQueuePalette, kQueueList);
        int count = 0;
        for (size_t from = 0; from < keys.size();) {
            const size_t end = std::min(keys.find(' ', from), keys.size());
            const std::string key = keys.substr(from, end - from);
            count += std::find(shown.begin(), shown.end(), std::u16string(key.begin(), key.end())) != shown.end();
            from = end + 1;
        }
        return count;
    };
    const int listed = listedKeys();
    EXPECT_EQ(listed, 4) << keys << "\n" << joined(host->DrawnTextsInPanel(kQueuePalette, kQueueList));

    // The palette drawn as the user sees it, written as PNG.
    palette->Invalidate();
    host->RunUpdatePass();
    const std::string palettePng = folder.Local("queue.png");
    ASSERT_TRUE(hostsim::ui::WriteRecordingPNG(host->TakeDrawing(palette), 1500, 300, palettePng));
    EXPECT_GT(std::filesystem::file_size(palettePng), 100u);

    // The nine column titles and each row's cells in their order; empty cells draw nothing.
    const auto rowCells = [this](const std::string &key, size_t cells) {
        const std::vector<std::u16string> shown = host->DrawnTextsInPanel(kQueuePalette, kQueueList);
        const auto at = std::find(shown.begin(), shown.end(), std::u16string(key.begin(), key.end()));
        if (at == shown.end() || size_t(at - shown.begin()) + 1 < cells)
            return std::string("not drawn: ") + key;
        std::string out;
        for (auto cell = at + 1 - std::ptrdiff_t(cells); cell <= at; ++cell)
            out += psys::Utf16ToUtf8(*cell) + " | ";
        return out;
    };
    const std::vector<std::u16string> drawn = host->DrawnTextsInPanel(kQueuePalette, kQueueList);
    const std::vector<std::u16string> titles = {u"Type", u"Object", u"Error text",    u"In work", u"Date",
                                                u"User", u"Locked", u"Remove prices", u"ID"};
    EXPECT_NE(std::search(drawn.begin(), drawn.end(), titles.begin(), titles.end()), drawn.end()) << joined(drawn);
    // The date as stored, shown in the local form.
    const auto shownDate = [this](const std::string &key) {
        const std::string at = testsupport::QueryText(m_database, "SELECT aqunxtd FROM aqu WHERE aqukeyi = " + key);
        return at.size() < 19 ? at : at.substr(8, 2) + "." + at.substr(5, 2) + "." + at.substr(0, 4) + at.substr(10);
    };
    const std::string firstKey = keys.substr(0, keys.find(' '));
    EXPECT_EQ(rowCells(firstKey, 7), "Export PDF documents (11) |  Palette flyer WP 1-3, Cover main (Palette base) | " +
                                         shownDate(firstKey) + " | ADMIN | No | No | " + firstKey + " | ");

    // The job-type filter: the PDF export keeps the four rows, the PostScript export none.
    InterfacePtr<IStringListControlData> types(host->PanelWidget(kQueuePalette, kTypeFilter),
                                               IStringListControlData::kDefaultIID);
    ASSERT_TRUE(types);
    std::vector<std::u16string> typeNames;
    for (int32_t i = 0; i < types->Length(); ++i)
        typeNames.push_back(types->GetString(i).GetUTF16());
    const auto rowsWith = [&](const std::u16string &type) {
        const auto at = std::find(typeNames.begin(), typeNames.end(), type);
        if (at == typeNames.end() || !host->ChooseInPanel(kQueuePalette, kTypeFilter, int32_t(at - typeNames.begin())))
            return -1;
        host->RunIdle(kIdleStep);
        return listedKeys();
    };
    EXPECT_EQ(rowsWith(u"Export PDF documents (11)"), 4) << joined(typeNames);
    EXPECT_EQ(rowsWith(u"Export Postscript documents (15)"), 0) << joined(typeNames);

    // Delete asks first; Yes, the default, deletes the selected row.
    ASSERT_TRUE(host->ChooseInPanel(kQueuePalette, kTypeFilter, 0));
    host->RunIdle(kIdleStep);
    const std::string first = keys.substr(0, keys.find(' '));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kQueuePalette, kQueueList, std::u16string(first.begin(), first.end())));
    bool asked = false;
    host->ScriptDo([&asked](IWindow *window) {
        asked = window != nullptr;
        hostsim::user::PressDefault(window);
    });
    ASSERT_TRUE(host->ClickInPanel(kQueuePalette, kDelete));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(asked);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM aqu WHERE aqukeyi = " + first), "0");
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM aqu"), "3");
    EXPECT_EQ(listedKeys(), 3);

    // A row locked with an error while another automaton works on it: after Reload, Unlock asks
    // and Yes clears the lock, the error and the worker and gives three retries.
    const size_t secondAt = keys.find(' ') + 1;
    const std::string second = keys.substr(secondAt, keys.find(' ', secondAt) - secondAt);
    testsupport::RunSql(m_database, "UPDATE aqu SET aquspes = 1, aquerrc = 'Document locked', aquwrkc = 'Day-Run', "
                                    "aqutrys = 0, aquflgi = 1 WHERE aqukeyi = " +
                                        second + ";");
    ASSERT_TRUE(host->ClickInPanel(kQueuePalette, kReload));
    host->RunIdle(kIdleStep);
    // Its error, worker, lock and price removal fill the cells that stayed empty.
    EXPECT_EQ(rowCells(second, 9), "Export PDF documents (11) |  Palette flyer WP 1-3, Cover main (Palette north) - "
                                   "Remove prices | Document locked | Day-Run | " +
                                       shownDate(second) + " | ADMIN | Yes | Yes | " + second + " | ");
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kQueuePalette, kQueueList, std::u16string(second.begin(), second.end())));
    bool unlockAsked = false;
    host->ScriptDo([&unlockAsked](IWindow *window) {
        unlockAsked = window != nullptr;
        hostsim::user::PressDefault(window);
    });
    ASSERT_TRUE(host->ClickInPanel(kQueuePalette, kUnlock));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(unlockAsked);
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT aquspes || '/' || COALESCE(aquerrc, '') || '/' || "
                                                 "COALESCE(aquwrkc, '') || '/' || aqutrys FROM aqu WHERE aqukeyi = " +
                                                     second),
              "0///3");

    // Again, the base variant only (No to the other variants) and collected into one PDF: the
    // collecting row counts the three documents and names its command file, which each document's
    // row carries.
    testsupport::RunSql(m_database, "DELETE FROM aqu;");
    bool collectOn = false, noClicked = false;
    host->ScriptDo([&](IWindow *window) {
        IControlView *panel = window ? window->GetDialogPanel() : nullptr;
        if (!panel)
            return;
        plugintest::DragFlyerOntoChosenList(window);
        hostsim::user::SelectTab(window, kTabs, 1);
        InterfacePtr<IStringListControlData> items(hostsim::user::Find(window, kSetting),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            if (items->GetString(i).GetUTF16() == u"Nightly PDF")
                hostsim::user::Choose(window, kSetting, i);
        constexpr WidgetID kIntoOnePdf = 0xAD5CF;
        IControlView *collect = hostsim::user::Find(window, kIntoOnePdf);
        collectOn = collect && collect->IsEnabled() && hostsim::user::Click(window, kIntoOnePdf);
        hostsim::user::Click(window, kOk);
    });
    host->ScriptDo([&noClicked](IWindow *window) { noClicked = ClickButtonNamed(window, "No"); });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Automat jobs:Request PDF documents..."));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_TRUE(noClicked);
    EXPECT_TRUE(collectOn) << "documents of one project variant may be collected";
    const std::string collecting = testsupport::QueryText(m_database, "SELECT aqukeyi FROM aqu WHERE aqujobs = 18");
    ASSERT_FALSE(collecting.empty());
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT aqujsekeyi || '/' || aqulf2i || '/' || aqulf4i || '/' || "
                                                 "aqutf2c FROM aqu WHERE aqujobs = 18"),
              "1/24000011/3/IntoOnePDF_Cmd_" + collecting + ".txt");
    EXPECT_EQ(testsupport::QueryText(m_database,
                                     "SELECT COUNT(*) FROM aqu WHERE aqujobs = 11 AND aqulf4i = " + collecting +
                                         " AND aquflgi = 32 AND aqutf2c = 'IntoOnePDF_Cmd_" + collecting + ".txt'"),
              "3");
}

// The central configuration lets the shop data go to the mobile channel: two shop-export
// settings, a shop of the palette type, one bound to the palette flyer in its north variant and one
// bound to another project.
class AutomationShopJobsHostTest : public AutomationJobsDeskHostTest {
protected:
    std::string MoreRows() const override {
        return "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'VeskMobile', 'Enabled', 'Y');"
               "INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, "
               "jsetf2c, jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (24000960, 'Shop export', 31, '', 0, "
               "0, 0, 0, '', '', '', '', 0, '', ''), (24000961, 'Archive shop export', 31, '', 0, 0, 0, 0, '', '', "
               "'', '', 0, '', '');"
               "INSERT INTO sho (shokeyi, shovarkeyi, shoshokeyi, shosgrkeyi, shomaskeyi, shomtys, shobezc, shonumi, "
               "shogfgs) VALUES (24000970, 0, 0, 0, 24000001, 100, 'Palette type shop', 1, 0), (24000971, "
               "24000012, 0, 0, 24000010, 130, 'Flyer north shop', 2, 0), (24000972, 0, 0, 0, 24000034, 130, "
               "'Bare flyer shop', 3, 0);";
    }
};

// Chooses the entry of a popup by its text.
bool ChooseNamed(IWindow *window, WidgetID popup, const std::u16string &text) {
    InterfacePtr<IStringListControlData> items(hostsim::user::Find(window, popup), IStringListControlData::kDefaultIID);
    for (int32_t i = 0; items && i < items->Length(); ++i)
        if (items->GetString(i).GetUTF16() == text)
            return hostsim::user::Choose(window, popup, i);
    return false;
}

// With the switch on, the login offers "Request export of shop data..." in the automat jobs' menu.
// Its dialog lists the palette type's shops by their kind, a project-bound one with its variant
// type and only under its own project or "<all>"; OK waits for a shop. Two shops chosen with a
// setting give one shop-export row each, with the shop, its variant and the user.
TEST_F(AutomationShopJobsHostTest, TheShopDialogFromTheMenuQueuesOneExportPerChosenShop) {
    const std::u16string item = kMenuRoot + u"Automat jobs:Request export of shop data for VESK Digital...";
    const std::string menu = host->ListMenuBar();
    ASSERT_NE(menu.find("    Request export of shop data for VESK Digital...\n"), std::string::npos) << menu;
    struct {
        WidgetID dialog = 0;
        std::vector<std::u16string> all, flyer, settings;
        bool typeChosen = false, okWithoutShop = true, okWithShops = false, added = false;
    } seen;
    host->ScriptDo([&seen](IWindow *window) {
        IControlView *panel = window ? window->GetDialogPanel() : nullptr;
        if (!panel)
            return;
        seen.dialog = panel->GetWidgetID();
        constexpr WidgetID kTypes = 0xAD518, kProjects = 0xAD51C, kShops = 0xAD517, kSettings = 0xAD51A;
        seen.typeChosen = ChooseNamed(window, kTypes, u"Palette type");
        seen.all = hostsim::user::DrawnTexts(panel, kShops);
        seen.okWithoutShop = hostsim::user::Find(window, kOk)->IsEnabled();
        if (ChooseNamed(window, kProjects, u"Palette flyer"))
            seen.flyer = hostsim::user::DrawnTexts(panel, kShops);
        InterfacePtr<IStringListControlData> settings(hostsim::user::Find(window, kSettings),
                                                      IStringListControlData::kDefaultIID);
        for (int32_t i = 0; settings && i < settings->Length(); ++i)
            seen.settings.push_back(settings->GetString(i).GetUTF16());
        hostsim::user::ClickDrawnText(panel, kShops, u"Palette type shop");
        seen.added =
            hostsim::user::ClickDrawnText(panel, kShops, u"Flyer north shop (Palette variants)", 1, IEvent::kControl);
        ChooseNamed(window, kSettings, u"Shop export");
        seen.okWithShops = hostsim::user::Find(window, kOk)->IsEnabled();
        hostsim::user::Click(window, seen.okWithShops ? kOk : kCancel);
    });
    ASSERT_TRUE(host->ChooseMenuItem(item));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the shop dialog was not shown";
    EXPECT_TRUE(host->TakeAlerts().empty());
    const auto has = [](const std::vector<std::u16string> &texts, const std::u16string &text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    const auto joined = [](const std::vector<std::u16string> &texts) {
        std::string out;
        for (const std::u16string &t : texts)
            out += psys::Utf16ToUtf8(t) + " | ";
        return out;
    };
    EXPECT_EQ(seen.dialog, 0xAD367);
    EXPECT_TRUE(seen.typeChosen);
    EXPECT_TRUE(seen.added) << joined(seen.flyer);
    // Every kind of the palette type under "<all>"; the region's shop and one bound to the demo's
    // other project type are not offered.
    for (const char16_t *shop :
         {u"Web shop", u"Palette type shop", u"Flyer north shop (Palette variants)", u"Bare flyer shop"})
        EXPECT_TRUE(has(seen.all, shop)) << psys::Utf16ToUtf8(shop) << ": " << joined(seen.all);
    EXPECT_FALSE(has(seen.all, u"Regional shop")) << joined(seen.all);
    EXPECT_FALSE(has(seen.all, u"Web shop south (Region)")) << joined(seen.all);
    // The flyer's project keeps its own shop and drops the other project's.
    EXPECT_TRUE(has(seen.flyer, u"Flyer north shop (Palette variants)")) << joined(seen.flyer);
    EXPECT_TRUE(has(seen.flyer, u"Web shop")) << joined(seen.flyer);
    EXPECT_FALSE(has(seen.flyer, u"Bare flyer shop")) << joined(seen.flyer);
    EXPECT_EQ(seen.settings, (std::vector<std::u16string>{u"Archive shop export", u"Shop export"}));
    EXPECT_FALSE(seen.okWithoutShop);
    EXPECT_TRUE(seen.okWithShops);
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT GROUP_CONCAT(aqujobs || '/' || aqujsekeyi || '/' || aqulf1i "
                                                 "|| '/' || aqulf2i || '/' || aqutf1c, ' ') FROM (SELECT * FROM aqu "
                                                 "ORDER BY aqulf1i)"),
              "31/24000960/24000970/0/ADMIN 31/24000960/24000971/24000012/ADMIN");
}

// The administrator without the right to see all jobs (no role of the copy grants it) and with
// "UseCluster" on, in a cluster of the palette type that holds the variant type of the flyer's
// base variant only; three queued rows: hers in the base variant, another user's in the base
// variant, hers in the north variant.
class AutomationQueueRightsHostTest : public AutomationJobsDeskHostTest {
protected:
    // The list's own layout.
    std::vector<testsupport::ProfileIniValue> ProfileValues() const override { return {}; }
    std::string MoreRows() const override {
        return "UPDATE rol SET rolrc2i = rolrc2i & ~268435456;"
               "UPDATE cnf SET cnfvalc = '1' WHERE cnfsecc = 'Admin' AND cnftagc = 'UseCluster';"
               "INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (24000990, 24000001, 0, "
               "0, 'Palette north');"
               "INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (24000091, 24000001, "
               "24000990, 0, 'Palette clustered');"
               "UPDATE kav SET kavkvtkeyi = 24000091 WHERE kavkeyi = 24000011;"
               "INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('ADMIN', 24000990);"
               "INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, "
               "aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci) "
               "VALUES (24000980, 1, 11, NULL, 3, '2020-01-01 08:00:00', 0, NULL, 24000200, 24000011, 0, 0, 0, 0, "
               "'ADMIN', '', '', 0, 0, 0), (24000981, 1, 11, NULL, 3, '2020-01-01 08:00:00', 0, NULL, 24000200, "
               "24000011, 0, 0, 0, 0, 'MARTHA', '', '', 0, 0, 0), (24000982, 1, 11, NULL, 3, '2020-01-01 08:00:00', "
               "0, NULL, 24000200, 24000012, 0, 0, 0, 0, 'ADMIN', '', '', 0, 0, 0);";
    }
};

// The queue palette shows her own row in her cluster only, and Unlock follows the lock or the
// queuing user.
TEST_F(AutomationQueueRightsHostTest, TheQueuePaletteShowsOnlyTheUsersRowsInHerClusters) {
    host->ShowPanel(kQueuePalette);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kQueuePalette, kReload));
    host->RunIdle(kIdleStep);
    const std::vector<std::u16string> shown = host->DrawnTextsInPanel(kQueuePalette, kQueueList);
    std::string drawn;
    for (const std::u16string &text : shown)
        drawn += psys::Utf16ToUtf8(text) + " | ";
    const auto listed = [&shown](const std::u16string &key) {
        return std::find(shown.begin(), shown.end(), key) != shown.end();
    };
    EXPECT_TRUE(listed(u"24000980")) << drawn;
    EXPECT_FALSE(listed(u"24000981")) << "another user's row: " << drawn;
    EXPECT_FALSE(listed(u"24000982")) << "a variant in none of her clusters: " << drawn;

    // Her row names her as the queuing user: Unlock is on, and stays on once the row is locked.
    const auto unlockEnabled = [this] {
        IControlView *unlock = host->PanelWidget(kQueuePalette, kUnlock);
        return unlock && unlock->IsEnabled();
    };
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kQueuePalette, kQueueList, u"24000980"));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(unlockEnabled()) << "a row that names its user";
    testsupport::RunSql(m_database, "UPDATE aqu SET aquspes = 1 WHERE aqukeyi = 24000980;");
    ASSERT_TRUE(host->ClickInPanel(kQueuePalette, kReload));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kQueuePalette, kQueueList, u"24000980"));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(unlockEnabled());
    EXPECT_TRUE(host->TakeAlerts().empty());
}

// The documents palette opens the flyer's documents at the desk: its tree starts at the palette
// flyer.
class AutomationJobsCloseHostTest : public AutomationJobsDeskHostTest {
protected:
    std::vector<testsupport::ProfileIniValue> ProfileValues() const override {
        return {{"PalDocument", "opendoctreectrldata",
                 "<opendoctreectrldata><dataset classid=\"3183\" tabname=\"kty\" ktykeyi=\"24000001\"/><dataset "
                 "classid=\"3305\" tabname=\"sai\" saikeyi=\"24000021\"/><dataset classid=\"3162\" "
                 "tabname=\"kat\" katkeyi=\"24000010\"/></opendoctreectrldata>"}};
    }
    // "ForceJob" on and an e-proof setting assigned to the cover's status.
    std::string MoreRows() const override {
        return "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Automat', 'ForceJob', 'Y');"
               "INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, "
               "jsetf2c, jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (24000950, 'Palette proof', 16, '', 0, "
               "0, 0, 0, '', '', '', '', 0, '', ''), (24000951, 'Palette certificate', 17, '', 0, 0, 0, 0, '', '', "
               "'', '', 0, '', '');"
               "INSERT INTO sjz (sjzstakeys, sjzjsekeyi) VALUES (2400, 24000950);"
               // Mobile publishing on.
               "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'VeskMobile', 'Enabled', 'J');";
    }
    // The cover's status lets its layout be changed (and so saved locally).
    virtual bool CoverMayBeChanged() const { return false; }
    // Opens the cover pages from the palette, its main file stored on the file server.
    IDataBase *OpenCover() {
        constexpr int32_t kCover = 24000100, kCoverLayout = 24000200, kCoverFile = 24000600, kBase = 24000011;
        constexpr WidgetID kPalette = 709968, kOpen = 709990, kDocuments = 710000;
        testsupport::RunSql(m_database, "UPDATE dvf SET dvfbenc = NULL WHERE dvfkeyi = 24000600;"
                                        "UPDATE dva SET dvavgbkeyi = 16500050 WHERE dvakeyi = 24000200;");
        IDataBase *built = host->NewDocument("Cover pages");
        if (!built)
            return nullptr;
        plugintest::AddDocumentRecord(
            built, plugintest::Record(20).Int(kCover).Int(kCoverLayout).Int(kCoverFile).Int(kBase).Short(1));
        const std::string files = s_standin.Folder() + "/store/doc/" + std::to_string(kCoverFile);
        std::filesystem::create_directories(files);
        const bool saved = host->SaveACopy(built, files + "/v2");
        host->CloseDocument(built);
        if (!saved)
            return nullptr;
        host->ShowPanel(kPalette);
        host->RunIdle(kIdleStep);
        if (!host->ClickDrawnTextInPanel(kPalette, kDocuments, u"Cover pages"))
            return nullptr;
        host->RunIdle(kIdleStep);
        // The cover's status in the demo grants no local save: the open tells the user so.
        if (!CoverMayBeChanged())
            host->ScriptDo([](IWindow *window) { hostsim::user::PressDefault(window); });
        // Its open corrections are pointed out after the open.
        std::vector<std::string> warned;
        plugintest::AnswerUnfinishedCorrections(*host, warned);
        if (!host->ClickInPanel(kPalette, kOpen))
            return nullptr;
        for (int i = 0; i < 6; ++i)
            host->RunIdle(kIdleStep);
        EXPECT_EQ(warned, std::vector<std::string>{plugintest::kUnfinishedCorrections});
        return host->FrontDocument();
    }
};

// The component-area job, the e-proof and the certified document asked for the front document
// from the menu wait in the jobs module; the close of the document at the desk sends them to the
// queue, with the e-proof its status asks for while "ForceJob" is on.
TEST_F(AutomationJobsCloseHostTest, PendingJobsOfTheFrontDocumentReachTheQueueWhenItCloses) {
    IDataBase *cover = OpenCover();
    ASSERT_NE(cover, nullptr) << "the cover did not open";

    // The cover's page element chosen in the element list, then the overlay tool dragged over
    // 80 x 30 pt of the first page: the overlay dialog proposes the element overlay's name, and
    // its OK stores the link and keeps the drawn frame as the link's frame.
    {
        constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531, kOverlayName = 0xAD50B;
        constexpr ClassID kOverlayTool = 0xB1D1D + 10;
        host->ShowPanel(kElementList);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u", Page element"));
        host->RunIdle(kIdleStep);
        const std::vector<UID> spreads = host->Spreads(cover);
        ASSERT_FALSE(spreads.empty());
        const PMRect page = hostsim::HostLayout::GetPasteboardBounds(cover, host->Pages(cover, spreads[0]).at(0));
        hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, kOverlayTool);
        InterfacePtr<ITracker> tracker =
            hostsim::ui::MakeTracker(0x1D003, kOverlayTool, UIDRef(cover, host->LayerOf(cover)),
                                     hostsim::HostLayout::GetPasteboardBounds(cover, spreads[0]));
        ASSERT_TRUE(tracker) << "the overlay tool is registered";
        std::u16string proposed;
        host->ScriptDo([&proposed](IWindow *window) {
            proposed = hostsim::user::ShownText(window, kOverlayName);
            hostsim::user::Type(window, kOverlayName, u"Cover overlay");
            hostsim::user::Click(window, kOk);
        });
        {
            hostsim::ui::TrackerDriver drag(*tracker->GetTracker(), PMPoint(0, 0));
            ASSERT_TRUE(drag.MouseDown(PMPoint(page.Left() + 50, page.Top() + 60)));
            drag.MoveTo(PMPoint(page.Left() + 90, page.Top() + 75));
            ASSERT_TRUE(drag.MouseUp(PMPoint(page.Left() + 130, page.Top() + 90)));
        }
        for (int i = 0; i < 2 && host->CountScriptSteps() > 0; ++i)
            host->RunIdle(kIdleStep);
        hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the overlay dialog came";
        EXPECT_EQ(proposed, u"Element overlay");
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT lovtyps || ',' || lovsnrs || ',' || (lovpoxi / 65536) || "
                                                     "',' || (lovpoyi / 65536) || ',' || (lovwidi / 65536) || ',' || "
                                                     "(lovheii / 65536) FROM lov WHERE lovbezc = 'Cover overlay'"),
                  "170,0,50,60,80,30");
        const std::string key =
            testsupport::QueryText(m_database, "SELECT lovkeyi FROM lov WHERE lovbezc = 'Cover overlay'");
        ASSERT_FALSE(key.empty());
        // The drawn frame carries the link's overlay record (type 40): the link's key, the
        // element's, the variant's and the link type.
        const std::string element = testsupport::QueryText(
            m_database, "SELECT lovprokeyi || ',' || lovkavkeyi FROM lov WHERE lovbezc = 'Cover overlay'");
        int framed = 0;
        plugintest::ForEachPageItem(cover, [&](UID item) {
            plugintest::ForEachItemRecord(cover, item, [&](const uint8_t *bytes, int32_t size) {
                const std::vector<uint8_t> record(bytes, bytes + size);
                const auto at = [&record](size_t offset, size_t width) {
                    return std::to_string(plugintest::RecordValue(record, offset, width));
                };
                if (size >= 18 && at(0, 4) == "40" && at(4, 4) == key && at(8, 4) + "," + at(12, 4) == element &&
                    at(16, 2) == "170" &&
                    hostsim::HostLayout::GetPasteboardBounds(cover, item) ==
                        PMRect(page.Left() + 50, page.Top() + 60, page.Left() + 130, page.Top() + 90))
                    ++framed;
                return true;
            });
        });
        EXPECT_EQ(framed, 1) << host->Dump(cover);
        // The mobile palette shows the current element's content tree.
        constexpr WidgetID kMobilePalette = 0xAD443, kContentTree = 0xAD50B;
        host->ShowPanel(kMobilePalette);
        host->RunIdle(kIdleStep);
        const std::vector<std::u16string> tree = host->DrawnTextsInPanel(kMobilePalette, kContentTree);
        for (const char16_t *category : {u"Main text", u"Main asset", u"Gallery assets", u"Overlays"})
            EXPECT_NE(std::find(tree.begin(), tree.end(), category), tree.end()) << psys::Utf16ToUtf8(category);
        EXPECT_TRUE(host->TakeAlerts().empty());

        // The hide switch takes the link's frame out and puts it back where it was.
        constexpr WidgetID kHide = 0xAD510;
        const auto overlayFrames = [cover] {
            std::vector<UID> frames;
            plugintest::ForEachPageItem(cover, [&](UID item) {
                plugintest::ForEachItemRecord(cover, item, [&](const uint8_t *bytes, int32_t size) {
                    if (size >= 18 && plugintest::RecordValue(std::vector<uint8_t>(bytes, bytes + size), 0, 4) == 40)
                        frames.push_back(item);
                    return true;
                });
            });
            return frames;
        };
        ASSERT_EQ(overlayFrames().size(), 1u);
        ASSERT_TRUE(host->ClickInPanel(kMobilePalette, kHide));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(overlayFrames().empty()) << "hidden";
        ASSERT_TRUE(host->ClickInPanel(kMobilePalette, kHide));
        host->RunIdle(kIdleStep);
        const std::vector<UID> shown = overlayFrames();
        ASSERT_EQ(shown.size(), 1u) << "shown again";
        EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(cover, shown[0]),
                  PMRect(page.Left() + 50, page.Top() + 60, page.Left() + 130, page.Top() + 90));
        EXPECT_TRUE(host->TakeAlerts().empty());

        // "Overlays" opens on the link; chosen there, Select and Delete show. The cover's status
        // lets nobody change its layout, so its frames are not selectable, by hand or by Select.
        // Delete, once confirmed, takes the link's frame and its node away.
        constexpr WidgetID kSelect = 0xAD511, kDelete = 0xAD50F;
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kMobilePalette, kContentTree, u"Overlays", 2));
        host->RunIdle(kIdleStep);
        const std::vector<std::u16string> opened = host->DrawnTextsInPanel(kMobilePalette, kContentTree);
        ASSERT_NE(std::find(opened.begin(), opened.end(), u"Cover overlay"), opened.end())
            << ::testing::PrintToString(opened.size());
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kMobilePalette, kContentTree, u"Cover overlay"));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->HighlightedTextsInPanel(kMobilePalette, kContentTree),
                  std::vector<std::u16string>{u"Cover overlay"});
        ASSERT_TRUE(host->PanelWidget(kMobilePalette, kSelect)->IsVisible(0)) << "select shows for a link";
        ASSERT_TRUE(host->PanelWidget(kMobilePalette, kDelete)->IsVisible(0)) << "delete shows for a link";
        ASSERT_TRUE(host->SelectItems(cover, {shown[0]}));
        EXPECT_TRUE(host->SelectedItems(cover).empty()) << "the layout may not be changed";
        ASSERT_TRUE(host->ClickInPanel(kMobilePalette, kSelect));
        host->RunIdle(kIdleStep);
        EXPECT_TRUE(host->SelectedItems(cover).empty());
        EXPECT_TRUE(host->TakeAlerts().empty());
        std::string question;
        host->ScriptDo([&question](IWindow *alert) {
            question = PMString(hostsim::user::ShownText(alert, 0xAD516)).GetUTF8String();
            hostsim::user::Click(alert, kOk);
        });
        ASSERT_TRUE(host->ClickInPanel(kMobilePalette, kDelete));
        host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u);
        EXPECT_EQ(question, "Are you sure you want to delete the selected object(s)?");
        EXPECT_TRUE(overlayFrames().empty()) << "the link's frame stayed";
        const std::vector<std::u16string> left = host->DrawnTextsInPanel(kMobilePalette, kContentTree);
        EXPECT_EQ(std::find(left.begin(), left.end(), u"Cover overlay"), left.end());
        EXPECT_TRUE(host->TakeAlerts().empty());
    }
    host->RebuildMenus();
    // Asked twice, it is pending once.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Automat jobs:Request component areas")) << host->ListMenuBar();
        host->RunIdle(kIdleStep);
    }
    // An e-proof of the cover's own document variant; the chooser of proof settings is closed
    // without a choice.
    bool asked = false;
    host->ScriptDo([&asked](IWindow *window) {
        asked = window != nullptr;
        hostsim::user::PressCloseBox(window);
    });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Automat jobs:Request e-proof:Cover main")) << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(asked);
    // The certificate shows who asks and the next version; its comment goes with the job.
    constexpr WidgetID kAuthor = 0xAD516, kDate = 0xAD518, kVersion = 0xAD519, kComment = 0xAD51B,
                       kCertificates = 0xAD51D;
    std::u16string author, date, version;
    std::vector<std::u16string> offered;
    host->ScriptDo([&](IWindow *window) {
        author = hostsim::user::ShownText(window, kAuthor);
        date = hostsim::user::ShownText(window, kDate);
        version = hostsim::user::ShownText(window, kVersion);
        InterfacePtr<IStringListControlData> items(hostsim::user::Find(window, kCertificates),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            offered.push_back(items->GetString(i).GetUTF16());
        hostsim::user::Type(window, kComment, u"Signed cover");
        hostsim::user::Click(window, kOk);
    });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Automat jobs:Request certified document..."));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the certificate dialog was not shown";
    EXPECT_EQ(author, u"ADMIN");
    EXPECT_EQ(version, u"1");
    // The server's date and time in the local form "dd.mm.yyyy hh:mm:ss".
    const std::string shownDate = psys::Utf16ToUtf8(date);
    const std::string form = "dd.mm.yyyy hh:mm:ss";
    bool dated = shownDate.size() == form.size();
    for (size_t i = 0; dated && i < form.size(); ++i)
        dated = std::isalpha(static_cast<unsigned char>(form[i]))
                    ? std::isdigit(static_cast<unsigned char>(shownDate[i])) != 0
                    : shownDate[i] == form[i];
    EXPECT_TRUE(dated) << shownDate;
    // "<none>" first, then the certificate settings; left at "<none>".
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), u"<none>");
    EXPECT_NE(std::find(offered.begin(), offered.end(), u"Palette certificate"), offered.end());
    EXPECT_EQ(std::find(offered.begin(), offered.end(), u"Palette proof"), offered.end()) << "a proof setting";
    EXPECT_TRUE(host->TakeAlerts().empty());
    // Asked again and cancelled, it adds nothing: one certificate row below.
    bool cancelled = false;
    host->ScriptDo([&cancelled](IWindow *window) { cancelled = hostsim::user::Click(window, kCancel); });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Automat jobs:Request certified document..."));
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM aqu"), "0") << "pending until the close";

    ASSERT_TRUE(host->Close(cover));
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_TRUE(host->TakeAlerts().empty());
    EXPECT_EQ(testsupport::QueryText(
                  m_database, "SELECT group_concat(aqujobs || '/' || COALESCE(aqujsekeyi, 0) || '/' || aqulf1i || "
                              "'/' || aqulf2i || '/' || aqutf1c || '/' || COALESCE(aqutf3c, ''), ' ') FROM (SELECT * "
                              "FROM aqu ORDER BY aqukeyi)"),
              "10/0/24000200/24000011/ADMIN/ 16/0/24000200/24000011/ADMIN/ 17/0/24000200/24000011/ADMIN/Signed cover "
              "16/24000950/24000200/24000011/ADMIN/")
        << "the status is unchanged: no jobs of passed statuses";

    // The queue palette's Execute runs the selected component-area job now, outside automation
    // mode: the cycle opens the cover from the file server, works it and closes it, the row is
    // gone and the other rows stay; the automation stops again after the chosen jobs.
    constexpr WidgetID kStartStop = 0xAD553, kExecute = 0xAD554;
    const std::string areaJob = testsupport::QueryText(m_database, "SELECT aqukeyi FROM aqu WHERE aqujobs = 10");
    ASSERT_FALSE(areaJob.empty());
    host->ShowPanel(kQueuePalette);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kQueuePalette, kReload));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kQueuePalette, kQueueList, std::u16string(areaJob.begin(), areaJob.end())));
    host->RunIdle(kIdleStep);
    const auto enabled = [this](WidgetID id) {
        IControlView *view = host->PanelWidget(kQueuePalette, id);
        return view && view->IsEnabled();
    };
    const auto icon = [this] {
        IControlView *view = host->PanelWidget(kQueuePalette, kStartStop);
        return view ? int32_t(view->GetRsrcID()) : 0;
    };
    EXPECT_TRUE(enabled(kExecute));
    EXPECT_EQ(icon(), 23960) << "stopped";
    ASSERT_TRUE(host->ClickInPanel(kQueuePalette, kExecute));
    for (int i = 0;
         i < 20 && testsupport::QueryText(m_database, "SELECT COUNT(*) FROM aqu WHERE aqukeyi = " + areaJob) != "0";
         ++i)
        host->RunIdle(kIdleStep);
    host->RunIdle(kIdleStep);
    EXPECT_TRUE(host->TakeAlerts().empty());
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM aqu WHERE aqukeyi = " + areaJob), "0");
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(aqujobs, ' ') FROM (SELECT * FROM aqu ORDER "
                                                 "BY aqukeyi)"),
              "16 17 16");

    // The run stopped the automation again behind the palette's back: one press of Start/Stop
    // starts it, the icon turns to the started one and Execute is off for the rows still listed;
    // pressed again it stops it.
    ASSERT_TRUE(host->ClickInPanel(kQueuePalette, kStartStop));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(icon(), 23965) << "started by the first press";
    ASSERT_TRUE(host->ClickInPanel(kQueuePalette, kReload));
    host->RunIdle(kIdleStep);
    const std::string proofJob = testsupport::QueryText(m_database, "SELECT MIN(aqukeyi) FROM aqu WHERE aqujobs = 16");
    ASSERT_TRUE(
        host->ClickDrawnTextInPanel(kQueuePalette, kQueueList, std::u16string(proofJob.begin(), proofJob.end())));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(icon(), 23965);
    EXPECT_FALSE(enabled(kExecute)) << "started";
    ASSERT_TRUE(host->ClickInPanel(kQueuePalette, kStartStop));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(icon(), 23960) << "stopped";
    EXPECT_TRUE(enabled(kExecute));
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM aqu"), "3") << "nothing ran at the desk";
    EXPECT_TRUE(host->TakeAlerts().empty());
}

// The cover's status lets its layout be changed; the profile starts with overlays hidden.
class AutomationOverlaySelectHostTest : public AutomationJobsCloseHostTest {
protected:
    bool CoverMayBeChanged() const override { return true; }
    std::string MoreRows() const override {
        // The cover's page element, as an earlier open made it, with a link 80 x 30 pt at 50, 60 of
        // its page and two gallery pictures of the store.
        return AutomationJobsCloseHostTest::MoreRows() +
               "UPDATE sta SET stareci = 256 WHERE stakeys = 2400;"
               "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, "
               "proptys, protyps, promaskeyi) VALUES (24000980, 24000011, 24000010, 0, 'Page element', 1, 1, 3, 2, 2, "
               "24000100), (24000980, 24000012, 24000010, 0, 'Page element', 1, 1, 3, 2, 2, 24000100);"
               "INSERT INTO lov (lovkeyi, lovprokeyi, lovkavkeyi, lovkomkeyi, lovtyps, lovobjkeyi, lovbezc, lovsnrs, "
               "lovpoxi, lovpoyi, lovwidi, lovheii) VALUES (24000990, 24000980, 24000011, 0, 170, 24000980, "
               "'Cover overlay', 0, 3276800, 3932160, 5242880, 1966080);"
               "INSERT INTO mlk (mlkprokeyi, mlkkavkeyi, mlkbldkeyi, mlktyps, mlknums) VALUES (24000980, 24000011, "
               "16100001, 0, 1), (24000980, 24000011, 16100005, 0, 2);";
    }
    std::vector<testsupport::ProfileIniValue> ProfileValues() const override {
        std::vector<testsupport::ProfileIniValue> values = AutomationJobsCloseHostTest::ProfileValues();
        values.push_back({"PalMobile", "ShowOverlayLinks", "n"});
        return values;
    }
    std::string IniText() const {
        std::ifstream in(testsupport::TestProfile(folder.Local("profile")).IniFile());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// The overlays hidden by the profile are shown by the palette's switch, the link's frame where its
// row puts it; the palette lists the gallery and, the link chosen (drawn into a PNG), Select selects
// its frame; Delete takes the frame out and the link's row goes from the database with the cover's
// save; the switch is in the profile after the quit.
TEST_F(AutomationOverlaySelectHostTest, SelectChoosesTheLinksFrameAndTheSaveDeletesTheRemovedLink) {
    constexpr WidgetID kMobilePalette = 0xAD443, kContentTree = 0xAD50B, kHide = 0xAD510, kSelect = 0xAD511,
                       kDelete = 0xAD50F;
    IDataBase *cover = OpenCover();
    ASSERT_NE(cover, nullptr) << "the cover did not open";
    host->ShowPanel(kMobilePalette);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickInPanel(kMobilePalette, kHide));
    host->RunIdle(kIdleStep);
    const std::string links = "SELECT COUNT(*) FROM lov WHERE lovbezc = 'Cover overlay'";
    const auto overlayFrames = [cover] {
        std::vector<UID> frames;
        plugintest::ForEachPageItem(cover, [&](UID item) {
            plugintest::ForEachItemRecord(cover, item, [&](const uint8_t *bytes, int32_t size) {
                if (size >= 18 && plugintest::RecordValue(std::vector<uint8_t>(bytes, bytes + size), 0, 4) == 40)
                    frames.push_back(item);
                return true;
            });
        });
        return frames;
    };
    const std::vector<UID> frames = overlayFrames();
    ASSERT_EQ(frames.size(), 1u);
    const auto &tools = hostsim::ui::HostTools::Get().GetToolBox();
    EXPECT_TRUE(std::any_of(tools.begin(), tools.end(), [](const hostsim::ui::ToolBoxEntry &tool) {
        return tool.cls == 0xB1D1D + 10;
    })) << "the overlay tool is in the tool box";
    EXPECT_EQ(plugintest::PostedMessageLog::Subscribers(1081), 1) << "the mobile module's message receiver";
    const PMRect page =
        hostsim::HostLayout::GetPasteboardBounds(cover, host->Pages(cover, host->Spreads(cover).at(0)).at(0));
    EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(cover, frames[0]),
              PMRect(page.Left() + 50, page.Top() + 60, page.Left() + 130, page.Top() + 90));

    // The page element chosen in the element list is the mobile palette's current element.
    constexpr WidgetID kElementList = 0xAD4C9, kElementTree = 0xAD531;
    host->ShowPanel(kElementList);
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u", Page element"));
    host->RunIdle(kIdleStep);
    host->ShowPanel(kMobilePalette);
    host->RunIdle(kIdleStep);
    // "Gallery assets" lists the element's gallery pictures with their numbers.
    constexpr WidgetID kThumbnails = 0xAD512;
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kMobilePalette, kContentTree, u"Gallery assets"));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->DrawnTextsInPanel(kMobilePalette, kThumbnails),
              (std::vector<std::u16string>{u"Red kettle, 1", u"Red shelf, 2"}));
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kMobilePalette, kContentTree, u"Overlays", 2));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->ClickDrawnTextInPanel(kMobilePalette, kContentTree, u"Cover overlay"));
    host->RunIdle(kIdleStep);
    // The palette drawn as the user sees it, written as PNG. Only a window the drawing keeps is
    // recorded; without it the PNG is blank.
    IControlView *palette = host->Panel(kMobilePalette);
    ASSERT_NE(palette, nullptr);
    host->Drawing().AddWindow(palette);
    palette->Invalidate();
    host->RunUpdatePass();
    const std::string png = folder.Local("mobile.png");
    ASSERT_TRUE(hostsim::ui::WriteRecordingPNG(host->TakeDrawing(palette), 320, 360, png));
    {
        // Read back: the tree's rows are 20 high from its top at 23 (the content top under the
        // button row), and the link's, the fifth (under the four categories), is the one row in
        // the selection's blue, with its name in white; the categories above it are dark text on
        // the light list.
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> read(
            cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
        cairo_surface_t *image = read.get();
        ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
        const unsigned char *data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        const auto pixel = [&](int x, int y) {
            return *reinterpret_cast<const uint32_t *>(data + y * stride + x * 4) & 0xFFFFFFu;
        };
        const auto any = [&](int left, int top, int right, int bottom, auto &&test) {
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                    if (test((pixel(x, y) >> 16) & 0xFF, (pixel(x, y) >> 8) & 0xFF, pixel(x, y) & 0xFF))
                        return true;
            return false;
        };
        constexpr uint32_t kSelectionBlue = 0x3366CC;
        constexpr int kTreeTop = 23, kRow = 20, kLinkTop = kTreeTop + 4 * kRow;
        std::vector<int> blueRows;
        for (int y = 0; y < cairo_image_surface_get_height(image); ++y)
            if (pixel(175, y) == kSelectionBlue)
                blueRows.push_back(y);
        ASSERT_EQ(blueRows.size(), static_cast<size_t>(kRow)) << "one row chosen";
        EXPECT_EQ(blueRows.front(), kLinkTop) << "the link's row";
        EXPECT_TRUE(any(50, kLinkTop, 180, kLinkTop + kRow, [](int r, int g, int b) {
            return r > 230 && g > 230 && b > 230;
        })) << "the link's name";
        EXPECT_TRUE(any(30, kTreeTop, 180, kLinkTop, [](int r, int g, int b) { return r < 90 && g < 90 && b < 90; }))
            << "the categories' names";
    }
    // The user works with the selection tool, which Select then keeps.
    hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
    ASSERT_TRUE(host->ClickInPanel(kMobilePalette, kSelect));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->SelectedItems(cover), frames);
    EXPECT_TRUE(host->TakeAlerts().empty());

    host->ScriptDo([](IWindow *alert) { hostsim::user::Click(alert, kOk); });
    ASSERT_TRUE(host->ClickInPanel(kMobilePalette, kDelete));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the delete asked";
    EXPECT_TRUE(overlayFrames().empty()) << "the link's frame stayed";
    EXPECT_EQ(testsupport::QueryText(m_database, links), "1") << "marked deleted until the save";
    ASSERT_TRUE(host->Save(cover));
    for (int i = 0; i < 2; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(testsupport::QueryText(m_database, links), "0");
    EXPECT_TRUE(host->TakeAlerts().empty());

    // Here the tracker may select what it drew, and selecting the plain new frame leaves no element
    // current; the element chosen before the drag still gets the link and keeps the frame.
    {
        constexpr WidgetID kOverlayName = 0xAD50B;
        constexpr ClassID kOverlayTool = 0xB1D1D + 10;
        host->ShowPanel(kElementList);
        host->RunIdle(kIdleStep);
        ASSERT_TRUE(host->ClickDrawnTextInPanel(kElementList, kElementTree, u", Page element"));
        host->RunIdle(kIdleStep);
        hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, kOverlayTool);
        InterfacePtr<ITracker> tracker =
            hostsim::ui::MakeTracker(0x1D003, kOverlayTool, UIDRef(cover, host->LayerOf(cover)),
                                     hostsim::HostLayout::GetPasteboardBounds(cover, host->Spreads(cover).at(0)));
        ASSERT_TRUE(tracker);
        host->ScriptDo([](IWindow *window) {
            hostsim::user::Type(window, kOverlayName, u"Drawn overlay");
            hostsim::user::Click(window, kOk);
        });
        {
            hostsim::ui::TrackerDriver drag(*tracker->GetTracker(), PMPoint(0, 0));
            ASSERT_TRUE(drag.MouseDown(PMPoint(page.Left() + 200, page.Top() + 100)));
            drag.MoveTo(PMPoint(page.Left() + 230, page.Top() + 120));
            ASSERT_TRUE(drag.MouseUp(PMPoint(page.Left() + 260, page.Top() + 140)));
        }
        for (int i = 0; i < 2 && host->CountScriptSteps() > 0; ++i)
            host->RunIdle(kIdleStep);
        hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the overlay dialog came";
        const std::vector<UID> drawn = overlayFrames();
        ASSERT_EQ(drawn.size(), 1u) << host->Dump(cover);
        EXPECT_EQ(host->SelectedItems(cover), drawn) << "the tracker selected the frame it drew";
        EXPECT_EQ(hostsim::HostLayout::GetPasteboardBounds(cover, drawn[0]),
                  PMRect(page.Left() + 200, page.Top() + 100, page.Left() + 260, page.Top() + 140));
        EXPECT_EQ(testsupport::QueryText(m_database,
                                         "SELECT lovprokeyi || ',' || lovtyps || ',' || (lovpoxi / 65536) || ',' || "
                                         "(lovpoyi / 65536) || ',' || (lovwidi / 65536) || ',' || (lovheii / 65536) "
                                         "FROM lov WHERE lovbezc = 'Drawn overlay'"),
                  "24000980,170,200,100,60,40");
        EXPECT_TRUE(host->TakeAlerts().empty());
        ASSERT_TRUE(host->Save(cover));
        host->RunIdle(kIdleStep);
    }

    ASSERT_TRUE(host->Close(cover));
    host->RunIdle(kIdleStep);
    ASSERT_TRUE(host->Quit());
    const std::string ini = IniText();
    const size_t section = ini.find("[PalMobile]");
    ASSERT_NE(section, std::string::npos) << ini;
    EXPECT_LT(ini.find("ShowOverlayLinks=y", section), ini.find("\n[", section + 1)) << ini;
}

// The queue of the copy takes one row only: a second insert is refused. No "ForceJob".
class AutomationJobsSubmitFailHostTest : public AutomationJobsCloseHostTest {
protected:
    std::string MoreRows() const override {
        return "CREATE TRIGGER aqu_one_row BEFORE INSERT ON aqu WHEN (SELECT COUNT(*) FROM aqu) > 0 "
               "BEGIN SELECT RAISE(ABORT, 'the queue is full'); END;";
    }
};

// A component-area job and an e-proof wait for the cover's close. The close inserts the first and
// the second insert fails: the error is shown and only the e-proof stays pending, so that the next
// close, with the queue taking rows again, sends it and does not send the first one again.
TEST_F(AutomationJobsSubmitFailHostTest, ASubmitWhoseSecondInsertFailsKeepsOnlyTheFailedEntryPending) {
    IDataBase *cover = OpenCover();
    ASSERT_NE(cover, nullptr) << "the cover did not open";
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Automat jobs:Request component areas")) << host->ListMenuBar();
    host->RunIdle(kIdleStep);
    host->ScriptDo([](IWindow *window) { hostsim::user::PressCloseBox(window); });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Automat jobs:Request e-proof:Cover main"));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_TRUE(host->TakeAlerts().empty());

    std::string shown;
    host->ScriptDo([&shown](IWindow *window) {
        shown = AlertTexts(window);
        hostsim::user::PressDefault(window);
    });
    ASSERT_TRUE(host->Close(cover));
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_NE(shown.find("the queue is full"), std::string::npos) << "the refused insert is shown: " << shown;
    const std::string rows = "SELECT group_concat(aqujobs || '/' || aqulf1i || '/' || aqulf2i, ' ') FROM (SELECT * "
                             "FROM aqu ORDER BY aqukeyi)";
    EXPECT_EQ(testsupport::QueryText(m_database, rows), "10/24000200/24000011");

    testsupport::RunSql(m_database, "DROP TRIGGER aqu_one_row;");
    cover = OpenCover();
    ASSERT_NE(cover, nullptr) << "the cover did not open again";
    ASSERT_TRUE(host->Close(cover));
    for (int i = 0; i < 4; ++i)
        host->RunIdle(kIdleStep);
    EXPECT_TRUE(host->TakeAlerts().empty());
    EXPECT_EQ(testsupport::QueryText(m_database, rows), "10/24000200/24000011 16/24000200/24000011");
}

// The automation's job palette in the headless host's automation mode, on the virtual clock: it
// counts down to the next read and lists the flyer's component-area job as finished once run; the
// settings dialog from the menu hands its values to the automation; Cancel stops a running job.
class AutomationJobPaletteHostTest : public automationhost::AutomationHostFixture {
protected:
    // The text a static text of the job palette shows.
    std::u16string Shown(WidgetID id) {
        InterfacePtr<ITextControlData> data(host->PanelWidget(0xAD4F7, id), ITextControlData::kDefaultIID);
        if (!data)
            return {};
        PMString text = data->GetString();
        text.Translate();
        return text.GetUTF16();
    }
};

TEST_F(AutomationJobPaletteHostTest, ThePaletteCountsDownAndListsTheJobAsFinished) {
    constexpr WidgetID kJobPalette = 0xAD4F7;
    constexpr WidgetID kRestart = 0xAD516, kInWork = 0xAD518, kFinished = 0xAD51C;
    WriteProfile({{"Automat Settings", "TimeInterval", "5"}});
    AddJobSetting({.key = 11400, .name = "Nightly areas"});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    // Waiting for the next read the palette counts down.
    Idle();
    const std::u16string first = Shown(kRestart);
    Idle();
    Idle();
    const std::u16string later = Shown(kRestart);
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first, later) << psys::Utf16ToUtf8(first) << " / " << psys::Utf16ToUtf8(later);

    Queue({.key = 11401, .setting = 11400});
    // Once the job is accepted, "In work" names it.
    ASSERT_TRUE(IdleUntilLogged(" Start Job 11401", 40)) << Log();
    const std::u16string inWork = Shown(kInWork);
    EXPECT_NE(psys::Utf16ToUtf8(inWork).find(" Autumn flyer WP 1-4"), std::string::npos) << psys::Utf16ToUtf8(inWork);
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 40)) << Log();
    ASSERT_TRUE(IdleUntilLogged("jobs executed", 100)) << Log();
    Idle();
    // Waiting again, the queue counts as empty.
    EXPECT_EQ(psys::Utf16ToUtf8(Shown(kInWork)), "Queue empty");
    const std::vector<std::u16string> finished = host->DrawnTextsInPanel(kJobPalette, kFinished);
    // The job's text moved to the finished list.
    std::string drawn;
    for (const std::u16string &text : finished)
        drawn += psys::Utf16ToUtf8(text) + " | ";
    EXPECT_NE(drawn.find(" Autumn flyer WP 1-4"), std::string::npos) << drawn;

    // The settings dialog from the menu, the automat stopped: a new name and "1:75" as the
    // interval; OK hands them to the automation, which dumps them as 2:15 in seconds. Cancel
    // changes nothing.
    const std::u16string menu = u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:";
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(menu + u"Stop automat"));
    constexpr WidgetID kName = 0xAD520, kInterval = 0xAD523, kOk = 0x602, kCancel = 0x603;
    std::u16string nameShown;
    host->ScriptDo([&nameShown](IWindow *window) {
        nameShown = hostsim::user::ShownText(window, kName);
        hostsim::user::Type(window, kName, u"Day-Run");
        hostsim::user::Type(window, kInterval, u"1:75");
        hostsim::user::Click(window, kOk);
    });
    size_t before = Log().size();
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(menu + u"Automat settings...")) << host->ListMenuBar();
    Idle();
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the settings dialog was not shown";
    EXPECT_EQ(psys::Utf16ToUtf8(nameShown), "Night-Run");
    std::string after = Log().substr(before);
    EXPECT_NE(after.find("  Name: Day-Run\r\n"), std::string::npos) << after;
    EXPECT_NE(after.find("  TimeInterval: 135 sec "), std::string::npos) << after;
    host->ScriptDo([](IWindow *window) {
        hostsim::user::Type(window, kName, u"Other-Run");
        hostsim::user::Click(window, kCancel);
    });
    before = Log().size();
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(menu + u"Automat settings..."));
    Idle();
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    after = Log().substr(before);
    EXPECT_EQ(after.find("  Name: "), std::string::npos) << after;

    // Cancel in the job palette while a job runs stops the cycle, once per press.
    Queue({.key = 11402, .setting = 11400});
    before = Log().size();
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(menu + u"Start automat"));
    ASSERT_TRUE(IdleUntilLogged(" Start Job 11402", 400, before)) << Log().substr(before);
    ASSERT_TRUE(host->ClickInPanel(kJobPalette, 0xAD51D));
    ASSERT_TRUE(IdleUntilLogged(" The running jobs are cancelled", 40, before)) << Log().substr(before);
    for (int i = 0; i < 6; ++i)
        Idle();
    after = Log().substr(before);
    const size_t cancelled = after.find(" The running jobs are cancelled");
    EXPECT_EQ(after.find(" The running jobs are cancelled", cancelled + 1), std::string::npos) << after;
}

} // namespace automation_jobs_desk_host_test
