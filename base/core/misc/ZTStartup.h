// The start-up table: one row per hook slot that a library above the slot's own fills, in the
// order start-up fills them. The table is generated from its data file; start-up walks it once
// and shutdown clears the slots again in reverse order.
#pragma once

#include "base/core/misc/ZTStartupRow.h"

#include <cstdint>

// Fills every row's slot, in the table's order.
void ZTWalkStartup(const ZTStartupRow *rows, int32_t count);
// Clears every row's slot, in reverse order.
void ZTUnwindStartup(const ZTStartupRow *rows, int32_t count);
