// What the element-layouts palette's preview draws of an element layout: each raster component's
// frame in stacking order, filled with its category's colour and labelled with the category and
// its number, inside the bounds of them all.
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/rafData.h"

#include <cstdint>
#include <vector>

class DataModelFactory;

struct PreviewPart {
    int32_t component = 0;
    // The frame in points, and the frame 1 point inside it that is filled and labelled.
    ZTRealRect frame;
    ZTRealRect inner;
    uint16_t red = 0, green = 0, blue = 0;
    // Category name and the component's number: "beta (2)".
    ZTWString text;
};

// The parts of the element layout's components (edit flag as the raster manager's); the bounds
// unite their frames. A component that cannot be read stops with 0xE0057; one whose category
// cannot be read is drawn as a text category without a name.
[[nodiscard]] int32_t BuildElementLayoutPreview(DataModelFactory *factory, const rafKeyObj &layout, int32_t edit,
                                                std::vector<PreviewPart> &parts, ZTRealRect &bounds);
