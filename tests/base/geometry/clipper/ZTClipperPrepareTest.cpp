/*
 * Checks the stages that come before any result contour is built: cleaning contours, snapping edge
 * intersections to vertices, turning contours into threads and cutting those threads at junctions.
 * BuildThreads writes a prepared polygon and one closed thread per kept contour; FindIntersections
 * then reads the prepared polygons, adds junctions and splits the threads, so it has to run
 * second. Most graph tests let the Graph helper run these steps and then read its return code, its
 * crossing flag and the clipper's arrays. The last test wires threads and junctions by hand
 * instead, because it needs two junctions at practically the same point.
 */
#include "base/core/object/ZTErrors.h"
#include "base/geometry/clipper/ZTRealPolyClipper.h"
#include "platform/sys/Memory.h"

#include "base/geometry/clipper/ZTPolyThreadArr.h"
#include "tests/base/geometry/clipper/ClipperTestSupport.h"

#include <gtest/gtest.h>

namespace zt_clipper_prepare_test {

using cliptest::PointsOf;
using geotest::Pts;

const Pts kSquare = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
// Both squares run in the same direction and overlap between (5, 5) and (10, 10), so just two edge
// pairs cross, at (5, 10) and (10, 5). Several expected thread lists below depend on these start
// points and on this direction.
const Pts kShifted = {{5, 5}, {5, 15}, {15, 15}, {15, 5}};

using cliptest::Graph;

// Each contour is cleaned in place and compared vertex by vertex. A point 0.0009 off the line
// through its neighbours goes, one 0.0015 off stays, which brackets the tolerance. Of two
// coinciding neighbours the later one survives: (0, 10) goes and (0.0004, 10.0003) stays. A spike
// needs repeated removal: without its tip (5, 20) the two (5, 10) points coincide, and the one
// left over is collinear between (0, 10) and (10, 10).
TEST(ZTClipperPrepareTest, CleanContourDropsCoincidingCollinearAndSpikePoints) {
    const struct {
        const char *name;
        Pts in, out;
    } cases[] = {
        {"clean square", kSquare, kSquare},
        {"collinear middle vertex", {{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 0}}, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
        {"nearly collinear within the tolerance", {{0, 0}, {0, 10}, {5, 10.0009}, {10, 10}, {10, 0}}, kSquare},
        {"just outside the tolerance",
         {{0, 0}, {0, 10}, {5, 10.0015}, {10, 10}, {10, 0}},
         {{0, 0}, {0, 10}, {5, 10.0015}, {10, 10}, {10, 0}}},
        {"coinciding neighbours",
         {{0, 0}, {0, 10}, {0.0004, 10.0003}, {10, 10}, {10, 0}},
         {{0, 0}, {0.0004, 10.0003}, {10, 10}, {10, 0}}},
        {"spike", {{0, 0}, {0, 10}, {5, 10}, {5, 20}, {5, 10}, {10, 10}, {10, 0}}, kSquare},
        {"three collinear points", {{0, 0}, {5, 5}, {10, 10}}, {}},
        {"two points", {{0, 0}, {5, 5}}, {}},
        {"one point", {{3, 3}}, {}},
        {"sliver", {{0, 0}, {10, 0.0005}, {20, 0}}, {}},
        {"slanted collinear", {{0, 0}, {10, 10}, {20, 20}, {0, 20}}, {{0, 0}, {20, 20}, {0, 20}}},
    };
    for (const auto &c : cases) {
        ZTRealPointArr pts;
        geotest::Fill(pts, c.in);
        // A contour that collapses to fewer than three points is emptied and still returns 0, so a
        // caller has to look at the remaining points, not at the return code, to notice it.
        EXPECT_EQ(ZTRealPolyClipper::CleanContour(pts), 0);
        EXPECT_EQ(PointsOf(pts), c.out) << c.name;
    }
}

TEST(ZTClipperPrepareTest, SnapIntersectionPrefersVerticesAndMovesEndsToTheNextEdge) {
    const ZTRealSegment a(ZTRealPoint(0, 0), ZTRealPoint(10, 0));
    const struct {
        const char *name;
        ZTRealSegment b;
        // Fractions before snapping, to be read against the segment's length: t = 0.4 on A, which
        // is 10 long, is x = 4, and t = 0.00005 is 0.0005 from A's start, near enough to snap to
        // it.
        double t, u;
        int32_t edgeA, edgeB;
        double wantT, wantU;
        ZTRealPoint p;
    } cases[] = {
        {"inside both", ZTRealSegment(ZTRealPoint(4, -5), ZTRealPoint(4, 5)), 0.4, 0.5, 0, 0, 0.4, 0.5,
         ZTRealPoint(4, 0)},
        // A's end on B's inside: the position moves to A's next edge, the point is A's vertex.
        {"end of A inside B", ZTRealSegment(ZTRealPoint(10.0004, -5), ZTRealPoint(10.0004, 5)), 1.0, 0.5, 1, 0, 0.0,
         0.5, ZTRealPoint(10, 0)},
        {"near start of A", ZTRealSegment(ZTRealPoint(0.0005, -5), ZTRealPoint(0.0005, 5)), 0.00005, 0.5, 0, 0, 0.0,
         0.5, ZTRealPoint(0, 0)},
        // Also B's vertex: B's point wins and B moves to its next edge.
        {"vertex on vertex", ZTRealSegment(ZTRealPoint(-5, 0.0003), ZTRealPoint(10.0002, 0.0003)), 1.0, 1.0, 1, 1, 0.0,
         0.0, ZTRealPoint(10.0002, 0.0003)},
    };
    for (const auto &c : cases) {
        // Both indices start at 0, so a 1 afterwards shows that the position moved on to the next
        // edge.
        int32_t edgeA = 0, edgeB = 0;
        double t = c.t, u = c.u;
        ZTRealPoint p;
        ZTRealPolyClipper::SnapIntersection(a, c.b, edgeA, edgeB, t, u, p);
        EXPECT_EQ(edgeA, c.edgeA) << c.name;
        EXPECT_EQ(edgeB, c.edgeB) << c.name;
        EXPECT_DOUBLE_EQ(t, c.wantT) << c.name;
        EXPECT_DOUBLE_EQ(u, c.wantU) << c.name;
        EXPECT_EQ(p, c.p) << c.name;
    }
}

// The collinear first contour vanishes, so later contours move down by one: input contour 1
// becomes prepared contour 0, and input contour 2 becomes prepared contour 1. Threads must carry
// the prepared index, since the later stages look up edges in the prepared polygon.
TEST(ZTClipperPrepareTest, BuildThreadsSkipsDegenerateContoursAndIndexesThePreparedPolygon) {
    ZTRealPolygon input;
    ASSERT_EQ(input.AddContour(geotest::MakeContour({{0, 0}, {5, 5}, {10, 10}})), 0); // collinear
    ASSERT_EQ(input.AddContour(geotest::MakeContour({{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 0}})), 0);
    ASSERT_EQ(input.AddContour(geotest::MakeContour(kShifted)), 0);
    ZTRealPolyClipper clipper;
    ZTRealPolygon prepared;
    // The second argument selects the side: 0 fills the clipper threads and leaves the subject
    // threads empty.
    ASSERT_EQ(clipper.BuildThreads(input, 0, prepared), 0);
    ASSERT_EQ(prepared.GetCount(), 2);
    EXPECT_EQ(geotest::VerticesOf(prepared.GetAt(0)), kSquare);
    EXPECT_EQ(clipper.aSubjectThreads.GetCount(), 0);
    ASSERT_EQ(clipper.aClipperThreads.GetCount(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const ZTPolyThread *t = clipper.aClipperThreads.GetAt(i);
        EXPECT_EQ(t->iContour, i);
        EXPECT_EQ(t->bClosed, 1);
        EXPECT_EQ(t->bSubject, 0);
        // The second contour came in with five vertices; its thread counts four because cleaning
        // runs before the thread is made.
        EXPECT_EQ(t->nVertices, 4);
        EXPECT_EQ(PointsOf(*t), geotest::VerticesOf(prepared.GetAt(i)));
    }
}

TEST(ZTClipperPrepareTest, CrossingSquaresMakeTwoJunctionsAndFourThreads) {
    Graph g({kSquare}, {kShifted}, 0);
    ASSERT_EQ(g.rc, 0);
    EXPECT_EQ(g.crossing, 1);
    ASSERT_EQ(g.clipper.aJunctions.GetCount(), 2);
    // The junction order follows the subject's edges: (5, 10) lies on edge 1, from (0, 10) to (10,
    // 10), and (10, 5) on edge 2, from (10, 10) to (10, 0).
    EXPECT_EQ(g.clipper.aJunctions.GetAt(0)->aCrossPt, ZTRealPoint(5, 10));
    EXPECT_EQ(g.clipper.aJunctions.GetAt(1)->aCrossPt, ZTRealPoint(10, 5));
    cliptest::ExpectGraphConsistent(g.clipper, "squares");
    // Two cuts turn each closed thread into two open ones. Both pieces hold the junction points at
    // their ends, so (5, 10) and (10, 5) appear in each of them, and the second piece runs on
    // through the contour's old start (0, 0).
    EXPECT_EQ(cliptest::ThreadShapes(g.clipper.aSubjectThreads),
              (std::vector<Pts>{{{5, 10}, {10, 10}, {10, 5}}, {{10, 5}, {10, 0}, {0, 0}, {0, 10}, {5, 10}}}));
    EXPECT_EQ(cliptest::ThreadShapes(g.clipper.aClipperThreads),
              (std::vector<Pts>{{{5, 10}, {5, 15}, {15, 15}, {15, 5}, {10, 5}}, {{10, 5}, {5, 5}, {5, 10}}}));
}

// A corner belongs to two edges, so one touching point turns up for several edge pairs: where
// corner meets corner at (10, 10), two subject edges meet two clipper edges, yet a single junction
// may result. Touching and shared edges leave the crossing flag at 0; a shared stretch gets a
// junction at each of its two ends.
TEST(ZTClipperPrepareTest, SharedCornersReportedTwiceMakeOneJunctionEach) {
    const struct {
        const char *name;
        Pts clip;
        int32_t junctions;
    } cases[] = {
        {"shared edge piece", {{10, 2}, {10, 8}, {15, 8}, {15, 2}}, 2},
        {"corner on corner", {{10, 10}, {10, 20}, {20, 20}, {20, 10}}, 1},
        {"vertex inside an edge", {{10, 5}, {15, 0}, {15, 10}}, 1},
        {"whole edge shared", {{10, 0}, {10, 10}, {20, 10}, {20, 0}}, 2},
        {"apart", {{20, 0}, {20, 5}, {25, 5}}, 0},
    };
    for (const auto &c : cases) {
        Graph g({kSquare}, {c.clip}, 0);
        ASSERT_EQ(g.rc, 0) << c.name;
        EXPECT_EQ(g.crossing, 0) << c.name;
        EXPECT_EQ(g.clipper.aJunctions.GetCount(), c.junctions) << c.name;
        cliptest::ExpectGraphConsistent(g.clipper, c.name);
    }
}

TEST(ZTClipperPrepareTest, AddJunctionRecognisesAPositionOnTheNeighbouringEdge) {
    Graph g({kSquare}, {{{10, 5}, {15, 0}, {15, 10}}}, 0);
    ASSERT_EQ(g.clipper.aJunctions.GetCount(), 1);
    // The junction is at subject position (2, 0.5) and clipper position (0, 0.0); the
    // same point reported at (edge 2, 0.5) and (edge 2 of the triangle, 0.9995) is no new one.
    EXPECT_EQ(g.clipper.AddJunction(ZTRealPoint(10, 5), 0, 2, 4, 0, 2, 3, 0.5, 0.9995), 0);
    EXPECT_EQ(g.clipper.aJunctions.GetCount(), 1);
    // Here the edges agree and the fraction differs slightly: y = 5.0004 on the subject edge
    // running down from y = 10 gives (10 - 5.0004) / 10 = 0.49996.
    EXPECT_EQ(g.clipper.AddJunction(ZTRealPoint(10, 5.0004), 0, 2, 4, 0, 0, 3, 0.49996, 0.0), 0);
    EXPECT_EQ(g.clipper.aJunctions.GetCount(), 1);
    cliptest::ExpectGraphConsistent(g.clipper, "duplicates");
}

// In this mode the junction count says nothing about crossings: the touching corner yields one
// junction with the flag at 0, the crossing squares yield none with the flag at 1. A caller has to
// read the flag.
TEST(ZTClipperPrepareTest, TestOnlyModeFlagsProperCrossingsWithoutJoiningThem) {
    Graph touching({kSquare}, {{{10, 10}, {10, 20}, {20, 20}, {20, 10}}}, 1);
    ASSERT_EQ(touching.rc, 0);
    EXPECT_EQ(touching.crossing, 0);
    EXPECT_EQ(touching.clipper.aJunctions.GetCount(), 1);

    Graph crossing({kSquare}, {kShifted}, 1);
    ASSERT_EQ(crossing.rc, 0);
    EXPECT_EQ(crossing.crossing, 1);
    EXPECT_EQ(crossing.clipper.aJunctions.GetCount(), 0);
}

TEST(ZTClipperPrepareTest, SelfModeMeetsOnlyNonNeighbouringEdges) {
    const struct {
        const char *name;
        Pts contour;
        int32_t junctions;
        ZTRealPoint at;
    } cases[] = {
        {"square", kSquare, 0, ZTRealPoint()},
        {"notch", {{0, 0}, {0, 10}, {10, 10}, {5, 5}, {10, 0}}, 0, ZTRealPoint()},
        {"figure eight", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 1, ZTRealPoint(5, 5)},
        {"touching itself", {{0, 0}, {0, 10}, {5, 5}, {10, 10}, {10, 0}, {5, 5}}, 1, ZTRealPoint(5, 5)},
    };
    for (const auto &c : cases) {
        ZTRealPolyClipper clipper;
        // Set before any thread is built. The same prepared polygon is then passed as both
        // operands, so neighbouring edges, which share a vertex, have to be left out or the plain
        // square would already report its corners.
        clipper.bSelf = 1;
        ZTRealPolygon input, prepared;
        ASSERT_EQ(input.AddContour(geotest::MakeContour(c.contour)), 0);
        ASSERT_EQ(clipper.BuildThreads(input, 1, prepared), 0);
        int32_t crossing = -1;
        ASSERT_EQ(clipper.FindIntersections(prepared, prepared, 0, crossing), 0) << c.name;
        ASSERT_EQ(clipper.aJunctions.GetCount(), c.junctions) << c.name;
        if (c.junctions) {
            EXPECT_EQ(clipper.aJunctions.GetAt(0)->aCrossPt, c.at) << c.name;
        }
        cliptest::ExpectGraphConsistent(clipper, c.name);
        // Both passes through a self-junction are subject threads, so the clipper array stays
        // empty even after a split.
        EXPECT_EQ(clipper.aClipperThreads.GetCount(), 0);
    }
}

TEST(ZTClipperPrepareTest, IntersectionPhaseReportsExhaustedMemory) {
    // Allows one more successful allocation per round until the whole phase gets through, so each
    // allocation in it fails once. The loop has no other bound.
    for (long ok = 0;; ++ok) {
        int32_t rc;
        {
            // Built without a mode argument and before failures are switched on, so that only Run
            // is exposed to them. The block ends before the assertion: the failure scope goes
            // first, then the partly built graph is torn down, in every round.
            Graph g({kSquare}, {kShifted});
            psys::ScopedAllocFailure failAfter(ok);
            rc = g.Run(0);
        }
        if (rc == 0)
            break;
        ASSERT_EQ(rc, ZTErr::ALLOCERR) << ok;
    }
}

// Two junctions at one point, joined by a subject thread X of no length. The clipper
// threads arriving along the subject's incoming edge sit at X's far end; the check moves
// them to X's near end, where that edge arrives, so that the passes are not linked crosswise.
TEST(ZTClipperPrepareTest, CongruentJunctionsGetTheirOverlappingThreadsSwapped) {
    ZTRealPolyClipper c;
    const ZTRealPoint p(5, 0);
    // Threads are handed to the clipper's arrays and the test deletes none of them.
    auto make = [&](ZTPolyThreadArr &arr, int32_t subject, const Pts &pts) {
        ZTRealPointArr points;
        geotest::Fill(points, pts);
        ZTPolyThread *t = psys::New<ZTPolyThread>(points, subject, 0, 0, 8, 0, 1, 0.5, 0.5);
        EXPECT_EQ(arr.Add(t), 0);
        return t;
    };
    // Subject: in from the west, X of no length, out to the north.
    ZTPolyThread *in = make(c.aSubjectThreads, 1, {{0, 5}, {0, 0}, {5, 0}});
    ZTPolyThread *x = make(c.aSubjectThreads, 1, {{5, 0}, {5, 0}});
    ZTPolyThread *out = make(c.aSubjectThreads, 1, {{5, 0}, {5, -5}, {0, 5}});
    // Clipper: S from the south and U to the east at the near junction; V from the west
    // (along the subject's incoming edge) and W to the south-east at the far junction.
    ZTPolyThread *s = make(c.aClipperThreads, 0, {{9, 9}, {5, 9}, {5, 0}});
    ZTPolyThread *u = make(c.aClipperThreads, 0, {{5, 0}, {10, 0}, {9, 9}});
    ZTPolyThread *v = make(c.aClipperThreads, 0, {{-9, 9}, {-1, 0}, {5, 0}});
    ZTPolyThread *w = make(c.aClipperThreads, 0, {{5, 0}, {9, 4}, {-9, 9}});
    ZTPolyJunction *y = psys::New<ZTPolyJunction>(p, in, x, s, u);
    // The far junction lies 0.0002 from the near one: different coordinates, but close enough to
    // be treated as the same place.
    ZTPolyJunction *z = psys::New<ZTPolyJunction>(ZTRealPoint(5.0002, 0), x, out, v, w);
    ASSERT_EQ(c.aJunctions.Add(y), 0);
    ASSERT_EQ(c.aJunctions.Add(z), 0);
    // Links have to agree in both directions and with the junction pointers below. This makes
    // three rings: in, x, out for the subject, and s, u and v, w for the clipper.
    in->pNext = x, x->pPrev = in, x->pNext = out, out->pPrev = x, out->pNext = in, in->pPrev = out;
    s->pNext = u, u->pPrev = s, u->pNext = s, s->pPrev = u;
    v->pNext = w, w->pPrev = v, w->pNext = v, v->pPrev = w;
    in->pEndJunction = x->pStartJunction = y;
    x->pEndJunction = out->pStartJunction = z;
    s->pEndJunction = u->pStartJunction = y;
    v->pEndJunction = w->pStartJunction = z;

    geotest::TraceSink sink;
    c.pTrace = &sink;
    ASSERT_EQ(c.CheckCongruentJunctions(), 0);
    // Just the arriving threads change places; u and w stay where they leave. With the untouched
    // links from u to s and from w to v, the two clipper rings become a single one: v, u, s, w.
    EXPECT_EQ(y->pInClipper, v);
    EXPECT_EQ(z->pInClipper, s);
    EXPECT_EQ(v->pNext, u);
    EXPECT_EQ(u->pPrev, v);
    EXPECT_EQ(s->pNext, w);
    EXPECT_EQ(w->pPrev, s);
    EXPECT_EQ(v->pEndJunction, y);
    EXPECT_EQ(s->pEndJunction, z);
    EXPECT_EQ(y->pOutClipper, u);
    EXPECT_EQ(z->pOutClipper, w);
    // Guards the indexing below. The trace texts are compared character by character, so a change
    // of wording in the clipper has to be repeated here.
    ASSERT_GE(sink.lines.size(), 3u);
    EXPECT_EQ(sink.lines[0], "CheckCongruentJunctions(): Found pair of congruent junstion, # 0 and # 1");
    EXPECT_EQ(sink.lines[2], "\tIncomming thread runs (anti-)parallel to incoming thread in end junction\n");
    cliptest::ExpectGraphConsistent(c, "moved");

    // Once handled, the pair is left alone.
    sink.lines.clear();
    // A second run must not swap the threads back, which would undo the repair.
    ASSERT_EQ(c.CheckCongruentJunctions(), 0);
    EXPECT_EQ(y->pInClipper, v);
}

} // namespace zt_clipper_prepare_test
