// The base of the plug-in's event handlers: a second handler of the same boss (interface 0xAD006)
// takes every event first; without one the host's default handling answers.
#pragma once

#include "platform/hostsim/sdk/CEventHandler.h"

// A derived handler that overrides one of these operations takes it away from the second handler,
// unless its override calls the version here. The class adds no fields, so its only state is that
// of CEventHandler.
class InCtrlEventHandler : public CEventHandler {
public:
    using CEventHandler::CEventHandler;
    ~InCtrlEventHandler() override;

    bool16 Activate(IEvent *e) override;
    bool16 Deactivate(IEvent *e) override;
    bool16 Suspend(IEvent *e) override;
    bool16 Resume(IEvent *e) override;
    bool16 MouseMove(IEvent *e) override;
    bool16 MouseDrag(IEvent *e) override;
    bool16 LButtonDn(IEvent *e) override;
    bool16 RButtonDn(IEvent *e) override;
    bool16 MButtonDn(IEvent *e) override;
    bool16 LButtonUp(IEvent *e) override;
    bool16 RButtonUp(IEvent *e) override;
    bool16 MButtonUp(IEvent *e) override;
    bool16 ButtonDblClk(IEvent *e) override;
    bool16 ButtonTrplClk(IEvent *e) override;
    bool16 ButtonQuadClk(IEvent *e) override;
    bool16 ButtonQuintClk(IEvent *e) override;
    bool16 MouseWheel(IEvent *e) override;
    bool16 ControlCmd(IEvent *e) override;
    bool16 KeyDown(IEvent *e) override;
    bool16 KeyCmd(IEvent *e) override;
    bool16 KeyUp(IEvent *e) override;
    // The focus questions carry no event but are routed in the same way, so a second handler also
    // decides whether the widget can take or give up the key focus.
    bool16 GetKeyFocus() override;
    bool16 GiveUpKeyFocus() override;
    bool16 WillingToGiveUpKeyFocus() override;
    bool16 SuspendKeyFocus() override;
    bool16 ResumeKeyFocus() override;
    bool16 CanHaveKeyFocus() override;
    bool16 WantsTabKeyFocus() override;
    bool16 Update(IEvent *e) override;
    bool16 PlatformEvent(IEvent *e) override;
    bool16 CallSysEventHandler(IEvent *e) override;
    // While a second handler exists it receives the view in place of the CEventHandler part, which
    // is not told about it.
    void SetView(IControlView *view) override;
};
