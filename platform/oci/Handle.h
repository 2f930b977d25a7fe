// The base of every handle and descriptor the client library gives out.
#pragma once

#include "platform/oci/OciStandin.h"

#include <string>

namespace poci {

struct Handle {
    explicit Handle(ub4 type); // enters the live set
    virtual ~Handle();         // leaves it
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    ub4 type;
    std::string userMemory; // the extra memory a caller asked for
};

} // namespace poci
