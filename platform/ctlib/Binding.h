// Where ct_bind asked a column of the current row to go.
#pragma once

#include "platform/ctlib/CtApi.h"

namespace pct {

struct Binding {
    bool bound = false;
    CS_DATAFMT format{};
    CS_VOID *buffer = nullptr;
    CS_INT *copied = nullptr;
    CS_SMALLINT *indicator = nullptr;
};

} // namespace pct
