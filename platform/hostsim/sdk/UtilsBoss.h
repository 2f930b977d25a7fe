// The host's utilities: one object answering the utility interfaces (utility ids of the catalogue).
#pragma once

#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMTypes.h"

class UtilsBoss {
public:
    // The utility interface of that id, counted, or null when the host has none.
    static IPMUnknown *QueryUtils(PMIID utilityIID);
};
