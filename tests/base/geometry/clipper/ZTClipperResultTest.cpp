/*
 * Checks how classified threads become the contours of an intersection, a union or a difference.
 * Classify has to succeed on a Graph first; AssembleResult then settles overlapping threads, walks
 * from junction to junction and takes over untouched loops whole. One graph serves several modes
 * in a row, so each call has to leave it usable for the next. Simple results are compared vertex
 * by vertex, overlapping ones by area and contour count. Two tests damage the graph on purpose to
 * reach the internal error paths.
 */
#include "base/core/object/ZTErrors.h"
#include "base/geometry/clipper/ZTRealPolyClipper.h"
#include "platform/sys/Memory.h"

#include "base/geometry/clipper/ZTPolyThreadArr.h"
#include "tests/base/geometry/clipper/ClipperTestSupport.h"

#include <gtest/gtest.h>

namespace zt_clipper_result_test {

using cliptest::Canonical;
using cliptest::Graph;
using cliptest::PointsOf;
using geotest::Pts;

// The outlines in these tables run in this direction, and holes in the results run the opposite
// way, so the vertex order in the expected lists is significant.
const Pts kSquare = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
const Pts kShifted = {{5, 5}, {5, 15}, {15, 15}, {15, 5}};

// Keeps the order of contours and the start vertex of each one, so comparing its output also fixes
// where a walk begins.
std::vector<Pts> ContoursOf(const ZTRealPolygon &p) {
    std::vector<Pts> out;
    for (int32_t c = 0; c < p.GetCount(); ++c)
        out.push_back(geotest::VerticesOf(p.GetAt(c)));
    return out;
}

// The intersection follows the subject's inner thread from (5, 10) to (10, 5), then the clipper's
// inner thread back through (5, 5). The union joins the two outer threads at the same junctions.
// The difference takes the subject's outer thread and returns along the clipper's inner thread
// backward: (5, 10), (5, 5), (10, 5).
TEST(ZTClipperResultTest, CrossingSquaresAreWalkedIntoTheThreeResults) {
    Graph g({kSquare}, {kShifted}, 0);
    ASSERT_EQ(g.Classify(), 0);
    const struct {
        int32_t mode;
        std::vector<Pts> expected;
    } cases[] = {
        {CLIP_SECT, {{{5, 10}, {10, 10}, {10, 5}, {5, 5}}}},
        {CLIP_UNION, {{{10, 5}, {10, 0}, {0, 0}, {0, 10}, {5, 10}, {5, 15}, {15, 15}, {15, 5}}}},
        // The walk starts and ends at (10, 5); the cleaning drops the repeated point.
        {CLIP_DIFF, {{{10, 0}, {0, 0}, {0, 10}, {5, 10}, {5, 5}, {10, 5}}}},
    };
    for (const auto &c : cases) {
        ZTRealPolygon result;
        ASSERT_EQ(g.clipper.AssembleResult(c.mode, g.a, g.b, result), 0) << c.mode;
        EXPECT_EQ(ContoursOf(result), c.expected) << c.mode;
        cliptest::ExpectNormalised(result, "mode " + std::to_string(c.mode));
        // Every mode leaves the graph as it found it for the next one.
        for (const ZTPolyThreadArr *threads : {&g.clipper.aSubjectThreads, &g.clipper.aClipperThreads}) {
            for (int32_t i = 0; i < threads->GetCount(); ++i)
                EXPECT_EQ(threads->GetAt(i)->bUsed, 0);
        }
    }
}

// The subject has a hole from (3, 3) to (7, 7), and the clipper overlaps its right part without
// reaching the outer contour. The walk takes the hole's piece outside the clipper, through (3, 7)
// and (3, 3) to (5, 3), then follows the clipper backward through (5, 1), (9, 1), (9, 9) and (5,
// 9) to (5, 7).
TEST(ZTClipperResultTest, DifferenceRunsBackwardAlongTheClipperInsideTheSubject) {
    Graph g({kSquare, {{3, 3}, {7, 3}, {7, 7}, {3, 7}}}, {{{5, 1}, {5, 9}, {9, 9}, {9, 1}}}, 0);
    ASSERT_EQ(g.Classify(), 0);
    ZTRealPolygon diff;
    ASSERT_EQ(g.clipper.AssembleResult(CLIP_DIFF, g.a, g.b, diff), 0);
    // The outer contour is a loop outside B; the hole grows by B.
    EXPECT_EQ(ContoursOf(diff),
              (std::vector<Pts>{kSquare, {{3, 7}, {3, 3}, {5, 3}, {5, 1}, {9, 1}, {9, 9}, {5, 9}, {5, 7}}}));
    // Level 1 marks the merged contour as lying inside one other, which makes it a hole.
    EXPECT_EQ(diff.GetAt(1).nNestingLevel, 1);
}

TEST(ZTClipperResultTest, LoopsAreTakenOverWholeWhereTheModeKeepsThem) {
    const Pts inner = {{2, 2}, {2, 5}, {5, 5}, {5, 2}};
    const Pts innerReversed = {{5, 2}, {5, 5}, {2, 5}, {2, 2}};
    const Pts rotated = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    const struct {
        const char *name;
        Pts clip;
        // The middle field is called unite because union is a C++ keyword. An empty list stands
        // for a successful call without contours, as when the subject lies wholly inside the
        // clipper and is subtracted. A clipper lying inside the subject is reversed in the
        // difference, where it becomes a hole.
        std::vector<Pts> sect, unite, diff;
    } cases[] = {
        {"clipper inside", inner, {inner}, {kSquare}, {kSquare, innerReversed}},
        {"subject inside",
         {{-5, -5}, {-5, 20}, {20, 20}, {20, -5}},
         {kSquare},
         {{{-5, -5}, {-5, 20}, {20, 20}, {20, -5}}},
         {}},
        {"apart", {{20, 0}, {20, 5}, {25, 5}, {25, 0}}, {}, {kSquare, {{20, 0}, {20, 5}, {25, 5}, {25, 0}}}, {kSquare}},
    };
    for (const auto &c : cases) {
        Graph g({kSquare}, {c.clip}, 0);
        ASSERT_EQ(g.Classify(), 0) << c.name;
        ZTRealPolygon sect, unite, diff;
        ASSERT_EQ(g.clipper.AssembleResult(CLIP_SECT, g.a, g.b, sect), 0) << c.name;
        ASSERT_EQ(g.clipper.AssembleResult(CLIP_UNION, g.a, g.b, unite), 0) << c.name;
        ASSERT_EQ(g.clipper.AssembleResult(CLIP_DIFF, g.a, g.b, diff), 0) << c.name;
        EXPECT_EQ(ContoursOf(sect), c.sect) << c.name;
        EXPECT_EQ(ContoursOf(unite), c.unite) << c.name;
        EXPECT_EQ(ContoursOf(diff), c.diff) << c.name;
    }

    // The same outline from another start: one copy in the intersection and the union.
    Graph g({kSquare}, {rotated}, 0);
    ASSERT_EQ(g.Classify(), 0);
    ZTRealPolygon sect, unite, diff;
    ASSERT_EQ(g.clipper.AssembleResult(CLIP_SECT, g.a, g.b, sect), 0);
    ASSERT_EQ(g.clipper.AssembleResult(CLIP_UNION, g.a, g.b, unite), 0);
    ASSERT_EQ(g.clipper.AssembleResult(CLIP_DIFF, g.a, g.b, diff), 0);
    ASSERT_EQ(sect.GetCount(), 1);
    ASSERT_EQ(unite.GetCount(), 1);
    // Either copy of the outline may be the one that is kept, and they start at different
    // vertices, so both results are brought to a common start before comparing.
    EXPECT_EQ(Canonical(sect.GetAt(0)), kSquare);
    EXPECT_EQ(Canonical(unite.GetAt(0)), kSquare);
    EXPECT_EQ(diff.GetCount(), 0);
}

// The expected areas follow from the subject's 100 and the clipper's own area. Side by side the
// clipper adds 5 x 6 = 30, giving a union of 130. Inside along an edge it covers 4 x 5 = 20,
// leaving 80. In the last case half of the clipper's 100 overlaps, giving 50, 150 and 50.
TEST(ZTClipperResultTest, OverlapsAreResolvedAndCollapsedSliversDropped) {
    const struct {
        const char *name;
        Pts clip;
        double sect, unite, diff;
        int32_t sectContours;
    } cases[] = {
        // Antiparallel: the shared piece would give a sliver of no width.
        {"side by side", {{10, 2}, {10, 8}, {15, 8}, {15, 2}}, 0, 130, 100, 0},
        // Parallel: the clipper lies inside along the subject's bottom edge.
        {"inside along an edge", {{2, 0}, {2, 5}, {6, 5}, {6, 0}}, 20, 100, 80, 1},
        // Both: the clipper covers the subject's right half and sticks out.
        {"overlap on two sides", {{5, 0}, {5, 10}, {15, 10}, {15, 0}}, 50, 150, 50, 1},
    };
    for (const auto &c : cases) {
        Graph g({kSquare}, {c.clip}, 0);
        ASSERT_EQ(g.Classify(), 0) << c.name;
        ZTRealPolygon sect, unite, diff;
        ASSERT_EQ(g.clipper.AssembleResult(CLIP_SECT, g.a, g.b, sect), 0) << c.name;
        ASSERT_EQ(g.clipper.AssembleResult(CLIP_UNION, g.a, g.b, unite), 0) << c.name;
        ASSERT_EQ(g.clipper.AssembleResult(CLIP_DIFF, g.a, g.b, diff), 0) << c.name;
        // The contour count is checked separately because a leftover sliver without width adds no
        // area and would pass the area checks.
        EXPECT_EQ(sect.GetCount(), c.sectContours) << c.name;
        EXPECT_NEAR(cliptest::CoveredArea(sect), c.sect, 1e-9) << c.name;
        EXPECT_NEAR(cliptest::CoveredArea(unite), c.unite, 1e-9) << c.name;
        EXPECT_NEAR(cliptest::CoveredArea(diff), c.diff, 1e-9) << c.name;
        for (const ZTPolyThreadArr *threads : {&g.clipper.aSubjectThreads, &g.clipper.aClipperThreads}) {
            for (int32_t i = 0; i < threads->GetCount(); ++i) {
                const ZTPolyThread *t = threads->GetAt(i);
                // After assembly an overlap thread is either dead or has been given another
                // status; one still marked as an overlap would mean that it was not resolved.
                EXPECT_TRUE(t->bDead || (t->nStatus != TS_PARALLEL && t->nStatus != TS_ANTIPARALLEL)) << c.name;
            }
        }
    }
}

// Forward, a thread leaves out its last point, (2, 1), because the next thread brings it.
// Backward, it writes everything down to its start. In both directions the first point is skipped
// if the output already ends with it. This is why a walk made of forward threads closes without a
// repeated point, while one ending on a backward thread returns to its start point and needs
// cleaning.
TEST(ZTClipperResultTest, AppendThreadPointsSharesTheJunctionPointOnce) {
    ZTRealPointArr pts;
    geotest::Fill(pts, {{0, 0}, {1, 0}, {1, 1}, {2, 1}});
    const ZTPolyThread t(pts, 1, 0, 0, 8, 0, 2, 0.0, 0.5);
    const struct {
        const char *name;
        Pts before;
        bool forward;
        Pts after;
    } cases[] = {
        {"forward into nothing", {}, true, {{0, 0}, {1, 0}, {1, 1}}},
        {"forward after its start", {{0, 0}}, true, {{0, 0}, {1, 0}, {1, 1}}},
        {"forward after another point", {{5, 5}}, true, {{5, 5}, {0, 0}, {1, 0}, {1, 1}}},
        {"backward after its end", {{2, 1}}, false, {{2, 1}, {1, 1}, {1, 0}, {0, 0}}},
        {"backward after another point", {{5, 5}}, false, {{5, 5}, {2, 1}, {1, 1}, {1, 0}, {0, 0}}},
    };
    for (const auto &c : cases) {
        ZTRealPointArr out;
        geotest::Fill(out, c.before);
        ASSERT_EQ(ZTRealPolyClipper::AppendThreadPoints(&t, c.forward, out), 0) << c.name;
        EXPECT_EQ(PointsOf(out), c.after) << c.name;
    }
}

TEST(ZTClipperResultTest, AWalkThatFindsNoWayOnIsAnInternalErrorNotAnEndlessLoop) {
    // Created before the graph so that it is in place when the error is raised; its text tells
    // which step failed.
    cliptest::RecordingHandler handler;
    Graph g({kSquare}, {kShifted}, 0);
    ASSERT_EQ(g.Classify(), 0);
    // The junction no longer lists the subject thread that arrives there.
    ZTPolyJunction *j = g.clipper.aJunctions.GetAt(1);
    // Junction 1 is at (10, 5), where the subject thread from (5, 10) arrives. The walk along that
    // thread then finds no entry for itself at the junction and cannot choose a way on.
    j->pInSubject = j->pOutSubject;
    // Filled beforehand so that the count of 0 below proves that a failed call empties the result.
    ZTRealPolygon result = cliptest::Normalised({kSquare});
    EXPECT_EQ(g.clipper.AssembleResult(CLIP_SECT, g.a, g.b, result), ZTErr::REALGEO_CLIP_INTERNALERR);
    EXPECT_EQ(result.GetCount(), 0);
    EXPECT_EQ(handler.Detail(ZTErr::REALGEO_CLIP_INTERNALERR), "ZTRealPolyClipper::AssembleResult()");
}

TEST(ZTClipperResultTest, OverlapsWithoutAMatchingTwinAreInternalErrors) {
    cliptest::RecordingHandler handler;
    const struct {
        const char *name;
        Pts clip;
        int32_t status;
        const char *junctions, *edges;
    } cases[] = {
        {"parallel",
         {{2, 0}, {2, 5}, {6, 5}, {6, 0}},
         TS_PARALLEL,
         "ZTRealPolyClipper::ResolveParThreads(), junctions",
         "ZTRealPolyClipper::ResolveParThreads(), edges"},
        {"antiparallel",
         {{10, 2}, {10, 8}, {15, 8}, {15, 2}},
         TS_ANTIPARALLEL,
         "ZTRealPolyClipper::ResolveAntiParThreads(), junctions",
         "ZTRealPolyClipper::ResolveAntiParThreads(), edges"},
    };
    for (const auto &c : cases) {
        // The first round breaks the twin, the second the thread that follows the overlap. Both
        // give the same error code, so the detail text is what tells the two checks apart.
        for (int broken = 0; broken < 2; ++broken) {
            Graph g({kSquare}, {c.clip}, 0);
            ASSERT_EQ(g.Classify(), 0) << c.name;
            ZTPolyThread *q = nullptr;
            for (int32_t i = 0; i < g.clipper.aSubjectThreads.GetCount(); ++i) {
                if (g.clipper.aSubjectThreads.GetAt(i)->nStatus == c.status)
                    q = g.clipper.aSubjectThreads.GetAt(i);
            }
            ASSERT_NE(q, nullptr) << c.name;
            if (broken == 0) {
                // The twin no longer has the overlap's status.
                ZTPolyJunction *r = q->pStartJunction;
                // A parallel twin leaves the junction where q starts; an antiparallel one arrives
                // there. In the second case q runs from (10, 8) down to (10, 2) and its twin from
                // (10, 2) up to (10, 8), so the twin is the incoming clipper thread at (10, 8).
                ZTPolyThread *twin = c.status == TS_PARALLEL ? r->pOutClipper : r->pInClipper;
                twin->nStatus = TS_INSIDE;
            } else {
                // The twin stays valid here, so the first check passes and the one on the
                // adjoining edges has to fail.
                q->pNext->nStatus = TS_UNCLASSIFIED;
            }
            // The resolving step is called directly after Classify, without AssembleResult, so the
            // overlap statuses are still in place.
            const int32_t rc =
                c.status == TS_PARALLEL ? g.clipper.ResolveParThreads() : g.clipper.ResolveAntiParThreads();
            EXPECT_EQ(rc, ZTErr::REALGEO_CLIP_INTERNALERR) << c.name;
            EXPECT_EQ(handler.Detail(ZTErr::REALGEO_CLIP_INTERNALERR), broken ? c.edges : c.junctions) << c.name;
        }
    }
}

// Interaction is about the outlines, not the areas: touching at one corner counts although nothing
// overlaps, while a clipper lying inside without contact does not. A false result therefore does
// not mean that the polygons are disjoint.
TEST(ZTClipperResultTest, HasInteractionCountsJunctionsAndOverlappingLoops) {
    const struct {
        const char *name;
        Pts clip;
        bool interaction;
    } cases[] = {
        {"crossing", kShifted, true},
        {"touching at a corner", {{10, 10}, {10, 20}, {20, 20}, {20, 10}}, true},
        {"same outline", {{0, 10}, {10, 10}, {10, 0}, {0, 0}}, true},
        {"inside without touching", {{2, 2}, {2, 5}, {5, 5}, {5, 2}}, false},
        {"apart", {{20, 0}, {20, 5}, {25, 5}}, false},
    };
    for (const auto &c : cases) {
        Graph g({kSquare}, {c.clip}, 0);
        ASSERT_EQ(g.Classify(), 0) << c.name;
        EXPECT_EQ(g.clipper.HasInteraction(), c.interaction) << c.name;
    }
}

} // namespace zt_clipper_result_test
