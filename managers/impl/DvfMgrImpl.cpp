// The variant-file read that refreshes the cached copy, the lock that the login user takes or
// gives up, and the cache drop of all files or the listed ones.
#include "managers/impl/DvfMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "managers/sql/SimpleDvfMgr.h"

int32_t DvfMgrImpl::LoadByKey(const dvfKeyObj &key, dvfData &row, int32_t refresh) {
    if (!refresh) {
        SimpleDvfMgr sql(GetSessionSQLAccess(), Cache());
        return sql.LoadByKey(key, row);
    }
    // Read past the cache, then put the row just read in place of the cached copy.
    SQLAccess *access = GetSessionSQLAccess();
    SimpleDvfMgr sql(access, nullptr);
    int32_t rc = sql.LoadByKey(key, row);
    ZTObjHashTable *cache = Cache();
    // Without a session nothing was read, and a cleared row must not enter the cache.
    if (rc || !cache || !access)
        return rc;
    if (cache->Find(key))
        cache->Remove(key);
    ZTObject *copy = row.Clone();
    if (!copy)
        return ZTErr::ALLOCERR;
    rc = cache->Add(key, copy);
    if (rc)
        delete copy;
    return rc;
}

int32_t DvfMgrImpl::SetLock(const dvfKeyObj &key, int32_t lock, int32_t &changed) {
    ZTWString user;
    SimpleDvfMgr sql(GetSessionSQLAccessForUser(user), Cache());
    return sql.SetEditor(key, user, lock, changed);
}

int32_t DvfMgrImpl::DropCached(const ZTKeyArr *keys) {
    SimpleDvfMgr sql(GetSessionSQLAccess(), Cache());
    return keys ? sql.DropCached(*keys) : sql.DropCached();
}
