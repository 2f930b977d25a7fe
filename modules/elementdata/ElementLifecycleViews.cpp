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
    // Activate elements: the list of deleted elements over the switch and the Activate button.
    "view 20051\n"
    "dialog 0xAD333 class 0xAD0F0 frame 0 0 560 360 text \"Activate elements\"\n"
    "  panel 0xAD515 class 0xAD001 frame 15 15 545 270\n"
    "  checkbox 0xAD516 frame 15 280 400 298 text \"Activate in all project variants\"\n"
    "  button 0xAD517 frame 440 278 545 298 text \"Activate\"\n"
    "  button 0x603 frame 370 325 450 345 text \"Cancel\"\n"
    "  button 0x602 frame 460 325 540 345 text \"OK\"\n"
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
    "  button 0x602 frame 300 380 380 400 text \"OK\"\n"
    // The placeholder palette: name, variant and the value in it above the new value; the
    // targets, the case button, the similar switch and Apply move with the palette's height.
    "view 30115\n"
    "panel 0xAD53B class 0xAD003 frame 0 0 400 260 text \"Edit placeholders\"\n"
    "  statictext 0xAD515 frame 5 5 95 23 text \"Name\"\n"
    "  edit 0xAD516 frame 100 5 395 23\n"
    "  statictext 0xAD517 frame 5 28 95 46 text \"Project variant\"\n"
    "  popup 0xAD518 frame 100 28 240 46\n"
    "  edit 0xAD519 frame 245 28 395 46\n"
    "  popup 0xAD51A frame 245 28 395 46 hidden\n"
    "  statictext 0xAD51B frame 5 51 95 69 text \"Value\"\n"
    "  popup 0xAD51D frame 100 51 395 69\n"
    "  edit 0xAD521 frame 100 72 395 150\n"
    "  statictext 0xAD522 frame 5 155 95 173 text \"Target variants\"\n"
    "  button 0xAD525 frame 100 155 240 173 text \"All project variants\"\n"
    "  button 0xAD524 frame 245 155 395 173 text \"Select project variants...\"\n"
    "  edit 0xAD523 frame 100 174 395 192\n"
    "  button 0xAD51E frame 5 235 45 255 text \"a/A\"\n"
    "  checkbox 0xAD51F frame 50 237 300 255 text \"Modify similar objects also\"\n"
    "  button 0xAD520 frame 315 235 395 255 text \"Apply\"\n";

} // namespace element_lifecycle_views

const char *ElementLifecycleViewResources() {
    return element_lifecycle_views::kViews;
}
