// The image field managers read their four tables with statements of their own: the definition
// tables whole, and the values of images with their visibility rows, the keys cut into IN lists
// of at most 1000. Every row is a fetched object of its own, never a cached one.
#include "managers/impl/BflMgrImpl.h"
#include "managers/impl/BftMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/bflData.h"
#include "datamodel/bftData.h"
#include "datamodel/bfvData.h"
#include "datamodel/bfzData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTFetchAllRows.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"

namespace image_field_mgrs {

// Generic statement 0 of the prototype's table, every row fetched into out.
int32_t LoadWholeTable(SQLAccess *cursor, const ZTDataSet2 &prototype, ZTObjArr &out) {
    out.Reset(0);
    if (!cursor)
        return 0;
    int32_t rc = CompileStatement(prototype, cursor, 0);
    if (rc == 0)
        rc = cursor->Execute(0);
    if (rc == 0)
        rc = ZTFetchAllRows(cursor, prototype, out);
    if (rc)
        out.Reset(0);
    return rc;
}

// One statement per IN list, its rows appended to out; the first failure ends the run.
int32_t FetchPerList(SQLAccess *cursor, const ZTDataSet2 &prototype, const char *head, const ZTStrArr &lists,
                     const char *tail, ZTObjArr &out) {
    int32_t rc = 0;
    for (int32_t i = 0; i < lists.GetCount() && rc == 0; ++i) {
        ZTString sql(head);
        sql += " IN ";
        sql += lists.GetAt(i);
        sql += tail;
        rc = SqlFetchAll(cursor, prototype, sql, {}, out);
    }
    return rc;
}

constexpr char kValuesOfImages[] = "SELECT %I FROM %T WHERE bflbldkeyi";
constexpr char kVisibilityOfImages[] =
    "SELECT %I FROM %T WHERE bfvbflkeyi IN ( SELECT bflkeyi FROM bfl WHERE bflbldkeyi";

} // namespace image_field_mgrs

using namespace image_field_mgrs;

int32_t BftMgrImpl::LoadAllFieldTypes(ZTObjArr &rows) {
    return LoadWholeTable(GetSessionSQLAccess(), bftData(), rows);
}

int32_t BftMgrImpl::LoadAllFieldTypeLinks(ZTObjArr &rows) {
    return LoadWholeTable(GetSessionSQLAccess(), bfzData(), rows);
}

int32_t BflMgrImpl::LoadByImage(int32_t image, ZTObjArr &rows) {
    rows.Reset(0);
    SQLAccess *cursor = GetSessionSQLAccess();
    if (image == 0 || !cursor)
        return 0;
    const bflData values;
    const bfvData visibility;
    const SqlBind key = SqlBind::Int(1, image);
    int32_t rc = SqlFetchAll(cursor, values, ZTString(kValuesOfImages) += " = :1", {key}, rows);
    if (rc == 0)
        rc = SqlFetchAll(cursor, visibility, ZTString(kVisibilityOfImages) += " = :1 )", {key}, rows);
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t BflMgrImpl::LoadByImages(const ZTKeyArr &images, ZTObjArr &rows) {
    if (images.GetCount() == 1)
        return LoadByImage(images.GetAt(0), rows);
    rows.Reset(0);
    SQLAccess *cursor = GetSessionSQLAccess();
    if (images.GetCount() == 0 || !cursor)
        return 0;
    const bflData values;
    const bfvData visibility;
    ZTStrArr lists;
    int32_t rc = BuildIntInLists(images, lists);
    if (rc == 0)
        rc = FetchPerList(cursor, values, kValuesOfImages, lists, "", rows);
    if (rc == 0)
        rc = FetchPerList(cursor, visibility, kVisibilityOfImages, lists, " )", rows);
    if (rc)
        rows.Reset(0);
    return rc;
}
