#include "modules/raster/palettes/RasterPaletteViews.h"

namespace {

// The element layouts: five actions and the two toggles at the right, then the tree, the
// preview and the category list, each below a split bar.
constexpr const char kRasterPaletteViews[] =
    "view 30059\n"
    "panel 0xAD503 class 0xAD003 frame 0 0 340 460 text \"Element layouts\"\n"
    "  imagebutton 0xAD515 frame 0 0 22 22\n"
    "  imagebutton 0xAD516 frame 23 0 45 22\n"
    "  imagebutton 0xAD517 frame 46 0 68 22\n"
    "  imagebutton 0xAD518 frame 69 0 91 22\n"
    "  imagebutton 0xAD519 frame 92 0 114 22\n"
    "  imagebutton 0xAD51C frame 261 0 283 22\n"
    "  imagebutton 0xAD51B frame 298 0 320 22\n"
    "  panel 0xAD51A class 0xAD0FA frame 0 24 340 224\n"
    "  splitbar 0xAD51D frame 0 224 340 230\n"
    "  panel 0xAD51F class 0xAD0EF frame 0 230 340 336\n"
    "  splitbar 0xAD51E frame 0 336 340 342\n"
    "  panel 0xAD520 class 0xAD001 frame 0 342 340 460\n"
    // The page layouts: nine actions and the field-list toggle, the tree above the field list.
    "view 30061\n"
    "panel 0xAD505 class 0xAD003 frame 0 0 320 420 text \"Page layouts\"\n"
    "  imagebutton 0xAD534 frame 0 0 22 22\n"
    "  imagebutton 0xAD535 frame 23 0 45 22\n"
    "  imagebutton 0xAD536 frame 46 0 68 22\n"
    "  imagebutton 0xAD537 frame 69 0 91 22\n"
    "  imagebutton 0xAD538 frame 92 0 114 22\n"
    "  imagebutton 0xAD539 frame 115 0 137 22\n"
    "  imagebutton 0xAD53D frame 138 0 160 22\n"
    "  imagebutton 0xAD53C frame 161 0 183 22\n"
    "  imagebutton 0xAD53A frame 184 0 206 22\n"
    "  imagebutton 0xAD540 frame 287 0 309 22\n"
    "  panel 0xAD53B class 0xAD0FA frame 0 23 320 223\n"
    "  splitbar 0xAD53E frame 0 223 320 229\n"
    "  panel 0xAD53F class 0xAD001 frame 0 229 320 420\n";

} // namespace

const char *RasterPaletteViewResources() {
    return kRasterPaletteViews;
}
