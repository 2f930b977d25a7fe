// One record buffer on a host object, saved with the document: a 16-bit version, a 32-bit length
// and the bytes.
#pragma once

#include "host/document/storage/InSingleStorageData.h"
#include "platform/hostsim/sdk/IPMStream.h"

class InSingleStorageDataPersist : public InSingleStorageData {
public:
    using InSingleStorageData::InSingleStorageData;

    void ReadWrite(IPMStream &stream, ImplementationID implId);

protected:
    void MarkChanged() override { PreDirty(); }
};
