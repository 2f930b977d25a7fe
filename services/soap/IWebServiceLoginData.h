#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

// What the directory and the session take from the database login and the central
// configuration; the application fills it in at login.
class IWebServiceLoginData {
public:
    virtual ~IWebServiceLoginData() = default;
    virtual ZTWString GetUserName() = 0;
    virtual ZTWString GetPassword() = 0;
    virtual ZTWString GetConfigName() = 0;
    // The services address of the database login, empty when none.
    virtual ZTString GetServicesURL() = 0;
    // "VESK" / "ServicesRegistry" / "ServicesURL"; false when the section cannot be opened.
    virtual bool GetCentralServicesURL(ZTString &out) = 0;
};
