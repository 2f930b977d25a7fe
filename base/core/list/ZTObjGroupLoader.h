// What a feature module gives an object tree: the children of a node, loaded on demand. The
// loader shares the tree controller's object map of groups (node key to ZTObjGroup).
#pragma once

#include <cstdint>

class ZTObjGroup;

class ZTObjGroupLoader {
public:
    ZTObjGroupLoader() = default;
    virtual ~ZTObjGroupLoader() = default;
    ZTObjGroupLoader(const ZTObjGroupLoader &) = delete;
    ZTObjGroupLoader &operator=(const ZTObjGroupLoader &) = delete;

    // Fills the group's child list (name and key of each child, in display order) and puts a
    // group for each child into the object map unless one is there. 0 or the error.
    virtual int32_t LoadChildren(ZTObjGroup &group) = 0;
    // Removes the groups below the group from the object map (recursively) and empties its
    // child list; the group itself stays. 0 or the error.
    virtual int32_t ReleaseGroup(ZTObjGroup &group) = 0;
    // Non-zero when the node can be expanded.
    virtual int32_t HasChildren(ZTObjGroup &group) = 0;
};
