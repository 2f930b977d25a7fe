#include "tests/db/oracle/OracleTestSupport.h"

#include "base/core/object/ZTErrors.h"
#include "db/oracle/OracleClient.h"

#include <cstdlib>

namespace oratest {
namespace oracle_client_test {

struct BindCase {
    const char *name;
    const char *folder; // where the loader looks for "oci"
    int32_t code;
    const char *detail;
    bool probe;
};

// Runs in a child process of its own, because a binding that succeeded is never undone. Gives
// 0 when everything held, else the number of the check that failed.
int CheckFailedBinding(const BindCase &k) {
    LogHandler log;
    psys::SetSettingOverride("LIBRARY_PATH", k.folder);
    if (IsOracleClientBound())
        return 1;
    if (BindOracleClient() != k.code)
        return 2;
    ZTString detail;
    log.GetErrorText(k.code, detail);
    if (S(detail) != k.detail) {
        std::fprintf(stderr, "detail: %s\n", detail.GetText());
        return 3;
    }
    if (IsOracleClientBound())
        return 4;
    if (ProbeOracleClient() != k.probe)
        return 5;
    // A login fails the same way and leaves the connection closed.
    DbPtr db(new Ora9DB(&log));
    if (db->Login("orcl", "system", "manager", nullptr) != k.code || db->IsConnected())
        return 6;
    // Once the client can be found, the next attempt binds it.
    psys::SetSettingOverride("LIBRARY_PATH", VESK_OCI_DIR);
    if (BindOracleClient() != 0 || !IsOracleClientBound() || !ProbeOracleClient())
        return 7;
    return 0;
}

TEST(OracleClientDeathTest, ClientThatCannotBeBoundIsReported) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const BindCase cases[] = {
        {"no client", "/nonexistent-vesk-oracle-client", ZTErr::SHLIB_OPENERR, "oci", false},
        {"client without OCILobWrite", VESK_OCI_NOLOBWRITE_DIR, ZTErr::SHLIB_FUNCNOTFOUND, "oci OCILobWrite", true},
    };
    for (const BindCase &k : cases)
        EXPECT_EXIT(std::_Exit(CheckFailedBinding(k)), ::testing::ExitedWithCode(0), "") << k.name;
}

TEST_F(OracleTest, BoundClientStaysBoundWhateverTheSearchPath) {
    DbPtr db = Connect(false);
    EXPECT_TRUE(IsOracleClientBound());
    psys::SetSettingOverride("LIBRARY_PATH", "/nonexistent-vesk-oracle-client");
    EXPECT_TRUE(ProbeOracleClient());
    EXPECT_EQ(BindOracleClient(), 0);
    DbPtr second = Connect(false);
    EXPECT_TRUE(second->IsConnected());
}

} // namespace oracle_client_test
} // namespace oratest
