// What every loader over a tree controller's node table does alike: each new child gets a group
// in the table unless its key has one, releasing a group drops the groups below it, and a load
// hands the children it made to its group. What a tree lists below a node is the loader's own.
#pragma once

#include "base/core/list/ZTObjGroupLoader.h"

#include <cstdint>

class LBObjArr;
class ZTDataSet2;
class ZTObjHashTable;
class ZTWString;

class ZTNodeTableLoader : public ZTObjGroupLoader {
public:
    // Removes the groups below the group from the table (recursively) and empties its child
    // list; the group itself stays. 0 or the error.
    [[nodiscard]] int32_t ReleaseGroup(ZTObjGroup &group) override;

protected:
    // The table is the controller's, not owned; without one no group is registered.
    explicit ZTNodeTableLoader(ZTObjHashTable *nodes) : m_nodes(nodes) {}

    // A group for the key in the table unless one is there. 0 or the error (the table keeps
    // nothing of a failed add).
    [[nodiscard]] int32_t RegisterNode(const ZTDataSet2 &key);
    // The child of the name and key appended, its group registered first.
    [[nodiscard]] int32_t AddNode(LBObjArr &children, const ZTWString &name, const ZTDataSet2 &key);
    // Every entry of the list that has a key, in the list's order; the first error ends it.
    [[nodiscard]] int32_t AddNodes(LBObjArr &children, const LBObjArr &entries);
    // The children made replace the group's (those made before an error included); the load's
    // error, else 0.
    [[nodiscard]] static int32_t TakeChildren(ZTObjGroup &group, LBObjArr &children, int32_t rc);

    ZTObjHashTable *m_nodes;
};
