// An owning list of layout positions: emptying or destroying it deletes them.
#pragma once

#include "base/core/container/ZTPtrArr.h"

#include <cstdint>

class IxLayoutPosition;

class IxLayoutPositionArr : public ZTPtrArr {
public:
    IxLayoutPositionArr() = default;
    ~IxLayoutPositionArr() override;

    // Deletes every position, then resizes the block.
    void SetSize(int32_t n) override;

    // No range check: callers pass 0 <= i < count.
    IxLayoutPosition *GetPosition(int32_t i) const { return static_cast<IxLayoutPosition *>(GetAt(i)); }

private:
    void DeletePositions();
};
