#include "modules/picturesui/assign/AssignImagesViewResources.h"

namespace assign_images_views {

// The button bar above the thumbnail list and the check box of the customer edition; the
// palette places the list under the bar when it is resized.
constexpr const char kViews[] = "view 30032\n"
                                "panel 0xAD4E8 class 0xAD003 frame 0 0 320 420 text \"Assigned assets\"\n"
                                "  imagebutton 0xAD518 frame 2 0 24 22\n"
                                "  imagebutton 0xAD516 frame 25 0 47 22\n"
                                "  imagebutton 0xAD517 frame 48 0 70 22\n"
                                "  imagebutton 0xAD519 frame 71 0 93 22\n"
                                "  imagebutton 0xAD51A frame 94 0 116 22\n"
                                "  imagebutton 0xAD51B frame 117 0 139 22\n"
                                "  imagebutton 0xAD51D frame 140 0 162 22\n"
                                "  imagebutton 0xAD51E frame 163 0 185 22\n"
                                "  imagebutton 0xAD51C frame 186 0 208 22\n"
                                "  checkbox 0xAD51F frame 2 24 200 42 text \"Show all asset types\"\n"
                                "  panel 0xAD515 class 0xAD0FB frame 0 44 320 420\n";

} // namespace assign_images_views

const char *AssignImagesViewResources() {
    return assign_images_views::kViews;
}
