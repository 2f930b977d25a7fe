// Host page items read through the framework into a layout object and a box, with page numbers
// counted from 1, and what comes back without the host.
#include <gtest/gtest.h>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "host/core/InLayoutUtils.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "tests/host/StoryRangeDoc.h"
#include "tests/host/values/layout/PageItemFixtures.h"

namespace ix_lay_obj_utils_boxes_host_test {

using Doc = hosttest::StoryRangeDoc;

TEST(IxLayObjUtilsBoxesHostTest, ABoxIsPlacedAndItemsAreReadIntoALayoutObjectAndABox) {
    Doc t;
    // The box family goes into its slot before any IxBox is made, so that shape gets the host
    // implementation. The null check on GetImpl has to come before the casts to IxBoxInImpl that
    // rely on it.
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    // A 60 x 40 box placed through the framework at a point of the first page.
    IxBox shape(1);
    ASSERT_NE(shape.GetImpl(), nullptr);
    ASSERT_EQ(static_cast<IxBoxInImpl *>(shape.GetImpl())
                  ->SetShape(ZTRealRect(0, 0, 60, 40), IxBoxInImpl::kGraphicContent, IxBoxInImpl::kRectangle),
              0);
    // The point given to PutBox is the page's origin plus (200, 50), so the placed left edge is
    // compared with origin.x + 200 and not with 200 alone.
    ZTRealPoint origin;
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(t.Ref(t.host.Pages(t.doc, t.host.Spreads(t.doc)[0])[0]), origin), 0);
    IxUIDRef graphic;
    ASSERT_EQ(IxLayObjUtils::PutBox(t.Document(), shape, 0, 1, ZTRealPoint(origin.x + 200, origin.y + 50), &graphic),
              0);
    ASSERT_FALSE(graphic.IsNull());
    ZTRealRect placed;
    ASSERT_EQ(InLayoutUtils::GetItemBounds(graphic, placed), 0);
    EXPECT_NEAR(placed.left, origin.x + 200, 1e-6);
    EXPECT_NEAR(placed.right - placed.left, 60, 1e-6);

    IxUIDRefList items;
    ASSERT_EQ(items.Add(t.Ref(t.frame)), 0);
    ASSERT_EQ(items.Add(graphic), 0);
    IxLayObj layObj(1);
    auto *impl = static_cast<IxLayObjInImpl *>(layObj.GetImpl());
    ASSERT_NE(impl, nullptr);
    // A leftover item put in beforehand. If GetLayObj added to the object without emptying it, the
    // page item count below would be 3 and not 2.
    ASSERT_EQ(impl->pageItems.AddCopy(pageitemfixtures::Frame(1, 0, 0, 5, 5)), 0);
    IxUIDRefList first, second;
    // The second output list also starts with an entry, so its count of 0 afterwards shows that it
    // was cleared and not merely left untouched.
    ASSERT_EQ(second.Add(graphic), 0);
    ASSERT_EQ(IxLayObjUtils::GetLayObj(items, layObj, 1, 0, &first, &second), 0);
    // The object was emptied first: the two items and the text frame's story.
    EXPECT_EQ(impl->pageItems.GetCount(), 2);
    EXPECT_EQ(impl->stories.GetCount(), 1);
    EXPECT_EQ(first.GetCount(), 2);
    EXPECT_EQ(second.GetCount(), 0);

    // The box read back: its size, page 0 for page numbers 1 and below.
    for (int32_t pageNumber : {1, 0, -3}) {
        SCOPED_TRACE(pageNumber);
        IxBox box(1);
        ASSERT_EQ(IxLayObjUtils::GetBox(graphic, box, pageNumber), 0);
        ZTRealRect bounds;
        // Starts at -1, a value the test does not expect, so page 0 must really have been written.
        // Number 1 becomes index 0, and 0 and -3 give 0 as well, not a negative index.
        int32_t page = -1;
        static_cast<IxBoxInImpl *>(box.GetImpl())->GetBounds(bounds, &page);
        EXPECT_NEAR(bounds.right - bounds.left, 60, 1e-6);
        EXPECT_NEAR(bounds.bottom - bounds.top, 40, 1e-6);
        EXPECT_EQ(page, 0);
    }
}

TEST(IxLayObjUtilsBoxesHostTest, WithoutTheHostNothingIsReadOrPlaced) {
    Doc t;
    // Made after the document fixture, so the slot is empty by the time the calls below run,
    // although the document itself exists.
    testsupport::ScopedSlot<IxLayObjUtilsHost> none{IxLayObjUtilsHostSlot};
    IxUIDRefList items, first;
    ASSERT_EQ(items.Add(t.Ref(t.frame)), 0);
    // Given an entry so that the count of 0 below shows the output list is cleared even when the
    // call fails.
    ASSERT_EQ(first.Add(t.Ref(t.frame)), 0);
    IxLayObj layObj(1);
    EXPECT_EQ(IxLayObjUtils::GetLayObj(items, layObj, 1, 0, &first, nullptr), 0x70019);
    EXPECT_EQ(first.GetCount(), 0);
    IxBox box;
    EXPECT_EQ(IxLayObjUtils::GetBox(t.Ref(t.frame), box, 1), 0x70019);
    // A handle that is not null to begin with; finding it null afterwards means the failed PutBox
    // reset it, so a caller is not left with a stale item.
    IxUIDRef made(1, 1);
    EXPECT_EQ(IxLayObjUtils::PutBox(t.Document(), box, 0, 1, ZTRealPoint(0, 0), &made), 0x70019);
    EXPECT_TRUE(made.IsNull());
    IxUIDRefList created;
    EXPECT_EQ(IxLayObjUtils::PutLayObj(t.Document(), layObj, 0, 1, ZTRealPoint(0, 0), nullptr, created), 0x70019);
}

} // namespace ix_lay_obj_utils_boxes_host_test
