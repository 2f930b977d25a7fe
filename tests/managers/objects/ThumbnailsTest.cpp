// Thumbnails: the picture of a thn row decoded once and shared, replaced only by a picture that
// encodes differently, the default picture; and the thumbnail manager on the demo database with
// its two stores, loads one by one and by list, and new pictures recorded for saving.
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/bitmap/IZentBitmap.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/thnData.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/config/CentralConfigImpl.h"
#include "managers/search/LThumbnail.h"
#include "managers/search/ThumbnailMgrImpl.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSetting.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace thumbnails_test {

using demosession::BackEnd;

// Magick++ set up for one image thread: this toolchain's leak checker crashes on the
// thread-local blocks of OpenMP workers next to the dynamically loaded database clients.
void OneImageThread() {
    Magick::InitializeMagick(nullptr);
    MagickCore::SetMagickResourceLimit(MagickCore::ThreadResource, 1);
}

// The image made a bitmap through the bitmap layer, from the PNG Magick++ writes of it.
ZTBitMap *Loaded(Magick::Image &image) {
    image.magick("PNG");
    Magick::Blob png;
    image.write(&png);
    auto *bitmap = new ZTBitMap;
    if (bitmap && bitmap->LoadMemory(png.data(), static_cast<int32_t>(png.length())) != 0) {
        delete bitmap;
        return nullptr;
    }
    return bitmap;
}

// A bitmap of one colour.
ZTBitMap *Picture(int width, int height, const char *colour) {
    OneImageThread();
    Magick::Image image(Magick::Geometry(width, height), Magick::Color(colour));
    return Loaded(image);
}

// A counted reference given back when the test ends.
struct Ref {
    Ref() = default;
    explicit Ref(ZTBitMap *bitmap) { RebindBitMapRef(ref, bitmap); }
    ~Ref() { RebindBitMapRef(ref, nullptr); }
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;
    ZTBitMap *get() const { return ref.GetBitMap(); }
    ZTBitMapRef ref;
};

std::pair<int32_t, int32_t> SizeOf(const ZTBitMapRef &ref) {
    int32_t width = 0, height = 0;
    ref.GetSize(width, height);
    return {width, height};
}

// The stream format a blob was written in (3 JPEG, 5 PNG), 0 when it does not decode.
int32_t StoredFormat(const ZTBinary &blob) {
    ZTBitMap decoded;
    return ReadObjectFromBlob(blob, decoded) == 0 && !decoded.IsEmpty() ? decoded.GetStreamFormat() : 0;
}

// The bitmap writer as the central configuration sets it by default: JPEG, whose encoding of
// one picture is always the same bytes (PNG output carries the time it was written).
class JpegWriter {
public:
    ~JpegWriter() {
        Ref none;
        LThumbnail::SetDefaultThumbnail(none.ref);
    }

private:
    testsupport::ScopedSetting<int32_t> m_jpeg{ZTSettings().bitmapJpegOnly, 1};
};

thnData RowWith(int32_t object, ZTBitMap *picture) {
    thnData row;
    row.thnobjkeyi = object;
    row.thntyps = 5;
    row.thnkavkeyi = 0;
    if (picture)
        WriteObjectToBlob(*picture, row.thnthnb);
    return row;
}

class LThumbnailTest : public ::testing::Test {
protected:
    JpegWriter writer;
    Ref red{Picture(3, 2, "red")};
    Ref blue{Picture(4, 4, "blue")};
};

TEST_F(LThumbnailTest, DecodesOnceAndSharesTheBitmap) {
    ASSERT_NE(red.get(), nullptr);
    LThumbnail thumbnail(nullptr, RowWith(7600001, red.get()), 0);
    EXPECT_EQ(thumbnail.HasContent(), 1);
    EXPECT_EQ(thumbnail.GetState().GetState(), 1);
    EXPECT_EQ(thumbnail.HashValue(), 7600001);
    EXPECT_EQ(thumbnail.GetClassId(), 4513);

    Ref first, second;
    thumbnail.GetBitmap(first.ref);
    thumbnail.GetBitmap(second.ref);
    ASSERT_NE(first.get(), nullptr);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first.get()->GetRefCount(), 3); // the cache and the two callers
    EXPECT_EQ(SizeOf(first.ref), std::make_pair(3, 2));

    // What an out reference held before is given back.
    Ref keep(Picture(1, 1, "white"));
    Ref out(keep.get());
    EXPECT_EQ(keep.get()->GetRefCount(), 2);
    thumbnail.GetBitmap(out.ref);
    EXPECT_EQ(keep.get()->GetRefCount(), 1);
    EXPECT_EQ(out.get(), first.get());
}

TEST_F(LThumbnailTest, ABlobThatDoesNotDecodeGivesNoBitmap) {
    thnData row = RowWith(7600003, nullptr);
    const uint8_t junk[] = {0, 1, 2, 3};
    row.thnthnb.SetData(junk, sizeof junk);
    LThumbnail thumbnail(nullptr, row, 1);
    Ref out;
    thumbnail.GetBitmap(out.ref);
    EXPECT_TRUE(out.ref.IsEmpty());
    EXPECT_EQ(thumbnail.GetState().GetState(), 1);
    EXPECT_EQ(thumbnail.GetKind(), 1);
}

TEST_F(LThumbnailTest, SetBitmapReplacesOnlyAPictureThatEncodesDifferently) {
    ASSERT_NE(blue.get(), nullptr);
    Ref empty(new ZTBitMap);
    struct Case {
        const char *name;
        ZTBitMap *picture;
        bool replaced;
        int32_t state;
    } cases[] = {
        {"the stored picture again", red.get(), false, 1},
        {"an empty bitmap", empty.get(), false, 1},
        {"no bitmap at all", nullptr, false, 1},
        {"another picture", blue.get(), true, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LThumbnail thumbnail(nullptr, RowWith(7600001, red.get()), 0);
        ZTBinary stored;
        thumbnail.GetBlob(stored);
        Ref cached;
        thumbnail.GetBitmap(cached.ref);
        ZTBitMap *decoded = cached.get();

        Ref given(c.picture);
        thumbnail.SetBitmap(given.ref);
        ZTBinary now;
        thumbnail.GetBlob(now);
        Ref after;
        thumbnail.GetBitmap(after.ref);
        EXPECT_EQ(thumbnail.GetState().GetState(), c.state);
        if (c.replaced) {
            EXPECT_NE(now.GetData(), stored.GetData());
            EXPECT_EQ(after.get(), c.picture); // the given bitmap is the cache now
            EXPECT_EQ(SizeOf(after.ref), std::make_pair(4, 4));
        } else {
            EXPECT_EQ(now.GetData(), stored.GetData()); // the same block, untouched
            EXPECT_EQ(after.get(), decoded);
        }
    }
}

TEST_F(LThumbnailTest, AThumbnailWithoutContentTakesAPictureButKeepsItsState) {
    LThumbnail thumbnail(nullptr, thnKeyObj(7600004, 5, 0), 1);
    EXPECT_EQ(thumbnail.HasContent(), 0);
    EXPECT_EQ(thumbnail.GetRow().thnobjkeyi, 7600004);
    thumbnail.SetBitmap(blue.ref);
    EXPECT_EQ(thumbnail.GetState().GetState(), 0);
    ZTBinary blob;
    thumbnail.GetBlob(blob);
    EXPECT_EQ(StoredFormat(blob), 3);
    Ref out;
    thumbnail.GetBitmap(out.ref);
    EXPECT_EQ(out.get(), blue.get());
}

// A picture of more than one colour, so that pixels in the wrong place show.
ZTBitMap *Gradient(int width, int height) {
    OneImageThread();
    Magick::Image image;
    image.size(Magick::Geometry(width, height));
    image.read("gradient:red-blue");
    return Loaded(image);
}

std::string PixelsOf(ZTBitMap *bitmap) {
    ZTBinary pixels;
    if (!bitmap || !bitmap->GetImage() || bitmap->GetImage()->GetPixels(pixels, false) != 0)
        return {};
    return std::string(reinterpret_cast<const char *>(pixels.GetData()), static_cast<size_t>(pixels.GetLength()));
}

// The picture set is the one held, whatever its encoding: asked for, it is given back without
// decoding the row; only a row read or replaced is decoded, once.
TEST_F(LThumbnailTest, ThePictureSetIsHeldForEveryEncoding) {
    Ref drawn(Gradient(7, 5));
    ASSERT_NE(drawn.get(), nullptr);
    const std::string pixels = PixelsOf(drawn.get());
    ASSERT_FALSE(pixels.empty());
    struct Case {
        const char *what;
        int32_t jpegOnly;
        int32_t format;
    } cases[] = {{"lossless", 0, 5}, {"lossy", 1, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScopedSetting<int32_t> mode{ZTSettings().bitmapJpegOnly, c.jpegOnly};
        LThumbnail thumbnail(nullptr, thnKeyObj(7600005, 5, 0), 1);
        thumbnail.SetBitmap(drawn.ref);
        EXPECT_EQ(drawn.get()->GetRefCount(), 2); // the test's and the thumbnail's
        ZTBinary blob;
        thumbnail.GetBlob(blob);
        EXPECT_EQ(StoredFormat(blob), c.format);
        Ref out, again;
        thumbnail.GetBitmap(out.ref);
        thumbnail.GetBitmap(again.ref);
        EXPECT_EQ(out.get(), drawn.get());
        EXPECT_EQ(again.get(), drawn.get());
        EXPECT_EQ(PixelsOf(out.get()), pixels);
        // The same row read anew is decoded once, to the picture its encoding holds.
        LThumbnail read(nullptr, RowWith(7600005, drawn.get()), 1);
        Ref decoded, twice;
        read.GetBitmap(decoded.ref);
        read.GetBitmap(twice.ref);
        ASSERT_NE(decoded.get(), nullptr);
        EXPECT_NE(decoded.get(), drawn.get());
        EXPECT_EQ(twice.get(), decoded.get());
        EXPECT_EQ(SizeOf(decoded.ref), std::make_pair(7, 5));
    }
    EXPECT_EQ(drawn.get()->GetRefCount(), 1);
}

TEST_F(LThumbnailTest, SetRowDropsTheDecodedPictureOnlyForAnotherRow) {
    LThumbnail thumbnail(nullptr, RowWith(7600001, red.get()), 0);
    Ref first;
    thumbnail.GetBitmap(first.ref);

    thumbnail.SetRow(RowWith(7600001, red.get())); // equal bytes
    Ref same;
    thumbnail.GetBitmap(same.ref);
    EXPECT_EQ(same.get(), first.get());
    EXPECT_EQ(thumbnail.GetState().GetState(), 1);

    thumbnail.SetRow(RowWith(7600001, blue.get()));
    EXPECT_EQ(thumbnail.GetState().GetState(), 2);
    Ref fresh;
    thumbnail.GetBitmap(fresh.ref);
    EXPECT_NE(fresh.get(), first.get());
    EXPECT_EQ(SizeOf(fresh.ref), std::make_pair(4, 4));
    EXPECT_EQ(first.get()->GetRefCount(), 2); // the callers' references keep the old one alive
}

TEST_F(LThumbnailTest, CopiesShareTheDecodedBitmapAndStartTheirSecondStateAtZero) {
    LThumbnail thumbnail(nullptr, RowWith(7600001, red.get()), 1);
    Ref decoded;
    thumbnail.GetBitmap(decoded.ref);
    thumbnail.GetState().Change(2);

    std::unique_ptr<ZTObject> clone(thumbnail.Clone());
    auto *copy = dynamic_cast<LThumbnail *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetKind(), 1);
    EXPECT_EQ(copy->GetState().GetState(), 2);
    EXPECT_EQ(copy->GetSecondState().GetState(), 0);
    Ref shared;
    copy->GetBitmap(shared.ref);
    EXPECT_EQ(shared.get(), decoded.get());

    LThumbnail other(nullptr, thnKeyObj(7600009, 5, 0), 0);
    other.Assign(thumbnail);
    EXPECT_EQ(other.GetRow().thnobjkeyi, 7600001);
    EXPECT_EQ(other.GetKind(), 1);
    EXPECT_EQ(other.HasContent(), 1);
    clone.reset();
    EXPECT_EQ(decoded.get()->GetRefCount(), 4); // thumbnail, other, decoded, shared
}

TEST_F(LThumbnailTest, TheDefaultPictureIsKeptWithItsEncodedForm) {
    Ref bitmap;
    ZTBinary blob;
    LThumbnail::GetDefaultThumbnailAndBlob(bitmap.ref, blob);
    EXPECT_EQ(bitmap.get(), nullptr);
    EXPECT_TRUE(blob.IsEmpty());

    // Stored as JPEG under the configuration's switch even while the writer makes PNG.
    ZTSettings().bitmapJpegOnly = 0;
    LThumbnail::SetDefaultThumbnail(red.ref);
    ZTSettings().bitmapJpegOnly = 1;
    LThumbnail::GetDefaultThumbnailAndBlob(bitmap.ref, blob);
    EXPECT_EQ(bitmap.get(), red.get());
    EXPECT_EQ(StoredFormat(blob), CentralConfigImpl::JpegOnly() ? 3 : 5);

    Ref empty(new ZTBitMap);
    LThumbnail::SetDefaultThumbnail(empty.ref);
    LThumbnail::GetDefaultThumbnailAndBlob(bitmap.ref, blob);
    EXPECT_EQ(bitmap.get(), empty.get());
    EXPECT_TRUE(blob.IsEmpty());
}

// --- the manager on the demo database ---

class ThumbnailMgrTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
    }

    void Login() { ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All(); }

    LThumbnail *Held(const thnKeyObj &key, int32_t registry) {
        ObjectMgr store(model, ThumbnailMgrImpl::StoreOf(registry));
        return dynamic_cast<LThumbnail *>(store.Find(key));
    }
    int32_t Count(int32_t registry) { return ObjectMgr(model, ThumbnailMgrImpl::StoreOf(registry)).GetCount(); }

    JpegWriter writer;
    ZTUnknown *model = nullptr;
};

TEST_F(ThumbnailMgrTest, PicturesComeFromTheRowOrTheDefault) {
    Login();
    Ref fallback(Picture(2, 2, "green"));
    ThumbnailMgr thumbnails(factory);
    thumbnails.SetDefaultThumbnail(fallback.ref);
    struct Case {
        int32_t object;
        int32_t useDefault;
        int32_t rc;
        std::pair<int32_t, int32_t> size;
    } cases[] = {
        {7600001, 0, 0, {3, 2}},
        {7600001, 1, 0, {3, 2}},
        {7600005, 1, 0, {2, 2}},                       // no row: the default
        {7600005, 0, VESKNGERR_THN_NOT_IN_DB, {0, 0}}, // no row, no default
        {7600003, 1, 0, {2, 2}},                       // a blob that is no picture
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.object * 10 + c.useDefault);
        Ref picture;
        EXPECT_EQ(thumbnails.GetThumbnailBitmap(thnKeyObj(c.object, 5, 0), 0, picture.ref, c.useDefault), c.rc);
        EXPECT_EQ(SizeOf(picture.ref), c.size);
    }

    ZTBinary blob;
    EXPECT_EQ(thumbnails.GetThumbnailBlob(thnKeyObj(7600002, 5, 7600010), 1, blob, 0), 0);
    EXPECT_EQ(StoredFormat(blob), 3);
    Ref both;
    EXPECT_EQ(thumbnails.GetThumbnail(thnKeyObj(7600002, 5, 7600010), 1, both.ref, blob, 0), 0);
    EXPECT_EQ(SizeOf(both.ref), std::make_pair(4, 4));
    EXPECT_FALSE(blob.IsEmpty());
    EXPECT_EQ(thumbnails.GetThumbnail(thnKeyObj(7600005, 5, 0), 1, both.ref, blob, 1), 0);
    EXPECT_EQ(both.get(), fallback.get());
    ZTBinary fallbackBlob;
    thumbnails.GetThumbnailBlob(thnKeyObj(7600005, 5, 0), 1, fallbackBlob, 1);
    EXPECT_EQ(fallbackBlob.GetData(), blob.GetData());
    Ref asked;
    thumbnails.GetDefaultThumbnail(asked.ref);
    EXPECT_EQ(asked.get(), fallback.get());
}

TEST_F(ThumbnailMgrTest, TheTwoRegistriesHoldIndependentObjectsLoadedOnce) {
    Login();
    ThumbnailMgr thumbnails(factory);
    const thnKeyObj key(7600001, 5, 0);
    LThumbnail *readOnly = nullptr;
    LThumbnail *editing = nullptr;
    ASSERT_EQ(thumbnails.LoadThumbnail(key, 0, &readOnly), 0);
    ASSERT_EQ(thumbnails.LoadThumbnail(key, 7, &editing), 0);
    ASSERT_NE(readOnly, nullptr);
    ASSERT_NE(editing, nullptr);
    EXPECT_NE(readOnly, editing);
    EXPECT_EQ(readOnly->GetKind(), 0);
    EXPECT_EQ(editing->GetKind(), 1);
    EXPECT_EQ(Held(key, 0), readOnly);
    EXPECT_EQ(Held(key, 1), editing);

    // Once registered, the row is not read again.
    Sql("DELETE FROM thn WHERE thnobjkeyi = 7600001");
    LThumbnail *again = nullptr;
    EXPECT_EQ(thumbnails.LoadThumbnail(key, 0, &again), 0);
    EXPECT_EQ(again, readOnly);
    EXPECT_EQ(thumbnails.LoadThumbnail(key, 0, nullptr), 0);
    EXPECT_EQ(thumbnails.LoadThumbnail(thnKeyObj(7600001, 5, 1), 0, &again), VESKNGERR_THN_NOT_IN_DB);
    EXPECT_EQ(again, nullptr);
}

TEST_F(ThumbnailMgrTest, ANewPictureIsRecordedForSaving) {
    Login();
    ThumbnailMgr thumbnails(factory);
    Ref picture(Picture(5, 3, "yellow"));
    struct Case {
        int32_t object;
        int32_t exists;
        int32_t state;
    } cases[] = {{7600006, 0, 3}, {7600007, 1, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.object);
        const thnKeyObj key(c.object, 5, 0);
        ASSERT_EQ(thumbnails.SetSecondRegistryThumbnail(key, picture.ref, c.exists), 0);
        LThumbnail *held = Held(key, 1);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(Held(key, 0), nullptr);
        EXPECT_EQ(held->HasContent(), 1);
        EXPECT_EQ(held->GetState().GetState(), c.state);
        EXPECT_EQ(held->GetKind(), 1);
        ZTBinary blob;
        held->GetBlob(blob);
        EXPECT_EQ(StoredFormat(blob), 3);
        Ref out;
        EXPECT_EQ(thumbnails.GetThumbnailBitmap(key, 1, out.ref, 0), 0);
        EXPECT_EQ(out.get(), picture.get());
    }
    // A loaded thumbnail given another picture becomes modified; the same picture changes nothing.
    const thnKeyObj stored(7600002, 5, 7600010);
    LThumbnail *loaded = nullptr;
    ASSERT_EQ(thumbnails.LoadThumbnail(stored, 0, &loaded), 0);
    Ref current;
    loaded->GetBitmap(current.ref);
    ASSERT_EQ(thumbnails.SetThumbnail(stored, 0, current.ref, 1), 0);
    EXPECT_EQ(loaded->GetState().GetState(), 1);
    ASSERT_EQ(thumbnails.SetThumbnail(stored, 0, picture.ref, 1), 0);
    EXPECT_EQ(loaded->GetState().GetState(), 2);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM thn WHERE thnobjkeyi IN (7600006, 7600007)"), "0"); // nothing written yet
}

TEST_F(ThumbnailMgrTest, LoadingAListReadsOnlyTheKeysNotYetRegistered) {
    Login();
    ThumbnailMgr thumbnails(factory);
    ZTObjArr keys;
    for (const thnKeyObj &key :
         {thnKeyObj(7600001, 5, 0), thnKeyObj(7600002, 5, 7600010), thnKeyObj(7600005, 5, 0), thnKeyObj(7600001, 5, 0)})
        ASSERT_EQ(keys.Add(key), 0);
    ASSERT_EQ(thumbnails.LoadThumbnails(keys, 0), 0) << log.All();
    EXPECT_NE(Held(thnKeyObj(7600001, 5, 0), 0), nullptr);
    EXPECT_NE(Held(thnKeyObj(7600002, 5, 7600010), 0), nullptr);
    EXPECT_EQ(Held(thnKeyObj(7600005, 5, 0), 0), nullptr);
    EXPECT_EQ(Held(thnKeyObj(7600001, 5, 0), 1), nullptr);
    EXPECT_EQ(Held(thnKeyObj(7600001, 5, 0), 0)->GetState().GetState(), 1);

    // With every key registered no statement runs: without the table it would fail.
    Sql("DROP TABLE thn");
    keys.DeleteAt(2);
    EXPECT_EQ(thumbnails.LoadThumbnails(keys, 0), 0);
    ZTObjArr unknown;
    ASSERT_EQ(unknown.Add(thnKeyObj(7600005, 5, 0)), 0);
    EXPECT_NE(thumbnails.LoadThumbnails(unknown, 0), 0);
}

TEST_F(ThumbnailMgrTest, WithoutASessionNothingIsRegistered) {
    ThumbnailMgr thumbnails(factory);
    LThumbnail *loaded = nullptr;
    EXPECT_EQ(thumbnails.LoadThumbnail(thnKeyObj(7600001, 5, 0), 0, &loaded), VESKNGERR_THN_NOT_IN_DB);
    EXPECT_EQ(loaded, nullptr);
    EXPECT_EQ(Count(0), 0);

    // After login the row is read as usual.
    Login();
    ASSERT_EQ(thumbnails.LoadThumbnail(thnKeyObj(7600001, 5, 0), 0, &loaded), 0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->HasContent(), 1);
}

} // namespace thumbnails_test
