// The plug-in's slugs on a page item read back with the item.
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"

#include <cstring>
#include <new>

#include "host/core/InUIDRefConvert.h"
#include "host/values/layout/InPageItem.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "tests/host/document/storage/StorageHost.h"

namespace in_lay_obj_utils_read_slugs_test {

TEST(InLayObjUtilsReadSlugsTest, AnItemsSlugsReadBackInTheirOrderByteForByte) {
    storagetest::StorageHost host;
    IDataBase *doc = host.driver.NewDocument("slugs");
    const UID spread = hostsim::HostLayout::GetSpreads(doc)[0];
    // The frame below is placed from the page's pasteboard bounds and lies inside the page, 10
    // from its top and left edges.
    const PMRect page = hostsim::HostLayout::GetPasteboardBounds(doc, hostsim::HostLayout::GetPages(doc, spread)[0]);
    const UID frame = host.driver.Frame(doc, host.driver.LayerOf(doc),
                                        PMRect(page.Left() + 10, page.Top() + 10, page.Left() + 60, page.Top() + 40));
    const IxUIDRef item = UIDRefToIxUIDRef(UIDRef(doc, frame));
    InPageItem value;
    // The content is written onto the frame that placedRef names, so it has to be set before
    // PutPageItemContent.
    value.placedRef = item;
    for (const char *bytes : {"first slug", "second"}) {
        auto *slug = new (std::nothrow) ZTBuffer;
        ASSERT_NE(slug, nullptr);
        // The length comes from strlen, so the terminating zero is not part of the slug: 10 bytes
        // for the first, 6 for the second.
        ASSERT_EQ(slug->SetData(bytes, static_cast<int32_t>(std::strlen(bytes))), 0);
        ASSERT_EQ(value.AddSlugBuffer(slug), 0);
    }
    ASSERT_EQ(InLayObjDocUtils::PutPageItemContent(ZTRealPoint(), value, nullptr, nullptr), 0);

    InPageItem read;
    ASSERT_EQ(InLayObjDocUtils::ReadPageItem(item, read, 0, 0, 2, nullptr, nullptr), 0);
    ASSERT_EQ(read.GetSlugCount(), 2);
    // Slugs are compared index by index, so two slugs read back in the wrong order would fail
    // although both are there.
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_TRUE(*read.GetSlugAt(i) == *value.GetSlugAt(i)) << i;
}

} // namespace in_lay_obj_utils_read_slugs_test
