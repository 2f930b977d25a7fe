/*
 * Sends a variant's thumbnail and content through the product variant's handling or, while
 * m_ownThumbnail is set, stores the thumbnail under a key computed from lva key and reference
 * type. Copies keep that choice. SetStoredRow switches a variant to the product handling, and
 * nothing here switches it back.
 */
#include "managers/domain/dunka/DunkaLogoVariant.h"

#include "base/geometry/bitmap/ZTBitMap.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ThumbnailMgr.h"

DunkaLogoVariant::DunkaLogoVariant(ZTUnknown *context, const lvaData &row, int32_t ownThumbnail, int32_t referenceType,
                                   int32_t visibility, const ktyKeyObj &catalogType)
    : LLogoVariant(context, row), m_ownThumbnail(ownThumbnail), m_referenceType(referenceType),
      m_visibility(visibility), m_catalogType(catalogType) {}

DunkaLogoVariant::DunkaLogoVariant(const DunkaLogoVariant &other)
    : LLogoVariant(other), m_ownThumbnail(other.m_ownThumbnail), m_referenceType(other.m_referenceType),
      m_visibility(other.m_visibility), m_catalogType(other.m_catalogType) {}

DunkaLogoVariant::~DunkaLogoVariant() = default;

int32_t DunkaLogoVariant::GetThumbnail(ZTBitMapRef &image) {
    if (!m_ownThumbnail)
        return LLogoVariant::GetThumbnail(image);
    image.Release();
    image.Detach();
    ThumbnailMgr thumbnails(m_context);
    // Lva key 120 with reference type 3 reads thumbnail key 1203.
    return thumbnails.GetThumbnailBitmap(GetOwnThumbnailKey(), 1, image, 1);
}

int32_t DunkaLogoVariant::WriteBlobAndThumbnail(const ZTBinary &content, const ZTBitMapRef &image) {
    if (!m_ownThumbnail)
        return LLogoVariant::WriteBlobAndThumbnail(content, image);
    // A new variant writes both as new rows; a tracked one is modified only once both are stored.
    const int32_t exists = GetState() == 3 ? 0 : 1;
    int32_t rc = ClientBlobMgr(m_context).WriteBlob(GetBlobKey(), content, exists);
    // Skipped when the content failed, so its error is returned; if this write fails, the content
    // written before is not taken back here.
    if (rc == 0)
        rc = ThumbnailMgr(m_context).SetSecondRegistryThumbnail(GetOwnThumbnailKey(), image, exists);
    if (rc == 0)
        Touch();
    return rc;
}

void DunkaLogoVariant::SetStoredRow(int16_t version, int16_t special) {
    m_row.lvavnrs = version;
    m_row.lvaspes = special;
    // Cleared together with the reference type: with -1, lva key 120 would compute 1199, outside
    // its own range from 1200.
    m_ownThumbnail = 0;
    m_referenceType = -1;
}
