#include "modules/debug/PalDebugViews.h"

namespace pal_debug_views {

// The three buttons and the three lists share the top row; the output field fills the panel down
// to the status line, whose copy button sits at its right end.
constexpr const char kViews[] = "view 30172\n"
                                "panel 0xAD4E2 class 0xAD003 frame 0 0 460 320 text \"Debug\"\n"
                                "  imagebutton 0xAD5F0 frame 2 2 24 24\n"
                                "  imagebutton 0xAD5F1 frame 26 2 48 24\n"
                                "  imagebutton 0xAD5F2 frame 50 2 72 24\n"
                                "  popup 0xAD5F4 frame 88 3 206 23\n"
                                "  popup 0xAD5F5 frame 211 3 329 23\n"
                                "  popup 0xAD5F6 frame 334 3 455 23\n"
                                "  edit 0xAD5F7 frame 2 28 458 302\n"
                                "  statictext 0xAD5F8 frame 4 306 412 320\n"
                                "  imagebutton 0xAD5F3 frame 418 302 440 318\n";

} // namespace pal_debug_views

const char *PalDebugViewResources() {
    return pal_debug_views::kViews;
}
