// The folder trees of the template-folder editor: the template folders and templates of one
// catalogue type and cluster, the templates filed in no folder at the top level after the
// folders. Every new node is registered in the controller's node table.
#pragma once

#include "modules/templates/TemplateTreeLoader.h"

#include <cstdint>

class DocTemplateFolderTreeLoader : public TemplateTreeLoader {
public:
    // Neither is owned.
    DocTemplateFolderTreeLoader(DataModelFactory *factory, ZTObjHashTable *nodes);

    // The root: the top folders (of the cluster, with the catalogue type's own after them when
    // asked; of the catalogue type for no cluster or the Global entry), then the templates in no
    // folder. A folder: its child folders, then its templates by name (a template since deleted
    // is left out). Inactive templates only when shown. The first error, the children made so
    // far adopted.
    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    // The root always; a folder with child folders or filed templates; a template never.
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

    // cluster -1: none chosen; 0: the Global entry.
    void SetKeys(int32_t catalogType, int32_t cluster, int32_t includeCatalogType, int32_t showInactive) {
        m_catalogType = catalogType;
        m_cluster = cluster;
        m_includeCatalogType = includeCatalogType;
        m_showInactive = showInactive;
    }

private:
    [[nodiscard]] int32_t LoadRoot(LBObjArr &folders, LBObjArr &templates);
    // The templates of the cluster filed nowhere, appended in the database's order.
    [[nodiscard]] int32_t AddUnfiled(int32_t cluster, LBObjArr &templates);

    int32_t m_catalogType = 0;
    int32_t m_cluster = -1;
    int32_t m_includeCatalogType = 0;
    int32_t m_showInactive = 0;
};
