#include "modules/raster/editors/RasterEditorViews.h"

namespace {

// The page-layout dialog: title and page type above the flag, the field list with the cell
// editors it moves over the edited cell (numbers, names and departments are typed in place),
// then Apply, Cancel and OK along the bottom.
constexpr const char kRasterEditorViews[] =
    "view 20031\n"
    "dialog 0xAD31F class 0xAD0F0 frame 0 0 460 400 text \"Edit page layout\"\n"
    "  statictext 0xAD515 frame 15 15 110 35 text \"Title\"\n"
    "  edit 0xAD516 frame 115 15 445 35\n"
    "  statictext 0xAD517 frame 15 45 110 65 text \"Page type\"\n"
    "  popup 0xAD518 frame 115 45 445 65\n"
    "  checkbox 0xAD519 frame 15 75 445 95 text \"Apply element layouts of page layout\"\n"
    "  panel 0xAD51A class 0xAD001 frame 15 105 445 350\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0 hidden\n"
    "    edit 0xAD006 class 0xAD0F5 frame 0 0 0 0\n"
    "    popup 0xAD007 class 0xAD01B frame 0 0 0 0\n"
    "    checkbox 0xAD008 class 0xAD01D frame 0 0 0 0\n"
    "    button 0xAD009 class 0x7F0023 frame 0 0 0 0\n"
    "  button 0xAD51B frame 15 365 95 385 text \"Apply\"\n"
    "  button 0x603 frame 275 365 355 385 text \"Cancel\"\n"
    "  button 0x602 frame 365 365 445 385 text \"OK\"\n"
    // The element-layout editor: the layout's own fields and its component list on the left, the
    // tab control with the component's pages on the right, Cancel and OK along the bottom.
    "view 20027\n"
    "dialog 0xAD31B class 0xAD0F0 frame 0 0 920 550 text \"Modify element layout\"\n"
    "  statictext 0xAD53D frame 15 15 110 35 text \"Name\"\n"
    "  edit 0xAD53E frame 115 15 330 35\n"
    "  statictext 0xAD53F frame 15 45 110 65 text \"Size\"\n"
    "  popup 0xAD540 frame 115 45 330 65\n"
    "  statictext 0xAD541 frame 15 75 330 95 text \"Anchor point\"\n"
    "  statictext 0xAD542 frame 15 105 110 125 text \"X-offset\"\n"
    "  edit 0xAD543 frame 115 105 230 125\n"
    "  popup 0xAD55B frame 235 105 330 125\n"
    "  statictext 0xAD544 frame 15 135 110 155 text \"Y-offset\"\n"
    "  edit 0xAD545 frame 115 135 230 155\n"
    "  popup 0xAD55C frame 235 135 330 155\n"
    "  checkbox 0xAD59C frame 15 165 330 185 text \"Layout protected only\"\n"
    "  panel 0xAD546 class 0xAD001 frame 15 195 330 505\n"
    "  tabs 0xAD562 frame 345 15 905 505\n"
    "  button 0x603 frame 725 515 805 535 text \"Cancel\"\n"
    "  button 0x602 frame 825 515 905 535 text \"OK\"\n";

} // namespace

const char *RasterEditorViewResources() {
    return kRasterEditorViews;
}
