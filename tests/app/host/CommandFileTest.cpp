// The application's idle receivers on the headless host's idle task and virtual clock, in
// interactive work: the automatic login on the first idle and the session heartbeat, and the
// command file in the home folder, read five seconds after the first idle and every five seconds
// after, which logs in to the demo database (through the stand-in server's services) and hands
// documents to the documents modules. Test modules stand for the documents and temporary-document
// modules through their contracts.
#include "app/contracts/DocParam.h"
#include "app/contracts/IModDoku.h"
#include "app/contracts/IModDokuUI.h"
#include "app/contracts/IModTempDocUI.h"
#include "app/core/AppIdleEventReceiver.h"
#include "app/core/AppIdleEventReceiverUI.h"
#include "app/core/AppTxtHand.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/PwCrypt.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTDatabaseConfigSection.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "db/ZTDb.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/objects/IxUIDRefList.h"
#include "plugin/VeskStartup.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Settings.h"
#include "tests/app/DemoApplication.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/DemoSession.h"
#include "tests/support/DokuModuleDouble.h"
#include "tests/support/DokuUIModuleDouble.h"
#include "tests/services/StandinServer.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempDocUIModuleDouble.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace command_file_test {

using testsupport::Narrow;
using testsupport::W;

struct Alert {
    std::string text;
    int16_t icon;
};
std::vector<Alert> g_alerts;

int32_t Recording(const ZTWString &text, const ZTWString &, int16_t, int16_t icon, int16_t) {
    g_alerts.push_back({Narrow(text), icon});
    return IxAlertOk;
}

// An environment variable set for a scope, put back after.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char *name, const std::string &value) : m_name(name) {
        if (const char *old = std::getenv(name))
            m_old = old;
        EXPECT_EQ(setenv(name, value.c_str(), 1), 0);
    }
    ~ScopedEnvironment() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *m_name;
    std::optional<std::string> m_old;
};

std::string Scrambled(const char *plain) {
    PwCrypt crypt(40);
    ZTString out;
    EXPECT_EQ(crypt.Encrypt(ZTString(plain), out), 0);
    return std::string(out.GetText(), size_t(out.GetLength()));
}

using apptest::WindowsText;

// The documents module's core: answers the lock test as the test says.
class TestDoku : public ModVeskLayoutBase, public testsupport::DokuModuleDouble {
public:
    TestDoku() : ModVeskLayoutBase(IModDoku::kModuleId) {}

    int32_t LockDocumentVariant(const dvfKeyObj &file, int32_t &noLock, int32_t &alreadyLoaded,
                                int32_t readOnly) override {
        locks.push_back(file.dvfkeyi);
        EXPECT_EQ(readOnly, 0);
        noLock = lockedAnswer;
        alreadyLoaded = loadedAnswer;
        return lockResult;
    }
    int32_t OpenDocument(DocParam &, IxUIDRef &, ZTWPath *, int32_t) override {
        ADD_FAILURE() << "the command file queues documents; it opens none itself";
        return 1;
    }

    std::vector<int32_t> locks;
    int32_t lockedAnswer = 0, loadedAnswer = 0, lockResult = 0;
};

// The documents module's interactive side: keeps what it was handed.
class TestDokuUI : public ModVeskLayoutBase, public testsupport::DokuUIModuleDouble {
public:
    TestDokuUI() : ModVeskLayoutBase(IModDokuUI::kModuleId) {}

    int32_t QueueDocumentToOpen(const DocParam &param) override {
        queued.push_back(param);
        return 0;
    }
    void AddRecentDocument(const DocParam &param) override { recent.push_back(param); }
    int32_t OpenDocument(const DocParam &) override { return Unexpected(); }
    int32_t OpenDocumentInVariant(const IxUIDRef &, const kavKeyObj &) override { return Unexpected(); }
    int32_t CreateVariantFromOpenDoc(const IxUIDRef &, const DocParam &, int32_t) override { return Unexpected(); }
    int32_t ChangeDocumentStatus(const dvfKeyObj &, int32_t *) override { return Unexpected(); }
    int32_t ApplyDocumentSettings(const IxUIDRef &, const dokData &, const vgbKeyObj &, int32_t, int32_t, int32_t,
                                  const ZTWString &, const int32_t (&)[9]) override {
        return Unexpected();
    }
    int32_t ShowDocumentSchedule(const IxUIDRef &) override { return Unexpected(); }
    int32_t GenerateIndex(const IxUIDRef &) override { return Unexpected(); }
    int32_t AutoPlaceComponents(const IxUIDRef &) override { return Unexpected(); }

    std::vector<DocParam> queued, recent;

private:
    static int32_t Unexpected() {
        ADD_FAILURE() << "not an operation of the command file";
        return 1;
    }
};

class TestTempDocUI : public ModVeskLayoutBase, public testsupport::TempDocUIModuleDouble {
public:
    TestTempDocUI() : ModVeskLayoutBase(IModTempDocUI::kModuleId) {}

    struct Call {
        int32_t element, elementVariant;
        std::optional<std::pair<int32_t, int32_t>> component;
        int32_t showOptions;
    };
    int32_t OpenElement(const proKeyObj &element, const komKeyObj *component, int32_t showOptions) override {
        Call call{element.prokeyi, element.prokavkeyi, std::nullopt, showOptions};
        if (component)
            call.component = std::make_pair(component->komkeyi, component->komkavkeyi);
        calls.push_back(call);
        return 0;
    }
    int32_t OpenComponent(const proKeyObj &, const komKeyObj &) override {
        ADD_FAILURE() << "the command file opens elements only";
        return 1;
    }

    std::vector<Call> calls;
};

constexpr int64_t kStart = 1800000000;
// Document variant 60 has its file 600 in catalogue variant 101 (document 1000).
constexpr const char *kOpenVariant60 = "cmd=OpenDoc&dvakey=60&kavkey=101&pavkey=7";

class CommandFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = new testsupport::TempFolder("vesk-cmdfile-standin");
        ASSERT_TRUE(s_folder->Ok());
        s_server = new servicestest::StandinServer;
        ASSERT_TRUE(s_server->StartOnDemoDatabase(s_folder->Path()));
    }
    static void TearDownTestSuite() {
        delete s_server;
        s_server = nullptr;
        delete s_folder;
        s_folder = nullptr;
    }

    void SetUp() override {
        ASSERT_NE(s_server, nullptr);
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        servicestest::UseDemoLoginSettings();
        oratest::Standin::Get().reset();
        ZTDb::SetTraceLevel(0);
        m_folder = std::make_unique<testsupport::TempFolder>("vesk-cmdfile");
        ASSERT_TRUE(m_folder->Ok());
        m_file = m_folder->Path() + "/demo.db";
        std::filesystem::copy_file(VESK_DEMO_DB, m_file);
        // The home folder the command file lies in.
        const char *home = std::getenv("HOME");
        m_home = home ? std::optional<std::string>(home) : std::nullopt;
        ASSERT_EQ(setenv("HOME", m_folder->Path().c_str(), 1), 0);
        std::filesystem::create_directories(Folder());
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "the texts read next show which language took");
        VeskStartup();
        // The start-up gives every alert to the error dialog; the test records them instead.
        alertSlot.Fill(Recording);
        g_alerts.clear();
        psys::SetWallClockOverride(kStart, 0);

        app = std::make_unique<VeskLayoutAppImpl>();
        ASSERT_NE(apptest::ConnectToDemoCopy(*app, "demo", m_file, Here(), m_folder->Path(), ini), nullptr);
        ZTDiscard(app->InitVersion(), "setting up; the login checks the version");

        // The modules and receivers as the start-up makes them; the session owns them.
        doku = new TestDoku;
        dokuUI = new TestDokuUI;
        tempDocUI = new TestTempDocUI;
        new AppIdleEventReceiver(app.get());
        commandFile = new AppIdleEventReceiverUI(app.get());
        InterfacePtr<IIdleTask> idle(GetExecutionContextSession(), IIdleTask::kDefaultIID);
        ASSERT_TRUE(idle);
        idle->InstallTask(0);
    }
    void TearDown() override {
        app.reset();
        ini.reset();
        psys::ClearWallClockOverride();
        servicestest::ClearDemoLoginSettings();
        VeskShutdown();
        oratest::Standin::Get().reset();
        if (m_home)
            setenv("HOME", m_home->c_str(), 1);
        else
            unsetenv("HOME");
        m_folder.reset();
    }

    // Idle passes every 500 ms on the host's clock; the platform clock moves with it.
    void Idle(uint32_t milliseconds) {
        for (uint32_t done = 0; done < milliseconds;) {
            const uint32_t step = std::min<uint32_t>(500, milliseconds - done);
            done += step;
            m_elapsed += step;
            psys::SetWallClockOverride(kStart + int64_t(m_elapsed / 1000), int32_t(m_elapsed % 1000));
            host.RunIdle(step);
        }
    }
    // The first idle pass, at once.
    void FirstIdle() { host.RunIdle(); }

    std::string Folder() const { return m_folder->Path() + "/zentavia"; }
    std::string CommandFile() const { return Folder() + "/zent-layout-app-cmd.txt"; }
    void WriteCommands(const std::string &bytes, mode_t mode = 0600) {
        std::ofstream(CommandFile(), std::ios::binary) << bytes;
        ASSERT_EQ(chmod(CommandFile().c_str(), mode), 0);
    }
    bool CommandFileThere() const {
        struct stat status {};
        return lstat(CommandFile().c_str(), &status) == 0;
    }
    int32_t LoginDirectly() {
        const ZTWString user = W("EDITOR"), password = W("Editor-Pass2"), configuration = W("demo");
        return app->Login(&user, &password, 0, &configuration);
    }
    std::vector<int32_t> QueuedMessages() {
        std::vector<int32_t> ids;
        IxMsgEventManager *messages = IxMsgEventManager::Get();
        for (int32_t i = 0; messages && i < messages->GetQueuedCount(); ++i)
            ids.push_back(messages->GetQueuedId(i));
        return ids;
    }
    std::string Alerts() const {
        std::string all;
        for (const Alert &a : g_alerts)
            all += a.text + "\n";
        return all;
    }

    static std::string Here() { return "http://127.0.0.1:" + std::to_string(s_server->port); }
    void Sql(const std::string &sql) { demosession::RunSql(m_file, sql); }
    std::string Text(const std::string &sql) { return demosession::QueryText(m_file, sql); }
    void AllowSingleSignOn() {
        app->GetDatabaseConfig()->FindSection(W("demo"))->GetValues().Set(W("db-auth-sso"), W("1"));
    }

    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, Recording};
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    AppTxtHand texts;
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<VeskLayoutAppImpl> app;
    TestDoku *doku = nullptr;
    TestDokuUI *dokuUI = nullptr;
    TestTempDocUI *tempDocUI = nullptr;
    AppIdleEventReceiverUI *commandFile = nullptr;
    static testsupport::TempFolder *s_folder;
    static servicestest::StandinServer *s_server;

private:
    std::unique_ptr<testsupport::TempFolder> m_folder;
    std::string m_file;
    std::optional<std::string> m_home;
    uint64_t m_elapsed = 0;
};

testsupport::TempFolder *CommandFileTest::s_folder = nullptr;
servicestest::StandinServer *CommandFileTest::s_server = nullptr;

TEST_F(CommandFileTest, ALineWithCredentialsLogsInLocksQueuesAndPostsOnThePollFiveSecondsAfterTheFirstIdle) {
    WriteCommands("cmd=OpenDoc&config=demo&user=" + Scrambled("EDITOR") + "&password=" + Scrambled("Editor-Pass2") +
                  "&dvakey=60&kavkey=101&pavkey=7\r\n");
    FirstIdle();
    Idle(4500);
    EXPECT_TRUE(CommandFileThere());
    EXPECT_EQ(app->IsLoggedIn(), 0);
    Idle(500);
    ASSERT_EQ(app->IsLoggedIn(), 1) << log.All() << Alerts();
    EXPECT_EQ(Narrow(app->GetLoginUserName()), "EDITOR");
    EXPECT_FALSE(CommandFileThere());
    EXPECT_EQ(doku->locks, std::vector<int32_t>{600});
    ASSERT_EQ(dokuUI->queued.size(), 1u);
    const DocParam &param = dokuUI->queued[0];
    EXPECT_EQ(param._nDvaKey, 60);
    EXPECT_EQ(param._nKavKey, 101);
    EXPECT_EQ(param._nDvfKey, 600);
    EXPECT_EQ(param._nPavKey, 7);
    // Without the right to edit the document it opens without the lock, and the user is told.
    EXPECT_EQ(param._nLockVariant, 0);
    ASSERT_EQ(g_alerts.size(), 1u) << Alerts();
    EXPECT_EQ(g_alerts[0].text, "You are not permitted to edit this document. Changes will not be saved.");
    ASSERT_EQ(dokuUI->recent.size(), 1u);
    EXPECT_EQ(dokuUI->recent[0]._nDvfKey, 600);
    EXPECT_EQ(QueuedMessages(), std::vector<int32_t>{1102});
    // The documents module clears the opening flag once it has prepared the document.
    EXPECT_EQ(app->IsOpeningDocument(), 1);
    EXPECT_EQ(app->IsBusy(), 0);
    EXPECT_EQ(log.Count("Open document from Explorer"), 1) << log.All();
    // The credentials are no part of the log.
    EXPECT_EQ(log.Count("Editor-Pass2"), 0);
    EXPECT_EQ(log.Count(Scrambled("Editor-Pass2")), 0);
}

// One line a file, read on the poll: what the line makes of the documents modules, the opening
// flag and the user's alerts.
TEST_F(CommandFileTest, EachLineGetsItsAnswer) {
    ASSERT_EQ(LoginDirectly(), 0) << log.All() << Alerts();
    const std::string longLine = std::string(kOpenVariant60) + "&config=" + std::string(240, 'x');
    ASSERT_GT(longLine.size(), 254u);
    struct Case {
        std::string line;
        size_t queued;
        size_t tempCalls;
        std::string alert; // "" for none
    };
    // The demo's editor may not edit document 1000: the document opens without the lock.
    const std::string readOnly = "You are not permitted to edit this document. Changes will not be saved.";
    const Case cases[] = {
        {kOpenVariant60, 1, 0, readOnly},
        {"cmd=OpenDoc&dvakey= 60x&kavkey=+101", 1, 0, readOnly},
        // With a session, the line's own user and configuration are not looked at.
        {std::string(kOpenVariant60) + "&config=nowhere&user=nobody", 1, 0, readOnly},
        // A value runs to the next "&", "=" and all.
        {std::string(kOpenVariant60) + "&config=a=b", 1, 0, readOnly},
        {std::string(kOpenVariant60) + "&", 0, 0, "The command ist not valid (" + std::string(kOpenVariant60) + "&)."},
        {"CMD=OpenDoc&dvakey=60&kavkey=101", 0, 0, "The command ist not valid (CMD=OpenDoc&dvakey=60&kavkey=101)."},
        {"cmd=opendoc&dvakey=60&kavkey=101", 0, 0, "The command ist not valid (cmd=opendoc&dvakey=60&kavkey=101)."},
        {"cmd=OpenDoc&dvakey=60&kavkey=101&colour=red", 0, 0,
         "The command ist not valid (cmd=OpenDoc&dvakey=60&kavkey=101&colour=red)."},
        {"x", 0, 0, ""},
        // Longer than a command may be: refused whole, never run in two parts.
        {longLine, 0, 0, "The command ist not valid (" + longLine + ")."},
        // No action: only the login, which the session makes unnecessary.
        {"dvakey=60&kavkey=101", 0, 0, ""},
        {"cmd=OpenInTempDoc&prokey=5&kavkey=101&komkey=9", 0, 1, ""},
        // Both actions: the temporary document's.
        {"cmd=OpenDoc&cmd=OpenInTempDoc&prokey=5&kavkey=101&dvakey=60", 0, 1, ""},
    };
    FirstIdle();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        dokuUI->queued.clear();
        tempDocUI->calls.clear();
        g_alerts.clear();
        app->SetOpeningDocument(0);
        WriteCommands(c.line + "\n");
        Idle(5000);
        EXPECT_FALSE(CommandFileThere());
        ASSERT_EQ(dokuUI->queued.size(), c.queued);
        EXPECT_EQ(tempDocUI->calls.size(), c.tempCalls);
        if (c.queued) {
            EXPECT_EQ(dokuUI->queued[0]._nDvfKey, 600);
            EXPECT_EQ(dokuUI->queued[0]._nLockVariant, 0);
        }
        if (c.alert.empty()) {
            EXPECT_TRUE(g_alerts.empty()) << Alerts();
        } else {
            ASSERT_EQ(g_alerts.size(), 1u) << Alerts();
            EXPECT_EQ(g_alerts[0].text, c.alert);
            EXPECT_EQ(g_alerts[0].icon, 3);
        }
        // Only a queued database document keeps the flag; the documents module clears it. An
        // element is opened, or found open, within the command.
        EXPECT_EQ(app->IsOpeningDocument(), c.queued > 0 ? 1 : 0);
        EXPECT_EQ(app->IsBusy(), 0);
        EXPECT_EQ(commandFile->GetQueuedCount(), 0);
    }
}

TEST_F(CommandFileTest, TheKeysReachTheModulesAsTheLineGivesThem) {
    ASSERT_EQ(LoginDirectly(), 0) << log.All() << Alerts();
    EXPECT_EQ(commandFile->ExecuteCommand(W("cmd=OpenInTempDoc&prokey=5&kavkey=101&komkey=9")), 0);
    EXPECT_EQ(commandFile->ExecuteCommand(W("kavkey=3&cmd=OpenInTempDoc&prokey=6&kavkey=102")), 0);
    ASSERT_EQ(tempDocUI->calls.size(), 2u);
    EXPECT_EQ(tempDocUI->calls[0].element, 5);
    EXPECT_EQ(tempDocUI->calls[0].elementVariant, 101);
    ASSERT_TRUE(tempDocUI->calls[0].component.has_value());
    EXPECT_EQ(*tempDocUI->calls[0].component, std::make_pair(9, 101));
    EXPECT_EQ(tempDocUI->calls[0].showOptions, 1);
    // A later field of a name wins; without a component key the element alone.
    EXPECT_EQ(tempDocUI->calls[1].element, 6);
    EXPECT_EQ(tempDocUI->calls[1].elementVariant, 102);
    EXPECT_FALSE(tempDocUI->calls[1].component.has_value());

    // A variant locked by another user opens without the lock, with the lock's holder named.
    doku->lockedAnswer = 1;
    EXPECT_EQ(commandFile->ExecuteCommand(W("cmd=OpenDoc&dvakey=61&kavkey=100")), 0);
    ASSERT_EQ(dokuUI->queued.size(), 1u);
    EXPECT_EQ(dokuUI->queued[0]._nDvfKey, 602);
    EXPECT_EQ(dokuUI->queued[0]._nLockVariant, 0);
    ASSERT_EQ(g_alerts.size(), 1u) << Alerts();
    EXPECT_EQ(g_alerts[0].text, "  Document is locked by EDITOR");
    // Already loaded: no notice.
    g_alerts.clear();
    doku->loadedAnswer = 1;
    EXPECT_EQ(commandFile->ExecuteCommand(W("cmd=OpenDoc&dvakey=61&kavkey=100")), 0);
    EXPECT_EQ(dokuUI->queued.size(), 2u);
    EXPECT_TRUE(g_alerts.empty()) << Alerts();
    // The lock test's error ends the command: nothing is queued, and the caller shows it.
    doku->lockResult = 0x100011;
    EXPECT_EQ(commandFile->ExecuteCommand(W("cmd=OpenDoc&dvakey=61&kavkey=100")), 0x100011);
    EXPECT_EQ(dokuUI->queued.size(), 2u);
    // A variant without a file in that catalogue variant: the read's error.
    doku->lockResult = 0;
    EXPECT_EQ(commandFile->ExecuteCommand(W("cmd=OpenDoc&dvakey=60&kavkey=999")), 0xE0012);
    EXPECT_EQ(dokuUI->queued.size(), 2u);
    EXPECT_EQ(app->IsBusy(), 0);

    // A module that is not there: its action does nothing, and with both actions asked for the
    // other one runs.
    delete tempDocUI;
    tempDocUI = nullptr;
    doku->lockedAnswer = doku->loadedAnswer = 0;
    EXPECT_EQ(commandFile->ExecuteCommand(W("cmd=OpenInTempDoc&prokey=5&kavkey=101")), 0);
    EXPECT_EQ(dokuUI->queued.size(), 2u);
    EXPECT_EQ(commandFile->ExecuteCommand(W("cmd=OpenInTempDoc&cmd=OpenDoc&prokey=5&dvakey=60&kavkey=101")), 0);
    ASSERT_EQ(dokuUI->queued.size(), 3u);
    EXPECT_EQ(dokuUI->queued[2]._nDvfKey, 600);
    delete doku;
    doku = nullptr;
    EXPECT_EQ(commandFile->ExecuteCommand(W(kOpenVariant60)), 0);
    EXPECT_EQ(dokuUI->queued.size(), 3u);
}

TEST_F(CommandFileTest, WithoutASessionAFailedLoginIsToldAndOpensNothing) {
    FirstIdle();
    WriteCommands("cmd=OpenDoc&config=demo&user=" + Scrambled("EDITOR") + "&password=" + Scrambled("wrong") +
                  "&dvakey=60&kavkey=101\n" + kOpenVariant60 + "\n");
    Idle(5000);
    EXPECT_EQ(app->IsLoggedIn(), 0);
    EXPECT_TRUE(dokuUI->queued.empty());
    EXPECT_EQ(app->IsOpeningDocument(), 0);
    ASSERT_FALSE(g_alerts.empty());
    EXPECT_EQ(g_alerts.back().text, "Log-in to database failed");
    // The next line is not held up; without credentials the login has no dialog to ask with.
    g_alerts.clear();
    Idle(5000);
    EXPECT_EQ(commandFile->GetQueuedCount(), 0);
    ASSERT_EQ(g_alerts.size(), 1u) << Alerts();
    EXPECT_EQ(g_alerts[0].text, "Log-in to database failed");
    // Credentials that do not unscramble are not used.
    g_alerts.clear();
    WriteCommands("cmd=OpenDoc&config=demo&user=EDITOR&password=Editor-Pass2&dvakey=60&kavkey=101\n");
    Idle(5000);
    EXPECT_EQ(app->IsLoggedIn(), 0);
    EXPECT_TRUE(dokuUI->queued.empty());
}

TEST_F(CommandFileTest, ThreeLinesRunOnThreePollsEachAfterThePreviousDocumentWasPrepared) {
    ASSERT_EQ(LoginDirectly(), 0) << log.All() << Alerts();
    FirstIdle();
    WriteCommands(std::string("\n") + kOpenVariant60 +
                  "\r\nx\r\nkavkey=100&dvakey=61&cmd=OpenDoc\r\n\ncmd=OpenDoc&dvakey=62&kavkey=101");
    Idle(5000);
    ASSERT_EQ(dokuUI->queued.size(), 1u);
    EXPECT_FALSE(CommandFileThere());
    // The empty and one-character lines were dropped.
    EXPECT_EQ(commandFile->GetQueuedCount(), 2);
    // A request written while commands wait stays in its file.
    WriteCommands(std::string(kOpenVariant60) + "\n");
    // Until the documents module has prepared the document no further command runs.
    Idle(10000);
    EXPECT_EQ(dokuUI->queued.size(), 1u);
    app->SetOpeningDocument(0);
    Idle(4500);
    EXPECT_EQ(dokuUI->queued.size(), 1u);
    Idle(500);
    ASSERT_EQ(dokuUI->queued.size(), 2u);
    EXPECT_EQ(dokuUI->queued[1]._nDvfKey, 602);
    app->SetOpeningDocument(0);
    Idle(5000);
    ASSERT_EQ(dokuUI->queued.size(), 3u);
    EXPECT_EQ(dokuUI->queued[2]._nDvaKey, 62);
    EXPECT_TRUE(CommandFileThere());
    app->SetOpeningDocument(0);
    Idle(5000);
    EXPECT_EQ(dokuUI->queued.size(), 4u);
    EXPECT_FALSE(CommandFileThere());
}

TEST_F(CommandFileTest, ALinkAFolderOrAFileOthersMayWriteIsRefusedAndLeftAlone) {
    ASSERT_EQ(LoginDirectly(), 0) << log.All() << Alerts();
    FirstIdle();
    const std::string target = Folder() + "/planted.txt";
    std::ofstream(target, std::ios::binary) << kOpenVariant60 << "\n";
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    ASSERT_EQ(symlink(target.c_str(), CommandFile().c_str()), 0);
    Idle(10000);
    struct stat status {};
    ASSERT_EQ(lstat(CommandFile().c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_TRUE(dokuUI->queued.empty());
    // Told once in the log, not on every poll.
    EXPECT_EQ(log.Count("is not read"), 1) << log.All();
    ASSERT_EQ(unlink(CommandFile().c_str()), 0);

    ASSERT_TRUE(std::filesystem::create_directory(CommandFile()));
    std::ofstream(CommandFile() + "/inside.txt") << "keep";
    Idle(5000);
    EXPECT_TRUE(std::filesystem::is_directory(CommandFile()));
    EXPECT_TRUE(std::filesystem::exists(CommandFile() + "/inside.txt"));
    std::filesystem::remove_all(CommandFile());

    for (mode_t mode : {mode_t(0620), mode_t(0602)}) {
        SCOPED_TRACE(mode);
        WriteCommands(std::string(kOpenVariant60) + "\n", mode);
        Idle(5000);
        EXPECT_TRUE(CommandFileThere());
        EXPECT_TRUE(dokuUI->queued.empty());
        ASSERT_EQ(unlink(CommandFile().c_str()), 0);
    }
    EXPECT_TRUE(g_alerts.empty()) << Alerts();
    // The user's own file is read once the others are gone.
    WriteCommands(std::string(kOpenVariant60) + "\n");
    Idle(5000);
    EXPECT_EQ(dokuUI->queued.size(), 1u);
}

TEST_F(CommandFileTest, NothingIsReadWhileTheApplicationIsBusyOrAutomated) {
    ASSERT_EQ(LoginDirectly(), 0) << log.All() << Alerts();
    FirstIdle();
    WriteCommands(std::string(kOpenVariant60) + "\n");
    ZTDiscard(app->SetBusy(1), "the test sets the flag and clears it again");
    Idle(10000);
    EXPECT_TRUE(CommandFileThere());
    ZTDiscard(app->SetBusy(0), "the test set the flag");
    ZTDiscard(app->SetAutomationMode(1), "the test sets the mode and clears it again");
    Idle(10000);
    EXPECT_TRUE(CommandFileThere());
    EXPECT_TRUE(dokuUI->queued.empty());
    ZTDiscard(app->SetAutomationMode(0), "the test set the mode");
    // Nor while the front document reports a state of its own.
    IDataBase *front = host.OpenDocument();
    ASSERT_TRUE(hostsim::HostDocuments::Get().SetDocState(front, 1));
    Idle(10000);
    EXPECT_TRUE(CommandFileThere());
    ASSERT_TRUE(hostsim::HostDocuments::Get().SetDocState(front, 0));
    Idle(500);
    EXPECT_FALSE(CommandFileThere());
    EXPECT_EQ(dokuUI->queued.size(), 1u);
    host.CloseDocument(front);
}

TEST_F(CommandFileTest, TheFirstIdleWithoutASessionTriesTheAutomaticLoginOnceAndEveryIdleBeatsTheHeart) {
    AllowSingleSignOn();
    ini->m_section = "General";
    ASSERT_NE(ini->SetString("DBUser", Scrambled("EDITOR").c_str()), 0);
    ASSERT_NE(ini->SetString("DBPassword", Scrambled("Editor-Pass2").c_str()), 0);
    // The entry of the last login, which allows single sign-on.
    ASSERT_NE(ini->SetString("DefaultConfiguration", "demo"), 0);
    FirstIdle();
    ASSERT_EQ(app->IsLoggedIn(), 1) << log.All() << Alerts();
    EXPECT_TRUE(g_alerts.empty()) << Alerts();
    const std::string row = " WHERE eprkeyi = " + std::to_string(app->GetSessionRecord().eprkeyi);
    Sql("UPDATE epr SET eprupdd = '2000-01-01 00:00:00'" + row);
    Idle(299000);
    EXPECT_EQ(Text("SELECT eprupdd FROM epr" + row), "2000-01-01 00:00:00");
    Idle(1000);
    EXPECT_NE(Text("SELECT eprupdd FROM epr" + row), "2000-01-01 00:00:00");
    // Once tried, never again.
    ASSERT_EQ(app->Logout(), 0);
    Idle(5000);
    EXPECT_EQ(app->IsLoggedIn(), 0);
}

TEST_F(CommandFileTest, ASessionOpenedBeforeTheFirstIdleLeavesTheAutomaticLoginForLater) {
    AllowSingleSignOn();
    ini->m_section = "General";
    ASSERT_NE(ini->SetString("DBUser", Scrambled("EDITOR").c_str()), 0);
    ASSERT_NE(ini->SetString("DBPassword", Scrambled("Editor-Pass2").c_str()), 0);
    ASSERT_EQ(LoginDirectly(), 0) << log.All() << Alerts();
    FirstIdle();
    ASSERT_EQ(app->Logout(), 0);
    Idle(500);
    EXPECT_EQ(app->IsLoggedIn(), 1) << log.All() << Alerts();
}

TEST_F(CommandFileTest, OnlyTheHomeFolderIsLookedInAndAMissingOneIsToldOnEveryPoll) {
    ASSERT_EQ(LoginDirectly(), 0) << log.All() << Alerts();
    WriteCommands(std::string(kOpenVariant60) + "\n");
    // The temporary folder holds a command file as well: it is never a stand-in for the home.
    const std::string home = std::getenv("HOME");
    ScopedEnvironment tmp("TMP", home), temp("TEMP", home);
    ASSERT_EQ(setenv("HOME", (home + "/missing").c_str(), 1), 0);
    FirstIdle();
    for (int poll = 0; poll < 2; ++poll) {
        g_alerts.clear();
        Idle(5000);
        ASSERT_EQ(g_alerts.size(), 1u) << Alerts();
        EXPECT_EQ(g_alerts[0].text, "message 70015");
        EXPECT_TRUE(CommandFileThere());
    }
    ASSERT_EQ(unsetenv("HOME"), 0);
    g_alerts.clear();
    Idle(5000);
    EXPECT_EQ(g_alerts.size(), 1u) << Alerts();
    EXPECT_TRUE(dokuUI->queued.empty());
    // Once the home folder is there, the next poll finds the file.
    ASSERT_EQ(setenv("HOME", home.c_str(), 1), 0);
    Idle(5000);
    EXPECT_FALSE(CommandFileThere());
    EXPECT_EQ(dokuUI->queued.size(), 1u);
}

// Not locked: the document opens for editing exactly when the user may edit it.
TEST_F(CommandFileTest, TheWritePermissionFollowsTheUsersRightToEditTheDocument) {
    // The editor gets the layout roles of the rights demo, whose document 12402000 is in the
    // layout status in one catalogue variant and locked by its status in the other.
    Sql("INSERT INTO brz (brzbnunamc, brzrolkeyi) SELECT 'EDITOR', brzrolkeyi FROM brz WHERE brzbnunamc = "
        "'DOCRIGHTS_FULL'");
    ASSERT_EQ(LoginDirectly(), 0) << log.All() << Alerts();
    struct Case {
        const char *line;
        int32_t file, lockVariant;
        const char *notice;
    };
    const Case cases[] = {
        {"cmd=OpenDoc&dvakey=12403000&kavkey=12401000", 12404000, 1, nullptr},
        {"cmd=OpenDoc&dvakey=12403000&kavkey=12401001", 12404001, 0,
         "You are not permitted to edit this document. Changes will not be saved."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        dokuUI->queued.clear();
        g_alerts.clear();
        EXPECT_EQ(commandFile->ExecuteCommand(W(c.line)), 0);
        ASSERT_EQ(dokuUI->queued.size(), 1u);
        EXPECT_EQ(dokuUI->queued[0]._nDvfKey, c.file);
        EXPECT_EQ(dokuUI->queued[0]._nLockVariant, c.lockVariant);
        if (c.notice) {
            ASSERT_EQ(g_alerts.size(), 1u) << Alerts();
            EXPECT_EQ(g_alerts[0].text, c.notice);
        } else {
            EXPECT_TRUE(g_alerts.empty()) << Alerts();
        }
    }
}

TEST_F(CommandFileTest, StoredCredentialsLogInAutomaticallyOnlyWhereTheEntryAllowsSingleSignOn) {
    // The entry says nothing of single sign-on.
    ini->m_section = "General";
    ASSERT_NE(ini->SetString("DBUser", Scrambled("EDITOR").c_str()), 0);
    ASSERT_NE(ini->SetString("DBPassword", Scrambled("Editor-Pass2").c_str()), 0);
    ASSERT_NE(ini->SetString("DefaultConfiguration", "demo"), 0);
    FirstIdle();
    Idle(1000);
    EXPECT_EQ(app->IsLoggedIn(), 0);
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);
    EXPECT_TRUE(g_alerts.empty()) << Alerts();
}

} // namespace command_file_test
