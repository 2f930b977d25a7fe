// The thumbnails of the logo palette: the variants of one logo for one project variant type, each
// with its picture, its name (with the variant type for a variant of one type) and a marker for a
// variant that is not to be used any more.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTImageListData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lgoData.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"

#include <cstdint>

class IxImageListItem;
class IModuleApp;

class LogoImageListData : public ZTImageListData {
public:
    explicit LogoImageListData(IModuleApp *app);
    ~LogoImageListData() override;
    LogoImageListData(const LogoImageListData &) = delete;
    LogoImageListData &operator=(const LogoImageListData &) = delete;

    int32_t GetCount() override { return m_variants.GetCount(); }
    int32_t GetKeyAt(int32_t index) override { return index; }
    int32_t GetIndexOf(int32_t key) override { return key; }
    // The one item object, refilled for every call.
    ZTDrawPrimitive *GetItem(int32_t index) override;
    uint16_t GetCellWidth() override { return m_width; }
    uint16_t GetCellHeight() override { return m_height; }
    void SetThumbSize(int16_t size) { m_width = m_height = static_cast<uint16_t>(size); }

    // Nothing for the same type and logo unless forced. A selection of variants of one type
    // follows the new type; common variants stay selected.
    [[nodiscard]] int32_t Load(const kvtKeyObj &variantType, const lgoKeyObj &logo, int32_t force);
    // The selected variants (lvaKeyObj); 1 when there is one.
    [[nodiscard]] int32_t GetSelected(ZTObjArr &keys);
    // Only the listed keys are selected; nothing when the selection is already these keys.
    void Select(const ZTObjArr &keys);

    const ZTObjArr &GetVariants() const { return m_variants; }
    const kvtKeyObj &GetVariantType() const { return m_variantType; }
    const lgoKeyObj &GetLogo() const { return m_logo; }

private:
    IModuleApp *m_app;
    uint16_t m_width = 100;
    uint16_t m_height = 100;
    IxImageListItem *m_item = nullptr;
    kvtKeyObj m_variantType;
    lgoKeyObj m_logo;
    ZTObjArr m_variants;
    ZTBitMapRef m_picture;
};
