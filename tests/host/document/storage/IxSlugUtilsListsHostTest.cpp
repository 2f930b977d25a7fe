// Slugs set on lists of host page items (a group's members included) and read back through the
// framework's single-item and unchecked readers.
#include <gtest/gtest.h>

#include "base/core/string/ZTWString.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ScopedSlot.h"

namespace ix_slug_utils_lists_host_test {

using storagetest::StorageHost;

TEST(IxSlugUtilsListsHostTest, AListsItemsAndGroupMembersGetTheSlug) {
    StorageHost host;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    IDataBase *doc = host.driver.NewDocument("slugs");
    const UID layer = host.driver.LayerOf(doc);
    const UID single = host.driver.Frame(doc, layer, PMRect(0, 0, 10, 10));
    const UID memberA = host.driver.Frame(doc, layer, PMRect(20, 0, 30, 10));
    const UID memberB = host.driver.Frame(doc, layer, PMRect(40, 0, 50, 10));
    const UID group = host.driver.Group(doc, {memberA, memberB});
    const UID other = host.driver.Frame(doc, layer, PMRect(60, 0, 70, 10));
    ASSERT_NE(group, kInvalidUID);
    IxUIDRefList items;
    ASSERT_EQ(items.Add(StorageHost::Handle(doc, single)), 0);
    ASSERT_EQ(items.Add(StorageHost::Handle(doc, group)), 0);
    IxBoxNameSlug slug(ZTWString(u"Tagged"), 2);
    ASSERT_EQ(IxSlugUtils::SetSlugOnList(items, slug), 0);

    struct Case {
        UID item;
        bool tagged;
    };
    for (const Case &c : {Case{single, true}, Case{memberA, true}, Case{memberB, true}, Case{other, false}}) {
        SCOPED_TRACE(c.item);
        IxBoxNameSlug read;
        EXPECT_EQ(IxSlugUtils::GetSlug(StorageHost::Handle(doc, c.item), read), c.tagged ? 1 : 0);
        EXPECT_EQ(read.GetName(), c.tagged ? ZTWString(u"Tagged") : ZTWString());
    }
    // A group itself reads nothing through the single-item reader; the unchecked one reads any item.
    IxBoxNameSlug onGroup(ZTWString(u"Whole"), 0);
    ASSERT_EQ(IxSlugUtils::SetSlug(StorageHost::Handle(doc, group), onGroup), 0);
    IxBoxNameSlug read;
    EXPECT_EQ(IxSlugUtils::GetSlug(StorageHost::Handle(doc, group), read), 0);
    EXPECT_EQ(IxSlugUtils::GetSlugUnchecked(StorageHost::Handle(doc, group), read), 1);
    EXPECT_EQ(read.GetName(), ZTWString(u"Whole"));
    // Page items that are no tables take no table slug.
    EXPECT_EQ(IxSlugUtils::GetTableSlug(StorageHost::Handle(doc, single), read), 0);
}

} // namespace ix_slug_utils_lists_host_test
