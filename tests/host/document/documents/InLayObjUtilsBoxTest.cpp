// One box placed into a document and read back from it.
#include <gtest/gtest.h>

#include <memory>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "tests/host/StoryRangeDoc.h"

namespace in_lay_obj_utils_box_test {

using Doc = hosttest::StoryRangeDoc;

TEST(InLayObjUtilsBoxTest, APlacedBoxReadsBackWithItsShape) {
    Doc t;
    std::unique_ptr<IxBoxInImpl> box(IxBoxInImpl::New());
    ASSERT_EQ(box->SetShape(ZTRealRect(0, 0, 80, 40), IxBoxInImpl::kGraphicContent, IxBoxInImpl::kRectangle), 0);
    const ZTRealPoint at(30, 40);
    IxUIDRef created;
    ASSERT_EQ(InLayObjDocUtils::PutBoxIntoDoc(t.Document(), *box, 0, 0, &at, nullptr, &created, nullptr), 0);
    ASSERT_NE(created, IxUIDRef());

    std::unique_ptr<IxBoxInImpl> back(IxBoxInImpl::New());
    // The receiving box starts as a 5 by 5 oval with content value 0, so a ReadBox that answered 0
    // without filling it would fail the size and shape checks below.
    ASSERT_EQ(back->SetShape(ZTRealRect(0, 0, 5, 5), 0, IxBoxInImpl::kOval), 0);
    ASSERT_EQ(InLayObjDocUtils::ReadBox(created, *back, 0), 0);
    ZTRealRect bounds;
    back->GetBounds(bounds, nullptr);
    // Only the extent is compared, 80 by 40 as in the shape rectangle; where the box landed for
    // the point (30, 40) is not checked here.
    EXPECT_NEAR(bounds.right - bounds.left, 80, 1e-6);
    EXPECT_NEAR(bounds.bottom - bounds.top, 40, 1e-6);
    EXPECT_EQ(back->IsRectangle(), 1);
    EXPECT_EQ(back->GetPageItem().contentType, 1);

    // An item the document does not hold reads as nothing: the box keeps nothing of before.
    (void)InLayObjDocUtils::ReadBox(t.Ref(99999), *back, 0);
    // The return code of that second read is dropped on purpose: the check is that the rectangle
    // from the first read is gone, which a reader that gave up before clearing the box would leave
    // behind.
    EXPECT_EQ(back->GetPageItem().geometry.GetPathCount(), 0);
}

TEST(InLayObjUtilsBoxTest, ABoxForAPageBeyondTheLastLandsOnTheLast) {
    Doc t;
    std::unique_ptr<IxBoxInImpl> box(IxBoxInImpl::New());
    ASSERT_EQ(box->SetShape(ZTRealRect(10, 20, 70, 50), IxBoxInImpl::kGraphicContent, IxBoxInImpl::kRectangle), 0);
    IxUIDRef created;
    // Page 5 is asked for, and the read below gives page 0. Both optional pointers before the
    // result are null, so the position has to come from the box's own rectangle.
    ASSERT_EQ(InLayObjDocUtils::PutBoxIntoDoc(t.Document(), *box, 0, 5, nullptr, nullptr, &created, nullptr), 0);
    ASSERT_NE(created, IxUIDRef());
    std::unique_ptr<IxBoxInImpl> back(IxBoxInImpl::New());
    ASSERT_EQ(InLayObjDocUtils::ReadBox(created, *back, 0), 0);
    ZTRealRect bounds;
    // Starts at -1 so that the expected 0 must have been written by GetBounds.
    int32_t page = -1;
    back->GetBounds(bounds, &page);
    EXPECT_EQ(page, 0);
    EXPECT_NEAR(bounds.right - bounds.left, 60, 1e-6);
    // Without a point the item keeps its place on the page.
    EXPECT_NEAR(bounds.left, 10, 1e-6);
    EXPECT_NEAR(bounds.top, 20, 1e-6);
}

} // namespace in_lay_obj_utils_box_test
