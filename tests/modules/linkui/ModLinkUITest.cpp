// Creating and deleting the demo tent's element links through the link module: a created link is
// stored and announced with 1083; deleting goes on link by link until one fails, each deleted one
// announced with 1084, and the first error comes back.
#include "app/core/MessageIds.h"
#include "app/core/ModuleIds.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxNotify.h"
#include "managers/objects/Document.h"
#include "ix/storage/IxSlugUtils.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/lnkData.h"
#include "datamodel/proData.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgEventReceiver.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/domain/elements/LinkMgrImpl.h"
#include "managers/objects/LinkHLO.h"
#include "managers/proxies/ClientLnkMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "ix/core/IxAlert.h"
#include "modules/linkui/ModLinkUI.h"
#include "modules/linkui/PalLinkList.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/FieldModuleDouble.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mod_link_ui_test {

// Keys of rows in the demo database; SetUp stops with a failure if a link or the tent cannot be
// loaded by its key.
constexpr int32_t kMaster = 13300100;
constexpr int32_t kTent = 13300300, kLantern = 13300302;
constexpr int32_t kToStove = 13300700, kToLantern = 13300701, kToStoveAgain = 13300702;

// The lambdas in Session() capture nothing, so they reach the managers of the running test through
// these two globals.
IxModuleManager *g_modules = nullptr;
IxMsgEventManager *g_messages = nullptr;

std::vector<std::u16string> g_alerts;
// Stands in for the alert box: it keeps the text and answers OK at once, so a test never waits for
// a user. The text is copied by its length because the ZTWString belongs to the caller.
int32_t Alert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.emplace_back(text.GetText(), static_cast<size_t>(text.GetLength()));
    return IxAlertOk;
}

// Both lambdas read the globals when they are called, not when the session is made. So SetUp can
// fill the globals after the slot was installed, and a test can still set g_messages to null
// later.
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

class ModLinkUITest : public demosession::EditorSession {
protected:
    // A fatal failure in the base SetUp returns only from the base, hence the check before
    // anything here uses the factory or the database.
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        modules = std::make_unique<IxModuleManager>();
        messages = std::make_unique<IxMsgEventManager>();
        g_modules = modules.get();
        g_messages = messages.get();
        links = MadeManager<LinkMgrImpl>(ILinkMgr::kInterfaceId);
        ASSERT_NE(links, nullptr);
        // The three links are read from the database and put into the link manager, so FindLink
        // and GetLinkCount start from the same three links that StoredLinks counts.
        for (int32_t key : {kToStove, kToLantern, kToStoveAgain}) {
            lnkData row;
            ASSERT_EQ(ClientLnkMgr(ObjectModel()).LoadByKey(lnkKeyObj(key), row), 0) << log.All();
            ASSERT_EQ(links->AddLink(row), 0);
        }
        // The tent is the current element, loaded as its document loads it.
        ZTUnknown *registered = factory->GetManager(IElementMgr::kInterfaceId);
        ASSERT_NE(registered, nullptr);
        // The reference from GetManager is given back at once. The pointer is still used below, so
        // this relies on the factory keeping its manager alive.
        registered->Release();
        auto *elements = dynamic_cast<ElementMgrImpl *>(registered);
        ASSERT_NE(elements, nullptr);
        proData tent;
        ASSERT_EQ(ClientProMgr(ObjectModel()).LoadByKey(proKeyObj(kTent, kMaster), tent), 0) << log.All();
        // CreateLink looks its source up in the element manager. Without this registration the
        // tent would be treated like the unknown source 13300399, and no link would be stored.
        ASSERT_EQ(elements->RegisterElement(tent), 0);
        app = std::make_unique<modtest::FactoryApp>(factory);
        module = std::make_unique<ModLinkUI>();
        module->SetApp(app.get());
    }
    // The module goes first, while the session still hands out both managers and the base's
    // factory and database are still up. The globals are cleared before the managers they point to
    // are destroyed with the fixture.
    void TearDown() override {
        module.reset();
        g_modules = nullptr;
        g_messages = nullptr;
        EditorSession::TearDown();
    }
    // Counts the messages with this id that are still in the queue. These tests never empty it, so
    // the count grows over a whole test, for example from 1 to 2 after a second deletion.
    int32_t Queued(int32_t id) const {
        int32_t count = 0;
        for (int32_t i = 0; i < messages->GetQueuedCount(); ++i)
            count += messages->GetQueuedId(i) == id ? 1 : 0;
        return count;
    }
    // Asks the database and not the link manager, so a change made only in memory does not show.
    // The count covers the links that start at the tent and comes back as text, "3" after SetUp.
    std::string StoredLinks() { return Text("SELECT count(*) FROM lnk WHERE lnksobkeyi = " + std::to_string(kTent)); }

    // Members are destroyed in reverse order: the module before the application it points to, and
    // the session slot before the two managers its functions return.
    std::unique_ptr<IxModuleManager> modules;
    std::unique_ptr<IxMsgEventManager> messages;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    std::unique_ptr<modtest::FactoryApp> app;
    LinkMgrImpl *links = nullptr;
    std::unique_ptr<ModLinkUI> module;
};

TEST_F(ModLinkUITest, ACreatedLinkIsStoredAndAnnounced) {
    // Nothing to link: no key on either side, or a source the element manager does not know.
    struct Case {
        const char *what;
        proKeyObj source;
        int32_t destination;
    };
    for (const Case &c :
         {Case{"no source", proKeyObj(0, 0), kLantern}, Case{"no destination", proKeyObj(kTent, kMaster), 0},
          Case{"unknown source", proKeyObj(13300399, kMaster), kLantern}}) {
        // A missing or unknown side is no error: the call returns 0 and leaves the database at the
        // three links from SetUp.
        EXPECT_EQ(module->CreateLink(IxUIDRef(), c.source, proKeyObj(c.destination, kMaster)), 0) << c.what;
        EXPECT_EQ(StoredLinks(), "3") << c.what;
    }
    EXPECT_EQ(Queued(MessageIds::kElementLinkCreated), 0);

    ASSERT_EQ(module->CreateLink(IxUIDRef(), proKeyObj(kTent, kMaster), proKeyObj(kLantern, kMaster)), 0) << log.All();
    EXPECT_EQ(StoredLinks(), "4");
    // The manager's own count has to follow the database, from 3 to 4, without a reload.
    EXPECT_EQ(links->GetLinkCount(), 4);
    EXPECT_EQ(Queued(MessageIds::kElementLinkCreated), 1);

    // The manager's refusal comes back and announces nothing.
    EXPECT_NE(module->CreateLink(IxUIDRef(), proKeyObj(kTent, kMaster), proKeyObj(kTent, kMaster)), 0);
    // The tent linked to itself was refused, so the one message is still that of the lantern link.
    EXPECT_EQ(Queued(MessageIds::kElementLinkCreated), 1);
}

TEST_F(ModLinkUITest, DeletingStopsAtTheFirstFailureAndAnnouncesWhatWasDeleted) {
    // SQLite's RAISE(ABORT) makes the deletion of the lantern's row fail, while other rows can
    // still be deleted. This gives a failure in the middle of the key list.
    Sql("CREATE TRIGGER keep_lantern BEFORE DELETE ON lnk WHEN OLD.lnkkeyi = 13300701 BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    ZTKeyArr keys;
    // The order matters: an unknown key, one that can be deleted, the refused one, and one behind
    // it that shows whether the loop went on.
    for (int32_t key : {13300799, kToStove, kToLantern, kToStoveAgain})
        ASSERT_EQ(keys.Add(key), 0);
    EXPECT_NE(module->DeleteLinks(IxUIDRef(), keys), 0);
    // The unknown key was passed by, the stove's link deleted, the lantern's refused, and the
    // last one not tried.
    EXPECT_EQ(Queued(MessageIds::kElementLinkDeleted), 1);
    EXPECT_EQ(links->FindLink(kToStove), nullptr);
    EXPECT_NE(links->FindLink(kToLantern), nullptr);
    EXPECT_NE(links->FindLink(kToStoveAgain), nullptr);
    // Of three links one was deleted; the refused one and the untried one remain.
    EXPECT_EQ(StoredLinks(), "2");

    ZTKeyArr rest;
    ASSERT_EQ(rest.Add(kToStoveAgain), 0);
    // The link that was not tried before can be deleted on its own, so the earlier failure leaves
    // nothing blocked. The count below is 2 because the first message is still queued.
    EXPECT_EQ(module->DeleteLinks(IxUIDRef(), rest), 0);
    EXPECT_EQ(Queued(MessageIds::kElementLinkDeleted), 2);
    EXPECT_EQ(StoredLinks(), "1");
}

// The link list's delete button: a deletion that fails is shown to the user, one that succeeds
// shows nothing; without keys nothing is asked.
TEST_F(ModLinkUITest, TheLinkListShowsAFailedDeletion) {
    // The list is a global and outlives a test, so texts from an earlier one have to go first.
    g_alerts.clear();
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &Alert};
    ASSERT_EQ(module->CreatePalettes(), 0);
    PalLinkList *palette = module->GetPalette();
    ASSERT_NE(palette, nullptr);
    // The same refusal as in the test above, here to see what the palette does with the error.
    Sql("CREATE TRIGGER keep_lantern BEFORE DELETE ON lnk WHEN OLD.lnkkeyi = 13300701 BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    ZTKeyArr none, refused, fine;
    ASSERT_EQ(refused.Add(kToLantern), 0);
    ASSERT_EQ(fine.Add(kToStove), 0);
    palette->DeleteLinks(IxUIDRef(), none);
    EXPECT_TRUE(g_alerts.empty());
    palette->DeleteLinks(IxUIDRef(), fine);
    EXPECT_TRUE(g_alerts.empty());
    EXPECT_EQ(links->FindLink(kToStove), nullptr);
    palette->DeleteLinks(IxUIDRef(), refused);
    // One alert after three calls: the empty list and the successful deletion added none.
    EXPECT_EQ(g_alerts.size(), 1u);
    EXPECT_NE(links->FindLink(kToLantern), nullptr);
    // The palette deletes through the module: the stove's deletion was announced, the refused one
    // was not.
    EXPECT_EQ(Queued(MessageIds::kElementLinkDeleted), 1);
}

// The fields module as the link module hands it the update of a document's placeholders.
class FieldUpdatesSeen : public IxModule, public testsupport::FieldModuleDouble {
public:
    // Constructing the base with the fields module's id is all the test does to make this object
    // the one the link module finds.
    FieldUpdatesSeen() : IxModule(ModuleIds::kModField) {}
    // Writes the arguments down as one line of text, so a test can compare a whole call at once;
    // "progress" is added only when a notifier was passed.
    int32_t UpdateAllFieldsWith(const IxUIDRef &, Document &document, DocTemplate *, int32_t first, int32_t last,
                                int32_t pageBase, int32_t nestedPass, ZTNotify *progress) override {
        calls.push_back("file " + std::to_string(document.GetDvfKey().dvfkeyi) + " pages " + std::to_string(first) +
                        "-" + std::to_string(last) + " base " + std::to_string(pageBase) + " nested " +
                        std::to_string(nestedPass) + (progress ? " progress" : ""));
        return 0;
    }
    std::vector<std::string> calls;
};

// A link created or deleted for a database document updates its placeholders on the application's
// progress, on every page and without the nested-item pass; a document without database
// document behind it is left alone.
TEST_F(ModLinkUITest, ALinkChangeUpdatesTheDocumentsPlaceholdersWithoutTheNestedItems) {
    using K = demosession::WeeklyFlyerKeys;
    Document *flyer = nullptr;
    // The helper can fail inside; the macro ends the test here instead of letting it go on with a
    // null document.
    ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, flyer));
    app->SetProgressNotifier(new IxNotify); // the application owns it
    storagetest::StorageHost host;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    IDataBase *doc = host.driver.NewDocument("flyer");
    ASSERT_NE(doc, nullptr);
    const IxUIDRef document = storagetest::StorageHost::Handle(doc, doc->GetRootUID());
    DokSlug mark(K::kDok, K::kDva, K::kDvf, K::kVariant, 1);
    // The slug on the root ties the host document to the flyer's database document. It has to be
    // written before CreateLink, since the update starts from it; the plain document below gets
    // none.
    ASSERT_EQ(InSlugUtils::WriteSlug(document, mark), 0);
    IDataBase *plain = host.driver.NewDocument("plain");
    ASSERT_NE(plain, nullptr);
    FieldUpdatesSeen fields;

    ASSERT_EQ(module->CreateLink(document, proKeyObj(kTent, kMaster), proKeyObj(kLantern, kMaster)), 0) << log.All();
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(kToStove), 0);
    ASSERT_EQ(module->DeleteLinks(document, keys), 0);
    // The page range 0 to 2147483647, the largest int32_t, leaves no page out. Creating and
    // deleting are expected to give the identical line, hence the same text twice.
    const std::string update = "file " + std::to_string(K::kDvf) + " pages 0-2147483647 base 0 nested 0 progress";
    EXPECT_EQ(fields.calls, (std::vector<std::string>{update, update}));
    // The link itself is created and returns 0 here too, although the tent already has links to
    // the lantern; just the update is left out.
    ASSERT_EQ(module->CreateLink(storagetest::StorageHost::Handle(plain, plain->GetRootUID()),
                                 proKeyObj(kTent, kMaster), proKeyObj(kLantern, kMaster)),
              0);
    EXPECT_EQ(fields.calls.size(), 2u);
}

TEST_F(ModLinkUITest, InitHandsItsReceiverToTheManagerSubscribedToTheListedMessages) {
    ASSERT_EQ(module->Init(), 0);
    ASSERT_EQ(messages->GetCount(), 1);
    IxMsgEventReceiver *receiver = messages->GetAt(0);
    for (int32_t id :
         {MessageIds::kCurrentDocumentFile, MessageIds::kCurrentElements, MessageIds::kLayoutSelectionChanged,
          MessageIds::kElementLinkCreated, MessageIds::kElementLinkDeleted})
        EXPECT_TRUE(receiver->IsSubscribed(id)) << id;
    // A message outside the list, to show that the receiver does not simply accept every id.
    EXPECT_FALSE(receiver->IsSubscribed(MessageIds::kSettingsChanged));
}

TEST_F(ModLinkUITest, InitWithoutAMessageManagerMakesNoReceiver) {
    // Only the session's answer becomes null. The manager object lives on in the fixture, so its
    // count can still be read below.
    g_messages = nullptr;
    EXPECT_EQ(module->Init(), 0);
    EXPECT_EQ(messages->GetCount(), 0);
}

} // namespace mod_link_ui_test
