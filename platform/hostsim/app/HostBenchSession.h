// The host program's runtime for a benchmark without a plug-in: the host profile's presets, the
// headless UI, alerts written to the error stream, and the runtime reset again at the end; and the
// timed runs, each printed as "<label> <run> [<detail>] <milliseconds>".
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/hostsim/app/HostAppOptions.h"

namespace hostsim::app {

class HostBenchSession {
public:
    HostBenchSession(const HostAppOptions &options, std::ostream &err);
    ~HostBenchSession();
    HostBenchSession(const HostBenchSession &) = delete;
    HostBenchSession &operator=(const HostBenchSession &) = delete;

    // A path of the command line, absolute against the working folder.
    static std::string Absolute(const std::string &path);

    // Runs once() the options' number of times; a run answers the reason it failed, empty when it
    // did its work. The runs' milliseconds, up to the first failure; ok false after one.
    std::vector<double> TimeRuns(const std::string &label, const std::string &detail,
                                 const std::function<std::string()> &once, std::ostream &out, bool &ok);

private:
    const HostAppOptions &m_options;
    std::ostream &m_err;
};

} // namespace hostsim::app
