/*
 * Checks how file types are recognized and named. The first test writes small files into a
 * temporary folder and asks for the id of each through its Windows path, so content and name both
 * take part. The second needs no files: it turns ids into names and extensions, names back into
 * ids, and ends with a round trip over a range of ids.
 */
#include "base/geometry/bitmap/FileType.h"

#include "HeaderTestSupport.h"

#include <gtest/gtest.h>

namespace file_type_test {

using namespace hdrtest;

TEST(FileTypeTest, DetectsBySignatureThenByExtension) {
    TempFolder dir;
    ASSERT_TRUE(dir.Ok());
    struct Case {
        const char *name;
        Bytes bytes;
        int32_t id;
    };
    const Bytes pdf = B("%PDF-1.4\n");
    // The same bytes can give different ids: the PDF text is 56 as o.pdf but 78 as p.ai and as
    // q.AI, so the extension refines that signature and its letter case does not matter.
    const Case cases[] = {
        {"a.dat", B("BM\x36\x00"), 2},
        {"b.png", B("%!PS-Adobe-3.0 EPSF-3.0\n"), 10}, // the signature wins over the name
        {"c", Bytes{0xC5, 0xD0, 0xD3, 0xC6, 0, 0}, 10},
        {"d", B("GIF87a"), 14},
        {"e", B("GIF89a..."), 14},
        {"f", B("GIF88a"), -1},
        {"g.jpg", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 16}, 21},
        {"h", Bytes{0xFF, 0xD8, 0xFF, 0xE1}, 21},
        {"i.jpg", Bytes{0xFF, 0xD8, 0xFF, 0xDB, 0, 0x43}, -1}, // no JFIF/Exif marker, "jpg" not an extension rule
        {"j", Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, 33},
        {"k", B("8BPS"), 36},
        {"l", Bytes{'I', 'I', 42, 0}, 40},
        {"m", Bytes{'M', 'M', 0, 42}, 40},
        {"n", Bytes{'I', 'I', 0, 42}, -1},
        {"o.pdf", pdf, 56},
        {"p.ai", pdf, 78},
        {"q.AI", pdf, 78},
        {"r.MOV", B("\x00\x00\x00\x14"), 200},
        {"s.tar.zip", B("PK\x03\x04"), 230},
        {"t.docx", Bytes{}, 221},
        {"u.txt", Bytes{}, 226},
        {"v", Bytes{}, -1},
        {"w.", B("plain"), -1},
        {"x.mid", B("MThd"), -1},
        {"y.pptx", B("PK"), 225},
    };
    for (const Case &c : cases) {
        const std::string path = dir.Write(c.name, c.bytes);
        EXPECT_EQ(FileTypeDetect(WinPath(path)), c.id) << c.name;
    }
    // A missing file gives -1 even with a known extension; s.tar.zip above gives 230.
    EXPECT_EQ(FileTypeDetect(WinPath(dir.Local("missing.zip"))), -1);
    EXPECT_EQ(FileTypeDetect(WinPath(dir.Root())), -1);
}

TEST(FileTypeTest, NamesAndExtensions) {
    ZTWString text;
    EXPECT_EQ(FileTypeName(text, 21), text);
    EXPECT_TRUE(text.EqualsText(u"JPEG"));
    FileTypeExtension(21, text);
    EXPECT_TRUE(text.EqualsText(u"jpg"));
    FileTypeName(text, 11);
    EXPECT_TRUE(text.EqualsText(u"CCITT-G3"));
    FileTypeExtension(40, text);
    EXPECT_TRUE(text.EqualsText(u"tif"));
    FileTypeName(text, 40);
    EXPECT_TRUE(text.EqualsText(u"TIFF"));
    FileTypeExtension(205, text);
    EXPECT_TRUE(text.EqualsText(u"midi"));

    // The text starts as x, so an id without a name or extension has to clear it and not just
    // leave it alone.
    for (int32_t id : {6, 15, 19, 41, 0, -1, 57, 231}) {
        text = u"x";
        FileTypeExtension(id, text);
        EXPECT_TRUE(text.IsEmpty()) << id;
        text = u"x";
        FileTypeName(text, id);
        EXPECT_TRUE(text.IsEmpty()) << id;
    }

    EXPECT_EQ(FileTypeFromName(W("JPEG")), 21);
    EXPECT_EQ(FileTypeFromName(W("jpeg")), -1);
    EXPECT_EQ(FileTypeFromName(W("GEM")), 13);
    EXPECT_EQ(FileTypeFromName(W("PPTX")), 225);
    EXPECT_EQ(FileTypeFromName(W("")), -1);
    // Every name leads back to its id.
    for (int32_t id = 0; id < 300; ++id) {
        FileTypeName(text, id);
        // Names must be unique among these ids: if two shared one, the lookup could return just
        // one of them and the other would fail here.
        if (!text.IsEmpty()) {
            EXPECT_EQ(FileTypeFromName(text), id);
        }
    }
}

} // namespace file_type_test
