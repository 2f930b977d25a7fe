// Deleting a document template: its row and everything that hangs off it go in one transaction,
// straight in the database. Each statement finds its rows through rows that still exist when it
// runs, so the order matters: dependants first, the rows they are reached through last.
#include "managers/domain/templates/DocTemplateMgrImpl.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/vgbData.h"
#include "db/SQLAccess.h"
#include "managers/domain/CachedRows.h"
#include "managers/objects/DataBaseMgr.h"
#include "managers/registry/DBTransaction.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <memory>

namespace doc_template_delete {

// Every statement takes the template key as :1 and nothing else.
constexpr const char *kDeletions[] = {
    // The template's own hierarchy assignments.
    "DELETE FROM ohz WHERE ohzobjkeyi = :1 AND ohzvarkeyi = 0 AND ohztyps = 17",
    // Image usages of the component templates, then the template's own.
    "DELETE FROM bvw WHERE bvwtyps = 1 AND bvwobjkeyi IN (SELECT kypkeyi FROM kyp WHERE kypvgbkeyi = :1)",
    "DELETE FROM bvw WHERE bvwobjkeyi = :1 AND bvwkavkeyi = 0 AND bvwtyps = 3",
    // Blobs and thumbnails of the component templates.
    "DELETE FROM blo WHERE blotyps IN (1, 6, 9) AND bloobjkeyi IN (SELECT kypkeyi FROM kyp WHERE kypvgbkeyi = :1)",
    "DELETE FROM thn WHERE thntyps = 4 AND thnobjkeyi IN (SELECT kypkeyi FROM kyp WHERE kypvgbkeyi = :1)",
    // Blobs, thumbnails and relations of the category assignments of the element layouts.
    "DELETE FROM blo WHERE blotyps = 8 AND bloobjkeyi IN (SELECT rkpkeyi FROM rkp, raf "
    "WHERE rkprafkeyi = rafkeyi AND rafvgbkeyi = :1)",
    "DELETE FROM thn WHERE thntyps = 7 AND thnobjkeyi IN (SELECT rkpkeyi FROM rkp, raf "
    "WHERE rkprafkeyi = rafkeyi AND rafvgbkeyi = :1)",
    "DELETE FROM rkr WHERE rkrrkpkeyi IN (SELECT rkpkeyi FROM rkp, raf WHERE rkprafkeyi = rafkeyi AND rafvgbkeyi = :1)",
    // Category assignments of the component templates, and those of the element layouts that
    // name no component template: with the layouts gone nothing could reach them any more.
    "DELETE FROM rkp WHERE rkpkypkeyi IN (SELECT kypkeyi FROM kyp WHERE kypvgbkeyi = :1)",
    "DELETE FROM rkp WHERE rkpkypkeyi = 0 AND rkprafkeyi IN (SELECT rafkeyi FROM raf WHERE rafvgbkeyi = :1)",
    // Placeholder formats of the component templates and of the template.
    "DELETE FROM plf WHERE plfmtys = 3 AND plfmaskeyi IN (SELECT kypkeyi FROM kyp WHERE kypvgbkeyi = :1)",
    "DELETE FROM plf WHERE plfmtys = 1 AND plfmaskeyi = :1",
    "DELETE FROM kyp WHERE kypvgbkeyi = :1",
    "DELETE FROM thi WHERE thivgbkeyi = :1",
    "DELETE FROM raf WHERE rafvgbkeyi = :1",
    "DELETE FROM rfp WHERE rfpraskeyi IN (SELECT raskeyi FROM ras WHERE rasvgbkeyi = :1)",
    "DELETE FROM ras WHERE rasvgbkeyi = :1",
    // The template's hierarchies of component templates with their assignments.
    "DELETE FROM ohz WHERE ohzhirkeyi IN (SELECT hirkeyi FROM hir WHERE hirmaskeyi = :1 AND hirmtys = 2 "
    "AND hirdtys = 4)",
    "DELETE FROM hir WHERE hirmaskeyi = :1 AND hirmtys = 2 AND hirdtys = 4",
    "DELETE FROM pvg WHERE pvgvgbkeyi = :1",
    "DELETE FROM stl WHERE stlvgbkeyi = :1",
    "DELETE FROM tbf WHERE tbfvgbkeyi = :1",
    "DELETE FROM tvd WHERE tvdvgbkeyi = :1",
    "DELETE FROM vgb WHERE vgbkeyi = :1",
    "DELETE FROM blo WHERE bloobjkeyi = :1 AND blotyps = 0 AND blokavkeyi = 0",
};

} // namespace doc_template_delete

int32_t DocTemplateMgrImpl::DeleteTemplate(const vgbKeyObj &key) {
    using namespace doc_template_delete;
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return ZTErr::SQL_DISCON;

    // Another user may have it open for editing: his save would bring back a template that is
    // gone. The login user's own lock is no obstacle.
    ZTWString holder;
    int32_t rc = GetTemplateLockUser(key, holder);
    if (rc)
        return rc;
    if (holder.GetLength() > 0) {
        ZTWString user;
        DataBaseMgr(Registry()).GetUserName(user);
        if (holder.Compare(user) != 0)
            return VESKNGERR_VGB_LOCKED;
    }
    // Documents laid out with it would lose their template.
    int32_t users = 0;
    rc = SqlReadFirstRow(cursor,
                         "SELECT (SELECT COUNT(*) FROM dok WHERE dokvgbkeyi = :1) + "
                         "(SELECT COUNT(*) FROM dva WHERE dvavgbkeyi = :1) FROM vgb WHERE vgbkeyi = :1",
                         {SqlBind::Int(1, key.vgbkeyi)}, {SqlColumnOut::Int(users)});
    if (rc == 1)
        rc = 0; // no template row: the deletions find nothing either
    if (rc)
        return rc;
    if (users > 0)
        return VESKNGERR_VGB_IN_USE;

    std::unique_ptr<DBTransaction> guard(DataBaseMgr(Registry()).NewTransaction());
    if (!guard)
        return ZTErr::ALLOCERR;
    if ((rc = guard->Begin()) != 0)
        return rc;
    for (const char *sql : kDeletions) {
        if ((rc = SqlRunStatement(cursor, sql, {SqlBind::Int(1, key.vgbkeyi)})) != 0)
            break;
    }
    const int32_t ended = guard->End(rc != 0);
    if (rc == 0 && ended == 0)
        DropCachedTables(Registry(), {"ohz", "bvw", "blo", "thn", "rkr", "rkp", "plf", "kyp", "thi", "raf", "rfp",
                                      "ras", "hir", "pvg", "stl", "tbf", "tvd", "vgb"});
    return rc ? rc : ended;
}
