// A demo session with the stand-in file server on loopback (its store in the test's folder),
// the file manager on it and the cache of temporary copies, for the tests of document files.
#pragma once

#include "base/io/file/ZTWFileCache.h"
#include "platform/sys/Settings.h"
#include "services/vfs/FileManager.h"
#include "tests/services/VfsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fileserversession {

const char *const kCipherKey = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
const char *const kVfsUser = "layout";
const char *const kVfsPassword = "vfs-Pass1";

template <class Session> class FileServerSession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        // A fatal failure in the base's SetUp only returns from that function, so it is checked
        // here before m_dir is used.
        if (this->HasFatalFailure())
            return;
        const std::string &dir = this->m_dir;
        std::filesystem::create_directories(dir + "/store");
        std::filesystem::create_directories(dir + "/temporary");
        psys::SetSettingOverride("CIPHER_KEY", kCipherKey);
        ASSERT_TRUE(server.Start(dir, {"--store", dir + "/store", "--user", std::string(kVfsUser) + ":" + kVfsPassword},
                                 {{"VESK_CIPHER_KEY", kCipherKey}}));
        param.cachePath = servicestest::PathOf(dir + "/cache");
        param.userName = ZTString(kVfsUser);
        param.password = ZTString(kVfsPassword);
        // Built after Start, since the port is read from the running server.
        param.hostUrl = ZTString(("http://127.0.0.1:" + std::to_string(server.port) + "/servlet/vfs").c_str());
        param.cacheEntries = 200;
        param.numberOfFileVersions = 1;
        param.timeout = 10;
        param.tryLater = 0;
        ASSERT_EQ(files.Initialize(param, nullptr, nullptr), 0) << this->log.All();
        ASSERT_EQ(temporary.Setup(servicestest::PathOf(dir + "/temporary"), 100, 300), 0);
    }

    void TearDown() override {
        // The session ends while the server still answers and the key is still set. GoogleTest
        // also calls TearDown after a failed SetUp, so Stop can run without a successful Start.
        Session::TearDown();
        server.Stop();
        psys::ClearSettingOverride("CIPHER_KEY");
    }

    servicestest::StandinServer server;
    FileManagerParam param;
    FileManager files;
    ZTWFileCache temporary;
};

} // namespace fileserversession
