// Component areas and element shares: loads and deletes by component, element or page range.
// The range test is written "<=": a blank inside the operator is not understood by every back end.
// Deletes of own statements drop the table's cached rows, so no deleted area or share is
// answered from the cache afterwards.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SimpleSpzMgr.h"
#include "managers/sql/SimpleSrfMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_area_mgrs {

int32_t CheckRange(const kavKeyObj &variant, int32_t first, int32_t last) {
    if (variant.kavkeyi == 0)
        return VESKNGERR_KAV_NOT_IN_DB;
    if (last < first)
        return VESKNGERR_PAGE_RANGE_INVALID;
    return 0;
}

const char kElementsInRange[] = "spzprokeyi IN (SELECT DISTINCT KOM1.komprokeyi FROM kom KOM1, srf SRF1 WHERE "
                                "SRF1.srfkomkeyi = KOM1.komkeyi AND SRF1.srfkavkeyi = :1 AND SRF1.srfsnei <= :3 AND "
                                "SRF1.srfsnli >= :2)";

// Compiles and runs sql for row with the variant and page binds; each fetched row with its
// extra int32 column is handed to take.
template <class Take>
int32_t RunRange(SQLAccess *access, ZTDataSet2 &row, const ZTString &sql, const kavKeyObj &variant, int32_t first,
                 int32_t last, Take take) {
    return SqlEachRowInto(
        access, row, sql, {SqlBind::Int(1, variant.kavkeyi), SqlBind::Int(2, first), SqlBind::Int(3, last)},
        [&](SQLAccess *c) {
            int32_t extra = 0;
            const int32_t rc = SqlColumnReader(c, static_cast<int16_t>(row.ColumnCount()))(extra).Result();
            return rc ? rc : take(extra);
        });
}

} // namespace simple_area_mgrs

using namespace simple_area_mgrs;

int32_t SimpleSrfMgr::LoadByComponent(const komKeyObj &component, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    if (component.komkeyi == 0)
        return VESKNGERR_KOM_NOT_IN_DB;
    srfData row;
    return SqlLoadRows(*this, row, "SELECT %A FROM %T WHERE srfkomkeyi = :1 AND srfkavkeyi = :2",
                       {SqlBind::Int(1, component.komkeyi), SqlBind::Int(2, component.komkavkeyi)}, rows);
}

int32_t SimpleSrfMgr::LoadByElement(const proKeyObj &element, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    if (element.prokeyi == 0 || element.prokavkeyi == 0)
        return VESKNGERR_PRO_NOT_IN_DB;
    srfData row;
    return SqlLoadRows(*this, row,
                       "SELECT %A FROM %T, kom WHERE srfkavkeyi = :1 AND komprokeyi = :2 AND komkeyi = srfkomkeyi AND "
                       "((komkavkeyi = srfkavkeyi) OR (komkavkeyi = 0))",
                       {SqlBind::Int(1, element.prokavkeyi), SqlBind::Int(2, element.prokeyi)}, rows);
}

int32_t SimpleSrfMgr::LoadByPageRange(const kavKeyObj &variant, int32_t first, int32_t last, ZTObjArr &areas,
                                      ZTObjArr &elements) {
    areas.Reset(0);
    elements.Reset(0);
    if (!access)
        return 0;
    int32_t rc = CheckRange(variant, first, last);
    if (rc)
        return rc;
    ZTString sql("SELECT %A, komprokeyi FROM %T, kom, spz WHERE komkeyi = srfkomkeyi AND ((komkavkeyi = srfkavkeyi) OR "
                 "(komkavkeyi = 0)) AND spzsrfkeyi = srfkeyi AND spzkavkeyi = srfkavkeyi AND ");
    sql.Append(kElementsInRange);
    srfData row;
    ZTKeyArr seen;
    rc = RunRange(access, row, sql, variant, first, last, [&](int32_t element) {
        int32_t step = 0;
        if (seen.Find(row.srfkeyi) < 0) {
            step = seen.Add(row.srfkeyi);
            if (step == 0)
                step = areas.Add(row);
            if (step == 0)
                step = elements.Add(proKeyObj(element, variant.kavkeyi));
        }
        if (step == 0 && cache)
            step = CacheMerge(row);
        return step;
    });
    if (rc) {
        areas.Reset(0);
        elements.Reset(0);
    }
    return rc;
}

int32_t SimpleSrfMgr::InsertReturningKey(const srfData &row, srfKeyObj &key) {
    key = srfKeyObj();
    if (row.srfkomkeyi == 0)
        return VESKNGERR_KOM_NOT_IN_DB;
    srfData copy(row);
    const int32_t rc = SqlInsertInPlace(*this, copy, SqlKey::Generate);
    if (rc == 0)
        key.srfkeyi = copy.srfkeyi;
    return rc;
}

int32_t SimpleSrfMgr::DeleteByComponent(const komKeyObj &component) {
    if (!access)
        return 0;
    if (component.komkeyi == 0)
        return VESKNGERR_KOM_NOT_IN_DB;
    const srfData row;
    if (component.komkavkeyi <= 0)
        return SqlExecute(*this, row, "DELETE FROM %T WHERE srfkomkeyi = :1", {SqlBind::Int(1, component.komkeyi)},
                          nullptr, "srf");
    srfData pattern;
    pattern.srfkomkeyi = component.komkeyi;
    pattern.srfkavkeyi = component.komkavkeyi;
    return DeleteMatching(pattern);
}

int32_t SimpleSrfMgr::DeleteByElement(const proKeyObj &element) {
    if (!access)
        return 0;
    if (element.prokeyi == 0)
        return VESKNGERR_PRO_NOT_IN_DB;
    const srfData row;
    if (element.prokavkeyi <= 0)
        return SqlExecute(*this, row,
                          "DELETE FROM %T WHERE srfkomkeyi IN (SELECT DISTINCT komkeyi FROM kom where komprokeyi = :1)",
                          {SqlBind::Int(1, element.prokeyi)}, nullptr, "srf");
    return SqlExecute(*this, row,
                      "DELETE FROM %T WHERE srfkavkeyi = :2 AND srfkomkeyi IN (SELECT komkeyi FROM kom WHERE komprokeyi "
                      "= :1 AND ((komkavkeyi = srfkavkeyi) OR (komkavkeyi = 0)) )",
                      {SqlBind::Int(1, element.prokeyi), SqlBind::Int(2, element.prokavkeyi)}, nullptr, "srf");
}

int32_t SimpleSrfMgr::DeleteByPageRange(const kavKeyObj &variant, int32_t first, int32_t last) {
    if (!access)
        return 0;
    const int32_t rc = CheckRange(variant, first, last);
    if (rc)
        return rc;
    const srfData row;
    return SqlExecute(*this, row, "DELETE FROM %T WHERE srfkavkeyi = :1 AND srfsnei <= :3 AND srfsnli >= :2",
                      {SqlBind::Int(1, variant.kavkeyi), SqlBind::Int(2, first), SqlBind::Int(3, last)}, nullptr, "srf");
}

int32_t SimpleSpzMgr::LoadByPageRange(const kavKeyObj &variant, int32_t first, int32_t last, ZTObjArr &shares,
                                      ZTKeyArr &components) {
    shares.Reset(0);
    components.FreeBlock();
    if (!access)
        return 0;
    int32_t rc = CheckRange(variant, first, last);
    if (rc)
        return rc;
    ZTString sql("SELECT %A, komkeyi FROM %T, srf, kom WHERE spzsrfkeyi = srfkeyi AND spzkavkeyi = srfkavkeyi AND "
                 "komkeyi = srfkomkeyi AND ((komkavkeyi = srfkavkeyi) OR (komkavkeyi = 0)) AND spzkavkeyi = :1 AND ");
    sql.Append(kElementsInRange);
    spzData row;
    rc = RunRange(access, row, sql, variant, first, last, [&](int32_t component) {
        int32_t step = shares.Add(row);
        if (step == 0)
            step = components.Add(component);
        if (step == 0 && cache)
            step = CacheMerge(row);
        return step;
    });
    if (rc) {
        shares.Reset(0);
        components.FreeBlock();
    }
    return rc;
}

int32_t SimpleSpzMgr::LoadByComponent(const komKeyObj &component, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    if (component.komkeyi == 0)
        return VESKNGERR_KOM_NOT_IN_DB;
    spzData row;
    if (component.komkavkeyi <= 0)
        return SqlLoadRows(*this, row,
                           "SELECT %A FROM %T WHERE spzsrfkeyi IN (SELECT srfkeyi FROM srf WHERE srfkomkeyi = :1)",
                           {SqlBind::Int(1, component.komkeyi)}, rows);
    return SqlLoadRows(*this, row,
                       "SELECT %A FROM %T WHERE spzsrfkeyi IN (SELECT srfkeyi FROM srf WHERE srfkomkeyi = :1 AND "
                       "srfkavkeyi = :2)",
                       {SqlBind::Int(1, component.komkeyi), SqlBind::Int(2, component.komkavkeyi)}, rows);
}

int32_t SimpleSpzMgr::LoadByElementAreas(const proKeyObj &element, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    if (element.prokeyi == 0)
        return VESKNGERR_PRO_NOT_IN_DB;
    spzData row;
    if (element.prokavkeyi <= 0)
        return SqlLoadRows(*this, row,
                           "SELECT %A FROM %T WHERE spzsrfkeyi IN (SELECT srfkeyi FROM srf, kom WHERE srfkomkeyi = "
                           "komkeyi AND komprokeyi = :1)",
                           {SqlBind::Int(1, element.prokeyi)}, rows);
    return SqlLoadRows(*this, row,
                       "SELECT %A FROM %T WHERE spzkavkeyi = :2 AND spzsrfkeyi IN (SELECT srfkeyi FROM srf, kom WHERE "
                       "srfkomkeyi = komkeyi AND srfkavkeyi = :2 AND komprokeyi = :1)",
                       {SqlBind::Int(1, element.prokeyi), SqlBind::Int(2, element.prokavkeyi)}, rows);
}

int32_t SimpleSpzMgr::LoadByElement(const proKeyObj &element, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    if (element.prokeyi == 0)
        return VESKNGERR_PRO_NOT_IN_DB;
    spzData row;
    if (element.prokavkeyi <= 0)
        return SqlLoadRows(*this, row, "SELECT %A FROM %T WHERE spzprokeyi = :1", {SqlBind::Int(1, element.prokeyi)},
                           rows);
    return SqlLoadRows(*this, row, "SELECT %A FROM %T WHERE spzprokeyi = :1 AND spzkavkeyi = :2",
                       {SqlBind::Int(1, element.prokeyi), SqlBind::Int(2, element.prokavkeyi)}, rows);
}

int32_t SimpleSpzMgr::Insert(const spzData &row) {
    if (row.spzprokeyi == 0 || row.spzkavkeyi == 0)
        return VESKNGERR_PRO_NOT_IN_DB;
    spzData copy(row);
    return GenericDBMgr::Insert(copy, 0, 1);
}

int32_t SimpleSpzMgr::DeleteByPageRange(const kavKeyObj &variant, int32_t first, int32_t last) {
    if (!access)
        return 0;
    const int32_t rc = CheckRange(variant, first, last);
    if (rc)
        return rc;
    const spzData row;
    return SqlExecute(*this, row,
                      "DELETE FROM %T WHERE spzsrfkeyi IN (SELECT srfkeyi FROM srf WHERE srfkavkeyi = :1 AND srfsnei <= "
                      ":3 AND srfsnli >= :2)",
                      {SqlBind::Int(1, variant.kavkeyi), SqlBind::Int(2, first), SqlBind::Int(3, last)}, nullptr, "spz");
}
