#include "platform/hostsim/app/HostApp.h"

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/hostsim/cmd/Alerts.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/documents/HostQuit.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/ui/HostUI.h"

namespace hostsim::app {

namespace host_app {

// Makes the folder and the missing ones above it, each one made owner-only; false with the reason.
bool MakeFolders(const std::string &path, std::string &error) {
    std::string sofar;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t end = path.find('/', pos);
        if (end == std::string::npos)
            end = path.size();
        sofar = path.substr(0, end);
        pos = end + 1;
        if (sofar.empty())
            continue;
        struct stat st;
        if (stat(sofar.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) {
                error = sofar + " is not a folder";
                return false;
            }
            continue;
        }
        if (mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot make " + sofar + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

// The folder as an absolute path without a trailing slash (it need not exist).
std::string Absolute(const std::string &path) {
    std::string whole = path;
    if (whole.empty() || whole[0] != '/') {
        char buffer[4096];
        if (getcwd(buffer, sizeof buffer))
            whole = std::string(buffer) + "/" + path;
    }
    while (whole.size() > 1 && whole.back() == '/')
        whole.pop_back();
    return whole;
}

std::string Hex(uint32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", code);
    return text;
}

// An alert's text is its first line; the lines after it are its detail.
void SplitAlertText(const std::string &all, std::string &text, std::string &detail) {
    const size_t newline = all.find_first_of("\r\n");
    text = all.substr(0, newline);
    detail.clear();
    if (newline == std::string::npos)
        return;
    size_t pos = newline;
    while (pos < all.size()) {
        while (pos < all.size() && (all[pos] == '\r' || all[pos] == '\n'))
            ++pos;
        const size_t end = all.find_first_of("\r\n", pos);
        const std::string line = all.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (!line.empty())
            detail += (detail.empty() ? "" : " / ") + line;
        pos = end == std::string::npos ? all.size() : end;
    }
}

void PrintAlert(std::ostream &err, const AlertRecord &alert) {
    std::string text, detail;
    SplitAlertText(alert.text, text, detail);
    std::string button = std::to_string(alert.answer);
    if (alert.answer >= 1 && static_cast<size_t>(alert.answer) <= alert.buttons.size())
        button = alert.buttons[static_cast<size_t>(alert.answer) - 1];
    err << "alert " << alert.kind << (alert.shown ? "" : " (not shown)") << ": " << text << " | detail: " << detail
        << " | button: " << button << std::endl;
}

uint64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Wait(uint32_t milliseconds) {
    timespec request{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    // A signal ends the wait early; the loop then sees it.
    (void)nanosleep(&request, nullptr);
}

// Settings that the plug-in's own copy of the platform layer reads from the environment.
bool PrepareEnvironment(const HostAppOptions &options, std::string &profile, std::ostream &err) {
    std::string error;
    profile = Absolute(options.profile);
    // The roaming map keeps ';' and '=' between its entries and names.
    if (profile.find(';') != std::string::npos) {
        err << "layout-host: the profile folder's path may not hold ';'" << std::endl;
        return false;
    }
    if (!MakeFolders(profile, error) || !MakeFolders(profile + "/roaming", error)) {
        err << "layout-host: " << error << std::endl;
        return false;
    }
    setenv("VESK_ROAMING_APPDATA", (profile + "/roaming").c_str(), 1);
    setenv("VESK_ROAMING_FOLDERS", (std::string(kMakerFolder) + "=" + profile).c_str(), 1);
    if (!options.home.empty())
        setenv("HOME", Absolute(options.home).c_str(), 1);
    if (!options.hostProfile.empty())
        setenv("VESK_HOSTSIM_PROFILE", Absolute(options.hostProfile).c_str(), 1);
    if (!options.appFolder.empty())
        setenv("VESK_HOSTSIM_APP_FOLDER", Absolute(options.appFolder).c_str(), 1);
    if (options.locale)
        setenv("VESK_HOSTSIM_UI_LOCALE", std::to_string(*options.locale).c_str(), 1);
    // The option decides, whatever the environment held before.
    setenv("VESK_AUTOMATION", options.automation ? "1" : "0", 1);
    return true;
}

enum class QuitReason { Signal, Idle, Time };

// The host's quit path: the quit receivers are asked, then the documents close and the session
// ends. A quit the plug-in refuses ends the run anyway when a signal or the time limit asked.
bool Quit(QuitReason reason, std::ostream &err) {
    if (AskToQuit()) {
        ShutDownApplication();
        return true;
    }
    if (reason == QuitReason::Idle)
        return false;
    err << "layout-host: the plug-in refused to quit; the session ends all the same" << std::endl;
    ShutDownApplication();
    return true;
}

} // namespace host_app

int32_t HostApp::Run(const HostAppOptions &options, std::ostream &err, const volatile std::sig_atomic_t *stop) {
    using namespace host_app;
    std::string profile;
    if (!PrepareEnvironment(options, profile, err))
        return kExitBadOptions;

    UseHostUI();
    HostRuntime::Reset();
    HostQuit::Reset();
    HostRuntime &runtime = HostRuntime::Get();
    // The program composes with the fonts its output draws with, so that lines, overset and
    // fitting are what the PDF shows.
    runtime.SetTextMetrics(HostRuntime::TextMetrics::kRealFonts);
    for (uint32_t id : options.plugInsPresent)
        runtime.SetPlugInPresent(id, true);

    std::optional<AlertRecord> firstError;
    HostAlerts::Get().SetListener([&err, &firstError](const AlertRecord &alert) {
        PrintAlert(err, alert);
        if (!firstError && alert.kind == "error")
            firstError = alert;
    });

    IdlePump &pump = IdlePump::Get();
    if (options.virtualClock) {
        pump.UseVirtualClock(SteadyMilliseconds());
        if (options.virtualStart)
            pump.SetVirtualWallClock(*options.virtualStart);
    }
    const uint64_t started = pump.Now();

    std::string error;
    if (!runtime.LoadPlugIn(options.plugIn, error)) {
        err << "layout-host: " << (error.empty() ? "the plug-in did not load" : error) << std::endl;
        HostRuntime::Reset();
        return kExitNotLoaded;
    }
    // The host's start-up service leaves the code of a start step that failed as the global error.
    if (const ErrorCode failed = CommandProcessor::Get().GetError(); failed != kSuccess) {
        err << "layout-host: start-up failed: " << Hex(static_cast<uint32_t>(failed));
        if (firstError) {
            std::string text, detail;
            SplitAlertText(firstError->text, text, detail);
            err << ": " << text;
            if (!detail.empty())
                err << " (" << detail << ")";
        }
        err << std::endl;
        ShutDownApplication();
        return kExitStartFailed;
    }

    uint32_t quietPasses = 0;
    std::vector<IDataBase *> documents = HostDocuments::Get().GetDocuments();
    for (;;) {
        const uint64_t passStart = pump.Now();
        (void)pump.RunIdle();
        const int32_t commands = pump.GetLastScheduledCount();
        // Printed as they came; the record need not grow over a long run.
        (void)HostAlerts::Get().TakeAlerts();
        // A quit the plug-in asked for waits for this loop: the plug-in is unloaded by it.
        if (HostQuit::RunPending())
            return HostQuit::HasFailed() ? kExitWorkFailed : kExitQuit;
        if (stop && *stop) {
            if (Quit(QuitReason::Signal, err))
                return kExitQuit;
        }
        std::vector<IDataBase *> now = HostDocuments::Get().GetDocuments();
        quietPasses = commands == 0 && now == documents ? quietPasses + 1 : 0;
        documents = std::move(now);
        if (options.exitWhenIdle && quietPasses >= *options.exitWhenIdle) {
            if (Quit(QuitReason::Idle, err))
                return kExitQuit;
            quietPasses = 0;
        }
        if (options.quitAfterSeconds && pump.Now() - started >= uint64_t{*options.quitAfterSeconds} * 1000) {
            Quit(QuitReason::Time, err);
            return kExitQuitAfter;
        }
        if (options.virtualClock)
            pump.Advance(options.idleMilliseconds);
        else
            // A task runs when it asked to, counted from the start of the pass that ran it, not
            // an interval after the pass: the work of a pass must not stretch the next wait.
            Wait(static_cast<uint32_t>(pump.MillisecondsToNextPass(passStart, options.idleMilliseconds)));
    }
}

} // namespace hostsim::app
