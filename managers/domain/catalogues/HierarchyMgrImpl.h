// The hierarchy manager: the trees of named nodes (hir, HierarchyTree) under which templates,
// layouts, catalogue types and other objects are filed by assignments (ohz, HierarchyAssignment).
// Nodes and assignments live in a read-only pair of stores (4658, 4670) and an editing pair
// (4659, 4671); an edit flag picks the pair. Lookups and lists answer from the stores only;
// loads fill them from the database; edits change the editing stores as change states, and a
// save writes them in one call of the object-save manager.
#pragma once

#include "managers/impl/IHierarchyMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>

class HierarchyTree;
class ZTSelector2;

class HierarchyMgrImpl : public MgrImplBase<IHierarchyMgr> {
public:
    static constexpr int16_t kCatalogMaster = 1;
    static constexpr int16_t kTemplateMaster = 2;
    static constexpr int16_t kCatalogTypeMaster = 3;
    // The type of the assignments read for a list of nodes, and of the object paths.
    static constexpr int16_t kObjectAssignment = 15;

    // context: the object-model factory (or the registry) the stores and managers are reached on.
    explicit HierarchyMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~HierarchyMgrImpl() override = default;

    // The marks of the pending deletions belong to this one manager: no second one is made.
    ZTObject *Clone() const override { return nullptr; }

    // --- finding and listing
    HierarchyTree *FindHierarchy(const hirKeyObj &key, int32_t edit) override;
    HierarchyAssignment *FindObjectAssignment(int32_t object, int32_t edit, int32_t index) override;
    HierarchyAssignment *FindObjectAssignmentOfType10(int32_t master, int32_t object, int32_t edit) override;
    HierarchyAssignment *FindObjectAssignmentOfType4(int32_t master, int32_t object, int32_t edit) override;
    HierarchyAssignment *FindAssignment(const ohzKeyObj &key, int32_t edit) override;
    int32_t HasType1Roots(int32_t master, int32_t edit) override;
    int32_t HasChildren(const hirKeyObj &key, int32_t edit) override;
    [[nodiscard]] int32_t GetHierarchyEntries(const HierarchySelector &selector, int32_t edit, LBObjArr &out,
                                              int32_t deleted) override;
    [[nodiscard]] int32_t GetHierarchyNames(const HierarchySelector &selector, int32_t edit, LBArray2 &out,
                                            int32_t deleted) override;
    [[nodiscard]] int32_t GetChildEntries(const hirKeyObj &key, int32_t edit, LBObjArr &out, int32_t deleted) override;
    [[nodiscard]] int32_t GetChildNames(const hirKeyObj &key, int32_t edit, LBArray2 &out, int32_t deleted) override;
    [[nodiscard]] int32_t GetType3RootEntries(int32_t master, int32_t edit, int16_t detailType, LBObjArr &out,
                                              int32_t deleted) override;
    [[nodiscard]] int32_t GetType3RootNames(int32_t master, int32_t edit, int16_t detailType, LBArray2 &out,
                                            int32_t deleted) override;
    [[nodiscard]] int32_t GetType2RootEntries(int32_t master, int32_t edit, int16_t detailType, LBObjArr &out,
                                              int32_t deleted) override;
    [[nodiscard]] int32_t GetType2RootNames(int32_t master, int32_t edit, int16_t detailType, LBArray2 &out,
                                            int32_t deleted) override;
    [[nodiscard]] int32_t GetHierarchyKeys(const HierarchySelector &selector, int32_t edit, ZTObjArr &out,
                                           int32_t deleted) override;
    [[nodiscard]] int32_t GetChildKeys(const hirKeyObj &key, int32_t edit, ZTObjArr &out, int32_t deleted) override;
    [[nodiscard]] int32_t GetType3RootKeys(int32_t master, int32_t edit, int16_t detailType, ZTObjArr &out,
                                           int32_t deleted) override;
    [[nodiscard]] int32_t GetType2RootKeys(int32_t master, int32_t edit, int16_t detailType, ZTObjArr &out,
                                           int32_t deleted) override;
    [[nodiscard]] int32_t GetObjectPath(int32_t edit, int32_t object, ZTObjArr &out) override;
    [[nodiscard]] int32_t GetObjectPathOfType10(int32_t edit, int32_t master, int32_t object, ZTObjArr &out) override;
    [[nodiscard]] int32_t GetObjectPathOfType4(int32_t edit, int32_t master, int32_t object, ZTObjArr &out) override;
    // A loop in the stored parent keys has no root: it ends the walk with 0xE0044.
    [[nodiscard]] int32_t GetAncestorKeys(int32_t edit, const hirKeyObj &key, ZTObjArr &out) override;
    [[nodiscard]] int32_t GetLastObjectPath(int32_t edit, int32_t object, ZTObjArr &out) override;
    [[nodiscard]] int32_t GetAssignmentsOfMaster(int32_t master, int32_t edit, int16_t detailType, ZTObjArr &out,
                                                 int32_t excludeDeleted) override;
    [[nodiscard]] int32_t GetAssignmentsOfHierarchy(const hirKeyObj &key, int32_t edit, ZTObjArr &out,
                                                    int32_t excludeDeleted) override;
    [[nodiscard]] int32_t SelectAssignments(const HierarchyAssignSelector &selector, int32_t edit,
                                            ZTObjArr &out) override;

    // --- editing, in the editing stores
    [[nodiscard]] int32_t CreateAssignmentOfType4(const hirKeyObj &node, int32_t object) override;
    [[nodiscard]] int32_t CreateAssignmentOfType10(const hirKeyObj &node, int32_t object) override;
    [[nodiscard]] int32_t AddAssignment(const ohzData &row) override;
    [[nodiscard]] int32_t MoveObjectToHierarchyType10(const hirKeyObj &node, int32_t object) override;
    [[nodiscard]] int32_t MoveObjectToHierarchyType4(const hirKeyObj &node, int32_t object) override;
    [[nodiscard]] int32_t MoveAssignment(const hirKeyObj &target, const ohzKeyObj &assignment) override;
    [[nodiscard]] int32_t CreateHierarchy(const hirData &row, hirKeyObj *key) override;
    [[nodiscard]] int32_t MoveHierarchy(const hirKeyObj &node, const hirKeyObj &parent) override;
    // Undeleting a node brings back the nodes its deletion marked, not those deleted before it.
    [[nodiscard]] int32_t DeleteHierarchy(const hirKeyObj &node) override;
    [[nodiscard]] int32_t UndeleteHierarchy(const hirKeyObj &node) override;
    [[nodiscard]] int32_t DeleteAssignment(const ohzKeyObj &assignment) override;
    [[nodiscard]] int32_t UndeleteAssignment(const ohzKeyObj &assignment) override;

    // --- loading and saving
    [[nodiscard]] int32_t LoadHierarchiesOfMaster(int32_t master, int16_t masterType, int16_t detailType,
                                                  int32_t edit) override;
    [[nodiscard]] int32_t LoadHierarchiesOfType(int16_t masterType, int16_t detailType, int32_t edit) override;
    [[nodiscard]] int32_t LoadGlobalHierarchy(int32_t edit) override;
    [[nodiscard]] int32_t LoadAssignmentsOfHierarchies(const ZTObjArr &nodes, int32_t edit) override;
    // Deleted nodes are deleted in the database too, with the assignments filed under them.
    [[nodiscard]] int32_t SaveHierarchiesOfMaster(int32_t master, int16_t masterType, int16_t detailType,
                                                  int32_t edit) override;
    [[nodiscard]] int32_t SaveHierarchiesOfType(int16_t masterType, int16_t detailType, int32_t edit) override;

private:
    using NodeId = std::pair<int32_t, int32_t>; // (hirkeyi, hirvarkeyi)

    // Keys of the matching nodes that FindHierarchy gives, after the extra test; root-only
    // members also check master key and parent themselves.
    [[nodiscard]] int32_t SelectNodes(const HierarchySelector &selector, int32_t edit, int32_t masterKey,
                                      bool rootsOfMaster, ZTObjArr &keys);
    [[nodiscard]] int32_t ListEntries(const HierarchySelector &selector, int32_t edit, int32_t masterKey,
                                      bool rootsOfMaster, LBObjArr &out, bool sorted);
    [[nodiscard]] int32_t ListNames(const HierarchySelector &selector, int32_t edit, int32_t masterKey,
                                    bool rootsOfMaster, LBArray2 &out);
    [[nodiscard]] int32_t ListKeys(const HierarchySelector &selector, int32_t edit, int32_t masterKey,
                                   bool rootsOfMaster, ZTObjArr &out);
    // Steps 2 and 3 of the object paths: the ancestors of the assignment's node, then the object.
    [[nodiscard]] int32_t PathOfAssignment(int32_t edit, const HierarchyAssignment *assignment, int32_t object,
                                           ZTObjArr &out);
    [[nodiscard]] int32_t CreateAssignment(const ohzData &row);
    [[nodiscard]] int32_t MoveObjectAssignments(const ZTSelector2 &assignments, const hirKeyObj &node, int32_t object,
                                                int16_t type);
    void DeleteBelow(HierarchyTree *node, uint32_t mark, std::set<NodeId> &visited);
    void UndeleteBelow(HierarchyTree *node, uint32_t mark, std::set<NodeId> &visited);
    // Nodes and assignments read, then handed to the stores of the edit flag.
    [[nodiscard]] int32_t StoreLoaded(const ZTObjArr &nodes, const ZTObjArr &assignments, int32_t edit);
    [[nodiscard]] int32_t SaveHierarchies(const HierarchySelector &nodes, int16_t detailType, int32_t edit);

    // Which deletion marked a node: undeleting it brings back only the nodes of the same mark.
    std::map<NodeId, uint32_t> m_deletedBy;
    uint32_t m_deletions = 0;
};
