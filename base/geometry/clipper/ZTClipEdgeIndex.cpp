/*
 * Answers distance, overlap and inside questions about a polygon's edges through a tree of
 * bounding boxes stored in one flat array. The constructor lists the edges, packs them into leaves
 * and stacks levels on top until one root is left as the last node. The tree queries walk down
 * from that root with a local stack, drop nodes whose box cannot matter and run the exact
 * arithmetic on the edges that remain. The index copies no vertices but points into the polygon,
 * which must therefore outlive it and stay unchanged; Matches tells whether that still holds.
 */
#include "base/geometry/clipper/ZTClipEdgeIndex.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/geometry/ZTGeoPrimitives.h"
#include "base/geometry/ZTRealContour.h"
#include "base/geometry/ZTRealPolygon.h"

namespace {

constexpr int32_t kLeafEdges = 8;
constexpr int32_t kFanOut = 4;
// Far above the relative rounding of a distance (a few units of 1e-16), far below anything
// that matters for pruning.
constexpr double kMargin = 1e-12;

// Depth-first work list; the tree is at most a few dozen levels deep, so a fixed array holds
// every pending node (fan-out times depth).
class NodeStack {
public:
    // There is no check for a full stack. Popping a node and pushing its four children adds three
    // entries per level, and even 2^31 edges give 2^28 leaves under 14 levels, so at most 1 + 3 *
    // 14 = 43 of the 256 places are used.
    void Push(int32_t node) { m_items[m_size++] = node; }
    bool Pop(int32_t &node) {
        if (m_size == 0)
            return false;
        node = m_items[--m_size];
        return true;
    }

private:
    int32_t m_items[kFanOut * 64];
    int32_t m_size = 0;
};

} // namespace

ZTClipEdgeIndex::ZTClipEdgeIndex(const ZTRealPolygon &polygon)
    : m_polygon(&polygon), m_fingerprint(Fingerprint(polygon)) {
    int32_t total = 0;
    for (int32_t c = 0; c < polygon.GetCount(); ++c)
        total += polygon.GetAt(c).GetCount();
    m_edges.reserve(static_cast<std::size_t>(total));
    for (int32_t c = 0; c < polygon.GetCount(); ++c) {
        const ZTRealContour &contour = polygon.GetAt(c);
        // A contour without vertices still gets an entry, so that contour numbers stay valid
        // positions in both vectors. Its null pointer is never followed, because no edge refers to
        // it.
        m_points.push_back(contour.GetCount() > 0 ? &contour[0] : nullptr);
        m_counts.push_back(contour.GetCount());
        for (int32_t i = 0; i < contour.GetCount(); ++i)
            m_edges.push_back(Edge{c, i});
    }
    // Leaves the node list empty, which the tree queries test before they look for a root.
    if (m_edges.empty())
        return;

    // Leaves of consecutive edges, then levels of consecutive nodes up to one root.
    const auto edgeCount = static_cast<int32_t>(m_edges.size());
    m_nodes.reserve(static_cast<std::size_t>(edgeCount / kLeafEdges * 2 + 8));
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (int32_t first = 0; first < edgeCount; first += kLeafEdges) {
        const int32_t count = std::min(kLeafEdges, edgeCount - first);
        // The box starts inside out, so the first edge sets all four sides.
        Node node{inf, inf, -inf, -inf, first, count, true};
        for (int32_t i = first; i < first + count; ++i) {
            const Edge &e = m_edges[static_cast<std::size_t>(i)];
            const ZTRealPoint *pts = m_points[static_cast<std::size_t>(e.contour)];
            const int32_t n = m_counts[static_cast<std::size_t>(e.contour)];
            const ZTRealPoint &a = pts[e.index];
            // The last edge closes the contour by running back to vertex 0. A contour of one
            // vertex thus has one edge of length zero.
            const ZTRealPoint &b = pts[e.index + 1 < n ? e.index + 1 : 0];
            node.minX = std::min({node.minX, a.x, b.x});
            node.minY = std::min({node.minY, a.y, b.y});
            node.maxX = std::max({node.maxX, a.x, b.x});
            node.maxY = std::max({node.maxY, a.y, b.y});
            m_longestEdge = std::max(m_longestEdge, std::hypot(b.x - a.x, b.y - a.y));
        }
        m_nodes.push_back(node);
    }
    int32_t levelStart = 0;
    int32_t levelEnd = static_cast<int32_t>(m_nodes.size());
    // Each round groups the nodes of the level just finished, and children always precede their
    // parent. With 100 edges there are 13 leaves at 0 to 12, four nodes at 13 to 16 and the root
    // at 17. With up to eight edges the only leaf is the root and the loop does not run.
    while (levelEnd - levelStart > 1) {
        for (int32_t first = levelStart; first < levelEnd; first += kFanOut) {
            const int32_t count = std::min(kFanOut, levelEnd - first);
            Node node{inf, inf, -inf, -inf, first, count, false};
            for (int32_t i = first; i < first + count; ++i) {
                const Node &child = m_nodes[static_cast<std::size_t>(i)];
                node.minX = std::min(node.minX, child.minX);
                node.minY = std::min(node.minY, child.minY);
                node.maxX = std::max(node.maxX, child.maxX);
                node.maxY = std::max(node.maxY, child.maxY);
            }
            m_nodes.push_back(node);
        }
        levelStart = levelEnd;
        levelEnd = static_cast<int32_t>(m_nodes.size());
    }
}

uint64_t ZTClipEdgeIndex::Fingerprint(const ZTRealPolygon &polygon) {
    uint64_t h = 1469598103934665603ull;
    // A multiplication carries changes only toward the higher bits, so the shift brings them back
    // down before the next value is mixed in.
    auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
        h ^= h >> 29;
    };
    mix(static_cast<uint64_t>(polygon.GetCount()));
    for (int32_t c = 0; c < polygon.GetCount(); ++c) {
        const ZTRealContour &contour = polygon.GetAt(c);
        // The vertex count goes in ahead of the vertices, so that the hash also depends on where
        // one contour ends and the next begins.
        mix(static_cast<uint64_t>(contour.GetCount()));
        for (int32_t i = 0; i < contour.GetCount(); ++i) {
            uint64_t x, y;
            // The bits are hashed and not the numeric value, so 0.0 turning into -0.0 counts as a
            // change.
            std::memcpy(&x, &contour[i].x, sizeof x);
            std::memcpy(&y, &contour[i].y, sizeof y);
            mix(x);
            mix(y);
        }
    }
    return h;
}

// The cheap comparisons come first, since the fingerprint has to read every vertex again.
bool ZTClipEdgeIndex::Matches(const ZTRealPolygon &polygon) const {
    if (&polygon != m_polygon || polygon.GetCount() != static_cast<int32_t>(m_counts.size()))
        return false;
    // The addresses matter as well as the values: a vertex array that moved with its content
    // intact would keep its fingerprint, while the stored pointers would lead to the old place.
    for (int32_t c = 0; c < polygon.GetCount(); ++c) {
        const ZTRealContour &contour = polygon.GetAt(c);
        if (contour.GetCount() != m_counts[static_cast<std::size_t>(c)] ||
            (contour.GetCount() > 0 && &contour[0] != m_points[static_cast<std::size_t>(c)]))
            return false;
    }
    return Fingerprint(polygon) == m_fingerprint;
}

ZTRealSegment ZTClipEdgeIndex::SegmentOf(int32_t edge) const {
    const Edge &e = m_edges[static_cast<std::size_t>(edge)];
    const ZTRealPoint *pts = m_points[static_cast<std::size_t>(e.contour)];
    const int32_t n = m_counts[static_cast<std::size_t>(e.contour)];
    ZTRealSegment s;
    s.aStart = pts[e.index];
    s.aEnd = pts[e.index + 1 < n ? e.index + 1 : 0];
    s.UpdateSquaredLength();
    return s;
}

double ZTClipEdgeIndex::SquaredDistance(const ZTRealPoint &p, int32_t edge) const {
    // GetSquaredDistanceToSegment step for step (the same operations in the same order give
    // the same bits), without building the segment and its direction vector.
    const Edge &e = m_edges[static_cast<std::size_t>(edge)];
    const ZTRealPoint *pts = m_points[static_cast<std::size_t>(e.contour)];
    const int32_t n = m_counts[static_cast<std::size_t>(e.contour)];
    const ZTRealPoint &a = pts[e.index];
    const ZTRealPoint &b = pts[e.index + 1 < n ? e.index + 1 : 0];
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double squaredLength = dx * dx + dy * dy;
    const double dsx = p.x - a.x;
    const double dsy = p.y - a.y;
    // An edge of length zero has to leave here, as both divisions below would divide by zero.
    if (squaredLength == 0.0)
        return dsx * dsx + dsy * dsy;
    // t is the place of p's foot along the edge, 0 at a and 1 at b. For a = (0,0), b = (4,0) and p
    // = (1,3), t is 4 / 16 = 0.25, side is 12 and the result 144 / 16 = 9. For p = (6,3), t is 1.5
    // and the distance is taken from b: 4 + 9 = 13.
    const double t = (dx * dsx + dy * dsy) / squaredLength;
    if (t < 0.0)
        return dsx * dsx + dsy * dsy;
    if (t > 1.0) {
        const double dex = p.x - b.x;
        const double dey = p.y - b.y;
        return dex * dex + dey * dey;
    }
    const double side = dx * (p.y - a.y) - dy * (p.x - a.x);
    return side * side / squaredLength;
}

double ZTClipEdgeIndex::LowerBound(const Node &node, const ZTRealPoint &p) {
    // Per axis, this is how far p lies outside the box, and 0 between its sides. For a box from
    // (0,0) to (4,2) and p = (7,6) the values are 3 and 4, so the bound is a hair below 25.
    const double dx = std::max({node.minX - p.x, p.x - node.maxX, 0.0});
    const double dy = std::max({node.minY - p.y, p.y - node.maxY, 0.0});
    // (d - m (d + e))^2 >= d^2 (1 - 2m) - 2 m e d, and d <= dx + dy: no square root needed.
    const double extent = (node.maxX - node.minX) + (node.maxY - node.minY);
    const double bound = (dx * dx + dy * dy) * (1.0 - 2.0 * kMargin) - 2.0 * kMargin * extent * (dx + dy);
    // The deduction can push the bound below zero when p is very close to a large box, and a
    // squared distance is at least 0.
    return bound > 0.0 ? bound : 0.0;
}

void ZTClipEdgeIndex::FindOverlapping(const ZTRealRect &rect, std::vector<int32_t> &out) const {
    out.clear();
    if (m_nodes.empty())
        return;
    NodeStack stack;
    stack.Push(static_cast<int32_t>(m_nodes.size()) - 1);
    int32_t at;
    while (stack.Pop(at)) {
        const Node &node = m_nodes[static_cast<std::size_t>(at)];
        // Strict comparisons keep boxes that merely touch the rectangle, in line with the closed
        // test on the edges below.
        if (node.minX > rect.right || node.maxX < rect.left || node.minY > rect.bottom || node.maxY < rect.top)
            continue;
        if (!node.leaf) {
            for (int32_t i = node.first; i < node.first + node.count; ++i)
                stack.Push(i);
            continue;
        }
        for (int32_t i = node.first; i < node.first + node.count; ++i) {
            const Edge &e = m_edges[static_cast<std::size_t>(i)];
            const ZTRealPoint *pts = m_points[static_cast<std::size_t>(e.contour)];
            const int32_t n = m_counts[static_cast<std::size_t>(e.contour)];
            const ZTRealPoint &a = pts[e.index];
            const ZTRealPoint &b = pts[e.index + 1 < n ? e.index + 1 : 0];
            // The edge's bounding rectangle against the rectangle, as IntersectRects compares.
            const double left = std::min(a.x, b.x), right = std::max(a.x, b.x);
            const double top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
            if (std::max(left, rect.left) <= std::min(right, rect.right) &&
                std::max(top, rect.top) <= std::min(bottom, rect.bottom))
                out.push_back(i);
        }
    }
    // The stack hands out the last child first, so hits arrive out of order. Edge numbers follow
    // contour and edge order, and sorting them restores it.
    std::sort(out.begin(), out.end());
}

bool ZTClipEdgeIndex::MinSquaredDistanceAtLeast(const ZTRealPoint &p, double floor, double &distance,
                                                int32_t &hint) const {
    if (m_nodes.empty())
        return false;
    double best = std::numeric_limits<double>::infinity();
    int32_t nearest = -1;
    // A hint out of range, such as -1, is ignored. A good one gives a small best before the walk
    // starts, so that most boxes fall away at once.
    if (hint >= 0 && hint < GetCount()) {
        best = SquaredDistance(p, hint);
        nearest = hint;
        if (best < floor) {
            return false;
        }
    }
    NodeStack stack;
    stack.Push(static_cast<int32_t>(m_nodes.size()) - 1);
    int32_t at;
    while (stack.Pop(at)) {
        const Node &node = m_nodes[static_cast<std::size_t>(at)];
        // The bound is tested again on popping, because best may have shrunk since the node was
        // pushed. Ties are dropped too: an equally distant edge would not change the result.
        if (LowerBound(node, p) >= best)
            continue;
        if (node.leaf) {
            for (int32_t i = node.first; i < node.first + node.count; ++i) {
                const double d = SquaredDistance(p, i);
                if (d < best) {
                    best = d;
                    nearest = i;
                    if (best < floor) {
                        // Passes on the edge that broke the floor, so that a call for a point
                        // close by can fail on its first distance. The distance output is left as
                        // it was.
                        hint = nearest;
                        return false;
                    }
                }
            }
            continue;
        }
        // The nearest child last on the stack, so that it is searched first.
        int32_t order[kFanOut];
        double bounds[kFanOut];
        int32_t n = 0;
        for (int32_t i = node.first; i < node.first + node.count; ++i) {
            const double b = LowerBound(m_nodes[static_cast<std::size_t>(i)], p);
            if (b >= best)
                continue;
            // Insertion sort with falling bounds: children with 9, 2 and 5 end up as 9, 5, 2, and
            // the one with 2 is popped first. Finding a near edge early lets the other children be
            // dropped when their turn comes.
            int32_t k = n++;
            while (k > 0 && bounds[k - 1] < b) {
                bounds[k] = bounds[k - 1];
                order[k] = order[k - 1];
                --k;
            }
            bounds[k] = b;
            order[k] = i;
        }
        for (int32_t k = 0; k < n; ++k)
            stack.Push(order[k]);
    }
    hint = nearest;
    distance = best;
    return best >= floor;
}

// The edge passed in must be a valid number, as it is used without a check. The walk can stop at a
// local minimum, where both neighbours are no closer although another part of the outline is.
double ZTClipEdgeIndex::NearbySquaredDistance(const ZTRealPoint &p, int32_t &edge) const {
    double best = SquaredDistance(p, edge);
    for (;;) {
        const Edge &e = m_edges[static_cast<std::size_t>(edge)];
        const int32_t n = m_counts[static_cast<std::size_t>(e.contour)];
        // Edges of a contour are stored one after the other.
        const int32_t first = edge - e.index;
        // Both neighbours wrap around within the contour. If its five edges start at 20, edge 24
        // has index 4, so next is 20 and prev is 23.
        const int32_t next = first + (e.index + 1 < n ? e.index + 1 : 0);
        const int32_t prev = first + (e.index > 0 ? e.index - 1 : n - 1);
        const double dn = SquaredDistance(p, next);
        const double dp = SquaredDistance(p, prev);
        // A step needs a strictly smaller distance, so no edge is visited twice and the loop ends.
        // When both neighbours are equally close, the next one wins.
        if (dn < best && dn <= dp) {
            best = dn;
            edge = next;
        } else if (dp < best) {
            best = dp;
            edge = prev;
        } else {
            return best;
        }
    }
}

bool ZTClipEdgeIndex::AnyCloserThan(const ZTRealPoint &p, double squaredLimit, double grown) const {
    if (m_nodes.empty())
        return false;
    NodeStack stack;
    stack.Push(static_cast<int32_t>(m_nodes.size()) - 1);
    int32_t at;
    while (stack.Pop(at)) {
        const Node &node = m_nodes[static_cast<std::size_t>(at)];
        // An edge exactly at the limit does not count as closer, so a bound equal to it already
        // rules the node out. With a limit of 0 or less the root is dropped and the answer is
        // false.
        if (LowerBound(node, p) >= squaredLimit)
            continue;
        if (!node.leaf) {
            for (int32_t i = node.first; i < node.first + node.count; ++i)
                stack.Push(i);
            continue;
        }
        for (int32_t i = node.first; i < node.first + node.count; ++i) {
            // A negative value turns the contour test off. The rectangle is read from the polygon
            // at query time and is not part of the fingerprint, so it has to be up to date by
            // itself.
            if (grown >= 0.0) {
                const ZTRealRect &r = m_polygon->GetAt(m_edges[static_cast<std::size_t>(i)].contour).aBoundRect;
                if (p.x < r.left - grown || p.x > r.right + grown || p.y < r.top - grown || p.y > r.bottom + grown)
                    continue;
            }
            if (SquaredDistance(p, i) < squaredLimit)
                return true;
        }
    }
    return false;
}

bool ZTClipEdgeIndex::Inside(const ZTRealPoint &p) const {
    if (m_nodes.empty())
        return false;
    bool inside = false;
    // Only the parity of the crossings counts, so the order in which nodes are visited has no
    // influence.
    NodeStack stack;
    stack.Push(static_cast<int32_t>(m_nodes.size()) - 1);
    int32_t at;
    while (stack.Pop(at)) {
        const Node &node = m_nodes[static_cast<std::size_t>(at)];
        // An edge counts only when one end lies above p's height and the other not, and
        // only when p lies left of where it meets that height, which is within its x range
        // but for rounding.
        if (!(node.minY <= p.y && p.y < node.maxY))
            continue;
        // The margin keeps a box when p is only just right of it, because the computed crossing
        // may round past maxX. For a box from 0 to 100 it is 2e-10, and the edge test then
        // decides.
        if (p.x >= node.maxX + kMargin * (std::fabs(node.maxX) + (node.maxX - node.minX)))
            continue;
        if (!node.leaf) {
            for (int32_t i = node.first; i < node.first + node.count; ++i)
                stack.Push(i);
            continue;
        }
        for (int32_t i = node.first; i < node.first + node.count; ++i) {
            const Edge &e = m_edges[static_cast<std::size_t>(i)];
            const ZTRealPoint *pts = m_points[static_cast<std::size_t>(e.contour)];
            const int32_t n = m_counts[static_cast<std::size_t>(e.contour)];
            // The same expression as the full count, with a the later vertex and b the earlier.
            const ZTRealPoint &a = pts[e.index + 1 < n ? e.index + 1 : 0];
            const ZTRealPoint &b = pts[e.index];
            // A vertex exactly at p's height counts as not above. For p = (0,2), the edge from
            // (5,0) to (5,2) is not crossed but the one from (5,2) to (5,4) is, so their shared
            // vertex counts once. The first condition also rules out level edges, which would make
            // the divisor zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
    }
    return inside;
}
