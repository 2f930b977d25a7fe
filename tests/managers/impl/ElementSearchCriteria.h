// What the element search tests share: criteria made in one call, and a session whose login user
// the test names.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "managers/impl/ZTSearchParamList.h"
#include "tests/managers/support/FakeSession.h"

#include <cstdint>

namespace element_search_criteria {

inline ZTSearchParam *Text(int32_t kind, int32_t op, const char *text, int32_t ignoreCase = 0) {
    return new ZTSearchParam(kind, op, ZTString(text), ignoreCase);
}

inline ZTSearchParam *Key(int32_t kind, int32_t op, int32_t value) {
    return new ZTSearchParam(kind, op, value, 0);
}

class UserSession : public mgrtest::FakeSession {
public:
    using FakeSession::FakeSession;
    void GetUserName(ZTWString &out) override { out = user; }
    ZTWString user = ZTWString(u"anna");
};

} // namespace element_search_criteria
