#pragma once

#include "base/core/string/ZTString.h"

#include <cstddef>
#include <cstdint>

// The authorization service at "db-auth-url" (operation "checkLoginParams"): answers the
// database account for a user and password, or refuses with 0x70030.
class LoginAuthorization {
public:
    virtual ~LoginAuthorization() = default;
    virtual int32_t CheckLoginParams(const ZTString &url, const ZTString &user, const ZTString &password,
                                     ZTString &dbUser, ZTString &dbPassword) = 0;
};
