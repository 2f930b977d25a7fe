#include "host/document/startup/InLibServiceData.h"

#include "host/ui/registry/InFactoryRecord.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/Session.h"

namespace in_lib_service_data {

const InFactory<InLibServiceData, IInLibServiceData> gFactory(hostid::kImpl_AD080, "InLibServiceData");

} // namespace in_lib_service_data

IInLibServiceData *IInLibServiceData::QueryFromSession() {
    IPMUnknown *session = GetExecutionContextSession();
    return session ? static_cast<IInLibServiceData *>(session->QueryInterface(kDefaultIID)) : nullptr;
}

InLibServiceData::InLibServiceData(IPMUnknown *boss) : CPMUnknown<IInLibServiceData>(boss) {}

InLibServiceData::~InLibServiceData() = default;
