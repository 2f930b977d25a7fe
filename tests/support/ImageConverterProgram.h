// The image-converter stand-in as the editing program that the registry names: a test that
// converts over DDE makes one in its folder, and on leaving asks every started instance to end
// and puts the environment and the registry back.
#pragma once

#include "platform/sys/DdeClient.h"
#include "platform/sys/Dde.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Registry.h"
#include "tests/support/ScopedEnv.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class ImageConverterProgram {
public:
    // The program is the stand-in's executable; `folder` takes its link, the DDE folder, the
    // registry file and the converter's work folder.
    ImageConverterProgram(const std::string &program, const std::string &folder) {
        namespace fs = std::filesystem;
        const std::string bin = folder + "/editor/13.0";
        fs::create_directories(bin);
        fs::create_directories(folder + "/convert");
        fs::create_symlink(program, bin + "/Photoshp.exe");
        std::u16string shown;
        m_ok = psys::MapToWindowsPath(bin, shown);
        std::string windows;
        for (const char16_t c : shown)
            windows += c == u'\\' ? std::string("\\\\") : std::string(1, static_cast<char>(c));
        std::ofstream(folder + "/registry.txt") << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Adobe\\Photoshop\\13.0]\n"
                                                << "\"ApplicationPath\"=\"" << windows << "\\\\\"\n";
        m_env.push_back(std::make_unique<ScopedEnv>("VESK_DDE_DIR", folder + "/dde"));
        m_env.push_back(std::make_unique<ScopedEnv>("VESK_REGISTRY_FILE", folder + "/registry.txt"));
        m_env.push_back(std::make_unique<ScopedEnv>("VESK_IMAGECONVERTER_TEMP", folder + "/convert"));
        m_env.push_back(std::make_unique<ScopedEnv>("VESK_IMAGECONVERTER_IDLE_SECONDS", "120"));
        psys::RegistryReload();
    }
    ImageConverterProgram(const ImageConverterProgram &) = delete;
    ImageConverterProgram &operator=(const ImageConverterProgram &) = delete;
    ~ImageConverterProgram() {
        for (int i = 0; i < 100 && psys::CollectDdePartners() > 0; ++i) {
            psys::DdeClient client;
            client.Connect("VeskImageConverterPlugin", "Quit", 500);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        m_env.clear();
        psys::RegistryReload();
    }

    bool Ok() const { return m_ok; }

private:
    bool m_ok = false;
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
};

} // namespace testsupport
