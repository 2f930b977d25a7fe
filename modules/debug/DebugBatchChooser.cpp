/*
 * Defines the chooser slot, constant-initialized before any dynamic start-up code runs.
 */
#include "modules/debug/DebugBatchChooser.h"

constinit ZTHookSlot<DebugBatchChooser> DebugBatchChooserSlot("DebugBatchChooserSlot");
