// The contract of ModBatch: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModBatch {
public:
    virtual ~IModBatch() = default;
};
