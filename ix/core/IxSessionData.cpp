/*
 * Defines the slot through which IxSessionGet finds the managers.
 */
#include "ix/core/IxSessionData.h"

constinit ZTHookSlot<IxSessionData> IxSessionDataSlot("IxSessionDataSlot");
