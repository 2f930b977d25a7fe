#include "managers/domain/image/ImageUsageSql.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "db/SQLAccess.h"

namespace imageusagesql {

constexpr int32_t kEndOfData = 1;

int32_t ForEachInt(SQLAccess *cursor, const ZTWString &sql, SqlBinds binds,
                   const std::function<int32_t(int32_t)> &each) {
    if (!cursor)
        return ZTErr::SQL_DISCON;
    int32_t rc = cursor->Compile(sql);
    if (rc == 0)
        rc = SqlBindAll(cursor, binds);
    if (rc == 0)
        rc = cursor->Execute(0);
    while (rc == 0) {
        int32_t value = 0;
        rc = cursor->Fetch(0);
        if (rc == 0)
            rc = cursor->GetValue(0, value);
        if (rc == 0)
            rc = each(value);
    }
    cursor->EndSelect();
    return rc == kEndOfData ? 0 : rc;
}

} // namespace imageusagesql
