// The one tolerance and angle period shared by all real-valued geometry.
#pragma once

// Coordinates, distances and parameters closer than this count as equal (page units).
inline constexpr double kGeoTolerance = 0.001;
// Threshold for squared lengths: null vectors, point segments, coinciding points.
inline constexpr double kGeoToleranceSquared = kGeoTolerance * kGeoTolerance;
inline constexpr double kTwoPi = 6.283185307179586;

// Strict on both sides: exactly kGeoTolerance away is outside.
inline bool IsWithinGeoTolerance(double value) {
    return -kGeoTolerance < value && value < kGeoTolerance;
}
