#include "host/ui/dragdrop/InCustomDropSuiteCSB.h"

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

InCustomDropSuiteCSB::~InCustomDropSuiteCSB() = default;

bool16 InCustomDropSuiteCSB::CanSetCaret() {
    InterfacePtr<IHost1D302> caret(GetBoss(), IHost1D302::kDefaultIID);
    return caret ? 1 : 0;
}

void InCustomDropSuiteCSB::SetCaretState(int32_t state, RangeData *range) {
    if (InterfacePtr<IHost1D302> caret{GetBoss(), IHost1D302::kDefaultIID})
        caret->SetCaretState(state, range);
    // The idle reset wants a timer; nothing of it is read here.
    if (InterfacePtr<IHost1F2> idle{GetBoss(), IHost1F2::kDefaultIID}) {
        IdleTimer timer;
        idle->ResetIdle(0, &timer);
    }
}
