/*
 * Checks that a conversion finds Photoshop through the registry, starts it and hands the job over
 * by DDE. Each test has a temporary folder for registry, desktop, DDE files and programs, reached
 * through environment variables. The first tests link /bin/true as the program and let FakePlugin
 * answer from a thread of this process: Execute receives the block of paths, then Request returns
 * the status that becomes the result code. That thread and the test share the fields of
 * FakePlugin, hence its mutex. The last tests, built only when VESK_IMAGECONVERTER is defined,
 * start the converter program instead.
 */
#include "base/geometry/bitmap/PhotoshopConvert.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/geometry/bitmap/ConversionRequest.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/Dde.h"
#include "platform/sys/DdeClient.h"
#include "platform/sys/DdeServer.h"
#include "platform/sys/DdeServiceHandler.h"
#include "platform/sys/Desktop.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Registry.h"
#include "tests/support/TempFolder.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <memory>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace photoshop_convert_test {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

const char kService[] = "VeskImageConverterPlugin";

// Made-up window numbers; they only have to differ, so that a test can tell which window is in
// front.
constexpr uint64_t kPluginWindow = 0xBEEF;
constexpr uint64_t kUserWindow = 0x1234;

// A plug-in in this process: records what it gets and answers as told.
class FakePlugin : public psys::DdeServiceHandler {
public:
    // Records the topic before answering, so refused attempts are counted too.
    bool AcceptTopic(uint64_t, const std::string &topic) override {
        std::lock_guard<std::mutex> lock(mutex);
        topics.push_back(topic);
        return !refuseTopics;
    }
    bool Execute(uint64_t, const std::string &topic, const Bytes &data, uint32_t format) override {
        // The program in front while it works.
        psys::BringToForeground(kPluginWindow);
        // Sleeps before taking the mutex, so that the test can read the recorded fields while a
        // slow command is still running.
        if (slowMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(slowMs));
        std::lock_guard<std::mutex> lock(mutex);
        executeTopic = topic;
        block = data;
        executeFormat = format;
        return !refuseExecute;
    }
    std::optional<Bytes> Request(uint64_t, const std::string &topic, const std::string &item,
                                 uint32_t format) override {
        std::lock_guard<std::mutex> lock(mutex);
        requests.push_back(topic + "/" + item + "/" + std::to_string(format));
        if (noData)
            return std::nullopt;
        return status;
    }

    std::mutex mutex;
    bool refuseTopics = false;
    bool refuseExecute = false;
    bool noData = false;
    int slowMs = 0;
    Bytes status{0, 0, 0, 0};
    std::vector<std::string> topics;
    std::vector<std::string> requests;
    std::string executeTopic;
    Bytes block;
    // Starts at a value the tests do not expect, so an Execute that never came is not taken for
    // format 0.
    uint32_t executeFormat = 99;
};

// Lowest byte first: 3 becomes 03 00 00 00 and 0x100 becomes 00 01 00 00.
Bytes Status(uint32_t s) {
    return {uint8_t(s), uint8_t(s >> 8), uint8_t(s >> 16), uint8_t(s >> 24)};
}

// Registry text of a string value.
std::string RegText(const std::string &text) {
    // Puts a backslash before each backslash and quote, so a\b is written as "a\\b". A single
    // backslash would be read as the start of an escape, and Windows paths would lose their
    // separators.
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// The path as the plug-in should see it. Each UTF-16 unit is cut to one byte, so this holds for
// ASCII paths only; PathsTravelAsWesternText builds its text by hand for that reason.
std::string WindowsText(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    std::string out;
    for (char16_t c : text)
        out += static_cast<char>(c); // test paths are ASCII
    return out;
}

ZTWPath PathOf(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return ZTWPath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
}

// Gives each test its own registry, desktop and DDE folder, so that nothing carries over from one
// test to the next. Helpers install a program, write the registry and run the fake plug-in;
// TearDown undoes it all in an order that matters.
class PhotoshopConvertTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    void SetUp() override {
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-psconvert");
        ASSERT_TRUE(m_tempFolder->Ok());
        m_root = m_tempFolder->Path();
        fs::create_directories(m_root + "/work");
        fs::create_directories(m_root + "/files");
        // Set in the environment, so that the started program sees them too.
        setenv("VESK_DDE_DIR", (m_root + "/dde").c_str(), 1);
        setenv("VESK_DESKTOP_DIR", (m_root + "/desktop").c_str(), 1);
        setenv("VESK_REGISTRY_FILE", (m_root + "/registry.txt").c_str(), 1);
        setenv("VESK_IMAGECONVERTER_TEMP", (m_root + "/work").c_str(), 1);
        setenv("VESK_IMAGECONVERTER_IDLE_SECONDS", "120", 1);
        psys::RegistryReload();
    }
    void TearDown() override {
        // The fake goes first, then the started programs, then the environment, and the folder
        // last, because the others use paths inside it.
        StopFake();
        if (m_realStarted) {
            // A second start may still be on its way and take over when the first one ends,
            // so every instance is asked to end until none runs.
            for (int i = 0; i < 100 && psys::CollectDdePartners() > 0; ++i) {
                // Connecting with the topic Quit is itself the request to end. The result does not
                // matter, as the loop goes by the number of programs still running.
                psys::DdeClient client;
                client.Connect(kService, "Quit", 500);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        WaitForPartners(0);
        for (const char *name : {"VESK_DDE_DIR", "VESK_DESKTOP_DIR", "VESK_REGISTRY_FILE", "VESK_IMAGECONVERTER_TEMP",
                                 "VESK_IMAGECONVERTER_IDLE_SECONDS", "VESK_PHOTOSHOP_CONNECT_PAUSE_MS"})
            unsetenv(name);
        psys::RegistryReload();
        m_tempFolder.reset();
    }

    // Polls up to 1000 times with 10 ms between, about 10 seconds, and gives false when the count
    // is never met. The count is taken anew each time because programs end on their own.
    bool WaitForPartners(int running) {
        for (int i = 0; i < 1000; ++i) {
            if (psys::CollectDdePartners() == running)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    void WriteRegistry(const std::string &body) {
        // The stream is a temporary and closes at the end of this statement, so the text is in the
        // file before the reload.
        std::ofstream(m_root + "/registry.txt") << body;
        psys::RegistryReload();
    }
    // A program folder under the root, with the program linked under the given names.
    std::string ProgramFolder(const std::string &name, const std::vector<std::string> &programs,
                              const std::string &program = "/bin/true") {
        std::string folder = m_root + "/ps/" + name;
        fs::create_directories(folder);
        for (const auto &p : programs)
            fs::create_symlink(program, folder + "/" + p);
        return folder;
    }
    // Photoshop installed in one version key whose folder holds the given program.
    void InstallPhotoshop(const std::string &program = "/bin/true") {
        // May be called once per test, since create_symlink throws when the link is already there.
        // The default /bin/true ends at once, which leaves the conversation to the fake.
        std::string folder = ProgramFolder("13.0", {"Photoshp.exe"}, program);
        WriteRegistry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Adobe\\Photoshop\\13.0]\n\"ApplicationPath\"=" +
                      RegText(WindowsText(folder) + "\\") + "\n");
    }
    void StartFake() {
        m_fakeServer = std::make_unique<psys::DdeServer>(m_fake);
        // Registers before the thread starts, so the service is there when this returns and a
        // conversion can connect at once.
        ASSERT_EQ(m_fakeServer->Register(kService), psys::ddeerr::kNone);
        m_fakeThread = std::thread([this] { m_fakeServer->Run(); });
    }
    void StopFake() {
        // There is nothing to join when the fake was never started or is already stopped, so
        // TearDown can call this after every test. Stop must come before join, since Run has to
        // return first.
        if (m_fakeThread.joinable()) {
            m_fakeServer->Stop();
            m_fakeThread.join();
        }
        m_fakeServer.reset();
    }
    std::string File(const std::string &name) const { return m_root + "/files/" + name; }

    std::string m_root;
    // Declared before the server that is built on it, so that it is destroyed after the server.
    FakePlugin m_fake;
    std::unique_ptr<psys::DdeServer> m_fakeServer;
    std::thread m_fakeThread;
    // Tells TearDown that the converter program may be running and has to be asked to end.
    bool m_realStarted = false;
};

// --- Finding and starting Photoshop ---

TEST_F(PhotoshopConvertTest, VersionKeyWithTheHighestNumberIsChosen) {
    struct Key {
        const char *name;
        bool hasProgram;
    };
    // Where 0 is expected, only the folder that should be chosen holds a program, so success
    // proves the choice. As text "9.0" would beat "10.0"; 13.0 and 13 are equal, so the first
    // listed wins. In the last case the highest version has no program, and 12.0 is not tried
    // instead.
    struct Case {
        const char *label;
        std::vector<Key> keys;
        int rootPath; // 0 none, 1 path without program, 2 path with program
        int32_t expected;
    } cases[] = {
        {"13.0 over 12.0 and a lettered key", {{"12.0", false}, {"13.0", true}, {"CS6", false}}, 1, 0},
        {"numbers, not text order", {{"9.0", false}, {"10.0", true}}, 0, 0},
        {"fraction counts", {{"12.0", false}, {"12.5", true}}, 0, 0},
        {"first of equal numbers", {{"13.0", true}, {"13", false}}, 0, 0},
        {"only a lettered key: the Photoshop key", {{"Settings", false}}, 2, 0},
        {"only a lettered key, no path in the Photoshop key", {{"Settings", true}}, 0, ZTErr::PHOTOSHOP_START_ERROR},
        {"highest version without a program", {{"12.0", true}, {"13.0", false}}, 0, ZTErr::PHOTOSHOP_START_ERROR},
    };
    StartFake();
    setenv("VESK_PHOTOSHOP_CONNECT_PAUSE_MS", "1", 1);
    int n = 0;
    for (const auto &c : cases) {
        std::string reg = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Adobe\\Photoshop]\n";
        // A number per case keeps the folders apart, as linking the same name into an existing one
        // would throw.
        std::string base = "case" + std::to_string(n++);
        if (c.rootPath) {
            std::string folder =
                ProgramFolder(base + "_root",
                              c.rootPath == 2 ? std::vector<std::string>{"Photoshp.exe"} : std::vector<std::string>{});
            reg += "\"ApplicationPath\"=" + RegText(WindowsText(folder)) + "\n";
        }
        for (const auto &k : c.keys) {
            std::string folder =
                ProgramFolder(base + "_" + k.name,
                              k.hasProgram ? std::vector<std::string>{"Photoshp.exe"} : std::vector<std::string>{});
            // "Other" stands in front of ApplicationPath so that the value has to be found by its
            // name and not by its place.
            reg += std::string("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Adobe\\Photoshop\\") + k.name +
                   "]\n\"Other\"=\"x\"\n\"ApplicationPath\"=" + RegText(WindowsText(folder) + "\\") + "\n";
        }
        WriteRegistry(reg);
        EXPECT_EQ(PhotoshopConvertFile(PathOf(File("a.png")), PathOf(File("b.jpg")), 1), c.expected) << c.label;
    }
}

TEST_F(PhotoshopConvertTest, ProgramFolderFaultsAreStartErrors) {
    StartFake();
    std::string both = ProgramFolder("both", {"Photoshp.exe", "Photoshop.exe"});
    std::string second = ProgramFolder("second", {"Photoshop.exe"});
    std::string none = ProgramFolder("none", {});
    // Each row is the body of one version key. Only the folder "both" holds the short program
    // name; "second" has just the long one and is still accepted.
    struct Case {
        const char *label;
        std::string registry;
        int32_t expected;
    } cases[] = {
        {"short program name", "\"ApplicationPath\"=" + RegText(WindowsText(both)), 0},
        {"long program name as fallback", "\"ApplicationPath\"=" + RegText(WindowsText(second)), 0},
        {"no program", "\"ApplicationPath\"=" + RegText(WindowsText(none)), ZTErr::PHOTOSHOP_START_ERROR},
        {"value name is case-sensitive", "\"applicationpath\"=" + RegText(WindowsText(both)),
         ZTErr::PHOTOSHOP_START_ERROR},
        {"number instead of text", "\"ApplicationPath\"=dword:00000001", ZTErr::PHOTOSHOP_START_ERROR},
        {"data longer than the read buffer",
         "\"ApplicationPath\"=" + RegText(WindowsText(both) + "\\" + std::string(260, 'x')),
         ZTErr::PHOTOSHOP_START_ERROR},
    };
    for (const auto &c : cases) {
        WriteRegistry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Adobe\\Photoshop\\13.0]\n" + c.registry + "\n");
        EXPECT_EQ(PhotoshopConvertFile(PathOf(File("a.png")), PathOf(File("b.jpg")), 1), c.expected) << c.label;
    }
    WriteRegistry("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Adobe]\n");
    EXPECT_EQ(PhotoshopConvertFile(PathOf(File("a.png")), PathOf(File("b.jpg")), 1), ZTErr::PHOTOSHOP_START_ERROR);
}

// --- The conversation ---

TEST_F(PhotoshopConvertTest, BlocksTopicsAndStatusItemFollowTheKind) {
    InstallPhotoshop();
    StartFake();
    std::string source = WindowsText(File("in.tif"));
    std::string target = WindowsText(File("out.jpg"));
    // This is 76 characters too long for the request field, and its start is marked so that the
    // part kept must be the beginning.
    std::string longText(1100, 'k');
    longText.replace(0, 5, "start");
    // The block is made of fixed fields: source at 0, target at 300, and for Process and CreateFPO
    // the request text at 600 with 1024 bytes, so 600 or 1624 bytes in all. Convert sends no
    // request text.
    struct Case {
        int32_t kind;
        const char *topic;
        std::size_t size;
        std::string request;
    } cases[] = {
        {PHOTOSHOP_KIND_CONVERT, "Convert", 600, "never sent"},
        {PHOTOSHOP_KIND_PROCESS, "Process", 1624, " res 1 72"},
        {PHOTOSHOP_KIND_CREATEFPO, "CreateFPO", 1624, longText},
    };
    for (const auto &c : cases) {
        {
            // The lock has a scope of its own because the conversion below makes the fake take the
            // same mutex; holding it across the call would block both sides.
            std::lock_guard<std::mutex> lock(m_fake.mutex);
            m_fake.requests.clear();
        }
        ASSERT_EQ(
            PhotoshopConvert(PathOf(File("in.tif")), PathOf(File("out.jpg")), ZTString(c.request.c_str()), c.kind, 1),
            0)
            << c.topic;
        std::lock_guard<std::mutex> lock(m_fake.mutex);
        EXPECT_EQ(m_fake.executeTopic, c.topic);
        EXPECT_EQ(m_fake.executeFormat, 0u);
        ASSERT_EQ(m_fake.block.size(), c.size) << c.topic;
        // Starts from zeros, so the comparison also checks the filling after each text. The
        // 1100-character request is cut at 1024 and leaves no zero behind it.
        Bytes expected(c.size, 0);
        std::memcpy(expected.data(), source.data(), source.size());
        std::memcpy(expected.data() + 300, target.data(), target.size());
        if (c.size == 1624)
            std::memcpy(expected.data() + 600, c.request.data(), std::min<std::size_t>(c.request.size(), 1024));
        EXPECT_EQ(m_fake.block, expected) << c.topic;
        EXPECT_EQ(m_fake.requests, (std::vector<std::string>{std::string(c.topic) + "/" + c.topic + "/1"}));
    }
}

TEST_F(PhotoshopConvertTest, PathsTravelAsWesternText) {
    InstallPhotoshop();
    StartFake();
    std::u16string text;
    ASSERT_TRUE(psys::MapToWindowsPath(File("x"), text));
    text.pop_back();
    text += u"Bild-\u00E4\u20AC.png";
    ASSERT_EQ(
        PhotoshopConvertFile(ZTWPath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE), PathOf(File("out.jpg")), 1),
        0);
    std::lock_guard<std::mutex> lock(m_fake.mutex);
    std::string sent(reinterpret_cast<const char *>(m_fake.block.data()));
    // In Windows-1252 the a-umlaut is the byte E4 and the euro sign 80, so the name has 5 + 2 + 4
    // = 11 bytes; in UTF-8 it would have 14.
    EXPECT_EQ(sent.substr(sent.size() - 11), "Bild-\xE4\x80.png");
}

TEST_F(PhotoshopConvertTest, StatusValuesBecomeResultCodes) {
    InstallPhotoshop();
    StartFake();
    // Only 1 to 5 stand for failures here. Other values, such as 7 and 0x100, count as success.
    const struct {
        uint32_t status;
        int32_t result;
    } cases[] = {{0, 0},
                 {1, ZTErr::PHOTOSHOP_READ_ERROR},
                 {2, ZTErr::PHOTOSHOP_PROCESS_ERROR},
                 {3, ZTErr::PHOTOSHOP_WRITE_ERROR},
                 {4, ZTErr::PHOTOSHOP_CLOSE_ERROR},
                 {5, ZTErr::PHOTOSHOP_PARAM_ERROR},
                 {7, 0},
                 {0x100, 0}};
    for (const auto &c : cases) {
        {
            std::lock_guard<std::mutex> lock(m_fake.mutex);
            m_fake.status = Status(c.status);
        }
        EXPECT_EQ(PhotoshopConvertFile(PathOf(File("a.png")), PathOf(File("b.jpg")), 1), c.result) << c.status;
    }
}

// The window in front before a conversion is in front after it, whether the conversion
// succeeds, the plug-in fails it, or Photoshop cannot be found.
TEST_F(PhotoshopConvertTest, TheWindowInFrontBeforeIsInFrontAfter) {
    InstallPhotoshop();
    StartFake();
    const struct {
        const char *what;
        uint32_t status;
        bool installed;
        int32_t result;
    } cases[] = {{"converted", 0, true, 0},
                 {"refused by the plug-in", 2, true, ZTErr::PHOTOSHOP_PROCESS_ERROR},
                 {"no Photoshop", 0, false, ZTErr::PHOTOSHOP_START_ERROR}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // An empty registry takes the installation away. This has to be the last row because
        // nothing puts it back.
        if (!c.installed)
            WriteRegistry("");
        {
            std::lock_guard<std::mutex> lock(m_fake.mutex);
            m_fake.status = Status(c.status);
            m_fake.block.clear();
        }
        ASSERT_TRUE(psys::BringToForeground(kUserWindow));
        EXPECT_EQ(PhotoshopConvertFile(PathOf(File("a.png")), PathOf(File("b.jpg")), 1), c.result);
        std::lock_guard<std::mutex> lock(m_fake.mutex);
        EXPECT_EQ(m_fake.block.empty(), !c.installed); // the plug-in had the front meanwhile
        // In the first two rows Execute had brought kPluginWindow forward, so this holds only if
        // the conversion put the user's window back.
        EXPECT_EQ(psys::ForegroundWindow(), kUserWindow);
    }
}

TEST_F(PhotoshopConvertTest, ConversationFailuresAreCommunicationErrors) {
    InstallPhotoshop();
    setenv("VESK_PHOTOSHOP_CONNECT_PAUSE_MS", "1", 1);
    ZTWPath a = PathOf(File("a.png")), b = PathOf(File("b.jpg"));

    // Nobody serves the plug-in's service.
    EXPECT_EQ(PhotoshopConvertFile(a, b, 1), ZTErr::PHOTOSHOP_COMM_ERROR);

    StartFake();
    // Each row breaks one step. A failed Execute must end the conversation before the status is
    // asked for, hence 0 requests; with a missing or short status the request was made, hence 1.
    // The last row allows 0 minutes for a plug-in that takes 300 ms.
    struct Case {
        const char *label;
        bool refuseTopics, refuseExecute, noData;
        int slowMs;
        Bytes status;
        int timeoutMinutes;
        std::size_t expectedRequests;
    } cases[] = {
        {"execute refused", false, true, false, 0, Status(0), 1, 0},
        {"no status data", false, false, true, 0, Status(0), 1, 1},
        {"status shorter than four bytes", false, false, false, 0, Bytes{0, 0}, 1, 1},
        {"execute time limit", false, false, false, 300, Status(0), 0, 0},
    };
    for (const auto &c : cases) {
        {
            std::lock_guard<std::mutex> lock(m_fake.mutex);
            m_fake.refuseTopics = c.refuseTopics;
            m_fake.refuseExecute = c.refuseExecute;
            m_fake.noData = c.noData;
            m_fake.slowMs = c.slowMs;
            m_fake.status = c.status;
            m_fake.requests.clear();
        }
        EXPECT_EQ(PhotoshopConvertFile(a, b, c.timeoutMinutes), ZTErr::PHOTOSHOP_COMM_ERROR) << c.label;
        std::lock_guard<std::mutex> lock(m_fake.mutex);
        EXPECT_EQ(m_fake.requests.size(), c.expectedRequests) << c.label;
    }

    // A plug-in that never accepts the topic is asked 20 times.
    {
        std::lock_guard<std::mutex> lock(m_fake.mutex);
        m_fake.refuseTopics = true;
        m_fake.slowMs = 0;
        m_fake.topics.clear();
    }
    EXPECT_EQ(PhotoshopConvertFile(a, b, 1), ZTErr::PHOTOSHOP_COMM_ERROR);
    std::lock_guard<std::mutex> lock(m_fake.mutex);
    EXPECT_EQ(m_fake.topics.size(), 20u);
}

TEST_F(PhotoshopConvertTest, OverlongPathOrUnknownKindIsRefusedBeforeStarting) {
    InstallPhotoshop();
    StartFake();
    // This is 204 characters long; two of them, as folder and file, exceed the limit whatever the
    // root folder is.
    std::string longName = std::string(200, 'n') + ".png";
    std::string prefix = WindowsText(m_root + "/files") + "\\";
    // Names stay below the 255 characters a Windows name may have.
    std::string fits = File(std::string(150, 'f') + "/" + std::string(299 - prefix.size() - 151, 'g'));
    // The 150 letters and separator of the folder, with a file name that takes up the rest, bring
    // the path to 299 whatever the temporary folder is called. That is the longest path accepted,
    // one less than the 300-byte field; adding the x below makes 300 and is refused.
    ASSERT_EQ(WindowsText(fits).size(), 299u);
    struct Case {
        std::string source, target;
        int32_t kind;
        int32_t expected;
    } cases[] = {
        {File(longName + "/" + longName), File("b.jpg"), 1, ZTErr::PHOTOSHOP_PARAM_ERROR},
        {File("a.png"), File(longName + "/" + longName), 2, ZTErr::PHOTOSHOP_PARAM_ERROR},
        {fits + "x", File("b.jpg"), 1, ZTErr::PHOTOSHOP_PARAM_ERROR},
        {File("a.png"), File("b.jpg"), 4, ZTErr::PHOTOSHOP_PARAM_ERROR},
        {File("a.png"), File("b.jpg"), 0, ZTErr::PHOTOSHOP_PARAM_ERROR},
        {fits, fits, 1, 0},
    };
    for (const auto &c : cases) {
        {
            std::lock_guard<std::mutex> lock(m_fake.mutex);
            m_fake.topics.clear();
        }
        EXPECT_EQ(PhotoshopConvert(PathOf(c.source), PathOf(c.target), ZTString(), c.kind, 1), c.expected)
            << c.source << " " << c.kind;
        std::lock_guard<std::mutex> lock(m_fake.mutex);
        EXPECT_EQ(m_fake.topics.empty(), c.expected != 0);
    }
}

TEST_F(PhotoshopConvertTest, ConvertToGivesTheTargetOnlyOnSuccess) {
    InstallPhotoshop();
    StartFake();
    // Holds another path beforehand, so that setting it on success can be seen, and later clearing
    // it on failure.
    ZTWPath result = PathOf(File("stale.jpg"));
    ConversionRequest request;
    EXPECT_EQ(request.Process(PathOf(File("a.png")), PathOf(File("b.jpg")), result), 0);
    EXPECT_TRUE(result.IsEqual(PathOf(File("b.jpg"))));
    {
        std::lock_guard<std::mutex> lock(m_fake.mutex);
        EXPECT_EQ(m_fake.executeTopic, "Process");
        m_fake.status = Status(3);
    }
    EXPECT_EQ(request.CreateFPO(PathOf(File("a.png")), PathOf(File("c.jpg")), result, 1), ZTErr::PHOTOSHOP_WRITE_ERROR);
    EXPECT_EQ(result.GetPartCount(), 0);
    EXPECT_EQ(m_fake.executeTopic, "CreateFPO");
}

TEST_F(PhotoshopConvertTest, RightsChangeOnlyOnOwnPlainFiles) {
    InstallPhotoshop();
    StartFake();
    std::string own = File("own.jpg");
    std::ofstream(own) << "x";
    ASSERT_EQ(chmod(own.c_str(), 0200), 0);
    // The fake does not touch the file, so the change from 0200 to 0600 comes from the conversion
    // itself.
    EXPECT_EQ(PhotoshopConvertFile(PathOf(File("a.png")), PathOf(own), 1), 0);
    struct stat st {};
    ASSERT_EQ(stat(own.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A link in the target's place: the file behind it keeps its rights.
    std::string guarded = File("guarded.jpg");
    std::ofstream(guarded) << "y";
    ASSERT_EQ(chmod(guarded.c_str(), 0400), 0);
    // A chmod on the link's path would reach the guarded file, so the target has to be recognised
    // as a link first.
    fs::create_symlink(guarded, File("link.jpg"));
    EXPECT_EQ(PhotoshopConvertFile(PathOf(File("a.png")), PathOf(File("link.jpg")), 1), 0);
    ASSERT_EQ(stat(guarded.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0400u);

    // Only root can give a file to another user, so this part is left out for everyone else.
    if (geteuid() == 0) {
        std::string foreign = File("foreign.jpg");
        std::ofstream(foreign) << "z";
        ASSERT_EQ(chown(foreign.c_str(), 65534, 65534), 0);
        ASSERT_EQ(chmod(foreign.c_str(), 0400), 0);
        EXPECT_EQ(PhotoshopConvertFile(PathOf(File("a.png")), PathOf(foreign), 1), 0);
        ASSERT_EQ(stat(foreign.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0400u);
    }
}

// --- With the converter program ---

#ifdef VESK_IMAGECONVERTER

class ImageConverterTest : public PhotoshopConvertTest {
protected:
    // Runs the base SetUp first, because installing needs the temporary folder. The program linked
    // as Photoshp.exe is now the converter itself, and m_realStarted is set before any start, so
    // that TearDown ends the program even if a test stops halfway.
    void SetUp() override {
        PhotoshopConvertTest::SetUp();
        Magick::InitializeMagick(nullptr);
        InstallPhotoshop(VESK_IMAGECONVERTER);
        m_realStarted = true;
        Magick::Image image(Magick::Geometry(40, 30), Magick::Color("red"));
        image.write(File("red.png"));
    }
    // Reads the finished file with Magick++, which throws when it cannot be decoded.
    static Magick::Image Load(const std::string &path) {
        Magick::Image image;
        image.read(path);
        return image;
    }
    int32_t Process(const std::string &source, const std::string &target, const ConversionRequest &request) {
        ZTWPath result;
        return request.Process(PathOf(source), PathOf(target), result);
    }
};

TEST_F(ImageConverterTest, ConvertsByTargetExtension) {
    std::string source = File("Bild-\xC3\xA4.png"); // a name beyond ASCII
    fs::copy_file(File("red.png"), source);
    std::u16string text;
    ASSERT_TRUE(psys::MapToWindowsPath(source, text));
    ZTWPath sourcePath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
    ASSERT_TRUE(psys::BringToForeground(kUserWindow));
    ASSERT_EQ(PhotoshopConvertFile(sourcePath, PathOf(File("out.jpg")), 1), 0);
    EXPECT_EQ(psys::ForegroundWindow(), kUserWindow); // the converter's window went back behind
    Magick::Image out = Load(File("out.jpg"));
    EXPECT_EQ(out.magick(), "JPEG");
    EXPECT_EQ(out.columns(), 40u);
    EXPECT_EQ(out.rows(), 30u);

    ASSERT_EQ(PhotoshopConvertFile(PathOf(File("out.jpg")), PathOf(File("back.tif")), 1), 0);
    EXPECT_EQ(Load(File("back.tif")).magick(), "TIFF");
}

TEST_F(ImageConverterTest, ProcessAppliesScaleMaxsizeAndFormat) {
    ConversionRequest request;
    request.format = 3; // PNG
    // Fitting 40 x 30 into 20 x 20 with the proportions kept means a factor of 0.5, so 20 x 15.
    // The extension .img names no format, so PNG has to come from the request.
    AppendScale(request.options, 20, 20, 1);
    ASSERT_EQ(Process(File("red.png"), File("scaled.img"), request), 0);
    Magick::Image scaled = Load(File("scaled.img"));
    EXPECT_EQ(scaled.magick(), "PNG");
    EXPECT_EQ(scaled.columns(), 20u);
    EXPECT_EQ(scaled.rows(), 15u);

    request.Reset();
    // With 0 the proportions are not kept and the scale gives 20 x 20; maxsize 10 then halves both
    // sides to 10 x 10. Kept proportions would have left the height below 10.
    AppendScale(request.options, 20, 20, 0);
    request.AddAction("Vesk", "Ignored");
    request.maxsize = 10;
    request.res = 300;
    ASSERT_EQ(Process(File("red.png"), File("small.jpg"), request), 0);
    Magick::Image small = Load(File("small.jpg"));
    EXPECT_EQ(small.magick(), "JPEG");
    EXPECT_EQ(small.columns(), 10u);
    EXPECT_EQ(small.rows(), 10u);
    EXPECT_NEAR(small.xResolution(), 300.0, 0.5);
}

TEST_F(ImageConverterTest, FailuresGiveTheirStatus) {
    std::ofstream(File("script.png")) << "%!PS-Adobe-3.0\nshowpage\n";
    std::string guarded = File("guarded.jpg");
    std::ofstream(guarded) << "keep";
    fs::create_symlink(guarded, File("link.jpg"));
    // script.png is PostScript text under a PNG name, so its content and not its name decides. A
    // scale with a side of 0 is a processing fault, while options that cannot be parsed and format
    // 9 are parameter faults.
    struct Case {
        const char *label;
        std::string source, target;
        const char *options;
        int16_t format;
        int32_t expected;
    } cases[] = {
        {"missing source", File("missing.png"), File("o1.jpg"), "", 1, ZTErr::PHOTOSHOP_READ_ERROR},
        {"format outside the allow-list", File("script.png"), File("o2.jpg"), "", 1, ZTErr::PHOTOSHOP_READ_ERROR},
        {"link in the target's place", File("red.png"), File("link.jpg"), "", 1, ZTErr::PHOTOSHOP_WRITE_ERROR},
        {"empty scale", File("red.png"), File("o3.jpg"), "scale 3 0 10 1", 1, ZTErr::PHOTOSHOP_PROCESS_ERROR},
        {"unknown format number", File("red.png"), File("o4.jpg"), "", 9, ZTErr::PHOTOSHOP_PARAM_ERROR},
        {"arguments that are not numbers", File("red.png"), File("o5.jpg"), "scale 3 1", 1,
         ZTErr::PHOTOSHOP_PARAM_ERROR},
    };
    for (const auto &c : cases) {
        ConversionRequest request;
        request.options = c.options;
        request.format = c.format;
        EXPECT_EQ(Process(c.source, c.target, request), c.expected) << c.label;
    }
    // Writing to the link was refused, so the file behind it must still hold its old text.
    std::ifstream in(guarded);
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "keep");
    // Without a request the format comes from the extension alone, and an unknown one is reported
    // as a write error.
    EXPECT_EQ(PhotoshopConvertFile(PathOf(File("red.png")), PathOf(File("o6.xyz")), 1), ZTErr::PHOTOSHOP_WRITE_ERROR);
}

TEST_F(ImageConverterTest, OneInstanceServesWithAPrivateWorkFolder) {
    ASSERT_EQ(PhotoshopConvertFile(PathOf(File("red.png")), PathOf(File("a.jpg")), 1), 0);
    ASSERT_EQ(PhotoshopConvertFile(PathOf(File("red.png")), PathOf(File("b.jpg")), 1), 0);
    // The second start ended at once; the first still serves.
    EXPECT_TRUE(WaitForPartners(1));

    std::vector<fs::path> folders;
    for (const auto &entry : fs::directory_iterator(m_root + "/work"))
        folders.push_back(entry.path());
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].filename().string().rfind("vesk-imageconverter-", 0), 0u);
    struct stat st {};
    // lstat does not follow links, so a link to a folder would not pass as a folder.
    ASSERT_EQ(lstat(folders[0].c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    psys::DdeClient client;
    EXPECT_TRUE(client.Connect(kService, "Quit", 2000));
    EXPECT_TRUE(WaitForPartners(0));
    // The program removes its work folder when it ends, so this is checked only after the partner
    // count has reached 0.
    EXPECT_FALSE(fs::exists(folders[0]));
    m_realStarted = false;
}

#endif

} // namespace photoshop_convert_test
