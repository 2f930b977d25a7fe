// The file tree's controller: an object tree over a ZTFileTreeLoader, and the files the user
// picked in it.
#pragma once

#include "base/core/list/ZTObjTreeCtrl.h"

#include <cstdint>

class LBArray2;
class ZTFileTreeLoader;

class ZTFileTreeCtrlData : public ZTObjTreeCtrl {
public:
    // Neither the table nor the loader is owned.
    ZTFileTreeCtrlData(ZTObjHashTable *objects, ZTFileTreeLoader *loader);

    // Sets the tree's option to 1, then attaches as the object tree does (the tree is built).
    void Attach(ZTTreeLB2 *tree) override;

    // Adds (path text, node id) of each selected file, and of the recognised files directly in
    // each selected folder, in selection order; the first error.
    int32_t CollectSelectedFiles(LBArray2 &files);
    // Rebuilds the tree when there is a loader; else 0.
    int32_t Refresh();

private:
    ZTObjHashTable *m_objects;
    ZTFileTreeLoader *m_fileLoader;
};
