// Batch printing of the built plug-in module in the headless host, with the editor logged in to a
// copy of the demo database: "Batch print..." chosen from the menu opens the document chooser with
// its two pages, the chosen documents and the batch settings, and the user answers it. Only what the
// host holds is looked at: the dialog's widgets, the menu, the open documents.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/UnattendedHostEnv.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace batch_print_host_test {

using testsupport::ScopedEnv;

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;

const std::u16string kMenuRoot = u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:";
// The chooser, its tab control and its two pages; OK and Cancel.
constexpr WidgetID kChooser = 709378, kTabs = 710006, kChosenPage = 709850, kSettingsPage = 709836;
constexpr WidgetID kChosenList = 709909, kBoxes = 709920, kColors = 709922, kIgnoreMissingFonts = 709925;
constexpr WidgetID kOk = 0x602, kCancel = 0x603;

// What the dialog showed while the script ran.
struct Seen {
    WidgetID dialog = 0;
    bool chosenShown = false, settingsHidden = false, listThere = false;
    bool settingsShownAfterSwitch = false, chosenHiddenAfterSwitch = false;
    std::vector<std::string> boxes;
    bool colorsShownForLocal = false, colorsHiddenForColoured = false;
};

class BatchPrintHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        host = plugintest::StartDeskHost(folder, m_env);
        plugintest::WriteDeskProfile(folder, m_database, s_standin, kUser, kPassword);
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        host->RunIdle(kIdleStep);
        host->RebuildMenus();
        ASSERT_NE(host->ListMenuBar().find("  Batch print...\n"), std::string::npos) << host->ListMenuBar();
    }
    void TearDown() override {
        host.reset();
        m_env.clear();
        testsupport::CloseSqlFile();
    }

    static std::vector<std::string> Entries(IWindow *window, WidgetID id) {
        std::vector<std::string> names;
        InterfacePtr<IStringListControlData> items(hostsim::user::Find(window, id),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            names.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
        return names;
    }
    static bool Visible(IWindow *window, WidgetID id) {
        IControlView *view = hostsim::user::Find(window, id);
        return view && view->IsVisible(0);
    }

    // The chooser looked at as the user sees it, the settings page opened and its boxes popup
    // tried, then closed with the button.
    void AnswerChooser(Seen &seen, WidgetID button) {
        host->ScriptDo([&seen, button](IWindow *window) {
            seen.dialog = window && window->GetDialogPanel() ? window->GetDialogPanel()->GetWidgetID() : 0;
            seen.chosenShown = Visible(window, kChosenPage);
            seen.settingsHidden = hostsim::user::Find(window, kSettingsPage) && !Visible(window, kSettingsPage);
            seen.listThere = hostsim::user::Find(window, kChosenList) != nullptr;
            hostsim::user::SelectTab(window, kTabs, 1);
            seen.settingsShownAfterSwitch = Visible(window, kSettingsPage);
            seen.chosenHiddenAfterSwitch = !Visible(window, kChosenPage);
            seen.boxes = Entries(window, kBoxes);
            // "Colors..." is offered for the black boxes only.
            hostsim::user::Choose(window, kBoxes, 3);
            seen.colorsShownForLocal = Visible(window, kColors);
            hostsim::user::Choose(window, kBoxes, 4);
            seen.colorsHiddenForColoured = !Visible(window, kColors);
            hostsim::user::Click(window, kIgnoreMissingFonts);
            hostsim::user::Click(window, button);
        });
        ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Batch print..."));
        host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "the chooser was not shown";
    }
    void ExpectTheChooserAsShown(const Seen &seen) {
        EXPECT_EQ(seen.dialog, kChooser);
        EXPECT_TRUE(seen.chosenShown) << "the chooser opens on the chosen documents";
        EXPECT_TRUE(seen.settingsHidden);
        EXPECT_TRUE(seen.listThere);
        EXPECT_TRUE(seen.settingsShownAfterSwitch);
        EXPECT_TRUE(seen.chosenHiddenAfterSwitch);
        EXPECT_EQ(seen.boxes.size(), 5u) << ::testing::PrintToString(seen.boxes);
        EXPECT_TRUE(seen.colorsShownForLocal);
        EXPECT_TRUE(seen.colorsHiddenForColoured);
    }
    // No batch holds the application: nothing is open and the item is enabled again.
    void ExpectNoBatchRunning() {
        EXPECT_EQ(host->FrontDocument(), nullptr);
        host->RebuildMenus();
        EXPECT_NE(host->ListMenuBar().find("  Batch print...\n"), std::string::npos) << host->ListMenuBar();
    }

    testsupport::TempFolder folder{"vesk-batch-print-host"};
    std::string m_database;
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
};

// OK on an empty list ends the batch at once: nothing is opened or printed, and the menu shows no
// batch running.
TEST_F(BatchPrintHostTest, BatchPrintOpensTheChooserAndOkOnAnEmptyListEndsAtOnce) {
    Seen seen;
    AnswerChooser(seen, kOk);
    ASSERT_FALSE(HasFatalFailure());
    ExpectTheChooserAsShown(seen);
    ExpectNoBatchRunning();
    // A second run opens the chooser again.
    Seen again;
    AnswerChooser(again, kCancel);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(again.dialog, kChooser);
    ExpectNoBatchRunning();
}

} // namespace batch_print_host_test
