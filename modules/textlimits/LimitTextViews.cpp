/*
 * Holds the palette's layout as one text: the adjacent literals join into a single string with a
 * line break after each record, and the function below hands out its address. The panel record
 * comes first and its controls follow, indented, with frames that stay inside the panel's 680 by
 * 55. The controls form two bands, one from 2 to 22 and one from 30 to 50, with the labels set 2
 * lower than the fields beside them. The buttons are 20 wide, so moving or widening one means
 * shifting its neighbours by hand.
 */
#include "modules/textlimits/LimitTextViews.h"

namespace limit_text_views {

// One row: the two tools, the thirteen faces, the styles, the font, then the frame's geometry.
constexpr const char kViews[] =
    "view 30103\n"
    "panel 0xAD52F class 0xAD003 frame 0 0 680 55 text \"Limit Text\"\n"
    "  imagebutton 0xAD515 frame 2 2 22 22\n"
    "  imagebutton 0xAD516 frame 24 2 44 22\n"
    "  imagebutton 0xAD517 frame 50 2 70 22\n"
    "  imagebutton 0xAD518 frame 72 2 92 22\n"
    "  imagebutton 0xAD519 frame 94 2 114 22\n"
    "  imagebutton 0xAD51A frame 116 2 136 22\n"
    "  imagebutton 0xAD51B frame 138 2 158 22\n"
    "  imagebutton 0xAD51C frame 160 2 180 22\n"
    "  imagebutton 0xAD51D frame 182 2 202 22\n"
    "  imagebutton 0xAD51E frame 204 2 224 22\n"
    "  imagebutton 0xAD51F frame 226 2 246 22\n"
    "  imagebutton 0xAD520 frame 248 2 268 22\n"
    "  imagebutton 0xAD521 frame 270 2 290 22\n"
    "  imagebutton 0xAD522 frame 292 2 312 22\n"
    "  imagebutton 0xAD523 frame 314 2 334 22\n"
    "  statictext 0xAD540 frame 340 4 380 20 text \"P Style\"\n"
    "  popup 0xAD525 frame 380 2 500 22\n"
    "  statictext 0xAD541 frame 505 4 550 20 text \"Ch Style\"\n"
    "  popup 0xAD527 frame 550 2 678 22\n"
    "  statictext 0xAD542 frame 2 32 30 48 text \"Font\"\n"
    "  statictext 0xAD529 frame 30 32 150 48 text \"Font\"\n"
    "  statictext 0xAD543 frame 152 32 190 48 text \"S-Font\"\n"
    "  popup 0xAD52B frame 190 30 300 50\n"
    "  statictext 0xAD544 frame 304 32 318 48 text \"X:\"\n"
    "  edit 0xAD52E frame 318 30 378 50\n"
    "  statictext 0xAD545 frame 380 32 394 48 text \"Y:\"\n"
    "  edit 0xAD530 frame 394 30 454 50\n"
    "  statictext 0xAD546 frame 456 32 470 48 text \"W:\"\n"
    "  edit 0xAD532 frame 470 30 530 50\n"
    "  statictext 0xAD547 frame 532 32 546 48 text \"H:\"\n"
    "  edit 0xAD534 frame 546 30 606 50\n"
    "  statictext 0xAD548 frame 608 32 640 48 text \"Angle:\"\n"
    "  edit 0xAD536 frame 640 30 660 50\n"
    "  statictext 0xAD549 frame 660 32 670 48 text \"Cols:\"\n"
    "  edit 0xAD538 frame 670 30 680 50\n";

} // namespace limit_text_views

// The text has static storage: it stays valid for the whole run and the caller must not free it.
const char *LimitTextViewResources() {
    return limit_text_views::kViews;
}
