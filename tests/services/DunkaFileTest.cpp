// The Dunka edition's file manager: images from plain URLs straight into the cache, the file
// server's requests unchanged around them.
#include "services/vfs/DunkaFileManager.h"
#include "services/vfs/DunkaVfsHttpAccess.h"

#include "base/core/object/ZTErrors.h"
#include "tests/services/VfsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace dunka_file_test {

using servicestest::LocalOf;
using servicestest::RandomBytes;

// An image the format detection knows by its first bytes, of the given size.
std::string Png(std::size_t size, uint32_t seed) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    return bytes + RandomBytes(size - bytes.size(), seed);
}

class DunkaFile : public servicestest::VfsFixture {
protected:
    void SetUp() override {
        VfsFixture::SetUp();
        std::filesystem::create_directories(folder.Local("cache"));
        std::filesystem::create_directories(folder.Local("store/dunka"));
        param.cacheLog = 1;
    }
    std::string Url(const std::string &rest, const char *scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(server.port) + rest;
    }
    int32_t Fetch(int32_t key, const std::string &url, ZTWPath &path, int32_t version = 1) {
        return dunka.Get(key, ZTString(url.c_str()), 4, path, version);
    }

    DunkaFileManager dunka;
};

TEST_F(DunkaFile, InitializeWantsTheCacheFolderAndMakesTheStartFolders) {
    param.cachePath = servicestest::PathOf(folder.Local("nocache"));
    EXPECT_EQ(dunka.Initialize(param, nullptr, nullptr), 0xF0023);
    EXPECT_FALSE(std::filesystem::exists(folder.Local("nocache")));
    EXPECT_EQ(log.Count("DunkaFileManager: Initialize failed"), 1);

    param.cachePath = servicestest::PathOf(folder.Local("cache"));
    log.ClearLines();
    ASSERT_EQ(dunka.Initialize(param, nullptr, nullptr), 0) << log.All();
    for (int32_t type : {0, 1, 2, 15, 3, 4, 11, 7, 8}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(std::filesystem::is_directory(LocalOf(dunka.GetCacheFolder(type))));
    }
    // The other types' folders come when first used.
    EXPECT_FALSE(std::filesystem::exists(folder.Local("cache/medjob")));
    EXPECT_EQ(log.Count("DunkaFileManager: Initialize OK"), 1) << log.All();
    EXPECT_EQ(log.Count(std::string("User=") + servicestest::kUser), 1);
    EXPECT_EQ(log.Count(servicestest::kPassword), 0);
}

TEST_F(DunkaFile, AnImageComesFromItsUrlIntoTheCacheWithTheExtensionOfItsFormat) {
    ASSERT_EQ(dunka.Initialize(param, nullptr, nullptr), 0) << log.All();
    // Two full blocks and a read that finds the end.
    const std::string bytes = Png(32768, 7);
    folder.Write("store/dunka/pic", bytes);
    ZTWPath path;
    ASSERT_EQ(Fetch(4711, Url("/dunka/pic?size=big&back=http://elsewhere/"), path), 0) << log.All();
    EXPECT_EQ(LocalOf(path), LocalOf(dunka.GetCachePath(4711, 4, 1)) + ".png");
    EXPECT_EQ(folder.Read(LocalOf(path).substr(folder.Path().size() + 1)), bytes);
    // The path and its query go out unchanged.
    EXPECT_GE(log.Count("/dunka/pic?size=big&back=http://elsewhere/"), 1) << log.All();
    EXPECT_EQ(dunka.GetNewFileCount(), 1);
}

TEST_F(DunkaFile, ACachedVersionIsAnsweredWithoutTheServerOrATouch) {
    ASSERT_EQ(dunka.Initialize(param, nullptr, nullptr), 0);
    folder.Write("store/dunka/a.png", Png(100, 1));
    ZTWPath first;
    ASSERT_EQ(Fetch(12, Url("/dunka/a.png"), first), 0) << log.All();
    const auto stamp = std::filesystem::file_time_type::clock::now() - std::chrono::hours(5);
    std::filesystem::last_write_time(LocalOf(first), stamp);
    std::filesystem::remove(folder.Local("store/dunka/a.png"));
    log.ClearLines();
    ZTWPath second;
    ASSERT_EQ(Fetch(12, Url("/dunka/a.png"), second), 0) << log.All();
    EXPECT_EQ(LocalOf(second), LocalOf(first));
    EXPECT_EQ(std::filesystem::last_write_time(LocalOf(second)), stamp);
    EXPECT_EQ(log.Count("alreay in cache"), 1) << log.All();
    EXPECT_EQ(log.Count("DunkaVfsHttpAccess::GetDunka("), 0);
}

TEST_F(DunkaFile, ACancelledDownloadLeavesNoFile) {
    ASSERT_EQ(dunka.Initialize(param, nullptr, nullptr), 0);
    folder.Write("store/dunka/e.png", Png(40000, 4));
    testsupport::RecordingNotifier notifier;
    notifier.cancelAfter = 0;
    dunka.SetNotifier(&notifier);
    ZTWPath path;
    EXPECT_EQ(Fetch(20, Url("/dunka/e.png"), path), ZTErr::CMDCANC) << log.All();
    dunka.SetNotifier(nullptr);
    ASSERT_FALSE(notifier.shown.empty());
    // The display names the file type and the size in KB.
    EXPECT_NE(notifier.shown.front().first.find("hires"), std::string::npos) << notifier.shown.front().first;
    EXPECT_NE(notifier.shown.front().first.find("39"), std::string::npos) << notifier.shown.front().first;
    EXPECT_TRUE(std::filesystem::is_empty(LocalOf(dunka.GetCacheFolder(4))));
    // Without a cancel the same file arrives whole.
    ASSERT_EQ(Fetch(20, Url("/dunka/e.png"), path), 0) << log.All();
    EXPECT_EQ(std::filesystem::file_size(LocalOf(path)), 40000u);
}

TEST_F(DunkaFile, AnErrorPageIsNoImage) {
    ASSERT_EQ(dunka.Initialize(param, nullptr, nullptr), 0);
    ZTWPath path;
    EXPECT_EQ(Fetch(13, Url("/dunka/error500/b.png"), path), ZTErr::ZTHTTP_HTTPERROR);
    EXPECT_EQ(log.Detail(ZTErr::ZTHTTP_HTTPERROR), "500");
    EXPECT_TRUE(std::filesystem::is_empty(LocalOf(dunka.GetCacheFolder(4))));
    EXPECT_EQ(Fetch(14, Url("/dunka/missing.png"), path), ZTErr::ZTHTTP_HTTPERROR);
    EXPECT_TRUE(std::filesystem::is_empty(LocalOf(dunka.GetCacheFolder(4))));
}

TEST_F(DunkaFile, UrlsWithoutAPathOrWithAnotherSchemeInTheirQueryAreNotFetchedAsThat) {
    ASSERT_EQ(dunka.Initialize(param, nullptr, nullptr), 0);
    folder.Write("store/dunka/c.png", Png(100, 2));
    ZTWPath path;
    EXPECT_EQ(Fetch(15, Url(""), path), DunkaVfsHttpAccess::MALFORMED_URL);
    EXPECT_EQ(Fetch(15, "http://127.0.0.1:notaport/dunka/c.png", path), DunkaVfsHttpAccess::MALFORMED_URL);
    EXPECT_GE(log.Count("DunkaVfsHttpAccess::SetHost() Malformed URL"), 2);
    // An https address stays one, whatever its query holds: the plain server refuses the
    // handshake and nothing reaches the cache.
    EXPECT_NE(Fetch(15, Url("/dunka/c.png?from=http://x/", "https"), path), 0);
    EXPECT_TRUE(std::filesystem::is_empty(LocalOf(dunka.GetCacheFolder(4))));
}

// The scheme is found anywhere in the URL, written as it is: text before it does not hide it,
// and a scheme in capitals is none (the URL's host would then be "HTTP:").
TEST_F(DunkaFile, AUrlHasItsSchemeWhereverItStandsAndAsWritten) {
    ASSERT_EQ(dunka.Initialize(param, nullptr, nullptr), 0);
    folder.Write("store/dunka/e.png", Png(100, 4));
    const std::string hostPart = "127.0.0.1:" + std::to_string(server.port) + "/dunka/e.png";
    const struct {
        std::string url;
        int32_t expected;
    } cases[] = {
        {" http://" + hostPart, 0},
        {"url=http://" + hostPart, 0},
        {"HTTP://" + hostPart, DunkaVfsHttpAccess::MALFORMED_URL},
    };
    int32_t key = 40;
    for (const auto &c : cases) {
        ZTWPath path;
        EXPECT_EQ(Fetch(++key, c.url, path), c.expected) << c.url << "\n" << log.All();
        EXPECT_EQ(std::filesystem::exists(LocalOf(dunka.GetCachePath(key, 4, 1)) + ".png"), c.expected == 0) << c.url;
    }
}

TEST_F(DunkaFile, AfterADownloadTheFileServerIsReachedAgain) {
    // The images come from a second server, which knows neither the file server's users nor its
    // key.
    testsupport::TempFolder other("vesk-dunka");
    ASSERT_TRUE(other.Ok());
    std::filesystem::create_directories(other.Local("store/dunka"));
    servicestest::StandinServer images;
    ASSERT_TRUE(images.Start(other.Path(), {"--store", other.Local("store")},
                             {{"VESK_CIPHER_KEY", "fedcbaZYXWVUTSRQPONMLKJIHGFEDCBA9876543210"}}));
    other.Write("store/dunka/d.png", Png(500, 3));

    ASSERT_EQ(dunka.Initialize(param, nullptr, nullptr), 0);
    ZTWPath path;
    ASSERT_EQ(dunka.Get(16, ZTString(("http://127.0.0.1:" + std::to_string(images.port) + "/dunka/d.png").c_str()), 4,
                        path, 1),
              0)
        << log.All();
    EXPECT_EQ(dunka.Put(17, 0, Source("doc.bin", "document"), 1, 0, 0, 0), 0) << log.All();
    ZTWPath document;
    EXPECT_EQ(dunka.Get(17, 0, document, 1, 0, 0, nullptr), 0) << log.All();
    EXPECT_EQ(folder.Read(LocalOf(document).substr(folder.Path().size() + 1)), "document");
    // A failed Dunka download sets the connection back too.
    EXPECT_NE(dunka.Get(18, ZTString(("http://127.0.0.1:" + std::to_string(images.port) + "/dunka/none.png").c_str()),
                        4, path, 1),
              0);
    EXPECT_EQ(dunka.Put(19, 0, Source("doc2.bin", "second"), 1, 0, 0, 0), 0) << log.All();
}

} // namespace dunka_file_test
