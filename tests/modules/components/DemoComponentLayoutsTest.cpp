// The demo database's stored component layouts: each layout file became a blo row of blob type 2
// that reads back into the host's layout value, and its component's komchki is that value's
// checksum.
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTStruct.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "tests/support/SqliteFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace demo_component_layouts_test {

struct Stored {
    int32_t component;
    int32_t pageItems;
    int32_t members;
    int32_t stories;
    // The group member that is a picture box (-1: none); it reads back as a graphic frame.
    int32_t pictureMember;
};

class DemoComponentLayoutsTest : public testing::TestWithParam<Stored> {};

TEST_P(DemoComponentLayoutsTest, TheBlobReadsBackAndItsChecksumIsTheComponents) {
    const Stored &c = GetParam();
    testsupport::sqlitefile::Use file(VESK_DEMO_DB);
    ASSERT_NE(file.Db(), nullptr);
    sqlite3_stmt *st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(file.Db(),
                                 "SELECT b.bloblob, k.komchki FROM blo b, kom k WHERE b.bloobjkeyi = ?1 AND "
                                 "b.blotyps = 2 AND b.blokavkeyi = 19100200 AND k.komkeyi = b.bloobjkeyi AND "
                                 "k.komkavkeyi = b.blokavkeyi",
                                 -1, &st, nullptr),
              SQLITE_OK);
    sqlite3_bind_int(st, 1, c.component);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW) << c.component;
    ZTBinary blob;
    ASSERT_EQ(blob.SetData(static_cast<const uint8_t *>(sqlite3_column_blob(st, 0)),
                           static_cast<uint32_t>(sqlite3_column_bytes(st, 0))),
              0);
    const uint32_t checksum = static_cast<uint32_t>(sqlite3_column_int(st, 1));
    sqlite3_finalize(st);
    IxLayObjInImpl layout;
    ASSERT_EQ(ReadObjectFromBlob(blob, *layout.GetData()), 0);
    EXPECT_EQ(layout.pageItems.GetCount(), c.pageItems);
    if (c.pageItems > 0) {
        EXPECT_EQ(layout.pageItems.GetAt(0)->members.GetCount(), c.members);
        if (c.pictureMember >= 0 && c.pictureMember < layout.pageItems.GetAt(0)->members.GetCount())
            EXPECT_TRUE(layout.pageItems.GetAt(0)->members.GetAt(c.pictureMember)->IsGraphicFrame());
    }
    EXPECT_EQ(layout.stories.GetCount(), c.stories);
    EXPECT_NE(checksum, 0u);
    EXPECT_EQ(layout.GetData()->GetChecksum(), checksum);
}

// The group of a text frame and a picture box, the copy text box, its copy text and the text
// component.
INSTANTIATE_TEST_SUITE_P(Components, DemoComponentLayoutsTest,
                         testing::Values(Stored{19101001, 1, 2, 1, 1}, Stored{19101003, 1, 0, 1, -1},
                                         Stored{19101004, 1, 0, 1, -1}, Stored{19101006, 1, 0, 1, -1}));

} // namespace demo_component_layouts_test
