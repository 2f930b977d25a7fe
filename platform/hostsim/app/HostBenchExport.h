// The host program's bare export, without a plug-in: a saved document opened, exported as PDF with
// a named export style of the host profile and closed, N times in one process. Each run prints
//   export <run> <milliseconds>
// and the end the median time and the documents per minute:
//   median-ms <milliseconds>
//   documents-per-minute <number>
#pragma once

#include <cstdint>
#include <ostream>

#include "platform/hostsim/app/HostAppOptions.h"

namespace hostsim::app {

class HostBenchExport {
public:
    // Runs the options' benchmark and answers the exit code: kExitQuit when every run wrote its
    // file, kExitStartFailed with the reason on err when one did not.
    static int32_t Run(const HostAppOptions &options, std::ostream &out, std::ostream &err);
};

} // namespace hostsim::app
