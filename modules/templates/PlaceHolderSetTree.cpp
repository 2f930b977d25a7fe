/*
 * Fills a tree one level at a time. LoadChildren switches on the class id of the group's key, and
 * the nodes it adds carry a kind that selects the case for their own children, so article types
 * can nest to any depth. HasChildren answers for the same kinds without building nodes. The tree
 * control remembers the language, catalogue type and enabled flag, and hands them to the loader
 * before it rebuilds, because the loader reads its own copies.
 */
#include "modules/templates/PlaceHolderSetTree.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTTreeLB2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/atyData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"

namespace place_holder_set_tree {

namespace k = placeholdersetkinds;
constexpr int16_t kDunkaEdition = 4;
// text is the id given to GetTextById, and kind becomes the class id of the node.
struct Group {
    int32_t kind, text;
};
// In the order of their node keys.
constexpr Group kGroups[] = {{k::kDocument, 0x60045},     {k::kPage, 0x60047},         {k::kProject, 0x6003F},
                             {k::kProjectVariant, 0x60041}, {k::kVariantType, 0x60067}, {k::kElement, 0x6004C},
                             {k::kArticle, 0x6004D},      {k::kArticleAttributes, 0x60078},
                             {k::kPriceAssignments, 0x60079}};

} // namespace place_holder_set_tree

namespace phst = place_holder_set_tree;

PlaceHolderSetTreeLoader::PlaceHolderSetTreeLoader(ZTUnknown *factory, ZTObjHashTable *nodes)
    : ZTNodeTableLoader(nodes), m_factory(factory) {}

// Stores the values alone; nodes already loaded stay as they are until the tree is rebuilt.
void PlaceHolderSetTreeLoader::SetContext(const lanKeyObj &language, const ktyKeyObj &catalogType, int32_t enabled) {
    m_language = language;
    m_catalogType = catalogType;
    m_enabled = enabled;
}

// Key 0 means that no catalogue type is set. After a successful load the type is looked up again,
// so true means that the manager really finds it.
bool PlaceHolderSetTreeLoader::HasCatalogType() const {
    ClientCatalogTypeMgr types(m_factory);
    if (m_catalogType.ktykeyi == 0)
        return false;
    // A catalogue type nobody loaded yet is loaded for the tree.
    return types.FindCatalogType(m_catalogType) ||
           (types.LoadCatalogType(m_catalogType, 0) == 0 && types.FindCatalogType(m_catalogType));
}

// The count cuts kGroups from the end, so the group that depends on the edition has to stay the
// last entry.
int32_t PlaceHolderSetTreeLoader::GroupCount() const {
    return CentralConfig(m_factory).IsCustomer(phst::kDunkaEdition) ? 9 : 8;
}

// previous is the result of the query that filled names. An error there skips the loop and goes on
// to TakeChildren, as does an error from AddNode, so callers need no check of their own.
int32_t PlaceHolderSetTreeLoader::AddTypes(const LBArray2 &names, int32_t kind, ZTObjGroup &group, int32_t previous) {
    LBObjArr children;
    int32_t rc = previous;
    for (int32_t i = 0; i < names.GetCount() && rc == 0; ++i)
        rc = AddNode(children, *names.GetTextAt(i), ZTNodeDataSet(names.GetKeyAt(i), *names.GetTextAt(i), kind));
    return TakeChildren(group, children, rc);
}

int32_t PlaceHolderSetTreeLoader::LoadChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    // A disabled tree reports success with no children, even for the root.
    if (!key || !m_enabled)
        return 0;
    ClientCatalogTypeMgr types(m_factory);
    LBArray2 names;
    switch (key->GetClassId()) {
    case placeholdersetkinds::kRoot: {
        const int32_t count = GroupCount();
        for (int32_t i = 1; i <= count; ++i)
            if (const int32_t rc = names.Add(GetTextById(phst::kGroups[i - 1].text), phst::kGroups[i - 1].kind); rc != 0)
                return rc;
        LBObjArr children;
        int32_t rc = 0;
        // The position in kGroups fixes the node key: the first group gets 2147483646, the second
        // 2147483645. Reordering the table therefore changes the keys. Counting down from the top
        // keeps them far from small type keys.
        for (int32_t i = 1; i <= count && rc == 0; ++i)
            rc = AddNode(children, *names.GetTextAt(i - 1),
                         ZTNodeDataSet(placeholdersetkinds::kTopKey - i, *names.GetTextAt(i - 1),
                                       phst::kGroups[i - 1].kind));
        return TakeChildren(group, children, rc);
    }
    case placeholdersetkinds::kElement: {
        // Without its catalogue type the group stays empty.
        if (!HasCatalogType())
            return 0;
        const int32_t rc = types.GetElementTypeNames(m_catalogType, m_language, names);
        return AddTypes(names, placeholdersetkinds::kElementType, group, rc);
    }
    case placeholdersetkinds::kArticle:
    case placeholdersetkinds::kArticleType: {
        if (!HasCatalogType())
            return 0;
        const auto *node = dynamic_cast<const ZTNodeDataSet *>(key);
        // The fixed article group asks for the types under parent 0. An article type node asks for
        // those under its own key, so a node with key 12 lists the types whose parent is 12.
        const int32_t parent = key->GetClassId() == placeholdersetkinds::kArticleType && node ? node->nNodekey : 0;
        const int32_t rc = types.GetArticleTypeNamesOfParent(m_catalogType, atyKeyObj(parent), m_language, names, 0);
        return AddTypes(names, placeholdersetkinds::kArticleType, group, rc);
    }
    default:
        return 0;
    }
}

// Looks at neither m_enabled nor whether the catalogue type is loaded. The root and the two fixed
// groups answer 1 without a query, so LoadChildren may still find nothing under them.
int32_t PlaceHolderSetTreeLoader::HasChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key)
        return 0;
    switch (key->GetClassId()) {
    case placeholdersetkinds::kRoot:
    case placeholdersetkinds::kElement:
    case placeholdersetkinds::kArticle:
        return 1;
    case placeholdersetkinds::kArticleType: {
        const auto *node = dynamic_cast<const ZTNodeDataSet *>(key);
        ZTObjArr keys;
        // A failed query counts as no children, since the result has no room for an error code.
        return node && ClientCatalogTypeMgr(m_factory).GetArticleTypeKeysOfParent(m_catalogType,
                                                                                   atyKeyObj(node->nNodekey), keys) == 0 &&
                       keys.GetCount() > 0
                   ? 1
                   : 0;
    }
    default:
        return 0;
    }
}

int32_t PlaceHolderSetTreeCtrlData::SetContext(const lanKeyObj &language, const ktyKeyObj &catalogType, int32_t enabled,
                                               int32_t force) {
    if (!force && language.lankeyi == m_language.lankeyi && catalogType.ktykeyi == m_catalogType.ktykeyi &&
        enabled == m_enabled)
        return 0;
    m_treeLoader->SetContext(language, catalogType, enabled);
    m_language = language;
    m_catalogType = catalogType;
    m_enabled = enabled;
    const int32_t rc = Rebuild(1, 0);
    // Just the copy kept here is reset; the loader keeps the context it was given.
    if (rc != 0)
        m_catalogType = ktyKeyObj();
    return rc;
}

const ZTNodeDataSet *PlaceHolderSetTreeCtrlData::GetSelectedNode() {
    return dynamic_cast<const ZTNodeDataSet *>(SingleSelectedKey());
}
