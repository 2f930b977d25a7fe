// The host observer of a dialog or palette panel (implementation 0xAD002). On attach it ties the
// window's host implementation to the panel, connects the window's controls to their widgets and
// subscribes to the OK and Cancel buttons and the dialog window; it turns widget changes into
// the window's and the controls' calls, switches tab pages and fits a page to the window; on detach
// it undoes all of that.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/CObserver.h"

class IPanelControlData;

class InDialogObserver : public CObserver {
public:
    explicit InDialogObserver(IPMUnknown *boss);

    void Update(ClassID theChange, ISubject *theSubject, PMIID protocol, void *changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
    ~InDialogObserver() override;
    // The OK, Cancel and close-box changes, before any control sees the change.
    virtual void ButtonHook(ClassID theChange, ISubject *theSubject, PMIID protocol, void *changedBy);

private:
    void AttachToWidget(int32_t widgetId, PMIID protocol, IPanelControlData *panel);
    void DetachFromWidget(int32_t widgetId, PMIID protocol, IPanelControlData *panel);
    void FitPageToWindow(ISubject *windowSubject);
    void SwitchPages();

    int16_t m_attachedToDialog = 0;
};
