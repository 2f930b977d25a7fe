// Hierarchy nodes: the statements and binds of the node reads (recording cursor); on the
// stand-in Oracle client a node copied into several variants under one key, the path from an
// assigned node to its root (also over a broken or cyclic chain), the nodes without master and
// the deletes of children.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "datamodel/proData.h"
#include "managers/sql/SimpleHirMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace hierarchies_test {

using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// Turns key objects into (key, variant) pairs so that a whole list, including its order, can be
// compared at once. The cast is unchecked: the array may hold nothing but hirKeyObj elements.
Pairs KeysOf(const ZTObjArr &keys) {
    Pairs out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const hirKeyObj *>(keys.GetAt(i));
        out.emplace_back(key->hirkeyi, key->hirvarkeyi);
    }
    return out;
}

// The text names the markers in the order :1, :4, :2, :3, while the binds are listed by number:
// master 0, the types 4 and 15, then variant 0.
TEST(HierarchiesTest, MasterlessNodesReadFourColumnsWithFixedBinds) {
    RecordingCursor recording;
    recording.Queue(Reply{{Row{int64_t{5}, int64_t{0}, std::string("Root"), int64_t{3}},
                           Row{int64_t{6}, int64_t{5}, std::string("Leaf"), int64_t{4}}}});
    ZTObjHashTable cache(101);
    SimpleHirMgr mgr(&recording, &cache);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadMasterlessNodes(rows), 0);
    ASSERT_EQ(recording.statements.size(), 1u);
    EXPECT_EQ(recording.statements[0].sql, "SELECT /*+ INDEX(hir hir_i2) */ hirkeyi, hirhirkeyi, hirbezc, hirnumi FROM "
                                           "hir WHERE hirmaskeyi = :1 and hirvarkeyi = :4 and hirmtys = :2 and "
                                           "hirdtys = :3");
    EXPECT_EQ(recording.statements[0].binds, (std::vector<std::string>{"int 0", "short 4", "short 15", "int 0"}));
    // The select must be ended exactly once after the last row is fetched.
    EXPECT_EQ(recording.endSelects, 1);
    ASSERT_EQ(rows.GetCount(), 2);
    const auto &leaf = static_cast<const hirData &>(*rows.GetAt(1));
    EXPECT_EQ(leaf.hirkeyi, 6);
    EXPECT_EQ(leaf.hirhirkeyi, 5);
    EXPECT_EQ(leaf.hirbezc, ZTWString(u"Leaf"));
    EXPECT_EQ(leaf.hirnumi, 4);
    // Neither type is among the four columns read. The values 4 and 15 are those of the search
    // condition, which the method has to put into each row itself.
    EXPECT_EQ(leaf.hirmtys, 4);
    EXPECT_EQ(leaf.hirdtys, 15);
    EXPECT_EQ(cache.GetCount(), 2);

    // A failed fetch leaves nothing behind.
    Reply broken{{Row{int64_t{5}, int64_t{0}, std::string("Root"), int64_t{3}}}};
    broken.failAtFetch = 1;
    broken.fetchError = ZTErr::DB_ORAERR;
    recording.Queue(broken);
    EXPECT_EQ(mgr.LoadMasterlessNodes(rows), ZTErr::DB_ORAERR);
    // The array still held the two nodes of the first call, so the failed read has to remove those
    // as well as its own.
    EXPECT_EQ(rows.GetCount(), 0);
}

TEST(HierarchiesTest, StatementsOfTheNodeOperations) {
    RecordingCursor recording;
    SimpleHirMgr mgr(&recording, nullptr);
    ZTObjArr out;
    ZTObjArr parents;
    parents.Add(hirKeyObj(3, 7));
    parents.Add(hirKeyObj(4, 7));
    ASSERT_EQ(mgr.LoadKeysByMaster(9, 2, 5, out), 0);
    ASSERT_EQ(mgr.LoadByTypes(2, 5, out), 0);
    // The select for children binds the variant 7 before the parent 3, whereas the deletes below
    // bind the parent first.
    ASSERT_EQ(mgr.LoadChildren(hirKeyObj(3, 7), out), 0);
    ASSERT_EQ(mgr.DeleteByMaster(9, 2, 5), 0);
    // This call sends one DELETE for each parent, which is why five calls lead to six expected
    // statements.
    ASSERT_EQ(mgr.DeleteChildrenMany(parents), 0);
    // The texts are only beginnings, since the column lists are long. The two plain selects share
    // the same beginning and are told apart by their binds.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"SELECT /*+ INDEX(hir hir_i2) */ hir.", {"int 9", "short 2", "short 5"}},
        {"SELECT hir.", {"short 2", "short 5"}},
        {"SELECT hir.", {"int 7", "int 3"}},
        {"DELETE FROM hir WHERE hirmaskeyi = :1 and hirmtys = :2 and hirdtys = :3", {"int 9", "short 2", "short 5"}},
        {"DELETE FROM hir WHERE hirhirkeyi = :1 and hirvarkeyi = :2", {"int 3", "int 7"}},
        {"DELETE FROM hir WHERE hirhirkeyi = :1 and hirvarkeyi = :2", {"int 4", "int 7"}},
    };
    ASSERT_EQ(recording.statements.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(recording.statements[i].sql);
        // Searching backwards from position 0 can match only at the start, so the result 0 means
        // that the text begins with the expected part.
        EXPECT_EQ(recording.statements[i].sql.rfind(expected[i].first, 0), 0u);
        EXPECT_EQ(recording.statements[i].binds, expected[i].second);
    }
}

class HierarchiesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // Nodes get master 9 and types 2 and 5, so the search for masterless nodes does not return
    // them. The name is pasted between quotes and must therefore contain no apostrophe.
    void Node(int32_t key, int32_t variant, int32_t parent, const char *name) {
        Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
            "(" +
            std::to_string(key) + ", " + std::to_string(variant) + ", " + std::to_string(parent) + ", '" + name +
            "', 9, 2, 5, 1)");
    }
    // The link is stored under variant 0. The path test asks with 7 as the second part of the
    // object's key and still has to find it.
    void Assign(int32_t node, int32_t object) {
        Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohzafgs) VALUES (" + std::to_string(node) +
            ", 0, " + std::to_string(object) + ", 17, 0)");
    }
};

TEST_F(HierarchiesDatabaseTest, ANodeCopiedIntoVariantsSharesOneKey) {
    SimpleHirMgr mgr(cursor.get(), nullptr);
    hirData row;
    row.hirbezc = ZTWString(u"Chairs");
    ZTKeyArr variants;
    variants.Add(7);
    variants.Add(9);
    ZTObjArr keys;
    ASSERT_EQ(mgr.InsertCopyForVariants(row, variants, keys), 0) << m_log.All();
    const Pairs made = KeysOf(keys);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(made[0].first, 0);
    // The key is not known beforehand, so the first pair's key is expected in both: one key is
    // drawn for the whole call, not one per variant.
    EXPECT_EQ(made, (Pairs{{made[0].first, 7}, {made[0].first, 9}}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM hir WHERE hirkeyi = " + std::to_string(made[0].first)), 2);

    // Again under that key: the first variant exists, so nothing is added.
    row.hirkeyi = made[0].first;
    ZTKeyArr again;
    again.Add(9);
    again.Add(11);
    ZTObjArr none;
    EXPECT_EQ(mgr.InsertCopyForVariants(row, again, none), ZTErr::SQL_NOUNIQ);
    EXPECT_EQ(none.GetCount(), 0);

    // The plain copy keeps the caller's row; the returning one appends the copy's key.
    hirData plain;
    plain.hirvarkeyi = 7;
    ASSERT_EQ(mgr.InsertCopy(plain), 0);
    // Because the caller's row keeps key 0, the same object can be passed to the next insert,
    // which again draws a key for its copy.
    EXPECT_EQ(plain.hirkeyi, 0);
    ZTObjArr appended;
    // This element must survive: the returning insert appends to the array, unlike the loads,
    // which replace its contents.
    appended.Add(hirKeyObj(1, 1));
    ASSERT_EQ(mgr.InsertCopyReturningKey(plain, appended), 0);
    ASSERT_EQ(appended.GetCount(), 2);
    EXPECT_NE(static_cast<const hirKeyObj *>(appended.GetAt(1))->hirkeyi, 0);
    EXPECT_EQ(static_cast<const hirKeyObj *>(appended.GetAt(1))->hirvarkeyi, 7);
}

TEST_F(HierarchiesDatabaseTest, PathRunsFromTheRootToTheAssignedNode) {
    // The chain ends at parent 0, so from leaf 3 the walk goes 3, 2, 1 and the result is turned
    // round to start with the root.
    Node(1, 0, 0, "Root");
    Node(2, 0, 1, "Middle");
    Node(3, 0, 2, "Leaf");
    Assign(3, 500);
    // A chain with a missing parent, and one that returns to itself.
    Node(10, 0, 99, "Orphan");
    Assign(10, 501);
    // Nodes 20 and 21 are each other's parent; without a check for nodes already visited the walk
    // would never end.
    Node(20, 0, 21, "A");
    Node(21, 0, 20, "B");
    Assign(20, 502);
    ZTObjHashTable cache(101);
    SimpleHirMgr mgr(cursor.get(), &cache);
    struct Case {
        int32_t object;
        int32_t rc;
        Pairs path;
    };
    // An object without an assignment (503) and key 0 are no errors and give an empty path. A
    // parent that does not exist (501) and a node met twice (502) each return their own code, and
    // the part walked so far is not handed out.
    const std::vector<Case> cases = {
        {500, 0, {{1, 0}, {2, 0}, {3, 0}}}, {503, 0, {}}, {0, 0, {}}, {501, VESKNGERR_HIR_NOT_IN_DB, {}},
        {502, ZTErr::HSH_DUPKEY, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.object);
        ZTObjArr path;
        // The foreign element shows that the path is cleared in every case, also when the call
        // fails or finds no assignment.
        path.Add(hirKeyObj(77, 0));
        EXPECT_EQ(mgr.LoadHierarchyPath(proKeyObj(c.object, 7), path), c.rc);
        EXPECT_EQ(KeysOf(path), c.path);
    }
}

TEST_F(HierarchiesDatabaseTest, MasterlessNodesAndChildren) {
    // The column hirtf1c is filled here although the search does not read it, so the empty member
    // checked below shows that the returned row is only partly loaded and must not be taken for
    // the full node.
    Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi, hirtf1c) "
        "VALUES (40, 0, 0, 'Free', 0, 4, 15, 8, 'kept out')");
    Node(41, 0, 0, "Mastered");
    SimpleHirMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadMasterlessNodes(rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    const auto &free = static_cast<const hirData &>(*rows.GetAt(0));
    EXPECT_EQ(free.hirkeyi, 40);
    EXPECT_EQ(free.hirbezc, ZTWString(u"Free"));
    EXPECT_EQ(free.hirnumi, 8);
    EXPECT_TRUE(free.hirtf1c.IsEmpty());

    // Children of node 1 in variants 7 and 9, a grandchild in variant 7.
    Node(1, 7, 0, "Root");
    // Node 2 exists in variants 7 and 9 under the same parent key, so a read or delete that
    // ignored the variant would touch both rows.
    Node(2, 7, 1, "Child");
    Node(2, 9, 1, "Child");
    Node(3, 7, 2, "Grandchild");
    ASSERT_EQ(mgr.LoadChildren(hirKeyObj(1, 7), rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<const hirData &>(*rows.GetAt(0)).hirvarkeyi, 7);
    // Only the row (2, 7) goes, which leaves one row with key 2 in variant 9.
    ASSERT_EQ(mgr.DeleteChildren(hirKeyObj(1, 7)), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM hir WHERE hirkeyi = 2"), 1);
    // Without a variant the parent key alone decides, so the remaining row (2, 9) goes too.
    ASSERT_EQ(mgr.DeleteChildrenAllVariants(1), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM hir WHERE hirkeyi = 2"), 0);
    // The deletes reach direct children only: grandchild (3, 7) stays although its parent is gone,
    // so a caller that wants a whole subtree removed has to go down level by level.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM hir WHERE hirkeyi = 3"), 1);
}

} // namespace hierarchies_test
