// Rectangles of text ranges per column and the page items of the columns, on two threaded frames
// (the second with two columns) composed with the host's fixed metrics: 6 wide, 12 high a
// character, ten characters a line, two lines a column.
#include "host/core/InTextUtils.h"

#include <vector>

#include "base/geometry/ZTRealRectArr.h"
#include "host/core/InUnitsFacadeRoutines.h"
#include "ix/objects/IxUnitsFacadeSlot.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxUnitUtils.h"
#include "platform/hostsim/model/text/HostPathText.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/host/TextDocFixture.h"
#include "tests/support/ScopedSlot.h"

namespace in_text_utils_range_rects_test {

using hosttest::TextDoc;

// An expected rectangle written as offsets from a frame's left and top edge. The frame number is
// turned into a handle in Expect, so the static tables can be written without UIDs.
struct Box {
    double left, top, right, bottom;
    int frame; // 0 frame A, 1 frame B
};

constexpr double LA = TextDoc::kLeftA, TA = TextDoc::kTopA, LB = TextDoc::kLeftB, TB = TextDoc::kTopB;

class InTextUtilsRangeRectsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(t.driver.SetStoryText(t.doc, t.story, TextDoc::Words(13))); }
    // Compares the two output lists index by index with the boxes: entry i of rects belongs to
    // entry i of items. The label what and the index are added to the failures, because many cases
    // run through this one helper.
    void Expect(const ZTRealRectArr &rects, const IxUIDRefList &items, const std::vector<Box> &boxes,
                const char *what) {
        // Both counts are asserted before the loop, so a wrong count ends the helper instead of
        // indexing past the end of a list. An ASSERT leaves this helper alone, and the calling
        // test goes on with its next case.
        ASSERT_EQ(rects.GetCount(), static_cast<int32_t>(boxes.size())) << what;
        ASSERT_EQ(items.GetCount(), rects.GetCount()) << what;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const ZTRealRect &r = rects[static_cast<int32_t>(i)];
            EXPECT_DOUBLE_EQ(r.left, boxes[i].left) << what << " " << i;
            EXPECT_DOUBLE_EQ(r.top, boxes[i].top) << what << " " << i;
            EXPECT_DOUBLE_EQ(r.right, boxes[i].right) << what << " " << i;
            EXPECT_DOUBLE_EQ(r.bottom, boxes[i].bottom) << what << " " << i;
            EXPECT_EQ(*items.GetAt(static_cast<int32_t>(i)), t.Handle(boxes[i].frame == 0 ? t.frameA : t.frameB))
                << what << " " << i;
        }
    }
    TextDoc t;
};

// A column of two ten-character lines holds 20 characters, so positions 0 to 19 lie in frame A, 20
// to 39 in the first column of frame B and 40 to 59 in its second. The second column starts 70 to
// the right of the first.
TEST_F(InTextUtilsRangeRectsTest, EachColumnOfTheRangeGivesOneRectangleWithItsPageItemInTextOrder) {
    // Both ends of a range are inclusive: 1 to 2 covers two characters and reaches from 1 * 6 = 6
    // to 3 * 6 = 18. A range over two lines gives the box around both parts: 8 to 12 takes x 48 to
    // 60 on the first line and 0 to 18 on the second, hence 0 to 60. For 35 to 44, characters 35
    // to 39 are the second half of line two (30 to 60), and 40 to 44 open the next column at 70.
    struct Case {
        const char *what;
        int32_t first, last;
        std::vector<Box> boxes;
    } cases[] = {
        {"inside one run", 1, 2, {{LA + 6, TA, LA + 18, TA + 12, 0}}},
        {"from inside a run to inside the next", 2, 7, {{LA + 12, TA, LA + 48, TA + 12, 0}}},
        {"after a run wholly before the range", 6, 8, {{LA + 36, TA, LA + 54, TA + 12, 0}}},
        {"two lines of one column", 8, 12, {{LA, TA, LA + 60, TA + 24, 0}}},
        {"across two frames", 8, 22, {{LA, TA, LA + 60, TA + 24, 0}, {LB, TB, LB + 18, TB + 12, 1}}},
        {"across two columns of one frame",
         35,
         44,
         {{LB + 30, TB + 12, LB + 60, TB + 24, 1}, {LB + 70, TB, LB + 100, TB + 12, 1}}},
        {"a single character", 59, 59, {{LB + 70 + 54, TB + 12, LB + 70 + 60, TB + 24, 1}}},
    };
    for (const Case &c : cases) {
        ZTRealRectArr rects;
        IxUIDRefList items;
        ASSERT_EQ(InTextUtils::GetRangeFrameRects(t.Story(), c.first, c.last, rects, items), 0) << c.what;
        Expect(rects, items, c.boxes, c.what);
    }
}

// Such a range is no error: the call answers 0 and leaves both lists empty, so a caller has to
// look at the counts. The range 50 to 65 starts inside the 60 composed positions but ends beyond
// them, and it gives nothing rather than the part that fits.
TEST_F(InTextUtilsRangeRectsTest, ARangeOutsideTheComposedThreadGivesNothingAndEmptiesTheLists) {
    struct Case {
        const char *what;
        IxUIDRef story;
        int32_t first, last;
    } cases[] = {
        {"last before first", t.Story(), 5, 4},
        {"beyond the thread", t.Story(), 50, 65},
        {"overset text", t.Story(), 61, 63},
        {"no story", IxUIDRef(), 0, 3},
        {"a frame, not a story", t.Handle(t.frameA), 0, 3},
    };
    for (const Case &c : cases) {
        // Each list starts with one entry, so a call that returned early without emptying them
        // would show up in the counts below.
        ZTRealRectArr rects;
        IxUIDRefList items;
        (void)rects.Add(ZTRealRect(1, 2, 3, 4));
        (void)items.Add(t.Handle(t.frameB));
        EXPECT_EQ(InTextUtils::GetRangeFrameRects(c.story, c.first, c.last, rects, items), 0) << c.what;
        EXPECT_EQ(rects.GetCount(), 0) << c.what;
        EXPECT_EQ(items.GetCount(), 0) << c.what;
    }
}

// The owner of a column is the page item that holds it, also for text on a path, where it is the
// graphic frame itself. A frame, a story or a null handle given as the column yields a null owner.
TEST_F(InTextUtilsRangeRectsTest, AColumnIsOwnedByItsFrameAndAnythingElseByNothing) {
    const std::vector<hostsim::ColumnSpan> columns = hostsim::HostText::GetColumnSpans(t.doc, t.story);
    // The case table below indexes columns 0 to 2, so the count has to be settled first: one
    // column from frame A and two from frame B.
    ASSERT_EQ(columns.size(), 3u);
    // Text on the path of a graphic frame: its column lies one level deeper.
    const UID graphic = t.driver.Frame(t.doc, t.layer, PMRect(300, 300, 400, 400));
    // Puts text on the path of the item and walks down to its column: path text, its first child,
    // the story of that child, and the story's single column span. EXPECT is used because a fatal
    // assertion cannot stand in a lambda that returns a value.
    auto PathColumn = [&](UID item) {
        InterfacePtr<IPageItemTree> pathText(static_cast<IPageItemTree *>(
            t.doc->Instantiate(hostsim::HostPathText::Create(t.doc, item), IPageItemTree::kDefaultIID)));
        EXPECT_TRUE(pathText);
        // Stays invalid when no path text could be instantiated, and the lookups below then start
        // from an invalid UID.
        UID text = kInvalidUID;
        if (pathText)
            pathText->GetChildUID(text, 0);
        const UID story = hostsim::HostText::StoryOfFrame(t.doc, text);
        const std::vector<hostsim::ColumnSpan> spans = hostsim::HostText::GetColumnSpans(t.doc, story);
        EXPECT_EQ(spans.size(), 1u);
        // With no span the lambda gives an invalid UID instead of reading the first element of an
        // empty vector.
        return spans.empty() ? kInvalidUID : spans[0].column;
    };
    struct Case {
        IxUIDRef column;
        IxUIDRef owner;
    } cases[] = {
        {t.Handle(columns[0].column), t.Handle(t.frameA)},
        {t.Handle(columns[1].column), t.Handle(t.frameB)},
        {t.Handle(columns[2].column), t.Handle(t.frameB)},
        {t.Handle(PathColumn(graphic)), t.Handle(graphic)},
        {t.Handle(t.frameA), IxUIDRef()},
        {t.Story(), IxUIDRef()},
        {IxUIDRef(), IxUIDRef()},
    };
    for (const Case &c : cases) {
        // Starts as the layer, which is no expected owner, so the null cases prove that the output
        // is reset and not just left alone.
        IxUIDRef owner = t.Handle(t.layer);
        // The result is 0 whether or not an owner was found. The owner handle alone tells the two
        // apart.
        EXPECT_EQ(InTextUtils::GetColumnOwner(c.column, owner), 0);
        EXPECT_EQ(owner, c.owner);
    }
}

// Compares the facade with a direct call over the same range, then calls it again with a slot that
// was given no routines.
TEST_F(InTextUtilsRangeRectsTest, TheUnitFacadeHandsTheRangeOnAndWithoutTheHostAnswersNoUnits) {
    ZTRealRectArr rects, direct;
    IxUIDRefList items, directItems;
    ASSERT_EQ(InTextUtils::GetRangeFrameRects(t.Story(), 8, 44, direct, directItems), 0);
    {
        testsupport::ScopedSlot<IxUnitsFacadeHost> slot(IxUnitsFacadeSlot, InUnitsFacadeRoutines);
        ASSERT_EQ(IxUnitUtils::GetRangeFrameRects(t.Story(), 8, 44, rects, items), 0);
        // The range 8 to 44 touches all three columns: 8 to 19, 20 to 39 and 40 to 44.
        ASSERT_EQ(rects.GetCount(), 3);
        ASSERT_EQ(rects.GetCount(), direct.GetCount());
        for (int32_t i = 0; i < rects.GetCount(); ++i) {
            EXPECT_DOUBLE_EQ(rects[i].left, direct[i].left);
            EXPECT_DOUBLE_EQ(rects[i].bottom, direct[i].bottom);
            EXPECT_EQ(*items.GetAt(i), *directItems.GetAt(i));
        }
    }
    // Declared after the inner block has closed, so the slot holding the routines has gone out of
    // scope by then.
    testsupport::ScopedSlot<IxUnitsFacadeHost> none(IxUnitsFacadeSlot);
    // Unlike an unusable range, which answers 0, an empty slot gives a code of its own. The lists
    // still hold the three entries from the call above, so the zero counts show that they are
    // emptied on this path too.
    EXPECT_EQ(IxUnitUtils::GetRangeFrameRects(t.Story(), 8, 44, rects, items), 0x70019);
    EXPECT_EQ(rects.GetCount(), 0);
    EXPECT_EQ(items.GetCount(), 0);
}

} // namespace in_text_utils_range_rects_test
