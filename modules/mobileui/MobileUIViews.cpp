#include "modules/mobileui/MobileUIViews.h"

namespace mobile_ui_views {

// The overlay dialog: the name, the two switches, the target popup under its label, and the
// framework's OK and Cancel (0x602, 0x603).
constexpr const char kViews[] =
    "view 20101\n"
    "dialog 0xAD365 class 0xAD0F0 frame 0 0 380 190 text \"Edit overlay\"\n"
    "  statictext 0xAD50A frame 15 15 115 35 text \"Name\"\n"
    "  edit 0xAD50B frame 120 15 365 35\n"
    "  checkbox 0xAD50C frame 15 45 365 60 text \"Usable in all project variants\"\n"
    "  checkbox 0xAD50D frame 15 70 365 85 text \"Overlay for pinboard\"\n"
    "  statictext 0xAD50E frame 15 100 115 120 text \"Reference to\"\n"
    "  popup 0xAD50F frame 120 100 365 120\n"
    "  button 0x602 frame 180 155 270 175 text \"OK\"\n"
    "  button 0x603 frame 275 155 365 175 text \"Cancel\"\n"
    // The mobile palette: the button row and the hide switch over the content tree, the split
    // bar and the thumbnails' place beside it, the empty list a strip below them.
    "view 30123\n"
    "panel 0xAD443 class 0xAD003 frame 0 0 320 360 text \"VESK Digital\"\n"
    "  imagebutton 0xAD50E frame 0 0 22 22\n"
    "  imagebutton 0xAD511 frame 23 0 45 22\n"
    "  imagebutton 0xAD50F frame 46 0 68 22\n"
    "  imagebutton 0xAD513 frame 79 0 101 22\n"
    "  checkbox 0xAD510 frame 110 3 210 19 text \"Hide overlays\"\n"
    "  panel 0xAD50B class 0xAD0FA frame 0 26 200 360\n"
    "  splitbar 0xAD50D frame 200 26 205 360\n"
    "  panel 0xAD512 class 0xAD0FB frame 205 26 320 360\n"
    "  panel 0xAD50C class 0xAD001 frame 205 360 320 360\n";

} // namespace mobile_ui_views

const char *MobileUIViewResources() {
    return mobile_ui_views::kViews;
}
