// The hierarchy, cluster and rights assignment managers through their proxies on the demo
// database: deletes by node and variant, cluster inserts of existing rows, the document right of
// a user, and none of these rows in the object cache.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/bnuData.h"
#include "datamodel/dokData.h"
#include "datamodel/hirData.h"
#include "datamodel/obzData.h"
#include "datamodel/oczData.h"
#include "datamodel/ohzData.h"
#include "managers/proxies/ClientObzMgr.h"
#include "managers/proxies/ClientOczMgr.h"
#include "managers/proxies/ClientOhzMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/support/CacheCount.h"

#include <gtest/gtest.h>

#include <string>

namespace assignment_managers_test {

using demosession::BackEnd;
using demosession::S;
using demosession::W;

// The tests call the assignment managers through their proxies and check the effect with direct
// SQL counts, so a wrong delete can't be hidden by a manager's own read. Within a test the steps
// build on each other: each delete starts from the rows the one before has left, and their order
// can't be changed without new numbers. At the end each test makes sure that the rows it loaded
// and wrote did not enter the object cache.
class AssignmentManagersTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }

    // Looks into the cache of the session's factory, the same factory the proxies are built with.
    int32_t CachedRowsOf(const char *table) { return mgrtest::CachedRowsOf(factory->GetCache(), table); }
};

TEST_F(AssignmentManagersTest, HierarchyDeletesByNodeVariantAndParent) {
    ClientOhzMgr assignments(factory);
    ZTObjArr rows;
    ASSERT_EQ(assignments.LoadByHir(hirKeyObj(81, 100), rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);
    ASSERT_EQ(assignments.LoadByObj(2000, 0, 170, rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);
    ASSERT_EQ(assignments.LoadByHirMaster(10, 130, 170, rows), 0);
    EXPECT_EQ(rows.GetCount(), 4);
    ZTObjArr nodes;
    // Variant 0 in the key doesn't limit the node to one variant, and the call returns object
    // pairs for the whole list of nodes.
    nodes.Add(hirKeyObj(81, 0));
    ASSERT_EQ(assignments.LoadObjectPairsByHirList(nodes, rows), 0);
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(static_cast<const ohzData *>(rows.GetAt(0))->ohztyps, 15);

    // One variant of the node only.
    ASSERT_EQ(assignments.DeleteByHirKey(hirKeyObj(81, 100)), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ohz WHERE ohzhirkeyi = 81"), "2");
    // The children of node 80, not its own assignment.
    ASSERT_EQ(assignments.DeleteByParentHirType(hirKeyObj(80, 0), 17), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ohz WHERE ohzhirkeyi = 81"), "1");
    // Without a type the rest of the children goes too. The one row still counted belongs to node
    // 80 itself, which only DeleteByHir below removes.
    ASSERT_EQ(assignments.DeleteByParentHir(80), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ohz WHERE ohzhirkeyi IN (80, 81)"), "1");
    ASSERT_EQ(assignments.DeleteByHir(80), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ohz WHERE ohzhirkeyi IN (80, 81)"), "0");

    // The row names no existing node, so both insert calls must refuse it instead of storing an
    // assignment that hangs nowhere.
    ohzData orphan;
    orphan.ohzobjkeyi = 2000;
    ZTObjArr keys;
    EXPECT_EQ(assignments.InsertChecked(orphan), VESKNGERR_HIR_NOT_IN_DB);
    EXPECT_EQ(assignments.InsertReturningKey(orphan, keys), VESKNGERR_HIR_NOT_IN_DB);
    ohzData row;
    // Node 81 itself still exists; only its assignments were deleted above.
    row.ohzhirkeyi = 81;
    row.ohzobjkeyi = 2001;
    row.ohztyps = 170;
    ASSERT_EQ(assignments.InsertReturningKey(row, keys), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<const ohzKeyObj *>(keys.GetAt(0))->ohzobjkeyi, 2001);
    // The row that was inserted also serves as the key for its deletion, and the count returns to
    // 0.
    ASSERT_EQ(assignments.DeleteQuiet(row), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ohz WHERE ohzhirkeyi IN (80, 81)"), "0");
    EXPECT_EQ(CachedRowsOf("ohz"), 0);
}

TEST_F(AssignmentManagersTest, ClusterAssignmentsTwiceAndDeletedByRow) {
    ClientOczMgr clusters(factory);
    ZTObjArr rows;
    // An empty key list is valid input: the call succeeds and finds nothing, rather than dropping
    // the condition and returning every row of the type.
    ZTKeyArr none;
    ASSERT_EQ(clusters.LoadByTypeObjList(170, none, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    ZTKeyArr objects;
    objects.Add(2000);
    ASSERT_EQ(clusters.LoadByTypeObjList(170, objects, rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    ASSERT_EQ(clusters.LoadByType(170, rows), 0);
    EXPECT_EQ(rows.GetCount(), 3);

    oczData row;
    row.oczcltkeyi = 7;
    row.oczobjkeyi = 2000;
    row.ocztyps = 170;
    // Object 2000 is already in cluster 7. The duplicate is reported as success but adds no row;
    // only cluster 9 below is new, so the count goes from 3 to 4.
    EXPECT_EQ(clusters.InsertIgnoringDuplicate(row), 0);
    row.oczcltkeyi = 9;
    EXPECT_EQ(clusters.InsertIgnoringDuplicate(row), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ocz WHERE oczobjkeyi IN (2000, 2001)"), "4");
    // Removes just the pair with cluster 9, which takes object 2000 back to its two clusters.
    ASSERT_EQ(clusters.DeleteRow(row), 0);
    ASSERT_EQ(clusters.LoadByTypeObj(170, 2000, rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(CachedRowsOf("ocz"), 0);
}

TEST_F(AssignmentManagersTest, RightsOfUsersAndWorkgroups) {
    ClientObzMgr rights(factory);
    obzData right;
    // The user's own right wins over the workgroup right.
    ASSERT_EQ(rights.LoadDocumentRight(bnuKeyObj(W("EDITOR")), dokKeyObj(1900, 100), right), 0);
    EXPECT_EQ(right.obzflgi, 2);
    // LAYOUT has no right of its own here, so the right of workgroup 3 is the one returned.
    ASSERT_EQ(rights.LoadDocumentRight(bnuKeyObj(W("LAYOUT")), dokKeyObj(1900, 100), right), 0);
    EXPECT_EQ(right.obzagrkeyi, 3);
    // No right: success with a cleared row.
    ASSERT_EQ(rights.LoadDocumentRight(bnuKeyObj(W("ADMIN")), dokKeyObj(1900, 100), right), 0);
    EXPECT_EQ(right.obzobjkeyi, 0);

    ZTKeyArr groups;
    // Groups and users are read apart: the same document has one right for workgroup 3 and one for
    // the user EDITOR.
    ASSERT_EQ(rights.LoadGroupKeys(1900, 150, 100, groups), 0);
    ASSERT_EQ(groups.GetCount(), 1);
    EXPECT_EQ(groups.GetAt(0), 3);
    ZTWStrArr users;
    ASSERT_EQ(rights.LoadUserNames(1900, 150, 100, users), 0);
    ASSERT_EQ(users.GetCount(), 1);
    EXPECT_EQ(S(users.GetAt(0)), "EDITOR");
    // Object 1905 carries a workgroup right of a group EDITOR is not in, and none of its own.
    ZTKeyArr objects, variants;
    ASSERT_EQ(rights.LoadForeignObjects(150, bnuKeyObj(W("EDITOR")), objects, variants), 0);
    // Other demo rows may add objects of other groups: only this one is looked at.
    const int32_t at = objects.Find(1905);
    ASSERT_GE(at, 0);
    // The two arrays run in parallel, so the position found in the objects also gives the variant.
    // That only works while both have the same length.
    EXPECT_EQ(variants.GetAt(at), 100);
    EXPECT_EQ(objects.GetCount(), variants.GetCount());

    // Gives EDITOR an own right on the object that until now had only a foreign group's right.
    obzData mine;
    mine.obzobjkeyi = 1905;
    mine.obztyps = 150;
    mine.obzvarkeyi = 100;
    mine.obzbnunamc = W("EDITOR");
    ASSERT_EQ(rights.InsertNoKey(mine), 0);
    ZTObjArr rows;
    ASSERT_EQ(rights.LoadByUserType(bnuKeyObj(W("EDITOR")), 150, rows), 0);
    // One right was there before and one is new. The delete below must take away only the new one.
    EXPECT_EQ(rows.GetCount(), 2);
    ASSERT_EQ(rights.DeleteRight(mine), 0);
    ASSERT_EQ(rights.LoadByUserType(bnuKeyObj(W("EDITOR")), 150, rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(CachedRowsOf("obz"), 0);
}

} // namespace assignment_managers_test
