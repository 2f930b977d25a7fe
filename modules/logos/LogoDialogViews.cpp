/*
 * Holds two dialogs, the logo variant editor and the logo search, as one text with a line for each
 * view, dialog and control. A frame gives left, top, right and bottom edges: 130 15 405 35 is 275
 * wide and ends 15 before the edge of a 420 wide dialog.
 */
#include "modules/logos/LogoDialogViews.h"

// Returns a string literal, which lives as long as the program and must not be freed. Control ids
// repeat across the two views with other meanings, 0xAD519 being a checkbox in the first and an
// edit in the second, so an id counts only together with its dialog.
const char *LogoDialogViewResources() {
    // Adjacent literals are joined without a separator, hence the newline ending each one.
    return
        // A logo variant's row: name, the two categories and the three flags.
        "view 20113\n"
        "dialog 0xAD314 class 0xAD0F0 frame 0 0 420 200 text \"Edit logo variant\"\n"
        "  statictext 0xAD515 frame 15 15 125 35 text \"Name\"\n"
        "  edit 0xAD516 frame 130 15 405 35\n"
        "  statictext 0xAD517 frame 15 45 125 65 text \"Print Category\"\n"
        "  popup 0xAD518 frame 130 45 405 65\n"
        "  statictext 0xAD51B frame 15 75 125 95 text \"Internet Category\"\n"
        "  popup 0xAD51C frame 130 75 405 95\n"
        "  checkbox 0xAD51A frame 15 105 205 125 text \"Do not use anymore\"\n"
        "  checkbox 0xAD519 frame 210 105 405 125 text \"Identical for all project variants\"\n"
        "  checkbox 0xAD51D frame 15 130 205 150 text \"Keep image transformations\"\n"
        "  button 0x603 frame 235 165 315 185 text \"Cancel\"\n"
        "  button 0x602 frame 325 165 405 185 text \"OK\"\n"
        // The logo search: the name rule and text, the switches, the paths shown and the highlight.
        "view 20114\n"
        "dialog 0xAD318 class 0xAD0F0 frame 0 0 440 260 text \"Search logos\"\n"
        "  statictext 0xAD515 frame 10 5 430 20 text \"Search logo(folder)\"\n"
        "  statictext 0xAD517 frame 15 30 70 50 text \"Name\"\n"
        "  popup 0xAD518 frame 75 30 185 50\n"
        "  edit 0xAD519 frame 190 30 425 50\n"
        "  checkbox 0xAD51A frame 75 55 425 75 text \"Ignore case\"\n"
        "  checkbox 0xAD51B frame 75 80 425 100 text \"Consider logo variant names\"\n"
        "  radiogroup 0xAD51C frame 15 105 425 165\n"
        "    radiobutton 0xAD51E frame 5 5 405 22 text \"Show only the shortest path to a found logo\"\n"
        "    radiobutton 0xAD51F frame 5 27 405 44 text \"Show all paths to a found logo\"\n"
        "  statictext 0xAD520 frame 15 175 260 195 text \"Highlight results in the tree view\"\n"
        "  popup 0xAD521 frame 265 175 425 195\n"
        "  button 0x603 frame 255 225 335 245 text \"Cancel\"\n"
        "  button 0x602 frame 345 225 425 245 text \"OK\"\n";
}
