// The contract of ModTable: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModTable {
public:
    virtual ~IModTable() = default;
};
