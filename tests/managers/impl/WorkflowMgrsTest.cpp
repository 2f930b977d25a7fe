// The workflow and template managers over the recording cursor: the zero checks answer before
// any statement, and a session without a user name takes no template lock.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/vgbData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/impl/IVgbMgr.h"
#include "managers/impl/IWfsMgr.h"
#include "managers/impl/IWobMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace workflow_mgrs_test {

// Checks the guards that three managers apply before they reach the database, and the statements
// sent once the guards are passed. An empty statement list on the recording cursor is the proof
// that a call was answered by the manager alone. Since that list grows with each call, it is
// cleared between calls that are judged separately.
class WorkflowMgrsTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        if (HasFatalFailure())
            return;
        wfs = Manager<IWfsMgr>();
        wob = Manager<IWobMgr>();
        vgb = Manager<IVgbMgr>();
        ASSERT_NE(wfs, nullptr);
        ASSERT_NE(wob, nullptr);
        ASSERT_NE(vgb, nullptr);
    }

    IWfsMgr *wfs = nullptr;
    IWobMgr *wob = nullptr;
    IVgbMgr *vgb = nullptr;
};

TEST_F(WorkflowMgrsTest, ZeroKeysAnswerWithoutTheDatabase) {
    vgbData row;
    // Gives the load with key 0 something to clear.
    row.vgbkeyi = 4;
    ZTObjArr keys;
    struct Case {
        const char *name;
        std::function<int32_t()> run;
        int32_t rc;
    };
    // Six of the cases are refused with a code naming the row that is missing. The load of
    // template 0 is different: it returns 0 and empties the row, so a caller must look at the key
    // and not only at the return code.
    const std::vector<Case> cases = {
        {"wfs Insert", [&] { return wfs->Insert(wfsData()); }, VESKNGERR_DOK_NOT_IN_DB},
        {"wfs DeleteByWob", [&] { return wfs->DeleteByWob(wobKeyObj(0)); }, VESKNGERR_WOB_NOT_IN_DB},
        {"wob Insert", [&] { return wob->Insert(wobData()); }, VESKNGERR_WOB_NOT_IN_DB},
        {"wob DeleteByObject", [&] { return wob->DeleteByObject(dokKeyObj(0, 100)); }, VESKNGERR_WOB_NOT_IN_DB},
        {"vgb Insert", [&] { return vgb->Insert(vgbData(), keys); }, VESKNGERR_KTY_NOT_IN_DB},
        {"vgb InsertKeyed", [&] { return vgb->InsertKeyed(vgbData()); }, VESKNGERR_KTY_NOT_IN_DB},
        {"vgb LoadByKey", [&] { return vgb->LoadByKey(vgbKeyObj(0), row); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing per case ties an unexpected statement to the case that sent it.
        cursor.statements.clear();
        EXPECT_EQ(c.run(), c.rc);
        EXPECT_TRUE(cursor.statements.empty());
    }
    EXPECT_EQ(row.vgbkeyi, 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

TEST_F(WorkflowMgrsTest, DeletesGoByTheGivenColumn) {
    ASSERT_EQ(wfs->DeleteByWob(wobKeyObj(71)), 0);
    ASSERT_EQ(cursor.statements.size(), 1u);
    EXPECT_EQ(cursor.statements[0].sql, "DELETE FROM wfs WHERE wfswobkeyi = :1");
    cursor.statements.clear();
    ASSERT_EQ(wob->DeleteByObject(dokKeyObj(1000, 100)), 0);
    // The delete on wob is the second of two statements; only its text is fixed here.
    ASSERT_EQ(cursor.statements.size(), 2u);
    EXPECT_EQ(cursor.statements[1].sql, "DELETE FROM wob WHERE wobobjkeyi = :1 AND wobtyps = :2 AND wobvarkeyi = :3");
}

TEST_F(WorkflowMgrsTest, NoLockWithoutAUserName) {
    // Starts at -1 so that the 0 expected below must have been written by SetLock.
    int32_t changed = -1;
    // The call returns 0 although no lock was taken; only the changed value tells the caller so.
    EXPECT_EQ(vgb->SetLock(vgbKeyObj(20), 1, changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(cursor.statements.empty());
}

} // namespace workflow_mgrs_test
