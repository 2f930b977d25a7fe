// The contract of ModLinkUI: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModLinkUI {
public:
    virtual ~IModLinkUI() = default;
};
