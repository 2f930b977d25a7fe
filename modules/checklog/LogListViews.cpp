#include "modules/checklog/LogListViews.h"

namespace log_list_views {

// The three buttons along the top, the category row, the list and the status line.
constexpr const char kViews[] =
    "view 30072\n"
    "panel 0xAD4E1 class 0xAD003 frame 0 0 400 300 text \"Document check\"\n"
    "  imagebutton 0xAD519 frame 2 0 24 22\n"
    "  imagebutton 0xAD51A frame 26 0 48 22\n"
    "  imagebutton 0xAD51B frame 50 0 72 22\n"
    "  statictext 0xAD515 frame 2 27 70 45 text \"Category\"\n"
    "  popup 0xAD516 frame 72 27 395 45\n"
    "  panel 0xAD517 class 0xAD001 frame 0 55 400 286\n"
    "  statictext 0xAD518 frame 1 286 385 300\n";

} // namespace log_list_views

const char *LogListViewResources() {
    return log_list_views::kViews;
}
