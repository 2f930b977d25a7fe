// A service context: one session with the engine.
#pragma once

#include "platform/oci/Env.h"
#include "platform/oci/Handle.h"
#include "platform/oci/OciStandin.h"
#include "platform/sqlengine/Session.h"

#include <memory>

namespace poci {

struct SvcCtx : Handle {
    explicit SvcCtx(Env *e) : Handle(OCI_HTYPE_SVCCTX), env(e) {}
    Env *env;
    std::unique_ptr<psql::Session> session;
};

} // namespace poci
