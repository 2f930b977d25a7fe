// The drop suite on the selection: each call goes to the concrete parts of the current selection,
// from the last to the first.
#pragma once

#include "host/ui/dragdrop/InCustomDropSuiteBSB.h"

class InCustomDropSuiteASB : public InCustomDropSuiteBSB {
public:
    using InCustomDropSuiteBSB::InCustomDropSuiteBSB;
    ~InCustomDropSuiteASB();

    bool16 CanSetCaret() override;
    void SetCaretState(int32_t state, RangeData *range) override;
};
