// A user at the desk in the headless host with the plug-in: the user's stand-in server, shared by
// every test of the program that logs in as that user; the profile with the stored login that
// logs in at the start; and the host driver set up for an interactive start.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "tests/plugin/host/UnattendedHostEnv.h"
#include "tests/services/StandinServer.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace plugintest {

// The stand-in server whose authorization service answers the user, started at the first ask
// and stopped when the program ends; every later ask (each test's) has it with the demo's store.
inline servicestest::SuiteStandin &DeskStandin(const std::string &user, const std::string &password) {
    static std::map<std::string, std::unique_ptr<servicestest::SuiteStandin>> servers;
    std::unique_ptr<servicestest::SuiteStandin> &server = servers[user];
    if (!server) {
        server = std::make_unique<servicestest::SuiteStandin>();
        // The web-preview service offers two templates; the asset server works off its jobs
        // only when a test says so ("assets run"); the mail sink takes the desk's mails.
        EXPECT_TRUE(server->Start(
            ("vesk-desk-standin-" + user).c_str(), user.c_str(), password.c_str(),
            {"--preview-template", "Shop", "--preview-template", "Print", "--asset-server", "manual"}, true));
    } else {
        EXPECT_TRUE(server->ResetStore());
    }
    return *server;
}

// The profile below the folder: the stored login of the user on the database through the
// stand-in, the file cache, and the further INI values.
inline void WriteDeskProfile(const testsupport::TempFolder &folder, const std::string &database,
                             servicestest::SuiteStandin &standin, const std::string &user, const std::string &password,
                             std::vector<testsupport::ProfileIniValue> values = {}) {
    testsupport::ProfileDatabase entry;
    entry.name = "demo";
    entry.driver = database;
    entry.serviceUrl = standin->Here() + "/VeskWebServices/services";
    entry.authUrl = standin->Here() + "/auth/AuthService";
    entry.sso = true;
    testsupport::TestProfile profile(folder.Local("profile"));
    std::filesystem::create_directories(folder.Local("cache"));
    std::u16string cache;
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("cache"), cache));
    values.insert(values.begin(),
                  {{"General", "DefaultConfiguration", "demo"}, {"General", "CachePath", psys::Utf16ToUtf8(cache)}});
    std::string error;
    ASSERT_TRUE(profile.WriteIni(user, password, values, error)) << error;
    ASSERT_TRUE(profile.WriteDatabaseConfig({entry}, error)) << error;
}

// The environment of an interactive start and a host driver in the English host with its own
// application folder, where the start installs the plug-in's workspaces. Nothing is loaded yet.
inline std::unique_ptr<testsupport::HostDriver>
StartDeskHost(const testsupport::TempFolder &folder, std::vector<std::unique_ptr<testsupport::ScopedEnv>> &env) {
    SetUnattendedHostEnv(folder, 1800000000, env);
    // The user at the desk: palettes are made, the stored login logs in at the start.
    env.push_back(std::make_unique<testsupport::ScopedEnv>("VESK_AUTOMATION", "0"));
    auto host = std::make_unique<testsupport::HostDriver>();
    host->KeepPinnedClock();
    host->SetUserInterfaceLocale(5);
    std::filesystem::create_directories(folder.Local("app"));
    host->SetAppFolder(folder.Local("app"));
    return host;
}

// A desk session on the folder's copy of the demo database: the host started with the user's
// stored login and the plug-in loaded, nothing idled yet. beforeLogin, if given, changes the copy
// first: the login reads the central configuration and the user's rights once.
inline void StartDeskWithPlugIn(const testsupport::TempFolder &folder, servicestest::SuiteStandin &standin,
                                const std::string &database, const std::string &user, const std::string &password,
                                const char *plugIn, std::vector<std::unique_ptr<testsupport::ScopedEnv>> &env,
                                std::unique_ptr<testsupport::HostDriver> &host,
                                const std::function<void(const std::string &database)> &beforeLogin = {}) {
    ASSERT_TRUE(standin.Running());
    ASSERT_TRUE(folder.Ok());
    standin->CopyDemoDatabase(database);
    if (beforeLogin)
        ASSERT_NO_FATAL_FAILURE(beforeLogin(database));
    host = StartDeskHost(folder, env);
    WriteDeskProfile(folder, database, standin, user, password);
    ASSERT_EQ(host->LoadPlugIn(plugIn), "");
}

// A palette set's XML as the editor stores it: a wide string in the blob.
inline std::string PaletteSetBlob(const std::u16string &xml) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex = "9001";
    const uint32_t count = static_cast<uint32_t>(xml.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        hex += digits[(count >> (shift + 4)) & 0xF];
        hex += digits[(count >> shift) & 0xF];
    }
    for (const char16_t c : xml)
        for (int shift = 12; shift >= 0; shift -= 4)
            hex += digits[(c >> shift) & 0xF];
    return "X'" + hex + "6FFF'";
}

// The end of a desk session: its open document closed, the host gone, the environment restored
// and the demo database's file let go.
inline void EndDeskSession(std::unique_ptr<testsupport::HostDriver> &host, IDataBase *db,
                           std::vector<std::unique_ptr<testsupport::ScopedEnv>> &env) {
    if (db && host && host->IsOpen(db))
        host->CloseDocument(db);
    host.reset();
    env.clear();
    testsupport::CloseSqlFile();
}

// The built document stored as version 1 of its variant file on the stand-in's file server and
// closed, then opened as the desktop hands it over in the command file, which the plug-in reads
// five seconds after the first idle. front is the document in front afterwards.
inline void OpenFromDesktop(testsupport::HostDriver &host, const testsupport::TempFolder &folder,
                            servicestest::SuiteStandin &standin, IDataBase *built, int32_t file, int32_t layout,
                            int32_t variant, IDataBase *&front, int32_t pagination = 0) {
    constexpr uint64_t kIdle = 500, kCommandPoll = 5000;
    const std::string files = standin.Folder() + "/store/doc/" + std::to_string(file);
    std::filesystem::create_directories(files);
    ASSERT_TRUE(host.SaveACopy(built, files + "/v1"));
    host.CloseDocument(built);
    std::filesystem::create_directories(folder.Local("home/zentavia"));
    std::ofstream(folder.Local("home/zentavia/zent-layout-app-cmd.txt"))
        << "cmd=OpenDoc&dvakey=" << layout << "&kavkey=" << variant
        << (pagination ? "&pavkey=" + std::to_string(pagination) : std::string()) << "\r\n";
    host.RunIdle(kIdle);
    host.RunIdle(kCommandPoll);
    for (int i = 0; i < 6; ++i)
        host.RunIdle(kIdle);
    front = host.FrontDocument();
}

// A palette's window known to the drawing while this lives, as a shown palette is on the screen.
class PaletteOnScreen {
public:
    PaletteOnScreen(testsupport::HostDriver &driver, WidgetID panel) : m_driver(driver), m_window(driver.Panel(panel)) {
        while (IPMUnknown *parent = hostsim::ui::ParentOf(m_window))
            m_window = parent;
        m_driver.Drawing().AddWindow(m_window);
    }
    ~PaletteOnScreen() { m_driver.Drawing().RemoveWindow(m_window); }
    PaletteOnScreen(const PaletteOnScreen &) = delete;
    PaletteOnScreen &operator=(const PaletteOnScreen &) = delete;
    IPMUnknown *Window() const { return m_window; }

private:
    testsupport::HostDriver &m_driver;
    IPMUnknown *m_window;
};

// The next message boxes are answered with their preset button, their texts added to shown.
inline void AnswerDefault(testsupport::HostDriver &host, WidgetID messageText, std::vector<std::string> &shown) {
    host.ScriptDo([&shown, messageText](IWindow *dialog) {
        shown.push_back(psys::Utf16ToUtf8(hostsim::user::ShownText(dialog, messageText)));
        hostsim::user::PressDefault(dialog);
    });
}

// Opening a document with an open correction warns once; the warning is answered with OK and its
// text added to shown.
constexpr char kUnfinishedCorrections[] = "This document contains some unfinished corrections!";
inline void AnswerUnfinishedCorrections(testsupport::HostDriver &host, std::vector<std::string> &shown) {
    AnswerDefault(host, 0xAD516, shown);
}

// Clicks a palette's button and answers each message box it brings with its preset button,
// adding the boxes' texts to shown.
inline void ClickAnsweringDefault(testsupport::HostDriver &host, WidgetID panel, WidgetID button, WidgetID messageText,
                                  std::vector<std::string> &shown, uint64_t idleStep) {
    AnswerDefault(host, messageText, shown);
    ASSERT_TRUE(host.ClickInPanel(panel, button));
    host.RunIdle(idleStep);
}

// Each alert the host showed since the last look is a failure, named by when it came if given.
inline void FailOnAlerts(testsupport::HostDriver &host, const std::string &when = std::string()) {
    for (const hostsim::AlertRecord &alert : host.TakeAlerts())
        ADD_FAILURE() << (when.empty() ? "alert: " : "alert at " + when + ": ") << alert.text;
}

} // namespace plugintest
