#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/rolData.h"

#include <cstdint>

// Word 0 to word 4; a role row carries words 1 to 4.
constexpr int32_t kRightsWordCount = 5;

// The rights words of a user or a status and the roles they were joined from.
class _RightsWords {
public:
    // A role not yet in the list joins it and its words are ORed in; a known role changes
    // nothing. 0x70019 when the key cannot be kept (the words stay as they were).
    int32_t AddRole(const rolKeyObj &role, const int32_t words[kRightsWordCount]);

    const int32_t *GetRights() const { return m_rights; }
    const ZTObjArr &GetRoles() const { return m_roles; }

protected:
    // The words only: a copy starts without roles.
    void CopyWords(const _RightsWords &other);

    int32_t m_rights[kRightsWordCount] = {};
    ZTObjArr m_roles;
};
