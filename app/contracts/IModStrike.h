// The contract of ModStrike: what other subsystems call on it.
#pragma once

#include <cstdint>

class IModStrike {
public:
    virtual ~IModStrike() = default;

    // 1 when the central configuration asked for the legacy mark height at login, else 0.
    virtual int32_t GetLegacyMarkHeightMode() const = 0;
};
