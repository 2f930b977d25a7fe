#include "db/ZTKeyMgr.h"

#include "base/core/object/ZTErrors.h"
#include "db/SQLAccess.h"
#include "db/ZTDb.h"

ZTKeyMgr::~ZTKeyMgr() = default;

int32_t ZTKeyMgr::IsTableBased() const {
    return 0;
}

int32_t ZTKeyMgr::InitCounter(SQLAccess *cursor, const char *table, const char *keyColumn) {
    int32_t largest = 0;
    int32_t rc = MaxKeyQuery(cursor, table, keyColumn, largest);
    if (rc == 0)
        rc = SetCounter(cursor, table, largest);
    return rc;
}

int32_t ZTKeyMgr::AttachTo(ZTDb *connection) {
    return connection ? connection->RegisterObject(ZTDb::kKeyMgrObject, this) : ZTErr::DB_KEYNOTINIT;
}

int32_t MaxKeyQuery(SQLAccess *cursor, const char *table, const char *column, int32_t &out) {
    out = 0;
    if (!cursor || !table || !column)
        return ZTErr::ERR_SUBSYS;
    // Table and column come from the row class's description, never from outside input.
    ZTString sql("SELECT max( ");
    sql.Append(column);
    sql.Append(" ) FROM ");
    sql.Append(table);
    int32_t rc = cursor->Compile(sql.GetText());
    if (rc == 0)
        rc = cursor->Execute(0);
    if (rc == 0)
        rc = cursor->Fetch(0);
    if (rc == 1) {
        out = 0;
        return 0;
    }
    if (rc == 0)
        rc = cursor->GetValue(0, out);
    int32_t endRc = cursor->EndSelect();
    if (rc == 0)
        rc = endRc;
    if (rc)
        out = 0;
    return rc;
}

ZTKeyMgr *GetKeyMgr(const ZTDb *connection) {
    return connection ? static_cast<ZTKeyMgr *>(connection->GetObject(ZTDb::kKeyMgrObject)) : nullptr;
}

ZTKeyMgr *GetKeyMgr(const SQLAccess *cursor) {
    return cursor ? GetKeyMgr(cursor->GetConnection()) : nullptr;
}
