// Saving the edited demo trees: new, changed and deleted nodes and assignments written in one
// transaction, the stores settled afterwards; deleted nodes leave the database with their
// subtree and what was filed under them; what was made and deleted again writes nothing; a
// failed save leaves the database and every state as they were.
#include "base/core/container/ZTObjArr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/HierarchySession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hierarchy_save_test {

using namespace hierarchysession;

// Edits made in the editing pair are saved and then checked from two sides: the rows by SQL
// queries, the stores through Node, Assignment and StateOf. The base fixture has loaded the
// template's trees before a test starts, and a save covers just the trees its arguments name. Node
// and Assignment also return deleted objects, so a null from them means the store has let go of
// the object. The states met here are 1 for settled, 2 for changed and 4 for deleted but not yet
// saved.
class HierarchySaveTest : public EditingHierarchySession {
protected:
    // Fixed to variant 0, since a key number alone can match several rows: for Bakery, NodeRows
    // counts 2.
    std::string NodeName(int32_t key) {
        return Text("SELECT hirbezc FROM hir WHERE hirkeyi = " + std::to_string(key) + " AND hirvarkeyi = 0");
    }
    std::string NodeRows(int32_t key) {
        return Text("SELECT count(*) FROM hir WHERE hirkeyi = " + std::to_string(key));
    }
    std::string Filed(int32_t node, int32_t object, int16_t type) {
        return Text("SELECT count(*) FROM ohz WHERE ohzhirkeyi = " + std::to_string(node) +
                    " AND ohzobjkeyi = " + std::to_string(object) + " AND ohztyps = " + std::to_string(type));
    }

    // A parent of 0 makes a root. CreateHierarchy hands the new key back through made. The check
    // is an EXPECT because an ASSERT would return without a value, which does not compile in a
    // function that returns a hirKeyObj.
    hirKeyObj NewNode(const char16_t *name, int32_t parent) {
        hirData row;
        row.hirbezc = ZTWString(name);
        row.hirhirkeyi = parent;
        row.hirmaskeyi = kTemplate;
        row.hirmtys = 2;
        row.hirdtys = kElementLayouts;
        hirKeyObj made;
        EXPECT_EQ(hierarchies->CreateHierarchy(row, &made), 0) << log.All();
        return made;
    }
};

TEST_F(HierarchySaveTest, NewChangedAndDeletedRowsAreWrittenAndTheStoresSettled) {
    const hirKeyObj frozen = NewNode(u"Frozen", kCold);
    Node(kJuice)->SetName(ZTWString(u"Nectar"));
    // The folder has no row in the database yet, so the save has to write both the new node and a
    // filing that refers to it.
    ASSERT_EQ(hierarchies->CreateAssignmentOfType4(frozen, 14400700), 0);
    // The folder is part of an assignment's key, so a move ends one key and starts another: after
    // the save the row under Bakery is gone and one under Cold stands in its place.
    ASSERT_EQ(hierarchies->MoveAssignment(hirKeyObj(kCold, 0), ohzKeyObj(kBakery, 0, kInBakery, 4)), 0);
    ASSERT_EQ(hierarchies->DeleteAssignment(ohzKeyObj(kLayouts, 0, kInLayouts, 4)), 0);

    ASSERT_EQ(HierarchyMgr(model).SaveHierarchiesOfMaster(kTemplate, 2, kElementLayouts, 1), 0) << log.All();

    EXPECT_EQ(NodeName(frozen.hirkeyi), "Frozen");
    EXPECT_EQ(Text("SELECT hirhirkeyi FROM hir WHERE hirkeyi = " + std::to_string(frozen.hirkeyi)),
              std::to_string(kCold));
    EXPECT_EQ(NodeName(kJuice), "Nectar");
    EXPECT_EQ(Filed(frozen.hirkeyi, 14400700, 4), "1");
    EXPECT_EQ(Filed(kCold, kInBakery, 4), "1");
    EXPECT_EQ(Filed(kBakery, kInBakery, 4), "0");
    EXPECT_EQ(Filed(kLayouts, kInLayouts, 4), "0");
    EXPECT_EQ(Filed(kJuice, kInJuice, 4), "1");

    EXPECT_EQ(StateOf(Node(frozen.hirkeyi)), 1);
    EXPECT_EQ(StateOf(Node(kJuice)), 1);
    EXPECT_EQ(StateOf(Assignment(frozen.hirkeyi, 14400700, 4)), 1);
    EXPECT_EQ(StateOf(Assignment(kCold, kInBakery, 4)), 1);
    EXPECT_EQ(Assignment(kBakery, kInBakery, 4), nullptr);
    EXPECT_EQ(Assignment(kLayouts, kInLayouts, 4), nullptr);

    // Nothing pending: a second save changes nothing.
    const std::string before = Text("SELECT count(*) FROM hir") + "/" + Text("SELECT count(*) FROM ohz");
    ASSERT_EQ(hierarchies->SaveHierarchiesOfMaster(kTemplate, 2, kElementLayouts, 1), 0);
    EXPECT_EQ(Text("SELECT count(*) FROM hir") + "/" + Text("SELECT count(*) FROM ohz"), before);
}

TEST_F(HierarchySaveTest, ADeletedNodeLeavesTheDatabaseWithItsSubtreeAndFilings) {
    const hirKeyObj frozen = NewNode(u"Frozen", kCold); // made and deleted before any save
    ASSERT_EQ(hierarchies->CreateAssignmentOfType4(frozen, 14400700), 0);
    // Takes Cold, Juice and the unsaved Frozen along, with their filings. Frozen never had a row,
    // so for it the zero counts below show that the save did not insert it.
    ASSERT_EQ(hierarchies->DeleteHierarchy(hirKeyObj(kBeverages, 0)), 0);
    ASSERT_EQ(hierarchies->SaveHierarchiesOfType(2, kElementLayouts, 1), 0) << log.All();

    for (int32_t key : {kBeverages, kCold, kJuice, frozen.hirkeyi}) {
        EXPECT_EQ(NodeRows(key), "0") << key;
        EXPECT_EQ(Node(key), nullptr) << key;
    }
    EXPECT_EQ(Filed(kJuice, kInJuice, 4), "0");
    EXPECT_EQ(Filed(frozen.hirkeyi, 14400700, 4), "0");
    EXPECT_EQ(Assignment(kJuice, kInJuice, 4), nullptr);
    EXPECT_EQ(Assignment(frozen.hirkeyi, 14400700, 4), nullptr);
    // The rest of the tree and its filings stay.
    EXPECT_EQ(NodeRows(kLayouts), "1");
    EXPECT_EQ(NodeRows(kBakery), "2");
    EXPECT_EQ(Filed(kBakery, kInBakery, 4), "1");
    EXPECT_EQ(StateOf(Node(kLayouts)), 1);
    EXPECT_EQ(StateOf(Assignment(kBakery, kInBakery, 4)), 1);
    // Undeleting after the save finds nothing to bring back.
    EXPECT_EQ(hierarchies->UndeleteHierarchy(hirKeyObj(kBeverages, 0)), 0);
    EXPECT_EQ(Node(kBeverages), nullptr);
}

TEST_F(HierarchySaveTest, WhatWasMadeAndDeletedAgainWritesNothing) {
    const hirKeyObj spare = NewNode(u"Spare", 0);
    ASSERT_EQ(hierarchies->DeleteHierarchy(spare), 0);
    ASSERT_EQ(hierarchies->CreateAssignmentOfType4(hirKeyObj(kArchive, 0), 14400700), 0);
    ASSERT_EQ(hierarchies->DeleteAssignment(ohzKeyObj(kArchive, 0, 14400700, 4)), 0);
    // The counts are taken after the edits, so they isolate what the save itself does.
    const std::string before = Text("SELECT count(*) FROM hir") + "/" + Text("SELECT count(*) FROM ohz");
    ASSERT_EQ(hierarchies->SaveHierarchiesOfMaster(kTemplate, 2, kElementLayouts, 1), 0) << log.All();
    EXPECT_EQ(Text("SELECT count(*) FROM hir") + "/" + Text("SELECT count(*) FROM ohz"), before);
    EXPECT_EQ(Node(spare.hirkeyi), nullptr);
    EXPECT_EQ(Assignment(kArchive, 14400700, 4), nullptr);
}

TEST_F(HierarchySaveTest, PageLayoutFoldersAreSavedUnderTheirOwnDetailType) {
    ASSERT_EQ(hierarchies->MoveObjectToHierarchyType10(hirKeyObj(kPages, 0), kInSpreads), 0);
    // A pending change in the element-layout tree, detail type 4, while the save below names
    // detail type 10. It has to keep state 2, or a later save would miss it.
    Node(kCold)->SetName(ZTWString(u"Chilled"));
    ASSERT_EQ(hierarchies->SaveHierarchiesOfMaster(kTemplate, 2, kPageLayouts, 1), 0) << log.All();
    EXPECT_EQ(Filed(kPages, kInSpreads, 10), "1");
    EXPECT_EQ(Filed(kSpreads, kInSpreads, 10), "0");
    // The element-layout tree is not part of this save.
    EXPECT_EQ(NodeName(kCold), "Cold");
    EXPECT_EQ(StateOf(Node(kCold)), 2);
}

TEST_F(HierarchySaveTest, ANewFolderStaysInItsParentsVariantAndIsFoundAgainAfterTheSave) {
    // A folder of the global tree: the tree is read by variant 0, its children by the parent's variant.
    ASSERT_EQ(hierarchies->LoadGlobalHierarchy(1), 0) << log.All();
    // No variant is set in the row. The new folder has to end up in variant 0 like its parent:
    // with another one the next load of the tree would not bring it back.
    hirData row;
    row.hirbezc = ZTWString(u"Seasonal");
    row.hirhirkeyi = kGlobal;
    row.hirmtys = 4;
    row.hirdtys = 15;
    hirKeyObj made;
    ASSERT_EQ(hierarchies->CreateHierarchy(row, &made), 0) << log.All();
    EXPECT_EQ(made.hirvarkeyi, 0);
    ASSERT_EQ(hierarchies->SaveHierarchiesOfType(4, 15, 1), 0) << log.All();
    EXPECT_EQ(Text("SELECT hirvarkeyi FROM hir WHERE hirkeyi = " + std::to_string(made.hirkeyi)), "0");

    // Loaded into the read-only pair, which is filled from the database, so finding the folder
    // there proves the saved row and not merely the object left in the editing store.
    ASSERT_EQ(hierarchies->LoadGlobalHierarchy(0), 0) << log.All();
    ASSERT_NE(Node(made.hirkeyi, 0, 0), nullptr) << "the saved folder is read again with the tree";
    ZTObjArr children;
    ASSERT_EQ(hierarchies->GetHierarchyKeys(HierarchySelector(hirKeyObj(kGlobal, 0)), 0, children, 0), 0);
    Keys got = KeysOf(children);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (Keys{kShared, made.hirkeyi}));

    // A new folder of a template tree moves like its siblings.
    const hirKeyObj frozen = NewNode(u"Frozen", kCold);
    ASSERT_EQ(hierarchies->MoveHierarchy(frozen, hirKeyObj(kArchive, 0)), 0);
    EXPECT_EQ(Node(frozen.hirkeyi)->GetData().hirhirkeyi, kArchive);
}

TEST_F(HierarchySaveTest, AFailedSaveLeavesTheDatabaseAndEveryStateAsTheyWere) {
    Node(kJuice)->SetName(ZTWString(u"Nectar"));
    ASSERT_EQ(hierarchies->DeleteAssignment(ohzKeyObj(kBakery, 0, kInBakery, 4)), 0);
    ASSERT_EQ(hierarchies->DeleteHierarchy(hirKeyObj(kArchive, 0)), 0);
    // The removals go first; the node update then fails on a column the table lost.
    Sql("ALTER TABLE hir RENAME COLUMN hirbezc TO hirbezc_away");
    // An EXPECT, so that the column gets its name back even if this check fails; the queries below
    // select hirbezc.
    EXPECT_NE(hierarchies->SaveHierarchiesOfMaster(kTemplate, 2, kElementLayouts, 1), 0);
    Sql("ALTER TABLE hir RENAME COLUMN hirbezc_away TO hirbezc");

    // The removals had run before the update failed, so rows that are still here show that the
    // transaction was rolled back as a whole.
    EXPECT_EQ(Filed(kBakery, kInBakery, 4), "1");
    EXPECT_EQ(NodeRows(kArchive), "1");
    EXPECT_EQ(NodeName(kJuice), "Juice");
    // States 2 and 4 must outlive the failure, because they tell the next save what to write. Had
    // they been settled to 1, the retry below would find nothing pending.
    EXPECT_EQ(StateOf(Node(kJuice)), 2);
    EXPECT_EQ(StateOf(Node(kArchive)), 4);
    EXPECT_EQ(StateOf(Assignment(kBakery, kInBakery, 4)), 4);

    // Once the table is whole again the same changes are written.
    ASSERT_EQ(hierarchies->SaveHierarchiesOfMaster(kTemplate, 2, kElementLayouts, 1), 0) << log.All();
    EXPECT_EQ(Filed(kBakery, kInBakery, 4), "0");
    EXPECT_EQ(NodeRows(kArchive), "0");
    EXPECT_EQ(NodeName(kJuice), "Nectar");
}

} // namespace hierarchy_save_test
