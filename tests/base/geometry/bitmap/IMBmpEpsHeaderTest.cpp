/*
 * Checks what a bitmap learns from EPS data without rendering the PostScript: size, depth,
 * resolution, path resources, creator and the preview of a DOS EPS file. EpsSpec describes a file,
 * EpsText writes it out, and ReadHeader runs the bytes through a memory stream. Helpers such as
 * CachedResolutionX and ResourceIds then look at the state that the read left in the IMBmp. Many
 * tests are tables whose cases differ from a complete header in one detail, so a failure points to
 * that detail.
 */
#include "base/geometry/bitmap/IMBmp.h"

#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ByteStream.h"
#include "base/geometry/bitmap/EpsImageInfo.h"
#include "base/geometry/bitmap/ImageResource.h"
#include "tests/base/geometry/bitmap/HeaderImages.h"
#include "tests/base/geometry/bitmap/HeaderBitmapAccess.h"
#include "tests/base/geometry/bitmap/HeaderTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace im_bmp_eps_header_test {

using namespace hdrtest;

// The defaults describe a complete header with an empty Photoshop section, and a test changes just
// the fields it is about. An empty creator, box, hiResBox or imageData leaves its line out
// altogether.
struct EpsSpec {
    std::string creator = "Adobe Photoshop Version 7.0";
    std::string box = "0 0 200 100";
    std::string hiResBox;
    // The tokens in order: width, height, bits per channel, colour mode, pad channels, block size,
    // data kind (1 binary, 2 hexadecimal) and the line after which the pixel data begins.
    std::string imageData = "800 400 8 3 0 800 2 \"beginimage\"";
    bool photoshopSection = true;
    Bytes resources;
    std::string hexPrefix = "% ";
    std::string data;
};

std::string EpsText(const EpsSpec &spec) {
    std::string out = "%!PS-Adobe-3.0 EPSF-3.0\n";
    if (!spec.creator.empty())
        out += "%%Creator: " + spec.creator + "\n";
    if (!spec.box.empty())
        out += "%%BoundingBox: " + spec.box + "\n";
    if (!spec.hiResBox.empty())
        out += "%%HiResBoundingBox: " + spec.hiResBox + "\n";
    out += "%%EndComments\n";
    if (!spec.imageData.empty())
        out += "%ImageData: " + spec.imageData + "\n";
    // The declared number counts resource bytes, not the hexadecimal digits written for them. With
    // no resources the section is still there, declared as 0.
    if (spec.photoshopSection)
        out += "%BeginPhotoshop: " + std::to_string(spec.resources.size()) + "\n" +
               Hex(spec.resources, 32, spec.hexPrefix) + "%EndPhotoshop\n";
    out += "gsave\n" + spec.data + "grestore\n%%EOF\n";
    return out;
}

Bytes Eps(const EpsSpec &spec) {
    return B(EpsText(spec));
}

// The info argument decides how far the read goes. With a record the header lines are enough, and
// a file without pixel data gives 0. With nullptr the pixel data is walked too, and a layout the
// walk does not handle turns the result into DATA_FORMUNSUPP.
int32_t ReadHeader(IMBmp &bmp, const Bytes &bytes, EpsImageInfo *info) {
    ByteStream s(bytes.data(), static_cast<int32_t>(bytes.size()));
    return bmp.ReadEpsHeader(s, info);
}

// Holds the path resource 2000 and the name resource 2999 and nothing else, so what is left after
// filtering can be compared with it byte for byte.
const Bytes kClip = ClippingResources("Path 1", {Rect(100, 100, 900, 900)});

TEST(IMBmpEpsHeaderTest, ResolutionComesFromTheResourceElseFromTheBox) {
    struct Case {
        const char *label;
        std::string box;
        std::string hiResBox;
        int dpi; // resolution resource, 0: none
        int32_t x, y;
    };
    // The box is in points, 72 to the inch, so the resolution is pixels * 72 / points. The plain
    // box gives 800 * 72 / 200 = 288 and 400 * 72 / 100 = 288. The uneven box measures 410 - 10 =
    // 400 by 120 - 20 = 100 points, hence 144 and 288.
    const Case cases[] = {
        {"box", "0 0 200 100", "", 0, 288, 288},
        {"resource wins", "0 0 200 100", "", 300, 300, 300},
        {"hi-res box replaces", "0 0 200 100", "0 0 400 200", 0, 144, 144},
        {"uneven box", "10 20 410 120", "", 0, 144, 288},
        {"zero width gives none", "0 0 0 100", "", 0, -1, -1},
        {"atend gives none", "(atend)", "", 0, -1, -1},
        {"negative box gives none", "200 100 0 0", "", 0, -1, -1},
        {"no box", "", "", 0, -1, -1},
    };
    for (const Case &c : cases) {
        EpsSpec spec;
        spec.box = c.box;
        spec.hiResBox = c.hiResBox;
        spec.resources = kClip;
        if (c.dpi)
            Put(spec.resources, Resolution(static_cast<uint16_t>(c.dpi)));
        IMBmp bmp;
        EpsImageInfo info;
        // The -1 is a mark: where neither resource nor box yields a resolution, the record must
        // come back untouched.
        info.resolutionX = info.resolutionY = -1;
        EXPECT_EQ(ReadHeader(bmp, Eps(spec), &info), 0) << c.label;
        EXPECT_EQ(info.width, 800) << c.label;
        EXPECT_EQ(info.height, 400) << c.label;
        EXPECT_EQ(info.bitsPerPixel, 24) << c.label;
        EXPECT_EQ(info.resolutionX, c.x) << c.label;
        EXPECT_EQ(info.resolutionY, c.y) << c.label;
        // The bitmap had no mark set, so its own value is 0 in the cases where the record keeps
        // -1.
        EXPECT_EQ(CachedResolutionX(bmp), c.x < 0 ? 0 : c.x) << c.label;
        EXPECT_EQ(CachedBitsPerPixel(bmp), 24) << c.label;
    }
}

TEST(IMBmpEpsHeaderTest, BitsPerPixelFromDepthAndMode) {
    struct Case {
        std::string imageData;
        int16_t bits;
    };
    // Bits are depth times channels, with one channel for mode 1, three for modes 2 and 3 and four
    // for mode 4. A 16-bit image of mode 3 thus gives 16 * 3 = 48.
    const Case cases[] = {
        {"10 10 8 1 0 10 1 \"b\"", 8},
        {"10 10 8 2 0 10 1 \"b\"", 24},
        {"10 10 8 3 0 10 1 \"b\"", 24},
        {"10 10 8 4 0 10 1 \"b\"", 32},
        {"10 10 1 1 0 10 1 \"b\"", 1},
        {"10 10 16 3 0 10 1 \"b\"", 48},
        {"10 10 8", 24}, // mode 3 when the token is missing
    };
    for (const Case &c : cases) {
        EpsSpec spec;
        spec.imageData = c.imageData;
        spec.resources = kClip;
        IMBmp bmp;
        EpsImageInfo info;
        EXPECT_EQ(ReadHeader(bmp, Eps(spec), &info), 0) << c.imageData;
        EXPECT_EQ(info.bitsPerPixel, c.bits) << c.imageData;
    }
}

TEST(IMBmpEpsHeaderTest, KeepsOnlyPathResources) {
    EpsSpec spec;
    spec.resources = Resource(1036, "", Bytes(30, 1)); // a thumbnail
    Put(spec.resources, kClip);
    Put(spec.resources, Resolution(300));
    IMBmp bmp;
    EpsImageInfo info;
    EXPECT_EQ(ReadHeader(bmp, Eps(spec), &info), 0);
    EXPECT_EQ(ResourceIds(bmp), (std::vector<uint16_t>{2000, 2999}));
    // The kept resources stood between two dropped ones, so equal bytes show that they are copied
    // unchanged and without gaps.
    EXPECT_EQ(ResourceBytes(bmp), kClip);

    // The hexadecimal section decodes the same with other line breaks, blanks and comment marks.
    EpsSpec loose = spec;
    loose.hexPrefix = "%  \t";
    std::string text = EpsText(loose);
    const size_t at = text.find("%BeginPhotoshop");
    // Each insertion adds 5 characters, so a step of 37 leaves 32 characters of the old text
    // between breaks. The end marker moves with every insertion and is searched again each time,
    // which keeps the breaks inside the section.
    for (size_t i = text.find('\n', at) + 40; i < text.find("%EndPhotoshop"); i += 37)
        text.insert(i, " \r\n% ");
    IMBmp other;
    EXPECT_EQ(ReadHeader(other, B(text), &info), 0);
    EXPECT_EQ(ResourceBytes(other), kClip);
}

TEST(IMBmpEpsHeaderTest, MissingPartsAreNotSupported) {
    struct Case {
        const char *label;
        Bytes bytes;
    };
    EpsSpec noSection;
    noSection.photoshopSection = false;
    EpsSpec noImageData;
    noImageData.imageData.clear();
    noImageData.resources = kClip;
    const Case cases[] = {
        {"no Photoshop section", Eps(noSection)},
        {"no image data", Eps(noImageData)},
        {"not EPS", B("%!PS-Adobe 2.0\n%ImageData: 1 1 8 3 0 1 1 \"b\"\n%BeginPhotoshop: 0\n")},
        {"short", B("%!PS")},
        {"empty", Bytes{}},
    };
    for (const Case &c : cases) {
        // Two bitmaps, because both ways of reading, with a record and without, must refuse the
        // same input.
        IMBmp withRecord, without;
        EpsImageInfo info;
        EXPECT_EQ(ReadHeader(withRecord, c.bytes, &info), ZTErr::DATA_FORMUNSUPP) << c.label;
        EXPECT_EQ(ReadHeader(without, c.bytes, nullptr), ZTErr::DATA_FORMUNSUPP) << c.label;
    }
}

TEST(IMBmpEpsHeaderTest, ImageDataWalk) {
    struct Case {
        const char *label;
        std::string imageData;
        std::string data;
        int32_t result;
        int16_t bits;
    };
    // A row of 4 RGB pixels is 12 bytes or 24 hexadecimal digits, so this is exactly two rows. For
    // CMYK two rows need 2 * 32 = 64 digits, which is why that case adds 16 to these 48.
    const std::string rows = "beginimage\n" + std::string(24, 'A') + "\n" + std::string(24, '0') + "\n";
    // The binary cases are sized the same way: 4 x 2 grey pixels are 8 bytes, with line breaks
    // allowed between the rows, and 16 x 2 one-bit pixels are 4 bytes. A height of 200000000 over
    // two rows of data still gives 0, so data that ends early is no error.
    const Case cases[] = {
        {"rgb hex", "4 2 8 3 0 4 2 \"beginimage\"", rows, 0, 24},
        {"cmyk hex", "4 2 8 4 0 4 2 \"beginimage\"", rows + std::string(16, 'F') + "\n", 0, 32},
        {"grey binary", "4 2 8 1 0 4 1 \"beginimage\"", "beginimage\r\n\x01\x02\x03\x04\n\r\x05\x06\x07\x08", 0, 8},
        {"bitmap", "16 2 1 1 0 2 1 \"beginimage\"", "beginimage\nABCD", 0, 1},
        {"rows cut short", "4 200000000 8 3 1 4 2 \"beginimage\"", rows, 0, 24},
        {"lab is not walked", "4 2 8 2 0 4 2 \"beginimage\"", rows, ZTErr::DATA_FORMUNSUPP, 24},
        {"block size 1", "4 2 8 3 0 1 2 \"beginimage\"", rows, ZTErr::DATA_FORMUNSUPP, 24},
        {"16 bits", "4 2 16 3 0 4 2 \"beginimage\"", rows, ZTErr::DATA_FORMUNSUPP, 48},
        {"begin not on its own line", "4 2 8 3 0 4 2 \"beginimage\"", "x beginimage\n", ZTErr::DATA_FORMUNSUPP, 24},
        {"begin string missing", "4 2 8 3 0 4 2 \"beginimage\"", "", ZTErr::DATA_FORMUNSUPP, 24},
        {"no begin token", "4 2 8 3 0 4 2", rows, ZTErr::DATA_FORMUNSUPP, 24},
    };
    for (const Case &c : cases) {
        EpsSpec spec;
        spec.imageData = c.imageData;
        spec.resources = kClip;
        spec.data = c.data;
        IMBmp bmp;
        EXPECT_EQ(ReadHeader(bmp, Eps(spec), nullptr), c.result) << c.label;
        // The depth is expected even where the walk is refused, so it is taken from the image data
        // line and does not depend on the pixels.
        EXPECT_EQ(CachedBitsPerPixel(bmp), c.bits) << c.label;
        // The walk only passes over the pixel data, so the bitmap still has no image afterwards.
        EXPECT_FALSE(bmp.IsValid());
        // The path resources stay whatever the walk finds.
        EXPECT_EQ(ResourceIds(bmp), (std::vector<uint16_t>{2000, 2999})) << c.label;
    }
}

TEST(IMBmpEpsHeaderTest, DeclaredSectionSizesAreBelievedOnlyAsFarAsTheBytesGo) {
    EpsSpec spec;
    spec.resources = kClip;
    std::string text = EpsText(spec);
    const std::string declared = "%BeginPhotoshop: " + std::to_string(kClip.size());
    // Twenty nines do not fit even an unsigned 64-bit integer, so the end of the section has to
    // come from the text itself.
    text.replace(text.find(declared), declared.size(), "%BeginPhotoshop: 99999999999999999999");
    IMBmp bmp;
    EpsImageInfo info;
    EXPECT_EQ(ReadHeader(bmp, B(text), &info), 0);
    EXPECT_EQ(ResourceIds(bmp), (std::vector<uint16_t>{2000, 2999}));

    // A resource whose stored size runs past the section is dropped, not read beyond it.
    Bytes damaged = kClip;
    // The signature takes 4 bytes, the id 2 and the padded name "Path 1" 8, so the size begins at
    // byte 14 with its highest byte. At 0x7F it claims about 2 GB. The name resource behind it is
    // lost as well, since its start is found only through this size.
    damaged[14] = 0x7F; // the size field of the path resource
    spec.resources = damaged;
    IMBmp other;
    EXPECT_EQ(ReadHeader(other, Eps(spec), &info), 0);
    EXPECT_TRUE(ResourceIds(other).empty());
}

TEST(IMBmpEpsHeaderTest, DosEpsPreview) {
    TempFolder dir;
    ASSERT_TRUE(dir.Ok());
    // The two previews differ in width, 5 and 7, so the width of the loaded bitmap tells which one
    // was used.
    const Bytes tiff = EncodeImage("TIFF", Size(5, 3));
    const Bytes png = EncodeImage("PNG", Size(7, 2));
    const std::string ps = EpsText(EpsSpec{});
    struct Case {
        const char *label;
        Bytes bytes;
        int32_t result;
        int32_t width;
    };
    Bytes beyond = DosEps(ps, {}, tiff);
    // The TIFF closes the file, so dropping 10 bytes leaves its declared length reaching past the
    // end.
    beyond.resize(beyond.size() - 10);
    Bytes hugeLength = DosEps(ps, {}, tiff);
    // Bytes 24 to 27 hold the TIFF length, lowest byte first, so it becomes 0x7FFFFFFF, the
    // largest signed 32-bit value. Adding an offset to it in 32 bits would overflow.
    hugeLength[24] = hugeLength[25] = hugeLength[26] = 0xFF;
    hugeLength[27] = 0x7F;
    Bytes farOffset = DosEps(ps, {}, tiff);
    // The highest byte of the TIFF offset. From 0x80 upwards the offset is negative when read as a
    // signed 32-bit number.
    farOffset[23] = 0x90;
    const Case cases[] = {
        {"tiff preview", DosEps(ps, {}, tiff), 0, 5},
        {"wmf preview first", DosEps(ps, png, tiff), 0, 7},
        {"no preview", DosEps(ps, {}, {}), ZTErr::FILE_NOOPEN, 0},
        {"preview cut short", beyond, ZTErr::FILE_IOERR, 0},
        {"huge preview length", hugeLength, ZTErr::FILE_IOERR, 0},
        {"offset past the end", farOffset, ZTErr::FILE_IOERR, 0},
        {"plain EPS", B(ps), ZTErr::DATA_FORMUNSUPP, 0},
        {"short header", Bytes{0xC5, 0xD0, 0xD3, 0xC6, 0, 0}, ZTErr::FILE_IOERR, 0},
    };
    for (const Case &c : cases) {
        // The same bytes go through a file stream and a memory stream, which must agree on results
        // and errors.
        for (bool file : {false, true}) {
            IMBmp bmp;
            int32_t rc;
            std::FILE *f = nullptr;
            if (file) {
                f = std::fopen(dir.Write("preview.eps", c.bytes).c_str(), "rb");
                ByteStream s(f);
                rc = bmp.ReadDosEpsPreview(s);
                std::fclose(f);
            } else {
                ByteStream s(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
                rc = bmp.ReadDosEpsPreview(s);
            }
            EXPECT_EQ(rc, c.result) << c.label << (file ? " (file)" : "");
            int32_t w = 0, h = 0;
            // By now stream and file are gone, so a width here shows that the preview was decoded
            // during the call. After a failure it stays 0.
            bmp.GetSize(w, h);
            EXPECT_EQ(w, c.width) << c.label;
        }
    }
}

TEST(IMBmpEpsHeaderTest, DosEpsHeaderAndResourcesReadThePostScriptSection) {
    EpsSpec spec;
    spec.resources = kClip;
    Put(spec.resources, Resolution(150));
    const Bytes dos = DosEps(EpsText(spec), {}, EncodeImage("TIFF"));

    IMBmp bmp;
    EpsImageInfo info;
    EXPECT_EQ(ReadHeader(bmp, dos, &info), 0);
    // The 150 comes from the resource. The default box would have given 288, so the precedence
    // holds inside a DOS EPS file too.
    EXPECT_EQ(info.resolutionX, 150);
    EXPECT_EQ(ResourceIds(bmp), (std::vector<uint16_t>{2000, 2999}));

    // The resource reader searches without repositioning and puts the stream back.
    IMBmp other;
    ByteStream s(dos.data(), static_cast<int32_t>(dos.size()));
    s.position = 0;
    EXPECT_EQ(other.ReadEpsResources(s), 0);
    EXPECT_EQ(s.position, 0);
    EXPECT_EQ(ResourceBytes(other), kClip);
}

TEST(IMBmpEpsHeaderTest, ReadEpsResourcesReplacesAndRestores) {
    EpsSpec spec;
    spec.resources = kClip;
    Put(spec.resources, Resolution(300));
    const Bytes eps = Eps(spec);
    IMBmp bmp;
    {
        ByteStream s(eps.data(), static_cast<int32_t>(eps.size()));
        EXPECT_EQ(bmp.ReadEpsResources(s), 0);
        EXPECT_EQ(s.position, 0);
        EXPECT_EQ(ResourceIds(bmp), (std::vector<uint16_t>{2000, 2999}));
        EXPECT_EQ(CachedResolutionX(bmp), 0); // the resolution is not taken here
    }
    // Without a section the old resources go and nothing is an error.
    EpsSpec none;
    none.photoshopSection = false;
    for (const Bytes &bytes : {Eps(none), B("GIF89a and some more"), EncodeImage("PNG")}) {
        ByteStream s(bytes.data(), static_cast<int32_t>(bytes.size()));
        // The start at 3 tells a restored position from a plain rewind to 0. Only the first pass
        // finds resources to drop, and the later ones show that having none is fine as well.
        s.Seek(3);
        EXPECT_EQ(bmp.ReadEpsResources(s), 0);
        EXPECT_EQ(s.position, 3);
        EXPECT_EQ(bmp.GetResources(), nullptr);
    }
    const Bytes tiny = B("%!PS");
    // With just 4 bytes the header cannot be read, which is an error, unlike longer data that is
    // simply not EPS. The position is put back all the same.
    ByteStream s(tiny.data(), 4);
    EXPECT_EQ(bmp.ReadEpsResources(s), ZTErr::FILE_IOERR);
    EXPECT_EQ(s.position, 0);
}

TEST(IMBmpEpsHeaderTest, Creator) {
    struct Case {
        const char *label;
        Bytes bytes;
        int32_t result;
        std::string creator;
    };
    const std::string text = "%!PS-Adobe-3.0\n%%Creator: Adobe Illustrator(R) 8.0\n%%Title: x\n";
    Bytes longCreator = B("%!PS-Adobe-3.0\n%%Creator: " + std::string(2000, 'c') + "\n");
    // The creator keeps its line end and is limited to 1023 characters. In "restart" the third
    // percent sign breaks a match that already has two, and the search begins anew behind it, so
    // "%Creator:" alone is not enough.
    const Case cases[] = {
        {"plain", B(text), 0, "Adobe Illustrator(R) 8.0\n"},
        {"dos", DosEps(text, {}, {}), 0, "Adobe Illustrator(R) 8.0\n"},
        {"up to the end", B("%!PS-Adobe-3.0\n%%Creator: me"), 0, "me"},
        {"limited", longCreator, 0, std::string(1023, 'c')},
        {"restart", B("%!PS-Adobe-3.0\n%%%Creator: x\n"), ZTErr::FILE_NOOPEN, ""},
        {"no creator", B("%!PS-Adobe-3.0\n%%Title: x\n"), ZTErr::FILE_NOOPEN, ""},
        {"not eps", B("%PDF-1.4\n%%Creator: x\n"), ZTErr::FILE_NOOPEN, ""},
        {"short", B("%!PS"), ZTErr::FILE_NOOPEN, ""},
    };
    for (const Case &c : cases) {
        IMBmp bmp;
        ByteStream s(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
        EXPECT_EQ(bmp.ReadEpsCreator(s), c.result) << c.label;
        EXPECT_EQ(Creator(bmp), c.creator) << c.label;
    }
}

TEST(IMBmpEpsHeaderTest, FreeHandClearsTheCachedResolution) {
    for (const char *name : {"FreeHand 10", "Macromedia FREEHAND", "freehand"}) {
        const Bytes bytes = B(std::string("%!PS-Adobe-3.0\n%%Creator: ") + name + "\n");
        IMBmp bmp;
        // Two different values other than 0, so a cleared resolution cannot be mistaken for one
        // that was never set.
        CachedResolutionX(bmp) = 300;
        CachedResolutionY(bmp) = 200;
        ByteStream s(bytes.data(), static_cast<int32_t>(bytes.size()));
        EXPECT_EQ(bmp.ReadEpsCreator(s), 0);
        EXPECT_EQ(CachedResolutionX(bmp), 0) << name;
        EXPECT_EQ(CachedResolutionY(bmp), 0) << name;
    }
    // The name is matched in upper or lower case and anywhere in the creator, but a blank inside
    // it prevents the match and the resolution stays.
    const Bytes other = B("%!PS-Adobe-3.0\n%%Creator: Free Hand\n");
    IMBmp bmp;
    CachedResolutionX(bmp) = 300;
    ByteStream s(other.data(), static_cast<int32_t>(other.size()));
    EXPECT_EQ(bmp.ReadEpsCreator(s), 0);
    EXPECT_EQ(CachedResolutionX(bmp), 300);
}

} // namespace im_bmp_eps_header_test
