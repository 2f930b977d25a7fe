// The raster objects' ways to their related objects through the raster manager.
#include "base/core/container/ZTObjArr.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/RasterMgr.h"

// The layout's key comes from the component's own row, and m_set picks the cache, so an editing
// component gets the editing layout.
RasterElement *RasterComponent::GetElementLayout() const {
    return RasterMgr(m_context).GetRasterElement(rafKeyObj(m_row.rkprafkeyi), m_set);
}

RasterElement *LRasterPageField::GetRasterElement() const {
    return RasterMgr(m_context).GetRasterElement(rafKeyObj(m_row.rfprafkeyi), m_set);
}

// Only components of this element are selected, since its own key is passed.
int32_t RasterElement::GetRasterComponents(ZTObjArr &keys) const {
    const int32_t rc = RasterMgr(m_context).SelectComponentsOfElement(m_key, keys, m_set);
    if (rc != 0)
        keys.Reset(0);
    return rc;
}

// The selector alone decides here: the element's key is not applied, so components of other
// elements in the same set can be returned too.
int32_t RasterElement::SelectRasterComponents(const ZTSelector2 &selector, ZTObjArr &keys) const {
    const int32_t rc = RasterMgr(m_context).SelectRasterComponents(selector, keys, m_set);
    if (rc != 0)
        keys.Reset(0);
    return rc;
}
