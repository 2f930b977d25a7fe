#include "host/ui/registry/InLibUIServiceData.h"

#include "platform/hostsim/sdk/Session.h"

IInLibUIServiceData *IInLibUIServiceData::QueryFromSession() {
    IPMUnknown *session = GetExecutionContextSession();
    return session ? static_cast<IInLibUIServiceData *>(session->QueryInterface(kDefaultIID)) : nullptr;
}

InLibUIServiceData::InLibUIServiceData(IPMUnknown *boss) : CPMUnknown<IInLibUIServiceData>(boss) {}

// The members go in reverse order: the tool event manager deletes its receivers, the window
// manager its windows; the others only drop their lists.
InLibUIServiceData::~InLibUIServiceData() = default;
