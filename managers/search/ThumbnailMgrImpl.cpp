/*
 * Hands out and records thumbnails kept as shared objects in one of two stores, and reads table
 * thn only for keys the chosen store lacks. The getters go through Registered to LoadThumbnail,
 * while LoadThumbnails fills a store in advance with one list request, so that later getters find
 * their objects there. An object that Register has accepted belongs to the store, and the pointers
 * passed around here are borrowed. SetThumbnail changes the registered object only and marks its
 * state for the later save.
 */
#include "managers/search/ThumbnailMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/thnData.h"
#include "managers/impl/IThnMgr.h"
#include "managers/impl/IObjectMgr.h"
#include "managers/search/LThumbnail.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"

namespace thumbnail_mgr {

constexpr int32_t kUnchanged = 1;
constexpr int32_t kModified = 2;
constexpr int32_t kNew = 3;

// Gives null alike for a missing store, an unknown key and an object of another class.
LThumbnail *FindIn(IObjectMgr *store, const thnKeyObj &key) {
    return store ? dynamic_cast<LThumbnail *>(store->Find(key)) : nullptr;
}

// The kind an object records is the registry flag it was made for, as 0 or 1.
int32_t KindOf(int32_t registry) {
    return registry == 0 ? 0 : 1;
}

// The row's key columns are those of the key asked for: a row that was not read (no session
// behind the table manager) leaves them cleared.
bool RowHasKey(const thnData &row, const thnKeyObj &key) {
    return row.thnobjkeyi == key.thnobjkeyi && row.thntyps == key.thntyps && row.thnkavkeyi == key.thnkavkeyi;
}

// Registers the object under its key; an object the store does not take is deleted.
int32_t Register(IObjectMgr *store, const thnKeyObj &key, LThumbnail *thumbnail) {
    if (!thumbnail)
        return ZTErr::ALLOCERR;
    if (!store) {
        delete thumbnail;
        return ZTErr::SQL_NOTIMPL;
    }
    const int32_t rc = store->Add(key, thumbnail);
    if (rc)
        delete thumbnail;
    return rc;
}

} // namespace thumbnail_mgr

using namespace thumbnail_mgr;

int32_t ThumbnailMgrImpl::Registered(const thnKeyObj &key, int32_t registry, LThumbnail *&thumbnail) {
    {
        // The inner block gives up this store reference before LoadThumbnail fetches its own.
        MgrRef<IObjectMgr> store(Registry(), StoreOf(registry));
        thumbnail = FindIn(store.operator->(), key);
    }
    if (thumbnail)
        return 0;
    return LoadThumbnail(key, registry, &thumbnail);
}

// The outputs are emptied first, so a failed load leaves nothing of an earlier picture in them.
// The default depends on the blob alone, and using it turns a load error into 0; without
// useDefault the caller gets the load's own code.
int32_t ThumbnailMgrImpl::GetThumbnail(const thnKeyObj &key, int32_t registry, ZTBitMapRef &bitmap, ZTBinary &blob,
                                       int32_t useDefault) {
    blob.Clear();
    RebindBitMapRef(bitmap, nullptr);
    LThumbnail *thumbnail = nullptr;
    int32_t rc = Registered(key, registry, thumbnail);
    if (rc == 0 && thumbnail)
        thumbnail->GetBitmapAndBlob(bitmap, blob);
    if (blob.IsEmpty() && useDefault) {
        LThumbnail::GetDefaultThumbnailAndBlob(bitmap, blob);
        rc = 0;
    }
    return rc;
}

int32_t ThumbnailMgrImpl::GetThumbnailBlob(const thnKeyObj &key, int32_t registry, ZTBinary &blob, int32_t useDefault) {
    blob.Clear();
    LThumbnail *thumbnail = nullptr;
    int32_t rc = Registered(key, registry, thumbnail);
    if (rc == 0 && thumbnail)
        thumbnail->GetBlob(blob);
    if (blob.IsEmpty() && useDefault) {
        // The default is fetched here as bitmap and blob together, so the unwanted bitmap goes
        // into a local and is let go at once.
        ZTBitMapRef ignored;
        LThumbnail::GetDefaultThumbnailAndBlob(ignored, blob);
        RebindBitMapRef(ignored, nullptr);
        rc = 0;
    }
    return rc;
}

int32_t ThumbnailMgrImpl::GetThumbnailBitmap(const thnKeyObj &key, int32_t registry, ZTBitMapRef &bitmap,
                                             int32_t useDefault) {
    RebindBitMapRef(bitmap, nullptr);
    LThumbnail *thumbnail = nullptr;
    int32_t rc = Registered(key, registry, thumbnail);
    if (rc == 0 && thumbnail)
        thumbnail->GetBitmap(bitmap);
    // Here the bitmap decides about the default, not the blob.
    if (bitmap.IsEmpty() && useDefault) {
        LThumbnail::GetDefaultThumbnail(bitmap);
        rc = 0;
    }
    return rc;
}

// The table is not read: a key the store lacks gets a fresh object, and the caller says through
// exists whether thn already has the row.
int32_t ThumbnailMgrImpl::SetThumbnail(const thnKeyObj &key, int32_t registry, const ZTBitMapRef &picture,
                                       int32_t exists) {
    MgrRef<IObjectMgr> store(Registry(), StoreOf(registry));
    LThumbnail *thumbnail = FindIn(store.operator->(), key);
    if (!thumbnail) {
        thumbnail = new LThumbnail(Registry(), key, KindOf(registry));
        // On failure Register has already deleted the object, so it must not be touched again.
        if (int32_t rc = Register(store.operator->(), key, thumbnail))
            return rc;
    }
    // Only an object without content takes a new state, ending at 2 when exists is nonzero and at
    // 3 otherwise. One that already has content keeps its state, and exists is then ignored.
    if (thumbnail->HasContent() == 0) {
        // A picture for a row still to be written: the saving managers update or insert it.
        thumbnail->SetContent(1);
        thumbnail->GetState().Change(kUnchanged);
        thumbnail->GetState().Change(exists ? kModified : kNew);
    }
    thumbnail->SetBitmap(picture);
    return 0;
}

int32_t ThumbnailMgrImpl::SetSecondRegistryThumbnail(const thnKeyObj &key, const ZTBitMapRef &picture, int32_t exists) {
    return SetThumbnail(key, 1, picture, exists);
}

void ThumbnailMgrImpl::SetDefaultThumbnail(const ZTBitMapRef &picture) {
    LThumbnail::SetDefaultThumbnail(picture);
}

void ThumbnailMgrImpl::GetDefaultThumbnail(ZTBitMapRef &picture) {
    LThumbnail::GetDefaultThumbnail(picture);
}

int32_t ThumbnailMgrImpl::LoadThumbnail(const thnKeyObj &key, int32_t registry, LThumbnail **out) {
    if (out)
        *out = nullptr;
    MgrRef<IObjectMgr> store(Registry(), StoreOf(registry));
    LThumbnail *thumbnail = FindIn(store.operator->(), key);
    if (!thumbnail) {
        MgrRef<IThnMgr> rows(Registry());
        if (!rows)
            return ZTErr::SQL_NOTIMPL;
        thnData row;
        int32_t rc = rows->LoadByKey(key, row);
        // Without the key check, a load that reports 0 but read nothing would register an empty
        // thumbnail.
        if (rc == 0 && !RowHasKey(row, key))
            rc = VESKNGERR_THN_NOT_IN_DB;
        if (rc)
            return rc;
        thumbnail = new LThumbnail(Registry(), row, KindOf(registry));
        if ((rc = Register(store.operator->(), key, thumbnail)) != 0)
            return rc;
    }
    if (out)
        *out = thumbnail;
    return 0;
}

// Collects the keys the store lacks, fetches their rows in one call and registers them. Entries
// that are not thnKeyObj are skipped, and a key for which no row comes back is not reported,
// unlike in LoadThumbnail. When a step fails, the thumbnails registered before it stay in the
// store.
int32_t ThumbnailMgrImpl::LoadThumbnails(const ZTObjArr &keys, int32_t registry) {
    MgrRef<IObjectMgr> store(Registry(), StoreOf(registry));
    ZTObjArr missing;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const thnKeyObj *>(keys.GetAt(i));
        if (key && !FindIn(store.operator->(), *key))
            rc = missing.Add(*key);
    }
    if (rc || missing.GetCount() == 0)
        return rc;
    MgrRef<IThnMgr> table(Registry());
    if (!table)
        return ZTErr::SQL_NOTIMPL;
    ZTObjArr rows;
    rc = table->LoadByKeyList(missing, rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = dynamic_cast<const thnData *>(rows.GetAt(i));
        if (!row)
            continue;
        const thnKeyObj key(row->thnobjkeyi, row->thntyps, row->thnkavkeyi);
        // A key listed twice brings its row once; a row already registered stays as it is.
        if (FindIn(store.operator->(), key))
            continue;
        rc = Register(store.operator->(), key, new LThumbnail(Registry(), *row, KindOf(registry)));
    }
    return rc;
}
