// The observer of a custom control's panel: watches the two scroll bars while the panel's widgets
// are attached, marks the provider attached and redraws the drawing area when a bar's value moved.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/CObserver.h"

class InCustomCtrlObserver : public CObserver {
public:
    explicit InCustomCtrlObserver(IPMUnknown *boss);
    ~InCustomCtrlObserver() override;

    void Update(ClassID change, ISubject *subject, PMIID protocol, void *changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

private:
    int32_t m_lastVertical = 0;
    int32_t m_lastHorizontal = 0;
};
