/*
 * Keeps the layout of the strikes palette as one constant text, in which each control line gives
 * the kind, the widget id and the frame as left, top, right and bottom, counted from the panel's
 * corner.
 */
#include "modules/sections/strike/StrikeViews.h"

namespace {

// The two buttons, then each label to the left of its popup or edit.
constexpr const char kStrikeViews[] =
    "view 30066\n"
    "panel 0xAD50A class 0xAD003 frame 0 0 277 160 text \"Strikes\"\n"
    "  imagebutton 0xAD515 frame 5 5 27 27\n"
    "  imagebutton 0xAD516 frame 27 5 49 27\n"
    "  statictext 0xAD518 frame 5 32 95 50 text \"Direction\"\n"
    "  popup 0xAD517 frame 100 32 272 50\n"
    "  statictext 0xAD51A frame 5 54 95 72 text \"Color\"\n"
    "  popup 0xAD519 frame 100 54 272 72\n"
    "  statictext 0xAD51C frame 5 76 60 94 text \"Shade\"\n"
    "  edit 0xAD51B frame 62 76 132 94\n"
    "  statictext 0xAD51E frame 140 76 195 94 text \"Width\"\n"
    "  edit 0xAD51D frame 197 76 267 94\n"
    "  statictext 0xAD520 frame 5 98 60 116 text \"Offset top\"\n"
    "  edit 0xAD51F frame 62 98 132 116\n"
    "  statictext 0xAD522 frame 140 98 195 116 text \"Offset bottom\"\n"
    "  edit 0xAD521 frame 197 98 267 116\n";

} // namespace

// The text has static storage, so the pointer stays valid for the whole run and must not be freed.
const char *StrikeViewResources() {
    return kStrikeViews;
}
