// A component's text overflow rule: up to two methods with their values, read from the rule text
// "A;A1;A2;B;B1;B2" (decimal commas read as points). Geometry methods change the frame's height
// (2 top edge stays, 3 bottom edge stays) or width (5 left edge stays, 6 right edge stays) between
// a smallest and a largest size in mm; text methods lower the point size (8), horizontal scale (9)
// or tracking (10) down to a smallest value. Any other method does nothing.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

class OverflowRule {
public:
    static constexpr double kPointsPerMm = 72.0 / 25.4;
    static constexpr double kLargestSize = 3456.0;
    static constexpr double kSmallestSize = 1.0;

    // An empty rule: both methods 0.
    OverflowRule() = default;
    // The rule counts only when the text is longer than 5 characters and has at least 6 fields;
    // otherwise both methods stay 0.
    explicit OverflowRule(const ZTString &text);

    int32_t methodA = 0;
    double a1 = 0.0;
    double a2 = 0.0;
    int32_t methodB = 0;
    double b1 = 0.0;
    double b2 = 0.0;

    bool IsEmpty() const { return methodA == 0 && methodB == 0; }
    static bool IsGeometry(int32_t method) { return method == 2 || method == 3 || method == 5 || method == 6; }
    static bool IsText(int32_t method) { return method == 8 || method == 9 || method == 10; }
    static bool ChangesHeight(int32_t method) { return method == 2 || method == 3; }
    // Sizes in points from mm: the smallest at least 1 pt, the largest at most 3456 pt, 0 (no
    // largest size) staying 0.
    static double SmallestPoints(double mm);
    static double LargestPoints(double mm);
};
