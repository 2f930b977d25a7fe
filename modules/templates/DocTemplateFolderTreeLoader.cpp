/*
 * Loads the levels of the template-folder tree from the database. LoadChildren collects folders
 * and templates in two separate lists, through LoadRoot for the root or from the folder's links
 * otherwise, and then appends the folders' nodes before the templates' nodes. SetKeys has to run
 * before the root is loaded, because LoadRoot and AddUnfiled read the catalogue type, cluster and
 * switches from the members. With catalogue type 0 the root stays empty.
 */
#include "modules/templates/DocTemplateFolderTreeLoader.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/cltData.h"
#include "datamodel/hirData.h"
#include "datamodel/ktyData.h"
#include "datamodel/ohzData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/ClientHirMgr.h"
#include "managers/proxies/ClientOhzMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/DocTemplateTreeLoader.h"

DocTemplateFolderTreeLoader::DocTemplateFolderTreeLoader(DataModelFactory *factory, ZTObjHashTable *nodes)
    : TemplateTreeLoader(factory, nodes) {}

int32_t DocTemplateFolderTreeLoader::AddUnfiled(int32_t cluster, LBObjArr &templates) {
    ZTObjArr rows;
    if (const int32_t rc = ClientVgbMgr(m_factory).LoadNamesNotInHierarchy(ktyKeyObj(m_catalogType),
                                                                        cltKeyObj(cluster), m_showInactive, rows))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        // The cast is unchecked and relies on LoadNamesNotInHierarchy filling rows with
        // KeyNameData.
        const auto &row = *static_cast<const KeyNameData *>(rows.GetAt(i));
        if (const int32_t rc = templates.Add(row._aName, vgbKeyObj(row._nKey)))
            return rc;
    }
    return 0;
}

int32_t DocTemplateFolderTreeLoader::LoadRoot(LBObjArr &folders, LBObjArr &templates) {
    using Loader = DocTemplateTreeLoader;
    if (m_catalogType == 0)
        return 0;
    // Cluster 12 takes the folders owned by cluster 12. Clusters -1 and 0 both fall back to the
    // folders owned by the catalogue type.
    const bool ownCluster = m_cluster != -1 && m_cluster != 0;
    int32_t rc = ownCluster ? Loader::LoadTopFolders(m_factory, m_cluster, Loader::kClusterOwner, folders)
                            : Loader::LoadTopFolders(m_factory, m_catalogType, Loader::kCatalogTypeOwner, folders);
    if (rc == 0 && ownCluster && m_includeCatalogType) {
        LBObjArr typeFolders;
        rc = Loader::LoadTopFolders(m_factory, m_catalogType, Loader::kCatalogTypeOwner, typeFolders);
        for (int32_t i = 0; rc == 0 && i < typeFolders.GetCount(); ++i)
            if (const ZTDataSet2 *key = typeFolders.GetDataSet(i))
                rc = folders.Add(typeFolders.GetName(i), *key);
        // The sort covers the whole list, so the catalogue type's folders end up among the
        // cluster's own by name and do not form a second block.
        folders.SortByName(1);
    }
    // Both -1 and 0 ask for the templates stored with cluster 0. The result is not sorted
    // afterwards, which is what keeps the blocks apart: with cluster 12 and the catalogue type
    // included, the templates of 12 come first, then those of cluster 0.
    if (rc == 0)
        rc = AddUnfiled(ownCluster ? m_cluster : 0, templates);
    // The templates without cluster follow as a block of their own.
    if (rc == 0 && ownCluster && m_includeCatalogType)
        rc = AddUnfiled(0, templates);
    return rc;
}

int32_t DocTemplateFolderTreeLoader::LoadChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key || !m_factory)
        return 0;
    LBObjArr folders, templates;
    int32_t rc = 0;
    if (key->GetClassId() == RootKeyObj::kClassId) {
        rc = LoadRoot(folders, templates);
    } else if (const auto *folder = dynamic_cast<const hirKeyObj *>(key)) {
        rc = DocTemplateTreeLoader::LoadChildFolders(m_factory, *folder, folders);
        ZTObjArr links;
        if (rc == 0)
            rc = ClientOhzMgr(m_factory).LoadByHir(*folder, links);
        ClientVgbMgr rows(m_factory);
        for (int32_t i = 0; rc == 0 && i < links.GetCount(); ++i) {
            const auto &link = *static_cast<const ohzData *>(links.GetAt(i));
            // The folder's links may point to objects of other kinds, whose keys must not be
            // looked up as templates.
            if (link.ohztyps != DocTemplateTreeLoader::kTemplateFolders)
                continue;
            vgbData row;
            rc = rows.LoadByKey(vgbKeyObj(link.ohzobjkeyi), row);
            // A link to a template deleted since is no error.
            if (rc == VESKNGERR_VGB_NOT_IN_DB) {
                // The loop runs only while rc is 0, so without this reset the first deleted
                // template would end the list and be reported as an error.
                rc = 0;
                continue;
            }
            // A vgbspes other than 0 marks a template as inactive; it is listed only when inactive
            // ones are to be shown.
            if (rc == 0 && (row.vgbspes == 0 || m_showInactive))
                rc = templates.Add(row.vgbbezc, vgbKeyObj(row.vgbkeyi));
        }
        // Only a folder's templates are sorted here; those of the root keep the order LoadRoot
        // gave them.
        templates.SortByName(1);
    } else {
        return 0;
    }
    LBObjArr children;
    // The order of the two parts puts folders above templates. After an error in loading, neither
    // part is turned into nodes.
    for (const LBObjArr *part : {&folders, &templates})
        if (rc == 0)
            rc = AddNodes(children, *part);
    return TakeChildren(group, children, rc);
}

int32_t DocTemplateFolderTreeLoader::HasChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key || !m_factory)
        return 0;
    if (key->GetClassId() == RootKeyObj::kClassId)
        return 1;
    const auto *folder = dynamic_cast<const hirKeyObj *>(key);
    if (!folder)
        return 0;
    ZTObjArr rows;
    // Child folders or links of whatever kind are enough for 1. The links are not resolved, so a
    // folder that holds only inactive or deleted templates still counts as having children, while
    // LoadChildren may find none to show.
    if (ClientHirMgr(m_factory).LoadMatching(*folder, rows) == 0 && rows.GetCount() > 0)
        return 1;
    return ClientOhzMgr(m_factory).LoadByHir(*folder, rows) == 0 && rows.GetCount() > 0 ? 1 : 0;
}
