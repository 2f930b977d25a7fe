// What the abstract and the concrete parts of the drop suite share: the host's bookkeeping only.
#pragma once

#include "host/ui/dragdrop/InCustomDropSuite.h"
#include "platform/hostsim/sdk/CPMUnknown.h"

class InCustomDropSuiteBSB : public CPMUnknown<InCustomDropSuite> {
public:
    using CPMUnknown<InCustomDropSuite>::CPMUnknown;
};
