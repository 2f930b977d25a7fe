// A layout object taken from one document's page, carried through an aic layout-object file and
// placed on another document's page: what is read there equals what was taken, page indexes
// counted from the base page; an object for a page beyond the last lands on the last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InPageUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/graphics/InXPGraphicAttribute.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/InStory.h"
#include "interchange/aic/objects/InXMLInterchange.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxUIDRefList.h"
#include "tests/host/PlacementHost.h"
#include "tests/host/StoryRangeDoc.h"
#include "tests/host/values/layout/PageItemFixtures.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

namespace in_lay_obj_utils_transfer_test {

// Three pages on two spreads (1 and 2 pages) in a document of the fixture's host.
IDataBase *ThreePages(testsupport::HostDriver &host, const std::string &name) {
    IDataBase *db = host.NewDocument(name);
    EXPECT_NE(host.AddSpread(db, 2), kInvalidUID);
    return db;
}

std::vector<UID> PagesOf(testsupport::HostDriver &host, IDataBase *db) {
    std::vector<UID> pages;
    for (UID spread : host.Spreads(db))
        for (UID page : host.Pages(db, spread))
            pages.push_back(page);
    return pages;
}

int32_t PageIndexOf(const IxUIDRef &item) {
    IxLayObjInfo info;
    EXPECT_EQ(InPageUtils::GetItemPageInfo(item, 1, info, 0), 0);
    return info.GetPageNum() - 1;
}

// The kind a page item is written with: 0 a frame without image, 1 a text frame, 2 an image
// frame, 3 a group.
int32_t AicKind(const InPageItem &item) {
    if (!item.imageItem.IsEmpty())
        return 2;
    if (item.members.GetCount() > 0)
        return 3;
    return item.textFrame.IsEmpty() ? 0 : 1;
}

// Item by item what a reader keeps of a page item: its relative page, its bounds on the page,
// its content kind and its members; and the stories' text.
void ExpectSameLayout(IxLayObjInImpl &a, IxLayObjInImpl &b) {
    ASSERT_EQ(a.pageItems.GetCount(), b.pageItems.GetCount());
    for (int32_t i = 0; i < a.pageItems.GetCount(); ++i) {
        SCOPED_TRACE(i);
        const InPageItem &x = *a.pageItems.GetAt(i);
        const InPageItem &y = *b.pageItems.GetAt(i);
        EXPECT_EQ(x.page, y.page);
        EXPECT_EQ(AicKind(x), AicKind(y));
        EXPECT_EQ(x.members.GetCount(), y.members.GetCount());
        ZTRealRect bx, by;
        ASSERT_EQ(x.GetBounds(bx, false), 0);
        ASSERT_EQ(y.GetBounds(by, false), 0);
        EXPECT_NEAR(bx.left, by.left, 1e-3);
        EXPECT_NEAR(bx.top, by.top, 1e-3);
        EXPECT_NEAR(bx.right, by.right, 1e-3);
        EXPECT_NEAR(bx.bottom, by.bottom, 1e-3);
    }
    ASSERT_EQ(a.stories.GetCount(), b.stories.GetCount());
    for (int32_t i = 0; i < a.stories.GetCount(); ++i)
        EXPECT_EQ(a.stories.GetAt(i)->GetThread().GetText(), b.stories.GetAt(i)->GetThread().GetText());
}

// The graphic-attribute values and their writers, as the start-up table gives them.
struct Writers {
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    testsupport::ScopedSlot<InXPGraphicAttributePutFn> listWriter{InXPGraphicAttributePutSlot, InWriteAttributeList};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
};

TEST(InLayObjUtilsTransferTest, ALayoutObjectFromOnePageArrivesOnAnotherDocumentsPageThroughAFile) {
    hosttest::StoryRangeDoc t;
    Writers writers;
    testsupport::TempFolder folder("vesk-layobj");
    ASSERT_TRUE(folder.Ok());

    // The source: a text frame with its story, a graphic frame and a group of two, placed on
    // page 3 (index 2) and taken from there.
    IDataBase *source = ThreePages(t.host, "source");
    ASSERT_EQ(PagesOf(t.host, source).size(), 3u);
    IxLayObjInImpl made;
    ASSERT_EQ(made.AddItemWithStory(pageitemfixtures::TextFrame(1, 11, 20, 30, 220, 130),
                                    pageitemfixtures::Story(u"Placed on page three", {})),
              0);
    ASSERT_EQ(made.pageItems.AddCopy(hosttest::Box(40, 200, 100, 80, 1, u"")), 0);
    ASSERT_EQ(made.pageItems.AddCopy(hosttest::TwoFrameGroup()), 0);
    IxUIDRefList input;
    ASSERT_EQ(InLayObjDocUtils::PutLayObjIntoDoc(UIDRefToIxUIDRef(UIDRef(source, source->GetRootUID())), made, 1, 2,
                                                 nullptr, nullptr, nullptr, &input, nullptr),
              0);
    ASSERT_EQ(input.GetCount(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(PageIndexOf(*input.GetAt(i)), 2);

    IxLayObj taken(1);
    auto *first = static_cast<IxLayObjInImpl *>(taken.GetImpl());
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(InLayObjDocUtils::CollectPageItems(input, *first, 2, 0, nullptr, nullptr), 0);
    ASSERT_EQ(first->pageItems.GetCount(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(first->pageItems.GetAt(i)->page, 0);
    ASSERT_EQ(first->stories.GetCount(), 1);

    const std::string file = folder.Local("layobj.xml");
    ASSERT_EQ(InXMLInterchangeRoutines().layObjToXMLFile(taken, testsupport::PathOf(file), 0, 0), 0);
    IxLayObj carried(1);
    auto *fresh = static_cast<IxLayObjInImpl *>(carried.GetImpl());
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(InXMLInterchangeRoutines().layObjFromXMLFile(testsupport::PathOf(file), carried, 0, 0), 0);

    // Placed on page 2 (index 1) of the target, and read there with that page as base.
    IDataBase *target = ThreePages(t.host, "target");
    const IxUIDRef targetDoc = UIDRefToIxUIDRef(UIDRef(target, target->GetRootUID()));
    IxUIDRefList created;
    ASSERT_EQ(InLayObjDocUtils::PutLayObjIntoDoc(targetDoc, *fresh, 0, 1, nullptr, nullptr, nullptr, &created, nullptr),
              0);
    ASSERT_EQ(created.GetCount(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(PageIndexOf(*created.GetAt(i)), 1);
    IxLayObjInImpl back;
    ASSERT_EQ(InLayObjDocUtils::CollectPageItems(created, back, 1, 0, nullptr, nullptr), 0);
    ExpectSameLayout(*first, back);
    EXPECT_EQ(back.stories.GetAt(0)->GetThread().GetText(), ZTWString(u"Placed on page three"));

    // Asked for a page beyond the last, everything lands on the last page at its own place.
    ASSERT_EQ(InLayObjDocUtils::PutLayObjIntoDoc(targetDoc, *fresh, 0, 7, nullptr, nullptr, nullptr, &created, nullptr),
              0);
    ASSERT_EQ(created.GetCount(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(PageIndexOf(*created.GetAt(i)), 2);
    IxLayObjInImpl last;
    ASSERT_EQ(InLayObjDocUtils::CollectPageItems(created, last, 2, 0, nullptr, nullptr), 0);
    ExpectSameLayout(*first, last);
}

} // namespace in_lay_obj_utils_transfer_test
