// The documents module's receiver on documents of the headless host, logged in to a copy of the
// demo database as the editor: the messages it subscribes, the preparation an opened database
// document gets from message 1003 (its pages brought to the database's range, its name, the list
// of open database documents, the recent files), the close of a document whose database document
// is not loaded, and the page-range rule of the open preparation; the save's merge question in
// the host's alert box.
#include "app/core/AppTxtHand.h"
#include "app/core/KeyMessage.h"
#include "app/core/FileMessage.h"
#include "app/core/UIDMessage.h"
#include "app/core/VeskMergeObjectHelper.h"
#include "datamodel/proData.h"
#include "host/core/InHostAlerts.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "base/core/stream/ZTBuffer.h"
#include "datamodel/dvfData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/kavData.h"
#include "datamodel/pavData.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxCleanupCmdsHost.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "datamodel/dpgData.h"
#include "modules/documents/DocPageRecords.h"
#include "modules/documents/ModDoku.h"
#include "modules/documents/ModDokuMsgEventReceiver.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mod_doku_messages_host_test {

// The market document: document 10801000, its main layout variant 10801100, file 10801200,
// catalogue variant 10800200.
constexpr int32_t kFlyer = 10801000, kFlyerVariant = 10801100, kFlyerFile = 10801200, kFlyerKav = 10800200;

// The legacy clean-up as the host is handed it: its creator code and five options, the fourth
// saying whether the document's variant is its main variant, and the host's answer returned.
struct LegacyRun {
    std::vector<int32_t> values = std::vector<int32_t>(6, -1);
    int32_t runs = 0;
    int32_t answer = 0;
};
inline LegacyRun g_legacy;
IxRemoveLegacyObjectsCmdImpl *MakeLegacy(IxRemoveLegacyObjectsCmd *) {
    return reinterpret_cast<IxRemoveLegacyObjectsCmdImpl *>(&g_legacy);
}
void DropLegacy(IxRemoveLegacyObjectsCmdImpl *) {}
int32_t RunLegacy(IxRemoveLegacyObjectsCmdImpl *) {
    ++g_legacy.runs;
    return g_legacy.answer;
}
void SetLegacy(IxRemoveLegacyObjectsCmdImpl *, int32_t which, int32_t value) {
    g_legacy.values.at(static_cast<size_t>(which)) = value;
}

// The clean-up host of every test: the commands it makes live on in the documents' undo.
IxCleanupCmdsHost RecordingCleanups() {
    IxCleanupCmdsHost recording;
    recording.createRemoveLegacyObjects = &MakeLegacy;
    recording.deleteRemoveLegacyObjects = &DropLegacy;
    recording.doRemoveLegacyObjects = &RunLegacy;
    recording.setLegacyValue = &SetLegacy;
    return recording;
}

class ModDokuMessagesHostTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        app = std::make_unique<modtest::FactoryApp>(factory);
        module = std::make_unique<ModDoku>();
        module->SetApp(app.get());
        ASSERT_EQ(module->Init(), 0);
        IxMsgEventManager *messages = IxMsgEventManager::Get();
        ASSERT_NE(messages, nullptr);
        for (int32_t i = 0; i < messages->GetCount() && !receiver; ++i)
            receiver = dynamic_cast<ModDokuMsgEventReceiver *>(messages->GetAt(i));
        ASSERT_NE(receiver, nullptr) << "the session's message manager holds the receiver";
    }
    void TearDown() override {
        for (IDataBase *db : made)
            if (host.driver.IsOpen(db))
                host.driver.CloseDocument(db);
        module.reset();
        app.reset();
        EditorSession::TearDown();
    }
    // A document of the given spreads' page counts, its first page numbered first.
    IDataBase *Make(const std::vector<int32_t> &spreads, int32_t first) {
        IDataBase *db = host.driver.NewDocument("flyer-" + std::to_string(made.size()));
        EXPECT_NE(db, nullptr);
        made.push_back(db);
        const std::vector<UID> existing = host.driver.Spreads(db);
        for (size_t i = 1; i < spreads.size(); ++i)
            EXPECT_NE(host.driver.AddSpread(db, spreads[i]), kInvalidUID);
        if (!existing.empty() && spreads[0] > 1) {
            EXPECT_TRUE(host.driver.AddPages(db, existing[0], 1, spreads[0] - 1));
        }
        EXPECT_EQ(IxPageUtils::SetFirstPageNumber(Doc(db), first), 0);
        return db;
    }
    static IxUIDRef Doc(IDataBase *db) { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    static std::pair<int32_t, int32_t> Numbers(IDataBase *db) {
        int32_t first = 0, last = 0;
        EXPECT_EQ(IxPageUtils::GetPageNumbers(Doc(db), first, last), 0);
        return {first, last};
    }
    void SlugAsFlyer(IDataBase *db) {
        DokSlug slug(kFlyer, kFlyerVariant, kFlyerFile, kFlyerKav, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(Doc(db), slug), 0);
    }
    testsupport::ScopedSlot<IxCleanupCmdsHost> cleanups{IxCleanupCmdsHostSlot, RecordingCleanups()};
    hosttest::SessionSlots session;
    storagetest::StorageHost host;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    std::unique_ptr<modtest::FactoryApp> app;
    std::unique_ptr<ModDoku> module;
    ModDokuMsgEventReceiver *receiver = nullptr;
    std::vector<IDataBase *> made;
};

// The eight document messages, and none of the others the application sends.
TEST_F(ModDokuMessagesHostTest, TheReceiverSubscribesTheDocumentMessagesOnly) {
    for (int32_t id : {1000, 1001, 1003, 1004, 1005, 1006, 1008, 1105})
        EXPECT_TRUE(receiver->IsSubscribed(id)) << id;
    for (int32_t id : {1002, 1007, 1010, 1106})
        EXPECT_FALSE(receiver->IsSubscribed(id)) << id;
}

// Messages 1000 and 1001 for a file without its database document, and payloads that do not
// read, do nothing, show nothing and never stop the delivery.
TEST_F(ModDokuMessagesHostTest, MessagesForAFileWithoutItsDocumentOrWithoutAPayloadDoNothing) {
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    for (int32_t id : {1000, 1001}) {
        KeyMessage message(id, kFlyerFile, kFlyerKav);
        ASSERT_EQ(message.Write(), 0);
        EXPECT_EQ(messages->Deliver(id, message.GetBuffer(), nullptr, ZTWString()), 0) << id;
    }
    for (int32_t id : {1000, 1003, 1008, 1105})
        EXPECT_EQ(messages->Deliver(id, ZTBuffer(), nullptr, ZTWString()), 0) << id;
    EXPECT_TRUE(host.driver.TakeAlerts().empty());
    EXPECT_EQ(receiver->GetRecentFiles().GetCount(), 0);
    EXPECT_EQ(module->GetOpenDocuments().GetCount(), 0);
}

// Host pages against the database's range: equal stays, same count and parity is renumbered,
// another parity or count rebuilds the pages.
TEST_F(ModDokuMessagesHostTest, ThePagesFollowTheDatabaseRangeByCountAndParity) {
    struct Case {
        int32_t hostFirst, hostPages, first, last;
        int32_t wantPages;
    } cases[] = {
        {1, 8, 1, 8, 8}, {1, 8, 3, 10, 8}, {1, 8, 2, 9, 8}, {1, 4, 1, 6, 6}, {2, 6, 2, 4, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.hostFirst << "+" << c.hostPages << " -> " << c.first << "-" << c.last);
        IDataBase *db = Make({c.hostPages}, c.hostFirst);
        ASSERT_EQ(Numbers(db), std::make_pair(c.hostFirst, c.hostFirst + c.hostPages - 1));
        ASSERT_EQ(ModDoku::FitPageRange(Doc(db), c.first, c.last, IxUIDRef()), 0);
        EXPECT_EQ(Numbers(db), std::make_pair(c.first, c.last));
        EXPECT_EQ(IxPageUtils::GetPageCount(Doc(db)), c.wantPages);
    }
}

// A document without a document slug is left alone; one whose database document is not loaded
// is closed on the next idle without a message; both leave the busy and opening flags clear.
TEST_F(ModDokuMessagesHostTest, AnOpenedDocumentWithoutItsDatabaseDocumentIsClosedSilently) {
    IDataBase *plain = Make({1}, 1);
    IDataBase *slugged = Make({1}, 1);
    SlugAsFlyer(slugged);
    ASSERT_FALSE(HasFatalFailure());
    for (IDataBase *db : {plain, slugged}) {
        app->SetOpeningDocument(1);
        receiver->OnDocOpened(Doc(db));
        EXPECT_EQ(app->IsOpeningDocument(), 0);
        EXPECT_EQ(app->SetBusy(0), 0) << "the busy flag is put back";
    }
    host.driver.RunIdle();
    EXPECT_TRUE(host.driver.IsOpen(plain));
    EXPECT_FALSE(host.driver.IsOpen(slugged));
    EXPECT_TRUE(host.driver.TakeAlerts().empty());
    EXPECT_EQ(module->GetOpenDocuments().GetCount(), 0);
    EXPECT_EQ(receiver->GetRecentFiles().GetCount(), 0);
}

// The message manager keeps the receiver after the module is gone: the save, close and upload
// messages then pass by without reaching for the module.
TEST_F(ModDokuMessagesHostTest, TheReceiverPassesTheModulesMessagesByOnceTheModuleIsGone) {
    IDataBase *slugged = Make({1}, 1);
    SlugAsFlyer(slugged);
    ASSERT_FALSE(HasFatalFailure());
    module.reset();
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    for (int32_t id : {1004, 1005, 1006, 1008}) {
        UIDMessage message(id, Doc(slugged));
        ASSERT_EQ(message.Write(), 0);
        EXPECT_EQ(messages->Deliver(id, message.GetBuffer(), nullptr, ZTWString()), 0) << id;
    }
    FileMessage upload(1105, kFlyerFile, ZTWString(u"flyer.indd"), 1);
    ASSERT_EQ(upload.Write(), 0);
    EXPECT_EQ(messages->Deliver(1105, upload.GetBuffer(), nullptr, ZTWString()), 0);
    EXPECT_TRUE(host.driver.IsOpen(slugged));
    EXPECT_TRUE(host.driver.TakeAlerts().empty());
}

// Page records: (spread, place) per page in page order.
ZTObjArr Records(const std::vector<std::pair<int16_t, int16_t>> &places) {
    ZTObjArr rows;
    int16_t index = 0;
    for (const auto &[spread, place] : places) {
        dpgData row;
        row.Clear();
        row.dpgdokkeyi = kFlyer;
        row.dpgkavkeyi = kFlyerKav;
        row.dpgsnrs = index++;
        row.dpgspns = spread;
        row.dpgspos = place;
        EXPECT_EQ(rows.Add(row), 0);
    }
    return rows;
}

// The first spread's smallest place against the first page number's parity.
TEST_F(ModDokuMessagesHostTest, TheFirstSpreadOfThePageRecordsMustSuitTheFirstPageNumber) {
    using Check = DocPageRecords::FirstSpread;
    struct Case {
        const char *what;
        std::vector<std::pair<int16_t, int16_t>> places;
        int32_t firstPage;
        Check want;
    } cases[] = {
        {"right-hand first page, odd", {{0, 1}, {1, 0}, {1, 1}}, 1, Check::Apply},
        {"left-hand first page, even", {{0, 0}, {0, 1}}, 2, Check::Apply},
        {"left-hand first place, odd, two rows", {{0, 0}, {0, 1}}, 1, Check::Inconsistent},
        {"right-hand first place, even", {{0, 1}, {1, 0}}, 2, Check::Inconsistent},
        {"one row at place 0, odd", {{0, 0}}, 3, Check::Nothing},
        {"no rows", {}, 1, Check::Apply},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DocPageRecords::CheckFirstSpread(Records(c.places), c.firstPage), c.want) << c.what;
}

// Records that match the host's spreads move nothing; a spread whose page stands at another place
// is rebuilt as a spread of its own; rows that all name spread 0, place 0 hold no arrangement and
// are reported when there is more than one.
TEST_F(ModDokuMessagesHostTest, ThePageRecordsMoveOnlySpreadsThatDifferAndAnEmptyArrangementIsReported) {
    const auto perSpread = [&](IDataBase *db) {
        std::vector<size_t> out;
        for (UID spread : host.driver.Spreads(db))
            out.push_back(host.driver.Pages(db, spread).size());
        return out;
    };
    IDataBase *db = Make({1, 2, 1}, 1);
    int32_t inconsistent = -1;
    ASSERT_EQ(DocPageRecords::ArrangeSpreads(Doc(db), Records({{0, 1}, {1, 0}, {1, 1}, {2, 1}}), inconsistent), 0);
    EXPECT_EQ(inconsistent, 0);
    EXPECT_EQ(perSpread(db), (std::vector<size_t>{1, 2, 1}));

    // The second spread stored as two spreads of one page: its first page moves to a new spread.
    IDataBase *split = Make({1, 2}, 1);
    ASSERT_EQ(DocPageRecords::ArrangeSpreads(Doc(split), Records({{0, 1}, {1, 0}, {2, 1}}), inconsistent), 0);
    EXPECT_EQ(perSpread(split).size(), 3u);
    EXPECT_EQ(IxPageUtils::GetPageCount(Doc(split)), 3) << "a move adds no page";

    IDataBase *flat = Make({2}, 1);
    ASSERT_EQ(DocPageRecords::ArrangeSpreads(Doc(flat), Records({{0, 0}, {0, 0}}), inconsistent), 0);
    EXPECT_EQ(inconsistent, 1);
    EXPECT_EQ(perSpread(flat), (std::vector<size_t>{2}));
    ASSERT_EQ(DocPageRecords::ArrangeSpreads(Doc(flat), Records({{0, 0}}), inconsistent), 0);
    EXPECT_EQ(inconsistent, 0);
}

// Only the prepared database documents the receiver listed count as open: by their document
// whatever catalogue variant is asked, and by their layout variant.
TEST_F(ModDokuMessagesHostTest, ADocumentCountsAsOpenOnlyWhenListedAndWhateverItsCatalogueVariant) {
    IDataBase *listed = Make({1}, 1);
    IDataBase *unlisted = Make({1}, 1);
    ASSERT_TRUE(listed && unlisted);
    ASSERT_NO_FATAL_FAILURE(SlugAsFlyer(listed));
    DokSlug other(kFlyer + 1, kFlyerVariant + 1, kFlyerFile + 1, kFlyerKav, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(Doc(unlisted), other), 0);
    ASSERT_EQ(module->AddOpenDocument(Doc(listed)), 0);
    EXPECT_EQ(module->IsDocumentOpen(dokKeyObj(kFlyer, kFlyerKav)), 1);
    EXPECT_EQ(module->IsDocumentOpen(dokKeyObj(kFlyer, 5)), 1);
    EXPECT_EQ(module->IsDocumentVariantOpen(dvaKeyObj(kFlyerVariant)), 1);
    EXPECT_EQ(module->IsDocumentOpen(dokKeyObj(kFlyer + 1, kFlyerKav)), 0) << "open in the host, not listed";
    EXPECT_EQ(module->IsDocumentVariantOpen(dvaKeyObj(kFlyerVariant + 1)), 0);
    module->RemoveOpenDocument(Doc(listed));
    EXPECT_EQ(module->IsDocumentOpen(dokKeyObj(kFlyer, kFlyerKav)), 0);
}

int32_t AnswerOk(const ZTWString &, const ZTWString &, int16_t, int16_t, int16_t) {
    return IxAlertOk;
}

// New pages take the first master spread whose name begins with the central configuration's
// "MasterPattern", else the first master spread; the search by the pattern alone finds nothing
// without a match or without a pattern.
TEST_F(ModDokuMessagesHostTest, TheMasterPatternChoosesTheMasterSpreadOfNewPages) {
    IDataBase *db = Make({2}, 1);
    ASSERT_NE(db, nullptr);
    IxUIDRefList before;
    ASSERT_EQ(IxUIDRefUtils::GetMasterSpreads(Doc(db), before), 0);
    for (const char16_t *name : {u"B-Master", u"Z-Cover", u"Z-Back"})
        ASSERT_NE(hostsim::HostViews::AddMasterSpread(db, name, 2), kInvalidUID);
    IxUIDRefList masters;
    ASSERT_EQ(IxUIDRefUtils::GetMasterSpreads(Doc(db), masters), 0);
    ASSERT_EQ(masters.GetCount(), before.GetCount() + 3);
    const auto nameOf = [](const IxUIDRef &master) {
        ZTWString name;
        EXPECT_EQ(IxUIDRefUtils::GetObjectName(master, name), 0);
        return std::u16string(name.GetText(), static_cast<size_t>(name.GetLength()));
    };
    const std::u16string first = nameOf(*masters.GetAt(0));
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerOk};
    const auto withPattern = [&](const char *pattern) {
        Sql("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Document' AND cnftagc = 'MasterPattern'");
        if (pattern)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', "
                            "'MasterPattern', '") +
                pattern + "')");
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(module->ReadConfiguration(), 0);
    };
    const struct {
        const char *pattern;
        std::u16string master, byPattern;
    } cases[] = {
        {nullptr, first, u""}, {"Z", u"Z-Cover", u"Z-Cover"}, {"Z-B", u"Z-Back", u"Z-Back"}, {"z", first, u""},
        {"Q", first, u""},
    };
    for (const auto &c : cases) {
        ASSERT_NO_FATAL_FAILURE(withPattern(c.pattern));
        IxUIDRef master, byPattern;
        ASSERT_EQ(module->FindMasterSpread(Doc(db), master), 0);
        ASSERT_EQ(module->FindMasterSpreadByPattern(Doc(db), byPattern), 0);
        EXPECT_EQ(nameOf(master), c.master) << (c.pattern ? c.pattern : "no pattern");
        EXPECT_EQ(byPattern.IsNull() ? std::u16string() : nameOf(byPattern), c.byPattern)
            << (c.pattern ? c.pattern : "no pattern");
    }
}

TEST_F(ModDokuMessagesHostTest, TheLegacyCleanUpNamesItsCreatorAndWhetherTheVariantIsTheMainOne) {
    IDataBase *db = Make({1}, 1);
    struct Case {
        int32_t mainVariant, answer;
        int32_t wantOption4;
    } cases[] = {{1, 0, 1}, {7, 0, 1}, {0, 0, 0}, {1, 0x9000F, 1}};
    for (const Case &c : cases) {
        g_legacy = LegacyRun();
        g_legacy.answer = c.answer;
        EXPECT_EQ(module->RemoveLegacyObjects(Doc(db), c.mainVariant), c.answer) << c.mainVariant;
        EXPECT_EQ(g_legacy.runs, 1);
        EXPECT_EQ(g_legacy.values, (std::vector<int32_t>{0x4D41484B, 1, 1, 1, c.wantOption4, 1})) << c.mainVariant;
    }
}

// The question a save asks about a row changed in the database meanwhile, as the host shows it
// without the application's hook: Yes, No and Cancel with Cancel the default, the button the
// host's alert script presses giving overwrite, keep the database's row, or stop.
TEST(ModDokuMergeQuestionHostTest, TheHostsAlertScriptAnswersTheMergeQuestion) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    testsupport::HostDriver host;
    testsupport::ScopedSlot<IxAlertHook> noHook{IxAlertHookSlot};
    testsupport::ScopedSlot<IxHostAlert> alerts{IxHostAlertSlot, InHostAlerts};
    proData element;
    element.probezc = u"Shirt";
    const struct {
        int16_t pressed;
        int32_t answer;
    } cases[] = {{1, IMergeObjectHelper::kOverwrite}, {2, IMergeObjectHelper::kTakeDatabase},
                 {3, VeskMergeObjectHelper::kCancel}};
    VeskMergeObjectHelper helper;
    for (const auto &c : cases) {
        (void)host.TakeAlerts();
        host.AnswerNextAlert(c.pressed);
        EXPECT_EQ(helper.AskOverwrite(element, element), c.answer) << c.pressed;
        const std::vector<hostsim::AlertRecord> shown = host.TakeAlerts();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, "modal");
        EXPECT_EQ(shown[0].text, "Element \"Shirt\" in data model and database is different. Would you like to "
                                 "overwrite existing element in database?");
        EXPECT_EQ(shown[0].buttons, (std::vector<std::string>{"Yes", "No", "Cancel"}));
        EXPECT_EQ(shown[0].defaultButton, 3);
    }
}

} // namespace mod_doku_messages_host_test
