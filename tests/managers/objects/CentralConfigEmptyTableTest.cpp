// The central configuration read from a session whose cnf table is empty: an error each time,
// no endless reload between store and key catalogue, and rows added later are read.
#include "base/io/config/ZTWConfig.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>

namespace central_config_empty_table_test {

using demosession::S;

class CentralConfigEmptyTableTest : public demosession::EditorSession {};

TEST_F(CentralConfigEmptyTableTest, AnEmptyTableIsAnErrorEachTimeAndLaterRowsAreRead) {
    Sql("DELETE FROM cnf");
    Sql("INSERT INTO ccn (ccncltkeyi, ccnnamc, ccnsecc, ccntagc, ccnvalc) VALUES (7500001, 'VESK', 'Admin', 'X', "
        "'1')");
    ClientCentralConfigMgr store(factory);
    store.Clear();
    for (int attempt = 0; attempt < 2; ++attempt) {
        ZTWConfig *c = reinterpret_cast<ZTWConfig *>(1);
        EXPECT_EQ(store.GetSection("VESK", c, 0), VESKNGERR_CNF_EMPTY) << attempt;
        EXPECT_EQ(c, nullptr);
    }
    CentralConfig typed(factory);
    EXPECT_EQ(typed.Load(), VESKNGERR_CNF_EMPTY);

    // Once the table has a row, the next request reads it.
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Thumbnails', 'Size', '150')");
    ZTWConfig *c = nullptr;
    ASSERT_EQ(store.GetSection("VESK", c, 0), 0);
    ASSERT_NE(c, nullptr);
    c->SetSectionA("Thumbnails", 0);
    ZTWString size;
    c->GetString("Size", size, u"-");
    EXPECT_EQ(S(size), "150");
    EXPECT_EQ(typed.Load(), 0);
    EXPECT_EQ(typed.GetThumbnailSize(), 150);
}

} // namespace central_config_empty_table_test
