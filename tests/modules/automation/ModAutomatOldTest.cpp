// The automation engine on a copy of the demo database with the tick counter pinned: the dated
// log, the countdown to the next queue read (also across the wrap of the tick count), the read of
// a package with its doubles and key filter, the crashed jobs of an earlier run, the message
// chain's own steps, the job queries and the reconnect to the web services.
#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModAutomatOldUI.h"
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModDoku.h"
#include "app/core/AppMarkEventReceiver.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTTickCount.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/SubErrHand.h"
#include "datamodel/abpData.h"
#include "datamodel/dokData.h"
#include "datamodel/staData.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxMarkDrawData.h"
#include "ix/storage/IxMarkType.h"
#include "managers/impl/IWebServiceConnectMgr.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientAquMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "modules/automation/ModAutomatIdleEventReceiverOld.h"
#include "modules/automation/ModAutomatMsgEventReceiverOld.h"
#include "modules/automation/ModAutomatOld.h"
#include "modules/automation/ModAutomatOldUI.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Settings.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/services/ServicesAt.h"
#include "tests/services/StandinServer.h"
#include "tests/services/TestCertificate.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/AutomatOldUIModuleDouble.h"
#include "tests/support/ConfigModuleDouble.h"
#include "tests/support/DemoSession.h"
#include "tests/support/DokuModuleDouble.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/PinnedTimeZone.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include "tests/modules/automation/AutomatTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace mod_automat_old_test {

namespace fs = std::filesystem;
using demosession::S;

// Milliseconds of the pinned counter that give exactly `ticks` (ms / 5 * 3 / 10).
uint32_t MsForTicks(uint32_t ticks) {
    return static_cast<uint32_t>((static_cast<uint64_t>(ticks) * 10u + 2u) / 3u * 5u);
}

// The web-service session of the login: up or down as the test says; an attempt while up makes
// a session.
class ScriptedSession : public IWebServiceConnectMgr {
public:
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return new ScriptedSession; }
    ZTUnknown *QueryInterface(int32_t id) override {
        if (id != kInterfaceId)
            return nullptr;
        AddRef();
        return this;
    }
    int32_t KeepAlive() override {
        ++s_keepAlives;
        if (s_up)
            return 0;
        s_session = 0;
        return 0xF0025;
    }
    int32_t SetLocale(int32_t) override {
        ++s_attempts;
        s_session = s_up ? 77 : 0;
        return s_up ? 0 : 0xF0025;
    }
    int32_t GetSessionId() override { return s_session; }

    static inline int32_t s_up = 1, s_session = 77, s_attempts = 0, s_keepAlives = 0;
};

// A progress display whose cancel a test presses.
class TestNotifier : public IxNotify {
public:
    int32_t Notify(const char *text, int16_t percentage) override {
        texts.push_back(std::string(text ? text : "") + " " + std::to_string(percentage));
        return 0;
    }
    int32_t WasCancelled() override { return cancelled; }
    std::vector<std::string> texts;
    int32_t cancelled = 0;
};

class AutomatApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory; }
    int32_t GetAutomationMode() override { return automation; }
    AppErrHand *GetErrorHandler() override { return errors; }
    IxNotify *GetProgressNotifier() override { return notifier; }
    // The login as the engine's late start asks for it: the credentials are kept, the answer is
    // the test's.
    int32_t Login(const ZTWString *user, const ZTWString *password, int32_t, const ZTWString *) override {
        logins.push_back(S(user ? *user : ZTWString()) + "/" + S(password ? *password : ZTWString()));
        return loginResult;
    }
    // Logged in as the test says (the application's own unattended login, say).
    int32_t IsLoggedIn() override { return loggedIn; }
    std::vector<std::string> logins;
    int32_t loginResult = 0;
    int32_t loggedIn = 0;

    DataModelFactory *factory = nullptr;
    AppErrHand *errors = nullptr;
    IxNotify *notifier = nullptr;
    int32_t automation = 1;
};

class ModAutomatOldTest : public automattest::AutomatModulesTest<AutomatApp> {
protected:
    ModAutomatOldTest() : AutomatModulesTest("vesk-automat") {}
    void SetUp() override {
        AutomatModulesTest::SetUp();
        if (HasFatalFailure())
            return;
        ScriptedSession::s_up = 1;
        ScriptedSession::s_session = 77;
        ScriptedSession::s_attempts = ScriptedSession::s_keepAlives = 0;
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IWebServiceConnectMgr::kInterfaceId, new ScriptedSession), 0);
        Pin(1000);
        automat = new ModAutomatOld; // the module manager owns it
        automat->SetApp(&app);
        AutoSettings &settings = automat->GetSettings();
        settings.Name = u"Auto-1";
        settings.JobTypes.FreeBlock();
        ASSERT_EQ(settings.JobTypes.Add(10), 0);
        ASSERT_EQ(settings.JobTypes.Add(12), 0);
        Sql("DELETE FROM aqu");
    }
    void Pin(uint32_t ticks) { psys::SetTickMillisecondsOverride(MsForTicks(ticks)); }
    // An empty text is stored as the database stores it: null.
    static std::string Quoted(const char *text) { return *text ? "'" + std::string(text) + "'" : "NULL"; }
    // A due queue row (its next run lies in the past).
    // A row another automaton holds carries its live claim's time: a claim nobody renews is a
    // dead automaton's.
    void Queue(int32_t key, int16_t type, int32_t document, const char *worker = "", int16_t priority = 0,
               int16_t stopped = 0, const char *error = "") {
        const bool othersClaim = *worker && std::string(worker) != "Auto-1";
        Sql("INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, "
            "aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci) "
            "VALUES (" +
            std::to_string(key) + ", 0, " + std::to_string(type) + ", " + Quoted(worker) +
            (othersClaim ? ", 3, '2099-01-01 08:00:00', " : ", 3, '2020-01-01 08:00:00', ") + std::to_string(stopped) +
            ", " + Quoted(error) + ", " + std::to_string(document) + ", 100, 0, 0, 0, 0, 'EDITOR', '', '', 0, " +
            std::to_string(priority) + ", 0)");
    }
    std::vector<int32_t> Keys() const {
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < automat->_aJobKeys.GetCount(); ++i)
            keys.push_back(automat->_aJobKeys.GetAt(i));
        return keys;
    }
    std::vector<int32_t> Queued() const {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < messages->GetQueuedCount(); ++i)
            ids.push_back(messages->GetQueuedId(i));
        return ids;
    }
    void SetCentral(const char *group, const char *key, const char *value) {
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = '") + group + "' AND cnftagc = '" + key +
            "'");
        if (value)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', '") + group + "', '" +
                key + "', '" + value + "')");
        ClientCentralConfigMgr(factory).Clear();
    }
    fs::path LogFolder() { return fs::path(folder.Local("data")) / "zentavia" / "CS"; }
    // The one log file's bytes.
    std::string LogBytes() {
        std::vector<fs::path> files;
        if (fs::exists(LogFolder()))
            for (const auto &entry : fs::directory_iterator(LogFolder()))
                files.push_back(entry.path());
        if (files.size() != 1)
            return "<" + std::to_string(files.size()) + " log files>";
        std::ifstream in(files[0], std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Logged() {
        std::string bytes = LogBytes();
        return bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : bytes;
    }

    ModAutomatOld *automat = nullptr;
};

TEST(ModAutomatOldTicks, ElapsedTicksCountAcrossTheWrapOfTheCounter) {
    constexpr uint32_t last = ModAutomatOld::kLastTick;
    struct Case {
        uint32_t from, now, elapsed;
    } cases[] = {{100, 160, 60}, {0, 0, 0}, {last - 10, 5, 16}, {last, 0, 1}, {last - 299, 0, 300}};
    for (const Case &c : cases)
        EXPECT_EQ(ModAutomatOld::ElapsedTicks(c.from, c.now), c.elapsed) << c.from << " -> " << c.now;
    // The last value is the one the pinned counter gives just before it begins again.
    psys::SetTickMillisecondsOverride(0xFFFFFFFFu);
    EXPECT_EQ(ZTTickCount(), last);
    psys::SetTickMillisecondsOverride(0);
    EXPECT_EQ(ZTTickCount(), 0u);
    psys::ClearTickMillisecondsOverride();
}

TEST_F(ModAutomatOldTest, TheCountdownReadsTheQueueOnceTheIntervalHasPassedAlsoAcrossTheWrap) {
    automat->GetSettings().TimeInterval = 5;
    constexpr uint32_t last = ModAutomatOld::kLastTick;
    struct Case {
        const char *name;
        uint32_t lastRead, now;
        int32_t remaining; // expected when positive; 0 stands for "read now"
    } cases[] = {
        {"three seconds after", 6000, 6000 + 180, 2},
        {"five seconds after", 6000, 6000 + 300, 0},
        {"three seconds across the wrap", last - 60, 120, 2},
        {"five seconds across the wrap", last - 120, 180, 0},
        {"a read long ago", 0, 200000000, 0},
        {"the first read right after the wrap", last - 5, 0, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        automat->_bRunning = 1;
        automat->_bCycleActive = 0;
        automat->_bStartRequest = 0;
        automat->_nLastCycleTicks = static_cast<int32_t>(c.lastRead);
        while (messages->GetQueuedCount())
            messages->RemoveQueued(messages->GetQueuedId(0));
        Pin(c.now);
        int32_t remaining = -999;
        automat->StartCycle(remaining);
        if (c.remaining > 0) {
            EXPECT_EQ(remaining, c.remaining);
            EXPECT_EQ(automat->_bStartRequest, 1);
            EXPECT_EQ(automat->_bCycleActive, 0);
            EXPECT_TRUE(Queued().empty());
        } else {
            EXPECT_LE(remaining, 0);
            EXPECT_EQ(automat->_nLastCycleTicks, static_cast<int32_t>(c.now));
            EXPECT_EQ(Queued(), std::vector<int32_t>{1088});
        }
    }
}

TEST_F(ModAutomatOldTest, TheIdleTickCountsDownAndReadsTheQueueOnce) {
    automat->GetSettings().TimeInterval = 5;
    automat->_bRunning = 1;
    automat->_nLastCycleTicks = 6000;
    ModAutomatIdleEventReceiverOld idle(*automat, &app);
    std::vector<uint32_t> reads;
    for (uint32_t now = 6000; now <= 6000 + 600; now += 30) {
        Pin(now);
        idle.OnIdle();
        if (automat->_bCycleActive) {
            reads.push_back(now);
            // The fetch of the empty package ends the cycle and the countdown starts again.
            automat->FetchNextJob();
            EXPECT_EQ(automat->_bCycleActive, 0);
        }
    }
    EXPECT_EQ(reads, (std::vector<uint32_t>{6300, 6600}));
    // Outside automation mode the tick does nothing.
    app.automation = 0;
    Pin(6000 + 60000);
    idle.OnIdle();
    EXPECT_EQ(automat->_bCycleActive, 0);
}

TEST_F(ModAutomatOldTest, APackageStopsAtItsSizeAndLeavesTheRestWaiting) {
    for (int32_t key = 1; key <= 12; ++key)
        Queue(9100 + key, 10, 1000 + key);
    automat->GetSettings().JobsPerPackage = 10;
    automat->_nPackageSize = 10;
    int16_t priority = -9;
    ASSERT_EQ(automat->ReadQueueEntries(priority), 0) << log.All();
    std::vector<int32_t> expected;
    for (int32_t key = 1; key <= 10; ++key)
        expected.push_back(9100 + key);
    EXPECT_EQ(Keys(), expected);
    EXPECT_EQ(automat->_bMoreJobsQueued, 1);
    EXPECT_EQ(automat->_nPackageSize, 10);
    EXPECT_EQ(automat->listedJobs.GetCount(), 10);
    // Nothing is claimed by the read.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu WHERE aquwrkc <> ''"), "0");
}

TEST_F(ModAutomatOldTest, TheReadLogsItsPriorityDeletesDoublesAndKeepsToTheJobKeys) {
    Queue(9201, 10, 1001, "", 1);
    Queue(9202, 10, 1001, "", 1); // the same job again
    Queue(9203, 12, 1003, "", 0);
    Queue(9204, 10, 1004, "Auto-2"); // another automaton's
    Queue(9205, 11, 1005);           // a type this automaton does not run
    automat->_bRunning = 1;
    ASSERT_EQ(automat->OpenLogFile(), 0);
    automat->ReadQueue();
    EXPECT_EQ(Keys(), (std::vector<int32_t>{9201, 9203}));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu WHERE aqukeyi = 9202"), "0");
    const std::string logged = Logged();
    EXPECT_NE(logged.find(" Start processing new jobs\r\n"), std::string::npos) << logged;
    EXPECT_NE(logged.find(" Double entry 9202 deleted\r\n"), std::string::npos) << logged;
    EXPECT_NE(logged.find(" 2 jobs are read from the queue (Priority: Middle)\r\n"), std::string::npos) << logged;
    EXPECT_EQ(Queued(), std::vector<int32_t>{1088});

    // The key filter takes only the listed keys even when others are due.
    automat->_aJobKeys.FreeBlock();
    ASSERT_EQ(automat->GetSettings().JobKeys.Add(9203), 0);
    int16_t priority = 0;
    ASSERT_EQ(automat->ReadQueueEntries(priority), 0);
    EXPECT_EQ(Keys(), std::vector<int32_t>{9203});
}

TEST_F(ModAutomatOldTest, TheLogIsDatedByTheLocalTimeAndAppendsOnASecondOpening) {
    testsupport::PinnedTimeZone zone("UTC");
    psys::SetWallClockOverride(1352107800, 0); // 2012-11-05 09:30 UTC
    ASSERT_EQ(automat->OpenLogFile(), 0);
    EXPECT_TRUE(fs::exists(LogFolder() / "ZI6_Automat_20121105_0930.log"));
    automat->Log("first login", 2, 0);
    // A second engine in the same minute (a second login) keeps the first one's lines.
    ModAutomatOld second;
    second.SetApp(&app);
    ASSERT_EQ(second.OpenLogFile(), 0);
    second.Log("second login", 2, 0);
    automat->LogText(u"again", 2, 0);
    psys::ClearWallClockOverride();
    EXPECT_EQ(LogBytes(), "\xEF\xBB\xBF"
                          "first login\r\nsecond login\r\nagain\r\n");

    // Outside automation mode no log is opened.
    app.automation = 0;
    ModAutomatOld idle;
    idle.SetApp(&app);
    EXPECT_EQ(idle.OpenLogFile(), 0);
    EXPECT_FALSE(idle.GetLogFile().IsOpen());
}

// A login in another minute opens a new dated file; the earlier file keeps its lines.
TEST_F(ModAutomatOldTest, ALoginInAnotherMinuteLogsIntoANewDatedFile) {
    testsupport::PinnedTimeZone zone("UTC");
    psys::SetWallClockOverride(1352107800, 0); // 2012-11-05 09:30 UTC
    ASSERT_EQ(automat->OpenLogFile(), 0);
    automat->Log("first login", 2, 0);
    psys::SetWallClockOverride(1352107860, 0); // 09:31
    ASSERT_EQ(automat->OpenLogFile(), 0);
    automat->Log("second login", 2, 0);
    psys::ClearWallClockOverride();
    const auto bytes = [this](const char *name) {
        std::ifstream in(LogFolder() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(bytes("ZI6_Automat_20121105_0930.log"), "\xEF\xBB\xBF"
                                                      "first login\r\n");
    EXPECT_EQ(bytes("ZI6_Automat_20121105_0931.log"), "\xEF\xBB\xBF"
                                                      "second login\r\n");
}

TEST_F(ModAutomatOldTest, AStartLocksTheJobsLeftInWorkByThisAutomatonAndReadsTheQueue) {
    Queue(9301, 10, 1001, "Auto-1");
    Queue(9302, 10, 1002, "Auto-2");
    Queue(9303, 12, 1003);
    // Another automaton's claim that nobody renewed for longer than ClaimTimeout: a dead one's.
    Queue(9304, 21, 1004, "Auto-3");
    Sql("UPDATE aqu SET aqunxtd = '2020-01-01 08:00:00' WHERE aqukeyi = 9304");
    automat->GetSettings().SmtpPasswd = "Smtp-Secret5";
    ASSERT_EQ(automat->OpenLogFile(), 0);
    ASSERT_EQ(automat->Start(), 0);
    EXPECT_EQ(automat->_bRunning, 1);
    EXPECT_EQ(Text("SELECT aquspes || '|' || aquerrc FROM aqu WHERE aqukeyi = 9301"),
              "1| Automat crashed or was quit by the WatchDog");
    EXPECT_EQ(Text("SELECT aquspes FROM aqu WHERE aqukeyi = 9302"), "0");
    EXPECT_EQ(Text("SELECT aquspes || '|' || aquwrkc || '|' || aquerrc FROM aqu WHERE aqukeyi = 9304"),
              "1|Auto-3| Automat crashed or was quit by the WatchDog");
    const std::string logged = Logged();
    EXPECT_NE(logged.find(" The Automat Auto-3 is dead (no claim of it was renewed for 600 seconds): its jobs in work "
                          "are marked as crashed\r\n"),
              std::string::npos)
        << logged;
    EXPECT_EQ(logged.find(" The Automat Auto-2 is dead"), std::string::npos) << logged;
    EXPECT_NE(logged.find(" Starting the Automat Auto-1\r\n"), std::string::npos) << logged;
    // The settings dump follows the start line, stamped, without the mail password.
    const size_t dump = logged.find(" TimeInterval: 5 sec  SleepBetweenJobs: 5 sec  JobsPerPackage: 10 job(s)\r\n");
    EXPECT_NE(dump, std::string::npos) << logged;
    EXPECT_GT(dump, logged.find(" Starting the Automat Auto-1"));
    EXPECT_EQ(logged.find("Smtp-Secret5"), std::string::npos) << logged;
    EXPECT_NE(logged.find(" List of open jobs with error:  Automat crashed or was quit by the WatchDog\r\n"),
              std::string::npos)
        << logged;
    EXPECT_NE(logged.find("- 1:  "), std::string::npos) << logged;
    EXPECT_EQ(Keys(), std::vector<int32_t>{9303});

    ASSERT_EQ(automat->Stop(), 0);
    EXPECT_EQ(automat->_bRunning, 0);
    EXPECT_NE(Logged().find(" Automat stopped\r\n"), std::string::npos);
}

TEST_F(ModAutomatOldTest, TheMessageReceiverRoutesTheCycleStepsOnlyWhileRunning) {
    ModAutomatMsgEventReceiverOld *receiver = new ModAutomatMsgEventReceiverOld(*automat, &app); // the manager owns it
    IxStorageReader reader(nullptr);
    automat->GetSettings().JobDelay = 120;
    // Not started: nothing happens.
    EXPECT_EQ(receiver->OnMessage(1003, reader), 0);
    EXPECT_TRUE(Queued().empty());
    automat->_bRunning = 1;
    // A closed document posts one fetch, also when one is queued already.
    EXPECT_EQ(receiver->OnMessage(8, reader), 0);
    EXPECT_EQ(receiver->OnMessage(8, reader), 0);
    EXPECT_EQ(Queued(), std::vector<int32_t>{1088});
    messages->RemoveQueued(1088);
    EXPECT_EQ(receiver->OnMessage(1018, reader), 0);
    EXPECT_EQ(Queued(), std::vector<int32_t>{1090});
    messages->RemoveQueued(1090);
    // The job delay counts ticks from message 1092, across the wrap of the counter.
    Pin(ModAutomatOld::kLastTick - 60);
    EXPECT_EQ(receiver->OnMessage(1092, reader), 0);
    EXPECT_EQ(receiver->_nJobDelayStart, static_cast<int32_t>(ModAutomatOld::kLastTick - 60));
    EXPECT_EQ(Queued(), std::vector<int32_t>{1093});
    messages->RemoveQueued(1093);
    Pin(50);
    EXPECT_EQ(receiver->OnMessage(1093, reader), 0);
    EXPECT_EQ(Queued(), std::vector<int32_t>{1093}) << "111 of 120 ticks have passed";
    messages->RemoveQueued(1093);
    Pin(59);
    EXPECT_EQ(receiver->OnMessage(1093, reader), 0);
    EXPECT_TRUE(Queued().empty()) << "120 ticks have passed";
    // Keys started by hand run outside automation mode as well.
    app.automation = 0;
    EXPECT_EQ(receiver->OnMessage(8, reader), 0);
    EXPECT_TRUE(Queued().empty());
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(9401), 0);
    automat->RunJobsNow(keys);
    EXPECT_EQ(automat->_bExplicitKeys, 1);
    EXPECT_EQ(Keys(), std::vector<int32_t>{9401});
    EXPECT_EQ(Queued(), std::vector<int32_t>{1088});
}

TEST_F(ModAutomatOldTest, AnEmptyPackageEndsTheCycleAndKeysGivenByHandStopTheAutomaton) {
    automat->GetSettings().JobsPerPackage = 10;
    automat->_bRunning = automat->_bCycleActive = 1;
    automat->_bAllDocVariants = automat->_bAllProjectVariants = 1;
    Pin(7777);
    automat->FetchNextJob();
    EXPECT_EQ(automat->_bCycleActive, 0);
    EXPECT_EQ(automat->_bStartRequest, 1);
    EXPECT_EQ(automat->_nLastCycleTicks, 7777);
    EXPECT_EQ(automat->_nPackageSize, 20) << "a cycle that did no job grows the package";
    EXPECT_EQ(automat->_bAllDocVariants, 0);
    EXPECT_EQ(automat->_bAllProjectVariants, 0);
    EXPECT_EQ(automat->_bRunning, 1);

    automat->_bCycleActive = automat->_bExplicitKeys = 1;
    automat->FetchNextJob();
    EXPECT_EQ(automat->_bExplicitKeys, 0);
    EXPECT_EQ(automat->_bRunning, 0);
}

TEST_F(ModAutomatOldTest, TheCentralSettingsHoldTheirClamps) {
    struct Case {
        const char *thumbnail, *preview, *jpg;
        int32_t thumbnailSize, previewSize;
        int16_t jpgResolution;
    } cases[] = {{"0", "-3", "50", 100, 1024, 300},
                 {"-5", "0", "72", 100, 1024, 72},
                 {"240", "2048", "150", 240, 2048, 150},
                 {nullptr, nullptr, nullptr, 100, 1024, 300}};
    for (const Case &c : cases) {
        SetCentral("Document", "ThumbnailSize", c.thumbnail);
        SetCentral("Document", "DocPreviewSize", c.preview);
        SetCentral("Automat", "CorrectionDocJpgResolution", c.jpg);
        ASSERT_EQ(automat->ReadCentralSettings(), 0) << log.All();
        EXPECT_EQ(automat->ThumbnailSize, c.thumbnailSize) << (c.thumbnail ? c.thumbnail : "missing");
        EXPECT_EQ(automat->DocPreviewSize, c.previewSize) << (c.preview ? c.preview : "missing");
        EXPECT_EQ(automat->CorrectionDocJpgResolution, c.jpgResolution) << (c.jpg ? c.jpg : "missing");
    }
    EXPECT_EQ(S(automat->loginName), "EDITOR");
}

TEST_F(ModAutomatOldTest, TheJobQueriesAnswerByTheJobTypeOfTheCurrentJob) {
    struct Case {
        int16_t type;
        bool marked, saving, outputImages;
    } cases[] = {{1, true, false, true},   {5, false, false, false}, {10, true, false, false},
                 {11, true, false, true},  {21, false, true, false}, {25, false, false, false},
                 {29, false, false, true}, {36, false, false, false}};
    automat->_bCycleActive = 1;
    for (const Case &c : cases) {
        automat->_aCurrJob.aqujobs = c.type;
        EXPECT_EQ(automat->IsMarkedJobType(), c.marked) << c.type;
        EXPECT_EQ(automat->IsSavingJob(), c.saving) << c.type;
        EXPECT_EQ(automat->UsesOutputImageMode(), c.outputImages) << c.type;
    }
    // Outside a cycle no type loads output images; an import is a saving job with the switch.
    automat->_bCycleActive = 0;
    automat->_aCurrJob.aqujobs = 11;
    EXPECT_FALSE(automat->UsesOutputImageMode());
    automat->_aCurrJob.aqujobs = 25;
    automat->_bImportTranslationIntoVfs = 1;
    EXPECT_TRUE(automat->IsSavingJob());

    // Price masking: the element flag for element jobs, option bit 0 of the settings for PDF.
    automat->_aCurrJob.aqujobs = 3;
    automat->_aCurrJob.aquflgi = 0x1;
    EXPECT_TRUE(automat->GetHidePrices());
    automat->_aCurrJob.aqujobs = 10;
    EXPECT_FALSE(automat->GetHidePrices());
    Sql("UPDATE jse SET jself4i = 33, jseplhc = '2,300,10,10' WHERE jsekeyi = 1");
    // The job settings as the queue read loads them.
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
    automat->_aCurrJob.aqujobs = 11;
    automat->_aCurrJob.aqujsekeyi = 1;
    EXPECT_TRUE(automat->GetHidePrices());

    // The change markers of the job settings, each colour cut to 255; none while not running.
    int16_t mode = -1;
    IxRgbColor colour;
    EXPECT_EQ(automat->GetChangeMarkerColor(mode, colour), 0);
    EXPECT_EQ(mode, 0);
    automat->_bRunning = 1;
    EXPECT_EQ(automat->GetChangeMarkerColor(mode, colour), 1);
    EXPECT_EQ(mode, 5);
    EXPECT_TRUE(colour == IxRgbColor(255, 10, 10));
}

TEST_F(ModAutomatOldTest, TheReimportStampCountsOnInTheChosenFreeField) {
    struct Case {
        const char *before;
        const char *count;
    } cases[] = {{"01/02/20 10:00:00 (4)", "(5)"}, {"(7) first", "(1)"}, {"no number (", "(1)"}, {"", "(1)"}};
    automat->ImageDocReimported = 3;
    for (const Case &c : cases) {
        Sql(std::string("UPDATE dok SET dokvf3c = '") + c.before + "' WHERE dokkeyi = 1000 AND dokkavkeyi = 100");
        ASSERT_EQ(automat->StampImageDocReimport(dokKeyObj(1000, 100)), 0);
        const std::string after = Text("SELECT dokvf3c FROM dok WHERE dokkeyi = 1000 AND dokkavkeyi = 100");
        EXPECT_EQ(after.substr(after.size() - std::string(c.count).size()), c.count) << c.before;
        EXPECT_EQ(after.find(" ("), after.size() - std::string(c.count).size() - 1) << after;
    }
    // A setting outside 1 to 10 writes nothing.
    automat->ImageDocReimported = 11;
    Sql("UPDATE dok SET dokvf3c = 'kept' WHERE dokkeyi = 1000 AND dokkavkeyi = 100");
    ASSERT_EQ(automat->StampImageDocReimport(dokKeyObj(1000, 100)), 0);
    EXPECT_EQ(Text("SELECT dokvf3c FROM dok WHERE dokkeyi = 1000 AND dokkavkeyi = 100"), "kept");
}

TEST_F(ModAutomatOldTest, TheQueueReadSwitchesToReconnectingAndKeepsTheDatabaseConnection) {
    TestNotifier notifier;
    app.notifier = &notifier;
    ScriptedSession::s_up = 0;
    automat->_bRunning = 1;
    Pin(1000);
    automat->ReadQueue();
    EXPECT_EQ(automat->_bReconnecting, 1);
    EXPECT_EQ(automat->_bCycleActive, 0);
    EXPECT_EQ(automat->IsTimeForJobs(), 1) << "the start request is set";
    automat->_bStartRequest = 0;
    EXPECT_EQ(automat->IsTimeForJobs(), 0) << "no cycle starts while reconnecting";
    // The login's database connection is still there for the next read.
    ZTDatum serverTime;
    EXPECT_EQ(DataBaseMgr(factory).GetServerDateTime(serverTime), 0);
    EXPECT_FALSE(serverTime.IsNull());

    ModAutomatIdleEventReceiverOld idle(*automat, &app);
    // No attempt before 3,600 ticks have passed; then one a minute until the services are back.
    for (uint32_t now = 1000; now <= 1000 + 3600; now += 60) {
        Pin(now);
        idle.OnIdle();
    }
    EXPECT_EQ(ScriptedSession::s_attempts, 0);
    Pin(1000 + 3601);
    idle.OnIdle();
    EXPECT_EQ(ScriptedSession::s_attempts, 1);
    EXPECT_EQ(automat->_bReconnecting, 1);
    ScriptedSession::s_up = 1;
    Pin(1000 + 3601 + 3601);
    idle.OnIdle();
    EXPECT_EQ(ScriptedSession::s_attempts, 2);
    EXPECT_EQ(automat->_bReconnecting, 0);
    EXPECT_EQ(notifier.GetLevel(), 0);
    EXPECT_FALSE(notifier.texts.empty());
    // The next idle tick may start a cycle again.
    EXPECT_EQ(automat->IsTimeForJobs(), 1);
}

TEST_F(ModAutomatOldTest, TheReconnectEndsWhenCancelledOrAfterFiveHours) {
    TestNotifier notifier;
    app.notifier = &notifier;
    ScriptedSession::s_up = 0;
    Pin(ModAutomatOld::kLastTick - 100);
    automat->StartReconnect();
    EXPECT_EQ(notifier.GetLevel(), 1);
    notifier.cancelled = 1;
    Pin(200);
    automat->ReconnectTick();
    EXPECT_EQ(automat->_bReconnecting, 0);
    EXPECT_EQ(ScriptedSession::s_attempts, 0);
    EXPECT_EQ(notifier.GetLevel(), 0);

    notifier.cancelled = 0;
    Pin(5000);
    automat->StartReconnect();
    for (uint32_t now = 5000; automat->_bReconnecting && now < 5000 + 2000000; now += 3601) {
        Pin(now);
        automat->ReconnectTick();
    }
    EXPECT_EQ(automat->_bReconnecting, 0);
    EXPECT_EQ(ScriptedSession::s_attempts, 1080000 / 3601);
}

TEST_F(ModAutomatOldTest, NoReportMailIsSentWithoutTheMailLogin) {
    ASSERT_EQ(automat->OpenLogFile(), 0);
    automat->GetSettings().SmtpHost = "127.0.0.1";
    automat->GetSettings().SmtpLogin = "automat";
    automat->SendReportMail(u"Subject", u"Body");
    EXPECT_EQ(Logged(), "");
}

TEST_F(ModAutomatOldTest, TheFlushStepDeliversWhatIsQueuedBeforeTheJobDelayStarts) {
    new ModAutomatMsgEventReceiverOld(*automat, &app); // the manager owns both
    std::vector<testsupport::ModuleMessage> delivered;
    auto *recorder = new testsupport::ModuleMessageRecorder(delivered, {4711, 1092});
    ASSERT_TRUE(recorder->Subscribed());
    automat->_bRunning = 1;
    ASSERT_EQ(IxMsgUtils::PostMessage(1091, 0, ZTWString()), 0);
    ASSERT_EQ(IxMsgUtils::PostMessage(4711, 0, ZTWString()), 0);
    // One delivery pass: the flush delivers the later message from inside its handler, and
    // the delay's start follows it.
    ASSERT_EQ(messages->DeliverQueued(nullptr), 0);
    ASSERT_FALSE(delivered.empty());
    EXPECT_EQ(delivered.front().id, 4711);
    std::vector<int32_t> order;
    for (const testsupport::ModuleMessage &message : delivered)
        order.push_back(message.id);
    for (int32_t id : Queued())
        order.push_back(-id);
    EXPECT_EQ(order, (std::vector<int32_t>{4711, -1092})) << "delivered, then still queued (negative)";
}

TEST_F(ModAutomatOldTest, AnUpdateJobWaitsForTheOtherJobsOfItsDocument) {
    aquData update;
    update.aqujobs = 21;
    update.aqulf1i = 1001;
    update.aqulf2i = 100;
    Queue(9501, 10, 1001); // another type on the same document and variant
    struct Case {
        int16_t type;
        int32_t flags;
        int32_t expected;
    } cases[] = {{21, 0x80, 1}, {21, 0, 0}, {12, 0x80, 0}};
    for (const Case &c : cases) {
        update.aqujobs = c.type;
        update.aquflgi = c.flags;
        EXPECT_EQ(automat->MustWaitForOtherJobs(update), c.expected) << c.type << " " << c.flags;
    }
    // Option bit 0x20 of the job settings asks for the wait as well.
    Sql("UPDATE jse SET jself4i = 32 WHERE jsekeyi = 2");
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
    update.aqujobs = 21;
    update.aquflgi = 0;
    update.aqujsekeyi = 2;
    EXPECT_EQ(automat->MustWaitForOtherJobs(update), 1);
    Sql("DELETE FROM aqu WHERE aqukeyi = 9501");
    ZTDiscard(ClientAquMgr(factory).DropCached(nullptr), "a test's cache");
    EXPECT_EQ(automat->MustWaitForOtherJobs(update), 0);
}

TEST_F(ModAutomatOldTest, AMailServerThatCannotBeReachedIsLoggedAndNothingElse) {
    ASSERT_EQ(automat->OpenLogFile(), 0);
    AutoSettings &settings = automat->GetSettings();
    settings.SmtpHost = "127.0.0.1";
    settings.SmtpLogin = "automat";
    settings.SmtpPasswd = "Mail-Pass1";
    settings.MailURL = "ops@example.org";
    // A port nobody listens on.
    psys::SetSettingOverride("SMTP_PORT", "1");
    automat->SendReportMail(u"Subject", u"Body");
    psys::ClearSettingOverride("SMTP_PORT");
    const std::string logged = Logged();
    EXPECT_NE(logged.find(" No connection possible to mail server 127.0.0.1\r\n"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("Mail-Pass1"), std::string::npos);
}

// The mail's log line is the system's text in the user's language.
TEST_F(ModAutomatOldTest, AnUnreachableMailServerIsLoggedWithTheTextsWords) {
    ASSERT_EQ(automat->OpenLogFile(), 0);
    AutoSettings &settings = automat->GetSettings();
    settings.SmtpHost = "127.0.0.1";
    settings.SmtpLogin = "automat";
    settings.SmtpPasswd = "Mail-Pass1";
    settings.MailURL = "ops@example.org";
    psys::SetSettingOverride("SMTP_PORT", "1");
    {
        automattest::ScopedWords words({{(6 << 16) | 1525, u" Kein Mailserver %s erreichbar"}});
        automat->SendReportMail(u"Subject", u"Body");
    }
    psys::ClearSettingOverride("SMTP_PORT");
    const std::string logged = Logged();
    EXPECT_NE(logged.find(" Kein Mailserver 127.0.0.1 erreichbar\r\n"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("No connection possible"), std::string::npos) << logged;
}

// A path or name from outside: every character of it in UTF-8, and its line ends, escape and DEL
// escaped, so that one call is one line and no text forges a line of the log's own form.
TEST_F(ModAutomatOldTest, EachCallIsOneUtf8LineWithTheControlsOfItsTextEscaped) {
    ASSERT_EQ(automat->OpenLogFile(), 0);
    automat->LogText(u" Create PDF file: C:\\out\\\u0417\u0438\u043c\u0430 \u2713 \u20ac.pdf", 2, 0);
    automat->LogText(u" Create PDF file: Winter\r\n03.01.2027 15:36:22  Create PDF file: /etc/x.pdf\r\n\u001b[2J\u007f",
                     2, 0);
    automat->Log(ZTString("  Error: a\nb\tc"), 1, 0);
    EXPECT_EQ(LogBytes(),
              "\xEF\xBB\xBF"
              " Create PDF file: C:\\out\\\xD0\x97\xD0\xB8\xD0\xBC\xD0\xB0 \xE2\x9C\x93 \xE2\x82\xAC.pdf\r\n"
              " Create PDF file: Winter\\r\\n03.01.2027 15:36:22  Create PDF file: /etc/x.pdf\\r\\n\\x1B[2J"
              "\\x7F\r\n"
              "  Error: a\\nb\\tc\r\n");
}

TEST_F(ModAutomatOldTest, WithTheUserInterfaceModuleEachLineReachesTheLogOnce) {
    auto *ui = new ModAutomatOldUI; // the module manager owns it
    ui->SetApp(&app);
    ASSERT_EQ(automat->OpenLogFile(), 0);
    EXPECT_EQ(automat->KeepsLogFile(automat->GetLogFile()), 1);
    automat->Log("one line", 2, 0);
    automat->Log("an error", 1, 0);
    automat->Log("more detail", 4, 0);
    EXPECT_EQ(LogBytes(), "\xEF\xBB\xBF"
                          "one line\r\nan error\r\nmore detail\r\n");
}

// The crashed jobs of an earlier run are mailed as one report through the stand-in's mail sink,
// which takes the login only under TLS.
TEST_F(ModAutomatOldTest, TheCrashedJobsReportArrivesAtTheMailSink) {
    testsupport::TempFolder mail{"vesk-automat-mail"};
    ASSERT_TRUE(mail.Ok());
    ASSERT_TRUE(servicestest::MakeTestCertificate(mail.Local("cert.pem"), mail.Local("key.pem")));
    fs::create_directories(mail.Local("mail"));
    fs::create_directories(mail.Local("store"));
    servicestest::StandinServer server;
    ASSERT_TRUE(server.Start(mail.Path(),
                             {"--store", mail.Local("store"), "--smtp-dir", mail.Local("mail"), "--smtp-port-file",
                              mail.Local("smtp.port"), "--tls-cert", mail.Local("cert.pem"), "--tls-key",
                              mail.Local("key.pem"), "--smtp-user", "automat:Mail-Pass1"},
                             {{"VESK_CIPHER_KEY", servicestest::kTestKey}}));
    std::string port;
    ASSERT_TRUE(static_cast<bool>(std::ifstream(mail.Local("smtp.port")) >> port));
    psys::SetSettingOverride("TLS_CA_FILE", mail.Local("cert.pem"));
    psys::SetSettingOverride("SMTP_PORT", port);

    Queue(9601, 10, 1001, "Auto-1");
    Queue(9602, 12, 1003, "Auto-1");
    AutoSettings &settings = automat->GetSettings();
    settings.SmtpHost = "127.0.0.1";
    settings.SmtpLogin = "automat";
    settings.SmtpPasswd = "Mail-Pass1";
    settings.MailFrom = "Automat <automat@example.org>";
    settings.MailURL = "ops@example.org,layout@example.org";
    ASSERT_EQ(automat->OpenLogFile(), 0);
    ASSERT_EQ(automat->MarkCrashedJobs(), 0);
    ASSERT_EQ(automat->ReportCrashedJobs(), 0);
    psys::ClearSettingOverride("SMTP_PORT");
    psys::ClearSettingOverride("TLS_CA_FILE");

    std::vector<fs::path> mails;
    for (const auto &entry : fs::directory_iterator(mail.Local("mail")))
        mails.push_back(entry.path());
    ASSERT_EQ(mails.size(), 1u) << Logged();
    std::ifstream in(mails[0], std::ios::binary);
    const std::string message(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(message.find("Subject:  Starting the Automat Auto-1 ("), std::string::npos) << message;
    EXPECT_NE(message.find("List of open jobs with error:  Automat crashed or was quit by the WatchDog"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("- 1:  "), std::string::npos) << message;
    EXPECT_NE(message.find("- 2:  "), std::string::npos) << message;
    EXPECT_EQ(message.find("- 3:  "), std::string::npos) << message;
    const std::string logged = Logged();
    EXPECT_NE(logged.find(" Mail sent to ops@example.org,layout@example.org\r\n"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("Mail-Pass1"), std::string::npos);
}

TEST_F(ModAutomatOldTest, TheLateStartLogsInWithTheSettingsCredentials) {
    AutoSettings &settings = automat->GetSettings();
    // Without the automatic start nothing happens.
    settings.AutoStart = 0;
    settings.User = "AUTOMAT";
    settings.Password = "Auto-Pass9";
    ASSERT_EQ(automat->LateStart(), 0);
    EXPECT_FALSE(automat->GetLogFile().IsOpen());
    settings.AutoStart = 1;
    ASSERT_EQ(automat->LateStart(), 0);
    EXPECT_EQ(app.logins, std::vector<std::string>{"AUTOMAT/Auto-Pass9"});
    EXPECT_FALSE(automat->GetLogFile().IsOpen()) << "the login's own configuration read opens the log";
    // A failed login opens the log and says why.
    app.loginResult = ZTErr::ALLOCERR;
    ASSERT_EQ(automat->LateStart(), 0);
    const std::string logged = Logged();
    EXPECT_NE(logged.find(" Automatic start of the Automat XTension\r\n"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("Auto-Pass9"), std::string::npos) << logged;
    EXPECT_GT(std::count(logged.begin(), logged.end(), '\n'), 1) << "the error's line follows: " << logged;
    EXPECT_EQ(logged.find("setting User"), std::string::npos) << logged;
    // Without a user nothing is tried at once: the application's own unattended login comes after.
    settings.User = "";
    ASSERT_EQ(automat->LateStart(), 0);
    EXPECT_EQ(app.logins.size(), 2u) << "no login is tried without a user";
    EXPECT_EQ(Logged(), logged) << "nothing is logged";
}

// Unattended, an automatic start that logged nobody in waits one idle pass for the application's
// own unattended login (a stored sign-on user); a start still without a login then tries the
// settings' user and names what is missing, and one with a login goes on without a word.
TEST_F(ModAutomatOldTest, AStartWithoutALoginNamesTheMissingUserAfterTheApplicationsOwnLoginHadItsTurn) {
    AutoSettings &settings = automat->GetSettings();
    settings.AutoStart = 1;
    ModAutomatIdleEventReceiverOld idle(*automat, &app);
    const struct {
        const char *name;
        const char *user;
        int32_t loginResult;
        bool signOnLogsIn;
        std::vector<std::string> logins; // the engine's logins
        bool named;                      // the missing user is named
    } cases[] = {
        {"no user, no sign-on", "", ZTErr::ALLOCERR, false, {"/Auto-Pass9"}, true},
        {"no user, a sign-on user logs in", "", ZTErr::ALLOCERR, true, {}, false},
        {"a refused user, no sign-on", "AUTOMAT", ZTErr::ALLOCERR, false, {"AUTOMAT/Auto-Pass9"}, false},
        {"a refused user, a sign-on user logs in", "AUTOMAT", ZTErr::ALLOCERR, true, {"AUTOMAT/Auto-Pass9"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        app.logins.clear();
        app.loggedIn = 0;
        app.loginResult = c.loginResult;
        settings.User = c.user;
        settings.Password = "Auto-Pass9";
        ASSERT_EQ(automat->LateStart(), 0);
        const std::string atStart = Logged();
        // The first idle pass: the application's own login runs in it.
        if (c.signOnLogsIn)
            app.loggedIn = 1;
        idle.OnIdle();
        EXPECT_EQ(Logged(), atStart) << "the first pass waits";
        idle.OnIdle();
        idle.OnIdle();
        EXPECT_EQ(app.logins, c.logins);
        const std::string logged = Logged().substr(atStart.size());
        EXPECT_EQ(logged.find(" No user to log in with: the setting User of the Automat Settings is empty and no "
                              "stored single sign-on user logged in\r\n") != std::string::npos,
                  c.named)
            << logged;
        if (c.named) {
            EXPECT_NE(logged.find(" Automatic start of the Automat XTension\r\n"), std::string::npos) << logged;
            EXPECT_GT(std::count(logged.begin(), logged.end(), '\n'), 2) << "the login's error is logged: " << logged;
        }
        if (c.signOnLogsIn)
            EXPECT_EQ(logged, "") << "nothing more after the sign-on user's login";
        EXPECT_EQ(logged.find("Auto-Pass9"), std::string::npos) << logged;
    }
}

TEST_F(ModAutomatOldTest, TheLoginStartsTheAutomationOnlyInAutomationMode) {
    SetCentral("Document", "ThumbnailSize", "-5");
    automat->GetSettings().AutoStart = 1;
    app.automation = 0;
    EXPECT_EQ(automat->ReadConfiguration(), 0);
    EXPECT_EQ(automat->ThumbnailSize, 100) << "the central settings are read";
    EXPECT_FALSE(automat->GetLogFile().IsOpen());
    EXPECT_EQ(automat->_bRunning, 0);

    app.automation = 1;
    Queue(9701, 10, 1001);
    EXPECT_EQ(automat->ReadConfiguration(), 0);
    EXPECT_EQ(automat->_bRunning, 1);
    EXPECT_EQ(Keys(), std::vector<int32_t>{9701});
    const std::string logged = Logged();
    const size_t login = logged.find(" User EDITOR log-in to the database\r\n");
    const size_t start = logged.find(" Automatic start of the Automat XTension\r\n");
    const size_t starting = logged.find(" Starting the Automat Auto-1\r\n");
    EXPECT_NE(login, std::string::npos) << logged;
    EXPECT_LT(login, start) << logged;
    EXPECT_LT(start, starting) << logged;
    EXPECT_NE(starting, std::string::npos) << logged;
}

// A plan of five statuses numbered 10 to 50 (inserted out of order), with the translation export
// queued by one of them.
TEST_F(ModAutomatOldTest, TheStatusAfterATranslationImportFollowsTheExportStatus) {
    Sql("INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) "
        "VALUES (9901, 0, 1, 'Translation', 0, 0, 140)");
    const int16_t keys[] = {4003, 4001, 4005, 4002, 4004};
    for (int16_t key : keys)
        Sql("INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (" + std::to_string(key) +
            ", 9901, 0, 'S" + std::to_string((key - 4000) * 10) + "', " + std::to_string((key - 4000) * 10) + ")");
    Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jsepris) VALUES (9902, 'Export translation', 24, '', 0)");
    Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jsepris) VALUES (9903, 'Preview', 12, '', 0)");
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
    struct Case {
        int16_t exportStatus; // 0: none
        int16_t given;
        const char *name, *next;
    } cases[] = {{4002, 4002, "S20", "S40"}, {4004, 4004, "S40", "S50"}, {4005, 4005, "S50", "S50"},
                 {4002, 4004, "S40", "S40"}, {0, 4003, "S30", "S30"},    {4004, 4003, "S30", "S30"}};
    for (const Case &c : cases) {
        Sql("DELETE FROM sjz WHERE sjzjsekeyi IN (9902, 9903)");
        // Another job's assignment at the same status does not count.
        Sql("INSERT INTO sjz (sjzstakeys, sjzjsekeyi) VALUES (4001, 9903)");
        if (c.exportStatus)
            Sql("INSERT INTO sjz (sjzstakeys, sjzjsekeyi) VALUES (" + std::to_string(c.exportStatus) + ", 9902)");
        ZTWString name, nextName;
        staKeyObj next;
        ASSERT_EQ(automat->GetStatusAfterTranslation(staKeyObj(c.given), abpKeyObj(9901), name, next, nextName), 0);
        EXPECT_EQ(S(name), c.name) << c.exportStatus << " " << c.given;
        EXPECT_EQ(S(nextName), c.next) << c.exportStatus << " " << c.given;
    }
    // A status outside the plan, or no plan: empty outs.
    ZTWString name = u"x", nextName = u"y";
    staKeyObj next(4001);
    ASSERT_EQ(automat->GetStatusAfterTranslation(staKeyObj(51), abpKeyObj(9901), name, next, nextName), 0);
    EXPECT_TRUE(name.IsEmpty() && nextName.IsEmpty() && next.stakeys == 0);
    ASSERT_EQ(automat->GetStatusAfterTranslation(staKeyObj(4002), abpKeyObj(0), name, next, nextName), 0);
    EXPECT_TRUE(name.IsEmpty());
}

// The module's state in the INI: the settings with the package size and the shut-down count read
// in automation mode only; a secret that cannot be scrambled keeps its stored value and its
// refusal is logged.
TEST_F(ModAutomatOldTest, TheModuleStateComesFromTheIniAndGoesBackWithoutASecretInClear) {
    const std::string file = folder.Local("VeskCS.ini");
    std::ofstream(file, std::ios::binary)
        << "[Automat Settings]\r\nName=Night-Run\r\nJobsPerPackage=7\r\nServerShutDownAfterJobs=3\r\n"
           "SmtpPasswd=KEPT\r\n";
    std::u16string windows;
    ASSERT_TRUE(psys::MapToWindowsPath(file, windows));
    ConfigW ini(S(ZTWString(windows.c_str())).c_str());
    app.automation = 0;
    automat->LoadState(ini);
    EXPECT_EQ(S(automat->GetSettings().Name), "Auto-1");
    app.automation = 1;
    automat->LoadState(ini);
    EXPECT_EQ(S(automat->GetSettings().Name), "Night-Run");
    EXPECT_EQ(automat->_nPackageSize, 7);
    EXPECT_EQ(automat->_nShutDownAfterJobs, 3);

    ASSERT_EQ(automat->OpenLogFile(), 0);
    automat->GetSettings().SmtpPasswd = "a-password-of-24-chars!!";
    automat->SaveState(ini);
    ini.Flush();
    std::ifstream in(file, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(written.find("a-password-of-24-chars!!"), std::string::npos) << written;
    EXPECT_NE(written.find("SmtpPasswd=KEPT"), std::string::npos) << written;
    const std::string logged = Logged();
    EXPECT_FALSE(logged.empty()) << "the scrambler's refusal is logged";
    EXPECT_EQ(logged.find("a-password-of-24-chars!!"), std::string::npos) << logged;
}

TEST_F(ModAutomatOldTest, OtherModulesLinesReachTheLogOnlyWhileTheAutomatRuns) {
    ASSERT_EQ(automat->OpenLogFile(), 0);
    ASSERT_EQ(automat->AutomatLogText(u"before the start", 2, 1), 0);
    ASSERT_EQ(automat->AutomatLogError(ZTErr::ALLOCERR, 1, 0, 0), 0);
    EXPECT_EQ(Logged(), "");
    automat->_bRunning = 1;
    ASSERT_EQ(automat->AutomatLogText(u"while running", 2, 0), 0);
    EXPECT_EQ(Logged(), "while running\r\n");
}

// A sub-system's failure logs the message it left; one that left none still names its code in
// the line instead of writing an empty one.
TEST_F(ModAutomatOldTest, AFailureWithoutAMessageNamesItsCodeInTheLog) {
    ASSERT_EQ(automat->OpenLogFile(), 0);
    automat->_bRunning = 1;
    SubErrHand *errors = SubErrHand::GetInstance();
    ASSERT_NE(errors, nullptr);
    errors->SetMessage("%s", "the driver went away");
    ASSERT_EQ(automat->AutomatLogError(ZTErr::ERR_SUBSYS, 1, 0, 0), 0);
    errors->SetMessage("%s", "");
    ASSERT_EQ(automat->AutomatLogError(ZTErr::ERR_SUBSYS, 1, 0, 0), 0);
    const std::string logged = Logged();
    const size_t first = logged.find("\r\n");
    ASSERT_NE(first, std::string::npos) << logged;
    EXPECT_EQ(logged.substr(0, first), "the driver went away");
    const std::string second = logged.substr(first + 2);
    EXPECT_NE(second.find(std::to_string(ZTErr::ERR_SUBSYS)), std::string::npos) << logged;
    EXPECT_NE(second.rfind("\r\n"), 0u) << "no empty line: " << logged;
    EXPECT_EQ(second.find("%d"), std::string::npos) << logged;
}

// The same against the stand-in's web services: while they are down the queue read switches to
// reconnecting; the first attempt after they are back logs in again and a new cycle may start.
TEST_F(ModAutomatOldTest, TheReconnectFindsTheWebServicesOfTheStandinAgain) {
    servicestest::StandinServer server;
    servicestest::ServicesAt services;
    constexpr const char *kNs = "http://automat.vesk.test/xsd";
    // The login's own web-service managers take the scripted session's place.
    factory->GetRegistry()->Remove(ClassKeyObj(IWebServiceConnectMgr::kInterfaceId));
    ASSERT_TRUE(documentservices::Start(server, services, *factory, m_dir, m_file, kNs));
    ClientWebServiceConnectMgr session(factory);
    ASSERT_EQ(session.Login(), 0);
    ASSERT_NE(session.GetSessionId(), 0);
    automat->_bRunning = 1;
    Pin(1000);
    int16_t priority = 0;
    EXPECT_EQ(automat->ReadQueueEntries(priority), 0) << "the services answer";
    EXPECT_EQ(automat->_bReconnecting, 0);

    ASSERT_EQ(server.Control("soap down"), "ok\n");
    EXPECT_NE(automat->ReadQueueEntries(priority), 0);
    EXPECT_EQ(automat->_bReconnecting, 1);
    server.TakeSoapCalls();
    Pin(1000 + 3601);
    automat->ReconnectTick();
    EXPECT_EQ(automat->_bReconnecting, 1) << "the services are still down";
    EXPECT_FALSE(server.TakeSoapCalls().empty()) << "an attempt was made";
    ASSERT_EQ(server.Control("soap up"), "ok\n");
    Pin(1000 + 3601 + 1800);
    automat->ReconnectTick();
    EXPECT_EQ(automat->_bReconnecting, 1) << "no attempt within the minute";
    Pin(1000 + 2 * 3601 + 1);
    automat->ReconnectTick();
    EXPECT_EQ(automat->_bReconnecting, 0);
    EXPECT_NE(session.GetSessionId(), 0);
    EXPECT_EQ(automat->IsTimeForJobs(), 1);
    documentservices::ClearSettings();
}

// The automation's user-interface module as the engine drives it: what it was told, and a
// cancel request the test sets.
class RecordingUi : public ModVeskLayoutBase, public testsupport::AutomatOldUIModuleDouble {
public:
    RecordingUi() : ModVeskLayoutBase(ModAutomatOld::kUiModuleId) {}
    void ShowJobPalette(int32_t clearTexts) override { calls.push_back("show " + std::to_string(clearTexts)); }
    void UpdatePalettes() override { ++updates; }
    void ShowTimeToNextCycle(int32_t seconds) override { calls.push_back("wait " + std::to_string(seconds)); }
    int32_t AddJobsToList(const LBArray2 &jobs) override {
        for (int32_t i = 0; i < jobs.GetCount(); ++i)
            calls.push_back("job " + std::to_string(jobs.GetKeyAt(i)) + " " + S(*jobs.GetTextAt(i)));
        return 0;
    }
    int32_t TakeCancelRequest() override { return std::exchange(cancel, 0); }
    // The report's lines, each with its class in front: "4 text".
    void WriteLogText(const ZTWString &text, int32_t flags) override {
        reported.push_back(std::to_string(flags) + " " + S(text));
    }
    std::vector<std::string> calls;
    std::vector<std::string> reported;
    int32_t updates = 0;
    int32_t cancel = 0;
};

// The lines other modules hand over: in the log with the stamp they ask for, in the report with
// their class (the report's level filter keeps or drops them by it).
TEST_F(ModAutomatOldTest, OtherModulesLinesAreStampedInTheLogAndReportedWithTheirClass) {
    auto *ui = new RecordingUi; // the module manager owns it
    ASSERT_EQ(automat->OpenLogFile(), 0);
    automat->_bRunning = 1;
    SubErrHand *errors = SubErrHand::GetInstance();
    ASSERT_NE(errors, nullptr);
    errors->SetMessage("%s", "the picture server went away");
    ASSERT_EQ(automat->AutomatLogText(u"   /cache/hires/kettle.jpg", 4, 1), 0);
    ASSERT_EQ(automat->AutomatLogText(u"Document from previous crash unlocked", 2, 1), 0);
    ASSERT_EQ(automat->AutomatLogError(ZTErr::ERR_SUBSYS, 1, 1, 0), 0);
    ASSERT_EQ(automat->AutomatLogText(u"plain", 2, 0), 0);
    EXPECT_EQ(ui->reported,
              (std::vector<std::string>{"4    /cache/hires/kettle.jpg", "2 Document from previous crash unlocked",
                                        "1 the picture server went away", "2 plain"}));
    std::istringstream lines(Logged());
    std::vector<std::string> logged;
    for (std::string line; std::getline(lines, line);)
        logged.push_back(line);
    ASSERT_EQ(logged.size(), 4u) << Logged();
    // A stamped line: the local date and time, a blank, the text.
    const std::string texts[] = {"   /cache/hires/kettle.jpg\r", "Document from previous crash unlocked\r",
                                 "the picture server went away\r"};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_GT(logged[i].size(), texts[i].size() + 1) << logged[i];
        const std::string stamp = logged[i].substr(0, logged[i].size() - texts[i].size());
        EXPECT_EQ(logged[i].substr(stamp.size()), texts[i]);
        int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
        EXPECT_EQ(std::sscanf(stamp.c_str(), "%d.%d.%d %d:%d:%d ", &day, &month, &year, &hour, &minute, &second), 6)
            << logged[i];
        EXPECT_EQ(stamp.back(), ' ') << logged[i];
    }
    EXPECT_EQ(logged[3], "plain\r");
}

TEST_F(ModAutomatOldTest, TheEngineShowsItsCycleInTheUserInterfaceModuleAndTakesItsCancel) {
    auto *ui = new RecordingUi; // the module manager owns it
    Queue(9801, 10, 1001);
    automat->GetSettings().TimeInterval = 5;
    ASSERT_EQ(automat->Start(), 0);
    ASSERT_GE(ui->calls.size(), 2u);
    EXPECT_EQ(ui->calls[0], "show 1");
    EXPECT_EQ(ui->calls[1].rfind("job 9801 ", 0), 0u) << ui->calls[1];
    EXPECT_NE(ui->calls[1].find(" ("), std::string::npos) << "the object text, then the job type: " << ui->calls[1];
    EXPECT_GT(ui->updates, 0);
    // The countdown shows the seconds left.
    automat->_aJobKeys.FreeBlock();
    automat->_bCycleActive = 0;
    automat->_nLastCycleTicks = 6000;
    Pin(6000 + 120);
    int32_t remaining = 0;
    automat->StartCycle(remaining);
    EXPECT_EQ(ui->calls.back(), "wait 3");
    // No request: nothing changes; a request stops the running jobs.
    automat->_bCycleActive = automat->_bBusy = 1;
    EXPECT_EQ(automat->CancelJobs(), 0);
    EXPECT_EQ(automat->_bRunning, 1);
    ui->cancel = 1;
    Pin(7000);
    EXPECT_EQ(automat->CancelJobs(), 1);
    EXPECT_EQ(automat->_bRunning, 0);
    EXPECT_EQ(automat->_bCycleActive, 0);
    EXPECT_EQ(automat->_bBusy, 0);
    EXPECT_EQ(automat->_nLastCycleTicks, 7000);
}

TEST_F(ModAutomatOldTest, TheLogoutStopsTheAutomatAndTheQuitIsLogged) {
    ASSERT_EQ(automat->OpenLogFile(), 0);
    automat->_bRunning = automat->_bCycleActive = automat->_bBusy = 1;
    automat->Logout();
    EXPECT_EQ(automat->_bRunning, 0);
    EXPECT_EQ(automat->_bCycleActive, 0);
    EXPECT_EQ(automat->_bBusy, 0);
    ASSERT_EQ(automat->PrepareQuit(), 0);
    const std::string logged = Logged();
    const size_t stopped = logged.find(" Automat stopped\r\n");
    const size_t logout = logged.find(" User log-out\r\n");
    const size_t quit = logged.find(" Quit the Automat Auto-1\r\n");
    EXPECT_NE(stopped, std::string::npos) << logged;
    EXPECT_LT(stopped, logout) << logged;
    EXPECT_LT(logout, quit) << logged;
    EXPECT_NE(quit, std::string::npos) << logged;
    // Outside automation mode neither logs anything.
    app.automation = 0;
    const size_t before = Logged().size();
    automat->_bRunning = 1;
    automat->Logout();
    ASSERT_EQ(automat->PrepareQuit(), 0);
    EXPECT_EQ(Logged().size(), before);
    EXPECT_EQ(automat->_bRunning, 1);
}

// The documents module with one open database document, and the settings module with its field
// highlight, as the mark handler asks them.
class MarkDocuments : public IxModule, public testsupport::DokuModuleDouble {
public:
    MarkDocuments() : IxModule(1002) {}
};

class MarkSettings : public IxModule, public testsupport::ConfigModuleDouble {
public:
    MarkSettings() : IxModule(1013) {
        data.HighlightModes[ConfigData::kFields] = 1;
        data.HighlightColors[ConfigData::kFields] = IxRgbColor(10, 20, 30);
    }
    ConfigData *GetConfigData() override { return &data; }
    ConfigData data;
};

// In automation mode the application's mark handler draws placeholders with the running job's
// change markers: a PDF job's from its settings (mode 2 framed as style 5, each colour cut to
// 255), an e-proof job's and a PDF job without settings from the settings module's field
// highlight; a job of another type, or an automat that is not running, draws them plain.
TEST_F(ModAutomatOldTest, TheMarkHandlerDrawsPlaceholdersWithTheRunningJobsChangeMarkers) {
    app.automation = 1;
    auto *documents = new MarkDocuments; // the module manager owns both
    new MarkSettings;
    const IxUIDRef document(9, 1);
    ASSERT_EQ(documents->documents.Add(document), 0);
    Sql("UPDATE jse SET jseplhc = '2,300,10,10' WHERE jsekeyi = 1");
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
    AppMarkEventReceiver marks(&app);
    const struct {
        const char *what;
        int32_t running;
        int16_t type;
        int32_t settings;
        int32_t style;
        IxRgbColor color;
    } cases[] = {
        {"PDF job with settings", 1, 11, 1, 5, IxRgbColor(255, 10, 10)},
        {"certified document with settings", 1, 17, 1, 5, IxRgbColor(255, 10, 10)},
        {"PDF job without settings", 1, 11, 0, 1, IxRgbColor(10, 20, 30)},
        {"e-proof job", 1, 1, 0, 1, IxRgbColor(10, 20, 30)},
        {"component areas job", 1, 10, 1, 0, IxRgbColor()},
        {"automat not running", 0, 11, 1, 0, IxRgbColor()},
    };
    for (const auto &c : cases) {
        automat->_bRunning = c.running;
        automat->_aCurrJob.aqujobs = c.type;
        automat->_aCurrJob.aqujsekeyi = c.settings;
        IxMarkDrawData data;
        EXPECT_EQ(marks.CanDrawMarkType(document, IxUIDRef(), IxMarkType::PlhMark, 0, data), 1) << c.what;
        EXPECT_EQ(data.GetStyle(), c.style) << c.what;
        EXPECT_TRUE(data.GetColor() == c.color) << c.what;
    }
}

} // namespace mod_automat_old_test

namespace mod_automat_old_test {

// The settings dump takes the settings module's selected cache configuration and both highlights
// (fields as placeholders, Internet texts as core text) from its configuration data.
TEST_F(ModAutomatOldTest, TheSettingsDumpShowsTheCacheConfigurationAndBothHighlightsOfTheSettingsModule) {
    app.automation = 1;
    auto *config = new MarkSettings; // the module manager owns it
    ASSERT_EQ(config->data.FileAccessList.Add(ZTWString(u"Office"), 1), 0);
    ASSERT_EQ(config->data.FileAccessList.Add(ZTWString(u"Shared cache"), 2), 0);
    config->data.FileAccessIndex = 1;
    config->data.HighlightModes[ConfigData::kInternet] = 3;
    config->data.HighlightColors[ConfigData::kInternet] = IxRgbColor(0, 255, 0);
    ASSERT_EQ(automat->OpenLogFile(), 0);
    AutoSettings settings;
    ASSERT_EQ(settings.Assign(automat->GetSettings()), 0);
    ASSERT_EQ(automat->SetSettings(settings, 1), 0);
    std::string logged = Logged();
    for (const char *line :
         {"  Cache configuration: Shared cache\r\n", "  Show placeholders: Color (RGB:10,20,30), Draw mode: 1\r\n",
          "  Show core text: Color (RGB:0,255,0), Draw mode: 3\r\n"})
        EXPECT_NE(logged.find(line), std::string::npos) << line << logged;

    // Without a selected configuration and with the highlights off.
    config->data.FileAccessIndex = -1;
    config->data.HighlightModes[ConfigData::kFields] = 0;
    config->data.HighlightModes[ConfigData::kInternet] = 0;
    ASSERT_EQ(automat->SetSettings(settings, 1), 0);
    logged = Logged().substr(logged.size());
    for (const char *line :
         {"  Cache configuration:  --- \r\n", "  Show placeholders: No\r\n", "  Show core text: No\r\n"})
        EXPECT_NE(logged.find(line), std::string::npos) << line << logged;
}

} // namespace mod_automat_old_test
