// The host's document routines behind the document facades (IxDocUtils). They belong to the host
// utilities above this library, which fill the slot at start-up; while it is empty the facades
// see no host: no document state and nothing to close.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class IxUIDRef;

struct IxDocHostRoutines {
    // Closes the document by host command; the command's result.
    int32_t (*closeDocument)(const IxUIDRef &doc);
    // The document's state value (front document when the handle is null); 0 without document.
    int32_t (*getFrontDocState)(const IxUIDRef &doc);
};

extern ZTHookSlot<IxDocHostRoutines> IxDocHostRoutinesSlot;
