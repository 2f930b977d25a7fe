/*
 * Checks how the clipper sorts the pieces of two outlines into inside, outside and shared, and how
 * it dissolves junctions where the outlines only touch. Most tests build a Graph, whose
 * constructor cuts both outlines into threads and finds the junctions, then call Classify and look
 * at the threads. Two tests damage a link or a point once the graph is built, so they first assert
 * that building it succeeded. ClassFromJunction and IsSameLoop are called directly on threads made
 * by hand, without a clipper object.
 */
#include "base/core/object/ZTErrors.h"
#include "base/geometry/clipper/ZTRealPolyClipper.h"
#include "platform/sys/Memory.h"

#include "base/geometry/clipper/ZTPolyThreadArr.h"
#include "tests/base/geometry/clipper/ClipperTestSupport.h"

#include <gtest/gtest.h>

namespace zt_clipper_classify_test {

using cliptest::Graph;
using cliptest::PointsOf;
using geotest::Pts;

// Runs up the left edge first, the direction taken as forward. It overlaps kShifted from (5, 5) to
// (10, 10), so the outlines cross at exactly two points: (5, 10) on this square's top edge and
// (10, 5) on its right edge.
const Pts kSquare = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
const Pts kShifted = {{5, 5}, {5, 15}, {15, 15}, {15, 5}};

// The first thread of the array that takes part still.
const ZTPolyThread *Live(const ZTPolyThreadArr &threads) {
    for (int32_t i = 0; i < threads.GetCount(); ++i) {
        // Dead threads keep their place in the array, so index 0 need not be a live one. The
        // result is null when all are dead, which is why callers assert it before use.
        if (!threads.GetAt(i)->bDead)
            return threads.GetAt(i);
    }
    return nullptr;
}

TEST(ZTClipperClassifyTest, CrossingSquaresGetInsideAndOutsideThreads) {
    Graph g({kSquare}, {kShifted}, 0);
    // Classify hands back the stored rc without running when an earlier phase failed, so this also
    // catches errors from building the threads or finding the intersections.
    ASSERT_EQ(g.Classify(), 0);
    const ZTRealPolyClipper &c = g.clipper;
    // StatusOf compares points exactly and gives -1 when no live thread matches, so these checks
    // cover where the outlines were cut as well as the status. Neighbouring threads both hold the
    // crossing point: this one ends at (10, 5) and the next starts there.
    EXPECT_EQ(g.StatusOf(c.aSubjectThreads, {{5, 10}, {10, 10}, {10, 5}}), TS_INSIDE);
    // The thread passes over the contour's first vertex (0, 0) uncut: the start of a contour is
    // not a junction.
    EXPECT_EQ(g.StatusOf(c.aSubjectThreads, {{10, 5}, {10, 0}, {0, 0}, {0, 10}, {5, 10}}), TS_OUTSIDE);
    EXPECT_EQ(g.StatusOf(c.aClipperThreads, {{5, 10}, {5, 15}, {15, 15}, {15, 5}, {10, 5}}), TS_OUTSIDE);
    EXPECT_EQ(g.StatusOf(c.aClipperThreads, {{10, 5}, {5, 5}, {5, 10}}), TS_INSIDE);
    // Both passes change side at both crossings: nothing is dissolved.
    for (int32_t i = 0; i < c.aJunctions.GetCount(); ++i)
        EXPECT_EQ(c.aJunctions.GetAt(i)->bRemoved, 0);
    cliptest::ExpectGraphConsistent(c, "squares");
}

// At a touch neither outline changes side, so the junction separates nothing and the threads
// before and after it are joined. Once the last junction on an outline is gone, its thread is a
// closed loop with a single status.
TEST(ZTClipperClassifyTest, TouchingJunctionsAreDissolvedIntoLoops) {
    const struct {
        const char *name;
        Pts clip;
        int32_t subject, clipper;
    } cases[] = {
        {"corner to corner", {{10, 10}, {10, 20}, {20, 20}, {20, 10}}, TS_OUTSIDE, TS_OUTSIDE},
        {"vertex on an edge from outside", {{10, 5}, {15, 0}, {15, 10}}, TS_OUTSIDE, TS_OUTSIDE},
        {"vertex on an edge from inside", {{10, 5}, {5, 2}, {5, 8}}, TS_OUTSIDE, TS_INSIDE},
        // Every vertex on the other outline: the point test picks an edge middle instead.
        {"diamond in the square", {{5, 0}, {0, 5}, {5, 10}, {10, 5}}, TS_OUTSIDE, TS_INSIDE},
    };
    for (const auto &c : cases) {
        Graph g({kSquare}, {c.clip}, 0);
        ASSERT_EQ(g.Classify(), 0) << c.name;
        // Without a junction the loop below would pass without checking anything.
        ASSERT_GT(g.clipper.aJunctions.GetCount(), 0) << c.name;
        for (int32_t i = 0; i < g.clipper.aJunctions.GetCount(); ++i)
            EXPECT_EQ(g.clipper.aJunctions.GetAt(i)->bRemoved, 1) << c.name;
        const ZTPolyThread *s = Live(g.clipper.aSubjectThreads);
        const ZTPolyThread *k = Live(g.clipper.aClipperThreads);
        ASSERT_TRUE(s && k) << c.name;
        EXPECT_EQ(s->bClosed, 1) << c.name;
        EXPECT_EQ(k->bClosed, 1) << c.name;
        EXPECT_EQ(s->nStatus, c.subject) << c.name;
        EXPECT_EQ(k->nStatus, c.clipper) << c.name;
        // The loop is back to the square's four corners. Points added where an edge was cut, such
        // as (10, 5), are gone again, and the first point is not repeated at the end.
        EXPECT_EQ(s->GetCount(), 4) << c.name;
        // Touching counts as interaction even after every junction is removed; loops that never
        // met report false.
        EXPECT_TRUE(g.clipper.HasInteraction()) << c.name;
    }
}

TEST(ZTClipperClassifyTest, SharedEdgePiecesRunParallelOrAntiParallel) {
    // Direction decides the status. Side by side, the clipper climbs x = 10 from y = 2 to 8 while
    // the subject descends it: anti-parallel. In the second case both run along y = 0 towards
    // smaller x: parallel.
    const struct {
        const char *name;
        Pts clip;
        int32_t shared;
        Pts subjectPiece, clipperPiece;
    } cases[] = {
        // A junction on a vertex leaves the vertex and its copy in the thread that ends there.
        {"side by side",
         {{10, 2}, {10, 8}, {15, 8}, {15, 2}},
         TS_ANTIPARALLEL,
         {{10, 8}, {10, 2}},
         {{10, 2}, {10, 8}, {10, 8}}},
        {"inside", {{2, 0}, {2, 5}, {6, 5}, {6, 0}}, TS_PARALLEL, {{6, 0}, {2, 0}}, {{6, 0}, {2, 0}, {2, 0}}},
    };
    for (const auto &c : cases) {
        Graph g({kSquare}, {c.clip}, 0);
        ASSERT_EQ(g.Classify(), 0) << c.name;
        EXPECT_EQ(g.StatusOf(g.clipper.aSubjectThreads, c.subjectPiece), c.shared) << c.name;
        EXPECT_EQ(g.StatusOf(g.clipper.aClipperThreads, c.clipperPiece), c.shared) << c.name;
        for (const ZTPolyThreadArr *threads : {&g.clipper.aSubjectThreads, &g.clipper.aClipperThreads}) {
            for (int32_t i = 0; i < threads->GetCount(); ++i) {
                // Dead threads are not skipped here, so they too must hold one of these three
                // statuses.
                const int32_t s = threads->GetAt(i)->nStatus;
                EXPECT_TRUE(s == c.shared || s == TS_INSIDE || s == TS_OUTSIDE) << c.name;
            }
        }
    }
}

// Both clips have the square's own corners, listed from another start or backwards. No vertex or
// edge middle lies off the other outline, so a point test cannot decide; the loops are compared
// with each other instead.
TEST(ZTClipperClassifyTest, LoopsOnTheSameOutlineBecomeTwins) {
    const struct {
        const char *name;
        Pts clip;
        int32_t status;
    } cases[] = {
        {"same direction", {{0, 10}, {10, 10}, {10, 0}, {0, 0}}, TS_PARALLEL},
        {"opposite direction", {{0, 10}, {0, 0}, {10, 0}, {10, 10}}, TS_ANTIPARALLEL},
    };
    for (const auto &c : cases) {
        Graph g({kSquare}, {c.clip}, 0);
        ASSERT_EQ(g.Classify(), 0) << c.name;
        const ZTPolyThread *s = Live(g.clipper.aSubjectThreads);
        const ZTPolyThread *k = Live(g.clipper.aClipperThreads);
        ASSERT_TRUE(s && k) << c.name;
        ASSERT_EQ(s->bClosed, 1) << c.name;
        ASSERT_EQ(k->bClosed, 1) << c.name;
        EXPECT_EQ(s->nStatus, c.status) << c.name;
        EXPECT_EQ(k->nStatus, c.status) << c.name;
        // Each polygon has a single contour, so each loop's twin is contour 0.
        EXPECT_EQ(s->iTwinContour, 0) << c.name;
        EXPECT_EQ(k->iTwinContour, 0) << c.name;
        EXPECT_TRUE(g.clipper.HasInteraction()) << c.name;
    }
}

TEST(ZTClipperClassifyTest, IsolatedLoopsArePointTestedAgainstTheOtherPolygon) {
    const struct {
        const char *name;
        Pts clip;
        int32_t subject, clipper;
    } cases[] = {
        {"inside", {{2, 2}, {2, 5}, {5, 5}, {5, 2}}, TS_OUTSIDE, TS_INSIDE},
        {"around", {{-5, -5}, {-5, 20}, {20, 20}, {20, -5}}, TS_INSIDE, TS_OUTSIDE},
        {"apart", {{20, 0}, {20, 5}, {25, 5}}, TS_OUTSIDE, TS_OUTSIDE},
    };
    for (const auto &c : cases) {
        Graph g({kSquare}, {c.clip}, 0);
        geotest::TraceSink sink;
        // Attached after the graph is built, so the sink holds only what Classify writes.
        g.clipper.pTrace = &sink;
        ASSERT_EQ(g.Classify(), 0) << c.name;
        EXPECT_EQ(g.clipper.aJunctions.GetCount(), 0) << c.name;
        EXPECT_EQ(g.clipper.aSubjectThreads.GetAt(0)->nStatus, c.subject) << c.name;
        EXPECT_EQ(g.clipper.aClipperThreads.GetAt(0)->nStatus, c.clipper) << c.name;
        EXPECT_FALSE(g.clipper.HasInteraction()) << c.name;
        ASSERT_EQ(sink.lines.size(), 6u) << c.name;
        EXPECT_EQ(sink.lines[0], "GetIsolatedContourStatus() : aTestPt = 0.000000, 0.000000\n") << c.name;
        EXPECT_EQ(sink.lines[2], c.subject == TS_INSIDE ? "\tbInside = 1\n" : "\tbInside = 0\n") << c.name;
    }
}

// Where the subject meets a clipper vertex and turns back along the clipper's arriving
// edge within the angle tolerance, a point of the thread clear of the clipper's outline
// decides. Judging by where the subject came from would call this thread inside although it
// leaves the square along its top edge and runs around outside it.
TEST(ZTClipperClassifyTest, ThreadTurningBackAlongTheOtherOutlineIsDecidedByItsPoints) {
    // The edge from (10, 10) to (3, 10.003) rises 0.003 over 7 units, about 0.0004 radians off the
    // square's top edge, yet its far end is clear of it. The closing edge from (8, 5) to (15, 15)
    // meets x = 10 at y = 5 + 2 * 10 / 7 = 7.857142857142857.
    const Pts subject = {{15, 15}, {10, 10}, {3, 10.003}, {3, 20}, {20, 20}, {20, 5}, {8, 5}};
    Graph g({subject}, {kSquare}, 0);
    ASSERT_EQ(g.rc, 0);
    ASSERT_EQ(g.Classify(), 0);
    // It stays outside, like the piece before it: the touching junction at (10, 10) is
    // dissolved and the two pieces are one thread again.
    EXPECT_EQ(
        g.StatusOf(g.clipper.aSubjectThreads,
                   {{10, 7.857142857142857}, {15, 15}, {10, 10}, {3, 10.003}, {3, 20}, {20, 20}, {20, 5}, {10, 5}}),
        TS_OUTSIDE);
    EXPECT_EQ(g.StatusOf(g.clipper.aSubjectThreads, {{10, 5}, {8, 5}, {10, 7.857142857142857}}), TS_INSIDE);

    // The same pair through the whole clipping path. The inside thread, closed by the square's
    // right edge between y = 7.857 and y = 5, leaves one triangle.
    ZTRealPolyClipper clipper;
    ZTRealPolygon a = cliptest::Normalised({subject}), b = cliptest::Normalised({kSquare}), sect;
    ASSERT_EQ(clipper.ClipPair(a, b, &sect, nullptr, nullptr, 0, nullptr), 0);
    ASSERT_EQ(sect.GetCount(), 1);
    EXPECT_EQ(cliptest::Canonical(sect.GetAt(0)), (Pts{{8, 5}, {10, 7.857142857142857}, {10, 5}}));
}

// When the other pass changes side at a junction, this pass does too, so the thread gets the
// opposite of its partner's status. Otherwise the answer is 0, meaning the junction tells nothing.
TEST(ZTClipperClassifyTest, ClassFromJunctionNeedsTheOtherPassToCross) {
    ZTPolyThreadArr threads;
    ZTRealPointArr pts;
    geotest::Fill(pts, {{0, 0}, {1, 1}});
    ZTPolyThread *t[4];
    for (auto &p : t) {
        p = psys::New<ZTPolyThread>(pts, 1, 0, 0, 4, 0, 1, 0.0, 0.0);
        ASSERT_EQ(threads.Add(p), 0);
    }
    ZTPolyJunction j(ZTRealPoint(0, 0), t[0], t[1], t[2], t[3]);
    const struct {
        int32_t partner, otherIn, otherOut;
        int16_t expected;
    } cases[] = {
        {TS_INSIDE, TS_INSIDE, TS_OUTSIDE, TS_OUTSIDE}, {TS_OUTSIDE, TS_OUTSIDE, TS_INSIDE, TS_INSIDE},
        {TS_INSIDE, TS_INSIDE, TS_INSIDE, 0},           {TS_UNCLASSIFIED, TS_INSIDE, TS_OUTSIDE, 0},
        {TS_INSIDE, TS_PARALLEL, TS_OUTSIDE, 0},
    };
    // t[0] is the thread asked about and t[1] its partner across the junction. In the first case
    // t[2] and t[3] go from inside to outside and t[1] is inside, so t[0] must be outside. A
    // partner without a class, or another pass running along a shared edge, gives 0.
    for (const auto &c : cases) {
        t[1]->nStatus = c.partner;
        t[2]->nStatus = c.otherIn;
        t[3]->nStatus = c.otherOut;
        EXPECT_EQ(ZTRealPolyClipper::ClassFromJunction(t[0], &j), c.expected);
    }
    // From the clipper's side the subject pair is the other pass.
    t[3]->nStatus = TS_OUTSIDE;
    t[0]->nStatus = TS_INSIDE;
    t[1]->nStatus = TS_OUTSIDE;
    EXPECT_EQ(ZTRealPolyClipper::ClassFromJunction(t[2], &j), TS_INSIDE);
    EXPECT_EQ(ZTRealPolyClipper::ClassFromJunction(t[0], nullptr), 0);
    // t[0] does not take part in this junction, so nothing can be derived for it.
    ZTPolyJunction other(ZTRealPoint(0, 0), t[1], t[1], t[2], t[3]);
    EXPECT_EQ(ZTRealPolyClipper::ClassFromJunction(t[0], &other), 0);
}

TEST(ZTClipperClassifyTest, IsSameLoopComparesFromAnyStartInEitherDirection) {
    ZTPolyThreadArr threads;
    auto loop = [&](const Pts &p) {
        ZTRealPointArr pts;
        geotest::Fill(pts, p);
        ZTPolyThread *t = psys::New<ZTPolyThread>(pts, 1, 1, 0, pts.GetCount(), 0, pts.GetCount() - 1, 0.0, 1.0);
        EXPECT_EQ(threads.Add(t), 0);
        return t;
    };
    const ZTPolyThread *a = loop(kSquare);
    // Starts at the third corner of the first loop, and its last point is 0.0004 off: points are
    // matched within the tolerance, not exactly.
    const ZTPolyThread *rotated = loop({{10, 10}, {10, 0}, {0, 0}, {0, 10.0004}});
    const ZTPolyThread *reversed = loop({{10, 0}, {10, 10}, {0, 10}, {0, 0}});
    // One corner is a whole unit away, (10, 1) instead of (10, 0), so the loops differ although
    // three points agree.
    const ZTPolyThread *other = loop({{0, 0}, {0, 10}, {10, 10}, {10, 1}});
    const ZTPolyThread *triangle = loop({{0, 0}, {0, 10}, {10, 10}});
    EXPECT_TRUE(ZTRealPolyClipper::IsSameLoop(a, rotated, true));
    EXPECT_FALSE(ZTRealPolyClipper::IsSameLoop(a, rotated, false));
    EXPECT_TRUE(ZTRealPolyClipper::IsSameLoop(a, reversed, false));
    EXPECT_FALSE(ZTRealPolyClipper::IsSameLoop(a, reversed, true));
    EXPECT_FALSE(ZTRealPolyClipper::IsSameLoop(a, other, true));
    EXPECT_FALSE(ZTRealPolyClipper::IsSameLoop(a, triangle, true));
    EXPECT_FALSE(ZTRealPolyClipper::IsSameLoop(a, nullptr, true));
}

TEST(ZTClipperClassifyTest, RemovingAJunctionWithBrokenLinksIsAnInternalError) {
    cliptest::RecordingHandler handler;
    Graph g({kSquare}, {kShifted}, 0);
    ASSERT_EQ(g.rc, 0);
    ZTPolyJunction *j = g.clipper.aJunctions.GetAt(0);
    ZTPolyThread *saved = j->pOutSubject;
    // The subject's thread out of the junction is now the one that leads into it, so the links no
    // longer describe a pass through it.
    j->pOutSubject = j->pInSubject;
    EXPECT_EQ(g.clipper.RemoveJunction(j, g.a, g.b), ZTErr::REALGEO_CLIP_INTERNALERR);
    EXPECT_EQ(handler.Detail(ZTErr::REALGEO_CLIP_INTERNALERR), "ZTRealPolyClipper::RemoveJunction()");
    // The failed call must leave the junction in place, so that the same call works once the link
    // is restored.
    EXPECT_EQ(j->bRemoved, 0);
    j->pOutSubject = saved;
    // Intact links: both passes are joined, the junction stays in the array, removed.
    EXPECT_EQ(g.clipper.RemoveJunction(j, g.a, g.b), 0);
    EXPECT_EQ(j->bRemoved, 1);
    EXPECT_EQ(g.clipper.aJunctions.GetCount(), 2);
    // Removing a junction twice is harmless: the second call reports success and the graph still
    // passes the link checks.
    EXPECT_EQ(g.clipper.RemoveJunction(j, g.a, g.b), 0);
    cliptest::ExpectGraphConsistent(g.clipper, "after removal");
}

TEST(ZTClipperClassifyTest, InconsistentCrossingPointIsTracedAndReported) {
    Graph g({kSquare}, {kShifted}, 0);
    ASSERT_EQ(g.rc, 0);
    // Move the start of a clipper thread away from its junction.
    ZTPolyJunction *j = g.clipper.aJunctions.GetAt(0);
    (*j->pOutClipper)[0] = ZTRealPoint(7, 7);
    geotest::TraceSink sink;
    g.clipper.pTrace = &sink;
    // At junction 0 the subject crosses at (5, 10), but the clipper thread leaving it now starts
    // at (7, 7). The mismatch must stop the classification with an error instead of yielding a
    // status from wrong neighbours.
    EXPECT_EQ(g.Classify(), ZTErr::REALGEO_CLIP_INTERNALERR);
    ASSERT_EQ(sink.lines.size(), 6u);
    EXPECT_EQ(sink.lines[0], "(aCrossPt != aTwinNextFirst) or (aCrossPt != aTwinPrevLast)!!\n");
    EXPECT_EQ(sink.lines[1], "bSubject = 1\n");
    EXPECT_EQ(sink.lines[3], "aCrossPt = 5.000000, 10.000000\n");
    EXPECT_EQ(sink.lines[4], "aTwinNextFirst = 7.000000, 7.000000\n");
}

} // namespace zt_clipper_classify_test
