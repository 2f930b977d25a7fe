// The overflow rule of a component read from its text, the geometry limits in points, and the
// search for the frame size at which the text just fits, on a frame whose text needs a known
// height or width.
#include "modules/components/FrameFitSearch.h"
#include "modules/components/OverflowRule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace overflow_rule_test {

// The expected values stand in the order of the text's fields, so "2;10,5;50;8;6;0" must give
// methodA 2, a1 10.5, a2 50, methodB 8, b1 6 and b2 0.
struct RuleCase {
    const char *text;
    int32_t methodA;
    double a1;
    double a2;
    int32_t methodB;
    double b1;
    double b2;
};

class OverflowRuleParseTest : public testing::TestWithParam<RuleCase> {};

TEST_P(OverflowRuleParseTest, ReadsTheSixFields) {
    const RuleCase &c = GetParam();
    const OverflowRule rule{ZTString(c.text)};
    EXPECT_EQ(rule.methodA, c.methodA);
    EXPECT_DOUBLE_EQ(rule.a1, c.a1);
    EXPECT_DOUBLE_EQ(rule.a2, c.a2);
    EXPECT_EQ(rule.methodB, c.methodB);
    EXPECT_DOUBLE_EQ(rule.b1, c.b1);
    EXPECT_DOUBLE_EQ(rule.b2, c.b2);
}

// The length limit is tested from both sides: ";;;;;" has five characters and gives no rule, while
// "2;;;;;" has six and keeps method 2 with its empty fields as 0. The row with eight fields shows
// that everything after the sixth is ignored.
INSTANTIATE_TEST_SUITE_P(Texts, OverflowRuleParseTest,
                         testing::Values(RuleCase{"2;10;50;0;0;0", 2, 10.0, 50.0, 0, 0.0, 0.0},
                                         // Decimal commas read as points.
                                         RuleCase{"2;10,5;50;8;6;0", 2, 10.5, 50.0, 8, 6.0, 0.0},
                                         RuleCase{"5;20;0;9;80;0;7;1", 5, 20.0, 0.0, 9, 80.0, 0.0},
                                         // Fewer than six fields, or five characters and fewer: no rule.
                                         RuleCase{"2;10;50;0;0", 0, 0.0, 0.0, 0, 0.0, 0.0},
                                         RuleCase{";;;;;", 0, 0.0, 0.0, 0, 0.0, 0.0},
                                         RuleCase{"2;;;;;", 2, 0.0, 0.0, 0, 0.0, 0.0},
                                         RuleCase{"", 0, 0.0, 0.0, 0, 0.0, 0.0},
                                         // A field that does not begin with a number counts 0.
                                         RuleCase{"x;10;50;3;abc;12", 0, 10.0, 50.0, 3, 0.0, 12.0}));

TEST(OverflowRuleTest, GeometrySizesAreClampedToTheirLimits) {
    struct Case {
        double mm;
        double smallest;
        double largest;
    };
    // Each function clamps on one side only. 0.1 mm is about 0.28 pt, which SmallestPoints raises
    // to 1 while LargestPoints leaves it; 2000 mm is about 5669 pt, which LargestPoints cuts to
    // 3456 while SmallestPoints leaves it. A largest size of 0 must stay 0, because the search
    // treats that as no limit.
    for (const Case &c : {Case{10.0, 10.0 * 72.0 / 25.4, 10.0 * 72.0 / 25.4}, Case{0.1, 1.0, 0.1 * 72.0 / 25.4},
                          Case{2000.0, 2000.0 * 72.0 / 25.4, 3456.0}, Case{0.0, 1.0, 0.0}}) {
        EXPECT_DOUBLE_EQ(OverflowRule::SmallestPoints(c.mm), c.smallest) << c.mm;
        EXPECT_DOUBLE_EQ(OverflowRule::LargestPoints(c.mm), c.largest) << c.mm;
    }
    EXPECT_TRUE(OverflowRule::IsGeometry(2) && OverflowRule::IsGeometry(6) && !OverflowRule::IsGeometry(4));
    EXPECT_TRUE(OverflowRule::IsText(8) && OverflowRule::IsText(10) && !OverflowRule::IsText(7));
}

// A frame whose text needs the given height (height methods) or width (width methods).
class NeedyFrame : public FrameFitSearch::Frame {
public:
    NeedyFrame(bool height, double need) : m_height(height), m_need(need) {}
    // Records each rectangle the search tries, so that a test can check the trials as well as the
    // result. The return value 0 means success; whether the text fits is reported only through
    // overflows.
    int32_t Apply(const FrameFitSearch::Rect &rect, int32_t &overflows) override {
        applied.push_back(rect);
        overflows = Overflows(rect);
        return 0;
    }
    // A size exactly equal to the need fits, as the comparison is strict. Tests call this directly
    // to judge a rectangle without adding it to applied.
    int32_t Overflows(const FrameFitSearch::Rect &rect) const {
        return (m_height ? rect.height : rect.width) < m_need ? 1 : 0;
    }
    std::vector<FrameFitSearch::Rect> applied;

private:
    bool m_height;
    double m_need;
};

// Points per millimetre: the limits of 10 and 50 mm used below are about 28.35 and 141.73 pt.
constexpr double kMm = 72.0 / 25.4;

// Takes height before width, the reverse of the order in which KeptCorner takes the new size.
FrameFitSearch::Rect Rect(double top, double left, double height, double width) {
    FrameFitSearch::Rect r;
    r.top = top;
    r.left = left;
    r.height = height;
    r.width = width;
    return r;
}

TEST(FrameFitSearchTest, AnOverflowingFrameGrowsDownUntilTheTextJustFitsWithinItsLargestSize) {
    NeedyFrame frame(true, 57.3);
    // The need of 57.3 lies between the starting height of 20 and the largest of about 141.73, so
    // the text decides where the search ends, not a limit.
    FrameFitSearch search(2, 10 * kMm, 50 * kMm, 0, 0, 842, 595);
    const FrameFitSearch::Rect start = Rect(100, 50, 20, 200);
    // The last argument tells Run whether the text overflows at the start: 1 makes the frame grow,
    // 0 makes it shrink.
    ASSERT_EQ(search.Run(frame, start, frame.Overflows(start)), 0);
    const FrameFitSearch::Rect &end = search.GetResult();
    EXPECT_FALSE(frame.Overflows(end));
    EXPECT_GE(end.height, 57.3);
    EXPECT_LT(end.height, 57.3 + 0.5);
    EXPECT_DOUBLE_EQ(end.top, 100) << "method 2 keeps the top edge";
    // No trial may pass the limit, not even one that is later discarded; 1e-9 only absorbs
    // rounding.
    for (const auto &r : frame.applied)
        EXPECT_LE(r.height, 50 * kMm + 1e-9);
    EXPECT_LE(search.GetSteps(), FrameFitSearch::kMaxSteps);
}

TEST(FrameFitSearchTest, TheLargestSizeIsNeverPassedEvenWhenTheTextStillDoesNotFit) {
    NeedyFrame frame(true, 300);
    FrameFitSearch search(2, 10 * kMm, 50 * kMm, 0, 0, 842, 595);
    const FrameFitSearch::Rect start = Rect(100, 50, 20, 200);
    // Running into the limit is not an error: Run still returns 0, and the caller learns from the
    // frame that the text overflows.
    ASSERT_EQ(search.Run(frame, start, 1), 0);
    EXPECT_NEAR(search.GetResult().height, 50 * kMm, 1e-9);
    EXPECT_TRUE(frame.Overflows(search.GetResult()));
}

TEST(FrameFitSearchTest, AFittingFrameShrinksToTheSmallestHeightAtWhichTheTextStillFits) {
    struct Case {
        double need;
        double smallestMm;
        double expectAtLeast;
    };
    // In the first case the text stops the shrinking at 57.3. In the second it would fit at 20,
    // but the smallest size of 10 mm stops it earlier, at about 28.35.
    for (const Case &c : {Case{57.3, 10, 57.3}, Case{20, 10, 10 * kMm}}) {
        NeedyFrame frame(true, c.need);
        FrameFitSearch search(2, c.smallestMm * kMm, 50 * kMm, 0, 0, 842, 595);
        ASSERT_EQ(search.Run(frame, Rect(100, 50, 140, 200), 0), 0);
        const FrameFitSearch::Rect &end = search.GetResult();
        EXPECT_FALSE(frame.Overflows(end)) << c.need;
        EXPECT_GE(end.height, c.expectAtLeast - 1e-9) << c.need;
        EXPECT_LT(end.height, c.expectAtLeast + 0.25) << c.need;
        for (const auto &r : frame.applied)
            EXPECT_GE(r.height, c.smallestMm * kMm - 1e-9) << c.need;
    }
}

TEST(FrameFitSearchTest, EachMethodKeepsItsOppositeEdge) {
    struct Case {
        int32_t method;
        bool height;
    };
    for (const Case &c : {Case{2, true}, Case{3, true}, Case{5, false}, Case{6, false}}) {
        NeedyFrame frame(c.height, 90);
        // With a largest size of 0 the frame must still grow from 40 to 90, so 0 sets no upper
        // limit.
        FrameFitSearch search(c.method, 1, 0, 0, 0, 842, 595);
        const FrameFitSearch::Rect start = Rect(300, 200, 40, 40);
        ASSERT_EQ(search.Run(frame, start, 1), 0);
        const FrameFitSearch::Rect &end = search.GetResult();
        EXPECT_FALSE(frame.Overflows(end)) << c.method;
        switch (c.method) {
        case 2:
            EXPECT_DOUBLE_EQ(end.top, 300);
            break;
        case 3:
            // Method 3 grows upwards, so top moves and the bottom edge stays at 300 + 40 = 340.
            // The edge is a sum of two computed values, hence the tolerance.
            EXPECT_NEAR(end.top + end.height, 340, 1e-9);
            break;
        case 5:
            EXPECT_DOUBLE_EQ(end.left, 200);
            break;
        case 6:
            // Likewise for the width: the right edge stays at 200 + 40 = 240 while left moves.
            EXPECT_NEAR(end.left + end.width, 240, 1e-9);
            break;
        }
    }
}

// A frame of 100 x 40 turned by 30 degrees: its own size comes back out of its bounding box, and
// after it grew the new box keeps the edges opposite the growth of each method.
TEST(FrameFitSearchTest, ATurnedFrameIsSizedByItsOwnEdgesAndItsBoxKeepsTheOppositeEdges) {
    const double sine = std::sin(M_PI / 6.0), cosine = std::cos(M_PI / 6.0);
    // The box is about 106.6 wide and 84.6 high, and OwnSize has to solve these two equations for
    // 40 and 100.
    const double boxWidth = 100 * cosine + 40 * sine, boxHeight = 100 * sine + 40 * cosine;
    double height = 0.0, width = 0.0;
    ASSERT_TRUE(FrameFitSearch::OwnSize(boxWidth, boxHeight, sine, cosine, height, width));
    EXPECT_NEAR(height, 40, 1e-9);
    EXPECT_NEAR(width, 100, 1e-9);
    // With equal sine and cosine both equations give only the sum of height and width, so the two
    // cannot be told apart and OwnSize must return false.
    EXPECT_FALSE(FrameFitSearch::OwnSize(10, 10, 0.5, 0.5, height, width)) << "equal sine and cosine";

    // The box from (left 200, top 300) of 80 x 60 grows to 90 x 70.
    const FrameFitSearch::Rect before = Rect(300, 200, 60, 80);
    struct Case {
        int32_t method;
        double angle, left, top;
    } cases[] = {
        {2, 30, 190, 300}, {2, 200, 200, 300}, {3, 30, 200, 290}, {3, -30, 190, 290},
        {5, 30, 200, 300}, {5, 330, 200, 290}, {6, 30, 190, 290}, {6, 190, 190, 300},
    };
    for (const Case &c : cases) {
        double left = 0.0, top = 0.0;
        // The box grows by 10 each way, so a left of 190 keeps the right edge at 280 and a left of
        // 200 keeps the left edge; a top of 290 keeps the bottom edge at 360. Method 2 at 30
        // degrees thus keeps the right and top edges, but at 200 degrees the left and top ones.
        FrameFitSearch::KeptCorner(c.method, c.angle, before, 90, 70, left, top);
        EXPECT_DOUBLE_EQ(left, c.left) << c.method << " at " << c.angle;
        EXPECT_DOUBLE_EQ(top, c.top) << c.method << " at " << c.angle;
    }
}

TEST(FrameFitSearchTest, ARectangleLeavingTheSpreadIsNotApplied) {
    NeedyFrame frame(true, 400);
    // The spread ends 100 pt below the frame's top.
    FrameFitSearch search(2, 1, 0, 0, 0, 200, 595);
    // The need of 400 is out of reach: from top 100 the height can be at most 100 before the box
    // leaves the spread. Run still returns 0, and both the trials and the result must stay inside.
    ASSERT_EQ(search.Run(frame, Rect(100, 50, 20, 200), 1), 0);
    for (const auto &r : frame.applied)
        EXPECT_LE(r.top + r.height, 200.0);
    EXPECT_LE(search.GetResult().top + search.GetResult().height, 200.0);
}

} // namespace overflow_rule_test
