// The contract of ModVeskLayoutAppUI: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModVeskLayoutAppUI {
public:
    virtual ~IModVeskLayoutAppUI() = default;
};
