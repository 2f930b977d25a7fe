// The preview bridge's start and preview rules on a recording bridge, and its failure on the
// recording stand-in of the virtual machine's library: nothing here starts a real machine.
#include "modules/pictures/connectors/ZentPictJni.h"

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/session/DataBaseMgrImpl.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Settings.h"
#include "services/java/IMgrHost.h"
#include "services/java/JniErrors.h"
#include "services/java/ZTjniHelper.h"
#include "tests/java/JavaTestSupport.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zent_pict_jni_test {

// The login the Java side is started with.
class LoginSession : public DataBaseMgrImpl {
public:
    LoginSession() : DataBaseMgrImpl(nullptr) {}
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    // Only this getter counts, so reads tells how often a login was fetched from the session.
    void GetUserName(ZTWString &out) override {
        ++reads;
        out = user;
    }
    void GetPassword(ZTWString &out) override { out = password; }
    void GetConfigurationName(ZTWString &out) override { out = configuration; }

    ZTWString user{u"anna"};
    // The accented letter checks the conversion to UTF-8 on the way to the bridge. The plain
    // letters before it are what the last test looks for in the log.
    ZTWString password{u"s3cr\u00E9t-pw"};
    ZTWString configuration{u"Demo"};
    int reads = 0;
};

// The bridge as the test scripts it; what it was asked is recorded.
struct Script {
    int32_t startResult = 0;
    int32_t previewResult = 0;
    // With an empty string the bridge leaves the caller's buffer and length untouched.
    std::string previewBytes = "\x89PNG";
    std::vector<std::string> startArgs;
    std::string previewPath;
    std::vector<int> previewInts;
    // made counts the calls for a bridge, including those that were refused; deleted counts
    // bridges that were really destroyed.
    int starts = 0, stops = 0, previews = 0, made = 0, deleted = 0;
    bool refuseToMake = false;
};
// The maker is a plain function and the bridge is created by the connector, so both reach the
// running test's script through this pointer. The bridge's destructor uses it too, so a connector
// must be gone before TearDown clears it; one that is local to the test body is.
Script *g_script = nullptr;

class RecordingBridge : public mgrHost::IMgrHost {
public:
    ~RecordingBridge() override { ++g_script->deleted; }
    int32_t Start(const std::string &user, const std::string &password, const std::string &dbUrl,
                  const std::string &serverUrl, const std::string &logFile) override {
        ++g_script->starts;
        // Kept in the order of the parameters, which is what the start test compares with.
        g_script->startArgs = {user, password, dbUrl, serverUrl, logFile};
        return g_script->startResult;
    }
    int32_t stop() override {
        ++g_script->stops;
        return 0;
    }
    int32_t executeMediaImport(const std::string &, const std::string &, int32_t, int32_t, int32_t *) override {
        return 0;
    }
    int32_t executeMediaUpdate(int32_t, const std::string &) override { return 0; }
    int32_t executeCreatePngPreview(const std::string &path, uint16_t a, uint16_t b, uint16_t c, unsigned char **buffer,
                                    int32_t *length) override {
        ++g_script->previews;
        g_script->previewPath = path;
        g_script->previewInts = {a, b, c};
        // The buffer comes from malloc, but the tests free the connector's result with delete[].
        // The connector therefore can't pass this pointer on and has to hand out memory of its
        // own.
        if (!g_script->previewBytes.empty()) {
            *buffer = static_cast<unsigned char *>(std::malloc(g_script->previewBytes.size()));
            std::memcpy(*buffer, g_script->previewBytes.data(), g_script->previewBytes.size());
            *length = static_cast<int32_t>(g_script->previewBytes.size());
        }
        // The code doesn't depend on whether bytes were given, so a test can script an error
        // together with bytes.
        return g_script->previewResult;
    }
};

mgrHost::IMgrHost *MakeRecordingBridge(zentavia::IZTjniConfigurator *&, int32_t) {
    // Counted before the refusal is looked at, so a failed attempt shows up as well.
    ++g_script->made;
    return g_script->refuseToMake ? nullptr : new RecordingBridge;
}

std::u16string WindowsPath(const std::string &local) {
    std::u16string text;
    EXPECT_TRUE(psys::MapToWindowsPath(local, text)) << local;
    return text;
}

ZTWPath PathOf(const std::string &local) {
    return ZTWPath(ZTWString(WindowsPath(local).c_str()), ZTWPath::PLATFORM_PATH_TYPE);
}

class PreviewBridge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        g_script = &script;
        // The old value is copied into a string, as the pointer from getenv may no longer be valid
        // after setenv. Whether it was set at all is kept apart, because an unset variable has to
        // be unset again and not left empty.
        const char *old = std::getenv("XDG_DATA_HOME");
        hadDataHome = old != nullptr;
        if (old)
            oldDataHome = old;
        // Sends the log file into the temporary folder, so the tests don't touch the user's real
        // data.
        setenv("XDG_DATA_HOME", folder.Local("appdata").c_str(), 1);
        std::filesystem::create_directories(folder.Local("appdata"));
        // Start refuses a cache folder that doesn't exist, so it has to be there for the tests
        // that expect success.
        std::filesystem::create_directories(folder.Local("cache"));
        config.value.classPath = "/opt/vesk/a.jar;/opt/vesk/b.jar";
        config.value.userDir = folder.Local("cache");
        ASSERT_EQ(factory.CreateManagersFrom(nullptr, 0), 0);
        // The pointer is kept so that tests can change the login and see how often it was read.
        session = new LoginSession;
        ASSERT_EQ(factory.RegisterManager(IDataBaseMgr::kInterfaceId, session), 0);
    }
    void TearDown() override {
        if (hadDataHome)
            setenv("XDG_DATA_HOME", oldDataHome.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        factory.ReleaseManagers();
        g_script = nullptr;
    }

    ZentPictJni Bridge() {
        // The object is built directly in the caller's variable, with no copy or move in between.
        // Its destructor thus runs once, which the counts of stops and deletions depend on.
        return ZentPictJni(&config, ZTWString(u"http://127.0.0.1:8080/vesk"), ZTWPath(), &factory, &MakeRecordingBridge);
    }

    testsupport::TempFolder folder{"vesk-preview"};
    Script script;
    javatest::FixedConfigurator config;
    DataModelFactory factory;
    LoginSession *session = nullptr;
    bool hadDataHome = false;
    std::string oldDataHome;
};

TEST_F(PreviewBridge, StartLogsTheJavaSideInWithTheSessionsLoginOnce) {
    ZentPictJni jni(&config, ZTWString(u"http://127.0.0.1:8080/vesk"), ZTWPath(), &factory, &MakeRecordingBridge);
    ASSERT_EQ(jni.Start(), 0);
    EXPECT_EQ(jni.IsStarted(), 1);
    const std::string logFile = folder.Local("appdata/zentavia/VeskNG_JNI.log");
    // The configuration name is what the bridge receives in the place of its database URL. The
    // password arrives with its accented letter as two UTF-8 bytes.
    EXPECT_EQ(script.startArgs,
              (std::vector<std::string>{"anna", "s3cr\xC3\xA9t-pw", "Demo", "http://127.0.0.1:8080/vesk", logFile}));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Local("appdata/zentavia")));
    // A second start checks the settings again but leaves the session and the bridge alone.
    const int configReads = config.calls;
    ASSERT_EQ(jni.Start(), 0);
    // One more read of the settings, while the login and bridge counts below stay at 1.
    EXPECT_EQ(config.calls, configReads + 1);
    EXPECT_EQ(session->reads, 1);
    EXPECT_EQ(script.starts, 1);
    EXPECT_EQ(script.made, 1);
    // A running host whose cache folder went away refuses every request but keeps running.
    std::filesystem::remove_all(folder.Local("cache"));
    unsigned char *data = nullptr;
    // Starts at -1 so that the 0 expected below must have been written by the call.
    int32_t size = -1;
    EXPECT_EQ(jni.CreatePngPreview(PathOf(folder.Local("a.tif")), data, size), JniErr::NO_CACHE_FOLDER);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(jni.IsStarted(), 1);
    // The refusal must not end in a stop: the host would be usable again once the folder is back.
    EXPECT_EQ(script.stops, 0);
    EXPECT_EQ(script.previews, 0);
}

TEST_F(PreviewBridge, AnIncompleteSetUpOrLoginIsRefusedBeforeAnyBridgeIsMade) {
    // Each row after the first spoils a single thing, so the code it expects points to one check.
    // The first row spoils two, to show which of them is looked at first.
    struct Case {
        const char *what;
        std::string classPath, userDir;
        const char16_t *user, *configuration;
        int32_t want;
    } cases[] = {
        // The archive list is checked first, also when the folder is missing too.
        {"no archives", "", folder.Local("missing"), u"anna", u"Demo", JniErr::INCOMPLETE_SETUP},
        {"no folder text", "a.jar", "", u"anna", u"Demo", JniErr::NO_CACHE_FOLDER},
        {"missing folder", "a.jar", folder.Local("missing"), u"anna", u"Demo", JniErr::NO_CACHE_FOLDER},
        {"no user", "a.jar", folder.Local("cache"), u"", u"Demo", JniErr::NO_LOGIN},
        {"no configuration", "a.jar", folder.Local("cache"), u"anna", u"", JniErr::NO_LOGIN},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        config.value.classPath = c.classPath;
        config.value.userDir = c.userDir;
        // The session is shared by all rows, so both fields are set every time and nothing is left
        // from the row before.
        session->user = ZTWString(c.user);
        session->configuration = ZTWString(c.configuration);
        // A new connector for each row, so no earlier attempt can influence the result.
        ZentPictJni jni = Bridge();
        EXPECT_EQ(jni.Start(), c.want);
        EXPECT_EQ(jni.IsStarted(), 0);
        unsigned char *data = nullptr;
        int32_t size = 0;
        // A preview on a connector that isn't running tries to start it first, and hands on the
        // code of that failed start.
        EXPECT_EQ(jni.CreatePngPreview(PathOf(folder.Local("a.tif")), data, size), c.want);
        EXPECT_EQ(data, nullptr);
    }
    // Checked after the loop, since the counts add up over all five rows.
    EXPECT_EQ(script.made, 0);
    EXPECT_EQ(script.starts, 0);
}

TEST_F(PreviewBridge, AFailedStartStopsTheHostKeepsTheBridgeAndIsTriedAgain) {
    ZentPictJni jni = Bridge();
    script.startResult = JniErr::NO_CLASS;
    EXPECT_EQ(jni.Start(), JniErr::NO_CLASS);
    EXPECT_EQ(jni.IsStarted(), 0);
    // The host is told to stop although its start failed.
    EXPECT_EQ(script.stops, 1);
    // The next request goes through every step again, on the same bridge.
    script.startResult = 0;
    unsigned char *data = nullptr;
    int32_t size = 0;
    ASSERT_EQ(jni.CreatePngPreview(PathOf(folder.Local("a.tif")), data, size), 0);
    delete[] data;
    // One failed start and one started by the preview request, each with its own reading of the
    // login, but a single bridge for both.
    EXPECT_EQ(script.starts, 2);
    EXPECT_EQ(session->reads, 2);
    EXPECT_EQ(script.made, 1);
    EXPECT_EQ(jni.IsStarted(), 1);
}

TEST_F(PreviewBridge, NoBridgeIsAStartFailure) {
    script.refuseToMake = true;
    ZentPictJni jni = Bridge();
    EXPECT_EQ(jni.Start(), JniErr::START_FAILED);
    EXPECT_EQ(jni.Start(), JniErr::START_FAILED);
    // Unlike a bridge whose start failed, which is kept, there is nothing to keep here, so each
    // Start asks for a new one.
    EXPECT_EQ(script.made, 2) << "a bridge that could not be made is tried again";
}

TEST_F(PreviewBridge, ThePreviewGivesTheBytesOrAClearCode) {
    // The first row gives its length of 10 explicitly, because the bytes contain a zero that would
    // otherwise end the string. A plain result of 1 becomes PREVIEW_FAILED, as does success
    // without bytes, while a code from JniErr comes through unchanged.
    struct Case {
        const char *what;
        int32_t result;
        std::string bytes;
        int32_t want;
        bool wantBytes;
    } cases[] = {
        {"bytes", 0, std::string("\x89PNG\r\n\x1A\n\0\x01", 10), 0, true},
        {"no bytes", 0, "", JniErr::PREVIEW_FAILED, false},
        {"failed", 1, "", JniErr::PREVIEW_FAILED, false},
        {"the Java side's code", JniErr::UNSUPPORTED_FORMAT, "", JniErr::UNSUPPORTED_FORMAT, false},
        // Bytes that came back are handed on with the code as it is.
        {"code and bytes", JniErr::IO_EXCEPTION, "xy", JniErr::IO_EXCEPTION, true},
    };
    // One connector serves all rows, so a failed preview must not spoil the next one.
    ZentPictJni jni = Bridge();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        script.previewResult = c.result;
        script.previewBytes = c.bytes;
        unsigned char *data = nullptr;
        int32_t size = -1;
        EXPECT_EQ(jni.CreatePngPreview(PathOf(folder.Local("in \xC3\xA4.tif")), data, size), c.want);
        if (c.wantBytes) {
            ASSERT_NE(data, nullptr);
            // Compared by length and not as a C string, because of the zero byte in the first row.
            EXPECT_EQ(std::string(reinterpret_cast<char *>(data), static_cast<size_t>(size)), c.bytes);
        } else {
            EXPECT_EQ(data, nullptr);
            EXPECT_EQ(size, 0);
        }
        // Ownership of the bytes passes to the caller. For the rows without bytes this deletes a
        // null pointer, which does nothing.
        delete[] data;
        // The path went in as a Windows path and must reach the bridge as the local UTF-8 path
        // again.
        EXPECT_EQ(script.previewPath, folder.Local("in \xC3\xA4.tif"));
        EXPECT_EQ(script.previewInts, (std::vector<int>{255, 255, 255}));
    }
}

TEST_F(PreviewBridge, TheConnectorsEndStopsARunningHostAndDeletesTheBridge) {
    {
        // The inner block ends the connector's life before the counts are checked.
        ZentPictJni jni = Bridge();
        ASSERT_EQ(jni.Start(), 0);
    }
    EXPECT_EQ(script.stops, 1);
    EXPECT_EQ(script.deleted, 1);
    {
        // Never started: nothing to stop.
        script.startResult = JniErr::NO_VM;
        // The failed start makes the one extra stop. The destructor adds none, but still deletes
        // the bridge, so both counts go from 1 to 2.
        ZentPictJni jni = Bridge();
        EXPECT_EQ(jni.Start(), JniErr::NO_VM);
    }
    EXPECT_EQ(script.stops, 2) << "only the failed start's own stop";
    EXPECT_EQ(script.deleted, 2);
}

TEST_F(PreviewBridge, TheLogFileLiesInTheUsersLocalApplicationData) {
    // SetUp makes only "appdata", so the subfolder found below was created by asking for the path.
    const ZTWString path = GetJniLogFilePath();
    EXPECT_EQ(std::u16string(path.GetText(), static_cast<size_t>(path.GetLength())),
              WindowsPath(folder.Local("appdata/zentavia/VeskNG_JNI.log")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Local("appdata/zentavia")));
}

// The real bridge on the recording library in the virtual machine's place: the machine cannot
// be made, the code says so, and no line of the bridge's log holds the password.
TEST_F(PreviewBridge, TheRealBridgeReportsAMachineThatCannotBeMadeAndLogsNoPassword) {
    // Set up before the connector so that it records from the first line on.
    testsupport::ErrorRecorder log;
    psys::SetSettingOverride("JAVA_PATH", std::filesystem::path(VESK_FAKE_JVM).parent_path().string());
    {
        // No maker is passed here, so the connector uses its default, the real bridge.
        ZentPictJni jni(&config, ZTWString(u"http://127.0.0.1:8080/vesk"), ZTWPath(), &factory);
        EXPECT_EQ(jni.Start(), JniErr::NO_VM);
        EXPECT_EQ(jni.IsStarted(), 0);
        unsigned char *data = nullptr;
        int32_t size = 0;
        EXPECT_EQ(jni.CreatePngPreview(PathOf(folder.Local("a.tif")), data, size), JniErr::NO_VM);
        EXPECT_EQ(data, nullptr);
    }
    // The block above holds only EXPECT checks, so a failed one doesn't skip this line and leave
    // the override to later tests.
    psys::ClearSettingOverride("JAVA_PATH");
    EXPECT_FALSE(zentavia::ZTjniHelper::HasJavaVM());
    // Without this check the next one would also pass on an empty log.
    EXPECT_FALSE(log.lines.empty()) << "the bridge traces its start";
    // The search text stops before the accented letter, so it would match however that letter was
    // encoded.
    EXPECT_TRUE(log.LinesWith("s3cr").empty()) << log.All();
}

} // namespace zent_pict_jni_test
