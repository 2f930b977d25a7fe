#include "modules/mobile/export/MobileExporter.h"

#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "modules/mobile/export/MobileExportRules.h"
#include "modules/pictures/ZTPict2.h"
#include "tests/support/ImageConverterProgram.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace mobileimagefilestest {

namespace fs = std::filesystem;

// An image whose high-resolution file is a local file of the test.
class LocalImage : public ZTPict2 {
public:
    LocalImage(int32_t key, std::string file, int16_t version)
        : m_key(key), m_file(std::move(file)), m_version(version) {}
    int32_t Hash() const override { return m_key; }
    bool IsEps() override { return false; }
    int16_t GetVersion() override { return m_version; }
    int32_t GetAccessPath(int32_t, ZTWPath &path) override {
        path = testsupport::PathOf(m_file);
        return 0;
    }

private:
    int32_t m_key;
    std::string m_file;
    int16_t m_version;
};

// The pictures module as far as the image step asks it: the placed file and its pixel size.
class Pictures : public ModVeskLayoutBase, public testsupport::PictModuleDouble {
public:
    Pictures() : ModVeskLayoutBase(1009) {}
    struct Image {
        std::string file;
        int32_t width, height;
    };
    int32_t OpenImage(int32_t key, ZTPict2 *&image) override {
        const auto found = images.find(key);
        image = found == images.end() ? nullptr : new LocalImage(key, found->second.file, 3);
        return image ? 0 : 0x80004;
    }
    bool UseFpoFile(ZTPict2 *) const override { return false; }
    int32_t GetPixelSizeAndResolution(int32_t key, int32_t &width, int32_t &height, int32_t &xResolution,
                                      int32_t &yResolution) override {
        const Image &image = images.at(key);
        width = image.width;
        height = image.height;
        xResolution = yResolution = 72;
        return 0;
    }
    std::map<int32_t, Image> images;
};

IxModuleManager *g_modules = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

std::pair<size_t, size_t> PixelsOf(const std::string &file) {
    Magick::Image image;
    image.read(file);
    EXPECT_EQ(image.magick(), "JPEG") << file;
    return {image.columns(), image.rows()};
}

#ifdef VESK_IMAGECONVERTER
// Pictures go through the converter to JPEG at the size of their longer side; a video is copied
// under its own extension; a target that exists is not made again.
TEST(MobileImageFiles, PicturesAreConvertedAndVideosCopied) {
    testsupport::TempFolder folder("mobile-images");
    testsupport::ImageConverterProgram converter(VESK_IMAGECONVERTER, folder.Local("tools"));
    ASSERT_TRUE(converter.Ok());
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    struct Forget {
        ~Forget() { g_modules = nullptr; }
    } forget;
    IxModuleManager modules;
    g_modules = &modules;
    Pictures pictures;
    for (const auto &[key, width, height] : {std::tuple{501, 3000, 2000}, std::tuple{502, 2000, 3000}}) {
        const std::string file = folder.Local("source-" + std::to_string(key) + ".png");
        Magick::Image(Magick::Geometry(size_t(width), size_t(height)), Magick::Color("blue")).write(file);
        pictures.images[key] = {file, width, height};
    }
    folder.Write("clip.mp4", "any bytes of a video");
    pictures.images[503] = {folder.Local("clip.mp4"), 0, 0};
    fs::create_directories(folder.Local("Elements"));
    const ZTWPath elements = testsupport::PathOf(folder.Local("Elements"));

    ZTKeyArr keys, kinds;
    for (const auto &[key, kind] : {std::pair{501, kMobileMediaPicture}, std::pair{502, kMobileMediaPicture},
                                    std::pair{503, kMobileMediaVideo}}) {
        ASSERT_EQ(keys.Add(key), 0);
        ASSERT_EQ(kinds.Add(kind), 0);
    }
    MobileExporter exporter(nullptr);
    ASSERT_EQ(exporter.WriteImageFiles(keys, kinds, "pro-%d-%d.jpg", 400, elements), 0);
    // The request asks for 400 × 266 with the ratio kept; the converter fits the picture into that.
    EXPECT_EQ(PixelsOf(folder.Local("Elements/pro-501-3.jpg")), std::make_pair(size_t(399), size_t(266)));
    EXPECT_EQ(PixelsOf(folder.Local("Elements/pro-502-3.jpg")), std::make_pair(size_t(266), size_t(399)));
    EXPECT_EQ(folder.Read("Elements/pro-503-3.mp4"), "any bytes of a video");
    EXPECT_FALSE(fs::exists(folder.Local("Elements/pro-503-3.jpg")));

    // A second run: the pictures whose targets exist are left alone, even when the source
    // changed under the same version; the video is copied again.
    Magick::Image(Magick::Geometry(30, 20), Magick::Color("red")).write(pictures.images[501].file);
    folder.Write("clip.mp4", "the video, changed");
    ASSERT_EQ(exporter.WriteImageFiles(keys, kinds, "pro-%d-%d.jpg", 400, elements), 0);
    EXPECT_EQ(PixelsOf(folder.Local("Elements/pro-501-3.jpg")), std::make_pair(size_t(399), size_t(266)));
    EXPECT_EQ(folder.Read("Elements/pro-503-3.mp4"), "the video, changed");

    // Lists of different lengths do nothing.
    ASSERT_EQ(kinds.Add(1), 0);
    EXPECT_EQ(exporter.WriteImageFiles(keys, kinds, "pro-%d-%d-thumb.jpg", 200, elements), 0);
    EXPECT_FALSE(fs::exists(folder.Local("Elements/pro-501-3-thumb.jpg")));
    // An image the pictures module cannot open ends the step with its code.
    ZTKeyArr missing, missingKinds;
    ASSERT_EQ(missing.Add(599), 0);
    ASSERT_EQ(missingKinds.Add(1), 0);
    EXPECT_EQ(exporter.WriteImageFiles(missing, missingKinds, "pro-%d-%d.jpg", 400, elements), 0x80004);
}
#endif

} // namespace mobileimagefilestest
