// The standard connector's files: fetched from the stand-in file server, whose store holds the
// demo images, into the file manager's cache.
#include "base/io/file/ZTWPath.h"
#include "datamodel/bldData.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientTsjMgr.h"
#include "datamodel/tsjData.h"
#include "datamodel/wobData.h"
#include "base/core/string/SubErrHand.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/ZentPict2.h"
#include "services/vfs/FileManager.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"
#include "tests/services/StandinServer.h"
#include "tests/support/ImageConverterProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"
#include "platform/sys/FileSystem.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace zent_pict_files_test {

using namespace picturetest;
using demosession::S;
namespace fs = std::filesystem;

// Both sides get this one value: the test process as the CIPHER_KEY override, the servers as
// VESK_CIPHER_KEY in their environment.
const char *const kCipherKey = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
// The user and password go to the file server on its command line and to the file manager in its
// parameters, so both sides change together when these constants do.
const char *const kVfsUser = "layout";
const char *const kVfsPassword = "vfs-Pass1";

// One file server for the suite; each test has a cache of its own.
class ConnectorFilesTest : public ConnectorSession {
protected:
    // The derived fixtures inherit this function, so it runs once more for each of their suites
    // and fills the same static members again. The store is a copy of the demo images: what a test
    // writes there stays for later tests of the same suite, but does not reach the demo files.
    static void SetUpTestSuite() {
        s_folder = new testsupport::TempFolder("vesk-picture-store");
        s_server = new servicestest::StandinServer;
        const std::string dir = s_folder->Path();
        fs::create_directories(dir + "/store");
        servicestest::StandinServer::CopyDemoStore(dir + "/store");
        psys::SetSettingOverride("CIPHER_KEY", kCipherKey);
        // The result is kept rather than asserted here; SetUp checks it, so every test fails with
        // a clear cause when the server did not start.
        s_started =
            s_server->Start(dir, {"--store", dir + "/store", "--user", std::string(kVfsUser) + ":" + kVfsPassword},
                            {{"VESK_CIPHER_KEY", kCipherKey}});
    }
    // The server goes before the folder its store lies in. The pointers are set to null because
    // the next suite derived from this fixture uses the same statics.
    static void TearDownTestSuite() {
        delete s_server;
        s_server = nullptr;
        delete s_folder;
        s_folder = nullptr;
        psys::ClearSettingOverride("CIPHER_KEY");
    }

    void SetUp() override {
        ConnectorSession::SetUp();
        // A failed ASSERT in the base's SetUp returns from that function alone. Without this check
        // the code below would go on with a session that is not set up.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(s_started);
        FileManagerParam param;
        // The present parameters are read first, so the fields not assigned below keep the file
        // manager's own values.
        files.GetParam(param);
        param.cachePath = testsupport::PathOf(m_dir + "/cache");
        param.userName = ZTString(kVfsUser);
        param.password = ZTString(kVfsPassword);
        // The port is known once the server has started, so the address is put together here for
        // each test and not held as a constant.
        param.hostUrl = ZTString(("http://127.0.0.1:" + std::to_string(s_server->port) + "/servlet/vfs").c_str());
        param.cacheEntries = 200;
        param.numberOfFileVersions = 1;
        param.timeout = 10;
        param.tryLater = 0;
        // The file manager must be initialized before the connector is given it, since the tests
        // fetch files through the connector straight away.
        ASSERT_EQ(files.Initialize(param, nullptr, nullptr), 0) << log.All();
        ASSERT_EQ(MakeConnector(), 0) << log.All();
        // The file manager belongs to the fixture, and the connector is merely pointed at it. A
        // test that calls MakeConnector again has to repeat this call, because the new connector
        // does not know the file manager yet.
        connector->SetFileManager(&files);
    }

    // The local file a path of the system names.
    static std::string Local(const ZTWPath &path) {
        // The text is taken in the platform's form as UTF-16 with an explicit length, then mapped
        // to a path that the standard file functions and Magick++ can open on the machine running
        // the test.
        const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
        std::string local;
        psys::MapToLocalPath(std::u16string(text.GetText(), size_t(text.GetLength())), local);
        return local;
    }

    // Checks the size and the colour of the centre pixel, which tells the red test images from the
    // blue ones. For 1200 x 800 that is the pixel at 600, 400. The tolerance of 0.05 leaves room
    // for the small colour shifts of JPEG. A file that cannot be read ends this helper, not the
    // calling test.
    static void ExpectImage(const std::string &path, size_t width, size_t height, bool red) {
        Magick::Image image;
        ASSERT_NO_THROW(image.read(path)) << path;
        EXPECT_EQ(image.columns(), width);
        EXPECT_EQ(image.rows(), height);
        const Magick::ColorRGB pixel = image.pixelColor(width / 2, height / 2);
        EXPECT_NEAR(pixel.red(), red ? 1.0 : 0.0, 0.05) << path;
        EXPECT_NEAR(pixel.blue(), red ? 0.0 : 1.0, 0.05) << path;
    }

    FileManager files;
    static inline testsupport::TempFolder *s_folder = nullptr;
    static inline servicestest::StandinServer *s_server = nullptr;
    static inline bool s_started = false;
};

TEST_F(ConnectorFilesTest, EachKindComesFromTheFileServerInTheVersionTheAssetRowNames) {
    // OpenPicture hands the picture to the caller, so a unique_ptr takes it over at once and frees
    // it even when a later ASSERT leaves the test.
    ZTPict2 *opened = nullptr;
    ASSERT_EQ(connector->OpenPicture(kKettle, opened), 0);
    std::unique_ptr<ZTPict2> kettle(opened);
    // The three kinds have different sizes, so a file fetched as the wrong kind shows up in its
    // measures.
    const struct {
        int32_t kind;
        size_t width, height;
    } cases[] = {{ZTPict2::kKindHighRes, 1200, 800}, {ZTPict2::kKindFpo, 300, 200}, {ZTPict2::kKindPreview, 600, 400}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        ZTWPath path;
        ASSERT_EQ(kettle->GetAccessPath(c.kind, path), 0) << log.All();
        const std::string local = Local(path);
        ASSERT_TRUE(fs::is_regular_file(local)) << local;
        // Red: the current version 2, not the blue version 1 beside it.
        ExpectImage(local, c.width, c.height, true);
        // The file manager numbers its files differently from the picture kinds: the
        // high-resolution file is 4, the FPO 11 and the preview 3. The later tests use the same
        // numbers in GetCachePath and Get.
        EXPECT_EQ(fs::path(local).parent_path(), fs::path(Local(files.GetCacheFolder(c.kind == 2   ? 4
                                                                                     : c.kind == 3 ? 11
                                                                                                   : 3))));
    }
    // The high-resolution file is named with the asset's extension in the cache.
    ZTWPath hires;
    ASSERT_EQ(kettle->GetAccessPath(ZTPict2::kKindHighRes, hires), 0);
    EXPECT_EQ(fs::path(Local(hires)).extension(), ".jpg") << Local(hires);

    // The file size measured is the row's.
    EXPECT_EQ(static_cast<uintmax_t>(kettle->GetFileSize()), fs::file_size(Local(hires)));
    // GetAccessPath has no file to name for the kettle's thumbnail and says so with a code of its
    // own. Transfer, in the next test, does write a thumbnail out.
    ZTWPath thumbnail;
    EXPECT_EQ(kettle->GetAccessPath(ZTPict2::kKindThumbnail, thumbnail), PictErr::NO_THUMBNAIL);
}

// Transfer is tried on a target that exists and on one that does not, for a kind held as a file on
// the server and for the thumbnail. The teapot's images are blue, so they cannot be mistaken for
// the kettle's.
TEST_F(ConnectorFilesTest, TransferCopiesAKindOntoTheTargetReplacingWhatIsThere) {
    ZTPict2 *opened = nullptr;
    ASSERT_EQ(connector->OpenPicture(kTeapot, opened), 0);
    std::unique_ptr<ZTPict2> teapot(opened);
    const std::string target = m_dir + "/out/teapot.tif";
    fs::create_directories(m_dir + "/out");
    // The temporary stream closes at the end of the statement, so the old content is on disk
    // before Transfer has to replace it.
    std::ofstream(target) << "an older file";
    // The log line counted below is expected with the trace switched on.
    pictures->trace = true;
    ASSERT_EQ(teapot->Transfer(ZTPict2::kKindHighRes, testsupport::PathOf(target), 0), 0) << log.All();
    ExpectImage(target, 640, 480, false);
    EXPECT_EQ(log.Count("Transfer HighRes (Key: 16100002) from "), 1) << log.All();

    const std::string thumb = m_dir + "/out/thumb.jpg";
    ASSERT_EQ(teapot->Transfer(ZTPict2::kKindThumbnail, testsupport::PathOf(thumb), 0), 0) << log.All();
    ExpectImage(thumb, 120, 90, false);

    // An image whose files the store does not hold reports the file server's error.
    ASSERT_EQ(connector->OpenPicture(kNoFiles, opened), 0);
    // The variable opened is used a second time. That loses nothing, because teapot already owns
    // the first picture.
    std::unique_ptr<ZTPict2> lost(opened);
    ZTWPath path;
    EXPECT_NE(lost->GetAccessPath(ZTPict2::kKindHighRes, path), 0);
}

// First the file of an asset is cached and its row removed, then the statements for a batch of one
// key are counted as a measure, and last a batch of three keys, the lost one among them, must send
// the same number and clear the cached file.
TEST_F(ConnectorFilesTest, ABatchWithAKeyTheDatabaseNoLongerHoldsDeletesItsCachedFiles) {
    ZTWPath cached;
    ZTPict2 *opened = nullptr;
    ASSERT_EQ(connector->OpenPicture(kTeapot, opened), 0);
    std::unique_ptr<ZTPict2> teapot(opened);
    ASSERT_EQ(teapot->GetAccessPath(ZTPict2::kKindHighRes, cached), 0);
    ASSERT_TRUE(fs::exists(Local(cached)));
    // The picture is released before its connector is replaced below.
    teapot.reset();
    // The asset goes from the database while its file is still cached; a new connector (the
    // next login) has no record of it.
    Sql("DELETE FROM bld WHERE bldkeyi = " + std::to_string(kTeapot));
    ASSERT_EQ(LoginAgain(true), 0) << log.All();
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    connector->SetFileManager(&files);

    // The reads of a batch do not grow with its keys: as many statements for three keys as for one.
    auto statementsOf = [](size_t from, const std::string &table) {
        // Counts the statements sent since position from that read the given table. A statement is
        // put in lower case first, so "SELECT ... FROM bld" matches "from bld", and it counts once
        // however often it names the table. The start is capped at the length of the list: a
        // position beyond its end gives zero instead of an iterator out of range.
        const std::vector<std::string> sent = sybtest::Standin::Get().Statements();
        return std::count_if(sent.begin() + static_cast<long>(std::min(from, sent.size())), sent.end(),
                             [&](std::string s) {
                                 std::transform(s.begin(), s.end(), s.begin(), ::tolower);
                                 return s.find("from " + table) != std::string::npos;
                             });
    };
    const char *const tables[] = {"bld", "wob", "bfl"};
    // The position in the statement list before the batch. What was sent earlier, by the login for
    // example, is left out of the count.
    const size_t one = sybtest::Standin::Get().Statements().size();
    ZTKeyArr single;
    ASSERT_EQ(single.Add(kDeleted), 0);
    ASSERT_EQ(connector->LoadRecords(single), 0) << log.All();
    long forOne[3];
    for (int t = 0; t < 3; ++t) {
        forOne[t] = statementsOf(one, tables[t]);
        // At least one read per table is required. Otherwise the comparison with the larger batch
        // could hold as zero against zero and prove nothing.
        EXPECT_GE(forOne[t], 1) << tables[t];
    }
    connector->ReloadRecords(nullptr); // nothing cached is read from the managers' caches below
    ASSERT_EQ(LoginAgain(true), 0) << log.All();
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    connector->SetFileManager(&files);

    // Taken after the new login and connector, so their statements do not count towards the batch
    // of three.
    const size_t three = sybtest::Standin::Get().Statements().size();
    ZTKeyArr keys;
    for (int32_t key : {kKettle, kTeapot, kDeleted})
        ASSERT_EQ(keys.Add(key), 0);
    // Had the reads been made key by key, three keys would give about three times the statements
    // counted for one, and the comparison below would fail.
    ASSERT_EQ(connector->PreloadPictures(keys), 0) << log.All();
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(statementsOf(three, tables[t]), forOne[t]) << tables[t];
    EXPECT_FALSE(fs::exists(Local(cached))) << "the forgotten asset's cached file is deleted";
    // The teapot's row is gone, so it gets no record. The other two keys still have rows and must
    // not suffer from the unknown key in their batch.
    EXPECT_EQ(connector->FindRecord(kTeapot), nullptr);
    EXPECT_NE(connector->FindRecord(kKettle), nullptr);
    EXPECT_NE(connector->FindRecord(kDeleted), nullptr);
}

// A test image of a size and resolution, written where the test says.
void WriteImage(const std::string &path, size_t width, size_t height, double dpi) {
    // The image is plain red, which is what ExpectImage checks for when its last argument is true.
    Magick::Image image(Magick::Geometry(width, height), Magick::Color("red"));
    // The unit is set along with the density, so that the number means dots per inch. A fraction
    // in dpi is cut off by the conversion to size_t. The file format follows from the extension of
    // the path.
    image.resolutionUnits(Magick::PixelsPerInchResolution);
    image.density(Magick::Geometry(size_t(dpi), size_t(dpi)));
    image.write(path);
}

// An asset type whose flat FPO has at most 72 dpi at quality 80.
constexpr int32_t kFlatFpoType = 16100902;

// Each result is looked for in four places: the row passed in, the connector's cached record, the
// database and the file server. Previews come first, then a flat FPO, then the FPO of a one-bit
// image.
TEST_F(ConnectorFilesTest, PreviewAndFlatFpoAreMadeStoredOnTheServerAndShownInTheRowAndTheRecord) {
    ZentPict2 *record = nullptr;
    ASSERT_EQ(connector->GetRecord(kKettle, record), 0) << log.All();
    bldData row;
    ASSERT_TRUE(connector->GetRecordRow(kKettle, row));
    // Read before any preview is made and used for both rounds, so a new preview has to replace
    // the file under the same version and not open another one.
    const int32_t previewVersion = row.bldpvni;

    // Each source is followed by the preview expected of it. The small one is enlarged, 100 x 50
    // to 200 x 100, and the large one reduced, 1200 x 900 to 600 x 450. The proportions stay as
    // they are.
    const struct {
        size_t w, h;
        size_t pw, ph;
    } previews[] = {{100, 50, 200, 100}, {1200, 900, 600, 450}};
    for (const auto &c : previews) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const std::string source = m_dir + "/source-" + std::to_string(c.w) + ".png";
        WriteImage(source, c.w, c.h, 72);
        // Emptied in every round, so that a value found afterwards must come from this
        // CreatePreview and not from the demo row or the round before.
        row.bldpvwd.SetNull();
        ASSERT_EQ(connector->CreatePreview(row, testsupport::PathOf(source)), 0) << log.All();
        const ZTWPath made = files.GetCachePath(kKettle, 3, previewVersion);
        std::string local = Local(made);
        // The extension in the cache path is replaced by that of the format expected to be
        // written. If the text has no dot, rfind gives npos, substr keeps all of it and the
        // extension is simply added.
        local = local.substr(0, local.rfind('.')) + ".jpg";
        ExpectImage(local, c.pw, c.ph, true);
        EXPECT_FALSE(row.bldpvwd.IsNull());
        EXPECT_EQ(row.bldpths, -1);
        // The cached record and the database have the new values.
        bldData cached;
        ASSERT_TRUE(connector->GetRecordRow(kKettle, cached));
        EXPECT_EQ(cached.bldpths, -1);
        EXPECT_FALSE(cached.bldpvwd.IsNull());
        bldData stored;
        // Loaded through a manager made for this call, so the values come by another way than the
        // connector's own record.
        ASSERT_EQ(ClientBldMgr(factory).LoadByKey(bldKeyObj(kKettle), stored), 0);
        EXPECT_EQ(stored.bldpths, -1);
        // The file server has it: a fresh fetch after the cache lost it gives the new preview.
        fs::remove(local);
        ZTWPath fetched;
        ASSERT_EQ(files.Get(kKettle, 3, fetched, previewVersion, 0, 0, nullptr), 0) << log.All();
        ExpectImage(Local(fetched), c.pw, c.ph, true);
    }

    // The flat FPO: 1500 x 1000 at 300 dpi with 72 dpi at most gives 360 x 240 at 72 dpi.
    const std::string hires = m_dir + "/hires.tif";
    WriteImage(hires, 1500, 1000, 300);
    // The date is emptied and the flag set to 1, the opposite of what is expected, so both checks
    // after the call prove a change.
    row.bldfpod.SetNull();
    row.bldldhs = 1;
    row.bldbtykeyi = kFlatFpoType;
    ASSERT_EQ(connector->CreateFpo(row, testsupport::PathOf(hires)), 0) << log.All();
    // The version is read from the row after CreateFpo, so the path follows whatever version the
    // call left there.
    std::string fpo = Local(files.GetCachePath(kKettle, 11, row.bldfvni));
    fpo = fpo.substr(0, fpo.rfind('.')) + ".jpg";
    ExpectImage(fpo, 360, 240, true);
    Magick::Image written;
    written.read(fpo);
    // The pixel size alone would not show the resolution noted in the file, which is therefore
    // read back. Half a dot of tolerance covers rounding in the file's units.
    EXPECT_NEAR(written.xResolution(), 72.0, 0.5);
    EXPECT_FALSE(row.bldfpod.IsNull());
    EXPECT_EQ(row.bldldhs, 0); // 24 bits, no PDF, a type that does not ask for it
    bldData cached;
    ASSERT_TRUE(connector->GetRecordRow(kKettle, cached));
    EXPECT_FALSE(cached.bldfpod.IsNull());

    // A one-bit image is placed in high resolution.
    row.blddeps = 1;
    ASSERT_EQ(connector->CreateFpo(row, testsupport::PathOf(hires)), 0) << log.All();
    EXPECT_EQ(row.bldldhs, 1);
    bldData stored;
    ASSERT_EQ(ClientBldMgr(factory).LoadByKey(bldKeyObj(kKettle), stored), 0);
    EXPECT_EQ(stored.bldldhs, 1);
}

#ifdef VESK_IMAGECONVERTER
// A type that makes its FPO like the high resolution file: the image converter writes it in the
// source's form at the type's resolution; it is stored on the server and noted in the row.
TEST_F(ConnectorFilesTest, AConvertedFpoIsMadeByTheImageConverterAtTheTypesResolution) {
    testsupport::ImageConverterProgram converter(VESK_IMAGECONVERTER, m_dir + "/tools");
    ASSERT_TRUE(converter.Ok());
    // The 150 in btyfprs is the resolution the finished file and the log line must show. The 1 in
    // btyffhs sets this type apart from the flat one.
    Sql("INSERT INTO bty (btykeyi, btybezc, btyarcs, btyprts, btyfprs, btyldhs, btyffhs, btyquas, btypvss) VALUES "
        "(16100904, 'Kitchen photo converted', 0, 0, 150, 0, 1, 80, 0)");
    // The type was put straight into the database, so a new login and a new connector are made
    // before it is used.
    ASSERT_EQ(LoginAgain(), 0) << log.All();
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    connector->SetFileManager(&files);
    pictures->trace = true;

    bldData row;
    ASSERT_TRUE(connector->GetRecordRow(kKettle, row));
    row.bldbtykeyi = 16100904;
    row.bldfpod.SetNull();
    row.bldldhs = 1;
    const std::string hires = m_dir + "/hires.tif";
    WriteImage(hires, 1500, 1000, 300);
    ASSERT_EQ(connector->CreateFpo(row, testsupport::PathOf(hires)), 0) << log.All();

    std::string fpo = Local(files.GetCachePath(kKettle, 11, row.bldfvni));
    fpo = fpo.substr(0, fpo.rfind('.')) + ".tif";
    // The converted file keeps all 1500 x 1000 pixels of the source and changes in resolution from
    // 300 to 150. The flat FPO of the same source is scaled down to 360 x 240 instead.
    ExpectImage(fpo, 1500, 1000, true);
    Magick::Image written;
    written.read(fpo);
    EXPECT_NEAR(written.xResolution(), 150.0, 0.5);
    EXPECT_EQ(log.Count(" like highres (res = 150 %"), 1) << log.All();
    EXPECT_FALSE(row.bldfpod.IsNull());
    EXPECT_EQ(row.bldldhs, 0);
    bldData stored;
    ASSERT_EQ(ClientBldMgr(factory).LoadByKey(bldKeyObj(kKettle), stored), 0);
    EXPECT_FALSE(stored.bldfpod.IsNull());
    // The server has it: a fetch after the cache lost it gives the converted file.
    fs::remove(fpo);
    ZTWPath fetched;
    // The converted file was removed from the cache just before, so this answer comes from the
    // server, and it must carry the resolution of the type and not of the source.
    ASSERT_EQ(files.Get(kKettle, 11, fetched, row.bldfvni, 0, 0, nullptr), 0) << log.All();
    Magick::Image again;
    again.read(Local(fetched));
    EXPECT_NEAR(again.xResolution(), 150.0, 0.5);
}
#endif

TEST_F(ConnectorFilesTest, ASourceThatIsNoImageChangesNothing) {
    bldData row;
    ASSERT_TRUE(connector->GetRecordRow(kKettle, row));
    // A copy of the row as read. The four calls below work on the same row, so a change made by
    // any of them would show against it.
    const bldData before(row);
    // A source that is missing or no image: its code, the row and the database untouched.
    const std::string text = m_dir + "/text.png";
    // The name says PNG but the content is plain text, so the refusal must come from reading the
    // file and not from its extension.
    std::ofstream(text) << "no image";
    const struct {
        std::string source;
        int32_t code;
    } cases[] = {{m_dir + "/none.png", ZTErr::FILE_NOTFOUND}, {text, ZTErr::DATA_FORMUNSUPP}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(connector->CreatePreview(row, testsupport::PathOf(c.source)), c.code);
        EXPECT_EQ(connector->CreateFpo(row, testsupport::PathOf(c.source)), c.code);
        EXPECT_EQ(row.bldpvwd.IsNull(), before.bldpvwd.IsNull());
        EXPECT_EQ(row.bldfpod.IsNull(), before.bldfpod.IsNull());
        EXPECT_EQ(row.bldpths, before.bldpths);
        EXPECT_EQ(row.bldldhs, before.bldldhs);
    }
    bldData stored;
    ASSERT_EQ(ClientBldMgr(factory).LoadByKey(bldKeyObj(kKettle), stored), 0);
    EXPECT_EQ(stored.bldpvwd.IsNull(), before.bldpvwd.IsNull());
}

// The asset server's side of a job, played by the test between the waits' reads: what happens
// at which read.
class ImportJobsTest : public ConnectorFilesTest {
protected:
    // The base fixture's connector is replaced by one with a known key prefix and with the job
    // clock, which lets the waits for a job pass without real time.
    void SetUp() override {
        ConnectorFilesTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(Reconfigure({{u"KeyPrefix", u"IMG-"}}), 0) << log.All();
        ASSERT_EQ(testsupport::Narrow(connector->KeyPrefix(), 65001), "IMG-");
        // Only the jobs of the test in this copy.
        Sql("DELETE FROM tsj WHERE tsjtyps = 15");
    }

    // A connector configured with the standard connector's settings changed as given.
    int32_t Reconfigure(std::initializer_list<std::pair<const char16_t *, const char16_t *>> settings,
                        const char *sectionName = "ZentPicCon") {
        connector.reset();
        connector = std::make_unique<ZentPictCon2>(pictures.get(), factory, ZTWString(u"6.0"), ZTWPath(), ZTWString(),
                                                   nullptr, ZTWPath());
        ZTWConfig *central = nullptr;
        int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
        if (rc)
            return rc;
        // The central configuration is not the connector's own, so the section selected in it is
        // remembered and put back after the settings are written.
        const ZTWString section = central->GetSection();
        central->SetSectionA(sectionName, 0);
        // The store answers 1 for a key it adds.
        for (const auto &setting : settings)
            (void)central->SetString(ZTWString(setting.first), ZTWString(setting.second));
        (void)central->SetSection(section);
        // Configure reads the settings, so it must come after they have been written.
        rc = connector->Configure(central);
        connector->SetFileManager(&files);
        // The connector calls this in place of sleeping. Like the file manager, it has to be set
        // on each new connector; without it the waits would not reach OnSleep.
        connector->SetJobClock([this](uint32_t ms) { OnSleep(ms); }, nullptr);
        return rc;
    }

    // Runs in each wait of the connector and plays the server's part. At wait number finishAt the
    // job is ended, either by the asset server or by an update of the job row. With finishAt 2 the
    // first wait changes nothing and the connector sees the end after the second. With 0 the job
    // is never ended, since the count is already 1 at the first comparison.
    void OnSleep(uint32_t ms) {
        EXPECT_EQ(ms, 1000u);
        ++sleeps;
        if (sleeps == finishAt && assets)
            EXPECT_EQ(assets->Control("assets run").rfind("done ", 0), 0u);
        else if (sleeps == finishAt)
            Sql("UPDATE tsj SET tsjstas = " + std::to_string(endState) + ", tsjlf1i = " + std::to_string(created) +
                ", tsjerrc = 'boom' WHERE tsjtyps = 15");
    }

    std::string Photo(const std::string &name) {
        const std::string path = m_dir + "/user/" + name;
        fs::create_directories(m_dir + "/user");
        // The measures are larger than those of the demo images, so 3000 x 2000 at 300 dpi in a
        // row can be traced to this file.
        WriteImage(path, 3000, 2000, 300);
        return path;
    }

    // The one job row the connector inserted: its key, state, user and record.
    struct Job {
        // Key 0 stands for no job and is what OnlyJob returns when the table holds none.
        int32_t key = 0;
        int16_t type = 0, state = 0;
        std::string user, record;
    };
    Job OnlyJob() {
        Job job;
        tsjData row;
        // The key is asked of the database file directly, then the row is loaded by the job
        // manager. An empty answer means that no job was inserted.
        const std::string key = testsupport::QueryText(m_file, "SELECT tsjkeyi FROM tsj WHERE tsjtyps = 15");
        if (key.empty())
            return job;
        EXPECT_EQ(ClientTsjMgr(factory).LoadByKey(tsjKeyObj(std::stoi(key)), row), 0);
        job.key = row.tsjkeyi;
        job.type = row.tsjtyps;
        job.state = row.tsjstas;
        job.user = testsupport::Narrow(row.tsjnlbc, 65001);
        // The record is copied by its size, as the field holds bytes with a length and need not
        // end in a null character.
        job.record.assign(reinterpret_cast<const char *>(row.tsjmemb.GetData()), row.tsjmemb.GetSize());
        return job;
    }

    // The stand-in's asset server on this test's database, when a test works its jobs off there.
    servicestest::StandinServer *assets = nullptr;
    // Counts the waits since the start of the test. A test that imports several times sets it back
    // to 0, or finishAt would not be met again.
    int32_t sleeps = 0;
    int32_t finishAt = 2;
    // 5 is the state of a job done. The tests below expect 4, 7 and 10 to end the wait as failed,
    // while 3 belongs to a job still open.
    int32_t endState = 5;
    // The key written to tsjlf1i at the end of the job, from which the connector learns which
    // asset was made.
    int32_t created = 16100070;
};

TEST_F(ImportJobsTest, ANewFileFillsTheTemplateAndGoesToTheServerAsAJobWithItsRecord) {
    const std::string photo = Photo("photo.jpg");
    const ZTWPath source = testsupport::PathOf(photo);
    ASSERT_EQ(connector->SetNewPictureFile(nullptr, &source), 0) << log.All();
    // This is the connector's own import row and not a copy. What is changed in it below goes into
    // the next InsertPicture without being handed over.
    bldData *row = connector->GetImportRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->bldbrei, 3000);
    EXPECT_EQ(row->bldhoei, 2000);
    EXPECT_EQ(row->bldaufi, 300);
    EXPECT_EQ(testsupport::Narrow(row->bldfnmc, 65001), "photo.jpg");
    EXPECT_EQ(testsupport::Narrow(row->bldbezc, 65001), "photo");
    EXPECT_EQ(testsupport::Narrow(row->blderbc, 65001), "EDITOR");
    EXPECT_EQ(row->bldfszi, int32_t(fs::file_size(photo)));

    // A title of "#" asks for one made from the key prefix: with the prefix "IMG-" the record is
    // expected to say "IMG-00".
    row->bldbezc = ZTWString(u"#");
    row->bldbtykeyi = 16100900;
    int32_t jobKey = 0;
    ASSERT_EQ(connector->InsertPicture(testsupport::PathOf(photo), ZTWString(), jobKey, 1, 0), 0) << log.All();
    const Job job = OnlyJob();
    ASSERT_NE(job.key, 0);
    EXPECT_EQ(jobKey, job.key);
    EXPECT_EQ(job.type, 15);
    EXPECT_EQ(job.state, 2);
    EXPECT_EQ(job.user, "EDITOR");
    // The record as written for the row the job was made from.
    bldData expected(*row);
    expected.bldfnmc = ZTWString(u"photo.jpg");
    expected.bldbezc = ZTWString(u"IMG-00");
    ZTString record;
    ASSERT_EQ(ZentPictCon2::WriteMediaImportData(expected, wobData(), ZTWString(u"EDITOR"), ZTKeyArr(), ZTKeyArr(),
                                                 ZTKeyArr(), ZTKeyArr(), record),
              0);
    EXPECT_EQ(job.record, std::string(record.GetText()));
    EXPECT_NE(job.record.find("<EnforcedName>IMG-00</EnforcedName>"), std::string::npos) << job.record;
    // The uploaded file is on the server under the job key.
    fs::remove_all(Local(files.GetCacheFolder(19)));
    ZTWPath uploaded;
    // The upload is filed as type 19 under the job's key, with version 0, because there is no
    // asset key yet. The cache folder was emptied first, so the file has to come from the server.
    ASSERT_EQ(files.Get(job.key, 19, uploaded, 0, 0, 0, nullptr), 0) << log.All();
    EXPECT_EQ(fs::file_size(Local(uploaded)), fs::file_size(photo));
}

// A new version of an asset describes that asset: one whose row cannot be read takes none of
// the import template's values.
TEST_F(ImportJobsTest, ANewVersionOfAnAssetThatCannotBeReadTakesNothingOfTheTemplate) {
    const std::string photo = Photo("photo.jpg");
    const ZTWPath source = testsupport::PathOf(photo);
    ASSERT_EQ(connector->SetNewPictureFile(nullptr, &source), 0) << log.All();
    bldData *row = connector->GetImportRow();
    ASSERT_NE(row, nullptr);
    // The type and the info text are marks: neither may turn up in the record of the job.
    row->bldbtykeyi = 16100900;
    row->bldinfc = ZTWString(u"template info");
    constexpr int32_t kUnknown = 16109997;
    int32_t jobKey = 0;
    // The last argument is the asset the file is a new version of. No row can be read for this
    // key, yet the job is still made and names the key as VariantOf.
    ASSERT_EQ(connector->InsertPicture(source, ZTWString(), jobKey, 1, kUnknown), 0) << log.All();
    const Job job = OnlyJob();
    EXPECT_NE(job.record.find("<VariantOf>16109997</VariantOf>"), std::string::npos) << job.record;
    EXPECT_EQ(job.record.find("16100900"), std::string::npos) << job.record;
    EXPECT_EQ(job.record.find("template info"), std::string::npos) << job.record;
}

TEST_F(ImportJobsTest, TheImportWaitsForTheServerAndTakesTheNewAssetsRow) {
    // The server's new asset: a copy of the kettle under a new key.
    Sql("INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldfnmc, bldbrei, bldhoei, blddels, bldpvni, bldfvni) "
        "VALUES (16100070, 16100900, 'IMG-161000700', 1, 'red-kettle.jpg', 3000, 2000, 0, 1, 1)");
    const std::string photo = Photo("scan.jpg");
    int32_t newKey = 0;
    ASSERT_EQ(connector->ImportAsset(testsupport::PathOf(photo), kKettle, newKey, 0), 0) << log.All();
    EXPECT_EQ(newKey, 16100070);
    // The job ends at the second wait, the fixture's default. A larger count would mean that the
    // connector waited on after the job was done.
    EXPECT_EQ(sleeps, 2);
    // After the import the row that served as the template holds the row of the new asset, which
    // the server and not the connector wrote.
    EXPECT_EQ(connector->GetImportRow()->bldkeyi, 16100070);
    EXPECT_NE(connector->FindRecord(16100070), nullptr);
    // A variant of the kettle.
    EXPECT_NE(OnlyJob().record.find("<VariantOf>16100001</VariantOf>"), std::string::npos);
}

TEST_F(ImportJobsTest, AFailedOrEndlessJobEndsTheWaitWithItsCode) {
    // The first two cases end the job at wait 3 and wait 1. The third never does, so the connector
    // gives up after 300 waits of 1000 ms, five minutes in real time, and reports the job as open
    // and not as failed. Its endState is not used, because finishAt is 0.
    const struct {
        const char *name;
        int32_t finishAt, endState, result, sleeps;
    } cases[] = {
        {"failed", 3, 4, PictErr::ASSET_JOB_FAILED, 3},
        {"cancelled", 1, 7, PictErr::ASSET_JOB_FAILED, 1},
        {"never ends", 0, 3, PictErr::ASSET_JOB_OPEN, 300},
    };
    const std::string photo = Photo("scan.jpg");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM tsj WHERE tsjtyps = 15");
        sleeps = 0;
        finishAt = c.finishAt;
        endState = c.endState;
        // Starts at -1, so the 0 checked below must have been written by ImportAsset even though
        // it failed.
        int32_t newKey = -1;
        EXPECT_EQ(connector->ImportAsset(testsupport::PathOf(photo), kKettle, newKey, 0), c.result);
        EXPECT_EQ(newKey, 0);
        EXPECT_EQ(sleeps, c.sleeps);
        if (c.endState == 4) {
            ZTString detail;
            ASSERT_NE(SubErrHand::GetInstance(), nullptr);
            // The text the server left in tsjerrc can be had from the error handler under the
            // failure code, so the user can be told the reason.
            EXPECT_EQ(SubErrHand::GetInstance()->GetErrorText(PictErr::ASSET_JOB_FAILED, detail), 1);
            EXPECT_EQ(std::string(detail.GetText()), "boom");
        }
    }
}

TEST_F(ImportJobsTest, DoublesAndTakenNamesAreRefusedAndTheUsersFolderStaysAsItWas) {
    ASSERT_EQ(Reconfigure({{u"UniqueFileNames", u"1"}, {u"CheckForDoubles", u"1"}}), 0) << log.All();
    ASSERT_TRUE(connector->UniqueFileNames());
    ASSERT_TRUE(connector->CheckForDoubles());
    // The file gets the name the kettle already has, which makes the first insert fail on the
    // name.
    const std::string photo = Photo("red-kettle.jpg");
    int32_t crc = 0;
    // The checksum is worked out here and then written to the teapot's row, so that the user's
    // file looks like one the database already holds.
    ASSERT_EQ(ZentPictCon2::FileChecksum(testsupport::PathOf(photo), crc), 0);
    int32_t jobKey = -1;
    // The name the kettle has.
    EXPECT_EQ(connector->InsertPicture(testsupport::PathOf(photo), ZTWString(), jobKey, 1, 0),
              PictErr::FILE_NAME_TAKEN);
    // A refused insert sets the key to 0, replacing the -1 from above.
    EXPECT_EQ(jobKey, 0);
    // The same file as an asset already holds.
    Sql("UPDATE bld SET bldchki = " + std::to_string(crc) + " WHERE bldkeyi = 16100002");
    // With the free name "other.jpg" the file gets past the check of names, so the refusal can be
    // put down to the checksum. After both refusals there is no job in the table.
    EXPECT_EQ(connector->InsertPicture(testsupport::PathOf(photo), ZTWString(u"other.jpg"), jobKey, 1, 0),
              PictErr::DOUBLE_CHECKSUM);
    EXPECT_EQ(OnlyJob().key, 0);

    // A variant under the unique name: the copy in the upload folder has it, the user's file
    // keeps its own.
    Sql("UPDATE bld SET bldchki = 0 WHERE bldkeyi = 16100002");
    // The job may fail at the first wait, as the checks below concern the copy and the record,
    // both made before the wait begins.
    finishAt = 1;
    endState = 4;
    int32_t newKey = 0;
    // The last argument asks for a unique name, so "red-kettle.jpg" becomes "red-kettle#1.jpg" and
    // the import is not refused for its name as the insert above was.
    EXPECT_EQ(connector->ImportAsset(testsupport::PathOf(photo), kKettle, newKey, 1), PictErr::ASSET_JOB_FAILED);
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(m_dir + "/user"))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"red-kettle.jpg"});
    EXPECT_TRUE(fs::exists(Local(files.GetCacheFolder(19)) + "/red-kettle#1.jpg"));
    EXPECT_NE(OnlyJob().record.find("<File>red-kettle#1.jpg</File>"), std::string::npos) << OnlyJob().record;
}

TEST_F(ImportJobsTest, AnUpdateSendsTheNewFileAndRefreshesTheRecord) {
    ZentPict2 *record = nullptr;
    // Brings the kettle into the connector's cache with its old values. The row read at the end
    // can show version 3 only if UpdateAsset renews that record.
    ASSERT_EQ(connector->GetRecord(kKettle, record), 0);
    const std::string photo = Photo("new.jpg");
    // The server writes the new version and measures.
    Sql("UPDATE bld SET bldvnrs = 3, bldbrei = 3000, bldhoei = 2000 WHERE bldkeyi = 16100001");
    finishAt = 1;
    ASSERT_EQ(connector->UpdateAsset(kKettle, testsupport::PathOf(photo), 0, 0), 0) << log.All();
    const Job job = OnlyJob();
    // The record of an update names its target and carries no other values of the asset. It is
    // compared as a whole, so an added element fails the test as well.
    EXPECT_EQ(job.record,
              std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MediaUpdateData><File>new.jpg</File>"
                          "<Target>16100001</Target><User>EDITOR</User></MediaUpdateData>"));
    bldData row;
    ASSERT_TRUE(connector->GetRecordRow(kKettle, row));
    EXPECT_EQ(row.bldvnrs, 3);
    EXPECT_EQ(row.bldbrei, 3000);
}

TEST_F(ConnectorFilesTest, ACopyIsANewAssetWithTheTemplatesValuesItsThumbnailAndFiles) {
    // The template is the kettle's row with another title. It is set once and serves the failed
    // copy and the three that follow.
    bldData copyTemplate;
    ASSERT_TRUE(connector->GetRecordRow(kKettle, copyTemplate));
    copyTemplate.bldbezc = ZTWString(u"Copied kettle");
    connector->SetCopyTemplate(copyTemplate);
    const std::string before = testsupport::QueryText(m_file, "SELECT COUNT(*) FROM bld");
    const int32_t cached = connector->GetRecordCount();

    // A failure in the middle: no row, no cached record, no key handed out.
    Sql("CREATE TRIGGER refuse_thumbnail BEFORE INSERT ON thn WHEN NEW.thnobjkeyi <> 16100001 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The trigger refuses a thumbnail row for any asset but the kettle, so the copy fails at its
    // thumbnail. A row for the copy that had been inserted by then must be taken back, which the
    // counts of rows and of cached records show.
    int32_t newKey = -1;
    EXPECT_NE(connector->CopyPicture(kKettle, 0, newKey, 0, 1), 0);
    EXPECT_EQ(newKey, 0);
    EXPECT_EQ(testsupport::QueryText(m_file, "SELECT COUNT(*) FROM bld"), before);
    EXPECT_EQ(connector->GetRecordCount(), cached);
    Sql("DROP TRIGGER refuse_thumbnail");

    // The cases cover the ways to name the copied file. If the new key were 16100100, the names
    // would be "red-kettle#1.jpg", "16100100#1.jpg" and plain "16100100". The first case also
    // makes the copy a variant, so its bldbldkeyi is the kettle's key and not 0.
    const struct {
        const char *name;
        int32_t nameByKey, keyOnly, asVariant;
    } cases[] = {{"made unique, as variant", 0, 0, 1}, {"named by key", 1, 0, 0}, {"key only", 0, 1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(connector->CopyPicture(kKettle, c.nameByKey, newKey, c.keyOnly, c.asVariant), 0) << log.All();
        ASSERT_NE(newKey, 0);
        bldData copy;
        ASSERT_EQ(ClientBldMgr(factory).LoadByKey(bldKeyObj(newKey), copy), 0);
        EXPECT_EQ(testsupport::Narrow(copy.bldbezc, 65001), "Copied kettle");
        EXPECT_EQ(testsupport::Narrow(copy.blderbc, 65001), "EDITOR");
        EXPECT_EQ(copy.bldbldkeyi, c.asVariant ? kKettle : 0);
        const std::string key = std::to_string(newKey);
        const std::string expectedName = c.keyOnly ? key : c.nameByKey ? key + "#1.jpg" : "red-kettle#1.jpg";
        EXPECT_EQ(testsupport::Narrow(copy.bldfnmc, 65001), expectedName);
        // The cached record of the copy, its thumbnail row and its high-resolution file.
        bldData cached;
        EXPECT_TRUE(connector->GetRecordRow(newKey, cached));
        EXPECT_EQ(testsupport::QueryText(m_file, "SELECT COUNT(*) FROM thn WHERE thntyps = 6 AND thnobjkeyi = " + key),
                  "1");
        // The file is looked for under the version in the copy's own row, and must be the full
        // 1200 x 800 image of the kettle.
        const std::string hires = Local(files.GetCachePath(newKey, 4, copy.bldvnrs));
        ExpectImage(hires.substr(0, hires.rfind('.')) + ".jpg", 1200, 800, true);
    }

    // Deleting marks the row and the cached record and removes the cached files.
    const std::string hires = Local(files.GetCachePath(newKey, 4, 2));
    ASSERT_EQ(connector->DeletePicture(newKey), 0) << log.All();
    bldData deleted;
    // The row can still be loaded after the deletion: it is marked with blddels and the user's
    // name, not removed. The connector's record must agree with it.
    ASSERT_EQ(ClientBldMgr(factory).LoadByKey(bldKeyObj(newKey), deleted), 0);
    EXPECT_EQ(deleted.blddels, 1);
    EXPECT_EQ(testsupport::Narrow(deleted.bldnlbc, 65001), "EDITOR");
    ZentPict2 *record = nullptr;
    ASSERT_EQ(connector->GetRecord(newKey, record), 0);
    EXPECT_EQ(record->GetRow().blddels, 1);
    EXPECT_FALSE(fs::exists(hires.substr(0, hires.rfind('.')) + ".jpg"));
    EXPECT_NE(connector->DeletePicture(kMissing), 0);

    // The archive types: the kettle's type is none; a missing asset counts as none.
    Sql("UPDATE bty SET btyarcs = 1 WHERE btykeyi = 16100901");
    // The update went past the manager, so the types are loaded again before the connector is
    // asked about them.
    ASSERT_EQ(ImageTypeMgr(factory).LoadImageTypes(), 0);
    EXPECT_EQ(connector->CheckPictureType(kKettle), 0);
    EXPECT_EQ(connector->CheckPictureType(kTeapot), 1);
    EXPECT_EQ(connector->CheckPictureType(kMissing), 0);
}

TEST_F(ImportJobsTest, AtQualityHundredThePreviewIsAPng) {
    // The quality is a setting of the section "Image", not of the connector's own section, hence
    // the second argument.
    ASSERT_EQ(Reconfigure({{u"PreviewQuality", u"100"}}, "Image"), 0) << log.All();
    ASSERT_EQ(connector->GetPreviewQuality(), 100);
    bldData row;
    ASSERT_TRUE(connector->GetRecordRow(kKettle, row));
    const std::string source = m_dir + "/small.png";
    WriteImage(source, 100, 50, 72);
    ASSERT_EQ(connector->CreatePreview(row, testsupport::PathOf(source)), 0) << log.All();
    std::string made = Local(files.GetCachePath(kKettle, 3, row.bldpvni));
    made = made.substr(0, made.rfind('.')) + ".png";
    ExpectImage(made, 200, 100, true);
    Magick::Image written;
    written.read(made);
    // The extension was put on by the test itself and proves little, so the format Magick++ found
    // in the file is checked.
    EXPECT_EQ(written.magick(), "PNG");
}

} // namespace zent_pict_files_test

namespace zent_pict_files_test {

// The jobs worked off by the stand-in's asset server on the test's database and the shared store.
class AssetServerJobsTest : public ImportJobsTest {
protected:
    void SetUp() override {
        ImportJobsTest::SetUp();
        if (HasFatalFailure())
            return;
        fs::create_directories(m_dir + "/assets");
        // This second server works on the same store as the file server, so files it writes can be
        // fetched from there, and on the database of this test alone. In manual mode it works the
        // jobs off when told to by "assets run", which OnSleep sends.
        ASSERT_TRUE(m_assetServer.Start(
            m_dir + "/assets",
            {"--store", s_folder->Path() + "/store", "--database", m_file, "--asset-server", "manual"},
            {{"VESK_CIPHER_KEY", kCipherKey}}));
        // Set once the server has started. From here on OnSleep lets the server end the job and no
        // longer updates the job row itself, so endState and created play no part.
        assets = &m_assetServer;
    }

    // The path of a file in the store, by type, key and version, such as store/hires/16100001/v2.
    // It allows a look at what the server wrote without going through the file manager or its
    // cache.
    std::string Store(const char *type, int32_t key, int32_t version) const {
        return s_folder->Path() + "/store/" + type + "/" + std::to_string(key) + "/v" + std::to_string(version);
    }

    servicestest::StandinServer m_assetServer;
};

TEST_F(AssetServerJobsTest, AnImportMakesTheAssetWithItsFilesAndTheConnectorTakesItsRow) {
    const std::string photo = Photo("scan.jpg");
    // The svw row for bld holds the last key given out. The new asset's key must lie above it, and
    // the counter must have moved on to that key, or the next asset could be given the same one.
    const std::string counter = testsupport::QueryText(m_file, "SELECT svwmkyi FROM svw WHERE svwtabc = 'bld'");
    int32_t newKey = 0;
    ASSERT_EQ(connector->ImportAsset(testsupport::PathOf(photo), kKettle, newKey, 0), 0) << log.All();
    EXPECT_EQ(sleeps, 2);
    ASSERT_GT(newKey, 16100001);
    EXPECT_GT(int64_t(newKey), std::stoll(counter));
    EXPECT_EQ(testsupport::QueryText(m_file, "SELECT svwmkyi FROM svw WHERE svwtabc = 'bld'"), std::to_string(newKey));
    // State and new key are read as one text, for example "5/16100100" for a finished job that
    // made asset 16100100.
    EXPECT_EQ(testsupport::QueryText(m_file, "SELECT tsjstas || '/' || tsjlf1i FROM tsj WHERE tsjtyps = 15"),
              "5/" + std::to_string(newKey));
    bldData row;
    ASSERT_TRUE(connector->GetRecordRow(newKey, row)) << log.All();
    EXPECT_EQ(row.bldbrei, 3000);
    EXPECT_EQ(row.bldhoei, 2000);
    EXPECT_EQ(row.bldaufi, 300);
    EXPECT_EQ(row.bldbldkeyi, kKettle);
    EXPECT_EQ(row.bldfszi, int32_t(fs::file_size(photo)));
    // The name the record gives (a variant takes its source's).
    EXPECT_NE(OnlyJob().record.find("<File>" + testsupport::Narrow(row.bldfnmc, 65001) + "</File>"), std::string::npos)
        << OnlyJob().record;
    EXPECT_FALSE(row.bldfnmc.IsEmpty());
    EXPECT_EQ(connector->GetImportRow()->bldkeyi, newKey);
    // The high-resolution file as uploaded, and a preview that fits 200 pixels.
    EXPECT_EQ(fs::file_size(Store("hires", newKey, row.bldvnrs)), fs::file_size(photo));
    Magick::Image preview;
    ASSERT_NO_THROW(preview.read(Store("prev", newKey, row.bldpvni)));
    EXPECT_EQ(preview.columns(), 200u);
    // The preview fits the longer side into 200 pixels: 2000 x 200 / 3000 is 133.3, cut to 133.
    EXPECT_EQ(preview.rows(), 133u);
}

TEST_F(AssetServerJobsTest, ScriptedOutcomesEndTheWaitWithTheirCodesAndMakeNoAsset) {
    // Each script tells the server how to treat the job it is given at the second wait. A job that
    // is held stays open, so the connector goes on to its limit of 300 waits. The detail is
    // checked where the script supplies a text.
    const struct {
        const char *script;
        int32_t result, sleeps;
        const char *detail;
    } cases[] = {
        {"assets fail boom", PictErr::ASSET_JOB_FAILED, 2, "boom"},
        {"assets state 7", PictErr::ASSET_JOB_FAILED, 2, nullptr},
        {"assets state 10", PictErr::ASSET_JOB_FAILED, 2, nullptr},
        {"assets hold", PictErr::ASSET_JOB_OPEN, 300, nullptr},
    };
    const std::string photo = Photo("scan.jpg");
    const std::string assetsBefore = testsupport::QueryText(m_file, "SELECT COUNT(*) FROM bld");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.script);
        Sql("DELETE FROM tsj WHERE tsjtyps = 15");
        // The script and the job of the case before are cleared, so that neither can decide the
        // outcome of this one.
        ASSERT_EQ(m_assetServer.Control("assets clear"), "ok\n");
        ASSERT_EQ(m_assetServer.Control(c.script), "ok\n");
        sleeps = 0;
        int32_t newKey = -1;
        EXPECT_EQ(connector->ImportAsset(testsupport::PathOf(photo), kKettle, newKey, 0), c.result);
        EXPECT_EQ(newKey, 0);
        EXPECT_EQ(sleeps, c.sleeps);
        if (c.detail) {
            ZTString detail;
            ASSERT_NE(SubErrHand::GetInstance(), nullptr);
            EXPECT_EQ(SubErrHand::GetInstance()->GetErrorText(PictErr::ASSET_JOB_FAILED, detail), 1);
            EXPECT_EQ(std::string(detail.GetText()), c.detail);
        }
    }
    EXPECT_EQ(testsupport::QueryText(m_file, "SELECT COUNT(*) FROM bld"), assetsBefore);
    // An unknown script is answered with "bad", so the "ok" checked in the loop does mean that the
    // server took the script.
    EXPECT_EQ(m_assetServer.Control("assets bogus"), "bad\n");
}

TEST_F(AssetServerJobsTest, AnUpdateStoresTheNewFileAsTheNextVersionWithItsMeasures) {
    ZentPict2 *record = nullptr;
    ASSERT_EQ(connector->GetRecord(kKettle, record), 0);
    bldData before;
    // The version before the update is read from the row, so the check below asks for the next one
    // and does not depend on the number in the demo data.
    ASSERT_TRUE(connector->GetRecordRow(kKettle, before));
    const std::string photo = m_dir + "/user/new.jpg";
    fs::create_directories(m_dir + "/user");
    // The resolution of 150 dpi and the measures differ from those of Photo, so the row has to be
    // filled from this very file.
    WriteImage(photo, 1200, 800, 150);
    finishAt = 1;
    ASSERT_EQ(connector->UpdateAsset(kKettle, testsupport::PathOf(photo), 0, 0), 0) << log.All();
    bldData row;
    ASSERT_TRUE(connector->GetRecordRow(kKettle, row));
    EXPECT_EQ(row.bldvnrs, before.bldvnrs + 1);
    EXPECT_EQ(row.bldbrei, 1200);
    EXPECT_EQ(row.bldhoei, 800);
    EXPECT_EQ(row.bldaufi, 150);
    // The new file must lie under the version the row now names, at the size of the file sent.
    EXPECT_EQ(fs::file_size(Store("hires", kKettle, row.bldvnrs)), fs::file_size(photo));
}

} // namespace zent_pict_files_test
