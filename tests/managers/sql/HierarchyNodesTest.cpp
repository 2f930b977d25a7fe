// Hierarchy nodes on the stand-in database: one node in several variants under one key, the
// path from a root to an assigned node (and a parent chain that loops), the nodes without master,
// children in one variant or in all, and the children of several parents.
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

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace hierarchy_nodes_test {

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

Pairs KeyPairs(const ZTObjArr &keys) {
    Pairs out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = static_cast<const hirKeyObj *>(keys.GetAt(i));
        out.emplace_back(key->hirkeyi, key->hirvarkeyi);
    }
    return out;
}

class HierarchyNodesTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void Node(int32_t key, int32_t variant, int32_t parent, const char16_t *name = u"node") {
        hirData row;
        row.hirkeyi = key;
        row.hirvarkeyi = variant;
        row.hirhirkeyi = parent;
        row.hirbezc = ZTWString(name);
        row.hirmtys = 4;
        row.hirdtys = 15;
        row.hirmaskeyi = key >= 100 ? 9 : 0;
        row.hirnumi = key * 10;
        row.hirtf1c = ZTWString(u"free");
        Put(row);
    }
    void Assign(int32_t object, int32_t node) {
        ohzData row;
        row.ohzhirkeyi = node;
        row.ohzobjkeyi = object;
        row.ohztyps = 17;
        Put(row);
    }
    int32_t Rows(const std::string &where) { return Count("SELECT COUNT(*) FROM hir WHERE " + where); }
};

TEST_F(HierarchyNodesTest, OneNodeInSeveralVariantsSharesTheDrawnKey) {
    SimpleHirMgr mgr(cursor.get(), nullptr);
    hirData row;
    row.hirbezc = ZTWString(u"Shelf");
    ZTKeyArr variants;
    variants.Add(7);
    variants.Add(9);
    ZTObjArr keys;
    ASSERT_EQ(mgr.InsertCopyForVariants(row, variants, keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 2);
    const int32_t key = static_cast<const hirKeyObj *>(keys.GetAt(0))->hirkeyi;
    EXPECT_NE(key, 0);
    EXPECT_EQ(KeyPairs(keys), (Pairs{{key, 7}, {key, 9}}));
    EXPECT_EQ(Rows("hirkeyi = " + std::to_string(key)), 2);
    EXPECT_EQ(row.hirkeyi, 0); // the caller's row is copied

    // The same variant again collides: the keys of the earlier inserts stay in the list.
    ZTKeyArr clash;
    clash.Add(11);
    clash.Add(7);
    hirData again(row);
    again.hirkeyi = key;
    EXPECT_NE(mgr.InsertCopyForVariants(again, clash, keys), 0);
    EXPECT_EQ(KeyPairs(keys), (Pairs{{key, 7}, {key, 9}, {key, 11}}));

    ZTObjArr more;
    ASSERT_EQ(mgr.InsertCopyReturningKey(row, more), 0);
    ASSERT_EQ(more.GetCount(), 1);
    EXPECT_NE(static_cast<const hirKeyObj *>(more.GetAt(0))->hirkeyi, key);
}

TEST_F(HierarchyNodesTest, PathRunsFromTheRootToTheAssignedNode) {
    Node(1, 0, 0, u"root");
    Node(2, 0, 1, u"middle");
    Node(3, 0, 2, u"leaf");
    Assign(500, 3);
    SimpleHirMgr mgr(cursor.get(), nullptr);
    ZTObjArr path;
    ASSERT_EQ(mgr.LoadHierarchyPath(proKeyObj(500, 0), path), 0) << m_log.All();
    EXPECT_EQ(KeyPairs(path), (Pairs{{1, 0}, {2, 0}, {3, 0}}));

    EXPECT_EQ(mgr.LoadHierarchyPath(proKeyObj(501, 0), path), 0);
    EXPECT_EQ(path.GetCount(), 0);

    // A missing parent ends the walk with the table's code; a loop ends it with the repeat.
    Node(20, 0, 21);
    Assign(502, 20);
    EXPECT_EQ(mgr.LoadHierarchyPath(proKeyObj(502, 0), path), VESKNGERR_HIR_NOT_IN_DB);
    EXPECT_EQ(path.GetCount(), 0);
    Node(10, 0, 11);
    Node(11, 0, 10);
    Assign(503, 10);
    EXPECT_EQ(mgr.LoadHierarchyPath(proKeyObj(503, 0), path), ZTErr::HSH_DUPKEY);
    EXPECT_EQ(path.GetCount(), 0);
}

TEST_F(HierarchyNodesTest, MasterlessNodesCarryOnlyKeyParentNameAndNumber) {
    Node(1, 0, 0, u"top");
    Node(2, 0, 1, u"below");
    Node(100, 0, 0, u"owned"); // has a master object
    Node(3, 7, 0, u"variant");
    ZTObjHashTable cache;
    SimpleHirMgr mgr(cursor.get(), &cache);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadMasterlessNodes(rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 2);
    const auto *second = static_cast<const hirData *>(rows.GetAt(1));
    EXPECT_EQ(second->hirkeyi, 2);
    EXPECT_EQ(second->hirhirkeyi, 1);
    EXPECT_EQ(second->hirbezc, ZTWString(u"below"));
    EXPECT_EQ(second->hirnumi, 20);
    EXPECT_EQ(second->hirmtys, 4);
    EXPECT_EQ(second->hirdtys, 15);
    EXPECT_TRUE(second->hirtf1c.IsEmpty());
    EXPECT_EQ(cache.GetCount(), 2);
}

TEST_F(HierarchyNodesTest, ChildrenInOneVariantOrInAll) {
    for (int32_t variant : {7, 8}) {
        Node(1, variant, 0);
        Node(2, variant, 1);
        Node(3, variant, 1);
        Node(4, variant, 2); // grandchild
    }
    SimpleHirMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadChildren(hirKeyObj(1, 7), rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 2);

    ASSERT_EQ(mgr.DeleteChildren(hirKeyObj(1, 7)), 0) << m_log.All();
    EXPECT_EQ(Rows("hirhirkeyi = 1"), 2);
    EXPECT_EQ(Rows("hirkeyi = 4"), 2);
    ASSERT_EQ(mgr.DeleteChildrenAllVariants(1), 0);
    EXPECT_EQ(Rows("hirhirkeyi = 1"), 0);
    EXPECT_EQ(Rows("hirkeyi = 4"), 2);

    ZTObjArr parents;
    parents.Add(hirKeyObj(2, 7));
    parents.Add(hirKeyObj(2, 8));
    ASSERT_EQ(mgr.DeleteChildrenMany(parents), 0);
    EXPECT_EQ(Rows("1 = 1"), 2);
    // Deleting a node that is gone already is no failure.
    EXPECT_EQ(mgr.DeleteQuiet(hirKeyObj(99, 7)), 0);
}

} // namespace hierarchy_nodes_test
