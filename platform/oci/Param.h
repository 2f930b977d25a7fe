// The description of one column of a statement.
#pragma once

#include "platform/oci/Handle.h"
#include "platform/oci/OciStandin.h"
#include "platform/sqlengine/Column.h"
#include "platform/sqlengine/Session.h"

#include <string>

namespace poci {

struct Stmt;

struct Param : Handle {
    explicit Param(Stmt *s) : Handle(OCI_DTYPE_PARAM), stmt(s) {}
    Stmt *stmt;
    psql::Column column;
    std::string clientName; // the name in the client's character set
};

} // namespace poci
