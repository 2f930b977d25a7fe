// An environment handle: the root that owns the other handles.
#pragma once

#include "platform/oci/ErrorRecord.h"
#include "platform/oci/Handle.h"
#include "platform/oci/OciStandin.h"

#include <vector>

namespace poci {

struct Env : Handle {
    Env() : Handle(OCI_HTYPE_ENV) {}
    ~Env() override;
    bool utf16 = false;
    std::vector<ErrorRecord> records;
    std::vector<Handle *> children; // owned: error, service-context, statement and descriptor handles
};

} // namespace poci
