// The automation queue palette on the headless host over a copy of the demo database, made by
// the jobs module's palette step: the rows with their nine columns and the job-type filter, Unlock
// enabled by the lock and the worker (not by the queuing user) and asking before it frees a row,
// Execute handing the selected keys to the engine, Delete asking first.
#include "app/core/PaletteHandles.h"
#include "app/core/AppTxtHand.h"
#include "app/core/AppErrHand.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/aquData.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxSessionData.h"
#include "ix/window/IxPalleteUtils.h"
#include "modules/automation/ModAutomatOld.h"
#include "modules/automation/ModAutomatOldUI.h"
#include "modules/automationui/AutomatJobViews.h"
#include "modules/automationui/ModAutomatJobs.h"
#include "modules/automationui/PalEditAutomatJobs.h"
#include "modules/automationui/SelectJobListData.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/modules/automationui/AutomatUiSession.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SectionSettings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "platform/hostsim/ui/CairoPort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace pal_edit_automat_jobs_test {

inline std::vector<std::string> g_asked;
inline int32_t g_answer = IxAlertYes;
inline std::vector<int16_t> g_defaults;

int32_t Answer(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t defaultButton) {
    g_asked.push_back(testsupport::Narrow(text));
    g_defaults.push_back(defaultButton);
    return g_answer;
}

class PalEditAutomatJobsTest : public automatuisession::JobsSession {
protected:
    // Central values the login reads go in here.
    virtual void BeforeLogin() {}
    void SetUp() override {
        // EditorSession's set-up with a step before the login.
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        BeforeLogin();
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        g_asked.clear();
        g_defaults.clear();
        g_answer = IxAlertYes;
        StartModules(Engine::kPlain);
        // A PDF job, a locked proof, a component-area job in work elsewhere, and a job of another
        // user, which the editor, without the right to see all jobs, does not see.
        Sql("INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, "
            "aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci) VALUES "
            "(7001, 1, 11, NULL, 3, '2020-01-01 08:00:00', 0, NULL, 1001, 100, 0, 0, 0, 0, 'EDITOR', '', '', 1, 0, 0), "
            "(7004, 1, 11, NULL, 3, '2020-01-01 08:00:00', 0, NULL, 1001, 100, 0, 0, 0, 0, 'MARTHA', '', '', 0, 0, 0), "
            "(7002, 0, 16, NULL, 0, '2020-01-01 08:00:00', 1, 'Document locked', 1001, 100, 0, 0, 0, 0, 'EDITOR', '', "
            "'', 0, 0, 0), "
            "(7003, 0, 10, 'Auto-2', 2, '2020-01-01 08:00:00', 0, NULL, 1001, 100, 0, 0, 0, 0, 'EDITOR', '', '', 0, 0, "
            "0)");
        AddJobViews();
        ASSERT_EQ(jobs->CreatePalettes(), 0);
        PalEditAutomatJobsPtr handle;
        palette = dynamic_cast<PalEditAutomatJobs *>(handle.Get());
        ASSERT_NE(palette, nullptr);
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ui.host.ShowPanel(PalEditAutomatJobs::kWindowId);
        ASSERT_EQ(palette->Refresh(1), 0) << log.All();
    }
    void TearDown() override {
        delete palette;
        JobsSession::TearDown();
    }
    std::vector<std::string> Column(int32_t column) {
        std::vector<std::string> out;
        SelectJobListData *rows = palette->GetListData();
        for (int32_t i = 0; i < rows->GetRowCount(); ++i)
            out.push_back(demosession::S(rows->GetCellText(column, rows->GetRowKey(i))));
        return out;
    }
    // The user clicks the row that shows the key.
    bool Select(int32_t key) {
        const std::string digits = std::to_string(key);
        return ui.host.ClickDrawnTextInPanel(PalEditAutomatJobs::kWindowId, view_pal_edit_automat_jobs::kList,
                                             std::u16string(digits.begin(), digits.end()));
    }
    bool Enabled(int32_t widget) {
        IControlView *view = ui.host.PanelWidget(PalEditAutomatJobs::kWindowId, widget);
        return view && view->IsEnabled();
    }

    testsupport::TempFolder folder{"vesk-automat-queue"};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &Answer};
    PalEditAutomatJobs *palette = nullptr;
};

TEST_F(PalEditAutomatJobsTest, TheRowsShowTheirColumnsAndTheFilterNarrowsThem) {
    std::vector<std::string> ids = Column(SelectJobListData::kId);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"7001", "7002", "7003"})) << "only the rows that name the editor";
    SelectJobListData *rows = palette->GetListData();
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kUser, 7001)), "EDITOR");
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kLocked, 7002)), "Yes");
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kLocked, 7001)), "No");
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kRemovePrices, 7001)), "Yes");
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kInWork, 7003)), "Auto-2");
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kError, 7002)), "Document locked");
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kId, 4711)), "-") << "a key not held";

    // What a person sees: the panel drawn into the host's recording and written as PNG.
    IControlView *panel = ui.host.Panel(PalEditAutomatJobs::kWindowId);
    ASSERT_NE(panel, nullptr);
    ui.host.Drawing().AddWindow(panel);
    panel->Invalidate();
    ui.host.RunUpdatePass();
    const std::vector<hostsim::ui::DrawOp> ops = ui.host.TakeDrawing(panel);
    std::string drawn;
    for (const hostsim::ui::DrawOp &op : ops)
        drawn += op.ToString() + "\n";
    for (const char *shown : {"\"7001\"", "\"7002\"", "\"7003\"", "\"Yes\""})
        EXPECT_NE(drawn.find(shown), std::string::npos) << shown << "\n" << drawn;
    const std::string png = folder.Path() + "/queue.png";
    ASSERT_TRUE(hostsim::ui::WriteRecordingPNG(ops, 600, 400, png));
    EXPECT_GT(std::filesystem::file_size(png), 100u);

    // The filter of one job type: the popup's entry of the PDF export.
    const int32_t at = palette->GetJobTypes().FindKey(11);
    ASSERT_GE(at, 0) << palette->GetJobTypes().GetCount();
    EXPECT_EQ(palette->GetJobTypes().GetKeyAt(0), 0) << "<all> first";
    ASSERT_TRUE(ui.host.ChooseInPanel(PalEditAutomatJobs::kWindowId, view_pal_edit_automat_jobs::kTypeFilter, at));
    EXPECT_EQ(palette->GetFilter(), 11);
    EXPECT_EQ(Column(SelectJobListData::kId), (std::vector<std::string>{"7001"}));
}

// A reload lists every row as the queue holds it now, each with its own values: changed, gone and
// new rows alike, the selection kept on the rows still there.
TEST_F(PalEditAutomatJobsTest, AReloadListsEachRowAsTheQueueHoldsItNow) {
    ASSERT_TRUE(Select(7003));
    Sql("UPDATE aqu SET aquerrc = 'Picture missing', aquspes = 1 WHERE aqukeyi = 7001");
    Sql("UPDATE aqu SET aquwrkc = 'Auto-3' WHERE aqukeyi = 7003");
    Sql("DELETE FROM aqu WHERE aqukeyi = 7002");
    Sql("INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, "
        "aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci) VALUES "
        "(7005, 1, 11, NULL, 3, '2020-01-01 08:00:00', 0, 'Late', 1001, 100, 0, 0, 0, 0, 'EDITOR', '', '', 0, 0, 0)");
    ASSERT_TRUE(ui.host.ClickInPanel(PalEditAutomatJobs::kWindowId, view_pal_edit_automat_jobs::kReload));
    std::vector<std::string> ids = Column(SelectJobListData::kId);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"7001", "7003", "7005"}));
    SelectJobListData *rows = palette->GetListData();
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kError, 7001)), "Picture missing");
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kLocked, 7001)), "Yes");
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kInWork, 7003)), "Auto-3");
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kLocked, 7003)), "No");
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kError, 7005)), "Late");
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kError, 7002)), "-") << "gone";
    ZTKeyArr selected;
    ASSERT_EQ(rows->GetSelectedKeys(selected), 0);
    ASSERT_EQ(selected.GetCount(), 1);
    EXPECT_EQ(selected.GetAt(0), 7003);
}

// Reading the listed rows again (after an unlock) keeps the list's keys: each shows its row as it
// is now, also one the user no longer sees in the queue, and a key whose row is gone shows "-".
TEST_F(PalEditAutomatJobsTest, ReadingTheListedRowsAgainShowsEachAsItIsNow) {
    Sql("UPDATE aqu SET aqutf1c = 'MARTHA', aquerrc = 'Handed on' WHERE aqukeyi = 7001");
    Sql("DELETE FROM aqu WHERE aqukeyi = 7003");
    Sql("INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, "
        "aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci) VALUES "
        "(7005, 1, 11, NULL, 3, '2020-01-01 08:00:00', 0, NULL, 1001, 100, 0, 0, 0, 0, 'EDITOR', '', '', 0, 0, 0)");
    ASSERT_TRUE(Select(7002));
    g_answer = IxAlertYes;
    ASSERT_TRUE(ui.host.ClickInPanel(PalEditAutomatJobs::kWindowId, view_pal_edit_automat_jobs::kUnlock));
    std::vector<std::string> ids;
    SelectJobListData *rows = palette->GetListData();
    for (int32_t i = 0; i < rows->GetRowCount(); ++i)
        ids.push_back(std::to_string(rows->GetRowKey(i)));
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"7001", "7002", "7003"})) << "the listed keys, no new one";
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kUser, 7001)), "MARTHA");
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kError, 7001)), "Handed on");
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kLocked, 7002)), "No") << "unlocked";
    EXPECT_EQ(demosession::S(rows->GetCellText(SelectJobListData::kInWork, 7003)), "-") << "gone";
    ZTKeyArr selected;
    ASSERT_EQ(rows->GetSelectedKeys(selected), 0);
    ASSERT_EQ(selected.GetCount(), 1);
    EXPECT_EQ(selected.GetAt(0), 7002);
}

// A palette set that withholds the unlock and delete actions takes those buttons out of the tool
// row, the others closing up; a set that grants them brings them back. Delete all, which the
// palette keeps hidden itself, stays hidden.
TEST_F(PalEditAutomatJobsTest, TheToolRowShowsTheButtonsWhoseActionsThePaletteSetGrants) {
    IxPlugin *plugin = IxPlugin::Get();
    ASSERT_NE(plugin, nullptr);
    IxPaletteSetConfig all;
    ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(all), 0);
    IxPaletteSetConfig set;
    ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(set), 0);
    IxPaletteConfig *entry = set.FindPalette(PalEditAutomatJobs::kConfigId);
    ASSERT_NE(entry, nullptr);
    for (const int32_t action : {10109, 10113}) {
        IxControlConfig *control = entry->FindControl(action);
        ASSERT_NE(control, nullptr) << action;
        control->SetVisible(0);
    }
    const auto shown = [&](int32_t widget) {
        IControlView *view = ui.host.PanelWidget(PalEditAutomatJobs::kWindowId, widget);
        return view && view->IsVisible(0);
    };
    const auto left = [&](int32_t widget) {
        return static_cast<int32_t>(ui.host.PanelWidget(PalEditAutomatJobs::kWindowId, widget)->GetFrame().Left());
    };
    ZTDiscard(plugin->SetPaletteSet(set), "the set is applied to the shown palettes either way");
    EXPECT_FALSE(shown(view_pal_edit_automat_jobs::kUnlock));
    EXPECT_FALSE(shown(view_pal_edit_automat_jobs::kDelete));
    for (const int32_t widget : {view_pal_edit_automat_jobs::kReload, view_pal_edit_automat_jobs::kStartStop,
                                 view_pal_edit_automat_jobs::kExecute})
        EXPECT_TRUE(shown(widget)) << widget;
    const int32_t reloadLeft = left(view_pal_edit_automat_jobs::kReload);
    EXPECT_LT(reloadLeft, left(view_pal_edit_automat_jobs::kStartStop)) << "the row starts with Reload";
    EXPECT_LE(reloadLeft, 5) << "in the unlock button's place";

    ZTDiscard(plugin->SetPaletteSet(all), "the set is applied to the shown palettes either way");
    EXPECT_TRUE(shown(view_pal_edit_automat_jobs::kUnlock));
    EXPECT_TRUE(shown(view_pal_edit_automat_jobs::kDelete));
    EXPECT_FALSE(shown(view_pal_edit_automat_jobs::kDeleteAll));
    EXPECT_GT(left(view_pal_edit_automat_jobs::kReload), left(view_pal_edit_automat_jobs::kUnlock));
}

TEST_F(PalEditAutomatJobsTest, UnlockIsEnabledByTheLockOrTheUserAndClearsLockAndWorkerAfterAskingYes) {
    // The lock column or a named user enables it: a row of the queuing user can be unlocked.
    ASSERT_TRUE(Select(7001));
    EXPECT_TRUE(Enabled(view_pal_edit_automat_jobs::kUnlock)) << "a row with its user";
    EXPECT_TRUE(Enabled(view_pal_edit_automat_jobs::kDelete));
    ASSERT_TRUE(Select(7003));
    EXPECT_TRUE(Enabled(view_pal_edit_automat_jobs::kUnlock)) << "in work, with its user";

    // Asked with Yes as the default; No leaves the row in work.
    g_answer = IxAlertNo;
    ASSERT_TRUE(ui.host.ClickInPanel(PalEditAutomatJobs::kWindowId, view_pal_edit_automat_jobs::kUnlock));
    ASSERT_EQ(g_asked.size(), 1u);
    EXPECT_EQ(g_asked[0], "Are you sure you want to unlock the selected jobs?");
    EXPECT_EQ(g_defaults[0], IxAlertYes);
    EXPECT_EQ(Text("SELECT aquwrkc FROM aqu WHERE aqukeyi = 7003"), "Auto-2");

    ASSERT_TRUE(Select(7002));
    g_answer = IxAlertYes;
    ASSERT_TRUE(ui.host.ClickInPanel(PalEditAutomatJobs::kWindowId, view_pal_edit_automat_jobs::kUnlock));
    EXPECT_EQ(Text("SELECT aquspes || '/' || aqutrys || '/' || IFNULL(aquerrc, '') || '/' || IFNULL(aquwrkc, '') "
                   "FROM aqu WHERE aqukeyi = 7002"),
              "0/3//");
    EXPECT_EQ(demosession::S(palette->GetListData()->GetCellText(SelectJobListData::kLocked, 7002)), "No");
    EXPECT_TRUE(Enabled(view_pal_edit_automat_jobs::kUnlock)) << "free, but its user is still named";
}

TEST_F(PalEditAutomatJobsTest, DeleteAsksFirstAndExecuteIsOffWhileTheAutomationRuns) {
    ASSERT_TRUE(Select(7001));
    EXPECT_TRUE(Enabled(view_pal_edit_automat_jobs::kExecute));
    engine->_bRunning = 1;
    palette->UpdateControls();
    EXPECT_FALSE(Enabled(view_pal_edit_automat_jobs::kExecute)) << "started";
    engine->_bRunning = 0;
    palette->UpdateControls();

    g_answer = IxAlertNo;
    ASSERT_TRUE(ui.host.ClickInPanel(PalEditAutomatJobs::kWindowId, view_pal_edit_automat_jobs::kDelete));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu"), "4") << "answered No";
    g_answer = IxAlertYes;
    ASSERT_TRUE(Select(7001));
    ASSERT_TRUE(ui.host.ClickInPanel(PalEditAutomatJobs::kWindowId, view_pal_edit_automat_jobs::kDelete));
    EXPECT_EQ(g_asked.back(), "Are you sure you want to delete the selected jobs?");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu WHERE aqukeyi = 7001"), "0");
    std::vector<std::string> ids = Column(SelectJobListData::kId);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"7002", "7003"}));
}

// Execute hands the selected rows' keys to the automation, which runs them now; Start/Stop stops
// the running automation and starts it again.
TEST_F(PalEditAutomatJobsTest, ExecuteRunsTheSelectedKeysAndStartStopSwitchesTheAutomation) {
    ASSERT_TRUE(Select(7002));
    ASSERT_TRUE(ui.host.ClickInPanel(PalEditAutomatJobs::kWindowId, view_pal_edit_automat_jobs::kExecute));
    ASSERT_EQ(engine->_aJobKeys.GetCount(), 1);
    EXPECT_EQ(engine->_aJobKeys.GetAt(0), 7002);
    EXPECT_EQ(engine->_bExplicitKeys, 1);
    EXPECT_EQ(engine->AutomatIsActive(), 1);

    // Running, the button stops the automation; pressed again, it starts it.
    ASSERT_TRUE(ui.host.ClickInPanel(PalEditAutomatJobs::kWindowId, view_pal_edit_automat_jobs::kStartStop));
    EXPECT_EQ(engine->AutomatIsActive(), 0) << "stopped";
    ASSERT_TRUE(ui.host.ClickInPanel(PalEditAutomatJobs::kWindowId, view_pal_edit_automat_jobs::kStartStop));
    EXPECT_EQ(engine->AutomatIsActive(), 1) << "started";
    EXPECT_EQ(engine->_aJobKeys.GetCount(), 0) << "a start reads the queue afresh";
}

// A column the user widened is kept as "AutomatJobList" in the palette's settings and comes back
// from them.
TEST_F(PalEditAutomatJobsTest, TheListsColumnLayoutIsKeptInThePalettesSettings) {
    SelectJobListData *rows = palette->GetListData();
    rows->SetColumnWidth(SelectJobListData::kObject, 240);
    testsupport::SectionSettings settings;
    palette->SaveSettings(settings);
    EXPECT_EQ(settings.Value(u"AutomatJobListWidth2"), u"240");
    EXPECT_EQ(settings.Value(u"AutomatJobListWidth1"), u"30");
    EXPECT_EQ(settings.Value(u"AutomatJobListOrder9"), u"8");

    rows->SetColumnWidth(SelectJobListData::kObject, 30);
    palette->LoadSettings(settings);
    EXPECT_EQ(rows->GetColumnWidth(SelectJobListData::kObject), 240);
    EXPECT_EQ(rows->GetColumnWidth(SelectJobListData::kId), 30);
}

// In automation mode the engine's palette refresh after a job reloads the queue palette; a read
// that fails there cannot wait for an answer: its message goes to the automation's log, and no
// alert is shown.
class PalEditAutomatJobsUnattendedTest : public PalEditAutomatJobsTest {
protected:
    void SetUp() override {
        ASSERT_EQ(texts.LoadTextResources(), 0);
        PalEditAutomatJobsTest::SetUp();
        if (HasFatalFailure())
            return;
        errors = std::make_unique<AppErrHand>(&texts);
        ui.app.errorHandler = errors.get();
        ZTDiscard(ui.app.SetAutomationMode(1), "the previous mode");
        // The module registers itself with the manager, which deletes it.
        auto *reporter = new ModAutomatOldUI;
        reporter->SetApp(&ui.app);
        ASSERT_EQ(engine->OpenLogFile(), 0);
    }
    void TearDown() override {
        ui.app.errorHandler = nullptr;
        PalEditAutomatJobsTest::TearDown();
    }
    std::string Logged() const {
        const std::filesystem::path dir = std::filesystem::path(folder.Local("data")) / "zentavia" / "CS";
        std::string all;
        if (std::filesystem::exists(dir))
            for (const auto &entry : std::filesystem::directory_iterator(dir)) {
                std::ifstream in(entry.path(), std::ios::binary);
                all += std::string(std::istreambuf_iterator<char>(in), {});
            }
        return all;
    }

    testsupport::ScopedEnv data{"XDG_DATA_HOME", folder.Local("data")};
    AppTxtHand texts;
    std::unique_ptr<AppErrHand> errors;
};

TEST_F(PalEditAutomatJobsUnattendedTest, AFailedReloadOfTheRefreshIsLoggedWithoutAnAlert) {
    ASSERT_TRUE(Select(7002));
    Sql("DELETE FROM aqu WHERE aqukeyi = 7001");
    engine->RefreshPalettes();
    std::vector<std::string> ids = Column(SelectJobListData::kId);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"7002", "7003"})) << "the finished row left the list";
    ZTKeyArr selected;
    ASSERT_EQ(palette->GetListData()->GetSelectedKeys(selected), 0);
    ASSERT_EQ(selected.GetCount(), 1);
    EXPECT_EQ(selected.GetAt(0), 7002) << "the row still queued stays chosen";

    Sql("ALTER TABLE aqu RENAME TO aqu_away");
    const size_t before = Logged().size();
    engine->RefreshPalettes();
    const int32_t rc = palette->Reload();
    Sql("ALTER TABLE aqu_away RENAME TO aqu");
    ASSERT_NE(rc, 0);
    // The error's line, stamped, with the message the application's error handler has for it.
    ZTString message;
    ASSERT_EQ(errors->GetMessage(rc, message, nullptr), 0);
    const std::string logged = Logged().substr(before);
    EXPECT_FALSE(logged.empty()) << "the failed reload was swallowed";
    EXPECT_NE(logged.find(message.GetText()), std::string::npos) << logged;
    EXPECT_TRUE(g_asked.empty()) << g_asked.front();
}

// With "UseCluster" the rows are narrowed to the editor's cluster: the type of project variant
// 100 is in it, that of 101 is in none.
class PalEditAutomatJobsClusterTest : public PalEditAutomatJobsTest {
protected:
    void BeforeLogin() override {
        Sql("UPDATE cnf SET cnfvalc = '1' WHERE cnfsecc = 'Admin' AND cnftagc = 'UseCluster'");
        Sql("UPDATE kvt SET kvtcltkeyi = 7100011 WHERE kvtkeyi = 5");
        Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = 100");
        Sql("INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('EDITOR', 7100011)");
    }
};

TEST_F(PalEditAutomatJobsClusterTest, TheRowsAreNarrowedToTheUsersClusters) {
    Sql("UPDATE aqu SET aqulf2i = 101 WHERE aqukeyi = 7002");
    ASSERT_EQ(palette->Refresh(1), 0) << log.All();
    std::vector<std::string> ids = Column(SelectJobListData::kId);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"7001", "7003"})) << "7002's variant is in no cluster of hers";
}

} // namespace pal_edit_automat_jobs_test
