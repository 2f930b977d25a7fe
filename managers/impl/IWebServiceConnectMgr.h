// The session of the logged-in user with the server's web services, and the remote operation
// that runs inside it.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

// A remote operation, built on the caller's stack and run once or several times.
class IWebServiceProcedure {
public:
    virtual ~IWebServiceProcedure() = default;
    [[nodiscard]] virtual int32_t Run() = 0;
};

class IWebServiceConnectMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4853;

    [[nodiscard]] virtual int32_t SetLocale(int32_t language) = 0;
    [[nodiscard]] virtual int32_t Execute(IWebServiceProcedure &procedure) = 0;
    // 0 when there is no session.
    virtual int32_t GetSessionId() = 0;
    [[nodiscard]] virtual int32_t Login() = 0;
    virtual int32_t Logout() = 0;
    [[nodiscard]] virtual int32_t KeepAlive() = 0;
};
