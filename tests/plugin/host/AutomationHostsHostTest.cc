// Two host programs with the plug-in in automation mode, automatons of different names on the one
// queue of the suite's server, both logged in as the one automation user: a lock the other host
// holds while it works is not released as a crash leftover, and two first openings of a document
// at once both get all its page rows.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/plugin/host/AutomationOutputHostFixture.h"
#include "tests/support/HostProgramRun.h"
#include "tests/support/TestPdf.h"

namespace automation_hosts_host_test {

using automationhost::AutomationOutputHostFixture;
using automationhost::kFlyerDok;
using automationhost::kFlyerDvf;
using automationhost::kFlyerKav;

constexpr const char *kOtherName = "Night-Run-2";
constexpr const char *kLeftover = "Document from previous crash unlocked";

class AutomationHostsHostTest : public AutomationOutputHostFixture {
protected:
    void SetUp() override {
        AutomationOutputHostFixture::SetUp();
        // The flyer's first opening writes its page rows.
        Sql("DELETE FROM dpg WHERE dpgdokkeyi = " + std::to_string(kFlyerDok));
    }
    void TearDown() override {
        for (auto &run : m_runs)
            if (run->Signal(0)) {
                SignalOrFail(*run, SIGCONT);
                SignalOrFail(*run, SIGTERM);
                run->Wait(std::chrono::seconds(60));
            }
        m_runs.clear();
        AutomationOutputHostFixture::TearDown();
    }
    static void SignalOrFail(const testsupport::HostProgramRun &run, int signal) {
        if (!run.Signal(signal))
            ADD_FAILURE() << "the host did not take signal " << signal;
    }

    // A save job of the flyer for the automaton of that name. The flyer's variant gets the type its
    // rights ask for, so that the automaton may store it on the file server.
    void QueueFlyerSave(int32_t key, const char *automaton, int16_t tries) {
        Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = " + std::to_string(kFlyerKav));
        AddJobSetting({.key = key, .name = "Save flyer", .type = 21});
        Sql("UPDATE jse SET jsewrkc = '" + std::string(automaton) + "' WHERE jsekeyi = " + std::to_string(key));
        Queue({.key = key + 1, .type = 21, .setting = key, .tries = tries});
    }
    // A PDF job of the whole flyer for the automaton of that name, under a name of its own.
    void QueueFlyerPdf(int32_t key, const char *automaton, const char *suffix) {
        QueueExport(key, 11, automationhost::kPdfStyle, ("$(DocVar)-" + std::string(suffix)).c_str());
        Sql("UPDATE jse SET jsewrkc = '" + std::string(automaton) + "' WHERE jsekeyi = " + std::to_string(key));
    }

    // The second host's folders: its profile (the first one's settings under its own name, its
    // own cache), its application data with its dated log, its home.
    std::string Second(const char *sub) const { return folder.Local("second") + "/" + sub; }
    void WriteProfiles(std::vector<testsupport::ProfileIniValue> second, const char *types = "11") {
        std::u16string cache;
        ASSERT_TRUE(psys::MapToWindowsPath(Second("cache"), cache));
        second.push_back({"Automat Settings", "Name", kOtherName});
        second.push_back({"General", "CachePath", psys::Utf16ToUtf8(cache)});
        second.push_back({"Automat Settings", "JobType", types});
        ASSERT_NO_FATAL_FAILURE(WriteProfile(second));
        for (const char *sub : {"local", "home", "config", "cache", "app/Presets/InDesign Workspaces"})
            std::filesystem::create_directories(Second(sub));
        std::filesystem::copy(Profile(), Second("profile"), std::filesystem::copy_options::recursive);
        ASSERT_NO_FATAL_FAILURE(WriteProfile({{"Automat Settings", "JobType", types}}));
    }
    std::string SecondLog() const {
        const std::string in = Second("local") + "/zentavia/CS";
        std::string text;
        std::error_code ignored;
        for (const auto &entry : std::filesystem::directory_iterator(in, ignored))
            text += Read(entry.path().string());
        return text;
    }

    // Starts a host program: the first with the test's own folders, the second with its own.
    testsupport::HostProgramRun &StartHost(bool second) {
        m_runs.push_back(std::make_unique<testsupport::HostProgramRun>(LAYOUT_HOST));
        testsupport::HostProgramRun &run = *m_runs.back();
        const std::string profile = second ? Second("profile") : Profile();
        testsupport::Environment env = {{"ASAN_OPTIONS", "detect_leaks=0:intercept_tls_get_addr=0"}};
        if (second) {
            env.push_back({"VESK_ROAMING_APPDATA", profile + "/roaming"});
            env.push_back({"VESK_ROAMING_FOLDERS", "zentavia=" + profile});
            env.push_back({"HOME", Second("home")});
            env.push_back({"XDG_DATA_HOME", Second("local")});
            env.push_back({"XDG_CONFIG_HOME", Second("config")});
        }
        const bool started = run.Start({"--plugin", VESK_PLUGIN_MODULE, "--profile", profile, "--host-profile",
                                        HostProfile(), "--automation", "--locale", "5", "--app-folder",
                                        second ? Second("app") : AppFolder(), "--quit-after", "300"},
                                       env);
        EXPECT_TRUE(started);
        if (!second)
            std::filesystem::create_directories(AppFolder() + "/Presets/InDesign Workspaces");
        return run;
    }
    // Polls until the test holds, every host still running; false when one ended or the bound passed.
    bool WaitFor(const std::function<bool()> &test, int seconds = 180) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < until) {
            if (test())
                return true;
            for (auto &run : m_runs)
                if (!run->Signal(0))
                    return test();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return test();
    }
    std::string FlyerLock() {
        return Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = " + std::to_string(kFlyerDvf));
    }
    std::string PageRows() {
        return Text("SELECT COUNT(*) FROM dpg WHERE dpgdokkeyi = " + std::to_string(kFlyerDok) +
                    " AND dpgkavkeyi = " + std::to_string(kFlyerKav));
    }
    std::string FlyerPages() {
        return Text("SELECT doksnli - doksnei + 1 FROM dok WHERE dokkeyi = " + std::to_string(kFlyerDok) +
                    " AND dokkavkeyi = " + std::to_string(kFlyerKav));
    }

    std::vector<std::unique_ptr<testsupport::HostProgramRun>> m_runs;
};

// The second host holds the flyer, locked in the automation user's name for its save job, while
// the first takes a save job on it: the first's job fails naming the second automaton and its job
// and waits, the lock left alone (no crash leftover released: the stopped host still lives), and
// once the second is done it does its job. Both saves are stored and the flyer ends free.
TEST_F(AutomationHostsHostTest, ALockAnotherHostHoldsIsNotReleasedAsACrashLeftover) {
    QueueFlyerSave(11900, kOtherName, 3);
    // Enough tries to outlast the second host's job.
    QueueFlyerSave(11910, automationhost::kAutomatName, 99);
    // A job delay of ten seconds keeps the document open while the second host's job runs.
    ASSERT_NO_FATAL_FAILURE(WriteProfiles({{"Automat Settings", "JobDelay", "600"}}, "21"));

    testsupport::HostProgramRun &second = StartHost(true);
    ASSERT_TRUE(WaitFor([&] {
        return FlyerLock() == automationhost::kAutomatUser && Row(11901, "aquwrkc") == kOtherName;
    })) << SecondLog();
    // Held while it works: stopped in its job delay (its open's writes done), it stays the live
    // holder of its row and of the lock.
    ASSERT_TRUE(WaitFor([&] { return SecondLog().find(" Update document") != std::string::npos; })) << SecondLog();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_TRUE(second.Signal(SIGSTOP));
    StartHost(false);
    ASSERT_TRUE(WaitFor([&] {
        return Row(11911, "aquerrc").find("locked") != std::string::npos || Row(11911, "aqukeyi").empty();
    })) << Log();
    EXPECT_EQ(Row(11911, "aquerrc"), "The document is locked. (variant file 610, locked by AUTOMAT for the Automat " +
                                         std::string(kOtherName) + " at work on job 11901)")
        << Log();
    EXPECT_EQ(FlyerLock(), automationhost::kAutomatUser);
    EXPECT_EQ(Row(11901, "aquwrkc"), kOtherName);
    EXPECT_EQ(Row(11901, "aquspes"), "0");
    EXPECT_EQ(Log().find(kLeftover), std::string::npos) << Log();

    ASSERT_TRUE(second.Signal(SIGCONT));
    ASSERT_TRUE(WaitFor([&] { return Text("SELECT COUNT(*) FROM aqu") == "0"; })) << Log() << SecondLog();
    EXPECT_EQ(Text("SELECT dvfvnrs FROM dvf WHERE dvfkeyi = " + std::to_string(kFlyerDvf)), "3");
    EXPECT_EQ(FlyerLock(), "");
    EXPECT_EQ(Log().find(kLeftover), std::string::npos) << Log();
    EXPECT_EQ(SecondLog().find(kLeftover), std::string::npos) << SecondLog();
    EXPECT_EQ(Log().find(" is dead ("), std::string::npos) << Log();
    EXPECT_EQ(PageRows(), FlyerPages());
}

// Two hosts open the flyer for the first time at once; a page row another client writes between
// the read of the pages and the write of the missing ones (a trigger writes page 2 when page 1 is
// written) is taken as it is: no job fails, every page has its one row, the other's row kept.
TEST_F(AutomationHostsHostTest, APageRowWrittenMeanwhileByAnotherClientIsTakenAndNoJobFails) {
    Sql("CREATE TRIGGER other_writer BEFORE INSERT ON dpg WHEN NEW.dpgsnrs = 0 BEGIN "
        "INSERT OR IGNORE INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpgimpc) "
        "VALUES (NEW.dpgdokkeyi, NEW.dpgkavkeyi, 1, 'other'); END");
    QueueFlyerPdf(11920, kOtherName, "second");
    QueueFlyerPdf(11930, automationhost::kAutomatName, "first");
    ASSERT_NO_FATAL_FAILURE(WriteProfiles({}));

    StartHost(true);
    StartHost(false);
    ASSERT_TRUE(WaitFor([&] {
        return Text("SELECT COUNT(*) FROM aqu") == "0" || Text("SELECT COUNT(*) FROM aqu WHERE aquspes <> 0") != "0";
    })) << Log()
        << SecondLog();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu"), "0") << Text("SELECT aquerrc FROM aqu") << Log() << SecondLog();
    for (const char *name : {"Autumn_main-first.pdf", "Autumn_main-second.pdf"})
        EXPECT_EQ(testsupport::QpdfPageCount(ProjectFolder() + "/" + name), 4) << name;
    EXPECT_EQ(PageRows(), FlyerPages());
    EXPECT_EQ(Text("SELECT COUNT(*) FROM dpg WHERE dpgdokkeyi = " + std::to_string(kFlyerDok) +
                   " AND dpgsnrs = 1 AND dpgimpc = 'other'"),
              "1");
}

} // namespace automation_hosts_host_test
