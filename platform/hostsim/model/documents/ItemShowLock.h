// Whether a page item (frame or group) is shown and whether it is locked, kept on the item
// (0x7F2D23), and the commands that set them: 0x7F2D20 shows or hides, 0x7F2D21 locks or unlocks
// the items of their list by their boolean value (0x1003); both undoable.
#pragma once

#include "platform/hostsim/sdk/IDataBase.h"

namespace hostsim {

class ImplementationTable;

class ItemShowLock {
public:
    // An item without the state (not a frame or a group) is shown and not locked.
    static bool IsShown(IDataBase *db, UID item);
    static bool IsLocked(IDataBase *db, UID item);
    static void Register(ImplementationTable &table);
};

} // namespace hostsim
