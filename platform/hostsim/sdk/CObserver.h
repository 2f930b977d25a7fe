// The base of an observer implementation: attached to subjects under its attach interface id, told of
// their changes while enabled. Attaching to what it watches is the subclass's AutoAttach.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class CObserver : public CPMUnknown<IObserver> {
public:
    explicit CObserver(IPMUnknown *boss, PMIID attachIID = IObserver::kDefaultIID)
        : CPMUnknown<IObserver>(boss), fAttachIID(attachIID) {}
    void Update(ClassID, ISubject *, PMIID, void *) override {}
    void AutoAttach() override {}
    void AutoDetach() override {}
    void SetAttachIID(PMIID attachIID) override { fAttachIID = attachIID; }
    PMIID GetAttachIID() const override { return fAttachIID; }
    void SetEnabled(bool16 enabled) override { fEnabled = enabled != 0; }
    bool16 IsEnabled() const override { return fEnabled ? 1 : 0; }
    void LazyUpdate(ISubject *, PMIID, const LazyNotificationData *) override {}
    virtual ~CObserver() = default;

private:
    PMIID fAttachIID;
    bool fEnabled = true;
};
