/*
 * Translates between the nodes of the navigation tree and the keys they stand for. GetSelection
 * climbs from the selected node to its cluster and catalogue type, and SelectCatalogType goes down
 * from the type to the cluster. FindTemplatePath works from the database instead and builds the
 * key path to a template, with FindTemplateFolders adding the folder part. When the loader names a
 * single catalogue type, the root stands for it and the tree has no node of its own for the type,
 * a case each of these three methods handles.
 */
#include "modules/templates/DocTemplateTreeCtrlData.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/cltData.h"
#include "datamodel/hirData.h"
#include "datamodel/ktyData.h"
#include "datamodel/ohzData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/ClientHirMgr.h"
#include "managers/proxies/ClientOhzMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/DocTemplateTreeLoader.h"

#include <set>

namespace doc_template_tree_ctrl_data {

// The folder of the owner's template folders that links the template; 0 when none does.
int32_t LinkingFolder(DataModelFactory *factory, int32_t owner, int16_t ownerKind, int32_t docTemplate,
                      hirKeyObj &folder, int32_t &rc) {
    // A 0 can mean that no link was found or that loading failed, so callers have to look at rc as
    // well. The first matching link wins, and folder is left unchanged when there is none.
    ZTObjArr links;
    rc = ClientOhzMgr(factory).LoadByHirMaster(owner, ownerKind, DocTemplateTreeLoader::kTemplateFolders, links);
    for (int32_t i = 0; rc == 0 && i < links.GetCount(); ++i) {
        const auto &link = *static_cast<const ohzData *>(links.GetAt(i));
        if (link.ohzobjkeyi == docTemplate && link.ohztyps == DocTemplateTreeLoader::kTemplateFolders) {
            folder = hirKeyObj(link.ohzhirkeyi, link.ohzvarkeyi);
            return 1;
        }
    }
    return 0;
}

} // namespace doc_template_tree_ctrl_data

using namespace doc_template_tree_ctrl_data;

DocTemplateTreeCtrlData::DocTemplateTreeCtrlData(DataModelFactory *factory, ZTObjHashTable *nodes,
                                                 DocTemplateTreeLoader *loader)
    : ZTObjTreeCtrl(nodes, loader), m_factory(factory), m_loader(loader) {}

int32_t DocTemplateTreeCtrlData::GetSelection(ktyKeyObj &catalogType, int32_t &cluster, hirKeyObj &folder) {
    // These defaults stand for whatever the climb does not find. With a single catalogue type no
    // node carries its key, so the loader's value is the one returned.
    catalogType = m_loader ? m_loader->GetCatalogType() : ktyKeyObj();
    cluster = -1;
    folder = hirKeyObj();
    int32_t item = -1;
    const ZTDataSet2 *key = SingleSelectedKey(&item);
    // This relies on SingleSelectedKey leaving item at -1 unless exactly one node is selected.
    if (item < 0)
        return 0;
    ZTTreeLB2 *tree = GetTree();
    if (const auto *node = dynamic_cast<const hirKeyObj *>(key)) {
        // Taken before the climb, so the result is the selected folder and not the topmost one.
        // Example: with folder 41 selected under folder 40, cluster 12 and type 3, the loop stops
        // at the cluster node, and the result is type 3, cluster 12, folder 41.
        folder = *node;
        // Up through the parent folders to the first node that is no folder.
        while (item > 0 && dynamic_cast<const hirKeyObj *>(key)) {
            item = tree->GetParent(item);
            key = item > 0 ? GetItemKey(item) : nullptr;
        }
    }
    if (const auto *node = dynamic_cast<const cltKeyObj *>(key)) {
        cluster = node->cltkeyi;
        // The catalogue type sits directly above the cluster. If the parent is the root, item 0,
        // the type taken from the loader stays.
        const int32_t parent = tree->GetParent(item);
        if (const auto *type = parent > 0 ? dynamic_cast<const ktyKeyObj *>(GetItemKey(parent)) : nullptr)
            catalogType = *type;
    } else if (const auto *type = dynamic_cast<const ktyKeyObj *>(key)) {
        catalogType = *type;
    }
    return 1;
}

int32_t DocTemplateTreeCtrlData::SelectCatalogType(const ktyKeyObj &catalogType, int32_t cluster) {
    ZTTreeLB2 *tree = GetTree();
    // Key 0 has to be refused here, since a loader without a single catalogue type also reports 0
    // and the comparison below would then match.
    if (!tree || catalogType.ktykeyi == 0)
        return 0;
    const bool single = m_loader && m_loader->GetCatalogType().ktykeyi == catalogType.ktykeyi;
    // The catalogue type's node, or the root standing for the user's only one.
    int32_t node = single ? 0 : -1;
    for (int32_t i = 0; !single && i < tree->GetChildCount(0); ++i) {
        const int32_t child = tree->GetChild(0, i);
        if (const auto *type = dynamic_cast<const ktyKeyObj *>(GetItemKey(child)); type && type->ktykeyi == catalogType.ktykeyi)
            node = child;
    }
    if (node < 0)
        return 0;
    if (cluster != -1) {
        // The cluster nodes are searched among the type's children, so a closed type is expanded
        // first. The root is not expanded here.
        if (node > 0 && !tree->IsExpanded(node))
            tree->ExpandNode(node);
        // If the cluster is not found, node keeps its value: the catalogue type's node is then
        // selected in its place, or nothing when node is the root.
        for (int32_t i = 0; i < tree->GetChildCount(node); ++i) {
            const int32_t child = tree->GetChild(node, i);
            if (const auto *found = dynamic_cast<const cltKeyObj *>(GetItemKey(child)); found && found->cltkeyi == cluster) {
                node = child;
                break;
            }
        }
    }
    // The root itself is not selected, so a single catalogue type without a matching cluster gives
    // 0 and leaves the selection as it was.
    if (node <= 0)
        return 0;
    tree->DeselectAll();
    tree->SetNodeSelected(node, 1);
    return 1;
}

int32_t DocTemplateTreeCtrlData::FindTemplatePath(const vgbKeyObj &docTemplate, ZTObjArr &path) {
    path.Reset(0);
    if (!m_factory)
        return 0;
    vgbData row;
    int32_t rc = ClientVgbMgr(m_factory).LoadByKey(docTemplate, row);
    if (rc == VESKNGERR_VGB_NOT_IN_DB)
        return 0;
    if (rc != 0)
        return rc;
    const int32_t only = m_loader ? m_loader->GetCatalogType().ktykeyi : 0;
    // The tree shows only the loader's catalogue type, so a template of another type has no place
    // in it. That gives an empty path and no error.
    if (only != 0 && only != row.vgbktykeyi)
        return 0;
    const ktyKeyObj catalogType(row.vgbktykeyi);
    // The keys are added in the order of the tree's levels. With a single catalogue type the root
    // takes the place of this level, so its key is left out.
    if (only == 0)
        rc = path.Add(catalogType);
    ZTObjArr clusters;
    if (rc == 0)
        rc = ClientRightsMgr(m_factory).GetUserClusters(catalogType, clusters);
    // Without clusters for the user this level is skipped. Otherwise a template without cluster
    // goes under the entry with key 0, and one with a cluster gets that key only if the user has
    // the cluster.
    if (rc == 0 && clusters.GetCount() > 0) {
        if (row.vgbcltkeyi == 0)
            rc = path.Add(cltKeyObj(0));
        else
            for (int32_t i = 0; rc == 0 && i < clusters.GetCount(); ++i)
                if (static_cast<const cltKeyObj *>(clusters.GetAt(i))->cltkeyi == row.vgbcltkeyi)
                    rc = path.Add(cltKeyObj(row.vgbcltkeyi));
    }
    if (rc == 0)
        rc = FindTemplateFolders(m_factory, row, path);
    if (rc != 0)
        path.Reset(0);
    return rc;
}

int32_t DocTemplateTreeCtrlData::FindTemplateFolders(DataModelFactory *factory, const vgbData &row, ZTObjArr &path) {
    int32_t rc = 0;
    hirKeyObj folder;
    // The catalogue type's folders are searched first; those of the template's cluster follow only
    // when the first search found nothing and the template has a cluster.
    int32_t filed = LinkingFolder(factory, row.vgbktykeyi, DocTemplateTreeLoader::kCatalogTypeOwner, row.vgbkeyi, folder, rc);
    if (rc == 0 && !filed && row.vgbcltkeyi != 0)
        filed = LinkingFolder(factory, row.vgbcltkeyi, DocTemplateTreeLoader::kClusterOwner, row.vgbkeyi, folder, rc);
    // From the folder up to the top, each folder before the one below it; a loop in the stored
    // parents ends the walk.
    const int32_t folders = path.GetCount();
    std::set<int32_t> seen;
    while (rc == 0 && filed) {
        // With stored parents 41 to 40 and 40 back to 41, the third pass meets 41 again and stops
        // with the loop error. Folders inserted before an error stay in path; FindTemplatePath
        // empties it, and other callers have to discard it themselves.
        if (!seen.insert(folder.hirkeyi).second) {
            rc = VESKNGERR_HIR_LOOP;
            break;
        }
        rc = path.InsertAt(folders, folder);
        hirData stored;
        if (rc == 0)
            rc = ClientHirMgr(factory).LoadByKey(folder, stored);
        // From here on filed means that there is another folder to insert. A parent key of 0 marks
        // a top folder and ends the walk.
        filed = rc == 0 && stored.hirhirkeyi != 0;
        if (filed)
            folder = hirKeyObj(stored.hirhirkeyi, stored.hirvarkeyi);
    }
    return rc;
}
