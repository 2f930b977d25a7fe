// Stand-in for the PDF viewer: serves its DDE service and carries out the document commands
// with qpdf. A second start while one instance serves ends at once, as the desktop program
// hands a second start over to the running one.
//
// Setting PDFVIEWER_IDLE_SECONDS: the idle time after which the program ends (0, the default:
// never).
#include "platform/pdfviewer/ViewerService.h"
#include "platform/sys/Dde.h"
#include "platform/sys/DdeServer.h"
#include "platform/sys/Settings.h"

#include <chrono>
#include <csignal>
#include <cstdlib>

namespace {

psys::DdeServer *g_server = nullptr;

void OnSignal(int) {
    if (g_server)
        g_server->Stop();
}

} // namespace

int main() {
    std::signal(SIGPIPE, SIG_IGN);
    pdfviewer::ViewerService service;
    psys::DdeServer server(service);
    uint32_t rc = server.Register("acroview");
    if (rc == psys::ddeerr::kBusy)
        return 0;
    if (rc != psys::ddeerr::kNone)
        return 1;
    g_server = &server;
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    long idleSeconds = std::atol(psys::GetSetting("PDFVIEWER_IDLE_SECONDS", "0").c_str());
    auto lastActivity = std::chrono::steady_clock::now();
    while (!service.QuitRequested() && server.Poll(idleSeconds > 0 ? 1000 : -1)) {
        auto now = std::chrono::steady_clock::now();
        if (service.TakeActivity())
            lastActivity = now;
        else if (idleSeconds > 0 && now - lastActivity > std::chrono::seconds(idleSeconds))
            break;
    }
    g_server = nullptr;
    return 0;
}
