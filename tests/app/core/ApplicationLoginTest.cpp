// The application's login on the demo database through the stand-in Oracle client: the
// registry it leaves holds the edition's managers and the ones registered above the registry,
// the user's last login and the session record are written, and a program that does not fit the
// database, or a configuration that does not exist, ends the login with its message shown.
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/config/ZTDatabaseConfigSection.h"
#include "db/ZTDb.h"
#include "ix/core/IxAlert.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "managers/objects/ClientCluMgr.h"
#include "managers/objects/ClientRightsMgr.h"
#include "managers/objects/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/RegistrationList.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Settings.h"
#include "tests/managers/objects/DemoSession.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace application_login_test {

ZTWString W(const char *text) {
    return ZTStringToWide(ZTString(text), 0);
}

std::string S(const ZTWString &text) {
    const ZTString narrow = ZTWideToString(text, 0);
    return std::string(narrow.GetText(), size_t(narrow.GetLength()));
}

struct Alert {
    std::string text, detail;
};
std::vector<Alert> g_alerts;

int32_t Recording(const ZTWString &text, const ZTWString &detail, int16_t, int16_t, int16_t) {
    g_alerts.push_back({S(text), S(detail)});
    return IxAlertOk;
}

// The Dunka edition's managers; and managers the login must leave in every edition: the
// web-service directory and session, the raw proofs, and two made through the business objects'
// makers.
constexpr int32_t kEditionManagers[] = {4826, 4827, 4828, 4946, 4956};
constexpr int32_t kUpperManagers[] = {4852, 4853, 4837, 4842, 4804};

class ApplicationLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        oratest::Standin::Get().reset();
        psys::SetSettingOverride("LIBRARY_PATH", std::string(VESK_OCI_DIR) + ":" + VESK_CTLIB_DIR);
        ZTDb::SetTraceLevel(0);
        m_folder = std::make_unique<testsupport::TempFolder>("vesk-app-login");
        ASSERT_TRUE(m_folder->Ok());
        m_file = m_folder->Path() + "/demo.db";
        std::filesystem::copy_file(VESK_DEMO_DB, m_file);
        ASSERT_EQ(texts.LoadTextResources(), 0);
        texts.SetLanguage(AppLanguageEnglish);
        // Nothing installed before: the application installs the makers itself.
        for (int32_t layer = 0; layer < kUpperMakerLayers; ++layer)
            SetUpperManagerMakers(nullptr, 0, layer);
        IxAlert::SetHook(Recording);
        g_alerts.clear();
        app = std::make_unique<VeskLayoutAppImpl>();
        ZTDatabaseConfigSection *section = app->GetDatabaseConfig()->AddSection(W("demo"), 0);
        ASSERT_NE(section, nullptr);
        section->GetValues().Set(W("db-type"), W("ORACLE"));
        section->GetValues().Set(W("db-driver"), W(m_file.c_str()));
        app->InitVersion();
    }
    void TearDown() override {
        app.reset();
        IxAlert::SetHook(nullptr);
        oratest::Standin::Get().reset();
        psys::ClearSettingOverride("LIBRARY_PATH");
        m_folder.reset();
    }

    int32_t Login(const char *configuration = "demo", const char *user = "EDITOR",
                  const char *password = "Editor-Pass2") {
        const ZTWString name = W(user), secret = W(password), chosen = W(configuration);
        return app->Login(&name, &secret, 0, &chosen);
    }

    void Sql(const std::string &sql) { demosession::RunSql(m_file, sql); }
    std::string Text(const std::string &sql) { return demosession::QueryText(m_file, sql); }
    bool Registered(int32_t id) {
        ZTUnknown *manager = app->GetDataModelFactory()->GetManager(id);
        if (manager)
            manager->Release();
        return manager != nullptr;
    }

    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    AppTxtHand texts;
    std::unique_ptr<VeskLayoutAppImpl> app;

private:
    std::unique_ptr<testsupport::TempFolder> m_folder;
    std::string m_file;
};

TEST_F(ApplicationLoginTest, ALoginLeavesEveryManagerAndWritesTheSession) {
    Sql("UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    Sql("UPDATE bnu SET bnullgd = NULL WHERE bnunamc = 'EDITOR'");
    ASSERT_EQ(Login(), 0) << log.All();
    EXPECT_TRUE(g_alerts.empty()) << g_alerts.front().text;
    ASSERT_NE(app->GetDataModelFactory(), nullptr);
    EXPECT_EQ(app->IsLoggedIn(), 1);
    EXPECT_EQ(S(app->GetLoginUserName()), "EDITOR");
    // Every edition manager whose implementation exists (the Dunka job, logo and VL managers
    // come with later work); the two table managers at least.
    for (int32_t i = 0; i < kRegistrationEditionsCount; ++i)
        EXPECT_EQ(Registered(kRegistrationEditions[i].interfaceId), MakerOf(kRegistrationEditions[i]) != nullptr)
            << kRegistrationEditions[i].implementation;
    EXPECT_TRUE(Registered(4946));
    EXPECT_TRUE(Registered(4956));
    for (int32_t id : kUpperManagers)
        EXPECT_TRUE(Registered(id)) << id;
    EXPECT_NE(Text("SELECT bnullgd FROM bnu WHERE bnunamc = 'EDITOR'"), "");

    const int32_t key = app->GetSessionRecord().eprkeyi;
    ASSERT_NE(key, 0);
    const std::string where = " FROM epr WHERE eprkeyi = " + std::to_string(key);
    EXPECT_EQ(Text("SELECT epraidi || '|' || eprbezc || '|' || eprverc" + where), "5|VESK CS|4.13.1.226");
    EXPECT_NE(Text("SELECT eprurlc" + where), "");
    EXPECT_NE(Text("SELECT eprlgdd" + where), "");

    // Logout marks the record and releases the registry.
    EXPECT_EQ(app->Logout(), 0);
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);
    EXPECT_EQ(app->IsLoggedIn(), 0);
    EXPECT_EQ(Text("SELECT eprrfgs || '|' || eprvf1c" + where), "1|Logout");
}

TEST_F(ApplicationLoginTest, WithClustersTheUsersFirstClusterSetsTheConfiguration) {
    Sql("UPDATE cnf SET cnfvalc = '1' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'UseCluster'");
    ASSERT_EQ(Login(), 0) << log.All();
    ZTObjArr keys;
    ASSERT_EQ(ClientCluMgr(app->GetDataModelFactory()).KeysForUser(bnuKeyObj(W("EDITOR")), keys), 0);
    ASSERT_GT(keys.GetCount(), 1);
    int32_t first = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t key = static_cast<const cltKeyObj *>(keys.GetAt(i))->cltkeyi;
        first = i == 0 || key < first ? key : first;
    }
    EXPECT_FALSE(Registered(4946));
    ASSERT_EQ(app->Logout(), 0);
    // The edition named for that cluster alone: the login reads the configuration under it.
    Sql("INSERT INTO ccn (ccncltkeyi, ccnnamc, ccnsecc, ccntagc, ccnvalc) VALUES (" + std::to_string(first) +
        ", '', 'Admin', 'Customer', 'Dunka')");
    ASSERT_EQ(Login(), 0) << log.All();
    EXPECT_TRUE(Registered(4946));
    ASSERT_EQ(app->Logout(), 0);
    Sql("UPDATE cnf SET cnfvalc = '0' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'UseCluster'");
    ASSERT_EQ(Login(), 0) << log.All();
    EXPECT_FALSE(Registered(4946));
}

TEST_F(ApplicationLoginTest, TheHeartbeatRewritesTheRecordEveryFiveMinutes) {
    const int64_t start = 1800000000;
    psys::SetWallClockOverride(start, 0);
    ASSERT_EQ(Login(), 0) << log.All();
    const std::string row = " WHERE eprkeyi = " + std::to_string(app->GetSessionRecord().eprkeyi);
    const std::string where = " FROM epr" + row;
    Sql("UPDATE epr SET eprupdd = '2000-01-01 00:00:00'" + row);
    psys::SetWallClockOverride(start + 299, 0);
    EXPECT_EQ(app->SessionHeartbeat(), 0);
    EXPECT_EQ(Text("SELECT eprupdd" + where), "2000-01-01 00:00:00");
    psys::SetWallClockOverride(start + 300, 0);
    EXPECT_EQ(app->SessionHeartbeat(), 0);
    EXPECT_NE(Text("SELECT eprupdd" + where), "2000-01-01 00:00:00");
    // A row that went away is written again.
    Sql("DELETE" + where);
    psys::SetWallClockOverride(start + 600, 0);
    EXPECT_EQ(app->SessionHeartbeat(), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM epr WHERE eprverc = '4.13.1.226'"), "1");
    psys::ClearWallClockOverride();
}

TEST_F(ApplicationLoginTest, OtherEditionsAddNoEditionManagers) {
    ASSERT_EQ(Login(), 0) << log.All();
    ASSERT_NE(app->GetDataModelFactory(), nullptr);
    for (int32_t id : kEditionManagers)
        EXPECT_FALSE(Registered(id)) << id;
    for (int32_t id : kUpperManagers)
        EXPECT_TRUE(Registered(id)) << id;
    // A second login while one is open logs out.
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);
}

TEST_F(ApplicationLoginTest, AProgramThatDoesNotFitTheDatabaseIsRefusedWithItsMessage) {
    struct Case {
        const char *row;
        int32_t code;
        const char *message;
    };
    // The configured range of program versions.
    Sql("UPDATE cnf SET cnfvalc = 'min:4.14' WHERE cnfsecc = 'ProgrammVersion' AND cnftagc = 'VESK CS'");
    app->SetAutomationMode(1);
    EXPECT_EQ(Login(), 0xF0004);
    ASSERT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(g_alerts[0].text, "message F0004");
    Sql("UPDATE cnf SET cnfvalc = 'max:4.14' WHERE cnfsecc = 'ProgrammVersion' AND cnftagc = 'VESK CS'");
    const Case cases[] = {
        {"4, 14, -1", 0xF0007, "You need a newer version of the program 4.14... that matches the database."},
        {"4, 12, -1", 0xF0008, "The database version 4.12 needs an update."},
        // The host version the database expects: the code's own message.
        {"4, 13, 500", 0xF000C, "message F000C"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        Sql(std::string("DELETE FROM dbv; INSERT INTO dbv (dbvmavi, dbvmivi, dbvxpvi) VALUES (") + c.row + ")");
        g_alerts.clear();
        app->InitVersion();
        EXPECT_EQ(Login(), c.code);
        // Shown once, and no session is left.
        ASSERT_EQ(g_alerts.size(), 1u);
        EXPECT_EQ(g_alerts[0].text, c.message);
        EXPECT_EQ(app->GetDataModelFactory(), nullptr);
        EXPECT_EQ(app->IsLoggedIn(), 0);
    }
    // A database without its version row: the code's message, shown once as well.
    Sql("DELETE FROM dbv");
    g_alerts.clear();
    EXPECT_EQ(Login(), 0xF0005);
    ASSERT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(g_alerts[0].text, "message F0005");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM epr WHERE eprverc = '4.13.1.226'"), "0");
    // Interactively the message was the answer: the login gives the logout's result.
    app->SetAutomationMode(0);
    g_alerts.clear();
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);
}

TEST_F(ApplicationLoginTest, AConfigurationThatDoesNotExistOrWrongCredentialsEndTheLogin) {
    app->SetAutomationMode(1);
    EXPECT_EQ(Login("elsewhere"), 0xF005A);
    ASSERT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(g_alerts[0].text, "message F005A");
    EXPECT_EQ(g_alerts[0].detail, "elsewhere");
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);

    g_alerts.clear();
    EXPECT_EQ(Login("demo", "EDITOR", "wrong"), 0x70030);
    EXPECT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);
    // Without credentials (no login dialog yet) nothing happens and nothing is shown.
    g_alerts.clear();
    const ZTWString chosen = W("demo");
    EXPECT_EQ(app->Login(nullptr, nullptr, 0, &chosen), 0);
    EXPECT_TRUE(g_alerts.empty());
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);
}

TEST_F(ApplicationLoginTest, TheLoginLoadsTheUsersRightsAndAFailedLoadEndsIt) {
    ASSERT_EQ(Login(), 0) << log.All();
    EXPECT_EQ(S(ClientRightsMgr(app->GetDataModelFactory()).GetUserKey().bnunamc), "EDITOR");
    ASSERT_EQ(app->Logout(), 0);

    // The user's role rows cannot be read: no session is left, and the failure is shown.
    Sql("DROP TABLE brz");
    app->SetAutomationMode(1);
    g_alerts.clear();
    const int32_t rc = Login();
    EXPECT_NE(rc, 0);
    ASSERT_EQ(g_alerts.size(), 1u);
    // The database's own message of the failed read.
    EXPECT_NE(g_alerts[0].text.find("brz"), std::string::npos) << g_alerts[0].text;
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);
    EXPECT_EQ(app->IsLoggedIn(), 0);
    EXPECT_EQ(app->GetSessionRecord().eprkeyi, 0);
}

} // namespace application_login_test
