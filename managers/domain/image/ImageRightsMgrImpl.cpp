#include "managers/domain/image/ImageRightsMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/bldData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/objects/UserRights.h"
#include "managers/sql/SqlIdioms.h"

namespace image_rights_mgr_impl {

constexpr int32_t kNoHiddenTest = 0;
constexpr int32_t kHiddenStrict = 1;  // an empty hidden flag does not pass
constexpr int32_t kHiddenOrEmpty = 2; // an empty hidden flag passes

// The permission bits this manager reads, by what they allow (mask 1 unless named).
struct Bits {
    bool import;    // bit 0
    bool exportTo;  // bit 1
    bool remove;    // bit 2
    bool editPriv;  // bit 4
    bool copy;      // bit 6
    bool overrides; // bit 7: protected types, and most refusals
    bool update;    // bit 8
    bool edit;      // bit 11
};

Bits ReadBits(ZTUnknown *registry) {
    ClientRightsMgr rights(registry);
    auto has = [&](RightsPredicate pred) { return rights.CheckGlobalRight(pred, nullptr) != 0; };
    return Bits{has(PermImportImage), has(PermExportImage),           has(PermDeleteImage), has(PermEditImagePriv),
                has(PermCopyImage),   has(PermUseProtectedImageType), has(PermUpdateImage), has(PermEditImage)};
}

int32_t Answer(int32_t why, int32_t *reason) {
    if (reason)
        *reason = why;
    return why == 0 ? 1 : 0;
}

} // namespace image_rights_mgr_impl

using namespace image_rights_mgr_impl;

int32_t ImageRightsMgrImpl::MayAddImageVariant(int32_t isProtected, int32_t *reason) {
    const Bits b = ReadBits(Registry());
    int32_t why = 0;
    if (!b.import && !b.overrides)
        why = kNoPermission;
    else if (isProtected && !b.overrides)
        why = kProtectedType;
    return Answer(why, reason);
}

int32_t ImageRightsMgrImpl::MayCheckinImage(int32_t isProtected, int32_t locked, int32_t own, int32_t overExisting,
                                            int32_t firstCheck, int32_t secondCheck, int32_t *reason) {
    const Bits b = ReadBits(Registry());
    int32_t why = 0;
    if (own) {
        // The owner is held back only by a lock on the image he would replace.
        if (locked && overExisting)
            why = kLocked;
    } else if (overExisting && firstCheck && !b.overrides) {
        why = kNoPermission;
    } else if (overExisting && firstCheck && locked) {
        why = kLocked;
    } else if (overExisting && firstCheck && isProtected && !b.overrides) {
        why = kProtectedType;
    } else if (overExisting && secondCheck && !b.update && !b.overrides) {
        why = kNoPermission;
    } else if (overExisting && secondCheck && locked) {
        why = kLocked;
    } else if (overExisting && secondCheck && isProtected && !b.overrides) {
        why = kProtectedType;
    } else if (!overExisting && !b.import && !b.overrides) {
        why = kNoPermission;
    } else if (!overExisting && isProtected && !b.overrides) {
        why = kProtectedType;
    }
    return Answer(why, reason);
}

int32_t ImageRightsMgrImpl::MayCheckoutImage(int32_t isProtected, int32_t locked, int32_t own, int32_t firstCheck,
                                             int32_t secondCheck, int32_t *reason) {
    const Bits b = ReadBits(Registry());
    int32_t why = 0;
    if (isProtected && !b.overrides && !own)
        return Answer(kProtectedType, reason);
    if (!own) {
        if (firstCheck && !b.overrides)
            why = kNoPermission;
        else if (secondCheck && (!b.exportTo || !(b.import || b.update || b.overrides)))
            why = kNoPermission;
    }
    if (why == 0 && firstCheck && locked)
        why = kLocked;
    return Answer(why, reason);
}

int32_t ImageRightsMgrImpl::MayCopyImage(int32_t own, int32_t *reason) {
    const Bits b = ReadBits(Registry());
    return Answer(!b.copy && !own ? kNoPermission : 0, reason);
}

int32_t ImageRightsMgrImpl::MayDeleteImage(int32_t isProtected, int32_t locked, int32_t own, int32_t *reason) {
    const Bits b = ReadBits(Registry());
    int32_t why = 0;
    if (!isProtected && !b.remove && !b.overrides && !own)
        why = kNoPermission;
    else if (isProtected && !b.overrides && !own)
        why = kProtectedType;
    else if (locked)
        why = kLocked;
    return Answer(why, reason);
}

int32_t ImageRightsMgrImpl::MayEditImage(int32_t isProtected, int32_t locked, int32_t own) {
    const Bits b = ReadBits(Registry());
    const bool refused = (!b.edit && !b.editPriv && !b.overrides && !own) || (locked && !b.editPriv && !own) ||
                         (isProtected && !b.overrides && !own);
    return refused ? 0 : 1;
}

int32_t ImageRightsMgrImpl::MayEditImagePriv() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermEditImagePriv, nullptr) ? 1 : 0;
}

int32_t ImageRightsMgrImpl::MayUseProtectedImageType() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermUseProtectedImageType, nullptr) ? 1 : 0;
}

int32_t ImageRightsMgrImpl::MayExportImage(int32_t isProtected, int32_t own, int32_t *reason) {
    const Bits b = ReadBits(Registry());
    int32_t why = 0;
    if (!isProtected && !b.exportTo && !b.overrides && !own)
        why = kNoPermission;
    else if (isProtected && !b.overrides && !own)
        why = kProtectedType;
    return Answer(why, reason);
}

int32_t ImageRightsMgrImpl::MayImportImage(int32_t *reason) {
    const Bits b = ReadBits(Registry());
    return Answer(!b.import && !b.overrides ? kNoPermission : 0, reason);
}

int32_t ImageRightsMgrImpl::MayUpdateImage(int32_t isProtected, int32_t locked, int32_t own, int32_t *reason) {
    if (own)
        return Answer(0, reason);
    const Bits b = ReadBits(Registry());
    int32_t why = 0;
    if (!isProtected && !b.update && !b.overrides)
        why = kNoPermission;
    else if (isProtected && !b.overrides)
        why = kProtectedType;
    else if (locked)
        why = kLocked;
    return Answer(why, reason);
}

int32_t ImageRightsMgrImpl::MaySeeAllImages() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermSeeAllImages, nullptr) ? 1 : 0;
}

int32_t ImageRightsMgrImpl::MayAdminImages() {
    return ClientRightsMgr(Registry()).CheckGlobalRight(PermAdminImages, nullptr) ? 1 : 0;
}

int32_t ImageRightsMgrImpl::MayEditImageTree() {
    // The image-tree flag is the one number the rights core keeps on the user's object.
    ClientRightsMgr rights(Registry());
    return rights.IsInAllClusters() && rights.CheckGlobalRight(PermImageOp14, nullptr) ? 1 : 0;
}

ZTWString ImageRightsMgrImpl::VisibilityCondition(const ZTWString &keys, const ZTObjArr &types, int32_t hidden,
                                                  int16_t groupKind) {
    ZTWString sql(u"bldkeyi ");
    sql += keys;
    sql += u" AND (bldbtykeyi = 0";
    bool first = true;
    for (int32_t i = 0; i < types.GetCount(); ++i) {
        const ZTObject *type = types.GetAt(i);
        if (!type)
            continue;
        sql += first ? u" OR bldbtykeyi IN (" : u",";
        sql += ZTWStringFromInt(SqlFirstKey(type));
        first = false;
    }
    if (!first)
        sql += u")";
    sql += u")";
    if (hidden == kHiddenStrict)
        sql += u" AND bldhids <> 1";
    else if (hidden == kHiddenOrEmpty)
        sql += u" AND (bldhids <> 1 OR bldhids IS NULL)";
    const ZTWString kind = ZTWStringFromInt(groupKind);
    sql += u" AND (NOT EXISTS (SELECT 1 FROM obz WHERE obzobjkeyi = bldkeyi AND obztyps = ";
    sql += kind;
    sql += u") OR EXISTS (SELECT 1 FROM obz, baz WHERE obzobjkeyi = bldkeyi AND obztyps = ";
    sql += kind;
    sql += u" AND bazagrkeyi = obzagrkeyi AND bazbnunamc = :1))";
    return sql;
}

int32_t ImageRightsMgrImpl::QueryImageFlag(int32_t image, const ZTObjArr &types, int32_t hidden, int16_t groupKind) {
    ZTWString user;
    SQLAccess *cursor = GetSessionSQLAccessForUser(user);
    if (!cursor)
        return 0;
    ZTWString keys(u"= ");
    keys += ZTWStringFromInt(image);
    ZTWString sql(u"SELECT 1 FROM bld WHERE ");
    sql += VisibilityCondition(keys, types, hidden, groupKind);
    int32_t flag = 0;
    const int32_t rc = SqlEachInt(cursor, sql, {SqlBind::WText(1, user)}, [&](int32_t value) {
        if (value == 1)
            flag = 1;
        return 0;
    });
    return rc == 0 ? flag : 0;
}

int32_t ImageRightsMgrImpl::MaySeeImage(int32_t image, const ZTObjArr &types) {
    const int32_t hidden = MaySeeAllImages() ? kNoHiddenTest : kHiddenStrict;
    return QueryImageFlag(image, types, hidden, kSeeGroupKind);
}

int32_t ImageRightsMgrImpl::MayEditImageInCluster(int32_t image, const ZTObjArr &types) {
    if (MayAdminImages())
        return 1;
    return QueryImageFlag(image, types, kNoHiddenTest, kEditGroupKind);
}

int32_t ImageRightsMgrImpl::GetVisibleImages(const ZTKeyArr &images, const ZTObjArr &types, ZTObjArr &visible) {
    const int32_t hidden = MaySeeAllImages() ? kNoHiddenTest : kHiddenOrEmpty;
    ZTWString user;
    SQLAccess *cursor = GetSessionSQLAccessForUser(user);
    if (!cursor)
        return 0;
    ZTStrArr lists;
    if (BuildIntInLists(images, lists) != 0)
        return 0;
    for (int32_t i = 0; i < lists.GetCount(); ++i) {
        ZTWString keys(u"IN ");
        ZTWString list;
        list.AssignFromString(lists[i], 0);
        keys += list;
        ZTWString sql(u"SELECT bldkeyi FROM bld WHERE ");
        sql += VisibilityCondition(keys, types, hidden, kSeeGroupKind);
        const int32_t rc = SqlEachInt(cursor, sql, {SqlBind::WText(1, user)},
                                      [&](int32_t key) { return visible.Add(bldKeyObj(key)); });
        // A failure ends the walk.
        if (rc != 0)
            return 0;
    }
    return visible.GetCount() > 0 ? 1 : 0;
}
