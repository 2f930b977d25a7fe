// Lets the engine's own statements past the authorizer of a connection.
#pragma once

#include "platform/sqlengine/Connection.h"

namespace psql {

// Keeps the authorizer open for the engine's own statements.
class InternalScope {
public:
    explicit InternalScope(Connection &c) : c_(c) { ++c_.internalDepth; }
    ~InternalScope() { --c_.internalDepth; }
    InternalScope(const InternalScope &) = delete;
    InternalScope &operator=(const InternalScope &) = delete;

private:
    Connection &c_;
};

} // namespace psql
