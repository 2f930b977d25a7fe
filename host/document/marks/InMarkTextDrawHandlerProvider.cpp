/*
 * Offers one service ID, kService_1602, both as a single value and as a list entry, and gives
 * fixed answers to the host's other questions.
 */
#include "host/document/marks/InMarkTextDrawHandlerProvider.h"

#include "platform/hostsim/sdk/HostIds.h"

void InMarkTextDrawHandlerProvider::GetName(PMString *) {}

uint32_t InMarkTextDrawHandlerProvider::GetServiceID() {
    return hostid::kService_1602;
}

bool16 InMarkTextDrawHandlerProvider::IsDefaultServiceProvider() {
    return 0;
}

int32_t InMarkTextDrawHandlerProvider::GetInstantiationPolicy() {
    return 0;
}

bool16 InMarkTextDrawHandlerProvider::HasMultipleIDs() const {
    return 1;
}

// Appends to the caller's list; entries already in it stay.
void InMarkTextDrawHandlerProvider::GetServiceIDs(ServiceIDList &ids) {
    ids.push_back(hostid::kService_1602);
}

int32_t InMarkTextDrawHandlerProvider::GetThreadingPolicy() const {
    return 1;
}
