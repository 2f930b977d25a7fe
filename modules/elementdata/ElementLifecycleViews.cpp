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
    "  button 0x602 frame 260 85 340 105 text \"OK\"\n"
    // Select variants: the variant-type tree (the plug-in's tree panel with its cell editor panel)
    // over the head-variant switch and the suggestion, the line of the chosen names below.
    "view 20107\n"
    "dialog 0xAD36B class 0xAD0F0 frame 0 0 400 420 text \"Select variants\"\n"
    "  panel 0xAD515 class 0xAD0FA frame 15 15 385 300\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  checkbox 0xAD518 frame 15 310 280 328 text \"All variants of the current head variant\"\n"
    "  button 0xAD519 frame 290 308 385 328 text \"Suggestion\"\n"
    "  statictext 0xAD516 frame 15 340 80 358 text \"Selected:\"\n"
    "  edit 0xAD517 frame 85 340 385 358\n"
    "  button 0x603 frame 210 380 290 400 text \"Cancel\"\n"
    "  button 0x602 frame 300 380 380 400 text \"OK\"\n";

} // namespace element_lifecycle_views

const char *ElementLifecycleViewResources() {
    return element_lifecycle_views::kViews;
}
