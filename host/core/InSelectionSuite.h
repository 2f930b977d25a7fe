// The base of the abstract and the concrete parts of the selection suite: the host's bookkeeping.
#pragma once

#include "host/core/IInSelectionSuite.h"
#include "platform/hostsim/sdk/CPMUnknown.h"

class InSelectionSuite : public CPMUnknown<IInSelectionSuite> {
public:
    using CPMUnknown<IInSelectionSuite>::CPMUnknown;
};
