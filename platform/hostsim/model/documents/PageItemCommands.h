// Placing page items: the host's commands that make a free-standing page item (0x2C01), insert
// it into a parent at a z-index (0x2C19 with data 0x2C12), move it to a point (0x2C04), set its
// matrix (0x2C27), make a frame a text frame (0x2C37) and set its paths (0x621A), with the path
// geometry (0x16CF) of frames and groups, and the layers a test adds and locks.
#pragma once

#include <vector>

#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/PMMatrix.h"
#include "platform/hostsim/sdk/PMPathPoint.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

class ImplementationTable;

class PageItemPlacement {
public:
    // A new document layer of that name in front of the others, with its spread layer on every
    // spread (no command: as a document's first layer is made).
    static UID AddLayer(IDataBase *document, const PMString &name);
    static bool SetLayerLocked(IDataBase *db, UID layer, bool locked);
    // The matrix from the item's coordinates to its parent's; the identity without geometry.
    static PMMatrix GetMatrixToParent(IDataBase *db, UID item);
    // The closed rectangle of those inner bounds as the item's path: a frame's outline is its
    // path, which the readers of its geometry take.
    static void SetRectanglePath(IDataBase *db, UID item, const PMRect &bounds);
    // What the last creation command was given besides its points (its two flags).
    static bool16 LastFirstFlag();
    static bool16 LastSecondFlag();
};

// 1 for a layer (any of its interfaces) whose lock is set.
bool IsLayerLocked(const IPMUnknown *layer);

// The insertion of command 0x2C19 when its data (0x2C12) names a parent: true once it ran (a
// failure is set as the global error); false when the command is the host's own frame creation.
bool InsertIntoParent(Command &command);

void RegisterPageItemImplementations(ImplementationTable &table);

} // namespace hostsim
