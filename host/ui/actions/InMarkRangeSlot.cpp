#include "host/ui/actions/InMarkRangeSlot.h"

constinit ZTHookSlot<InMarkRangeHook> InMarkRangeSlot("InMarkRangeSlot");
