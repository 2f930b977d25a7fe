// Object rights: the right a user holds is chosen by a fixed precedence whatever order the
// database delivers (recording cursor); on the stand-in Oracle client rights through
// workgroups, deletes of group or user rights, lists of groups and users of an object and the
// objects reserved to other workgroups.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/bazData.h"
#include "datamodel/bnuData.h"
#include "datamodel/dokData.h"
#include "datamodel/obzData.h"
#include "managers/sql/SimpleObzMgr.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace object_rights_test {

using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;

// Builds rows as the database would deliver them, all for object 50 of type 150 in variant 7, so
// that the cases differ in workgroup, user and role. A right belongs either to a workgroup, with
// an empty user, or to a user, with workgroup 0. The recording tests feed such rows to the manager
// or look at its statements, while the database tests store rights and memberships first and then
// ask what a user may do.
Row Right(int64_t group, const char *user, int64_t role) {
    return Row{int64_t{50}, int64_t{150}, int64_t{7}, group, std::string(user), role, int64_t{0}};
}

TEST(ObjectRightsTest, UserRightFollowsAFixedPrecedence) {
    struct Case {
        const char *name;
        std::vector<Row> delivered;
        int32_t role;
    };
    // The user's own right wins over any workgroup right, wherever it stands in the list. Among
    // workgroup rights the lowest workgroup decides, not the lowest role: of 12, 11 and 13 it is
    // 11, which gives role 3 although 12 has role 1 and comes first.
    const std::vector<Case> cases = {
        {"own right delivered last", {Right(12, "", 1), Right(0, "anna", 2), Right(11, "", 3)}, 2},
        {"own right delivered first", {Right(0, "anna", 2), Right(11, "", 3)}, 2},
        {"lowest workgroup among group rights", {Right(12, "", 1), Right(11, "", 3), Right(13, "", 4)}, 3},
        {"no right", {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor recording;
        recording.Queue(Reply{c.delivered});
        SimpleObzMgr mgr(&recording, nullptr);
        obzData row;
        // A value that no case expects shows that the row is reset when there is no right, since
        // the role must then be 0.
        row.obzrolkeyi = 99;
        ASSERT_EQ(mgr.LoadUserRight(bnuKeyObj(ZTWString(u"anna")), dokKeyObj(50, 7), row), 0);
        EXPECT_EQ(row.obzrolkeyi, c.role);
        ASSERT_EQ(recording.statements.size(), 1u);
        // The type 150 is not passed by the caller; the manager binds it for a document key.
        EXPECT_EQ(recording.statements[0].binds, (std::vector<std::string>{"short 150", "int 50", "int 7", "text 'anna'"}));
    }
}

// 450 types go 200 to a statement, written into the text; the user is the one bind.
TEST(ObjectRightsTest, TypeListsAreCutAtTwoHundred) {
    RecordingCursor recording;
    SimpleObzMgr mgr(&recording, nullptr);
    ZTKeyArr types;
    for (int32_t t = 1; t <= 450; ++t)
        types.Add(t);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadUserRightsByTypes(bnuKeyObj(ZTWString(u"anna")), types, rows), 0);
    ASSERT_EQ(recording.statements.size(), 3u);
    // 450 types make lists of 200, 200 and 50, so the second starts at 201 and the third at 401
    // and ends with 450.
    const std::vector<std::string> starts = {"obztyps IN (1,2,", "obztyps IN (201,202,", "obztyps IN (401,402,"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NE(recording.statements[i].sql.find(starts[i]), std::string::npos);
        EXPECT_EQ(recording.statements[i].binds, std::vector<std::string>{"text 'anna'"});
    }
    EXPECT_NE(recording.statements[2].sql.find("449,450)"), std::string::npos);

    // Queued after the three loads, so that the insert is the statement that receives it. A right
    // that already exists is not an error for InsertRight, which returns 0.
    Reply duplicate;
    duplicate.executeError = 0x70031;
    recording.Queue(duplicate);
    EXPECT_EQ(mgr.InsertRight(obzData()), 0);
}

class ObjectRightsDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // Callers pass either a workgroup with an empty user or workgroup 0 with a user name. A failed
    // ASSERT leaves this helper but not the calling test.
    void Grant(int32_t object, int32_t variant, int32_t group, const char16_t *user, int32_t role, int16_t type = 150) {
        obzData row;
        row.obzobjkeyi = object;
        row.obztyps = type;
        row.obzvarkeyi = variant;
        row.obzagrkeyi = group;
        row.obzbnunamc = ZTWString(user);
        row.obzrolkeyi = role;
        SimpleObzMgr mgr(cursor.get(), nullptr);
        ASSERT_EQ(mgr.InsertRight(row), 0) << m_log.All();
    }
    // Makes the user a member of the workgroup, through which the rights of that workgroup reach
    // the user.
    void Member(int32_t group, const char16_t *user) {
        bazData row;
        row.bazagrkeyi = group;
        row.bazbnunamc = ZTWString(user);
        Put(row);
    }
};

TEST_F(ObjectRightsDatabaseTest, RightsThroughWorkgroupsAndOwnRights) {
    Member(11, u"anna");
    Grant(50, 7, 11, u"", 3);
    SimpleObzMgr mgr(cursor.get(), nullptr);
    const bnuKeyObj anna(ZTWString(u"anna"));
    obzData row;
    ASSERT_EQ(mgr.LoadUserRight(anna, dokKeyObj(50, 7), row), 0) << m_log.All();
    EXPECT_EQ(row.obzrolkeyi, 3);
    // Anna now has role 3 through workgroup 11 and role 2 of her own, and her own right decides.
    Grant(50, 7, 0, u"anna", 2);
    ASSERT_EQ(mgr.LoadUserRight(anna, dokKeyObj(50, 7), row), 0);
    EXPECT_EQ(row.obzrolkeyi, 2);
    // Bert is in no workgroup and has no right, so the row still filled with Anna's right must
    // come back with zeros.
    ASSERT_EQ(mgr.LoadUserRight(bnuKeyObj(ZTWString(u"bert")), dokKeyObj(50, 7), row), 0);
    EXPECT_EQ(row.obzobjkeyi, 0);
    EXPECT_EQ(row.obzrolkeyi, 0);

    // The own right is stored with its workgroup 0 as NULL and is still listed as a user's.
    ZTWStrArr users;
    ASSERT_EQ(mgr.LoadUsersOfObject(50, 150, 7, users), 0) << m_log.All();
    ASSERT_EQ(users.GetCount(), 1);
    EXPECT_EQ(users.GetAt(0), ZTWString(u"anna"));
    ZTKeyArr groups;
    ASSERT_EQ(mgr.LoadGroupsOfObject(50, 150, 7, groups), 0);
    ASSERT_EQ(mgr.LoadGroupsOfObject(50, 150, 7, groups), 0);
    // The workgroup list is added to and not replaced: one workgroup from each of the two calls.
    // Anna's own right adds no workgroup 0.
    EXPECT_EQ(groups.GetCount(), 2);

    obzData groupRight;
    groupRight.obzobjkeyi = 50;
    groupRight.obztyps = 150;
    groupRight.obzvarkeyi = 7;
    groupRight.obzagrkeyi = 11;
    // With a workgroup set and no user, the delete takes the workgroup's right and leaves Anna's
    // own.
    ASSERT_EQ(mgr.DeleteRight(groupRight), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM obz"), 1);
    obzData userRight = groupRight;
    // The copy is turned into a user right by clearing the workgroup and naming the user, which
    // then removes the last row.
    userRight.obzagrkeyi = 0;
    userRight.obzbnunamc = ZTWString(u"anna");
    ASSERT_EQ(mgr.DeleteRight(userRight), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM obz"), 0);
}

// Object 60 is granted to workgroups 11 and 12, the user in 11 only: not reserved to others.
// Object 61 only to 12 (twice): returned once. Object 62 to 12 and to the user: not returned.
TEST_F(ObjectRightsDatabaseTest, ObjectsReservedToOtherWorkgroups) {
    Member(11, u"anna");
    Member(12, u"bert");
    Grant(60, 0, 11, u"", 1, 170);
    Grant(60, 0, 12, u"", 1, 170);
    Grant(61, 3, 12, u"", 1, 170);
    Grant(61, 3, 12, u"", 2, 170);
    Grant(62, 0, 12, u"", 1, 170);
    Grant(62, 0, 0, u"anna", 1, 170);
    SimpleObzMgr mgr(cursor.get(), nullptr);
    ZTKeyArr objects;
    ZTKeyArr variants;
    ASSERT_EQ(mgr.LoadObjectsOfOtherGroups(170, bnuKeyObj(ZTWString(u"anna")), objects, variants), 0) << m_log.All();
    ASSERT_EQ(objects.GetCount(), 1);
    // Objects and variants are filled in parallel, so the same index in both arrays describes one
    // reserved object.
    EXPECT_EQ(objects.GetAt(0), 61);
    EXPECT_EQ(variants.GetAt(0), 3);
    ZTObjArr rows;
    // The last argument limits the rows to role 1: of the six rights granted above, the one with
    // role 2 drops out and five remain.
    ASSERT_EQ(mgr.LoadByType(170, rows, 1), 0);
    EXPECT_EQ(rows.GetCount(), 5);
}

} // namespace object_rights_test
