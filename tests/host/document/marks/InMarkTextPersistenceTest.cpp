// A mark in a saved document: its two owned items, read back from the file, keep their own data
// (the disk page their host base streams) beside their partners and the mark's record.
#include <gtest/gtest.h>

#include "tests/host/document/marks/MarkHost.h"
#include "tests/support/TempFolder.h"

namespace in_mark_text_persistence_test {

using markhost::MarkHost;
using markhost::MarkPair;
using markhost::StorageHost;

// Gives -1 for an item that can't be queried, so a lost item fails the page checks below instead
// of being dereferenced.
int32_t DiskPageOf(IDataBase *db, UID item) {
    InterfacePtr<IOwnedItem> owned(StorageHost::Query<IOwnedItem>(db, item));
    return owned ? owned->GetDiskPage() : -1;
}

TEST(InMarkTextPersistenceTest, ASavedMarksItemsKeepTheirDataWhenTheDocumentIsOpenedAgain) {
    testsupport::TempFolder folder("mark-items");
    ASSERT_TRUE(folder.Ok());
    MarkHost host;
    UID story = kInvalidUID;
    IDataBase *db = host.Document(u"alpha beta gamma", &story);
    ASSERT_NE(db, nullptr);
    const ZTBuffer record = MarkHost::Record({0, 0, 0, 2, 9, 9});
    // Type 2, start 6, length 4 covers "beta", so the reopened mark must span 6 to 10.
    ASSERT_EQ(MarkHost::CreateMark(db, story, 2, 6, 4, record), 0);
    const std::vector<MarkPair> made = MarkHost::Marks(db, story, 2);
    ASSERT_EQ(made.size(), 1u);
    const MarkPair mark = made.front();
    {
        // The block ends the life of both interface pointers before the document is saved and
        // closed.
        InterfacePtr<IOwnedItem> start(StorageHost::Query<IOwnedItem>(db, mark.start));
        InterfacePtr<IOwnedItem> end(StorageHost::Query<IOwnedItem>(db, mark.end));
        ASSERT_TRUE(start && end);
        // The two items get different pages, so a swap or a value shared between partners would
        // show after reopening.
        start->SetDiskPage(3);
        end->SetDiskPage(4);
    }
    // Taken before the close, because db can't be read afterwards. From there on only plain
    // values, the UIDs, these bytes and the path, carry over to the reopened document, and the
    // checks rely on the UIDs staying the same.
    const std::vector<uint8_t> data = MarkHost::Data(db, mark.start);
    const std::string path = folder.Local("marks.doc");
    ASSERT_TRUE(host.host.driver.SaveAs(db, path));
    ASSERT_TRUE(host.host.driver.Close(db));

    std::string error;
    IDataBase *reopened = host.host.driver.Open(path, &error);
    ASSERT_NE(reopened, nullptr) << error;
    const std::vector<MarkPair> read = MarkHost::Marks(reopened, story, 2);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.front().start, mark.start);
    EXPECT_EQ(read.front().end, mark.end);
    EXPECT_EQ(read.front().startIndex, 6);
    EXPECT_EQ(read.front().endIndex, 10);
    EXPECT_EQ(MarkHost::Data(reopened, mark.start), data);
    EXPECT_EQ(DiskPageOf(reopened, mark.start), 3);
    EXPECT_EQ(DiskPageOf(reopened, mark.end), 4);
    EXPECT_TRUE(host.host.driver.Close(reopened));
}

} // namespace in_mark_text_persistence_test
