// The host's routines behind the document, file, wait-cursor and print-preset facades; the host
// fills the slot at start-up.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "ix/utils/IxDocumentsFacadeHost.h"

extern ZTHookSlot<IxDocumentsFacadeHost> IxDocumentsFacadeSlot;
