// The standard connector's preview bridge on the real virtual machine with the stand-in Java
// classes: the Java side is logged in with the session's login and renders a TIFF as PNG.
#include "modules/pictures/connectors/ZentPictJni.h"

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/session/DataBaseMgrImpl.h"
#include "services/java/JniErrors.h"
#include "services/java/ZTjniHelper.h"
#include "tests/java/JavaSession.h"
#include "tests/support/WindowsPath.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

// The machine is never destroyed, and its own allocations and thread stacks are not the
// leak checker's business.
extern "C" const char *__lsan_default_options() {
    return "use_tls=0";
}
extern "C" const char *__lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:libnio.so\nleak:libsqlitejdbc.so\n"
           "leak:libsqlite3.so\nleak:libawt.so\nleak:libmlib_image.so\nleak:add_to_global_resize\n"
           // The image libraries set up glib once for the process.
           "leak:libglib-2.0.so\n";
}

namespace png_preview_test {

constexpr const char *kPassword = "Pw-q7Zr!secret";

// The session's login: the stand-in Java class takes the connection's configuration name as
// the address of its database.
class LoginSession : public DataBaseMgrImpl {
public:
    explicit LoginSession(const std::string &database) : DataBaseMgrImpl(nullptr), m_database(database) {}
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    void GetUserName(ZTWString &out) override { out = ZTWString(u"ADMIN"); }
    void GetPassword(ZTWString &out) override {
        out = ZTWString(std::u16string(kPassword, kPassword + std::strlen(kPassword)).c_str());
    }
    void GetConfigurationName(ZTWString &out) override {
        out = ZTWString(std::u16string(m_database.begin(), m_database.end()).c_str());
    }

private:
    std::string m_database;
};

class PngPreview : public javatest::JavaSession {
protected:
    void SetUp() override {
        JavaSession::SetUp();
        const char *old = std::getenv("XDG_DATA_HOME");
        if (old)
            oldDataHome = old;
        hadDataHome = old != nullptr;
        std::filesystem::create_directories(folder.Local("appdata"));
        setenv("XDG_DATA_HOME", folder.Local("appdata").c_str(), 1);
        ASSERT_EQ(factory.CreateManagersFrom(nullptr, 0), 0);
        ASSERT_EQ(factory.RegisterManager(IDataBaseMgr::kInterfaceId, new LoginSession(dbUrl)), 0);
    }
    void TearDown() override {
        factory.ReleaseManagers();
        if (hadDataHome)
            setenv("XDG_DATA_HOME", oldDataHome.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        JavaSession::TearDown();
    }

    DataModelFactory factory;
    bool hadDataHome = false;
    std::string oldDataHome;
};

TEST_F(PngPreview, ATiffBecomesPngBytesOfItsSizeAndNoLogLineHoldsThePassword) {
    // A TIFF within the stand-in's preview size, so the preview keeps its pixels.
    const std::string tiff = folder.Local("teapot.tif");
    {
        Magick::Image image(Magick::Geometry(120, 80), Magick::Color("blue"));
        image.type(Magick::TrueColorType);
        image.write(tiff);
    }
    // No Java archives: refused before any machine is made.
    const std::string classPath = config.value.classPath;
    config.value.classPath.clear();
    {
        ZentPictJni jni(&config, ZTWString(u"http://127.0.0.1:9/vesk"), ZTWPath(), &factory);
        unsigned char *data = nullptr;
        int32_t size = 0;
        EXPECT_EQ(jni.CreatePngPreview(testsupport::PathOf(tiff), data, size), JniErr::INCOMPLETE_SETUP);
        EXPECT_EQ(data, nullptr);
        EXPECT_FALSE(zentavia::ZTjniHelper::HasJavaVM());
    }
    config.value.classPath = classPath;

    const std::string javaLog = folder.Local("appdata/zentavia/VeskNG_JNI.log");
    {
        ZentPictJni jni(&config, ZTWString(u"http://127.0.0.1:9/vesk"), ZTWPath(), &factory);
        unsigned char *data = nullptr;
        int32_t size = 0;
        ASSERT_EQ(jni.CreatePngPreview(testsupport::PathOf(tiff), data, size), 0) << log.All();
        ASSERT_NE(data, nullptr);
        ASSERT_GT(size, 8);
        EXPECT_EQ(std::string(reinterpret_cast<char *>(data), 8), "\x89PNG\r\n\x1a\n");
        Magick::Image png;
        png.read(Magick::Blob(data, static_cast<size_t>(size)));
        delete[] data;
        EXPECT_EQ(png.magick(), "PNG");
        EXPECT_EQ(png.columns(), 120u);
        EXPECT_EQ(png.rows(), 80u);
        EXPECT_EQ(jni.IsStarted(), 1);
    }
    // Both sides wrote their lines, and none of them holds the password.
    const std::string javaSide = folder.Read("appdata/zentavia/VeskNG_JNI.log");
    EXPECT_NE(javaSide.find("started for ADMIN"), std::string::npos) << javaSide;
    EXPECT_NE(javaSide.find("stopped"), std::string::npos) << javaSide;
    EXPECT_EQ(javaSide.find(kPassword), std::string::npos) << javaSide;
    EXPECT_FALSE(log.lines.empty());
    EXPECT_TRUE(log.LinesWith(kPassword).empty()) << log.All();
}

} // namespace png_preview_test
