// The host program's command line: every option's forms and bounds, and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsim/app/HostAppOptions.h"

namespace host_app_options_test {

using hostsim::app::HostAppOptions;
using hostsim::app::ParseHostAppOptions;

std::vector<std::string> With(std::vector<std::string> more) {
    std::vector<std::string> args = {"--plugin", "p.pln", "--profile", "prof"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(HostAppOptions, EveryOptionIsRead) {
    HostAppOptions o;
    std::string error;
    ASSERT_TRUE(ParseHostAppOptions(
        With({"--home", "/h", "--host-profile=/hp", "--app-folder", "/app", "--locale", "4", "--plugin-present",
              "0xAD300", "--plugin-present=77", "--automation", "--virtual-clock=1700000000", "--idle-ms", "100",
              "--exit-when-idle", "1300", "--quit-after=60"}),
        o, error))
        << error;
    EXPECT_EQ(o.plugIn, "p.pln");
    EXPECT_EQ(o.profile, "prof");
    EXPECT_EQ(o.home, "/h");
    EXPECT_EQ(o.hostProfile, "/hp");
    EXPECT_EQ(o.appFolder, "/app");
    ASSERT_TRUE(o.locale);
    EXPECT_EQ(*o.locale, 4);
    EXPECT_EQ(o.plugInsPresent, (std::vector<uint32_t>{0xAD300u, 77u}));
    EXPECT_TRUE(o.automation);
    EXPECT_TRUE(o.virtualClock);
    ASSERT_TRUE(o.virtualStart);
    EXPECT_EQ(*o.virtualStart, 1700000000);
    EXPECT_EQ(o.idleMilliseconds, 100u);
    ASSERT_TRUE(o.exitWhenIdle);
    EXPECT_EQ(*o.exitWhenIdle, 1300u);
    ASSERT_TRUE(o.quitAfterSeconds);
    EXPECT_EQ(*o.quitAfterSeconds, 60u);
}

TEST(HostAppOptions, DefaultsLeaveTheRunOpenOnTheRealClock) {
    HostAppOptions o;
    std::string error;
    ASSERT_TRUE(ParseHostAppOptions(With({"--virtual-clock"}), o, error)) << error;
    EXPECT_TRUE(o.virtualClock);
    EXPECT_FALSE(o.virtualStart);
    EXPECT_EQ(o.idleMilliseconds, 500u);
    EXPECT_FALSE(o.exitWhenIdle);
    EXPECT_FALSE(o.quitAfterSeconds);
    EXPECT_FALSE(o.automation);
    EXPECT_FALSE(o.locale);
    EXPECT_TRUE(o.home.empty());
    ASSERT_TRUE(ParseHostAppOptions(With({}), o, error)) << error;
    EXPECT_FALSE(o.virtualClock);
}

struct Refused {
    std::vector<std::string> args;
    const char *error;
};

class HostAppOptionsRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(HostAppOptionsRefused, NamesTheFault) {
    HostAppOptions o;
    std::string error;
    EXPECT_FALSE(ParseHostAppOptions(GetParam().args, o, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostAppOptionsRefused,
    ::testing::Values(
        Refused{With({"--verbose"}), "unknown option --verbose"}, Refused{With({"stray"}), "unknown option stray"},
        Refused{{"--profile", "prof"}, "--plugin FILE is required"},
        Refused{{"--plugin", "p.pln"}, "--profile DIR is required"},
        Refused{With({"--home"}), "option --home needs a value"},
        Refused{With({"--idle-ms", "0"}), "option --idle-ms takes a number from 1 to 3600000, not \"0\""},
        Refused{With({"--idle-ms", "12ms"}), "option --idle-ms takes a number from 1 to 3600000, not \"12ms\""},
        Refused{With({"--exit-when-idle", "-3"}),
                "option --exit-when-idle takes a number from 1 to 2147483647, not \"-3\""},
        Refused{With({"--locale", "40000"}), "option --locale takes a number from 0 to 32767, not \"40000\""},
        Refused{With({"--plugin-present", "0x"}),
                "option --plugin-present takes a number from 1 to 4294967295, not \"0x\""},
        Refused{With({"--virtual-clock", "100"}), "unknown option 100"},
        Refused{With({"--virtual-clock=soon"}), "option --virtual-clock takes seconds since 1970, not \"soon\""},
        Refused{With({"--automation=1"}), "option --automation takes no value"},
        Refused{{"--bench-export", "f", "--pdf-style", "S"},
                "--bench-export needs --pdf-style NAME and --bench-output DIR"},
        Refused{{"--bench-export", "f", "--bench-output", "o"},
                "--bench-export needs --pdf-style NAME and --bench-output DIR"},
        Refused{{"--bench-export", "f", "--pdf-style", "S", "--bench-output", "o", "--plugin", "p.pln"},
                "--bench-export runs without a plug-in"},
        Refused{{"--bench-export", "f", "--pdf-style", "S", "--bench-output", "o", "--automation"},
                "--bench-export runs without a plug-in"},
        Refused{With({"--pdf-style", "S"}),
                "--pdf-style and --bench-output belong to --bench-export or --bench-frames"},
        Refused{{"--bench-frames", "f"}, "--bench-frames needs --bench-output DIR"},
        Refused{{"--bench-frames", "f", "--bench-output", "o", "--plugin", "p.pln"},
                "--bench-frames runs alone, without a plug-in"},
        Refused{{"--bench-frames", "f", "--bench-output", "o", "--pdf-style", "S"},
                "--bench-frames runs alone, without a plug-in"},
        Refused{{"--bench-export", "f", "--pdf-style", "S", "--bench-output", "o", "--bench-runs", "0"},
                "option --bench-runs takes a number from 1 to 100000, not \"0\""}));

// The bare export needs neither plug-in nor profile.
TEST(HostAppOptions, TheBareExportIsReadWithoutAPlugIn) {
    HostAppOptions o;
    std::string error;
    ASSERT_TRUE(ParseHostAppOptions({"--bench-export", "doc.lay", "--pdf-style=Demo print", "--bench-runs", "7",
                                     "--bench-output", "out", "--host-profile", "hp"},
                                    o, error))
        << error;
    EXPECT_EQ(o.benchExport, "doc.lay");
    EXPECT_EQ(o.pdfStyle, "Demo print");
    EXPECT_EQ(o.benchRuns, 7u);
    EXPECT_EQ(o.benchOutput, "out");
    EXPECT_EQ(o.hostProfile, "hp");
    EXPECT_TRUE(o.plugIn.empty());
    ASSERT_TRUE(ParseHostAppOptions({"--bench-export", "doc.lay", "--pdf-style", "S", "--bench-output", "o"}, o, error))
        << error;
    EXPECT_EQ(o.benchRuns, 20u);
    HostAppOptions frames;
    ASSERT_TRUE(ParseHostAppOptions({"--bench-frames", "doc.lay", "--bench-output", "o", "--bench-runs", "3"}, frames,
                                    error))
        << error;
    EXPECT_EQ(frames.benchFrames, "doc.lay");
    EXPECT_EQ(frames.benchRuns, 3u);
}

} // namespace host_app_options_test
