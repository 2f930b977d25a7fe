// The boxes whose images were replaced by scaled copies, owned by the pictures module until
// their images are put back.
#pragma once

#include "modules/pictures/RestoreScaleData.h"

#include <cstdint>
#include <vector>

class RestoreScaleDataArr {
public:
    RestoreScaleDataArr() = default;
    RestoreScaleDataArr(const RestoreScaleDataArr &) = delete;
    RestoreScaleDataArr &operator=(const RestoreScaleDataArr &) = delete;
    ~RestoreScaleDataArr() { DeleteAll(0); }

    // Takes the entry; 0x70019 (the entry deleted) when it cannot be kept.
    [[nodiscard]] int32_t Add(RestoreScaleData *entry);
    void DeleteAll(int32_t);
    int32_t GetCount() const { return static_cast<int32_t>(m_entries.size()); }
    const RestoreScaleData *GetAt(int32_t i) const { return m_entries[static_cast<size_t>(i)]; }

private:
    std::vector<RestoreScaleData *> m_entries;
};
