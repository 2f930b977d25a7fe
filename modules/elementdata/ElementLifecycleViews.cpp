#include "modules/elementdata/ElementLifecycleViews.h"

namespace element_lifecycle_views {

// OK and Cancel carry the framework's ids 0x602 and 0x603.
constexpr const char kViews[] =
    // Delete elements: the two switches over the buttons.
    "view 20104\n"
    "dialog 0xAD368 class 0xAD0F0 frame 0 0 360 120 text \"Delete elements\"\n"
    "  checkbox 0xAD515 frame 15 15 345 33 text \"Delete all variants of the elements.\"\n"
    "  checkbox 0xAD516 frame 15 40 345 58 text \"Delete from database permanently.\"\n"
    "  button 0x603 frame 170 85 250 105 text \"Cancel\"\n"
    "  button 0x602 frame 260 85 340 105 text \"OK\"\n";

} // namespace element_lifecycle_views

const char *ElementLifecycleViewResources() {
    return element_lifecycle_views::kViews;
}
