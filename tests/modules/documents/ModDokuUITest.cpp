// The documents module's interactive side: the dialog options read at login from the central
// configuration "VESK" (set only, cleared by the logout), the queue of documents opened one per
// message 1102 with each failed open told before the next, the recent documents recorded by the
// open, at most ten, newest first, each once, and, on documents of the headless host, an already
// open document brought forward by the open and by the choice of its own project variant.
#include "app/core/MessageIds.h"
#include "host/core/InBoxScanerRoutines.h"
#include "ix/objects/IxBoxScaner.h"
#include "app/contracts/DocParam.h"
#include "app/ui/DlgSelect.h"
#include "app/ui/DlgEditMultyText.h"
#include "app/ui/UiViewResources.h"
#include "base/core/container/ZTWStrArr.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/app/ui/UiTestHooks.h"
#include "app/contracts/IModDoku.h"
#include "app/contracts/IModLog.h"
#include "app/contracts/IModAutomatJobs.h"
#include "app/contracts/IModVgb.h"
#include "app/contracts/IPalElementList.h"
#include "app/core/PalElementListSeam.h"
#include "ix/core/IxModule.h"
#include "ix/window/IxPallete.h"
#include "ix/window/IxWindowManager.h"
#include "datamodel/kavData.h"
#include "datamodel/dvfData.h"
#include "app/core/KeyMessage.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "datamodel/katData.h"
#include "datamodel/dokData.h"
#include "base/core/container/ZTObjArr.h"
#include "app/core/KeyArrMessage.h"
#include "app/core/UIDMessage.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/RecentFiles.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/SubErrHand.h"
#include "tests/support/AutomatJobsModuleDouble.h"
#include "tests/support/BatchModuleDouble.h"
#include "tests/support/DokuModuleDouble.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/LogModuleDouble.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTString.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "modules/documents/catchwords/DlgGenerateIndex.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/values/records/DokSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "datamodel/dveData.h"
#include "managers/objects/CatalogDocument.h"
#include "modules/documents/ModDokuUI.h"
#include "app/ui/DlgSelectPopup.h"
#include "datamodel/dpgData.h"
#include "datamodel/rasData.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/LRasterPage.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "ix/utils/IxDocUtils.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "ix/core/IxNotify.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxLayoutUtils.h"
#include "modules/docpalette/dialogs/DlgDocEdit.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDokMgr.h"
#include "modules/docpalette/dialogs/DlgDocSchedule.h"
#include "modules/batch/BatchChooserViews.h"
#include "modules/docpalette/DlgSelectDoc.h"
#include "modules/docpalette/dialogs/DocDialogViews.h"
#include "ix/core/IxPlugin.h"
#include "managers/impl/IComponentRightsMgr.h"
#include "managers/impl/IDocumentRightsMgr.h"
#include "managers/impl/IElementRightsMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/documents/ModDokuUIHooks.h"
#include "app/core/FrontDocumentSeam.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/modules/support/CentralConfigFixture.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SectionColorModuleDouble.h"
#include "tests/support/VgbModuleDouble.h"
#include "tests/support/WindowsPath.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "managers/impl/ICentralConfig.h"
#include "managers/impl/IDunkaVLMgr.h"
#include "managers/impl/IRightsMgr.h"
#include "app/contracts/IModBatch.h"
#include "ix/core/IxModule.h"
#include "app/contracts/IModSectionColor.h"
#include "app/core/ModuleIds.h"
#include "datamodel/katData.h"
#include <cstdio>
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dvfData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/DocumentFileMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace mod_doku_ui_test {

// --- the dialog options ---

std::string Narrow(const char16_t *text) {
    std::string out;
    for (; *text; ++text)
        out += static_cast<char>(*text);
    return out;
}

// A path text taken as it is, without the system's naming: empty or relative ones.
ZTWPath PlainPath(const std::string &text) {
    const std::u16string wide(text.begin(), text.end());
    return ZTWPath(ZTWString(wide.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
}

class ModDokuUIOptionsTest : public modtest::CentralConfigFixture {
protected:
    void SetUp() override {
        CentralConfigFixture::SetUp();
        if (HasFatalFailure())
            return;
        app = std::make_unique<modtest::FactoryApp>(&factory);
        module.SetApp(app.get());
    }
    std::unique_ptr<modtest::FactoryApp> app;
    ModDokuUI module;
};

TEST_F(ModDokuUIOptionsTest, WithoutRowsEveryOptionHasItsDefault) {
    Configure({});
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(module.GetOptionBits(), 0);
    EXPECT_EQ(static_cast<const IModDokuUI &>(module).ShowsLayoutVariantsOnlyForDefaultVariant(), 0);
    EXPECT_EQ(module.GetCheckBeforeClose(), 0);
    EXPECT_EQ(module.GetRefreshPaletteOnClose(), 1);
}

// Which setting a key governs: an option bit, or one of the three stored switches.
enum class Setting { Bit, OnlyDefault, CheckBeforeClose, Refresh };
struct OptionKeyCase {
    const char16_t *group;
    const char16_t *key;
    Setting setting;
    int32_t bit;
    int32_t fallback;
};
const OptionKeyCase kKeys[] = {
    {u"DialogOptions", u"DlgOpenShowStatusDetails", Setting::Bit, 0x1, 0},
    {u"DialogOptions", u"DlgOpenShowCorrectionCounts", Setting::Bit, 0x2, 0},
    {u"VariantGroups", u"VariantGroupInfoEnabled", Setting::Bit, 0x4, 0},
    {u"DialogOptions", u"DocumentListShowOutOfDate", Setting::Bit, 0x10, 0},
    {u"DialogOptions", u"ShowLayoutVariantsOnlyForDefaultVariant", Setting::OnlyDefault, 0, 0},
    {u"DocumentCheck", u"CheckBeforeClose", Setting::CheckBeforeClose, 0, 0},
    {u"Document", u"RefreshDocumentPaletteOnClose", Setting::Refresh, 0, 1},
};

// The value written for a key and what it reads as: -1 for the key's default.
struct ValueCase {
    const char16_t *value; // null: the key is missing
    int32_t reads;
};
const ValueCase kValues[] = {{u"Y", 1},  {u"yes", 1}, {u"J", 1},  {u"j", 1}, {u"1", 1},      {u"N", 0},
                             {u"no", 0}, {u"0", 0},   {u"2", -1}, {u"", -1}, {u"maybe", -1}, {nullptr, -1}};

TEST_F(ModDokuUIOptionsTest, EachKeyReadsYesNoAndItsDefaultForAnythingElse) {
    for (const OptionKeyCase &key : kKeys) {
        for (const ValueCase &value : kValues) {
            SCOPED_TRACE(Narrow(key.key) + "=" + (value.value ? Narrow(value.value) : "<missing>"));
            if (value.value)
                Configure({{key.group, key.key, value.value}});
            else
                Configure({});
            ModDokuUI fresh;
            fresh.SetApp(app.get());
            ASSERT_EQ(fresh.ReadConfiguration(), 0);
            const int32_t on = value.reads < 0 ? key.fallback : value.reads;
            const int32_t bits = key.setting == Setting::Bit && on ? key.bit : 0;
            EXPECT_EQ(fresh.GetOptionBits(), bits);
            EXPECT_EQ(static_cast<const IModDokuUI &>(fresh).ShowsLayoutVariantsOnlyForDefaultVariant(),
                      key.setting == Setting::OnlyDefault ? on : 0);
            EXPECT_EQ(fresh.GetCheckBeforeClose(), key.setting == Setting::CheckBeforeClose ? on : 0);
            EXPECT_EQ(fresh.GetRefreshPaletteOnClose(), key.setting == Setting::Refresh ? on : 1);
        }
    }
}

TEST_F(ModDokuUIOptionsTest, TheOptionBitsAreOnlySetByALoginAndClearedByTheLogout) {
    Configure({{u"DialogOptions", u"DlgOpenShowStatusDetails", u"Y"},
               {u"VariantGroups", u"VariantGroupInfoEnabled", u"J"},
               {u"DocumentCheck", u"CheckBeforeClose", u"Y"},
               {u"Document", u"RefreshDocumentPaletteOnClose", u"N"}});
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(module.GetOptionBits(), 0x1 | 0x4);

    // A second login whose configuration turned them off keeps the bits, adds the new one, and
    // stores the switches as they now read.
    Configure({{u"DialogOptions", u"DlgOpenShowStatusDetails", u"N"},
               {u"VariantGroups", u"VariantGroupInfoEnabled", u"0"},
               {u"DialogOptions", u"DocumentListShowOutOfDate", u"Y"},
               {u"DocumentCheck", u"CheckBeforeClose", u"N"}});
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(module.GetOptionBits(), 0x1 | 0x4 | 0x10);
    EXPECT_EQ(module.GetCheckBeforeClose(), 0);
    EXPECT_EQ(module.GetRefreshPaletteOnClose(), 1);

    // Logged out the bits are gone and the switches keep their last values; the next login reads
    // the bits afresh.
    module.Logout();
    EXPECT_EQ(module.GetOptionBits(), 0);
    EXPECT_EQ(module.GetRefreshPaletteOnClose(), 1);
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(module.GetOptionBits(), 0x10);
}

// The edition with its own catalogue structure, and that structure's loader recording what the
// login and the logout ask of it.
class DunkaEdition : public domaindoubles::Double<ICentralConfig> {
public:
    using Double::Double;
    int16_t GetCustomer() override { return 4; }
    int32_t IsCustomer(int16_t number) override { return number == 4 ? 1 : 0; }
};
class RecordingStructure : public domaindoubles::Double<IDunkaVLMgr> {
public:
    using Double::Double;
    int32_t IsUserRestricted() override { return restricted; }
    int32_t LoadAll(int32_t restrict) override {
        calls.push_back("load " + std::to_string(restrict));
        return loadError;
    }
    void ClearAll() override { calls.push_back("clear"); }
    static inline int32_t restricted = 0, loadError = 0, alerts = 0;
    static inline std::vector<std::string> calls;
};

// In that edition a login loads the structure as far as the user is restricted, a failed load is
// shown and the login goes on, and the logout empties it; other editions leave it alone.
TEST_F(ModDokuUIOptionsTest, TheEditionsStructureIsLoadedWithTheUsersRestrictionAndClearedByTheLogout) {
    Configure({{u"DialogOptions", u"DlgOpenShowStatusDetails", u"Y"}});
    RecordingStructure::calls.clear();
    ASSERT_EQ(domaindoubles::ReplaceManager(&factory, IDunkaVLMgr::kInterfaceId, new RecordingStructure(&factory)), 0);
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_TRUE(RecordingStructure::calls.empty()) << "not this edition";

    ASSERT_EQ(domaindoubles::ReplaceManager(&factory, ICentralConfig::kInterfaceId, new DunkaEdition(&factory)), 0);
    RecordingStructure::restricted = 1;
    RecordingStructure::loadError = 0;
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(module.GetDunkaValue(), 1);
    EXPECT_EQ(module.GetOptionBits(), 0x1);
    RecordingStructure::alerts = 0;
    testsupport::ScopedSlot<IxAlertHook> alerts{
        IxAlertHookSlot, [](const ZTWString &, const ZTWString &, int16_t, int16_t, int16_t) -> int32_t {
            ++RecordingStructure::alerts;
            return 0;
        }};
    RecordingStructure::loadError = ZTErr::SQL_DISCON;
    EXPECT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(RecordingStructure::alerts, 1);
    module.Logout();
    EXPECT_EQ(RecordingStructure::calls, (std::vector<std::string>{"load 1", "load 1", "clear"}));
    EXPECT_EQ(module.GetOptionBits(), 0);
}

// --- the queue and the recent documents ---

// The documents core as the interactive side needs it: it opens every file but the failing ones,
// and writes each attempt into the shared trace.
std::vector<std::string> g_trace;
std::vector<DocParam> g_jobs;
class TraceDoku : public ModVeskLayoutBase, public testsupport::DokuModuleDouble {
public:
    TraceDoku() : ModVeskLayoutBase(IModDoku::kModuleId) {}
    static constexpr int32_t kOpenFailed = 0x70003;
    std::set<int32_t> failing;
    IxUIDRef opened; // the host document a successful open answers

    int32_t OpenDocument(DocParam &param, IxUIDRef &document, ZTWPath *, int32_t) override {
        g_trace.push_back("open " + std::to_string(param._nDvfKey));
        g_jobs.push_back(param);
        if (failing.count(param._nDvfKey)) {
            document = IxUIDRef();
            return kOpenFailed;
        }
        document = opened;
        return 0;
    }
    // The save preparation a component merge runs first; it answers prepareError.
    int32_t prepareError = 0;
    int32_t PrepareSave(const IxUIDRef &, Document *loaded, const int32_t (&)[9], ZTNotify *) override {
        g_trace.push_back("prepare save " + std::to_string(loaded ? loaded->GetDvfKey().dvfkeyi : 0));
        return prepareError;
    }
    // The master spreads new pages go on: the plain search finds the opened one, the pattern
    // search none (or fails with patternError).
    int32_t patternError = 0;
    int32_t FindMasterSpread(const IxUIDRef &, IxUIDRef &master) override {
        g_trace.push_back("master");
        master = opened;
        return 0;
    }
    int32_t FindMasterSpreadByPattern(const IxUIDRef &, IxUIDRef &master) override {
        g_trace.push_back("master by pattern");
        master = IxUIDRef();
        return patternError;
    }
    std::set<int32_t> locked; // documents with a locked variant file
    std::set<int32_t> lockFails;
    int32_t AnyVariantFileLocked(const ZTObjArr &documents, int32_t *error) override {
        *error = 0;
        for (int32_t i = 0; i < documents.GetCount(); ++i) {
            const int32_t key = static_cast<const dokKeyObj *>(documents.GetAt(i))->dokkeyi;
            if (lockFails.count(key)) {
                *error = kOpenFailed;
                return 0;
            }
            if (locked.count(key))
                return 1;
        }
        return 0;
    }
    int32_t CompressDocuments(const ZTObjArr &documents) override {
        std::string line = "compress";
        for (int32_t i = 0; i < documents.GetCount(); ++i) {
            const auto *key = static_cast<const dokKeyObj *>(documents.GetAt(i));
            line += " " + std::to_string(key->dokkeyi) + "/" + std::to_string(key->dokkavkeyi);
        }
        g_trace.push_back(line);
        return 0;
    }
};

int32_t TraceAlert(const ZTWString &, const ZTWString &, int16_t, int16_t, int16_t) {
    g_trace.push_back("alert");
    return IxAlertOk;
}

IxModuleManager *g_modules = nullptr;
IxMsgEventManager *g_messages = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

// The autumn flyer's variant file, its pagination and project variant in the demo database.
constexpr int32_t kFlyer = 610, kFlyerVariant = 110;

class ModDokuUIOpenTest : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        g_trace.clear();
        g_jobs.clear();
        g_messages = &messages;
        g_modules = &modules;
        iniPath = (std::filesystem::temp_directory_path() /
                   ("vesk-doku-ui-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini"))
                      .string();
        std::filesystem::remove(iniPath);
        ini = std::make_unique<ConfigW>(iniPath.c_str());
        app = std::make_unique<modtest::FactoryApp>(factory);
        app->SetConfig(ini.get());
        doku = new TraceDoku; // the module manager owns both modules
        doku->SetApp(app.get());
        ui = new ModDokuUI;
        ui->SetApp(app.get());
        ASSERT_EQ(ui->Init(), 0);
        flyer = Open(kFlyer);
        ASSERT_NE(flyer, nullptr);
    }
    void TearDown() override {
        if (flyer)
            flyer->Release();
        ini.reset();
        std::filesystem::remove(iniPath);
        OpenDocumentSession::TearDown();
    }
    // The 1102 messages waiting in the queue.
    int32_t Queued1102() const {
        int32_t count = 0;
        for (int32_t i = 0; i < messages.GetQueuedCount(); ++i)
            count += messages.GetQueuedId(i) == MessageIds::kOpenQueuedDocuments ? 1 : 0;
        return count;
    }
    static DocParam Job(int32_t file, int32_t pagination) {
        DocParam job;
        job._nDvfKey = file;
        job._nPavKey = pagination;
        job._nKavKey = kFlyerVariant;
        job._nContentKavKey = kFlyerVariant;
        return job;
    }
    std::vector<std::string> Recent() {
        std::vector<std::string> entries;
        EXPECT_EQ(ReadRecentFiles(ini.get(), "CS1", RecentFilesDatabase(factory).c_str(), entries), 0);
        return entries;
    }
    static std::string PaginationOf(const std::string &entry) {
        std::string name;
        DocParam job;
        EXPECT_EQ(ParseRecentFileEntry(entry, name, job), 1) << entry;
        return std::to_string(job._nDvfKey) + "/" + std::to_string(job._nPavKey);
    }

    testsupport::ScopedSlot<IxSessionData> sessionSlot{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, TraceAlert};
    IxMsgEventManager messages;
    IxModuleManager modules;
    std::string iniPath;
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<modtest::FactoryApp> app;
    TraceDoku *doku = nullptr;
    ModDokuUI *ui = nullptr;
    Document *flyer = nullptr;
};

TEST_F(ModDokuUIOpenTest, AFailedQueuedOpenIsShownAndDroppedBeforeTheNextOpensOnTheNextMessage) {
    doku->failing = {9901};
    for (int32_t file : {9901, kFlyer, 9903}) {
        DocParam job = Job(file, 0);
        ASSERT_EQ(ui->QueueDocumentToOpen(job), 0);
    }
    doku->failing.insert(9903);

    // Each delivery opens one document; the failed one is told at once and leaves the queue.
    ASSERT_EQ(messages.Deliver(MessageIds::kOpenQueuedDocuments, ZTBuffer(), nullptr, ZTWString()), 0);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"open 9901", "alert"}));
    EXPECT_EQ(ui->GetQueuedCount(), 2);
    EXPECT_EQ(Queued1102(), 1) << "the next document waits for the next message";

    ASSERT_EQ(messages.DeliverQueued(nullptr), 0);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"open 9901", "alert", "open 610"}));
    EXPECT_EQ(ui->GetQueuedCount(), 1);
    EXPECT_EQ(Queued1102(), 1);

    ASSERT_EQ(messages.DeliverQueued(nullptr), 0);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"open 9901", "alert", "open 610", "open 9903", "alert"}));
    EXPECT_EQ(ui->GetQueuedCount(), 0);
    EXPECT_EQ(Queued1102(), 0) << "an empty queue posts nothing";

    // A message with nothing queued opens nothing.
    ASSERT_EQ(messages.Deliver(MessageIds::kOpenQueuedDocuments, ZTBuffer(), nullptr, ZTWString()), 0);
    EXPECT_EQ(g_trace.size(), 5u);
}

TEST_F(ModDokuUIOpenTest, UnattendedAFailedQueuedOpenIsLoggedWithoutAnAlert) {
    ASSERT_EQ(app->SetAutomationMode(1), 0);
    doku->failing = {9901};
    for (int32_t file : {9901, kFlyer}) {
        DocParam job = Job(file, 0);
        ASSERT_EQ(ui->QueueDocumentToOpen(job), 0);
    }
    log.ClearLines();
    EXPECT_EQ(ui->OpenQueuedDocument(), 0) << "the post of the next document is the result";
    EXPECT_EQ(g_trace, (std::vector<std::string>{"open 9901"}));
    EXPECT_EQ(log.LinesWith("Queued document not opened: 0x70003").size(), 1u) << log.All();
    EXPECT_EQ(ui->GetQueuedCount(), 1);
    // The last one failing is the result, and it is logged as well.
    doku->failing.insert(kFlyer);
    EXPECT_EQ(ui->OpenQueuedDocument(), TraceDoku::kOpenFailed);
    EXPECT_EQ(log.LinesWith("Queued document not opened: 0x70003").size(), 2u) << log.All();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"open 9901", "open 610"}));
    EXPECT_EQ(Queued1102(), 1) << "only the first open posted the next";
}

TEST_F(ModDokuUIOpenTest, ALoginWithRecoveredDocumentsWaitingStartsTheirSequenceOnlyWhenAttended) {
    struct Case {
        int32_t recovered, automation, posted;
    } cases[] = {{0, 0, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.recovered << " recovered, automation " << c.automation);
        messages.RemoveQueued(MessageIds::kLoadRecoveredDocuments);
        ModDokuUI fresh;
        fresh.SetApp(app.get());
        ZTDiscard(app->SetAutomationMode(c.automation), "set for this case");
        for (int32_t i = 0; i < c.recovered; ++i)
            ASSERT_EQ(fresh.AddRecoveredDocument(Job(kFlyer, i)), 0);
        EXPECT_EQ(fresh.GetRecoveredDocumentCount(), c.recovered);
        ASSERT_EQ(fresh.ReadConfiguration(), 0) << log.All();
        int32_t posted = 0;
        for (int32_t i = 0; i < messages.GetQueuedCount(); ++i)
            posted += messages.GetQueuedId(i) == MessageIds::kLoadRecoveredDocuments ? 1 : 0;
        EXPECT_EQ(posted, c.posted);
        if (c.recovered)
            EXPECT_EQ(fresh.GetRecoveredDocument(1)->_nPavKey, 1) << "kept as copies, in order";
    }
}

// The dialog host's session with this test's messages and modules.
IxSessionData g_dialogSession;
IxSessionData DialogSession() {
    IxSessionData data = g_dialogSession;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

// The choice row's text of a recovered variant file, the one text the choice fills in.
class RowText : public ZTTextHandler {
public:
    RowText() { ZTSetApplicationTextHandler(this); }
    ~RowText() override { ZTSetApplicationTextHandler(nullptr); }
    int32_t GetText(int32_t key, ZTWString &out) override {
        out = key == ModDokuUI::kRecoveredVariantFile ? u"WP: %i - %i of project variant \"%ls\" in project \"%ls\""
                                                      : u"";
        return 0;
    }
};

// Three recovered variant files: the flyer, the reader's own locked one and one locked by ADMIN.
// The last is dropped without a row; the user keeps the flyer, the other record is discarded;
// the flyer opens at its recorded version, silently and locked, on the next message.
TEST_F(ModDokuUIOpenTest, TheChosenRecoveredDocumentsOpenOneByOneAndTheOthersLoseTheirFiles) {
    uidialoghost::UiDialogHost dialogs;
    g_dialogSession = IxSessionDataSlot.Get();
    RowText rowText;
    testsupport::ScopedSlot<IxSessionData> withDialogs{IxSessionDataSlot, DialogSession};
    constexpr int32_t kOwnLocked = 602, kOtherLocked = 24000600;
    for (const int32_t file : {kFlyer, kOwnLocked, kOtherLocked}) {
        DocParam record = Job(file, 0);
        record._nKavKey = file == kOwnLocked ? 100 : file == kOtherLocked ? 24000011 : kFlyerVariant;
        record._nVersion = 1;
        ASSERT_EQ(ui->AddRecoveredDocument(record), 0);
    }
    selectionuser::Texts offered;
    dialogs.Step([&](IWindow *window) {
        offered = selectionuser::Rows(window, view_dlg_select::kList);
        selectionuser::Screen screen(window, {view_dlg_select::kList});
        screen.ClickRow(view_dlg_select::kList, 0);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    ASSERT_EQ(messages.Deliver(MessageIds::kLoadRecoveredDocuments, ZTBuffer(), nullptr, ZTWString()), 0);
    EXPECT_EQ(hostsim::HostUI::Get().CountDialogSteps(), 0u);
    ASSERT_EQ(offered.size(), 2u) << "the file locked by another user is not offered";
    EXPECT_EQ(offered[0].find(u"WP: "), 0u) << Narrow(offered[0].c_str());
    EXPECT_NE(offered[0].find(u"of project variant \""), std::u16string::npos);
    ASSERT_EQ(ui->GetRecoveredDocumentCount(), 1);
    EXPECT_EQ(ui->GetRecoveredDocument(0)->_nDvfKey, kFlyer);
    EXPECT_TRUE(g_trace.empty()) << "nothing opens before the next message";

    ASSERT_EQ(messages.GetQueuedCount(), 1);
    EXPECT_EQ(messages.GetQueuedId(0), MessageIds::kOpenRecoveredDocument);
    ASSERT_EQ(messages.DeliverQueued(nullptr), 0);
    ASSERT_EQ(g_jobs.size(), 1u) << log.All();
    EXPECT_EQ(g_jobs[0]._nDvfKey, kFlyer);
    EXPECT_EQ(g_jobs[0]._nUseVersion, 1);
    EXPECT_EQ(g_jobs[0]._nVersion, 1);
    EXPECT_EQ(g_jobs[0]._nSilentOpen, 1);
    EXPECT_EQ(g_jobs[0]._nLockVariant, 1);
    EXPECT_EQ(ui->GetRecoveredDocumentCount(), 0);
    EXPECT_EQ(ui->GetOpenedRecoveredCount(), 1);
    EXPECT_EQ(messages.GetQueuedCount(), 0) << "no record left, no further message";
}

// A failed open ends the chain: it is shown before anything else starts, its record has moved to
// the opened ones all the same, the rest wait for the next login. Cancel in the choice chooses
// none: every offered record is discarded and its local file deleted, nothing opens.
TEST_F(ModDokuUIOpenTest, AFailedRecoveredOpenIsShownAndStopsTheChainAndCancelDiscardsTheRecords) {
    doku->failing = {9901};
    for (const int32_t file : {9901, kFlyer})
        ASSERT_EQ(ui->AddRecoveredDocument(Job(file, 0)), 0);
    EXPECT_EQ(ui->OpenRecoveredDocument(), TraceDoku::kOpenFailed);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"open 9901", "alert"}));
    EXPECT_EQ(ui->GetOpenedRecoveredCount(), 1);
    EXPECT_EQ(ui->GetRecoveredDocumentCount(), 1);
    EXPECT_EQ(messages.GetQueuedCount(), 0);

    uidialoghost::UiDialogHost dialogs;
    g_dialogSession = IxSessionDataSlot.Get();
    testsupport::ScopedSlot<IxSessionData> withDialogs{IxSessionDataSlot, DialogSession};
    dialogs.Step([](IWindow *window) { uidialoghost::Click(window, uitesthooks::kCancel); });
    EXPECT_EQ(ui->LoadRecoveredDocuments(), 0);
    EXPECT_EQ(hostsim::HostUI::Get().CountDialogSteps(), 0u);
    EXPECT_EQ(ui->GetRecoveredDocumentCount(), 0) << "discarded, as the rows left out of an OK are";
    EXPECT_EQ(messages.GetQueuedCount(), 0) << "nothing opens";
}

TEST_F(ModDokuUIOpenTest, UnattendedAFailedRecoveredOpenIsLogged) {
    ASSERT_EQ(app->SetAutomationMode(1), 0);
    doku->failing = {9901};
    ASSERT_EQ(ui->AddRecoveredDocument(Job(9901, 0)), 0);
    log.ClearLines();
    EXPECT_EQ(ui->OpenRecoveredDocument(), TraceDoku::kOpenFailed);
    EXPECT_EQ(log.LinesWith("Recovered document not opened: 0x70003").size(), 1u) << log.All();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"open 9901"})) << "no alert without a user";
}

// A local copy is deleted only as one file named by an absolute path.
TEST_F(ModDokuUIOpenTest, ALocalCopyIsDeletedOnlyAsOneFileOfAnAbsolutePath) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("vesk-doku-ui-delete-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "k610v2");
    std::ofstream(root / "k610v2" / "inside.txt") << "kept";
    std::ofstream(root / "k610v3.dku") << "copy";
    struct Case {
        std::string text;
        bool local; // named as the system names a local file
        int32_t result;
    } cases[] = {{"", false, ZTErr::FILE_INVALID},
                 {"k610v3.dku", false, ZTErr::FILE_INVALID},
                 {(root / "k610v2").string(), true, ZTErr::FILE_INVALID},
                 {(root / "missing.dku").string(), true, 0},
                 {(root / "k610v3.dku").string(), true, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(ModDokuUI::DeleteLocalCopy(c.local ? testsupport::PathOf(c.text) : PlainPath(c.text)), c.result)
            << c.text;
    EXPECT_TRUE(std::filesystem::exists(root / "k610v2" / "inside.txt")) << "a folder is never emptied";
    EXPECT_FALSE(std::filesystem::exists(root / "k610v3.dku"));
    std::filesystem::remove_all(root);
}

// A closed recovered document releases its records, file or template by its own key; its copy
// goes unless it is kept.
TEST_F(ModDokuUIOpenTest, AClosedRecoveredDocumentReleasesItsRecordsAndItsCopyUnlessKept) {
    constexpr int32_t kOther = 9902, kTemplate = 16500050;
    DocParam templ;
    templ._nVgbKey = kTemplate;
    for (const DocParam &record : {Job(kFlyer, 0), Job(kOther, 0), templ})
        ASSERT_EQ(ui->AddRecoveredDocument(record), 0);
    // Template opens answer as the module is absent here.
    for (int i = 0; i < 3; ++i)
        ZTDiscard(ui->OpenRecoveredDocument(), "the trace tells");
    ASSERT_EQ(ui->GetOpenedRecoveredCount(), 3);
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("vesk-doku-ui-release-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(root);
    const std::filesystem::path copy = root / "k610v2.dku";
    std::ofstream(copy) << "copy";
    const ZTWPath copyPath = testsupport::PathOf(copy.string());

    EXPECT_EQ(ui->ReleaseRecoveredVariantFile(dvfKeyObj(kFlyer), copyPath, 1), 0);
    EXPECT_EQ(ui->GetOpenedRecoveredCount(), 2);
    EXPECT_TRUE(std::filesystem::exists(copy)) << "kept: the file still has to go to the server";
    // The template's key is no variant file's: nothing released.
    EXPECT_EQ(ui->ReleaseRecoveredVariantFile(dvfKeyObj(kTemplate), copyPath, 0), 0);
    EXPECT_EQ(ui->GetOpenedRecoveredCount(), 2);
    EXPECT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(ui->ReleaseRecoveredTemplate(vgbKeyObj(kTemplate), copyPath, 0), 0);
    EXPECT_EQ(ui->GetOpenedRecoveredCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(copy));
    std::ofstream(copy) << "copy";
    // A path gone wrong, the folder of the copy: the record goes, the folder stays.
    EXPECT_EQ(ui->ReleaseRecoveredVariantFile(dvfKeyObj(kOther), testsupport::PathOf(root.string()), 0), 0);
    EXPECT_EQ(ui->GetOpenedRecoveredCount(), 0);
    EXPECT_TRUE(std::filesystem::exists(copy));
    std::filesystem::remove_all(root);
}

// The element list palette as the current-document messages reach it: each reload traced as
// "elements <file>/<project variant> <reload> <components>".
class TracedElementList : public IxPallete, public IPalElementList {
public:
    TracedElementList() : IxPallete(IPalElementList::kWindowId, 0, 0, 2, 0, 0) {}
    void RefreshPalette(int32_t, int32_t) override { g_trace.push_back("elements front"); }
    void RefreshForDocument(const dvfKeyObj &file, const kavKeyObj &variant, int32_t reload,
                            int32_t components) override {
        g_trace.push_back("elements " + std::to_string(file.dvfkeyi) + "/" + std::to_string(variant.kavkeyi) + " " +
                          std::to_string(reload) + " " + std::to_string(components));
    }
    void ShowSingleElement(const proKeyObj &) override {}
    void ShowElementWithSubElements(const proKeyObj &, const ZTObjArr &) override {}
    void SelectElements(const ZTObjArr &, int32_t) override {}
    void SelectComponents(const ZTObjArr &, int32_t) override {}
    void GetCurrentComponentData(komData &) const override {}
    void ApplyPendingLayout() override {}
    void SetShowScripts(int32_t) override {}
    void SetContentLanguage(const LanguageContext &) override {}
    void SetThumbnailSize(int16_t) override {}
    void UpdateLinkedOfferColumn() override {}
};
IPalElementList *TracedElementListOf(IxPallete *palette) {
    return dynamic_cast<IPalElementList *>(palette);
}
// The check log module and the template documents module as far as the palettes' messages ask them.
class TracedLog : public IxModule, public testsupport::LogModuleDouble {
public:
    TracedLog() : IxModule(1014) {}
    void ReloadPalette() override { g_trace.push_back("findings"); }
};
class TracedTemplates : public IxModule, public testsupport::VgbModuleDouble {
public:
    TracedTemplates() : IxModule(1008) {}
    void SaveTemplatePaletteSettings() override { g_trace.push_back("template settings"); }
};
IxWindowManager *g_windows = nullptr;

// The element list follows the current document (1000) and its project variant (1001) with a
// full reload; the check findings are read again for a new current document and when a database
// document closes, which also has the component-template palette keep its settings.
TEST_F(ModDokuUIOpenTest, ThePalettesOfOtherModulesFollowTheCurrentAndTheClosingDocument) {
    uidialoghost::UiDialogHost dialogs;
    IxWindowManager windows;
    g_windows = &windows;
    testsupport::ScopedSlot<IxSessionData> withWindows{IxSessionDataSlot, [] {
                                                           IxSessionData data = Session();
                                                           data.windowManager = [] { return g_windows; };
                                                           return data;
                                                       }};
    testsupport::ScopedSlot<PalElementListMakers> makers{PalElementListMakersSlot,
                                                         PalElementListMakers{nullptr, &TracedElementListOf}};
    // The host lists a palette it makes with the session's window manager, which owns it then.
    auto *list = new TracedElementList;
    if (!windows.Lists(list))
        ASSERT_EQ(windows.AddWindow(list), 0);
    TracedLog checks;
    TracedTemplates templates;
    const auto deliver = [&](int32_t id, IxStorageData &message) {
        ASSERT_EQ(message.Write(), 0);
        ASSERT_EQ(messages.Deliver(id, message.GetBuffer(), nullptr, ZTWString()), 0);
    };
    KeyMessage current(1000, kFlyer, kFlyerVariant);
    deliver(1000, current);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"elements 610/110 1 0", "findings"}));
    g_trace.clear();
    KeyMessage variant(1001, kFlyer, 111);
    deliver(1001, variant);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"elements 610/111 1 0"}));
    g_trace.clear();
    UIDMessage closing(1008, IxUIDRef());
    deliver(1008, closing);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"findings", "template settings"}));
    g_windows = nullptr;
}

TEST_F(ModDokuUIOpenTest, TheRecentListKeepsTenDocumentsNewestFirstEachOnce) {
    // Eleven opens of the flyer in as many paginations: the first falls off the end.
    for (int32_t pagination = 1; pagination <= 11; ++pagination)
        ASSERT_EQ(ui->OpenDocument(Job(kFlyer, pagination)), 0);
    std::vector<std::string> entries = Recent();
    ASSERT_EQ(entries.size(), 10u);
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(PaginationOf(entries[i]), "610/" + std::to_string(11 - i)) << i;
    EXPECT_NE(entries[0].find("Autumn flyer"), std::string::npos) << entries[0];

    // Opened again, an entry moves to the front without a second copy; the keys run from 0.
    ASSERT_EQ(ui->OpenDocument(Job(kFlyer, 5)), 0);
    entries = Recent();
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(PaginationOf(entries[0]), "610/5");
    EXPECT_EQ(std::count(entries.begin(), entries.end(), entries[0]), 1);
    EXPECT_EQ(PaginationOf(entries[1]), "610/11");
    EXPECT_EQ(PaginationOf(entries[9]), "610/2");
    ini->m_section = ("RecentFilesCS1" + RecentFilesDatabase(factory)).c_str();
    ZTString first;
    ZTDiscard(ini->GetString("RecentFile0", first, ""), "read below");
    EXPECT_EQ(std::string(first.GetText(), first.GetLength()), entries[0]);

    // A failed open is returned and leaves the list as it was.
    doku->failing = {kFlyer};
    EXPECT_EQ(ui->OpenDocument(Job(kFlyer, 77)), TraceDoku::kOpenFailed);
    EXPECT_EQ(Recent(), entries);
    // A file whose document is not loaded records nothing.
    doku->failing.clear();
    EXPECT_EQ(ui->OpenDocument(Job(9902, 1)), 0);
    EXPECT_EQ(Recent(), entries);
}

// --- documents of the headless host ---

// The layout window brought forward, as the trace sees it.
IDataBase *g_activated = nullptr;
int32_t TraceActivate(const IxUIDRef &document) {
    g_trace.push_back("activate");
    g_activated = IxUIDRefToUIDRef(document).GetDataBase();
    return 0;
}
IxDocumentsFacadeHost TracedDocuments() {
    IxDocumentsFacadeHost routines = InDocumentsFacadeRoutines();
    routines.IxDocUtils_ActivateLayout = &TraceActivate;
    return routines;
}

// --- the notes on an opened document's rights ---

struct OpenGrants {
    int32_t inWork = 1, saveLocal = 1, compLayout = 1;
};
OpenGrants g_openGrants;
class OpenCatalogueRights : public domaindoubles::Double<IRightsMgr> {
public:
    using Double::Double;
    int32_t IsKatInWork(const katKeyObj &) override { return g_openGrants.inWork; }
};
class OpenDocumentRights : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t MaySaveLocalDoc(const dvfKeyObj &, int32_t *out) override {
        if (out)
            *out = g_openGrants.saveLocal;
        return g_openGrants.saveLocal;
    }
};
class OpenComponentRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    using Double::Double;
    int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *out) override {
        if (out)
            *out = g_openGrants.compLayout;
        return g_openGrants.compLayout;
    }
};

// The spring cover's layout variant 60 holds the variant files 601 (project variant 100) and 600
// (project variant 101) of document 1000; project variant 102 is mapped onto 100's content.
constexpr int32_t kCover = 1000, kCoverVariant = 60, kCoverFile = 601, kCoverKav = 100, kOtherFile = 600,
                  kOtherKav = 101, kSouthKav = 102;

class ModDokuUIHostTest : public ModDokuUIOpenTest {
protected:
    void SetUp() override {
        ModDokuUIOpenTest::SetUp();
        g_activated = nullptr;
    }
    void TearDown() override {
        for (IDataBase *db : made)
            if (host.driver.IsOpen(db))
                host.driver.CloseDocument(db);
        ModDokuUIOpenTest::TearDown();
    }
    // A host document carrying the variant file in its document slug.
    IDataBase *OpenAs(int32_t document, int32_t variant, int32_t file, int32_t kav) {
        IDataBase *db = host.driver.NewDocument("doc-" + std::to_string(file));
        EXPECT_NE(db, nullptr);
        made.push_back(db);
        DokSlug slug(document, variant, file, kav, 1);
        EXPECT_EQ(InSlugUtils::WriteSlug(Doc(db), slug), 0);
        return db;
    }
    static IxUIDRef Doc(IDataBase *db) { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    // The rights an opened document's notes ask, each as g_openGrants gives it.
    void GiveOpenRights() {
        g_openGrants = OpenGrants();
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IRightsMgr::kInterfaceId, new OpenCatalogueRights(model)), 0);
        ASSERT_EQ(
            domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, new OpenDocumentRights(model)), 0);
        ASSERT_EQ(
            domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new OpenComponentRights(model)),
            0);
    }

    storagetest::StorageHost host;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, TracedDocuments};
    std::vector<IDataBase *> made;
};

TEST_F(ModDokuUIHostTest, AnAlreadyOpenDocumentIsBroughtForwardAndStillRecordedAsRecent) {
    // Not open in the host: opened, nothing brought forward.
    ASSERT_EQ(ui->OpenDocument(Job(kFlyer, 0)), 0) << log.All();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"open 610"}));
    ASSERT_EQ(Recent().size(), 1u);

    IDataBase *shown = OpenAs(1100, 63, kFlyer, kFlyerVariant);
    OpenAs(kCover, kCoverVariant, kCoverFile, kCoverKav);
    ASSERT_FALSE(HasFatalFailure());
    g_trace.clear();
    ASSERT_EQ(ui->OpenDocument(Job(kFlyer, 3)), 0) << log.All();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"open 610", "activate"}));
    EXPECT_EQ(g_activated, shown);
    const std::vector<std::string> entries = Recent();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(PaginationOf(entries[0]), "610/3");
    EXPECT_EQ(PaginationOf(entries[1]), "610/0");
}

TEST_F(ModDokuUIHostTest, AQueuedDocumentOpenedGetsItsLayoutWindow) {
    IDataBase *shown = OpenAs(1100, 63, kFlyer, kFlyerVariant);
    ASSERT_FALSE(HasFatalFailure());
    doku->opened = Doc(shown);
    ASSERT_EQ(ui->QueueDocumentToOpen(Job(kFlyer, 0)), 0);
    ASSERT_EQ(messages.Deliver(MessageIds::kOpenQueuedDocuments, ZTBuffer(), nullptr, ZTWString()), 0);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"open 610", "activate"}));
    EXPECT_EQ(g_activated, shown);
    EXPECT_EQ(ui->GetQueuedCount(), 0);
    EXPECT_EQ(Queued1102(), 0);
}

TEST_F(ModDokuUIHostTest, ChoosingTheShownProjectVariantBringsItsDocumentForward) {
    Document *cover = Open(kCoverFile);
    ASSERT_NE(cover, nullptr);
    IDataBase *shown = OpenAs(kCover, kCoverVariant, kCoverFile, kCoverKav);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(cover->GetKavKey().kavkeyi, kCoverKav);
    // The variants that take the cover, as the document load adds them from its equivalence rows.
    CatalogDocument *taken = cover->GetCatalogDocument();
    ASSERT_NE(taken, nullptr);
    for (int32_t variant : {kOtherKav, kSouthKav}) {
        dveData row;
        row.dvedokkeyi = kCover;
        row.dvekavkeyi = kCoverKav;
        row.dvekvekeyi = variant;
        row.dvelvls = 0;
        ASSERT_EQ(taken->AddEquivalent(row), 0);
    }

    EXPECT_EQ(ui->OpenDocumentInVariant(Doc(shown), kavKeyObj(kCoverKav)), 0) << log.All();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"activate"})) << "nothing is opened again";
    EXPECT_EQ(g_activated, shown);
    EXPECT_TRUE(Recent().empty());

    // Another project variant opens a job for the document in it, even with its file open.
    IDataBase *other = OpenAs(kCover, kCoverVariant, kOtherFile, kOtherKav);
    ASSERT_FALSE(HasFatalFailure());
    g_trace.clear();
    EXPECT_EQ(ui->OpenDocumentInVariant(Doc(shown), kavKeyObj(kOtherKav)), 0) << log.All();
    ASSERT_EQ(g_jobs.size(), 1u);
    const DocParam &job = g_jobs[0];
    EXPECT_EQ(job._nAction, 4);
    EXPECT_EQ(job._nDokKey, kCover);
    EXPECT_EQ(job._nContentKavKey, kOtherKav);
    EXPECT_EQ(job._nAquKavKey, 0);
    EXPECT_EQ(job._nSilentOpen, 0);
    EXPECT_EQ(job._nLockVariant, 0);
    EXPECT_EQ(job._nDvaKey, kCoverVariant);
    // Project variant 101 has a variant file of its own, so the cover's own layout does not serve
    // its content: the job opens that file.
    EXPECT_EQ(job._nKavKey, kOtherKav);
    EXPECT_EQ(job._nDvfKey, kOtherFile);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"open 600"})) << "its own variant differs: not just brought forward";
    (void)other;

    // South has no file of its own: the cover's layout serves its content, so its own file opens
    // with South as the content, and the shown document comes forward.
    g_trace.clear();
    g_jobs.clear();
    EXPECT_EQ(ui->OpenDocumentInVariant(Doc(shown), kavKeyObj(kSouthKav)), 0) << log.All();
    ASSERT_EQ(g_jobs.size(), 1u);
    EXPECT_EQ(g_jobs[0]._nKavKey, kCoverKav);
    EXPECT_EQ(g_jobs[0]._nDvfKey, kCoverFile);
    EXPECT_EQ(g_jobs[0]._nDvaKey, kCoverVariant);
    EXPECT_EQ(g_jobs[0]._nContentKavKey, kSouthKav);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"open 601", "activate"}));
    EXPECT_EQ(g_activated, shown);

    // A handle without a database document does nothing.
    g_trace.clear();
    IDataBase *plain = host.driver.NewDocument("plain");
    made.push_back(plain);
    EXPECT_EQ(ui->OpenDocumentInVariant(Doc(plain), kavKeyObj(kOtherKav)), 0);
    EXPECT_TRUE(g_trace.empty());
    cover->Release();
}

// --- the palettes and the chooser the libraries above give the module ---

// The records the chooser was preset with: file, document, project variant, content variant,
// catalogue type, catalogue, layout variant, section.
std::vector<std::vector<int32_t>> g_presets;
int32_t g_presetError = 0;
int32_t RecordPreset(ConfigW *, const DocParam &p) {
    g_presets.push_back(
        {p._nDvfKey, p._nDokKey, p._nKavKey, p._nContentKavKey, p._nKtyKey, p._nKatKey, p._nDvaKey, p._nStrKey});
    return g_presetError;
}
Document *g_front = nullptr;
Document *FrontDocument(DataModelFactory *, const IxUIDRef &) {
    return g_front;
}
FrontDocumentRoutines FrontIsCover() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = &FrontDocument;
    return routines;
}
ModDokuUIPalettes PresetOnly() {
    ModDokuUIPalettes routines;
    routines.presetChooser = &RecordPreset;
    return routines;
}

// The open hands the chooser the record completed from the front database document; a preset
// that fails is shown and the open stands.
TEST_F(ModDokuUIHostTest, TheChooserIsPresetWithTheRecordTheFrontDatabaseDocumentCompletes) {
    testsupport::ScopedSlot<ModDokuUIPalettes> palettes{ModDokuUIPalettesSlot, PresetOnly};
    g_presets.clear();
    g_presetError = 0;
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, FrontIsCover};
    Document *cover = Open(kCoverFile);
    ASSERT_NE(cover, nullptr);
    g_front = cover;
    OpenAs(kCover, kCoverVariant, kCoverFile, kCoverKav);
    ASSERT_FALSE(HasFatalFailure());
    DocParam job = Job(kCoverFile, 0);
    job._nKavKey = job._nContentKavKey = kCoverKav;
    ASSERT_EQ(ui->OpenDocument(job), 0) << log.All();
    ASSERT_EQ(g_presets.size(), 1u);
    EXPECT_EQ(g_presets[0], (std::vector<int32_t>{kCoverFile, kCover, kCoverKav, kCoverKav, 1, 10, kCoverVariant, 0}));

    g_presetError = ZTErr::SQL_DISCON;
    g_trace.clear();
    EXPECT_EQ(ui->OpenDocument(job), 0) << log.All();
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "alert"), 1);
    EXPECT_EQ(g_presets.size(), 2u);
}

int32_t g_made = 0;
IxPallete *NoMemory(IModuleApp &) {
    ++g_made;
    return nullptr;
}

// The palettes are made only outside automation, in their order; one that cannot be made ends
// the making with 0x70019.
TEST_F(ModDokuUIOptionsTest, PalettesAreMadeOnlyOutsideAutomationAndAFailedOneStopsTheRest) {
    ModDokuUIPalettes makers;
    makers.makeDocumentPalette = &NoMemory;
    makers.makePagePalette = &NoMemory;
    testsupport::ScopedSlot<ModDokuUIPalettes> slot{ModDokuUIPalettesSlot, makers};
    g_made = 0;
    ZTDiscard(app->SetAutomationMode(1), "the test's mode");
    EXPECT_EQ(module.CreatePalettes(), 0);
    EXPECT_EQ(g_made, 0);
    ZTDiscard(app->SetAutomationMode(0), "the test's mode");
    EXPECT_EQ(module.CreatePalettes(), ZTErr::ALLOCERR);
    EXPECT_EQ(g_made, 1) << "the pages palette is not made after the documents palette failed";
    EXPECT_EQ(module.GetDocumentPalette(), nullptr);
}

// The context holds back the current-document change while a database document opens; the opened
// message announces it with the document's file and the project variant of its variant file, and
// only for a host document whose database document is loaded.
TEST_F(ModDokuUIHostTest, AnOpenedDatabaseDocumentIsAnnouncedAsTheCurrentDocument) {
    ASSERT_NO_FATAL_FAILURE(GiveOpenRights());
    IDataBase *opened = OpenAs(1100, 63, kFlyer, kFlyerVariant);
    IDataBase *unloaded = OpenAs(kCover, kCoverVariant, 9907, kCoverKav);
    IDataBase *plain = host.driver.NewDocument("plain");
    ASSERT_NE(plain, nullptr);
    made.push_back(plain);
    ASSERT_FALSE(HasFatalFailure());
    const auto deliverOpened = [&](IDataBase *db) {
        UIDMessage message(1003, Doc(db));
        ASSERT_EQ(message.Write(), 0);
        ASSERT_EQ(messages.Deliver(1003, message.GetBuffer(), nullptr, ZTWString()), 0);
    };
    for (IDataBase *db : {unloaded, plain})
        deliverOpened(db);
    EXPECT_TRUE(testsupport::QueuedMessages(messages).empty());

    deliverOpened(opened);
    KeyMessage expected(1000, kFlyer, flyer->GetVariantKavKey().kavkeyi);
    ASSERT_EQ(expected.Write(), 0);
    ASSERT_NE(expected.m_secondKey, 0);
    EXPECT_EQ(testsupport::QueuedMessages(messages),
              (std::vector<testsupport::ModuleMessage>{{1000, testsupport::BytesOf(&expected.GetBuffer())}}));
    EXPECT_TRUE(g_trace.empty()) << "nothing is opened or shown";
}

// A database document the host restored is saved into its own file and recorded with its keys and
// version for the next login, and then announced like any other.
TEST_F(ModDokuUIHostTest, ARestoredDatabaseDocumentIsRecordedForTheNextLogin) {
    IDataBase *opened = OpenAs(1100, 63, kFlyer, kFlyerVariant);
    ASSERT_FALSE(HasFatalFailure());
    const std::string file =
        (std::filesystem::temp_directory_path() /
         ("vesk-doku-ui-recovered-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".dku"))
            .string();
    std::filesystem::remove(file);
    ASSERT_TRUE(host.driver.SaveAs(opened, file));
    host.driver.MarkRecovered(opened);
    // The host's session keeps an error handler of its own while it runs.
    auto *hostLog = dynamic_cast<testsupport::ErrorRecorder *>(SubErrHand::GetInstance());
    ASSERT_NE(hostLog, nullptr);
    hostLog->ClearLines();
    UIDMessage message(1003, Doc(opened));
    ASSERT_EQ(message.Write(), 0);
    ASSERT_EQ(messages.Deliver(1003, message.GetBuffer(), nullptr, ZTWString()), 0);
    EXPECT_EQ(hostLog->LinesWith("Found a recovered document.").size(), 1u) << hostLog->All();
    ASSERT_EQ(ui->GetRecoveredDocumentCount(), 1);
    const DocParam &record = *ui->GetRecoveredDocument(0);
    EXPECT_EQ(std::vector<int32_t>({record._nDokKey, record._nDvaKey, record._nDvfKey, record._nKavKey}),
              std::vector<int32_t>({1100, 63, kFlyer, kFlyerVariant}));
    EXPECT_EQ(record._nVersion, 1) << "a name without the cache's version keeps the slug's";
    EXPECT_EQ(testsupport::QueuedMessages(messages).size(), 1u) << "announced as the current document";
    std::filesystem::remove(file);

    // Named as the cache names the flyer's file at version 3: the name's version counts.
    const std::filesystem::path cache =
        std::filesystem::temp_directory_path() /
        ("vesk-doku-ui-cache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(cache);
    const std::string cached = (cache / "k610v3.dku").string();
    ASSERT_TRUE(host.driver.SaveAs(opened, cached));
    host.driver.MarkRecovered(opened);
    ASSERT_EQ(messages.Deliver(1003, message.GetBuffer(), nullptr, ZTWString()), 0);
    ASSERT_EQ(ui->GetRecoveredDocumentCount(), 2);
    EXPECT_EQ(ui->GetRecoveredDocument(1)->_nVersion, 3);
    std::filesystem::remove_all(cache);
}

// The close of a database document releases the opened recovered record of its own file only.
TEST_F(ModDokuUIHostTest, ClosingARecoveredDatabaseDocumentReleasesItsRecord) {
    IDataBase *opened = OpenAs(1100, 63, kFlyer, kFlyerVariant);
    ASSERT_FALSE(HasFatalFailure());
    for (const int32_t file : {kFlyer, 9902}) {
        ASSERT_EQ(ui->AddRecoveredDocument(Job(file, 0)), 0);
        ASSERT_EQ(ui->OpenRecoveredDocument(), 0) << log.All();
    }
    ASSERT_EQ(ui->GetOpenedRecoveredCount(), 2);
    UIDMessage message(1008, Doc(opened));
    ASSERT_EQ(message.Write(), 0);
    ASSERT_EQ(messages.Deliver(1008, message.GetBuffer(), nullptr, ZTWString()), 0);
    EXPECT_EQ(ui->GetOpenedRecoveredCount(), 1) << "the other file's record stays";
}

// The variant file's status allows or refuses component edits (the right a document is marked for
// compression under), and the user may or may not create documents in a project variant.
class GrantedRights : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t StatusAllowsComponentEdit(const dvfKeyObj &) override { return allows; }
    int32_t MayCreateDocument(const kavKeyObj &) override { return create; }
    int32_t allows = 1, create = 1;
};

// A document that new local boxes marked for compression is handed to the compression when it
// closes, with the central switch on and the component right; the mark goes with it. With the
// switch off, without the right, or unmarked, nothing is posted.
TEST_F(ModDokuUIHostTest, ClosingADocumentMarkedForCompressionPostsItsKeysOnce) {
    auto *rights = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, rights), 0);
    IDataBase *opened = OpenAs(1100, 63, kFlyer, kFlyerVariant);
    ASSERT_FALSE(HasFatalFailure());
    Document *document = DocumentMgr(factory).FindDocument(dvfKeyObj(kFlyer));
    ASSERT_NE(document, nullptr);
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(document->GetDokKeyValue()), 0);
    ASSERT_EQ(keys.Add(document->GetVariantKavKeyValue()), 0);
    KeyArrMessage expected(1112, keys, 0);
    ASSERT_EQ(expected.Write(), 0);
    struct Case {
        const char *enabled;
        int32_t marked, allows;
        bool posted;
    } const cases[] = {{"N", 1, 1, false}, {"Y", 0, 1, false}, {"Y", 1, 0, false}, {"Y", 1, 1, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.enabled) + std::to_string(c.marked) + std::to_string(c.allows));
        rights->allows = c.allows;
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Compressor';"
                        "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Compressor', "
                        "'CompressionEnabled', '") +
            c.enabled + "');");
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(CentralConfig(factory).Load(), 0);
        document->SetMarked(7, c.marked);
        UIDMessage message(1008, Doc(opened));
        ASSERT_EQ(message.Write(), 0);
        ASSERT_EQ(messages.Deliver(1008, message.GetBuffer(), nullptr, ZTWString()), 0);
        std::vector<std::vector<uint8_t>> posted;
        for (const testsupport::ModuleMessage &queued : testsupport::QueuedMessages(messages))
            if (queued.id == 1112)
                posted.push_back(queued.payload);
        messages.RemoveQueued(1112);
        if (c.posted) {
            ASSERT_EQ(posted.size(), 1u);
            EXPECT_EQ(posted[0], testsupport::BytesOf(&expected.GetBuffer())) << "the document, then its variant";
            EXPECT_EQ(document->IsMarked(7), 0) << "asked once";
        } else {
            EXPECT_TRUE(posted.empty());
            EXPECT_EQ(document->IsMarked(7), c.marked);
        }
    }

    // The documents an element was moved out of follow the document's own keys, each once;
    // its own key is not repeated.
    document->SetMarked(7, 1);
    ASSERT_EQ(document->AddCompressionKey(kCover), 0);
    ASSERT_EQ(document->AddCompressionKey(document->GetDokKeyValue()), 0);
    ASSERT_EQ(document->AddCompressionKey(kCover), 0);
    ASSERT_EQ(keys.Add(kCover), 0);
    KeyArrMessage withMoved(1112, keys, 0);
    ASSERT_EQ(withMoved.Write(), 0);
    UIDMessage closing(1008, Doc(opened));
    ASSERT_EQ(closing.Write(), 0);
    ASSERT_EQ(messages.Deliver(1008, closing.GetBuffer(), nullptr, ZTWString()), 0);
    std::vector<std::vector<uint8_t>> posted;
    for (const testsupport::ModuleMessage &queued : testsupport::QueuedMessages(messages))
        if (queued.id == 1112)
            posted.push_back(queued.payload);
    messages.RemoveQueued(1112);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], testsupport::BytesOf(&withMoved.GetBuffer()));
    EXPECT_EQ(document->GetCompressionKeys().GetCount(), 0) << "handed over once";
}

// An activated element marks the front document changed, only with a user. (This host has no
// workspace utility: the redraw is not counted here.)
TEST_F(ModDokuUIHostTest, AnActivatedElementMarksTheFrontDocumentChangedOnlyWithAUser) {
    IDataBase *front = OpenAs(1100, 63, kFlyer, kFlyerVariant);
    IDataBase *behind = OpenAs(kCover, kCoverVariant, kCoverFile, kCoverKav);
    ASSERT_FALSE(HasFatalFailure());
    host.driver.FrontDocument(front);
    for (IDataBase *db : {front, behind})
        static_cast<hostsim::HostDataBase *>(db)->SetModified(false);
    struct Case {
        int32_t automation;
        bool changed;
    } cases[] = {{1, false}, {0, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.automation);
        ZTDiscard(app->SetAutomationMode(c.automation), "answers the mode before");
        ASSERT_EQ(messages.Deliver(1028, ZTBuffer(), nullptr, ZTWString()), 0);
        EXPECT_EQ(host.driver.IsModified(front), c.changed);
        EXPECT_FALSE(host.driver.IsModified(behind)) << "only the front document";
    }
}

// The compression's texts, as the system words them.
class CompressionTexts : public ZTTextHandler {
public:
    CompressionTexts() { ZTSetApplicationTextHandler(this); }
    ~CompressionTexts() override { ZTSetApplicationTextHandler(nullptr); }
    int32_t GetText(int32_t key, ZTWString &out) override {
        out = key == ModDokuUI::kTextCompressLocked
                  ? u"The document <DOKNAME> cannot be compressed because at least one variant is locked."
              : key == ModDokuUI::kTextWorkingPages ? u"WP"
                                                    : u"";
        return 0;
    }
};

std::vector<std::string> g_alertTexts;
int32_t RecordAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alertTexts.push_back(Narrow(text.GetText()));
    g_trace.push_back("alert");
    return IxAlertOk;
}

// A close lists the first document, the catalogue variant and the further documents: the first is
// compressed alone, a locked one is told by its label and left out, the others go in one call.
TEST_F(ModDokuUIOpenTest, ClosedDocumentsAreCompressedFirstAloneThenTheRestLeavingOutTheLockedOnes) {
    CompressionTexts texts;
    testsupport::ScopedSlot<IxAlertHook> recordAlerts{IxAlertHookSlot, RecordAlert};
    g_alertTexts.clear();
    const int32_t flyerDocument = flyer->GetDokKeyValue();
    doku->locked = {flyerDocument};
    KeyArrMessage message(1112, ZTKeyArr(), 0);
    for (const int32_t key : {9901, kFlyerVariant, flyerDocument, 9903, 9904})
        ASSERT_EQ(message.m_keys.Add(key), 0);
    ASSERT_EQ(message.Write(), 0);
    ASSERT_EQ(messages.Deliver(1112, message.GetBuffer(), nullptr, ZTWString()), 0);
    // The first's variant information names its error (9901 has no document row), then the note.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"compress 9901/110", "alert", "alert", "compress 9903/110 9904/110"}));
    ASSERT_EQ(g_alertTexts.size(), 2u);
    const std::string label = Narrow(ui->GetDocumentLabel(dokKeyObj(flyerDocument, kFlyerVariant)).GetText());
    EXPECT_NE(label.find(" WP "), std::string::npos) << label;
    EXPECT_EQ(g_alertTexts[1],
              "The document " + label + " cannot be compressed because at least one variant is locked.");

    // The first locked: only its note. One key, or none: nothing at all.
    g_trace.clear();
    doku->locked = {9901};
    ZTObjArr first;
    ASSERT_EQ(first.Add(dokKeyObj(9901, kFlyerVariant)), 0);
    EXPECT_EQ(ui->CompressDocumentList(first), 0);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"alert"}));
    g_trace.clear();
    KeyArrMessage alone(1112, ZTKeyArr(), 0);
    ASSERT_EQ(alone.m_keys.Add(9901), 0);
    ASSERT_EQ(alone.Write(), 0);
    ASSERT_EQ(messages.Deliver(1112, alone.GetBuffer(), nullptr, ZTWString()), 0);
    EXPECT_TRUE(g_trace.empty());

    // A failed lock check stops the rest and is the result.
    doku->locked.clear();
    doku->lockFails = {9903};
    ZTObjArr three;
    for (const int32_t key : {9901, 9903, 9904})
        ASSERT_EQ(three.Add(dokKeyObj(key, kFlyerVariant)), 0);
    EXPECT_EQ(ui->CompressDocumentList(three), TraceDoku::kOpenFailed);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"compress 9901/110", "alert"}));
}

// A label is the catalogue's name, "WP" and the working pages, the last only when it differs.
TEST_F(ModDokuUIOpenTest, ADocumentsLabelNamesItsCatalogueAndWorkingPages) {
    CompressionTexts texts;
    const dokKeyObj key(flyer->GetDokKeyValue(), kFlyerVariant);
    dokData row;
    ASSERT_EQ(ClientDokMgr(factory).LoadByKey(key, row, 0), 0);
    katData catalogue;
    ASSERT_EQ(ClientKatMgr(factory).LoadByKey(katKeyObj(row.dokkatkeyi), catalogue, 0), 0);
    std::string expected = Narrow(catalogue.katbezc.GetText()) + " WP " + std::to_string(row.doksnei);
    if (row.doksnli != row.doksnei)
        expected += " - " + std::to_string(row.doksnli);
    EXPECT_EQ(Narrow(ui->GetDocumentLabel(key).GetText()), expected);
    EXPECT_EQ(Narrow(ui->GetDocumentLabel(dokKeyObj(999999, kFlyerVariant)).GetText()), "") << "no such document";
}

// The variant information's captions, as the system words them.
class VariantInfoTexts : public ZTTextHandler {
public:
    VariantInfoTexts() { ZTSetApplicationTextHandler(this); }
    ~VariantInfoTexts() override { ZTSetApplicationTextHandler(nullptr); }
    int32_t GetText(int32_t key, ZTWString &out) override {
        out = key == ModDokuUI::kTextVariant             ? u"Variant"
              : key == ModDokuUI::kTextVariantGroup      ? u"Variant group"
              : key == ModDokuUI::kTextEquivalentsFirst  ? u"Equiv. variants 1st order"
              : key == ModDokuUI::kTextEquivalentsSecond ? u"Equiv. variants 2nd order"
              : key == ModDokuUI::kTextInfo              ? u"Info"
              : key == ModDokuUI::kTextWorkingPages      ? u"WP"
                                                         : u"";
        return 0;
    }
};

// The variant-group texts as the server would name them: one per key asked, Hills' empty.
class GroupTextsDocumentMgr : public DocumentMgrImpl {
public:
    using DocumentMgrImpl::DocumentMgrImpl;
    ZTObject *Clone() const override { return new GroupTextsDocumentMgr(Registry()); }
    int32_t GetBestFitTexts(const ZTObjArr &documents, int32_t, ZTWStrArr &texts) override {
        texts.SetSize(0);
        for (int32_t i = 0; i < documents.GetCount(); ++i) {
            const auto *key = static_cast<const dokKeyObj *>(documents.GetAt(i));
            asked.push_back(std::to_string(key->dokkeyi) + "/" + std::to_string(key->dokkavkeyi));
            const int32_t rc = texts.Add(ZTWString(key->dokkavkeyi == 12800001   ? u"Harbour circle"
                                                   : key->dokkavkeyi == 12800006 ? u"Bay circle"
                                                                                 : u""));
            if (rc)
                return rc;
        }
        return 0;
    }
    static inline std::vector<std::string> asked;
};

// The advertising-circle document in the test's own copy: in Harbour and Hills, heads of their
// groups, and in "bay" outside any group; a second-order equivalent of Harbour and a first-order
// one of Hills in another catalogue. The compression of the document alone shows its variants
// sorted by name whatever their case, each group text ("-" for an empty one) and the equivalents
// of its catalogue by name.
TEST_F(ModDokuUIOpenTest, TheFirstCompressedDocumentShowsItsVariantsGroupsAndEquivalents) {
    constexpr int32_t kCircleDocument = 12800100, kHarbour = 12800001;
    VariantInfoTexts texts;
    Sql("INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (12800000, 1, 'Circles', '', 0)");
    Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES "
        "(12800006, 12800000, 0, 0, 'bay'), (12800007, 10, 0, 0, 'Elsewhere')");
    Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) "
        "VALUES (12800100, 12800001, 12800000, 'Circle', 4, 4, 1, '', 0), "
        "(12800100, 12800002, 12800000, 'Circle', 4, 4, 1, '', 0), "
        "(12800100, 12800006, 12800000, 'Circle', 4, 4, 1, '', 0)");
    Sql("INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (12800100, 12800001, 12800003, 1), "
        "(12800100, 12800002, 12800007, 0)");
    GroupTextsDocumentMgr::asked.clear();
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, new GroupTextsDocumentMgr(model)), 0);
    uidialoghost::UiDialogHost dialogs;
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, UiViewResources());
    g_dialogSession = IxSessionDataSlot.Get();
    testsupport::ScopedSlot<IxSessionData> withDialogs{IxSessionDataSlot, DialogSession};
    std::u16string shown;
    bool cancelShown = true;
    int32_t dialogsShown = 0;
    dialogs.Step([&](IWindow *window) {
        ++dialogsShown;
        shown = uidialoghost::TextOf(window, view_dlg_edit_multy_text::kEdit);
        cancelShown = uidialoghost::Shown(window, uitesthooks::kCancel);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    ZTObjArr one;
    ASSERT_EQ(one.Add(dokKeyObj(kCircleDocument, kHarbour)), 0);
    EXPECT_EQ(ui->CompressDocumentList(one), 0) << log.All();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"compress 12800100/12800001"}));
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_FALSE(cancelShown) << "display only";
    // The edit shows each line break as the host's own.
    EXPECT_EQ(shown, u"Variant: bay\r\n"
                     u"\tVariant group: Bay circle\r\n"
                     u"\tEquiv. variants 1st order: -\r\n"
                     u"\tEquiv. variants 2nd order: -\r\n\r\n"
                     u"Variant: Harbour\r\n"
                     u"\tVariant group: Harbour circle\r\n"
                     u"\tEquiv. variants 1st order: Coast, Moor\r\n"
                     u"\tEquiv. variants 2nd order: Lakes\r\n\r\n"
                     u"Variant: Hills\r\n"
                     u"\tVariant group: -\r\n"
                     u"\tEquiv. variants 1st order: Lakes\r\n"
                     u"\tEquiv. variants 2nd order: -\r\n\r\n");
    std::sort(GroupTextsDocumentMgr::asked.begin(), GroupTextsDocumentMgr::asked.end());
    EXPECT_EQ(GroupTextsDocumentMgr::asked,
              (std::vector<std::string>{"12800100/12800001", "12800100/12800002", "12800100/12800006"}))
        << "one text per variant the document is in";

    // No document: nothing; one without a row: its error and no dialog.
    g_trace.clear();
    ui->ShowVariantInfo(dokKeyObj(0, kHarbour));
    EXPECT_TRUE(g_trace.empty());
    ui->ShowVariantInfo(dokKeyObj(999999, kHarbour));
    EXPECT_EQ(g_trace, (std::vector<std::string>{"alert"}));
    EXPECT_EQ(dialogsShown, 1);
    while (hostsim::HostUI::Get().HasDialogStep())
        hostsim::HostUI::Get().TakeDialogStep();
}

// The schedule of the front database document: one row, the document's, under its plan's two
// statuses; for a document of no database document the user chooses the documents.
TEST_F(ModDokuUIHostTest, TheScheduleOfADatabaseDocumentShowsItsRowUnderItsPlansStatuses) {
    constexpr int32_t kInsideDocument = 1001, kInsideVariant = 61, kInsideFile = 602, kInsideKav = 100;
    uidialoghost::UiDialogHost dialogs;
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, DocDialogViewResources());
    g_dialogSession = IxSessionDataSlot.Get();
    testsupport::ScopedSlot<IxSessionData> withDialogs{IxSessionDataSlot, DialogSession};
    Document *inside = Open(kInsideFile);
    ASSERT_NE(inside, nullptr);
    IDataBase *shown = OpenAs(kInsideDocument, kInsideVariant, kInsideFile, kInsideKav);
    ASSERT_FALSE(HasFatalFailure());
    selectionuser::Texts rows;
    bool scheduled = false;
    dialogs.Step([&](IWindow *window) {
        scheduled = dialoghost::Widget(window, view_doc_schedule::kPanel) != nullptr;
        rows = selectionuser::Rows(window, view_doc_schedule::kPanel);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(ui->ShowDocumentSchedule(Doc(shown)), 0) << log.All();
    EXPECT_TRUE(scheduled);
    katData catalogue;
    ASSERT_EQ(ClientKatMgr(factory).LoadByKey(inside->GetKatKey(), catalogue, 0), 0);
    EXPECT_EQ(rows, selectionuser::Texts{std::u16string(catalogue.katbezc.GetText())}) << "the document's row";

    // Not a database document: the schedule's chooser; leaving it shows no schedule.
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, BatchChooserViewResources());
    IDataBase *plain = host.driver.NewDocument("plain");
    ASSERT_NE(plain, nullptr);
    made.push_back(plain);
    bool chooser = false, scheduleAfterwards = false;
    dialogs.Step([&](IWindow *window) {
        chooser = dialoghost::Widget(window, view_select_doc::kListId) != nullptr;
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    dialogs.Step([&](IWindow *window) {
        scheduleAfterwards = true;
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(ui->ShowDocumentSchedule(Doc(plain)), 0) << log.All();
    EXPECT_TRUE(chooser);
    EXPECT_FALSE(scheduleAfterwards);
    while (hostsim::HostUI::Get().HasDialogStep())
        hostsim::HostUI::Get().TakeDialogStep();
    inside->Release();
}

// --- page layouts ---

int16_t g_layoutAnswer = IxAlertYes;
int32_t g_layoutQuestions = 0;
int32_t AnswerLayoutQuestion(const ZTWString &, const ZTWString &, int16_t buttons, int16_t, int16_t) {
    ++g_layoutQuestions;
    EXPECT_EQ(buttons, IxAlertYes | IxAlertNo | IxAlertCancel);
    return g_layoutAnswer;
}

// The lookup document in its north and south project variants: page 0 alone on its spread,
// pages 1 and 2 together on the next; a spread layout and a single-page one of the test's own.
constexpr int32_t kLookupDocument = 9700100, kLookupVariant = 9700200, kLookupFile = 9700301, kNorth = 9700001,
                  kSouth = 9700002, kSpreadLayout = 9712001, kSingleLayout = 9712002;

TEST_F(ModDokuUIHostTest, APageLayoutGoesOnThePagesItFitsInTheChosenProjectVariants) {
    // The page layouts as loading their template puts them into their store.
    for (const auto &[key, kind] : {std::pair<int32_t, int16_t>{kSpreadLayout, 2}, {kSingleLayout, 0}}) {
        rasData row;
        row.raskeyi = key;
        row.rastyps = kind;
        auto *layout = new LRasterPage(model, row, 0);
        ASSERT_EQ(ObjectMgr(model, LRasterPage::kReadOnlyStore).Add(rasKeyObj(key), layout), 0);
    }
    testsupport::ScopedSlot<IxAlertHook> answers{IxAlertHookSlot, AnswerLayoutQuestion};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    Document *lookup = Open(kLookupFile);
    ASSERT_NE(lookup, nullptr);
    IDataBase *shown = OpenAs(kLookupDocument, kLookupVariant, kLookupFile, kNorth);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(host.driver.Spreads(shown).size(), 1u);
    ASSERT_EQ(host.driver.Pages(shown, host.driver.Spreads(shown)[0]).size(), 1u);
    ASSERT_NE(host.driver.AddSpread(shown, 2), UID(0));
    DocumentMgr documents(factory);
    const auto layoutOf = [&](int32_t variant, int16_t page) {
        const DocumentPage *found = documents.FindDocumentPage(dpgKeyObj(kLookupDocument, variant, page));
        return found ? found->GetData().dpgraskeyi : -1;
    };
    const auto layouts = [&] {
        std::vector<int32_t> all;
        for (int32_t variant : {kNorth, kSouth})
            for (int16_t page = 0; page < 3; ++page)
                all.push_back(layoutOf(variant, page));
        return all;
    };
    ASSERT_EQ(layouts(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0})) << log.All();
    const auto apply = [&](int32_t layout, int16_t page, int16_t answer) {
        g_layoutAnswer = answer;
        IModDokuUI &contract = *ui; // as callers in other modules reach it
        return contract.ApplyPageLayout(Doc(shown), rasKeyObj(layout), dpgKeyObj(kLookupDocument, kNorth, page));
    };
    constexpr int32_t S = kSpreadLayout, P = kSingleLayout;

    // No: the document's own project variant only. A spread layout never goes on a single page.
    EXPECT_EQ(apply(P, 0, IxAlertNo), 0) << log.All();
    EXPECT_EQ(layouts(), (std::vector<int32_t>{P, 0, 0, 0, 0, 0}));
    EXPECT_EQ(apply(S, 0, IxAlertYes), 0);
    EXPECT_EQ(layouts(), (std::vector<int32_t>{P, 0, 0, 0, 0, 0}));

    // Yes: every project variant; a spread layout covers both pages of the spread.
    EXPECT_EQ(apply(S, 2, IxAlertYes), 0);
    EXPECT_EQ(layouts(), (std::vector<int32_t>{P, S, S, 0, S, S}));

    // A single-page layout on one page of the spread takes the spread layout off the other.
    EXPECT_EQ(apply(P, 2, IxAlertNo), 0);
    EXPECT_EQ(layouts(), (std::vector<int32_t>{P, 0, P, 0, S, S}));

    // Cancel changes nothing; no layout takes the layout off the page alone.
    EXPECT_EQ(apply(S, 1, IxAlertCancel), 0);
    EXPECT_EQ(layouts(), (std::vector<int32_t>{P, 0, P, 0, S, S}));
    EXPECT_EQ(apply(0, 0, IxAlertNo), 0);
    EXPECT_EQ(layouts(), (std::vector<int32_t>{0, 0, P, 0, S, S}));

    // An unknown layout is not asked about.
    const int32_t asked = g_layoutQuestions;
    EXPECT_EQ(apply(9799999, 1, IxAlertYes), VESKNGERR_RAS_NOTFOUND);
    EXPECT_EQ(g_layoutQuestions, asked);
    EXPECT_EQ(layouts(), (std::vector<int32_t>{0, 0, P, 0, S, S}));
    lookup->Release();
}

// --- the document settings ---

// The visible components a document opens with: every kind of box shown.
constexpr int32_t kShownAll = DlgDocEdit::kCompleteDocument;

// The section colours module as the settings see it: each call traced, answering fails.
class SectionColoursProbe : public IxModule, public testsupport::SectionColorModuleDouble {
public:
    SectionColoursProbe() : IxModule(ModuleIds::kModSectionColor) {}
    int32_t SetSectionColors(const IxUIDRef &document, int32_t reload) override {
        calls.push_back({document, reload});
        return fails;
    }
    std::vector<std::pair<IxUIDRef, int32_t>> calls;
    int32_t fails = 0;
};

// The settings of the open flyer: the edited row reaches its catalogue document; an unchanged
// template and no new current variant merge nothing and post no component message; a changed
// numbering setting renumbers the components. A document of no database document is left alone.
// Pages for the automatic population: the configured count appended after the last page where
// the next document of the catalogue leaves room, fewer (and the flag off) where it does not,
// none without the right to create documents in the project variant.
TEST_F(ModDokuUIHostTest, AutopopulationAppendsTheConfiguredPagesUpToTheNextDocument) {
    IDataBase *shown = OpenAs(1100, 63, kFlyer, kFlyerVariant);
    ASSERT_FALSE(HasFatalFailure());
    host.driver.FrontDocument(shown);
    g_front = flyer;
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, FrontIsCover()};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    // The save's preparation walks the document for overflow frames.
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    auto *rights = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, rights), 0);
    const auto lastPage = [&] {
        int32_t first = 0, last = 0;
        EXPECT_EQ(IxPageUtils::GetPageNumbers(Doc(shown), first, last), 0);
        return last;
    };
    int32_t workFirst = 0, workLast = 0;
    flyer->GetPageRange(workFirst, workLast);
    ASSERT_EQ(workLast, 4) << "the flyer works on pages 1 to 4, the last document of its catalogue";
    ASSERT_EQ(lastPage(), 1);

    struct Case {
        const char *what;
        int32_t create, nextStart;
        int32_t added, ok;
    } const cases[] = {
        {"no right to create documents", 0, 0, 0, 1},
        {"the configured three pages", 1, 0, 3, 1},
        {"one page left before the next document on page 6", 1, 6, 1, 0},
        {"no page left before the next document on page 5", 1, 5, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        rights->create = c.create;
        if (c.nextStart) {
            Sql("DELETE FROM dok WHERE dokkeyi = 1199;"
                "CREATE TEMP TABLE IF NOT EXISTS nextdoc AS SELECT * FROM dok WHERE dokkeyi = 1100;"
                "UPDATE nextdoc SET dokkeyi = 1199, doksnei = " +
                std::to_string(c.nextStart) + ", doksnli = " + std::to_string(c.nextStart + 2) +
                ";"
                "INSERT INTO dok SELECT * FROM nextdoc;");
            ASSERT_EQ(ClientDokMgr(factory).DropCached(nullptr), 0);
        }
        IxDocUtils::SetFrontDocDirty(Doc(shown), 0);
        const int32_t before = lastPage();
        int32_t ok = -1;
        EXPECT_EQ(ui->AddAutopopulationPages(ok), 0) << log.All();
        EXPECT_EQ(lastPage() - before, c.added);
        EXPECT_EQ(ok, c.ok);
    }

    // A changed document writes its page records before pages are appended, on the master the
    // pattern names; a failing pattern search appends nothing.
    Sql("DELETE FROM dok WHERE dokkeyi = 1199;");
    ASSERT_EQ(ClientDokMgr(factory).DropCached(nullptr), 0);
    // Unchanged, the working range stays as stored; changed, the preparation writes the page
    // records of the layout as it was before the new pages.
    IxDocUtils::SetFrontDocDirty(Doc(shown), 0);
    int32_t before = lastPage(), ok = -1;
    EXPECT_EQ(ui->AddAutopopulationPages(ok), 0) << log.All();
    EXPECT_EQ(lastPage() - before, 3);
    flyer->GetPageRange(workFirst, workLast);
    EXPECT_EQ(workLast, 4) << "nothing prepared";
    IxDocUtils::SetFrontDocDirty(Doc(shown), 1);
    g_trace.clear();
    before = lastPage();
    EXPECT_EQ(ui->AddAutopopulationPages(ok), 0) << log.All();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"master", "master by pattern"}));
    EXPECT_EQ(lastPage() - before, 3);
    flyer->GetPageRange(workFirst, workLast);
    EXPECT_EQ(workLast, before) << "the page records of the layout before the new pages";
    g_trace.clear();
    doku->patternError = ZTErr::SQL_DISCON;
    before = lastPage();
    EXPECT_EQ(ui->AddAutopopulationPages(ok), ZTErr::SQL_DISCON);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"master", "master by pattern"}));
    EXPECT_EQ(lastPage(), before);
    doku->patternError = 0;
    g_front = nullptr;
}

TEST_F(ModDokuUIHostTest, DocumentSettingsReachTheCatalogueDocumentAndMergeOnlyWhenTheyMust) {
    IDataBase *shown = OpenAs(1100, 63, kFlyer, kFlyerVariant);
    ASSERT_FALSE(HasFatalFailure());
    CatalogDocument *catalogue = flyer->GetCatalogDocument();
    ASSERT_NE(catalogue, nullptr);
    dokData row = catalogue->GetData();
    row.dokinfc = ZTWString(u"Autumn pages, revised");
    const int32_t transfer[9] = {};
    messages.RemoveQueued(1026);
    ASSERT_EQ(ui->ApplyDocumentSettings(Doc(shown), row, flyer->GetVgbKey(), kShownAll, 0, 0, ZTWString(), transfer), 0)
        << log.All();
    EXPECT_EQ(Narrow(flyer->GetCatalogDocument()->GetData().dokinfc.GetText()), "Autumn pages, revised");
    int32_t merged = 0;
    for (int32_t i = 0; i < messages.GetQueuedCount(); ++i)
        merged += messages.GetQueuedId(i) == 1026 ? 1 : 0;
    EXPECT_EQ(merged, 0) << "nothing merged";
    EXPECT_EQ(IxDocUtils::IsModified(Doc(shown)), 1) << "the document counts as changed";

    // The numbering setting: unchanged it renumbers nothing; changed, the components are
    // renumbered and the palettes told once, the new setting kept.
    const auto renumbered = [&] {
        int32_t count = 0;
        for (int32_t i = 0; i < messages.GetQueuedCount(); ++i)
            count += messages.GetQueuedId(i) == 1027 ? 1 : 0;
        messages.RemoveQueued(1027);
        return count;
    };
    EXPECT_EQ(renumbered(), 0) << "the numbering stayed";

    // The section swatches are coloured again, the colours read anew, after the settings were
    // written; their failure is the answer and stops the renumbering.
    SectionColoursProbe sections;
    sections.fails = ZTErr::SQL_DISCON;
    row = flyer->GetCatalogDocument()->GetData();
    const int16_t numbering = row.dokpods;
    row.dokpods = static_cast<int16_t>(numbering == 2 ? 1 : 2);
    EXPECT_EQ(ui->ApplyDocumentSettings(Doc(shown), row, flyer->GetVgbKey(), kShownAll, 0, 0, ZTWString(), transfer),
              ZTErr::SQL_DISCON);
    ASSERT_EQ(sections.calls.size(), 1u);
    EXPECT_EQ(sections.calls[0].first, Doc(shown));
    EXPECT_EQ(sections.calls[0].second, 1);
    EXPECT_EQ(flyer->GetCatalogDocument()->GetData().dokpods, row.dokpods) << "the settings were written first";
    EXPECT_EQ(renumbered(), 0) << "nothing renumbered after the failure";
    sections.fails = 0;
    sections.calls.clear();

    row = flyer->GetCatalogDocument()->GetData();
    row.dokpods = static_cast<int16_t>(flyer->GetDokPods() == 2 ? 1 : 2);
    ASSERT_EQ(ui->ApplyDocumentSettings(Doc(shown), row, flyer->GetVgbKey(), kShownAll, 0, 0, ZTWString(), transfer), 0)
        << log.All();
    EXPECT_EQ(renumbered(), 1);
    EXPECT_EQ(sections.calls.size(), 1u);
    EXPECT_EQ(flyer->GetDokPods(), row.dokpods);
    ASSERT_EQ(ui->ApplyDocumentSettings(Doc(shown), row, flyer->GetVgbKey(), kShownAll, 0, 0, ZTWString(), transfer),
              0);
    EXPECT_EQ(renumbered(), 0) << "the same setting again renumbers nothing";

    IDataBase *plain = host.driver.NewDocument("plain settings");
    ASSERT_NE(plain, nullptr);
    made.push_back(plain);
    row.dokinfc = ZTWString(u"not taken");
    EXPECT_EQ(ui->ApplyDocumentSettings(Doc(plain), row, flyer->GetVgbKey(), kShownAll, 0, 0, ZTWString(), transfer),
              0);
    EXPECT_EQ(Narrow(flyer->GetCatalogDocument()->GetData().dokinfc.GetText()), "Autumn pages, revised");
}

// The visible components chosen in the settings: the flyer keeps the choice, a local component's
// box goes out of sight and out of the selection while a global one's stays shown and selected;
// the whole document chosen again shows it once more.
TEST_F(ModDokuUIHostTest, TheVisibleComponentsChosenShowAndHideTheBoxesAndKeepTheSelection) {
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> expanding{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    IDataBase *shown = OpenAs(1100, 63, kFlyer, kFlyerVariant);
    ASSERT_FALSE(HasFatalFailure());
    const UID layer = host.driver.LayerOf(shown);
    const UID local = host.driver.Frame(shown, layer, PMRect(0, 0, 40, 40));
    const UID global = host.driver.Frame(shown, layer, PMRect(50, 0, 90, 40));
    const auto handle = [&](UID item) { return UIDRefToIxUIDRef(UIDRef(shown, item)); };
    KomSlug localSlug(3003, 2001, 101, 0, 2, 1), globalSlug(3960, 2001, 0, 0, 2, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(handle(local), localSlug), 0);
    ASSERT_EQ(IxSlugUtils::SetSlug(handle(global), globalSlug), 0);
    IxUIDRefList both;
    ASSERT_EQ(both.Add(handle(local)), 0);
    ASSERT_EQ(both.Add(handle(global)), 0);
    ASSERT_EQ(IxLayoutUtils::SetSelection(both), 0);
    const dokData row = flyer->GetCatalogDocument()->GetData();
    const int32_t transfer[9] = {};
    const auto visible = [&](UID item) { return IxLayObjUtils::HasNoItemData(handle(item)) == 1; };

    ASSERT_EQ(ui->ApplyDocumentSettings(Doc(shown), row, flyer->GetVgbKey(), DlgDocEdit::kGlobalOnly, 0, 0, ZTWString(),
                                        transfer),
              0)
        << log.All();
    EXPECT_EQ(flyer->GetOutputOptions(), DlgDocEdit::kGlobalOnly);
    EXPECT_FALSE(visible(local));
    EXPECT_TRUE(visible(global));
    IxUIDRefList selected;
    ASSERT_EQ(IxLayoutUtils::GetSelection(&selected, 0), 1);
    ASSERT_EQ(selected.GetCount(), 1);
    EXPECT_EQ(*selected.GetAt(0), handle(global)) << "the hidden box left the selection, the other stayed";

    ASSERT_EQ(ui->ApplyDocumentSettings(Doc(shown), row, flyer->GetVgbKey(), DlgDocEdit::kCompleteDocument, 0, 0,
                                        ZTWString(), transfer),
              0);
    EXPECT_EQ(flyer->GetOutputOptions(), DlgDocEdit::kCompleteDocument);
    EXPECT_TRUE(visible(local));
    EXPECT_TRUE(visible(global));
    const IxUIDRefList none;
    EXPECT_EQ(IxLayoutUtils::SetSelection(none), 0);
}

// A merge that fails stops the settings, yet the boxes still follow the visible components chosen
// and the merge's error stays the answer: the settings are not written and nothing is announced.
TEST_F(ModDokuUIHostTest, AFailedMergeIsTheAnswerThoughTheBoxesStillFollowTheVisibleComponents) {
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> expanding{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    IDataBase *shown = OpenAs(1100, 63, kFlyer, kFlyerVariant);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(flyer->IsMainVariant(), 1);
    const UID local = host.driver.Frame(shown, host.driver.LayerOf(shown), PMRect(0, 0, 40, 40));
    const IxUIDRef box = UIDRefToIxUIDRef(UIDRef(shown, local));
    KomSlug localSlug(3003, 2001, 101, 0, 2, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(box, localSlug), 0);
    IxUIDRefList boxes;
    ASSERT_EQ(boxes.Add(box), 0);
    ASSERT_EQ(IxLayoutUtils::SetSelection(boxes), 0);
    const dokData before = flyer->GetCatalogDocument()->GetData();
    dokData row = before;
    row.dokinfc = ZTWString(u"never written");
    vgbKeyObj otherTemplate = flyer->GetVgbKey();
    otherTemplate.vgbkeyi += 1; // another template in the main variant merges first
    const int32_t transfer[9] = {};
    constexpr int32_t kPrepareFailed = ZTErr::SQL_DISCON;
    doku->prepareError = kPrepareFailed;
    SectionColoursProbe sections;
    messages.RemoveQueued(1026);
    g_trace.clear();

    EXPECT_EQ(
        ui->ApplyDocumentSettings(Doc(shown), row, otherTemplate, DlgDocEdit::kGlobalOnly, 0, 0, ZTWString(), transfer),
        kPrepareFailed)
        << log.All();
    EXPECT_EQ(g_trace, (std::vector<std::string>{"prepare save " + std::to_string(kFlyer)}));
    EXPECT_TRUE(sections.calls.empty()) << "no section colours after the failure";
    EXPECT_EQ(flyer->GetOutputOptions(), DlgDocEdit::kGlobalOnly);
    EXPECT_EQ(IxLayObjUtils::HasNoItemData(box), 0) << "the local box went out of sight all the same";
    IxUIDRefList selected;
    if (IxLayoutUtils::GetSelection(&selected, 0) == 1)
        EXPECT_LT(selected.Find(box), 0) << "and out of the selection";
    EXPECT_EQ(Narrow(flyer->GetCatalogDocument()->GetData().dokinfc.GetText()), Narrow(before.dokinfc.GetText()));
    EXPECT_EQ(flyer->GetVgbKey().vgbkeyi, otherTemplate.vgbkeyi - 1);
    for (int32_t i = 0; i < messages.GetQueuedCount(); ++i)
        EXPECT_NE(messages.GetQueuedId(i), 1026);
    doku->prepareError = 0;
}

// A second layout variant made the current one: the document row names it and the components
// are merged (the component message posted once); in the main variant the flag changes nothing.
TEST_F(ModDokuUIHostTest, MakingASecondLayoutVariantCurrentNamesItAndMergesTheComponents) {
    constexpr int32_t kSecondFile = 9700303, kSecondVariant = 9700201;
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    // The save's preparation walks the document for overflow frames.
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    Document *second = Open(kSecondFile);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->IsMainVariant(), 0);
    IDataBase *shown = OpenAs(kLookupDocument, kSecondVariant, kSecondFile, kNorth);
    ASSERT_FALSE(HasFatalFailure());
    dokData row = second->GetCatalogDocument()->GetData();
    ASSERT_NE(row.dokdvakeyi, kSecondVariant);
    const int32_t transfer[9] = {};
    messages.RemoveQueued(1026);
    g_trace.clear();
    const int32_t rc =
        ui->ApplyDocumentSettings(Doc(shown), row, second->GetVgbKey(), kShownAll, 1, 0, ZTWString(), transfer);
    ASSERT_FALSE(g_trace.empty());
    EXPECT_EQ(g_trace[0], "prepare save " + std::to_string(kSecondFile)) << "the merge ran first";
    int32_t merged = 0;
    for (int32_t i = 0; i < messages.GetQueuedCount(); ++i)
        merged += messages.GetQueuedId(i) == 1026 ? 1 : 0;
    EXPECT_EQ(merged, 1) << log.All();
    EXPECT_EQ(second->GetCatalogDocument()->GetData().dokdvakeyi, kSecondVariant);
    EXPECT_EQ(rc, 0) << log.All() << " " << testing::PrintToString(g_trace);

    messages.RemoveQueued(1026);
    dokData flyerRow = flyer->GetCatalogDocument()->GetData();
    const int32_t before = flyerRow.dokdvakeyi;
    IDataBase *main = OpenAs(1100, 63, kFlyer, kFlyerVariant);
    ASSERT_FALSE(HasFatalFailure());
    g_trace.clear();
    EXPECT_EQ(
        ui->ApplyDocumentSettings(Doc(main), flyerRow, flyer->GetVgbKey(), kShownAll, 1, 0, ZTWString(), transfer), 0);
    EXPECT_EQ(flyer->GetCatalogDocument()->GetData().dokdvakeyi, before);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "prepare save " + std::to_string(kFlyer)), 0)
        << "nothing merged in the main variant";
    second->Release();
}

// The front database document is saved before its components are cloned only when it changed,
// and counts as saved afterwards; a front document of no database document is no error.
TEST_F(ModDokuUIHostTest, TheFrontDocumentIsSavedOnlyWhenItChangedAndThenCountsAsSaved) {
    IDataBase *plain = host.driver.NewDocument("plain front");
    ASSERT_NE(plain, nullptr);
    made.push_back(plain);
    EXPECT_EQ(ui->SaveFrontDocument(), 0);

    IDataBase *shown = OpenAs(1100, 63, kFlyer, kFlyerVariant);
    ASSERT_FALSE(HasFatalFailure());
    IxUIDRef front;
    ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
    ASSERT_EQ(front, Doc(shown));
    IxDocUtils::SetFrontDocDirty(front, 0);
    EXPECT_EQ(ui->SaveFrontDocument(), ZTErr::CMDCANC);
    IxDocUtils::SetFrontDocDirty(front, 1);
    EXPECT_EQ(ui->SaveFrontDocument(), 0) << log.All();
    EXPECT_EQ(IxDocUtils::IsModified(front), 0);
}

// --- the document status ---

// The rights the status dialog asks, as each test sets them.
struct StatusGrants {
    int32_t later = 1, earlier = 0, compLayout = 1, elementLayout = 1;
};
StatusGrants g_statusGrants;
class StatusDocumentRights : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t MaySetLaterStatus(const dvfKeyObj &) override { return g_statusGrants.later; }
    int32_t MaySetEarlierStatus(const dvfKeyObj &) override { return g_statusGrants.earlier; }
};
class StatusComponentRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    using Double::Double;
    int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *out) override {
        if (out)
            *out = g_statusGrants.compLayout;
        return g_statusGrants.compLayout;
    }
};
class StatusElementRights : public domaindoubles::Double<IElementRightsMgr> {
public:
    using Double::Double;
    int32_t MayApplyEleLayout(const dvfKeyObj &, int32_t *out) override {
        if (out)
            *out = g_statusGrants.elementLayout;
        return g_statusGrants.elementLayout;
    }
};

// The workflow service's status change, recorded as "<workflow object>:<status>".
std::vector<std::string> g_statusCalls;
class StatusWorkflow : public opendocuments::StoreWorkflowMgr {
public:
    using StoreWorkflowMgr::StoreWorkflowMgr;
    int32_t SetStatus(const wobKeyObj &object, const staKeyObj &status) override {
        g_statusCalls.push_back(std::to_string(object.wobkeyi) + ":" + std::to_string(status.stakeys));
        return 0;
    }
};

class StatusTexts : public ZTTextHandler {
public:
    StatusTexts() { ZTSetApplicationTextHandler(this); }
    ~StatusTexts() override { ZTSetApplicationTextHandler(nullptr); }
    int32_t GetText(int32_t key, ZTWString &out) override {
        out = key == ModDokuUI::kTextStatusAfterSave ? u"after save"
              : key == ModDokuUI::kTextStatusRefused ? u"refused"
                                                     : u"";
        return 0;
    }
};

// A document of plan 5 with "In proof" (51) before "Approved" (52).
constexpr int32_t kPlannedFile = 602, kInProof = 51, kApproved = 52;

class ModDokuUIStatusTest : public ModDokuUIOpenTest {
protected:
    void SetUp() override {
        ModDokuUIOpenTest::SetUp();
        if (HasFatalFailure())
            return;
        g_statusGrants = StatusGrants();
        g_alertTexts.clear();
        g_statusCalls.clear();
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IWorkflowObjectMgr::kInterfaceId, new StatusWorkflow(model)),
                  0);
        ASSERT_EQ(
            domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, new StatusDocumentRights(model)),
            0);
        ASSERT_EQ(
            domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new StatusComponentRights(model)),
            0);
        ASSERT_EQ(
            domaindoubles::ReplaceManager(factory, IElementRightsMgr::kInterfaceId, new StatusElementRights(model)), 0);
        planned = Open(kPlannedFile);
        ASSERT_NE(planned, nullptr);
        ASSERT_NE(planned->GetStatus(), 0) << "a document of plan 5";
        planned->SetStatus(kInProof);
        ASSERT_EQ(planned->GetStatus(), kInProof);
    }
    void TearDown() override {
        if (planned)
            planned->Release();
        ModDokuUIOpenTest::TearDown();
    }
    // The dialog's answer: the entry chosen (-1: none), OK or Cancel; whether it was shown, how
    // many entries it held and whether popup and OK could be used.
    struct Seen {
        bool shown = false;
        std::vector<std::string> names;
        bool popupEnabled = false, okEnabled = false;
    };
    int32_t Change(int32_t choose, bool ok, Seen &seen, int32_t &changed,
                   const std::function<void()> &during = nullptr) {
        uidialoghost::UiDialogHost dialogs;
        g_dialogSession = IxSessionDataSlot.Get();
        testsupport::ScopedSlot<IxSessionData> withDialogs{IxSessionDataSlot, DialogSession};
        testsupport::ScopedSlot<IxAlertHook> recordAlerts{IxAlertHookSlot, RecordAlert};
        dialogs.Step([&](IWindow *window) {
            seen.shown = true;
            InterfacePtr<IStringListControlData> items(dialoghost::Widget(window, view_dlg_select_popup::kPopup),
                                                       IStringListControlData::kDefaultIID);
            for (int32_t i = 0; items && i < items->Length(); ++i)
                seen.names.push_back(Narrow(items->GetString(i).GetUTF16().c_str()));
            seen.popupEnabled = uidialoghost::Enabled(window, view_dlg_select_popup::kPopup);
            seen.okEnabled = uidialoghost::Enabled(window, uitesthooks::kOk);
            if (choose >= 0)
                hostsim::user::Choose(window, view_dlg_select_popup::kPopup, choose);
            if (during)
                during();
            uidialoghost::Click(window, ok ? uitesthooks::kOk : uitesthooks::kCancel);
        });
        const int32_t rc = ui->ChangeDocumentStatus(dvfKeyObj(kPlannedFile), &changed);
        // A dialog not shown leaves its step behind.
        while (hostsim::HostUI::Get().HasDialogStep())
            hostsim::HostUI::Get().TakeDialogStep();
        return rc;
    }
    Document *planned = nullptr;
};

// Later statuses need the right to move on, earlier ones the right to go back; the current one is
// always listed, and a list of one shows no dialog.
TEST_F(ModDokuUIStatusTest, TheStatusesOfferedFollowTheRightsToMoveOnAndToGoBack) {
    StatusTexts texts;
    struct Case {
        int16_t at;
        int32_t later, earlier;
        bool shown;
    } cases[] = {
        {kInProof, 1, 0, true},
        {kInProof, 0, 1, false},
        {kApproved, 1, 0, false},
        {kApproved, 0, 1, true},
        {kInProof, 0, 0, false},
        // A status the plan does not hold counts every status as a later one.
        {0, 1, 0, true},
        {0, 0, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at << ", later " << c.later << ", earlier " << c.earlier);
        planned->SetStatus(c.at);
        g_statusGrants.later = c.later;
        g_statusGrants.earlier = c.earlier;
        Seen seen;
        int32_t changed = 7;
        EXPECT_EQ(Change(-1, false, seen, changed), 0) << log.All();
        EXPECT_EQ(seen.shown, c.shown);
        // A status the list does not hold shows the first one offered selected; Cancel changes
        // nothing.
        std::vector<std::string> offered;
        if (c.shown)
            offered = {"In proof", "Approved"};
        EXPECT_EQ(seen.names, offered) << "in the plan's order";
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(planned->GetStatus(), c.at) << "nothing chosen, nothing changed";
    }
    EXPECT_TRUE(g_alertTexts.empty());
}

// A later status chosen is set with the note that the rights follow at the save; the current one
// chosen again changes nothing and tells nothing.
TEST_F(ModDokuUIStatusTest, AChosenOtherStatusIsSetWithItsNoteAndTheCurrentOneAgainChangesNothing) {
    StatusTexts texts;
    Seen seen;
    int32_t changed = 0;
    ASSERT_EQ(Change(0, true, seen, changed), 0) << log.All();
    EXPECT_TRUE(seen.okEnabled) << "OK also for the unchanged status";
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(planned->GetStatus(), kInProof);
    EXPECT_TRUE(g_alertTexts.empty());

    EXPECT_TRUE(g_statusCalls.empty());

    ASSERT_EQ(Change(1, true, seen, changed), 0) << log.All();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(planned->GetStatus(), kApproved);
    ASSERT_EQ(g_statusCalls.size(), 1u) << "the server is told";
    EXPECT_EQ(g_statusCalls[0].substr(g_statusCalls[0].find(':')), ":52");
    EXPECT_EQ(g_alertTexts, (std::vector<std::string>{"after save"}));

    // Back again with the right to go back; Cancel leaves it.
    g_statusGrants.earlier = 1;
    g_alertTexts.clear();
    ASSERT_EQ(Change(0, false, seen, changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(planned->GetStatus(), kApproved);
    ASSERT_EQ(Change(0, true, seen, changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(planned->GetStatus(), kInProof);

    // No file: nothing; a file not loaded: not found.
    EXPECT_EQ(ui->ChangeDocumentStatus(dvfKeyObj(0), &changed), 0);
    EXPECT_EQ(ui->ChangeDocumentStatus(dvfKeyObj(999999), &changed), VESKNGERR_DOK_NOTFOUND);
    EXPECT_EQ(changed, 0);
}

// Without both layout rights the dialog only shows the status; a call while it is up (another
// document's close) shows no second dialog and is told once, after the first closes.
TEST_F(ModDokuUIStatusTest, WithoutLayoutRightsTheDialogIsReadOnlyAndANestedCallIsToldAfterIt) {
    StatusTexts texts;
    Seen seen;
    int32_t changed = 0;
    g_statusGrants.compLayout = 0;
    ASSERT_EQ(Change(-1, false, seen, changed), 0);
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(seen.popupEnabled) << "one layout right is enough";
    EXPECT_TRUE(seen.okEnabled);
    g_statusGrants.elementLayout = 0;
    seen = Seen();
    ASSERT_EQ(Change(-1, false, seen, changed), 0);
    EXPECT_TRUE(seen.shown);
    EXPECT_FALSE(seen.popupEnabled);
    EXPECT_FALSE(seen.okEnabled);

    g_statusGrants = StatusGrants();
    int32_t nestedRc = -1, nestedChanged = 7;
    seen = Seen();
    ASSERT_EQ(Change(1, true, seen, changed,
                     [&] {
                         nestedRc = ui->ChangeDocumentStatus(dvfKeyObj(kPlannedFile), &nestedChanged);
                         EXPECT_TRUE(g_alertTexts.empty()) << "told only once the dialog closes";
                     }),
              0);
    EXPECT_EQ(nestedRc, 0);
    EXPECT_EQ(nestedChanged, 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(g_alertTexts, (std::vector<std::string>{"after save", "refused"}));

    // The guard is down again: the next call shows its dialog and tells nothing more.
    g_alertTexts.clear();
    g_statusGrants.earlier = 1;
    seen = Seen();
    ASSERT_EQ(Change(-1, false, seen, changed), 0);
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(g_alertTexts.empty());
}

// With the close-status mode "y", closing a document saved since it opened asks for its status
// and stores a changed one; a document not saved since it opened is closed without the question.
// The automation jobs module as a close reaches it: "submit" and "workflow <file> <preview>".
class ClosingJobs : public IxModule, public testsupport::AutomatJobsModuleDouble {
public:
    ClosingJobs() : IxModule(1023) {}
    int32_t IsInstalled() const override { return 1; }
    int32_t SubmitJobs() override {
        calls.push_back("submit");
        return 0;
    }
    int32_t CreateWorkflowJobs(int32_t file, int32_t preview) override {
        calls.push_back("workflow " + std::to_string(file) + " " + std::to_string(preview));
        return 0;
    }
    std::vector<std::string> calls;
};

TEST_F(ModDokuUIHostTest, ClosingASavedDocumentAsksForItsStatusWithTheModeY) {
    StatusTexts texts;
    Sql("UPDATE cnf SET cnfvalc = 'y' WHERE cnfnamc = 'VESK' AND cnfsecc = 'DialogOptions' AND "
        "cnftagc = 'StatusDlgCloseDoc'");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(ui->ReadConfiguration(), 0) << log.All();
    g_statusGrants = StatusGrants();
    g_statusCalls.clear();
    g_alertTexts.clear();
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, new StatusDocumentRights(model)),
              0);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IWorkflowObjectMgr::kInterfaceId, new StatusWorkflow(model)), 0);
    ASSERT_EQ(
        domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new StatusComponentRights(model)), 0);
    uidialoghost::UiDialogHost dialogs;
    g_dialogSession = IxSessionDataSlot.Get();
    testsupport::ScopedSlot<IxSessionData> withDialogs{IxSessionDataSlot, DialogSession};
    testsupport::ScopedSlot<IxAlertHook> recordAlerts{IxAlertHookSlot, RecordAlert};
    constexpr int32_t kInsideDocument = 1001, kInsideVariant = 61, kInsideFile = 602, kInsideKav = 100;
    Document *inside = Open(kInsideFile);
    ASSERT_NE(inside, nullptr);
    inside->SetStatus(kInProof);
    IDataBase *shown = OpenAs(kInsideDocument, kInsideVariant, kInsideFile, kInsideKav);
    ASSERT_FALSE(HasFatalFailure());
    const auto close = [&] {
        UIDMessage message(1008, Doc(shown));
        ASSERT_EQ(message.Write(), 0);
        ASSERT_EQ(messages.Deliver(1008, message.GetBuffer(), nullptr, ZTWString()), 0);
    };
    ClosingJobs jobs;
    bool asked = false;
    dialogs.Step([&](IWindow *window) {
        asked = true;
        hostsim::user::Choose(window, view_dlg_select_popup::kPopup, 1);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    close();
    EXPECT_FALSE(asked) << "not saved since it opened";
    EXPECT_EQ(inside->GetStatus(), kInProof);
    // The pending jobs go, and the jobs of the statuses the file passed, previews included.
    EXPECT_EQ(jobs.calls, (std::vector<std::string>{"submit", "workflow 602 1"}));
    jobs.calls.clear();
    while (hostsim::HostUI::Get().HasDialogStep())
        hostsim::HostUI::Get().TakeDialogStep();

    inside->SetMarked(2, 1);
    dialogs.Step([&](IWindow *window) {
        asked = true;
        hostsim::user::Choose(window, view_dlg_select_popup::kPopup, 1);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    close();
    EXPECT_TRUE(asked);
    EXPECT_EQ(inside->GetStatus(), kApproved);
    EXPECT_EQ(jobs.calls, std::vector<std::string>{"submit"}) << "the status set at the close queues no status jobs";
    // The dialog sets the status; storing the document's pending records writes its workflow
    // object, which sends that status again.
    ASSERT_EQ(g_statusCalls.size(), 2u);
    EXPECT_EQ(g_statusCalls[0], g_statusCalls[1]);
    EXPECT_EQ(g_statusCalls[1].substr(g_statusCalls[1].find(':')), ":52");
    EXPECT_EQ(g_alertTexts, (std::vector<std::string>{"after save"})) << "no error of the record's store";
    inside->Release();
}

// Each text as its number, so that the notes name what they say.
class NumberTexts : public ZTTextHandler {
public:
    NumberTexts() { ZTSetApplicationTextHandler(this); }
    ~NumberTexts() override { ZTSetApplicationTextHandler(nullptr); }
    int32_t GetText(int32_t key, ZTWString &out) override {
        char text[16];
        std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(key));
        out = ZTWString();
        for (const char *c = text; *c; ++c)
            out.AppendChar(static_cast<char16_t>(*c));
        return 0;
    }
};

// A batch print with documents left: unattended work.
class BatchRunning : public IxModule, public testsupport::BatchModuleDouble {
public:
    BatchRunning() : IxModule(1028) { jobs = 2; }
};

// An opened database document tells the first of the rights the user lacks, and its renumbered
// pages besides; nothing without a user.
TEST_F(ModDokuUIHostTest, AnOpenedDocumentTellsTheFirstMissingRightAndItsRenumberedPages) {
    ASSERT_NO_FATAL_FAILURE(GiveOpenRights());
    NumberTexts texts;
    // Each note is up while the application is busy, so that menu actions wait for it.
    static VeskLayoutAppImpl *s_app = nullptr;
    static std::vector<int32_t> s_busyAtNote;
    s_app = app.get();
    s_busyAtNote.clear();
    testsupport::ScopedSlot<IxAlertHook> recordAlerts{
        IxAlertHookSlot,
        [](const ZTWString &text, const ZTWString &title, int16_t buttons, int16_t icon, int16_t button) {
            s_busyAtNote.push_back(s_app->IsBusy());
            return RecordAlert(text, title, buttons, icon, button);
        }};
    // File 602 is marked as renumbered, the flyer's file is not.
    constexpr int32_t kRenumbered = 602;
    Document *renumbered = Open(kRenumbered);
    ASSERT_NE(renumbered, nullptr);
    ASSERT_EQ(renumbered->IsResequenced(), 1);
    IDataBase *flyerDoc = OpenAs(1100, 63, kFlyer, kFlyerVariant);
    IDataBase *renumberedDoc = OpenAs(1001, 61, kRenumbered, 100);
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        OpenGrants grants;
        bool renumberedFile;
        std::vector<std::string> notes;
    } cases[] = {{{1, 1, 1}, false, {}},
                 {{0, 1, 1}, false, {"60177"}},
                 {{1, 0, 1}, false, {"60178"}},
                 {{1, 1, 0}, false, {"60179"}},
                 {{0, 0, 0}, false, {"60177"}},
                 {{1, 1, 1}, true, {"6017A"}},
                 {{1, 0, 0}, true, {"60178", "6017A"}}};
    for (const Case &c : cases) {
        g_openGrants = c.grants;
        g_alertTexts.clear();
        UIDMessage message(1003, Doc(c.renumberedFile ? renumberedDoc : flyerDoc));
        ASSERT_EQ(message.Write(), 0);
        ASSERT_EQ(messages.Deliver(1003, message.GetBuffer(), nullptr, ZTWString()), 0);
        EXPECT_EQ(g_alertTexts, c.notes) << c.grants.inWork << c.grants.saveLocal << c.grants.compLayout << " "
                                         << c.renumberedFile;
    }
    EXPECT_EQ(testsupport::QueuedMessages(messages).size(), std::size(cases)) << "each announced all the same";
    EXPECT_EQ(s_busyAtNote, std::vector<int32_t>(s_busyAtNote.size(), 1));
    EXPECT_EQ(s_busyAtNote.size(), 7u);
    EXPECT_EQ(app->IsBusy(), 0) << "the previous value is back";

    BatchRunning batch;
    g_openGrants = OpenGrants{0, 0, 0};
    g_alertTexts.clear();
    UIDMessage message(1003, Doc(renumberedDoc));
    ASSERT_EQ(message.Write(), 0);
    ASSERT_EQ(messages.Deliver(1003, message.GetBuffer(), nullptr, ZTWString()), 0);
    EXPECT_TRUE(g_alertTexts.empty()) << "nobody to tell";
    renumbered->Release();
}

// The application's progress display as the index load uses it.
class IndexProgress : public IxNotify {
public:
    int32_t Notify(const char *text, int16_t) override {
        texts.emplace_back(text);
        return 0;
    }
    void Show(int32_t) override { ++shown; }
    void Hide() override { ++hidden; }
    std::vector<std::string> texts;
    int32_t shown = 0, hidden = 0;
};

// The index dialog opens only over a database document with exactly one text frame selected, and
// starts on the document's catalogue: its Preview button is there to press. Its load counts the
// top catchwords on the application's progress display.
TEST_F(ModDokuUIHostTest, TheIndexDialogNeedsADatabaseDocumentAndOneSelectedTextFrame) {
    auto *progress = new IndexProgress;
    app->SetProgressNotifier(progress);
    uidialoghost::UiDialogHost dialogs;
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, GenerateIndexDialogViewResources());
    g_dialogSession = IxSessionDataSlot.Get();
    testsupport::ScopedSlot<IxSessionData> withDialogs{IxSessionDataSlot, DialogSession};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    // The dialog reads the front document's paragraph styles for its level grid.
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    IDataBase *opened = OpenAs(1100, 63, kFlyer, kFlyerVariant);
    IDataBase *plain = host.driver.NewDocument("plain");
    ASSERT_NE(plain, nullptr);
    made.push_back(plain);
    ASSERT_FALSE(HasFatalFailure());
    const UID frame = host.driver.TextFrame(opened, host.driver.LayerOf(opened, 0), PMRect(0, 0, 200, 300));
    const UID other = host.driver.TextFrame(opened, host.driver.LayerOf(opened, 0), PMRect(210, 0, 400, 300));
    int32_t dialogsShown = 0;
    std::u16string preview;
    dialogs.Step([&](IWindow *window) {
        ++dialogsShown;
        preview = uidialoghost::TextOf(window, view_dlg_generate_index::kPreview);
        uidialoghost::Click(window, uitesthooks::kCancel);
    });
    const auto select = [&](std::initializer_list<UID> frames) {
        IxUIDRefList items;
        for (UID uid : frames)
            ASSERT_EQ(items.Add(UIDRefToIxUIDRef(UIDRef(opened, uid))), 0);
        ASSERT_EQ(IxLayoutUtils::SetSelection(items), 0);
    };
    EXPECT_EQ(ui->GenerateIndex(Doc(plain)), 0);
    EXPECT_EQ(ui->GenerateIndex(Doc(opened)), 0) << "nothing selected";
    select({frame, other});
    EXPECT_EQ(ui->GenerateIndex(Doc(opened)), 0) << "two frames";
    EXPECT_EQ(dialogsShown, 0);
    select({frame});
    {
        IxUIDRefList now;
        EXPECT_EQ(IxLayoutUtils::GetSelection(&now, 0), 1);
        EXPECT_EQ(now.GetCount(), 1);
        const IxUIDRef f = *now.GetAt(0);
        EXPECT_EQ(IxLayoutUtils::IsTextFrameSelected(&f), 1);
    }
    EXPECT_EQ(ui->GenerateIndex(Doc(opened)), 0) << log.All();
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_TRUE(g_trace.empty()) << "no alert";
    EXPECT_EQ(preview, u"Preview");
    EXPECT_GE(progress->shown, 1);
    EXPECT_EQ(progress->hidden, progress->shown);
    EXPECT_FALSE(progress->texts.empty()) << "one step per top catchword of the flyer's catalogue";
    while (hostsim::HostUI::Get().HasDialogStep())
        hostsim::HostUI::Get().TakeDialogStep();
}

} // namespace mod_doku_ui_test
