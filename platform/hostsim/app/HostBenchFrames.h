// The host program's bare page build, without a plug-in: the text frames of a saved document (the
// spreads' pages, every frame holding a story, with its place and its text) made again in a new
// document of the same spreads through the host's own model, and that document saved, N times in
// one process. Each run prints
//   frames <run> <frames> <milliseconds>
// from the new document to the saved file; reading the saved document stays outside.
#pragma once

#include <cstdint>
#include <ostream>

#include "platform/hostsim/app/HostAppOptions.h"

namespace hostsim::app {

class HostBenchFrames {
public:
    // Runs the options' benchmark and answers the exit code: kExitQuit when every run saved its
    // document, kExitStartFailed with the reason on err when one did not.
    static int32_t Run(const HostAppOptions &options, std::ostream &out, std::ostream &err);
};

} // namespace hostsim::app
