// The component-template, component-article and kdc managers in a real registry over the
// recording cursor: each is found under its interface id and runs its class method on the
// session cursor (seen by the statement it sends).
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/kazData.h"
#include "datamodel/kdcData.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "datamodel/sdsData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/IKazMgr.h"
#include "managers/impl/IKdcMgr.h"
#include "managers/impl/IKypMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/FakeSession.h"
#include "tests/managers/support/RecordingCursor.h"

#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace component_template_mgrs_test {

using mgrtest::FakeSession;
using mgrtest::RecordingCursor;

// Fetches the three managers before each test, so a test body can call them without checking for
// null again.
class ComponentTemplateMgrsTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the lookups would go on with a registry that may not be ready.
        if (HasFatalFailure())
            return;
        kyp = Manager<IKypMgr>();
        kaz = Manager<IKazMgr>();
        kdc = Manager<IKdcMgr>();
        ASSERT_NE(kyp, nullptr);
        ASSERT_NE(kaz, nullptr);
        ASSERT_NE(kdc, nullptr);
    }

    IKypMgr *kyp = nullptr;
    IKazMgr *kaz = nullptr;
    IKdcMgr *kdc = nullptr;
};

TEST_F(ComponentTemplateMgrsTest, OperationsRunTheirClassMethods) {
    // The lambdas below capture these objects by reference and share them, so they have to outlive
    // the case table. Their contents are not checked.
    ZTObjArr out;
    ZTKeyArr ids;
    ids.Add(9);
    kypData kypRow;
    kdcData kdcRow;
    struct Case {
        const char *name;
        std::function<int32_t()> run;
        std::string start;
        // Stays 0 unless a case sets it. No replies are queued in this test, so kyp LoadByKey
        // finds no row and expects its own error, while kdc LoadByKey expects 0 in the same
        // situation.
        int32_t rc = 0;
    };
    const std::vector<Case> cases = {
        {"kyp LoadKeysByVgb", [&] { return kyp->LoadKeysByVgb(vgbKeyObj(70), out); },
         "SELECT /*+ INDEX(kyp kyp_i2) */ kyp.kypkeyi"},
        {"kyp LoadByKey", [&] { return kyp->LoadByKey(kypKeyObj(5, 0), kypRow); }, "SELECT kyp.kypkeyi",
         VESKNGERR_KYP_NOT_IN_DB},
        {"kyp DeleteByVgb", [&] { return kyp->DeleteByVgb(vgbKeyObj(70)); },
         "DELETE /*+ INDEX(kyp kyp_i2) */ FROM kyp"},
        {"kyp LoadKeysWithVariantRows", [&] { return kyp->LoadKeysWithVariantRows(vgbKeyObj(70), out); },
         "SELECT /*+ INDEX(kyp kyp_i2) */ K1.kypkeyi"},
        {"kaz LoadByKomList", [&] { return kaz->LoadByKomList(ids, out); }, "SELECT /*+ INDEX(kaz PK_KAZ) */"},
        {"kaz LoadByKom", [&] { return kaz->LoadByKom(komKeyObj(9, 7), out); }, "SELECT kaz.kazkomkeyi"},
        {"kaz DeleteByKom", [&] { return kaz->DeleteByKom(komKeyObj(9, 7)); }, "DELETE FROM kaz"},
        {"kdc LoadByKey", [&] { return kdc->LoadByKey(kdcKeyObj(5, 0), kdcRow); }, "SELECT kdc.kdckeyi"},
        {"kdc LoadByDvaSds", [&] { return kdc->LoadByDvaSds(dvaKeyObj(40), kavKeyObj(7), sdsKeyObj(9), out); },
         "SELECT kdc.kdckeyi"},
        {"kdc LoadByDvf", [&] { return kdc->LoadByDvf(dvfKeyObj(30), out); }, "SELECT kdc.kdckeyi"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, statements[0] would remain the statement of the first case, and later
        // cases would be compared with the wrong text.
        cursor.statements.clear();
        EXPECT_EQ(c.run(), c.rc);
        // Fatal on purpose: a case that sends nothing ends the test here instead of indexing into
        // an empty list.
        ASSERT_FALSE(cursor.statements.empty());
        // rfind with position 0 can match only at the very start, so this is a prefix test: 0 on a
        // match, npos otherwise. The rest of the statement is not compared, so the three kdc
        // cases, which share one prefix, are not told apart by it.
        EXPECT_EQ(cursor.statements[0].sql.rfind(c.start, 0), 0u) << cursor.statements[0].sql;
    }
}

} // namespace component_template_mgrs_test
