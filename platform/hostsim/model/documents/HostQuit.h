// A quit the plug-in asks for (0x7F2100 on the session): the quit receivers are asked at once,
// and without a veto the quit waits for the application loop, since the plug-in asking is
// unloaded by it. In the headless host the test driving the host is that loop.
#pragma once

namespace hostsim {

class ImplementationTable;

class HostQuit {
public:
    static bool IsPending();
    // Ends the session when a quit waits; false when none did.
    static bool RunPending();
    // Whether the quit asked for was a failed one: the work the session was started for could
    // not start. Kept until Reset.
    static bool HasFailed();
    static void Reset();
};

void RegisterQuitImplementations(ImplementationTable &table);

} // namespace hostsim
