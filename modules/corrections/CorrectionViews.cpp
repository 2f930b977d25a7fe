#include "modules/corrections/CorrectionViews.h"

namespace {

// The correction dialog: title and description with their labels, who created it, the done and
// global switches over the button row. OK and Cancel carry the framework's ids 0x602 and 0x603.
constexpr const char kViews[] =
    "view 20025\n"
    "dialog 0xAD319 class 0xAD0F0 frame 0 0 400 260 text \"Edit correction mark\"\n"
    "  statictext 0xAD515 frame 15 15 125 35 text \"Title\"\n"
    "  edit 0xAD516 frame 130 15 385 35\n"
    "  statictext 0xAD517 frame 15 45 125 65 text \"Description\"\n"
    "  edit 0xAD518 frame 130 45 385 120\n"
    "  statictext 0xAD519 frame 15 130 125 150 text \"Created by\"\n"
    "  edit 0xAD51A frame 130 130 385 150\n"
    "  checkbox 0xAD51B frame 15 165 115 180 text \"Completed\"\n"
    "  checkbox 0xAD51C frame 15 195 115 210 text \"Global\"\n"
    "  button 0x602 frame 200 225 290 245 text \"OK\"\n"
    "  button 0x603 frame 295 225 385 245 text \"Cancel\"\n"
    // The corrections palette: six actions, the three switches, the list over the description of
    // the selected correction with a split bar between them.
    "view 30064\n"
    "panel 0xAD508 class 0xAD003 frame 0 0 270 320 text \"Correction List\"\n"
    "  imagebutton 0xAD520 frame 0 0 22 22\n"
    "  imagebutton 0xAD521 frame 23 0 45 22\n"
    "  imagebutton 0xAD522 frame 46 0 68 22\n"
    "  imagebutton 0xAD524 frame 69 0 91 22\n"
    "  imagebutton 0xAD528 frame 92 0 114 22\n"
    "  imagebutton 0xAD525 frame 115 0 137 22\n"
    "  checkbox 0xAD526 frame 2 24 102 40 text \"Show completed\"\n"
    "  checkbox 0xAD527 frame 107 24 152 40 text \"Hide\"\n"
    "  checkbox 0xAD52A frame 162 24 262 40 text \"Show numbers\"\n"
    "  panel 0xAD51F class 0xAD001 frame 0 52 270 240\n"
    "  splitbar 0xAD52B frame 0 240 270 246\n"
    "  edit 0xAD529 frame 0 246 270 320\n";

} // namespace

const char *CorrectionViewResources() {
    return kViews;
}
