// The debug module with the host, the documents module's interface side and the chooser played by
// doubles: the switches answered to the framework's questions, the batch cycle opening, saving and
// closing its documents through the message queue (a document that cannot be saved closed
// unsaved, every step waiting while the host is busy), a failing open ending the batch, the
// chooser's Cancel, and no receivers in automation mode.
#include "app/contracts/DocParam.h"
#include "app/contracts/IModDokuUI.h"
#include "app/core/MessageIds.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "modules/debug/DebugBatchChooser.h"
#include "modules/debug/DlgDebugBatchDoc.h"
#include "modules/debug/ModDebug.h"
#include "modules/debug/ModDebugReceivers.h"
#include "app/core/UiConfigSeam.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "managers/impl/IJobRightsMgr.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/DemoSession.h"
#include "tests/support/DokuUIModuleDouble.h"
#include "tests/support/FileServerSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace mod_debug_test {

// What the doubles saw, in order: "open 7 silent 1 lock 0", "modified 7", "save 7", "close 7".
inline std::vector<std::string> g_steps;
// Set by a successful open and emptied by the close; an invalid reference means no document is in
// front.
inline IxUIDRef g_front;
// Ids of the documents for which the host double refuses a save.
inline std::set<int32_t> g_unsavable;
// The busy answers still to give.
inline int32_t g_busyPolls = 0;
// Counts every busy question, whether it was answered busy or free.
inline int32_t g_polls = 0;
// A value other than 0 is returned by the open double as its error.
inline int32_t g_failOpen = 0;
inline std::vector<std::string> g_alerts;
// The fixtures own the managers; these pointers only let the session functions reach them. A
// fixture that does not build a manager leaves its pointer null.
inline IxModuleManager *g_modules = nullptr;
inline IxMsgEventManager *g_messages = nullptr;
inline IxDocEventManager *g_docs = nullptr;
inline IxLayoutEventManager *g_layout = nullptr;
// File keys the chooser double hands over, in this order.
inline std::vector<int32_t> g_chosen;
// What the chooser reports as its confirmation; 0 plays Cancel.
inline int32_t g_confirm = 1;

// Only the id is printed. The open double builds its references with the file key as id, so one
// number names a document through all its steps.
std::string Key(const IxUIDRef &doc) {
    return std::to_string(doc.GetId());
}

// The functions read the globals when they are called, not when the slot is filled, so the slot
// can be installed before SetUp has created the managers.
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    data.docEventManager = [] { return g_docs; };
    data.layoutEventManager = [] { return g_layout; };
    return data;
}

// The host: a save reports 1005 and a close runs later, as the application and the host do.
IxDocumentsFacadeHost Documents() {
    IxDocumentsFacadeHost host;
    host.IxDocUtils_GetFrontDocument = [](IxUIDRef &doc) {
        doc = g_front;
        return g_front.IsValid() ? 1 : 0;
    };
    host.IxDocUtils_IsHostBusy = [] {
        ++g_polls;
        // Each busy answer uses up one of the stock: with g_busyPolls at 5, five questions get 1
        // and the sixth gets 0.
        return g_busyPolls > 0 ? (--g_busyPolls, 1) : 0;
    };
    host.IxDocUtils_SetModified = [](const IxUIDRef &doc, int32_t flag) {
        // Clearing the flag would be recorded with " off", so it cannot pass for the setting that
        // the expected steps name.
        g_steps.push_back("modified " + Key(doc) + (flag ? "" : " off"));
    };
    host.IxDocUtils_CanSaveDocument = [](const IxUIDRef &doc) {
        return g_unsavable.count(static_cast<int32_t>(doc.GetId())) ? 0 : 1;
    };
    host.IxDocUtils_SaveDocument = [](const IxUIDRef &doc) {
        g_steps.push_back("save " + Key(doc));
        // The report is only queued, so the batch goes on when the test delivers it and not inside
        // this call.
        return IxMsgUtils::PostMessage(MessageIds::kDbDocumentAfterSave, 0, ZTWString());
    };
    host.IxDocUtils_ScheduleCommand = [](const IxUIDRef &doc) {
        g_steps.push_back("close " + Key(doc));
        // The document leaves the front at once, but no message is posted here. The next open
        // therefore depends on a message from elsewhere.
        g_front = IxUIDRef();
        return 0;
    };
    return host;
}

// Keeps the text and answers Ok straight away, so a test can count alerts and never waits for a
// user.
int32_t RecordAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.push_back(testsupport::Narrow(text));
    return IxAlertOk;
}

// Cancel shows only in the confirmed value: the entries are still filled in and the result is
// still 0. The module has to leave them unused by itself.
int32_t Chooser(IModuleApp *, DocParamArr &chosen, int32_t &confirmed) {
    confirmed = g_confirm;
    for (int32_t file : g_chosen) {
        auto *param = new DocParam;
        param->_nDvfKey = file;
        param->_nAction = ModDebug::kKindDocument;
        // An entry the array did not take has no other owner, so it is freed here.
        if (chosen.Add(param) != 0)
            delete param;
    }
    return 0;
}

// Gives no data model factory, so the document batch has to run without a database. A test sets
// the automation field before Init to change the mode.
class DebugApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return nullptr; }
    int32_t GetAutomationMode() override { return automation; }
    int32_t automation = 0;
};

// The documents module's interface side: the entry's file becomes the front document and the
// application's report of an opened database document follows.
class TestDokuUI : public IxModule, public testsupport::DokuUIModuleDouble {
public:
    TestDokuUI() : IxModule(1003) {}
    int32_t OpenDocument(const DocParam &param) override {
        // Recorded before the failure is looked at, so a failed open still appears among the
        // steps.
        g_steps.push_back("open " + std::to_string(param._nDvfKey) + " silent " + std::to_string(param._nSilentOpen) +
                          " lock " + std::to_string(param._nLockVariant));
        if (g_failOpen)
            return g_failOpen;
        // Only a successful open changes the front document and posts the report that carries the
        // cycle on.
        g_front = IxUIDRef(1, param._nDvfKey);
        return IxMsgUtils::PostMessage(MessageIds::kDbDocumentOpened, 0, ZTWString());
    }
};

// Runs the module against real event and message managers, with the host, alerts, chooser and
// documents module replaced. Nothing moves by itself: the test delivers the queued messages.
class ModDebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The globals outlive a single test, so each one starts by resetting them.
        g_steps.clear();
        g_alerts.clear();
        g_front = IxUIDRef();
        g_unsavable.clear();
        g_busyPolls = g_polls = g_failOpen = 0;
        g_chosen = {7, 8, 9};
        g_confirm = 1;
        modules = std::make_unique<IxModuleManager>();
        messages = std::make_unique<IxMsgEventManager>();
        docs = std::make_unique<IxDocEventManager>();
        layout = std::make_unique<IxLayoutEventManager>();
        // The managers are published before the modules are built, because the session functions
        // hand out these pointers.
        g_modules = modules.get();
        g_messages = messages.get();
        g_docs = docs.get();
        g_layout = layout.get();
        // The pointer is not kept: like the debug module, this object is left to the module
        // manager.
        ASSERT_NE(new TestDokuUI, nullptr);
        debug = new ModDebug;
        debug->SetApp(&app);
    }
    void TearDown() override {
        messages.reset();
        docs.reset();
        layout.reset();
        modules.reset();
        g_modules = nullptr;
        g_messages = nullptr;
        g_docs = nullptr;
        g_layout = nullptr;
    }
    // A delivered message can post the next one, so delivery repeats until the queue is empty. The
    // limit of 200 rounds turns a cycle that never ends into a failed check instead of a hanging
    // test.
    void Pump() {
        for (int rounds = 0; messages->GetQueuedCount() > 0 && rounds < 200; ++rounds)
            EXPECT_EQ(messages->DeliverQueued(nullptr), 0);
        EXPECT_EQ(messages->GetQueuedCount(), 0) << "the cycle ends";
    }

    DebugApp app;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documentsSlot{IxDocumentsFacadeSlot, Documents};
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, RecordAlert};
    testsupport::ScopedSlot<DebugBatchChooser> chooserSlot{DebugBatchChooserSlot, Chooser};
    std::unique_ptr<IxModuleManager> modules;
    std::unique_ptr<IxMsgEventManager> messages;
    std::unique_ptr<IxDocEventManager> docs;
    std::unique_ptr<IxLayoutEventManager> layout;
    // Owned by the module manager.
    ModDebug *debug = nullptr;
};

// Builds the steps of an undisturbed batch, four for each file. Cycle({7, 8}) gives eight, from
// "open 7 silent 1 lock 0" to "close 8", with document 7 closed before 8 is opened.
std::vector<std::string> Cycle(std::initializer_list<int> files) {
    std::vector<std::string> steps;
    for (int f : files) {
        const std::string k = std::to_string(f);
        steps.insert(steps.end(), {"open " + k + " silent 1 lock 0", "modified " + k, "save " + k, "close " + k});
    }
    return steps;
}

TEST_F(ModDebugTest, TheBatchOpensSavesAndClosesEachDocumentInTurnAndWaitsWhileTheHostIsBusy) {
    // One module serves all the cases, so a case also shows that the batch before it left nothing
    // behind.
    ASSERT_EQ(debug->Init(), 0);
    const struct {
        const char *name;
        // Document 8 in this set loses only its "save 8" step; its neighbours keep all four.
        std::set<int32_t> unsavable;
        int32_t busyPolls;
        std::vector<std::string> steps;
    } cases[] = {
        {"plain", {}, 0, Cycle({7, 8, 9})},
        // The unsavable one goes from its save preparation straight to its close.
        {"unsavable", {8},
         0,
         {"open 7 silent 1 lock 0", "modified 7", "save 7", "close 7", "open 8 silent 1 lock 0", "modified 8",
          "close 8", "open 9 silent 1 lock 0", "modified 9", "save 9", "close 9"}},
        {"busy host", {}, 5, Cycle({7, 8, 9})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        g_steps.clear();
        g_unsavable = c.unsavable;
        g_polls = 0;
        // This only fills the queue and posts the first message, which is why all three entries
        // are still there afterwards.
        ASSERT_EQ(debug->RunBatchDocuments(), 0);
        EXPECT_EQ(debug->GetQueue().GetCount(), 3);
        EXPECT_EQ(debug->HasQueuedDocuments(), 1);
        EXPECT_TRUE(g_steps.empty()) << "nothing opens before the first message is delivered";
        // Set only now, so the busy answers are left for the steps of the cycle and starting the
        // batch cannot use them up.
        g_busyPolls = c.busyPolls;
        if (c.busyPolls) {
            // A single delivery instead of Pump, to catch the state between two attempts: nothing
            // is opened and exactly one message waits.
            ASSERT_EQ(messages->DeliverQueued(nullptr), 0);
            EXPECT_TRUE(g_steps.empty()) << "a busy host gets nothing opened";
            ASSERT_EQ(messages->GetQueuedCount(), 1);
            EXPECT_EQ(messages->GetQueuedId(0), MessageIds::kDebugOpenNext) << "the step asks again later";
        }
        Pump();
        EXPECT_EQ(g_steps, c.steps);
        EXPECT_EQ(debug->GetQueue().GetCount(), 0);
        EXPECT_EQ(debug->HasQueuedDocuments(), 0);
        // All the busy answers must have been used, or the case would not have tested the waiting.
        EXPECT_EQ(g_busyPolls, 0);
        // With 5 busy answers the bound is 13, so at least 14 questions are needed: nine free
        // answers, three for each of the three documents, plus the five busy ones.
        if (c.busyPolls)
            EXPECT_GT(g_polls, 9 + c.busyPolls - 1) << "every step asked, the waiting ones again";
        EXPECT_TRUE(g_alerts.empty());
    }
}

TEST_F(ModDebugTest, AFailingOpenEndsTheBatchWithItsErrorAndCancelStartsNothing) {
    ASSERT_EQ(debug->Init(), 0);
    // The module must treat this as an error because it is not 0.
    g_failOpen = 0xA0003;
    ASSERT_EQ(debug->RunBatchDocuments(), 0);
    Pump();
    // Files 8 and 9 are still queued when the first open fails, and neither may be tried.
    EXPECT_EQ(g_steps, std::vector<std::string>{"open 7 silent 1 lock 0"});
    EXPECT_EQ(debug->GetQueue().GetCount(), 0) << "the queue is cleared";
    EXPECT_EQ(g_alerts.size(), 1u) << "the step's error is shown once";

    // The error is taken back first, so that only the Cancel can explain why nothing happens.
    g_failOpen = 0;
    g_steps.clear();
    g_confirm = 0;
    ASSERT_EQ(debug->RunBatchDocuments(), 0);
    EXPECT_EQ(debug->GetQueue().GetCount(), 0);
    // Checked before Pump, which would otherwise empty the queue and hide a message that was
    // posted.
    EXPECT_EQ(messages->GetQueuedCount(), 0);
    Pump();
    EXPECT_TRUE(g_steps.empty());
}

TEST_F(ModDebugTest, TheReceiversAnswerTheFrameworksQuestionsWithTheSwitches) {
    ASSERT_EQ(debug->Init(), 0);
    // Exactly one receiver of each kind must be registered; the two references below rely on it.
    ASSERT_EQ(layout->GetCount(), 1);
    ASSERT_EQ(docs->GetCount(), 1);
    IxLayoutEventReceiver &asked = *layout->GetAt(0);
    IxDocEventReceiver &saving = *docs->GetAt(0);
    // The references and the empty list are arbitrary, because the answer has to come from the
    // switch alone.
    const IxUIDRef doc(1, 5), item(1, 6);
    const IxUIDRefList none;
    // Pairs each switch with the framework question it governs. The questions are functions so
    // that they can be asked again after every change.
    const struct {
        int32_t id;
        std::function<int32_t()> question;
    } cases[] = {
        {DebugUiSwitches::kMaySelect, [&] { return asked.CanSelectFrames(doc, none, none); }},
        {DebugUiSwitches::kMayPaste, [&] { return asked.CanPasteIntoItem(doc, item); }},
        {DebugUiSwitches::kMayPutIntoDocument, [&] { return asked.CanCreateItems(doc); }},
        {DebugUiSwitches::kMayDeleteText, [&] { return asked.MayDeleteText(doc, none, item, 0, 3); }},
        {DebugUiSwitches::kMayModifyImage, [&] { return asked.CanChangeItemContent(doc, item); }},
        {DebugUiSwitches::kMayModifyText, [&] { return asked.CanEditTextRange(doc, item, item, 0, 0); }},
        {DebugUiSwitches::kMayModifyTextContent,
         [&] { return asked.CanInsertText(doc, none, item, 0, ZTWString(u"x"), 0, 0, ZTKeyArr()); }},
        {DebugUiSwitches::kMayLinkBoxes, [&] { return asked.MayJoinItems(doc, none); }},
        {DebugUiSwitches::kMayConvertContent, [&] { return asked.CanChangeItemsOfKind(doc, none, 2); }},
        {DebugUiSwitches::kMayPasteText, [&] { return asked.MayPasteText(doc, none, item, 4); }},
        {DebugUiSwitches::kMayPlaceImage, [&] { return asked.MayPlaceImage(doc, item); }},
        {DebugUiSwitches::kMayImportImageIntoDoc, [&] { return asked.MayImportImageIntoDoc(doc); }},
        {DebugUiSwitches::kMaySave, [&] { return saving.MaySaveDoc(doc); }},
        {DebugUiSwitches::kMaySaveAs, [&] { return saving.ConfirmSaveDocAs(doc); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.question(), 1) << "every switch allows at start";
        // The receiver is not built anew, so the changed answer shows that it reads the switches
        // at the time of the question.
        debug->GetSwitches().Set(c.id, 0);
        EXPECT_EQ(c.question(), 0);
        // Asks the other 13 questions while one switch is off, 182 checks over the 14 cases. Two
        // questions tied to the same switch would be found here.
        for (const auto &other : cases)
            if (other.id != c.id)
                EXPECT_EQ(other.question(), 1) << "switch " << other.id << " is not touched by " << c.id;
        // Switched back on, since the next case expects every other question to be allowed.
        debug->GetSwitches().Set(c.id, 1);
        EXPECT_EQ(c.question(), 1);
    }
}

TEST_F(ModDebugTest, InAutomationModeNoReceiverExists) {
    // Has to come before Init, after which the receivers are either registered or not.
    app.automation = 1;
    ASSERT_EQ(debug->Init(), 0);
    EXPECT_EQ(layout->GetCount(), 0);
    EXPECT_EQ(docs->GetCount(), 0);
    g_chosen = {7};
    // Starting the batch is still no error in this mode. Pump also checks that the messages are
    // used up although nobody acts on them.
    ASSERT_EQ(debug->RunBatchDocuments(), 0);
    Pump();
    EXPECT_TRUE(g_steps.empty()) << "no receiver runs the cycle";
}

// Job entries on a copy of the demo database: each becomes a row of the automation's queue with the
// entry's job type, setting, variant and second list value, the server's date, the user and the
// debug priority; nothing is opened and no cycle starts.
DocParam *JobEntry(int16_t type, int32_t setting, int32_t variant, int32_t file, int32_t kav) {
    // The caller owns the entry and frees it after processing.
    auto *entry = new DocParam;
    entry->_nAction = ModDebug::kKindJob;
    entry->_nJobType = type;
    entry->_nJseKey = setting;
    entry->_nDvaKey = variant;
    entry->_nDvfKey = file;
    entry->_nKavKey = kav;
    return entry;
}

// Here the module works with a logged-in session and a real queue table. Only the message manager
// is built, to show that no document cycle is posted.
class ModDebugJobsTest : public demosession::DemoSession {
protected:
    class JobsApp : public VeskLayoutAppImpl {
    public:
        DataModelFactory *GetDataModelFactory() override { return factory; }
        // Null until the login has succeeded; SetUp then hands over the session's factory.
        DataModelFactory *factory = nullptr;
    };
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        config->SetCurrentName(demosession::W("demo"));
        // If the login fails, SetUp ends here with no module built. TearDown can still run, since
        // resetting an empty pointer does nothing.
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0);
        app.factory = factory;
        g_steps.clear();
        g_alerts.clear();
        messages = std::make_unique<IxMsgEventManager>();
        g_messages = messages.get();
        // No module manager exists in this fixture, so the module is owned by the fixture itself.
        debug = std::make_unique<ModDebug>();
        debug->SetApp(&app);
    }
    void TearDown() override {
        // The module goes first, while the message manager and the session it works with still
        // exist.
        debug.reset();
        messages.reset();
        g_messages = nullptr;
        DemoSession::TearDown();
    }
    static DocParam *Job(int16_t type, int32_t setting, int32_t variant, int32_t file, int32_t kav) {
        return JobEntry(type, setting, variant, file, kav);
    }

    JobsApp app;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, RecordAlert};
    std::unique_ptr<IxMsgEventManager> messages;
    std::unique_ptr<ModDebug> debug;
};

TEST_F(ModDebugJobsTest, JobEntriesBecomeQueueRowsAndOpenNothing) {
    // The demo database may already hold queue rows, so the later count is compared with this one
    // and not with a fixed number.
    const std::string before = Text("SELECT COUNT(*) FROM aqu");
    DocParamArr entries;
    ASSERT_EQ(entries.Add(Job(11, 1, 60, 600, 101)), 0);
    ASSERT_EQ(entries.Add(Job(21, 2, 60, 601, 100)), 0);
    ASSERT_EQ(debug->ProcessEntries(entries), 0);
    // Processing leaves the entries with the caller, so the test frees them.
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        delete entries.At(i);
    EXPECT_EQ(std::stoi(Text("SELECT COUNT(*) FROM aqu")), std::stoi(before) + 2);
    // The parts are type 11, setting 1, variant 60, second list value 101, user, priority -2 and a
    // final 1 for a date that is set. The date itself depends on the clock, so only its presence
    // is tested. The file key 600 is not among the columns compared.
    EXPECT_EQ(Text("SELECT aqujobs || '/' || aqujsekeyi || '/' || aqulf1i || '/' || aqulf2i || '/' || aqutf1c || '/' "
                   "|| aqupris || '/' || (aqunxtd IS NOT NULL) FROM aqu WHERE aqujobs = 11 AND aqutf1c = 'EDITOR'"),
              "11/1/60/101/EDITOR/-2/1");
    EXPECT_EQ(Text("SELECT aqujobs || '/' || aqujsekeyi || '/' || aqulf2i || '/' || aqupris FROM aqu WHERE aqujobs = 21 "
                   "AND aqutf1c = 'EDITOR'"),
              "21/2/100/-2");
    EXPECT_EQ(debug->GetQueue().GetCount(), 0);
    EXPECT_EQ(messages->GetQueuedCount(), 0) << "no document cycle for jobs";
    EXPECT_TRUE(g_alerts.empty());
}

// The global right behind the debug tools, as the test sets it.
int32_t g_globalRight = 0;
// The right is read from the global at each question, so one installed double can serve all the
// cases.
class GlobalRight : public domaindoubles::Double<IJobRightsMgr> {
public:
    using Double::Double;
    int32_t MayEditAutomatJobs() override { return g_globalRight; }
};

// The debug palette's switch in the user's INI opens the debug tools (their menu items and, after
// the login, the palette) only for a user with the global right; the right alone opens nothing.
TEST_F(ModDebugJobsTest, TheDebugToolsNeedTheIniSwitchAndTheGlobalRight) {
    testsupport::TempFolder folder("vesk-debug-switch");
    testsupport::ScopedSlot<UiConfigMaker> uiConfig{UiConfigMakerSlot, &MakeUiIniConfig};
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IJobRightsMgr::kInterfaceId, new GlobalRight(ObjectModel())), 0);
    // The tools open only in the first case. The others take away the right, turn the switch off
    // or leave the INI empty, and each of these is enough to keep them closed.
    const struct {
        const char *ini;
        int32_t right, active;
    } cases[] = {
        {"[PalDebug]\nActive=1\n", 1, 1},
        {"[PalDebug]\nActive=1\n", 0, 0},
        {"[PalDebug]\nActive=0\n", 1, 0},
        {"", 1, 0},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.ini) + " right " + std::to_string(c.right));
        // A new file for each case, VeskCS0.ini to VeskCS3.ini, so no case can see the text of an
        // earlier one.
        const std::string path = folder.Local("VeskCS" + std::to_string(n++) + ".ini");
        std::ofstream(path) << c.ini;
        ConfigW ini(path.c_str());
        app.SetConfig(&ini);
        g_globalRight = c.right;
        // A new module as well, so that a palette or an active state from the case before cannot
        // carry over.
        debug = std::make_unique<ModDebug>();
        debug->SetApp(&app);
        // This step settles whether the tools are active but makes no palette yet;
        // ReadConfiguration does that when they are.
        ASSERT_EQ(debug->CreatePalettes(), 0);
        EXPECT_EQ(debug->IsActive(), c.active);
        // The palette only after the login, and only with both.
        EXPECT_EQ(debug->GetPalette(), nullptr);
        ASSERT_EQ(debug->ReadConfiguration(), 0);
        EXPECT_EQ(debug->GetPalette() != nullptr, c.active == 1);
        // The configuration is a local of this round, so the application must let go of it before
        // it is destroyed.
        app.SetConfig(nullptr);
    }
}

// Keeps the order of the list, so the comparisons below check the order as well as the content.
std::vector<int32_t> Keys(const LBArray2 &list) {
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        keys.push_back(list.GetKeyAt(i));
    return keys;
}

// The job-settings page offers the job types in their order; a type with settings lists the
// database's settings of that type and takes the first, the others only "<none>"; a type or a
// setting not offered changes nothing.
TEST_F(ModDebugJobsTest, TheJobSettingsPageListsTheSettingsOfTheChosenType) {
    // As the login loads them.
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
    PalDebugJobParams page;
    page.SetApp(&app);
    page.InitControls();
    // The order is the page's own and not numeric: 32 comes before 21, and 29 before 28.
    EXPECT_EQ(Keys(page.GetJobTypes()), (std::vector<int32_t>{0, 1, 11, 15, 32, 21, 24, 25, 27, 29, 28, 31}));
    EXPECT_EQ(Keys(page.GetJobSettingsList()), std::vector<int32_t>{0});
    // The PDF settings of the demo, by name.
    std::vector<int32_t> pdf;
    // Read from the database with the order the page should use, so the test does not depend on
    // the keys of the demo data.
    for (const auto &row : testsupport::QueryRows(m_file, "SELECT jsekeyi FROM jse WHERE jsetyps = 11 ORDER BY jsebezc"))
        pdf.push_back(std::stoi(row.at(0)));
    // The second setting is chosen further down, so one would not be enough.
    ASSERT_GE(pdf.size(), 2u);
    // The cases build on each other. Type 21 has no settings, type 11 takes the first of its own,
    // and 99 is not offered, so it must leave what 11 set.
    const struct {
        int32_t type;
        std::vector<int32_t> settings;
        int32_t chosenType, chosenSetting;
    } cases[] = {
        {21, {0}, 21, 0},
        {11, pdf, 11, pdf[0]},
        {99, pdf, 11, pdf[0]},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(page.SelectJobType(c.type), 0);
        EXPECT_EQ(Keys(page.GetJobSettingsList()), c.settings);
        EXPECT_EQ(page.GetJobType(), c.chosenType);
        EXPECT_EQ(page.GetJobSettings(), c.chosenSetting);
    }
    EXPECT_EQ(page.SelectJobSettings(pdf[1]), 0);
    EXPECT_EQ(page.GetJobSettings(), pdf[1]);
    // An unknown setting is not reported as an error either: the call gives 0 and the choice stays
    // at the second setting.
    EXPECT_EQ(page.SelectJobSettings(5), 0);
    EXPECT_EQ(page.GetJobSettings(), pdf[1]) << "a key the list does not hold";
    EXPECT_TRUE(g_alerts.empty());
}

// An import-translation job needs its variant's kind-12 file on the file server: when there is
// none, the kind-0 file is stored as kind 12 before the row is inserted.
class ModDebugTranslationTest : public fileserversession::FileServerSession<demosession::DemoSession> {
protected:
    class JobsApp : public VeskLayoutAppImpl {
    public:
        DataModelFactory *GetDataModelFactory() override { return factory; }
        DataModelFactory *factory = nullptr;
    };
    void SetUp() override {
        // The file server is set up first, and a fatal failure there ends SetUp before the login
        // is tried.
        FileServerSession::SetUp();
        if (HasFatalFailure())
            return;
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        config->SetCurrentName(demosession::W("demo"));
        ASSERT_EQ(LoginWith("demo", "ADMIN", "Admin-Pass1"), 0);
        // Both proxies are temporaries, so what they are given has to live on behind the factory
        // for the module to use it.
        DocumentFileMgr(factory).SetFileManager(&files);
        DocumentFileMgr(factory).SetTempCache(&temporary);
        app.factory = factory;
        g_alerts.clear();
        messages = std::make_unique<IxMsgEventManager>();
        g_messages = messages.get();
        debug = std::make_unique<ModDebug>();
        debug->SetApp(&app);
    }
    // The module and the message manager are dropped before the file server session they were
    // built on.
    void TearDown() override {
        debug.reset();
        messages.reset();
        g_messages = nullptr;
        FileServerSession::TearDown();
    }
    JobsApp app;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, RecordAlert};
    std::unique_ptr<IxMsgEventManager> messages;
    std::unique_ptr<ModDebug> debug;
};

TEST_F(ModDebugTranslationTest, TheDocumentFileIsStoredAsTheTranslationFileBeforeTheJobRow) {
    // The 600 in the path is the file key given to the job entry below, which is how the module
    // finds this layout.
    const std::string layout = m_dir + "/store/doc/600/v3";
    // Opening a stream does not create folders, so they are made first.
    std::filesystem::create_directories(std::filesystem::path(layout).parent_path());
    std::ofstream(layout, std::ios::binary) << "the variant's layout";
    DocParamArr entries;
    ASSERT_EQ(entries.Add(JobEntry(25, 0, 60, 600, 101)), 0);
    // The result is kept and checked only after the entries are freed, because a failing ASSERT
    // leaves the test at once.
    const int32_t rc = debug->ProcessEntries(entries);
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        delete entries.At(i);
    ASSERT_EQ(rc, 0) << log.All();
    // The layout itself and its copy as the translation file, beside it on the server.
    std::vector<std::string> stored, copies;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(m_dir + "/store"))
        if (entry.is_regular_file()) {
            // Shortened to the part below the session's folder; the list serves only the failure
            // message.
            stored.push_back(entry.path().string().substr(m_dir.size()));
            // Every file except the layout counts as a copy. One stray file, a missing copy or
            // different bytes would each break the comparison with the single expected text.
            if (entry.path() != layout) {
                std::ifstream in(entry.path(), std::ios::binary);
                copies.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
    EXPECT_EQ(copies, std::vector<std::string>{"the variant's layout"}) << ::testing::PrintToString(stored);
    // Exactly one row may exist for the type, variant and debug priority, so the copying must not
    // have queued the job twice.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu WHERE aqujobs = 25 AND aqulf1i = 60 AND aqupris = -2"), "1");
    EXPECT_TRUE(g_alerts.empty());
}

} // namespace mod_debug_test
