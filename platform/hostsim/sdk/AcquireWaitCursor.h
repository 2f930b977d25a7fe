// The busy cursor: it shows while at least one of these objects exists. The headless host draws no
// cursor; it counts the live objects so that callers can see whether one is shown.
#pragma once

#include <cstdint>

class AcquireWaitCursor {
public:
    AcquireWaitCursor() { ++Live(); }
    ~AcquireWaitCursor() { --Live(); }
    AcquireWaitCursor(const AcquireWaitCursor &) = delete;
    AcquireWaitCursor &operator=(const AcquireWaitCursor &) = delete;

    // How many wait cursors exist now.
    static int32_t GetLiveCount() { return Live(); }

private:
    static int32_t &Live() {
        static int32_t count = 0;
        return count;
    }
};
