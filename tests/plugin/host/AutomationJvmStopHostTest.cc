// The host program run as the operator's main job runs it, with the plug-in of the build's own
// layout (its Java classes beside it): a collect job merges its files through the Java machine the
// job starts, and a stop by SIGTERM afterwards ends the host as a stop without the machine does:
// exit 0, no crash report in the working folder, the queue, the automaton's claims and the log
// as after any other stop.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/plugin/host/AutomationOutputHostFixture.h"
#include "tests/support/HostProgramRun.h"
#include "tests/support/TestPdf.h"

namespace automation_jvm_stop_host_test {

using automationhost::AutomationOutputHostFixture;

struct StopCase {
    const char *name;
    bool collect; // a collect job runs first, which starts the machine
};

class AutomationJvmStopHostTest : public AutomationOutputHostFixture, public ::testing::WithParamInterface<StopCase> {
protected:
    // Waits while the host runs until the log holds the text; false when the host ended or
    // the bound passed first.
    bool WaitLogged(const std::string &text, const testsupport::HostProgramRun &host) {
        for (int i = 0; i < 1800; ++i) {
            if (Log().find(text) != std::string::npos)
                return true;
            if (!host.Signal(0))
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return Log().find(text) != std::string::npos;
    }
};

TEST_P(AutomationJvmStopHostTest, AStopEndsTheHostAsAnyOtherStop) {
    const StopCase &c = GetParam();
    Env("VESK_JAVA_PATH", VESK_JVM_DIR);
    WriteProfile({{"Automat Settings", "JobType", "18"}});
    // A row of a type this automaton does not work: every stop leaves it as it was.
    Queue({.key = 11790, .type = 11});

    const std::string pdfs = folder.Local("pdfs");
    const std::string commands = Output() + "/AutomatCmds/IntoOnePDF_Cmd_11781.txt";
    if (c.collect) {
        std::filesystem::create_directories(pdfs);
        testsupport::WritePdf(pdfs + "/a.pdf", {101, 102});
        testsupport::WritePdf(pdfs + "/b.pdf", {201});
        AddJobSetting({.key = 11780, .name = "Collect", .type = 18, .texts = {"", Shown(Output()).c_str(), "", ""}});
        Queue({.key = 11781, .type = 18, .setting = 11780});
        Sql("UPDATE aqu SET aqulf4i = 2, aqutf2c = 'IntoOnePDF_Cmd_11781.txt' WHERE aqukeyi = 11781");
        std::filesystem::create_directories(Output() + "/AutomatCmds");
        std::ofstream(commands, std::ios::binary)
            << "3,3," << Shown(pdfs + "/b.pdf") << "\r\n1,2," << Shown(pdfs + "/a.pdf") << "\r\n";
    }
    const std::string before = Text("SELECT COUNT(*) FROM epr");

    // The working folder is the test's own: a crash report of the machine would land there.
    const std::string working = folder.Local("working");
    std::filesystem::create_directories(working);
    testsupport::HostProgramRun host(LAYOUT_HOST);
    {
        const std::filesystem::path here = std::filesystem::current_path();
        std::filesystem::current_path(working);
        const bool started =
            host.Start({"--plugin", VESK_BUILT_PLUGIN_MODULE, "--profile", Profile(), "--host-profile", HostProfile(),
                        "--automation", "--locale", "5", "--app-folder", folder.Local("app"), "--quit-after", "400"},
                       {{"ASAN_OPTIONS", "detect_leaks=0:intercept_tls_get_addr=0"}});
        std::filesystem::current_path(here);
        ASSERT_TRUE(started);
    }
    const bool reached = WaitLogged(c.collect ? " The jobs are done" : " No suitable job is", host);
    ASSERT_TRUE(host.Signal(SIGTERM));
    const testsupport::HostProgramResult r = host.Wait(std::chrono::seconds(120));
    ASSERT_TRUE(reached) << Log() << r.err;
    EXPECT_FALSE(r.timedOut) << Log();
    EXPECT_EQ(r.signal, 0) << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Files(working), std::vector<std::string>{}) << r.err;

    if (c.collect) {
        // Found beside the module and merged in page order; the row and its command file go.
        EXPECT_EQ(Log().find("Can't locate Java class"), std::string::npos) << Log();
        const std::string merged = pdfs + "/MultiPDF_11781_2.pdf";
        EXPECT_TRUE(testsupport::QpdfCheck(merged)) << Log();
        EXPECT_EQ(testsupport::PageWidths(merged), (std::vector<int>{101, 102, 201}));
        EXPECT_EQ(Row(11781, "aqukeyi"), "");
        EXPECT_FALSE(std::filesystem::exists(commands));
    }
    // The other row untouched, no row left claimed by the automaton, which would count as
    // crashed at its next start.
    EXPECT_EQ(Text("SELECT COALESCE(aquwrkc, '') || '|' || aquspes || '|' || aqutrys || '|' || "
                   "COALESCE(aquerrc, '') FROM aqu WHERE aqukeyi = 11790"),
              "|0|3|");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu WHERE aquwrkc = '" + std::string(automationhost::kAutomatName) + "'"),
              "0");
    // The automaton stopped and logged out, its session record marked so.
    const std::vector<size_t> order = InOrder({" Quit the Automat ", " Automat stopped\r\n", " User log-out\r\n"});
    for (size_t at : order)
        EXPECT_NE(at, std::string::npos) << Log();
    const std::string log = Log();
    EXPECT_EQ(log.size() >= 15 ? log.substr(log.size() - 15) : log, " User log-out\r\n");
    EXPECT_EQ(std::stoi(Text("SELECT COUNT(*) FROM epr")), std::stoi(before) + 1);
    EXPECT_EQ(Text("SELECT eprvf1c FROM epr ORDER BY eprkeyi DESC LIMIT 1"), "Logout");
}

INSTANTIATE_TEST_SUITE_P(Stops, AutomationJvmStopHostTest,
                         ::testing::Values(StopCase{"AfterACollectJob", true}, StopCase{"WithoutTheMachine", false}),
                         [](const ::testing::TestParamInfo<StopCase> &info) { return std::string(info.param.name); });

} // namespace automation_jvm_stop_host_test
