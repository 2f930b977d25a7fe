// Folios by pagination and label, and the deletion of a document's folios. The label compare
// asks the cursor for its back end's upper-casing function instead of naming one back end's.
#include "managers/sql/SimplePagMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/dokData.h"
#include "datamodel/pavData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"

#include <string>

namespace simple_pag_mgr {

// " AND (col IS NULL OR col = '')" for an empty text, else the case-blind compare with :marker.
void AppendLabelCondition(ZTString &sql, const char *column, const ZTWString &text, const ZTString &upper,
                          int16_t marker) {
    // The opening parenthesis belongs to the form for an empty text, which needs it to keep its OR
    // apart from the other conditions; the other form below starts the text again.
    ZTString condition(" AND (");
    condition.Append(column);
    if (text.GetLength() < 1) {
        condition.Append(" IS NULL OR ");
        condition.Append(column);
        condition.Append(" = '')");
    } else {
        // Both sides go through the same back end function, so column and bound text are folded by
        // the same rules.
        condition = ZTString(" AND ");
        condition.Append(upper);
        condition.Append("(");
        condition.Append(column);
        condition.Append(") = ");
        condition.Append(upper);
        condition.Append("(:");
        condition.Append(ZTString(std::to_string(marker).c_str()));
        condition.Append(")");
    }
    sql.Append(condition);
}

} // namespace simple_pag_mgr

using namespace simple_pag_mgr;

// With filter 0 both texts are ignored and all folios of the pagination come back. Otherwise an
// empty text is a condition too: it asks for folios whose column is empty.
int32_t SimplePagMgr::LoadByPaginationAndLabel(const pavKeyObj &pagination, const ZTWString &prefix,
                                               const ZTWString &position, int32_t filter, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    ZTString sql("SELECT %A FROM %T WHERE pagpavkeyi = :1");
    int16_t prefixMarker = 0;
    int16_t positionMarker = 0;
    if (filter) {
        ZTString upper;
        access->GetUpperFunction(upper);
        // Markers are given out only to texts that are bound, as an empty text has no marker in
        // the statement. With an empty prefix and the position b, prefixMarker stays 0 and
        // positionMarker becomes 2; with both texts they are 2 and 3.
        int16_t next = 2;
        if (prefix.GetLength() > 0)
            prefixMarker = next++;
        if (position.GetLength() > 0)
            positionMarker = next++;
        AppendLabelCondition(sql, "pagprec", prefix, upper, prefixMarker);
        AppendLabelCondition(sql, "pagposc", position, upper, positionMarker);
    }
    pagData row;
    int32_t rc = CompileForDataSet(row, access, sql);
    if (rc == 0)
        rc = access->BindInt(0, pagination.pavkeyi, 0);
    // Markers count from 1 and bind positions from 0, hence the minus 1: marker :2 is bound at
    // position 1. Marker 0 means that there is nothing to bind.
    if (rc == 0 && prefixMarker)
        rc = access->BindWString(static_cast<int16_t>(prefixMarker - 1), prefix, 0);
    if (rc == 0 && positionMarker)
        rc = access->BindWString(static_cast<int16_t>(positionMarker - 1), position, 0);
    if (rc == 0)
        rc = access->Execute(0);
    // The code of the steps before is passed in, so this call is also made after a failed compile,
    // bind or execute.
    rc = SqlFetchEachInto(access, rc, row, [&](SQLAccess *) { return rows.Add(row); });
    if (rc == 0)
        return 0;
    rows.Reset(0);
    return rc;
}

// Document key 0 deletes nothing and returns 0.
int32_t SimplePagMgr::DeleteByDocument(const dokKeyObj &document) {
    if (!access || document.dokkeyi == 0)
        return 0;
    const pagData row;
    // Without a variant key the folios of the document are deleted in all its variants, otherwise
    // in the given one.
    if (document.dokkavkeyi == 0)
        return SqlExecute(*this, row, "DELETE FROM %T WHERE pagdokkeyi = :1", {SqlBind::Int(1, document.dokkeyi)});
    return SqlExecute(*this, row, "DELETE FROM %T WHERE pagdokkeyi = :1 AND pagkavkeyi = :2",
                      {SqlBind::Int(1, document.dokkeyi), SqlBind::Int(2, document.dokkavkeyi)});
}
