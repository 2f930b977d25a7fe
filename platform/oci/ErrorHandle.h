// An error handle: the diagnostics of the calls made with it.
#pragma once

#include "platform/oci/Env.h"
#include "platform/oci/ErrorRecord.h"
#include "platform/oci/Handle.h"
#include "platform/oci/OciStandin.h"

#include <vector>

namespace poci {

struct ErrorHandle : Handle {
    explicit ErrorHandle(Env *e) : Handle(OCI_HTYPE_ERROR), env(e) {}
    Env *env;
    std::vector<ErrorRecord> records;
};

} // namespace poci
