// The application object's start and quit as the host calls them: the INI in the user's roaming
// application data with its log switches, the modules made from the module factory table in its
// order and driven through their hooks, the language the INI may choose, the version parts, and
// what the shutdown releases. A session of the test's own holds the module and idle managers.
#include "app/core/AppErrHand.h"
#include "app/core/AppIdleEventReceiver.h"
#include "app/core/AppIdleEventReceiverUI.h"
#include "app/core/AppTxtHand.h"
#include "app/core/ModVeskLayoutApp.h"
#include "app/core/ModVeskLayoutAppUI.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleMakerSlots.h"
#include "app/core/PictureInterfaceSeam.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/string/ZTWString.h"
#include "db/ZTDb.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxIdleEventManager.h"
#include "ix/core/IxIdleMsgEventReceiver.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxSessionData.h"
#include "platform/sys/Settings.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include "tests/app/AppTestSession.h"
#include "tests/app/SettingsContextStandIns.h"
#include "modules/pictures/CiPicIFace.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace application_start_test {

using testsupport::U;

using apptest::g_modules;
using apptest::g_idle;
using apptest::TestSessionData;

// What the recording modules did, in order: "<id>:<hook>".
std::vector<std::string> g_calls;
// A hook's scripted result by "<id>:<hook>", else 0.
std::map<std::string, int32_t> g_results;
// The automation mode each module saw in its Init.
std::map<int32_t, int32_t> g_modeAtInit;
// The module the table module's user interface was handed.
ModVeskLayoutBase *g_tableGiven = nullptr;
// Makers answer null (memory ran out) for this id.
int32_t g_failMaking = 0;

class RecordingModule : public ModVeskLayoutBase {
public:
    explicit RecordingModule(int32_t id) : ModVeskLayoutBase(id) {}

    int32_t Init() override {
        // Taken before the call is noted, so the value is the mode as the module finds it when
        // Init begins. A module that has not been given its application by then records -1, which
        // differs from both real modes, 0 and 1.
        g_modeAtInit[GetModuleId()] = GetApp() ? GetApp()->GetAutomationMode() : -1;
        return Note("Init");
    }
    int32_t LateStartHook() override { return Note("LateStartHook"); }
    int32_t PrepareQuit() override { return Note("PrepareQuit"); }
    int32_t CreatePalettes() override { return Note("CreatePalettes"); }
    int32_t StartHook() override { return Note("StartHook"); }
    void LoadState(ConfigW &) override { ZTDiscardResult(Note("LoadState")); }
    void SaveState(ConfigW &) override { ZTDiscardResult(Note("SaveState")); }
    void FillFeatureTable(IxPaletteSetConfig &) override { ZTDiscardResult(Note("FillFeatureTable")); }

private:
    static void ZTDiscardResult(int32_t) {}
    // The call is recorded before the result is looked up, so a hook scripted to fail still shows
    // up in g_calls. With g_results["1002:Init"] = 0x90005, module 1002 leaves "1002:Init" in the
    // list and answers 0x90005. Using find instead of the index operator keeps the lookup from
    // adding entries to the map.
    int32_t Note(const std::string &hook) {
        const std::string call = std::to_string(GetModuleId()) + ":" + hook;
        g_calls.push_back(call);
        auto it = g_results.find(call);
        return it == g_results.end() ? 0 : it->second;
    }
};

// The id is a template argument because a maker is called without parameters. Each instantiation
// is a separate function that already knows which id to give its module.
template <int32_t Id> ModVeskLayoutBase *MakeRecording() {
    // The check comes before the allocation, so a failing maker leaves nothing behind. The default
    // 0 matches no id used in these tests, which means no maker fails unless a test asks for it.
    if (g_failMaking == Id)
        return nullptr;
    return new RecordingModule(Id);
}

// This maker takes the table module as an argument, unlike the ones above. It remembers the
// pointer without owning it, so the test can check that module 1026 was passed in.
ModVeskLayoutBase *MakeTableUI(ModVeskLayoutBase *table) {
    g_tableGiven = table;
    return new RecordingModule(1027);
}

// Gives the ids of the modules that ran one hook, in call order. The colon test demands the whole
// hook name: for "StartHook", the entry "1013:LateStartHook" matches as a suffix, but the
// character before the match is 'e', so it is left out. The size comparison comes first because
// the unsigned subtraction would wrap for a shorter entry.
std::vector<std::string> Calls(const std::string &hook) {
    std::vector<std::string> out;
    for (const std::string &call : g_calls)
        if (call.size() > hook.size() && call.compare(call.size() - hook.size(), hook.size(), hook) == 0 &&
            call[call.size() - hook.size() - 1] == ':')
            out.push_back(call.substr(0, call.size() - hook.size() - 1));
    return out;
}

// Reads the ids from the manager itself, not from g_calls, so modules that were registered but
// never initialised are included, as are the real modules that record nothing.
std::vector<int32_t> RegisteredIds() {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < g_modules->GetCount(); ++i)
        ids.push_back(g_modules->GetAt(i)->GetModuleId());
    return ids;
}

// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string, so a search in the result fails instead of the read.
std::string ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> g_alerts;

// Answers OK at once, so an alert raised during a test does not wait for a user.
int32_t RecordAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.push_back(testsupport::Narrow(text));
    return IxAlertOk;
}

// A fresh roaming application-data folder, the test's session, the table's slots emptied but for
// the ones a test fills.
class ApplicationStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.Ok());
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may no longer be valid after that. The separate flag tells a variable that was
        // unset from one that was set but empty, and TearDown restores the two differently.
        const char *old = std::getenv("XDG_CONFIG_HOME");
        m_hadConfigHome = old != nullptr;
        if (old)
            m_oldConfigHome = old;
        m_roaming = m_folder.Local("roaming");
        std::filesystem::create_directories(m_roaming);
        setenv("XDG_CONFIG_HOME", m_roaming.c_str(), 1);
        // An override left in the process would change the mode the application starts with, so
        // every test begins without one.
        psys::ClearSettingOverride("AUTOMATION");
        g_modules = new IxModuleManager;
        g_idle = new IxIdleEventManager;
        g_calls.clear();
        g_results.clear();
        g_modeAtInit.clear();
        g_tableGiven = nullptr;
        g_failMaking = 0;
        g_alerts.clear();
        // Each guard empties one maker slot of the factory table and puts the old maker back when
        // it is destroyed. Rows without a slot pointer are skipped. After this loop a start makes
        // just the table modules that the test fills in.
        for (int32_t i = 0; i < kModuleFactoryRowCount; ++i)
            if (ZTHookSlot<ModuleMaker> *slot = kModuleFactoryRows[i].maker)
                m_empty.push_back(std::make_unique<testsupport::ScopedSlot<ModuleMaker>>(*slot));
        // The trace level and the SOAP flags belong to the process, not to the application object,
        // and Startup overwrites them from the INI. They are kept here so that TearDown can put
        // them back for later tests.
        m_traceLevel = ZTDb::GetTraceLevel();
        m_soapTrace = ZTSoapClient::GetTraceFlags();
    }
    void TearDown() override {
        // The application goes first, while the managers and the modules in them still exist.
        app.reset();
        // The managers own what registered with them, as the host's session does.
        delete g_modules;
        g_modules = nullptr;
        delete g_idle;
        g_idle = nullptr;
        // The emptied slots get their makers back here. FILL guards are locals of the test body
        // and have already been undone, so the nesting holds: a FILL guard restores the empty
        // slot, then this restores the maker from before the test.
        m_empty.clear();
        psys::ClearSettingOverride("AUTOMATION");
        ZTDb::SetTraceLevel(m_traceLevel);
        ZTSoapClient::SetTraceFlags(m_soapTrace);
        if (m_hadConfigHome)
            setenv("XDG_CONFIG_HOME", m_oldConfigHome.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }

    std::string IniPath() const { return m_roaming + "/zentavia/CS/VeskCS.ini"; }
    // Creates the missing parent folders and replaces any earlier content, so a loop can write a
    // new INI for each case. The last path part is always written as a file, which one test uses
    // to block a folder name.
    void WriteIni(const std::string &path, const std::string &text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The new application is constructed before a previous one is destroyed. A test that needs the
    // old one gone first calls app.reset() itself.
    void Make() { app = std::make_unique<VeskLayoutAppImpl>(); }

    testsupport::TempFolder m_folder{"vesk-app-start"};
    std::string m_roaming;
    testsupport::ScopedSlot<IxSessionData> m_session{IxSessionDataSlot, TestSessionData};
    // This guard empties the slot for every test and lets a test fill it later with Fill. The
    // guard's own destruction then undoes the filling, so no FILL is needed for it.
    testsupport::ScopedSlot<ModuleMaker> m_automatOld{ModAutomatOldMakerSlot};
    testsupport::ScopedSlot<GivenModuleMaker> m_tableUI{ModTableUIMakerSlot};
    testsupport::ScopedSlot<IxAlertHook> m_alertHook{IxAlertHookSlot, &RecordAlert};
    // Held through pointers so that the guards stay in place while the vector grows.
    std::vector<std::unique_ptr<testsupport::ScopedSlot<ModuleMaker>>> m_empty;
    std::unique_ptr<VeskLayoutAppImpl> app;

private:
    bool m_hadConfigHome = false;
    std::string m_oldConfigHome;
    uint16_t m_traceLevel = 0;
    int32_t m_soapTrace = 0;
};

// Fills a maker slot for the rest of the test.
#define FILL(slot, maker) testsupport::ScopedSlot<ModuleMaker> fill_##slot(slot, maker)

TEST_F(ApplicationStartTest, TheFilledModulesAreMadeInTableOrderAndEachInitialisedWithTheApplication) {
    // Filled out of table order on purpose; the empty slots in between are skipped.
    FILL(ModTableMakerSlot, &MakeRecording<1026>);
    FILL(ModConfigMakerSlot, &MakeRecording<1013>);
    FILL(ModVeskLayoutAppMakerSlot, &MakeModVeskLayoutApp);
    FILL(ModVeskLayoutAppUIMakerSlot, &MakeModVeskLayoutAppUI);
    FILL(ModContextMakerSlot, &MakeRecording<1015>);
    FILL(ModSectionUIMakerSlot, &MakeRecording<1052>);
    m_tableUI.Fill(&MakeTableUI);
    m_automatOld.Fill(&MakeRecording<1022>);
    Make();
    ASSERT_EQ(app->Startup(), 0);

    // The order follows the table and not the FILL lines above: 1026 was filled first but comes
    // third. The table's user interface, 1027, comes after 1026, and 1022 comes last.
    EXPECT_EQ(RegisteredIds(), (std::vector<int32_t>{1013, 1000, 1026, 1015, 1027, 1001, 1052, 1022}));
    // 1000 and 1001 are missing here because they are the real application modules, which do not
    // write to g_calls.
    EXPECT_EQ(Calls("Init"), (std::vector<std::string>{"1013", "1026", "1015", "1027", "1052", "1022"}));
    for (int32_t i = 0; i < g_modules->GetCount(); ++i)
        EXPECT_EQ(static_cast<ModVeskLayoutBase *>(g_modules->GetAt(i))->GetApp(), app.get());
    // The table module's user interface got the table module made before it.
    ASSERT_NE(g_tableGiven, nullptr);
    // Compared by id, which proves that the maker received the module made from the table slot and
    // not another one.
    EXPECT_EQ(g_tableGiven->GetModuleId(), 1026);
    // The core module's message receiver, then the application's two idle receivers.
    ASSERT_EQ(g_idle->GetCount(), 3);
    EXPECT_NE(dynamic_cast<IxIdleMsgEventReceiver *>(g_idle->GetAt(0)), nullptr);
    EXPECT_NE(dynamic_cast<AppIdleEventReceiver *>(g_idle->GetAt(1)), nullptr);
    EXPECT_NE(dynamic_cast<AppIdleEventReceiverUI *>(g_idle->GetAt(2)), nullptr);
    // The handlers and the INI the start made.
    ASSERT_NE(app->GetTextHandler(), nullptr);
    EXPECT_EQ(app->GetTextHandler(), GetApplicationTextHandler());
    ASSERT_NE(app->GetErrorHandler(), nullptr);
    EXPECT_EQ(SubErrHand::GetInstance(), app->GetErrorHandler());
    ASSERT_NE(app->GetConfig(), nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(IniPath()));
    EXPECT_EQ(app->GetAutomationMode(), 0);
}

TEST_F(ApplicationStartTest, AModuleThatFailsItsInitStopsTheStartAndTheLaterOnesStayUninitialised) {
    FILL(ModConfigMakerSlot, &MakeRecording<1013>);
    FILL(ModDokuMakerSlot, &MakeRecording<1002>);
    FILL(ModCompMakerSlot, &MakeRecording<1004>);
    g_results["1002:Init"] = 0x90005;
    Make();
    EXPECT_EQ(app->Startup(), 0x90005);
    // Module 1004 is registered although its Init never ran. Making and registering all modules is
    // therefore finished before the first Init, and an error in Init does not take back the
    // registrations.
    EXPECT_EQ(RegisteredIds(), (std::vector<int32_t>{1013, 1002, 1004}));
    EXPECT_EQ(Calls("Init"), (std::vector<std::string>{"1013", "1002"}));
    // The idle receivers come after the modules' start.
    EXPECT_EQ(g_idle->GetCount(), 0);
}

TEST_F(ApplicationStartTest, AModuleThatCannotBeMadeEndsTheStartWithTheAllocationCode) {
    // One row per maker that fails, with the ids expected to be registered before it. For 1015 the
    // core modules 1013, 1002 and 1004 exist already; for 1022, which is made last, 1015 does too.
    struct Case {
        int32_t failing;
        std::vector<int32_t> made;
    };
    const Case cases[] = {
        {1002, {1013}},             // in the core list
        {1015, {1013, 1002, 1004}}, // in the user-interface list
        {1022, {1013, 1002, 1004, 1015}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.failing);
        FILL(ModConfigMakerSlot, &MakeRecording<1013>);
        FILL(ModDokuMakerSlot, &MakeRecording<1002>);
        FILL(ModCompMakerSlot, &MakeRecording<1004>);
        FILL(ModContextMakerSlot, &MakeRecording<1015>);
        m_automatOld.Fill(&MakeRecording<1022>);
        g_failMaking = c.failing;
        Make();
        EXPECT_EQ(app->Startup(), 0x70019);
        // Made up to then and registered, none initialised.
        EXPECT_EQ(RegisteredIds(), c.made);
        EXPECT_TRUE(Calls("Init").empty());
        // The next row needs an empty manager, or the modules registered in this row would appear
        // in its list. The application is released before the manager that holds its modules.
        app.reset();
        delete g_modules;
        g_modules = new IxModuleManager;
        g_calls.clear();
    }
}

TEST_F(ApplicationStartTest, ThePlatformsAutomationSettingSetsTheModeBeforeAnyModuleStarts) {
    // The setting is reduced to off or on: "2" gives mode 1, just as "1" does, and an unset value
    // counts as 0.
    const struct {
        const char *setting;
        int32_t mode;
    } cases[] = {{nullptr, 0}, {"0", 0}, {"1", 1}, {"2", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(unset)");
        if (c.setting)
            psys::SetSettingOverride("AUTOMATION", c.setting);
        else
            psys::ClearSettingOverride("AUTOMATION");
        FILL(ModConfigMakerSlot, &MakeRecording<1013>);
        Make();
        ASSERT_EQ(app->Startup(), 0);
        EXPECT_EQ(app->GetAutomationMode(), c.mode);
        // The mode seen inside Init must equal the final one. A start that set the mode after the
        // modules would still pass the check above but not this one.
        EXPECT_EQ(g_modeAtInit[1013], c.mode);
        app.reset();
        delete g_modules;
        g_modules = new IxModuleManager;
    }
}

TEST_F(ApplicationStartTest, TheLogSwitchesOfTheIniReachTheHandlersAndTraces) {
    // The values are chosen to differ from the defaults that the next test checks, for example 80
    // against -1 for the line length and 0 against 1 for ShowError.
    WriteIni(IniPath(), "[LogFile]\nShowError=N\nMaxLineLength=80\nDatabase=3\nWebService=2\n"
                        "ComponentPlacement=1\nPlaceholders=Y\nCommand=2\n");
    Make();
    ASSERT_EQ(app->Startup(), 0);
    ASSERT_NE(app->GetErrorHandler(), nullptr);
    EXPECT_EQ(app->GetErrorHandler()->GetShowError(), 0);
    EXPECT_EQ(app->GetErrorHandler()->GetMaxLineLength(), 80);
    EXPECT_EQ(ZTDb::GetTraceLevel(), 3);
    EXPECT_EQ(ZTSoapClient::GetTraceFlags(), 2);
    EXPECT_EQ(app->GetComponentPlacementTrace(), 1);
    EXPECT_EQ(app->GetPlaceholderTrace(), 1);
    // Any non-zero number turns the command trace on.
    EXPECT_EQ(IxCmdUtils::IsCommandLogOn(), 1);
    // The command trace is process-wide and the fixture does not save it, so the test turns it off
    // itself.
    IxCmdUtils::SetCommandLog(0);
}

TEST_F(ApplicationStartTest, WithoutIniKeysTheSwitchesTakeTheirDefaults) {
    // Both switches are set to something other than their default first. The zeros below then show
    // that the start writes the defaults, not that nobody touched the values.
    ZTDb::SetTraceLevel(7);
    IxCmdUtils::SetCommandLog(1);
    Make();
    ASSERT_EQ(app->Startup(), 0);
    EXPECT_EQ(IxCmdUtils::IsCommandLogOn(), 0);
    EXPECT_EQ(app->GetErrorHandler()->GetShowError(), 1);
    EXPECT_EQ(app->GetErrorHandler()->GetMaxLineLength(), -1);
    EXPECT_EQ(ZTDb::GetTraceLevel(), 0);
    EXPECT_EQ(app->GetComponentPlacementTrace(), 0);
    EXPECT_EQ(app->GetPlaceholderTrace(), 0);
}

TEST_F(ApplicationStartTest, AnOlderInstallationsIniIsTakenOverWhenTheClientHasNone) {
    // Just the older path exists at this point. The start must use its value and also leave a copy
    // at the new path, which the last two checks cover separately.
    WriteIni(m_roaming + "/Vesk/VeskCS.ini", "[LogFile]\nMaxLineLength=60\n");
    Make();
    ASSERT_EQ(app->Startup(), 0);
    EXPECT_EQ(app->GetErrorHandler()->GetMaxLineLength(), 60);
    EXPECT_NE(ReadFile(IniPath()).find("MaxLineLength=60"), std::string::npos);
}

TEST_F(ApplicationStartTest, AnIniThatCannotBeMadeStopsTheStartBeforeAnyModule) {
    // A plain file where the client's folder belongs.
    WriteIni(m_roaming + "/zentavia/CS", "in the way");
    FILL(ModConfigMakerSlot, &MakeRecording<1013>);
    Make();
    EXPECT_NE(app->Startup(), 0);
    EXPECT_EQ(app->GetConfig(), nullptr);
    EXPECT_EQ(g_modules->GetCount(), 0);
    // The loops that need the INI run nowhere.
    EXPECT_EQ(app->LoadModuleStates(), 0);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(ApplicationStartTest, TheIniLanguageOverridesTheHostsOnlyForTheLanguagesWithTexts) {
    // Languages 2, 3 and 4 have texts and win over the host. With "Language=5" and host 2 the
    // result stays 2, and "Language=1" with host 4 stays 4.
    const struct {
        const char *ini;
        int32_t host;
        int32_t language;
        const char16_t *text;
    } cases[] = {
        {"", 3, 3, u"Insufficient RAM."},
        {"Language=4\n", 3, 4, u"Mémoire vive insuffisante."},
        {"Language=2\n", 3, 2, u"Nicht genügend Arbeitsspeicher."},
        {"Language=3\n", 2, 3, u"Insufficient RAM."},
        {"Language=5\n", 2, 2, u"Nicht genügend Arbeitsspeicher."},
        {"Language=1\n", 4, 4, u"Mémoire vive insuffisante."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.ini) + " host " + std::to_string(c.host));
        WriteIni(IniPath(), std::string("[General]\n") + c.ini);
        Make();
        ASSERT_EQ(app->Startup(), 0);
        // Started at -1 so that the 0 expected in out2 can come from nowhere but the call.
        int32_t out1 = -1, out2 = -1, out3 = -1;
        ASSERT_EQ(app->SetLanguage(c.host, c.host, out1, out2, out3), 0);
        EXPECT_EQ(app->GetTextHandler()->GetLanguage(), c.language);
        ZTWString text;
        EXPECT_EQ(app->GetText(0x70019, text), 0);
        EXPECT_EQ(U(text), c.text);
        // Follows the language finally chosen, not the host's: host 3 with "Language=2" gives
        // 20000, while host 3 with "Language=4" gives 30000.
        EXPECT_EQ(out1, c.language == 2 ? 20000 : 30000);
        EXPECT_EQ(out2, 0);
        EXPECT_EQ(out3, 113);
        app.reset();
    }
}

TEST_F(ApplicationStartTest, TheLanguageStepGivesTheSettingsLanguagesNobodyChoseAndTellsTheContext) {
    // The host says 3 and the INI says 4, so a language that was not chosen becomes 4 and a chosen
    // one stays. With the content language fixed at 2, the context hears "language 2 4", content
    // language first and code second. If both are chosen, it hears nothing.
    const struct {
        const char *name;
        bool context;
        int32_t fieldLanguage, fieldSet, code, codeSet;
        // The settings afterwards and what the context heard.
        int32_t fieldAfter, codeAfter;
        std::vector<std::string> calls;
    } cases[] = {
        {"neither chosen", true, 0, 0, 0, 0, 4, 4, {"language 4 4"}},
        {"the content language chosen", true, 2, 1, 0, 0, 2, 4, {"language 2 4"}},
        {"the code chosen", true, 0, 0, 3, 1, 4, 3, {"language 4 3"}},
        {"both chosen", true, 2, 1, 3, 1, 2, 3, {}},
        {"no context module", false, 0, 0, 0, 0, 0, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The user chose French for the interface.
        WriteIni(IniPath(), "[General]\nLanguage=4\n");
        Make();
        ASSERT_EQ(app->Startup(), 0);
        auto *config = new apptest::StandInConfig;
        config->settings.FieldLanguage = c.fieldLanguage;
        config->settings.FieldLanguageSet = c.fieldSet;
        config->settings.LanguageCode = c.code;
        config->settings.LanguageCodeSet = c.codeSet;
        apptest::StandInContext *context = c.context ? new apptest::StandInContext : nullptr;
        if (context)
            context->language.m_catalogType.ktykeyi = 77;
        int32_t a, b, d;
        ASSERT_EQ(app->SetLanguage(3, 3, a, b, d), 0);
        EXPECT_EQ(config->settings.FieldLanguage, c.fieldAfter);
        EXPECT_EQ(config->settings.LanguageCode, c.codeAfter);
        if (context) {
            EXPECT_EQ(config->settings.FieldLanguageSet, 1);
            EXPECT_EQ(config->settings.LanguageCodeSet, 1);
            EXPECT_EQ(context->calls, c.calls);
            // The rest of the context's language stays as it was.
            EXPECT_EQ(context->language.m_catalogType.ktykeyi, 77);
            // A second language step changes nothing: both are set now.
            ASSERT_EQ(app->SetLanguage(2, 2, a, b, d), 0);
            EXPECT_EQ(context->calls, c.calls);
        } else {
            // Without a context the step leaves the settings alone: the languages stay 0 and are
            // not marked as chosen.
            EXPECT_EQ(config->settings.FieldLanguageSet, 0);
        }
        app.reset();
        delete g_modules;
        g_modules = new IxModuleManager;
    }
}

TEST_F(ApplicationStartTest, TheLanguageStepOpensTheLogWithTheIniName) {
    WriteIni(IniPath(), "[LogFile]\nFileName=Run1\nClearOnStart=0\n");
    // A log kept from an earlier run: without ClearOnStart it stays.
    const std::string log = m_roaming + "/zentavia/CS/Run1.log";
    // The folder exists already because WriteIni created it for the INI. The log shares that
    // folder and takes its name from FileName with ".log" added.
    std::ofstream(log, std::ios::binary) << "earlier\r\n";
    Make();
    ASSERT_EQ(app->Startup(), 0);
    int32_t a, b, c;
    ASSERT_EQ(app->SetLanguage(3, 3, a, b, c), 0);
    const std::u16string path = U(app->GetErrorHandler()->GetLogPath());
    EXPECT_TRUE(path.ends_with(u"CS/Run1.log") || path.ends_with(u"CS\\Run1.log")) << testsupport::Narrow(ZTWString(path.c_str()));
    std::ifstream in(log, std::ios::binary);
    std::string first;
    std::getline(in, first);
    // The first line is the old one, so the log was kept and not emptied. getline removes the line
    // feed but leaves the carriage return, hence the "\r".
    EXPECT_EQ(first, "earlier\r");
}

TEST_F(ApplicationStartTest, TheHostsHooksRunOverTheModulesAsEachSaysWhereItStops) {
    FILL(ModConfigMakerSlot, &MakeRecording<1013>);
    FILL(ModDokuMakerSlot, &MakeRecording<1002>);
    FILL(ModCompMakerSlot, &MakeRecording<1004>);
    Make();
    ASSERT_EQ(app->Startup(), 0);
    // Scripted after Startup, and all on the middle module of three. A hook that stops at an error
    // then shows 1013 and 1002, and one that carries on would also show 1004.
    g_results["1002:StartHook"] = 0x90001;
    g_results["1002:CreatePalettes"] = 0x90002;
    g_results["1002:PrepareQuit"] = 0x90003;
    g_results["1002:LateStartHook"] = 0x90004;

    // The start hook stops at the first error and answers it.
    EXPECT_EQ(app->StartHook(), 0x90001);
    EXPECT_EQ(Calls("StartHook"), (std::vector<std::string>{"1013", "1002"}));
    // The palettes stop the later modules' palettes, not the start.
    EXPECT_EQ(app->CreatePalettes(), 0);
    EXPECT_EQ(Calls("CreatePalettes"), (std::vector<std::string>{"1013", "1002"}));
    EXPECT_NE(app->GetProgressNotifier(), nullptr);
    // State and feature hooks reach every module.
    EXPECT_EQ(app->LoadModuleStates(), 0);
    EXPECT_EQ(app->SaveModuleStates(), 0);
    EXPECT_EQ(Calls("LoadState"), (std::vector<std::string>{"1013", "1002", "1004"}));
    EXPECT_EQ(Calls("SaveState"), (std::vector<std::string>{"1013", "1002", "1004"}));
    // The version step: the late start stops at the error and the version step goes on to the
    // feature table.
    EXPECT_EQ(app->InitVersion(), 0);
    EXPECT_EQ(Calls("LateStartHook"), (std::vector<std::string>{"1013", "1002"}));
    EXPECT_EQ(Calls("FillFeatureTable"), (std::vector<std::string>{"1013", "1002", "1004"}));
    int32_t product = 0, major = 0, minor = 0, build = 0;
    app->GetVersion(product, major, minor, build);
    EXPECT_EQ(product, 307);
    EXPECT_EQ(major, 4);
    EXPECT_EQ(minor, 13);
    EXPECT_EQ(build, 226);

    EXPECT_EQ(app->IsClosing(), 0);
    // The error from module 1002 ends the round, but the caller still gets 0 and the application
    // counts as closing from here on.
    EXPECT_EQ(app->PrepareQuit(), 0);
    EXPECT_EQ(app->IsClosing(), 1);
    EXPECT_EQ(Calls("PrepareQuit"), (std::vector<std::string>{"1013", "1002"}));
}

TEST_F(ApplicationStartTest, TheShutdownReleasesTheHandlersAndTheIni) {
    Make();
    ASSERT_EQ(app->Startup(), 0);
    // The object itself stays alive after Shutdown, so the getters below can be asked what was
    // released.
    ASSERT_EQ(app->Shutdown(), 0);
    EXPECT_EQ(app->IsClosing(), 1);
    EXPECT_EQ(app->GetTextHandler(), nullptr);
    EXPECT_EQ(GetApplicationTextHandler(), nullptr);
    EXPECT_EQ(app->GetErrorHandler(), nullptr);
    EXPECT_EQ(SubErrHand::GetInstance(), nullptr);
    EXPECT_EQ(app->GetConfig(), nullptr);
    EXPECT_EQ(app->GetRestWebService(), nullptr);
    // Filled beforehand to show that GetText without a text handler answers 0 and does not touch
    // the caller's string.
    ZTWString text(u"left");
    EXPECT_EQ(app->GetText(0x70019, text), 0);
    EXPECT_EQ(U(text), u"left");
    // Without an INI the feature hooks are not run.
    IxPaletteSetConfig features;
    app->FillFeatureTable(features);
    EXPECT_TRUE(Calls("FillFeatureTable").empty());
}

TEST_F(ApplicationStartTest, WithoutAModuleManagerNoModuleIsMadeAndTheHooksAnswerZero) {
    FILL(ModConfigMakerSlot, &MakeRecording<1013>);
    // Empties the session slot over the fixture's own guard until the test ends. The managers
    // still exist, but the application cannot reach them, so g_modules stays at zero although a
    // maker is filled.
    testsupport::ScopedSlot<IxSessionData> noSession(IxSessionDataSlot);
    Make();
    EXPECT_EQ(app->Startup(), 0);
    EXPECT_EQ(app->StartHook(), 0);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(g_modules->GetCount(), 0);
}

TEST_F(ApplicationStartTest, TheSmallSlotsKeepWhatTheyAreGiven) {
    Make();
    // The setters answer the previous value: setting 1 gives back 0, and setting 0 then gives back
    // 1. No Startup is needed for any check in this test.
    EXPECT_EQ(app->SetAutomationMode(1), 0);
    EXPECT_EQ(app->SetAutomationMode(0), 1);
    EXPECT_EQ(app->SetBusy(1), 0);
    EXPECT_EQ(app->IsBusy(), 1);
    EXPECT_EQ(app->SetBusy(0), 1);
    app->SetOpeningDocument(1);
    EXPECT_EQ(app->IsOpeningDocument(), 1);
    // The version parts are -1 until the version step.
    int32_t product = 0, major = 0, minor = 0, build = 0;
    app->GetVersion(product, major, minor, build);
    EXPECT_EQ(product, -1);
    EXPECT_EQ(build, -1);
    // A configuration is copied, not shared.
    ZTDatabaseConfig config(0);
    ASSERT_NE(config.AddSection(ZTWString(u"demo"), 0), nullptr);
    app->SetDatabaseConfig(config);
    // Clearing the caller's object after handing it over shows that the application holds its own
    // sections.
    config.Clear();
    EXPECT_NE(app->GetDatabaseConfig()->FindSection(ZTWString(u"demo")), nullptr);
    // Nothing unattended runs without the modules that run it.
    EXPECT_EQ(app->IsInteractive(), 1);
    // The plug-in object of the framework is the application.
    EXPECT_EQ(IxPlugin::Get(), app.get());
    EXPECT_EQ(IxPlugin::GetPluginId(), 0xAD200);
    EXPECT_EQ(U(app->GetName()), u"VESK CS");
    EXPECT_EQ(U(app->GetConfigName()), u"CS");
}

// The pictures library's view of the application: made at the start before any module, kept
// until the shutdown; a maker that makes none ends the start.
TEST_F(ApplicationStartTest, TheStartMakesThePictureInterfaceBeforeTheModulesAndTheShutdownDeletesIt) {
    FILL(ModConfigMakerSlot, &MakeRecording<1013>);
    {
        // The guard outlives the Shutdown below, so the interface is made and deleted while the
        // same maker is in place.
        testsupport::ScopedSlot<PictureInterfaceMaker> pictures{CreatePictureInterfaceSlot, &MakePictureInterface};
        Make();
        ASSERT_EQ(app->Startup(), 0);
        auto *made = dynamic_cast<CiPicIFace *>(app->GetPictureInterface());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetErrorHandler(), app->GetErrorHandler()) << "it answers for this application";
        EXPECT_EQ(made->GetIniConfig(), app->GetConfig());
        ASSERT_EQ(app->Shutdown(), 0);
        EXPECT_EQ(app->GetPictureInterface(), nullptr);
        app.reset();
        delete g_modules;
        // Module 1013 was registered in this block. Without a fresh manager it would still be
        // listed when the next block expects no modules.
        g_modules = new IxModuleManager;
        g_calls.clear();
    }
    {
        testsupport::ScopedSlot<PictureInterfaceMaker> none{
            CreatePictureInterfaceSlot, [](IModuleApp *) -> IPictureInterface * { return nullptr; }};
        Make();
        // The same code as for a module that cannot be made, though here the start ends before the
        // first module maker is called.
        EXPECT_EQ(app->Startup(), 0x70019);
        EXPECT_TRUE(RegisteredIds().empty()) << "no module is made";
    }
    // Without a maker the application has none and starts all the same.
    Make();
    // Both guards are gone, so the slot is back to how it was before the test. A missing maker is
    // accepted, unlike a maker that answers null.
    ASSERT_EQ(app->Startup(), 0);
    EXPECT_EQ(app->GetPictureInterface(), nullptr);
}

} // namespace application_start_test
