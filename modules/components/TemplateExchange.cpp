/*
 * Converts points to fixed point and carries a template's layout, preview and image keys over to a
 * component, one write after another up to the first error.
 */
#include "modules/components/TemplateExchange.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/LComponent.h"

namespace template_exchange {

int32_t ToFixed(double points) {
    const double scaled = points * 65536.0;
    // The cast cuts towards zero, so the half takes the sign of the value: -1.6 becomes -2.1 and
    // then -2.
    return static_cast<int32_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
}

int32_t WriteFromTemplate(LComponent &component, const ZTBinary &bytes, int32_t checksum, const ZTBitMapRef &preview,
                          CompTemplate &found) {
    if (const int32_t rc = component.WriteLayoutBlob(bytes, checksum, 0); rc != 0)
        return rc;
    // Without a preview no thumbnail is written, but the image keys are still set.
    if (!preview.IsEmpty())
        if (const int32_t rc = component.WriteThumbnail(preview); rc != 0)
            return rc;
    ZTKeyArr images;
    if (const int32_t rc = found.GetImageKeys(images); rc != 0)
        return rc;
    return component.SetImageKeys(images);
}

} // namespace template_exchange
