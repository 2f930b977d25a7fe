// The controller of a folder tree of the template-folder editor over its loader: loaded for a
// catalogue type and cluster (again only when they change, or when forced, keeping the selected
// node), and the selected folder or template with the folder above it.
#pragma once

#include "base/core/list/ZTObjTreeCtrl.h"

#include <cstdint>

class DocTemplateFolderTreeLoader;
class hirKeyObj;
class vgbKeyObj;

class DocTemplateFolderTreeCtrlData : public ZTObjTreeCtrl {
public:
    // Neither is owned.
    DocTemplateFolderTreeCtrlData(ZTObjHashTable *nodes, DocTemplateFolderTreeLoader *loader);

    // The rebuild's result; nothing happens while the keys are those loaded last, unless forced.
    [[nodiscard]] int32_t Load(int32_t catalogType, int32_t cluster, int32_t includeCatalogType, int32_t showInactive,
                               int32_t force);
    // 1 when exactly one node is selected and it is a folder; parent, when given, is the folder
    // above it (cleared at the top).
    [[nodiscard]] int32_t GetSelectedFolder(hirKeyObj &folder, hirKeyObj *parent);
    // 1 when exactly one node is selected and it is a template; folder, when given, is the folder
    // holding it (cleared at the top).
    [[nodiscard]] int32_t GetSelectedTemplate(vgbKeyObj &docTemplate, hirKeyObj *folder);
    // 1 when the tree's node is a folder, with its key.
    [[nodiscard]] int32_t GetFolderKeyAt(int32_t node, hirKeyObj &folder);

private:
    // The folder of the item's parent node into the output; cleared when it is none.
    void ParentFolder(int32_t item, hirKeyObj &folder);

    DocTemplateFolderTreeLoader *m_loader;
    int32_t m_catalogType = 0;
    int32_t m_cluster = 0;
};
