#include "managers/domain/image/BlobMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/bloData.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/objects/LBlob.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"

#include <map>
#include <set>
#include <utility>

int32_t BlobMgrImpl::SelectBlobs(const ZTSelector2 &selector, int32_t edit, ZTObjArr &keys, int32_t sort) {
    return ObjectMgr(Registry(), CacheOf(edit)).Select(selector, keys, sort);
}

int32_t BlobMgrImpl::GetBlob(const bloKeyObj &key, int32_t edit, LBlob **out) {
    if (out)
        *out = nullptr;
    ObjectMgr cache(Registry(), CacheOf(edit));
    auto *blob = dynamic_cast<LBlob *>(cache.Find(key));
    if (!blob) {
        bloData row;
        int32_t rc = ClientBloMgr(Registry()).LoadByKey(key, row);
        if (rc == VESKNGERR_BLO_NOT_IN_DB)
            return VESKNGERR_BLO_NOTFOUND;
        if (rc)
            return rc;
        blob = new LBlob(Registry(), row, edit ? 1 : 0);
        if (!blob)
            return ZTErr::ALLOCERR;
        rc = cache.Add(blob->GetKey(), blob);
        if (rc) {
            delete blob;
            return rc;
        }
    }
    if (out)
        *out = blob;
    return 0;
}

LBlob *BlobMgrImpl::GetBlobObject(const bloKeyObj &key, int32_t edit) {
    LBlob *blob = nullptr;
    return GetBlob(key, edit, &blob) == 0 ? blob : nullptr;
}

int32_t BlobMgrImpl::LoadBlobs(const ZTObjArr &keys, int32_t edit) {
    ObjectMgr cache(Registry(), CacheOf(edit));
    // The keys the cache lacks, by kind of content.
    std::map<int16_t, std::set<std::pair<int32_t, int32_t>>> wanted;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const bloKeyObj *>(keys.GetAt(i));
        if (key && !cache.Find(*key))
            wanted[key->blotyps].insert({key->bloobjkeyi, key->blokavkeyi});
    }
    ClientBloMgr rows(Registry());
    for (const auto &[type, pairs] : wanted) {
        ZTKeyArr objects, variants;
        for (const auto &[object, variant] : pairs) {
            if (const int32_t rc = objects.AddUnique(object))
                return rc;
            if (const int32_t rc = variants.AddUnique(variant))
                return rc;
        }
        ZTObjArr found;
        if (const int32_t rc = rows.LoadByObjectsAndVariants(type, objects, variants, found))
            return rc;
        for (int32_t i = 0; i < found.GetCount(); ++i) {
            const auto *row = dynamic_cast<const bloData *>(found.GetAt(i));
            // The query matches every object with every variant: only the keys asked for count.
            if (!row || !pairs.contains({row->bloobjkeyi, row->blokavkeyi}))
                continue;
            const bloKeyObj key(row->bloobjkeyi, row->blotyps, row->blokavkeyi);
            if (cache.Find(key))
                continue;
            auto *blob = new LBlob(Registry(), *row, edit ? 1 : 0);
            if (!blob)
                return ZTErr::ALLOCERR;
            if (const int32_t rc = cache.Add(blob->GetKey(), blob)) {
                delete blob;
                return rc;
            }
        }
    }
    return 0;
}

int32_t BlobMgrImpl::ReadBlobBytes(const bloKeyObj &key, int32_t edit, ZTBinary &target) {
    LBlob *blob = nullptr;
    const int32_t rc = GetBlob(key, edit, &blob);
    if (rc)
        return rc;
    return blob ? blob->GetBinary(target) : VESKNGERR_BLO_NOTFOUND;
}

int32_t BlobMgrImpl::ReadBlobObject(const bloKeyObj &key, int32_t edit, ZTBlob &target) {
    LBlob *blob = nullptr;
    const int32_t rc = GetBlob(key, edit, &blob);
    if (rc)
        return rc;
    return blob ? blob->ReadObject(target) : VESKNGERR_BLO_NOTFOUND;
}

int32_t BlobMgrImpl::WriteBlob(const bloKeyObj &key, const ZTBinary &bytes, int32_t modified) {
    bloData row;
    row.bloobjkeyi = key.bloobjkeyi;
    row.blotyps = key.blotyps;
    row.blokavkeyi = key.blokavkeyi;
    row.bloblob = bytes;

    ObjectMgr cache(Registry(), kEditCache);
    if (auto *cached = dynamic_cast<LBlob *>(cache.Find(key))) {
        // Equal bytes change nothing; different ones mark a blob that came from a row modified.
        cached->SetData(row);
        return 0;
    }
    auto *blob = new LBlob(Registry(), row, 1);
    if (!blob)
        return ZTErr::ALLOCERR;
    const int32_t rc = cache.Add(blob->GetKey(), blob);
    if (rc) {
        delete blob;
        return rc;
    }
    // A row that may already be stored is updated by the saver, a new one inserted.
    blob->State().Change(modified ? 2 : 3);
    return 0;
}

int32_t BlobMgrImpl::WriteObject(ZTBlob &object, ZTBinary &target) {
    return WriteObjectToBlobMode(object, GetCompression(), target);
}

int32_t BlobMgrImpl::GetCompression() {
    if (!m_settingUnread)
        return m_compression;
    ZTWConfig *section = nullptr;
    if (ClientCentralConfigMgr(Registry()).GetSection("VESK", section, 0) == 0 && section) {
        int32_t value = 0;
        section->SetSectionA("Admin", 0);
        section->GetLong("BlobCompression", value, 0);
        m_compression = value;
        m_settingUnread = 0;
    }
    return m_compression;
}
