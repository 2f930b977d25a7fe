#include "base/core/misc/ZTStartup.h"

void ZTWalkStartup(const ZTStartupRow *rows, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        rows[i].fill();
}

void ZTUnwindStartup(const ZTStartupRow *rows, int32_t count) {
    for (int32_t i = count; i-- > 0;)
        rows[i].clear();
}
