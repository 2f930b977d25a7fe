#include "host/document/storage/InPersistIntData.h"

#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_persist_int_data {

const InFactory<InPersistIntData, IHost1002> gFactory(hostid::kImpl_AD09D, "InPersistIntData");

} // namespace in_persist_int_data

void InPersistIntData::Set(int32_t value) {
    if (value == m_value)
        return;
    PreDirty();
    m_value = value;
}

void InPersistIntData::ReadWrite(IPMStream &stream, ImplementationID) {
    stream.XferInt32(m_value);
}
