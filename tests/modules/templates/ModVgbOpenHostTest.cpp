// Opening, creating and recovering template documents on the headless host, on a copy of the demo
// database, the file server's templates and the local cache served from two folders.
#include "app/contracts/DocParam.h"
#include "app/core/MessageIds.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTStruct.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InUtilsRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/values/text/IxStyleInImpl.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxStyle.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "base/core/misc/ZTRealRect.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/LimitTextDefinition.h"
#include "base/core/container/ZTWStrArr.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "platform/hostsim/ui/HostTools.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "ix/objects/IxVorgaben.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "datamodel/thnData.h"
#include "host/ui/snapshots/InSnapShotRoutines.h"
#include "ix/window/IxSnapShotUtils.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "tests/managers/support/ShippedTexts.h"
#include "datamodel/ktyData.h"
#include "modules/templates/CompTemplateScanner.h"
#include "modules/templates/CmdTemplateStyles.h"
#include "modules/templates/CmdOpenPrepVgb.h"
#include "host/values/records/RkpSlug.h"
#include "base/core/container/ZTPtrArr.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/utils/IxStyleUtils.h"
#include "managers/objects/LStyle.h"
#include "managers/proxies/ClientStyleMgr.h"
#include "platform/sys/Memory.h"
#include "tests/support/TextStyleSet.h"
#include "tests/support/ObjectModelSlots.h"
#include "tests/support/ScopedSetting.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/vgbData.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/observers/InDocumentObserver.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "managers/impl/IDocumentFileMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/DocTemplate.h"
#include "host/values/records/TempDocSlug.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/ModVgb.h"
#include "modules/templates/ModVgbHooks.h"
#include "modules/templates/TemplateCopier.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "base/core/container/LBArray2.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "app/contracts/IModDokuUI.h"
#include "app/contracts/IModPictUI.h"
#include "app/core/ModuleIds.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/stlData.h"
#include "ix/storage/IxBldSlug.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/LBArray64.h"
#include "datamodel/plfData.h"
#include "ix/core/IxModuleManager.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyMessage.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "modules/templates/ModVgbDocDragReceiver.h"
#include "app/contracts/CompTemplateContext.h"
#include "modules/context/ModContext.h"
#include "managers/objects/StyleSelector.h"
#include "ix/core/IxSessionData.h"
#include "managers/objects/PlhFormat.h"
#include "managers/proxies/PlhFormatMgr.h"
#include "tests/support/FieldModuleDouble.h"
#include "tests/support/PictModuleDouble.h"
#include "ix/core/IxNotify.h"
#include "host/values/records/BriefingSlug.h"
#include "datamodel/thiData.h"
#include "datamodel/plfData.h"
#include "managers/objects/PlhFormat.h"
#include "managers/proxies/PlhFormatMgr.h"
#include "base/core/container/ZTKeyArr.h"
#include "modules/templates/ModVgbMsgEventReceiver.h"
#include "ix/core/IxMsgEventManager.h"
#include "plugin/VeskStartup.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/DokuUIModuleDouble.h"
#include "tests/support/PictUIModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/RasterModuleDouble.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mod_vgb_open_host_test {

using storagetest::StorageHost;
using testsupport::Narrow;

// The texts of the alerts raised so far, in order, with g_answer as the one reply given to each of
// them. Both are globals because the alert hook is a plain function. SetUp empties the list and
// sets the answer back to Yes, so a test that counts alerts for one step has to clear the list
// itself just before that step.
std::vector<std::string> g_asked;
int32_t g_answer = IxAlertYes;
// Installed in the alert slot by SetUp, so a question from the module neither blocks the run nor
// needs a user. Only the text is kept; the second string and the three numbers are dropped. A flow
// that asks twice gets the same reply both times, unless the test changes g_answer between its
// calls.
int32_t Recording(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_asked.push_back(Narrow(text));
    return g_answer;
}

// The component-template editor as the user would answer it: what it was given, and the row's
// name and OK or Cancel.
struct EditorSeen {
    // The job's mode as the module set it: the tests see 1 when a template is made from page items
    // and 4 when an existing one is read again.
    int32_t mode = 0;
    // Copied after Editor has written the scripted name into the row, so kypbezc here is
    // g_editorName and not the name the module passed in. The other columns are as the module
    // filled them.
    kypData row;
    // The keys of the templates whose names the editor is told are in use. When an existing
    // template is read again, its own key must be absent, otherwise keeping its name would count
    // as a clash.
    std::vector<int32_t> takenKeys;
    // The placeholders it was given (field ids) and how many formats they have in the items.
    std::vector<int64_t> placeholders;
    int32_t boxFormats = 0;
    // The paragraph styles of the text limits it was given.
    std::vector<std::string> limitStyles;
};
// The paragraph styles a text-limit definition allows, in order.
std::vector<std::string> LimitStyles(const LimitTextDefinition &limits) {
    // Reads the names into the library's array first and converts them afterwards, because the
    // expectations compare against vectors of plain strings. A definition without styles gives an
    // empty vector.
    ZTWStrArr names;
    limits.GetParaStyleNames(names);
    std::vector<std::string> out;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        out.push_back(Narrow(names[i]));
    return out;
}
// The editor's format tab keeps every format the items have, as a user taking them all would.
bool g_editorKeepsBoxFormats = false;
// One entry for each run of the scripted editor, cancelled and failing runs included. The fixture
// does not reset this list or the g_editor settings around it, so a test that uses them sets them
// first and clears the list before a step it wants to count.
std::vector<EditorSeen> g_editorJobs;
bool g_editorConfirms = true;
// A result other than 0 stands for an editor that failed or reported a cancel by code. Tests put
// it back to 0 straight after the calls concerned, since it would otherwise carry over into later
// tests.
int32_t g_editorResult = 0;
std::u16string g_editorName = u"Apple crate";
// Stands in for the modal editor and plays the user in one pass: it names the row, confirms or
// cancels, supplies placeholder formats, records what it was given and allows one more text style.
// The checks inside it are EXPECTs, so a failed one marks the test and the call still returns to
// the module normally.
int32_t Editor(ZTUnknown *, CompTemplateEditorJob &job) {
    job.row.kypbezc = ZTWString(g_editorName.c_str());
    job.confirmed = g_editorConfirms ? 1 : 0;
    // Three outcomes are possible. With the keep flag, all formats found in the items are taken
    // over. Without it, a confirmed job of mode 1 gets the single price format made below. In any
    // other case, such as mode 4 or a cancel, job.formats stays as the module passed it.
    if (g_editorKeepsBoxFormats && job.confirmed) {
        EXPECT_EQ(job.formats.CopyFrom(job.boxFormats), 0);
    } else if (job.mode == 1 && job.confirmed) {
        // The format the tab made for the price placeholder of the items.
        plfData price;
        // No master key is set in this row. The creation test later finds the format under the new
        // template's key, which shows that the module fills the key in once it has been assigned.
        price.plfmtys = 3;
        price.plftyps = 0x3243;
        price.plfoptc = ZTWString(u"<opening/>");
        price.plfcltc = ZTWString(u"<closing/>");
        EXPECT_EQ(job.formats.Add(price), 0);
    }
    if (g_editorResult != 0)
        job.confirmed = 1; // what a half-finished editor may leave: the result decides
    EditorSeen seen;
    // Taken before the extra style is added below, so the record shows what the module handed
    // over. For a template made and then read again, that is an empty list the first time and
    // "Body" the second time, while the stored list afterwards is "Body", "Caption".
    seen.limitStyles = LimitStyles(job.limits);
    // The user allows one more paragraph style each time.
    if (job.confirmed)
        EXPECT_EQ(job.limits.AddParaStyle(ZTWString(job.mode == 1 ? u"Body" : u"Caption")), 0);
    seen.mode = job.mode;
    seen.row = job.row;
    // The keys go into plain vectors because the job belongs to the caller, and the tests look at
    // the record after that call has returned.
    for (int32_t i = 0; i < job.names.GetCount(); ++i)
        seen.takenKeys.push_back(job.names.GetKeyAt(i));
    for (int32_t i = 0; i < job.placeholders.GetCount(); ++i)
        seen.placeholders.push_back(job.placeholders.GetKeyAt(i));
    seen.boxFormats = job.boxFormats.GetCount();
    g_editorJobs.push_back(seen);
    return g_editorResult;
}

// The application's progress display as lines "text percent".
class RecordingNotify : public IxNotify {
public:
    // Joins text and percentage into one line, for example "... (1 of 2) 50", so that a test can
    // check wording, order and number in a single comparison. Returning 0 reports success to the
    // caller.
    int32_t Notify(const char *text, int16_t value) override {
        lines.push_back(std::string(text) + " " + std::to_string(value));
        return 0;
    }
    std::vector<std::string> lines;
};

// Fills in just the component-template editor and leaves the other dialog entries at their
// defaults. It is meant for tests whose flows open no other dialog.
ModVgbPalettes EditorOnly() {
    ModVgbPalettes routines;
    routines.runCompTemplateEditor = Editor;
    return routines;
}

// The 4 selects the path form, and the same number is used when Put reads the text back out of a
// path. The two have to agree, or the double would copy from a differently written path.
ZTWPath PathOf(const std::string &text) {
    return ZTWPath(testsupport::Widen(text.c_str()), 4);
}

// The file server's template files as "<key>_<version>" in one folder, the local cache as
// "vgb<key>_<version>.ind" in another; a cached file is not fetched again.
class TemplateFiles : public domaindoubles::Double<IDocumentFileMgr> {
public:
    // The two folders are passed as text and kept by value, so the double does not depend on the
    // test's temporary strings. Both folders must exist before the first copy; SetUp creates them
    // just before constructing this object.
    TemplateFiles(ZTUnknown *context, std::string store, std::string cache)
        : Double(context), store(std::move(store)), cache(std::move(cache)) {}
    // Key 20 in version 3 gives "<cache>/vgb20_3.ind". The tests use this name both to plant files
    // and to check for them, so it has to match what GetPath and Get hand to the module.
    std::string Cached(int32_t key, int32_t version) const {
        return cache + "/vgb" + std::to_string(key) + "_" + std::to_string(version) + ".ind";
    }
    // Key 20 in version 3 gives "<store>/20_3", without prefix or extension. The different naming
    // keeps a server file from being mistaken for a cached one when a test looks for either.
    std::string Stored(int32_t key, int32_t version) const {
        return store + "/" + std::to_string(key) + "_" + std::to_string(version);
    }
    // Answers with the cache path whether or not a file is there, and fetches nothing. A caller
    // that needs the file itself goes through Get.
    ZTWPath GetPath(int32_t key, int32_t, int32_t version, int32_t, int32_t) override {
        return PathOf(Cached(key, version));
    }
    // Sets the path before any return, so the caller knows the cache path even when there is no
    // file. A cached file wins and gives FILE_EXISTS without a look at the server; otherwise a
    // missing server file gives the not-found code, and a present one is copied and gives 0. For
    // key 20 version 3 stored once, a first call returns 0 and a second one FILE_EXISTS.
    int32_t Get(int32_t key, int32_t type, ZTWPath &path, int32_t &madeFromOther, int32_t version, int32_t, int32_t,
                int32_t, const ZTKeyArr *) override {
        madeFromOther = 0;
        EXPECT_EQ(type, 1) << "a template file";
        path = PathOf(Cached(key, version));
        if (std::filesystem::exists(Cached(key, version)))
            return ZTErr::FILE_EXISTS;
        if (!std::filesystem::exists(Stored(key, version)))
            return VESKNGERR_VFS_TEMPLATE_NOTFOUND;
        // Reached only when the cached file does not exist. That matters because this form of
        // copy_file treats an existing target as an error.
        std::filesystem::copy_file(Stored(key, version), Cached(key, version));
        return 0;
    }
    // Takes the file the module names and stores it under key and version. Overwriting is allowed,
    // so storing the same version twice replaces the file instead of failing.
    int32_t Put(int32_t key, int32_t type, const ZTWPath &path, int32_t version, int32_t, int32_t, int32_t, int32_t,
                int32_t) override {
        EXPECT_EQ(type, 1);
        std::filesystem::copy_file(Narrow(path.GetPathText(4)), Stored(key, version),
                                   std::filesystem::copy_options::overwrite_existing);
        return 0;
    }
    // Drops the cached copy as well as the stored one, since a cached file left behind would still
    // satisfy Get. The result depends on the stored file alone: a key that was merely cached gives
    // FILE_NOTFOUND even though its copy is gone.
    int32_t Del(int32_t key, int32_t, int32_t version, int32_t) override {
        std::filesystem::remove(Cached(key, version));
        return std::filesystem::remove(Stored(key, version)) ? 0 : ZTErr::FILE_NOTFOUND;
    }
    std::string store, cache;
};

class ModVgbOpenHostTest : public demosession::EditorSession {
protected:
    // Builds the scene from the bottom up: session and demo database, then the two folders, the
    // file double, and last the app and the module that use them. The order matters, because the
    // module reaches the file manager through the factory and must find the double there instead
    // of the real one.
    void SetUp() override {
        // A fatal assertion in the base class only returns from the base function. The check that
        // follows stops this set-up from going on with a session that was not built.
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        std::filesystem::create_directories(folder.Local("store"));
        std::filesystem::create_directories(folder.Local("cache"));
        // Made with a plain new because the registry takes it over in the next statement. The raw
        // pointer kept in the fixture is for building paths and must not be deleted here.
        files = new TemplateFiles(ObjectModel(), folder.Local("store"), folder.Local("cache"));
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentFileMgr::kInterfaceId, files), 0);
        app = std::make_unique<modtest::FactoryApp>(factory);
        module.SetApp(app.get());
        alerts.Fill(Recording);
        g_asked.clear();
        g_answer = IxAlertYes;
    }
    // Closes what the test left open while the session, the slots and the module still exist; the
    // fixture's members are destroyed only after this function. The list is gathered before the
    // first close, so closing does not disturb the loop. Slots a test set up in its own body are
    // already gone by now.
    void TearDown() override {
        IxUIDRefList open;
        IxDocUtils::GetOpenDocuments(open);
        for (int32_t i = 0; i < open.GetCount(); ++i)
            EXPECT_EQ(IxDocUtils::CloseDocument(*open.GetAt(i)), 0);
        EditorSession::TearDown();
    }
    // A saved host document with a document slug and a template slug of generation version 2.
    void StoreFile(const std::string &path) {
        // The slug values are chosen to differ from those a test opens. A file stored for template
        // 20 version 3 still says template 999, version 9, so a right key after the open proves
        // that the module rewrote it, while the generation version 2 can be seen to survive.
        IDataBase *db = host.driver.NewDocument("stored");
        ASSERT_NE(db, nullptr);
        const IxUIDRef doc = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
        DokSlug dok(5, 6, 7, 8, 1);
        VgbSlug vgb(999, 9, 2);
        ASSERT_EQ(IxSlugUtils::SetSlug(doc, dok), 0);
        ASSERT_EQ(IxSlugUtils::SetSlug(doc, vgb), 0);
        // The slugs are set before the save because they have to be in the file; the document
        // itself is closed right after, so it does not appear in a later list of open documents.
        ASSERT_EQ(IxDocUtils::SaveDocumentToPath(doc, PathOf(path)), 0);
        host.driver.CloseDocument(db);
    }
    // Opens the loading flyer from its stored file, with stored layouts for its templates.
    void OpenFlyer(IxUIDRef &doc) {
        // Gives the two component templates a stored layout row of one zero byte. The load
        // completes the variant rows of the templates from such layouts, and tests that need real
        // content write it over this later.
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (10000030, 1, 0, X'00'), "
            "(10000031, 1, 0, X'00')");
        // StoreFile stops with fatal assertions, which end that function alone. The wrapper passes
        // the stop on, and callers of OpenFlyer wrap it the same way for the same reason.
        ASSERT_NO_FATAL_FAILURE(StoreFile(files->Stored(10000010, 3)));
        ASSERT_EQ(module.OpenTemplate(Job(10000010), doc), 0) << log.All();
    }
    std::string Holder(int32_t key) {
        // A template that nobody holds has NULL in this column. IFNULL turns that into an empty
        // string, so "free" can be compared like a user name.
        return Text("SELECT IFNULL(vgbbenc, '') FROM vgb WHERE vgbkeyi = " + std::to_string(key));
    }
    static DocParam Job(int32_t key) {
        DocParam job;
        job._nVgbKey = key;
        return job;
    }
    // A missing slug is reported as a test failure, yet a default slug is still returned, so the
    // comparison at the call site also runs and shows its values.
    static VgbSlug SlugOf(const IxUIDRef &doc) {
        VgbSlug slug;
        EXPECT_EQ(IxSlugUtils::GetSlugUnchecked(doc, slug), 1);
        return slug;
    }
    static bool HasDokSlug(const IxUIDRef &doc) {
        DokSlug slug;
        return IxSlugUtils::GetSlugUnchecked(doc, slug) == 1;
    }

    // The start-up table's makers (the page items' attributes among them); the slots below are
    // the test's own.
    struct Boot {
        // Declared ahead of the slots below. Members are built in declaration order and destroyed
        // in reverse, so start-up runs before the slots are filled with the test's own tables, and
        // shutdown runs after those have been given up again.
        Boot() { VeskStartup(); }
        ~Boot() { VeskShutdown(); }
    } boot;
    hosttest::SessionSlots session;
    storagetest::StorageHost host;
    // From here on, each slot holds one table of host routines for the length of a test and
    // restores what was there before. The module's calls to slugs, documents, styles and stories
    // thereby end up in the headless host instead of an installed application.
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ObjectModelSlots objects;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxStyle>> styleValues{IxStyleHostSlot, IxStyleInImplFamily};
    testsupport::ScopedSlot<IxStoriesFacadeHost> storiesFacade{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, InUtilsRoutines};
    testsupport::ScopedSlot<IxSnapShotHost> snapshots{IxSnapShotHostSlot, InSnapShotUtilsRoutines};
    // Makes the code under test take its branches for the host application; the previous setting
    // returns when the fixture is destroyed.
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    // Declared without a routine. SetUp fills it with the recording function once the session
    // stands.
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot};
    // Placed before the app and the module, so the folder is removed after both have been
    // destroyed and nothing that might use its files is left.
    testsupport::TempFolder folder{"vesk-vgb-open"};
    TemplateFiles *files = nullptr; // the registry owns it
    // Must stay above the module: the module keeps the raw pointer given to SetApp, and reverse
    // destruction then ends the module before the app.
    std::unique_ptr<modtest::FactoryApp> app;
    ModVgb module;
};

// Walks through the ways OpenTemplate can end: a file fetched from the server, a normal template
// without a file, and a General Template without one, which is made new. The hold column in the
// database is checked after each, because a hold left behind would lock other users out.
TEST_F(ModVgbOpenHostTest, AStoredTemplateOpensFromTheCacheAndOnesWithoutAFileOpenNewOrLeaveTheTemplateFree) {
    // Flyer A4, version 3, stored on the server.
    StoreFile(files->Stored(20, 3));
    IxUIDRef doc;
    // The cache is empty here, so Get copies the server file and returns 0. The slug read
    // afterwards shows what the open rewrites: key 999 becomes 20 and version 9 becomes 3, while
    // generation version 2 is kept.
    ASSERT_EQ(module.OpenTemplate(Job(20), doc), 0) << log.All();
    ASSERT_TRUE(doc.IsValid());
    EXPECT_TRUE(std::filesystem::exists(files->Cached(20, 3))) << "fetched into the cache";
    const VgbSlug slug = SlugOf(doc);
    EXPECT_EQ(slug.vgbkey, 20);
    EXPECT_EQ(slug.version, 3);
    EXPECT_EQ(slug.genversion, 2) << "the generation version stays";
    EXPECT_FALSE(HasDokSlug(doc));
    EXPECT_EQ(Holder(20), "EDITOR");
    // Listed as open, it is found by its template; a second document of the template is not
    // the one found.
    ASSERT_EQ(module.AddOpenDocument(doc), 0);
    // Both listed documents now carry template 20. The lookup gives the one listed first; once
    // that is removed from the list, the same lookup gives this one, so a lookup does not depend
    // on a single entry per template.
    IDataBase *second = host.driver.NewDocument("second");
    const IxUIDRef other = UIDRefToIxUIDRef(UIDRef(second, second->GetRootUID()));
    VgbSlug same(20, 3, 0);
    ASSERT_EQ(IxSlugUtils::SetSlug(other, same), 0);
    ASSERT_EQ(module.AddOpenDocument(other), 0);
    IxUIDRef found;
    EXPECT_EQ(module.FindOpenTemplateDocument(vgbKeyObj(20), &found), 1);
    EXPECT_EQ(IxUIDRefToUIDRef(found).GetDataBase(), IxUIDRefToUIDRef(doc).GetDataBase());
    // For a template without a listed document the result is 0 and the reference is reset. Had it
    // kept the earlier document, a caller that ignored the result would go on working in the wrong
    // one.
    EXPECT_EQ(module.FindOpenTemplateDocument(vgbKeyObj(21), &found), 0);
    EXPECT_FALSE(found.IsValid());
    module.RemoveOpenDocument(doc);
    EXPECT_EQ(module.FindOpenTemplateDocument(vgbKeyObj(20), &found), 1);
    EXPECT_EQ(IxUIDRefToUIDRef(found).GetDataBase(), second);

    // A normal template without a file: the server's error, and the template is free again.
    EXPECT_EQ(module.OpenTemplate(Job(22), doc), VESKNGERR_VFS_TEMPLATE_NOTFOUND);
    EXPECT_FALSE(doc.IsValid());
    EXPECT_EQ(Holder(22), "");

    // A General Template of version 1 without a file: a new letter page, saved under its cache
    // path, marked as made new.
    Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES "
        "(9810101, 1, 0, ' <General Template>', 1, NULL, 0)");
    ASSERT_EQ(module.OpenTemplate(Job(9810101), doc), 0) << log.All();
    ASSERT_TRUE(doc.IsValid());
    EXPECT_EQ(SlugOf(doc).vgbkey, 9810101);
    EXPECT_EQ(SlugOf(doc).version, 1);
    EXPECT_TRUE(std::filesystem::exists(files->Cached(9810101, 1))) << "saved so that it has a file";
    // Looks in the editing set, which is what the second argument 1 selects throughout these
    // tests. The mark is how later steps can tell a template that was just made from one loaded
    // from a file.
    DocTemplate *made = DocTemplateMgr(factory).FindTemplate(vgbKeyObj(9810101), 1);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsMarked(4));
    EXPECT_EQ(Holder(9810101), "EDITOR");

    // The shown form keeps the alert and returns 0.
    EXPECT_EQ(module.OpenTemplateDocument(Job(22)), 0);
}

// Recovery is checked with a row of version 7 and cached files of versions 5 and 3. The higher of
// the two is proposed; after Yes it is copied to the name of version 7 and opened. The second half
// makes a new template, which likewise needs a cached file before it can be worked in.
TEST_F(ModVgbOpenHostTest, RecoveryTakesTheNewestCachedVersionAfterTheQuestionAndANewTemplateGetsItsFile) {
    Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES "
        "(9810102, 1, 0, 'Recovered', 7, NULL, 0)");
    // Version 5 is planted before version 3, so a search that simply kept the last file it met
    // would propose 3 and fail the text check below.
    StoreFile(files->Cached(9810102, 5));
    StoreFile(files->Cached(9810102, 3));
    g_answer = IxAlertNo;
    // After No the call gives the cancel code and leaves no file of version 7. The later Yes run
    // would otherwise find that file and prove nothing.
    EXPECT_EQ(module.RecoverTemplateDocument(Job(9810102)), ZTErr::CMDCANC);
    ASSERT_EQ(g_asked.size(), 1u);
    EXPECT_NE(g_asked[0].find("has the version number 5 (current: 7)"), std::string::npos) << g_asked[0];
    EXPECT_FALSE(std::filesystem::exists(files->Cached(9810102, 7)));

    g_answer = IxAlertYes;
    EXPECT_EQ(module.RecoverTemplateDocument(Job(9810102)), 0) << log.All();
    EXPECT_TRUE(std::filesystem::exists(files->Cached(9810102, 7))) << "version 5 copied over version 7";
    EXPECT_EQ(Holder(9810102), "EDITOR") << "and opened";

    // Nothing above version 0 in the cache.
    g_asked.clear();
    // A file of version 0 does exist, so the message checked below shows that such a file does not
    // count as a version worth recovering. Template 22 has no other cached file.
    StoreFile(files->Cached(22, 0));
    EXPECT_EQ(module.RecoverTemplateDocument(Job(22)), ZTErr::CMDCANC);
    ASSERT_EQ(g_asked.size(), 1u);
    EXPECT_NE(g_asked[0].find("does not exist in your cache directory"), std::string::npos) << g_asked[0];

    // A new template filed into a folder, from a new letter page.
    Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES "
        "(9810001, 0, 0, 'Top', 1, 3, 17, 0)");
    // The job names a catalogue type, a folder and a title, but no template key: the key comes out
    // of the creation and is read back from the database by title.
    DocParam job;
    job._nKtyKey = 1;
    job._nHirKey = 9810001;
    job._aName = ZTWString(u"Fresh template");
    EXPECT_EQ(module.CreateTemplateDocument(job), 0);
    const std::string key = Text("SELECT vgbkeyi FROM vgb WHERE vgbbezc = 'Fresh template'");
    ASSERT_FALSE(key.empty()) << log.All();
    const int32_t made = std::stoi(key);
    // The version is read from the row and not assumed, so the cache check stays right whatever
    // version a new template starts with.
    const int32_t version = std::stoi(Text("SELECT vgbvnrs FROM vgb WHERE vgbkeyi = " + key));
    EXPECT_TRUE(std::filesystem::exists(files->Cached(made, version)));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ohz WHERE ohzhirkeyi = 9810001 AND ohztyps = 17 AND ohzobjkeyi = " + key),
              "1");
    IxUIDRefList open;
    // The document is searched by its slug because the creating call hands back no reference to
    // it. Several documents may be open at this point, among them the recovered one.
    IxDocUtils::GetOpenDocuments(open);
    bool found = false;
    for (int32_t i = 0; i < open.GetCount(); ++i) {
        VgbSlug slug;
        if (IxSlugUtils::GetSlugUnchecked(*open.GetAt(i), slug) == 1 && slug.vgbkey == made) {
            found = true;
            // A new template has taken nothing over from a General Template yet, so its generation
            // version starts at 0.
            EXPECT_EQ(slug.genversion, 0);
            EXPECT_FALSE(HasDokSlug(*open.GetAt(i)));
        }
    }
    EXPECT_TRUE(found) << "the new template's document is open";
    // Nothing without a name.
    job._aName = ZTWString();
    // The call answers 0 with an empty name too, so the number of rows is the evidence that
    // nothing was created.
    const std::string before = Text("SELECT COUNT(*) FROM vgb");
    EXPECT_EQ(module.CreateTemplateDocument(job), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM vgb"), before);
}

// A copy needs rows in the database and a file on the server, and neither may be left without the
// other. The test makes one, tries to delete it while it is in use, deletes it, and then copies
// from a source that has no file.
TEST_F(ModVgbOpenHostTest, ADuplicateGetsTheSourcesFileUnderItsOwnKeyAndOneWithoutASourceFileLeavesNothing) {
    StoreFile(files->Stored(20, 3));
    // The key in the job is the source and the name belongs to the copy. The same job object is
    // used again further down with another name and a cluster.
    DocParam job = Job(20);
    job._aName = ZTWString(u"Flyer copy");
    EXPECT_EQ(module.DuplicateTemplateDocument(job), 0);
    EXPECT_TRUE(g_asked.empty()) << (g_asked.empty() ? "" : g_asked[0]) << log.All();
    const std::string key = Text("SELECT vgbkeyi FROM vgb WHERE vgbbezc = 'Flyer copy'");
    ASSERT_FALSE(key.empty());
    const int32_t made = std::stoi(key);
    const int32_t version = std::stoi(Text("SELECT vgbvnrs FROM vgb WHERE vgbkeyi = " + key));
    EXPECT_TRUE(std::filesystem::exists(files->Stored(made, version))) << "stored on the server";
    EXPECT_EQ(Holder(made), "EDITOR");
    IxUIDRefList open;
    IxDocUtils::GetOpenDocuments(open);
    // Exactly one document is open, so the source is not left open beside its copy. The slug then
    // has to name the new key and version, although the file came from template 20.
    ASSERT_EQ(open.GetCount(), 1);
    EXPECT_EQ(SlugOf(*open.GetAt(0)).vgbkey, made);
    EXPECT_EQ(SlugOf(*open.GetAt(0)).version, version);
    EXPECT_FALSE(HasDokSlug(*open.GetAt(0)));

    // A copy a document is laid out with is refused and keeps its stored file.
    Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, doksnei, doksnli) VALUES (9870001, 0, 0, " +
        key + ", 0, 0)");
    g_asked.clear();
    // The refusal is shown to the user and the call still gives 0, so the row and the stored file
    // have to be looked at to know whether anything was deleted.
    EXPECT_EQ(module.DeleteTemplateDocument(Job(made)), 0);
    ASSERT_EQ(g_asked.size(), 1u) << "the refusal is shown once";
    EXPECT_EQ(Text("SELECT COUNT(*) FROM vgb WHERE vgbkeyi = " + key), "1");
    EXPECT_TRUE(std::filesystem::exists(files->Stored(made, version))) << "the file stays with its rows";
    Sql("DELETE FROM dok WHERE dokkeyi = 9870001");
    g_asked.clear();

    // The copy deleted again by its own holder: its rows first, then its stored file.
    EXPECT_EQ(module.DeleteTemplateDocument(Job(made)), 0) << log.All();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM vgb WHERE vgbkeyi = " + key), "0");
    EXPECT_FALSE(std::filesystem::exists(files->Stored(made, version)));
    // A second delete finds no row and says so, once: the dialog is left nothing to show.
    EXPECT_EQ(module.DeleteTemplateDocument(Job(made)), 0);
    ASSERT_EQ(g_asked.size(), 1u) << "the error is shown";

    // Into a cluster from a global template: the localisation question.
    g_asked.clear();
    g_answer = IxAlertNo;
    job._aName = ZTWString(u"Flyer cluster copy");
    // The source belongs to no cluster and the copy is to go into cluster 7, which is what raises
    // the question about localising the copied component templates. Only the first recorded text
    // is compared, so further alerts in this step would not matter.
    job._nCltKey = 7;
    EXPECT_EQ(module.DuplicateTemplateDocument(job), 0);
    ASSERT_FALSE(g_asked.empty());
    EXPECT_EQ(g_asked[0], "Do you want the copied global component templates to be localized?");

    // A source without a file: no copy stays behind.
    g_asked.clear();
    // Counting all rows as well as those with the new name also catches a copy left behind under
    // some other name.
    const std::string before = Text("SELECT COUNT(*) FROM vgb");
    DocParam poster = Job(22);
    poster._aName = ZTWString(u"Poster copy");
    EXPECT_EQ(module.DuplicateTemplateDocument(poster), 0);
    EXPECT_EQ(g_asked.size(), 1u) << "the error is shown";
    EXPECT_EQ(Text("SELECT COUNT(*) FROM vgb WHERE vgbbezc = 'Poster copy'"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM vgb"), before);
}

// One template is protected by an element layout and the other is not. Deleting works on the
// editing set and on the slugs of placed items at once, so undo and redo have to move both
// together; a save between them shows that the restored rows are complete enough to be written.
TEST_F(ModVgbOpenHostTest, AComponentTemplateThatAnElementLayoutUsesStaysAndAnUnusedOneGoesWithUndoAndRedo) {
    // The loading flyer, open for editing: template 10000031 is used by an element layout,
    // template 10000030 has rows of variant types 10000002 and 10000003.
    // The load completes the generic templates' variant rows from their stored layouts.
    Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (10000030, 1, 0, X'00'), "
        "(10000031, 1, 0, X'00')");
    // An element layout 9810201 of the flyer and one entry in it that points to component template
    // 10000031. This entry alone makes the first deletion below end in a refusal.
    Sql("INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, "
        "rafbfls) VALUES (9810201, 10000010, 0, 'Flyer layout', 1, 40, 30, 0, 0, 0)");
    Sql("INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES "
        "(9810202, 9810201, 0, 10000031, 1, 0, 0)");
    StoreFile(files->Stored(10000010, 3));
    IxUIDRef doc;
    ASSERT_EQ(module.OpenTemplate(Job(10000010), doc), 0) << log.All();
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    // The document observer keeps the commands for undo, as the document responder attaches it.
    InterfacePtr<IObserver> observer(
        static_cast<IObserver *>(db->Instantiate(db->GetRootUID(), hostid::kInterface_AD00A)));
    ASSERT_TRUE(observer);
    // Without an attached observer the undo further down would give the slugs back through the
    // host but leave the rows of the editing set deleted.
    observer->AutoAttach();
    // Detaches on every way out of the test, an early return by ASSERT included. It is declared
    // after the observer pointer and therefore runs before that pointer is released and before
    // TearDown closes the document.
    struct Detach {
        IObserver *observer;
        ~Detach() { observer->AutoDetach(); }
    } detach{observer.get()};
    const UID layer = host.driver.LayerOf(db);
    const UID a = host.driver.Frame(db, layer, PMRect(0, 0, 50, 50));
    const UID b = host.driver.Frame(db, layer, PMRect(60, 0, 110, 50));
    // Both frames get the slug of the template that will be deleted. Deletion has to clear them,
    // or the items would stay tied to a template that no longer exists.
    KypSlug twin(10000030, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(db, a), twin), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(db, b), twin), 0);
    ClientCompTemplateMgr templates(factory);
    // Asks with a last argument of 1, which also returns rows marked as deleted, so state 4 can be
    // seen. The same lookup with 0 gives nullptr for such a row, as a check below shows. The value
    // -1 stands for no row at all.
    auto state = [&](int32_t key, int32_t variant) {
        const CompTemplate *found = templates.GetCompTemplate(kypKeyObj(key, variant), 1, 1);
        return found ? found->GetState() : -1;
    };
    auto slugged = [&](UID item) {
        KypSlug slug;
        return IxSlugUtils::GetSlug(StorageHost::Handle(db, item), slug) == 1;
    };
    ASSERT_NE(state(10000031, 0), -1) << "loaded for editing";
    ASSERT_NE(state(10000030, 10000002), -1);
    ASSERT_NE(state(10000030, 10000003), -1);

    // The refusal is told through the alert and the call answers 0. The check of the state
    // afterwards is what proves that the row was left alone.
    EXPECT_EQ(module.DeleteCompTemplates(doc, vgbKeyObj(10000010), kypKeyObj(10000031, 0)), 0);
    ASSERT_EQ(g_asked.size(), 1u);
    EXPECT_EQ(g_asked[0],
              "The component template cannot be deleted because it is used by at least one element layout.");
    EXPECT_NE(state(10000031, 0), 4) << "nothing deleted";

    // A template of a variant type goes with all its rows (the load gave it one per variant type
    // of the catalogue type); its placed items keep no slug.
    EXPECT_EQ(module.DeleteCompTemplates(doc, vgbKeyObj(10000010), kypKeyObj(10000030, 10000002)), 0) << log.All();
    EXPECT_EQ(state(10000030, 10000002), 4);
    EXPECT_EQ(state(10000030, 10000003), 4);
    EXPECT_EQ(templates.GetCompTemplate(kypKeyObj(10000030, 10000002), 1, 0), nullptr);
    EXPECT_FALSE(slugged(a));
    EXPECT_FALSE(slugged(b));
    EXPECT_TRUE(host.driver.Undo(db));
    EXPECT_NE(state(10000030, 10000002), 4) << "undo restores them";
    EXPECT_NE(state(10000030, 10000003), 4);
    EXPECT_TRUE(slugged(a)) << "and the host undo the slugs";
    // Saved while the deletion is undone. If undo had restored the state of just one row, the
    // count of 2 in the table would fail here.
    ASSERT_EQ(DocTemplateMgr(factory).SaveTemplate(vgbKeyObj(10000010)), 0) << log.All();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM kyp WHERE kypkeyi = 10000030"), "2")
        << "the save after the undo keeps both rows";
    EXPECT_TRUE(host.driver.Redo(db));
    EXPECT_EQ(state(10000030, 10000002), 4) << "redo deletes them again";
    EXPECT_EQ(state(10000030, 10000003), 4);
    EXPECT_NE(state(10000031, 0), 4);
}

// Follows the instance numbers through the whole test: starting from 4, two placements take 4 and
// 5, the drop takes 6 and the last placement 7. All items of one placement share a number, which
// is how the checks tell the placements apart.
TEST_F(ModVgbOpenHostTest, PlacingATemplateTwiceGivesConsecutiveInstancesUndoTakesOneAwayAndItLandsOnTheShownPage) {
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    InterfacePtr<IObserver> observer(
        static_cast<IObserver *>(db->Instantiate(db->GetRootUID(), hostid::kInterface_AD00A)));
    ASSERT_TRUE(observer);
    observer->AutoAttach();
    struct Detach {
        IObserver *observer;
        ~Detach() { observer->AutoDetach(); }
    } detach{observer.get()};

    // The template's layout: two frames drawn on the first page of a scratch document, stored
    // as the template's content.
    IDataBase *scratch = host.driver.NewDocument("drawn");
    const UID layer = host.driver.LayerOf(scratch);
    // The frames below are positioned relative to this page's origin. Their stored place thus
    // becomes (10, 10) on the page wherever the host puts the page on its spread, and the last
    // check of the test expects exactly that corner.
    const UID page = host.driver.Pages(scratch, host.driver.Spreads(scratch)[0])[0];
    ZTRealPoint origin;
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(StorageHost::Handle(scratch, page), origin), 0);
    IxUIDRefList drawn;
    for (double left : {10.0, 70.0})
        ASSERT_EQ(
            drawn.Add(StorageHost::Handle(scratch, host.driver.TextFrame(scratch, layer,
                                                                         PMRect(origin.x + left, origin.y + 10,
                                                                                origin.x + left + 50, origin.y + 60)))),
            0);
    IxLayObj layout;
    // Turns the two frames, 50 wide and 20 apart, into one layout object. It is serialised next in
    // the form in which a template keeps its content.
    ASSERT_EQ(IxLayObjUtils::GetLayObj(drawn, layout, 1, 0, nullptr, nullptr), 0);
    ZTBinary bytes;
    ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*layout.GetData(), bytes), 0);
    const kypKeyObj plain(10000031, 0);
    CompTemplate *stored = ClientCompTemplateMgr(factory).GetCompTemplate(plain, 1, 0);
    ASSERT_NE(stored, nullptr);
    // The empty bitmap leaves the template without a thumbnail, the starting state needed to see
    // that the first placement draws one.
    ASSERT_EQ(stored->WriteContentAndThumbnail(bytes, ZTBitMapRef()), 0);

    ASSERT_EQ(module.SetNextInstance(vgbKeyObj(10000010), 4), 0);
    // Without a thumbnail the first placement draws one; the second leaves it alone.
    auto thumbnail = [&] {
        ZTBitMapRef picture;
        const int32_t rc = ThumbnailMgr(factory).GetThumbnailBitmap(thnKeyObj(10000031, 4, 0), 0, picture, 0);
        const void *drawn = rc == 0 && !picture.IsEmpty() ? static_cast<const void *>(picture.GetBitMap()) : nullptr;
        picture.Release();
        picture.Detach();
        return drawn;
    };
    ASSERT_EQ(thumbnail(), nullptr);
    testsupport::ScopedSlot<IxLayoutFacadeHost> tools{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    // The host's text tool taken before the placement.
    ASSERT_TRUE(hostsim::ui::HostTools::Get().SetActiveTool(0x1D010, 0x1D303));
    ASSERT_EQ(IxLayoutUtils::GetActiveToolKinds(), 2);
    EXPECT_EQ(module.PlaceCompTemplate(doc, vgbKeyObj(10000010), plain), 0) << log.All();
    EXPECT_TRUE(IxLayoutUtils::IsToolActive(1)) << "the selection tool for the placed items";
    const void *first = thumbnail();
    EXPECT_NE(first, nullptr) << "drawn from the placed items";
    EXPECT_EQ(module.PlaceCompTemplate(doc, vgbKeyObj(10000010), plain), 0) << log.All();
    EXPECT_EQ(thumbnail(), first);
    EXPECT_EQ(module.GetNextInstance(vgbKeyObj(10000010)), 6);
    // Counts the placed items under each instance number. The layout has two frames, so two
    // placements give {4: 2, 5: 2}; a number shared by both placements would show up as {4: 4}.
    auto instances = [&]() {
        std::map<int32_t, int32_t> count;
        IxUIDRefList placed;
        if (CompTemplateScanner::FindPlacedTemplate(doc, 10000031, placed))
            for (int32_t i = 0; i < placed.GetCount(); ++i) {
                InstSlug slug;
                EXPECT_EQ(IxSlugUtils::GetSlug(*placed.GetAt(i), slug), 1);
                ++count[slug.key];
            }
        return count;
    };
    EXPECT_EQ(instances(), (std::map<int32_t, int32_t>{{4, 2}, {5, 2}}));
    // One undo takes both frames of the second placement away, so a placement is a single step.
    // Its number is not handed out again: the drop further down gets 6, not 5.
    EXPECT_TRUE(host.driver.Undo(db));
    EXPECT_EQ(instances(), (std::map<int32_t, int32_t>{{4, 2}})) << "undo takes the second placement away";

    // A template that is not open is not placed and uses no number.
    EXPECT_EQ(module.PlaceCompTemplate(doc, vgbKeyObj(20), plain), 0);
    EXPECT_EQ(module.GetNextInstance(vgbKeyObj(20)), 0);

    // Dropped: on the page at the point, with the next number.
    EXPECT_EQ(module.PlaceCompTemplateAt(doc, vgbKeyObj(10000010), plain, 1, ZTRealPoint(200, 300)), 0) << log.All();
    IxUIDRefList all, dropped;
    ASSERT_TRUE(CompTemplateScanner::FindPlacedTemplate(doc, 10000031, all));
    // Picks out the items of the drop by their number 6, because the items of instance 4 are still
    // on the page and come back from the same search.
    for (int32_t i = 0; i < all.GetCount(); ++i) {
        InstSlug slug;
        if (IxSlugUtils::GetSlug(*all.GetAt(i), slug) == 1 && slug.key == 6)
            ASSERT_EQ(dropped.Add(*all.GetAt(i)), 0);
    }
    ASSERT_EQ(dropped.GetCount(), 2);
    IxLayObj placedLayout;
    ASSERT_EQ(IxLayObjUtils::GetLayObj(dropped, placedLayout, 1, 0, nullptr, nullptr), 0);
    ZTRealPoint at;
    int32_t pageIndex = -1;
    placedLayout.GetOrigin(at, &pageIndex);
    EXPECT_EQ(pageIndex, 0);
    EXPECT_DOUBLE_EQ(at.x, 200);
    EXPECT_DOUBLE_EQ(at.y, 300);

    // Placed without a drop: at its stored place on the page the template document's view
    // shows, though another document is in front.
    const UID spread = host.driver.Spreads(db)[0];
    // With a second page shown, the stored corner (10, 10) must turn up on page index 1. The drop
    // before went to index 0, so the target page is decided anew for each placement.
    ASSERT_TRUE(host.driver.AddPages(db, spread, 1, 1));
    const std::vector<UID> pages = host.driver.Pages(db, spread);
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_TRUE(host.driver.ShowPage(db, pages[1]));
    EXPECT_EQ(module.PlaceCompTemplate(doc, vgbKeyObj(10000010), plain), 0) << log.All();
    IxUIDRefList again, shown;
    ASSERT_TRUE(CompTemplateScanner::FindPlacedTemplate(doc, 10000031, again));
    for (int32_t i = 0; i < again.GetCount(); ++i) {
        InstSlug slug;
        if (IxSlugUtils::GetSlug(*again.GetAt(i), slug) == 1 && slug.key == 7)
            ASSERT_EQ(shown.Add(*again.GetAt(i)), 0);
    }
    ASSERT_EQ(shown.GetCount(), 2);
    IxLayObj shownLayout;
    ASSERT_EQ(IxLayObjUtils::GetLayObj(shown, shownLayout, 1, 0, nullptr, nullptr), 0);
    // Reset first, as the variable still holds the result of the earlier check and an origin call
    // that left it untouched would otherwise go unnoticed.
    pageIndex = -1;
    shownLayout.GetOrigin(at, &pageIndex);
    EXPECT_EQ(pageIndex, 1) << "the second page, which the view shows";
    EXPECT_DOUBLE_EQ(at.x, 10);
    EXPECT_DOUBLE_EQ(at.y, 10);
}

// A font of the stored layout that the template document does not know is told to the user
// once per placement; the frame is placed all the same.
TEST_F(ModVgbOpenHostTest, PlacingATemplateWithAFontTheDocumentLacksTellsTheUser) {
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    IDataBase *scratch = host.driver.NewDocument("drawn");
    const UID layer = host.driver.LayerOf(scratch);
    const UID page = host.driver.Pages(scratch, host.driver.Spreads(scratch)[0])[0];
    ZTRealPoint origin;
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(StorageHost::Handle(scratch, page), origin), 0);
    IxUIDRefList drawn;
    ASSERT_EQ(drawn.Add(StorageHost::Handle(
                  scratch, host.driver.TextFrame(scratch, layer,
                                                 PMRect(origin.x + 10, origin.y + 10, origin.x + 60, origin.y + 60)))),
              0);
    IxLayObj layout;
    ASSERT_EQ(IxLayObjUtils::GetLayObj(drawn, layout, 1, 0, nullptr, nullptr), 0);
    // One text frame carries one story. The font is set on that story because the frame itself
    // holds no text attributes.
    ASSERT_EQ(layout.GetStoryCount(), 1);
    IxStory story(layout.GetLibType());
    ASSERT_EQ(layout.GetStory(0, story), 0);
    ASSERT_EQ(story.InsertText(0, ZTWString(u"Sale")), 0);
    // The range runs from 0 for four characters, the whole word "Sale". The changed story then has
    // to be put back into the layout before the layout is serialised, or the stored content would
    // not contain the font.
    ASSERT_EQ(story.SetFont(0, 4, ZTWString(u"Nowhere Sans")), 0);
    ASSERT_EQ(layout.SetStory(0, story), 0);
    ZTBinary bytes;
    ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*layout.GetData(), bytes), 0);
    const kypKeyObj plain(10000031, 0);
    CompTemplate *stored = ClientCompTemplateMgr(factory).GetCompTemplate(plain, 1, 0);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->WriteContentAndThumbnail(bytes, ZTBitMapRef()), 0);

    // Two rounds show that the message comes once for each placement and is not suppressed the
    // second time. With one frame in the layout, the number of placed items equals the round: 1,
    // then 2.
    for (const int32_t placement : {1, 2}) {
        SCOPED_TRACE(placement);
        g_asked.clear();
        EXPECT_EQ(module.PlaceCompTemplate(doc, vgbKeyObj(10000010), plain), 0) << log.All();
        // The recording error handler names the code of the message: "Unknown font.".
        EXPECT_EQ(g_asked, std::vector<std::string>{"message A0023"});
        IxUIDRefList placed;
        ASSERT_TRUE(CompTemplateScanner::FindPlacedTemplate(doc, 10000031, placed));
        EXPECT_EQ(placed.GetCount(), placement);
    }
}

using Styles = testsupport::TextStyleSet;

// The template's flags decide per kind of style which rows count. With character styles kept per
// variant type and paragraph styles global, variant type 5 should get "Body" and "North", while
// "Head", "Emph" and "South" each fail on one side of that rule.
TEST_F(ModVgbOpenHostTest, TheStoredStylesOfTheTemplateComeIntoItsDocumentByVariantTypeAndLockingChangesNothing) {
    // Flyer A4 keeps its character styles per variant type (flag bit 1), its paragraph styles
    // for all variant types.
    Sql("UPDATE vgb SET vgbflgi = 2 WHERE vgbkeyi = 20");
    // Two paragraph and three character styles, told apart by the last column. The second column
    // is the variant type, 0 meaning a row for all of them.
    Sql("INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES "
        "(9810301, 0, 20, 'Body', 0), (9810302, 5, 20, 'Head', 0), (9810303, 0, 20, 'Emph', 1), "
        "(9810304, 5, 20, 'North', 1), (9810305, 6, 20, 'South', 1)");
    StoreFile(files->Stored(20, 3));
    IxUIDRef doc;
    ASSERT_EQ(module.OpenTemplate(Job(20), doc), 0) << log.All();
    // The document already has a "Body" of 9 pt.
    Styles present;
    // A size of 9 in the document against 12 in the stored row, so the value afterwards tells
    // which of the two definitions won.
    present.Add(u"Body", 1, 9);
    ASSERT_EQ(IxStyleUtils::CreateTextStyle(doc, 1, present.set, nullptr), 0);
    ASSERT_EQ(Styles::Of(doc, 1).at("Body"), 9);
    // The definitions go into the editing set's rows.
    ClientStyleMgr stored(factory);
    const struct {
        int32_t key, variant;
        const char16_t *name;
        int16_t paragraph;
        double size;
    } rows[] = {{9810301, 0, u"Body", 1, 12},
                {9810302, 5, u"Head", 1, 20},
                {9810303, 0, u"Emph", 0, 7},
                {9810304, 5, u"North", 0, 8},
                {9810305, 6, u"South", 0, 10}};
    Styles definitions;
    for (const auto &row : rows) {
        // The definition is set on the editing set's copy of the row, which is where the update
        // command reads it. The rows inserted above have no definition of their own.
        LStyle *style = stored.GetStyle(stlKeyObj(row.key, row.variant), 1);
        ASSERT_NE(style, nullptr) << row.key;
        IxStyle *definition = definitions.Add(row.name, row.paragraph, row.size);
        ASSERT_EQ(style->SetStyle(*definition->GetData()), 0);
    }

    auto *update = new CmdUpdateStyles;
    update->SetFactory(factory);
    update->SetTemplate(vgbKeyObj(20));
    update->SetVariantType(kvtKeyObj(5));
    // Makes the command read the editing set, where the definitions were just placed.
    update->SetEdit(1);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(doc, update, 1), 0) << log.All();
    const auto paragraphs = Styles::Of(doc, 1);
    EXPECT_EQ(paragraphs.at("Body"), 12) << "the stored definition replaces the document's";
    // The row exists for variant type 5, but paragraph styles are global in this template, so only
    // rows of type 0 are looked at.
    EXPECT_EQ(paragraphs.count("Head"), 0u) << "paragraph styles are not kept per variant type";
    const auto characters = Styles::Of(doc, 0);
    EXPECT_EQ(characters.count("North"), 1u);
    EXPECT_EQ(characters.at("North"), 8);
    EXPECT_EQ(characters.count("South"), 0u) << "another variant type's";
    EXPECT_EQ(characters.count("Emph"), 0u) << "character styles are kept per variant type";

    // A template that is not open for editing.
    auto *missing = new CmdUpdateStyles;
    missing->SetFactory(factory);
    missing->SetTemplate(vgbKeyObj(22));
    missing->SetEdit(1);
    EXPECT_EQ(IxCmdUtils::ProcessCommand(doc, missing, 1), VESKNGERR_VGB_NOTFOUND);

    // The host keeps no style locks: the styles stay as they are.
    auto *lock = new CmdLockAllStyles;
    lock->SetLock(1);
    EXPECT_EQ(IxCmdUtils::ProcessCommand(doc, lock, 1), 0);
    // Compared with the complete maps taken earlier, so a change of size, an added style or a lost
    // one would each be noticed.
    EXPECT_EQ(Styles::Of(doc, 1), paragraphs);
    EXPECT_EQ(Styles::Of(doc, 0), characters);
}

// The document's styles stored with the template: paragraph styles kept per variant type (flag
// bit 0), character styles for all. An unchanged definition writes nothing, a changed one is
// written again, a new paragraph style gets a row per variant type; saving deletes what the
// document no longer has and a second row of one name; the stored styles come back as host
// styles.
TEST_F(ModVgbOpenHostTest, TheDocumentsStylesAreStoredByChecksumAndSavingDeletesTheOnesItLost) {
    // Flag value 1 turns the rule of the previous test round: paragraph styles are now kept per
    // variant type and character styles are shared. That is why "Body" has a row of type 5 and the
    // character styles have rows of type 0.
    Sql("UPDATE vgb SET vgbflgi = 1 WHERE vgbkeyi = 20");
    Sql("INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES "
        "(9810401, 5, 20, 'Body', 0), (9810402, 0, 20, 'Emph', 1), (9810403, 0, 20, 'Emph', 1), "
        "(9810404, 0, 20, 'Gone', 1)");
    StoreFile(files->Stored(20, 3));
    IxUIDRef doc;
    ASSERT_EQ(module.OpenTemplate(Job(20), doc), 0) << log.All();
    DocTemplate *templ = DocTemplateMgr(factory).FindTemplate(vgbKeyObj(20), 1);
    ASSERT_NE(templ, nullptr);
    // The template has to know the variant type shown, since paragraph styles of the document are
    // matched against rows of that type.
    templ->SetVariantType(kvtKeyObj(5));
    ClientStyleMgr stored(factory);
    Styles definitions;
    const struct {
        int32_t key, variant;
        const char16_t *name;
        int16_t paragraph;
        double size;
    } rows[] = {{9810401, 5, u"Body", 1, 12},
                {9810402, 0, u"Emph", 0, 7},
                {9810403, 0, u"Emph", 0, 7},
                {9810404, 0, u"Gone", 0, 5}};
    for (const auto &row : rows) {
        LStyle *style = stored.GetStyle(stlKeyObj(row.key, row.variant), 1);
        ASSERT_NE(style, nullptr) << row.key;
        ASSERT_EQ(style->SetStyle(*definitions.Add(row.name, row.paragraph, row.size)->GetData()), 0);
    }
    // The document: Body as stored, a new Head, Emph at 9 pt; no Gone.
    Styles paragraphs, characters;
    paragraphs.Add(u"Body", 1, 12);
    paragraphs.Add(u"Head", 1, 20);
    characters.Add(u"Emph", 0, 9);
    ASSERT_EQ(IxStyleUtils::CreateTextStyle(doc, 1, paragraphs.set, nullptr), 0);
    ASSERT_EQ(IxStyleUtils::CreateTextStyle(doc, 0, characters.set, nullptr), 0);
    // name/variant type:size of the editing set's rows.
    const auto rowsNow = [&] {
        ZTObjArr keys;
        EXPECT_EQ(stored.SelectStyleKeys(StyleSelector(20, 0, 0), keys, 1, 1), 0);
        std::vector<std::string> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const LStyle *style = stored.GetStyle(*static_cast<const stlKeyObj *>(keys.GetAt(i)), 1);
            if (!style)
                continue;
            IxStyle definition;
            EXPECT_EQ(style->GetStyle(*definition.GetData()), 0);
            out.push_back(Narrow(style->GetData().stlbezc) + "/" + std::to_string(style->GetData().stlkvtkeyi) + ":" +
                          std::to_string(int(definition.GetFontSize())));
        }
        std::sort(out.begin(), out.end());
        return out;
    };

    // The host's standard paragraph style is stored like any other: nothing is excluded. The
    // template's catalogue type has the one variant type 5.
    ASSERT_EQ(module.StoreTemplateStyles(doc, 0), 0) << log.All();
    const std::vector<std::string> afterActivation{"Body/5:12", "Emph/0:7",  "Emph/0:9",
                                                   "Gone/0:5",  "Head/5:20", "NormalParagraphStyle/5:0"};
    EXPECT_EQ(rowsNow(), afterActivation) << "the first Emph takes the new size, Head is new, nothing is deleted";
    const uint32_t body = stored.GetStyle(stlKeyObj(9810401, 5), 1)->GetStyleChecksum();
    // A second run with the same document must leave the list and the checksum of "Body" as they
    // were. A definition that serialised differently each time would show up here as needless
    // writing.
    ASSERT_EQ(module.StoreTemplateStyles(doc, 0), 0) << log.All();
    EXPECT_EQ(rowsNow(), afterActivation) << "stored again unchanged: no new rows";
    EXPECT_EQ(stored.GetStyle(stlKeyObj(9810401, 5), 1)->GetStyleChecksum(), body);

    // With 1 the rows the document no longer has are removed, and of two rows with one name a
    // single one is left. Six rows become four.
    ASSERT_EQ(module.StoreTemplateStyles(doc, 1), 0) << log.All();
    EXPECT_EQ(rowsNow(), (std::vector<std::string>{"Body/5:12", "Emph/0:9", "Head/5:20", "NormalParagraphStyle/5:0"}))
        << "Gone and the second Emph deleted";

    ZTPtrArr loaded;
    // Asks for stored styles as host styles. Kind 0 gives paragraph styles, 1 character styles and
    // -1 both; 2 is no kind and gives an empty list. Type 6 sees just "Emph", because it is the
    // one style stored for all types.
    const auto names = [&](int32_t kind, int32_t variant) {
        EXPECT_EQ(module.LoadTemplateStyles(vgbKeyObj(20), kvtKeyObj(variant), kind, loaded), 0);
        std::vector<std::string> out;
        for (int32_t i = 0; i < loaded.GetCount(); ++i) {
            const auto *style = static_cast<const IxStyle *>(loaded.GetAt(i));
            out.push_back(Narrow(style->GetName()) + ":" + std::to_string(int(style->GetFontSize())));
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(0, 5), (std::vector<std::string>{"Body:12", "Head:20", "NormalParagraphStyle:0"}));
    EXPECT_EQ(names(1, 5), (std::vector<std::string>{"Emph:9"}));
    EXPECT_EQ(names(-1, 6), (std::vector<std::string>{"Emph:9"})) << "another variant type sees the shared ones";
    EXPECT_TRUE(names(2, 5).empty()) << "no such kind";
    // A template key of 0 is no error. The list is emptied, so results of the call before cannot
    // be taken for those of this one.
    EXPECT_EQ(module.LoadTemplateStyles(vgbKeyObj(0), kvtKeyObj(5), 0, loaded), 0);
    EXPECT_EQ(loaded.GetCount(), 0);

    // A document without template slug is left alone.
    IDataBase *plain = host.driver.NewDocument("plain");
    const IxUIDRef other = UIDRefToIxUIDRef(UIDRef(plain, plain->GetRootUID()));
    // Even with deletion switched on, a document without a template slug must not cost any rows;
    // all four are still there afterwards.
    EXPECT_EQ(module.StoreTemplateStyles(other, 1), 0);
    EXPECT_EQ(rowsNow().size(), 4u);
    host.driver.CloseDocument(plain);
    for (int32_t i = 0; i < loaded.GetCount(); ++i)
        psys::Delete(static_cast<IxStyle *>(loaded.GetAt(i)));
}

// The hook that returns the module manager is a lambda without captures and cannot see the test's
// local manager, so it goes through this pointer. It has to be set before the first call that
// looks for a module, and back to null before the local manager ends.
IxModuleManager *g_activationModules = nullptr;

// A template document made current: the context names it for editing in the variant type, the
// document is named after the template and variant type, its styles go into the template's rows
// (the document's definition wins) and the document takes the stored ones. Without the context
// module nothing happens.
TEST_F(ModVgbOpenHostTest, ActivatingATemplateDocumentNamesItAndStoresItsStyles) {
    // The flyer gets a second variant type "Coast", so a change of type can be seen in the
    // document's name further down.
    Sql("INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtbezc) VALUES (6, 1, 'Coast')");
    Sql("INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts) VALUES (9810501, 0, 20, 'Body', 0)");
    StoreFile(files->Stored(20, 3));
    IxUIDRef doc;
    ASSERT_EQ(module.OpenTemplate(Job(20), doc), 0) << log.All();
    ClientStyleMgr stored(factory);
    Styles definitions;
    ASSERT_EQ(stored.GetStyle(stlKeyObj(9810501, 0), 1)->SetStyle(*definitions.Add(u"Body", 1, 12)->GetData()), 0);
    Styles present;
    // The document says 9 where the stored row says 12, and "Extra" exists in the document alone.
    // Together they show the direction in which the activation copies.
    present.Add(u"Body", 1, 9);
    present.Add(u"Extra", 1, 11);
    ASSERT_EQ(IxStyleUtils::CreateTextStyle(doc, 1, present.set, nullptr), 0);
    // Loads the stored paragraph styles of type 5 into a map by name. The loaded objects belong to
    // the caller and are deleted here once their name and size have been read.
    const auto storedSizes = [&] {
        ModVgb &templates = module;
        ZTPtrArr loaded;
        EXPECT_EQ(templates.LoadTemplateStyles(vgbKeyObj(20), kvtKeyObj(5), 0, loaded), 0);
        std::map<std::string, double> sizes;
        for (int32_t i = 0; i < loaded.GetCount(); ++i) {
            auto *style = static_cast<IxStyle *>(loaded.GetAt(i));
            sizes[Narrow(style->GetName())] = style->GetFontSize();
            psys::Delete(style);
        }
        return sizes;
    };

    // The result is 0 without a context module as well, so the check that "Extra" was not stored
    // is what shows that nothing was done.
    EXPECT_EQ(module.ActivateTemplateDocument(vgbKeyObj(20), kvtKeyObj(5)), 0) << "no context module";
    EXPECT_EQ(storedSizes().count("Extra"), 0u);

    IxModuleManager modules;
    // Copies the current session data and replaces one entry, so the other hooks the code relies
    // on go on working while the test's manager is in place.
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_activationModules; };
    testsupport::ScopedSlot<IxSessionData> sessionModules{IxSessionDataSlot, withModules};
    g_activationModules = &modules;
    auto *context = new ModContext; // registers itself; the manager deletes it
    // The fixture owns this module while the manager deletes what is left in it, so it must be
    // taken out again before the local manager is destroyed, as happens at the end of the test.
    modules.Add(&module);
    ASSERT_EQ(module.AddOpenDocument(doc), 0);
    EXPECT_EQ(module.ActivateTemplateDocument(vgbKeyObj(20), kvtKeyObj(5)), 0) << log.All();
    CompTemplateContext now;
    context->GetCompTemplateContext(now);
    EXPECT_EQ(now.vgbKey.vgbkeyi, 20);
    EXPECT_EQ(now.kvtKey.kvtkeyi, 5);
    EXPECT_EQ(now.editMode, 1);
    ZTWString name;
    EXPECT_EQ(IxDocUtils::GetDocName(doc, name), 0);
    EXPECT_EQ(Narrow(name).rfind("Flyer A4", 0), 0u) << Narrow(name);
    const auto sizes = storedSizes();
    // Storing comes first and loading second. In the opposite order the stored 12 would overwrite
    // the document's 9 before it could be saved, and both checks would see 12.
    EXPECT_EQ(sizes.at("Body"), 9) << "the document's definition is stored";
    EXPECT_EQ(sizes.at("Extra"), 11);
    EXPECT_EQ(Styles::Of(doc, 1).at("Body"), 9);
    // Another variant type shown: the name follows it, not the one the template holds.
    EXPECT_EQ(module.ActivateTemplateDocument(vgbKeyObj(20), kvtKeyObj(6)), 0) << log.All();
    EXPECT_EQ(IxDocUtils::GetDocName(doc, name), 0);
    // Compares what follows the last underscore. The part before it is the template's name and
    // stays the same when just the variant type changes.
    EXPECT_EQ(Narrow(name).substr(Narrow(name).rfind('_') + 1), "Coast") << Narrow(name);
    // As its catalogue type's General Template it goes by the fixed text alone.
    {
        const shippedtexts::ShippedMessages texts(3);
        // Makes template 20 the General Template of its catalogue type. The name then loses "Flyer
        // A4" and starts with the fixed text, while the variant type stays at the end. The message
        // texts are in force just inside this block.
        ASSERT_EQ(ClientCatalogTypeMgr(factory).SetGeneralTemplate(ktyKeyObj(1), vgbKeyObj(20)), 0);
        EXPECT_EQ(module.ActivateTemplateDocument(vgbKeyObj(20), kvtKeyObj(6)), 0) << log.All();
        EXPECT_EQ(IxDocUtils::GetDocName(doc, name), 0);
        EXPECT_EQ(Narrow(name), " <General Template>_Coast");
    }
    module.RemoveOpenDocument(doc);
    modules.Remove(&module);
    g_activationModules = nullptr;
}

// The raster module as the context's change reaches it: the template its element layouts show.
class ShowingRaster : public ModVeskLayoutBase, public testsupport::RasterModuleDouble {
public:
    ShowingRaster() : ModVeskLayoutBase(ModuleIds::kModRaster) {}
    // Writes each call down as template/edit/force, so "20/1/1" means template 20, editing set,
    // forced reload. Returning 0 keeps the receiver on its normal path.
    int32_t ShowTemplateInElementLayouts(const vgbKeyObj &docTemplate, int32_t edit, int32_t force) override {
        shown.push_back(std::to_string(docTemplate.vgbkeyi) + "/" + std::to_string(edit) + "/" + std::to_string(force));
        return 0;
    }
    std::vector<std::string> shown;
};

// A variant type chosen elsewhere (message 1053) becomes the component-template context's; the
// context's change (1047) brings a template document in front into that variant type: its name
// and styles, and the open template takes it. A second 1053 of the same type changes nothing.
TEST_F(ModVgbOpenHostTest, AChosenVariantTypeReachesTheContextAndTheTemplateDocumentInFront) {
    // A second variant type of the flyer's catalogue type.
    Sql("INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtbezc) VALUES (6, 1, 'Coast')");
    StoreFile(files->Stored(20, 3));
    IxUIDRef doc;
    ASSERT_EQ(module.OpenTemplate(Job(20), doc), 0) << log.All();
    // A template document carries no document slug (the stored file here has one).
    DokSlug none;
    // Writing a default slug leaves the document without one, as the next check confirms. With a
    // document slug it would count as a database document and the context change would not reach
    // it as a template.
    ASSERT_EQ(IxSlugUtils::SetSlug(doc, none), 0);
    ASSERT_FALSE(HasDokSlug(doc));
    // The template must not start with type 6, or the change checked at the end would prove
    // nothing.
    ASSERT_NE(DocTemplateMgr(factory).FindTemplate(vgbKeyObj(20), 1)->GetKvtKey().kvtkeyi, 6);
    ShowingRaster raster;
    IxModuleManager modules;
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_activationModules; };
    testsupport::ScopedSlot<IxSessionData> sessionModules{IxSessionDataSlot, withModules};
    g_activationModules = &modules;
    auto *context = new ModContext; // registers itself; the manager deletes it
    // The template module and the raster double live in the fixture and on the stack, the context
    // on the heap. The first two are therefore removed from the manager at the end, and the
    // context is left for the manager to delete.
    modules.Add(&module);
    modules.Add(&raster);
    ASSERT_EQ(module.AddOpenDocument(doc), 0);
    CompTemplateContext start;
    start.vgbKey = vgbKeyObj(20);
    start.editMode = 1;
    // Puts template 20 with editing switched on into the context but no variant type, so the first
    // message has just that one part to fill in.
    context->SetCompTemplateContext(start);
    ModVgbMsgEventReceiver receiver(&module, app.get());
    // Takes the way a real message takes: the payload is written, its bytes are copied into a
    // buffer of their own, and the receiver reads from that. A mismatch between writing and
    // reading would thus fail here too.
    const auto deliver = [&receiver](int32_t id, IxStorageData &payload) {
        EXPECT_EQ(payload.Write(), 0);
        ZTBuffer bytes;
        EXPECT_EQ(bytes.SetData(payload.GetBuffer().GetData(), payload.GetBuffer().GetSize()), 0);
        IxStorageReader reader(&bytes);
        EXPECT_EQ(receiver.OnMessage(id, reader), 0);
    };
    Styles present;
    present.Add(u"Extra", 1, 11);
    ASSERT_EQ(IxStyleUtils::CreateTextStyle(doc, 1, present.set, nullptr), 0);
    // Carries the key 6 and a 0. The receiver puts the type into the context and leaves template
    // and edit mode alone, which the two checks after it confirm.
    KeyMessage chosen(MessageIds::kCurrentCatalogVariantType, 6, 0);
    deliver(MessageIds::kCurrentCatalogVariantType, chosen);
    CompTemplateContext now;
    context->GetCompTemplateContext(now);
    EXPECT_EQ(now.kvtKey.kvtkeyi, 6);
    EXPECT_EQ(now.vgbKey.vgbkeyi, 20) << "the rest of the context stays";
    // This message has no content besides its id. The receiver has to fetch the template and the
    // type from the context module, so the first message must have been handled before.
    IxStorageData changed(MessageIds::kCurrentCompTemplateContext);
    deliver(MessageIds::kCurrentCompTemplateContext, changed);
    const DocTemplate *open = DocTemplateMgr(factory).FindTemplate(vgbKeyObj(20), 1);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetKvtKey().kvtkeyi, 6);
    EXPECT_EQ(raster.shown, std::vector<std::string>{"20/1/1"}) << "the element layouts load the template again";
    // The activation stored the document's styles for the variant type.
    ZTPtrArr loaded;
    ModVgb &templates = module;
    EXPECT_EQ(templates.LoadTemplateStyles(vgbKeyObj(20), kvtKeyObj(6), 0, loaded), 0);
    // Looks for "Extra" among the styles stored for type 6, since the standard style of the host
    // is stored along with it. Name and object are dealt with in one pass because the loaded
    // styles belong to the test.
    std::vector<std::string> names;
    for (int32_t i = 0; i < loaded.GetCount(); ++i) {
        auto *style = static_cast<IxStyle *>(loaded.GetAt(i));
        names.push_back(Narrow(style->GetName()));
        psys::Delete(style);
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "Extra"), names.end()) << ::testing::PrintToString(names);
    EXPECT_TRUE(g_asked.empty()) << ::testing::PrintToString(g_asked);
    module.RemoveOpenDocument(doc);
    modules.Remove(&raster);
    modules.Remove(&module);
    g_activationModules = nullptr;
}

// The template's image usages follow the images of its document's page items: one row for an
// image placed twice, a stored row of an image no item shows goes, and removing the last
// placement of an image removes its row at the next store.
TEST_F(ModVgbOpenHostTest, TheTemplatesImageUsagesFollowTheImagesOfItsPageItems) {
    // Two rows from before: one of type 3 for an image the document does not show, which has to
    // go, and one of type 1, which has to stay because it is another kind of usage.
    Sql("INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (10000010, 3, 0, 9810999), "
        "(10000010, 1, 0, 9810998)");
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    const UID layer = host.driver.LayerOf(db);
    std::vector<UID> frames;
    // Three frames 60 apart, two with the same image. The expected rows are therefore two and not
    // three: usages are kept per image, not per placement.
    for (const int32_t image : {9810777, 9810777, 9810778}) {
        const UID frame =
            host.driver.Frame(db, layer, PMRect(10, 10 + 60 * frames.size(), 60, 60 + 60 * frames.size()));
        IxBldSlug slug(image, 1, 1);
        ASSERT_EQ(IxSlugUtils::SetSlug(StorageHost::Handle(db, frame), slug), 0);
        frames.push_back(frame);
    }
    // Gives the rows as "type:image", ordered by both, so one string shows missing, extra and
    // doubled rows at once.
    const auto usages = [&] {
        return Text("SELECT group_concat(t, ' ') FROM (SELECT bvwtyps || ':' || bvwbldkeyi AS t FROM bvw WHERE "
                    "bvwobjkeyi = 10000010 ORDER BY bvwtyps, bvwbldkeyi)");
    };
    ASSERT_EQ(module.StoreTemplateImageUsages(doc), 0) << log.All();
    EXPECT_EQ(usages(), "1:9810998 3:9810777 3:9810778") << "rows of other types stay";
    // Removes the single placement of image 9810778, and its row goes with the next store.
    // Removing one of the two frames of 9810777 further down must leave that row alone.
    ASSERT_TRUE(host.driver.Delete(db, {frames[2]}));
    ASSERT_EQ(module.StoreTemplateImageUsages(doc), 0) << log.All();
    EXPECT_EQ(usages(), "1:9810998 3:9810777");
    ASSERT_TRUE(host.driver.Delete(db, {frames[0]}));
    ASSERT_EQ(module.StoreTemplateImageUsages(doc), 0) << log.All();
    EXPECT_EQ(usages(), "1:9810998 3:9810777") << "still placed once";

    IDataBase *plain = host.driver.NewDocument("plain");
    // A document without a template slug has no template to write for; the unchanged string shows
    // that the rows of the flyer are not emptied by such a call.
    EXPECT_EQ(module.StoreTemplateImageUsages(UIDRefToIxUIDRef(UIDRef(plain, plain->GetRootUID()))), 0);
    EXPECT_EQ(usages(), "1:9810998 3:9810777");
    host.driver.CloseDocument(plain);
}

TEST_F(ModVgbOpenHostTest, ADuplicateTakesTheCopiedStylesOfItsVariantTypeIntoItsDocument) {
    // Flyer A4's paragraph style "Body" of 12 pt, stored for all variant types.
    Styles stored;
    // The definition is stored in the database as serialised bytes, written as hex for the SQL
    // literal. The copy is made from the rows, so a style present just in memory would not reach
    // it.
    const std::string hex = Styles::BlobHex(*stored.Add(u"Body", 1, 12));
    Sql("INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts, stlstlb) VALUES "
        "(9810311, 0, 20, 'Body', 0, X'" +
        hex + "')");
    StoreFile(files->Stored(20, 3));
    DocParam job = Job(20);
    job._aName = ZTWString(u"Styled copy");
    EXPECT_EQ(module.DuplicateTemplateDocument(job), 0);
    EXPECT_TRUE(g_asked.empty()) << (g_asked.empty() ? "" : g_asked[0]) << log.All();
    IxUIDRefList open;
    IxDocUtils::GetOpenDocuments(open);
    ASSERT_EQ(open.GetCount(), 1);
    // The stored file has no "Body" of its own. Finding it with 12 in the copy's document means
    // that its row was copied and then brought into the document during the open.
    const auto paragraphs = Styles::Of(*open.GetAt(0), 1);
    ASSERT_EQ(paragraphs.count("Body"), 1u) << "the copy's document has the copied style";
    EXPECT_EQ(paragraphs.at("Body"), 12);
}

// A raster slug names an element layout and a component template, and it is kept only if both
// belong to the template being opened. The five cases cover both right, either one foreign, one
// unknown, and a repeated pair that has to come out like its first occurrence.
TEST_F(ModVgbOpenHostTest, TheOpenPreparationNamesTheDocumentAndKeepsOnlyTheRasterSlugsOfItsOwnTemplate) {
    // Of Flyer A4 (template 20): component template 9810401 and element layout 45; of the
    // catalogue template 2400: component template 9810402 and element layout 9810403.
    Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps) VALUES "
        "(9810401, 0, 20, 'Own box', 1), (9810402, 0, 2400, 'Foreign box', 1)");
    Sql("INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei, rafhofi, rafvofi, "
        "rafbfls) VALUES (9810403, 2400, 0, 'Foreign layout', 1, 40, 30, 0, 0, 0)");
    // Flyer A4 is its catalogue type's General Template here; the English messages name it.
    const shippedtexts::ShippedMessages texts(3);
    ASSERT_EQ(ClientCatalogTypeMgr(factory).SetGeneralTemplate(ktyKeyObj(1), vgbKeyObj(20)), 0);
    StoreFile(files->Stored(20, 3));
    IxUIDRef doc;
    ASSERT_EQ(module.OpenTemplate(Job(20), doc), 0) << log.All();
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    const UID layer = host.driver.LayerOf(db);
    const struct {
        // The columns hold the element layout, the component template and whether the slug should
        // still be on the frame afterwards. Layout 45 is part of the demo data; the other keys
        // come from the rows inserted above.
        int32_t raf, kyp;
        bool kept;
    } cases[] = {{45, 9810401, true},        // both its own
                 {45, 9810402, false},       // another template's component template
                 {9810403, 9810401, false},  // another template's element layout
                 {45, 9999999, false},       // a component template that does not exist
                 {9810403, 9810401, false}}; // the same keys again: decided once, the same way
    std::vector<UID> frames;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const double x = 60.0 * static_cast<double>(i);
        // The frames stand 60 apart and are 50 wide, so they do not overlap. Their order matches
        // the case table, which lets the final loop use one index for both.
        frames.push_back(host.driver.Frame(db, layer, PMRect(x, 0, x + 50, 50)));
        RkpSlug slug(1, cases[i].raf, 0, cases[i].kyp);
        ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(db, frames.back()), slug), 0);
    }

    // Members of a group are checked too: the first two frames grouped.
    IxUIDRefList members;
    ASSERT_EQ(members.Add(StorageHost::Handle(db, frames[0])), 0);
    ASSERT_EQ(members.Add(StorageHost::Handle(db, frames[1])), 0);
    IxUIDRef group;
    // Groups a frame whose slug stays with one whose slug goes. A check limited to the top-level
    // items would leave the second one untouched.
    ASSERT_EQ(IxLayObjUtils::GroupItems(members, &group), 0) << log.All();

    // The open has already happened without any raster slugs, so the preparation is run by itself
    // on the document as it is now.
    auto *prep = new CmdOpenPrepVgb(factory);
    prep->SetTemplate(vgbKeyObj(20));
    ASSERT_EQ(IxCmdUtils::ProcessCommand(doc, prep, 1), 0) << log.All();
    for (size_t i = 0; i < std::size(cases); ++i) {
        RkpSlug slug;
        EXPECT_EQ(IxSlugUtils::GetSlug(StorageHost::Handle(db, frames[i]), slug) == 1, cases[i].kept) << i;
    }
    ZTWString name;
    EXPECT_EQ(IxDocUtils::GetDocName(doc, name), 0);
    // Template name, General Template text and variant type, joined by an underscore. This form
    // keeps the template's own name, unlike the one the activation gives to a General Template.
    EXPECT_EQ(Narrow(name), "Flyer A4 <General Template>_Region") << "opened with its default variant type";
    // Without a variant type the suffix is a dash.
    DocTemplate *templ = DocTemplateMgr(factory).FindTemplate(vgbKeyObj(20), 1);
    ASSERT_NE(templ, nullptr);
    templ->SetVariantType(kvtKeyObj());
    ZTWString base, suffix;
    // Gives the two parts separately. With no variant type the second part is "-" and not empty,
    // so the joined name still ends in something after the underscore.
    CmdOpenPrepVgb::MakeDocumentName(factory, *templ, 0, base, suffix);
    EXPECT_EQ(Narrow(base), "Flyer A4 <General Template>");
    EXPECT_EQ(Narrow(suffix), "-");

    // A template that is not open for editing here.
    auto *other = new CmdOpenPrepVgb(factory);
    other->SetTemplate(vgbKeyObj(22));
    EXPECT_EQ(IxCmdUtils::ProcessCommand(doc, other, 1), VESKNGERR_VGB_NOTFOUND);
}

// One edited row is handed in, and all variant rows of that template must take its settings. Rows
// of other templates and documents without a template slug have to be left alone.
TEST_F(ModVgbOpenHostTest, TheEditedSettingsOfAComponentTemplateReachEveryVariantRow) {
    // Template 10000030 of the loading flyer has rows of variant types 10000002 and 10000003.
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    ClientCompTemplateMgr templates(factory);
    const CompTemplate *north = templates.GetCompTemplate(kypKeyObj(10000030, 10000002), 1, 0);
    ASSERT_NE(north, nullptr);
    // A copy, so the edits do not touch the loaded row before the call. Its key names type
    // 10000002; the row of 10000003 can get the new name only through the call.
    kypData edited = north->GetData();
    edited.kypbezc = ZTWString(u"Renamed twin");
    edited.kypflgi = 5;
    edited.kypbfls = 1;
    edited.kyplf1i = 9;
    // Taken by value before the update, so that a change to the other template could be seen in
    // the comparison at the end.
    const ZTWString otherName = templates.GetCompTemplate(kypKeyObj(10000031, 0), 1, 0)->GetData().kypbezc;

    // Outside a template document nothing changes.
    IDataBase *plain = host.driver.NewDocument("plain");
    EXPECT_EQ(module.UpdateCompTemplateVariants(UIDRefToIxUIDRef(UIDRef(plain, plain->GetRootUID())), edited), 0);
    EXPECT_NE(Narrow(templates.GetCompTemplate(kypKeyObj(10000030, 10000003), 1, 0)->GetData().kypbezc),
              "Renamed twin");

    EXPECT_EQ(module.UpdateCompTemplateVariants(doc, edited), 0);
    for (int32_t variant : {10000002, 10000003}) {
        const CompTemplate *row = templates.GetCompTemplate(kypKeyObj(10000030, variant), 1, 0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Narrow(row->GetData().kypbezc), "Renamed twin") << variant;
        EXPECT_EQ(row->GetData().kypflgi, 5) << variant;
        EXPECT_EQ(row->GetSwitchMode(), 3) << "a briefing template";
        // The value 9 is taken over by rows of kind 1 and 3; a row of another kind gets 0. The
        // check reads the kind from the row itself and so holds for whichever kind the demo data
        // has.
        EXPECT_EQ(row->GetData().kyplf1i, row->GetData().kyptyps == 1 || row->GetData().kyptyps == 3 ? 9 : 0)
            << variant;
    }
    EXPECT_EQ(Narrow(templates.GetCompTemplate(kypKeyObj(10000031, 0), 1, 0)->GetData().kypbezc), Narrow(otherName))
        << "another template keeps its name";
}

// The longest path through the module: page items are turned into a template, tied to it, and then
// another item is read into the same template. Database rows, slugs on the items, text limits,
// image usages and instance numbers are followed throughout, including the two ways a cancel can
// arrive.
TEST_F(ModVgbOpenHostTest, PageItemsBecomeATemplateOfEveryVariantTypeTiedToItsItemsAndAreReadAgainIntoIt) {
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    const UID layer = host.driver.LayerOf(db);
    // Text frame and picture together cover 100 by 150, from the top of the first to the bottom of
    // the second. This is the size expected in the row, stored as multiples of 65536: 100 gives
    // 6553600 and 150 gives 9830400.
    const UID text = host.driver.TextFrame(db, layer, PMRect(0, 0, 100, 40));
    const UID picture = host.driver.Frame(db, layer, PMRect(0, 50, 100, 150));
    IxBldSlug image(4711);
    ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(db, picture), image), 0);
    // Stands for a frame copied out of an element layout. Once it belongs to a new template this
    // old tie must be gone, otherwise the item would belong to two things.
    RkpSlug copied(7, 8, 9, 100);
    ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(db, text), copied), 0);
    IxUIDRefList items;
    ASSERT_EQ(items.Add(StorageHost::Handle(db, text)), 0);
    ASSERT_EQ(items.Add(StorageHost::Handle(db, picture)), 0);
    ASSERT_EQ(module.SetNextInstance(vgbKeyObj(10000010), 7), 0);
    testsupport::ScopedSlot<ModVgbPalettes> editorSlot{ModVgbPalettesSlot, EditorOnly};
    g_editorJobs.clear();
    g_editorConfirms = true;
    g_editorName = u"Apple crate";
    // Counts by the scripted name, which no row of the demo data is expected to have, so 0 and 2
    // can be read directly as "nothing made" and "one per variant type".
    auto rows = [&] { return Text("SELECT COUNT(*) FROM kyp WHERE kypbezc = 'Apple crate'"); };

    kypData prototype;
    prototype.kyptyps = 3;
    prototype.kypkvtkeyi = 10000002;
    ZTObjArr keys;
    // Cancel writes nothing and ties nothing.
    g_editorConfirms = false;
    EXPECT_EQ(module.CreateCompTemplate(doc, items, vgbKeyObj(10000010), thiKeyObj(0), prototype, keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(rows(), "0");
    ASSERT_EQ(g_editorJobs.size(), 1u);
    EXPECT_EQ(g_editorJobs[0].mode, 1);
    EXPECT_EQ(g_editorJobs[0].row.kypvgbkeyi, 10000010);
    // The asset fields describe a template made of a single picture frame. With two items they
    // stay 0; the later run with one frame sets them to 1 and to the image's key.
    EXPECT_EQ(g_editorJobs[0].row.kyplf1i, 0) << "two items are no single asset frame";
    EXPECT_FALSE(g_editorJobs[0].takenKeys.empty()) << "the document's other templates' names are taken";
    KypSlug none;
    EXPECT_NE(IxSlugUtils::GetSlug(StorageHost::Handle(db, text), none), 1);

    g_editorConfirms = true;
    ASSERT_EQ(module.CreateCompTemplate(doc, items, vgbKeyObj(10000010), thiKeyObj(0), prototype, keys), 0)
        << log.All();
    // The prototype names type 10000002 alone, yet a row is made for 10000003 too. The keys come
    // back through the list, which the second half uses to address all rows.
    ASSERT_EQ(keys.GetCount(), 2) << "one row per variant type of the template";
    EXPECT_EQ(rows(), "2");
    const kypKeyObj first = *static_cast<const kypKeyObj *>(keys.GetAt(0));
    const std::string key = std::to_string(first.kypkeyi);
    EXPECT_EQ(Text("SELECT GROUP_CONCAT(kypkvtkeyi) FROM (SELECT kypkvtkeyi FROM kyp WHERE kypkeyi = " + key +
                   " ORDER BY kypkvtkeyi)"),
              "10000002,10000003");
    EXPECT_EQ(Text("SELECT kypwidi || ' ' || kypheii FROM kyp WHERE kypkeyi = " + key + " AND kypkvtkeyi = 10000002"),
              std::to_string(100 * 65536) + " " + std::to_string(150 * 65536));
    // Content and thumbnail are stored for each variant row, hence two of each although the layout
    // was the same.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM blo WHERE blotyps = 1 AND bloobjkeyi = " + key), "2");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM thn WHERE thntyps = 4 AND thnobjkeyi = " + key), "2");
    // The editor's placeholder format under the new template, stored with the template.
    const PlhFormat *format = PlhFormatMgr(factory).GetPlhFormat(plfKeyObj(3, first.kypkeyi, 0x3243, 0), 1);
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(Narrow(format->GetData().plfoptc), "<opening/>");
    CompTemplate *made = ClientCompTemplateMgr(factory).GetCompTemplate(first, 1, 0);
    ASSERT_NE(made, nullptr);
    // The image list is derived from the image slug on the picture frame. The text frame adds
    // nothing, so exactly one key is expected.
    ZTKeyArr used;
    ASSERT_EQ(made->GetImageKeys(used), 0);
    ASSERT_EQ(used.GetCount(), 1);
    EXPECT_EQ(used.GetAt(0), 4711);
    // Both items get the same template slug and the same instance number 7, which makes them one
    // placed template from then on. The next free number is 8 as a result.
    for (UID item : {text, picture}) {
        KypSlug tie;
        InstSlug instance;
        ASSERT_EQ(IxSlugUtils::GetSlug(StorageHost::Handle(db, item), tie), 1);
        EXPECT_EQ(tie.kypkey, first.kypkeyi);
        EXPECT_EQ(tie.kyptype, 3);
        ASSERT_EQ(IxSlugUtils::GetSlug(StorageHost::Handle(db, item), instance), 1);
        EXPECT_EQ(instance.key, 7);
    }
    RkpSlug raster;
    EXPECT_NE(IxSlugUtils::GetSlug(StorageHost::Handle(db, text), raster), 1) << "the copied raster tie went";
    EXPECT_EQ(module.GetNextInstance(vgbKeyObj(10000010)), 8);

    // Read again from one wider picture frame: the editor in its read mode without the template's
    // own name among the taken ones; every variant row gets the new layout and size.
    const UID wide = host.driver.Frame(db, layer, PMRect(200, 0, 400, 100));
    // Reads the stored limits of one variant row. ReadTextLimits is tried only if the row was
    // found, so a missing row fails the check instead of being dereferenced.
    const auto storedLimits = [&](int32_t i) {
        CompTemplate *variant =
            ClientCompTemplateMgr(factory).GetCompTemplate(*static_cast<const kypKeyObj *>(keys.GetAt(i)), 1, 0);
        LimitTextDefinition limits;
        EXPECT_TRUE(variant && ModVgb::ReadTextLimits(*variant, limits) == 0);
        return LimitStyles(limits);
    };
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        EXPECT_EQ(storedLimits(i), std::vector<std::string>{"Body"}) << "the editor's text limits kept with row " << i;
    IxBldSlug other(4712);
    ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(db, wide), other), 0);
    IxUIDRefList one;
    ASSERT_EQ(one.Add(StorageHost::Handle(db, wide)), 0);
    g_editorJobs.clear();
    // Handed over with SetProgressNotifier and not deleted here. The pointer is used just until
    // the replacing call has been checked.
    auto *progress = new RecordingNotify; // the application owns it
    app->SetProgressNotifier(progress);
    EXPECT_EQ(module.ReplaceCompTemplateLayout(doc, one, vgbKeyObj(10000010), keys), 0) << log.All();
    ASSERT_EQ(progress->lines.size(), 2u) << "one line per variant row";
    // With two rows the percentages are 50 and 100. The variant type's name between the opening
    // bracket and the tail is not compared; only beginning and end are fixed.
    for (int32_t j = 0; j < 2; ++j) {
        const std::string &line = progress->lines[static_cast<size_t>(j)];
        EXPECT_EQ(line.rfind("Save component template: Apple crate (", 0), 0u) << line;
        const std::string tail = j == 0 ? ") (1 of 2) 50" : ") (2 of 2) 100";
        EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << line;
    }
    ASSERT_EQ(g_editorJobs.size(), 1u);
    EXPECT_EQ(g_editorJobs[0].mode, 4);
    // The template may keep its own name while being edited, so its key must not be in the list;
    // the following check makes sure the list is not simply empty.
    EXPECT_EQ(std::count(g_editorJobs[0].takenKeys.begin(), g_editorJobs[0].takenKeys.end(), first.kypkeyi), 0);
    EXPECT_FALSE(g_editorJobs[0].takenKeys.empty());
    EXPECT_EQ(g_editorJobs[0].row.kyplf1i, 1) << "one asset frame";
    EXPECT_EQ(g_editorJobs[0].row.kyplf2i, 4712);
    EXPECT_EQ(g_editorJobs[0].limitStyles, std::vector<std::string>{"Body"}) << "the stored limits shown again";
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        EXPECT_EQ(storedLimits(i), (std::vector<std::string>{"Body", "Caption"})) << "the edited limits on row " << i;
    // The frame read in is 200 by 100 and shows image 4712. Size, asset fields and image usage
    // must change in both rows, and the usage of 4711 must go, because the layout that showed it
    // was replaced.
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        CompTemplate *variant =
            ClientCompTemplateMgr(factory).GetCompTemplate(*static_cast<const kypKeyObj *>(keys.GetAt(i)), 1, 0);
        ASSERT_NE(variant, nullptr);
        double width = 0, height = 0;
        variant->GetSize(width, height);
        EXPECT_DOUBLE_EQ(width, 200) << i;
        EXPECT_DOUBLE_EQ(height, 100) << i;
        EXPECT_EQ(variant->GetData().kyplf2i, 4712) << "the settings reach every variant row";
        ZTKeyArr images;
        ASSERT_EQ(variant->GetImageKeys(images), 0);
        ASSERT_EQ(images.GetCount(), 1);
        EXPECT_EQ(images.GetAt(0), 4712) << "the old image's usage went";
    }
    KypSlug tie;
    ASSERT_EQ(IxSlugUtils::GetSlug(StorageHost::Handle(db, wide), tie), 1);
    EXPECT_EQ(tie.kypkey, first.kypkeyi);
    // Reading the layout back used number 8 for the frame, so the counter moves here just as it
    // does when a template is made.
    EXPECT_EQ(module.GetNextInstance(vgbKeyObj(10000010)), 9);

    // A cancel reported by the editor ends silently and stores nothing.
    const UID narrow = host.driver.Frame(db, layer, PMRect(200, 200, 210, 210));
    IxUIDRefList small;
    ASSERT_EQ(small.Add(StorageHost::Handle(db, narrow)), 0);
    // Reported as a result code while the scripted editor sets confirmed to 1 all the same. The
    // module has to look at the result first; going by the flag would store a half-finished job.
    g_editorResult = ZTErr::CMDCANC;
    EXPECT_EQ(module.ReplaceCompTemplateLayout(doc, small, vgbKeyObj(10000010), keys), 0);
    EXPECT_EQ(module.CreateCompTemplate(doc, small, vgbKeyObj(10000010), thiKeyObj(0), prototype, keys), 0);
    g_editorResult = 0;
    // The list still held the two keys from before. The creating call empties it at the start, so
    // after a cancel the caller does not mistake old keys for new ones.
    EXPECT_EQ(keys.GetCount(), 0) << "nothing made";
    EXPECT_EQ(rows(), "2");
    EXPECT_NE(IxSlugUtils::GetSlug(StorageHost::Handle(db, narrow), tie), 1) << "nothing tied";
    double width = 0, height = 0;
    ClientCompTemplateMgr(factory).GetCompTemplate(first, 1, 0)->GetSize(width, height);
    EXPECT_DOUBLE_EQ(width, 200) << "the layout read before stays";

    // A template that cannot be found is the user's 0xE004B, the editor not shown.
    ZTObjArr missing;
    // The key does not exist. The code comes back before the editor is opened, so the user is not
    // asked to edit something that cannot be stored.
    ASSERT_EQ(missing.Add(kypKeyObj(999999, 0)), 0);
    g_editorJobs.clear();
    EXPECT_EQ(module.ReplaceCompTemplateLayout(doc, one, vgbKeyObj(10000010), missing), 0xE004B);
    EXPECT_TRUE(g_editorJobs.empty());
}

// A briefing template: two items are refused before anything is stored; one text frame makes a
// layout whose box carries the frame's text properties.
TEST_F(ModVgbOpenHostTest, ABriefingTemplateOfOneFrameStoresItsTextPropertiesOnItsBox) {
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    const UID layer = host.driver.LayerOf(db);
    IxUIDRefList one, two;
    // The second list holds the same text frame and one more frame, so the number of items is the
    // difference that decides between the refusal and the stored template.
    ASSERT_EQ(one.Add(StorageHost::Handle(db, host.driver.TextFrame(db, layer, PMRect(0, 0, 100, 40)))), 0);
    ASSERT_EQ(two.Add(*one.GetAt(0)), 0);
    ASSERT_EQ(two.Add(StorageHost::Handle(db, host.driver.Frame(db, layer, PMRect(0, 50, 100, 90)))), 0);
    testsupport::ScopedSlot<ModVgbPalettes> editorSlot{ModVgbPalettesSlot, EditorOnly};
    g_editorConfirms = true;
    g_editorName = u"Briefing box";
    kypData prototype;
    // Kind 2 with the second field set to 1 makes this a briefing template. It brings in the item
    // check before storing and the extra slug on the box.
    prototype.kyptyps = 2;
    prototype.kypbfls = 1;
    ZTObjArr keys;
    EXPECT_EQ(module.CreateCompTemplate(doc, two, vgbKeyObj(10000010), thiKeyObj(0), prototype, keys), 0x100024);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM kyp WHERE kypbezc = 'Briefing box'"), "0") << "nothing stored";

    ASSERT_EQ(module.CreateCompTemplate(doc, one, vgbKeyObj(10000010), thiKeyObj(0), prototype, keys), 0) << log.All();
    ASSERT_GE(keys.GetCount(), 1);
    CompTemplate *made =
        ClientCompTemplateMgr(factory).GetCompTemplate(*static_cast<const kypKeyObj *>(keys.GetAt(0)), 1, 0);
    ASSERT_NE(made, nullptr);
    IxLayObj stored;
    ASSERT_NE(stored.GetData(), nullptr);
    // Reads the content back from the stored row and not from the page, so the slug looked for
    // below must have been part of what was written.
    ASSERT_EQ(made->ReadContent(*stored.GetData()), 0);
    IxUIDRefList boxes;
    ASSERT_EQ(stored.GetPageItemRefs(boxes, -1), 0);
    ASSERT_EQ(boxes.GetCount(), 1);
    // A slug of its own type on the box inside the layout. The frame on the page had none set by
    // the test, so the storing step derived it from the frame.
    BriefingSlug briefing;
    EXPECT_EQ(stored.GetSlug(*boxes.GetAt(0), briefing), 1) << "the box carries the frame's text properties";
}

TEST_F(ModVgbOpenHostTest, ABriefingTemplateIsOneRectangularItem) {
    // Calls the check directly, without a template or an editor. The codes seen are 0x100024 for
    // more than one item, 0x100025 for a shape that is not rectangular and 0x100027 for cells
    // merged across rows; an empty list passes.
    IDataBase *db = host.driver.NewDocument("briefing");
    const UID layer = host.driver.LayerOf(db);
    IxUIDRefList one, two;
    ASSERT_EQ(one.Add(StorageHost::Handle(db, host.driver.Frame(db, layer, PMRect(0, 0, 50, 50)))), 0);
    ASSERT_EQ(two.Add(*one.GetAt(0)), 0);
    ASSERT_EQ(two.Add(StorageHost::Handle(db, host.driver.Frame(db, layer, PMRect(60, 0, 110, 50)))), 0);
    EXPECT_EQ(ModVgb::CheckBriefingTemplate(IxUIDRefList()), 0);
    EXPECT_EQ(ModVgb::CheckBriefingTemplate(one), 0) << log.All();
    EXPECT_EQ(ModVgb::CheckBriefingTemplate(two), 0x100024);

    // The same frame made oval and placed again.
    IxLayObj layout;
    // The shape is changed by a round trip: the frame is read into a layout object, its box is
    // made oval within the same bounds, and the layout is placed as a new item. The original frame
    // stays rectangular.
    ASSERT_EQ(IxLayObjUtils::GetLayObj(one, layout, 1, 0, nullptr, nullptr), 0);
    IxBox box;
    ASSERT_EQ(layout.GetPageItemAt(0, box), 0);
    ZTRealRect bounds;
    box.GetBounds(bounds);
    ASSERT_EQ(box.SetShape(bounds, IxBoxInImpl::kGraphicContent, IxBoxInImpl::kOval), 0);
    ASSERT_EQ(layout.SetPageItemAt(0, box), 0);
    ZTRealPoint origin;
    int32_t page = 0;
    layout.GetOrigin(origin, &page);
    IxUIDRefList oval;
    // GetOrigin counts pages from 0 and PutLayObj takes them from 1, so the page number is raised
    // by one.
    ASSERT_EQ(IxLayObjUtils::PutLayObj(UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())), layout, 0, page + 1, origin,
                                       nullptr, oval),
              0);
    ASSERT_EQ(oval.GetCount(), 1);
    EXPECT_EQ(ModVgb::CheckBriefingTemplate(oval), 0x100025);

    // A text frame holding a table: cells merged across columns pass, across rows they do not.
    IxUIDRefList text;
    ASSERT_EQ(text.Add(StorageHost::Handle(db, host.driver.TextFrame(db, layer, PMRect(0, 120, 100, 200)))), 0);
    // Two merges in a table of two by two cells. Joining two cells side by side is accepted;
    // joining two on top of each other gives the code for row merges.
    const struct {
        int32_t columns, rows;
        int32_t result;
    } merges[] = {{2, 1, 0}, {1, 2, 0x100027}};
    for (const auto &m : merges) {
        IxLayObj framed;
        // Each round starts again from the untouched text frame, so the table of the first round
        // is not carried into the second, where it could hide or cause the result.
        ASSERT_EQ(IxLayObjUtils::GetLayObj(text, framed, 1, 0, nullptr, nullptr), 0);
        ASSERT_GE(framed.GetStoryCount(), 1);
        IxStory story;
        ASSERT_EQ(framed.GetStory(0, story), 0);
        IxTabObj table;
        ASSERT_EQ(table.Create(2, 2, 0.0, 0.0), 0);
        ASSERT_EQ(table.MergeCells(0, 0, m.columns, m.rows), 0);
        ASSERT_EQ(story.AppendTable(table), 0);
        ASSERT_EQ(framed.SetStory(0, story), 0);
        framed.GetOrigin(origin, &page);
        IxUIDRefList placed;
        ASSERT_EQ(IxLayObjUtils::PutLayObj(UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())), framed, 0, page + 1, origin,
                                           nullptr, placed),
                  0);
        ASSERT_EQ(placed.GetCount(), 1);
        EXPECT_EQ(ModVgb::CheckBriefingTemplate(placed), m.result) << m.columns << " x " << m.rows;
    }
}

// Serves the same purpose as g_activationModules for the tests of saving, closing, recovery and
// the graphics check: a capture-free hook needs somewhere to find the local module manager. Each
// user sets it back to null after removing its modules.
IxModuleManager *g_saveModules = nullptr;

// The receiver over an opened template document: the save writes the template row as its next
// version and names it in the slug; a close while nobody is logged in stores nothing, keeps the
// hold and logs the template; the close of the session's user stores the saved file as that
// version and gives the hold back.
// The pictures module as the template module reaches it: its check of the page items' graphics
// answers the scripted code.
class CheckingPictUI : public ModVeskLayoutBase, public testsupport::PictUIModuleDouble {
public:
    CheckingPictUI() : ModVeskLayoutBase(ModuleIds::kModPictUI) {}
    // Notes how many items it was given and returns the scripted code. The count shows that the
    // check received the items of the call, and the number of entries shows how often it ran.
    int32_t ImportNonDatabaseImages(const IxUIDRefList &items) override {
        checked.push_back(items.GetCount());
        return answer;
    }
    int32_t answer = 0;
    std::vector<int32_t> checked;
};

// Making a template from page items and reading one again let the pictures module check the
// items' graphics first: its refusal ends either before the editor opens.
TEST_F(ModVgbOpenHostTest, ThePicturesModulesGraphicsCheckComesFirstAndItsCodeEndsTheWork) {
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    IxUIDRefList items;
    ASSERT_EQ(items.Add(StorageHost::Handle(db, host.driver.Frame(db, host.driver.LayerOf(db), PMRect(0, 0, 50, 50)))),
              0);
    CheckingPictUI pictures;
    IxModuleManager modules;
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_saveModules; };
    testsupport::ScopedSlot<IxSessionData> sessionModules{IxSessionDataSlot, withModules};
    g_saveModules = &modules;
    // A local object, so it is removed from the manager before either goes out of scope.
    modules.Add(&pictures);
    testsupport::ScopedSlot<ModVgbPalettes> editorSlot{ModVgbPalettesSlot, EditorOnly};
    g_editorJobs.clear();
    const int32_t notInserted = 0x10001C;
    pictures.answer = notInserted;
    kypData prototype;
    prototype.kyptyps = 3;
    ZTObjArr keys;
    // When a template is made, the code of the check is passed on unchanged. Reading a layout back
    // behaves differently: both the same code and a cancel come out as the
    // component-template-not-found error.
    EXPECT_EQ(module.CreateCompTemplate(doc, items, vgbKeyObj(10000010), thiKeyObj(0), prototype, keys), notInserted);
    EXPECT_TRUE(g_editorJobs.empty()) << "no editor";
    ASSERT_EQ(keys.Add(kypKeyObj(10000030, 10000002)), 0);
    // Reading a layout back: any refusal of the check is the component template not found.
    EXPECT_EQ(module.ReplaceCompTemplateLayout(doc, items, vgbKeyObj(10000010), keys), VESKNGERR_KYP_NOTFOUND);
    pictures.answer = ZTErr::CMDCANC;
    EXPECT_EQ(module.ReplaceCompTemplateLayout(doc, items, vgbKeyObj(10000010), keys), VESKNGERR_KYP_NOTFOUND);
    EXPECT_TRUE(g_editorJobs.empty());
    // One entry per call with one item each. The check ran in all three attempts, and the empty
    // editor list shows that it ran before the editor.
    EXPECT_EQ(pictures.checked, (std::vector<int32_t>{1, 1, 1}));
    modules.Remove(&pictures);
    g_saveModules = nullptr;
}

// The save raises the version in row and slug, the close brings the file to the server under that
// version and frees the template. Between them a receiver without a session tries to close the
// same document, which must change nothing in the database.
TEST_F(ModVgbOpenHostTest, TheSaveWritesTheNextVersionAndTheCloseStoresItsFileAndGivesTheHoldBack) {
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    const std::string before = Text("SELECT vgbvnrs FROM vgb WHERE vgbkeyi = 10000010");
    const int32_t next = std::stoi(before) + 1;
    // The module's own receiver, which hears the file message it sends itself.
    ASSERT_EQ(module.Init(), 0);
    ModVgbMsgEventReceiver *made = nullptr;
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    // Init registers its receiver with the message manager and does not hand it out, so the test
    // searches for it by type. Using this one matters because it also gets the messages the module
    // sends to itself.
    for (int32_t i = 0; messages && i < messages->GetCount() && !made; ++i)
        made = dynamic_cast<ModVgbMsgEventReceiver *>(messages->GetAt(i));
    ASSERT_NE(made, nullptr);
    ModVgbMsgEventReceiver &receiver = *made;
    // With the module registered the save stores the document's styles with the template.
    IxModuleManager modules;
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_saveModules; };
    testsupport::ScopedSlot<IxSessionData> sessionModules{IxSessionDataSlot, withModules};
    g_saveModules = &modules;
    // Storing the styles looks up the module through the manager. Registered just for the save, it
    // is taken out right after, because the fixture and not the manager owns it.
    modules.Add(&module);
    EXPECT_EQ(Text("SELECT count(*) FROM stl WHERE stlvgbkeyi = 10000010"), "0");
    receiver.OnTemplateDocumentSave(doc);
    modules.Remove(&module);
    g_saveModules = nullptr;
    EXPECT_EQ(Text("SELECT group_concat(stlbezc) FROM stl WHERE stlvgbkeyi = 10000010"), "NormalParagraphStyle")
        << "the host's standard style, written by the save";
    EXPECT_EQ(Text("SELECT vgbvnrs FROM vgb WHERE vgbkeyi = 10000010"), std::to_string(next)) << log.All();
    // Row and slug must agree on the version. The close uses it to name the server file, and a
    // document that still carried the old number would overwrite the previous version.
    EXPECT_EQ(SlugOf(doc).version, next) << "the slug names the saved version";
    EXPECT_NE(Text("SELECT IFNULL(vgbpwii, 0) FROM vgb WHERE vgbkeyi = 10000010"), "0") << "with the page width";
    // Written to the cache name of version 3, the name the document was opened under. The row
    // already says the next version, so the close has to take this file and store it under the new
    // number.
    ASSERT_EQ(IxDocUtils::SaveDocumentToPath(doc, PathOf(files->Cached(10000010, 3))), 0);

    // Without module and app there is no user to return the hold for. The receiver leaves a line
    // in the log with the template's key, which is the trace to follow when a template stays
    // locked.
    ModVgbMsgEventReceiver loggedOut(nullptr, nullptr);
    loggedOut.OnTemplateDocumentClose(doc);
    EXPECT_EQ(host.log.Count("HOLD KEPT: 10000010"), 1) << host.log.All();
    EXPECT_EQ(Holder(10000010), "EDITOR") << "nobody to give it back";
    EXPECT_FALSE(std::filesystem::exists(files->Stored(10000010, next)));

    // The same document again, now with a session. That it still succeeds shows that the earlier
    // attempt used nothing up.
    receiver.OnTemplateDocumentClose(doc);
    EXPECT_TRUE(std::filesystem::exists(files->Stored(10000010, next))) << "the saved file as the new version";
    EXPECT_EQ(Holder(10000010), "") << "given back";
    EXPECT_TRUE(g_asked.empty()) << "no alert";
}

// A saved template whose cached file is gone cannot store its file at the close: the error is
// shown, and the hold is given back all the same, so that no one else is locked out for ever.
TEST_F(ModVgbOpenHostTest, TheCloseOfATemplateWhoseCachedFileIsGoneShowsTheErrorAndStillGivesTheHoldBack) {
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    ASSERT_EQ(module.Init(), 0);
    ModVgbMsgEventReceiver *receiver = nullptr;
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    for (int32_t i = 0; messages && i < messages->GetCount() && !receiver; ++i)
        receiver = dynamic_cast<ModVgbMsgEventReceiver *>(messages->GetAt(i));
    ASSERT_NE(receiver, nullptr);
    receiver->OnTemplateDocumentSave(doc);
    const int32_t next = std::stoi(Text("SELECT vgbvnrs FROM vgb WHERE vgbkeyi = 10000010"));
    ASSERT_EQ(SlugOf(doc).version, next) << log.All();
    // The saved version is in the database, but the file the close wants to store is gone. The
    // three checks after the close separate the parts: one alert, no file on the server, and no
    // hold in the database or in the session.
    std::filesystem::remove(files->Cached(10000010, 3));
    ASSERT_EQ(Holder(10000010), "EDITOR");
    g_asked.clear();

    receiver->OnTemplateDocumentClose(doc);
    EXPECT_EQ(g_asked.size(), 1u) << "the missing file is shown";
    EXPECT_FALSE(std::filesystem::exists(files->Stored(10000010, next)));
    EXPECT_EQ(Holder(10000010), "") << "given back";
    EXPECT_EQ(DocTemplateMgr(factory).FindTemplate(vgbKeyObj(10000010), 1), nullptr) << "released";
}

TEST_F(ModVgbOpenHostTest, TheReceiversAreMadeOutsideAutomationModeOnly) {
    // Counts receivers by type over all those registered, so receivers of other modules do not
    // disturb the numbers 0 and 1.
    auto receivers = [] {
        int32_t count = 0;
        IxMsgEventManager *messages = IxMsgEventManager::Get();
        for (int32_t i = 0; messages && i < messages->GetCount(); ++i)
            count += dynamic_cast<ModVgbMsgEventReceiver *>(messages->GetAt(i)) ? 1 : 0;
        return count;
    };
    ASSERT_NE(IxMsgEventManager::Get(), nullptr);
    // The same module is initialised twice with the mode changed in between. The first run must
    // register nothing, so the single receiver found afterwards comes from the second.
    ZTDiscard(app->SetAutomationMode(1), "the test's own mode");
    EXPECT_EQ(module.Init(), 0);
    EXPECT_EQ(receivers(), 0);
    ZTDiscard(app->SetAutomationMode(0), "the test's own mode");
    EXPECT_EQ(module.Init(), 0);
    EXPECT_EQ(receivers(), 1);
}

} // namespace mod_vgb_open_host_test

namespace mod_vgb_open_host_test {

// The fields module as far as the template workers ask it: the placeholders of the page items, a
// price of the component template and a field with an extension that a format-slugged frame
// takes from the template document; what it was asked with.
class PlaceholderFields : public ModVeskLayoutBase, public testsupport::FieldModuleDouble {
public:
    static constexpr int64_t kPrice = 0x3243;
    // Field type and extension in one 64-bit number: the extension 5 in the upper half, the type
    // 0x3441 in the lower, 21474849857 altogether. The value does not fit into 32 bits, so a
    // narrowing on its way to the editor would be noticed.
    static constexpr int64_t kNamed = (int64_t{5} << 32) | 0x3441;
    PlaceholderFields() : ModVeskLayoutBase(1011) {}
    // Records the question, then clears both outputs before it may fail, so a failed call leaves
    // no rows from an earlier one. On success it returns two formats with different masters: a
    // price under the component template and a named field under the template document.
    int32_t CollectPlaceholderFormats(const IxUIDRef &, const IxUIDRefList &pageItems, int32_t templateKey,
                                      int32_t masterKey, ZTObjArr &rows, LBArray64 &names) override {
        asked.push_back({templateKey, masterKey, pageItems.GetCount()});
        rows.Reset(0);
        names.Clear();
        if (failure)
            return failure;
        plfData price;
        price.plfmtys = PlhFormat::kCompTemplateMaster;
        // Takes the key the caller passed, which is 0 while the template is being made. The module
        // has to replace it with the new key before storing.
        price.plfmaskeyi = masterKey;
        price.plftyps = 0x3243;
        price.plfoptc = ZTWString(u"<price/>");
        plfData named;
        named.plfmtys = PlhFormat::kDocTemplateMaster;
        // Filed under the template document's key, which exists already. This one must be stored
        // as it is and not be given the key of the component template.
        named.plfmaskeyi = templateKey;
        named.plftyps = 0x3441;
        named.plfftykeyi = 5;
        named.plfoptc = ZTWString(u"<named/>");
        EXPECT_EQ(rows.Add(price), 0);
        EXPECT_EQ(rows.Add(named), 0);
        EXPECT_EQ(names.Add(ZTWString(u"Price"), kPrice), 0);
        EXPECT_EQ(names.Add(ZTWString(u"Name 5"), kNamed), 0);
        return 0;
    }
    struct Asked {
        int32_t templateKey, masterKey, items;
    };
    std::vector<Asked> asked;
    int32_t failure = 0;
};

IxModuleManager *g_fieldModules = nullptr;

TEST_F(ModVgbOpenHostTest, TheFieldsModulesPlaceholdersReachTheEditorAndATemplateDocumentsFormatKeepsItsMaster) {
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    IxModuleManager modules;
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_fieldModules; };
    testsupport::ScopedSlot<IxSessionData> sessionModules{IxSessionDataSlot, withModules};
    g_fieldModules = &modules;
    // Left in the manager without a matching removal, since the manager deletes it when the test
    // ends. The fixture's own module is not registered here.
    auto *fields = new PlaceholderFields; // registers itself; the manager deletes it
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    const UID text = host.driver.TextFrame(db, host.driver.LayerOf(db), PMRect(0, 0, 100, 40));
    IxUIDRefList items;
    ASSERT_EQ(items.Add(StorageHost::Handle(db, text)), 0);
    testsupport::ScopedSlot<ModVgbPalettes> editorSlot{ModVgbPalettesSlot, EditorOnly};
    g_editorJobs.clear();
    g_editorConfirms = true;
    g_editorName = u"Named crate";
    // Makes the scripted editor return all formats it was given, so the two rows of the fields
    // double travel through the whole worker into the store.
    g_editorKeepsBoxFormats = true;
    kypData prototype;
    prototype.kyptyps = 1;
    ZTObjArr keys;

    // The module's failure ends the worker before the editor: nothing is made.
    fields->failure = ZTErr::ALLOCERR;
    EXPECT_EQ(module.CreateCompTemplate(doc, items, vgbKeyObj(10000010), thiKeyObj(0), prototype, keys),
              ZTErr::ALLOCERR);
    EXPECT_TRUE(g_editorJobs.empty());
    EXPECT_EQ(Text("SELECT COUNT(*) FROM kyp WHERE kypbezc = 'Named crate'"), "0");

    fields->failure = 0;
    const int32_t rc = module.CreateCompTemplate(doc, items, vgbKeyObj(10000010), thiKeyObj(0), prototype, keys);
    // Switched off directly after the call and before the assertion, which could leave the test
    // early and let the setting reach later tests.
    g_editorKeepsBoxFormats = false;
    ASSERT_EQ(rc, 0) << log.All();
    ASSERT_EQ(fields->asked.size(), 2u);
    EXPECT_EQ(fields->asked[1].templateKey, 10000010);
    EXPECT_EQ(fields->asked[1].masterKey, 0) << "a new template has no key yet";
    EXPECT_EQ(fields->asked[1].items, 1);
    ASSERT_EQ(g_editorJobs.size(), 1u);
    EXPECT_EQ(g_editorJobs[0].placeholders,
              (std::vector<int64_t>{PlaceholderFields::kPrice, PlaceholderFields::kNamed}))
        << "the field ids whole, the extension too";
    EXPECT_EQ(g_editorJobs[0].boxFormats, 2);
    ASSERT_GE(keys.GetCount(), 1);
    const kypKeyObj first = *static_cast<const kypKeyObj *>(keys.GetAt(0));
    PlhFormatMgr formats(factory);
    // The price was collected with master key 0 and is found under the new key, so the key was
    // filled in between. The named format must be under the template document 10000010 and must
    // not be found under the component template's key.
    const PlhFormat *price = formats.GetPlhFormat(plfKeyObj(3, first.kypkeyi, 0x3243, 0), 1);
    ASSERT_NE(price, nullptr) << "the component template's format under its new key";
    EXPECT_EQ(Narrow(price->GetData().plfoptc), "<price/>");
    const PlhFormat *named = formats.GetPlhFormat(plfKeyObj(1, 10000010, 0x3441, 5), 1);
    ASSERT_NE(named, nullptr) << "the template document's format under the template document";
    EXPECT_EQ(Narrow(named->GetData().plfoptc), "<named/>");
    EXPECT_EQ(formats.GetPlhFormat(plfKeyObj(1, first.kypkeyi, 0x3441, 5), 1), nullptr)
        << "never a template document's format keyed by a component template";

    // Read again: the module is asked for the template's own key.
    g_editorJobs.clear();
    EXPECT_EQ(module.ReplaceCompTemplateLayout(doc, items, vgbKeyObj(10000010), keys), 0) << log.All();
    ASSERT_EQ(fields->asked.size(), 3u);
    // By now the template exists, so the placeholders are asked for under its real key and its
    // stored formats can be matched.
    EXPECT_EQ(fields->asked[2].masterKey, first.kypkeyi);
    ASSERT_EQ(g_editorJobs.size(), 1u);
    EXPECT_EQ(g_editorJobs[0].placeholders.size(), 2u);
    g_fieldModules = nullptr;
}

// The pictures module as the open preparation meets it: the documents whose images it updated,
// and its answer.
class UpdatingPictures : public ModVeskLayoutBase, public testsupport::PictModuleDouble {
public:
    UpdatingPictures() : ModVeskLayoutBase(1009) {}
    // Notes the document and the options of each call. The variant key is recorded as present or
    // not, which makes the first entry 0 when a null pointer was passed.
    int32_t RunUpdateAllImages(const IxUIDRef &document, const int32_t *variantKey, int32_t reload, int32_t skipPreload,
                               int32_t keepUnchanged) override {
        updated.push_back(document);
        options.push_back({variantKey != nullptr, reload, skipPreload, keepUnchanged});
        return answer;
    }
    std::vector<IxUIDRef> updated;
    std::vector<std::vector<int32_t>> options;
    int32_t answer = 0;
};

IxModuleManager *g_imageModules = nullptr;

// The open preparation of a template document brings its images up to date first, through the
// pictures module, with every option 0 and no variant key; the module's failure ends the
// preparation with its code.
TEST_F(ModVgbOpenHostTest, TheOpenPreparationUpdatesTheTemplateDocumentsImagesFirst) {
    StoreFile(files->Stored(20, 3));
    IxUIDRef doc;
    // Opened before the module manager is installed, so the pictures double is not reached by this
    // open and the first entry counted below belongs to the command.
    ASSERT_EQ(module.OpenTemplate(Job(20), doc), 0) << log.All();
    IxModuleManager modules;
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_imageModules; };
    testsupport::ScopedSlot<IxSessionData> sessionModules{IxSessionDataSlot, withModules};
    g_imageModules = &modules;
    auto *pictures = new UpdatingPictures; // registers itself; the manager deletes it
    auto *prep = new CmdOpenPrepVgb(factory);
    prep->SetTemplate(vgbKeyObj(20));
    ASSERT_EQ(IxCmdUtils::ProcessCommand(doc, prep, 1), 0) << log.All();
    ASSERT_EQ(pictures->updated.size(), 1u);
    EXPECT_TRUE(pictures->updated[0] == doc);
    EXPECT_EQ(pictures->options[0], (std::vector<int32_t>{0, 0, 0, 0}));

    // The second command gets a failure from the pictures module and must end with the same code.
    // The count of 2 shows that the update was attempted again and not skipped.
    pictures->answer = 0xE0063;
    auto *failing = new CmdOpenPrepVgb(factory);
    failing->SetTemplate(vgbKeyObj(20));
    EXPECT_EQ(IxCmdUtils::ProcessCommand(doc, failing, 1), 0xE0063);
    EXPECT_EQ(pictures->updated.size(), 2u);
    g_imageModules = nullptr;
}

// The module manager for the drag test, reached through a global for the same reason as the ones
// above; the local clean-up object resets it.
IxModuleManager *g_dropModules = nullptr;

// Component templates dragged from the palette onto the open template document: the covered
// area of three 100 x 50 pt layouts staggered by the default 25 pt, each placed centred on the
// drop point and moved by the offset; another payload, a template without its row and a
// database document take nothing.
TEST_F(ModVgbOpenHostTest, DroppedTemplatesLandStaggeredAroundTheDropPointAndOtherDragsAreLeftAlone) {
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    IxModuleManager modules;
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_dropModules; };
    testsupport::ScopedSlot<IxSessionData> sessionModules{IxSessionDataSlot, withModules};
    g_dropModules = &modules;
    modules.Add(&module);
    // Takes the fixture's module out of the local manager however the test ends. Being declared
    // after the manager, it is destroyed first and still finds it alive.
    struct Unregister {
        IxModuleManager &modules;
        ModVgb &module;
        ~Unregister() {
            modules.Remove(&module);
            g_dropModules = nullptr;
        }
    } unregister{modules, module};

    // Both templates' layout: one 100 x 50 pt frame drawn on a scratch page.
    IDataBase *scratch = host.driver.NewDocument("drawn");
    const UID page = host.driver.Pages(scratch, host.driver.Spreads(scratch)[0])[0];
    ZTRealPoint origin;
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(StorageHost::Handle(scratch, page), origin), 0);
    IxUIDRefList drawn;
    // A frame of 100 by 50. Both templates get this layout, so the positions expected below depend
    // on the order of the dragged keys and not on which template each one is.
    ASSERT_EQ(drawn.Add(StorageHost::Handle(
                  scratch, host.driver.TextFrame(scratch, host.driver.LayerOf(scratch),
                                                 PMRect(origin.x + 10, origin.y + 10, origin.x + 110, origin.y + 60)))),
              0);
    IxLayObj layout;
    ASSERT_EQ(IxLayObjUtils::GetLayObj(drawn, layout, 1, 0, nullptr, nullptr), 0);
    ZTBinary bytes;
    ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*layout.GetData(), bytes), 0);
    // The price box is kept per variant type in the open template.
    const kypKeyObj priceBox(10000030, 10000002), headline(10000031, 0);
    for (const kypKeyObj &key : {priceBox, headline}) {
        CompTemplate *stored = ClientCompTemplateMgr(factory).GetCompTemplate(key, 1, 0);
        ASSERT_NE(stored, nullptr);
        ASSERT_EQ(stored->WriteContentAndThumbnail(bytes, ZTBitMapRef()), 0);
    }
    // The template document in front again.
    host.driver.CloseDocument(scratch);
    // Builds the bytes of a drag from the palette: the keys are wrapped in a message with the
    // receiver's id and written to a buffer. Buffers outlive the call, so one drag can be offered
    // several times, each time through a fresh reader.
    const auto payload = [](const std::vector<kypKeyObj> &keys) {
        ZTObjArr list;
        for (const kypKeyObj &key : keys)
            EXPECT_EQ(list.Add(key), 0);
        DataSetArrMessage message(ModVgbDocDragReceiver::kTemplateKeys, list);
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        EXPECT_EQ(writer.Write(message), 0);
        return buffer;
    };
    ModVgbDocDragReceiver receiver(&module, app.get());
    // Maps each instance number to the upper left corner of its item. Each placement has a single
    // frame, so no entry overwrites another, and the map shows order and position together.
    const auto placedOrigins = [&] {
        std::map<int32_t, std::pair<double, double>> at;
        for (int32_t key : {10000030, 10000031}) {
            IxUIDRefList placed;
            if (!CompTemplateScanner::FindPlacedTemplate(doc, key, placed))
                continue;
            for (int32_t i = 0; i < placed.GetCount(); ++i) {
                InstSlug slug;
                EXPECT_EQ(IxSlugUtils::GetSlug(*placed.GetAt(i), slug), 1);
                IxUIDRefList one;
                EXPECT_EQ(one.Add(*placed.GetAt(i)), 0);
                IxLayObj item;
                EXPECT_EQ(IxLayObjUtils::GetLayObj(one, item, 1, 0, nullptr, nullptr), 0);
                ZTRealPoint corner;
                item.GetOrigin(corner, nullptr);
                at[slug.key] = {corner.x, corner.y};
            }
        }
        return at;
    };

    const ZTBuffer three = payload({priceBox, headline, priceBox});
    {
        IxStorageReader reader(&three);
        int32_t cursor = 0;
        EXPECT_EQ(receiver.CanAccept(ZTRealPoint(), reader), 1);
        EXPECT_EQ(receiver.CanDropAt(ZTRealPoint(), reader, cursor), 1);
        EXPECT_EQ(cursor, IxLayObjUtils::GetBoxClassId(2)) << "the feedback of a box";
        ZTRealPoint size;
        EXPECT_EQ(receiver.GetDropSize(reader, size), 1);
        EXPECT_DOUBLE_EQ(size.x, 150);
        EXPECT_DOUBLE_EQ(size.y, 100);
    }
    // Sets the counter to 1 so the three placements get 1, 2 and 3 in the order of the dragged
    // keys.
    ASSERT_EQ(module.SetNextInstance(vgbKeyObj(10000010), 1), 0);
    {
        IxStorageReader reader(&three);
        EXPECT_EQ(receiver.OnDrop(ZTRealPoint(300, 400), reader), 0) << log.All();
    }
    using Corners = std::map<int32_t, std::pair<double, double>>;
    // The covered area of 150 by 100 is centred on (300, 400), so it begins at 300 - 75 = 225 and
    // 400 - 50 = 350. The next two corners follow in steps of 25 to the right and down, and the
    // middle layout ends up centred on the drop point itself.
    EXPECT_EQ(placedOrigins(), (Corners{{1, {225, 350}}, {2, {250, 375}}, {3, {275, 400}}}));
    EXPECT_TRUE(g_asked.empty());

    // A template without its row is skipped; another payload is not this receiver's.
    const ZTBuffer missing = payload({kypKeyObj(10099999, 0)});
    KeyMessage group(28, 10000020, 0);
    ZTBuffer other;
    {
        IxStorageWriter writer(&other);
        ASSERT_EQ(writer.Write(group), 0);
    }
    // The first buffer has the right kind of message with an unknown key, the second a message of
    // another kind. Both give a size result of 0, and a drop answers 0 without placing anything or
    // raising an alert.
    for (const ZTBuffer *buffer : {static_cast<const ZTBuffer *>(&missing), static_cast<const ZTBuffer *>(&other)}) {
        IxStorageReader reader(buffer);
        ZTRealPoint size(1, 1);
        EXPECT_EQ(receiver.GetDropSize(reader, size), 0);
        EXPECT_EQ(receiver.OnDrop(ZTRealPoint(300, 400), reader), 0);
    }
    {
        IxStorageReader reader(&other);
        int32_t cursor = 0;
        EXPECT_EQ(receiver.CanAccept(ZTRealPoint(), reader), 0);
        EXPECT_EQ(receiver.CanDropAt(ZTRealPoint(), reader, cursor), 0);
    }
    EXPECT_EQ(placedOrigins().size(), 3u) << "nothing more placed";
    EXPECT_TRUE(g_asked.empty()) << "no error shown";

    // While a page item is selected the drag is refused.
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    // A selected item would make it unclear whether the drop is meant for the page or for that
    // item. Deleting it afterwards removes the selection as well, and the same drag is accepted
    // again.
    const UID selected = host.driver.Frame(db, host.driver.LayerOf(db), PMRect(400, 400, 420, 420));
    ASSERT_TRUE(host.driver.SelectItems(db, {selected}));
    {
        IxStorageReader reader(&three);
        EXPECT_EQ(receiver.CanAccept(ZTRealPoint(), reader), 0);
    }
    ASSERT_TRUE(host.driver.Delete(db, {selected}));
    {
        IxStorageReader reader(&three);
        ASSERT_EQ(receiver.CanAccept(ZTRealPoint(), reader), 1) << "the selected item is gone";
    }

    // The same document as a database document takes no templates.
    DokSlug database(5, 6, 7, 8, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(doc, database), 0);
    IxStorageReader reader(&three);
    int32_t cursor = 0;
    EXPECT_EQ(receiver.CanAccept(ZTRealPoint(), reader), 0);
    EXPECT_EQ(receiver.CanDropAt(ZTRealPoint(), reader, cursor), 0);
    EXPECT_EQ(receiver.OnDrop(ZTRealPoint(300, 400), reader), 0);
    EXPECT_EQ(placedOrigins().size(), 3u);
}

// The copy dialog as the user would answer it: what it was shown, then OK or Cancel, optionally
// after choosing a style sheet that does not exist (the copier then fails), or its own failure.
struct CopyDialogScript {
    int32_t result = 0;
    // Preset to OK, so a test changes it only where it wants a cancel. A fresh script object
    // before each step also clears what the previous run recorded.
    int32_t confirm = 1;
    int32_t chooseMissingStyle = 0;
    // A stored style of a source template chosen on the style tab.
    int32_t sourceKey = 0;
    std::vector<int32_t> styleKeys;
    std::vector<int32_t> titles;
    std::vector<std::string> sources;
    // Stays at -1 as long as no dialog was shown, because the copier's modes are written over it
    // at the first run.
    int16_t mode = -1;
};
CopyDialogScript g_copyDialog;
// Records first what the user would see, then does what the script asks, and leaves confirming to
// the end. The source is set before any object is added, since the keys added are those of that
// source. Titles accumulate over runs while the source list shows the latest one.
int32_t ScriptedCopyDialog(ZTUnknown *, TemplateCopier &copier, TemplateCopyJob &job) {
    g_copyDialog.titles.push_back(job.titleTextId);
    g_copyDialog.mode = copier.GetMode();
    g_copyDialog.sources.clear();
    for (int32_t i = 0; i < job.sources.GetCount(); ++i)
        g_copyDialog.sources.push_back(Narrow(*job.sources.GetTextAt(i)) + "=" +
                                       std::to_string(job.sources.GetKeyAt(i)));
    if (g_copyDialog.chooseMissingStyle) {
        copier.SetSource(vgbKeyObj(job.sources.GetKeyAt(0)));
        // A key that exists in no template. The copier accepts it here and fails only when it
        // runs, which gives the tests a copy that breaks after an OK.
        EXPECT_EQ(copier.AddObject(psys::New<stlKeyObj>(stlKeyObj(99999901, 0))), 0);
    }
    if (!g_copyDialog.styleKeys.empty())
        copier.SetSource(vgbKeyObj(g_copyDialog.sourceKey));
    // As the dialog hands them: every variant row of the style.
    for (const int32_t key : g_copyDialog.styleKeys)
        EXPECT_EQ(copier.AddObject(psys::New<stlKeyObj>(stlKeyObj(key, -1))), 0);
    job.confirmed = g_copyDialog.confirm;
    return g_copyDialog.result;
}

// The settings dialog's answers.
struct SettingsScript {
    int32_t result = 0;
    int32_t confirm = 1;
    int32_t paragraphs = 0;
    int32_t characters = 0;
    // Counts how often the dialog was opened. This tells a cancel, which opens it, from a document
    // for which it is not offered at all.
    int32_t runs = 0;
    // Pairs of a style and the variant types it should be copied to, as they would be chosen in
    // the dialog.
    std::vector<std::pair<stlKeyObj, std::vector<int32_t>>> styleCopies;
};
SettingsScript g_settings;
// Puts the scripted answers into the job even when the script cancels or fails. The module must
// then ignore them, which the settings test checks with both switches set.
int32_t ScriptedSettings(ZTUnknown *, TemplateSettingsJob &job) {
    ++g_settings.runs;
    job.confirmed = g_settings.confirm;
    job.paragraphs = g_settings.paragraphs;
    job.characters = g_settings.characters;
    job.styleCopies = g_settings.styleCopies;
    return g_settings.result;
}

// Supplies the copy dialog and the settings dialog, and leaves the editor entry at its default.
// The flows tested with it do not open the editor.
ModVgbPalettes CopyRoutines() {
    ModVgbPalettes routines;
    routines.runCopyDialog = ScriptedCopyDialog;
    routines.runTemplateSettings = ScriptedSettings;
    return routines;
}

// The slug's generation version remembers up to which version of the General Template changes were
// taken over. The General Template stands at 5, so 3 means an offer and 5 means none. The number
// moves on after the dialog was answered and the copier ran, and it stays if either fails.
TEST_F(ModVgbOpenHostTest, TheGeneralTemplatesChangesAreOfferedOnceAndOnlyASuccessfulCopyTakesItsVersion) {
    // A General Template of version 5 for the loading flyer's catalogue type.
    Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES "
        "(10000019, 10000001, 0, 'Loading general', 5, NULL, 0)");
    Sql("UPDATE kty SET ktyvgbkeyi = 10000019 WHERE ktykeyi = 10000001");
    testsupport::ScopedSlot<ModVgbPalettes> dialogs{ModVgbPalettesSlot, CopyRoutines()};
    shippedtexts::ShippedMessages texts{3};
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    DocTemplate *templ = DocTemplateMgr(factory).FindTemplate(vgbKeyObj(10000010), 1);
    ASSERT_NE(templ, nullptr);
    const struct {
        // Read each row as the slug's generation and whether the document is new, then the
        // scripted answers, then the expected result, number of dialogs, beginning of the note and
        // generation afterwards. The cancel row ends at 5 like the OK row, so a declined offer is
        // not repeated at the next open.
        const char *name;
        int16_t generation;
        int32_t isNew;
        int32_t dialogResult;
        int32_t confirm;
        int32_t missingStyle;
        int32_t result;
        size_t dialogs;
        const char *note;
        int16_t generationAfter;
    } cases[] = {
        {"changed since the slug's generation", 3, 0, 0, 1, 0, 0, 1, "The General Template has been modified", 5},
        {"cancelled: the copier still runs", 3, 0, 0, 0, 0, 0, 1, "The General Template has been modified", 5},
        {"already taken over", 5, 0, 0, 1, 0, 0, 0, "", 5},
        {"a new document is offered in any case", 5, 1, 0, 1, 0, 0, 1, "You may now select objects", 5},
        {"a failing dialog keeps the offer", 3, 0, ZTErr::ALLOCERR, 1, 0, ZTErr::ALLOCERR, 1, "", 3},
        {"a failing copy keeps the offer", 3, 0, 0, 1, 1, VESKNGERR_STL_NOTFOUND, 1, "", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the current slug and changes just the generation, because the previous case may
        // have moved it to 5 and each case needs its own starting value.
        VgbSlug slug = SlugOf(doc);
        slug.genversion = c.generation;
        ASSERT_EQ(IxSlugUtils::SetSlug(doc, slug), 0);
        g_copyDialog = CopyDialogScript();
        g_copyDialog.result = c.dialogResult;
        g_copyDialog.confirm = c.confirm;
        g_copyDialog.chooseMissingStyle = c.missingStyle;
        g_asked.clear();
        EXPECT_EQ(module.SyncWithGeneralTemplate(*templ, doc, c.isNew), c.result) << log.All();
        ASSERT_EQ(g_copyDialog.titles.size(), c.dialogs);
        if (c.dialogs) {
            EXPECT_EQ(g_copyDialog.titles[0], 0x60519);
            EXPECT_EQ(g_copyDialog.sources, std::vector<std::string>{" <General Template>=10000019"});
            // A new document uses another copy mode than a changed General Template, even though
            // the dialog title is the same for both.
            EXPECT_EQ(g_copyDialog.mode,
                      c.isNew ? TemplateCopier::kFirstGeneralCopy : TemplateCopier::kChangedGeneralCopy);
            ASSERT_FALSE(g_asked.empty());
            // Compares the beginning of the text. In the failing cases the expected note is empty
            // and matches anything, so there the check is merely that some alert was shown.
            EXPECT_EQ(g_asked[0].rfind(c.note, 0), 0u) << g_asked[0];
        }
        EXPECT_EQ(SlugOf(doc).genversion, c.generationAfter);
        EXPECT_EQ(SlugOf(doc).vgbkey, 10000010) << "the slug still names the template";
    }
    // The General Template's own document is never offered anything.
    DocTemplate *general = nullptr;
    // Loading takes a hold, which is released again at the end of the test. The General Template
    // is offered as its own destination here, with the new-document flag set, and still no dialog
    // may open.
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(10000019), 1, nullptr, &general), 0) << log.All();
    ASSERT_NE(general, nullptr);
    g_copyDialog = CopyDialogScript();
    EXPECT_EQ(module.SyncWithGeneralTemplate(*general, doc, 1), 0);
    EXPECT_TRUE(g_copyDialog.titles.empty());
    ZTDiscard(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(10000019), 1), "the test's hold goes");
}

// Changed defaults: the open document's defaults become the template's, in its defaults row over
// what was stored before.
TEST_F(ModVgbOpenHostTest, ChangedDefaultsStoreTheDocumentsDefaultsWithTheTemplateAndInItsRow) {
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    // As the receiver keeps it at the open.
    ASSERT_EQ(module.AddOpenDocument(doc), 0);
    // Replaces whatever the demo data has with one known byte, so "unchanged" and "overwritten"
    // can both be recognised by the exact content.
    Sql("DELETE FROM blo WHERE bloobjkeyi = 10000010 AND blotyps = 0");
    Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (10000010, 0, 0, X'00')");
    IxVorgaben defaults;
    ASSERT_EQ(IxDocUtils::GetDocumentDefaults(doc, defaults), 0);
    ASSERT_FALSE(defaults.IsEmpty());
    // The expected bytes are produced by the same writer the module uses for blobs. The size check
    // rules out an expectation that would be as short as the planted row.
    ZTBinary expected;
    ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*defaults.GetData(), expected), 0);
    ASSERT_GT(expected.GetSize(), 1u);
    // Writes capital hex digits, two per byte, which is how SQLite's hex function prints a blob;
    // otherwise the two strings would differ for equal bytes.
    const auto hex = [](const ZTBinary &bytes) {
        static const char digits[] = "0123456789ABCDEF";
        std::string out;
        for (uint32_t i = 0; i < bytes.GetSize(); ++i)
            out += {digits[bytes.GetData()[i] >> 4], digits[bytes.GetData()[i] & 15]};
        return out;
    };

    // The second number stands for changed defaults and the third for copied styles. With just the
    // third set, the planted byte must still be there, which shows that the two switches act
    // separately.
    EXPECT_EQ(module.UpdateTemplateSettings(vgbKeyObj(10000010), 0, 1), 0) << log.All();
    EXPECT_EQ(Text("SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = 10000010 AND blotyps = 0"), "00")
        << "only copied styles: the defaults stay";
    EXPECT_EQ(module.UpdateTemplateSettings(vgbKeyObj(10000010), 1, 0), 0) << log.All();
    EXPECT_EQ(Text("SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = 10000010 AND blotyps = 0 AND blokavkeyi = 0"),
              hex(expected));
}

TEST_F(ModVgbOpenHostTest, CopyingFromAnotherTemplateOffersTheCatalogueTypesOthersAndCancelCopiesNothing) {
    Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES "
        "(10000019, 10000001, 0, 'Loading general', 5, NULL, 0), (10000018, 10000001, 0, 'Old flyer', 1, NULL, 1)");
    Sql("UPDATE kty SET ktyvgbkeyi = 10000019 WHERE ktykeyi = 10000001");
    testsupport::ScopedSlot<ModVgbPalettes> dialogs{ModVgbPalettesSlot, CopyRoutines()};
    shippedtexts::ShippedMessages texts{3};
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    ASSERT_NE(messages, nullptr);
    // Empties the counts of messages queued while the flyer was opened, so that later counts
    // belong to the copy alone.
    testsupport::TakeQueuedCounts(*messages);

    g_copyDialog = CopyDialogScript();
    g_copyDialog.confirm = 0;
    EXPECT_EQ(module.CopyFromOtherTemplate(doc), 0) << log.All();
    ASSERT_EQ(g_copyDialog.titles, std::vector<int32_t>{0x6051A});
    EXPECT_EQ(g_copyDialog.mode, TemplateCopier::kCopyFromTemplate);
    // The inactive template stands among the others by its bare name: "Old flyer" comes after
    // "Flyer held" and before "Second", the bracket having no part in the order. The loading flyer
    // itself is the destination and therefore absent.
    EXPECT_EQ(g_copyDialog.sources,
              (std::vector<std::string>{" <General Template>=10000019", "Flyer held by the layouter=10000012",
                                        "[Old flyer]=10000018", "Second loading flyer=10000011"}))
        << "sorted, the General Template on top, the inactive one in brackets, the destination left out";
    EXPECT_EQ(testsupport::TakeQueuedCounts(*messages).count(1042), 0u) << "Cancel changes nothing";

    // OK with a style sheet that is gone: the copier's error comes back.
    g_copyDialog = CopyDialogScript();
    g_copyDialog.chooseMissingStyle = 1;
    EXPECT_EQ(module.CopyFromOtherTemplate(doc), VESKNGERR_STL_NOTFOUND);
    // A document without template slug is no template document.
    IDataBase *plain = host.driver.NewDocument("plain");
    g_copyDialog = CopyDialogScript();
    // The dialog list stays empty for such a document, and the call still answers 0 because there
    // is nothing to report.
    EXPECT_EQ(module.CopyFromOtherTemplate(UIDRefToIxUIDRef(UIDRef(plain, plain->GetRootUID()))), 0);
    EXPECT_TRUE(g_copyDialog.titles.empty());

    // Without a switch set the settings update only tells the palettes.
    EXPECT_EQ(module.UpdateTemplateSettings(vgbKeyObj(10000010), 0, 0), 0);
    EXPECT_EQ(testsupport::TakeQueuedCounts(*messages)[1042], 1);
}

// Style sheets copied from another template: the editing template has them, a stored definition
// comes into the document, and the save, which deletes stored styles the document lacks, keeps
// both that one and one that came without a definition (the document cannot show it).
TEST_F(ModVgbOpenHostTest, AStyleCopiedFromAnotherTemplateComesIntoTheDocumentAndOutlivesTheSave) {
    // Two styles in the source template, one with a stored definition and one with NULL. They take
    // different ways: the first can be shown in the document, the second exists just as a row and
    // must not be mistaken for a style the user deleted.
    Styles source;
    Sql("INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts, stlstlb) VALUES "
        "(10000061, 0, 10000011, 'Heading', 0, X'" +
        Styles::BlobHex(*source.Add(u"Heading", 1, 18)) +
        "'), "
        "(10000062, 0, 10000011, 'Accent', 1, NULL)");
    testsupport::ScopedSlot<ModVgbPalettes> dialogs{ModVgbPalettesSlot, CopyRoutines()};
    shippedtexts::ShippedMessages texts{3};
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    g_copyDialog = CopyDialogScript();
    g_copyDialog.sourceKey = 10000011;
    // The scripted dialog adds both keys with all their variant rows and confirms, so the copier
    // does its real work in this test.
    g_copyDialog.styleKeys = {10000061, 10000062};
    ASSERT_EQ(module.CopyFromOtherTemplate(doc), 0) << log.All();
    // Shows each copied style with 1 or 0 for whether it has a definition. The same query is run
    // before and after the save, so a row lost or emptied in between changes the string.
    const std::string copied = "SELECT group_concat(stlbezc || ':' || (stlstlb IS NOT NULL), ' ') FROM (SELECT * "
                               "FROM stl WHERE stlvgbkeyi = 10000010 AND stlbezc IN ('Heading', 'Accent') ORDER BY "
                               "stlbezc)";
    ASSERT_EQ(Text(copied), "Accent:0 Heading:1") << log.All();

    ClientStyleMgr stored(factory);
    ZTObjArr keys;
    // Reads the editing set, not the database. A copy that was written to the table alone would be
    // removed at the next save, because the save goes by this set.
    ASSERT_EQ(stored.GetTemplateStyleKeys(vgbKeyObj(10000010), keys, 1), 0);
    std::vector<std::string> editing;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const LStyle *style = stored.GetStyle(*static_cast<const stlKeyObj *>(keys.GetAt(i)), 1))
            editing.push_back(Narrow(style->GetData().stlbezc));
    EXPECT_NE(std::find(editing.begin(), editing.end(), "Heading"), editing.end())
        << "the editing template holds the copy: " << ::testing::PrintToString(editing);

    // What the settings update runs on the document for copied styles.
    auto *update = new CmdUpdateStyles;
    update->SetFactory(factory);
    update->SetTemplate(vgbKeyObj(10000010));
    // Uses the variant type the open template has at the moment, so the command looks at the same
    // rows the document would show.
    update->SetVariantType(DocTemplateMgr(factory).FindTemplate(vgbKeyObj(10000010), 1)->GetKvtKey());
    update->SetEdit(1);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(doc, update, 1), 0) << log.All();
    const auto paragraphs = Styles::Of(doc, 1);
    ASSERT_EQ(paragraphs.count("Heading"), 1u) << ::testing::PrintToString(paragraphs);
    EXPECT_EQ(paragraphs.at("Heading"), 18);

    // The 1 removes rows whose style the document does not have. "Accent" is such a row, since a
    // style without a definition cannot be made in the document, and it must be spared for exactly
    // that reason.
    ASSERT_EQ(module.StoreTemplateStyles(doc, 1), 0) << log.All();
    ASSERT_EQ(DocTemplateMgr(factory).SaveTemplate(vgbKeyObj(10000010)), 0) << log.All();
    EXPECT_EQ(Text(copied), "Accent:0 Heading:1") << "the save keeps the copied styles";
    EXPECT_EQ(Styles::Of(doc, 0).count("Accent"), 0u) << "nothing to show for the one without a definition";
}

// Four runs of the settings dialog on one open template. The first two must leave both flags as
// they were, the third makes the character styles depend on the variant type, and the fourth
// starts from that state and adds a copy of the paragraph style.
TEST_F(ModVgbOpenHostTest, TheTemplateSettingsConvertOnlyTheSwitchedKindAndNothingFollowsACancelOrAFailure) {
    // One style of each kind, global, for the loading flyer and both its variant types.
    Sql("INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts, stlstlb) VALUES "
        "(10000051, 0, 10000010, 'Body', 0, NULL), (10000052, 0, 10000010, 'Strong', 1, NULL)");
    testsupport::ScopedSlot<ModVgbPalettes> dialogs{ModVgbPalettesSlot, CopyRoutines()};
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    // The pointer is used through all four cases, so the flags are read from the same template
    // object the module works on.
    DocTemplate *templ = DocTemplateMgr(factory).FindTemplate(vgbKeyObj(10000010), 1);
    ASSERT_NE(templ, nullptr);
    ASSERT_FALSE(templ->IsFlag0Set());
    ASSERT_FALSE(templ->IsFlag1Set());
    const struct {
        // In the cancelled and the failing case both switches are set to 1 on purpose. If the
        // module took the answers over without looking at the result and the confirmation, the
        // flags would turn true.
        const char *name;
        int32_t result, confirm, paragraphs, characters;
        int32_t expected;
        bool paragraphFlag, characterFlag;
        bool copyStyle;
    } cases[] = {
        {"cancelled", 0, 0, 1, 1, 0, false, false, true},
        {"the dialog failed", ZTErr::ALLOCERR, 0, 1, 1, ZTErr::ALLOCERR, false, false, true},
        {"only the character styles localised", 0, 1, 0, 1, 0, false, true, false},
        {"the paragraph style copied to the first variant type", 0, 1, 0, 1, 0, false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        g_settings = SettingsScript{c.result, c.confirm, c.paragraphs, c.characters, 0, {}};
        // The paragraph style is global, and the script asks for a copy for variant type 10000002
        // only. The final key list therefore has no row of it for 10000003.
        if (c.copyStyle)
            g_settings.styleCopies.emplace_back(stlKeyObj(10000051, 0), std::vector<int32_t>{10000002});
        EXPECT_EQ(module.EditTemplateSettings(doc), c.expected) << log.All();
        EXPECT_EQ(g_settings.runs, 1);
        EXPECT_EQ(templ->IsFlag0Set(), c.paragraphFlag);
        EXPECT_EQ(templ->IsFlag1Set(), c.characterFlag);
    }
    // The character style went per variant type in the editing store; the paragraph style stayed
    // global and got a copy of the first variant type (and none after Cancel or a failure).
    ZTObjArr keys;
    ASSERT_EQ(ClientStyleMgr(factory).GetTemplateStyleKeys(vgbKeyObj(10000010), keys, 1), 0);
    std::vector<std::string> seen;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const stlKeyObj *>(keys.GetAt(i)))
            seen.push_back(std::to_string(key->stlkeyi) + ":" + std::to_string(key->stlkvtkeyi));
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen,
              (std::vector<std::string>{"10000051:0", "10000051:10000002", "10000052:10000002", "10000052:10000003"}));
}

// A database document in front: its settings are those of its template, when that template is
// open for editing. Here the element document of a temporary document, laid out with the flyer.
TEST_F(ModVgbOpenHostTest, TheTemplateSettingsOfADatabaseDocumentAreThoseOfItsTemplate) {
    testsupport::ScopedSlot<ModVgbPalettes> dialogs{ModVgbPalettesSlot, CopyRoutines()};
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    DocTemplate *templ = DocTemplateMgr(factory).FindTemplate(vgbKeyObj(10000010), 1);
    ASSERT_NE(templ, nullptr);
    ASSERT_FALSE(templ->IsFlag1Set());
    Document *element = nullptr;
    // Loads the element document so that the session knows which template it is laid out with. The
    // temporary document below is tied to it just by the keys 2001 and 101 in its slug.
    ASSERT_EQ(
        DocumentMgr(factory).LoadElementDocument(vgbKeyObj(10000010), proKeyObj(2001, 101), nullptr, &element, 2, 63),
        0)
        << log.All();
    IDataBase *db = host.driver.NewDocument("temporary");
    ASSERT_NE(db, nullptr);
    const IxUIDRef shown = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    // Carries the same pair of keys as the element document. The document has no template slug of
    // its own, so its template can be found only by way of this one.
    TempDocSlug slug(1, 2001, 101, 0);
    ASSERT_EQ(IxSlugUtils::SetSlug(shown, slug), 0);
    g_settings = SettingsScript{0, 1, 0, 1, 0, {}};
    EXPECT_EQ(module.EditTemplateSettings(shown), 0) << log.All();
    EXPECT_EQ(g_settings.runs, 1) << "the dialog opens for the document's template";
    // The flag is read from the flyer's template object, which shows that the settings were
    // applied to the open template and not to the temporary document.
    EXPECT_TRUE(templ->IsFlag1Set());
    ZTDiscard(DocumentMgr(factory).UnloadElementDocument(proKeyObj(2001, 101)), "the session ends next");
}

// Which templates are offered depends on the destination's cluster and on those of the user, who
// belongs to 7100012 alone. The sources are sorted by name over all clusters, with the General
// Template first, and the destination is left out.
TEST_F(ModVgbOpenHostTest, TheCopySourcesFollowTheClustersTheUserMayUse) {
    // The regional flyer's clusters: the user works in the south only; a third cluster is nobody's.
    Sql("INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES "
        "(7100014, 7100001, 0, 0, 'East')");
    Sql("INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('EDITOR', 7100012)");
    Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES "
        "(12600001, 7100001, 7100011, 'Dest north', 1, NULL, 0), (12600002, 7100001, 7100011, 'Zeta north', 1, NULL, "
        "0), "
        "(12600003, 7100001, 7100012, 'Alpha south', 1, NULL, 0), (12600004, 7100001, 7100014, 'East only', 1, NULL, "
        "0), "
        "(12600005, 7100001, 0, 'Beta none', 1, NULL, 1), (12600007, 7100001, 0, 'Gamma none', 1, NULL, 0), "
        "(12600009, 7100001, 0, 'Regional general', 1, NULL, 0)");
    Sql("UPDATE kty SET ktyvgbkeyi = 12600009 WHERE ktykeyi = 7100001");
    shippedtexts::ShippedMessages texts{3};
    const struct {
        const char *name;
        // The first destination is in the north, so "Zeta north" is offered although the user does
        // not belong there. The second has no cluster, so no northern template appears. "East
        // only" is missing from both because neither the destination nor the user belongs to the
        // east.
        int32_t destination;
        std::vector<std::string> expected;
    } cases[] = {
        {"a template of a cluster: its own, the user's other clusters, none",
         12600001,
         {" <General Template>=12600009", "Alpha south=12600003", "[Beta none]=12600005", "Gamma none=12600007",
          "Zeta north=12600002"}},
        {"a template without cluster: none, then the user's clusters",
         12600007,
         {" <General Template>=12600009", "Alpha south=12600003", "[Beta none]=12600005"}},
        {"a catalogue type without clusters: all its templates",
         10000011,
         {"Flyer held by the layouter=10000012", "Loading flyer=10000010"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        vgbData row;
        // Loads the full row because ListCopySources goes by the catalogue type and the cluster in
        // it, not just by the key.
        ASSERT_EQ(ClientVgbMgr(factory).LoadByKey(vgbKeyObj(c.destination), row), 0);
        LBArray2 list;
        ASSERT_EQ(ModVgb::ListCopySources(factory, row, list), 0) << log.All();
        std::vector<std::string> seen;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            seen.push_back(Narrow(*list.GetTextAt(i)) + "=" + std::to_string(list.GetKeyAt(i)));
        EXPECT_EQ(seen, c.expected);
    }
}

// The documents module's recovered list as the template documents reach it.
class RecoveredDokuUI : public ModVeskLayoutBase, public testsupport::DokuUIModuleDouble {
public:
    RecoveredDokuUI() : ModVeskLayoutBase(IModDokuUI::kModuleId) {}
    // From here to AutoPlaceComponents the answers are a constant 1 and leave no trace. The tests
    // look at just the two calls for the recovered list further down.
    int32_t QueueDocumentToOpen(const DocParam &) override { return 1; }
    int32_t OpenDocument(const DocParam &) override { return 1; }
    int32_t OpenDocumentInVariant(const IxUIDRef &, const kavKeyObj &) override { return 1; }
    int32_t CreateVariantFromOpenDoc(const IxUIDRef &, const DocParam &, int32_t) override { return 1; }
    int32_t ChangeDocumentStatus(const dvfKeyObj &, int32_t *) override { return 1; }
    int32_t ApplyDocumentSettings(const IxUIDRef &, const dokData &, const vgbKeyObj &, int32_t, int32_t, int32_t,
                                  const ZTWString &, const int32_t (&)[9]) override {
        return 1;
    }
    int32_t ShowDocumentSchedule(const IxUIDRef &) override { return 1; }
    int32_t GenerateIndex(const IxUIDRef &) override { return 1; }
    int32_t AutoPlaceComponents(const IxUIDRef &) override { return 1; }
    // Records template and version and then gives the scripted result, so a test can let the
    // listing fail while still seeing that it was tried.
    int32_t AddRecoveredDocument(const DocParam &param) override {
        calls.push_back("add " + std::to_string(param._nVgbKey) + " v" + std::to_string(param._nVersion));
        return addResult;
    }
    // Also notes whether a file exists at the path at the time of the call. The caller may remove
    // the copy later, so this cannot be checked after the fact.
    int32_t ReleaseRecoveredTemplate(const vgbKeyObj &templ, const ZTWPath &path, int32_t keep) override {
        calls.push_back("release " + std::to_string(templ.vgbkeyi) + " keep " + std::to_string(keep) +
                        (path.Exists() ? " at its file" : " without file"));
        return 0;
    }
    std::vector<std::string> calls;
    int32_t addResult = 0;
};

// A template document whose template this session does not hold (opened by hand, say) is closed
// at once, without a message.
TEST_F(ModVgbOpenHostTest, ATemplateDocumentNotHeldInTheSessionClosesWithoutAMessage) {
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    ASSERT_EQ(module.Init(), 0);
    ModVgbMsgEventReceiver *receiver = nullptr;
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    for (int32_t i = 0; messages && i < messages->GetCount() && !receiver; ++i)
        receiver = dynamic_cast<ModVgbMsgEventReceiver *>(messages->GetAt(i));
    ASSERT_NE(receiver, nullptr);
    // Gives up the hold while the document stays open. This is the state of a template file that
    // was opened without going through the module.
    ASSERT_EQ(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(10000010), 1), 0);
    ASSERT_EQ(DocTemplateMgr(factory).FindTemplate(vgbKeyObj(10000010), 1), nullptr);
    receiver->OnTemplateDocumentOpened(doc);
    // The document list is looked at after the host's idle work has run, so a close that was left
    // for idle time has taken place by then.
    host.driver.RunIdle();
    IxUIDRefList open;
    IxDocUtils::GetOpenDocuments(open);
    EXPECT_EQ(open.GetCount(), 0) << "closed";
    EXPECT_TRUE(g_asked.empty()) << ::testing::PrintToString(g_asked);
}

// Saved under another name, a template document gives its hold back and is marked changed: the
// plug-in's records went from it outside the undo history.
TEST_F(ModVgbOpenHostTest, ATemplateDocumentSavedUnderAnotherNameIsReleasedAndMarkedChanged) {
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    ASSERT_EQ(module.Init(), 0);
    ModVgbMsgEventReceiver *receiver = nullptr;
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    for (int32_t i = 0; messages && i < messages->GetCount() && !receiver; ++i)
        receiver = dynamic_cast<ModVgbMsgEventReceiver *>(messages->GetAt(i));
    ASSERT_NE(receiver, nullptr);
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    // Lets pending work finish before the refresh count is taken, so that later refreshes can be
    // put down to the save under another name.
    host.driver.RunIdle();
    const int32_t refreshes = host.driver.CountRefreshes(db);
    // Answers No to anything the handling asks. The release and the change mark checked below must
    // come about regardless of that answer.
    g_answer = IxAlertNo;
    receiver->OnTemplateDocumentSaveAs(doc);
    host.driver.RunIdle();
    EXPECT_EQ(DocTemplateMgr(factory).FindTemplate(vgbKeyObj(10000010), 1), nullptr) << log.All();
    // The records are removed outside the undo history, so the host would not notice the change by
    // itself. Without the mark it could close the document without offering to save it.
    EXPECT_TRUE(host.driver.IsModified(db));
    EXPECT_GT(host.driver.CountRefreshes(db), refreshes) << "the host is told of the change";
}

// Saved under another name without its template held in this session, a template document is
// neither asked about nor prepared: the error is shown and the document stays as it was.
TEST_F(ModVgbOpenHostTest, ATemplateDocumentSavedUnderAnotherNameWithoutItsTemplateShowsTheErrorOnly) {
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    ASSERT_EQ(module.Init(), 0);
    ModVgbMsgEventReceiver *receiver = nullptr;
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    for (int32_t i = 0; messages && i < messages->GetCount() && !receiver; ++i)
        receiver = dynamic_cast<ModVgbMsgEventReceiver *>(messages->GetAt(i));
    ASSERT_NE(receiver, nullptr);
    // The template is released first, so the handler cannot find it. It must then stop at the
    // error and not go on to strip the document's records.
    ASSERT_EQ(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(10000010), 1), 0);
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    host.driver.RunIdle();
    // State, refresh count and slug version are taken after idle work and before the call, and
    // compared one by one afterwards. The error alone would not show that the document was left as
    // it was.
    const bool modified = host.driver.IsModified(db);
    const int32_t refreshes = host.driver.CountRefreshes(db);
    const int16_t version = SlugOf(doc).version;
    g_asked.clear();
    receiver->OnTemplateDocumentSaveAs(doc);
    host.driver.RunIdle();
    ASSERT_EQ(g_asked.size(), 1u) << ::testing::PrintToString(g_asked);
    // Looks for the code inside the text, since the wording around it depends on which messages
    // are loaded.
    EXPECT_NE(g_asked[0].find("E005F"), std::string::npos) << "template not found: " << g_asked[0];
    EXPECT_EQ(host.driver.IsModified(db), modified);
    EXPECT_EQ(host.driver.CountRefreshes(db), refreshes);
    EXPECT_EQ(SlugOf(doc).version, version) << "its slug is kept";
}

// A recovered template document that cannot be listed for recovery is not worked in: the error is
// shown and the document closes.
TEST_F(ModVgbOpenHostTest, ARecoveredTemplateDocumentThatCannotBeListedShowsTheErrorAndCloses) {
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    ASSERT_EQ(module.Init(), 0);
    ModVgbMsgEventReceiver *receiver = nullptr;
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    for (int32_t i = 0; messages && i < messages->GetCount() && !receiver; ++i)
        receiver = dynamic_cast<ModVgbMsgEventReceiver *>(messages->GetAt(i));
    ASSERT_NE(receiver, nullptr);
    RecoveredDokuUI documents;
    // The listing is made to fail. A recovered document that is not on the list would have no
    // entry to return to, so the module closes it again.
    documents.addResult = ZTErr::FILE_NOTFOUND;
    IxModuleManager modules;
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_saveModules; };
    testsupport::ScopedSlot<IxSessionData> sessionModules{IxSessionDataSlot, withModules};
    g_saveModules = &modules;
    modules.Add(&module);
    modules.Add(&documents);
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    // Marks the document the way the host does after a crash; the open handler takes its recovery
    // branch because of it.
    host.driver.MarkRecovered(db);
    receiver->OnTemplateDocumentOpened(doc);
    host.driver.RunIdle();
    // The double lives on the stack and the module in the fixture, so both are taken out before
    // the checks. A failing check then cannot leave a pointer to a dead object in the manager.
    modules.Remove(&documents);
    modules.Remove(&module);
    g_saveModules = nullptr;
    EXPECT_EQ(documents.calls.size(), 1u) << ::testing::PrintToString(documents.calls);
    EXPECT_EQ(g_asked.size(), 1u) << "the error is shown: " << ::testing::PrintToString(g_asked);
    IxUIDRefList open;
    IxDocUtils::GetOpenDocuments(open);
    EXPECT_EQ(open.GetCount(), 0) << "closed";
}

// The good case of recovery: opening writes a log line, saves the document in place and puts it on
// the list with key and version, and closing takes the entry off again. The list belongs to
// another module, here the recording double.
TEST_F(ModVgbOpenHostTest, ARecoveredTemplateDocumentIsLoggedSavedListedAndReleasedAtTheClose) {
    IxUIDRef doc;
    ASSERT_NO_FATAL_FAILURE(OpenFlyer(doc));
    ASSERT_EQ(module.Init(), 0);
    ModVgbMsgEventReceiver *receiver = nullptr;
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    for (int32_t i = 0; messages && i < messages->GetCount() && !receiver; ++i)
        receiver = dynamic_cast<ModVgbMsgEventReceiver *>(messages->GetAt(i));
    ASSERT_NE(receiver, nullptr);
    RecoveredDokuUI documents;
    IxModuleManager modules;
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_saveModules; };
    testsupport::ScopedSlot<IxSessionData> sessionModules{IxSessionDataSlot, withModules};
    g_saveModules = &modules;
    modules.Add(&module);
    modules.Add(&documents);
    IDataBase *db = IxUIDRefToUIDRef(doc).GetDataBase();
    host.driver.MarkRecovered(db);
    // Read before the open handler runs, because the listing should carry the version the
    // recovered document had.
    const int16_t version = SlugOf(doc).version;
    receiver->OnTemplateDocumentOpened(doc);
    EXPECT_EQ(host.log.Count("Found a recovered template document. 10000010"), 1) << host.log.All();
    EXPECT_EQ(documents.calls, std::vector<std::string>{"add 10000010 v" + std::to_string(version)});
    EXPECT_TRUE(g_asked.empty()) << "saved in place without an error";
    // Closed unchanged: the entry goes with its copy.
    documents.calls.clear();
    receiver->OnTemplateDocumentClose(doc);
    modules.Remove(&documents);
    modules.Remove(&module);
    g_saveModules = nullptr;
    ASSERT_EQ(documents.calls.size(), 1u);
    // The 0 after "keep" says that the recovered copy need not be retained, as nothing was changed
    // in the document. Just the beginning is compared, so whether a file was there at that moment
    // is left open.
    EXPECT_EQ(documents.calls[0].rfind("release 10000010 keep 0", 0), 0u) << documents.calls[0];
    EXPECT_TRUE(g_asked.empty()) << ::testing::PrintToString(g_asked);
}

} // namespace mod_vgb_open_host_test
