// The contract of ModCompUI: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModCompUI {
public:
    virtual ~IModCompUI() = default;
};
