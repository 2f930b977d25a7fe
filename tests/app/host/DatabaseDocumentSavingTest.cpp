// Saving, checking and closing a database document with a session on a copy of the demo
// database (through the stand-in server's services), on the headless host: the page limit kept in
// the central configuration, the user's right to keep the file locally, the refused copy and
// revert, the document check before save and after open as "ShowWhenOpenOrSave" says, and the
// question before closing a document with check findings. A test module stands for the modules
// owning check rules, and one for the documents module's interactive side.
#include "app/contracts/IModDokuUI.h"
#include "app/contracts/IModSectionUI.h"
#include "app/core/AppDocEventReceiver.h"
#include "app/core/AppTxtHand.h"
#include "app/core/DocumentCheckLogEntry.h"
#include "app/core/MessageIds.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/UIDMessage.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTDatabaseConfigSection.h"
#include "datamodel/crmData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "db/LongKeyObj.h"
#include "db/ZTDb.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/checklog/ModLog.h"
#include "modules/checklog/ModLogMsgEventReceiver.h"
#include "plugin/VeskStartup.h"
#include "platform/sys/FileSystem.h"
#include "tests/app/DemoApplication.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/DemoSession.h"
#include "tests/support/DokuUIModuleDouble.h"
#include "tests/services/StandinServer.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SectionUIModuleDouble.h"
#include "tests/support/TempFolder.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace database_document_saving_test {

using testsupport::Narrow;
using testsupport::W;

// The flyer of the demo data: document 13102000, pages 5 to 8; the next document starts at 9.
constexpr int32_t kDocument = 13102000, kVariant = 13103000, kFile = 13104000, kCatalogVariant = 13101000;

struct Alert {
    std::string text;
    int16_t buttons, defaultButton;
};
std::vector<Alert> g_alerts;
int16_t g_answer = IxAlertOk;

int32_t Answering(const ZTWString &text, const ZTWString &, int16_t buttons, int16_t, int16_t defaultButton) {
    g_alerts.push_back({Narrow(text), buttons, defaultButton});
    return g_answer;
}

using apptest::WindowsText;

std::vector<int32_t> RuleKeys(const ZTObjArr &rules) {
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < rules.GetCount(); ++i) {
        if (const auto *row = dynamic_cast<const crmData *>(rules.GetAt(i)))
            keys.push_back(row->crmkeyi);
        else if (const auto *key = dynamic_cast<const crmKeyObj *>(rules.GetAt(i)))
            keys.push_back(key->crmkeyi);
    }
    return keys;
}

// A module owning rules: it notes each check and, when told, files one finding for the
// document's variant file in the session's log.
class RuleModule : public ModVeskLayoutBase {
public:
    explicit RuleModule(VeskLayoutAppImpl &app) : ModVeskLayoutBase(5101), m_app(app) {}
    int32_t CheckDocument(const IxUIDRef &, ZTObjArr &ruleIds, ZTObjArr &results) override {
        checks.push_back(RuleKeys(ruleIds));
        if (!report)
            return 0;
        LongKeyObj key;
        auto *entry = new DocumentCheckLogEntry(kFile, ZTWString(u"Found an empty box."));
        if (LogMgr(m_app.GetDataModelFactory()).AddLogEntry(entry, key) != 0) {
            delete entry;
            ADD_FAILURE() << "the log keeps no finding";
            return 0;
        }
        EXPECT_EQ(results.Add(key), 0);
        return 0;
    }
    std::vector<std::vector<int32_t>> checks;
    int32_t report = 0;

private:
    VeskLayoutAppImpl &m_app;
};

// The documents module's interactive side, as far as closing asks it.
class CloseOptionModule : public ModVeskLayoutBase, public testsupport::DokuUIModuleDouble {
public:
    CloseOptionModule() : ModVeskLayoutBase(IModDokuUI::kModuleId) {}
    int32_t QueueDocumentToOpen(const DocParam &) override { return Unexpected(); }
    void AddRecentDocument(const DocParam &) override { ZTDiscard(Unexpected(), "not asked here"); }
    int32_t OpenDocument(const DocParam &) override { return Unexpected(); }
    int32_t OpenDocumentInVariant(const IxUIDRef &, const kavKeyObj &) override { return Unexpected(); }
    int32_t CreateVariantFromOpenDoc(const IxUIDRef &, const DocParam &, int32_t) override { return Unexpected(); }
    int32_t ChangeDocumentStatus(const dvfKeyObj &, int32_t *) override { return Unexpected(); }
    int32_t ApplyDocumentSettings(const IxUIDRef &, const dokData &, const vgbKeyObj &, int32_t, int32_t, int32_t,
                                  const ZTWString &, const int32_t (&)[9]) override {
        return Unexpected();
    }
    int32_t ShowDocumentSchedule(const IxUIDRef &) override { return Unexpected(); }
    int32_t GenerateIndex(const IxUIDRef &) override { return Unexpected(); }
    int32_t AutoPlaceComponents(const IxUIDRef &) override { return Unexpected(); }
    int32_t GetCheckBeforeClose() const override { return checkBeforeClose; }

    int32_t checkBeforeClose = 0;

private:
    static int32_t Unexpected() {
        ADD_FAILURE() << "not an operation closing asks";
        return 1;
    }
};

// The sections module's interactive side: every document it is asked about is a section document.
class AllSectionsModule : public ModVeskLayoutBase, public testsupport::SectionUIModuleDouble {
public:
    AllSectionsModule() : ModVeskLayoutBase(1052) {}
    int32_t IsSectionDocument(const IxUIDRef &) override { return 1; }
    int32_t CreateSectionDocument(const DocParam &) override {
        ADD_FAILURE() << "saving creates no section document";
        return 1;
    }
};

class DatabaseDocumentSavingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(s_standin.Start("vesk-saving-standin", "EDITOR", "Editor-Pass2")); }
    static void TearDownTestSuite() { s_standin.Stop(); }

    void SetUp() override {
        ASSERT_TRUE(s_standin.Running());
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        servicestest::UseDemoLoginSettings();
        oratest::Standin::Get().reset();
        ZTDb::SetTraceLevel(0);
        m_folder = std::make_unique<testsupport::TempFolder>("vesk-saving");
        ASSERT_TRUE(m_folder->Ok());
        m_file = m_folder->Path() + "/demo.db";
        std::filesystem::copy_file(VESK_DEMO_DB, m_file);
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "the texts read next show which language took");
        VeskStartup();
        alertSlot.Fill(Answering);
        g_alerts.clear();
        g_answer = IxAlertOk;

        app = std::make_unique<VeskLayoutAppImpl>();
        ASSERT_NE(apptest::ConnectToDemoCopy(*app, "demo", m_file, Here(), m_folder->Path(), ini), nullptr);
        ZTDiscard(app->InitVersion(), "setting up; the login checks the version");

        // The receiver and the modules as the start-up makes them; the session owns them.
        receiver = new AppDocEventReceiver(app.get());
        rules = new RuleModule(*app);
        closing = new CloseOptionModule;
    }
    void TearDown() override {
        app.reset();
        ini.reset();
        servicestest::ClearDemoLoginSettings();
        VeskShutdown();
        oratest::Standin::Get().reset();
        m_folder.reset();
    }

    int32_t Login(const char *user, const char *password) {
        const ZTWString name = W(user), secret = W(password), configuration = W("demo");
        return app->Login(&name, &secret, 0, &configuration);
    }
    void SetCentral(const char *section, const char *tag, const char *value) {
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = '") + section + "' AND cnftagc = '" +
            tag + "'");
        if (value)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', '") + section +
                "', '" + tag + "', '" + value + "')");
    }

    static IxUIDRef Handle(IDataBase *doc) { return UIDRefToIxUIDRef(UIDRef(doc, doc->GetRootUID())); }

    // The flyer loaded into the session and a host document for it with the given page count.
    IDataBase *OpenFlyer(int32_t pages) {
        Document *loaded = nullptr;
        EXPECT_EQ(DocumentMgr(app->GetDataModelFactory())
                      .LoadDocumentDefaultPagination(dvfKeyObj(kFile), kavKeyObj(kCatalogVariant),
                                                     kavKeyObj(kCatalogVariant), nullptr, &loaded, 0, 0),
                  0);
        EXPECT_NE(loaded, nullptr);
        IDataBase *doc = host.NewDocument("Limited pages");
        EXPECT_NE(doc, nullptr);
        if (!doc)
            return nullptr;
        const std::vector<UID> spreads = host.Spreads(doc);
        EXPECT_FALSE(spreads.empty());
        const int32_t have = spreads.empty() ? 0 : static_cast<int32_t>(host.Pages(doc, spreads[0]).size());
        if (pages > have) {
            EXPECT_TRUE(host.AddPages(doc, spreads[0], have, pages - have));
        }
        DokSlug slug(kDocument, kVariant, kFile, kCatalogVariant, 1);
        EXPECT_EQ(IxSlugUtils::SetSlug(Handle(doc), slug), 0);
        return doc;
    }

    std::vector<int32_t> LogEntriesOfFlyer() {
        struct OfFile : public ZTSelector2 {
            int32_t Match(const ZTObject *obj) const override {
                const auto *entry = dynamic_cast<const DocumentCheckLogEntry *>(obj);
                return entry && entry->GetFile() == kFile ? 1 : 0;
            }
            int32_t Compare(const ZTObject *, const ZTObject *) const override { return 0; }
        };
        ZTObjArr keys;
        EXPECT_EQ(LogMgr(app->GetDataModelFactory()).SelectLogEntries(OfFile(), keys), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const auto *key = dynamic_cast<const LongKeyObj *>(keys.GetAt(i)))
                out.push_back(key->keyi);
        return out;
    }
    int32_t Queued(int32_t id) {
        int32_t count = 0;
        IxMsgEventManager *messages = IxMsgEventManager::Get();
        for (int32_t i = 0; messages && i < messages->GetQueuedCount(); ++i)
            count += messages->GetQueuedId(i) == id ? 1 : 0;
        return count;
    }

    // The check log module with its message receiver, as the start-up makes them.
    struct CheckLog {
        explicit CheckLog(VeskLayoutAppImpl &application) { module.SetApp(&application); }
        ModLog module;
        ModLogMsgEventReceiver receiver{module};
    };
    static void Deliver(int32_t id, const IxUIDRef &doc) {
        UIDMessage message(id, doc);
        EXPECT_EQ(IxMsgUtils::SendDataMessage(id, message, nullptr, ZTWString()), 0);
    }

    static std::string Here() { return s_standin->Here(); }
    void Sql(const std::string &sql) { demosession::RunSql(m_file, sql); }

    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, Answering};
    testsupport::ErrorRecorder log{testsupport::ErrorRecorder::Catalogue::HexMessages};
    AppTxtHand texts;
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<VeskLayoutAppImpl> app;
    AppDocEventReceiver *receiver = nullptr;
    RuleModule *rules = nullptr;
    CloseOptionModule *closing = nullptr;
    static servicestest::SuiteStandin s_standin;

private:
    std::unique_ptr<testsupport::TempFolder> m_folder;
    std::string m_file;
};

servicestest::SuiteStandin DatabaseDocumentSavingTest::s_standin;

const std::vector<int32_t> kBeforeSaveRules = {12500101, 12500102, 12500104};
const std::vector<int32_t> kAfterOpenRules = {12500101, 12500103};

// The variant starts at page 5 and may reach page 8: four pages end there, five would end at 9.
TEST_F(DatabaseDocumentSavingTest, TheFlyerMayBeSavedWithinItsPageLimitOnly) {
    ASSERT_EQ(Login("SAVER", "Saver-Pass6"), 0) << log.All();
    struct Case {
        int32_t pages;
        int32_t allowed;
    };
    for (const Case &c : {Case{4, 1}, Case{3, 1}, Case{5, 0}, Case{8, 0}}) {
        IDataBase *doc = OpenFlyer(c.pages);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(receiver->MaySaveDoc(Handle(doc)), c.allowed) << c.pages << " pages";
    }
}

TEST_F(DatabaseDocumentSavingTest, WithoutALimitTheFlyerMayGrow) {
    // No document follows the flyer.
    Sql("DELETE FROM dok WHERE dokkeyi = 13102002");
    ASSERT_EQ(Login("SAVER", "Saver-Pass6"), 0) << log.All();
    IDataBase *doc = OpenFlyer(12);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(receiver->MaySaveDoc(Handle(doc)), 1);
    EXPECT_TRUE(g_alerts.empty());
}

// A page limit that cannot be read does not block the save, nor is it shown each time the host
// asks.
TEST_F(DatabaseDocumentSavingTest, AnUnreadablePageLimitDoesNotBlockTheSave) {
    ASSERT_EQ(Login("SAVER", "Saver-Pass6"), 0) << log.All();
    IDataBase *doc = OpenFlyer(5);
    ASSERT_NE(doc, nullptr);
    Sql("ALTER TABLE dok RENAME COLUMN doksnei TO doksnei_gone");
    g_alerts.clear();
    EXPECT_EQ(receiver->MaySaveDoc(Handle(doc)), 1);
    EXPECT_TRUE(g_alerts.empty());
}

struct UserCase {
    const char *user, *password;
    int32_t allowed;
};

class LocalSaveRight : public DatabaseDocumentSavingTest, public ::testing::WithParamInterface<UserCase> {};

TEST_P(LocalSaveRight, DecidesTheSave) {
    const UserCase &c = GetParam();
    ASSERT_EQ(Login(c.user, c.password), 0) << c.user << log.All();
    IDataBase *doc = OpenFlyer(4);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(receiver->MaySaveDoc(Handle(doc)), c.allowed);
    // A refused right is the answer, not an error to show.
    EXPECT_TRUE(g_alerts.empty()) << (g_alerts.empty() ? "" : g_alerts[0].text);
}

INSTANTIATE_TEST_SUITE_P(Users, LocalSaveRight,
                         ::testing::Values(UserCase{"SAVER", "Saver-Pass6", 1}, UserCase{"NOSAVE", "Nosave-Pass7", 0}),
                         [](const auto &info) { return std::string(info.param.user); });

TEST_F(DatabaseDocumentSavingTest, ADatabaseDocumentIsNeitherCopiedNorReverted) {
    ASSERT_EQ(Login("SAVER", "Saver-Pass6"), 0) << log.All();
    IDataBase *flyer = OpenFlyer(4);
    IDataBase *plain = host.NewDocument("plain");
    ASSERT_NE(flyer, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(receiver->IsOwnDoc(Handle(flyer)), 1);
    EXPECT_EQ(receiver->MaySaveDocCopy(Handle(flyer)), 0);
    EXPECT_EQ(receiver->MayRevertDoc(Handle(flyer)), 0);
    EXPECT_EQ(receiver->IsOwnDoc(Handle(plain)), 0);
    EXPECT_EQ(receiver->MaySaveDocCopy(Handle(plain)), 1);
    EXPECT_EQ(receiver->MayRevertDoc(Handle(plain)), 1);
}

struct CheckCase {
    const char *name;
    const char *value; // null: no key
    bool beforeSave, afterOpen;
};

class DocumentCheckAtOpenAndSave : public DatabaseDocumentSavingTest,
                                   public ::testing::WithParamInterface<CheckCase> {};

// The check runs with the rules of its mode when the check log module hears of the opened or
// about-to-be-saved database document (1003, 1004), not at the host's own events; the opening's
// check keeps the findings of the last one, a save's check replaces them.
TEST_P(DocumentCheckAtOpenAndSave, FollowsShowWhenOpenOrSave) {
    const CheckCase &c = GetParam();
    SetCentral("DocumentCheck", "ShowWhenOpenOrSave", c.value);
    ASSERT_EQ(Login("SAVER", "Saver-Pass6"), 0) << log.All();
    IDataBase *doc = OpenFlyer(4);
    ASSERT_NE(doc, nullptr);
    const IxUIDRef handle = Handle(doc);
    rules->report = 1;
    CheckLog checkLog(*app);
    ASSERT_EQ(checkLog.receiver.SubscribeAll(), 0);

    receiver->OnOpenDoc(handle);
    EXPECT_TRUE(rules->checks.empty()) << "the host's open event checks nothing";
    Deliver(MessageIds::kDbDocumentOpened, handle);
    std::vector<std::vector<int32_t>> expected;
    if (c.afterOpen)
        expected.push_back(kAfterOpenRules);
    EXPECT_EQ(rules->checks, expected);
    const std::vector<int32_t> afterOpen = LogEntriesOfFlyer();
    EXPECT_EQ(afterOpen.size(), c.afterOpen ? 1u : 0u);

    receiver->OnBeforeSaveDoc(handle);
    EXPECT_EQ(rules->checks, expected) << "the host's save event checks nothing";
    Deliver(MessageIds::kDbDocumentBeforeSave, handle);
    if (c.beforeSave)
        expected.push_back(kBeforeSaveRules);
    EXPECT_EQ(rules->checks, expected);
    const std::vector<int32_t> afterSave = LogEntriesOfFlyer();
    if (c.beforeSave) {
        // The opening's finding is gone; the save's own is there.
        ASSERT_EQ(afterSave.size(), 1u);
        EXPECT_TRUE(afterOpen.empty() || afterSave[0] != afterOpen[0]);
    } else {
        EXPECT_EQ(afterSave, afterOpen);
    }
    // A finding shows the check log, once however many checks found one.
    EXPECT_EQ(Queued(1078), c.beforeSave || c.afterOpen ? 1 : 0);
}

// Neither a template document nor a database document whose document is not loaded is checked
// after opening; a template document is not checked before saving either, nor anything while
// nobody is logged in.
TEST_F(DatabaseDocumentSavingTest, OnlyLoadedDatabaseDocumentsAreCheckedAtOpenAndSave) {
    SetCentral("DocumentCheck", "ShowWhenOpenOrSave", "y");
    CheckLog checkLog(*app);
    ASSERT_EQ(checkLog.receiver.SubscribeAll(), 0);
    IDataBase *loggedOut = host.NewDocument("before login");
    ASSERT_NE(loggedOut, nullptr);
    DokSlug early(kDocument, kVariant, kFile, kCatalogVariant, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(Handle(loggedOut), early), 0);
    Deliver(MessageIds::kDbDocumentBeforeSave, Handle(loggedOut));
    EXPECT_TRUE(rules->checks.empty()) << "nobody logged in";
    ASSERT_EQ(Login("SAVER", "Saver-Pass6"), 0) << log.All();
    IDataBase *templ = host.NewDocument("template");
    ASSERT_NE(templ, nullptr);
    VgbSlug vgb;
    vgb.vgbkey = 20;
    ASSERT_EQ(IxSlugUtils::SetSlug(Handle(templ), vgb), 0);
    receiver->OnOpenDoc(Handle(templ));
    receiver->OnBeforeSaveDoc(Handle(templ));
    Deliver(MessageIds::kDbDocumentOpened, Handle(templ));
    Deliver(MessageIds::kDbDocumentBeforeSave, Handle(templ));
    // The flyer's slug on a document before its document is loaded.
    IDataBase *unloaded = host.NewDocument("not loaded");
    ASSERT_NE(unloaded, nullptr);
    DokSlug slug(kDocument, kVariant, kFile, kCatalogVariant, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(Handle(unloaded), slug), 0);
    Deliver(MessageIds::kDbDocumentOpened, Handle(unloaded));
    EXPECT_TRUE(rules->checks.empty()) << rules->checks.size() << " checks";
}

INSTANTIATE_TEST_SUITE_P(Values, DocumentCheckAtOpenAndSave,
                         ::testing::Values(CheckCase{"Yes", "y", true, true}, CheckCase{"Save", "s", true, true},
                                           CheckCase{"Zero", "0", false, false}, CheckCase{"N", "n", false, false},
                                           CheckCase{"No", "no", false, false}, CheckCase{"Nein", "nein", false, false},
                                           CheckCase{"Missing", nullptr, false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The verification service checks the flyer with the checks of the user's "Default"
// configuration before the save; its findings land in the log like the modules' own.
TEST_F(DatabaseDocumentSavingTest, TheServersCheckBeforeTheSaveLogsItsFindings) {
    ini->m_section = "DocumentCheckConfigurations";
    ASSERT_NE(ini->SetString("Config0_Name", "DEFAULTCONFIG"), 0);
    ASSERT_NE(ini->SetString("Config0_Settings", "DocumentOverlap,PageRange"), 0);
    ini->m_section = "General";
    ASSERT_EQ(Login("SAVER", "Saver-Pass6"), 0) << log.All();
    IDataBase *doc = OpenFlyer(4);
    ASSERT_NE(doc, nullptr);
    CheckLog checkLog(*app);
    ASSERT_EQ(checkLog.receiver.SubscribeAll(), 0);
    Deliver(MessageIds::kDbDocumentBeforeSave, Handle(doc));
    // The modules found nothing; the service found the two documents sharing pages 7 and 8.
    EXPECT_EQ(rules->checks, (std::vector<std::vector<int32_t>>{kBeforeSaveRules}));
    std::vector<std::string> findings;
    for (const int32_t key : LogEntriesOfFlyer()) {
        const auto *entry = dynamic_cast<const DocumentCheckLogEntry *>(
            LogMgr(app->GetDataModelFactory()).FindLogEntry(LongKeyObj(key)));
        ASSERT_NE(entry, nullptr);
        findings.push_back(Narrow(entry->GetFinding()));
    }
    std::sort(findings.begin(), findings.end());
    EXPECT_EQ(findings, (std::vector<std::string>{"Document 13102000 (pages 5-8) overlaps pages 5-8.",
                                                  "Document 13102001 (pages 7-9) overlaps pages 5-8."}));
    EXPECT_EQ(Queued(1078), 1);
}

// Saved under another name, the flyer whose file version lags its target stores the target version
// first. Without a local file of the current version nothing is stored, and the session must not
// believe otherwise.
TEST_F(DatabaseDocumentSavingTest, ASaveAsStoresTheTargetVersionBeforeTheDocumentBelievesIt) {
    ASSERT_EQ(Login("SAVER", "Saver-Pass6"), 0) << log.All();
    IDataBase *doc = OpenFlyer(4);
    ASSERT_NE(doc, nullptr);
    Document *flyer = DocumentMgr(app->GetDataModelFactory()).FindDocument(dvfKeyObj(kFile));
    ASSERT_NE(flyer, nullptr);
    const int16_t target = flyer->GetVariantFileVersion();
    flyer->SetSavedVersion(static_cast<int16_t>(target - 1));
    // As a standard document: yes; save the changes first: no.
    struct Scripted {
        static int32_t Answer(const ZTWString &text, const ZTWString &, int16_t buttons, int16_t, int16_t dflt) {
            g_alerts.push_back({Narrow(text), buttons, dflt});
            return g_alerts.size() == 1 ? IxAlertYes : IxAlertNo;
        }
    };
    alertSlot.Fill(Scripted::Answer);
    EXPECT_EQ(receiver->ConfirmSaveDocAs(Handle(doc)), 1);
    // The slug names the target version; the session still holds the one it had.
    DokSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(Handle(doc), slug), 1);
    EXPECT_EQ(slug.version, target);
    EXPECT_EQ(flyer->GetSavedVersion(), target - 1);
    // The user is told that the file was not there (the test's catalogue shows the code).
    ASSERT_FALSE(g_alerts.empty());
    EXPECT_NE(g_alerts.back().text.find("7000D"), std::string::npos) << g_alerts.back().text;

    // With the local file there the target version reaches the file server, and only then the
    // session holds it.
    const ZTWPath local =
        DocumentFileMgr(app->GetDataModelFactory()).GetPath(kFile, 0, target - 1, kDocument, kCatalogVariant);
    const std::string localFile = Narrow(local.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    std::string mapped;
    ASSERT_EQ(psys::MapToLocalPath(std::u16string(local.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).GetText()), mapped),
              0u)
        << localFile;
    std::filesystem::create_directories(std::filesystem::path(mapped).parent_path());
    std::ofstream(mapped, std::ios::binary) << "layout";
    g_alerts.clear();
    EXPECT_EQ(receiver->ConfirmSaveDocAs(Handle(doc)), 1);
    EXPECT_EQ(flyer->GetSavedVersion(), target) << (g_alerts.size() > 1 ? g_alerts.back().text : "");
}

// A save before the save-as that fails is reported; the save-as keeps its answer and nothing is
// uploaded, though the local file of the current version is there.
std::string g_savedFile;
TEST_F(DatabaseDocumentSavingTest, AFailedSaveBeforeASaveAsKeepsTheAnswerAndUploadsNothing) {
    ASSERT_EQ(Login("SAVER", "Saver-Pass6"), 0) << log.All();
    IDataBase *doc = OpenFlyer(4);
    ASSERT_NE(doc, nullptr);
    Document *flyer = DocumentMgr(app->GetDataModelFactory()).FindDocument(dvfKeyObj(kFile));
    ASSERT_NE(flyer, nullptr);
    const int16_t target = flyer->GetVariantFileVersion();
    flyer->SetSavedVersion(static_cast<int16_t>(target - 1));
    const ZTWPath local =
        DocumentFileMgr(app->GetDataModelFactory()).GetPath(kFile, 0, target - 1, kDocument, kCatalogVariant);
    std::string mapped;
    ASSERT_EQ(psys::MapToLocalPath(std::u16string(local.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).GetText()), mapped),
              0u);
    std::filesystem::create_directories(std::filesystem::path(mapped).parent_path());
    std::ofstream(mapped, std::ios::binary) << "layout";
    // The document's own file exists, and saving it there fails.
    g_savedFile = Narrow(local.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    testsupport::ScopedSlot<IxDocumentsFacadeHost> failingSave(IxDocumentsFacadeSlot, [] {
        IxDocumentsFacadeHost routines = IxDocumentsFacadeSlot.Get();
        routines.IxDocUtils_GetDocFilePath = [](const IxUIDRef &, ZTWPath &path) {
            path = ZTWPath(W(g_savedFile.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
            return 0;
        };
        routines.IxDocUtils_SaveDocumentToPath = [](const IxUIDRef &, const ZTWPath &) { return 0x70013; };
        return routines;
    });
    // As a standard document: yes; save the changes first: yes.
    alertSlot.Fill(Answering);
    g_answer = IxAlertYes;
    g_alerts.clear();
    EXPECT_EQ(receiver->ConfirmSaveDocAs(Handle(doc)), 1);
    EXPECT_EQ(flyer->GetSavedVersion(), target - 1);
    ASSERT_FALSE(g_alerts.empty());
    EXPECT_NE(g_alerts.back().text.find("70013"), std::string::npos) << g_alerts.back().text;
}

// Without a document file, a check replaces the findings of the document's template only; a
// section document without template those of neither a document file nor a template. No other
// document's findings go.
TEST_F(DatabaseDocumentSavingTest, ATemplatesCheckReplacesOnlyThatTemplatesFindings) {
    ASSERT_EQ(Login("SAVER", "Saver-Pass6"), 0) << log.All();
    LogMgr logs(app->GetDataModelFactory());
    struct Entry {
        const char *what;
        int32_t file, templ;
    };
    const Entry entries[] = {{"the flyer's", kFile, 0},
                             {"its template's", 0, 13105000},
                             {"another template's", 0, 20},
                             {"a section's", 0, 0}};
    std::vector<int32_t> keys;
    for (const Entry &e : entries) {
        LongKeyObj key;
        ASSERT_EQ(logs.AddLogEntry(new DocumentCheckLogEntry(e.file, ZTWString(u"old"), e.templ), key), 0);
        keys.push_back(key.keyi);
    }
    auto kept = [&] {
        std::vector<const char *> out;
        for (size_t i = 0; i < keys.size(); ++i)
            if (logs.FindLogEntry(LongKeyObj(keys[i])))
                out.push_back(entries[i].what);
        return std::vector<std::string>(out.begin(), out.end());
    };
    IDataBase *templ = host.NewDocument("Save limits template");
    ASSERT_NE(templ, nullptr);
    VgbSlug slug(13105000, 1, 0);
    ASSERT_EQ(IxSlugUtils::SetSlug(Handle(templ), slug), 0);
    // A template document is checked on demand only (the palette's Refresh), not when it is saved.
    receiver->OnBeforeSaveDoc(Handle(templ));
    EXPECT_EQ(kept().size(), 4u);
    ASSERT_EQ(app->CheckDocument(Handle(templ), 0), 0);
    EXPECT_EQ(kept(), (std::vector<std::string>{"the flyer's", "another template's", "a section's"}));

    new AllSectionsModule;
    IDataBase *section = host.NewDocument("section");
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(app->CheckDocument(Handle(section), 0), 0);
    EXPECT_EQ(kept(), (std::vector<std::string>{"the flyer's", "another template's"}));
}

TEST_F(DatabaseDocumentSavingTest, ClosingADocumentWithCheckFindingsAsksFirst) {
    ASSERT_EQ(Login("SAVER", "Saver-Pass6"), 0) << log.All();
    IDataBase *doc = OpenFlyer(4);
    ASSERT_NE(doc, nullptr);
    const IxUIDRef handle = Handle(doc);

    // Switched off: no check, no question.
    rules->report = 1;
    EXPECT_EQ(receiver->MayCloseDoc(handle), 1);
    EXPECT_TRUE(rules->checks.empty());
    EXPECT_TRUE(g_alerts.empty());

    closing->checkBeforeClose = 1;
    // No findings: closed without a question.
    rules->report = 0;
    EXPECT_EQ(receiver->MayCloseDoc(handle), 1);
    EXPECT_EQ(rules->checks, (std::vector<std::vector<int32_t>>{kBeforeSaveRules}));
    EXPECT_TRUE(g_alerts.empty());

    rules->report = 1;
    struct Case {
        int16_t answer;
        int32_t mayClose;
    };
    for (const Case &c : {Case{IxAlertNo, 0}, Case{IxAlertYes, 1}}) {
        g_alerts.clear();
        g_answer = c.answer;
        EXPECT_EQ(receiver->MayCloseDoc(handle), c.mayClose);
        ASSERT_EQ(g_alerts.size(), 1u);
        EXPECT_EQ(g_alerts[0].text,
                  "There are document check messages for document \"Limited pages\". Do you want to close it anyway?");
        EXPECT_EQ(g_alerts[0].buttons, IxAlertYes | IxAlertNo);
        EXPECT_EQ(g_alerts[0].defaultButton, IxAlertNo);
    }
    // Answered No, the document stays open through the host's close too.
    g_answer = IxAlertNo;
    EXPECT_FALSE(host.Close(doc));
    EXPECT_TRUE(host.IsOpen(doc));
}

} // namespace database_document_saving_test
