// The session the host runs in. The host gives it to every plug-in; nobody releases it.
#pragma once

#include "platform/hostsim/sdk/IPMUnknown.h"

IPMUnknown *GetExecutionContextSession();
