// A file manager wired to a stand-in file server with its own store, export folder, users and
// cipher key, a cache folder, and a recording log.
#pragma once

#include "tests/support/RecordingNotifier.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Settings.h"
#include "services/vfs/FileManager.h"
#include "services/vfs/VeskVfsHttpAccess.h"
#include "tests/services/StandinServer.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace servicestest {

inline const char *const kTestKey = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
// Names and passwords with every character the request escapes.
inline const char *const kUser = "ed=it&\\or";
inline const char *const kPassword = "p&w=d\\1";

using testsupport::PathOf;

inline std::string LocalOf(const ZTWPath &path) {
    return VfsLocalPath(path);
}

// The standard fixes the output of mt19937, so one seed gives the same bytes on every run and
// platform. Each byte is the low eight bits of one draw, so zero bytes can occur.
inline std::string RandomBytes(size_t n, uint32_t seed) {
    std::mt19937 random(seed);
    std::string out(n, '\0');
    for (char &c : out)
        c = static_cast<char>(random() & 0xFF);
    return out;
}

using testsupport::RecordingNotifier;

// SetUp starts the server and fills param but does not call Init, so a test can still change param
// first, as with cacheLog. SetUp itself reads extraArgs and cipherKey, so these must be set
// earlier, for example in a derived constructor.
class VfsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        psys::SetSettingOverride("CIPHER_KEY", cipherKey);
        std::filesystem::create_directories(folder.Local("store"));
        std::filesystem::create_directories(folder.Local("export"));
        // Must come before hostUrl is built, which needs the port of the running server. If the
        // start fails, GoogleTest skips the test body but still runs TearDown.
        ASSERT_TRUE(StartServer(extraArgs));
        param.cachePath = PathOf(folder.Local("cache"));
        param.userName = ZTString(kUser);
        param.password = ZTString(kPassword);
        param.hostUrl = ZTString(("http://127.0.0.1:" + std::to_string(server.port) + "/servlet/vfs").c_str());
        param.cacheEntries = 200;
        param.numberOfFileVersions = 1;
        param.timeout = 10;
        param.tryLater = 0;
    }

    // Without this the key would stay in force for later tests in the same process.
    void TearDown() override { psys::ClearSettingOverride("CIPHER_KEY"); }

    bool StartServer(const std::vector<std::string> &extra) {
        std::vector<std::string> args = {"--store",  folder.Local("store"),
                                         "--export", folder.Local("export"),
                                         "--user",   std::string(kUser) + ":" + kPassword};
        args.insert(args.end(), extra.begin(), extra.end());
        return server.Start(folder.Path(), args, {{"VESK_CIPHER_KEY", cipherKey}});
    }

    int32_t Init() { return manager.Initialize(param, nullptr, nullptr); }

    // A file in the test folder to upload.
    ZTWPath Source(const std::string &name, const std::string &bytes) { return PathOf(folder.Write(name, bytes)); }

    std::vector<std::string> Requests() {
        std::vector<std::string> lines;
        // Splits the reply at newlines: "a\nb\n" gives two entries without an empty third, and an
        // empty reply gives none.
        std::istringstream in(server.Control("vfs plain"));
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line);
        return lines;
    }

    // Cache files named by the pattern with ascending dates, oldest first.
    void Fill(const std::string &type, int count, const std::function<std::string(int)> &name) {
        const std::string dir = folder.Local("cache/" + type);
        std::filesystem::create_directories(dir);
        // File i is dated i seconds after this base, so 151 files span 150 seconds and all lie
        // well in the past.
        const auto base = std::filesystem::file_time_type::clock::now() - std::chrono::hours(100);
        for (int i = 0; i < count; ++i) {
            const std::string path = folder.Write("cache/" + type + "/" + name(i), "x");
            // Set explicitly because files written in quick succession could otherwise share a
            // date and have no defined order.
            std::filesystem::last_write_time(path, base + std::chrono::seconds(i));
        }
    }
    size_t CountFiles(const std::string &type) {
        size_t n = 0;
        // Looks at this folder only, not below it, and throws if the folder does not exist.
        for (const auto &entry : std::filesystem::directory_iterator(folder.Local("cache/" + type)))
            n += entry.is_regular_file() ? 1 : 0;
        return n;
    }

    // Members are destroyed in reverse order, so the folder outlasts the manager, the server and
    // the log.
    testsupport::TempFolder folder{"vesk-vfs"};
    // More arguments of the server that SetUp starts, and the key it shares with the clients.
    std::vector<std::string> extraArgs;
    std::string cipherKey = kTestKey;
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    StandinServer server;
    FileManagerParam param;
    FileManager manager;
};

} // namespace servicestest
