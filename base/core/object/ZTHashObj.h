// Root of every hashable object.
#pragma once

#include <cstdint>

class ZTObject;

class ZTHashObj {
public:
    virtual ~ZTHashObj() = default;
    virtual int32_t Hash() const = 0;
    // The object as a ZTObject, null for other hashables: what a downcast gives, without the
    // run-time type walk that stores searching their tables pay for every entry.
    virtual const ZTObject *AsZTObject() const { return nullptr; }
    // The 32-bit hash widened with its sign.
    virtual int64_t Hash64() const { return static_cast<int64_t>(Hash()); }
};
