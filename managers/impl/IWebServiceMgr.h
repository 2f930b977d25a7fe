// The directory of the server's web services: which address service number n has.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTString.h"

#include <cstdint>

class IWebServiceMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4852;

    // Stores the configuration server's address; the list is neither reloaded nor emptied.
    virtual void SetConfigServerURL(const ZTString &address) = 0;
    // Empty when the service is not configured.
    virtual ZTString GetServiceURL(int32_t service) = 0;
};
