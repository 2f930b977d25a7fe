// Start-up of the whole system: fills every hook slot that a library above the slot's own
// provides, by walking the start-up table generated from data/startup/hooks.list and the
// modules' module.list files. It lives in the plug-in's library, the highest of the system, which
// links every provider; the plug-in's load walks it before anything else, and tests of any library
// may link it to boot as the plug-in does.
#pragma once

#include "base/core/misc/ZTStartup.h"

#include <cstdint>

// Fills the slots in the table's order; a second call without VeskShutdown changes nothing.
void VeskStartup();
// Clears the slots again, in reverse order.
void VeskShutdown();
// The table's rows in walk order.
const ZTStartupRow *VeskStartupRows(int32_t &count);
