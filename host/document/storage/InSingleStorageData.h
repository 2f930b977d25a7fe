// One record buffer on a host object, in memory only; InSingleStorageDataPersist saves it with the
// document.
#pragma once

#include "host/core/IInSingleStorageData.h"
#include "platform/hostsim/sdk/CPMUnknown.h"

class InSingleStorageData : public CPMUnknown<IInSingleStorageData> {
public:
    explicit InSingleStorageData(IPMUnknown *boss) : CPMUnknown<IInSingleStorageData>(boss) {}

    void Clear() override;
    bool IsEmpty() const override { return m_buffer.IsEmpty(); }
    void CopyTo(ZTBuffer &buffer) const override;
    void Set(const ZTBuffer &buffer) override;

protected:
    virtual void MarkChanged() {}

    ZTBuffer m_buffer;
};
