#include "modules/automationui/AutomatJobViews.h"

namespace automat_job_views {

// OK and Cancel carry the framework's ids 0x602 and 0x603; list boxes are the plug-in's list
// panels (class 0xAD001), palettes and tab pages palette panels (class 0xAD003).
constexpr const char kViews[] =
    // The jobs palette: the three label and value lines with Cancel beside them, the waiting
    // and the finished jobs side by side below.
    "view 30156\n"
    "panel 0xAD4F7 class 0xAD003 frame 0 0 500 300 text \"Automat jobs\"\n"
    "  statictext 0xAD515 frame 5 5 85 23 text \"Restart in:\"\n"
    "  statictext 0xAD516 frame 90 5 330 23\n"
    "  statictext 0xAD517 frame 5 28 85 46 text \"In work:\"\n"
    "  statictext 0xAD518 frame 90 28 330 46\n"
    "  statictext 0xAD519 frame 5 51 85 69 text \"Last error:\"\n"
    "  statictext 0xAD51A frame 90 51 330 69\n"
    "  button 0xAD51D frame 415 5 495 25 text \"Cancel\"\n"
    "  panel 0xAD51B class 0xAD001 frame 0 75 250 300\n"
    "  panel 0xAD51C class 0xAD001 frame 250 75 500 300\n"
    // The queue palette: the tool row (the palette set lays it out), the job-type filter and the
    // list of queue rows.
    "view 30157\n"
    "panel 0xAD532 class 0xAD003 frame 0 0 600 400 text \"Edit automat jobs\"\n"
    "  imagebutton 0xAD551 frame 1 0 23 22\n"
    "  imagebutton 0xAD552 frame 24 0 46 22\n"
    "  imagebutton 0xAD553 frame 47 0 69 22\n"
    "  imagebutton 0xAD554 frame 70 0 92 22\n"
    "  imagebutton 0xAD555 frame 93 0 115 22\n"
    "  imagebutton 0xAD556 frame 116 0 138 22\n"
    "  statictext 0xAD557 frame 5 27 80 45 text \"Job type\"\n"
    "  popup 0xAD558 frame 85 27 400 45\n"
    "  panel 0xAD559 class 0xAD001 frame 0 50 600 400\n";

} // namespace automat_job_views

const char *AutomatJobViewResources() {
    return automat_job_views::kViews;
}
