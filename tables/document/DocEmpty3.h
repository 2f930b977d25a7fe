// A run of document lines without fields inside a text table's body, written again before or
// after the created line it stood next to.
#pragma once

#include <cstdint>

struct DocEmpty3 {
    int32_t CreatedLine = 0;
    // 0: before the created line, 1: after it.
    int32_t After = 0;
    int32_t FirstLine = 0;
    int32_t EndLine = 0;
};
