// The bases of a service provider and a responder. The host makes one object of every plug-in class
// that answers both after the plug-in loaded, asks the provider for its service ids and calls the
// responder's Respond for every signal among them.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

inline constexpr uint32_t kInvalidService = 0;

class CServiceProvider : public CPMUnknown<IK2ServiceProvider> {
public:
    using CPMUnknown<IK2ServiceProvider>::CPMUnknown;
    void GetName(PMString *name) override {
        if (name)
            name->clear();
    }
    uint32_t GetServiceID() override { return kInvalidService; }
    bool16 IsDefaultServiceProvider() override { return 0; }
    int32_t GetInstantiationPolicy() override { return 0; }
    bool16 HasMultipleIDs() const override { return 0; }
    void GetServiceIDs(ServiceIDList &ids) override { ids.push_back(GetServiceID()); }
    int32_t GetThreadingPolicy() const override { return 0; }
    virtual ~CServiceProvider() = default;
};

class CResponder : public CPMUnknown<IResponder> {
public:
    using CPMUnknown<IResponder>::CPMUnknown;
    uint32_t GetResponderService() override { return kInvalidService; }
    void Respond(ISignalMgr *) override {}
    void SignalFailed(ISignalMgr *) override {}
    virtual ~CResponder() = default;
};
