// The demo database holds what the application's login reads from the central configuration: the
// picture connector, the administration switches, and a conflicting host plug-in's list and entry.
#include "base/io/config/ZTWConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>

namespace demo_login_settings_test {

using demosession::BackEnd;
using demosession::S;

class DemoLoginSettingsTest : public demosession::DemoSession {};

TEST_F(DemoLoginSettingsTest, TheCentralConfigurationHoldsTheLoginsSettings) {
    AddConfiguration("demo", BackEnd::Oracle);
    ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    ClientCentralConfigMgr store(factory);
    ZTWConfig *vesk = nullptr;
    ASSERT_EQ(store.GetSection("VESK", vesk, 0), 0) << log.All();
    ASSERT_NE(vesk, nullptr);
    const struct {
        const char *group, *key, *value;
    } cases[] = {
        {"Images", "Connector", "default"},
        {"Admin", "UndefBoxIsImage", "1"},
        {"Admin", "BlobCompact", "0"},
        {"ConflictExt", "ConflictExt", "LegacyTools"},
        {"ConflictExt", "LegacyTools", "$(713984)$(1)$(Legacy Layout Tools)"},
    };
    for (const auto &c : cases) {
        vesk->SetSectionA(c.group, 0);
        ZTWString value;
        vesk->GetString(c.key, value, u"(missing)");
        EXPECT_EQ(S(value), c.value) << c.group << "/" << c.key;
    }
    // The rows the login's later steps load are there too: the position font map, hierarchies and
    // automation settings.
    for (const char *table : {"pfm", "jse"})
        EXPECT_NE(Text(std::string("SELECT COUNT(*) FROM ") + table), "0") << table;
}

} // namespace demo_login_settings_test
