// ImageMagick's limits in front of every decode: an embedded preview whose header claims a
// huge image fails with a code instead of allocating, and a decode that runs past the time
// limit stops with a code.
#include "base/core/object/ZTSessionSettings.h"
#include "base/geometry/bitmap/BitmapSupport.h"
#include "base/geometry/bitmap/IMBmp.h"

#include "base/core/object/ZTErrors.h"
#include "tests/base/geometry/bitmap/BitmapTestSupport.h"
#include "tests/support/ScopedSetting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace image_limits_test {

using bmtest::Bytes;
using bmtest::ImageSpec;

uint32_t Crc32(const uint8_t *data, std::size_t length) {
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBe32(Bytes &bytes, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// A real PNG whose header chunk is rewritten to claim width x height, with a valid checksum,
// so that only the size gives it away.
Bytes PngClaiming(uint32_t width, uint32_t height) {
    Bytes png = bmtest::Encode(ImageSpec().Size(16, 16).Format("PNG"));
    // Signature (8), length (4), "IHDR" (4), width, height, ...; the checksum covers the type
    // and the 13 data bytes.
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    PutBe32(png, 16, width);
    PutBe32(png, 20, height);
    PutBe32(png, 29, Crc32(png.data() + 12, 17));
    return png;
}

TEST(ImageLimitsTest, PreviewClaimingAHugeImageFailsWithACode) {
    const std::string postscript = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 24 12\n";
    const struct {
        const char *label;
        uint32_t width, height;
    } cases[] = {
        {"1.7 GB of pixels, wider than the limit", 30000, 14000},
        {"within width and height, beyond the area", 16000, 16000},
        {"taller than the limit", 4, 2000000},
        {"the largest size a PNG can state", 0x7FFFFFFF, 0x7FFFFFFF},
    };
    for (const auto &c : cases) {
        const Bytes png = PngClaiming(c.width, c.height);
        const Bytes eps = hdrtest::DosEps(postscript, {}, png);
        IMBmp direct;
        EXPECT_NE(direct.LoadMemory(png.data(), static_cast<int32_t>(png.size())), 0) << c.label;
        EXPECT_FALSE(direct.IsValid()) << c.label;
        IMBmp preview;
        EXPECT_NE(preview.LoadMemory(eps.data(), static_cast<int32_t>(eps.size())), 0) << c.label;
        EXPECT_FALSE(preview.IsValid()) << c.label;
    }
    // The same file with its own size loads.
    const Bytes eps = hdrtest::DosEps(postscript, {}, PngClaiming(16, 16));
    IMBmp sound;
    EXPECT_EQ(sound.LoadMemory(eps.data(), static_cast<int32_t>(eps.size())), 0);
    EXPECT_TRUE(sound.IsValid());
}

// Sets the decode time limit for the scope of a test.
class ScopedTimeLimit {
public:
    explicit ScopedTimeLimit(double seconds) { BitmapSetDecodeTimeLimit(seconds); }

private:
    testsupport::ScopedSetting<std::atomic<double>> m_saved{ZTSettings().decodeTimeLimit};
};

TEST(ImageLimitsTest, DecodePastTheTimeLimitStopsWithACode) {
    BitmapMagickStart();
    EXPECT_GT(BitmapDecodeTimeLimit(), 0.0) << "a limit is set from the start";
    const std::string postscript = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 24 12\n";
    for (const char *format : {"PNG", "JPEG", "TIFF"}) {
        const Bytes image = bmtest::Encode(ImageSpec().Size(600, 400).Format(format));
        const Bytes eps = hdrtest::DosEps(postscript, {}, image);
        {
            // A limit every decode overruns at once.
            ScopedTimeLimit limit(1e-9);
            IMBmp bitmap;
            EXPECT_NE(bitmap.LoadMemory(image.data(), static_cast<int32_t>(image.size())), 0) << format;
            EXPECT_FALSE(bitmap.IsValid()) << format;
            IMBmp preview;
            EXPECT_NE(preview.LoadMemory(eps.data(), static_cast<int32_t>(eps.size())), 0) << format;
            EXPECT_FALSE(preview.IsValid()) << format;
        }
        IMBmp bitmap;
        EXPECT_EQ(bitmap.LoadMemory(image.data(), static_cast<int32_t>(image.size())), 0) << format;
        ASSERT_TRUE(bitmap.IsValid()) << format;
        int32_t w = 0, h = 0;
        bitmap.GetSize(w, h);
        EXPECT_EQ(w, 600) << format;
        EXPECT_EQ(h, 400) << format;
    }
}

} // namespace image_limits_test
