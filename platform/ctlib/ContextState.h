// The client library's part of a context: its open connections.
#pragma once

#include "platform/ctlib/CtApi.h"

#include <vector>

namespace pct {

struct ContextState {
    std::vector<CS_CONNECTION *> connections;
};

} // namespace pct
