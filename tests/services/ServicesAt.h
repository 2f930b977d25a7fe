// The web-service login of the service tests: the demo editor, and the services address the
// test points at its stand-in server (none from the central configuration).
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "services/soap/WebServiceMgrImpl.h"

#include <string>

namespace servicestest {

class ServicesAt : public IWebServiceLoginData {
public:
    ZTWString GetUserName() override { return ZTWString(u"EDITOR"); }
    ZTWString GetPassword() override { return ZTWString(u"Editor-Pass2"); }
    ZTWString GetConfigName() override { return ZTWString(u"demo"); }
    ZTString GetServicesURL() override { return ZTString(url.c_str()); }
    bool GetCentralServicesURL(ZTString &out) override {
        out = ZTString();
        return false;
    }
    std::string url;
};

} // namespace servicestest
