/*
 * Offers one responder under two service IDs, filled in once by the constructor and appended to
 * the caller's list.
 */
#include "host/document/observers/InPDFWchServiceProvider.h"

InPDFWchServiceProvider::InPDFWchServiceProvider(IPMUnknown *boss) : CServiceProvider(boss) {
    // This one goes first because GetServiceID returns the front entry.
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
