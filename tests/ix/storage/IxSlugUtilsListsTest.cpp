// One slug set on every handle of a list: in list order, the first failure ending it, and the
// records of single items and tables passed on to the host.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "tests/support/ScopedSlot.h"

namespace ix_slug_utils_lists_test {

// Items from id 10 on refuse with 0x90000 + id; every write is recorded with its kind.
std::vector<int64_t> written;

// The write is recorded before the id is judged, so a refused handle still leaves its entry. Item
// 12 with kind 1 appends 1012 and returns 0x90000 + 12 = 0x9000C.
int32_t Write(const IxUIDRef &item, int64_t kind) {
    written.push_back(kind * 1000 + item.GetId());
    return item.GetId() >= 10 ? 0x90000 + static_cast<int32_t>(item.GetId()) : 0;
}
int32_t OnItems(const IxUIDRef &item, IxStorageData &) {
    return Write(item, 1);
}
int32_t OnTable(const IxUIDRef &item, IxStorageData &) {
    return Write(item, 2);
}

// Fills just the two setters, the only routines that the list test reaches.
IxSlugUtilsHost Host() {
    IxSlugUtilsHost host;
    host.setSlugOnItems = &OnItems;
    host.setTableSlug = &OnTable;
    return host;
}

TEST(IxSlugUtilsListsTest, EveryHandleIsWrittenInOrderUntilOneFails) {
    testsupport::ScopedSlot<IxSlugUtilsHost> slot{IxSlugUtilsHostSlot, Host};
    struct Case {
        std::vector<int64_t> items;
        int32_t result;
        std::vector<int64_t> items1, tables;
    };
    // In the last case 12 is the first id that refuses, so its entry is the last one and 3 is
    // never reached. The empty list calls no routine and gives 0.
    const Case cases[] = {
        {{}, 0, {}, {}},
        {{1, 2, 3}, 0, {1001, 1002, 1003}, {2001, 2002, 2003}},
        {{1, 12, 3}, 0x9000C, {1001, 1012}, {2001, 2012}},
    };
    IxBoxNameSlug slug(ZTWString(u"Box"), 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.items.size());
        IxUIDRefList items;
        for (int64_t id : c.items)
            ASSERT_EQ(items.Add(IxUIDRef(1, id)), 0);
        // Both setters append to the same vector, so it has to be emptied before each of the two
        // calls.
        written.clear();
        EXPECT_EQ(IxSlugUtils::SetSlugOnList(items, slug), c.result);
        EXPECT_EQ(written, c.items1);
        written.clear();
        EXPECT_EQ(IxSlugUtils::SetTableSlugOnList(items, slug), c.result);
        EXPECT_EQ(written, c.tables);
    }
}

// Reading without a host gives 0, while writing gives the error 0x70019, so a caller can tell that
// a slug was not stored.
TEST(IxSlugUtilsListsTest, WithoutTheHostNothingIsReadOrWritten) {
    testsupport::ScopedSlot<IxSlugUtilsHost> slot{IxSlugUtilsHostSlot};
    IxBoxNameSlug slug(ZTWString(u"Box"), 1);
    const IxUIDRef item(1, 4);
    EXPECT_EQ(IxSlugUtils::GetSlugUnchecked(item, slug), 0);
    EXPECT_EQ(IxSlugUtils::GetTableSlug(item, slug), 0);
    EXPECT_EQ(IxSlugUtils::SetSlug(item, slug), 0x70019);
    EXPECT_EQ(IxSlugUtils::SetTableSlug(item, slug), 0x70019);
    // The list needs a handle to show the error: the empty list in the test above gives 0.
    IxUIDRefList items;
    ASSERT_EQ(items.Add(item), 0);
    EXPECT_EQ(IxSlugUtils::SetSlugOnList(items, slug), 0x70019);
    EXPECT_EQ(IxSlugUtils::SetTableSlugOnList(items, slug), 0x70019);
}

} // namespace ix_slug_utils_lists_test
