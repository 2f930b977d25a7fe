// The contract of ModOverflow: what other subsystems call on it. The components' check before
// two text frames are linked lets a link to or from an overflow frame through.
#pragma once

#include <cstdint>

class IxUIDRef;

class IModOverflow {
public:
    virtual ~IModOverflow() = default;
    // Whether the page item carries the text-overflow marker.
    virtual bool IsOverflowFrame(const IxUIDRef &item) = 0;
};
