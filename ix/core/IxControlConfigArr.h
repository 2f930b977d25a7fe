// The actions of a palette or of a list view; the array owns them.
#pragma once

#include "base/core/container/ZTPtrArr.h"

#include <cstdint>

class IxControlConfig;

class IxControlConfigArr : public ZTPtrArr {
public:
    IxControlConfigArr() = default;
    ~IxControlConfigArr() override;
    IxControlConfigArr(const IxControlConfigArr &) = delete;
    IxControlConfigArr &operator=(const IxControlConfigArr &) = delete;

    IxControlConfig *Get(int32_t i) const { return static_cast<IxControlConfig *>(GetAt(i)); }
    // Deletes every entry.
    void DeleteEntries();
    // The first entry with the id, or null.
    IxControlConfig *Find(int32_t id) const;
    // Replaces the entries by copies of the other's; 0x70019 when a copy cannot be made.
    [[nodiscard]] int32_t CopyEntries(const IxControlConfigArr &other);
    // Same count and pairwise equal.
    int32_t Equals(const IxControlConfigArr &other) const;
};
