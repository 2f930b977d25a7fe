// The contract of ModStrike: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModStrike {
public:
    virtual ~IModStrike() = default;
};
