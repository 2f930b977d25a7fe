// layout-host as a process, loading the test plug-in (HostAppPlugIn.cc), which notes what it sees
// into an events file: the exit codes and their reasons, the start in the profile folder, idle on
// the virtual clock that the plug-in's platform clock follows, the ways a run ends, alerts.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/HostProgramRun.h"
#ifdef VESK_DEMO_FLYER
#include "tests/support/TestPdf.h"
#endif
#include "tests/support/TempFolder.h"

namespace layout_host_test {

using testsupport::Environment;
using testsupport::HostProgramResult;
using testsupport::HostProgramRun;

std::vector<std::string> ReadLines(const std::string &file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool Has(const std::vector<std::string> &lines, const std::string &line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Each event's first word.
std::vector<std::string> Names(const std::vector<std::string> &lines) {
    std::vector<std::string> names;
    for (const std::string &line : lines)
        names.push_back(line.substr(0, line.find(' ')));
    return names;
}

mode_t ModeOf(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class LayoutHostTest : public ::testing::Test {
protected:
    std::string Profile() const { return folder.Local("profile"); }
    std::string Events() const { return folder.Local("events.txt"); }
    std::vector<std::string> Args(std::vector<std::string> more) const {
        std::vector<std::string> args = {"--plugin", HOSTAPP_TEST_PLUGIN, "--profile", Profile()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    HostProgramResult Run(const std::vector<std::string> &args, Environment env = {}) {
        env.emplace_back("HOSTAPP_EVENTS", Events());
        return HostProgramRun(LAYOUT_HOST).Run(args, env, std::chrono::seconds(120));
    }

    testsupport::TempFolder folder{"layout-host"};
};

struct BadStart {
    const char *name;
    std::vector<std::string> args; // "@plugin", "@profile" and "@text" stand for the test's paths
    const char *fail;              // HOSTAPP_FAIL, or null
    int exitCode;
    std::vector<std::string> said;
};

class LayoutHostBadStart : public LayoutHostTest, public ::testing::WithParamInterface<BadStart> {};

TEST_P(LayoutHostBadStart, ExitsWithItsCodeAndSaysWhy) {
    const BadStart &c = GetParam();
    const std::string text = folder.Write("not-a-plugin.pln", "just text\n");
    std::vector<std::string> args;
    for (const std::string &a : c.args)
        args.push_back(a == "@plugin" ? HOSTAPP_TEST_PLUGIN : a == "@profile" ? Profile() : a == "@text" ? text : a);
    Environment env;
    if (c.fail)
        env.emplace_back("HOSTAPP_FAIL", c.fail);
    const HostProgramResult r = Run(args, env);
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    for (const std::string &s : c.said)
        EXPECT_NE(r.err.find(s), std::string::npos) << "missing \"" << s << "\" in:\n" << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutHostBadStart,
    ::testing::Values(
        BadStart{"UnknownOption",
                 {"--plugin", "@plugin", "--profile", "@profile", "--frobnicate"},
                 nullptr,
                 1,
                 {"unknown option --frobnicate", "usage: layout-host --plugin FILE --profile DIR"}},
        BadStart{"NoPlugIn", {"--profile", "@profile"}, nullptr, 1, {"--plugin FILE is required", "usage:"}},
        BadStart{"NoProfile", {"--plugin", "@plugin"}, nullptr, 1, {"--profile DIR is required", "usage:"}},
        BadStart{"BadNumber",
                 {"--plugin", "@plugin", "--profile", "@profile", "--idle-ms", "fast"},
                 nullptr,
                 1,
                 {"option --idle-ms takes a number from 1 to 3600000, not \"fast\""}},
        BadStart{"NotAPlugIn",
                 {"--plugin", "@text", "--profile", "@profile"},
                 nullptr,
                 2,
                 {"cannot load plug-in ", "not-a-plugin.pln"}},
        BadStart{"FailingStartHook",
                 {"--plugin", "@plugin", "--profile", "@profile", "--virtual-clock"},
                 "StartHook",
                 3,
                 {"alert error: message 90005", "start-up failed: 0x90005: message 90005"}},
        BadStart{"FailingStartup",
                 {"--plugin", "@plugin", "--profile", "@profile", "--virtual-clock"},
                 "Startup",
                 3,
                 {"start-up failed: 0x90005: message 90005"}}),
    [](const ::testing::TestParamInfo<BadStart> &info) { return std::string(info.param.name); });

// A failed start runs no idle and no quit receiver; the plug-in is still shut down on the way out.
TEST_F(LayoutHostTest, AFailedStartEndsWithoutIdleOrQuitReceivers) {
    const HostProgramResult r =
        Run(Args({"--virtual-clock", "--exit-when-idle", "3"}), {{"HOSTAPP_FAIL", "SetLanguage"}});
    ASSERT_EQ(r.exitCode, 3) << r.err;
    const std::vector<std::string> names = Names(ReadLines(Events()));
    EXPECT_TRUE(Has(names, "SetLanguage"));
    EXPECT_FALSE(Has(names, "CreatePalettes"));
    EXPECT_FALSE(Has(names, "first"));
    EXPECT_FALSE(Has(names, "MayQuit"));
    EXPECT_TRUE(Has(names, "Shutdown"));
}

// The whole run: the start in the order of the host's start-up service, the profile as
// the maker's roaming folder (the old INI looked for below DIR/roaming), the automation setting
// seen by the plug-in's own platform layer, idle passes on the virtual clock, and the quit when
// idle: five quiet passes after the one that ran the start-up command, 2.5 s on the clock.
TEST_F(LayoutHostTest, ARunStartsInTheProfileIdlesOnTheVirtualClockAndQuitsWhenIdle) {
    const std::string home = folder.Local("home");
    ASSERT_EQ(mkdir(home.c_str(), 0700), 0);
    for (const char *made : {"profile", "profile/roaming", "profile/roaming/Vesk"})
        ASSERT_EQ(mkdir(folder.Local(made).c_str(), 0755), 0) << made;
    folder.Write("profile/roaming/Vesk/VeskCS.ini", "old");
    const std::string appFolder = folder.Local("app");
    ASSERT_EQ(mkdir(appFolder.c_str(), 0700), 0);
    const HostProgramResult r =
        Run(Args({"--automation", "--virtual-clock=1000000000", "--exit-when-idle", "5", "--home", home, "--locale",
                  "4", "--app-folder", appFolder, "--plugin-present", "0xAE100"}));
    ASSERT_FALSE(r.timedOut);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> events = ReadLines(Events());
    const std::vector<std::string> expected = {
        "Startup automation=1 wall=1000000000",
        "home " + home,
        "probe wrote " + Profile() + "/CS/probe.txt",
        "old ini old at " + Profile() + "/roaming/Vesk/VeskCS.ini",
        "app folder " + appFolder,
        "plug-in 0xAE100 present",
        "Startup",
        "StartHook",
        "language 4 4",
        "SetLanguage",
        "CreatePalettes",
        "LoadModuleStates",
        // The start-up's scheduled command runs before the first idle task: the first idle's
        // login finds the version read.
        "InitVersion",
        "first idle tick+0 wall=1000000000",
        "MayQuit",
        "SaveModuleStates tick+2500 wall=1000000002",
        "PrepareQuit tick+2500 wall=1000000002",
        "Shutdown tick+2500 wall=1000000002",
    };
    EXPECT_EQ(events, expected) << r.err;
    EXPECT_EQ(folder.Read("profile/CS/probe.txt"), "probe");
    // Folders the host found keep their mode.
    EXPECT_EQ(ModeOf(Profile()), 0755u);
    EXPECT_EQ(ModeOf(Profile() + "/roaming"), 0755u);
    struct stat st;
    EXPECT_NE(stat((Profile() + "/roaming/zentavia").c_str(), &st), 0) << "the maker's folder is the profile";
}

// The time limit quits through the quit path as well, and ends with 4. The option decides the
// automation mode, whatever the environment held. A profile that is not there is made owner-only.
TEST_F(LayoutHostTest, QuitAfterQuitsThroughTheQuitPathAndEndsWithFour) {
    const HostProgramResult r = Run(Args({"--virtual-clock=86400", "--quit-after", "3"}), {{"VESK_AUTOMATION", "1"}});
    ASSERT_EQ(r.exitCode, 4) << r.err;
    const std::vector<std::string> events = ReadLines(Events());
    EXPECT_TRUE(Has(events, "Startup automation=0 wall=86400")) << r.err;
    EXPECT_TRUE(Has(events, "plug-in 0xAE100 absent"));
    EXPECT_TRUE(Has(events, "SaveModuleStates tick+3000 wall=86403"));
    EXPECT_TRUE(Has(events, "PrepareQuit tick+3000 wall=86403"));
    EXPECT_TRUE(Has(events, "Shutdown tick+3000 wall=86403"));
    EXPECT_EQ(ModeOf(Profile()), 0700u);
    EXPECT_EQ(ModeOf(Profile() + "/roaming"), 0700u);
}

// The plug-in's idle work: an alert answered with its default button and printed, a sleep that
// moves the virtual clock on instead of waiting, and a quit the plug-in asks for, which the host's
// loop runs (exit 0, though no option ends the run).
TEST_F(LayoutHostTest, AlertsSleepsAndThePlugInsOwnQuitFollowTheHost) {
    const HostProgramResult r = Run(Args({"--virtual-clock=5000", "--idle-ms", "250"}),
                                    {{"HOSTAPP_ALERT_AT", "2"}, {"HOSTAPP_SLEEP_AT", "3"}, {"HOSTAPP_QUIT_AT", "4"}});
    ASSERT_FALSE(r.timedOut);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The text's first line is its text, the lines after it its detail.
    EXPECT_NE(r.err.find("alert modal: Go on? | detail: The run waits. / For you. | button: No\n"), std::string::npos)
        << r.err;
    const std::vector<std::string> events = ReadLines(Events());
    EXPECT_TRUE(Has(events, "answer no"));
    EXPECT_TRUE(Has(events, "slept 10000 ms, wall +10"));
    EXPECT_TRUE(Has(events, "quit asked 1"));
    // The framework's idle task runs every 500 ms of the host's 250: at 0, 500 and 1000 ms, then
    // the sleep's 10 s, then at the host's first pass after them, 11250 ms.
    EXPECT_TRUE(Has(events, "SaveModuleStates tick+11250 wall=5011")) << ::testing::PrintToString(events);
    EXPECT_TRUE(Has(events, "Shutdown tick+11250 wall=5011"));
}

// A plug-in whose unattended work cannot start quits with a failure: the host's quit path runs as
// for any quit, and the program ends with 5, so that whoever started it sees the failure. A quit
// receiver's veto keeps the run, and the failure with it, until the time limit.
TEST_F(LayoutHostTest, APlugInsFailedQuitEndsWithFive) {
    const HostProgramResult r = Run(Args({"--virtual-clock", "--quit-after", "60"}), {{"HOSTAPP_FAILED_QUIT_AT", "2"}});
    ASSERT_FALSE(r.timedOut);
    ASSERT_EQ(r.exitCode, 5) << r.err;
    const std::vector<std::string> events = ReadLines(Events());
    EXPECT_TRUE(Has(events, "failed quit asked 1"));
    const std::vector<std::string> names = Names(events);
    for (const char *step : {"MayQuit", "SaveModuleStates", "PrepareQuit", "Shutdown"})
        EXPECT_TRUE(Has(names, step)) << step;

    const HostProgramResult refused = Run(Args({"--virtual-clock", "--quit-after", "4"}),
                                          {{"HOSTAPP_FAILED_QUIT_AT", "2"}, {"HOSTAPP_REFUSE_QUIT", "1"}});
    EXPECT_EQ(refused.exitCode, 4) << refused.err;
    EXPECT_TRUE(Has(ReadLines(Events()), "failed quit asked 0"));
}

// A quit the plug-in refuses keeps an idle run going; the time limit then ends the session anyway,
// saying so: Shutdown runs, the state save of an accepted quit does not.
TEST_F(LayoutHostTest, ARefusedQuitKeepsTheRunUntilTheTimeLimitEndsIt) {
    const HostProgramResult r =
        Run(Args({"--virtual-clock", "--exit-when-idle", "2", "--quit-after", "4"}), {{"HOSTAPP_REFUSE_QUIT", "1"}});
    ASSERT_EQ(r.exitCode, 4) << r.err;
    EXPECT_NE(r.err.find("the plug-in refused to quit"), std::string::npos) << r.err;
    const std::vector<std::string> names = Names(ReadLines(Events()));
    EXPECT_GE(std::count(names.begin(), names.end(), "MayQuit"), 3);
    EXPECT_FALSE(Has(names, "SaveModuleStates"));
    EXPECT_TRUE(Has(names, "Shutdown"));
}

class LayoutHostSignal : public LayoutHostTest, public ::testing::WithParamInterface<int> {};

// On the real clock, with no end of its own: the signal quits through the quit path, exit 0.
TEST_P(LayoutHostSignal, QuitsThroughTheQuitPath) {
    HostProgramRun host(LAYOUT_HOST);
    ASSERT_TRUE(host.Start(Args({"--idle-ms", "20"}), {{"HOSTAPP_EVENTS", Events()}}));
    bool idle = false;
    for (int i = 0; i < 3000 && !idle; ++i) {
        idle = Has(Names(ReadLines(Events())), "first");
        if (!idle)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(idle) << "the plug-in never idled";
    ASSERT_TRUE(host.Signal(GetParam()));
    const HostProgramResult r = host.Wait(std::chrono::seconds(60));
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> names = Names(ReadLines(Events()));
    for (const char *step : {"MayQuit", "SaveModuleStates", "PrepareQuit", "Shutdown"})
        EXPECT_TRUE(Has(names, step)) << step;
}

INSTANTIATE_TEST_SUITE_P(Signals, LayoutHostSignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

#ifdef VESK_DEMO_FLYER
// --- the bare export without a plug-in ---
class LayoutHostBench : public LayoutHostTest {
protected:
    std::string HostProfile() const { return folder.Local("host-profile"); }
    HostProgramResult Bench(const std::string &style, const std::string &runs) {
        std::filesystem::create_directories(HostProfile());
        // 3 mm of bleed on each side, no marks; the current style has none.
        std::ofstream(HostProfile() + "/pdf-export-styles.tsv")
            << "style\tDemo print\t8.5039370078740157\t8.5039370078740157\t8.5039370078740157\t"
               "8.5039370078740157\t00000\t18\t6\n"
               "style\tNo bleed\t0\t0\t0\t0\t00000\t18\t6\n"
               "current\tNo bleed\n";
        return HostProgramRun(LAYOUT_HOST)
            .Run({"--bench-export", VESK_DEMO_FLYER, "--pdf-style", style, "--bench-runs", runs, "--bench-output",
                  folder.Local(""), "--host-profile", HostProfile()},
                 {}, std::chrono::seconds(120));
    }
};

// Each run opens, exports with the named style and closes; the times and their summary follow.
TEST_F(LayoutHostBench, ExportsTheSavedDocumentWithTheNamedStyleNTimes) {
    const HostProgramResult r = Bench("Demo print", "3");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream out(r.out);
    int runs = 0;
    bool median = false, perMinute = false;
    for (std::string line; std::getline(out, line);) {
        std::istringstream fields(line);
        std::string kind;
        double value = -1;
        fields >> kind;
        if (kind == "export") {
            int run = 0;
            fields >> run >> value;
            EXPECT_EQ(run, ++runs) << line;
        } else {
            fields >> value;
            median = median || kind == "median-ms";
            perMinute = perMinute || kind == "documents-per-minute";
        }
        EXPECT_GT(value, 0) << line;
    }
    EXPECT_EQ(runs, 3) << r.out;
    EXPECT_TRUE(median && perMinute) << r.out;
    // The flyer's three spreads, each with the style's bleed around it (one A4 page, two, one).
    const std::string pdf = folder.Local("bench-export.pdf");
    EXPECT_EQ(testsupport::QpdfPageCount(pdf), 3);
    EXPECT_EQ(testsupport::PageSizes(pdf), (std::vector<std::pair<int, int>>{{612, 859}, {1207, 859}, {612, 859}}));
}

// A style the host profile lacks ends the run at once with the reason and exit code 3.
TEST_F(LayoutHostBench, AStyleTheProfileLacksFailsTheFirstRun) {
    const HostProgramResult r = Bench("Press room", "5");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("run 1: the host profile has no PDF export style of that name"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("export "), std::string::npos) << r.out;
}
#endif

} // namespace layout_host_test
