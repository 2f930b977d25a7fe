#include "platform/hostsim/model/documents/HostQuit.h"

#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace hostsim {

namespace {

bool &Pending() {
    static bool pending = false;
    return pending;
}

bool &Failed() {
    static bool failed = false;
    return failed;
}

class QuitOnRequest final : public CPMUnknown<IQuitRequester> {
public:
    using CPMUnknown::CPMUnknown;
    bool16 RequestQuit() override {
        if (!AskToQuit())
            return 0;
        Pending() = true;
        return 1;
    }
    bool16 RequestFailedQuit() override {
        if (!RequestQuit())
            return 0;
        Failed() = true;
        return 1;
    }
};

} // namespace

bool HostQuit::IsPending() {
    return Pending();
}

bool HostQuit::RunPending() {
    if (!Pending())
        return false;
    Pending() = false;
    ShutDownApplication();
    return true;
}

bool HostQuit::HasFailed() {
    return Failed();
}

void HostQuit::Reset() {
    Pending() = false;
    Failed() = false;
}

void RegisterQuitImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<QuitOnRequest, IQuitRequester>(hostid::kImpl_7F2101, "QuitOnRequest"), 0);
}

} // namespace hostsim
