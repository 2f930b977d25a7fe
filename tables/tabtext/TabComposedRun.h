// A run of a composed line: text start and span, horizontal start and width, and the end of
// each character counted from the run's start (empty when the host has no glyph positions).
#pragma once

#include <cstdint>
#include <vector>

struct TabComposedRun {
    int32_t start = 0;
    int32_t span = 0;
    double x = 0.0;
    double width = 0.0;
    std::vector<double> ends;
};
