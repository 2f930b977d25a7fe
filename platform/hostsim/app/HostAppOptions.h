// The host program's command line: what to load, where the profile and the home folder are, the
// host's own settings, the automation mode, the clock and how the run ends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hostsim::app {

struct HostAppOptions {
    std::string plugIn;
    std::string profile;
    std::string home;        // empty: $HOME as it is
    std::string hostProfile; // the host's presets (VESK_HOSTSIM_PROFILE)
    std::string appFolder;   // the host's installation folder (VESK_HOSTSIM_APP_FOLDER)
    std::optional<int16_t> locale;
    std::vector<uint32_t> plugInsPresent;
    bool automation = false;
    bool virtualClock = false;
    std::optional<int64_t> virtualStart; // seconds since 1970; none: the real time at start
    uint32_t idleMilliseconds = 500;
    std::optional<uint32_t> exitWhenIdle; // idle passes in a row
    std::optional<uint32_t> quitAfterSeconds;
    bool help = false;
    // The bare export benchmark without a plug-in (HostBenchExport.h): the saved document, the
    // export style, the runs and the folder the PDF goes to.
    std::string benchExport;
    std::string pdfStyle;
    uint32_t benchRuns = 20;
    std::string benchOutput;
    // The bare page build (HostBenchFrames.h): the saved document whose text frames are made again.
    std::string benchFrames;
};

// Parses the arguments after the program's name; false with the reason in error.
bool ParseHostAppOptions(const std::vector<std::string> &args, HostAppOptions &options, std::string &error);

// The usage text, one option a line.
std::string HostAppUsage();

} // namespace hostsim::app
