// Files the client stores appear under their final name only when complete: a copy into the
// cache cut off half way, or an image download still running, leaves nothing that a later call
// would take for the finished file.
#include "services/vfs/DunkaFileManager.h"
#include "services/vfs/DunkaVfsHttpAccess.h"

#include "base/core/object/ZTErrors.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace stored_whole_test {

using servicestest::LocalOf;
using servicestest::RandomBytes;
namespace fs = std::filesystem;

std::vector<std::string> Names(const std::string &folder) {
    std::vector<std::string> out;
    for (const auto &entry : fs::directory_iterator(folder))
        out.push_back(entry.path().filename().string());
    return out;
}

// The newest version the stand-in file server holds of a key.
std::string Stored(const testsupport::TempFolder &folder, const std::string &type, int key) {
    std::string newest;
    int best = 0;
    for (const auto &entry : fs::directory_iterator(folder.Local("store/" + type + "/" + std::to_string(key)))) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 1 && name[0] == 'v' && name.find('.') == std::string::npos &&
            std::stoi(name.substr(1)) > best) {
            best = std::stoi(name.substr(1));
            newest = name;
        }
    }
    return folder.Read("store/" + type + "/" + std::to_string(key) + "/" + newest);
}

class StoredWhole : public servicestest::VfsFixture {};

TEST_F(StoredWhole, ACopyIntoTheCacheCutOffIsNotTakenForTheFileLater) {
    param.cacheLog = 1;
    ASSERT_EQ(Init(), 0) << log.All();
    const std::string bytes = RandomBytes(300 * 1024, 7);
    const ZTWPath source = Source("c.pdf", bytes);
    const std::string cached = folder.Local("cache/cor/c30v1.pdf");
    {
        // The copy into the cache fails a third of the way through; the upload still goes out
        // from the source itself.
        testsupport::FileSizeLimit limit(100 * 1024);
        ASSERT_TRUE(limit.Ok());
        EXPECT_EQ(manager.Put(30, 2, source, 1, 1, 1, 0), 0) << log.All();
    }
    EXPECT_FALSE(fs::exists(cached));
    EXPECT_EQ(Names(folder.Local("cache/cor")), std::vector<std::string>{});
    EXPECT_TRUE(Stored(folder, "cor", 30) == bytes);

    // The next upload of the version copies again and sends the whole file.
    ASSERT_EQ(manager.Put(30, 2, source, 1, 1, 0, 0), 0) << log.All();
    EXPECT_EQ(log.Count("already copied into cache"), 0) << log.All();
    EXPECT_EQ(folder.Read("cache/cor/c30v1.pdf").size(), bytes.size());
    EXPECT_TRUE(folder.Read("cache/cor/c30v1.pdf") == bytes);
    EXPECT_EQ(Stored(folder, "cor", 30).size(), bytes.size());
    EXPECT_TRUE(Stored(folder, "cor", 30) == bytes);
    // Now complete, the cached copy is what a third upload sends.
    ASSERT_EQ(manager.Put(30, 2, source, 1, 1, 0, 0), 0) << log.All();
    EXPECT_EQ(log.Count("already copied into cache"), 1) << log.All();
}

// Looks into the cache folder at every progress step of a download.
class WatchingNotifier : public testsupport::RecordingNotifier {
public:
    int32_t Notify(const char *text, int16_t value) override {
        if (!folder.empty())
            for (const std::string &name : Names(folder))
                if (name.rfind(stem, 0) == 0)
                    seenUnderFinalName.push_back(name);
        ++steps;
        return RecordingNotifier::Notify(text, value);
    }
    std::string folder;
    std::string stem;
    std::vector<std::string> seenUnderFinalName;
    int steps = 0;
};

TEST_F(StoredWhole, AnImageDownloadAppearsUnderItsCacheNameOnlyWhenComplete) {
    fs::create_directories(folder.Local("cache"));
    fs::create_directories(folder.Local("store/dunka"));
    std::string png = "\x89PNG\r\n\x1a\n";
    png += RandomBytes(100000, 9);
    folder.Write("store/dunka/big.png", png);
    DunkaFileManager dunka;
    ASSERT_EQ(dunka.Initialize(param, nullptr, nullptr), 0) << log.All();
    WatchingNotifier notifier;
    notifier.passAll = true;
    notifier.folder = LocalOf(dunka.GetCacheFolder(4));
    notifier.stem = "hires40v1";
    dunka.SetNotifier(&notifier);
    ZTWPath path;
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port) + "/dunka/big.png";
    ASSERT_EQ(dunka.Get(40, ZTString(url.c_str()), 4, path, 1), 0) << log.All();
    dunka.SetNotifier(nullptr);
    // Several blocks arrived while the cache was watched; none showed a file under the final name.
    EXPECT_GE(notifier.steps, 4);
    EXPECT_EQ(notifier.seenUnderFinalName, std::vector<std::string>{});
    EXPECT_EQ(LocalOf(path), notifier.folder + "/hires40v1.png");
    EXPECT_TRUE(folder.Read("cache/hires/hires40v1.png") == png);
    EXPECT_EQ(Names(notifier.folder), std::vector<std::string>{"hires40v1.png"});
}

} // namespace stored_whole_test

namespace stored_whole_test {

// A second host's fetch run from the first one's progress, i.e. while the first is downloading.
class OtherHostNotifier : public testsupport::RecordingNotifier {
public:
    // Shown when the download begins, before its first block arrives.
    void Show(int32_t) override {
        if (other && !fetched) {
            fetched = true;
            rc = other->Get(key, 4, path, 1, 0, 0, nullptr);
            namesAfter = Names(folder);
        }
    }
    FileManager *other = nullptr;
    int32_t key = 0;
    std::string folder;
    bool fetched = false;
    int32_t rc = -1;
    ZTWPath path;
    std::vector<std::string> namesAfter;
};

// Two hosts on one cache folder fetch the same image at once. The transfer file the first one
// writes into is its own from the moment it chose the name, so the other host, whose transfer
// names run alike, downloads into another file; both end with the whole file under its name.
TEST_F(StoredWhole, TwoHostsOnOneCacheFolderFetchingOneImageEachGetItWhole) {
    ASSERT_EQ(Init(), 0) << log.All();
    std::string png = "\x89PNG\r\n\x1a\n";
    png += RandomBytes(200000, 11);
    ASSERT_EQ(manager.Put(41, 4, Source("big.png", png), 1, 0, 1, 0), 0) << log.All();
    // The same start of the transfer names, as two host processes started alike have.
    srandom(193);
    FileManager first;
    srandom(193);
    FileManager second;
    ASSERT_EQ(first.Initialize(param, nullptr, nullptr), 0) << log.All();
    ASSERT_EQ(second.Initialize(param, nullptr, nullptr), 0) << log.All();
    OtherHostNotifier notifier;
    notifier.passAll = true;
    notifier.other = &second;
    notifier.key = 41;
    notifier.folder = LocalOf(first.GetCacheFolder(4));
    first.SetNotifier(&notifier);
    ZTWPath path;
    int32_t downloaded = 0;
    ASSERT_EQ(first.Get(41, 4, path, 1, 0, 0, &downloaded), 0) << log.All();
    EXPECT_EQ(downloaded, 1);
    first.SetNotifier(nullptr);

    ASSERT_TRUE(notifier.fetched) << log.All();
    EXPECT_EQ(notifier.rc, 0) << log.All();
    // While the first download ran, its transfer file stood beside the other host's finished one.
    ASSERT_EQ(notifier.namesAfter.size(), 2u);
    std::sort(notifier.namesAfter.begin(), notifier.namesAfter.end());
    EXPECT_EQ(notifier.namesAfter[0], "hires41v1.png");
    EXPECT_EQ(notifier.namesAfter[1].rfind("trf", 0), 0u) << notifier.namesAfter[1];
    EXPECT_EQ(LocalOf(path), notifier.folder + "/hires41v1.png");
    EXPECT_EQ(LocalOf(notifier.path), LocalOf(path));
    EXPECT_TRUE(folder.Read("cache/hires/hires41v1.png") == png);
    EXPECT_EQ(Names(notifier.folder), std::vector<std::string>{"hires41v1.png"});
}

} // namespace stored_whole_test
