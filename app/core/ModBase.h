// The module base of the program's modules: the framework module with its id, nothing added.
#pragma once

#include "ix/core/IxModule.h"

#include <cstdint>

class ModBase : public IxModule {
public:
    explicit ModBase(int32_t moduleId) : IxModule(moduleId) {}
};
