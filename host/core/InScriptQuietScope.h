// Keeps alerts, dialogs and the progress bar quiet while one host script request runs, as the
// request asks, and puts everything back when it ends (in the reverse order of the changes).
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/HostInterfaces.h"

class SuppressProgressBarDisplay;

class InScriptQuietScope {
public:
    // Without a request the scope does nothing.
    explicit InScriptQuietScope(IScriptCall *request);
    ~InScriptQuietScope();
    InScriptQuietScope(const InScriptQuietScope &) = delete;
    InScriptQuietScope &operator=(const InScriptQuietScope &) = delete;

private:
    IScriptCall *m_request = nullptr;
    int16_t m_showAlerts = 0;
    int16_t m_dialogsSuppressed = 0;
    int16_t m_interactive = 0;
    SuppressProgressBarDisplay *m_progress = nullptr;
};
