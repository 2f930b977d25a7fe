// Root of every hashable object.
#pragma once

#include <cstdint>

class ZTHashObj {
public:
    virtual ~ZTHashObj() = default;
    virtual int32_t Hash() const = 0;
    // The 32-bit hash widened with its sign.
    virtual int64_t Hash64() const { return static_cast<int64_t>(Hash()); }
};
