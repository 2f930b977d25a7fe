/*
 * Connects a logo variant with the managers that hold its blob, thumbnail, image usages and logo.
 * Each operation builds a short-lived proxy from the variant's context and addresses the data by
 * keys derived from the variant's row. Writes mark the variant as touched only after the managers
 * have returned 0. GetImageKeys also fills the image-usage store as it reads.
 */
#include "managers/objects/LLogoVariant.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/bvwData.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/objects/LImageUse.h"
#include "managers/objects/LLogo.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/StoredBlob.h"
#include "managers/proxies/ThumbnailMgr.h"

namespace llogo_variant {

constexpr int32_t kImageUseStore = 4701;

} // namespace llogo_variant

int32_t LLogoVariant::GetThumbnailWithInfo(ZTBitMapRef &image, ZTBinary &info) {
    // The caller's previous image is let go before the manager is asked for the new one.
    image.Release();
    image.Detach();
    ThumbnailMgr thumbnails(m_context);
    return thumbnails.GetThumbnail(GetThumbnailKey(), 1, image, info, 1);
}

int32_t LLogoVariant::GetThumbnail(ZTBitMapRef &image) {
    image.Release();
    image.Detach();
    ThumbnailMgr thumbnails(m_context);
    return thumbnails.GetThumbnailBitmap(GetThumbnailKey(), 1, image, 1);
}

int32_t LLogoVariant::WriteBlobAndThumbnail(const ZTBinary &content, const ZTBitMapRef &image) {
    // Read once before the first write, so that content and thumbnail use the same mode: 0 in
    // state 3, otherwise 1.
    const int32_t mode = MayExist();
    ClientBlobMgr blobs(m_context);
    int32_t rc = blobs.WriteBlob(GetBlobKey(), content, mode);
    if (rc == 0) {
        ThumbnailMgr thumbnails(m_context);
        rc = thumbnails.SetSecondRegistryThumbnail(GetThumbnailKey(), image, mode);
    }
    // If the thumbnail fails, rc carries its code and Touch is skipped, but the content written
    // before it is not taken back.
    if (rc == 0)
        Touch();
    return rc;
}

int32_t LLogoVariant::WriteBlob(const ZTBinary &content) {
    ClientBlobMgr blobs(m_context);
    const int32_t rc = blobs.WriteBlob(GetBlobKey(), content, MayExist());
    if (rc == 0)
        Touch();
    return rc;
}

int32_t LLogoVariant::ReadBlobObject(ZTBlob &object) {
    const bloKeyObj key = GetBlobKey();
    // The read is handed over as a function because it can be needed twice: before and after the
    // blob is loaded.
    return ReadStoredBlob(m_context, key, object,
                          [&](ClientBlobMgr &blobs) { return blobs.ReadBlobObject(key, 1, object); });
}

int32_t LLogoVariant::ReadBlobBinary(ZTBinary &object) {
    const bloKeyObj key = GetBlobKey();
    return ReadStoredBlob(m_context, key, object,
                          [&](ClientBlobMgr &blobs) { return blobs.ReadBlobBytes(key, 1, object); });
}

int32_t LLogoVariant::GetImageKeys(ZTKeyArr &images) {
    images.FreeBlock();
    ZTObjArr rows;
    ClientBvwMgr usages(m_context);
    int32_t rc = usages.LoadByLogoVariant(m_key, rows);
    ObjectMgr store(m_context, llogo_variant::kImageUseStore);
    // A failed load leaves rc nonzero, so the loop is not entered and the code is returned with no
    // keys gathered.
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const bvwData *>(rows.GetAt(i));
        const bvwKeyObj key(row->bvwobjkeyi, row->bvwtyps, row->bvwkavkeyi, row->bvwbldkeyi);
        // Without a store nobody would own a new usage object: the key alone is reported.
        if (store.IsAttached() && !store.Find(key)) {
            auto *use = new LImageUse(m_context, *row);
            if (!use) {
                rc = ZTErr::ALLOCERR;
                break;
            }
            // The store takes the usage only when Add returns 0; after a failure it still belongs
            // to this method and is deleted here.
            if ((rc = store.Add(key, use)) != 0) {
                delete use;
                break;
            }
            // The new usage receives one reference for each the variant has at this moment: with a
            // count of 3, AddRef runs three times, with 0 not at all.
            for (int32_t n = 0; n < GetCount(); ++n)
                use->AddRef();
        }
        // Reached for usages already in the store as well, so the result does not depend on what
        // was cached.
        rc = images.Add(row->bvwbldkeyi);
    }
    return rc;
}

LLogo *LLogoVariant::GetLogo() const {
    // Key 0 means the variant has no logo, and the manager is not asked.
    if (m_row.lvalgokeyi == 0)
        return nullptr;
    ClientLogoMgr logos(m_context);
    return logos.GetLogo(GetLogoKey());
}

int32_t LLogoVariant::GetLogoClusterKey() const {
    const LLogo *logo = GetLogo();
    return logo ? logo->GetData().lgocltkeyi : 0;
}

const ZTObject *LLogoVariant::SelectedOwner() const {
    return GetLogo();
}
