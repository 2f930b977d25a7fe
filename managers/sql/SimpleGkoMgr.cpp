// Component order rows: loads for lists of components, and the bulk writes that turn many rows
// into few statements. A bulk write runs in one transaction unless the caller holds one, so that
// a failing group never leaves the groups before it written alone.
#include "managers/sql/SimpleGkoMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/gkoData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "managers/sql/GkoCompare.h"
#include "managers/sql/SqlIdioms.h"

#include <functional>
#include <string>

int32_t _GkoCompare::Compare(const ZTObject *a, const ZTObject *b) const {
    const auto &x = *static_cast<const gkoData *>(a);
    const auto &y = *static_cast<const gkoData *>(b);
    if (x.gkoordi != y.gkoordi)
        return x.gkoordi < y.gkoordi ? -1 : 1;
    if (x.gkokomkeyi != y.gkokomkeyi)
        return x.gkokomkeyi < y.gkokomkeyi ? -1 : 1;
    if (x.gkokavkeyi != y.gkokavkeyi)
        return x.gkokavkeyi < y.gkokavkeyi ? -1 : 1;
    return 0;
}

namespace simple_gko_mgr {

constexpr int32_t kPairChunk = 1000;

const gkoData &At(const ZTObjArr &rows, int32_t i) {
    return *static_cast<const gkoData *>(rows.GetAt(i));
}

// Every element must be a gko row: the comparator and the groups read them as such.
int32_t CheckRows(const ZTObjArr &rows) {
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (!rows.GetAt(i) || rows.GetAt(i)->GetClassId() != gkoData::kClassId)
            return ZTErr::SQL_TYPMIS;
    return 0;
}

// One INSERT ... SELECT per IN list: the component's order row in each listed variant where its
// element exists and the pair has no row yet.
int32_t InsertGroup(SimpleGkoMgr &mgr, const gkoData &last, const ZTKeyArr &variants) {
    if (variants.GetCount() == 0)
        return 0;
    if (variants.GetCount() == 1)
        return mgr.InsertChecked(last);
    ZTStrArr lists;
    int32_t rc = BuildIntInLists(variants, lists);
    SQLAccess *access = mgr.GetAccess();
    for (int32_t i = 0; rc == 0 && i < lists.GetCount(); ++i) {
        ZTString sql("INSERT INTO gko ( gkokomkeyi, gkokavkeyi, gkoordi ) SELECT DISTINCT komkeyi, prokavkeyi, :2 FROM "
                     "kom, pro WHERE komkeyi = :1 AND prokeyi = komprokeyi AND prokavkeyi IN ");
        sql.Append(lists.GetAt(i));
        sql.AppendText(" AND NOT EXISTS ( SELECT 1 FROM gko g2 WHERE g2.gkokomkeyi = kom.komkeyi AND g2.gkokavkeyi = "
                       "pro.prokavkeyi )");
        rc = access->Compile(sql.GetText());
        if (rc == 0)
            rc = SqlBind::Int(1, last.gkokomkeyi).BindTo(access);
        if (rc == 0)
            rc = SqlBind::Int(2, last.gkoordi).BindTo(access);
        if (rc == 0)
            rc = access->Execute(0);
    }
    return rc;
}

// One UPDATE for the pairs of rows [first, end) that share an order number.
int32_t UpdateGroup(SimpleGkoMgr &mgr, const ZTObjArr &rows, int32_t first, int32_t end) {
    if (end - first == 1)
        return SqlUpdate(mgr, At(rows, first));
    std::string sql = "UPDATE gko SET gkoordi = :1 WHERE ( gkokomkeyi, gkokavkeyi ) IN ( ";
    for (int32_t i = first; i < end; ++i) {
        if (i > first)
            sql += ", ";
        sql += "( " + std::to_string(At(rows, i).gkokomkeyi) + ", " + std::to_string(At(rows, i).gkokavkeyi) + " )";
    }
    sql += " )";
    SQLAccess *access = mgr.GetAccess();
    int32_t rc = access->Compile(sql.c_str());
    if (rc == 0)
        rc = SqlBind::Int(1, At(rows, first).gkoordi).BindTo(access);
    if (rc == 0)
        rc = access->Execute(0);
    return rc;
}

// What both bulk writes do first: nothing for no rows, the single-row write for one, else the
// rows checked and sorted; 1 means "go on with the groups".
int32_t Prepare(ZTObjArr &rows, const std::function<int32_t(const gkoData &)> &single) {
    if (rows.GetCount() == 0)
        return 0;
    if (int32_t rc = CheckRows(rows))
        return rc;
    if (rows.GetCount() == 1)
        return single(At(rows, 0));
    _GkoCompare order;
    rows.Sort(&order);
    return 1;
}

} // namespace simple_gko_mgr

using namespace simple_gko_mgr;

int32_t SimpleGkoMgr::LoadByKomKeys(const ZTKeyArr &koms, int32_t variant, ZTObjArr &rows) {
    gkoData row;
    constexpr char head[] = "SELECT /*+ INDEX(gko PK_GKO) */ %I FROM %T WHERE gkokomkeyi IN ";
    if (variant == 0)
        return SqlLoadRowsByList(*this, row, head, koms, nullptr, {}, rows);
    return SqlLoadRowsByList(*this, row, head, koms, " AND gkokavkeyi = :1", {SqlBind::Int(1, variant)}, rows);
}

int32_t SimpleGkoMgr::LoadByKomsAndKav(const ZTObjArr &koms, int32_t variant, ZTObjArr &rows) {
    ZTKeyArr keys;
    keys.SetSorted(1);
    for (int32_t i = 0; i < koms.GetCount(); ++i)
        if (int32_t rc = keys.AddUnique(SqlFirstKey(koms.GetAt(i))); rc != 0) {
            rows.Reset(0);
            return rc;
        }
    return LoadByKomKeys(keys, variant, rows);
}

int32_t SimpleGkoMgr::LoadByKoms(const ZTObjArr &koms, ZTObjArr &rows) {
    return LoadByKomsAndKav(koms, 0, rows);
}

int32_t SimpleGkoMgr::InsertMany(ZTObjArr &rows) {
    int32_t rc = Prepare(rows, [this](const gkoData &row) { return InsertChecked(row); });
    if (rc != 1)
        return rc;
    SqlTransaction transaction(access);
    rc = transaction.Begin();
    ZTKeyArr variants;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const gkoData &row = At(rows, i);
        if (row.gkokavkeyi != 0)
            rc = variants.Add(row.gkokavkeyi);
        const bool last = i + 1 == rows.GetCount();
        if (rc == 0 &&
            (last || At(rows, i + 1).gkoordi != row.gkoordi || At(rows, i + 1).gkokomkeyi != row.gkokomkeyi)) {
            rc = InsertGroup(*this, row, variants);
            variants.FreeBlock();
        }
    }
    return transaction.End(rc);
}

int32_t SimpleGkoMgr::UpdateOrderMany(ZTObjArr &rows) {
    int32_t rc = Prepare(rows, [this](const gkoData &row) { return SqlUpdate(*this, row); });
    if (rc != 1)
        return rc;
    SqlTransaction transaction(access);
    rc = transaction.Begin();
    int32_t first = 0;
    for (int32_t i = 1; rc == 0 && i <= rows.GetCount(); ++i) {
        if (i < rows.GetCount() && At(rows, i).gkoordi == At(rows, first).gkoordi && i - first < kPairChunk)
            continue;
        rc = UpdateGroup(*this, rows, first, i);
        first = i;
    }
    return transaction.End(rc);
}
