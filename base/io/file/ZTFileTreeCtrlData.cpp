/*
 * Connects the file tree to its loader and turns the user's selection into a list of files. A
 * selected file is added directly, while a selected folder is read through the loader and
 * contributes the files directly inside it, without descending into subfolders. An error ends the
 * collection at once, and files added before it stay in the list.
 */
#include "base/io/file/ZTFileTreeCtrlData.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/io/file/ZTFileTreeLoader.h"

ZTFileTreeCtrlData::ZTFileTreeCtrlData(ZTObjHashTable *objects, ZTFileTreeLoader *loader)
    : ZTObjTreeCtrl(objects, loader), m_objects(objects), m_fileLoader(loader) {}

void ZTFileTreeCtrlData::Attach(ZTTreeLB2 *tree) {
    // The option has to be set first, because attaching already builds the tree.
    if (tree)
        tree->SetSpareOption(1);
    ZTObjTreeCtrl::Attach(tree);
}

int32_t ZTFileTreeCtrlData::CollectSelectedFiles(LBArray2 &files) {
    ZTTreeLB2 *tree = GetTree();
    if (!tree)
        return 0;
    const int32_t count = tree->GetSelectedNodeCount();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t item = tree->GetSelectedNode(i);
        if (item < 0)
            continue;
        const auto *node = dynamic_cast<const ZTNodeDataSet *>(GetItemKey(item));
        if (!node)
            continue;
        if (node->GetClassId() == ZTFileTreeLoader::KIND_FILE) {
            if (const int32_t rc = files.Add(node->aName, node->nNodekey))
                return rc;
            continue;
        }
        if (node->GetClassId() != ZTFileTreeLoader::KIND_FOLDER || !m_fileLoader)
            continue;
        // A folder the tree has not loaded is read into a group of its own, whose nodes are
        // forgotten again so that the table keeps only what the tree shows.
        const auto *shown = m_objects ? static_cast<const ZTObjGroup *>(m_objects->Find(*node)) : nullptr;
        // LoadFolder applies the same test to the stored group. When it holds, the children are
        // copies of known nodes and no new ids are given out; a stored group without children
        // counts as not loaded.
        const bool loaded = shown && shown->GetChildren().GetCount() > 0;
        ZTObjGroup folder(*node);
        int32_t rc = m_fileLoader->LoadFolder(folder);
        const LBObjArr &children = folder.GetChildren();
        for (int32_t j = 0; j < children.GetCount() && rc == 0; ++j) {
            const auto *child = dynamic_cast<const ZTNodeDataSet *>(children.GetDataSet(j));
            if (child && child->GetClassId() == ZTFileTreeLoader::KIND_FILE)
                rc = files.Add(child->aName, child->nNodekey);
        }
        // Releasing the children of a loaded folder would take nodes out of the table that the
        // tree still shows.
        if (!loaded) {
            const int32_t released = m_fileLoader->ReleaseGroup(folder);
            // An error from loading or adding takes precedence over one from the release.
            if (rc == 0)
                rc = released;
        }
        if (rc)
            return rc;
    }
    return 0;
}

int32_t ZTFileTreeCtrlData::Refresh() {
    return m_fileLoader ? Rebuild(0, 0) : 0;
}
