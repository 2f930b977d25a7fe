// The contract of ModPlhBuffer: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModPlhBuffer {
public:
    virtual ~IModPlhBuffer() = default;
};
