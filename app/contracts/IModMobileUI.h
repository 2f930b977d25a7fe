// The contract of ModMobileUI: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModMobileUI {
public:
    virtual ~IModMobileUI() = default;
};
