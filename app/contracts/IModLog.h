// The contract of ModLog: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModLog {
public:
    virtual ~IModLog() = default;
};
