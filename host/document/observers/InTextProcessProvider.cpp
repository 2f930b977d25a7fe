/*
 * Offers two services to the host through GetServiceIDs; since HasMultipleIDs answers 1, the
 * single GetServiceID names none and returns kInvalidService. GetName leaves the string it is
 * given untouched.
 */
#include "host/document/observers/InTextProcessProvider.h"

#include "platform/hostsim/sdk/CResponder.h"
#include "platform/hostsim/sdk/HostIds.h"

void InTextProcessProvider::GetName(PMString *) {}

uint32_t InTextProcessProvider::GetServiceID() {
    return kInvalidService;
}

bool16 InTextProcessProvider::IsDefaultServiceProvider() {
    return 0;
}

int32_t InTextProcessProvider::GetInstantiationPolicy() {
    return 0;
}

bool16 InTextProcessProvider::HasMultipleIDs() const {
    return 1;
}

void InTextProcessProvider::GetServiceIDs(ServiceIDList &ids) {
    ids.push_back(hostid::kService_208);
    ids.push_back(hostid::kService_209);
}

int32_t InTextProcessProvider::GetThreadingPolicy() const {
    return 1;
}
