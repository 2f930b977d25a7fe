// The contract of ModRaster: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModRaster {
public:
    virtual ~IModRaster() = default;
};
