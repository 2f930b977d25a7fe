#include "app/modules/PalBoxName.h"

namespace box_name_views {

// The palette panel (class 0xAD003): the list (the plug-in's list panel, class 0xAD001) above the
// Edit and Select buttons.
constexpr const char kViews[] = "view 30084\n"
                                "panel 0xAD51C class 0xAD003 frame 0 0 360 260 text \"Box identification\"\n"
                                "  panel 0xAD515 class 0xAD001 frame 0 0 360 232\n"
                                "  imagebutton 0xAD516 frame 2 236 24 258\n"
                                "  imagebutton 0xAD517 frame 26 236 48 258\n"
                                "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n";

} // namespace box_name_views

const char *BoxNameViewResources() {
    return box_name_views::kViews;
}
