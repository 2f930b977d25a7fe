// The loader of a file-system tree: the drives under the root, then the folders and the
// recognised media files of each folder, loaded when a node is expanded. Every node carries a
// ZTNodeDataSet: its id (counted from 1 each time the drives are loaded), its key text (the
// display text of a drive, the Windows path text of a folder or file) and its kind as class id.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/list/ZTObjGroupLoader.h"

#include <cstdint>

class LBObjArr;
class ZTNodeDataSet;
class ZTObjHashTable;
class ZTWString;

class ZTFileTreeLoader : public ZTObjGroupLoader {
public:
    // Node kinds (the class ids of the node data).
    static constexpr int32_t KIND_ROOT = 2;
    static constexpr int32_t KIND_DRIVE = 3;
    static constexpr int32_t KIND_FOLDER = 4;
    static constexpr int32_t KIND_FILE = 5;

    // The object table is the tree's; it is not owned.
    explicit ZTFileTreeLoader(ZTObjHashTable *objects);
    // Clears the object table.
    ~ZTFileTreeLoader() override;

    // The drives for the root, else the entries of the node's folder (see LoadFolder); the
    // group's child list is replaced by them. 0 or the error; after an error it has no children.
    int32_t LoadChildren(ZTObjGroup &group) override;
    // Forgets the groups below the group (recursively) and empties its child list; the first error.
    int32_t ReleaseGroup(ZTObjGroup &group) override;
    // 1 for the root and the drives, and for a node whose key text names an existing folder or
    // has at most two parts; else 0.
    int32_t HasChildren(ZTObjGroup &group) override;

    // The children loaded before (in the group or in the tree's group of the same node), else
    // the subfolders, then the recognised files, of the node's folder, each in locale order.
    int32_t LoadFolder(ZTObjGroup &group);
    // The path text recorded for the node id (empty when none); whether it is non-empty.
    int32_t GetNodePath(int32_t nodeId, ZTWString &path) const;

private:
    int32_t LoadDrives(ZTObjGroup &group);
    // A node of the kind with the next id, its group in the object table, its entry in the list.
    int32_t AddNode(LBObjArr &children, const ZTWString &name, const ZTWString &keyText, int32_t kind);

    int32_t m_counter = 0;
    ZTObjHashTable *m_objects;
    LBArray2 m_paths;
};
