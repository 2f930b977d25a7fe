// The file manager's cache in front of the stand-in file server: hits and misses, versions,
// uploads with lock and master, and trimming.
#include "base/core/object/ZTErrors.h"
#include "tests/services/VfsFixture.h"

#include <chrono>

namespace file_cache_test {

using servicestest::LocalOf;
using servicestest::RandomBytes;
using servicestest::VfsFixture;
namespace fs = std::filesystem;

std::string NameOf(const ZTWPath &path) {
    return fs::path(LocalOf(path)).filename().string();
}

using FileCache = VfsFixture;

TEST_F(FileCache, DocumentIsDownloadedOnceThenServedFromTheCache) {
    ASSERT_EQ(Init(), 0) << log.All();
    const std::string bytes = RandomBytes(30000, 7);
    ASSERT_EQ(manager.Put(12, 0, Source("new.dku", bytes), 3, 0, 1, 0), 0) << log.All();
    ZTWPath path;
    int32_t downloaded = 0;
    ASSERT_EQ(manager.Get(12, 0, path, 3, 0, 0, &downloaded), 0) << log.All();
    EXPECT_EQ(downloaded, 1);
    EXPECT_EQ(LocalOf(path), folder.Local("cache/doc/k12v3.dku"));
    EXPECT_EQ(folder.Read("cache/doc/k12v3.dku"), bytes);

    ASSERT_EQ(manager.Get(12, 0, path, 3, 0, 0, &downloaded), 0);
    EXPECT_EQ(downloaded, 0);
    EXPECT_EQ(server.Stat("cmd.Get"), 1);
    // No transfer file stays behind.
    EXPECT_EQ(CountFiles("doc"), 1u);

    // A missing file is an error with the cache name as detail, and leaves nothing.
    EXPECT_EQ(manager.Get(77, 0, path, 1, 0, 0, &downloaded), VfsErr::FILE_NOT_FOUND);
    EXPECT_EQ(log.Detail(VfsErr::FILE_NOT_FOUND), "k77v1.dku");
    EXPECT_EQ(CountFiles("doc"), 1u);
}

// A copy its reader refused leaves the cache, told as just fetched or as held before; the next
// Get fetches the file server's file anew. A file outside the type's folder is no cached copy.
TEST_F(FileCache, ARefusedCopyLeavesTheCacheAndSaysWhereItCameFrom) {
    ASSERT_EQ(Init(), 0) << log.All();
    const std::string bytes = RandomBytes(3000, 5);
    ASSERT_EQ(manager.Put(12, 0, Source("new.dku", bytes), 3, 0, 1, 0), 0) << log.All();
    ZTWPath path;
    int32_t downloaded = 0, fromServer = -1;
    ASSERT_EQ(manager.Get(12, 0, path, 3, 0, 0, &downloaded), 0) << log.All();
    ASSERT_EQ(downloaded, 1);
    EXPECT_EQ(manager.RemoveDamagedCopy(0, path, fromServer), 0);
    EXPECT_EQ(fromServer, 1);
    EXPECT_FALSE(fs::exists(folder.Local("cache/doc/k12v3.dku")));

    ASSERT_EQ(manager.Get(12, 0, path, 3, 0, 0, &downloaded), 0) << log.All();
    ASSERT_EQ(downloaded, 1) << "the refused copy was served again";
    // Held by the cache: the Get that found it fetched nothing.
    ASSERT_EQ(manager.Get(12, 0, path, 3, 0, 0, &downloaded), 0) << log.All();
    ASSERT_EQ(downloaded, 0);
    EXPECT_EQ(manager.RemoveDamagedCopy(0, path, fromServer), 0);
    EXPECT_EQ(fromServer, 0);
    EXPECT_FALSE(fs::exists(folder.Local("cache/doc/k12v3.dku")));
    EXPECT_EQ(server.Stat("cmd.Get"), 2);

    const ZTWPath outside = Source("elsewhere.dku", bytes);
    EXPECT_EQ(manager.RemoveDamagedCopy(0, outside, fromServer), 0);
    EXPECT_TRUE(fs::exists(LocalOf(outside)));
}

// Cache names are matched without regard to case, the newer version first, and what another
// process puts into the folder between two look-ups is seen by the next.
TEST_F(FileCache, CachedCopiesOfAnyCaseAreServedWithoutADownload) {
    ASSERT_EQ(Init(), 0) << log.All();
    ZTWPath path;
    int32_t downloaded = 1;
    folder.Write("cache/doc/K12V3.DKU", "three");
    ASSERT_EQ(manager.Get(12, 0, path, 3, 0, 0, &downloaded), 0) << log.All();
    EXPECT_EQ(downloaded, 0);
    EXPECT_EQ(LocalOf(path), folder.Local("cache/doc/K12V3.DKU"));

    folder.Write("cache/doc/k12V4.dku", "four");
    ASSERT_EQ(manager.Get(12, 0, path, 3, 0, 0, &downloaded), 0) << log.All();
    EXPECT_EQ(downloaded, 0);
    EXPECT_EQ(LocalOf(path), folder.Local("cache/doc/k12V4.dku"));
    EXPECT_EQ(server.Stat("cmd.Get"), 0);

    // Gone from the cache, it is fetched and stored under the name as written.
    const std::string bytes = RandomBytes(5000, 3);
    ASSERT_EQ(manager.Put(13, 0, Source("new.dku", bytes), 1, 0, 1, 0), 0) << log.All();
    ASSERT_EQ(manager.Get(13, 0, path, 1, 0, 0, &downloaded), 0) << log.All();
    EXPECT_EQ(downloaded, 1);
    EXPECT_EQ(folder.Read("cache/doc/k13v1.dku"), bytes);
    EXPECT_EQ(CountFiles("doc"), 3u);
}

TEST_F(FileCache, PreviewGetsItsDetectedExtensionAndANewerCachedVersionCounts) {
    ASSERT_EQ(Init(), 0);
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + RandomBytes(200, 8);
    ASSERT_EQ(manager.Put(12, 3, Source("p.png", png), 3, 0, 1, 0), 0);
    ZTWPath path;
    int32_t downloaded = 0;
    ASSERT_EQ(manager.Get(12, 3, path, 3, 0, 0, &downloaded), 0) << log.All();
    EXPECT_EQ(NameOf(path), "prev12v3.png");
    EXPECT_EQ(folder.Read("cache/prev/prev12v3.png"), png);
    // Asking for version 2 finds version 3 in the cache.
    ASSERT_EQ(manager.Get(12, 3, path, 2, 0, 0, &downloaded), 0);
    EXPECT_EQ(downloaded, 0);
    EXPECT_EQ(NameOf(path), "prev12v3.png");

    // Media jobs are fetched anew every time; auxiliary files keep their name.
    ASSERT_EQ(manager.Put(4, 9, Source("job.xml", "<job/>"), 1, 0, 1, 0), 0);
    server.Control("clear");
    ASSERT_EQ(manager.Get(4, 9, path, 1, 0, 0, &downloaded), 0);
    ASSERT_EQ(manager.Get(4, 9, path, 1, 0, 0, &downloaded), 0);
    EXPECT_EQ(NameOf(path), "medjob4");
    EXPECT_EQ(server.Stat("cmd.Get"), 2);
}

TEST_F(FileCache, UploadLocksMastersAndUnlocksAnExistingFileOnly) {
    ASSERT_EQ(Init(), 0);
    const std::string common = "&usr=ed\\-it\\+\\\\or&pwd=***";
    // Not on the server yet: the lock answers "not found" and the file goes up as new.
    server.Control("clear");
    ASSERT_EQ(manager.Put(8, 1, Source("t.vgb", "template 1"), 1, 1, 0, 0), 0) << log.All();
    EXPECT_EQ(Requests(), (std::vector<std::string>{"GET cmd=Lock&lock=yes&type=templ&id=8" + common,
                                                    "POST cmd=Put&info=II&type=templ&id=8" + common}));
    // The copy in the cache is kept under the cache name.
    EXPECT_EQ(folder.Read("cache/templ/v8v1.vgb"), "template 1");

    server.Control("clear");
    ASSERT_EQ(manager.Put(8, 1, Source("t2.vgb", "template 2"), 2, 0, 0, 0), 0);
    EXPECT_EQ(Requests(), (std::vector<std::string>{
                              "GET cmd=Lock&lock=yes&type=templ&id=8" + common,
                              "POST cmd=Put&info=II&type=templ&id=8" + common,
                              "GET cmd=Master&type=templ&id=8&allow-try-later=yes" + common,
                              "GET cmd=Lock&lock=no&type=templ&id=8" + common,
                          }));
    ZTWPath path;
    int32_t downloaded = 0;
    fs::remove(folder.Local("cache/templ/v8v1.vgb"));
    ASSERT_EQ(manager.Get(8, 1, path, 2, 0, 0, &downloaded), 0);
    EXPECT_EQ(folder.Read("cache/templ/v8v2.vgb"), "template 2");

    // Deleting on the server too.
    EXPECT_EQ(manager.Del(8, 1, 2, 1), 0);
    EXPECT_FALSE(fs::exists(folder.Local("cache/templ/v8v2.vgb")));
    int32_t code = 0;
    EXPECT_EQ(manager.Exist(8, 1, &code, 0), 0);
    EXPECT_EQ(code, VfsErr::FILE_NOT_FOUND);
}

TEST_F(FileCache, TrimmingRemovesTheOldestBeyondTheAllowedEntries) {
    ASSERT_EQ(Init(), 0);
    ASSERT_EQ(manager.GetCheckInterval(), 50);
    const struct {
        int files;
        size_t left;
    } cases[] = {{150, 150}, {151, 131}, {260, 150}};
    for (const auto &c : cases) {
        fs::remove_all(folder.Local("cache/rawprf"));
        Fill("rawprf", c.files, [](int i) { return "rawprf" + std::to_string(i + 1) + "v1"; });
        ASSERT_EQ(manager.DeleteOldFiles(8, 0, 0), 0);
        EXPECT_EQ(CountFiles("rawprf"), c.left) << c.files;
        // The oldest went first.
        EXPECT_EQ(fs::exists(folder.Local("cache/rawprf/rawprf1v1")), c.left == static_cast<size_t>(c.files));
    }

    // Protected images and the key to keep stay, and the counter restarts all the same.
    fs::remove_all(folder.Local("cache/prev"));
    Fill("prev", 160, [](int i) { return "prev" + std::to_string(i + 1) + "v1.jpg"; });
    for (int key = 1; key <= 30; ++key)
        manager.ProtectImage(key, 1);
    ASSERT_EQ(manager.DeleteOldFiles(3, 0, 0), 0);
    EXPECT_EQ(CountFiles("prev"), 160u);
    EXPECT_EQ(manager.GetNewFileCount(), 0);

    manager.SwitchKeepFiles(1);
    manager.TrimCache(); // clears the protection, but keeping is on
    EXPECT_EQ(CountFiles("prev"), 160u);
    manager.SwitchKeepFiles(0);
    ASSERT_EQ(manager.TrimCache(), 0);
    EXPECT_EQ(CountFiles("prev"), 140u);
}

// Documents and templates are protected by the keys in their own file names.
TEST_F(FileCache, ProtectedDocumentsAndTemplatesStayWhenTheirFoldersAreTrimmed) {
    ASSERT_EQ(Init(), 0);
    const struct {
        int32_t type;
        const char *folder, *prefix, *suffix;
    } kinds[] = {{0, "doc", "k", ".dku"}, {1, "templ", "v", ".vgb"}};
    for (const auto &kind : kinds) {
        const std::string folder = kind.folder;
        fs::remove_all(this->folder.Local("cache/" + folder));
        Fill(folder, 160, [&](int i) { return kind.prefix + std::to_string(i + 1) + "v1" + kind.suffix; });
        for (int key = 1; key <= 30; ++key)
            kind.type == 0 ? manager.ProtectDocument(key, 1) : manager.ProtectTemplate(key, 1);
        ASSERT_EQ(manager.DeleteOldFiles(kind.type, 0, 0), 0);
        EXPECT_EQ(CountFiles(folder), 160u) << folder;
        EXPECT_TRUE(fs::exists(this->folder.Local("cache/" + folder + "/" + kind.prefix + "1v1" + kind.suffix)));
    }
    const struct {
        int32_t type;
        const char *name;
        int32_t key;
    } keys[] = {{0, "k12v3.dku", 12}, {1, "v7v1.vgb", 7}, {0, "v7v1.vgb", 0}, {1, "vv1.vgb", 0}, {3, "prev9v1.jpg", 9}};
    for (const auto &k : keys)
        EXPECT_EQ(FileManager::ProtectedKeyOf(k.type, k.name), k.key) << k.name;
}

TEST_F(FileCache, DeletingAllVersionsOfAnImageSparesOtherKeys) {
    ASSERT_EQ(Init(), 0);
    for (const char *name : {"prev/prev12v1.jpg", "prev/prev12v2", "hires/hires12v3.tif", "fpo/fpo12v1",
                             "prev/prev120v1.jpg", "hires/hires1201v1.tif", "prev/prev112v1.jpg"})
        folder.Write(std::string("cache/") + name, "x");
    ASSERT_EQ(manager.DeleteAllVersions(12), 0);
    for (const char *gone : {"prev/prev12v1.jpg", "prev/prev12v2", "hires/hires12v3.tif", "fpo/fpo12v1"})
        EXPECT_FALSE(fs::exists(folder.Local(std::string("cache/") + gone))) << gone;
    for (const char *kept : {"prev/prev120v1.jpg", "hires/hires1201v1.tif", "prev/prev112v1.jpg"})
        EXPECT_TRUE(fs::exists(folder.Local(std::string("cache/") + kept))) << kept;
}

TEST_F(FileCache, OldVersionsGoAndNamesGiveKeysAndVersions) {
    ASSERT_EQ(Init(), 0);
    for (const char *name : {"doc/k5v1.dku", "doc/k5v2.dku", "doc/k5v3.dku", "prev/prev5v1.jpg", "prev/prev5v2.jpg"})
        folder.Write(std::string("cache/") + name, "x");
    ASSERT_EQ(manager.DeleteOldVersions(5, 0, 3), 0);
    EXPECT_FALSE(fs::exists(folder.Local("cache/doc/k5v2.dku")));
    EXPECT_FALSE(fs::exists(folder.Local("cache/doc/k5v1.dku")));
    EXPECT_TRUE(fs::exists(folder.Local("cache/doc/k5v3.dku")));
    ASSERT_EQ(manager.DeleteOldVersions(5, 3, 2), 0);
    EXPECT_FALSE(fs::exists(folder.Local("cache/prev/prev5v1.jpg")));
    EXPECT_TRUE(fs::exists(folder.Local("cache/prev/prev5v2.jpg")));

    const struct {
        const char16_t *name;
        int32_t key;
    } keys[] = {{u"prev12v3.jpg", 12}, {u"hires7v1", 7}, {u"fpo30v2", 30}, {u"k12v3.dku", 0}, {u"prev12", 0}};
    for (const auto &k : keys)
        EXPECT_EQ(FileManager::KeyFromFileName(ZTWString(k.name)), k.key);
    EXPECT_EQ(FileManager::VersionFromFileName(12, 0, ZTWString(u"k12v3.dku")), 3);
    EXPECT_EQ(FileManager::VersionFromFileName(12, 1, ZTWString(u"v12v14.vgb")), 14);
    EXPECT_EQ(FileManager::VersionFromFileName(12, 0, ZTWString(u"v12v3.vgb")), -1);

    EXPECT_EQ(std::string(manager.GetCacheFileName(7, 7, 3).GetText()), "aux7");
    EXPECT_EQ(std::string(manager.GetCacheFileName(5, 15, 3).GetText()), "c5v3.swf");
    EXPECT_EQ(manager.GetCacheFileName(5, 6, 3).GetLength(), 0);
}

} // namespace file_cache_test
