/*
 * Exercises the pieces of a contour that the polygon clipper works with: finding the piece that
 * holds a position, cutting a piece in two, joining it to its successor and looking for the
 * nearest point that really differs. A position is an edge index plus a parameter along that edge.
 * Pieces of one contour form a ring through pNext and pPrev, and a junction points back at the
 * piece that runs into it. SplitAt leaves a new piece to its caller, so the tests add it to the
 * owning array themselves.
 */
#include "base/core/object/ZTErrors.h"
#include "base/geometry/clipper/ZTPolyJunction.h"
#include "base/geometry/clipper/ZTPolyThread.h"
#include "base/geometry/clipper/ZTRealPolyClipper.h"
#include "platform/sys/Memory.h"

#include "base/geometry/clipper/ZTPolyThreadArr.h"
#include "tests/base/geometry/clipper/ClipperTestSupport.h"

#include <gtest/gtest.h>

namespace zt_poly_thread_test {

using cliptest::PointsOf;
using geotest::Pts;

// A hexagon; its vertices are distinct and no three lie on a line.
const Pts kHexagon = {{0, 0}, {10, -5}, {20, 0}, {20, 10}, {10, 15}, {0, 10}};

// A loop thread of the hexagon, owned by `threads`.
ZTPolyThread *AddLoop(ZTPolyThreadArr &threads, const Pts &pts = kHexagon, int32_t contour = 0) {
    // The loop starts on edge 0 at 0.0 and ends on the last edge at 1.0, so the hexagon spans 0 to
    // 5 + 1.0 = 6, once around.
    ZTRealPointArr arr;
    geotest::Fill(arr, pts);
    ZTPolyThread *t = psys::New<ZTPolyThread>(arr, 1, 1, contour, arr.GetCount(), 0, arr.GetCount() - 1, 0.0, 1.0);
    // ASSERT macros return without a value and do not compile in a function that returns a
    // pointer, hence EXPECT.
    EXPECT_EQ(threads.Add(t), 0);
    return t;
}

// Edge i runs from vertex i to vertex i + 1, and the modulo closes the outline: edge 5 of the
// hexagon at 0.5 lies between (0, 10) and (0, 0) and gives (0, 5).
ZTRealPoint PointAt(const Pts &pts, int32_t edge, double t) {
    const auto &a = pts[edge % pts.size()];
    const auto &b = pts[(edge + 1) % pts.size()];
    return ZTRealPoint(a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t);
}

TEST(ZTPolyThreadTest, ParamRangeUnwrapsPastVertexZeroAndFindThreadAtCoversStartExclusively) {
    ZTPolyThreadArr threads;
    ZTRealPointArr pts;
    geotest::Fill(pts, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    // An open piece on a contour of six edges, from 3 + 0.5 to 1 + 0.25. The end would come before
    // the start, so the edge count is added to it: 1.25 + 6 = 7.25.
    ZTPolyThread *t = psys::New<ZTPolyThread>(pts, 1, 0, 0, 6, 3, 1, 0.5, 0.25);
    ASSERT_EQ(threads.Add(t), 0);
    double s = 0, e = 0;
    t->GetParamRange(s, e);
    EXPECT_EQ(s, 3.5);
    EXPECT_EQ(e, 7.25);

    ZTRealPolyClipper clipper;
    // Edge 0 at 0.5 lies before the start 3.5 and has to be read as 0.5 + 6 = 6.5 to fall into the
    // range.
    EXPECT_EQ(clipper.FindThreadAt(threads, 0, 0, 0.5), t);
    EXPECT_EQ(clipper.FindThreadAt(threads, 0, 4, 0.0), t);
    EXPECT_EQ(clipper.FindThreadAt(threads, 0, 1, 0.25), t); // its end belongs to it
    // Excluding the start gives a position shared by two neighbouring pieces to the one that ends
    // there. Position 2.0 misses the range both as 2 and as 2 + 6 = 8, which is past 7.25.
    EXPECT_EQ(clipper.FindThreadAt(threads, 0, 3, 0.5), nullptr);
    EXPECT_EQ(clipper.FindThreadAt(threads, 0, 2, 0.0), nullptr);
    EXPECT_EQ(clipper.FindThreadAt(threads, 1, 4, 0.0), nullptr); // another contour
}

TEST(ZTPolyThreadTest, SplittingALoopTwiceGivesTwoLinkedThreads) {
    ZTPolyThreadArr threads;
    ZTPolyThread *loop = AddLoop(threads);
    ZTRealPolyClipper clipper;
    const ZTRealPoint p1 = PointAt(kHexagon, 2, 0.5);
    ZTPolyThread *created = nullptr;
    ASSERT_EQ(loop->SplitAt(p1, 2, 0.5, &created), 0);
    // A loop is opened in place: it runs once around from the split point to itself.
    EXPECT_EQ(created, loop);
    EXPECT_EQ(loop->bClosed, 0);
    EXPECT_EQ(loop->pNext, loop);
    EXPECT_EQ(loop->pPrev, loop);
    EXPECT_EQ(PointsOf(*loop), (Pts{{20, 5}, {20, 10}, {10, 15}, {0, 10}, {0, 0}, {10, -5}, {20, 0}, {20, 5}}));
    double s, e;
    // Start and end at the same position mean a full turn here, not an empty range: 2.5 + 6 = 8.5.
    loop->GetParamRange(s, e);
    EXPECT_EQ(s, 2.5);
    EXPECT_EQ(e, 8.5);

    // Edge 4 at 0.0 is the vertex (10, 15) itself. Position 4.0 lies inside 2.5 to 8.5, so the
    // opened loop is found and this split creates a second piece.
    const ZTRealPoint p2 = PointAt(kHexagon, 4, 0.0);
    ZTPolyThread *found = clipper.FindThreadAt(threads, 0, 4, 0.0);
    ASSERT_EQ(found, loop);
    ASSERT_EQ(found->SplitAt(p2, 4, 0.0, &created), 0);
    ASSERT_NE(created, loop);
    ASSERT_EQ(threads.Add(created), 0);
    // The vertex at the split stays in the first piece, followed by the junction's copy.
    EXPECT_EQ(PointsOf(*loop), (Pts{{20, 5}, {20, 10}, {10, 15}, {10, 15}}));
    EXPECT_EQ(PointsOf(*created), (Pts{{10, 15}, {0, 10}, {0, 0}, {10, -5}, {20, 0}, {20, 5}}));
    EXPECT_EQ(loop->pNext, created);
    EXPECT_EQ(loop->pPrev, created);
    EXPECT_EQ(created->pNext, loop);
    EXPECT_EQ(created->pPrev, loop);
    EXPECT_EQ(loop->iEndEdge, 4);
    EXPECT_EQ(loop->fEndParam, 0.0);
    EXPECT_EQ(created->iStartEdge, 4);
    EXPECT_EQ(created->iEndEdge, 2);
    EXPECT_EQ(created->fEndParam, 0.5);
    // Position 3.2 lies in the first piece, 2.5 to 4.0; 0.7 is read as 6.7 and lies in the second,
    // 4.0 to 8.5.
    EXPECT_EQ(clipper.FindThreadAt(threads, 0, 3, 0.2), loop);
    EXPECT_EQ(clipper.FindThreadAt(threads, 0, 0, 0.7), created);
}

TEST(ZTPolyThreadTest, SplitHandsTheEndJunctionToTheNewPiece) {
    ZTPolyThreadArr threads;
    ZTPolyThread *t = AddLoop(threads);
    ZTPolyThread *created = nullptr;
    // This split merely opens the loop and returns t in created; the one after the junction is set
    // makes a new piece.
    ASSERT_EQ(t->SplitAt(PointAt(kHexagon, 0, 0.5), 0, 0.5, &created), 0);
    ZTPolyJunction j(PointAt(kHexagon, 0, 0.5), t, t, nullptr, nullptr);
    t->pEndJunction = t->pStartJunction = &j;
    ASSERT_EQ(t->SplitAt(PointAt(kHexagon, 3, 0.5), 3, 0.5, &created), 0);
    ASSERT_EQ(threads.Add(created), 0);
    EXPECT_EQ(created->pEndJunction, &j);
    // The end moved to the new piece, so the junction's back pointer has to move with it. The
    // fresh cut at t's end has no junction yet.
    EXPECT_EQ(j.pInSubject, created);
    EXPECT_EQ(t->pEndJunction, nullptr);
    EXPECT_EQ(t->pStartJunction, &j);
}

TEST(ZTPolyThreadTest, JoiningTheOwnSuccessorMakesALoopAgain) {
    ZTPolyThreadArr threads;
    ZTPolyThread *t = AddLoop(threads);
    ZTPolyThread *created = nullptr;
    ASSERT_EQ(t->SplitAt(PointAt(kHexagon, 1, 0.25), 1, 0.25, &created), 0);
    ZTPolyJunction j(PointAt(kHexagon, 1, 0.25), t, t, nullptr, nullptr);
    t->pStartJunction = t->pEndJunction = &j;
    // After a single split t is its own successor, so joining closes it. The split point (12.5,
    // -3.75), stored at both ends, drops out: 8 points become 6, and the outline now begins at
    // (20, 0).
    ASSERT_EQ(t->JoinNext(), 0);
    EXPECT_EQ(t->bClosed, 1);
    EXPECT_EQ(t->pNext, nullptr);
    EXPECT_EQ(t->pPrev, nullptr);
    EXPECT_EQ(t->pStartJunction, nullptr);
    EXPECT_EQ(t->pEndJunction, nullptr);
    EXPECT_EQ(PointsOf(*t), (Pts{{20, 0}, {20, 10}, {10, 15}, {0, 10}, {0, 0}, {10, -5}}));
    // A loop has nothing to join.
    EXPECT_EQ(t->JoinNext(), 0);
    EXPECT_EQ(t->GetCount(), 6);
}

TEST(ZTPolyThreadTest, JoinNextTakesOverTheSuccessorsEndAndMarksItDead) {
    ZTPolyThreadArr threads;
    ZTPolyThread *t = AddLoop(threads);
    ZTPolyThread *second = nullptr, *third = nullptr;
    // The first call returns t itself in second, and the next one replaces it with the new piece.
    // The three pieces end up covering 0.5 to 2.5, 2.5 to 4.5 and 4.5 to 6.5.
    ASSERT_EQ(t->SplitAt(PointAt(kHexagon, 0, 0.5), 0, 0.5, &second), 0);
    ASSERT_EQ(t->SplitAt(PointAt(kHexagon, 2, 0.5), 2, 0.5, &second), 0);
    ASSERT_EQ(threads.Add(second), 0);
    ASSERT_EQ(second->SplitAt(PointAt(kHexagon, 4, 0.5), 4, 0.5, &third), 0);
    ASSERT_EQ(threads.Add(third), 0);
    ZTPolyJunction end(PointAt(kHexagon, 4, 0.5), second, third, nullptr, nullptr);
    second->pEndJunction = third->pStartJunction = &end;
    ASSERT_EQ(t->JoinNext(), 0);
    // The absorbed piece is not deleted: it stays in threads, marked, and can still be read here.
    EXPECT_EQ(second->bDead, 1);
    EXPECT_EQ(t->pNext, third);
    EXPECT_EQ(third->pPrev, t);
    EXPECT_EQ(t->pEndJunction, &end);
    EXPECT_EQ(end.pInSubject, t);
    EXPECT_EQ(t->iEndEdge, 4);
    EXPECT_EQ(t->fEndParam, 0.5);
    EXPECT_EQ(PointsOf(*t), (Pts{{5, -2.5}, {10, -5}, {20, 0}, {20, 10}, {10, 15}, {5, 12.5}}));
}

TEST(ZTPolyThreadTest, DistinctPointsSkipNearCopiesOfTheJunction) {
    ZTPolyThreadArr threads;
    // The second point lies within 0.0005 of the first: a vertex next to the junction.
    ZTRealPointArr pts;
    geotest::Fill(pts, {{0, 0}, {0.0003, 0.0004}, {5, 0}, {5, 5}, {5.0002, 5}});
    ZTPolyThread *t = psys::New<ZTPolyThread>(pts, 1, 0, 0, 8, 0, 3, 0.0, 0.5);
    ASSERT_EQ(threads.Add(t), 0);
    t->pNext = t->pPrev = t;
    ZTRealPoint p;
    ZTPolyThread *where = nullptr;
    int32_t index = -1;
    t->GetFirstDistinctPoint(p, &where, &index);
    EXPECT_EQ(p, ZTRealPoint(5, 0));
    EXPECT_EQ(where, t);
    EXPECT_EQ(index, 2);
    // Going backward, (5, 5) is just 0.0002 from the end point (5.0002, 5) and is skipped, which
    // leaves (5, 0).
    t->GetLastDistinctPoint(p, &where, &index);
    EXPECT_EQ(p, ZTRealPoint(5, 0));
    EXPECT_EQ(index, 2);
    // An end on a vertex measures from the vertex before the junction's copy.
    t->fEndParam = 0.0;
    t->GetLastDistinctPoint(p, &where, &index);
    EXPECT_EQ(p, ZTRealPoint(5, 0));

    // A loop answers its own first and last points.
    ZTPolyThread *loop = AddLoop(threads);
    loop->GetFirstDistinctPoint(p, &where, &index);
    EXPECT_EQ(p, ZTRealPoint(0, 0));
    loop->GetLastDistinctPoint(p, &where, &index);
    EXPECT_EQ(p, ZTRealPoint(0, 10));
    EXPECT_EQ(index, 0);
}

TEST(ZTPolyThreadTest, DistinctPointWalksIntoTheNeighboursAndEndsOnADegenerateCycle) {
    ZTPolyThreadArr threads;
    ZTRealPointArr a;
    geotest::Fill(a, {{0, 0}, {0, 0.0001}});
    ZTRealPointArr b;
    geotest::Fill(b, {{0, 0.0001}, {7, 7}, {0, 0}});
    ZTPolyThread *ta = psys::New<ZTPolyThread>(a, 1, 0, 0, 4, 0, 0, 0.0, 0.0);
    ZTPolyThread *tb = psys::New<ZTPolyThread>(b, 1, 0, 0, 4, 0, 0, 0.0, 0.0);
    ASSERT_EQ(threads.Add(ta), 0);
    ASSERT_EQ(threads.Add(tb), 0);
    ta->pNext = ta->pPrev = tb;
    tb->pNext = tb->pPrev = ta;
    ZTRealPoint p;
    ZTPolyThread *where = nullptr;
    int32_t index = -1;
    // The other point of ta and the first of tb are both 0.0001 from (0, 0), so the walk crosses
    // into tb and stops at its second point.
    ta->GetFirstDistinctPoint(p, &where, &index);
    EXPECT_EQ(p, ZTRealPoint(7, 7));
    EXPECT_EQ(where, tb);
    EXPECT_EQ(index, 1);
    ta->GetLastDistinctPoint(p, &where, &index);
    EXPECT_EQ(p, ZTRealPoint(7, 7));
    EXPECT_EQ(where, tb);

    // Nothing but copies of one point: the walks stop after one round.
    ZTRealPointArr same;
    geotest::Fill(same, {{1, 1}, {1, 1}});
    ZTPolyThread *c = psys::New<ZTPolyThread>(same, 1, 0, 1, 4, 0, 0, 0.0, 0.0);
    ZTPolyThread *d = psys::New<ZTPolyThread>(same, 1, 0, 1, 4, 0, 0, 0.0, 0.0);
    ASSERT_EQ(threads.Add(c), 0);
    ASSERT_EQ(threads.Add(d), 0);
    c->pNext = c->pPrev = d;
    d->pNext = d->pPrev = c;
    c->GetFirstDistinctPoint(p, &where, &index);
    EXPECT_EQ(p, ZTRealPoint(1, 1));
    c->GetLastDistinctPoint(p, &where, &index);
    EXPECT_EQ(p, ZTRealPoint(1, 1));
}

TEST(ZTPolyThreadTest, SplitWithoutMemoryLeavesTheThreadUnchanged) {
    ZTPolyThreadArr threads;
    ZTPolyThread *t = AddLoop(threads);
    ZTPolyThread *created = nullptr;
    ASSERT_EQ(t->SplitAt(PointAt(kHexagon, 0, 0.5), 0, 0.5, &created), 0);
    const Pts before = PointsOf(*t);
    {
        // The failure is confined to this block, on a thread whose next split needs a new piece.
        psys::ScopedAllocFailure noMemory;
        EXPECT_EQ(t->SplitAt(PointAt(kHexagon, 3, 0.5), 3, 0.5, &created), ZTErr::ALLOCERR);
    }
    // The pointer held t from the first split, so the failed call has cleared it.
    EXPECT_EQ(created, nullptr);
    EXPECT_EQ(PointsOf(*t), before);
    EXPECT_EQ(t->pNext, t);
}

} // namespace zt_poly_thread_test
