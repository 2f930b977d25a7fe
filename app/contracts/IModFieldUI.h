// The contract of ModFieldUI: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModFieldUI {
public:
    virtual ~IModFieldUI() = default;
};
