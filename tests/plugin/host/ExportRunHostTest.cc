// The export command of the built plug-in in the headless host, with the administrator logged in
// to a copy of the demo database: "Export..." opens the document chooser with the export settings
// beside the chosen documents; the flyer's three documents dragged onto the list and a folder
// chosen with "Path...", OK runs the export on idle. Only what the host and the file system hold
// is looked at: the dialog's widgets, the saved files, the log, the alerts and the locks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/ChooserDrag.h"
#include "tests/plugin/host/DeskSession.h"
#include "tests/plugin/host/DialogTexts.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/services/StandinServer.h"
#include "tests/support/FileText.h"
#include "tests/support/HostDriver.h"
#include "tests/support/PaletteDemoRows.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

namespace export_run_host_test {

const char *const kUser = "ADMIN";
const char *const kPassword = "Admin-Pass1";
constexpr uint64_t kIdleStep = 500;
const std::u16string kMenuRoot = u"Main:0xAD200kVeskLayoutCatalogMenuItemKey:";
constexpr WidgetID kTabs = 710006, kOk = 0x602, kCancel = 0x603;
// The settings page: its folder text and "Path...".
constexpr WidgetID kSettingsPage = 0xAD4E3, kFolderText = 0xAD9AA, kPath = 0xAD9AB;
constexpr WidgetID kModePopup = 0xAD9A1, kOriginalPopup = 0xAD9AD, kConfigurationPopup = 0xAD9AF,
                   kServerPopup = 0xAD9B1, kBoxesPopup = 0xAD9A3, kColorsButton = 0xAD9B3,
                   kImageTypeList = 0xAD9B4;

class ExportRunHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        ASSERT_TRUE(folder.Ok());
        m_database = folder.Local("demo.db");
        s_standin->CopyDemoDatabase(m_database);
        // The palette types in work for the administrator and the flyer's variants of a variant
        // type, its files and working plans; in this copy only.
        testsupport::RunSql(m_database, std::string(palettedemo::kTypesInWork) + palettedemo::kVariantType +
                                            palettedemo::kFlyerPageFiles +
                                            "UPDATE dvf SET dvfbenc = NULL WHERE dvfkeyi = 24000600;"
                                            "UPDATE dva SET dvavgbkeyi = 16500050 WHERE dvakeyi IN "
                                            "(24000200, 24000201, 24000202);");
        PrepareDatabase();
        host = plugintest::StartDeskHost(folder, m_env);
        plugintest::WriteDeskProfile(folder, m_database, s_standin, kUser, kPassword, {});
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        host->RunIdle(kIdleStep);
        host->RebuildMenus();
        ASSERT_NE(host->ListMenuBar().find("  Export...\n"), std::string::npos) << host->ListMenuBar();
    }
    // Rows of the test's own copy, written before the login reads the configuration.
    virtual void PrepareDatabase() {}
    void TearDown() override {
        host.reset();
        m_env.clear();
        testsupport::CloseSqlFile();
    }
    // The three documents' variant files on the file server, each a host document with its
    // document record, in the version the database names.
    void StoreFiles(bool withImage = false) {
        struct File {
            const char *name;
            int32_t document, layout, file, version;
        };
        for (const File &f : {File{"Cover pages", 24000100, 24000200, 24000600, 2},
                              File{"Inside pages", 24000101, 24000201, 24000650, 1},
                              File{"Back pages", 24000102, 24000202, 24000651, 1}}) {
            IDataBase *built = host->NewDocument(f.name);
            ASSERT_NE(built, nullptr);
            if (f.file == 24000600) {
                // The cover holds a frame the system hid, one it shows and the mark box of a
                // correction of the cover's layout.
                const UID layer = host->LayerOf(built);
                const UID hidden = host->Frame(built, layer, PMRect(0, 0, 40, 40));
                ASSERT_NE(host->Frame(built, layer, PMRect(50, 0, 90, 40)), kInvalidUID);
                const UID mark = host->Frame(built, layer, PMRect(100, 0, 114, 14));
                ASSERT_NE(mark, kInvalidUID);
                // version, symbol, correction, object (the layout) and its type
                plugintest::AddRecord(built, mark,
                                      plugintest::Record(26).Short(1).Short(0).Int(91).Int(f.layout).Short(160));
                InterfacePtr<IBooleanValue> flag(
                    static_cast<IBooleanValue *>(built->Instantiate(hidden, hostid::kInterface_AD01F)));
                ASSERT_TRUE(flag);
                flag->Set(true);
            }
            if (withImage && f.file == 24000651) {
                // The back pages show the store's red kettle: its layout file placed, its image
                // record on the box.
                const UID box = host->Frame(built, host->LayerOf(built), PMRect(0, 100, 40, 140));
                ASSERT_NE(box, kInvalidUID);
                std::string why;
                ASSERT_NE(hostsim::HostImages::MakeContent(built, s_standin.Folder() + "/store/fpo/16100001/v1", box,
                                                           why),
                          kInvalidUID)
                    << why;
                plugintest::AddRecord(built, box, plugintest::Record(1).Int(16100001).Short(3).Short(1));
            }
            plugintest::AddDocumentRecord(
                built, plugintest::Record(20).Int(f.document).Int(f.layout).Int(f.file).Int(24000011).Short(1));
            const std::string files = s_standin.Folder() + "/store/doc/" + std::to_string(f.file);
            std::filesystem::create_directories(files);
            ASSERT_TRUE(host->SaveACopy(built, files + "/v" + std::to_string(f.version)));
            host->CloseDocument(built);
        }
        ASSERT_EQ(host->FrontDocument(), nullptr);
    }
    // The frames of the document's layers, and how many of them the system hid.
    static std::pair<int, int> Frames(IDataBase *db) {
        int frames = 0, hidden = 0;
        for (UID spread : hostsim::HostLayout::GetSpreads(db))
            for (UID layer : hostsim::HostLayout::GetSpreadLayers(db, spread))
                for (UID item : hostsim::HostLayout::GetChildren(db, layer)) {
                    ++frames;
                    InterfacePtr<IBooleanValue> flag(
                        static_cast<IBooleanValue *>(db->Instantiate(item, hostid::kInterface_AD01F)));
                    hidden += flag && flag->Get() ? 1 : 0;
                }
        return {frames, hidden};
    }
    static std::vector<std::string> Entries(IWindow *window, WidgetID id) {
        std::vector<std::string> names;
        InterfacePtr<IStringListControlData> items(hostsim::user::Find(window, id),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            names.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
        return names;
    }
    static std::vector<std::string> SavedFiles(const std::string &root) {
        std::vector<std::string> found;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.path().extension() == ".indd")
                found.push_back(std::filesystem::relative(entry.path(), root).generic_string());
        std::sort(found.begin(), found.end());
        return found;
    }

    testsupport::TempFolder folder{"vesk-export-run-host"};
    std::string m_database;
    std::vector<std::unique_ptr<testsupport::ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    servicestest::SuiteStandin &s_standin = plugintest::DeskStandin(kUser, kPassword);
};

// What the user saw in the chooser, and the texts of the alert that ended the run.
struct Seen {
    plugintest::FlyerDrag flyer;
    bool okBeforeFolder = true, okAfterFolder = false, settingsThere = false;
    std::u16string folderText;
    std::string summary;
};

class ExportFlyerHostTest : public ExportRunHostTest {
protected:
    // "Export..." with the flyer's three documents dragged onto the chosen list and the folder
    // chosen with "Path..." on the settings page, then OK; the run on idle, and its summary
    // alert answered.
    void RunExport(const std::string &out, Seen &seen, bool withImage = false) {
        ASSERT_NO_FATAL_FAILURE(StoreFiles(withImage));
        host->AnswerFolderChooser(out);
        host->ScriptDo([&seen](IWindow *window) {
            if (!window || !window->GetDialogPanel())
                return;
            seen.flyer = plugintest::DragFlyerOntoChosenList(window);
            hostsim::user::SelectTab(window, kTabs, 1);
            seen.settingsThere = hostsim::user::Find(window, kSettingsPage) != nullptr;
            IControlView *ok = hostsim::user::Find(window, kOk);
            seen.okBeforeFolder = ok && ok->IsEnabled();
            hostsim::user::Click(window, kPath);
            seen.folderText = hostsim::user::ShownText(window, kFolderText);
            seen.okAfterFolder = ok && ok->IsEnabled();
            hostsim::user::Click(window, kOk);
        });
        host->ScriptDo([&seen](IWindow *window) {
            seen.summary = plugintest::DialogTexts(window);
            hostsim::user::PressDefault(window);
        });
        ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Export..."));
        for (int step = 0; step < 60; ++step)
            host->RunIdle(kIdleStep);
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "the chooser or the summary was not shown";
    }
    // Each document was closed and its variant file is no longer locked by the user.
    void ExpectClosedAndUnlocked() {
        EXPECT_EQ(host->FrontDocument(), nullptr);
        EXPECT_EQ(testsupport::QueryText(m_database, "SELECT COUNT(*) FROM dvf WHERE dvfkeyi IN (24000600, "
                                                     "24000650, 24000651) AND dvfbenc IS NOT NULL"),
                  "0");
    }
};

const std::string kVariantFolder = "Palette_flyer/Complete/Palette_base/";

// Mode 0 with the chosen folder: OK waits for the folder; each document is opened, prepared, saved
// into its own folder below the catalogue's box-class and variant folders under its page name,
// and closed; the saved files open again; the log in the folder has its byte-order mark, CR LF
// lines, the settings and one block per document; the documents hold no images, so the run is
// clean and says so.
TEST_F(ExportFlyerHostTest, TheChosenDocumentsAreSavedIntoTheChosenFolderWithTheirLog) {
    const std::string out = folder.Local("out");
    ASSERT_TRUE(std::filesystem::create_directory(out));
    Seen seen;
    ASSERT_NO_FATAL_FAILURE(RunExport(out, seen));
    EXPECT_TRUE(seen.flyer.chosenList);
    EXPECT_TRUE(seen.settingsThere);
    EXPECT_FALSE(seen.okBeforeFolder) << "mode 0 waits for a folder";
    EXPECT_TRUE(seen.okAfterFolder);
    EXPECT_NE(psys::Utf16ToUtf8(seen.folderText).find("out"), std::string::npos);

    const std::vector<std::string> saved = SavedFiles(out);
    EXPECT_EQ(saved, (std::vector<std::string>{kVariantFolder + "WP_1-3/WP_1-3.indd",
                                               kVariantFolder + "WP_10-12/WP_10-12.indd",
                                               kVariantFolder + "WP_4-9/WP_4-9.indd"}));
    for (const std::string &file : saved) {
        SCOPED_TRACE(file);
        std::string error;
        IDataBase *again = host->Open(out + "/" + file, &error);
        EXPECT_NE(again, nullptr) << error;
        if (!again)
            continue;
        // The cover's hidden frame and the correction's mark box were deleted before the save;
        // its shown frame stays.
        if (file.find("WP_1-3") != std::string::npos)
            EXPECT_EQ(Frames(again), std::make_pair(1, 0));
        host->CloseDocument(again);
    }
    const std::string log = testsupport::FileBytes(out + "/logfile.txt");
    EXPECT_EQ(log.rfind("\xEF\xBB\xBF\r\nExport: ", 0), 0u) << log;
    EXPECT_NE(log.find("\r\nExport settings\r\nMode: Collect for print\r\nVisible: Complete document\r\n"),
              std::string::npos)
        << log;
    for (const char *file : {"24000600", "24000650", "24000651"})
        EXPECT_NE(log.find(std::string("Open document: dvfkeyi=") + file + "\r\nExport document: \r\n"),
                  std::string::npos)
            << log;
    EXPECT_NE(log.find("WP_4-9.indd\r\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("Error: "), std::string::npos) << log;
    EXPECT_NE(seen.summary.find("The function was executed successfully."), std::string::npos) << seen.summary;
    ExpectClosedAndUnlocked();

    // The settings page remembers the folder the user chose: the next export shows it at once.
    std::u16string remembered;
    host->ScriptDo([&remembered](IWindow *window) {
        hostsim::user::SelectTab(window, kTabs, 1);
        remembered = hostsim::user::ShownText(window, kFolderText);
        hostsim::user::Click(window, kCancel);
    });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Export..."));
    host->RunIdle(kIdleStep);
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(remembered, seen.folderText);
}

// The export's document chooser at the desk. While a database document is in front, nothing is
// dragged out of it. It keeps between 821 x 540 and 2500 x 1000; widened, the list takes the
// width; the split bar dragged gives the tree or the list the room; narrowed below the list's
// width, the list keeps 551 points and the tree gives way; the split bar's place comes back at the
// next open. The window hears of a width one less than its panel's.
TEST_F(ExportFlyerHostTest, TheChooserKeepsItsLimitsAndItsSplitAndTakesNoDragOverADatabaseDocument) {
    constexpr WidgetID kTree = 709999, kList = 710000, kVariantPopup = 710002, kSplit = 710007;
    ASSERT_NO_FATAL_FAILURE(StoreFiles());
    IDataBase *front = host->NewDocument("Cover pages");
    ASSERT_NE(front, nullptr);
    plugintest::AddDocumentRecord(
        front, plugintest::Record(20).Int(24000100).Int(24000200).Int(24000600).Int(24000011).Short(1));
    plugintest::FlyerDrag drag;
    host->ScriptDo([&](IWindow *window) {
        drag = plugintest::DragFlyerOntoChosenList(window);
        hostsim::user::Click(window, kCancel);
    });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Export..."));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the chooser did not come";
    EXPECT_TRUE(drag.chosenList && drag.treeArea);
    EXPECT_FALSE(drag.listed.empty()) << "the flyer's documents are listed";
    EXPECT_FALSE(drag.outcome.dropped) << "no drag out of the export chooser over a database document";
    host->CloseDocument(front);

    struct Layout {
        PMRect dialog, tree, list, split, variants;
    };
    const auto layoutOf = [](IWindow *window) {
        Layout layout;
        if (InterfacePtr<IControlView> view{window, IControlView::kDefaultIID})
            layout.dialog = view->GetFrame();
        const auto frame = [window](WidgetID id) {
            IControlView *control = hostsim::user::Find(window, id);
            return control ? control->GetFrame() : PMRect();
        };
        layout.tree = frame(kTree);
        layout.list = frame(kList);
        layout.split = frame(kSplit);
        layout.variants = frame(kVariantPopup);
        return layout;
    };
    Layout smallest, wide, split, narrow;
    constexpr double kMovedTo = 450;
    host->ScriptDo([&](IWindow *window) {
        EXPECT_TRUE(hostsim::user::Resize(window, 500, 300));
        smallest = layoutOf(window);
        EXPECT_TRUE(hostsim::user::Resize(window, 1400, 800));
        wide = layoutOf(window);
        EXPECT_TRUE(hostsim::user::MoveSplitBar(window->GetDialogPanel(), kSplit, kMovedTo, wide.split.Top()));
        split = layoutOf(window);
        EXPECT_TRUE(hostsim::user::Resize(window, 900, 600));
        narrow = layoutOf(window);
        hostsim::user::Click(window, kCancel);
    });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Export..."));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the chooser did not come";
    EXPECT_EQ(smallest.dialog.Width(), 821);
    EXPECT_EQ(smallest.dialog.Height(), 540);
    EXPECT_EQ(wide.dialog.Width(), 1400);
    EXPECT_EQ(wide.list.Right(), 1399 - 15) << "the list takes the width";
    EXPECT_EQ(wide.tree.Bottom(), wide.list.Bottom());
    EXPECT_EQ(wide.split.Bottom(), wide.list.Bottom());
    EXPECT_EQ(split.split.Left(), kMovedTo);
    EXPECT_EQ(split.tree.Right(), kMovedTo) << "the tree ends at the split bar";
    EXPECT_EQ(split.list.Left(), kMovedTo + wide.split.Width()) << "the list starts behind it";
    EXPECT_EQ(split.list.Right(), wide.list.Right());
    EXPECT_GT(split.variants.Left(), split.list.Left());
    EXPECT_EQ(narrow.list.Left(), 899 - 566) << "below its width the list keeps it";
    EXPECT_EQ(narrow.list.Width(), 551);
    EXPECT_EQ(narrow.split.Right(), narrow.list.Left());
    EXPECT_EQ(narrow.tree.Right(), narrow.split.Left()) << "the tree gives way";

    // The next chooser opens with the split bar where the user left it.
    Layout again;
    host->ScriptDo([&](IWindow *window) {
        again = layoutOf(window);
        hostsim::user::Click(window, kCancel);
    });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Export..."));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(again.split.Left(), narrow.split.Left()) << "VertSplitterX kept";
    EXPECT_EQ(again.tree.Right(), narrow.split.Left());
}

// The export's chooser at the desk: OK reads "Export"; a double click on a document of the tree's
// list adds its files to the chosen documents. In mode 1 the original variants follow the project
// the tree stands on, and a tree moved to another project type drops the chosen documents of the
// flyer's type.
TEST_F(ExportFlyerHostTest, ADoubleClickChoosesADocumentAndModeOneFollowsTheTree) {
    constexpr WidgetID kTree = 709999, kList = 710000, kChosenList = 709909;
    struct {
        std::u16string okText;
        std::vector<std::u16string> noneChosen, chosen, chosenOnOtherType;
        std::vector<std::string> originalsBefore, originalsOnFlyer;
        bool okAfterChoice = false, okOnOtherType = true;
    } seen;
    host->ScriptDo([&seen](IWindow *window) {
        IControlView *panel = window ? window->GetDialogPanel() : nullptr;
        if (!panel)
            return;
        seen.okText = hostsim::user::ShownText(window, kOk);
        seen.noneChosen = hostsim::user::DrawnTexts(window, kChosenList);
        hostsim::user::SelectTab(window, kTabs, 1);
        hostsim::user::Choose(window, kModePopup, 1);
        seen.originalsBefore = Entries(window, kOriginalPopup);
        hostsim::user::SelectTab(window, kTabs, 0);
        hostsim::user::ClickDrawnText(panel, kTree, u"Palette type", 2);
        hostsim::user::ClickDrawnText(panel, kTree, u"Autumn sale", 2);
        hostsim::user::ClickDrawnText(panel, kTree, u"Palette flyer");
        seen.originalsOnFlyer = Entries(window, kOriginalPopup);
        hostsim::user::ClickDrawnText(panel, kList, u"Cover pages", 2);
        seen.chosen = hostsim::user::DrawnTexts(window, kChosenList);
        IControlView *ok = hostsim::user::Find(window, kOk);
        seen.okAfterChoice = ok && ok->IsEnabled();
        hostsim::user::ClickDrawnText(panel, kTree, u"Palette weeks");
        seen.chosenOnOtherType = hostsim::user::DrawnTexts(window, kChosenList);
        seen.okOnOtherType = ok && ok->IsEnabled();
        hostsim::user::Click(window, kCancel);
    });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Export..."));
    host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the chooser did not come";
    EXPECT_EQ(seen.okText, u"Export");
    EXPECT_TRUE(seen.originalsBefore.empty()) << ::testing::PrintToString(seen.originalsBefore);
    EXPECT_EQ(seen.originalsOnFlyer, (std::vector<std::string>{"Palette base", "Palette north"}));
    EXPECT_NE(std::find(seen.chosen.begin(), seen.chosen.end(), u"Cove..."), seen.chosen.end())
        << ::testing::PrintToString(seen.chosen);
    EXPECT_TRUE(seen.okAfterChoice) << "mode 1 with a chosen document";
    EXPECT_EQ(seen.chosenOnOtherType, seen.noneChosen) << "the flyer's documents are of another project type";
    EXPECT_FALSE(seen.okOnOtherType);
}

class ExportModeHostTest : public ExportFlyerHostTest {
protected:
    // The mode popup as the next chooser shows it after the user chose "Collect for translation"
    // in this one and closed it.
    std::string ModeAtNextOpen(testsupport::HostDriver &host, std::vector<std::string> &modes) {
        host.ScriptDo([&modes](IWindow *window) {
            hostsim::user::SelectTab(window, kTabs, 1);
            modes = Entries(window, kModePopup);
            hostsim::user::Choose(window, kModePopup, 1);
            hostsim::user::Click(window, kCancel);
        });
        std::string shown;
        host.ScriptDo([&shown](IWindow *window) {
            hostsim::user::SelectTab(window, kTabs, 1);
            IControlView *popup = hostsim::user::Find(window, kModePopup);
            InterfacePtr<IListSelection> chosen(popup, IListSelection::kDefaultIID);
            const std::vector<std::string> entries = Entries(window, kModePopup);
            const int32_t index = chosen ? chosen->GetSelected() : -1;
            shown = index >= 0 && index < int32_t(entries.size()) ? entries[size_t(index)] : "";
            hostsim::user::Click(window, kCancel);
        });
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(host.ChooseMenuItem(kMenuRoot + u"Export..."));
            host.RunIdle(kIdleStep);
        }
        EXPECT_EQ(host.CountScriptSteps(), 0u) << "the chooser did not come twice";
        return shown;
    }
};

// The standard picture connector keeps the chosen mode for the next export.
TEST_F(ExportModeHostTest, TheStandardConnectorKeepsTheChosenMode) {
    std::vector<std::string> modes;
    EXPECT_EQ(ModeAtNextOpen(*host, modes), "Collect for translation");
    EXPECT_EQ(modes, (std::vector<std::string>{"Collect for print", "Collect for translation"}));
}

class ExportCustomerConnectorHostTest : public ExportModeHostTest {
protected:
    void PrepareDatabase() override {
        testsupport::RunSql(m_database,
                            "UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfsecc = 'Images' AND cnftagc = 'Connector';");
    }
};

// The customer edition's connector collects images but keeps no mode: the next export starts with
// "Collect for print" again.
TEST_F(ExportCustomerConnectorHostTest, TheCustomerConnectorKeepsNoMode) {
    std::vector<std::string> modes;
    EXPECT_EQ(ModeAtNextOpen(*host, modes), "Collect for print");
    EXPECT_EQ(modes, (std::vector<std::string>{"Collect for print", "Collect for translation"}));
}

// A pattern without distinguishing tokens gives the three documents one name: a folder of that
// name that was there before keeps its contents, and each document gets the next free folder
// with a counter, the log naming each move. The back pages hold an image.
class ExportOneNameHostTest : public ExportFlyerHostTest {
protected:
    void PrepareDatabase() override {
        testsupport::RunSql(m_database, "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                                        "'ImportExportXT', 'PlaceholderString', 'Flyer');");
    }
};

TEST_F(ExportOneNameHostTest, DocumentsOfOneNameAndAFolderThatWasThereAllSurvive) {
    const std::string out = folder.Local("out");
    const std::string before = out + "/" + kVariantFolder + "Flyer";
    ASSERT_TRUE(std::filesystem::create_directories(before));
    {
        std::ofstream keep(before + "/keep.txt");
        keep << "kept";
    }
    Seen seen;
    ASSERT_NO_FATAL_FAILURE(RunExport(out, seen, true));
    EXPECT_EQ(SavedFiles(out), (std::vector<std::string>{kVariantFolder + "Flyer_2/Flyer.indd",
                                                         kVariantFolder + "Flyer_3/Flyer.indd",
                                                         kVariantFolder + "Flyer_4/Flyer.indd"}));
    EXPECT_EQ(testsupport::FileBytes(before + "/keep.txt"), "kept");
    const std::string log = testsupport::FileBytes(out + "/logfile.txt");
    size_t moves = 0;
    for (size_t at = log.find(" exists already; the document goes to "); at != std::string::npos;
         at = log.find(" exists already; the document goes to ", at + 1))
        ++moves;
    EXPECT_EQ(moves, 3u) << log;
    // The back pages' kettle is copied beside their document, whose box now shows the copy;
    // the run is clean.
    const std::string back = out + "/" + kVariantFolder + "Flyer_4/";
    std::vector<std::string> beside;
    for (const auto &entry : std::filesystem::directory_iterator(back))
        beside.push_back(entry.path().filename().string());
    std::sort(beside.begin(), beside.end());
    EXPECT_EQ(beside, (std::vector<std::string>{"Flyer.indd", "red-kettle.jpg"})) << log;
    std::string error;
    IDataBase *saved = host->Open(back + "Flyer.indd", &error);
    ASSERT_NE(saved, nullptr) << error;
    std::vector<std::string> links;
    for (UID spread : hostsim::HostLayout::GetSpreads(saved))
        for (UID layer : hostsim::HostLayout::GetSpreadLayers(saved, spread))
            for (UID item : hostsim::HostLayout::GetChildren(saved, layer))
                for (UID content : hostsim::HostLayout::GetChildren(saved, item))
                    links.push_back(hostsim::HostImages::GetLinkPath(saved, content));
    host->CloseDocument(saved);
    EXPECT_EQ(links, std::vector<std::string>{back + "red-kettle.jpg"});
    EXPECT_EQ(log.find("Error: "), std::string::npos) << log;
    EXPECT_NE(seen.summary.find("The function was executed successfully."), std::string::npos) << seen.summary;
    ExpectClosedAndUnlocked();
}

// Mode 1 with a translation configuration in this copy: OK needs no folder; before, in mode 0,
// "Colors..." opens the black part's colour chooser only while the black boxes stay and the image
// types' list shows each type's export mode; the settings
// page offers the flyer's variants, the configuration and the servers; OK writes one waiting job of
// type 5 per document into tsj and the alert counts them; no folder or log is made.
class ExportTranslationHostTest : public ExportFlyerHostTest {
protected:
    void PrepareDatabase() override {
        testsupport::RunSql(m_database, "INSERT INTO unt (untkeyi, untktykeyi, untbezc, untarts) VALUES (24000095, "
                                        "24000001, 'Translation agency', 5);");
    }
};

TEST_F(ExportTranslationHostTest, ModeOneWritesOneWaitingJobPerDocument) {
    ASSERT_NO_FATAL_FAILURE(StoreFiles());
    struct {
        std::vector<std::string> originals, configurations, servers;
        bool okBefore = true, okAfter = false;
        // "Colors..." by visible boxes (complete, only coloured, only black), then in mode 1.
        std::vector<bool> colors;
        bool colorsHiddenInModeOne = false, colorChooser = false;
        std::vector<std::u16string> imageTypes;
    } seen;
    std::string summary;
    host->ScriptDo([&seen](IWindow *window) {
        if (!window || !window->GetDialogPanel())
            return;
        plugintest::DragFlyerOntoChosenList(window);
        hostsim::user::SelectTab(window, kTabs, 1);
        IControlView *ok = hostsim::user::Find(window, kOk);
        seen.okBefore = ok && ok->IsEnabled();
        seen.imageTypes = hostsim::user::DrawnTexts(window, kImageTypeList);
        IControlView *colors = hostsim::user::Find(window, kColorsButton);
        for (const int boxes : {-1, 4, 3}) {
            if (boxes >= 0)
                hostsim::user::Choose(window, kBoxesPopup, boxes);
            seen.colors.push_back(colors && colors->IsVisible(0) && colors->IsEnabled());
        }
        hostsim::user::Click(window, kColorsButton);
        hostsim::user::Choose(window, kModePopup, 1);
        seen.colorsHiddenInModeOne = colors && !colors->IsVisible(0);
        seen.okAfter = ok && ok->IsEnabled();
        seen.originals = Entries(window, kOriginalPopup);
        seen.configurations = Entries(window, kConfigurationPopup);
        seen.servers = Entries(window, kServerPopup);
        hostsim::user::Click(window, kOk);
    });
    // The black part's colour chooser of the batch print, cancelled.
    host->ScriptDo([&seen](IWindow *window) {
        seen.colorChooser = hostsim::user::Find(window, 0xAD516) != nullptr;
        hostsim::user::Click(window, kCancel);
    });
    host->ScriptDo([&summary](IWindow *window) {
        summary = plugintest::DialogTexts(window);
        hostsim::user::PressDefault(window);
    });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Export..."));
    for (int step = 0; step < 10; ++step)
        host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the chooser, the colours or the alert was not shown";
    EXPECT_EQ(seen.colors, (std::vector<bool>{true, false, true})) << "only with the black boxes";
    EXPECT_TRUE(seen.colorChooser);
    // The image types' list: every type without its own entry, the connector's asset types, and
    // their export modes.
    for (const char16_t *text : {u"Asset type", u"Export", u"<none>", u"Mood picture", u"With original assets"})
        EXPECT_NE(std::find(seen.imageTypes.begin(), seen.imageTypes.end(), std::u16string(text)),
                  seen.imageTypes.end())
            << ::testing::PrintToString(seen.imageTypes);
    EXPECT_TRUE(seen.colorsHiddenInModeOne);
    EXPECT_FALSE(seen.okBefore) << "mode 0 waits for a folder";
    EXPECT_TRUE(seen.okAfter) << "mode 1 takes no folder";
    EXPECT_FALSE(seen.originals.empty());
    EXPECT_EQ(seen.configurations, (std::vector<std::string>{"Translation agency"}));
    EXPECT_EQ(seen.servers, (std::vector<std::string>{"Hourly", "Nightly"}));
    EXPECT_NE(summary.find("3 translation job(s) has/have been submitted."), std::string::npos) << summary;
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(tsjtyps || ',' || tsjstas || ',' || tsjuntkeyi "
                                                 "|| ',' || tsjjdnc || ',' || tsjnlbc, ';') FROM tsj"),
              "5,1,24000095,Hourly,ADMIN;5,1,24000095,Hourly,ADMIN;5,1,24000095,Hourly,ADMIN");
    EXPECT_EQ(testsupport::QueryText(m_database, "SELECT group_concat(tsjlf4i, ',') FROM tsj"),
              testsupport::QueryText(m_database, "SELECT group_concat(dvfkavkeyi, ',') FROM dvf WHERE dvfkeyi IN "
                                                 "(24000600, 24000650, 24000651)"));
    ExpectClosedAndUnlocked();
}

// A run of the current document: the cover opened from the desktop is in front when "Export..."
// is chosen; the user closes it before the run reaches it. The run ends with "Document could not
// be found." instead of waiting for good: the error is shown and logged, the log is closed with
// its end line, and nothing is saved.
TEST_F(ExportFlyerHostTest, ClosingTheCurrentDocumentUnderTheRunEndsItWithDocumentNotFound) {
    ASSERT_NO_FATAL_FAILURE(StoreFiles());
    // The administrator may not edit the cover's variant file: the open says so, twice.
    std::vector<std::string> opening;
    for (int i = 0; i < 2; ++i)
        host->ScriptDo([&opening](IWindow *window) {
            opening.push_back(plugintest::DialogTexts(window));
            hostsim::user::PressDefault(window);
        });
    std::vector<std::string> warned;
    plugintest::AnswerUnfinishedCorrections(*host, warned);
    std::filesystem::create_directories(folder.Local("home/zentavia"));
    std::ofstream(folder.Local("home/zentavia/zent-layout-app-cmd.txt"))
        << "cmd=OpenDoc&dvakey=24000200&kavkey=24000011\r\n";
    host->RunIdle(kIdleStep);
    host->RunIdle(5000);
    for (int i = 0; i < 6; ++i)
        host->RunIdle(kIdleStep);
    IDataBase *cover = host->FrontDocument();
    ASSERT_NE(cover, nullptr) << "the cover was not opened";
    ASSERT_EQ(host->CountScriptSteps(), 0u);
    EXPECT_EQ(warned, std::vector<std::string>{plugintest::kUnfinishedCorrections});
    const std::string out = folder.Local("out");
    ASSERT_TRUE(std::filesystem::create_directory(out));
    host->AnswerFolderChooser(out);
    // The open left the cover modified, but the administrator may not save it: no save question.
    std::string error;
    host->ScriptDo([](IWindow *window) {
        plugintest::DragFlyerOntoChosenList(window);
        hostsim::user::SelectTab(window, kTabs, 1);
        hostsim::user::Click(window, kPath);
        hostsim::user::Click(window, kOk);
    });
    host->ScriptDo([&error](IWindow *window) {
        error = plugintest::DialogTexts(window);
        hostsim::user::PressDefault(window);
    });
    ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Export..."));
    host->CloseDocument(cover);
    for (int step = 0; step < 10; ++step)
        host->RunIdle(kIdleStep);
    ASSERT_EQ(host->CountScriptSteps(), 0u) << "the chooser or the error was not shown";
    for (const std::string &text : opening)
        EXPECT_NE(text.find("Changes will not be saved."), std::string::npos) << text;
    EXPECT_NE(error.find("Document could not be found."), std::string::npos) << error;
    const std::string log = testsupport::FileBytes(out + "/logfile.txt");
    EXPECT_NE(log.find("Current document: Yes\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Error: Document could not be found.\r\n"), std::string::npos) << log;
    const size_t end = log.rfind("\r\nExport: ");
    EXPECT_TRUE(end != std::string::npos && log.find("\r\n", end + 2) == log.size() - 2)
        << "the log was closed with its end line: " << log;
    EXPECT_TRUE(SavedFiles(out).empty());
}

// The first four bytes of a record name its kind.
bool HasRecordOfKind(IDataBase *db, UID item, int32_t kind) {
    bool found = false;
    plugintest::ForEachItemRecord(db, item, [&](const uint8_t *bytes, int32_t size) {
        found = size >= 4 && ((uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) |
                              uint32_t(bytes[3])) == uint32_t(kind);
        return !found;
    });
    return found;
}

bool IsHiddenBySystem(IDataBase *db, UID item) {
    InterfacePtr<IBooleanValue> flag(static_cast<IBooleanValue *>(db->Instantiate(item, hostid::kInterface_AD01F)));
    return flag && flag->Get();
}

// A run of the current document with visible-box classes that need a box command: the cover opened
// from the desktop carries a local component's frame of its own. "Only global components" hides
// that frame, "Only black boxes" turns the frames white (their colour-separation slug, kind 38);
// either way the document is redrawn right after the command, while the boxes stand as it left
// them: before the prepare step deletes the hidden ones.
TEST_F(ExportFlyerHostTest, ABoxCommandOnTheCurrentDocumentRedrawsItsBoxesBeforeTheyArePrepared) {
    constexpr int32_t kKomSlug = 21, kColorSepSlug = 38;
    struct Case {
        const char *what;
        int32_t choice;
        // What the document shows right after the command, not before it and not after the prepare step.
        bool (*afterCommand)(IDataBase *db, UID local, UID systemHidden);
    };
    const Case cases[] = {
        {"Only global components", 2,
         [](IDataBase *db, UID local, UID systemHidden) {
             return db->IsValidUID(local) && IsHiddenBySystem(db, local) && db->IsValidUID(systemHidden);
         }},
        {"Only black boxes", 3,
         [](IDataBase *db, UID local, UID systemHidden) {
             return db->IsValidUID(local) && HasRecordOfKind(db, local, kColorSepSlug) &&
                    db->IsValidUID(systemHidden);
         }},
    };
    ASSERT_NO_FATAL_FAILURE(StoreFiles());
    std::filesystem::create_directories(folder.Local("home/zentavia"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The administrator may not edit the cover's variant file: the open says so, twice.
        for (int i = 0; i < 2; ++i)
            host->ScriptDo([](IWindow *window) { hostsim::user::PressDefault(window); });
        std::vector<std::string> warned;
        plugintest::AnswerUnfinishedCorrections(*host, warned);
        std::ofstream(folder.Local("home/zentavia/zent-layout-app-cmd.txt"))
            << "cmd=OpenDoc&dvakey=24000200&kavkey=24000011\r\n";
        host->RunIdle(kIdleStep);
        host->RunIdle(5000);
        for (int i = 0; i < 6; ++i)
            host->RunIdle(kIdleStep);
        IDataBase *cover = host->FrontDocument();
        ASSERT_NE(cover, nullptr) << "the cover was not opened";
        ASSERT_EQ(host->CountScriptSteps(), 0u);
        UID systemHidden = kInvalidUID;
        for (UID spread : hostsim::HostLayout::GetSpreads(cover))
            for (UID layer : hostsim::HostLayout::GetSpreadLayers(cover, spread))
                for (UID item : hostsim::HostLayout::GetChildren(cover, layer))
                    if (IsHiddenBySystem(cover, item))
                        systemHidden = item;
        ASSERT_NE(systemHidden, kInvalidUID);
        // component, element, project variant (local), template part, type and version
        const UID local = host->Frame(cover, host->LayerOf(cover), PMRect(0, 60, 40, 100));
        ASSERT_NE(local, kInvalidUID);
        plugintest::AddRecord(cover, local,
                              plugintest::Record(kKomSlug).Int(1).Int(2).Int(24000011).Int(0).Short(1).Short(1));
        ASSERT_FALSE(c.afterCommand(cover, local, systemHidden)) << "the frame shows the command's result already";

        int32_t redrawnAfterCommand = 0;
        hostsim::HostViews::DocumentUtilityWatcher() = [&](IDataBase *db) {
            if (db == cover && c.afterCommand(cover, local, systemHidden))
                ++redrawnAfterCommand;
        };
        const std::string out = folder.Local(std::string("out-") + std::to_string(c.choice));
        ASSERT_TRUE(std::filesystem::create_directory(out));
        host->AnswerFolderChooser(out);
        const int32_t choice = c.choice;
        host->ScriptDo([choice](IWindow *window) {
            plugintest::DragFlyerOntoChosenList(window);
            hostsim::user::SelectTab(window, kTabs, 1);
            hostsim::user::Choose(window, kBoxesPopup, choice);
            hostsim::user::Click(window, kPath);
            hostsim::user::Click(window, kOk);
        });
        std::string summary;
        host->ScriptDo([&summary](IWindow *window) {
            summary = plugintest::DialogTexts(window);
            hostsim::user::PressDefault(window);
        });
        ASSERT_TRUE(host->ChooseMenuItem(kMenuRoot + u"Export..."));
        for (int step = 0; step < 30; ++step)
            host->RunIdle(kIdleStep);
        hostsim::HostViews::DocumentUtilityWatcher() = nullptr;
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "the chooser or the summary was not shown";
        const std::string log = testsupport::FileBytes(out + "/logfile.txt");
        EXPECT_NE(log.find(std::string("Visible: ") + c.what + "\r\n"), std::string::npos) << log;
        EXPECT_EQ(log.find("Error: "), std::string::npos) << log;
        EXPECT_GE(redrawnAfterCommand, 1) << "the boxes the command changed were not redrawn";
        EXPECT_EQ(host->FrontDocument(), nullptr) << summary;
    }
}

} // namespace export_run_host_test
