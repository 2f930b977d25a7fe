// Downloads that the file server delivers coded (BinHex or MacBinary, named by the reply's info
// text) end decoded in the cache; damaged ones leave nothing. Trimming shows its progress and
// stops when the user cancels.
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Clock.h"
#include "tests/services/VfsFixture.h"
#include "tests/support/MacFileForms.h"

#include <algorithm>

namespace vfs_coded_download_test {

using servicestest::LocalOf;
using servicestest::RandomBytes;
using servicestest::RecordingNotifier;
using testsupport::BinHexFile;
using testsupport::MacBinaryFile;
namespace fs = std::filesystem;

// Every notification due: the pinned tick clock moves on whenever the display is shown or
// notified, so the notifier's 20-tick throttle never swallows an update.
class SteppingNotifier : public RecordingNotifier {
public:
    SteppingNotifier() { psys::SetTickMillisecondsOverride(now); }
    ~SteppingNotifier() override { psys::ClearTickMillisecondsOverride(); }
    int32_t Notify(const char *text, int16_t value) override {
        Step(500);
        const int32_t cancel = RecordingNotifier::Notify(text, value);
        return cancelOn.empty() ? cancel : cancelOn == text ? 1 : 0;
    }
    void Show(int32_t argument) override {
        shows.push_back(argument);
        Step(2000);
    }
    void Step(uint32_t ms) {
        now += ms;
        psys::SetTickMillisecondsOverride(now);
    }
    uint32_t now = 1000000;
    std::vector<int32_t> shows;
    std::string cancelOn; // cancels at the first notification of this text
};

std::string Png(uint32_t seed) {
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + RandomBytes(3000, seed);
}

// Data with runs and the run marker 0x90, which the BinHex coder must escape.
std::string Awkward(size_t n) {
    std::string data = RandomBytes(n, 11);
    data.replace(100, 300, std::string(300, 'a'));
    data.replace(500, 4, "\x90\x90\x90\x90");
    return data;
}

class VfsCoded : public servicestest::VfsFixture {
protected:
    // A file in the server's store, kept coded as the info text says.
    void Store(const std::string &type, int32_t key, const std::string &bytes, const std::string &info) {
        fs::create_directories(folder.Local("store/" + type + "/" + std::to_string(key)));
        folder.Write("store/" + type + "/" + std::to_string(key) + "/v1", bytes);
        folder.Write("store/" + type + "/" + std::to_string(key) + "/v1.info", info);
    }
    std::vector<std::string> Names(const std::string &type) {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(folder.Local("cache/" + type)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST(VfsCodedType, InfoTextNamesTheCoding) {
    const struct {
        const char *info;
        int32_t coded;
    } cases[] = {
        {"MM", 1},      {"MMCPDF ", 1}, {"IICB   ", 1}, // BinHex: "MM" alone, or the first "C" at 2
        {"IIBPDF ", 2}, {"CCBPDF ", 2}, {"IIBC   ", 2}, // MacBinary: the first "B" at 2, no "C" there
        {"II", 0},      {"MMM", 0},     {"IIXCB  ", 0}, {"", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VeskVfsHttpAccess::GetCodedType(ZTString(c.info)), c.coded) << c.info;
}

TEST_F(VfsCoded, CodedDownloadsAreDecodedIntoTheCache) {
    param.cacheLog = 1;
    ASSERT_EQ(Init(), 0) << log.All();
    const std::string doc = Awkward(40000), png = Png(5), hires = Png(6), macDoc = RandomBytes(600000, 12);
    const struct {
        const char *type;
        int32_t typeCode, key;
        std::string stored, info, expected, name;
    } cases[] = {
        {"doc", 0, 12, BinHexFile("k12.dku", doc), "MM", doc, "k12v3.dku"},
        // Names without extension take the detected format's.
        {"prev", 3, 14, BinHexFile("p.png", png), "MMCPNGf", png, "prev14v3.png"},
        {"hires", 4, 15, MacBinaryFile("h.png", hires, std::string(700, 'r')), "IIBPNGf", hires, "hires15v3.png"},
        // A data fork over several blocks of the download.
        {"doc", 0, 16, MacBinaryFile("k16.dku", macDoc, "resource fork"), "IIBPDF ", macDoc, "k16v3.dku"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.type, c.key, c.stored, c.info);
        log.ClearLines();
        ZTWPath path;
        int32_t downloaded = 0;
        ASSERT_EQ(manager.Get(c.key, c.typeCode, path, 3, 0, 0, &downloaded), 0) << log.All();
        EXPECT_EQ(downloaded, 1);
        EXPECT_EQ(fs::path(LocalOf(path)).filename().string(), c.name);
        EXPECT_EQ(folder.Read("cache/" + std::string(c.type) + "/" + c.name), c.expected);
        const bool binHex = c.info[0] == 'M';
        EXPECT_EQ(log.Count(binHex ? "(CodedType=HQX coded)" : "(CodedType=MacBinary coded)"), 1) << log.All();
        EXPECT_EQ(log.Count("VeskVfsHttpAccess::Get Start Decode"), binHex ? 1 : 0);
        EXPECT_EQ(log.Count("VeskVfsHttpAccess::Get End Decode"), binHex ? 1 : 0);
    }
    // Neither coded nor transfer files stay behind.
    EXPECT_EQ(Names("doc"), (std::vector<std::string>{"k12v3.dku", "k16v3.dku"}));
    EXPECT_EQ(Names("prev"), std::vector<std::string>{"prev14v3.png"});
    EXPECT_EQ(Names("hires"), std::vector<std::string>{"hires15v3.png"});

    // A second time the cache answers.
    ZTWPath path;
    int32_t downloaded = 1;
    ASSERT_EQ(manager.Get(12, 0, path, 3, 0, 0, &downloaded), 0);
    EXPECT_EQ(downloaded, 0);
}

TEST_F(VfsCoded, DecodingIsShownInTheProgress) {
    ASSERT_EQ(Init(), 0);
    SteppingNotifier notifier;
    manager.SetNotifier(&notifier);
    Store("doc", 21, BinHexFile("k21.dku", Awkward(30000)), "MM");
    ZTWPath path;
    ASSERT_EQ(manager.Get(21, 0, path, 1, 0, 0, nullptr), 0) << log.All();
    ASSERT_GE(notifier.shown.size(), 4u);
    EXPECT_EQ(notifier.shown.front(), (std::pair<std::string, int16_t>("k21v1.dku", 0)));
    const size_t n = notifier.shown.size();
    EXPECT_EQ(notifier.shown[n - 3].second, 100) << notifier.shown[n - 3].first;
    EXPECT_EQ(notifier.shown[n - 2], (std::pair<std::string, int16_t>("Decode file", 50)));
    EXPECT_EQ(notifier.shown[n - 1], (std::pair<std::string, int16_t>("Decode file", 100)));
    EXPECT_EQ(notifier.GetLevel(), 0);

    // A cancel while decoding ends the download: nothing stays, coded or decoded.
    Store("doc", 22, BinHexFile("k22.dku", Awkward(30000)), "MM");
    notifier.shown.clear();
    notifier.cancelOn = "Decode file";
    EXPECT_EQ(manager.Get(22, 0, path, 1, 0, 0, nullptr), ZTErr::CMDCANC);
    EXPECT_EQ(notifier.shown.back(), (std::pair<std::string, int16_t>("Decode file", 50)));
    EXPECT_EQ(Names("doc"), std::vector<std::string>{"k21v1.dku"});
    EXPECT_EQ(notifier.GetLevel(), 0);
}

TEST_F(VfsCoded, DamagedCodedFilesLeaveNothingBehind) {
    ASSERT_EQ(Init(), 0);
    const std::string data = RandomBytes(5000, 3);
    const std::string macBinary = MacBinaryFile("k32.dku", data, "");
    const struct {
        int32_t key;
        std::string stored, info;
        int32_t expected;
    } cases[] = {
        {31, BinHexFile("k31.dku", data, true), "MM", ZTErr::FILE_INVALID},    // data fork CRC wrong
        {32, macBinary.substr(0, 128 + 3000), "IIBPDF ", ZTErr::SQL_BLSTRUCT}, // data fork cut short
    };
    for (const auto &c : cases) {
        Store("doc", c.key, c.stored, c.info);
        server.Control("clear");
        ZTWPath path;
        EXPECT_EQ(manager.Get(c.key, 0, path, 1, 0, 0, nullptr), c.expected) << c.key << "\n" << log.All();
        // A damaged file is not fetched again.
        EXPECT_EQ(server.Stat("cmd.Get"), 1) << c.key;
        EXPECT_TRUE(Names("doc").empty()) << c.key;
    }
}

TEST_F(VfsCoded, TrimmingShowsItsProgressAndStopsOnCancel) {
    ASSERT_EQ(Init(), 0);
    SteppingNotifier notifier;
    manager.SetNotifier(&notifier);
    // With 200 entries, 151 files make 20 the oldest to visit; image 3 is protected.
    Fill("prev", 151, [](int i) { return "prev" + std::to_string(i) + "v1.jpg"; });
    manager.ProtectImage(3, 1);
    ASSERT_EQ(manager.DeleteOldFiles(3, 1, 0), 0);
    ASSERT_EQ(notifier.shown.size(), 21u);
    EXPECT_EQ(notifier.shown[0], (std::pair<std::string, int16_t>("Delete 20 files in cache", 0)));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(notifier.shown[size_t(i) + 1],
                  (std::pair<std::string, int16_t>("prev" + std::to_string(i) + "v1.jpg", int16_t(i * 5))));
    // Shown at once, not after the usual delay.
    EXPECT_EQ(notifier.shows, std::vector<int32_t>{0});
    EXPECT_EQ(notifier.GetLevel(), 0);
    EXPECT_EQ(CountFiles("prev"), 132u);
    EXPECT_TRUE(fs::exists(folder.Local("cache/prev/prev3v1.jpg")));

    // The user's cancel ends the visit: three files are gone, the rest stays.
    Fill("hires", 151, [](int i) { return "hires" + std::to_string(i) + "v1.jpg"; });
    notifier.shown.clear();
    notifier.cancelAfter = 3;
    ASSERT_EQ(manager.DeleteOldFiles(4, 1, 0), 0);
    EXPECT_EQ(notifier.shown.size(), 4u);
    EXPECT_EQ(CountFiles("hires"), 148u);
    EXPECT_EQ(notifier.GetLevel(), 0);

    // Without the progress flag nothing is shown.
    Fill("fpo", 151, [](int i) { return "fpo" + std::to_string(i) + "v1"; });
    notifier.shown.clear();
    ASSERT_EQ(manager.DeleteOldFiles(11, 0, 0), 0);
    EXPECT_TRUE(notifier.shown.empty());
    EXPECT_EQ(CountFiles("fpo"), 132u); // fpo3v1 belongs to the protected image
}

} // namespace vfs_coded_download_test
