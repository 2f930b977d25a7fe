// The record buffer of an add or set command (memory only, empty until set).
#pragma once

#include "host/core/IInCMBufferData.h"
#include "platform/hostsim/sdk/CPMUnknown.h"

class InCMBufferData : public CPMUnknown<IInCMBufferData> {
public:
    explicit InCMBufferData(IPMUnknown *boss) : CPMUnknown<IInCMBufferData>(boss) {}

    void Set(const ZTBuffer &buffer) override { (void)m_buffer.SetData(buffer.GetData(), buffer.GetSize()); }
    ZTBuffer *Get() override { return &m_buffer; }

private:
    ZTBuffer m_buffer;
};
