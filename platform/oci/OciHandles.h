// The handles of the stand-in client. Every handle handed out is a Handle; the live set lets
// each entry point check a handle before it touches it.
#pragma once

#include "platform/oci/OciStandin.h"
#include "platform/sqlengine/Session.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace poci {

struct ErrorRecord {
    int32_t code = 0;
    std::string message; // UTF-8
};

struct Handle {
    explicit Handle(ub4 type); // enters the live set
    virtual ~Handle();         // leaves it
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    ub4 type;
    std::string userMemory; // the extra memory a caller asked for
};

struct Env : Handle {
    Env() : Handle(OCI_HTYPE_ENV) {}
    ~Env() override;
    bool utf16 = false;
    std::vector<ErrorRecord> records;
    std::vector<Handle *> children; // owned: error, service-context, statement and descriptor handles
};

struct ErrorHandle : Handle {
    explicit ErrorHandle(Env *e) : Handle(OCI_HTYPE_ERROR), env(e) {}
    Env *env;
    std::vector<ErrorRecord> records;
};

struct SvcCtx : Handle {
    explicit SvcCtx(Env *e) : Handle(OCI_HTYPE_SVCCTX), env(e) {}
    Env *env;
    std::unique_ptr<psql::Session> session;
};

struct Descriptor : Handle {
    Descriptor(Env *e, ub4 t) : Handle(t), env(e) {}
    Env *env;
};

struct Stmt;

struct Bind : Handle {
    explicit Bind(Stmt *s) : Handle(OCI_HTYPE_BIND), stmt(s) {}
    Stmt *stmt;
    std::string name; // upper-case, without the colon
    void *value = nullptr;
    sb4 size = 0;
    ub2 dty = 0;
    sb2 *ind = nullptr;
    ub2 *alen = nullptr;
    ub2 *rcode = nullptr;
    ub4 mode = 0;
    void *inContext = nullptr;
    OCICallbackInBind inCallback = nullptr;
    void *outContext = nullptr;
    OCICallbackOutBind outCallback = nullptr;
};

struct Define : Handle {
    explicit Define(Stmt *s) : Handle(OCI_HTYPE_DEFINE), stmt(s) {}
    Stmt *stmt;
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

struct Param : Handle {
    explicit Param(Stmt *s) : Handle(OCI_DTYPE_PARAM), stmt(s) {}
    Stmt *stmt;
    psql::Column column;
    std::string clientName; // the name in the client's character set
};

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

// Serialises the entry points; callbacks into the caller run under it.
std::recursive_mutex &ApiMutex();

bool IsLive(const Handle *h);

// The handle behind `p` when it is live and of `type`; null otherwise.
template <class T> T *Get(const void *p, ub4 type) {
    auto *h = static_cast<Handle *>(const_cast<void *>(p));
    if (!p || !IsLive(h) || h->type != type)
        return nullptr;
    return static_cast<T *>(h);
}

// Lets tests make OCIEnvCreate refuse UTF-16 environments.
void SetRefuseUtf16(bool on);

// Records an error on the error handle (if any) and returns OCI_ERROR.
sword Fail(ErrorHandle *err, int32_t code, const std::string &text);
sword Fail(ErrorHandle *err, const psql::Error &e);

} // namespace poci
