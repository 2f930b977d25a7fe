#include "managers/domain/lifecycle/CreateCatalogObjMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/pavData.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ValueObject.h"

namespace create_catalog_obj_mgr_impl {

// One use less of the stored object; without uses it leaves the store, which destroys it.
void TakeBackUse(ZTUnknown *context, int32_t storeId, const ZTObject &key) {
    ObjectMgr store(context, storeId);
    if (auto *found = dynamic_cast<ZTUnknown *>(store.Find(key)))
        if (found->DecrementCount(1))
            store.Remove(key);
}

// The catalogue or variant of a row counts one more use, and the row's index is noted so that
// a later failure can take it back. A failing note takes the use back at once.
template <class Object, class Row, class Key>
int32_t CountRow(ZTUnknown *context, const Row &row, const Key &key, int32_t index, ZTKeyArr &counted) {
    int32_t rc = FindOrAddToStore(context, Object::kCacheId, key, 1, [&] { return new Object(context, row); });
    if (rc == 0 && (rc = counted.Add(index)) != 0)
        TakeBackUse(context, Object::kCacheId, key);
    return rc;
}

int32_t FilePagination(ZTUnknown *context, const pavData &row, int32_t index, ZTKeyArr &counted) {
    auto *catalog = dynamic_cast<Catalog *>(ObjectMgr(context, Catalog::kCacheId).Find(katKeyObj(row.pavkatkeyi)));
    if (!catalog)
        return 0;
    const int32_t rc = counted.Add(index);
    return rc ? rc : catalog->AddPaginationVariant(row.pavkeyi, row.pavbezc);
}

} // namespace create_catalog_obj_mgr_impl

using namespace create_catalog_obj_mgr_impl;

int32_t CreateCatalogObjMgrImpl::CreateObjects(const ZTObjArr &rows, int32_t option) {
    ZTUnknown *context = Registry();
    ZTKeyArr counted;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const ZTObject *row = rows.GetAt(i);
        switch (row->GetClassId()) {
        case katData::kClassId: {
            const auto &kat = static_cast<const katData &>(*row);
            rc = CountRow<Catalog>(context, kat, katKeyObj(kat.katkeyi), i, counted);
            break;
        }
        case kavData::kClassId: {
            const auto &kav = static_cast<const kavData &>(*row);
            rc = CountRow<CatalogVariant>(context, kav, kavKeyObj(kav.kavkeyi), i, counted);
            break;
        }
        case pavData::kClassId:
            rc = FilePagination(context, static_cast<const pavData &>(*row), i, counted);
            break;
        default:
            break;
        }
    }
    if (rc)
        ReleaseCreatedObjects(rows, option, counted);
    return rc;
}

void CreateCatalogObjMgrImpl::ReleaseCreatedObjects(const ZTObjArr &rows, int32_t, const ZTKeyArr &indexes) {
    for (int32_t i = 0; i < indexes.GetCount(); ++i) {
        const int32_t index = indexes.GetAt(i);
        if (index < 0 || index >= rows.GetCount())
            continue;
        const ZTObject *row = rows.GetAt(index);
        if (row->GetClassId() == katData::kClassId)
            TakeBackUse(Registry(), Catalog::kCacheId, katKeyObj(static_cast<const katData *>(row)->katkeyi));
        else if (row->GetClassId() == kavData::kClassId)
            TakeBackUse(Registry(), CatalogVariant::kCacheId, kavKeyObj(static_cast<const kavData *>(row)->kavkeyi));
    }
}
