// The kdc loads with the object type of document variants as a bound constant, and the insert
// that reports the drawn key.
#include "managers/sql/SimpleKdcMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/kdcData.h"
#include "datamodel/sdsData.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_kdc_mgr {
// Bound against kdctyps in the four loads, beside kdcobjkeyi; without that condition, rows of
// another object type with the same key number would match too.
constexpr int16_t kDocumentVariant = 160;
} // namespace simple_kdc_mgr

using namespace simple_kdc_mgr;

// The page bound is exclusive: with page 3, rows whose kdcspns is 4 or more match and 3 itself
// does not. The statement has no ORDER BY, so the order of the rows is not guaranteed.
int32_t SimpleKdcMgr::LoadByDvaAfterPage(const dvaKeyObj &dva, const kavKeyObj &variant, int16_t page, ZTObjArr &rows) {
    kdcData row;
    return SqlLoadRows(
        *this, row, "SELECT %A FROM kdc WHERE kdcobjkeyi = :1 AND kdcvarkeyi = :2 AND kdctyps = :3 AND kdcspns > :4 ",
        {SqlBind::Int(1, dva.dvakeyi), SqlBind::Int(2, variant.kavkeyi), SqlBind::Short(3, kDocumentVariant),
         SqlBind::Short(4, page)},
        rows);
}

int32_t SimpleKdcMgr::LoadByDvaSds(const dvaKeyObj &dva, const kavKeyObj &variant, const sdsKeyObj &sds,
                                   ZTObjArr &rows) {
    kdcData row;
    return SqlLoadRows(
        *this, row, "SELECT %A FROM %T WHERE kdcobjkeyi = :1 AND kdcvarkeyi = :2 AND kdctyps = :3 AND kdcsdskeyi = :4",
        {SqlBind::Int(1, dva.dvakeyi), SqlBind::Int(2, variant.kavkeyi), SqlBind::Short(3, kDocumentVariant),
         SqlBind::Int(4, sds.sdskeyi)},
        rows);
}

int32_t SimpleKdcMgr::LoadByDva(const dvaKeyObj &dva, const kavKeyObj &variant, ZTObjArr &rows) {
    kdcData row;
    return SqlLoadRows(
        *this, row, "SELECT %A FROM %T WHERE kdcobjkeyi = :1 AND kdcvarkeyi = :2 AND kdctyps = :3",
        {SqlBind::Int(1, dva.dvakeyi), SqlBind::Int(2, variant.kavkeyi), SqlBind::Short(3, kDocumentVariant)}, rows);
}

// Only the dvf key is given; the join takes both the object key and the variant key from that dvf
// row, so an unknown key matches nothing.
int32_t SimpleKdcMgr::LoadByDvf(const dvfKeyObj &dvf, ZTObjArr &rows) {
    kdcData row;
    return SqlLoadRows(*this, row,
                       "SELECT %A FROM %T, dvf WHERE dvfkeyi = :1 AND kdcobjkeyi = dvfdvakeyi AND kdcvarkeyi = "
                       "dvfkavkeyi AND kdctyps = :2",
                       {SqlBind::Int(1, dvf.dvfkeyi), SqlBind::Short(2, kDocumentVariant)}, rows);
}

// The key is cleared first and filled only after a successful insert, so a caller never keeps an
// older key beside an error.
int32_t SimpleKdcMgr::InsertReturningKey(const kdcData &row, kdcKeyObj &key) {
    key.Clear();
    kdcData copy(row);
    // The insert works on the copy because row is const; the new key is then read from the copy.
    const int32_t rc = SqlInsertInPlace(*this, copy, SqlKey::Generate);
    if (rc == 0)
        key.kdckeyi = copy.kdckeyi;
    return rc;
}
