#include "modules/elementdata/AttributeTreeCtrlLoader.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/ftyData.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "db/LongKeyObj.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/AttributeType.h"
#include "managers/objects/HierarchySelector.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/values/HierarchyAssignSelector.h"

namespace attribute_tree {

// "No category" (block 6, text 122).
constexpr int32_t kNoCategoryText = 0x6007A;
constexpr int16_t kAttributeAssignment = HierarchyAssignSelector::kAttributeTypeAssignment;

} // namespace attribute_tree

void AttributeTreeCtrlLoader::SetContext(const lanKeyObj &language, const ktyKeyObj &catalogType,
                                         const atyKeyObj &articleType) {
    m_language.lankeyi = language.lankeyi;
    m_catalogType.ktykeyi = catalogType.ktykeyi;
    m_articleType.atykeyi = articleType.atykeyi;
}

int32_t AttributeTreeCtrlLoader::Offered(const ftyKeyObj &fieldType, ZTWString &name) {
    name = ZTWString();
    if (!ClientRightsMgr(m_factory).MaySeeFieldType(fieldType))
        return 0;
    for (int32_t i = 0; i < m_exclusions.GetCount(); ++i)
        if (const auto *excluded = dynamic_cast<const ftyKeyObj *>(m_exclusions.GetAt(i)))
            if (excluded->ftykeyi == fieldType.ftykeyi)
                return 0;
    ClientCatalogTypeMgr types(m_factory);
    // An article type that does not load (key 0) restricts nothing.
    if (const ArticleType *articleType = m_articleType.atykeyi ? types.FindArticleType(m_articleType) : nullptr)
        if (!articleType->HasAttributeType(fieldType, nullptr))
            return 0;
    const AttributeType *type = types.FindAttributeType(fieldType);
    if (!type)
        return 0;
    name = type->GetName(m_language.lankeyi, 0);
    return 1;
}

int32_t AttributeTreeCtrlLoader::LoadRoot(LBObjArr &children) {
    HierarchyMgr hierarchies(m_factory);
    LBObjArr categories;
    int32_t rc = hierarchies.LoadHierarchiesOfMaster(m_catalogType.ktykeyi, HierarchySelector::kCatalogTypeMaster,
                                                     kAttributeCategories, 0);
    if (rc == 0)
        rc = hierarchies.GetType3RootEntries(m_catalogType.ktykeyi, 0, kAttributeCategories, categories, 1);
    categories.SortByName(1);
    ClientRightsMgr rights(m_factory);
    for (int32_t i = 0; rc == 0 && i < categories.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const hirKeyObj *>(categories.GetDataSet(i)))
            if (rights.MaySeeHierarchy(*key))
                rc = AddNode(children, categories.GetName(i), *key);
    // "No category" comes last whatever came of the categories, and the tree offers it always.
    ZTWString text = GetTextById(attribute_tree::kNoCategoryText);
    if (text.IsEmpty())
        text = ZTWString(u"No category");
    const int32_t added = AddNode(children, text, LongKeyObj(1, kNoCategoryClass));
    return rc != 0 ? rc : added;
}

int32_t AttributeTreeCtrlLoader::LoadCategory(const hirKeyObj &category, LBObjArr &children) {
    HierarchyMgr hierarchies(m_factory);
    const HierarchyTree *node = hierarchies.FindHierarchy(category, 0);
    if (!node)
        return 0;
    ZTObjArr keys;
    int32_t rc = node->GetChildren(keys);
    ClientRightsMgr rights(m_factory);
    LBObjArr subCategories;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const hirKeyObj *>(keys.GetAt(i)))
            if (rights.MaySeeHierarchy(*key))
                if (const HierarchyTree *child = hierarchies.FindHierarchy(*key, 0))
                    rc = subCategories.Add(child->GetData().hirbezc, *key);
    subCategories.SortByName(1);
    if (rc == 0)
        rc = AddNodes(children, subCategories);
    ZTObjArr assignments;
    if (rc == 0)
        rc = node->GetAssignments(assignments);
    LBObjArr attributes;
    for (int32_t i = 0; rc == 0 && i < assignments.GetCount(); ++i) {
        const auto *assignment = dynamic_cast<const ohzKeyObj *>(assignments.GetAt(i));
        if (!assignment || assignment->ohztyps != attribute_tree::kAttributeAssignment)
            continue;
        const ftyKeyObj fieldType(assignment->ohzobjkeyi);
        ZTWString name;
        if (Offered(fieldType, name))
            rc = attributes.Add(name, fieldType);
    }
    attributes.SortByName(1);
    if (rc == 0)
        rc = AddNodes(children, attributes);
    return rc;
}

int32_t AttributeTreeCtrlLoader::LoadUncategorised(LBObjArr &children) {
    ZTObjArr fieldTypes;
    int32_t rc = ClientCatalogTypeMgr(m_factory).GetAttributeTypeKeys(m_catalogType, fieldTypes);
    HierarchyMgr hierarchies(m_factory);
    LBObjArr attributes;
    for (int32_t i = 0; rc == 0 && i < fieldTypes.GetCount(); ++i) {
        const auto *fieldType = dynamic_cast<const ftyKeyObj *>(fieldTypes.GetAt(i));
        if (!fieldType)
            continue;
        ZTObjArr filed;
        if ((rc = hierarchies.SelectAssignments(HierarchyAssignSelector(*fieldType), 0, filed)) != 0)
            break;
        ZTWString name;
        if (filed.GetCount() == 0 && Offered(*fieldType, name))
            rc = attributes.Add(name, *fieldType);
    }
    attributes.SortByName(1);
    if (rc == 0)
        rc = AddNodes(children, attributes);
    return rc;
}

int32_t AttributeTreeCtrlLoader::LoadChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key || !m_factory)
        return 0;
    LBObjArr children;
    int32_t rc = 0;
    switch (key->GetClassId()) {
    case kRootClass:
        rc = LoadRoot(children);
        break;
    case kCategoryClass:
        rc = LoadCategory(static_cast<const hirKeyObj &>(*key), children);
        break;
    case kNoCategoryClass:
        rc = LoadUncategorised(children);
        break;
    default:
        return 0; // an attribute has no children
    }
    return TakeChildren(group, children, rc);
}

int32_t AttributeTreeCtrlLoader::HasChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key)
        return 0;
    switch (key->GetClassId()) {
    case kRootClass:
    case kNoCategoryClass:
        return 1;
    case kCategoryClass: {
        if (!m_factory)
            return 0;
        HierarchyMgr hierarchies(m_factory);
        const auto &category = static_cast<const hirKeyObj &>(*key);
        const HierarchyTree *node = hierarchies.FindHierarchy(category, 0);
        return node && (hierarchies.HasChildren(category, 0) || node->CountAssignments() > 0) ? 1 : 0;
    }
    default:
        return 0;
    }
}
