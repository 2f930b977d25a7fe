// The controller of the template-opening dialog's navigation tree over its loader: what the
// selection names (catalogue type, cluster, folder), a catalogue type or cluster selected by key,
// and the tree path to a template's folder.
#pragma once

#include "base/core/list/ZTObjTreeCtrl.h"

#include <cstdint>

class DataModelFactory;
class vgbData;
class DocTemplateTreeLoader;
class ZTObjArr;
class hirKeyObj;
class ktyKeyObj;
class vgbKeyObj;

class DocTemplateTreeCtrlData : public ZTObjTreeCtrl {
public:
    // None is owned.
    DocTemplateTreeCtrlData(DataModelFactory *factory, ZTObjHashTable *nodes, DocTemplateTreeLoader *loader);

    // The tree built again from the first level.
    [[nodiscard]] int32_t Reload() { return Rebuild(0, 1); }
    // With exactly one node selected (1): its catalogue type, cluster (-1 none, 0 the Global
    // entry) and folder, walking up through the folders; else 0 with the user's only catalogue
    // type, cluster -1 and no folder.
    [[nodiscard]] int32_t GetSelection(ktyKeyObj &catalogType, int32_t &cluster, hirKeyObj &folder);
    // Selects the catalogue type's node, or its cluster's (cluster not -1) when shown; 1 when a
    // node was selected.
    [[nodiscard]] int32_t SelectCatalogType(const ktyKeyObj &catalogType, int32_t cluster);
    // The node keys from the top down to the template's folder: catalogue type (unless the
    // user's only one), cluster (when the user has clusters of it), folders. Empty for a template
    // that does not exist or of another catalogue type than the only one; emptied on an error.
    [[nodiscard]] int32_t FindTemplatePath(const vgbKeyObj &docTemplate, ZTObjArr &path);
    // The folders that lead to the template's own, from the top down, appended; none for a
    // template filed nowhere; VESKNGERR_HIR_LOOP for a loop in the stored parents.
    [[nodiscard]] static int32_t FindTemplateFolders(DataModelFactory *factory, const vgbData &row, ZTObjArr &path);

private:
    DataModelFactory *m_factory;
    DocTemplateTreeLoader *m_loader;
};
