// Sources of copied components: for the components of some elements, the component each was
// copied from (kompoli) with its checksum; first the variant components whose source lies in a
// variant of the same variant type, then the components without variant.
#include "managers/sql/SimpleOriInfMgr.h"
#include "managers/sql/SqlIdioms.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/oriInfData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTStmtTemplate.h"

namespace simple_ori_inf_mgr {

// Pairs each copied component k1 with its source k2 through kompoli and returns both keys and the
// source's checksum. Two statement shapes share the work, each made of a head, an element list and
// a tail. Both heads must select the same five columns in the same order, because both fill the
// same oriInfData record.
const char kVariantHead[] =
    "SELECT /*+ Ordered INDEX(k1 kom_i2) */ k1.komkeyi, k1.komkavkeyi, k2.komkeyi, k2.komkavkeyi, k2.komchki "
    "FROM kom k1, kav v1, kom k2, kav v2 WHERE k1.komprokeyi IN ";
const char kVariantTail[] = " AND v1.kavkeyi = k1.komkavkeyi AND k2.komkeyi = k1.kompoli AND v2.kavkeyi = "
                            "k2.komkavkeyi AND v2.kavkvtkeyi = v1.kavkvtkeyi";
const char kPlainHead[] = "SELECT /*+ Ordered INDEX(k1 kom_i2) */ k1.komkeyi, k1.komkavkeyi, k2.komkeyi, "
                          "k2.komkavkeyi, k2.komchki FROM kom k1, kom k2 WHERE k1.komprokeyi IN ";
// Both sides need komkavkeyi 0, so a component without variant whose source lies in a variant is
// not returned by this shape.
const char kPlainTail[] = " AND k1.komkavkeyi = 0 AND k2.komkeyi = k1.kompoli AND k2.komkavkeyi = 0";

} // namespace simple_ori_inf_mgr

using namespace simple_ori_inf_mgr;

int32_t SimpleOriInfMgr::LoadCopySources(const ZTObjArr &products, ZTObjArr &out) {
    out.Reset(0);
    if (!access || products.GetCount() == 0)
        return 0;
    ZTKeyArr keys;
    int32_t rc = 0;
    // An element given twice is listed once, otherwise its components could be returned by two
    // lists.
    for (int32_t i = 0; rc == 0 && i < products.GetCount(); ++i)
        rc = keys.AddUnique(SqlFirstKey(products.GetAt(i)));
    ZTStrArr lists;
    if (rc == 0)
        rc = BuildIntInLists(keys, lists);
    oriInfData record;
    // The shape is the outer loop, so that the variant components of all lists come before the
    // others in out. Two lists give four statements: variant 1, variant 2, plain 1, plain 2.
    for (int32_t shape = 0; rc == 0 && shape < 2; ++shape) {
        for (int32_t l = 0; rc == 0 && l < lists.GetCount(); ++l) {
            ZTString sql(shape == 0 ? kVariantHead : kPlainHead);
            sql.Append(lists.GetAt(l));
            sql.Append(shape == 0 ? kVariantTail : kPlainTail);
            rc = SqlEachRowInto(access, record, sql, {}, [&](SQLAccess *) { return out.Add(record); });
        }
    }
    if (rc) {
        // Closes a select left open by the error before the partial result is thrown away.
        access->EndSelect();
        out.Reset(0);
    }
    return rc;
}
