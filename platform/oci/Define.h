// One defined output column of a statement.
#pragma once

#include "platform/oci/Handle.h"
#include "platform/oci/OciStandin.h"

namespace poci {

struct Stmt;

// Holds plain pointers and frees none of them, so the buffers behind them must outlive the
// define's use.
struct Define : Handle {
    explicit Define(Stmt *s) : Handle(OCI_HTYPE_DEFINE), stmt(s) {}
    Stmt *stmt;
    // OCI counts columns from 1, so 0 is no column.
    ub4 position = 0;
    void *value = nullptr;
    sb4 size = 0;
    ub2 dty = 0;
    sb2 *ind = nullptr;
    ub2 *rlen = nullptr;
    ub2 *rcode = nullptr;
    ub4 mode = 0;
    void *context = nullptr;
    OCICallbackDefine callback = nullptr;
};

} // namespace poci
