#include "modules/picturesui/palettes/ImageImportViewResources.h"

namespace image_import_views {

// The file tree left of the light table, the split bar between them, the button bar on top; the
// palette places the panes when it is resized.
constexpr const char kViews[] = "view 30017\n"
                                "panel 0xAD4D9 class 0xAD003 frame 0 0 420 360 text \"Asset import\"\n"
                                "  imagebutton 0xAD51C frame 2 0 24 22\n"
                                "  imagebutton 0xAD51D frame 25 0 47 22\n"
                                "  imagebutton 0xAD519 frame 48 0 70 22\n"
                                "  imagebutton 0xAD51A frame 71 0 93 22\n"
                                "  imagebutton 0xAD51B frame 94 0 116 22\n"
                                "  imagebutton 0xAD518 frame 117 0 139 22\n"
                                "  panel 0xAD515 class 0xAD0FA frame 0 24 180 360\n"
                                "  splitbar 0xAD51E frame 180 24 185 360\n"
                                "  panel 0xAD516 class 0xAD0FB frame 185 24 420 360\n";

} // namespace image_import_views

const char *ImageImportViewResources() {
    return image_import_views::kViews;
}
