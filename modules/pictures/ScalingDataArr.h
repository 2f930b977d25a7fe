// The pictures module's scaling table: it owns its entries, appended in the order they are
// read; a lookup takes the first match. No scaling is configured until the scaling settings are
// read into it, and an empty table scales no image.
#pragma once

#include "modules/pictures/ScalingData.h"

#include <cstdint>
#include <vector>

class ScalingDataArr {
public:
    ScalingDataArr() = default;
    ScalingDataArr(const ScalingDataArr &) = delete;
    ScalingDataArr &operator=(const ScalingDataArr &) = delete;
    ~ScalingDataArr() { DeleteAll(0); }

    // Takes the entry; 0x70019 (the entry deleted) when it cannot be kept.
    [[nodiscard]] int32_t Add(ScalingData *entry);
    void DeleteAll(int32_t);
    int32_t GetCount() const { return static_cast<int32_t>(m_entries.size()); }
    const ScalingData *GetAt(int32_t i) const { return m_entries[static_cast<size_t>(i)]; }

private:
    std::vector<ScalingData *> m_entries;
};
