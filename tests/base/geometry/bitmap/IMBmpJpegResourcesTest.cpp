#include "base/geometry/bitmap/IMBmp.h"

#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ByteStream.h"
#include "base/geometry/bitmap/IRBList.h"
#include "base/geometry/bitmap/ImageResource.h"
#include "tests/base/geometry/bitmap/HeaderBitmapAccess.h"
#include "tests/base/geometry/bitmap/HeaderImages.h"
#include "tests/base/geometry/bitmap/HeaderTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace hdrtest;

bool g_failRename = false;

// The splice's last step is a rename; tests make it fail to show that nothing is lost then.
extern "C" int rename(const char *from, const char *to) {
    if (g_failRename) {
        errno = EACCES;
        return -1;
    }
    using RenameFn = int (*)(const char *, const char *);
    static const RenameFn real = reinterpret_cast<RenameFn>(dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

namespace im_bmp_jpeg_resources_test {

struct FailRename {
    FailRename() { g_failRename = true; }
    ~FailRename() { g_failRename = false; }
};

// A bitmap holding an image and the resources of a TIFF Photoshop block.
void Prepare(IMBmp &bmp, const Bytes &resources, const Bytes &image = EncodeImage("JPEG")) {
    ASSERT_EQ(bmp.LoadMemory(image.data(), static_cast<int32_t>(image.size())), 0);
    TiffBuilder t(false);
    const Bytes tiff = t.Build({{t.Undefined(34377, resources)}});
    ByteStream s(tiff.data(), static_cast<int32_t>(tiff.size()));
    ASSERT_EQ(bmp.ReadTiffInfo(s, true, false), 0);
}

struct Spliced {
    int32_t result;
    Bytes bytes;
};

// Into a block of the given capacity (-1: room enough).
Spliced Splice(IMBmp &bmp, const Bytes &source, int64_t capacity = -1) {
    Bytes target(capacity < 0 ? source.size() + (1 << 20) : static_cast<size_t>(capacity));
    ByteStream in(source.data(), static_cast<int32_t>(source.size()));
    ByteStream out(static_cast<void *>(target.data()), static_cast<int32_t>(target.size()));
    const int32_t rc = bmp.InsertPhotoshopResources(in, out);
    target.resize(static_cast<size_t>(out.position));
    return {rc, target};
}

struct SegmentInfo {
    uint8_t code;
    size_t offset;
    uint16_t length;
};

// The segments of a JPEG up to its scan; an empty list when they do not chain up.
std::vector<SegmentInfo> Segments(const Bytes &jpeg) {
    std::vector<SegmentInfo> out;
    size_t p = 2;
    while (p + 2 <= jpeg.size()) {
        if (jpeg[p] != 0xFF)
            return {};
        if (jpeg[p + 1] == 0xD9) {
            out.push_back({0xD9, p, 0});
            break;
        }
        if (p + 4 > jpeg.size())
            return {};
        const uint16_t length = static_cast<uint16_t>((jpeg[p + 2] << 8) | jpeg[p + 3]);
        out.push_back({jpeg[p + 1], p, length});
        if (jpeg[p + 1] == 0xDA)
            break;
        p += 2 + length;
    }
    return out;
}

std::vector<uint8_t> Codes(const std::vector<SegmentInfo> &segments) {
    std::vector<uint8_t> codes;
    for (const SegmentInfo &s : segments)
        codes.push_back(s.code);
    return codes;
}

std::set<std::string> Entries(const std::string &folder) {
    std::set<std::string> names;
    if (DIR *d = opendir(folder.c_str())) {
        while (dirent *e = readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.insert(e->d_name);
        closedir(d);
    }
    return names;
}

std::string WinText(const std::string &local) {
    std::string text = "C:" + local;
    for (char &c : text)
        if (c == '/')
            c = '\\';
    return text;
}

Bytes PathResources(size_t total) {
    // One path resource of the given total length (even), then trimmed by the caller if odd.
    return Resource(2000, "", Bytes(total - 12, 0x33));
}

TEST(IMBmpJpegResourcesTest, SegmentsOf32000Bytes) {
    struct Case {
        int64_t size;
        std::vector<uint16_t> lengths;
    };
    const Case cases[] = {
        {40000, {32016, 8016}}, {32000, {32016}}, {32001, {32016, 17}}, {64000, {32016, 32016}}, {100, {116}},
    };
    const Bytes source = Jpeg({Jfif(1, 72, 72), StartOfFrame(3), Segment(0xDA, Bytes(10, 1))});
    for (const Case &c : cases) {
        IMBmp bmp;
        const size_t even = static_cast<size_t>(c.size + (c.size & 1));
        Prepare(bmp, PathResources(even));
        // An odd total only comes from a record cut short by hand.
        const_cast<IRBList *>(bmp.GetResources())->GetAt(0)->totalLength = static_cast<int32_t>(c.size);
        const Bytes resources = ResourceBytes(bmp);

        const Spliced out = Splice(bmp, source);
        ASSERT_EQ(out.result, 0) << c.size;
        const int64_t added = c.size + 18 * ((c.size + 31999) / 32000);
        EXPECT_EQ(static_cast<int64_t>(out.bytes.size()), static_cast<int64_t>(source.size()) + added) << c.size;

        // The segments follow the 20-byte JFIF header, then the source goes on unchanged.
        size_t p = 20;
        Bytes carried;
        for (uint16_t length : c.lengths) {
            ASSERT_EQ(out.bytes[p], 0xFF);
            ASSERT_EQ(out.bytes[p + 1], 0xED);
            EXPECT_EQ((out.bytes[p + 2] << 8) | out.bytes[p + 3], length) << c.size;
            EXPECT_EQ(std::memcmp(&out.bytes[p + 4], "Photoshop 3.0", 14), 0);
            carried.insert(carried.end(), out.bytes.begin() + static_cast<std::ptrdiff_t>(p + 18),
                           out.bytes.begin() + static_cast<std::ptrdiff_t>(p + 2 + length));
            p += 2 + length;
        }
        EXPECT_EQ(carried, resources) << c.size;
        EXPECT_TRUE(std::equal(source.begin() + 20, source.end(), out.bytes.begin() + static_cast<std::ptrdiff_t>(p)));
        EXPECT_EQ(std::memcmp(out.bytes.data(), source.data(), 20), 0);
    }
}

TEST(IMBmpJpegResourcesTest, SegmentsGoBehindTheHeaderAndThumbnail) {
    const Bytes clip = ClippingResources("Path 1", {Rect(0, 0, 1000, 1000)});
    struct Case {
        const char *label;
        Bytes source;
        size_t at; // where the segments start
        std::vector<uint8_t> codes;
    };
    TiffBuilder t(true);
    Bytes exif = B(std::string("Exif\0\0", 6));
    Put(exif, t.Build({{t.Ascii(305, "Camera")}}));
    const Bytes adobe = Segment(0xEE, B("Adobe\0\x64\0\0\0\0\x02"));
    const Case cases[] = {
        {"jfif", Jpeg({Jfif(1, 72, 72), StartOfFrame(3)}), 20, {0xE0, 0xED, 0xC0, 0xD9}},
        {"jfif thumbnail", Jpeg({Jfif(1, 72, 72, 2, 2), StartOfFrame(3)}), 32, {0xE0, 0xED, 0xC0, 0xD9}},
        {"jfif then icc",
         Jpeg({Jfif(1, 72, 72), Segment(0xE2, B("ICC")), StartOfFrame(3)}),
         20,
         {0xE0, 0xED, 0xE2, 0xC0, 0xD9}},
        {"adobe cmyk",
         Jpeg({adobe, Segment(0xDB, Bytes(65, 0)), StartOfFrame(4)}),
         2 + adobe.size(),
         {0xEE, 0xED, 0xDB, 0xC0, 0xD9}},
        {"exif first",
         Jpeg({Segment(0xE1, exif), adobe, StartOfFrame(3)}),
         2 + 4 + exif.size() + adobe.size(),
         {0xE1, 0xEE, 0xED, 0xC0, 0xD9}},
        {"tables at once", Jpeg({Segment(0xDB, Bytes(65, 0)), StartOfFrame(1)}), 2, {0xED, 0xDB, 0xC0, 0xD9}},
    };
    for (const Case &c : cases) {
        IMBmp bmp;
        Prepare(bmp, clip);
        const Spliced out = Splice(bmp, c.source);
        ASSERT_EQ(out.result, 0) << c.label;
        EXPECT_EQ(out.bytes[c.at], 0xFF) << c.label;
        EXPECT_EQ(out.bytes[c.at + 1], 0xED) << c.label;
        EXPECT_EQ(Codes(Segments(out.bytes)), c.codes) << c.label;

        // The resources read back from the result.
        IMBmp back;
        ByteStream s(out.bytes.data(), static_cast<int32_t>(out.bytes.size()));
        EXPECT_EQ(back.ReadJpegInfo(s), 0) << c.label;
        EXPECT_EQ(ResourceBytes(back), clip) << c.label;
    }
}

TEST(IMBmpJpegResourcesTest, CmykJpegStaysReadable) {
    // The image library writes CMYK JPEGs without a JFIF header; a splice at a fixed offset
    // would land inside the Adobe segment.
    const Bytes cmyk = EncodeImage("JPEG", {16, 8, 0, 8, "cmyk"});
    ASSERT_FALSE(cmyk.size() > 10 && std::memcmp(&cmyk[6], "JFIF", 4) == 0);
    const Bytes clip = ClippingResources("Clip", {Rect(100, 100, 900, 900)});
    IMBmp bmp;
    Prepare(bmp, clip, cmyk);
    const Spliced out = Splice(bmp, cmyk);
    ASSERT_EQ(out.result, 0);
    ASSERT_FALSE(Segments(out.bytes).empty());

    Magick::Image decoded;
    decoded.read(Magick::Blob(out.bytes.data(), out.bytes.size()));
    EXPECT_EQ(decoded.columns(), 16u);
    EXPECT_EQ(decoded.rows(), 8u);
    EXPECT_EQ(decoded.colorSpace(), MagickCore::CMYKColorspace);

    IMBmp back;
    ByteStream s(out.bytes.data(), static_cast<int32_t>(out.bytes.size()));
    EXPECT_EQ(back.ReadJpegInfo(s), 0);
    EXPECT_EQ(ResourceBytes(back), clip);
}

TEST(IMBmpJpegResourcesTest, FailuresLeaveNoSplice) {
    const Bytes clip = ClippingResources("Path 1", {Rect(0, 0, 1000, 1000)});
    Bytes cutSegment = Jpeg({Jfif(1, 72, 72), StartOfFrame(3)});
    cutSegment.resize(12);
    Bytes badLength = Jpeg({Jfif(1, 72, 72), StartOfFrame(3)});
    badLength[4] = 0;
    badLength[5] = 1;
    struct Case {
        const char *label;
        Bytes source;
        int64_t capacity;
    };
    const Case cases[] = {
        {"not a jpeg", EncodeImage("PNG"), -1},
        {"empty", Bytes{}, -1},
        {"segment cut short", cutSegment, -1},
        {"segment length 1", badLength, -1},
        {"target too small", Jpeg({Jfif(1, 72, 72), StartOfFrame(3)}), 10},
    };
    for (const Case &c : cases) {
        IMBmp bmp;
        Prepare(bmp, clip);
        EXPECT_EQ(Splice(bmp, c.source, c.capacity).result, ZTErr::FILE_NOOPEN) << c.label;
    }
}

TEST(IMBmpJpegResourcesTest, SavedFileCarriesTheResources) {
    TempFolder dir;
    ASSERT_TRUE(dir.Ok());
    // Names of the old temporary files are in the folder already; they must stay as they are.
    const std::string victim = dir.Write("victim.txt", B("keep me"));
    dir.Write("irbxfer0", B("zero"));
    dir.Write("irbxfer1", B("one"));
    ASSERT_EQ(symlink(victim.c_str(), dir.Local("irbxfer2").c_str()), 0);
    const std::set<std::string> before = Entries(dir.Root());

    const Bytes clip = ClippingResources("Path 1", {Rect(100, 100, 900, 900)});
    IMBmp bmp;
    Prepare(bmp, clip, EncodeImage("PNG", Size(20, 10)));
    const std::string path = dir.Local("saved.jpg");
    ASSERT_EQ(bmp.SaveFile(WinText(path).c_str(), 3, 300), 0);

    std::set<std::string> after = Entries(dir.Root());
    after.erase("saved.jpg");
    EXPECT_EQ(after, before);
    EXPECT_EQ(ReadFile(victim), B("keep me"));
    EXPECT_EQ(ReadFile(dir.Local("irbxfer0")), B("zero"));

    const Bytes saved = ReadFile(path);
    IMBmp back;
    ByteStream s(saved.data(), static_cast<int32_t>(saved.size()));
    EXPECT_EQ(back.ReadJpegInfo(s), 0);
    EXPECT_EQ(ResourceBytes(back), clip);
    Magick::Image decoded;
    decoded.read(path);
    EXPECT_EQ(decoded.columns(), 20u);
}

TEST(IMBmpJpegResourcesTest, FileFormKeepsTheFileWhenAStepFails) {
    TempFolder dir;
    ASSERT_TRUE(dir.Ok());
    const Bytes clip = ClippingResources("Path 1", {Rect(100, 100, 900, 900)});
    const Bytes jpeg = EncodeImage("JPEG", Size(8, 8));
    IMBmp bmp;
    Prepare(bmp, clip);

    // Success keeps the file's permissions.
    const std::string path = dir.Write("a.jpg", jpeg);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    EXPECT_EQ(bmp.InsertPhotoshopResourcesInFile(WinText(path).c_str()), 0);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFile(path).size(), jpeg.size() + clip.size() + 18);

    // A failing rename leaves the written file as it was and nothing behind.
    const std::string other = dir.Write("b.jpg", jpeg);
    const std::set<std::string> before = Entries(dir.Root());
    {
        FailRename fail;
        EXPECT_NE(bmp.InsertPhotoshopResourcesInFile(WinText(other).c_str()), 0);
    }
    EXPECT_EQ(ReadFile(other), jpeg);
    EXPECT_EQ(Entries(dir.Root()), before);

    // A file that is no JPEG is left alone; a missing file or a folder is not opened.
    const Bytes png = EncodeImage("PNG");
    const std::string notJpeg = dir.Write("c.jpg", png);
    std::set<std::string> withPng = before;
    withPng.insert("c.jpg");
    EXPECT_EQ(bmp.InsertPhotoshopResourcesInFile(WinText(notJpeg).c_str()), ZTErr::FILE_NOOPEN);
    EXPECT_EQ(ReadFile(notJpeg), png);
    EXPECT_EQ(bmp.InsertPhotoshopResourcesInFile(WinText(dir.Local("missing.jpg")).c_str()), ZTErr::FILE_NOOPEN);
    EXPECT_EQ(bmp.InsertPhotoshopResourcesInFile(WinText(dir.Root()).c_str()), ZTErr::FILE_NOOPEN);
    EXPECT_EQ(Entries(dir.Root()), withPng);
}

TEST(IMBmpJpegResourcesTest, EncodeAddsTheSegments) {
    const Bytes clip = ClippingResources("Path 1", {Rect(100, 100, 900, 900)});
    IMBmp bmp;
    Prepare(bmp, clip, EncodeImage("PNG", Size(12, 6)));
    int32_t size = 0;
    ASSERT_EQ(bmp.GetEncodedSize(size, 3, 72, 100), 0);
    std::vector<uint8_t> buffer(static_cast<size_t>(size));
    int32_t written = 0;
    ASSERT_EQ(bmp.Encode(buffer.data(), size, 3, written, 72), 0);
    ASSERT_GT(written, 0);
    buffer.resize(static_cast<size_t>(written));
    IMBmp back;
    ByteStream s(buffer.data(), written);
    EXPECT_EQ(back.ReadJpegInfo(s), 0);
    EXPECT_EQ(ResourceBytes(back), clip);
}

} // namespace im_bmp_jpeg_resources_test
