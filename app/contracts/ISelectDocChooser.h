// What the document chooser tells the lists it holds: its mode (2 batch printing, 3 export,
// 4 the automation's PDF job). The chooser lives above these lists, so they ask it through this.
#pragma once

#include <cstdint>

class ISelectDocChooser {
public:
    static constexpr int32_t kModeBatch = 2;

    virtual int32_t GetChooserMode() const = 0;

protected:
    ~ISelectDocChooser() = default;
};
