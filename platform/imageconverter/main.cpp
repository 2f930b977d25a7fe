// Stand-in for the image converter plug-in inside Photoshop: serves the plug-in's DDE service
// and converts with ImageMagick. A second start while one instance serves ends at once, as the
// desktop program hands a second start over to the running one.
//
// Settings: IMAGECONVERTER_TEMP, the folder below which the private work folder is made (else
// TMPDIR, else /tmp); IMAGECONVERTER_IDLE_SECONDS, the idle time after which the program ends
// (0, the default: never).
#include "platform/imageconverter/ConverterService.h"
#include "platform/sys/Dde.h"
#include "platform/sys/DdeServer.h"
#include "platform/sys/Settings.h"

#include <Magick++.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

psys::DdeServer *g_server = nullptr;

void OnSignal(int) {
    if (g_server)
        g_server->Stop();
}

// ImageMagick's temporary files go to a folder only this user can enter.
std::string MakeWorkFolder() {
    std::string base = psys::GetSetting("IMAGECONVERTER_TEMP");
    if (base.empty()) {
        const char *tmp = std::getenv("TMPDIR");
        base = tmp && *tmp ? tmp : "/tmp";
    }
    std::string pattern = base + "/vesk-imageconverter-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return std::string();
    return pattern;
}

} // namespace

int main(int, char **argv) {
    std::signal(SIGPIPE, SIG_IGN);
    imageconverter::ConverterService service;
    psys::DdeServer server(service);
    uint32_t rc = server.Register("VeskImageConverterPlugin");
    if (rc == psys::ddeerr::kBusy)
        return 0;
    if (rc != psys::ddeerr::kNone)
        return 1;
    std::string work = MakeWorkFolder();
    if (work.empty())
        return 1;
    ::setenv("MAGICK_TEMPORARY_PATH", work.c_str(), 1);
    Magick::InitializeMagick(argv[0]);
    Magick::ResourceLimits::memory(MagickCore::MagickSizeType(256) << 20);
    Magick::ResourceLimits::map(MagickCore::MagickSizeType(512) << 20);
    Magick::ResourceLimits::disk(MagickCore::MagickSizeType(2) << 30);
    Magick::ResourceLimits::area(MagickCore::MagickSizeType(128) << 20);
    Magick::ResourceLimits::width(32768);
    Magick::ResourceLimits::height(32768);
    Magick::ResourceLimits::listLength(16);
    Magick::ResourceLimits::thread(1);

    g_server = &server;
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    long idleSeconds = std::atol(psys::GetSetting("IMAGECONVERTER_IDLE_SECONDS", "0").c_str());
    auto lastActivity = std::chrono::steady_clock::now();
    while (!service.QuitRequested() && server.Poll(idleSeconds > 0 ? 1000 : -1)) {
        auto now = std::chrono::steady_clock::now();
        if (service.TakeActivity())
            lastActivity = now;
        else if (idleSeconds > 0 && now - lastActivity > std::chrono::seconds(idleSeconds))
            break;
    }
    g_server = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    return 0;
}
