// The host's creation of the virtual machine, against a recording library in the machine's
// place or none at all: nothing here ever starts a real virtual machine.
#include "services/java/JniErrors.h"
#include "services/java/MgrHostJNI.h"
#include "services/java/PDFCreatorJNI.h"
#include "services/java/ZTjniHelper.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Settings.h"
#include "tests/java/JavaTestSupport.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <vector>

namespace jvm_host_test {

using javatest::ErrorLine;
using javatest::IndexOf;
using javatest::TraceLine;

// The recording library, held open by the test so that what it recorded outlives the host's
// own handle.
class FakeJvm {
public:
    // Opening a library that is already loaded gives the same instance, so the host's own load of
    // this path and the pointers below share one set of records. If the open fails the pointers
    // stay null, and Ok reports it.
    FakeJvm() {
        m_handle = dlopen(VESK_FAKE_JVM, RTLD_NOW | RTLD_LOCAL);
        if (!m_handle)
            return;
        setResult = reinterpret_cast<void (*)(int)>(dlsym(m_handle, "FakeJvmSetResult"));
        calls = reinterpret_cast<int (*)()>(dlsym(m_handle, "FakeJvmCalls"));
        optionCount = reinterpret_cast<int (*)()>(dlsym(m_handle, "FakeJvmOptionCount"));
        option = reinterpret_cast<const char *(*)(int)>(dlsym(m_handle, "FakeJvmOption"));
        version = reinterpret_cast<int (*)()>(dlsym(m_handle, "FakeJvmVersion"));
        ignores = reinterpret_cast<int (*)()>(dlsym(m_handle, "FakeJvmIgnoresUnrecognized"));
    }
    ~FakeJvm() {
        if (m_handle)
            dlclose(m_handle);
    }
    // Must hold before another member is used, because the function pointers are called without a
    // check of their own.
    bool Ok() const { return m_handle && setResult && calls && optionCount && option && version && ignores; }
    // Copies the texts out, so the list stays valid after a further creation call has cleared the
    // recorded one.
    std::vector<std::string> Options() const {
        std::vector<std::string> out;
        for (int i = 0; i < optionCount(); ++i)
            out.emplace_back(option(i));
        return out;
    }

    void (*setResult)(int) = nullptr;
    int (*calls)() = nullptr;
    int (*optionCount)() = nullptr;
    const char *(*option)(int) = nullptr;
    int (*version)() = nullptr;
    int (*ignores)() = nullptr;

private:
    void *m_handle = nullptr;
};

// The folder alone, because the host appends "/libjvm.so" to JAVA_PATH itself.
const std::string kFakeDir = std::filesystem::path(VESK_FAKE_JVM).parent_path().string();

// Each test makes its own host from this configuration and may change the values first, as they
// are read when the machine is requested.
class JvmHost : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fake.Ok());
        ASSERT_TRUE(folder.Ok());
        config.value.classPath = "/opt/a.jar;/opt/b.jar";
        config.value.userDir = "/var/cache/vesk";
        config.value.maxHeap = 128;
        config.value.version = "4.13.1.226";
        psys::SetSettingOverride("JAVA_PATH", kFakeDir);
        // The chosen result lives in the library and can outlast a test while the library stays
        // loaded, so it is set back to a failure here.
        fake.setResult(JNI_ERR);
    }
    // Both overrides are cleared after each test, also LIBRARY_MAP, which only some tests set. No
    // test may leave a machine behind, since the fake hands out a null one.
    void TearDown() override {
        psys::ClearSettingOverride("JAVA_PATH");
        psys::ClearSettingOverride("LIBRARY_MAP");
        EXPECT_FALSE(zentavia::ZTjniHelper::HasJavaVM());
    }

    testsupport::ErrorRecorder log;
    testsupport::TempFolder folder{"vesk-jvm"};
    FakeJvm fake;
    javatest::FixedConfigurator config;
};

// The options go out as class path, heap, headless, user folder, but the traces name the user
// folder before the heap and leave out the headless option. The class path arrives with the
// platform's colon in place of the semicolon, and a heap of 512 becomes -Xmx512m.
TEST_F(JvmHost, OptionsReachTheMachineInTheirFixedOrderAndTheTracesInTheirOwn) {
    config.value.maxHeap = 512;
    zentavia::ZTjniHelper host(&config);
    // The counter belongs to the library and not to the test, so only its difference means
    // something.
    const int before = fake.calls();
    EXPECT_EQ(host.GetEnv(), nullptr);
    ASSERT_EQ(fake.calls(), before + 1);

    EXPECT_EQ(fake.Options(), (std::vector<std::string>{"-Djava.class.path=/opt/a.jar:/opt/b.jar", "-Xmx512m",
                                                        "-Djava.awt.headless=true", "-Duser.dir=/var/cache/vesk"}));
    // This is JNI_VERSION_1_2 of jni.h.
    EXPECT_EQ(fake.version(), 0x10002);
    // Unrecognized options are not ignored, so a real machine would refuse to start on a wrong
    // one.
    EXPECT_EQ(fake.ignores(), JNI_FALSE);

    const std::vector<std::string> expected = {
        TraceLine("", " init JVM"),
        TraceLine("", "-Djava.class.path=/opt/a.jar:/opt/b.jar"),
        TraceLine("", "-Duser.dir=/var/cache/vesk"),
        TraceLine("", "-Xmx512m"),
        TraceLine("", "Try to load:" + kFakeDir + "/libjvm.so"),
        TraceLine("zentavia::ZTjniHelper::error", ""),
        ErrorLine("", "Can't create Java VM - unknown error"),
    };
    EXPECT_EQ(log.lines, expected) << log.All();
    // The configurator is asked once for each attempt, not once for each option.
    EXPECT_EQ(config.calls, 1);
}

// The drive letter is dropped and the backslashes turn into slashes. The empty entry between the
// two semicolons disappears, so the path has two entries and no "::".
TEST_F(JvmHost, WindowsPathsInTheConfigurationReachTheMachineAsLocalPaths) {
    config.value.classPath = "C:\\opt\\vesk\\host.jar;;/usr/share/java/x.jar";
    config.value.userDir = "C:\\cache";
    zentavia::ZTjniHelper host(&config);
    host.GetEnv();
    const std::vector<std::string> options = fake.Options();
    ASSERT_EQ(options.size(), 4u);
    EXPECT_EQ(options[0], "-Djava.class.path=/opt/vesk/host.jar:/usr/share/java/x.jar");
    EXPECT_EQ(options[3], "-Duser.dir=/cache");
}

struct CreationCase {
    int result;
    const char *logged;
};

// The results -1 to -6 are the error codes of jni.h, each with its own reason; -8 is none of them
// and gets the bare message. InitJVM hands the number on unchanged.
TEST_F(JvmHost, EveryCreationResultIsLoggedWithItsReason) {
    const CreationCase cases[] = {
        {-1, "Can't create Java VM - unknown error"},
        {-2, "Can't create Java VM - thread detached from the VM"},
        {-3, "Can't create Java VM - JNI version error"},
        {-4, "Can't create Java VM - not enough memory"},
        {-5, "Can't create Java VM - VM already created"},
        {-6, "Can't create Java VM - invalid arguments"},
        {-8, "Can't create Java VM"},
    };
    for (const CreationCase &c : cases) {
        SCOPED_TRACE(c.result);
        fake.setResult(c.result);
        log.ClearLines();
        // A new host for each case, with the log cleared, so that the last line belongs to this
        // result.
        zentavia::ZTjniHelper host(&config);
        EXPECT_EQ(host.InitJVM(), c.result);
        EXPECT_EQ(log.lines.back(), ErrorLine("", c.logged)) << log.All();
        // Comes after the log check because GetEnv tries the creation again and writes further
        // lines.
        EXPECT_EQ(host.GetEnv(), nullptr);
    }
}

// A failure is not kept in the host: two requests mean two calls into the library, two "init JVM"
// lines and two questions to the configurator.
TEST_F(JvmHost, AFailedCreationIsTriedAgainFromTheStartOnTheNextRequest) {
    zentavia::ZTjniHelper host(&config);
    const int before = fake.calls();
    EXPECT_EQ(host.GetEnv(), nullptr);
    EXPECT_EQ(host.GetEnv(), nullptr);
    EXPECT_EQ(fake.calls(), before + 2);
    EXPECT_EQ(log.Count(" init JVM"), 2);
    EXPECT_EQ(config.calls, 2);
}

// The library is missing here, so the result is the host's own code and not one from
// JNI_CreateJavaVM, whose counter stays where it was. The path that was tried is kept as the
// detail of the open error.
TEST_F(JvmHost, AFolderWithoutTheLibraryCannotFindJava) {
    psys::SetSettingOverride("JAVA_PATH", folder.Path());
    zentavia::ZTjniHelper host(&config);
    const int before = fake.calls();
    EXPECT_EQ(host.InitJVM(), zentavia::ZTjniHelper::kNoJavaLibrary);
    EXPECT_EQ(fake.calls(), before);
    EXPECT_GE(IndexOf(log, TraceLine("", "Try to load:" + folder.Path() + "/libjvm.so")), 0) << log.All();
    EXPECT_EQ(log.lines.back(), ErrorLine("", "Can't create Java VM - could not find Java"));
    EXPECT_EQ(log.Detail(ZTErr::SHLIB_OPENERR), folder.Path() + "/libjvm.so");
}

// An empty setting counts as not set. The host notes this in the log and on the very next line
// tries the plain name "jvm"; when that load succeeds no other place is tried, hence exactly one
// "Try to load:" line.
TEST_F(JvmHost, WithoutTheVariableTheLibraryIsLookedForByName) {
    psys::SetSettingOverride("JAVA_PATH", "");
    // The system's search for "jvm" finds the recording library through the name map.
    psys::SetSettingOverride("LIBRARY_MAP", std::string("jvm=") + VESK_FAKE_JVM);
    zentavia::ZTjniHelper host(&config);
    const int before = fake.calls();
    EXPECT_EQ(host.InitJVM(), JNI_ERR);
    EXPECT_EQ(fake.calls(), before + 1);
    const int unset = IndexOf(log, TraceLine("", "Environment-variable \"VESK_JAVA_PATH\" not set"));
    const int load = IndexOf(log, TraceLine("", "Try to load:jvm"));
    ASSERT_GE(unset, 0) << log.All();
    EXPECT_EQ(load, unset + 1) << log.All();
    EXPECT_EQ(log.Count("Try to load:"), 1);
}

TEST_F(JvmHost, WithoutTheVariableAJdkThatJavaHomeNamesIsTheNextPlaceToLook) {
    psys::SetSettingOverride("JAVA_PATH", "");
    // The name is mapped to a file that does not exist, so the search by name fails even on a
    // computer with Java installed and the host has to go on to JAVA_HOME.
    psys::SetSettingOverride("LIBRARY_MAP", "jvm=" + folder.Local("none/libjvm.so"));
    std::filesystem::create_directories(folder.Local("jdk/lib/server"));
    std::filesystem::copy_file(VESK_FAKE_JVM, folder.Local("jdk/lib/server/libjvm.so"));
    const char *saved = std::getenv("JAVA_HOME");
    // The value is copied before setenv, which may invalidate the pointer that getenv returned.
    const std::string savedHome = saved ? saved : "";
    setenv("JAVA_HOME", folder.Local("jdk").c_str(), 1);
    zentavia::ZTjniHelper host(&config);
    const int result = host.InitJVM();
    // The environment belongs to the whole process, so it is restored before the first check, and
    // a variable that was not set is removed again instead of being left empty.
    if (saved)
        setenv("JAVA_HOME", savedHome.c_str(), 1);
    else
        unsetenv("JAVA_HOME");
    // The copy is a library of its own: it answers its own default, JNI_ERR.
    EXPECT_EQ(result, JNI_ERR);
    EXPECT_GE(IndexOf(log, TraceLine("", "Try to load:" + folder.Local("jdk/lib/server/libjvm.so"))), 0) << log.All();
}

TEST_F(JvmHost, WithoutAnErrorHandlerNothingIsWrittenAndNothingBreaks) {
    zentavia::ZTjniHelper host(&config);
    {
        // The recorder of the fixture is the registered handler; a second one takes over and is
        // cleared on leaving, so that none is registered below.
        testsupport::ErrorRecorder other;
    }
    // Proves the precondition: the inner recorder really left no handler behind, so the creation
    // below runs without one and still returns its result.
    EXPECT_EQ(SubErrHand::GetInstance(), nullptr);
    EXPECT_EQ(host.InitJVM(), JNI_ERR);
    EXPECT_TRUE(log.lines.empty());
}

// Follows one array through its life: setting a slot twice keeps the later text, setting or
// reading outside the range does nothing or gives null, and Reset drops the old texts even when
// the array shrinks.
TEST(JniStringArray, ResetMakesEmptySlotsAndClearFreesThem) {
    zentavia::JniStringArray texts;
    EXPECT_EQ(texts.GetCount(), 0);
    EXPECT_EQ(texts.Get(0), nullptr);
    texts.Reset(3);
    ASSERT_EQ(texts.GetCount(), 3);
    EXPECT_EQ(texts.Get(1), nullptr);
    texts.Set(1, "zwei");
    texts.Set(1, "two");
    texts.Set(7, "out of range");
    EXPECT_STREQ(texts.Get(1), "two");
    EXPECT_EQ(texts.Get(3), nullptr);
    texts.Reset(1);
    EXPECT_EQ(texts.GetCount(), 1);
    EXPECT_EQ(texts.Get(0), nullptr);
    texts.Clear();
    EXPECT_EQ(texts.GetCount(), 0);
}

} // namespace jvm_host_test
