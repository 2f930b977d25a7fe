// Statuses and roles on the stand-in Oracle client: the previous status of main and sub
// statuses, the status of a workflow object, assignments whose role or status is gone, the
// repeated insert of an assignment and the roles of a user.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/abpData.h"
#include "datamodel/bnuData.h"
#include "datamodel/brzData.h"
#include "datamodel/rolData.h"
#include "datamodel/sjzData.h"
#include "datamodel/srzData.h"
#include "datamodel/staData.h"
#include "datamodel/wobData.h"
#include "managers/sql/SimpleRolMgr.h"
#include "managers/sql/SimpleSjzMgr.h"
#include "managers/sql/SimpleSrzMgr.h"
#include "managers/sql/SimpleStaMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <tuple>

namespace status_roles_test {

class StatusRolesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // Plan 1: main 1, sub 2, main 3, sub 4, main 5, sub 6 in number order (numbers stored
    // out of key order so that the order comes from stanums).
    void Plan() {
        for (auto [key, number, parent] : {std::tuple{1, 10, 0}, std::tuple{2, 20, 1}, std::tuple{3, 30, 0},
                                           std::tuple{4, 40, 3}, std::tuple{5, 50, 0}, std::tuple{6, 60, 5}}) {
            staData row;
            row.stakeys = static_cast<int16_t>(key);
            row.staabpkeyi = 1;
            row.stanums = static_cast<int16_t>(number);
            row.stastakeys = static_cast<int16_t>(parent);
            Put(row);
        }
    }
};

TEST_F(StatusRolesDatabaseTest, PreviousStatus) {
    Plan();
    ZTObjHashTable cache;
    SimpleStaMgr mgr(cursor.get(), &cache);
    const std::vector<std::pair<int16_t, int16_t>> cases = {
        {1, 0}, // first main status
        {3, 2}, // a main status: the status just before it, here a sub-status
        {5, 4},
        {2, 0}, // sub-status of the first main status
        {6, 4}, // sub-status of the third main status: the last status before that main status
        {4, 2},
    };
    for (auto [status, expected] : cases) {
        SCOPED_TRACE(status);
        staData previous;
        previous.stakeys = 77;
        ASSERT_EQ(mgr.GetPreviousStatus(staKeyObj(status), previous), 0) << m_log.All();
        EXPECT_EQ(previous.stakeys, expected);
        EXPECT_EQ(previous.staabpkeyi, 0);
    }
    staData none;
    EXPECT_EQ(mgr.GetPreviousStatus(staKeyObj(9), none), VESKNGERR_STA_NOT_IN_DB);
}

TEST_F(StatusRolesDatabaseTest, StatusOfAWorkflowObject) {
    Plan();
    wobData wob;
    wob.wobkeyi = 1;
    wob.wobobjkeyi = 50;
    wob.wobtyps = 150;
    wob.wobvarkeyi = 7;
    wob.wobstakeys = 3;
    Put(wob);
    SimpleStaMgr mgr(cursor.get(), nullptr);
    staData row;
    ASSERT_EQ(mgr.LoadStatusOfObject(50, 150, 7, row), 0) << m_log.All();
    EXPECT_EQ(row.stanums, 30);
    EXPECT_EQ(mgr.LoadStatusOfObject(50, 150, 8, row), VESKNGERR_STA_NOT_IN_DB);
    EXPECT_EQ(row.stakeys, 0);
}

TEST_F(StatusRolesDatabaseTest, AssignmentsAndRoles) {
    Plan();
    rolData role;
    role.rolkeyi = 20;
    Put(role);
    for (auto [status, roleKey] : {std::pair{1, 20}, std::pair{9, 20}, std::pair{1, 21}}) {
        srzData srz;
        srz.srzstakeys = static_cast<int16_t>(status);
        srz.srzrolkeyi = roleKey;
        Put(srz);
    }
    SimpleSrzMgr srz(cursor.get(), nullptr);
    ZTObjArr rows;
    ASSERT_EQ(srz.LoadAll(rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);

    SimpleSjzMgr sjz(cursor.get(), nullptr);
    sjzData assignment;
    assignment.sjzstakeys = 3;
    assignment.sjzjsekeyi = 40;
    ASSERT_EQ(sjz.Insert(assignment), 0) << m_log.All();
    ASSERT_EQ(sjz.Insert(assignment), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM sjz"), 1);
    ZTObjArr assigned;
    ASSERT_EQ(sjz.LoadByStatus(staKeyObj(3), assigned), 0);
    ASSERT_EQ(sjz.LoadByStatus(staKeyObj(3), assigned), 0);
    EXPECT_EQ(assigned.GetCount(), 2);

    SimpleRolMgr roles(cursor.get(), nullptr);
    const bnuKeyObj anna(ZTWString(u"anna"));
    ASSERT_EQ(roles.LoadForUser(anna, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 0);
    brzData brz;
    brz.brzbnunamc = ZTWString(u"anna");
    brz.brzrolkeyi = 20;
    Put(brz);
    ZTObjArr keys;
    ASSERT_EQ(roles.LoadKeysForUser(anna, keys), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<rolKeyObj *>(keys.GetAt(0))->rolkeyi, 20);
    EXPECT_EQ(roles.LoadByKey(rolKeyObj(21), role), VESKNGERR_ROL_NOT_IN_DB);
}

} // namespace status_roles_test
