// The class of a host object, given the object itself (the boss a CPMUnknown's GetBoss answers).
#pragma once

#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMTypes.h"

ClassID GetClass(const IPMUnknown *boss);
