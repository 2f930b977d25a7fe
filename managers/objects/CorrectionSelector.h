#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTSelector2.h"
#include "datamodel/dvaData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "managers/values/ValueObject.h"

#include <cstdint>

class ZTUnknown;

class CorrectionSelector : public ZTSelector2 {
public:
    // The corrections of a document page (type 160) in a variant or valid in all.
    CorrectionSelector(const dvaKeyObj &page, const kavKeyObj &variant)
        : m_page(page.dvakeyi), m_variant(variant.kavkeyi) {}
    // The corrections of an element's components (type 180), in the element's variant or
    // valid in all.
    CorrectionSelector(const proKeyObj &element, const ZTObjArr &components);

    int32_t Match(const ZTObject *obj) const override;
    // By mark number, then key.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    void SetIncludeDeleted(int32_t flag) { m_includeDeleted = flag; }

private:
    dvaKeyObj m_page;
    kavKeyObj m_variant;
    proKeyObj m_element;
    ZTObjArr m_components;
    int32_t m_includeDeleted = 0;
};

// The keys of the cached corrections of the element's components, by mark number, deleted ones
// only when asked for; 1 when the element cannot be found (out left empty), else the result.
[[nodiscard]] int32_t SelectElementCorrections(ZTUnknown *context, const proKeyObj &element,
                                               int32_t includeDeleted, ZTObjArr &out, int32_t &missing);
