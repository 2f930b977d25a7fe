/*
 * Draws plain one-colour images, writes them as versioned files into a working folder and records
 * sizes and thumbnails in the database as it goes. Make runs the whole sequence: the fixed tables
 * first, then the images whose paths come from the database, and at the end the swap of the
 * working folder for the finished store. The first failure ends the run with a message on stderr,
 * which leaves the previous store folder in place if the swap has not begun. Database changes
 * follow the caller's transaction, as none is opened here.
 */
#include "tools/demodb/DemoAssetStore.h"

#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/bitmap/ZTBitMap.h"

#include <Magick++.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The file types 4 (high resolution), 11 (FPO) and 3 (preview), by the names the file server
// keeps their folders under.
constexpr const char *kHighRes = "hires";
// These names are used directly as folder names, so a file of version 2 ends up as
// hires/16100001/v2 below the store.
constexpr const char *kFpo = "fpo";
constexpr const char *kPreview = "prev";

// Key, type and version together make the path of the file, so two entries must not share all
// three. For a current entry, key and version also pick the bld row that gets the size.
struct StoreFile {
    int32_t key;
    const char *type;
    int version;
    int width, height, dpi;
    const char *colour;
    const char *format; // Magick's name of the file format
    bool current;       // the version the asset row names: its size goes into bldfszi
};

// The red kettle keeps an older, blue high-resolution version 1 beside its current red one.
const StoreFile kFiles[] = {
    {16100001, kHighRes, 1, 1200, 800, 300, "#0000FF", "JPEG", false},
    {16100001, kHighRes, 2, 1200, 800, 300, "#FF0000", "JPEG", true},
    {16100001, kFpo, 1, 300, 200, 72, "#FF0000", "JPEG", false},
    {16100001, kPreview, 1, 600, 400, 72, "#FF0000", "JPEG", false},
    {16100002, kHighRes, 1, 640, 480, 150, "#0000FF", "TIFF", true},
    {16100002, kFpo, 1, 160, 120, 72, "#0000FF", "JPEG", false},
    {16100002, kPreview, 1, 320, 240, 72, "#0000FF", "JPEG", false},
    // Large enough that output at half its size wants a scaled copy.
    {16100005, kHighRes, 1, 2400, 1600, 300, "#FF0000", "JPEG", true},
    {16100005, kFpo, 1, 576, 384, 72, "#FF0000", "JPEG", false},
};

// The sizes keep the proportions of the high-resolution images: 1200 x 800 becomes 120 x 80, and
// 640 x 480 becomes 120 x 90. The key must match the one in the file table for both to show the
// same image.
struct Thumbnail {
    int32_t key;
    int width, height;
    const char *colour;
};

const Thumbnail kThumbnails[] = {{16100001, 120, 80, "#FF0000"}, {16100002, 120, 90, "#0000FF"}};

// A plain image of that colour; 24 bit, no profile and no time stamps, so that every build
// writes the same bytes.
Magick::Image Plain(int width, int height, int dpi, const char *colour, const char *format) {
    // The format is settled on the image itself, because the callers write into a memory blob,
    // where no file extension could choose it.
    Magick::Image image(Magick::Geometry(width, height), Magick::Color(colour));
    image.type(Magick::TrueColorType);
    image.depth(8);
    image.resolutionUnits(Magick::PixelsPerInchResolution);
    image.density(Magick::Geometry(dpi, dpi));
    image.magick(format);
    image.strip();
    // TIFF is compressed without loss; the other formats take the quality setting instead.
    if (std::string(format) == "TIFF")
        image.compressType(Magick::LZWCompression);
    else
        image.quality(90);
    return image;
}

// Writes the whole blob and replaces an existing file. The parent folder must already exist.
// Flushing before the check brings out errors of data still in the buffer; a file that did not
// open leaves the stream failed, so it also gives false.
bool WriteFile(const std::filesystem::path &path, const Magick::Blob &blob) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char *>(blob.data()), static_cast<std::streamsize>(blob.length()));
    return static_cast<bool>(out.flush());
}

// Runs a statement that returns no rows and finalizes it in every case, so callers must not use
// the statement afterwards. It also serves for a failed prepare: the statement is then null,
// stepping it is refused, the message is still the one from the prepare, and finalizing null does
// nothing.
bool Step(sqlite3 *db, sqlite3_stmt *st) {
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE)
        std::fprintf(stderr, "demo store: %s\n", sqlite3_errmsg(db));
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

// Records the length of the encoded file, for example that of version 2 for key 16100001. An
// update that matches no row still ends with SQLITE_DONE and gives true.
bool StoreSize(sqlite3 *db, int32_t key, int version, int64_t size) {
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "UPDATE bld SET bldfszi = ?1 WHERE bldkeyi = ?2 AND bldvnrs = ?3", -1, &st, nullptr) !=
        SQLITE_OK)
        return Step(db, st);
    sqlite3_bind_int64(st, 1, size);
    sqlite3_bind_int(st, 2, key);
    sqlite3_bind_int(st, 3, version);
    return Step(db, st);
}

// The thumbnail as the bitmap class stores it in a blob (thn, type 6).
bool StoreThumbnail(sqlite3 *db, const Thumbnail &t) {
    Magick::Image image = Plain(t.width, t.height, 72, t.colour, "JPEG");
    Magick::Blob jpeg;
    image.write(&jpeg);
    ZTBitMap bitmap;
    ZTBinary blob;
    // Evaluated from left to right: the bitmap must have taken the JPEG before it can be written
    // to the blob, and an empty blob counts as a failure even when the write reports none.
    if (bitmap.LoadMemory(jpeg.data(), static_cast<int32_t>(jpeg.length())) != 0 ||
        WriteObjectToBlobMode(bitmap, 0, blob) != 0 || blob.GetSize() == 0) {
        std::fprintf(stderr, "demo store: cannot make the thumbnail of %d\n", t.key);
        return false;
    }
    sqlite3_stmt *st = nullptr;
    // A row that clashes with this one on a unique key is replaced, so an existing thumbnail does
    // not stop the run.
    if (sqlite3_prepare_v2(
            db, "INSERT OR REPLACE INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (?1, 6, 0, ?2)", -1, &st,
            nullptr) != SQLITE_OK)
        return Step(db, st);
    sqlite3_bind_int(st, 1, t.key);
    sqlite3_bind_blob(st, 2, blob.GetData(), static_cast<int>(blob.GetSize()), SQLITE_TRANSIENT);
    return Step(db, st);
}

// The customer edition's served images: every "/dunka/..." path its path rows name, as a small
// plain image in the format of its extension, under the store's "dunka" folder that the
// stand-in serves. A path that would leave that folder is refused.
bool WriteServedImages(sqlite3 *db, const std::filesystem::path &building) {
    namespace fs = std::filesystem;
    sqlite3_stmt *st = nullptr;
    // DISTINCT has each path drawn once even when several rows name it. LIKE ignores the case of
    // ASCII letters, so "/Dunka/a.jpg" is selected too and is then refused by the exact comparison
    // of the first folder.
    if (sqlite3_prepare_v2(db, "SELECT DISTINCT path FROM wfs_imgpath WHERE path LIKE '/dunka/%' ORDER BY path", -1,
                           &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "demo store: %s\n", sqlite3_errmsg(db));
        return false;
    }
    bool ok = true;
    int rc = SQLITE_ROW;
    while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
        // Dropping the leading slash makes the path relative; joined with the slash it would
        // replace the working folder instead of extending it. Normalizing resolves "..", so
        // "/dunka/../a.jpg" becomes "a.jpg" and its first part is no longer "dunka".
        const fs::path relative = fs::path(text ? text + 1 : "").lexically_normal();
        const std::string first = relative.empty() ? std::string() : relative.begin()->string();
        const std::string extension = relative.extension().string();
        const char *format = extension == ".tif" ? "TIFF" : extension == ".png" ? "PNG" : "JPEG";
        // The second condition refuses paths that end in a slash, as they name a folder and leave
        // no file name to write.
        if (first != "dunka" || relative.filename().empty()) {
            std::fprintf(stderr, "demo store: served path %s is not in the dunka folder\n", text ? text : "");
            ok = false;
            break;
        }
        // The error is not looked at here, since a folder that could not be made shows up as a
        // failed write just below.
        std::error_code ec;
        fs::create_directories((building / relative).parent_path(), ec);
        Magick::Image image = Plain(200, 100, 72, "#0000FF", format);
        Magick::Blob blob;
        image.write(&blob);
        ok = WriteFile(building / relative, blob);
        if (!ok)
            std::fprintf(stderr, "demo store: cannot write %s\n", (building / relative).c_str());
    }
    // The loop ends on a refused path, on a failed write or when step returns something other than
    // a row. Only in the last case can the database be the cause, and SQLITE_DONE is its normal
    // end.
    if (ok && rc != SQLITE_DONE) {
        std::fprintf(stderr, "demo store: %s\n", sqlite3_errmsg(db));
        ok = false;
    }
    // Finalized only here, because the path text belongs to the statement and is still used in the
    // messages above.
    sqlite3_finalize(st);
    return ok;
}

} // namespace

bool DemoAssetStore::Make(sqlite3 *db, const std::string &folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path store = fs::path(folder) / "store";
    const fs::path building = fs::path(folder) / ".store.part";
    // A run that failed leaves its working folder behind; it is cleared first so that old files do
    // not get into the new store.
    fs::remove_all(building, ec);
    try {
        // Comes before the first image is made, as the library has to be set up before use.
        Magick::InitializeMagick(nullptr);
        for (const StoreFile &f : kFiles) {
            const fs::path dir = building / f.type / std::to_string(f.key);
            fs::create_directories(dir, ec);
            Magick::Image image = Plain(f.width, f.height, f.dpi, f.colour, f.format);
            Magick::Blob blob;
            image.write(&blob);
            if (!WriteFile(dir / ("v" + std::to_string(f.version)), blob)) {
                std::fprintf(stderr, "demo store: cannot write %s\n", dir.c_str());
                return false;
            }
            // Older versions and the other file types get a file but leave the database as it is.
            if (f.current && !StoreSize(db, f.key, f.version, static_cast<int64_t>(blob.length())))
                return false;
        }
        for (const Thumbnail &t : kThumbnails)
            if (!StoreThumbnail(db, t))
                return false;
        if (!WriteServedImages(db, building))
            return false;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "demo store: %s\n", e.what());
        return false;
    }
    // A folder cannot be renamed onto one that still has content, so the old store goes first. If
    // removing it fails, the rename fails as well and overwrites the error code, which is why one
    // check after both is enough. The working folder lies beside the store, so the rename does not
    // have to cross file systems.
    fs::remove_all(store, ec);
    fs::rename(building, store, ec);
    if (ec) {
        std::fprintf(stderr, "demo store: cannot put %s in place: %s\n", store.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}
