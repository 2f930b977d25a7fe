// The session a test of the application core runs in: its module and idle managers are the
// ones the test points these at (null: none), as the host's session would answer them.
#pragma once

#include "ix/core/IxIdleEventManager.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"

namespace apptest {

inline IxModuleManager *g_modules = nullptr;
inline IxIdleEventManager *g_idle = nullptr;

inline IxSessionData TestSessionData() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.idleEventManager = [] { return g_idle; };
    return data;
}

} // namespace apptest
