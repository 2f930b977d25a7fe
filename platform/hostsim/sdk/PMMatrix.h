// An affine matrix (a b c d tx ty): x' = a x + c y + tx, y' = b x + d y + ty.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/hostsim/sdk/PMRect.h"

class PMMatrix {
public:
    PMMatrix() = default;
    PMMatrix(double a, double b, double c, double d, double tx, double ty)
        : fA(a), fB(b), fC(c), fD(d), fTx(tx), fTy(ty) {}
    static PMMatrix Translation(double tx, double ty) { return PMMatrix(1, 0, 0, 1, tx, ty); }
    static PMMatrix Scale(double sx, double sy) { return PMMatrix(sx, 0, 0, sy, 0, 0); }
    // Degrees, clockwise on the pasteboard (y grows downwards).
    static PMMatrix Rotation(double degrees) {
        const double r = degrees * 3.141592653589793 / 180.0;
        return PMMatrix(std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0);
    }
    // x moves by tan(angle) times y.
    static PMMatrix Skew(double degrees) {
        return PMMatrix(1, 0, std::tan(degrees * 3.141592653589793 / 180.0), 1, 0, 0);
    }
    // The identity for a matrix that cannot be inverted.
    PMMatrix Inverse() const {
        const double det = fA * fD - fB * fC;
        if (det == 0)
            return PMMatrix();
        const double a = fD / det, b = -fB / det, c = -fC / det, d = fA / det;
        return PMMatrix(a, b, c, d, -(fTx * a + fTy * c), -(fTx * b + fTy * d));
    }
    double A() const { return fA; }
    double B() const { return fB; }
    double C() const { return fC; }
    double D() const { return fD; }
    double Tx() const { return fTx; }
    double Ty() const { return fTy; }
    void Transform(double &x, double &y) const {
        const double nx = fA * x + fC * y + fTx;
        y = fB * x + fD * y + fTy;
        x = nx;
    }
    // This matrix applied first, then other.
    PMMatrix Then(const PMMatrix &o) const {
        return PMMatrix(fA * o.fA + fB * o.fC, fA * o.fB + fB * o.fD, fC * o.fA + fD * o.fC, fC * o.fB + fD * o.fD,
                        fTx * o.fA + fTy * o.fC + o.fTx, fTx * o.fB + fTy * o.fD + o.fTy);
    }
    // The enclosing rectangle of the rectangle's corners.
    PMRect Transform(const PMRect &r) const {
        double xs[4] = {r.Left(), r.Right(), r.Left(), r.Right()};
        double ys[4] = {r.Top(), r.Top(), r.Bottom(), r.Bottom()};
        for (int i = 0; i < 4; ++i)
            Transform(xs[i], ys[i]);
        return PMRect(*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4), *std::max_element(xs, xs + 4),
                      *std::max_element(ys, ys + 4));
    }
    // The parts of a matrix made as scale, then skew, then rotation, then translation (the
    // placement's composition): the x scale is never negative, a flip goes into the y scale.
    // Degrees; the rotation in (-180, 180].
    double GetRotationAngle(int32_t = 0) const { return std::atan2(fB, fA) * 180.0 / 3.141592653589793; }
    double GetXScale() const { return std::hypot(fA, fB); }
    double GetYScale() const {
        const double r = std::atan2(fB, fA);
        return -fC * std::sin(r) + fD * std::cos(r);
    }
    double GetXSkewAngle() const {
        const double r = std::atan2(fB, fA), sy = GetYScale();
        if (sy == 0)
            return 0;
        return std::atan((fC * std::cos(r) + fD * std::sin(r)) / sy) * 180.0 / 3.141592653589793;
    }
    double GetXTranslation() const { return fTx; }
    double GetYTranslation() const { return fTy; }
    bool operator==(const PMMatrix &other) const = default;

private:
    double fA = 1, fB = 0, fC = 0, fD = 1, fTx = 0, fTy = 0;
};

// A list of matrices, as the host's transform command takes them.
using PMMatrixList = std::vector<PMMatrix>;
