/*
 * Sets the caret state through the selection's own ICaretStateSetter and then resets the idle
 * timer, skipping either step when its interface is absent.
 */
#include "host/ui/dragdrop/InCustomDropSuiteCSB.h"

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

InCustomDropSuiteCSB::~InCustomDropSuiteCSB() = default;

bool16 InCustomDropSuiteCSB::CanSetCaret() {
    // Having the interface is the whole test; the caret itself is not touched.
    InterfacePtr<ICaretStateSetter> caret(GetBoss(), ICaretStateSetter::kDefaultIID);
    return caret ? 1 : 0;
}

void InCustomDropSuiteCSB::SetCaretState(int32_t state, RangeData *range) {
    if (InterfacePtr<ICaretStateSetter> caret{GetBoss(), ICaretStateSetter::kDefaultIID})
        caret->SetCaretState(state, range);
    // The idle reset wants a timer; nothing of it is read here.
    if (InterfacePtr<IIdleTimerReset> idle{GetBoss(), IIdleTimerReset::kDefaultIID}) {
        IdleTimer timer;
        idle->ResetIdle(0, &timer);
    }
}
