// The contract of ModFeaturePoint: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModFeaturePoint {
public:
    virtual ~IModFeaturePoint() = default;
};
