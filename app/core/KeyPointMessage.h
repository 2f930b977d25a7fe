// The payload of an object dropped at a point of a page: its key and second key, then the point
// (x, y in points). Doubles travel as their decimal text, so a point comes back to six decimals.
#pragma once

#include "ix/storage/IxStorageData.h"

#include <cstdint>

class KeyPointMessage : public IxStorageData {
public:
    explicit KeyPointMessage(int32_t type) : IxStorageData(type) {}
    KeyPointMessage(int32_t type, int32_t key, int32_t secondKey, double x, double y)
        : IxStorageData(type), m_key(key), m_secondKey(secondKey), m_x(x), m_y(y) {}

    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    int32_t m_key = 0;
    int32_t m_secondKey = 0;
    double m_x = 0;
    double m_y = 0;
};
