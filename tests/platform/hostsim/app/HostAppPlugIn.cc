// The test plug-in that layout-host loads in its tests: the framework and host libraries with a
// small plug-in object that notes what it sees into the file HOSTAPP_EVENTS names (the host is
// another process), one line an event. Scripted through the environment: HOSTAPP_FAIL names a start
// or quit hook that answers 0x90005; on idle pass HOSTAPP_ALERT_AT it asks a yes/no question, on
// HOSTAPP_SLEEP_AT it sleeps ten seconds, on HOSTAPP_QUIT_AT it asks the host to quit, on
// HOSTAPP_FAILED_QUIT_AT to quit with a failure status;
// HOSTAPP_REFUSE_QUIT makes its layout receiver refuse every quit.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ix/core/IxAlert.h"
#include "ix/core/IxIdleEventReceiver.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxUtils.h"
#include "platform/hostsim/sdk/FileUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Settings.h"
#include "tests/host/TestPlugInBoot.h"

namespace {

void Note(const std::string &event) {
    const char *file = std::getenv("HOSTAPP_EVENTS");
    if (!file)
        return;
    if (FILE *out = std::fopen(file, "a")) {
        std::fprintf(out, "%s\n", event.c_str());
        std::fclose(out);
    }
}

int32_t At(const char *setting) {
    const char *value = std::getenv(setting);
    return value ? std::atoi(value) : -1;
}

// The platform clock as this copy of the platform layer reads it.
std::string Clock(uint32_t since) {
    return "tick+" + std::to_string(psys::TickMilliseconds() - since) +
           " wall=" + std::to_string(psys::SecondsSince1970());
}

// A file's bytes through the Windows path text below the roaming application data folder; the
// local path it reached is noted too.
std::string ReadRoaming(const std::u16string &below) {
    std::u16string roaming;
    std::string local;
    if (!psys::GetKnownFolder(psys::KnownFolder::RoamingAppData, roaming) ||
        psys::MapToLocalPath(roaming + u"\\" + below, local) != 0)
        return "unmapped";
    std::string bytes;
    if (FILE *in = std::fopen(local.c_str(), "rb")) {
        char buffer[256];
        const size_t n = std::fread(buffer, 1, sizeof buffer, in);
        bytes.assign(buffer, n);
        std::fclose(in);
    } else {
        bytes = "none";
    }
    return bytes + " at " + local;
}

// Writes through the roaming folder's text as the application writes its INI file.
std::string WriteRoaming(const std::u16string &folder, const std::u16string &file) {
    std::u16string roaming;
    if (!psys::GetKnownFolder(psys::KnownFolder::RoamingAppData, roaming))
        return "no roaming folder";
    const std::u16string folderText = roaming + u"\\" + folder;
    const uint32_t made = psys::CreateFolder(folderText);
    std::string local;
    if ((made != 0 && made != psys::fserr::kAlreadyExists) || psys::MapToLocalPath(folderText + u"\\" + file, local))
        return "cannot write";
    if (FILE *out = std::fopen(local.c_str(), "wb")) {
        std::fputs("probe", out);
        std::fclose(out);
        return "wrote " + local;
    }
    return "cannot open " + local;
}

class HostAppLayout : public IxLayoutEventReceiver {
public:
    int32_t MayQuit() override {
        Note("MayQuit");
        return std::getenv("HOSTAPP_REFUSE_QUIT") ? 0 : 1;
    }
};

class HostAppIdle : public IxIdleEventReceiver {
public:
    explicit HostAppIdle(uint32_t startTick) : m_startTick(startTick) {}
    void OnIdle() override {
        ++m_passes;
        if (m_passes == 1)
            Note("first idle " + Clock(m_startTick));
        if (m_passes == At("HOSTAPP_ALERT_AT")) {
            const int32_t answer =
                IxModalAlert(ZTWString(u"Go on?\r\nThe run waits.\nFor you."), IxAlertYes | IxAlertNo, 0, IxAlertNo);
            Note(std::string("answer ") + (answer == IxAlertYes ? "yes" : answer == IxAlertNo ? "no" : "other"));
        }
        if (m_passes == At("HOSTAPP_SLEEP_AT")) {
            const uint32_t before = psys::TickMilliseconds();
            const int64_t wall = psys::SecondsSince1970();
            psys::SleepMilliseconds(10000);
            Note("slept " + std::to_string(psys::TickMilliseconds() - before) + " ms, wall +" +
                 std::to_string(psys::SecondsSince1970() - wall));
        }
        if (m_passes == At("HOSTAPP_QUIT_AT"))
            Note("quit asked " + std::to_string(IxUtils::QuitApplication()));
        if (m_passes == At("HOSTAPP_FAILED_QUIT_AT"))
            Note("failed quit asked " + std::to_string(IxUtils::QuitApplicationFailed()));
    }

private:
    uint32_t m_startTick;
    int32_t m_passes = 0;
};

class HostAppPlugin : public IxPlugin {
public:
    HostAppPlugin() : IxPlugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS")) {}

    int32_t Startup() override {
        m_startTick = psys::TickMilliseconds();
        Note(std::string("Startup automation=") + (psys::GetAutomationSetting() ? "1" : "0") +
             " wall=" + std::to_string(psys::SecondsSince1970()));
        const char *home = std::getenv("HOME");
        Note(std::string("home ") + (home ? home : ""));
        Note("probe " + WriteRoaming(u"zentavia\\CS", u"probe.txt"));
        Note("old ini " + ReadRoaming(u"Vesk\\VeskCS.ini"));
        // What the host reports of itself: its installation folder and a plug-in declared present.
        IDFile folder;
        Note(std::string("app folder ") + (FileUtils::GetAppInstallationFolder(folder) ? folder.GetPath() : "none"));
        int32_t major = 0, minor = 0;
        InterfacePtr<IPlugInDirectory> plugIns(GetExecutionContextSession());
        Note(std::string("plug-in 0xAE100 ") +
             (plugIns && (plugIns->IsPlugInPresent(0xAE100, major, minor) & 0xFFFF) ? "present" : "absent"));
        if (const int32_t err = Hook("Startup"))
            return err;
        new HostAppLayout();
        new HostAppIdle(m_startTick);
        return 0;
    }
    int32_t InitVersion() override { return Hook("InitVersion"); }
    int32_t StartHook() override { return Hook("StartHook"); }
    int32_t SetLanguage(int32_t ui, int32_t data, int32_t &a, int32_t &b, int32_t &c) override {
        a = b = c = 0;
        Note("language " + std::to_string(ui) + " " + std::to_string(data));
        return Hook("SetLanguage");
    }
    int32_t CreatePalettes() override { return Hook("CreatePalettes"); }
    int32_t LoadModuleStates() override { return Hook("LoadModuleStates"); }
    int32_t SaveModuleStates() override { return Hook("SaveModuleStates", true); }
    int32_t PrepareQuit() override { return Hook("PrepareQuit", true); }
    int32_t Shutdown() override { return Hook("Shutdown", true); }

private:
    int32_t Hook(const char *name, bool withClock = false) {
        Note(withClock ? std::string(name) + " " + Clock(m_startTick) : std::string(name));
        const char *failing = std::getenv("HOSTAPP_FAIL");
        return failing && std::string(failing) == name ? 0x90005 : 0;
    }

    uint32_t m_startTick = 0;
};

TestPlugInBoot<HostAppPlugin> gBoot;

} // namespace
