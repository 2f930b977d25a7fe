// Shops. The three loads by variants run one statement per chunk of at most 1000 variant keys;
// without variants one statement without the IN condition.
#include "managers/sql/SimpleShoMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/proData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_sho_mgr {

// Loads shops by master, by parent shop or by element, optionally narrowed to a set of variants.
// The public loads differ in base text, variant column and binds; LoadChunked assembles and runs
// the statements and collects their rows in one list.
constexpr int16_t kMasterType = 130;

// Reads the key from the first column of a data set whose type is not known here. A missing
// column, a null address or a type other than int gives 0, which is then bound as the key.
int32_t FirstInt(const ZTDataSet2 &object) {
    if (object.ColumnCount() < 1 || !object.ColumnAddress(0) || object.ColumnType(0) != SQL_BIND_INT)
        return 0;
    return *static_cast<const int32_t *>(object.ColumnAddress(0));
}

// Clears rows first, and returns success with no rows when there is no access. The binds belong to
// the base text and are reused unchanged for each chunk, because the variant keys stand in the
// text itself.
int32_t LoadChunked(SimpleShoMgr &mgr, const char *base, const char *prefix, const ZTObjArr &variants,
                    SqlBinds binds, ZTObjArr &rows) {
    rows.Reset(0);
    if (!mgr.GetAccess())
        return 0;
    ZTStrArr chunks;
    int32_t rc = variants.GetCount() ? BuildRowInLists(variants, chunks, 0) : 0;
    shoData model;
    // Without variants there is one pass with the bare base text; otherwise one per chunk, so 2500
    // variants in chunks of 1000 take 3 passes.
    const int32_t passes = variants.GetCount() ? chunks.GetCount() : 1;
    for (int32_t i = 0; rc == 0 && i < passes; ++i) {
        ZTString sql(base);
        if (variants.GetCount()) {
            sql.Append(prefix);
            sql.Append(chunks.GetAt(i));
        }
        // Append keeps the rows of earlier chunks in the list.
        rc = SqlLoadRows(mgr, model, sql.GetText(), binds, rows, SqlFlag::Append);
    }
    if (rc)
        rows.Reset(0);
    return rc;
}

} // namespace simple_sho_mgr

using namespace simple_sho_mgr;

int32_t SimpleShoMgr::LoadByMaster(const ZTDataSet2 &master, const ZTObjArr &variants, ZTObjArr &rows) {
    return LoadChunked(*this, "SELECT %A FROM %T WHERE shomaskeyi =:1 AND shomtys = :2 ", " AND shovarkeyi IN ",
                       variants, {SqlBind::Int(1, FirstInt(master)), SqlBind::Short(2, kMasterType)}, rows);
}

int32_t SimpleShoMgr::LoadChildren(const shoKeyObj &parent, const ZTObjArr &variants, ZTObjArr &rows) {
    return LoadChunked(*this, "SELECT %A FROM %T WHERE shoshokeyi =:1 ", " AND shovarkeyi IN ", variants,
                       {SqlBind::Int(1, parent.shokeyi)}, rows);
}

int32_t SimpleShoMgr::LoadByElement(const proKeyObj &element, const ZTObjArr &variants, ZTObjArr &rows) {
    return LoadChunked(*this, "SELECT %A FROM %T, psz WHERE pszshokeyi = shokeyi and pszprokeyi = :1 ",
                       " AND pszkavkeyi IN ", variants, {SqlBind::Int(1, element.prokeyi)}, rows);
}
