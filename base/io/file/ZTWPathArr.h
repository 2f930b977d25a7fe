// Array of paths kept by value; items start as empty Windows-form paths and are assigned with
// all their fields and parts.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "base/io/file/ZTWPath.h"

// Defined wholly here: the path type lives one library up, so this array must not need an
// object file of the core library.
class ZTWPathArr : public ZTDynArr2Of<ZTWPath> {
public:
    ZTWPathArr() = default;
    ~ZTWPathArr() override = default;
};
