// One placed raster component found in a document: the page items that share one
// layout-instance number, with the component template or raster component they came from.
#pragma once

#include "base/core/object/ZTObject.h"
#include "datamodel/kypData.h"
#include "datamodel/rkpData.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class ZTBitMapRef;

class DocRasterCategory : public ZTObject {
public:
    static constexpr int32_t kClassId = 9037;

    // Colour states: text, picture or logo, layout object, anything else.
    static constexpr int32_t kStateText = 0;
    static constexpr int32_t kStateAsset = 1;
    static constexpr int32_t kStateLayObj = 2;
    static constexpr int32_t kStateOther = 3;

    DocRasterCategory() = default;
    DocRasterCategory(const DocRasterCategory &other) = delete;
    DocRasterCategory &operator=(const DocRasterCategory &other) = delete;
    ~DocRasterCategory() override = default;

    int32_t GetClassId() const override { return kClassId; }
    // Every member; null when memory is short.
    ZTObject *Clone() const override;
    // The template key's when there is one, else the raster component key's.
    int32_t HashValue() const override;

    // The state's colour on every member of the items while they are drawn as a JPEG image into
    // the bitmap; the members' own fills come back whatever happened. 0 or the first error.
    [[nodiscard]] int32_t CreatePreview(ZTBitMapRef &bitmap) const;
    // The swatch name of a colour state.
    static const char16_t *StateColorName(int32_t state);
    // The colour state of a component-template kind (kyptyps).
    [[nodiscard]] static int32_t StateOfTemplateKind(int16_t kind);

    kypKeyObj m_templateKey;
    rkpKeyObj m_componentKey;
    IxUIDRefList m_items;
    int32_t m_templateValue = 0;
    int32_t m_categoryKey = 0;
    int32_t m_zPosition = 0;
    int32_t m_instance = 0;
    int32_t m_colorState = 0;
};
