// The debug batch's document chooser as the debug module runs it. The library that holds the
// chooser dialog fills the slot at start-up; while it is empty there is nothing to choose.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class DocParamArr;
class IModuleApp;

// Runs the chooser modally: the chosen entries are appended to the list as new records (the
// caller owns them from then on); confirmed is 1 only when its OK button closed it. 0 or the
// dialog's result code.
using DebugBatchChooser = int32_t (*)(IModuleApp *app, DocParamArr &chosen, int32_t &confirmed);

extern ZTHookSlot<DebugBatchChooser> DebugBatchChooserSlot;
