// The base of a dialog controller (0x62A): the initialised flag and the entry points that call the
// field hooks; the hooks do nothing and validation finds every field valid.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/Session.h"

class CDialogController : public CPMUnknown<IDialogController> {
public:
    using CPMUnknown<IDialogController>::CPMUnknown;

    bool16 HasBeenInitialized() const override { return fInitialized ? 1 : 0; }
    void InitializeDialog(IPMUnknown *context) override { InitializeDialogFields(context); }
    void SetInitialized(bool16 initialized) override { fInitialized = initialized != 0; }
    void DialogClosing() override { ClosingDialog(GetExecutionContextSession()); }
    void ResetDialog() override { InitializeDialogFields(GetExecutionContextSession()); }
    void InitializeDialogFields(IPMUnknown *) override {}
    WidgetID ValidateDialogFields(IPMUnknown *) override { return kInvalidWidgetID; }
    void ApplyDialogFields(IPMUnknown *, WidgetID) override {}
    void ClosingDialog(IPMUnknown *) override {}
    virtual ~CDialogController() = default;

private:
    bool fInitialized = false;
};
