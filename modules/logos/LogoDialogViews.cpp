#include "modules/logos/LogoDialogViews.h"

const char *LogoDialogViewResources() {
    return
        // A logo variant's row: name, the two categories and the three flags.
        "view 20113\n"
        "dialog 0xAD314 class 0xAD0F0 frame 0 0 420 200 text \"Edit logo variant\"\n"
        "  statictext 0xAD515 frame 15 15 125 35 text \"Name\"\n"
        "  edit 0xAD516 frame 130 15 405 35\n"
        "  statictext 0xAD517 frame 15 45 125 65 text \"Print Category\"\n"
        "  popup 0xAD518 frame 130 45 405 65\n"
        "  statictext 0xAD51B frame 15 75 125 95 text \"Internet Category\"\n"
        "  popup 0xAD51C frame 130 75 405 95\n"
        "  checkbox 0xAD51A frame 15 105 205 125 text \"Do not use anymore\"\n"
        "  checkbox 0xAD519 frame 210 105 405 125 text \"Identical for all project variants\"\n"
        "  checkbox 0xAD51D frame 15 130 205 150 text \"Keep image transformations\"\n"
        "  button 0x603 frame 235 165 315 185 text \"Cancel\"\n"
        "  button 0x602 frame 325 165 405 185 text \"OK\"\n";
}
