#include "modules/mobile/ui/MobileUIViews.h"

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
    "  button 0x603 frame 275 155 365 175 text \"Cancel\"\n";

} // namespace mobile_ui_views

const char *MobileUIViewResources() {
    return mobile_ui_views::kViews;
}
