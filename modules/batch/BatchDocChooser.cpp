/*
 * Defines the chooser slot, constant-initialised before any start-up code fills it.
 */
#include "modules/batch/BatchDocChooser.h"

constinit ZTHookSlot<BatchDocChooser> BatchDocChooserSlot("BatchDocChooserSlot");
