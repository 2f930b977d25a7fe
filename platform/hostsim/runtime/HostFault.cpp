/*
 * Sends each fault to one process-wide handler; a handler that returns lets the faulting code
 * carry on, so callers of ReportFault must leave a sound state afterwards.
 */
#include "platform/hostsim/runtime/HostFault.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace hostsim {

namespace {
FaultHandler &CurrentFaultHandler() {
    static FaultHandler handler;
    return handler;
}
} // namespace

FaultHandler SetFaultHandler(FaultHandler handler) {
    return std::exchange(CurrentFaultHandler(), std::move(handler));
}

void ReportFault(const std::string &text) {
    if (auto &handler = CurrentFaultHandler()) {
        handler(text);
        return;
    }
    std::fprintf(stderr, "host fault: %s\n", text.c_str());
    std::abort();
}

} // namespace hostsim
