#include "modules/components/dialogs/CompDialogViews.h"

namespace comp_dialog_views {

// OK and Cancel carry the framework's ids 0x602 and 0x603.
constexpr const char kViews[] =
    // The crop formats: a popup of the formats, the size and its kind, and the three actions.
    "view 20056\n"
    "dialog 0xAD338 class 0xAD0F0 frame 0 0 340 200 text \"Edit crop rectangles\"\n"
    "  popup 710010 frame 15 15 325 35\n"
    "  edit 710012 frame 15 50 95 70\n"
    "  statictext 710011 frame 100 50 110 70 text \":\"\n"
    "  edit 710013 frame 115 50 195 70\n"
    "  radiogroup 710017 frame 15 80 195 130\n"
    "    radiobutton 710018 frame 5 5 175 20 text \"Fixed size\"\n"
    "    radiobutton 710019 frame 5 25 175 40 text \"Aspect ratio\"\n"
    "  button 710014 frame 215 50 325 70 text \"New\"\n"
    "  button 710015 frame 215 80 325 100 text \"Change\"\n"
    "  button 710016 frame 215 110 325 130 text \"Delete\"\n"
    "  button 0x603 frame 155 165 235 185 text \"Cancel\"\n"
    "  button 0x602 frame 245 165 325 185 text \"OK\"\n";

} // namespace comp_dialog_views

const char *CompDialogViewResources() {
    return comp_dialog_views::kViews;
}
