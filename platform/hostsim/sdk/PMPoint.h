// A point or a pair of dimensions in points.
#pragma once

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
