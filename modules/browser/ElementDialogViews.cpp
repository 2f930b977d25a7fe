#include "modules/browser/ElementDialogViews.h"

namespace {

// OK and Cancel carry the framework's ids 0x602 and 0x603.
constexpr const char kElementDialogViews[] =
    // The position numbering dialog: the range above the list, the moves beside it.
    "view 20059\n"
    "dialog 0xAD33B class 0xAD0F0 frame 0 0 520 420 text \"Position numbering\"\n"
    "  statictext 0xAD516 frame 15 12 110 30 text \"Page range:\"\n"
    "  popup 0xAD517 frame 115 10 260 30\n"
    "  statictext 0xAD518 frame 275 12 370 30 text \"New position:\"\n"
    "  edit 0xAD519 frame 375 10 425 30\n"
    "  button 0xAD51C frame 435 10 505 30 text \"Set\"\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  panel 0xAD515 class 0xAD001 frame 15 40 470 370\n"
    "  imagebutton 0xAD51A frame 480 150 502 172\n"
    "  imagebutton 0xAD51B frame 480 180 502 202\n"
    "  button 0x603 frame 325 385 405 405 text \"Cancel\"\n"
    "  button 0x602 frame 420 385 500 405 text \"OK\"\n"
    // The assets to export and the formats left out.
    "view 20054\n"
    "dialog 0xAD336 class 0xAD0F0 frame 0 0 340 300 text \"Export element assets\"\n"
    "  checkbox 0xAD515 frame 15 15 325 35 text \"Asset assignments\"\n"
    "  checkbox 0xAD516 frame 15 40 325 60 text \"Assets of components\"\n"
    "  checkbox 0xAD517 frame 35 65 325 85 text \"Only asset components\"\n"
    "  checkbox 0xAD518 frame 35 90 325 110 text \"Only placed assets\"\n"
    "  radiogroup 0xAD51C frame 15 120 325 240 text \"Do not export the following formats\"\n"
    "  checkbox 0xAD519 frame 30 145 310 165 text \"EPS\"\n"
    "  checkbox 0xAD51A frame 30 175 310 195 text \"TIFF\"\n"
    "  checkbox 0xAD51B frame 30 205 310 225 text \"JPEG\"\n"
    "  button 0x603 frame 150 260 230 280 text \"Cancel\"\n"
    "  button 0x602 frame 245 260 325 280 text \"OK\"\n"
    // The fields to clear in a copy.
    "view 20109\n"
    "dialog 0xAD36D class 0xAD0F0 frame 0 0 300 380 text \"Fields\"\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  panel 0xAD515 class 0xAD001 frame 15 15 285 325\n"
    "  button 0x603 frame 110 340 190 360 text \"Cancel\"\n"
    "  button 0x602 frame 205 340 285 360 text \"OK\"\n"
    // The web templates under their two buttons.
    "view 30114\n"
    "panel 0xAD53A class 0xAD003 frame 0 0 260 200 text \"Web Preview\"\n"
    "  imagebutton 0xAD516 frame 2 0 24 22\n"
    "  imagebutton 0xAD517 frame 26 0 48 22\n"
    "  panel 0xAD515 class 0xAD001 frame 0 24 260 200\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n";

} // namespace

const char *ElementDialogViewResources() {
    return kElementDialogViews;
}
