#include "host/core/InLayObjUtils.h"

#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InGraphicAttribute.h"

namespace in_lay_obj_utils_attributes {

struct ProcessColour {
    const char16_t *given;
    const char16_t *swatch;
    double c, m, y, k;
};

// The process inks by their short names, as the document's process swatches are named.
constexpr ProcessColour kProcessColours[] = {
    {u"Cyan", u"C=100 M=0 Y=0 K=0", 1, 0, 0, 0},
    {u"Magenta", u"C=0 M=100 Y=0 K=0", 0, 1, 0, 0},
    {u"Yellow", u"C=0 M=0 Y=100 K=0", 0, 0, 1, 0},
    {u"Black", u"C=0 M=0 Y=0 K=100", 0, 0, 0, 1},
};

int32_t SetFill(InGraphicAttribute &attributes, const ZTWString &name, int16_t none) {
    if (none != 0)
        return attributes.SetFillColor(ZTWString(u"None"));
    for (const ProcessColour &p : kProcessColours) {
        if (name != ZTWString(p.given))
            continue;
        InColorData data;
        data.SetColorSpace(InColorData::kSpaceCMYK);
        for (const double v : {p.c, p.m, p.y, p.k})
            if (const int32_t rc = data.AddValue(v); rc != 0)
                return rc;
        return attributes.SetFillColor(ZTWString(p.swatch), data);
    }
    return attributes.SetFillColor(name);
}

} // namespace in_lay_obj_utils_attributes

int32_t InLayObjUtils::SetFillColor(const IxUIDRef &item, const ZTWString &name, int16_t none, double tint) {
    InGraphicAttribute attributes;
    if (const int32_t rc = in_lay_obj_utils_attributes::SetFill(attributes, name, none); rc != 0)
        return rc;
    if (const int32_t rc = attributes.SetFillTint(tint * 100.0); rc != 0)
        return rc;
    if (attributes.IsEmpty())
        return 0;
    return InGraphicAttribute::PutIntoDoc(item, attributes, nullptr, nullptr);
}
