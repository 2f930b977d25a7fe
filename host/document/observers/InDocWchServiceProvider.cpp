#include "host/document/observers/InDocWchServiceProvider.h"

#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_doc_wch_service_provider {

const InFactory<InDocWchServiceProvider, IK2ServiceProvider> gFactory(hostid::kImpl_AD03D, "InDocWchServiceProvider");

} // namespace in_doc_wch_service_provider

InDocWchServiceProvider::InDocWchServiceProvider(IPMUnknown *boss) : CServiceProvider(boss) {
    for (uint32_t id = kFirstSignal; id <= kLastSignal; ++id)
        m_ids.push_back(id);
    // The provider always names one id.
    if (m_ids.empty())
        m_ids.push_back(kInvalidService);
}

void InDocWchServiceProvider::GetName(PMString *name) {
    if (name)
        *name = PMString("InDocWchServiceProvider Responder Service", PMString::kNoTranslate);
}

void InDocWchServiceProvider::GetServiceIDs(ServiceIDList &ids) {
    ids.insert(ids.end(), m_ids.begin(), m_ids.end());
}
