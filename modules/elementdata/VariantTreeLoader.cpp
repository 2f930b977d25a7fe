/*
 * Answers the variant tree's questions from lists that Load reads once: offered variant type
 * names, folders, the groups filed in them and each group's variant types. LoadChildren turns the
 * part of those lists below an opened node into child nodes, HasChildren tells beforehand whether
 * there is anything to open, and CollectVariantKeys gathers the offered keys below a node without
 * creating nodes. Load has to run first, because the other methods only scan the member lists.
 * Node numbers come from one counter that LoadChildren advances, so the same variant type gets a
 * different key at each place.
 */
#include "modules/elementdata/VariantTreeLoader.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/adcData.h"
#include "datamodel/avzData.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "managers/proxies/ClientAdcMgr.h"
#include "managers/proxies/ClientAvzMgr.h"
#include "managers/proxies/ClientHirMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientOhzMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace variant_tree_loader {

// The text block stands in the high 16 bits and the number within it in the low 16 bits, so block
// 6 with number 1945 is 395161.
constexpr int32_t kVariantGroupsText = (6 << 16) | 1945;
constexpr int32_t kAllVariantsText = (6 << 16) | 1946;
// Masters of the folders: a cluster's, else the catalogue type's.
constexpr int16_t kClusterMaster = 5, kCatalogTypeMaster = 3;

// Used before filling a result and again after an error, so that a caller never sees half a list
// or keys left from an earlier call.
void Empty(ZTKeyArr &keys) {
    const ZTKeyArr none;
    ZTDiscard(keys.CopyFrom(none), "copying no keys needs no memory");
}

// The sign is 1 when mine is the smaller one: Difference(3, 5) is 1 and Difference(5, 3) is -1.
// Comparing instead of subtracting keeps extreme values from overflowing.
int32_t Difference(int32_t mine, int32_t theirs) {
    return theirs == mine ? 0 : (theirs > mine ? 1 : -1);
}

} // namespace variant_tree_loader

namespace vtl = variant_tree_loader;

// The node number is compared before the variant type, so two places of the same variant type are
// different keys. Code that wants to know whether two nodes mean the same variant type has to
// compare kvtkeyi itself.
int32_t VariantTreeKvtKey::Compare(const ZTObject &other) const {
    const auto *key = dynamic_cast<const VariantTreeKvtKey *>(&other);
    // A key of another class is ordered by class id alone, as it has no node or parent number to
    // compare.
    if (!key)
        return vtl::Difference(GetClassId(), other.GetClassId());
    if (const int32_t d = vtl::Difference(nodeNumber, key->nodeNumber))
        return d;
    if (const int32_t d = vtl::Difference(parentNumber, key->parentNumber))
        return d;
    return vtl::Difference(kvtkeyi, key->kvtkeyi);
}

// Each stage runs only while rc is 0, but the folder and group lists are reset even after an
// earlier error, so nothing of the previous catalogue type stays in them.
int32_t VariantTreeLoader::Load(const ktyKeyObj &catalogType, const cltKeyObj &cluster, const ZTObjArr &offered) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    m_catalogType = catalogType;
    m_variantTypeNames.Clear();
    int32_t rc = 0;
    ClientKvtMgr variantTypes(factory);
    for (int32_t i = 0; rc == 0 && i < offered.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const kvtKeyObj *>(offered.GetAt(i))) {
            kvtData row;
            row.Clear();
            rc = variantTypes.LoadByKey(*key, row);
            // The name is stored with its key, which lets FindKey serve later as the test whether
            // a variant type is offered.
            if (rc == 0)
                rc = m_variantTypeNames.Add(row.kvtbezc, row.kvtkeyi);
        }
    if (rc == 0)
        rc = m_variantTypeNames.SortByText(1);

    // A cluster takes precedence over the catalogue type. With cluster 12 and type 7 the folders
    // are those of master 12, kind 5; with cluster 0 they are those of master 7, kind 3.
    const bool ofCluster = cluster.cltkeyi != 0;
    const int32_t master = ofCluster ? cluster.cltkeyi : catalogType.ktykeyi;
    const int16_t masterKind = ofCluster ? vtl::kClusterMaster : vtl::kCatalogTypeMaster;
    m_hierarchies.Reset(0);
    m_assignments.Reset(0);
    if (rc == 0) {
        rc = ClientHirMgr(factory).LoadByMaster(master, masterKind, kGroupFolders, m_hierarchies);
        if (rc == 0)
            rc = ClientOhzMgr(factory).LoadByHirMaster(master, masterKind, kGroupFolders, m_assignments);
        // Folders and assignments are only meaningful together. Assignments without their folders
        // would mark groups as filed in places the tree doesn't show, and folders without
        // assignments would move every group to the top.
        if (rc != 0) {
            m_hierarchies.Reset(0);
            m_assignments.Reset(0);
        }
    }
    m_groups.Reset(0);
    m_groupTypes.Reset(0);
    if (rc == 0) {
        rc = ClientAdcMgr(factory).LoadByTypeAndCluster(catalogType, cluster, m_groups);
        ClientAvzMgr members(factory);
        // The member rows of all groups go into one flat list. Each row names its group in
        // avzadckeyi, and GetGroupVariantTypes picks them out by that.
        for (int32_t i = 0; rc == 0 && i < m_groups.GetCount(); ++i)
            if (const auto *group = dynamic_cast<const adcData *>(m_groups.GetAt(i))) {
                ZTObjArr rows;
                rc = members.LoadByVariantGroup(adcKeyObj(group->adckeyi), rows);
                for (int32_t r = 0; rc == 0 && r < rows.GetCount(); ++r)
                    rc = m_groupTypes.Add(*rows.GetAt(r));
            }
        if (rc != 0) {
            m_groups.Reset(0);
            m_groupTypes.Reset(0);
        }
    }
    return rc;
}

// Scans all folders for those whose hirhirkeyi is the parent; parent 0 gives the top level. An
// error leaves out empty, not partly filled.
int32_t VariantTreeLoader::GetChildHierarchies(int32_t parent, ZTObjArr &out) const {
    out.Reset(0);
    for (int32_t i = 0; i < m_hierarchies.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const hirData *>(m_hierarchies.GetAt(i)))
            if (row->hirhirkeyi == parent)
                if (const int32_t rc = out.Add(*row)) {
                    out.Reset(0);
                    return rc;
                }
    return 0;
}

// Folder 0 stands for the top level, which has no assignment rows of its own and is therefore
// worked out by exclusion. A group assigned to several folders is returned for each of them, but
// only once per folder.
int32_t VariantTreeLoader::GetGroupKeys(int32_t folder, ZTKeyArr &out) const {
    vtl::Empty(out);
    int32_t rc = 0;
    if (folder != 0) {
        for (int32_t i = 0; rc == 0 && i < m_assignments.GetCount(); ++i)
            if (const auto *row = dynamic_cast<const ohzData *>(m_assignments.GetAt(i)))
                if (row->ohzhirkeyi == folder)
                    rc = out.AddUnique(row->ohzobjkeyi);
    } else {
        // At the top: the groups no folder holds.
        for (int32_t i = 0; rc == 0 && i < m_groups.GetCount(); ++i) {
            const auto *group = dynamic_cast<const adcData *>(m_groups.GetAt(i));
            if (!group)
                continue;
            // An assignment to any folder counts as filed. A group with key 8 that is assigned to
            // folder 3 is found under folder 3 and no longer at the top.
            bool filed = false;
            for (int32_t a = 0; !filed && a < m_assignments.GetCount(); ++a)
                if (const auto *row = dynamic_cast<const ohzData *>(m_assignments.GetAt(a)))
                    filed = row->ohzobjkeyi == group->adckeyi;
            if (!filed)
                rc = out.AddUnique(group->adckeyi);
        }
    }
    if (rc != 0)
        vtl::Empty(out);
    return rc;
}

// Returns the group's variant types whether or not they are offered. LoadChildren and
// CollectVariantKeys check them against m_variantTypeNames afterwards.
int32_t VariantTreeLoader::GetGroupVariantTypes(int32_t group, ZTKeyArr &out) const {
    vtl::Empty(out);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_groupTypes.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const avzData *>(m_groupTypes.GetAt(i)))
            if (row->avzadckeyi == group)
                rc = out.AddUnique(row->avzkvtkeyi);
    if (rc != 0)
        vtl::Empty(out);
    return rc;
}

// Folders and groups are sorted separately and added one after the other, so the folders stand
// above the groups whatever their names.
int32_t VariantTreeLoader::LoadFolder(int32_t parent, LBObjArr &children) {
    ZTObjArr folders;
    int32_t rc = GetChildHierarchies(parent, folders);
    LBObjArr sortedFolders;
    // The cast needs no check because GetChildHierarchies puts only hirData rows into the list.
    for (int32_t i = 0; rc == 0 && i < folders.GetCount(); ++i)
        if (const auto *row = static_cast<const hirData *>(folders.GetAt(i)))
            rc = sortedFolders.Add(row->hirbezc, hirKeyObj(row->hirkeyi, 0));
    sortedFolders.SortByName(1);
    if (rc == 0)
        rc = AddNodes(children, sortedFolders);
    if (rc != 0)
        return rc; // the folders added so far stay
    ZTKeyArr groupKeys;
    rc = GetGroupKeys(parent, groupKeys);
    LBObjArr groups;
    // An assignment carries only the group's key, so the name is looked up in m_groups. A key with
    // no loaded group there adds no node.
    for (int32_t k = 0; rc == 0 && k < groupKeys.GetCount(); ++k)
        for (int32_t i = 0; rc == 0 && i < m_groups.GetCount(); ++i)
            if (const auto *group = dynamic_cast<const adcData *>(m_groups.GetAt(i)))
                if (group->adckeyi == groupKeys.GetAt(k)) {
                    rc = groups.Add(group->adcbezc, adcKeyObj(group->adckeyi));
                    break;
                }
    groups.SortByName(1);
    if (rc == 0)
        rc = AddNodes(children, groups);
    // An error among the groups also takes back the folders already added above.
    if (rc != 0) {
        const LBObjArr none;
        ZTDiscard(children.Assign(none), "emptying a list cannot fail, and the group error is the one returned");
    }
    return rc;
}

// Only the direct children of the opened node are made; deeper levels follow when they are opened
// themselves. Opening the root first uses node numbers 100 and 101, and the variant types of the
// next branch start at 102.
int32_t VariantTreeLoader::LoadChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key)
        return 0;
    LBObjArr children;
    int32_t rc = 0;
    switch (key->GetClassId()) {
    case kRootClass:
        rc = AddNode(children, GetTextById(vtl::kVariantGroupsText),
                     ZTNodeDataSet(m_nodeCounter++, GetTextById(vtl::kVariantGroupsText), kVariantGroupsClass));
        if (rc == 0)
            rc = AddNode(children, GetTextById(vtl::kAllVariantsText),
                         ZTNodeDataSet(m_nodeCounter++, GetTextById(vtl::kAllVariantsText), kAllVariantsClass));
        break;
    case kVariantGroupsClass:
        rc = LoadFolder(0, children);
        break;
    case kFolderClass:
        rc = LoadFolder(static_cast<const hirKeyObj &>(*key).hirkeyi, children);
        break;
    case kGroupClass:
    case kAllVariantsClass: {
        const bool inGroup = key->GetClassId() == kGroupClass;
        // The parent number tells which branch a variant-type node hangs under: the group's key
        // for a group, the node's own number for "All variants".
        const int32_t parent = inGroup ? static_cast<const adcKeyObj &>(*key).adckeyi : key->HashValue();
        ZTKeyArr types;
        if (inGroup)
            rc = GetGroupVariantTypes(parent, types);
        else
            for (int32_t i = 0; rc == 0 && i < m_variantTypeNames.GetCount(); ++i)
                rc = types.Add(m_variantTypeNames.GetKeyAt(i));
        LBObjArr entries;
        for (int32_t i = 0; rc == 0 && i < types.GetCount(); ++i) {
            // A group may hold variant types that were not offered. They have no name in the list,
            // so FindKey gives a negative index and they are left out.
            const int32_t at = m_variantTypeNames.FindKey(types.GetAt(i));
            if (at >= 0)
                rc = entries.Add(*m_variantTypeNames.GetTextAt(at),
                                 VariantTreeKvtKey(types.GetAt(i), m_nodeCounter++, parent));
        }
        entries.SortByName(1);
        if (rc == 0)
            rc = AddNodes(children, entries);
        if (rc != 0) {
            const LBObjArr none;
            ZTDiscard(children.Assign(none), "emptying a list cannot fail, and the load error is the one returned");
        }
        break;
    }
    default:
        return 0; // a variant type has no children
    }
    return TakeChildren(group, children, rc);
}

// Answers from the loaded lists without creating nodes or using up node numbers. A list that
// cannot be built counts as having no children.
int32_t VariantTreeLoader::HasChildren(ZTObjGroup &group) {
    const ZTDataSet2 *key = group.GetKey();
    if (!key)
        return 0;
    switch (key->GetClassId()) {
    case kRootClass:
        return 1;
    case kGroupClass: {
        ZTKeyArr types;
        return GetGroupVariantTypes(static_cast<const adcKeyObj &>(*key).adckeyi, types) == 0 &&
                       types.GetCount() > 0
                   ? 1
                   : 0;
    }
    case kVariantGroupsClass:
    case kFolderClass: {
        const int32_t parent = key->GetClassId() == kFolderClass ? static_cast<const hirKeyObj &>(*key).hirkeyi : 0;
        ZTObjArr folders;
        // One subfolder is enough, so the groups are only looked at when there is none. A folder
        // that contains nothing but empty folders still reports children.
        if (GetChildHierarchies(parent, folders) == 0 && folders.GetCount() > 0)
            return 1;
        ZTKeyArr groups;
        return GetGroupKeys(parent, groups) == 0 && groups.GetCount() > 0 ? 1 : 0;
    }
    case kAllVariantsClass:
        return m_variantTypeNames.GetCount() > 0 ? 1 : 0;
    default:
        return 0;
    }
}

// Goes down through the subfolders first and then adds the groups filed directly here. It adds to
// out without emptying it, which CollectVariantKeys has done, and it relies on the folders forming
// a tree so that the recursion ends.
int32_t VariantTreeLoader::CollectFolder(int32_t folder, ZTKeyArr &out) {
    ZTObjArr folders;
    int32_t rc = GetChildHierarchies(folder, folders);
    for (int32_t i = 0; rc == 0 && i < folders.GetCount(); ++i) {
        ZTKeyArr below;
        rc = CollectFolder(static_cast<const hirData *>(folders.GetAt(i))->hirkeyi, below);
        if (rc == 0)
            rc = out.SetUnion(out, below);
    }
    ZTKeyArr groups;
    if (rc == 0)
        rc = GetGroupKeys(folder, groups);
    for (int32_t i = 0; rc == 0 && i < groups.GetCount(); ++i) {
        // CollectVariantKeys empties the list it is given, so each group needs a list of its own.
        // Passing out directly would lose the keys gathered so far.
        ZTKeyArr below;
        rc = CollectVariantKeys(adcKeyObj(groups.GetAt(i)), below);
        if (rc == 0)
            rc = out.SetUnion(out, below);
    }
    return rc;
}

// The union and AddUnique keep each key single: if groups hold types 4, 5 and 5, 6, their folder
// gives 4, 5 and 6. Any other node class, a variant type included, gives an empty list and 0.
int32_t VariantTreeLoader::CollectVariantKeys(const ZTDataSet2 &node, ZTKeyArr &out) {
    vtl::Empty(out);
    int32_t rc = 0;
    switch (node.GetClassId()) {
    case kGroupClass: {
        ZTKeyArr types;
        rc = GetGroupVariantTypes(static_cast<const adcKeyObj &>(node).adckeyi, types);
        // Variant types that are not offered are dropped here, so a selected folder or group
        // cannot bring in a key that "All variants" doesn't show.
        for (int32_t i = 0; rc == 0 && i < types.GetCount(); ++i)
            if (m_variantTypeNames.FindKey(types.GetAt(i)) >= 0)
                rc = out.AddUnique(types.GetAt(i));
        break;
    }
    case kFolderClass:
        rc = CollectFolder(static_cast<const hirKeyObj &>(node).hirkeyi, out);
        break;
    case kVariantGroupsClass:
        rc = CollectFolder(0, out);
        break;
    case kAllVariantsClass:
        for (int32_t i = 0; rc == 0 && i < m_variantTypeNames.GetCount(); ++i)
            rc = out.AddUnique(m_variantTypeNames.GetKeyAt(i));
        break;
    default:
        break;
    }
    if (rc != 0)
        vtl::Empty(out);
    return rc;
}
