/*
 * Sets up the host runtime for a benchmark, repeats and times the work, and resets the runtime
 * when the session ends. The options and the error stream are held by reference, so both must
 * outlive the session.
 */
#include "platform/hostsim/app/HostBenchSession.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "platform/hostsim/cmd/Alerts.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/ui/HostUI.h"

namespace hostsim::app {

// The listener is set after the reset because the alerts object that holds it is dropped when a
// runtime stops.
HostBenchSession::HostBenchSession(const HostAppOptions &options, std::ostream &err) : m_options(options), m_err(err) {
    if (!options.hostProfile.empty())
        setenv("VESK_HOSTSIM_PROFILE", Absolute(options.hostProfile).c_str(), 1);
    UseHostUI();
    HostRuntime::Reset();
    HostAlerts::Get().SetListener(
        [&err](const AlertRecord &alert) { err << "alert " << alert.kind << ": " << alert.text << std::endl; });
}

HostBenchSession::~HostBenchSession() {
    HostRuntime::Reset();
}

// In /work, "a/b" becomes "/work/a/b" and an empty path becomes "/work/". When the working folder
// can't be read, the path comes back unchanged.
std::string HostBenchSession::Absolute(const std::string &path) {
    if (!path.empty() && path[0] == '/')
        return path;
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) + "/" + path : path;
}

std::vector<double> HostBenchSession::TimeRuns(const std::string &label, const std::string &detail,
                                               const std::function<std::string()> &once, std::ostream &out, bool &ok) {
    std::vector<double> times;
    ok = true;
    // A run count of 0 does nothing and leaves ok true.
    for (uint32_t run = 1; run <= m_options.benchRuns; ++run) {
        const auto started = std::chrono::steady_clock::now();
        const std::string reason = once();
        // The clock stops before the recorded alerts are thrown away, which is done after each run
        // so that they do not pile up.
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
        (void)HostAlerts::Get().TakeAlerts();
        if (!reason.empty()) {
            m_err << "layout-host: run " << run << ": " << reason << std::endl;
            ok = false;
            break;
        }
        times.push_back(took.count());
        out << label << " " << run << " " << (detail.empty() ? "" : detail + " ") << took.count() << std::endl;
    }
    return times;
}

} // namespace hostsim::app
