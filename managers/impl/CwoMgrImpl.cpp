// The writes of whole catchwords: each runs in one transaction, so that the rows of every
// variant type go in, or go, together (inside the caller's transaction when one is open).
// Without a session there is no transaction to run in: the answer is ALLOCERR, as the
// catchword managers give it.
#include "managers/impl/CwoMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "managers/sql/SimpleCwoMgr.h"

int32_t CwoMgrImpl::InsertForVariants(const ZTObjArr &rows, ZTObjArr &keys) {
    keys.Reset(0);
    return RunInSessionTransaction(Registry(), ZTErr::ALLOCERR, [&](SQLAccess *cursor) {
        SimpleCwoMgr sql(cursor, Cache());
        return sql.InsertForVariantTypes(rows, keys);
    });
}

int32_t CwoMgrImpl::DeleteByKeys(const ZTKeyArr &catchwords) {
    return RunInSessionTransaction(Registry(), ZTErr::ALLOCERR, [&](SQLAccess *cursor) {
        SimpleCwoMgr sql(cursor, Cache());
        return sql.DeleteByKeys(catchwords);
    });
}

int32_t CwoMgrImpl::DeleteMany(const ZTObjArr &keys) {
    return RunInSessionTransaction(Registry(), ZTErr::ALLOCERR, [&](SQLAccess *cursor) {
        SimpleCwoMgr sql(cursor, Cache());
        return sql.DeleteMany(keys);
    });
}
