/*
 * Checks how bitmaps are loaded, streamed, saved and shared. Test images are encoded in memory and
 * enter a bitmap directly, through a stream or through a file in a temporary folder; the helpers
 * then take the written stream apart so that the encoded image can be examined by itself. Session
 * settings decide the stream's format and the highest quality, so tests change them before writing
 * and the fixture restores them. The flat functions work on references that share a counted
 * bitmap, and the tests release those references explicitly.
 */
#include "base/geometry/bitmap/ZTBitMap.h"

#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/PtrReader.h"
#include "base/core/stream/ZTReader.h"
#include "base/core/value/ZTTagStream.h"
#include "base/core/stream/ZTWriter.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/IMBmp.h"
#include "platform/sys/Memory.h"
#include "platform/sys/ModuleImageResources.h"
#include "tests/base/geometry/bitmap/BitmapTestSupport.h"
#include "tests/support/ScopedSetting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include <cstring>
#include <sys/stat.h>

namespace zt_bit_map_test {

using bmtest::Bytes;
using bmtest::ImageSpec;

// Collects what a stream writes.
class BytesWriter : public ZTWriter {
public:
    // The count has 16 bits, so one call carries at most 65535 bytes and a larger image arrives in
    // several pieces; appending joins them in order. Returning 0 reports success to the bitmap.
    int32_t Write(const void *src, uint16_t count) override {
        const auto *p = static_cast<const uint8_t *>(src);
        bytes.insert(bytes.end(), p, p + count);
        return 0;
    }
    Bytes bytes;
};

// A failed write is reported but doesn't stop the test, so the result may then be a partial
// stream.
Bytes Stream(ZTBitMap &bitmap) {
    BytesWriter writer;
    EXPECT_EQ(bitmap.Write(writer), 0);
    return writer.bytes;
}

int32_t ReadStream(ZTBitMap &bitmap, const Bytes &bytes) {
    PtrReader reader(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return bitmap.Read(reader);
}

// A stream holding one byte block under a member id, then the end marker.
Bytes MemberStream(uint16_t id, const Bytes &payload) {
    Bytes b;
    // The tag has 7 in its upper four bits and the member id in the lower twelve, so an id must
    // stay below 4096. For 777 (0x309) the two bytes are 0x73 0x09. The payload length follows in
    // four bytes, high byte first.
    hdrtest::Be16(b, static_cast<uint32_t>((7u << 12) | id));
    hdrtest::Be32(b, static_cast<uint32_t>(payload.size()));
    hdrtest::Put(b, payload);
    hdrtest::Be16(b, ZTTagEndMarker);
    return b;
}

// The encoded image inside a stream of one member 777.
Bytes Payload(const Bytes &stream) {
    // Eight bytes is the least a stream with a member can have: two for the tag, four for the
    // length and two for the end marker.
    EXPECT_GE(stream.size(), 8u);
    if (stream.size() < 8u)
        return {};
    EXPECT_EQ((stream[0] << 8) | stream[1], (7 << 12) | 777);
    // The first byte is widened before its shift, because a promoted int shifted by 24 could run
    // into the sign bit.
    const uint32_t n = (uint32_t(stream[2]) << 24) | (stream[3] << 16) | (stream[4] << 8) | stream[5];
    EXPECT_EQ(stream.size(), n + 8u);
    // A wrong length fails above; the copy stays inside the stream either way.
    const size_t kept = std::min<size_t>(n, stream.size() - 8u);
    return Bytes(stream.begin() + 6, stream.begin() + 6 + static_cast<std::ptrdiff_t>(kept));
}

// Puts the session's bitmap settings back after each test.
class ZTBitMapTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test and destroys it even when an ASSERT
    // leaves the test early, so tests may write to ZTSettings() without restoring these two values
    // themselves.
    testsupport::ScopedSetting<int32_t> m_jpegOnly{ZTSettings().bitmapJpegOnly};
    testsupport::ScopedSetting<int16_t> m_maxQuality{ZTSettings().bitmapMaxQuality};
};

// A bitmap that tells when it is deleted.
class TrackedBitMap : public ZTBitMap {
public:
    explicit TrackedBitMap(bool *deleted) : m_deleted(deleted) {}
    // The last Release deletes the bitmap through a ZTBitMap, so the flag is set only if that
    // destructor is virtual. The flag must outlive the bitmap.
    ~TrackedBitMap() override { *m_deleted = true; }

private:
    bool *m_deleted;
};

// --- The stream ---

TEST_F(ZTBitMapTest, StreamsAsPngByDefaultAndReadsBack) {
    ZTBitMap bitmap;
    // The source is a JPEG on purpose: the PNG in the stream shows that the format doesn't follow
    // what was loaded.
    const Bytes jpeg = bmtest::Encode(ImageSpec().Size(40, 20).Format("JPEG"));
    ASSERT_EQ(bitmap.LoadMemory(jpeg.data(), static_cast<int32_t>(jpeg.size())), 0);
    const Bytes stream = Stream(bitmap);
    const Bytes png = Payload(stream);
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG", 4), 0);
    // As the tests show, format 5 goes with PNG bytes and format 3 with JPEG bytes.
    EXPECT_EQ(bitmap.GetStreamFormat(), 5);

    ZTBitMap back;
    ASSERT_EQ(ReadStream(back, stream), 0);
    int32_t w = 0, h = 0;
    back.GetSize(w, h);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(back.GetStreamFormat(), 5);
}

// A blob is written into a block the bitmap sizes without encoding a lossless stream first; the
// blob holds exactly what the stream writes, in either stream format and whatever the picture
// was read from, however small or large the picture is.
TEST_F(ZTBitMapTest, ABlobHoldsExactlyTheStreamInABlockSizedWithoutEncoding) {
    testsupport::ScopedSetting<int32_t> compression{ZTSettings().blobCompression};
    // With compression on, the blob's bytes could not be compared directly with the stream. The
    // fixture doesn't cover this setting, hence the local guard.
    ZTSettings().blobCompression = 0;
    struct Case {
        int32_t jpegOnly;
        const char *format;
        int32_t w, h;
    };
    for (const Case &c : {Case{0, "JPEG", 40, 20}, Case{0, "PNG", 1, 1}, Case{0, "PNG", 600, 400},
                          Case{1, "JPEG", 40, 20}, Case{1, "PNG", 300, 200}}) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.w) + "x" + std::to_string(c.h) +
                     (c.jpegOnly ? " jpeg-only" : ""));
        ZTSettings().bitmapJpegOnly = c.jpegOnly;
        const Bytes source = bmtest::Encode(ImageSpec().Size(c.w, c.h).Format(c.format).Colour("rgb(200,30,90)"));
        ZTBitMap bitmap;
        ASSERT_EQ(bitmap.LoadMemory(source.data(), static_cast<int32_t>(source.size())), 0);
        const Bytes stream = Stream(bitmap);
        ZTBinary blob;
        ASSERT_EQ(WriteObjectToBlob(bitmap, blob), 0);
        // This has to hold before the bytes are compared, and it also shows that the blob was cut
        // down to what was written, since the capacity may be larger.
        ASSERT_EQ(blob.GetSize(), stream.size());
        EXPECT_EQ(Bytes(blob.GetData(), blob.GetData() + blob.GetSize()), stream);
        // For JPEG the capacity is exactly the measured length. For PNG it is only an upper bound,
        // so it must not fall below the whole stream, including the eight bytes around the image.
        if (c.jpegOnly)
            EXPECT_EQ(bitmap.GetWriteCapacity(), bitmap.GetLength());
        else
            EXPECT_GE(bitmap.GetWriteCapacity(), static_cast<int32_t>(stream.size()));
        ZTBitMap back;
        ASSERT_EQ(ReadObjectFromBlob(blob, back), 0);
        int32_t w = 0, h = 0;
        back.GetSize(w, h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

TEST_F(ZTBitMapTest, JpegOnlyStreamsJpegAndTheReadFormatFollowsTheBytes) {
    ZTSettings().bitmapJpegOnly = 1;
    ZTBitMap bitmap;
    const Bytes png = bmtest::Encode(ImageSpec().Size(16, 16));
    ASSERT_EQ(bitmap.LoadMemory(png.data(), static_cast<int32_t>(png.size())), 0);
    const Bytes stream = Stream(bitmap);
    const Bytes jpeg = Payload(stream);
    EXPECT_EQ(std::memcmp(jpeg.data(), "\xFF\xD8\xFF\xE0", 4), 0);

    // Switched off before reading, so the format 3 found below can only come from the bytes in the
    // stream and not from the setting.
    ZTSettings().bitmapJpegOnly = 0;
    ZTBitMap back;
    ASSERT_EQ(ReadStream(back, stream), 0);
    EXPECT_EQ(back.GetStreamFormat(), 3);
    // Every write derives the format again.
    EXPECT_EQ(std::memcmp(Payload(Stream(back)).data(), "\x89PNG", 4), 0);
}

TEST_F(ZTBitMapTest, ExifJpegLoadsButKeepsTheDefaultStreamFormat) {
    Bytes jpeg = bmtest::Encode(ImageSpec().Size(16, 16).Format("JPEG"));
    // Byte 3 is the second half of the first segment's marker. Confirming 0xE0 first makes sure
    // the next line changes a marker and not some other data.
    ASSERT_EQ(jpeg[3], 0xE0);
    jpeg[3] = 0xE1; // the JFIF segment becomes an APP1 segment
    ZTBitMap back;
    ASSERT_EQ(ReadStream(back, MemberStream(777, jpeg)), 0);
    EXPECT_FALSE(back.IsEmpty());
    // The decoder accepts the picture, but a start of FF D8 FF E1 doesn't switch the format to 3
    // as FF D8 FF E0 does.
    EXPECT_EQ(back.GetStreamFormat(), 5);
}

TEST_F(ZTBitMapTest, EmptyBitmapWritesNoMemberAndReadsBackEmpty) {
    ZTBitMap bitmap;
    EXPECT_TRUE(bitmap.IsEmpty());
    const Bytes stream = Stream(bitmap);
    // Only the end marker is written, high byte first, with no tag and no zero length.
    EXPECT_EQ(stream, (Bytes{0x6F, 0xFF}));
    ZTBitMap back;
    const Bytes png = bmtest::Encode(ImageSpec());
    // The target holds a picture beforehand, so the test fails if reading an empty stream leaves
    // the old one in place.
    ASSERT_EQ(back.LoadMemory(png.data(), static_cast<int32_t>(png.size())), 0);
    ASSERT_EQ(ReadStream(back, stream), 0);
    EXPECT_TRUE(back.IsEmpty());
}

TEST_F(ZTBitMapTest, AnyOtherMemberIsAStructureError) {
    ZTBitMap back;
    // The payload is a valid image, so the id 778 alone causes the error.
    EXPECT_EQ(ReadStream(back, MemberStream(778, bmtest::Encode(ImageSpec()))), ZTErr::SQL_BLSTRUCT);
    EXPECT_TRUE(back.IsEmpty());
}

TEST_F(ZTBitMapTest, StreamQualityIsCappedByTheSetting) {
    ZTSettings().bitmapJpegOnly = 1;
    ZTSettings().bitmapMaxQuality = 80;
    // The setting is a ceiling and not a fixed value: 95 is lowered to 80, while 60 is below it
    // and stays.
    const struct {
        int loaded;
        int streamed;
    } cases[] = {{95, 80}, {60, 60}};
    for (const auto &c : cases) {
        ZTBitMap bitmap;
        const Bytes jpeg = bmtest::Encode(ImageSpec().Size(32, 32).Format("JPEG").Quality(c.loaded));
        ASSERT_EQ(bitmap.LoadMemory(jpeg.data(), static_cast<int32_t>(jpeg.size())), 0);
        const Bytes payload = Payload(Stream(bitmap));
        Magick::Image image;
        image.read(Magick::Blob(payload.data(), payload.size()));
        EXPECT_EQ(image.quality(), static_cast<size_t>(c.streamed)) << c.loaded;
    }
}

TEST_F(ZTBitMapTest, AnEncodingLongerThanMeasuredIsStreamedWhole) {
    // A file without ImageMagick's own chunks: the unchanged image is measured by the file's
    // size, but encoding it again adds those chunks (a picture with alpha goes through the
    // library's writer).
    hdrtest::TempFolder tmp;
    // Strip leaves out the extra chunks, which makes the file shorter than what encoding it again
    // produces.
    const Bytes png = bmtest::Encode(ImageSpec().Size(20, 20).Colour("rgba(255,0,0,0.5)").Type("alpha").Strip());
    const std::string local = tmp.Write("stripped.png", png);
    ZTBitMapRef ref;
    ASSERT_EQ(BitmapLoadFile(hdrtest::WinPath(local), &ref), 0);
    ASSERT_FALSE(ref.IsEmpty());
    const Bytes payload = Payload(Stream(*ref.GetBitMap()));
    // The measured length of an unchanged image is its file size plus 12. Only a payload longer
    // than that outgrows the block sized first; without this check the test could pass without
    // reaching the case.
    ASSERT_GT(payload.size(), png.size() + 12) << "the case the test is about";
    Magick::Image image;
    image.read(Magick::Blob(payload.data(), payload.size()));
    EXPECT_EQ(image.columns(), 20u);
    ref.Release();
}

TEST_F(ZTBitMapTest, JpegWithAClippingPathStreamsWholeWithItsResources) {
    // A DOS EPS: the TIFF preview is the image, the Photoshop section brings the path.
    const Bytes resources = hdrtest::ClippingResources("Path 1", {hdrtest::Rect(100, 100, 900, 900)});
    // The number after BeginPhotoshop counts the raw resource bytes, not the characters of their
    // hex text. The leading percent signs make the lines comments to a PostScript interpreter.
    const std::string postscript = "%!PS-Adobe-3.0 EPSF-3.0\n%BeginPhotoshop: " + std::to_string(resources.size()) +
                                   "\n" + hdrtest::Hex(resources, 32, "% ") + "%EndPhotoshop\n";
    hdrtest::TempFolder tmp;
    const std::string local =
        tmp.Write("clip.eps", hdrtest::DosEps(postscript, {}, bmtest::Encode(ImageSpec().Size(64, 32).Format("TIFF"))));
    ZTBitMapRef ref;
    ASSERT_EQ(BitmapLoadFile(hdrtest::WinPath(local), &ref), 0);
    ASSERT_FALSE(ref.IsEmpty());
    ASSERT_EQ(BitmapHasClippingPath(&ref), 1);

    // Measured at the capped quality, encoded at full quality with the segments: longer than
    // the block the stream first sizes.
    ZTSettings().bitmapJpegOnly = 1;
    ZTSettings().bitmapMaxQuality = 20;
    const Bytes jpeg = Payload(Stream(*ref.GetBitMap()));
    // Built from a pair of iterators, so zero bytes in the JPEG don't end the text before the
    // search reaches the segments.
    const std::string text(jpeg.begin(), jpeg.end());
    EXPECT_NE(text.find("Photoshop 3.0"), std::string::npos);
    EXPECT_NE(text.find("Path 1"), std::string::npos);
    Magick::Image image;
    image.read(Magick::Blob(jpeg.data(), jpeg.size()));
    EXPECT_EQ(image.columns(), 64u);

    ZTBitMap back;
    // The extra segments must not keep the image from being read back, so the same bytes are
    // wrapped as member 777 and loaded again.
    ASSERT_EQ(ReadStream(back, MemberStream(777, jpeg)), 0);
    EXPECT_FALSE(back.IsEmpty());

    const std::string saved = tmp.Local("saved.jpg");
    // Saving takes a different route from streaming, so the path is looked for in the file as
    // well.
    ASSERT_EQ(BitmapSaveFile(hdrtest::WinPath(saved), &ref, 3, 80), 0);
    const Bytes file = hdrtest::ReadFile(saved);
    EXPECT_NE(std::string(file.begin(), file.end()).find("Path 1"), std::string::npos);
    ref.Release();
}

TEST_F(ZTBitMapTest, StreamLengthIsTheEncodedLengthPlusTwelve) {
    ZTBitMap bitmap;
    const Bytes png = bmtest::Encode(ImageSpec().Size(16, 16));
    ASSERT_EQ(bitmap.LoadMemory(png.data(), static_cast<int32_t>(png.size())), 0);
    EXPECT_EQ(bitmap.GetLength(), static_cast<int32_t>(png.size()) + 12);
    // An error makes the length 0 even though the picture is still loaded, so a length of 0
    // doesn't prove that a bitmap is empty.
    bitmap.SetError(ZTErr::FILE_IOERR);
    EXPECT_EQ(bitmap.GetLength(), 0);
}

// --- Loading files ---

TEST_F(ZTBitMapTest, LoadFileWholeOrByPath) {
    hdrtest::TempFolder tmp;
    const std::string image = tmp.Write("a.jpg", bmtest::Encode(ImageSpec().Size(12, 6).Format("JPEG")));
    const std::string empty = tmp.Write("empty.png", Bytes());
    // A missing file is reported differently by the two ways of loading. Read whole, it gives
    // FILE_NOTFOUND; opened by path, it gives 0 and leaves the bitmap empty, so a caller must also
    // ask IsEmpty. An empty file read whole is FILE_IOERR, and a folder counts as not found.
    const struct {
        const char *label;
        std::string local;
        int32_t wholeFile;
        int32_t result;
        bool loaded;
    } cases[] = {
        {"whole file", image, 1, 0, true},
        {"by path", image, 0, 0, true},
        {"whole file, missing", tmp.Local("none.png"), 1, ZTErr::FILE_NOTFOUND, false},
        {"by path, missing", tmp.Local("none.png"), 0, 0, false},
        {"whole file, empty", empty, 1, ZTErr::FILE_IOERR, false},
        {"whole file, a folder", tmp.Root(), 1, ZTErr::FILE_NOTFOUND, false},
    };
    for (const auto &c : cases) {
        ZTBitMap bitmap;
        EXPECT_EQ(bitmap.LoadFile(hdrtest::WinPath(c.local), 0, c.wholeFile), c.result) << c.label;
        EXPECT_EQ(bitmap.GetError(), c.result) << c.label;
        EXPECT_EQ(!bitmap.IsEmpty(), c.loaded) << c.label;
    }
}

// --- References ---

TEST_F(ZTBitMapTest, BitmapLivesUntilTheLastReferenceReleasesIt) {
    bool deleted = false;
    auto *bitmap = new TrackedBitMap(&deleted);
    ZTBitMapRef a, b;
    // A new bitmap starts with a count of 0 and each Attach adds one, so two references make 2.
    a.Attach(bitmap);
    b.Attach(bitmap);
    EXPECT_EQ(bitmap->GetRefCount(), 2);
    a.Release();
    // Release has already taken the count from 2 to 1. Detach must not lower it again, or the
    // bitmap would be deleted while b still uses it.
    a.Detach();
    EXPECT_FALSE(deleted);
    EXPECT_EQ(bitmap->GetRefCount(), 1);
    b.Release();
    EXPECT_TRUE(deleted);

    bool unattached = false;
    // Passing the bitmap to the constructor leaves its count at 0, unlike Attach.
    ZTBitMapRef c(new TrackedBitMap(&unattached));
    c.Release(); // a count of 0 deletes as well
    EXPECT_TRUE(unattached);
}

TEST_F(ZTBitMapTest, LoadingReplacesWhatTheReferenceHeld) {
    bool deleted = false;
    ZTBitMapRef ref;
    ref.Attach(new TrackedBitMap(&deleted));
    hdrtest::TempFolder tmp;
    // The old bitmap goes even though the file can't be loaded: the reference held its only count,
    // and a new, empty bitmap with a count of 1 takes its place.
    EXPECT_EQ(BitmapLoadFile(hdrtest::WinPath(tmp.Local("missing.png")), &ref), 0);
    EXPECT_TRUE(deleted);
    ASSERT_NE(ref.GetBitMap(), nullptr);
    EXPECT_EQ(ref.GetBitMap()->GetRefCount(), 1);
    EXPECT_TRUE(ref.IsEmpty()) << "an unreadable file leaves an empty bitmap";
    ref.Release();
}

TEST_F(ZTBitMapTest, LoadFileReportsExhaustedMemory) {
    ZTBitMapRef ref;
    hdrtest::TempFolder tmp;
    {
        // The file doesn't exist, but a missing file alone would give 0 as in the test above, so
        // ALLOCERR can only stem from the failed allocation.
        psys::ScopedAllocFailure failure(0);
        EXPECT_EQ(BitmapLoadFile(hdrtest::WinPath(tmp.Local("x.png")), &ref), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(ref.GetBitMap(), nullptr);
}

TEST_F(ZTBitMapTest, ReleaseBitMapRefsReleasesEveryReference) {
    bool deleted1 = false, deleted2 = false;
    auto *shared = new TrackedBitMap(&deleted1);
    ZTPtrArr refs;
    // The casts give the list a single element type, which it needs for deduction. The shared
    // bitmap appears twice and has a count of 2, so deleted1 is set only if both of its references
    // are released.
    for (ZTBitMap *bitmap : {static_cast<ZTBitMap *>(shared), static_cast<ZTBitMap *>(shared),
                             static_cast<ZTBitMap *>(new TrackedBitMap(&deleted2))}) {
        auto *ref = new ZTBitMapRef;
        ref->Attach(bitmap);
        ASSERT_EQ(refs.Add(ref), 0);
    }
    ReleaseBitMapRefs(refs, 4);
    EXPECT_TRUE(deleted1);
    EXPECT_TRUE(deleted2);
    EXPECT_EQ(refs.GetCount(), 0);
}

// --- The flat functions ---

TEST_F(ZTBitMapTest, ScaleToFitScalesTheLongerSide) {
    // The shorter side keeps the proportion but never drops to 0: 200 x 400 fitted to 100 becomes
    // 50 x 100, while 1000 x 1 would give 0.1 for the height and is held at 1. A picture that
    // already fits exactly keeps its size.
    const struct {
        int w, h, size, expectW, expectH;
    } cases[] = {{400, 200, 100, 100, 50}, {200, 400, 100, 50, 100}, {1000, 1, 100, 100, 1}, {100, 100, 100, 100, 100}};
    for (const auto &c : cases) {
        auto *bitmap = new ZTBitMap;
        ZTBitMapRef ref;
        ref.Attach(bitmap);
        const Bytes png = bmtest::Encode(ImageSpec().Size(c.w, c.h));
        ASSERT_EQ(BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &ref), 0);
        EXPECT_EQ(BitmapScaleToFit(&ref, c.size), 0);
        int32_t w = 0, h = 0;
        BitmapGetSize(&ref, w, h);
        EXPECT_EQ(w, c.expectW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.expectH) << c.w << "x" << c.h;
        ref.Release();
    }
    // Without a reference there is nothing to scale, and that counts as success.
    EXPECT_EQ(BitmapScaleToFit(nullptr, 100), 0);
}

TEST_F(ZTBitMapTest, LoadResourceTakesTheBitmapResourceFirstThenThePng) {
    // Two opaque pixels, blue byte first: red, then green. Id 501 is also registered as a PNG of 7
    // x 3, so a result of 2 x 1 tells that the bitmap resource was taken.
    const uint8_t bgra[] = {0, 0, 255, 255, 0, 255, 0, 255};
    psys::RegisterModuleBitmap(501, 2, 1, 32, bgra);
    const Bytes png = bmtest::Encode(ImageSpec().Size(7, 3));
    psys::RegisterModuleTypedResource(psys::kResourceTypePng, 501, png.data(), png.size());
    psys::RegisterModuleTypedResource(psys::kResourceTypePng, 502, png.data(), png.size());

    const struct {
        int32_t id;
        int32_t result;
        int32_t w, h;
    } cases[] = {{501, 0, 2, 1}, {502, 0, 7, 3}, {503, ZTErr::ALLOCERR, 0, 0}};
    for (const auto &c : cases) {
        ZTBitMapRef ref;
        EXPECT_EQ(BitmapLoadResource(c.id, &ref), c.result) << c.id;
        int32_t w = 0, h = 0;
        ref.GetSize(w, h);
        EXPECT_EQ(w, c.w) << c.id;
        EXPECT_EQ(h, c.h) << c.id;
        // The id 503 is not registered and its load fails, so the reference may hold no bitmap
        // whose count could be checked.
        if (ref.GetBitMap()) {
            EXPECT_EQ(ref.GetBitMap()->GetRefCount(), 1) << c.id;
        }
        ref.Release();
    }
    // The registrations are not tied to a local object, so they would otherwise stay in place for
    // the tests that follow.
    psys::RemoveRegisteredModuleImageResources();
}

TEST_F(ZTBitMapTest, FromHBITMAPNeedsAHandleWithPixels) {
    ZTBitMapRef ref;
    EXPECT_EQ(BitmapFromHBITMAP(nullptr, 0, &ref), ZTErr::ZENTBITMAP_FN_NOT_FOUND);
    EXPECT_EQ(ref.GetBitMap(), nullptr);
}

TEST_F(ZTBitMapTest, SaveFileSetsTheJpegQuality) {
    hdrtest::TempFolder tmp;
    ZTBitMapRef ref;
    // The reference has no bitmap yet, so saving fails with an error code instead of writing an
    // empty file.
    EXPECT_EQ(BitmapSaveFile(hdrtest::WinPath(tmp.Local("none.jpg")), &ref, 3, 50), ZTErr::ZENTBITMAP_FN_NOT_FOUND);
    const std::string source = tmp.Write("in.png", bmtest::Encode(ImageSpec().Size(32, 32).Dpi(150)));
    ASSERT_EQ(BitmapLoadFile(hdrtest::WinPath(source), &ref), 0);
    const std::string out = tmp.Local("out.jpg");
    ASSERT_EQ(BitmapSaveFile(hdrtest::WinPath(out), &ref, 3, 42), 0);
    Magick::Image written(out);
    EXPECT_EQ(written.quality(), 42u);
    // A JPEG may state its density per centimetre. 150 per inch are 59.06 per centimetre, stored
    // as the whole number 59, and 59 * 2.54 = 149.86 is why the comparison allows half a unit.
    const double perInch = written.resolutionUnits() == MagickCore::PixelsPerCentimeterResolution ? 2.54 : 1.0;
    EXPECT_NEAR(written.constImage()->x_resolution * perInch, 150, 0.5);
    ref.Release();
}

TEST_F(ZTBitMapTest, MakeTransparentNeedsAColourOtherThanBlack) {
    ZTBitMapRef ref;
    ref.Attach(new ZTBitMap);
    const Bytes png = bmtest::Encode(ImageSpec().Colour("black"));
    ASSERT_EQ(BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &ref), 0);
    // The value 0x10000 has its low 16 bits all 0, so it counts as black and nothing is made
    // transparent. The picture is black throughout, so an alpha channel would show if the colour
    // were applied after all.
    EXPECT_EQ(BitmapMakeTransparent(&ref, 0, 0, 0x10000), 0) << "only the low 16 bits count";
    EXPECT_FALSE(BitmapGetImage(&ref)->HasAlpha());
    ref.Release();
}

TEST_F(ZTBitMapTest, CopyFromRefAndGetImageNeedAPicture) {
    ZTBitMapRef empty;
    ZTBitMap target;
    // The result is not an error code: 0 means that there was no picture to copy, 1 that it was
    // copied.
    EXPECT_EQ(BitmapCopyFromRef(&empty, &target), 0);
    EXPECT_EQ(BitmapGetImage(&empty), nullptr);

    ZTBitMapRef ref;
    ref.Attach(new ZTBitMap);
    const Bytes png = bmtest::Encode(ImageSpec().Size(5, 5));
    ASSERT_EQ(BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &ref), 0);
    EXPECT_EQ(BitmapCopyFromRef(&ref, &target), 1);
    EXPECT_FALSE(target.IsEmpty());
    EXPECT_NE(BitmapGetImage(&ref), nullptr);
    // The text starts as "x", so the test fails if the call leaves its output untouched.
    ZTWString creator(u"x");
    BitmapGetCreator(creator, &ref);
    EXPECT_TRUE(creator.IsEmpty());
    ref.Release();
}

TEST_F(ZTBitMapTest, FileInformation) {
    hdrtest::TempFolder tmp;
    const std::string png = tmp.Write("a.png", bmtest::Encode(ImageSpec().Size(300, 150).Dpi(300)));
    const std::string pdf = tmp.Write("a.pdf", hdrtest::B("%PDF-1.4\n%%EOF\n"));
    const std::string ps = tmp.Write("a.eps", hdrtest::B("%!PS-Adobe-3.0 EPSF-3.0\n"));
    const std::string dos = tmp.Write("b.eps", hdrtest::DosEps("%!PS-Adobe-3.0\n", {}, {}));
    const struct {
        const char *label;
        std::string local;
        int32_t skipPdf;
        int32_t result;
        int32_t w, h, rx;
        int16_t bits;
    } cases[] = {
        {"png", png, 0, 0, 300, 150, 300, 24},
        {"pdf skipped", pdf, 1, 0, 0, 0, 0, 0},
        {"missing file", tmp.Local("none.png"), 0, 0, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        // The outputs start at -1 because a skipped PDF and a missing file both return 0 and must
        // set the values to 0. A caller can tell them from a real picture only by the size.
        int32_t w = -1, h = -1, rx = -1, ry = -1;
        int16_t bits = -1;
        double wmm = -1, hmm = -1;
        EXPECT_EQ(BitmapGetFileInfo(hdrtest::WinPath(c.local), w, h, rx, ry, bits, wmm, hmm, 0, c.skipPdf), c.result)
            << c.label;
        EXPECT_EQ(w, c.w) << c.label;
        EXPECT_EQ(h, c.h) << c.label;
        EXPECT_EQ(rx, c.rx) << c.label;
        EXPECT_EQ(bits, c.bits) << c.label;
        // 300 pixels at 300 per inch are 25.4 mm. The condition avoids dividing by a resolution of
        // 0 in the cases without a picture.
        EXPECT_NEAR(wmm, c.rx ? c.w * 25.4 / c.rx : 0.0, 0.01) << c.label;
    }
    EXPECT_TRUE(BitmapIsPostScriptFile(hdrtest::WinPath(ps)));
    // A DOS EPS contains PostScript but begins with a binary header, so it isn't taken for a
    // PostScript file.
    EXPECT_FALSE(BitmapIsPostScriptFile(hdrtest::WinPath(dos)));
    EXPECT_FALSE(BitmapIsPostScriptFile(hdrtest::WinPath(png)));
    EXPECT_FALSE(BitmapIsPostScriptFile(hdrtest::WinPath(tmp.Local("none.eps"))));
}

} // namespace zt_bit_map_test
