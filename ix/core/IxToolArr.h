#pragma once

#include <cstdint>

#include "base/core/container/ZTPtrArr.h"
#include "ix/core/IxTool.h"

// Owns its tools, in the order they were added.
class IxToolArr : public ZTPtrArr {
public:
    ~IxToolArr() override;
    IxTool *At(int32_t i) const { return i >= 0 && i < GetCount() ? static_cast<IxTool *>(GetAt(i)) : nullptr; }
};
