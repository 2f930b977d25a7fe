// The routines that build a box's story or table from aic text, one set per box kind. They
// belong to the host side of each kind (the host layout model, the XPress-style model), which
// fills its slot at start-up; while a slot is empty the box facade reports that nothing was built.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class IxBox;
class ZTWString;

struct IxBoxAicRoutines {
    // Builds the box's story from aic story text that carries its document root; wrap as the
    // caller gives it. 0 or the reader's error.
    int32_t (*storyFromAicText)(const ZTWString &text, IxBox &box, int32_t wrap);
    // Builds the box's table from aic table text. 0 or the reader's error.
    int32_t (*tableFromAicText)(const ZTWString &text, IxBox &box);
};

extern ZTHookSlot<IxBoxAicRoutines> IxBoxAicHostSlot;   // kind 1
extern ZTHookSlot<IxBoxAicRoutines> IxBoxAicXPressSlot; // kind 2
