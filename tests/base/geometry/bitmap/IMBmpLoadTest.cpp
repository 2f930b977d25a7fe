#include "base/geometry/bitmap/IMBmp.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/geometry/bitmap/ByteStream.h"
#include "base/geometry/bitmap/ImageFileInfo.h"
#include "base/geometry/bitmap/ImageResource.h"
#include "platform/sys/Dde.h"
#include "platform/sys/DdeClient.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Registry.h"
#include "tests/base/geometry/bitmap/BitmapTestSupport.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace im_bmp_load_test {

namespace fs = std::filesystem;
using bmtest::Bytes;
using bmtest::ImageSpec;

// An error handler that keeps the log lines.
class LogHandler : public testsupport::ErrorRecorder {
public:
    int32_t LookupText(int32_t code, ZTString &out) override {
        out = ZTString(("code " + std::to_string(code)).c_str());
        return 0;
    }
};

// Sets an environment variable for the scope of a test.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const char *value) : m_name(name) {
        if (const char *old = std::getenv(name))
            m_old = old, m_had = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_had)
            setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::string m_old;
    bool m_had = false;
};

std::pair<int32_t, int32_t> SizeOf(IMBmp &bitmap) {
    int32_t w = -1, h = -1;
    bitmap.GetSize(w, h);
    return {w, h};
}

// A Photoshop EPS: bounding box, image data comment and the resources in hexadecimal.
std::string PhotoshopEps(const Bytes &resources) {
    return "%!PS-Adobe-3.0 EPSF-3.0\n%%Creator: Adobe Photoshop Version 7.0\n%%BoundingBox: 0 0 200 100\n"
           "%ImageData: 800 400 8 3 0 800 2 \"beginimage\"\n%BeginPhotoshop: " +
           std::to_string(resources.size()) + "\n" + hdrtest::Hex(resources, 32, "% ") +
           "%EndPhotoshop\nbeginimage\nFF00FF00\n";
}

// --- Loading with the fallbacks of the system's own readers ---

TEST(IMBmpLoad, MissingFileLoadsNothingWithoutAnError) {
    hdrtest::TempFolder tmp;
    IMBmp bitmap;
    EXPECT_EQ(bitmap.LoadFile(bmtest::Utf8Path(tmp.Local("none.png")).c_str(), false), 0);
    EXPECT_FALSE(bitmap.IsValid());
    EXPECT_EQ(bitmap.LoadFile(nullptr, false), 0);
    EXPECT_EQ(bitmap.LoadFile(bmtest::Utf8Path(tmp.Root()).c_str(), false), 0) << "a folder";
    EXPECT_FALSE(bitmap.IsValid());
}

TEST(IMBmpLoad, EpsFilesFallBackToTheirPreview) {
    hdrtest::TempFolder tmp;
    const Bytes tiff = bmtest::Encode(ImageSpec().Size(24, 12).Format("TIFF"));
    const std::string postscript = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 24 12\n";
    const struct {
        const char *label;
        Bytes file;
        int32_t result;
        bool loaded;
    } cases[] = {
        {"DOS EPS with a TIFF preview", hdrtest::DosEps(postscript, {}, tiff), 0, true},
        {"DOS EPS without previews", hdrtest::DosEps(postscript, {}, {}), ZTErr::FILE_NOOPEN, false},
        {"plain EPS", hdrtest::B(postscript + std::string(64, ' ')), ZTErr::DATA_FORMUNSUPP, false},
    };
    for (const auto &c : cases) {
        const std::string local = tmp.Write("image.eps", c.file);
        IMBmp bitmap;
        EXPECT_EQ(bitmap.LoadFile(bmtest::Utf8Path(local).c_str(), false), c.result) << c.label;
        EXPECT_EQ(bitmap.IsValid(), c.loaded) << c.label;
        if (c.loaded) {
            EXPECT_EQ(SizeOf(bitmap), std::make_pair(24, 12)) << c.label;
        }
    }
}

TEST(IMBmpLoad, PreviewThatPointsAtItsOwnFileEnds) {
    Bytes file = hdrtest::DosEps("%!PS-Adobe-3.0\n", {}, Bytes(8, 0));
    // The TIFF preview: position 0, the whole file.
    const uint32_t size = static_cast<uint32_t>(file.size());
    for (int i = 0; i < 4; ++i) {
        file[20 + i] = 0;
        file[24 + i] = static_cast<uint8_t>(size >> (8 * i));
    }
    IMBmp bitmap;
    EXPECT_NE(bitmap.LoadMemory(file.data(), static_cast<int32_t>(file.size())), 0);
    EXPECT_FALSE(bitmap.IsValid());
}

TEST(IMBmpLoad, PhotoshopEpsInMemoryKeepsItsHeaderWithoutAnImage) {
    Bytes resources = hdrtest::Resource(1005, "", hdrtest::Resolution(300));
    hdrtest::Put(resources, hdrtest::ClippingResources("Path 1", {hdrtest::Rect(100, 100, 900, 900)}));
    const std::string eps = PhotoshopEps(resources);
    IMBmp bitmap;
    EXPECT_EQ(bitmap.LoadMemory(eps.data(), static_cast<int32_t>(eps.size())), 0);
    EXPECT_FALSE(bitmap.IsValid());
    ASSERT_NE(bitmap.GetResources(), nullptr);
    EXPECT_EQ(bitmap.GetResources()->GetCount(), 2) << "the path and the clipping-path name";
    EXPECT_EQ(bitmap.GetCreator(), ZTWString(u"Adobe Photoshop Version 7.0\n"));
}

TEST(IMBmpLoad, LoadPathTakesTheWindowsPath) {
    hdrtest::TempFolder tmp;
    const std::string local = tmp.Write("Bild \xC3\xA4.png", bmtest::Encode(ImageSpec().Size(9, 3)));
    std::u16string text;
    ASSERT_TRUE(psys::MapToWindowsPath(local, text));
    IMBmp bitmap;
    EXPECT_EQ(bitmap.LoadPath(ZTWPath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE), false), 0);
    EXPECT_EQ(SizeOf(bitmap), std::make_pair(9, 3));
}

TEST(IMBmpLoad, FileInformationOfAPreviewAndOfAPhotoshopEps) {
    hdrtest::TempFolder tmp;
    const Bytes tiff = bmtest::Encode(ImageSpec().Size(24, 12).Format("TIFF").Dpi(72));
    const std::string dos = tmp.Write("dos.eps", hdrtest::DosEps("%!PS-Adobe-3.0\n", {}, tiff));
    int32_t w = 0, h = 0, rx = 0, ry = 0;
    int16_t bits = 0;
    double wmm = 0, hmm = 0;
    EXPECT_EQ(GetImageFileInfo(bmtest::Utf8Path(dos).c_str(), w, h, rx, ry, bits, wmm, hmm, 0, 0), 0);
    EXPECT_EQ(std::make_tuple(w, h, rx, ry), std::make_tuple(24, 12, 72, 72));
    EXPECT_NEAR(wmm, 24 * 25.4 / 72, 0.01);

    const std::string ps =
        tmp.Write("ps.eps", hdrtest::B(PhotoshopEps(hdrtest::Resource(1005, "", hdrtest::Resolution(300)))));
    EXPECT_EQ(GetImageFileInfo(bmtest::Utf8Path(ps).c_str(), w, h, rx, ry, bits, wmm, hmm, 0, 0), 0);
    EXPECT_EQ(std::make_tuple(w, h, rx, ry, bits), std::make_tuple(800, 400, 300, 300, int16_t(24)));
    EXPECT_NEAR(hmm, 400 * 25.4 / 300, 0.01);
}

// A damaged image header: the answer is an error and the information is empty. A truncated one
// makes the image library throw while the file's bytes are held; nothing is left allocated (the
// leak check sees that).
TEST(IMBmpLoad, FileInformationOfADamagedImageIsEmpty) {
    hdrtest::TempFolder tmp;
    const Bytes png = bmtest::Encode(ImageSpec().Size(9, 3));
    ASSERT_GT(png.size(), 33u);
    Bytes zeroWidth = png; // IHDR's width, its checksum left as it was
    std::fill(zeroWidth.begin() + 16, zeroWidth.begin() + 20, uint8_t(0));
    const Bytes truncated(png.begin(), png.begin() + 20);
    Bytes flipped = png; // the header's checksum
    flipped[29] ^= 0xFF;
    for (const auto &[name, bytes] : {std::pair{"zero width", zeroWidth}, std::pair{"truncated", truncated},
                                       std::pair{"bad checksum", flipped}}) {
        SCOPED_TRACE(name);
        const std::string file = tmp.Write("damaged.png", bytes);
        int32_t w = -1, h = -1, rx = -1, ry = -1;
        int16_t bits = -1;
        double wmm = -1, hmm = -1;
        EXPECT_NE(GetImageFileInfo(bmtest::Utf8Path(file).c_str(), w, h, rx, ry, bits, wmm, hmm, 0, 0), 0);
        EXPECT_EQ(std::make_tuple(w, h, bits), std::make_tuple(0, 0, int16_t(0)));
    }
}

TEST(IMBmpLoad, PdfStreamIsRecognisedAndPutBack) {
    const char pdf[] = "%PDF-1.7";
    ByteStream stream(static_cast<const void *>(pdf), 8);
    stream.Seek(0);
    EXPECT_TRUE(IsPdfStream(stream));
    EXPECT_EQ(stream.position, 0);
    ByteStream shortStream(static_cast<const void *>(pdf), 3);
    EXPECT_FALSE(IsPdfStream(shortStream));
}

// --- Photoshop conversion ---

TEST(IMBmpLoad, ConversionWithoutATemporaryFolderIsAWriteError) {
    LogHandler log;
    ScopedEnv tmpVar("TMP", "/nonexistent/vesk-tmp");
    ScopedEnv tempVar("TEMP", "/nonexistent/vesk-temp");
    IMBmp bitmap;
    EXPECT_EQ(bitmap.ConvertWithPhotoshop("C:\\x.eps"), ZTErr::PHOTOSHOP_WRITE_ERROR);
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "Start Photoshop conversion",
                             "ERROR! Could not find temporary directory for Photoshop cobnversion.",
                             "End Photoshop conversion",
                         }));
}

// Photoshop as the stand-in converter program, found through the registry.
class IMBmpConversion : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef VESK_IMAGECONVERTER
        GTEST_SKIP() << "no converter program in this build";
#else
        ASSERT_TRUE(m_tmp.Ok());
        root = m_tmp.Root();
        fs::create_directories(root + "/work");
        fs::create_directories(root + "/temp");
        fs::create_directories(root + "/ps");
        setenv("VESK_DDE_DIR", (root + "/dde").c_str(), 1);
        setenv("VESK_DESKTOP_DIR", (root + "/desktop").c_str(), 1);
        setenv("VESK_REGISTRY_FILE", (root + "/registry.txt").c_str(), 1);
        setenv("VESK_IMAGECONVERTER_TEMP", (root + "/work").c_str(), 1);
        fs::create_symlink(VESK_IMAGECONVERTER, root + "/ps/Photoshp.exe");
        std::u16string folder;
        ASSERT_TRUE(psys::MapToWindowsPath(root + "/ps", folder));
        std::string text;
        for (char16_t c : folder) {
            if (c == u'\\')
                text += '\\';
            text += static_cast<char>(c);
        }
        std::ofstream(root + "/registry.txt") << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Adobe\\Photoshop\\13.0]\n"
                                              << "\"ApplicationPath\"=\"" << text << "\\\\\"\n";
        psys::RegistryReload();
        m_temp = std::make_unique<ScopedEnv>("TMP", (root + "/temp").c_str());
        m_started = true;
#endif
    }
    void TearDown() override {
        if (!m_started)
            return;
        psys::DdeClient client;
        client.Connect("VeskImageConverterPlugin", "Quit", 2000);
        for (int i = 0; i < 1000 && psys::CollectDdePartners() != 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (const char *name : {"VESK_DDE_DIR", "VESK_DESKTOP_DIR", "VESK_REGISTRY_FILE", "VESK_IMAGECONVERTER_TEMP"})
            unsetenv(name);
        psys::RegistryReload();
        m_temp.reset();
    }

    hdrtest::TempFolder m_tmp;
    std::string root;
    std::unique_ptr<ScopedEnv> m_temp;
    bool m_started = false;
    LogHandler log;
};

TEST_F(IMBmpConversion, ConvertedFileIsLoadedFromAPrivateFolderThatIsRemovedAfterwards) {
    const std::string source = m_tmp.Write("source.png", bmtest::Encode(ImageSpec().Size(30, 20)));
    IMBmp bitmap;
    ASSERT_EQ(bitmap.ConvertWithPhotoshop(bmtest::Utf8Path(source).c_str()), 0);
    EXPECT_EQ(SizeOf(bitmap), std::make_pair(30, 20));
    int32_t format = -1;
    bitmap.GetFormat(format);
    EXPECT_EQ(format, 6) << "the converter's TIFF";
    EXPECT_FALSE(bitmap.IsConversionActive());

    ASSERT_EQ(log.lines.size(), 5u);
    EXPECT_EQ(log.lines[0], "Start Photoshop conversion");
    const std::string &route = log.lines[1];
    EXPECT_EQ(route.rfind(bmtest::Utf8Path(source) + " --> ", 0), 0u) << route;
    EXPECT_NE(route.find("\\temp\\vesk-"), std::string::npos) << route;
    EXPECT_EQ(route.substr(route.size() - 10), "\\KOBDA.TIF") << route;
    EXPECT_EQ(log.lines[2], "...successful, read result");
    EXPECT_EQ(log.lines[3], "...successful");
    EXPECT_EQ(log.lines[4], "End Photoshop conversion");
    EXPECT_TRUE(fs::is_empty(root + "/temp")) << "file and private folder are gone";
}

TEST_F(IMBmpConversion, FailedConversionIsLoggedWithItsMessage) {
    const std::string source = m_tmp.Write("drawing.eps", hdrtest::B("%!PS-Adobe-3.0 EPSF-3.0\n%%EOF\n"));
    IMBmp bitmap;
    const int32_t result = bitmap.LoadFile(bmtest::Utf8Path(source).c_str(), true);
    EXPECT_NE(result, 0);
    EXPECT_FALSE(bitmap.IsValid());
    ASSERT_GE(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[log.lines.size() - 2], "...ERROR! (code " + std::to_string(result) + ")");
    EXPECT_TRUE(fs::is_empty(root + "/temp"));
}

} // namespace im_bmp_load_test
