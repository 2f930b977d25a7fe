// Drives the headless host in a test: a fresh host per driver, host faults (a release below zero,
// an object held when its database closes) failing the test that caused them unless the test
// expects them, plug-ins loaded as the host loads them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsim/cmd/Alerts.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/Session.h"

namespace testsupport {

class HostDriver {
public:
    HostDriver() {
        hostsim::HostRuntime::Reset();
        fPrevious = hostsim::SetFaultHandler([this](const std::string &text) {
            if (fExpectFaults)
                fFaults.push_back(text);
            else
                ADD_FAILURE() << "host fault: " << text;
        });
    }
    ~HostDriver() {
        // Shut-down runs under this driver's handler: an object still held fails the test.
        hostsim::HostRuntime::Reset();
        hostsim::SetFaultHandler(fPrevious);
    }
    HostDriver(const HostDriver &) = delete;
    HostDriver &operator=(const HostDriver &) = delete;

    hostsim::HostRuntime &Host() { return hostsim::HostRuntime::Get(); }
    IPMUnknown *Session() { return GetExecutionContextSession(); }

    // Loads a plug-in; the empty text when it loaded, else the host's reason.
    std::string LoadPlugIn(const std::string &path) {
        std::string error;
        return Host().LoadPlugIn(path, error) ? std::string() : (error.empty() ? "refused" : error);
    }

    // Idle on a virtual clock: advances it, then runs one idle pass; answers how many tasks ran.
    int32_t RunIdle(uint64_t advanceMilliseconds = 0) {
        auto &pump = hostsim::IdlePump::Get();
        if (!fVirtualClock) {
            pump.UseVirtualClock(0);
            fVirtualClock = true;
        }
        pump.Advance(advanceMilliseconds);
        return pump.RunIdle();
    }

    // The next shown alert is answered with the button at that position (1 to 3).
    void AnswerNextAlert(int16_t button) { hostsim::HostAlerts::Get().QueueAnswer(button); }
    std::vector<hostsim::AlertRecord> TakeAlerts() { return hostsim::HostAlerts::Get().TakeAlerts(); }

    bool Undo(IDataBase *db) { return hostsim::CommandProcessor::Get().Undo(db); }
    bool Redo(IDataBase *db) { return hostsim::CommandProcessor::Get().Redo(db); }

    // From here on faults are recorded for TakeFaults instead of failing the test.
    void ExpectFaults() { fExpectFaults = true; }
    std::vector<std::string> TakeFaults() { return std::exchange(fFaults, {}); }

private:
    hostsim::FaultHandler fPrevious;
    bool fExpectFaults = false;
    bool fVirtualClock = false;
    std::vector<std::string> fFaults;
};

} // namespace testsupport
