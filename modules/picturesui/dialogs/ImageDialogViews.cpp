#include "modules/picturesui/dialogs/ImageDialogViews.h"

namespace {

// OK and Cancel carry the framework's ids 0x602 and 0x603; the preview is the plug-in's image
// view (class 0xAD0FC).
constexpr const char kImageDialogViews[] =
    // Check-in: the preview beside the choice, the file type below it.
    "view 20013\n"
    "dialog 0xAD30D class 0xAD0F0 frame 0 0 520 240 text \"Check-in asset\"\n"
    "  panel 0xAD515 class 0xAD0FC frame 15 15 135 135\n"
    "  radiogroup 0xAD514 frame 150 10 505 70\n"
    "    radiobutton 0xAD516 frame 5 5 350 25 text \"Replace original\"\n"
    "    radiobutton 0xAD517 frame 5 32 350 52 text \"As new asset variant\"\n"
    "  checkbox 0xAD518 frame 150 80 505 100 text \"Delete placeholder flag\"\n"
    "  checkbox 0xAD519 frame 150 105 505 125 text \"Fill component in document with the new variant\"\n"
    "  statictext 0xAD51A frame 150 140 250 160 text \"File type\"\n"
    "  popup 0xAD51B frame 255 138 400 160\n"
    "  button 0x603 frame 320 200 400 220 text \"Cancel\"\n"
    "  button 0x602 frame 420 200 500 220 text \"OK\"\n"
    // A new file for an existing asset.
    "view 20065\n"
    "dialog 0xAD341 class 0xAD0F0 frame 0 0 400 200 text \"Import asset\"\n"
    "  radiogroup 0xAD514 frame 15 10 385 75 text \"Replace original\"\n"
    "    radiobutton 0xAD515 frame 5 5 360 25 text \"Replace original\"\n"
    "    radiobutton 0xAD516 frame 5 32 360 52 text \"As new asset variant\"\n"
    "  checkbox 0xAD517 frame 15 85 385 105 text \"Delete placeholder flag\"\n"
    "  checkbox 0xAD518 frame 15 110 385 130 text \"Fill component in document with the new variant\"\n"
    "  button 0x603 frame 200 160 280 180 text \"Cancel\"\n"
    "  button 0x602 frame 300 160 380 180 text \"OK\"\n";

} // namespace

const char *ImageDialogViewResources() {
    return kImageDialogViews;
}
