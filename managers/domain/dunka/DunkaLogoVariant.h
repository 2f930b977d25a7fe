// A logo variant of the Dunka edition: a product logo variant that also knows the reference
// type with which it was found, its visibility and catalogue type, and whether its thumbnail
// lies under its own computed key (lva key times 10 plus the reference type, type 6).
#pragma once

#include "datamodel/ktyData.h"
#include "datamodel/thnData.h"
#include "managers/objects/LLogoVariant.h"

#include <cstdint>

class DunkaLogoVariant : public LLogoVariant {
public:
    static constexpr int32_t kClassId = 4580;
    static constexpr int32_t kStoreId = 4696;
    static constexpr int16_t kOwnThumbnailType = 6;

    DunkaLogoVariant(ZTUnknown *context, const lvaData &row, int32_t ownThumbnail, int32_t referenceType,
                     int32_t visibility, const ktyKeyObj &catalogType);
    DunkaLogoVariant(const DunkaLogoVariant &other);
    DunkaLogoVariant &operator=(const DunkaLogoVariant &) = delete;
    ~DunkaLogoVariant() override;

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override { return new DunkaLogoVariant(*this); }

    // With an own thumbnail, the one under the computed key; else the product variant's.
    [[nodiscard]] int32_t GetThumbnail(ZTBitMapRef &image) override;
    // With an own thumbnail, the content under the lva key and then the thumbnail under the
    // computed key, the variant modified when both were stored; else as the product variant.
    // The first error.
    [[nodiscard]] int32_t WriteBlobAndThumbnail(const ZTBinary &content, const ZTBitMapRef &image) override;

    int32_t HasOwnThumbnail() const { return m_ownThumbnail; }
    int32_t GetReferenceType() const { return m_referenceType; }
    int32_t GetVisibility() const { return m_visibility; }
    const ktyKeyObj &GetCatalogTypeKey() const { return m_catalogType; }
    thnKeyObj GetOwnThumbnailKey() const {
        return thnKeyObj(m_row.lvakeyi * 10 + m_referenceType, kOwnThumbnailType, 0);
    }

    // Once the variant is known to be a row of lva: its thumbnail is the row's.
    void SetStoredRow(int16_t version, int16_t special);

private:
    int32_t m_ownThumbnail;
    int32_t m_referenceType;
    int32_t m_visibility;
    ktyKeyObj m_catalogType;
};
