// The user, workgroup, catchword-entry, component-order and configuration-row managers reached
// through their proxies on the demo database.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bnuData.h"
#include "datamodel/chaData.h"
#include "datamodel/dpcData.h"
#include "datamodel/dvaData.h"
#include "datamodel/gkoData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "managers/proxies/ClientAgrMgr.h"
#include "managers/proxies/ClientBnuMgr.h"
#include "managers/proxies/ClientChaMgr.h"
#include "managers/proxies/ClientDpcMgr.h"
#include "managers/proxies/ClientGkoMgr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace users_and_catchword_managers_test {

using demosession::BackEnd;
using demosession::S;
using demosession::W;

class UsersAndCatchwordManagersTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
};

TEST_F(UsersAndCatchwordManagersTest, UsersWorkgroupsAndEntries) {
    ClientBnuMgr users(factory);
    ZTObjArr rows;
    ASSERT_EQ(users.LoadAll(rows), 0) << log.All();
    ASSERT_EQ(std::to_string(rows.GetCount()), Text("SELECT COUNT(*) FROM bnu"));
    for (int32_t i = 1; i < rows.GetCount(); ++i)
        EXPECT_LT(S(static_cast<const bnuData *>(rows.GetAt(i - 1))->bnunamc),
                  S(static_cast<const bnuData *>(rows.GetAt(i))->bnunamc));
    EXPECT_EQ(users.SetLastLoginDate(bnuKeyObj(W("EDITOR"))), 0);
    bnuData editor;
    ASSERT_EQ(users.LoadByKey(bnuKeyObj(W("EDITOR")), editor), 0);
    tm stamped{};
    editor.bnullgd.ToTm(stamped);
    EXPECT_GE(stamped.tm_year, 120);

    ClientAgrMgr groups(factory);
    LBArray2 names;
    ASSERT_EQ(groups.KeyNameList(names), 0);
    // Every workgroup, the demo's layout and text teams among them.
    EXPECT_EQ(std::to_string(names.GetCount()), Text("SELECT COUNT(*) FROM agr"));
    std::vector<std::string> listed;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        listed.push_back(S(*names.GetTextAt(i)));
    for (const char *team : {"Layout team", "Text team"})
        EXPECT_NE(std::find(listed.begin(), listed.end(), team), listed.end()) << team;

    ClientChaMgr entries(factory);
    ASSERT_EQ(entries.LoadByObject(katKeyObj(10), rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(S(static_cast<const chaData *>(rows.GetAt(0))->chabezc), "Spring");
}

// The component's order goes only into the variant where its element exists.
TEST_F(UsersAndCatchwordManagersTest, ComponentOrderAndConfigurationRows) {
    ClientGkoMgr orders(factory);
    ZTObjArr rows;
    for (int32_t variant : {100, 101}) {
        gkoData row;
        row.gkokomkeyi = 3000;
        row.gkokavkeyi = variant;
        row.gkoordi = 4;
        rows.Add(row);
    }
    ASSERT_EQ(orders.InsertMissing(rows), 0) << log.All();
    ZTKeyArr components;
    components.Add(3000);
    ZTObjArr read;
    ASSERT_EQ(orders.LoadByComponentKeys(components, 0, read), 0);
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_EQ(static_cast<const gkoData *>(read.GetAt(0))->gkokavkeyi, 100);

    ClientDpcMgr configuration(factory);
    ZTObjArr config;
    dpcData row;
    row.dpcdvakeyi = 60;
    row.dpckavkeyi = 101;
    row.dpcpltc = W("a");
    row.dpcplfc = W("b");
    config.Add(row);
    config.Add(row);
    ASSERT_EQ(configuration.Replace(dvaKeyObj(60), kavKeyObj(101), config), 0) << log.All();
    ASSERT_EQ(configuration.LoadByVariants(dvaKeyObj(60), kavKeyObj(101), read), 0);
    EXPECT_EQ(read.GetCount(), 2); // no key: both rows stand
    ASSERT_EQ(configuration.DeleteByVariants(dvaKeyObj(60), kavKeyObj(0)), 0);
    ASSERT_EQ(configuration.LoadByVariants(dvaKeyObj(60), kavKeyObj(101), read), 0);
    EXPECT_EQ(read.GetCount(), 0);
}

} // namespace users_and_catchword_managers_test
