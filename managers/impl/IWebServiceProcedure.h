// A remote operation, built on the caller's stack and run once or several times inside the
// web-service session.
#pragma once

#include <cstdint>

class IWebServiceProcedure {
public:
    virtual ~IWebServiceProcedure() = default;
    virtual int32_t Run() = 0;
};
