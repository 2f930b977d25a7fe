// The page items under a point, filtered by their kind.
#include "host/core/InLayObjUtils.h"

#include <vector>

#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "tests/support/HostDriver.h"

#include <gtest/gtest.h>

namespace in_lay_obj_utils_items_at_point_test {

using Layout = hostsim::HostLayout;

// On the second spread: a text frame, a graphic frame overlapping it, and a group of two graphic
// frames apart from both.
class InLayObjUtilsItemsAtPointTest : public testing::Test {
protected:
    void SetUp() override {
        doc = host.NewDocument("points");
        host.AddSpread(doc, 1);
        spread = host.Spreads(doc)[1];
        const UID layer = host.LayerOf(doc, 1);
        const PMRect page = Layout::GetPasteboardBounds(doc, Layout::GetPages(doc, spread)[0]);
        x0 = page.Left();
        y0 = page.Top();
        text = host.TextFrame(doc, layer, PMRect(x0 + 10, y0 + 10, x0 + 110, y0 + 60));
        graphic = host.Frame(doc, layer, PMRect(x0 + 50, y0 + 40, x0 + 150, y0 + 90));
        memberA = host.Frame(doc, layer, PMRect(x0 + 200, y0 + 10, x0 + 220, y0 + 30));
        memberB = host.Frame(doc, layer, PMRect(x0 + 240, y0 + 10, x0 + 260, y0 + 30));
        group = Layout::Group(testsupport::HostDriver::List(doc, {memberA, memberB}));
        ASSERT_NE(group, kInvalidUID);
    }
    std::vector<UID> At(double x, double y, int32_t kind) const {
        IxUIDRefList out;
        (void)out.Add(UIDRefToIxUIDRef(UIDRef(doc, group)));
        EXPECT_EQ(InLayObjUtils::GetItemsAtPoint(UIDRefToIxUIDRef(UIDRef(doc, spread)), x0 + x, y0 + y, kind, out), 0);
        std::vector<UID> uids;
        for (int32_t i = 0; i < out.GetCount(); ++i)
            uids.push_back(IxUIDRefToUIDRef(*out.GetAt(i)).GetUID());
        return uids;
    }

    testsupport::HostDriver host;
    IDataBase *doc = nullptr;
    UID spread = kInvalidUID, text = kInvalidUID, graphic = kInvalidUID;
    UID memberA = kInvalidUID, memberB = kInvalidUID, group = kInvalidUID;
    double x0 = 0, y0 = 0;
};

TEST_F(InLayObjUtilsItemsAtPointTest, HitsAreFilteredByKindInTheSpreadsOrder) {
    struct Case {
        double x, y;
        int32_t kind;
        std::vector<UID> expected;
    };
    const Case cases[] = {
        // Where the two frames overlap.
        {80, 50, 2, {graphic}},
        {80, 50, 1, {text}},
        {80, 50, 0, {text, graphic}},
        // A kind is compared as 16 bits: 0x10002 asks for graphic frames.
        {80, 50, 0x10002, {graphic}},
        {80, 50, 7, {text, graphic}},
        // Only the text frame, then only the graphic frame.
        {20, 20, 2, {}},
        {20, 20, 0, {text}},
        {140, 80, 1, {}},
        // A group's members are hit one by one, the gap between them holds nothing.
        {210, 20, 0, {memberA}},
        {250, 20, 2, {memberB}},
        {230, 20, 0, {}},
        // Nothing under the point: the list is emptied.
        {400, 400, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " kind " << c.kind);
        EXPECT_EQ(At(c.x, c.y, c.kind), c.expected);
    }
}

TEST_F(InLayObjUtilsItemsAtPointTest, GeometryBoundsAreOnThePasteboardTopLeftBottomRight) {
    const PMRect expected = Layout::GetPasteboardBounds(doc, graphic);
    ZTRealRect bounds;
    EXPECT_EQ(InLayObjUtils::GetGeometryBounds(UIDRefToIxUIDRef(UIDRef(doc, graphic)), bounds), 0);
    EXPECT_NEAR(bounds.left, x0 + 50, 1e-9);
    EXPECT_NEAR(bounds.top, y0 + 40, 1e-9);
    EXPECT_NEAR(bounds.right, x0 + 150, 1e-9);
    EXPECT_NEAR(bounds.bottom, y0 + 90, 1e-9);
    EXPECT_NEAR(bounds.right, expected.Right(), 1e-9);
}

TEST_F(InLayObjUtilsItemsAtPointTest, ASpreadWithoutItemsGivesAnEmptyList) {
    IxUIDRefList out;
    (void)out.Add(UIDRefToIxUIDRef(UIDRef(doc, text)));
    const UID empty = host.Spreads(doc)[0];
    EXPECT_EQ(InLayObjUtils::GetItemsAtPoint(UIDRefToIxUIDRef(UIDRef(doc, empty)), 0, 0, 0, out), 0);
    EXPECT_EQ(out.GetCount(), 0);
}

} // namespace in_lay_obj_utils_items_at_point_test
