// A logo variant (table lva): one version of a logo for a catalogue-variant type, with its
// stored description (blob type 3) and its thumbnail (type 0), held in the logo variant store
// (4652). The edition's own logo variant derives from it and overrides the three virtual
// operations of its own.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "datamodel/bloData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "datamodel/thnData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class LLogo;
class ZTBinary;
class ZTBitMapRef;
class ZTBlob;

class LLogoVariant : public TrackedObject<LLogoVariant, lvaKeyObj, lvaData, 4535> {
public:
    static constexpr int32_t kStoreId = 4652;
    static constexpr int16_t kBlobType = 3;
    static constexpr int16_t kThumbnailType = 0;

    LLogoVariant(ZTUnknown *context, const lvaData &row)
        : TrackedObject(context, lvaKeyObj(row.lvakeyi, row.lvakvtkeyi), row) {}
    LLogoVariant(const LLogoVariant &other) : TrackedObject(other) {}
    LLogoVariant &operator=(const LLogoVariant &) = delete;

    // The thumbnail from the editing cache, loaded when needed (a default image when none is
    // stored), with its stored bytes; the thumbnail manager's code.
    [[nodiscard]] virtual int32_t GetThumbnailWithInfo(ZTBitMapRef &image, ZTBinary &info);
    [[nodiscard]] virtual int32_t GetThumbnail(ZTBitMapRef &image);
    // The content and then the thumbnail (only when the content was stored); a new variant
    // writes them as new rows. Tracked, the variant is modified when both were stored. The
    // first error or 0.
    [[nodiscard]] virtual int32_t WriteBlobAndThumbnail(const ZTBinary &content, const ZTBitMapRef &image);

    // A differing row is taken and, tracked, marks the variant modified.
    void SetData(const lvaData &row) { SetRowTracked(row); }
    [[nodiscard]] int32_t WriteBlob(const ZTBinary &content);
    // The stored object, or its bytes, from the editing cache; a blob not cached yet is loaded
    // once and read again. The last code.
    [[nodiscard]] int32_t ReadBlobObject(ZTBlob &object);
    [[nodiscard]] int32_t ReadBlobBinary(ZTBinary &object);

    // The images the variant uses (bvwbldkeyi of its usage rows), in row order; usages not
    // cached yet are added to the image-usage store. The keys gathered before an error stay.
    [[nodiscard]] int32_t GetImageKeys(ZTKeyArr &images);

    lgoKeyObj GetLogoKey() const { return lgoKeyObj(m_row.lvalgokeyi); }
    // The cached logo, borrowed; null without one.
    LLogo *GetLogo() const;
    // The logo's cluster; 0 when the logo cannot be loaded.
    int32_t GetLogoClusterKey() const;

    // The logo selector tests the catalogue type of the variant's logo.
    const ZTObject *SelectedOwner() const override;

    bloKeyObj GetBlobKey() const { return bloKeyObj(m_row.lvakeyi, kBlobType, m_row.lvakvtkeyi); }
    thnKeyObj GetThumbnailKey() const { return thnKeyObj(m_row.lvakeyi, kThumbnailType, m_row.lvakvtkeyi); }

private:
    // 0 for a variant that is not stored yet (state 3), else 1.
    int32_t MayExist() const { return m_state.GetState() == 3 ? 0 : 1; }
};
