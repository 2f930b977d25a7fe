// Start-up of the whole system: fills every hook slot that a library above the slot's own
// provides, by walking the start-up table generated from data/startup/hooks.list. It lives in
// the highest library, which links every provider; the host start-up calls it once before
// anything else, and the libraries that come later fill their slots by adding rows.
#pragma once

#include "base/core/misc/ZTStartup.h"

#include <cstdint>

// Fills the slots in the table's order; a second call without VeskShutdown changes nothing.
void VeskStartup();
// Clears the slots again, in reverse order.
void VeskShutdown();
// The table's rows in walk order.
const ZTStartupRow *VeskStartupRows(int32_t &count);
