// A run of a composed line: its text start and span, its horizontal start (from its column's left
// edge) and width, and the advance of each of its characters.
#pragma once

#include <cstdint>
#include <vector>

struct IxComposedRun {
    int32_t start = 0;
    int32_t span = 0;
    double x = 0.0;
    double width = 0.0;
    std::vector<double> advances;
};
