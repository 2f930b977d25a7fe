#include "platform/sys/Desktop.h"

#include "platform/sys/PrivateFolder.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace psys {

namespace {

bool ForegroundFile(std::string &path) {
    std::string folder;
    if (!PrivateFolder("DESKTOP_DIR", "vesk-desktop", folder))
        return false;
    path = folder + "/foreground";
    return true;
}

} // namespace

uint64_t ForegroundWindow() {
    std::string path;
    if (!ForegroundFile(path))
        return 0;
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    uint64_t window = 0;
    std::from_chars(text.data(), text.data() + text.size(), window);
    return window;
}

bool BringToForeground(uint64_t window) {
    std::string path;
    if (window == 0 || !ForegroundFile(path))
        return false;
    // Written aside and renamed, so that a reader meets the old window or the new one.
    const std::string aside = path + "." + std::to_string(::getpid());
    {
        std::ofstream out(aside, std::ios::trunc);
        out << window << '\n';
        if (!out.flush()) {
            std::remove(aside.c_str());
            return false;
        }
    }
    if (std::rename(aside.c_str(), path.c_str()) != 0) {
        std::remove(aside.c_str());
        return false;
    }
    return true;
}

uint64_t OwnMainWindow() {
    // One window per process, numbered apart from small test handles.
    return 0x10000u + static_cast<uint64_t>(::getpid());
}

} // namespace psys
