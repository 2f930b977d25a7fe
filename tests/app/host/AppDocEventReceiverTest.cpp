// The application's document receiver in the headless host: documents made, saved, saved under
// another name and closed through the host's file handler reach the modules as the document
// messages with the document as payload; the receiver's answers guard the system's documents.
#include "app/core/AppDocEventReceiver.h"
#include "app/core/DocumentPageLimit.h"
#include "app/core/UIDMessage.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/dokData.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageType.h"
#include "ix/storage/IxWriter.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "managers/impl/IDocumentFileMgr.h"
#include "platform/sys/FileSystem.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "managers/impl/IDocumentFileMgr.h"
#include "platform/sys/FileSystem.h"

#include <gtest/gtest.h>

#include <fstream>

#include <memory>
#include <string>
#include <vector>

namespace app_doc_event_receiver_test {

using testsupport::ModuleMessage;

// A slug record of a given type with one member, as the system's document slugs carry more.
class MarkerSlug : public IxStorageData {
public:
    explicit MarkerSlug(int32_t type) : IxStorageData(type) {}
    // Reading mirrors writing: one integer, in the same place. A member added to one side has to
    // be added to the other in the same order.
    int32_t ReadMembers(IxReader &reader) override { return reader.ReadInt(m_value); }
    int32_t WriteMembers(IxWriter &writer) override { return writer.WriteInt(m_value); }
    int32_t m_value = 7;
};

// The page limit as the session would read it; the test decides the answer.
class FixedPageLimit : public DocumentPageLimit {
public:
    // The limit is filled in even when an error is returned, so a caller has to look at the error
    // before using it. The counter lets a test tell a skipped read from one that found no limit.
    int32_t GetPageLimit(const dokKeyObj &, int32_t &limit) override {
        ++reads;
        limit = value;
        return error;
    }
    // -1 means no limit, so the fixture's receivers are not held back by page counts unless a test
    // changes this.
    int32_t value = -1;
    int32_t error = 0;
    int32_t reads = 0;
};

class AppDocEventReceiverTest : public ::testing::Test {
protected:
    // The order matters: the plug-in classes are installed before the application is made, and
    // both event managers must exist before the receiver and the recorder are created. A failed
    // ASSERT here keeps the test body from running.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        app = std::make_unique<VeskLayoutAppImpl>();
        ASSERT_NE(IxDocEventManager::Get(), nullptr);
        ASSERT_NE(IxMsgEventManager::Get(), nullptr);
        receiver = new AppDocEventReceiver(app.get(), &limits);
        // Subscribes to id 2 as well, although no test expects it; the exact comparisons of the
        // delivered messages would fail if it came.
        recorder = new testsupport::ModuleMessageRecorder(delivered, {1, 2, 3, 4, 5, 6, 7, 8});
        ASSERT_TRUE(recorder->Subscribed());
    }

    // A document is named by its database and root UID. The pointer is dereferenced at once, hence
    // the null checks in the tests before this is called.
    static IxUIDRef Handle(IDataBase *doc) { return UIDRefToIxUIDRef(UIDRef(doc, doc->GetRootUID())); }

    // The payload the receiver must have written for the document.
    static std::vector<uint8_t> PayloadOf(int32_t id, const IxUIDRef &doc) {
        // Expected bytes are built with UIDMessage itself, so comparisons check the id and the
        // document but not the byte layout. EXPECT is used because ASSERT cannot stand in a
        // function that returns a value.
        UIDMessage message(id, doc);
        EXPECT_EQ(message.Write(), 0);
        return testsupport::BytesOf(&message.GetBuffer());
    }

    // Writing a slug also marks the document as modified, which the master page test relies on.
    void SetSlug(IDataBase *doc, int32_t type) {
        MarkerSlug slug(type);
        ASSERT_EQ(IxSlugUtils::SetSlug(Handle(doc), slug), 0);
    }

    // Holds messages that were posted and still wait; those sent at once land in delivered
    // instead. The tests use the two to tell posting from sending.
    std::vector<ModuleMessage> Queued() { return testsupport::QueuedMessages(*IxMsgEventManager::Get()); }

    testsupport::TempFolder folder{"app-doc-events"};
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    hosttest::AlertHookRecorder alerts;
    testsupport::ScopedSlot<IxProcessCommandFn> process{IxProcessCommandSlot, IxCmdUtilsHostProcess};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugSlot{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docSlot{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pageSlot{IxPagesFacadeSlot, InPagesFacadeRoutines};
    std::unique_ptr<VeskLayoutAppImpl> app;
    FixedPageLimit limits;
    std::vector<ModuleMessage> delivered;
    AppDocEventReceiver *receiver = nullptr;
    testsupport::ModuleMessageRecorder *recorder = nullptr;
};

TEST_F(AppDocEventReceiverTest, ADocumentsLifeReachesTheModulesAsTheDocumentMessagesWithTheDocument) {
    IDataBase *doc = host.NewDocument("life");
    ASSERT_NE(doc, nullptr);
    // Taken while the document is open. The payloads expected after the close are built from this
    // handle, so the closed document's pointer is not used again.
    const IxUIDRef handle = Handle(doc);
    // Creation is posted for the document and waits in the queue.
    EXPECT_EQ(Queued(), (std::vector<ModuleMessage>{{1, PayloadOf(1, handle)}}));
    EXPECT_TRUE(delivered.empty());

    const std::string path = folder.Local("life.indd");
    ASSERT_TRUE(host.SaveAs(doc, path));
    ASSERT_TRUE(host.Save(doc));
    // The saves are sent at once, in their order.
    EXPECT_EQ(delivered, (std::vector<ModuleMessage>{{5, PayloadOf(5, handle)},
                                                     {6, PayloadOf(6, handle)},
                                                     {3, PayloadOf(3, handle)},
                                                     {4, PayloadOf(4, handle)}}));
    // Emptied so that the next comparison sees only what the close sends.
    delivered.clear();
    ASSERT_TRUE(host.Close(doc));
    EXPECT_EQ(delivered, (std::vector<ModuleMessage>{{7, PayloadOf(7, handle)}}));
    // The close is posted without target, naming the closed document.
    const std::vector<ModuleMessage> queued = Queued();
    // The test never drains the queue, so the creation message may still be in it. That is why
    // only the last entry is compared, and why the queue must not be empty.
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.back(), (ModuleMessage{8, PayloadOf(8, handle)}));

    // A payload read back names the document it was written for.
    const std::vector<uint8_t> bytes = PayloadOf(3, handle);
    UIDMessage read(3);
    read.GetBuffer().SetData(bytes.data(), static_cast<int32_t>(bytes.size()));
    ASSERT_EQ(read.Read(), 0);
    EXPECT_EQ(read.m_handle, handle);
}

TEST_F(AppDocEventReceiverTest, WhileACommandFileDocumentOpensItsSavesSendNothing) {
    IDataBase *doc = host.NewDocument("opening");
    ASSERT_NE(doc, nullptr);
    // Set only after the document is made, so just the two saves fall within the opening.
    app->SetOpeningDocument(1);
    ASSERT_TRUE(host.SaveAs(doc, folder.Local("opening.indd")));
    ASSERT_TRUE(host.Save(doc));
    app->SetOpeningDocument(0);
    // The save-as is the user's and is told; the plain save during the opening is not.
    std::vector<int32_t> ids;
    for (const ModuleMessage &message : delivered)
        ids.push_back(message.id);
    // A plain save would have added 3 and 4 after these two.
    EXPECT_EQ(ids, (std::vector<int32_t>{5, 6}));
}

TEST_F(AppDocEventReceiverTest, TheAnswersFollowTheDocumentsSlugs) {
    struct Case {
        const char *what;
        int32_t slugType; // 0: a plain document
        int32_t ownOnClose;
    };
    // The type of the slug decides, not the presence of one: a document with a KomSlug is treated
    // like a plain one.
    const std::vector<Case> cases = {
        {"plain", 0, 0},
        {"database document", IxStorageType::DokSlug, 1},
        {"template document", IxStorageType::VgbSlug, 1},
        {"temporary document", IxStorageType::TempDocSlug, 1},
        {"another slug", IxStorageType::KomSlug, 0},
    };
    for (const Case &c : cases) {
        IDataBase *doc = host.NewDocument(c.what);
        ASSERT_NE(doc, nullptr);
        if (c.slugType)
            SetSlug(doc, c.slugType);
        const IxUIDRef handle = Handle(doc);
        // This answer comes from the slug alone, whereas IsOwnDoc stays 0 for the very same
        // documents because it needs the database.
        EXPECT_EQ(receiver->IsOwnDocOnClose(handle), c.ownOnClose) << c.what;
        // Without a session no document is found in the database: copies and reverts go on.
        EXPECT_EQ(receiver->IsOwnDoc(handle), 0) << c.what;
        EXPECT_EQ(receiver->MaySaveDocCopy(handle), 1) << c.what;
        EXPECT_EQ(receiver->MayRevertDoc(handle), 1) << c.what;
        EXPECT_EQ(receiver->MaySaveDoc(handle), 1) << c.what;
        EXPECT_EQ(receiver->MayCloseDoc(handle), 1) << c.what;
    }
}

TEST_F(AppDocEventReceiverTest, NoDocumentClosesWhileTheApplicationIsBusy) {
    IDataBase *doc = host.NewDocument("busy");
    ASSERT_NE(doc, nullptr);
    // SetBusy returns the former value, which is kept to be put back below.
    const int32_t was = app->SetBusy(1);
    EXPECT_EQ(receiver->MayCloseDoc(Handle(doc)), 0);
    // The receiver's refusal takes effect in the host too: the close fails and the document stays
    // open.
    EXPECT_FALSE(host.Close(doc));
    EXPECT_TRUE(host.IsOpen(doc));
    ZTDiscard(app->SetBusy(was), "the test puts the flag back");
    EXPECT_EQ(receiver->MayCloseDoc(Handle(doc)), 1);
}

// A subclass that shows a master page, as the host's views cannot.
class MasterPageReceiver : public AppDocEventReceiver {
public:
    using AppDocEventReceiver::AppDocEventReceiver;

protected:
    // Holds for every document, so in the test below only the slug makes the template behave
    // differently from the plain document.
    int32_t IsShowingMasterPage(const IxUIDRef &) override { return 1; }
};

TEST_F(AppDocEventReceiverTest, ASystemDocumentOnAMasterPageIsNeitherSavedNorClosedWithChanges) {
    // A second receiver beside the fixture's, asked directly and not through the host. It holds a
    // pointer to the application, so the test deletes it before the fixture goes.
    MasterPageReceiver *master = new MasterPageReceiver(app.get(), &limits);
    IDataBase *plain = host.NewDocument("plain");
    IDataBase *templ = host.NewDocument("template");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(templ, nullptr);
    SetSlug(templ, IxStorageType::VgbSlug);
    EXPECT_EQ(master->MaySaveDoc(Handle(plain)), 1);
    EXPECT_EQ(master->MayCloseDoc(Handle(plain)), 1);
    EXPECT_EQ(master->MaySaveDoc(Handle(templ)), 0);
    // Setting the slug changed the document: closing it is refused with the alert.
    ASSERT_TRUE(host.IsModified(templ));
    EXPECT_EQ(master->MayCloseDoc(Handle(templ)), 0);
    // The count covers the whole test, so the refused save before it raised no alert. The only
    // button is OK: the user is told, not asked.
    ASSERT_EQ(alerts.Questions().size(), 1u);
    EXPECT_EQ(alerts.Questions()[0].buttons, IxAlertOk);
    delete master;
}

TEST(AppDocEventReceiverPageLimitTest, TheNewLastPageIsJudgedAgainstTheLimit) {
    struct Case {
        const char *what;
        int32_t first, last, pages;
        int32_t limit, readError;
        int32_t allowed, error, reads;
    };
    // A variant from page 5 to 8 with a limit of 8.
    const std::vector<Case> cases = {
        {"the count unchanged is not read", 5, 8, 4, 8, 0, 1, 0, 0},
        {"one page more ends at 9", 5, 8, 5, 8, 0, 0, 0, 1},
        {"fewer pages", 5, 8, 3, 8, 0, 1, 0, 1},
        {"no limit", 5, 8, 40, -1, 0, 1, 0, 1},
        {"exactly at the limit", 5, 7, 4, 8, 0, 1, 0, 1},
        {"a failed read does not block the save", 5, 8, 5, 8, 0x70019, 1, 0x70019, 1},
        {"a failed read does not block a smaller one", 5, 8, 2, 8, 0x70019, 1, 0x70019, 1},
    };
    for (const Case &c : cases) {
        // A new source for each case, so the read counter starts at zero.
        FixedPageLimit source;
        source.value = c.limit;
        source.error = c.readError;
        int32_t error = -1;
        EXPECT_EQ(AppDocEventReceiver::PageCountAllowed(c.first, c.last, c.pages, &source, dokKeyObj(), error),
                  c.allowed)
            << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(source.reads, c.reads) << c.what;
    }
    int32_t error = -1;
    // Without a source there is nothing to judge against: even 40 pages pass, and the error is set
    // to 0.
    EXPECT_EQ(AppDocEventReceiver::PageCountAllowed(5, 8, 40, nullptr, dokKeyObj(), error), 1);
    EXPECT_EQ(error, 0);
}

// The file server as the save-as sees it: one local file per version, a store that can fail.
class VersionFiles : public IDocumentFileMgr {
public:
    explicit VersionFiles(std::string folder) : m_folder(std::move(folder)) {}
    int32_t GetClassId() const override { return 0; }
    int32_t HashValue() const override { return 0; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }

    ZTWPath GetPath(int32_t key, int32_t type, int32_t version, int32_t, int32_t) override {
        std::u16string text;
        // Uses the same name as Local(), so a file the test creates under that name is the one
        // this path leads to.
        EXPECT_TRUE(psys::MapToWindowsPath(Local(key, type, version), text));
        return ZTWPath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
    }
    int32_t Put(int32_t key, int32_t type, const ZTWPath &path, int32_t version, int32_t, int32_t, int32_t,
                int32_t dokkeyi, int32_t kavkeyi) override {
        // Recorded before the error is returned, so a refused store still counts as one. Whether
        // the file exists is checked at the moment of the call.
        stored.push_back({key, type, version, dokkeyi, kavkeyi, path.Exists()});
        return putError;
    }
    std::string Local(int32_t key, int32_t type, int32_t version) const {
        return m_folder + "/" + std::to_string(key) + "_" + std::to_string(type) + "_v" + std::to_string(version);
    }

    struct Store {
        int32_t key, type, version, dokkeyi, kavkeyi;
        bool fromExistingFile;
        bool operator==(const Store &) const = default;
    };
    std::vector<Store> stored;
    int32_t putError = 0;

private:
    std::string m_folder;
};

TEST(AppDocEventReceiverVersionTest, TheDocumentBelievesTheTargetVersionStoredOnlyWhenItWas) {
    struct Case {
        const char *what;
        bool currentFileExists;
        int32_t putError;
        int32_t result;
        int16_t savedAfter;
        size_t stores;
    };
    // Version 3 is the local one, 4 the target.
    const std::vector<Case> cases = {
        {"stored", true, 0, 0, 4, 1},
        {"no local file of the current version", false, 0, 0x7000D, 3, 0},
        {"the file server refuses", true, 0x70014, 0x70014, 3, 1},
    };
    for (const Case &c : cases) {
        // Each case gets its own folder, so the file written for the first cannot serve the
        // second, which needs it to be missing.
        testsupport::TempFolder folder{"app-doc-versions"};
        VersionFiles files(folder.Path());
        files.putError = c.putError;
        // The stream is a temporary and closes at the end of its statement, so the file is
        // complete before the store starts.
        if (c.currentFileExists)
            std::ofstream(files.Local(600, 0, 3)) << "layout";
        // Goes in as the current version, 3, and comes back as 4 only after a successful store.
        // With a missing local file the call ends with 0x7000D before Put is reached; with a
        // refusal Put's own error comes back. In both cases it stays 3.
        int16_t saved = 3;
        EXPECT_EQ(AppDocEventReceiver::StoreTargetVersion(files, 600, 1000, 101, 4, saved), c.result) << c.what;
        EXPECT_EQ(saved, c.savedAfter) << c.what;
        ASSERT_EQ(files.stored.size(), c.stores) << c.what;
        if (c.stores) {
            // The store goes under target version 4, and the final true says that the path handed
            // to Put led to an existing file.
            EXPECT_EQ(files.stored[0], (VersionFiles::Store{600, 0, 4, 1000, 101, true})) << c.what;
        }
    }
}

} // namespace app_doc_event_receiver_test
