// The contract of ModJobUI: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModJobUI {
public:
    virtual ~IModJobUI() = default;
};
