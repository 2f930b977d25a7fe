// One record buffer on a host object: in memory only (InSingleStorageData) or saved with the
// document (InSingleStorageDataPersist: a 16-bit version, a 32-bit length and the bytes).
#pragma once

#include "host/core/IInSingleStorageData.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/IPMStream.h"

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

class InSingleStorageDataPersist : public InSingleStorageData {
public:
    using InSingleStorageData::InSingleStorageData;

    void ReadWrite(IPMStream &stream, ImplementationID implId);

protected:
    void MarkChanged() override { PreDirty(); }
};
