/*
 * Checks IMBmp against ImageMagick, which serves both as the source of test pictures and as the
 * second opinion on results. A typical test encodes a small image in memory, hands the bytes to
 * IMBmp through Loaded, applies a change, then reads back size, pixels or an encoded copy. Return
 * codes and validity are checked separately, because several calls return 0 and still leave the
 * bitmap empty. The PNG part at the end encodes the same picture with IMBmp and with ImageMagick's
 * own writer, and compares what both results decode to.
 */
#include "base/geometry/bitmap/IMBmp.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/BitmapHandle.h"
#include "tests/base/geometry/bitmap/BitmapTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace im_bmp_test {

using bmtest::Bytes;
using bmtest::ImageSpec;

// Checks IsValid as well as the return code, since LoadMemory also returns 0 for empty input. The
// checks are EXPECT, so a failed load is reported and the calling test still runs on. The pointer
// returned is the caller's own bitmap.
IMBmp *Loaded(IMBmp &bitmap, const Bytes &bytes) {
    EXPECT_EQ(bitmap.LoadMemory(bytes.data(), static_cast<int32_t>(bytes.size())), 0);
    EXPECT_TRUE(bitmap.IsValid());
    return &bitmap;
}

std::pair<int32_t, int32_t> SizeOf(IMBmp &bitmap) {
    // Starts at -1 so that a GetSize that writes nothing differs from an empty bitmap, which
    // reports 0 by 0.
    int32_t w = -1, h = -1;
    bitmap.GetSize(w, h);
    return {w, h};
}

// --- Loading through the allow-list ---

struct FormatCase {
    const char *format;
    // The id GetFormat reports after loading. It is -1 for PSD, which loads but has no id of its
    // own.
    int32_t formatId;
};

class IMBmpFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(IMBmpFormats, LoadFromMemoryAndFileKeepSizeAndFormat) {
    const FormatCase &c = GetParam();
    const Bytes bytes = bmtest::Encode(ImageSpec().Size(8, 4).Format(c.format));
    IMBmp memory;
    Loaded(memory, bytes);
    EXPECT_EQ(SizeOf(memory), std::make_pair(8, 4));
    // Starts at -2 because -1 is a real answer here (PSD), so an id left unwritten still fails.
    int32_t id = -2;
    memory.GetFormat(id);
    EXPECT_EQ(id, c.formatId);
    // An unchanged image reports the length of the data it came from.
    EXPECT_EQ(memory.GetDataLength(), static_cast<int32_t>(bytes.size()));

    hdrtest::TempFolder tmp;
    const std::string local = tmp.Write(std::string("image.") + c.format, bytes);
    IMBmp file;
    EXPECT_EQ(file.LoadFile(bmtest::Utf8Path(local).c_str(), false), 0);
    EXPECT_EQ(SizeOf(file), std::make_pair(8, 4));
}

// The format name serves three times: as the encoder's format, as the file extension (image.PNG)
// and as the suffix of the test name, so it must stay alphanumeric.
INSTANTIATE_TEST_SUITE_P(SystemFormats, IMBmpFormats,
                         ::testing::Values(FormatCase{"PNG", 5}, FormatCase{"JPEG", 3}, FormatCase{"GIF", 2},
                                           FormatCase{"BMP", 0}, FormatCase{"TIFF", 6}, FormatCase{"PSD", -1}),
                         [](const auto &info) { return std::string(info.param.format); });

TEST(IMBmp, FormatsOutsideTheAllowListNeverReachADecoder) {
    // ImageMagick reads each of these when it guesses the format from the bytes.
    const char *const texts[] = {
        "P3\n2 1\n255\n255 0 0 0 255 0\n",                                        // PPM
        "/* XPM */\nstatic char *x[] = {\"1 1 1 1\", \"a c #FF0000\", \"a\"};\n", // XPM
    };
    for (const char *text : texts) {
        Magick::Image guessed;
        // ImageMagick itself must be able to read the text first. Otherwise the refusal below
        // could come from a decoder that isn't installed and would say nothing about IMBmp.
        ASSERT_NO_THROW(guessed.read(Magick::Blob(text, std::strlen(text)))) << text;
        IMBmp bitmap;
        EXPECT_NE(bitmap.LoadMemory(text, static_cast<int32_t>(std::strlen(text))), 0) << text;
        EXPECT_FALSE(bitmap.IsValid()) << text;
    }
}

TEST(IMBmp, ImageMagickRunsWithResourceLimits) {
    IMBmp bitmap; // starts the image library
    using namespace MagickCore;
    // These are upper bounds, not exact values, so a stricter ImageMagick policy on the machine
    // still passes.
    EXPECT_LE(GetMagickResourceLimit(WidthResource), 16384u);
    EXPECT_LE(GetMagickResourceLimit(HeightResource), 16384u);
    EXPECT_LE(GetMagickResourceLimit(AreaResource), 128000000u);
    // Both limits are in bytes: 256u << 20 is 268435456 (256 MiB) and 1u << 30 is 1 GiB.
    EXPECT_LE(GetMagickResourceLimit(MemoryResource), 256u << 20);
    EXPECT_LE(GetMagickResourceLimit(DiskResource), 1u << 30);

    // A bitmap header that claims 20000 by 20000 pixels is refused before any pixel is made.
    Bytes bmp;
    hdrtest::Put(bmp, "BM");
    // After "BM" come file size, reserved, pixel offset, info header size, width and height. The
    // offset 54 is the 14-byte file header plus the 40-byte info header.
    for (uint32_t v : {54u, 0u, 54u, 40u, 20000u, 20000u})
        hdrtest::Le32(bmp, v);
    // One plane, then 24 bits per pixel. With the six zero fields that follow, the header ends at
    // 2 + 24 + 4 + 24 = 54 bytes and no pixel data comes after it.
    hdrtest::Le16(bmp, 1);
    hdrtest::Le16(bmp, 24);
    for (int i = 0; i < 6; ++i)
        hdrtest::Le32(bmp, 0);
    EXPECT_NE(bitmap.LoadMemory(bmp.data(), static_cast<int32_t>(bmp.size())), 0);
    EXPECT_FALSE(bitmap.IsValid());
}

TEST(IMBmp, DamagedImageOfAnAllowedFormatFailsWithoutThrowing) {
    Bytes bytes = bmtest::Encode(ImageSpec().Size(64, 64).Format("PNG"));
    // Forty bytes keep the PNG signature (8) and the whole IHDR chunk (25), so the format is still
    // recognised and the failure comes from the image data that was cut off.
    bytes.resize(40);
    IMBmp bitmap;
    EXPECT_NE(bitmap.LoadMemory(bytes.data(), static_cast<int32_t>(bytes.size())), 0);
    EXPECT_FALSE(bitmap.IsValid());
}

TEST(IMBmp, LoadMemoryWithoutBytesGivesAnEmptyBitmap) {
    IMBmp bitmap;
    Loaded(bitmap, bmtest::Encode(ImageSpec()));
    // A null pointer with a length, and a valid pointer with length 0, both count as "no image":
    // the call succeeds and drops the picture loaded before. Callers must therefore ask IsValid
    // and not rely on the return code.
    EXPECT_EQ(bitmap.LoadMemory(nullptr, 10), 0);
    EXPECT_FALSE(bitmap.IsValid());
    const char byte = 'x';
    EXPECT_EQ(bitmap.LoadMemory(&byte, 0), 0);
    EXPECT_FALSE(bitmap.IsValid());
}

// --- Scaling ---

TEST(IMBmp, ResizeAlwaysStartsFromTheLoadedImage) {
    IMBmp bitmap;
    Loaded(bitmap, bmtest::Encode(ImageSpec().Size(400, 200)));
    // The arguments are a box to fit into, with proportions kept: 400x200 into 100x100 gives the
    // factor min(0.25, 0.5) = 0.25, hence 100x50.
    EXPECT_EQ(bitmap.Resize(100, 100), 0);
    EXPECT_EQ(SizeOf(bitmap), std::make_pair(100, 50));
    EXPECT_EQ(bitmap.Resize(300, 300), 0);
    EXPECT_EQ(SizeOf(bitmap), std::make_pair(300, 150));
    // Within 2 % of the loaded size: the loaded image itself, marked as changed.
    EXPECT_EQ(bitmap.Resize(396, 198), 0);
    EXPECT_EQ(SizeOf(bitmap), std::make_pair(400, 200));
    EXPECT_TRUE(bitmap.IsModified());
}

TEST(IMBmp, ResizeToTheCurrentSizeChangesNothing) {
    IMBmp bitmap;
    Loaded(bitmap, bmtest::Encode(ImageSpec().Size(40, 20)));
    ASSERT_FALSE(bitmap.IsModified());
    // Asking for the present size must not set the modified flag, since an unmodified image still
    // counts as the data it was loaded from.
    EXPECT_EQ(bitmap.Resize(40, 20), 0);
    EXPECT_FALSE(bitmap.IsModified());
    // A zero side is accepted with 0 and leaves the size alone; it does not mean "derive this side
    // from the other".
    EXPECT_EQ(bitmap.Resize(0, 20), 0);
    EXPECT_EQ(SizeOf(bitmap), std::make_pair(40, 20));
}

TEST(IMBmp, ResizeKeepsWhatWasSetOnTheImageSinceTheLoad) {
    IMBmp bitmap;
    Loaded(bitmap, bmtest::Encode(ImageSpec().Size(40, 20).Format("JPEG").Dpi(72).Quality(90)));
    // Both settings must come before Resize. Scaling starts again from the loaded image, which has
    // quality 90 and 72 dpi, so 50 and 300 survive only if they are carried over to the new
    // pixels.
    ASSERT_EQ(bitmap.SetQuality(50), 0);
    ASSERT_EQ(bitmap.SetResolution(300, 300), 0);
    ASSERT_EQ(bitmap.Resize(20, 20), 0);
    int16_t quality = 0;
    int32_t x = 0, y = 0;
    bitmap.GetQuality(quality);
    bitmap.GetResolution(x, y);
    EXPECT_EQ(quality, 50);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 300);
}

// --- Encoding ---

TEST(IMBmp, EncodeIntoASmallBufferCopiesWhatFitsAndReportsTheFullLength) {
    IMBmp bitmap;
    Loaded(bitmap, bmtest::Encode(ImageSpec().Size(30, 30)));
    int32_t full = 0;
    std::vector<uint8_t> big(100000, 0xAA);
    ASSERT_EQ(bitmap.Encode(big.data(), static_cast<int32_t>(big.size()), 5, full, 72), 0);
    // Makes sure the 16-byte call below really is too small for the result.
    ASSERT_GT(full, 16);
    // One byte more than the capacity passed to Encode. The last byte keeps its 0xAA filling
    // unless Encode writes too far.
    std::vector<uint8_t> small(17, 0xAA);
    int32_t written = 0;
    // A truncated result still returns 0. The only sign of it is a written length greater than the
    // capacity, so callers have to compare the two.
    ASSERT_EQ(bitmap.Encode(small.data(), 16, 5, written, 72), 0);
    EXPECT_EQ(written, full);
    EXPECT_EQ(std::memcmp(small.data(), big.data(), 16), 0);
    EXPECT_EQ(small[16], 0xAA) << "nothing past the capacity";
}

TEST(IMBmp, FormatIdsMapToImageMagickNames) {
    IMBmp bitmap;
    Loaded(bitmap, bmtest::Encode(ImageSpec()));
    // What is set isn't always what is read back: several ids share one format. 1 reads back as 0
    // (BMP), 7 as 6 (TIFF), 12 and 13 as 5 (PNG), and even 99 is accepted and ends up as 5.
    const struct {
        int32_t set;
        int32_t reported;
    } cases[] = {{1, 0}, {12, 5}, {13, 5}, {7, 6}, {2, 2}, {3, 3}, {15, 15}, {17, 17}, {99, 5}};
    for (const auto &c : cases) {
        EXPECT_EQ(bitmap.SetFormat(c.set), 0);
        int32_t id = -2;
        bitmap.GetFormat(id);
        EXPECT_EQ(id, c.reported) << c.set;
    }
    IMBmp empty;
    int32_t id = 0;
    // An empty bitmap reports -1, the same id as a loaded PSD, so -1 alone does not tell whether
    // there is an image.
    empty.GetFormat(id);
    EXPECT_EQ(id, -1);
}

TEST(IMBmp, ZeroQualityAndZeroResolutionAreIgnored) {
    IMBmp bitmap;
    Loaded(bitmap, bmtest::Encode(ImageSpec().Format("PNG").Dpi(150)));
    int16_t quality = 0;
    bitmap.GetQuality(quality);
    EXPECT_EQ(quality, 100) << "a PNG carries no JPEG quality";
    EXPECT_EQ(bitmap.SetQuality(0), 0);
    // One zero is enough to ignore the whole call: y stays at 150 and does not become 300.
    EXPECT_EQ(bitmap.SetResolution(0, 300), 0);
    int32_t x = 0, y = 0;
    bitmap.GetResolution(x, y);
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 150);
    EXPECT_FALSE(bitmap.IsModified());
}

TEST(IMBmp, ResolutionIsInDotsPerInchWhateverUnitTheFileUses) {
    // PNG stores pixels per metre; ImageMagick reads it back per centimetre.
    IMBmp bitmap;
    // 300 dpi is stored as 11811 pixels per metre, which reads back as 118.11 per centimetre.
    // Times 2.54 that is 299.9994, so the value has to be rounded; cutting off the fraction would
    // give 299.
    Loaded(bitmap, bmtest::Encode(ImageSpec().Size(300, 150).Format("PNG").Dpi(300)));
    int32_t x = 0, y = 0;
    bitmap.GetResolution(x, y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 300);
    double w = 0, h = 0;
    bitmap.GetSizeMM(w, h);
    // 300 pixels at 300 dpi are one inch, 25.4 mm; 150 pixels are half of that.
    EXPECT_NEAR(w, 25.4, 0.01);
    EXPECT_NEAR(h, 12.7, 0.01);
}

TEST(IMBmp, BitsPerPixelFollowTheColourSpaceAndDepth) {
    // The expected value is channels times sample depth: CMYK 4 x 8 = 32, grey 1 x 8 = 8, deep RGB
    // 3 x 16 = 48, plain RGB 3 x 8 = 24.
    const struct {
        ImageSpec spec;
        int16_t bits;
    } cases[] = {
        {ImageSpec().Format("JPEG").Type("cmyk"), 32},
        {ImageSpec().Format("PNG").Depth(8).Type("gray"), 8},
        // Samples that need 16 bits, so that the writer cannot reduce them.
        {ImageSpec().Colour("#123456789ABC").Format("PNG").Depth(16), 48},
        {ImageSpec().Format("JPEG"), 24},
    };
    for (const auto &c : cases) {
        IMBmp bitmap;
        Loaded(bitmap, bmtest::Encode(c.spec));
        int16_t bits = 0;
        bitmap.GetBitsPerPixel(bits);
        EXPECT_EQ(bits, c.bits) << c.spec.format << " " << c.spec.type << " " << c.spec.depth;
    }
}

// --- Pixels ---

TEST(IMBmp, PixelBlocksHoldRgbOrArgbRowsTopDown) {
    IMBmp bitmap;
    Loaded(bitmap, bmtest::Quadrants(8, 8, "PNG"));
    ZTBinary rgb, argb;
    ASSERT_EQ(bitmap.GetPixels(rgb, false), 0);
    ASSERT_EQ(bitmap.GetPixels(argb, true), 0);
    // Rows are packed without padding, so a block is exactly width x height x 3 bytes, or x 4 with
    // alpha: 192 and 256 here.
    ASSERT_EQ(rgb.GetSize(), 8u * 8u * 3u);
    ASSERT_EQ(argb.GetSize(), 8u * 8u * 4u);
    // PixelAt takes the row width, then x and y. Blue at (7, 0) and lime at (0, 7) together show
    // that rows run from the top and that x and y are not swapped.
    const auto red = bmtest::PixelAt(rgb.GetData(), 8, 0, 0, false);
    const auto blue = bmtest::PixelAt(argb.GetData(), 8, 7, 0, true);
    const auto lime = bmtest::PixelAt(rgb.GetData(), 8, 0, 7, false);
    EXPECT_EQ(std::make_tuple(red.r, red.g, red.b), std::make_tuple(255, 0, 0));
    EXPECT_EQ(std::make_tuple(blue.r, blue.g, blue.b), std::make_tuple(0, 0, 255));
    EXPECT_EQ(std::make_tuple(lime.r, lime.g, lime.b), std::make_tuple(0, 255, 0));
    // Alpha is the first byte of each four-byte pixel, ahead of red.
    EXPECT_EQ(argb.GetData()[0], 255) << "opaque";
}

TEST(IMBmp, CmykPixelsComeOutAsRgb) {
    IMBmp bitmap;
    Loaded(bitmap, bmtest::Encode(ImageSpec().Colour("red").Format("JPEG").Quality(100).Type("cmyk")));
    ZTBinary rgb;
    ASSERT_EQ(bitmap.GetPixels(rgb, false), 0);
    const auto p = bmtest::PixelAt(rgb.GetData(), 8, 3, 2, false);
    // Ranges instead of exact values, because JPEG compression and the conversion from CMYK both
    // shift the colours a little.
    EXPECT_GT(p.r, 200);
    EXPECT_LT(p.g, 60);
    EXPECT_LT(p.b, 60);
}

TEST(IMBmp, HasAlphaFollowsTheBlockTakenFirst) {
    IMBmp bitmap;
    Loaded(bitmap, bmtest::Encode(ImageSpec().Colour("#FF000080").Format("PNG")));
    EXPECT_TRUE(bitmap.HasAlpha());
    ZTBinary rgb;
    // The answer of HasAlpha depends on call order: taking a block without alpha turns it to false
    // for this translucent image, and taking one with alpha turns it back to true.
    ASSERT_EQ(bitmap.GetPixels(rgb, false), 0);
    EXPECT_FALSE(bitmap.HasAlpha());
    ZTBinary argb;
    ASSERT_EQ(bitmap.GetPixels(argb, true), 0);
    EXPECT_TRUE(bitmap.HasAlpha());
}

TEST(IMBmp, PixelBlocksFollowAChangeOfSize) {
    IMBmp bitmap;
    Loaded(bitmap, bmtest::Encode(ImageSpec().Size(40, 20)));
    ZTBinary before;
    ASSERT_EQ(bitmap.GetPixels(before, true), 0);
    ASSERT_EQ(before.GetSize(), 40u * 20u * 4u);
    // 40x20 fitted into 80x80 becomes 80x40. The block taken before must not be handed out again,
    // or the size would still be 3200 bytes instead of 12800.
    ASSERT_EQ(bitmap.Resize(80, 80), 0);
    ZTBinary after;
    ASSERT_EQ(bitmap.GetPixels(after, true), 0);
    EXPECT_EQ(after.GetSize(), 80u * 40u * 4u);
    ASSERT_EQ(bitmap.Crop(0, 0, 10, 10), 0);
    ASSERT_EQ(bitmap.GetPixels(after, false), 0);
    // The same ZTBinary is filled a second time; its old content is replaced, not added to.
    EXPECT_EQ(after.GetSize(), 10u * 10u * 3u);
}

// --- Changes ---

TEST(IMBmp, RotateAndMirrorMoveTheQuadrants) {
    using Rgb = bmtest::Rgb;
    // For a rotation, value is the angle in degrees, clockwise when positive; for a mirror it
    // picks the direction. The source has red and blue on top, lime and white below, so a turn by
    // 90 brings the lower left, lime, to the top left.
    const struct {
        const char *name;
        bool rotate;
        int32_t value;
        Rgb topLeft;
    } cases[] = {
        {"rotate 90", true, 90, {0, 255, 0}},          {"rotate -90", true, -90, {0, 0, 255}},
        {"rotate 180", true, 180, {255, 255, 255}},    {"mirror left to right", false, 0, {0, 0, 255}},
        {"flip top to bottom", false, 1, {0, 255, 0}},
    };
    for (const auto &c : cases) {
        IMBmp bitmap;
        Loaded(bitmap, bmtest::Quadrants(8, 8, "PNG"));
        EXPECT_EQ(c.rotate ? bitmap.Rotate(c.value) : bitmap.Mirror(c.value), 0) << c.name;
        EXPECT_EQ(SizeOf(bitmap), std::make_pair(8, 8)) << c.name;
        EXPECT_TRUE(bitmap.IsModified()) << c.name;
        ZTBinary rgb;
        ASSERT_EQ(bitmap.GetPixels(rgb, false), 0);
        const auto p = bmtest::PixelAt(rgb.GetData(), 8, 1, 1, false);
        EXPECT_EQ(std::make_tuple(p.r, p.g, p.b), std::make_tuple(c.topLeft.r, c.topLeft.g, c.topLeft.b)) << c.name;
    }
}

TEST(IMBmp, CropIsCutToTheImageAndRefusesAnOffsetOutsideIt) {
    IMBmp bitmap;
    Loaded(bitmap, bmtest::Quadrants(8, 8, "PNG"));
    // From x = 4 only 4 of the 100 requested columns exist, so the width is cut to 4. What remains
    // is the upper right quadrant, which is blue.
    EXPECT_EQ(bitmap.Crop(4, 0, 100, 4), 0);
    EXPECT_EQ(SizeOf(bitmap), std::make_pair(4, 4));
    ZTBinary rgb;
    ASSERT_EQ(bitmap.GetPixels(rgb, false), 0);
    const auto p = bmtest::PixelAt(rgb.GetData(), 4, 0, 0, false);
    EXPECT_EQ(std::make_tuple(p.r, p.g, p.b), std::make_tuple(0, 0, 255));
    // Offsets count in the image as it is now, 4 pixels wide after the first crop. A refused crop
    // leaves the image as it was.
    EXPECT_EQ(bitmap.Crop(10, 0, 2, 2), ZTErr::ALLOCERR);
    EXPECT_EQ(bitmap.Crop(-1, 0, 2, 2), ZTErr::ALLOCERR);
    EXPECT_EQ(SizeOf(bitmap), std::make_pair(4, 4));
}

TEST(IMBmp, MakeTransparentClearsThatColourOnly) {
    IMBmp bitmap;
    Loaded(bitmap, bmtest::Quadrants(8, 8, "PNG"));
    // Colour parts are given on a 16-bit scale, so full red is 65535, not 255.
    ASSERT_EQ(bitmap.MakeTransparent(65535, 0, 0), 0);
    ZTBinary argb;
    ASSERT_EQ(bitmap.GetPixels(argb, true), 0);
    EXPECT_EQ(argb.GetData()[0], 0) << "red became transparent";
    // The last pixel of the block: (7 * 8 + 7) * 4 = 252 is the offset of its alpha byte.
    EXPECT_EQ(argb.GetData()[(7 * 8 + 7) * 4], 255) << "white stays";
}

TEST(IMBmp, HandleBecomesAnOpaqueBitmapAt72Dpi) {
    // Two by two pixels: blue, green / red, white (B G R A).
    const uint8_t bgra[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    psys::BitmapHandle *handle = psys::CreateBitmapHandle(2, 2, 24, bgra);
    ASSERT_NE(handle, nullptr);
    IMBmp bitmap;
    EXPECT_EQ(bitmap.FromHBITMAP(handle), 0);
    // The handle stays the caller's to free. Freeing it before the checks shows that the bitmap
    // holds pixels of its own.
    psys::FreeBitmapHandle(handle);
    ASSERT_TRUE(bitmap.IsValid());
    int32_t format = -2, x = 0, y = 0;
    bitmap.GetFormat(format);
    bitmap.GetResolution(x, y);
    EXPECT_EQ(format, 0);
    EXPECT_EQ(x, 72);
    int16_t bits = 0;
    bitmap.GetBitsPerPixel(bits);
    EXPECT_EQ(bits, 24) << "8-bit samples, whatever depth the handle reports";
    EXPECT_GT(bitmap.GetDataLength(), 0);
    ZTBinary rgb;
    ASSERT_EQ(bitmap.GetPixels(rgb, false), 0);
    const auto b = bmtest::PixelAt(rgb.GetData(), 2, 0, 0, false);
    const auto r = bmtest::PixelAt(rgb.GetData(), 2, 0, 1, false);
    EXPECT_EQ(std::make_tuple(b.r, b.g, b.b), std::make_tuple(0, 0, 255));
    EXPECT_EQ(std::make_tuple(r.r, r.g, r.b), std::make_tuple(255, 0, 0));

    IMBmp none;
    // A null handle is no error: the call returns 0 and the bitmap is empty, as with LoadMemory
    // without bytes.
    EXPECT_EQ(none.FromHBITMAP(nullptr), 0);
    EXPECT_FALSE(none.IsValid());
}

TEST(IMBmp, CopiesAreIndependentAndCarryTheCreator) {
    IMBmp source;
    Loaded(source, bmtest::Encode(ImageSpec().Size(40, 20)));
    source.SetCreator(ZTWString(u"Photoshop"));
    IMBmp copy(&source);
    ASSERT_TRUE(copy.IsValid());
    EXPECT_EQ(copy.GetCreator(), ZTWString(u"Photoshop"));
    ASSERT_EQ(copy.Resize(10, 10), 0);
    EXPECT_EQ(SizeOf(copy), std::make_pair(10, 5));
    EXPECT_EQ(SizeOf(source), std::make_pair(40, 20));
    // A copy is loaded pixels of its own: scaling it back up starts from the copied size.
    EXPECT_EQ(copy.Resize(40, 40), 0);
    EXPECT_EQ(SizeOf(copy), std::make_pair(40, 20));

    // CopyFrom has to notice its own address. Emptying the target before reading the source would
    // lose the image here.
    EXPECT_EQ(source.CopyFrom(&source), 0);
    EXPECT_TRUE(source.IsValid()) << "copying onto itself keeps the image";
    // Copying from null succeeds and clears the target, even one that held an image.
    EXPECT_EQ(copy.CopyFrom(nullptr), 0);
    EXPECT_FALSE(copy.IsValid());
}

// A copy's length is that of its own encoding in the state it has when asked, also after the
// format or the pixels changed since the copy.
TEST(IMBmp, ACopyReportsTheLengthOfItsOwnEncoding) {
    IMBmp source;
    Loaded(source, bmtest::Encode(ImageSpec().Size(40, 20).Format("JPEG").Dpi(72).Quality(90)));
    // Measures by encoding in full. The 72 dpi equal the resolution of the source, so the encoded
    // data carries the same settings as the copy being compared.
    auto encodedLength = [](IMBmp &bitmap, int32_t format) {
        std::vector<uint8_t> buffer(200000);
        int32_t written = 0;
        EXPECT_EQ(bitmap.Encode(buffer.data(), static_cast<int32_t>(buffer.size()), format, written, 72), 0);
        return written;
    };
    IMBmp copy(&source);
    const int32_t asCopied = copy.GetDataLength();
    // Each measurement gets a fresh copy, because Encode affects what GetDataLength reports
    // afterwards. Using one bitmap for both would compare the length with itself.
    IMBmp again(&source);
    EXPECT_EQ(asCopied, encodedLength(again, 3)) << "a copy of a JPEG measures as the JPEG it encodes to";

    IMBmp png(&source);
    ASSERT_EQ(png.SetFormat(5), 0);
    const int32_t asPng = png.GetDataLength();
    IMBmp pngAgain(&source);
    EXPECT_EQ(asPng, encodedLength(pngAgain, 5));

    IMBmp resized(&source);
    ASSERT_EQ(resized.Resize(10, 10), 0);
    IMBmp small(&source);
    ASSERT_EQ(small.Resize(10, 10), 0);
    EXPECT_EQ(resized.GetDataLength(), encodedLength(small, 3));
    EXPECT_LT(resized.GetDataLength(), asCopied);
}

TEST(IMBmp, SetCreatorKeepsTheLongerText) {
    IMBmp bitmap;
    bitmap.SetCreator(ZTWString(u"Adobe Photoshop"));
    // "GIMP" has 4 characters against 15, so the later call has no effect. No image is needed for
    // the creator to be kept.
    bitmap.SetCreator(ZTWString(u"GIMP"));
    EXPECT_EQ(bitmap.GetCreator(), ZTWString(u"Adobe Photoshop"));
}

// --- Saving and clearing ---

TEST(IMBmp, SaveFileWritesTheFormatAndResolution) {
    hdrtest::TempFolder tmp;
    IMBmp bitmap;
    Loaded(bitmap, bmtest::Encode(ImageSpec().Size(16, 8).Format("PNG")));
    const std::string local = tmp.Local("out.jpg");
    // The id 3 decides the format, so a picture loaded as PNG is converted to JPEG on the way out.
    ASSERT_EQ(bitmap.SaveFile(bmtest::Utf8Path(local).c_str(), 3, 200), 0);
    Magick::Image written(local);
    EXPECT_EQ(written.magick(), "JPEG");
    EXPECT_EQ(written.columns(), 16u);
    EXPECT_NEAR(written.constImage()->x_resolution, 200, 0.5);

    IMBmp empty;
    const std::string none = tmp.Local("none.png");
    // Saving an empty bitmap returns 0 and creates no file, so a return of 0 does not prove that
    // the file exists.
    EXPECT_EQ(empty.SaveFile(bmtest::Utf8Path(none).c_str(), 5, 0), 0);
    EXPECT_FALSE(hdrtest::FileExists(none));
}

TEST(IMBmp, SaveFileOfAnImageThatNeverCameFromAFileWritesIt) {
    const uint8_t bgra[] = {0, 0, 255, 255};
    psys::BitmapHandle *handle = psys::CreateBitmapHandle(1, 1, 32, bgra);
    IMBmp bitmap;
    // This image has no loaded file data to fall back on, so SaveFile has to produce the file from
    // the pixels alone.
    ASSERT_EQ(bitmap.FromHBITMAP(handle), 0);
    psys::FreeBitmapHandle(handle);
    hdrtest::TempFolder tmp;
    const std::string local = tmp.Local("handle.bmp");
    ASSERT_EQ(bitmap.SaveFile(bmtest::Utf8Path(local).c_str(), 0, 72), 0);
    EXPECT_GT(hdrtest::ReadFile(local).size(), 0u);
}

TEST(IMBmp, ClearForgetsTheImageAndItsLength) {
    IMBmp bitmap;
    Loaded(bitmap, bmtest::Encode(ImageSpec()));
    // The length must be above zero first, otherwise the zero after Clear would prove nothing.
    ASSERT_GT(bitmap.GetDataLength(), 0);
    EXPECT_EQ(bitmap.Clear(), 0);
    EXPECT_FALSE(bitmap.IsValid());
    EXPECT_EQ(bitmap.GetDataLength(), 0);
    EXPECT_EQ(SizeOf(bitmap), std::make_pair(0, 0));
}

} // namespace im_bmp_test

// --- PNG encoding: what the image library's own writer would store ---

namespace im_bmp_test {

// A small picture of grey text on white, as a snapshot comes in (JPEG), the quadrants, or a busy
// picture (every sample differing from its neighbours, as in a photograph) in colour or grey.
Bytes Picture(const std::string &kind) {
    if (kind == "quadrants")
        return bmtest::Quadrants(40, 20, "PNG");
    if (kind == "busy colour" || kind == "busy grey") {
        const size_t width = 90, height = 50;
        std::vector<uint8_t> rgb(width * height * 3);
        // A fixed start value gives the same picture on every run, so a failure can be repeated.
        uint32_t state = 12345;
        for (size_t i = 0; i < width * height; ++i) {
            state = state * 1103515245u + 12345u;
            // Takes the top byte, because the low bits of this kind of generator repeat after
            // short periods.
            const auto noise = static_cast<uint8_t>(state >> 24);
            // Rises by 2 per column and 1 per row, at most 89 * 2 + 49 = 227, so it fits a byte.
            // Adding noise / 8 below can reach 258, which wraps to 2.
            const auto ramp = static_cast<uint8_t>((i % width) * 2 + (i / width));
            rgb[i * 3] = static_cast<uint8_t>(ramp + noise / 8);
            // For grey, green and blue copy the finished red sample, so the three are exactly
            // equal and the picture can be recognised as grey.
            rgb[i * 3 + 1] = kind == "busy grey" ? rgb[i * 3] : static_cast<uint8_t>(noise);
            rgb[i * 3 + 2] = kind == "busy grey" ? rgb[i * 3] : static_cast<uint8_t>(255 - ramp);
        }
        Magick::Image image(width, height, "RGB", MagickCore::CharPixel, rgb.data());
        image.magick("PNG");
        Magick::Blob blob;
        image.write(&blob);
        const auto *data = static_cast<const uint8_t *>(blob.data());
        // Copies the bytes out, since the pointer belongs to the blob, which is gone when the
        // function returns.
        return Bytes(data, data + blob.length());
    }
    Magick::Image image(Magick::Geometry(200, 30), Magick::Color("white"));
    // All other kinds end up here, so a misspelt name quietly gives the grey picture. The "text"
    // is a rectangle and a circle.
    image.fillColor(kind == "colour text" ? "navy" : "gray30");
    image.draw(Magick::DrawableRectangle(4, 4, 120, 12));
    image.draw(Magick::DrawableCircle(160, 15, 170, 20));
    // JPEG cannot hold transparency, so the alpha picture has to be a PNG.
    image.magick(kind == "alpha" ? "PNG" : "JPEG");
    if (kind == "alpha") {
        image.matte(true);
        image.transparent(Magick::Color("white"));
    }
    image.quality(75);
    Magick::Blob blob;
    image.write(&blob);
    const auto *data = static_cast<const uint8_t *>(blob.data());
    return Bytes(data, data + blob.length());
}

// What is compared between two PNG files. Their bytes may differ through compression alone, so
// only the decoded content counts.
struct Decoded {
    std::pair<size_t, size_t> size;
    std::vector<uint16_t> pixels; // RGBA at 16 bits: a sample rounded anywhere shows
    bool grey = false;
    int16_t bits = 0;
    int32_t dpi = 0;
};

Decoded Decode(const void *bytes, size_t length) {
    Decoded d;
    Magick::Image image;
    image.read(Magick::Blob(bytes, length));
    d.size = {image.columns(), image.rows()};
    d.pixels.resize(image.columns() * image.rows() * 4);
    // Despite its name, this write exports pixels into the buffer: four 16-bit samples for each
    // pixel, which is why the vector is resized to columns x rows x 4 first.
    image.write(0, 0, image.columns(), image.rows(), "RGBA", MagickCore::ShortPixel, d.pixels.data());
    d.grey = image.colorSpace() == MagickCore::GRAYColorspace;
    // Bit depth and resolution are read through IMBmp, so they are the values its users get; size,
    // samples and greyness come from ImageMagick directly.
    IMBmp loaded;
    EXPECT_EQ(loaded.LoadMemory(bytes, static_cast<int32_t>(length)), 0);
    loaded.GetBitsPerPixel(d.bits);
    int32_t y = 0;
    loaded.GetResolution(d.dpi, y);
    return d;
}

class IMBmpPngEncoding : public ::testing::TestWithParam<const char *> {};

TEST_P(IMBmpPngEncoding, StoresWhatTheLibrarysWriterStores) {
    const Bytes source = Picture(GetParam());
    for (const int32_t resolution : {72, 200}) {
        IMBmp bitmap;
        Loaded(bitmap, source);
        // Must hold the complete file. Encode reports the full length even when it cuts the data,
        // and Decode below reads that many bytes from this buffer.
        std::vector<uint8_t> buffer(1 << 20);
        int32_t written = 0;
        ASSERT_EQ(bitmap.Encode(buffer.data(), static_cast<int32_t>(buffer.size()), 5, written, resolution), 0);
        ASSERT_GT(written, 8);
        // The escape ends after 89 because P is not a hex digit, so the literal really starts with
        // the four bytes of the PNG signature.
        EXPECT_EQ(std::memcmp(buffer.data(), "\x89PNG", 4), 0);
        // After Encode the length is that of the new encoding, no longer that of the data loaded.
        EXPECT_EQ(bitmap.GetDataLength(), written);

        // Reads the same source and applies the same format and resolution, leaving the encoder as
        // the only difference.
        Magick::Image reference;
        reference.read(Magick::Blob(source.data(), source.size()));
        reference.magick("PNG");
        reference.resolutionUnits(MagickCore::PixelsPerInchResolution);
        reference.density(Magick::Geometry(static_cast<size_t>(resolution), static_cast<size_t>(resolution)));
        Magick::Blob expected;
        reference.write(&expected);

        const Decoded got = Decode(buffer.data(), static_cast<size_t>(written));
        const Decoded want = Decode(expected.data(), expected.length());
        EXPECT_EQ(got.size, want.size);
        // Compared inside EXPECT_TRUE so that a mismatch prints the picture's name, not thousands
        // of samples.
        EXPECT_TRUE(got.pixels == want.pixels) << GetParam() << " at " << resolution;
        EXPECT_EQ(got.grey, want.grey);
        EXPECT_EQ(got.bits, want.bits);
        // PNG keeps whole pixels per metre, so 72 dpi comes back as about 72.009 and 200 as
        // 199.9996; the exact match relies on rounding in GetResolution.
        EXPECT_EQ(got.dpi, resolution);
        EXPECT_EQ(want.dpi, resolution);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, IMBmpPngEncoding,
                         ::testing::Values("grey text", "colour text", "quadrants", "alpha", "busy colour",
                                           "busy grey"),
                         [](const auto &info) {
                             // GoogleTest does not accept spaces in test names, so "grey text"
                             // becomes "grey_text". Names must also stay unique after the
                             // replacement.
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace im_bmp_test
