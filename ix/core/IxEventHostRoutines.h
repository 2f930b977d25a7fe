// The host's document and layout routines that message delivery and the limit receiver ask.
// They belong to the host utilities above this library, which fill the slot at start-up. While
// it is empty the framework sees no host: no front document, no editing context, no recovered
// document, groups are not expanded and frames have no content kind or state.
#pragma once

#include "base/core/misc/ZTHookSlot.h"

#include <cstdint>

class IxUIDRef;
class IxUIDRefList;

struct IxEventHostRoutines {
    // 1 while the document is open.
    int32_t (*isDocOpen)(const IxUIDRef &doc);
    // 1 when the document was recovered after a crash.
    int32_t (*isDocRecovered)(const IxUIDRef &doc);
    // 1 and the front document's handle, or 0 when there is none.
    int32_t (*getFrontDocument)(IxUIDRef &doc);
    // 1 while the host's current context is a window other than a palette whose view is not a
    // layout view (a dialog in front): idle delivery and the modules wait.
    int32_t (*testActiveContext)();
    // Replaces each group in the list by its member items (both of the host routine's flags 1).
    int32_t (*expandGroups)(const IxUIDRefList &objects, IxUIDRefList &flat);
    // The frame's content kind and state; 0 for none.
    int32_t (*getFrameContentKind)(const IxUIDRef &object);
    int32_t (*getFrameState)(const IxUIDRef &object);
};

extern ZTHookSlot<IxEventHostRoutines> IxEventHostRoutinesSlot;
