/*
 * Sets a page item's fill by gathering swatch and tint in an attribute value and putting both into
 * the document in one call, so a failure while gathering leaves the item unchanged.
 */
#include "host/core/InLayObjUtils.h"

#include "host/values/graphics/InGraphicAttribute.h"

namespace in_lay_obj_utils_attributes {

// A nonzero none flag wins over the name, which is then ignored.
int32_t SetFill(InGraphicAttribute &attributes, const ZTWString &name, int16_t none) {
    if (none != 0)
        return attributes.SetFillColor(ZTWString(u"None"));
    return InLayObjUtils::SetNamedColor(attributes, name, 0);
}

} // namespace in_lay_obj_utils_attributes

int32_t InLayObjUtils::SetFillColor(const IxUIDRef &item, const ZTWString &name, int16_t none, double tint) {
    InGraphicAttribute attributes;
    if (const int32_t rc = in_lay_obj_utils_attributes::SetFill(attributes, name, none); rc != 0)
        return rc;
    // The attribute takes a percentage: a tint of 0.25 goes in as 25.
    if (const int32_t rc = attributes.SetFillTint(tint * 100.0); rc != 0)
        return rc;
    if (attributes.IsEmpty())
        return 0;
    return InGraphicAttribute::PutIntoDoc(item, attributes, nullptr, nullptr);
}
