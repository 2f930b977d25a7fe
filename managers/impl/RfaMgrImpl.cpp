// The raster fields placed in a document, of one variant or of all of them, read past the object
// cache and appended to the caller's array.
#include "managers/impl/RfaMgrImpl.h"

#include "base/core/string/ZTString.h"
#include "datamodel/rfaData.h"
#include "managers/sql/SqlIdioms.h"

int32_t RfaMgrImpl::LoadByDok(const dokKeyObj &document, ZTObjArr &rows) {
    SQLAccess *access = GetSessionSQLAccess();
    if (!access)
        return 0;
    const rfaData prototype;
    ZTString sql("SELECT /*+ INDEX(rfa rfa_i2) */ %A FROM rfa WHERE rfadokkeyi = :1");
    if (document.dokkavkeyi == 0)
        return SqlFetchAll(access, prototype, sql, {SqlBind::Int(1, document.dokkeyi)}, rows);
    sql += " AND rfakavkeyi = :2";
    return SqlFetchAll(access, prototype, sql,
                       {SqlBind::Int(1, document.dokkeyi), SqlBind::Int(2, document.dokkavkeyi)}, rows);
}
