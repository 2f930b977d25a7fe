#include "modules/checklog/LogListViews.h"

namespace log_list_views {

// The palette: the three buttons along the top, the category row, the list and the status line.
constexpr const char kViews[] =
    "view 30072\n"
    "panel 0xAD4E1 class 0xAD003 frame 0 0 400 300 text \"Document check\"\n"
    "  imagebutton 0xAD519 frame 2 0 24 22\n"
    "  imagebutton 0xAD51A frame 26 0 48 22\n"
    "  imagebutton 0xAD51B frame 50 0 72 22\n"
    "  statictext 0xAD515 frame 2 27 70 45 text \"Category\"\n"
    "  popup 0xAD516 frame 72 27 395 45\n"
    "  panel 0xAD517 class 0xAD001 frame 0 55 400 286\n"
    "  statictext 0xAD518 frame 1 286 385 300\n"
    // The check configuration: its popup above the grid of checks, whose choices are edited in
    // place.
    "view 30073\n"
    "dialog 0xAD34B class 0xAD0F0 frame 0 0 480 400 text \"Configure document check\"\n"
    "  statictext 0xAD516 frame 15 15 110 35 text \"Configuration\"\n"
    "  popup 0xAD517 frame 115 15 465 35\n"
    "  panel 0xAD515 class 0xAD001 frame 15 45 465 355\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0 hidden\n"
    "    popup 0xAD007 class 0xAD01B frame 0 0 0 0\n"
    "  button 0x603 frame 285 365 365 385 text \"Cancel\"\n"
    "  button 0x602 frame 375 365 455 385 text \"OK\"\n";

} // namespace log_list_views

const char *LogListViewResources() {
    return log_list_views::kViews;
}
