/*
 * Checks the metadata readers for TIFF, JPEG, PSD and PDF bytes, which fill a bitmap's cached
 * resolution, depth, creator and path resources. Test files are put together from single tags or
 * segments, or written by an image library, and go through a ByteStream into one reader call.
 * Several tests give the cached resolution a value beforehand, since a reader must leave it alone
 * when the file states none. The damaged inputs also settle what remains after a failure: TIFF
 * keeps what it had found, while a refused JPEG keeps no resources.
 */
#include "base/geometry/bitmap/IMBmp.h"

#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ByteStream.h"
#include "base/geometry/bitmap/ImageResource.h"
#include "tests/base/geometry/bitmap/HeaderImages.h"
#include "tests/base/geometry/bitmap/HeaderBitmapAccess.h"
#include "tests/base/geometry/bitmap/HeaderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace im_bmp_image_headers_test {

using namespace hdrtest;

// Both switches are on by default. A test turns one off to show that the matching state in the
// bitmap then stays as it was.
int32_t Tiff(IMBmp &bmp, const Bytes &bytes, bool resources = true, bool resolution = true) {
    ByteStream s(bytes.data(), static_cast<int32_t>(bytes.size()));
    return bmp.ReadTiffInfo(s, resources, resolution);
}

// The builders of the support header stay visible next to this file's own overload.
using hdrtest::Jpeg;

// In a call such as Jpeg(bmp, Jpeg({...})) the inner one builds the bytes and this one reads them.
// The bitmap argument tells them apart.
int32_t Jpeg(IMBmp &bmp, const Bytes &bytes) {
    ByteStream s(bytes.data(), static_cast<int32_t>(bytes.size()));
    return bmp.ReadJpegInfo(s);
}

const Bytes kClip = ClippingResources("Path 1", {Rect(100, 100, 900, 900)});

TEST(IMBmpTiffInfoTest, Resolution) {
    struct Case {
        const char *label;
        bool big;
        uint32_t xn, xd, yn, yd;
        uint16_t unit;
        bool readResolution;
        int32_t x, y;
    };
    // Unit 2 is the inch and 3 the centimetre. Inch values are rounded, 299 / 2 = 149.5 to 150,
    // while the centimetre result is cut: 118 * 2.54 = 299.72 gives 299. The last two cases must
    // leave the preset 55 and 66 in place.
    const Case cases[] = {
        {"inch, big-endian", true, 300, 1, 300, 1, 2, true, 300, 300},
        {"centimetre", true, 118, 1, 118, 1, 3, true, 299, 299},
        {"little-endian, rounded", false, 72, 1, 299, 2, 2, true, 72, 150},
        {"zero denominator states nothing", false, 300, 0, 200, 0, 2, true, 55, 66},
        {"not asked", true, 300, 1, 300, 1, 2, false, 55, 66},
    };
    for (const Case &c : cases) {
        TiffBuilder t(c.big);
        const Bytes file = t.Build(
            {{t.Short(256, {8}), t.Rational(282, c.xn, c.xd), t.Rational(283, c.yn, c.yd), t.Short(296, {c.unit})}});
        IMBmp bmp;
        CachedResolutionX(bmp) = 55;
        CachedResolutionY(bmp) = 66;
        EXPECT_EQ(Tiff(bmp, file, true, c.readResolution), 0) << c.label;
        EXPECT_EQ(CachedResolutionX(bmp), c.x) << c.label;
        EXPECT_EQ(CachedResolutionY(bmp), c.y) << c.label;
    }
}

TEST(IMBmpTiffInfoTest, BitsPerPixel) {
    struct Case {
        const char *label;
        std::vector<std::vector<uint16_t>> samples; // per directory
        uint32_t extra;
        int16_t bits;
    };
    // The bits are the sum over the samples of the directories, less the extra samples: 4 * 8 with
    // one extra gives 24. Three extras against a single sample end at 0 and not below.
    const Case cases[] = {
        {"rgb with alpha", {{8, 8, 8, 8}}, 1, 24},
        {"cmyk", {{8, 8, 8, 8}}, 0, 32},
        {"grey", {{8}}, 0, 8},
        {"two in the entry", {{8, 8}}, 0, 16},
        {"16-bit rgb", {{16, 16, 16}}, 0, 48},
        {"all directories count", {{8, 8, 8}, {8, 8, 8}}, 0, 48},
        {"more extras than samples", {{8}}, 3, 0},
    };
    for (const Case &c : cases) {
        for (bool big : {false, true}) {
            TiffBuilder t(big);
            std::vector<std::vector<TiffEntry>> dirs;
            for (const auto &s : c.samples) {
                // Two 16-bit values fill the 4-byte value field, so {8, 8} stays inside the entry,
                // while three or more samples lie elsewhere in the file. The reader has to manage
                // both, in either byte order.
                TiffEntry e{258, 3, static_cast<uint32_t>(s.size()), {}};
                for (uint16_t v : s)
                    t.U16(e.value, v);
                dirs.push_back({e});
            }
            if (c.extra)
                dirs.back().push_back(TiffEntry{338, 3, c.extra, Bytes(2 * c.extra, 0)});
            IMBmp bmp;
            EXPECT_EQ(Tiff(bmp, t.Build(dirs)), 0) << c.label;
            EXPECT_EQ(CachedBitsPerPixel(bmp), c.bits) << c.label << (big ? " MM" : " II");
        }
    }
    // A 4-byte type counts as well.
    TiffBuilder t(true);
    // Three 32-bit values take 12 bytes, so they are reached through an offset and read with a
    // width of 4 instead of 2.
    TiffEntry longs{258, 4, 3, {}};
    for (int i = 0; i < 3; ++i)
        t.U32(longs.value, 8);
    IMBmp bmp;
    EXPECT_EQ(Tiff(bmp, t.Build({{longs}})), 0);
    EXPECT_EQ(CachedBitsPerPixel(bmp), 24);
}

TEST(IMBmpTiffInfoTest, PhotoshopResourcesKeepOnlyPaths) {
    Bytes block = Resource(1036, "", Bytes(40, 7));
    Put(block, Resolution(300));
    Put(block, kClip);
    for (bool big : {false, true}) {
        TiffBuilder t(big);
        IMBmp bmp;
        // Tag 258 has to stand before 34377, because reading of the directory stops at the
        // resources and the depth would otherwise be missed.
        EXPECT_EQ(Tiff(bmp, t.Build({{t.Short(258, {8, 8, 8}), t.Undefined(34377, block)}})), 0);
        EXPECT_EQ(ResourceIds(bmp), (std::vector<uint16_t>{2000, 2999}));
        EXPECT_EQ(ResourceBytes(bmp), kClip);
        EXPECT_EQ(CachedResolutionX(bmp), 0); // resource 1005 is not taken from TIFF
        EXPECT_EQ(CachedBitsPerPixel(bmp), 24);

        // A byte-typed tag (type 1) reads the same; a later load without paths drops the old ones.
        EXPECT_EQ(Tiff(bmp, t.Build({{t.Undefined(34377, Resource(1036, "", Bytes(4, 0)), 1)}})), 0);
        EXPECT_EQ(bmp.GetResources(), nullptr);

        // Not asked: the resources stay as they are.
        EXPECT_EQ(Tiff(bmp, t.Build({{t.Undefined(34377, block)}})), 0);
        // Had this block been read, it would have replaced the paths loaded just before, since it
        // contains none.
        EXPECT_EQ(Tiff(bmp, t.Build({{t.Undefined(34377, Bytes(8, 0))}}), false), 0);
        EXPECT_EQ(ResourceIds(bmp), (std::vector<uint16_t>{2000, 2999}));
    }
}

TEST(IMBmpTiffInfoTest, SoftwareBecomesTheCreator) {
    struct Case {
        const char *label;
        TiffEntry entry;
        std::string creator;
    };
    TiffBuilder t(false);
    // The text is closed by overwriting its last counted byte, normally the terminating zero. With
    // "xy" and a count of 2 that byte is the y, so only "x" remains. "abc" and its zero fit the
    // 4-byte value field, while the longer name sits at an offset.
    const Case cases[] = {
        {"in the entry", t.Ascii(305, "abc"), "abc"},
        {"at an offset", t.Ascii(305, "Adobe Photoshop CS6 (Windows)"), "Adobe Photoshop CS6 (Windows)"},
        {"last byte gives way", TiffEntry{305, 2, 2, B("xy")}, "x"},
        {"count 0", TiffEntry{305, 2, 0, B("xy")}, ""},
    };
    for (const Case &c : cases) {
        IMBmp bmp;
        EXPECT_EQ(Tiff(bmp, t.Build({{c.entry}})), 0) << c.label;
        EXPECT_EQ(Creator(bmp), c.creator) << c.label;
    }
    // The directory is left at the Photoshop tag: a later entry is not read.
    IMBmp bmp;
    EXPECT_EQ(Tiff(bmp, t.Build({{t.Undefined(34377, kClip), t.Ascii(305, "after")}})), 0);
    EXPECT_EQ(Creator(bmp), "");
}

TEST(IMBmpTiffInfoTest, DamagedFilesEndWithNotOpened) {
    TiffBuilder t(true);
    // The patches below rely on this layout: 8 bytes of header, a 2-byte entry count, then entries
    // of 12 bytes with the tag at 0, the type at 2, the count at 4 and the value or offset at 8.
    // The file is big-endian, so the first byte of a number weighs most.
    const Bytes good = t.Build({{t.Short(258, {8, 8, 8}), t.Rational(282, 300, 1), t.Ascii(305, "Some Software")}});
    struct Case {
        const char *label;
        Bytes bytes;
        int32_t result;
    };
    Bytes wrongMagic = good;
    wrongMagic[3] = 43;
    Bytes farDirectory = good;
    farDirectory[4] = 0x10;
    Bytes manyEntries = good;
    manyEntries[8] = 0xFF;
    manyEntries[9] = 0xFF;
    Bytes farRational = good;
    // Skips header, entry count and the first entry, then goes 8 bytes into the second: byte 30,
    // the highest of the offset.
    farRational[8 + 2 + 12 + 8] = 0x7F; // the offset of XResolution
    Bytes hugeResources = t.Build({{t.Undefined(34377, kClip)}});
    hugeResources[8 + 2 + 4] = 0x7F; // count of the Photoshop tag
    Bytes hugeSamples = t.Build({{t.Short(258, {8, 8, 8})}});
    // The count becomes 0x40000003. At 2 bytes each that is 0x80000006 bytes, more than a signed
    // 32-bit size can hold, so a limit tested after the multiplication could be passed by
    // overflow.
    hugeSamples[8 + 2 + 4] = 0x40;
    const Case cases[] = {
        {"good", good, 0},
        {"not tiff", B("GIF89a.."), ZTErr::FILE_NOOPEN},
        {"short", B("MM\0"), ZTErr::FILE_NOOPEN},
        {"wrong magic", wrongMagic, ZTErr::FILE_NOOPEN},
        {"directory past the end", farDirectory, ZTErr::FILE_NOOPEN},
        {"entries past the end", manyEntries, ZTErr::FILE_NOOPEN},
        {"rational past the end", farRational, ZTErr::FILE_NOOPEN},
        {"resources past the end", hugeResources, ZTErr::FILE_NOOPEN},
        {"samples past the end", hugeSamples, ZTErr::FILE_NOOPEN},
    };
    for (const Case &c : cases) {
        IMBmp bmp;
        EXPECT_EQ(Tiff(bmp, c.bytes), c.result) << c.label;
    }
    // What was found before a failure stays: the paths of a block said to be longer than the file.
    IMBmp bmp;
    EXPECT_EQ(Tiff(bmp, hugeResources), ZTErr::FILE_NOOPEN);
    EXPECT_EQ(ResourceIds(bmp), (std::vector<uint16_t>{2000, 2999}));
}

TEST(IMBmpTiffInfoTest, DirectoryChainThatComesBackEnds) {
    for (bool big : {false, true}) {
        TiffBuilder t(big);
        Bytes two = t.Build({{t.Short(258, {8})}, {t.Short(258, {8})}});
        // Second directory points back to the first; a third variant points to itself.
        Bytes loop = two;
        // A single 16-bit value fits its entry and needs no data behind the directory, so the file
        // ends with the 4-byte link of the second directory.
        const size_t secondNext = two.size() - 4;
        Bytes back;
        // The first directory starts at byte 8, right behind the header. The builder writes the
        // number in the byte order of the file.
        t.U32(back, 8);
        std::copy(back.begin(), back.end(), loop.begin() + static_cast<std::ptrdiff_t>(secondNext));
        Bytes self = t.Build({{t.Short(258, {8})}});
        std::copy(back.begin(), back.end(), self.end() - 4);
        IMBmp bmp;
        EXPECT_EQ(Tiff(bmp, loop), 0);
        EXPECT_EQ(CachedBitsPerPixel(bmp), 16); // each directory once
        // The same bitmap is used again: 8 instead of 16 + 8 shows that each read starts its sum
        // afresh.
        EXPECT_EQ(Tiff(bmp, self), 0);
        EXPECT_EQ(CachedBitsPerPixel(bmp), 8);
    }
}

TEST(IMBmpTiffInfoTest, FilesWrittenByTheImageLibrary) {
    struct Case {
        ImageOptions options;
        int32_t dpi;
        int16_t bits;
    };
    // The third number is the resolution given to the library and the fourth the bits per channel.
    // Alpha does not count, so "alpha" gives 24, and three channels of 16 bits give 48.
    const Case cases[] = {
        {{6, 4, 300, 8, ""}, 300, 24},
        {{6, 4, 150, 8, "cmyk"}, 150, 32},
        {{6, 4, 72, 8, "alpha"}, 72, 24},
        {{6, 4, 72, 16, ""}, 72, 48},
    };
    TempFolder dir;
    for (const Case &c : cases) {
        const std::string path = dir.Write("image.tif", EncodeImage("TIFF", c.options));
        std::FILE *f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        ByteStream s(f);
        IMBmp bmp;
        // Here the reader works on an open file, where the tests above use memory.
        EXPECT_EQ(bmp.ReadTiffInfo(s, true, true), 0);
        std::fclose(f);
        EXPECT_EQ(CachedResolutionX(bmp), c.dpi);
        EXPECT_EQ(CachedResolutionY(bmp), c.dpi);
        EXPECT_EQ(CachedBitsPerPixel(bmp), c.bits);
        EXPECT_EQ(bmp.GetResources(), nullptr);
    }
}

TEST(IMBmpJpegInfoTest, ResolutionFromTheJfifHeader) {
    struct Case {
        uint8_t units;
        uint16_t density;
        int32_t dpi;
    };
    // Unit 1 is the inch and 2 the centimetre, rounded here: 118 * 2.54 = 299.72 gives 300. Unit 0
    // states only an aspect ratio and 3 has no meaning, so both leave the preset 55.
    const Case cases[] = {{1, 300, 300}, {2, 118, 300}, {0, 300, 55}, {3, 300, 55}};
    for (const Case &c : cases) {
        IMBmp bmp;
        CachedResolutionX(bmp) = 55;
        CachedResolutionY(bmp) = 55;
        // The second density is 1, yet both resolutions are expected to follow the first.
        EXPECT_EQ(Jpeg(bmp, Jpeg({Jfif(c.units, c.density, 1), StartOfFrame(3)})), 0);
        EXPECT_EQ(CachedResolutionX(bmp), c.dpi) << int(c.units);
        EXPECT_EQ(CachedResolutionY(bmp), c.dpi) << int(c.units);
    }
}

TEST(IMBmpJpegInfoTest, BitsPerPixelFromTheFrame) {
    for (uint8_t code : {0xC0, 0xC1, 0xC2, 0xC3}) {
        for (uint8_t components : {1, 3, 4}) {
            Bytes frame = StartOfFrame(components);
            // Byte 0 of a segment is 0xFF and byte 1 its code, so the same frame serves for the
            // four frame types. The depth is 8 bits for each component.
            frame[1] = code;
            IMBmp bmp;
            EXPECT_EQ(Jpeg(bmp, Jpeg({Jfif(1, 72, 72), frame})), 0);
            EXPECT_EQ(CachedBitsPerPixel(bmp), components * 8);
        }
    }
}

TEST(IMBmpJpegInfoTest, PhotoshopResourcesMaySpanSegments) {
    Bytes all = Resource(1036, "", Bytes(100, 3));
    Put(all, kClip);
    Put(all, Resolution(240));
    const Bytes one = Jpeg({Jfif(0, 1, 1), App13(all), StartOfFrame(4)});
    // The resource in front takes 112 bytes, 12 of header and 100 of data, so the cut falls 38
    // bytes into the path resource. The second piece therefore begins without a signature and
    // makes sense only once joined to the first, across the foreign segment between them.
    const size_t cut = 150; // inside the path resource
    const Bytes two =
        Jpeg({Jfif(0, 1, 1), App13(Bytes(all.begin(), all.begin() + cut)), Segment(0xE2, B("ICC_PROFILE")),
              App13(Bytes(all.begin() + cut, all.end())), StartOfFrame(4)});
    for (const Bytes &jpeg : {one, two}) {
        IMBmp bmp;
        EXPECT_EQ(Jpeg(bmp, jpeg), 0);
        EXPECT_EQ(ResourceBytes(bmp), kClip);
        // Unlike in TIFF, the resolution resource counts here. The JFIF header has unit 0 and
        // states none itself.
        EXPECT_EQ(CachedResolutionX(bmp), 240);
        EXPECT_EQ(Creator(bmp), "Photoshop");
        EXPECT_EQ(CachedBitsPerPixel(bmp), 32);
    }
    // Another identifier is not Photoshop's, but its payload is still collected.
    IMBmp bmp;
    EXPECT_EQ(Jpeg(bmp, Jpeg({App13(kClip, "Adobe_CM"), StartOfFrame(3)})), 0);
    EXPECT_EQ(Creator(bmp), "");
    EXPECT_EQ(ResourceBytes(bmp), kClip);
}

TEST(IMBmpJpegInfoTest, ExifSoftwareBecomesTheCreator) {
    TiffBuilder t(true);
    // The length is given because the text contains two zero bytes, at which a plain C string
    // would end.
    Bytes exif = B(std::string("Exif\0\0", 6));
    // The embedded TIFF states 3 * 8 = 24 bits, so the 8 expected below can only come from the
    // one-component frame.
    Put(exif, t.Build({{t.Ascii(305, "Camera Firmware 1.0"), t.Short(258, {8, 8, 8})}}));
    IMBmp bmp;
    EXPECT_EQ(Jpeg(bmp, Jpeg({Segment(0xE1, exif), StartOfFrame(1)})), 0);
    EXPECT_EQ(Creator(bmp), "Camera Firmware 1.0");
    EXPECT_EQ(CachedBitsPerPixel(bmp), 8); // the frame decides last

    // XMP in APP1 is passed over.
    Bytes xmp = B("http://ns.adobe.com/xap/1.0/");
    xmp.push_back(0);
    Put(xmp, B("<x:xmpmeta/>"));
    IMBmp other;
    EXPECT_EQ(Jpeg(other, Jpeg({Segment(0xE1, xmp), StartOfFrame(3)})), 0);
    EXPECT_EQ(Creator(other), "");
}

TEST(IMBmpJpegInfoTest, DamagedStreams) {
    struct Case {
        const char *label;
        Bytes bytes;
        int32_t result;
        bool resources;
    };
    const Bytes good = Jpeg({Jfif(1, 300, 300), App13(kClip), StartOfFrame(3)});
    Bytes noMarker = Jpeg({Jfif(1, 300, 300), App13(kClip)});
    noMarker.insert(noMarker.end() - 2, 0x00); // a stray byte where a marker belongs
    Bytes cutInPayload = Jpeg({Jfif(1, 300, 300), App13(kClip), App13(kClip)});
    // The cut reaches into the second block only. The first is complete, so its paths are still
    // found and the early end counts as success.
    cutInPayload.resize(cutInPayload.size() - 40);
    // Resources appear only where the walk returns 0: "stray byte" has a complete block before the
    // damage and still ends without any. A segment length includes its own 2 bytes, so 1 is
    // impossible and refused, while 0 ends the walk quietly before the block that follows.
    const Case cases[] = {
        {"good", good, 0, true},
        {"not jpeg", B("\x89PNG...."), ZTErr::FILE_NOOPEN, false},
        {"empty", Bytes{}, ZTErr::FILE_NOOPEN, false},
        {"only start", Bytes{0xFF, 0xD8}, 0, false},
        {"stray byte", noMarker, ZTErr::DATA_FORMUNSUPP, false},
        {"cut in a payload", cutInPayload, 0, true},
        {"zero length ends", Jpeg({Bytes{0xFF, 0xE5, 0, 0}, App13(kClip)}), 0, false},
        {"length one", Jpeg({Bytes{0xFF, 0xE5, 0, 1}, App13(kClip)}), ZTErr::DATA_FORMUNSUPP, false},
        {"short jfif", Jpeg({Bytes{0xFF, 0xE0, 0, 2}, App13(kClip), StartOfFrame(3)}), 0, true},
        // Stepping back from where the reads stopped would reach the marker again and again.
        {"short jfif at the end", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 5, 'J', 'F', 'I'}, 0, false},
        {"short exif", Jpeg({Segment(0xE1, B("Exif")), App13(kClip), StartOfFrame(3)}), 0, true},
    };
    for (const Case &c : cases) {
        IMBmp bmp;
        EXPECT_EQ(Jpeg(bmp, c.bytes), c.result) << c.label;
        EXPECT_EQ(bmp.GetResources() != nullptr, c.resources) << c.label;
    }
    // Application segments of every short length move the walk forward.
    for (uint8_t length = 2; length < 14; ++length) {
        // The payload is complete but declared too short, so the walk continues in the middle of
        // it, where no marker has to stand. Either result is accepted. What matters is that the
        // call returns.
        Bytes bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, length};
        Bytes body = Jfif(1, 300, 300);
        bytes.insert(bytes.end(), body.begin() + 4, body.end());
        IMBmp bmp;
        const int32_t rc = Jpeg(bmp, bytes);
        EXPECT_TRUE(rc == 0 || rc == ZTErr::DATA_FORMUNSUPP) << int(length);
    }
}

TEST(IMBmpJpegInfoTest, FilesWrittenByTheImageLibrary) {
    struct Case {
        ImageOptions options;
        int32_t dpi; // 0: the file states none (no JFIF header)
        int16_t bits;
    };
    const Case cases[] = {
        {{6, 4, 300, 8, ""}, 300, 24},
        {{6, 4, 200, 8, "cmyk"}, 200, 32},
        {{6, 4, 0, 8, "cmyk"}, 0, 32},
        {{6, 4, 96, 8, "gray"}, 96, 8},
    };
    for (const Case &c : cases) {
        IMBmp bmp;
        EXPECT_EQ(Jpeg(bmp, EncodeImage("JPEG", c.options)), 0);
        EXPECT_EQ(CachedResolutionX(bmp), c.dpi);
        EXPECT_EQ(CachedBitsPerPixel(bmp), c.bits);
    }
}

TEST(IMBmpCreatorTest, PhotoshopAndPdf) {
    IMBmp psd;
    const Bytes psdBytes = EncodeImage("PSD");
    ByteStream ps(psdBytes.data(), static_cast<int32_t>(psdBytes.size()));
    EXPECT_EQ(psd.ReadPsdCreator(ps), 0);
    EXPECT_EQ(Creator(psd), "Photoshop");
    const Bytes notPsd = B("8BPX");
    // The stream gets 4 bytes, just enough for a signature, and the last letter is wrong.
    ByteStream np(notPsd.data(), 4);
    EXPECT_EQ(psd.ReadPsdCreator(np), ZTErr::FILE_NOOPEN);

    struct Case {
        const char *label;
        std::string text;
        int32_t result;
        std::string creator;
    };
    // In "just inside" the marker starts at 9 + 10220 = 10229 and ends exactly at byte 10240, and
    // it is found. In "far away" it starts at 10249 and is not. A PDF without a creator gives 0
    // and an empty text, where EPS reports FILE_NOOPEN, and the limit here is 255 characters.
    const Case cases[] = {
        {"creator", "%PDF-1.4\n%%Creator: Adobe InDesign CS6\n%%EOF", 0, "Adobe InDesign CS6\n"},
        {"far away", "%PDF-1.4\n" + std::string(10240, ' ') + "%%Creator: late\n%", 0, ""},
        {"just inside", "%PDF-1.4\n" + std::string(10220, ' ') + "%%Creator: in\n%", 0, "in\n"},
        {"limited", "%PDF-1.4\n%%Creator: " + std::string(400, 'x'), 0, std::string(255, 'x')},
        {"none", "%PDF-1.4\n1 0 obj\n", 0, ""},
        {"not pdf", "%!PS-Adobe-3.0\n%%Creator: x\n", ZTErr::FILE_NOOPEN, ""},
    };
    for (const Case &c : cases) {
        IMBmp bmp;
        const Bytes bytes = B(c.text);
        ByteStream s(bytes.data(), static_cast<int32_t>(bytes.size()));
        EXPECT_EQ(bmp.ReadPdfCreator(s), c.result) << c.label;
        EXPECT_EQ(Creator(bmp), c.creator) << c.label;
    }
}

} // namespace im_bmp_image_headers_test
