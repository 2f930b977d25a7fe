// The manager-host bridge on the real virtual machine and the stand-in Java media host, which
// logs in to a copy of the demo database.
#include "services/java/FileCrc32.h"
#include "services/java/JniErrors.h"
#include "services/java/MgrHostJNI.h"

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/FileSystem.h"
#include "tests/java/JavaSession.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/WindowsPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mgr_host_test {

using javatest::ErrorLine;
using javatest::IndexOf;
using javatest::TraceLine;
using testsupport::QueryText;

// The context that the host writes into the log lines of an import.
const char kImport[] = "mgrHost::MgrHostJNI::executeMediaImport";

// Appends the lowest byte first, as BMP fields are stored: 54 in four bytes becomes 36 00 00 00 in
// hex.
void PutLE(std::string &out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 24-bit BMP of one colour.
std::string Bmp(int width, int height, uint8_t red, uint8_t green, uint8_t blue) {
    // BMP rows are padded to a multiple of four bytes: a width of 2 needs 6 bytes and takes 8, a
    // width of 300 needs 900 and takes 900.
    const int row = (width * 3 + 3) & ~3;
    const uint32_t pixels = static_cast<uint32_t>(row * height);
    std::string out = "BM";
    // 54 is the file header of 14 bytes plus the info header of 40, and also the offset at which
    // the pixels start.
    PutLE(out, 54 + pixels, 4);
    PutLE(out, 0, 4);
    PutLE(out, 54, 4);
    PutLE(out, 40, 4);
    PutLE(out, static_cast<uint32_t>(width), 4);
    PutLE(out, static_cast<uint32_t>(height), 4);
    PutLE(out, 1, 2);
    PutLE(out, 24, 2);
    PutLE(out, 0, 4);
    PutLE(out, pixels, 4);
    PutLE(out, 2835, 4);
    PutLE(out, 2835, 4);
    PutLE(out, 0, 4);
    PutLE(out, 0, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // BMP stores a pixel as blue, green, red.
            out.push_back(static_cast<char>(blue));
            out.push_back(static_cast<char>(green));
            out.push_back(static_cast<char>(red));
        }
        out.append(static_cast<std::size_t>(row - width * 3), '\0');
    }
    return out;
}

// PNG stores its numbers with the highest byte first, the reverse of PutLE.
uint32_t BigEndian(const unsigned char *p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

class MgrHost : public javatest::JavaSession {
protected:
    // The base class fills the configuration and copies the database, so it runs before the bridge
    // is created. The host is not started here; each test logs in through StartAs, or leaves it
    // out on purpose.
    void SetUp() override {
        JavaSession::SetUp();
        zentavia::IZTjniConfigurator *configurator = &config;
        host.reset(CreateMgrHost(configurator, 0));
        javaLog = folder.Local("VeskNG_JNI.log");
    }

    int32_t StartAs(const char *user) { return host->Start(user, "admin", dbUrl, "http://127.0.0.1:9/vesk", javaLog); }
    // The counter and the rows are read straight from the database file and not through the
    // bridge, so the checks do not depend on the code under test.
    std::string Counter() { return QueryText(database, "SELECT svwmkyi FROM svw WHERE svwtabc = 'bld'"); }
    std::string Bld(int32_t key, const char *columns) {
        return QueryText(database,
                         std::string("SELECT ") + columns + " FROM bld WHERE bldkeyi = " + std::to_string(key));
    }

    std::unique_ptr<mgrHost::IMgrHost> host;
    std::string javaLog;
};

TEST_F(MgrHost, ImportsUpdatesAndPreviewsAnImageInTheDatabase) {
    ASSERT_EQ(StartAs("ADMIN"), 0) << log.All();
    EXPECT_GE(IndexOf(log, TraceLine("mgrHost::MgrHostJNI::Start", " version:" VESK_JNI_VERSION)), 0);
    EXPECT_GE(IndexOf(log, TraceLine("", "Find Java class 'MgrHost'")), 0);

    // Read before the import, because the new key must be exactly one above it and the counter
    // must then stand at that key.
    const std::string counter = Counter();
    const std::string image = folder.Write("kettle-new.bmp", Bmp(300, 150, 200, 30, 30));
    int32_t key = 0;
    log.ClearLines();
    ASSERT_EQ(host->executeMediaImport(image, "New kettle", 31, 0, &key), 0) << log.All();
    EXPECT_EQ(key, std::atoi(counter.c_str()) + 1);
    EXPECT_EQ(Counter(), std::to_string(key));
    EXPECT_GE(IndexOf(log, TraceLine(kImport, "Import returned with new key" + std::to_string(key))), 0) << log.All();
    EXPECT_EQ(log.lines.back(), TraceLine(kImport, "leave - 0"));
    EXPECT_EQ(Bld(key, "bldfnmc || '|' || bldbtykeyi || '|' || bldbezc || '|' || bldbrei || 'x' || bldhoei || '|' || "
                       "bldvnrs || '|' || blderbc"),
              "kettle-new.bmp|31|New kettle|300x150|1|ADMIN");
    // The Java side's checksum is the one the client computes.
    uint32_t crc = 0;
    ASSERT_EQ(CalcFileCrc32(testsupport::PathOf(image), crc), 0);
    // The database holds the checksum as a signed number, so the upper half of the range is
    // negative there: 0xCBF43926 would be stored as -873187034.
    EXPECT_EQ(Bld(key, "bldchki"), std::to_string(static_cast<int32_t>(crc)));

    const std::string replacement = folder.Write("kettle-v2.bmp", Bmp(200, 400, 0, 0, 255));
    ASSERT_EQ(host->executeMediaUpdate(key, replacement), 0) << log.All();
    // The update keeps the key, raises the version from 1 to 2 and takes over the size of the new
    // file.
    EXPECT_EQ(Bld(key, "bldvnrs || '|' || bldbrei || 'x' || bldhoei"), "2|200x400");

    unsigned char *png = nullptr;
    int32_t length = 0;
    ASSERT_EQ(host->executeCreatePngPreview(image, 255, 255, 255, &png, &length), 0) << log.All();
    ASSERT_NE(png, nullptr);
    // The size fields read below end at byte 24, so a shorter buffer must stop the test here.
    ASSERT_GT(length, 24);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(png), 8), "\x89PNG\r\n\x1a\n");
    // At most 128 pixels on the longer side, the proportions kept.
    EXPECT_EQ(BigEndian(png + 16), 128u);
    EXPECT_EQ(BigEndian(png + 20), 64u);
    // A successful preview hands its buffer to the caller, who releases it with free.
    std::free(png);

    EXPECT_EQ(host->stop(), 0) << log.All();
    // This is the log of the Java side, written to the path given at the start, and not the
    // client's log.
    EXPECT_NE(folder.Read("VeskNG_JNI.log").find("imported " + image), std::string::npos);
}

struct ImportFailure {
    const char *name;
    std::string content; // empty: the file is not written
    int32_t code;
    const char *javaText;
};

// Three failures at different stages: no file, a file that is no image, and a valid image whose
// name is taken. Each must set the prefilled key back to 0 and leave the key counter where it was.
TEST_F(MgrHost, AFailedImportGivesTheCodeOfTheJavaErrorAndNoKey) {
    ASSERT_EQ(StartAs("ADMIN"), 0) << log.All();
    const ImportFailure cases[] = {
        {"missing.bmp", "", JniErr::FILE_NOT_FOUND, "FILE_NOT_FOUND_EXCEPTION: "},
        {"notes.bmp", "just text, no image", JniErr::UNSUPPORTED_FORMAT, "MEDIA_UNSUPPORTED_FORMAT: "},
        // The demo database has an asset of this file name.
        {"kettle.jpg", Bmp(4, 4, 1, 2, 3), JniErr::FILENAME_NOT_UNIQUE, "MEDIA_FILENAME_NOT_UNIQUE: kettle.jpg"},
    };
    const std::string counter = Counter();
    for (const ImportFailure &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty content stands for the missing file: the path is built but nothing is written
        // there.
        const std::string path = c.content.empty() ? folder.Local(c.name) : folder.Write(c.name, c.content);
        log.ClearLines();
        int32_t key = 4711;
        EXPECT_EQ(host->executeMediaImport(path, "", 31, 0, &key), c.code);
        EXPECT_EQ(key, 0);
        // The Java side's full text is in the log before the code is returned.
        EXPECT_EQ(log.Count(" ERROR " + std::string(kImport) + " " + c.javaText), 1) << log.All();
        EXPECT_EQ(log.lines.back(), TraceLine(kImport, "leave - " + std::to_string(c.code)));
    }
    EXPECT_EQ(Counter(), counter);
}

// No asset has this key. The image itself exists and is valid, so the code can only come from the
// missing row.
TEST_F(MgrHost, UpdatingAnAssetThatIsGoneReportsIt) {
    ASSERT_EQ(StartAs("ADMIN"), 0) << log.All();
    const std::string image = folder.Write("a.bmp", Bmp(2, 2, 0, 0, 0));
    EXPECT_EQ(host->executeMediaUpdate(987654, image), JniErr::NO_LONGER_IN_DB);
    EXPECT_EQ(log.Count("NO_LONGER_IN_DB: asset 987654"), 1) << log.All();
}

// LOGIN_FAILED has no code of its own, so the start gives the general JAVA_ERROR and the reason is
// found only in the log. A refused start returns without its "leave" line.
TEST_F(MgrHost, ALockedUserIsRefusedWithTheJavaSidesText) {
    EXPECT_EQ(StartAs("LOCKED"), JniErr::JAVA_ERROR);
    EXPECT_EQ(IndexOf(log, ErrorLine("mgrHost::MgrHostJNI::Start", "LOGIN_FAILED: user LOCKED cannot log in")) >= 0,
              true)
        << log.All();
    EXPECT_EQ(log.Count(TraceLine("mgrHost::MgrHostJNI::Start", "leave")), 0);
}

// Once Java has been reached, a failure sets the buffer to null and the length to 0, so a caller
// never frees a pointer that was there before. When the machine itself is missing, both outputs
// stay untouched instead.
TEST_F(MgrHost, APreviewThatFailsLeavesNoBuffer) {
    ASSERT_EQ(StartAs("ADMIN"), 0) << log.All();
    const std::string text = folder.Write("readme.png", "not a picture");
    unsigned char marker = 1;
    unsigned char *png = &marker;
    int32_t length = 5;
    EXPECT_EQ(host->executeCreatePngPreview(text, 255, 255, 255, &png, &length), JniErr::UNSUPPORTED_FORMAT);
    EXPECT_EQ(png, nullptr);
    EXPECT_EQ(length, 0);
}

// The machine can be had here, but the Java methods are only found after a start. Import and stop
// therefore answer NO_METHOD, not NO_VM, and stop names the method and class it could not find.
TEST_F(MgrHost, ABridgeThatWasNeverStartedFindsNoMethod) {
    int32_t key = 1;
    EXPECT_EQ(host->executeMediaImport(folder.Local("x.bmp"), "", 31, 0, &key), JniErr::NO_METHOD);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(host->stop(), JniErr::NO_METHOD);
    EXPECT_EQ(log.Count("Can't locate method 'stop' of Java class 'com/zentavia/vesk/managers/util/MgrHost'"), 1)
        << log.All();
}

// Stopping ends the login but not the machine. An import in between reaches Java and fails there
// with JAVA_ERROR, and a second start on the same bridge logs in afresh: the new row carries
// EDITOR, not the earlier ADMIN.
TEST_F(MgrHost, AStoppedHostStartsAgainWithANewObject) {
    ASSERT_EQ(StartAs("ADMIN"), 0) << log.All();
    ASSERT_EQ(host->stop(), 0);
    // Stopped: the Java object holds no connection any more.
    const std::string image = folder.Write("b.bmp", Bmp(2, 2, 0, 0, 0));
    int32_t key = 0;
    EXPECT_EQ(host->executeMediaImport(image, "", 31, 0, &key), JniErr::JAVA_ERROR);
    ASSERT_EQ(StartAs("EDITOR"), 0) << log.All();
    EXPECT_EQ(host->executeMediaImport(image, "", 31, 0, &key), 0) << log.All();
    EXPECT_EQ(Bld(key, "blderbc"), "EDITOR");
}

} // namespace mgr_host_test

namespace mgr_host_test {

// A file name and a text outside ASCII, one character beyond the 16-bit range among them, reach
// the Java side and the database whole.
TEST_F(MgrHost, AnImportKeepsNamesAndTextsOutsideAscii) {
    // The four bytes F0 9D 84 9E are one character in UTF-8 but two 16-bit units in a Java string,
    // and JNI's own modified UTF-8 writes it differently. A conversion that treats the two
    // encodings as equal would damage the folder name or the text.
    ASSERT_EQ(StartAs("ADMIN"), 0) << log.All();
    std::filesystem::create_directories(folder.Local("Bilder \xF0\x9D\x84\x9E"));
    const std::string image = folder.Write("Bilder \xF0\x9D\x84\x9E/Kessel-Süd.bmp", Bmp(120, 60, 10, 200, 10));
    int32_t key = 0;
    ASSERT_EQ(host->executeMediaImport(image, "Kessel \xF0\x9D\x84\x9E grün", 31, 0, &key), 0) << log.All();
    // The folder is not part of the stored name, so its character is proved by the file being
    // found, and the one in the text by this comparison.
    EXPECT_EQ(Bld(key, "bldfnmc || '|' || bldbezc"), "Kessel-Süd.bmp|Kessel \xF0\x9D\x84\x9E grün");
    EXPECT_EQ(host->stop(), 0) << log.All();
}

} // namespace mgr_host_test
