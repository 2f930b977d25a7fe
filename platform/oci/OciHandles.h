// The handles of the stand-in client. Every handle handed out is a Handle; the live set lets
// each entry point check a handle before it touches it.
#pragma once

#include "platform/oci/Bind.h"
#include "platform/oci/Define.h"
#include "platform/oci/Descriptor.h"
#include "platform/oci/Env.h"
#include "platform/oci/ErrorHandle.h"
#include "platform/oci/ErrorRecord.h"
#include "platform/oci/Handle.h"
#include "platform/oci/OciStandin.h"
#include "platform/oci/Param.h"
#include "platform/oci/Stmt.h"
#include "platform/oci/SvcCtx.h"
#include "platform/sqlengine/Session.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace poci {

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
