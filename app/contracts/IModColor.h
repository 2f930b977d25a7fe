// The contract of ModColor: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModColor {
public:
    virtual ~IModColor() = default;
};
