// One placed element layout found in a document: the page items that share one raster-instance
// number, the layout and raster field they came from, their united bounds and lowest page.
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTObject.h"
#include "datamodel/rafData.h"
#include "datamodel/rfpData.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class DocRasterElement : public ZTObject {
public:
    static constexpr int32_t kClassId = 9040;
    static constexpr int32_t kNoPage = 0x7FFFFFFF;

    DocRasterElement() = default;
    DocRasterElement(int32_t instance, const rafKeyObj &layout) : m_instance(instance), m_layoutKey(layout) {}
    DocRasterElement(const DocRasterElement &other) = delete;
    DocRasterElement &operator=(const DocRasterElement &other) = delete;
    ~DocRasterElement() override = default;

    int32_t GetClassId() const override { return kClassId; }
    // Every member; null when memory is short.
    ZTObject *Clone() const override;
    int32_t HashValue() const override { return m_instance; }

    // The first bounds taken as they are, later ones united with them.
    void AddBounds(const ZTRealRect &bounds);
    void LowerPage(int32_t page) {
        if (page < m_lowestPage)
            m_lowestPage = page;
    }

    int32_t m_instance = 0;
    rafKeyObj m_layoutKey;
    rfpKeyObj m_fieldKey;
    IxUIDRefList m_items;
    ZTRealRect m_bounds;
    int32_t m_lowestPage = kNoPage;
    bool m_hasBounds = false;
};
