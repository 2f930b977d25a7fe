// A database document saved and closed in the headless host, logged in to a copy of the demo
// database as the editor with the stand-in's file server beside it: the autumn flyer opened
// through the documents module, saved (version, slug, page records), closed (the upload of the
// new version, the lock cleared, the document released) and opened again; and the close's
// failures, which keep the lock while the file server lacks the version the database names.
#include "app/contracts/IModAutomatOld.h"
#include "app/contracts/DocComponent.h"
#include "app/core/FileMessage.h"
#include "app/core/MessageIds.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/aufData.h"
#include "datamodel/komData.h"
#include "ix/core/IxModule.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "tests/support/AutomatOldModuleDouble.h"
#include "tests/support/FieldModuleDouble.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "app/contracts/DocParam.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/io/file/ZTWFileCache.h"
#include "base/io/file/ZTWPath.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgEventReceiver.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxImageBoxScan.h"
#include "ix/storage/IxSlugUtils.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/VgbSlug.h"
#include "app/core/SlugMarkInventory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/documents/DokuResults.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/objects/IxVorgaben.h"
#include "datamodel/bloData.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/impl/ICentralConfig.h"
#include "managers/impl/IWebServiceConnectMgr.h"
#include "ix/objects/IxGuideInfo.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/core/IxPlugin.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "datamodel/proData.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/domain/rights/DocumentRightsMgrImpl.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdAlignCompsFromOtherDvf.h"
#include "modules/compcmds/CmdSavePrepComp.h"
#include "modules/compcmds/CmdShowHideCompBoxes.h"
#include "modules/compcmds/CmdUpdateAllComps.h"
#include "modules/components/CopyTextBoxConverter.h"
#include "modules/components/HWPriceReduction.h"
#include "modules/documents/CmdAlignDoc.h"
#include "modules/documents/CmdOpenPrepDoc.h"
#include "modules/documents/CmdUpdateDoc.h"
#include "modules/documents/CmdUpdateVgbSettings.h"
#include "modules/templates/CmdTemplateStyles.h"
#include "modules/documents/ModDokuMsgEventReceiver.h"
#include "modules/tables/CmdUpdateTables.h"
#include "modules/raster/commands/CmdDeleteAllGridsFromDoc.h"
#include "modules/raster/commands/CmdDeleteGrid.h"
#include "modules/raster/commands/CmdPutAllGridsIntoDoc.h"
#include "modules/raster/commands/CmdPutGridIntoDoc.h"
#include "app/contracts/IModDebug.h"
#include "app/contracts/IModVgb.h"
#include "app/core/ModVeskLayoutBase.h"
#include "ix/utils/IxPageUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "app/core/AppTxtHand.h"
#include "modules/documents/DokuResults.h"
#include "modules/documents/ModDoku.h"
#include "modules/documents/CreatedVariantInfo.h"
#include "modules/documents/ModDokuUI.h"
#include "modules/documents/ModDokuUIMsgEventReceiver.h"
#include "plugin/VeskStartup.h"
#include "services/vfs/FileManager.h"
#include "services/vfs/VeskVfsHttpAccess.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/services/StandinServer.h"
#include "tests/services/ServicesAt.h"
#include "tests/services/VfsFixture.h"
#include "services/soap/WebServiceRegistration.h"
#include "platform/sys/Settings.h"
#include "platform/sys/Utf8.h"
#include "tests/support/CompModuleDouble.h"
#include "tests/support/DebugModuleDouble.h"
#include "tests/support/JobModuleDouble.h"
#include "datamodel/kavData.h"
#include "datamodel/staData.h"
#include "tests/support/DemoSession.h"
#include "tests/support/FileText.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VgbModuleDouble.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace mod_doku_save_test {

constexpr int32_t kFlyer = 610;

class StoreApp : public VeskLayoutAppImpl {
public:
    StoreApp(DataModelFactory *factory, FileManager *files) : m_factory(factory), m_files(files) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }
    FileManager *GetFileManager() override { return m_files; }
    int32_t GetAutomationMode() override { return 0; }

private:
    DataModelFactory *m_factory;
    FileManager *m_files;
};

// Stands in for the module's message receiver: the upload the close sends goes to the module.
class UploadReceiver : public IxMsgEventReceiver {
public:
    explicit UploadReceiver(ModDoku *module) : IxMsgEventReceiver(0), m_module(module) {
        ZTDiscard(Subscribe(MessageIds::kUploadDocumentFile), "the test sees a missing upload");
    }
    int32_t OnMessage(int32_t id, IxStorageReader &reader) override {
        if (id != MessageIds::kUploadDocumentFile || !m_module)
            return 0;
        FileMessage message(MessageIds::kUploadDocumentFile);
        if (reader.Read(message) != 0)
            return 0;
        ++uploads;
        results.push_back(m_module->OnUploadDocumentFile(
            message.m_key, ZTWPath(message.m_path, ZTWPath::PLATFORM_PATH_TYPE), message.m_number));
        return 0;
    }
    ModDoku *m_module;
    int32_t uploads = 0;
    // What each upload answered (after showing it).
    std::vector<int32_t> results;
};

// The web-service session a document's load keeps alive: the services these tests reach are the
// file server's, which has a login of its own.
class LiveSession : public domaindoubles::Double<IWebServiceConnectMgr> {
public:
    using Double::Double;
    int32_t KeepAlive() override { return 0; }
};

// The rights of a user with the layout right on the flyer: its layout may be changed (so its file
// is his to store), it may be kept locally (which also lets the save record the placed
// elements), and storing it on the file server is scripted.
class ScriptedFileRights : public DocumentRightsMgrImpl {
public:
    using DocumentRightsMgrImpl::DocumentRightsMgrImpl;
    ZTObject *Clone() const override { return new ScriptedFileRights(Registry()); }
    int32_t MaySaveDvaDocToServer(const dvfKeyObj &) override { return g_server; }
    int32_t MaySaveLocalDoc(const dvfKeyObj &, int32_t *out) override {
        if (out)
            *out = 0;
        return 1;
    }
    int32_t MayUserModifyCompContentOnly(const dokKeyObj &, int32_t *out) override {
        if (out)
            *out = 0;
        return 0;
    }
    int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *out) override {
        if (out)
            *out = 1;
        return 1;
    }
    // The placeholder right as scripted; -1 asks the rights manager.
    int32_t MayUpdatePlaceHolders(const dokKeyObj &document, int32_t *out) override {
        if (g_placeholders < 0)
            return DocumentRightsMgrImpl::MayUpdatePlaceHolders(document, out);
        if (out)
            *out = 0;
        return g_placeholders;
    }
    int32_t MayDeleteDocument(const dokKeyObj &, int32_t *out) override {
        if (out)
            *out = 0;
        return g_delete;
    }
    // The right to apply the placement rules as scripted; -1 asks the rights manager.
    int32_t MayApplyPlacementRules(const dvfKeyObj &file, const staKeyObj &status) override {
        return g_placementRules < 0 ? DocumentRightsMgrImpl::MayApplyPlacementRules(file, status) : g_placementRules;
    }
    // The status permission of the page ranges as scripted; -1 asks the rights manager.
    int32_t HasStatusPermission13(const dvfKeyObj &file, const staKeyObj &status) override {
        return g_pageRanges < 0 ? DocumentRightsMgrImpl::HasStatusPermission13(file, status) : g_pageRanges;
    }
    static inline int32_t g_server = 1;
    static inline int32_t g_pageRanges = -1;
    static inline int32_t g_placementRules = -1;
    static inline int32_t g_placeholders = -1;
    static inline int32_t g_delete = 1;
};

// The icon kinds of the alerts shown (2: an error).
std::vector<int16_t> g_shown;
// The components module as far as the save asks it: the placed components the test put into
// the document, and the components handed to the component update.
class PlacedComponents : public IxModule, public testsupport::CompModuleDouble {
public:
    PlacedComponents() : IxModule(1004) {}
    int32_t CollectDocComponents(const IxUIDRef &, ZTObjHashTable &table) override {
        for (const auto &[key, item] : placed) {
            auto *entry = new DocComponent(item, komKeyObj(key, 110), 0);
            if (entry->PageItems.Add(item) != 0 || table.Add(komKeyObj(key, 110), entry) != 0)
                return ZTErr::ALLOCERR;
        }
        return 0;
    }
    int32_t UpdateComponentInDoc(const IxUIDRef &, Document *, const komKeyObj &component) override {
        updated.push_back(component.komkeyi);
        return 0;
    }
    std::vector<std::pair<int32_t, IxUIDRef>> placed;
    std::vector<int32_t> updated;
};

// The jobs module as far as making and deleting documents call it: each call as document key,
// its project variants and the notify switch, or as the job keys and the notify switch.
class RecordedJobs : public IxModule, public testsupport::JobModuleDouble {
public:
    RecordedJobs() : IxModule(1018) {}
    int32_t StartDocumentWorkflow(const dokKeyObj &document, const ZTObjArr &variants, const staKeyObj &,
                                  int32_t notify) override {
        return Record("start", document, variants, std::to_string(notify));
    }
    int32_t CollectDocumentJobs(const dokKeyObj &document, const ZTObjArr &variants, ZTObjArr &jobs) override {
        Record("collect", document, variants, "");
        jobs.Reset(0);
        for (int32_t key : documentJobs)
            EXPECT_EQ(jobs.Add(aufKeyObj(key)), 0);
        return 0;
    }
    int32_t DeleteJobs(const ZTObjArr &jobs, int32_t notify) override {
        if (atDelete)
            seenAtDelete.push_back(atDelete());
        std::string call = "delete";
        for (int32_t i = 0; i < jobs.GetCount(); ++i)
            call += " " + std::to_string(static_cast<const aufKeyObj *>(jobs.GetAt(i))->aufkeyi);
        calls.push_back(call + " " + std::to_string(notify));
        return deleteAnswer;
    }
    int32_t Record(const char *what, const dokKeyObj &document, const ZTObjArr &variants, const std::string &tail) {
        std::string call = std::string(what) + " " + std::to_string(document.dokkeyi) + " [";
        for (int32_t i = 0; i < variants.GetCount(); ++i)
            call += (i ? " " : "") + std::to_string(static_cast<const kavKeyObj *>(variants.GetAt(i))->kavkeyi);
        calls.push_back(call + "]" + (tail.empty() ? "" : " " + tail));
        return 0;
    }
    std::vector<std::string> calls;
    // The jobs the document has; what another connection sees of the database when the jobs are
    // deleted, and what the job server answers.
    std::vector<int32_t> documentJobs;
    std::function<std::string()> atDelete;
    std::vector<std::string> seenAtDelete;
    int32_t deleteAnswer = 0;
};

int32_t RecordAlert(const ZTWString &, const ZTWString &, int16_t, int16_t icon, int16_t) {
    g_shown.push_back(icon);
    return IxAlertOk;
}

class ModDokuSaveTest : public demosession::EditorSession {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(s_standin.Start("vesk-doku-save", "EDITOR", "Editor-Pass2")); }
    static void TearDownTestSuite() { s_standin.Stop(); }

    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(s_standin.Running());
        g_shown.clear();
        s_standin->Control("clear");
        // Each test starts from the store the build made.
        const std::filesystem::path store = Store();
        std::filesystem::remove_all(store / "doc" / "610");
        ASSERT_TRUE(servicestest::StandinServer::CopyDemoStore(store.string()));
        FileManagerParam param;
        param.cachePath = servicestest::PathOf(cache.Local("cache"));
        param.userName = ZTString("EDITOR");
        param.password = ZTString("Editor-Pass2");
        param.hostUrl = ZTString((s_standin->Here() + "/servlet/vfs").c_str());
        param.cacheEntries = 20;
        param.numberOfFileVersions = 1;
        param.timeout = 10;
        param.tryLater = 0;
        ASSERT_EQ(files.Initialize(param, nullptr, nullptr), 0);
        ASSERT_EQ(temporary.Setup(servicestest::PathOf(cache.Local("temporary")), 100, 300), 0);
        // The load evaluates the pages' placeholders through the stand-in's placeholder service.
        psys::SetSettingOverride("WS_NAMESPACE_PlaceholderService", "http://services.vesk/xsd");
        services.url = s_standin->Here() + "/VeskWebServices/services";
        ASSERT_EQ(RegisterWebServiceManagers(*factory, &services), 0);
        ASSERT_EQ(
            domaindoubles::ReplaceManager(factory, IWebServiceConnectMgr::kInterfaceId, new LiveSession(ObjectModel())),
            0);
        ScriptedFileRights::g_server = 1;
        ScriptedFileRights::g_placeholders = -1;
        ScriptedFileRights::g_placementRules = -1;
        ScriptedFileRights::g_pageRanges = -1;
        ScriptedFileRights::g_delete = 1;
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId,
                                                new ScriptedFileRights(ObjectModel())),
                  0);
        DocumentFileMgr documentFiles(factory);
        documentFiles.SetFileManager(&files);
        documentFiles.SetTempCache(&temporary);
        app = std::make_unique<StoreApp>(factory, &files);
        module = std::make_unique<ModDoku>();
        module->SetApp(app.get());
        receiver = new UploadReceiver(module.get());
        IxMsgEventManager::Get()->RemoveQueued(MessageIds::kDocumentFileStored);
    }
    void TearDown() override {
        if (receiver)
            receiver->m_module = nullptr;
        for (IDataBase *db : opened)
            if (host.driver.IsOpen(db))
                host.driver.CloseDocument(db);
        module.reset();
        app.reset();
        EditorSession::TearDown();
        psys::ClearSettingOverride("WS_NAMESPACE_PlaceholderService");
    }

    static std::filesystem::path Store() { return std::filesystem::path(s_standin.Folder()) / "store"; }
    std::string Holder() { return Text("SELECT dvfbenc FROM dvf WHERE dvfkeyi = 610"); }
    int32_t Version() { return std::stoi(Text("SELECT dvfvnrs FROM dvf WHERE dvfkeyi = 610")); }
    std::vector<std::string> FileRequests() {
        std::vector<std::string> out;
        for (const std::string &line : testsupport::SplitLines(s_standin->Control("vfs plain")))
            if (line.find("id=610") != std::string::npos &&
                (line.find("cmd=Get") != std::string::npos || line.find("cmd=Put") != std::string::npos))
                out.push_back(line.substr(line.find("cmd="), line.find('&', line.find("cmd=")) - line.find("cmd=")));
        return out;
    }
    // "Get templ 21300001" per request of the command the file server received.
    std::vector<std::string> Requests(const std::string &command) {
        std::vector<std::string> out;
        auto field = [](const std::string &line, const std::string &name) {
            const size_t at = line.find("&" + name + "=");
            if (at == std::string::npos)
                return std::string();
            const size_t from = at + name.size() + 2;
            return line.substr(from, line.find('&', from) - from);
        };
        for (const std::string &line : testsupport::SplitLines(s_standin->Control("vfs plain")))
            if (line.find("cmd=" + command + "&") != std::string::npos)
                out.push_back(command + " " + field(line, "type") + " " + field(line, "id"));
        return out;
    }
    // The host documents open now, closed by the tear-down.
    void KeepOpenDocuments() {
        for (int32_t i = 0; i < IxDocUtils::GetDocCount(); ++i) {
            IxUIDRef open;
            if (IxDocUtils::GetDocAt(i, open))
                opened.push_back(IxUIDRefToUIDRef(open).GetDataBase());
        }
    }
    int32_t Stored(int32_t code) {
        int32_t count = 0;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*IxMsgEventManager::Get()))
            count += m.id == code ? 1 : 0;
        return count;
    }

    // The flyer opened for editing; its host document and the local file it came from.
    void OpenFlyer(IxUIDRef &document, ZTWPath &local) {
        DocParam param;
        param._nDvfKey = kFlyer;
        ASSERT_EQ(module->OpenDocument(param, document, &local, 0), 0) << log.All();
        ASSERT_TRUE(document.IsValid());
        opened.push_back(IxUIDRefToUIDRef(document).GetDataBase());
        ASSERT_EQ(module->AddOpenDocument(document), 0);
    }
    // The flyer closed by the host with nothing to upload: only the open's request was made, the
    // file is stored once as far as the module knows and its lock is cleared.
    void CloseWithoutUpload(const IxUIDRef &document) {
    ZTKeyArr recent;
    EXPECT_EQ(module->OnDocClosing(document, recent), 0) << log.All();
    EXPECT_EQ(receiver->uploads, 0);
    EXPECT_EQ(FileRequests(), (std::vector<std::string>{"cmd=Get"}));
    EXPECT_EQ(Stored(MessageIds::kDocumentFileStored), 1);
    EXPECT_EQ(Holder(), "");
    }
    // The flyer opened as above, and its document as the document manager holds it.
    void OpenLoadedFlyer(IxUIDRef &document, ZTWPath &local, Document *&loaded) {
        ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
        loaded = DocumentMgr(factory).FindDocument(dvfKeyObj(kFlyer));
        ASSERT_NE(loaded, nullptr);
    }
    // What the host does when the user saves: the save handler, then the file written where it
    // was opened from.
    void Save(const IxUIDRef &document, const ZTWPath &local) {
        ASSERT_EQ(module->OnDocSave(document), 0) << log.All();
        ASSERT_EQ(IxDocUtils::SaveDocumentToPath(document, local), 0);
    }

    struct Boot {
        Boot() { VeskStartup(); }
        ~Boot() { VeskShutdown(); }
    } boot;
    storagetest::StorageHost host;
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    hosttest::HostSlots hostSlots;
    hosttest::SessionSlots sessionSlots;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    static servicestest::SuiteStandin s_standin;
    testsupport::TempFolder cache{"vesk-doku-save-cache"};
    servicestest::ServicesAt services;
    FileManager files;
    ZTWFileCache temporary;
    std::unique_ptr<StoreApp> app;
    std::unique_ptr<ModDoku> module;
    UploadReceiver *receiver = nullptr; // the message manager owns it
    std::vector<IDataBase *> opened;
};

servicestest::SuiteStandin ModDokuSaveTest::s_standin;

// Open, save, close, open again: the version goes up by one in the database and the slug, the
// file server receives that version before the document is released, and the next open fetches
// it.
TEST_F(ModDokuSaveTest, ASavedFlyerGoesToTheFileServerAsTheNextVersionWhenItCloses) {
    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    EXPECT_EQ(Holder(), "EDITOR");
    EXPECT_EQ(FileRequests(), (std::vector<std::string>{"cmd=Get"}));

    ASSERT_NO_FATAL_FAILURE(Save(document, local));
    // The row names the new version only once the file server holds it; the slug carries it.
    EXPECT_EQ(Version(), 1);
    DokSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(document, slug), 1);
    EXPECT_TRUE(slug == DokSlug(1100, 63, kFlyer, 110, 2));
    // Four pages in spreads of 1, 2 and 1 for the flyer's project variant, each at its place in
    // its spread: a spread's only page lies on the right.
    EXPECT_EQ(Text("SELECT group_concat(dpgsnrs || ':' || dpgspns || ':' || dpgspos, ' ') FROM "
                   "(SELECT * FROM dpg WHERE dpgdokkeyi = 1100 AND dpgkavkeyi = 110 ORDER BY dpgsnrs)"),
              "0:0:1 1:1:0 2:1:1 3:2:1");

    ZTKeyArr recent;
    ASSERT_EQ(recent.Add(kFlyer), 0);
    EXPECT_EQ(module->OnDocClosing(document, recent), 0) << log.All();
    EXPECT_EQ(receiver->results, std::vector<int32_t>{0});
    EXPECT_TRUE(std::filesystem::exists(Store() / "doc/610/v2"));
    EXPECT_EQ(Version(), 2);
    EXPECT_EQ(FileRequests(), (std::vector<std::string>{"cmd=Get", "cmd=Put"}));
    EXPECT_EQ(Stored(MessageIds::kDocumentFileStored), 1);
    EXPECT_EQ(Holder(), "");
    EXPECT_EQ(DocumentMgr(factory).GetLoadedDocumentCount(), 0);
    EXPECT_EQ(recent.GetCount(), 0);
    EXPECT_EQ(module->GetOpenDocuments().GetCount(), 0);
    EXPECT_EQ(module->IsUploadPending(kFlyer), 0);
    host.driver.CloseDocument(opened.back());

    // Opened again, the file comes at the new version with the saved slug.
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    EXPECT_NE(VfsLocalPath(local).find("k610v2"), std::string::npos) << VfsLocalPath(local);
    ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(document, slug), 1);
    EXPECT_EQ(slug.version, 2);
    EXPECT_EQ(Version(), 2);
}

// A close whose upload the file server refuses keeps the lock, and the row the stored version; the
// next open offers the local copy of the new version and its close uploads it and only then
// clears the lock and moves the row on.
TEST_F(ModDokuSaveTest, ARefusedUploadKeepsTheLockAndTheNextCloseUploadsAgain) {
    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    ASSERT_NO_FATAL_FAILURE(Save(document, local));
    ASSERT_EQ(s_standin->Control("vfs fault cmd=Put error=5 count=9"), "ok\n");
    ZTKeyArr recent;
    // The upload shows the file server's error itself; the close goes on.
    g_shown.clear();
    EXPECT_EQ(module->OnDocClosing(document, recent), 0);
    ASSERT_EQ(receiver->results.size(), 1u);
    EXPECT_NE(receiver->results[0], 0);
    EXPECT_EQ(g_shown, std::vector<int16_t>{2});
    EXPECT_FALSE(std::filesystem::exists(Store() / "doc/610/v2"));
    EXPECT_EQ(Holder(), "EDITOR");
    EXPECT_EQ(Version(), 1);
    EXPECT_EQ(module->IsUploadPending(kFlyer), 1);
    EXPECT_EQ(Stored(MessageIds::kDocumentFileStored), 0);
    EXPECT_EQ(DocumentMgr(factory).GetLoadedDocumentCount(), 0);
    host.driver.CloseDocument(opened.back());

    // The local copy of version 2 opens again from the cache and its close uploads it.
    s_standin->Control("clear");
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    DokSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(document, slug), 1);
    EXPECT_EQ(slug.version, 2);
    EXPECT_EQ(module->OnDocClosing(document, recent), 0) << log.All();
    EXPECT_EQ(receiver->uploads, 2);
    EXPECT_TRUE(std::filesystem::exists(Store() / "doc/610/v2"));
    EXPECT_EQ(Version(), 2);
    EXPECT_EQ(Holder(), "");
    EXPECT_EQ(module->IsUploadPending(kFlyer), 0);
}

// A local copy that is gone at close: 0x7000D with its path, nothing uploaded, and the lock
// cleared, since no later close could upload it.
TEST_F(ModDokuSaveTest, AMissingLocalFileAtCloseIsReportedWithItsPathAndClearsTheLock) {
    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    ASSERT_NO_FATAL_FAILURE(Save(document, local));
    ASSERT_TRUE(std::filesystem::remove(VfsLocalPath(local)));
    ZTKeyArr recent;
    g_shown.clear();
    EXPECT_EQ(module->OnDocClosing(document, recent), ZTErr::FILE_NOTFOUND);
    EXPECT_EQ(g_shown, std::vector<int16_t>{2});
    ZTString detail;
    ASSERT_NE(SubErrHand::GetInstance(), nullptr);
    ASSERT_EQ(SubErrHand::GetInstance()->GetErrorText(ZTErr::FILE_NOTFOUND, detail), 1);
    EXPECT_NE(std::string(detail.GetText()).find("k610v1"), std::string::npos) << detail.GetText();
    EXPECT_EQ(receiver->uploads, 0);
    EXPECT_EQ(Holder(), "");
    EXPECT_EQ(Version(), 1);
    EXPECT_EQ(DocumentMgr(factory).GetLoadedDocumentCount(), 0);
}

// A close with nothing saved since the open uploads nothing, tells that the file is stored and
// clears the lock.
TEST_F(ModDokuSaveTest, AnUnchangedFlyerClosesWithoutAnUpload) {
    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    CloseWithoutUpload(document);
    EXPECT_EQ(Version(), 1);
}

// Without the right to store the file on the file server, the save keeps the file's version (the
// document manager advances it only for a user who may store the file), so the close uploads
// nothing, tells that the file is stored and clears the lock: nobody gets a file rebuilt from the
// template for a version that was never stored.
TEST_F(ModDokuSaveTest, WithoutTheRightToStoreTheFileTheSaveKeepsItsVersionAndTheCloseUploadsNothing) {
    ScriptedFileRights::g_server = 0;
    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    ASSERT_NO_FATAL_FAILURE(Save(document, local));
    EXPECT_EQ(Version(), 1);
    DokSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(document, slug), 1);
    EXPECT_EQ(slug.version, 1);
    EXPECT_NE(Text("SELECT count(*) FROM dpg WHERE dpgdokkeyi = 1100"), "0");
    CloseWithoutUpload(document);
    EXPECT_EQ(DocumentMgr(factory).GetLoadedDocumentCount(), 0);
}

// The image usages of the file are the images of frames outside components: a usage stored for
// an image no longer placed goes, an image in a component's frame adds none, and a second run
// over the same frames changes nothing.
TEST_F(ModDokuSaveTest, TheFilesImageUsagesFollowTheImagesPlacedOutsideComponents) {
    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    const std::string usages = "SELECT group_concat(bvwbldkeyi, ' ') FROM (SELECT bvwbldkeyi FROM bvw WHERE "
                               "bvwobjkeyi = 610 AND bvwtyps = 4 AND bvwkavkeyi = 0 ORDER BY bvwbldkeyi)";
    ASSERT_EQ(Text(usages), "4001");
    IxImageBoxScan scan;
    ASSERT_EQ(IxBoxScaner::Scan(scan, document, 0, 0x7FFFFFFF, 1, 1, 1, 1, 1), 0);
    IxUIDRefList frames;
    ASSERT_EQ(scan.GetFramesWithoutSlug(frames), 0);
    ASSERT_EQ(frames.GetCount(), 2) << "the flyer's two graphic frames";
    IxBldSlug tulips(4000), kettle(4101);
    KomSlug component(19100001, 2002, 110, 0, 1, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(*frames.GetAt(0), tulips), 0);
    ASSERT_EQ(IxSlugUtils::SetSlug(*frames.GetAt(1), kettle), 0);
    ASSERT_EQ(IxSlugUtils::SetSlug(*frames.GetAt(1), component), 0);

    EXPECT_EQ(module->RecordImageUsages(document), 0) << log.All();
    EXPECT_EQ(Text(usages), "4000");
    EXPECT_EQ(module->RecordImageUsages(document), 0) << log.All();
    EXPECT_EQ(Text(usages), "4000");
}

// The user's save-as makes a plain file: the system's slugs go, the database document is released
// with its lock, and the module no longer counts the host document among its own.
TEST_F(ModDokuSaveTest, TheUsersSaveAsReleasesTheDatabaseDocumentAndItsLock) {
    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    ASSERT_EQ(Holder(), "EDITOR");
    EXPECT_EQ(module->OnDocSaveAs(document), 0) << log.All();
    DokSlug slug;
    EXPECT_NE(IxSlugUtils::GetSlugUnchecked(document, slug), 1);
    EXPECT_EQ(Holder(), "");
    EXPECT_EQ(DocumentMgr(factory).GetLoadedDocumentCount(), 0);
    EXPECT_EQ(module->GetOpenDocuments().GetCount(), 0);
    // Nothing of it is a database document any more: its close does nothing.
    ZTKeyArr recent;
    EXPECT_EQ(module->OnDocClosing(document, recent), 0);
    EXPECT_EQ(Stored(MessageIds::kDocumentFileStored), 0);
}

// The component versions in the layout after a save: the text one version ahead gets the stored
// version in its slug, the picture two versions ahead keeps its slug and goes to the component
// update, as it does on the document's main variant.
TEST_F(ModDokuSaveTest, ASaveBringsComponentSlugsOneVersionBehindUpAndLaysOutTheOnesFurtherBehindAgain) {
    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    IxImageBoxScan graphics;
    ASSERT_EQ(IxBoxScaner::Scan(graphics, document, 0, 0x7FFFFFFF, 1, 1, 1, 1, 1), 0);
    IxUIDRefList frames;
    ASSERT_EQ(graphics.GetFramesWithoutSlug(frames), 0);
    ASSERT_EQ(frames.GetCount(), 2);
    const IxUIDRef text = *frames.GetAt(1), picture = *frames.GetAt(0);
    KomSlug textSlug(21300101, 21300010, 110, 0, 1, 1), pictureSlug(21300102, 21300010, 110, 0, 1, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(text, textSlug), 0);
    ASSERT_EQ(IxSlugUtils::SetSlug(picture, pictureSlug), 0);
    PlacedComponents components;
    components.placed = {{21300101, text}, {21300102, picture}};

    ASSERT_NO_FATAL_FAILURE(Save(document, local));
    KomSlug read;
    ASSERT_EQ(IxSlugUtils::GetSlug(text, read), 1);
    EXPECT_EQ(read.version, 2);
    ASSERT_EQ(IxSlugUtils::GetSlug(picture, read), 1);
    EXPECT_EQ(read.version, 1);
    EXPECT_EQ(components.updated, std::vector<int32_t>{21300102});
}

// On a variant laid out on another template than its document's, still the document's main
// variant, no slug is left behind: the picture two versions ahead gets the stored version too and
// nothing goes to the component update.
TEST_F(ModDokuSaveTest, OnAVariantOfAnotherTemplateTheSaveBringsEveryComponentSlugUp) {
    Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES "
        "(21300009, 21300000, 0, 'Autumn flyer, second template', 1, NULL, 0)");
    Sql("UPDATE dok SET dokvgbkeyi = 21300009 WHERE dokkeyi = 1100");
    IxUIDRef document;
    ZTWPath local;
    Document *loaded = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLoadedFlyer(document, local, loaded));
    ASSERT_TRUE(loaded->IsMainVariant());
    ASSERT_FALSE(loaded->VariantMatchesTemplate());
    IxImageBoxScan graphics;
    ASSERT_EQ(IxBoxScaner::Scan(graphics, document, 0, 0x7FFFFFFF, 1, 1, 1, 1, 1), 0);
    IxUIDRefList frames;
    ASSERT_EQ(graphics.GetFramesWithoutSlug(frames), 0);
    ASSERT_EQ(frames.GetCount(), 2);
    const IxUIDRef text = *frames.GetAt(1), picture = *frames.GetAt(0);
    KomSlug textSlug(21300101, 21300010, 110, 0, 1, 1), pictureSlug(21300102, 21300010, 110, 0, 1, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(text, textSlug), 0);
    ASSERT_EQ(IxSlugUtils::SetSlug(picture, pictureSlug), 0);
    PlacedComponents components;
    components.placed = {{21300101, text}, {21300102, picture}};

    ASSERT_NO_FATAL_FAILURE(Save(document, local));
    KomSlug read;
    ASSERT_EQ(IxSlugUtils::GetSlug(text, read), 1);
    EXPECT_EQ(read.version, 2);
    ASSERT_EQ(IxSlugUtils::GetSlug(picture, read), 1);
    EXPECT_EQ(read.version, 3);
    EXPECT_TRUE(components.updated.empty());
}

// The fields and automation modules as the save preparation meets them: the documents whose
// colour placeholders and previews they were asked to store.
class ColourFields : public IxModule, public testsupport::FieldModuleDouble {
public:
    ColourFields() : IxModule(1011) {}
    int32_t RunSaveColorFields(const IxUIDRef &document) override {
        saved.push_back(document);
        return answer;
    }
    std::vector<IxUIDRef> saved;
    int32_t answer = 0;
};
class PreviewAutomat : public IxModule, public testsupport::AutomatOldModuleDouble {
public:
    PreviewAutomat() : IxModule(1022) {}
    int32_t CreateDocumentPreview(const IxUIDRef &document) override {
        previews.push_back(document);
        return 0;
    }
    std::vector<IxUIDRef> previews;
};

// The user's save stores the colour placeholders when printing-plant planning is on, and has the
// automation module make the preview when "CreatePreviewBySave" is set; with both off neither
// runs, and the colour store's failure is the save's.
TEST_F(ModDokuSaveTest, TheSaveStoresTheColourPlaceholdersAndThePreviewWhenTheSettingsAskForThem) {
    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    ColourFields fields;
    PreviewAutomat automat;
    ASSERT_NO_FATAL_FAILURE(Save(document, local));
    EXPECT_TRUE(fields.saved.empty());
    EXPECT_TRUE(automat.previews.empty());

    const auto setKey = [&](const char *section, const char *key) {
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = '") + section + "' AND cnftagc = '" +
            key + "'");
        Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', '") + section + "', '" +
            key + "', '1')");
    };
    setKey("PrintingPlantPlanning", "PrintingPlantPlanningEnabled");
    setKey("Document", "CreatePreviewBySave");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_NO_FATAL_FAILURE(Save(document, local));
    ASSERT_EQ(fields.saved.size(), 1u);
    EXPECT_TRUE(fields.saved[0] == document);
    ASSERT_EQ(automat.previews.size(), 1u);
    EXPECT_TRUE(automat.previews[0] == document);

    fields.answer = VESKNGERR_KOM_NOT_IN_DB;
    EXPECT_EQ(module->OnDocSave(document), VESKNGERR_KOM_NOT_IN_DB);
    EXPECT_EQ(automat.previews.size(), 1u) << "no preview after a failed step";
}

// The element's box from its placed components, taken only on a document of one spread: the
// box around the pumpkins' three components of the flyer's first page.
TEST_F(ModDokuSaveTest, TheElementBoxFollowsItsComponentsOnADocumentOfOneSpreadOnly) {
    IxUIDRef document;
    ZTWPath local;
    Document *loaded = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLoadedFlyer(document, local, loaded));
    Element *element = ClientElementMgr(factory).FindElement(proKeyObj(21300010, 110), 0);
    ASSERT_NE(element, nullptr) << "the load brings the elements of the flyer's pages";
    element->SetPosition(1, 2, 3);
    ASSERT_EQ(element->SetSize(4, 5), 0);
    auto box = [&] {
        double x = 0, y = 0, w = 0, h = 0;
        int16_t page = -1;
        element->GetPosition(x, y, page);
        element->GetSize(w, h);
        return std::vector<double>{x, y, double(page), w, h};
    };

    // The flyer has three spreads: nothing changes.
    EXPECT_EQ(module->SetElementPositionsFromComponents(document, loaded), 0);
    EXPECT_EQ(box(), (std::vector<double>{1, 2, 3, 4, 5}));

    IDataBase *single = host.driver.OpenDocument("single spread");
    ASSERT_NE(single, nullptr);
    opened.push_back(single);
    const IxUIDRef one = UIDRefToIxUIDRef(UIDRef(single, single->GetRootUID()));
    EXPECT_EQ(module->SetElementPositionsFromComponents(one, loaded), 0) << log.All();
    // Text 36,36 576x200; picture 36,220 576x536; price 400,400 100x50 (all on page 0).
    EXPECT_EQ(box(), (std::vector<double>{36, 36, 0, 576, 720}));
}

// After the host wrote the file, the document carries the database document's display name and
// keeps the modified state it had; a document slug without its database document is reported.
TEST_F(ModDokuSaveTest, ASavedFlyerIsNamedAfterItsDatabaseDocumentAndKeepsItsModifiedState) {
    IxUIDRef document;
    ZTWPath local;
    Document *loaded = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLoadedFlyer(document, local, loaded));
    ZTWString main, second;
    loaded->BuildVariantFileDisplayTexts(dvfKeyObj(kFlyer), main, second, 0, 255);
    ASSERT_FALSE(main.IsEmpty());
    ASSERT_FALSE(second.IsEmpty());
    for (int32_t modified : {1, 0}) {
        IxDocUtils::SetModified(document, modified);
        EXPECT_EQ(module->OnDocSaved(document, ZTKeyArr()), 0) << log.All();
        ZTWString name;
        ASSERT_EQ(IxDocUtils::GetDocName(document, name), 0);
        // Compared up to the variant's mark, which the headless host's name does not give back
        // as it was set.
        const ZTWString head = main + ZTWString(u"_");
        EXPECT_GT(name.GetLength(), head.GetLength()) << demosession::S(name);
        EXPECT_TRUE(name.Mid(0, head.GetLength()).EqualsText(head.GetText())) << demosession::S(name);
        EXPECT_EQ(IxDocUtils::IsModified(document), modified);
    }

    DocumentMgr(factory).ReleaseDocument(dvfKeyObj(kFlyer), 1);
    g_shown.clear();
    EXPECT_EQ(module->OnDocSaved(document, ZTKeyArr()), VESKNGERR_DOK_NOTFOUND);
    EXPECT_EQ(g_shown, std::vector<int16_t>{2});
}

// The page records follow the host document: a flyer whose range names six pages when it is
// saved is saved with the four it has, and its range with them.
TEST_F(ModDokuSaveTest, TheSavedPageRangeFollowsTheHostDocumentsPages) {
    IxUIDRef document;
    ZTWPath local;
    Document *loaded = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLoadedFlyer(document, local, loaded));
    loaded->SetPageRange(1, 6);
    ASSERT_NO_FATAL_FAILURE(Save(document, local));
    int32_t first = 0, last = 0;
    loaded->GetPageRange(first, last);
    EXPECT_EQ(last - first, 3);
    EXPECT_EQ(Text("SELECT doksnei || '-' || doksnli FROM dok WHERE dokkeyi = 1100"), "1-4");
    EXPECT_EQ(Text("SELECT count(*) FROM dpg WHERE dpgdokkeyi = 1100"), "4");
}

// The save takes the system's guides, the page grids, off every page of the flyer: the next open
// draws them again from the database. A guide the user drew stays. Once the file is written the
// open document shows the grids its page rows record again.
TEST_F(ModDokuSaveTest, TheSaveTakesThePageGridsOffEveryPageAndKeepsTheUsersGuides) {
    IxUIDRef document;
    ZTWPath local;
    Document *loaded = nullptr;
    // A grid of the flyer's catalogue type: four columns 12 pt apart, six rows 6 pt apart.
    Sql("INSERT INTO grd (grdkeyi, grdktykeyi, grdbezc, grdhfgs, grdhori, grdhgai, grdvfgs, grdveri, grdvgai, "
        "grdmati, grdmabi, grdmaii, grdmaoi, grdpgli, grdhglc, grdvglc) VALUES (1190801, 1, 'Flyer grid', 1, "
        "262144, 786432, 1, 393216, 393216, 0, 0, 0, 0, 0, '', '')");
    ASSERT_NO_FATAL_FAILURE(OpenLoadedFlyer(document, local, loaded));
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    std::vector<IxUIDRef> pages;
    for (UID spread : host.driver.Spreads(db))
        for (UID page : host.driver.Pages(db, spread))
            pages.push_back(storagetest::StorageHost::Handle(db, page));
    ASSERT_EQ(pages.size(), 4u);
    // The grids stand on a layer of their own.
    ASSERT_NE(hostsim::HostLayers::AddLayer(db, u"Grid"), kInvalidUID);
    for (const IxUIDRef &page : pages) {
        ASSERT_EQ(IxLayObjUtils::CreatePageGuide(page, 1, IxGuideInfo(40, IxPlugin::GetPluginId())), 0);
        ASSERT_EQ(IxLayObjUtils::CreatePageGuide(page, 0, IxGuideInfo(80, IxPlugin::GetPluginId())), 0);
    }
    ASSERT_EQ(IxLayObjUtils::CreatePageGuide(pages[2], 1, IxGuideInfo(120, 0)), 0);
    ASSERT_NO_FATAL_FAILURE(Save(document, local));
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(IxLayObjUtils::CountPageGuides(pages[i], 0, 1) + IxLayObjUtils::CountPageGuides(pages[i], 1, 1), 0)
            << i;
        EXPECT_EQ(IxLayObjUtils::CountPageGuides(pages[i], 1, 0), i == 2 ? 1 : 0) << i;
    }
    // The grid recorded for the second page.
    DocumentPage *second = loaded->GetDocumentPage(loaded->GetDokKey(), 1);
    ASSERT_NE(second, nullptr) << "the save wrote the page rows";
    second->SetGridKey(1190801, 1);
    EXPECT_EQ(module->OnDocSaved(document, ZTKeyArr()), 0) << log.All();
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(IxLayObjUtils::CountPageGuides(pages[i], 0, 1), i == 1 ? 6 : 0) << i;
        EXPECT_EQ(IxLayObjUtils::CountPageGuides(pages[i], 1, 1), i == 1 ? 10 : 0) << i;
    }
    EXPECT_EQ(IxLayObjUtils::CountPageGuides(pages[2], 1, 0), 1) << "the user's guide stays";
    ZTKeyArr recent;
    EXPECT_EQ(module->OnDocClosing(document, recent), 0) << log.All();
}

// Every guide of the pages and the spreads, owner by owner, in each owner's order: owner index,
// orientation, position and tag.
std::vector<std::tuple<size_t, int32_t, double, int32_t>>
GuideTable(const std::vector<std::pair<IxUIDRef, bool>> &owners) {
    std::vector<std::tuple<size_t, int32_t, double, int32_t>> table;
    for (size_t o = 0; o < owners.size(); ++o) {
        const auto &[owner, spread] = owners[o];
        for (int32_t orientation : {0, 1}) {
            const int32_t count = spread ? IxLayObjUtils::CountSpreadGuides(owner, orientation, 0)
                                         : IxLayObjUtils::CountPageGuides(owner, orientation, 0);
            for (int32_t i = 0; i < count; ++i) {
                IxGuideInfo info;
                EXPECT_EQ(spread ? IxLayObjUtils::GetSpreadGuide(owner, orientation, i, info)
                                 : IxLayObjUtils::GetPageGuide(owner, orientation, i, info),
                          0);
                table.emplace_back(o, orientation, info.GetPosition(), info.GetTag());
            }
        }
    }
    return table;
}

// The grids of the page rows put back after a save stand as the same grids put page by page
// would: the pages' guides of each, and the spreads' lines and bleed guides of the last.
TEST_F(ModDokuSaveTest, ThePageGridsPutBackAfterASaveAreTheGuidesOfPuttingThemPageByPage) {
    IxUIDRef document;
    ZTWPath local;
    Document *loaded = nullptr;
    // Two grids, each with a spread line and a bleed, and columns of their own.
    Sql("INSERT INTO grd (grdkeyi, grdktykeyi, grdbezc, grdhfgs, grdhori, grdhgai, grdvfgs, grdveri, grdvgai, "
        "grdmati, grdmabi, grdmaii, grdmaoi, grdpgli, grdhglc, grdvglc) VALUES "
        "(1190811, 1, 'Wide grid', 1, 196608, 786432, 1, 131072, 393216, 0, 0, 0, 0, 589824, '', '3276800,16'), "
        "(1190812, 1, 'Narrow grid', 1, 327680, 393216, 0, 0, 0, 0, 0, 0, 0, 327680, '1310720,16', "
        "'6553600,16')");
    ASSERT_NO_FATAL_FAILURE(OpenLoadedFlyer(document, local, loaded));
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    std::vector<IxUIDRef> pages;
    std::vector<std::pair<IxUIDRef, bool>> owners;
    for (UID spread : host.driver.Spreads(db)) {
        owners.emplace_back(storagetest::StorageHost::Handle(db, spread), true);
        for (UID page : host.driver.Pages(db, spread)) {
            pages.push_back(storagetest::StorageHost::Handle(db, page));
            owners.emplace_back(pages.back(), false);
        }
    }
    ASSERT_GE(owners.size(), 6u) << "the pages on more than one spread";
    ASSERT_EQ(pages.size(), 4u);
    ASSERT_NE(hostsim::HostLayers::AddLayer(db, u"Grid"), kInvalidUID);
    ASSERT_NO_FATAL_FAILURE(Save(document, local));
    const struct {
        int16_t page;
        int32_t grid;
    } rows[] = {{0, 1190811}, {2, 1190812}, {3, 1190811}};
    for (const auto &row : rows) {
        DocumentPage *record = loaded->GetDocumentPage(loaded->GetDokKey(), row.page);
        ASSERT_NE(record, nullptr);
        record->SetGridKey(row.grid, 1);
    }
    EXPECT_EQ(module->OnDocSaved(document, ZTKeyArr()), 0) << log.All();
    const auto afterSave = GuideTable(owners);
    ASSERT_FALSE(afterSave.empty());

    // The same grids put on their pages one by one.
    auto *clear = new CmdDeleteGrid;
    clear->SetRange(CmdDeleteGrid::kAllPages);
    clear->SetOwnOnly(1);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(document, clear, 1), 0) << log.All();
    for (const auto &row : rows) {
        auto *put = new CmdPutGridIntoDoc(factory);
        put->SetGridKey(grdKeyObj(row.grid));
        put->SetPage(pages[static_cast<size_t>(row.page)]);
        ASSERT_EQ(IxCmdUtils::ProcessCommand(document, put, 1), 0) << log.All();
    }
    EXPECT_EQ(GuideTable(owners), afterSave);
    ZTKeyArr recent;
    EXPECT_EQ(module->OnDocClosing(document, recent), 0) << log.All();
}

// The host's command processor, and the component save's answer in its place.
IxProcessCommandFn g_hostCommands = nullptr;
int32_t FailComponentSave(const IxUIDRef &target, IxCommand *command, int16_t plain) {
    if (dynamic_cast<CmdSavePrepComp *>(command)) {
        delete command;
        return VESKNGERR_KOM_NOT_IN_DB;
    }
    return g_hostCommands(target, command, plain);
}

// A component save that fails ends the save with its error shown, also when the interactive
// save of the document's own variant goes on to read the element settings: nothing is stored,
// neither the version nor the page records.
TEST_F(ModDokuSaveTest, AFailedComponentSaveEndsTheSaveWithItsErrorAndStoresNothing) {
    IxUIDRef document;
    ZTWPath local;
    Document *loaded = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLoadedFlyer(document, local, loaded));
    ASSERT_TRUE(loaded->IsMainVariant());
    Sql("DELETE FROM dpg WHERE dpgdokkeyi = 1100");
    g_shown.clear();
    g_hostCommands = IxProcessCommandSlot.Get();
    ASSERT_NE(g_hostCommands, nullptr);
    {
        testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &FailComponentSave};
        EXPECT_EQ(module->OnDocSave(document), VESKNGERR_KOM_NOT_IN_DB) << log.All();
    }
    EXPECT_EQ(g_shown, std::vector<int16_t>{2});
    EXPECT_EQ(Version(), 1);
    EXPECT_EQ(Text("SELECT count(*) FROM dpg WHERE dpgdokkeyi = 1100"), "0");
    ZTKeyArr recent;
    EXPECT_EQ(module->OnDocClosing(document, recent), 0) << log.All();
}

// The pumpkins' page range follows the page their placed components stand on, unless the status
// withholds the permission: then it stays where it was.
TEST_F(ModDokuSaveTest, ThePageRangesFromTheComponentsNeedTheStatusPermission) {
    // The page size of the flyer's template, in 16.16 points, measures the components' pages.
    Sql("UPDATE vgb SET vgbpwii = 39000064, vgbphei = 55181312 WHERE vgbkeyi = 21300001");
    IxUIDRef document;
    ZTWPath local;
    Document *loaded = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLoadedFlyer(document, local, loaded));
    ASSERT_EQ(loaded->SetComponentPlaced(komKeyObj(21300101, 110), kavKeyObj(110), 1, 1, 1, 0), 0);
    ZTUnknown *made = factory->GetManager(IElementMgr::kInterfaceId);
    if (made)
        made->Release();
    auto *elements = dynamic_cast<ElementMgrImpl *>(made);
    ASSERT_NE(elements, nullptr);
    const proKeyObj pumpkins(21300010, 110);
    const auto pages = [&] {
        const Element *element = elements->FindElement(pumpkins, 0);
        return element ? std::to_string(element->GetData().prosnei) + "-" + std::to_string(element->GetData().prosnli)
                       : std::string("none");
    };
    const std::string placed = pages();
    for (const int32_t granted : {0, 1}) {
        SCOPED_TRACE(granted);
        // The element manager puts the pumpkins on page 3, as a move in the element list would.
        ZTObjArr moved;
        int32_t changed = 0;
        ASSERT_EQ(elements->SetElementPages(pumpkins, 3, 3, 1, moved, changed), 0);
        ASSERT_EQ(pages(), "3-3");
        ScriptedFileRights::g_pageRanges = granted;
        EXPECT_EQ(module->SetPageRangeFromComponents(document, loaded, 25), 0) << log.All();
        EXPECT_EQ(pages(), granted ? placed : "3-3");
    }
    ZTKeyArr recent;
    EXPECT_EQ(module->OnDocClosing(document, recent), 0) << log.All();
}

// The template settings of a document need its template: one that is not there is refused, the
// flyer's own is found.
TEST_F(ModDokuSaveTest, TheTemplateSettingsOfAnUnknownTemplateAreRefused) {
    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    for (const auto &[key, want] : {std::pair<int32_t, int32_t>{21399999, VESKNGERR_VGB_NOTFOUND}, {21300001, 0}}) {
        auto *command = new CmdUpdateVgbSettings(factory);
        command->SetTemplate(vgbKeyObj(key));
        EXPECT_EQ(IxCmdUtils::ProcessCommand(document, command, 1), want) << key;
    }
}

// The template's styles come into the document through the style update, nested; switched off,
// no style update runs.
std::vector<std::string> g_styleUpdates;
int32_t RecordStyleUpdate(const IxUIDRef &, IxCommand *command, int16_t plain) {
    g_styleUpdates.push_back(dynamic_cast<CmdUpdateStyles *>(command) ? "CmdUpdateStyles" : "other");
    g_styleUpdates.back() += plain == 1 ? " nested" : "";
    delete command;
    return 0;
}
TEST_F(ModDokuSaveTest, TheTemplateSettingsRunTheStyleUpdateUnlessSwitchedOff) {
    // The flyer's open loads its template.
    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &RecordStyleUpdate};
    for (int32_t styles : {1, 0}) {
        g_styleUpdates.clear();
        CmdUpdateVgbSettings settings(factory);
        settings.SetTemplate(vgbKeyObj(21300001));
        settings.SetUpdateStyles(styles);
        EXPECT_EQ(settings.Do(), 0);
        EXPECT_EQ(g_styleUpdates,
                  styles ? std::vector<std::string>{"CmdUpdateStyles nested"} : std::vector<std::string>{});
    }
}

// The template's stored layers come into the document, the missing one made and the two put into
// the template's order; with the settings switched off the layers stay as they were.
TEST_F(ModDokuSaveTest, TheTemplateSettingsPutTheTemplatesLayersIntoTheDocumentInItsOrder) {
    // The template's settings as a document with the layers "Prices" and "Texts" gives them.
    IDataBase *source = host.driver.NewDocument("settings");
    ASSERT_NE(source, nullptr);
    opened.push_back(source);
    ASSERT_NE(hostsim::HostLayers::AddLayer(source, u"Prices"), kInvalidUID);
    ASSERT_NE(hostsim::HostLayers::AddLayer(source, u"Texts"), kInvalidUID);
    const auto order = [](IDataBase *db) {
        std::vector<std::u16string> ours;
        for (const std::u16string &name : hostsim::HostLayers::GetNames(db))
            if (name == u"Prices" || name == u"Texts")
                ours.push_back(name);
        return ours;
    };
    const std::vector<std::u16string> wanted = order(source);
    ASSERT_EQ(wanted.size(), 2u);
    IxVorgaben defaults;
    ASSERT_EQ(IxDocUtils::GetDocumentDefaults(UIDRefToIxUIDRef(UIDRef(source, source->GetRootUID())), defaults), 0);
    ASSERT_FALSE(defaults.IsEmpty());
    bloData row;
    row.bloobjkeyi = 21300001;
    ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*defaults.GetData(), row.bloblob), 0);
    ASSERT_EQ(ClientBloMgr(factory).UpdateOrInsert(0, row), 0) << log.All();

    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    // The flyer holds the second of them already, the first one after it.
    ASSERT_NE(hostsim::HostLayers::AddLayer(db, wanted[1]), kInvalidUID);
    ASSERT_NE(hostsim::HostLayers::AddLayer(db, wanted[0]), kInvalidUID);
    const std::vector<std::u16string> before = order(db);
    ASSERT_NE(before, wanted) << "the flyer starts in the other order";

    auto *off = new CmdUpdateVgbSettings(factory);
    off->SetTemplate(vgbKeyObj(21300001));
    off->SetApplySettings(0);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(document, off, 1), 0) << log.All();
    EXPECT_EQ(order(db), before);

    auto *on = new CmdUpdateVgbSettings(factory);
    on->SetTemplate(vgbKeyObj(21300001));
    ASSERT_EQ(IxCmdUtils::ProcessCommand(document, on, 1), 0) << log.All();
    EXPECT_EQ(order(db), wanted);
}

// The save records which elements the document holds: the pumpkins' placed flag (0x10) is set
// while one of their components is held by the flyer's file, and cleared when none is.
TEST_F(ModDokuSaveTest, TheSaveMarksTheElementsWhoseComponentsTheFileHolds) {
    struct Case {
        bool held;
        const char *flags;
    } cases[] = {{true, "16"}, {false, "0"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.held);
        Sql(std::string("UPDATE pro SET proflgi = ") + (c.held ? "0" : "16") + " WHERE prokeyi = 21300010");
        IxUIDRef document;
        ZTWPath local;
        Document *loaded = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenLoadedFlyer(document, local, loaded));
        if (c.held) {
            ASSERT_EQ(loaded->SetComponentPlaced(komKeyObj(21300101, 110), kavKeyObj(110), 1, 1, 1, 0), 0);
        }
        ASSERT_NO_FATAL_FAILURE(Save(document, local));
        EXPECT_EQ(Text("SELECT proflgi & 16 FROM pro WHERE prokeyi = 21300010 AND prokavkeyi = 110"), c.flags);
        ZTKeyArr recent;
        EXPECT_EQ(module->OnDocClosing(document, recent), 0) << log.All();
        host.driver.CloseDocument(opened.back());
    }
}

// The components module's switches as a change of project variant asks them.
class SwitchedComponents : public IxModule, public testsupport::CompModuleDouble {
public:
    SwitchedComponents(int32_t ruleBased, int32_t priceLabels)
        : IxModule(1004), m_ruleBased(ruleBased), m_priceLabels(priceLabels) {}
    int32_t IsRuleBasedPlacement() const override { return m_ruleBased; }
    int32_t IsPriceLabelExchange() const override { return m_priceLabels; }

private:
    int32_t m_ruleBased, m_priceLabels;
};
// The edition of the reduced prices.
class ReducedPriceEdition : public domaindoubles::Double<ICentralConfig> {
public:
    using Double::Double;
    int16_t GetCustomer() override { return 12; }
    int32_t IsCustomer(int16_t number) override { return number == 12 ? 1 : 0; }
};
// A debug module whose batch holds queued documents.
class QueuedDebug : public IxModule, public testsupport::DebugModuleDouble {
public:
    QueuedDebug() : IxModule(1038) {}
    int32_t IsActive() const override { return 1; }
    int32_t HasQueuedDocuments() const override { return 1; }
};

// The commands the document's handlers hand to the command path, by name; none of them runs.
std::vector<std::string> g_commands;
// What the table update answers (the other commands answer 0).
int32_t g_tablesAnswer = 0;
int32_t RecordCommand(const IxUIDRef &, IxCommand *command, int16_t) {
    const bool tables = dynamic_cast<CmdUpdateTables *>(command) != nullptr;
    g_commands.push_back(dynamic_cast<CmdUpdateAllComps *>(command)          ? "CmdUpdateAllComps"
                         : tables                                            ? "CmdUpdateTables"
                         : dynamic_cast<CmdAlignDoc *>(command)              ? "CmdAlignDoc"
                         : dynamic_cast<CmdOpenPrepDoc *>(command)           ? "CmdOpenPrepDoc"
                         : dynamic_cast<CmdShowHideCompBoxes *>(command)     ? "CmdShowHideCompBoxes"
                         : dynamic_cast<CmdDeleteAllGridsFromDoc *>(command) ? "CmdDeleteAllGridsFromDoc"
                         : dynamic_cast<CmdPutAllGridsIntoDoc *>(command)    ? "CmdPutAllGridsIntoDoc"
                                                                             : "other");
    delete command;
    return tables ? g_tablesAnswer : 0;
}

// A change of the open flyer's project variant (message 1001): after its name, the placement
// rules (rule-based placement on, the right granted, the variant the document's own) and the
// price-label exchange each bring in the update of every placed component, before the tables;
// so does the reduced-price edition when the user may update the document's placeholders;
// queued debug documents hold that update back; without any of them only the tables run. The
// placement-rule service's error ends the handler: it is shown and nothing after it runs.
TEST_F(ModDokuSaveTest, AChangedProjectVariantUpdatesTheComponentsOnlyWhenAStepAsksForIt) {
    struct Case {
        const char *name;
        int32_t ruleBased, priceLabels;
        bool debugQueued;
        std::vector<std::string> commands;
        std::vector<int16_t> shown;
        bool rulesAsked;
        // The reduced-price edition, and the placeholder right its update asks for; the edition
        // stays for the cases after it.
        int32_t reducedPrices = 0, placeholderRight = 0;
    } cases[] = {
        {"nothing asks", 0, 0, false, {"CmdUpdateTables"}, {}, false},
        {"price labels", 0, 1, false, {"CmdUpdateAllComps", "CmdUpdateTables"}, {}, false},
        {"price labels, debug queue", 0, 1, true, {"CmdUpdateTables"}, {}, false},
        {"placement rules fail", 1, 1, false, {}, {2}, true},
        {"reduced prices without the placeholder right", 0, 0, false, {"CmdUpdateTables"}, {}, false, 1, 0},
        {"reduced prices", 0, 0, false, {"CmdUpdateAllComps", "CmdUpdateTables"}, {}, false, 1, 1},
    };
    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    auto *receiver = new ModDokuMsgEventReceiver(*module, app.get()); // the message manager owns it
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reducedPrices) {
            ASSERT_EQ(
                domaindoubles::ReplaceManager(factory, ICentralConfig::kInterfaceId, new ReducedPriceEdition(factory)),
                0);
        }
        ScriptedFileRights::g_placeholders = c.placeholderRight;
        SwitchedComponents components(c.ruleBased, c.priceLabels);
        std::unique_ptr<QueuedDebug> debug(c.debugQueued ? new QueuedDebug : nullptr);
        g_commands.clear();
        g_shown.clear();
        s_standin->TakeSoapCalls();
        // The cases that expect an alert have the placement-rule service fail once.
        if (!c.shown.empty())
            s_standin->Control("soap fail=EleLayoutService.applyPlacementRules:1");
        {
            testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &RecordCommand};
            receiver->OnCatalogVariantChanged(kFlyer);
        }
        EXPECT_EQ(g_commands, c.commands);
        EXPECT_EQ(g_shown, c.shown);
        bool asked = false;
        for (const std::string &call : s_standin->TakeSoapCalls())
            asked = asked || call.find("applyPlacementRules") != std::string::npos;
        EXPECT_EQ(asked, c.rulesAsked);
    }
    ZTKeyArr recent;
    EXPECT_EQ(module->OnDocClosing(document, recent), 0) << log.All();
}

// The document update's placement step and its condition, reached from outside the command.
class PlacementUpdate : public CmdUpdateDoc {
public:
    using CmdUpdateDoc::CmdUpdateDoc;
    int32_t Read(Conditions &c) { return ReadConditions(c); }
    int32_t ApplyRules() { return RunStep(Step::ApplyPlacementRules); }
};

// The document update applies the placement rules to the flyer, whose file is that of its
// document's own layout variant, once rule-based placement is on: the service is asked for the
// flyer in its project variant when the user may apply the rules, not at all without the right,
// and its answer is the step's result.
TEST_F(ModDokuSaveTest, TheDocumentUpdateAppliesThePlacementRulesToTheMainVariantWithTheRight) {
    IxUIDRef document;
    ZTWPath local;
    Document *loaded = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLoadedFlyer(document, local, loaded));
    ASSERT_TRUE(loaded->IsMainVariant());
    PlacementUpdate update(app.get());
    update.SetDocument(loaded);
    for (int32_t ruleBased : {0, 1}) {
        SwitchedComponents components(ruleBased, 0);
        CmdUpdateDoc::Conditions c;
        ASSERT_EQ(update.Read(c), 0);
        EXPECT_EQ(c.placementRules, ruleBased);
    }
    const auto asked = [&] {
        std::vector<std::string> calls;
        for (const std::string &call : s_standin->TakeSoapCalls())
            if (call.find("applyPlacementRules") != std::string::npos)
                calls.push_back(call);
        return calls;
    };
    s_standin->TakeSoapCalls();
    ScriptedFileRights::g_placementRules = 0;
    EXPECT_EQ(update.ApplyRules(), 0);
    EXPECT_TRUE(asked().empty());
    // The stand-in refuses a caller without a session of the layout service, which these tests
    // do not open: its refusal is the step's result.
    ScriptedFileRights::g_placementRules = 1;
    EXPECT_EQ(update.ApplyRules(), ZTErr::ZTSOAP_WEBSERVICE_ERR);
    const std::vector<std::string> calls = asked();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].find("documentKey=1100,variantKey=110,"), std::string::npos) << calls[0];
    ZTKeyArr recent;
    EXPECT_EQ(module->OnDocClosing(document, recent), 0) << log.All();
}

// The customer edition a test asks for.
class NumberedEdition : public domaindoubles::Double<ICentralConfig> {
public:
    NumberedEdition(ZTUnknown *context, int16_t number) : Double(context), m_number(number) {}
    int16_t GetCustomer() override { return m_number; }
    int32_t IsCustomer(int16_t number) override { return number == m_number ? 1 : 0; }

private:
    int16_t m_number;
};
// The components module with the editions' own objects, as the login makes them.
class EditionComponents : public IxModule, public testsupport::CompModuleDouble {
public:
    EditionComponents(VeskLayoutAppImpl *app, DataModelFactory *factory)
        : IxModule(1004), m_prices(app, factory), m_converter(app, factory) {}
    HWPriceReduction *GetPriceReduction() const override { return &m_prices; }
    CopyTextBoxConverter *GetCopyTextBoxConverter() const override { return &m_converter; }

private:
    mutable HWPriceReduction m_prices;
    mutable CopyTextBoxConverter m_converter;
};

// With the editions' objects there, a change of project variant runs them: the reduced prices
// for each element of the flyer when the user may update its placeholders (their error, here the
// raster categories the database cannot read, ends the handler before any update and is shown), and,
// after the tables, the copy-text-box conversion, whose result then stands for the handler's
// even when the tables failed.
TEST_F(ModDokuSaveTest, AChangedProjectVariantRunsTheEditionsObjectsOnTheFlyersElements) {
    constexpr int32_t kTablesFailed = 0x7000A;
    struct Case {
        const char *name;
        int16_t edition;
        int32_t placeholderRight;
        bool categoriesGone;
        int32_t tables;
        std::vector<std::string> commands;
        std::vector<int16_t> shown;
    } cases[] = {
        {"reduced prices, categories unreadable, no placeholder right", 12, 0, true, 0, {"CmdUpdateTables"}, {}},
        {"reduced prices, categories unreadable", 12, 1, true, 0, {}, {2}},
        {"reduced prices", 12, 1, false, 0, {"CmdUpdateAllComps", "CmdUpdateTables"}, {}},
        {"tables fail", 1, 1, false, kTablesFailed, {"CmdUpdateTables"}, {2}},
        {"tables fail, the converting edition", 16, 1, false, kTablesFailed, {"CmdUpdateTables"}, {}},
    };
    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    ZTObjArr elements;
    ASSERT_EQ(DocumentMgr(factory).FindDocument(dvfKeyObj(kFlyer))->LoadElements(elements), 0);
    ASSERT_GT(elements.GetCount(), 0);
    auto *receiver = new ModDokuMsgEventReceiver(*module, app.get()); // the message manager owns it
    EditionComponents components(app.get(), factory);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICentralConfig::kInterfaceId,
                                                new NumberedEdition(factory, c.edition)),
                  0);
        ScriptedFileRights::g_placeholders = c.placeholderRight;
        g_tablesAnswer = c.tables;
        if (c.categoriesGone)
            Sql("ALTER TABLE rak RENAME TO rak_gone");
        g_commands.clear();
        g_shown.clear();
        {
            testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &RecordCommand};
            receiver->OnCatalogVariantChanged(kFlyer);
        }
        if (c.categoriesGone)
            Sql("ALTER TABLE rak_gone RENAME TO rak");
        EXPECT_EQ(g_commands, c.commands);
        EXPECT_EQ(g_shown, c.shown);
    }
    g_tablesAnswer = 0;
    ZTKeyArr recent;
    EXPECT_EQ(module->OnDocClosing(document, recent), 0) << log.All();
}

// The flyer's layout variant in a second project variant, "Autumn east", with a file of its own:
// its rows in the client's and the server's database and its stored file (the flyer's), all gone
// again with the test.
struct EastFile {
    static constexpr int32_t kFile = 22600699;
    static constexpr int32_t kVariant = 22600199;
    struct ServerRow {
        std::string database;
        explicit ServerRow(std::string file) : database(std::move(file)) {
            testsupport::RunSql(database, "INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, "
                                          "doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (1100, 22600199, 11, "
                                          "'Autumn cover', 1, 4, 1, 'Autumn pages east', 21300001)");
        }
        ~ServerRow() {
            testsupport::RunSql(database, "DELETE FROM dok WHERE dokkeyi = 1100 AND dokkavkeyi = 22600199");
        }
    };
    struct StoredCopy {
        std::filesystem::path folder;
        ~StoredCopy() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    };
    EastFile(const std::function<void(const std::string &)> &sql, const std::filesystem::path &store,
             std::string serverDatabase)
        : serverRow(std::move(serverDatabase)), east{store / "doc" / std::to_string(kFile)} {
        sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (22600199, 11, 0, "
                    "110, 'Autumn east')");
        sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, "
                    "dokvgbkeyi) VALUES (1100, 22600199, 11, 'Autumn cover', 1, 4, 1, 'Autumn pages east', 21300001)");
        sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (22600699, "
                    "63, 22600199, NULL, '', 1)");
        std::filesystem::create_directories(east.folder);
        std::filesystem::copy_file(store / "doc/610/v1", east.folder / "v1");
    }
    ServerRow serverRow;
    StoredCopy east;
};

// Two files of the flyer's layout variant open, the one of a second project variant first: when
// the main variant's file then opens and is prepared, it is aligned with the other one (the
// source the file of the same layout variant that is open and prepared), and its fields and
// tables follow. A save of the flyer aligns the other open file with it, not the flyer itself.
TEST_F(ModDokuSaveTest, TheMainVariantsFileOpenedAfterAnotherFileOfItsLayoutVariantIsAlignedWithIt) {
    EastFile eastFile([&](const std::string &sql) { Sql(sql); }, Store(), s_standin.Folder() + "/users.db");

    auto *receiver = new ModDokuMsgEventReceiver(*module, app.get()); // the message manager owns it
    IxUIDRef eastDocument, flyer;
    ZTWPath local;
    DocParam param;
    param._nDvfKey = EastFile::kFile;
    ASSERT_EQ(module->OpenDocument(param, eastDocument, &local, 0), 0) << log.All();
    opened.push_back(IxUIDRefToUIDRef(eastDocument).GetDataBase());
    g_commands.clear();
    {
        testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &RecordCommand};
        receiver->OnDocOpened(eastDocument);
    }
    EXPECT_EQ(g_commands, std::vector<std::string>{"CmdOpenPrepDoc"}) << log.All();
    DocParam main;
    main._nDvfKey = kFlyer;
    ASSERT_EQ(module->OpenDocument(main, flyer, &local, 0), 0) << log.All();
    opened.push_back(IxUIDRefToUIDRef(flyer).GetDataBase());
    g_commands.clear();
    {
        testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &RecordCommand};
        receiver->OnDocOpened(flyer);
    }
    EXPECT_EQ(g_commands, (std::vector<std::string>{"CmdOpenPrepDoc", "CmdAlignDoc", "CmdUpdateTables"})) << log.All();
    EXPECT_EQ(receiver->GetRecentFiles().GetCount(), 2);
    EXPECT_EQ(receiver->GetRecentFiles().GetAt(1), kFlyer);

    // Once the flyer is saved, the east file takes over what the save stored; with a kind of
    // component box the flyer keeps hidden, its boxes are hidden again after the save showed them.
    Document *loaded = DocumentMgr(factory).FindDocument(dvfKeyObj(kFlyer));
    ASSERT_NE(loaded, nullptr);
    for (const int32_t options : {0x37, 0x35}) {
        SCOPED_TRACE(options);
        loaded->SetOutputOptions(options);
        g_commands.clear();
        {
            testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &RecordCommand};
            EXPECT_EQ(module->OnDocSaved(flyer, receiver->GetRecentFiles()), 0) << log.All();
        }
        // The page grids the save took off the file come back onto the open document.
        std::vector<std::string> want{"CmdAlignDoc", "CmdDeleteAllGridsFromDoc", "CmdPutAllGridsIntoDoc"};
        if (options == 0x35)
            want.push_back("CmdShowHideCompBoxes");
        EXPECT_EQ(g_commands, want);
    }
    loaded->SetOutputOptions(0x37);
    ZTKeyArr recent;
    EXPECT_EQ(module->OnDocClosing(flyer, recent), 0) << log.All();
    EXPECT_EQ(module->OnDocClosing(eastDocument, recent), 0) << log.All();
}

// What the alignment of one open file with another handed on: the document it ran on, the
// command path's switch and the components it brought over.
struct AlignRun {
    IxUIDRef target;
    int16_t plain = -1;
    std::vector<int32_t> components;
};
std::vector<AlignRun> g_alignRuns;
// The alignment runs as the command path would run it; the synchronisation it asks for is
// recorded, every other command dropped.
int32_t RunAlignment(const IxUIDRef &target, IxCommand *command, int16_t plain) {
    int32_t rc = 0;
    if (auto *align = dynamic_cast<CmdAlignDoc *>(command)) {
        rc = align->Do();
    } else if (auto *sync = dynamic_cast<CmdAlignCompsFromOtherDvf *>(command)) {
        AlignRun run{target, plain, {}};
        for (int32_t i = 0; i < sync->GetComponents().GetCount(); ++i)
            run.components.push_back(static_cast<const komKeyObj *>(sync->GetComponents().GetAt(i))->komkeyi);
        g_alignRuns.push_back(run);
    }
    delete command;
    return rc;
}

// A save of the flyer with the east file of its layout variant open brings into the east file,
// as a command of its own on that document, only the flyer's global components whose element
// lives, not deleted, in the east project variant; with none to bring over nothing runs. The
// listeners hear of it (1030) either way. In the reduced-price edition the categories of its
// price bands are left out: when they cannot be read, that is the save's error and nobody hears
// of an alignment.
TEST_F(ModDokuSaveTest, ASavedFlyerBringsOnlyItsGlobalComponentsWithALivingElementIntoTheOtherVariantsFile) {
    EastFile eastFile([&](const std::string &sql) { Sql(sql); }, Store(), s_standin.Folder() + "/users.db");
    IxUIDRef flyer, eastDocument;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(flyer, local));
    DocParam param;
    param._nDvfKey = EastFile::kFile;
    ASSERT_EQ(module->OpenDocument(param, eastDocument, &local, 0), 0) << log.All();
    opened.push_back(IxUIDRefToUIDRef(eastDocument).GetDataBase());
    ASSERT_EQ(module->AddOpenDocument(eastDocument), 0);
    // The flyer's two frames take the components.
    IxImageBoxScan graphics;
    ASSERT_EQ(IxBoxScaner::Scan(graphics, flyer, 0, 0x7FFFFFFF, 1, 1, 1, 1, 1), 0);
    IxUIDRefList frames;
    ASSERT_EQ(graphics.GetFramesWithoutSlug(frames), 0);
    ASSERT_EQ(frames.GetCount(), 2);
    const IxUIDRef textFrame = *frames.GetAt(1), pictureFrame = *frames.GetAt(0);
    EditionComponents components(app.get(), factory);
    struct Case {
        const char *name;
        int32_t textVariant, pictureVariant; // komkavkeyi
        const char *element;                      // the element's row in the east variant: "" none, else prodels
        int16_t edition;
        bool categoriesGone;
        std::vector<int32_t> taken; // of the picture (0) and the text (1); empty: no synchronisation runs
        bool posted;
    } cases[] = {
        {"both global", 0, 0, "0", 1, false, {0, 1}, true},
        {"the picture the flyer's own", 0, 110, "0", 1, false, {1}, true},
        {"none global", 110, 110, "0", 1, false, {}, true},
        {"the element deleted in the east variant", 0, 0, "1", 1, false, {}, true},
        {"the element not in the east variant", 0, 0, "", 1, false, {}, true},
        {"reduced prices, categories unreadable", 0, 0, "0", 12, true, {}, false},
        {"reduced prices", 0, 0, "0", 12, false, {0, 1}, true},
    };
    // Each case has components and an element of its own: the managers keep what they read.
    int32_t number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++number;
        const int32_t element = 21300400 + number;
        const int32_t picture = 21300500 + 2 * number, text = picture + 1;
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICentralConfig::kInterfaceId,
                                                new NumberedEdition(factory, c.edition)),
                  0);
        const auto component = [&](int32_t key, int32_t variant, int32_t from) {
            Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
                "komlf2i, komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki) SELECT " +
                std::to_string(key) + ", " + std::to_string(variant) + ", " + std::to_string(element) +
                ", komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komlf2i, komlf3i, komplas, komordi, kompoxi, "
                "kompoyi, komsnrs, komwidi, komheii, komchki FROM kom WHERE komkeyi = " +
                std::to_string(from));
        };
        component(text, c.textVariant, 21300101);
        component(picture, c.pictureVariant, 21300102);
        if (*c.element)
            Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
                "proptys, protyps, prodels) VALUES (" +
                std::to_string(element) + ", 22600199, 11, 'Pumpkins', 1, 1, 1, 0, 0, 0, " + c.element + ")");
        KomSlug textSlug(text, element, c.textVariant, 0, 1, 1), pictureSlug(picture, element, c.pictureVariant, 0, 1, 1);
        ASSERT_EQ(IxSlugUtils::SetSlug(textFrame, textSlug), 0);
        ASSERT_EQ(IxSlugUtils::SetSlug(pictureFrame, pictureSlug), 0);
        if (c.categoriesGone)
            Sql("ALTER TABLE rak RENAME TO rak_gone");
        IxMsgEventManager::Get()->RemoveQueued(MessageIds::kPlacedComponentsChanged);
        g_alignRuns.clear();
        ZTKeyArr recent;
        ASSERT_EQ(recent.Add(EastFile::kFile), 0);
        ASSERT_EQ(recent.Add(kFlyer), 0);
        int32_t rc = 0;
        {
            testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &RunAlignment};
            rc = module->OnDocSaved(flyer, recent);
        }
        if (c.categoriesGone)
            Sql("ALTER TABLE rak_gone RENAME TO rak");
        EXPECT_EQ(rc != 0, c.categoriesGone) << rc << log.All();
        if (c.taken.empty()) {
            EXPECT_TRUE(g_alignRuns.empty());
        } else {
            ASSERT_EQ(g_alignRuns.size(), 1u);
            EXPECT_EQ(g_alignRuns[0].target, eastDocument) << "run on the file brought in line";
            EXPECT_EQ(g_alignRuns[0].plain, 0) << "a command of its own";
            std::vector<int32_t> want;
            for (int32_t which : c.taken)
                want.push_back(which == 0 ? picture : text);
            EXPECT_EQ(g_alignRuns[0].components, want) << "in the order they were found";
        }
        EXPECT_EQ(testsupport::TakeQueuedCounts(*IxMsgEventManager::Get())[MessageIds::kPlacedComponentsChanged],
                  c.posted ? 1 : 0);
    }
    ZTKeyArr recent;
    EXPECT_EQ(module->OnDocClosing(flyer, recent), 0) << log.All();
    EXPECT_EQ(module->OnDocClosing(eastDocument, recent), 0) << log.All();
}

// What the message boxes showed: text, details and icon kind.
struct ShownBox {
    std::string text, details;
    int16_t icon = 0;
    bool operator==(const ShownBox &other) const {
        return text == other.text && details == other.details && icon == other.icon;
    }
};
void PrintTo(const ShownBox &box, std::ostream *out) {
    *out << "{\"" << box.text << "\", \"" << box.details << "\", " << box.icon << "}";
}
std::vector<ShownBox> g_boxes;
int32_t RecordBox(const ZTWString &text, const ZTWString &details, int16_t, int16_t icon, int16_t) {
    g_boxes.push_back({psys::Utf16ToUtf8(std::u16string(text.GetText(), size_t(text.GetLength()))),
                       psys::Utf16ToUtf8(std::u16string(details.GetText(), size_t(details.GetLength()))), icon});
    return IxAlertOk;
}

// A save of a flyer with a pending linked-offer synchronisation asks the document service once
// for its document and tells the user what followed: the documents synchronised, a line each
// with their working pages and project variant; that none was; or, for the service's fault of
// locked document variants, the fault's own text, as handled. Any other fault is the save's
// error. The pending mark is gone after every save; a save without one asks nothing.
TEST_F(ModDokuSaveTest, ASaveWithAPendingLinkedOfferSyncTellsWhichDocumentsFollowed) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    const std::string none = "Linked offers: no document was synchronized.";
    struct Case {
        const char *name;
        std::string script;
        std::vector<ShownBox> shown;
    } cases[] = {
        {"two documents",
         "soap linked-offers=1002,1100",
         {{"Linked offers: documents were synchronized.", "WP 12-12 Base\nWP 1-4 Autumn base", 3}}},
        {"none", "soap linked-offers=", {{none, "", 3}}},
        {"locked variants",
         "soap linked-offers-locked=Autumn north is in use by LAYOUT",
         {{none, "Autumn north is in use by LAYOUT", 0}}},
    };
    IxUIDRef document;
    ZTWPath local;
    Document *loaded = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLoadedFlyer(document, local, loaded));
    const auto asked = [&] {
        int32_t count = 0;
        for (const std::string &call : s_standin->TakeSoapCalls())
            if (call.find("syncLinkedOffers") != std::string::npos) {
                EXPECT_NE(call.find("1100"), std::string::npos) << call;
                ++count;
            }
        return count;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(s_standin->Control(c.script), "ok\n");
        loaded->SetLinkedOfferSyncPending(1);
        g_boxes.clear();
        s_standin->TakeSoapCalls();
        {
            testsupport::ScopedSlot<IxAlertHook> boxes{IxAlertHookSlot, &RecordBox};
            EXPECT_EQ(module->OnDocSave(document), 0) << log.All();
        }
        EXPECT_EQ(g_boxes, c.shown);
        EXPECT_EQ(asked(), 1);
        EXPECT_EQ(loaded->IsLinkedOfferSyncPending(), 0);
    }

    // Another fault of the service stays the save's error, shown as an error.
    ASSERT_EQ(s_standin->Control("soap fail=DocumentServiceNG.syncLinkedOffers:1"), "ok\n");
    loaded->SetLinkedOfferSyncPending(1);
    g_boxes.clear();
    {
        testsupport::ScopedSlot<IxAlertHook> boxes{IxAlertHookSlot, &RecordBox};
        EXPECT_NE(module->OnDocSave(document), 0);
    }
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].icon, 2);
    EXPECT_EQ(loaded->IsLinkedOfferSyncPending(), 0);
    s_standin->TakeSoapCalls();

    // Nothing pending: the service is not asked, nothing is shown.
    g_boxes.clear();
    {
        testsupport::ScopedSlot<IxAlertHook> boxes{IxAlertHookSlot, &RecordBox};
        EXPECT_EQ(module->OnDocSave(document), 0) << log.All();
    }
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_EQ(asked(), 0);
    ASSERT_EQ(s_standin->Control("soap linked-offers="), "ok\n");
    ZTKeyArr recent;
    EXPECT_EQ(module->OnDocClosing(document, recent), 0) << log.All();
}

// Deleting the flyer: refused without the right and while the layouter holds the file of its
// second layout variant; once that file is free, the file server is asked to delete each
// variant file and each stored preview, and the rows go.
TEST_F(ModDokuSaveTest, DeletingADocumentRefusesALockedOneAndDeletesTheStoredFilesOfAFreeOne) {
    Sql("INSERT INTO dvs (dvskeyi, dvsdvakeyi, dvskavkeyi, dvsspns, dvsvnrs) VALUES (990001, 63, 110, 0, 1)");
    Sql("INSERT INTO dvs (dvskeyi, dvsdvakeyi, dvskavkeyi, dvsspns, dvsvnrs) VALUES (990002, 63, 110, 1, 1)");
    for (const char *preview : {"docprv/990001", "docprv/990002"}) {
        std::filesystem::create_directories(Store() / preview);
        std::ofstream(Store() / preview / "v1") << "preview";
    }
    auto rows = [this] {
        return Text("SELECT (SELECT count(*) FROM dok WHERE dokkeyi = 1100) || ' ' || (SELECT count(*) FROM dva "
                    "WHERE dvadokkeyi = 1100) || ' ' || (SELECT count(*) FROM dvf WHERE dvfkeyi IN (610, 22600613)) "
                    "|| ' ' || (SELECT count(*) FROM dvs WHERE dvsdvakeyi = 63) || ' ' || (SELECT count(*) FROM pag "
                    "WHERE pagdokkeyi = 1100)");
    };
    const std::string before = rows();
    ASSERT_EQ(before, "1 2 2 2 1");
    DocParam param;
    param._nDokKey = 1100;
    param._nKavKey = 110;

    ScriptedFileRights::g_delete = 0;
    EXPECT_EQ(module->DeleteDocument(param), VESKNGERR_NO_PERMISSION);
    ScriptedFileRights::g_delete = 1;
    ASSERT_EQ(Text("SELECT dvfbenc FROM dvf WHERE dvfkeyi = 22600613"), "LAYOUT");
    EXPECT_EQ(module->DeleteDocument(param), doku::kErrLocked);
    param._nDvaKey = 63;
    EXPECT_EQ(module->DeleteDocumentVariant(param), doku::kErrLocked);
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(Requests("Del").empty());
    EXPECT_TRUE(std::filesystem::exists(Store() / "doc/610/v1"));

    Sql("UPDATE dvf SET dvfbenc = '' WHERE dvfkeyi = 22600613");
    ClientDvfMgr(factory).DropCached(nullptr);
    const std::string kavs = Text("SELECT group_concat(k, ' ') FROM (SELECT DISTINCT dvfkavkeyi AS k FROM dvf WHERE "
                                  "dvfkeyi IN (610, 22600613) ORDER BY dvfkeyi)");
    RecordedJobs jobs;
    jobs.documentJobs = {7001, 7002};
    // The jobs are found before anything goes; the job server deletes them while the deletion of
    // the rows is not committed yet, so another connection still sees every row then.
    jobs.atDelete = [&] { return rows() + " " + std::to_string(Requests("Del").size()); };
    const std::string collect = "collect 1100 [" + kavs + "]";
    const struct {
        const char *what;
        int32_t serverAnswer;
        bool pagesStay;
        std::vector<std::string> calls;
    } failures[] = {
        // A failing job server keeps the rows: the document stays whole with its jobs.
        {"the job server fails", 0xF0002, false, {collect, "delete 7001 7002 1"}},
        // The rows cannot all go: the job server is not asked and nothing is deleted.
        {"the rows cannot go", 0, true, {collect}},
    };
    for (const auto &c : failures) {
        SCOPED_TRACE(c.what);
        jobs.calls.clear();
        jobs.deleteAnswer = c.serverAnswer;
        if (c.pagesStay)
            Sql("CREATE TRIGGER keep_pages BEFORE DELETE ON pag BEGIN SELECT RAISE(ABORT, 'the pages stay'); END");
        EXPECT_NE(module->DeleteDocument(param), 0) << log.All();
        if (c.pagesStay)
            Sql("DROP TRIGGER keep_pages");
        EXPECT_EQ(jobs.calls, c.calls);
        EXPECT_EQ(rows(), before);
        EXPECT_TRUE(Requests("Del").empty());
        EXPECT_TRUE(std::filesystem::exists(Store() / "doc/610/v1"));
        EXPECT_TRUE(std::filesystem::exists(Store() / "docprv/990001"));
    }
    EXPECT_EQ(jobs.seenAtDelete, std::vector<std::string>{before + " 0"});

    jobs.calls.clear();
    jobs.seenAtDelete.clear();
    jobs.deleteAnswer = 0;
    EXPECT_EQ(module->DeleteDocument(param), 0) << log.All();
    EXPECT_EQ(jobs.seenAtDelete, std::vector<std::string>{before + " 0"});
    // The jobs of the deleted document are those of the project variants of its files.
    EXPECT_EQ(jobs.calls, (std::vector<std::string>{collect, "delete 7001 7002 1"}));
    // The stored files go once no row names them. The second variant's file was never stored:
    // its failed delete is left behind.
    EXPECT_EQ(Requests("Del"), (std::vector<std::string>{"Del doc 610", "Del docprv 990001", "Del docprv 990002",
                                                          "Del doc 22600613"}));
    EXPECT_EQ(rows(), "0 0 0 0 0");
    EXPECT_FALSE(std::filesystem::exists(Store() / "doc/610"));
    EXPECT_FALSE(std::filesystem::exists(Store() / "docprv/990001"));
    EXPECT_TRUE(g_shown.empty());
}

// A new document on the flyer's free pages 5 to 8 and a new layout variant of it: their rows, the
// template fetched from the file server, and each new file open in the host with its document
// slug. Then the flyer's own file remade from the template. A document without pages is not made.
TEST_F(ModDokuSaveTest, NewDocumentsAndLayoutVariantsAreMadeFromTheTemplateAndOpenWithTheirSlug) {
    DocParam param;
    param._nKatKey = 11;
    param._nKavKey = param._nContentKavKey = 110;
    param._nVgbKey = 21300001;
    param._nAbpKey = 5;
    param._nFirstPage = 0;
    param._nLastPage = 8;
    const std::string documents = Text("SELECT count(*) FROM dok");
    EXPECT_EQ(module->CreateDocument(param), 0);
    EXPECT_EQ(Text("SELECT count(*) FROM dok"), documents);
    EXPECT_EQ(param._nDvfKey, 0);
    EXPECT_TRUE(g_shown.empty());

    // The page placeholders of the new document are evaluated by the server, which reads the
    // document from its own copy of the database: the row the creation writes is put there too.
    const std::string next = Text("SELECT svwmkyi + 1 FROM svw WHERE svwtabc = 'dok'");
    const std::string serverDatabase = s_standin.Folder() + "/users.db";
    testsupport::RunSql(serverDatabase, "INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, doksnei, doksnli, "
                                        "dokvnrs, dokvgbkeyi) VALUES (" + next + ", 110, 11, 5, 8, 1, 21300001)");
    struct Forget {
        std::string database, key;
        ~Forget() { testsupport::RunSql(database, "DELETE FROM dok WHERE dokkeyi = " + key); }
    } forget{serverDatabase, next};
    param._nFirstPage = 5;
    ASSERT_EQ(param._aFieldValues.Add(ZTWString(u"first field")), 0);
    RecordedJobs jobs;
    EXPECT_EQ(module->CreateDocument(param), 0);
    KeepOpenDocuments();
    EXPECT_TRUE(g_shown.empty()) << log.All();
    ASSERT_NE(param._nDvfKey, 0);
    const std::string file = std::to_string(param._nDvfKey);
    const int32_t dok = std::stoi(Text("SELECT dvadokkeyi FROM dva, dvf WHERE dvakeyi = dvfdvakeyi AND dvfkeyi = " + file));
    const int32_t dva = std::stoi(Text("SELECT dvfdvakeyi FROM dvf WHERE dvfkeyi = " + file));
    EXPECT_EQ(Text("SELECT doksnei || '-' || doksnli || ' ' || dokvgbkeyi || ' ' || dokvf1c FROM dok WHERE dokkeyi = " +
                   std::to_string(dok) + " AND dokkavkeyi = 110"),
              "5-8 21300001 first field");
    // The new document's workflow starts in its project variant, and the job lists hear of it.
    EXPECT_EQ(jobs.calls, std::vector<std::string>{"start " + std::to_string(dok) + " [110] 1"});
    EXPECT_EQ(Requests("Get"), std::vector<std::string>{"Get templ 21300001"});
    IxUIDRef front;
    ASSERT_EQ(IxDocUtils::GetDocCount(), 1);
    ASSERT_TRUE(IxDocUtils::GetDocAt(0, front));
    DokSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(front, slug), 1);
    EXPECT_TRUE(slug == DokSlug(dok, dva, param._nDvfKey, 110, slug.version)) << slug.dokkey << " " << slug.dvfkey;
    VgbSlug templateSlug;
    EXPECT_NE(IxSlugUtils::GetSlugUnchecked(front, templateSlug), 1);
    Document *made = DocumentMgr(factory).FindDocument(dvfKeyObj(param._nDvfKey));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->IsMarked(1), 1);
    EXPECT_EQ(made->IsMarked(5), 1);

    // A second layout variant of the new document.
    DocParam variant;
    variant._nDokKey = dok;
    variant._nKavKey = 110;
    variant._nVgbKey = 21300001;
    variant._aName = u"Narrow";
    EXPECT_EQ(module->CreateDocumentVariant(variant), 0);
    KeepOpenDocuments();
    EXPECT_TRUE(g_shown.empty()) << log.All();
    ASSERT_NE(variant._nDvfKey, 0);
    EXPECT_NE(variant._nDvfKey, param._nDvfKey);
    EXPECT_EQ(Text("SELECT dvabezc FROM dva, dvf WHERE dvakeyi = dvfdvakeyi AND dvfkeyi = " +
                   std::to_string(variant._nDvfKey)),
              "Narrow");
    EXPECT_EQ(IxDocUtils::GetDocCount(), 2);

    // The flyer's file remade from the template: opened with its own slug and held by the editor.
    DocParam recover;
    recover._nDokKey = 1100;
    recover._nKavKey = recover._nContentKavKey = 110;
    recover._nDvaKey = 63;
    recover._nDvfKey = kFlyer;
    s_standin->Control("clear");
    EXPECT_EQ(module->RecoverDocumentVariant(recover), 0);
    KeepOpenDocuments();
    EXPECT_TRUE(g_shown.empty()) << log.All();
    // The template came with the first creation and is still in the cache; the stored file is
    // not fetched at all.
    EXPECT_TRUE(Requests("Get").empty());
    EXPECT_EQ(Holder(), "EDITOR");
    ASSERT_EQ(IxDocUtils::GetDocCount(), 3);
    IxUIDRef remade;
    ASSERT_EQ(SlugMarkInventory::FindOpenDocumentByDvfKey(dvfKeyObj(kFlyer), remade), 1);
    ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(remade, slug), 1);
    EXPECT_TRUE(slug == DokSlug(1100, 63, kFlyer, 110, 1));
}

// Pages added to the open flyer (working pages 1 to 4) may run up to the page before the first
// working page of the catalogue's next document; a page on that first page itself would belong
// to both, and the user is told the added pages will not be working pages.
TEST_F(ModDokuSaveTest, AddedPagesReachingTheNextDocumentsFirstWorkingPageAreTold) {
    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, doksnei, doksnli, dokvnrs, dokvgbkeyi) VALUES "
        "(1190, 110, 11, 7, 9, 1, 21300001)");
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    const std::vector<UID> spreads = host.driver.Spreads(db);
    ASSERT_FALSE(spreads.empty());
    const int32_t count = IxPageUtils::GetPageCount(document);
    ASSERT_LE(count, 6);
    if (count < 6)
        ASSERT_TRUE(host.driver.AddPages(db, spreads.back(), 1, 6 - count));
    ASSERT_EQ(IxPageUtils::GetPageCount(document), 6);
    EXPECT_EQ(module->CheckAddedPagesOverlap(document), 0) << log.All();
    EXPECT_TRUE(g_shown.empty()) << "the last page is the one before the next document's first";
    ASSERT_TRUE(host.driver.AddPages(db, spreads.back(), 1, 1));
    EXPECT_EQ(module->CheckAddedPagesOverlap(document), 0) << log.All();
    EXPECT_EQ(g_shown, std::vector<int16_t>{3});
}

// The template documents module with the flyer's template open as a template document.
class OpenTemplateModule : public ModVeskLayoutBase, public testsupport::VgbModuleDouble {
public:
    OpenTemplateModule() : ModVeskLayoutBase(1008) {}
    int32_t FindOpenTemplateDocument(const vgbKeyObj &key, IxUIDRef *) const override {
        return key.vgbkeyi == 21300001 ? 1 : 0;
    }
};

// With its template open as a template document, the flyer is remade from the template's local
// copy (with the editor's changes) and the file server is not asked; without that copy the user
// is told the file is missing and nothing opens.
TEST_F(ModDokuSaveTest, RecoveringAVariantWhoseTemplateIsOpenTakesTheOpenTemplatesLocalCopy) {
    OpenTemplateModule templates;
    DocTemplate *editing = nullptr;
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(21300001), 1, nullptr, &editing), 0) << log.All();
    ASSERT_NE(editing, nullptr);
    ZTWPath copy = DocumentFileMgr(factory).GetPath(21300001, 1, editing->GetLoadedVersion(), 0, 0);
    ASSERT_GT(copy.GetPartCount(), 0);
    if (copy.Exists())
        ASSERT_EQ(copy.Remove(), 0);
    DocParam recover;
    recover._nDokKey = 1100;
    recover._nKavKey = recover._nContentKavKey = 110;
    recover._nDvaKey = 63;
    recover._nDvfKey = kFlyer;
    s_standin->Control("clear");
    EXPECT_EQ(module->RecoverDocumentVariant(recover), 0);
    EXPECT_EQ(g_shown, std::vector<int16_t>{2});
    EXPECT_EQ(IxDocUtils::GetDocCount(), 0);
    EXPECT_TRUE(Requests("Get").empty());
    EXPECT_EQ(DocumentMgr(factory).FindDocument(dvfKeyObj(kFlyer)), nullptr);

    // The template editor's copy: seven pages, which the stored template does not have.
    IxUIDRef edited;
    ASSERT_EQ(IxDocUtils::NewDocument(600, 800, 7, edited), 0);
    opened.push_back(IxUIDRefToUIDRef(edited).GetDataBase());
    ASSERT_EQ(IxDocUtils::SaveDocumentToPath(edited, copy), 0);
    ASSERT_EQ(IxDocUtils::CloseDocument(edited), 0);
    g_shown.clear();
    EXPECT_EQ(module->RecoverDocumentVariant(recover), 0);
    KeepOpenDocuments();
    EXPECT_TRUE(g_shown.empty()) << log.All();
    EXPECT_TRUE(Requests("Get").empty());
    IxUIDRef remade;
    ASSERT_EQ(SlugMarkInventory::FindOpenDocumentByDvfKey(dvfKeyObj(kFlyer), remade), 1);
    EXPECT_EQ(IxPageUtils::GetPageCount(remade), 7);
    DokSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(remade, slug), 1);
    EXPECT_TRUE(slug == DokSlug(1100, 63, kFlyer, 110, 1));
    EXPECT_EQ(Holder(), "EDITOR");
}

// --- a layout variant saved from the open document ---

// The module's interactive side with its message receiver, which leaves the session's message
// manager again at the end.
class InteractiveSide {
public:
    explicit InteractiveSide(VeskLayoutAppImpl *app) {
        ui.SetApp(app);
        EXPECT_EQ(ui.Init(), 0);
    }
    ~InteractiveSide() {
        IxMsgEventManager *messages = IxMsgEventManager::Get();
        for (int32_t i = messages ? messages->GetCount() - 1 : -1; i >= 0; --i)
            if (auto *receiver = dynamic_cast<ModDokuUIMsgEventReceiver *>(messages->GetAt(i))) {
                messages->Unregister(receiver);
                delete receiver;
            }
    }
    ModDokuUI ui;
};

DocParam NewFlyerVariant(const char16_t *name) {
    DocParam param;
    param._nDokKey = 1100;
    param._nKavKey = 110;
    param._nVgbKey = 21300001;
    param._aName = ZTWString(name);
    return param;
}

// Saved as a new variant with its unsaved state: the copy names the new variant and the flyer
// keeps its own slug; another file's close leaves the creation waiting, the flyer's close opens
// the copy as the new variant's first version.
TEST_F(ModDokuSaveTest, AVariantSavedFromTheChangedFlyerOpensFromItsCopyOnlyOnceTheFlyerIsClosed) {
    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    InteractiveSide side(app.get());
    EXPECT_EQ(side.ui.CreateVariantFromOpenDoc(document, NewFlyerVariant(u"Late copy"), 1), 0);
    EXPECT_TRUE(g_shown.empty()) << log.All();
    const CreatedVariantInfo *pending = side.ui.GetCreatedVariant();
    ASSERT_NE(pending, nullptr);
    const int32_t made = pending->GetNewFileKey().dvfkeyi;
    const std::string key = std::to_string(made);
    EXPECT_EQ(pending->GetSourceFileKey().dvfkeyi, kFlyer);
    EXPECT_EQ(Text("SELECT dvabezc || ' ' || dvfkavkeyi FROM dva, dvf WHERE dvakeyi = dvfdvakeyi AND dvfkeyi = " + key),
              "Late copy 110");
    const int32_t variant = std::stoi(Text("SELECT dvfdvakeyi FROM dvf WHERE dvfkeyi = " + key));
    const ZTWPath first = DocumentFileMgr(factory).GetPath(made, 0, 0, 1100, 110);
    const std::filesystem::path copy = VfsLocalPath(ZTWPath(pending->GetCopyPath(), ZTWPath::PLATFORM_PATH_TYPE));
    EXPECT_EQ(copy.filename().string(), "Temp" + key + ".dku");
    EXPECT_EQ(copy.parent_path(), std::filesystem::path(VfsLocalPath(first)).parent_path());
    DokSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(document, slug), 1);
    EXPECT_TRUE(slug == DokSlug(1100, 63, kFlyer, 110, 1)) << "the flyer keeps its own slug";

    // Another file's close: the creation still waits, nothing is shown.
    FileMessage other(MessageIds::kDocumentFileStored, 601, ZTWString(u"k601v1.dku"), 1);
    ASSERT_EQ(other.Write(), 0);
    ASSERT_EQ(
        IxMsgEventManager::Get()->Deliver(MessageIds::kDocumentFileStored, other.GetBuffer(), nullptr, ZTWString()), 0);
    EXPECT_EQ(side.ui.GetCreatedVariant(), pending);
    EXPECT_TRUE(g_shown.empty());

    // The flyer's close as the host runs it: the core's close handler, then the scheduled close.
    ZTKeyArr recent;
    EXPECT_EQ(module->OnDocClosing(document, recent), 0) << log.All();
    host.driver.RunIdle();
    EXPECT_FALSE(host.driver.IsOpen(opened.back())) << "the save as a variant closes the flyer";
    ASSERT_EQ(Stored(MessageIds::kDocumentFileStored), 1);
    // The copy, no longer the flyer's file, names the new variant.
    {
        std::string reason;
        IDataBase *written = host.driver.Open(copy.string(), &reason);
        ASSERT_NE(written, nullptr) << copy << " " << reason;
        ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(UIDRefToIxUIDRef(UIDRef(written, written->GetRootUID())), slug), 1);
        EXPECT_TRUE(slug == DokSlug(1100, variant, made, 110, 0)) << slug.dvfkey << " v" << slug.version;
        host.driver.CloseDocument(written);
    }
    ASSERT_EQ(IxMsgEventManager::Get()->DeliverQueued(nullptr), 0);
    KeepOpenDocuments();
    EXPECT_TRUE(g_shown.empty()) << log.All();
    EXPECT_EQ(side.ui.GetCreatedVariant(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(copy)) << "the copy became the first version";
    EXPECT_TRUE(first.Exists()) << VfsLocalPath(first);
    IxUIDRef front;
    ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
    ZTWPath frontFile;
    ASSERT_EQ(IxDocUtils::GetDocFilePath(front, frontFile), 0);
    EXPECT_EQ(VfsLocalPath(frontFile), VfsLocalPath(first));
    ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(front, slug), 1);
    EXPECT_TRUE(slug == DokSlug(1100, variant, made, 110, 0)) << slug.dvfkey << " v" << slug.version;
}

// Saved as a variant without the unsaved state: no copy is written, and the cache's copy of the
// flyer's current version serves when the closed file's path is gone; with neither "File not
// found." is shown and nothing opens. A creation still waiting at logout is told, its copy kept.
TEST_F(ModDokuSaveTest, AVariantSavedWithoutTheUnsavedStateStartsFromTheFlyersStoredFile) {
    IxUIDRef document;
    ZTWPath local;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    InteractiveSide side(app.get());
    ZTKeyArr recent;
    const ZTWPath gone = servicestest::PathOf(cache.Local("gone.dku"));
    // The flyer saved as a variant and closed; the new variant file's key, 0 on failure. The
    // flyer shows its component frames in the second way, which the new variant takes over.
    const auto saveAndClose = [&](const char16_t *name, int32_t keepUnsaved) {
        if (Document *flyer = DocumentMgr(factory).FindDocument(dvfKeyObj(kFlyer)))
            flyer->SetOutputOptions(2);
        EXPECT_EQ(side.ui.CreateVariantFromOpenDoc(document, NewFlyerVariant(name), keepUnsaved), 0);
        const CreatedVariantInfo *pending = side.ui.GetCreatedVariant();
        if (pending) {
            const Document *made = DocumentMgr(factory).FindDocument(pending->GetNewFileKey());
            EXPECT_TRUE(made && made->GetOutputOptions() == 2);
        }
        EXPECT_EQ(module->OnDocClosing(document, recent), 0) << log.All();
        host.driver.RunIdle();
        IxMsgEventManager::Get()->RemoveQueued(MessageIds::kDocumentFileStored);
        return pending ? pending->GetNewFileKey().dvfkeyi : 0;
    };

    const int32_t plain = saveAndClose(u"Plain copy", 0);
    ASSERT_NE(plain, 0);
    const ZTWPath plainFirst = DocumentFileMgr(factory).GetPath(plain, 0, 0, 1100, 110);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(VfsLocalPath(plainFirst)).parent_path() /
                                         ("Temp" + std::to_string(plain) + ".dku")));
    EXPECT_TRUE(side.ui.GetCreatedVariant()->GetCopyPath().IsEmpty());
    side.ui.OpenCreatedVariant(gone, dvfKeyObj(kFlyer));
    KeepOpenDocuments();
    EXPECT_TRUE(g_shown.empty()) << log.All();
    EXPECT_EQ(side.ui.GetCreatedVariant(), nullptr);
    EXPECT_EQ(testsupport::FileBytes(VfsLocalPath(plainFirst)), testsupport::FileBytes(VfsLocalPath(local)));
    IxUIDRef front;
    ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
    DokSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(front, slug), 1);
    EXPECT_EQ(slug.dvfkey, plain);
    EXPECT_EQ(slug.version, 0);
    host.driver.CloseDocument(IxUIDRefToUIDRef(front).GetDataBase());

    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    const int32_t unopened = saveAndClose(u"Second copy", 0);
    ASSERT_NE(unopened, 0);
    ASSERT_TRUE(std::filesystem::remove(VfsLocalPath(local)));
    const int32_t before = IxDocUtils::GetDocCount();
    side.ui.OpenCreatedVariant(gone, dvfKeyObj(kFlyer));
    EXPECT_EQ(g_shown, std::vector<int16_t>{2}) << "File not found.";
    EXPECT_EQ(side.ui.GetCreatedVariant(), nullptr);
    EXPECT_EQ(IxDocUtils::GetDocCount(), before);
    EXPECT_FALSE(DocumentFileMgr(factory).GetPath(unopened, 0, 0, 1100, 110).Exists());

    g_shown.clear();
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(document, local));
    EXPECT_EQ(side.ui.CreateVariantFromOpenDoc(document, NewFlyerVariant(u"Third copy"), 1), 0);
    ASSERT_NE(side.ui.GetCreatedVariant(), nullptr);
    const std::string kept = VfsLocalPath(ZTWPath(side.ui.GetCreatedVariant()->GetCopyPath(), ZTWPath::PLATFORM_PATH_TYPE));
    side.ui.Logout();
    EXPECT_EQ(g_shown, std::vector<int16_t>{3}) << "the user is told the variant was not opened";
    EXPECT_EQ(side.ui.GetCreatedVariant(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
}

} // namespace mod_doku_save_test
