// The data of the draw-options command: the options record as a whole, whether its first value is
// also set on its own, two more flags (all three 1 at first) and a value only its getter reads.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InSetDrawOptionsCmdData : public CPMUnknown<ISetDrawOptionsCmdData> {
public:
    explicit InSetDrawOptionsCmdData(IPMUnknown *boss) : CPMUnknown<ISetDrawOptionsCmdData>(boss) {}

    void Set(const DrawOptionsRecord &options, uint8_t applyFirstValue) override;
    void SetSecondFlag(uint8_t value) override { m_secondFlag = value; }
    void SetThirdFlag(uint8_t value) override { m_thirdFlag = value; }
    // Copies the record out when one is given; answers the apply-first-value flag.
    uint8_t Get(DrawOptionsRecord *options) const override;
    uint8_t GetApplyFirstValue() const override { return m_applyFirstValue; }
    uint8_t GetSecondFlag() const override { return m_secondFlag; }
    uint8_t GetThirdFlag() const override { return m_thirdFlag; }
    int32_t GetValue() const override { return m_value; }

private:
    // Zero until set: a command run on data nobody set hands the host no stray bytes.
    DrawOptionsRecord m_options{};
    uint8_t m_applyFirstValue = 1;
    uint8_t m_secondFlag = 1;
    uint8_t m_thirdFlag = 1;
    int32_t m_value = 1;
};
