#include "host/document/observers/InPDFWchServiceProvider.h"

#include "host/ui/registry/InFactory.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_pdf_wch_service_provider {

const InFactory<InPDFWchServiceProvider, IK2ServiceProvider> gFactory(hostid::kImpl_AD09A, "InPDFWchServiceProvider");

} // namespace in_pdf_wch_service_provider

InPDFWchServiceProvider::InPDFWchServiceProvider(IPMUnknown *boss) : CServiceProvider(boss) {
    m_ids.push_back(kBeforeExport);
    m_ids.push_back(kAfterExport);
}

void InPDFWchServiceProvider::GetName(PMString *name) {
    if (name)
        *name = PMString("InPDFWchServiceProvider Responder Service", PMString::kNoTranslate);
}

void InPDFWchServiceProvider::GetServiceIDs(ServiceIDList &ids) {
    ids.insert(ids.end(), m_ids.begin(), m_ids.end());
}
