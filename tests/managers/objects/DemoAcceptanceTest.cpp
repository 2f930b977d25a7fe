// A user logs in to the demo database through each back end, the central configuration is
// read, the managers are found by interface id and rows come through the proxies.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/proData.h"
#include "db/cnfData.h"
#include "managers/impl/ICnfMgr.h"
#include "managers/impl/IProMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientCnfMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

namespace demo_acceptance_test {

using demosession::BackEnd;
using demosession::S;
using demosession::W;

class DemoAcceptanceTest : public demosession::DemoSession, public ::testing::WithParamInterface<BackEnd> {};

TEST_P(DemoAcceptanceTest, LogInReadTheConfigurationFindManagersAndLoadRows) {
    AddConfiguration("demo", GetParam());
    ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    ASSERT_TRUE(LoggedIn());
    ZTWString user;
    DataBaseMgr().GetUserName(user); // the registry current at this moment
    EXPECT_EQ(S(user), "EDITOR");

    // The central configuration, raw and typed.
    ClientCentralConfigMgr store(factory);
    ZTWConfig *vesk = nullptr;
    ASSERT_EQ(store.GetSection("VESK", vesk, 0), 0) << log.All();
    ASSERT_NE(vesk, nullptr);
    vesk->SetSectionA("Admin", 0);
    ZTWString customer;
    vesk->GetString("Customer", customer, u"");
    EXPECT_EQ(S(customer), "4711 Demo");
    CentralConfig typed(factory);
    EXPECT_EQ(typed.Load(), 0);
    EXPECT_EQ(typed.GetLockAlways(), 1);       // "J"
    EXPECT_EQ(typed.GetJobListMaxEntries(), 2000); // 5000 clamped
    EXPECT_EQ(typed.GetThumbnailSize(), 100);   // 80 raised
    EXPECT_EQ(typed.GetStatusDlgCloseDoc(), 2); // "C"

    // Managers by interface id.
    for (int32_t id : {IDataBaseMgr::kInterfaceId, ICnfMgr::kInterfaceId, IProMgr::kInterfaceId,
                       ICentralConfigMgr::kInterfaceId, ICentralConfig::kInterfaceId}) {
        ZTUnknown *found = factory->QueryInterface(id);
        ASSERT_NE(found, nullptr) << id;
        EXPECT_EQ(found->GetClassId(), id);
        found->Release();
    }

    // Rows through proxies.
    ZTObjArr rows;
    EXPECT_EQ(ClientCnfMgr(factory).LoadAllEntries(rows), 0);
    // Every configuration row, the cnf rows and the ccn rows behind them.
    ASSERT_EQ(std::to_string(rows.GetCount()), Text("SELECT (SELECT COUNT(*) FROM cnf) + (SELECT COUNT(*) FROM ccn)"));
    EXPECT_EQ(rows.GetAt(0)->GetClassId(), cnfData::kClassId);
    EXPECT_EQ(S(static_cast<const cnfData *>(rows.GetAt(0))->cnfnamc), "DTS");
    proData element;
    ClientProMgr elements(factory);
    EXPECT_EQ(elements.LoadByKey(proKeyObj(2001, 101), element), 0);
    EXPECT_EQ(S(element.probezc), "Roses north");
    EXPECT_EQ(elements.LoadByKey(proKeyObj(2999, 100), element), 0xE0023);
    ZTObjArr keys;
    EXPECT_EQ(elements.LoadKeysByPro(2001, keys), 0);
    EXPECT_EQ(keys.GetCount(), 2);

    EXPECT_EQ(DataBaseMgr(factory).Logout(), 0);
    EXPECT_FALSE(LoggedIn());
    // Without a session the proxies still answer, with nothing.
    EXPECT_EQ(ClientCnfMgr(factory).LoadAllEntries(rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, DemoAcceptanceTest,
                         ::testing::Values(BackEnd::Oracle, BackEnd::Sybase, BackEnd::Remote),
                         [](const ::testing::TestParamInfo<BackEnd> &info) { return demosession::Name(info.param); });

} // namespace demo_acceptance_test
