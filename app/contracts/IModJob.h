// The contract of ModJob: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModJob {
public:
    virtual ~IModJob() = default;
};
