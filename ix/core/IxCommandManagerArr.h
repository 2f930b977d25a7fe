#pragma once

#include <cstdint>

#include "base/core/container/ZTPtrArr.h"

class IxCommandManager;

// Owning list of the per-document managers.
class IxCommandManagerArr : public ZTPtrArr {
public:
    ~IxCommandManagerArr() override { DeleteManagers(); }
    IxCommandManager *At(int32_t i) const { return static_cast<IxCommandManager *>(GetAt(i)); }
    void DeleteManagers();
};
