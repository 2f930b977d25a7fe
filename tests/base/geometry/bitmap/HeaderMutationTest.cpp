// Damaged inputs for every header reader: seeds made here, mutated with a fixed seed, so that
// each run feeds the same few thousand inputs. Any read outside the data, endless loop or
// huge allocation shows up under the sanitizers; results must stay among the reader's codes.
#include "base/geometry/bitmap/IMBmp.h"

#include "base/core/object/ZTErrors.h"
#include "base/geometry/PolygonArr.h"
#include "base/geometry/ZTPolygon.h"
#include "base/geometry/bitmap/ByteStream.h"
#include "base/geometry/bitmap/EpsImageInfo.h"
#include "base/geometry/bitmap/IRBList.h"
#include "base/geometry/bitmap/ImageResource.h"
#include "tests/base/geometry/bitmap/HeaderImages.h"
#include "tests/base/geometry/bitmap/HeaderTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace header_mutation_test {

using namespace hdrtest;

// Resource blocks shared by the EPS, TIFF and JPEG seeds, built on first use and 414 bytes long.
// They hold a plain block, a resolution of 300, and a clipping path with a rectangle, a closed
// curve and an open one, so damage can hit each kind of path record.
const Bytes &Clip() {
    static const Bytes clip = [] {
        Bytes b = Resource(1036, "", Bytes(20, 9));
        Put(b, Resolution(300));
        // As fractions, the handle before is at (0.25, 0), the anchor at (0.5, 0.125) and the
        // handle after at (1, 0.25), so the segments beside it are real curves.
        const Knot curve{{kFull / 4, 0}, {kFull / 2, kFull / 8}, {kFull, kFull / 4}};
        Put(b, ClippingResources("Path 1", {Rect(100, 100, 900, 900), Subpath{true, {curve, Corner(0, kFull)}},
                                            Subpath{false, {Corner(0, 0), curve}}}));
        return b;
    }();
    return clip;
}

std::vector<Bytes> EpsSeeds() {
    // The sizes agree before any damage: the block count is that of Clip(), and the 48 hex digits
    // at the end are 24 bytes, which is 4 by 2 pixels with 3 channels of 8 bits.
    const std::string body = "%!PS-Adobe-3.0 EPSF-3.0\n%%Creator: Adobe Photoshop Version 7.0\n"
                             "%%BoundingBox: 0 0 4 2\n%%HiResBoundingBox: 0 0 4 2\n"
                             "%ImageData: 4 2 8 3 0 4 2 \"beginimage\"\n%BeginPhotoshop: " +
                             std::to_string(Clip().size()) + "\n" + Hex(Clip(), 32, "% ") +
                             "%EndPhotoshop\nbeginimage\n" + std::string(48, 'A') + "\n";
    return {B(body), DosEps(body, {}, {}),
            B("%!PS-Adobe-3.0\n%%Creator: FreeHand 10\n%ImageData: 2 2 8 4 1 2 1 \"b\"\n"
              "%BeginPhotoshop: 4\n% 8BIM\nb\n\x01\x02\x03\x04\x05\x06\x07\x08")};
}

std::vector<Bytes> TiffSeeds() {
    std::vector<Bytes> seeds;
    for (bool big : {false, true}) {
        TiffBuilder t(big);
        // The entries cover both ways of storing a value: four bit depths take 8 bytes and go
        // behind the directory, while the single unit value and the text ab with its terminator
        // fit in the entry. The second directory gives the readers a chain to follow.
        seeds.push_back(
            t.Build({{t.Short(258, {8, 8, 8, 8}), t.Rational(282, 300, 1), t.Rational(283, 300, 1), t.Short(296, {3}),
                      t.Ascii(305, "Adobe Photoshop CS6"), t.Short(338, {2}), t.Undefined(34377, Clip())},
                     {t.Short(258, {8}), t.Ascii(305, "ab")}}));
    }
    seeds.push_back(EncodeImage("TIFF", Size(3, 2)));
    return seeds;
}

std::vector<Bytes> JpegSeeds() {
    TiffBuilder t(true);
    // The length of 6 is given because the literal would otherwise end at its first zero byte.
    Bytes exif = B(std::string("Exif\0\0", 6));
    Put(exif, t.Build({{t.Ascii(305, "Camera"), t.Short(258, {8, 8, 8})}}));
    // The cut at byte 207 of 414 falls inside the path resource, which starts at 60 and ends at
    // 390, so it is whole only when the payloads of both App13 segments are joined.
    const size_t cut = Clip().size() / 2;
    return {
        Jpeg({Jfif(2, 118, 118, 1, 1), Segment(0xE1, exif), App13(Bytes(Clip().begin(), Clip().begin() + cut)),
              App13(Bytes(Clip().begin() + cut, Clip().end())), StartOfFrame(3)}),
        Jpeg({Segment(0xEE, B("Adobe\0\x64\0\0\0\0\x02")), App13(Clip()), StartOfFrame(4)}),
        EncodeImage("JPEG", Size(3, 2)),
    };
}

// One reader under test: its undamaged seeds, how many damaged inputs to make from them, and the
// return codes it may give. The test looks a family up by its name.
struct Family {
    const char *name = "";
    std::vector<Bytes> seeds;
    int inputs = 0;
    std::set<int32_t> results;
    std::function<int32_t(IMBmp &, ByteStream &)> read;
    bool clipAndSplice = false; // the bitmap keeps an image: its path and a JPEG splice are tried as well
};

// Uses what the last read left in the bitmap. The assertions return from this helper only, so the
// caller has to ask for a fatal failure itself.
void CheckPolygonsAndSplice(IMBmp &bitmap, const Bytes &jpeg) {
    PolygonArr polygons;
    bitmap.GetClippingPolygons(polygons);
    for (int32_t i = 0; i < polygons.GetCount(); ++i)
        ASSERT_GE(polygons.GetAt(i)->GetCount(), 3);

    const IRBList *resources = bitmap.GetResources();
    const int64_t s = resources ? resources->GetTotalLength() : 0;
    // The resources are split into chunks of at most 32000 bytes, each with 18 bytes in front:
    // marker 2, length 2, and the 13-character id with its terminator. With 414 bytes that is one
    // chunk and 18 more bytes, with 32001 it is two and 36, and with none nothing is added.
    const int64_t capacity = static_cast<int64_t>(jpeg.size()) + s + 18 * ((s + 31999) / 32000);
    Bytes target(static_cast<size_t>(capacity));
    ByteStream in(jpeg.data(), static_cast<int32_t>(jpeg.size()));
    ByteStream out(static_cast<void *>(target.data()), static_cast<int32_t>(target.size()));
    const int32_t rc = bitmap.InsertPhotoshopResources(in, out);
    ASSERT_TRUE(rc == 0 || rc == ZTErr::FILE_NOOPEN) << rc;
    if (rc == 0) {
        ASSERT_EQ(out.position, capacity);
    }
}

std::vector<Family> Families() {
    using namespace ZTErr;
    // The same picture goes once into the TIFF slot and once into the WMF slot of the DOS header.
    const Bytes preview = EncodeImage("TIFF", Size(2, 2));
    return {
        {"EpsHeader",
         EpsSeeds(),
         1500,
         {0, FILE_IOERR, DATA_FORMUNSUPP},
         [](IMBmp &b, ByteStream &s) {
             // With the record of the file information, and without it as a load from memory does.
             EpsImageInfo info;
             // The parity of the length makes the choice, so it depends on the input alone and
             // repeats in each run.
             return b.ReadEpsHeader(s, s.length % 2 ? &info : nullptr);
         },
         false},
        {"EpsResources",
         EpsSeeds(),
         2000,
         {0, FILE_IOERR},
         [](IMBmp &b, ByteStream &s) {
             const int32_t rc = b.ReadEpsResources(s);
             // The reader has to rewind the stream whatever it returns. EXPECT is used because a
             // fatal assertion cannot stand in a function that returns a value.
             EXPECT_EQ(s.position, 0);
             return rc;
         },
         false},
        {"EpsCreator",
         EpsSeeds(),
         2000,
         {0, FILE_NOOPEN},
         [](IMBmp &b, ByteStream &s) { return b.ReadEpsCreator(s); },
         false},
        {"DosPreview",
         {DosEps("%!PS-Adobe-3.0\n", {}, preview), DosEps("%!PS-Adobe-3.0\n", preview, {})},
         300,
         {0, FILE_IOERR, FILE_NOOPEN, DATA_FORMUNSUPP},
         [](IMBmp &b, ByteStream &s) { return b.ReadDosEpsPreview(s); },
         false},
        {"Tiff",
         TiffSeeds(),
         3000,
         {0, FILE_NOOPEN},
         [](IMBmp &b, ByteStream &s) { return b.ReadTiffInfo(s, true, true); },
         true},
        {"Jpeg",
         JpegSeeds(),
         3000,
         {0, FILE_NOOPEN, DATA_FORMUNSUPP},
         [](IMBmp &b, ByteStream &s) { return b.ReadJpegInfo(s); },
         true},
        {"PsdAndPdf",
         {B("8BPS\0\1"), B("%PDF-1.4\n%%Creator: me\n%%EOF")},
         1000,
         {0, FILE_NOOPEN},
         [](IMBmp &b, ByteStream &s) {
             const int32_t psd = b.ReadPsdCreator(s);
             // The first reader may have moved the stream, and the second has to see the same
             // input from its start.
             s.Seek(0);
             const int32_t pdf = b.ReadPdfCreator(s);
             return psd == 0 ? psd : pdf;
         },
         false},
    };
}

class HeaderMutationTest : public ::testing::TestWithParam<const char *> {};

TEST_P(HeaderMutationTest, ReaderSurvivesDamagedInputs) {
    Family family;
    for (Family &f : Families())
        if (std::string(f.name) == GetParam())
            family = f;
    // Catches a parameter that names no family, and keeps the modulo by the seed count below from
    // dividing by zero.
    ASSERT_FALSE(family.seeds.empty());
    const Bytes plainJpeg = Jpeg({Jfif(1, 72, 72), StartOfFrame(3)});
    const Bytes png = EncodeImage("PNG", Size(40, 30));
    // Each family starts a fresh generator, so its inputs do not depend on which other families
    // run.
    Mutator mutator(20240611);
    // One bitmap takes all inputs of the family in turn, so a reader also has to cope with what
    // earlier inputs left behind.
    IMBmp bitmap;
    if (family.clipAndSplice) {
        ASSERT_EQ(bitmap.LoadMemory(png.data(), static_cast<int32_t>(png.size())), 0);
    }
    for (int i = 0; i < family.inputs; ++i) {
        const Bytes input = mutator.Mutate(family.seeds[static_cast<size_t>(i) % family.seeds.size()]);
        ByteStream s(input.data(), static_cast<int32_t>(input.size()));
        const int32_t rc = family.read(bitmap, s);
        ASSERT_TRUE(family.results.count(rc)) << "input " << i << " gave " << rc;
        // The JPEG family splices into the damaged input itself; the other one needs an intact
        // JPEG as the target.
        if (family.clipAndSplice)
            CheckPolygonsAndSplice(bitmap, std::string(family.name) == "Jpeg" ? input : plainJpeg);
        if (HasFatalFailure())
            return;
    }
}

// The names must match those in Families(); a family that is not listed here does not run.
INSTANTIATE_TEST_SUITE_P(Readers, HeaderMutationTest,
                         ::testing::Values("EpsHeader", "EpsResources", "EpsCreator", "DosPreview", "Tiff", "Jpeg",
                                           "PsdAndPdf"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace header_mutation_test
