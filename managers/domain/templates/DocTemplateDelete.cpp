// Deleting a document template: its row and everything that hangs off it go in one transaction,
// straight in the database, through the tables' own managers. Each deletion finds its rows
// through rows that still exist when it runs, so the order matters: dependants first, the rows
// they are reached through last. Besides the rows of component templates, layouts and the
// element-layout hierarchies, its page-layout hierarchies (detail type 10) with their assignments
// and the category assignments without a component template go too: nothing could reach them
// after. The template's object rights stay.
#include "managers/domain/templates/DocTemplateMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/bloData.h"
#include "datamodel/vgbData.h"
#include "db/SQLAccess.h"
#include "managers/domain/CachedRows.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientHirMgr.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ClientOhzMgr.h"
#include "managers/proxies/ClientPlfMgr.h"
#include "managers/proxies/ClientPvgMgr.h"
#include "managers/proxies/ClientRafMgr.h"
#include "managers/proxies/ClientRasMgr.h"
#include "managers/proxies/ClientRfpMgr.h"
#include "managers/proxies/ClientRkpMgr.h"
#include "managers/proxies/ClientRkrMgr.h"
#include "managers/proxies/ClientStlMgr.h"
#include "managers/proxies/ClientTbfMgr.h"
#include "managers/proxies/ClientThiMgr.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/proxies/ClientTvdMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <functional>
#include <memory>

namespace doc_template_delete {

// Hierarchies of a template: master type 2, detail type 4 (element layouts) or 10 (page layouts).
constexpr int16_t kTemplateMaster = 2;
constexpr int16_t kElementLayoutTree = 4;
constexpr int16_t kPageLayoutTree = 10;
// The template as an object of hierarchy assignments.
constexpr int16_t kTemplateAssignment = 17;

// The rows that load reads, deleted by their keys; nothing read is no statement at all.
int32_t DeleteLoadedRows(const std::function<int32_t(ZTObjArr &)> &load,
                         const std::function<int32_t(const ZTObjArr &)> &deleteMany) {
    ZTObjArr rows, keys;
    int32_t rc = load(rows);
    for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
        std::unique_ptr<ZTDataSet2> key(static_cast<const ZTDataSet2 *>(rows.GetAt(i))->NewKeyObj());
        rc = key ? keys.Add(*key) : ZTErr::ALLOCERR;
    }
    return rc == 0 && keys.GetCount() > 0 ? deleteMany(keys) : rc;
}

// Every row of the template, in the order the rows are reached through each other; the first
// failure ends it.
int32_t DeleteTemplateRows(ZTUnknown *context, const vgbKeyObj &key) {
    const std::function<int32_t()> steps[] = {
        // The template's own hierarchy assignments, read first.
        [&] {
            ClientOhzMgr assignments(context);
            return DeleteLoadedRows(
                [&](ZTObjArr &rows) { return assignments.LoadByObj(key.vgbkeyi, 0, kTemplateAssignment, rows); },
                [&](const ZTObjArr &keys) { return assignments.DeleteMany(keys); });
        },
        // Image usages of the component templates, then the template's own.
        [&] { return ClientBvwMgr(context).DeleteTemplateUsagesByDocTemplate(key); },
        [&] { return ClientBvwMgr(context).DeleteByTemplate(key); },
        // Blobs and thumbnails of the component templates.
        [&] { return ClientBloMgr(context).DeleteByDocTemplate(key); },
        [&] { return ClientThnMgr(context).DeleteKypThumbsByVgb(key); },
        // Blobs, thumbnails and relations of the category assignments of the element layouts.
        [&] { return ClientBloMgr(context).DeleteLayoutBlobsByDocTemplate(key); },
        [&] { return ClientThnMgr(context).DeleteRkpThumbsByVgb(key); },
        [&] { return ClientRkrMgr(context).DeleteByVgb(key); },
        // Category assignments of the component templates, and those of the element layouts that
        // name no component template: with the layouts gone nothing could reach them any more.
        [&] { return ClientRkpMgr(context).DeleteByVgb(key); },
        [&] { return ClientRkpMgr(context).DeleteUnassignedByVgb(key); },
        // Placeholder formats of the component templates and of the template, read first.
        [&] {
            ClientPlfMgr formats(context);
            return DeleteLoadedRows([&](ZTObjArr &rows) { return formats.LoadByVgbTemplate(key, rows, 1); },
                                    [&](const ZTObjArr &keys) { return formats.DeleteMany(keys); });
        },
        [&] { return ClientKypMgr(context).DeleteByVgb(key); },
        [&] { return ClientThiMgr(context).DeleteByVgb(key); },
        [&] { return ClientRafMgr(context).DeleteByVgb(key); },
        [&] { return ClientRfpMgr(context).DeleteByVgb(key); },
        [&] { return ClientRasMgr(context).DeleteByVgb(key); },
        // The hierarchies of element layouts and of page layouts with their assignments.
        [&] { return ClientOhzMgr(context).DeleteByHirMaster(key.vgbkeyi, kTemplateMaster, kElementLayoutTree); },
        [&] { return ClientHirMgr(context).DeleteByMaster(key.vgbkeyi, kTemplateMaster, kElementLayoutTree); },
        [&] { return ClientOhzMgr(context).DeleteByHirMaster(key.vgbkeyi, kTemplateMaster, kPageLayoutTree); },
        [&] { return ClientHirMgr(context).DeleteByMaster(key.vgbkeyi, kTemplateMaster, kPageLayoutTree); },
        [&] { return ClientPvgMgr(context).DeleteByVgb(key); },
        [&] { return ClientStlMgr(context).DeleteByVgb(key); },
        [&] { return ClientTbfMgr(context).DeleteByTemplate(key); },
        [&] { return ClientTvdMgr(context).DeleteByVgb(key); },
        [&] {
            ZTObjArr keys;
            const int32_t rc = keys.Add(key);
            return rc ? rc : ClientVgbMgr(context).DeleteMany(keys);
        },
        // The template's own blob.
        [&] {
            ZTObjArr keys;
            const int32_t rc = keys.Add(bloKeyObj(key.vgbkeyi, 0, 0));
            return rc ? rc : ClientBloMgr(context).DeleteMany(keys);
        },
    };
    for (const auto &step : steps)
        if (const int32_t rc = step())
            return rc;
    return 0;
}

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
    rc = DeleteTemplateRows(Registry(), key);
    const int32_t ended = guard->End(rc != 0);
    // Rows that the tables' managers deleted without a key of their own may still sit in the
    // session's row cache.
    if (rc == 0 && ended == 0)
        DropCachedTables(Registry(), {"ohz", "bvw", "blo", "thn", "rkr", "rkp", "plf", "kyp", "thi", "raf", "rfp",
                                      "ras", "hir", "pvg", "stl", "tbf", "tvd", "vgb"});
    return rc ? rc : ended;
}
