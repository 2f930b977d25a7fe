// The plug-in's selection suite that puts the host's text caret into the current selection.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/TextTypes.h"

class InCustomDropSuite : public IPMUnknown {
public:
    enum : PMIID { kDefaultIID = 0xAD00D };

    // 1 when a part of the selection has a text caret.
    virtual bool16 CanSetCaret() = 0;
    virtual void SetCaretState(int32_t state, RangeData *range) = 0;
    virtual ~InCustomDropSuite() = default;
};
