#include "modules/sections/tempdoc/TempDocDialogViews.h"

namespace {

// OK and Cancel carry the framework's ids 0x602 and 0x603.
constexpr const char kTempDocViews[] =
    "view 20055\n"
    "dialog 0xAD337 class 0xAD0F0 frame 0 0 420 420 text \"Edit element in document\"\n"
    "  radiogroup 0xAD514 frame 15 10 405 160\n"
    "    radiobutton 0xAD515 frame 5 5 385 25 text \"All texts with boxes in temporary document\"\n"
    "    radiobutton 0xAD516 frame 5 29 385 49 text \"One text with box in temporary document\"\n"
    "    radiobutton 0xAD517 frame 5 53 385 73 text \"Apply element layout in temporary document\"\n"
    "    radiobutton 0xAD518 frame 5 77 385 97 text \"Element in temporary document\"\n"
    "    radiobutton 0xAD519 frame 5 101 385 121 text \"Open project document of the element\"\n"
    "    radiobutton 0xAD51A frame 5 125 385 145 text \"Open empty temporary document\"\n"
    "  radiogroup 0xAD51C frame 15 170 405 200\n"
    "    radiobutton 0xAD51D frame 5 5 125 25 text \"Print\"\n"
    "    radiobutton 0xAD51E frame 130 5 250 25 text \"Internet\"\n"
    "    radiobutton 0xAD51F frame 255 5 385 25 text \"Print and Internet\"\n"
    "  radiogroup 0xAD520 frame 15 210 405 370 text \"Component types\"\n"
    "  checkbox 0xAD522 frame 25 230 205 250 text \"Copy text\"\n"
    "  checkbox 0xAD523 frame 215 230 395 250 text \"Text with box\"\n"
    "  checkbox 0xAD524 frame 25 260 205 280 text \"Layout object\"\n"
    "  checkbox 0xAD525 frame 215 260 395 280 text \"Asset\"\n"
    "  checkbox 0xAD526 frame 25 290 205 310 text \"Copy text box\"\n"
    "  checkbox 0xAD527 frame 215 290 395 310 text \"Logo\"\n"
    "  button 0x603 frame 235 385 315 405 text \"Cancel\"\n"
    "  button 0x602 frame 325 385 405 405 text \"OK\"\n";

} // namespace

const char *TempDocDialogViewResources() {
    return kTempDocViews;
}
