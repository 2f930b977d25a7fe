// The previews of a document on a copy of the demo database with the stand-in file server: the
// thumbnail of the first spread, one preview row and JPEG per spread at the sizes of the settings,
// the version raised at every run, a failed spread's new row taken back; and the wait for a file
// before it is put.
#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/objects/IxSwfExportParams.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/window/IxSnapShotUtils.h"
#include "datamodel/thnData.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/search/LThumbnail.h"
#include "modules/automation/ModAutomatOld.h"
#include "tests/support/DemoSession.h"
#include "tests/support/FileServerSession.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPng.h"

#include "tests/modules/automation/AutomatFileServerTest.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mod_automat_old_preview_test {

namespace fs = std::filesystem;

// What the snapshot routine was asked for; a spread index from 1 that fails.
struct Render {
    int32_t spread, longSide, bleed;
    uint32_t resolution;
};
inline std::vector<Render> g_renders;
inline int32_t g_failingSpread = 0;

IxSnapShotHost Snapshots() {
    IxSnapShotHost host;
    host.snapshotItemScaled = [](const IxUIDRef &item, int32_t longSide, int32_t bleed, ZTBitMapRef &bitmap,
                                 uint32_t resolution) {
        g_renders.push_back({static_cast<int32_t>(item.GetId()), longSide, bleed, resolution});
        if (static_cast<int32_t>(item.GetId()) == g_failingSpread)
            return 0x90007;
        // Spread 1 is one A4 page, spread 2 two of them side by side; at 72 dpi, as the host's
        // routine draws before it scales to the resolution.
        const double width = item.GetId() == 1 ? 595 : 1190, height = 842;
        const double scale = longSide / std::max(width, height);
        const std::vector<uint8_t> png =
            testsupport::OneColourPng(static_cast<int>(width * scale + 0.5), static_cast<int>(height * scale + 0.5));
        // As the host's routine hands its picture over: one count, the caller's.
        ZTBitMapRef loaded;
        loaded.Attach(new ZTBitMap);
        const int32_t rc = BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &loaded);
        if (rc == 0)
            bitmap.Attach(loaded.GetBitMap());
        loaded.Release();
        return rc;
    };
    return host;
}

// A document of two spreads.
IxPagesFacadeHost TwoSpreads() {
    IxPagesFacadeHost host;
    host.IxUIDRefUtils_GetSpreads = [](const IxUIDRef &, IxUIDRefList &spreads) {
        spreads.SetSize(0);
        int32_t rc = spreads.Add(IxUIDRef(5, 1));
        if (rc == 0)
            rc = spreads.Add(IxUIDRef(5, 2));
        return rc;
    };
    return host;
}

class PreviewApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory; }
    int32_t GetAutomationMode() override { return automation; }
    AppErrHand *GetErrorHandler() override { return errors; }
    FileManager *GetFileManager() override { return files; }
    DataModelFactory *factory = nullptr;
    AppErrHand *errors = nullptr;
    FileManager *files = nullptr;
    int32_t automation = 1;
};

// The engine with its waits counted; a file that the third wait makes appear.
class WaitingAutomat : public ModAutomatOld {
public:
    void SleepSeconds(int32_t seconds) override {
        sleeps.push_back(seconds);
        if (!appearing.empty() && sleeps.size() == 3)
            std::ofstream(appearing) << "jpeg";
    }
    std::vector<int32_t> sleeps;
    std::string appearing;
};

class ModAutomatOldPreviewTest : public automattest::AutomatFileServerTest<PreviewApp, WaitingAutomat> {
protected:
    void SetUp() override {
        AutomatFileServerTest::SetUp();
        if (HasFatalFailure())
            return;
        g_renders.clear();
        g_failingSpread = 0;
    }
    std::string Versions(int32_t dva, int32_t kav) {
        return Text("SELECT group_concat(dvsspns || ':' || dvsvnrs, ',') FROM (SELECT * FROM dvs WHERE dvsdvakeyi = " +
                    std::to_string(dva) + " AND dvskavkeyi = " + std::to_string(kav) + " ORDER BY dvsspns)");
    }
    std::string Thumbnails(int32_t dva, int32_t kav) {
        const std::string where = " FROM thn WHERE thntyps = 8 AND thnobjkeyi = " + std::to_string(dva) +
                                  " AND thnkavkeyi = " + std::to_string(kav);
        const std::string rows = Text("SELECT COUNT(*)" + where);
        const std::string pictures = Text("SELECT COUNT(*)" + where + " AND length(thnthnb) > 0");
        return rows + " row" + (rows == "1" ? "" : "s") + (pictures == rows ? " with a picture" : " without");
    }
    // The picture decoded from the table's bytes: the run's thumbnail manager still holds what it
    // was given, so it cannot tell whether the row was written.
    std::pair<int32_t, int32_t> ThumbnailSizeInTheDatabase(int32_t dva, int32_t kav) {
        sqlite3 *db = nullptr;
        sqlite3_stmt *st = nullptr;
        thnData row;
        EXPECT_EQ(sqlite3_open_v2(m_file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        if (sqlite3_prepare_v2(db, "SELECT thnthnb FROM thn WHERE thntyps = 8 AND thnobjkeyi = ?1 AND thnkavkeyi = ?2",
                               -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_int(st, 1, dva);
            sqlite3_bind_int(st, 2, kav);
            if (sqlite3_step(st) == SQLITE_ROW) {
                EXPECT_EQ(
                    row.thnthnb.SetData(sqlite3_column_blob(st, 0), static_cast<uint32_t>(sqlite3_column_bytes(st, 0))),
                    0);
            }
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        row.thnobjkeyi = dva;
        row.thntyps = 8;
        row.thnkavkeyi = kav;
        LThumbnail stored(factory, row, 0);
        ZTBitMapRef picture;
        stored.GetBitmap(picture);
        int32_t width = 0, height = 0;
        EXPECT_EQ(BitmapGetSize(&picture, width, height), 0) << "the row's bytes decode to a picture";
        picture.Release();
        return {width, height};
    }
    int32_t KeyOf(int32_t dva, int32_t kav, int32_t spread) {
        return std::stoi(Text("SELECT dvskeyi FROM dvs WHERE dvsdvakeyi = " + std::to_string(dva) +
                              " AND dvskavkeyi = " + std::to_string(kav) + " AND dvsspns = " + std::to_string(spread)));
    }
};

TEST_F(ModAutomatOldPreviewTest, EverySpreadGetsItsRowAndJpegAndASecondRunTheNextVersion) {
    testsupport::ScopedSlot<IxSnapShotHost> snapshots(IxSnapShotHostSlot, Snapshots);
    testsupport::ScopedSlot<IxPagesFacadeHost> pages(IxPagesFacadeSlot, TwoSpreads);
    automat->ThumbnailSize = 120;
    automat->ThumbnailDPI = 96;
    automat->DocPreviewSize = 800;
    automat->DocPreviewDPI = 150;
    ASSERT_EQ(automat->WriteSpreadPreviews(IxUIDRef(9, 1), 61, 100), 0) << log.All();
    // The thumbnail of the first spread, then each spread at the preview size.
    ASSERT_EQ(g_renders.size(), 3u);
    EXPECT_EQ(g_renders[0].spread, 1);
    EXPECT_EQ(g_renders[0].longSide, 120);
    EXPECT_EQ(g_renders[0].resolution, 96u);
    EXPECT_EQ(g_renders[1].spread, 1);
    EXPECT_EQ(g_renders[2].spread, 2);
    EXPECT_EQ(g_renders[2].longSide, 800);
    EXPECT_EQ(g_renders[2].bleed, 0);
    EXPECT_EQ(g_renders[2].resolution, 150u);
    // The run leaves the thumbnail row itself: nothing saves the data model after a preview job.
    EXPECT_EQ(Thumbnails(61, 100), "1 row with a picture");
    EXPECT_EQ(ThumbnailSizeInTheDatabase(61, 100), std::make_pair(85, 120))
        << "the first spread's A4 page upright, 120 points high";
    EXPECT_EQ(Versions(61, 100), "1:1,2:1");
    const int32_t first = KeyOf(61, 100, 1), second = KeyOf(61, 100, 2);
    for (int32_t key : {first, second}) {
        int32_t code = -1;
        EXPECT_EQ(files.Exist(key, 10, &code, 0), 1) << "the JPEG of row " << key << " is on the file server";
        EXPECT_TRUE(files.GetCachePath(key, 10, 1).Exists());
    }
    // A second run at another size replaces the row's picture; the row stays one.
    automat->ThumbnailSize = 60;
    ASSERT_EQ(automat->WriteSpreadPreviews(IxUIDRef(9, 1), 61, 100), 0) << log.All();
    EXPECT_EQ(Thumbnails(61, 100), "1 row with a picture");
    EXPECT_EQ(ThumbnailSizeInTheDatabase(61, 100), std::make_pair(42, 60));
    EXPECT_EQ(Versions(61, 100), "1:2,2:2");
    EXPECT_EQ(KeyOf(61, 100, 1), first);
    EXPECT_EQ(KeyOf(61, 100, 2), second);
    EXPECT_TRUE(files.GetCachePath(second, 10, 2).Exists());
    EXPECT_TRUE(automat->sleeps.empty()) << "the files were there at once";
}

TEST_F(ModAutomatOldPreviewTest, AFailingSpreadStopsTheRunAndTakesBackOnlyItsNewRow) {
    testsupport::ScopedSlot<IxSnapShotHost> snapshots(IxSnapShotHostSlot, Snapshots);
    testsupport::ScopedSlot<IxPagesFacadeHost> pages(IxPagesFacadeSlot, TwoSpreads);
    g_failingSpread = 2;
    EXPECT_EQ(automat->WriteSpreadPreviews(IxUIDRef(9, 1), 63, 110), 0x90007);
    EXPECT_EQ(Versions(63, 110), "1:1") << "the first spread's preview stays, the second's new row is gone";
    // A later failure of an older row keeps its version.
    g_failingSpread = 0;
    ASSERT_EQ(automat->WriteSpreadPreviews(IxUIDRef(9, 1), 63, 110), 0);
    g_failingSpread = 1;
    EXPECT_EQ(automat->WriteSpreadPreviews(IxUIDRef(9, 1), 63, 110), 0x90007);
    EXPECT_EQ(Versions(63, 110), "1:2,2:1");
}

TEST_F(ModAutomatOldPreviewTest, TheSizesComeFromTheSettingsOrTheJobSettingsInMillimetres) {
    struct Case {
        const char *what;
        int32_t thumbSize, thumbDpi, previewSize, previewDpi;
        int32_t expected[5]; // thumbnail size and resolution, preview size and resolution, bleed
    } cases[] = {
        {"as set", 90, 96, 700, 120, {90, 96, 700, 120, 0}},
        {"defaults for values not positive", -5, 0, 0, 0, {100, 72, 1024, 200, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        automat->ThumbnailSize = c.thumbSize;
        automat->ThumbnailDPI = c.thumbDpi;
        automat->DocPreviewSize = c.previewSize;
        automat->DocPreviewDPI = c.previewDpi;
        int32_t got[5] = {};
        automat->PreviewSizes(got[0], got[1], got[2], got[3], got[4]);
        EXPECT_EQ(std::vector<int32_t>(got, got + 5), std::vector<int32_t>(c.expected, c.expected + 5));
    }
    // While the automation runs, the first preview settings give size and bleed in millimetres.
    Sql("DELETE FROM jse WHERE jsetyps = 12");
    Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, jsetf2c, "
        "jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (41500501, 'Previews', 12, '', 100, 150, 3, 0, '', '', "
        "'', '', 0, '', '')");
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
    automat->ThumbnailSize = 90;
    automat->ThumbnailDPI = 96;
    automat->DocPreviewSize = 700;
    automat->DocPreviewDPI = 120;
    int32_t got[5] = {};
    automat->PreviewSizes(got[0], got[1], got[2], got[3], got[4]);
    EXPECT_EQ(std::vector<int32_t>(got, got + 5), std::vector<int32_t>({90, 96, 700, 120, 0}))
        << "not while the automation is stopped";
    automat->_bRunning = 1;
    automat->PreviewSizes(got[0], got[1], got[2], got[3], got[4]);
    // 100 mm are 283.46 points; 3 mm are 8.5 points, rounded up.
    EXPECT_EQ(std::vector<int32_t>(got, got + 5), std::vector<int32_t>({90, 96, 283, 150, 9}));
}

TEST_F(ModAutomatOldPreviewTest, AFileIsPutOnceItIsThereAndGivenUpAfterTenWaits) {
    const std::string late = m_dir + "/late.jpg";
    automat->appearing = late;
    const ZTWPath latePath(ZTStringToWide(late.c_str(), 0), 4);
    ASSERT_EQ(automat->PutFileWhenReady(&files, 41500601, 10, latePath, 1, 1, 0, 0), 0) << log.All();
    EXPECT_EQ(automat->sleeps, std::vector<int32_t>({3, 3, 3}));
    int32_t code = -1;
    EXPECT_EQ(files.Exist(41500601, 10, &code, 0), 1);
    automat->sleeps.clear();
    automat->appearing.clear();
    const ZTWPath never(ZTStringToWide((m_dir + "/never.jpg").c_str(), 0), 4);
    EXPECT_EQ(automat->PutFileWhenReady(&files, 41500602, 10, never, 1, 1, 0, 0), ZTErr::FILE_NOTFOUND);
    EXPECT_EQ(automat->sleeps, std::vector<int32_t>(10, 3));
}

std::pair<int32_t, int32_t> SizeOf(const ZTWPath &file) {
    ZTBitMapRef image;
    image.Attach(new ZTBitMap);
    int32_t width = 0, height = 0;
    if (BitmapLoadFile(file, &image) == 0)
        ZTDiscard(BitmapGetSize(&image, width, height), "an unread file has no size");
    image.Release();
    return {width, height};
}

// Spreads of one A4 page and of a landscape pair, laid side by side.
IxPagesFacadeHost A4Spreads() {
    IxPagesFacadeHost host = TwoSpreads();
    host.IxUIDRefUtils_GetBounds = [](const IxUIDRef &item, ZTRealRect &bounds) {
        bounds = item.GetId() == 1 ? ZTRealRect(0, 0, 595, 842) : ZTRealRect(0, 0, 1190, 842);
        return 0;
    };
    return host;
}

TEST_F(ModAutomatOldPreviewTest, ASpreadImageHasThePixelsOfItsSizeAtTheCorrectionResolution) {
    testsupport::ScopedSlot<IxSnapShotHost> snapshots(IxSnapShotHostSlot, Snapshots);
    testsupport::ScopedSlot<IxPagesFacadeHost> pages(IxPagesFacadeSlot, A4Spreads);
    const std::string target = m_dir + "/spread.jpg";
    std::ofstream(target) << "an older image";
    IxSwfExportParams params;
    params.SetTarget(ZTWPath(ZTStringToWide(target.c_str(), 0), 4));
    struct Case {
        int16_t resolution;
        int32_t index;
        int32_t longSide, width, height;
        uint32_t rendered;
    } cases[] = {
        // One A4 page at 300 dpi (a resolution below 72 counts as 300).
        {50, 0, 842, 2479, 3508, 300},
        {72, 1, 1190, 1190, 842, 72},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.resolution);
        g_renders.clear();
        automat->CorrectionDocJpgResolution = c.resolution;
        params.SetRange(c.index, c.index);
        ASSERT_EQ(automat->ExportPageImages(IxUIDRef(9, 1), params), 0);
        ASSERT_EQ(g_renders.size(), 1u);
        EXPECT_EQ(g_renders[0].longSide, c.longSide);
        EXPECT_EQ(g_renders[0].bleed, 0);
        EXPECT_EQ(g_renders[0].resolution, c.rendered);
        EXPECT_EQ(SizeOf(params.GetTarget()), std::make_pair(c.width, c.height));
    }
    // A range beyond the spreads writes what there is: the last spread.
    g_renders.clear();
    automat->CorrectionDocJpgResolution = 72;
    params.SetRange(0, 9);
    ASSERT_EQ(automat->ExportPageImages(IxUIDRef(9, 1), params), 0);
    EXPECT_EQ(g_renders.size(), 2u);
    EXPECT_EQ(SizeOf(params.GetTarget()), std::make_pair(1190, 842));
}

} // namespace mod_automat_old_preview_test
