// The contract of ModEleArtData: what other subsystems call on it. Nothing is listed yet; its
// callers' operations come with the module.
#pragma once

#include <cstdint>

class IModEleArtData {
public:
    virtual ~IModEleArtData() = default;
};
