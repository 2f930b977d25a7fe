/*
 * Exercises the standard picture connector against a copy of the demo database: its configuration,
 * the record cache, the light table that keeps recently opened records alive, the thumbnails, the
 * info texts and the visibility and edit filters. A test first changes rows or central settings,
 * then logs in again where the session must see them, and builds the connector last. Opening an
 * asset loads its record into the cache and enters it in the light table; the caller gets a
 * separate image reference that it owns and that also keeps the record alive. Changes written by
 * SQL afterwards reach a cached record through a reload.
 */
#include "modules/pictures/connectors/ZentPictCon2.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/bldData.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/pictures/ModPict.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/ZentPict2.h"
#include "modules/pictures/connectors/ZentPictRef2.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "managers/proxies/LanguageMgr.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zent_pict_con2_test {

using namespace picturetest;
using demosession::S;

// Takes over the image that OpenPicture hands out, so the reference ends with the returned
// pointer. A bare call inside an assertion therefore drops it at once and leaves the record to the
// light table. On failure the result is null, and the code goes to rc if the caller passed one.
std::unique_ptr<ZTPict2> Open(ZentPictCon2 &connector, int32_t key, int32_t *rc = nullptr) {
    ZTPict2 *image = nullptr;
    const int32_t code = connector.OpenPicture(key, image);
    if (rc)
        *rc = code;
    return std::unique_ptr<ZTPict2>(image);
}

// Adds nothing to the session: no connector exists until a test asks for one, which leaves room to
// change rows and settings before it reads them.
class ConnectorTest : public ConnectorSession {};

TEST_F(ConnectorTest, TheConfigurationLogsTheValuesInUse) {
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    // Exactly one entry for each text: a missing line and one logged twice both fail.
    for (const char *line : {"ZentPictCon2 configuration:", "ScanForIds: 1", "CheckForDoubles: 1",
                             "ProposeExportNames: 0", "RejectEpsWithoutTiffPreview: 0", "UniqueFileNames: 1",
                             "PhotoshopPresent: 0", "KeyPrefix: 'IMG-'", "UpdateFileName: 0", "Image configuration:",
                             "PreviewMinPixel: 200", "PreviewMaxPixel: 600", "PreviewQuality: 75"})
        EXPECT_EQ(log.Count(line), 1) << line << "\n" << log.All();
    // The demo database sets no size of its own, so the default applies.
    EXPECT_EQ(connector->GetMaxLightTableEntries(), ZentPictCon2::kDefaultLightTableSize);
    EXPECT_EQ(S(connector->GetLoginUser()), "EDITOR");
    // The image workflow's statuses are known by name and colour without another read.
    EXPECT_EQ(S(connector->GetStatusName(16102)), "Image approved");
    EXPECT_EQ(connector->GetStatusColor(16102), 65280);
    for (int feature : {0, 1, 6, 8, 10, 13})
        EXPECT_TRUE(connector->HasFeature(feature)) << feature;
    for (int feature : {7, 9, 11, 12, 14})
        EXPECT_FALSE(connector->HasFeature(feature)) << feature;
}

// A connector without a database (before the login configured one) prepares and submits no
// import: both say the manager is not there, and no job key is given out.
TEST_F(ConnectorTest, AnImageImportWithoutItsDatabaseSaysTheManagerIsNotAvailable) {
    ZentPictCon2 unconnected(pictures.get(), nullptr, ZTWString(u"6.0"), ZTWPath(), ZTWString(), nullptr, ZTWPath());
    int32_t mode = 0;
    const ZTWPath file(ZTWString(u"kettle.jpg"), ZTWPath::PLATFORM_PATH_TYPE);
    EXPECT_EQ(unconnected.SetNewPictureFile(&mode, &file), VESKNGERR_MGR_NOT_AVAILABLE);
    // Starts at a value that is no valid result here, so the 0 below proves that the failing call
    // resets it.
    int32_t job = 7;
    EXPECT_EQ(unconnected.InsertPicture(file, ZTWString(u"Kettle"), job, 0, 0), VESKNGERR_MGR_NOT_AVAILABLE);
    EXPECT_EQ(job, 0);
}

// The invalid mark wins over a period that includes today, as the last row shows. A missing bound
// leaves that side open. The bounds lie a whole day or more from now, so neither the running time
// of the test nor the offset between UTC and local time can change an outcome.
TEST_F(ConnectorTest, AnAssetMarkedInvalidOrOutsideItsValidityPeriodCannotBeUsed) {
    const struct {
        int invalid;
        const char *from, *until;
        bool expired;
    } cases[] = {
        {0, "NULL", "NULL", false},
        {1, "NULL", "NULL", true},
        {0, "datetime('now', '+1 day')", "NULL", true},
        {0, "datetime('now', '-1 day')", "NULL", false},
        {0, "NULL", "datetime('now', '-1 day')", true},
        {0, "NULL", "datetime('now', '+1 day')", false},
        {0, "datetime('now', '-2 day')", "datetime('now', '+2 day')", false},
        {1, "datetime('now', '-2 day')", "datetime('now', '+2 day')", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.invalid) + " " + c.from + " " + c.until);
        // The bounds go into the statement unquoted, as they are SQL expressions or NULL and not
        // texts.
        Sql("UPDATE bld SET bldnvls = " + std::to_string(c.invalid) + ", bldvfrd = " + c.from +
            ", bldused = " + c.until + " WHERE bldkeyi = 16100001");
        ASSERT_EQ(LoginAgain(), 0) << log.All();
        // The new connector starts with an empty cache; the old one could still answer from the
        // row of the previous case.
        ASSERT_EQ(MakeConnector(), 0) << log.All();
        EXPECT_EQ(connector->IsPictureExpired(kKettle), c.expired);
    }
    // An asset the database does not have is not reported as out of use.
    EXPECT_FALSE(connector->IsPictureExpired(kMissing));
}

// A second configuration of the same connector keeps its rows, cleared, and starts with no
// cached record and no remembered name.
TEST_F(ConnectorTest, ConfiguringAgainKeepsTheRowsClearedAndForgetsRecordsAndNames) {
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    // A status the database does not have yet: no name, no colour, and no second question.
    constexpr int16_t kLate = 16103;
    // Asking before the row exists makes the connector remember the miss. That is why the name
    // stays empty after the insert below, until the connector is configured again.
    EXPECT_EQ(S(connector->GetStatusName(kLate)), "");
    EXPECT_EQ(connector->GetStatusColor(kLate), 0);
    Sql("INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stacoli) VALUES (16103, 16100500, 0, "
        "'Image late', 3, 16711680)");
    EXPECT_EQ(S(connector->GetStatusName(kLate)), "");
    EXPECT_EQ(connector->GetStatusColor(kLate), 0);

    // The addresses are kept to compare them later: code that holds these row pointers must be
    // able to go on using them after a second configuration.
    bldData *import = connector->GetImportRow();
    const bldData *copy = connector->GetCopyTemplate();
    ASSERT_NE(import, nullptr);
    ASSERT_NE(copy, nullptr);
    import->bldbezc = ZTWString(u"Pending import");
    // Fills both the record cache and the light table, so that the configuration has something to
    // clear.
    ZentPict2 *record = nullptr;
    ASSERT_EQ(connector->GetRecord(kKettle, record), 0);
    ASSERT_GT(connector->GetRecordCount(), 0);
    ASSERT_FALSE(connector->GetLightTable().empty());

    ZTWConfig *central = nullptr;
    ASSERT_EQ(ClientCentralConfigMgr(factory).GetSection("VESK", central, 0), 0);
    ASSERT_EQ(connector->Configure(central), 0) << log.All();
    EXPECT_EQ(connector->GetImportRow(), import);
    EXPECT_EQ(connector->GetCopyTemplate(), copy);
    EXPECT_TRUE(connector->GetImportRow()->bldbezc.IsEmpty());
    EXPECT_EQ(connector->GetRecordCount(), 0);
    EXPECT_TRUE(connector->GetLightTable().empty());
    EXPECT_EQ(connector->FindRecord(kKettle), nullptr);
    // The remembered miss is gone as well, so the status is now read and found.
    EXPECT_EQ(S(connector->GetStatusName(kLate)), "Image late");
    EXPECT_EQ(connector->GetStatusColor(kLate), 16711680);
}

// A value above the bound is cut to it, 20000 to 10000; a small one is taken as it is; without the
// setting the default of 1500 applies. The null pointer stands for the missing setting.
TEST_F(ConnectorTest, TheLightTableSizeComesFromTheCentralConfigurationWithinItsBound) {
    const struct {
        const char *value;
        int32_t size;
    } cases[] = {{"20000", 10000}, {"3", 3}, {nullptr, 1500}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "missing");
        SetCentral("Image", "MaxLightTableEntries", c.value);
        ASSERT_EQ(LoginAgain(), 0) << log.All();
        ASSERT_EQ(MakeConnector(), 0) << log.All();
        EXPECT_EQ(connector->GetMaxLightTableEntries(), c.size);
        // The capacity in force equals the configured size here because no batch has widened it
        // yet.
        EXPECT_EQ(connector->GetLightTableCapacity(), c.size);
    }
}

// The texts are a row of tag, length and value without separators: "Name:7:" is followed by
// exactly seven characters and then directly by the next tag. The length counts characters, so the
// two accented letters count as one each. The tag ID comes first and carries the connector's name,
// twelve characters long.
TEST_F(ConnectorTest, CriteriaTextsStoredAtLogoutComeBackAtTheNextLogin) {
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    // A name beyond ASCII and a date: the INI keeps 8-bit text, the counts stay UTF-16 units.
    ASSERT_EQ(connector->SetSearchCriteria(
                  ZTWString(u"ID:12:ZentPictCon2Name:7:K\u00e9ttle\u00e9Dat:19:2026-12-31 13:45:07")),
              0);
    ASSERT_EQ(connector->SetNewPictureData(ZTWString(u"ID:12:ZentPictCon2Info:4:Shop")), 0);
    // Replacing the connector is the logout and login of this test: the old one stores both texts
    // as it goes, the new one reads them into its templates.
    ASSERT_EQ(MakeConnector(), 0) << log.All(); // the old one is deleted first
    ASSERT_NE(connector->Templates().GetSearchRow(), nullptr);
    EXPECT_EQ(S(connector->Templates().GetSearchRow()->bldbezc), "K\xE9ttle\xE9") << "Western 8-bit";
    ZTString when;
    connector->Templates().GetSearchRow()->blderfd.Format(when, "%Y-%m-%d %H:%M:%S");
    EXPECT_STREQ(when.GetText(), "2026-12-31 13:45:07");
    EXPECT_EQ(S(connector->GetImportRow()->bldinfc), "Shop");

    // A stored text that cannot be read leaves the template empty; the login goes on.
    connector.reset();
    // The connector had to be deleted first; otherwise its own storing at the end would overwrite
    // the damaged text written here.
    ConfigW *ini = pictures->GetIniConfig();
    ini->m_section = "ZentPictCon2 Selections";
    // The lengths are right, so it is the date that cannot be read. The name in front of it is
    // readable, yet the template must come out empty and not half filled. SetString reports
    // success with a value other than 0.
    ASSERT_NE(ini->SetString("LastSel", "ID:12:ZentPictCon2Name:3:OldDat:8:31.02.20"), 0);
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    EXPECT_TRUE(connector->Templates().GetSearchRow()->bldbezc.IsEmpty());
    EXPECT_EQ(log.Count("\"LastSel\" could not be read"), 1) << log.All();
    // The two texts are read independently: the damaged search text does not cost the import text.
    EXPECT_EQ(S(connector->GetImportRow()->bldinfc), "Shop");
}

TEST_F(ConnectorTest, AnImageReferenceAnswersFromTheAssetRowAndItsType) {
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    auto kettle = Open(*connector, kKettle);
    ASSERT_NE(kettle, nullptr);
    ZTWString text;
    // The hash of an image reference is the key of its asset.
    EXPECT_EQ(kettle->Hash(), kKettle);
    EXPECT_EQ(S(kettle->GetName(text)), "Red kettle");
    EXPECT_EQ(kettle->GetVersion(), 2);
    EXPECT_EQ(kettle->GetPreviewVersion(), 1);
    EXPECT_EQ(kettle->GetFpoVersion(), 1);
    int32_t w = 0, h = 0, x = 0, y = 0;
    EXPECT_EQ(kettle->GetPixelSize(&w, &h), 0);
    EXPECT_EQ(kettle->GetResolution(&x, &y), 0);
    EXPECT_EQ(w, 1200);
    EXPECT_EQ(h, 800);
    EXPECT_EQ(x, 300);
    EXPECT_FALSE(kettle->IsHighResForLayout());
    EXPECT_FALSE(kettle->IsDeleted());
    EXPECT_EQ(kettle->GetAssetType(), ZTPict2::kAssetImage);
    EXPECT_TRUE(kettle->MatchesCriterion(ZTWString(u"Asset type"), ZTWString(u"Kitchen photo")));
    // The criterion wants the whole type name; the beginning of it is no match.
    EXPECT_FALSE(kettle->MatchesCriterion(ZTWString(u"Asset type"), ZTWString(u"Kitchen")));
    // Its workflow status, read with the record.
    EXPECT_EQ(connector->GetPictureState(kKettle), 65280);
    EXPECT_EQ(connector->GetPictureState(kTeapot), ZTPictCon2::kNoState) << "not in the cache";

    // The teapot's asset type asks for high resolution in the layout.
    auto teapot = Open(*connector, kTeapot);
    ASSERT_NE(teapot, nullptr);
    EXPECT_TRUE(teapot->IsHighResForLayout());
    // An asset marked as deleted can still be opened; the caller has to ask for the mark.
    auto deleted = Open(*connector, kDeleted);
    ASSERT_NE(deleted, nullptr);
    EXPECT_TRUE(deleted->IsDeleted());

    int32_t rc = 0;
    EXPECT_EQ(Open(*connector, kMissing, &rc), nullptr);
    // A missing asset is an error of its own, reported through the code and not just by the null
    // image.
    EXPECT_EQ(rc, VESKNGERR_BLD_NOT_IN_DB);
    EXPECT_EQ(connector->FindRecord(kMissing), nullptr) << "a record that failed to load is not cached";

    // The pictures module tells each asset's type through the application's connector; none for
    // a missing asset or without a connector.
    struct ConnectorApp : VeskLayoutAppImpl {
        CiPicConnector *GetPictureConnector() override { return picked; }
        CiPicConnector *picked = nullptr;
    } app;
    ModPict module;
    module.SetApp(&app);
    EXPECT_EQ(module.GetImageType(kKettle), 0) << "no connector";
    app.picked = connector.get();
    const struct {
        int32_t key, type;
    } types[] = {{kKettle, 16100900}, {kTeapot, 16100901}, {kMissing, 0}};
    // The missing asset and the missing connector give the same answer, 0, so a caller cannot tell
    // them apart by it.
    for (const auto &t : types)
        EXPECT_EQ(module.GetImageType(t.key), t.type) << t.key;
}

// The table runs from the oldest at the front to the newest at the back. With room for two, kettle
// and teapot fill it, and opening a third asset pushes out the kettle. A record lives as long as
// something refers to it, the light table or an image held by a caller.
TEST_F(ConnectorTest, TheLightTableKeepsItsCapacityAndDropsExactlyTheOldest) {
    SetCentral("Image", "MaxLightTableEntries", "2");
    ASSERT_EQ(LoginAgain(), 0) << log.All();
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    for (int32_t key : {kKettle, kTeapot})
        ASSERT_NE(Open(*connector, key), nullptr);
    // Both records stay alive through the light table alone.
    EXPECT_EQ(connector->GetRecordCount(), 2);
    // Touching the last one again neither moves nor duplicates it.
    ASSERT_NE(Open(*connector, kTeapot), nullptr);
    ASSERT_EQ(connector->GetLightTable().size(), 2u);
    EXPECT_EQ(connector->GetLightTable()[0]->Hash(), kKettle);
    EXPECT_EQ(connector->GetLightTable()[1]->Hash(), kTeapot);

    // From kettle, teapot the table goes to teapot, deleted. No image of the kettle is held here,
    // so its record leaves the cache with its place in the table.
    ASSERT_NE(Open(*connector, kDeleted), nullptr);
    ASSERT_EQ(connector->GetLightTable().size(), 2u);
    EXPECT_EQ(connector->GetLightTable()[0]->Hash(), kTeapot);
    EXPECT_EQ(connector->GetLightTable()[1]->Hash(), kDeleted);
    EXPECT_EQ(connector->FindRecord(kKettle), nullptr) << "its last reference went with the light table";
    EXPECT_EQ(connector->GetRecordCount(), 2);

    // A caller's reference keeps a record alive after the light table let go of it.
    auto held = Open(*connector, kKettle);
    // The two openings that follow push the kettle out of the table again, but this time the image
    // held here still refers to the record.
    ASSERT_NE(held, nullptr);
    ASSERT_NE(Open(*connector, kTeapot), nullptr);
    ASSERT_NE(Open(*connector, kDeleted), nullptr);
    EXPECT_NE(connector->FindRecord(kKettle), nullptr);
    ZTWString name;
    EXPECT_EQ(S(held->GetName(name)), "Red kettle");
    // With the last reference gone the record leaves the cache at once, not at some later
    // clean-up.
    held.reset();
    EXPECT_EQ(connector->FindRecord(kKettle), nullptr);
}

TEST_F(ConnectorTest, ABatchLoadReadsTheRecordsAndForgetsKeysTheDatabaseNoLongerHolds) {
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    ZTKeyArr keys;
    // Four keys for two records: the missing asset is skipped without failing the batch, and the
    // repeated kettle gives no second record.
    for (int32_t key : {kKettle, kTeapot, kMissing, kKettle})
        ASSERT_EQ(keys.Add(key), 0);
    ASSERT_EQ(connector->PreloadPictures(keys), 0) << log.All();
    EXPECT_EQ(connector->GetRecordCount(), 2);
    EXPECT_EQ(connector->FindRecord(kMissing), nullptr);
    ZentPict2 *kettle = connector->FindRecord(kKettle);
    ASSERT_NE(kettle, nullptr);
    EXPECT_EQ(S(kettle->GetRow().bldbezc), "Red kettle");
    // The batch brings the workflow row along, so the state below needs no loading of its own.
    EXPECT_EQ(kettle->GetWorkflowRow().wobstakeys, 16102);
    EXPECT_EQ(connector->GetPictureState(kKettle), 65280);
    // A small batch leaves the capacity; a big one widens it to n + 50 until the next small one.
    EXPECT_EQ(connector->GetLightTableCapacity(), 1500);
    // 2000 is more than the 1500 in force, so the capacity becomes 2000 + 50 = 2050. The extra
    // room lets a batch fit whole, without its last records pushing out its first.
    connector->AdjustLightTableSize(2000);
    EXPECT_EQ(connector->GetLightTableCapacity(), 2050);
    connector->AdjustLightTableSize(10);
    EXPECT_EQ(connector->GetLightTableCapacity(), 1500);

    // Reloading refreshes a changed row and does not trip over the attributes already there.
    Sql("UPDATE bld SET bldbezc = 'Red kettle, new' WHERE bldkeyi = " + std::to_string(kKettle));
    // The record is cached, so without this call the changed name would stay unseen.
    connector->ReloadRecords(&keys);
    EXPECT_EQ(S(connector->FindRecord(kKettle)->GetRow().bldbezc), "Red kettle, new");
}

// The record owns its place in the thumbnail list and the caller holds a reference of its own to
// the bitmap, so releasing the one does not take the bitmap from the other.
TEST_F(ConnectorTest, TheThumbnailComesFromItsRowAndAMissingOneIsReportedAsSuch) {
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    auto kettle = Open(*connector, kKettle);
    ASSERT_NE(kettle, nullptr);
    ZTBitMapRef thumbnail;
    ASSERT_EQ(kettle->GetBitmap(ZTPict2::kKindThumbnail, thumbnail), 0) << log.All();
    int32_t w = 0, h = 0;
    thumbnail.GetSize(w, h);
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 80);
    ASSERT_EQ(connector->GetThumbnailList().size(), 1u);
    // The caller's reference keeps the bitmap after the record let it go.
    connector->FindRecord(kKettle)->ReleaseThumbnail();
    EXPECT_TRUE(connector->GetThumbnailList().empty());
    thumbnail.GetSize(w, h);
    EXPECT_EQ(w, 120);
    thumbnail.Release();
    thumbnail.Detach();

    auto lost = Open(*connector, kNoFiles);
    ASSERT_NE(lost, nullptr);
    ZTBitMapRef none;
    // The missing thumbnail has its own error code and leaves the caller's reference empty. The
    // transfer to a file below reports the same code.
    EXPECT_EQ(lost->GetBitmap(ZTPict2::kKindThumbnail, none), PictErr::NO_THUMBNAIL);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(lost->Transfer(ZTPict2::kKindThumbnail, ZTWPath(ZTWString(u"/tmp/none.jpg"), 4), 0),
              PictErr::NO_THUMBNAIL);
    // Without a file manager no file is fetched.
    ZTWPath path;
    EXPECT_EQ(connector->GetFile(kKettle, ZTPict2::kKindThumbnail, path, 0), 0);
}

// Works on a record that is built here and filled by hand instead of being loaded, so each size
// and format can be set freely. No asset with this key has to exist.
TEST_F(ConnectorTest, TheRecordsDescribeThemselvesAndMeasureAsTheirRowsSay) {
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    ZentPict2 record(connector.get(), factory);
    bldData &r = record.Row();
    r.bldkeyi = 12345;
    r.bldbtykeyi = 16100900;
    r.bldbezc = ZTWString(u"Front");
    r.bldbrei = 2000;
    r.bldhoei = 1000;
    r.bldaufi = 300;
    r.blddeps = 24;
    r.bldftyc = ZTWString(u"TIF");
    r.bldfszi = 6000000;
    r.bldvnrs = 2;
    ZTWString line;
    // The expected numbers come from the row: 2000 pixels at 300 dpi are 2000 / 300 * 25.4 = 169.3
    // mm, and 6000000 bytes / 1024 are 5859.4 KB. The key 12345 is shown with one more digit
    // behind it.
    EXPECT_EQ(S(record.GetDescription(line)),
              "Front, 2000 x 1000 pixel, 169.3 x 84.7 mm, 300 dpi, 24 bit, TIF, 5859.4 KB, Typ: Kitchen photo, "
              "Version: 2, (123455)");
    // Without a resolution there is no size in millimetres, so that part is left out while "0 dpi"
    // stays. A type key that is not known gives a question mark.
    r.bldaufi = 0;
    r.bldbtykeyi = 4711;
    EXPECT_EQ(S(record.GetDescription(line)),
              "Front, 2000 x 1000 pixel, 0 dpi, 24 bit, TIF, 5859.4 KB, Typ: ?, Version: 2, (123455)");

    // Without stored pixels the physical size gives them: 100 mm at 300 dpi are 100 / 25.4 * 300 =
    // 1181 pixels, and without a resolution 72 dpi is used, which gives 283. Without a physical
    // size the pixels give the points: 1200 / 300 * 72 = 288.
    const struct {
        int32_t width, height, dpi;
        double mmW, mmH;
        const char16_t *format;
        int32_t pixelW, pixelH, resolution;
        double pointsW, pointsH;
    } sizes[] = {
        {0, 0, 300, 100, 50, u"TIF", 1181, 591, 300, 283.46, 141.73},
        {0, 0, 0, 100, 50, u"TIF", 283, 142, 72, 283.46, 141.73},
        // A PDF with physical sizes measures by them even where pixel sizes are stored.
        {1000, 500, 300, 210, 297, u"PDF", 1000, 500, 300, 595.28, 841.89},
        {1200, 800, 300, 0, 0, u"JPG", 1200, 800, 300, 288, 192},
    };
    for (const auto &c : sizes) {
        SCOPED_TRACE(c.pixelW);
        r.bldbrei = c.width;
        r.bldhoei = c.height;
        r.bldaufi = c.dpi;
        r.bldphwf = c.mmW;
        r.bldphhf = c.mmH;
        r.bldftyc = ZTWString(c.format);
        int32_t w = 0, h = 0, x = 0, y = 0;
        double pw = 0, ph = 0;
        EXPECT_EQ(record.GetPixelSize(&w, &h), 0);
        EXPECT_EQ(record.GetResolution(&x, &y), 0);
        EXPECT_EQ(record.GetSizeInPoints(&pw, &ph, 72), 0);
        EXPECT_EQ(w, c.pixelW);
        EXPECT_EQ(h, c.pixelH);
        EXPECT_EQ(x, c.resolution);
        EXPECT_NEAR(pw, c.pointsW, 0.01);
        EXPECT_NEAR(ph, c.pointsH, 0.01);
    }

    // The file name decides about EPS and its case does not matter; the format counts just when
    // there is no file name, so "eps" with logo.tif is none. A stored asset type of 3 wins over
    // the JPG format, while 0 leaves the kind to the format.
    const struct {
        const char16_t *format, *file;
        int16_t assetType;
        bool eps;
        int32_t kind;
    } kinds[] = {
        {u"JPG", u"a.jpg", 0, false, 1}, {u"MP3", u"a.mp3", 0, false, 3},   {u"", u"", 0, false, 0},
        {u"MOV", u"a.mov", 0, false, 2}, {u"TIF", u"Logo.EPS", 0, true, 1}, {u"eps", u"logo.tif", 0, false, 1},
        {u"EPS", u"", 0, true, 1},       {u"JPG", u"a.jpg", 3, false, 3},
    };
    for (const auto &c : kinds) {
        SCOPED_TRACE(S(ZTWString(c.format)) + "/" + S(ZTWString(c.file)));
        r.bldftyc = ZTWString(c.format);
        r.bldfnmc = ZTWString(c.file);
        r.bldatys = c.assetType;
        EXPECT_EQ(record.IsEps(), c.eps);
        EXPECT_EQ(record.GetAssetType(), c.kind);
    }
}

TEST_F(ConnectorTest, FlagsOfAnAssetComeFromItsCachedRow) {
    Sql("UPDATE bld SET bldtmps = 1, bldcors = 0, bldvf2c = '1', bldvf3c = 'yes', blderbc = 'EDITOR', bldspes = 1, "
        "bldhids = 0, bldbwfs = 1 WHERE bldkeyi = " +
        std::to_string(kKettle));
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    const struct {
        int32_t flag;
        bool set;
    } cases[] = {{1, true},  {2, false},  {3, false}, {4, true},   {5, false}, {13, true},
                 {15, true}, {16, false}, {17, true}, {18, false}, {0, false}};
    for (const auto &c : cases)
        EXPECT_EQ(connector->HasPictureFlag(kKettle, c.flag), c.set) << c.flag;
    // A missing asset answers no instead of failing, for the flags as for the mark below.
    EXPECT_FALSE(connector->HasPictureFlag(kMissing, 1));
    EXPECT_FALSE(connector->IsImageMarked(kKettle));
    EXPECT_FALSE(connector->IsImageMarked(kMissing));
    // The "Don't use" mark is the one the component thumbnails show.
    Sql("UPDATE bld SET bldnvls = 1 WHERE bldkeyi = " + std::to_string(kKettle));
    ZTKeyArr kettle;
    ASSERT_EQ(kettle.Add(kKettle), 0);
    // The mark was set behind the cached row, so it is not seen until the record is read again.
    connector->ReloadRecords(&kettle);
    EXPECT_TRUE(connector->IsImageMarked(kKettle));
    EXPECT_FALSE(connector->IsImageMarked(kTeapot));
    // The lock set at the top of the test; the teapot's row was left alone.
    EXPECT_TRUE(connector->IsPictureLocked(kKettle));
    EXPECT_FALSE(connector->IsPictureLocked(kTeapot));
    EXPECT_EQ(connector->GetPictureType(kTeapot), 16100901);

    ZTWStrArr values;
    connector->GetCriterionValues(values, ZTWString(u"Asset type"));
    // A value is the type's name and its key, joined by a comma.
    EXPECT_GE(values.Find(ZTWString(u"Kitchen photo,16100900")), 0);
    // The array still holds the asset types from the call before. A criterion without values has
    // to empty it, or those types would pass for colours.
    connector->GetCriterionValues(values, ZTWString(u"Colour"));
    EXPECT_EQ(values.GetCount(), 0);
    LBArray2 names;
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(kTeapot), 0);
    ASSERT_EQ(keys.Add(kKettle), 0);
    ASSERT_EQ(connector->GetPictureNames(keys, names, 1), 0);
    ASSERT_EQ(names.GetCount(), 2);
    // The names come in the order of the keys asked for, not sorted by key: the teapot was put in
    // first.
    EXPECT_EQ(S(*names.GetTextAt(0)), "Blue teapot");
    EXPECT_EQ(names.GetKeyAt(1), kKettle);
}

} // namespace zent_pict_con2_test

namespace zent_pict_con2_test {

TEST_F(ConnectorTest, AttributesComeWithTheRecordAndARefreshReadsThemAfresh) {
    // A field value of the kettle, visible in variant type 7.
    Sql("INSERT INTO bfl (bflkeyi, bflbldkeyi, bflbftkeyi, bflfldc) VALUES (16100801, 16100001, 31, 'steel')");
    // The value becomes visible through this row, which ties it to variant type 7; the calls below
    // ask for field 31 in that variant type.
    Sql("INSERT INTO bfv (bfvbflkeyi, bfvkvtkeyi) VALUES (16100801, 7)");
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(kKettle), 0);
    ASSERT_EQ(connector->PreloadPictures(keys), 0) << log.All();
    ZTWString value;
    ASSERT_EQ(connector->GetTypeAttribute(kKettle, 31, 7, value), 0) << log.All();
    EXPECT_EQ(S(value), "steel");

    // The refresh of a cached record with attributes reads them again instead of failing on
    // the ones it holds.
    Sql("UPDATE bfl SET bflfldc = 'copper' WHERE bflkeyi = 16100801");
    // Called for a record that is already cached, which is the point: the old attributes have to
    // be replaced, so that "steel" gives way to "copper" and no error about an existing value
    // comes back.
    ASSERT_EQ(connector->LoadRecords(keys), 0) << log.All();
    ASSERT_EQ(connector->GetTypeAttribute(kKettle, 31, 7, value), 0);
    EXPECT_EQ(S(value), "copper");
    // Opened one by one, the record reads the same.
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    // The new connector has an empty cache, so this takes the path of a single opening instead of
    // the batch.
    auto kettle = Open(*connector, kKettle);
    ASSERT_NE(kettle, nullptr);
    ASSERT_EQ(connector->GetTypeAttribute(kKettle, 31, 7, value), 0);
    EXPECT_EQ(S(value), "copper");
}

// The light table's reference is the last one to the record, so dropping it during the reload
// destroys the record. The reload must therefore not use the record once it has let it go.
TEST_F(ConnectorTest, ARefreshForgetsACachedAssetTheDatabaseDroppedWithoutTouchingItAfterwards) {
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    // Only the light table holds the teapot's record.
    ASSERT_NE(Open(*connector, kTeapot), nullptr);
    ASSERT_NE(connector->FindRecord(kTeapot), nullptr);
    Sql("DELETE FROM bld WHERE bldkeyi = " + std::to_string(kTeapot));
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(kTeapot), 0);
    connector->ReloadRecords(&keys);
    EXPECT_EQ(connector->FindRecord(kTeapot), nullptr);
    EXPECT_TRUE(connector->GetLightTable().empty());
}

} // namespace zent_pict_con2_test

namespace zent_pict_con2_test {

// Two limits are at work and just one is reached: the 501 records fit the light table's 1500
// places, so no record leaves the cache, while the 501st thumbnail is one too many and makes
// another record give up its bitmap.
TEST_F(ConnectorTest, AtMostFiveHundredRecordsKeepTheirThumbnailsTheLeastRecentlyUsedGoesFirst) {
    // 501 copies of the kettle, each with the kettle's thumbnail.
    Sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 501) "
        "INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs) SELECT 16200000 + i, 16100900, 'copy', 1 FROM n");
    // Each copy gets a thumbnail row of its own; the image data is copied from the kettle's row.
    Sql("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) SELECT bldkeyi, 6, 0, (SELECT thnthnb FROM thn "
        "WHERE thnobjkeyi = 16100001 AND thntyps = 6) FROM bld WHERE bldkeyi > 16200000");
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    ZTKeyArr keys;
    for (int32_t i = 1; i <= 501; ++i)
        ASSERT_EQ(keys.Add(16200000 + i), 0);
    ASSERT_EQ(connector->PreloadPictures(keys), 0) << log.All();
    // Goes through the cached record and not through an opened image, so the light table stays as
    // it is. The bitmap reference is given back at once, so what remains afterwards is the
    // record's own hold. A fatal assertion cannot be used in here, as the lambda returns a value;
    // a missing record gives -1 instead.
    auto thumbnailOf = [this](int32_t key) {
        ZentPict2 *record = connector->FindRecord(key);
        EXPECT_NE(record, nullptr) << key;
        ZTBitMapRef bitmap;
        const int32_t rc = record ? record->GetBitmap(ZTPict2::kKindThumbnail, bitmap) : -1;
        bitmap.Release();
        bitmap.Detach();
        return rc;
    };
    for (int32_t i = 1; i <= 500; ++i)
        ASSERT_EQ(thumbnailOf(16200000 + i), 0) << i;
    EXPECT_EQ(connector->GetThumbnailList().size(), 500u);
    // Using the first again makes the second the least recently used one.
    ASSERT_EQ(thumbnailOf(16200001), 0);
    // The most recently used is at the front here, the other way round than in the light table.
    EXPECT_EQ(connector->GetThumbnailList().front()->Hash(), 16200001);
    ASSERT_EQ(thumbnailOf(16200501), 0);
    EXPECT_EQ(connector->GetThumbnailList().size(), 500u);
    // Had the first record not been used again, it would have been the one to go. Its bitmap is
    // kept, and so is the third's.
    EXPECT_FALSE(connector->FindRecord(16200002)->HasThumbnail());
    EXPECT_TRUE(connector->FindRecord(16200001)->HasThumbnail());
    EXPECT_TRUE(connector->FindRecord(16200003)->HasThumbnail());
    // Asked again, it reads its row again and the next oldest gives way.
    ASSERT_EQ(thumbnailOf(16200002), 0);
    EXPECT_TRUE(connector->FindRecord(16200002)->HasThumbnail());
    // Bringing back the second needs a place again, and the third is now the least recently used.
    EXPECT_FALSE(connector->FindRecord(16200003)->HasThumbnail());
    EXPECT_EQ(connector->GetThumbnailList().size(), 500u);
}

// A field is chosen when its name occurs anywhere in the setting, so "Keywords" also brings the
// "Key" line, and a setting without that word has none. Spaces and commas both separate names. The
// lines keep an order of their own: the key comes first although "Keywords" stands third. A chosen
// field without a value still gives its label, an empty setting gives no line.
TEST_F(ConnectorTest, InfoLinesGiveTheConfiguredFieldsWithTheirLabels) {
    // Words in two languages: the red one also in language 2, the kitchen one neutral only, the
    // third without any row.
    Sql("INSERT INTO slw (slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc) VALUES (16100951, 0, 0, 0, 'red')");
    Sql("INSERT INTO slw (slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc) VALUES (16100951, 2, 0, 0, 'rot')");
    Sql("INSERT INTO slw (slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc) VALUES (16100952, 0, 0, 0, 'kitchen')");
    // The kitchen type names its second user field "Colour".
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (16100900, 3, 'bldvf2c', 0, 'Colour', 1, 0, 40, 0, '', '', '')");
    Sql("UPDATE bld SET bldvf2c = 'blue', bldvf1c = 'one' WHERE bldkeyi = 16100001");
    // In language 2 the kitchen word has no row and falls back to the neutral one, so the list
    // mixes "rot" and "kitchen". The third word has no row at all and is left out.
    const struct {
        const char *fields;
        int32_t language;
        std::vector<std::string> lines;
    } cases[] = {
        {"Name Size Keywords UserField2", 2,
         {"Key: 161000014", "Name: Red kettle", "Size: 1200 x 800 pixels", "Keywords: rot,kitchen,",
          "Colour: blue"}},
        {"Keywords", 0, {"Key: 161000014", "Keywords: red,kitchen,"}},
        {"Type,Format,Version,Valid_from", 0,
         {"Type: Kitchen photo", "Format: JPG, 300 dpi, 24 bits", "Version: 2", "Valid_from: "}},
        // The first user field has no definition: its key stays the label; "UserField10" also
        // selects "UserField1".
        {"UserField10", 0, {"UserField1: one", "UserField10: "}},
        {"", 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fields);
        SetCentral("Images", "AssetKeyFields", c.fields);
        ASSERT_EQ(LoginAgain(), 0) << log.All();
        ASSERT_EQ(MakeConnector(), 0) << log.All();
        ZentPict2 *record = nullptr;
        ASSERT_EQ(connector->GetRecord(kKettle, record), 0) << log.All();
        ZTKeyArr words;
        for (int32_t key : {16100951, 16100952, 16100953})
            ASSERT_EQ(words.Add(key), 0);
        // Puts the words into the cached record directly, so no links are needed in the database.
        // The image opened below refers to the same record and shows them.
        ASSERT_EQ(record->SetKeywordKeys(words), 0);
        ZTPict2 *opened = nullptr;
        ASSERT_EQ(connector->OpenPicture(kKettle, opened), 0);
        std::unique_ptr<ZTPict2> kettle(opened);
        ZTWStrArr lines;
        // An entry from before, to show that the call empties the array, also in the case that
        // gives no lines.
        ASSERT_EQ(lines.Add(ZTWString(u"left over")), 0);
        ASSERT_EQ(kettle->GetInfoLines(c.language, 0, lines), 0) << log.All();
        std::vector<std::string> got;
        for (int32_t i = 0; i < lines.GetCount(); ++i)
            got.push_back(S(lines.GetAt(i)));
        EXPECT_EQ(got, c.lines);
    }
}

TEST_F(ConnectorTest, ThePropertyTableHasItsRowsThenTheUserFieldsBuiltOncePerLanguage) {
    Sql("INSERT INTO slw (slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc) VALUES (16100951, 0, 0, 0, 'red')");
    Sql("INSERT INTO slw (slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc) VALUES (16100951, 2, 0, 0, 'rot')");
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (16100900, 3, 'bldvf2c', 0, 'Colour', 1, 0, 40, 0, '', '', '')");
    // The clipping path value 5 is one without a text, so its row shows a question mark.
    Sql("UPDATE bld SET bldvf2c = 'blue', bldpths = 5 WHERE bldkeyi = 16100001");
    Sql("UPDATE bld SET bldaufi = 0 WHERE bldkeyi = 16100003");
    ASSERT_EQ(LoginAgain(), 0) << log.All();
    // Texts for the labels that are compared below; the label of the user field comes from its
    // definition in the database instead.
    pictures->texts = {{0x10067, u"Key"}, {0x10074, u"Keywords"}, {0x1007C, u"Size (mm)"},
                       {0x1007F, u"Clipping path"}, {0x100AD, u"Asset type"}, {0x100B2, u"End date"}};
    ASSERT_EQ(MakeConnector(), 0) << log.All();

    // Opens the image anew for each table. A table that stays the same across two calls is
    // therefore kept by something that outlives the image.
    auto table = [&](int32_t key, int32_t language) {
        ZTPict2 *opened = nullptr;
        EXPECT_EQ(connector->OpenPicture(key, opened), 0);
        std::unique_ptr<ZTPict2> image(opened);
        ZTWStrArr labels, values;
        EXPECT_EQ(image->GetInfoList(labels, values, language), 0) << log.All();
        std::vector<std::pair<std::string, std::string>> rows;
        for (int32_t i = 0; i < labels.GetCount(); ++i)
            rows.emplace_back(S(labels.GetAt(i)), S(values.GetAt(i)));
        return rows;
    };
    ZentPict2 *record = nullptr;
    ASSERT_EQ(connector->GetRecord(kKettle, record), 0);
    ZTKeyArr words;
    ASSERT_EQ(words.Add(16100951), 0);
    // Has to come before the first table is asked for, since the table of a language is not built
    // again when the words change.
    ASSERT_EQ(record->SetKeywordKeys(words), 0);

    const auto kettle = table(kKettle, 2);
    // Rows 0 to 50 are fixed, and the one user field defined for the type follows as row 51.
    ASSERT_EQ(kettle.size(), 52u);
    const struct {
        size_t row;
        // The size follows from pixels and resolution: 1200 / 300 * 25.4 = 101.6 mm by 800 / 300 *
        // 25.4 = 67.7 mm.
        const char *label, *value;
    } cases[] = {
        {0, "Key", "161000014"},       {12, "Keywords", "rot"},
        {16, "Clipping path", "?"},    {22, "Size (mm)", "101.6 x 67.7 mm"},
        {27, "Asset type", "Kitchen photo"}, {50, "End date", ""},
        {51, "Colour", "blue"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(kettle[c.row].first, c.label);
        EXPECT_EQ(kettle[c.row].second, c.value);
    }
    // Built once per language: a changed word shows only in another language.
    Sql("UPDATE slw SET slwworc = 'crimson' WHERE slwkeyi = 16100951 AND slwlankeyi = 2");
    EXPECT_EQ(table(kKettle, 2)[12].second, "rot");
    Sql("UPDATE slw SET slwworc = 'scarlet' WHERE slwkeyi = 16100951 AND slwlankeyi = 0");
    // The table for language 0 is asked for here for the first time, after the change, and so
    // shows the new word.
    EXPECT_EQ(table(kKettle, 0)[12].second, "scarlet");
    // No resolution: no size in millimetres.
    EXPECT_EQ(table(kNoFiles, 0)[22].second, "?");
}

// The user fields' labels follow the host the plug-in runs in, not the language the table is
// asked for (which picks the keywords).
TEST_F(ConnectorTest, ThePropertyTableLabelsTheUserFieldsInTheHostsLanguage) {
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (16100900, 3, 'bldvf2c', 0, 'Colour', 1, 0, 40, 0, '', '', '')");
    Sql("INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES "
        "(1, 16100900, 260, 'bldvf2c', 'Host colour', '', ''), (2, 16100900, 260, 'bldvf2c', 'Farbe', '', '')");
    Sql("UPDATE bld SET bldvf2c = 'blue' WHERE bldkeyi = 16100001");
    ASSERT_EQ(LoginAgain(), 0) << log.All();
    // The translated labels are loaded explicitly after the login and before the connector is
    // built.
    ASSERT_EQ(LanguageMgr(factory).LoadTranslations(nullptr), 0) << log.All();
    // The host kind is a setting shared by the whole process, so it is remembered here and put
    // back at the end.
    const int32_t hostKind = IxSettings().hostKind;
    const struct {
        int32_t host, language;
        const char *label;
    } cases[] = {{IxHostKind::Host, 2, "Host colour"}, {IxHostKind::Host, 3, "Host colour"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.host) + " " + std::to_string(c.language));
        // Set before the connector is built, so that it runs under this host from the start.
        IxSettings().hostKind = c.host;
        ASSERT_EQ(MakeConnector(), 0) << log.All();
        auto kettle = Open(*connector, kKettle);
        ASSERT_NE(kettle, nullptr);
        ZTWStrArr labels, values;
        EXPECT_EQ(kettle->GetInfoList(labels, values, c.language), 0) << log.All();
        ASSERT_EQ(labels.GetCount(), 52);
        EXPECT_EQ(S(labels.GetAt(51)), c.label);
        EXPECT_EQ(S(values.GetAt(51)), "blue");
    }
    IxSettings().hostKind = hostKind;
}

// Of the keys 16200000 + k, those with k divisible by 7 are hidden and those with k divisible by
// 11 belong to a foreign workgroup. The same numbers then serve the check of single assets and
// that of variants.
TEST_F(ConnectorTest, TheVisibilityFilterAsksInBatchesAndKeepsExactlyTheVisibleAssets) {
    // 450 assets: every seventh hidden, every eleventh seen only by a workgroup the editor is
    // not in.
    Sql("WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 449) "
        "INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldinfc, bldvnrs, bldflas, bldftyc, bldbrei, bldhoei, "
        "blddeps, bldaufi, bldfnmc, blddels, bldtmps, bldcors, bldfszi, bldpvni, bldnvls, bldspes, bldpths, bldhids, "
        "bldldhs, bldfvni, bldbwfs, bldatys) SELECT 16200000 + k, 16100900, 'many', '', 1, 1, 'JPG', 10, 10, 24, 72, "
        "'many.jpg', 0, 0, 0, 0, 1, 0, 0, 0, CASE WHEN k % 7 = 0 THEN 1 ELSE 0 END, 0, 1, 0, 1 FROM n");
    // The condition is tested on the number before the step, so the last one made is 429 + 11 =
    // 440, the highest multiple of 11 below 450.
    Sql("WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 11 FROM n WHERE k < 439) "
        "INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc) "
        "SELECT 16200000 + k, 4, 0, 16299999, '' FROM n");
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    ZTKeyArr keys;
    std::vector<int32_t> expected;
    for (int32_t k = 0; k < 450; ++k) {
        ASSERT_EQ(keys.Add(16200000 + k), 0);
        if (k % 7 != 0 && k % 11 != 0)
            expected.push_back(16200000 + k);
    }
    // The counter runs on over the connector's life, so the difference is what counts: 450 keys
    // take three statements, not one for each asset.
    const int32_t before = connector->GetVisibilityStatementCount();
    ZTKeyArr out;
    ASSERT_EQ(connector->FilterVisiblePictures(keys, out, 1000, nullptr), 0) << log.All();
    EXPECT_EQ(connector->GetVisibilityStatementCount() - before, 3);
    std::vector<int32_t> got;
    for (int32_t i = 0; i < out.GetCount(); ++i)
        got.push_back(out.GetAt(i));
    // The filter's order is not part of the expectation; the expected keys are ascending.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);

    // At most the maximum; in and out one array.
    ASSERT_EQ(connector->FilterVisiblePictures(keys, keys, 100, nullptr), 0);
    EXPECT_EQ(keys.GetCount(), 100);
    EXPECT_EQ(connector->MaySeePicture(bldKeyObj(16200001)), 1);
    EXPECT_EQ(connector->MaySeePicture(bldKeyObj(16200007)), 0);  // hidden
    EXPECT_EQ(connector->MaySeePicture(bldKeyObj(16200011)), 0);  // another workgroup's
    EXPECT_EQ(connector->GetUserClusterCount(), 0);

    // 150 of the assets as variants of the kettle: at most 100 visible ones; each names the
    // kettle as its source, the hidden kettle names none.
    Sql("UPDATE bld SET bldbldkeyi = 16100001 WHERE bldkeyi >= 16200000 AND bldkeyi < 16200150");
    // The last of the 450 gets a hidden asset as its source, for the check below.
    Sql("UPDATE bld SET bldbldkeyi = 16200007 WHERE bldkeyi = 16200450 - 1");
    ZTKeyArr variants;
    ASSERT_EQ(connector->GetVariants(kKettle, variants), 0) << log.All();
    // Of the 150 variants, 22 are divisible by 7, 14 by 11 and 2 by both, which leaves 116 visible
    // ones, so it is the limit of 100 that ends the list.
    EXPECT_EQ(variants.GetCount(), 100);
    // A key is hidden when it leaves the same remainder by 7 as 16200000 does, as k is then
    // divisible by 7.
    for (int32_t i = 0; i < variants.GetCount(); ++i)
        EXPECT_NE(variants.GetAt(i) % 7, 16200000 % 7) << variants.GetAt(i);
    EXPECT_EQ(connector->GetVariantSource(16200001), kKettle);
    EXPECT_EQ(connector->GetVariantSource(16200449), 0); // its source is hidden
    EXPECT_EQ(connector->GetVariantSource(kKettle), 0);
}

// The kettle is locked by someone else, the teapot by the user himself, and the third existing
// asset is not locked. The last two pass, in the order of the input. The missing key is logged and
// passed over, and the filter still reports success.
TEST_F(ConnectorTest, ALockedAssetIsEditableOnlyForItsCreatorAndALostKeyIsSkipped) {
    Sql("UPDATE bld SET bldspes = 1, blderbc = 'OTHER' WHERE bldkeyi = 16100001");
    Sql("UPDATE bld SET bldspes = 1, blderbc = 'EDITOR' WHERE bldkeyi = 16100002");
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    ZTKeyArr keys;
    for (int32_t key : {kKettle, kMissing, kTeapot, kNoFiles})
        ASSERT_EQ(keys.Add(key), 0);
    ZTKeyArr out;
    ASSERT_EQ(connector->FilterEditablePictures(keys, out, 10), 0) << log.All();
    std::vector<int32_t> got;
    for (int32_t i = 0; i < out.GetCount(); ++i)
        got.push_back(out.GetAt(i));
    EXPECT_EQ(got, (std::vector<int32_t>{kTeapot, kNoFiles}));
    EXPECT_NE(log.All().find("( " + std::to_string(kMissing) + " )"), std::string::npos) << log.All();
    EXPECT_EQ(connector->MayEditPicture(bldKeyObj(kKettle)), 0);
    EXPECT_EQ(connector->MayEditPicture(bldKeyObj(kTeapot)), 1);
    // The maximum ends the walk.
    ASSERT_EQ(connector->FilterEditablePictures(keys, out, 1), 0);
    EXPECT_EQ(out.GetCount(), 1);
    // Without clusters in use every asset passes the cluster rules.
    EXPECT_TRUE(connector->IsPictureInUserClusters(kKettle));
    EXPECT_TRUE(connector->CheckPictureClusters(kKettle));
}

} // namespace zent_pict_con2_test
