// The Dunka edition's table managers on the demo database, added after login, and the object
// cache they fill as the statistics report shows it.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/ktyData.h"
#include "datamodel/mvlData.h"
#include "datamodel/pnzData.h"
#include "managers/proxies/ClientMvlMgr.h"
#include "managers/proxies/ClientPnzMgr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>

namespace edition_managers_demo_test {

using demosession::BackEnd;
using demosession::S;

class EditionManagersDemoTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }

    std::string Report() {
        ZTWString text;
        EXPECT_EQ(factory->GetStatisticsText(0, text), 0);
        return S(text);
    }
};

TEST_F(EditionManagersDemoTest, OtherEditionsLeaveTheProxiesWithoutImplementation) {
    ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), 0), 0);
    ZTObjArr rows;
    EXPECT_EQ(ClientPnzMgr(factory).GetPriceNumberNames(ktyKeyObj(1), rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_EQ(ClientMvlMgr(factory).LoadAll(rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(EditionManagersDemoTest, PriceNumberNamesAndVLsThroughTheProxies) {
    ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), 4), 0);

    ZTObjArr rows;
    ClientPnzMgr names(factory);
    ASSERT_EQ(names.GetPriceNumberNames(ktyKeyObj(1), rows), 0);
    ASSERT_EQ(rows.GetCount(), 2);
    std::string both;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        both += S(static_cast<const pnzData *>(rows.GetAt(i))->pnzbezc) + ";";
    EXPECT_TRUE(both == "Regular price;Offer price;" || both == "Offer price;Regular price;") << both;
    EXPECT_EQ(names.GetPriceNumberNames(ktyKeyObj(2), rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);

    ClientMvlMgr vls(factory);
    ZTObjArr keys;
    // Every VL: the flyer's two and those of the edition's own catalogue types.
    const std::string all = Text("SELECT COUNT(*) FROM mvl");
    ASSERT_EQ(vls.GetKeys(keys), 0);
    EXPECT_EQ(std::to_string(keys.GetCount()), all);
    ASSERT_EQ(vls.LoadAll(rows), 0);
    ASSERT_EQ(std::to_string(rows.GetCount()), all);

    // The VLs are in the object cache, the price-number names never.
    const std::string report = Report();
    EXPECT_NE(report.find("    mvl cached: " + all + "\r\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("pnz"), std::string::npos) << report;

    // A loaded VL comes from the cache, even once its row is gone from the database.
    Sql("DELETE FROM mvl");
    mvlData row;
    ASSERT_EQ(vls.Load(mvlKeyObj(7), row), 0);
    EXPECT_EQ(S(row.mvlbezc), "VL spring");
    EXPECT_EQ(row.mvlktykeyi, 1);
    EXPECT_EQ(vls.Load(mvlKeyObj(99), row), 0);
    EXPECT_EQ(row.mvlvlid, 0);
    EXPECT_EQ(row.mvlbezc.GetLength(), 0);
}

} // namespace edition_managers_demo_test
