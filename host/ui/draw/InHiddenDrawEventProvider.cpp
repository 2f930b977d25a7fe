/*
 * Ties the provider class to its implementation id through a factory object and answers the host's
 * questions with constants.
 */
#include "host/ui/draw/InHiddenDrawEventProvider.h"

#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_hidden_draw_event_provider {

const InFactory<InHiddenDrawEventProvider, IK2ServiceProvider> gFactory(hostid::kImpl_AD07A,
                                                                        "InHiddenDrawEventProvider");

} // namespace in_hidden_draw_event_provider

void InHiddenDrawEventProvider::GetName(PMString *) {}

uint32_t InHiddenDrawEventProvider::GetServiceID() {
    return hostid::kService_1602;
}

bool16 InHiddenDrawEventProvider::IsDefaultServiceProvider() {
    return 0;
}

int32_t InHiddenDrawEventProvider::GetInstantiationPolicy() {
    return 0;
}

bool16 InHiddenDrawEventProvider::HasMultipleIDs() const {
    return 1;
}

// Must stay in step with GetServiceID: the list holds the same single id, although HasMultipleIDs
// answers 1. GetName leaves the caller's string untouched.
void InHiddenDrawEventProvider::GetServiceIDs(ServiceIDList &ids) {
    ids.push_back(hostid::kService_1602);
}

int32_t InHiddenDrawEventProvider::GetThreadingPolicy() const {
    return 1;
}
