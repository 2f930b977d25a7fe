// Drives the headless host in a test: a fresh host per driver, host faults (a release below zero,
// an object held when its database closes) failing the test that caused them unless the test
// expects them, plug-ins loaded as the host loads them, bare documents opened, fronted, marked
// recovered and closed, idle on a virtual clock, alerts answered from a script, quitting.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsim/cmd/Alerts.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/model/HostDocuments.h"
#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/Session.h"

namespace testsupport {

class HostDriver {
public:
    HostDriver() {
        hostsim::UseHostModel();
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

    bool CanUndo(IDataBase *db) { return hostsim::CommandProcessor::Get().CountUndoSteps(db) > 0; }
    bool CanRedo(IDataBase *db) { return hostsim::CommandProcessor::Get().CountRedoSteps(db) > 0; }

    // Bare documents: a new one is fronted; closing drops its undo history.
    IDataBase *OpenDocument(const std::string &name = "Untitled-1") { return Documents().New(name); }
    void FrontDocument(IDataBase *document) { EXPECT_TRUE(Documents().SetFront(document)) << "not an open document"; }
    IDataBase *FrontDocument() { return Documents().GetFront(); }
    void MarkRecovered(IDataBase *document, bool recovered = true) {
        EXPECT_TRUE(Documents().SetRecovered(document, recovered)) << "not an open document";
    }
    void CloseDocument(IDataBase *document) { EXPECT_TRUE(Documents().Close(document)) << "not an open document"; }
    bool IsModified(IDataBase *document) { return static_cast<hostsim::HostDataBase *>(document)->IsModified(); }
    // How often the workspace refreshed the document, and the document's screen-update switch.
    int32_t CountRefreshes(IDataBase *document) { return Host().GetRefreshCount(document); }
    bool AreUpdatesOn(IDataBase *document) { return Documents().AreUpdatesOn(document); }

    // The user quits: true when nobody cancelled and the session ended.
    bool Quit() { return hostsim::QuitApplication(); }

    // The user-interface locale the host reports (WLocaleSetting::GetLocale).
    void SetUserInterfaceLocale(int16_t id) { Host().SetUserInterfaceLocale(PMLocaleId(id)); }

    // Commands of the class answer the result without running (kCancel: cancelled by the user);
    // kSuccess runs them again.
    void SetCommandClassResult(ClassID commandClass, ErrorCode result) {
        hostsim::CommandProcessor::Get().SetClassResult(commandClass, result);
    }
    ErrorCode GlobalError() { return hostsim::CommandProcessor::Get().GetError(); }

    // From here on faults are recorded for TakeFaults instead of failing the test.
    void ExpectFaults() { fExpectFaults = true; }
    std::vector<std::string> TakeFaults() { return std::exchange(fFaults, {}); }

private:
    hostsim::HostDocuments &Documents() { return hostsim::HostDocuments::Get(); }

    hostsim::FaultHandler fPrevious;
    bool fExpectFaults = false;
    bool fVirtualClock = false;
    std::vector<std::string> fFaults;
};

} // namespace testsupport
