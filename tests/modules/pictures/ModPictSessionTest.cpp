// The pictures module and the free picture functions in a session on a copy of the demo
// database, with a connector of the test's own holding a few assets: opening an image with the
// deleted check and its detail text, fetching a local file only when it is missing and keeping
// it, the sizes and resolutions with their defaults, the cached file names, the file to place,
// the settings read at login with their log lines, and the picture interface of a session.
#include "tests/support/ScopedSetting.h"
#include "ix/objects/IxSessionSettings.h"
#include "modules/pictures/CiPicIFace.h"
#include "modules/pictures/ModPict.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"

#include "app/core/AppErrHand.h"
#include "app/contracts/IModExport.h"
#include "app/core/AppTxtHand.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/string/ZTCodePage.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/sys/FileSystem.h"
#include "services/vfs/FileManager.h"
#include "managers/impl/IImageRightsMgr.h"
#include "tests/app/DemoApplication.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/app/AppTestSession.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ExportModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/modules/pictures/RecordingErrHand.h"
#include "tests/support/TestText.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace mod_pict_session_test {

using testsupport::Narrow;
using testsupport::W;

using apptest::WindowsText;

// Runs the pictures module and its free functions against a small store of assets kept in memory.
// A call goes from the module through SessionApp to StoreConnector, which makes a StoreImage from
// an Asset; the image answers from its copy and records transfers and size requests in the store,
// where the tests read them. SetUp creates the module list before the module. LogIn and Connect
// are separate steps, so a test can look at the module before either.
struct Asset {
    std::string name, fileName, format = "JPEG";
    // Each kind of file counts its own version, so the high resolution, preview and FPO files of
    // one asset can carry different numbers.
    int16_t version = 1, preview = 1, fpo = 1;
    bool deleted = false, highResForLayout = false, expired = false;
    // Zeros stand for an asset without a size or resolution; the images pass them on unchanged,
    // and the defaults have to come from the module.
    int32_t width = 0, height = 0, xResolution = 0, yResolution = 0;
    double widthPoints = 0, heightPoints = 0;
};

// Declared ahead because the images hold a reference to the store; the methods that use its
// members are defined after the class.
class StoreConnector;

// A reference to one asset of the store: its files are named as the file cache names them, in
// the store's cache folder, and a transfer copies the store's one source file there.
class StoreImage : public ZTPict2 {
public:
    // The asset is copied and the store is referenced: a later change in the store's map doesn't
    // reach an open image, and the store must outlive its images.
    StoreImage(StoreConnector &store, int32_t key, const Asset &asset) : m_store(store), m_key(key), m_asset(asset) {}
    // The hash is the asset's key, by which the tests recognise the reference they were given.
    int32_t Hash() const override { return m_key; }
    bool IsEps() override { return false; }
    ZTWString &GetName(ZTWString &out) override {
        out = W(m_asset.name);
        return out;
    }
    int32_t GetFileName(ZTWString &out) override {
        out = W(m_asset.fileName);
        return 0;
    }
    int16_t GetVersion() override { return m_asset.version; }
    int16_t GetPreviewVersion() override { return m_asset.preview; }
    int16_t GetFpoVersion() override { return m_asset.fpo; }
    bool IsDeleted() override { return m_asset.deleted; }
    bool IsHighResForLayout() override { return m_asset.highResForLayout; }
    int32_t GetPixelSize(int32_t *width, int32_t *height) override {
        *width = m_asset.width;
        *height = m_asset.height;
        // Success is reported even for a size of 0 by 0, so the caller must look at the values and
        // not just at the code.
        return 0;
    }
    int32_t GetResolution(int32_t *x, int32_t *y) override {
        *x = m_asset.xResolution;
        *y = m_asset.yResolution;
        return 0;
    }
    int32_t GetSizeInPoints(double *width, double *height, int32_t resolution) override;
    // Labels and values are parallel arrays, matched by index. This list is the one place where
    // the image gives out its format, on which the default resolution depends.
    int32_t GetInfoList(ZTWStrArr &labels, ZTWStrArr &values, int32_t) override {
        // Both arrays are emptied first, as entries left from an earlier call would stay in front
        // of the new pairs.
        labels.SetSize(0);
        values.SetSize(0);
        EXPECT_EQ(labels.Add(W("Name")), 0);
        EXPECT_EQ(values.Add(W(m_asset.name)), 0);
        EXPECT_EQ(labels.Add(W("Format")), 0);
        EXPECT_EQ(values.Add(W(m_asset.format)), 0);
        return 0;
    }
    int32_t GetAccessPath(int32_t kind, ZTWPath &path) override;
    int32_t Transfer(int32_t kind, const ZTWPath &target, int32_t flag) override;
    // The thumbnail is the store's picture file, when it has one.
    int32_t GetBitmap(int32_t kind, ZTBitMapRef &bitmap) override;

private:
    // Not owned; transfers and requested resolutions are recorded through it.
    StoreConnector &m_store;
    int32_t m_key;
    Asset m_asset;
};

// Keeps the assets and the records of what was asked of them. The members are public so that a
// test can set up assets and flags directly and read the records afterwards.
class StoreConnector : public ZTPictCon2 {
public:
    StoreConnector() : ZTPictCon2(nullptr) {}
    // Makes a new image for each call, which the caller has to delete. A deleted asset is opened
    // like any other, so the check for it is left to the module.
    int32_t OpenPicture(int32_t key, ZTPict2 *&image) override {
        // Cleared before the lookup, so a failed open leaves null and not the caller's earlier
        // pointer.
        image = nullptr;
        const auto found = assets.find(key);
        if (found == assets.end())
            return 0x7000D;
        image = new StoreImage(*this, key, found->second);
        return 0;
    }
    // A flag is set when its pair is in the set; an unknown key simply has no flags.
    bool HasPictureFlag(int32_t key, int32_t flag) override { return flags.count({key, flag}) != 0; }
    // An unknown key counts as not expired.
    bool IsPictureExpired(int32_t key) override {
        const auto found = assets.find(key);
        return found != assets.end() && found->second.expired;
    }
    // Names are added in the order of the keys, each under its picture's key, and the first
    // failing add ends the call with its code.
    int32_t GetPictureNames(const ZTKeyArr &keys, LBArray2 &names, int32_t) override {
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const int32_t rc = names.Add(W(assets[keys.GetAt(i)].name), keys.GetAt(i)))
                return rc;
        return 0;
    }

    // Images by key; a key without an entry fails to open.
    std::map<int32_t, Asset> assets;
    // (image key, picture flag) pairs that are set.
    std::set<std::pair<int32_t, int32_t>> flags;
    // The folder of the cached files, the one file that each transfer copies, and the picture for
    // thumbnails. An empty thumbnail path means that the store has none.
    std::string cache, source, thumbnail;
    // (key, kind) of every transfer; the resolution each size in points was asked with.
    std::vector<std::pair<int32_t, int32_t>> transfers;
    std::vector<int32_t> sizeResolutions;
};

int32_t StoreImage::GetSizeInPoints(double *width, double *height, int32_t resolution) {
    // Recorded before the answer, so a test can see which resolution the module chose even when
    // the asset has no size.
    m_store.sizeResolutions.push_back(resolution);
    *width = m_asset.widthPoints;
    *height = m_asset.heightPoints;
    return 0;
}

// Builds the name from prefix, key and version, so the FPO file of image 1 at version 3 is
// fpo1v3.jpg. It just names the file; whether it exists is for the caller to find out.
int32_t StoreImage::GetAccessPath(int32_t kind, ZTWPath &path) {
    const char *prefix = kind == kKindFpo ? "fpo" : kind == kKindHighRes ? "hires" : "prev";
    // The version has to follow the same choice of kind as the prefix, or the name would point to
    // another file's version. Kinds other than FPO and high resolution count as preview in both.
    const int16_t version = kind == kKindFpo ? m_asset.fpo : kind == kKindHighRes ? m_asset.version : m_asset.preview;
    const std::string file =
        m_store.cache + "/" + prefix + std::to_string(m_key) + "v" + std::to_string(version) + ".jpg";
    return path.SetPath(W(WindowsText(file)), ZTWPath::PLATFORM_PATH_TYPE);
}

int32_t StoreImage::Transfer(int32_t kind, const ZTWPath &target, int32_t flag) {
    EXPECT_EQ(flag, 0);
    // The attempt is recorded before the copy, so a failed copy counts as a transfer too.
    m_store.transfers.emplace_back(m_key, kind);
    // Every asset and kind gets the same source file; the tests tell the copies apart by their
    // names.
    return ZTWPath(W(WindowsText(m_store.source)), ZTWPath::PLATFORM_PATH_TYPE).CopyFile(target, 1);
}

int32_t StoreImage::GetBitmap(int32_t kind, ZTBitMapRef &bitmap) {
    // Other kinds, and a store without a thumbnail, are left to the base class.
    if (kind != kKindThumbnail || m_store.thumbnail.empty())
        return ZTPict2::GetBitmap(kind, bitmap);
    auto *loaded = new ZTBitMap;
    if (const int32_t rc =
            loaded->LoadFile(ZTWPath(W(WindowsText(m_store.thumbnail)), ZTWPath::PLATFORM_PATH_TYPE), 0, 1)) {
        // The new bitmap has not been handed over yet, so it has to be deleted here when loading
        // fails.
        delete loaded;
        return rc;
    }
    // The old content is released only after the load has worked, so a failure leaves the caller's
    // bitmap as it was.
    bitmap.Release();
    bitmap.Attach(loaded);
    return 0;
}

using picturestest::RecordingErrHand;

// The application as the module sees it in a session: the login's registry, the test's
// connector, file manager, texts and error handler.
class SessionApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory; }
    // The login state follows from the registry pointer: setting factory is what makes the module
    // see a logged-in user.
    int32_t IsLoggedIn() override { return factory ? 1 : 0; }
    FileManager *GetFileManager() override { return files; }
    // Null until Connect is called, which is how the tests show the module without a connector.
    CiPicConnector *GetPictureConnector() override { return connector; }
    AppErrHand *GetErrorHandler() override { return errors; }
    AppTxtHand *GetTextHandler() override { return texts; }

    // None of these pointers is owned. They start as null, and the fixture or a single test sets
    // what it needs.
    DataModelFactory *factory = nullptr;
    FileManager *files = nullptr;
    CiPicConnector *connector = nullptr;
    AppErrHand *errors = nullptr;
    AppTxtHand *texts = nullptr;
};

// Adds the picture store, the application and a pictures module to the demo database session. The
// store holds images 1, 2, 5 and 6; key 99 is used where an unknown image is wanted.
class ModPictSessionTest : public demosession::DemoSession {
protected:
    // The order matters: texts before the error handler that uses them, the module list and the
    // session data before the module, and the module last.
    void SetUp() override {
        DemoSession::SetUp();
        // A fatal failure in the base class's SetUp just returns from that function, so it is
        // checked here before going on with half a session.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Ok());
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "the texts asserted show which language took");
        errors = std::make_unique<RecordingErrHand>(&texts);
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        modules = std::make_unique<IxModuleManager>();
        apptest::g_modules = modules.get();
        // Puts the test's session data into the slot until TearDown resets it.
        session.emplace(IxSessionDataSlot, apptest::TestSessionData);
        app.texts = &texts;
        app.errors = errors.get();
        app.files = &files;
        std::filesystem::create_directories(folder.Local("cache"));
        store.cache = folder.Local("cache");
        store.source = folder.Local("source.jpg");
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the first transfer. They needn't be a real JPEG, as the file is copied and not decoded.
        std::ofstream(store.source, std::ios::binary) << "jpeg bytes";
        Asset kettle;
        kettle.name = "Red kettle";
        kettle.fileName = "kettle.jpg";
        // The three versions 2, 3 and 4 differ, so a mix-up of file kinds shows in the version of
        // a file name.
        kettle.version = 2;
        kettle.fpo = 3;
        kettle.preview = 4;
        kettle.width = 1200;
        kettle.height = 800;
        kettle.xResolution = kettle.yResolution = 300;
        kettle.widthPoints = 288;
        kettle.heightPoints = 192;
        store.assets[1] = kettle;
        Asset teapot;
        teapot.name = "Blue teapot";
        // Image 2 has pixels but no resolution and no size in points, and its format is PSD: it
        // covers the defaults other than those of a JPEG.
        teapot.format = "PSD";
        teapot.highResForLayout = true;
        teapot.width = 600;
        teapot.height = 400;
        store.assets[2] = teapot;
        Asset gone;
        gone.name = "Old mug";
        // Image 5 can be opened but is marked deleted, unlike key 99, which the store doesn't
        // know.
        gone.deleted = true;
        store.assets[5] = gone;
        Asset expired;
        expired.name = "Winter offer";
        // Image 6 is expired and has no sizes at all, so it also serves for the JPEG defaults.
        expired.expired = true;
        store.assets[6] = expired;
        // Created once the module list is reachable, as the list takes it over; the fixture keeps
        // a plain pointer and doesn't delete it.
        module = new ModPict; // the session's module list owns it
        module->SetApp(&app);
    }
    // Takes things down in an order that keeps what the module uses alive: the module goes with
    // its list, and the error handler it reaches through the application goes after it.
    void TearDown() override {
        session.reset();
        modules.reset();
        // Cleared so that the next test doesn't find a pointer to the deleted list.
        apptest::g_modules = nullptr;
        errors.reset();
        DemoSession::TearDown();
    }
    // Logs in to the demo database and then hands the registry to the application. The ASSERT
    // returns from this helper alone; the calling test would run on.
    void LogIn() {
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        app.factory = factory;
    }
    // Independent of the login, so most tests here can use the store without one.
    void Connect() { app.connector = &store; }
    static std::string Path(const ZTWPath &path) { return Narrow(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)); }
    // Converts the path the same way as the store does when it names a file, so the two texts can
    // be compared directly.
    std::string Cached(const char *name) { return WindowsText(folder.Local(std::string("cache/") + name)); }

    // Declared first and therefore destroyed last among these members, after the ones that may
    // still use files in it.
    testsupport::TempFolder folder{"vesk-pict-session"};
    AppTxtHand texts;
    std::unique_ptr<RecordingErrHand> errors;
    std::unique_ptr<IxModuleManager> modules;
    std::optional<testsupport::ScopedSlot<IxSessionData>> session;
    FileManager files;
    StoreConnector store;
    SessionApp app;
    ModPict *module = nullptr;
};

TEST_F(ModPictSessionTest, OpenImageHandsOutADeletedAssetsReferenceWithItsCodeAndDetail) {
    // Before login there is no connector: nothing happens.
    StoreImage sentinel(store, 0, Asset());
    // A pointer to an object on the stack serves as a mark: it isn't null, so both a cleared and a
    // replaced pointer would be noticed. It must not be deleted.
    ZTPict2 *const untouched = &sentinel;
    ZTPict2 *image = untouched;
    EXPECT_EQ(module->OpenImage(1, image), 0);
    // Without a connector the call reports success yet doesn't write the pointer, so callers have
    // to initialise it themselves.
    EXPECT_EQ(image, untouched);

    Connect();
    // The deleted code is the case where an error and a valid reference come together; a caller
    // that returns on the error alone would leak the image.
    EXPECT_EQ(module->OpenImage(5, image), PictErr::ASSET_DELETED);
    ASSERT_NE(image, nullptr) << "the caller deletes the reference also after the deleted code";
    EXPECT_EQ(image->Hash(), 5);
    delete image;
    ZTString detail;
    // The failed open left the asset's key as detail text with the error handler, where it can be
    // fetched by the code.
    EXPECT_EQ(errors->GetErrorText(PictErr::ASSET_DELETED, detail), 1);
    EXPECT_EQ(std::string(detail.GetText()), "Asset Key 5");

    // The connector's own failure comes with no reference.
    image = untouched;
    // The pointer held the mark before this call, so the null below shows that it was cleared.
    EXPECT_EQ(module->OpenImage(99, image), 0x7000D);
    EXPECT_EQ(image, nullptr);

    EXPECT_EQ(module->OpenImage(1, image), 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Hash(), 1);
    delete image;
    // The free function is the module's.
    EXPECT_EQ(PictOpenImage(5, image), PictErr::ASSET_DELETED);
    // The free function hands over ownership just as the method does.
    delete image;
}

TEST_F(ModPictSessionTest, AnImageFileIsFetchedOnlyWhenMissingAndKeptInTheCacheFromThen) {
    Connect();
    ZTWPath path;
    // The first request finds no file in the cache folder, so it transfers one and then marks the
    // image as protected.
    ASSERT_EQ(module->GetImageFile(1, ZTPict2::kKindHighRes, path), 0);
    EXPECT_EQ(Path(path), Cached("hires1v2.jpg"));
    EXPECT_TRUE(std::filesystem::exists(folder.Local("cache/hires1v2.jpg")));
    EXPECT_EQ(store.transfers, (std::vector<std::pair<int32_t, int32_t>>{{1, ZTPict2::kKindHighRes}}));
    // Protection is kept per image key with the file manager, not per file.
    EXPECT_TRUE(files.IsProtectedImage(1));

    // At hand: nothing is fetched again.
    ASSERT_EQ(module->GetImageFile(1, ZTPict2::kKindHighRes, path), 0);
    // Still one transfer: the file from the first call was found under the same name.
    EXPECT_EQ(store.transfers.size(), 1u);
    ASSERT_EQ(module->GetImageFile(1, ZTPict2::kKindFpo, path), 0);
    EXPECT_EQ(Path(path), Cached("fpo1v3.jpg"));
    // Another kind has another file name, so it is fetched although the image already has a file
    // in the cache.
    EXPECT_EQ(store.transfers.size(), 2u);

    // A deleted asset and one the store does not hold: no path, nothing fetched or kept.
    EXPECT_EQ(module->GetImageFile(5, ZTPict2::kKindHighRes, path), PictErr::ASSET_DELETED);
    // The path still held the FPO file from the call before, so no parts means that the failed
    // call emptied it.
    EXPECT_EQ(path.GetPartCount(), 0);
    EXPECT_EQ(module->GetImageFile(99, ZTPict2::kKindHighRes, path), 0x7000D);
    EXPECT_EQ(path.GetPartCount(), 0);
    EXPECT_EQ(store.transfers.size(), 2u);
    // A failed request must not protect an image for which no file was fetched.
    EXPECT_FALSE(files.IsProtectedImage(5));
    EXPECT_FALSE(files.IsProtectedImage(99));
}

TEST_F(ModPictSessionTest, SizesAndResolutionsTakeTheirDefaultsWhereTheImageHasNone) {
    Connect();
    // Starts at -1, a size no asset has, so a value that was not written would be noticed.
    double width = -1, height = -1;
    EXPECT_EQ(module->GetImageSize(1, width, height), 0);
    EXPECT_EQ(width, 288.0);
    EXPECT_EQ(height, 192.0);
    // Without a size of its own: 100 by 100 points; a JPEG is sized at 72 dpi, a PSD at 300.
    EXPECT_EQ(module->GetImageSize(6, width, height), 0);
    EXPECT_EQ(width, 100.0);
    EXPECT_EQ(height, 100.0);
    // Starts at 1 by 1, so the 100 below can't be left from the start value.
    ZTRealPoint size(1, 1);
    EXPECT_EQ(PictGetImageSize(2, size), 0);
    EXPECT_EQ(size.x, 100.0);
    // One entry for each size asked so far: image 1 and image 6 as JPEG at 72, and image 2 as PSD
    // at 300.
    EXPECT_EQ(store.sizeResolutions, (std::vector<int32_t>{72, 72, 300}));
    EXPECT_EQ(module->GetImageSize(5, width, height), PictErr::ASSET_DELETED);
    EXPECT_EQ(width, 100.0);

    int32_t w = 0, h = 0, x = 0, y = 0;
    EXPECT_EQ(PictGetPixelSizeAndResolution(1, w, h, x, y), 0);
    EXPECT_EQ((std::vector<int32_t>{w, h, x, y}), (std::vector<int32_t>{1200, 800, 300, 300}));
    // The pixels are the asset's own; just the resolution is filled in, with 300 because the
    // format is PSD.
    EXPECT_EQ(PictGetPixelSizeAndResolution(2, w, h, x, y), 0);
    EXPECT_EQ((std::vector<int32_t>{w, h, x, y}), (std::vector<int32_t>{600, 400, 300, 300}));
    // The same gap in a JPEG is filled with 72.
    EXPECT_EQ(PictGetPixelSizeAndResolution(6, w, h, x, y), 0);
    EXPECT_EQ(x, 72);
    EXPECT_EQ(y, 72);
    EXPECT_EQ(PictGetPixelSizeAndResolution(99, w, h, x, y), 0x7000D);
}

TEST_F(ModPictSessionTest, ACachedFileNameTellsItsImageKindAndWhetherItIsCurrent) {
    Connect();
    // Each row gives a path and the expected key, kind, version and result. Version 0 stands for a
    // file that is out of date: prev1v2 is recognised as image 1, but its current preview version
    // is 4. Names that don't fit the pattern give key 0 and kind -1 without an error, while a key
    // that can't be opened or is deleted is still returned with its code.
    const struct {
        const char *path;
        int32_t key;
        int32_t kind;
        int16_t version;
        int32_t result;
    } cases[] = {
        {"/cache/hires1v2.tif", 1, ZTPict2::kKindHighRes, 2, 0},
        {"C:\\cache\\hires1v1.jpg", 1, ZTPict2::kKindHighRes, 0, 0}, // an outdated version
        {"fpo1v3", 1, ZTPict2::kKindFpo, 3, 0},
        {"prev1v4.png", 1, ZTPict2::kKindPreview, 4, 0},
        {"prev1v2", 1, ZTPict2::kKindPreview, 0, 0},
        {"hiresABCv1.tif", 0, -1, 0, 0},
        {"fpo7v", 0, -1, 0, 0},
        {"hiresv2.jpg", 0, -1, 0, 0},
        {"HIRES1v2.jpg", 0, -1, 0, 0}, // the prefixes are lower case
        {"kettle.jpg", 0, -1, 0, 0},
        {"hires99999999999v1.jpg", 0, -1, 0, 0}, // no 32-bit key
        {"", 0, -1, 0, 0},
        {"hires5v1.jpg", 5, -1, 0, PictErr::ASSET_DELETED},
        {"hires99v1.jpg", 99, -1, 0, 0x7000D},
    };
    for (const auto &c : cases) {
        // Starts at -5, which no row expects, so each output must have been written for every
        // name, including those that aren't recognised.
        int32_t key = -5, kind = -5;
        int16_t version = -5;
        EXPECT_EQ(PictParseImageFileName(W(c.path), key, version, kind), c.result) << c.path;
        EXPECT_EQ(key, c.key) << c.path;
        EXPECT_EQ(kind, c.kind) << c.path;
        EXPECT_EQ(version, c.version) << c.path;
    }
}

TEST_F(ModPictSessionTest, TheFileToPlaceIsTheFpoFileUnlessTheImageOrTheSettingsAskForHighResolution) {
    Connect();
    // The start values differ from any expected result, and the path holds old text, so outputs
    // that were not written would be noticed.
    int16_t version = -1, kind = -1;
    ZTWString path(u"left over");
    EXPECT_EQ(PictGetPlacementFile(1, version, path, kind), 0);
    EXPECT_EQ(kind, ZTPict2::kKindFpo);
    // The version belongs to the chosen kind: 3 is the FPO version of image 1, whose high
    // resolution file is at 2.
    EXPECT_EQ(version, 3);
    EXPECT_EQ(Narrow(path), Cached("fpo1v3.jpg"));
    EXPECT_TRUE(store.transfers.empty()) << "the file is not fetched";

    EXPECT_EQ(PictGetPlacementFile(2, version, path, kind), 0);
    // Image 2 asks for high resolution itself, which overrides the FPO file that image 1 got under
    // the same settings.
    EXPECT_EQ(kind, ZTPict2::kKindHighRes);
    EXPECT_EQ(version, 1);
    EXPECT_EQ(Narrow(path), Cached("hires2v1.jpg"));

    EXPECT_EQ(PictGetPlacementFile(5, version, path, kind), PictErr::ASSET_DELETED);
    // On failure the outputs are reset from the values of image 2, so nothing of the previous file
    // can be placed by mistake.
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(version, 0);
    EXPECT_TRUE(Narrow(path).empty());

    ZTWString name;
    EXPECT_EQ(PictGetPlacementFileAndName(1, path, name), 0);
    EXPECT_EQ(Narrow(name), "Red kettle");
    EXPECT_EQ(Narrow(path), Cached("fpo1v3.jpg"));
    ZTWString fileName;
    EXPECT_EQ(PictGetImageNames(1, name, &fileName), 0);
    EXPECT_EQ(Narrow(fileName), "kettle.jpg");

    // The expired state is asked from the connector by key, without opening the image.
    EXPECT_TRUE(PictIsImageExpired(6));
    EXPECT_FALSE(PictIsImageExpired(1));
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(2), 0);
    ASSERT_EQ(keys.Add(1), 0);
    LBArray2 names;
    EXPECT_EQ(PictGetPictureNames(keys, names, 0), 0);
    ASSERT_EQ(names.GetCount(), 2);
    EXPECT_EQ(Narrow(*names.GetTextAt(0)), "Blue teapot");
}

TEST_F(ModPictSessionTest, AThumbnailIsScaledToItsLongerSideOnlyWhenASizeIsAsked) {
    Connect();
    store.thumbnail = folder.Local("thumb.png");
    // A picture of 200 by 100 makes the two sides easy to tell apart; unlike the fixture's source
    // file it must be a real one, as it is decoded.
    Magick::Image picture(Magick::Geometry(200, 100), Magick::Color("red"));
    picture.write(store.thumbnail);
    ZTPict2 *opened = nullptr;
    ASSERT_EQ(PictOpenImage(1, opened), 0);
    // The opened reference belongs to the test, and the smart pointer deletes it even if an ASSERT
    // ends the test early.
    std::unique_ptr<ZTPict2> image(opened);
    // The longer side becomes the size asked for and the other follows: at 50 the height is 100 *
    // 50 / 200 = 25. Size 0 keeps the original, and 400 shows that a small picture is enlarged as
    // well.
    const struct { int32_t size, width, height; } cases[] = {{50, 50, 25}, {0, 200, 100}, {400, 400, 200}};
    for (const auto &c : cases) {
        ZTBitMapRef bitmap;
        ASSERT_EQ(PictGetThumbnail(image.get(), bitmap, c.size), 0) << c.size;
        int32_t width = 0, height = 0;
        bitmap.GetSize(width, height);
        EXPECT_EQ(width, c.width) << c.size;
        EXPECT_EQ(height, c.height) << c.size;
        bitmap.Release();
        bitmap.Detach();
    }
    // Without a thumbnail there is nothing to scale.
    store.thumbnail.clear();
    ZTBitMapRef none;
    // An image without a thumbnail is no error, so callers have to check whether the bitmap is
    // empty.
    EXPECT_EQ(PictGetThumbnail(image.get(), none, 50), 0);
    EXPECT_TRUE(none.IsEmpty());
}

// The export module as far as the pictures module reports to it.
class ExportModule : public ModVeskLayoutBase, public testsupport::ExportModuleDouble {
public:
    ExportModule() : ModVeskLayoutBase(1016) {}
    int32_t IsRunning() const override { return running; }
    // Marks a line as failed when the flag is set, so the text and the flag can be compared as one
    // string.
    void WriteLogText(const ZTWString &text, int32_t flag) override {
        lines.push_back(Narrow(text) + (flag ? " (failed)" : ""));
    }
    // Set by the test to switch the export on and off while the module stays the same.
    int32_t running = 0;
    std::vector<std::string> lines;
};

TEST_F(ModPictSessionTest, ExportErrorsGoToTheExportsListOnlyWhileItExports) {
    auto *exporter = new ExportModule; // the session's module list owns it
    // Not running yet: the line is dropped and not kept for later, as the list compared at the end
    // shows.
    module->ReportExportError(W("before"), 0x80004);
    exporter->running = 1;
    module->ReportExportError(W("kettle.jpg: Asset has been deleted."), 0x80004);
    // A report with code 0 goes to the list as well, without the failure mark.
    module->ReportExportError(W("teapot.tif copied"), 0);
    exporter->running = 0;
    module->ReportExportError(W("after"), 0x80004);
    EXPECT_EQ(exporter->lines,
              (std::vector<std::string>{"kettle.jpg: Asset has been deleted. (failed)", "teapot.tif copied"}));
}

TEST_F(ModPictSessionTest, TheMetadataLabelsCarryTheirSuffixOnlyWhenAsked) {
    LBArray2 labels;
    PictGetMetadataLabels(labels, 1);
    // The keys run from 1 to 22 in list order, so a label's key is its position plus one; the loop
    // below checks this for each entry.
    ASSERT_EQ(labels.GetCount(), 22);
    for (int32_t i = 0; i < labels.GetCount(); ++i)
        EXPECT_EQ(labels.GetKeyAt(i), i + 1);
    // FindKey turns the key into a position, which is what GetTextAt expects.
    EXPECT_EQ(Narrow(*labels.GetTextAt(labels.FindKey(11))), "Camera (EXIF)");
    EXPECT_EQ(Narrow(*labels.GetTextAt(labels.FindKey(1))), "Creator (XMP)");
    EXPECT_EQ(Narrow(*labels.GetTextAt(labels.FindKey(22))), "zentavia article properties (XMP)");
    // A second fill replaces the first.
    PictGetMetadataLabels(labels, 0);
    // Still 22 and not 44, so the list was emptied before it was filled again.
    ASSERT_EQ(labels.GetCount(), 22);
    EXPECT_EQ(Narrow(*labels.GetTextAt(labels.FindKey(11))), "Camera");
    EXPECT_EQ(Narrow(*labels.GetTextAt(labels.FindKey(12))), "Date/Time");
}

TEST_F(ModPictSessionTest, WithoutThePicturesModuleTheFunctionsAnswerNothing) {
    Connect();
    // The connector stays in place, so what follows depends on the module alone.
    modules.reset(); // deletes the module
    apptest::g_modules = nullptr;
    // The pointer would dangle now that the list has deleted the module.
    module = nullptr;
    int32_t key = -5, kind = -5;
    int16_t version = -5;
    // The name would be recognised with a module, as the test of the cached names shows; here the
    // outputs are just reset and no error is reported.
    EXPECT_EQ(PictParseImageFileName(W("hires1v2.jpg"), key, version, kind), 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(version, 0);
    ZTWString path(u"left over");
    int16_t placeKind = -5;
    EXPECT_EQ(PictGetPlacementFile(1, version, path, placeKind), 0);
    EXPECT_TRUE(Narrow(path).empty());
    EXPECT_EQ(placeKind, 0);
    EXPECT_FALSE(PictIsImageExpired(6));
    ZTPict2 *image = nullptr;
    // Image 5 would give the deleted code if the store were asked, so 0 shows that the call ended
    // before that.
    EXPECT_EQ(PictOpenImage(5, image), 0);
    EXPECT_EQ(image, nullptr);
    LBArray2 labels;
    PictGetMetadataLabels(labels, 1);
    EXPECT_EQ(labels.GetCount(), 0);
    IxUIDRefList boxes;
    EXPECT_FALSE(PictGetImageBoxes(IxUIDRef(), boxes, nullptr));
}

TEST_F(ModPictSessionTest, TheLoginReadsTheCentralImageSettingsAndLogsTheResolutions) {
    // The demo's own rows of these keys are replaced.
    Sql("INSERT OR REPLACE INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES "
        "('VESK', 'Image', 'ResolutionForLayout', 'hires')");
    Sql("INSERT OR REPLACE INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES "
        "('VESK', 'Image', 'LineGraphicWait', '40')");
    Sql("INSERT OR REPLACE INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES "
        "('VESK', 'Images', 'InfoBackground', '30')");
    Sql("INSERT OR REPLACE INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES "
        "('VESK', 'Images', 'InImageItemDefaultVersion', '1')");
    // The host layer's values the settings hand over, put back afterwards.
    testsupport::ScopedSetting<int32_t> wait{IxSettings().lineGraphicWait};
    // Guards a setting that both the reading of the configuration and the logout change.
    testsupport::ScopedSetting<int16_t> version{IxSettings().imageItemVersion};
    // The login comes before the configuration is read, since the settings are rows of the demo
    // database.
    LogIn();
    Connect();
    EXPECT_EQ(module->ReadConfiguration(), 0);
    // The host waits for line graphics and writes new image items as configured.
    EXPECT_EQ(IxSettings().lineGraphicWait, 40);
    EXPECT_EQ(IxSettings().imageItemVersion, 1);
    // The value "hires" written above selects high resolution for the layout.
    EXPECT_EQ(module->GetLayoutResolution(), ModPict::kPlaceHighRes);
    // The proof setting has no value, as its log line shows, and falls back to the FPO file.
    EXPECT_EQ(module->GetProofResolution(), ModPict::kPlaceFpo);
    EXPECT_EQ(module->GetInfoBackground(), 30);
    EXPECT_EQ(module->GetLineGraphicWait(), 40);
    // The demo's connector is the standard one.
    EXPECT_EQ(module->GetConnector(), &store);
    EXPECT_EQ(module->IsDunkaConnector(), 0);
    // The log gives the text as read and the value derived from it; the two spaces in the proof
    // line surround an empty text.
    const std::vector<std::string> expected = {"Layout resolution (CC): hires = 1", "Proof resolution (CC):  = 2",
                                               "Line graphic wait: 40"};
    // The whole list is compared, so an additional log line would fail the test too.
    EXPECT_EQ(errors->lines, expected);

    // The logout forgets the connector and puts new image items back at version 2; the other
    // settings stay until the next login.
    module->Logout();
    EXPECT_EQ(module->GetConnector(), nullptr);
    EXPECT_EQ(IxSettings().imageItemVersion, 2);
    // A host that goes on after the logout still sees the last login's resolution, so it must not
    // take this value as a sign of a session.
    EXPECT_EQ(module->GetLayoutResolution(), ModPict::kPlaceHighRes);
}

TEST_F(ModPictSessionTest, TheInstallationTracesThePathAndKeepsTheFileOnlyWhenPlaced) {
    Connect();
    // The stream is a temporary, so the file is complete before ConfigW opens it.
    std::ofstream(folder.Local("VeskCS.ini")) << "[LogFile]\nPicture=1\n";
    ConfigW ini(WindowsText(folder.Local("VeskCS.ini")).c_str());
    module->ReadSettings(&ini);
    ASSERT_TRUE(module->GetPictureTrace());
    const ZTWPath file(W(Cached("hires1v2.jpg")), ZTWPath::PLATFORM_PATH_TYPE);
    // No host to place into: the placement fails, and the image's files are not kept for it.
    EXPECT_NE(PictInstallImage(IxUIDRef(), file, 1, 1, 0), 0);
    // Protection has to follow a successful placement; otherwise files of images that are in no
    // document would be kept.
    EXPECT_FALSE(files.IsProtectedImage(1));
    // The trace line is there although the placement failed, so it shows attempts and not
    // successes.
    EXPECT_EQ(errors->lines, std::vector<std::string>{"Install image: " + Cached("hires1v2.jpg") + " (1)"});

    // With the switch off nothing is traced.
    std::ofstream(folder.Local("VeskCS.ini"), std::ios::trunc) << "[LogFile]\nPicture=0\n";
    // A new reader is made for the rewritten file, and the settings are read again from it.
    ConfigW quiet(WindowsText(folder.Local("VeskCS.ini")).c_str());
    module->ReadSettings(&quiet);
    // Emptied so that the line of the first attempt can't be mistaken for one of the second.
    errors->lines.clear();
    EXPECT_NE(PictInstallImage(IxUIDRef(), file, 1, 1, 0), 0);
    EXPECT_TRUE(errors->lines.empty());
}

TEST_F(ModPictSessionTest, TheApplicationsPictureInterfaceAnswersForTheSession) {
    // Created before the login and used after it as well: the answers change with the application,
    // so they are looked up when asked and not stored at construction.
    CiPicIFace pictures(&app);
    ZTWString text;
    EXPECT_EQ(Narrow(pictures.GetText(text, PictErr::ASSET_DELETED)), "Asset has been deleted.");
    // The same call serves for error codes and for plain text identifiers.
    EXPECT_EQ(Narrow(pictures.GetText(text, 0x10085)), "Asset");
    EXPECT_EQ(Narrow(pictures.GetUserName(text)), "") << "before login";
    // Before login there is no database access, and callers get null.
    EXPECT_EQ(pictures.GetSQLAccess(), nullptr);

    LogIn();
    EXPECT_EQ(Narrow(pictures.GetUserName(text)), "EDITOR");
    EXPECT_EQ(Narrow(pictures.GetPassword(text)), "Editor-Pass2");
    // Available now that LogIn has given the application its registry.
    EXPECT_NE(pictures.GetSQLAccess(), nullptr);
    EXPECT_EQ(pictures.GetCustomerId(), 0);
    EXPECT_EQ(pictures.GetErrorHandler(), errors.get());
    EXPECT_EQ(pictures.GetIniConfig(), nullptr);
}

// The image-rights manager of the test: the flags each question came with, and a scripted
// answer with its reason.
class ScriptedRights : public domaindoubles::Double<IImageRightsMgr> {
public:
    using Double::Double;
    // Every question ends here: the arguments replace those of the last question, the reason is
    // written if the caller wants one, and the scripted answer is returned.
    int32_t Answer(std::vector<int32_t> arguments, int32_t *why) {
        asked = std::move(arguments);
        if (why)
            *why = reason;
        return answer;
    }
    int32_t MayAddImageVariant(int32_t p, int32_t *why) override { return Answer({p}, why); }
    int32_t MayCheckinImage(int32_t p, int32_t l, int32_t o, int32_t a, int32_t b, int32_t c, int32_t *why) override {
        return Answer({p, l, o, a, b, c}, why);
    }
    int32_t MayCheckoutImage(int32_t p, int32_t l, int32_t o, int32_t a, int32_t b, int32_t *why) override {
        return Answer({p, l, o, a, b}, why);
    }
    int32_t MayCopyImage(int32_t o, int32_t *why) override { return Answer({o}, why); }
    int32_t MayDeleteImage(int32_t p, int32_t l, int32_t o, int32_t *why) override { return Answer({p, l, o}, why); }
    // The interface has no reason for this right, so null is passed on and the scripted reason is
    // ignored.
    int32_t MayEditImage(int32_t p, int32_t l, int32_t o) override { return Answer({p, l, o}, nullptr); }
    int32_t MayExportImage(int32_t p, int32_t o, int32_t *why) override { return Answer({p, o}, why); }
    int32_t MayUpdateImage(int32_t p, int32_t l, int32_t o, int32_t *why) override { return Answer({p, l, o}, why); }
    int32_t MayImportImage(int32_t *why) override { return Answer({}, why); }
    int32_t MayUseProtectedImageType() override { return Answer({}, nullptr); }
    int32_t MaySeeAllImages() override { return Answer({}, nullptr); }

    int32_t answer = 0, reason = 0;
    // Holds the last question alone, in the order of the method's parameters; a question without
    // parameters leaves it empty.
    std::vector<int32_t> asked;
};

TEST_F(ModPictSessionTest, TheRightsShortcutsAskTheManagerWithTheImagesFlagsAndItsReasonDecides) {
    LogIn();
    Connect();
    // Replaces the session's own rights manager in the registry, so the module finds this one when
    // it looks for the interface.
    auto *rights = new ScriptedRights(ObjectModel()); // the registry owns it
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IImageRightsMgr::kInterfaceId, rights), 0);
    // Image 1 is the user's own and locked, image 2 of a protected type.
    store.flags = {{1, 13}, {1, 15}, {2, 14}};
    using Call = std::function<int32_t(ModPict &, int32_t, int32_t *)>;
    const struct {
        const char *name;
        // Wraps each shortcut in the same form, so one loop can call all of them. The fixed 7, 8
        // and 9 are extra arguments that must arrive unchanged after the image's flags.
        Call call;
        std::vector<int32_t> forOne, forTwo; // the arguments asked for images 1 and 2
    } shortcuts[] = {
        {"add variant", [](ModPict &m, int32_t k, int32_t *r) { return m.MayAddImageVariant(k, r); }, {0}, {1}},
        {"check in", [](ModPict &m, int32_t k, int32_t *r) { return m.MayCheckinImage(k, 7, 8, 9, r); },
         {0, 1, 1, 7, 8, 9}, {1, 0, 0, 7, 8, 9}},
        {"check out", [](ModPict &m, int32_t k, int32_t *r) { return m.MayCheckoutImage(k, 7, 8, r); },
         {0, 1, 1, 7, 8}, {1, 0, 0, 7, 8}},
        {"copy", [](ModPict &m, int32_t k, int32_t *r) { return m.MayCopyImage(k, r); }, {1}, {0}},
        {"delete", [](ModPict &m, int32_t k, int32_t *r) { return m.MayDeleteImage(k, r); }, {0, 1, 1}, {1, 0, 0}},
        {"export", [](ModPict &m, int32_t k, int32_t *r) { return m.MayExportImage(k, r); }, {0, 1}, {1, 0}},
        {"update", [](ModPict &m, int32_t k, int32_t *r) { return m.MayUpdateImage(k, r); }, {0, 1, 1}, {1, 0, 0}},
    };
    // The manager's answer and reason; with a reason out, a reason left 0 means allowed.
    const struct {
        // With a reason wanted, the right is granted when the answer is not 0 or the reason stays
        // 0; without one the answer decides alone. Answer 0 with reason 0 is the row where the two
        // differ: 1 with a reason, 0 without.
        int32_t answer, reason;
        int32_t withReason, withoutReason;
    } answers[] = {{1, 0, 1, 1}, {0, 0xF0002, 0, 0}, {0, 0, 1, 0}, {1, 0xF0033, 1, 1}};
    // Each of the seven shortcuts is tried with each of the four answers, 28 rounds in all, every
    // one with image 1 and then image 2.
    for (const auto &shortcut : shortcuts)
        for (const auto &a : answers) {
            rights->answer = a.answer;
            rights->reason = a.reason;
            // Starts at -1, so a reason of 0 must have been written by the call.
            int32_t reason = -1;
            EXPECT_EQ(shortcut.call(*module, 1, &reason), a.withReason) << shortcut.name << " " << a.answer;
            EXPECT_EQ(reason, a.reason) << shortcut.name;
            // Image 1 and image 2 have opposite flags, so an argument in the wrong place would
            // show in one of the two lists.
            EXPECT_EQ(rights->asked, shortcut.forOne) << shortcut.name;
            // A null reason must be accepted by the shortcut and changes how the answer is read.
            EXPECT_EQ(shortcut.call(*module, 2, nullptr), a.withoutReason) << shortcut.name << " " << a.answer;
            EXPECT_EQ(rights->asked, shortcut.forTwo) << shortcut.name;
        }
    // The edit right has no reason: the answer alone, also when it is refused.
    rights->answer = 0;
    // The reason left by the last round is not 0, but it plays no part here.
    EXPECT_EQ(module->MayEditImage(1), 0);
    EXPECT_EQ(rights->asked, (std::vector<int32_t>{0, 1, 1}));
    rights->answer = 1;
    EXPECT_EQ(module->MayEditImage(2), 1);
    // The rights without an image ask no flags.
    rights->answer = 0;
    rights->reason = 0;
    int32_t reason = -1;
    // The same rule as for the image shortcuts: answer 0 with no reason counts as allowed if the
    // caller asked for the reason.
    EXPECT_EQ(module->MayImportImage(&reason), 1) << "no reason set: allowed";
    rights->reason = 0xF0002;
    EXPECT_EQ(module->MayImportImage(&reason), 0);
    // No reason can be asked for here, so the answer 0 is a refusal.
    EXPECT_EQ(module->MaySeeAllImages(), 0);
    rights->answer = 1;
    EXPECT_EQ(module->MayUseProtectedImageType(), 1);

    // Without the picture connector no image right is granted, whatever the manager says.
    app.connector = nullptr;
    // A mark that no question of this test produces; it would be replaced as soon as the manager
    // were asked.
    rights->asked = {42};
    // The manager's scripted answer is still 1 at this point, so the 0 comes from the module
    // itself.
    EXPECT_EQ(module->MayCopyImage(1, &reason), 0);
    EXPECT_EQ(rights->asked, std::vector<int32_t>{42}) << "the manager is not asked";
}

} // namespace mod_pict_session_test
