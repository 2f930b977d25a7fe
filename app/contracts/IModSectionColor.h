// The contract of ModSectionColor: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModSectionColor {
public:
    virtual ~IModSectionColor() = default;
};
