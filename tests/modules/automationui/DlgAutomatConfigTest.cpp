// The automation's settings dialog: the interval field's minutes and seconds as a table of
// cases, then the dialog run from the user-interface module's "Settings..." on the headless host,
// where OK needs a name of three characters and a positive interval, hands the edited settings
// to the engine (which writes its settings dump) and stores the cache folder only when it exists.
#include "app/contracts/ConfigData.h"
#include "app/core/AppTxtHand.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/file/ZTWPath.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "modules/automation/ModAutomatOld.h"
#include "modules/automation/ModAutomatOldUI.h"
#include "modules/automation/ModAutomatOldUIHooks.h"
#include "modules/automationui/AutomatJobViews.h"
#include "modules/automationui/AutomatUIPaletteRoutines.h"
#include "modules/automationui/DlgAutomatConfig.h"
#include "modules/settings/ModConfig.h"
#include "modules/settings/PalConfigHighlight.h"
#include "modules/settings/SettingsViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/modules/automationui/AutomatUiSession.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dlg_automat_config_test {

std::string S(const ZTWString &text) {
    return testsupport::Narrow(text);
}

// A number without a colon counts as minutes, so "5" is 300 seconds, and letters after the digits
// are passed over. Seconds past 59 carry over: 1:75 is 60 + 75 = 135, shown as 2:15. The total is
// held to at most 3540, so 59:120, which would be 3660, ends at 59:00. A zero total becomes 1, but
// a negative one stays, and -1:00 gives -60.
TEST(DlgAutomatConfigParseTimeTest, MinutesAndSecondsAreReadAsTheFieldSays) {
    const struct {
        const char16_t *typed;
        int32_t seconds;
        const char *shown;
    } cases[] = {
        {u"5", 300, "5:00"},       {u"0:0", 1, "0:01"},       {u"", 1, "0:01"},          {u"1:75", 135, "2:15"},
        {u"75:00", 3540, "59:00"}, {u"-1:00", -60, "-1:00"},  {u" 2:30 ", 150, "2:30"},  {u"59:120", 3540, "59:00"},
        {u"0:59", 59, "0:59"},     {u"12abc:7", 727, "12:07"}, {u"3:", 180, "3:00"},
    };
    for (const auto &c : cases) {
        // ParseTime rewrites its argument into the normal form, so each case gets a text of its
        // own, and the failure messages build theirs from c.typed to show what was typed.
        ZTWString text(c.typed);
        EXPECT_EQ(PalAutomatConfigGeneral::ParseTime(text), c.seconds) << S(ZTWString(c.typed));
        EXPECT_EQ(S(text), c.shown) << S(ZTWString(c.typed));
    }
}

// The members are destroyed from the last to the first, so the manager in modules deletes the
// modules while host.app, which they were given, still exists. Keep host declared before modules.
class DlgAutomatConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before any module is made: a module registers itself with the manager the
        // session slot answers with, and that is this one only from here on.
        modules.Install();
        ASSERT_EQ(texts.LoadTextResources(), 0);
        // The modules register themselves with the manager, which deletes them.
        engine = new ModAutomatOld;
        engine->SetApp(&host.app);
        config = new ModConfig;
        config->SetApp(&host.app);
        ASSERT_EQ(config->Init(), 0);
        ui = new ModAutomatOldUI;
        ui->SetApp(&host.app);
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, AutomatJobViewResources());
        ASSERT_TRUE(folder.Ok());
        // The folder test chooses this cache folder, which exists on disk, while /old/cache is a
        // path the fixture does not create.
        std::filesystem::create_directories(folder.Local("cache"));
        engine->GetSettings().Name = u"Auto-1";
        engine->GetSettings().TimeInterval = 300;
        ConfigData *data = config->GetConfigData();
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(data->FileAccessList.Add(ZTWString(u"Office"), 1), 0);
        ASSERT_EQ(data->FileAccessList.Add(ZTWString(u"Remote"), 2), 0);
        data->FileAccessIndex = 0;
        data->CachePath = ZTWPath(ZTWString(u"/old/cache"), ZTWPath::PLATFORM_PATH_TYPE);
    }
    void TearDown() override {
        // Remove takes the manager out of the session slot but does not delete the modules; they
        // live until the modules member is destroyed.
        modules.Remove();
    }
    std::u16string Shown(IWindow *window, WidgetID id) { return hostsim::user::ShownText(window, id); }

    uidialoghost::AppDialogHost host;
    AppTxtHand texts;
    testsupport::ScopedSlot<ModAutomatOldUIPalettes> palettes{ModAutomatOldUIPalettesSlot, AutomatUIPaletteRoutines()};
    // The folder chooser through the framework's file facade.
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::TempFolder folder{"vesk-automat-config"};
    automatuisession::SessionModules modules;
    ModAutomatOld *engine = nullptr;
    ModConfig *config = nullptr;
    ModAutomatOldUI *ui = nullptr;
};

TEST_F(DlgAutomatConfigTest, OkNeedsANameAndAnIntervalAndHandsTheSettingsToTheEngine) {
    std::u16string interval, name;
    bool okWithShortName = true, okWithName = false;
    // Step only lays up the callback; it runs while EditSettings has the dialog open. It captures
    // by reference, so the locals must outlive that call, and an ASSERT inside leaves just the
    // lambda, which is why the values are judged after the dialog has closed.
    host.Step([&](IWindow *window) {
        interval = Shown(window, view_pal_automat_config_general::kInterval);
        name = Shown(window, view_pal_automat_config_general::kName);
        ASSERT_TRUE(hostsim::user::Type(window, view_pal_automat_config_general::kName, u"ab"));
        okWithShortName = uidialoghost::Enabled(window, uitesthooks::kOk);
        ASSERT_TRUE(hostsim::user::Type(window, view_pal_automat_config_general::kName, u"Auto-7"));
        ASSERT_TRUE(hostsim::user::Type(window, view_pal_automat_config_general::kInterval, u"1:75"));
        okWithName = uidialoghost::Enabled(window, uitesthooks::kOk);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    ASSERT_EQ(ui->EditSettings(), 0);
    EXPECT_EQ(interval, u"5:00");
    EXPECT_EQ(name, u"Auto-1");
    EXPECT_FALSE(okWithShortName) << "a name of two characters";
    EXPECT_TRUE(okWithName);
    EXPECT_EQ(S(engine->GetSettings().Name), "Auto-7");
    // The typed 1:75 arrives as 60 + 75 = 135 seconds, in place of the 300 from SetUp.
    EXPECT_EQ(engine->GetSettings().TimeInterval, 135);
    EXPECT_EQ(S(config->GetConfigData()->CachePath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
              S(ZTWPath(ZTWString(u"/old/cache"), ZTWPath::PLATFORM_PATH_TYPE).GetPathText(ZTWPath::PLATFORM_PATH_TYPE)))
        << "a cache folder that does not exist is not stored";
}

// The full dialog has the settings module's highlight tab third, titled "Highlight", working on
// the settings record; the folder-only dialog has none.
TEST_F(DlgAutomatConfigTest, TheHighlightTabComesThirdAndWritesIntoTheSettingsRecord) {
    // The highlight tab's view belongs to the settings module's resources, which SetUp does not
    // add, so they are added before the full dialog opens.
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, SettingsViewResources());
    ConfigData *data = config->GetConfigData();
    data->HighlightModes[0] = PalConfigHighlight::kNone;
    bool frameShown = false;
    host.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_automat_config::kRiderId, 2));
        frameShown = uidialoghost::Shown(window, view_pal_config_highlight::kPlaceholderFrame);
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_config_highlight::kPlaceholderFrame));
        // The dialog is left with Cancel, and the clicked mode has to be in the record even so,
        // since the tab works on data directly and nothing takes it back.
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    {
        // The block ends this dialog before OwnerId is checked and before the folder-only dialog
        // is made.
        DlgAutomatConfig dialog;
        ASSERT_EQ(dialog.Init(engine->GetSettings(), data, DlgAutomatConfig::kModeAll), 0);
        ASSERT_EQ(dialog.DoModal(), 0);
        ASSERT_NE(dialog.GetHighlightTab(), nullptr);
        EXPECT_EQ(dialog.GetHighlightTab()->GetWindowId(), 0xAD4D6);
        EXPECT_EQ(dialog.GetHighlightTab()->GetTitleTextId(), (112 << 16) | 34) << "\"Highlight\"";
    }
    EXPECT_TRUE(frameShown);
    EXPECT_EQ(data->HighlightModes[0], PalConfigHighlight::kFrame) << "the tab writes into the record at once";
    EXPECT_EQ(PalConfigHighlight::OwnerId(), 0xAD30A) << "the settings dialog's own tab keeps its owner";

    // Each DoModal needs a step of its own to close it; the first one is used up.
    host.Step([&](IWindow *window) { uidialoghost::Click(window, uitesthooks::kCancel); });
    DlgAutomatConfig folders;
    ASSERT_EQ(folders.Init(engine->GetSettings(), data, DlgAutomatConfig::kModeFolders), 0);
    ASSERT_EQ(folders.DoModal(), 0);
    EXPECT_EQ(folders.GetHighlightTab(), nullptr);
}

TEST_F(DlgAutomatConfigTest, TheFolderTabAloneChoosesTheCacheAndKeepsThePdfFolderOnCancel) {
    engine->GetSettings().PDFRootDir = ZTWPath(ZTWString(u"/out/pdf"), ZTWPath::PLATFORM_PATH_TYPE);
    // The chooser answers are laid up in the order of the clicks below: the cache folder for the
    // first chooser, then a cancelled answer with no path for the PDF one. Swapping them would
    // cancel the cache choice.
    host.host.AnswerFolderChooser(folder.Local("cache"));
    hostsim::HostUI::Get().QueueChooserAnswer({hostsim::ChooserAnswer::kFolder, false, {}});
    std::u16string pdfBefore, pdfAfter;
    bool generalShown = true;
    host.Step([&](IWindow *window) {
        generalShown = uidialoghost::Shown(window, view_pal_automat_config_general::kName);
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_automat_config_folders::kChooseCache));
        // Read after the cache choice, so the comparison covers the PDF chooser alone.
        pdfBefore = Shown(window, view_pal_automat_config_folders::kPdfFolder);
        ASSERT_TRUE(uidialoghost::Click(window, view_pal_automat_config_folders::kChoosePdf));
        pdfAfter = Shown(window, view_pal_automat_config_folders::kPdfFolder);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    // The dialog is run directly, as EditSettings shows the general tab too. Nothing here hands
    // the result to the engine, so its PDFRootDir stays /out/pdf and serves as the expected value
    // below.
    DlgAutomatConfig dialog;
    ASSERT_EQ(dialog.Init(engine->GetSettings(), config->GetConfigData(), DlgAutomatConfig::kModeFolders), 0);
    ASSERT_EQ(dialog.DoModal(), 0);
    ASSERT_EQ(dialog.GetResult(), uitesthooks::kOk);
    EXPECT_FALSE(generalShown) << "only the folder tab";
    EXPECT_EQ(pdfAfter, pdfBefore) << "the cancelled chooser changes nothing";
    AutoSettings result;
    ASSERT_EQ(dialog.GetSettings(result), 0);
    EXPECT_EQ(S(result.PDFRootDir.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
              S(engine->GetSettings().PDFRootDir.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));
    // The cache folder is not read from the AutoSettings result: OK writes it into the ConfigData
    // record given to Init, replacing /old/cache.
    ZTWPath cache = config->GetConfigData()->CachePath;
    EXPECT_EQ(S(cache.GetName()), "cache");
    EXPECT_EQ(cache.GetKind(), 1)
        << "an existing chosen folder is stored";
    EXPECT_EQ(config->GetConfigData()->FileAccessIndex, 0);
}

TEST_F(DlgAutomatConfigTest, CancelKeepsTheEnginesSettings) {
    host.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::Type(window, view_pal_automat_config_general::kName, u"Changed"));
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    // EditSettings returns 0 after Cancel as after OK, so only the unchanged name tells that
    // nothing was handed over.
    ASSERT_EQ(ui->EditSettings(), 0);
    EXPECT_EQ(S(engine->GetSettings().Name), "Auto-1");
}

} // namespace dlg_automat_config_test
