// The automation's job palette on the headless host, made as the automation's user-interface
// module makes it in automation mode: the waiting jobs, the job in work moved to the finished
// ones, the last error, the countdown, and Cancel, which asks once per press and only while a
// package of jobs runs.
#include "app/contracts/IModAutomatOldUI.h"
#include "app/core/AppTxtHand.h"
#include "app/core/PaletteHandles.h"
#include "base/core/container/LBArray2.h"
#include "base/core/list/MCVarData2.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxSessionData.h"
#include "ix/window/IxPalleteUtils.h"
#include "modules/automation/ModAutomatOld.h"
#include "modules/automation/ModAutomatOldUI.h"
#include "modules/automation/ModAutomatOldUIHooks.h"
#include "modules/automationui/AutomatJobViews.h"
#include "modules/automationui/AutomatUIPaletteRoutines.h"
#include "modules/automationui/PalAutomatJobs.h"
#include "modules/automationui/PalAutomatLog.h"
#include "base/core/string/ZTString.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/modules/automationui/AutomatUiSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace pal_automat_jobs_test {

std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

class PalAutomatJobsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This must come before the two modules are constructed, because they register with the
        // manager it puts in place.
        modules.Install();
        // The modules register themselves with the manager, which deletes them.
        engine = new ModAutomatOld;
        ui = new ModAutomatOldUI;
        ui->SetApp(&host.app);
        host.app.SetLoggedIn(1);
        // CreatePalettes makes palettes in automation mode only, so the fixture switches it on.
        // The one test that needs the other case switches it off again.
        ZTDiscard(host.app.SetAutomationMode(1), "the previous mode");
        ASSERT_EQ(texts.LoadTextResources(), 0);
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, AutomatJobViewResources());
    }
    void TearDown() override {
        // The application's window manager deletes its palettes at the quit; here the test does.
        PalAutomatJobsPtr handle;
        // Get() is null when a test made no palette, and deleting null does nothing. The palettes
        // go before the modules are removed.
        delete handle.Get();
        PalAutomatLogPtr log;
        delete log.Get();
        modules.Remove();
    }
    // The palette as the module's palette step makes it, shown.
    PalAutomatJobs *MakePalette() {
        // EXPECT is used because an ASSERT cannot leave a function that returns a value. A failure
        // shows up as the null result, which each caller has to check before using the palette.
        EXPECT_EQ(ui->CreatePalettes(), 0);
        PalAutomatJobsPtr handle;
        auto *palette = dynamic_cast<PalAutomatJobs *>(handle.Get());
        if (!palette || !palette->GetImpl())
            return nullptr;
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        PalAutomatLogPtr logHandle;
        // The report palette is prepared when it is there, but its absence does not fail this
        // helper. A test that depends on it asserts that for itself.
        if (auto *log = dynamic_cast<PalAutomatLog *>(logHandle.Get()); log && log->GetImpl()) {
            log->GetImpl()->CreateControls();
            log->GetImpl()->InitControls();
        }
        IxPaletteSetConfig set;
        EXPECT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        // Shows the job palette alone. Tests of the report palette call ShowPanel for it
        // themselves.
        host.host.ShowPanel(PalAutomatJobs::kWindowId);
        return palette;
    }
    // Cells are addressed by row key and not by position, so each index is first turned into its
    // key.
    std::vector<std::u16string> Rows(MCVarData2 *list) {
        std::vector<std::u16string> out;
        for (int32_t i = 0; i < list->GetRowCount(); ++i)
            out.push_back(U(list->GetCellText(PalAutomatJobs::kColumnId, list->GetRowKey(i))));
        return out;
    }
    // A missing control counts as disabled. A false result therefore says something about the
    // button only together with a true one from the same test.
    bool CancelEnabled() {
        IControlView *view = host.host.PanelWidget(PalAutomatJobs::kWindowId, view_pal_automat_jobs::kCancel);
        return view && view->IsEnabled();
    }

    uidialoghost::AppDialogHost host;
    AppTxtHand texts;
    // As fixture members, the two slots are filled before SetUp runs and stay filled until after
    // TearDown.
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSlot<ModAutomatOldUIPalettes> palettes{ModAutomatOldUIPalettesSlot, AutomatUIPaletteRoutines()};
    automatuisession::SessionModules modules;
    ModAutomatOld *engine = nullptr;
    ModAutomatOldUI *ui = nullptr;
};

TEST_F(PalAutomatJobsTest, OutsideAutomationModeNoPaletteIsMade) {
    ZTDiscard(host.app.SetAutomationMode(0), "the previous mode");
    EXPECT_EQ(ui->CreatePalettes(), 0);
    PalAutomatJobsPtr handle;
    // CreatePalettes still reports success outside automation mode, so the empty handle is what
    // shows that nothing was made.
    EXPECT_FALSE(handle);
    // The forwarders find nothing and do nothing.
    ui->ShowCurrentJob(7);
    EXPECT_EQ(ui->TakeCancelRequest(), 0);
}

TEST_F(PalAutomatJobsTest, TheJobInWorkMovesToTheFinishedListAndErrorsNameTheirJob) {
    PalAutomatJobs *palette = MakePalette();
    ASSERT_NE(palette, nullptr) << host.host.DumpPanels();

    // Key 0 stands for no job in work and brings up the idle text.
    ui->ShowCurrentJob(0);
    EXPECT_EQ(U(palette->GetInWorkText()), u"Queue empty");
    LBArray2 jobs;
    ASSERT_EQ(jobs.Add(ZTWString(u"PDF: Spring flyer"), 501), 0);
    ASSERT_EQ(jobs.Add(ZTWString(u"Proof: Autumn"), 502), 0);
    // A job without a text is listed as an empty row. It is there for the MoveJobToDone check
    // further down.
    ASSERT_EQ(jobs.Add(ZTWString(u""), 503), 0);
    ASSERT_EQ(ui->AddJobsToList(jobs), 0);
    EXPECT_EQ(Rows(palette->GetWaitList()), (std::vector<std::u16string>{u"PDF: Spring flyer", u"Proof: Autumn", u""}));

    ui->ShowCurrentJob(501);
    EXPECT_EQ(U(palette->GetInWorkText()), u"PDF: Spring flyer");
    // The status is given by key, and the job's text is looked up in the waiting list: 502 gives
    // "Proof: Autumn", then ": " and the message. This need not be the job in work, which is 501
    // here.
    ui->ShowJobStatus(502, ZTWString(u"Document locked"));
    EXPECT_EQ(U(palette->GetLastErrorText()), u"Proof: Autumn: Document locked");
    ui->ShowJobStatus(999, ZTWString(u"Lost"));
    EXPECT_EQ(U(palette->GetLastErrorText()), u"Lost") << "a job not waiting: the text alone";

    // With 0 as second argument a job goes from the waiting to the finished list, with 1 it just
    // leaves the waiting list. So 501 is moved, 502 disappears from both, and 503 stays where it
    // is because it has no text.
    ui->MoveJobToDone(501, 0);
    ui->MoveJobToDone(502, 1);
    ui->MoveJobToDone(503, 0);
    EXPECT_EQ(Rows(palette->GetWaitList()), (std::vector<std::u16string>{u""})) << "a row without text stays";
    EXPECT_EQ(Rows(palette->GetReadyList()), (std::vector<std::u16string>{u"PDF: Spring flyer"}))
        << "a dropped row is not listed as finished";

    ui->ShowTimeToNextCycle(75);
    EXPECT_EQ(U(palette->GetRestartText()), u"") << "the automation is not running";
    // The countdown needs _bRunning set and _bCycleActive clear. The tests set these engine fields
    // directly, so no real cycle has to run.
    engine->_bRunning = 1;
    ui->ShowTimeToNextCycle(75);
    // 75 seconds are 1 * 60 + 15. Below a minute the minutes part is left out, as with 59, and 0
    // gives an empty text.
    EXPECT_EQ(U(palette->GetRestartText()), u"1 min. 15 sec.");
    // Job 501 was shown as in work earlier. By the time a countdown is shown the line is back to
    // the idle text.
    EXPECT_EQ(U(palette->GetInWorkText()), u"Queue empty");
    // While a cycle works its jobs there is no countdown.
    engine->_bCycleActive = 1;
    ui->ShowTimeToNextCycle(59);
    EXPECT_EQ(U(palette->GetRestartText()), u"") << "a cycle is active";
    engine->_bCycleActive = 0;
    ui->ShowTimeToNextCycle(59);
    EXPECT_EQ(U(palette->GetRestartText()), u"59 sec.");
    ui->ShowTimeToNextCycle(0);
    EXPECT_EQ(U(palette->GetRestartText()), u"");

    ui->ClearJobPaletteTexts();
    EXPECT_EQ(U(palette->GetRestartText()), u"");
    EXPECT_EQ(U(palette->GetLastErrorText()), u"");
    // Clearing the texts also empties both lists, including the row of 503 that MoveJobToDone left
    // behind. Row counts are not negative, so a sum of 0 means both are empty.
    EXPECT_EQ(palette->GetWaitList()->GetRowCount() + palette->GetReadyList()->GetRowCount(), 0);
}

TEST_F(PalAutomatJobsTest, CancelAsksOncePerPressAndOnlyWhileAPackageRuns) {
    PalAutomatJobs *palette = MakePalette();
    ASSERT_NE(palette, nullptr) << host.host.DumpPanels();
    ui->UpdatePalettes();
    EXPECT_FALSE(CancelEnabled()) << "between two packages";

    engine->_bCycleActive = 1;
    // Setting the engine field does not change the button by itself. The enabled state is worked
    // out anew in UpdatePalettes.
    ui->UpdatePalettes();
    ASSERT_TRUE(CancelEnabled());
    ASSERT_TRUE(host.host.ClickInPanel(PalAutomatJobs::kWindowId, view_pal_automat_jobs::kCancel));
    ASSERT_TRUE(host.host.ClickInPanel(PalAutomatJobs::kWindowId, view_pal_automat_jobs::kCancel));
    // Taking the request also resets it. It is a flag and not a counter, so two clicks give 1 and
    // then 0.
    EXPECT_EQ(ui->TakeCancelRequest(), 1);
    EXPECT_EQ(ui->TakeCancelRequest(), 0) << "two presses before the cycle asks are one request";
    // The button stays usable after a request was taken, and a new press within the same cycle
    // counts as a new request.
    ASSERT_TRUE(host.host.ClickInPanel(PalAutomatJobs::kWindowId, view_pal_automat_jobs::kCancel));
    EXPECT_EQ(ui->TakeCancelRequest(), 1);

    // _bCycleActive is still 1 here, so the logout alone has to disable the controls.
    host.app.SetLoggedIn(0);
    ui->UpdatePalettes();
    EXPECT_FALSE(CancelEnabled()) << "after the logout";
    IControlView *waiting = host.host.PanelWidget(PalAutomatJobs::kWindowId, view_pal_automat_jobs::kWaitList);
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->IsEnabled());
}

TEST_F(PalAutomatJobsTest, TheReportPaletteShowsTheClassesItsSwitchesLetThrough) {
    testsupport::TempFolder folder("vesk-automat-report");
    ASSERT_TRUE(folder.Ok());
    // Has to be set before OpenLogFile, so that the report file is created below the temporary
    // folder. The folder is declared first and so outlives the variable pointing into it.
    testsupport::ScopedEnv data("XDG_DATA_HOME", folder.Local("data"));
    ASSERT_NE(MakePalette(), nullptr);
    PalAutomatLogPtr handle;
    auto *log = dynamic_cast<PalAutomatLog *>(handle.Get());
    ASSERT_NE(log, nullptr) << "made with the job palette";
    host.host.ShowPanel(PalAutomatLog::kWindowId);
    ASSERT_EQ(ui->OpenLogFile(), 0);
    // Compares just the last word of a row, so whatever the log puts before the message does not
    // matter. This works because the messages are single words. In a row without a blank, rfind
    // gives npos, and npos + 1 wraps to 0, which keeps the whole row.
    const auto rows = [&] {
        std::vector<std::u16string> out;
        MCVarData2 *list = log->GetLogList();
        for (int32_t i = 0; i < list->GetRowCount(); ++i) {
            const std::u16string row = U(list->GetCellText(PalAutomatLog::kColumnId, list->GetRowKey(i)));
            out.push_back(row.substr(row.rfind(u' ') + 1));
        }
        return out;
    };
    // Joins the contents of all files below the data folder, so the test does not depend on the
    // report file's name or subfolder.
    const auto file = [&] {
        std::string all;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(folder.Local("data")))
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                all += std::string(std::istreambuf_iterator<char>(in), {});
            }
        return all;
    };
    ui->WriteLog(ZTString("first"), 2);
    EXPECT_EQ(rows(), (std::vector<std::u16string>{u"first"}));
    // No standard report: neither the palette nor the file gets standard lines.
    ASSERT_TRUE(host.host.ClickInPanel(PalAutomatLog::kWindowId, view_pal_automat_log::kStandard));
    EXPECT_EQ(log->GetLevel(), 5);
    // The second argument is the class of the line. With the standard switch off, class 2 is
    // dropped and class 1 still passes, so "third" appears without "second".
    ui->WriteLog(ZTString("second"), 2);
    ui->WriteLog(ZTString("third"), 1);
    EXPECT_EQ(rows(), (std::vector<std::u16string>{u"first", u"third"}));
    // Not into the palette: the file still gets the line.
    ASSERT_TRUE(host.host.ClickInPanel(PalAutomatLog::kWindowId, view_pal_automat_log::kIntoPalette));
    EXPECT_EQ(log->GetOutput(), 2);
    ui->WriteLog(ZTString("fourth"), 1);
    EXPECT_EQ(rows(), (std::vector<std::u16string>{u"first", u"third"}));
    // The report is still open at this point, so its lines must already have reached the disk.
    // "second" missing here shows that the class switch also holds for the file, while "fourth"
    // shows that the palette switch does not.
    const std::string written = file();
    EXPECT_NE(written.find("first"), std::string::npos) << written;
    EXPECT_EQ(written.find("second"), std::string::npos);
    EXPECT_NE(written.find("fourth"), std::string::npos);
}

// The five report switches are laid out by the palette set beside "Delete report", or in its
// place when the set withholds it; the report list starts below them.
TEST_F(PalAutomatJobsTest, TheReportSwitchesTakeThePlaceOfAWithheldDeleteButton) {
    ASSERT_NE(MakePalette(), nullptr);
    host.host.ShowPanel(PalAutomatLog::kWindowId);
    IxPlugin *plugin = IxPlugin::Get();
    ASSERT_NE(plugin, nullptr);
    // Both configurations are filled alike and differ in a single control, so a difference in the
    // layout can come only from that control.
    IxPaletteSetConfig all, withheld;
    ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(all), 0);
    ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(withheld), 0);
    IxPaletteConfig *entry = withheld.FindPalette(PalAutomatLog::kConfigId);
    ASSERT_NE(entry, nullptr);
    // Control 10115 of the palette's entry belongs to the widget kClear: hiding it in the
    // configuration is what makes kClear invisible below.
    IxControlConfig *clear = entry->FindControl(10115);
    ASSERT_NE(clear, nullptr);
    clear->SetVisible(0);
    const auto frame = [&](int32_t widget) {
        IControlView *view = host.host.PanelWidget(PalAutomatLog::kWindowId, widget);
        return view ? view->GetFrame() : PMRect();
    };
    const auto shown = [&](int32_t widget) {
        IControlView *view = host.host.PanelWidget(PalAutomatLog::kWindowId, widget);
        return view && view->IsVisible(0);
    };
    ZTDiscard(plugin->SetPaletteSet(withheld), "the set is applied to the shown palettes either way");
    EXPECT_FALSE(shown(view_pal_automat_log::kClear));
    const PMRect first = frame(view_pal_automat_log::kStandard), last = frame(view_pal_automat_log::kIntoPalette);
    // A left edge of at most 5 means the row of switches has moved up to the palette's edge. With
    // the button shown, the same switch starts between 28 and 34.
    EXPECT_LE(first.Left(), 5) << "in the delete button's place";
    EXPECT_LT(first.Left(), frame(view_pal_automat_log::kError).Left());
    EXPECT_GE(frame(view_pal_automat_log::kList).Top(), last.Bottom()) << "the list below the switches";
    // The two bounds together keep the list within 10 below the last switch, so it neither
    // overlaps the switches nor leaves a large gap.
    EXPECT_LE(frame(view_pal_automat_log::kList).Top(), last.Bottom() + 10);

    // Going back to the full set must bring back the button and push the switches to the right
    // again, so the layout has to follow the set that is applied and not the positions left by the
    // one before.
    ZTDiscard(plugin->SetPaletteSet(all), "the set is applied to the shown palettes either way");
    EXPECT_TRUE(shown(view_pal_automat_log::kClear));
    EXPECT_GE(frame(view_pal_automat_log::kStandard).Left(), 28) << "beside the delete button";
    EXPECT_LT(frame(view_pal_automat_log::kStandard).Left(), 34);
}

} // namespace pal_automat_jobs_test
