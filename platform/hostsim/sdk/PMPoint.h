// A point or a pair of dimensions in points.
#pragma once

#include <vector>

class PMPoint {
public:
    PMPoint() = default;
    PMPoint(double x, double y) : fX(x), fY(y) {}
    double X() const { return fX; }
    double Y() const { return fY; }
    void X(double x) { fX = x; }
    void Y(double y) { fY = y; }
    bool operator==(const PMPoint &other) const = default;

private:
    double fX = 0, fY = 0;
};

// A list of points, as the host's creation and position commands take them.
using PMPointList = std::vector<PMPoint>;
