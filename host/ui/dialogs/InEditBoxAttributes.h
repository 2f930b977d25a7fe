// The settings record of the plug-in's edit boxes, which the host's edit box reads and which is
// saved with the widget. When the edit box also carries a companion under the plug-in's id
// 0xAD026, the first flag and the two pointers are passed on to it (the pointers read from it).
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class IPMStream;

class InEditBoxAttributes : public CPMUnknown<IEditBoxAttributes> {
public:
    explicit InEditBoxAttributes(IPMUnknown *boss) : CPMUnknown<IEditBoxAttributes>(boss) {}

    void SetIDValue(const uint32_t &value) override { m_idValue = value; }
    uint32_t GetIDValue() const override { return m_idValue; }
    void SetFirstReal(double value) override { m_firstReal = value; }
    double GetFirstReal() const override { return m_firstReal; }
    void SetSecondReal(double value) override { m_secondReal = value; }
    double GetSecondReal() const override { return m_secondReal; }
    int32_t GetIntValue() const override { return m_intValue; }
    void SetIntValue(int32_t value) override { m_intValue = value; }
    bool16 GetFirstFlag() const override { return m_firstFlag; }
    void SetFirstFlag(bool16 value) override;
    bool16 GetSecondFlag() const override { return m_secondFlag; }
    void SetSecondFlag(bool16 value) override { m_secondFlag = value; }
    void SetPointers(void *first, void *second) override;
    void *GetFirstPointer() const override;
    void *GetSecondPointer() const override;
    // Changes only through streaming.
    bool16 GetThirdFlag() const override { return m_thirdFlag; }
    virtual ~InEditBoxAttributes() = default;

    // Id value, both reals, the integer, then the three flags; the pointers are not streamed.
    void ReadWrite(IPMStream &stream, ImplementationID implementation);

private:
    // The companion of the same operations under the plug-in's id, or null.
    InterfacePtr<IEditBoxAttributes> Companion() const;

    uint32_t m_idValue = 0;
    double m_firstReal = 0;
    double m_secondReal = 0;
    int32_t m_intValue = 0;
    bool16 m_firstFlag = 0;
    bool16 m_secondFlag = 1;
    void *m_firstPointer = nullptr;
    void *m_secondPointer = nullptr;
    bool16 m_thirdFlag = 0;
};
