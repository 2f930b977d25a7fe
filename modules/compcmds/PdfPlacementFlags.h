// The PDF crop mode and transparency a new picture box takes from the pictures module.
#pragma once

#include <cstdint>

#include "app/contracts/IModPict.h"
#include "ix/objects/IxBox.h"

namespace pdf_placement_flags {

constexpr int32_t kPdfCrop = 12;
constexpr int32_t kPdfTransparency = 13;

[[nodiscard]] inline int32_t Apply(const IModPict &pictures, IxBox &box) {
    const int16_t crop = static_cast<int16_t>(pictures.GetPdfCrop());
    const int16_t transparency = static_cast<int16_t>(pictures.GetPdfTransparency());
    if (const int32_t rc = box.SetFlag(kPdfCrop, &crop))
        return rc;
    return box.SetFlag(kPdfTransparency, &transparency);
}

} // namespace pdf_placement_flags
