// The login-parameter check of the authorization service: the typed login goes out scrambled,
// the database login comes back in the same form.
#pragma once

#include "base/core/misc/PwCrypt.h"
#include "base/core/string/ZTString.h"

#include <cstdint>

class ZTLoginParamCheck {
public:
    ZTLoginParamCheck(const ZTString &endpoint, int32_t useSystemProxy);
    ~ZTLoginParamCheck();

    int32_t Check(const ZTString &userName, const ZTString &password, ZTString &outUserName, ZTString &outPassword,
                  int32_t flag);

    // The login text: scrambled user, ";", scrambled password, in the Base64 text codec.
    int32_t Encode(const ZTString &userName, const ZTString &password, ZTString &out);
    int32_t Decode(const ZTString &text, ZTString &userName, ZTString &password);

    // The service's namespace URI: setting AUTH_SERVICE_NAMESPACE, a fixed value of the service.
    static ZTString Namespace();

private:
    ZTString m_endpoint;
    PwCrypt m_scrambler;
    int32_t m_useSystemProxy;
};
