// Records on page items through the host's document life: saved into the document file and read
// back, copied with their items into another document, and a newer program's container kept byte
// for byte through a save.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "host/core/InLayObjUtils.h"
#include "host/core/InSlugUtils.h"
#include "platform/hostsim/io/DocumentFile.h"
#include "platform/hostsim/sdk/IDatabaseObserver.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace storagetest;

// The saved bytes of one implementation of one object, read through SQLite itself.
std::vector<uint8_t> SavedBytes(const std::string &path, UID uid, ImplementationID impl) {
    std::vector<uint8_t> out;
    sqlite3 *db = nullptr;
    // The checks here are EXPECT_ because gtest's ASSERT_ macros need a function that returns
    // void. The file is opened read-only, so a test that still has the document open in the host
    // can look without changing the file.
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt *statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT data FROM impls WHERE uid = ?1 AND impl_id = ?2", -1, &statement, nullptr),
              SQLITE_OK);
    sqlite3_bind_int64(statement, 1, uid);
    sqlite3_bind_int64(statement, 2, impl);
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto *bytes = static_cast<const uint8_t *>(sqlite3_column_blob(statement, 0));
        // SQLite owns the column's memory and gives it up at the finalize below, so the bytes are
        // copied out first.
        out.assign(bytes, bytes + sqlite3_column_bytes(statement, 0));
    } else {
        ADD_FAILURE() << "no saved data of UID " << uid << " implementation " << std::hex << impl;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return out;
}

// As the program that wrote them would store them: with the checksum that fits them.
void SetSavedBytes(const std::string &path, UID uid, ImplementationID impl, const std::vector<uint8_t> &bytes) {
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt *statement = nullptr;
    // The row's iid goes into the checksum along with the UID, the implementation and the bytes,
    // so it is read before the row is changed.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT iid FROM impls WHERE uid = ?1 AND impl_id = ?2", -1, &statement, nullptr),
              SQLITE_OK);
    sqlite3_bind_int64(statement, 1, uid);
    sqlite3_bind_int64(statement, 2, impl);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    const auto iid = static_cast<PMIID>(sqlite3_column_int64(statement, 0));
    // Finalized before the pointer is used again: a statement left open would leak, and
    // sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(statement);
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE impls SET data = ?3, checksum = ?4 WHERE uid = ?1 AND impl_id = ?2", -1,
                                 &statement, nullptr),
              SQLITE_OK);
    sqlite3_bind_int64(statement, 1, uid);
    sqlite3_bind_int64(statement, 2, impl);
    sqlite3_bind_blob(statement, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 4, hostsim::DocumentFile::DataChecksum(uid, impl, iid, bytes.data(), bytes.size()));
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    // An UPDATE that matches no row also ends with SQLITE_DONE, so the count of changed rows is
    // what shows that the bytes were replaced.
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// Two grouped frames, with records 901 and 902 on a and one record 901 on b. Each test begins from
// a new document with these three records.
class InSlugPersistenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        doc = host.driver.NewDocument("Records");
        ASSERT_NE(doc, nullptr);
        layer = host.driver.LayerOf(doc);
        a = host.driver.Frame(doc, layer, PMRect(10, 10, 60, 60));
        b = host.driver.Frame(doc, layer, PMRect(100, 10, 150, 60));
        group = host.driver.Group(doc, {a, b});
        ASSERT_NE(group, kInvalidUID);
        // The arguments are type, key and flag. Type 901 is on both frames with different keys, 11
        // and 21, so records that ended up on the wrong frame would show.
        KeySlug first(901, 11), second(902, 12, 2), other(901, 21);
        ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(doc, a), first), 0);
        ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(doc, a), second), 0);
        ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(doc, b), other), 0);
    }

    // Gives -1 when the item has no readable record of the type; the keys written in these tests
    // are all positive, so the two can't be confused.
    int32_t KeyOf(IDataBase *db, UID item, int32_t type) {
        KeySlug read(type);
        return InSlugUtils::ReadSlug(StorageHost::Handle(db, item), read) ? read.key : -1;
    }

    // Members are destroyed in reverse order, so the host goes before the folder that holds its
    // document files; some tests end with a reopened document still open.
    testsupport::TempFolder folder{"slugs"};
    StorageHost host;
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID, a = kInvalidUID, b = kInvalidUID, group = kInvalidUID;
};

TEST_F(InSlugPersistenceTest, RecordsAreSavedAndReadBackWithTheirItems) {
    const auto recordsA = StorageHost::Records(doc, a);
    const auto recordsB = StorageHost::Records(doc, b);
    const UID storage = StorageHost::ItemOf(doc, a)->GetStorageUID();
    const std::string path = folder.Local("records.doc");
    ASSERT_TRUE(host.driver.SaveAs(doc, path));
    // The container as this program writes it: version 1, two records.
    const std::vector<uint8_t> saved = SavedBytes(path, storage, hostid::kImpl_AD066);
    // A shorter container has to end the test here, since begin() + 4 would run past its end.
    ASSERT_GE(saved.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(saved.begin(), saved.begin() + 4), (std::vector<uint8_t>{0, 1, 0, 2}));
    ASSERT_TRUE(host.driver.Close(doc));

    std::string error;
    IDataBase *reopened = host.driver.Open(path, &error);
    ASSERT_NE(reopened, nullptr) << error;
    // a and b are still the right UIDs here: saving and reopening keeps the UIDs of the items.
    EXPECT_EQ(StorageHost::Records(reopened, a), recordsA);
    EXPECT_EQ(StorageHost::Records(reopened, b), recordsB);
    EXPECT_EQ(KeyOf(reopened, a, 902), 12);
    EXPECT_EQ(KeyOf(reopened, b, 901), 21);
    InterfacePtr<IInMultyStorageList> list(StorageHost::ListOf(reopened));
    ASSERT_TRUE(list);
    // Counts storage objects, not records: a has two records in one object and b has one in
    // another, so three records make 2.
    EXPECT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetOwner(list->IndexOf(storage)), a);
}

TEST_F(InSlugPersistenceTest, ANewerProgramsContainerSurvivesASaveUnchanged) {
    const UID storage = StorageHost::ItemOf(doc, a)->GetStorageUID();
    const std::string path = folder.Local("newer.doc");
    ASSERT_TRUE(host.driver.SaveAs(doc, path));
    // Closed before the bytes are swapped, so that the Open below reads them from the file and no
    // open document can save over them.
    ASSERT_TRUE(host.driver.Close(doc));
    // The first two bytes are 0, 2 where this program writes 0, 1, which makes this a version 2
    // container.
    const std::vector<uint8_t> newer = {0, 2, 0, 1, 0, 0, 0, 3, 0xC0, 0xFF, 0xEE, 0x42};
    SetSavedBytes(path, storage, hostid::kImpl_AD066, newer);

    std::string error;
    IDataBase *reopened = host.driver.Open(path, &error);
    ASSERT_NE(reopened, nullptr) << error;
    // This program reads no records of it, and writes b's records as its own.
    EXPECT_EQ(KeyOf(reopened, a, 901), -1);
    KeySlug changed(901, 22);
    // The change is made on b, so the save has something to write while a's storage object stays
    // untouched.
    ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(reopened, b), changed), 0);
    ASSERT_TRUE(host.driver.Save(reopened));
    EXPECT_EQ(SavedBytes(path, storage, hostid::kImpl_AD066), newer);
    EXPECT_EQ(KeyOf(reopened, b, 901), 22);
}

TEST_F(InSlugPersistenceTest, RecordsFollowTheirItemsIntoAnotherDocument) {
    IDataBase *target = host.driver.NewDocument("Target");
    ASSERT_NE(target, nullptr);
    // The observer registered at start-up, as the start-up command does.
    InterfacePtr<ISessionDatabaseSource> workspace(host.driver.Session(), ISessionDatabaseSource::kDefaultIID);
    IDataBase *session = workspace->GetDataBase();
    InterfacePtr<IDatabaseObserver> observer(
        static_cast<IDatabaseObserver *>(session->Instantiate(session->GetRootUID(), hostid::kInterface_AD030)));
    ASSERT_TRUE(observer);
    session->AttachObserver(observer.get());

    // The count of failures below must cover the copy and paste alone, not the set-up.
    host.log.ClearLines();
    ASSERT_TRUE(host.driver.Copy(doc, {group}));
    const UIDList pasted = host.driver.Paste(target, host.driver.LayerOf(target));
    ASSERT_EQ(pasted.Length(), 1);
    // No record command failed on the way, in the scrap or in the target.
    EXPECT_EQ(host.log.Count("failed"), 0) << host.log.All();
    IxUIDRefList members;
    // The copies have UIDs of their own in the target, so they are found through the pasted group.
    // Their records are compared below by position, which relies on the members coming back in
    // grouping order, a then b.
    InLayObjUtils::ExpandItem(StorageHost::Handle(target, pasted.At(0)), members, 1);
    ASSERT_EQ(members.GetCount(), 2);
    const UID copyA = IxUIDRefToUIDRef(*members.GetAt(0)).GetUID();
    const UID copyB = IxUIDRefToUIDRef(*members.GetAt(1)).GetUID();
    EXPECT_EQ(StorageHost::Records(target, copyA), StorageHost::Records(doc, a));
    EXPECT_EQ(StorageHost::Records(target, copyB), StorageHost::Records(doc, b));
    // Each copy has a storage object of its own in the target's list.
    const UID storageA = StorageHost::ItemOf(target, copyA)->GetStorageUID();
    const UID storageB = StorageHost::ItemOf(target, copyB)->GetStorageUID();
    EXPECT_NE(storageA, kInvalidUID);
    EXPECT_NE(storageB, kInvalidUID);
    EXPECT_NE(storageA, storageB);
    // Each copy's UID list names its own storage object once, and the target lists both.
    for (auto [copy, storage] : {std::pair{copyA, storageA}, std::pair{copyB, storageB}}) {
        InterfacePtr<IItemUIDRoster> uids(StorageHost::Query<IItemUIDRoster>(target, copy));
        ASSERT_TRUE(uids);
        // Length 1 together with Contains rules out a second entry, such as a UID carried over
        // from the source.
        EXPECT_EQ(uids->Length(), 1);
        EXPECT_TRUE(uids->Contains(storage));
    }
    InterfacePtr<IInMultyStorageList> list(StorageHost::ListOf(target));
    EXPECT_EQ(list->GetCount(), 2);
    // The source keeps its own.
    EXPECT_EQ(KeyOf(doc, a, 901), 11);

    session->DetachObserver(observer.get());
}

} // namespace
