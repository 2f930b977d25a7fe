// A descriptor the client allocated (LOB locators, dates).
#pragma once

#include "platform/oci/Env.h"
#include "platform/oci/Handle.h"
#include "platform/oci/OciStandin.h"

namespace poci {

struct Descriptor : Handle {
    Descriptor(Env *e, ub4 t) : Handle(t), env(e) {}
    Env *env;
};

} // namespace poci
