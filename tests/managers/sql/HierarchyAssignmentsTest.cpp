// Assignments of objects to hierarchy nodes and clusters: the chunked statements, the refused
// insert without node, a delete run that stops at its first failure (recording cursor); on the
// stand-in Oracle client the deletes below a node reach its direct children only, and cluster
// assignments tolerate repeats.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/hirData.h"
#include "datamodel/oczData.h"
#include "datamodel/ohzData.h"
#include "managers/sql/SimpleOczMgr.h"
#include "managers/sql/SimpleOhzMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hierarchy_assignments_test {

using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;

const char kObjectsHead[] = "SELECT /*+ INDEX(ohz pk_ohz) */ ohzhirkeyi, ohzobjkeyi FROM ohz WHERE ";

TEST(HierarchyAssignmentsTest, ObjectsOfHierarchiesAreReadPerDistinctNodeChunk) {
    {
        SCOPED_TRACE("the same node twice");
        RecordingCursor recording;
        recording.Queue(Reply{{Row{int64_t{5}, int64_t{70}}, Row{int64_t{5}, int64_t{71}}}});
        SimpleOhzMgr mgr(&recording, nullptr);
        ZTObjArr nodes;
        nodes.Add(ohzKeyObj(5, 3, 9, 17));
        nodes.Add(hirKeyObj(5, 0));
        ZTObjArr rows;
        rows.Add(ohzData());
        ASSERT_EQ(mgr.LoadObjectsOfHierarchies(nodes, rows), 0);
        ASSERT_EQ(recording.statements.size(), 1u);
        EXPECT_EQ(recording.statements[0].sql, std::string(kObjectsHead) + "ohzhirkeyi = 5 AND ohzvarkeyi = 0");
        ASSERT_EQ(rows.GetCount(), 2);
        for (int32_t i = 0; i < 2; ++i) {
            const auto *row = static_cast<const ohzData *>(rows.GetAt(i));
            EXPECT_EQ(row->ohzhirkeyi, 5);
            EXPECT_EQ(row->ohzobjkeyi, 70 + i);
            EXPECT_EQ(row->ohzvarkeyi, 0);
            EXPECT_EQ(row->ohztyps, 15);
        }
    }
    {
        SCOPED_TRACE("1,001 nodes");
        RecordingCursor recording;
        SimpleOhzMgr mgr(&recording, nullptr);
        ZTObjArr nodes;
        for (int32_t k = 1; k <= 1001; ++k)
            nodes.Add(hirKeyObj(k, 0));
        ZTObjArr rows;
        ASSERT_EQ(mgr.LoadObjectsOfHierarchies(nodes, rows), 0);
        ASSERT_EQ(recording.statements.size(), 2u);
        EXPECT_EQ(recording.statements[0].sql.rfind(std::string(kObjectsHead) + "ohzhirkeyi IN (", 0), 0u);
        EXPECT_NE(recording.statements[0].sql.find("1000"), std::string::npos);
        EXPECT_EQ(recording.statements[0].sql.find("1001"), std::string::npos);
        EXPECT_EQ(recording.statements[1].sql, std::string(kObjectsHead) + "ohzhirkeyi = 1001 AND ohzvarkeyi = 0");
    }
    {
        SCOPED_TRACE("a failing fetch empties the result");
        RecordingCursor recording;
        Reply reply{{Row{int64_t{5}, int64_t{70}}, Row{int64_t{5}, int64_t{71}}}};
        reply.failAtFetch = 1;
        reply.fetchError = 0x70099;
        recording.Queue(reply);
        SimpleOhzMgr mgr(&recording, nullptr);
        ZTObjArr nodes;
        nodes.Add(hirKeyObj(5, 0));
        ZTObjArr rows;
        EXPECT_EQ(mgr.LoadObjectsOfHierarchies(nodes, rows), 0x70099);
        EXPECT_EQ(rows.GetCount(), 0);
    }
}

TEST(HierarchyAssignmentsTest, AssignmentWithoutNodeIsRefusedBeforeTheDatabase) {
    RecordingCursor recording;
    SimpleOhzMgr mgr(&recording, nullptr);
    ohzData row;
    row.ohzobjkeyi = 4;
    row.ohztyps = 17;
    EXPECT_EQ(mgr.InsertAssignment(row), VESKNGERR_HIR_NOT_IN_DB);
    ZTObjArr keys;
    keys.Add(ohzKeyObj(1, 2, 3, 4));
    EXPECT_EQ(mgr.InsertAssignmentAndKey(row, keys), VESKNGERR_HIR_NOT_IN_DB);
    EXPECT_EQ(keys.GetCount(), 1);
    EXPECT_TRUE(recording.statements.empty());
}

TEST(HierarchyAssignmentsTest, DeletesBelowParentStopAtTheFirstFailure) {
    RecordingCursor recording;
    recording.Queue(Reply{});
    Reply failing;
    failing.executeError = 0x70088;
    recording.Queue(failing);
    SimpleOhzMgr mgr(&recording, nullptr);
    ZTObjArr keys;
    keys.Add(ohzKeyObj(1, 2, 3, 4));
    ohzData row;
    row.ohzhirkeyi = 5;
    row.ohzvarkeyi = 6;
    row.ohzobjkeyi = 7;
    row.ohztyps = 8;
    keys.Add(row);
    keys.Add(ohzKeyObj(9, 9, 9, 9));
    EXPECT_EQ(mgr.DeleteBelowParentForKeys(keys), 0x70088);
    ASSERT_EQ(recording.statements.size(), 2u);
    EXPECT_EQ(recording.statements[0].sql,
              "DELETE FROM ohz WHERE ohzhirkeyi IN (SELECT hirkeyi FROM hir WHERE hirhirkeyi = :1) AND ohzvarkeyi = :2 "
              "AND ohzobjkeyi = :3 AND ohztyps = :4");
    EXPECT_EQ(recording.statements[0].binds, (std::vector<std::string>{"int 1", "int 2", "int 3", "short 4"}));
    EXPECT_EQ(recording.statements[1].binds, (std::vector<std::string>{"int 5", "int 6", "int 7", "short 8"}));
}

TEST(HierarchyAssignmentsTest, FailedDeleteByKeyIsReported) {
    RecordingCursor recording;
    Reply failing;
    failing.executeError = 0x70088;
    recording.Queue(failing);
    SimpleOhzMgr mgr(&recording, nullptr);
    EXPECT_EQ(mgr.DeleteByKey(ohzKeyObj(1, 2, 3, 4)), 0x70088);
}

TEST(HierarchyAssignmentsTest, ClusterObjectListsAreChunkedAndEmptyListsRunNothing) {
    RecordingCursor recording;
    SimpleOczMgr mgr(&recording, nullptr);
    ZTObjArr rows;
    rows.Add(oczData());
    EXPECT_EQ(mgr.LoadByObjects(3, ZTKeyArr(), rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_TRUE(recording.statements.empty());

    ZTKeyArr objects;
    for (int32_t k = 1; k <= 1001; ++k)
        objects.Add(k);
    ASSERT_EQ(mgr.LoadByObjects(3, objects, rows), 0);
    ASSERT_EQ(recording.statements.size(), 2u);
    EXPECT_NE(recording.statements[0].sql.find("WHERE ocztyps = :1 AND oczobjkeyi IN ("), std::string::npos);
    EXPECT_EQ(recording.statements[1].sql.substr(recording.statements[1].sql.find("WHERE")),
              "WHERE ocztyps = :1 AND oczobjkeyi = 1001");
    EXPECT_EQ(recording.statements[1].binds, std::vector<std::string>{"short 3"});
}

class HierarchyAssignmentsDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void Node(int32_t key, int32_t parent, int32_t master, int16_t mtype, int16_t dtype) {
        hirData hir;
        hir.hirkeyi = key;
        hir.hirhirkeyi = parent;
        hir.hirmaskeyi = master;
        hir.hirmtys = mtype;
        hir.hirdtys = dtype;
        Put(hir);
    }
    void Assign(int32_t node, int32_t variant, int32_t object, int16_t type) {
        ohzData row;
        row.ohzhirkeyi = node;
        row.ohzvarkeyi = variant;
        row.ohzobjkeyi = object;
        row.ohztyps = type;
        Put(row);
    }
    int32_t InNode(int32_t node) { return Count("SELECT COUNT(*) FROM ohz WHERE ohzhirkeyi = " + std::to_string(node)); }
};

// Node 1 has the children 2 and 3; 4 is a child of 2.
TEST_F(HierarchyAssignmentsDatabaseTest, DeletesBelowParentReachOnlyDirectChildren) {
    Node(1, 0, 500, 1, 2);
    Node(2, 1, 500, 1, 2);
    Node(3, 1, 500, 1, 2);
    Node(4, 2, 600, 1, 2);
    for (int32_t node = 1; node <= 4; ++node) {
        Assign(node, 0, 10, 17);
        Assign(node, 7, 11, 15);
    }
    SimpleOhzMgr mgr(cursor.get(), nullptr);
    EXPECT_EQ(mgr.DeleteBelowParent(4), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ohz"), 8);

    EXPECT_EQ(mgr.DeleteBelowParentByVariant(ohzKeyObj(1, 7, 0, 0)), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ohz WHERE ohzvarkeyi = 7"), 2); // nodes 1 and 4
    EXPECT_EQ(mgr.DeleteBelowParentByKey(ohzKeyObj(1, 0, 10, 17)), 0);
    EXPECT_EQ(InNode(1), 2);
    EXPECT_EQ(InNode(2), 0);
    EXPECT_EQ(InNode(3), 0);
    EXPECT_EQ(InNode(4), 2);

    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByMasterAndKinds(600, 1, 2, rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    ASSERT_EQ(mgr.LoadByHierarchyKinds(1, 2, rows), 0);
    EXPECT_EQ(rows.GetCount(), 4);
    EXPECT_EQ(mgr.DeleteByMasterAndKinds(500, 1, 2), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ohz"), 2);
}

TEST_F(HierarchyAssignmentsDatabaseTest, InsertedAssignmentsAndTheirKeys) {
    SimpleOhzMgr mgr(cursor.get(), nullptr);
    ZTObjArr keys;
    keys.Add(ohzKeyObj(1, 1, 1, 1));
    ohzData row;
    row.ohzhirkeyi = 8;
    row.ohzvarkeyi = 2;
    row.ohzobjkeyi = 30;
    row.ohztyps = 17;
    ASSERT_EQ(mgr.InsertAssignmentAndKey(row, keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    const auto *key = dynamic_cast<const ohzKeyObj *>(keys.GetAt(1));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->ohzobjkeyi, 30);
    row.ohzobjkeyi = 31;
    ASSERT_EQ(mgr.InsertAssignment(row), 0);

    ZTObjArr found;
    ASSERT_EQ(mgr.LoadKeysByHierarchyVariant(ohzKeyObj(8, 0, 0, 0), found), 0);
    EXPECT_EQ(found.GetCount(), 0);
    ASSERT_EQ(mgr.LoadKeysByHierarchyVariant(hirKeyObj(8, 2), found), 0);
    ASSERT_EQ(found.GetCount(), 2);
    EXPECT_NE(dynamic_cast<const ohzKeyObj *>(found.GetAt(0)), nullptr);
    ASSERT_EQ(mgr.LoadByObject(31, 2, 17, found), 0);
    EXPECT_EQ(found.GetCount(), 1);
    EXPECT_EQ(mgr.DeleteByHierarchyAndType(ohzKeyObj(8, 0, 0, 0), 17), 0);
    EXPECT_EQ(InNode(8), 0);
}

TEST_F(HierarchyAssignmentsDatabaseTest, ClusterAssignmentsTolerateRepeats) {
    SimpleOczMgr mgr(cursor.get(), nullptr);
    EXPECT_EQ(mgr.InsertFromKey(oczKeyObj(4, 40, 3)), 0);
    EXPECT_EQ(mgr.InsertFromKey(oczKeyObj(4, 40, 3)), 0);
    EXPECT_EQ(mgr.InsertFromKey(oczKeyObj(4, 41, 3)), 0);
    EXPECT_EQ(mgr.InsertFromKey(oczKeyObj(5, 41, 2)), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ocz"), 3);
    ZTObjArr rows;
    ZTKeyArr objects;
    objects.Add(40);
    objects.Add(41);
    ASSERT_EQ(mgr.LoadByObjects(3, objects, rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    ASSERT_EQ(mgr.LoadByObject(2, 41, rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(mgr.DeleteAssignment(oczKeyObj(4, 40, 3)), 0);
    ASSERT_EQ(mgr.LoadByType(3, rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<const oczData *>(rows.GetAt(0))->oczobjkeyi, 41);
}

} // namespace hierarchy_assignments_test
