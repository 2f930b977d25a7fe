// The base of an event handler (0x108): every event unhandled (0), the view kept.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class CEventHandler : public CPMUnknown<IEventHandler> {
public:
    using CPMUnknown<IEventHandler>::CPMUnknown;
#define HOSTSIM_EVENT(name)                                                                                            \
    bool16 name(IEvent *) override {                                                                                   \
        return 0;                                                                                                      \
    }
#define HOSTSIM_FOCUS(name)                                                                                            \
    bool16 name() override {                                                                                           \
        return 0;                                                                                                      \
    }
    HOSTSIM_EVENT(Activate)
    HOSTSIM_EVENT(Deactivate)
    HOSTSIM_EVENT(Suspend)
    HOSTSIM_EVENT(Resume)
    HOSTSIM_EVENT(MouseMove)
    HOSTSIM_EVENT(MouseDrag)
    HOSTSIM_EVENT(LButtonDn)
    HOSTSIM_EVENT(RButtonDn)
    HOSTSIM_EVENT(MButtonDn)
    HOSTSIM_EVENT(LButtonUp)
    HOSTSIM_EVENT(RButtonUp)
    HOSTSIM_EVENT(MButtonUp)
    HOSTSIM_EVENT(ButtonDblClk)
    HOSTSIM_EVENT(ButtonTrplClk)
    HOSTSIM_EVENT(ButtonQuadClk)
    HOSTSIM_EVENT(ButtonQuintClk)
    HOSTSIM_EVENT(MouseWheel)
    HOSTSIM_EVENT(ControlCmd)
    HOSTSIM_EVENT(KeyDown)
    HOSTSIM_EVENT(KeyCmd)
    HOSTSIM_EVENT(KeyUp)
    HOSTSIM_FOCUS(GetKeyFocus)
    HOSTSIM_FOCUS(GiveUpKeyFocus)
    HOSTSIM_FOCUS(WillingToGiveUpKeyFocus)
    HOSTSIM_FOCUS(SuspendKeyFocus)
    HOSTSIM_FOCUS(ResumeKeyFocus)
    HOSTSIM_FOCUS(CanHaveKeyFocus)
    HOSTSIM_FOCUS(WantsTabKeyFocus)
    HOSTSIM_EVENT(Update)
    HOSTSIM_EVENT(PlatformEvent)
    HOSTSIM_EVENT(CallSysEventHandler)
#undef HOSTSIM_EVENT
#undef HOSTSIM_FOCUS
    void SetView(IControlView *view) override {
        fView = view;
    }
    virtual ~CEventHandler() = default;

protected:
    IControlView *GetView() const {
        return fView;
    }

private:
    IControlView *fView = nullptr;
};
