// One bound input or output of a statement.
#pragma once

#include "platform/oci/Handle.h"
#include "platform/oci/OciStandin.h"

#include <string>

namespace poci {

struct Stmt;

struct Bind : Handle {
    explicit Bind(Stmt *s) : Handle(OCI_HTYPE_BIND), stmt(s) {}
    Stmt *stmt;
    std::string name; // upper-case, without the colon
    void *value = nullptr;
    sb4 size = 0;
    ub2 dty = 0;
    sb2 *ind = nullptr;
    ub2 *alen = nullptr;
    ub2 *rcode = nullptr;
    ub4 mode = 0;
    void *inContext = nullptr;
    OCICallbackInBind inCallback = nullptr;
    void *outContext = nullptr;
    OCICallbackOutBind outCallback = nullptr;
};

} // namespace poci
