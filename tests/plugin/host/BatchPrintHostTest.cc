// Batch printing and the document schedule of the built plug-in module in the headless host, with
// the editor logged in to a copy of the demo database: "Batch print..." chosen from the menu opens
// the document chooser with its two pages, the chosen documents and the batch settings, and the user
// answers it. Only what the host holds is looked at: the dialog's widgets, the menu, the open
// documents, the printed files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "host/ui/listbox/IInListBoxDataProvider.h"
#include "platform/hostsim/io/HostPrint.h"
#include "platform/hostsim/io/HostPrintCommands.h"
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/ChooserDrag.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/DialogTexts.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/UnattendedHostEnv.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/PaletteDemoRows.h"
#include "tests/support/FileText.h"
#include "tests/support/PdfTools.h"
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
    bool okEnabled = true;
};

class BatchPrintHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        PrepareDatabase();
        host = plugintest::StartDeskHost(folder, m_env);
        plugintest::WriteDeskProfile(folder, m_database, s_standin, kUser, kPassword, ProfileValues());
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        host->RunIdle(kIdleStep);
        host->RebuildMenus();
        ASSERT_NE(host->ListMenuBar().find("  Batch print...\n"), std::string::npos) << host->ListMenuBar();
    }
    // Rows of the test's own copy, written before the login reads the user's rights.
    virtual void PrepareDatabase() {}
    // Further values of the user's INI, written before the start reads it.
    virtual std::vector<testsupport::ProfileIniValue> ProfileValues() { return {}; }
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
            IControlView *ok = hostsim::user::Find(window, kOk);
            seen.okEnabled = ok && ok->IsEnabled();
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

// With the chosen list empty OK stays off; leaving the chooser ends the batch at once: nothing is
// opened or printed, and the menu shows no batch running.
TEST_F(BatchPrintHostTest, BatchPrintOpensTheChooserWhoseOkWaitsForDocumentsAndAnEmptyListEndsAtOnce) {
    Seen seen;
    AnswerChooser(seen, kCancel);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(seen.okEnabled) << "no document chosen";
    ExpectTheChooserAsShown(seen);
    ExpectNoBatchRunning();
    // A second run opens the chooser again.
    Seen again;
    AnswerChooser(again, kCancel);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(again.dialog, kChooser);
    ExpectNoBatchRunning();
}

// The colour module's process colours as the user's INI holds them at the start.
class BatchColoursHostTest : public BatchPrintHostTest {
protected:
    std::vector<testsupport::ProfileIniValue> ProfileValues() override {
        return {{"ModColor", "ProcColors", "Deep Blue,Pantone 300"}};
    }
};

// The process colours read from the INI at the start are the chosen side of the "Colors..." dialog
// of the batch settings; one moved back and OK, and the quit writes the list without it.
TEST_F(BatchColoursHostTest, TheProcessColoursComeFromTheIniAndTheQuitWritesTheChangedList) {
    constexpr WidgetID kChosenColours = 0xAD516, kMoveLeft = 0xAD518;
    std::vector<std::u16string> chosenAtStart, chosenAfterMove;
    host->ScriptDo([](IWindow *window) {
        hostsim::user::SelectTab(window, kTabs, 1);
        hostsim::user::Choose(window, kBoxes, 3);
        hostsim::user::Click(window, kColors);
        hostsim::user::Click(window, kCancel);
    });
    host->ScriptDo([&](IWindow *window) {
        chosenAtStart = hostsim::user::DrawnTexts(window, kChosenColours);
        hostsim::user::ClickDrawnText(window, kChosenColours, u"Deep Blue");
        hostsim::user::Click(window, kMoveLeft);
        chosenAfterMove = hostsim::user::DrawnTexts(window, kChosenColours);
        hostsim::user::Click(window, kOk);
    });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Batch print..."));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the chooser or the colours were not shown";
    const auto has = [](const std::vector<std::u16string> &texts, const char16_t *text) {
        return std::find(texts.begin(), texts.end(), std::u16string(text)) != texts.end();
    };
    EXPECT_TRUE(has(chosenAtStart, u"Deep Blue")) << ::testing::PrintToString(chosenAtStart);
    EXPECT_TRUE(has(chosenAtStart, u"Pantone 300")) << ::testing::PrintToString(chosenAtStart);
    EXPECT_FALSE(has(chosenAfterMove, u"Deep Blue")) << ::testing::PrintToString(chosenAfterMove);
    EXPECT_TRUE(has(chosenAfterMove, u"Pantone 300")) << ::testing::PrintToString(chosenAfterMove);
    ExpectNoBatchRunning();
    ASSERT_TRUE(host->Quit());
    std::ifstream in(testsupport::TestProfile(folder.Local("profile")).IniFile());
    const std::string ini((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t section = ini.find("[ModColor]");
    ASSERT_NE(section, std::string::npos) << ini;
    const size_t key = ini.find("ProcColors=", section);
    ASSERT_NE(key, std::string::npos) << ini;
    EXPECT_EQ(ini.substr(key, ini.find_first_of("\r\n", key) - key), "ProcColors=Pantone 300") << ini;
}

// What the user saw while choosing the flyer's documents in the chooser.
struct Dragged {
    std::vector<std::u16string> listed, dropped, sortedHeader, chosen;
    hostsim::ui::DragOutcome drag;
    bool treeArea = false, chosenListThere = false, sorted = false;
};

// The user opens the flyer in the chooser's tree, sees its three documents in the list and
// drags the project onto the chosen list: the three documents are listed there; sorted by their
// pages downwards, OK prints them in that order one after another to the host's file printer, each
// under the job name of the central configuration's pattern, confirming the host's print dialog
// for the first.
class BatchPrintFlyerHostTest : public BatchPrintHostTest {
protected:
    // The palette types in work for the administrator and the flyer's variants of a variant type,
    // through which the rights grant its documents; files and working plans for the inside and
    // back pages, each layout variant in the base variant only; in this copy only.
    void PrepareDatabase() override {
        testsupport::RunSql(
            m_database, std::string(palettedemo::kTypesInWork) + palettedemo::kVariantType +
                            palettedemo::kFlyerPageFiles +
                            "UPDATE dvf SET dvfbenc = NULL WHERE dvfkeyi = 24000600;"
                            "UPDATE dva SET dvavgbkeyi = 16500050 WHERE dvakeyi IN (24000200, 24000201, 24000202);");
    }
    // The three documents' variant files on the file server, each a document of the host with
    // its document record, in the version the database names.
    void StoreFiles() {
        struct File {
            const char *name;
            int32_t document, layout, file, version;
        };
        for (const File &f : {File{"Cover pages", 24000100, 24000200, 24000600, 2},
                              File{"Inside pages", 24000101, 24000201, 24000650, 1},
                              File{"Back pages", 24000102, 24000202, 24000651, 1}}) {
            IDataBase *built = host->NewDocument(f.name);
            ASSERT_NE(built, nullptr);
            plugintest::AddDocumentRecord(
                built, plugintest::Record(20).Int(f.document).Int(f.layout).Int(f.file).Int(24000011).Short(1));
            const std::string files = s_standin.Folder() + "/store/doc/" + std::to_string(f.file);
            std::filesystem::create_directories(files);
            ASSERT_TRUE(host->SaveACopy(built, files + "/v" + std::to_string(f.version)));
            host->CloseDocument(built);
        }
        ASSERT_EQ(host->FrontDocument(), nullptr);
    }
};

TEST_F(BatchPrintFlyerHostTest, TheFlyersDocumentsDraggedFromTheChoosersTreeArePrintedUnderTheirJobNames) {
    ASSERT_NO_FATAL_FAILURE(StoreFiles());
    const std::string printer = folder.Local("printer");
    ASSERT_TRUE(std::filesystem::create_directory(printer));
    hostsim::HostPrint::SetFilePrinter(printer);
    hostsim::HostPrintCommands::Reset();
    // The print dialog as the user confirms it: its first option box is left off.
    InterfacePtr<IPanelControlData> dialogPanel(
        static_cast<IPanelControlData *>(CreateObject(hostid::kClass_7F0021, IPanelControlData::kDefaultIID)));
    InterfacePtr<IControlView> option(
        static_cast<IControlView *>(CreateObject(hostid::kClass_1D21C, IControlView::kDefaultIID)));
    ASSERT_TRUE(dialogPanel && option);
    dialogPanel->AddWidget(option.get(), -1, 0);
    hostsim::HostPrint::SetFirstPanel(dialogPanel.get());
    Dragged seen;
    host->ScriptDo([&seen](IWindow *window) {
        IControlView *panel = window ? window->GetDialogPanel() : nullptr;
        if (!panel)
            return;
        const plugintest::FlyerDrag flyer = plugintest::DragFlyerOntoChosenList(window);
        seen.listed = flyer.listed;
        seen.treeArea = flyer.treeArea;
        seen.chosenListThere = flyer.chosenList;
        seen.drag = flyer.outcome;
        seen.dropped = hostsim::user::DrawnTexts(panel, kChosenList);
        // Sorted by the first page of the working plan; the sorted column's title makes room for
        // its mark, and a second click on it turns the order downwards.
        seen.sorted = hostsim::user::ClickDrawnText(panel, kChosenList, u"W...");
        seen.sortedHeader = hostsim::user::DrawnTexts(panel, kChosenList);
        seen.sorted = hostsim::user::ClickDrawnText(panel, kChosenList, u"...") && seen.sorted;
        seen.chosen = hostsim::user::DrawnTexts(panel, kChosenList);
        hostsim::user::Click(window, kOk);
    });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Batch print..."));
    for (int step = 0; step < 40; ++step)
        host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the chooser was not shown";
    hostsim::HostPrint::SetFirstPanel(nullptr);
    // In list order, each under its job name, the first through the dialog the user confirmed.
    std::vector<std::string> jobs;
    for (const hostsim::HostPrintCommands::Run &run : hostsim::HostPrintCommands::Runs()) {
        EXPECT_TRUE(run.job.printed) << run.job.error;
        EXPECT_EQ(run.job.file, printer + "/" + run.job.jobName);
        jobs.push_back(run.job.jobName);
        EXPECT_EQ(testsupport::FileBytes(run.job.file).rfind("%!PS", 0), 0u) << run.job.file;
    }
    EXPECT_EQ(jobs, (std::vector<std::string>{"Batch_Palette flyer_Back main", "Batch_Palette flyer_Inside main",
                                              "Batch_Palette flyer_Cover main"}));
    if (hostsim::HostPrintCommands::Runs().size() == 3u) {
        EXPECT_EQ(hostsim::HostPrintCommands::Runs()[0].flags, 0xF2) << "the first with its own settings";
        EXPECT_EQ(hostsim::HostPrintCommands::Runs()[1].flags, 0xFE);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(printer), {}), 3);
    std::string alerts;
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        alerts += alert.text + " | ";
    EXPECT_EQ(alerts, "");
    // Closed again, each without the user's lock.
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM dvf WHERE dvfkeyi IN (24000600, 24000650, "
                                                 "24000651) AND dvfbenc IS NOT NULL"),
              "0");
    hostsim::HostPrint::SetFilePrinter("");
    const auto joined = [](const std::vector<std::u16string> &texts) {
        std::string out;
        for (const std::u16string &t : texts)
            out += psys::Utf16ToUtf8(t) + " | ";
        return out;
    };
    const auto holds = [](const std::vector<std::u16string> &texts, const std::u16string &text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    for (const char16_t *document : {u"Cover pages", u"Inside pages", u"Back pages"})
        EXPECT_TRUE(holds(seen.listed, document)) << joined(seen.listed);
    EXPECT_TRUE(seen.treeArea);
    EXPECT_TRUE(seen.chosenListThere);
    EXPECT_TRUE(seen.drag.started);
    EXPECT_TRUE(seen.drag.accepted);
    EXPECT_TRUE(seen.drag.dropped);
    // One row per document, in the order dropped, then by the working plan's pages downwards; the
    // narrow columns cut the names.
    const auto names = [](const std::vector<std::u16string> &cells) {
        std::vector<std::u16string> out;
        for (const std::u16string &cell : cells)
            if (cell == u"Cove..." || cell == u"Insi..." || cell == u"Back...")
                out.push_back(cell);
        return out;
    };
    EXPECT_EQ(names(seen.dropped), (std::vector<std::u16string>{u"Cove...", u"Insi...", u"Back..."}))
        << joined(seen.dropped);
    EXPECT_TRUE(seen.sorted) << joined(seen.sortedHeader);
    EXPECT_EQ(names(seen.chosen), (std::vector<std::u16string>{u"Back...", u"Insi...", u"Cove..."}))
        << joined(seen.chosen);
    EXPECT_EQ(std::count(seen.chosen.begin(), seen.chosen.end(), u"Untyped plan"), 3) << joined(seen.chosen);
    ExpectNoBatchRunning();
}

// Control and Alt held while the flyer is dropped on the chosen list: the batch's variant chooser
// opens with the dropped documents on its right; its OK lists them. The batch is left with
// Cancel: nothing is printed.
TEST_F(BatchPrintFlyerHostTest, ADropWithControlAndAltOpensTheLayoutVariantChooser) {
    hostsim::HostPrintCommands::Reset();
    Dragged seen;
    std::string chooserTexts;
    bool chooserShown = false;
    host->ScriptDo([&seen, this](IWindow *window) {
        IControlView *panel = window ? window->GetDialogPanel() : nullptr;
        if (!panel)
            return;
        const auto holdAltAndControl = [this](bool held) { host->HoldModifierKeys(false, held, held); };
        seen.drag = plugintest::DragFlyerOntoChosenList(window, holdAltAndControl).outcome;
        seen.chosen = hostsim::user::DrawnTexts(panel, kChosenList);
        hostsim::user::Click(window, kCancel);
    });
    // The variant chooser: its titles as the user reads them, then OK.
    host->ScriptDo([&](IWindow *window) {
        chooserShown = window != nullptr;
        if (InterfacePtr<IWindowTitle> titled{window, IWindowTitle::kDefaultIID}) {
            PMString title = titled->GetTitle();
            title.Translate();
            chooserTexts += title.GetUTF8String() + " | ";
        }
        chooserTexts += plugintest::DialogTexts(window);
        hostsim::user::Click(window, kOk);
    });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Batch print..."));
    for (int step = 0; step < 4; ++step)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "a dialog was not shown";
    EXPECT_TRUE(seen.drag.dropped);
    EXPECT_TRUE(chooserShown);
    for (const char *title : {"Select layout variants", "Possible layout variants", "Selected layout variants"})
        EXPECT_NE(chooserTexts.find(title), std::string::npos) << title << ": " << chooserTexts;
    EXPECT_EQ(std::count_if(seen.chosen.begin(), seen.chosen.end(),
                            [](const std::u16string &cell) { return cell == u"Untyped plan"; }),
              3)
        << "the dropped documents, chosen on the right";
    EXPECT_TRUE(hostsim::HostPrintCommands::Runs().empty());
    EXPECT_TRUE(host->TakeAlerts().empty());
    ExpectNoBatchRunning();
}

// The cover with a red and a black frame side by side; the boxes chosen in the batch settings
// decide which of them the printed cover still fills: the document update sets the boxes that
// do not fit the chosen kind to no fill before the print.
class BatchColourModesHostTest : public BatchPrintFlyerHostTest {
protected:
    void StoreColouredFiles() {
        ASSERT_NO_FATAL_FAILURE(StoreFiles());
        IDataBase *built = host->NewDocument("Cover pages");
        ASSERT_NE(built, nullptr);
        plugintest::AddDocumentRecord(
            built, plugintest::Record(20).Int(24000100).Int(24000200).Int(24000600).Int(24000011).Short(1));
        const UID red = hostsim::Swatches::AddColor(built, u"Red", 5, {1, 0, 0});
        const UID black = hostsim::Swatches::BuiltIn(built, u"Black");
        const UID layer = host->LayerOf(built);
        ASSERT_TRUE(hostsim::SetItemFill(built, host->Frame(built, layer, PMRect(40, 40, 140, 140)), red, 100));
        ASSERT_TRUE(hostsim::SetItemFill(built, host->Frame(built, layer, PMRect(200, 40, 300, 140)), black, 100));
        ASSERT_TRUE(host->SaveACopy(built, s_standin.Folder() + "/store/doc/24000600/v2"));
        host->CloseDocument(built);
    }
    // The cover printed in a batch of the flyer with the boxes entry chosen; its PostScript.
    std::string PrintCover(int32_t boxes) {
        const std::string printer = folder.Local("printer" + std::to_string(boxes));
        EXPECT_TRUE(std::filesystem::create_directory(printer));
        hostsim::HostPrint::SetFilePrinter(printer);
        hostsim::HostPrintCommands::Reset();
        host->ScriptDo([boxes](IWindow *window) {
            EXPECT_TRUE(plugintest::DragFlyerOntoChosenList(window).outcome.dropped);
            hostsim::user::SelectTab(window, kTabs, 1);
            EXPECT_TRUE(hostsim::user::Choose(window, kBoxes, boxes));
            hostsim::user::Click(window, kOk);
        });
        EXPECT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Batch print..."));
        for (int step = 0; step < 40 && hostsim::HostPrintCommands::Runs().size() < 3; ++step)
            host->RunIdle(kIdleStep);
        for (int step = 0; step < 4; ++step)
            host->RunIdle(kIdleStep);
        EXPECT_EQ(host->CountScriptSteps(), 0u) << "the chooser was not shown";
        hostsim::HostPrint::SetFilePrinter("");
        for (const hostsim::HostPrintCommands::Run &run : hostsim::HostPrintCommands::Runs())
            if (run.job.jobName == "Batch_Palette flyer_Cover main")
                return testsupport::FileBytes(run.job.file);
        ADD_FAILURE() << "the cover was not printed";
        return std::string();
    }
};

TEST_F(BatchColourModesHostTest, TheChosenBoxesDecideWhichFramesThePrintedCoverStillFills) {
    ASSERT_NO_FATAL_FAILURE(StoreColouredFiles());
    // The popup's entries: complete document, only black boxes, only coloured boxes.
    const struct {
        int32_t entry;
        bool red, black;
    } cases[] = {{0, true, true}, {3, false, true}, {4, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        const std::string printed = PrintCover(c.entry);
        ASSERT_EQ(printed.rfind("%!PS", 0), 0u);
        // The fill colours as the page's PostScript sets them, a line each.
        EXPECT_EQ(printed.find("\n1 0 0 rg\n") != std::string::npos, c.red) << "the red frame";
        EXPECT_EQ(printed.find("\n0 g\n") != std::string::npos, c.black) << "the black frame";
        ExpectNoBatchRunning();
    }
    plugintest::FailOnAlerts(*host);
    // The stand-in's store is the program's: the later tests find the plain cover again.
    ASSERT_NO_FATAL_FAILURE(StoreFiles());
}

// "Document schedule..." with no document in front: the schedule's chooser, its one page the chosen
// list. The flyer dragged onto it gives three documents; the inside pages follow another working
// plan (the demo's own, in this copy), so they are taken out with the message and the schedule lists
// the cover and the back pages. Its Print writes the two rows as a list, one PDF per print: on a
// page too low for a line each row gets a page of its own, so the same list takes twice the pages.
// In this copy the plan has an earlier status before the cover's and back's current one, and both
// documents have dates: the cover's earlier status done on time, its current one due far ahead; the
// back's earlier one due far ahead (not current: no colour), its current one done late.
class DocumentScheduleHostTest : public BatchPrintFlyerHostTest {
protected:
    void PrepareDatabase() override {
        BatchPrintFlyerHostTest::PrepareDatabase();
        testsupport::RunSql(
            m_database,
            "UPDATE wob SET wobabpkeyi = 5 WHERE wobkeyi = 24000300;"
            "INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stacoli) VALUES "
            "(2399, 7100104, 0, 'Palette draft', 8, 0);"
            "INSERT INTO wfs (wfswobkeyi, wfsstakeys, wfsetsd, wfsetid, wfswcns) VALUES "
            "(24000301, 2399, '2020-03-12 00:00:00', '2020-03-12 00:00:00', 0),"
            "(24000301, 2400, '2099-06-30 00:00:00', NULL, 0),"
            "(24000302, 2399, '2099-01-15 00:00:00', NULL, 0),"
            "(24000302, 2400, '2020-02-10 00:00:00', '2020-02-14 00:00:00', 0);");
    }
    // A setting overridden twice is given back in the reverse order.
    void TearDown() override {
        while (!m_env.empty())
            m_env.pop_back();
        BatchPrintFlyerHostTest::TearDown();
    }
    static int PdfPages(const std::string &pdf) {
        const std::string info = testsupport::CommandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
        const size_t at = info.find("Pages:");
        return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
    }
    static std::string PageText(const std::string &pdf, int page) {
        const std::string n = std::to_string(page);
        return testsupport::CommandOutput("pdftotext -layout -f " + n + " -l " + n + " '" + pdf + "' - 2>/dev/null");
    }
};

TEST_F(DocumentScheduleHostTest, TheChosenDocumentsOfOneWorkingPlanAreScheduledAndPrintedAsAList) {
    constexpr WidgetID kSchedule = 709416, kScheduleList = 709909, kSchedulePrint = 709910;
    const std::string tall = folder.Local("schedule.pdf"), oneLine = folder.Local("schedule-one-line.pdf"),
                      low = folder.Local("schedule-low.pdf");
    m_env.push_back(std::make_unique<ScopedEnv>("VESK_PRINT_DIALOG", "ok"));
    m_env.push_back(
        std::make_unique<ScopedEnv>("VESK_PRINT_FONT_FILE", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    m_env.push_back(std::make_unique<ScopedEnv>("VESK_PRINT_BOLD_FONT_FILE",
                                                "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"));
    m_env.push_back(std::make_unique<ScopedEnv>("VESK_PRINT_OUTPUT", tall));
    std::string chooserTitle;
    WidgetID chooser = 0, schedule = 0;
    bool chosenShown = false, okBefore = true, okAfter = false;
    Dragged seen;
    host->ScriptDo([&](IWindow *window) {
        IControlView *panel = window ? window->GetDialogPanel() : nullptr;
        if (!panel)
            return;
        chooser = panel->GetWidgetID();
        if (InterfacePtr<IWindowTitle> titled{window, IWindowTitle::kDefaultIID}) {
            PMString title = titled->GetTitle();
            title.Translate();
            chooserTitle = title.GetUTF8String();
        }
        chosenShown = Visible(window, kChosenPage);
        IControlView *ok = hostsim::user::Find(window, kOk);
        okBefore = ok && ok->IsEnabled();
        seen.drag = plugintest::DragFlyerOntoChosenList(window).outcome;
        seen.chosen = hostsim::user::DrawnTexts(panel, kChosenList);
        okAfter = ok && ok->IsEnabled();
        hostsim::user::Click(window, kOk);
    });
    // The message about the other working plan, read and confirmed.
    std::string message;
    host->ScriptDo([&](IWindow *window) {
        message += plugintest::DialogTexts(window);
        hostsim::user::Click(window, kOk);
    });
    std::vector<std::u16string> rows;
    host->ScriptDo([&](IWindow *window) {
        IControlView *panel = window ? window->GetDialogPanel() : nullptr;
        if (!panel)
            return;
        schedule = panel->GetWidgetID();
        rows = hostsim::user::DrawnTexts(panel, kScheduleList);
        hostsim::user::Click(window, kSchedulePrint);
        // The same list on paper with room for one line, then on paper too low for any.
        for (const auto &[file, paper] :
             {std::pair<std::string, const char *>{oneLine, "4960x880"}, {low, "4960x700"}}) {
            m_env.push_back(std::make_unique<ScopedEnv>("VESK_PRINT_OUTPUT", file));
            m_env.push_back(std::make_unique<ScopedEnv>("VESK_PRINT_PAPER", paper));
            hostsim::user::Click(window, kSchedulePrint);
        }
        hostsim::user::Click(window, kOk);
    });
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Document schedule...")) << host->ListMenuBar();
    for (int step = 0; step < 8; ++step)
        host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the chooser and the schedule were not both shown";
    std::string alerts;
    for (const hostsim::AlertRecord &alert : host->TakeAlerts())
        alerts += alert.text + " | ";
    const auto joined = [](const std::vector<std::u16string> &texts) {
        std::string out;
        for (const std::u16string &t : texts)
            out += psys::Utf16ToUtf8(t) + " | ";
        return out;
    };
    EXPECT_EQ(chooser, kChooser);
    EXPECT_EQ(chooserTitle, "Select documents for schedule overview");
    EXPECT_TRUE(chosenShown);
    EXPECT_FALSE(okBefore) << "nothing chosen yet";
    EXPECT_TRUE(seen.drag.dropped);
    EXPECT_TRUE(okAfter) << joined(seen.chosen);
    EXPECT_NE(message.find("Not all selected documents share the same working plan. The conflicting documents will "
                           "be removed from the list."),
              std::string::npos)
        << message;
    EXPECT_EQ(alerts, "");
    EXPECT_EQ(schedule, kSchedule);
    // The cover (pages 1 - 3) and the back pages (10 - 12), in the list's order; not the inside.
    const std::string listed = joined(rows);
    const size_t cover = listed.find("| 1 - 3 |"), back = listed.find("| 10 - 12 |");
    ASSERT_NE(cover, std::string::npos) << listed;
    ASSERT_NE(back, std::string::npos) << listed;
    EXPECT_EQ(listed.find("4 - 9"), std::string::npos) << "another working plan: " << listed;
    const std::vector<std::string> order =
        cover < back ? std::vector<std::string>{"1 - 3", "10 - 12"} : std::vector<std::string>{"10 - 12", "1 - 3"};

    // One PDF per print. On A4 each column page holds both rows under the column titles and the
    // user's name; with room for one line each row has a page of its own, in the list's order,
    // and so it has when not even one line fits.
    for (const std::string &pdf : {tall, oneLine, low})
        ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf << ": the list went to no PDF";
    const int columnPages = PdfPages(tall);
    ASSERT_GE(columnPages, 1);
    for (int page = 1; page <= columnPages; ++page) {
        const std::string text = PageText(tall, page);
        for (const char *part : {"Schedule", "ADMIN", "Page ", "1 - 3", "10 - 12"})
            EXPECT_NE(text.find(part), std::string::npos) << part << " on page " << page << ":\n" << text;
        EXPECT_EQ(text.find("4 - 9"), std::string::npos) << text;
    }
    EXPECT_NE(PageText(tall, 1).find("Project"), std::string::npos)
        << "the first column page starts at the first column";
    ASSERT_EQ(PdfPages(oneLine), 2 * columnPages);
    for (int page = 1; page <= 2; ++page) {
        const std::string text = PageText(oneLine, page);
        const std::string &mine = order[static_cast<size_t>(page - 1)], &other = order[static_cast<size_t>(2 - page)];
        EXPECT_NE(text.find(" " + mine + " "), std::string::npos) << "page " << page << ":\n" << text;
        EXPECT_EQ(text.find(" " + other + " "), std::string::npos) << "page " << page << ":\n" << text;
    }
    EXPECT_EQ(PdfPages(low), 2 * columnPages) << "still one row a page";

    // Each date in its status cell's colour: done on time green, due and current orange, late dark
    // red, due later and not current black; the titles ruled off by a line across the list.
    constexpr uint32_t kBlack = 0x000000, kLate = 0x850000, kCurrent = 0xC68214, kFinished = 0x008500;
    const struct {
        const char *date;
        uint32_t colour;
    } dated[] = {{"12.03.2020", kFinished}, {"30.06.2099", kCurrent}, {"15.01.2099", kBlack},
                 {"10.02.2020", kLate},     {"14.02.2020", kLate}};
    std::vector<int> found(std::size(dated), 0);
    for (int page = 1; page <= columnPages; ++page) {
        const testsupport::ColouredPage rendered(tall, page, 3);
        ASSERT_FALSE(rendered.pixels.empty()) << "page " << page << " not rendered";
        EXPECT_GT(rendered.LongestRun(kBlack), rendered.width / 3.0 / 2) << "no line across page " << page;
        for (const testsupport::PdfWord &word : testsupport::PdfWords(tall, page))
            for (size_t i = 0; i < std::size(dated); ++i) {
                if (word.text != dated[i].date)
                    continue;
                ++found[i];
                EXPECT_EQ(rendered.InkOf(word), std::vector<uint32_t>{dated[i].colour})
                    << word.text << " on page " << page;
            }
    }
    // The cover's earlier status was done on the day it was due: its date is printed twice.
    EXPECT_EQ(found, (std::vector<int>{2, 1, 1, 1, 1})) << PageText(tall, 1);
    EXPECT_EQ(host->FrontDocument(), nullptr);
}

// Sixty more documents of the flyer in the cover's working plan, in this copy: the schedule lists
// every one of them, and its print runs over several pages per column page, each row printed once
// per column page in the list's order, every page but the last of a column page as full as the
// first.
class LongScheduleHostTest : public DocumentScheduleHostTest {
protected:
    static constexpr int kSheets = 60;
    void PrepareDatabase() override {
        DocumentScheduleHostTest::PrepareDatabase();
        std::string sql;
        for (int i = 0; i < kSheets; ++i) {
            const std::string n = std::to_string(i), doc = std::to_string(24001000 + i),
                              layout = std::to_string(24001100 + i), file = std::to_string(24001200 + i);
            const std::string first = std::to_string(13 + 2 * i), last = std::to_string(14 + 2 * i);
            sql += "INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, "
                   "doklaic, dokvf1c, dokvgbkeyi, dokdvakeyi) VALUES (" + doc + ", 24000011, 24000010, 'Sheet " + n +
                   "', " + first + ", " + last + ", 1, 'Sheet', 'A', '', 0, " + layout + ");"
                   "INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (" + layout + ", " +
                   doc + ", 24000011, 'Sheet main', 16500050);"
                   "INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfvnrs) VALUES (" + file + ", " + layout +
                   ", 24000011, 1);"
                   "INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, wobvarkeyi) "
                   "VALUES (" + std::to_string(24001300 + i) + ", 7100104, 2400, 0, " + doc + ", 150, 24000011);"
                   "INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags, pagprec, pagposc) VALUES (" + doc +
                   ", 0, 24000400, " + first + ", '', '');";
        }
        testsupport::RunSql(m_database, sql);
    }
    static std::string Range(int i) { return std::to_string(13 + 2 * i) + " - " + std::to_string(14 + 2 * i); }
};

TEST_F(LongScheduleHostTest, ALongScheduleRunsOverFullPagesWithEachRowOncePerColumnPage) {
    constexpr WidgetID kScheduleList = 709909, kSchedulePrint = 709910;
    const std::string pdf = folder.Local("long-schedule.pdf");
    m_env.push_back(std::make_unique<ScopedEnv>("VESK_PRINT_DIALOG", "ok"));
    m_env.push_back(
        std::make_unique<ScopedEnv>("VESK_PRINT_FONT_FILE", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    m_env.push_back(std::make_unique<ScopedEnv>("VESK_PRINT_BOLD_FONT_FILE",
                                                "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"));
    m_env.push_back(std::make_unique<ScopedEnv>("VESK_PRINT_OUTPUT", pdf));
    host->ScriptDo([&](IWindow *window) {
        (void)plugintest::DragFlyerOntoChosenList(window);
        hostsim::user::Click(window, kOk);
    });
    // The inside pages' other working plan, confirmed.
    host->ScriptDo([&](IWindow *window) { hostsim::user::Click(window, kOk); });
    std::vector<std::u16string> rows;
    host->ScriptDo([&](IWindow *window) {
        IControlView *panel = window ? window->GetDialogPanel() : nullptr;
        if (!panel)
            return;
        rows = hostsim::user::DrawnTexts(panel, kScheduleList);
        hostsim::user::Click(window, kSchedulePrint);
        hostsim::user::Click(window, kOk);
    });
    host->RebuildMenus();
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Document schedule...")) << host->ListMenuBar();
    for (int step = 0; step < 8; ++step)
        host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the chooser and the schedule were not both shown";
    plugintest::FailOnAlerts(*host);
    // The schedule's rows: the cover, the back pages and the sheets, not the inside pages.
    std::vector<std::string> ranges{"1 - 3", "10 - 12"};
    for (int i = 0; i < kSheets; ++i)
        ranges.push_back(Range(i));
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const int pages = PdfPages(pdf);
    ASSERT_GT(pages, 1);
    std::vector<std::string> texts;
    for (int page = 1; page <= pages; ++page)
        texts.push_back(PageText(pdf, page));
    for (const std::string &text : texts)
        EXPECT_EQ(text.find(" 4 - 9 "), std::string::npos) << text;
    // The rows in the order of the first column page's print.
    const auto printedAt = [&](const std::string &range) {
        for (size_t page = 0; page < texts.size(); ++page)
            if (const size_t at = texts[page].find(" " + range + " "); at != std::string::npos)
                return std::make_pair(page, at);
        return std::make_pair(texts.size(), size_t(0));
    };
    std::sort(ranges.begin(), ranges.end(),
              [&](const std::string &a, const std::string &b) { return printedAt(a) < printedAt(b); });
    // The dialog's list shows its first rows in that order.
    std::vector<std::string> shown;
    for (const std::u16string &t : rows) {
        const std::string cell = psys::Utf16ToUtf8(t);
        if (std::find(ranges.begin(), ranges.end(), cell) != ranges.end())
            shown.push_back(cell);
    }
    ASSERT_GT(shown.size(), 2u);
    EXPECT_EQ(shown, std::vector<std::string>(ranges.begin(), ranges.begin() + std::ptrdiff_t(shown.size())));
    // The pages each row is printed on, and the rows of each page.
    std::vector<int> rowsOn(static_cast<size_t>(pages), 0);
    std::vector<std::vector<int>> seenOn(ranges.size());
    for (int page = 1; page <= pages; ++page) {
        const std::string &text = texts[size_t(page - 1)];
        for (size_t r = 0; r < ranges.size(); ++r)
            if (text.find(" " + ranges[r] + " ") != std::string::npos) {
                seenOn[r].push_back(page);
                ++rowsOn[size_t(page - 1)];
            }
    }
    // Each row is on one page per column page.
    const size_t columnPages = seenOn[0].size();
    ASSERT_GE(columnPages, 1u);
    for (size_t r = 0; r < ranges.size(); ++r)
        ASSERT_EQ(seenOn[r].size(), columnPages) << ranges[r];
    ASSERT_EQ(pages % int(columnPages), 0) << pages;
    const int perColumnPage = pages / int(columnPages);
    EXPECT_GT(perColumnPage, 1) << "the rows do not fit on one page";
    // Every column page prints the rows over its pages in the same order, and every page but the
    // last holds as many rows as the first.
    for (size_t c = 0; c < columnPages; ++c) {
        for (size_t r = 1; r < ranges.size(); ++r)
            EXPECT_LE(seenOn[r - 1][c], seenOn[r][c]) << ranges[r];
        const int first = int(c) * perColumnPage;
        for (int page = first + 1; page < first + perColumnPage - 1; ++page)
            EXPECT_EQ(rowsOn[size_t(page)], rowsOn[size_t(first)]) << "page " << page + 1;
        EXPECT_LE(rowsOn[size_t(first + perColumnPage - 1)], rowsOn[size_t(first)]);
    }
}

// The drop row the plug-in's list box marks (its header is row 0); -1 for none, -2 without the list.
// The list's provider is the plug-in's object: its type information is not this program's.
__attribute__((no_sanitize("vptr"))) int32_t DropRowOf(IControlView *list) {
    IPMUnknown *found = list ? list->QueryInterface(IInListBoxDataProvider::kDefaultIID) : nullptr;
    if (!found)
        return -2;
    const int32_t row = static_cast<IInListBoxDataProvider *>(found)->GetDropRow();
    found->Release();
    return row;
}

// The part of a list box the user presses a drag on.
IControlView *ListArea(IControlView *list) {
    InterfacePtr<IPanelControlData> parts(list, IPanelControlData::kDefaultIID);
    return parts ? parts->FindWidget(0xAD003, 9999) : nullptr;
}

// A drag over the chosen list marks the row under it as the drop row and takes the mark off when
// it leaves; a chosen document's row is dragged out of the list while no database document is
// in front.
TEST_F(BatchPrintFlyerHostTest, TheChosenListMarksTheRowUnderADragAndLetsItsRowsBeDraggedOut) {
    std::vector<int32_t> dropRows;
    hostsim::ui::DragOutcome again, out;
    host->ScriptDo([&](IWindow *window) {
        IControlView *panel = window ? window->GetDialogPanel() : nullptr;
        if (!panel || !plugintest::DragFlyerOntoChosenList(window).outcome.dropped)
            return;
        constexpr WidgetID kTree = 709999, kTreeArea = 0xAD003;
        InterfacePtr<IPanelControlData> parts(hostsim::user::Find(window, kTree), IPanelControlData::kDefaultIID);
        IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
        IControlView *list = hostsim::user::Find(window, kChosenList);
        SysPoint tree{}, cover{};
        if (!area || !list || !hostsim::user::DrawnTextPoint(panel, kTree, u"Palette flyer", tree) ||
            !hostsim::user::DrawnTextPoint(panel, kChosenList, u"Cove...", cover))
            return;
        hostsim::ui::HostDrawing &drawing = hostsim::ui::HostDrawing::Get();
        drawing.AddWindow(window);
        // Over the cover's row, then back over the tree; nothing is dropped.
        hostsim::ui::DragPlan over{area, tree, {cover, tree}};
        over.drop = false;
        over.afterMove = [&](size_t) { dropRows.push_back(DropRowOf(list)); };
        again = hostsim::ui::RunDrag(over);
        // The cover's row dragged out of the list.
        hostsim::user::ClickDrawnText(panel, kChosenList, u"Cove...");
        out = hostsim::ui::RunDrag(hostsim::ui::DragPlan{ListArea(list), cover, {tree}});
        drawing.RemoveWindow(window);
        hostsim::user::Click(window, kCancel);
    });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Batch print..."));
    for (int step = 0; step < 4; ++step)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the chooser was not shown";
    // The list box counts its header as row 0: the cover, dropped first, is row 1.
    EXPECT_EQ(dropRows, (std::vector<int32_t>{1, -1}));
    EXPECT_TRUE(again.started);
    EXPECT_TRUE(out.started) << "no database document is in front";
    ExpectNoBatchRunning();
}

// With the cover opened in front the chooser starts with it listed, and its row does not leave
// the list by a drag.
TEST_F(BatchPrintFlyerHostTest, NoDragLeavesTheChosenListWhileADatabaseDocumentIsInFront) {
    ASSERT_NO_FATAL_FAILURE(StoreFiles());
    // The open tells that the administrator may not keep changes of the cover and points out its
    // open corrections.
    std::vector<std::string> told;
    for (int i = 0; i < 3; ++i)
        plugintest::AnswerDefault(*host, 0xAD516, told);
    std::filesystem::create_directories(folder.Local("home/zentavia"));
    std::ofstream(folder.Local("home/zentavia/zent-layout-app-cmd.txt"))
        << "cmd=OpenDoc&dvakey=24000200&kavkey=24000011\r\n";
    host->RunIdle(kIdleStep);
    host->RunIdle(5000);
    for (int i = 0; i < 6; ++i)
        host->RunIdle(kIdleStep);
    IDataBase *cover = host->FrontDocument();
    ASSERT_NE(cover, nullptr) << "the cover did not open";
    ASSERT_EQ(host->CountScriptSteps(), 0u) << ::testing::PrintToString(told);
    std::vector<std::u16string> listed;
    hostsim::ui::DragOutcome out;
    host->ScriptDo([&](IWindow *window) {
        IControlView *panel = window ? window->GetDialogPanel() : nullptr;
        IControlView *list = hostsim::user::Find(window, kChosenList);
        if (!panel || !list)
            return;
        listed = hostsim::user::DrawnTexts(panel, kChosenList);
        SysPoint row{}, tree{};
        if (hostsim::user::DrawnTextPoint(panel, kChosenList, u"Cove...", row) &&
            hostsim::user::DrawnTextPoint(panel, 709999, u"Palette type", tree)) {
            hostsim::ui::HostDrawing &drawing = hostsim::ui::HostDrawing::Get();
            drawing.AddWindow(window);
            hostsim::user::ClickDrawnText(panel, kChosenList, u"Cove...");
            out = hostsim::ui::RunDrag(hostsim::ui::DragPlan{ListArea(list), row, {tree}});
            drawing.RemoveWindow(window);
        }
        hostsim::user::Click(window, kCancel);
    });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Batch print..."));
    for (int step = 0; step < 4; ++step)
        host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u) << "the chooser was not shown";
    EXPECT_EQ(std::count(listed.begin(), listed.end(), u"Cove..."), 1) << "the front document is listed";
    EXPECT_FALSE(out.started);
    host->CloseDocument(cover);
}

} // namespace batch_print_host_test
