// The contract of ModLogo: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModLogo {
public:
    virtual ~IModLogo() = default;
};
