// The project operations that act for the login user of the session (its name goes to the SQL
// class ahead of the caller's arguments), and the project read that may go past the cache.
#include "managers/impl/KatMgrImpl.h"

#include "base/core/string/ZTWString.h"
#include "datamodel/bnuData.h"
#include "datamodel/katData.h"
#include "managers/sql/SimpleKatMgr.h"

namespace kat_mgr_impl {

bnuKeyObj User(const ZTWString &name) {
    bnuKeyObj user;
    user.bnunamc = name;
    return user;
}

} // namespace kat_mgr_impl

int32_t KatMgrImpl::LoadVisibleBySai(const saiKeyObj &sai, ZTObjArr &keys) {
    ZTWString name;
    SimpleKatMgr sql(GetSessionSQLAccessForUser(name), Cache());
    return sql.LoadKeysBySaiForUser(kat_mgr_impl::User(name), sai, keys);
}

int32_t KatMgrImpl::VisibleNamesBySai(const saiKeyObj &sai, ZTObjArr &names, ZTKeyArr &kinds, ZTKeyArr &structured) {
    ZTWString name;
    SimpleKatMgr sql(GetSessionSQLAccessForUser(name), Cache());
    return sql.LoadKeyNamesBySaiForUser(kat_mgr_impl::User(name), sai, names, kinds, structured);
}

int32_t KatMgrImpl::VisibleNamesByType(const ktyKeyObj &kty, ZTObjArr &names, ZTKeyArr &kinds, ZTKeyArr &structured) {
    ZTWString name;
    SimpleKatMgr sql(GetSessionSQLAccessForUser(name), Cache());
    return sql.LoadKeyNamesByKtyForUser(kat_mgr_impl::User(name), kty, names, kinds, structured);
}

int32_t KatMgrImpl::LoadByKey(const katKeyObj &key, katData &row, int32_t fresh) {
    SimpleKatMgr sql(GetSessionSQLAccess(), fresh ? nullptr : Cache());
    return sql.LoadByKey(key, row);
}
