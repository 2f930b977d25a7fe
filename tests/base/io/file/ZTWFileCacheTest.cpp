/*
 * Checks a file cache that keeps a root folder, trims it to a number of files by modification time
 * and removes entries by name, using real files on a temporary drive T:. A cache gets its settings
 * from an explicit Setup call or, at the first operation that needs them, from a ZTConfig handed
 * to its constructor, a part MemoryConfig plays here. Setup trims as well, so tests that want to
 * see a later Trim or Remove act alone pass water marks above their number of files.
 */
#include "base/io/file/ZTWFileCache.h"

#include "base/core/misc/ZTConfig.h"
#include "base/core/object/ZTErrors.h"
#include "tests/base/io/file/FileTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ztw_file_cache_test {

using filetest::TempDrive;
using filetest::U;
using filetest::W;

// Settings held in memory, per section.
class MemoryConfig : public ZTConfig {
public:
    int32_t GetString(const char *key, ZTString &out, const char *fallback) override {
        // Entries are keyed as section, bar and key, as in "LocalCache|Root", so the section must
        // be selected before a value is asked for. A missing entry yields the fallback.
        auto it = values.find(std::string(m_section.GetText()) + "|" + key);
        out = it != values.end() ? it->second.c_str() : fallback;
        return out.GetLength();
    }
    int32_t SetString(const char *key, const char *value) override {
        values[std::string(m_section.GetText()) + "|" + key] = value;
        return 1;
    }
    int32_t Save() override { return 0; }

    std::map<std::string, std::string> values;
};

class ZTWFileCacheTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(drive.Ok()); }

    // n plain files "f000"... with modification times 1000, 1001, ... in a shuffled order of
    // creation, so that only the times can give the order.
    void Files(const std::string &folder, int n) {
        for (int i = 0; i < n; ++i) {
            // 37 is prime, so the numbers 0 to n - 1 each come up once as long as n is no multiple
            // of 37. With n = 205 the order starts 0, 37, 74, 111, 148, 185, 17.
            const int k = (i * 37) % n;
            char name[16];
            std::snprintf(name, sizeof name, "f%03d", k);
            drive.Write(folder + "/" + name, "x");
            drive.SetTime(folder + "/" + name, 1000000 + k);
        }
    }
    ZTWPath Path(const std::string &rel) { return ZTWPath(drive.Text(rel), ZTWPath::PLATFORM_PATH_TYPE); }

    TempDrive drive;
};

TEST_F(ZTWFileCacheTest, TrimDeletesTheOldestFiles) {
    drive.Folder("cache");
    Files("cache", 205);
    ZTWFileCache cache;
    // 205 files lie below the low water of 300, so set-up removes none and the Trim call does the
    // work: 205 - 200 = 5 files go, f000 to f004.
    ASSERT_EQ(cache.Setup(Path("cache"), 300, 400), 0);
    ASSERT_EQ(cache.Trim(200), 0);
    for (int k = 0; k < 205; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "cache/f%03d", k);
        EXPECT_EQ(drive.Exists(name), k >= 5) << name;
    }
    // Fewer files than the number to keep: nothing goes.
    ASSERT_EQ(cache.Trim(201), 0);
    EXPECT_TRUE(drive.Exists("cache/f005"));
}

TEST_F(ZTWFileCacheTest, TrimToZeroLeavesFoldersReadOnlyAndHiddenFiles) {
    drive.Folder("cache");
    drive.Folder("cache/sub");
    drive.Write("cache/sub/inner", "x");
    drive.Write("cache/plain", "x");
    drive.Write("cache/locked", "x");
    drive.ReadOnly("cache/locked");
    drive.Write("cache/.hidden", "x");
    ZTWFileCache cache;
    // Set-up itself trims here: a low water of 0 means that no file is to be kept, yet the plain
    // one alone goes.
    ASSERT_EQ(cache.Setup(Path("cache"), 0, 0), 0);
    EXPECT_FALSE(drive.Exists("cache/plain"));
    EXPECT_TRUE(drive.Exists("cache/sub/inner"));
    EXPECT_TRUE(drive.Exists("cache/locked"));
    EXPECT_TRUE(drive.Exists("cache/.hidden"));
}

TEST_F(ZTWFileCacheTest, SetupCreatesTheRootAndTrimsToTheLowWaterMark) {
    ZTWFileCache cache;
    ASSERT_EQ(cache.Setup(Path("a/b/cache"), 2, 5), 0);
    EXPECT_TRUE(drive.IsFolder("a/b/cache"));
    EXPECT_EQ(cache.GetLowWater(), 2);
    EXPECT_EQ(cache.GetHighWater(), 5);

    // A second set-up changes nothing.
    drive.Folder("other");
    // Success is reported all the same, so a result of 0 does not mean that this root was taken.
    EXPECT_EQ(cache.Setup(Path("other"), 9, 9), 0);
    ZTWPath root;
    ASSERT_EQ(cache.GetRoot(root), 0);
    EXPECT_EQ(U(root.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)), U(drive.Text("a\\b\\cache")));
    EXPECT_EQ(cache.GetLowWater(), 2);

    ZTWFileCache trimmed;
    drive.Folder("full");
    Files("full", 6);
    // Six files exceed the high water of 5, and the cut goes down to the low water of 2, so f004
    // and f005 are left.
    ASSERT_EQ(trimmed.Setup(Path("full"), 2, 5), 0);
    EXPECT_FALSE(drive.Exists("full/f003"));
    EXPECT_TRUE(drive.Exists("full/f004"));
    EXPECT_TRUE(drive.Exists("full/f005"));
}

TEST_F(ZTWFileCacheTest, SettingsAreReadFromTheLocalCacheSection) {
    MemoryConfig config;
    config.values["LocalCache|Root"] = "T:\\fromini";
    config.values["LocalCache|HighWater"] = "17";
    ZTWFileCache cache(&config);
    ZTWPath root;
    // Without a Setup call, asking for the root reads the configuration and creates the folder.
    // The low water has no entry and becomes 100; the high water of 17 is taken as given although
    // it is lower.
    ASSERT_EQ(cache.GetRoot(root), 0);
    EXPECT_TRUE(drive.IsFolder("fromini"));
    EXPECT_EQ(cache.GetLowWater(), 100);
    EXPECT_EQ(cache.GetHighWater(), 17);
    EXPECT_EQ(U(cache.GetRootPath().GetPathText(3)), U(drive.Text("fromini")));
}

TEST_F(ZTWFileCacheTest, MissingConfigurationOrRoot) {
    ZTWFileCache noConfig;
    ZTWPath root(W("C:\\untouched"), 3);
    // On failure the output path keeps its old value, while GetRootPath, which has no result code,
    // gives an empty path.
    EXPECT_EQ(noConfig.GetRoot(root), ZTErr::FCH_NO_CONFIG);
    EXPECT_EQ(U(root.GetPathText(3)), u"C:\\untouched");
    EXPECT_EQ(noConfig.GetRootPath().GetPartCount(), 0);
    EXPECT_EQ(noConfig.Trim(1), ZTErr::FCH_NO_CONFIG);
    EXPECT_EQ(noConfig.Remove(W("x")), ZTErr::FCH_NO_CONFIG);

    MemoryConfig config;
    ZTWFileCache noRoot(&config);
    EXPECT_EQ(noRoot.GetRoot(root), ZTErr::FCH_NOCACHEDIR);
    // The next operation tries again and finds the root once it is configured.
    config.values["LocalCache|Root"] = "T:\\late";
    EXPECT_EQ(noRoot.GetRoot(root), 0);
    EXPECT_TRUE(noRoot.IsInitialised());
}

TEST_F(ZTWFileCacheTest, RemoveDeletesFilesAndFoldersAndIgnoresMissingOnes) {
    drive.Folder("cache");
    drive.Write("cache/doc.indd", "x");
    drive.Folder("cache/folder");
    drive.Write("cache/folder/inner", "x");
    ZTWFileCache cache;
    ASSERT_EQ(cache.Setup(Path("cache"), 100, 300), 0);
    EXPECT_EQ(cache.Remove(W("doc.indd")), 0);
    EXPECT_FALSE(drive.Exists("cache/doc.indd"));
    EXPECT_EQ(cache.Remove(W("folder")), 0);
    EXPECT_FALSE(drive.Exists("cache/folder"));
    // A missing entry counts as removed. Dots inside a name are accepted; a part that is ".."
    // itself is not.
    EXPECT_EQ(cache.Remove(W("never-there.pdf")), 0);
    EXPECT_EQ(cache.Remove(W("name..with..dots")), 0);
}

TEST_F(ZTWFileCacheTest, RemoveRefusesNamesOutsideTheRoot) {
    drive.Folder("cache");
    drive.Folder("cache/sub");
    drive.Write("cache/sub/keep", "x");
    drive.Write("victim", "x");
    drive.Folder("victims");
    drive.Write("victims/file", "x");
    ZTWFileCache cache;
    ASSERT_EQ(cache.Setup(Path("cache"), 100, 300), 0);
    // A name has to be a single part below the root, so even sub\keep is refused. The list also
    // has the root itself, an empty name, drive and rooted forms, and a path that first goes down
    // and then climbs out.
    const char *names[] = {"..",         "..\\victim", "../victim", "sub\\keep", "sub/keep",    ".",
                           "T:\\victim", "\\victim",   "T:victim",  "",          "..\\victims", "sub\\..\\..\\victim"};
    for (const char *name : names)
        EXPECT_EQ(cache.Remove(W(name)), ZTErr::FILE_INVALID) << name;
    EXPECT_TRUE(drive.Exists("victim"));
    EXPECT_TRUE(drive.Exists("victims/file"));
    EXPECT_TRUE(drive.Exists("cache/sub/keep"));
    EXPECT_TRUE(drive.IsFolder("cache"));
}

TEST_F(ZTWFileCacheTest, RemovingALinkDoesNotReachItsTarget) {
    drive.Folder("cache");
    drive.Folder("outside");
    drive.Write("outside/precious", "x");
    drive.Link(drive.Local("outside"), "cache/link");
    ZTWFileCache cache;
    ASSERT_EQ(cache.Setup(Path("cache"), 100, 300), 0);
    // The result is left open; what counts is that the recursive removal of folders does not
    // follow the link.
    cache.Remove(W("link"));
    EXPECT_TRUE(drive.Exists("outside/precious"));
}

} // namespace ztw_file_cache_test
