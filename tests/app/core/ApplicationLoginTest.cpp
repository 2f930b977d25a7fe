// The application's login on the demo database through the stand-in Oracle client, with the
// stand-in server's services (connection, verification, authorization, REST, file server): the
// registry it leaves holds the edition's managers and the ones registered above the registry,
// the document checks, languages, file manager and REST service are set up, the user's last
// login and the session record are written, and a program that does not fit the database, or a
// configuration that does not exist, ends the login with its message shown.
#include "app/contracts/DocParam.h"
#include "app/contracts/IModDokuUI.h"
#include "app/core/AppTxtHand.h"
#include "app/core/ModVeskLayoutAppUI.h"
#include "app/core/ModVeskLayoutAppVersion.h"
#include "app/core/NextDocumentPageLimit.h"
#include "app/core/PictureConnectorSeam.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/PwCrypt.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/stream/ZTRC4.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTWStringWR.h"
#include "datamodel/dokData.h"
#include "datamodel/uicData.h"
#include "base/core/string/SubErrHand.h"
#include "base/io/config/ZTDatabaseConfigSection.h"
#include "db/ZTDb.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxNotify.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxPaletteSetFile.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxSessionData.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/RegistrationList.h"
#include "managers/proxies/DocumentCheckConfigMgr.h"
#include "managers/proxies/WebServiceMgr.h"
#include "managers/objects/plhData.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/ModuleImageResources.h"
#include "platform/sys/Settings.h"
#include "services/soap/RestWebService.h"
#include "services/soap/ZTSoapClient.h"
#include "services/vfs/DunkaFileManager.h"
#include "services/vfs/FileManager.h"
#include "tests/support/DemoSession.h"
#include "tests/support/DokuUIModuleDouble.h"
#include "tests/services/StandinServer.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SectionModuleDouble.h"
#include "plugin/VeskStartup.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/objects/FieldDef.h"
#include "modules/fields/FieldValueForms.h"
#include "tests/support/TestText.h"
#include "tests/support/VeskLayoutAppUIModuleDouble.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayObj.h"
#include "app/core/JniConfigurator.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/contracts/IModVeskLayoutAppUI.h"
#include "app/contracts/IModSection.h"
#include "ix/objects/IxUIDRefList.h"
#include "base/core/object/ZTNotify.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/file/ZTWFileCache.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/ZTThumbStore.h"
#include "modules/pictures/ModPict.h"
#include "modules/settings/ModConfig.h"

#include "tests/app/AppTestSession.h"
#include "tests/app/DemoApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <cerrno>
#include <sys/utsname.h>

// The socket library's host name: the system's, unless a test makes it unreadable.
namespace application_login_test {
bool g_hostNameFails = false;
}

extern "C" int gethostname(char *name, size_t length) noexcept {
    if (application_login_test::g_hostNameFails) {
        errno = EFAULT;
        return -1;
    }
    utsname system{};
    if (uname(&system) != 0 || length == 0)
        return -1;
    std::snprintf(name, length, "%s", system.nodename);
    return 0;
}

namespace application_login_test {

using testsupport::Narrow;

using testsupport::W;

struct Alert {
    std::string text, detail;
};
std::vector<Alert> g_alerts;

int32_t Recording(const ZTWString &text, const ZTWString &detail, int16_t, int16_t, int16_t) {
    g_alerts.push_back({Narrow(text), Narrow(detail)});
    return IxAlertOk;
}

// The Dunka edition's managers; and managers the login must leave in every edition: the
// web-service directory and session, the raw proofs, and two made through the business objects'
// makers.
constexpr int32_t kEditionManagers[] = {4826, 4827, 4828, 4946, 4956};
constexpr int32_t kUpperManagers[] = {4852, 4853, 4837, 4842, 4804};

// The authorization service's answer for a user: the database account to connect with.
const char *const kServiceUser = "LAYOUT";
const char *const kServicePassword = "Layout-Pass3";

constexpr int32_t kDefaultThumbnail = 24000;

// The session's module list: the test's own, so that the application's handles and hook loops
// see exactly the modules a test registers.
using apptest::g_idle;
using apptest::g_modules;
using apptest::TestSessionData;

// A module that notes its login and logout hooks and answers the login with its code.
std::vector<std::string> g_hooks;

class HookModule : public ModVeskLayoutBase {
public:
    HookModule(int32_t id, int32_t answer) : ModVeskLayoutBase(id), m_answer(answer) {}
    int32_t ReadConfiguration() override {
        g_hooks.push_back("read " + std::to_string(GetModuleId()));
        return m_answer;
    }
    void Logout() override { g_hooks.push_back("logout " + std::to_string(GetModuleId())); }

private:
    int32_t m_answer;
};

// The documents module's interactive side with the records of recovered documents still waiting
// for the user's choice.
class RecoveredDocumentsModule : public ModVeskLayoutBase, public testsupport::DokuUIModuleDouble {
public:
    RecoveredDocumentsModule() : ModVeskLayoutBase(IModDokuUI::kModuleId) {}
    int32_t GetRecoveredDocumentCount() const override { return static_cast<int32_t>(recovered.size()); }
    const DocParam *GetRecoveredDocument(int32_t index) const override { return &recovered[index]; }

    std::vector<DocParam> recovered;
};

// The sections module with its switch for section documents.
class SectionsModule : public ModVeskLayoutBase, public testsupport::SectionModuleDouble {
public:
    explicit SectionsModule(int32_t enabled) : ModVeskLayoutBase(1051), m_enabled(enabled) {}
    int32_t IsEnabled() const override { return m_enabled; }

private:
    int32_t m_enabled;
};

// The application's user-interface module as far as the login runs its dialogs: the settings
// dialog answers from a list (confirmed or not), optionally emptying the cache folder first.
class DialogModule : public ModVeskLayoutBase, public testsupport::VeskLayoutAppUIModuleDouble {
public:
    DialogModule() : ModVeskLayoutBase(1001) {}
    int32_t ShowLoginDialog(ConfigW *, ZTDatabaseConfig *) override {
        ++loginDialogs;
        if (!factory || !user)
            return 0;
        return DataBaseMgr(factory()).Login(W(user), W(password), 2, 0) == 0 ? 1 : 0;
    }
    int32_t ShowSettingsDialog(ConfigData *settings) override {
        ++settingsDialogs;
        if (clearCachePath)
            settings->CachePath = ZTWPath();
        if (answers.empty())
            return 0;
        const int32_t answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }

    // The login dialog logs in as this user (none: cancelled).
    std::function<DataModelFactory *()> factory;
    const char *user = nullptr, *password = nullptr;
    std::vector<int32_t> answers;
    bool clearCachePath = false;
    int32_t loginDialogs = 0, settingsDialogs = 0;
};

// The host's plug-ins that count as loaded.
std::vector<uint32_t> g_loadedPlugIns;

IxUtilsHost PlugInHost() {
    IxUtilsHost host;
    host.isHostPlugInLoaded = [](uint32_t id) -> int32_t {
        return std::find(g_loadedPlugIns.begin(), g_loadedPlugIns.end(), id) != g_loadedPlugIns.end() ? 1 : 0;
    };
    return host;
}

// A progress display that notes what the login shows.
class RecordingNotify : public IxNotify {
public:
    int32_t Notify(const char *text, int16_t value) override {
        values.push_back(value);
        texts.emplace_back(text ? text : "");
        return 0;
    }
    int16_t GetShowLevel() override { return 2; }
    void Show(int32_t) override {}
    void Hide() override {}
    void SetHostBarFlag(int32_t flag) override { hostBarFlags.push_back(flag); }
    int32_t WasCancelled() override { return 0; }

    std::vector<int16_t> values;
    std::vector<std::string> texts;
    std::vector<int32_t> hostBarFlags;
};

using apptest::WindowsText;

class ApplicationLoginTest : public ::testing::Test {
protected:
    // The UI module that shows alerts is still to come: its slot holds the recorder.
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, Recording};
    // One server for the suite: its user table is the demo database's, and its authorization
    // service answers the database account for one login.
    static void SetUpTestSuite() {
        // The picture an element without a thumbnail shows, as the module's resources hold it.
        const uint8_t pixels[2 * 2 * 4] = {0x20, 0x40, 0x80, 0xFF, 0x20, 0x40, 0x80, 0xFF,
                                           0x20, 0x40, 0x80, 0xFF, 0x20, 0x40, 0x80, 0xFF};
        psys::RegisterModuleBitmap(kDefaultThumbnail, 2, 2, 32, pixels);
        ASSERT_TRUE(s_standin.Start("vesk-app-standin", kServiceUser, kServicePassword));
    }
    static void TearDownTestSuite() { s_standin.Stop(); }

    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        servicestest::UseDemoLoginSettings();
        oratest::Standin::Get().reset();
        ZTDb::SetTraceLevel(0);
        m_folder = std::make_unique<testsupport::TempFolder>("vesk-app-login");
        ASSERT_TRUE(m_folder->Ok());
        // The user's local application data, where a login without cache settings keeps its
        // cache and thumbnails.
        if (const char *old = std::getenv("XDG_DATA_HOME"))
            m_oldDataHome = old;
        setenv("XDG_DATA_HOME", (m_folder->Path() + "/local").c_str(), 1);
        m_file = m_folder->Path() + "/demo.db";
        std::filesystem::copy_file(VESK_DEMO_DB, m_file);
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "the texts read next show which language took");
        // The system as start-up leaves it: every slot filled from the start-up table, with the
        // test's module list as the session's.
        VeskStartup();
        // The start-up gives every alert to the error dialog; the test records them instead.
        alertSlot.Fill(Recording);
        // The application is the framework's plug-in object; without a host to bind it to, it
        // is made without the host's plug-in implementation, and the
        // test's own session holds the modules the hooks run over.
        m_noPluginHost = std::make_unique<testsupport::ScopedSlot<IxPluginHost>>(IxPluginHostSlot);
        // Nor does the version step read a palette-set file outside the test's folder.
        m_noPaletteSetFile = std::make_unique<testsupport::ScopedSlot<IxPaletteSetFile>>(IxPaletteSetFileSlot);
        modules = std::make_unique<IxModuleManager>();
        g_modules = modules.get();
        sessionSlot.emplace(IxSessionDataSlot, TestSessionData);
        // No host here to ask which of its plug-ins are loaded: none is, unless a test says so.
        g_loadedPlugIns.clear();
        utilsSlot.emplace(IxUtilsHostSlot, PlugInHost);
        g_alerts.clear();
        app = std::make_unique<VeskLayoutAppImpl>();
        ZTDatabaseConfigSection *section = app->GetDatabaseConfig()->AddSection(W("demo"), 0);
        ASSERT_NE(section, nullptr);
        section->GetValues().Set(W("db-type"), W("ORACLE"));
        section->GetValues().Set(W("db-driver"), W(m_file.c_str()));
        section->GetValues().Set(W("db-service-url"), W((Here() + "/VeskWebServices/services").c_str()));
        section->GetValues().Set(W("vfs-name"), W("files"));
        // The same database through the authorization service.
        // With the INI of the local cache folder.
        ZTDatabaseConfigSection *service =
            apptest::ConnectToDemoCopy(*app, "service", m_file, Here(), m_folder->Path(), ini);
        ASSERT_NE(service, nullptr);
        service->GetValues().Set(W("db-auth-url"), W((Here() + "/auth/AuthService").c_str()));
        ZTDiscard(app->InitVersion(), "setting up; what the version check left is asserted after");
    }
    void TearDown() override {
        app.reset();
        modules.reset();
        g_modules = nullptr;
        utilsSlot.reset();
        sessionSlot.reset();
        m_noPaletteSetFile.reset();
        m_noPluginHost.reset();
        ini.reset();
        SetBlobCompression(0);
        servicestest::ClearDemoLoginSettings();
        VeskShutdown();
        oratest::Standin::Get().reset();
        if (m_oldDataHome)
            setenv("XDG_DATA_HOME", m_oldDataHome->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        m_folder.reset();
    }

    int32_t Login(const char *configuration = "demo", const char *user = "EDITOR",
                  const char *password = "Editor-Pass2") {
        const ZTWString name = W(user), secret = W(password), chosen = W(configuration);
        return app->Login(&name, &secret, 0, &chosen);
    }

    static std::string Here() { return s_standin->Here(); }
    void SetCentral(const char *section, const char *tag, const char *value) {
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = '") + section + "' AND cnftagc = '" +
            tag + "'");
        if (value)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', '") + section +
                "', '" + tag + "', '" + value + "')");
    }
    // The configuration module, registered with the session's modules (which own it), its
    // settings read from the INI.
    ModConfig *AddConfigModule() {
        auto *config = new ModConfig;
        config->SetApp(app.get());
        EXPECT_EQ(config->Init(), 0);
        EXPECT_NE(config->LoadSettings(ini.get(), app->GetDatabaseConfig()), nullptr);
        return config;
    }
    void Sql(const std::string &sql) { demosession::RunSql(m_file, sql); }
    std::string CachePath() const { return m_folder->Path() + "/cache"; }
    std::string Text(const std::string &sql) { return demosession::QueryText(m_file, sql); }
    bool Registered(int32_t id) {
        ZTUnknown *manager = app->GetDataModelFactory()->GetManager(id);
        if (manager)
            manager->Release();
        return manager != nullptr;
    }

    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    AppTxtHand texts;
    std::unique_ptr<IxModuleManager> modules;
    std::optional<testsupport::ScopedSlot<IxSessionData>> sessionSlot;
    std::optional<testsupport::ScopedSlot<IxUtilsHost>> utilsSlot;
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<testsupport::ScopedSlot<IxPluginHost>> m_noPluginHost;
    std::unique_ptr<testsupport::ScopedSlot<IxPaletteSetFile>> m_noPaletteSetFile;
    std::unique_ptr<VeskLayoutAppImpl> app;
    static servicestest::SuiteStandin s_standin;

    std::string LocalData() const { return m_folder->Path() + "/local"; }

private:
    std::unique_ptr<testsupport::TempFolder> m_folder;
    std::optional<std::string> m_oldDataHome;
    std::string m_file;
};

servicestest::SuiteStandin ApplicationLoginTest::s_standin;

TEST_F(ApplicationLoginTest, ALoginLeavesEveryManagerAndWritesTheSession) {
    Sql("UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    Sql("UPDATE bnu SET bnullgd = NULL WHERE bnunamc = 'EDITOR'");
    ASSERT_EQ(Login(), 0) << log.All();
    EXPECT_TRUE(g_alerts.empty()) << g_alerts.front().text;
    ASSERT_NE(app->GetDataModelFactory(), nullptr);
    EXPECT_EQ(app->IsLoggedIn(), 1);
    EXPECT_EQ(Narrow(app->GetLoginUserName()), "EDITOR");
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

// The fields module fills the business objects' formatters at start-up: after a login the shop
// catalogue type's typed document fields, read through the registry, show in their display
// form, and in their stored form once the slots are empty again.
TEST_F(ApplicationLoginTest, TheStartedSystemShowsTypedFieldsThroughTheFieldsModule) {
    ASSERT_EQ(Login(), 0) << log.All();
    DataModelFactory *factory = app->GetDataModelFactory();
    ASSERT_NE(factory, nullptr);
    ZTObjArr rows;
    ASSERT_EQ(ClientFdfMgr(factory).LoadByObject(8200010, 0, rows), 0) << log.All();
    std::map<std::string, fdfData> byColumn;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const fdfData *>(rows.GetAt(i));
        byColumn[Narrow(row->fdffldc)] = *row;
    }
    ASSERT_EQ(byColumn.count("dokvf1c"), 1u);
    ASSERT_EQ(byColumn.count("dokvf2c"), 1u);
    const FieldDef budget(factory, byColumn["dokvf1c"], 1); // an amount, stored as "1250"
    const FieldDef issued(factory, byColumn["dokvf2c"], 1); // a date, stored as "2026-03-01"
    const std::string amount = Narrow(FormatTypedValueForDisplay(W("1250"), kFieldTypeAmount, 1, 0));
    EXPECT_NE(amount, "1250");
    EXPECT_EQ(Narrow(FormatFreeField(W("1250"), &budget, 0)), amount);
    EXPECT_EQ(Narrow(FormatFreeField(W("2026-03-01"), &issued, 0)), "01.03.2026");
    ZTWString stored;
    ASSERT_EQ(ParseFieldText(stored, W("1.3.2026"), issued, 0, 1, 2), 0);
    EXPECT_EQ(Narrow(stored), "2026-03-01");

    VeskShutdown();
    EXPECT_EQ(Narrow(FormatFreeField(W("1250"), &budget, 0)), "1250");
    EXPECT_EQ(Narrow(FormatFreeField(W("2026-03-01"), &issued, 0)), "2026-03-01");
    VeskStartup();
    sessionSlot->Fill(TestSessionData);
    utilsSlot->Fill(PlugInHost);
    EXPECT_EQ(Narrow(FormatFreeField(W("2026-03-01"), &issued, 0)), "01.03.2026");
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
    ZTDiscard(app->SetAutomationMode(1), "the mode it replaces is the default");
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
        ZTDiscard(app->InitVersion(), "setting up; what the version check left is asserted after");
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
    // Interactively the refusal has been shown; the caller gets the logout's answer.
    ZTDiscard(app->SetAutomationMode(0), "the mode it replaces is the default");
    g_alerts.clear();
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);
    EXPECT_EQ(app->IsLoggedIn(), 0);
}

TEST_F(ApplicationLoginTest, AConfigurationThatDoesNotExistOrWrongCredentialsEndTheLogin) {
    ZTDiscard(app->SetAutomationMode(1), "the mode it replaces is the default");
    EXPECT_EQ(Login("elsewhere"), 0xF005A);
    ASSERT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(g_alerts[0].text, "message F005A");
    EXPECT_EQ(g_alerts[0].detail, "elsewhere");
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM epr"), "0") << "no session record";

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
    EXPECT_EQ(Narrow(ClientRightsMgr(app->GetDataModelFactory()).GetUserKey().bnunamc), "EDITOR");
    ASSERT_EQ(app->Logout(), 0);

    // The user's role rows cannot be read: no session is left, and the failure is shown.
    Sql("DROP TABLE brz");
    ZTDiscard(app->SetAutomationMode(1), "the mode it replaces is the default");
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

TEST_F(ApplicationLoginTest, TheLoginLoadsChecksAndLanguagesAndMakesTheFileManagerAndRestService) {
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'files', 'Timeout', '30')");
    s_standin->TakeSoapCalls();
    ASSERT_EQ(Login(), 0) << log.All();
    // The document checks: the service's entries, then the special selections in the INI.
    bool asked = false;
    for (const std::string &call : s_standin->TakeSoapCalls())
        asked = asked || call.rfind("VerificationService.getVerificationDokEncoded(", 0) == 0;
    EXPECT_TRUE(asked);
    // The web services found their addresses through the login's data.
    EXPECT_EQ(std::string(WebServiceMgr(app->GetDataModelFactory()).GetServiceURL(15).GetText()),
              Here() + "/VeskWebServices/services/VerificationService");
    EXPECT_GT(ClientWebServiceConnectMgr(app->GetDataModelFactory()).GetSessionId(), 0);
    LBArray2 configurations;
    DocumentCheckConfigMgr(app->GetDataModelFactory()).GetConfigurationList(configurations);
    EXPECT_EQ(configurations.GetCount(), 2);
    ZTString name;
    ini->m_section = "DocumentCheckConfigurations";
    ini->GetString("Config1_Name", name, "");
    EXPECT_EQ(std::string(name.GetText()), "DEFAULTCONFIG");
    // The database's languages reached the application's texts.
    const ZTTextLanguageProvider *swiss = texts.GetProvider().FindLanguage(14500001);
    ASSERT_NE(swiss, nullptr);
    EXPECT_EQ(Narrow(swiss->GetLocale()), "de_CH");
    // The file manager on the file server of the connection's "vfs-name", as the login's user.
    FileManager *files = app->GetFileManager();
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(dynamic_cast<DunkaFileManager *>(files), nullptr);
    FileManagerParam param;
    files->GetParam(param);
    EXPECT_EQ(std::string(param.hostUrl.GetText()), Here() + "/servlet/vfs");
    EXPECT_EQ(std::string(param.userName.GetText()), "EDITOR");
    // The file store's own settings, the rest at their defaults.
    EXPECT_EQ(param.timeout, 30);
    EXPECT_EQ(param.cacheEntries, 200);
    EXPECT_EQ(param.numberOfFileVersions, 1);
    EXPECT_EQ(param.tryLater, 5);
    EXPECT_NE(files->GetAccess(), nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(CachePath() + "/files"));
    EXPECT_EQ(Narrow(*app->GetFileStoreName()), "files");
    EXPECT_NE(app->GetRestWebService(), nullptr);
    // Without the settings module the cache and thumbnails go to the user's local application
    // data, never to the shared temporary folder.
    EXPECT_TRUE(std::filesystem::is_directory(LocalData() + "/zentavia/Vesk/VeskTemp"));
    EXPECT_TRUE(std::filesystem::is_directory(LocalData() + "/zentavia/ZTThumbs"));

    ASSERT_EQ(app->Logout(), 0);
    EXPECT_EQ(app->GetFileManager(), nullptr);
    EXPECT_TRUE(app->GetFileStoreName()->IsEmpty());
}

// The recovered documents still waiting for the user's choice keep their local files in the cache:
// a document's by its variant file, a template document's by its template.
TEST_F(ApplicationLoginTest, TheLoginProtectsTheCachedFilesOfTheRecoveredDocuments) {
    auto *documents = new RecoveredDocumentsModule;
    DocParam file;
    file._nDvfKey = 24000600;
    file._nVgbKey = 16500051;
    DocParam templ;
    templ._nVgbKey = 16500050;
    documents->recovered = {file, templ};
    ASSERT_EQ(Login(), 0) << log.All();
    FileManager *files = app->GetFileManager();
    ASSERT_NE(files, nullptr);
    EXPECT_TRUE(files->IsProtectedDocument(24000600));
    EXPECT_TRUE(files->IsProtectedTemplate(16500050));
    EXPECT_FALSE(files->IsProtectedTemplate(16500051)) << "a document's entry protects its file only";
    EXPECT_FALSE(files->IsProtectedDocument(0));
    ASSERT_EQ(app->Logout(), 0);
}

// The Dunka picture connector, not the edition, decides the file manager.
TEST_F(ApplicationLoginTest, TheDunkaConnectorGetsItsOwnFileManager) {
    auto *pictures = new ModPict;
    pictures->SetApp(app.get());
    const struct {
        const char *customer, *connector, *keep;
        bool wantDunka;
    } cases[] = {{"4711 Demo", "dunka", "1", true},
                 {"4711 Demo", "Dunka", "0", true},
                 {"Dunka", "default", "1", false},
                 {"4711 Demo", "default", "1", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.customer) + " " + c.connector);
        SetCentral("Admin", "Customer", c.customer);
        SetCentral("Images", "Connector", c.connector);
        ini->m_section = "Images";
        ASSERT_NE(ini->SetString("CacheOriginalImages", c.keep), 0);
        ASSERT_EQ(Login(), 0) << log.All();
        ASSERT_NE(app->GetFileManager(), nullptr);
        auto *dunka = dynamic_cast<DunkaFileManager *>(app->GetFileManager());
        EXPECT_EQ(dunka != nullptr, c.wantDunka);
        if (dunka)
            EXPECT_EQ(dunka->m_cacheOriginalImages, c.keep[0] == '1');
        ASSERT_EQ(app->Logout(), 0);
    }
}

TEST_F(ApplicationLoginTest, TheLoginSetsTheBlobCompressionOfTheCentralConfiguration) {
    const struct {
        const char *value;
        int32_t compression;
    } cases[] = {{"1", 1}, {"Y", 1}, {"0", 0}, {"N", 0}, {nullptr, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "none");
        Sql("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'BlobCompression'");
        if (c.value)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Admin', "
                            "'BlobCompression', '") +
                c.value + "')");
        SetBlobCompression(1 - c.compression);
        ASSERT_EQ(Login(), 0) << log.All();
        EXPECT_EQ(GetBlobCompression(), c.compression);
        ASSERT_EQ(app->Logout(), 0);
    }
}

TEST_F(ApplicationLoginTest, AFileServerThatIsNotConfiguredEndsTheLoginAfterShowingWhy) {
    Sql("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'files'");
    // Interactively, without the configuration module no settings dialog can correct it: the
    // cause is shown, then that nothing can be set.
    EXPECT_EQ(Login(), 0) << "shown here; the caller gets the logout's answer";
    ASSERT_EQ(g_alerts.size(), 2u);
    EXPECT_EQ(g_alerts[0].text, "message F0024");
    EXPECT_EQ(g_alerts[1].text, "message 7006D");
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);
    EXPECT_EQ(app->GetFileManager(), nullptr);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM epr WHERE eprverc = '4.13.1.226'"), "0");
    // Unattended, the login ends with the cause itself, shown once.
    ZTDiscard(app->SetAutomationMode(1), "the test sets the mode it needs");
    g_alerts.clear();
    EXPECT_EQ(Login(), 0xF0024);
    ASSERT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(g_alerts[0].text, "message F0024");
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);
    EXPECT_EQ(app->GetFileCache(), nullptr);
}

TEST_F(ApplicationLoginTest, TheAuthorizationServiceOnTheServerAnswersTheDatabaseAccount) {
    s_standin->TakeSoapCalls();
    ZTDiscard(app->SetAutomationMode(1), "the mode it replaces is the default");
    ASSERT_EQ(Login("service", kServiceUser, kServicePassword), 0) << log.All();
    EXPECT_EQ(Narrow(app->GetLoginUserName()), kServiceUser);
    std::vector<std::string> calls = s_standin->TakeSoapCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "auth.checkLoginParams(item0=****,item1=false)");
    ASSERT_EQ(app->Logout(), 0);
    s_standin->TakeSoapCalls();

    // A login the service does not know is refused before the database is asked.
    g_alerts.clear();
    EXPECT_NE(Login("service", kServiceUser, "wrong"), 0);
    EXPECT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);
    calls = s_standin->TakeSoapCalls();
    ASSERT_EQ(calls.size(), 1u) << calls.back();
    EXPECT_EQ(calls.front(), "auth.checkLoginParams(item0=****,item1=false)");
}

TEST_F(ApplicationLoginTest, TheLanguageStepBuildsThePlaceholderNameSuffixes) {
    int32_t out1 = 0, out2 = 0, out3 = 0;
    ASSERT_EQ(app->SetLanguage(AppLanguageGerman, AppLanguageGerman, out1, out2, out3), 0);
    EXPECT_EQ(texts.GetLanguage(), AppLanguageGerman);
    ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "the texts read next show which language took");
    // A price's integer part is named as the whole price with the suffix of its part.
    const plhData whole(nullptr, nullptr, AppLanguageEnglish, uint32_t('2') << 8 | 'A', 0);
    const plhData integer(nullptr, nullptr, AppLanguageEnglish, uint32_t('2') << 8 | 'B', 0);
    const std::string base = Narrow(whole.GetDescriptionText()), part = Narrow(integer.GetDescriptionText());
    ASSERT_FALSE(base.empty());
    EXPECT_GT(part.size(), base.size() + 1) << part;
    EXPECT_EQ(part.rfind(base + " ", 0), 0u) << part;
}

// Whether the line holds the number as a word of its own (not inside a longer number).
bool HoldsNumber(const std::string &line, int32_t number) {
    const std::string digits = std::to_string(number);
    for (size_t at = line.find(digits); at != std::string::npos; at = line.find(digits, at + 1)) {
        const bool before = at > 0 && std::isdigit(static_cast<unsigned char>(line[at - 1]));
        const size_t end = at + digits.size();
        const bool after = end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]));
        if (!before && !after)
            return true;
    }
    return false;
}

TEST_F(ApplicationLoginTest, NoPasswordOrSessionIdReachesTheLogWhateverIsTraced) {
    // Every statement, step and value the layers can trace.
    ZTDb::SetTraceLevel(ZTDb::kTraceOps | ZTDb::kTraceTrans | ZTDb::kTraceSql | ZTDb::kTraceRows);
    const int32_t soapFlags = ZTSoapClient::GetTraceFlags();
    ZTSoapClient::SetTraceFlags(0xFF);
    const struct {
        const char *configuration, *user, *password;
    } logins[] = {{"demo", "EDITOR", "Editor-Pass2"}, {"service", kServiceUser, kServicePassword}};
    for (const auto &login : logins) {
        SCOPED_TRACE(login.configuration);
        log.ClearLines();
        ASSERT_EQ(Login(login.configuration, login.user, login.password), 0) << log.All();
        const int32_t sid = ClientWebServiceConnectMgr(app->GetDataModelFactory()).GetSessionId();
        ASSERT_GT(sid, 0) << "the login's document checks log in to the web services";
        ASSERT_EQ(app->Logout(), 0);
        ASSERT_FALSE(log.lines.empty());
        std::string scrambled;
        for (const char *text : {login.password, "manager"}) {
            ZTString out;
            ASSERT_EQ(PwCrypt(40).Encrypt(ZTString(text), out), 0);
            scrambled = std::string(out.GetText(), size_t(out.GetLength()));
            for (const std::string &line : log.lines) {
                EXPECT_EQ(line.find(text), std::string::npos) << line;
                EXPECT_EQ(line.find(scrambled), std::string::npos) << line;
            }
        }
        for (const std::string &line : log.lines) {
            std::string lower = line;
            for (char &c : lower)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            if (lower.find("sid") != std::string::npos || lower.find("session") != std::string::npos) {
                EXPECT_FALSE(HoldsNumber(line, sid)) << line;
            }
        }
    }
    ZTSoapClient::SetTraceFlags(soapFlags);
    ZTDb::SetTraceLevel(0);
}

// The feature table once logged in holds only what the user and the database allow: what an
// earlier fill left goes, the edition decides between the job list with the raster layout and
// the Dunka feature.
TEST_F(ApplicationLoginTest, TheFeatureTableOfALoginFollowsTheEditionAndTheUsersRight) {
    struct Case {
        const char *customer;
        std::vector<int32_t> present, absent;
    };
    const Case cases[] = {
        {"4711 Demo",
         {kFeatureRasterLayout, kFeatureJobList, kFeatureNumberAssignedImages},
         {kFeatureDunka, kFeatureBrastow, 999}},
        {"Dunka", {kFeatureDunka, kFeatureNumberAssignedImages}, {kFeatureRasterLayout, kFeatureJobList, 999}},
    };
    ModVeskLayoutAppUI module;
    module.SetApp(app.get());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.customer);
        Sql(std::string("UPDATE cnf SET cnfvalc = '") + c.customer +
            "' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
        ASSERT_EQ(Login(), 0) << log.All();
        IxPaletteSetConfig config;
        ASSERT_EQ(config.GetFeatures().Add(W("LEFT_OVER"), 999), 0);
        module.FillFeatureTable(config);
        const LBArray2 &table = config.GetFeatures();
        for (int32_t id : c.present)
            EXPECT_GE(table.FindKey(id), 0) << id;
        for (int32_t id : c.absent)
            EXPECT_LT(table.FindKey(id), 0) << id;
        // Configuring palette sets is the user's right.
        EXPECT_EQ(table.FindKey(kFeatureConfigurePaletteSets) >= 0,
                  ClientRightsMgr(app->GetDataModelFactory()).MayConfigurePaletteSets() != 0);
        const int32_t at = table.FindKey(kFeatureJobList);
        if (at >= 0) {
            EXPECT_EQ(Narrow(*table.GetTextAt(at)), "VESKLAYOUT_FEATURE_JOB_LIST");
        }
        // A second fill gives the same table, each feature once.
        const int32_t count = table.GetCount();
        module.FillFeatureTable(config);
        EXPECT_EQ(config.GetFeatures().GetCount(), count);
        ASSERT_EQ(app->Logout(), 0);
    }
    // Logged out, the table is not emptied: what the login allowed stays until the next login.
    IxPaletteSetConfig config;
    ASSERT_EQ(config.GetFeatures().Add(W("LEFT_OVER"), 999), 0);
    module.FillFeatureTable(config);
    EXPECT_GE(config.GetFeatures().FindKey(999), 0);
    EXPECT_GE(config.GetFeatures().FindKey(kFeatureConfigurePaletteSets), 0);
    EXPECT_LT(config.GetFeatures().FindKey(kFeatureNumberAssignedImages), 0);
}

// The plug-in's own table, which the palette set of key 0 copies, was filled at start before any
// login: the login fills it again, so what the central configuration switches on and the user's
// right reach it, and a later login with the switch off takes the feature away again.
TEST_F(ApplicationLoginTest, TheLoginFillsThePlugInsOwnFeatureTableAgain) {
    ModVeskLayoutAppUI module;
    module.SetApp(app.get());
    const LBArray2 &own = app->GetPaletteSetConfig().GetFeatures();
    ASSERT_LT(own.FindKey(kFeatureMobile), 0) << "nobody was logged in at start";
    ASSERT_LT(own.FindKey(kFeatureNumberAssignedImages), 0);
    for (const bool mobile : {true, false}) {
        SCOPED_TRACE(mobile);
        SetCentral("VeskMobile", "Enabled", mobile ? "Y" : "N");
        ASSERT_EQ(Login(), 0) << log.All();
        EXPECT_EQ(own.FindKey(kFeatureMobile) >= 0, mobile);
        EXPECT_GE(own.FindKey(kFeatureNumberAssignedImages), 0);
        EXPECT_GE(own.FindKey(kFeatureJobList), 0);
        EXPECT_EQ(own.FindKey(kFeatureConfigurePaletteSets) >= 0,
                  ClientRightsMgr(app->GetDataModelFactory()).MayConfigurePaletteSets() != 0);
        ASSERT_EQ(app->Logout(), 0);
        // Logged out, what the login allowed stays until the next login.
        EXPECT_EQ(own.FindKey(kFeatureMobile) >= 0, mobile);
    }
}

TEST_F(ApplicationLoginTest, ALoginOffersSectionDocumentsAsTheSectionsModuleAllowsAndTurnsOnItsSwitches) {
    ModVeskLayoutAppUI module;
    module.SetApp(app.get());
    for (int32_t enabled : {0, 1}) {
        SCOPED_TRACE(enabled);
        auto *sections = new SectionsModule(enabled);
        ASSERT_EQ(Login(), 0) << log.All();
        IxPaletteSetConfig config;
        module.FillFeatureTable(config);
        EXPECT_EQ(config.GetFeatures().FindKey(kFeatureSectionDocument) >= 0, enabled == 1);
        EXPECT_EQ(module.EnableLoginFeatures(config), 0);
        EXPECT_EQ(config.GetFlag(76), 1);
        EXPECT_EQ(config.GetFlag(78), 1);
        EXPECT_EQ(config.GetFlag(77), 0);
        // A copy of the set keeps its switches.
        IxPaletteSetConfig copy(config);
        EXPECT_EQ(copy.GetFlag(78), 1);
        ASSERT_EQ(app->Logout(), 0);
        delete sections;
    }
}

TEST_F(ApplicationLoginTest, QuittingStopsTheFileManagerBeforeTheModulesQuit) {
    ASSERT_EQ(Login(), 0) << log.All();
    FileManager *files = app->GetFileManager();
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->IsActive(), 1);
    ZTDiscard(app->PrepareQuit(), "the palette set's file is not looked at here");
    EXPECT_EQ(files->IsActive(), 0);
    EXPECT_EQ(app->IsClosing(), 1);
    ASSERT_EQ(app->Logout(), 0);
}

// The server's version comes from its version service, found through the login's services
// address; without a login there is nobody to ask.
TEST_F(ApplicationLoginTest, TheServerVersionIsAskedOfTheVersionService) {
    ZTWString version(u"stale");
    EXPECT_EQ(GetServerVersion(app.get(), version), 0);
    EXPECT_TRUE(version.IsEmpty());
    ASSERT_EQ(Login(), 0) << log.All();
    s_standin->TakeSoapCalls();
    version = ZTWString(u"stale");
    const int32_t rc = GetServerVersion(app.get(), version);
    const std::vector<std::string> calls = s_standin->TakeSoapCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().rfind("VersionService.getVersionString(", 0), 0u) << calls.front();
    // What a failed call leaves is nothing, never the text from before.
    if (rc != 0)
        EXPECT_TRUE(version.IsEmpty()) << Narrow(version);
    else
        EXPECT_NE(Narrow(version), "stale");
}

// The palette sets stored in the database: one without contents is refused with its name, one
// with contents is read with the login's feature table and can become the plug-in's; key 0 is the
// plug-in's own feature table.
std::vector<std::string> g_paletteSetsWritten;

int32_t RecordPaletteSetWrite(const ZTWString &, const IxPaletteSetConfig &set) {
    g_paletteSetsWritten.push_back(Narrow(set.GetName()));
    return 0;
}

IxPaletteSetFile RecordingPaletteSetFile() {
    IxPaletteSetFile file;
    file.write = &RecordPaletteSetWrite;
    return file;
}

TEST_F(ApplicationLoginTest, ThePaletteSetsOfTheDatabaseAreReadIntoTheConfiguration) {
    testsupport::ScopedSlot<IxPaletteSetFile> file(IxPaletteSetFileSlot, RecordingPaletteSetFile);
    g_paletteSetsWritten.clear();
    ASSERT_EQ(Login(), 0) << log.All();
    ZTWString xml(u"<uiconfig id=\"7300602\" name=\"Proof palettes\"/>");
    ZTWStringWR wrapper(&xml);
    ZTBinary blob;
    ASSERT_EQ(WriteObjectToBlob(wrapper, blob), 0);
    std::string hex;
    for (uint32_t i = 0; i < blob.GetSize(); ++i) {
        char two[3];
        std::snprintf(two, sizeof two, "%02X", blob.GetData()[i]);
        hex += two;
    }
    Sql("UPDATE uic SET uicuicb = X'" + hex + "' WHERE uickeyi = 7300602");

    ModVeskLayoutAppUI module;
    module.SetApp(app.get());
    IxPaletteSetConfig config;
    EXPECT_EQ(module.LoadPaletteSet(uicKeyObj(7300601), config), 0xE0066);
    ZTString detail;
    ASSERT_NE(SubErrHand::GetInstance(), nullptr);
    SubErrHand::GetInstance()->GetErrorText(0xE0066, detail);
    EXPECT_EQ(std::string(detail.GetText()), "Layout palettes");

    ASSERT_EQ(module.LoadPaletteSet(uicKeyObj(7300602), config), 0);
    EXPECT_EQ(Narrow(config.GetName()), "Proof palettes");
    EXPECT_EQ(config.GetId(), 7300602);
    EXPECT_GE(config.GetFeatures().FindKey(kFeatureNumberAssignedImages), 0);

    ASSERT_EQ(module.ApplyPaletteSet(uicKeyObj(7300602)), 0);
    EXPECT_EQ(Narrow(app->GetPaletteSetConfig().GetName()), "Proof palettes");
    EXPECT_EQ(g_paletteSetsWritten, (std::vector<std::string>{"Proof palettes"}));

    // Key 0: the plug-in's own features, nothing of a stored set.
    ASSERT_EQ(app->GetPaletteSetConfig().GetFeatures().Add(W("OWN"), 4242), 0);
    ASSERT_EQ(module.LoadPaletteSet(uicKeyObj(0), config), 0);
    EXPECT_TRUE(config.GetName().IsEmpty());
    EXPECT_GE(config.GetFeatures().FindKey(4242), 0);
    EXPECT_EQ(config.GetFeatures().GetCount(), app->GetPaletteSetConfig().GetFeatures().GetCount());
    // Without the configuration module the user's set is the plug-in's own.
    uicKeyObj key(7300602);
    module.GetPaletteSetKey(key);
    EXPECT_EQ(key.uickeyi, 0);
}

TEST_F(ApplicationLoginTest, AutoLoginUsesTheStoredCredentialsOnlyForASingleSignOnEntry) {
    // The demo's connection again, as an entry that allows single sign-on.
    ZTDatabaseConfigSection *sso = app->GetDatabaseConfig()->AddSection(W("sso"), 0);
    ASSERT_NE(sso, nullptr);
    const ZTDatabaseConfigSection *demo = app->GetDatabaseConfig()->FindSection(W("demo"));
    for (int32_t i = 0; i < demo->GetValues().GetCount(); ++i)
        sso->GetValues().Set(demo->GetValues().GetFromAt(i), demo->GetValues().GetToAt(i));
    sso->GetValues().Set(W("db-auth-sso"), W("true"));
    const auto store = [&](const char *key, const char *plain) {
        ZTString scrambled;
        ASSERT_EQ(PwCrypt(40).Encrypt(ZTString(plain), scrambled), 0);
        ini->m_section = "General";
        ASSERT_NE(ini->SetString(key, scrambled.GetText()), 0);
    };
    store("DBUser", "EDITOR");
    store("DBPassword", "Editor-Pass2");

    const struct {
        const char *entry;
        int32_t loggedIn;
    } cases[] = {{"sso", 1}, {"demo", 0}, {"service", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        ini->m_section = "General";
        ASSERT_NE(ini->SetString("DefaultConfiguration", c.entry), 0);
        EXPECT_EQ(app->AutoLogin(), 0) << log.All();
        EXPECT_EQ(app->IsLoggedIn(), c.loggedIn);
        EXPECT_EQ(app->GetDataModelFactory() != nullptr, c.loggedIn == 1) << "no factory is left behind";
        if (c.loggedIn) {
            const int32_t key = app->GetSessionRecord().eprkeyi;
            EXPECT_NE(key, 0);
            // Once logged in, the first idle's call changes nothing.
            EXPECT_EQ(app->AutoLogin(), 0);
            EXPECT_EQ(app->GetSessionRecord().eprkeyi, key);
        }
        ASSERT_EQ(app->Logout(), 0);
    }
    // A stored value that does not unscramble is no credential.
    ini->m_section = "General";
    ASSERT_NE(ini->SetString("DefaultConfiguration", "sso"), 0);
    ASSERT_NE(ini->SetString("DBPassword", "not scrambled"), 0);
    EXPECT_EQ(app->AutoLogin(), 0);
    EXPECT_EQ(app->IsLoggedIn(), 0);
    EXPECT_TRUE(g_alerts.empty()) << g_alerts.front().text;
}

TEST_F(ApplicationLoginTest, ModulesReadTheirConfigurationInOrderAndEveryOneHearsOfTheLogout) {
    g_hooks.clear();
    new HookModule(2000, 0);
    new HookModule(2001, 0);
    new HookModule(2002, 0);
    ASSERT_EQ(Login(), 0) << log.All();
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"read 2000", "read 2001", "read 2002"}));
    g_hooks.clear();
    ASSERT_EQ(app->Logout(), 0);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"logout 2000", "logout 2001", "logout 2002"}));

    // The first module that fails ends the login with its code; the later ones are not asked,
    // and every module hears of the logout that follows.
    modules = std::make_unique<IxModuleManager>();
    g_modules = modules.get();
    g_hooks.clear();
    new HookModule(2000, 0);
    new HookModule(2001, 0x70013);
    new HookModule(2002, 0);
    const std::string records = Text("SELECT COUNT(*) FROM epr");
    // Shown here; interactively the caller gets the logout's answer.
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(g_hooks,
              (std::vector<std::string>{"read 2000", "read 2001", "logout 2000", "logout 2001", "logout 2002"}));
    ASSERT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(g_alerts[0].text, "message 70013");
    EXPECT_EQ(app->IsLoggedIn(), 0);
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);
    // Connected, the logout marks a session record: the update finds no row, so it is inserted.
    EXPECT_EQ(std::stoi(Text("SELECT COUNT(*) FROM epr")), std::stoi(records) + 1);
    EXPECT_EQ(Text("SELECT eprrfgs || '|' || eprvf1c FROM epr WHERE eprkeyi = (SELECT MAX(eprkeyi) FROM epr)"),
              "1|Logout");
}

TEST_F(ApplicationLoginTest, AFailedAdministrationStepOpensTheSettingsDialogUntilItIsCancelled) {
    AddConfigModule();
    auto *dialogs = new DialogModule;
    {
        // No picture connector can be made, before the file manager: saving the confirmed
        // settings succeeds. Confirmed twice with the same settings: the step fails each time;
        // then cancelled.
        testsupport::ScopedSlot<PictureConnectorMaker> noConnector{CreatePictureConnectorSlot};
        dialogs->answers = {1, 1, 0};
        EXPECT_EQ(Login(), 0) << "shown here; the caller gets the logout's answer";
        EXPECT_EQ(dialogs->settingsDialogs, 3);
        ASSERT_EQ(g_alerts.size(), 4u);
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(g_alerts[size_t(i)].text, "message 70019") << i;
        EXPECT_EQ(g_alerts[3].text, "message 70015");
        EXPECT_EQ(app->GetDataModelFactory(), nullptr);
    }

    // The file server's address is missing: saving the confirmed settings sets the file manager
    // up again, which fails the same way, and the login ends with that failure.
    SetCentral("files", "HostURL", nullptr);
    g_alerts.clear();
    dialogs->settingsDialogs = 0;
    dialogs->answers = {1, 1, 0};
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(dialogs->settingsDialogs, 1);
    ASSERT_EQ(g_alerts.size(), 2u);
    EXPECT_EQ(g_alerts[0].text, "message F0024");
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);

    // Confirmed without a cache folder: that ends the login.
    g_alerts.clear();
    dialogs->settingsDialogs = 0;
    dialogs->clearCachePath = true;
    dialogs->answers = {1};
    EXPECT_EQ(Login(), 0);
    EXPECT_EQ(g_alerts.back().text, "message 7006C");
    EXPECT_EQ(dialogs->settingsDialogs, 1);

    // Unattended, no dialog opens: the login ends with the cause.
    ZTDiscard(app->SetAutomationMode(1), "the test sets the mode it needs");
    g_alerts.clear();
    dialogs->settingsDialogs = 0;
    dialogs->answers = {1, 1, 1};
    EXPECT_EQ(Login(), 0xF0024);
    EXPECT_EQ(dialogs->settingsDialogs, 0);
    EXPECT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(app->IsLoggedIn(), 0);
}

// The missing cache folder is the failure that interactively runs the step again once the dialog
// has been answered; unattended nothing changes between passes, so the login ends with it.
TEST_F(ApplicationLoginTest, UnattendedAMissingCacheFolderEndsTheLoginAtOnce) {
    ini->m_section = "General";
    ASSERT_NE(ini->SetString("CachePath", ""), 0);
    AddConfigModule();
    auto *dialogs = new DialogModule;
    dialogs->answers = {1, 1, 1};
    ZTDiscard(app->SetAutomationMode(1), "the test sets the mode it needs");
    const std::string records = Text("SELECT COUNT(*) FROM epr");
    EXPECT_EQ(Login(), 0xF0023);
    EXPECT_EQ(dialogs->settingsDialogs, 0);
    EXPECT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(app->IsLoggedIn(), 0);
    // Only the logout's mark: no record of a session that ran.
    EXPECT_EQ(std::stoi(Text("SELECT COUNT(*) FROM epr")), std::stoi(records) + 1);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM epr WHERE eprverc = '4.13.1.226'"), "0");
}

TEST_F(ApplicationLoginTest, TheAdministrationStepSetsTheSwitchesAndMakesTheCacheAndJavaSettings) {
    const struct {
        const char *compact, *undefinedIsImage;
        int32_t wantCompact, wantUndefinedIsImage;
    } cases[] = {{nullptr, nullptr, 0, 1}, {"1", "0", 1, 0}, {"0", "1", 0, 1}};
    ini->m_section = "General";
    ASSERT_NE(ini->SetString("JNI_MemorySize", "512"), 0);
    AddConfigModule();
    // The thumbnail store's index from an earlier session: what names no plain file is left out.
    std::filesystem::create_directories(CachePath() + "/ZTThumbs");
    std::ofstream(CachePath() + "/ZTThumbs/ZTThumbs.dir", std::ios::binary)
        << "ZTThumbs\r\nindex\r\n14\r\nseven.png,7,rot=90;\r\n../outside.png,8,\ntwelve.png,12,\n";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.compact ? c.compact : "none");
        SetCentral("Admin", "BlobCompact", c.compact);
        SetCentral("Admin", "UndefBoxIsImage", c.undefinedIsImage);
        SetBlobCompact(1 - c.wantCompact);
        IxLayObj::SetUndefBoxIsImage(1 - c.wantUndefinedIsImage);
        ASSERT_EQ(Login(), 0) << log.All();
        EXPECT_EQ(GetBlobCompact(), c.wantCompact);
        EXPECT_EQ(IxLayObj::GetUndefBoxIsImage(), c.wantUndefinedIsImage);
        // The thumbnail store below the settings' cache folder, with its directory.
        auto *thumbs = dynamic_cast<ZTThumbStore *>(app->GetThumbStore());
        ASSERT_NE(thumbs, nullptr);
        ASSERT_EQ(thumbs->GetIndex().GetCount(), 6);
        EXPECT_EQ(thumbs->GetThumbCounter(), 14);
        EXPECT_EQ(thumbs->GetIndex()[0], ZTWString(u"7"));
        EXPECT_EQ(thumbs->GetIndex()[1], ZTWString(u"rot=90;"));
        EXPECT_EQ(thumbs->GetIndex()[3], ZTWString(u"12"));
        // The file cache below the settings' cache folder.
        ASSERT_NE(app->GetFileCache(), nullptr);
        EXPECT_TRUE(std::filesystem::is_directory(CachePath() + "/Vesk/VeskTemp"));
        // The Java VM's settings: the cache folder as its working folder, the configured heap.
        ASSERT_NE(app->GetJniConfigurator(), nullptr);
        zentavia::JniConfig java;
        app->GetJniConfigurator()->GetConfig(java);
        EXPECT_EQ(java.userDir, WindowsText(CachePath()));
        EXPECT_EQ(java.maxHeap, 512);
        EXPECT_EQ(java.version, "4.13.1.226");
        // The standard picture connector for the name "default", reading through the login's
        // file manager.
        auto *pictures = dynamic_cast<ZentPictCon2 *>(app->GetPictureConnector());
        ASSERT_NE(pictures, nullptr);
        EXPECT_FALSE(pictures->IsCustomerConnector());
        ASSERT_NE(app->GetFileManager(), nullptr);
        EXPECT_EQ(pictures->GetFileManager(), app->GetFileManager());
        // The picture of elements without a thumbnail: the module's bitmap.
        ZTBitMapRef placeholder;
        ThumbnailMgr(app->GetDataModelFactory()).GetDefaultThumbnail(placeholder);
        EXPECT_NE(placeholder.GetBitMap(), nullptr);
        placeholder.Release();
        placeholder.Detach();
        ASSERT_EQ(app->Logout(), 0);
        EXPECT_EQ(app->GetFileCache(), nullptr);
    }
    SetBlobCompact(0);
    IxLayObj::SetUndefBoxIsImage(1);
    EXPECT_EQ(app->GetPictureConnector(), nullptr) << "the connector goes with the session";
    EXPECT_EQ(app->GetThumbStore(), nullptr);
    // Without a directory file of its own, a store starts empty in a folder it makes.
    std::filesystem::remove_all(CachePath() + "/ZTThumbs");
    ASSERT_EQ(Login(), 0) << log.All();
    EXPECT_TRUE(std::filesystem::is_directory(CachePath() + "/ZTThumbs"));
    EXPECT_EQ(dynamic_cast<ZTThumbStore *>(app->GetThumbStore())->GetIndex().GetCount(), 0);
    ASSERT_EQ(app->Logout(), 0);

    // Any other name gives the standard connector, "dunka" in any case the customer edition's.
    for (const char *name : {"Elsewhere", "DUNKA"}) {
        SetCentral("Images", "Connector", name);
        ASSERT_EQ(Login(), 0) << name << log.All();
        auto *connector = dynamic_cast<ZTPictCon2 *>(app->GetPictureConnector());
        ASSERT_NE(connector, nullptr) << name;
        EXPECT_EQ(connector->IsCustomerConnector(), std::string(name) == "DUNKA") << name;
        ASSERT_EQ(app->Logout(), 0);
    }

    // A connector nobody makes: no login.
    testsupport::ScopedSlot<PictureConnectorMaker> noConnector{CreatePictureConnectorSlot};
    ZTDiscard(app->SetAutomationMode(1), "the test sets the mode it needs");
    g_alerts.clear();
    EXPECT_EQ(Login(), 0x70019);
    EXPECT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(app->IsLoggedIn(), 0);
}

// The settings' number of files to keep is the file cache's upper limit from the login on, and
// the application gives it to the cache again when asked.
TEST_F(ApplicationLoginTest, TheFileCacheTakesTheSettingsLimit) {
    ini->m_section = "General";
    ASSERT_NE(ini->SetString("KeepCache", "37"), 0);
    AddConfigModule();
    ASSERT_EQ(Login(), 0) << log.All();
    ZTWFileCache *cache = app->GetFileCache();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->GetLowWater(), 200);
    EXPECT_EQ(cache->GetHighWater(), 37);
    cache->SetLimit(5);
    app->ApplyCacheLimit();
    EXPECT_EQ(cache->GetHighWater(), 37);
    ASSERT_EQ(app->Logout(), 0);
}

// A host name that cannot be read is never replaced by a made-up one: the login ends, the
// heartbeat answers the code, and the logout shows and returns it, leaving the record unmarked
// while the session still goes.
TEST_F(ApplicationLoginTest, AnUnreadableHostNameWritesNoSessionRecord) {
    struct HostNameFails {
        HostNameFails() { g_hostNameFails = true; }
        ~HostNameFails() { g_hostNameFails = false; }
    };
    ZTDiscard(app->SetAutomationMode(1), "the test sets the mode it needs");
    const std::string records = Text("SELECT COUNT(*) FROM epr WHERE eprverc = '4.13.1.226'");
    {
        HostNameFails fails;
        EXPECT_NE(Login(), 0);
        EXPECT_EQ(app->IsLoggedIn(), 0);
        EXPECT_EQ(app->GetDataModelFactory(), nullptr);
    }
    EXPECT_EQ(Text("SELECT COUNT(*) FROM epr WHERE eprverc = '4.13.1.226'"), records);

    auto *hooks = new HookModule(7001, 0);
    static_cast<void>(hooks);
    const int64_t start = 1800000000;
    psys::SetWallClockOverride(start, 0);
    ASSERT_EQ(Login(), 0) << log.All();
    const std::string where = " FROM epr WHERE eprkeyi = " + std::to_string(app->GetSessionRecord().eprkeyi);
    Sql("UPDATE epr SET eprupdd = '2000-01-01 00:00:00'" + where.substr(9));
    psys::SetWallClockOverride(start + 300, 0);
    g_hooks.clear();
    g_alerts.clear();
    {
        HostNameFails fails;
        EXPECT_NE(app->SessionHeartbeat(), 0);
        EXPECT_EQ(Text("SELECT eprupdd" + where), "2000-01-01 00:00:00");
        EXPECT_TRUE(g_alerts.empty());
        const int32_t out = app->Logout();
        EXPECT_NE(out, 0);
        ASSERT_EQ(g_alerts.size(), 1u);
    }
    psys::ClearWallClockOverride();
    EXPECT_EQ(Text("SELECT COALESCE(eprrfgs, 0) || '|' || COALESCE(eprvf1c, '')" + where), "0|");
    EXPECT_EQ(Text("SELECT eprupdd" + where), "2000-01-01 00:00:00");
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);
    EXPECT_EQ(app->IsLoggedIn(), 0);
    EXPECT_EQ(g_hooks, std::vector<std::string>{"logout 7001"});
}

// A database document may grow up to the page before the next document of its project; the last
// one of the project has no limit.
TEST_F(ApplicationLoginTest, ADocumentsPageLimitIsThePageBeforeTheNextDocument) {
    ASSERT_EQ(Login(), 0) << log.All();
    NextDocumentPageLimit limits(app.get());
    const struct { int32_t document, limit; } cases[] = {{1000, 2}, {1001, 11}, {1002, -1}};
    for (const auto &c : cases) {
        int32_t limit = 0;
        EXPECT_EQ(limits.GetPageLimit(dokKeyObj(c.document, 100), limit), 0) << c.document << log.All();
        EXPECT_EQ(limit, c.limit) << c.document;
    }
    ASSERT_EQ(app->Logout(), 0);
}

TEST_F(ApplicationLoginTest, TheLoadedConflictingHostPlugInsAreNamedInOneAlert) {
    testsupport::ScopedSlot<IxUtilsHost> host{IxUtilsHostSlot, PlugInHost};
    g_loadedPlugIns = {77, 90};
    SetCentral("ConflictExt", "ConflictExt", " First\tSecond \t\tThird\tBroken\tMissing");
    SetCentral("ConflictExt", "First", "$(77)$(1)$(Tool One)");
    SetCentral("ConflictExt", "Second", "$(78)$(1)$(Tool Two)");
    SetCentral("ConflictExt", "Third", "$(90)$(2)$(Tool Three)");
    SetCentral("ConflictExt", "Broken", "$(90)$(x)$(Broken Tool)");
    ASSERT_EQ(Login(), 0) << log.All();
    ASSERT_EQ(g_alerts.size(), 1u);
    const std::string &text = g_alerts[0].text;
    EXPECT_NE(text.find("Tool One, Tool Three"), std::string::npos) << text;
    EXPECT_EQ(text.find("Tool Two"), std::string::npos) << text;
    EXPECT_EQ(text.find("Broken"), std::string::npos) << text;
    ASSERT_EQ(app->Logout(), 0);

    // None of them loaded: nothing to tell.
    g_loadedPlugIns.clear();
    g_alerts.clear();
    ASSERT_EQ(Login(), 0) << log.All();
    EXPECT_TRUE(g_alerts.empty()) << g_alerts.front().text;
}

TEST_F(ApplicationLoginTest, TheLoginShowsItsProgressAndEndsIt) {
    auto *recording = new RecordingNotify;
    app->SetProgressNotifier(recording);
    RecordingNotify &progress = *recording;
    new HookModule(2000, 0);
    ASSERT_EQ(Login(), 0) << log.All();
    EXPECT_EQ(progress.GetLevel(), 0) << "the progress ended";
    EXPECT_EQ(progress.hostBarFlags, std::vector<int32_t>{0});
    ASSERT_FALSE(progress.values.empty());
    EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));
    // 1 of 13 steps (one module) first; never beyond the whole.
    EXPECT_EQ(progress.values.front(), int16_t(100 * 1 / 13));
    EXPECT_LE(progress.values.back(), 100);
    // Every step names what is going on in the texts' language.
    ASSERT_EQ(progress.texts.size(), progress.values.size());
    for (const std::string &text : progress.texts)
        EXPECT_EQ(text, "Login...");
    ASSERT_EQ(app->Logout(), 0);
}

TEST_F(ApplicationLoginTest, TheLoginDialogRemembersTheLoginOnlyForASingleSignOnEntry) {
    auto *dialog = new DialogModule;
    dialog->factory = [this] { return app->GetDataModelFactory(); };
    const auto stored = [&](const char *key) {
        ZTString value;
        ini->m_section = "General";
        ini->GetString(key, value, "");
        return std::string(value.GetText(), size_t(value.GetLength()));
    };
    const auto plain = [](const std::string &scrambled) {
        ZTString out;
        EXPECT_EQ(PwCrypt(40).Decrypt(ZTString(scrambled.c_str()), out), 0);
        return std::string(out.GetText(), size_t(out.GetLength()));
    };
    // Cancelled: nothing happens and nothing is shown.
    const ZTWString demo = W("demo");
    EXPECT_EQ(app->Login(nullptr, nullptr, 0, &demo), 0);
    EXPECT_EQ(dialog->loginDialogs, 1);
    EXPECT_EQ(app->GetDataModelFactory(), nullptr);
    EXPECT_TRUE(g_alerts.empty()) << g_alerts.front().text;

    // On an entry that allows single sign-on both values are kept, scrambled.
    app->GetDatabaseConfig()->FindSection(W("demo"))->GetValues().Set(W("db-auth-sso"), W("1"));
    dialog->user = "EDITOR";
    dialog->password = "Editor-Pass2";
    log.ClearLines();
    ASSERT_EQ(app->Login(nullptr, nullptr, 0, &demo), 0) << log.All();
    EXPECT_EQ(app->IsLoggedIn(), 1);
    EXPECT_NE(app->GetSessionRecord().eprkeyi, 0);
    EXPECT_NE(stored("DBUser"), "EDITOR");
    EXPECT_EQ(plain(stored("DBUser")), "EDITOR");
    EXPECT_EQ(plain(stored("DBPassword")), "Editor-Pass2");
    // Secrets: neither form of the password reaches the log.
    for (const std::string &line : log.lines) {
        EXPECT_EQ(line.find("Editor-Pass2"), std::string::npos) << line;
        EXPECT_EQ(line.find(stored("DBPassword")), std::string::npos) << line;
    }
    ASSERT_EQ(app->Logout(), 0);
    // The first idle's login then uses them.
    EXPECT_EQ(app->AutoLogin(), 0) << log.All();
    EXPECT_EQ(app->IsLoggedIn(), 1);
    ASSERT_EQ(app->Logout(), 0);

    // Without single sign-on (the same connection, an entry without the flag) a dialog login
    // erases what was remembered.
    ZTDatabaseConfigSection *plainEntry = app->GetDatabaseConfig()->AddSection(W("plain"), 0);
    ASSERT_NE(plainEntry, nullptr);
    const ZTDatabaseConfigSection *demoEntry = app->GetDatabaseConfig()->FindSection(W("demo"));
    for (int32_t i = 0; i < demoEntry->GetValues().GetCount(); ++i)
        if (Narrow(demoEntry->GetValues().GetFromAt(i)) != "db-auth-sso")
            plainEntry->GetValues().Set(demoEntry->GetValues().GetFromAt(i), demoEntry->GetValues().GetToAt(i));
    const ZTWString plainName = W("plain");
    ASSERT_EQ(app->Login(nullptr, nullptr, 0, &plainName), 0) << log.All();
    EXPECT_EQ(app->IsLoggedIn(), 1);
    EXPECT_EQ(stored("DBUser"), "");
    EXPECT_EQ(stored("DBPassword"), "");
}

TEST_F(ApplicationLoginTest, TheDatabaseConfigurationComesFromWhereTheSettingsSay) {
    testsupport::TempFolder roaming("vesk-app-roaming");
    ASSERT_TRUE(roaming.Ok());
    std::filesystem::create_directories(roaming.Path() + "/zentavia");
    testsupport::ScopedEnv configHome("XDG_CONFIG_HOME", roaming.Path());
    const std::string file = roaming.Path() + "/zentavia/vesk-db-config.xml";

    // Without the configuration module nothing is read.
    VeskLayoutAppImpl fresh;
    fresh.SetConfig(ini.get());
    std::filesystem::copy_file(std::string(VESK_FIXTURES) + "/config/vesk-db-config.xml", file);
    EXPECT_EQ(fresh.LoadDatabaseConfig(), 0);
    EXPECT_EQ(fresh.GetDatabaseConfig()->GetSectionCount(), 0);

    // With it, the profile's file; asked for the configuration, the application reads it first.
    AddConfigModule();
    ASSERT_GT(fresh.GetDatabaseConfig()->GetSectionCount(), 0);
    const int32_t sections = fresh.GetDatabaseConfig()->GetSectionCount();
    EXPECT_EQ(fresh.LoadDatabaseConfig(), 0) << "a configuration read already stays";
    EXPECT_EQ(fresh.GetDatabaseConfig()->GetSectionCount(), sections);

    // A file that cannot be read leaves the configuration empty and says why.
    VeskLayoutAppImpl broken;
    broken.SetConfig(ini.get());
    std::ofstream(file, std::ios::trunc) << "<vesk-db-config><datasource";
    EXPECT_NE(broken.LoadDatabaseConfig(), 0);
    EXPECT_EQ(broken.GetDatabaseConfig()->GetSectionCount(), 0);
}

TEST_F(ApplicationLoginTest, AnEmptyDatabaseConfigurationIsNamedBeforeTheLoginFails) {
    testsupport::TempFolder roaming("vesk-app-roaming");
    ASSERT_TRUE(roaming.Ok());
    std::filesystem::create_directories(roaming.Path() + "/zentavia");
    testsupport::ScopedEnv configHome("XDG_CONFIG_HOME", roaming.Path());
    std::ofstream(roaming.Path() + "/zentavia/vesk-db-config.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vesk-db-config version=\"1\"></vesk-db-config>\n";
    AddConfigModule();
    VeskLayoutAppImpl fresh;
    fresh.SetConfig(ini.get());
    ZTDiscard(fresh.SetAutomationMode(1), "the test sets the mode it needs");
    const ZTWString name = W("EDITOR"), secret = W("Editor-Pass2");
    EXPECT_NE(fresh.Login(&name, &secret, 0, nullptr), 0);
    ASSERT_FALSE(g_alerts.empty());
    EXPECT_NE(g_alerts[0].text.find("did not exist yet"), std::string::npos) << g_alerts[0].text;
    // The file's full path in the user's folder, where the reader looks.
    const std::string file = WindowsText(roaming.Path() + "/zentavia/vesk-db-config.xml");
    EXPECT_NE(g_alerts[0].text.find("\"" + file + "\""), std::string::npos) << g_alerts[0].text;
    EXPECT_EQ(fresh.GetDataModelFactory(), nullptr);
    EXPECT_EQ(fresh.IsLoggedIn(), 0);
}

// The link service named by the REST side checks the database login's credentials: a refusal
// ends the login (unattended, with its code), an acceptance keeps the Basic credentials.
TEST_F(ApplicationLoginTest, TheLinkServiceChecksTheLoginsCredentials) {
    psys::SetSettingOverride("REST_LINK_HOSTS", "127.0.0.1");
    ZTDiscard(app->SetAutomationMode(1), "the test sets the mode it needs");
    const struct {
        int status;
        int32_t result;
    } cases[] = {{401, 0xF006D}, {200, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        // A clean slate: no headers seen, the link service and its answer set.
        ASSERT_EQ(s_standin->Control("rest clear"), "ok\n");
        ASSERT_EQ(s_standin->Control("rest link " + Here() + "/VeskLink"), "ok\n");
        ASSERT_EQ(s_standin->Control("rest validate-status " + std::to_string(c.status)), "ok\n");
        g_alerts.clear();
        EXPECT_EQ(Login(), c.result) << log.All();
        // Base64 of "EDITOR:Editor-Pass2", unpadded.
        EXPECT_EQ(s_standin->Control("rest authorization"), "Basic RURJVE9SOkVkaXRvci1QYXNzMg\n");
        EXPECT_EQ(app->IsLoggedIn(), c.result == 0 ? 1 : 0);
        if (c.result == 0) {
            ASSERT_NE(app->GetRestWebService(), nullptr);
            EXPECT_EQ(std::string(app->GetRestWebService()->GetAccess().GetText()), "RURJVE9SOkVkaXRvci1QYXNzMg");
            ASSERT_EQ(app->Logout(), 0);
        } else {
            ASSERT_EQ(g_alerts.size(), 1u);
            EXPECT_EQ(g_alerts[0].text, "message F006D");
        }
    }
    s_standin->Control("rest clear");
    psys::ClearSettingOverride("REST_LINK_HOSTS");
}

} // namespace application_login_test
