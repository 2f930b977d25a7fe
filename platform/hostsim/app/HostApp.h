// The host program: loads one plug-in through the host's loader (dlopen, GetPlugIn, the
// registrations, the class resource, the start-up services) and runs the host's loop: idle passes
// when an idle task is due (at least every idle interval), the scheduled commands, and a quit
// that waits (HostQuit), until the host quits. The profile folder becomes the maker's folder of
// the roaming application data through the platform layer's roaming map (the rest of the roaming
// folder is DIR/roaming); the automation mode and the host's clock reach the plug-in's own copy of
// the platform layer through the environment and the clock's entry point. Every alert is answered
// with its default button and printed to the error stream.
#pragma once

#include <csignal>
#include <cstdint>
#include <ostream>

#include "platform/hostsim/app/HostAppOptions.h"

namespace hostsim::app {

inline constexpr int32_t kExitQuit = 0;
inline constexpr int32_t kExitBadOptions = 1;
inline constexpr int32_t kExitNotLoaded = 2;
inline constexpr int32_t kExitStartFailed = 3;
inline constexpr int32_t kExitQuitAfter = 4;
// The plug-in quit because the work it was started for could not start (an automation that
// cannot log in).
inline constexpr int32_t kExitWorkFailed = 5;

// The maker's folder of the roaming application data, which the profile folder stands for.
inline constexpr const char *kMakerFolder = "zentavia";

class HostApp {
public:
    // Runs the host as the options say and answers the exit code. A non-zero *stop (a signal's)
    // quits through the host's quit path at the next pass.
    static int32_t Run(const HostAppOptions &options, std::ostream &err, const volatile std::sig_atomic_t *stop);
};

} // namespace hostsim::app
