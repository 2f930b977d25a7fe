/*
 * Supplies the palette's layout as one constant text, an outer panel with a row of four image
 * buttons above an inner panel.
 */
#include "modules/elementthumbs/AssignedThumbsViews.h"

namespace {

// The four buttons above the thumbnails.
constexpr const char kAssignedThumbsViews[] =
    "view 30046\n"
    "panel 0xAD4F6 class 0xAD003 frame 0 0 260 220 text \"Element search assigned assets\"\n"
    "  imagebutton 0xAD516 frame 2 0 24 22\n"
    "  imagebutton 0xAD517 frame 26 0 48 22\n"
    "  imagebutton 0xAD519 frame 50 0 72 22\n"
    "  imagebutton 0xAD518 frame 74 0 96 22\n"
    "  panel 0xAD515 class 0xAD0FB frame 0 24 260 220\n";

} // namespace

// The text has static storage, so callers may keep the pointer and must not free it.
const char *AssignedThumbsViewResources() {
    return kAssignedThumbsViews;
}
