/*
 * Fills the navigation tree of template folders one level at a time. LoadChildren picks a loader
 * by the kind of the group's key, collects name and key pairs in a list and turns them into nodes
 * through AddNodes and TakeChildren. HasChildren tells the same kinds of keys apart but only
 * queries and makes no nodes. LoadRoot leaves the key of a sole catalogue type in m_catalogType,
 * which CatalogTypeOf reads later for cluster nodes, so the root has to be loaded before such
 * clusters are expanded.
 */
#include "modules/templates/DocTemplateTreeLoader.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "datamodel/hirData.h"
#include "managers/proxies/ClientHirMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace doc_template_tree_loader {

constexpr int32_t kGlobalText = 0x6000D;

} // namespace doc_template_tree_loader

using namespace doc_template_tree_loader;

DocTemplateTreeLoader::DocTemplateTreeLoader(DataModelFactory *factory, ZTObjHashTable *nodes)
    : TemplateTreeLoader(factory, nodes) {}

int32_t DocTemplateTreeLoader::LoadClusters(const ktyKeyObj &catalogType, LBObjArr &clusters) {
    clusters.DeleteAll();
    if (!m_factory)
        return 0;
    int32_t hasClusters = 0;
    int32_t rc = ClientRightsMgr(m_factory).GetCatalogTypeClusters(catalogType, hasClusters, clusters);
    // The extra entry is added only beside real clusters. An empty list has to stay empty, because
    // LoadCatalogType takes it as the sign to show folders instead.
    if (rc == 0 && clusters.GetCount() > 0) {
        // Sorting comes before the insert, so the entry with key 0 keeps index 0 whatever the
        // cluster names are.
        clusters.SortByName(1);
        ZTWString global(u"<");
        global += GetTextById(kGlobalText);
        global += u">";
        rc = clusters.InsertAt(0, global, cltKeyObj(0));
    }
    // Covers a failed query as well as a failed insert, so a caller gets no partial list together
    // with an error.
    if (rc != 0)
        clusters.DeleteAll();
    return rc;
}

int32_t DocTemplateTreeLoader::LoadChildFolders(DataModelFactory *factory, const hirKeyObj &folder, LBObjArr &folders) {
    folders.DeleteAll();
    if (!factory)
        return 0;
    ZTObjArr rows;
    if (const int32_t rc = ClientHirMgr(factory).LoadMatching(folder, rows))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto &row = *static_cast<const hirData *>(rows.GetAt(i));
        // An error leaves the folders added so far in the list, unsorted; LoadChildren uses its
        // list only when the code is 0.
        if (const int32_t rc = folders.Add(row.hirbezc, hirKeyObj(row.hirkeyi, row.hirvarkeyi)))
            return rc;
    }
    folders.SortByName(1);
    return 0;
}

int32_t DocTemplateTreeLoader::LoadTopFolders(DataModelFactory *factory, int32_t owner, int16_t ownerKind,
                                              LBObjArr &folders) {
    folders.DeleteAll();
    if (!factory)
        return 0;
    ZTObjArr rows;
    if (const int32_t rc = ClientHirMgr(factory).LoadByMaster(owner, ownerKind, kTemplateFolders, rows))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto &row = *static_cast<const hirData *>(rows.GetAt(i));
        // Rows that name a parent folder are skipped here and appear when that parent is expanded:
        // rows with hirhirkeyi 0, 12 and 0 give two entries.
        if (row.hirhirkeyi == 0)
            if (const int32_t rc = folders.Add(row.hirbezc, hirKeyObj(row.hirkeyi, row.hirvarkeyi)))
                return rc;
    }
    folders.SortByName(1);
    return 0;
}

int32_t DocTemplateTreeLoader::LoadCatalogType(const ktyKeyObj &catalogType, LBObjArr &children) {
    if (const int32_t rc = LoadClusters(catalogType, children))
        return rc;
    // With clusters present, the folders of the catalogue type itself are reached through the
    // entry with key 0, not listed beside the clusters.
    return children.GetCount() > 0 ? 0 : LoadTopFolders(m_factory, catalogType.ktykeyi, kCatalogTypeOwner, children);
}

int32_t DocTemplateTreeLoader::LoadRoot(LBObjArr &children) {
    // Reset first, so that a reload which fails or finds several types does not keep the key of an
    // earlier single one.
    m_catalogType = 0;
    ZTWString user;
    DataBaseMgr(m_factory).GetUserName(user);
    const lanKeyObj language(m_language);
    ClientKtyMgr types(m_factory);
    ZTObjArr names;
    int32_t rc = types.LoadKeyNamesByUser(bnuKeyObj(user), language, names);
    // Only a successful but empty answer widens the search to all types; an error is returned as
    // it is.
    if (rc == 0 && names.GetCount() == 0)
        rc = types.LoadAllKeyNames(language, names);
    if (rc != 0)
        return rc;
    if (names.GetCount() == 1) {
        // The clusters loaded next hang directly under the root, so their parent key cannot name
        // the type. It is remembered before the load for that reason.
        m_catalogType = static_cast<const KeyNameData *>(names.GetAt(0))->_nKey;
        return LoadCatalogType(ktyKeyObj(m_catalogType), children);
    }
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        const auto &type = *static_cast<const KeyNameData *>(names.GetAt(i));
        if (const int32_t added = children.Add(type._aName, ktyKeyObj(type._nKey)))
            return added;
    }
    children.SortByName(1);
    return 0;
}

ktyKeyObj DocTemplateTreeLoader::CatalogTypeOf(const ZTObjGroup &group) const {
    // The cast also gives null for a null parent key, so a group without a parent takes the
    // remembered type too.
    if (const auto *parent = dynamic_cast<const ktyKeyObj *>(group.GetParentKey()))
        return *parent;
    return ktyKeyObj(m_catalogType);
}

int32_t DocTemplateTreeLoader::LoadChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key || !m_factory)
        return 0;
    LBObjArr found;
    int32_t rc = 0;
    if (key->GetClassId() == RootKeyObj::kClassId) {
        rc = LoadRoot(found);
    } else if (const auto *type = dynamic_cast<const ktyKeyObj *>(key)) {
        rc = LoadCatalogType(*type, found);
    } else if (const auto *cluster = dynamic_cast<const cltKeyObj *>(key)) {
        // Cluster key 7 lists the folders of owner 7 with owner kind 5; key 0 under catalogue type
        // 12 lists those of owner 12 with owner kind 3.
        rc = cluster->cltkeyi != 0
                 ? LoadTopFolders(m_factory, cluster->cltkeyi, kClusterOwner, found)
                 : LoadTopFolders(m_factory, CatalogTypeOf(group).ktykeyi, kCatalogTypeOwner, found);
    } else if (const auto *folder = dynamic_cast<const hirKeyObj *>(key)) {
        rc = LoadChildFolders(m_factory, *folder, found);
    } else {
        // A key of another kind returns before TakeChildren, so the group is left untouched.
        return 0;
    }
    // The nodes in the order found; each registered in the table.
    LBObjArr children;
    // After a load error no nodes are made, yet TakeChildren still runs and receives the error
    // code.
    if (rc == 0)
        rc = AddNodes(children, found);
    return TakeChildren(group, children, rc);
}

int32_t DocTemplateTreeLoader::HasChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key || !m_factory)
        return 0;
    // The root answers 1 without a query, even if loading it later finds nothing.
    if (key->GetClassId() == RootKeyObj::kClassId)
        return 1;
    ClientHirMgr folders(m_factory);
    ZTObjArr rows;
    if (const auto *type = dynamic_cast<const ktyKeyObj *>(key)) {
        ZTObjArr clusters;
        // A failed cluster query counts as no clusters and the folder query decides. The result is
        // a plain yes or no, so errors in this method come out as 0 or are passed over.
        if (ClientRightsMgr(m_factory).GetUserClusters(*type, clusters) == 0 && clusters.GetCount() > 0)
            return 1;
        return folders.LoadByMaster(type->ktykeyi, kCatalogTypeOwner, kTemplateFolders, rows) == 0 &&
                       rows.GetCount() > 0
                   ? 1
                   : 0;
    }
    if (const auto *cluster = dynamic_cast<const cltKeyObj *>(key)) {
        const int32_t rc = cluster->cltkeyi != 0
                               ? folders.LoadByMaster(cluster->cltkeyi, kClusterOwner, kTemplateFolders, rows)
                               : folders.LoadByMaster(CatalogTypeOf(group).ktykeyi, kCatalogTypeOwner,
                                                      kTemplateFolders, rows);
        return rc == 0 && rows.GetCount() > 0 ? 1 : 0;
    }
    if (const auto *folder = dynamic_cast<const hirKeyObj *>(key))
        return folders.LoadMatching(*folder, rows) == 0 && rows.GetCount() > 0 ? 1 : 0;
    return 0;
}
