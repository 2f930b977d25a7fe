#include "base/core/object/ZTErrors.h"
#include "base/geometry/ZTRealContourArr.h"
#include "base/geometry/clipper/ZTRealPolyClipper.h"

#include "tests/base/geometry/clipper/ClipperTestSupport.h"

#include <gtest/gtest.h>

namespace {

using cliptest::Canonical;
using cliptest::CoveredArea;
using cliptest::Normalised;
using geotest::Pts;

const Pts kSquare = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};

struct PairCase {
    const char *name;
    std::vector<Pts> a, b;
};

ZTRealPolygon Build(const std::vector<Pts> &contours) {
    ZTRealPolygon p;
    for (const Pts &pts : contours)
        EXPECT_EQ(p.AddContour(geotest::MakeContour(pts)), 0);
    EXPECT_EQ(p.MarkSimple(true, nullptr), 0);
    return p;
}

const PairCase kPairs[] = {
    {"overlapping squares", {kSquare}, {{{5, 5}, {5, 15}, {15, 15}, {15, 5}}}},
    {"C shape and bar", {{{0, 0}, {0, 10}, {10, 10}, {10, 6}, {4, 6}, {4, 4}, {10, 4}, {10, 0}}},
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
    {"holed subject and crossing bar",
     {kSquare, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}},
     {{{5, 1}, {5, 9}, {9, 9}, {9, 1}}}},
    {"star and square",
     {{{5, 0}, {6.5, 3.5}, {10, 4}, {7.5, 6.5}, {8, 10}, {5, 8}, {2, 10}, {2.5, 6.5}, {0, 4}, {3.5, 3.5}}},
     {{{3, 3}, {3, 7}, {7, 7}, {7, 3}}}},
    {"diamond touching square sides", {kSquare}, {{{5, 0}, {0, 5}, {5, 10}, {10, 5}}}},
};

class ClipPairCases : public ::testing::TestWithParam<PairCase> {};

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
            ASSERT_EQ(clipper.SectUnionDiff(a, b, nullptr, &unite, &diff, 0, nullptr), 0) << c.name;
        }
        const std::string what = std::string(c.name) + (whole ? " (one run)" : " (by contours)");
        EXPECT_NEAR(CoveredArea(sect), expected.sect, 1e-6) << what << " intersection";
        EXPECT_NEAR(CoveredArea(unite), expected.unite, 1e-6) << what << " union";
        EXPECT_NEAR(CoveredArea(diff), expected.diff, 1e-6) << what << " difference";
        cliptest::ExpectNoCrossings(sect, what + " intersection");
        cliptest::ExpectNoCrossings(unite, what + " union");
        cliptest::ExpectNoCrossings(diff, what + " difference");
        EXPECT_EQ(clipper.aSubjectThreads.GetCount(), 0);
        EXPECT_EQ(clipper.aJunctions.GetCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, ClipPairCases, ::testing::ValuesIn(kPairs));

} // namespace
