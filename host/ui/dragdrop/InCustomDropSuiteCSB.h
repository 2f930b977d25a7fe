// The drop suite on a concrete selection: sets the selection's text caret when it has one.
#pragma once

#include "host/ui/dragdrop/InCustomDropSuiteBSB.h"

class InCustomDropSuiteCSB : public InCustomDropSuiteBSB {
public:
    using InCustomDropSuiteBSB::InCustomDropSuiteBSB;
    ~InCustomDropSuiteCSB();

    bool16 CanSetCaret() override;
    void SetCaretState(int32_t state, RangeData *range) override;
};
