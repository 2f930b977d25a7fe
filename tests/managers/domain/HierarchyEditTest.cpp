// Editing the demo trees in the editing stores: new, moved and deleted nodes and assignments as
// change states, deletion of whole subtrees and its undo, which leaves alone what was deleted
// before; loads that keep what the stores hold and store nothing when a read fails.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "managers/objects/HierarchySelector.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/HierarchyAssignment.h"
#include "tests/managers/domain/HierarchySession.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace hierarchy_edit_test {

using namespace hierarchysession;

using HierarchyEditTest = EditingHierarchySession;

// The states checked throughout are 1 for loaded and unchanged, 2 for modified, 3 for new and 4
// for deleted. The last argument of the lookups chooses the store: 0 the read-only one, 1 the
// editing one, which is also what a lookup without it reads.
TEST_F(HierarchyEditTest, NewAssignmentsAreNewInTheEditingStoreOnce) {
    ASSERT_EQ(hierarchies->CreateAssignmentOfType4(hirKeyObj(kCold, 0), 14400700), 0);
    ASSERT_EQ(hierarchies->CreateAssignmentOfType10(hirKeyObj(kSpreads, 0), 14400701), 0);
    // The pointer is kept so that the refused duplicate further down can be shown to leave this
    // very object in place.
    const HierarchyAssignment *made = Assignment(kCold, 14400700, 4);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(StateOf(made), 3);
    EXPECT_EQ(made->GetEditing(), 1);
    EXPECT_EQ(made->GetRow().ohzvarkeyi, 0);
    EXPECT_EQ(made->GetRow().ohznums, 0);
    EXPECT_EQ(StateOf(Assignment(kSpreads, 14400701, 10)), 3);
    EXPECT_EQ(Assignment(kCold, 14400700, 4, 0), nullptr);

    // The same filing again is refused and the first one stays.
    EXPECT_EQ(hierarchies->CreateAssignmentOfType4(hirKeyObj(kCold, 0), 14400700), ZTErr::HSH_DUPKEY);
    EXPECT_EQ(Assignment(kCold, 14400700, 4), made);
    // This filing came from the database, not from a create call, so a duplicate is refused
    // against loaded filings as well as new ones.
    ohzData row;
    row.ohzhirkeyi = kJuice;
    row.ohzobjkeyi = kInJuice;
    row.ohztyps = 4;
    EXPECT_EQ(hierarchies->AddAssignment(row), ZTErr::HSH_DUPKEY);
    // A refused add must not even mark the existing filing as changed.
    EXPECT_EQ(StateOf(Assignment(kJuice, kInJuice, 4)), 1);
    // Only the object key differs from the refused row, and that is enough for a filing of its
    // own. The 7 shows that AddAssignment keeps the number of the caller's row, where
    // CreateAssignmentOfType4 left 0.
    row.ohzobjkeyi = 14400702;
    row.ohznums = 7;
    ASSERT_EQ(hierarchies->AddAssignment(row), 0);
    EXPECT_EQ(Assignment(kJuice, 14400702, 4)->GetRow().ohznums, 7);
}

// The steps build on each other: each move starts from the states the previous one left, so they
// cannot be reordered.
TEST_F(HierarchyEditTest, MovingAnAssignmentKeepsOneLiveFilingAtTheTarget) {
    // To another node: a new filing there, the old one deleted.
    ASSERT_EQ(hierarchies->MoveAssignment(hirKeyObj(kCold, 0), ohzKeyObj(kBakery, 0, kInBakery, 4)), 0);
    // The node is part of the assignment's key, so a move cannot rewrite the filing in place: the
    // old key stays in the store as deleted and a new object appears under the target's key.
    EXPECT_EQ(StateOf(Assignment(kBakery, kInBakery, 4)), 4);
    EXPECT_EQ(StateOf(Assignment(kCold, kInBakery, 4)), 3);

    // Back where it is filed deleted: that filing comes back, no second one is made.
    ASSERT_EQ(hierarchies->MoveAssignment(hirKeyObj(kBakery, 0), ohzKeyObj(kCold, 0, kInBakery, 4)), 0);
    // The filing returns to 1, its state before the first move deleted it, and not to 3 as a newly
    // made one would.
    EXPECT_EQ(StateOf(Assignment(kBakery, kInBakery, 4)), 1);
    EXPECT_EQ(StateOf(Assignment(kCold, kInBakery, 4)), 4);

    // To where the object is filed already and live: the moved filing goes.
    ASSERT_EQ(hierarchies->CreateAssignmentOfType4(hirKeyObj(kCold, 0), kInJuice), 0);
    // The object is now filed live under both nodes. The move must not end in the duplicate key
    // error that a plain create would give here; it succeeds by deleting the source alone.
    ASSERT_EQ(hierarchies->MoveAssignment(hirKeyObj(kCold, 0), ohzKeyObj(kJuice, 0, kInJuice, 4)), 0);
    EXPECT_EQ(StateOf(Assignment(kJuice, kInJuice, 4)), 4);
    EXPECT_EQ(StateOf(Assignment(kCold, kInJuice, 4)), 3);

    // To its own node, or with a target or assignment that is missing or deleted: unchanged.
    ASSERT_EQ(hierarchies->MoveAssignment(hirKeyObj(kLayouts, 0), ohzKeyObj(kLayouts, 0, kInLayouts, 4)), 0);
    // Deleting and refiling under the same key would show up here as a state other than 1.
    EXPECT_EQ(StateOf(Assignment(kLayouts, kInLayouts, 4)), 1);
    EXPECT_EQ(hierarchies->MoveAssignment(hirKeyObj(14400777, 0), ohzKeyObj(kLayouts, 0, kInLayouts, 4)),
              VESKNGERR_HIR_NOTFOUND);
    // This filing is still in the store, but the move to kCold above left it in state 4, and a
    // deleted filing counts as not found.
    EXPECT_EQ(hierarchies->MoveAssignment(hirKeyObj(kCold, 0), ohzKeyObj(kJuice, 0, kInJuice, 4)),
              VESKNGERR_OHZ_NOTFOUND);
    // The deleted node also stays in the store, so a target has to be checked for its state and
    // not just for being there.
    ASSERT_EQ(hierarchies->DeleteHierarchy(hirKeyObj(kArchive, 0)), 0);
    EXPECT_EQ(hierarchies->MoveAssignment(hirKeyObj(kArchive, 0), ohzKeyObj(kLayouts, 0, kInLayouts, 4)),
              VESKNGERR_HIR_NOTFOUND);
    // The target is checked before the source is touched: after two failed moves the filing is
    // still live and unchanged.
    EXPECT_EQ(StateOf(Assignment(kLayouts, kInLayouts, 4)), 1);
    EXPECT_EQ(Assignment(kArchive, kInLayouts, 4), nullptr);
}

// These calls name just the object and the target node; the filings to move are found by object
// and type.
TEST_F(HierarchyEditTest, MovingAnObjectMovesItsFilingsOrFilesIt) {
    ASSERT_EQ(hierarchies->MoveObjectToHierarchyType4(hirKeyObj(kArchive, 0), kInJuice), 0);
    EXPECT_EQ(StateOf(Assignment(kJuice, kInJuice, 4)), 4);
    EXPECT_EQ(StateOf(Assignment(kArchive, kInJuice, 4)), 3);
    ASSERT_EQ(hierarchies->MoveObjectToHierarchyType10(hirKeyObj(kPages, 0), kInSpreads), 0);
    EXPECT_EQ(StateOf(Assignment(kSpreads, kInSpreads, 10)), 4);
    EXPECT_EQ(StateOf(Assignment(kPages, kInSpreads, 10)), 3);
    // Not filed yet: filed now.
    ASSERT_EQ(hierarchies->MoveObjectToHierarchyType10(hirKeyObj(kPages, 0), 14400710), 0);
    EXPECT_EQ(StateOf(Assignment(kPages, 14400710, 10)), 3);
    // A filing of the other kind is no filing of this kind.
    ASSERT_EQ(hierarchies->MoveObjectToHierarchyType4(hirKeyObj(kCold, 0), kInSpreads), 0);
    // The object's type 10 filing under kPages keeps state 3. A search that ignored the type would
    // have moved that one and left it at 4.
    EXPECT_EQ(StateOf(Assignment(kCold, kInSpreads, 4)), 3);
    EXPECT_EQ(StateOf(Assignment(kPages, kInSpreads, 10)), 3);
}

TEST_F(HierarchyEditTest, ANewNodeGetsAKeyFromTheDatabaseAndKeepsItsVariant) {
    hirData row;
    row.hirbezc = ZTWString(u"Frozen");
    row.hirhirkeyi = kCold;
    row.hirvarkeyi = kNorth;
    row.hirmaskeyi = kTemplate;
    row.hirmtys = 2;
    row.hirdtys = kElementLayouts;
    hirKeyObj made(1, 1);
    // The row carries no key of its own. The lookup below finds the node only if the out key
    // received both the generated key and the row's variant.
    ASSERT_EQ(HierarchyMgr(model).CreateHierarchy(row, &made), 0) << log.All();
    EXPECT_NE(made.hirkeyi, 0);
    // The key is taken from the database, but no row is written under it: the node exists in the
    // editing store alone.
    EXPECT_EQ(Text("SELECT count(*) FROM hir WHERE hirkeyi = " + std::to_string(made.hirkeyi)), "0");
    EXPECT_EQ(made.hirvarkeyi, kNorth);
    const HierarchyTree *node = Node(made.hirkeyi, kNorth);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetState(), 3);
    EXPECT_EQ(node->GetData().hirbezc, ZTWString(u"Frozen"));
    EXPECT_EQ(node->GetData().hirkeyi, made.hirkeyi);
    EXPECT_EQ(Node(made.hirkeyi, kNorth, 0), nullptr);

    // Without an out key; every new node its own key.
    ASSERT_EQ(hierarchies->CreateHierarchy(row, nullptr), 0);
    // The same row was used twice, so parent, name and variant are equal and only the generated
    // keys tell the two nodes apart.
    ZTObjArr keys;
    ASSERT_EQ(hierarchies->GetHierarchyKeys(HierarchySelector(hirKeyObj(kCold, 0)), 1, keys, 0), 0);
    // The new nodes are of variant kNorth while the selector names variant 0; they count as
    // children of kCold all the same.
    EXPECT_EQ(keys.GetCount(), 3); // Juice and the two new nodes
}

TEST_F(HierarchyEditTest, MovingANodeNeverMakesALoop) {
    // A move that would make a loop or cross variants returns 0 and does nothing, so the result
    // alone does not tell a caller that the node moved. Only a missing node or parent is an error.
    struct Case {
        const char *name;
        int32_t node, nodeVariant, parent, parentVariant;
        int32_t result;
        int32_t parentAfter;
    } cases[] = {
        {"under itself", kBeverages, 0, kBeverages, 0, 0, kLayouts},
        {"under its grandchild", kBeverages, 0, kJuice, 0, 0, kLayouts},
        {"under a parent of another variant", kBakery, kNorth, kArchive, 0, 0, kLayouts},
        {"under a missing parent", kCold, 0, 14400777, 0, VESKNGERR_HIR_NOTFOUND, kBeverages},
        {"a missing node", 14400777, 0, kArchive, 0, VESKNGERR_HIR_NOTFOUND, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(hierarchies->MoveHierarchy(hirKeyObj(c.node, c.nodeVariant), hirKeyObj(c.parent, c.parentVariant)),
                  c.result)
            << c.name;
        // The missing node has nothing to compare, so its parentAfter of 0 is never read.
        if (const HierarchyTree *node = Node(c.node, c.nodeVariant)) {
            EXPECT_EQ(node->GetData().hirhirkeyi, c.parentAfter) << c.name;
            // State 1 shows that the node was not written at all, not even with its old parent.
            EXPECT_EQ(node->GetState(), 1) << c.name;
        }
    }
    ASSERT_EQ(hierarchies->MoveHierarchy(hirKeyObj(kCold, 0), hirKeyObj(kArchive, 0)), 0);
    EXPECT_EQ(Node(kCold)->GetData().hirhirkeyi, kArchive);
    EXPECT_EQ(Node(kCold)->GetState(), 2);
    // Only kCold's own row changed. kJuice still names kCold as its parent and so comes along,
    // which gives the path kArchive, kCold, kJuice.
    EXPECT_EQ(Ancestors(kJuice), (Keys{kArchive, kCold, kJuice}));
}

TEST_F(HierarchyEditTest, DeletingANodeMarksItsSubtreeAndUndoingRestoresEachState) {
    Node(kCold)->SetName(ZTWString(u"Chilled")); // modified before the delete
    // Deleting variant 0 of the root reaches children in other variants too: both kBakery nodes
    // are marked.
    ASSERT_EQ(hierarchies->DeleteHierarchy(hirKeyObj(kLayouts, 0)), 0);
    for (auto [key, variant] : std::vector<std::pair<int32_t, int32_t>>{
             {kLayouts, 0}, {kBeverages, 0}, {kBakery, 0}, {kBakery, kNorth}, {kCold, 0}, {kJuice, 0}})
        EXPECT_EQ(StateOf(Node(key, variant)), 4) << key << "/" << variant;
    EXPECT_EQ(StateOf(Node(kArchive)), 1);
    EXPECT_EQ(StateOf(Node(kLayouts, 0, 0)), -1); // the read-only pair was never loaded
    // The assignments stay as they are: only the nodes are marked.
    EXPECT_EQ(StateOf(Assignment(kJuice, kInJuice, 4)), 1);

    ASSERT_EQ(hierarchies->UndeleteHierarchy(hirKeyObj(kLayouts, 0)), 0);
    // Each node goes back to the state it had before, here 2 and not 1; otherwise the rename would
    // no longer count as a change.
    EXPECT_EQ(StateOf(Node(kCold)), 2);
    for (auto [key, variant] : std::vector<std::pair<int32_t, int32_t>>{
             {kLayouts, 0}, {kBeverages, 0}, {kBakery, 0}, {kBakery, kNorth}, {kJuice, 0}})
        EXPECT_EQ(StateOf(Node(key, variant)), 1) << key << "/" << variant;
}

TEST_F(HierarchyEditTest, UndeletingANodeLeavesWhatWasDeletedBeforeDeleted) {
    // The order matters: kCold and kJuice are already deleted when the deletion of kLayouts passes
    // over them, so they belong to the first deletion and not to the second.
    ASSERT_EQ(hierarchies->DeleteHierarchy(hirKeyObj(kCold, 0)), 0);
    ASSERT_EQ(hierarchies->DeleteHierarchy(hirKeyObj(kLayouts, 0)), 0);
    ASSERT_EQ(hierarchies->UndeleteHierarchy(hirKeyObj(kLayouts, 0)), 0);
    EXPECT_EQ(StateOf(Node(kLayouts)), 1);
    EXPECT_EQ(StateOf(Node(kBeverages)), 1);
    // State 4 alone cannot tell the two deletions apart, so the undo has to know which one marked
    // a node.
    EXPECT_EQ(StateOf(Node(kCold)), 4);
    EXPECT_EQ(StateOf(Node(kJuice)), 4);
    // Its own undo still brings it back with what its deletion marked.
    ASSERT_EQ(hierarchies->UndeleteHierarchy(hirKeyObj(kCold, 0)), 0);
    EXPECT_EQ(StateOf(Node(kCold)), 1);
    EXPECT_EQ(StateOf(Node(kJuice)), 1);

    // A new node deleted and undeleted is new again; undeleting a live node changes nothing.
    hirKeyObj made;
    hirData row;
    row.hirhirkeyi = kJuice;
    row.hirmaskeyi = kTemplate;
    row.hirmtys = 2;
    row.hirdtys = kElementLayouts;
    ASSERT_EQ(hierarchies->CreateHierarchy(row, &made), 0);
    // The new node hangs below kJuice, three levels under kBeverages, and is marked with the rest
    // of the subtree.
    ASSERT_EQ(hierarchies->DeleteHierarchy(hirKeyObj(kBeverages, 0)), 0);
    EXPECT_EQ(StateOf(Node(made.hirkeyi)), 4);
    ASSERT_EQ(hierarchies->UndeleteHierarchy(hirKeyObj(kBeverages, 0)), 0);
    EXPECT_EQ(StateOf(Node(made.hirkeyi)), 3);
    ASSERT_EQ(hierarchies->UndeleteHierarchy(hirKeyObj(kBeverages, 0)), 0);
    EXPECT_EQ(StateOf(Node(kBeverages)), 1);
    // Deleting a node that is not there succeeds, unlike moving one, which gives
    // VESKNGERR_HIR_NOTFOUND.
    EXPECT_EQ(hierarchies->DeleteHierarchy(hirKeyObj(14400777, 0)), 0);
}

TEST_F(HierarchyEditTest, ALoopInTheStoredParentKeysEndsTheDeletionWalk) {
    // With tracking off the new parent does not mark the node as modified, which is why state 1
    // can be expected for it at the end.
    Node(kLayouts)->SetTracking(0);
    // Set on the node directly, since MoveHierarchy refuses such a parent. The ring is kLayouts,
    // kBeverages, kCold, kJuice and back to kLayouts.
    Node(kLayouts)->SetParent(kJuice);
    ASSERT_EQ(hierarchies->DeleteHierarchy(hirKeyObj(kBeverages, 0)), 0);
    // Through the ring kLayouts has become a descendant of kBeverages and is deleted too. The walk
    // must stop on coming back to kBeverages, or it would never end.
    for (int32_t key : {kBeverages, kCold, kJuice, kLayouts})
        EXPECT_EQ(StateOf(Node(key)), 4) << key;
    // The undo follows the same ring and has to end in the same way.
    ASSERT_EQ(hierarchies->UndeleteHierarchy(hirKeyObj(kBeverages, 0)), 0);
    for (int32_t key : {kBeverages, kCold, kJuice, kLayouts})
        EXPECT_EQ(StateOf(Node(key)), 1) << key;
}

TEST_F(HierarchyEditTest, AssignmentsAreDeletedAndUndeletedOneByOne) {
    ASSERT_EQ(hierarchies->CreateAssignmentOfType4(hirKeyObj(kCold, 0), 14400700), 0);
    for (auto [node, object] : std::vector<std::pair<int32_t, int32_t>>{{kJuice, kInJuice}, {kCold, 14400700}})
        ASSERT_EQ(hierarchies->DeleteAssignment(ohzKeyObj(node, 0, object, 4)), 0);
    EXPECT_EQ(StateOf(Assignment(kJuice, kInJuice, 4)), 4);
    EXPECT_EQ(StateOf(Assignment(kCold, 14400700, 4)), 4);
    EXPECT_EQ(StateOf(Assignment(kBakery, kInBakery, 4)), 1);
    // The second delete must not record 4 as the state to go back to; the undelete below would
    // then leave the filing deleted instead of returning it to 1.
    ASSERT_EQ(hierarchies->DeleteAssignment(ohzKeyObj(kJuice, 0, kInJuice, 4)), 0); // twice
    for (auto [node, object] : std::vector<std::pair<int32_t, int32_t>>{{kJuice, kInJuice}, {kCold, 14400700}})
        ASSERT_EQ(hierarchies->UndeleteAssignment(ohzKeyObj(node, 0, object, 4)), 0);
    EXPECT_EQ(StateOf(Assignment(kJuice, kInJuice, 4)), 1);
    EXPECT_EQ(StateOf(Assignment(kCold, 14400700, 4)), 3);
    // A filing that does not exist is no error for a delete.
    EXPECT_EQ(hierarchies->DeleteAssignment(ohzKeyObj(kJuice, 0, 14400777, 4)), 0);
}

TEST_F(HierarchyEditTest, LoadingAgainKeepsTheHeldObjectsAndTheirChanges) {
    HierarchyTree *cold = Node(kCold);
    cold->SetName(ZTWString(u"Chilled"));
    ASSERT_EQ(hierarchies->DeleteAssignment(ohzKeyObj(kJuice, 0, kInJuice, 4)), 0);
    // The database still has the old name and the live filing. The reload must skip keys already
    // held, or it would overwrite both edits.
    LoadTemplate(1);
    EXPECT_EQ(Node(kCold), cold);
    EXPECT_EQ(cold->GetState(), 2);
    EXPECT_EQ(cold->GetData().hirbezc, ZTWString(u"Chilled"));
    EXPECT_EQ(StateOf(Assignment(kJuice, kInJuice, 4)), 4);

    // Read-only loads go to the read-only pair.
    ZTObjArr nodes;
    ASSERT_EQ(nodes.Add(hirKeyObj(kGlobal, 0)), 0);
    // Assignments can be loaded by node key alone; the nodes themselves are not read until
    // LoadGlobalHierarchy below.
    ASSERT_EQ(HierarchyMgr(model).LoadAssignmentsOfHierarchies(nodes, 0), 0);
    const HierarchyAssignment *global = Assignment(kGlobal, kInGlobal, 15, 0);
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->GetEditing(), 0);
    EXPECT_EQ(StateOf(global), 1);
    EXPECT_EQ(Assignment(kGlobal, kInGlobal, 15, 1), nullptr);
    ASSERT_EQ(HierarchyMgr(model).LoadGlobalHierarchy(0), 0);
    ASSERT_NE(Node(kShared, 0, 0), nullptr);
    EXPECT_EQ(Node(kShared, 0, 0)->GetData().hirbezc, ZTWString(u"Shared"));
    EXPECT_EQ(Node(kShared, 0, 0)->GetData().hirhirkeyi, kGlobal);
    EXPECT_EQ(Node(kShared, 0, 1), nullptr);
}

TEST_F(HierarchyEditTest, AFailedReadStoresNothing) {
    // Only the assignment table is gone; the nodes in hir can still be read.
    Sql("ALTER TABLE ohz RENAME TO ohz_away");
    HierarchyMgr proxy(model);
    // Both loads fail although their nodes are readable, one for the editing pair and one for the
    // read-only pair.
    EXPECT_NE(proxy.LoadHierarchiesOfMaster(kOtherTemplate, 2, kElementLayouts, 1), 0);
    EXPECT_NE(proxy.LoadHierarchiesOfType(3, 7, 0), 0);
    // Nodes may enter a store only once the assignments have been read as well; otherwise these
    // would be held without their filings.
    EXPECT_EQ(Node(kOtherRoot), nullptr);
    EXPECT_EQ(Node(kTypeFolder, 0, 0), nullptr);
}

} // namespace hierarchy_edit_test
