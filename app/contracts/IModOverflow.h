// The contract of ModOverflow: what other subsystems call on it. Its one caller is the
// components' check before two text frames are linked (is either an overflow frame?), which the
// host does not ask plug-ins for here; until it does, no operation is listed.
#pragma once

#include <cstdint>

class IModOverflow {
public:
    virtual ~IModOverflow() = default;
};
