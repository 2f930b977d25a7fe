/*
 * Looks a colour up in constant tables: the type chooses the row and the kind the entry in it,
 * with a fallback for both, so the call cannot fail.
 */
#include "managers/objects/RasterCategoryColor.h"

namespace raster_category_color {

struct Rgb {
    uint16_t red, green, blue;
};

// Rows by type: 1 (and every unknown type), 2, 3, 4, 5, 7.
constexpr Rgb kDefault[3] = {{255, 255, 128}, {0, 0, 0}, {255, 255, 187}};
constexpr Rgb kType2[3] = {{255, 128, 128}, {0, 0, 0}, {255, 168, 168}};
constexpr Rgb kBlue[3] = {{125, 213, 255}, {0, 0, 0}, {193, 235, 255}};
constexpr Rgb kType4[3] = {{238, 238, 238}, {0, 0, 0}, {238, 238, 238}};

const Rgb *RowOf(int16_t type) {
    switch (type) {
    case 2:
        return kType2;
    case 3:
    case 5:
    case 7:
        return kBlue;
    case 4:
        return kType4;
    default:
        return kDefault;
    }
}

} // namespace raster_category_color

void GetRasterCategoryColor(int16_t type, int32_t kind, uint16_t &red, uint16_t &green, uint16_t &blue) {
    // The kind is checked before it serves as an index, as a row has three entries. Type 3 with
    // kind 2 gives 193, 235, 255.
    const raster_category_color::Rgb &c = raster_category_color::RowOf(type)[kind >= 0 && kind <= 2 ? kind : 0];
    red = c.red;
    green = c.green;
    blue = c.blue;
}
