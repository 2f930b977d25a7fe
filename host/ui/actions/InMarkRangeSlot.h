// The text marks the guarded actions respect live in the document library above; it fills this
// slot with its mark lookup. Unfilled, no text is protected by marks.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"

class IxUIDRef;

// 1 with the start and length of the mark of the kind around the position.
using InMarkRangeHook = int32_t (*)(const IxUIDRef &story, int32_t position, int32_t &start, int32_t &length,
                                    int32_t kind);

extern ZTHookSlot<InMarkRangeHook> InMarkRangeSlot;
