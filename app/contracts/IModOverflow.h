// The contract of ModOverflow: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModOverflow {
public:
    virtual ~IModOverflow() = default;
};
