// The generic provider on a custom control's drawing area, the geometry and redrawing that the
// concrete providers share, the hit tests and the widgets the panel's create data makes.
#include <gtest/gtest.h>

#include "host/ui/custom/InCustomGraphicsPort.h"
#include "tests/host/ui/custom/CustomCtrlDataHost.h"

namespace in_custom_ctrl_data_provider_test {

using namespace customctrldatahost;

// Taking the invalidations empties the host's queue, so each call returns just what was
// invalidated since the one before. The tests rely on that to check one group of calls at a time.
// An entry reads as the widget's id followed by its rectangle.
std::vector<std::string> Invalidations(Host &f) {
    std::vector<std::string> out;
    for (const hostsim::ui::Invalidation &i : f.host.Drawing().TakeInvalidations())
        out.push_back(std::to_string(i.widget) + " " + Rect(i.rect));
    return out;
}
// The prefix that Invalidations puts before a rectangle of the drawing area, so an expectation
// also proves which widget was invalidated.
const std::string kArea = std::to_string(kAreaId) + " ";

// BuildControl leaves the generic provider linked to the concrete one, so the test has to cut the
// link itself before asking.
TEST(InCustomCtrlDataProviderTest, WithoutLinkEveryQuestionIsAnsweredWithNothing) {
    Host f;
    f.BuildControl();
    IInCustomCtrlDataProvider *generic = f.Generic();
    ASSERT_NE(generic, nullptr);
    generic->SetProviderLink(kInvalidInterfaceID);
    // Both start at 7 so that the zeros below prove the call wrote them, not that it left them
    // alone.
    int32_t first = 7, bound = 7;
    EXPECT_EQ(generic->GetScrollRows(first, bound), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(generic->GetRowCount(), 0);
    EXPECT_EQ(generic->GetColumnCount(), 0);
    EXPECT_EQ(generic->IsRowVisible(1), 0);
    EXPECT_EQ(generic->GetScrollX(), 0.0);
    EXPECT_EQ(generic->GetRowsHeight(0, 3), 0.0);
    EXPECT_EQ(generic->OnLButtonDown(nullptr, 1, 1, PMRect(), PMPoint(), 6), 0);
    generic->Layout(PMRect(0, 0, 5, 5));
    EXPECT_TRUE(f.Concrete()->log.empty()) << "nothing reached the panel's provider";
    // The interface's own members stay on the generic provider.
    EXPECT_EQ(generic->GetDrawBorder(), 1);
    // Changed while there is still no link, which shows that the border flag needs no concrete
    // provider.
    generic->SetDrawBorder(0);
    EXPECT_EQ(generic->GetDrawBorder(), 0);
    EXPECT_EQ(generic->GetAreaState(), 1);
}

TEST(InCustomCtrlDataProviderTest, WithLinkQuestionsAndCallsReachTheConcreteProvider) {
    Host f;
    f.BuildControl();
    IInCustomCtrlDataProvider *generic = f.Generic();
    // A fraction that a double holds exactly, so it can be compared with EXPECT_EQ after passing
    // through the link.
    f.Concrete()->scrollY = 12.5;
    int32_t first = 0, bound = 0;
    EXPECT_EQ(generic->GetRowCount(), 5);
    EXPECT_EQ(generic->GetColumnCount(), 3);
    // Columns 1 and 2 are 60 and 70 wide, together 130.
    EXPECT_EQ(generic->GetColumnsWidth(1, 2), 130.0);
    EXPECT_EQ(generic->GetScrollY(), 12.5);
    (void)generic->GetScrollColumns(first, bound);
    // Column 0 is fixed, so scrolling starts at 1. The bound is one past the last of the three
    // columns.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(bound, 3);
    generic->SetAttached(1);
    EXPECT_EQ(f.Concrete()->attached, 1);
    generic->Layout(PMRect(1, 2, 3, 4));
    generic->Relayout();
    EXPECT_EQ(f.Concrete()->log, (std::vector<std::string>{"layout 1 2 3 4", "relayout"}));
    // The link is looked up on every call: taking it away cuts the provider off at once.
    generic->SetProviderLink(kInvalidInterfaceID);
    EXPECT_EQ(generic->GetRowCount(), 0);
}

TEST(InCustomCtrlDataProviderTest, GridLineThroughTheGenericProvider) {
    Host f;
    f.BuildControl();
    struct Case {
        int32_t concreteAnswer; // below 0: the concrete provider keeps the interface's own line
        int32_t answer;
        size_t strokes;
    };
    // An answer of 0 from the concrete provider suppresses the line altogether, and 1 gives a
    // single stroke. When the concrete provider keeps the interface's own line, the answer is 1 as
    // well but two strokes are recorded, so the answer alone does not tell how often the line was
    // drawn.
    for (const Case c : {Case{-1, 1, 2}, Case{0, 0, 0}, Case{1, 1, 1}}) {
        f.Concrete()->gridAnswer = c.concreteAnswer;
        // A fresh recording for each case keeps the strokes of one from being counted in the next.
        hostsim::ui::RecordingPort recording;
        InCustomGraphicsPort drawing;
        drawing.m_port = &recording;
        EXPECT_EQ(f.Generic()->DrawGridLine(drawing, PMPoint(0, 5), PMPoint(50, 5)), c.answer) << c.concreteAnswer;
        size_t strokes = 0;
        for (const hostsim::ui::DrawOp &op : recording.GetOps())
            strokes += op.name == "stroke" ? 1 : 0;
        EXPECT_EQ(strokes, c.strokes) << c.concreteAnswer;
    }
}

TEST(InCustomCtrlDataProviderTest, RowsColumnsCellsAndTheAreaAreRedrawnOnlyWhileAttached) {
    Host f;
    f.BuildControl(); // area (0, 0, 200, 120) in the panel, rows of 20, columns 50, 60, 70
    OfferProvider &grid = *f.Concrete();
    grid.InvalidateArea();
    grid.InvalidateRows(1, 2);
    EXPECT_TRUE(Invalidations(f).empty()) << "not attached";

    // Calls made while detached are dropped, not kept for later: after this line only the new
    // requests show up.
    grid.attached = 1;
    // The adjoining rows 2, 3 and 4 come out as one rectangle, not three.
    grid.InvalidateRowList({2, 3, 4, 9});
    grid.InvalidateRowList({});
    // Rows 2..4 from 40 (row 1 is the fixed header, 20 high); row 9 lies past the area's bottom.
    EXPECT_EQ(Invalidations(f), (std::vector<std::string>{kArea + "0 40 200 100"}));

    grid.scrollY = 10;
    // The second argument is a count: one row from row 0 gives 0 to 20, without row 1.
    grid.InvalidateRows(0, 1); // the fixed row does not scroll
    // Row 1 starts at 20 and moves up by the scroll offset of 10, giving 10 to 30.
    grid.InvalidateRows(1, 1);
    grid.InvalidateRows(5, 2); // below the area: cut to nothing
    EXPECT_EQ(Invalidations(f), (std::vector<std::string>{kArea + "0 0 200 20", kArea + "0 10 200 30"}));

    grid.scrollX = 5;
    // Column 1 starts at 50 and is 60 wide; scrolled by 5 it covers 45 to 105.
    grid.InvalidateColumns(1, 1);
    grid.InvalidateColumns(1, 2); // up to the last column: to the area's right edge
    // Column 0 is fixed and keeps 0 to 50 in spite of scrollX, while row 1 still moves with
    // scrollY to 10 to 30.
    grid.InvalidateCell(1, 0, 0, 1);
    // The two columns end at 175 when scrolled, but as they include the last one the rectangle
    // runs on to the area's right edge at 200.
    grid.InvalidateCell(1, 1, 0, 2);
    grid.InvalidateArea();
    // One entry per call, in call order: overlapping rectangles are not merged, even when the
    // whole area follows.
    EXPECT_EQ(Invalidations(f),
              (std::vector<std::string>{kArea + "45 0 105 120", kArea + "45 0 200 120", kArea + "0 10 50 30",
                                        kArea + "45 10 200 30", kArea + "0 0 200 120"}));
}

TEST(InCustomCtrlDataProviderTest, RowExtentAndCellRectAreCutToTheArea) {
    Host f;
    f.BuildControl(PMRect(10, 20, 110, 70)); // area (0, 0, 100, 50)
    OfferProvider &grid = *f.Concrete();
    grid.scrollY = 15;
    struct Case {
        int32_t row;
        double top, height;
    };
    // Scrolled by 15, row 1 starts at 20 - 15 = 5, while the fixed row 0 stays at 0. The height is
    // cut to what is left above the bottom at 50: row 3 at 45 keeps 5, and row 4 at 65 gets 50 -
    // 65 = -15. A negative height therefore means that the row starts below the area.
    for (const Case c : {Case{0, 0, 20}, Case{1, 5, 20}, Case{2, 25, 20}, Case{3, 45, 5}, Case{4, 65, -15}}) {
        double top = -1, height = -1;
        // The result is 0 for row 4 too, so it does not tell whether the row shows.
        EXPECT_EQ(grid.GetRowExtent(c.row, 0, top, height), 0);
        EXPECT_NEAR(top, c.top, 1e-12) << c.row;
        EXPECT_NEAR(height, c.height, 1e-12) << c.row;
    }
    PMRect cell;
    (void)grid.GetCellRect(3, 2, 0, 0, cell);
    // Only the right edge is cut, so it ends up left of the left edge. Code that uses the
    // rectangle has to expect a negative width.
    EXPECT_EQ(Rect(cell), "110 45 100 50") << "column 2 starts at 110, right of the area; its left stays";
    (void)grid.GetCellRect(1, 0, 0, 0, cell);
    EXPECT_EQ(Rect(cell), "0 5 50 25");
}

TEST(InCustomCtrlDataProviderTest, ScrollBarRangeAndFittingRows) {
    Host f;
    f.BuildControl();
    OfferProvider &grid = *f.Concrete();
    IControlView *bar = f.Find(kVerticalBar);
    ASSERT_NE(bar, nullptr);
    InterfacePtr<ICounterControlData> counter(bar, ICounterControlData::kDefaultIID);
    ASSERT_TRUE(counter);
    grid.SetScrollBarRange(bar, 30, 12);
    EXPECT_TRUE(bar->IsEnabled());
    // The maximum is the total less what fits, 30 - 12 = 18.
    EXPECT_EQ(counter->GetMaximum(), 18);
    // Here 10 - 12 would be negative; the maximum stops at 0 and the bar is disabled.
    grid.SetScrollBarRange(bar, 10, 12);
    EXPECT_FALSE(bar->IsEnabled());
    EXPECT_EQ(counter->GetMaximum(), 0);
    grid.SetScrollBarRange(nullptr, 10, 2); // no bar: nothing

    grid.heights = {20, 10, 15, 25, 20}; // row 0 fixed
    struct Case {
        double height;
        int32_t fit;
    };
    // The fixed row's 20 come off first and it is not counted. Rows 1 and 2 then need 10 + 15, so
    // 45 fits exactly two. A shortfall of 1e-9 is tolerated as rounding, one of 0.01 is not. At 19
    // not even the fixed row fits, and at 500 the count stops at the four scrolling rows.
    for (const Case c : {Case{45, 2}, Case{44.99, 1}, Case{45 - 1e-9, 2}, Case{19, 0}, Case{500, 4}})
        EXPECT_EQ(grid.CountFittingRows(PMRect(0, 0, 10, c.height)), c.fit) << c.height;
}

TEST(InCustomCtrlDataProviderTest, RowAndCellFromAPointInTheWindow) {
    Host f;
    f.BuildControl(); // panel at (10, 20): content from there in the window
    OfferProvider &grid = *f.Concrete();
    grid.scrollY = 5;
    grid.hiddenColumns = {1};
    struct Case {
        PMPoint at;
        int32_t answer, row;
        std::string rect;
    };
    // Row 0 is fixed but placed from the scrolled origin too: 15..35, then 35..55, ...
    for (const Case &c : {Case{PMPoint(50, 20), 1, 0, "0 15 0 35"}, Case{PMPoint(50, 40), 1, 1, "0 35 0 55"},
                          Case{PMPoint(50, 35), 1, 0, "0 15 0 35"}, Case{PMPoint(50, 300), 1, 5, "0 115 0 115"},
                          Case{PMPoint(50, 0), 1, 5, "0 115 0 115"}}) {
        // Values no case expects, so that each output is seen to be written. The rectangle carries
        // only top and bottom; left and right are set to 0.
        int32_t row = -2;
        PMRect rect(1, 1, 1, 1);
        // The answer is 1 for a miss as well. A point above or below the rows gives the row count,
        // 5, and an empty rectangle at the end of the rows, 15 + 5 * 20 = 115. A point on a shared
        // edge, such as 35, belongs to the upper row.
        EXPECT_EQ(grid.RowFromPoint(c.at, row, rect), c.answer) << c.at.Y();
        EXPECT_EQ(row, c.row) << c.at.Y();
        EXPECT_EQ(Rect(rect), c.rect) << c.at.Y();
    }

    int32_t row = -2, column = -2;
    PMRect rect;
    // Column 1 is hidden: 10..60 is column 0, 60..130 column 2.
    EXPECT_EQ(grid.CellFromPoint(PMPoint(70, 40), row, column, rect), 1);
    EXPECT_EQ(row, 1);
    // The hidden column takes no width but keeps its index, so the neighbour of column 0 is
    // reported as 2.
    EXPECT_EQ(column, 2);
    EXPECT_EQ(Rect(rect), "60 35 130 55");
    EXPECT_EQ(grid.CellFromPoint(PMPoint(20, 20), row, column, rect), 1);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(Rect(rect), "10 15 60 35");
}

TEST(InCustomCtrlDataProviderTest, CreateDataMakesOnlyTheMissingWidgets) {
    Host f;
    f.BuildControl();
    EXPECT_EQ(f.createResult, 0);
    for (WidgetID id : {kAreaId, kHorizontalBar, kVerticalBar, kStatusText})
        EXPECT_NE(f.Find(id), nullptr) << id;
    EXPECT_EQ(f.Find(kHorizontalBar)->GetFrame(), PMRect(10, 130, 200, 140)) << "along the bottom of the panel frame";
    // The bars are 10 thick and both stop at (200, 130), which leaves the corner between them
    // free.
    EXPECT_EQ(f.Find(kVerticalBar)->GetFrame(), PMRect(200, 20, 210, 130));
    EXPECT_EQ(f.Find(kHorizontalBar)->GetRsrcID(), 110);
    InterfacePtr<IStaticTextAttributes> attributes(f.Find(kStatusText), IStaticTextAttributes::kDefaultIID);
    InterfacePtr<IStaticTextStyle> style(f.Find(kStatusText), IStaticTextStyle::kDefaultIID);
    ASSERT_TRUE(attributes && style);
    EXPECT_EQ(attributes->GetAlignment(), 5);
    EXPECT_EQ(style->GetStyle(), 0x101);

    InterfacePtr<IPanelControlData> children(f.panel, IPanelControlData::kDefaultIID);
    const int32_t before = children->Length();
    InterfacePtr<IInCreateData> create(f.panel, IInCreateData::kDefaultIID);
    // BuildControl has already made the widgets once; a second run has to succeed without adding
    // duplicates.
    EXPECT_EQ(create->CreateWidgets(), 0);
    EXPECT_EQ(children->Length(), before) << "all five there: nothing made";
}

} // namespace in_custom_ctrl_data_provider_test

namespace in_custom_ctrl_data_provider_test {

TEST(InCustomCtrlDataProviderTest, CreateDataWithoutTheEditingPanelResourceStillMakesTheRest) {
    Host f;
    // The second argument leaves out the editing panel's resource.
    f.BuildControl(PMRect(10, 20, 210, 140), false);
    // An error result does not mean that nothing was made: the other four widgets exist all the
    // same.
    EXPECT_EQ(f.createResult, 0x70019) << "\"Insufficient RAM.\"";
    for (WidgetID id : {kAreaId, kHorizontalBar, kVerticalBar, kStatusText})
        EXPECT_NE(f.Find(id), nullptr) << id;
}

} // namespace in_custom_ctrl_data_provider_test
