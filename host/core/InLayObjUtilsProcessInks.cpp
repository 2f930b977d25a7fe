/*
 * Sets a stroke or fill colour by name. The four process ink names are turned into the matching
 * swatch name with CMYK values; other names are passed on alone, without colour data.
 */
#include "host/core/InLayObjUtils.h"

#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InGraphicAttribute.h"

namespace in_lay_obj_utils_process_inks {

struct ProcessInk {
    const char16_t *given;
    const char16_t *swatch;
    double c, m, y, k;
};

// The process inks by their short names, as the document's process swatches are named.
constexpr ProcessInk kProcessInks[] = {
    {u"Cyan", u"C=100 M=0 Y=0 K=0", 1, 0, 0, 0},
    {u"Magenta", u"C=0 M=100 Y=0 K=0", 0, 1, 0, 0},
    {u"Yellow", u"C=0 M=0 Y=100 K=0", 0, 0, 1, 0},
    {u"Black", u"C=0 M=0 Y=0 K=100", 0, 0, 0, 1},
};

} // namespace in_lay_obj_utils_process_inks

// Only a stroke value of 1 sets the stroke; every other value sets the fill.
int32_t InLayObjUtils::SetNamedColor(InGraphicAttribute &attributes, const ZTWString &name, int32_t stroke) {
    using in_lay_obj_utils_process_inks::kProcessInks;
    for (const auto &ink : kProcessInks) {
        if (name != ZTWString(ink.given))
            continue;
        InColorData data;
        data.SetColorSpace(InColorData::kSpaceCMYK);
        // The values go in one after another, so the order must stay c, m, y, k. Cyan gives the
        // swatch C=100 M=0 Y=0 K=0 with the values 1, 0, 0, 0, which are parts of one and not
        // percentages.
        for (const double v : {ink.c, ink.m, ink.y, ink.k})
            if (const int32_t rc = data.AddValue(v); rc != 0)
                return rc;
        const ZTWString swatch(ink.swatch);
        return stroke == 1 ? attributes.SetStrokeColor(swatch, data) : attributes.SetFillColor(swatch, data);
    }
    return stroke == 1 ? attributes.SetStrokeColor(name) : attributes.SetFillColor(name);
}
