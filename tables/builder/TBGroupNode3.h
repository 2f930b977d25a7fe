// One level of a group tree: one representative record per distinct value of the level's
// criterion field among the node's records, the records of each group, and below each group
// the node grouping its records by the next criterion of the same orientation.
#pragma once

#include "base/core/container/ZTKeyArr.h"

#include <cstdint>

class TBGroupNode3 {
public:
    explicit TBGroupNode3(uint16_t level = 0) : Level(level) {}
    ~TBGroupNode3();
    TBGroupNode3(const TBGroupNode3 &) = delete;
    TBGroupNode3 &operator=(const TBGroupNode3 &) = delete;

    int32_t GetKeyCount() const { return Keys.GetCount(); }
    // n record lists, at least one; 0x70019 without memory.
    [[nodiscard]] int32_t MakeLists(int32_t n);
    // n children at the given level; 0x70019 without memory.
    [[nodiscard]] int32_t MakeChildren(int32_t n, uint16_t level);
    void DeleteChildren();
    // Record list i, null beyond the lists.
    const ZTKeyArr *GetList(int32_t i) const { return i >= 0 && i < ListCount ? &Lists[i] : nullptr; }
    TBGroupNode3 *GetChild(int32_t i) const { return i >= 0 && i < ChildCount ? &Children[i] : nullptr; }

    uint16_t Level;
    ZTKeyArr Keys;
    ZTKeyArr *Lists = nullptr;
    int32_t ListCount = 0;
    TBGroupNode3 *Children = nullptr;
    int32_t ChildCount = 0;
};
