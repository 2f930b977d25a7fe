// The contract of ModBoxName: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModBoxName {
public:
    virtual ~IModBoxName() = default;
};
