/*
 * Pointer list of modules whose At casts entries to IxModule.
 */
#pragma once

#include <cstdint>

#include "base/core/container/ZTPtrArr.h"

class IxModule;

class IxModuleArr : public ZTPtrArr {
public:
    IxModule *At(int32_t i) const { return static_cast<IxModule *>(GetAt(i)); }
};
