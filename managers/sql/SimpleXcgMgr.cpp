// The XML configurations a user may choose from, and the insert that hands back the drawn key
// (the caller's row stays).
#include "managers/sql/SimpleXcgMgr.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_xcg_mgr {

// " (all users)": the mark of a configuration that is not the user's own.
constexpr int32_t VESKNGMSG_MSC_ALLUSERS = 0x5013C;

} // namespace simple_xcg_mgr

using namespace simple_xcg_mgr;

int32_t SimpleXcgMgr::LoadNames(const ZTWString &type, const ZTWString &object, const ZTWString &user,
                                LBArray2 &names) {
    if (!access)
        return 0;
    const bool forUser = !user.IsEmpty();
    ZTString sql("SELECT xcgkeyi, xcgbezc, xcgusrc FROM %T WHERE xcgtypc = :1 AND xcgobjc = :2");
    // The user's own configurations, shared ones and those of users that no longer exist.
    if (forUser)
        sql.AppendText(" AND (xcgusrc IS NULL OR xcgusrc = '' OR xcgusrc = :3 OR NOT EXISTS (SELECT 1 FROM bnu "
                       "WHERE bnunamc = xcgusrc))");
    const xcgData row;
    int32_t rc = CompileForDataSet(row, access, sql);
    if (rc == 0)
        rc = SqlBind::WText(1, type).BindTo(access);
    if (rc == 0)
        rc = SqlBind::WText(2, object).BindTo(access);
    if (rc == 0 && forUser)
        rc = SqlBind::WText(3, user).BindTo(access);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc)
        return rc;
    ZTWString mark;
    if (forUser)
        GetTextById(mark, VESKNGMSG_MSC_ALLUSERS);
    return SqlFetchEach(access, rc, [&](SQLAccess *c) {
        int32_t key = 0;
        ZTWString name;
        ZTWString owner;
        if (int32_t rc = SqlReadColumns(c, key, name, owner))
            return rc;
        if (forUser && !(owner == user))
            name.Append(mark);
        return names.Add(name, key);
    });
}

int32_t SimpleXcgMgr::Insert(const xcgData &row, xcgKeyObj &key) {
    key = xcgKeyObj();
    xcgData copy(row);
    const int32_t rc = SqlInsertInPlace(*this, copy, SqlKey::Generate);
    if (rc == 0)
        key.xcgkeyi = copy.xcgkeyi;
    return rc;
}
