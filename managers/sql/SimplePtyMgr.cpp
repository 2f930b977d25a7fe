// The property field types of a catalogue type, of one object type or of all.
#include "managers/sql/SimplePtyMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/ptyData.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_pty_mgr {

constexpr char kOfCatalogType[] = "SELECT %A FROM %T WHERE ptyktykeyi = :1";
constexpr char kOfCatalogTypeAndObject[] = "SELECT %A FROM %T WHERE ptyktykeyi = :1 AND ptyotys = :2";

} // namespace simple_pty_mgr

using namespace simple_pty_mgr;

int32_t SimplePtyMgr::LoadByCatalogType(const ktyKeyObj &kty, int16_t objectType, ZTObjArr &rows) {
    rows.Reset(0);
    if (kty.ktykeyi == 0)
        return 0;
    ptyData row;
    if (objectType == 0)
        return SqlLoadRows(*this, row, kOfCatalogType, {SqlBind::Int(1, kty.ktykeyi)}, rows);
    return SqlLoadRows(*this, row, kOfCatalogTypeAndObject,
                       {SqlBind::Int(1, kty.ktykeyi), SqlBind::Short(2, objectType)}, rows);
}
