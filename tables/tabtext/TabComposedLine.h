// A composed line: its text start and span and its width (points).
#pragma once

#include <cstdint>

struct TabComposedLine {
    int32_t start = 0;
    int32_t span = 0;
    double width = 0.0;
};
