// The customer edition's image record on the customer's tables and stored functions in a copy
// of the demo database: key decoding, names, version flag and paths, and the first failure kept.
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/IZentBitmap.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/file/ZTWPath.h"
#include "base/core/object/ZTErrors.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/connectors/DunkaPict2.h"
#include "modules/pictures/connectors/DunkaPictCon2.h"
#include "modules/pictures/connectors/DunkaPictRef2.h"
#include "services/vfs/DunkaFileManager.h"
#include "services/vfs/FileManagerParam.h"
#include "services/vfs/VeskVfsHttpAccess.h"
#include "datamodel/thnData.h"
#include "base/core/value/ZTObjectBlob.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "platform/sys/Settings.h"
#include "tests/services/StandinServer.h"
#include "tests/support/TempFolder.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"
#include "tests/support/WindowsPath.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace dunka_pict2_test {

using namespace picturetest;

// The customer's images, processes and paths and the stored functions over them are the demo
// database's; the functions are read when the session connects.
class DunkaPict2Test : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        pictures = std::make_unique<FakePicIfc>(&log, m_dir + "/layout.ini");
        pictures->access = DataBaseMgr(factory).GetSessionSQLAccess();
        ASSERT_NE(pictures->access, nullptr);
        dunka = std::make_unique<DunkaPictCon2>(pictures.get(), factory, ZTWString());
    }
    void TearDown() override {
        dunka.reset();
        pictures.reset();
        DemoSession::TearDown();
    }
    std::unique_ptr<FakePicIfc> pictures;
    std::unique_ptr<DunkaPictCon2> dunka;
};

TEST_F(DunkaPict2Test, KeysDecodeIntoImageOrProcessWithTheirNamesVersionAndPaths) {
    const struct {
        int32_t key;
        int32_t result, imageId;
        int16_t type, version;
        const char *name, *highRes, *fpo;
    } cases[] = {
        {154010012, 0, 15401001, 2, 0, "Red kettle", "/dunka/15401001.tif", "/dunka/15401001.jpg"},
        {1000000000, 0, 100000000, 0, 0, "Far", "/dunka/far.tif", "/dunka/far.jpg"},
        // A process: image and type from its row, the version flag limited to 1.
        {1154010001, 0, 15401001, 2, 1, "Red kettle", "/dunka/15401001.tif", "/dunka/15401001.jpg"},
        {1154010002, 0, 15401001, 3, 0, "Red kettle", "/dunka/15401001.tif", "/dunka/15401001.jpg"},
        // Without a display name the process path's last part.
        {1154010003, PictErr::ASSET_PATH_EMPTY, 15401003, 3, 1, "three.tif", "", ""},
        // An image the table does not list has no names; its paths still decide (the function
        // answers no path from dual).
        {99991, PictErr::ASSET_PATH_EMPTY, 9999, 1, 0, "", "", ""},
        // An empty kind-2 path is kept although the kind-3 one is there.
        {154010030, PictErr::ASSET_PATH_EMPTY, 15401003, 0, 0, "", "", ""},
        {154010021, PictErr::ASSET_PATH_EMPTY, 15401002, 1, 0, "No FPO", "/dunka/15401002.tif", ""},
        // A process the customer's tables do not hold.
        {1154010999, VESKNGERR_BLD_NOT_IN_DB, 0, 3, 0, "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        DunkaPict2 record(dunka.get());
        EXPECT_EQ(record.Load(c.key), c.result) << log.All();
        EXPECT_EQ(record.Hash(), c.key);
        EXPECT_EQ(record.GetImageId(), c.imageId);
        EXPECT_EQ(record.GetType(), c.type);
        EXPECT_EQ(record.GetRow().versionFlag, c.version);
        EXPECT_EQ(testsupport::Narrow(record.GetRow().displayName, 65001), c.name);
        EXPECT_EQ(std::string(record.GetPathText(2).GetText() ? record.GetPathText(2).GetText() : ""), c.highRes);
        EXPECT_EQ(std::string(record.GetPathText(3).GetText() ? record.GetPathText(3).GetText() : ""), c.fpo);
    }
    DunkaPict2 known(dunka.get());
    ASSERT_EQ(known.Load(154010012), 0);
    EXPECT_EQ(testsupport::Narrow(known.GetRow().searchName, 65001), "RED KETTLE");
    EXPECT_EQ(known.GetRow().versionList, 7);

    // Traced, each load ends with its result and the process's server path.
    pictures->trace = true;
    log.ClearLines();
    DunkaPict2 traced(dunka.get());
    ASSERT_EQ(traced.Load(154010012), 0);
    DunkaPict2 process(dunka.get());
    ASSERT_EQ(process.Load(1154010001), 0);
    DunkaPict2 missing(dunka.get());
    EXPECT_EQ(missing.Load(1154010999), VESKNGERR_BLD_NOT_IN_DB);
    pictures->trace = false;
    ASSERT_EQ(log.lines.size(), 3u) << log.All();
    EXPECT_EQ(log.lines[0], ") 0=DunkaPict2::Load() _aMacServerPath=");
    EXPECT_EQ(log.lines[1].rfind(") 0=DunkaPict2::Load() _aMacServerPath=", 0), 0u) << log.lines[1];
    EXPECT_GT(log.lines[1].size(), log.lines[0].size()) << "the process's path";
    EXPECT_EQ(log.lines[2], ") " + std::to_string(VESKNGERR_BLD_NOT_IN_DB) + "=DunkaPict2::Load() _aMacServerPath=");
}

TEST_F(DunkaPict2Test, WithoutSqlAccessNothingIsLoadedAndTheLoadFails) {
    pictures->access = nullptr;
    DunkaPict2 record(dunka.get());
    EXPECT_NE(record.Load(154010012), 0);
    EXPECT_EQ(record.GetImageId(), 0);
    EXPECT_TRUE(record.GetRow().displayName.IsEmpty());
    DunkaPict2 orphan(nullptr);
    EXPECT_NE(orphan.Load(154010012), 0);
    // The open fails too and keeps no empty record: with the access back the asset is read.
    ZTPict2 *image = nullptr;
    EXPECT_NE(dunka->OpenPicture(154010012, image), 0);
    EXPECT_EQ(image, nullptr);
    pictures->access = DataBaseMgr(factory).GetSessionSQLAccess();
    ASSERT_EQ(dunka->OpenPicture(154010012, image), 0);
    std::unique_ptr<ZTPict2> opened(image);
    ZTWString name;
    opened->GetName(name);
    EXPECT_FALSE(name.IsEmpty());
}

ZTWPath Local(const std::string &path) {
    return testsupport::PathOf(path);
}

std::string Bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One record per key while references live; the last reference going takes it out of the cache.
TEST_F(DunkaPict2Test, OpenPictureSharesOneCachedRecordUntilTheLastReferenceGoes) {
    pictures->texts[DunkaPictCon2::kAssetTypeText] = u"Asset type";
    pictures->texts[DunkaPictCon2::kDunkaAssetText] = u"Dunka asset";
    ZTPict2 *first = nullptr, *second = nullptr;
    ASSERT_EQ(dunka->OpenPicture(154010012, first), 0) << log.All();
    ASSERT_EQ(dunka->OpenPicture(154010012, second), 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first, second);
    EXPECT_EQ(dunka->GetCachedCount(), 1);
    auto *reference = dynamic_cast<DunkaPictRef2 *>(first);
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(reference->IsValid());
    EXPECT_EQ(reference->Hash(), 154010012);
    ZTWString name;
    EXPECT_EQ(testsupport::Narrow(reference->GetName(name), 65001), "Red kettle");
    EXPECT_EQ(reference->GetVersion(), 0);
    EXPECT_EQ(reference->GetPreviewVersion(), 0);
    EXPECT_FALSE(reference->IsEps());
    ASSERT_NE(reference->GetImageRecord(), nullptr);
    EXPECT_EQ(reference->GetImageRecord()->versionList, 7);
    const struct {
        int32_t which, result;
        const char *text;
    } texts[] = {{0, 0, "/dunka/15401001.jpg"}, {1, 0, "/dunka/15401001.tif"}, {2, -1, ""}, {-1, -1, ""}};
    for (const auto &t : texts) {
        ZTString text("left over");
        EXPECT_EQ(reference->GetServerPathText(t.which, text), t.result) << t.which;
        EXPECT_EQ(std::string(text.GetText() ? text.GetText() : ""), t.text) << t.which;
    }
    EXPECT_TRUE(reference->MatchesCriterion(ZTWString(u"Asset type"), ZTWString(u"Dunka asset")));
    EXPECT_FALSE(reference->MatchesCriterion(ZTWString(u"Asset type"), ZTWString(u"Dunka asse")));
    EXPECT_FALSE(reference->MatchesCriterion(ZTWString(u"Asset kind"), ZTWString(u"Dunka asset")));

    delete first;
    EXPECT_EQ(dunka->GetCachedCount(), 1) << "the second reference keeps the record";
    EXPECT_EQ(testsupport::Narrow(second->GetName(name), 65001), "Red kettle");
    delete second;
    EXPECT_EQ(dunka->GetCachedCount(), 0);

    // Failures hand out nothing and cache nothing.
    const struct {
        int32_t key, result;
    } failures[] = {{1154010999, VESKNGERR_BLD_NOT_IN_DB}, {154010021, PictErr::ASSET_PATH_EMPTY}};
    for (const auto &f : failures) {
        ZTPict2 *image = reinterpret_cast<ZTPict2 *>(&name);
        EXPECT_EQ(dunka->OpenPicture(f.key, image), f.result) << f.key;
        EXPECT_EQ(image, nullptr) << f.key;
        EXPECT_EQ(dunka->GetCachedCount(), 0) << f.key;
    }
    // A reference without a record answers the defaults.
    DunkaPictRef2 empty(nullptr);
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.GetImageRecord(), nullptr);
    EXPECT_EQ(empty.Hash(), 0);
    EXPECT_FALSE(empty.MatchesCriterion(ZTWString(u"Asset type"), ZTWString(u"Dunka asset")));
}

// A process's server file: its name, its bitmaps of the server kinds, its copy; a missing one
// is "file not found", and a failed copy leaves a trace line.
TEST_F(DunkaPict2Test, AProcesssServerFileIsReadLoadedAndCopiedAndAMissingOneIsNotFound) {
    const std::string file = m_dir + "/proc.png";
    Magick::Image picture(Magick::Geometry(40, 20), Magick::Color("red"));
    picture.write(file);
    Sql("INSERT INTO wfs_pcsmgt (pcsid, bldid, pcstyp, usrid, bldtyp, bldversion) VALUES "
        "(1234567896, 15401001, 1, 1, 3, 1)");
    Sql("INSERT INTO wfs_imgpath VALUES (1234567896, 1, '" +
        testsupport::Narrow(Local(file).GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 65001) + "')");
    ZTPict2 *image = nullptr;
    ASSERT_EQ(dunka->OpenPicture(1234567896, image), 0) << log.All();
    std::unique_ptr<ZTPict2> owned(image);
    ZTWString name;
    EXPECT_EQ(image->GetFileName(name), 0);
    EXPECT_EQ(testsupport::Narrow(name, 65001), "proc.png");
    EXPECT_EQ(image->GetVersion(), 1);
    for (const int32_t kind : {ZTPict2::kKindHighRes, ZTPict2::kKindFpo}) {
        ZTBitMapRef bitmap;
        ASSERT_EQ(image->GetBitmap(kind, bitmap), 0) << kind;
        int32_t width = 0, height = 0;
        bitmap.GetSize(width, height);
        EXPECT_EQ(width, 40) << kind;
        EXPECT_EQ(height, 20) << kind;
        bitmap.Release();
        bitmap.Detach();
    }
    // The copy replaces what the target holds.
    const std::string target = m_dir + "/copy.png";
    std::ofstream(target) << "old";
    EXPECT_EQ(image->Transfer(ZTPict2::kKindHighRes, Local(target), 0), 0);
    EXPECT_EQ(Bytes(target), Bytes(file));

    std::filesystem::remove(file);
    pictures->trace = true;
    ZTWPath path;
    EXPECT_EQ(image->GetAccessPath(ZTPict2::kKindHighRes, path), ZTErr::FILE_NOTFOUND);
    EXPECT_EQ(image->GetFileName(name), ZTErr::FILE_NOTFOUND);
    EXPECT_TRUE(name.IsEmpty());
    ZTBitMapRef none;
    EXPECT_EQ(image->GetBitmap(ZTPict2::kKindFpo, none), ZTErr::FILE_NOTFOUND);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_NE(image->Transfer(ZTPict2::kKindHighRes, Local(m_dir + "/again.png"), 0), 0);
    EXPECT_EQ(log.Count("DunkaPict2::Transfer() Image error: nErr: "), 1) << log.All();
    EXPECT_EQ(log.Count("pcsid: 1234567896"), 1);
    EXPECT_GE(log.Count("=DunkaPict2::GetAccessPath() File="), 1);
}

// The recent list keeps fifty records, newest first; the oldest lets go of its thumbnail.
TEST_F(DunkaPict2Test, TheRecentImagesKeepFiftyRecordsNewestFirst) {
    std::vector<std::unique_ptr<DunkaPict2>> records;
    for (int i = 0; i < DunkaPictCon2::kRecentImages + 1; ++i)
        records.push_back(std::make_unique<DunkaPict2>(dunka.get()));
    for (int i = 0; i < DunkaPictCon2::kRecentImages; ++i)
        dunka->TouchImage(records[size_t(i)].get());
    ASSERT_EQ(dunka->GetRecentImages().size(), size_t(DunkaPictCon2::kRecentImages));
    EXPECT_EQ(dunka->GetRecentImages().front(), records[49].get());
    // One further down moves to the front; the list keeps its length.
    dunka->TouchImage(records[10].get());
    EXPECT_EQ(dunka->GetRecentImages().front(), records[10].get());
    EXPECT_EQ(dunka->GetRecentImages().size(), size_t(DunkaPictCon2::kRecentImages));
    dunka->TouchImage(records[10].get());
    EXPECT_EQ(dunka->GetRecentImages()[1], records[49].get());
    // A new one pushes out the oldest, which is the first touched.
    dunka->TouchImage(records[50].get());
    const auto &recent = dunka->GetRecentImages();
    EXPECT_EQ(recent.size(), size_t(DunkaPictCon2::kRecentImages));
    EXPECT_EQ(recent.front(), records[50].get());
    EXPECT_EQ(std::find(recent.begin(), recent.end(), records[0].get()), recent.end());
    // A record letting go of its thumbnail leaves the list.
    records[20]->ReleaseThumbnail();
    EXPECT_EQ(std::find(recent.begin(), recent.end(), records[20].get()), recent.end());
    EXPECT_EQ(recent.size(), size_t(DunkaPictCon2::kRecentImages - 1));
    for (auto &record : records)
        dunka->RemoveFromRecentImages(record.get());
    EXPECT_TRUE(dunka->GetRecentImages().empty());

    // A cached record on the list leaves both when its reference goes.
    ZTPict2 *image = nullptr;
    ASSERT_EQ(dunka->OpenPicture(154010012, image), 0);
    auto *reference = dynamic_cast<DunkaPictRef2 *>(image);
    ASSERT_NE(reference, nullptr);
    ZTBitMapRef thumbnail;
    // Type 2 without a thumbnail row: the preview would come from the file manager, which is absent.
    EXPECT_EQ(image->GetBitmap(ZTPict2::kKindThumbnail, thumbnail), ZTErr::FILE_NOTFOUND);
    EXPECT_TRUE(thumbnail.IsEmpty());
    EXPECT_EQ(dunka->GetRecentImages().size(), size_t(1));
    // A new configuration starts the list afresh; the record stays cached for its reference.
    ASSERT_EQ(dunka->Configure(nullptr), 0) << log.All();
    EXPECT_TRUE(dunka->GetRecentImages().empty());
    EXPECT_EQ(dunka->GetCachedCount(), 1);
    delete image;
    EXPECT_TRUE(dunka->GetRecentImages().empty());
    EXPECT_EQ(dunka->GetCachedCount(), 0);

    // The customer's own thumbnail of the image (thn type 0 under the image id) is taken as it is.
    const std::string file = m_dir + "/own.png";
    Magick::Image own(Magick::Geometry(30, 12), Magick::Color("green"));
    own.write(file);
    ZTBitMap picture;
    ASSERT_EQ(picture.LoadFile(Local(file), 0, 0), 0);
    thnData row;
    row.thnobjkeyi = 15401001;
    row.thntyps = 0;
    row.thnkavkeyi = 0;
    ASSERT_EQ(WriteObjectToBlob(picture, row.thnthnb), 0);
    ASSERT_EQ(ClientThnMgr(factory).UpdateOrInsert(0, row), 0);
    ASSERT_EQ(dunka->OpenPicture(154010012, image), 0);
    std::unique_ptr<ZTPict2> owned(image);
    ASSERT_EQ(image->GetBitmap(ZTPict2::kKindThumbnail, thumbnail), 0) << log.All();
    int32_t width = 0, height = 0;
    thumbnail.GetSize(width, height);
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 12);
    thumbnail.Release();
    thumbnail.Detach();
    EXPECT_EQ(dunka->GetRecentImages().size(), size_t(1));
}

// Files through the edition's file manager: the preview from its cache by the file type of the
// kind, high resolution as the record's own path without a download; nothing without a manager.
TEST_F(DunkaPict2Test, GetFileAsksTheEditionsFileManagerByKindAndTakesHighResolutionFromTheRecord) {
    const std::string stranger = "/somewhere/left.tif";
    ZTWPath path = Local(stranger);
    EXPECT_EQ(dunka->GetFile(1154010001, ZTPict2::kKindPreview, path, 0), 0) << "no file manager";
    EXPECT_EQ(testsupport::Narrow(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 65001),
              testsupport::Narrow(Local(stranger).GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 65001));

    std::filesystem::create_directories(m_dir + "/cache");
    DunkaFileManager files;
    FileManagerParam param;
    param.cachePath = Local(m_dir + "/cache");
    param.userName = ZTString("editor");
    param.password = ZTString("secret");
    param.hostUrl = ZTString("http://127.0.0.1:9/servlet/vfs");
    // No server listens there: the edition keeps its access anyway, and only the cache answers.
    EXPECT_EQ(files.Initialize(param, nullptr, nullptr), ZTErr::ZTNET_CONNREFUSED);
    dunka->SetFileManager(&files);
    EXPECT_EQ(dunka->GetDunkaFileManager(), &files);

    // A preview the cache holds is answered from it, under the preview's file type.
    const ZTWPath cached = files.GetCachePath(1154010001, DunkaPictCon2::kPreviewFileType, 0);
    const std::string local = VfsLocalPath(cached);
    std::filesystem::create_directories(std::filesystem::path(local).parent_path());
    std::ofstream(local) << "preview";
    ASSERT_EQ(dunka->GetFile(1154010001, ZTPict2::kKindPreview, path, 0), 0) << log.All();
    EXPECT_EQ(VfsLocalPath(path), local);

    // High resolution is the process's server path, not fetched: not there, so not found.
    EXPECT_EQ(dunka->GetFile(1154010001, ZTPict2::kKindHighRes, path, 0), ZTErr::FILE_NOTFOUND);
    EXPECT_EQ(testsupport::Narrow(path.GetName(), 65001), "proc.tif");
    // An FPO the cache lacks is asked of the server, which is not there.
    EXPECT_NE(dunka->GetFile(1154010001, ZTPict2::kKindFpo, path, 0), 0);
    EXPECT_EQ(dunka->GetFile(1154010999, ZTPict2::kKindPreview, path, 0), VESKNGERR_BLD_NOT_IN_DB);
    EXPECT_EQ(dunka->GetCachedCount(), 0) << "each GetFile lets go of its record";
    dunka->SetFileManager(nullptr);
}

// The customer's images served by the stand-in's "dunka" folder, a copy of the demo store's:
// one server for the suite.
class DunkaServedImagesTest : public DunkaPict2Test {
protected:
    static constexpr const char *kCipherKey = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
    static void SetUpTestSuite() {
        s_folder = new testsupport::TempFolder("vesk-dunka-store");
        s_server = new servicestest::StandinServer;
        const std::string dir = s_folder->Path();
        std::filesystem::create_directories(dir + "/store");
        std::error_code ec;
        std::filesystem::copy(std::string(VESK_DEMO_STORE) + "/dunka", dir + "/store/dunka",
                              std::filesystem::copy_options::recursive, ec);
        s_copied = !ec;
        psys::SetSettingOverride("CIPHER_KEY", kCipherKey);
        s_started = s_server->Start(dir, {"--store", dir + "/store", "--user", "layout:vfs-Pass1"},
                                    {{"VESK_CIPHER_KEY", kCipherKey}});
    }
    static void TearDownTestSuite() {
        delete s_server;
        s_server = nullptr;
        delete s_folder;
        s_folder = nullptr;
        psys::ClearSettingOverride("CIPHER_KEY");
    }
    void SetUp() override {
        DunkaPict2Test::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(s_copied) << "the demo store's served images";
        ASSERT_TRUE(s_started);
        // The demo's paths are the server's own; this server's address goes before them.
        Sql("UPDATE wfs_imgpath SET path = 'http://127.0.0.1:" + std::to_string(s_server->port) +
            "' || path WHERE path LIKE '/dunka/%'");
        std::filesystem::create_directories(m_dir + "/cache");
        FileManagerParam param;
        files.GetParam(param);
        param.cachePath = Local(m_dir + "/cache");
        param.userName = ZTString("layout");
        param.password = ZTString("vfs-Pass1");
        param.hostUrl = ZTString(("http://127.0.0.1:" + std::to_string(s_server->port) + "/servlet/vfs").c_str());
        param.timeout = 10;
        ASSERT_EQ(files.Initialize(param, nullptr, nullptr), 0) << log.All();
        dunka->SetFileManager(&files);
    }
    void TearDown() override {
        if (dunka)
            dunka->SetFileManager(nullptr);
        DunkaPict2Test::TearDown();
    }
    static inline testsupport::TempFolder *s_folder = nullptr;
    static inline servicestest::StandinServer *s_server = nullptr;
    static inline bool s_started = false;
    static inline bool s_copied = false;
    DunkaFileManager files;
};

// The thumbnail of an image without one of its own comes from the served file, a hundred pixels
// on its long side, is recorded under the made thumbnails' type and kept; a process copies the
// server's file into a local one.
TEST_F(DunkaServedImagesTest, TheThumbnailIsFetchedScaledAndRecordedAndTransferCopiesTheServedFile) {
    // The demo's blue kettle, its files served here.
    ZTPict2 *image = nullptr;
    ASSERT_EQ(dunka->OpenPicture(154010041, image), 0) << log.All();
    std::unique_ptr<ZTPict2> owned(image);
    ZTBitMapRef thumbnail;
    ASSERT_EQ(image->GetBitmap(ZTPict2::kKindThumbnail, thumbnail), 0) << log.All();
    int32_t width = 0, height = 0;
    thumbnail.GetSize(width, height);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 50);
    ZTBitMapRef recorded;
    ASSERT_EQ(ThumbnailMgr(factory).GetThumbnailBitmap(thnKeyObj(154010041, 6, 0), 0, recorded, 0), 0);
    // The same picture: a thumbnail stored losslessly comes back decoded from its row.
    int32_t recordedWidth = 0, recordedHeight = 0;
    recorded.GetSize(recordedWidth, recordedHeight);
    EXPECT_EQ(std::make_pair(recordedWidth, recordedHeight), std::make_pair(100, 50));
    ZTBinary shownPixels, recordedPixels;
    ASSERT_NE(thumbnail.GetBitMap(), nullptr);
    ASSERT_NE(recorded.GetBitMap(), nullptr);
    ASSERT_EQ(thumbnail.GetBitMap()->GetImage()->GetPixels(shownPixels, false), 0);
    ASSERT_EQ(recorded.GetBitMap()->GetImage()->GetPixels(recordedPixels, false), 0);
    ASSERT_EQ(shownPixels.GetLength(), recordedPixels.GetLength());
    EXPECT_EQ(
        std::memcmp(shownPixels.GetData(), recordedPixels.GetData(), static_cast<size_t>(shownPixels.GetLength())), 0);
    recorded.Release();
    recorded.Detach();
    // Written back to thn as a picture of the same size.
    thnData stored;
    ASSERT_EQ(ClientThnMgr(factory).LoadByKey(thnKeyObj(154010041, 6, 0), stored), 0);
    ZTBitMap read;
    ASSERT_EQ(ReadObjectFromBlob(stored.thnthnb, read), 0);
    int32_t storedWidth = 0, storedHeight = 0;
    ASSERT_EQ(read.GetSize(storedWidth, storedHeight), 0);
    EXPECT_EQ(storedWidth, 100);
    EXPECT_EQ(storedHeight, 50);
    EXPECT_EQ(dunka->GetRecentImages().size(), 1u);
    // Kept: asked again while the server has lost the file, it is the same bitmap.
    const std::string served = s_folder->Path() + "/store/dunka/15401004.png";
    std::filesystem::rename(served, served + ".away");
    ZTBitMapRef again;
    EXPECT_EQ(image->GetBitmap(ZTPict2::kKindThumbnail, again), 0);
    std::filesystem::rename(served + ".away", served);
    EXPECT_EQ(again.GetBitMap(), thumbnail.GetBitMap());
    for (ZTBitMapRef *ref : {&thumbnail, &again}) {
        ref->Release();
        ref->Detach();
    }

    // A process whose path lies in the served folder: Transfer copies that file.
    Sql("INSERT INTO wfs_pcsmgt (pcsid, bldid, pcstyp, usrid, bldtyp, bldversion) VALUES "
        "(1234567897, 15401004, 1, 1, 1, 0)");
    Sql("INSERT INTO wfs_imgpath VALUES (1234567897, 1, '" +
        testsupport::Narrow(Local(served).GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 65001) + "')");
    ZTPict2 *process = nullptr;
    ASSERT_EQ(dunka->OpenPicture(1234567897, process), 0) << log.All();
    std::unique_ptr<ZTPict2> ownedProcess(process);
    const std::string target = m_dir + "/kettle-copy.png";
    EXPECT_EQ(process->Transfer(ZTPict2::kKindHighRes, Local(target), 0), 0);
    EXPECT_EQ(Bytes(target), Bytes(served));
}

} // namespace dunka_pict2_test
