#include "modules/raster/editors/RasterEditorViews.h"

namespace {

// The page-layout dialog: title and page type above the flag, the field list, then Apply,
// Cancel and OK along the bottom.
constexpr const char kRasterEditorViews[] =
    "view 20031\n"
    "dialog 0xAD31F class 0xAD0F0 frame 0 0 460 400 text \"Edit page layout\"\n"
    "  statictext 0xAD515 frame 15 15 110 35 text \"Title\"\n"
    "  edit 0xAD516 frame 115 15 445 35\n"
    "  statictext 0xAD517 frame 15 45 110 65 text \"Page type\"\n"
    "  popup 0xAD518 frame 115 45 445 65\n"
    "  checkbox 0xAD519 frame 15 75 445 95 text \"Apply element layouts of page layout\"\n"
    "  panel 0xAD51A class 0xAD001 frame 15 105 445 350\n"
    "  button 0xAD51B frame 15 365 95 385 text \"Apply\"\n"
    "  button 0x603 frame 275 365 355 385 text \"Cancel\"\n"
    "  button 0x602 frame 365 365 445 385 text \"OK\"\n";

} // namespace

const char *RasterEditorViewResources() {
    return kRasterEditorViews;
}
