/*
 * Holds seven window layouts as one text, built at compile time from adjacent string literals, and
 * hands it out through one function. Each layout opens with a view line carrying its number, then
 * one unindented dialog or panel line for the window, then indented lines for its controls. The
 * four numbers after frame are left, top, right and bottom edges, not sizes: OK in view 20059
 * spans 420 to 500 inside a dialog 520 wide. Control ids are unique only within a view, so 0xAD515
 * is a panel in 20059, a checkbox in 20054 and a label in 30146.
 */
#include "modules/browser/ElementDialogViews.h"

namespace {

// OK and Cancel carry the framework's ids 0x602 and 0x603.
constexpr const char kElementDialogViews[] =
    // The position numbering dialog: the range above the list, the moves beside it.
    "view 20059\n"
    "dialog 0xAD33B class 0xAD0F0 frame 0 0 520 420 text \"Position numbering\"\n"
    "  statictext 0xAD516 frame 15 12 110 30 text \"Page range:\"\n"
    "  popup 0xAD517 frame 115 10 260 30\n"
    "  statictext 0xAD518 frame 275 12 370 30 text \"New position:\"\n"
    "  edit 0xAD519 frame 375 10 425 30\n"
    "  button 0xAD51C frame 435 10 505 30 text \"Set\"\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  panel 0xAD515 class 0xAD001 frame 15 40 470 370\n"
    "  imagebutton 0xAD51A frame 480 150 502 172\n"
    "  imagebutton 0xAD51B frame 480 180 502 202\n"
    "  button 0x603 frame 325 385 405 405 text \"Cancel\"\n"
    "  button 0x602 frame 420 385 500 405 text \"OK\"\n"
    // The assets to export and the formats left out.
    "view 20054\n"
    "dialog 0xAD336 class 0xAD0F0 frame 0 0 340 300 text \"Export element assets\"\n"
    "  checkbox 0xAD515 frame 15 15 325 35 text \"Asset assignments\"\n"
    "  checkbox 0xAD516 frame 15 40 325 60 text \"Assets of components\"\n"
    "  checkbox 0xAD517 frame 35 65 325 85 text \"Only asset components\"\n"
    "  checkbox 0xAD518 frame 35 90 325 110 text \"Only placed assets\"\n"
    "  radiogroup 0xAD51C frame 15 120 325 240 text \"Do not export the following formats\"\n"
    "  checkbox 0xAD519 frame 30 145 310 165 text \"EPS\"\n"
    "  checkbox 0xAD51A frame 30 175 310 195 text \"TIFF\"\n"
    "  checkbox 0xAD51B frame 30 205 310 225 text \"JPEG\"\n"
    "  button 0x603 frame 150 260 230 280 text \"Cancel\"\n"
    "  button 0x602 frame 245 260 325 280 text \"OK\"\n"
    // The fields to clear in a copy.
    "view 20109\n"
    "dialog 0xAD36D class 0xAD0F0 frame 0 0 300 380 text \"Fields\"\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
    "  panel 0xAD515 class 0xAD001 frame 15 15 285 325\n"
    "  button 0x603 frame 110 340 190 360 text \"Cancel\"\n"
    "  button 0x602 frame 205 340 285 360 text \"OK\"\n"
    // The copy dialog: its two tabs over OK and Cancel.
    "view 20108\n"
    "dialog 0xAD36C class 0xAD0F0 frame 0 0 480 360 text \"Copy / move elements\"\n"
    "  tabs 0xAD501 frame 10 10 470 310\n"
    "  button 0x603 frame 290 325 370 345 text \"Cancel\"\n"
    "  button 0x602 frame 380 325 460 345 text \"OK\"\n"
    // Its configuration tab: copy or move, the mode and destinations, the stored configuration.
    "view 30146\n"
    "panel 0xAD55A class 0xAD003 frame 0 0 460 290 text \"Configuration\"\n"
    "  radiogroup 0xAD52A frame 10 5 450 50 text \"Copy or move\"\n"
    "  radiobutton 0xAD52C frame 15 25 155 40 text \"Copy\"\n"
    "  radiobutton 0xAD52D frame 160 25 300 40 text \"Move\"\n"
    "  statictext 0xAD515 frame 10 60 450 78 text \"Dynamic settings\"\n"
    "  statictext 0xAD516 frame 10 85 140 103 text \"Copy mode\"\n"
    "  popup 0xAD517 frame 145 85 450 103\n"
    "  statictext 0xAD518 frame 10 110 140 128 text \"Destination variants\"\n"
    "  edit 0xAD519 frame 145 110 360 128\n"
    "  button 0xAD51A frame 370 110 450 128 text \"Choose...\"\n"
    "  statictext 0xAD51B frame 10 150 450 168 text \"Configuration management\"\n"
    "  statictext 0xAD51C frame 10 175 140 193 text \"Name\"\n"
    "  popup 0xAD51D frame 145 175 450 193\n"
    // Its general tab: the options and the fields to clear.
    "view 30147\n"
    "panel 0xAD55B class 0xAD003 frame 0 0 460 290 text \"General\"\n"
    "  checkbox 0xAD520 frame 10 10 450 28 text \"Copy components\"\n"
    "  checkbox 0xAD521 frame 10 35 450 53 text \"Copy article assignments\"\n"
    "  checkbox 0xAD522 frame 10 60 450 78 text \"Create missing article variants\"\n"
    "  checkbox 0xAD523 frame 10 85 450 103 text \"Copy prices\"\n"
    "  statictext 0xAD524 frame 10 115 140 133 text \"Delete fields\"\n"
    "  edit 0xAD525 frame 145 115 360 133\n"
    "  button 0xAD526 frame 370 115 450 133 text \"Choose...\"\n"
    "  checkbox 0xAD527 frame 10 145 450 163 text \"Unplace components\"\n"
    // The web templates under their two buttons.
    "view 30114\n"
    "panel 0xAD53A class 0xAD003 frame 0 0 260 200 text \"Web Preview\"\n"
    "  imagebutton 0xAD516 frame 2 0 24 22\n"
    "  imagebutton 0xAD517 frame 26 0 48 22\n"
    "  panel 0xAD515 class 0xAD001 frame 0 24 260 200\n"
    "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n";

} // namespace

// The text lives in a constant array for the whole run of the program, so callers may keep the
// pointer and must not free it. Views 30146 and 30147 are panels of their own, and nothing in the
// text ties them to the tabs control 0xAD501 of view 20108. Both are 460 wide, which matches the
// tabs frame from 10 to 470; a change to one width has to be carried over to the others.
const char *ElementDialogViewResources() {
    // The array decays to a bare pointer, so its length is lost and a reader finds the end by the
    // closing null character. Adjacent literals join with nothing between them: a control line
    // added without its own line break would run into the next one.
    return kElementDialogViews;
}
