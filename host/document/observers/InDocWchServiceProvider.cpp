/*
 * Builds the id list once in the constructor, so that GetServiceID can take the front element
 * without a check, and GetServiceIDs appends it behind whatever the caller's list already holds.
 */
#include "host/document/observers/InDocWchServiceProvider.h"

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
