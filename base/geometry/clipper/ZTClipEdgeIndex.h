// A bounding-box hierarchy over the edges of a prepared polygon, so that the clipper asks
// only the edges near a point or a box instead of the whole outline. Edges are kept in
// contour and edge order and grouped along the outline, whose neighbouring edges lie close
// together. Every query gives exactly what the full scan gives: the distances are those of
// GetSquaredDistanceToSegment on the same segments, and boxes prune only with a margin far
// above the rounding of those distances.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/geometry/ZTRealSegment.h"

class ZTRealPolygon;

class ZTClipEdgeIndex {
public:
    explicit ZTClipEdgeIndex(const ZTRealPolygon &polygon);

    // Built from this very polygon, and its vertices are still those the index was made of.
    bool Matches(const ZTRealPolygon &polygon) const;
    bool IsOf(const ZTRealPolygon &polygon) const { return &polygon == m_polygon; }

    int32_t GetCount() const { return static_cast<int32_t>(m_edges.size()); }
    double GetLongestEdge() const { return m_longestEdge; }
    int32_t GetContour(int32_t edge) const { return m_edges[static_cast<std::size_t>(edge)].contour; }
    int32_t GetIndex(int32_t edge) const { return m_edges[static_cast<std::size_t>(edge)].index; }

    // The edges whose bounding rectangle meets the closed rectangle, in contour and edge order.
    void FindOverlapping(const ZTRealRect &rect, std::vector<int32_t> &out) const;

    // The smallest squared distance from p to an edge, when it is at least `floor`; false as
    // soon as some edge lies closer than that (and for a polygon without edges). `hint` names
    // an edge to try first (the nearest of a point close by); it is set to the nearest edge
    // found.
    bool MinSquaredDistanceAtLeast(const ZTRealPoint &p, double floor, double &distance, int32_t &hint) const;

    // The squared distance from p to an edge reached from `edge` by stepping to a neighbour
    // along its contour while that comes closer: an upper bound of the smallest one, cheap for
    // a point near the one `edge` was found for. `edge` is set to the edge reached.
    double NearbySquaredDistance(const ZTRealPoint &p, int32_t &edge) const;

    // Whether an edge lies closer than the squared limit. With `grown`, only edges of contours
    // whose bounding rectangle grown by it holds p count.
    bool AnyCloserThan(const ZTRealPoint &p, double squaredLimit, double grown = -1.0) const;

    // Even-odd count of a ray from p toward +x over all edges, as clipper_detail::InsideContours
    // counts it.
    bool Inside(const ZTRealPoint &p) const;

private:
    struct Edge {
        int32_t contour;
        int32_t index; // from vertex index to vertex index + 1 of the contour
    };
    struct Node {
        double minX, minY, maxX, maxY;
        int32_t first; // first child node, or first edge of a leaf
        int32_t count;
        bool leaf;
    };

    // The segment of an edge as the full scans build it (bounds left out: nothing here needs
    // them).
    ZTRealSegment SegmentOf(int32_t edge) const;
    double SquaredDistance(const ZTRealPoint &p, int32_t edge) const;
    // A lower bound of the squared distance from p to anything in the node, below what the
    // distance of any of its edges can round to.
    static double LowerBound(const Node &node, const ZTRealPoint &p);
    static uint64_t Fingerprint(const ZTRealPolygon &polygon);

    const ZTRealPolygon *m_polygon;
    uint64_t m_fingerprint;
    double m_longestEdge = 0.0;
    std::vector<const ZTRealPoint *> m_points; // first vertex of each contour
    std::vector<int32_t> m_counts;             // vertices of each contour
    std::vector<Edge> m_edges;
    std::vector<Node> m_nodes; // the root is the last node
};
