// layout-host: the headless host program (platform/hostsim/app/HostApp.h says what it does).
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "platform/hostsim/app/HostApp.h"
#include "platform/hostsim/app/HostBenchExport.h"
#include "platform/hostsim/app/HostBenchFrames.h"
#include "platform/hostsim/app/HostAppOptions.h"

namespace {

volatile std::sig_atomic_t gStop = 0;

void OnStopSignal(int) {
    gStop = 1;
}

} // namespace

int main(int argc, char **argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    hostsim::app::HostAppOptions options;
    std::string error;
    if (!hostsim::app::ParseHostAppOptions(args, options, error)) {
        std::cerr << "layout-host: " << error << "\n" << hostsim::app::HostAppUsage();
        return hostsim::app::kExitBadOptions;
    }
    if (options.help) {
        std::cout << hostsim::app::HostAppUsage();
        return hostsim::app::kExitQuit;
    }
    if (!options.benchExport.empty())
        return hostsim::app::HostBenchExport::Run(options, std::cout, std::cerr);
    if (!options.benchFrames.empty())
        return hostsim::app::HostBenchFrames::Run(options, std::cout, std::cerr);
    // SIGTERM and SIGINT quit through the host's quit path at the next pass; a wait ends early.
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    return hostsim::app::HostApp::Run(options, std::cerr, &gStop);
}
