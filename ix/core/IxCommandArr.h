#pragma once

#include <cstdint>

#include "base/core/container/ZTPtrArr.h"

class IxCommand;

// Owning list of commands.
class IxCommandArr : public ZTPtrArr {
public:
    ~IxCommandArr() override { DeleteCommands(); }
    IxCommand *At(int32_t i) const { return static_cast<IxCommand *>(GetAt(i)); }
    void DeleteCommands();
};
