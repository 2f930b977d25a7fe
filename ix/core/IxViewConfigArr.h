// The list views of a palette in a palette set; the array owns them.
#pragma once

#include "base/core/container/ZTPtrArr.h"

#include <cstdint>

class IxViewConfig;

class IxViewConfigArr : public ZTPtrArr {
public:
    IxViewConfigArr() = default;
    ~IxViewConfigArr() override;
    IxViewConfigArr(const IxViewConfigArr &) = delete;
    IxViewConfigArr &operator=(const IxViewConfigArr &) = delete;

    IxViewConfig *Get(int32_t i) const { return static_cast<IxViewConfig *>(GetAt(i)); }
    void DeleteEntries();
    // The first view with the id, or null.
    IxViewConfig *Find(int32_t id) const;
};
