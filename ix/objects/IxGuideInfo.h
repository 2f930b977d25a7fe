// One ruler guide as it passes the guide facades: its position in points and its tag (greater than
// 0 for guides the system made).
#pragma once

#include <cstdint>

class IxGuideInfo {
public:
    IxGuideInfo() = default;
    IxGuideInfo(double position, int32_t tag) : m_position(position), m_tag(tag) {}

    double GetPosition() const { return m_position; }
    void SetPosition(double position) { m_position = position; }
    int32_t GetTag() const { return m_tag; }
    void SetTag(int32_t tag) { m_tag = tag; }

private:
    double m_position = 0.0;
    int32_t m_tag = 0;
};
