// Thumbnails: loads over key and variant lists, the write that updates or inserts, and the
// deletes by template or element layout (object types 4 component templates, 7 raster
// components).
#include "managers/sql/SimpleThnMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/rafData.h"
#include "datamodel/vgbData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"

#include <string>

namespace simple_thn_mgr {

constexpr int16_t kComponentTemplate = 4;
constexpr int16_t kRasterComponent = 7;
constexpr int16_t kUpdateTemplate = 4;

const char kTemplateThumbs[] = "thntyps = :1 AND thnobjkeyi IN (SELECT /*+ INDEX(kyp kyp_i2) */ kypkeyi FROM kyp WHERE "
                               "kypvgbkeyi = :2)";
const char kRasterThumbs[] =
    "thntyps = :1 AND thnobjkeyi IN (SELECT rkpkeyi FROM rkp WHERE rkprafkeyi IN (SELECT rafkeyi FROM raf WHERE "
    "rafvgbkeyi = :2))";

// The lists of keys, or one pass without a list when there are no keys.
int32_t ListsOrOnePass(const ZTKeyArr &keys, ZTStrArr &lists) {
    if (keys.GetCount() == 0)
        return lists.Add(ZTString());
    return BuildIntInLists(keys, lists);
}

} // namespace simple_thn_mgr

using namespace simple_thn_mgr;

int32_t SimpleThnMgr::Exists(const thnKeyObj &key) {
    if (!access)
        return 0;
    thnKeyObj found;
    // A flag: a failed read finds nothing, and no code can be taken for "present".
    if (GenericDBMgr::LoadByKey(key, found))
        return 0;
    return found.thnobjkeyi != 0 || found.thntyps != 0 || found.thnkavkeyi != 0 ? 1 : 0;
}

int32_t SimpleThnMgr::LoadByType(int16_t type, const ZTKeyArr &objects, const ZTKeyArr &variants, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    ZTStrArr objectLists;
    ZTStrArr variantLists;
    int32_t rc = ListsOrOnePass(objects, objectLists);
    if (rc == 0)
        rc = ListsOrOnePass(variants, variantLists);
    thnData row;
    for (int32_t o = 0; rc == 0 && o < objectLists.GetCount(); ++o) {
        for (int32_t v = 0; rc == 0 && v < variantLists.GetCount(); ++v) {
            ZTString sql("SELECT %A FROM %T WHERE thntyps = :1");
            if (objects.GetCount() > 0) {
                sql.Append(" AND thnobjkeyi IN ");
                sql.Append(objectLists.GetAt(o));
            }
            if (variants.GetCount() > 0) {
                sql.Append(" AND thnkavkeyi IN ");
                sql.Append(variantLists.GetAt(v));
            }
            rc = SqlLoadRows(*this, row, sql.GetText(), {SqlBind::Short(1, type)}, rows,
                             SqlFlag::Append | SqlFlag::KeepPartial | SqlFlag::NoCache);
        }
    }
    return rc;
}

int32_t SimpleThnMgr::LoadByKeys(const ZTObjArr &keys, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access || keys.GetCount() == 0)
        return 0;
    ZTStrArr lists;
    int32_t rc = BuildRowInLists(keys, lists, thnKeyObj::kClassId);
    thnData row;
    for (int32_t i = 0; rc == 0 && i < lists.GetCount(); ++i) {
        ZTString sql("SELECT %A FROM %T WHERE ( thnobjkeyi, thntyps, thnkavkeyi ) IN ");
        sql.Append(lists.GetAt(i));
        rc =
            SqlLoadRows(*this, row, sql.GetText(), {}, rows, SqlFlag::Append | SqlFlag::KeepPartial | SqlFlag::NoCache);
    }
    return rc;
}

int32_t SimpleThnMgr::LoadComponentTemplateThumbs(const vgbKeyObj &tpl, ZTObjArr &rows) {
    thnData row;
    const std::string sql = std::string("SELECT /*+ INDEX(thn pk_thn) */ %A FROM %T WHERE ") + kTemplateThumbs;
    return SqlLoadRows(*this, row, sql.c_str(), {SqlBind::Short(1, kComponentTemplate), SqlBind::Int(2, tpl.vgbkeyi)},
                       rows);
}

int32_t SimpleThnMgr::LoadRasterThumbs(const vgbKeyObj &tpl, ZTObjArr &rows) {
    thnData row;
    const std::string sql = std::string("SELECT /*+ INDEX(thn pk_thn) */ %A FROM %T WHERE ") + kRasterThumbs;
    return SqlLoadRows(*this, row, sql.c_str(), {SqlBind::Short(1, kRasterComponent), SqlBind::Int(2, tpl.vgbkeyi)},
                       rows);
}

int32_t SimpleThnMgr::Insert(const thnData &row) {
    thnData copy(row);
    const int32_t rc = GenericDBMgr::Insert(copy, 0, 1);
    if (rc == ZTErr::SQL_NOUNIQ) // the thumbnail exists: it is replaced
        return GenericDBMgr::Update(row);
    return rc;
}

int32_t SimpleThnMgr::Write(int32_t, const thnData &row) {
    if (!access)
        return ZTErr::SQL_DISCON;
    int32_t rc = CompileStatement(row, access, kUpdateTemplate);
    if (rc == 0)
        rc = BindAllExecute(row, access);
    if (rc == 0 && access->RowsAffected() == 0) {
        thnData copy(row);
        rc = GenericDBMgr::Insert(copy, 0, 0);
    }
    return rc;
}

int32_t SimpleThnMgr::DeleteComponentTemplateThumbs(const vgbKeyObj &tpl) {
    const thnData row;
    const std::string sql = std::string("DELETE FROM %T WHERE ") + kTemplateThumbs;
    return SqlExecute(*this, row, sql.c_str(), {SqlBind::Short(1, kComponentTemplate), SqlBind::Int(2, tpl.vgbkeyi)});
}

int32_t SimpleThnMgr::DeleteRasterThumbsOfTemplate(const vgbKeyObj &tpl) {
    const thnData row;
    const std::string sql = std::string("DELETE FROM %T WHERE ") + kRasterThumbs;
    return SqlExecute(*this, row, sql.c_str(), {SqlBind::Short(1, kRasterComponent), SqlBind::Int(2, tpl.vgbkeyi)});
}

int32_t SimpleThnMgr::DeleteRasterThumbsOfLayout(const rafKeyObj &layout) {
    const thnData row;
    return SqlExecute(*this, row,
                      "DELETE FROM %T WHERE thntyps = :1 AND thnobjkeyi IN (SELECT rkpkeyi FROM rkp WHERE rkprafkeyi = "
                      ":2)",
                      {SqlBind::Short(1, kRasterComponent), SqlBind::Int(2, layout.rafkeyi)});
}
