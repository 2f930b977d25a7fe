// The batch print's document chooser as the batch module runs it. The library that holds the
// chooser dialog fills the slot at start-up; while it is empty there is nothing to choose from and
// no batch starts.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class BatchProp;
class DocParamArr;
class IModuleApp;

// Runs the chooser modally with the options: the options come back as the user left them, the
// chosen documents are appended to the list as new records (the caller owns them from then on),
// cancelled is 1 when the Cancel button closed it. 0 or the dialog's result code.
using BatchDocChooser = int32_t (*)(IModuleApp *app, BatchProp &options, DocParamArr &chosen, int32_t &cancelled);

extern ZTHookSlot<BatchDocChooser> BatchDocChooserSlot;
