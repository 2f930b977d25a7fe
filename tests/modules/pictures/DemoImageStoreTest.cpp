// The demo's asset store, made with the demo database: the files of each image where the
// stand-in file server looks for them, matching the image rows that name them, and the customer
// edition's served images at the paths its rows name.
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "tests/support/SqliteFile.h"

#include <Magick++.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace demo_image_store_test {

namespace fs = std::filesystem;

// The file server's folder of a file type: 3 preview, 4 high resolution, 11 FPO.
std::string TypeFolder(int type) {
    // Only 3 and 4 are told apart; any other number gives "fpo", so 11 reaches its folder through
    // the last branch, and a new type needs a branch of its own.
    return type == 3 ? "prev" : type == 4 ? "hires" : "fpo";
}

// The parts are joined as store, type folder, key and "v" with the version, so (4, 16100001, 2)
// gives hires/16100001/v2 below the store. The name has no extension, so a file's format can be
// learned only from its content.
std::string StoreFile(int type, int32_t key, int version) {
    return std::string(VESK_DEMO_STORE) + "/" + TypeFolder(type) + "/" + std::to_string(key) + "/v" +
           std::to_string(version);
}

// Walks a table of expected files and decodes each with ImageMagick, then takes the served paths
// from the database and decodes those too. The first half works from fixed keys, the second from
// whatever rows the demo database holds.
TEST(DemoImageStore, EachFileIsWhereTheFileServerLooksWithItsSizeResolutionAndColour) {
    const struct {
        int type;
        int32_t key;
        int version;
        size_t width, height;
        double dpi;
        const char *format;
        bool red; // else blue
    } cases[] = {
        {4, 16100001, 1, 1200, 800, 300, "JPEG", false}, // the kettle's older version
        {4, 16100001, 2, 1200, 800, 300, "JPEG", true},  {11, 16100001, 1, 300, 200, 72, "JPEG", true},
        {3, 16100001, 1, 600, 400, 72, "JPEG", true},    {4, 16100002, 1, 640, 480, 150, "TIFF", false},
        {11, 16100002, 1, 160, 120, 72, "JPEG", false},  {3, 16100002, 1, 320, 240, 72, "JPEG", false},
        {4, 16100005, 1, 2400, 1600, 300, "JPEG", true}, {11, 16100005, 1, 576, 384, 72, "JPEG", true},
    };
    // A file that is absent or can't be decoded ends the whole test through its ASSERT, as the
    // checks after it need a loaded image; a wrong property is reported and the loop goes on.
    for (const auto &c : cases) {
        const std::string path = StoreFile(c.type, c.key, c.version);
        SCOPED_TRACE(path);
        ASSERT_TRUE(fs::is_regular_file(path));
        Magick::Image image;
        ASSERT_NO_THROW(image.read(path));
        // The format comes from the decoded data, as the path gives no hint of it.
        EXPECT_EQ(image.magick(), c.format);
        EXPECT_EQ(image.columns(), c.width);
        EXPECT_EQ(image.rows(), c.height);
        // Half a dot of tolerance allows for a resolution stored in dots per centimetre: 118 of
        // them are 299.72 dpi, which still passes for 300.
        EXPECT_NEAR(image.xResolution(), c.dpi, 0.5);
        // The centre pixel speaks for the whole image, for 1200 by 800 the one at 600, 400.
        // ColorRGB gives its channels from 0 to 1.
        const Magick::ColorRGB pixel = image.pixelColor(c.width / 2, c.height / 2);
        // JPEG is lossy, so a pure colour may come back slightly off; 0.05 allows for that and
        // still tells red from blue.
        EXPECT_NEAR(pixel.red(), c.red ? 1.0 : 0.0, 0.05);
        EXPECT_NEAR(pixel.blue(), c.red ? 0.0 : 1.0, 0.05);
        EXPECT_NEAR(pixel.green(), 0.0, 0.05);
    }
    // Neither the image without files nor the deleted one has any.
    for (int type : {3, 4, 11})
        for (int32_t key : {16100003, 16100004})
            EXPECT_FALSE(
                fs::exists(std::string(VESK_DEMO_STORE) + "/" + std::to_string(type) + "/" + std::to_string(key)));
    // The customer edition's served paths each have their file in the format of the extension.
    const auto served =
        testsupport::QueryRows(VESK_DEMO_DB, "SELECT DISTINCT path FROM wfs_imgpath WHERE path LIKE '/dunka/%'");
    // The lower bound keeps the loop below from passing on an empty result.
    EXPECT_GE(served.size(), 9u);
    for (const auto &row : served) {
        // A served path begins with a slash, so it is appended to the store's folder as it is.
        const std::string path = std::string(VESK_DEMO_STORE) + row.at(0);
        SCOPED_TRACE(path);
        Magick::Image image;
        ASSERT_NO_THROW(image.read(path));
        // The extension includes its dot. Any extension other than .tif and .png is expected to
        // hold a JPEG.
        const std::string extension = fs::path(path).extension().string();
        EXPECT_EQ(image.magick(), extension == ".tif" ? "TIFF" : extension == ".png" ? "PNG" : "JPEG");
    }
    EXPECT_FALSE(fs::exists(std::string(VESK_DEMO_STORE) + "/dunka/15401002.jpg")) << "an empty path names nothing";
}

TEST(DemoImageStore, TheImageRowsNameTheCurrentFilesAndTheirThumbnailsReadBack) {
    const struct {
        int32_t key;
        // The version is used twice: as the value expected in the row and in the path of the file
        // whose size is compared.
        int version;
        int thumbWidth, thumbHeight;
    } cases[] = {{16100001, 2, 120, 80}, {16100002, 1, 120, 90}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        const std::string key = std::to_string(c.key);
        EXPECT_EQ(testsupport::QueryText(VESK_DEMO_DB, "SELECT bldvnrs FROM bld WHERE bldkeyi = " + key),
                  std::to_string(c.version));
        // The row holds the byte size of the high resolution file of the current version, so a
        // regenerated file needs its row updated with it.
        EXPECT_EQ(testsupport::QueryText(VESK_DEMO_DB, "SELECT bldfszi FROM bld WHERE bldkeyi = " + key),
                  std::to_string(fs::file_size(StoreFile(4, c.key, c.version))));

        sqlite3 *db = nullptr;
        // Opened read-only, so the test can't change the database the other demo tests read.
        ASSERT_EQ(sqlite3_open_v2(VESK_DEMO_DB, &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db,
                                     "SELECT thnthnb FROM thn WHERE thnobjkeyi = ?1 AND thntyps = 6 AND "
                                     "thnkavkeyi = 0",
                                     -1, &st, nullptr),
                  SQLITE_OK);
        sqlite3_bind_int(st, 1, c.key);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        ZTBinary blob;
        // SQLite keeps the column's memory only until the statement is stepped or finalized, so
        // the bytes are handed over before that.
        ASSERT_EQ(blob.SetData(static_cast<const uint8_t *>(sqlite3_column_blob(st, 0)),
                               static_cast<uint32_t>(sqlite3_column_bytes(st, 0))),
                  0);
        // The statement goes before the connection, as sqlite3_close refuses to close while a
        // statement is open.
        sqlite3_finalize(st);
        sqlite3_close(db);
        ZTBitMap bitmap;
        ASSERT_EQ(ReadObjectFromBlob(blob, bitmap), 0);
        int32_t w = 0, h = 0;
        ASSERT_EQ(bitmap.GetSize(w, h), 0);
        // The thumbnails keep the proportions of their images: 1200 by 800 becomes 120 by 80, and
        // 640 by 480 becomes 120 by 90.
        EXPECT_EQ(w, c.thumbWidth);
        EXPECT_EQ(h, c.thumbHeight);
    }
}

} // namespace demo_image_store_test
