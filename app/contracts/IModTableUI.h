// The contract of ModTableUI: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModTableUI {
public:
    virtual ~IModTableUI() = default;
};
