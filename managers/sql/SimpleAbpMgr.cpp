// The working plans of type 140 (or of no type) for a list of project types: the project types
// are written into the statement as numbers, together with the plans of no project type.
#include "managers/sql/SimpleAbpMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "managers/sql/SqlIdioms.h"

#include <string>

int32_t SimpleAbpMgr::LoadKeysForKtys(const ZTObjArr &ktys, ZTObjArr &keys) {
    static const std::string head = "SELECT %A FROM %T WHERE (abptyps = :1 OR abptyps = 0 OR abptyps IS NULL)";
    static const std::string opening = " AND (abpktykeyi IN (";
    static const std::string closing = ") OR abpktykeyi = 0 OR abpktykeyi IS NULL)";
    if (!access) {
        keys.Reset(0);
        return 0;
    }
    std::string sql = head;
    if (ktys.GetCount() > 0) {
        sql += opening;
        for (int32_t i = 0; i < ktys.GetCount(); ++i)
            sql += (i > 0 ? "," : "") + std::to_string(SqlFirstKey(ktys.GetAt(i)));
        sql += closing;
    }
    abpData row;
    ZTObjArr rows;
    int32_t rc = SqlLoadRows(*this, row, sql.c_str(), {SqlBind::Short(1, 140)}, rows);
    // The keys are appended to what the caller's array holds; a failure leaves it empty.
    for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i)
        rc = keys.Add(abpKeyObj(static_cast<const abpData *>(rows.GetAt(i))->abpkeyi));
    if (rc)
        keys.Reset(0);
    return rc;
}
