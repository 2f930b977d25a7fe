// The document-kind dispatch in the headless host: a plain document and one each with a document,
// a template and a temporary-document slug, made, saved under a name, saved and closed through the
// host's file handler; the modules get the messages of the document's kind with the document.
#include "app/contracts/IModBatch.h"
#include "app/core/AppDocEventReceiver.h"
#include "app/core/AppMsgEventReceiver.h"
#include "app/core/UIDMessage.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/commands/InCleanupCmdsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxSlugUtils.h"
#include "host/core/InBoxScanerRoutines.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/storage/IxStorageType.h"
#include "ix/storage/IxWriter.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/BatchModuleDouble.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace app_msg_event_receiver_test {

using testsupport::ModuleMessage;

// Builds the application with its two event receivers inside a simulated host and subscribes a
// recorder to the message ids 1002 to 1021. A slug on a document's root gives the document its
// kind; the tests then let the host save and close it, or call the receiver's handlers directly.
// Messages show up in two places: posted ones wait in the manager's queue until it is delivered,
// sent ones land at once in the delivered list. That list grows through a whole test, so it is
// cleared just before the step being measured.
class MarkerSlug : public IxStorageData {
public:
    explicit MarkerSlug(int32_t type) : IxStorageData(type) {}
    int32_t ReadMembers(IxReader &reader) override { return reader.ReadInt(m_value); }
    int32_t WriteMembers(IxWriter &writer) override { return writer.WriteInt(m_value); }
    int32_t m_value = 3;
};

class TestBatch : public IxModule, public testsupport::BatchModuleDouble {
public:
    TestBatch() : IxModule(1028) {}
};

// Both ends are included, which gives twenty ids. The range also takes in ids no test expects,
// such as 1003 and 1009, so a message sent by mistake would make a comparison fail instead of
// passing unseen.
std::vector<int32_t> KindIds() {
    std::vector<int32_t> ids;
    for (int32_t id = 1002; id <= 1021; ++id)
        ids.push_back(id);
    return ids;
}

class AppMsgEventReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so the tests may use app and
        // msgReceiver without checking them.
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        app = std::make_unique<VeskLayoutAppImpl>();
        ASSERT_NE(IxMsgEventManager::Get(), nullptr);
        ASSERT_NE(IxModuleManager::Get(), nullptr);
        new AppDocEventReceiver(app.get());
        msgReceiver = new AppMsgEventReceiver(app.get());
        auto *recorder = new testsupport::ModuleMessageRecorder(delivered, {});
        for (int32_t id : KindIds())
            ASSERT_EQ(recorder->Subscribe(id), 0);
    }

    // The handle names the document's root, the item whose slugs decide the kind; a slug set on a
    // page item does not count for it.
    static IxUIDRef Handle(IDataBase *doc) { return UIDRefToIxUIDRef(UIDRef(doc, doc->GetRootUID())); }
    // Writes a message of the same id and document and takes the bytes of its buffer, so an
    // expected message is compared with the real one byte by byte. The check is an EXPECT because
    // ASSERT macros cannot be used in a function that returns a value.
    static std::vector<uint8_t> PayloadOf(int32_t id, const IxUIDRef &doc) {
        UIDMessage message(id, doc);
        EXPECT_EQ(message.Write(), 0);
        return testsupport::BytesOf(&message.GetBuffer());
    }
    // The queued module messages of the kinds, not the framework's own.
    std::vector<ModuleMessage> QueuedKindMessages() {
        std::vector<ModuleMessage> out;
        // The filter has no upper limit: a queued message with an id above 1021 would still appear
        // here, although the recorder does not subscribe to it.
        for (const ModuleMessage &m : testsupport::QueuedMessages(*IxMsgEventManager::Get()))
            if (m.id >= 1002)
                out.push_back(m);
        return out;
    }
    // The slug is set only after the host has made the document, so at the moment of creation the
    // kind is not yet visible. A slugType of 0 leaves the document plain.
    IDataBase *Make(const std::string &name, int32_t slugType) {
        IDataBase *doc = host.NewDocument(name);
        EXPECT_NE(doc, nullptr);
        // EXPECT_NE does not stop the function, so the null test is needed before the handle is
        // built from the document.
        if (doc && slugType) {
            MarkerSlug slug(slugType);
            EXPECT_EQ(IxSlugUtils::SetSlug(Handle(doc), slug), 0);
        }
        return doc;
    }

    testsupport::TempFolder folder{"app-msg-events"};
    // Before the host: the commands in its undo history need the slot when the host lets them go.
    testsupport::ScopedSlot<IxCleanupCmdsHost> cleanup{IxCleanupCmdsHostSlot, InCleanupCmdsRoutines};
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    hosttest::AlertHookRecorder alerts;
    testsupport::ScopedSlot<IxProcessCommandFn> process{IxProcessCommandSlot, IxCmdUtilsHostProcess};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugSlot{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docSlot{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    // The hidden-data removal walks the document's page items.
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pageSlot{IxPagesFacadeSlot, InPagesFacadeRoutines};
    // Members are destroyed in reverse order, so the application goes before the host and the
    // slots declared above it.
    std::unique_ptr<VeskLayoutAppImpl> app;
    std::vector<ModuleMessage> delivered;
    AppMsgEventReceiver *msgReceiver = nullptr;
    AppMsgEventReceiver &receiverUnderTest() { return *msgReceiver; }
};

// The template ids are the database ids plus 8: save as 1006 and 1007 become 1014 and 1015, save
// 1004 and 1005 become 1012 and 1013, close 1008 becomes 1016, and the creation message 1002
// becomes 1010.
TEST_F(AppMsgEventReceiverTest, EachDocumentKindGetsItsMessagesInTheHostsOrder) {
    struct Case {
        const char *what;
        int32_t slugType;
        // Messages sent over save as, save and close, in that order.
        std::vector<int32_t> sent;
    };
    const std::vector<Case> cases = {
        {"plain", 0, {}},
        {"database", IxStorageType::DokSlug, {1006, 1007, 1004, 1005, 1008}},
        {"template", IxStorageType::VgbSlug, {1014, 1015, 1012, 1013, 1016}},
        // Saved under a name, a temporary document loses the system's data and leaves as a plain one.
        {"temporary", IxStorageType::TempDocSlug, {}},
    };
    for (const Case &c : cases) {
        delivered.clear();
        IDataBase *doc = Make(c.what, c.slugType);
        ASSERT_NE(doc, nullptr);
        // The handle is taken while the document is open, because the expected payloads are built
        // from it after the close, when doc must no longer be read.
        const IxUIDRef handle = Handle(doc);
        // The creation is posted: the slug is set by then, as the system sets it before the
        // message goes out on idle.
        ASSERT_EQ(IxMsgEventManager::Get()->DeliverQueuedFor(handle, nullptr), 0);
        // Stays empty for the plain and also for the temporary document: neither gets a creation
        // message.
        std::vector<ModuleMessage> expected;
        if (c.slugType == IxStorageType::DokSlug)
            expected.push_back({1002, PayloadOf(1002, handle)});
        if (c.slugType == IxStorageType::VgbSlug)
            expected.push_back({1010, PayloadOf(1010, handle)});
        // 1002 and 1010 are posted with target again, and wait for the next idle.
        EXPECT_EQ(QueuedKindMessages(), expected) << c.what;
        // This second delivery takes the reposted creation message out of the queue. Clearing the
        // list afterwards leaves only what the save and close steps send.
        ASSERT_EQ(IxMsgEventManager::Get()->DeliverQueuedFor(handle, nullptr), 0);
        delivered.clear();

        ASSERT_TRUE(host.SaveAs(doc, folder.Local(std::string(c.what) + ".indd"))) << c.what;
        ASSERT_TRUE(host.Save(doc)) << c.what;
        ASSERT_TRUE(host.Close(doc)) << c.what;
        std::vector<ModuleMessage> sent;
        for (int32_t id : c.sent)
            sent.push_back({id, PayloadOf(id, handle)});
        // The whole lists are compared, so a missing, extra or reordered message fails as well as
        // a wrong payload. For the database kind that means exactly five messages.
        EXPECT_EQ(delivered, sent) << c.what;
        // Empties the queue, so that nothing left by this document is counted for the next kind.
        ASSERT_EQ(IxMsgEventManager::Get()->DeliverQueued(nullptr), 0);
    }
}

// The handlers are called directly because a real save as would strip the temporary slug and make
// the document plain. Five calls give four messages: 1018 stays in the queue, 1019 to 1021 are
// delivered at once, and the call for the save as adds nothing to either list.
TEST_F(AppMsgEventReceiverTest, ATemporaryDocumentIsToldOfItsOpeningSavesAndCloseButNotOfASaveAs) {
    IDataBase *doc = Make("temporary", IxStorageType::TempDocSlug);
    ASSERT_NE(doc, nullptr);
    const IxUIDRef handle = Handle(doc);
    receiverUnderTest().OnDocOpened(handle);
    receiverUnderTest().OnDocBeforeSave(handle);
    receiverUnderTest().OnDocAfterSave(handle);
    receiverUnderTest().OnDocAfterSaveAs(handle);
    receiverUnderTest().OnDocBeforeClose(handle);
    // Without a session the opening is posted without target.
    std::vector<ModuleMessage> queued = QueuedKindMessages();
    EXPECT_EQ(queued, (std::vector<ModuleMessage>{{1018, PayloadOf(1018, handle)}}));
    EXPECT_EQ(delivered,
              (std::vector<ModuleMessage>{
                  {1019, PayloadOf(1019, handle)}, {1020, PayloadOf(1020, handle)}, {1021, PayloadOf(1021, handle)}}));
}

TEST_F(AppMsgEventReceiverTest, ADatabaseDocumentsBeforeSaveIsWithheldWhileABatchJobRuns) {
    IDataBase *doc = Make("batch", IxStorageType::DokSlug);
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(host.SaveAs(doc, folder.Local("batch.indd")));
    delivered.clear();
    // The object is handed to nobody; its construction is enough for the receiver to find it. It
    // is made after the save as, so that first save runs without a batch module.
    auto batch = std::make_unique<TestBatch>();
    batch->jobs = 1;
    ASSERT_TRUE(host.Save(doc));
    std::vector<int32_t> ids;
    for (const ModuleMessage &m : delivered)
        ids.push_back(m.id);
    // Only the message before the save is held back; the one after it, 1005, still goes out.
    EXPECT_EQ(ids, (std::vector<int32_t>{1005}));

    // The module stays in place and only its job count drops to 0, which shows that the running
    // job matters and not the presence of the module.
    batch->jobs = 0;
    delivered.clear();
    ASSERT_TRUE(host.Save(doc));
    ids.clear();
    for (const ModuleMessage &m : delivered)
        ids.push_back(m.id);
    EXPECT_EQ(ids, (std::vector<int32_t>{1004, 1005}));
}

// While the application suppresses save events, a save of any kind of document reaches no module;
// the other events still do, and once the suppression is off a save is told again.
TEST_F(AppMsgEventReceiverTest, SuppressedSaveEventsReachNoModuleUntilTheSuppressionEnds) {
    struct Case {
        const char *what;
        int32_t slugType;
        // closed is what arrives from a save and a close under suppression, savedAfter what a save
        // alone brings once it is lifted. A plain document is left out, since it has no messages
        // to suppress.
        std::vector<int32_t> closed, savedAfter;
    };
    const std::vector<Case> cases = {
        {"database", IxStorageType::DokSlug, {1008}, {1004, 1005}},
        {"template", IxStorageType::VgbSlug, {1016}, {1012, 1013}},
        {"temporary", IxStorageType::TempDocSlug, {1021}, {1019, 1020}},
    };
    for (const Case &c : cases) {
        IDataBase *doc = Make(c.what, c.slugType);
        ASSERT_NE(doc, nullptr);
        const IxUIDRef handle = Handle(doc);
        ASSERT_EQ(IxMsgEventManager::Get()->DeliverQueued(nullptr), 0);
        delivered.clear();
        app->SetSuppressSaveEvents(1);
        // Three handlers are called and one message is expected, the one for the close. These
        // calls only report events: the document itself stays open and serves for the second half.
        receiverUnderTest().OnDocBeforeSave(handle);
        receiverUnderTest().OnDocAfterSave(handle);
        receiverUnderTest().OnDocBeforeClose(handle);
        std::vector<int32_t> ids;
        for (const ModuleMessage &m : delivered)
            ids.push_back(m.id);
        EXPECT_EQ(ids, c.closed) << c.what;

        app->SetSuppressSaveEvents(0);
        delivered.clear();
        receiverUnderTest().OnDocBeforeSave(handle);
        receiverUnderTest().OnDocAfterSave(handle);
        ids.clear();
        for (const ModuleMessage &m : delivered)
            ids.push_back(m.id);
        EXPECT_EQ(ids, c.savedAfter) << c.what;
        host.CloseDocument(doc);
        ASSERT_EQ(IxMsgEventManager::Get()->DeliverQueued(nullptr), 0);
    }
}

// GetSlugUnchecked returns 1 when the item has a slug of the asked type and 0 when it has none, so
// the results below tell directly which slug survived the save.
TEST_F(AppMsgEventReceiverTest, APlainDocumentLosesTheSystemsHiddenDataWhenSavedButKeepsImageSlugs) {
    IDataBase *doc = Make("plain", 0);
    ASSERT_NE(doc, nullptr);
    const UID layer = host.LayerOf(doc, 0);
    const IxUIDRef component = UIDRefToIxUIDRef(UIDRef(doc, host.Frame(doc, layer, PMRect(0, 0, 50, 50))));
    const IxUIDRef image = UIDRefToIxUIDRef(UIDRef(doc, host.Frame(doc, layer, PMRect(60, 0, 110, 50))));
    MarkerSlug componentSlug(IxStorageType::KomSlug);
    MarkerSlug imageSlug(IxStorageType::BldSlug);
    ASSERT_EQ(IxSlugUtils::SetSlug(component, componentSlug), 0);
    ASSERT_EQ(IxSlugUtils::SetSlug(image, imageSlug), 0);

    ASSERT_TRUE(host.SaveAs(doc, folder.Local("plain.indd")));
    MarkerSlug readComponent(IxStorageType::KomSlug);
    MarkerSlug readImage(IxStorageType::BldSlug);
    EXPECT_EQ(IxSlugUtils::GetSlugUnchecked(component, readComponent), 0);
    EXPECT_EQ(IxSlugUtils::GetSlugUnchecked(image, readImage), 1);
    // The data is removed without asking the user: no alert question may have been recorded.
    EXPECT_TRUE(alerts.Questions().empty()) << (alerts.Questions().empty() ? "" : alerts.Questions()[0].text);

    // A database document keeps its slugs.
    IDataBase *own = Make("own", IxStorageType::DokSlug);
    const IxUIDRef ownItem = UIDRefToIxUIDRef(UIDRef(own, host.Frame(own, host.LayerOf(own, 0), PMRect(0, 0, 5, 5))));
    ASSERT_EQ(IxSlugUtils::SetSlug(ownItem, componentSlug), 0);
    ASSERT_TRUE(host.SaveAs(own, folder.Local("own.indd")));
    // The same kind of slug that the plain document lost is still found here, because the root's
    // slug marks this document as the system's own.
    EXPECT_EQ(IxSlugUtils::GetSlugUnchecked(ownItem, readComponent), 1);
}

// The database slug goes before the template slug, and that before the temporary one, whatever
// order they were set in. With temporary set first and template second, the result is Template. A
// component slug on the root does not change a plain document.
TEST_F(AppMsgEventReceiverTest, TheKindIsTheFirstOfTheDocumentTemplateAndTemporarySlugs) {
    struct Case {
        std::vector<int32_t> slugs;
        AppDocKind kind;
    };
    const std::vector<Case> cases = {
        {{}, AppDocKind::Plain},
        {{IxStorageType::KomSlug}, AppDocKind::Plain},
        {{IxStorageType::TempDocSlug, IxStorageType::VgbSlug}, AppDocKind::Template},
        {{IxStorageType::TempDocSlug, IxStorageType::DokSlug}, AppDocKind::Database},
        {{IxStorageType::VgbSlug, IxStorageType::DokSlug, IxStorageType::TempDocSlug}, AppDocKind::Database},
        {{IxStorageType::TempDocSlug}, AppDocKind::Temporary},
    };
    int32_t n = 0;
    for (const Case &c : cases) {
        IDataBase *doc = Make("kind" + std::to_string(n++), 0);
        ASSERT_NE(doc, nullptr);
        for (int32_t type : c.slugs) {
            MarkerSlug slug(type);
            ASSERT_EQ(IxSlugUtils::SetSlug(Handle(doc), slug), 0);
        }
        // The counter was already raised when the name was built, so a failure prints the case
        // number counted from 1: the document named kind0 is reported as 1.
        EXPECT_EQ(AppMsgEventReceiver::GetDocKind(Handle(doc)), c.kind) << n;
    }
}

} // namespace app_msg_event_receiver_test
