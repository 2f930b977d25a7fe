// Hierarchy nodes of the demo database (keys 8700001 on) in the hierarchy stores: the node
// selector's criteria, children and assignments of a node, and the recursive delete and undo,
// which ends on a loop in the stored parent keys and keeps the state from before a first delete.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/ftyData.h"
#include "datamodel/hirData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/ohzData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/IHierarchyMgr.h"
#include "managers/objects/HierarchySelector.h"
#include "managers/proxies/ClientHirMgr.h"
#include "managers/proxies/ClientOhzMgr.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace hierarchy_tree_test {

using Nodes = std::set<std::pair<int32_t, int32_t>>; // (hirkeyi, hirvarkeyi)

constexpr int32_t kTemplate = 8700900;
constexpr int32_t kRoot = 8700001, kSummer = 8700002, kWinter = 8700003, kJuly = 8700004;
// This is a variant key, not a node key. The node kSummer is stored twice, once in variant 0 and
// once in this one.
constexpr int32_t kNorth = 8700030;

// Only the demo rows of this test take part.
bool Ours(int32_t key) {
    // The upper end is exclusive. Setup and Select both filter with this range, so rows with other
    // keys cannot disturb the expected sets.
    return key >= 8700000 && key < 8800000;
}

// The hierarchy manager of a later issue as far as a node calls it: the assignments of a node
// from the assignment store of the edit flag; the arguments recorded.
class HierarchyMgr : public domaindoubles::Double<IHierarchyMgr> {
public:
    using Double::Double;
    // The arguments are recorded before the store is asked, so a test can check what the node
    // passed on even when nothing is found.
    int32_t GetAssignmentsOfHierarchy(const hirKeyObj &key, int32_t edit, ZTObjArr &out,
                                      int32_t excludeDeleted) override {
        asked = {key.hirkeyi, key.hirvarkeyi};
        askedEdit = edit;
        askedExclude = excludeDeleted;
        HierarchyAssignSelector selector(key, key.hirvarkeyi);
        // The two flags have opposite senses: excluding deleted assignments means not including
        // them, hence the swap of 0 and 1.
        selector.SetIncludeDeleted(excludeDeleted ? 0 : 1);
        ObjectMgr store(context, edit ? HierarchyAssignment::kEditingStore : HierarchyAssignment::kReadOnlyStore);
        return store.Select(selector, out, 1);
    }

    std::pair<int32_t, int32_t> asked;
    // The value -1 is neither of the flags the tests expect, so a call that did not arrive cannot
    // look like one made with 0.
    int32_t askedEdit = -1;
    int32_t askedExclude = -1;
};

class HierarchyTreeTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        // A failed ASSERT in the base setup returns from that function alone. Without this check
        // the code below would go on with doubles that may not be set.
        if (HasFatalFailure())
            return;
        model = doubles->model;
        // The demo's nodes of the template in both node stores, their assignments in both
        // assignment stores, as the hierarchy manager loads them.
        ZTObjArr rows;
        ClientHirMgr nodes(factory);
        // The master and detail types together cover the ten nodes used here: eight of the
        // template, one of another template (8700008) and one with a catalogue type as master
        // (8700009). LoadByTypes does not look at the template, so the rows are filtered by key
        // afterwards.
        for (auto [master, detail] : std::vector<std::pair<int16_t, int16_t>>{{2, 5}, {2, 6}, {3, 5}}) {
            ZTObjArr found;
            ASSERT_EQ(nodes.LoadByTypes(master, detail, found), 0);
            for (int32_t i = 0; i < found.GetCount(); ++i)
                if (Ours(static_cast<const hirData *>(found.GetAt(i))->hirkeyi))
                    rows.Add(*found.GetAt(i));
        }
        // The tests rely on exactly these nodes, so a changed demo database stops the setup here
        // and not in some later comparison.
        ASSERT_EQ(rows.GetCount(), 10);
        // Each row becomes two separate objects, one per store, built with the matching editing
        // flag. That is why a test can delete a node in the editing store and still find the
        // read-only one unchanged.
        for (int32_t editing : {0, 1}) {
            ObjectMgr store(model, editing ? HierarchyTree::kEditingNodeStore : HierarchyTree::kNodeStore);
            for (int32_t i = 0; i < rows.GetCount(); ++i) {
                const auto &row = *static_cast<const hirData *>(rows.GetAt(i));
                ASSERT_EQ(store.Add(hirKeyObj(row.hirkeyi, row.hirvarkeyi), new HierarchyTree(model, row, editing)), 0);
            }
        }
        ClientOhzMgr assignments(factory);
        // Assignments are loaded for these two nodes alone, each in variant 0 and in kNorth. kJuly
        // gets none, which a later test counts as 0.
        for (int32_t node : {kSummer, kWinter}) {
            for (int32_t variant : {0, kNorth}) {
                ZTObjArr found;
                ASSERT_EQ(assignments.LoadByHir(hirKeyObj(node, variant), found), 0);
                for (int32_t editing : {0, 1}) {
                    ObjectMgr store(model,
                                    editing ? HierarchyAssignment::kEditingStore : HierarchyAssignment::kReadOnlyStore);
                    for (int32_t i = 0; i < found.GetCount(); ++i) {
                        const auto &row = *static_cast<const ohzData *>(found.GetAt(i));
                        // The key has four parts: node, variant, object and type. The same object
                        // may therefore be assigned to a node once per variant and type.
                        ASSERT_EQ(store.Add(ohzKeyObj(row.ohzhirkeyi, row.ohzvarkeyi, row.ohzobjkeyi, row.ohztyps),
                                            new HierarchyAssignment(model, row, editing)),
                                  0);
                    }
                }
            }
        }
    }

    // Callers use the result without a check, so they ask for nodes that the setup has stored.
    // Without further arguments the node comes from variant 0 of the editing store.
    HierarchyTree *Node(int32_t key, int32_t variant = 0, int32_t editing = 1) {
        ObjectMgr store(model, editing ? HierarchyTree::kEditingNodeStore : HierarchyTree::kNodeStore);
        return dynamic_cast<HierarchyTree *>(store.Find(hirKeyObj(key, variant)));
    }

    Nodes Select(const ZTSelector2 &selector) {
        ObjectMgr store(model, HierarchyTree::kEditingNodeStore);
        ZTObjArr keys;
        // With 1 as the last argument the list receives the keys of the matches, not the objects,
        // hence the cast to hirKeyObj below.
        EXPECT_EQ(store.Select(selector, keys, 1), 0);
        // A set has neither order nor repeats, so the tests that use this helper compare which
        // nodes match and not their sequence.
        Nodes out;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *key = static_cast<const hirKeyObj *>(keys.GetAt(i));
            if (Ours(key->hirkeyi))
                out.insert({key->hirkeyi, key->hirvarkeyi});
        }
        return out;
    }

    ZTUnknown *model = nullptr;
};

TEST_F(HierarchyTreeTest, TheSelectorTakesMasterTypeDetailParentAndLevel) {
    HierarchySelector masterKeyAlone(kTemplate + 1, 0, 0, 1);
    HierarchySelector everyTemplateTop(int16_t(2), int16_t(5), 0);
    // Detail type 5 leaves out 8700005, which has detail type 6. In the next selector detail type
    // 0 sets no limit and the final 1 asks for every level, so that node is included there.
    HierarchySelector docTemplateTops(vgbKeyObj(kTemplate), 5, 0);
    HierarchySelector docTemplateAll(vgbKeyObj(kTemplate), 0, 1);
    HierarchySelector catalogTypeAll(ktyKeyObj(kTemplate), 0, 1);
    HierarchySelector catalogAll(katKeyObj(kTemplate), 0, 1);
    HierarchySelector keyAndTypes(kTemplate, 2, 6, 0);
    HierarchySelector childrenOfRoot(hirKeyObj(kRoot, 0));
    const Nodes ofTemplate{{kRoot, 0}, {kSummer, 0}, {kSummer, kNorth}, {kWinter, 0},
                           {kJuly, 0}, {8700005, 0}, {8700006, 0},      {8700007, 0}};
    Nodes everyNode = ofTemplate;
    // These two nodes belong to other masters. 8700008 shares the types 2 and 5 with the
    // template's tops, so it appears when no template key is given.
    everyNode.insert({{8700008, 0}, {8700009, 0}});
    struct Case {
        const char *name;
        // The cases hold references, so the selectors are named variables that live as long as the
        // array.
        const HierarchySelector &selector;
        Nodes expected;
    } cases[] = {
        // Without a master type the master key takes no part: every node at every level.
        {"master key alone", masterKeyAlone, everyNode},
        // Parent 0 without any level: roots only.
        {"template tops of detail 5", everyTemplateTop, {{kRoot, 0}, {8700006, 0}, {8700007, 0}, {8700008, 0}}},
        {"the template's tops", docTemplateTops, {{kRoot, 0}, {8700006, 0}, {8700007, 0}}},
        {"the template at any level", docTemplateAll, ofTemplate},
        {"catalogue type master", catalogTypeAll, {{8700009, 0}}},
        {"catalogue master", catalogAll, {}},
        {"key and types", keyAndTypes, {{8700005, 0}}},
        {"children of the root", childrenOfRoot, {{kSummer, 0}, {kSummer, kNorth}, {kWinter, 0}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Select(c.selector), c.expected) << c.name;
}

TEST_F(HierarchyTreeTest, NodesOfOtherUsersAndDeletedNodesAreLeftOut) {
    // Without a user name this selector also gives the root, 8700006 and 8700007. A user name
    // removes the node of the other user, while the root stays for both.
    HierarchySelector tops(vgbKeyObj(kTemplate), 5, 0);
    tops.SetUserName(ZTWString(u"EDITOR"));
    EXPECT_EQ(Select(tops), (Nodes{{kRoot, 0}, {8700006, 0}}));
    tops.SetUserName(ZTWString(u"OTHER"));
    EXPECT_EQ(Select(tops), (Nodes{{kRoot, 0}, {8700007, 0}}));

    // State 4 marks a node as deleted. A selector skips such nodes until SetIncludeDeleted(1),
    // after which the same selector finds kWinter again.
    Node(kWinter)->State().SetState(4);
    HierarchySelector children(hirKeyObj(kRoot, 0));
    EXPECT_EQ(Select(children), (Nodes{{kSummer, 0}, {kSummer, kNorth}}));
    children.SetIncludeDeleted(1);
    EXPECT_EQ(Select(children), (Nodes{{kSummer, 0}, {kSummer, kNorth}, {kWinter, 0}}));
}

TEST_F(HierarchyTreeTest, ChildrenAndAssignmentsComeFromTheNodesOwnStores) {
    ZTObjArr keys;
    // The list starts with a foreign key, so a count of 0 proves that GetChildren empties it even
    // for a node without children.
    keys.Add(hirKeyObj(1, 1));
    ASSERT_EQ(Node(kJuly)->GetChildren(keys), 0);
    EXPECT_EQ(keys.GetCount(), 0); // a leaf
    // The read-only store sees a node deleted only in the editing store.
    Node(kWinter, 0, 1)->State().SetState(4);
    // Three children are kSummer in its two variants and kWinter. In the editing store kWinter
    // drops out, and both remaining keys carry the same hirkeyi.
    ASSERT_EQ(Node(kRoot, 0, 0)->GetChildren(keys), 0);
    EXPECT_EQ(keys.GetCount(), 3);
    ASSERT_EQ(Node(kRoot, 0, 1)->GetChildren(keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        EXPECT_EQ(static_cast<const hirKeyObj *>(keys.GetAt(i))->hirkeyi, kSummer);

    // The node's assignments in its own variant, whatever their type; a node of variant 0
    // counts those of every variant.
    EXPECT_EQ(Node(kSummer)->CountAssignments(), 4);
    // Of the four assignments counted for variant 0, one belongs to variant kNorth and three to
    // variant 0 itself.
    EXPECT_EQ(Node(kSummer, kNorth)->CountAssignments(), 1);
    EXPECT_EQ(Node(kWinter)->CountAssignments(), 1);
    EXPECT_EQ(Node(kJuly)->CountAssignments(), 0);
    ObjectMgr editing(model, HierarchyAssignment::kEditingStore);
    // Deleting one assignment in the editing store lowers that count from 4 to 3, while the
    // read-only node still counts 4.
    auto *assignment = dynamic_cast<HierarchyAssignment *>(editing.Find(ohzKeyObj(kSummer, 0, 8700502, 4)));
    ASSERT_NE(assignment, nullptr);
    assignment->GetState().SetState(4);
    EXPECT_EQ(Node(kSummer, 0, 1)->CountAssignments(), 3);
    EXPECT_EQ(Node(kSummer, 0, 0)->CountAssignments(), 4);
}

TEST_F(HierarchyTreeTest, TheAssignmentsOfANodeComeFromTheHierarchyManager) {
    ZTObjArr assignments;
    // Without a hierarchy manager a node cannot list its assignments.
    factory->GetRegistry()->Remove(ClassKeyObj(IHierarchyMgr::kInterfaceId));
    // The missing manager is reported as an error, so a caller can tell it from a node without
    // assignments.
    EXPECT_EQ(Node(kWinter)->GetAssignments(assignments), VESKNGERR_MGR_NOT_AVAILABLE);

    // The pointer is kept after registration to read the recorded arguments.
    auto *hierarchies = new HierarchyMgr(model);
    ASSERT_EQ(factory->RegisterManager(IHierarchyMgr::kInterfaceId, hierarchies), 0);
    // The node passes its own key, variant and editing flag, here 0 for the read-only store, and
    // asks for deleted assignments to be left out.
    ASSERT_EQ(Node(kSummer, kNorth, 0)->GetAssignments(assignments), 0);
    EXPECT_EQ(hierarchies->asked, std::make_pair(kSummer, kNorth));
    EXPECT_EQ(hierarchies->askedEdit, 0);
    EXPECT_EQ(hierarchies->askedExclude, 1);
    ASSERT_EQ(assignments.GetCount(), 1);
    EXPECT_EQ(static_cast<const ohzKeyObj *>(assignments.GetAt(0))->ohzobjkeyi, 8700500);
    // The list still holds the key from the call before. A count of 1 and not 2 shows that the
    // result is replaced.
    ASSERT_EQ(Node(kWinter, 0, 1)->GetAssignments(assignments), 0);
    EXPECT_EQ(hierarchies->askedEdit, 1);
    EXPECT_EQ(assignments.GetCount(), 1);
}

TEST_F(HierarchyTreeTest, TheAssignmentSelectorTakesNodeVariantObjectAndType) {
    ObjectMgr store(model, HierarchyAssignment::kReadOnlyStore);
    auto count = [&](const HierarchyAssignSelector &selector) {
        ZTObjArr keys;
        EXPECT_EQ(store.Select(selector, keys, 1), 0);
        return keys.GetCount();
    };
    EXPECT_EQ(count(HierarchyAssignSelector(hirKeyObj(kSummer, 0), 0)), 4); // every variant
    EXPECT_EQ(count(HierarchyAssignSelector(hirKeyObj(kSummer, 0), kNorth)), 1);
    // An fty key stands for an object of type 7. Object 8700503 is assigned to kWinter with that
    // type, so it is found.
    EXPECT_EQ(count(HierarchyAssignSelector(ftyKeyObj(8700503))), 1);
    EXPECT_EQ(count(HierarchyAssignSelector(ftyKeyObj(8700500))), 0); // type 17, not 7
    // A plain number selects by type alone; the one assignment of type 4 is object 8700502.
    EXPECT_EQ(count(HierarchyAssignSelector(4)), 1);

    const auto *first = store.Find(ohzKeyObj(kSummer, 0, 8700500, 17));
    const auto *second = store.Find(ohzKeyObj(kWinter, 0, 8700503, 7));
    ASSERT_TRUE(first && second);
    const HierarchyAssignSelector order(-1);
    EXPECT_EQ(order.Compare(first, second), -1);
    EXPECT_EQ(order.Compare(second, first), 1);
    // These two differ in their object key alone and still compare as equal, so the object key
    // does not take part in the order.
    EXPECT_EQ(order.Compare(first, store.Find(ohzKeyObj(kSummer, 0, 8700501, 17))), 0);
}

TEST_F(HierarchyTreeTest, SettersMarkRealChangesOfTrackedNodes) {
    HierarchyTree *node = Node(kWinter);
    // Name, parent and row are set to the values the node already has, so the state must stay at
    // 1.
    node->SetName(ZTWString(u"Winter"));
    node->SetParent(kRoot);
    hirData row = node->GetData();
    node->SetData(row);
    EXPECT_EQ(node->GetState(), 1);
    node->SetParent(kSummer);
    EXPECT_EQ(node->GetState(), 2);
    EXPECT_EQ(node->GetData().hirhirkeyi, kSummer);

    HierarchyTree *other = Node(kJuly);
    other->SetTracking(0);
    other->SetName(ZTWString(u"August"));
    EXPECT_EQ(other->GetData().hirbezc, ZTWString(u"August"));
    EXPECT_EQ(other->GetState(), 1);

    // A copy keeps row, state and editing flag but not the state kept by a deletion.
    node->SetDeleted(1);
    std::unique_ptr<ZTObject> clone(node->Clone());
    auto *copy = dynamic_cast<HierarchyTree *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetClassId(), 4540);
    EXPECT_EQ(copy->HashValue(), kWinter);
    EXPECT_EQ(copy->GetState(), 4);
    EXPECT_EQ(copy->GetEditingFlag(), 1);
    copy->SetDeleted(0);
    EXPECT_EQ(copy->GetState(), 0);
}

TEST_F(HierarchyTreeTest, DeletingASubtreeAndUndoingItRestoresEveryNode) {
    // kJuly lies below kSummer, two levels under the root. Its state of 2 shows later that the
    // undo restores each node's own state and does not simply set 1.
    Node(kJuly)->SetName(ZTWString(u"August")); // modified before the delete
    Node(kRoot)->SetDeleted(1);
    for (auto [key, variant] : std::vector<std::pair<int32_t, int32_t>>{
             {kRoot, 0}, {kSummer, 0}, {kSummer, kNorth}, {kWinter, 0}, {kJuly, 0}})
        EXPECT_EQ(Node(key, variant)->GetState(), 4) << key << "/" << variant;
    // This node belongs to the same template but does not lie below the root, so the walk must not
    // reach it.
    EXPECT_EQ(Node(8700005)->GetState(), 1);
    // The walk goes through the editing store even from a read-only node; the read-only
    // copies stay as they are.
    EXPECT_EQ(Node(kSummer, 0, 0)->GetState(), 1);

    Node(kRoot)->SetDeleted(0);
    EXPECT_EQ(Node(kJuly)->GetState(), 2);
    for (auto [key, variant] :
         std::vector<std::pair<int32_t, int32_t>>{{kRoot, 0}, {kSummer, 0}, {kSummer, kNorth}, {kWinter, 0}})
        EXPECT_EQ(Node(key, variant)->GetState(), 1) << key << "/" << variant;
}

TEST_F(HierarchyTreeTest, ASecondDeleteKeepsTheStateFromBeforeTheFirst) {
    Node(kWinter)->SetName(ZTWString(u"Cold"));
    Node(kWinter)->SetDeleted(1);
    // kWinter is already at 4 here. If the second deletion stored that as the state to return to,
    // the undo would leave the node deleted instead of giving back 2.
    Node(kRoot)->SetDeleted(1); // reaches the deleted node again
    Node(kRoot)->SetDeleted(0);
    EXPECT_EQ(Node(kWinter)->GetState(), 2);
    EXPECT_EQ(Node(kRoot)->GetState(), 1);
}

TEST_F(HierarchyTreeTest, ALoopInTheParentKeysEndsTheWalk) {
    // 8700001 below its own grandchild: the stored parent keys form a loop.
    Node(kRoot)->SetTracking(0);
    Node(kRoot)->SetParent(kJuly);
    // The walk runs from kSummer to kJuly, on to the root and from there to kWinter and back to
    // kSummer. It has to stop at a node it has already handled, or the recursion would not end.
    Node(kSummer)->SetDeleted(1);
    for (int32_t key : {kSummer, kJuly, kRoot, kWinter})
        EXPECT_EQ(Node(key)->GetState(), 4) << key;
    // The undo meets the same loop and must also end, with each node restored once.
    Node(kSummer)->SetDeleted(0);
    for (int32_t key : {kSummer, kJuly, kRoot, kWinter})
        EXPECT_EQ(Node(key)->GetState(), 1) << key;
}

} // namespace hierarchy_tree_test
