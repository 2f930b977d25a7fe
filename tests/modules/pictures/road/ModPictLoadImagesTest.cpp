// The loading road on a host document logged in to a copy of the demo database: the image
// frames carry the slugs of the demo images and of the asset server's import jobs; the standard
// connector fetches the current files from the stand-in file server's store into the cache, the
// module places them and writes the slugs back.
#include "app/core/MessageIds.h"
#include "ix/objects/IxTextUtilsHost.h"
#include "modules/pictures/CmdUpdateAllImages.h"
#include "modules/documents/CmdUpdateDoc.h"
#include "managers/objects/Document.h"
#include "modules/pictures/CmdUpdateImageInDoc.h"
#include "modules/compui/ModCompUI.h"
#include "modules/checklog/CmdSelectLogInDoc.h"
#include "app/core/DocumentCheckLogEntry.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/LogKind.h"
#include "app/ui/DocDbContext.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/registry/ObjectModelFactory.h"
#include "managers/session/LogMgrImpl.h"
#include "base/core/object/ZTErrors.h"
#include "modules/context/ModContext.h"
#include "ix/core/IxUtils.h"
#include "ix/window/IxSnapShotUtils.h"
#include "host/ui/snapshots/InSnapShotRoutines.h"
#include "ix/core/IxUtilsHost.h"
#include "modules/pictures/CmdShowImageKeys.h"
#include "modules/pictures/DocImageKey.h"
#include "modules/pictures/ImageKeyScaner.h"
#include "base/core/container/ZTObjHashTable.h"
#include "ix/objects/IxTextUtils.h"
#include "tests/support/AutomatOldModuleDouble.h"
#include "tests/support/BatchModuleDouble.h"
#include "tests/support/ObjectModelSlots.h"
#include "host/core/InLayerUtils.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "modules/pictures/PictCopyParams.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/pictures/ModPict.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/RestoreScaleData.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/DunkaPictCon2.h"
#include "modules/picturesui/ModPictUI.h"
#include "app/ui/DlgSelect.h"
#include "base/geometry/bitmap/FileType.h"
#include "base/io/file/ZTMediaFileType.h"
#include "host/core/InCmdRunner.h"
#include "tests/app/ui/UiTestHooks.h"
#include "app/contracts/IModBatch.h"
#include "modules/pictures/ModPictDocEventReceiver.h"
#include "modules/pictures/ModPictMsgEventReceiver.h"
#include "ix/utils/IxDocHostRoutines.h"
#include "modules/pictures/ModPictLayoutEventReceiver.h"
#include "modules/picturesui/ModPictDocDragReceiver.h"
#include "app/core/KeyArrMessage.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxStorageWriter.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "app/contracts/ConfigData.h"
#include "base/core/misc/ConfigW.h"
#include "app/contracts/IModConfig.h"

#include "app/contracts/IModAutomatOld.h"
#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "app/core/Log.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aquData.h"
#include "datamodel/crmData.h"
#include "base/core/object/ZTSelector2.h"
#include "db/LongKeyObj.h"
#include "managers/proxies/LogMgr.h"
#include "datamodel/artData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/tczData.h"
#include "host/values/records/DokSlug.h"
#include "app/core/UIDMessage.h"
#include "host/values/records/VgbSlug.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxNotify.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/file/ZTWFileCache.h"
#include "base/io/file/ZTWPathArr.h"
#include "base/io/file/ZTWPath.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/output/InExportUtils.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "ix/core/IxExportUtils.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "app/core/KeyMessage.h"
#include "ix/core/IxStorageReader.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ClientMediaJobMgr.h"
#include "datamodel/mjbData.h"
#include "base/geometry/bitmap/ConversionRequest.h"
#include "managers/objects/Document.h"
#include "ix/objects/IIxBox.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "platform/hostsim/model/documents/PageItemCommands.h"
#include "platform/hostsim/io/PageRenderer.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "base/core/string/SubErrHand.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"
#include "services/vfs/FileManager.h"
#include "services/vfs/VeskVfsHttpAccess.h"
#include "tests/app/AppTestSession.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/modules/pictures/MemoryConfig.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"
#include "tests/services/StandinServer.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/ConfigModuleDouble.h"
#include "platform/sys/Dde.h"
#include "platform/sys/DdeClient.h"
#include "platform/sys/Registry.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "modules/pictures/PictDialogHooks.h"
#include "modules/picturesui/ImageCheckin.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "modules/pictures/connectors/ZentPict2.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/proxies/ClientBldMgr.h"
#include "datamodel/bldData.h"
#include "tests/support/TestPdf.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

#include <Magick++.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <cmath>
#include <filesystem>
#include <map>
#include <chrono>
#include <thread>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

namespace mod_pict_load_images_test {

using namespace picturetest;
using storagetest::StorageHost;
namespace fs = std::filesystem;

const char *const kCipherKey = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef";
const char *const kVfsUser = "layout";
const char *const kVfsPassword = "vfs-Pass1";
constexpr int32_t kJobDone = 16100701;
constexpr int32_t kJobRunning = 16100702;
constexpr int32_t kJobFailed = 16100703;
constexpr int32_t kImportFailed = 0x100056;

std::string Utf8(const ZTWString &text) {
    return ZTWStringToUTF8(text).GetText();
}

std::string Local(const std::string &platform) {
    std::string local;
    std::u16string units;
    const ZTWString wide = ZTWStringFromUTF8(ZTString(platform.c_str()));
    units.assign(wide.GetText() ? wide.GetText() : u"", size_t(wide.GetLength()));
    return psys::MapToLocalPath(units, local) == 0 ? local : platform;
}

// The application's error handler; its lines are kept.
class RecordingErrHand : public AppErrHand {
public:
    explicit RecordingErrHand(AppTxtHand *texts) : AppErrHand(texts) {}
    int32_t WriteLog(const ZTWString &text) override {
        lines.push_back(Utf8(text));
        return 0;
    }
    int32_t WriteLogA(const ZTString &text) override {
        lines.push_back(text.GetText() ? text.GetText() : "");
        return 0;
    }
    std::vector<std::string> lines;
};

class RoadApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory; }
    int32_t IsLoggedIn() override { return factory ? 1 : 0; }
    FileManager *GetFileManager() override { return files; }
    CiPicConnector *GetPictureConnector() override { return connector; }
    AppErrHand *GetErrorHandler() override { return errors; }
    AppTxtHand *GetTextHandler() override { return texts; }
    IxNotify *GetProgressNotifier() override { return notifier; }
    const ZTWString *GetFileStoreName() override { return &fileStore; }
    int32_t GetAutomationMode() override { return automationMode; }
    ZTWFileCache *GetFileCache() override { return cache; }

    ZTWFileCache *cache = nullptr;
    IxNotify *notifier = nullptr;
    int32_t automationMode = 0;
    ZTWString fileStore;
    DataModelFactory *factory = nullptr;
    FileManager *files = nullptr;
    CiPicConnector *connector = nullptr;
    AppErrHand *errors = nullptr;
    AppTxtHand *texts = nullptr;
};

// The automat while it runs a job: what it is told to log is kept.
class RunningAutomat : public ModVeskLayoutBase, public testsupport::AutomatOldModuleDouble {
public:
    RunningAutomat() : ModVeskLayoutBase(1022) {}
    int32_t IsAutomationMode() const override { return 1; }
    int32_t IsBusy() const override { return 1; }
    int32_t AutomatIsActive() const override { return active; }
    int32_t AutomatLogError(int32_t code, int32_t classMask, int32_t stamp, int32_t finish) override {
        logged.push_back(code);
        errorClasses.push_back(std::to_string(classMask) + "/" + std::to_string(stamp));
        finishes.push_back(finish);
        return 0;
    }
    // Each line with its report class and stamp flag in front: "2 1 text".
    int32_t AutomatLogText(const ZTWString &line, int32_t classMask, int32_t stamp) override {
        lines.push_back(std::to_string(classMask) + " " + std::to_string(stamp) + " " + Utf8(line));
        return 0;
    }
    const aquData *GetCurrentJobRow() const override { return job ? &*job : nullptr; }
    int32_t IsProofJob() const override { return proof; }
    std::vector<int32_t> logged;
    // The report class and stamp flag of each logged error: "1/1".
    std::vector<std::string> errorClasses;
    // The stop flag of each logged error.
    std::vector<int32_t> finishes;
    std::vector<std::string> lines;
    std::optional<aquData> job;
    int32_t proof = 0;
    int32_t active = 1;
};

// The texts of the alerts shown.
std::vector<std::string> g_alerts;
int32_t RecordAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.push_back(Utf8(text));
    return IxAlertOk;
}

// The progress shown: each text with its percentage.
class RecordingNotifier : public IxNotify {
public:
    int32_t Notify(const char *text, int16_t percentage) override {
        shown.emplace_back(text ? text : "", percentage);
        return 0;
    }
    std::vector<std::pair<std::string, int16_t>> shown;
};

// The components of the elements of one document file, with the group assignments the test
// gives; the components themselves are the kom rows of the copy.
class PlacedComponents : public domaindoubles::ComponentMgr {
public:
    using ComponentMgr::ComponentMgr;
    ~PlacedComponents() override {
        for (ComponentAssignment *assignment : owned)
            delete assignment;
    }
    int32_t SelectDocumentComponents(const dvfKeyObj &document, ZTObjArr &keys) override {
        keys.Reset(0);
        asked.push_back(document.dvfkeyi);
        for (const auto &[component, variant] : placed)
            if (const int32_t rc = keys.Add(komKeyObj(component, variant)))
                return rc;
        return 0;
    }
    ComponentAssignment *FindComponentAssignment(const komKeyObj &key, int32_t) override {
        const auto found = groups.find(key.komkeyi);
        return found != groups.end() ? found->second : nullptr;
    }
    // The member belongs to the group (key, variant).
    void Assign(int32_t member, int32_t group, int32_t variant) {
        tczData row;
        row.tczcobkeyi = group;
        row.tczvarkeyi = variant;
        row.tcztobkeyi = member;
        owned.push_back(new ComponentAssignment(context, row, 0));
        groups[member] = owned.back();
    }
    std::vector<std::pair<int32_t, int32_t>> placed;
    std::map<int32_t, ComponentAssignment *> groups;
    std::vector<ComponentAssignment *> owned;
    std::vector<int32_t> asked;
};

struct Frame {
    const char *what;
    IxBldSlug slug;
    UID uid = kInvalidUID;
};

class ModPictLoadImagesTest : public ConnectorSession {
protected:
    static void SetUpTestSuite() {
        s_folder = new testsupport::TempFolder("vesk-picture-road");
        s_server = new servicestest::StandinServer;
        const std::string dir = s_folder->Path();
        fs::create_directories(dir + "/store");
        servicestest::StandinServer::CopyDemoStore(dir + "/store");
        psys::SetSettingOverride("CIPHER_KEY", kCipherKey);
        s_started =
            s_server->Start(dir, {"--store", dir + "/store", "--user", std::string(kVfsUser) + ":" + kVfsPassword},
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
        ConnectorSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(s_started);
        FileManagerParam param;
        files.GetParam(param);
        param.cachePath = testsupport::PathOf(m_dir + "/cache");
        param.userName = ZTString(kVfsUser);
        param.password = ZTString(kVfsPassword);
        param.hostUrl = ZTString(("http://127.0.0.1:" + std::to_string(s_server->port) + "/servlet/vfs").c_str());
        param.cacheEntries = 200;
        param.numberOfFileVersions = 1;
        param.timeout = 10;
        param.tryLater = 0;
        ASSERT_EQ(files.Initialize(param, nullptr, nullptr), 0) << log.All();
        ASSERT_EQ(MakeConnector(), 0) << log.All();
        connector->SetFileManager(&files);

        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "the texts asserted show which language took");
        errors = std::make_unique<RecordingErrHand>(&texts);
        modules = std::make_unique<IxModuleManager>();
        apptest::g_modules = modules.get();
        sessionSlot.emplace(IxSessionDataSlot, apptest::TestSessionData);
        app.factory = factory;
        app.files = &files;
        app.connector = connector.get();
        app.errors = errors.get();
        app.texts = &texts;
        module = new ModPict; // the session's module list owns it
        module->SetApp(&app);

        doc = host.driver.NewDocument("road");
        ASSERT_NE(doc, nullptr);
        const UID layer = host.driver.LayerOf(doc);
        frames = {
            {"kettle, old version", IxBldSlug(kKettle, 2, 1)},
            {"teapot", IxBldSlug(kTeapot, 0, 0)},
            {"done job", IxBldSlug(0, 0, 0, nullptr, nullptr, kJobDone)},
            {"running job", IxBldSlug(0, 0, 0, nullptr, nullptr, kJobRunning)},
            {"failed job", IxBldSlug(0, 0, 0, nullptr, nullptr, kJobFailed)},
            {"no files", IxBldSlug(kNoFiles, 2, 1)},
            {"deleted", IxBldSlug(kDeleted, 2, 1)},
        };
        double top = 0;
        for (Frame &frame : frames) {
            frame.uid = host.driver.Frame(doc, layer, PMRect(0, top, 120, top + 80));
            ASSERT_EQ(IxSlugUtils::SetSlugOnItems(H(frame.uid), frame.slug), 0) << frame.what;
            top += 90;
        }
    }
    void TearDown() override {
        sessionSlot.reset();
        modules.reset();
        apptest::g_modules = nullptr;
        errors.reset();
        ConnectorSession::TearDown();
    }

    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    IxUIDRef Box(const char *what) const {
        for (const Frame &frame : frames)
            if (std::string(frame.what) == what)
                return H(frame.uid);
        ADD_FAILURE() << what;
        return IxUIDRef();
    }
    IxBldSlug SlugOf(const char *what) const {
        IxBldSlug slug;
        EXPECT_EQ(IxSlugUtils::GetSlug(Box(what), slug), 1) << what;
        return slug;
    }
    std::string LinkOf(const char *what) const {
        ZTWString link;
        EXPECT_EQ(IxLayObjUtils::GetImagePath(Box(what), link), 0);
        return Utf8(link);
    }
    // Scales down by the central table, converting in this process, the conversions counted.
    void ScaleDownInProcess();
    // Only the old kettle's box is left, its original placed at 50 %, the cache in the local folder.
    void KettleAloneAtHalfSize(ZTWFileCache &cache);
    UID Content(const char *what) const {
        const auto children = hostsim::HostLayout::GetChildren(doc, IxUIDRefToUIDRef(Box(what)).GetUID());
        return children.empty() ? kInvalidUID : children.front();
    }
    static std::string FileName(const std::string &path) {
        const size_t cut = path.find_last_of("\\/:");
        return cut == std::string::npos ? path : path.substr(cut + 1);
    }
    // The error list's entries by code.
    static std::map<int32_t, std::string> Entries(const LBArray2 &list) {
        std::map<int32_t, std::string> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out[list.GetKeyAt(i)] = Utf8(*list.GetTextAt(i));
        return out;
    }
    static void ExpectPixels(const std::string &local, size_t width, size_t height, bool red) {
        Magick::Image image;
        ASSERT_NO_THROW(image.read(local)) << local;
        EXPECT_EQ(image.columns(), width) << local;
        EXPECT_EQ(image.rows(), height) << local;
        const Magick::ColorRGB pixel = image.pixelColor(width / 2, height / 2);
        EXPECT_NEAR(pixel.red(), red ? 1.0 : 0.0, 0.05) << local;
    }

    // The page that holds the box, drawn by the host's page renderer at one pixel a point: the
    // box's inside is the placed file's red.
    void ExpectRedInside(const IxUIDRef &box) {
        const UID uid = IxUIDRefToUIDRef(box).GetUID();
        const PMRect frame = hostsim::HostLayout::GetPasteboardBounds(doc, uid);
        const double midX = (frame.Left() + frame.Right()) / 2, midY = (frame.Top() + frame.Bottom()) / 2;
        for (const UID spread : host.driver.Spreads(doc))
            for (const UID page : host.driver.Pages(doc, spread)) {
                const PMRect area = hostsim::PageRenderer::OutputBounds(doc, page);
                if (midX < area.Left() || midX >= area.Right() || midY < area.Top() || midY >= area.Bottom())
                    continue;
                cairo_surface_t *surface = cairo_image_surface_create(
                    CAIRO_FORMAT_RGB24, static_cast<int>(area.Width()), static_cast<int>(area.Height()));
                cairo_t *cr = cairo_create(surface);
                EXPECT_TRUE(hostsim::PageRenderer::RenderSpreadOrPage(cr, doc, page, true));
                cairo_destroy(cr);
                cairo_surface_flush(surface);
                const unsigned char *data = cairo_image_surface_get_data(surface);
                const int stride = cairo_image_surface_get_stride(surface);
                int notRed = 0, seen = 0;
                // Inside the frame, clear of its stroke.
                for (double y = frame.Top() + 4; y < frame.Bottom() - 4; y += 3)
                    for (double x = frame.Left() + 4; x < frame.Right() - 4; x += 3) {
                        const int px = static_cast<int>(x - area.Left()), py = static_cast<int>(y - area.Top());
                        const uint32_t rgb = *reinterpret_cast<const uint32_t *>(data + py * stride + px * 4);
                        ++seen;
                        notRed += ((rgb >> 16) & 0xFF) < 0xE0 || ((rgb >> 8) & 0xFF) > 0x20 || (rgb & 0xFF) > 0x20;
                    }
                cairo_surface_destroy(surface);
                EXPECT_GT(seen, 0);
                EXPECT_EQ(notRed, 0) << "of " << seen << " pixels inside the box";
                return;
            }
        ADD_FAILURE() << "no page holds the box";
    }

    FileManager files;
    AppTxtHand texts;
    std::unique_ptr<RecordingErrHand> errors;
    std::unique_ptr<IxModuleManager> modules;
    std::optional<testsupport::ScopedSlot<IxSessionData>> sessionSlot;
    RoadApp app;
    ModPict *module = nullptr;
    StorageHost host;
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> images{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> facades{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    // The document refresh after an asset was put into a box.
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily()};
    // The master spreads the document check walks after the spreads.
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    IDataBase *doc = nullptr;
    std::vector<Frame> frames;
    PlacedComponents *components = nullptr; // the registry owns it

    static inline testsupport::TempFolder *s_folder = nullptr;
    static inline servicestest::StandinServer *s_server = nullptr;
    static inline bool s_started = false;
};

TEST_F(ModPictLoadImagesTest, InteractivelyEveryBoxIsTriedTheCurrentFilesPlacedAndTheErrorsListed) {
    LBArray2 list;
    ASSERT_EQ(module->LoadImages(Doc(), list, 2, 0, 0, 0), 0) << log.All();

    // The kettle's slug asked for version 1: version 2, the current one, is fetched and placed.
    const IxBldSlug kettle = SlugOf("kettle, old version");
    EXPECT_EQ(kettle.GetImageKey(), kKettle);
    EXPECT_EQ(kettle.GetImageType(), 2);
    EXPECT_EQ(kettle.GetVersion(), 2);
    EXPECT_EQ(Utf8(kettle.GetImageName()), "Red kettle");
    EXPECT_EQ(Utf8(kettle.GetFileName()), "red-kettle.jpg");
    const std::string link = LinkOf("kettle, old version");
    EXPECT_EQ(FileName(link), "hires16100001v2.jpg");
    ExpectPixels(Local(link), 1200, 800, true);
    // The box links the cached file itself, the path the image reference gives for the kind.
    ZTPict2 *opened = nullptr;
    ASSERT_EQ(connector->OpenPicture(kKettle, opened), 0);
    const std::unique_ptr<ZTPict2> reference(opened);
    ZTWPath cache;
    ASSERT_EQ(reference->GetAccessPath(ZTPict2::kKindHighRes, cache), 0);
    EXPECT_EQ(Local(link), Local(Utf8(cache.GetPathText(ZTWPath::PLATFORM_PATH_TYPE))));

    // The done job's box now shows the job's asset and carries no job key.
    const IxBldSlug done = SlugOf("done job");
    EXPECT_EQ(done.GetImageKey(), kKettle);
    EXPECT_EQ(done.GetJobKey(), 0);
    EXPECT_EQ(done.GetVersion(), 2);
    EXPECT_EQ(LinkOf("done job"), link);

    EXPECT_EQ(SlugOf("teapot").GetImageType(), 2);
    EXPECT_TRUE(IxLayObjUtils::HasGraphicContent(Box("teapot")));

    // The running job's box stays as it was, without error.
    const IxBldSlug running = SlugOf("running job");
    EXPECT_EQ(running.GetImageKey(), 0);
    EXPECT_EQ(running.GetJobKey(), kJobRunning);
    EXPECT_FALSE(IxLayObjUtils::HasGraphicContent(Box("running job")));

    // The failed job with its error text, the deleted image, the image the store does not hold.
    const std::map<int32_t, std::string> entries = Entries(list);
    ASSERT_EQ(entries.size(), 3u) << list.GetCount();
    ASSERT_EQ(entries.count(kImportFailed), 1u);
    EXPECT_NE(entries.at(kImportFailed).find("boom"), std::string::npos) << entries.at(kImportFailed);
    EXPECT_EQ(entries.count(PictErr::ASSET_DELETED), 1u);
    // The image the store does not hold: the file server's answer.
    EXPECT_EQ(entries.count(VfsErr::FILE_NOT_FOUND), 1u);
    for (const auto &[code, text] : entries)
        EXPECT_EQ(text.rfind(": ", 0), 0u) << code << " " << text;
    EXPECT_FALSE(IxLayObjUtils::HasGraphicContent(Box("no files")));
    EXPECT_FALSE(IxLayObjUtils::HasGraphicContent(Box("deleted")));
    EXPECT_EQ(SlugOf("no files").GetVersion(), 1);
}

TEST_F(ModPictLoadImagesTest, ASecondRunFetchesNothingAndKeepsEachBoxsScale) {
    LBArray2 list;
    ASSERT_EQ(module->LoadImages(Doc(), list, 2, 0, 0, 0), 0) << log.All();
    const IxUIDRef box = Box("kettle, old version");
    ASSERT_EQ(IxLayObjUtils::SetImageScale(box, 0.5, 0.25), 0);
    const UID content = Content("kettle, old version");
    ASSERT_NE(content, kInvalidUID);
    // An old time stamp on the cached file: a new fetch or copy would renew it.
    const std::string cached = Local(LinkOf("kettle, old version"));
    const struct timeval old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimes(cached.c_str(), old), 0);

    LBArray2 again;
    ASSERT_EQ(module->LoadImages(Doc(), again, 2, 0, 0, 0), 0);
    struct stat after {};
    ASSERT_EQ(stat(cached.c_str(), &after), 0);
    EXPECT_EQ(after.st_mtime, 1000000000);
    // The same content, not placed anew, with the scale it was given.
    EXPECT_EQ(Content("kettle, old version"), content);
    EXPECT_NEAR(hostsim::PageItemPlacement::GetMatrixToParent(doc, content).GetXScale(), 0.5, 1e-9);
    EXPECT_NEAR(hostsim::PageItemPlacement::GetMatrixToParent(doc, content).GetYScale(), 0.25, 1e-9);
    EXPECT_EQ(SlugOf("kettle, old version").GetVersion(), 2);
}

TEST_F(ModPictLoadImagesTest, WithKindWishThreeTheFpoFileIsPlacedUnlessTheTypeAsksForHighResolution) {
    ASSERT_EQ(module->GetLayoutResolution(), ModPict::kPlaceFpo);
    LBArray2 list;
    ASSERT_EQ(module->LoadImages(Doc(), list, 3, 0, 0, 0), 0) << log.All();
    const IxBldSlug kettle = SlugOf("kettle, old version");
    EXPECT_EQ(kettle.GetImageType(), 3);
    EXPECT_EQ(kettle.GetVersion(), 1);
    const std::string link = LinkOf("kettle, old version");
    EXPECT_EQ(FileName(link), "fpo16100001v1.jpg");
    ExpectPixels(Local(link), 300, 200, true);
    const IxBldSlug teapot = SlugOf("teapot");
    EXPECT_EQ(teapot.GetImageType(), 2);
    EXPECT_EQ(teapot.GetVersion(), 1);
    EXPECT_EQ(FileName(LinkOf("teapot")).rfind("hires16100002v1", 0), 0u) << LinkOf("teapot");
}

TEST_F(ModPictLoadImagesTest, InAnAutomationJobTheFirstErrorEndsTheRun) {
    auto *automat = new RunningAutomat; // the session's module list owns it
    LBArray2 list;
    EXPECT_EQ(module->LoadImages(Doc(), list, 2, 0, 0, 0), kImportFailed);
    EXPECT_EQ(automat->logged, std::vector<int32_t>{kImportFailed});
    EXPECT_EQ(automat->errorClasses, std::vector<std::string>{"1/1"}) << "an error line, stamped";
    // The installed file's path is the report's extended detail, stamped.
    ASSERT_FALSE(automat->lines.empty());
    for (const std::string &line : automat->lines)
        EXPECT_EQ(line.rfind("4 1    ", 0), 0u) << line;
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetKeyAt(0), kImportFailed);
    // The boxes before the failed job were loaded, those after it left alone.
    EXPECT_EQ(SlugOf("done job").GetImageKey(), kKettle);
    EXPECT_EQ(SlugOf("deleted").GetVersion(), 1);
    EXPECT_FALSE(IxLayObjUtils::HasGraphicContent(Box("no files")));
    EXPECT_FALSE(IxLayObjUtils::HasGraphicContent(Box("deleted")));
}

TEST_F(ModPictLoadImagesTest, AnAssetFileNameFromTheDatabaseNamesOnlyAFileInTheCacheFolder) {
    Sql("UPDATE bld SET bldfnmc = '../../escaped.jpg' WHERE bldkeyi = " + std::to_string(kKettle));
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    connector->SetFileManager(&files);
    app.connector = connector.get();
    ASSERT_EQ(module->LoadImage(Box("kettle, old version"), 2, 0, 1), 0) << log.All();
    const std::string link = Local(LinkOf("kettle, old version"));
    EXPECT_EQ(FileName(link), "escaped.jpg");
    EXPECT_TRUE(fs::exists(link)) << link;
    const std::string cache = fs::weakly_canonical(m_dir + "/cache").string();
    EXPECT_EQ(fs::weakly_canonical(link).string().rfind(cache + "/", 0), 0u) << link;
    EXPECT_FALSE(fs::exists(fs::path(m_dir) / "escaped.jpg"));
}

TEST_F(ModPictLoadImagesTest, KindWishMinusOneUpdatesEachBoxAndReinstallsOnlyWhatChanged) {
    LBArray2 list;
    ASSERT_EQ(module->LoadImages(Doc(), list, 2, 0, 0, 0), 0) << log.All();
    const UID teapot = Content("teapot");
    ASSERT_NE(teapot, kInvalidUID);

    // Layout resolution FPO: the kettle's FPO file replaces its high-resolution file; the teapot's
    // type asks for high resolution, so its file stays the one placed.
    LBArray2 updates;
    ASSERT_EQ(module->LoadImages(Doc(), updates, -1, 0, 0, 0), 0) << log.All();
    const IxBldSlug kettle = SlugOf("kettle, old version");
    EXPECT_EQ(kettle.GetImageType(), 3);
    EXPECT_EQ(kettle.GetVersion(), 1);
    EXPECT_EQ(FileName(LinkOf("kettle, old version")), "fpo16100001v1.jpg");
    EXPECT_EQ(Content("teapot"), teapot);
    EXPECT_EQ(SlugOf("teapot").GetImageType(), 2);
    const IxBldSlug running = SlugOf("running job");
    EXPECT_EQ(running.GetJobKey(), kJobRunning);
    const std::map<int32_t, std::string> entries = Entries(updates);
    EXPECT_EQ(entries.count(kImportFailed), 1u);
    EXPECT_EQ(entries.count(PictErr::ASSET_DELETED), 1u);

    // A box whose slug is current is left alone when unchanged boxes are kept.
    const UID fpo = Content("kettle, old version");
    int32_t changed = -1;
    ASSERT_EQ(module->UpdateImage(Box("kettle, old version"), 1, 1, nullptr, 1, 0, &changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(Content("kettle, old version"), fpo);
    // Not kept: the file is fetched and the link compared; the same link installs nothing.
    const std::string link = LinkOf("kettle, old version");
    changed = -1;
    ASSERT_EQ(module->UpdateImage(Box("kettle, old version"), 1, 1, nullptr, 0, 0, &changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(Content("kettle, old version"), fpo);
    // A box that links another file gets the asset's file again.
    const std::string other = m_dir + "/other.jpg";
    Magick::Image image(Magick::Geometry(60, 40), Magick::Color("blue"));
    ASSERT_NO_THROW(image.write(other));
    ASSERT_EQ(IxLayObjUtils::PlaceFileByPath(Box("kettle, old version"),
                                             testsupport::PathOf(other).GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
              0);
    ASSERT_NE(LinkOf("kettle, old version"), link);
    ASSERT_EQ(module->UpdateImage(Box("kettle, old version"), 1, 1, nullptr, 0, 0, &changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(LinkOf("kettle, old version"), link);

    // The linked file cannot be placed again (its bytes were damaged since): the slug still takes
    // the asset's current names, and the failure is the result.
    IxBldSlug stale = SlugOf("kettle, old version");
    stale.SetImageName(ZTWString(u"stale"));
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(Box("kettle, old version"), stale), 0);
    std::ofstream(Local(link), std::ios::trunc) << "damaged";
    changed = -1;
    EXPECT_NE(module->UpdateImage(Box("kettle, old version"), 1, 1, nullptr, 0, 0, &changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(Utf8(SlugOf("kettle, old version").GetImageName()), "Red kettle");
}

// A box that gets a new version of its asset files "The asset has been updated." in the check
// log under the variant file given, with the asset for selecting its boxes; not when the update
// is asked not to log, nor while the check log is switched off.
TEST_F(ModPictLoadImagesTest, AnUpdateToANewVersionFilesTheChangeInTheCheckLog) {
    LBArray2 loaded;
    ASSERT_EQ(module->LoadImages(Doc(), loaded, 2, 0, 0, 0), 0) << log.All();
    const auto updates = [this] {
        struct Updated : public ZTSelector2 {
            int32_t Match(const ZTObject *obj) const override {
                const auto *entry = dynamic_cast<const ::Log *>(obj);
                return entry && entry->kind == LogKindComponentImage ? 1 : 0;
            }
            int32_t Compare(const ZTObject *, const ZTObject *) const override { return 0; }
        };
        ZTObjArr keys;
        EXPECT_EQ(LogMgr(factory).SelectLogEntries(Updated(), keys), 0);
        std::vector<const ::Log *> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const auto *entry = dynamic_cast<const ::Log *>(LogMgr(factory).FindLogEntry(*keys.GetAt(i))))
                out.push_back(entry);
        return out;
    };
    constexpr int32_t kFile = 601;
    struct Case {
        int32_t logChange;
        const char *show;
        size_t entries;
    };
    for (const Case &c : {Case{0, "1", 0}, Case{1, "nein", 0}, Case{1, "No", 0}, Case{1, nullptr, 1}}) {
        SCOPED_TRACE(std::to_string(c.logChange) + " " + (c.show ? c.show : "unset"));
        SetCentral("DocumentCheck", "ShowWhenOpenOrSave", c.show);
        ClientCentralConfigMgr(factory).Clear();
        IxBldSlug placed = SlugOf("kettle, old version");
        placed.SetVersion(99);
        ASSERT_EQ(IxSlugUtils::SetSlugOnItems(Box("kettle, old version"), placed), 0);
        ASSERT_EQ(module->UpdateImage(Box("kettle, old version"), 1, c.logChange, &kFile, 0, 0, nullptr), 0)
            << log.All();
        ASSERT_NE(SlugOf("kettle, old version").GetVersion(), 99) << "the box holds the asset's version now";
        EXPECT_EQ(updates().size(), c.entries);
    }
    const std::vector<const ::Log *> entries = updates();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->value1, kKettle);
    EXPECT_EQ(entries[0]->GetDocumentFileKey().dvfkeyi, kFile);
    EXPECT_EQ(Utf8(entries[0]->GetCategory()), "Asset");
    EXPECT_EQ(Utf8(entries[0]->GetMessage()), "The asset has been updated.");
    EXPECT_FALSE(entries[0]->GetObjectText().IsEmpty()) << "the asset's name";

    // The same version again files nothing.
    ASSERT_EQ(module->UpdateImage(Box("kettle, old version"), 1, 1, &kFile, 0, 0, nullptr), 0) << log.All();
    EXPECT_EQ(updates().size(), 1u);
}

TEST_F(ModPictLoadImagesTest, PreloadingReadsTheRecordsOfTheDocumentsImagesOnlyForALoggedInStandardConnector) {
    const auto preloaded = [this] {
        std::vector<int32_t> held;
        for (int32_t key : {kKettle, kTeapot, kNoFiles, kDeleted})
            if (connector->FindRecord(key))
                held.push_back(key);
        return held;
    };
    const auto logged = [this] {
        return std::count(errors->lines.begin(), errors->lines.end(), "ModPict::PreloadImages()");
    };
    app.factory = nullptr; // logged out
    EXPECT_EQ(module->PreloadImages(Doc(), 0), 0);
    EXPECT_TRUE(preloaded().empty());
    EXPECT_EQ(logged(), 0);

    // The customer edition's connector reads its records its own way.
    app.factory = factory;
    DunkaPictCon2 customer(pictures.get(), factory, ZTWString());
    app.connector = &customer;
    EXPECT_EQ(module->PreloadImages(Doc(), 0), 0);
    EXPECT_TRUE(preloaded().empty());
    EXPECT_EQ(logged(), 0);
    app.connector = connector.get();

    app.factory = factory;
    EXPECT_EQ(module->PreloadImages(Doc(), 1), 0);
    EXPECT_EQ(preloaded(), (std::vector<int32_t>{kKettle, kTeapot, kNoFiles, kDeleted}));
    EXPECT_EQ(logged(), 1);
}

TEST_F(ModPictLoadImagesTest, TheExportedPdfDrawsTheFileOfTheKindPlacedInItsPixelSize) {
    testsupport::ScopedSlot<IxExportHost> exporter{IxExportHostSlot, InExportUtilsRoutines};
    const struct {
        int32_t kindWish;
        std::pair<int, int> kettle;
    } cases[] = {{2, {1200, 800}}, {3, {300, 200}}};
    const std::pair<int, int> teapot{640, 480}; // high resolution whatever is wished
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kindWish);
        LBArray2 list;
        ASSERT_EQ(module->LoadImages(Doc(), list, c.kindWish, 0, 0, 0), 0) << log.All();
        const std::string file = m_dir + "/road.pdf";
        std::u16string text;
        ASSERT_TRUE(psys::MapToWindowsPath(file, text));
        IxPdfExportSettings settings;
        ASSERT_EQ(settings.SetPath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE), 0);
        ASSERT_EQ(IxExportUtils::ExportPdf(Doc(), settings), 0);
        EXPECT_TRUE(testsupport::QpdfCheck(file));
        using Sizes = std::set<std::pair<int, int>>;
        const auto sizes = testsupport::PageImageSizes(file, 0);
        const Sizes drawn(sizes.begin(), sizes.end());
        const Sizes wanted{c.kettle, teapot};
        EXPECT_EQ(drawn, wanted);
        ExpectRedInside(Box("kettle, old version"));
    }
}

TEST_F(ModPictLoadImagesTest, TheProgressCountsTheBoxesInOneLevelOfTheNotifier) {
    RecordingNotifier notifier;
    notifier.SetHostBarFlag(1);
    app.notifier = &notifier;
    LBArray2 list;
    ASSERT_EQ(module->LoadImages(Doc(), list, 2, 0, 0, 0), 0) << log.All();
    // The first box at once; later ones as often as the notifier lets them through.
    ASSERT_FALSE(notifier.shown.empty());
    EXPECT_EQ(notifier.shown.front(), (std::pair<std::string, int16_t>{"Update assets: (1 of 7)", 14}));
    std::set<std::pair<std::string, int16_t>> boxes;
    for (int32_t n = 1; n <= 7; ++n)
        boxes.emplace("Update assets: (" + std::to_string(n) + " of 7)", static_cast<int16_t>(n * 100 / 7));
    for (const auto &entry : notifier.shown)
        EXPECT_EQ(boxes.count(entry), 1u) << entry.first << " at " << entry.second;
    EXPECT_EQ(notifier.GetLevel(), 0);
    EXPECT_EQ(notifier.GetHostBarFlag(), 0) << "no cancel offered";
    app.notifier = nullptr;
}

TEST_F(ModPictLoadImagesTest, InAnAutomationJobItsSettingsSayWhetherItsKindLoadsTheBoxes) {
    constexpr int32_t kSkipping = 16170801, kLoading = 16170802;
    Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jsepris, jself1i) VALUES (" + std::to_string(kSkipping) +
        ", 'Skip images', 11, '', 5, 4)");
    Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jsepris, jself1i) VALUES (" + std::to_string(kLoading) +
        ", 'With images', 11, '', 5, 3)");
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0) << log.All();
    auto *automat = new RunningAutomat; // the session's module list owns it
    const struct {
        const char *what;
        int16_t kind;
        int32_t settings;
        bool loaded;
    } cases[] = {
        {"kind 11, settings 4", 11, kSkipping, false}, {"kind 15, settings 4", 15, kSkipping, false},
        {"kind 12, settings 4", 12, kSkipping, true},  {"kind 11, settings 3", 11, kLoading, true},
        {"kind 11 without settings", 11, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        IxBldSlug old(kKettle, 2, 1);
        ASSERT_EQ(IxSlugUtils::SetSlugOnItems(Box("kettle, old version"), old), 0);
        aquData job;
        job.aqujobs = c.kind;
        job.aqujsekeyi = c.settings;
        automat->job = job;
        LBArray2 list;
        // A loading run stops at the failed job.
        EXPECT_EQ(module->LoadImages(Doc(), list, 2, 0, 0, 0), c.loaded ? kImportFailed : 0);
        EXPECT_EQ(SlugOf("kettle, old version").GetVersion(), c.loaded ? 2 : 1);
    }
    // Updates run whatever the settings say.
    aquData skipping;
    skipping.aqujobs = 11;
    skipping.aqujsekeyi = kSkipping;
    automat->job = skipping;
    IxBldSlug old(kKettle, 2, 1);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(Box("kettle, old version"), old), 0);
    LBArray2 updates;
    EXPECT_EQ(module->LoadImages(Doc(), updates, -1, 0, 0, 0), kImportFailed);
    EXPECT_EQ(SlugOf("kettle, old version").GetImageType(), 3);
}

TEST_F(ModPictLoadImagesTest, AProofJobPlacesTheFilesOfTheProofResolution) {
    SetCentral("Image", "ResolutionForProofGeneration", "hires");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(module->ReadImageSettings(), 0);
    ASSERT_EQ(module->GetProofResolution(), ModPict::kPlaceHighRes);
    ASSERT_EQ(module->GetLayoutResolution(), ModPict::kPlaceFpo);
    auto *automat = new RunningAutomat; // the session's module list owns it
    const struct {
        int32_t proof;
        int16_t kind, version;
    } cases[] = {{1, 2, 2}, {0, 3, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.proof);
        automat->proof = c.proof;
        LBArray2 list;
        EXPECT_EQ(module->LoadImages(Doc(), list, 3, 0, 0, 0), kImportFailed);
        EXPECT_EQ(module->GetProofMode(), c.proof);
        const IxBldSlug kettle = SlugOf("kettle, old version");
        EXPECT_EQ(kettle.GetImageType(), c.kind);
        EXPECT_EQ(kettle.GetVersion(), c.version);
    }
    // Outside the automation there is no proof.
    automat->proof = 1;
    automat->active = 0;
    LBArray2 list;
    ASSERT_EQ(module->LoadImages(Doc(), list, 3, 0, 0, 0), 0);
    EXPECT_EQ(module->GetProofMode(), 0);
    EXPECT_EQ(SlugOf("kettle, old version").GetImageType(), 3);
}

TEST_F(ModPictLoadImagesTest, WithTheDataModelThePreloadTakesTheImagesOfTheComponentsOfKindOne) {
    constexpr int32_t kFile = 16170700;
    const auto component = [this](int32_t key, int kind, int32_t link, int32_t image) {
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, komlf1i) VALUES (" +
            std::to_string(key) + ", 0, 16170300, " + std::to_string(kind) + ", 1, " + std::to_string(link) + ")");
        if (image) {
            LComponent *made = components->FindComponent(komKeyObj(key, 0), 0);
            ASSERT_NE(made, nullptr) << key;
            ZTKeyArr images;
            ASSERT_EQ(images.Add(image), 0);
            ASSERT_EQ(made->SetImageKeys(images), 0) << key;
        }
    };
    components = new PlacedComponents(ObjectModel());
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentMgr::kInterfaceId, components), 0);
    component(16170410, 1, 0, 4101);    // unlinked: counts by its group, of kind 1
    component(16170411, 1, 0, 0);       // that group
    component(16170412, 1, 5, kTeapot); // linked, kind 1: also a frame's image
    component(16170413, 3, 0, 4102);    // an image component
    component(16170414, 1, 0, 4103);    // unlinked without a group
    component(16170415, 1, 0, 4000);    // its group's variant is missing: the global one
    components->Assign(16170410, 16170411, 0);
    components->Assign(16170415, 16170411, 77);
    components->placed = {{16170410, 0}, {16170412, 0}, {16170413, 0}, {16170414, 0}, {16170415, 0}};
    // The deleted cup's frame belongs to a component: with the data model its key does not count.
    KomSlug part(16170413, 16170300, 0, 0, 3, 1);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(Box("deleted"), part), 0);
    const auto preloaded = [this] {
        std::set<int32_t> held;
        for (int32_t key : {kKettle, kTeapot, kNoFiles, kDeleted, 4000, 4101, 4102, 4103})
            if (connector->FindRecord(key))
                held.insert(key);
        return held;
    };

    // Without a document slug the data model is not asked.
    ASSERT_EQ(module->PreloadImages(Doc(), 1), 0);
    EXPECT_TRUE(components->asked.empty());
    EXPECT_EQ(preloaded(), (std::set<int32_t>{kKettle, kTeapot, kNoFiles, kDeleted}));
    EXPECT_EQ(std::count(errors->lines.begin(), errors->lines.end(), "ModPict::PreloadImages()"), 1);

    ASSERT_EQ(MakeConnector(), 0) << log.All();
    connector->SetFileManager(&files);
    app.connector = connector.get();
    DokSlug dok(16170710, 16170720, kFile, 16170200, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), dok), 0);
    auto *automat = new RunningAutomat; // the session's module list owns it
    app.automationMode = 1;
    ASSERT_EQ(module->PreloadImages(Doc(), 1), 0);
    EXPECT_EQ(components->asked, std::vector<int32_t>{kFile});
    EXPECT_EQ(preloaded(), (std::set<int32_t>{kKettle, kTeapot, kNoFiles, 4000, 4101}));
    EXPECT_EQ(std::count(errors->lines.begin(), errors->lines.end(), "ModPict::PreloadImages() using data model"), 1);
    // Standard lines of the report, each stamped.
    EXPECT_EQ(automat->lines, (std::vector<std::string>{
                                  "2 1 ModPict::PreloadImages() using data model",
                                  "2 1 ModPict::PreloadImages(): check document image boxes",
                                  "2 1 ModPict::PreloadImages(): found 3 image keys in file",
                                  "2 1 ModPict::PreloadImages(): get image keys from components to be placed",
                                  "2 1 ModPict::PreloadImages(): preload 5 images from DB",
                                  "2 1 ModPict::PreloadImages(): end",
                              }));
}

TEST_F(ModPictLoadImagesTest, AFileLinkedWithoutAnImageSlugIsMissedOnlyInADatabaseDocument) {
    const std::string lost = m_dir + "/lost.jpg";
    Magick::Image image(Magick::Geometry(100, 50), Magick::Color("red"));
    ASSERT_NO_THROW(image.write(lost));
    const UID foreign = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(200, 0, 300, 80));
    ASSERT_EQ(
        IxLayObjUtils::PlaceFileByPath(H(foreign), testsupport::PathOf(lost).GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
        0);
    ZTWString link;
    ASSERT_EQ(IxLayObjUtils::GetImagePath(H(foreign), link), 0);
    ASSERT_TRUE(fs::remove(lost));

    LBArray2 plain;
    ASSERT_EQ(module->LoadImages(Doc(), plain, 2, 0, 0, 0), 0) << log.All();
    EXPECT_EQ(Entries(plain).count(0x606D2), 0u) << "not a database document";

    DokSlug dok(16170710, 16170720, 16170700, 16170200, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), dok), 0);
    LBArray2 listed;
    // Interactively the missing file is listed and the run goes on.
    ASSERT_EQ(module->LoadImages(Doc(), listed, 2, 0, 0, 0), 0) << log.All();
    const std::map<int32_t, std::string> entries = Entries(listed);
    ASSERT_EQ(entries.count(0x606D2), 1u);
    EXPECT_EQ(entries.at(0x606D2), "An asset file is missing: " + Utf8(link));
    // The frames of the assets were loaded before it: their files are there.
    EXPECT_EQ(SlugOf("kettle, old version").GetVersion(), 2);

    // In an automation job, with every asset's frame in order, the missing file ends the run.
    std::vector<UID> failing;
    for (const Frame &frame : frames)
        if (std::string(frame.what) == "failed job" || std::string(frame.what) == "no files" ||
            std::string(frame.what) == "deleted")
            failing.push_back(frame.uid);
    ASSERT_TRUE(host.driver.Delete(doc, {failing[0], failing[1], failing[2]}));
    new RunningAutomat; // the session's module list owns it
    LBArray2 job;
    EXPECT_EQ(module->LoadImages(Doc(), job, 2, 0, 0, 0), PictErr::LINK_NOT_LOADED);
    EXPECT_EQ(Entries(job).count(0x606D2), 1u);
    EXPECT_EQ(job.GetCount(), 1);
}

TEST_F(ModPictLoadImagesTest, TheDocumentCheckFilesOneEntryPerImageFindingOfTheActiveRules) {
    // The kettle is temporary and not colour-corrected, the teapot corrected but no longer valid.
    Sql("UPDATE bld SET bldtmps = 1, bldcors = 0, bldnvls = 0 WHERE bldkeyi = " + std::to_string(kKettle));
    Sql("UPDATE bld SET bldtmps = 0, bldcors = 1, bldnvls = 1 WHERE bldkeyi = " + std::to_string(kTeapot));
    std::vector<UID> others;
    for (const Frame &frame : frames)
        if (std::string(frame.what) != "kettle, old version" && std::string(frame.what) != "teapot")
            others.push_back(frame.uid);
    for (const UID other : others)
        ASSERT_TRUE(host.driver.Delete(doc, {other}));
    LBArray2 loaded;
    ASSERT_EQ(module->LoadImages(Doc(), loaded, 2, 0, 0, 0), 0) << log.All();
    ASSERT_EQ(IxLayObjUtils::SetImageScale(Box("kettle, old version"), 0.5, 0.502), 0);
    ASSERT_EQ(IxLayObjUtils::SetImageScale(Box("teapot"), -0.5, 0.5005), 0);
    KomSlug component(4711, 4712, 0);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(Box("teapot"), component), 0);
    const std::string placed = m_dir + "/foreign.jpg";
    Magick::Image picture(Magick::Geometry(40, 20), Magick::Color("red"));
    ASSERT_NO_THROW(picture.write(placed));
    const UID foreign = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(200, 0, 300, 80));
    ASSERT_EQ(IxLayObjUtils::PlaceFileByPath(H(foreign),
                                             testsupport::PathOf(placed).GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
              0);

    // The boxes are read in the host's kind, as the start of the plug-in sets it.
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    ZTObjArr every;
    for (int32_t rule = 300; rule <= 305; ++rule)
        ASSERT_EQ(every.Add(crmKeyObj(rule)), 0);
    ZTObjArr results;
    // A plain document has no place for entries.
    ASSERT_EQ(module->CheckDocument(Doc(), every, results), 0) << log.All();
    EXPECT_EQ(results.GetCount(), 0);

    // A template document files its entries under the template without a variant file; the
    // rule for images outside components asks for a database document.
    {
        VgbSlug templ(20, 1, 2);
        ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), templ), 0);
        ZTObjArr filed;
        ASSERT_EQ(module->CheckDocument(Doc(), every, filed), 0) << log.All();
        std::vector<std::string> messages;
        for (int32_t i = 0; i < filed.GetCount(); ++i) {
            const auto *key = dynamic_cast<const LongKeyObj *>(filed.GetAt(i));
            ASSERT_NE(key, nullptr);
            const auto *entry = dynamic_cast<const ::Log *>(LogMgr(factory).FindLogEntry(*key));
            ASSERT_NE(entry, nullptr) << i;
            EXPECT_EQ(entry->GetDocumentFileKey().dvfkeyi, 0) << i;
            EXPECT_EQ(entry->GetTemplateKey().vgbkeyi, 20) << i;
            messages.push_back(Utf8(entry->GetMessage()));
        }
        EXPECT_EQ(messages,
                  (std::vector<std::string>{"A temporary asset was found.", "Asset is not color corrected.",
                                            "Different horizontal and vertical scaling.", "The component has expired.",
                                            "Asset is not from the database."}));
    }

    // The demo's weekly flyer open in the session.
    using Flyer = demosession::WeeklyFlyerKeys;
    Document *cover = nullptr;
    ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, cover));
    DokSlug dok(Flyer::kDok, Flyer::kDva, Flyer::kDvf, Flyer::kVariant, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), dok), 0);
    ASSERT_EQ(module->CheckDocument(Doc(), every, results), 0) << log.All();
    struct Found {
        UID item;
        std::string category, object, message;
        bool operator==(const Found &) const = default;
    };
    std::vector<Found> found;
    for (int32_t i = 0; i < results.GetCount(); ++i) {
        const auto *key = dynamic_cast<const LongKeyObj *>(results.GetAt(i));
        ASSERT_NE(key, nullptr);
        const auto *entry = dynamic_cast<const ::Log *>(LogMgr(factory).FindLogEntry(*key));
        ASSERT_NE(entry, nullptr) << i;
        EXPECT_EQ(entry->GetDocumentFileKey().dvfkeyi, Flyer::kDvf) << i;
        EXPECT_EQ(entry->GetTemplateKey().vgbkeyi, Flyer::kTemplate) << i;
        EXPECT_EQ(entry->kind, 1) << i;
        found.push_back({IxUIDRefToUIDRef(entry->GetPageItem()).GetUID(), Utf8(entry->GetCategory()),
                         Utf8(entry->GetObjectText()), Utf8(entry->GetMessage())});
    }
    const UID kettle = IxUIDRefToUIDRef(Box("kettle, old version")).GetUID();
    const UID teapot = IxUIDRefToUIDRef(Box("teapot")).GetUID();
    const std::string kettleName = [] {
        ZTWString name;
        EXPECT_EQ(PictGetImageNames(kKettle, name, nullptr), 0);
        return Utf8(name);
    }();
    const std::vector<Found> expected = {
        {kettle, "Asset", kettleName, "A temporary asset was found."},
        {kettle, "Asset", kettleName, "Asset is not color corrected."},
        {kettle, "Asset", kettleName, "A non-component asset was found."},
        {kettle, "Asset", kettleName, "Different horizontal and vertical scaling."},
        // The teapot's component is not in the database: its object is "-"; the mirrored
        // scale 50 % x 50.05 % counts as equal.
        {teapot, "Asset component", "-", "The component has expired."},
        {foreign, "Asset", "foreign.jpg", "Asset is not from the database."},
    };
    EXPECT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < std::min(found.size(), expected.size()); ++i) {
        EXPECT_EQ(found[i].item, expected[i].item) << i;
        EXPECT_EQ(found[i].category, expected[i].category) << i;
        EXPECT_EQ(found[i].object, expected[i].object) << i;
        EXPECT_EQ(found[i].message, expected[i].message) << i;
    }

    // Only the active rules are run; without any of them nothing is looked at.
    ZTObjArr scalingOnly, noneOfThem, fewer;
    ASSERT_EQ(scalingOnly.Add(crmKeyObj(305)), 0);
    ASSERT_EQ(module->CheckDocument(Doc(), scalingOnly, fewer), 0);
    EXPECT_EQ(fewer.GetCount(), 1);
    // The demo's limits are 25 % and 400 %: the kettle below and above them, on its edges not.
    const struct {
        double scale;
        const char *message; // null: nothing filed
    } limits[] = {{0.2, "The scaling factor of the asset is too small."},
                  {0.25, nullptr},
                  {4.0, nullptr},
                  {4.5, "The scaling factor of the asset is too large."}};
    for (const auto &c : limits) {
        ASSERT_EQ(IxLayObjUtils::SetImageScale(Box("kettle, old version"), c.scale, c.scale), 0);
        ZTObjArr scaled;
        ASSERT_EQ(module->CheckDocument(Doc(), scalingOnly, scaled), 0) << log.All();
        std::vector<std::string> messages;
        for (int32_t i = 0; i < scaled.GetCount(); ++i) {
            const auto *key = dynamic_cast<const LongKeyObj *>(scaled.GetAt(i));
            ASSERT_NE(key, nullptr);
            const auto *entry = dynamic_cast<const ::Log *>(LogMgr(factory).FindLogEntry(*key));
            ASSERT_NE(entry, nullptr) << i;
            EXPECT_EQ(IxUIDRefToUIDRef(entry->GetPageItem()).GetUID(), kettle) << i;
            messages.push_back(Utf8(entry->GetMessage()));
        }
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.scale;
    }
    ASSERT_EQ(IxLayObjUtils::SetImageScale(Box("kettle, old version"), 0.5, 0.502), 0);
    ASSERT_EQ(noneOfThem.Add(crmKeyObj(200)), 0);
    ZTObjArr nothing;
    ASSERT_EQ(module->CheckDocument(Doc(), noneOfThem, nothing), 0);
    EXPECT_EQ(nothing.GetCount(), 0);

    // A master spread's frames are looked at in a second pass: the kettle there and a graphic from
    // outside, but images on a master are no candidates for components (no 304 entry).
    const UID master = hostsim::HostViews::AddMasterSpread(doc, u"B", 1);
    ASSERT_NE(master, kInvalidUID);
    const UID masterLayer = hostsim::HostLayout::GetChildren(doc, master).at(0);
    const UID onMaster = host.driver.Frame(doc, masterLayer, PMRect(0, 0, 90, 60));
    const UID foreignOnMaster = host.driver.Frame(doc, masterLayer, PMRect(100, 0, 190, 60));
    const ZTWString placedPath = testsupport::PathOf(placed).GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    ASSERT_EQ(IxLayObjUtils::PlaceFileByPath(H(onMaster), placedPath), 0);
    ASSERT_EQ(IxLayObjUtils::PlaceFileByPath(H(foreignOnMaster), placedPath), 0);
    IxBldSlug kettleSlug;
    ASSERT_TRUE(IxSlugUtils::GetSlug(Box("kettle, old version"), kettleSlug));
    ASSERT_EQ(IxSlugUtils::SetSlug(H(onMaster), kettleSlug), 0);
    ZTObjArr withMaster;
    ASSERT_EQ(module->CheckDocument(Doc(), every, withMaster), 0) << log.All();
    std::vector<std::pair<UID, std::string>> masterFindings;
    for (int32_t i = 0; i < withMaster.GetCount(); ++i) {
        const auto *key = dynamic_cast<const LongKeyObj *>(withMaster.GetAt(i));
        ASSERT_NE(key, nullptr);
        const auto *entry = dynamic_cast<const ::Log *>(LogMgr(factory).FindLogEntry(*key));
        ASSERT_NE(entry, nullptr) << i;
        const UID item = IxUIDRefToUIDRef(entry->GetPageItem()).GetUID();
        if (item == onMaster || item == foreignOnMaster)
            masterFindings.emplace_back(item, Utf8(entry->GetMessage()));
    }
    // The spreads' findings come first and stay as they were.
    EXPECT_EQ(withMaster.GetCount(), static_cast<int32_t>(expected.size() + masterFindings.size()));
    EXPECT_EQ(masterFindings, (std::vector<std::pair<UID, std::string>>{
                                  {onMaster, "A temporary asset was found."},
                                  {onMaster, "Asset is not color corrected."},
                                  {foreignOnMaster, "Asset is not from the database."},
                              }));
    // The rule for images outside components alone does not look at the masters.
    ZTObjArr outsideOnly, outsideFound;
    ASSERT_EQ(outsideOnly.Add(crmKeyObj(304)), 0);
    ASSERT_EQ(module->CheckDocument(Doc(), outsideOnly, outsideFound), 0);
    EXPECT_EQ(outsideFound.GetCount(), 1);

    // A log that refuses a finding ends the check with its code, and the finding is not handed on.
    {
        auto *model = dynamic_cast<ObjectModelFactory *>(ObjectModel());
        ASSERT_NE(model, nullptr);
        ZTUnknown *found = model->GetManager(LogMgrImpl::kLogStoreId);
        ASSERT_NE(found, nullptr);
        found->Release();
        auto *store = static_cast<ObjectMgrImpl *>(found);
        LongKeyObj probe;
        ASSERT_EQ(LogMgr(factory).AddLogEntry(new DocumentCheckLogEntry(0, ZTWString(u"probe")), probe), 0);
        // The number the next finding gets is taken already.
        ASSERT_EQ(store->Add(LongKeyObj(probe.keyi + 1), new DocumentCheckLogEntry(0, ZTWString(u"taken"))), 0);
        ZTObjArr refused;
        EXPECT_EQ(module->CheckDocument(Doc(), every, refused), ZTErr::HSH_DUPKEY);
        EXPECT_EQ(refused.GetCount(), 0);
    }

    // An image that cannot be opened for its name ends the check with the open error.
    Sql("UPDATE bld SET blddels = 1 WHERE bldkeyi = " + std::to_string(kKettle));
    ZTKeyArr reread;
    ASSERT_EQ(reread.Add(kKettle), 0);
    connector->ReloadRecords(&reread);
    ZTObjArr failed;
    EXPECT_EQ(module->CheckDocument(Doc(), scalingOnly, failed), PictErr::ASSET_DELETED);
    EXPECT_EQ(failed.GetCount(), 0);
}

// The questions answered Yes: each text kept.
int32_t ContinueAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.push_back(Utf8(text));
    return IxAlertYes;
}

TEST_F(ModPictLoadImagesTest, UpdateAllAssetsPlacesTheCurrentFilesInOneCommandAndListsMissingAssetsTogether) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &ContinueAlert};
    g_alerts.clear();
    std::vector<UID> others;
    for (const Frame &frame : frames)
        if (std::string(frame.what) != "kettle, old version" && std::string(frame.what) != "teapot")
            others.push_back(frame.uid);
    for (const UID other : others)
        ASSERT_TRUE(host.driver.Delete(doc, {other}));
    // Two boxes of an asset the database does not hold.
    constexpr int32_t kGone = 16109999;
    for (double top : {700.0, 800.0}) {
        const UID frame = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(0, top, 120, top + 80));
        // The names the box was given when the asset was placed, all that is left of it.
        const ZTWString goneName(u"Copper kettle"), goneFile(u"copper-kettle.tif");
        IxBldSlug gone(kGone, 2, 1, &goneName, &goneFile);
        ASSERT_EQ(IxSlugUtils::SetSlugOnItems(H(frame), gone), 0);
    }
    RecordingNotifier notifier;
    app.notifier = &notifier;

    auto *command = new CmdUpdateAllImages(*module);
    EXPECT_EQ(command->GetKind(), 69);
    // Interactively the user goes on after each missing box; the command path owns the command.
    EXPECT_EQ(IxCmdUtils::ProcessCommand(Doc(), command, 1), 0) << log.All();
    app.notifier = nullptr;

    // The layout places FPO files: the kettle's box, which named its old high-resolution file,
    // now shows the current FPO file.
    const IxBldSlug kettle = SlugOf("kettle, old version");
    EXPECT_EQ(kettle.GetImageType(), 3);
    EXPECT_EQ(FileName(LinkOf("kettle, old version")), "fpo16100001v1.jpg");
    EXPECT_TRUE(IxLayObjUtils::HasGraphicContent(Box("teapot")));
    // One question per missing box, then one alert that names the asset once.
    size_t listed = 0;
    for (const std::string &alert : g_alerts)
        if (alert.find("ID = " + std::to_string(kGone)) != std::string::npos)
            ++listed;
    EXPECT_EQ(listed, 1u) << testing::PrintToString(g_alerts);
    // The line names the asset by what its box remembers of it.
    const std::string goneLine = "ID = " + std::to_string(kGone) + ": Copper kettle (copper-kettle.tif)";
    EXPECT_TRUE(std::any_of(g_alerts.begin(), g_alerts.end(), [&](const std::string &alert) {
        return alert.find(goneLine) != std::string::npos;
    })) << testing::PrintToString(g_alerts);
    ASSERT_FALSE(notifier.shown.empty());
    EXPECT_EQ(notifier.shown.front().first, "Update assets: (0 of 4)");

    // Unattended in an automation job the first missing box ends the pass with its code.
    g_alerts.clear();
    auto *automat = new RunningAutomat; // the session's module list owns it
    auto *again = new CmdUpdateAllImages(*module);
    EXPECT_EQ(IxCmdUtils::ProcessCommand(Doc(), again, 1), 0xE0063);
    ASSERT_FALSE(automat->logged.empty());
    for (const int32_t code : automat->logged)
        EXPECT_EQ(code, 0xE0063);
    // The pass logs the code it ends with as a standard line, a box's load its own as an error
    // line; each stamped.
    std::vector<std::string> classes = automat->errorClasses;
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    EXPECT_EQ(classes, (std::vector<std::string>{"1/1", "2/1"})) << testing::PrintToString(automat->errorClasses);
    size_t listedOnce = 0;
    for (const std::string &alert : g_alerts)
        listedOnce += alert.find("ID = " + std::to_string(kGone)) != std::string::npos;
    EXPECT_EQ(listedOnce, 1u) << "the missing assets are shown also in unattended runs";
}

// The document update of a database document brings its image boxes up to date through the
// pictures module: the box that named an old high-resolution file shows the current FPO file.
TEST_F(ModPictLoadImagesTest, TheDocumentUpdateBringsTheImageBoxesUpToDate) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &ContinueAlert};
    for (const Frame &frame : frames)
        if (std::string(frame.what) != "kettle, old version" && std::string(frame.what) != "teapot")
            ASSERT_TRUE(host.driver.Delete(doc, {frame.uid}));
    Document object(ObjectModel(), dvfKeyObj(610), kavKeyObj(110), kavKeyObj(110));
    auto *update = new CmdUpdateDoc(&app);
    update->SetDocument(&object);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Doc(), update, 1), 0) << log.All();
    const IxBldSlug kettle = SlugOf("kettle, old version");
    EXPECT_EQ(kettle.GetImageType(), 3);
    EXPECT_EQ(FileName(LinkOf("kettle, old version")), "fpo16100001v1.jpg");
    EXPECT_TRUE(IxLayObjUtils::HasGraphicContent(Box("teapot")));
}

TEST_F(ModPictLoadImagesTest, AnOpenedPlainDocumentHasItsImagesUpdatedWhileLoggedIn) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &ContinueAlert};
    for (const Frame &frame : frames)
        if (std::string(frame.what) != "kettle, old version" && std::string(frame.what) != "teapot")
            ASSERT_TRUE(host.driver.Delete(doc, {frame.uid}));
    ModPictMsgEventReceiver receiver(*module, &app);
    RecordingNotifier notifier;
    app.notifier = &notifier;
    const auto deliver = [&receiver](int32_t id, const IxUIDRef &document) {
        UIDMessage message(id, document);
        ZTBuffer buffer;
        {
            IxStorageWriter writer(&buffer);
            EXPECT_EQ(writer.Write(message), 0);
        }
        IxStorageReader reader(&buffer);
        return receiver.OnMessage(id, reader);
    };
    const std::string before = FileName(LinkOf("kettle, old version"));
    ASSERT_NE(before, "fpo16100001v1.jpg");

    // Logged out, and for another message, nothing runs.
    DataModelFactory *factory = app.factory;
    app.factory = nullptr;
    EXPECT_EQ(deliver(MessageIds::kDocumentOpened, Doc()), 0);
    app.factory = factory;
    EXPECT_EQ(deliver(8, Doc()), 0);
    EXPECT_TRUE(notifier.shown.empty());
    EXPECT_EQ(FileName(LinkOf("kettle, old version")), before);

    // A database document's images are not this message's: it leaves them as they are.
    {
        DokSlug dok(11700100, 11700200, 11700301, 9700001, 1);
        ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), dok), 0);
        ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(11700301)), 0) << log.All();
        EXPECT_EQ(deliver(MessageIds::kDocumentOpened, Doc()), 0);
        EXPECT_TRUE(notifier.shown.empty());
        EXPECT_EQ(FileName(LinkOf("kettle, old version")), before);
        DokSlug none;
        ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), none), 0);
    }

    // A plain document: the kettle's box shows its current FPO file, delivery goes on.
    g_alerts.clear();
    EXPECT_EQ(deliver(MessageIds::kDocumentOpened, Doc()), 0) << log.All();
    EXPECT_EQ(SlugOf("kettle, old version").GetImageType(), 3);
    EXPECT_EQ(FileName(LinkOf("kettle, old version")), "fpo16100001v1.jpg");
    ASSERT_FALSE(notifier.shown.empty());
    EXPECT_EQ(notifier.shown.front().first.rfind("Update assets", 0), 0u) << notifier.shown.front().first;
    EXPECT_TRUE(g_alerts.empty()) << testing::PrintToString(g_alerts);

    // A payload that cannot be read is shown, and delivery still goes on.
    ZTBuffer empty;
    IxStorageReader unreadable(&empty);
    EXPECT_EQ(receiver.OnMessage(MessageIds::kDocumentOpened, unreadable), 0);
    EXPECT_EQ(g_alerts.size(), 1u);
    app.notifier = nullptr;
}

TEST_F(ModPictLoadImagesTest, AfterOutputTheOriginalsAreBackAtTheirOldScale) {
    LBArray2 list;
    ASSERT_EQ(module->LoadImages(Doc(), list, 2, 0, 0, 0), 0) << log.All();
    // The kettle's box showed a scaled copy at 100 %: its old scale is remembered.
    const IxUIDRef box = Box("kettle, old version");
    auto *kept = new RestoreScaleData;
    kept->box = box;
    kept->scaleX = 0.5;
    kept->scaleY = 0.25;
    ASSERT_EQ(module->GetBoxesToRestore().Add(kept), 0);
    // A box that is gone from the document is passed over.
    auto *gone = new RestoreScaleData;
    gone->box = Box("deleted");
    ASSERT_TRUE(host.driver.Delete(doc, {IxUIDRefToUIDRef(gone->box).GetUID()}));
    ASSERT_EQ(module->GetBoxesToRestore().Add(gone), 0);
    ASSERT_EQ(IxLayObjUtils::SetImageScale(box, 1.0, 1.0), 0);
    IxBldSlug scaled = SlugOf("kettle, old version");
    scaled.SetVersion(9);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(box, scaled), 0);

    ASSERT_EQ(module->RestoreImageScales(Doc()), 0) << log.All();
    EXPECT_EQ(module->GetBoxesToRestore().GetCount(), 0);
    const IxBldSlug restored = SlugOf("kettle, old version");
    // The layout places FPO files: the kettle's current FPO file, version 1.
    EXPECT_EQ(restored.GetImageType(), 3);
    EXPECT_EQ(restored.GetVersion(), 1);
    EXPECT_EQ(FileName(LinkOf("kettle, old version")), "fpo16100001v1.jpg");
    EXPECT_EQ(Utf8(restored.GetImageName()), "Red kettle");
    const UID content = Content("kettle, old version");
    ASSERT_NE(content, kInvalidUID);
    EXPECT_NEAR(hostsim::PageItemPlacement::GetMatrixToParent(doc, content).GetXScale(), 0.5, 1e-9);
    EXPECT_NEAR(hostsim::PageItemPlacement::GetMatrixToParent(doc, content).GetYScale(), 0.25, 1e-9);
}

// The module's trace switch ("LogFile" / "Picture") as the INI sets it.
void SwitchPictureTrace(ModPict &module, const std::string &folder, bool on) {
    const std::string file = folder + "/trace.ini";
    std::ofstream(file, std::ios::trunc) << "[LogFile]\nPicture=" << (on ? 1 : 0) << "\n";
    ConfigW ini(testsupport::Narrow(testsupport::PathOf(file).GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 65001).c_str());
    module.ReadSettings(&ini);
    ASSERT_EQ(module.GetPictureTrace(), on);
}

std::vector<std::string> LinesWith(const std::vector<std::string> &lines, const std::string &part) {
    std::vector<std::string> found;
    for (const std::string &line : lines)
        if (line.find(part) != std::string::npos)
            found.push_back(line);
    return found;
}

TEST_F(ModPictLoadImagesTest, AnImageIsCopiedByItsOptionUnderItsNameAndNeverOutsideTheFolder) {
    // The asset names from the database name the copies; one of them tries to leave the folder.
    Sql("UPDATE bld SET bldbezc = '../../outside kettle' WHERE bldkeyi = " + std::to_string(kKettle));
    ZTKeyArr reread;
    ASSERT_EQ(reread.Add(kKettle), 0);
    connector->ReloadRecords(&reread);
    picturestest::MemoryConfig central;
    central.Put("Images", "NamesForOPI", "1");
    module->ApplyImageSettings(central);
    const std::string exportDir = m_dir + "/export/job";
    fs::create_directories(exportDir);
    const ZTWPath folder = testsupport::PathOf(exportDir);
    auto open = [this](int32_t key) {
        ZTPict2 *opened = nullptr;
        EXPECT_EQ(module->OpenImage(key, opened), 0);
        return std::unique_ptr<ZTPict2>(opened);
    };
    const auto kettle = open(kKettle), teapot = open(kTeapot);
    ASSERT_TRUE(kettle && teapot);

    ASSERT_NO_FATAL_FAILURE(SwitchPictureTrace(*module, m_dir, true));
    errors->lines.clear();
    LBArray2 names;
    ZTWPath target;
    ASSERT_EQ(module->CopyImageFile(kettle.get(), 0, true, folder, target, &names), 0) << log.All();
    // Traced: the name, then the copy from the high-resolution file.
    ZTWPath highRes;
    ASSERT_EQ(kettle->GetAccessPath(ZTPict2::kKindHighRes, highRes), 0);
    const std::string exportText = Utf8(folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    EXPECT_EQ(
        LinesWith(errors->lines, "outside kettle"),
        (std::vector<std::string>{"outside kettle", " Copy " + Utf8(highRes.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)) +
                                                        " to " + exportText + "\\outside kettle.jpg"}));
    // The name is one component inside the folder; the content's extension is put on it.
    EXPECT_EQ(Utf8(target.GetName()), "outside kettle.jpg");
    EXPECT_TRUE(fs::exists(exportDir + "/outside kettle.jpg"));
    EXPECT_FALSE(fs::exists(m_dir + "/outside kettle")) << "nothing is written outside the folder";
    EXPECT_FALSE(fs::exists(m_dir + "/export/outside kettle"));
    ASSERT_EQ(names.GetCount(), 1);
    EXPECT_EQ(Utf8(*names.GetTextAt(0)), "outside kettle");
    EXPECT_EQ(names.GetKeyAt(0), kKettle);

    // Copied once (without extension correction): a second copy finds the file there.
    errors->lines.clear();
    ZTWPath plain, again;
    ASSERT_EQ(module->CopyImageFile(kettle.get(), 0, false, folder, plain, nullptr), 0);
    errors->lines.clear();
    ASSERT_EQ(module->CopyImageFile(kettle.get(), 0, false, folder, again, nullptr), 0);
    EXPECT_EQ(LinesWith(errors->lines, "opy ").size(), 0u);
    EXPECT_EQ(LinesWith(errors->lines, "already exists"),
              std::vector<std::string>{Utf8(again.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)) + " already exists"});

    // The TIFF is not copied under options 2 and 3, nor under an unknown option.
    for (const int32_t option : {2, 3, 7}) {
        errors->lines.clear();
        ZTWPath none;
        ASSERT_EQ(module->CopyImageFile(teapot.get(), option, true, folder, none, nullptr), 0) << option;
        EXPECT_EQ(none.GetPartCount(), 0) << option;
        EXPECT_EQ(LinesWith(errors->lines, " Copy ").size(), 0u) << option;
        EXPECT_EQ(LinesWith(errors->lines, " Do not copy ").size(), 1u) << option;
    }
    ASSERT_NO_FATAL_FAILURE(SwitchPictureTrace(*module, m_dir, false));
    // Option 5 copies the placed FPO file under the asset key with the format's extension, once.
    ZTWPath keyed;
    ASSERT_EQ(module->CopyImageFile(kettle.get(), 5, true, folder, keyed, nullptr), 0);
    const std::string keyedName = "i-" + Utf8(ImageKeyWithCheckDigit(kKettle)) + ".jpg";
    EXPECT_EQ(Utf8(keyed.GetName()), keyedName);
    EXPECT_TRUE(fs::exists(exportDir + "/" + keyedName));
    EXPECT_EQ(module->GetCopiedImages().FindKey(kKettle), 0);
}

TEST_F(ModPictLoadImagesTest, ALinkedFileIsCopiedBesideTheDocumentAndItsFrameRelinkedToTheCopy) {
    const std::string exportDir = m_dir + "/export/linked";
    fs::create_directories(exportDir);
    const ZTWPath folder = testsupport::PathOf(exportDir);
    auto placed = [this](const std::string &file, const char *format, double left) {
        Magick::Image picture(Magick::Geometry(40, 20), Magick::Color("red"));
        picture.magick(format);
        EXPECT_NO_THROW(picture.write(file));
        const UID frame = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(left, 0, left + 100, 80));
        EXPECT_EQ(IxLayObjUtils::PlaceFileByPath(H(frame),
                                                 testsupport::PathOf(file).GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
                  0);
        return H(frame);
    };
    // A JPEG under a wrong extension, and a TIFF.
    const IxUIDRef logo = placed(m_dir + "/logo.tif", "JPEG", 200);
    const IxUIDRef scan = placed(m_dir + "/scan.tif", "TIFF", 320);
    // The source as the frame's link names it.
    ZTWString source;
    ASSERT_EQ(IxLayObjUtils::GetImagePath(logo, source), 0);
    ZTWPath sourcePath;
    ASSERT_EQ(sourcePath.SetPath(source, ZTWPath::GuessPathType(source, 0)), 0);
    ASSERT_NO_FATAL_FAILURE(SwitchPictureTrace(*module, m_dir, true));
    this->errors->lines.clear();
    LBArray2 errors, linked;
    ASSERT_EQ(module->CopyLinkedImage(0, true, folder, logo, errors, &linked), 0) << log.All();
    const std::string exportText = Utf8(folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    EXPECT_EQ(LinesWith(this->errors->lines, "opy "),
              std::vector<std::string>{" Copy " + Utf8(sourcePath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)) + " to " +
                                       exportText + "\\logo.jpg"});
    EXPECT_TRUE(fs::exists(exportDir + "/logo.jpg")) << "the content's extension";
    ZTWString relinked;
    ASSERT_EQ(IxLayObjUtils::GetImagePath(logo, relinked), 0);
    EXPECT_EQ(FileName(Utf8(relinked)), "logo.jpg");
    ASSERT_EQ(linked.GetCount(), 1);
    EXPECT_EQ(linked.GetKeyAt(0), -1);
    EXPECT_EQ(FileName(Utf8(*linked.GetTextAt(0))), "logo.tif") << "the source is listed";

    // Option 2 leaves the TIFF where it is; its frame keeps its link.
    this->errors->lines.clear();
    ASSERT_EQ(module->CopyLinkedImage(2, true, folder, scan, errors, &linked), 0);
    EXPECT_EQ(LinesWith(this->errors->lines, "opy "), std::vector<std::string>{" Do not copy scan.tif"});
    ASSERT_NO_FATAL_FAILURE(SwitchPictureTrace(*module, m_dir, false));
    EXPECT_FALSE(fs::exists(exportDir + "/scan.tif"));
    EXPECT_EQ(linked.GetCount(), 1);

    // A link to a file that is gone is listed and the copy goes on.
    ASSERT_TRUE(fs::remove(m_dir + "/scan.tif"));
    ASSERT_EQ(module->CopyLinkedImage(0, true, folder, scan, errors, &linked), 0);
    EXPECT_EQ(Entries(errors).count(0x7000D), 1u);
    EXPECT_EQ(errors.GetCount(), 1);
}

TEST_F(ModPictLoadImagesTest, TheEditionThatAsksForItHasAFileTheServerLacksPrefetched) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    g_alerts.clear();
    Sql("INSERT INTO vft (vftkeyi, vftnamc, vfttyps) VALUES (16170980, 'hires', 4)");
    SetCentral("ImageFiles", "HostURL", "http://files.image.test/servlet/vfs");
    app.fileStore = ZTWString(u"ImageFiles");
    const auto jobs = [this] {
        return Text("SELECT COUNT(*) FROM vfj WHERE vfjfidi IN (" + std::to_string(kKettle) + ", " +
                    std::to_string(kNoFiles) + ")");
    };
    // Another edition asks nothing.
    EXPECT_EQ(module->EnsureServerFile(kNoFiles, 2), 0);
    EXPECT_EQ(jobs(), "0");

    SetCentral("Admin", "Customer", "Pemo"); // edition 13
    ASSERT_EQ(LoginAgain(), 0) << log.All();
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    connector->SetFileManager(&files);
    app.factory = factory;
    app.connector = connector.get();
    const struct {
        const char *what;
        int32_t key, kind;
        int32_t rc;
        const char *jobs;
    } cases[] = {
        {"a file the server holds", kKettle, 2, 0, "0"},
        // Thumbnails are rows, not files: the server's answer is passed on.
        {"a thumbnail, which has no type word", kKettle, 0, 0xF000F, "0"},
        {"no kind", kNoFiles, -1, 0, "0"},
        {"no key", 0, 2, 0, "0"},
        {"a high-resolution file the server lacks", kNoFiles, 2, 0, "1"},
        {"a type the servlet does not know", kNoFiles, 3, 0xF006A, "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(module->EnsureServerFile(c.key, c.kind), c.rc) << log.All();
        EXPECT_EQ(jobs(), c.jobs);
    }
    EXPECT_EQ(Text("SELECT vfjvftkeyi FROM vfj WHERE vfjfidi = " + std::to_string(kNoFiles)), "16170980");
    EXPECT_EQ(g_alerts, std::vector<std::string>{"A prefetch job for the VeskFS servlet was submitted successfully. "
                                                 "(Type: hires, key: 16100003)"});
}

IxMsgEventManager *g_messages = nullptr;

TEST_F(ModPictLoadImagesTest, TheFitActionOfAnAssetPutIntoABoxComesFromItsComponentOrTheDefault) {
    struct Case {
        bool imageComponent;
        int32_t componentMode, defaultMode;
        bool centre;
        int32_t expected;
    };
    const Case cases[] = {
        {false, 4, 1, false, 1},  // not an asset component: the default
        {false, 4, 1, true, 5},   // scaling larger while centring: the whole image centred
        {false, 0, -1, true, -1}, // NONE fits nothing
        {true, 3, 1, true, 3},    // an asset component keeps its own mode
        {true, 1, 4, true, 5},    {true, 2, 1, true, 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CmdUpdateImageInDoc::ChooseFitMode(c.imageComponent, c.componentMode, c.defaultMode, c.centre),
                  c.expected)
            << c.imageComponent << " " << c.componentMode << " " << c.defaultMode << " " << c.centre;

    // On the host: a free box that showed the teapot gets the kettle fitted by the configured
    // default, or not fitted at all with NONE.
    const auto put = [this](const char *scaling) {
        SetCentral("Prelayout", "DefaultImageBoxScaling", scaling);
        EXPECT_EQ(LoginAgain(), 0) << log.All();
        app.factory = factory;
        EXPECT_EQ(MakeConnector(), 0) << log.All();
        connector->SetFileManager(&files);
        app.connector = connector.get();
        const UID frame = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(400, 0, 520, 80));
        IxBldSlug teapot(kTeapot, 2, 1);
        EXPECT_EQ(IxSlugUtils::SetSlugOnItems(H(frame), teapot), 0);
        CmdUpdateImageInDoc command(&app);
        command.SetTarget(Doc());
        command.box = H(frame);
        command.installFlag = 0;
        command.previousKey.bldkeyi = kTeapot;
        command.newKey.bldkeyi = kKettle;
        EXPECT_EQ(command.Do(), 0) << log.All();
        const auto children = hostsim::HostLayout::GetChildren(doc, frame);
        EXPECT_EQ(children.size(), 1u);
        return children.empty() ? PMRect() : hostsim::HostLayout::GetPasteboardBounds(doc, children.front());
    };
    const PMRect fitted = put("scale_larger");
    // Proportionally into the 120 x 80 frame from its top-left corner: one side fills it.
    EXPECT_NEAR(fitted.Left(), 400, 1e-6);
    EXPECT_NEAR(fitted.Top(), 0, 1e-6);
    EXPECT_LE(fitted.Width(), 120 + 1e-6);
    EXPECT_LE(fitted.Height(), 80 + 1e-6);
    EXPECT_TRUE(std::abs(fitted.Width() - 120) < 1e-6 || std::abs(fitted.Height() - 80) < 1e-6)
        << fitted.Width() << " x " << fitted.Height();
    const PMRect unfitted = put("NONE");
    EXPECT_FALSE(std::abs(unfitted.Width() - fitted.Width()) < 1e-6 &&
                 std::abs(unfitted.Height() - fitted.Height()) < 1e-6)
        << "NONE places the file at its own size";
}

// The interactive module's replacing of local images on a database document: a file whose name
// the image table holds exactly gets that image in each of its boxes after one lookup; a name
// that matches only up to its extension or only without letter case, or whose parts find
// nothing, is left; an image put into a text frame goes in as an inline box and the frame keeps
// its text.
// The text the mouse points at while an image is dropped into a text frame.
IxUIDRef g_cursorFrame, g_cursorStory;

TEST_F(ModPictLoadImagesTest, LocalImagesAreReplacedByTheDatabaseImageOfTheirExactFileNameAndReported) {
    SetCentral("ZentPicCon", "UniqueFileNames", "1");
    ASSERT_EQ(LoginAgain(), 0) << log.All();
    app.factory = factory;
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    connector->SetFileManager(&files);
    app.connector = connector.get();
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    uitesthooks::Alerts().clear();
    auto *pictures = new ModPictUI; // the session's module list owns it
    pictures->SetApp(&app);
    picturestest::MemoryConfig central;
    central.Put("Images", "ReplaceNonVeskImages", "1");
    central.Put("Images", "ReplaceNonVeskImages_Token", "\"_\"");
    pictures->ApplyConfiguration(central);
    ASSERT_EQ(module->ReadImageSettings(), 0) << log.All();

    // Local files: two folders hold the kettle's file name, one a name of another extension.
    const auto local = [this](const std::string &folder, const std::string &name, double left) {
        fs::create_directories(m_dir + "/" + folder);
        const std::string path = m_dir + "/" + folder + "/" + name;
        Magick::Image image(Magick::Geometry(60, 40), Magick::Color("blue"));
        image.write(path);
        const UID frame = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(left, 700, left + 100, 780));
        EXPECT_EQ(IxLayObjUtils::PlaceFileByPath(H(frame),
                                                 testsupport::PathOf(path).GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
                  0);
        return frame;
    };
    const UID first = local("a", "red-kettle.jpg", 0);
    const UID second = local("b", "red-kettle.jpg", 120);
    const UID other = local("c", "red-kettle.png", 240);
    const UID upper = local("d", "RED-KETTLE.JPG", 360);

    // Not a database document: nothing is looked at.
    EXPECT_EQ(pictures->ReplaceNonVeskImages(), 0);
    EXPECT_TRUE(uitesthooks::Alerts().empty());
    // The chain's demo document, loaded as an opened one is.
    DokSlug dok(11700100, 11700200, 11700301, 9700001, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), dok), 0);
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(11700301)), 0) << log.All();

    EXPECT_EQ(pictures->ReplaceNonVeskImages(), 0) << log.All();
    for (const UID frame : {first, second}) {
        IxBldSlug slug;
        ASSERT_EQ(IxSlugUtils::GetSlug(H(frame), slug), 1);
        EXPECT_EQ(slug.GetImageKey(), kKettle);
        ZTWString link;
        ASSERT_EQ(IxLayObjUtils::GetImagePath(H(frame), link), 0);
        EXPECT_EQ(Utf8(link).find(m_dir + "/a"), std::string::npos) << Utf8(link);
    }
    IxBldSlug none;
    EXPECT_NE(IxSlugUtils::GetSlug(H(other), none), 1) << "the same stem of another type is no exact name";
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << "the report goes to its text dialog, no alert";
    IxBldSlug shouted;
    EXPECT_NE(IxSlugUtils::GetSlug(H(upper), shouted), 1) << "another letter case is no exact name";

    // Only database images left: the document says so.
    ASSERT_TRUE(host.driver.Delete(doc, {other, upper}));
    uitesthooks::Alerts().clear();
    EXPECT_EQ(pictures->ReplaceNonVeskImages(), 0);
    ASSERT_EQ(uitesthooks::Alerts().size(), 1u);
    EXPECT_EQ(uitesthooks::Alerts().front(), "The document only contains images from the VESK database.");

    // Into a text frame the image goes as an inline box of the frame's size at its text's start,
    // also while the mouse points further into that text: the frame keeps its text and gets no
    // slug, the box gets it.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> texts{IxTextFacadeSlot, InTextFacadeRoutines};
    const UID text = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(0, 800, 100, 880));
    const UID story = host.driver.StoryOf(doc, text);
    ASSERT_TRUE(host.driver.SetStoryText(doc, story, u"Kettles"));
    const size_t length = host.driver.StoryText(doc, story).size();
    g_cursorFrame = H(text);
    g_cursorStory = H(story);
    IxTextUtilsHost cursor = IxTextUtilsHostSlot.Get();
    cursor.getTextAtCursor = [](IxUIDRef &frame, IxUIDRef &at, int32_t &position) {
        frame = g_cursorFrame;
        at = g_cursorStory;
        position = 3; // between "Ket" and "tles"
        return true;
    };
    testsupport::ScopedSlot<IxTextUtilsHost> pointing{IxTextUtilsHostSlot, cursor};
    int32_t placed = -1;
    EXPECT_EQ(pictures->PutImageIntoBox(Doc(), H(text), kKettle, placed, 1, 1), 0) << log.All();
    EXPECT_EQ(placed, kKettle);
    EXPECT_NE(IxSlugUtils::GetSlug(H(text), none), 1);
    const std::u16string after = host.driver.StoryText(doc, story);
    EXPECT_EQ(after.size(), length + 1) << "one anchor character";
    EXPECT_EQ(after.substr(1, 7), u"Kettles");
    // The anchored object at the text's start holds the box with the image's slug.
    InterfacePtr<IStoryTextStore> model(
        static_cast<IStoryTextStore *>(doc->Instantiate(story, IStoryTextStore::kDefaultIID)));
    InterfacePtr<IOwnedItemRuns> strand(
        model ? static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID))
              : nullptr);
    ASSERT_TRUE(strand);
    const UID anchored = strand->GetItemAt(0, hostid::kClass_262);
    ASSERT_NE(anchored, kInvalidUID);
    InterfacePtr<IPageItemTree> tree(
        static_cast<IPageItemTree *>(doc->Instantiate(anchored, IPageItemTree::kDefaultIID)));
    ASSERT_TRUE(tree && tree->GetChildCount() == 1);
    UID inlined = kInvalidUID;
    tree->GetChildUID(inlined, 0);
    IxBldSlug shown;
    ASSERT_EQ(IxSlugUtils::GetSlug(H(inlined), shown), 1);
    EXPECT_EQ(shown.GetImageKey(), kKettle);
    const PMRect box = hostsim::HostLayout::GetPasteboardBounds(doc, inlined);
    EXPECT_NEAR(box.Width(), 100, 1e-6) << "the frame's size";
    EXPECT_NEAR(box.Height(), 80, 1e-6);
    // A box put through the module gives the key placed.
    const UID free = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(400, 800, 500, 880));
    EXPECT_EQ(pictures->PutImageIntoBox(Doc(), H(free), kTeapot, placed, 1, 1), 0) << log.All();
    EXPECT_EQ(placed, kTeapot);
    IxBldSlug put;
    ASSERT_EQ(IxSlugUtils::GetSlug(H(free), put), 1);
    EXPECT_EQ(put.GetImageKey(), kTeapot);
}

// The settings module as far as new image boxes ask it.
class BoxSettings : public ModVeskLayoutBase, public testsupport::ConfigModuleDouble {
public:
    BoxSettings() : ModVeskLayoutBase(1013) {}
    ConfigData *GetConfigData() override { return &data; }
    ConfigData data;
};

// A database image as a new box of the front document: the kettle (1200 x 800 pixels at 300 dpi,
// 288 x 192 pt) keeps its size without the limit, is limited on its longer side with it and
// scaled down into the box, and keeps its size when the limit would shrink it by under 2 %; the
// box carries the image's slug and goes onto the page under the given point.
TEST_F(ModPictLoadImagesTest, ANewImageBoxTakesTheImagesSizeWithinTheConfiguredLimitOnThePageAtThePoint) {
    auto *pictures = new ModPictUI; // the session's module list owns it
    pictures->SetApp(&app);
    auto *settings = new BoxSettings; // as above
    settings->SetApp(&app);
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    host.driver.AddSpread(doc, 1);
    struct Case {
        int32_t limited;
        const char *largest;
        double width, height;
    };
    const Case cases[] = {
        {0, "100", 288, 192},
        {1, "144", 144, 96},
        {1, "284", 288, 192},       // 284 / 288 is above 0.98
        {1, "no number", 288, 192}, // the default 300
    };
    for (const Case &c : cases) {
        settings->data.BoxMaxSizeSet = c.limited;
        settings->data.BoxMaxSize = ZTString(c.largest);
        int32_t placed = 0;
        IxUIDRefList created;
        EXPECT_EQ(pictures->PutImageAsNewBox(kKettle, placed, created, nullptr), 0) << log.All();
        EXPECT_EQ(placed, kKettle);
        ASSERT_EQ(created.GetCount(), 1) << c.largest;
        const PMRect bounds =
            hostsim::HostLayout::GetPasteboardBounds(doc, IxUIDRefToUIDRef(*created.GetAt(0)).GetUID());
        EXPECT_NEAR(bounds.Width(), c.width, 1e-6) << c.largest;
        EXPECT_NEAR(bounds.Height(), c.height, 1e-6) << c.largest;
        IxBldSlug slug;
        ASSERT_EQ(IxSlugUtils::GetSlug(*created.GetAt(0), slug), 1);
        EXPECT_EQ(slug.GetImageKey(), kKettle);
        EXPECT_EQ(Utf8(slug.GetFileName()), "red-kettle.jpg");
    }

    // At a point of the second spread's page the box goes there.
    const UID secondPage = host.driver.Pages(doc, host.driver.Spreads(doc).back()).front();
    const PMRect page = hostsim::HostLayout::GetPasteboardBounds(doc, secondPage);
    const ZTRealPoint at(page.Left() + 50, page.Top() + 60);
    int32_t placed = 0;
    IxUIDRefList created;
    ASSERT_EQ(pictures->PutImageAsNewBox(kTeapot, placed, created, &at), 0) << log.All();
    ASSERT_EQ(created.GetCount(), 1);
    const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(doc, IxUIDRefToUIDRef(*created.GetAt(0)).GetUID());
    EXPECT_NEAR(bounds.Left(), at.x, 1e-6);
    EXPECT_NEAR(bounds.Top(), at.y, 1e-6);
    EXPECT_GE(bounds.Top(), page.Top());
    EXPECT_LE(bounds.Top(), page.Bottom());

    // Without a database image nothing is made and the failure comes back.
    EXPECT_NE(pictures->PutImageAsNewBox(kDeleted, placed, created, nullptr), 0);
    EXPECT_EQ(placed, 0);
}

struct ScriptedCopy {
    int32_t ended = 0;
    int32_t runs = 0;
    int32_t mode = -1;
    int32_t key = 0;
};
ScriptedCopy g_copy;

DlgZentImageHook ScriptedCopyDialog() {
    DlgZentImageHook hook;
    hook.copy = [](ImageCopyOptions &options, int32_t &ended) {
        ++g_copy.runs;
        g_copy.mode = options.mode;
        g_copy.key = options.row.bldkeyi;
        options.row.bldbezc = ZTWString(u"Kettle for the layout");
        ended = g_copy.ended;
        return 0;
    };
    return hook;
}

// An archive asset put into an ordinary document is copied through the asset dialog first, in
// its archive mode over the asset's own row, and the copy is what goes in; Cancel, or a dialog
// closed without a copy, places nothing. Any other asset goes in as it is, with no dialog.
TEST_F(ModPictLoadImagesTest, AnArchiveAssetIsCopiedThroughTheAssetDialogBeforeItIsPlaced) {
    auto *pictures = new ModPictUI; // the session's module list owns it
    pictures->SetApp(&app);
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    Sql("UPDATE bty SET btyarcs = 1 WHERE btykeyi = 16100900"); // the kettle's type
    ASSERT_EQ(ImageTypeMgr(factory).LoadImageTypes(), 0);
    const auto assets = [this] { return Text("SELECT COUNT(*) FROM bld"); };
    const std::string before = assets();
    int32_t useKey = 0;
    testsupport::ScopedSlot<DlgZentImageHook> dialog{DlgZentImageSlot, ScriptedCopyDialog};
    g_copy = ScriptedCopy();
    EXPECT_EQ(pictures->ResolveArchiveImage(kTeapot, useKey), 0);
    EXPECT_EQ(useKey, kTeapot);
    // The editor may not copy assets of others: refused before the dialog.
    EXPECT_EQ(pictures->ResolveArchiveImage(kKettle, useKey), VESKNGERR_NO_PERMISSION);
    EXPECT_EQ(g_copy.runs, 0);
    // His own asset he may copy.
    Sql("UPDATE bld SET blderbc = 'EDITOR' WHERE bldkeyi = " + std::to_string(kKettle));
    ZentPict2 *record = nullptr;
    ASSERT_EQ(connector->GetRecord(kKettle, record), 0);
    bldData own = record->GetRow();
    own.blderbc = ZTWString(u"EDITOR");
    record->SetRow(own);

    {
        testsupport::ScopedSlot<DlgZentImageHook> none{DlgZentImageSlot};
        EXPECT_EQ(pictures->ResolveArchiveImage(kKettle, useKey), ZTErr::ALLOCERR) << "no asset dialog";
    }
    const struct {
        int32_t ended, expected;
    } refused[] = {{DlgZentImageHook::kCancel, ZTErr::CMDCANC}, {0, ZTErr::CMDCANC}};
    for (const auto &c : refused) {
        g_copy = ScriptedCopy();
        g_copy.ended = c.ended;
        EXPECT_EQ(pictures->ResolveArchiveImage(kKettle, useKey), c.expected) << c.ended;
        EXPECT_EQ(g_copy.runs, 1);
        EXPECT_EQ(g_copy.mode, 3);
        EXPECT_EQ(g_copy.key, kKettle);
        EXPECT_EQ(assets(), before) << "no copy";
        // The placing operations take the cancel as nothing placed.
        int32_t placed = -1;
        IxUIDRefList created;
        EXPECT_EQ(pictures->PutImageAsNewBox(kKettle, placed, created, nullptr), 0);
        EXPECT_EQ(placed, 0);
        EXPECT_EQ(created.GetCount(), 0);
    }

    g_copy = ScriptedCopy();
    g_copy.ended = DlgZentImageHook::kOk;
    int32_t placed = 0;
    IxUIDRefList created;
    ASSERT_EQ(pictures->PutImageAsNewBox(kKettle, placed, created, nullptr), 0) << log.All();
    EXPECT_EQ(g_copy.runs, 1);
    ASSERT_NE(placed, 0);
    EXPECT_NE(placed, kKettle);
    bldData copy;
    ASSERT_EQ(ClientBldMgr(factory).LoadByKey(bldKeyObj(placed), copy), 0);
    EXPECT_EQ(testsupport::Narrow(copy.bldbezc, 65001), "Kettle for the layout");
    ASSERT_EQ(created.GetCount(), 1);
    IxBldSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlug(*created.GetAt(0), slug), 1);
    EXPECT_EQ(slug.GetImageKey(), placed) << "the copy is in the box";

    // An EPS file is copied by an import job of the asset server: while the server's process
    // row says it is not running, no job is submitted and the code tells why.
    bldData eps = record->GetRow();
    eps.bldfnmc = ZTWString(u"red-kettle.eps");
    record->SetRow(eps);
    const std::string jobs = Text("SELECT COUNT(*) FROM tsj");
    g_copy = ScriptedCopy();
    g_copy.ended = DlgZentImageHook::kOk;
    EXPECT_EQ(pictures->ResolveArchiveImage(kKettle, useKey), ImageCheckin::kAssetServerDown);
    EXPECT_EQ(g_copy.runs, 1);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM tsj"), jobs);

    // With the server running, a job the server gives up is told as the import's failure with
    // the file handed to it.
    const int64_t now = psys::SecondsSince1970();
    Sql("INSERT INTO epr (eprkeyi, epraidi, eprbezc, eprlgdd, eprupdd, eprrfgs, eprvf1c) VALUES (16109001, 0, "
        "'AssetServerMediaImportJobs', datetime(" +
        std::to_string(now) + ", 'unixepoch', 'localtime'), datetime(" + std::to_string(now) +
        ", 'unixepoch', 'localtime'), 0, 'Update')");
    Sql("CREATE TRIGGER give_up AFTER INSERT ON tsj BEGIN UPDATE tsj SET tsjstas = 4, tsjerrc = 'no space' "
        "WHERE tsjkeyi = NEW.tsjkeyi; END");
    ZTPict2 *opened = nullptr;
    ASSERT_EQ(connector->OpenPicture(kKettle, opened), 0);
    const std::unique_ptr<ZTPict2> reference(opened);
    ZTWPath original;
    ASSERT_EQ(reference->GetAccessPath(ZTPict2::kKindHighRes, original), 0);
    g_copy = ScriptedCopy();
    g_copy.ended = DlgZentImageHook::kOk;
    EXPECT_EQ(pictures->ResolveArchiveImage(kKettle, useKey), 0x100056) << log.All();
    ZTString detail;
    ASSERT_NE(SubErrHand::GetInstance(), nullptr);
    EXPECT_EQ(SubErrHand::GetInstance()->GetErrorText(0x100056, detail), 1);
    EXPECT_EQ(std::string(detail.GetText() ? detail.GetText() : ""),
              Utf8(original.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));
    Sql("DROP TRIGGER give_up");
}

// Database images dropped onto an ordinary document: one image becomes a box centred on the
// drop point, two keys make a box each, another kind of payload is not taken, and a payload
// that cannot be read is shown and returned.
TEST_F(ModPictLoadImagesTest, DroppedDatabaseImagesBecomeBoxesCentredOnTheDropPoint) {
    auto *pictures = new ModPictUI; // the session's module list owns it
    pictures->SetApp(&app);
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    uitesthooks::Alerts().clear();
    ModPictDocDragReceiver receiver(*pictures);
    const auto boxesNow = [this] {
        IxUIDRefList withSlug, without;
        EXPECT_TRUE(PictScanImageBoxes(Doc(), withSlug, without));
        std::vector<std::pair<int32_t, PMRect>> out;
        for (int32_t i = 0; i < withSlug.GetCount(); ++i) {
            IxBldSlug slug;
            EXPECT_EQ(IxSlugUtils::GetSlug(*withSlug.GetAt(i), slug), 1);
            out.emplace_back(slug.GetImageKey(), hostsim::HostLayout::GetPasteboardBounds(
                                                     doc, IxUIDRefToUIDRef(*withSlug.GetAt(i)).GetUID()));
        }
        return out;
    };
    const size_t before = boxesNow().size();

    KeyMessage one(ModPictDocDragReceiver::kImage, kTeapot);
    ZTBuffer oneBuffer;
    {
        IxStorageWriter writer(&oneBuffer);
        ASSERT_EQ(writer.Write(one), 0);
    }
    IxStorageReader probe(&oneBuffer);
    EXPECT_EQ(receiver.CanAccept(ZTRealPoint(), probe), 1);
    ZTRealPoint size;
    EXPECT_EQ(receiver.GetDropSize(probe, size), 1);
    EXPECT_EQ(size.x, 100.0);
    IxStorageReader reader(&oneBuffer);
    ASSERT_EQ(receiver.OnDrop(ZTRealPoint(300, 400), reader), 0) << log.All();
    auto now = boxesNow();
    ASSERT_EQ(now.size(), before + 1);
    // Its corner is 50 pt up and left of the point: a box of the default size is centred there.
    EXPECT_EQ(now.back().first, kTeapot);
    EXPECT_NEAR(now.back().second.Left(), 250, 1e-6);
    EXPECT_NEAR(now.back().second.Top(), 350, 1e-6);

    ZTKeyArr two;
    ASSERT_EQ(two.Add(kKettle), 0);
    ASSERT_EQ(two.Add(kTeapot), 0);
    KeyArrMessage many(ModPictDocDragReceiver::kImages, two, 0);
    ZTBuffer manyBuffer;
    {
        IxStorageWriter writer(&manyBuffer);
        ASSERT_EQ(writer.Write(many), 0);
    }
    IxStorageReader manyReader(&manyBuffer);
    ASSERT_EQ(receiver.OnDrop(ZTRealPoint(100, 100), manyReader), 0) << log.All();
    now = boxesNow();
    ASSERT_EQ(now.size(), before + 3);
    EXPECT_EQ(now[now.size() - 2].first, kKettle);
    EXPECT_EQ(now.back().first, kTeapot);
    EXPECT_TRUE(uitesthooks::Alerts().empty());

    // A component payload is the components module's.
    KeyMessage component(3, kTeapot);
    ZTBuffer componentBuffer;
    {
        IxStorageWriter writer(&componentBuffer);
        ASSERT_EQ(writer.Write(component), 0);
    }
    IxStorageReader componentReader(&componentBuffer);
    EXPECT_EQ(receiver.CanAccept(ZTRealPoint(), componentReader), 0);
    EXPECT_EQ(receiver.GetDropSize(componentReader, size), 0);

    // A deleted image is refused by the module: shown once and returned, nothing placed.
    KeyMessage gone(ModPictDocDragReceiver::kImage, kDeleted);
    ZTBuffer goneBuffer;
    {
        IxStorageWriter writer(&goneBuffer);
        ASSERT_EQ(writer.Write(gone), 0);
    }
    IxStorageReader goneReader(&goneBuffer);
    const int32_t refused = receiver.OnDrop(ZTRealPoint(100, 100), goneReader);
    EXPECT_NE(refused, 0);
    EXPECT_EQ(uitesthooks::Alerts().size(), 1u);
    EXPECT_EQ(boxesNow().size(), before + 3);

    // Of several keys each is put in: a refused first one does not keep the next out, and the
    // drop still answers with the refusal, shown once.
    ZTKeyArr mixed;
    ASSERT_EQ(mixed.Add(kDeleted), 0);
    ASSERT_EQ(mixed.Add(kTeapot), 0);
    KeyArrMessage mixedMessage(ModPictDocDragReceiver::kImages, mixed, 0);
    ZTBuffer mixedBuffer;
    {
        IxStorageWriter writer(&mixedBuffer);
        ASSERT_EQ(writer.Write(mixedMessage), 0);
    }
    uitesthooks::Alerts().clear();
    IxStorageReader mixedReader(&mixedBuffer);
    EXPECT_EQ(receiver.OnDrop(ZTRealPoint(100, 100), mixedReader), refused);
    EXPECT_EQ(uitesthooks::Alerts().size(), 1u);
    now = boxesNow();
    ASSERT_EQ(now.size(), before + 4);
    EXPECT_EQ(now.back().first, kTeapot);

    // A template document takes images only while no page item is selected.
    VgbSlug templ(20, 1, 2);
    ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), templ), 0);
    IxStorageReader free(&oneBuffer);
    EXPECT_EQ(receiver.CanAccept(ZTRealPoint(), free), 1);
    ASSERT_TRUE(host.driver.SelectItems(doc, {host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(0, 0, 40, 40))}));
    IxStorageReader held(&oneBuffer);
    EXPECT_EQ(receiver.CanAccept(ZTRealPoint(), held), 0) << "a template with a selection";
}

// The alerts a test answers, each noted.
std::vector<std::string> &OutputQuestions() {
    static std::vector<std::string> questions;
    return questions;
}
int32_t &OutputAnswer() {
    static int32_t answer = IxAlertYes;
    return answer;
}
int32_t AnswerOutputQuestion(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    OutputQuestions().push_back(Utf8(text));
    return OutputAnswer();
}

// The layout receiver: a slug the interchange puts names the file to place and the asset's name
// (a job's slug names nothing yet, a deleted asset ends that item's placement); a placed cache
// file names its image in the frame's slug, a file from outside keeps the slug and its own path,
// a frame copied from another takes that one's slug; graphics the host deleted leave no slug.
TEST_F(ModPictLoadImagesTest, TheLayoutReceiverKeepsTheImageSlugInStepWithWhatIsPlaced) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    uitesthooks::Alerts().clear();
    ModPictLayoutEventReceiver receiver(*module, &app);
    ZTWString path, name;
    files.ProtectImage(kTeapot, 0);
    ASSERT_EQ(receiver.ResolveImageSlug(IxBldSlug(kTeapot, 0, 0), path, name), 0) << log.All();
    EXPECT_EQ(FileName(Utf8(path)).rfind("hires16100002v", 0), 0u) << Utf8(path);
    EXPECT_EQ(Utf8(name), "Blue teapot");
    EXPECT_TRUE(files.IsProtectedImage(kTeapot)) << "the placed files are kept in the cache";
    path = name = ZTWString();
    EXPECT_EQ(receiver.ResolveImageSlug(SlugOf("done job"), path, name), 0);
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_NE(receiver.ResolveImageSlug(SlugOf("deleted"), path, name), 0);

    ZTWPath fpo;
    ASSERT_EQ(module->GetImageFile(kTeapot, 3, fpo), 0) << log.All();
    const ZTWString cached = fpo.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    receiver.OnImagePlaced(Doc(), Box("kettle, old version"), IxUIDRef(), cached);
    IxBldSlug named = SlugOf("kettle, old version");
    EXPECT_EQ(named.GetImageKey(), kTeapot);
    EXPECT_EQ(named.GetImageType(), 3);
    EXPECT_EQ(Utf8(named.GetImageName()), "Blue teapot");
    const std::string foreign = m_dir + "/photo_4711.jpg";
    std::ofstream(foreign) << "not from the database";
    receiver.OnImagePlaced(Doc(), Box("teapot"), IxUIDRef(), ZTWStringFromUTF8(ZTString(foreign.c_str())));
    EXPECT_EQ(SlugOf("teapot").GetImageKey(), kTeapot) << "a foreign file names no image";
    receiver.OnImagePlaced(Doc(), Box("no files"), Box("kettle, old version"), ZTWString());
    EXPECT_EQ(SlugOf("no files").GetImageKey(), kTeapot) << "the copy's slug";

    IxUIDRefList gone;
    ASSERT_EQ(gone.Add(Box("no files")), 0);
    receiver.OnDeleteImageItems(Doc(), gone);
    IxBldSlug cleared;
    EXPECT_NE(IxSlugUtils::GetSlug(Box("no files"), cleared), 1);
    EXPECT_EQ(SlugOf("teapot").GetImageKey(), kTeapot) << "only the listed frame";
    EXPECT_TRUE(uitesthooks::Alerts().empty());
}

class PrintingBatch : public ModVeskLayoutBase, public testsupport::BatchModuleDouble {
public:
    PrintingBatch() : ModVeskLayoutBase(1028) { jobs = 2; }
};

// The document is being output while this lives.
int32_t AlwaysPrinting(const IxUIDRef &) {
    return 1;
}
struct OutputRunning {
    IxDocHostRoutines routines = IxDocHostRoutinesSlot.Get();
    std::optional<testsupport::ScopedSlot<IxDocHostRoutines>> slot;
    OutputRunning() {
        routines.isOutputRunning = &AlwaysPrinting;
        slot.emplace(IxDocHostRoutinesSlot, routines);
    }
};

// The state of a frame's image: no image slug or an asset that does not open is not the module's
// (2); a link to a file that is gone is missing (4), one to the current file of the kind the
// layout takes is current (1), another kind or version is out of date (3). While the document is
// output the frame is brought up to date or its file fetched again, and it is current.
TEST_F(ModPictLoadImagesTest, TheImageStatusOfAFrameFollowsItsSlugAndLinkAndDuringOutputItIsMadeCurrent) {
    ModPictLayoutEventReceiver receiver(*module, &app);
    const UID plain = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(200, 0, 320, 80));
    EXPECT_EQ(receiver.GetImageStatus(Doc(), H(plain)), 2);
    EXPECT_EQ(receiver.GetImageStatus(Doc(), Box("deleted")), 2);
    EXPECT_EQ(receiver.GetImageStatus(Doc(), Box("teapot")), 4) << "nothing placed yet";

    LBArray2 list;
    ASSERT_EQ(module->LoadImages(Doc(), list, 2, 0, 0, 0), 0) << log.All();
    // The teapot's type asks for the high-resolution file the load placed; the layout takes the
    // kettle's FPO file, so its high-resolution file is out of date.
    EXPECT_EQ(receiver.GetImageStatus(Doc(), Box("teapot")), 1) << LinkOf("teapot");
    EXPECT_EQ(receiver.GetImageStatus(Doc(), Box("kettle, old version")), 3) << LinkOf("kettle, old version");

    const std::string teapot = Local(LinkOf("teapot"));
    ASSERT_TRUE(std::filesystem::remove(teapot)) << teapot;
    EXPECT_EQ(receiver.GetImageStatus(Doc(), Box("teapot")), 4);
    {
        OutputRunning output;
        EXPECT_EQ(receiver.GetImageStatus(Doc(), Box("teapot")), 1) << log.All();
        EXPECT_TRUE(std::filesystem::exists(teapot)) << "the file was fetched again";
        EXPECT_EQ(receiver.GetImageStatus(Doc(), Box("kettle, old version")), 1) << log.All();
        EXPECT_EQ(SlugOf("kettle, old version").GetImageType(), 3);
        EXPECT_EQ(FileName(LinkOf("kettle, old version")), "fpo16100001v1.jpg");
        EXPECT_EQ(receiver.GetImageStatus(Doc(), Box("deleted")), 2);
    }
    EXPECT_EQ(receiver.GetImageStatus(Doc(), Box("teapot")), 1);
    EXPECT_EQ(receiver.GetImageStatus(Doc(), Box("kettle, old version")), 1);
}

// Reloading a frame's image: without the update flag the file of the kind the layout takes is
// loaded, with it the frame is brought up to date; a failure is shown; unattended nothing happens.
TEST_F(ModPictLoadImagesTest, AReloadLoadsTheLayoutsKindOrWithTheUpdateFlagBringsTheFrameUpToDate) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    uitesthooks::Alerts().clear();
    ModPictLayoutEventReceiver receiver(*module, &app);

    // A batch print at work: nothing is loaded.
    auto *batch = new PrintingBatch; // the session's module list owns it
    int32_t update = 0;
    receiver.ReloadImage(Doc(), Box("teapot"), &update);
    EXPECT_FALSE(IxLayObjUtils::HasGraphicContent(Box("teapot"))) << "nothing while unattended";
    batch->jobs = 0;

    receiver.ReloadImage(Doc(), Box("kettle, old version"), &update);
    EXPECT_EQ(SlugOf("kettle, old version").GetImageType(), 3) << log.All();
    EXPECT_EQ(FileName(LinkOf("kettle, old version")), "fpo16100001v1.jpg");
    receiver.ReloadImage(Doc(), Box("teapot"), nullptr);
    EXPECT_EQ(SlugOf("teapot").GetImageType(), 2) << log.All();
    EXPECT_EQ(FileName(LinkOf("teapot")).rfind("hires16100002v", 0), 0u) << LinkOf("teapot");
    EXPECT_TRUE(uitesthooks::Alerts().empty());

    // The kettle showing its high-resolution file: the update brings the FPO file back.
    ASSERT_EQ(module->LoadImage(Box("kettle, old version"), 2, 0, 0), 0) << log.All();
    ASSERT_EQ(SlugOf("kettle, old version").GetImageType(), 2);
    update = 1;
    receiver.ReloadImage(Doc(), Box("kettle, old version"), &update);
    EXPECT_EQ(SlugOf("kettle, old version").GetImageType(), 3) << log.All();
    EXPECT_EQ(FileName(LinkOf("kettle, old version")), "fpo16100001v1.jpg");

    // A job's slug names no image yet: the load takes the high-resolution file of the job's asset,
    // the update the kind the layout takes.
    update = 0;
    receiver.ReloadImage(Doc(), Box("done job"), &update);
    EXPECT_EQ(SlugOf("done job").GetImageKey(), kKettle) << log.All();
    EXPECT_EQ(SlugOf("done job").GetImageType(), 2);
    EXPECT_EQ(FileName(LinkOf("done job")), "hires16100001v2.jpg");
    update = 1;
    receiver.ReloadImage(Doc(), Box("done job"), &update);
    EXPECT_EQ(SlugOf("done job").GetImageType(), 3) << log.All();
    EXPECT_EQ(FileName(LinkOf("done job")), "fpo16100001v1.jpg");

    update = 0;
    receiver.ReloadImage(Doc(), Box("deleted"), &update);
    EXPECT_EQ(uitesthooks::Alerts().size(), 1u) << "the failure is shown";
}

// Output with "PrintOriginals": before the print dialog the images are loaded only with
// "UpdateImagesBeforeUI", each failure asked about, and No cancels the print; just before output
// they are loaded when the switch is off; in automation mode nothing is loaded.
TEST_F(ModPictLoadImagesTest, BeforeOutputTheHighResolutionFilesAreLoadedAndAFailureAskedAbout) {
    auto *settings = new BoxSettings; // the session's module list owns it
    settings->SetApp(&app);
    settings->data.PrintOriginals = 1;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerOutputQuestion};
    OutputQuestions().clear();
    ModPictDocEventReceiver receiver(*module, &app);
    ZTWString text;

    app.automationMode = 1;
    EXPECT_EQ(receiver.MayOutputDoc(Doc()), 1);
    receiver.OnBeforeOutputDoc(Doc(), text);
    EXPECT_EQ(SlugOf("kettle, old version").GetVersion(), 1) << "nothing loaded in automation mode";
    app.automationMode = 0;

    // Without "UpdateImagesBeforeUI" the dialog opens at once; the load comes just before output.
    EXPECT_EQ(receiver.MayOutputDoc(Doc()), 1);
    EXPECT_EQ(SlugOf("kettle, old version").GetVersion(), 1);
    EXPECT_TRUE(OutputQuestions().empty());
    receiver.OnBeforeOutputDoc(Doc(), text);
    EXPECT_EQ(SlugOf("kettle, old version").GetVersion(), 2) << log.All();
    ASSERT_FALSE(OutputQuestions().empty()) << "the frames without files are asked about";
    const size_t asked = OutputQuestions().size();
    EXPECT_NE(OutputQuestions().front().find("Load assets"), std::string::npos) << OutputQuestions().front();

    // With it the load comes before the dialog, and No to the first failure cancels the print.
    settings->data.UpdateImagesBeforeUI = 1;
    OutputQuestions().clear();
    OutputAnswer() = IxAlertNo;
    EXPECT_EQ(receiver.MayOutputDoc(Doc()), 0);
    EXPECT_EQ(OutputQuestions().size(), 1u);
    OutputAnswer() = IxAlertYes;
    OutputQuestions().clear();
    EXPECT_EQ(receiver.MayOutputDoc(Doc()), 1);
    EXPECT_EQ(OutputQuestions().size(), asked);
    // Just before output nothing is loaded again.
    OutputQuestions().clear();
    receiver.OnBeforeOutputDoc(Doc(), text);
    EXPECT_TRUE(OutputQuestions().empty());
}

TEST_F(ModPictLoadImagesTest, AnAssetPutIntoAComponentsBoxBecomesItsMainImageAndUndoGivesTheOldSlugBack) {
    IxMsgEventManager messages;
    g_messages = &messages;
    IxSessionData session = apptest::TestSessionData();
    session.msgEventManager = [] { return g_messages; };
    sessionSlot.reset();
    sessionSlot.emplace(IxSessionDataSlot, session);
    constexpr int32_t kElement = 16171300, kComponent = 16171310, kOther = 16171311, kFile = 601;
    // The element, then the box's document: the demo cover's database document in the base
    // variant of its file.
    constexpr int32_t variant = 100;
    Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) "
        "VALUES (" +
        std::to_string(kElement) + ", " + std::to_string(variant) + ", 10, 'Kitchen', 1, 1, 1, 0, 0)");
    Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, kombezc, komtyps, komvnrs, komlf1i, komlf3i) VALUES (" +
        std::to_string(kComponent) + ", 0, " + std::to_string(kElement) + ", 'Blue teapot', 3, 1, " +
        std::to_string(kTeapot) + ", 1)");
    // Another component of the element already carries the kettle's name.
    Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, kombezc, komtyps, komvnrs) VALUES (" +
        std::to_string(kOther) + ", " + std::to_string(variant) + ", " + std::to_string(kElement) +
        ", 'Red kettle', 1, 1)");
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kFile)), 0) << log.All();
    const Document *cover = DocumentMgr(factory).FindDocument(dvfKeyObj(kFile));
    ASSERT_NE(cover, nullptr);
    ASSERT_EQ(cover->GetKavKeyValue(), variant);
    DokSlug dok(1000, 60, kFile, variant, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), dok), 0);
    const IxUIDRef box = Box("teapot");
    KomSlug part(kComponent, kElement, 0, 0, 3, 1);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(box, part), 0);
    LComponent *component = ClientComponentMgr(factory).FindComponent(komKeyObj(kComponent, 0), 0);
    ASSERT_NE(component, nullptr);
    ZTKeyArr before;
    ASSERT_EQ(before.Add(kTeapot), 0);
    ASSERT_EQ(before.Add(4711), 0);
    ASSERT_EQ(component->SetImageKeys(before), 0);

    auto command = std::make_unique<CmdUpdateImageInDoc>(&app);
    EXPECT_EQ(command->GetKind(), 69);
    command->box = box;
    command->previousKey.bldkeyi = kTeapot;
    command->newKey.bldkeyi = kKettle;
    command->SetTarget(Doc());
    ASSERT_EQ(command->Do(), 0) << log.All();

    IxBldSlug slug = SlugOf("teapot");
    EXPECT_EQ(slug.GetImageKey(), kKettle);
    EXPECT_EQ(slug.GetImageType(), 3); // the layout places FPO files
    EXPECT_EQ(slug.GetVersion(), 1);
    EXPECT_EQ(Utf8(slug.GetImageName()), "Red kettle");
    EXPECT_EQ(FileName(LinkOf("teapot")), "fpo16100001v1.jpg");
    // The component shows the kettle now, its other image stays, and its name is the image's
    // made unique among the element's other components.
    EXPECT_EQ(component->GetImageKey(), kKettle);
    ZTKeyArr after;
    ASSERT_EQ(component->GetImageKeys(after), 0);
    EXPECT_GE(after.Find(kKettle), 0);
    EXPECT_GE(after.Find(4711), 0);
    EXPECT_LT(after.Find(kTeapot), 0);
    EXPECT_EQ(Utf8(component->GetName()), "Red kettle_1");
    Element *element = ClientElementMgr(factory).FindElement(proKeyObj(kElement, variant), 0);
    ASSERT_NE(element, nullptr);
    // The palettes hear of the changed components, then of the element's images.
    ASSERT_EQ(messages.GetQueuedCount(), 2);
    EXPECT_EQ(messages.GetQueuedId(0), MessageIds::kPlacedComponentsChanged);
    EXPECT_EQ(messages.GetQueuedId(1), MessageIds::kElementImagesChanged);
    for (int32_t i = 0; i < 2; ++i) {
        const ZTBuffer *payload = messages.GetQueuedPayload(i);
        ASSERT_NE(payload, nullptr);
        IxStorageReader posted(payload);
        KeyMessage read(messages.GetQueuedId(i));
        ASSERT_EQ(posted.Read(read), 0);
        EXPECT_EQ(read.m_key, kElement);
    }

    // Undo gives the box its old slug back, Redo the new one; the database stays.
    ASSERT_EQ(command->Undo(), 0) << log.All();
    EXPECT_EQ(SlugOf("teapot").GetImageKey(), kTeapot);
    EXPECT_EQ(Utf8(SlugOf("teapot").GetImageName()), "Blue teapot");
    ASSERT_EQ(command->Redo(), 0) << log.All();
    EXPECT_EQ(SlugOf("teapot").GetImageKey(), kKettle);
    EXPECT_EQ(messages.GetQueuedCount(), 2 + 2 * 2);
    // An assignment to a box that had no image is undone to an image slug without key, which
    // the host keeps as none; the component's slug stays.
    command->previousKey.bldkeyi = 0;
    ASSERT_EQ(command->Undo(), 0);
    IxBldSlug cleared;
    EXPECT_EQ(IxSlugUtils::GetSlug(box, cleared), 0);
    KomSlug stays;
    ASSERT_EQ(IxSlugUtils::GetSlug(box, stays), 1);
    EXPECT_EQ(stays.komkey, kComponent);
    // The cover neither matches its template nor lists the component: no thumbnail was made.
    // Once it lists the component, the box drawn is stored as the component's thumbnail.
    ZTBitMapRef thumbnail;
    EXPECT_TRUE(component->LoadThumbnail(thumbnail) != 0 || thumbnail.IsEmpty());
    thumbnail.Release();
    thumbnail.Detach();
    Document *listing = DocumentMgr(factory).FindDocument(dvfKeyObj(kFile));
    ASSERT_NE(listing, nullptr);
    ASSERT_EQ(listing->GetComponentKeys().Add(komKeyObj(kComponent, 0)), 0);
    testsupport::ScopedSlot<IxSnapShotHost> snapshots{IxSnapShotHostSlot, InSnapShotUtilsRoutines()};
    CmdUpdateImageInDoc again(&app);
    again.SetTarget(Doc());
    again.box = box;
    again.previousKey.bldkeyi = kKettle;
    again.newKey.bldkeyi = kTeapot;
    ASSERT_EQ(again.Do(), 0) << log.All();
    ASSERT_EQ(component->LoadThumbnail(thumbnail), 0) << log.All();
    int32_t thumbWidth = 0, thumbHeight = 0;
    thumbnail.GetSize(thumbWidth, thumbHeight);
    EXPECT_GT(thumbWidth, 0);
    EXPECT_GT(thumbHeight, 0);
    thumbnail.Release();
    thumbnail.Detach();
    EXPECT_EQ(component->GetImageKey(), kTeapot);
    // A deleted asset is refused with its code and the box keeps its slug.
    CmdUpdateImageInDoc deleted(&app);
    deleted.SetTarget(Doc());
    deleted.box = Box("kettle, old version");
    deleted.newKey.bldkeyi = kDeleted;
    EXPECT_EQ(deleted.Do(), 0x80004);
    EXPECT_EQ(SlugOf("kettle, old version").GetImageKey(), kKettle);
    sessionSlot.reset();
    g_messages = nullptr;
}

// The components UI module as a free box reaches it: the rows and page items it is asked to read
// into a component; a new component made without page items is counted apart.
class RecordingCompUI : public ModCompUI {
public:
    int32_t CreateComponent(const IxUIDRef &, Document *, const proKeyObj &, const artKeyObj &, const komData &,
                            int32_t, ZTObjArr *, const ZTRealRect *) override {
        ++created;
        return result;
    }
    int32_t ReadComponentFromItems(const IxUIDRef &, const IxUIDRefList &items, Document &document, const komData &row,
                                   ZTObjArr *, int32_t checkForeignImages, int32_t update,
                                   int32_t showDialog) override {
        rows.push_back(row);
        std::vector<int64_t> read;
        for (int32_t i = 0; i < items.GetCount(); ++i)
            read.push_back(items.GetAt(i)->GetId());
        boxes.push_back(read);
        documents.push_back(&document);
        options.push_back({checkForeignImages, update});
        dialogs.push_back(showDialog);
        return result;
    }
    std::vector<komData> rows;
    std::vector<std::vector<int64_t>> boxes;
    std::vector<std::pair<int32_t, int32_t>> options;
    // The settings module's choice of showing the component settings dialog.
    std::vector<int32_t> dialogs;
    std::vector<Document *> documents;
    int32_t created = 0;
    int32_t result = 0;
};

// An asset's finding of a component that lies in none of the document's files selects the
// document's boxes showing the asset; an asset no box shows leaves the selection as it was.
TEST_F(ModPictLoadImagesTest, AnAssetFindingOfAComponentPlacedElsewhereSelectsTheBoxesShowingTheAsset) {
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, CommonUiDocumentRoutines};
    constexpr int32_t kFile = 601, kVariant = 100;
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kFile)), 0) << log.All();
    DokSlug dok(1000, 60, kFile, kVariant, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), dok), 0);
    // A second box of the kettle beside the fixture's one.
    const UID second = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(400, 0, 520, 80));
    IxBldSlug kettle(kKettle, 2, 1);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(H(second), kettle), 0);
    std::vector<UID> showing{second};
    for (const Frame &frame : frames)
        if (frame.slug.GetImageKey() == kKettle)
            showing.push_back(frame.uid);
    std::sort(showing.begin(), showing.end());
    ASSERT_EQ(showing.size(), 2u);
    UID teapot = kInvalidUID;
    for (const Frame &frame : frames)
        if (frame.slug.GetImageKey() == kTeapot)
            teapot = frame.uid;
    ASSERT_NE(teapot, kInvalidUID);
    for (const auto &[asset, selected] :
         std::vector<std::pair<int32_t, std::vector<UID>>>{{kKettle, showing}, {16199999, {teapot}}}) {
        SCOPED_TRACE(asset);
        ASSERT_TRUE(host.driver.SelectItems(doc, {teapot}));
        auto *finding = new DocumentCheckLogEntry(kFile, ZTWString(u"The asset has been updated."));
        finding->kind = LogKindComponentImage;
        // A component of no file of the document.
        finding->componentKey = komKeyObj(16171399, kVariant);
        finding->value1 = asset;
        LongKeyObj key;
        ASSERT_EQ(LogMgr(factory).AddLogEntry(finding, key), 0);
        CmdSelectLogInDoc command(&app);
        command.SetEntryKey(key);
        command.SetTarget(Doc());
        EXPECT_EQ(command.Do(), 0) << log.All();
        std::vector<UID> now = host.driver.SelectedItems(doc);
        std::sort(now.begin(), now.end());
        EXPECT_EQ(now, selected);
    }
}

// A box outside any component becomes an asset component of the single current element, named
// after the image among the element's components; not with Alt or Control held, not for a box in
// a group, not while page items are selected, not without a single element, and a refused
// creation is the command's result.
TEST_F(ModPictLoadImagesTest, AnAssetPutIntoAFreeBoxMakesAnAssetComponentOfTheSingleCurrentElement) {
    constexpr int32_t kElement = 16171400, kFile = 601, variant = 100;
    Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) "
        "VALUES (" +
        std::to_string(kElement) + ", " + std::to_string(variant) + ", 10, 'Pantry', 1, 1, 1, 0, 0)");
    // One of the element's components already carries the kettle's name.
    Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, kombezc, komtyps, komvnrs) VALUES (16171410, " +
        std::to_string(variant) + ", " + std::to_string(kElement) + ", 'Red kettle', 1, 1)");
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kFile)), 0) << log.All();
    Document *cover = DocumentMgr(factory).FindDocument(dvfKeyObj(kFile));
    ASSERT_NE(cover, nullptr);
    DokSlug dok(1000, 60, kFile, variant, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), dok), 0);
    auto *compui = new RecordingCompUI; // the session's module list owns it
    compui->SetApp(&app);
    auto *context = new ModContext; // as above
    context->SetApp(&app);
    auto *settings = new BoxSettings; // as above
    settings->SetApp(&app);
    settings->data.ShowCompSettingDlg = 0;
    ZTObjArr single;
    ASSERT_EQ(single.Add(proKeyObj(kElement, variant)), 0);
    context->SetProducts(single);

    const auto put = [this](UID frame) {
        CmdUpdateImageInDoc command(&app);
        command.SetTarget(Doc());
        command.box = H(frame);
        command.newKey.bldkeyi = kKettle;
        return command.Do();
    };
    const UID free = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(400, 0, 520, 80));
    ASSERT_EQ(put(free), 0) << log.All();
    IxBldSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlug(H(free), slug), 1);
    EXPECT_EQ(slug.GetImageKey(), kKettle);
    ASSERT_EQ(compui->rows.size(), 1u);
    const komData &row = compui->rows[0];
    EXPECT_EQ(row.komtyps, 3);
    EXPECT_EQ(row.komprokeyi, kElement);
    EXPECT_EQ(row.komlf1i, kKettle);
    EXPECT_EQ(row.komvnrs, 0);
    EXPECT_EQ(Utf8(row.kombezc), "Red kettle_1");
    EXPECT_EQ(compui->boxes[0], std::vector<int64_t>{H(free).GetId()}) << "the free box itself is read";
    EXPECT_EQ(compui->documents[0], cover);
    EXPECT_EQ(compui->options[0], std::make_pair(0, 0)) << "a new component, its image already slugged";
    EXPECT_EQ(compui->dialogs[0], 0) << "the settings module's component option";
    EXPECT_EQ(compui->created, 0) << "no component is made beside the box";

    // Alt or Control held, a box in a group: no component.
    for (const int16_t keys : {int16_t(0x20), int16_t(0x40)}) {
        static int16_t s_keys = 0;
        s_keys = keys;
        IxUtilsHost held;
        held.getModifierKeys = [] { return s_keys; };
        held.isControlKeyPressed = [] { return (s_keys & 0x20) != 0 ? 1 : 0; };
        held.isOptionKeyPressed = [] { return (s_keys & 0x40) != 0 ? 1 : 0; };
        testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, held};
        EXPECT_EQ(put(host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(400, 100, 520, 180))), 0) << keys;
    }
    const UID grouped = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(400, 200, 520, 280));
    const UID partner = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(540, 200, 600, 280));
    ASSERT_NE(host.driver.Group(doc, {grouped, partner}), kInvalidUID);
    EXPECT_EQ(put(grouped), 0);
    EXPECT_EQ(compui->rows.size(), 1u) << "held keys and groups make no component";
    // Nor while page items are selected; once the selection is gone a free box makes one again.
    {
        const UID chosen = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(400, 500, 520, 580));
        ASSERT_TRUE(host.driver.SelectItems(doc, {chosen}));
        IxUIDRefList selected;
        ASSERT_EQ(IxDocUtils::GetSelectedItems(selected), 1) << "the layout selection reaches the facade";
        EXPECT_EQ(put(chosen), 0);
        IxBldSlug written;
        ASSERT_EQ(IxSlugUtils::GetSlug(H(chosen), written), 1);
        EXPECT_EQ(written.GetImageKey(), kKettle) << "the slug is written all the same";
        EXPECT_EQ(compui->rows.size(), 1u) << "a selection makes no component";
        InterfacePtr<ISelectionManager> selection(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(selection);
        selection->DeselectAll();
        EXPECT_EQ(put(host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(400, 600, 520, 680))), 0);
        EXPECT_EQ(compui->rows.size(), 2u);
    }

    // The creation's refusal is the command's; without a single element nothing is asked.
    compui->result = 0x70019;
    EXPECT_EQ(put(host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(400, 300, 520, 380))), 0x70019);
    EXPECT_EQ(compui->rows.size(), 3u);
    ZTObjArr none;
    context->SetProducts(none);
    EXPECT_EQ(put(host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(400, 400, 520, 480))), 0);
    EXPECT_EQ(compui->rows.size(), 3u);
}

// The image converter as the tests run it: the request's scale to exactly its width and height,
// at its resolution, written as JPEG; a source it cannot read gives the converter's read error.
constexpr int32_t kUnreadableSource = 0x7009F;
int g_conversions = 0;
int32_t ConvertInProcess(const ConversionRequest &request, const ZTWPath &source, const ZTWPath &target,
                         ZTWPath &result) {
    ++g_conversions;
    ZTString text;
    request.BuildText(text);
    std::istringstream items(text.GetText() ? text.GetText() : "");
    std::string word;
    long width = 0, height = 0, res = 72, count = 0;
    while (items >> word) {
        if (word == "scale")
            items >> count >> width >> height;
        else if (word == "res")
            items >> count >> res;
    }
    try {
        Magick::Image image;
        image.read(Local(Utf8(source.GetPathText(ZTWPath::PLATFORM_PATH_TYPE))));
        Magick::Geometry size{static_cast<size_t>(width), static_cast<size_t>(height)};
        size.aspect(true);
        image.resize(size);
        image.density(Magick::Geometry(size_t(res), size_t(res)));
        image.magick("JPEG");
        image.write(Local(Utf8(target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE))));
    } catch (const Magick::Exception &) {
        return kUnreadableSource;
    }
    result = target;
    return 0;
}

void ModPictLoadImagesTest::ScaleDownInProcess() {
    SetCentral("ImageScalings", "Down", ",,1,95,150");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(module->ReadImageSettings(), 0);
    module->SetImageConverter(&ConvertInProcess);
    g_conversions = 0;
}

void ModPictLoadImagesTest::KettleAloneAtHalfSize(ZTWFileCache &cache) {
    fs::create_directories(m_dir + "/local");
    ASSERT_EQ(cache.Setup(testsupport::PathOf(m_dir + "/local"), 100, 300), 0);
    app.cache = &cache;
    for (const Frame &frame : frames)
        if (std::string(frame.what) != "kettle, old version")
            ASSERT_TRUE(host.driver.Delete(doc, {frame.uid}));
    ASSERT_EQ(module->LoadImage(Box("kettle, old version"), 2, 0, 0), 0) << log.All();
    ASSERT_EQ(IxLayObjUtils::SetImageScale(Box("kettle, old version"), 0.5, 0.5), 0);
}

TEST_F(ModPictLoadImagesTest, AScaledCopyIsConvertedOnceKeptUnderItsMediaJobAndTakenFromThereWhenReady) {
    ASSERT_NO_FATAL_FAILURE(ScaleDownInProcess());
    const std::string folder = m_dir + "/scaled";
    fs::create_directories(folder);
    ZTPict2 *opened = nullptr;
    ASSERT_EQ(module->OpenImage(kKettle, opened), 0);
    std::unique_ptr<ZTPict2> kettle(opened);
    const auto jobOf = [this](ZTPict2 *image, double factor) {
        ConversionRequest request;
        EXPECT_EQ(module->BuildScaleInstructions(image, factor, factor, request, nullptr, nullptr), 0);
        ZTString text;
        request.BuildText(text);
        mjbKeyObj key;
        mjbData row;
        EXPECT_EQ(ClientMediaJobMgr(factory).FindMediaJob(image->Hash(), ZTStringToWide(text, ZTCodePageWestern), key),
                  0);
        if (key.mjbkeyi != 0)
            EXPECT_EQ(ClientMediaJobMgr(factory).LoadMediaJob(key, row), 0);
        return row;
    };

    // The kettle (1200 x 800 at 300 dpi, version 2) at 50 %: 300 x 200 at the scaling's 150 dpi.
    ZTWPath target;
    LBArray2 errors, names;
    ASSERT_EQ(module->ScaleImages(Box("kettle, old version"), kettle.get(), testsupport::PathOf(folder), target, errors,
                                  0.5, 0.5, &names),
              0)
        << log.All();
    EXPECT_EQ(g_conversions, 1);
    EXPECT_EQ(errors.GetCount(), 0);
    ASSERT_EQ(names.GetCount(), 1);
    EXPECT_EQ(names.GetKeyAt(0), kKettle);
    EXPECT_EQ(Utf8(*names.GetTextAt(0)), "red-kettle.jpg");
    const mjbData made = jobOf(kettle.get(), 0.5);
    ASSERT_NE(made.mjbkeyi, 0);
    EXPECT_EQ(made.mjbstas, 3);
    EXPECT_EQ(made.mjbbvns, 2);
    EXPECT_FALSE(made.mjbexed.IsNull());
    EXPECT_TRUE(made.mjbetxc.IsEmpty());
    // Kept on the file server as the job's file, and the result is its copy in the cache.
    EXPECT_EQ(files.Exist(made.mjbkeyi, 9, nullptr, 0), 1);
    EXPECT_TRUE(files.IsProtectedMediaJob(made.mjbkeyi));
    const std::string result = Local(Utf8(target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));
    // (named for its JPEG content)
    EXPECT_EQ(result,
              Local(Utf8(files.GetCachePath(made.mjbkeyi, 9, 0).GetPathText(ZTWPath::PLATFORM_PATH_TYPE))) + ".jpg");
    ExpectPixels(result, 300, 200, true);
    EXPECT_TRUE(fs::exists(folder + "/red-kettle_s500v2.jpg"));

    // A second run finds the ready job and converts nothing.
    ZTWPath again;
    ASSERT_EQ(module->ScaleImages(Box("kettle, old version"), kettle.get(), testsupport::PathOf(folder), again, errors,
                                  0.5, 0.5, nullptr),
              0)
        << log.All();
    EXPECT_EQ(g_conversions, 1);
    ExpectPixels(Local(Utf8(again.GetPathText(ZTWPath::PLATFORM_PATH_TYPE))), 300, 200, true);

    // The job's file is gone from the file server: it is made again, from a high-resolution
    // file the converter cannot read. The converter's code, a detail that names the file and
    // asks for an adjustment on the server, and the job marked failed with the error text.
    ASSERT_EQ(files.Del(made.mjbkeyi, 9, 0, 1), 0);
    ZTWPath original;
    ASSERT_EQ(kettle->GetAccessPath(ZTPict2::kKindHighRes, original), 0);
    std::ofstream(Local(Utf8(original.GetPathText(ZTWPath::PLATFORM_PATH_TYPE))), std::ios::trunc) << "damaged";
    ZTWPath failed;
    LBArray2 failures;
    EXPECT_EQ(module->ScaleImages(Box("kettle, old version"), kettle.get(), testsupport::PathOf(folder), failed,
                                  failures, 0.5, 0.5, nullptr),
              kUnreadableSource);
    EXPECT_EQ(g_conversions, 2);
    EXPECT_EQ(failures.GetCount(), 0) << "the caller lists a failed conversion";
    ZTString detail;
    ASSERT_EQ(this->errors->GetErrorText(kUnreadableSource, detail), 1);
    EXPECT_EQ(std::string(detail.GetText()),
              "red-kettle_s500v2.jpg Please send a request to the Asset Server to adjust asset size.");
    const mjbData broken = jobOf(kettle.get(), 0.5);
    EXPECT_EQ(broken.mjbkeyi, made.mjbkeyi);
    EXPECT_EQ(broken.mjbstas, 4);
    EXPECT_FALSE(broken.mjbetxc.IsEmpty());
}

// The file server lost a job's file while the cache still holds the copy an earlier run fetched:
// the job is done again, and its new result replaces that copy.
TEST_F(ModPictLoadImagesTest, ARedoneScaledCopyReplacesTheOldCopyInTheCache) {
    ASSERT_NO_FATAL_FAILURE(ScaleDownInProcess());
    const std::string folder = m_dir + "/scaled";
    fs::create_directories(folder);
    ZTPict2 *opened = nullptr;
    ASSERT_EQ(module->OpenImage(kKettle, opened), 0);
    std::unique_ptr<ZTPict2> kettle(opened);
    const auto scale = [&](ZTWPath &result) {
        LBArray2 errors;
        ASSERT_EQ(module->ScaleImages(Box("kettle, old version"), kettle.get(), testsupport::PathOf(folder), result,
                                      errors, 0.5, 0.5, nullptr),
                  0)
            << log.All();
    };
    ZTWPath first, ready, redone;
    ASSERT_NO_FATAL_FAILURE(scale(first));
    ASSERT_NO_FATAL_FAILURE(scale(ready));
    ASSERT_EQ(g_conversions, 1);
    ConversionRequest request;
    ASSERT_EQ(module->BuildScaleInstructions(kettle.get(), 0.5, 0.5, request, nullptr, nullptr), 0);
    ZTString text;
    request.BuildText(text);
    mjbKeyObj key;
    ASSERT_EQ(ClientMediaJobMgr(factory).FindMediaJob(kKettle, ZTStringToWide(text, ZTCodePageWestern), key), 0);
    const std::string cached =
        Local(Utf8(files.GetCachePath(key.mjbkeyi, 9, 0).GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));
    ASSERT_TRUE(fs::exists(cached)) << "the ready run fetched the job's file into the cache";
    fs::copy_file(cached, m_dir + "/kept");
    ASSERT_EQ(files.Del(key.mjbkeyi, 9, 0, 1), 0);
    fs::copy_file(m_dir + "/kept", cached);

    ZTWPath original;
    ASSERT_EQ(kettle->GetAccessPath(ZTPict2::kKindHighRes, original), 0);
    ASSERT_NO_THROW(Magick::Image(Magick::Geometry(1200, 800), Magick::Color("blue"))
                        .write(Local(Utf8(original.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)))));
    ASSERT_NO_FATAL_FAILURE(scale(redone));
    EXPECT_EQ(g_conversions, 2);
    ExpectPixels(Local(Utf8(redone.GetPathText(ZTWPath::PLATFORM_PATH_TYPE))), 300, 200, false);
    mjbData done;
    ASSERT_EQ(ClientMediaJobMgr(factory).LoadMediaJob(key, done), 0);
    EXPECT_EQ(done.mjbstas, 3);
    EXPECT_EQ(files.Exist(key.mjbkeyi, 9, nullptr, 0), 1);
}

TEST_F(ModPictLoadImagesTest, InAnAutomationJobFailedMediaJobsEndTheRunAndAlwaysScalingWithJobsWritesOnlyTheRow) {
    SetCentral("ImageScalings", "Down", ",,1,95,150");
    SetCentral("Images", "AlwaysScaleWithMediaJobs", "1");
    ClientCentralConfigMgr(factory).Clear();
    auto *automat = new RunningAutomat; // the session's module list owns it
    app.automationMode = 1;
    ASSERT_EQ(module->ReadImageSettings(), 0);
    ASSERT_TRUE(module->GetAlwaysScaleWithMediaJobs());
    module->SetImageConverter(&ConvertInProcess);
    g_conversions = 0;
    const std::string folder = m_dir + "/scaled";
    fs::create_directories(folder);
    ZTPict2 *opened = nullptr;
    ASSERT_EQ(module->OpenImage(kKettle, opened), 0);
    std::unique_ptr<ZTPict2> kettle(opened);
    ConversionRequest request;
    ASSERT_EQ(module->BuildScaleInstructions(kettle.get(), 0.5, 0.5, request, nullptr, nullptr), 0);
    ZTString text;
    request.BuildText(text);
    const ZTWString instructions = ZTStringToWide(text, ZTCodePageWestern);

    // The high-resolution file is fetched before the job is made.
    ZTWPath original;
    ASSERT_EQ(kettle->GetAccessPath(ZTPict2::kKindHighRes, original), 0);
    const std::string originalFile = Local(Utf8(original.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));
    fs::remove(originalFile);

    ZTWPath target;
    LBArray2 errors;
    ASSERT_EQ(module->ScaleImages(Box("kettle, old version"), kettle.get(), testsupport::PathOf(folder), target, errors,
                                  0.5, 0.5, nullptr),
              0)
        << log.All();
    EXPECT_EQ(g_conversions, 0);
    EXPECT_TRUE(fs::exists(originalFile));
    EXPECT_EQ(module->GetMediaJobCount(), 1);
    mjbKeyObj key;
    ASSERT_EQ(ClientMediaJobMgr(factory).FindMediaJob(kKettle, instructions, key), 0);
    ASSERT_NE(key.mjbkeyi, 0);
    mjbData row;
    ASSERT_EQ(ClientMediaJobMgr(factory).LoadMediaJob(key, row), 0);
    EXPECT_EQ(row.mjbstas, 1) << "left for the server's media processor";
    EXPECT_EQ(row.mjbbvns, 2);
    EXPECT_FALSE(fs::exists(Local(Utf8(target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)))));

    // The server failed the job and kept no file: the automation job fails with its detail.
    row.mjbstas = 4;
    row.mjbetxc = ZTWString(u"scale refused");
    ZTDiscard(files.Del(key.mjbkeyi, 9, 0, 1), "a file of an earlier test's job of the same key goes");
    ASSERT_EQ(ClientMediaJobMgr(factory).UpdateMediaJob(row), 0);
    EXPECT_EQ(module->ScaleImages(Box("kettle, old version"), kettle.get(), testsupport::PathOf(folder), target, errors,
                                  0.5, 0.5, nullptr),
              PictLoadErr::AUTO_MJB_FAILED);
    ZTString detail;
    ASSERT_EQ(this->errors->GetErrorText(PictLoadErr::AUTO_MJB_FAILED, detail), 1);
    EXPECT_NE(std::string(detail.GetText())
                  .find("scale refused, ('Red kettle', asset key = 16100001, media job key = " +
                        std::to_string(key.mjbkeyi) + ")"),
              std::string::npos)
        << detail.GetText();
    // The list's entry is the full message: the job's detail and the target path in it.
    ASSERT_EQ(errors.GetCount(), 1);
    EXPECT_EQ(errors.GetKeyAt(0), PictLoadErr::AUTO_MJB_FAILED);
    const std::string entry = Utf8(*errors.GetTextAt(0));
    EXPECT_NE(entry.find("scale refused, ('Red kettle'"), std::string::npos) << entry;
    // (the job failed before the file's name was made: the path is the folder's)
    EXPECT_NE(entry.find("scaled"), std::string::npos) << entry;
    EXPECT_EQ(g_conversions, 0);
    (void)automat;
}

// A box whose scaled copy cannot be had: the error goes to the automation log once, and only
// media jobs the server failed stop the automation job.
TEST_F(ModPictLoadImagesTest, InAnAutomationJobAFailedScalingOfABoxIsLoggedOnceAndStopsTheJobOnlyForFailedMediaJobs) {
    // Boxes are read as the host's.
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    SetCentral("Images", "AlwaysScaleWithMediaJobs", "1");
    auto *automat = new RunningAutomat; // the session's module list owns it
    app.automationMode = 1;
    ASSERT_NO_FATAL_FAILURE(ScaleDownInProcess());
    ASSERT_TRUE(module->GetAlwaysScaleWithMediaJobs());
    ZTWFileCache cache;
    ASSERT_NO_FATAL_FAILURE(KettleAloneAtHalfSize(cache));
    ASSERT_TRUE(automat->logged.empty());
    const IxUIDRef box = Box("kettle, old version");
    // The job is left to the server: nothing to place yet, and no error.
    ASSERT_EQ(module->LoadImage(box, 2, 1, 0), 0) << log.All();
    EXPECT_TRUE(automat->logged.empty());
    ASSERT_EQ(module->GetMediaJobCount(), 1) << log.All();

    ZTPict2 *opened = nullptr;
    ASSERT_EQ(module->OpenImage(kKettle, opened), 0);
    std::unique_ptr<ZTPict2> kettle(opened);
    ConversionRequest request;
    ASSERT_EQ(module->BuildScaleInstructions(kettle.get(), 0.5, 0.5, request, nullptr, nullptr), 0);
    ZTString text;
    request.BuildText(text);
    mjbKeyObj key;
    ASSERT_EQ(ClientMediaJobMgr(factory).FindMediaJob(kKettle, ZTStringToWide(text, ZTCodePageWestern), key), 0);
    ASSERT_NE(key.mjbkeyi, 0);
    mjbData row;
    ASSERT_EQ(ClientMediaJobMgr(factory).LoadMediaJob(key, row), 0);
    row.mjbstas = 4;
    ZTDiscard(files.Del(key.mjbkeyi, 9, 0, 1), "a file of an earlier test's job of the same key goes");
    ASSERT_EQ(ClientMediaJobMgr(factory).UpdateMediaJob(row), 0);
    EXPECT_EQ(module->LoadImage(box, 2, 1, 0), PictLoadErr::AUTO_MJB_FAILED);
    EXPECT_EQ(automat->logged, std::vector<int32_t>{PictLoadErr::AUTO_MJB_FAILED});
    EXPECT_EQ(automat->finishes, std::vector<int32_t>{1});

    // Converted here from a high-resolution file the converter cannot read: logged, no stop.
    SetCentral("Images", "AlwaysScaleWithMediaJobs", "0");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(module->ReadImageSettings(), 0);
    row.mjbstas = 1;
    ASSERT_EQ(ClientMediaJobMgr(factory).UpdateMediaJob(row), 0);
    ZTWPath original;
    ASSERT_EQ(kettle->GetAccessPath(ZTPict2::kKindHighRes, original), 0);
    std::ofstream(Local(Utf8(original.GetPathText(ZTWPath::PLATFORM_PATH_TYPE))), std::ios::trunc) << "damaged";
    automat->logged.clear();
    automat->finishes.clear();
    EXPECT_EQ(module->LoadImage(box, 2, 1, 0), kUnreadableSource);
    EXPECT_EQ(automat->logged, std::vector<int32_t>{kUnreadableSource});
    EXPECT_EQ(automat->finishes, std::vector<int32_t>{0});
    app.cache = nullptr;
}

// The batch printing module with documents left in its list.
TEST_F(ModPictLoadImagesTest, BeforeOutputABoxAtHalfSizeGetsItsScaledCopyAtFullSizeAndAfterwardsItsOriginalBack) {
    // Boxes are read as the host's.
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    ASSERT_NO_FATAL_FAILURE(ScaleDownInProcess());
    ZTWFileCache cache;
    // The original in the box at 50 %.
    ASSERT_NO_FATAL_FAILURE(KettleAloneAtHalfSize(cache));
    const std::string original = LinkOf("kettle, old version");

    auto *automat = new RunningAutomat; // the session's module list owns it
    app.automationMode = 1;
    LBArray2 errors;
    ASSERT_EQ(module->CreateMediaJobs(Doc(), errors, 2, 1, 0), 0) << log.All();
    EXPECT_EQ(errors.GetCount(), 0);
    EXPECT_EQ(g_conversions, 1);
    ASSERT_EQ(module->GetBoxesToRestore().GetCount(), 1);
    EXPECT_EQ(module->GetMediaJobCount(), 1);
    EXPECT_TRUE(automat->logged.empty());

    // The automation's load places the copy, made once, at 100 %.
    ASSERT_EQ(module->LoadImages(Doc(), errors, 2, 1, 0, 0), 0) << log.All();
    EXPECT_EQ(g_conversions, 1);
    const std::string scaled = LinkOf("kettle, old version");
    EXPECT_NE(FileName(scaled), FileName(original));
    ExpectPixels(Local(scaled), 300, 200, true);
    const UID content = Content("kettle, old version");
    ASSERT_NE(content, kInvalidUID);
    EXPECT_NEAR(hostsim::PageItemPlacement::GetMatrixToParent(doc, content).GetXScale(), 1.0, 1e-9);
    EXPECT_NEAR(hostsim::PageItemPlacement::GetMatrixToParent(doc, content).GetYScale(), 1.0, 1e-9);
    EXPECT_EQ(SlugOf("kettle, old version").GetImageType(), 2);
    EXPECT_EQ(module->GetBoxesToRestore().GetCount(), 1);

    // After output the asset's file to place (the layout's FPO file) is back at the old scale.
    ASSERT_EQ(module->RestoreImageScales(Doc()), 0) << log.All();
    EXPECT_EQ(FileName(LinkOf("kettle, old version")), "fpo16100001v1.jpg");
    EXPECT_NEAR(hostsim::PageItemPlacement::GetMatrixToParent(doc, Content("kettle, old version")).GetXScale(), 0.5,
                1e-9);
    EXPECT_NEAR(hostsim::PageItemPlacement::GetMatrixToParent(doc, Content("kettle, old version")).GetYScale(), 0.5,
                1e-9);

    // While a batch print has documents left, the scaled copy is placed but no scale is kept to
    // put back.
    new PrintingBatch; // the session's module list owns it
    ASSERT_EQ(module->LoadImages(Doc(), errors, 2, 1, 0, 0), 0) << log.All();
    EXPECT_NE(FileName(LinkOf("kettle, old version")), "fpo16100001v1.jpg");
    EXPECT_EQ(module->GetBoxesToRestore().GetCount(), 0);
    app.cache = nullptr;
}

// With asset file names the scaled copy placed is named as the asset's file; a different file
// under that name in the folder (the copy of another scale) is left alone and the new copy keeps
// its own name.
TEST_F(ModPictLoadImagesTest, WithAssetFileNamesTheScaledCopyTakesTheAssetsFileNameUnlessAnotherFileHoldsIt) {
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    ASSERT_NO_FATAL_FAILURE(ScaleDownInProcess());
    ZTWFileCache cache;
    ASSERT_NO_FATAL_FAILURE(KettleAloneAtHalfSize(cache));
    auto *automat = new RunningAutomat; // the session's module list owns it
    app.automationMode = 1;
    const IxUIDRef box = Box("kettle, old version");

    ASSERT_EQ(module->LoadImage(box, 2, 1, 1), 0) << log.All();
    const std::string half = Local(LinkOf("kettle, old version"));
    EXPECT_EQ(FileName(half), "red-kettle.jpg");
    ExpectPixels(half, 300, 200, true);
    EXPECT_EQ(SlugOf("kettle, old version").GetImageType(), 2);

    ASSERT_EQ(IxLayObjUtils::SetImageScale(box, 0.25, 0.25), 0);
    ASSERT_EQ(module->LoadImage(box, 2, 1, 1), 0) << log.All();
    const std::string quarter = Local(LinkOf("kettle, old version"));
    EXPECT_NE(FileName(quarter), "red-kettle.jpg");
    ExpectPixels(quarter, 150, 100, true);
    ExpectPixels(half, 300, 200, true);
    EXPECT_TRUE(automat->logged.empty());
    app.cache = nullptr;
}

// The waits of the copy's retry, on the test's clock.
std::vector<int32_t> g_pauses;
void RecordPause(int32_t milliseconds) {
    g_pauses.push_back(milliseconds);
}

class CancellingNotifier : public RecordingNotifier {
public:
    int32_t WasCancelled() override { return 1; }
};

TEST_F(ModPictLoadImagesTest, AFileTheServletLacksIsAskedForAgainAfterPausesWithOneNoticeAndTheBoxRelinked) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    module->SetPause(&RecordPause);
    const std::string folder = m_dir + "/export";
    fs::create_directories(folder);
    PictCopyParams params;
    const IxUIDRef box = Box("kettle, old version");
    // The layout shows the FPO file: the high-resolution file is fetched by the copy.
    ASSERT_EQ(module->LoadImage(box, 3, 0, 0), 0) << log.All();
    struct Case {
        const char *what;
        int failures;
        bool unattended, cancel;
        size_t pauses, alerts;
        bool copied;
    };
    const Case cases[] = {
        {"two misses, then the file", 2, false, false, 2, 1, true},
        {"unattended: no notice", 1, true, false, 1, 0, true},
        {"more misses than retries", 9, false, false, 5, 1, false},
        {"the user cancels the wait", 9, false, true, 0, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::remove_all(m_dir + "/cache/hires");
        ASSERT_EQ(s_server->Control("clear"), "ok\n");
        ASSERT_EQ(s_server->Control("vfs fault cmd=Get error=17 count=" + std::to_string(c.failures)), "ok\n");
        g_pauses.clear();
        g_alerts.clear();
        CancellingNotifier cancelling;
        app.notifier = c.cancel ? &cancelling : nullptr;
        RunningAutomat *automat = c.unattended ? new RunningAutomat : nullptr; // the module list owns it
        LBArray2 errors, names;
        EXPECT_EQ(module->CopyDatabaseImage(params, testsupport::PathOf(folder), box, errors, &names), 0) << log.All();
        EXPECT_EQ(g_pauses, std::vector<int32_t>(c.pauses, 5000));
        EXPECT_EQ(g_alerts.size(), c.alerts) << testing::PrintToString(g_alerts);
        EXPECT_EQ(names.GetCount(), 1) << "the name is listed once";
        // One notice that names the file; a file still missing after the retries is listed
        // once more as the copy's error.
        const std::string where =
            Utf8(testsupport::PathOf(folder + "/red-kettle.jpg").GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
        std::vector<std::string> listed;
        for (int32_t i = 0; i < errors.GetCount(); ++i) {
            EXPECT_EQ(errors.GetKeyAt(i), VESKNGERR_VFS_MISSING_ERR);
            listed.push_back(Utf8(*errors.GetTextAt(i)));
        }
        EXPECT_EQ(std::count(listed.begin(), listed.end(),
                             "Asset file does not (yet) exist in VFS. Retry in a few seconds.: " + where),
                  1)
            << testing::PrintToString(listed);
        EXPECT_EQ(listed.size(), c.copied ? 2u : 3u) << testing::PrintToString(listed);
        EXPECT_EQ(fs::exists(folder + "/red-kettle.jpg"), c.copied);
        if (c.copied)
            EXPECT_EQ(Local(LinkOf("kettle, old version")), folder + "/red-kettle.jpg");
        app.notifier = nullptr;
        if (automat) {
            modules->Remove(automat);
            delete automat;
        }
        ASSERT_EQ(s_server->Control("clear"), "ok\n");
    }
}

TEST_F(ModPictLoadImagesTest, ADocumentsImagesAreCopiedIntoTheFolderRelinkedAndListedInTheReport) {
    const std::string folder = m_dir + "/Job17";
    fs::create_directories(folder);
    for (const Frame &frame : frames)
        if (std::string(frame.what) != "kettle, old version" && std::string(frame.what) != "teapot")
            ASSERT_TRUE(host.driver.Delete(doc, {frame.uid}));
    // A linked file of no database image, and a second box of the kettle.
    const std::string lost = m_dir + "/Beach.png";
    Magick::Image picture(Magick::Geometry(20, 10), Magick::Color("red"));
    ASSERT_NO_THROW(picture.write(lost));
    const UID foreign = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(200, 0, 300, 80));
    ASSERT_EQ(
        IxLayObjUtils::PlaceFileByPath(H(foreign), testsupport::PathOf(lost).GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
        0);
    const UID second = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(200, 100, 300, 180));
    IxBldSlug kettle(kKettle, 2, 1);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(H(second), kettle), 0);
    LBArray2 loaded;
    ASSERT_EQ(module->LoadImages(Doc(), loaded, 2, 0, 0, 0), 0) << log.All();

    PictCopyParams params;
    params.writeReport = true;
    // The progress speaks the user's language.
    RecordingNotifier notifier;
    app.notifier = &notifier;
    ASSERT_EQ(texts.SetLanguage(AppLanguageGerman), 0);
    const int32_t copied = module->CopyDocumentImages(Doc(), params, testsupport::PathOf(folder), 1);
    ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "the other texts asserted are English");
    app.notifier = nullptr;
    ASSERT_EQ(copied, 0) << log.All();
    // The first box at once; later ones as often as the notifier lets them through.
    ASSERT_FALSE(notifier.shown.empty());
    EXPECT_EQ(notifier.shown.front(), (std::pair<std::string, int16_t>{"Dokument-Assets exportieren: (1 von 4)", 25}));
    for (const auto &[text, percent] : notifier.shown)
        EXPECT_EQ(text, "Dokument-Assets exportieren: (" + std::to_string(percent / 25) + " von 4)") << percent;
    EXPECT_TRUE(fs::exists(folder + "/red-kettle.jpg"));
    EXPECT_TRUE(fs::exists(folder + "/teapot.tif"));
    EXPECT_TRUE(fs::exists(folder + "/Beach.png"));
    EXPECT_EQ(Local(LinkOf("kettle, old version")), folder + "/red-kettle.jpg");
    EXPECT_EQ(Local(LinkOf("teapot")), folder + "/teapot.tif");
    ZTWString link;
    ASSERT_EQ(IxLayObjUtils::GetImagePath(H(foreign), link), 0);
    EXPECT_EQ(Local(Utf8(link)), folder + "/Beach.png");

    std::ifstream in(folder + "/Job17.txt", std::ios::binary);
    const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // UTF-8 with its mark and CR LF lines: both kettle boxes, an empty line, the linked file by
    // its source path.
    ASSERT_EQ(report.rfind("\xEF\xBB\xBF", 0), 0u);
    std::vector<std::string> lines;
    for (size_t at = 3; at < report.size();) {
        const size_t end = report.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
        lines.push_back(report.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 5u) << report;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"red-kettle.jpg", "red-kettle.jpg", "teapot.tif", ""}));
    EXPECT_EQ(FileName(lines[4]), "Beach.png");
    EXPECT_NE(lines[4].find("vesk-demo"), std::string::npos) << "the whole source path";
}

TEST_F(ModPictLoadImagesTest, TheInfoBoxesTakeTheConfiguredFontAtDrawingTimeAtTenPoints) {
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ObjectModelSlots model;
    for (const Frame &frame : frames)
        if (std::string(frame.what) != "teapot")
            ASSERT_TRUE(host.driver.Delete(doc, {frame.uid}));
    ASSERT_EQ(module->LoadImage(Box("teapot"), 3, 0, 0), 0) << log.All();
    const auto shown = [this](const char *font) {
        SetCentral("Images", "InfoBoxFont", font);
        ClientCentralConfigMgr(factory).Clear();
        CmdShowImageKeys show(&app, -1, 0, 0, 0);
        show.SetTarget(Doc());
        EXPECT_EQ(show.Do(), 0) << log.All();
        ZTObjHashTable table;
        EXPECT_EQ(ScanImageKeyBoxes(Doc(), table), 0);
        std::pair<std::string, double> out;
        ZTObject *key = nullptr;
        for (ZTObject *entry = table.FirstEntry(&key); entry; entry = table.NextEntry(&key))
            if (auto *image = dynamic_cast<DocImageKey *>(entry); image && image->GetBoxes().GetCount() == 1) {
                IxUIDRef story;
                int32_t start = 0, end = 0, length = 0;
                ZTDiscard(IxTextUtils::GetStoryOfFrame(*image->GetBoxes().GetAt(0), story, start, end, length),
                          "an unread story fails below");
                ZTWString family;
                ZTDiscard(IxTextUtils::GetFontName(story, 0, family), "an empty family fails below");
                ZTDiscard(IxTextUtils::GetCharAttribute(story, length - 1, out.second), "a zero size fails below");
                out.first = Utf8(family);
            }
        table.Clear(0);
        return out;
    };
    const auto first = shown("DejaVu Serif");
    EXPECT_EQ(first.first, "DejaVu Serif");
    EXPECT_DOUBLE_EQ(first.second, 10);
    // A changed setting shows at the next drawing.
    EXPECT_EQ(shown("DejaVu Sans").first, "DejaVu Sans");
}

TEST_F(ModPictLoadImagesTest, TheInfoBoxesGoOntoTheConfiguredLayerMadeWhenMissingElseTheTopmostUsableOne) {
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ObjectModelSlots model;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    for (const Frame &frame : frames)
        if (std::string(frame.what) != "teapot")
            ASSERT_TRUE(host.driver.Delete(doc, {frame.uid}));
    ASSERT_EQ(module->LoadImage(Box("teapot"), 3, 0, 0), 0) << log.All();
    // Above the document's first layer a shown one and, on top, a locked one.
    ASSERT_EQ(IxDocUtils::CreateLayer(Doc(), ZTWString(u"Shown")), 0);
    ASSERT_EQ(IxDocUtils::CreateLayer(Doc(), ZTWString(u"Locked")), 0);
    ASSERT_EQ(InLayerUtils::SetLayerLocked(Doc(), ZTWString(u"Locked"), 1), 0);
    LBArray2 names;
    ASSERT_EQ(IxDocUtils::GetLayerNames(Doc(), names), 0);
    ASSERT_EQ(names.GetCount(), 3);
    ASSERT_EQ(Utf8(*names.GetTextAt(2)), "Locked") << "new layers are listed last";
    EXPECT_EQ(IxLayoutUtils::IsLayerUsable(Doc(), ZTWString(u"Shown")), 1);
    EXPECT_EQ(IxLayoutUtils::IsLayerUsable(Doc(), ZTWString(u"Locked")), 0);
    EXPECT_EQ(IxLayoutUtils::IsLayerUsable(Doc(), ZTWString(u"Nowhere")), 0);

    struct Case {
        const char *configured;
        const char *layer;
    } cases[] = {{nullptr, "Shown"}, {"Keys", "Keys"}, {"Shown", "Shown"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.configured ? c.configured : "none configured");
        SetCentral("Images", "InfoBoxLayer", c.configured);
        ClientCentralConfigMgr(factory).Clear();
        CmdShowImageKeys show(&app, -1, 0, 0, 0);
        show.SetTarget(Doc());
        ASSERT_EQ(show.Do(), 0) << log.All();
        ZTObjHashTable table;
        ASSERT_EQ(ScanImageKeyBoxes(Doc(), table), 0);
        std::vector<std::string> layers;
        ZTObject *key = nullptr;
        for (ZTObject *entry = table.FirstEntry(&key); entry; entry = table.NextEntry(&key))
            if (auto *image = dynamic_cast<DocImageKey *>(entry))
                for (int32_t i = 0; i < image->GetBoxes().GetCount(); ++i) {
                    IxUIDRef layer;
                    ZTWString name;
                    ZTDiscard(IxLayObjUtils::GetItemLayer(*image->GetBoxes().GetAt(i), layer, name),
                              "an empty name fails below");
                    layers.push_back(Utf8(name));
                }
        table.Clear(0);
        EXPECT_EQ(layers, std::vector<std::string>{c.layer});
    }
    LBArray2 after;
    ASSERT_EQ(IxDocUtils::GetLayerNames(Doc(), after), 0);
    EXPECT_EQ(after.GetCount(), 4) << "the configured layer made once";
}

TEST_F(ModPictLoadImagesTest, AnAssetsCopyOptionIsTheOneItsTypeIsListedWith) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    g_alerts.clear();
    LBArray2 kitchen, mood;
    const LBArray2 none;
    ASSERT_EQ(kitchen.Add(ZTWString(u"Kitchen photo"), 3), 0);
    ASSERT_EQ(kitchen.Add(ZTWString(u"Kitchen photo in high resolution"), 2), 0);
    ASSERT_EQ(mood.Add(ZTWString(u"Mood picture"), 5), 0);
    const struct {
        const char *what;
        int32_t key;
        const LBArray2 *options;
        int32_t expected;
    } cases[] = {
        {"no asset: the first entry's", 0, &kitchen, 3}, {"no asset, no list", 0, &none, 0},
        {"the kettle's type", kKettle, &kitchen, 3},     {"the teapot's type", kTeapot, &kitchen, 2},
        {"a type not listed", kKettle, &mood, 0},        {"an asset that cannot be opened", kMissing, &kitchen, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(module->GetAssetTypeOption(c.key, *c.options), c.expected) << c.what;
    // Shown to the user at the desk; in an automation job the code goes to its log, no alert.
    EXPECT_EQ(g_alerts.size(), 1u) << testing::PrintToString(g_alerts);
    {
        g_alerts.clear();
        auto *automat = new RunningAutomat; // the session's module list owns it
        EXPECT_EQ(module->GetAssetTypeOption(kMissing, kitchen), 0);
        EXPECT_TRUE(g_alerts.empty()) << testing::PrintToString(g_alerts);
        ASSERT_EQ(automat->logged.size(), 1u);
        EXPECT_NE(automat->logged[0], 0);
        modules->Remove(automat);
        delete automat;
    }

    // The types an option list can name: the connector's, with their keys; a list of them, each
    // with its key as option, gives each asset its own type's key.
    LBArray2 types;
    ASSERT_EQ(types.Add(ZTWString(u"stale"), 9), 0);
    ASSERT_EQ(module->GetSupportedFileTypes(types, 0), 0);
    std::vector<std::pair<std::string, int32_t>> listed;
    for (int32_t i = 0; i < types.GetCount(); ++i)
        listed.emplace_back(Utf8(*types.GetTextAt(i)), types.GetKeyAt(i));
    for (const std::pair<std::string, int32_t> &type :
         {std::make_pair(std::string("Mood picture"), 32), std::make_pair(std::string("Kitchen photo"), 16100900),
          std::make_pair(std::string("Kitchen photo in high resolution"), 16100901)})
        EXPECT_NE(std::find(listed.begin(), listed.end(), type), listed.end()) << ::testing::PrintToString(listed);
    EXPECT_EQ(types.FindText(ZTWString(u"stale")), -1);
    EXPECT_EQ(module->GetAssetTypeOption(kKettle, types), 16100900);
    EXPECT_EQ(module->GetAssetTypeOption(kTeapot, types), 16100901);
}

TEST_F(ModPictLoadImagesTest, TheFirstChangedPathOfUpdateAllRelinksTheOtherBoxesToTheLocalFoldersOnce) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &ContinueAlert};
    for (const Frame &frame : frames)
        if (std::string(frame.what) != "kettle, old version")
            ASSERT_TRUE(host.driver.Delete(doc, {frame.uid}));
    // A box without asset that links a file of the FPO folder's name from another folder.
    fs::create_directories(m_dir + "/old");
    const std::string elsewhere = m_dir + "/old/fpo16100001v1.jpg";
    Magick::Image picture(Magick::Geometry(20, 10), Magick::Color("blue"));
    ASSERT_NO_THROW(picture.write(elsewhere));
    const UID foreign = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(200, 0, 300, 80));
    ASSERT_EQ(IxLayObjUtils::PlaceFileByPath(H(foreign),
                                             testsupport::PathOf(elsewhere).GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
              0);
    const auto foreignLink = [this, foreign] {
        ZTWString link;
        EXPECT_EQ(IxLayObjUtils::GetImagePath(H(foreign), link), 0);
        return Local(Utf8(link));
    };
    const std::string fpoFolder = Local(Utf8(files.GetCacheFolder(11).GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));

    // Interactively with unchanged boxes kept, the changed kettle relinks nothing.
    auto *keeping = new CmdUpdateAllImages(*module);
    keeping->keepUnchanged = 1;
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Doc(), keeping, 1), 0) << log.All();
    EXPECT_EQ(FileName(LinkOf("kettle, old version")), "fpo16100001v1.jpg");
    EXPECT_EQ(foreignLink(), elsewhere);

    // The kettle's box names another file again: its changed path relinks the other box, once.
    ASSERT_EQ(IxLayObjUtils::PlaceFileByPath(Box("kettle, old version"),
                                             testsupport::PathOf(elsewhere).GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
              0);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Doc(), new CmdUpdateAllImages(*module), 1), 0) << log.All();
    EXPECT_EQ(Local(LinkOf("kettle, old version")), fpoFolder + "/fpo16100001v1.jpg");
    EXPECT_EQ(foreignLink(), fpoFolder + "/fpo16100001v1.jpg");
    EXPECT_EQ(std::count(errors->lines.begin(), errors->lines.end(), "Path change: UpdateImageLinks()"), 1);

    // Two folders holding the name: the first one listed takes the link.
    fs::create_directories(m_dir + "/first");
    fs::copy_file(elsewhere, m_dir + "/first/fpo16100001v1.jpg");
    ZTWPathArr folders;
    ASSERT_EQ(folders.Add(testsupport::PathOf(m_dir + "/first")), 0);
    ASSERT_EQ(folders.Add(testsupport::PathOf(m_dir + "/old")), 0);
    ASSERT_EQ(IxDocUtils::UpdateImageLinks(Doc(), folders), 0);
    EXPECT_EQ(foreignLink(), m_dir + "/first/fpo16100001v1.jpg");
}

TEST_F(ModPictLoadImagesTest, ADatabaseImageIsRelinkedToAFileAlreadyThereAndOptionOneDeletesItsCopyAfterRelinking) {
    const std::string folder = m_dir + "/export";
    fs::create_directories(folder);
    const IxUIDRef kettle = Box("kettle, old version"), teapot = Box("teapot");
    ASSERT_EQ(module->LoadImage(kettle, 3, 0, 0), 0) << log.All();
    ASSERT_EQ(module->LoadImage(teapot, 3, 0, 0), 0) << log.All();
    PictCopyParams params;
    ASSERT_EQ(params.options.Add(ZTWString(u"Kitchen photo"), 1), 0);
    ASSERT_EQ(params.options.Add(ZTWString(u"Kitchen photo in high resolution"), 0), 0);
    // The teapot's file is there already: it is not fetched again, and the box takes it.
    Magick::Image there(Magick::Geometry(7, 5), Magick::Color("red"));
    there.magick("TIFF");
    ASSERT_NO_THROW(there.write(folder + "/teapot.tif"));
    LBArray2 errors, names;
    ASSERT_EQ(module->CopyDatabaseImage(params, testsupport::PathOf(folder), teapot, errors, &names), 0) << log.All();
    ExpectPixels(folder + "/teapot.tif", 7, 5, true);
    EXPECT_EQ(Local(LinkOf("teapot")), folder + "/teapot.tif");
    // Option 1: the kettle's box is relinked to the copy, which is then deleted.
    ASSERT_EQ(module->CopyDatabaseImage(params, testsupport::PathOf(folder), kettle, errors, &names), 0) << log.All();
    EXPECT_EQ(Local(LinkOf("kettle, old version")), folder + "/red-kettle.jpg");
    EXPECT_FALSE(fs::exists(folder + "/red-kettle.jpg"));
    EXPECT_EQ(errors.GetCount(), 0);
    EXPECT_EQ(names.GetCount(), 2);
}

TEST_F(ModPictLoadImagesTest, ScaledCopiesAreMadeOnlyForOriginalsWithAdjustedSize) {
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    ASSERT_NO_FATAL_FAILURE(ScaleDownInProcess());
    ZTWFileCache cache;
    ASSERT_NO_FATAL_FAILURE(KettleAloneAtHalfSize(cache));
    const struct {
        const char *what;
        bool automation;
        int32_t type, adjusted;
        bool scaled;
    } cases[] = {
        {"interactively without the user's settings", false, 2, 1, false},
        {"a job's previews", true, 3, 1, false},
        {"a job's originals without adjusted size", true, 2, 0, false},
        {"a job's files used in layout count as originals", true, -1, 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        g_conversions = 0;
        RunningAutomat *automat = c.automation ? new RunningAutomat : nullptr; // the module list owns it
        LBArray2 errors;
        EXPECT_EQ(module->CreateMediaJobs(Doc(), errors, c.type, c.adjusted, 0), 0) << log.All();
        EXPECT_EQ(module->GetBoxesToRestore().GetCount(), c.scaled ? 1 : 0);
        EXPECT_EQ(g_conversions, c.scaled ? 1 : 0);
        if (automat) {
            modules->Remove(automat);
            delete automat;
        }
    }
    app.cache = nullptr;
}

// Every component that uses the asset is loaded and gets its image-refresh mark, in the database
// too; a usage whose component is gone and an asset nobody uses mark nothing.
TEST_F(ModPictLoadImagesTest, TheComponentsOfAChangedAssetAreMarkedForAnImageRefresh) {
    constexpr int32_t kElement = 16171400, kLoaded = 16171410, kStored = 16171411, kOther = 16171412, kGone = 16171499,
                      kUnused = 16109998, kFile = 601, variant = 100;
    const std::string mine = " komkeyi BETWEEN 16171400 AND 16171499";
    Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) "
        "VALUES (" +
        std::to_string(kElement) + ", " + std::to_string(variant) + ", 10, 'Kitchen', 1, 1, 1, 0, 0)");
    for (const auto &[component, componentVariant, image] : std::vector<std::tuple<int32_t, int32_t, int32_t>>{
             {kLoaded, 0, kKettle}, {kStored, variant, kKettle}, {kOther, 0, kTeapot}}) {
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, kombezc, komtyps, komvnrs, komirfs) VALUES (" +
            std::to_string(component) + ", " + std::to_string(componentVariant) + ", " + std::to_string(kElement) +
            ", 'Part', 3, 1, 0)");
        Sql("INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (" + std::to_string(component) +
            ", 0, " + std::to_string(componentVariant) + ", " + std::to_string(image) + ")");
    }
    Sql("INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (" + std::to_string(kGone) + ", 0, 0, " +
        std::to_string(kKettle) + ")");
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kFile)), 0) << log.All();
    LComponent *loaded = ClientComponentMgr(factory).FindComponent(komKeyObj(kLoaded, 0), 0);
    ASSERT_NE(loaded, nullptr);
    ASSERT_FALSE(loaded->IsIrfsSet());
    // A component stored after the document was loaded: not in the cache.
    constexpr int32_t kFresh = 16171413;
    Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, kombezc, komtyps, komvnrs, komirfs) VALUES (" +
        std::to_string(kFresh) + ", 0, " + std::to_string(kElement) + ", 'Part', 3, 1, 0)");
    Sql("INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (" + std::to_string(kFresh) + ", 0, 0, " +
        std::to_string(kKettle) + ")");
    ASSERT_EQ(ClientComponentMgr(factory).FindComponent(komKeyObj(kFresh, 0), 0), nullptr);

    EXPECT_EQ(module->MarkComponentsOfImage(kUnused), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM kom WHERE komirfs = 1 AND" + mine), "0");
    ASSERT_EQ(module->MarkComponentsOfImage(kKettle), 0) << log.All();
    EXPECT_EQ(Text("SELECT group_concat(komkeyi) FROM (SELECT komkeyi FROM kom WHERE komirfs = 1 AND" + mine +
                   " ORDER BY komkeyi)"),
              std::to_string(kLoaded) + "," + std::to_string(kStored) + "," + std::to_string(kFresh));
    EXPECT_TRUE(loaded->IsIrfsSet());
    EXPECT_EQ(loaded->GetState(), 2) << "marked changed";
    // The component nobody had loaded is loaded with its mark.
    LComponent *stored = ClientComponentMgr(factory).FindComponent(komKeyObj(kFresh, 0), 0);
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->IsIrfsSet());
    EXPECT_EQ(stored->GetState(), 2);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM kom WHERE komkeyi = " + std::to_string(kGone)), "0");
}

// Asked for assigned assets, the images assigned to the document's elements, their articles and
// the articles' shared tags go into the folder as well, each once, and the report lists them
// after their title; a deleted asset is a log line. Asked only to go through them (2), nothing of theirs is copied or
// listed.
TEST_F(ModPictLoadImagesTest, TheImagesAssignedToTheDocumentsElementsAreCopiedOnceAndListedAfterTheirTitle) {
    constexpr int32_t kFirst = 16171500, kSecond = 16171501, kFile = 601, variant = 100;
    for (const int32_t element : {kFirst, kSecond})
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
            "proptys) VALUES (" +
            std::to_string(element) + ", " + std::to_string(variant) + ", 10, 'Kitchen', 1, 1, 1, 0, 0)");
    for (const auto &[image, element, number] : std::vector<std::tuple<int32_t, int32_t, int>>{
             {kTeapot, kFirst, 1}, {kDeleted, kFirst, 2}, {kTeapot, kSecond, 1}})
        Sql("INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (" + std::to_string(image) +
            ", " + std::to_string(element) + ", 1, " + std::to_string(number) + ", 0)");
    // The first element's article shows the kettle and shares a tag with the teapot.
    constexpr int32_t kArticle = 16171550, kTag = 16171560;
    Sql("INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artatykeyi, artvnrs, artbezc) VALUES (" +
        std::to_string(kArticle) + ", " + std::to_string(variant) + ", 1, 0, 1, 'Kettle')");
    Sql("INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (" + std::to_string(kFirst) +
        ", " + std::to_string(variant) + ", " + std::to_string(kArticle) + ", 0, 1)");
    Sql("INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (" + std::to_string(kKettle) +
        ", " + std::to_string(kArticle) + ", 2, 1, 0)");
    Sql("INSERT INTO goz (gozgtakeyi, gozobjkeyi, goztyps, gozvarkeyi) VALUES (" + std::to_string(kTag) + ", " +
        std::to_string(kArticle) + ", 210, " + std::to_string(variant) + ")");
    Sql("INSERT INTO goz (gozgtakeyi, gozobjkeyi, goztyps, gozvarkeyi) VALUES (" + std::to_string(kTag) + ", " +
        std::to_string(kTeapot) + ", 140, 0)");
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kFile)), 0) << log.All();
    DokSlug dok(1000, 60, kFile, variant, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(Doc(), dok), 0);
    for (const Frame &frame : frames)
        ASSERT_TRUE(host.driver.Delete(doc, {frame.uid}));

    ZTKeyArr keys;
    ASSERT_EQ(module->CollectAssignedImageKeys(proKeyObj(kFirst, variant), nullptr, 1, keys), 0) << log.All();
    // The article's images and tags first, then the element's own, each key once.
    std::vector<int32_t> collected;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        collected.push_back(keys.GetAt(i));
    EXPECT_EQ(collected, (std::vector<int32_t>{kKettle, kTeapot, kDeleted}));
    ASSERT_EQ(module->CollectAssignedImageKeys(proKeyObj(kFirst, variant), nullptr, 1, keys), 0);
    EXPECT_EQ(keys.GetCount(), 3) << "a second call starts from an empty list";
    // With the article given only its images and shared tags count.
    const artKeyObj article(kArticle, variant);
    ASSERT_EQ(module->CollectAssignedImageKeys(proKeyObj(kFirst, variant), &article, 1, keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(keys.GetAt(0), kKettle);
    EXPECT_EQ(keys.GetAt(1), kTeapot);

    struct Case {
        int32_t copyAssigned;
        bool copied;
        std::vector<std::string> report;
    };
    for (const Case &c :
         {Case{1, true, {"", "", "Assigned assets: ", "red-kettle.jpg", "teapot.tif"}}, Case{2, false, {""}}}) {
        SCOPED_TRACE(c.copyAssigned);
        errors->lines.clear();
        const std::string folder = m_dir + "/Assigned" + std::to_string(c.copyAssigned);
        fs::create_directories(folder);
        PictCopyParams params;
        params.writeReport = true;
        params.copyAssigned = c.copyAssigned;
        RecordingNotifier notifier;
        app.notifier = &notifier;
        ASSERT_EQ(texts.SetLanguage(AppLanguageGerman), 0);
        const int32_t copied = module->CopyDocumentImages(Doc(), params, testsupport::PathOf(folder), 1);
        ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "the other texts asserted are English");
        app.notifier = nullptr;
        ASSERT_EQ(copied, 0) << log.All();
        // The assigned assets' progress in the user's language.
        EXPECT_TRUE(std::any_of(notifier.shown.begin(), notifier.shown.end(), [](const auto &shown) {
            return shown.first.rfind("Zugeordnete Assets exportieren: (1 von ", 0) == 0;
        })) << testing::PrintToString(notifier.shown);
        EXPECT_EQ(fs::exists(folder + "/teapot.tif"), c.copied);
        EXPECT_EQ(fs::exists(folder + "/red-kettle.jpg"), c.copied);
        std::ifstream in(folder + "/Assigned" + std::to_string(c.copyAssigned) + ".txt", std::ios::binary);
        const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_EQ(report.rfind("\xEF\xBB\xBF", 0), 0u) << report;
        std::vector<std::string> lines;
        for (size_t at = 3; at < report.size();) {
            const size_t end = report.find("\r\n", at);
            ASSERT_NE(end, std::string::npos) << report;
            lines.push_back(report.substr(at, end - at));
            at = end + 2;
        }
        EXPECT_EQ(lines, c.report) << report;
        // The log line of the deleted asset is in the language of the run.
        const std::string deleted = "Das Asset wurde gel\xC3\xB6scht. ( " + std::to_string(kDeleted) + " )";
        EXPECT_EQ(std::count(errors->lines.begin(), errors->lines.end(), deleted), 1)
            << testing::PrintToString(errors->lines);
    }
}

// The edition that filters asset types keeps the assigned images of the types it lets through,
// unless all are asked for; without a list of types nothing is filtered.
TEST_F(ModPictLoadImagesTest, TheFilteringEditionKeepsOnlyTheVisibleTypesOfTheAssignedImages) {
    constexpr int32_t kElement = 16171600, kFile = 601, variant = 100;
    SetCentral("Admin", "Customer", "Pemo"); // edition 13
    ASSERT_EQ(LoginAgain(), 0) << log.All();
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    connector->SetFileManager(&files);
    app.factory = factory;
    app.connector = connector.get();
    Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) "
        "VALUES (" +
        std::to_string(kElement) + ", " + std::to_string(variant) + ", 10, 'Kitchen', 1, 1, 1, 0, 0)");
    for (const auto &[image, number] : std::vector<std::pair<int32_t, int>>{{kKettle, 1}, {kTeapot, 2}})
        Sql("INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys) VALUES (" + std::to_string(image) +
            ", " + std::to_string(kElement) + ", 1, " + std::to_string(number) + ", 0)");
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kFile)), 0) << log.All();
    const proKeyObj element(kElement, variant);
    ZTKeyArr keys;
    ASSERT_EQ(module->CollectAssignedImageKeys(element, nullptr, 0, keys), 0) << log.All();
    EXPECT_EQ(keys.GetCount(), 2) << "no list of visible types";

    SetCentral("Image", "VisibleMediaTypes", "Other photo, Kitchen photo in high resolution");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(module->CollectAssignedImageKeys(element, nullptr, 0, keys), 0) << log.All();
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(keys.GetAt(0), kTeapot);
    ASSERT_EQ(module->CollectAssignedImageKeys(element, nullptr, 1, keys), 0);
    EXPECT_EQ(keys.GetCount(), 2);
}

#ifdef VESK_IMAGECONVERTER
// The scaling's default road: no converter set, the request goes over DDE to the image-converter
// stand-in, which the registry names as the editor's program and the request starts. It makes
// the kettle's copy at 50 % (300 x 200) kept under its media job; a damaged high-resolution file
// is refused with the converter's code, the job marked failed. The connector's FPO of a type that
// asks for it like the high-resolution file comes from the same program.
TEST_F(ModPictLoadImagesTest, TheConverterProgramOverDdeMakesTheScaledCopyAndTheFpo) {
    const std::string program = m_dir + "/editor/13.0";
    fs::create_directories(program);
    fs::create_symlink(VESK_IMAGECONVERTER, program + "/Photoshp.exe");
    fs::create_directories(m_dir + "/convert");
    std::u16string shown;
    ASSERT_TRUE(psys::MapToWindowsPath(program, shown));
    std::string windows;
    for (const char16_t c : shown)
        windows += c == u'\\' ? std::string("\\\\") : std::string(1, static_cast<char>(c));
    std::ofstream(m_dir + "/registry.txt") << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Adobe\\Photoshop\\13.0]\n"
                                           << "\"ApplicationPath\"=\"" << windows << "\\\\\"\n";
    // The registry is read again once the test's settings are gone.
    struct ReloadAfter {
        ~ReloadAfter() { psys::RegistryReload(); }
    } reloadAfter;
    testsupport::ScopedEnv dde("VESK_DDE_DIR", m_dir + "/dde");
    testsupport::ScopedEnv desktop("VESK_DESKTOP_DIR", m_dir + "/desktop");
    testsupport::ScopedEnv registry("VESK_REGISTRY_FILE", m_dir + "/registry.txt");
    testsupport::ScopedEnv work("VESK_IMAGECONVERTER_TEMP", m_dir + "/convert");
    testsupport::ScopedEnv idle("VESK_IMAGECONVERTER_IDLE_SECONDS", "120");
    psys::RegistryReload();
    // The program ends when asked, also when the test stops early; each started instance is
    // asked until none answers.
    struct StopConverter {
        ~StopConverter() {
            for (int i = 0; i < 100 && psys::CollectDdePartners() > 0; ++i) {
                psys::DdeClient client;
                client.Connect("VeskImageConverterPlugin", "Quit", 500);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
    } stopConverter;

    SetCentral("ImageScalings", "Down", ",,1,95,150");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(module->ReadImageSettings(), 0);
    const std::string folder = m_dir + "/scaled";
    fs::create_directories(folder);
    ZTPict2 *opened = nullptr;
    ASSERT_EQ(module->OpenImage(kKettle, opened), 0);
    std::unique_ptr<ZTPict2> kettle(opened);
    ZTWPath target;
    LBArray2 errors;
    const int32_t made = module->ScaleImages(Box("kettle, old version"), kettle.get(), testsupport::PathOf(folder),
                                             target, errors, 0.5, 0.5, nullptr);
    EXPECT_EQ(made, 0) << log.All();
    if (made == 0)
        ExpectPixels(Local(Utf8(target.GetPathText(ZTWPath::PLATFORM_PATH_TYPE))), 300, 200, true);
    ConversionRequest request;
    EXPECT_EQ(module->BuildScaleInstructions(kettle.get(), 0.5, 0.5, request, nullptr, nullptr), 0);
    ZTString text;
    request.BuildText(text);
    mjbKeyObj key;
    EXPECT_EQ(ClientMediaJobMgr(factory).FindMediaJob(kKettle, ZTStringToWide(text, ZTCodePageWestern), key), 0);
    mjbData job;
    ASSERT_NE(key.mjbkeyi, 0);
    ASSERT_EQ(ClientMediaJobMgr(factory).LoadMediaJob(key, job), 0);
    EXPECT_EQ(job.mjbstas, 3);

    // Made again from a high-resolution file the converter cannot read.
    ASSERT_EQ(files.Del(key.mjbkeyi, 9, 0, 1), 0);
    ZTWPath original;
    ASSERT_EQ(kettle->GetAccessPath(ZTPict2::kKindHighRes, original), 0);
    std::ofstream(Local(Utf8(original.GetPathText(ZTWPath::PLATFORM_PATH_TYPE))), std::ios::trunc) << "damaged";
    ZTWPath failed;
    const int32_t refused = module->ScaleImages(Box("kettle, old version"), kettle.get(), testsupport::PathOf(folder),
                                                failed, errors, 0.5, 0.5, nullptr);
    EXPECT_NE(refused, 0);
    ZTString detail;
    EXPECT_EQ(this->errors->GetErrorText(refused, detail), 1);
    EXPECT_EQ(std::string(detail.GetText() ? detail.GetText() : ""),
              "red-kettle_s500v2.jpg Please send a request to the Asset Server to adjust asset size.");
    ASSERT_EQ(ClientMediaJobMgr(factory).LoadMediaJob(key, job), 0);
    EXPECT_EQ(job.mjbstas, 4);
    EXPECT_FALSE(job.mjbetxc.IsEmpty());

    // An asset type whose FPO is made like the high-resolution file goes the same road: the
    // converter's FPO keeps the pixels at the type's resolution and is kept as file type 11.
    const std::string hires = m_dir + "/like-hires.jpg";
    Magick::Image source(Magick::Geometry(600, 400), Magick::Color("red"));
    source.resolutionUnits(MagickCore::PixelsPerInchResolution);
    source.density(Magick::Geometry(300, 300));
    ASSERT_NO_THROW(source.write(hires));
    bldData row;
    ASSERT_TRUE(connector->GetRecordRow(kTeapot, row));
    row.bldbtykeyi = 16100903;
    row.bldfpod.SetNull();
    ASSERT_EQ(connector->CreateFpo(row, testsupport::PathOf(hires)), 0) << log.All();
    EXPECT_FALSE(row.bldfpod.IsNull());
    ZTWPath fpo;
    ASSERT_EQ(files.Get(kTeapot, 11, fpo, row.bldfvni, 0, 0, nullptr), 0) << log.All();
    const std::string fpoFile = Local(Utf8(fpo.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)));
    ExpectPixels(fpoFile, 600, 400, true);
    Magick::Image written;
    ASSERT_NO_THROW(written.read(fpoFile));
    EXPECT_NEAR(written.xResolution(), 72.0, 0.5);
}
#endif

// Opening copies the originals into the open folder; an asset is locked by its own workflow
// status or, without that, by the status of an element that uses it. Each locked asset is
// skipped, the user is told once, and the others are still copied.
TEST_F(ModPictLoadImagesTest, OpeningSkipsTheAssetsThatAWorkflowStatusLocksAndTellsItOnce) {
    constexpr int32_t kLocking = 16173, kElement = 16171500, kComponent = 16171510;
    Sql("INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stacoli, starc3i) VALUES (" +
        std::to_string(kLocking) + ", 16170500, 0, 'Released', 1, 0, 8)");
    Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, provnrs, prosnei, prosnli, proptys) VALUES (" +
        std::to_string(kElement) + ", 0, 0, 0, 1, 1, 1, 0)");
    Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, kompfls, komplas, komifls, komdokkeyi) "
        "VALUES (" +
        std::to_string(kComponent) + ", 0, " + std::to_string(kElement) + ", 3, 1, 0, 0, 0, 0)");
    Sql("INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (" + std::to_string(kComponent) +
        ", 0, 0, " + std::to_string(kKettle) + ")");
    Sql("INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (16171520, "
        "16170500, " +
        std::to_string(kLocking) + ", " + std::to_string(kElement) + ", 170, 0)");
    // The editor's own assets, which he may take out of the database.
    Sql("UPDATE bld SET blderbc = 'EDITOR' WHERE bldkeyi IN (" + std::to_string(kKettle) + ", " +
        std::to_string(kTeapot) + ")");
    ASSERT_EQ(LoginAgain(), 0) << log.All();
    app.factory = factory;
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    connector->SetFileManager(&files);
    app.connector = connector.get();
    ASSERT_EQ(module->ReadImageSettings(), 0) << log.All();
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    g_alerts.clear();
    psys::SetSettingOverride("SHELL_OPEN", "/bin/true");
    testsupport::ScopedSlot<ZTMediaFileTypeDetector> detection{MediaFileTypeSlot, &FileTypeDetect};
    auto *pictures = new ModPictUI; // the session's module list owns it
    pictures->SetApp(&app);
    const std::string open = m_dir + "/opened";
    fs::create_directories(open);
    pictures->SetOpenPath(testsupport::PathOf(open + "/"));
    const auto copies = [&open] {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(open))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    ZTKeyArr keys;
    for (const int32_t key : {kKettle, kTeapot, kKettle})
        ASSERT_EQ(keys.Add(key), 0);

    EXPECT_EQ(pictures->OpenImages(keys), 0) << log.All();
    const std::string locked =
        "You may not modify this asset, because image modification is forbidden in the current workflow status.";
    EXPECT_EQ(g_alerts, std::vector<std::string>{locked});
    const std::vector<std::string> teapotOnly = copies();
    ASSERT_EQ(teapotOnly.size(), 1u);

    // The teapot's own status locks it too; the kettle is free once its element's status is.
    Sql("INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (16171521, "
        "16170500, " +
        std::to_string(kLocking) + ", " + std::to_string(kTeapot) + ", 140, 0)");
    Sql("DELETE FROM wob WHERE wobkeyi = 16171520");
    fs::remove(open + "/" + teapotOnly.front());
    g_alerts.clear();
    EXPECT_EQ(pictures->OpenImages(keys), 0) << log.All();
    EXPECT_EQ(g_alerts, std::vector<std::string>{locked});
    const std::vector<std::string> kettleOnly = copies();
    ASSERT_EQ(kettleOnly.size(), 1u);
    EXPECT_NE(kettleOnly, teapotOnly);
    psys::ClearSettingOverride("SHELL_OPEN");
}

// The menu's scaling jobs for the front document: the kettle placed at half size needs a scaled
// copy, whose media job is made once for the placed version and found again by a second run. At
// full size nothing needs a scaled copy, which the user is told.
TEST_F(ModPictLoadImagesTest, TheFrontDocumentsScalingJobsAreMadeOnceForThePlacedVersion) {
    // Boxes are read as the host's.
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    ASSERT_NO_FATAL_FAILURE(ScaleDownInProcess());
    ZTWFileCache cache;
    ASSERT_NO_FATAL_FAILURE(KettleAloneAtHalfSize(cache));
    auto *pictures = new ModPictUI; // the session's module list owns it
    pictures->SetApp(&app);
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    const auto jobs = [this] {
        return Text("SELECT group_concat(mjbstas || '/' || mjbbvns) FROM mjb WHERE mjbbldkeyi = " +
                    std::to_string(kKettle));
    };
    const std::string nothing = "No assets could be found to adjust size.";

    g_alerts.clear();
    ASSERT_EQ(pictures->CreateScalingJobs(), 0) << log.All();
    EXPECT_EQ(jobs(), "1/2") << "one new job for version 2";
    EXPECT_EQ(std::count(g_alerts.begin(), g_alerts.end(), nothing), 0);

    Sql("UPDATE mjb SET mjbstas = 3 WHERE mjbbldkeyi = " + std::to_string(kKettle));
    ASSERT_EQ(pictures->CreateScalingJobs(), 0) << log.All();
    EXPECT_EQ(jobs(), "3/2") << "the job of the placed version is left as it is";

    // Only the jobs of the asset's current version are looked for: one of an older version is
    // left, and the current version gets a job of its own.
    Sql("UPDATE mjb SET mjbbvns = 1 WHERE mjbbldkeyi = " + std::to_string(kKettle));
    ASSERT_EQ(pictures->CreateScalingJobs(), 0) << log.All();
    EXPECT_EQ(jobs(), "3/1,1/2");

    ASSERT_EQ(IxLayObjUtils::SetImageScale(Box("kettle, old version"), 1.0, 1.0), 0);
    g_alerts.clear();
    ASSERT_EQ(pictures->CreateScalingJobs(), 0) << log.All();
    EXPECT_EQ(g_alerts, std::vector<std::string>{nothing});
    EXPECT_EQ(jobs(), "3/1,1/2");
    app.cache = nullptr;
}

// The pictures module of a user who may check in and replace assets but not add variants; with
// unopenable set, an asset cannot be opened.
class NoVariantsPictures : public ModPict {
public:
    static constexpr int32_t kNoVariantRight = VESKNGERR_NO_PERMISSION;
    static constexpr int32_t kUnopenable = 0x80004;
    int32_t MayAddImageVariant(int32_t, int32_t *reason) override {
        if (reason)
            *reason = kNoVariantRight;
        return 0;
    }
    int32_t MayCheckinImage(int32_t, int32_t, int32_t, int32_t, int32_t *) override { return 1; }
    int32_t MayUpdateImage(int32_t, int32_t *reason) override {
        if (mayUpdate)
            return 1;
        if (reason)
            *reason = ImageCheckin::kNoCheckinRight;
        return 0;
    }
    int32_t OpenImage(int32_t key, ZTPict2 *&image) override {
        image = nullptr;
        return unopenable ? kUnopenable : ModPict::OpenImage(key, image);
    }
    bool mayUpdate = false, unopenable = false;
};

// Checking in "as new asset variant" when the variant right is refused with a reason: the
// reason is the answer, and the asset's own file is not replaced in its place.
TEST_F(ModPictLoadImagesTest, ACheckinAsANewVariantWithoutTheVariantRightAnswersWithItsReason) {
    // The session's modules anew, with the refusing pictures module.
    modules = std::make_unique<IxModuleManager>();
    apptest::g_modules = modules.get();
    auto *pictures = new NoVariantsPictures; // the session's module list owns it
    pictures->SetApp(&app);
    ASSERT_EQ(pictures->ReadImageSettings(), 0) << log.All();
    auto *ui = new ModPictUI; // as above
    ui->SetApp(&app);
    auto *settings = new BoxSettings; // as above
    settings->SetApp(&app);
    const std::string checkout = m_dir + "/checkout";
    fs::create_directories(checkout);
    settings->data.CheckoutPath = testsupport::PathOf(checkout);
    const std::string edited = checkout + "/C" + std::to_string(kKettle) + ".png";
    Magick::Image image(Magick::Geometry(60, 40), Magick::Color("blue"));
    image.write(edited);
    const int64_t now = psys::SecondsSince1970();
    Sql("INSERT INTO epr (eprkeyi, epraidi, eprbezc, eprlgdd, eprupdd, eprrfgs, eprvf1c) VALUES (16109002, 0, "
        "'AssetServerMediaImportJobs', datetime(" +
        std::to_string(now) + ", 'unixepoch', 'localtime'), datetime(" + std::to_string(now) +
        ", 'unixepoch', 'localtime'), 0, 'Update')");
    ASSERT_TRUE(ui->IsAssetServerRunning());
    DlgCheckinImageHook dialog;
    dialog.run = [](CheckinOptions &options, int32_t &confirmed) {
        options.newVariant = 1;
        confirmed = 1;
        return 0;
    };
    testsupport::ScopedSlot<DlgCheckinImageHook> asVariant{DlgCheckinImageSlot, dialog};
    const std::string jobs = Text("SELECT COUNT(*) FROM tsj");
    const std::string version = Text("SELECT bldvnrs FROM bld WHERE bldkeyi = " + std::to_string(kKettle));
    int32_t newKey = -1;
    EXPECT_EQ(ui->CheckinImage(kKettle, newKey), NoVariantsPictures::kNoVariantRight) << log.All();
    EXPECT_EQ(newKey, 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM tsj"), jobs) << "no job";
    EXPECT_EQ(Text("SELECT bldvnrs FROM bld WHERE bldkeyi = " + std::to_string(kKettle)), version);
    EXPECT_TRUE(fs::exists(edited)) << "the edited file stays checked out";

    // Replacing the file: a failure after the server's update job is the answer, and the edited
    // file is not taken into the cache as if all went well.
    pictures->mayUpdate = true;
    pictures->unopenable = true;
    dialog.run = [](CheckinOptions &options, int32_t &confirmed) {
        options.newVariant = 0;
        confirmed = 1;
        return 0;
    };
    testsupport::ScopedSlot<DlgCheckinImageHook> replacing{DlgCheckinImageSlot, dialog};
    Sql("CREATE TRIGGER updated AFTER INSERT ON tsj BEGIN UPDATE tsj SET tsjstas = 5 WHERE tsjkeyi = NEW.tsjkeyi; "
        "END");
    EXPECT_EQ(ui->CheckinImage(kKettle, newKey), NoVariantsPictures::kUnopenable) << log.All();
    EXPECT_NE(Text("SELECT COUNT(*) FROM tsj"), jobs) << "the update job ran";
    EXPECT_TRUE(fs::exists(edited));
    Sql("DROP TRIGGER updated");
}

} // namespace mod_pict_load_images_test
