/*
 * Walks the generated start-up table once and unwinds it on shutdown, with one flag pairing the
 * two.
 */
#include "plugin/VeskStartup.h"

// Generated beside this library in the build tree.
extern const ZTStartupRow kVeskStartupRows[];
extern const int32_t kVeskStartupRowCount;

namespace {

bool g_started = false;

} // namespace

void VeskStartup() {
    if (g_started)
        return;
    ZTWalkStartup(kVeskStartupRows, kVeskStartupRowCount);
    g_started = true;
}

void VeskShutdown() {
    // Nothing is unwound without a completed walk; after an unwinding, VeskStartup may walk again.
    if (!g_started)
        return;
    ZTUnwindStartup(kVeskStartupRows, kVeskStartupRowCount);
    g_started = false;
}

const ZTStartupRow *VeskStartupRows(int32_t &count) {
    count = kVeskStartupRowCount;
    return kVeskStartupRows;
}
