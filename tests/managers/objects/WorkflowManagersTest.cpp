// The workflow and template managers through their proxies on the demo database: deletions by
// workflow object and by object take every row of it and nothing else, the template lock in
// the name of the logged-in user, versioned template updates and the template selections.
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/cltData.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/vgbData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/proxies/ClientVdzMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/ClientWfsMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace workflow_managers_test {

using demosession::BackEnd;
using demosession::S;
using demosession::W;

class WorkflowManagersTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
};

std::set<int32_t> VgbKeys(const ZTObjArr &keys) {
    std::set<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.insert(static_cast<const vgbKeyObj *>(keys.GetAt(i))->vgbkeyi);
    return out;
}

TEST_F(WorkflowManagersTest, ProgressEntriesGoByTheirWorkflowObject) {
    ClientWfsMgr progress(factory);
    ZTObjArr keys;
    ASSERT_EQ(progress.LoadKeysByWob(wobKeyObj(71), keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(static_cast<const wfsKeyObj *>(keys.GetAt(0))->wfswobkeyi, 71);
    // Both entries of workflow object 71 go, whatever their status; the others stay.
    ASSERT_EQ(progress.DeleteByWob(wobKeyObj(71)), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM wfs WHERE wfswobkeyi = 71"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM wfs WHERE wfswobkeyi IN (70, 71, 72)"), "2");
    wfsData entry;
    EXPECT_EQ(progress.LoadByKey(wfsKeyObj(71, 52), entry), VESKNGERR_WFS_NOT_IN_DB);
}

TEST_F(WorkflowManagersTest, WorkflowObjectsGoByTheirObject) {
    ClientWobMgr objects(factory);
    wobData row;
    // Read through the cache first, so that the deletion must take it out there too.
    ASSERT_EQ(objects.LoadByKey(wobKeyObj(70), row), 0);
    ASSERT_EQ(objects.LoadByKey(wobKeyObj(72), row), 0);
    ZTObjArr rows;
    ASSERT_EQ(objects.LoadByObjectType(1000, 150, rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    // Document 1000 in variant 100: its workflow object and progress entries, not those of
    // variant 101 nor of document 1001.
    ASSERT_EQ(objects.DeleteByObject(dokKeyObj(1000, 100)), 0) << log.All();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM wob WHERE wobkeyi = 70"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM wfs WHERE wfswobkeyi = 70"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM wob WHERE wobkeyi IN (70, 71, 72)"), "2");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM wfs WHERE wfswobkeyi IN (70, 71, 72)"), "3");
    EXPECT_EQ(objects.LoadByKey(wobKeyObj(70), row), VESKNGERR_WOB_NOT_IN_DB);
    EXPECT_EQ(objects.LoadByKey(wobKeyObj(72), row), 0);
    ASSERT_EQ(objects.LoadByObject(1000, 100, 150, row), 0);
    EXPECT_EQ(row.wobkeyi, 0);
}

TEST_F(WorkflowManagersTest, TemplateLockBelongsToTheLoggedInUser) {
    ClientVgbMgr templates(factory);
    vgbData row;
    ASSERT_EQ(templates.LoadByKey(vgbKeyObj(20), row), 0); // cached from here on
    ZTWString holder;
    ASSERT_EQ(templates.GetLockUser(vgbKeyObj(20), holder), 0);
    EXPECT_EQ(S(holder), "");
    int32_t changed = -1;
    ASSERT_EQ(templates.SetLock(vgbKeyObj(20), 1, changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Text("SELECT vgbbenc FROM vgb WHERE vgbkeyi = 20"), "EDITOR");
    ASSERT_EQ(templates.LoadByKey(vgbKeyObj(20), row), 0);
    EXPECT_EQ(S(row.vgbbenc), "EDITOR");
    // Taken again by its holder, or held by another user: nothing changes.
    ASSERT_EQ(templates.SetLock(vgbKeyObj(20), 1, changed), 0);
    EXPECT_EQ(changed, 0);
    ASSERT_EQ(templates.SetLock(vgbKeyObj(21), 1, changed), 0);
    EXPECT_EQ(changed, 0);
    ASSERT_EQ(templates.SetLock(vgbKeyObj(21), 0, changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(Text("SELECT vgbbenc FROM vgb WHERE vgbkeyi = 21"), "LAYOUT");
    ASSERT_EQ(templates.SetLock(vgbKeyObj(20), 0, changed), 0);
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(templates.GetLockUser(vgbKeyObj(20), holder), 0);
    EXPECT_EQ(S(holder), "");
}

TEST_F(WorkflowManagersTest, TemplateReadsVersionsAndSelections) {
    ClientVgbMgr templates(factory);
    vgbData row;
    row.vgbkeyi = 5;
    ASSERT_EQ(templates.LoadByKey(vgbKeyObj(0), row), 0);
    EXPECT_EQ(row.vgbkeyi, 0);
    EXPECT_EQ(templates.LoadByKey(vgbKeyObj(99), row), VESKNGERR_VGB_NOT_IN_DB);

    ASSERT_EQ(templates.LoadByKey(vgbKeyObj(20), row), 0);
    row.vgbbezc = W("Flyer A4 new");
    EXPECT_EQ(templates.UpdateVersioned(0, row, 2), 0x7002F);
    EXPECT_EQ(Text("SELECT vgbbezc FROM vgb WHERE vgbkeyi = 20"), "Flyer A4");
    ASSERT_EQ(templates.UpdateVersioned(0, row, 3), 0);
    EXPECT_EQ(Text("SELECT vgbbezc FROM vgb WHERE vgbkeyi = 20"), "Flyer A4 new");

    ZTObjArr keys;
    ASSERT_EQ(templates.LoadKeysByKtyClt(ktyKeyObj(1), cltKeyObj(0), keys), 0);
    EXPECT_EQ(VgbKeys(keys), (std::set<int32_t>{20, 22}));
    ASSERT_EQ(templates.LoadKeysByKtyClt(ktyKeyObj(1), cltKeyObj(7), keys), 0);
    EXPECT_EQ(VgbKeys(keys), (std::set<int32_t>{21}));
    ZTObjArr names;
    // Template 22 sits in a hierarchy (kind 17); the others are listed, special ones on request.
    ASSERT_EQ(templates.LoadNamesNotInHierarchy(ktyKeyObj(1), cltKeyObj(0), 1, names), 0);
    EXPECT_EQ(names.GetCount(), 1);

    vgbData orphan;
    ZTObjArr inserted;
    EXPECT_EQ(templates.Insert(orphan, inserted), VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_EQ(templates.InsertKeyed(orphan), VESKNGERR_KTY_NOT_IN_DB);
    vgbData fresh;
    fresh.vgbktykeyi = 1;
    fresh.vgbbezc = W("Leaflet");
    ASSERT_EQ(templates.Insert(fresh, inserted), 0) << log.All();
    ASSERT_EQ(inserted.GetCount(), 1);
    EXPECT_EQ(fresh.vgbkeyi, 0);
    ASSERT_EQ(templates.LoadByKey(static_cast<const vgbKeyObj &>(*inserted.GetAt(0)), row), 0);
    EXPECT_EQ(S(row.vgbbezc), "Leaflet");
}

TEST_F(WorkflowManagersTest, NoSharedVariantIsKeyZero) {
    ClientVdzMgr numbering(factory);
    kavKeyObj variant(55);
    ASSERT_EQ(numbering.GetMinEquivalentVariant(dokKeyObj(1000, 100), 1, variant), 0);
    EXPECT_EQ(variant.kavkeyi, 0);
}

} // namespace workflow_managers_test
