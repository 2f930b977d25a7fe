// A proof remark on a document page or a component (table kor), held in the correction store
// (4653), and the selector of the corrections of a page or of an element's components.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class Correction : public TrackedObject<Correction, korKeyObj, korData, 4536> {
public:
    Correction(ZTUnknown *context, const korData &row)
        : TrackedObject(context, korKeyObj(row.korkeyi, row.korsdskeyi), row) {}
};

class CorrectionSelector : public ZTSelector2 {
public:
    // The corrections of an element's components (type 180), in the element's variant or
    // valid in all.
    CorrectionSelector(const proKeyObj &element, const ZTObjArr &components);
    // The corrections of a document page (type 160) in a variant or valid in all.
    CorrectionSelector(int32_t dvakeyi, int32_t kavkeyi) : m_dvakeyi(dvakeyi), m_kavkeyi(kavkeyi) {}

    int32_t Match(const ZTObject *obj) const override;
    // By mark number, then key.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    void SetIncludeDeleted(int32_t flag) { m_includeDeleted = flag; }

private:
    int32_t m_dvakeyi = 0;
    int32_t m_kavkeyi = 0;
    proKeyObj m_element;
    ZTObjArr m_components;
    int32_t m_includeDeleted = 0;
};
