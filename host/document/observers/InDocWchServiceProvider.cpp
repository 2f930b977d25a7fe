#include "host/document/observers/InDocWchServiceProvider.h"

InDocWchServiceProvider::InDocWchServiceProvider() {
    for (uint32_t id = kFirstSignal; id <= kLastSignal; ++id)
        m_ids.push_back(id);
}

PMString InDocWchServiceProvider::GetName() const {
    return PMString("InDocWchServiceProvider Responder Service", PMString::kNoTranslate);
}

void InDocWchServiceProvider::GetServiceIDs(std::vector<uint32_t> &ids) const {
    ids.insert(ids.end(), m_ids.begin(), m_ids.end());
}
