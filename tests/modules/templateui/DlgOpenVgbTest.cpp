// The open-template dialog run modally in the headless host on a copy of the demo database: the
// tree and the list as the editor sees them, the job OK leaves for a free template, the holders'
// questions and messages, Activate and Deactivate, Delete and Recover through the template
// documents module, and the selection kept in the settings.
#include "app/contracts/IModVgb.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/config/TextResources.h"
#include "datamodel/bnuData.h"
#include "datamodel/vgbData.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "app/ui/DlgEditText.h"
#include "app/ui/DlgSelectPopup.h"
#include "modules/templateui/DlgNewDocTemplate.h"
#include "modules/templateui/DlgOpenVgb.h"
#include "modules/templateui/DlgSelectDocTemplate.h"
#include "modules/templateui/DlgEditDocTemplateTree.h"
#include "ix/window/IxWindowManager.h"
#include "ix/objects/IxLayObjUtils.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "app/core/KeyMessage.h"
#include "modules/templates/ModVgb.h"
#include "tests/modules/support/FactoryApp.h"
#include "modules/templateui/TemplateDialogViews.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "tests/support/VgbModuleDouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace dlg_open_vgb_test {

using D = DlgOpenVgb;
// Keys of rows in the demo database: the first is a catalogue type, the other two are clusters.
// The SQL texts below repeat the same numbers literally, so a change here has to be made there
// too.
constexpr int32_t kWorkshop = 9600001, kHarbour = 9600011, kInland = 9600012;
using uidialoghost::Click;
using uidialoghost::Enabled;

// The alerts as their texts, answered from the queue (OK when it is empty).
std::vector<std::string> &Shown() {
    // The alert hook is a plain function and cannot capture the fixture, so the texts and the
    // answers live in function statics. They outlast a single test, which is why SetUp empties
    // both.
    static std::vector<std::string> shown;
    return shown;
}
// Each alert takes one answer from the front, a mere message as well as a question. Queue answers
// right before the click they are meant for, or an earlier alert uses them up.
std::deque<int32_t> &Answers() {
    static std::deque<int32_t> answers;
    return answers;
}
// An error alert carries no text here (the test installs no error texts).
int32_t Answer(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    // Every alert is recorded before it is answered, so the list also shows the order in which
    // several alerts of one click came up.
    Shown().push_back(text.GetLength() > 0 ? testsupport::Narrow(text) : "<error>");
    if (Answers().empty())
        return IxAlertOk;
    const int32_t answer = Answers().front();
    Answers().pop_front();
    return answer;
}

// The shipped texts by their blocks: messages, notices, the dialog's own and the labels.
class DialogTexts : public ZTTextHandler {
public:
    // Loads the four text blocks, sets the language and only then becomes the application's text
    // handler, so no text is asked for before the blocks are there. A missing resource is reported
    // with EXPECT, because ASSERT cannot be used in a constructor.
    DialogTexts() {
        LBArray2 languages;
        ZTSetDefaultTextLanguages(languages);
        EXPECT_EQ(ZTLoadTextResource(messages, languages, 30004), 0);
        EXPECT_EQ(ZTLoadTextResource(notices, languages, 30015), 0);
        EXPECT_EQ(ZTLoadTextResource(dialogs, languages, 30011), 0);
        EXPECT_EQ(ZTLoadTextResource(labels, languages, 30005), 0);
        SetLanguage(3);
        ZTSetApplicationTextHandler(this);
    }
    // Runs before the providers below are destroyed, so the application never holds a handler
    // whose texts are gone.
    ~DialogTexts() override { ZTSetApplicationTextHandler(nullptr); }
    int32_t GetText(int32_t key, ZTWString &out) override {
        // The upper 16 bits of a key name its block. Key 327681, for example, is 5 * 65536 + 1, so
        // its block is 5 and the text comes from the messages. Blocks 16 and 6 go to the notices
        // and labels, and whatever is left goes to the dialogs' own texts.
        const int32_t block = key >> 16;
        ZTTextProvider &from = block == 5 ? messages : block == 16 ? notices : block == 6 ? labels : dialogs;
        return from.GetText(GetLanguage(), key, out);
    }

private:
    ZTTextProvider messages, notices, dialogs, labels;
};

// The module's Delete and Recover as the dialog hands them over.
class RecordingTemplates : public testsupport::VgbModuleDouble {
public:
    int32_t DeleteTemplateDocument(const DocParam &job) override { return Called("delete", job); }
    int32_t RecoverTemplateDocument(const DocParam &job) override { return Called("recover", job); }
    // Notes the call as its name and the template's key, for example "delete 9600105", and returns
    // the set answer. With the default 0 the dialog sees a success while the database row stays as
    // it was, so the list can still show the template afterwards.
    int32_t Called(const char *what, const DocParam &job) {
        calls.push_back(std::string(what) + " " + std::to_string(job._nVgbKey));
        return answer;
    }
    std::vector<std::string> calls;
    int32_t answer = 0;
};

// A session logged in to the demo data as EDITOR, with the dialog host, the shipped texts, the
// alert hook and a settings file of its own. A test queues its steps, sets up the dialog's job,
// runs DoModal and then compares what the steps collected with the job, the database and the
// recorded calls.
class DlgOpenVgbTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A failed ASSERT in the base class returns only from the base SetUp. Without this check
        // the code below would go on without a working session.
        if (HasFatalFailure())
            return;
        // The rights are read once, by the next statement. Rows that a derived fixture adds to
        // narrow them must be in the database by then, or the dialog would run with the wider
        // rights.
        BeforeRights();
        ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(demosession::W("EDITOR"))), 0) << log.All();
        host.AddViews(TemplateDialogViewResources());
        Shown().clear();
        Answers().clear();
        ASSERT_TRUE(folder.Ok());
        // The settings lie in the test's temporary folder, so each test starts without a stored
        // selection, while two dialogs opened in the same test share one file.
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        settings = std::make_unique<UiIniConfig>(*ini);
        uitesthooks::SettingsInUse() = settings.get();
    }
    // The test's own rows that the user's rights are read from.
    virtual void BeforeRights() {}
    // The hook holds a raw pointer to the fixture's settings, so it is cleared here, before the
    // fixture's members are destroyed.
    void TearDown() override {
        uitesthooks::SettingsInUse() = nullptr;
        EditorSession::TearDown();
    }
    std::vector<std::string> Rows(IWindow *window) {
        std::vector<std::string> out;
        for (const auto &row : selectionuser::Rows(window, view_open_vgb::kPanel))
            out.push_back(testsupport::Narrow(ZTWString(row.c_str())));
        return out;
    }
    // The row texts carry their depth as two leading blanks per level: a cluster below its
    // catalogue type reads "  Harbour". A name looked up in this list needs the same blanks.
    std::vector<std::string> TreeRows(IWindow *window) {
        std::vector<std::string> out;
        for (const auto &row : selectionuser::TreeRows(window, D::kTree))
            out.push_back(testsupport::Narrow(ZTWString(row.c_str())));
        return out;
    }
    // Reads the list anew at each call, because the check box and the tree change which rows are
    // shown. A missing name is reported as a failure, yet the test goes on with row 0: a function
    // with a result cannot use ASSERT.
    int32_t RowOf(IWindow *window, const std::string &name) {
        const std::vector<std::string> rows = Rows(window);
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == name)
                return static_cast<int32_t>(i);
        ADD_FAILURE() << name << " not listed";
        return 0;
    }
    // Loads the row from the database instead of asking the dialog, so it proves that a change was
    // stored. An active template has 0 here.
    int32_t Spes(int32_t key) {
        vgbData row;
        EXPECT_EQ(ClientVgbMgr(factory).LoadByKey(vgbKeyObj(key), row), 0);
        return row.vgbspes;
    }

    uidialoghost::UiDialogHost host;
    DialogTexts texts;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &Answer};
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    // The folder is declared before the two objects that use its file, and the ini before the
    // settings built on it. Members are destroyed in reverse order, so each one outlives what
    // depends on it.
    testsupport::TempFolder folder{"vesk-open-vgb"};
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<UiIniConfig> settings;
    RecordingTemplates templates;
};

// A free template opens; one the user holds from an earlier session is released on Yes and kept
// on No; one another user holds is refused with the holder's name, for Delete also as locked.
TEST_F(DlgOpenVgbTest, OkLeavesTheOpenJobAndTheHoldersAreAskedOrTold) {
    // Two holds are prepared: 9600102, "beta harbour", belongs to another user, and 9600104,
    // "Inland layout", to EDITOR, the user of this session. The hold is the user's name in
    // vgbbenc; an empty name means free.
    Sql("UPDATE vgb SET vgbbenc = 'LAYOUT' WHERE vgbkeyi = 9600102");
    Sql("UPDATE vgb SET vgbbenc = 'EDITOR' WHERE vgbkeyi = 9600104");
    std::vector<std::string> rows, afterOther, afterNo;
    std::vector<int32_t> enabled;
    bool stayedOpen = false;
    // The step runs inside DoModal, further down. An ASSERT that fails in it leaves only the
    // lambda, so the code after DoModal still runs and has to cope with lists that were not
    // filled.
    host.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_open_vgb::kPanel, D::kTree});
        rows = Rows(window);
        screen.ClickRow(view_open_vgb::kPanel, RowOf(window, "beta harbour"));
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
        // Copied and cleared, so that this list holds what OK reported and nothing of the Delete
        // that follows.
        afterOther = Shown();
        Shown().clear();
        ASSERT_TRUE(Click(window, view_open_vgb::kDelete));
        // A marker between Delete's alerts and those of the next OK. The list ends up as holder
        // message, "<error>", "--", question.
        Shown().push_back("--");
        screen.ClickRow(view_open_vgb::kPanel, RowOf(window, "Inland layout"));
        for (int32_t id : {view_open_vgb::kLock, view_open_vgb::kDelete, view_open_vgb::kRecover,
                           static_cast<int32_t>(uitesthooks::kOk)})
            enabled.push_back(Enabled(window, id) ? 1 : 0);
        // No has to come first, since Yes ends the dialog. The texts are copied between the two
        // clicks, so the question asked for the second OK is not among them.
        Answers() = {IxAlertNo};
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
        afterNo = Shown();
        stayedOpen = window->IsOpen();
        Answers() = {IxAlertYes};
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
    });
    D dialog(factory, &templates);
    dialog.Job()._nKtyKey = kWorkshop;
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(rows,
              (std::vector<std::string>{" <General Template>", "beta harbour", "cluster-free layout", "Inland layout"}))
        << "the catalogue type of the job selected, its active templates listed";
    EXPECT_EQ(afterOther, std::vector<std::string>{"This template is already in use by user LAYOUT."})
        << "OK keeps the dialog open without a second message";
    // Guards the fixed indexes and the begin() + 2 below, which would reach past the end if the
    // step had stopped early.
    ASSERT_GE(afterNo.size(), 3u);
    EXPECT_EQ(afterNo[0], "This template is already in use by user LAYOUT.");
    EXPECT_EQ(afterNo[1], "<error>") << "Delete shows the locked code after the holder";
    EXPECT_EQ(std::vector<std::string>(afterNo.begin() + 2, afterNo.end()),
              (std::vector<std::string>{"--", "This template is already in use by yourself. Do you want to release "
                                              "the lock?"}))
        << "No keeps the dialog open silently";
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(enabled, (std::vector<int32_t>{0, 1, 1, 1})) << "a held template is neither activated nor deactivated";
    EXPECT_TRUE(templates.calls.empty()) << "nothing deleted";
    ASSERT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    EXPECT_EQ(dialog.Job()._nAction, D::kModeOpen);
    EXPECT_EQ(dialog.Job()._nVgbKey, 9600104);
    EXPECT_EQ(dialog.Job()._nKtyKey, kWorkshop);
    // The rows are read again after the dialog has closed: Yes must have emptied the own hold,
    // while LAYOUT's hold on the other template must be untouched.
    vgbData row;
    ASSERT_EQ(ClientVgbMgr(factory).LoadByKey(vgbKeyObj(9600104), row), 0);
    EXPECT_EQ(row.vgbbenc.GetLength(), 0) << "Yes released the own hold";
    ASSERT_EQ(ClientVgbMgr(factory).LoadByKey(vgbKeyObj(9600102), row), 0);
    EXPECT_EQ(testsupport::Narrow(row.vgbbenc), "LAYOUT");
}

// Activate and Deactivate act on the selected templates whose state the caption names; Delete
// asks and goes to the module, never for the General Template; Recover goes to it and closes.
TEST_F(DlgOpenVgbTest, StatesChangeByTheCaptionAndDeleteAndRecoverGoToTheModule) {
    std::vector<std::string> inactiveShown, captions;
    std::vector<int32_t> generalButtons;
    std::vector<std::string> asked;
    host.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_open_vgb::kPanel, D::kTree});
        ASSERT_TRUE(Click(window, view_open_vgb::kShowInactiveTemplates));
        inactiveShown = Rows(window);
        // The inactive template is clicked first and the active one added to it, so the selection
        // is mixed. The caption follows the first, "Activate", and the click changes only Alpha
        // harbour, because beta harbour is already active.
        screen.ClickRow(view_open_vgb::kPanel, RowOf(window, "Alpha harbour"));
        screen.CtrlClickRow(view_open_vgb::kPanel, RowOf(window, "beta harbour"));
        captions.push_back(testsupport::Narrow(ZTWString(uidialoghost::TextOf(window, view_open_vgb::kLock).c_str())));
        generalButtons.push_back(Enabled(window, view_open_vgb::kDelete) ? 1 : 0);
        ASSERT_TRUE(Click(window, view_open_vgb::kLock));
        // Read again without a new click on the list: the first template is active now, so the
        // same button offers the opposite action.
        captions.push_back(testsupport::Narrow(ZTWString(uidialoghost::TextOf(window, view_open_vgb::kLock).c_str())));
        screen.ClickRow(view_open_vgb::kPanel, RowOf(window, " <General Template>"));
        // The three values are Delete with two templates selected, Delete on the General Template,
        // and OK on the General Template. Only the last is enabled: it can be opened but not
        // deleted.
        generalButtons.push_back(Enabled(window, view_open_vgb::kDelete) ? 1 : 0);
        generalButtons.push_back(Enabled(window, uitesthooks::kOk) ? 1 : 0);
        screen.ClickRow(view_open_vgb::kPanel, RowOf(window, "cluster-free layout"));
        captions.push_back(testsupport::Narrow(ZTWString(uidialoghost::TextOf(window, view_open_vgb::kLock).c_str())));
        // One answer for each of the two Delete clicks. Both questions are shown, but only the one
        // answered Yes reaches the module, hence two texts and a single "delete 9600105".
        Answers() = {IxAlertNo, IxAlertYes};
        ASSERT_TRUE(Click(window, view_open_vgb::kDelete));
        ASSERT_TRUE(Click(window, view_open_vgb::kDelete));
        asked = Shown();
        screen.ClickRow(view_open_vgb::kPanel, RowOf(window, "Zeta special"));
        ASSERT_TRUE(Click(window, view_open_vgb::kLock));
        // Has to be the last click, as Recover closes the dialog. The Activate before it is stored
        // at once and does not depend on how the dialog ends.
        ASSERT_TRUE(Click(window, view_open_vgb::kRecover));
    });
    D dialog(factory, &templates);
    dialog.Job()._nKtyKey = kWorkshop;
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(inactiveShown, (std::vector<std::string>{" <General Template>", "Alpha harbour", "beta harbour",
                                                       "cluster-free layout", "Inland layout", "Zeta special"}));
    EXPECT_EQ(captions, (std::vector<std::string>{"Activate", "Deactivate", "Deactivate"}))
        << "the first selected template's state names the action";
    EXPECT_EQ(generalButtons, (std::vector<int32_t>{0, 0, 1})) << "Delete for one only, never the General Template";
    EXPECT_EQ(Spes(9600103), 0) << "the inactive one activated";
    EXPECT_EQ(Spes(9600102), 0) << "the active one left alone";
    EXPECT_EQ(Spes(9600106), 0) << "Zeta special activated";
    EXPECT_EQ(asked, (std::vector<std::string>{"Are you sure that you want to delete this template?",
                                               "Are you sure that you want to delete this template?"}));
    EXPECT_EQ(templates.calls, (std::vector<std::string>{"delete 9600105", "recover 9600106"}))
        << "No deletes nothing; Recover closes the dialog";
    EXPECT_EQ(dialog.Job()._nAction, 0) << "Recover leaves no job";
}

// The catalogue type, the one selected template and the check box come back from the settings.
TEST_F(DlgOpenVgbTest, TheSelectionAndTheCheckBoxComeBackFromTheSettings) {
    // The dialog is left with Cancel, so the test also shows that the selection and the check box
    // are stored without OK.
    host.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_open_vgb::kPanel, D::kTree});
        ASSERT_TRUE(Click(window, view_open_vgb::kShowInactiveTemplates));
        screen.ClickRow(view_open_vgb::kPanel, RowOf(window, "Alpha harbour"));
        ASSERT_TRUE(Click(window, uitesthooks::kCancel));
    });
    {
        D first(factory, &templates);
        first.Job()._nKtyKey = kWorkshop;
        ASSERT_EQ(first.DoModal(), 0);
    }
    // The section is picked first, as GetString below looks the keys up in it. The return value is
    // checked too: with the default "" the text alone would not tell a missing key from an empty
    // one.
    ini->m_section = ZTString("DlgOpenVgb");
    ZTString text;
    for (const auto &[key, value] : {std::pair{"KtyKey", "9600001"}, {"VgbKey", "9600103"}, {"ShowLocked", "y"}}) {
        EXPECT_NE(ini->GetString(key, text, ""), 0) << key;
        EXPECT_EQ(std::string(text.GetText()), value) << key;
    }
    std::vector<std::string> selected, rows;
    host.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_open_vgb::kPanel, D::kTree});
        rows = Rows(window);
        for (const auto &row : selectionuser::SelectedRows(window, view_open_vgb::kPanel))
            selected.push_back(testsupport::Narrow(ZTWString(row.c_str())));
        // OK without any click on a row: the restored selection alone is enough to open the
        // template, although it is an inactive one.
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
    });
    // The job gets no catalogue type this time, unlike the first dialog. Both the type and the
    // template in the result can therefore only stem from the stored settings.
    D again(factory, &templates);
    ASSERT_EQ(again.DoModal(), 0);
    EXPECT_EQ(rows, (std::vector<std::string>{"Alpha harbour", "beta harbour"}))
        << "the template's path selects its cluster; the check box on again lists the inactive one";
    EXPECT_EQ(selected, std::vector<std::string>{"Alpha harbour"});
    EXPECT_EQ(again.Job()._nAction, D::kModeOpen);
    EXPECT_EQ(again.Job()._nVgbKey, 9600103);
    EXPECT_EQ(again.Job()._nKtyKey, kWorkshop) << "taken from the tree";
}

// New takes the entered name and the chosen cluster, "<none>" first for a user with every cluster
// of the catalogue type; Duplicate proposes "Copy of" the source's name and asks the cluster of a
// source without one, "Global" first.
TEST_F(DlgOpenVgbTest, NewAndDuplicateFillTheJobWithTheNameAndTheChosenCluster) {
    std::vector<std::string> seen;
    // Clicking New opens a second modal dialog inside this step. The next queued step runs in that
    // dialog, so the steps must be queued in the order in which the windows open. Neither step
    // clicks in the first window again: it closes itself once the new job is complete.
    host.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_open_vgb::kPanel, D::kTree});
        ASSERT_TRUE(Click(window, view_open_vgb::kNew));
    });
    host.Step([&](IWindow *window) {
        seen.push_back(
            testsupport::Narrow(ZTWString(uidialoghost::TextOf(window, view_new_doc_template::kEdit).c_str())));
        ASSERT_TRUE(hostsim::user::Type(window, view_new_doc_template::kEdit, u"Winter"));
        ASSERT_TRUE(hostsim::user::Choose(window, view_new_doc_template::kCluster, 1));
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
    });
    // One dialog of the window id at a time: the host finds the window by its id.
    {
        D created(factory, &templates);
        created.Job()._nKtyKey = kWorkshop;
        ASSERT_EQ(created.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        EXPECT_EQ(seen, std::vector<std::string>{""}) << "no file, no proposed name";
        EXPECT_EQ(created.Job()._nAction, D::kModeNew);
        EXPECT_EQ(testsupport::Narrow(created.Job()._aName), "Winter");
        EXPECT_EQ(created.Job()._nCltKey, kHarbour) << "after <none>, the clusters by name";
        EXPECT_EQ(created.Job()._nHirKey, 0);
    }

    // The list is shared by both halves; without this the empty proposal of New would stay in
    // front of the two entries expected below.
    seen.clear();
    host.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_open_vgb::kPanel, D::kTree});
        screen.ClickRow(view_open_vgb::kPanel, RowOf(window, "cluster-free layout"));
        ASSERT_TRUE(Click(window, view_open_vgb::kDuplicate));
    });
    // The name dialog first shows its proposal. An existing name, "beta harbour", then disables
    // OK, noted as "taken", and "Spring" enables it again for the click.
    host.Step([&](IWindow *window) {
        seen.push_back(testsupport::Narrow(ZTWString(uidialoghost::TextOf(window, view_dlg_edit_text::kEdit).c_str())));
        ASSERT_TRUE(hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"beta harbour"));
        seen.push_back(Enabled(window, uitesthooks::kOk) ? "ok" : "taken");
        ASSERT_TRUE(hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Spring"));
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
    });
    // A third step, for the cluster question that follows the name. Index 2 of Global, Harbour,
    // Inland is Inland. A source that has a cluster would not bring up this dialog, and the step
    // would have no window to run in.
    host.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::Choose(window, view_dlg_select_popup::kPopup, 2));
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
    });
    {
        D copied(factory, &templates);
        copied.Job()._nKtyKey = kWorkshop;
        ASSERT_EQ(copied.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        EXPECT_EQ(seen, (std::vector<std::string>{"Copy of cluster-free layout", "taken"}));
        EXPECT_EQ(copied.Job()._nAction, D::kModeDuplicate);
        // For a duplicate the job carries the key of the source; the name and the cluster beside
        // it are those of the copy to be made.
        EXPECT_EQ(copied.Job()._nVgbKey, 9600105);
        EXPECT_EQ(testsupport::Narrow(copied.Job()._aName), "Spring");
        EXPECT_EQ(copied.Job()._nCltKey, kInland) << "after Global, the clusters by name";
    }
}

// No smaller than 650 by 330; resized, the side buttons, OK and Cancel keep 15 from the right border, the tree and the
// list reach to 15 above the bottom, the list to 25 left of the button column.
TEST_F(DlgOpenVgbTest, ResizedTheButtonsKeepToTheRightBorderAndTheListAndTreeGrow) {
    std::vector<PMRect> buttons;
    PMRect smallest, grown, list, tree, ok, cancel;
    host.Step([&](IWindow *window) {
        // Far below the minimum on both axes, so the frame read next shows the limits, 650 by 330,
        // rather than the size asked for.
        ASSERT_TRUE(hostsim::user::Resize(window, 100, 100));
        smallest = uidialoghost::WindowFrame(window);
        ASSERT_TRUE(hostsim::user::Resize(window, 900, 500));
        grown = uidialoghost::WindowFrame(window);
        // Listed from top to bottom, as the check below derives each button's top from its index:
        // kNew at 30, kRecover, with index 6, at 30 + 25 * 6 = 180.
        for (int32_t id : {view_open_vgb::kNew, view_open_vgb::kDuplicate, view_open_vgb::kImport, view_open_vgb::kLock,
                           view_open_vgb::kDelete, view_open_vgb::kHierarchy, view_open_vgb::kRecover})
            buttons.push_back(uidialoghost::Frame(window, id));
        list = uidialoghost::Frame(window, view_open_vgb::kPanel);
        tree = uidialoghost::Frame(window, D::kTree);
        ok = uidialoghost::Frame(window, uitesthooks::kOk);
        cancel = uidialoghost::Frame(window, uitesthooks::kCancel);
        ASSERT_TRUE(Click(window, uitesthooks::kCancel));
    });
    D dialog(factory, &templates);
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(smallest.Width(), 650);
    EXPECT_EQ(smallest.Height(), 330);
    // The positions below hold for this size only, and buttons.back() needs a filled list, so both
    // are asserted before anything else is compared.
    ASSERT_EQ(grown.Width(), 900);
    ASSERT_EQ(buttons.size(), 7u);
    // The resource's buttons are 110 wide, 25 apart from 30 down; they moved with the border.
    EXPECT_GT(ok.Right(), 745 + 100);
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i].Right(), ok.Right()) << i;
        EXPECT_EQ(buttons[i].Top(), 30 + 25 * double(i)) << i << ": its top kept";
    }
    EXPECT_EQ(cancel.Right(), ok.Right());
    EXPECT_EQ(list.Right(), buttons.back().Left() - 25) << "25 left of the button column";
    EXPECT_EQ(tree.Width(), 200) << "the tree keeps its width";
    // The grown height of 500 less the margin of 15.
    for (double bottom : {list.Bottom(), tree.Bottom(), ok.Bottom()})
        EXPECT_EQ(bottom, 485);
    // Cancel stands above OK with a gap of 10, so OK is the one that reaches the bottom margin.
    EXPECT_EQ(cancel.Bottom(), ok.Top() - 10);
}

// The editor with one of the workshop's two clusters, which has no General Template yet: New
// tells that it may not be made and runs no dialog.
class DlgOpenVgbOneClusterTest : public DlgOpenVgbTest {
protected:
    // The bcz row limits EDITOR to Harbour, and the second statement takes the General Template
    // from the workshop's catalogue type. Both tests of this fixture rest on the first; the
    // refusal of New needs the two together.
    void BeforeRights() override {
        Sql("INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('EDITOR', 9600011)");
        Sql("UPDATE kty SET ktyvgbkeyi = 0 WHERE ktykeyi = 9600001");
    }
};

TEST_F(DlgOpenVgbOneClusterTest, NewWithoutGeneralTemplateAndSomeClustersOnlyIsRefused) {
    std::vector<std::string> rows;
    host.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_open_vgb::kPanel, D::kTree});
        rows = Rows(window);
        // No second step is queued, because New must only show its message here. The dialog stays
        // open after it, so the step has to end it with Cancel.
        ASSERT_TRUE(Click(window, view_open_vgb::kNew));
        ASSERT_TRUE(Click(window, uitesthooks::kCancel));
    });
    D dialog(factory, &templates);
    dialog.Job()._nKtyKey = kWorkshop;
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(rows, (std::vector<std::string>{"beta harbour", "cluster-free layout", "Main layout"}))
        << "no Inland template; without General Template the old one is listed by its name";
    EXPECT_EQ(Shown(), std::vector<std::string>{
                           "The project type has no General Template yet and you are not allowed to create it."});
    EXPECT_EQ(dialog.Job()._nAction, 0);
}

// The folder editor follows the rights on the tree's cluster: the user of Harbour alone may
// arrange Harbour's folders, not those of the Global entry, which needs every cluster.
TEST_F(DlgOpenVgbOneClusterTest, TheHierarchyNeedsTheRightsOnTheTreesCluster) {
    std::vector<std::string> tree;
    std::map<std::string, int32_t> hierarchy;
    // The type's name is taken from the database, so the test finds its row by key whatever the
    // demo data call it.
    const std::string workshop = Text("SELECT ktybezc FROM kty WHERE ktykeyi = " + std::to_string(kWorkshop));
    host.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_open_vgb::kPanel, D::kTree});
        // The workshop's clusters below its catalogue type.
        tree = TreeRows(window);
        const auto typeRow = std::find(tree.begin(), tree.end(), workshop) - tree.begin();
        ASSERT_LT(typeRow, static_cast<ptrdiff_t>(tree.size())) << workshop;
        // The clusters become rows only once their type is expanded. That shifts the rows after
        // it, so the list is read again before any cluster is looked up.
        screen.ClickExpander(D::kTree, static_cast<int32_t>(typeRow));
        tree = TreeRows(window);
        for (const char *cluster : {"  Harbour", "  <Global>"}) {
            const auto row = std::find(tree.begin(), tree.end(), cluster) - tree.begin();
            ASSERT_LT(row, static_cast<ptrdiff_t>(tree.size())) << cluster;
            // The click selects the cluster, and the button is read right after it, since its
            // state belongs to the selected node and changes with the next one.
            screen.ClickNode(D::kTree, static_cast<int32_t>(row));
            hierarchy[cluster] = Enabled(window, view_open_vgb::kHierarchy) ? 1 : 0;
        }
        ASSERT_TRUE(Click(window, uitesthooks::kCancel));
    });
    D dialog(factory, &templates);
    dialog.Job()._nKtyKey = kWorkshop;
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(hierarchy["  Harbour"], 1);
    EXPECT_EQ(hierarchy["  <Global>"], 0) << "the user lacks Inland";
}

// The template chooser over the folder tree of the cluster Harbour: a filed template is
// preselected through its folders and is the result of OK; OK on a folder, or with nothing
// selected, gives no template.
TEST_F(DlgOpenVgbTest, TheTemplateChooserPreselectsAFiledTemplateAndGivesOnlyATemplateNode) {
    // Two nested folders of the cluster: "Piers" names "Harbour work" as its parent through
    // hirhirkeyi, and a parent of 0 means the top level. The next statement files beta harbour,
    // 9600102, into the inner one, so the dialog has two levels to open before the template is
    // visible.
    Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
        "(9820004, 0, 0, 'Harbour work', 9600011, 5, 17, 0), (9820005, 0, 9820004, 'Piers', 9600011, 5, 17, 0)");
    Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
        "(9820005, 0, 9600102, 17, 0, 0)");
    using S = DlgSelectDocTemplate;
    const auto treeRows = [](IWindow *window) {
        std::vector<std::string> out;
        for (const auto &row : selectionuser::TreeRows(window, view_select_doc_template::kTree))
            out.push_back(testsupport::Narrow(ZTWString(row.c_str())));
        return out;
    };
    const struct {
        int32_t preselected;
        const char *clicked; // the row clicked before OK, none for null
        int32_t chosen;
    } cases[] = {
        {9600102, nullptr, 9600102},
        {9600102, "Harbour work", 0},
        {0, nullptr, 0},
    };
    for (const auto &c : cases) {
        std::vector<std::string> rows;
        host.Step([&](IWindow *window) {
            rows = treeRows(window);
            // The tree's own widget: a click selects the row alone.
            InterfacePtr<IInTreeCtrlDataProvider> tree(dialoghost::Widget(window, view_select_doc_template::kTree),
                                                       IInTreeCtrlDataProvider::kDefaultIID);
            _InTreeLB *shown = selectionuser::TreeOf(window, view_select_doc_template::kTree);
            ASSERT_TRUE(tree && shown);
            // Without a name to click the loop does not run and the preselection stays. Otherwise
            // the old selection is removed first, because selecting a node adds to what is already
            // selected.
            for (size_t r = 0; c.clicked && r < rows.size(); ++r) {
                if (rows[r] != c.clicked)
                    continue;
                // Counts down, as every deselected node leaves the list; going upwards would skip
                // entries.
                for (int32_t i = tree->GetSelectedNodeCount() - 1; i >= 0; --i)
                    tree->SelectNode(tree->GetSelectedNode(i), 0, 0);
                tree->SelectNode(shown->GetRowKey(static_cast<int32_t>(r)), 1, 1);
            }
            Click(window, uitesthooks::kOk);
        });
        S dialog(factory);
        dialog.CatalogType() = ktyKeyObj(kWorkshop);
        dialog.Cluster() = cltKeyObj(kHarbour);
        // Template() is both input and result. In the second case it goes in as 9600102 and must
        // come out as 0: choosing a folder clears the template instead of keeping the old one.
        dialog.Template() = vgbKeyObj(c.preselected);
        ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        ASSERT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
        EXPECT_EQ(dialog.Template().vgbkeyi, c.chosen) << c.preselected << " " << (c.clicked ? c.clicked : "-");
        // Only a preselected template opens the folders above it, so this list of rows does not
        // apply to the case without one.
        if (c.preselected)
            EXPECT_EQ(rows, (std::vector<std::string>{"Harbour work", "  Piers", "    beta harbour", "Main layout",
                                                      "cluster-free layout"}))
                << "the folders opened down to the template; the catalogue type's unfiled ones after them";
    }
}

// The template documents module over the test's login, for the folder editor. Its application
// object has no host side of its own: the dialog host's plug-in stays the host's.
struct FolderModule {
    explicit FolderModule(DataModelFactory *factory) {
        {
            // The plug-in slot is empty just while the application object is created; the end of
            // the block puts the dialog host's plug-in back. Without the block the slot would stay
            // empty for the whole constructor.
            testsupport::ScopedSlot<IxPluginHost> noHostSide{IxPluginHostSlot};
            app = std::make_unique<modtest::FactoryApp>(factory);
        }
        module.SetApp(app.get());
    }
    // Declared before the module that is given a pointer to it, so the module is destroyed first
    // and never outlives its application.
    std::unique_ptr<modtest::FactoryApp> app;
    ModVgb module;
};
std::vector<std::string> FolderTreeRows(IWindow *window, WidgetID tree) {
    std::vector<std::string> out;
    for (const auto &row : selectionuser::TreeRows(window, tree))
        out.push_back(testsupport::Narrow(ZTWString(row.c_str())));
    return out;
}
// The tree's own widget: a click selects the named row alone.
void ClickFolderTreeRow(IWindow *window, WidgetID id, const std::string &name) {
    InterfacePtr<IInTreeCtrlDataProvider> tree(dialoghost::Widget(window, id), IInTreeCtrlDataProvider::kDefaultIID);
    _InTreeLB *shown = selectionuser::TreeOf(window, id);
    ASSERT_TRUE(tree && shown);
    const std::vector<std::string> rows = FolderTreeRows(window, id);
    // Clears the old selection from the end, as the list of selected nodes shrinks with each call.
    // If no row has the given name, the tree is left with nothing selected; the name must include
    // the leading blanks of a nested row.
    for (int32_t i = tree->GetSelectedNodeCount() - 1; i >= 0; --i)
        tree->SelectNode(tree->GetSelectedNode(i), 0, 0);
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r] == name)
            tree->SelectNode(shown->GetRowKey(static_cast<int32_t>(r)), 1, 1);
}

// The folder editor over the cluster Harbour: >> moves the left tree's template into the folder
// selected on the right, "Move to top level" takes it out again, a folder cannot go into itself,
// and a folder moves under another one; the buttons follow the selections.
TEST_F(DlgOpenVgbTest, TheFolderEditorMovesTemplatesAndFoldersBetweenItsTrees) {
    Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
        "(9820004, 0, 0, 'Harbour work', 9600011, 5, 17, 0), (9820006, 0, 0, 'Quays', 9600011, 5, 17, 0)");
    using E = DlgEditDocTemplateTree;
    FolderModule folders(factory);
    ModVgb &module = folders.module;
    const auto rowsOf = &FolderTreeRows;
    const auto click = &ClickFolderTreeRow;
    // The key of the folder a template is filed in, as text. MAX over no rows is NULL, which
    // becomes "0", so a template filed nowhere gives a value as well.
    const auto holder = [&](int32_t docTemplate) {
        return Text("SELECT IFNULL(MAX(ohzhirkeyi), 0) FROM ohz WHERE ohztyps = 17 AND ohzobjkeyi = " +
                    std::to_string(docTemplate));
    };
    std::vector<std::string> left, afterMove, afterTop;
    std::vector<int32_t> enabled;
    std::string filed, unfiled;
    host.Step([&](IWindow *window) {
        left = rowsOf(window, view_edit_doc_template_tree::kPanel);
        click(window, view_edit_doc_template_tree::kPanel, "beta harbour");
        click(window, view_edit_doc_template_tree::kRightTree, "Harbour work");
        // The order is >>, top level, New folder, Rename folder, which gives 1, 1, 0, 0. The fifth
        // value is added further down, with the same folder selected on both sides.
        for (int32_t id : {view_edit_doc_template_tree::kButton, view_edit_doc_template_tree::kMoveToTopLevel,
                           view_edit_doc_template_tree::kNewFolder, view_edit_doc_template_tree::kRenameFolder})
            enabled.push_back(Enabled(window, id) ? 1 : 0);
        ASSERT_TRUE(Click(window, view_edit_doc_template_tree::kButton));
        // Queried inside the step, right after the move, so the value belongs to this click and
        // not to the folder move that follows.
        filed = holder(9600102);
        afterMove = rowsOf(window, view_edit_doc_template_tree::kPanel);
        // The template now sits in the folder shown on the right: >> has nowhere new to go.
        click(window, view_edit_doc_template_tree::kPanel, "Harbour work");
        click(window, view_edit_doc_template_tree::kRightTree, "Harbour work");
        enabled.push_back(Enabled(window, view_edit_doc_template_tree::kButton) ? 1 : 0);
        // A double-click on the left folder moves it into the right one: not into itself.
        dialoghost::Send(window, view_edit_doc_template_tree::kPanel, IInTreeCtrlDataProvider::kDoubleClicked,
                         IInTreeCtrlDataProvider::kDefaultIID);
        // With another folder as the target the same left selection may move: Harbour work goes
        // below Quays. The right tree then shows Quays alone, as its new sub-folder is hidden
        // until Quays is opened.
        click(window, view_edit_doc_template_tree::kRightTree, "Quays");
        ASSERT_TRUE(Click(window, view_edit_doc_template_tree::kButton));
        afterTop = rowsOf(window, view_edit_doc_template_tree::kRightTree);
        Click(window, uitesthooks::kOk);
    });
    E editor(factory, &module);
    editor.CatalogType() = ktyKeyObj(kWorkshop);
    editor.Cluster() = cltKeyObj(kHarbour);
    ASSERT_EQ(editor.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(left, (std::vector<std::string>{"Harbour work", "Quays", "beta harbour"}))
        << "the folders, then the templates in none";
    EXPECT_EQ(enabled, (std::vector<int32_t>{1, 1, 0, 0, 0}))
        << ">> and top level with a template on the left and a folder on the right; no folder buttons for a "
           "template; none into the folder itself";
    EXPECT_EQ(filed, "9820004") << "filed into the right tree's folder";
    EXPECT_EQ(afterMove, (std::vector<std::string>{"Harbour work", "Quays"})) << "no longer at the top";
    // Exactly one alert in the whole run, the one for the double-click. That way past the disabled
    // button must be refused by the move itself.
    EXPECT_EQ(Shown(), std::vector<std::string>{"A template group cannot be moved into itself."});
    EXPECT_EQ(Text("SELECT hirhirkeyi FROM hir WHERE hirkeyi = 9820004"), "9820006") << "under Quays";
    EXPECT_EQ(afterTop, (std::vector<std::string>{"Quays"})) << "both trees reloaded";
}

// The folder editor keeps between 560 by 430 and 2500 by 1000; resized, the trees share the
// width beside the arrow buttons, the folder buttons a third each, Close keeps to the corner;
// over a folder row a dragged template gets the host's box feedback.
TEST_F(DlgOpenVgbTest, TheFolderEditorResizesItsTreesAndButtonsAndMarksAFolderRowForADrop) {
    Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
        "(9820004, 0, 0, 'Harbour work', 9600011, 5, 17, 0)");
    using E = DlgEditDocTemplateTree;
    namespace v = view_edit_doc_template_tree;
    FolderModule folders(factory);
    PMRect smallest, largest, intro, left, right, assign, buttons[3], close;
    int32_t feedback = -1, accepted = -1;
    host.Step([&](IWindow *window) {
        // The first two sizes lie outside the limits, one below and one above, and only their
        // clamped frames are kept. The layout is measured at the third size, 900 by 600, which is
        // within them.
        ASSERT_TRUE(hostsim::user::Resize(window, 100, 100));
        smallest = uidialoghost::WindowFrame(window);
        ASSERT_TRUE(hostsim::user::Resize(window, 3000, 1200));
        largest = uidialoghost::WindowFrame(window);
        ASSERT_TRUE(hostsim::user::Resize(window, 900, 600));
        intro = uidialoghost::Frame(window, v::kSelectADocumentTemplateOrATemplateFolder);
        left = uidialoghost::Frame(window, v::kPanel);
        right = uidialoghost::Frame(window, v::kRightTree);
        assign = uidialoghost::Frame(window, v::kButton);
        buttons[0] = uidialoghost::Frame(window, v::kNewFolder);
        buttons[1] = uidialoghost::Frame(window, v::kRenameFolder);
        buttons[2] = uidialoghost::Frame(window, v::kDeleteFolder);
        close = uidialoghost::Frame(window, uitesthooks::kOk);
        // DragOver belongs to the dialog class, not to the plain window the step receives, so the
        // open dialog is looked up by its window id and cast.
        auto *open = dynamic_cast<E *>(IxWindowManager::Get()->FindWindow(E::kWindowId));
        ASSERT_NE(open, nullptr);
        // A drag carries its data as a stream. The message with the template's key is written to a
        // buffer and read back by DragOver, just as if it had been dragged from a tree.
        KeyMessage dragged(E::kDragTemplate, 9600102, 0);
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        ASSERT_EQ(writer.Write(dragged), 0);
        IxStorageReader reader(&buffer);
        // Starts at -1, so a cursor that DragOver leaves alone cannot pass for the expected
        // feedback.
        int32_t cursor = -1;
        // Just inside the top left corner of the left tree. Folders are listed before templates,
        // so this point hits the row of Harbour work, the only folder.
        accepted = open->DragOver(ZTRealPoint(left.Left() + 10, left.Top() + 5), reader, cursor);
        feedback = cursor;
        Click(window, uitesthooks::kOk);
    });
    E editor(factory, &folders.module);
    editor.CatalogType() = ktyKeyObj(kWorkshop);
    editor.Cluster() = cltKeyObj(kHarbour);
    ASSERT_EQ(editor.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(smallest.Width(), 560);
    EXPECT_EQ(smallest.Height(), 430);
    EXPECT_EQ(largest.Width(), 2500);
    EXPECT_EQ(largest.Height(), 1000);
    // The panel's width, which the intro text spans.
    const double width = intro.Right();
    EXPECT_NEAR(width, 900, 2);
    // The 50 are the margins and gaps across: 15 at each border and 10 between neighbours, for two
    // trees with the arrow buttons between them as well as for three folder buttons. Rounding down
    // keeps the sum within the panel.
    const double tree = std::floor((width - assign.Width() - 50) / 2), third = std::floor((width - 50) / 3.0);
    EXPECT_EQ(left.Width(), tree);
    // The panel's height, 15 below which Close ends.
    EXPECT_EQ(left.Height(), close.Bottom() + 15 - intro.Height() - 130);
    EXPECT_EQ(assign.Left(), tree + 25);
    EXPECT_EQ(right.Left(), tree + assign.Width() + 35);
    EXPECT_EQ(right.Width(), tree);
    // At a width of 900, third is floor(850 / 3) = 283, so the buttons start at 15, 308 and 601
    // and the last one ends at 884, one unit short of the margin.
    const double xs[3] = {15, third + 25, 2 * third + 35};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i].Left(), xs[i]) << i;
        EXPECT_EQ(buttons[i].Width(), third) << i;
        EXPECT_EQ(buttons[i].Top(), intro.Height() + left.Height() + 65) << i;
    }
    // Leaves the width of one more button and 25 to its right, so Close does not touch the right
    // border itself.
    EXPECT_EQ(close.Left(), width - 2 * close.Width() - 25);
    EXPECT_EQ(accepted, 1) << "the folder row at the top of the left tree";
    EXPECT_EQ(feedback, IxLayObjUtils::GetBoxClassId(3));
}

// The folder editor's folder buttons on the left tree: New folder under the selected folder with
// the name asked, Delete folder after its question with the folder's sub-folder and template
// moving up to the top.
TEST_F(DlgOpenVgbTest, TheFolderEditorsButtonsMakeAndDeleteFoldersOfTheLeftTree) {
    // One folder at the top level with beta harbour filed in it. The test adds a sub-folder, so
    // that deleting the folder has both a folder and a template to move up.
    Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
        "(9820004, 0, 0, 'Harbour work', 9600011, 5, 17, 0)");
    Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES "
        "(9820004, 0, 9600102, 17, 0, 0)");
    using E = DlgEditDocTemplateTree;
    FolderModule folders(factory);
    std::vector<std::string> afterNew, afterDelete;
    host.Step([&](IWindow *window) {
        ClickFolderTreeRow(window, view_edit_doc_template_tree::kPanel, "Harbour work");
        ASSERT_TRUE(Click(window, view_edit_doc_template_tree::kNewFolder));
        afterNew = FolderTreeRows(window, view_edit_doc_template_tree::kRightTree);
        // Selected again, since making the folder has reloaded both trees.
        ClickFolderTreeRow(window, view_edit_doc_template_tree::kPanel, "Harbour work");
        // Queued only now, after the name dialog has closed, so that the Yes goes to the question
        // of Delete folder.
        Answers() = {IxAlertYes};
        ASSERT_TRUE(Click(window, view_edit_doc_template_tree::kDeleteFolder));
        afterDelete = FolderTreeRows(window, view_edit_doc_template_tree::kPanel);
        Click(window, uitesthooks::kOk);
    });
    // Queued second but run in the middle of the first step: it serves the name dialog, and the
    // New folder click returns only when that dialog has been closed.
    host.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Piers"));
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
    });
    E editor(factory, &folders.module);
    editor.CatalogType() = ktyKeyObj(kWorkshop);
    editor.Cluster() = cltKeyObj(kHarbour);
    ASSERT_EQ(editor.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(afterNew, std::vector<std::string>{"Harbour work"}) << "both trees reloaded, the folder still closed";
    EXPECT_EQ(Shown().size(), 1u) << "the delete's question";
    EXPECT_EQ(afterDelete, (std::vector<std::string>{"Piers", "beta harbour"}));
    // One string of parent, cluster and hirmtys. The new folder got the last two from the place it
    // was made in, while its parent is 0 because Harbour work, itself at the top level, was
    // deleted.
    EXPECT_EQ(Text("SELECT IFNULL(hirhirkeyi, 0) || ' ' || hirmaskeyi || ' ' || hirmtys FROM hir WHERE hirbezc = "
                   "'Piers'"),
              "0 9600011 5")
        << "made in Harbour work of the cluster, at the top after its parent went";
    EXPECT_EQ(Text("SELECT COUNT(*) FROM hir WHERE hirkeyi = 9820004"), "0");
    // Moving up from a top-level folder leaves no folder to be filed in, so the ohz row goes away
    // altogether, and the editor lists the template after the folders.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ohz WHERE ohzobjkeyi = 9600102 AND ohztyps = 17"), "0") << "filed nowhere";
}

} // namespace dlg_open_vgb_test
