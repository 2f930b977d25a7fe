#include "modules/picturesui/dialogs/PrintImagesViews.h"

namespace {

// OK and Cancel carry the framework's ids 0x602 and 0x603; the preview is the drawing area of
// one page, scaled to fit, a primitive view that draws what the dialog hands it (with the
// inline editor panel every custom control looks for).
constexpr const char kPrintImagesViews[] =
    "view 20083\n"
    "dialog 0xAD353 class 0xAD0F0 frame 0 0 420 300 text \"Print assets\"\n"
    "  statictext 0xAD51E frame 15 15 110 33 text \"Raster size\"\n"
    "  popup 0xAD51F frame 115 13 230 33\n"
    "  statictext 0xAD520 frame 15 45 110 63 text \"Page size\"\n"
    "  popup 0xAD521 frame 115 43 230 63\n"
    "  radiogroup 0xAD524 frame 15 75 230 145 text \"Orientation\"\n"
    "    radiobutton 0xAD526 frame 10 20 200 38 text \"Portrait\"\n"
    "    radiobutton 0xAD527 frame 10 42 200 60 text \"Landscape\"\n"
    "  checkbox 0xAD522 frame 15 155 230 173 text \"Print with original assets\"\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  panel 0xAD523 class 0xAD0EF frame 245 15 405 250\n"
    "  button 0x603 frame 230 265 310 285 text \"Cancel\"\n"
    "  button 0x602 frame 325 265 405 285 text \"OK\"\n";

} // namespace

const char *PrintImagesViewResources() {
    return kPrintImagesViews;
}
