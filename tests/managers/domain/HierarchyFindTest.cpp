// Finding and listing hierarchy nodes and assignments in the stores the demo trees are loaded
// into: the pair the edit flag picks, deleted objects left out everywhere, names sorted without
// regard to case, root lists limited to the asked master, and the paths from a root down to a
// node or a filed object, which end on a loop in the parent keys.
#include "base/core/container/ZTObjArr.h"
#include "managers/objects/HierarchySelector.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/HierarchyAssignment.h"
#include "tests/managers/domain/HierarchySession.h"

#include <gtest/gtest.h>

#include <set>

namespace hierarchy_find_test {

using namespace hierarchysession;

// Checks the lookup and listing calls of the hierarchy manager on demo trees read from the
// database. The fixture loads nothing itself, so a test first fills the read-only pair (flag 0) or
// the editing pair (flag 1) and then passes the matching flag to its queries. Loads go through a
// HierarchyMgr proxy and most queries through the manager itself; both work on the stores of one
// model, so what the proxy loads the manager finds. Deletes and moves here change the stores
// without a save.
class HierarchyFindTest : public HierarchySession {};

TEST_F(HierarchyFindTest, TheEditFlagPicksTheStorePairALoadFilled) {
    LoadTemplate(0);
    HierarchyMgr proxy(model);
    const HierarchyTree *node = proxy.FindHierarchy(hirKeyObj(kJuice, 0), 0);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetData().hirbezc, demosession::W("Juice"));
    EXPECT_EQ(node->GetEditingFlag(), 0);
    EXPECT_EQ(node->GetState(), 1);
    // The editing pair has not been loaded yet, so the same key gives null there instead of
    // falling back to the read-only pair.
    EXPECT_EQ(proxy.FindHierarchy(hirKeyObj(kJuice, 0), 1), nullptr);
    EXPECT_NE(proxy.FindHierarchy(hirKeyObj(kBakery, kNorth), 0), nullptr);
    EXPECT_NE(proxy.FindAssignment(ohzKeyObj(kJuice, 0, kInJuice, 4), 0), nullptr);
    EXPECT_EQ(proxy.FindAssignment(ohzKeyObj(kJuice, 0, kInJuice, 4), 1), nullptr);

    LoadTemplate(1);
    ASSERT_NE(proxy.FindHierarchy(hirKeyObj(kJuice, 0), 1), nullptr);
    EXPECT_EQ(proxy.FindHierarchy(hirKeyObj(kJuice, 0), 1)->GetEditingFlag(), 1);
    // The second load made objects of its own: one key now has two nodes, one in each pair.
    EXPECT_NE(proxy.FindHierarchy(hirKeyObj(kJuice, 0), 1), node);
}

TEST_F(HierarchyFindTest, DeletedNodesAndAssignmentsAreNeitherFoundNorListed) {
    LoadTemplate(1);
    ASSERT_EQ(hierarchies->DeleteHierarchy(hirKeyObj(kBakery, 0)), 0);
    ASSERT_EQ(hierarchies->DeleteHierarchy(hirKeyObj(kJuice, 0)), 0);
    ASSERT_EQ(hierarchies->DeleteAssignment(ohzKeyObj(kLayouts, 0, kInLayouts, 4)), 0);

    EXPECT_EQ(hierarchies->FindHierarchy(hirKeyObj(kBakery, 0), 1), nullptr);
    EXPECT_NE(hierarchies->FindHierarchy(hirKeyObj(kBakery, kNorth), 1), nullptr);
    EXPECT_EQ(hierarchies->FindAssignment(ohzKeyObj(kLayouts, 0, kInLayouts, 4), 1), nullptr);
    // The only child of Cold is deleted.
    EXPECT_EQ(hierarchies->HasChildren(hirKeyObj(kCold, 0), 1), 0);
    EXPECT_EQ(hierarchies->HasChildren(hirKeyObj(kBeverages, 0), 1), 1);
    // The flag makes no difference for child lists: Bakery in variant 0 is missing with 0 and with
    // 1. Names carry just the first key column, which is why Bakery north appears with the plain
    // kBakery.
    for (int32_t deletedFlag : {0, 1}) {
        LBArray2 names;
        ASSERT_EQ(hierarchies->GetChildNames(hirKeyObj(kLayouts, 0), 1, names, deletedFlag), 0);
        EXPECT_EQ(NamesOf(names), (Names{{"Bakery north", kBakery}, {"beverages", kBeverages}})) << deletedFlag;
        ZTObjArr keys;
        ASSERT_EQ(hierarchies->GetChildKeys(hirKeyObj(kCold, 0), 1, keys, deletedFlag), 0);
        EXPECT_TRUE(KeysOf(keys).empty()) << deletedFlag;
    }
    ZTObjArr filed;
    // Lists of filings do heed their last argument. Layouts holds one filing and it is deleted, so
    // 1 gives an empty list, while 0 still returns the deleted entry, which stays in the store
    // until a save removes it.
    ASSERT_EQ(hierarchies->GetAssignmentsOfHierarchy(hirKeyObj(kLayouts, 0), 1, filed, 1), 0);
    EXPECT_EQ(filed.GetCount(), 0);
    ASSERT_EQ(hierarchies->GetAssignmentsOfHierarchy(hirKeyObj(kLayouts, 0), 1, filed, 0), 0);
    EXPECT_EQ(filed.GetCount(), 1);
}

TEST_F(HierarchyFindTest, NameListsAreSortedWithoutCaseAndEntryListsKeepTheStoreOrder) {
    LoadTemplate(0);
    LBArray2 names;
    // A list that holds entries before is emptied first.
    ASSERT_EQ(names.Add(ZTWString(u"stale"), 1), 0);
    ASSERT_EQ(hierarchies->GetType2RootNames(kTemplate, 0, kElementLayouts, names, 0), 0);
    // A comparison by character code would put Layouts first, since L (0x4C) comes before a
    // (0x61); without case, archive leads.
    EXPECT_EQ(NamesOf(names), (Names{{"archive", kArchive}, {"Layouts", kLayouts}}));
    ASSERT_EQ(hierarchies->GetChildNames(hirKeyObj(kLayouts, 0), 0, names, 0), 0);
    EXPECT_EQ(NamesOf(names), (Names{{"Bakery", kBakery}, {"Bakery north", kBakery}, {"beverages", kBeverages}}));

    LBObjArr entries;
    ASSERT_EQ(hierarchies->GetType2RootEntries(kTemplate, 0, kElementLayouts, entries, 0), 0);
    EXPECT_EQ(NamesOf(entries), (Names{{"archive", kArchive}, {"Layouts", kLayouts}}));
    ASSERT_EQ(hierarchies->GetType2RootEntries(kTemplate, 0, kPageLayouts, entries, 0), 0);
    EXPECT_EQ(NamesOf(entries), (Names{{"Pages", kPages}}));

    // Children and a caller's selection come in the order the store selects them.
    ZTObjArr stored;
    // The reference is read straight from the read-only node store, past the manager, so the order
    // compared below is the store's own.
    ASSERT_EQ(ObjectMgr(model, HierarchyTree::kNodeStore).Select(HierarchySelector(hirKeyObj(kLayouts, 0)), stored, 0),
              0);
    ASSERT_EQ(hierarchies->GetChildEntries(hirKeyObj(kLayouts, 0), 0, entries, 0), 0);
    ASSERT_EQ(entries.GetCount(), stored.GetCount());
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        EXPECT_TRUE(entries.GetDataSet(i)->IsEqual(*stored.GetAt(i))) << i;
    ZTObjArr keys;
    ASSERT_EQ(hierarchies->GetChildKeys(hirKeyObj(kLayouts, 0), 0, keys, 0), 0);
    EXPECT_EQ(KeysOf(keys), KeysOf(stored));

    // A caller's selector: every node of the template at any level.
    HierarchySelector everyLevel(kTemplate, 2, kElementLayouts, 1);
    ASSERT_EQ(hierarchies->GetHierarchyNames(everyLevel, 0, names, 0), 0);
    // Seven entries for six key numbers, because Bakery counts once per variant. Pages and Spreads
    // are loaded too but belong to detail type 10, so the selector passes them over.
    EXPECT_EQ(NamesOf(names), (Names{{"archive", kArchive},
                                     {"Bakery", kBakery},
                                     {"Bakery north", kBakery},
                                     {"beverages", kBeverages},
                                     {"Cold", kCold},
                                     {"Juice", kJuice},
                                     {"Layouts", kLayouts}}));
    ASSERT_EQ(hierarchies->GetHierarchyKeys(everyLevel, 0, keys, 0), 0);
    EXPECT_EQ(keys.GetCount(), 7);
}

TEST_F(HierarchyFindTest, RootListsHoldTheRootsOfTheAskedMasterOnly) {
    LoadTemplate(0);
    HierarchyMgr proxy(model);
    // The store must hold roots of several masters at once, otherwise a list that ignored the
    // master would pass unnoticed. These loads add a second template, the catalogue type and the
    // catalogue to the template already read.
    ASSERT_EQ(proxy.LoadHierarchiesOfMaster(kOtherTemplate, 2, kElementLayouts, 0), 0);
    ASSERT_EQ(proxy.LoadHierarchiesOfType(3, 7, 0), 0);
    ASSERT_EQ(proxy.LoadHierarchiesOfType(1, 3, 0), 0);

    ZTObjArr keys;
    ASSERT_EQ(hierarchies->GetType2RootKeys(kOtherTemplate, 0, kElementLayouts, keys, 0), 0);
    EXPECT_EQ(KeysOf(keys), Keys{kOtherRoot});
    ASSERT_EQ(hierarchies->GetType3RootKeys(kCatalogType, 0, 7, keys, 0), 0);
    EXPECT_EQ(KeysOf(keys), Keys{kTypeFolder});
    LBArray2 names;
    ASSERT_EQ(hierarchies->GetType3RootNames(kCatalogType, 0, 7, names, 0), 0);
    EXPECT_EQ(NamesOf(names), (Names{{"Type folder", kTypeFolder}}));
    // Master 0 means the master 0, not any master.
    ASSERT_EQ(hierarchies->GetType2RootKeys(0, 0, kElementLayouts, keys, 0), 0);
    EXPECT_TRUE(KeysOf(keys).empty());
    ASSERT_EQ(hierarchies->GetType3RootNames(0, 0, 7, names, 0), 0);
    EXPECT_EQ(names.GetCount(), 0);

    // The catalogue type does have roots in the store, but under master type 3, so the question
    // about master type 1 answers 0 for its key.
    EXPECT_EQ(hierarchies->HasType1Roots(kCatalog, 0), 1);
    EXPECT_EQ(hierarchies->HasType1Roots(kCatalogType, 0), 0);
    EXPECT_EQ(hierarchies->HasType1Roots(0, 0), 0);
    EXPECT_EQ(hierarchies->HasType1Roots(kCatalog, 1), 0); // the editing pair holds nothing
}

TEST_F(HierarchyFindTest, AncestorKeysRunFromTheRootDownToTheNode) {
    LoadTemplate(1);
    EXPECT_EQ(Ancestors(kLayouts), Keys{kLayouts});
    // The parent keys lead upwards, 14400005 to 14400004 to 14400002 to 14400001, and the result
    // lists them the other way round, with the node itself last.
    EXPECT_EQ(Ancestors(kJuice), (Keys{kLayouts, kBeverages, kCold, kJuice}));

    ZTObjArr out;
    // A leftover entry shows that a failing call empties the list too, instead of leaving an old
    // path the caller might take for the answer.
    ASSERT_EQ(out.Add(hirKeyObj(1, 0)), 0);
    EXPECT_EQ(hierarchies->GetAncestorKeys(1, hirKeyObj(14400777, 0), out), VESKNGERR_HIR_NOTFOUND);
    EXPECT_EQ(out.GetCount(), 0);
    // The parent is looked for in the node's own variant.
    EXPECT_EQ(hierarchies->GetAncestorKeys(1, hirKeyObj(kBakery, kNorth), out), VESKNGERR_HIR_NOTFOUND);
    // A deleted ancestor breaks the path.
    ASSERT_EQ(hierarchies->DeleteHierarchy(hirKeyObj(kBeverages, 0)), 0);
    // Deleting beverages took Cold with it. Cold is brought back so that the failure below comes
    // from its deleted parent and not from the node itself.
    ASSERT_EQ(hierarchies->UndeleteHierarchy(hirKeyObj(kCold, 0)), 0);
    EXPECT_EQ(hierarchies->GetAncestorKeys(1, hirKeyObj(kCold, 0), out), VESKNGERR_HIR_NOTFOUND);
}

TEST_F(HierarchyFindTest, ALoopInTheStoredParentKeysEndsTheAncestorWalk) {
    LoadTemplate(1);
    // Layouts below its own grandchild, as rows of the database may have it.
    Node(kLayouts)->SetTracking(0);
    // The parent keys now run Juice, Cold, beverages, Layouts and back to Cold, so no step reaches
    // a root with parent key 0. A walk without a stop for this would not end.
    Node(kLayouts)->SetParent(kCold);
    ZTObjArr out;
    EXPECT_EQ(hierarchies->GetAncestorKeys(1, hirKeyObj(kJuice, 0), out), VESKNGERR_HIR_NOTFOUND);
    EXPECT_EQ(out.GetCount(), 0);
    // Nor can a node be moved anywhere into the loop.
    EXPECT_EQ(hierarchies->MoveHierarchy(hirKeyObj(kArchive, 0), hirKeyObj(kCold, 0)), VESKNGERR_HIR_NOTFOUND);
    EXPECT_EQ(Node(kArchive)->GetData().hirhirkeyi, 0);
}

TEST_F(HierarchyFindTest, ObjectPathsEndWithTheFiledObject) {
    LoadTemplate(1);
    ZTObjArr out;
    // An object path is the ancestor path of the folder the object is filed in, with the object
    // added last. KeysOf reads the first key column, which for the last entry is the object's
    // number.
    ASSERT_EQ(hierarchies->GetObjectPathOfType4(1, kTemplate, kInJuice, out), 0);
    EXPECT_EQ(KeysOf(out), (Keys{kLayouts, kBeverages, kCold, kJuice, kInJuice}));
    ASSERT_EQ(hierarchies->GetObjectPathOfType4(1, kTemplate, kInLayouts, out), 0);
    EXPECT_EQ(KeysOf(out), (Keys{kLayouts, kInLayouts}));
    ASSERT_EQ(hierarchies->GetObjectPathOfType10(1, kTemplate, kInSpreads, out), 0);
    EXPECT_EQ(KeysOf(out), (Keys{kPages, kSpreads, kInSpreads}));
    // Not filed in the template's trees of that kind.
    EXPECT_EQ(hierarchies->GetObjectPathOfType4(1, kOtherTemplate, kInJuice, out), VESKNGERR_OHZ_NOTFOUND);
    EXPECT_EQ(out.GetCount(), 0);
    EXPECT_EQ(hierarchies->GetObjectPathOfType10(1, kTemplate, kInJuice, out), VESKNGERR_OHZ_NOTFOUND);

    const HierarchyAssignment *found = hierarchies->FindObjectAssignmentOfType4(kTemplate, kInBakery, 1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetRow().ohzhirkeyi, kBakery);
    EXPECT_EQ(hierarchies->FindObjectAssignmentOfType10(kTemplate, kInBakery, 1), nullptr);
    // Bakery is held in two variants; what is filed there counts once.
    ASSERT_EQ(hierarchies->GetAssignmentsOfMaster(kTemplate, 1, kElementLayouts, out, 1), 0);
    const Keys filed = KeysOf(out);
    // The first key column of an assignment is its folder. A multiset leaves the order open but
    // still counts duplicates, so Bakery listed once per variant would fail.
    EXPECT_EQ(std::multiset<int32_t>(filed.begin(), filed.end()), (std::multiset<int32_t>{kJuice, kBakery, kLayouts}));
    ASSERT_EQ(hierarchies->DeleteAssignment(ohzKeyObj(kBakery, 0, kInBakery, 4)), 0);
    EXPECT_EQ(hierarchies->FindObjectAssignmentOfType4(kTemplate, kInBakery, 1), nullptr);
    // The last argument 1 leaves the deleted filing out, which gives two; 0 keeps it in and gives
    // three.
    ASSERT_EQ(hierarchies->GetAssignmentsOfMaster(kTemplate, 1, kElementLayouts, out, 1), 0);
    EXPECT_EQ(out.GetCount(), 2);
    ASSERT_EQ(hierarchies->GetAssignmentsOfMaster(kTemplate, 1, kElementLayouts, out, 0), 0);
    EXPECT_EQ(out.GetCount(), 3);
}

TEST_F(HierarchyFindTest, GlobalObjectPathsFollowTheFilingsOfTheNodes) {
    HierarchyMgr proxy(model);
    ASSERT_EQ(proxy.LoadGlobalHierarchy(1), 0);
    ZTObjArr nodes;
    ASSERT_EQ(nodes.Add(hirKeyObj(kGlobal, 0)), 0);
    ASSERT_EQ(nodes.Add(hirKeyObj(kShared, 0)), 0);
    ASSERT_EQ(proxy.LoadAssignmentsOfHierarchies(nodes, 1), 0);

    ZTObjArr out;
    ASSERT_EQ(hierarchies->GetObjectPath(1, kInGlobal, out), 0);
    EXPECT_EQ(KeysOf(out), (Keys{kGlobal, kInGlobal}));
    // Filed in two folders: one of the two paths, never both.
    ASSERT_EQ(hierarchies->GetLastObjectPath(1, kInTwoFolders, out), 0);
    const Keys last = KeysOf(out);
    // Which of the two filings comes last is left open, so either complete path is accepted: two
    // entries for the filing in Global, three for the one in Shared.
    EXPECT_TRUE(last == (Keys{kGlobal, kInTwoFolders}) || last == (Keys{kGlobal, kShared, kInTwoFolders}));
    // The last argument counts through the filings of one object from 0. With two filings, 0 and 1
    // give different assignments and 2 gives null, so a caller can step on until null.
    const HierarchyAssignment *first = hierarchies->FindObjectAssignment(kInTwoFolders, 1, 0);
    const HierarchyAssignment *second = hierarchies->FindObjectAssignment(kInTwoFolders, 1, 1);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(hierarchies->FindObjectAssignment(kInTwoFolders, 1, 2), nullptr);
    // The last path is the one of the second filing.
    EXPECT_EQ(last.size(), second->GetRow().ohzhirkeyi == kShared ? 3u : 2u);

    ASSERT_EQ(out.Add(hirKeyObj(1, 0)), 0);
    // No template tree is loaded in this test, so the object filed in Juice is unknown to the
    // stores; both calls report that.
    EXPECT_EQ(hierarchies->GetObjectPath(1, kInJuice, out), VESKNGERR_OHZ_NOTFOUND);
    EXPECT_EQ(out.GetCount(), 0);
    EXPECT_EQ(hierarchies->GetLastObjectPath(1, kInJuice, out), VESKNGERR_OHZ_NOTFOUND);
    EXPECT_EQ(hierarchies->GetObjectPath(0, kInGlobal, out), VESKNGERR_OHZ_NOTFOUND); // read-only pair empty
}

} // namespace hierarchy_find_test
