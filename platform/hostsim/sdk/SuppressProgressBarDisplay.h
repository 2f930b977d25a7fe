// Keeps the host's progress bars from showing while it lives.
#pragma once

#include <cstdint>

class SuppressProgressBarDisplay {
public:
    explicit SuppressProgressBarDisplay(int16_t suppress);
    ~SuppressProgressBarDisplay();
    SuppressProgressBarDisplay(const SuppressProgressBarDisplay &) = delete;
    SuppressProgressBarDisplay &operator=(const SuppressProgressBarDisplay &) = delete;

    // How many suppressors are alive; the host's progress bars show nothing while it is not 0.
    static int32_t GetDepth();

private:
    bool fCounted;
};
