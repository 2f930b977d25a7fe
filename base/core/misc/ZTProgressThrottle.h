// Passes progress reports on at a bounded rate: in the normal mode at most one every half
// second, in the other mode only once a second has passed since a tick its owner keeps.
// Ticks are 1/60 s (ZTTickCount).
#pragma once

#include <cstdint>

class ZTProgressThrottle {
public:
    ZTProgressThrottle() = default;
    virtual ~ZTProgressThrottle();

    // Delivers the report when it is due and returns the delivery's result (the tick of the
    // last report then becomes now); otherwise 0 and nothing is delivered.
    virtual int32_t Report(const char *text, int32_t number);
    // Shows one report.
    virtual int32_t Deliver(const char *text, int16_t number) = 0;

    // The owner's tick for the second mode, and the mode (0 normal).
    void SetOwnerTick(uint32_t tick) { m_ownerTick = tick; }
    uint32_t GetOwnerTick() const { return m_ownerTick; }
    void SetMode(int32_t mode) { m_mode = mode; }
    int32_t GetMode() const { return m_mode; }
    uint32_t GetLastTick() const { return m_lastTick; }

private:
    uint32_t m_lastTick = 0;
    uint32_t m_ownerTick = 0;
    int32_t m_mode = 0;
};
