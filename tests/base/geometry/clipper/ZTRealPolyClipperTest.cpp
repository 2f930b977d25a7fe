/*
 * Runs the polygon clipper over hand-made and random outlines and compares covered areas, contour
 * counts and crossing flags with known values or with results from Boost.Geometry. Inputs are
 * built from point lists, handed to intersection, union, difference or untangling, and the results
 * are also checked for stray crossings. Several tests run one clipper more than once or look at
 * its thread and junction arrays afterwards, since these have to be empty between runs. Others
 * cover the mode that merely reports whether outlines meet, the trace output and running out of
 * memory at successive allocations.
 */
#include "base/core/object/ZTErrors.h"
#include "base/geometry/ZTRealContourArr.h"
#include "base/geometry/clipper/ZTRealPolyClipper.h"

#include "tests/base/geometry/clipper/ClipperTestSupport.h"

#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace zt_real_poly_clipper_test {

using cliptest::Canonical;
using cliptest::CoveredArea;
using cliptest::Normalised;
using geotest::Pts;

// Listed clockwise with y pointing up, which is the forward direction in these tests; holes are
// mostly listed the other way round.
const Pts kSquare = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};

// One input pair: a is the subject and b the clipper, each a list of contours, so an outline can
// come with holes or with further outlines.
struct PairCase {
    const char *name;
    std::vector<Pts> a, b;
};

// Adds the contours in the listed order and direction. The checks are EXPECT because ASSERT cannot
// be used in a function that returns a value.
ZTRealPolygon Build(const std::vector<Pts> &contours) {
    ZTRealPolygon p;
    for (const Pts &pts : contours)
        EXPECT_EQ(p.AddContour(geotest::MakeContour(pts)), 0);
    EXPECT_EQ(p.MarkSimple(true, nullptr), 0);
    return p;
}

// Most pairs are small enough to work out by hand. The overlapping squares share 5 x 5 = 25, so
// the union is 100 + 100 - 25 = 175 and the difference 75. The C shape covers 100 - 12 = 88 and
// shares 60 - 8 = 52 with the bar, which cuts the difference into three pieces of 20, 8 and 8. The
// later pairs with long decimals place vertices a few thousandths away from a grid point or from
// an edge of the other outline, where rounding decides which side a point falls on.
const PairCase kPairs[] = {
    {"overlapping squares", {kSquare}, {{{5, 5}, {5, 15}, {15, 15}, {15, 5}}}},
    {"C shape and bar",
     {{{0, 0}, {0, 10}, {10, 10}, {10, 6}, {4, 6}, {4, 4}, {10, 4}, {10, 0}}},
     {{{2, -2}, {2, 12}, {8, 12}, {8, -2}}}},
    {"inside without touching", {kSquare}, {{{2, 2}, {2, 5}, {5, 5}, {5, 2}}}},
    {"apart", {kSquare}, {{{20, 0}, {20, 5}, {25, 5}, {25, 0}}}},
    {"corner to corner", {kSquare}, {{{10, 10}, {10, 20}, {20, 20}, {20, 10}}}},
    {"side by side sharing an edge piece", {kSquare}, {{{10, 2}, {10, 8}, {15, 8}, {15, 2}}}},
    {"inside sharing an edge piece", {kSquare}, {{{2, 0}, {2, 5}, {6, 5}, {6, 0}}}},
    {"inside sharing a whole corner", {kSquare}, {{{0, 0}, {0, 5}, {5, 5}, {5, 0}}}},
    {"vertex on an edge from outside", {kSquare}, {{{10, 5}, {15, 0}, {15, 10}}}},
    {"vertex on an edge from inside", {kSquare}, {{{0, 5}, {5, 8}, {5, 2}}}},
    {"triangle through two corners", {kSquare}, {{{-5, 5}, {5, 15}, {15, 5}}}},
    {"crossing bars", {{{0, 4}, {0, 6}, {20, 6}, {20, 4}}}, {{{8, -5}, {8, 15}, {12, 15}, {12, -5}}}},
    {"same outline", {kSquare}, {kSquare}},
    {"same outline other start", {kSquare}, {{{10, 10}, {10, 0}, {0, 0}, {0, 10}}}},
    {"collinear overlap on two sides", {kSquare}, {{{5, 0}, {5, 10}, {15, 10}, {15, 0}}}},
    {"holed subject and crossing bar", {kSquare, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}}, {{{5, 1}, {5, 9}, {9, 9}, {9, 1}}}},
    {"star and square",
     {{{5, 0}, {6.5, 3.5}, {10, 4}, {7.5, 6.5}, {8, 10}, {5, 8}, {2, 10}, {2.5, 6.5}, {0, 4}, {3.5, 3.5}}},
     {{{3, 3}, {3, 7}, {7, 7}, {7, 3}}}},
    // The hole of the difference touches the outer contour at four points.
    {"diamond touching square sides", {kSquare}, {{{5, 0}, {0, 5}, {5, 10}, {10, 5}}}},
    // Holes of the clipper: covered by the subject, partly covered, listed before their outline.
    {"ring inside",
     {{{0, 0}, {0, 20}, {20, 20}, {20, 0}}},
     {{{5, 5}, {5, 15}, {15, 15}, {15, 5}}, {{8, 8}, {12, 8}, {12, 12}, {8, 12}}}},
    {"ring half covered", {kSquare}, {{{5, 5}, {5, 15}, {15, 15}, {15, 5}}, {{8, 8}, {12, 8}, {12, 12}, {8, 12}}}},
    {"hole listed first", {kSquare}, {{{8, 8}, {12, 8}, {12, 12}, {8, 12}}, {{5, 5}, {5, 15}, {15, 15}, {15, 5}}}},
    {"two clipper outlines, one apart", {kSquare}, {{{5, 5}, {5, 15}, {15, 15}, {15, 5}}, {{30, 0}, {30, 5}, {35, 5}}}},
    // A's hole touches its outline at (2, 2), where B's edge passes: two junctions at one point.
    {"hole touching its outline on the clipper's edge",
     {{{2, 5}, {2, 4}, {3, 4}, {3, 2}, {2, 2}, {2, 0}, {0, 0}, {0, 3}, {0, 4}, {1, 4}, {1, 5}},
      {{2, 3}, {1, 3}, {1, 2}, {2, 2}}},
     {{{6.5, 3},
       {4.5, 3},
       {4.5, 2},
       {0.5, 2},
       {0.5, 4},
       {0.5, 5},
       {1.5, 5},
       {1.5, 3},
       {3.5, 3},
       {3.5, 4},
       {3.5, 5},
       {6.5, 5}}}},
    // Outlines meeting within a few tolerances.
    {"next point of the other edge closer than the tolerance in both axes",
     {{{8, 4}, {5, 8}, {0.99693354989384586, 6.0020102455858169}, {2, 2}, {4.9980384481017932, 1.0028610042543562}}},
     {{{9, 3}, {8, 5}, {5, 4}, {3, 6}, {2, 4}, {2.0021620154570505, 1.9999390483022732}, {4, 0}, {6, 1}, {8, 1}}}},
    {"twin running on past the thread's end",
     {{{7, 4}, {5, 5}, {5, 8}, {3, 5}, {2, 5}, {0.00064314546767178966, 3.00154903035653}, {3, 3}, {4, 2}, {6, 3}}},
     {{{5, 3},
       {5.0009620105243728, 5.9971297880861458},
       {3, 5},
       {1.9995004899683118, 3.9983135055388477},
       {-0.99783058229224186, 2.9991832644688881},
       {1, 1},
       {2.9990612161265546, 1.9988605558213681},
       {5, 1}}}},
    {"result contour touching itself within the tolerance",
     {{{7, 4},
       {6, 6},
       {4, 6},
       {2.0015414153945335, 6.0000327314382522},
       {1.9982779255018914, 4.0020819301772175},
       {2, 2},
       {4, 1},
       {5.0007952276788155, 3.0018144989599493}}},
     {{{4.9979112338124656, 4.0008512206901994}, {4, 7}, {1.9980470277404192, 3.9978912429762659}, {4, 1}}}},
    {"edge at the height of a nearly horizontal edge",
     {{{7, 4}, {4.9970493807948149, 8.0038860338203808}, {2, 5}, {2, 2}, {5, 2}}},
     {{{7, 4},
       {6.002256916984801, 6.9965144931523158},
       {4, 6},
       {2, 4},
       {3, 2},
       {5.9964737834954311, 1.9992510247940916}}}},
    {"crossing split into two junctions a few tolerances apart",
     {{{6.001326781137017, 3.9990630081754364},
       {6, 5},
       {5, 7},
       {3, 7},
       {2.0013059851517663, 6.0027728754962846},
       {1, 4},
       {1.9995470198861023, 2.0003903507612315},
       {2.9971031685111269, 1.0002949320911927},
       {4, 3},
       {5.0019692497874839, 2.9994195952208123}}},
     {{{6.0022711357471845, 4.0019187940735188}, {5, 6}, {2, 6}, {3, 3}, {5, 1}}}},
};

class ClipPairCases : public ::testing::TestWithParam<PairCase> {};

// Computes each pair twice, once with separate SectUnionDiff calls and once with a single ClipPair
// call for all three results. The expected areas do not depend on the route, so Boost is asked
// once, before the loop.
TEST_P(ClipPairCases, AreasMatchBoostAndOutlinesAreClean) {
    const PairCase &c = GetParam();
    const ZTRealPolygon a = Build(c.a), b = Build(c.b);
    const cliptest::BoostAreas expected = cliptest::BoostResults(a, b);
    for (int whole = 0; whole < 2; ++whole) {
        ZTRealPolyClipper clipper;
        ZTRealPolygon sect, unite, diff;
        if (whole) {
            ASSERT_EQ(clipper.ClipPair(a, b, &sect, &unite, &diff, 0, nullptr), 0) << c.name;
        } else {
            ASSERT_EQ(clipper.SectUnionDiff(a, b, &sect, nullptr, nullptr, 0, nullptr), 0) << c.name;
            // Union and difference are requested without an intersection, the same form of call
            // that ContourByContourPathIsTraced follows. It reuses the clipper of the call before,
            // so anything left over from that run would show up in these results.
            ASSERT_EQ(clipper.SectUnionDiff(a, b, nullptr, &unite, &diff, 0, nullptr), 0) << c.name;
        }
        const std::string what = std::string(c.name) + (whole ? " (one run)" : " (by contours)");
        // Outlines within the tolerance may be moved by it.
        EXPECT_NEAR(CoveredArea(sect), expected.sect, 0.02) << what << " intersection";
        EXPECT_NEAR(CoveredArea(unite), expected.unite, 0.02) << what << " union";
        EXPECT_NEAR(CoveredArea(diff), expected.diff, 0.02) << what << " difference";
        // An equal area does not prove a good outline: a contour may cross itself and still cover
        // the right amount. Form and crossings are therefore checked separately from the areas.
        cliptest::ExpectNormalised(sect, what + " intersection");
        cliptest::ExpectNormalised(unite, what + " union");
        cliptest::ExpectNormalised(diff, what + " difference");
        cliptest::ExpectNoCrossings(sect, what + " intersection");
        cliptest::ExpectNoCrossings(unite, what + " union");
        cliptest::ExpectNoCrossings(diff, what + " difference");
        // The working arrays have to be empty once a run ends, because the next run on the same
        // clipper starts from them.
        EXPECT_EQ(clipper.aSubjectThreads.GetCount(), 0);
        EXPECT_EQ(clipper.aJunctions.GetCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, ClipPairCases, ::testing::ValuesIn(kPairs));

TEST(ZTRealPolyClipperTest, EqualInputsSkipTheGraphAndCoincideEverywhere) {
    const ZTRealPolygon a = Normalised({kSquare});
    ZTRealPolyClipper clipper;
    // The triangle put into diff beforehand has to disappear: a result replaces what the polygon
    // held and is not added to it.
    ZTRealPolygon sect, unite, diff = Normalised({{{1, 1}, {1, 2}, {2, 1}}});
    int32_t crossing = 0;
    ASSERT_EQ(clipper.ClipPair(a, a, &sect, &unite, &diff, 0, &crossing), 0);
    EXPECT_TRUE(sect.IsEqual(a));
    EXPECT_TRUE(unite.IsEqual(a));
    EXPECT_EQ(diff.GetCount(), 0);
    // The outlines coincide: the intersection tests report them as meeting.
    EXPECT_EQ(crossing, 1);
    EXPECT_EQ(clipper.aSubjectThreads.GetCount(), 0);

    // Two empty polygons are equal and meet nowhere.
    const ZTRealPolygon empty;
    // The flag still holds 1 from the run before, so it is cleared before the empty polygons are
    // tried.
    crossing = 0;
    ASSERT_EQ(clipper.ClipPair(empty, empty, &sect, &unite, &diff, 0, &crossing), 0);
    EXPECT_EQ(crossing, 0);
    EXPECT_EQ(sect.GetCount(), 0);
}

// With the test-only argument set to 1 the clipper answers one question, whether the outlines
// meet, and writes no polygon. Touching at a corner or along an edge counts as meeting; lying
// inside without contact does not. In the last case the clipper's outline, from -5 to 20,
// surrounds the square without reaching it, so the 1 comes from the hole alone, whose corner at
// (5, 5) lies inside the square.
TEST(ZTRealPolyClipperTest, TestOnlyModeReportsWhetherTheOutlinesMeet) {
    const struct {
        const char *name;
        std::vector<Pts> b;
        int32_t crossing;
    } cases[] = {
        {"crossing", {{{5, 5}, {5, 15}, {15, 15}, {15, 5}}}, 1},
        {"touching at a corner", {{{10, 10}, {10, 20}, {20, 20}, {20, 10}}}, 1},
        {"sharing an edge", {{{10, 0}, {10, 10}, {20, 10}, {20, 0}}}, 1},
        {"inside without touching", {{{2, 2}, {2, 5}, {5, 5}, {5, 2}}}, 0},
        {"apart", {{{20, 0}, {20, 5}, {25, 5}}}, 0},
        {"hole of the clipper crossing",
         {{{-5, -5}, {-5, 20}, {20, 20}, {20, -5}}, {{5, 5}, {15, 5}, {15, 15}, {5, 15}}},
         1},
    };
    const ZTRealPolygon a = Normalised({kSquare});
    for (const auto &c : cases) {
        const ZTRealPolygon b = Build(c.b);
        // Passing an intersection or leaving it out selects the route through the clipper, and the
        // answer has to be the same on both.
        for (int byContours = 0; byContours < 2; ++byContours) {
            ZTRealPolyClipper clipper;
            // Some known content, compared with its copy after the call, shows that an output
            // polygon handed over in this mode is left alone.
            ZTRealPolygon sect = Normalised({{{1, 1}, {1, 2}, {2, 1}}});
            const ZTRealPolygon before(sect);
            // Neither answer is -1, so a call that forgets to write the flag is noticed.
            int32_t crossing = -1;
            ASSERT_EQ(clipper.SectUnionDiff(a, b, byContours ? nullptr : &sect, nullptr, nullptr, 1, &crossing), 0)
                << c.name;
            EXPECT_EQ(crossing, c.crossing) << c.name << (byContours ? " by contours" : "");
            EXPECT_TRUE(sect.IsEqual(before)) << c.name;
        }
    }
}

TEST(ZTRealPolyClipperTest, ContourByContourPathIsTraced) {
    const ZTRealPolygon a = Normalised({kSquare});
    // The first contour overlaps the square, and the second is a triangle of 5 x 5 / 2 = 12.5 that
    // lies apart from it. Together they give the 112.5 in the trace and reach both the joining and
    // the isolated branch.
    const ZTRealPolygon b = Build({{{5, 5}, {5, 15}, {15, 15}, {15, 5}}, {{30, 0}, {30, 5}, {35, 5}}});
    // The clipper keeps a pointer to the sink, so the sink is declared first and outlives it.
    geotest::TraceSink sink;
    ZTRealPolyClipper clipper;
    clipper.pTrace = &sink;
    ZTRealPolygon unite, diff;
    ASSERT_EQ(clipper.SectUnionDiff(a, b, nullptr, &unite, &diff, 0, nullptr), 0);
    // The opening lines are compared by position, so their number is checked before they are
    // indexed. The later messages are searched for anywhere in the trace and do not depend on how
    // much is written between them. The texts have to match character for character, line breaks
    // included.
    ASSERT_GE(sink.lines.size(), 4u);
    EXPECT_EQ(sink.lines[0], "ZTRealPolyClipper::SectUnionDiff(): Poly B (clipper) has 2 contours\n");
    EXPECT_EQ(sink.lines[1], "ZTRealPolyClipper::SectUnionDiff(): fAreaA = 100.000000, fAreaB = 112.500000\n");
    EXPECT_EQ(sink.lines[2], "\nZTRealPolyClipper::SectUnionDiff(): iContour = 0, fArea1Contour = 100.000000\n");
    EXPECT_EQ(sink.lines[3], "---UNION--- union with forword contour\n");
    const std::vector<std::string> &l = sink.lines;
    EXPECT_NE(std::find(l.begin(), l.end(), "---UNION--- adding isolated contour\n"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "---DIFF--- isolated contour, nothing to do\n"), l.end());
    EXPECT_NE(
        std::find(l.begin(), l.end(), "UNION: Contour 1, 3 vertices, bRect = 0, bForward = 1, nesting level = 0\n"),
        l.end());

    // Tracing changes nothing.
    ZTRealPolyClipper quiet;
    ZTRealPolygon unite2, diff2;
    ASSERT_EQ(quiet.SectUnionDiff(a, b, nullptr, &unite2, &diff2, 0, nullptr), 0);
    EXPECT_TRUE(unite2.IsEqual(unite));
    EXPECT_TRUE(diff2.IsEqual(diff));
}

// Subtracts the positive contours from a and gives back the parts of a that negative contours
// cover. The subject is 20 x 10 = 200. A positive from x = 15 to 25 removes 5 x 10 = 50 and leaves
// 150, whichever way round it is listed; a 2 x 2 negative inside it brings back 4, giving 154. Two
// positives at opposite ends remove 50 each and leave 100. Where the positive misses the subject,
// its negative adds nothing and the area stays 200.
TEST(ZTRealPolyClipperTest, DiffWithContourArrsRemovesPositivesAndGivesBackWhatNegativesHold) {
    const ZTRealPolygon a = Normalised({{{0, 0}, {0, 10}, {20, 10}, {20, 0}}});
    const struct {
        const char *name;
        std::vector<Pts> positives, negatives;
        double area;
    } cases[] = {
        {"one positive", {{{15, -5}, {15, 15}, {25, 15}, {25, -5}}}, {}, 150},
        {"positive with its hole",
         {{{15, -5}, {15, 15}, {25, 15}, {25, -5}}},
         {{{17, 2}, {19, 2}, {19, 4}, {17, 4}}},
         154},
        {"positive given backward", {{{15, -5}, {25, -5}, {25, 15}, {15, 15}}}, {}, 150},
        {"apart", {{{30, 0}, {30, 5}, {35, 5}}}, {{{30, 1}, {31, 1}, {31, 2}}}, 200},
        {"two positives", {{{-5, -5}, {-5, 15}, {5, 15}, {5, -5}}, {{15, -5}, {15, 15}, {25, 15}, {25, -5}}}, {}, 100},
    };
    for (const auto &c : cases) {
        ZTRealContourArr positives, negatives;
        for (const Pts &pts : c.positives)
            ASSERT_EQ(positives.Add(geotest::MakeContour(pts)), 0);
        for (const Pts &pts : c.negatives)
            ASSERT_EQ(negatives.Add(geotest::MakeContour(pts)), 0);
        geotest::TraceSink sink;
        ZTRealPolyClipper clipper;
        clipper.pTrace = &sink;
        ZTRealPolygon result;
        ASSERT_EQ(clipper.DiffWithContourArrs(a, positives, negatives, &result), 0) << c.name;
        // The edges are straight and axis-parallel wherever they cut the subject, so the areas
        // come out almost exactly and a much tighter limit than in the comparison with Boost is
        // possible.
        EXPECT_NEAR(CoveredArea(result), c.area, 1e-9) << c.name;
        cliptest::ExpectNormalised(result, c.name);
        // The second line is read below, so the size is checked first. The counts in it are those
        // of the arrays passed in, and the blank before its line break belongs to the message.
        ASSERT_GE(sink.lines.size(), 3u);
        EXPECT_EQ(sink.lines[1], "ZTRealPolyClipper::DiffWithContourArrs(): " + std::to_string(c.positives.size()) +
                                     " positive contour(s), " + std::to_string(c.negatives.size()) +
                                     " negative contour(s) \n");
    }
}

// Areas are those covered, not signed sums: the two lobes of the figure eight run in opposite
// directions and would cancel to 0, but cover 25 + 25 = 50. The concave outline is the square
// without a triangle of 25, hence 75. The chain called three lobes crosses itself at (5, 5), (15,
// 5) and (25, 5) and covers 25 + 50 + 50 + 25 = 150, yet comes back as one contour that passes
// through its crossings.
TEST(ZTRealPolyClipperTest, UntangleContourResolvesCrossingsAndLeavesSimpleOutlinesAlone) {
    const struct {
        const char *name;
        Pts contour;
        int32_t crossing;
        double area;
        int32_t contours;
    } cases[] = {
        {"rectangle", kSquare, 0, 100, 1},
        {"concave", {{0, 0}, {0, 10}, {10, 10}, {5, 5}, {10, 0}}, 0, 75, 1},
        {"figure eight", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 1, 50, 1},
        {"touching itself", {{0, 0}, {0, 10}, {5, 5}, {10, 10}, {10, 0}, {5, 5}}, 1, 50, 1},
        {"three lobes", {{0, 0}, {10, 10}, {20, 0}, {30, 10}, {30, 0}, {20, 10}, {10, 0}, {0, 10}}, 1, 150, 1},
        // The five tips remain; the middle, covered twice, drops out.
        {"pentagram", {{5, 0}, {8, 10}, {0, 4}, {10, 4}, {2, 10}}, 1, 22.181632653061224, 5},
    };
    for (const auto &c : cases) {
        const ZTRealContour contour = geotest::MakeContour(c.contour);
        ZTRealPolyClipper clipper;
        int32_t crossing = -1;
        // The first run just tests and takes no result polygon. The full run then has to report
        // the same crossing value, on the same clipper, so the test-only run may not leave threads
        // or junctions behind.
        ASSERT_EQ(clipper.UntangleContour(contour, 1, nullptr, &crossing), 0) << c.name;
        EXPECT_EQ(crossing, c.crossing) << c.name;
        ZTRealPolygon result;
        crossing = -1;
        ASSERT_EQ(clipper.UntangleContour(contour, 0, &result, &crossing), 0) << c.name;
        EXPECT_EQ(crossing, c.crossing) << c.name;
        EXPECT_EQ(result.GetCount(), c.contours) << c.name;
        EXPECT_NEAR(CoveredArea(result), c.area, 1e-9) << c.name;
        cliptest::ExpectNoCrossings(result, c.name);
        EXPECT_EQ(clipper.aSubjectThreads.GetCount(), 0) << c.name;
        EXPECT_EQ(clipper.aJunctions.GetCount(), 0) << c.name;
    }
}

// Pins the exact vertex order. The crossing of the two diagonals, (5, 5), becomes a vertex and
// appears twice, once for each lobe. The input runs the left lobe from (0, 10) to (0, 0) and the
// result runs it from (0, 0) to (0, 10), so that lobe has been turned round to match the right
// one. The null pointer shows that the crossing flag is optional.
TEST(ZTRealPolyClipperTest, FigureEightBecomesOneOutlineThroughItsCrossing) {
    ZTRealPolyClipper clipper;
    ZTRealPolygon result;
    ASSERT_EQ(clipper.UntangleContour(geotest::MakeContour({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), 0, &result, nullptr),
              0);
    ASSERT_EQ(result.GetCount(), 1);
    // Both lobes now run the same way, forward once the nesting is known.
    EXPECT_EQ(geotest::VerticesOf(result.GetAt(0)), (Pts{{5, 5}, {10, 10}, {10, 0}, {5, 5}, {0, 0}, {0, 10}}));
    EXPECT_EQ(result.GetAt(0).bForward, 1);
}

// The flag is raised by contact between two contours as well as by one contour crossing itself.
// The last case separates the two: its figure eight lies at x = 20 to 30, away from the square, so
// the crossing can only be its own. A hole that stays clear of its outline gives 0, while one
// touching it at (5, 0) gives 1.
TEST(ZTRealPolyClipperTest, UntanglePolygonTestsContoursAgainstEachOther) {
    const Pts hole = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
    const struct {
        const char *name;
        std::vector<Pts> contours;
        int32_t crossing;
    } cases[] = {
        {"outline with a hole", {kSquare, hole}, 0},
        {"apart", {kSquare, {{20, 0}, {20, 5}, {25, 5}}}, 0},
        {"overlapping", {kSquare, {{5, 5}, {5, 15}, {15, 15}, {15, 5}}}, 1},
        {"touching at a corner", {kSquare, {{10, 10}, {10, 20}, {20, 20}, {20, 10}}}, 1},
        {"hole touching its outline", {kSquare, {{5, 0}, {8, 5}, {5, 8}, {2, 5}}}, 1},
        {"same contour twice", {kSquare, kSquare}, 1},
        {"one contour crossing itself", {kSquare, {{20, 0}, {30, 10}, {30, 0}, {20, 10}}}, 1},
    };
    for (const auto &c : cases) {
        ZTRealPolygon polygon;
        for (const Pts &pts : c.contours)
            ASSERT_EQ(polygon.AddContour(geotest::MakeContour(pts)), 0);
        ZTRealPolyClipper clipper;
        int32_t crossing = -1;
        ASSERT_EQ(clipper.UntanglePolygon(polygon, 1, nullptr, &crossing), 0) << c.name;
        EXPECT_EQ(crossing, c.crossing) << c.name;
        EXPECT_EQ(clipper.aJunctions.GetCount(), 0) << c.name;
    }
}

// Shows that nesting, not direction, decides what is a hole: a contour listed forward but lying
// inside another is taken away from it. The inner square of 6 x 6 leaves 100 - 36 = 64 in two
// contours. The diamond is 8 wide and 6 high, 24 in area, and leaves 76. Overlapping contours are
// merged instead, 100 + 100 - 25 = 175 in one contour.
TEST(ZTRealPolyClipperTest, UntanglePolygonMergesPiecesAndKeepsHoles) {
    // Contours come in forward, as MakeSimple hands them over; nesting makes holes again.
    const Pts holeForward = {{2, 2}, {2, 8}, {8, 8}, {8, 2}};
    const struct {
        const char *name;
        std::vector<Pts> contours;
        double area;
        int32_t resultContours;
    } cases[] = {
        {"outline with a hole", {kSquare, holeForward}, 64, 2},
        {"overlapping squares", {kSquare, {{5, 5}, {5, 15}, {15, 15}, {15, 5}}}, 175, 1},
        // Its rightmost vertex lies on the outline, where a ray from it grazes that outline.
        {"hole touching its outline", {kSquare, {{5, 2}, {2, 5}, {5, 8}, {10, 5}}}, 76, 2},
        {"figure eight and a square",
         {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, {{20, 0}, {20, 5}, {25, 5}, {25, 0}}},
         75,
         2},
        {"single contour", {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}, 50, 1},
    };
    for (const auto &c : cases) {
        ZTRealPolygon polygon;
        for (const Pts &pts : c.contours)
            ASSERT_EQ(polygon.AddContour(geotest::MakeContour(pts)), 0);
        ZTRealPolyClipper clipper;
        ZTRealPolygon result;
        ASSERT_EQ(clipper.UntanglePolygon(polygon, 0, &result, nullptr), 0) << c.name;
        EXPECT_EQ(result.GetCount(), c.resultContours) << c.name;
        EXPECT_NEAR(CoveredArea(result), c.area, 1e-9) << c.name;
        cliptest::ExpectNoCrossings(result, c.name);
    }
}

// Every allocation that fails is reported as ALLOCERR; nothing crashes or leaks, and once
// memory suffices the result is the same as without the failures.
TEST(ZTRealPolyClipperTest, ExhaustedMemoryIsReportedAtEveryStep) {
    // Both inputs have a hole and their outlines cross, so the run goes through contour handling
    // on both sides before memory is taken away.
    const ZTRealPolygon a = Build({kSquare, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}});
    const ZTRealPolygon b = Build({{{5, 1}, {5, 12}, {12, 12}, {12, 1}}, {{6, 8}, {9, 8}, {9, 10}, {6, 10}}});
    ZTRealPolygon wantUnion, wantDiff;
    {
        // The reference results come from a run with enough memory, and its clipper is gone before
        // the first failure is set up.
        ZTRealPolyClipper clipper;
        ASSERT_EQ(clipper.SectUnionDiff(a, b, nullptr, &wantUnion, &wantDiff, 0, nullptr), 0);
    }
    const ZTRealContour eight = geotest::MakeContour({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    for (int op = 0; op < 3; ++op) {
        // The number of allocations that succeed grows by one per attempt: with 0 the first one
        // fails, with 1 the second, and so on, so the failure moves through the whole operation.
        // The loop has no upper bound; it ends with the first attempt that succeeds, or with a
        // failed assertion on any code other than ALLOCERR.
        for (long ok = 0;; ++ok) {
            // The polygons are new for each attempt, so nothing from a failed run reaches the
            // next. They live outside the inner block because they are compared after it.
            ZTRealPolygon unite, diff, sect;
            int32_t rc;
            {
                ZTRealPolyClipper clipper;
                // Declared after the clipper, so it is destroyed first: the clipper is constructed
                // before the limit applies and cleaned up after it is lifted.
                psys::ScopedAllocFailure failAfter(ok);
                if (op == 0)
                    rc = clipper.SectUnionDiff(a, b, nullptr, &unite, &diff, 0, nullptr);
                else if (op == 1)
                    rc = clipper.ClipPair(a, b, &sect, &unite, &diff, 0, nullptr);
                else
                    rc = clipper.UntangleContour(eight, 0, &sect, nullptr);
            }
            if (rc == 0) {
                // Only the first operation has reference results; for the other two it is enough
                // that they get through in the end.
                if (op == 0) {
                    EXPECT_TRUE(unite.IsEqual(wantUnion));
                    EXPECT_TRUE(diff.IsEqual(wantDiff));
                }
                break;
            }
            ASSERT_EQ(rc, ZTErr::ALLOCERR) << "operation " << op << " after " << ok << " allocations";
        }
    }
}

// Outlines that meet within a few tolerances, where the turn at a junction tells little:
// the areas agree with Boost.Geometry up to what the tolerance may move.
TEST(ZTRealPolyClipperTest, NearlyTouchingOutlinesAgreeWithBoost) {
    int failures = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // A generator per seed makes a reported seed repeatable by itself, without running those
        // before it. The distributions are not specified bit for bit by the C++ standard, so
        // another standard library may draw other shapes for the same seed.
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> radius(1.2, 4.0), jitter(-0.004, 0.004);
        std::uniform_int_distribution<int> pick(0, 3);
        // Places n points at rising angles around the centre, each at its own random distance, so
        // the outline goes once around before rounding. Rounding may still make edges cross or
        // points coincide, which is why the shapes are filtered afterwards.
        auto star = [&](double cx, double cy, int n) {
            Pts pts;
            for (int i = 0; i < n; ++i) {
                const double angle = 2 * M_PI * i / n, r = radius(rng);
                // On the integer grid, so that vertices and edges meet; then a few moved by
                // less than a few tolerances.
                std::pair<double, double> p(std::round(cx + r * std::cos(angle)), std::round(cy + r * std::sin(angle)));
                // One vertex in four is moved, by up to 0.004 in each axis. The braces fix the
                // order of the two draws, x before y, which a seed needs to give the same shape
                // again.
                if (pick(rng) == 0)
                    p = {p.first + jitter(rng), p.second + jitter(rng)};
                // Neighbouring angles can round to the same grid point, and a repeated vertex
                // would give an edge of length zero.
                if (pts.empty() || pts.back() != p)
                    pts.push_back(p);
            }
            return pts;
        };
        // The seed also varies the sizes and the offset between the centres: seed 7 gives 3 + 7 =
        // 10 points around (4, 4) and 3 + 2 = 5 points, also around (4, 4). The second centre
        // ranges from 3 to 5 in x and from 2 to 6 in y, so the two stars stay close enough to
        // touch often.
        const Pts pa = star(4, 4, 3 + seed % 9), pb = star(4 + seed % 3 - 1, 4 + seed % 5 - 2, 3 + (seed / 3) % 9);
        if (pa.size() < 3 || pb.size() < 3)
            continue;
        const ZTRealPolygon a = Build({pa}), b = Build({pb});
        const cliporacle::Shapes ba = cliptest::ShapesOf(a), bb = cliptest::ShapesOf(b);
        // Boost needs valid polygons for its answer to serve as a reference, so outlines that
        // rounding has tangled are skipped, as are those of less than unit area. Each input has a
        // single contour, hence index 0.
        if (!cliporacle::IsValid(ba[0]) || !cliporacle::IsValid(bb[0]) || cliporacle::Area(ba[0]) < 1 ||
            cliporacle::Area(bb[0]) < 1)
            continue;
        const cliptest::BoostAreas expected = cliptest::BoostResults(a, b);
        ZTRealPolyClipper clipper;
        ZTRealPolygon sect, unite, diff;
        const int32_t rc = clipper.ClipPair(a, b, &sect, &unite, &diff, 0, nullptr);
        // The limit of 0.05 is wider than the 0.02 used for the fixed pairs. An error code counts
        // as a failure too, and its value is printed along with the seed.
        if (rc != 0 || std::fabs(CoveredArea(sect) - expected.sect) > 0.05 ||
            std::fabs(CoveredArea(unite) - expected.unite) > 0.05 ||
            std::fabs(CoveredArea(diff) - expected.diff) > 0.05) {
            ++failures;
            // This does not stop the test, so one run lists all the seeds that disagree.
            ADD_FAILURE() << "seed " << seed << " result " << rc;
        }
    }
    EXPECT_EQ(failures, 0);
}

} // namespace zt_real_poly_clipper_test
