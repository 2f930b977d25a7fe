// Records that follow a page item the host copies: the copy hook of the storage object records the
// source in the destination, and the database observer gives the records to the first new page
// item of the source's class.
#include <gtest/gtest.h>

#include "host/document/storage/InMultyStorageScrapItem.h"
#include "ix/objects/IxSessionSettings.h"
#include "platform/hostsim/sdk/IDatabaseObserver.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ScopedSetting.h"

namespace {

using namespace storagetest;

class InDatabaseObserverTest : public ::testing::Test {
protected:
    void SetUp() override {
        source = host.Document();
        target = host.Document();
        ASSERT_TRUE(source && target);
        frame = StorageHost::Item(source);
        for (int32_t key : {1, 2, 3}) {
            KeySlug slug(900 + key, key);
            ASSERT_EQ(StorageHost::Run(StorageHost::ItemOf(source, frame)->CreateAddCmd(Bytes(slug))), 0);
        }
        storage = StorageHost::ItemOf(source, frame)->GetStorageUID();
        ASSERT_NE(storage, kInvalidUID);
        InterfacePtr<ISessionDatabaseSource> workspace(host.driver.Session(), ISessionDatabaseSource::kDefaultIID);
        IDataBase *sessionDb = workspace ? workspace->GetDataBase() : nullptr;
        ASSERT_NE(sessionDb, nullptr);
        observer.reset(static_cast<IDatabaseObserver *>(
            sessionDb->Instantiate(sessionDb->GetRootUID(), hostid::kInterface_AD030)));
        ASSERT_TRUE(observer);
        // Registered with the session database as at start-up: it hears every document's new objects.
        sessionDb->AttachObserver(observer.get());
        session = sessionDb;
    }
    void TearDown() override {
        if (observer)
            session->DetachObserver(observer.get());
    }
    InterfacePtr<ICmdItemRefData> Pending(IDataBase *db) {
        return StorageHost::Query<ICmdItemRefData>(db, db->GetRootUID(), hostid::kInterface_AD025);
    }
    // What the host does when it has copied the storage object into the target.
    void CopiedIntoTarget() {
        InterfacePtr<IScrapItem> scrap(StorageHost::Query<IScrapItem>(source, storage));
        ASSERT_TRUE(scrap);
        scrap->AfterCopy(target, kInvalidUID);
    }

    StorageHost host;
    IDataBase *source = nullptr;
    IDataBase *target = nullptr;
    UID frame = kInvalidUID;
    UID storage = kInvalidUID;
    IDataBase *session = nullptr;
    InterfacePtr<IDatabaseObserver> observer;
};

TEST_F(InDatabaseObserverTest, TheFirstNewItemOfTheSourcesClassTakesTheRecordsInOrder) {
    CopiedIntoTarget();
    testsupport::ScopedSetting log(IxSettings().commandLog, 1);
    host.log.ClearLines();
    EXPECT_EQ(Pending(target)->GetRef(), UIDRef(source, storage));

    // A group is not of the source's class: the records wait.
    const UID group = StorageHost::Item(target, hostid::kClass_401);
    EXPECT_TRUE(StorageHost::Records(target, group).empty());
    EXPECT_EQ(Pending(target)->GetRef(), UIDRef(source, storage));

    const UID copy = StorageHost::Item(target);
    EXPECT_EQ(StorageHost::Records(target, copy), StorageHost::Records(source, frame));
    EXPECT_EQ(StorageHost::Records(target, copy).size(), 3u);
    EXPECT_NE(StorageHost::ItemOf(target, copy)->GetStorageUID(), kInvalidUID);
    EXPECT_EQ(Pending(target)->GetRef().GetUID(), kInvalidUID);
    // One logged add command per record.
    EXPECT_EQ(host.log.LinesWith("START COMMAND: ").size(), 3u);
    EXPECT_EQ(host.log.LinesWith("END COMMAND: ").size(), 3u);
    log.Set(log.Saved());

    // Consumed: the next new frame gets nothing.
    const UID next = StorageHost::Item(target);
    EXPECT_TRUE(StorageHost::Records(target, next).empty());
}

TEST_F(InDatabaseObserverTest, ACopyWithinTheSameDatabaseRecordsNothing) {
    InterfacePtr<IScrapItem> scrap(StorageHost::Query<IScrapItem>(source, storage));
    ASSERT_TRUE(scrap);
    scrap->AfterCopy(source, kInvalidUID);
    EXPECT_EQ(Pending(source)->GetRef().GetUID(), kInvalidUID);
}

TEST_F(InDatabaseObserverTest, ASourceWithoutRecordsStaysPending) {
    // A second item's storage object emptied behind the commands' back.
    const UID other = StorageHost::Item(source);
    KeySlug slug(901, 1);
    ASSERT_EQ(StorageHost::Run(StorageHost::ItemOf(source, other)->CreateAddCmd(Bytes(slug))), 0);
    const UID emptied = StorageHost::ItemOf(source, other)->GetStorageUID();
    InterfacePtr<IInMultyStorageData> data(StorageHost::Query<IInMultyStorageData>(source, emptied));
    data->Clear();
    Pending(target)->Set(UIDRef(source, emptied));

    const UID copy = StorageHost::Item(target);
    EXPECT_TRUE(StorageHost::Records(target, copy).empty());
    EXPECT_EQ(Pending(target)->GetRef(), UIDRef(source, emptied));
}

TEST_F(InDatabaseObserverTest, TheDeleteHookNeedsAnOwnerWithRecords) {
    InterfacePtr<IScrapItem> scrap(StorageHost::Query<IScrapItem>(source, storage));
    // The owner's records side exists; the command is the layout message command's, when it is there.
    ICommand *command = scrap->CreateDeleteCommand(nullptr);
    if (GetObjectModelInstance()->IsClassKnown(hostid::kClass_AD032)) {
        ASSERT_NE(command, nullptr);
        EXPECT_TRUE(command->GetItemListReference(0).IsEmpty());
        EXPECT_EQ(command->GetItemListReference(0).GetDataBase(), source);
        command->Release();
    } else {
        EXPECT_EQ(command, nullptr);
    }
    // A storage object that names no owner gives none.
    const UID loose = source->NewUID(hostid::kClass_AD02F);
    InterfacePtr<IScrapItem> looseScrap(StorageHost::Query<IScrapItem>(source, loose));
    ASSERT_TRUE(looseScrap);
    EXPECT_EQ(looseScrap->CreateDeleteCommand(nullptr), nullptr);
}

} // namespace

namespace {

TEST(InDatabaseObserverStartTest, TheStartUpCommandRegistersTheObserverWithTheSessionDatabase) {
    storagetest::StorageHost host;
    InterfacePtr<ISessionDatabaseSource> workspace(host.driver.Session(), ISessionDatabaseSource::kDefaultIID);
    auto *session = static_cast<hostsim::HostDataBase *>(workspace->GetDataBase());
    ASSERT_NE(session, nullptr);
    const int32_t before = session->CountObservers();
    ICommand *startup = CmdUtils::CreateCommand(hostid::kClass_AD029);
    ASSERT_NE(startup, nullptr);
    EXPECT_EQ(storagetest::StorageHost::Run(startup), 0);
    EXPECT_EQ(session->CountObservers(), before + 1);
    InterfacePtr<IDatabaseObserver> observer(
        static_cast<IDatabaseObserver *>(session->Instantiate(session->GetRootUID(), hostid::kInterface_AD030)));
    ASSERT_TRUE(observer);
    session->DetachObserver(observer.get());
}

} // namespace
