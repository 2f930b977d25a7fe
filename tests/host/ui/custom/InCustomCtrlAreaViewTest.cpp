#include "host/ui/custom/InCustomCtrlAreaView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/AGMGraphicsContextWith.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "tests/support/TempFolder.h"
#include "tests/host/ui/custom/CustomControlHost.h"

namespace in_custom_ctrl_area_view_test {

using customcontrolhost::CustomControlHost;
using customcontrolhost::GridProvider;
using hostsim::ui::DrawOp;
using Lines = std::vector<std::string>;

Lines Texts(const std::vector<DrawOp> &ops) {
    Lines out;
    for (const DrawOp &op : ops)
        out.push_back(op.ToString());
    return out;
}

// The grid drawing called directly with a port over a recording: the area's box in the window is
// (10, 20, 110, 80).
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        control.Build(PMRect(10, 20, 110, 80));
        grid = control.AreaProvider();
        ASSERT_NE(grid, nullptr);
    }
    void DrawContent(const SysRect &clip = SysRect{}) {
        SysRegion region{clip};
        AGMGraphicsContextWith context(nullptr, control.area, &region);
        InCustomGraphicsPort port;
        port.m_port = &recording;
        port.m_context = &context;
        port.m_view = control.area;
        port.m_frame = control.area->GetBBox();
        static_cast<InCustomCtrlAreaView *>(control.area)->DrawContent(port);
    }

    CustomControlHost control;
    GridProvider *grid = nullptr;
    hostsim::ui::RecordingPort recording;
};

TEST_F(GridTest, AListWithAHeaderRowScrolledSidewaysDrawsOnlyTheColumnsItShows) {
    // Four columns of 30, a header row and five rows of 10; scrolled 40 to the right, column 0
    // ends 10 left of the body and is not shown.
    grid->widths = {30, 30, 30, 30};
    grid->heights = {10, 10, 10, 10, 10, 10};
    grid->headerRows = 1;
    grid->scrollX = 40;
    DrawContent();
    // The last visible column gets no background.
    EXPECT_EQ(grid->Of("background"), (Lines{"background 1 0 30 30 80", "background 2 30 30 60 80"}));
    const Lines cells = grid->Of("cell");
    ASSERT_EQ(cells.size(), 18u);
    EXPECT_EQ(cells[0], "cell 1 1 0 30 30 40 / 10 30 30 40");
    EXPECT_EQ(cells[2], "cell 1 3 60 30 90 40 / 60 30 90 40");
    EXPECT_EQ(cells[14], "cell 5 3 60 70 90 80 / 60 70 90 80");
    // The header row scrolls sideways only and is cut to the band above the body.
    EXPECT_EQ(cells[15], "cell 0 1 0 20 30 30 / 10 20 30 30");
    EXPECT_EQ(cells[17], "cell 0 3 60 20 90 30 / 60 20 90 30");
    // Under the header row and under every body row; right of every column but the last.
    EXPECT_EQ(grid->Of("line"),
              (Lines{"line 10 30 109 30", "line 10 40 109 40", "line 10 50 109 50", "line 10 60 109 60",
                     "line 10 70 109 70", "line 10 80 109 80", "line 30 20 30 80", "line 60 20 60 80"}));
    // The background erased whole, then the header bands; the grid colour set once for the lines.
    const auto &c = hostsim::ui::kInterfaceColors[0];
    EXPECT_EQ(Texts(recording.GetOps()),
              (Lines{"erase 708611 10 20 110 80", "erase 708611 10 20 110 30", "erase 708611 10 20 10 80",
                     DrawOp{"setrgbcolor", {c.red, c.green, c.blue}}.ToString()}));
}

TEST_F(GridTest, HeaderColumnsStayLeftAndTheCornerIsNeverDrawn) {
    grid->widths = {20, 30, 30, 30};
    grid->heights = {10, 15, 15, 15, 15};
    grid->headerRows = 1;
    grid->headerColumns = 1;
    grid->scrollY = 5;
    DrawContent();
    Lines rowHeader;
    for (const std::string &cell : grid->Of("cell")) {
        if (cell.compare(0, 7, "cell 0 ") == 0) {
            EXPECT_EQ(cell.find("cell 0 0 "), std::string::npos) << "corner drawn: " << cell;
        }
        if (cell.find(" 0 ", 6) == 6)
            rowHeader.push_back(cell);
    }
    // The row header cells move up with the rows and are cut to the band left of the body.
    EXPECT_EQ(rowHeader, (Lines{"cell 1 0 10 25 30 40 / 10 30 30 40", "cell 2 0 10 40 30 55 / 10 40 30 55",
                                "cell 3 0 10 55 30 70 / 10 55 30 70", "cell 4 0 10 70 30 80 / 10 70 30 80"}));
    // The header column's line runs from the top of the frame to its bottom.
    const Lines lines = grid->Of("line");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "line 30 20 30 80"), lines.end());
}

// Scrolled by whole rows and columns, the ones that only touch the body's edges are not drawn:
// the row scrolled out would lie under the header row, where a click hits the header.
TEST_F(GridTest, RowsAndColumnsThatOnlyTouchTheBodyAreNotDrawn) {
    grid->widths = {50, 50, 50};
    grid->heights = {10, 10, 10, 10, 10, 10, 10, 10};
    grid->headerRows = 1;
    grid->scrollY = 10;
    grid->scrollX = 50;
    DrawContent();
    std::vector<std::string> rows, columns;
    for (const std::string &cell : grid->Of("cell")) {
        const std::string row = cell.substr(5, cell.find(' ', 5) - 5);
        const size_t at = cell.find(' ', 5) + 1;
        const std::string column = cell.substr(at, cell.find(' ', at) - at);
        if (row != "0" && std::find(rows.begin(), rows.end(), row) == rows.end())
            rows.push_back(row);
        if (std::find(columns.begin(), columns.end(), column) == columns.end())
            columns.push_back(column);
    }
    // The body is 50 high below the header: rows 2 to 6 show, row 1 and row 7 touch its edges.
    EXPECT_EQ(rows, (Lines{"2", "3", "4", "5", "6"}));
    EXPECT_EQ(columns, (Lines{"1", "2"})) << "column 0 ends where the body begins";
}

TEST_F(GridTest, OnlyCellsThatMeetTheUpdateRegionAreDrawn) {
    grid->widths = {50, 50};
    grid->heights = {20, 20, 20};
    DrawContent(SysRect{70, 45, 80, 50});
    EXPECT_EQ(grid->Of("cell"), (Lines{"cell 1 1 60 40 110 60 / 60 40 110 60"}));
    // The lines are not clipped.
    EXPECT_EQ(grid->Of("line").size(), 4u);
}

TEST_F(GridTest, ZeroSizesTakeTheFrameOrTheRunningWidth) {
    // A row of height 0 is as high as the frame; a column of width 0 keeps the background width
    // before it but stays 0 wide as a cell.
    grid->widths = {20, 0, 20, 20};
    grid->heights = {0};
    DrawContent();
    EXPECT_EQ(grid->Of("background"),
              (Lines{"background 0 10 20 30 80", "background 1 30 20 50 80", "background 2 50 20 70 80"}));
    EXPECT_EQ(grid->Of("cell"), (Lines{"cell 0 0 10 20 30 80 / 10 20 30 80", "cell 0 1 30 20 30 80 / 30 20 30 80",
                                       "cell 0 2 30 20 50 80 / 30 20 50 80", "cell 0 3 50 20 70 80 / 50 20 70 80"}));
}

TEST_F(GridTest, CellsPastTheFrameReachTheProviderCutAndHiddenOnesTakeNoSpace) {
    grid->widths = {70, 40, 70};
    grid->heights = {25, 25, 25};
    grid->hiddenColumns = {1};
    grid->hiddenRows = {1};
    DrawContent();
    EXPECT_EQ(grid->Of("cell"), (Lines{"cell 0 0 10 20 80 45 / 10 20 80 45", "cell 0 2 80 20 110 45 / 80 20 110 45",
                                       "cell 2 0 10 45 80 70 / 10 45 80 70", "cell 2 2 80 45 110 70 / 80 45 110 70"}));
}

TEST_F(GridTest, AGridScrolledPastItsOnlyColumnDrawsNoCellsAndNoColumnLines) {
    // Nothing overlaps the body: no column is first and last visible, so no cell has a place.
    grid->widths = {30};
    grid->heights = {20, 20};
    grid->scrollX = 50;
    DrawContent();
    EXPECT_TRUE(grid->Of("cell").empty());
    EXPECT_TRUE(grid->Of("background").empty());
    // The rows still get their lines; there is no column line.
    EXPECT_EQ(grid->Of("line"), (Lines{"line 10 40 109 40", "line 10 60 109 60"}));
}

TEST_F(GridTest, FeedbackComesAfterTheGridAndADisabledParentDimsLast) {
    grid->widths = {50};
    grid->heights = {20};
    grid->feedback = 1;
    control.panel->Enable(0, 0);
    DrawContent();
    EXPECT_EQ(grid->log.back(), "feedback 10 20 110 80");
    EXPECT_EQ(recording.GetOps().back().ToString(), "dim 10 20 110 80 0.5");
}

TEST_F(GridTest, TheStandardGridLineIsDrawnWhenTheProviderAgrees) {
    grid->widths = {50, 50};
    grid->heights = {60};
    grid->gridAnswer = -1;
    DrawContent();
    const Lines ops = Texts(recording.GetOps());
    // The line right of column 0 in the grid colour; the row line under the frame.
    const Lines tail(ops.end() - 6, ops.end());
    EXPECT_EQ(tail, (Lines{"moveto 10 80", "lineto 109 80", "stroke", "moveto 60 20", "lineto 60 80", "stroke"}));
}

// A whole draw pass through the host: the content goes offscreen and is copied to the window.
class AreaPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        control.Build(PMRect(10, 20, 110, 80));
        grid = control.AreaProvider();
        ASSERT_NE(grid, nullptr);
        grid->widths = {50, 50};
        grid->heights = {30, 30};
    }
    // The offscreen recording of the pass's one blit.
    Lines Pass() {
        Lines blits;
        for (const DrawOp &op : control.Draw()) {
            if (op.name == "blit") {
                DrawOp bare{"blit", op.values};
                EXPECT_EQ(bare.ToString(), "blit 10 20 110 80 10 20 110 80 0 []");
                blits = Texts(op.nested);
            }
        }
        return blits;
    }

    CustomControlHost control;
    GridProvider *grid = nullptr;
};

TEST_F(AreaPassTest, TheContentIsFramedInInterfaceColourZeroOneUnitInsideAtRightAndBottom) {
    const Lines ops = Pass();
    ASSERT_GE(ops.size(), 14u);
    // The offscreen recording starts at the bitmap's start, after the state was saved.
    EXPECT_EQ(ops.front(), "erase 708611 10 20 110 80");
    const auto &c = hostsim::ui::kInterfaceColors[9];
    EXPECT_EQ(Lines(ops.end() - 12, ops.end()),
              (Lines{"stroke", DrawOp{"setrgbcolor", {c.red, c.green, c.blue}}.ToString(), "moveto 10 20",
                     "lineto 110 20", "moveto 10 80", "lineto 10 20", "moveto 109 20", "lineto 109 79", "moveto 10 79",
                     "lineto 109 79", "stroke", "grestore"}));
    EXPECT_EQ(grid->Of("cell").size(), 4u);
}

TEST_F(AreaPassTest, AConcreteProviderWithoutBorderGetsNone) {
    control.PanelProvider()->SetDrawBorder(0);
    grid->SetProviderLink(customcontrolhost::kConcreteIID);
    const Lines ops = Pass();
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(Lines(ops.end() - 2, ops.end()), (Lines{"stroke", "grestore"}));
}

TEST_F(AreaPassTest, ChildControlsAreDrawnAfterThePictureWithThePassRegion) {
    grid->childControls = 1;
    control.Draw(SysRect{0, 0, 77, 77});
    // The panel hears of its frame after its children drew.
    ASSERT_GE(grid->log.size(), 2u);
    EXPECT_EQ(grid->log[grid->log.size() - 2], "children 77");
    EXPECT_EQ(grid->Of("children").size(), 1u);
}

TEST_F(AreaPassTest, AHiddenAreaDrawsNothing) {
    control.area->Hide();
    EXPECT_TRUE(Pass().empty());
    // The panel still tells the provider its frame; nothing is drawn.
    EXPECT_EQ(grid->log, (Lines{"layout 10 20 110 80"}));
}

TEST(AreaWithoutProviderTest, DrawsNothingAtAll) {
    CustomControlHost control;
    control.host.DropInterface(customcontrolhost::kAreaClass, IInCustomCtrlDataProvider::kDefaultIID);
    control.Build(PMRect(10, 20, 110, 80));
    for (const DrawOp &op : control.Draw())
        EXPECT_NE(op.name, "blit");
}

TEST_F(AreaPassTest, ThePassReplaysIntoAPictureForPeopleToLookAt) {
    grid->widths = {45, 45, 45};
    grid->heights = {14, 14, 14, 14};
    grid->headerRows = 1;
    grid->paint = true;
    const std::vector<DrawOp> ops = control.Draw();
    testsupport::TempFolder folder("custom-control");
    ASSERT_TRUE(folder.Ok());
    const std::string png = folder.Local("control.png");
    ASSERT_TRUE(hostsim::ui::WriteRecordingPNG(ops, 400, 300, png));
    EXPECT_EQ(folder.Read("control.png").compare(0, 4, "\x89PNG"), 0);
}

} // namespace in_custom_ctrl_area_view_test
