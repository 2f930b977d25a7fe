#include "services/net/LoginParamAuthorization.h"

#include "managers/session/DBLoginHelper.h"
#include "managers/session/LoginAuthorization.h"
#include "services/net/ZTLoginParamCheck.h"

namespace {

class LoginParamAuthorization : public LoginAuthorization {
public:
    int32_t CheckLoginParams(const ZTString &url, const ZTString &user, const ZTString &password, ZTString &dbUser,
                             ZTString &dbPassword) override {
        // The login asks through the system proxy and with no further flag.
        ZTLoginParamCheck check(url, 1);
        return check.Check(user, password, dbUser, dbPassword, 0);
    }
};

} // namespace

LoginAuthorization *LoginParamCheck() {
    static LoginParamAuthorization service;
    return &service;
}
