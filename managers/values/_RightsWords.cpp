#include "managers/values/_RightsWords.h"

#include "base/core/value/ZTDataSet2.h"

int32_t _RightsWords::AddRole(const rolKeyObj &role, const int32_t words[kRightsWordCount]) {
    const ZTDataSetKeyComparator byKey;
    if (m_roles.FindWith(role, &byKey) >= 0)
        return 0;
    if (int32_t rc = m_roles.Add(role))
        return rc;
    for (int32_t i = 0; i < kRightsWordCount; ++i)
        m_rights[i] |= words[i];
    return 0;
}

void _RightsWords::CopyWords(const _RightsWords &other) {
    for (int32_t i = 0; i < kRightsWordCount; ++i)
        m_rights[i] = other.m_rights[i];
}
