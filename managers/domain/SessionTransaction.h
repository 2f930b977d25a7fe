// Writes of a domain manager run as one transaction of the session (joining one the caller has
// open). After a failure the written tables' rows leave the session's row cache: the inserts
// put their rows there, and a rolled-back row must not be found again by a read by key.
#pragma once

#include "base/core/object/ZTErrors.h"
#include "managers/domain/CachedRows.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/session/DBTransaction.h"

#include <cstdint>
#include <initializer_list>
#include <memory>

// work() answers 0 or the first failure; that result decides commit or rollback and is
// returned, else the commit's own result. No guard to be had: 0x70019.
template <class Work>
[[nodiscard]] int32_t RunInSessionTransaction(ZTUnknown *context, std::initializer_list<const char *> tables,
                                              Work work) {
    std::unique_ptr<DBTransaction> guard(DataBaseMgr(context).NewTransaction());
    if (!guard)
        return ZTErr::ALLOCERR;
    int32_t rc = guard->Begin();
    if (rc == 0)
        rc = work();
    const int32_t ended = guard->End(rc != 0 ? 1 : 0);
    if (rc == 0)
        rc = ended;
    if (rc)
        DropCachedTables(context, tables);
    return rc;
}
