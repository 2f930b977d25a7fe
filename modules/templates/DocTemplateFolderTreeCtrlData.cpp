/*
 * Reloads the folder tree for a catalogue type and cluster and reads typed keys out of its
 * selection. Load hands the keys to the loader, rebuilds the tree through the base class and then
 * tries to select the earlier node again by its key path. The getters tell folders from templates
 * by the dynamic type of the node's key, and share ParentFolder for the folder above.
 */
#include "modules/templates/DocTemplateFolderTreeCtrlData.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTTreeLB2.h"
#include "datamodel/hirData.h"
#include "datamodel/vgbData.h"
#include "modules/templates/DocTemplateFolderTreeLoader.h"

DocTemplateFolderTreeCtrlData::DocTemplateFolderTreeCtrlData(ZTObjHashTable *nodes, DocTemplateFolderTreeLoader *loader)
    : ZTObjTreeCtrl(nodes, loader), m_loader(loader) {}

int32_t DocTemplateFolderTreeCtrlData::Load(int32_t catalogType, int32_t cluster, int32_t includeCatalogType,
                                            int32_t showInactive, int32_t force) {
    // Just the catalogue type and cluster are compared. A change of includeCatalogType or
    // showInactive alone has to come with force, or it does not even reach the loader.
    if (!force && catalogType == m_catalogType && cluster == m_cluster)
        return 0;
    if (m_loader)
        m_loader->SetKeys(catalogType, cluster, includeCatalogType, showInactive);
    m_catalogType = catalogType;
    m_cluster = cluster;
    ZTObjArr path;
    ZTTreeLB2 *tree = GetTree();
    // The path has to be read before Rebuild, while the old nodes still exist. If it cannot be
    // determined, it is emptied and the tree loads without selecting anything again.
    if (const ZTDataSet2 *key = SingleSelectedKey())
        if (GetPathKeys(*key, path) != 0)
            path.Reset(0);
    if (const int32_t rc = Rebuild(0, 1))
        return rc;
    // What is no longer there stays unselected.
    if (path.GetCount() > 0 && SelectPath(path, nullptr) == 0 && tree)
        tree->DeselectAll();
    return 0;
}

void DocTemplateFolderTreeCtrlData::ParentFolder(int32_t item, hirKeyObj &folder) {
    ZTTreeLB2 *tree = GetTree();
    const int32_t parent = tree ? tree->GetParent(item) : 0;
    // Item 0 is the root and names no folder. For a folder at item 2 directly below the root the
    // parent is 0, so the output is an empty key; for an item whose parent is folder item 2 it is
    // that folder's key.
    const auto *key = parent > 0 ? dynamic_cast<const hirKeyObj *>(GetItemKey(parent)) : nullptr;
    folder = key ? *key : hirKeyObj();
}

int32_t DocTemplateFolderTreeCtrlData::GetSelectedFolder(hirKeyObj &folder, hirKeyObj *parent) {
    int32_t item = 0;
    const auto *key = dynamic_cast<const hirKeyObj *>(SingleSelectedKey(&item));
    if (!key)
        return 0;
    folder = *key;
    if (parent)
        ParentFolder(item, *parent);
    return 1;
}

int32_t DocTemplateFolderTreeCtrlData::GetSelectedTemplate(vgbKeyObj &docTemplate, hirKeyObj *folder) {
    int32_t item = 0;
    const auto *key = dynamic_cast<const vgbKeyObj *>(SingleSelectedKey(&item));
    if (!key)
        return 0;
    docTemplate = *key;
    if (folder)
        ParentFolder(item, *folder);
    return 1;
}

int32_t DocTemplateFolderTreeCtrlData::GetFolderKeyAt(int32_t node, hirKeyObj &folder) {
    const auto *key = node > 0 ? dynamic_cast<const hirKeyObj *>(GetItemKey(node)) : nullptr;
    if (!key)
        return 0;
    folder = *key;
    return 1;
}
