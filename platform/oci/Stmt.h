// A statement handle: its text, binds, defines and the rows of its last run.
#pragma once

#include "platform/oci/Bind.h"
#include "platform/oci/Define.h"
#include "platform/oci/Env.h"
#include "platform/oci/Handle.h"
#include "platform/oci/OciStandin.h"
#include "platform/oci/Param.h"
#include "platform/oci/SvcCtx.h"
#include "platform/sqlengine/Session.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace poci {

struct Stmt : Handle {
    explicit Stmt(Env *e) : Handle(OCI_HTYPE_STMT), env(e) {}
    Env *env;
    bool prepared = false;
    std::string text; // UTF-8
    psql::StatementInfo info;
    std::unique_ptr<psql::Statement> core; // prepared on the session of the last execution
    int64_t coreSession = 0;
    SvcCtx *svc = nullptr; // of the last execution; checked against the live set before use
    std::vector<std::unique_ptr<Bind>> binds;
    std::vector<std::unique_ptr<Define>> defines;
    std::vector<std::unique_ptr<Param>> params;
    bool executed = false; // a SELECT ran and may be fetched
    bool ended = false;    // its rows ran out or were cancelled
    size_t nextRow = 0;
    ub4 rowCount = 0;
    ub4 rowsFetched = 0; // by the last fetch call
    // The engine stands on a row not yet handed out: a row that failed to convert behind rows that
    // were handed out, tried again by the next fetch call.
    bool rowPending = false;
    psql::Error pendingError; // reading failed behind rows that were handed out
    ub4 prefetchRows = 1;
    ub4 prefetchMemory = 0;
};

} // namespace poci
