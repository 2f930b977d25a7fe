// The variant selection's tree, loaded when a node is opened: "Variant groups" with the catalogue
// type's variant groups filed in folders (hierarchies of data kind 9), each group holding its
// variant types, then "All variants" with every offered variant type. A variant type may stand in
// several places; each place is a node of its own, and the selection is its variant-type keys.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTNodeTableLoader.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"

#include <cstdint>

class LBObjArr;
class IModuleApp;
class ZTKeyArr;
class ZTObjGroup;
class ZTObjHashTable;

// A variant type at one place of the tree: the node number tells two places apart.
class VariantTreeKvtKey : public kvtKeyObj {
public:
    static constexpr int32_t kClassId = 9089;

    VariantTreeKvtKey(int32_t variantType = 0, int32_t node = 0, int32_t parent = 0)
        : kvtKeyObj(variantType), nodeNumber(node), parentNumber(parent) {}
    VariantTreeKvtKey(const VariantTreeKvtKey &other)
        : kvtKeyObj(other), nodeNumber(other.nodeNumber), parentNumber(other.parentNumber) {}

    int32_t GetClassId() const override { return kClassId; }
    int32_t Compare(const ZTObject &other) const override;
    bool IsEqual(const ZTObject &other) const override { return Compare(other) == 0; }
    VariantTreeKvtKey *Clone() const override { return new VariantTreeKvtKey(*this); }
    int32_t HashValue() const override { return nodeNumber; }

    int32_t nodeNumber;
    // The group's adckeyi, or the node number of "All variants".
    int32_t parentNumber;
};

class VariantTreeLoader : public ZTNodeTableLoader {
public:
    enum : int32_t {
        kRootClass = 2,
        kVariantGroupsClass = 9088,
        kAllVariantsClass = 9087,
        kFolderClass = 3140,
        kGroupClass = 3008,
        kVariantTypeClass = VariantTreeKvtKey::kClassId,
    };
    // Folders of variant groups: hierarchies of this data kind.
    static constexpr int16_t kGroupFolders = 9;
    static constexpr int32_t kFirstNodeNumber = 100;

    // The node table is the tree's, not owned.
    VariantTreeLoader(IModuleApp *app, ZTObjHashTable *nodes) : ZTNodeTableLoader(nodes), m_app(app) {}

    // The offered variant types (kvtKeyObj) with the folders and groups of the catalogue type, or
    // of the cluster when one is given; the first error, the failed lists left empty.
    [[nodiscard]] int32_t Load(const ktyKeyObj &catalogType, const cltKeyObj &cluster, const ZTObjArr &offered);
    // Every offered variant type reachable below the node, once each.
    [[nodiscard]] int32_t CollectVariantKeys(const ZTDataSet2 &node, ZTKeyArr &out);

    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

    const LBArray2 &VariantTypeNames() const { return m_variantTypeNames; }

private:
    [[nodiscard]] int32_t GetChildHierarchies(int32_t parent, ZTObjArr &out) const;
    [[nodiscard]] int32_t GetGroupKeys(int32_t folder, ZTKeyArr &out) const;
    [[nodiscard]] int32_t GetGroupVariantTypes(int32_t group, ZTKeyArr &out) const;
    [[nodiscard]] int32_t LoadFolder(int32_t parent, LBObjArr &children);
    [[nodiscard]] int32_t CollectFolder(int32_t folder, ZTKeyArr &out);

    IModuleApp *m_app;
    int32_t m_nodeCounter = kFirstNodeNumber;
    ktyKeyObj m_catalogType;
    LBArray2 m_variantTypeNames;
    ZTObjArr m_hierarchies;
    ZTObjArr m_assignments;
    ZTObjArr m_groups;
    ZTObjArr m_groupTypes;
};
